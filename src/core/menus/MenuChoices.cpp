#include "core/menus/MenuChoices.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"
#include "core/dos/TextLines.h"
#include "core/menus/ImportNames.h"

namespace bootdeck {

namespace {

// How deep includes, submenus, nested SWITCHes and followed files may go, and how many lines
// one run may pass: a menu that loops or includes itself ends there instead of running on.
constexpr int kMaxDepth = 16;
constexpr int kMaxSteps = 100000;
// No menu offers more choices than this; a SWITCH that leads back into itself would.
constexpr qsizetype kMaxChoices = 100;

QList<MenuLine> Numbered(const QStringList& texts, const QString& file) {
  QList<MenuLine> lines;
  lines.reserve(texts.size());
  for (qsizetype i = 0; i < texts.size(); ++i) {
    lines.append({texts.at(i), file, static_cast<int>(i + 1)});
  }
  return lines;
}

bool IsBlank(const QString& text) {
  return text.trimmed().isEmpty();
}

// The word a CONFIG or batch line starts with, up to a blank or "=", in upper case.
QString KeyOf(const QString& text) {
  const QString t = text.trimmed();
  qsizetype end = 0;
  while (end < t.size() && t.at(end) != QLatin1Char('=') && !t.at(end).isSpace()) ++end;
  return t.left(end).toUpper();
}

// What follows the key: after its "=" or its blanks.
QString ValueOf(const QString& text) {
  const QString t = text.trimmed();
  qsizetype end = 0;
  while (end < t.size() && t.at(end) != QLatin1Char('=') && !t.at(end).isSpace()) ++end;
  QString rest = t.mid(end).trimmed();
  if (rest.startsWith(QLatin1Char('='))) rest = rest.mid(1).trimmed();
  return rest;
}

// A path as DOS reads it at boot, where the current folder is the root of drive C.
QString AbsolutePath(QString path) {
  path = path.trimmed();
  if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
    path = path.mid(1, path.size() - 2);
  }
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) {
    if (path.size() == 2 || path.at(2) != QLatin1Char('\\')) path.insert(2, QLatin1Char('\\'));
    return path;
  }
  if (path.startsWith(QLatin1Char('\\'))) return QStringLiteral("C:") + path;
  return QStringLiteral("C:\\") + path;
}

// Reads a file that a line names; none when it cannot be read, so that the line stays.
std::optional<QStringList> ReadFollowed(const MenuFileReader& read, const QString& path) {
  try {
    return read(path);
  } catch (const DosError&) {
    return std::nullopt;
  }
}

// MS-DOS 6 and PC DOS --------------------------------------------------------------------

struct Block {
  QString name;  // as the header spells it; empty for the lines before the first header
  QList<MenuLine> lines;
};

std::optional<QString> BlockHeader(const QString& text) {
  const QString t = text.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
  const qsizetype close = t.indexOf(QLatin1Char(']'));
  if (close < 0) return std::nullopt;
  return t.mid(1, close - 1).trimmed();
}

QList<Block> SplitBlocks(const QList<MenuLine>& lines) {
  QList<Block> blocks{Block{}};
  for (const MenuLine& line : lines) {
    if (const std::optional<QString> name = BlockHeader(line.text)) {
      blocks.append(Block{*name, {}});
    } else {
      blocks.last().lines.append(line);
    }
  }
  return blocks;
}

const Block* FindBlock(const QList<Block>& blocks, const QString& name) {
  for (const Block& block : blocks) {
    if (!block.name.isEmpty() && block.name.compare(name, Qt::CaseInsensitive) == 0) {
      return &block;
    }
  }
  return nullptr;
}

// "menuitem=NET, Network with drivers": the block name and the text, which defaults to it.
std::pair<QString, QString> MenuItemOf(const QString& text) {
  const QString value = ValueOf(text);
  const qsizetype comma = value.indexOf(QLatin1Char(','));
  const QString name = (comma < 0 ? value : value.left(comma)).trimmed();
  const QString shown = comma < 0 ? QString() : value.mid(comma + 1).trimmed();
  return {name, shown.isEmpty() ? name : shown};
}

