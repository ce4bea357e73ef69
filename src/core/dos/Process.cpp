#include "core/dos/Process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "core/dos/Environment.h"
#include "core/dos/SafeSequence.h"

extern char** environ;

namespace bootdeck {

namespace {

// How long the event loop's thread sleeps at most between two turns of the loop.
constexpr int kTurnMs = 10;

std::function<void()> waitBegins;
std::function<void()> waitEnds;
int waitDepth = 0;

std::mutex awaitedMutex;
QList<pid_t> awaitedAtEnd;

// How often a wait for a process without a descriptor that tells its end looks again.
constexpr long kLookAgainNs = 100L * 1000 * 1000;

// Between fork and exec only async-signal-safe calls are allowed: everything the child
// needs is made before the fork.
struct Prepared {
  QByteArray path;
  std::vector<QByteArray> words;
  std::vector<char*> argv;
  std::vector<QByteArray> environmentWords;
  std::vector<char*> envp;
  QByteArray folder;
  bool ownSession = false;
  bool silent = false;
  std::vector<int> kept;

  char* const* Environment() const {
    return envp.empty() ? environ : const_cast<char* const*>(envp.data());
  }
};

bool IsProgram(const QByteArray& path) {
  struct stat st {};
  return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.constData(), X_OK) == 0;
}

// A name without a slash is looked for on the PATH the program will get, as a shell would.
QByteArray Locate(const QString& program, const std::optional<QStringList>& environment) {
  QByteArray name = QFile::encodeName(program);
  if (name.isEmpty() || name.contains('/')) return name;
  QByteArray path = QFile::encodeName(environment::ProgramSearchPath());
  if (environment) {
    path.clear();
    for (const QString& entry : *environment) {
      if (entry.startsWith(QLatin1String("PATH="))) path = QFile::encodeName(entry.mid(5));
    }
  }
  for (const QByteArray& folder : path.split(':')) {
    QByteArray candidate = (folder.isEmpty() ? QByteArray(".") : folder) + '/' + name;
    if (IsProgram(candidate)) return candidate;
  }
  return {};
}

void Report(int pipe, int error) {
  [[maybe_unused]] const ssize_t written = ::write(pipe, &error, sizeof error);
}

// Every descriptor from 3 up closes at exec: the program's sockets, pipes and files (the
// termination socket pair, a lock file, an open settings file) never reach the child. The
// report pipe is close-on-exec already, so it stays usable until the exec succeeds.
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

void Place(int fd, int target) {
  if (fd == target) {
    ::fcntl(fd, F_SETFD, 0);
  } else {
    ::dup2(fd, target);
  }
}

// In a child: every signal handled by default and none blocked, as a program expects to
// start. Async-signal-safe.
void DefaultSignals() {
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The child's side: default signal handling, nothing blocked, the standard descriptors
// given (input -1: /dev/null; output or error -1: Bootdeck's own), then the program.
[[noreturn]] void RunChild(const Prepared& prepared, int input, int output, int errors,
                           int report) {
  DefaultSignals();

  if (input < 0) input = ::open("/dev/null", O_RDONLY);
  if (input >= 0) Place(input, STDIN_FILENO);
  if (prepared.silent && output < 0) output = ::open("/dev/null", O_WRONLY);
  if (prepared.silent && errors < 0) errors = ::open("/dev/null", O_WRONLY);
  if (output >= 0) Place(output, STDOUT_FILENO);
  if (errors >= 0) Place(errors, STDERR_FILENO);
  if (prepared.ownSession) ::setsid();
  if (!prepared.folder.isEmpty() && ::chdir(prepared.folder.constData()) != 0) {
    Report(report, errno);
    ::_exit(127);
  }
  CloseOnExecFromThree();
  for (const int fd : prepared.kept) ::fcntl(fd, F_SETFD, 0);
  ::execve(prepared.path.constData(), prepared.argv.data(), prepared.Environment());
  Report(report, errno);
  ::_exit(127);
}

// Blocks every signal for the time of a fork, so that no handler of Bootdeck's runs in the
// child before it has put back the default ones.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous_);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// The errno the child reports, or 0 once the pipe closes at a successful exec.
int ReadReport(int pipe) {
  int error = 0;
  ssize_t got;
  do {
    got = ::read(pipe, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(pipe);
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

void Reap(pid_t pid, int* status) {
  while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
  }
}

void CloseBoth(int pipe[2]) {
  for (int i = 0; i < 2; ++i) {
    if (pipe[i] >= 0) ::close(pipe[i]);
    pipe[i] = -1;
  }
}

// Refuses the user's input while a wait runs the event loop: a key, a click, a drop or a
// close request would start something new in the middle of what the wait is part of.
class InputRefusal : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::Close:
        event->ignore();
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

// The event loop runs during a wait where there is one, on its own thread.
bool OnEventLoopThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

// A wait on the event loop's thread is a safe sequence too: whatever it is part of (a
// listing that holds the drive's lock, say), a request to end is honoured after it.
class WaitScope {
 public:
  WaitScope() : loop_(OnEventLoopThread()) {
    if (!loop_) return;
    sequence_ = std::make_unique<SafeSequence>();
    if (waitDepth++ == 0) {
      refusal_ = new InputRefusal;
      QCoreApplication::instance()->installEventFilter(refusal_);
      if (waitBegins) waitBegins();
    }
  }
  ~WaitScope() {
    if (!loop_) return;
    if (--waitDepth == 0) {
      if (waitEnds) waitEnds();
      delete refusal_;
    }
  }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;

  bool RunsLoop() const { return loop_; }

 private:
  bool loop_;
  std::unique_ptr<SafeSequence> sequence_;
  InputRefusal* refusal_ = nullptr;
};

}  // namespace

QString ProcessResult::StartError() const {
  return started ? QString() : QString::fromLocal8Bit(std::strerror(startErrno));
}

// One program being started and waited for.
class ProcessStart {
 public:
  explicit ProcessStart(const Process& process) : process_(process), prepared_(Prepare(process)) {}

  // What the child needs, made before the fork.
  static Prepared Prepare(const Process& process) {
    Prepared prepared;
    prepared.path = Locate(process.program_, process.environment_);
    prepared.words.push_back(prepared.path);
    for (const QString& argument : process.arguments_) {
      prepared.words.push_back(QFile::encodeName(argument));
    }
    for (QByteArray& word : prepared.words) prepared.argv.push_back(word.data());
    prepared.argv.push_back(nullptr);
    if (process.environment_) {
      for (const QString& entry : *process.environment_) {
        prepared.environmentWords.push_back(QFile::encodeName(entry));
      }
      for (QByteArray& word : prepared.environmentWords) prepared.envp.push_back(word.data());
      prepared.envp.push_back(nullptr);
    }
    prepared.folder = QFile::encodeName(process.folder_);
    prepared.ownSession = process.ownSession_;
    prepared.silent = process.silent_;
    prepared.kept = process.kept_;
    return prepared;
  }

  ~ProcessStart() {
    CloseBoth(input_);
    CloseBoth(output_);
    CloseBoth(errors_);
    if (pidfd_ >= 0) ::close(pidfd_);
  }
  ProcessStart(const ProcessStart&) = delete;
  ProcessStart& operator=(const ProcessStart&) = delete;

  // Starts the program as a child to wait for.
  void Start() {
    if (prepared_.path.isEmpty()) {
      result_.startErrno = ENOENT;
      return;
    }
    int report[2] = {-1, -1};
    if (!MakePipe(report) || (process_.input_ && !MakePipe(input_)) ||
        (process_.capture_ && (!MakePipe(output_) || !MakePipe(errors_)))) {
      result_.startErrno = errno;
      CloseBoth(report);
      return;
    }
    {
      const SignalsHeld held;
      // The child only sets itself up and execs (no allocation, no lock), so it may share
      // the parent's memory until then, which spares copying the page tables of a big
      // program at each of the image's many short tool runs.
      pid_ = ::vfork();
      if (pid_ == 0) RunChild(prepared_, input_[0], output_[1], errors_[1], report[1]);
    }
    const int forkError = errno;
    ::close(report[1]);
    if (pid_ < 0) {
      ::close(report[0]);
      result_.startErrno = forkError;
      return;
    }
    for (int* end : {&input_[0], &output_[1], &errors_[1]}) {
      if (*end >= 0) ::close(*end);
      *end = -1;
    }
    const int error = ReadReport(report[0]);
    if (error != 0) {
      Reap(pid_, nullptr);
      result_.startErrno = error;
      return;
    }
    result_.started = true;
    pending_ = process_.input_.value_or(QByteArray());
    if (input_[1] >= 0 && pending_.isEmpty()) CloseBoth(input_);
    for (int fd : {input_[1], output_[0], errors_[0]}) {
      if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
#ifdef SYS_pidfd_open
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
#endif
    clock_.start();
    if (process_.onStarted_) process_.onStarted_(pid_);
  }

  bool Done() const {
    return !result_.started || done_;
  }

  // The descriptors the wait watches for this program.
  void Watch(std::vector<pollfd>& fds) const {
    if (input_[1] >= 0) fds.push_back({input_[1], POLLOUT, 0});
    if (output_[0] >= 0) fds.push_back({output_[0], POLLIN, 0});
    if (errors_[0] >= 0) fds.push_back({errors_[0], POLLIN, 0});
    if (pidfd_ >= 0) fds.push_back({pidfd_, POLLIN, 0});
  }
  bool HasPidfd() const {
    return pidfd_ >= 0;
  }
  // Whether its wait looks in turns: a request to end it is asked at each.
  bool LooksInTurns() const {
    return !HasPidfd() || static_cast<bool>(process_.endWhen_);
  }
  // Milliseconds left of its time limit, -1 for none.
  qint64 Left() const {
    if (process_.timeLimitMs_ < 0) return -1;
    return std::max<qint64>(0, process_.timeLimitMs_ - clock_.elapsed());
  }

  // Moves its bytes, then sees whether it has ended or reached its limit.
  void Turn() {
    if (process_.endWhen_ && !endAsked_ && process_.endWhen_()) {
      ::kill(pid_, SIGTERM);
      endAsked_ = true;
    }
    Feed();
    Drain(output_[0], result_.output);
    Drain(errors_[0], result_.errors);
    int status = 0;
    const pid_t got = ::waitpid(pid_, &status, WNOHANG);
    if (got == pid_) {
      Ended(status);
      return;
    }
    if (process_.timeLimitMs_ >= 0 && Left() == 0) {
      if (process_.atLimit_ == Process::AtTimeLimit::kLeaveRunning) {
        result_.running = true;
      } else {
        ::kill(pid_, SIGKILL);
        Reap(pid_, &status);
        result_.timedOut = true;
      }
      Finish();
    }
  }

  ProcessResult TakeResult() {
    return std::move(result_);
  }

 private:
  static bool MakePipe(int pipe[2]) {
    return ::pipe2(pipe, O_CLOEXEC) == 0;
  }

  void Feed() {
    while (input_[1] >= 0 && !pending_.isEmpty()) {
      const ssize_t put = ::write(input_[1], pending_.constData(), pending_.size());
      if (put < 0 && errno == EINTR) continue;
      if (put < 0 && errno == EAGAIN) return;
      if (put <= 0) break;  // it reads no more
      pending_.remove(0, put);
    }
    CloseBoth(input_);
  }

  // Reads what there is; at the end of the stream the pipe closes.
  static void Drain(int& fd, QByteArray& into) {
    char buffer[65536];
    while (fd >= 0) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) return;
      if (got <= 0) {
        ::close(fd);
        fd = -1;
        return;
      }
      into.append(buffer, got);
    }
  }

  void Ended(int status) {
    result_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // What it wrote before it ended; a child of its own that still holds the pipes is not
    // waited for.
    Drain(output_[0], result_.output);
    Drain(errors_[0], result_.errors);
    Finish();
  }

  void Finish() {
    CloseBoth(input_);
    CloseBoth(output_);
    CloseBoth(errors_);
    done_ = true;
  }

  const Process& process_;
  Prepared prepared_;
  ProcessResult result_;
  int input_[2] = {-1, -1};
  int output_[2] = {-1, -1};
  int errors_[2] = {-1, -1};
  int pidfd_ = -1;
  pid_t pid_ = -1;
  QByteArray pending_;
  QElapsedTimer clock_;
  bool done_ = false;
  bool endAsked_ = false;
};

Process::Process(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments)) {}

ProcessResult Process::Run() const {
  return RunAll({*this}).first();
}

QList<ProcessResult> Process::RunAll(const QList<Process>& processes) {
  std::vector<std::unique_ptr<ProcessStart>> starts;
  for (const Process& process : processes) {
    starts.push_back(std::make_unique<ProcessStart>(process));
    starts.back()->Start();
  }
  const auto allDone = [&] {
    return std::all_of(starts.begin(), starts.end(), [](const auto& s) { return s->Done(); });
  };
  if (!allDone()) {
    const WaitScope scope;
    while (!allDone()) {
      std::vector<pollfd> fds;
      qint64 timeout = scope.RunsLoop() ? kTurnMs : -1;
      for (const auto& start : starts) {
        if (start->Done()) continue;
        start->Watch(fds);
        // Without a descriptor that tells the end, the wait looks in turns.
        if (start->LooksInTurns()) timeout = kTurnMs;
        const qint64 left = start->Left();
        if (left >= 0 && (timeout < 0 || left < timeout)) timeout = left;
      }
      ::poll(fds.data(), fds.size(), static_cast<int>(timeout));
      for (const auto& start : starts) {
        if (!start->Done()) start->Turn();
      }
      if (scope.RunsLoop()) QCoreApplication::processEvents(QEventLoop::AllEvents, kTurnMs);
    }
  }
  QList<ProcessResult> results;
  for (const auto& start : starts) results.append(start->TakeResult());
  return results;
}

namespace {

// The ends a detached program waits for, made before the fork: a descriptor for each process
// that the kernel can tell the end of, the others looked at in turns.
struct AwaitedEnds {
  std::vector<pollfd> watched;  // sorted by descriptor
  std::vector<pid_t> unwatched;

