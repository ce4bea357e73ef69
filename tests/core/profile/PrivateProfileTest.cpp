#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "core/profile/PrivateProfile.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using testing::TempMachine;

const QString kIni = QStringLiteral("Bootdeck.Ini");
const QByteArray kLongLine(100000, 'x');

std::string Text(const QString& text) {
  return text.toStdString();
}
std::string Bytes(const QByteArray& bytes) {
  return bytes.toStdString();
}

class PrivateProfileTest : public ::testing::Test {
 protected:
  PrivateProfile& profile() { return machine.profile(); }
  // The settings file's bytes; a null array removes the file.
  void SetIni(const QByteArray& bytes) {
    if (bytes.isNull())
      QFile::remove(machine.machine().HostPath("C:\\WINDOWS\\Bootdeck.Ini"));
    else
      machine.PutIni(bytes);
  }
  TempMachine machine;
};

struct ReadCase {
  const char* name;
  QByteArray file;  // the settings file; a null array: no file at all
  const char* section;
  const char* key;
  const char* defaultValue;
  int size;
  QString expected;
};

TEST_F(PrivateProfileTest, ReadsAsWindowsDoes) {
  const ReadCase cases[] = {
      {"names in any case", "[PREFERENCES]\r\nEDITOR=vi\r\n", "preferences", "Editor", "d", 80,
       "vi"},
      {"Latin-1 letters fold too", "[\xC9T\xC9]\r\nK=1\r\n", "\xE9t\xE9", "k", "d", 80, "1"},
      {"blanks and tabs around names and value",
       "  [ Preferences\t]  \r\n \t Editor \t=  \t vi x \t\r\n", "Preferences", "Editor", "d", 80,
       "vi x"},
      {"double quotes removed", "[P]\r\nK=\" vi \"\r\n", "P", "K", "d", 80, " vi "},
      {"single quotes removed", "[P]\r\nK='vi'\r\n", "P", "K", "d", 80, "vi"},
      {"only one pair of quotes", "[P]\r\nK=\"\"vi\"\"\r\n", "P", "K", "d", 80, "\"vi\""},
      {"quotes that do not match stay", "[P]\r\nK=\"vi'\r\n", "P", "K", "d", 80, "\"vi'"},
      {"a lone quote stays", "[P]\r\nK=\"\r\n", "P", "K", "d", 80, "\""},
      {"comment lines", "[P]\r\n;K=1\r\n; [Q]\r\nK=2\r\n", "P", "K", "d", 80, "2"},
      {"a commented header is no section", "[P]\r\n;[Q]\r\nK=2\r\n", "Q", "K", "d", 80, "d"},
      {"a line without = holds no key", "[P]\r\nK\r\nK=2\r\n", "P", "K", "d", 80, "2"},
      {"a [ inside a value starts no section", "[P]\r\nA=[Q]\r\nK=1\r\n", "P", "K", "d", 80, "1"},
      {"the first of duplicate keys", "[P]\r\nK=1\r\nk=2\r\n", "P", "K", "d", 80, "1"},
      {"the first of duplicate sections", "[P]\r\nK=1\r\n[Q]\r\n[p]\r\nK=2\r\nL=3\r\n", "P", "K",
       "d", 80, "1"},
      {"keys of a later duplicate section are not seen", "[P]\r\nK=1\r\n[p]\r\nL=3\r\n", "P", "L",
       "d", 80, "d"},
      {"a key before any section belongs to none", "K=1\r\n[P]\r\nX=2\r\n", "P", "K", "d", 80, "d"},
      {"missing file", QByteArray(), "P", "K", "C:\\", 80, "C:\\"},
      {"missing section", "[P]\r\nK=1\r\n", "Q", "K", "d", 80, "d"},
      {"missing key", "[P]\r\nK=1\r\n", "P", "L", "d", 80, "d"},
      {"a key of the next section is not this one's", "[P]\r\n[Q]\r\nK=1\r\n", "P", "K", "d", 80,
       "d"},
      {"present empty value is not the default", "[P]\r\nK=\r\n", "P", "K", "d", 80, ""},
      {"NUL bytes pass through", QByteArray("[P]\r\nK=a\0b\r\n", 11), "P", "K", "d", 80,
       QString::fromLatin1("a\0b", 3)},
      {"LF endings", "[P]\nA=1\nK=2\n", "P", "K", "d", 80, "2"},
      {"CR endings", "[P]\rA=1\rK=2\r[Q]\rK=3\r", "P", "K", "d", 80, "2"},
      {"CR endings, next section", "[P]\rA=1\rK=2\r[Q]\rK=3\r", "Q", "K", "d", 80, "3"},
      {"mixed endings", "[P]\r\nA=1\nB=2\rK=3", "P", "K", "d", 80, "3"},
      {"last line without ending", "[P]\r\nK=2", "P", "K", "d", 80, "2"},
      {"long lines", "[P]\r\n" + kLongLine + "\r\nJ=" + kLongLine + "\r\nK=2\r\n", "P", "K", "d",
       80, "2"},
      {"long value", "[P]\r\nK=" + kLongLine + "\r\n", "P", "K", "d", 200000,
       QString::fromLatin1(kLongLine)},
      {"cut to size - 1", "[P]\r\nK=NotePad.Exe\r\n", "P", "K", "d", 5, "Note"},
      {"size 1 leaves room for nothing", "[P]\r\nK=NotePad.Exe\r\n", "P", "K", "d", 1, ""},
      {"the default is cut too", "", "P", "K", "C:\\DOS", 3, "C:"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetIni(c.file);
    QString buffer;
    const int count = profile().GetPrivateProfileString(
        QString::fromLatin1(c.section), QString::fromLatin1(c.key),
        QString::fromLatin1(c.defaultValue), buffer, c.size, kIni);
    EXPECT_EQ(Text(buffer), Text(c.expected));
    EXPECT_EQ(count, c.expected.size());
  }
}

TEST_F(PrivateProfileTest, ReadsIntegersAsWindowsDoes) {
  const struct {
    const char* value;  // nullptr: no such key
    int expected;
  } cases[] = {
      {" 3", 3},       {"3", 3},          {"-2", -2},    {"12abc", 12}, {"abc", 0},    {"", 0},
      {"70000", 4464}, {"-40000", 25536}, {"\" 7\"", 7}, {"- 3", 0},    {nullptr, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(missing)");
    machine.PutIni(c.value ? QByteArray("[P]\r\nK=") + c.value + "\r\n" : QByteArray("[P]\r\n"));
    EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 42, kIni), c.expected);
  }
}

