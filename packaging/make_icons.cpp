// Makes the hicolor theme icons from the 32 by 32 application icon at build time, so that
// no binary picture is kept in the source tree. Each size is scaled with nearest-neighbour
// sampling: the pixel art stays crisp instead of being blurred by smoothing.
//
// Usage: bootdeck_make_icons ICON.xpm OUTDIR SIZE...
// writes OUTDIR/<SIZE>x<SIZE>/apps/bootdeck.png for each size.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s ICON.xpm OUTDIR SIZE...\n", argv[0]);
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  QImage icon(source, "XPM");
  if (icon.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  icon = icon.convertToFormat(QImage::Format_ARGB32);
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i]);
      return 2;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    const QString target = dir + QStringLiteral("/bootdeck.png");
    const QImage scaled = icon.scaled(static_cast<int>(size), static_cast<int>(size),
                                      Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!QDir().mkpath(dir) || !scaled.save(target, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(target));
      return 1;
    }
  }
  return 0;
}
