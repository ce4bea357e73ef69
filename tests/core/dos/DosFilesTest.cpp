#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>

#include "core/dos/DosError.h"
#include "core/dos/DosFiles.h"
#include "support/DosErrorOf.h"
#include "support/TempMachine.h"
#include "support/Unprivileged.h"

namespace bootdeck {
namespace {

using testing::TempMachine;

using testing::ErrorOf;

TEST(DosErrorTest, HostErrorsMapToDosNumbers) {
  const struct {
    int hostErrno;
    int dos;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {EBUSY, 55},  {ETXTBSY, 55}, {EACCES, 75},
      {EPERM, 75},  {EROFS, 75},   {EISDIR, 75}, {ENOSPC, 61},  {EIO, 57},
      {EDQUOT, 61}, {EMFILE, 67},  {ELOOP, 75},  {EINVAL, 75},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Number(DosErrorFromErrno(c.hostErrno)), c.dos) << c.hostErrno;
}

TEST(DosErrorTest, DescriptionsAreTheRuntimeWording) {
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {5, "Illegal function call"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {55, "File already open"},
      {61, "Disk full"},
      {64, "Bad file name"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {74, "Can't rename with different drive"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {9999, "Application-defined or object-defined error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DosError{static_cast<DosErrorNumber>(c.number)}.Description(),
              QString::fromLatin1(c.text))
        << c.number;
  }
}

class DosFilesTest : public ::testing::Test {
 protected:
  DosFiles& files() { return tm_.files(); }
  QString Host(const char* dosPath) { return tm_.machine().HostPath(QString::fromLatin1(dosPath)); }
  static QString S(const char* text) { return QString::fromLatin1(text); }
  // Every entry of a host folder, dot-files included (to see leftovers of a failed copy).
  QStringList AllEntries(const char* dosDirectory) {
    QStringList names =
        QDir(Host(dosDirectory))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }

  TempMachine tm_;
};

TEST_F(DosFilesTest, FileSizeAndItsErrors) {
  tm_.Put(S("C:\\Cfg\\Net.Bat"), "12345");
  tm_.Put(S("C:\\Empty.Txt"), "");
  EXPECT_EQ(files().FileSize(S("c:\\CFG\\NET.BAT")), 5);
  EXPECT_EQ(files().FileSize(S("C:\\EMPTY.TXT")), 0);

  const struct {
    const char* path;
    int error;
  } failures[] = {
      {"C:\\CFG\\MISSING.BAT", 53},
      {"C:\\NODIR\\NET.BAT", 76},
      {"C:\\CFG\\NET.BAT\\X", 76},  // a file on the way where a folder should be
      {"C:\\CFG", 53},              // a folder is no file
      {"Q:\\NET.BAT", 68},
  };
  for (const auto& f : failures) {
    EXPECT_EQ(ErrorOf([&] { files().FileSize(S(f.path)); }), f.error) << f.path;
  }
}

TEST_F(DosFilesTest, FileDateTimeIsTheLastChange) {
  tm_.Put(S("C:\\A.BAT"), "x");
  const QDateTime when(QDate(1994, 5, 31), QTime(13, 45, 10));
  QFile file(Host("C:\\A.BAT"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(files().FileDateTime(S("c:\\a.bat")), when);
  EXPECT_EQ(ErrorOf([&] { files().FileDateTime(S("C:\\B.BAT")); }), 53);
}

TEST_F(DosFilesTest, CopyCreatesOrReplacesTheTarget) {
  tm_.Put(S("C:\\Cfg\\Net.Bat"), "@ECHO OFF\r\nNET START\r\n");
  files().FileCopy(S("c:\\cfg\\net.bat"), S("C:\\AutoExec.BD$"));
  EXPECT_EQ(tm_.Get(S("C:\\AUTOEXEC.BD$")), "@ECHO OFF\r\nNET START\r\n");
  EXPECT_TRUE(QFileInfo::exists(tm_.DriveC() + S("/AutoExec.BD$")));  // new name as written

  tm_.Put(S("C:\\autoexec.bat"), "a much longer old text that must go entirely");
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\autoexec.bat")).constData(), 0640), 0);
  files().FileCopy(S("C:\\CFG\\NET.BAT"), S("C:\\AUTOEXEC.BAT"));
  EXPECT_EQ(tm_.Get(S("C:\\autoexec.bat")), "@ECHO OFF\r\nNET START\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Host("C:\\autoexec.bat")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced target keeps its permissions
  EXPECT_EQ(AllEntries("C:\\"),
            (QStringList{S("AutoExec.BD$"), S("Cfg"), S("WINDOWS"), S("autoexec.bat")}));

  // A large file goes over whole.
  QByteArray big(600 * 1024 + 17, '\0');
  for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  tm_.Put(S("C:\\BIG.BIN"), big);
  files().FileCopy(S("C:\\BIG.BIN"), S("C:\\CFG\\BIG.BIN"));
  EXPECT_EQ(tm_.Get(S("C:\\CFG\\BIG.BIN")), big);
}

TEST_F(DosFilesTest, CopyOntoItselfLeavesTheFileUntouched) {
  tm_.Put(S("C:\\Config.Sys"), "FILES=30\r\n");
  ASSERT_TRUE(QFile::link(Host("C:\\Config.Sys"), Host("C:\\") + S("/LINKED.SYS")));
  ASSERT_EQ(::link(QFile::encodeName(Host("C:\\Config.Sys")).constData(),
                   QFile::encodeName(Host("C:\\HARD.SYS")).constData()),
            0);
  const struct stat before = [&] {
    struct stat st {};
    ::stat(QFile::encodeName(Host("C:\\Config.Sys")).constData(), &st);
    return st;
  }();

  for (const char* target : {"C:\\Config.Sys", "c:\\CONFIG.SYS", "C:\\.\\WINDOWS\\..\\config.sys",
                             "C:\\linked.sys", "C:\\HARD.SYS"}) {
    files().FileCopy(S("C:\\CONFIG.SYS"), S(target));
    EXPECT_EQ(tm_.Get(S("C:\\CONFIG.SYS")), "FILES=30\r\n") << target;
  }
  struct stat after {};
  ::stat(QFile::encodeName(Host("C:\\Config.Sys")).constData(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not even replaced by a copy of itself
  EXPECT_TRUE(QFileInfo(Host("C:\\LINKED.SYS")).isSymLink());
}

TEST_F(DosFilesTest, CopyThroughASymlinkWritesTheFileItPointsTo) {
  tm_.Put(S("C:\\REAL.BAT"), "old");
  tm_.Put(S("C:\\NEW.BAT"), "new");
  ASSERT_TRUE(QFile::link(Host("C:\\REAL.BAT"), tm_.DriveC() + S("/link.bat")));
  files().FileCopy(S("C:\\NEW.BAT"), S("C:\\LINK.BAT"));
  EXPECT_TRUE(QFileInfo(Host("C:\\LINK.BAT")).isSymLink());
  EXPECT_EQ(tm_.Get(S("C:\\REAL.BAT")), "new");
}

TEST_F(DosFilesTest, FailedCopyLeavesTheOldTargetWhole) {
  tm_.Put(S("C:\\SRC.BAT"), "new");
  tm_.Put(S("C:\\TARGET.BAT"), "old");
  tm_.Put(S("C:\\RO.BAT"), "read-only");
  tm_.Put(S("C:\\FILE"), "a file where a folder should be");
  QDir().mkpath(Host("C:\\FOLDER.BAT"));
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\RO.BAT")).constData(), 0444), 0);
  // Reading this file fails part-way with EIO (nothing is mapped at address 0); links may
  // lead there once the machine lets them.
  tm_.machine().SetLinkFolders({S("/proc/self")});
  ASSERT_TRUE(QFile::link(S("/proc/self/mem"), tm_.DriveC() + S("/BROKEN.BIN")));

  const struct {
    const char* source;
    const char* target;
    int error;
  } cases[] = {
      {"C:\\MISSING.BAT", "C:\\TARGET.BAT", 53}, {"C:\\NODIR\\X.BAT", "C:\\TARGET.BAT", 76},
      {"C:\\WINDOWS", "C:\\TARGET.BAT", 75},     {"C:\\BROKEN.BIN", "C:\\TARGET.BAT", 57},
      {"C:\\SRC.BAT", "C:\\RO.BAT", 75},         {"C:\\SRC.BAT", "C:\\FOLDER.BAT", 75},
      {"C:\\SRC.BAT", "C:\\NODIR\\X.BAT", 76},   {"C:\\SRC.BAT", "C:\\FILE\\X.BAT", 76},
      {"C:\\SRC.BAT", "Q:\\X.BAT", 68},          {"Q:\\X.BAT", "C:\\TARGET.BAT", 68},
  };
  const QStringList entries = AllEntries("C:\\");
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { files().FileCopy(S(c.source), S(c.target)); }), c.error)
        << c.source << " -> " << c.target;
    EXPECT_EQ(AllEntries("C:\\"), entries) << "a leftover after " << c.source;
  }
  EXPECT_EQ(tm_.Get(S("C:\\TARGET.BAT")), "old");
  EXPECT_EQ(tm_.Get(S("C:\\RO.BAT")), "read-only");
}

// A folder without any write bit is read-only to whoever runs the program, root included.
TEST_F(DosFilesTest, CopyIntoAReadOnlyFolderIsRefused) {
  tm_.Put(S("C:\\SRC.BAT"), "new");
  tm_.Put(S("C:\\LOCKED\\TARGET.BAT"), "old");
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\LOCKED")).constData(), 0555), 0);
  EXPECT_EQ(ErrorOf([&] { files().FileCopy(S("C:\\SRC.BAT"), S("C:\\LOCKED\\TARGET.BAT")); }), 75);
  EXPECT_EQ(tm_.Get(S("C:\\LOCKED\\TARGET.BAT")), "old");
  ::chmod(QFile::encodeName(Host("C:\\LOCKED")).constData(), 0755);
}

// Folders made in a read-only folder would write it as well.
TEST_F(DosFilesTest, MakeFolderInAReadOnlyFolderIsRefused) {
  QDir().mkpath(Host("C:\\LOCKED\\OLD"));
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\LOCKED")).constData(), 0555), 0);
  Drive& c = *tm_.machine().DriveFor(QChar('C'));
  EXPECT_EQ(ErrorOf([&] { c.MakeFolder({S("LOCKED"), S("NEW"), S("SUB")}); }), 75);
  EXPECT_FALSE(QFileInfo::exists(Host("C:\\LOCKED") + S("/NEW")));
  EXPECT_EQ(ErrorOf([&] { c.MakeFolder({S("locked"), S("old")}); }), 0);  // made already
  ::chmod(QFile::encodeName(Host("C:\\LOCKED")).constData(), 0755);
}

// Deleting a file writes its folder: a read-only folder keeps it, root or not.
TEST_F(DosFilesTest, RemoveInAReadOnlyFolderIsRefused) {
  tm_.Put(S("C:\\LOCKED\\OLD.BAT"), "x");
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\LOCKED")).constData(), 0555), 0);
  EXPECT_EQ(ErrorOf([&] { files().Remove(S("C:\\LOCKED\\OLD.BAT")); }), 75);
  EXPECT_TRUE(tm_.Exists(S("C:\\LOCKED\\OLD.BAT")));
  ::chmod(QFile::encodeName(Host("C:\\LOCKED")).constData(), 0755);
}

TEST_F(DosFilesTest, RemoveDeletesAFile) {
  tm_.Put(S("C:\\Cfg\\Old.Bat"), "x");
  tm_.Put(S("C:\\RO.BAT"), "x");
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\RO.BAT")).constData(), 0444), 0);
  // Links are what they point to, as the listing and Examine show them.
  ASSERT_TRUE(QFile::link(Host("C:\\RO.BAT"), tm_.DriveC() + S("/ROLINK.BAT")));
  ASSERT_TRUE(QFile::link(Host("C:\\CFG"), tm_.DriveC() + S("/CFGLINK")));
  files().Remove(S("c:\\cfg\\old.bat"));
  EXPECT_FALSE(tm_.Exists(S("C:\\CFG\\OLD.BAT")));

  const struct {
    const char* path;
    int error;
  } failures[] = {
      {"C:\\CFG\\OLD.BAT", 53}, {"C:\\NODIR\\OLD.BAT", 76}, {"C:\\CFG", 53},     {"C:\\RO.BAT", 75},
      {"Q:\\OLD.BAT", 68},      {"C:\\ROLINK.BAT", 75},     {"C:\\CFGLINK", 53},
  };
  for (const auto& f : failures) {
    EXPECT_EQ(ErrorOf([&] { files().Remove(S(f.path)); }), f.error) << f.path;
  }
  EXPECT_TRUE(tm_.Exists(S("C:\\RO.BAT")));
  EXPECT_TRUE(QFileInfo(Host("C:\\CFG")).isDir());
  EXPECT_TRUE(QFileInfo(Host("C:\\ROLINK.BAT")).isSymLink());
  EXPECT_TRUE(QFileInfo(Host("C:\\CFGLINK")).isSymLink());
}

TEST_F(DosFilesTest, ListsFoldersAndFilesSortedWithoutDotFiles) {
  const QString c = tm_.DriveC();
  for (const char* folder : {"/List/beta", "/List/Alpha", "/List/ALPHA", "/List/.hidden"}) {
    QDir().mkpath(c + S(folder));
  }
  for (const char* file : {"/List/b.bat", "/List/A.SYS", "/List/a.sys", "/List/.profile"}) {
    QFile f(c + S(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link(c + S("/List/beta"), c + S("/List/Link")));
  ASSERT_TRUE(QFile::link(c + S("/nowhere"), c + S("/List/dangling")));

  EXPECT_EQ(files().SubDirectories(S("c:\\list")),
            (QStringList{S("ALPHA"), S("Alpha"), S("beta"), S("Link")}));
  EXPECT_EQ(files().Files(S("C:\\LIST")), (QStringList{S("A.SYS"), S("a.sys"), S("b.bat")}));
  EXPECT_EQ(files().Files(S("C:\\List\\Alpha")), QStringList());
}

// Folded, code unit by code unit, then by the name itself: "_" comes before the letters (it
// would follow them upper-cased), national letters after "z" in Latin-1 order, each folded
// pair by its own spelling, and "µ", which folds to Greek mu, after every Latin-1 letter.
// Long names alike, also where they differ only past their twelfth character.
TEST_F(DosFilesTest, ListsNationalNamesInFoldedOrder) {
  const QStringList sorted = {QStringLiteral("_x.bat"),
                              QStringLiteral("arger.bat"),
                              QStringLiteral("configuratio"),
                              QStringLiteral("configuration_.bat"),
                              QStringLiteral("CONFIGURATIONa.BAT"),
                              QStringLiteral("configurationA.bat"),
                              QStringLiteral("SS.bat"),
                              QStringLiteral("Zebra.bat"),
                              QStringLiteral("\u00DF.bat"),
                              QStringLiteral("\u00C4rger.bat"),
                              QStringLiteral("\u00E4rger.BAT"),
                              QStringLiteral("\u00C9T\u00C9.BAT"),
                              QStringLiteral("\u00E9t\u00E9.bat"),
                              QStringLiteral("\u00FF.bat"),
                              QStringLiteral("\u00B5x.bat")};
  const QString c = tm_.DriveC() + S("/List/");
  for (qsizetype i = sorted.size() - 1; i >= 0; --i) {
    QFile f(c + sorted.at(i));
    ASSERT_TRUE(QDir().mkpath(c + S("Sub/") + sorted.at(i)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(files().Files(S("C:\\LIST")), sorted);
  EXPECT_EQ(files().SubDirectories(S("C:\\LIST\\SUB")), sorted);
}

// A DOS path cannot spell a name with "\\" or one that ends in a blank (DOS drops it): listed,
// "FILE.BAT " would name FILE.BAT, and Delete of the one would delete the other.
TEST_F(DosFilesTest, NamesADosPathCannotReachAreNotListed) {
  const QString c = tm_.DriveC() + S("/List/");
  for (const char* folder : {"SUB ", "a\\b", "Kept"}) ASSERT_TRUE(QDir().mkpath(c + S(folder)));
  for (const char* file : {"FILE.BAT", "FILE.BAT ", "TAB.BAT\t", "x\\y.bat"}) {
    QFile f(c + S(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(files().SubDirectories(S("C:\\LIST")), QStringList{S("Kept")});
  EXPECT_EQ(files().Files(S("C:\\LIST")), QStringList{S("FILE.BAT")});
}

// The settings file holds paths in Latin-1: a folder or file named outside it would be
// stored as "?" and name nothing at the next start, so the lists do not offer it.
TEST_F(DosFilesTest, NamesTheSettingsFileCannotHoldAreNotListed) {
  const QString c = tm_.DriveC() + S("/List/");
  for (const QString& folder : {QStringLiteral("\u00C9t\u00E9"), QStringLiteral("\u65E5\u672C"),
                                QStringLiteral("\u20AC")}) {
    ASSERT_TRUE(QDir().mkpath(c + folder));
  }
  for (const QString& file : {QStringLiteral("\u00E9t\u00E9.bat"), QStringLiteral("\u65E5.BAT")}) {
    QFile f(c + file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A name that is no valid UTF-8 decodes to replacement characters.
  const QByteArray badName = QFile::encodeName(c) + "bad\xFF\xFE";
  ASSERT_EQ(::mkdir(badName.constData(), 0755), 0);

  EXPECT_EQ(files().SubDirectories(S("C:\\LIST")), QStringList{QStringLiteral("\u00C9t\u00E9")});
  EXPECT_EQ(files().Files(S("C:\\LIST")), QStringList{QStringLiteral("\u00E9t\u00E9.bat")});
  ::rmdir(badName.constData());  // a name QTemporaryDir could not spell to remove it
}

TEST_F(DosFilesTest, DirectoryErrors) {
  tm_.Put(S("C:\\FILE.TXT"), "x");
  tm_.MapDrive(QChar('E'));
  ASSERT_TRUE(QDir().rmdir(tm_.Root() + S("/drive_e")));  // a drive that is not ready
  const struct {
    const char* path;
    int error;
  } cases[] = {
      {"C:\\", 0},          {"c:\\windows", 0},        {"C:\\MISSING", 76},
      {"C:\\FILE.TXT", 76}, {"C:\\FILE.TXT\\SUB", 76}, {"Q:\\", 68},
      {"E:\\", 71},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { files().CheckDirectory(S(c.path)); }), c.error) << c.path;
    EXPECT_EQ(ErrorOf([&] { files().SubDirectories(S(c.path)); }), c.error) << c.path;
    EXPECT_EQ(ErrorOf([&] { files().Files(S(c.path)); }), c.error) << c.path;
  }
}

TEST_F(DosFilesTest, UnreadableDirectoryIs75) {
  if (testing::RanUnprivileged()) return;
  QDir().mkpath(Host("C:\\SECRET"));
  ASSERT_EQ(::chmod(QFile::encodeName(Host("C:\\SECRET")).constData(), 0), 0);
  EXPECT_EQ(ErrorOf([&] { files().CheckDirectory(S("C:\\SECRET")); }), 75);
  EXPECT_EQ(ErrorOf([&] { files().Files(S("C:\\SECRET")); }), 75);
  ::chmod(QFile::encodeName(Host("C:\\SECRET")).constData(), 0755);
}

}  // namespace
}  // namespace bootdeck
