#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace bootdeck::testing {

namespace {

constexpr char kNobody[] = "65534";

// True when a user without any rights of its own can run the program at path: every folder
// on the way is searchable by others, the file readable and executable by them.
bool OthersCanRun(const QString& path) {
  QFileInfo info(path);
  if ((info.permissions() & (QFile::ReadOther | QFile::ExeOther)) !=
      (QFile::ReadOther | QFile::ExeOther)) {
    return false;
  }
  for (QDir dir = info.absoluteDir(); !dir.isRoot(); dir.cdUp()) {
    if (!(QFileInfo(dir.absolutePath()).permissions() & QFile::ExeOther)) return false;
  }
  return true;
}

}  // namespace

bool RanUnprivileged(const QProcessEnvironment& extra) {
  if (::geteuid() != 0) return false;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString filter = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') +
                         QString::fromUtf8(test->name());

  // A folder the unprivileged user may write, for its temporary machines; and, where the
  // test binary lies in a folder closed to others (a checkout under /root), a copy of it.
  QTemporaryDir scratch;
  if (!scratch.isValid() || ::chmod(QFile::encodeName(scratch.path()).constData(), 0777) != 0) {
    ADD_FAILURE() << "cannot make a folder for the unprivileged run";
    return true;
  }
  QString binary = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  if (!OthersCanRun(binary)) {
    const QString copy = scratch.path() + QStringLiteral("/bootdeck_tests");
    if (!QFile::copy(binary, copy) || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0) {
      ADD_FAILURE() << "cannot copy the test binary for the unprivileged run";
      return true;
    }
    binary = copy;
  }

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), scratch.path());
  environment.insert(QStringLiteral("HOME"), scratch.path());
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // root's, closed to the child
  environment.insert(extra);
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(
      QStringLiteral("setpriv"),
      {QStringLiteral("--reuid=") + kNobody, QStringLiteral("--regid=") + kNobody,
       QStringLiteral("--clear-groups"), binary, QStringLiteral("--gtest_filter=") + filter});
  const bool finished = child.waitForFinished(120000);
  const QByteArray output = child.readAll();
  EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
      << "the unprivileged run of " << filter.toStdString() << " failed:\n"
      << output.toStdString();
  // A filter that matched nothing would pass without checking anything.
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.") && !output.contains("SKIPPED"))
      << "the unprivileged run did not run " << filter.toStdString() << ":\n"
      << output.toStdString();
  return true;
}

}  // namespace bootdeck::testing
