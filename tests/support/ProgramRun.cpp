#include "support/ProgramRun.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace bootdeck::testing {

ProgramResult RunBootdeck(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(BOOTDECK_EXECUTABLE, arguments);
  program.closeWriteChannel();
  EXPECT_TRUE(program.waitForFinished(30000));
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

}  // namespace bootdeck::testing