class MsdosMenu {
 public:
  explicit MsdosMenu(const QList<MenuLine>& lines) : blocks_(SplitBlocks(lines)) {}

  QList<MenuChoice> Choices() {
    QList<MenuChoice> choices;
    Collect(QStringLiteral("menu"), 0, choices);
    for (MenuChoice& choice : choices) choice.config = ConfigOf(choice);
    return choices;
  }

 private:
  // The items of a menu block and of its submenus, each block once, in the menu's order.
  void Collect(const QString& menuName, int depth, QList<MenuChoice>& choices) {
    const Block* menu = FindBlock(blocks_, menuName);
    if (menu == nullptr || depth > kMaxDepth) return;
    menuBlocks_.insert(menu->name.toUpper());
    for (const MenuLine& line : menu->lines) {
      const QString key = KeyOf(line.text);
      const std::pair<QString, QString> item = MenuItemOf(line.text);
      const QString& name = item.first;
      const QString& text = item.second;
      if (name.isEmpty()) continue;
      if (key == QStringLiteral("SUBMENU") && !menuBlocks_.contains(name.toUpper())) {
        Collect(name, depth + 1, choices);
      } else if (key == QStringLiteral("MENUITEM")) {
        const bool known = std::any_of(choices.begin(), choices.end(), [&](const MenuChoice& c) {
          return c.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known) choices.append(MenuChoice{name, text, name, {}, {}});
      }
    }
  }

  // DOS runs the lines before the first block and the [common] blocks for every choice, and
  // of the other blocks the choice's own, each where it stands in the file.
  QList<MenuLine> ConfigOf(const MenuChoice& choice) {
    QList<MenuLine> lines;
    for (const Block& block : blocks_) {
      const QString name = block.name.toUpper();
      if (name.isEmpty() || name == QStringLiteral("COMMON")) {
        Emit(block, nullptr, 0, lines);
      } else if (menuBlocks_.contains(name)) {
        // A menu block holds menu commands; NUMLOCK= alone sets something for the boot.
        for (const MenuLine& line : block.lines) {
          if (KeyOf(line.text) == QStringLiteral("NUMLOCK")) lines.append(line);
        }
      } else if (name == choice.name.toUpper()) {
        Emit(block, &choice, 0, lines);
      }
    }
    return lines;
  }

  // A block's lines, its include= lines replaced by the blocks they name. The generators put
  // a comment with the menu text first in a choice's own block; it is the menu's, not the
  // choice's.
  void Emit(const Block& block, const MenuChoice* own, int depth, QList<MenuLine>& lines) {
    if (depth == 0) including_ = {&block};
    bool first = true;
    for (const MenuLine& line : block.lines) {
      if (IsBlank(line.text)) continue;
      const bool wasFirst = first;
      first = false;
      const QString t = line.text.trimmed();
      if (wasFirst && own != nullptr && t.startsWith(QLatin1Char(';')) &&
          t.mid(1).trimmed() == own->text) {
        continue;
      }
      const QString key = KeyOf(t);
      if (key == QStringLiteral("INCLUDE")) {
        const Block* included = FindBlock(blocks_, ValueOf(t));
        // A block that includes itself, by whatever way round, is read once.
        if (included != nullptr && depth < kMaxDepth && !including_.contains(included)) {
          including_.append(included);
          Emit(*included, nullptr, depth + 1, lines);
          including_.removeLast();
        }
        continue;
      }
      if (key == QStringLiteral("MENUITEM") || key == QStringLiteral("SUBMENU") ||
          key == QStringLiteral("MENUDEFAULT") || key == QStringLiteral("MENUCOLOR")) {
        continue;
      }
      lines.append(line);
    }
  }

  QList<Block> blocks_;
  QSet<QString> menuBlocks_;       // upper case
  QList<const Block*> including_;  // the blocks whose include= lines are being followed
};

// Novell DOS 7 and DR-DOS ----------------------------------------------------------------

// A "?" line: the command it asks about, behind an optional quoted prompt.
QString AskedCommand(const QString& trimmed) {
  QString rest = trimmed.mid(1).trimmed();
  if (rest.startsWith(QLatin1Char('"'))) {
    const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
    rest = close < 0 ? QString() : rest.mid(close + 1).trimmed();
  }
  return rest;
}

bool IsFlowKey(const QString& key) {
  static const QSet<QString> kFlow{QStringLiteral("GOTO"), QStringLiteral("GOSUB"),
                                   QStringLiteral("SWITCH"), QStringLiteral("RETURN"),
                                   QStringLiteral("EXIT")};
  return kFlow.contains(key);
}

QString LabelOf(const QString& trimmed) {
  const QString name = trimmed.mid(1).trimmed();
  qsizetype end = 0;
  while (end < name.size() && !name.at(end).isSpace()) ++end;
  return name.left(end).toUpper();
}

class NovellMenu {
 public:
  NovellMenu(const QList<MenuLine>& lines, const MenuFileReader& read)
      : lines_(lines), read_(read) {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
      const QString t = lines_.at(i).text.trimmed();
      if (t.startsWith(QLatin1Char(':'))) {
        const QString label = LabelOf(t);
        if (!label.isEmpty() && !labels_.contains(label)) labels_.insert(label, i);
      }
    }
  }

