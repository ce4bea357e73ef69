#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "core/dos/DosError.h"
#include "core/dos/TextFile.h"
#include "support/DosErrorOf.h"
#include "support/FileSizeLimit.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::TempMachine;

using testing::ErrorOf;
using testing::FileSizeLimit;

QString S(const char* text) {
  return QString::fromLatin1(text);
}

QStringList ReadAll(const Machine& machine, const QString& dosPath) {
  TextFileReader reader;
  reader.Open(machine, dosPath);
  QStringList lines;
  while (!reader.AtEnd()) lines.append(reader.ReadLine());
  reader.Close();
  return lines;
}

TEST(TextFileTest, WriterEndsLinesWithCrLfAndKeepsBytes) {
  TempMachine tm;
  tm.Put(S("C:\\OUT.BAT"), "an older and longer content that must disappear");
  TextFileWriter writer;
  writer.Open(tm.machine(), S("c:\\out.bat"));
  EXPECT_TRUE(writer.IsOpen());
  writer.WriteLine(S("@ECHO OFF"));
  writer.WriteLine(QString());
  writer.WriteLine(QString::fromLatin1("REM \xe9t\xe9 \xff\x80"));
  writer.Close();
  EXPECT_FALSE(writer.IsOpen());
  writer.Close();  // a second Close does nothing
  EXPECT_EQ(tm.Get(S("C:\\OUT.BAT")), QByteArray("@ECHO OFF\r\n\r\nREM \xe9t\xe9 \xff\x80\r\n"));

  writer.Open(tm.machine(), S("C:\\New.Sys"));  // a new file takes the name as written
  writer.Close();
  EXPECT_TRUE(QFile::exists(tm.DriveC() + S("/New.Sys")));
  EXPECT_EQ(tm.Get(S("C:\\NEW.SYS")), QByteArray());
}

TEST(TextFileTest, ReaderAcceptsEveryLineEnding) {
  const struct {
    const char* bytes;
    QStringList lines;
  } cases[] = {
      {"A\r\nB\r\n", {S("A"), S("B")}},
      {"A\nB\n", {S("A"), S("B")}},
      {"A\r\nB", {S("A"), S("B")}},
      {"A\n\r\n\nB", {S("A"), S(""), S(""), S("B")}},
      {"", {}},
      {"\r\n", {S("")}},
      {"CR\rINSIDE\r\n", {S("CR\rINSIDE")}},
      {"\xe9\xff\x80\x01\r\n", {QString::fromLatin1("\xe9\xff\x80\x01")}},
  };
  TempMachine tm;
  for (const auto& c : cases) {
    tm.Put(S("C:\\IN.TXT"), QByteArray(c.bytes));
    EXPECT_EQ(ReadAll(tm.machine(), S("c:\\in.txt")), c.lines) << c.bytes;
  }
}

// What a copy of the lines must give, line by line: each line without its ending (a line
// feed, and one CR before it or before the file's end), then CR LF; at a Ctrl+Z the file ends.
QByteArray CopiedLines(const QByteArray& bytes) {
  QByteArray out;
  for (qsizetype start = 0; start < bytes.size();) {
    const qsizetype feed = bytes.indexOf('\n', start);
    const qsizetype next = feed < 0 ? bytes.size() : feed + 1;
    QByteArray line = bytes.mid(start, (feed < 0 ? bytes.size() : feed) - start);
    if (line.endsWith('\r')) line.chop(1);
    const qsizetype end = line.indexOf('\x1a');
    if (end >= 0) {
      if (end > 0) out += line.left(end) + "\r\n";
      return out;
    }
    out += line + "\r\n";
    start = next;
  }
  return out;
}

// Runs of lines ending in CR LF are copied a run at a time: whatever mixes of endings and
// Ctrl+Z, and wherever the reader's chunks end, the copy is the line by line one.
TEST(TextFileTest, ACopyOfLinesIsTheLineByLineCopy) {
  QByteArray large;
  while (large.size() < 64 * 1024 - 3) large += "DEVICE=C:\\DOS\\HIMEM.SYS\r\n";
  const QByteArray cases[] = {
      "A\r\nB\r\n",
      "A\nB\r\nC\n",
      "\r\n\n\r\r\nCR\rINSIDE\r\nLAST\r",
      "A\r\nB\r\nC",
      "A\r\nB\x1a\r\nC\r\n",
      "A\r\n\x1a\r\nC\r\n",
      "A\r\nB\r\x1a\nC\r\n",
      large + "\nBARE\nAFTER\r\n" + large + "TAIL\x1aJUNK\r\n",
      large + "SPLIT ACROSS THE CHUNK\r\n" + large,
  };
  TempMachine tm;
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.left(40).toStdString());
    tm.Put(S("C:\\IN.TXT"), bytes);
    TextFileReader reader;
    reader.Open(tm.machine(), S("C:\\IN.TXT"));
    TextFileWriter writer;
    writer.Open(tm.machine(), S("C:\\OUT.TXT"));
    writer.WriteLine(S("FIRST"));
    reader.CopyLinesTo(writer);
    writer.WriteLine(S("NEXT"));
    writer.Close();
    EXPECT_EQ(tm.Get(S("C:\\OUT.TXT")), "FIRST\r\n" + CopiedLines(bytes) + "NEXT\r\n");
  }
}