  explicit AwaitedEnds(const QList<pid_t>& processes) {
    for (const pid_t pid : processes) {
#ifdef SYS_pidfd_open
      const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
      if (fd >= 0) {
        watched.push_back({fd, POLLIN, 0});
        continue;
      }
      if (errno == ESRCH) continue;  // gone already
#endif
      unwatched.push_back(pid);
    }
    std::sort(watched.begin(), watched.end(),
              [](const pollfd& a, const pollfd& b) { return a.fd < b.fd; });
  }
  ~AwaitedEnds() {
    for (const pollfd& one : watched) ::close(one.fd);
  }
  AwaitedEnds(const AwaitedEnds&) = delete;
  AwaitedEnds& operator=(const AwaitedEnds&) = delete;

  // In the child: every descriptor from 3 up but the watched ones closes, so that the wait
  // holds nothing of Bootdeck's (a lock, an open image, the termination socket pair).
  void CloseTheRest() const {
    unsigned int from = 3;
    for (const pollfd& one : watched) {
      const auto fd = static_cast<unsigned int>(one.fd);
      if (fd > from) CloseRange(from, fd - 1);
      from = fd + 1;
    }
    CloseRange(from, ~0u);
  }

  // In the child: returns once every one of them has ended. Only system calls.
  void Wait() {
    for (;;) {
      bool left = false;
      for (pollfd& one : watched) {
        if (one.fd >= 0) left = true;
      }
      for (pid_t& pid : unwatched) {
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) pid = 0;
        if (pid > 0) left = true;
      }
      if (!left) return;
      bool turns = false;
      for (const pid_t pid : unwatched) turns = turns || pid > 0;
      if (watched.empty()) {
        const struct timespec pause = {0, kLookAgainNs};
        ::nanosleep(&pause, nullptr);
        continue;
      }
      const int ready = ::poll(watched.data(), watched.size(),
                               turns ? static_cast<int>(kLookAgainNs / 1000000) : -1);
      if (ready <= 0) continue;  // EINTR, or the turn for the others
      for (pollfd& one : watched) {
        if (one.fd >= 0 && one.revents != 0) one.fd = -1;  // poll passes over it from now on
      }
    }
  }

