// The drive as a boundary, through the real program: a drive unpacked from someone else's
// archive may hold links to the user's own files and pipes in place of its files; no command
// reads, copies or writes through them, and none waits on them.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "core/dos/Drive.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

struct Result {
  bool finished = false;
  int exitCode = -1;
  QString out;
  QString err;
};

const QByteArray kSettings =
    "[Button 2]\r\nLabel=&2 Net\r\nAutoexec=C:\\CFG\\NET.BAT\r\nConfig=C:\\CFG\\NET.SYS\r\n"
    "Description=Network\r\n[Preferences]\r\nConfirm=Yes\r\nPreset= 2\r\n"
    "DefaultPath=C:\\CFG\r\n";
// What the user's own files hold: text that must never show up on the drive or in output.
const QByteArray kSecret = "SECRET user file\n";

// A small machine with preset 2, and a host folder beside it with the user's own files.
struct World {
  World() {
    m.Put("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
    m.Put("C:\\CONFIG.SYS", "FILES=30\r\n");
    m.Put("C:\\CFG\\NET.BAT", "NET START\r\n");
    m.Put("C:\\CFG\\NET.SYS", "FILES=60\r\n");
    m.PutIni(kSettings);
    for (const char* name : {"bashrc", "profile", "id_rsa", "games/NET.BAT"}) {
      const QString path = Outside(name);
      QDir().mkpath(QFileInfo(path).path());
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(kSecret);
    }
  }

  QString Outside(const char* name) const { return outside.path() + '/' + name; }
  QString OnDrive(const char* path) const { return m.DriveC() + '/' + path; }
  void LinkOnDrive(const QString& target, const char* path) const {
    QFile::remove(OnDrive(path));
    ASSERT_TRUE(QFile::link(target, OnDrive(path))) << path;
  }

  // The command as a child with a time limit: one that waits on a pipe fails, and is ended.
  Result Run(const QStringList& arguments) const {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BOOTDECK_RESTART", "true");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(BOOTDECK_EXECUTABLE, QStringList{"--machine", m.Root()} + arguments);
    program.closeWriteChannel();
    Result result;
    result.finished = program.waitForFinished(15000);
    if (!result.finished) {
      program.kill();
      program.waitForFinished();
    }
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(program.readAllStandardError());
    return result;
  }

  // Whether any file of the machine directory (drive and history) holds the user's text.
  bool SecretInsideMachine() const {
    QDirIterator files(m.Root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QFileInfo file(files.next());
      if (file.isSymLink()) continue;
      QFile content(file.filePath());
      if (content.open(QIODevice::ReadOnly) && content.readAll().contains(kSecret)) return true;
    }
    return false;
  }

  void ExpectOutsideUnchanged() const {
    for (const char* name : {"bashrc", "profile", "id_rsa", "games/NET.BAT"}) {
      QFile file(Outside(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), kSecret) << name;
    }
  }

  QTemporaryDir outside;
  testing::TempMachine m;
};

TEST(DriveBoundary, LinksOutOfTheDriveAreNeitherReadNorWrittenThrough) {
  const struct {
    const char* what;
    std::function<void(World&)> setUp;
    QList<QStringList> commands;
    std::function<void(World&, const Result&)> check;  // after the last command
  } cases[] = {
      {"the live AUTOEXEC.BAT links to a host file",
       [](auto& t) { t.LinkOnDrive(t.Outside("bashrc"), "AUTOEXEC.BAT"); },
       {{"use", "2", "--yes"}, {"undo", "--yes"}},
       [](auto& t, const Result&) {
         EXPECT_TRUE(QFileInfo(t.OnDrive("AUTOEXEC.BAT")).isSymLink());
       }},
      {"a folder on the way links to a host folder",
       [](auto& t) {
         QDir(t.m.DriveC()).rename("CFG", "CFG.OLD");
         t.LinkOnDrive(t.Outside("games"), "CFG");
       },
       {{"use", "2", "--yes"}, {"diff", "2"}},
       [](auto& t, const Result& last) {
         EXPECT_EQ(t.m.Get("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\n");
         EXPECT_TRUE(last.err.contains("C:\\CFG leads outside drive C")) << last.err.toStdString();
       }},
      {"the settings file links to a host file, written by menu",
       [](auto& t) { t.LinkOnDrive(t.Outside("bashrc"), "WINDOWS/Bootdeck.Ini"); },
       {{"list"}, {"menu"}},
       [](auto&, const Result&) {}},
      {"the menu output links to a host file",
       [](auto& t) { t.LinkOnDrive(t.Outside("profile"), "CFG/BDConfig.Sys"); },
       {{"menu"}},
       [](auto& t, const Result&) {
         EXPECT_TRUE(QFileInfo(t.OnDrive("CFG/BDConfig.Sys")).isSymLink());
       }},
      {"a preset file links to a host file",
       [](auto& t) { t.LinkOnDrive(t.Outside("id_rsa"), "CFG/NET.BAT"); },
       {{"diff", "2"}, {"check", "2"}, {"use", "2", "--yes"}},
       [](auto& t, const Result& last) {
         EXPECT_NE(last.exitCode, 0);
         EXPECT_TRUE(last.err.contains("C:\\CFG\\NET.BAT leads outside drive C"))
             << last.err.toStdString();
         EXPECT_EQ(t.m.Get("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\n");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World t;
    c.setUp(t);
    Result last;
    for (const QStringList& command : c.commands) {
      last = t.Run(command);
      EXPECT_TRUE(last.finished) << command.join(' ').toStdString();
      EXPECT_FALSE((last.out + last.err).contains(QString::fromLatin1(kSecret.trimmed())))
          << command.join(' ').toStdString() << ": " << last.err.toStdString();
    }
    c.check(t, last);
    t.ExpectOutsideUnchanged();
    EXPECT_FALSE(t.SecretInsideMachine());
  }
}

// Links that stay inside the drive, relative or absolute, work as before, and so does one into
// a host folder that bootdeck.conf lets links lead into.
TEST(DriveBoundary, LinksInsideTheDriveOrIntoAnAllowedFolderWork) {
  const struct {
    const char* what;
    std::function<QString(const World&)> target;
    const char* conf;
    QByteArray autoexec;  // the live AUTOEXEC.BAT after the Use
  } cases[] = {
      {"relative link inside", [](auto&) { return QStringLiteral("../CFG.IN/NET.BAT"); }, "",
       "INSIDE\r\n"},
      {"absolute link inside", [](auto& t) { return t.OnDrive("CFG.IN/NET.BAT"); }, "",
       "INSIDE\r\n"},
      {"link into an allowed folder", [](auto& t) { return t.Outside("games/NET.BAT"); },
       "[Machine]\nAllowLinksTo=/nonexistent;GAMES_FOLDER\n", kSecret},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World t;
    t.m.Put("C:\\CFG.IN\\NET.BAT", "INSIDE\r\n");
    t.LinkOnDrive(c.target(t), "CFG/NET.BAT");
    QFile conf(t.m.machine().ConfigFile());
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QByteArray(c.conf).replace("GAMES_FOLDER", QFile::encodeName(t.Outside("games"))));
    conf.close();
    const Result use = t.Run({"use", "2", "--yes"});
    EXPECT_EQ(use.exitCode, 0) << use.err.toStdString();
    EXPECT_EQ(t.m.Get("C:\\AUTOEXEC.BAT"), c.autoexec);
    EXPECT_EQ(t.m.Get("C:\\CONFIG.SYS"), "FILES=60\r\n");
  }
}

// A pipe, a device or a socket where a file should be is a file that cannot be used: no
// command waits on it or reads it without end, and each ends in time.
TEST(DriveBoundary, SpecialFilesNeitherBlockNorExhaustMemory) {
  const auto fifo = [](const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
  };
  const auto socket = [](const QString& path) {
    QFile::remove(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket file stays
  };
  const struct {
    const char* what;
    std::function<void(World&)> setUp;
    bool presetReadable;  // preset 2 can still be used
  } cases[] = {
      {"a FIFO as the settings file", [&](auto& t) { fifo(t.OnDrive("WINDOWS/Bootdeck.Ini")); },
       false},
      {"/dev/zero as the settings file, links to /dev allowed",
       [](auto& t) {
         t.LinkOnDrive("/dev/zero", "WINDOWS/Bootdeck.Ini");
         QFile conf(t.m.machine().ConfigFile());
         ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
         conf.write("[Machine]\nAllowLinksTo=/dev\n");
       },
       false},
      {"a socket as the settings file", [&](auto& t) { socket(t.OnDrive("WINDOWS/Bootdeck.Ini")); },
       false},
      {"a FIFO as a preset file", [&](auto& t) { fifo(t.OnDrive("CFG/NET.SYS")); }, false},
      {"a FIFO as bootdeck.conf", [&](auto& t) { fifo(t.m.machine().ConfigFile()); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World t;
    c.setUp(t);
    for (const QStringList& command : QList<QStringList>{
             {"list"}, {"diff", "2"}, {"check", "2"}, {"menu"}, {"use", "2", "--yes"}}) {
      const Result result = t.Run(command);
      EXPECT_TRUE(result.finished) << command.join(' ').toStdString();
      EXPECT_TRUE(result.exitCode >= 0 && result.exitCode <= 2)  // no crash, no signal
          << command.join(' ').toStdString() << " exited " << result.exitCode << ": "
          << result.err.toStdString();
    }
    EXPECT_EQ(t.m.Get("C:\\AUTOEXEC.BAT"), c.presetReadable ? "NET START\r\n" : "@ECHO OFF\r\n");
  }
}

// A settings file or a preset file far larger than any DOS file is refused with its reason.
TEST(DriveBoundary, FilesAboveTheSizeCapAreRefusedWithTheirReason) {
  const World t;
  const QString preset = t.OnDrive("CFG/NET.SYS");
  ASSERT_EQ(::truncate(QFile::encodeName(preset).constData(), Drive::kMaxWholeFile + 1), 0);
  const Result use = t.Run({"use", "2", "--yes"});
  EXPECT_TRUE(use.finished);
  EXPECT_EQ(use.exitCode, 1);
  EXPECT_TRUE(use.err.contains("C:\\CFG\\NET.SYS is larger than 16 MiB")) << use.err.toStdString();
  EXPECT_EQ(t.m.Get("C:\\CONFIG.SYS"), "FILES=30\r\n");
}

}  // namespace
}  // namespace bootdeck
