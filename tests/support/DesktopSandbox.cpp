#include "support/DesktopSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace bootdeck::testing {

DesktopSandbox::DesktopSandbox() {
  for (const char* folder :
       {"bin", "records", "config", "config-dirs/one", "config-dirs/two", "data/applications",
        "data-dirs/one/applications", "data-dirs/two/applications"}) {
    QDir().mkpath(Root() + u'/' + QString::fromLatin1(folder));
  }
  const QByteArray root = Root().toUtf8();
  Set("PATH", root + "/bin");
  Set("XDG_CONFIG_HOME", root + "/config");
  Set("XDG_CONFIG_DIRS", root + "/config-dirs/one:" + root + "/config-dirs/two");
  Set("XDG_DATA_HOME", root + "/data");
  Set("XDG_DATA_DIRS", root + "/data-dirs/one:" + root + "/data-dirs/two");
  Set("BOOTDECK_TEST_RECORDS", root + "/records");
  for (const char* unset : {"XDG_CURRENT_DESKTOP", "BOOTDECK_EDITOR", "VISUAL", "EDITOR",
                            "TERMINAL", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    environment_.push_back(std::make_unique<ScopedEnvironment>(unset, std::nullopt));
  }
}

void DesktopSandbox::Set(const char* variable, const QByteArray& value) {
  environment_.push_back(std::make_unique<ScopedEnvironment>(variable, value));
}

void DesktopSandbox::Put(const QString& relativePath, const QByteArray& content) const {
  const QString path = Root() + u'/' + relativePath;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
  file.write(content);
}

QString DesktopSandbox::StandIn(const QString& name) const {
  const QString path = Bin() + u'/' + name;
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write stand-in");
  // Written whole, then renamed, so that a record is never read half-made.
  script.write(
      "#!/bin/sh\n"
      "record=\"$BOOTDECK_TEST_RECORDS/${0##*/}.$$\"\n"
      "{ printf '%s' \"${0##*/}\"; for a in \"$@\"; do printf '|%s' \"$a\"; done; } "
      "> \"$record.part\"\n"
      "/bin/mv \"$record.part\" \"$record\"\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

QStringList DesktopSandbox::Records(int count) const {
  const QDir records(Root() + QStringLiteral("/records"));
  const auto finished = [&] {
    QStringList names = records.entryList(QDir::Files);
    names.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".part")); });
    return names;
  };
  // The caller compares what arrived with what it expected.
  [[maybe_unused]] const bool arrived =
      QTest::qWaitFor([&] { return finished().size() >= count; }, 10000);
  QStringList lines;
  for (const QString& name : finished()) {
    QFile file(records.filePath(name));
    if (file.open(QIODevice::ReadOnly)) lines.append(QString::fromUtf8(file.readAll()));
  }
  lines.sort();
  return lines;
}

}  // namespace bootdeck::testing
