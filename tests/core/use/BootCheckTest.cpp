#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/use/BootCheck.h"
#include "support/TempMachine.h"

namespace bootdeck::testing {
namespace {

QStringList Paths(const QList<BootFile>& files) {
  QStringList paths;
  for (const BootFile& file : files) paths.append(file.path);
  return paths;
}

struct LineCase {
  const char* line;
  QStringList paths;
};

TEST(BootCheck, ConfigLinesThatLoadAFile) {
  const LineCase cases[] = {
      {"DEVICE=C:\\DOS\\HIMEM.SYS /TESTMEM:OFF", {"C:\\DOS\\HIMEM.SYS"}},
      {"device = c:\\dos\\emm386.exe noems", {"c:\\dos\\emm386.exe"}},
      {"DEVICE=HIMEM.SYS", {"C:\\HIMEM.SYS"}},  // a bare name: the root of the boot drive
      {"DEVICE=\\DOS\\SETVER.EXE", {"C:\\DOS\\SETVER.EXE"}},
      {"DEVICEHIGH /L:1,12048 =C:\\DOS\\ANSI.SYS", {"C:\\DOS\\ANSI.SYS"}},
      {"DEVICEHIGH=/L:2 C:\\DOS\\ANSI.SYS", {"C:\\DOS\\ANSI.SYS"}},
      {"DEVICEHIGH SIZE=1E0 C:\\DOS\\ANSI.SYS", {"C:\\DOS\\ANSI.SYS"}},
      {"DEVICE=C:\\X.SYS/D", {"C:\\X.SYS"}},
      {"INSTALL=C:\\DOS\\SHARE.EXE", {"C:\\DOS\\SHARE.EXE"}},
      {"INSTALLHIGH=C:\\DOS\\KEYB.COM GR", {"C:\\DOS\\KEYB.COM"}},
      {"SHELL=C:\\COMMAND.COM C:\\ /E:1024 /P", {"C:\\COMMAND.COM"}},
      {"SHELLHIGH=C:\\FREEDOS\\BIN\\COMMAND.COM /P=C:\\FDAUTO.BAT",
       {"C:\\FREEDOS\\BIN\\COMMAND.COM"}},
      {"Chain=C:\\CFG\\NET.SYS", {"C:\\CFG\\NET.SYS"}},
      {"?DEVICE=C:\\DOS\\HIMEM.SYS", {"C:\\DOS\\HIMEM.SYS"}},
      {"?\"Load the mouse (Y/N)?\"DEVICE=C:\\MOUSE.SYS", {"C:\\MOUSE.SYS"}},
      {"12?DEVICE=C:\\CD.SYS", {"C:\\CD.SYS"}},
      {"!DEVICE=C:\\ALL.SYS", {"C:\\ALL.SYS"}},
      {"DEVICE?=C:\\ASK.SYS", {"C:\\ASK.SYS"}},
      {"  DEVICE=C:\\INDENTED.SYS", {"C:\\INDENTED.SYS"}},
      {"REM DEVICE=C:\\OFF.SYS", {}},
      {";DEVICE=C:\\OFF.SYS", {}},
      {"DEVICE=%DRIVERS%\\X.SYS", {}},
      {"DEVICES=C:\\NOT.SYS", {}},
      {"FILES=30", {}},
      {"[menu]", {}},
      {"MENUITEM=NET, Network", {}},
      // Ctrl+Z ends the file for DOS, on the last line (COPY CON leaves it there) or before
      // whatever follows it.
      {"DEVICE=C:\\DOS\\HIMEM.SYS\x1a", {"C:\\DOS\\HIMEM.SYS"}},
      {"FILES=30\r\n\x1a\r\nDEVICE=C:\\JUNK.SYS", {}},
  };
  for (const LineCase& test : cases) {
    SCOPED_TRACE(test.line);
    EXPECT_EQ(Paths(ConfigBootFiles(QByteArray(test.line) + "\r\n")), test.paths);
  }
}

TEST(BootCheck, AutoexecLinesThatStartAProgramByPath) {
  const LineCase cases[] = {
      {"C:\\DOS\\MSCDEX.EXE /D:CD1", {"C:\\DOS\\MSCDEX.EXE"}},
      {"@C:\\DOS\\SMARTDRV.EXE", {"C:\\DOS\\SMARTDRV.EXE"}},
      {"LH C:\\NET\\NET.EXE START", {"C:\\NET\\NET.EXE"}},
      {"LOADHIGH /L:1,16384 /S C:\\DOS\\MOUSE.COM", {"C:\\DOS\\MOUSE.COM"}},
      {"lh /L:2 c:\\dos\\doskey", {"c:\\dos\\doskey"}},
      {"CALL C:\\X.BAT", {"C:\\X.BAT"}},
      {"\\DOS\\KEYB GR", {"C:\\DOS\\KEYB"}},
      {"C:\\DOS\\MODE.COM > NUL", {"C:\\DOS\\MODE.COM"}},
      {"IF ERRORLEVEL 1 C:\\FIX.EXE", {"C:\\FIX.EXE"}},
      {"IF EXIST C:\\NET\\NET.EXE C:\\NET\\NET.EXE", {}},
      {"IF NOT EXIST C:\\X C:\\MAKE.EXE", {}},
      {"MSCDEX /D:CD1", {}},  // found through PATH at boot
      {"CALL NET", {}},
      {"D:", {}},
      {"PATH C:\\DOS;C:\\WINDOWS", {}},
      // DOS ends a command's name at "=", "," or ";", and an internal one at "\" or "."
      // too: these run PATH and CD, no program.
      {"PATH=C:\\DOS;C:\\WINDOWS", {}},
      {"CD\\", {}},
      {"cd..\\games", {}},
      {"CDROM\\SETUP.EXE", {"C:\\CDROM\\SETUP.EXE"}},
      {"C:\\DOS\\MOUSE.COM;", {"C:\\DOS\\MOUSE.COM"}},
      {"Copy C:\\CFG\\NET.BAT C:\\BOOT\\C$AutoEx.Bat > NUL", {}},
      {"@C:\\BOOT\\C$AutoEx.Bat", {}},
      {"REM C:\\OLD.EXE", {}},
      {":Button1", {}},
      {"%COMSPEC% /C C:\\X.EXE", {}},
      {"C:\\%1\\X.EXE", {}},
      {"IF \"%CONFIG%\"==\"NET\" C:\\NET.EXE", {}},
      {"C:\\X.EXE 100% 50% %% %", {"C:\\X.EXE"}},  // percent signs that name nothing
      {"C:\\X.EXE %%1", {}},
      {"C:\\DOS\\MSCDEX.EXE\x1a", {"C:\\DOS\\MSCDEX.EXE"}},
      {"@ECHO OFF\x1a\r\nC:\\JUNK.EXE", {}},
  };
  for (const LineCase& test : cases) {
    SCOPED_TRACE(test.line);
    EXPECT_EQ(Paths(AutoexecBootFiles(QByteArray(test.line) + "\r\n")), test.paths);
  }
}

// Against a machine: names match without regard to case, as DOS finds them; a program
// without extension is found as .COM, .EXE or .BAT; a folder is no driver; a drive the
// machine does not have is made at boot; each missing file is listed once, CONFIG's first.
TEST(BootCheck, MissingFilesOnTheMachine) {
  TempMachine tm;
  tm.MapDrive('D');
  tm.Put("C:\\DOS\\HIMEM.SYS", "x");
  tm.Put("C:\\DOS\\DOSKEY.COM", "x");
  tm.Put("C:\\DOS\\SETVER.EXE\\README.TXT", "x");  // a folder named like a driver
  tm.Put("D:\\NET\\NET.EXE", "x");
  ASSERT_TRUE(QDir().mkpath(tm.DriveC() + "/Mouse"));
  ASSERT_TRUE(QFile(tm.DriveC() + "/Mouse/mouse.com").open(QIODevice::WriteOnly));
  const QByteArray config =
      "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=c:\\dos\\emm386.exe\r\nDEVICE=EMM386.EXE\r\n"
      "INSTALL=C:\\NODIR\\SHARE.EXE\r\nDEVICE=C:\\DOS\\EMM386.EXE\r\n"
      "DEVICE=C:\\DOS\\SETVER.EXE\r\n";
  const QByteArray autoexec =
      "C:\\DOS\\DOSKEY\r\nD:\\NET\\NET\r\nE:\\CDROM\\SETUP.EXE\r\nC:\\DOS\\MSCDEX\r\n"
      "LH C:\\MOUSE\\MOUSE\r\n";
  EXPECT_EQ(MissingBootFiles(tm.files(), config, autoexec),
            QStringList({"c:\\dos\\emm386.exe", "C:\\EMM386.EXE", "C:\\NODIR\\SHARE.EXE",
                         "C:\\DOS\\SETVER.EXE", "C:\\DOS\\MSCDEX"}));
  // A driver the host shows behind a link out of the drive is missing at boot, and the check
  // says why.
  QTemporaryDir outside;
  ASSERT_TRUE(QFile(outside.path() + "/CDROM.SYS").open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(outside.path(), tm.DriveC() + "/GAMES"));
  EXPECT_EQ(MissingBootFiles(tm.files(), "DEVICE=C:\\GAMES\\CDROM.SYS\r\n", ""),
            QStringList({"C:\\GAMES\\CDROM.SYS (C:\\GAMES leads outside drive C)"}));
  EXPECT_EQ(MissingFilesText({"C:\\A.SYS", "C:\\B.EXE"}),
            "These files are missing on the DOS machine:\nC:\\A.SYS\nC:\\B.EXE");
}

// Windows 9x's IO.SYS has loaded HIMEM.SYS, IFSHLP.SYS and SETVER.EXE from C:\WINDOWS before
// CONFIG.SYS: a line that loads one again from where it is missing does no harm while the
// Windows folder has it. Any other kind, or a Windows folder without it, still misses it.
TEST(BootCheck, WhatWindows9xLoadsItselfIsNoMissingFile) {
  TempMachine tm;
  tm.Put("C:\\WINDOWS\\HIMEM.SYS", "x");
  tm.Put("C:\\WINDOWS\\IFSHLP.SYS", "x");
  const QByteArray config =
      "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=IFSHLP.SYS\r\nDEVICE=C:\\DOS\\SETVER.EXE\r\n"
      "DEVICE=C:\\DOS\\EMM386.EXE\r\n";
  const struct {
    DosKind kind;
    QStringList missing;
  } cases[] = {
      {DosKind::kWin9x, {"C:\\DOS\\SETVER.EXE", "C:\\DOS\\EMM386.EXE"}},
      {DosKind::kMsdos,
       {"C:\\DOS\\HIMEM.SYS", "C:\\IFSHLP.SYS", "C:\\DOS\\SETVER.EXE", "C:\\DOS\\EMM386.EXE"}},
      {DosKind::kPcdos,
       {"C:\\DOS\\HIMEM.SYS", "C:\\IFSHLP.SYS", "C:\\DOS\\SETVER.EXE", "C:\\DOS\\EMM386.EXE"}},
  };
  for (const auto& [kind, missing] : cases) {
    SCOPED_TRACE(DosKindName(kind).toStdString());
    EXPECT_EQ(MissingBootFiles(tm.files(), config, "", {}, kind), missing);
  }
}

}  // namespace
}  // namespace bootdeck::testing
