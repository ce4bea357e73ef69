#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <ctime>
#include <functional>

#include "core/dos/AtomicReplace.h"
#include "core/dos/DosFiles.h"
#include "core/dos/TextFile.h"
#include "core/profile/PrivateProfile.h"
#include "support/DosErrorOf.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ErrorOf;
using testing::TempMachine;

QByteArray Native(const QString& host) {
  return QFile::encodeName(host);
}

struct stat StatOf(const QString& host) {
  struct stat st {};
  ::stat(Native(host).constData(), &st);
  return st;
}

// Sets a file's last change this many minutes back.
void Age(const QString& host, int minutes) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - minutes * 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Native(host).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

class AtomicReplaceTest : public ::testing::Test {
 protected:
  QString Host(const char* dosPath) { return tm_.machine().HostPath(QString::fromLatin1(dosPath)); }
  // Every entry of a host folder, dot-files included.
  QStringList Entries(const char* dosDirectory) {
    QStringList names =
        QDir(Host(dosDirectory))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }

  TempMachine tm_;
};

TEST_F(AtomicReplaceTest, TargetStaysWholeUntilCommit) {
  tm_.Put("C:\\CFG\\MENU.SYS", "old");
  const QStringList before = Entries("C:\\CFG");
  {
    AtomicReplace replace(Host("C:\\CFG\\MENU.SYS"));
    replace.Write("new ");
    replace.Write("content");
    EXPECT_EQ(tm_.Get("C:\\CFG\\MENU.SYS"), "old");
    replace.Complete();
    EXPECT_EQ(tm_.Get("C:\\CFG\\MENU.SYS"), "old");
    // Ready under a temporary name that a FAT disk without long names can hold.
    QStringList waiting = Entries("C:\\CFG");
    ASSERT_TRUE(waiting.removeOne("MENU.SYS"));
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_TRUE(QRegularExpression("^~BD[0-9A-Z]{5}\\.TMP$").match(waiting.at(0)).hasMatch())
        << waiting.at(0).toStdString();
  }  // dropped without a commit
  EXPECT_EQ(tm_.Get("C:\\CFG\\MENU.SYS"), "old");
  EXPECT_EQ(Entries("C:\\CFG"), before);

  AtomicReplace replace(Host("C:\\CFG\\MENU.SYS"));
  replace.Write("new");
  replace.Commit();
  EXPECT_EQ(tm_.Get("C:\\CFG\\MENU.SYS"), "new");
  EXPECT_EQ(Entries("C:\\CFG"), before);
}

// A new file appears under its name only at Commit, whole, and a name taken meanwhile (another
// writer's file) is replaced like any other. Completed first, as a writer of several files
// does before it commits any, it already holds its room in the folder, under a temporary name.
TEST_F(AtomicReplaceTest, NewFileAppearsWholeAtCommit) {
  tm_.Put("C:\\CFG\\KEEP.SYS", "other");
  const QStringList before = Entries("C:\\CFG");
  for (const bool completedFirst : {false, true}) {
    for (const bool takenMeanwhile : {false, true}) {
      SCOPED_TRACE(QString("completed first %1, taken meanwhile %2")
                       .arg(completedFirst)
                       .arg(takenMeanwhile)
                       .toStdString());
      QFile::remove(Host("C:\\CFG\\NEW.SYS"));
      AtomicReplace replace(Host("C:\\CFG\\NEW.SYS"));
      replace.Write("new");
      if (completedFirst) {
        replace.Complete();
        QStringList waiting = Entries("C:\\CFG");
        for (const QString& name : before) waiting.removeOne(name);
        ASSERT_EQ(waiting.size(), 1);
        EXPECT_TRUE(QRegularExpression("^~BD[0-9A-Z]{5}\\.TMP$").match(waiting.at(0)).hasMatch());
      } else {
        EXPECT_EQ(Entries("C:\\CFG"), before);  // nothing named yet
      }
      if (takenMeanwhile) tm_.Put("C:\\CFG\\NEW.SYS", "theirs");
      replace.Commit();
      EXPECT_EQ(tm_.Get("C:\\CFG\\NEW.SYS"), "new");
      EXPECT_EQ(Entries("C:\\CFG"), QStringList(before) << "NEW.SYS");
    }
  }
}

// Every writer goes through the one replace: the file it replaces keeps its mode and owner,
// and the writer clears an old leftover in the folder.
TEST_F(AtomicReplaceTest, EveryWriterKeepsModeAndOwnerAndClearsLeftovers) {
  const struct {
    const char* writer;
    std::function<void(TempMachine&)> write;
  } writers[] = {
      {"copy", [](TempMachine& tm) { tm.files().FileCopy("C:\\NEW.INI", "C:\\BOOT\\T.INI"); }},
      {"text file",
       [](TempMachine& tm) {
         TextFileWriter out;
         out.Open(tm.machine(), "C:\\BOOT\\T.INI");
         out.WriteLine(QStringLiteral("[S]"));
         out.WriteLine(QStringLiteral("K=new"));
         out.Close();
       }},
      {"settings file",
       [](TempMachine& tm) {
         ASSERT_NE(tm.profile().WritePrivateProfileString("S", "K", "new", "C:\\BOOT\\T.INI"), 0);
       }},
  };
  // Root may give a file to another user, and must give it back after the replace.
  const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
  const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
  for (const auto& w : writers) {
    SCOPED_TRACE(w.writer);
    TempMachine tm;
    tm.Put("C:\\NEW.INI", "[S]\r\nK=new\r\n");
    tm.Put("C:\\BOOT\\T.INI", "[S]\r\nK=old\r\n");
    tm.Put("C:\\BOOT\\~BD0LD00.TMP", "debris");
    Age(tm.machine().HostPath("C:\\BOOT\\~BD0LD00.TMP"), 30);
    const QByteArray target = Native(tm.machine().HostPath("C:\\BOOT\\T.INI"));
    ASSERT_EQ(::chown(target.constData(), owner, group), 0);
    ASSERT_EQ(::chmod(target.constData(), 0604), 0);

    w.write(tm);

    EXPECT_EQ(tm.Get("C:\\BOOT\\T.INI"), "[S]\r\nK=new\r\n");
    const struct stat st = StatOf(tm.machine().HostPath("C:\\BOOT\\T.INI"));
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(QDir(tm.machine().HostPath("C:\\BOOT")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"T.INI"});
  }
}