TEST_F(PrivateProfileTest, EachReadSeesTheFileAsItIsNow) {
  machine.PutIni("[P]\r\nK=1\r\n");
  EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 1);
  machine.PutIni("[P]\r\nK=2\r\n");
  EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 2);
}

// While a snapshot lives, reads see the file as the first of them found it, and the writes
// made through the profile; a file missing then stays missing (the one file last read is
// held). After it, each read reads.
TEST_F(PrivateProfileTest, ASnapshotReadsTheFileOnce) {
  const QString other = QStringLiteral("C:\\OTHER.INI");
  machine.PutIni("[P]\r\nK=1\r\n");
  {
    const PrivateProfile::Snapshot snapshot(profile());
    EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 1);
    machine.PutIni("[P]\r\nK=2\r\n");
    EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 1);
    {
      const PrivateProfile::Snapshot inner(profile());  // snapshots nest
    }
    EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 1);
    ASSERT_NE(profile().WritePrivateProfileString("P", "L", "3", kIni), 0);
    EXPECT_EQ(profile().GetPrivateProfileInt("P", "L", 0, kIni), 3);
    EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 2);  // the write read the file

    EXPECT_EQ(profile().GetPrivateProfileInt("Q", "K", 7, other), 7);  // another file, missing
    machine.Put(other, "[Q]\r\nK=4\r\n");
    EXPECT_EQ(profile().GetPrivateProfileInt("Q", "K", 7, other), 7);  // held as missing
  }
  machine.PutIni("[P]\r\nK=5\r\n");
  EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, kIni), 5);
}

TEST_F(PrivateProfileTest, BareNamesLiveInTheWindowsDirectoryOtherNamesAreDosPaths) {
  machine.Put("C:\\WINDOWS\\BOOTDECK.INI", "[P]\r\nK=1\r\n");
  EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, "bootdeck.ini"), 1);
  EXPECT_EQ(profile().GetPrivateProfileInt("P", "K", 0, "C:\\BOOTDECK.INI"), 0);

  ASSERT_NE(profile().WritePrivateProfileString("P", "K", "2", "c:\\Other.Ini"), 0);
  EXPECT_EQ(Bytes(machine.Get("C:\\OTHER.INI")), "[P]\r\nK=2\r\n");
  EXPECT_FALSE(machine.Exists("C:\\WINDOWS\\Other.Ini"));
}

// Drive C may be a DOS disk without Windows: the settings still have a place to go.
TEST_F(PrivateProfileTest, AWriteMakesAMissingWindowsDirectory) {
  ASSERT_TRUE(QDir(machine.machine().HostPath("C:\\WINDOWS")).removeRecursively());
  EXPECT_NE(profile().WritePrivateProfileString("P", "K", "1", kIni), 0);
  EXPECT_EQ(Bytes(machine.Ini()), "[P]\r\nK=1\r\n");
}

struct WriteCase {
  const char* name;
  QByteArray before;  // a null array: no file yet
  const char* section;
  const char* key;
  const char* value;
  QByteArray after;
};

