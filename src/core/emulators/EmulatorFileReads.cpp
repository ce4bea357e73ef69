#include "core/emulators/EmulatorFileReads.h"

#include <map>
#include <optional>

#include "core/dos/DosError.h"
#include "core/dos/FileBytes.h"

namespace bootdeck {

namespace {

struct Kept {
  QByteArray bytes;
  std::optional<DosError> error;
};

int runs = 0;
std::map<QString, Kept>& KeptReads() {
  static std::map<QString, Kept> kept;
  return kept;
}

}  // namespace

EmulatorFileReads::EmulatorFileReads() {
  ++runs;
}

EmulatorFileReads::~EmulatorFileReads() {
  if (--runs == 0) KeptReads().clear();
}

QByteArray ReadEmulatorFile(const QString& hostPath) {
  if (runs == 0) return ReadHostFile(hostPath);
  std::map<QString, Kept>& kept = KeptReads();
  auto found = kept.find(hostPath);
  if (found == kept.end()) {
    Kept read;
    try {
      read.bytes = ReadHostFile(hostPath);
    } catch (const DosError& error) {
      read.error = error;
    }
    found = kept.emplace(hostPath, std::move(read)).first;
  }
  if (found->second.error) throw *found->second.error;
  return found->second.bytes;
}

void ForgetEmulatorFile(const QString& hostPath) {
  KeptReads().erase(hostPath);
}

}  // namespace bootdeck
