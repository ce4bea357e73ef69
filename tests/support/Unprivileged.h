#pragma once

#include <QProcessEnvironment>

namespace bootdeck::testing {

// Permission bits on reading do not stop root, and the suite runs as root in CI. A case about
// them starts with
//   if (RanUnprivileged()) return;
// As root, this runs the current test once more in a child process as an unprivileged user
// (setpriv, uid and gid 65534, no supplementary groups), records a failure when that run
// fails or does not run the test, and returns true. For any other user it returns false and
// the test goes on as it is. The variables in extra are set for the child run, which tells
// that run what the privileged one prepared for it.
bool RanUnprivileged(const QProcessEnvironment& extra = {});

}  // namespace bootdeck::testing