// A crash leaves a temporary behind; the next write in its folder removes it, unless it is
// young enough to belong to a write still on its way. Earlier versions' temporaries of the
// target go too, and nothing that merely looks alike.
TEST_F(AtomicReplaceTest, NextWriteInTheFolderRemovesOldLeftovers) {
  tm_.Put("C:\\NEW.BAT", "new");
  tm_.Put("C:\\BOOT\\AUTOEXEC.BAT", "old");
  const struct {
    const char* name;
    int minutesOld;
    bool removed;
  } cases[] = {
      {"~BD4K2Z9.TMP", 11, true},
      {"~bd4k2z8.tmp", 60 * 24, true},  // as a FAT disk may show it
      {"~BD4K2Z7.TMP", 2, false},       // a second Bootdeck may be writing it now
      {".AUTOEXEC.BAT.1x9kq2", 11, true},
      {"AUTOEXEC.BAT.aBcDeF", 11, true},
      {".AUTOEXEC.BAT.1x9kq3", 2, false},
      {".CONFIG.SYS.1x9kq2", 11, false},  // another file's: left to its own next write
      {"AUTOEXEC.BAT.bak", 11, false},
      {"AUTOEXEC.BAT.backup2", 11, false},
      // A user's copies and an editor's swap file: words, not the random names we made.
      {"AUTOEXEC.BAT.backup", 11, false},
      {"AUTOEXEC.BAT.BACKUP", 11, false},
      {"AUTOEXEC.BAT.Backup", 11, false},
      {".AUTOEXEC.BAT.swp", 11, false},
      {".AUTOEXEC.BAT.2x9kq2a", 11, false},  // above any 32-bit number
      {".AUTOEXEC.BAT.1x9kq2a", 11, true},
      {".profile.1x9kq2", 11, false},
      {"~BD4K2Z9.TXT", 11, false},
      {"~BD4K2Z99.TMP", 11, false},
  };
  for (const auto& c : cases) {
    tm_.Put(QStringLiteral("C:\\BOOT\\") + c.name, "debris");
    Age(tm_.machine().HostPath(QStringLiteral("C:\\BOOT\\") + c.name), c.minutesOld);
  }
  QDir().mkpath(Host("C:\\BOOT") + "/~BD00000.TMP");  // a folder is nobody's temporary
  Age(Host("C:\\BOOT") + "/~BD00000.TMP", 60);
  tm_.Put("C:\\~BD4K2Z6.TMP", "in another folder");
  Age(Host("C:\\~BD4K2Z6.TMP"), 60);

  tm_.files().FileCopy("C:\\NEW.BAT", "C:\\BOOT\\AUTOEXEC.BAT");

  for (const auto& c : cases) {
    EXPECT_EQ(QFile::exists(tm_.machine().HostPath(QStringLiteral("C:\\BOOT\\") + c.name)),
              !c.removed)
        << c.name;
  }
  EXPECT_TRUE(QFileInfo(Host("C:\\BOOT") + "/~BD00000.TMP").isDir());
  EXPECT_TRUE(tm_.Exists("C:\\~BD4K2Z6.TMP"));
  EXPECT_EQ(tm_.Get("C:\\BOOT\\AUTOEXEC.BAT"), "new");
}

// The same file by device and inode, whatever path names it; a file not yet there is none.
TEST_F(AtomicReplaceTest, KnowsItsTargetByDeviceAndInode) {
  tm_.Put("C:\\BOOT\\MENU.SYS", "old");
  tm_.Put("C:\\BOOT\\OTHER.SYS", "old");
  ASSERT_TRUE(QFile::link(Host("C:\\BOOT\\MENU.SYS"), Host("C:\\") + "/LINK.SYS"));
  ASSERT_EQ(::link(Native(Host("C:\\BOOT\\MENU.SYS")).constData(),
                   Native(Host("C:\\") + "/HARD.SYS").constData()),
            0);
  AtomicReplace replace(Host("C:\\BOOT\\MENU.SYS"));
  for (const char* path :
       {"C:\\BOOT\\MENU.SYS", "c:\\boot\\menu.sys", "C:\\LINK.SYS", "C:\\HARD.SYS"}) {
    EXPECT_TRUE(replace.IsTarget(Host(path))) << path;
  }
  EXPECT_FALSE(replace.IsTarget(Host("C:\\BOOT\\OTHER.SYS")));
  EXPECT_FALSE(AtomicReplace(Host("C:\\BOOT\\NEW.SYS")).IsTarget(Host("C:\\BOOT\\NEW.SYS")));
}

}  // namespace
}  // namespace bootdeck
