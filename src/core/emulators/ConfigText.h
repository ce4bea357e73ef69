#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace bootdeck {

// An emulator's configuration file as 86Box, PCem and DOSBox read theirs: "[section]" lines
// (in any case), "key = value" lines and comment lines, with CR LF or LF endings. Every line
// keeps its place in the file's bytes, so that a writer can replace one section's body and
// leave every other byte as it was.
class ConfigText {
 public:
  struct Line {
    qsizetype offset = 0;        // of its first byte
    qsizetype length = 0;        // without its ending
    qsizetype endingLength = 0;  // 2 for CR LF, 1 for LF, 0 for a last line without one
  };

  struct Section {
    // As written between the brackets, blanks around it removed; empty for the lines before
    // the first section header.
    QString name;
    // The line of its header; -1 for the lines before the first header.
    int header = -1;
    // Its body: the lines from `first` up to, not including, `end` (the next header or the end).
    int first = 0;
    int end = 0;
  };

  struct Entry {
    int line = 0;
    QByteArray key;
    QByteArray value;
  };

  // `commentStarts` holds the characters that begin a comment line (after blanks).
  ConfigText(QByteArray bytes, QByteArrayView commentStarts);

  const QByteArray& Bytes() const { return bytes_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const Line& LineAt(int line) const { return lines_.at(line); }
  // A line's text without its ending (and without a byte order mark before the first line).
  QByteArrayView Text(int line) const;
  // A line's text with blanks (spaces, tabs, a stray CR) at both ends removed.
  QByteArrayView Trimmed(int line) const;
  bool IsBlank(int line) const { return Trimmed(line).isEmpty(); }
  bool IsComment(int line) const;

  // Every section in the order of the file; the first is always the lines before the first
  // header (it may hold no lines).
  const QList<Section>& Sections() const { return sections_; }
  // The first section of that name, in any case; nothing when the file has none.
  const Section* Find(QStringView name) const;

  // The "key = value" lines of a section, in order: blanks around key and value removed, and
  // double quotes around the value. Comment lines, blank lines and lines without "=" are left
  // out.
  QList<Entry> Entries(const Section& section) const;
  // The value of the first line of that key (in any case) in the first section of that name.
  std::optional<QByteArray> Value(QStringView section, QByteArrayView key) const;

 private:
  QByteArray bytes_;
  QByteArray commentStarts_;
  qsizetype start_ = 0;  // after a UTF-8 byte order mark
  QList<Line> lines_;
  QList<Section> sections_;
};

// The text of a path as a host path: the file's bytes as the host names files.
QString HostPathText(QByteArrayView bytes);

}  // namespace bootdeck
