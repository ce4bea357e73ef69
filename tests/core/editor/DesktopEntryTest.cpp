#include "core/editor/DesktopEntry.h"

#include <gtest/gtest.h>

#include "support/DesktopSandbox.h"

namespace bootdeck {
namespace {

using Launches = std::optional<QList<QStringList>>;

struct ExecCase {
  const char* exec;  // with the string escapes already undone
  QStringList files;
  Launches launches;
};

TEST(ExpandExec, FieldCodesAndQuoting) {
  DesktopEntry entry;
  entry.name = "Text Editor";
  entry.icon = "accessories-text-editor";
  entry.path = "/apps/ed.desktop";
  const ExecCase cases[] = {
      {"gedit %U", {"/a", "/b"}, QList<QStringList>{{"gedit", "/a", "/b"}}},
      {"gedit --new %F", {"/a", "/b"}, QList<QStringList>{{"gedit", "--new", "/a", "/b"}}},
      // A program that takes one file is started once per file.
      {"ed %f", {"/a", "/b"}, QList<QStringList>{{"ed", "/a"}, {"ed", "/b"}}},
      {"ed --file=%u", {"/a"}, QList<QStringList>{{"ed", "--file=/a"}}},
      {"ed %f", {}, QList<QStringList>{{"ed"}}},
      {"ed -x", {"/a", "/b"}, QList<QStringList>{{"ed", "-x", "/a", "/b"}}},
      {"ed %i %c %k 100%% %F",
       {"/a"},
       QList<QStringList>{{"ed", "--icon", "accessories-text-editor", "Text Editor",
                           "/apps/ed.desktop", "100%", "/a"}}},
      {"ed %d %D %n %N %v %m %F", {"/a"}, QList<QStringList>{{"ed", "/a"}}},
      // Quoting undone before the codes expand; a file name is never read for codes itself.
      {R"("/opt/my editor/ed" "a \"q\" \$HOME \\ \` 'x'" %f)",
       {"/t/a b%F;$(x).txt"},
       QList<QStringList>{{"/opt/my editor/ed", R"(a "q" $HOME \ ` 'x')", "/t/a b%F;$(x).txt"}}},
      {R"(ed "" "%f")", {"/a"}, QList<QStringList>{{"ed", "", "/a"}}},
      {"  ed\t  %F  ", {"/a"}, QList<QStringList>{{"ed", "/a"}}},
      // Lines the rules do not allow.
      {"ed %x", {"/a"}, std::nullopt},
      {"ed %", {"/a"}, std::nullopt},
      {"ed %f %F", {"/a"}, std::nullopt},
      {"ed --files=%F", {"/a"}, std::nullopt},
      {"ed \"open", {"/a"}, std::nullopt},
      {"A=B ed %f", {"/a"}, std::nullopt},
      {"", {"/a"}, std::nullopt},
      {"%f", {}, std::nullopt},
  };
  for (const ExecCase& c : cases) {
    entry.exec = QString::fromUtf8(c.exec);
    EXPECT_EQ(ExpandExec(entry, c.files), c.launches) << c.exec;
  }
  entry.exec = "ed %i %f";
  entry.icon.clear();
  EXPECT_EQ(ExpandExec(entry, {"/a"}), (QList<QStringList>{{"ed", "/a"}}));
}

class DesktopEntryReadTest : public ::testing::Test {
 protected:
  std::optional<DesktopEntry> ReadEntry(const QByteArray& text) {
    sandbox.Put("data/applications/ed.desktop", text);
    return DesktopEntry::Read(sandbox.Root() + "/data/applications/ed.desktop");
  }
  testing::DesktopSandbox sandbox;
};

TEST_F(DesktopEntryReadTest, ReadsTheLaunchKeys) {
  const auto entry = ReadEntry(
      "# a comment\n[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\n"
      "Icon=ed\nExec = ed\\s--x \"a\\\\\\\\b\" %F\nTerminal=true\nPath=/work\n"
      "MimeType=text/plain;text/x-c\\;v;\n"
      "[Desktop Action New]\nExec=ignored\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, "Editor");
  EXPECT_EQ(entry->icon, "ed");
  // The string escapes first (\s, \\), then the quoting of the Exec line.
  EXPECT_EQ(entry->exec, "ed --x \"a\\\\b\" %F");
  EXPECT_EQ(ExpandExec(*entry, {"/f"}), (QList<QStringList>{{"ed", "--x", "a\\b", "/f"}}));
  EXPECT_TRUE(entry->terminal);
  EXPECT_EQ(entry->workingDirectory, "/work");
  EXPECT_EQ(entry->mimeTypes, (QStringList{"text/plain", "text/x-c;v"}));
  EXPECT_EQ(entry->path, sandbox.Root() + "/data/applications/ed.desktop");
}

TEST_F(DesktopEntryReadTest, NameFollowsTheLocale) {
  const QByteArray text =
      "[Desktop Entry]\nType=Application\nExec=ed\nName=Editor\nName[de]=Bearbeiter\n"
      "Name[de_CH]=Editor CH\nName[sr@latin]=Uredjivac\n";
  const struct {
    const char* variable;
    const char* value;
    const char* name;
  } cases[] = {
      {"LANG", "de_DE.UTF-8", "Bearbeiter"},
      {"LANG", "de_CH.UTF-8", "Editor CH"},
      {"LANG", "sr_RS@latin", "Uredjivac"},
      {"LANG", "fr_FR.UTF-8", "Editor"},
      {"LANG", "C", "Editor"},
      {"LC_ALL", "de_CH", "Editor CH"},
  };
  for (const auto& c : cases) {
    testing::ScopedEnvironment locale(c.variable, QByteArray(c.value));
    const auto entry = ReadEntry(text);
    ASSERT_TRUE(entry) << c.value;
    EXPECT_EQ(entry->name, c.name) << c.value;
  }
}

TEST_F(DesktopEntryReadTest, EntriesThatCannotBeStartedAreNone) {
  sandbox.StandIn("ed");
  const QByteArray head = "[Desktop Entry]\nName=Editor\n";
  const struct {
    const char* keys;
    bool startable;
  } cases[] = {
      {"Type=Application\nExec=ed %f\n", true},
      {"Type=Application\nExec=ed %f\nTryExec=ed\n", true},
      {"Type=Application\nExec=ed %f\nTryExec=bootdeck-not-installed\n", false},
      {"Type=Application\nExec=ed %f\nHidden=true\n", false},
      {"Type=Link\nExec=ed %f\n", false},
      {"Type=Application\n", false},
      {"Type=Application\nExec=\n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadEntry(head + c.keys).has_value(), c.startable) << c.keys;
  }
  EXPECT_FALSE(ReadEntry("[Other Group]\nType=Application\nExec=ed\n"));
  EXPECT_FALSE(DesktopEntry::Read(sandbox.Root() + "/data/applications/missing.desktop"));
}

}  // namespace
}  // namespace bootdeck
