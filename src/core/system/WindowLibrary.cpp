#include "core/system/WindowLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <string>

namespace bootdeck {

namespace {

// The folder of the running executable, with its last slash; empty when the kernel does not say.
std::string ExecutableFolder() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
  path.resize(static_cast<size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

int CannotOpen(const QString& why) {
  std::fprintf(
      stderr, "bootdeck: %s\n",
      qUtf8Printable(
          QCoreApplication::translate("WindowLibrary", "cannot open the window: %1").arg(why)));
  return 1;
}

}  // namespace

int RunWindowLibrary(const char* relativePath, int& argc, char** argv,
                     const QString& machineDirectory, const std::function<void()>& beforeEntry) {
  const std::string folder = ExecutableFolder();
  if (folder.empty()) {
    return CannotOpen(
        QCoreApplication::translate("WindowLibrary", "the program's own folder is unknown"));
  }
  const std::string path = folder + relativePath;
  // Each library is bound as it was linked to be, as at a program's start: the window's own and
  // Qt's at once, the rest of what they bring when called. RTLD_NOW would force binding at
  // once on every one of them, a third more of the loader's work at each start of the window.
  // Never closed: the window's code runs until the process ends.
  void* library = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return CannotOpen(QString::fromLocal8Bit(::dlerror()));
  const auto entry = reinterpret_cast<WindowEntryPoint>(::dlsym(library, kWindowEntryPoint));
  if (entry == nullptr) {
    return CannotOpen(QCoreApplication::translate("WindowLibrary", "%1 has no %2")
                          .arg(QFile::decodeName(path.c_str()), QLatin1String(kWindowEntryPoint)));
  }
  beforeEntry();
  return entry(argc, argv, machineDirectory);
}

}  // namespace bootdeck
