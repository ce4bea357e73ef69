#include "core/use/OncePutBack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>

#include "core/dos/Process.h"
#include "core/use/History.h"
#include "core/use/UseLivePair.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// What a start on the machine does with the put-back that a use --once left: nothing while
// that --once still runs, a note while the emulator still has the machine, else the pair
// that was live before comes back (as an undo), unless the start-up files changed.
TEST(OncePutBackTest, AStartFinishesWhatAnEndedOnceLeft) {
  const OncePutBack::Holder self{::getpid(), Process::StartOf(::getpid())};
  const OncePutBack::Holder gone{::getpid(), "0"};  // the id, given to another process since
  const QString kWaits =
      "A use --once ended while its emulator still runs: the start-up files it made live are "
      "put back at the first start after the emulator has ended.";
  const QString kNow =
      "A use --once ended before it could put back the start-up files that were live before "
      "it: they are put back now.";
  const QString kChanged =
      "The start-up files have changed since use --once made them live: they are left as they "
      "are, nothing is put back.";
  const struct {
    const char* name;
    OncePutBack::Holder owner;
    OncePutBack::Holder started;
    bool emulatorRuns;
    QByteArray changedTo;  // what the machine wrote into AUTOEXEC.BAT meanwhile
    QStringList said;
    QByteArray live;
    bool left;  // the record stays
  } cases[] = {
      {"its --once still runs", self, {}, false, {}, {}, "NEW", true},
      {"its emulator still runs", gone, {}, true, {}, {kWaits}, "NEW", true},
      {"what it started still runs", gone, self, false, {}, {kWaits}, "NEW", true},
      {"all ended", gone, gone, false, {}, {kNow}, "OLD", false},
      {"the files changed", gone, {}, false, "SETUP", {kNow, kChanged}, "SETUP", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempMachine tm;
    tm.Put("C:\\AUTOEXEC.BAT", "OLD");
    tm.Put("C:\\CONFIG.SYS", "OLD");
    tm.Put("C:\\CFG\\NEW.BAT", "NEW");
    tm.Put("C:\\CFG\\NEW.SYS", "NEW");
    UseRequest request;
    request.autoexec = "C:\\CFG\\NEW.BAT";
    request.config = "C:\\CFG\\NEW.SYS";
    request.preset = 2;
    request.confirm = false;
    QString entry;
    request.entryName = &entry;
    ASSERT_TRUE(UseLivePair(tm.platform(), request));
    ASSERT_FALSE(entry.isEmpty());
    OncePutBack record = OncePutBack::Of(tm.platform(), entry);
    record.owner = c.owner;
    record.started = c.started;
    record.Write(tm.machine());
    if (!c.changedTo.isEmpty()) tm.Put("C:\\AUTOEXEC.BAT", c.changedTo);
    tm.system.machineRunning = c.emulatorRuns;
    tm.ui.Clear();

    FinishLeftPutBack(tm.platform());
    EXPECT_EQ(tm.ui.Texts(), c.said);
    EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), c.live);
    EXPECT_EQ(OncePutBack::Read(tm.machine()).has_value(), c.left);
    const QList<HistoryEntry> entries = History(tm.machine()).Entries();
    EXPECT_EQ(entries.size(), c.live == "OLD" ? 2 : 1) << "the put-back is an undo in the history";
  }
}

// The record reads back as it was written; one that is not a whole record is none.
TEST(OncePutBackTest, TheRecordReadsBackAsWritten) {
  TempMachine tm;
  OncePutBack record;
  record.entry = "2027-01-03T00-41-45";
  record.owner = {123, "456"};
  record.started = {789, "1011"};
  record.written = {{"c:\\autoexec.bat", "ab12"}, {"c:\\config.sys", {}}};
  record.Write(tm.machine());
  const std::optional<OncePutBack> read = OncePutBack::Read(tm.machine());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->entry, record.entry);
  EXPECT_EQ(read->owner.pid, 123);
  EXPECT_EQ(read->owner.start, "456");
  EXPECT_EQ(read->started.pid, 789);
  EXPECT_EQ(read->written.size(), 2);
  EXPECT_EQ(read->written.at(0).file, "c:\\autoexec.bat");
  EXPECT_EQ(read->written.at(0).hash, "ab12");
  EXPECT_TRUE(read->written.at(1).hash.isEmpty()) << "a file the Use left missing";

  OncePutBack::Remove(tm.machine());
  EXPECT_FALSE(QFileInfo::exists(tm.Root() + "/once-pending"));
  EXPECT_FALSE(OncePutBack::Read(tm.machine()).has_value());
  OncePutBack::Remove(tm.machine());  // nothing to remove is no failure
}

}  // namespace
}  // namespace bootdeck::testing
