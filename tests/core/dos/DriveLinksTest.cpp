// Links on a folder drive, run through the real drive: one that stays inside (or leads into a
// folder the machine allows) is what it points to; any other is a file that cannot be
// reached, for reading, writing, deleting and listing alike, and the host file it names is
// neither read nor changed.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "core/dos/DosError.h"
#include "core/dos/Drive.h"
#include "core/dos/FileBytes.h"
#include "core/dos/HistoryFolder.h"
#include "core/editor/ConfirmedEditors.h"
#include "core/editor/EditedCopies.h"
#include "core/system/MachineConfig.h"
#include "support/DosErrorOf.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::ErrorOf;
using testing::TempMachine;

QString S(const char* text) {
  return QString::fromLatin1(text);
}

QStringList P(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list.append(S(name));
  return list;
}

void Write(const QString& hostPath, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(hostPath).path());
  QFile file(hostPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadHost(const QString& hostPath) {
  QFile file(hostPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The reason a failed action gives in its details, or nothing.
QString ReasonOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DosError& error) {
    return error.reason;
  }
  return {};
}

// A machine and a host folder beside it, whose files stand in for the user's own
// (~/.bashrc).
struct World {
  World() {
    Write(Outside("bashrc"), "SECRET\n");
    Write(Outside("games/GAME.BAT"), "SECRET GAME\r\n");
    m.Put(S("C:\\CONFIGS\\REAL.BAT"), "REAL\r\n");
    m.Put(S("C:\\GAMES2\\GAME.BAT"), "INSIDE GAME\r\n");
  }
  QString Outside(const char* name) const { return outside.path() + u'/' + S(name); }
  Drive& C() { return *m.machine().DriveFor(QLatin1Char('C')); }

  QTemporaryDir outside;
  TempMachine m;
};

class DriveLinksTest : public ::testing::Test, protected World {};

// Ends the whole test program when a case has not finished in time: a read that waits on a
// pipe would otherwise hang the suite instead of failing.
class TimeLimit {
 public:
  explicit TimeLimit(const char* what) : what_(what) {
    watcher_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (!done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; })) {
        std::fprintf(stderr, "%s did not finish within 20 seconds\n", what_);
        std::_Exit(1);
      }
    });
  }
  ~TimeLimit() {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    watcher_.join();
  }
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;

 private:
  const char* what_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread watcher_;
};

