// Edit on a drive inside a disk image: the editor gets a host copy under the file's DOS name,
// and what it saves there goes back into the image.

#include "core/editor/EditedCopies.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/dos/Drive.h"
#include "core/dos/Machine.h"
#include "core/system/HostSystem.h"
#include "support/DiskImages.h"

namespace bootdeck {
namespace {

QStringList Path(const char* text) {
  return QString::fromLatin1(text).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// A machine whose drive C is a floppy image holding C:\CONFIG.SYS and C:\CFG\NET.BAT, with
// the host system that starts editors on it.
class EditedCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("dosdevices"))));
    testing::MakeFloppy(image_);
    ASSERT_TRUE(QFile::link(QStringLiteral("../c.img"), dir_.filePath("dosdevices/c:")));
    machine_ = std::make_unique<Machine>(dir_.path());
    host_ = std::make_unique<HostSystem>(*machine_);
    host_->SetEditFailureHandler([this](const QString& dosPath, const DosError& error) {
      failures_.append(dosPath + QLatin1Char(' ') + QString::number(Number(error.number)));
    });
    drive().MakeFolder(Path("CFG"));
    Put("CONFIG.SYS", "FILES=30\r\n");
    Put("CFG\\NET.BAT", "REM net\r\n");
  }
  void TearDown() override { EXPECT_EQ(testing::FsckProblems(image_, 0), QString()); }

  Drive& drive() const { return *machine_->DriveFor(QLatin1Char('C')); }
  void Put(const char* path, const QByteArray& content) const {
    const std::unique_ptr<FileReplacement> replacement = drive().Replace(Path(path));
    replacement->Write(content);
    replacement->Commit();
  }
  QByteArray InImage(const char* path) const {
    try {
      return drive().ReadFile(Path(path));
    } catch (const DosError&) {
      return "(missing)";
    }
  }
  // An editor: a shell script that records its arguments and then runs its body on "$1".
  QString Editor(const QByteArray& body) const {
    const QString script = dir_.filePath(QStringLiteral("editor"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
  }
  QString Copy(const char* relative) const {
    return EditedCopies::FolderOf(*machine_) + QLatin1Char('/') + QLatin1String(relative);
  }
  static void WriteHost(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }

  QTemporaryDir dir_;
  QString image_ = dir_.filePath(QStringLiteral("c.img"));
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<HostSystem> host_;
  QStringList failures_;
};

// Editors save in place or by renaming a new file over the old one, into a file that exists
// or one they make; each time the watch notices and the image gets the text.
TEST_F(EditedCopiesTest, WhatTheEditorSavesGoesIntoTheImage) {
  const struct {
    const char* what;
    const char* dosPath;
    const char* copy;
    QByteArray body;
  } cases[] = {
      {"in place", "C:\\CONFIG.SYS", "c/CONFIG.SYS", "printf 'FILES=40\\r\\n' > \"$1\""},
      {"by rename", "c:\\cfg\\net.bat", "c/CFG/NET.BAT",
       "printf 'REM edited\\r\\n' > \"$1.new\" && mv \"$1.new\" \"$1\""},
      {"a new file", "C:\\CFG\\NEW.BAT", "c/CFG/NEW.BAT", "printf 'REM new\\r\\n' > \"$1\""},
  };
  const QByteArray expected[] = {"FILES=40\r\n", "REM edited\r\n", "REM new\r\n"};
  for (int i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    const QString editor = Editor(c.body);
    QFile::remove(editor + ".args");
    host_->StartProgram(QLatin1Char('\'') + editor + QLatin1Char('\''), {c.dosPath});
    const QString path = QString::fromLatin1(c.dosPath).mid(3).toUpper();
    const QByteArray dosPath = path.toLatin1();
    EXPECT_TRUE(QTest::qWaitFor([&] { return InImage(dosPath) == expected[i]; }, 10000))
        << InImage(dosPath).toStdString();
    QFile args(editor + ".args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), (Copy(c.copy) + QLatin1Char('\n')).toUtf8());
  }
  EXPECT_EQ(failures_, QStringList());
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=40\r\n");
}

// An editor that keeps running saves whenever the user does; the window's look (at its
// activation) finds such a change even before the watch reports it.
TEST_F(EditedCopiesTest, ALookWritesBackWhatChangedSinceTheLastOne) {
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  EXPECT_EQ(QFileInfo(Copy("c/CONFIG.SYS")).size(), 10);
  WriteHost(Copy("c/CONFIG.SYS"), "FILES=50\r\n");
  host_->WriteBackEdits();
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=50\r\n");

  // An emulator changes the file; the next Edit brings out its text.
  testing::PutInImage(image_, 0, QStringLiteral("::/CONFIG.SYS"), "FILES=60\r\n");
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  QFile copy(Copy("c/CONFIG.SYS"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), "FILES=60\r\n");
  host_->WriteBackEdits();  // nothing changed: nothing written
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=60\r\n");
  EXPECT_EQ(failures_, QStringList());

  // The next start of the window removes the copies.
  HostSystem(*machine_).CleanEditedCopies();
  EXPECT_FALSE(QFileInfo::exists(EditedCopies::FolderOf(*machine_)));
}

// Two windows on one machine: the second one's start must not remove a copy that the first
// one's editor may still have open; once the first has ended, the next start removes it.
TEST_F(EditedCopiesTest, AStartLeavesTheCopiesOfAWindowStillRunning) {
  host_->CleanEditedCopies();
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  HostSystem(*machine_).CleanEditedCopies();
  EXPECT_TRUE(QFileInfo::exists(Copy("c/CONFIG.SYS")));

  host_.reset();
  HostSystem(*machine_).CleanEditedCopies();
  EXPECT_FALSE(QFileInfo::exists(EditedCopies::FolderOf(*machine_)));
}

// While an emulator has the image open, a save cannot go in: the handler hears 55 once, the
// image keeps its text and the copy the user's; a later Edit puts it in once the image is free.
TEST_F(EditedCopiesTest, AnImageInUseRefusesTheWriteBack) {
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  QProcess emulator;
  emulator.setStandardInputFile(image_);
  emulator.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(emulator.waitForStarted());

  WriteHost(Copy("c/CONFIG.SYS"), "FILES=70\r\n");
  host_->WriteBackEdits();
  host_->WriteBackEdits();
  EXPECT_EQ(failures_, QStringList{QStringLiteral("C:\\CONFIG.SYS 55")});
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=30\r\n");
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  EXPECT_EQ(failures_.size(), 2);
  QFile copy(Copy("c/CONFIG.SYS"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), "FILES=70\r\n");

  emulator.kill();
  emulator.waitForFinished();
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  EXPECT_EQ(failures_.size(), 2);
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=70\r\n");
}

// A save the image refused while the emulator ran is tried once more when the window closes:
// the user quit the emulator and closed Bootdeck, and the next start removes the copies.
TEST_F(EditedCopiesTest, TheCloseWritesBackASaveTheImageRefusedBefore) {
  host_->StartProgram(QStringLiteral("/bin/true"), {QStringLiteral("C:\\CONFIG.SYS")});
  QProcess emulator;
  emulator.setStandardInputFile(image_);
  emulator.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(emulator.waitForStarted());
  WriteHost(Copy("c/CONFIG.SYS"), "FILES=80\r\n");
  host_->WriteBackEdits();
  EXPECT_EQ(failures_, QStringList{QStringLiteral("C:\\CONFIG.SYS 55")});
  emulator.kill();
  emulator.waitForFinished();

  host_->WriteBackEdits();  // an activation: a refused save is not pressed on every one
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=30\r\n");
  host_->WriteBackEditsAtClose();
  EXPECT_EQ(InImage("CONFIG.SYS"), "FILES=80\r\n");
  EXPECT_EQ(failures_.size(), 1);
}

}  // namespace
}  // namespace bootdeck