TEST(TextFileTest, ReadingPastTheEndAndUnopenedFilesAreErrors) {
  TempMachine tm;
  tm.Put(S("C:\\ONE.TXT"), "only\r\n");
  TextFileReader reader;
  EXPECT_EQ(ErrorOf([&] { reader.ReadLine(); }), 52);
  reader.Open(tm.machine(), S("C:\\ONE.TXT"));
  EXPECT_EQ(reader.ReadLine(), S("only"));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader.ReadLine(); }), 62);
  reader.Close();
  EXPECT_FALSE(reader.IsOpen());

  TextFileWriter writer;
  EXPECT_EQ(ErrorOf([&] { writer.WriteLine(S("x")); }), 52);
}

TEST(TextFileTest, LongLinesAndLargeFilesRoundTrip) {
  TempMachine tm;
  QString longLine(100000, QChar('x'));
  longLine[99999] = QChar(0xe4);
  const QString shortLine = S("DEVICE=C:\\DOS\\HIMEM.SYS");
  TextFileWriter writer;
  writer.Open(tm.machine(), S("C:\\BIG.TXT"));
  writer.WriteLine(longLine);
  const int count = 10 * 1024 * 1024 / (shortLine.size() + 2);
  for (int i = 0; i < count; ++i) writer.WriteLine(shortLine);
  writer.Close();

  TextFileReader reader;
  reader.Open(tm.machine(), S("C:\\BIG.TXT"));
  EXPECT_EQ(reader.ReadLine(), longLine);
  int read = 0;
  bool same = true;
  while (!reader.AtEnd()) {
    same = same && reader.ReadLine() == shortLine;
    ++read;
  }
  EXPECT_TRUE(same);
  EXPECT_EQ(read, count);
}

TEST(TextFileTest, OpenErrors) {
  TempMachine tm;
  tm.Put(S("C:\\FILE.TXT"), "x");
  tm.Put(S("C:\\RO.TXT"), "keep");
  ASSERT_EQ(::chmod(QFile::encodeName(tm.machine().HostPath(S("C:\\RO.TXT"))).constData(), 0444),
            0);
  const struct {
    const char* path;
    int readError;
    int writeError;
  } cases[] = {
      {"C:\\MISSING.TXT", 53, 0}, {"C:\\NODIR\\X.TXT", 76, 76}, {"C:\\FILE.TXT\\X.TXT", 76, 76},
      {"Q:\\X.TXT", 68, 68},      {"C:\\WINDOWS", 75, 75},      {"C:\\RO.TXT", 0, 75},
  };
  for (const auto& c : cases) {
    TextFileReader reader;
    EXPECT_EQ(ErrorOf([&] { reader.Open(tm.machine(), S(c.path)); }), c.readError) << c.path;
    EXPECT_EQ(reader.IsOpen(), c.readError == 0) << c.path;
    TextFileWriter writer;
    EXPECT_EQ(ErrorOf([&] { writer.Open(tm.machine(), S(c.path)); }), c.writeError) << c.path;
    EXPECT_EQ(writer.IsOpen(), c.writeError == 0) << c.path;
  }
  EXPECT_EQ(tm.Get(S("C:\\RO.TXT")), "keep");
  EXPECT_FALSE(tm.Exists(S("C:\\NODIR")));
}

// A folder without any write bit is read-only to whoever runs the program, root included.
TEST(TextFileTest, WritingIntoAReadOnlyFolderIs75) {
  TempMachine tm;
  const QString folder = tm.machine().HostPath(S("C:\\LOCKED"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
  TextFileWriter writer;
  EXPECT_EQ(ErrorOf([&] { writer.Open(tm.machine(), S("C:\\LOCKED\\OUT.BAT")); }), 75);
  ::chmod(QFile::encodeName(folder).constData(), 0755);
}

TEST(TextFileTest, FullDiskIsReportedOnce) {
  // No file may grow at all: every write fails with EFBIG, as on a full disk.
  TempMachine tm;
  const FileSizeLimit full(0);

  // Few lines stay in the buffer until Close, which reports them lost and closes anyway.
  TextFileWriter writer;
  writer.Open(tm.machine(), S("C:\\FULL.TXT"));
  writer.WriteLine(S("DEVICE=HIMEM.SYS"));
  EXPECT_EQ(ErrorOf([&] { writer.Close(); }), 61);
  EXPECT_FALSE(writer.IsOpen());

  // Many lines fail at the WriteLine that sends them; closing afterwards is quiet.
  writer.Open(tm.machine(), S("C:\\FULL.TXT"));
  testing::ThrownError error;
  for (int i = 0; i < 100000 && error == 0; ++i) {
    error = ErrorOf([&] { writer.WriteLine(S("REM filler line")); });
  }
  EXPECT_EQ(error, DosErrorNumber::DiskFull);
  EXPECT_EQ(ErrorOf([&] { writer.Close(); }), 0);
  EXPECT_FALSE(writer.IsOpen());
}

}  // namespace
}  // namespace bootdeck