  QList<MenuChoice> Choices() {
    QList<MenuChoice> choices;
    Run(State{}, 0, choices);
    return choices;
  }

 private:
  struct State {
    qsizetype position = 0;
    QList<qsizetype> returns;
    MenuChoice choice;
    QHash<int, QString> itemTexts;  // the numbered ECHO lines since the last SWITCH
  };

  // Runs one path through the file; a SWITCH splits it into one path per item.
  void Run(State s, int depth, QList<MenuChoice>& choices) {
    while (s.position >= 0 && s.position < lines_.size() && ++steps_ < kMaxSteps) {
      const MenuLine& line = lines_.at(s.position);
      const QString t = line.text.trimmed();
      const QString key = KeyOf(t);
      ++s.position;
      if (t.isEmpty() || t.startsWith(QLatin1Char(':')) || t.startsWith(QLatin1Char(';')) ||
          key == QStringLiteral("REM") || key == QStringLiteral("TIMEOUT")) {
        continue;
      }
      if (t.startsWith(QLatin1Char('?'))) {
        // The menu's questions lead back into the menu; the choice is the answer No.
        if (!IsFlowKey(KeyOf(AskedCommand(t)))) s.choice.config.append(line);
        continue;
      }
      if (key == QStringLiteral("ECHO")) {
        static const QRegularExpression kItem(QStringLiteral(R"(^\s*(\d+)\s*[.):-]?\s+(.*\S))"));
        const QRegularExpressionMatch item = kItem.match(ValueOf(t));
        if (item.hasMatch()) s.itemTexts.insert(item.captured(1).toInt(), item.captured(2));
        continue;
      }
      if (key == QStringLiteral("GOTO") || key == QStringLiteral("GOSUB")) {
        const auto target = labels_.constFind(ValueOf(t).section(QLatin1Char(' '), 0, 0).toUpper());
        if (target == labels_.cend()) break;
        if (key == QStringLiteral("GOSUB")) s.returns.append(s.position);
        s.position = *target;
        continue;
      }
      if (key == QStringLiteral("RETURN")) {
        if (s.returns.isEmpty()) break;
        s.position = s.returns.takeLast();
        continue;
      }
      if (key == QStringLiteral("EXIT")) break;
      if (key == QStringLiteral("SWITCH")) {
        if (depth >= kMaxDepth || choices.size() >= kMaxChoices) break;
        const QStringList items = ValueOf(t).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < items.size(); ++i) {
          const QString label = items.at(i).trimmed();
          const auto target = labels_.constFind(label.toUpper());
          if (target == labels_.cend()) continue;
          if (choices.size() >= kMaxChoices) return;
          State item = s;
          item.returns.append(s.position);
          item.position = *target;
          item.choice.name = label;
          item.choice.text = s.itemTexts.value(static_cast<int>(i + 1), label);
          item.itemTexts.clear();
          Run(item, depth + 1, choices);
        }
        return;
      }
      if (key == QStringLiteral("SET") &&
          ValueOf(t).section(QLatin1Char('='), 0, 0).trimmed().toUpper() ==
              QStringLiteral("CONFIG")) {
        s.choice.configValue = ValueOf(t).section(QLatin1Char('='), 1).trimmed();
        continue;
      }
      if (key == QStringLiteral("CHAIN")) {
        // DOS goes on in the chained file and does not come back.
        const QString path = AbsolutePath(ValueOf(t));
        if (const std::optional<QStringList> chained = ReadFollowed(read_, path)) {
          s.choice.config += Numbered(*chained, path);
        } else {
          s.choice.config.append(line);
        }
        break;
      }
      s.choice.config.append(line);
    }
    if (s.choice.configValue.isEmpty()) s.choice.configValue = s.choice.name;
    choices.append(s.choice);
  }

  const QList<MenuLine>& lines_;
  const MenuFileReader& read_;
  QHash<QString, qsizetype> labels_;
  int steps_ = 0;  // of all paths together
};

