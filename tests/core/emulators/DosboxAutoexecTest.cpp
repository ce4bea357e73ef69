#include "core/emulators/DosboxAutoexec.h"

#include <gtest/gtest.h>

#include "support/ScopedEnvironment.h"

namespace bootdeck {
namespace {

TEST(DosboxAutoexec, CommandsSplitAsDosboxSplitsThem) {
  const struct {
    const char* line;
    const char* word;
    QList<QByteArray> arguments;
  } cases[] = {
      {"mount c /home/me/dos", "mount", {"c", "/home/me/dos"}},
      {"  MOUNT\tC   \"/home/me/dos games\"  -t dir ",
       "mount",
       {"C", "/home/me/dos games", "-t", "dir"}},
      {"@mount c /dos", "mount", {"c", "/dos"}},
      {"@ mount c /dos", "mount", {"c", "/dos"}},
      {"Z:\\MOUNT.COM c /dos", "mount", {"c", "/dos"}},
      {"z:\\imgmount.exe c dos.img", "imgmount", {"c", "dos.img"}},
      // The quoted parts of one argument join; a quote left open runs to the end.
      {"mount c /home/\"my dos\"/c -label \"MY DISK\"",
       "mount",
       {"c", "/home/my dos/c", "-label", "MY DISK"}},
      {"mount c \"/open quote", "mount", {"c", "/open quote"}},
      {"c:", "c:", {}},
  };
  for (const auto& c : cases) {
    const std::optional<AutoexecCommand> command = SplitAutoexecCommand(7, c.line);
    ASSERT_TRUE(command.has_value()) << c.line;
    EXPECT_EQ(command->line, 7);
    EXPECT_EQ(command->word, c.word) << c.line;
    EXPECT_EQ(command->arguments, c.arguments) << c.line;
  }
  EXPECT_FALSE(SplitAutoexecCommand(0, "   \t").has_value());
  EXPECT_FALSE(SplitAutoexecCommand(0, "@").has_value());
}

// What a writer of the [autoexec] needs to keep: the lines that mount drives, boot and change
// to a drive, by their place in the file; comments and other sections stay out.
TEST(DosboxAutoexec, MountsBootsAndDriveChangesKeepTheirLines) {
  const ConfigText text(
      "[dosbox]\r\n"                                                 // 0
      "mount x /not/in/autoexec\r\n"                                 // 1
      "[AUTOEXEC]\r\n"                                               // 2
      "# mount c /commented\r\n"                                     // 3
      "%mount c /commented\r\n"                                      // 4
      "rem mount c /remark\r\n"                                      // 5
      "@echo off\r\n"                                                // 6
      "mount c ~/dos -freesize 1024\r\n"                             // 7
      "imgmount -t iso d \"/cd/game disc.iso\"\r\n"                  // 8
      "imgmount a disk1.img disk2.img -t floppy\r\n"                 // 9
      "mount -u d\r\n"                                               // 10
      "imgmount 2 hdd.img -size 512,63,16,142 -fs none -ide 1m\r\n"  // 11
      "\r\n"                                                         // 12
      "C:\r\n"                                                       // 13
      "boot -l c\r\n"                                                // 14
      "[serial]\r\n"                                                 // 15
      "serial1=dummy\r\n",                                           // 16
      kDosboxCommentStarts);
  const DosboxAutoexec autoexec = ReadDosboxAutoexec(text);
  ASSERT_TRUE(autoexec.section.has_value());
  EXPECT_EQ(autoexec.section->header, 2);
  EXPECT_EQ(autoexec.section->first, 3);
  EXPECT_EQ(autoexec.section->end, 15);
  ASSERT_EQ(autoexec.commands.size(), 9);
  EXPECT_EQ(autoexec.commands.front().line, 5);
  EXPECT_EQ(autoexec.commands.front().word, "rem");

  const struct {
    int line;
    bool image;
    bool unmount;
    char drive;
    QList<QByteArray> paths;
    QByteArray type;
  } mounts[] = {
      {7, false, false, 'C', {"~/dos"}, ""},
      {8, true, false, 'D', {"/cd/game disc.iso"}, "iso"},
      {9, true, false, 'A', {"disk1.img", "disk2.img"}, "floppy"},
      {10, false, true, 'D', {}, ""},
      {11, true, false, '2', {"hdd.img"}, ""},
  };
  ASSERT_EQ(autoexec.mounts.size(), std::size(mounts));
  for (std::size_t i = 0; i < std::size(mounts); ++i) {
    const AutoexecMount& mount = autoexec.mounts.at(static_cast<qsizetype>(i));
    EXPECT_EQ(mount.line, mounts[i].line);
    EXPECT_EQ(mount.image, mounts[i].image) << mount.line;
    EXPECT_EQ(mount.unmount, mounts[i].unmount) << mount.line;
    EXPECT_EQ(mount.drive, QLatin1Char(mounts[i].drive)) << mount.line;
    EXPECT_EQ(mount.paths, mounts[i].paths) << mount.line;
    EXPECT_EQ(mount.type, mounts[i].type) << mount.line;
  }
  EXPECT_EQ(autoexec.boots, QList<int>{14});
  ASSERT_EQ(autoexec.driveChanges.size(), 1);
  EXPECT_EQ(autoexec.driveChanges.front().line, 13);
  EXPECT_EQ(autoexec.driveChanges.front().letter, QLatin1Char('C'));

  EXPECT_FALSE(ReadDosboxAutoexec(ConfigText("[dosbox]\nmemsize=16\n", "#")).section.has_value());
}

TEST(DosboxAutoexec, PathsAsDosboxResolvesThem) {
  const testing::ScopedEnvironment home("HOME", QByteArray("/home/me"));
  const struct {
    const char* written;
    const char* host;
  } cases[] = {
      {"~", "/home/me"},
      {"~/dos/c", "/home/me/dos/c"},
      {"~other/c", "/games/~other/c"},  // no other user's home: a name like any other
      {"c", "/games/c"},
      {".", "/games"},
      {"../dos//c/", "/dos/c"},
      {"/mnt/./dos/../c", "/mnt/c"},
      {"\xC3\xA9t\xC3\xA9", "/games/\u00E9t\u00E9"},  // the host's own names: UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DosboxHostPath(c.written, QStringLiteral("/games")), QString::fromUtf8(c.host))
        << c.written;
  }
}

TEST(DosboxAutoexec, ASecondAutoexecRunsAfterTheFirst) {
  const ConfigText text(
      "[autoexec]\nmount c dos\n[sdl]\nfullscreen=false\n[Autoexec]\nmount -u c\nc:\n", "#");
  const DosboxAutoexec autoexec = ReadDosboxAutoexec(text);
  ASSERT_TRUE(autoexec.section.has_value());
  EXPECT_EQ(autoexec.section->header, 0);
  ASSERT_EQ(autoexec.mounts.size(), 2);
  EXPECT_EQ(autoexec.mounts.at(1).line, 5);
  EXPECT_TRUE(autoexec.mounts.at(1).unmount);
  ASSERT_EQ(autoexec.driveChanges.size(), 1);
  EXPECT_EQ(autoexec.driveChanges.front().line, 6);
}

}  // namespace
}  // namespace bootdeck
