#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/use/History.h"
#include "core/use/HistoryWalk.h"
#include "core/use/UndoLastUse.h"
#include "core/use/UseLivePair.h"
#include "support/FileSizeLimit.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

// A machine whose live pair starts as "0" and three presets whose pairs are "1", "2" and "3":
// the live files' bytes tell which Use is live.
class UndoWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    PutPair("C:\\", "AUTOEXEC.BAT", "CONFIG.SYS", "0");
    for (const char* n : {"1", "2", "3"}) PutPair("C:\\CFG\\", "P.BAT", "P.SYS", n);
  }
  void PutPair(const QString& folder, QString autoexec, QString config, const QByteArray& n) {
    if (folder != "C:\\") {
      autoexec.insert(1, n);
      config.insert(1, n);
    }
    tm.Put(folder + autoexec, "A" + n + "\r\n");
    tm.Put(folder + config, "C" + n + "\r\n");
  }
  // The Use of preset n, a minute after the last step.
  void Use(int n) {
    Tick();
    UseRequest request;
    request.autoexec = QStringLiteral("C:\\CFG\\P%1.BAT").arg(n);
    request.config = QStringLiteral("C:\\CFG\\P%1.SYS").arg(n);
    request.preset = static_cast<int16_t>(n);
    request.label = QStringLiteral("&%1 Set").arg(n);
    request.confirm = false;
    ASSERT_TRUE(UseLivePair(tm.platform(), request));
  }
  void Tick() { tm.system.now = tm.system.now.addSecs(60); }
  // Which pair is live: "0" to "3", or the two files' bytes when they are no one pair.
  QByteArray Live() const {
    const QByteArray autoexec = tm.Get("C:\\AUTOEXEC.BAT");
    const QByteArray config = tm.Get("C:\\CONFIG.SYS");
    if (autoexec.mid(1) == config.mid(1)) return autoexec.mid(1).trimmed();
    return autoexec + "|" + config;
  }
  // Runs step with Yes to its question; returns what it asked (or told) and whether it put
  // the files back.
  std::pair<QString, bool> Answered(const std::function<bool(const Platform&)>& step) {
    Tick();
    tm.ui.Clear();
    tm.ui.answers = {BoxAnswer::kYes};
    const bool done = step(tm.platform());
    return {tm.ui.Texts().join(" / "), done};
  }
  QStringList EntryNames() {
    QStringList names;
    for (const HistoryEntry& entry : History(tm.machine()).Entries()) names.append(entry.name);
    return names;
  }

  TempMachine tm;
};

// Three Uses, three undos, two redos and an undo after a redo: each undo steps one Use
// further back, each redo one forward again, and every question names the Use it concerns.
TEST_F(UndoWalk, EachUndoStepsOneUseBackAndEachRedoOneForward) {
  for (int n : {1, 2, 3}) Use(n);  // at 12:31, 12:32 and 12:33
  const QString files = "Put back c:\\autoexec.bat and c:\\config.sys";
  const struct {
    bool undo;
    const char* question;
    const char* live;
  } steps[] = {
      {true, " as they were before the Use of preset 3 (3 Set) on 7/4/1994 12:33:00 PM?", "2"},
      {true, " as they were before the Use of preset 2 (2 Set) on 7/4/1994 12:32:00 PM?", "1"},
      {true, " as they were before the Use of preset 1 (1 Set) on 7/4/1994 12:31:00 PM?", "0"},
      {false,
       "Make preset 1 (1 Set) live again, as the undone Use of 7/4/1994 12:31:00 PM left it?", "1"},
      {false,
       "Make preset 2 (2 Set) live again, as the undone Use of 7/4/1994 12:32:00 PM left it?", "2"},
      {true, " as they were before the Use of preset 2 (2 Set) on 7/4/1994 12:32:00 PM?", "1"},
      {false,
       "Make preset 2 (2 Set) live again, as the undone Use of 7/4/1994 12:32:00 PM left it?", "2"},
      {false,
       "Make preset 3 (3 Set) live again, as the undone Use of 7/4/1994 12:33:00 PM left it?", "3"},
      {false, "There is no undo to redo.", "3"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.question);
    const auto [asked, done] = Answered(step.undo ? UndoLastUse : RedoLastUndo);
    EXPECT_EQ(asked, (step.undo ? files : QString()) + step.question);
    EXPECT_EQ(done, QString(step.question).endsWith('?'));
    EXPECT_EQ(Live(), step.live);
  }
  for (int undo = 3; undo > 0; --undo) EXPECT_TRUE(Answered(UndoLastUse).second);
  EXPECT_EQ(Live(), "0");
  EXPECT_EQ(Answered(UndoLastUse), std::make_pair(QString("There is no Use to undo."), false));
}

