#include "support/DiskImages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace bootdeck::testing {

namespace {

QString Image(const QString& path, qint64 offset) {
  return path + QStringLiteral("@@") + QString::number(offset);
}

void Truncate(const QString& path, qint64 size) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
  ASSERT_TRUE(file.resize(size));
}

}  // namespace

QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("MTOOLS_NO_VFAT"), QStringLiteral("1"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(60000);
  const QByteArray output = process.readAllStandardOutput();
  EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
      << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
      << process.readAllStandardError().toStdString() << output.toStdString();
  return output;
}

void MakeFloppy(const QString& path) {
  RunTool(QStringLiteral("mformat"),
          {QStringLiteral("-C"), QStringLiteral("-f"), QStringLiteral("1440"), QStringLiteral("-v"),
           QStringLiteral("FLOPPY"), QStringLiteral("-i"), path, QStringLiteral("::")});
}

void MakeFat32(const QString& path) {
  Truncate(path, 70000 * 512);
  RunTool(QStringLiteral("mformat"),
          {QStringLiteral("-F"), QStringLiteral("-T"), QStringLiteral("70000"),
           QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-v"), QStringLiteral("BIG"),
           QStringLiteral("-i"), path, QStringLiteral("::")});
}

QList<qint64> MakeDisk(const QString& path, qint64 sectors, const QByteArray& layout,
                       const QList<DiskVolume>& volumes) {
  Truncate(path, sectors * 512);
  RunTool(QStringLiteral("sfdisk"), {QStringLiteral("-q"), path}, "label: dos\n" + layout);
  QList<qint64> offsets;
  for (const DiskVolume& volume : volumes) {
    offsets.append(volume.start * 512);
    RunTool(
        QStringLiteral("mformat"),
        {QStringLiteral("-T"), QString::number(volume.sectors), QStringLiteral("-c"),
         QStringLiteral("2"), QStringLiteral("-h"), QStringLiteral("16"), QStringLiteral("-s"),
         QStringLiteral("63"), QStringLiteral("-v"), QStringLiteral("PART%1").arg(offsets.size()),
         QStringLiteral("-i"), Image(path, offsets.last()), QStringLiteral("::")});
  }
  return offsets;
}

QList<qint64> MakePartitionedDisk(const QString& path) {
  // A Linux partition first: the FAT partitions are counted by type, not by place.
  return MakeDisk(path, 60000,
                  "start=63, size=2000, type=83\n"
                  "start=2063, size=30000, type=6, bootable\n"
                  "start=32063, size=20000, type=e\n",
                  {{2063, 30000}, {32063, 20000}});
}

QList<qint64> MakeDiskWithLogicalDrives(const QString& path) {
  return MakeDisk(path, 40100,
                  "start=63, size=10000, type=6\n"
                  "start=10063, size=30000, type=5\n"
                  "start=10126, size=12000, type=6\n"
                  "start=22189, size=12000, type=4\n",
                  {{63, 10000}, {10126, 12000}, {22189, 12000}});
}

void AppendVhdFooter(const QString& path, int diskType) {
  QByteArray footer(512, '\0');
  footer.replace(0, 8, "conectix");
  footer[63] = char(diskType);  // big-endian disk type at offset 60
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  ASSERT_EQ(file.write(footer), 512);
}

void PutInImage(const QString& image, qint64 offset, const QString& mtoolsPath,
                const QByteArray& content) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("content")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  RunTool(QStringLiteral("mcopy"), {QStringLiteral("-o"), QStringLiteral("-i"),
                                    Image(image, offset), file.fileName(), mtoolsPath});
}

QStringList NamesInImage(const QString& image, qint64 offset, const QString& mtoolsFolder) {
  QStringList names;
  const QByteArray output =
      RunTool(QStringLiteral("mdir"), {QStringLiteral("-a"), QStringLiteral("-b"),
                                       QStringLiteral("-i"), Image(image, offset), mtoolsFolder});
  for (const QByteArray& line : output.split('\n')) {
    QString name = QString::fromUtf8(line);
    if (name.endsWith(QLatin1Char('/'))) name.chop(1);
    if (!name.isEmpty()) names.append(name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
  }
  return names;
}

QString FsckProblems(const QString& image, qint64 offset) {
  // fsck.fat takes no offset: check a copy of the volume and what follows it.
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("volume"));
  QFile source(image);
  QFile target(copy);
  if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
      !source.seek(offset)) {
    return QStringLiteral("cannot copy the volume");
  }
  target.write(source.readAll());
  target.close();
  QProcess fsck;
  fsck.start(QStringLiteral("fsck.fat"), {QStringLiteral("-n"), copy});
  fsck.waitForFinished(60000);
  if (fsck.exitStatus() == QProcess::NormalExit && fsck.exitCode() == 0) return {};
  return QString::fromUtf8(fsck.readAllStandardOutput() + fsck.readAllStandardError());
}

