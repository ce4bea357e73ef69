#include "core/use/SoundCheck.h"

#include <QCoreApplication>
#include <QStringList>

namespace bootdeck {

namespace {

struct SetLine {
  int number = 0;  // from 1
  QString value;
};

// The AUTOEXEC's "SET NAME=value" lines of one name (in any case, "@" and blanks before SET
// allowed), in order.
QList<SetLine> SetLines(const QByteArray& autoexec, const QString& name) {
  QList<SetLine> found;
  const QList<QByteArray> lines = autoexec.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = QString::fromLatin1(lines.at(i)).trimmed();
    while (line.startsWith(QLatin1Char('@'))) line = line.mid(1).trimmed();
    if (!line.startsWith(QStringLiteral("SET "), Qt::CaseInsensitive)) continue;
    const QString setting = line.mid(4).trimmed();
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (equals < 0 || setting.left(equals).trimmed().compare(name, Qt::CaseInsensitive) != 0) {
      continue;
    }
    found.append({static_cast<int>(i) + 1, setting.mid(equals + 1).trimmed()});
  }
  return found;
}

QString Hex(int number) {
  return QString::number(number, 16).toUpper();
}

QString TypeText(int type) {
  const QString name = SoundBlasterName(type);
  return QStringLiteral("T") + QString::number(type) +
         (name.isEmpty() ? QString() : QStringLiteral(" (") + name + u')');
}

}  // namespace

QList<Finding> BlasterFindings(const SoundBlasterCard& card, const QString& autoexecFile,
                               const QByteArray& autoexec, bool realDos) {
  QList<Finding> found;
  const QList<SetLine> lines = SetLines(autoexec, QStringLiteral("BLASTER"));
  for (const SetLine& line : lines) {
    const auto warn = [&](const QString& code, const QString& text) {
      found.append({autoexecFile, line.number, FindingKind::kWarning, code, text});
    };
    const QString mismatch = kBlasterMismatchCode;
    for (const QString& word : line.value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QChar letter = word.at(0).toUpper();
      bool ok = false;
      const int value = word.mid(1).toInt(&ok, letter == QLatin1Char('A') ? 16 : 10);
      if (!ok) continue;
      if (letter == QLatin1Char('A') && value != card.base) {
        warn(mismatch,
             QCoreApplication::translate(
                 "SoundCheck", "BLASTER says port %1, the emulator's Sound Blaster is at %2")
                 .arg(Hex(value), Hex(card.base)));
      } else if (letter == QLatin1Char('I') && value != card.irq) {
        warn(mismatch,
             QCoreApplication::translate(
                 "SoundCheck", "BLASTER says IRQ %1, the emulator's Sound Blaster uses IRQ %2")
                 .arg(QString::number(value), QString::number(card.irq)));
      } else if (letter == QLatin1Char('D') && value != card.dma) {
        warn(mismatch,
             QCoreApplication::translate(
                 "SoundCheck", "BLASTER says DMA %1, the emulator's Sound Blaster uses DMA %2")
                 .arg(QString::number(value), QString::number(card.dma)));
      } else if (letter == QLatin1Char('H') && (card.type != 6 || value != card.hdma)) {
        warn(mismatch,
             card.type != 6
                 ? QCoreApplication::translate(
                       "SoundCheck", "BLASTER gives a high DMA, which only a Sound Blaster 16 has")
                 : QCoreApplication::translate(
                       "SoundCheck",
                       "BLASTER says high DMA %1, the emulator's Sound Blaster uses %2")
                       .arg(QString::number(value), QString::number(card.hdma)));
      } else if (letter == QLatin1Char('T') && value != card.type) {
        // A newer card drives as an older one (programs then use less of it); no card
        // drives as a newer one, whose commands it lacks.
        if (!SoundBlasterName(value).isEmpty() && !SoundBlasterCanBe(card.type, value)) {
          warn(kBlasterTypeCode,
               QCoreApplication::translate(
                   "SoundCheck", "BLASTER says type %1, which the emulator's %2 cannot be")
                   .arg(TypeText(value), SoundBlasterName(card.type)));
        } else {
          warn(mismatch,
               QCoreApplication::translate(
                   "SoundCheck", "BLASTER says type T%1, the emulator's Sound Blaster is type T%2")
                   .arg(QString::number(value), QString::number(card.type)));
        }
      }
    }
  }
  if (lines.isEmpty() && realDos) {
    found.append({autoexecFile, 0, FindingKind::kWarning, kBlasterMissingCode,
                  QCoreApplication::translate("SoundCheck",
                                              "The emulator has a Sound Blaster but no SET "
                                              "BLASTER= line tells DOS programs where it is.")});
  }
  return found;
}