// FreeDOS --------------------------------------------------------------------------------

const QRegularExpression& DigitPrefix() {
  static const QRegularExpression kPrefix(QStringLiteral(R"(^\s*([0-9]+)\s*\?(.*)$)"));
  return kPrefix;
}

bool IsFreedosMenuKey(const QString& key) {
  return key == QStringLiteral("MENU") || key == QStringLiteral("MENUDEFAULT") ||
         key == QStringLiteral("MENUCOLOR");
}

QList<MenuChoice> FreedosChoices(const QList<MenuLine>& lines) {
  // FreeDOS offers the digits that some line's prefix carries, shown as its MENU lines say.
  QString offered;
  for (const MenuLine& line : lines) {
    const QRegularExpressionMatch prefix = DigitPrefix().match(line.text);
    if (!prefix.hasMatch()) continue;
    for (const QChar digit : prefix.captured(1)) {
      if (!offered.contains(digit)) offered.append(digit);
    }
  }
  static const QRegularExpression kMenuItem(
      QStringLiteral(R"(^\s*MENU\s+([0-9])(?![0-9])\s*[-.):=]*\s*(.*\S)?)"),
      QRegularExpression::CaseInsensitiveOption);
  QString order;
  QHash<QChar, QString> texts;
  for (const MenuLine& line : lines) {
    const QRegularExpressionMatch item = kMenuItem.match(line.text);
    if (!item.hasMatch()) continue;
    const QChar digit = item.captured(1).at(0);
    if (!offered.contains(digit) || order.contains(digit)) continue;
    order.append(digit);
    texts.insert(digit, item.captured(2));
  }
  for (const QChar digit : offered) {
    if (!order.contains(digit)) order.append(digit);
  }

  QList<MenuChoice> choices;
  for (const QChar digit : order) {
    MenuChoice choice;
    choice.text = texts.value(digit);
    choice.name = QStringLiteral("CHOICE") + digit;
    choice.configValue = digit;
    for (const MenuLine& line : lines) {
      if (IsBlank(line.text) || IsFreedosMenuKey(KeyOf(line.text))) continue;
      const QRegularExpressionMatch prefix = DigitPrefix().match(line.text);
      if (!prefix.hasMatch()) {
        choice.config.append(line);  // "!" lines and unmarked ones run in every choice
      } else if (prefix.captured(1).contains(digit)) {
        choice.config.append({prefix.captured(2).trimmed(), line.file, line.number});
      }
    }
    choices.append(choice);
  }
  // Short texts such as those the generator writes name their choices well; long ones that
  // start alike ("Load FreeDOS with ...") would all give the same name, and the digit is then
  // what tells them apart.
  QSet<QString> names;
  for (const MenuChoice& choice : choices) names.insert(ShortBaseName(choice.text));
  if (names.size() == choices.size() && !names.contains(ShortBaseName(QString()))) {
    for (MenuChoice& choice : choices) choice.name = choice.text;
  }
  return choices;
}