TEST(DriveLinks, ALinkIsFollowedOnlyWhereItStaysInsideTheDriveOrIsAllowed) {
  enum class Kind { kFile, kFolder };
  const struct {
    const char* what;
    Kind kind;
    std::function<QString(const World&)> target;  // the link's text
    bool allowOutside;                            // the outside folder is listed in AllowLinksTo
    bool reachable;
    const char* content;  // what the path reads when reachable
  } cases[] = {
      {"file link to a host file", Kind::kFile, [](auto& t) { return t.Outside("bashrc"); }, false,
       false, ""},
      {"relative file link that climbs out", Kind::kFile,
       [](auto& t) { return QDir(t.m.DriveC()).relativeFilePath(t.Outside("bashrc")); }, false,
       false, ""},
      {"folder link to a host folder", Kind::kFolder, [](auto& t) { return t.Outside("games"); },
       false, false, ""},
      {"relative file link inside", Kind::kFile,
       [](auto&) { return S("CONFIGS/../CONFIGS/REAL.BAT"); }, false, true, "REAL\r\n"},
      {"absolute file link inside", Kind::kFile,
       [](auto& t) { return t.m.DriveC() + S("/CONFIGS/REAL.BAT"); }, false, true, "REAL\r\n"},
      {"relative folder link inside", Kind::kFolder, [](auto&) { return S("GAMES2"); }, false, true,
       "INSIDE GAME\r\n"},
      {"absolute folder link inside", Kind::kFolder,
       [](auto& t) { return t.m.DriveC() + S("/GAMES2"); }, false, true, "INSIDE GAME\r\n"},
      {"folder link into an allowed folder", Kind::kFolder,
       [](auto& t) { return t.Outside("games"); }, true, true, "SECRET GAME\r\n"},
      {"file link into an allowed folder", Kind::kFile,
       [](auto& t) { return t.Outside("games/GAME.BAT"); }, true, true, "SECRET GAME\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    TempMachine& m = w.m;
    const auto C = [&w]() -> Drive& { return w.C(); };
    const auto Outside = [&w](const char* name) { return w.Outside(name); };
    m.machine().SetLinkFolders(c.allowOutside ? QStringList{Outside("games")} : QStringList{});
    const bool folder = c.kind == Kind::kFolder;
    const char* linkName = folder ? "GAMES" : "LINK.BAT";
    ASSERT_TRUE(QFile::link(c.target(w), m.DriveC() + u'/' + S(linkName)));
    const QStringList file = folder ? P({"GAMES", "GAME.BAT"}) : P({"LINK.BAT"});
    const QStringList fresh = folder ? P({"GAMES", "NEW.BAT"}) : P({"LINK.BAT"});
    const QStringList rootList = folder ? C().List({}).folders : C().List({}).files;

    if (c.reachable) {
      EXPECT_EQ(C().ReadFile(file), c.content);
      EXPECT_TRUE(rootList.contains(S(linkName)));
      EXPECT_TRUE(C().Resolve(file).exists);
      const std::unique_ptr<FileReplacement> out = C().Replace(fresh);
      out->Write("NEW\r\n");
      out->Commit();
      EXPECT_EQ(C().ReadFile(fresh), "NEW\r\n");
      EXPECT_TRUE(QFileInfo(m.DriveC() + u'/' + S(linkName)).isSymLink());  // the link stays
      continue;
    }
    const QString why = S("C:\\") + S(linkName) + S(" leads outside drive C");
    EXPECT_EQ(ErrorOf([&] { C().ReadFile(file); }), folder ? 76 : 53);
    EXPECT_EQ(ErrorOf([&] { C().Examine(file); }), folder ? 76 : 53);
    EXPECT_EQ(ReasonOf([&] { C().ReadFile(file); }), why);
    EXPECT_FALSE(rootList.contains(S(linkName)));
    EXPECT_EQ(C().Resolve(file).leadsOutside, P({linkName}));
    EXPECT_EQ(C().Identity(file), QByteArray());
    EXPECT_EQ(ErrorOf([&] { C().Replace(fresh); }), 75);
    EXPECT_EQ(ReasonOf([&] { C().Replace(fresh); }), why);
    EXPECT_EQ(ErrorOf([&] { C().Remove(file); }), 75);
    if (folder) {
      EXPECT_EQ(ErrorOf([&] { C().List(P({"GAMES"})); }), 76);
      EXPECT_EQ(ErrorOf([&] { C().MakeFolder(P({"GAMES", "SUB"})); }), 75);
    }
    EXPECT_TRUE(QFileInfo(m.DriveC() + u'/' + S(linkName)).isSymLink());
    EXPECT_EQ(ReadHost(Outside("bashrc")), "SECRET\n");
    EXPECT_EQ(ReadHost(Outside("games/GAME.BAT")), "SECRET GAME\r\n");
    EXPECT_EQ(QDir(Outside("games")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              P({"GAME.BAT"}));
  }
}

// The machine directory's own files keep to it as a drive's keep to the drive: a link in
// there that leads out is neither followed nor written through.
TEST(DriveLinks, TheMachineDirectorysOwnFilesStayInsideIt) {
  const auto link = [](const QString& target, const QString& at) {
    ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
  };
  const struct {
    const char* what;
    std::function<void(World&)> setUp;
    std::function<void(World&)> action;  // fails, or does nothing outside
  } cases[] = {
      {"history/ leads out",
       [&](World& w) { link(w.Outside("games"), w.m.Root() + S("/history")); },
       [](World& w) {
         const HistoryFolder history(w.m.machine());
         EXPECT_EQ(ErrorOf([&] { history.CreateEntry(QDateTime::currentDateTime()); }), 75);
         EXPECT_EQ(ErrorOf([&] { history.Entries(); }), 75);
       }},
      {"an entry of history/ leads out",
       [&](World& w) {
         QDir().mkpath(w.m.Root() + S("/history"));
         link(w.Outside("games"), w.m.Root() + S("/history/2027-01-02T10-00-00"));
       },
       [](World& w) {
         const HistoryFolder history(w.m.machine());
         EXPECT_EQ(ErrorOf([&] { history.Read(S("2027-01-02T10-00-00"), S("GAME.BAT")); }), 75);
         EXPECT_EQ(ErrorOf([&] { history.Write(S("2027-01-02T10-00-00"), S("use.ini"), "x"); }),
                   75);
         history.RemoveEntry(S("2027-01-02T10-00-00"));  // only the link goes
         EXPECT_FALSE(QFileInfo::exists(w.m.Root() + S("/history/2027-01-02T10-00-00")));
       }},
      {"confirmed-editors leads out",
       [&](World& w) {
         Write(w.Outside("games/editors"), "vi\n");
         link(w.Outside("games/editors"), w.m.Root() + S("/confirmed-editors"));
       },
       [](World& w) {
         EXPECT_FALSE(IsEditorConfirmed(w.m.machine(), S("vi")));
         EXPECT_FALSE(ConfirmEditor(w.m.machine(), S("emacs")));
         EXPECT_EQ(ReadHost(w.Outside("games/editors")), "vi\n");
         QFile::remove(w.Outside("games/editors"));
       }},
      {"editing/ leads out",
       [&](World& w) { link(w.Outside("games"), w.m.Root() + S("/editing")); },
       [](World& w) {
         EditedCopies copies(w.m.machine());
         EXPECT_NE(ErrorOf([&] { copies.BringOut(S("C:\\CONFIGS\\REAL.BAT")); }), 0);
         EditedCopies::Clean(w.m.machine());  // the link goes, not what it leads to
         EXPECT_FALSE(QFileInfo(w.m.Root() + S("/editing")).isSymLink());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    c.setUp(w);
    c.action(w);
    EXPECT_EQ(QDir(w.Outside("games")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              P({"GAME.BAT"}));
    EXPECT_EQ(ReadHost(w.Outside("games/GAME.BAT")), "SECRET GAME\r\n");
  }
}

// A link swapped for one that leads out after the replacement was opened changes nothing
// outside: the rename happens in the folder that was checked.
TEST_F(DriveLinksTest, AFolderSwappedForALinkAfterTheCheckIsNotWrittenThrough) {
  const std::unique_ptr<FileReplacement> out = C().Replace(P({"GAMES2", "GAME.BAT"}));
  out->Write("NEW\r\n");
  const QString games = m.DriveC() + S("/GAMES2");
  ASSERT_TRUE(QDir().rename(games, m.DriveC() + S("/MOVED")));
  ASSERT_TRUE(QFile::link(Outside("games"), games));
  out->Commit();
  EXPECT_EQ(ReadHost(Outside("games/GAME.BAT")), "SECRET GAME\r\n");
  EXPECT_EQ(ReadHost(m.DriveC() + S("/MOVED/GAME.BAT")), "NEW\r\n");
}

// Only regular files are read, copied or replaced: a pipe, a device or a socket is a file
// that cannot be used, found out without waiting on it.
TEST_F(DriveLinksTest, PipesDevicesAndSocketsCannotBeUsed) {
  const QString drive = m.DriveC();
  ASSERT_EQ(::mkfifo(QFile::encodeName(drive + S("/FIFO.INI")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(S("/dev/zero"), drive + S("/ZERO.INI")));
  m.machine().SetLinkFolders({S("/dev")});  // so that the device, not the way there, is refused
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(drive + S("/SOCKET.INI"));
  ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  for (const char* name : {"FIFO.INI", "ZERO.INI", "SOCKET.INI"}) {
    SCOPED_TRACE(name);
    const TimeLimit limit(name);
    const QStringList path{S(name)};
    EXPECT_EQ(ErrorOf([&] { C().ReadFile(path); }), 53);
    EXPECT_EQ(ErrorOf([&] { C().Examine(path); }), 53);
    EXPECT_FALSE(C().Resolve(path).exists);
    EXPECT_EQ(ErrorOf([&] { C().Replace(path); }), 75);
    EXPECT_FALSE(C().List({}).files.contains(S(name)));
    EXPECT_EQ(ErrorOf([&] { ReadHostFile(drive + u'/' + S(name)); }), 75);
  }
  ::close(sock);
}

// A file read whole stops at 16 MiB with its reason, before it fills the memory.
TEST_F(DriveLinksTest, FilesReadWholeStopAtTheSizeCap) {
  const QString big = m.DriveC() + S("/BIG.INI");
  Write(big, "");
  ASSERT_EQ(::truncate(QFile::encodeName(big).constData(), Drive::kMaxWholeFile + 1), 0);
  const QString conf = m.machine().ConfigFile();
  Write(conf, "");
  ASSERT_EQ(::truncate(QFile::encodeName(conf).constData(), Drive::kMaxWholeFile + 1), 0);

  EXPECT_EQ(ErrorOf([&] { C().ReadFile(P({"BIG.INI"})); }), 75);
  EXPECT_EQ(ReasonOf([&] { C().ReadFile(P({"BIG.INI"})); }),
            "C:\\BIG.INI is larger than 16 MiB, far more than any DOS start-up or settings file");
  EXPECT_EQ(ErrorOf([&] { ReadHostFile(big); }), 75);
  EXPECT_EQ(MachineConfig::Read(conf).problems,
            QStringList{S("bootdeck.conf: cannot be read (larger than 16 MiB, far more than such "
                          "a file ever holds)")});
  // Exactly at the cap is still a file like any other.
  ASSERT_EQ(::truncate(QFile::encodeName(big).constData(), Drive::kMaxWholeFile), 0);
  EXPECT_EQ(C().ReadFile(P({"BIG.INI"})).size(), Drive::kMaxWholeFile);
}

}  // namespace
}  // namespace bootdeck
