#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "cli/Commands.h"
#include "support/ScopedEnvironment.h"

namespace bootdeck {
namespace {

const QString kScript = QStringLiteral(BOOTDECK_SOURCE_DIR "/packaging/bootdeck.bash-completion");

QString Quoted(QString word) {
  return u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// What bash offers for the last word: the script sourced in a plain bash, then its function
// called as bash calls it, with COMP_WORDS split as bash splits a line (at blanks and "=").
QSet<QString> Complete(const QStringList& words) {
  QString script = QStringLiteral("source ") + Quoted(kScript) + QStringLiteral("\nCOMP_WORDS=(");
  for (const QString& word : words) script += Quoted(word) + u' ';
  script += QStringLiteral(")\nCOMP_CWORD=%1\nCOMP_LINE=%2\nCOMP_POINT=${#COMP_LINE}\n")
                .arg(words.size() - 1)
                .arg(Quoted(words.join(u' ')));
  script += QStringLiteral(
      "complete -p bootdeck >/dev/null || exit 3\n"
      "_bootdeck bootdeck \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
      "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
  QProcess bash;
  bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("--noprofile"),
                                      QStringLiteral("-c"), script});
  EXPECT_TRUE(bash.waitForFinished(10000));
  EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
  QSet<QString> offered;
  for (const QString& line : QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n')) {
    if (!line.isEmpty()) offered.insert(line);
  }
  return offered;
}

TEST(Completion, OffersTheCommandsOptionsPresetsAndMachines) {
  QTemporaryDir home;
  ASSERT_TRUE(QDir(home.path()).mkpath("m1/dosdevices"));
  ASSERT_TRUE(QDir(home.path()).mkpath("m2 old"));
  QFile file(home.filePath("mfile"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const QString m = home.path() + "/m";
  // The registered machines a remove offers: a folder and a link.
  const testing::ScopedEnvironment data("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
  ASSERT_TRUE(QDir(home.path()).mkpath("data/bootdeck/machines/486"));
  ASSERT_TRUE(QFile::link(home.filePath("m1"), home.filePath("data/bootdeck/machines/dosbox")));

  QSet<QString> commands{"help"};
  for (const auto& command : cli::BuiltInCommands()) commands.insert(command->name);
  QSet<QString> withoutHelp = commands;
  withoutHelp.remove("help");
  const QSet<QString> presets{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  const struct {
    QStringList words;  // after "bootdeck"; the last is the one completed
    QSet<QString> offered;
  } cases[] = {
      {{""}, commands},
      {{"u"}, {"use", "undo"}},
      {{"-"}, {"--help", "--version", "--machine"}},
      {{"use", ""}, presets},
      {{"use", "--yes", "1"}, {"1", "10", "11"}},
      {{"use", "3", ""}, {}},
      {{"set", "1"}, {"1", "10"}},  // 11 is the generated menu's
      {{"clear", "1"}, {"1", "10", "11"}},
      {{"list", ""}, {}},
      {{"machines", "re"}, {"remove"}},
      {{"machines", "remove", "--yes", ""}, {"486", "dosbox"}},
      {{"machines", "add", ""}, {}},
      {{"help", ""}, withoutHelp},
      {{"--machine", m}, {m + "1", m + "2 old"}},
      {{"--machine", "48"}, {"486"}},
      {{"--machine", "=", "dos"}, {"dosbox"}},
      {{"--machine", "=", m}, {m + "1", m + "2 old"}},
      {{"-machine", m + "1/d"}, {m + "1/dosdevices"}},
      {{"--machine", m + "1", "diff", ""}, presets},
      {{"--machine", "=", m + "1", "check", "1"}, {"1", "10", "11"}},
      {{"-platform", "offscreen", "check", ""}, presets},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    EXPECT_EQ(Complete(QStringList{"bootdeck"} + c.words), c.offered);
  }
}

// Each command's options as the command itself takes them: a new option or command that the
// completion does not know fails here.
TEST(Completion, KnowsEveryCommandsOptions) {
  for (const auto& command : cli::BuiltInCommands()) {
    SCOPED_TRACE(command->name.toStdString());
    QSet<QString> options{"--help"};
    for (const QCommandLineOption& option : command->options) {
      for (const QString& name : option.names()) {
        if (name.size() > 1) options.insert("--" + name);
      }
    }
    EXPECT_EQ(Complete({"bootdeck", command->name, "--"}), options);
    // The first argument offers preset numbers where it is one, and the actions where it is
    // one; nothing where it is anything else.
    const QSet<QString> first = Complete({"bootdeck", command->name, ""});
    const QString argument = command->positionalArguments.isEmpty()
                                 ? QString()
                                 : command->positionalArguments.first().name;
    if (argument == "ACTION") {
      EXPECT_EQ(first, (QSet<QString>{"list", "add", "remove"}));
    } else {
      EXPECT_EQ(first.isEmpty(), argument != "N");
    }
  }
}

}  // namespace
}  // namespace bootdeck
