#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "gui/mainwindow/MainWindowFixture.h"

namespace bootdeck::testing {
namespace {

// A message that comes from a file error keeps its text and carries, as its details, the
// host path that failed and the system's own text for the error: what tells a missing link
// target from a read-only mount.
class ErrorDetailsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    PutLiveFiles();
    tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  }
};

struct DetailsCase {
  const char* what;
  const char* preferences;
  std::function<void()> act;
  const char* message;
  const char* failedHostName;  // the last part of the host path named in the details
};

TEST_F(ErrorDetailsTest, FileErrorsNameTheHostPathAndTheSystemError) {
  const DetailsCase cases[] = {
      {"a missing DefaultPath", "DefaultPath=C:\\GONE\r\n", [] {},
       "Cannot open C:\\GONE - Path not found.", "GONE"},
      {"a preset's missing file", "", [this] { Element(2)->click(); },
       "The file C:\\CFG\\GONE.BAT could not be located. \n"
       "You must re-Set this preset button in order to Use it.",
       "GONE.BAT"},
      {"Use of a missing file", "",
       [this] {
         c().autoexecField->setCaption("C:\\CFG\\GONE.BAT");
         c().configField->setCaption("C:\\CFG\\NET.SYS");
         c().useButton->click();
       },
       "The file C:\\CFG\\GONE.BAT could not be located. \nUse Aborted.", "GONE.BAT"},
      {"Delete of a missing file", "Confirm=No\r\n",
       [this] {
         Element(2)->click();
         c().deleteButton->click();
       },
       "Sorry, the file C:\\CFG\\GONE.BAT could not be found.", "GONE.BAT"},
  };
  for (const DetailsCase& test : cases) {
    SCOPED_TRACE(test.what);
    tm.PutIni(QByteArray("[Button 1]\r\nLabel=x\r\n[Button 2]\r\nAutoexec=C:\\CFG\\GONE.BAT\r\n"
                         "Config=C:\\CFG\\NET.SYS\r\n[Preferences]\r\n") +
              test.preferences);
    Start();
    test.act();
    const auto box = std::find_if(tm.ui.boxes.begin(), tm.ui.boxes.end(), [&](const auto& b) {
      return b.text == QString::fromLatin1(test.message);
    });
    ASSERT_NE(box, tm.ui.boxes.end()) << tm.ui.Texts().join('|').toStdString();
    const QString details = box->details;
    EXPECT_TRUE(details.startsWith(tm.DriveC())) << details.toStdString();
    EXPECT_TRUE(details.contains(QString::fromLatin1(test.failedHostName), Qt::CaseInsensitive))
        << details.toStdString();
    EXPECT_TRUE(details.endsWith(QString::fromLocal8Bit(std::strerror(ENOENT))))
        << details.toStdString();
    window.reset();
    tm.ui.Clear();
  }
}

}  // namespace
}  // namespace bootdeck::testing