 private:
  static void CloseRange(unsigned int first, unsigned int last) {
    if (::syscall(SYS_close_range, first, last, 0u) == 0) return;
    const unsigned int end = std::min(last, 65535u);
    for (unsigned int fd = first; fd <= end; ++fd) ::close(static_cast<int>(fd));
  }
};

}  // namespace

int Process::StartDetached() const {
  const Prepared prepared = ProcessStart::Prepare(*this);
  if (prepared.path.isEmpty()) return ENOENT;
  const bool waits = !awaited_.isEmpty();
  AwaitedEnds ends(awaited_);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  pid_t child;
  {
    const SignalsHeld held;
    child = ::fork();
    if (child == 0) {
      // The go-between: a session of its own, the program as its child, and gone at once,
      // so that the program is nobody's child to wait for.
      ::close(report[0]);
      ::setsid();
      const pid_t grandchild = ::fork();
      if (grandchild == 0 && waits) {
        // Nobody is left to hear of a failed start once the processes have ended: the
        // report pipe closes with the rest, so that the caller goes on only once this holds
        // nothing of its. Every signal stays blocked for the wait; the program's start sets
        // them as usual.
        const int nothing = ::open("/dev/null", O_RDWR);
        if (nothing >= 0) {
          ::dup2(nothing, STDIN_FILENO);
          if (prepared.silent) {
            ::dup2(nothing, STDOUT_FILENO);
            ::dup2(nothing, STDERR_FILENO);
          }
          if (nothing > STDERR_FILENO) ::close(nothing);
        }
        ends.CloseTheRest();
        ends.Wait();
        if (condition_ && !condition_()) ::_exit(0);
        RunChild(prepared, -1, -1, -1, -1);
      }
      if (grandchild == 0) RunChild(prepared, -1, -1, -1, report[1]);
      if (grandchild < 0) Report(report[1], errno);
      ::_exit(0);
    }
  }
  const int forkError = errno;
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    return forkError;
  }
  const int error = ReadReport(report[0]);
  Reap(child, nullptr);
  return error;
}

