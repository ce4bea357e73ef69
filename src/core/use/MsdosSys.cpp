#include "core/use/MsdosSys.h"

#include <QCoreApplication>

#include "core/dos/DosError.h"
#include "core/dos/DosPath.h"
#include "core/dos/Drive.h"
#include "core/settings/SettingsKeys.h"

namespace bootdeck {

namespace {

constexpr qsizetype kLeastSize = 1024;

// The line that starts at start: its text without the line ending, and where the next begins.
struct Line {
  qsizetype start = 0;
  qsizetype textEnd = 0;
  qsizetype next = 0;
};

Line LineAt(const QByteArray& text, qsizetype start) {
  Line line{start, text.size(), text.size()};
  const qsizetype feed = text.indexOf('\n', start);
  if (feed >= 0) {
    line.next = feed + 1;
    line.textEnd = feed > start && text.at(feed - 1) == '\r' ? feed - 1 : feed;
  }
  return line;
}

QByteArray Trimmed(const QByteArray& text, const Line& line) {
  return text.mid(line.start, line.textEnd - line.start).trimmed();
}

// "[Options]" in any case, blanks inside the brackets too.
bool IsSection(const QByteArray& trimmed, const char* name) {
  if (!trimmed.startsWith('[') || !trimmed.endsWith(']')) return false;
  return trimmed.mid(1, trimmed.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsMsdosSys(const QString& file) {
  return file.compare(kMsdosSys, Qt::CaseInsensitive) == 0;
}

QByteArray WithBootGui(const QByteArray& text, bool startsWindows) {
  const QByteArray value = startsWindows ? "1" : "0";
  QByteArray result = text;
  bool inOptions = false;
  qsizetype afterHeader = -1;
  bool done = false;
  for (qsizetype start = 0; start < text.size() && !done;) {
    const Line line = LineAt(text, start);
    const QByteArray trimmed = Trimmed(text, line);
    if (trimmed.startsWith('[')) {
      if (inOptions) break;  // the end of the first [Options]
      inOptions = IsSection(trimmed, "Options");
      if (inOptions) afterHeader = line.next;
    } else if (inOptions) {
      const qsizetype equals = trimmed.indexOf('=');
      if (equals > 0 &&
          trimmed.left(equals).trimmed().compare("BootGUI", Qt::CaseInsensitive) == 0) {
        // The value as written goes, its blanks and the line's ending stay.
        const qsizetype keyEquals = text.indexOf('=', line.start);
        qsizetype valueStart = keyEquals + 1;
        while (valueStart < line.textEnd &&
               (text.at(valueStart) == ' ' || text.at(valueStart) == '\t')) {
          ++valueStart;
        }
        qsizetype valueEnd = line.textEnd;
        while (valueEnd > valueStart &&
               (text.at(valueEnd - 1) == ' ' || text.at(valueEnd - 1) == '\t')) {
          --valueEnd;
        }
        result = text.left(valueStart) + value + text.mid(valueEnd);
        done = true;
      }
    }
    start = line.next;
  }
  if (!done) {
    const QByteArray key = "BootGUI=" + value + "\r\n";
    if (afterHeader >= 0) {
      // A header on the last line without its ending gets one first.
      const bool ended = afterHeader > 0 && text.at(afterHeader - 1) == '\n';
      result = text.left(afterHeader) + (ended ? QByteArray() : QByteArray("\r\n")) + key +
               text.mid(afterHeader);
    } else {
      if (!result.isEmpty() && !result.endsWith('\n')) result += "\r\n";
      result += "[Options]\r\n" + key;
    }
  }
  if (result.size() < kLeastSize) {
    if (!result.isEmpty() && !result.endsWith('\n')) result += "\r\n";
    for (char letter = 'a'; result.size() < kLeastSize;
         letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1)) {
      result += ';' + QByteArray(70, 'x') + letter + "\r\n";
    }
  }
  return result;
}

namespace {

// The file's attributes, nothing where its drive keeps none or the file does not exist.
std::optional<uint8_t> AttributesOf(const Drive& drive, const QStringList& components) {
  try {
    return drive.FatAttributes(components);
  } catch (const DosError& error) {
    if (error.number == DosErrorNumber::FileNotFound) return std::nullopt;
    throw;
  }
}

}  // namespace

void WriteKeepingAttributes(const Platform& platform, const QString& file,
                            const QByteArray& bytes) {
  const DosPath path = DosPath::Parse(file);
  Drive& drive = platform.machine.DriveOf(path);
  const std::optional<uint8_t> attributes = AttributesOf(drive, path.components);
  const bool readOnly = attributes && (*attributes & kFatReadOnly) != 0;
  if (readOnly) drive.SetFatAttributes(path.components, *attributes & ~kFatReadOnly);
  try {
    const std::unique_ptr<FileReplacement> out = platform.files.Replace(file);
    out->Write(bytes);
    out->Commit();
  } catch (const DosError&) {
    if (readOnly) {
      try {
        drive.SetFatAttributes(path.components, *attributes);
      } catch (const DosError&) {
        // The write's own error is the one to tell.
      }
    }
    throw;
  }
  if (attributes) drive.SetFatAttributes(path.components, *attributes);
}

std::optional<QString> AttributeRefusal(const Platform& platform, const QString& file) {
  const DosPath path = DosPath::Parse(file);
  const Drive& drive = platform.machine.DriveOf(path);
  const std::optional<uint8_t> attributes = AttributesOf(drive, path.components);
  if (!attributes || (*attributes & kFatSystem) == 0 || drive.MaySetSystemAttribute()) {
    return std::nullopt;
  }
  return QCoreApplication::translate(
             "MsdosSys",
             "%1 has the system attribute, which a write would take away: only a user with the "
             "privilege CAP_LINUX_IMMUTABLE can give it back on this FAT disk. Nothing has been "
             "changed.")
      .arg(file.toUpper());
}

std::optional<bool> PresetBootGui(const ProfileStore& profile, int16_t preset) {
  const TextRead read = profile.Read(settings::PresetSection(preset), settings::kBootGui);
  if (!read) return std::nullopt;
  if (read.value == QLatin1String("1")) return true;
  if (read.value == QLatin1String("0")) return false;
  return std::nullopt;
}

}  // namespace bootdeck