QList<Finding> UltrasoundFindings(const std::optional<UltrasoundCard>& card,
                                  const QString& autoexecFile, const QByteArray& autoexec,
                                  bool realDos, const FolderLookup& folderExists) {
  QList<Finding> found;
  const auto warn = [&](int line, const QString& code, const QString& text) {
    found.append({autoexecFile, line, FindingKind::kWarning, code, text});
  };
  const QList<SetLine> ultrasnd = SetLines(autoexec, QStringLiteral("ULTRASND"));
  for (const SetLine& line : ultrasnd) {
    if (!card) {
      warn(line.number, kUltrasndNoCardCode,
           QCoreApplication::translate(
               "SoundCheck", "ULTRASND describes a Gravis Ultrasound, but the emulator has none"));
      continue;
    }
    const QStringList fields = line.value.split(QLatin1Char(','));
    const QString mismatch = kUltrasndMismatchCode;
    bool ok = false;
    const int port = fields.value(0).trimmed().toInt(&ok, 16);
    if (ok && port != card->base) {
      warn(line.number, mismatch,
           QCoreApplication::translate(
               "SoundCheck", "ULTRASND says port %1, the emulator's Gravis Ultrasound is at %2")
               .arg(Hex(port), Hex(card->base)));
    }
    // DOSBox's card has one DMA channel and one IRQ: both fields of each must name it.
    for (int field = 1; field <= 4; ++field) {
      const int value = fields.value(field).trimmed().toInt(&ok);
      const bool dma = field <= 2;
      const int wanted = dma ? card->dma : card->irq;
      if (!ok || value == wanted) continue;
      warn(line.number, mismatch,
           (dma ? QCoreApplication::translate(
                      "SoundCheck",
                      "ULTRASND says DMA %1, the emulator's Gravis Ultrasound uses DMA %2")
                : QCoreApplication::translate(
                      "SoundCheck",
                      "ULTRASND says IRQ %1, the emulator's Gravis Ultrasound uses IRQ %2"))
               .arg(QString::number(value), QString::number(wanted)));
    }
  }
  if (card && ultrasnd.isEmpty() && realDos) {
    warn(0, kUltrasndMissingCode,
         QCoreApplication::translate("SoundCheck",
                                     "The emulator has a Gravis Ultrasound but no SET ULTRASND= "
                                     "line tells DOS programs where it is."));
  }

  const QList<SetLine> ultradir = SetLines(autoexec, QStringLiteral("ULTRADIR"));
  int line = 0;
  QString folder;
  if (!ultradir.isEmpty()) {
    line = ultradir.last().number;
    folder = ultradir.last().value;
  } else if (card && !realDos) {
    folder = card->ultradir;
  }
  if (!folder.isEmpty() && !folderExists(folder)) {
    warn(line, kUltradirMissingCode,
         QCoreApplication::translate("SoundCheck",
                                     "ULTRADIR names %1, a folder that is not on the DOS machine")
             .arg(folder.toUpper()));
  }
  return found;
}

Finding EmulatorFileUnreadableFinding(const QString& hostPath, DosErrorNumber error) {
  return {hostPath, 0, FindingKind::kWarning, kEmulatorFileUnreadableCode,
          QCoreApplication::translate("SoundCheck",
                                      "The emulator's file %1 cannot be read (%2), so its sound "
                                      "settings were not checked")
              .arg(hostPath, FindingErrorDescription(error))};
}

}  // namespace bootdeck
