#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "support/CaseNames.h"
#include "support/ProgramRun.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;

using Result = testing::ProgramResult;

// The locale variables as the desktop sets them, with no other of them inherited.
struct Locale {
  const char* language;
  const char* lcAll;
  const char* lang;
};

constexpr Locale kGerman{"de", "", "de_DE.UTF-8"};
constexpr Locale kEnglish{"", "", "C"};

// Preset 3 loads a driver that is not there and starts its shell without /P: check finds
// something to tell.
const QByteArray kDriverPreset =
    "[Button 3]\r\nLabel=&3 Drivers\r\nAutoexec=C:\\CFG\\NET.BAT\r\n"
    "Config=C:\\CFG\\DRV.SYS\r\nDescription=Drivers\r\n";

// The real program on the small machine; $XDG_DATA_HOME (the registered machines) is a
// folder of the test's own. Standard input is closed at once: never a terminal.
class CommandLanguages : public ::testing::Test {
 protected:
  void SetUp() override {
    m.PutNetworkMachine(kDriverPreset);
    m.Put("C:\\CFG\\DRV.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\nSHELL=C:\\COMMAND.COM\r\n");
  }

  QProcessEnvironment Environment(const Locale& locale) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "BOOTDECK_DOS_VERSION",
                             "OS", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(name);
    }
    const std::pair<const char*, const char*> set[] = {
        {"LANGUAGE", locale.language}, {"LC_ALL", locale.lcAll}, {"LANG", locale.lang}};
    for (const auto& [name, value] : set) {
      if (*value != '\0') environment.insert(name, value);
    }
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("BOOTDECK_RESTART", "true");
    return environment;
  }

  Result Run(const Locale& locale, const QStringList& arguments) const {
    return testing::RunBootdeck(arguments, Environment(locale));
  }

  // The command on the machine, on a terminal (script(1) gives it one) where the user types
  // answers; what the terminal shows comes back as out.
  Result RunOnTerminal(const Locale& locale, const QString& command,
                       const QByteArray& answers) const {
    QProcess program;
    program.setProcessEnvironment(Environment(locale));
    program.start("script", {"-qec",
                             "exec " + QStringLiteral(BOOTDECK_EXECUTABLE) + " --machine '" +
                                 m.Root() + "' " + command,
                             "/dev/null"});
    program.write(answers);
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()), {}};
  }

  QStringList OnMachine(const QStringList& arguments) const {
    return QStringList{"--machine", m.Root()} + arguments;
  }

  testing::TempMachine m;
  QTemporaryDir data;
};

