#include "core/dos/Environment.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <functional>
#include <optional>

#include "support/CaseNames.h"
#include "support/ScopedEnvironment.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;
using ::bootdeck::testing::ScopedEnvironment;

QString ReadSource(const QString& path) {
  QFile file(QStringLiteral(BOOTDECK_SOURCE_DIR "/") + path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The variables the manual page's ENVIRONMENT section describes: the names in each term
// (the line after a .TP).
QSet<QString> ManualPageVariables() {
  const QStringList lines = ReadSource(QStringLiteral("packaging/bootdeck.1")).split(u'\n');
  const QRegularExpression name(QStringLiteral("\\b[A-Z][A-Z0-9_]+\\b"));
  QSet<QString> names;
  bool inSection = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].startsWith(QLatin1String(".SH"))) inSection = lines[i] == u".SH ENVIRONMENT";
    if (!inSection || lines[i] != u".TP" || i + 1 >= lines.size()) continue;
    QString term = lines[i + 1];
    term.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+ ")));
    for (const QRegularExpressionMatch& match : name.globalMatch(term)) {
      names.insert(match.captured());
    }
  }
  return names;
}

TEST(Environment, TheManualPageListsWhatTheProgramReadsForItsUsers) {
  QSet<QString> read;
  for (const environment::Variable& variable : environment::Variables()) {
    if (variable.audience == environment::Audience::kUser) {
      read.insert(QString::fromLatin1(variable.name));
    }
  }
  const QSet<QString> documented = ManualPageVariables();
  for (const QString& name : read - documented)
    ADD_FAILURE() << "not in the manual: " << name.toStdString();
  for (const QString& name : documented - read) ADD_FAILURE() << "not read: " << name.toStdString();
}

