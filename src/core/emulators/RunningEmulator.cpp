#include "core/emulators/RunningEmulator.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>

namespace bootdeck {

namespace {

// A command line longer than this is read as far as this; the words that matter (program,
// configuration) come first.
constexpr size_t kCommandLineMax = 32768;
constexpr size_t kPathMax = 4096;
constexpr int kMaxProcesses = 64;

// Appends text to out at *at, within size (the last byte kept for the terminating zero).
bool Append(char* out, size_t size, size_t* at, const char* text) {
  const size_t length = std::strlen(text);
  if (*at + length + 1 > size) return false;
  std::memcpy(out + *at, text, length);
  *at += length;
  out[*at] = '\0';
  return true;
}

// "/proc/PID/what".
bool ProcPath(char* out, size_t size, const char* pid, const char* what) {
  size_t at = 0;
  return Append(out, size, &at, "/proc/") && Append(out, size, &at, pid) &&
         Append(out, size, &at, what);
}

const char* LastPart(const char* word) {
  const char* slash = std::strrchr(word, '/');
  return slash != nullptr ? slash + 1 : word;
}

bool AllDigits(const char* name) {
  if (*name == '\0') return false;
  for (; *name != '\0'; ++name) {
    if (*name < '0' || *name > '9') return false;
  }
  return true;
}

pid_t PidOf(const char* digits) {
  pid_t pid = 0;
  for (; *digits != '\0'; ++digits) pid = pid * 10 + (*digits - '0');
  return pid;
}

// The working folder of a process, opened at the first relative path that needs it.
class WorkingFolder {
 public:
  explicit WorkingFolder(const char* pid) : pid_(pid) {}
  ~WorkingFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  int Get() {
    if (!tried_) {
      tried_ = true;
      std::array<char, 64> path{};
      if (ProcPath(path.data(), path.size(), pid_, "/cwd")) {
        fd_ = ::open(path.data(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      }
    }
    return fd_;
  }

 private:
  const char* pid_;
  int fd_ = -1;
  bool tried_ = false;
};

}  // namespace

RunningEmulator::RunningEmulator(const QStringList& programs, const QStringList& files) {
  for (const QString& program : programs) {
    const QByteArray name = QFile::encodeName(QFileInfo(program).fileName());
    if (!name.isEmpty()) programs_.push_back(name);
  }
  for (const QString& file : files) {
    struct stat st {};
    if (!file.isEmpty() && ::stat(QFile::encodeName(file).constData(), &st) == 0) {
      files_.push_back({st.st_dev, st.st_ino});
    }
  }
}

bool RunningEmulator::NamesProgram(const char* word) const {
  const char* name = LastPart(word);
  for (const QByteArray& program : programs_) {
    if (std::strcmp(name, program.constData()) == 0) return true;
  }
  return false;
}

namespace {

bool NamesFile(const char* word, WorkingFolder& cwd,
               const std::vector<RunningEmulator::FileId>& files) {
  // The word itself, what follows its first "=", and each "file=" part between commas.
  std::array<const char*, 8> starts{};
  std::array<size_t, 8> lengths{};
  size_t count = 0;
  const size_t length = std::strlen(word);
  starts[count] = word;
  lengths[count++] = length;
  if (const char* equals = std::strchr(word, '=')) {
    starts[count] = equals + 1;
    lengths[count++] = length - static_cast<size_t>(equals + 1 - word);
  }
  for (const char* part = word; count < starts.size();) {
    const char* comma = std::strchr(part, ',');
    const size_t partLength =
        comma != nullptr ? static_cast<size_t>(comma - part) : std::strlen(part);
    if (partLength > 5 && std::strncmp(part, "file=", 5) == 0) {
      starts[count] = part + 5;
      lengths[count++] = partLength - 5;
    }
    if (comma == nullptr) break;
    part = comma + 1;
  }

  std::array<char, kPathMax> path{};
  for (size_t i = 0; i < count; ++i) {
    if (lengths[i] == 0 || lengths[i] >= path.size()) continue;
    std::memcpy(path.data(), starts[i], lengths[i]);
    path[lengths[i]] = '\0';
    struct stat st {};
    const bool found = path[0] == '/'
                           ? ::stat(path.data(), &st) == 0
                           : cwd.Get() >= 0 && ::fstatat(cwd.Get(), path.data(), &st, 0) == 0;
    if (!found) continue;
    for (const RunningEmulator::FileId& file : files) {
      if (file.device == st.st_dev && file.inode == st.st_ino) return true;
    }
  }
  return false;
}

}  // namespace

int RunningEmulator::Find(pid_t* found, int max) const {
  if (programs_.empty() || files_.empty() || max <= 0) return 0;
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return 0;
  const pid_t self = ::getpid();
  int count = 0;
  alignas(8) std::array<char, 8192> entries{};
  std::array<char, kCommandLineMax> commandLine{};
  for (;;) {
    const long got = ::syscall(SYS_getdents64, proc, entries.data(), entries.size());
    if (got <= 0) break;
    for (long at = 0; at < got && count < max;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(entries.data() + at);
      at += entry->d_reclen;
      if (!AllDigits(entry->d_name)) continue;
      const pid_t pid = PidOf(entry->d_name);
      if (pid == self) continue;
      std::array<char, 64> path{};
      if (!ProcPath(path.data(), path.size(), entry->d_name, "/cmdline")) continue;
      const int fd = ::open(path.data(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      size_t length = 0;
      for (;;) {
        const ssize_t read =
            ::read(fd, commandLine.data() + length, commandLine.size() - 1 - length);
        if (read <= 0) break;
        length += static_cast<size_t>(read);
        if (length == commandLine.size() - 1) break;
      }
      ::close(fd);
      if (length == 0) continue;  // a kernel thread, or a process that has just ended
      commandLine[length] = '\0';
      WorkingFolder cwd(entry->d_name);
      bool program = false;
      bool match = false;
      for (size_t word = 0; word < length && !match;) {
        const char* text = commandLine.data() + word;
        if (program && NamesFile(text, cwd, files_)) match = true;
        if (!program && NamesProgram(text)) program = true;
        word += std::strlen(text) + 1;
      }
      if (match) found[count++] = pid;
    }
    if (count >= max) break;
  }
  ::close(proc);
  return count;
}

bool RunningEmulator::Running() const {
  pid_t one = 0;
  return Find(&one, 1) > 0;
}

QList<pid_t> RunningEmulator::Processes() const {
  std::array<pid_t, kMaxProcesses> found{};
  const int count = Find(found.data(), kMaxProcesses);
  QList<pid_t> processes;
  for (int i = 0; i < count; ++i) processes.append(found.at(static_cast<size_t>(i)));
  return processes;
}

}  // namespace bootdeck