TEST_F(PrivateProfileTest, WritesChangeOnlyTheKeysLine) {
  const QByteArray odd = QByteArray("; \0 kept\r\n", 10) + kLongLine + "\n[A]\rx=1\r\n";
  const WriteCase cases[] = {
      {"creates the file", QByteArray(), "Preferences", "Preset", " 1",
       "[Preferences]\r\nPreset= 1\r\n"},
      {"an empty file", "", "B", "k", "v", "[B]\r\nk=v\r\n"},
      {"replaces the value, keeps the key's spelling and line ending",
       "; top\r\n[Button 1]\r\nLabel=x\r\n\r\n[preferences]\n  preset = 3 \nConfirm=Yes\n",
       "Preferences", "Preset", " 1",
       "; top\r\n[Button 1]\r\nLabel=x\r\n\r\n[preferences]\npreset= 1\nConfirm=Yes\n"},
      {"the value as given", "[P]\r\nK=1\r\n", "P", "K", "\"q\" ", "[P]\r\nK=\"q\" \r\n"},
      {"replaces the first of duplicate keys", "[A]\r\nk=1\r\nk=2\r\n", "A", "K", "v",
       "[A]\r\nk=v\r\nk=2\r\n"},
      {"new key after the section's last key, before blank lines and comments",
       "[A]\r\nx=1\r\njunk\r\n\r\n; about B\r\n[B]\r\ny=2\r\n", "a", "z", "3",
       "[A]\r\nx=1\r\nz=3\r\njunk\r\n\r\n; about B\r\n[B]\r\ny=2\r\n"},
      {"new key in a section without keys", "[A]\r\n\r\n[B]\r\n", "A", "k", "v",
       "[A]\r\nk=v\r\n\r\n[B]\r\n"},
      {"new key after a last line without ending", "[A]\r\nx=1", "A", "k", "v",
       "[A]\r\nx=1\r\nk=v\r\n"},
      {"new key in the first of duplicate sections", "[A]\r\nx=1\r\n[B]\r\n[a]\r\nk=2\r\n", "A",
       "k", "v", "[A]\r\nx=1\r\nk=v\r\n[B]\r\n[a]\r\nk=2\r\n"},
      {"a key before any section is not the section's", "k=1\r\n[A]\r\n", "A", "k", "v",
       "k=1\r\n[A]\r\nk=v\r\n"},
      {"new section at the end", "[A]\r\nx=1\r\n", "B", "k", "v", "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
      {"new section after an LF ending", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n[B]\r\nk=v\r\n"},
      {"new section after a last line without ending", "[A]\nx=1", "B", "k", "v",
       "[A]\nx=1\r\n[B]\r\nk=v\r\n"},
      {"CR endings stay", "[A]\rx=1\r[B]\ry=2\r", "A", "z", "3", "[A]\rx=1\rz=3\r\n[B]\ry=2\r"},
      {"NUL bytes and long lines stay", odd, "A", "x", "2",
       QByteArray("; \0 kept\r\n", 10) + kLongLine + "\n[A]\rx=2\r\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetIni(c.before);
    EXPECT_NE(profile().WritePrivateProfileString(c.section, c.key, c.value, kIni), 0);
    EXPECT_EQ(Bytes(machine.Ini()), Bytes(c.after));
  }
}

TEST_F(PrivateProfileTest, WrittenValuesReadBack) {
  ASSERT_NE(profile().WritePrivateProfileString("Button 1", "Label", "&1 - BD Backup", kIni), 0);
  ASSERT_NE(profile().WritePrivateProfileString("Preferences", "Preset", " 3", kIni), 0);
  ASSERT_NE(profile().WritePrivateProfileString("button 1", "LABEL", "Other", kIni), 0);
  QString buffer;
  EXPECT_EQ(profile().GetPrivateProfileString("Button 1", "Label", "", buffer, 21, kIni), 5);
  EXPECT_EQ(Text(buffer), "Other");
  EXPECT_EQ(profile().GetPrivateProfileInt("Preferences", "Preset", 0, kIni), 3);
  EXPECT_EQ(Bytes(machine.Ini()), "[Button 1]\r\nLabel=Other\r\n[Preferences]\r\nPreset= 3\r\n");
}

// Several keys in one write leave the file as the same writes one after the other do, on
// any file; one entry that cannot be written keeps all the others out too.
TEST_F(PrivateProfileTest, SeveralKeysInOneWriteAsOneAfterTheOther) {
  const QList<PrivateProfile::Entry> entries = {{"Label", "DOS &MultiConfig"},
                                                {"autoexec", "C:\\BOOT\\BDAutoEx.Bat"},
                                                {"New", "1"},
                                                {"LABEL", "again"},
                                                {"Config", "C:\\BOOT\\BDConfig.Sys"}};
  const QByteArray files[] = {
      QByteArray(),
      "",
      "[Button 11]\r\nLabel=old\r\nAutoexec=x\r\n\r\n[Preferences]\r\nPreset= 2\r\n",
      "[A]\nx=1\n[button 11]\nconfig = y\nlabel=z",
      "[Button 11]\rLabel=old\r; note\r",
  };
  for (const QByteArray& before : files) {
    SCOPED_TRACE(Bytes(before));
    SetIni(before);
    for (const auto& [key, value] : entries) {
      ASSERT_NE(profile().WritePrivateProfileString("Button 11", key, value, kIni), 0);
    }
    const QByteArray oneByOne = machine.Ini();
    SetIni(before);
    EXPECT_NE(profile().WritePrivateProfileStrings("Button 11", entries, kIni), 0);
    EXPECT_EQ(Bytes(machine.Ini()), Bytes(oneByOne));
  }

  const QByteArray before = "[Button 11]\r\nLabel=old\r\n";
  SetIni(before);
  EXPECT_EQ(profile().WritePrivateProfileStrings(
                "Button 11", {{"Label", "new"}, {"Autoexec", "a\r\nb"}, {"Config", "c"}}, kIni),
            0);
  EXPECT_EQ(Bytes(machine.Ini()), Bytes(before));
}

// Runs a write that must fail and checks it reported the failure and changed nothing.
class FailedWriteTest : public PrivateProfileTest {
 protected:
  static constexpr char kBefore[] = "[P]\r\nK=1\r\n";
  void ExpectRefused(const QString& fileName, const char* key = "K", const char* value = "2") {
    EXPECT_EQ(profile().WritePrivateProfileString("P", key, value, fileName), 0);
  }
};

TEST_F(FailedWriteTest, TargetIsADirectory) {
  QDir().mkpath(machine.machine().HostPath("C:\\WINDOWS") + "/Bootdeck.Ini");
  ExpectRefused(kIni);
  EXPECT_TRUE(QDir(machine.machine().HostPath("C:\\WINDOWS\\Bootdeck.Ini")).isEmpty());
}

TEST_F(FailedWriteTest, DirectoryIsAFileOrMissingOrOnNoDrive) {
  machine.Put("C:\\CFG", "not a directory");
  ExpectRefused("C:\\CFG\\X.INI");
  EXPECT_EQ(Bytes(machine.Get("C:\\CFG")), "not a directory");
  ExpectRefused("C:\\NODIR\\X.INI");
  EXPECT_FALSE(machine.Exists("C:\\NODIR"));
  ExpectRefused("Q:\\X.INI");
}

TEST_F(FailedWriteTest, EntryThatIsNotOneLine) {
  machine.PutIni(kBefore);
  ExpectRefused(kIni, "K", "2\r\n[Q]");
  ExpectRefused(kIni, "K\nL", "2");
  ExpectRefused(kIni, "K=L", "2");
  ExpectRefused(kIni, ";K", "2");
  ExpectRefused(kIni, " ", "2");
  EXPECT_EQ(Bytes(machine.Ini()), kBefore);
}

// A write that fails part way (here the file size limit stops it) leaves the old file whole.
TEST_F(FailedWriteTest, FailingMidWayLosesNothing) {
  const QByteArray before = "[P]\r\nK=1\r\n" + QByteArray(64 * 1024, ';') + "\r\n";
  machine.PutIni(before);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = profile().WritePrivateProfileString("P", "K", "2", kIni);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Bytes(machine.Ini()), Bytes(before));
  EXPECT_EQ(QDir(machine.machine().HostPath("C:\\WINDOWS")).entryList(QDir::Files).size(), 1);
}

// Read-only is a file or folder without any write bit, whoever runs the program: root too.
TEST_F(FailedWriteTest, ReadOnlyFileOrDirectory) {
  machine.PutIni(kBefore);
  const QString file = machine.machine().HostPath("C:\\WINDOWS\\Bootdeck.Ini");
  const QString dir = machine.machine().HostPath("C:\\WINDOWS");
  QFile::setPermissions(file, QFile::ReadOwner);
  ExpectRefused(kIni);
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
  ExpectRefused(kIni);
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Bytes(machine.Ini()), kBefore);
}

TEST_F(PrivateProfileTest, SystemDirectoryOrTheSizeItNeeds) {
  QString buffer = "  ";
  EXPECT_EQ(profile().GetSystemDirectory(buffer, 1), 18);
  EXPECT_EQ(profile().GetSystemDirectory(buffer, 17), 18);
  EXPECT_EQ(Text(buffer), "  ");
  EXPECT_EQ(profile().GetSystemDirectory(buffer, 18), 17);
  EXPECT_EQ(Text(buffer), "C:\\WINDOWS\\SYSTEM");
}

}  // namespace
}  // namespace bootdeck