// The AUTOEXEC of one choice -----------------------------------------------------------

class BatchRun {
 public:
  BatchRun(const QList<MenuLine>& lines, const QString& configValue, const MenuFileReader& read)
      : lines_(lines), configValue_(configValue), read_(read) {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
      const QString t = lines_.at(i).text.trimmed();
      if (!t.startsWith(QLatin1Char(':'))) continue;
      const QString label = LabelName(t.mid(1));
      if (!label.isEmpty() && !labels_.contains(label)) labels_.insert(label, i);
    }
  }

  // The lines along the choice's path; where a line that is kept (IF ERRORLEVEL 1 GOTO X)
  // jumps to a label off that path, every line the choice can reach, in the file's order.
  QList<MenuLine> Lines() {
    QList<MenuLine> path = PathLines();
    if (!missingTarget_ || followed_) return path;
    return ReachableLines().value_or(path);
  }

 private:
  QList<MenuLine> PathLines() {
    QSet<qsizetype> visited;
    qsizetype position = 0;
    while (position < lines_.size() && !ended_ && !visited.contains(position)) {
      visited.insert(position);
      const MenuLine& line = lines_.at(position);
      next_ = position + 1;
      const QString t = line.text.trimmed();
      if (t.startsWith(QLatin1Char(':'))) {
        out_.append({line, Kind::kLabel, LabelName(t.mid(1)), {}, {}});
      } else if (!t.isEmpty()) {
        Statement(line, t);
      }
      position = next_;
    }
    // Labels stay where a line that is kept still jumps to them.
    QSet<QString> targets;
    for (const Entry& entry : out_) {
      if (!entry.jumpTarget.isEmpty()) targets.insert(entry.jumpTarget);
    }
    QList<MenuLine> lines;
    QSet<QString> labels;
    for (const Entry& entry : out_) {
      if (entry.kind != Kind::kLabel || targets.contains(entry.name)) lines.append(entry.line);
      if (entry.kind == Kind::kLabel) labels.insert(entry.name);
    }
    missingTarget_ = !(targets - labels).isEmpty();
    return lines;
  }

  enum class Kind { kCommand, kLabel, kComment, kEchoOff, kCopy };
  struct Entry;

  // What one line does on its own: what it keeps, where DOS goes on, whether the file ends.
  struct Step {
    QList<Entry> kept;
    qsizetype next = 0;
    bool ended = false;
  };

  Step Probe(qsizetype position) {
    QList<Entry> saved;
    saved.swap(out_);
    next_ = position + 1;
    ended_ = false;
    const MenuLine& line = lines_.at(position);
    const QString t = line.text.trimmed();
    if (t.startsWith(QLatin1Char(':'))) {
      out_.append({line, Kind::kLabel, LabelName(t.mid(1)), {}, {}});
    } else if (!t.isEmpty()) {
      Statement(line, t);
    }
    Step step{out_, next_, ended_};
    out_.swap(saved);
    ended_ = false;
    return step;
  }

  // Every line the choice can reach, kept in the file's order: a resolved jump stays where
  // the lines it passes over are reached another way, as long as it names its label alone.
  // Nothing when one that depends on CONFIG would have to stay.
  std::optional<QList<MenuLine>> ReachableLines() {
    QVector<std::optional<Step>> steps(lines_.size());
    QList<qsizetype> pending{0};
    while (!pending.isEmpty()) {
      const qsizetype p = pending.takeLast();
      if (p < 0 || p >= lines_.size() || steps.at(p)) continue;
      steps[p] = Probe(p);
      if (!steps.at(p)->ended) pending.append(steps.at(p)->next);
      for (const Entry& entry : steps.at(p)->kept) {
        if (const auto label = labels_.constFind(entry.jumpTarget); label != labels_.cend()) {
          pending.append(*label);
        }
      }
    }
    const auto silent = [&](qsizetype k) {
      return !steps.at(k) || (steps.at(k)->next == k + 1 &&
                              std::all_of(steps.at(k)->kept.begin(), steps.at(k)->kept.end(),
                                          [](const Entry& e) { return e.kind == Kind::kLabel; }));
    };
    QList<Entry> kept;
    for (qsizetype p = 0; p < lines_.size(); ++p) {
      if (!steps.at(p)) continue;
      const Step& step = *steps.at(p);
      kept += step.kept;
      if (!step.kept.isEmpty() || step.ended || step.next == p + 1) continue;
      // A resolved jump: needed unless every line it passes over stays silent.
      bool needed = step.next <= p;
      for (qsizetype k = p + 1; !needed && k < step.next; ++k) needed = !silent(k);
      if (!needed) continue;
      const MenuLine& line = lines_.at(p);
      QString t = line.text.trimmed();
      if (t.startsWith(QLatin1Char('@'))) t = t.mid(1).trimmed();
      if (KeyOf(t) != QStringLiteral("GOTO") || HoldsConfig(t)) return std::nullopt;
      QString target = ValueOf(t);
      if (target.startsWith(QLatin1Char(':'))) target = target.mid(1);
      kept.append({line, Kind::kCommand, {}, LabelName(target), {}});
    }
    QSet<QString> targets;
    for (const Entry& entry : kept) {
      if (!entry.jumpTarget.isEmpty()) targets.insert(entry.jumpTarget);
    }
    QList<MenuLine> lines;
    for (const Entry& entry : kept) {
      if (entry.kind != Kind::kLabel || targets.contains(entry.name)) lines.append(entry.line);
    }
    return lines;
  }
  struct Entry {
    MenuLine line;
    Kind kind;
    QString name;        // a label's name, a copy's target
    QString jumpTarget;  // the label a kept line may jump to
    QString copySource;
  };

  // COMMAND.COM tells labels apart by their first eight characters.
  static QString LabelName(const QString& text) {
    QString name = text.trimmed();
    qsizetype end = 0;
    while (end < name.size() && !name.at(end).isSpace() && name.at(end) != QLatin1Char(':')) {
      ++end;
    }
    return name.left(std::min<qsizetype>(end, 8)).toUpper();
  }

  QString WithConfig(const QString& text) const {
    QString result = text;
    result.replace(QStringLiteral("%CONFIG%"), configValue_, Qt::CaseInsensitive);
    return result;
  }

  static bool HoldsConfig(const QString& text) {
    return text.contains(QStringLiteral("%CONFIG%"), Qt::CaseInsensitive);
  }

  static QString Unquoted(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
      text = text.mid(1, text.size() - 2);
    }
    return text;
  }

  // The words of a command's arguments, without switches and redirections.
  static QStringList Arguments(const QString& rest) {
    QStringList words;
    const QStringList parts =
        rest.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    bool redirect = false;
    for (const QString& part : parts) {
      if (redirect) {
        redirect = false;
        continue;
      }
      if (part.startsWith(QLatin1Char('>')) || part.startsWith(QLatin1Char('<'))) {
        redirect = part.size() == 1 || part == QStringLiteral(">>");
        continue;
      }
      if (part.startsWith(QLatin1Char('/'))) continue;
      words.append(part);
    }
    return words;
  }

  static QString BatchPath(const QString& word) {
    QString path = AbsolutePath(word).toUpper();
    if (!path.section(QLatin1Char('\\'), -1).contains(QLatin1Char('.'))) {
      path += QStringLiteral(".BAT");
    }
    return path;
  }

  // One statement: a whole line, or the command of an IF whose test was decided.
  void Statement(const MenuLine& line, QString t) {
    if (t.startsWith(QLatin1Char('@'))) t = t.mid(1).trimmed();
    if (t.isEmpty()) return;
    const QString key = KeyOf(t);
    const QString rest = t.mid(key.size()).trimmed();
    if (key == QStringLiteral("REM") || t.startsWith(QLatin1Char(';'))) {
      out_.append({line, Kind::kComment, {}, {}, {}});
    } else if (key == QStringLiteral("ECHO") && rest.toUpper() == QStringLiteral("OFF")) {
      out_.append({line, Kind::kEchoOff, {}, {}, {}});
    } else if (key == QStringLiteral("GOTO")) {
      QString target = WithConfig(rest);
      if (target.startsWith(QLatin1Char(':'))) target = target.mid(1);
      const auto found = labels_.constFind(LabelName(target));
      // DOS ends the batch file at a label it cannot find.
      if (found == labels_.cend()) {
        ended_ = true;
      } else {
        next_ = *found;
      }
    } else if (key == QStringLiteral("IF")) {
      If(line, rest);
    } else if (key == QStringLiteral("COPY")) {
      const QStringList words = Arguments(rest);
      if (words.size() >= 2) {
        out_.append({line,
                     Kind::kCopy,
                     AbsolutePath(words.at(1)).toUpper(),
                     {},
                     AbsolutePath(words.at(0))});
      } else {
        out_.append({line, Kind::kCommand, {}, {}, {}});
      }
    } else if (key == QStringLiteral("CALL")) {
      const QStringList words = Arguments(rest);
      if (words.isEmpty() || !Follow(BatchPath(words.first()), false)) {
        out_.append({line, Kind::kCommand, {}, {}, {}});
      }
    } else if (key.endsWith(QStringLiteral(".BAT")) || CopiedTo(BatchPath(key))) {
      // A batch file started by name takes over: DOS does not come back.
      if (!Follow(BatchPath(key), true)) out_.append({line, Kind::kCommand, {}, {}, {}});
      ended_ = true;
    } else {
      out_.append({line, Kind::kCommand, {}, {}, {}});
    }
  }

  // IF [NOT] a==b command: decided here when a side is the CONFIG variable, else kept.
  void If(const MenuLine& line, QString rest) {
    bool negate = false;
    if (KeyOf(rest) == QStringLiteral("NOT")) {
      negate = true;
      rest = rest.mid(3).trimmed();
    }
    static const QRegularExpression kTest(
        QStringLiteral(R"re(^("[^"]*"|[^\s=]+)\s*==\s*("[^"]*"|[^\s=]+)\s+(.*)$)re"));
    const QRegularExpressionMatch test = kTest.match(rest);
    if (!test.hasMatch() || !(HoldsConfig(test.captured(1)) || HoldsConfig(test.captured(2)))) {
      QString command = rest;
      if (test.hasMatch()) {
        command = test.captured(3);
      } else if (const QString k = KeyOf(rest);
                 k == QStringLiteral("ERRORLEVEL") || k == QStringLiteral("EXIST")) {
        command = ValueOf(rest).section(QRegularExpression(QStringLiteral(R"(\s+)")), 1);
      }
      QString jump;
      if (KeyOf(command) == QStringLiteral("GOTO")) {
        QString target = ValueOf(command);
        if (target.startsWith(QLatin1Char(':'))) target = target.mid(1);
        jump = LabelName(target);
      }
      out_.append({line, Kind::kCommand, {}, jump, {}});
      return;
    }
    const bool equal =
        Unquoted(WithConfig(test.captured(1)))
            .compare(Unquoted(WithConfig(test.captured(2))), Qt::CaseInsensitive) == 0;
    if (equal != negate) {
      const QString command = test.captured(3).trimmed();
      // An IF's command may be an IF again; a line of them without end stays as written.
      if (nesting_ >= kMaxDepth) {
        out_.append({line, Kind::kCommand, {}, {}, {}});
        return;
      }
      ++nesting_;
      Statement({command, line.file, line.number}, command);
      --nesting_;
    }
  }

  bool CopiedTo(const QString& path) const {
    return std::any_of(out_.begin(), out_.end(), [&](const Entry& entry) {
      return entry.kind == Kind::kCopy && entry.name == path;
    });
  }

  // Puts the lines of the file last copied to path in place of its start; false when
  // nothing was copied there or the source cannot be read. A start that takes over also
  // drops what only ran the menu: its comments, ECHO OFF and labels.
  bool Follow(const QString& path, bool takesOver) {
    qsizetype copy = -1;
    for (qsizetype i = 0; i < out_.size(); ++i) {
      if (out_.at(i).kind == Kind::kCopy && out_.at(i).name == path) copy = i;
    }
    if (copy < 0) return false;
    const QString source = out_.at(copy).copySource;
    const std::optional<QStringList> lines = ReadFollowed(read_, source);
    if (!lines) return false;
    out_.removeAt(copy);
    followed_ = true;
    if (takesOver) {
      out_.removeIf([](const Entry& entry) {
        return entry.kind == Kind::kComment || entry.kind == Kind::kEchoOff ||
               entry.kind == Kind::kLabel;
      });
    }
    for (const MenuLine& followed : Numbered(*lines, source)) {
      out_.append({followed, Kind::kCommand, {}, {}, {}});
    }
    return true;
  }

  const QList<MenuLine>& lines_;
  QString configValue_;
  const MenuFileReader& read_;
  QHash<QString, qsizetype> labels_;
  QList<Entry> out_;
  qsizetype next_ = 0;
  bool ended_ = false;
  int nesting_ = 0;             // of the IFs whose commands are being run
  bool followed_ = false;       // a copy was followed
  bool missingTarget_ = false;  // a kept line jumps to a label off the path
};

}  // namespace

