#include "core/use/SoundCheck.h"

#include <QStringList>

#include "core/emulators/ConfigText.h"

namespace bootdeck {

namespace {

// DOSBox's sbtype values as BLASTER's T numbers them.
std::optional<int> TypeOf(const QByteArray& sbtype) {
  const QByteArray name = sbtype.trimmed().toLower();
  if (name == "sb1") return 1;
  if (name == "sbpro1") return 2;
  if (name == "sb2") return 3;
  if (name == "sbpro2") return 4;
  if (name == "sb16" || name == "sb16vibra") return 6;
  return std::nullopt;  // none, gb, or a name of another build
}

int NumberOr(const ConfigText& text, QByteArrayView key, int base, int fallback) {
  const std::optional<QByteArray> value = text.Value(QStringLiteral("sblaster"), key);
  if (!value) return fallback;
  bool ok = false;
  const int number = value->trimmed().toInt(&ok, base);
  return ok ? number : fallback;
}

QString Hex(int number) {
  return QString::number(number, 16).toUpper();
}

}  // namespace

std::optional<SoundBlasterCard> DosboxSoundBlaster(const QByteArray& conf) {
  const ConfigText text(conf, "#");
  SoundBlasterCard card;
  if (const std::optional<QByteArray> sbtype = text.Value(QStringLiteral("sblaster"), "sbtype")) {
    const std::optional<int> type = TypeOf(*sbtype);
    if (!type) return std::nullopt;
    card.type = *type;
  }
  card.base = NumberOr(text, "sbbase", 16, card.base);
  card.irq = NumberOr(text, "irq", 10, card.irq);
  card.dma = NumberOr(text, "dma", 10, card.dma);
  card.hdma = NumberOr(text, "hdma", 10, card.hdma);
  return card;
}

QList<Finding> BlasterFindings(const SoundBlasterCard& card, const QString& autoexecFile,
                               const QByteArray& autoexec, bool realDos) {
  QList<Finding> found;
  bool any = false;
  const QList<QByteArray> lines = autoexec.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = QString::fromLatin1(lines.at(i)).trimmed();
    while (line.startsWith(QLatin1Char('@'))) line = line.mid(1).trimmed();
    if (!line.startsWith(QStringLiteral("SET "), Qt::CaseInsensitive)) continue;
    const QString setting = line.mid(4).trimmed();
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (equals < 0 || setting.left(equals).trimmed().compare(QStringLiteral("BLASTER"),
                                                             Qt::CaseInsensitive) != 0) {
      continue;
    }
    any = true;
    const int number = static_cast<int>(i) + 1;
    const auto warn = [&](const QString& text) {
      found.append(
          {autoexecFile, number, FindingKind::kWarning, QStringLiteral("blaster-mismatch"), text});
    };
    for (const QString& word :
         setting.mid(equals + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QChar letter = word.at(0).toUpper();
      bool ok = false;
      const int value = word.mid(1).toInt(&ok, letter == QLatin1Char('A') ? 16 : 10);
      if (!ok) continue;
      if (letter == QLatin1Char('A') && value != card.base) {
        warn(QStringLiteral("BLASTER says port ") + Hex(value) +
             QStringLiteral(", the emulator's Sound Blaster is at ") + Hex(card.base));
      } else if (letter == QLatin1Char('I') && value != card.irq) {
        warn(QStringLiteral("BLASTER says IRQ ") + QString::number(value) +
             QStringLiteral(", the emulator's Sound Blaster uses IRQ ") +
             QString::number(card.irq));
      } else if (letter == QLatin1Char('D') && value != card.dma) {
        warn(QStringLiteral("BLASTER says DMA ") + QString::number(value) +
             QStringLiteral(", the emulator's Sound Blaster uses DMA ") +
             QString::number(card.dma));
      } else if (letter == QLatin1Char('H') && (card.type != 6 || value != card.hdma)) {
        warn(card.type != 6 ? QStringLiteral("BLASTER gives a high DMA, which only a Sound "
                                             "Blaster 16 has")
                            : QStringLiteral("BLASTER says high DMA ") + QString::number(value) +
                                  QStringLiteral(", the emulator's Sound Blaster uses ") +
                                  QString::number(card.hdma));
      } else if (letter == QLatin1Char('T') && value != card.type) {
        warn(QStringLiteral("BLASTER says type T") + QString::number(value) +
             QStringLiteral(", the emulator's Sound Blaster is type T") +
             QString::number(card.type));
      }
    }
  }
  if (!any && realDos) {
    found.append({autoexecFile, 0, FindingKind::kWarning, QStringLiteral("blaster-missing"),
                  QStringLiteral("The emulator has a Sound Blaster but no SET BLASTER= line "
                                 "tells DOS programs where it is.")});
  }
  return found;
}

}  // namespace bootdeck
