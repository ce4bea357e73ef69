#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <iterator>

#include "core/dos/DosFiles.h"
#include "core/dos/HistoryFolder.h"
#include "core/use/History.h"
#include "core/use/UseLivePair.h"
#include "support/DosErrorOf.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

ino_t Inode(const QString& hostPath) {
  struct stat st {};
  return ::stat(QFile::encodeName(hostPath).constData(), &st) == 0 ? st.st_ino : 0;
}

HistoryEntry At(const QDateTime& when) {
  HistoryEntry entry;
  entry.time = when;
  entry.preset = 2;
  entry.label = "Net";
  return entry;
}

const QStringList kPair{"c:\\autoexec.bat", "c:\\config.sys"};

// On the drive's file system the kept file is the old file itself, by a hard link: the
// replace that follows puts a new file in its place and leaves the old one to the history.
TEST(History, KeepsTheOldFileByAHardLinkOnTheSameFileSystem) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "OLD\r\n");
  const QString live = tm.machine().HostPath("C:\\AUTOEXEC.BAT");
  const ino_t old = Inode(live);
  const History history(tm.machine());
  const HistoryEntry entry = history.Record(At(tm.system.now), kPair).entry;

  EXPECT_EQ(entry.name, "1994-07-04T12-30-00");
  EXPECT_EQ(entry.created, QStringList{"c:\\config.sys"});
  const QString kept = tm.Root() + "/history/1994-07-04T12-30-00/AUTOEXEC.BAT";
  EXPECT_EQ(Inode(kept), old);
  EXPECT_FALSE(QFile::exists(tm.Root() + "/history/1994-07-04T12-30-00/CONFIG.SYS"));

  tm.Put("C:\\NEW.BAT", "NEW\r\n");
  tm.files().FileCopy("C:\\NEW.BAT", "C:\\AUTOEXEC.BAT");
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "NEW\r\n");
  EXPECT_NE(Inode(live), old);
  history.PutBack(entry, "c:\\autoexec.bat");
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "OLD\r\n");
}

// A live file that is a symbolic link (to a file kept elsewhere on the drive) is kept as the
// file it points to: the Use writes new content into that file, and the undo must find the
// old content, not the link.
TEST(History, KeepsTheFileALiveLinkPointsTo) {
  TempMachine tm;
  tm.Put("C:\\BOOT\\AUTOEXEC.BAT", "OLD\r\n");
  const QString target = tm.machine().HostPath("C:\\BOOT\\AUTOEXEC.BAT");
  ASSERT_TRUE(QFile::link(target, tm.machine().HostPath("C:\\") + "/AUTOEXEC.BAT"));
  const History history(tm.machine());
  const HistoryEntry entry = history.Record(At(tm.system.now), kPair).entry;
  const QString kept = tm.Root() + "/history/" + entry.name + "/AUTOEXEC.BAT";
  EXPECT_FALSE(QFileInfo(kept).isSymLink());
  EXPECT_EQ(Inode(kept), Inode(target));

  tm.Put("C:\\NEW.BAT", "NEW\r\n");
  tm.files().FileCopy("C:\\NEW.BAT", "C:\\AUTOEXEC.BAT");
  EXPECT_EQ(tm.Get("C:\\BOOT\\AUTOEXEC.BAT"), "NEW\r\n");
  history.PutBack(entry, "c:\\autoexec.bat");
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "OLD\r\n");
}

// A drive on another file system than the machine directory: the history copies the bytes.
TEST(History, CopiesTheOldFileFromAnotherFileSystem) {
  if (!QFileInfo("/dev/shm").isDir()) GTEST_SKIP() << "no /dev/shm";
  QTemporaryDir machineDir("/dev/shm/bootdeck-history-XXXXXX");
  QTemporaryDir drive;  // under /tmp
  ASSERT_TRUE(machineDir.isValid() && drive.isValid());
  QDir().mkpath(machineDir.path() + "/dosdevices");
  ASSERT_TRUE(QFile::link(drive.path(), machineDir.path() + "/dosdevices/c:"));
  {
    QFile file(drive.path() + "/CONFIG.SYS");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FILES=30\r\n");
  }
  struct stat a {};
  struct stat b {};
  ::stat(QFile::encodeName(drive.path()).constData(), &a);
  ::stat(QFile::encodeName(machineDir.path()).constData(), &b);
  if (a.st_dev == b.st_dev) GTEST_SKIP() << "/dev/shm and the temporary folder share a device";

  const Machine machine(machineDir.path());
  const History history(machine);
  const HistoryEntry entry = history.Record(At(QDateTime::currentDateTime()), kPair).entry;
  const QString kept = machineDir.path() + "/history/" + entry.name + "/CONFIG.SYS";
  QFile copy(kept);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), "FILES=30\r\n");
  EXPECT_NE(Inode(kept), Inode(drive.path() + "/CONFIG.SYS"));
}

