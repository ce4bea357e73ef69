#include "core/dos/image/ImageFormat.h"

#include <QFile>

namespace bootdeck {

namespace {

constexpr qint64 kSector = 512;
constexpr qint64 kVhdFooter = 512;

quint32 Big32(const QByteArray& bytes, qsizetype at) {
  if (bytes.size() < at + 4) return 0;
  quint32 value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

quint32 Little32(const QByteArray& bytes, qsizetype at) {
  if (bytes.size() < at + 4) return 0;
  quint32 value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

QString ImageFormat::Name() const {
  switch (kind) {
    case Kind::kRaw:
      return QStringLiteral("raw");
    case Kind::kFixedVhd:
      return QStringLiteral("fixed-size VHD");
    case Kind::kQcow:
      return QStringLiteral("qcow");
    case Kind::kQcow2:
      return QStringLiteral("qcow2");
    case Kind::kDynamicVhd:
      return QStringLiteral("dynamic VHD");
    case Kind::kDifferencingVhd:
      return QStringLiteral("differencing VHD");
    case Kind::kVmdk:
      return QStringLiteral("VMDK");
    case Kind::kVdi:
      return QStringLiteral("VDI");
  }
  return {};
}

QString ImageFormat::QemuDriver() const {
  switch (kind) {
    case Kind::kQcow:
      return QStringLiteral("qcow");
    case Kind::kQcow2:
      return QStringLiteral("qcow2");
    case Kind::kDynamicVhd:
    case Kind::kDifferencingVhd:
      return QStringLiteral("vpc");
    case Kind::kVmdk:
      return QStringLiteral("vmdk");
    case Kind::kVdi:
      return QStringLiteral("vdi");
    case Kind::kRaw:
    case Kind::kFixedVhd:
      break;
  }
  return {};
}

ImageFormat RecogniseImageFormat(const ImageFormatBytes& read, qint64 fileSize) {
  using Kind = ImageFormat::Kind;
  const QByteArray head = read(0, 2 * kSector);
  ImageFormat format;
  if (head.startsWith("QFI\xfb")) {
    // The header's crypt_method: at byte 36 in version 1, at byte 32 from version 2 on.
    const quint32 version = Big32(head, 4);
    format.kind = version == 1 ? Kind::kQcow : Kind::kQcow2;
    format.encrypted = Big32(head, version == 1 ? 36 : 32) != 0;
    return format;
  }
  if (head.startsWith("KDMV") || head.startsWith("# Disk DescriptorFile")) {
    format.kind = Kind::kVmdk;
    return format;
  }
  if (Little32(head, 64) == 0xbeda107fu) {
    format.kind = Kind::kVdi;
    return format;
  }
  QByteArray footer;
  if (fileSize >= kVhdFooter) footer = read(fileSize - kVhdFooter, kVhdFooter);
  if (footer.size() != kVhdFooter || !footer.startsWith("conectix")) {
    footer = head.startsWith("conectix") && head.mid(kSector).startsWith("cxsparse")
                 ? head.left(kVhdFooter)
                 : QByteArray();
  }
  if (footer.size() == kVhdFooter) {
    switch (Big32(footer, 60)) {
      case 2:
        format.kind = Kind::kFixedVhd;
        break;
      case 3:
        format.kind = Kind::kDynamicVhd;
        break;
      case 4:
        format.kind = Kind::kDifferencingVhd;
        break;
      default:
        break;
    }
  }
  return format;
}

ImageFormat RecogniseImageFormatOfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return RecogniseImageFormat(
      [&file](qint64 offset, qint64 length) {
        if (!file.seek(offset)) return QByteArray();
        return file.read(length);
      },
      file.size());
}

}  // namespace bootdeck
