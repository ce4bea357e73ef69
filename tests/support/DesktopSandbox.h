#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "support/ScopedEnvironment.h"

namespace bootdeck::testing {

// A desktop of its own for one test: the XDG config and data folders, PATH, and every
// variable that picks an editor or a terminal point into a temporary folder (or are unset),
// so that nothing installed on the machine can answer. Stand-in programs put into bin/
// record how they were started in records/.
class DesktopSandbox {
 public:
  DesktopSandbox();

  QString Root() const { return dir_.path(); }
  QString Bin() const { return Root() + QStringLiteral("/bin"); }
  // config/ is XDG_CONFIG_HOME, config-dirs/{one,two} XDG_CONFIG_DIRS, data/ XDG_DATA_HOME,
  // data-dirs/{one,two} XDG_DATA_DIRS.
  void Put(const QString& relativePath, const QByteArray& content) const;
  void Set(const char* variable, const QByteArray& value);

  // A program in bin/ that records its name and arguments: "name|arg|arg".
  QString StandIn(const QString& name) const;
  // The records of the stand-ins started, sorted, once count of them have arrived (after ten
  // seconds, what there is).
  QStringList Records(int count) const;

 private:
  QTemporaryDir dir_;
  std::vector<std::unique_ptr<ScopedEnvironment>> environment_;
};

}  // namespace bootdeck::testing
