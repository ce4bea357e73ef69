#include "core/system/DetachedProcess.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <csignal>
#include <vector>

extern char** environ;

namespace bootdeck {

namespace {

// Between fork and exec only async-signal-safe calls are allowed: everything else is made
// before the fork.

void Report(int pipe, int error) {
  [[maybe_unused]] const ssize_t written = ::write(pipe, &error, sizeof error);
}

// Every descriptor from 3 up closes at exec: the program's sockets, pipes and files (the
// termination socket pair, an open settings file) never reach the editor. The report pipe
// is close-on-exec already, so it stays usable until the exec succeeds.
void CloseOnExecFromThree() {
  if (::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
  struct rlimit limit = {};
  rlim_t last = 65536;
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < last) {
    last = limit.rlim_cur;
  }
  for (int fd = 3; fd < static_cast<int>(last); ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void RunProgram(const char* program, char* const* argv, const char* directory,
                             int report) {
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);

  const int null = ::open("/dev/null", O_RDONLY);
  if (null > 0) {
    ::dup2(null, 0);
    ::close(null);
  }
  if (directory != nullptr && ::chdir(directory) != 0) {
    Report(report, errno);
    ::_exit(127);
  }
  CloseOnExecFromThree();
  ::execve(program, argv, environ);
  Report(report, errno);
  ::_exit(127);
}

}  // namespace

int StartDetached(const QString& program, const QStringList& arguments,
                  const QString& workingDirectory) {
  const QByteArray path = QFile::encodeName(program);
  std::vector<QByteArray> words{path};
  for (const QString& argument : arguments) words.push_back(QFile::encodeName(argument));
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const QByteArray directory = QFile::encodeName(workingDirectory);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;

  // No signal reaches the children before they have put back the default handlers: the
  // program's own handlers would act on Bootdeck's behalf there.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &previous);
  const pid_t child = ::fork();
  if (child == 0) {
    // The go-between: a session of its own, the program as its child, and gone at once, so
    // that the program is nobody's child to wait for.
    ::close(report[0]);
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      RunProgram(path.constData(), argv.data(),
                 directory.isEmpty() ? nullptr : directory.constData(), report[1]);
    }
    if (grandchild < 0) Report(report[1], errno);
    ::_exit(0);
  }
  const int forkError = errno;
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    return forkError;
  }

  // The pipe closes when the program's exec succeeds; an errno arrives when it fails.
  int error = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace bootdeck