TEST(History, EntriesOfOneSecondAreNumberedAndOnlyTheNewestFiftyStay) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "A\r\n");
  const History history(tm.machine());
  const QDateTime start(QDate(1994, 7, 4), QTime(12, 0, 0));
  for (int i = 0; i < 12; ++i) history.Record(At(start), kPair);
  QStringList names;
  for (const HistoryEntry& entry : history.Entries()) names.append(entry.name);
  EXPECT_EQ(names.mid(0, 3), QStringList({"1994-07-04T12-00-00-12", "1994-07-04T12-00-00-11",
                                          "1994-07-04T12-00-00-10"}));
  EXPECT_EQ(names.last(), "1994-07-04T12-00-00");

  for (int i = 1; i <= 50; ++i) history.Record(At(start.addSecs(i)), kPair);
  history.Prune();
  const QList<HistoryEntry> kept = history.Entries();
  ASSERT_EQ(kept.size(), History::kKeptEntries);
  EXPECT_EQ(kept.first().name, "1994-07-04T12-00-50");
  EXPECT_EQ(kept.last().name, "1994-07-04T12-00-01");
  EXPECT_EQ(QDir(tm.Root() + "/history").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
            History::kKeptEntries);
}

// A clock set back (a machine whose clock battery is flat, the end of summer time) never puts
// a new entry behind older ones: it would be the first pruned and never offered for undo.
TEST(History, AnEntryMadeAfterTheClockWentBackIsStillTheNewest) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "A\r\n");
  const History history(tm.machine());
  const QDateTime later(QDate(2026, 12, 20), QTime(12, 0, 0));
  for (int i = 0; i < History::kKeptEntries; ++i) history.Record(At(later.addSecs(i)), kPair);
  const QDateTime earlier(QDate(1994, 7, 4), QTime(12, 30, 0));
  const HistoryEntry made = history.Record(At(earlier), kPair).entry;
  history.Prune();
  const std::optional<HistoryEntry> newest = history.Newest();
  ASSERT_TRUE(newest.has_value());
  EXPECT_EQ(newest->name, made.name);
  EXPECT_EQ(newest->time, earlier);
  EXPECT_EQ(history.Record(At(earlier), kPair).entry.name, "2026-12-20T12-00-49-3");
}

// Only folders named after a real time (and a number from 2 for a second taken) are
// entries; anything else a user put into the history folder is neither offered nor pruned.
TEST(History, OnlyFoldersNamedAfterATimeAreEntries) {
  TempMachine tm;
  const History history(tm.machine());
  const QString folder = tm.Root() + "/history/";
  const QString notEntries[] = {
      "notes",
      "1994-13-04T12-30-00",  // no 13th month
      "1994-02-30T12-30-00",  // no 30 February
      "1994-07-04T24-30-00",
      "1994-07-04T12-30-60",
      "1994-07-04 12-30-00",
      "1994-07-04T12:30:00",
      "1994-07-0aT12-30-00",
      "1994-07-04T12-30",
      "1994-07-04T12-30-00-1",
      "1994-07-04T12-30-00-x",
      "1994-07-04T12-30-00x",
  };
  for (const QString& name : notEntries) {
    const HistoryEntry entry = history.Record(At(tm.system.now), kPair).entry;
    ASSERT_TRUE(QDir().rename(folder + entry.name, folder + name)) << name.toStdString();
  }
  history.Record(At(tm.system.now), kPair);
  history.Record(At(tm.system.now), kPair);
  history.Record(At(QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59))), kPair);
  QStringList names;
  for (const HistoryEntry& entry : history.Entries()) names.append(entry.name);
  EXPECT_EQ(names,
            QStringList({"2000-02-29T23-59-59", "1994-07-04T12-30-00-2", "1994-07-04T12-30-00"}));
  history.Prune();
  for (const QString& name : notEntries)
    EXPECT_TRUE(QFileInfo(folder + name).isDir()) << name.toStdString();
}