// A redo takes back the last undo only while nothing else changed the pair since: neither a
// Use nor an edit or removal of a live file by hand. Each case undoes once more first.
TEST_F(UndoWalk, ARedoNeedsThePairAsTheUndoLeftIt) {
  for (int n : {1, 2, 3}) Use(n);
  const struct {
    const char* after;
    std::function<void()> change;
    const char* told;
  } cases[] = {
      {"a Use", [this] { Use(3); }, "There is no undo to redo."},
      {"an edit", [this] { tm.Put("C:\\CONFIG.SYS", "FILES=9\r\n"); },
       "There is no undo to redo: c:\\autoexec.bat and c:\\config.sys have changed since the "
       "undo on 7/4/1994 12:37:00 PM."},
      {"a removal", [this] { tm.files().Remove("C:\\AUTOEXEC.BAT"); },
       "There is no undo to redo: c:\\autoexec.bat and c:\\config.sys have changed since the "
       "undo on 7/4/1994 12:39:00 PM."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    ASSERT_TRUE(Answered(UndoLastUse).second);
    c.change();
    const QByteArray autoexec = tm.Exists("C:\\AUTOEXEC.BAT") ? tm.Get("C:\\AUTOEXEC.BAT") : "";
    const QByteArray config = tm.Get("C:\\CONFIG.SYS");
    EXPECT_EQ(Answered(RedoLastUndo), std::make_pair(QString(c.told), false));
    EXPECT_EQ(tm.Exists("C:\\AUTOEXEC.BAT") ? tm.Get("C:\\AUTOEXEC.BAT") : "", autoexec);
    EXPECT_EQ(tm.Get("C:\\CONFIG.SYS"), config);
  }
}

// restore takes any entry of the history, by the name history lists; the restore is a change
// of its own, which an undo takes back.
TEST_F(UndoWalk, RestorePutsBackThePairAsItWasBeforeAnEntry) {
  for (int n : {1, 2, 3}) Use(n);
  const QStringList names = EntryNames();
  ASSERT_EQ(names.size(), 3);
  const auto restore = [](const QString& id) {
    return [id](const Platform& platform) { return RestoreBefore(platform, id); };
  };
  EXPECT_EQ(Answered(restore(names[1])),
            std::make_pair(QString("Put back c:\\autoexec.bat and c:\\config.sys as they were "
                                   "before the Use of preset 2 (2 Set) on 7/4/1994 12:32:00 PM?"),
                           true));
  EXPECT_EQ(Live(), "1");
  EXPECT_EQ(
      Answered(restore("1994-07-04T12-00-00")),
      std::make_pair(QString("There is no entry 1994-07-04T12-00-00 in the history."), false));

  EXPECT_EQ(Answered(UndoLastUse).first,
            "Put back c:\\autoexec.bat and c:\\config.sys as they were before the restore on "
            "7/4/1994 12:34:00 PM?");
  EXPECT_EQ(Live(), "3");
  EXPECT_EQ(Answered(UndoLastUse).first.contains("preset 3"), true);
  EXPECT_EQ(Live(), "2");

  tm.ui.Clear();
  tm.ui.AnswerNo();
  EXPECT_FALSE(RestoreBefore(tm.platform(), names[2]));
  EXPECT_EQ(Live(), "2");
}

// An entry that lists only one file (its Use kept the live Config as its own) still restores
// the whole pair as it was before it: the other file comes from the next entry that kept it,
// not from what later Uses left live.
TEST_F(UndoWalk, RestoreBeforeAnEntryOfOneFileTakesTheOtherFromTheNextEntry) {
  Use(1);
  Tick();
  UseRequest own;
  own.autoexec = QStringLiteral("C:\\CFG\\P2.BAT");
  own.config = QStringLiteral("C:\\CONFIG.SYS");
  own.preset = 2;
  own.label = QStringLiteral("&2 Set");
  own.confirm = false;
  ASSERT_TRUE(UseLivePair(tm.platform(), own));
  ASSERT_EQ(Live(), "A2\r\n|C1\r\n");
  Use(3);
  const QList<HistoryEntry> entries = History(tm.machine()).Entries();
  ASSERT_EQ(entries.size(), 3);
  ASSERT_EQ(entries[1].files, QStringList{"c:\\autoexec.bat"});

  EXPECT_EQ(
      Answered([&](const Platform& platform) { return RestoreBefore(platform, entries[1].name); }),
      std::make_pair(QString("Put back c:\\autoexec.bat and c:\\config.sys as they were "
                             "before the Use of preset 2 (2 Set) on 7/4/1994 12:32:00 PM?"),
                     true));
  EXPECT_EQ(Live(), "1");
  EXPECT_TRUE(Answered(UndoLastUse).second);
  EXPECT_EQ(Live(), "3");
}

// The history's disk is full (here: no file may grow past 64 bytes, which the live files
// never reach, the undo's use.ini does): one question, and Yes undoes all the same. The
// entry undone goes, as its files are live again, so the next undo steps on from there.
TEST_F(UndoWalk, AFullHistoryAsksOnceAndMayUndoWithoutItsEntry) {
  Use(1);
  Use(2);
  const QString full =
      "The history is full: the disk of the machine directory has no room for the files this "
      "undo replaces. Undo without keeping the files it replaces?";
  const QStringList before = EntryNames();
  {
    const FileSizeLimit limit(64);
    tm.ui.Clear();
    tm.ui.AnswerYes();
    tm.ui.AnswerNo();
    EXPECT_FALSE(UndoLastUse(tm.platform()));
    ASSERT_EQ(tm.ui.Texts().size(), 2);
    EXPECT_EQ(tm.ui.Texts()[1], full);
    EXPECT_EQ(Live(), "2");
    EXPECT_EQ(EntryNames(), before);

    tm.ui.Clear();
    tm.ui.AnswerYes();
    tm.ui.AnswerYes();
    EXPECT_TRUE(UndoLastUse(tm.platform()));
    EXPECT_EQ(tm.ui.Texts().size(), 2);
    EXPECT_EQ(Live(), "1");
  }
  EXPECT_EQ(EntryNames(), before.mid(1));
  EXPECT_TRUE(Answered(UndoLastUse).first.contains("preset 1"));
  EXPECT_EQ(Live(), "0");
}

// The walk on histories that pruning and older versions leave: entries pruned from under
// an undo or redo, and the undos of undos that older versions recorded (each was a redo).
TEST(HistoryWalkTest, PassesOverWhatWasPrunedAndReadsOldUndosOfUndos) {
  // Oldest first: "u" a Use, "r" a restore, "U:x" an undo of x, "R:x" a redo of x; each
  // entry is named by its position from 1. A missing name was pruned.
  const struct {
    QStringList history;
    const char* toUndo;
    const char* toRedo;
  } cases[] = {
      {{"u", "u", "U:2"}, "1", "3"},
      {{"u", "u", "U:2", "U:3"}, "2", ""},  // older versions' undo of an undo
      {{"u", "u", "U:2", "U:3", "U:2"}, "1", "5"},
      {{"u", "U:9"}, "1", ""},            // the undone Use was pruned
      {{"u", "U:1", "R:9"}, "", "2"},     // so was the undo of this redo
      {{"u", "u", "U:2", "r"}, "4", ""},  // a restore ends the redos
      {{"u", "u", "U:2", "U:1", "R:4"}, "1", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.history.join(' ').toStdString());
    QList<HistoryEntry> newestFirst;
    for (qsizetype i = 0; i < c.history.size(); ++i) {
      const QString& step = c.history.at(i);
      HistoryEntry entry;
      entry.name = QString::number(i + 1);
      entry.kind = step == "u"             ? HistoryKind::kUse
                   : step == "r"           ? HistoryKind::kRestore
                   : step.startsWith("U:") ? HistoryKind::kUndo
                                           : HistoryKind::kRedo;
      entry.of = step.section(':', 1);
      newestFirst.prepend(entry);
    }
    const HistoryWalk walk = WalkHistory(newestFirst);
    EXPECT_EQ(walk.toUndo ? walk.toUndo->name : QString(), c.toUndo);
    EXPECT_EQ(walk.toRedo ? walk.toRedo->name : QString(), c.toRedo);
    if (walk.toRedo) {
      EXPECT_EQ(walk.redone->name, walk.toRedo->of);
    }
  }
}

}  // namespace
}  // namespace bootdeck::testing