void Process::SetWaitHooks(std::function<void()> begin, std::function<void()> end) {
  waitBegins = std::move(begin);
  waitEnds = std::move(end);
}

bool Process::Waiting() {
  return waitDepth > 0;
}

QByteArray Process::StartOf(qint64 pid) {
  if (pid <= 0) return {};
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = stat.readAll();
  // The fields after the name in parentheses, which may hold blanks: the state, then the
  // start is the 20th of them.
  const qsizetype close = text.lastIndexOf(')');
  if (close < 0) return {};
  const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
  if (fields.size() < 20 || fields.first() == "Z" || fields.first() == "X") return {};
  return fields.at(19);
}

void Process::AwaitAtEnd(pid_t pid) {
  const std::lock_guard<std::mutex> lock(awaitedMutex);
  if (!awaitedAtEnd.contains(pid)) awaitedAtEnd.append(pid);
}

void Process::ForgetAtEnd(pid_t pid) {
  const std::lock_guard<std::mutex> lock(awaitedMutex);
  awaitedAtEnd.removeAll(pid);
}

QList<pid_t> Process::AwaitedAtEnd() {
  const std::lock_guard<std::mutex> lock(awaitedMutex);
  return awaitedAtEnd;
}

namespace {

// What the go-between tells Bootdeck once the program has been started.
struct BesideReport {
  int error = 0;
  pid_t program = -1;
};

int ExitCodeOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// The go-between of a BesideProcess, in the child of a fork: only async-signal-safe calls.
// It keeps nothing of Bootdeck's but the pipe it watches (a lock held through an inherited
// descriptor would outlive the holder's own release), starts the program, reports, and
// watches: the end of the pipe ends the program, the program's end ends the go-between.
[[noreturn]] void RunGoBetween(const Prepared& prepared, int watch, int errors, int report) {
  DefaultSignals();
  // A Bootdeck that died before reading the report must not take the go-between with it.
  ::signal(SIGPIPE, SIG_IGN);
  ::setsid();

  // watch, errors and report become 3, 4 and 5 (raised above them first), the rest goes.
  int fds[3] = {watch, errors, report};
  for (int& fd : fds) {
    if (fd >= 0) fd = ::fcntl(fd, F_DUPFD, 6);
  }
  for (int i = 0; i < 3; ++i) {
    if (fds[i] >= 0) {
      ::dup2(fds[i], 3 + i);
    } else {
      ::close(3 + i);
    }
  }
  if (::syscall(SYS_close_range, 6u, ~0u, 0u) != 0) {
    for (int fd = 6; fd < 65536; ++fd) ::close(fd);
  }
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0) {
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
  }
  const int output = fds[1] >= 0 ? 4 : null;