// Removing an entry takes everything in it, also a folder someone put there.
TEST(History, RemovingAnEntryLeavesNothingOfIt) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "A\r\n");
  const History history(tm.machine());
  const HistoryEntry plain = history.Record(At(tm.system.now), kPair).entry;
  const HistoryEntry cluttered = history.Record(At(tm.system.now), kPair).entry;
  const QString folder = tm.Root() + "/history/" + cluttered.name;
  ASSERT_TRUE(QDir().mkpath(folder + "/notes/old"));
  QFile note(folder + "/notes/old/note.txt");
  ASSERT_TRUE(note.open(QIODevice::WriteOnly));
  note.close();
  for (const HistoryEntry& entry : {plain, cluttered}) {
    history.Remove(entry);
    EXPECT_FALSE(QFileInfo::exists(tm.Root() + "/history/" + entry.name))
        << entry.name.toStdString();
  }
  EXPECT_EQ(tm.Get("C:\\AUTOEXEC.BAT"), "A\r\n");
}

// The folder of a removed entry may serve the next one: nothing of the old entry goes along,
// and a name that is taken stays taken.
TEST(History, ARemovedEntryLeavesNothingToTheNextOne) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "A\r\n");
  tm.Put("C:\\CONFIG.SYS", "C\r\n");
  const History history(tm.machine());
  history.Remove(history.Record(At(tm.system.now), kPair).entry);
  ASSERT_TRUE(QFile::remove(tm.machine().HostPath("C:\\CONFIG.SYS")));

  const HistoryEntry next = history.Record(At(tm.system.now), kPair).entry;
  EXPECT_EQ(next.name, "1994-07-04T12-30-00");
  EXPECT_EQ(next.created, QStringList{"c:\\config.sys"});
  EXPECT_EQ(QDir(tm.Root() + "/history/" + next.name).entryList(QDir::Files | QDir::Hidden),
            QStringList({"AUTOEXEC.BAT", "use.ini"}));
  EXPECT_EQ(history.Record(At(tm.system.now), kPair).entry.name, "1994-07-04T12-30-00-2");
  QStringList names;
  for (const HistoryEntry& entry : history.Entries()) names.append(entry.name);
  EXPECT_EQ(names, QStringList({"1994-07-04T12-30-00-2", "1994-07-04T12-30-00"}));
}

// The steps on an entry's files, in order, as a crash would cut them: "+name" for a file
// renamed into place, "-name" for one removed.
class FolderSteps {
 public:
  explicit FolderSteps(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_DELETE | IN_MOVED_TO);
  }
  ~FolderSteps() { ::close(fd_); }
  QStringList Taken() const {
    QStringList steps;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) {
          steps.append(QLatin1String((event->mask & IN_DELETE) ? "-" : "+") +
                       QString::fromLocal8Bit(event->name));
        }
        at += sizeof(inotify_event) + event->len;
      }
    }
    return steps;
  }

 private:
  int fd_;
};

// A crash between two steps must leave an entry whose use.ini names only files it still
// holds: its description changes before a kept file goes, and goes before the kept files.
TEST(History, TheDescriptionChangesBeforeTheKeptFilesGo) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "A\r\n");
  tm.Put("C:\\CONFIG.SYS", "C\r\n");
  const History history(tm.machine());
  HistoryEntry entry = history.Record(At(tm.system.now), kPair).entry;
  const FolderSteps steps(tm.Root() + "/history/" + entry.name);
  history.Forget(entry, "c:\\config.sys");
  EXPECT_EQ(steps.Taken(), QStringList({"+use.ini", "-CONFIG.SYS"}));
  EXPECT_EQ(history.Newest()->files, QStringList{"c:\\autoexec.bat"});
  history.Remove(entry);
  EXPECT_EQ(steps.Taken(), QStringList({"-use.ini", "-AUTOEXEC.BAT"}));
}

TEST(History, AnEntryWithoutItsDescriptionIsNeverOffered) {
  TempMachine tm;
  const History history(tm.machine());
  HistoryEntry described = At(tm.system.now);
  described.autoexecSource = "C:\\CFG\\NET.BAT";
  described.configSource = "C:\\CFG\\NET.SYS";
  history.Record(described, kPair);
  QDir().mkpath(tm.Root() + "/history/1994-07-04T13-00-00");  // cut short by a crash
  const std::optional<HistoryEntry> newest = history.Newest();
  ASSERT_TRUE(newest.has_value());
  EXPECT_EQ(newest->name, "1994-07-04T12-30-00");
  EXPECT_EQ(newest->time, tm.system.now);
  EXPECT_EQ(newest->preset, 2);
  EXPECT_EQ(newest->label, "Net");
  EXPECT_EQ(newest->configSource, "C:\\CFG\\NET.SYS");
  EXPECT_EQ(newest->files, kPair);
  EXPECT_EQ(newest->created, kPair);
}

