#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/CaseNames.h"

namespace {

const QString kScript = QStringLiteral(BOOTDECK_SOURCE_DIR "/scripts/update-po");

struct CheckRun {
  int status = -1;
  QString errors;
};

CheckRun RunCheck(const QString& checkout) {
  QProcess check;
  check.start("bash", {kScript, "--check", checkout});
  EXPECT_TRUE(check.waitForFinished(60000));
  return {check.exitCode(), QString::fromUtf8(check.readAllStandardError())};
}

TEST(UpdatePo, TheCatalogsMatchTheDesktopFilesAndAreComplete) {
  const CheckRun run = RunCheck(QStringLiteral(BOOTDECK_SOURCE_DIR));
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
}

// One change to a copy of the checkout's desktop files or catalogues, and what the check says
// of it.
struct PlantedChange {
  const char* name;
  const char* file;
  const char* from;
  const char* to;
  const char* told;
};

using ::bootdeck::testing::PrintTo;

class UpdatePoPlanted : public ::testing::TestWithParam<PlantedChange> {};

TEST_P(UpdatePoPlanted, FailsTheCheckNamingWhatToDo) {
  QTemporaryDir checkout;
  ASSERT_TRUE(checkout.isValid());
  for (const char* file : {"packaging/bootdeck.desktop", "packaging/bootdeck.metainfo.xml.in",
                           "po/LINGUAS", "po/bootdeck.pot", "po/de.po"}) {
    const QString target = checkout.filePath(file);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BOOTDECK_SOURCE_DIR "/") + file, target)) << file;
  }
  ASSERT_EQ(RunCheck(checkout.path()).status, 0) << "the copy passes before the change";

  QFile file(checkout.filePath(GetParam().file));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  ASSERT_TRUE(text.contains(GetParam().from));
  text.replace(GetParam().from, GetParam().to);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  file.close();

  const CheckRun run = RunCheck(checkout.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.errors.contains(QString::fromUtf8(GetParam().told))) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UpdatePoPlanted,
    ::testing::Values(
        PlantedChange{"DesktopEntryText", "packaging/bootdeck.desktop", "Comment=Keep",
                      "Comment=Store", "po/bootdeck.pot is out of date"},
        PlantedChange{"MetainfoText", "packaging/bootdeck.metainfo.xml.in", "<summary>Keep",
                      "<summary>Store", "po/bootdeck.pot is out of date"},
        PlantedChange{"Untranslated", "po/de.po", "msgstr \"booten\"", "msgstr \"\"",
                      "1 untranslated"},
        PlantedChange{"Fuzzy", "po/de.po", "msgid \"boot\"", "#, fuzzy\nmsgid \"boot\"", "1 fuzzy"},
        PlantedChange{"LanguageWithoutCatalog", "po/LINGUAS", "de", "de\nfr",
                      "there is no po/fr.po"}),
    ::bootdeck::testing::CaseName());

}  // namespace