  int execReport[2] = {-1, -1};
  BesideReport told;
  if (::pipe2(execReport, O_CLOEXEC) != 0) {
    told.error = errno;
    Report(5, told.error);
    ::_exit(127);
  }
  // Shares the go-between's memory until it execs, as the waited-for children do.
  told.program = ::vfork();
  if (told.program == 0) RunChild(prepared, -1, output, output, execReport[1]);
  ::close(execReport[1]);
  told.error = told.program < 0 ? errno : ReadReport(execReport[0]);
  [[maybe_unused]] const ssize_t written = ::write(5, &told, sizeof told);
  ::close(5);
  if (fds[1] >= 0) ::close(4);
  int status = 0;
  if (told.error != 0) {
    if (told.program > 0) ::waitpid(told.program, &status, 0);
    ::_exit(127);
  }
#ifdef SYS_pidfd_open
  const int programFd = static_cast<int>(::syscall(SYS_pidfd_open, told.program, 0));
#else
  const int programFd = -1;
#endif
  for (;;) {
    pollfd watched[2] = {{3, POLLIN, 0}, {programFd, POLLIN, 0}};
    const int ready = ::poll(watched, programFd >= 0 ? 2 : 1, programFd >= 0 ? -1 : 50);
    if (::waitpid(told.program, &status, WNOHANG) == told.program) ::_exit(ExitCodeOf(status));
    if (ready > 0 && (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      char bytes[64];
      const ssize_t got = ::read(3, bytes, sizeof bytes);
      if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) break;
    }
  }
  ::kill(told.program, SIGTERM);
  while (::waitpid(told.program, &status, 0) < 0 && errno == EINTR) {
  }
  ::_exit(ExitCodeOf(status));
}

