#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <ostream>

namespace {

const QString kCheck = QStringLiteral(BOOTDECK_SOURCE_DIR "/scripts/check-includes");

struct CheckRun {
  int status = -1;
  QString errors;
};

// Runs the include check on a source folder (the real one when empty).
CheckRun RunCheck(const QString& sourceFolder = {}) {
  QProcess check;
  check.start("bash",
              sourceFolder.isEmpty() ? QStringList{kCheck} : QStringList{kCheck, sourceFolder});
  EXPECT_TRUE(check.waitForFinished(60000));
  return {check.exitCode(), QString::fromUtf8(check.readAllStandardError())};
}

TEST(IncludeMap, TheTreeFollowsItsRules) {
  const CheckRun run = RunCheck();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
}

struct PlantedInclude {
  const char* file;
  const char* include;
  bool allowed;
};

void PrintTo(const PlantedInclude& planted, std::ostream* out) {
  *out << planted.file << " includes " << planted.include;
}

class IncludeMapPlanted : public ::testing::TestWithParam<PlantedInclude> {};

TEST_P(IncludeMapPlanted, IsRefusedByNameOrPassed) {
  QTemporaryDir src;
  ASSERT_TRUE(src.isValid());
  const QString path = src.filePath(GetParam().file);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#include <QString>\n#include \"" + QByteArray(GetParam().include) + "\"\n");
  file.close();

  const CheckRun run = RunCheck(src.path());
  if (GetParam().allowed) {
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  } else {
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains(
        QString("%1: #include \"%2\"").arg(GetParam().file, GetParam().include)))
        << run.errors.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Includes, IncludeMapPlanted,
    ::testing::Values(PlantedInclude{"core/dos/Drive.cpp", "core/use/History.h", false},
                      PlantedInclude{"core/dos/Drive.cpp", "gui/controls/FileListBox.h", false},
                      PlantedInclude{"core/system/HostSystem.cpp", "core/settings/SettingsKeys.h",
                                     false},
                      PlantedInclude{"core/use/History.cpp", "cli/Command.h", false},
                      PlantedInclude{"cli/ListCommand.cpp", "gui/mainwindow/MainWindow.h", false},
                      PlantedInclude{"core/use/History.cpp", "core/dos/Drive.h", true},
                      PlantedInclude{"cli/ListCommand.cpp", "core/dos/image/DiskImage.h", true},
                      PlantedInclude{"core/dos/Drive.cpp", "Neighbour.h", true}),
    [](const ::testing::TestParamInfo<PlantedInclude>& instance) {
      QString name = QString("%1_%2").arg(instance.param.file, instance.param.include);
      for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
      }
      return name.toStdString();
    });

}  // namespace