// Nothing but the one place reads a variable, so the table above stays the whole list.
TEST(Environment, NoOtherSourceReadsIt) {
  const QRegularExpression reads(QStringLiteral(
      "qEnvironmentVariable|getenv|homePath|systemEnvironment\\(|\\benviron\\[|=\\s*environ\\b"));
  QDirIterator files(QStringLiteral(BOOTDECK_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    if (path.endsWith(QLatin1String("/core/dos/Environment.cpp"))) continue;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream text(&file);
    for (int line = 1; !text.atEnd(); ++line) {
      if (text.readLine().contains(reads)) ADD_FAILURE() << path.toStdString() << ":" << line;
    }
  }
}

struct VariableCase {
  const char* name;
  std::function<QString()> read;
};

class EnvironmentVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(EnvironmentVariable, IsReadUnderItsOwnName) {
  const VariableCase& variable = GetParam();
  {
    ScopedEnvironment set(variable.name, QByteArray("/some/value"));
    EXPECT_EQ(variable.read(), QStringLiteral("/some/value"));
  }
  bool listed = false;
  for (const environment::Variable& known : environment::Variables()) {
    listed = listed || qstrcmp(known.name, variable.name) == 0;
  }
  EXPECT_TRUE(listed);
}

INSTANTIATE_TEST_SUITE_P(
    Each, EnvironmentVariable,
    ::testing::Values(
        VariableCase{"BOOTDECK_PREFIX", environment::MachinePrefix},
        VariableCase{"BOOTDECK_RESTART", environment::RestartCommand},
        VariableCase{"BOOTDECK_DOS_VERSION", environment::DosVersion},
        VariableCase{"BOOTDECK_EDITOR", environment::ChosenEditor},
        VariableCase{"VISUAL", [] { return environment::TerminalEditors().value(0); }},
        VariableCase{"EDITOR", [] { return environment::TerminalEditors().value(1); }},
        VariableCase{"TERMINAL", environment::ChosenTerminal},
        VariableCase{"PATH", environment::ProgramSearchPath},
        VariableCase{"LC_ALL", environment::MessagesLocale},
        VariableCase{"LANGUAGE",
                     [] {
                       const ScopedEnvironment all("LC_ALL", QByteArray("de_DE.UTF-8"));
                       return environment::MessagesLanguage({QStringLiteral("/some/value")});
                     }},
        VariableCase{"XDG_RUNTIME_DIR", environment::XdgRuntimeDir},
        VariableCase{"XDG_DATA_HOME", environment::XdgDataHome},
        VariableCase{"XDG_DATA_DIRS", environment::XdgDataDirs},
        VariableCase{"XDG_CONFIG_HOME", environment::XdgConfigHome},
        VariableCase{"XDG_CONFIG_DIRS", environment::XdgConfigDirs},
        VariableCase{"XDG_CURRENT_DESKTOP", environment::XdgCurrentDesktop},
        VariableCase{"HOME", environment::HomeFolder},
        VariableCase{
            "DISPLAY",
            [] { return environment::DisplayIsSet() ? QStringLiteral("/some/value") : QString(); }},
        VariableCase{
            "BOOTDECK_LOG_MESSAGES",
            [] { return environment::LogMessages() ? QStringLiteral("/some/value") : QString(); }},
        VariableCase{"BOOTDECK_QUIT_WHEN_IDLE",
                     [] {
                       return environment::QuitWhenIdle() ? QStringLiteral("/some/value")
                                                          : QString();
                     }}),
    ::bootdeck::testing::CaseName());

// The language of the texts by gettext's rule, with de and pt_BR translated.
struct LanguageCase {
  const char* name;
  const char* language;  // LANGUAGE; nullptr: not set
  const char* all;       // LC_ALL
  const char* messages;  // LC_MESSAGES
  const char* lang;      // LANG
  const char* chosen;    // "" for English
};

class MessagesLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MessagesLanguage, FollowsGettextsRule) {
  const LanguageCase& test = GetParam();
  auto value = [](const char* text) {
    return text ? std::optional<QByteArray>(text) : std::optional<QByteArray>();
  };
  const ScopedEnvironment language("LANGUAGE", value(test.language));
  const ScopedEnvironment all("LC_ALL", value(test.all));
  const ScopedEnvironment messages("LC_MESSAGES", value(test.messages));
  const ScopedEnvironment lang("LANG", value(test.lang));
  EXPECT_EQ(environment::MessagesLanguage({QStringLiteral("de"), QStringLiteral("pt_BR")}),
            QString::fromLatin1(test.chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessagesLanguage,
    ::testing::Values(
        LanguageCase{"LangAlone", nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        LanguageCase{"CodesetAndModifierGo", nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de"},
        LanguageCase{"CountryWinsWhenTranslated", nullptr, nullptr, nullptr, "pt_BR.UTF-8",
                     "pt_BR"},
        LanguageCase{"CountryNotTranslatedIsNoLanguage", nullptr, nullptr, nullptr, "pt_PT.UTF-8",
                     ""},
        LanguageCase{"UntranslatedIsEnglish", nullptr, nullptr, nullptr, "fr_FR.UTF-8", ""},
        LanguageCase{"NothingSetIsEnglish", "de", nullptr, nullptr, nullptr, ""},
        LanguageCase{"LcAllWinsOverLang", nullptr, "fr_FR.UTF-8", nullptr, "de_DE.UTF-8", ""},
        LanguageCase{"LcMessagesWinsOverLang", nullptr, nullptr, "de_DE.UTF-8", "fr_FR.UTF-8",
                     "de"},
        LanguageCase{"EmptyLcAllCountsAsUnset", nullptr, "", nullptr, "de_DE.UTF-8", "de"},
        LanguageCase{"LanguageWinsOverTheLocale", "de", nullptr, nullptr, "fr_FR.UTF-8", "de"},
        LanguageCase{"LanguageIgnoredUnderLcAllC", "de", "C", nullptr, "de_DE.UTF-8", ""},
        LanguageCase{"LanguageIgnoredUnderPosix", "de", nullptr, "POSIX", nullptr, ""},
        LanguageCase{"LanguageIgnoredUnderCUtf8", "de", nullptr, nullptr, "C.UTF-8", ""},
        LanguageCase{"FirstTranslatedOfTheListWins", "fr:it:de_CH:pt_BR", nullptr, nullptr,
                     "fr_FR.UTF-8", "de"},
        LanguageCase{"EnglishInTheListEndsIt", "fr:en_GB:de", nullptr, nullptr, "de_DE.UTF-8", ""},
        LanguageCase{"ListWithoutTranslationIsEnglish", "fr:it", nullptr, nullptr, "de_DE.UTF-8",
                     ""},
        LanguageCase{"EmptyLanguageFallsToTheLocale", "", nullptr, nullptr, "de_DE.UTF-8", "de"},
        LanguageCase{"EmptyEntriesAreSkipped", "::de", nullptr, nullptr, "fr_FR.UTF-8", "de"}),
    ::bootdeck::testing::CaseName());

// The translated languages are listed only for a locale that wants another language than
// English, and then once: every start asks, and most are English.
TEST(MessagesLanguageList, IsAskedForOnlyWhenALanguageIsWanted) {
  const struct {
    const char* lang;
    int asked;
    const char* chosen;
  } cases[] = {
      {"C.UTF-8", 0, ""}, {"en_US.UTF-8", 0, ""}, {"de_DE.UTF-8", 1, "de"}, {"fr_FR.UTF-8", 1, ""}};
  const ScopedEnvironment language("LANGUAGE", std::nullopt);
  const ScopedEnvironment all("LC_ALL", std::nullopt);
  const ScopedEnvironment messages("LC_MESSAGES", std::nullopt);
  for (const auto& c : cases) {
    const ScopedEnvironment lang("LANG", QByteArray(c.lang));
    int asked = 0;
    const QString chosen = environment::MessagesLanguage([&] {
      ++asked;
      return QStringList{QStringLiteral("de")};
    });
    EXPECT_EQ(chosen, QString::fromLatin1(c.chosen)) << c.lang;
    EXPECT_EQ(asked, c.asked) << c.lang;
  }
}

}  // namespace
}  // namespace bootdeck
