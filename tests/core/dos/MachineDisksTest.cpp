#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>

#include "core/dos/Machine.h"
#include "support/DiskImages.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using namespace testing;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Where a drive's files went: the image and the volume's offset in it.
struct Place {
  const char* image;
  qint64 offset;
  bool operator==(const Place&) const = default;
};
using Places = std::map<char, Place>;

// A machine whose drive C is a disk with a primary FAT16 partition and two logical FAT16
// drives; a second disk (a primary partition and one logical drive) and a floppy are there to
// be linked.
class DiskMachine {
 public:
  DiskMachine() {
    first_ = MakeDiskWithLogicalDrives(Image("first.img"));
    second_ = MakeDisk(Image("second.img"), 18100,
                       "start=63, size=8000, type=6\n"
                       "start=8063, size=10000, type=5\n"
                       "start=8126, size=8000, type=6\n",
                       {{63, 8000}, {8126, 8000}});
    MakeFloppy(Image("floppy.img"));
    EXPECT_TRUE(QFile::remove(Devices() + "c:"));
    Link('c', "first.img");
  }

  QString Devices() const { return tm.Root() + QStringLiteral("/dosdevices/"); }
  QString Image(const char* name) const { return tm.Root() + u'/' + QString::fromLatin1(name); }
  void Link(char letter, const char* image) const {
    EXPECT_TRUE(QFile::link(QStringLiteral("../") + QString::fromLatin1(image),
                            Devices() + QChar(letter) + u':'));
  }
  QString Letters() {
    QString text;
    for (const QChar letter : tm.machine().DriveLetters()) text += letter;
    return text;
  }

  // Writes a file named after its letter (C.1 the first time, C.2 the next) through each
  // drive, then finds which image volume each one went to.
  Places WhereLettersWrite(const QString& letters) {
    const QString round = QString::number(++rounds_);
    for (const QChar letter : letters) {
      Drive* drive = tm.machine().DriveFor(letter);
      EXPECT_NE(drive, nullptr) << letter.toLatin1();
      if (drive == nullptr) continue;
      const auto replacement = drive->Replace({QString(letter) + u'.' + round});
      replacement->Write("x");
      replacement->Commit();
    }
    Places found;
    const struct {
      const char* image;
      QList<qint64> offsets;
    } volumes[] = {{"first.img", first_}, {"second.img", second_}, {"floppy.img", {0}}};
    for (const auto& volume : volumes) {
      for (const qint64 offset : volume.offsets) {
        for (const QString& name : NamesInImage(Image(volume.image), offset, "::/")) {
          if (name.endsWith(u'.' + round)) found[name.at(0).toLatin1()] = {volume.image, offset};
        }
      }
    }
    return found;
  }

  TempMachine tm;
  QList<qint64> first_;   // the primary partition, then the two logical drives
  QList<qint64> second_;  // the primary partition, then the logical drive
  int rounds_ = 0;
};

TEST(MachineDisksTest, DisksGiveTheirPartitionsTheLettersDosGivesThem) {
  DiskMachine pc;
  const QList<qint64>& first = pc.first_;
  const QList<qint64>& second = pc.second_;
  CaptureStderr();
  EXPECT_EQ(pc.Letters(), QStringLiteral("CDE"));
  EXPECT_EQ(pc.WhereLettersWrite(QStringLiteral("CDE")), (Places{{'C', {"first.img", first[0]}},
                                                                 {'D', {"first.img", first[1]}},
                                                                 {'E', {"first.img", first[2]}}}));

  // A second disk's primary partition comes before the first disk's logical drives, and a
  // floppy is A: where it is linked, apart from the disks.
  pc.Link('d', "second.img");
  pc.Link('a', "floppy.img");
  EXPECT_EQ(pc.Letters(), QStringLiteral("ACDEFG"));
  EXPECT_EQ(pc.WhereLettersWrite(QStringLiteral("ACDEFG")),
            (Places{{'A', {"floppy.img", 0}},
                    {'C', {"first.img", first[0]}},
                    {'D', {"second.img", second[0]}},
                    {'E', {"first.img", first[1]}},
                    {'F', {"first.img", first[2]}},
                    {'G', {"second.img", second[1]}}}));
  EXPECT_EQ(GetCapturedStderr(), "");  // the links agree with DOS
}

// An entry at a letter DOS gives a partition wins over it; where the two do not agree, one
// line says so, once.
TEST(MachineDisksTest, EntriesWinOverTheLettersDosGives) {
  const struct {
    const char* name;
    std::function<void(DiskMachine&)> entries;
    // Which volume each letter's file reaches, by its index in first_ (the folder: -1).
    std::map<char, int> volumes;
    const char* told;  // %1 stands for the image
  } cases[] = {
      {"old links that name the partitions DOS gives their letters",
       [](DiskMachine& pc) {
         pc.Link('d', "first.img");
         pc.Link('e', "first.img");
       },
       {{'C', 0}, {'D', 1}, {'E', 2}},
       ""},
      {"a folder at a logical drive's letter",
       [](DiskMachine& pc) { pc.tm.MapDrive(QChar('d')); },
       {{'C', 0}, {'D', -1}, {'E', 2}},
       "bootdeck: partition 5 of %1, which MS-DOS 6.22 calls D:, has no letter here: "
       "dosdevices/d: names another drive\n"},
      {"a link to the disk's next volume at a letter DOS gives another",
       [](DiskMachine& pc) { pc.Link('e', "first.img"); },
       {{'C', 0}, {'D', 1}, {'E', 1}},
       "bootdeck: E: is partition 5 of %1, as dosdevices/e: says; MS-DOS 6.22 calls that "
       "partition D:\n"
       "bootdeck: partition 6 of %1, which MS-DOS 6.22 calls E:, has no letter here: "
       "dosdevices/e: names another drive\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DiskMachine pc;
    c.entries(pc);
    CaptureStderr();
    EXPECT_EQ(pc.Letters(), QStringLiteral("CDE"));
    Places expected;
    for (const auto& [letter, volume] : c.volumes) {
      if (volume >= 0) expected[letter] = {"first.img", pc.first_[volume]};
    }
    EXPECT_EQ(pc.WhereLettersWrite(QStringLiteral("CDE")), expected);
    pc.Letters();  // nothing is said twice
    QString told = QString::fromLatin1(c.told);
    told.replace(QStringLiteral("%1"), QFileInfo(pc.Image("first.img")).canonicalFilePath());
    EXPECT_EQ(GetCapturedStderr(), told.toStdString());
  }
}

// Which partitions have letters follows the machine's DOS: here a disk with a FAT16 partition
// and a FAT16 one of the LBA type, which MS-DOS sees from 7.0 on.
TEST(MachineDisksTest, TheMachinesDosDecidesWhichPartitionsHaveLetters) {
  const struct {
    DosSystem dos;
    const char* letters;
  } cases[] = {
      {{DosKind::kMsdos, {6, 22}}, "C"},
      {{DosKind::kMsdos, {7, 0}}, "CD"},
      {{DosKind::kFreedos, {7, 10}}, "CD"},
      {{DosKind::kNwdos, {7, 0}}, "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dos.Text().toStdString());
    TempMachine tm(DriveCKind::kHardDiskImage);
    tm.machine().SetDos(c.dos);
    QString letters;
    for (const QChar letter : tm.machine().DriveLetters()) letters += letter;
    EXPECT_EQ(letters, QString::fromLatin1(c.letters));
  }
}

}  // namespace
}  // namespace bootdeck
