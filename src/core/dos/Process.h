#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bootdeck {

// How a waited-for program ended.
struct ProcessResult {
  bool started = false;
  // Why it did not start: the errno of the failed start (ENOENT for a program that is not
  // found, EACCES for one that cannot be run, EMFILE at the limit of open files, ...).
  int startErrno = 0;
  // Killed at its time limit.
  bool timedOut = false;
  // Still running at its time limit, and left so.
  bool running = false;
  // The exit status, -1 for a program ended by a signal.
  int exitCode = -1;
  QByteArray output;
  QByteArray errors;

  bool Succeeded() const { return started && !timedOut && !running && exitCode == 0; }
  // The start failure as the system words it (empty once started).
  QString StartError() const;
};

// A program to start: every child of Bootdeck (the mtools, the restart command, the editor)
// starts here, so that each gets the same clean start: default signal handling and no
// blocked signal, standard input from the given bytes or /dev/null, and no descriptor of
// Bootdeck's but standard output and error (or the pipes that read them).
//
// A waited-for program is waited for without holding the thread that runs an event loop:
// while it runs, the loop goes on (paints, timers, a termination request), but every key,
// mouse and close event meets a refusal, so nothing the user does starts a second change in
// the middle of one. The window sets a busy cursor through SetWaitHooks.
class Process {
 public:
  enum class AtTimeLimit { kKill, kLeaveRunning };

  // program: a path, or a name looked for on the PATH of the environment it gets.
  explicit Process(QString program, QStringList arguments = {});

  // "NAME=value" strings instead of the program's own environment.
  void SetEnvironment(QStringList environment) { environment_ = std::move(environment); }
  // The bytes its standard input reads; without them it reads /dev/null.
  void SetInput(QByteArray input) { input_ = std::move(input); }
  // An empty folder keeps the current one.
  void SetWorkingFolder(QString folder) { folder_ = std::move(folder); }
  // A waited-for program still running after milliseconds is killed or left running.
  void SetTimeLimit(int milliseconds, AtTimeLimit at = AtTimeLimit::kKill) {
    timeLimitMs_ = milliseconds;
    atLimit_ = at;
  }
  // Standard output and error are read into the result; else they are Bootdeck's own.
  void SetCaptureOutput(bool capture) { capture_ = capture; }
  // In a session of its own, so that it outlives Bootdeck and no terminal signal reaches it.
  void SetOwnSession(bool own) { ownSession_ = own; }
  // Standard output and error go to /dev/null instead of being Bootdeck's own, so that a
  // program that outlives Bootdeck holds no terminal or pipe of its caller's open.
  void SetSilent(bool silent) { silent_ = silent; }

  // For StartDetached: the program starts only once each of these processes has ended (a
  // process that is gone already counts as ended). The waiting go-between holds no
  // descriptor of Bootdeck's meanwhile (no lock, no image), and a failure to start the
  // program after the wait is nobody's to hear of.
  void SetStartAfterEndOf(QList<pid_t> processes) { awaited_ = std::move(processes); }
  // For StartDetached after such a wait: asked in the go-between just before the program
  // would start; false starts nothing. It runs in a forked child: only async-signal-safe
  // calls (plain system calls on memory made before), no allocation, no lock.
  void SetStartCondition(std::function<bool()> condition) { condition_ = std::move(condition); }

  // For Run: asked at each turn of the wait; once it answers true, the program is asked to
  // end (SIGTERM, once) and the wait goes on until it has.
  void SetEndWhen(std::function<bool()> request) { endWhen_ = std::move(request); }
  // For Run: told the program's process id once it runs.
  void SetOnStarted(std::function<void(pid_t)> started) { onStarted_ = std::move(started); }
  // Descriptors of Bootdeck's that the program keeps open under the same numbers (a
  // BesideProcess's keep-alive end, so that the program beside lasts as long as this one).
  void SetKeptDescriptors(std::vector<int> descriptors) { kept_ = std::move(descriptors); }

  // Starts the program and waits for it (see the class comment).
  ProcessResult Run() const;
  // Starts each and waits for them all at once.
  static QList<ProcessResult> RunAll(const QList<Process>& processes);

  // Starts the program detached: in a session of its own and nobody's child to wait for.
  // Returns 0 once it runs, else the errno of the failed start.
  int StartDetached() const;

  // Called when a wait on the event loop's thread begins and when it ends (the window's
  // busy cursor); the core has no widgets to set one itself.
  static void SetWaitHooks(std::function<void()> begin, std::function<void()> end);
  // Whether a wait with the event loop running is under way: what a timer does meanwhile
  // must not touch a drive that the waiting code is changing.
  static bool Waiting();

  // The processes that a program started after Bootdeck's end waits for besides Bootdeck
  // itself: the daemons of the image views, which let go of an image only after Bootdeck.
  static void AwaitAtEnd(pid_t pid);
  static void ForgetAtEnd(pid_t pid);
  static QList<pid_t> AwaitedAtEnd();

  // When process pid started, as /proc tells it (clock ticks since boot): a process id given
  // to a new process comes with a new start. Empty for a process that is gone or has ended
  // (a zombie).
  static QByteArray StartOf(qint64 pid);

 private:
  friend class ProcessStart;

  QString program_;
  QStringList arguments_;
  std::optional<QStringList> environment_;
  std::optional<QByteArray> input_;
  QString folder_;
  int timeLimitMs_ = -1;
  AtTimeLimit atLimit_ = AtTimeLimit::kKill;
  bool capture_ = false;
  bool ownSession_ = false;
  bool silent_ = false;
  QList<pid_t> awaited_;
  std::function<bool()> condition_;
  std::function<bool()> endWhen_;
  std::function<void(pid_t)> onStarted_;
  std::vector<int> kept_;
};

// A program that runs beside Bootdeck for a while (a server the drives use) and never
// outlives it: a go-between process of its own session starts it and watches a pipe whose
// other end Bootdeck holds (and the children it gives that end to, see KeepAlive). When the
// last holder closes it, by End or by dying in any way, kill -9 included, the go-between
// sends the program SIGTERM and waits for its end. No terminal signal reaches either.
class BesideProcess {
 public:
  // Starts it with standard input /dev/null and its output and errors into errorsFd (-1:
  // /dev/null); nullptr with *startErrno set when it cannot start.
  static std::unique_ptr<BesideProcess> Start(const Process& process, int errorsFd,
                                              int* startErrno);
  ~BesideProcess();
  BesideProcess(const BesideProcess&) = delete;
  BesideProcess& operator=(const BesideProcess&) = delete;

  // The program's process id.
  qint64 Pid() const { return program_; }
  // The end of the pipe that keeps it running, for the children that must keep it too.
  int KeepAlive() const { return keepAlive_; }
  // Whether it has ended (by itself, or by End); its exit status (-1 for a signal) in exitCode.
  bool Ended(int* exitCode = nullptr);
  // Asks it to end and waits up to milliseconds for that; one still running then is killed.
  // Returns its exit status, -1 when it ended by a signal or had to be killed.
  int End(int milliseconds);

  // Ends every BesideProcess still running and waits a moment for them: for the ways out of
  // the program that skip the destructors (_exit). Async-signal-safe.
  static void EndAllNow();

 private:
  BesideProcess() = default;
  qint64 program_ = -1;
  qint64 guard_ = -1;
  int keepAlive_ = -1;
  int guardFd_ = -1;  // a pidfd of the go-between, -1 where there is none
  bool ended_ = false;
  int exitCode_ = -1;
  int slot_ = -1;
};

}  // namespace bootdeck