// A few texts of the commands in German: --help's first lines, an error with its hint, a
// question answered by --yes and what the command says after it.
TEST_F(CommandLanguages, TellInGermanOnAGermanDesktop) {
  const Result help = Run(kGerman, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(
      help.out.startsWith("Aufruf: bootdeck [Optionen]\n"
                          "        bootdeck [Optionen] BEFEHL [Argumente]\n\n"
                          "Verwaltet DOS-Startkonfigurationen"))
      << help.out.toStdString();

  const Result unknown = Run(kGerman, {"frob"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(
      unknown.err,
      "bootdeck: Unbekannter Befehl 'frob'.\n'bootdeck --help' gibt weitere Informationen.\n");

  const Result useHelp = Run(kGerman, {"use", "--help"});
  EXPECT_TRUE(
      useHelp.out.startsWith("Aufruf: bootdeck use [Optionen] N\n\nVorgabe N aktiv machen:"))
      << useHelp.out.toStdString();
  EXPECT_TRUE(useHelp.out.contains("\nOptionen:\n  -h, --help ")) << useHelp.out.toStdString();

  const Result use = Run(kGerman, OnMachine({"use", "2", "--yes"}));
  EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
  EXPECT_TRUE(
      use.err.contains("Bestätigung: c:\\autoexec.bat mit C:\\CFG\\NET.BAT überschreiben? ja\n"))
      << use.err.toStdString();
  EXPECT_EQ(
      Run(kGerman, OnMachine({"diff", "2"})).out,
      "c:\\autoexec.bat: Die Dateien sind gleich.\nc:\\config.sys: Die Dateien sind gleich.\n");

  ASSERT_EQ(Run(kGerman, OnMachine({"machines", "add", "m", m.Root(), "--no-launcher"})).exitCode,
            0);
  const Result remove = Run(kGerman, {"machines", "remove", "m", "--yes"});
  EXPECT_EQ(remove.exitCode, 0) << remove.err.toStdString();
  EXPECT_TRUE(
      remove.err.contains(": Die Maschine m entfernen? Ihre Registrierung (die "
                          "Verknüpfung auf " +
                          m.Root() +
                          ") und ihr Starter werden entfernt; das "
                          "Maschinenverzeichnis bleibt. ja\n"))
      << remove.err.toStdString();
  EXPECT_TRUE(remove.out.startsWith("entfernt: ")) << remove.out.toStdString();
}

// On a German terminal the question offers [j/N]: "j" and "ja" are a yes, and so are the
// English answers a script gives; anything else is a no.
TEST_F(CommandLanguages, AGermanTerminalTakesGermanAndEnglishAnswers) {
  const struct {
    const char* answer;
    bool yes;
  } answers[] = {{"j\n", true},  {"JA\n", true},    {"yes\n", true}, {"y\n", true},
                 {"n\n", false}, {"nein\n", false}, {"\n", false}};
  for (const auto& [answer, yes] : answers) {
    SCOPED_TRACE(answer);
    ASSERT_EQ(Run(kGerman, OnMachine({"use", "2", "--yes"})).exitCode, 0);
    const Result undo = RunOnTerminal(kGerman, "undo", answer);
    EXPECT_TRUE(undo.out.contains("? [j/N] ")) << undo.out.toStdString();
    EXPECT_EQ(undo.exitCode, yes ? 0 : 1) << undo.out.toStdString();
    EXPECT_EQ(m.Get("C:\\AUTOEXEC.BAT"), yes ? "@ECHO OFF\r\n" : "NET START\r\n");
    if (!yes) {
      ASSERT_EQ(Run(kGerman, OnMachine({"undo", "--yes"})).exitCode, 0);
    }
  }
}

// gettext's rule: LANGUAGE counts only beside a messages locale other than C; a language
// without a translation is English.
struct LanguageCase {
  const char* name;
  Locale locale;
  bool german;
};

class CommandLanguageChoice : public CommandLanguages,
                              public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CommandLanguageChoice, FollowsTheLocaleVariables) {
  QTemporaryDir notAMachine;
  const Result list = Run(GetParam().locale, {"--machine", notAMachine.path(), "list"});
  EXPECT_EQ(list.exitCode, 1);
  const QString expected =
      GetParam().german
          ? "bootdeck: %1 ist kein Maschinenverzeichnis: es hat keinen Ordner dosdevices.\n"
          : "bootdeck: %1 is no machine directory: it has no dosdevices folder.\n";
  EXPECT_EQ(list.err, expected.arg(notAMachine.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CommandLanguageChoice,
    ::testing::Values(LanguageCase{"GermanDesktop", kGerman, true},
                      LanguageCase{"LanguageAlone", {"de", "", "en_US.UTF-8"}, true},
                      LanguageCase{"LcAllC", {"de", "C", "de_DE.UTF-8"}, false},
                      LanguageCase{"LangPosix", {"de", "", "POSIX"}, false},
                      LanguageCase{"LangC", kEnglish, false},
                      LanguageCase{"NoTranslation", {"fr", "", "fr_FR.UTF-8"}, false}),
    ::bootdeck::testing::CaseName());

// Scripts read --json: the same bytes in every language, while the findings a person reads
// are in German.
TEST_F(CommandLanguages, JsonIsTheSameInEveryLanguage) {
  const Result check = Run(kGerman, OnMachine({"check", "3"}));
  EXPECT_TRUE(
      check.out.contains("Zeile 2: SHELL= hat kein /P, daher wird AUTOEXEC.BAT nicht "
                         "ausgeführt\n"))
      << check.out.toStdString();
  EXPECT_TRUE(Run(kGerman, OnMachine({"check", "3", "--json"}))
                  .out.contains("\"text\": \"SHELL= has no /P, so AUTOEXEC.BAT will not run\""));

  ASSERT_EQ(Run(kEnglish, OnMachine({"use", "2", "--yes"})).exitCode, 0);
  ASSERT_EQ(Run(kEnglish, {"machines", "add", "m", m.Root(), "--no-launcher"}).exitCode, 0);
  const QStringList commands[] = {{"list", "--json"},
                                  {"history", "--json"},
                                  {"check", "3", "--json"},
                                  {"machines", "list", "--json"}};
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(u' ').toStdString());
    const Result english = Run(kEnglish, OnMachine(command));
    const Result german = Run(kGerman, OnMachine(command));
    EXPECT_EQ(german.exitCode, english.exitCode);
    EXPECT_FALSE(english.out.isEmpty());
    EXPECT_EQ(german.out, english.out);
  }
}

}  // namespace
}  // namespace bootdeck
