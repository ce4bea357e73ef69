#include "core/dos/Environment.h"

#include <QDir>
#include <QtGlobal>
#include <optional>

// The process environment in its own order (QProcessEnvironment sorts it by name).
extern char** environ;

namespace bootdeck::environment {

namespace {

constexpr Variable kVariables[] = {
    {"BOOTDECK_PREFIX", "Machine", Audience::kUser},
    {"BOOTDECK_RESTART", "HostSystem", Audience::kUser},
    {"BOOTDECK_DOS_VERSION", "HostSystem", Audience::kUser},
    {"BOOTDECK_EDITOR", "FindEditor", Audience::kUser},
    {"VISUAL", "FindEditor", Audience::kUser},
    {"EDITOR", "FindEditor", Audience::kUser},
    {"TERMINAL", "FindEditor", Audience::kUser},
    {"PATH", "FindProgram", Audience::kUser},
    {"LANGUAGE", "Translations", Audience::kUser},
    {"LC_ALL", "DesktopEntry, Translations", Audience::kUser},
    {"LC_MESSAGES", "DesktopEntry, Translations", Audience::kUser},
    {"LANG", "DesktopEntry, Translations", Audience::kUser},
    {"XDG_RUNTIME_DIR", "DriveLock", Audience::kUser},
    {"XDG_DATA_HOME", "Machine, DriveLock, MimeApps", Audience::kUser},
    {"XDG_DATA_DIRS", "MimeApps", Audience::kUser},
    {"XDG_CONFIG_HOME", "MimeApps, EmulatorLayers", Audience::kUser},
    {"XDG_CONFIG_DIRS", "MimeApps", Audience::kUser},
    {"XDG_CURRENT_DESKTOP", "MimeApps", Audience::kUser},
    {"HOME", "Machine, DriveLock, MimeApps, HostSystem, EmulatorLayers", Audience::kUser},
    {"DISPLAY", "Application", Audience::kUser},
    {"OS", "DosDetection", Audience::kUser},
    {"BOOTDECK_LOG_MESSAGES", "QtUserInterface", Audience::kTests},
    {"BOOTDECK_QUIT_WHEN_IDLE", "main, MachinePicker", Audience::kTests},
};

QString Value(const char* name) {
  return qEnvironmentVariable(name);
}

}  // namespace

std::span<const Variable> Variables() {
  return kVariables;
}

QString MachinePrefix() {
  return Value("BOOTDECK_PREFIX");
}

QString RestartCommand() {
  return Value("BOOTDECK_RESTART");
}

QString DosVersion() {
  return Value("BOOTDECK_DOS_VERSION");
}

QString ChosenEditor() {
  return Value("BOOTDECK_EDITOR");
}

QStringList TerminalEditors() {
  return {Value("VISUAL"), Value("EDITOR")};
}

QString ChosenTerminal() {
  return Value("TERMINAL");
}

QString ProgramSearchPath() {
  return qEnvironmentVariable("PATH", QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
}

QString MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (QString locale = Value(name); !locale.isEmpty()) return locale;
  }
  return {};
}

namespace {

// POSIX's own locale, in which gettext ignores LANGUAGE; C.UTF-8 is the same one in UTF-8.
bool IsPosixLocale(const QString& locale) {
  return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

}  // namespace

QString MessagesLanguage(const QStringList& translated) {
  return MessagesLanguage([&translated] { return translated; });
}

QString MessagesLanguage(const std::function<QStringList()>& translatedLanguages) {
  std::optional<QStringList> asked;
  const auto translated = [&]() -> const QStringList& {
    if (!asked) asked = translatedLanguages();
    return *asked;
  };
  const QString locale = MessagesLocale();
  if (IsPosixLocale(locale)) return {};
  const QString languages = Value("LANGUAGE");
  const QStringList wanted =
      languages.isEmpty() ? QStringList{locale} : languages.split(u':', Qt::SkipEmptyParts);
  for (const QString& entry : wanted) {
    // ll_CC.codeset@modifier: the codeset and the modifier name no other translation.
    QString name = entry.section(u'@', 0, 0).section(u'.', 0, 0);
    QString language = name.section(u'_', 0, 0);
    if (IsPosixLocale(name) || language == u"en") return {};
    if (translated().contains(name)) return name;
    if (translated().contains(language)) return language;
  }
  return {};
}

QString XdgRuntimeDir() {
  return Value("XDG_RUNTIME_DIR");
}

QString XdgDataHome() {
  return Value("XDG_DATA_HOME");
}

QString XdgDataDirs() {
  return Value("XDG_DATA_DIRS");
}

QString XdgConfigHome() {
  return Value("XDG_CONFIG_HOME");
}

QString XdgConfigDirs() {
  return Value("XDG_CONFIG_DIRS");
}

QString XdgCurrentDesktop() {
  return Value("XDG_CURRENT_DESKTOP");
}

QString HomeFolder() {
  return QDir::homePath();
}

QString DataHome() {
  const QString dataHome = XdgDataHome();
  return dataHome.isEmpty() ? HomeFolder() + QStringLiteral("/.local/share") : dataHome;
}

bool DisplayIsSet() {
  return !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool LogMessages() {
  return qEnvironmentVariableIsSet("BOOTDECK_LOG_MESSAGES");
}

bool QuitWhenIdle() {
  return qEnvironmentVariableIsSet("BOOTDECK_QUIT_WHEN_IDLE");
}

QStringList Strings() {
  QStringList strings;
  if (environ == nullptr) return strings;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    strings.append(QString::fromLocal8Bit(*entry));
  }
  return strings;
}

qsizetype StringCount() {
  qsizetype count = 0;
  if (environ == nullptr) return count;
  for (char** entry = environ; *entry != nullptr; ++entry) ++count;
  return count;
}

QString StringAt(qsizetype index) {
  if (environ == nullptr || index < 0) return {};
  for (char** entry = environ; *entry != nullptr; ++entry, --index) {
    if (index == 0) return QString::fromLocal8Bit(*entry);
  }
  return {};
}

QProcessEnvironment ForChild() {
  return QProcessEnvironment::systemEnvironment();
}

}  // namespace bootdeck::environment
