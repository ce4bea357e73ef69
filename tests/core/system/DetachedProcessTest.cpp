#include "core/system/DetachedProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace bootdeck {
namespace {

class DetachedProcessTest : public ::testing::Test {
 protected:
  // A program that writes what it was given to "report" in the temporary folder.
  QString Script(const QByteArray& body) const {
    const QString path = dir_.filePath("program");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("#!/bin/sh\n{\n" + body +
                 "\n} > \"$REPORT.part\"\nmv \"$REPORT.part\" \"$REPORT\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  QString Report() const {
    const QString report = dir_.filePath("report");
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(report); }, 10000)) return "(none)";
    QFile file(report);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "(unreadable)";
  }
  QTemporaryDir dir_;
};

// Descriptors Bootdeck holds without close-on-exec (the termination socket pair was one)
// stay with Bootdeck; standard input is /dev/null; the program runs in a session apart from
// Bootdeck's, in the folder it was given.
TEST_F(DetachedProcessTest, ProgramGetsNothingOfBootdecksButOutputAndError) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  ASSERT_EQ(::dup2(pipe[1], 57), 57);
  QDir().mkpath(dir_.filePath("work dir"));
  qputenv("REPORT", dir_.filePath("report").toUtf8());
  const QString program = Script(
      "echo args \"$1\"\n"
      "[ -e /proc/$$/fd/57 ] && echo leaked 57\n"
      "[ -e /proc/$$/fd/" +
      QByteArray::number(pipe[0]) +
      " ] && echo leaked pipe\n"
      "echo stdin $(readlink /proc/$$/fd/0)\n"
      "read -r stat < /proc/$$/stat; set -- $stat; [ \"$6\" != " +
      QByteArray::number(::getsid(0)) +
      " ] && echo other session\n"
      "echo in \"$(pwd)\"");

  EXPECT_EQ(StartDetached(program, {"two words"}, dir_.filePath("work dir")), 0);
  EXPECT_EQ(Report().toStdString(), "args two words\nstdin /dev/null\nother session\nin " +
                                        dir_.filePath("work dir").toStdString() + "\n");
  ::close(57);
  ::close(pipe[0]);
  ::close(pipe[1]);
  qunsetenv("REPORT");
}

TEST_F(DetachedProcessTest, FailedStartsReturnTheirErrno) {
  QFile plain(dir_.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString program = Script("true");
  EXPECT_EQ(StartDetached(dir_.filePath("missing"), {}), ENOENT);
  EXPECT_EQ(StartDetached(dir_.filePath("plain"), {}), EACCES);
  EXPECT_EQ(StartDetached(program, {}, dir_.filePath("no such folder")), ENOENT);
}

}  // namespace
}  // namespace bootdeck
