#include "core/machines/MachineSummary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "support/DiskImages.h"

namespace bootdeck {
namespace {

// Each case lays out dosdevices/c: in a fresh machine directory and names what the
// description must be ("" for not ready), as a path relative to the temporary folder.
TEST(MachineSummary, DriveCIsWhatItsEntryLeadsToOrNotReady) {
  struct Case {
    const char* what;
    std::function<void(const QString& root)> layOut;
    const char* shown;
  };
  const auto mkdir = [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); };
  const auto link = [](const QString& target, const QString& entry) {
    ASSERT_TRUE(QFile::link(target, entry));
  };
  const Case cases[] = {
      {"a link to a folder elsewhere",
       [&](const QString& root) {
         mkdir(root + "/games");
         link(root + "/games", root + "/m/dosdevices/c:");
       },
       "games"},
      {"the classic relative link",
       [&](const QString& root) {
         mkdir(root + "/m/drive_c");
         link("../drive_c", root + "/m/dosdevices/c:");
       },
       "m/drive_c"},
      {"the entry is the folder itself",
       [&](const QString& root) { mkdir(root + "/m/dosdevices/c:"); }, "m/dosdevices/c:"},
      {"a link to an image",
       [&](const QString& root) {
         testing::MakeFloppy(root + "/disk.img");
         link(root + "/disk.img", root + "/m/dosdevices/c:");
       },
       "disk.img"},
      {"a link to a folder that is gone",
       [&](const QString& root) { link(root + "/gone", root + "/m/dosdevices/c:"); }, ""},
      {"an image that holds no volume",
       [&](const QString& root) {
         QFile image(root + "/blank.img");
         ASSERT_TRUE(image.open(QIODevice::WriteOnly));
         ASSERT_TRUE(image.write(QByteArray(qsizetype{64} * 1024, '\0')) > 0);
         image.close();
         link(root + "/blank.img", root + "/m/dosdevices/c:");
       },
       ""},
      {"no drive C at all", [](const QString&) {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir dir;
    mkdir(dir.path() + "/m/dosdevices");
    c.layOut(dir.path());
    const QString shown = *c.shown == '\0' ? QString("not ready") : dir.filePath(c.shown);
    EXPECT_EQ(DriveCDescription(dir.path() + "/m"), shown);
  }
}

}  // namespace
}  // namespace bootdeck
