// The contract every drive keeps, whatever it stands on: one table of behaviours run against
// each kind of drive (another kind instantiates DriveContractTest with its own DriveKind).
// Names are plain upper-case 8.3 names, which every kind can hold.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/dos/DosError.h"
#include "core/dos/HostTree.h"
#include "support/DosErrorOf.h"
#include "support/DriveContract.h"

namespace bootdeck {
namespace {

using testing::DriveContractTest;
using testing::DriveKind;
using testing::DriveUnderTest;
using testing::ErrorOf;

QStringList P(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list.append(QString::fromLatin1(name));
  return list;
}

TEST_P(DriveContractTest, WhatIsWrittenIsListedExaminedAndRead) {
  drive().MakeFolder(P({"CONFIGS", "NET"}));
  Put(P({"CONFIGS", "GAMMA.SYS"}), "FILES=40\r\n");
  Put(P({"CONFIGS", "ALPHA.BAT"}), "@ECHO OFF\r\n");
  Put(P({"CONFIGS", "BETA.BAT"}), QByteArray());

  const FolderListing listing = drive().List(P({"CONFIGS"}));
  EXPECT_EQ(listing.folders, P({"NET"}));
  EXPECT_EQ(listing.files, P({"ALPHA.BAT", "BETA.BAT", "GAMMA.SYS"}));
  EXPECT_EQ(drive().List({}).folders, P({"CONFIGS"}));

  const DriveEntry file = drive().Examine(P({"CONFIGS", "GAMMA.SYS"}));
  EXPECT_EQ(file.name, "GAMMA.SYS");
  EXPECT_FALSE(file.isDirectory);
  EXPECT_EQ(file.size, 10);
  EXPECT_FALSE(file.readOnly);
  EXPECT_TRUE(drive().Examine(P({"CONFIGS", "NET"})).isDirectory);
  EXPECT_EQ(drive().ReadFile(P({"CONFIGS", "GAMMA.SYS"})), "FILES=40\r\n");
  EXPECT_EQ(drive().ReadFile(P({"CONFIGS", "BETA.BAT"})), QByteArray());
}

TEST_P(DriveContractTest, NamesAreFoundWithoutRegardToCaseAndNeverLeaveTheDrive) {
  drive().MakeFolder(P({"DOS"}));
  Put(P({"DOS", "HIMEM.SYS"}), "driver");

  const ResolvedPath found = drive().Resolve(P({"dos", "himem.sys"}));
  EXPECT_TRUE(found.exists);
  EXPECT_EQ(found.spelling, P({"DOS", "HIMEM.SYS"}));
  EXPECT_EQ(drive().ReadFile(P({"Dos", "Himem.Sys"})), "driver");
  EXPECT_EQ(drive().List(P({"dos"})).spelling, P({"DOS"}));

  const ResolvedPath missing = drive().Resolve(P({"dos", "new", "file.txt"}));
  EXPECT_FALSE(missing.exists);
  EXPECT_EQ(missing.spelling, P({"DOS", "new", "file.txt"}));
  EXPECT_EQ(drive().Resolve(P({"..", "..", "DOS"})).spelling, P({"DOS"}));
  EXPECT_EQ(ErrorOf([&] { drive().Resolve({QStringLiteral("A") + QChar(0)}); }), 64);
}

TEST_P(DriveContractTest, MissingFilesAndFoldersHaveTheirErrorNumbers) {
  Put(P({"FILE.TXT"}), "x");
  const struct {
    const char* what;
    std::function<void()> action;
    int error;
  } cases[] = {
      {"examine a missing file", [&] { drive().Examine(P({"NONE.TXT"})); }, 53},
      {"examine below a missing folder",
       [&] {
         drive().Examine(P({"NODIR", "X.TXT"}));
       },
       76},
      {"read a missing file", [&] { drive().ReadFile(P({"NONE.TXT"})); }, 53},
      {"list a missing folder", [&] { drive().List(P({"NODIR"})); }, 76},
      {"list a file", [&] { drive().List(P({"FILE.TXT"})); }, 76},
      {"remove a missing file", [&] { drive().Remove(P({"NONE.TXT"})); }, 53},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.error) << c.what;
}

TEST_P(DriveContractTest, AReplacementTakesThePlaceOfTheOldFileOnlyAtCommit) {
  Put(P({"CONFIG.SYS"}), "old");
  {
    const std::unique_ptr<FileReplacement> dropped = drive().Replace(P({"CONFIG.SYS"}));
    dropped->Write("new but dropped");
    dropped->Complete();
    EXPECT_EQ(drive().ReadFile(P({"CONFIG.SYS"})), "old");
  }
  EXPECT_EQ(drive().ReadFile(P({"CONFIG.SYS"})), "old");
  const std::unique_ptr<FileReplacement> aborted = drive().Replace(P({"CONFIG.SYS"}));
  aborted->Write("aborted");
  aborted->Abort();
  EXPECT_EQ(drive().ReadFile(P({"CONFIG.SYS"})), "old");

  Put(P({"config.sys"}), "new");
  EXPECT_EQ(drive().ReadFile(P({"CONFIG.SYS"})), "new");
  EXPECT_EQ(drive().List({}).files, P({"CONFIG.SYS"}));  // no second file, no leftover
}

TEST_P(DriveContractTest, RemovedFilesAreGoneAndFoldersAreNotFiles) {
  drive().MakeFolder(P({"DIR"}));
  Put(P({"OLD.BAT"}), "x");
  drive().Remove(P({"old.bat"}));
  EXPECT_EQ(ErrorOf([&] { drive().Examine(P({"OLD.BAT"})); }), 53);
  EXPECT_EQ(ErrorOf([&] { drive().Remove(P({"DIR"})); }), 53);
  EXPECT_TRUE(drive().Examine(P({"DIR"})).isDirectory);
}

TEST_P(DriveContractTest, IdentityTellsTheSameFileByAnyName) {
  Put(P({"A.TXT"}), "a");
  Put(P({"B.TXT"}), "b");
  const QByteArray a = drive().Identity(P({"A.TXT"}));
  EXPECT_FALSE(a.isEmpty());
  EXPECT_EQ(drive().Identity(P({"a.txt"})), a);
  EXPECT_NE(drive().Identity(P({"B.TXT"})), a);
  EXPECT_TRUE(drive().Identity(P({"NONE.TXT"})).isEmpty());
  EXPECT_EQ(drive().OpenRead(P({"A.TXT"}))->Identity(), a);
}

TEST_P(DriveContractTest, AStampChangesWhenANameChanges) {
  drive().MakeFolder(P({"DIR"}));
  const QByteArray before = drive().List(P({"DIR"})).stamp;
  Put(P({"DIR", "NEW.TXT"}), "x");
  const QByteArray after = drive().FolderStamp(P({"DIR"}));
  // A drive that cannot tell gives no stamp; one that gives two must give two different ones.
  if (!before.isEmpty() && !after.isEmpty()) {
    EXPECT_NE(before, after);
  }
  EXPECT_EQ(drive().List(P({"DIR"})).files, P({"NEW.TXT"}));
}

TEST_P(DriveContractTest, AKeptFileStaysAsItWasWhenTheFileChanges) {
  QTemporaryDir keep;
  const HostTree tree(keep.path());
  const auto kept = [&](const char* name) {
    QFile file(keep.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  };
  drive().MakeFolder(P({"DIR"}));
  Put(P({"DIR", "AUTOEXEC.BAT"}), "@ECHO OFF\r\n");

  ASSERT_TRUE(drive().KeepAt(P({"dir", "autoexec.bat"}),
                             tree.Walk({QStringLiteral("KEPT")}, HostTree::Names::kExact)));
  EXPECT_EQ(kept("KEPT"), "@ECHO OFF\r\n");
  Put(P({"DIR", "AUTOEXEC.BAT"}), "PATH C:\\DOS\r\n");
  EXPECT_EQ(kept("KEPT"), "@ECHO OFF\r\n");
  drive().Remove(P({"DIR", "AUTOEXEC.BAT"}));
  EXPECT_EQ(kept("KEPT"), "@ECHO OFF\r\n");

  const auto keepAt = [&](const QStringList& path) {
    return drive().KeepAt(path, tree.Walk({QStringLiteral("OTHER")}, HostTree::Names::kExact));
  };
  EXPECT_FALSE(keepAt(P({"DIR", "AUTOEXEC.BAT"})));
  EXPECT_FALSE(keepAt(P({"NODIR", "X.TXT"})));
  EXPECT_EQ(ErrorOf([&] { keepAt(P({"DIR"})); }), 75);
  EXPECT_EQ(kept("OTHER"), "(none)");
}

// A folder of the host as the drive.
class HostFolderUnderTest : public DriveUnderTest {
 public:
  HostFolderUnderTest() : drive_(QChar('C'), dir_.path()) {}
  Drive& drive() override { return drive_; }

 private:
  QTemporaryDir dir_;
  HostDirectoryDrive drive_;
};

INSTANTIATE_TEST_SUITE_P(Drives, DriveContractTest,
                         ::testing::Values(DriveKind{
                             QStringLiteral("HostFolder"),
                             [] { return std::make_unique<HostFolderUnderTest>(); }}),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
