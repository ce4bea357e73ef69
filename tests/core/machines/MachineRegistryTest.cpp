#include "core/machines/MachineRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/ScopedEnvironment.h"

namespace bootdeck {
namespace {

using testing::ScopedEnvironment;

TEST(MachineRegistry, NamesAreShortWordsThatCannotBePaths) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"486", true},
      {"pentium-mmx_2.0", true},
      {"a", true},
      {"abcdefghijklmnopqrstuvwxyz012345", true},    // 32
      {"abcdefghijklmnopqrstuvwxyz0123456", false},  // 33
      {"", false},
      {".hidden", false},
      {".", false},
      {"..", false},
      {"dos/486", false},
      {"my pc", false},
      {"räder", false},
      {"a:b", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsMachineName(QString::fromUtf8(c.name)), c.valid) << c.name;
  }
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(QDir().mkpath(data_.path() + "/elsewhere/dosdevices"));
  }
  QString Folder() const { return data_.path() + "/bootdeck/machines"; }
  QTemporaryDir data_;
  ScopedEnvironment xdg_{"XDG_DATA_HOME", data_.path().toLocal8Bit()};
};

TEST_F(Registry, ListsFoldersAndLinksByNameAndNothingElse) {
  ASSERT_TRUE(QDir().mkpath(Folder() + "/pcem-486"));
  ASSERT_TRUE(QFile::link(data_.path() + "/elsewhere", Folder() + "/dosbox"));
  // A link whose disk is not mounted is still a registered machine.
  ASSERT_TRUE(QFile::link(data_.path() + "/gone", Folder() + "/offline"));
  ASSERT_TRUE(QDir().mkpath(Folder() + "/.hidden"));
  ASSERT_TRUE(QDir().mkpath(Folder() + "/not a name"));
  QFile stray(Folder() + "/stray");
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));

  QStringList names;
  for (const RegisteredMachine& machine : RegisteredMachines()) {
    names.append(machine.name + (machine.isLink ? "->" : ""));
    EXPECT_EQ(machine.directory, Folder() + "/" + machine.name);
  }
  EXPECT_EQ(names, (QStringList{"dosbox->", "offline->", "pcem-486"}));
  EXPECT_EQ(RegisteredMachineNamed("stray").directory, QString());
  EXPECT_EQ(RegisteredMachineNamed("../machines/dosbox").directory, QString());
}

TEST_F(Registry, MachineOptionTakesANameThenADirectory) {
  ASSERT_TRUE(QDir().mkpath(Folder() + "/486"));
  QTemporaryDir work;
  ASSERT_TRUE(QDir().mkpath(work.path() + "/486"));
  ASSERT_TRUE(QDir().mkpath(work.path() + "/games"));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work.path()));

  const MachineChoice both = ChooseMachine("486");
  const MachineChoice dotted = ChooseMachine("./486");
  const MachineChoice folder = ChooseMachine("games");
  const MachineChoice fresh = ChooseMachine("new/machine");
  const MachineChoice nothing = ChooseMachine("nosuch");
  QDir::setCurrent(before);

  EXPECT_EQ(both.directory, Folder() + "/486");
  EXPECT_EQ(both.hint,
            "'486' is a registered machine; for the directory of that name, give --machine ./486");
  EXPECT_EQ(dotted.directory, "./486");
  EXPECT_EQ(dotted.hint, QString());
  EXPECT_EQ(folder.directory, "games");
  EXPECT_EQ(fresh.directory, "new/machine");  // the window's first start makes it
  EXPECT_EQ(nothing.directory, QString());
  EXPECT_EQ(nothing.error, "no machine named 'nosuch' (bootdeck machines lists them)");
}

}  // namespace
}  // namespace bootdeck