EveryImageKind::EveryImageKind() {
  MakeFloppy(floppy);
  MakeFat32(fat32);
  partitions = MakePartitionedDisk(disk);
  EXPECT_TRUE(QFile::copy(disk, vhd));
  AppendVhdFooter(vhd);
}

const char* QemuFormatName(QemuFormat format) {
  switch (format) {
    case QemuFormat::kQcow2WithBacking:
      return "Qcow2WithBacking";
    case QemuFormat::kDynamicVhd:
      return "DynamicVhd";
    case QemuFormat::kVmdk:
      return "Vmdk";
    case QemuFormat::kVmdkFlat:
      return "VmdkFlat";
    case QemuFormat::kVdi:
      return "Vdi";
  }
  return "";
}

void MakeQemuImage(const QString& raw, const QString& target, QemuFormat format) {
  const QString convert = QStringLiteral("convert");
  const QString out = QStringLiteral("-O");
  switch (format) {
    case QemuFormat::kQcow2WithBacking: {
      // The backing file by a name relative to the image, as QEMU resolves it.
      const QString backing = QFileInfo(target).absolutePath() + QStringLiteral("/backing.qcow2");
      RunTool(QStringLiteral("qemu-img"), {convert, out, QStringLiteral("qcow2"), raw, backing});
      RunTool(QStringLiteral("qemu-img"),
              {QStringLiteral("create"), QStringLiteral("-q"), QStringLiteral("-f"),
               QStringLiteral("qcow2"), QStringLiteral("-b"), QStringLiteral("backing.qcow2"),
               QStringLiteral("-F"), QStringLiteral("qcow2"), target});
      return;
    }
    case QemuFormat::kDynamicVhd:
      RunTool(QStringLiteral("qemu-img"),
              {convert, out, QStringLiteral("vpc"), QStringLiteral("-o"),
               QStringLiteral("subformat=dynamic"), raw, target});
      return;
    case QemuFormat::kVmdk:
      RunTool(QStringLiteral("qemu-img"), {convert, out, QStringLiteral("vmdk"), raw, target});
      return;
    case QemuFormat::kVmdkFlat:
      RunTool(QStringLiteral("qemu-img"),
              {convert, out, QStringLiteral("vmdk"), QStringLiteral("-o"),
               QStringLiteral("subformat=monolithicFlat"), raw, target});
      return;
    case QemuFormat::kVdi:
      RunTool(QStringLiteral("qemu-img"), {convert, out, QStringLiteral("vdi"), raw, target});
      return;
  }
}

void MakeDifferencingVhd(const QString& path, qint64 size) {
  RunTool(
      QStringLiteral("qemu-img"),
      {QStringLiteral("create"), QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("vpc"),
       QStringLiteral("-o"), QStringLiteral("subformat=dynamic"), path, QString::number(size)});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  // Both copies of the footer: disk type 4 at byte 60, the checksum at 64 over the rest.
  for (const qint64 at : {qint64(0), qint64(bytes.size()) - 512}) {
    bytes[at + 63] = 4;
    for (int i = 64; i < 68; ++i) bytes[at + i] = 0;
    quint32 sum = 0;
    for (int i = 0; i < 512; ++i) sum += static_cast<unsigned char>(bytes[at + i]);
    sum = ~sum;
    for (int i = 0; i < 4; ++i) bytes[at + 64 + i] = char(sum >> (24 - 8 * i));
  }
  ASSERT_TRUE(file.seek(0));
  file.write(bytes);
}

int QemuImgCheck(const QString& image, QString* report) {
  QProcess process;
  process.start(QStringLiteral("qemu-img"), {QStringLiteral("check"), image});
  process.waitForFinished(60000);
  if (report != nullptr) {
    *report =
        QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void ConvertToRaw(const QString& image, const QString& target) {
  RunTool(QStringLiteral("qemu-img"),
          {QStringLiteral("convert"), QStringLiteral("-O"), QStringLiteral("raw"), image, target});
}

}  // namespace bootdeck::testing
