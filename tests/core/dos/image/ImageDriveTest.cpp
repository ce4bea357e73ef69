// A drive inside a disk image, reached through the machine: the drive contract's table runs
// against it, and the same cases of its own run against a host folder drive beside it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "core/dos/DosError.h"
#include "core/dos/Drive.h"
#include "core/dos/Machine.h"
#include "support/CaseNames.h"
#include "support/DiskImages.h"
#include "support/DosErrorOf.h"
#include "support/DriveContract.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

using enum DosErrorNumber;
using testing::DriveContractTest;
using testing::ErrorOf;

enum class Kind { kFolder, kImage };

const char* KindName(Kind kind) {
  return kind == Kind::kFolder ? "Folder" : "Image";
}

void PrintTo(Kind kind, std::ostream* out) {
  *out << KindName(kind);
}

class ImageDriveTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("dosdevices"))));
    const QString entry = dir_.filePath(QStringLiteral("dosdevices/c:"));
    if (GetParam() == Kind::kFolder) {
      // Not the machine's own drive_c, which would get the Windows folders.
      ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("c"))));
      ASSERT_TRUE(QFile::link(QStringLiteral("../c"), entry));
    } else {
      testing::MakeFloppy(dir_.filePath(QStringLiteral("c.img")));
      ASSERT_TRUE(QFile::link(QStringLiteral("../c.img"), entry));
    }
    machine_ = std::make_unique<Machine>(dir_.path());
    drive_ = machine_->DriveFor(QLatin1Char('C'));
    ASSERT_NE(drive_, nullptr);
    drive().MakeFolder({QStringLiteral("DOS"), QStringLiteral("SUB")});
    Put({QStringLiteral("DOS"), QStringLiteral("HIMEM.SYS")}, "driver");
    Put({QStringLiteral("AUTOEXEC.BAT")}, "@ECHO OFF\r\n");
    Put({QStringLiteral("CONFIG.SYS")}, "FILES=30\r\n");
  }

  void TearDown() override {
    if (GetParam() == Kind::kImage) {
      EXPECT_EQ(testing::FsckProblems(dir_.filePath(QStringLiteral("c.img")), 0), QString());
    }
  }

  Drive& drive() const { return *drive_; }

  void Put(const QStringList& path, const QByteArray& content) const {
    const std::unique_ptr<FileReplacement> replacement = drive().Replace(path);
    replacement->Write(content);
    replacement->Commit();
  }

  void MakeReadOnly(const QString& name) const {
    if (GetParam() == Kind::kFolder) {
      ASSERT_EQ(::chmod(QFile::encodeName(dir_.filePath(QStringLiteral("c/") + name)), 0444), 0);
    } else {
      testing::RunTool(QStringLiteral("mattrib"),
                       {QStringLiteral("+r"), QStringLiteral("-i"),
                        dir_.filePath(QStringLiteral("c.img")), QStringLiteral("::/") + name});
    }
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<Machine> machine_;
  Drive* drive_ = nullptr;
};

