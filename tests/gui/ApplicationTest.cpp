#include "gui/Application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/dos/DosError.h"
#include "support/ScriptedUserInterface.h"

namespace bootdeck {
namespace {

using testing::ScriptedUserInterface;

// The net under the handlers: what escapes the delivery of an event is shown and the
// program goes on; a delivery that throws nothing passes its result through, silently.
TEST(ApplicationTest, AnErrorThatEscapesAHandlerIsShownAndTheProgramGoesOn) {
  const struct {
    std::function<bool()> deliver;
    bool result;
    QString text;  // empty: no box
  } cases[] = {
      {[] { return true; }, true, {}},
      {[]() -> bool { throw DosError(DosErrorNumber::FileNotFound); }, false,
       "Error #  53.  File not found"},
      {[]() -> bool { throw DosError(DosErrorNumber::DiskFull); }, false,
       "Error #  61.  Disk full"},
      {[]() -> bool { throw std::runtime_error("vector too long"); }, false,
       "Unexpected error: vector too long"},
      {[]() -> bool { throw 42; }, false, "Unexpected error: an exception of unknown type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ScriptedUserInterface ui;
    EXPECT_EQ(Application::DeliverShowingErrors(&ui, c.deliver), c.result);
    QList<ScriptedUserInterface::Box> expected;
    if (!c.text.isEmpty()) expected.append({c.text, 16, "Bootdeck"});
    EXPECT_EQ(ui.boxes, expected);
  }
}

}  // namespace
}  // namespace bootdeck