// An entry a kill cut short before its use.ini (or whose use.ini a crash emptied) is never
// offered; the next Use removes it, and it takes no real entry's place among those kept.
TEST(History, TheNextUseRemovesEntriesCutShortBeforeTheirDescription) {
  TempMachine tm;
  tm.Put("C:\\AUTOEXEC.BAT", "A\r\n");
  tm.Put("C:\\CONFIG.SYS", "C\r\n");
  tm.Put("C:\\CFG\\NET.BAT", "NET\r\n");
  tm.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
  const History history(tm.machine());
  for (int i = 0; i < History::kKeptEntries; ++i) {
    history.Record(At(tm.system.now.addSecs(-3600 + i)), kPair);
  }
  const QString folder = tm.Root() + "/history/";
  const QString cutShort[] = {"1994-07-04T12-30-10", "1994-07-04T12-30-20"};
  for (const QString& name : cutShort) ASSERT_TRUE(QDir().mkpath(folder + name));
  for (const char* file : {"1994-07-04T12-30-10/AUTOEXEC.BAT", "1994-07-04T12-30-20/use.ini"}) {
    QFile empty(folder + file);  // a kept file without use.ini; a use.ini a crash emptied
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(history.Entries().size(), History::kKeptEntries);

  tm.system.now = tm.system.now.addSecs(60);
  UseRequest request;
  request.autoexec = "C:\\CFG\\NET.BAT";
  request.config = "C:\\CFG\\NET.SYS";
  request.preset = 2;
  request.confirm = false;
  ASSERT_TRUE(UseLivePair(tm.platform(), request));
  const QList<HistoryEntry> entries = history.Entries();
  ASSERT_EQ(entries.size(), History::kKeptEntries);
  EXPECT_EQ(entries.first().name, "1994-07-04T12-31-00");
  for (const QString& name : cutShort)
    EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
  EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
            History::kKeptEntries);
}

// The prune looks into every entry from the history folder opened once; each shape an entry
// can have gets the answer that the walk to it gives, links included.
TEST(History, EachEntryIsLookedIntoAsTheWalkToItLooks) {
  TempMachine tm;
  const QString folder = tm.Root() + "/history/";
  const QString outside = tm.Root() + "-outside";
  ASSERT_TRUE(QDir().mkpath(outside + "/entry"));
  const auto put = [](const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  put(outside + "/entry/use.ini", "[Use]\r\n");
  struct Shape {
    const char* entry;
    std::function<void(const QString& path)> make;
    bool holds;
  };
  const Shape shapes[] = {
      {"2027-01-01T10-00-01", [&](const QString& p) { put(p + "/use.ini", "[Use]\r\n"); }, true},
      {"2027-01-01T10-00-02", [&](const QString& p) { put(p + "/use.ini", ""); }, false},
      {"2027-01-01T10-00-03", [&](const QString& p) { put(p + "/AUTOEXEC.BAT", "A\r\n"); }, false},
      {"2027-01-01T10-00-04",
       [&](const QString& p) {
         QDir().mkpath(p);
         QFile::link(outside + "/entry/use.ini", p + "/use.ini");  // the link itself is looked at
       },
       true},
      {"2027-01-01T10-00-05",  // an entry that is a link to another one inside
       [&](const QString& p) { QFile::link(folder + "2027-01-01T10-00-01", p); }, true},
      {"2027-01-01T10-00-06", [&](const QString& p) { put(p, "not a folder"); }, false},
  };
  QStringList entries;
  for (const Shape& shape : shapes) {
    shape.make(folder + shape.entry);
    entries.append(shape.entry);
  }
  entries.append("2027-01-01T10-00-07");  // not there at all

  const HistoryFolder history(tm.machine());
  const QList<bool> holds = history.HoldEach(entries, "use.ini");
  ASSERT_EQ(holds.size(), entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries.at(i).toStdString());
    EXPECT_EQ(holds.at(i), history.Holds(entries.at(i), "use.ini"));
    EXPECT_EQ(holds.at(i), i < qsizetype(std::size(shapes)) && shapes[i].holds);
  }

  // An entry that leads out of the machine directory is refused as the walk refuses it.
  ASSERT_TRUE(QFile::link(outside + "/entry", folder + "2027-01-01T10-00-08"));
  EXPECT_EQ(
      ErrorOf([&] { history.HoldEach(entries + QStringList{"2027-01-01T10-00-08"}, "use.ini"); }),
      75);
  QDir(outside).removeRecursively();
}

}  // namespace
}  // namespace bootdeck::testing