// The running BesideProcesses, for EndAllNow: plain numbers a signal handler may read.
struct BesideSlot {
  volatile int keepAlive = -1;
  volatile pid_t guard = -1;
};
constexpr int kBesideSlots = 32;
BesideSlot besideSlots[kBesideSlots];

// Waits up to milliseconds for the go-between's end; true once it has ended.
bool WaitForGuard(pid_t guard, int guardFd, int milliseconds, int* status) {
  struct timespec start {};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    const pid_t got = ::waitpid(guard, status, WNOHANG);
    if (got == guard || (got < 0 && errno == ECHILD)) return true;
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long elapsed =
        (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (elapsed >= milliseconds) return false;
    if (guardFd >= 0) {
      pollfd watched{guardFd, POLLIN, 0};
      ::poll(&watched, 1, static_cast<int>(milliseconds - elapsed));
    } else {
      const struct timespec pause { 0, 1000000 };
      ::nanosleep(&pause, nullptr);
    }
  }
}

}  // namespace

std::unique_ptr<BesideProcess> BesideProcess::Start(const Process& process, int errorsFd,
                                                    int* startErrno) {
  const Prepared prepared = ProcessStart::Prepare(process);
  if (prepared.path.isEmpty()) {
    *startErrno = ENOENT;
    return nullptr;
  }
  int watch[2] = {-1, -1};
  int report[2] = {-1, -1};
  if (::pipe2(watch, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0) {
    *startErrno = errno;
    CloseBoth(watch);
    return nullptr;
  }
  pid_t guard;
  {
    const SignalsHeld held;
    guard = ::fork();
    if (guard == 0) RunGoBetween(prepared, watch[0], errorsFd, report[1]);
  }
  const int forkError = errno;
  ::close(watch[0]);
  ::close(report[1]);
  if (guard < 0) {
    ::close(watch[1]);
    ::close(report[0]);
    *startErrno = forkError;
    return nullptr;
  }
  BesideReport told;
  ssize_t got;
  do {
    got = ::read(report[0], &told, sizeof told);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got != static_cast<ssize_t>(sizeof told) || told.error != 0) {
    ::close(watch[1]);
    Reap(guard, nullptr);
    *startErrno = got == static_cast<ssize_t>(sizeof told) ? told.error : EIO;
    return nullptr;
  }
  std::unique_ptr<BesideProcess> started(new BesideProcess);
  started->program_ = told.program;
  started->guard_ = guard;
  started->keepAlive_ = watch[1];
#ifdef SYS_pidfd_open
  started->guardFd_ = static_cast<int>(::syscall(SYS_pidfd_open, guard, 0));
#endif
  for (int slot = 0; slot < kBesideSlots; ++slot) {
    if (besideSlots[slot].guard < 0) {
      besideSlots[slot].keepAlive = watch[1];
      besideSlots[slot].guard = guard;
      started->slot_ = slot;
      break;
    }
  }
  return started;
}

BesideProcess::~BesideProcess() {
  End(5000);
  if (guardFd_ >= 0) ::close(guardFd_);
}

bool BesideProcess::Ended(int* exitCode) {
  if (!ended_) {
    int status = 0;
    if (::waitpid(static_cast<pid_t>(guard_), &status, WNOHANG) == guard_) {
      ended_ = true;
      exitCode_ = ExitCodeOf(status) == 255 ? -1 : ExitCodeOf(status);
    }
  }
  if (ended_) {
    if (keepAlive_ >= 0) ::close(keepAlive_);
    keepAlive_ = -1;
    if (slot_ >= 0) besideSlots[slot_] = BesideSlot{};
    slot_ = -1;
  }
  if (exitCode != nullptr) *exitCode = exitCode_;
  return ended_;
}

int BesideProcess::End(int milliseconds) {
  if (Ended()) return exitCode_;
  if (slot_ >= 0) besideSlots[slot_].keepAlive = -1;
  ::close(keepAlive_);
  keepAlive_ = -1;
  int status = 0;
  if (WaitForGuard(static_cast<pid_t>(guard_), guardFd_, milliseconds, &status)) {
    exitCode_ = ExitCodeOf(status) == 255 ? -1 : ExitCodeOf(status);
  } else {
    ::kill(static_cast<pid_t>(program_), SIGKILL);
    ::kill(static_cast<pid_t>(guard_), SIGKILL);
    Reap(static_cast<pid_t>(guard_), nullptr);
    exitCode_ = -1;
  }
  ended_ = true;
  Ended();
  return exitCode_;
}

void BesideProcess::EndAllNow() {
  for (BesideSlot& slot : besideSlots) {
    const int fd = slot.keepAlive;
    slot.keepAlive = -1;
    if (fd >= 0) ::close(fd);
  }
  for (BesideSlot& slot : besideSlots) {
    const pid_t guard = slot.guard;
    int status = 0;
    if (guard > 0) WaitForGuard(guard, -1, 5000, &status);
    slot.guard = -1;
  }
}

}  // namespace bootdeck