TEST_P(ImageDriveTest, ListsResolvesAndExamines) {
  EXPECT_TRUE(drive().IsReady());
  const FolderListing root = drive().List({});
  EXPECT_EQ(root.folders, QStringList{QStringLiteral("DOS")});
  EXPECT_EQ(root.files,
            (QStringList{QStringLiteral("AUTOEXEC.BAT"), QStringLiteral("CONFIG.SYS")}));
  const FolderListing dos = drive().List({QStringLiteral("dos")});
  EXPECT_EQ(dos.spelling, QStringList{QStringLiteral("DOS")});
  EXPECT_EQ(dos.folders, QStringList{QStringLiteral("SUB")});
  EXPECT_EQ(dos.files, QStringList{QStringLiteral("HIMEM.SYS")});

  const ResolvedPath existing =
      drive().Resolve({QStringLiteral("Dos"), QStringLiteral("himem.sys")});
  EXPECT_TRUE(existing.exists);
  EXPECT_EQ(existing.spelling, (QStringList{QStringLiteral("DOS"), QStringLiteral("HIMEM.SYS")}));
  const ResolvedPath fresh = drive().Resolve({QStringLiteral("dos"), QStringLiteral("NEW.TXT")});
  EXPECT_FALSE(fresh.exists);
  EXPECT_EQ(fresh.spelling, (QStringList{QStringLiteral("DOS"), QStringLiteral("NEW.TXT")}));

  const DriveEntry himem = drive().Examine({QStringLiteral("DOS"), QStringLiteral("HIMEM.SYS")});
  EXPECT_EQ(himem.name, QStringLiteral("HIMEM.SYS"));
  EXPECT_FALSE(himem.isDirectory);
  EXPECT_EQ(himem.size, 6);
  EXPECT_FALSE(himem.readOnly);
  EXPECT_LE(qAbs(himem.modified.secsTo(QDateTime::currentDateTime())), 120);
  EXPECT_TRUE(drive().Examine({QStringLiteral("DOS")}).isDirectory);
  EXPECT_EQ(drive().ReadFile({QStringLiteral("config.sys")}), "FILES=30\r\n");

  const QByteArray identity = drive().Identity({QStringLiteral("CONFIG.SYS")});
  EXPECT_FALSE(identity.isEmpty());
  EXPECT_EQ(drive().Identity({QStringLiteral("config.sys")}), identity);
  EXPECT_NE(drive().Identity({QStringLiteral("AUTOEXEC.BAT")}), identity);
  EXPECT_EQ(drive().Identity({QStringLiteral("NONE.TXT")}), QByteArray());
}

TEST_P(ImageDriveTest, ReplacesOnlyAtCommit) {
  {
    const std::unique_ptr<FileReplacement> dropped =
        drive().Replace({QStringLiteral("CONFIG.SYS")});
    dropped->Write("FILES=99\r\n");
    dropped->Complete();
  }  // destroyed without Commit
  const std::unique_ptr<FileReplacement> aborted = drive().Replace({QStringLiteral("CONFIG.SYS")});
  aborted->Write("FILES=98\r\n");
  aborted->Abort();
  EXPECT_EQ(drive().ReadFile({QStringLiteral("CONFIG.SYS")}), "FILES=30\r\n");

  // Two files completed first, then put in place together, as Use does.
  const std::unique_ptr<FileReplacement> autoexec =
      drive().Replace({QStringLiteral("AUTOEXEC.BAT")});
  const std::unique_ptr<FileReplacement> config = drive().Replace({QStringLiteral("CONFIG.SYS")});
  autoexec->Write("PATH C:\\DOS\r\n");
  config->Write("FILES=40\r\n");
  autoexec->Complete();
  config->Complete();
  autoexec->Commit();
  config->Commit();
  EXPECT_EQ(drive().ReadFile({QStringLiteral("AUTOEXEC.BAT")}), "PATH C:\\DOS\r\n");
  EXPECT_EQ(drive().ReadFile({QStringLiteral("CONFIG.SYS")}), "FILES=40\r\n");
  EXPECT_EQ(drive().List({}).files,
            (QStringList{QStringLiteral("AUTOEXEC.BAT"), QStringLiteral("CONFIG.SYS")}));

  const QDateTime stamp({1994, 5, 31}, {6, 22});
  const std::unique_ptr<FileReplacement> dated = drive().Replace({QStringLiteral("OLD.BAT")});
  dated->Write("REM\r\n");
  dated->SetLastModified(stamp);
  dated->Commit();
  EXPECT_EQ(drive().Examine({QStringLiteral("OLD.BAT")}).modified, stamp);
}

