#include "core/system/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "core/dos/Process.h"
#include "core/dos/SafeSequence.h"

namespace bootdeck {

namespace {

constexpr unsigned kDeadlineSeconds = 2;

// Close-on-exec: no child (the restart command, the editor) inherits the pair.
int signalPipe[2] = {-1, -1};
volatile sig_atomic_t firstSignal = 0;

// Only async-signal-safe work in the handlers.
void OnSignal(int signalNumber) {
  if (firstSignal != 0) TerminationSignals::EndNow(firstSignal);
  firstSignal = signalNumber;
  const char byte = static_cast<char>(signalNumber);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  // A safe sequence of writes under way may take its time (the image's tools); it ends
  // before the request is honoured.
  if (!SafeSequence::Running()) ::alarm(kDeadlineSeconds);
}

void OnDeadline(int) {
  TerminationSignals::EndNow(firstSignal != 0 ? firstSignal : SIGTERM);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    if (::read(signalPipe[0], &byte, 1) != 1) return;
    // The event loop has taken the request up: the orderly end may take its time.
    ::alarm(0);
    Honour(static_cast<unsigned char>(byte));
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  action.sa_handler = OnDeadline;
  sigaction(SIGALRM, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  SafeSequence::SetWhenFinished({});
  delete notifier_;
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGALRM, SIG_DFL);
  ::alarm(0);
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

// In the middle of a safe sequence, the request waits for its end; it is then handed on by
// the event loop, from the depth of no write, and looked at again there.
void TerminationSignals::Honour(int signalNumber) {
  if (!SafeSequence::Running()) {
    emit terminationRequested(signalNumber);
    return;
  }
  SafeSequence::SetWhenFinished([this, signalNumber] {
    QMetaObject::invokeMethod(
        this, [this, signalNumber] { Honour(signalNumber); }, Qt::QueuedConnection);
  });
}

void TerminationSignals::EndNow(int signalNumber) {
  // The raw views of disk images end first, flushed: an emulator started after the end
  // finds its image free.
  BesideProcess::EndAllNow();
  ::_exit(128 + signalNumber);
}

}  // namespace bootdeck