QStringList DosTextLines(const QByteArray& bytes) {
  const QList<QByteArrayView> views = TextLines(TextDosReads(bytes));
  QStringList lines;
  lines.reserve(views.size());
  for (const QByteArrayView view : views) lines.append(QString::fromLatin1(view));
  // The ending of the last line opens no line of its own.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

MenuFileReader MachineFileReader(const Machine& machine) {
  return [&machine](const QString& dosPath) { return DosTextLines(ReadDosFile(machine, dosPath)); };
}

MenuLanguage MenuLanguageOf(const QStringList& configLines) {
  bool freedos = false;
  bool novell = false;
  for (const QString& line : configLines) {
    const std::optional<QString> header = BlockHeader(line);
    if (header && header->compare(QStringLiteral("menu"), Qt::CaseInsensitive) == 0) {
      return MenuLanguage::kMsdos;
    }
    const QString key = KeyOf(line);
    if (DigitPrefix().match(line).hasMatch() || key == QStringLiteral("MENU") ||
        key == QStringLiteral("MENUDEFAULT")) {
      freedos = true;
    }
    const QString t = line.trimmed();
    if (key == QStringLiteral("SWITCH") ||
        (t.startsWith(QLatin1Char('?')) && KeyOf(AskedCommand(t)) == QStringLiteral("SWITCH"))) {
      novell = true;
    }
  }
  if (freedos) return MenuLanguage::kFreedos;
  if (novell) return MenuLanguage::kNovell;
  return MenuLanguage::kNone;
}

MenuExpansion ExpandMenu(const QString& configPath, const QString& autoexecPath,
                         const MenuFileReader& read) {
  const QStringList configTexts = read(configPath);
  const QList<MenuLine> config = Numbered(configTexts, configPath);
  const QList<MenuLine> autoexec = Numbered(read(autoexecPath), autoexecPath);

  MenuExpansion expansion;
  expansion.language = MenuLanguageOf(configTexts);
  switch (expansion.language) {
    case MenuLanguage::kMsdos:
      expansion.choices = MsdosMenu(config).Choices();
      break;
    case MenuLanguage::kNovell:
      expansion.choices = NovellMenu(config, read).Choices();
      break;
    case MenuLanguage::kFreedos:
      expansion.choices = FreedosChoices(config);
      break;
    case MenuLanguage::kNone:
      break;
  }
  if (expansion.choices.isEmpty()) {
    // No menu, or one without items: the files are the one choice there is.
    expansion.language = MenuLanguage::kNone;
    expansion.choices.append(MenuChoice{{}, {}, {}, config, autoexec});
    return expansion;
  }
  for (MenuChoice& choice : expansion.choices) {
    choice.autoexec = BatchRun(autoexec, choice.configValue, read).Lines();
  }
  return expansion;
}

QStringList TextsOf(const QList<MenuLine>& lines) {
  QStringList texts;
  texts.reserve(lines.size());
  for (const MenuLine& line : lines) texts.append(line.text);
  return texts;
}

}  // namespace bootdeck