TEST_P(ImageDriveTest, MakesFoldersAndRemovesFiles) {
  drive().MakeFolder({QStringLiteral("DOS"), QStringLiteral("SUB")});  // exists: nothing
  drive().MakeFolder({QStringLiteral("GAMES"), QStringLiteral("DOOM")});
  EXPECT_EQ(drive().List({QStringLiteral("GAMES")}).folders, QStringList{QStringLiteral("DOOM")});
  drive().Remove({QStringLiteral("AUTOEXEC.BAT")});
  EXPECT_EQ(drive().List({}).files, QStringList{QStringLiteral("CONFIG.SYS")});
  MakeReadOnly(QStringLiteral("CONFIG.SYS"));
  EXPECT_TRUE(drive().Examine({QStringLiteral("CONFIG.SYS")}).readOnly);

  const struct {
    const char* what;
    std::function<void()> action;
    DosErrorNumber number;
  } cases[] = {
      {"examine a missing file", [&] { drive().Examine({QStringLiteral("NONE.TXT")}); },
       FileNotFound},
      {"examine in a missing folder",
       [&] {
         drive().Examine({QStringLiteral("NONE"), QStringLiteral("X.TXT")});
       },
       PathNotFound},
      {"read a missing file", [&] { drive().ReadFile({QStringLiteral("NONE.TXT")}); },
       FileNotFound},
      {"read in a missing folder",
       [&] {
         drive().ReadFile({QStringLiteral("NONE"), QStringLiteral("X.TXT")});
       },
       PathNotFound},
      {"read a folder", [&] { drive().ReadFile({QStringLiteral("DOS")}); }, PathFileAccessError},
      {"list a missing folder", [&] { drive().List({QStringLiteral("NONE")}); }, PathNotFound},
      {"list a file", [&] { drive().List({QStringLiteral("CONFIG.SYS")}); }, PathNotFound},
      {"replace a read-only file", [&] { drive().Replace({QStringLiteral("CONFIG.SYS")}); },
       PathFileAccessError},
      {"replace a folder", [&] { drive().Replace({QStringLiteral("DOS")}); }, PathFileAccessError},
      {"replace in a missing folder",
       [&] {
         drive().Replace({QStringLiteral("NONE"), QStringLiteral("X.TXT")});
       },
       PathNotFound},
      {"remove a read-only file", [&] { drive().Remove({QStringLiteral("CONFIG.SYS")}); },
       PathFileAccessError},
      {"remove a missing file", [&] { drive().Remove({QStringLiteral("NONE.TXT")}); },
       FileNotFound},
      {"remove a folder", [&] { drive().Remove({QStringLiteral("DOS")}); }, FileNotFound},
      {"make a folder where a file is", [&] { drive().MakeFolder({QStringLiteral("CONFIG.SYS")}); },
       PathFileAccessError},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.number) << c.what;
  EXPECT_EQ(drive().ReadFile({QStringLiteral("CONFIG.SYS")}), "FILES=30\r\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageDriveTest, ::testing::Values(Kind::kFolder, Kind::kImage),
                         [](const ::testing::TestParamInfo<Kind>& instance) {
                           return KindName(instance.param);
                         });

// The contract's table on a fresh floppy image linked as drive C.
struct ImageUnderTest : testing::DriveUnderTest {
  ImageUnderTest() {
    QDir().mkpath(dir.filePath(QStringLiteral("dosdevices")));
    testing::MakeFloppy(dir.filePath(QStringLiteral("c.img")));
    QFile::link(QStringLiteral("../c.img"), dir.filePath(QStringLiteral("dosdevices/c:")));
    machine = std::make_unique<Machine>(dir.path());
  }
  ~ImageUnderTest() override {
    EXPECT_EQ(testing::FsckProblems(dir.filePath(QStringLiteral("c.img")), 0), QString());
  }
  Drive& drive() override { return *machine->DriveFor(QLatin1Char('C')); }
  QTemporaryDir dir;
  std::unique_ptr<Machine> machine;
};

INSTANTIATE_TEST_SUITE_P(Image, DriveContractTest,
                         ::testing::Values(testing::DriveKind{
                             QStringLiteral("Image"),
                             [] { return std::make_unique<ImageUnderTest>(); }}),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
