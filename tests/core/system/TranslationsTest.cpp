#include "core/system/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <optional>

#include "core/dos/DosError.h"
#include "core/system/MachineConfig.h"
#include "support/CaseNames.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedTranslation.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;
using ::bootdeck::testing::ScopedEnvironment;

QString EditCaption() {
  return QCoreApplication::translate("MainWindowLayout", "&Edit");
}

// What the program installs stays in the application; each test takes it out again.
void RemoveInstalledTranslations() {
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    delete translator;
  }
}

// Every translations/*.ts is built into the program, where the tests find it too.
TEST(Translations, EachTranslationOfTheSourcesIsShipped) {
  QStringList sources;
  for (const QString& ts :
       QDir(QStringLiteral(BOOTDECK_SOURCE_DIR "/translations"))
           .entryList({QStringLiteral("bootdeck_*.ts")}, QDir::Files, QDir::Name)) {
    sources.append(ts.mid(9).chopped(3));
  }
  EXPECT_TRUE(sources.contains(QStringLiteral("de")));
  EXPECT_EQ(ShippedLanguages(), sources);
  for (const QString& language : sources) EXPECT_NE(LoadTranslation(language), nullptr);
  EXPECT_EQ(LoadTranslation(QStringLiteral("xx")), nullptr);
}

struct InstallCase {
  const char* name;
  const char* language;  // LANGUAGE
  const char* all;       // LC_ALL
  const char* lang;      // LANG
  const char* chosen;
  const char* edit;  // the Edit button's caption then
};

class InstalledTranslations : public ::testing::TestWithParam<InstallCase> {
 protected:
  void TearDown() override { RemoveInstalledTranslations(); }
};

TEST_P(InstalledTranslations, FollowTheEnvironment) {
  const InstallCase& test = GetParam();
  auto value = [](const char* text) {
    return text ? std::optional<QByteArray>(text) : std::optional<QByteArray>();
  };
  const ScopedEnvironment language("LANGUAGE", value(test.language));
  const ScopedEnvironment all("LC_ALL", value(test.all));
  const ScopedEnvironment messages("LC_MESSAGES", std::nullopt);
  const ScopedEnvironment lang("LANG", value(test.lang));
  EXPECT_EQ(InstallTranslations(QtTexts::kInclude), QString::fromLatin1(test.chosen));
  EXPECT_EQ(EditCaption(), QString::fromUtf8(test.edit));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledTranslations,
    ::testing::Values(InstallCase{"German", "de", nullptr, "de_DE.UTF-8", "de", "&Bearbeiten"},
                      InstallCase{"AustrianFallsToGerman", nullptr, nullptr, "de_AT.UTF-8@euro",
                                  "de", "&Bearbeiten"},
                      InstallCase{"LcAllCOnAGermanDesktop", "de", "C", "de_DE.UTF-8", "", "&Edit"},
                      InstallCase{"English", nullptr, nullptr, "en_US.UTF-8", "", "&Edit"},
                      InstallCase{"Untranslated", "fr", nullptr, "fr_FR.UTF-8", "", "&Edit"}),
    ::bootdeck::testing::CaseName());

// The message boxes' buttons come from Qt's own translation, where it is installed.
TEST(Translations, QtsOwnTextsComeWithTheWindowsOnly) {
  ASSERT_NE(LoadQtTranslation(QStringLiteral("de")), nullptr)
      << "Qt's German translation is not installed (qt6-translations-l10n)";
  const ScopedEnvironment language("LANGUAGE", std::nullopt);
  const ScopedEnvironment all("LC_ALL", QByteArray("de_DE.UTF-8"));
  auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  InstallTranslations(QtTexts::kLeaveOut);
  EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
  RemoveInstalledTranslations();
  InstallTranslations(QtTexts::kInclude);
  EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
  RemoveInstalledTranslations();
}

// Texts of the core as the window and the commands show them, in German.
TEST(Translations, TheCoresMessagesInGerman) {
  const testing::ScopedTranslation german(QStringLiteral("de"));
  ASSERT_TRUE(german.Loaded());
  EXPECT_EQ(NumberedErrorMessage(DosErrorNumber::FileNotFound),
            QStringLiteral("Fehler Nr.  53.  Datei nicht gefunden"));
  EXPECT_EQ(MachineConfig::Parse("[Other]\n").problems,
            QStringList{QStringLiteral("bootdeck.conf, Zeile 1: unbekannter Abschnitt [Other] "
                                       "(nur [Machine])")});
}

}  // namespace
}  // namespace bootdeck
