#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "gui/layouts/Icons.h"

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString IconPath(int size) {
  return QStringLiteral("share/icons/hicolor/%1x%1/apps/bootdeck.png").arg(size);
}

// `cmake --install` of this build into a prefix of its own, once for the suite's process.
// The only thing written outside that prefix is CMake's own install_manifest.txt, which
// every install leaves in the build directory.
class Install : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new QTemporaryDir;
    QProcess cmake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A DESTDIR of the caller's would place the files outside the prefix.
    environment.remove("DESTDIR");
    environment.remove("CMAKE_INSTALL_MODE");
    cmake.setProcessEnvironment(environment);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.setWorkingDirectory(prefix_->path());
    cmake.start(BOOTDECK_CMAKE_COMMAND,
                {"--install", BOOTDECK_BUILD_DIR, "--prefix", prefix_->path() + "/usr"});
    const bool finished = cmake.waitForFinished(120000);
    output_ = new QByteArray(cmake.readAll());
    installed_ = finished && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
  }
  static void TearDownTestSuite() {
    delete prefix_;
    delete output_;
  }
  void SetUp() override { ASSERT_TRUE(installed_) << output_->toStdString(); }

  static QString Installed(const QString& relative) { return prefix_->path() + "/usr/" + relative; }

  static inline QTemporaryDir* prefix_ = nullptr;
  static inline QByteArray* output_ = nullptr;
  static inline bool installed_ = false;
};

TEST_F(Install, PutsExactlyTheProgramItsMenuEntryAndItsIcons) {
  QSet<QString> expected{"bin/bootdeck", "share/applications/bootdeck.desktop"};
  for (const int size : kIconSizes) expected.insert(IconPath(size));
  QSet<QString> found;
  QDirIterator it(prefix_->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) found.insert(it.next().mid(prefix_->path().size() + 5));
  EXPECT_EQ(found, expected);
  const QFileInfo program(Installed("bin/bootdeck"));
  EXPECT_TRUE(program.isExecutable());
  EXPECT_GT(program.size(), 0);
}

TEST_F(Install, MenuEntryStartsTheProgramWithoutArgumentsOrTerminal) {
  QFile file(Installed("share/applications/bootdeck.desktop"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "[Desktop Entry]");
  QMap<QByteArray, QByteArray> keys;
  for (const QByteArray& line : lines) {
    ASSERT_FALSE(line.startsWith('[') && line != "[Desktop Entry]")
        << "second group " << line.data();
    const qsizetype equals = line.indexOf('=');
    if (equals > 0) {
      EXPECT_FALSE(keys.contains(line.left(equals))) << line.data();
      keys.insert(line.left(equals), line.mid(equals + 1));
    }
  }
  const std::pair<const char*, const char*> wanted[] = {
      {"Type", "Application"}, {"Name", "Bootdeck"},       {"Exec", "bootdeck"},
      {"Icon", "bootdeck"},    {"Categories", "Utility;"}, {"Terminal", "false"}};
  for (const auto& [key, value] : wanted) EXPECT_EQ(keys.value(key), value) << key;
  EXPECT_FALSE(keys.value("Comment").trimmed().isEmpty());
}

TEST_F(Install, MenuEntryPassesDesktopFileValidate) {
  const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
  if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(validate, {Installed("share/applications/bootdeck.desktop")});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QByteArray output = process.readAll();
  EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
  EXPECT_EQ(output, "");  // warnings and hints are printed with a zero exit code
}

// Nearest-neighbour scaling: every pixel is a pixel of the 32 by 32 icon, so no colour is
// blended, and an integer enlargement turns each source pixel into a uniform block.
TEST_F(Install, IconsAreTheApplicationIconScaledWithoutSmoothing) {
  const QImage source =
      bootdeck::ApplicationIcon().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(source.size(), QSize(32, 32));
  QSet<QRgb> sourceColours;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) sourceColours.insert(source.pixel(x, y));
  }
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    QImage icon(Installed(IconPath(size)), "PNG");
    ASSERT_EQ(icon.size(), QSize(size, size));
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    int blended = 0;
    int misplaced = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!sourceColours.contains(icon.pixel(x, y))) ++blended;
        if (size % 32 == 0 && icon.pixel(x, y) != source.pixel(x * 32 / size, y * 32 / size)) {
          ++misplaced;
        }
      }
    }
    EXPECT_EQ(blended, 0);
    EXPECT_EQ(misplaced, 0);
  }
}

}  // namespace
