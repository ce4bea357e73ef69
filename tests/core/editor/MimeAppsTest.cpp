#include "core/editor/MimeApps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/CaseNames.h"
#include "support/DesktopSandbox.h"

namespace bootdeck {
namespace {

// Cases print as their names in the test listing.
using ::bootdeck::testing::PrintTo;

// A startable entry called name that handles the given types.
QByteArray Entry(const char* name, const char* types = "text/plain;", const char* more = "") {
  return QByteArray("[Desktop Entry]\nType=Application\nExec=ed %f\nName=") + name +
         "\nMimeType=" + types + "\n" + more;
}

struct DefaultCase {
  const char* name;
  std::map<std::string, QByteArray> files;  // by path in the sandbox
  const char* desktop;                      // XDG_CURRENT_DESKTOP
  const char* chosen;                       // Name of the entry chosen, "" none
};

// clang-format off
const DefaultCase kDefaultCases[] = {
    {"UserDefaultBeatsTheSystemOnes",
     {{"data/applications/a.desktop", Entry("A")},
      {"data-dirs/one/applications/b.desktop", Entry("B")},
      {"config/mimeapps.list", "[Default Applications]\ntext/plain=a.desktop\n"},
      {"config-dirs/one/mimeapps.list", "[Default Applications]\ntext/plain=b.desktop\n"}},
     "", "A"},
    {"DesktopSpecificListFirst",
     {{"data/applications/a.desktop", Entry("A")},
      {"data/applications/b.desktop", Entry("B")},
      {"config/mimeapps.list", "[Default Applications]\ntext/plain=a.desktop\n"},
      {"config/gnome-mimeapps.list", "[Default Applications]\ntext/plain=b.desktop\n"}},
     "ubuntu:GNOME", "B"},
    {"OtherDesktopsListIgnored",
     {{"data/applications/a.desktop", Entry("A")},
      {"data/applications/b.desktop", Entry("B")},
      {"config/mimeapps.list", "[Default Applications]\ntext/plain=a.desktop\n"},
      {"config/kde-mimeapps.list", "[Default Applications]\ntext/plain=b.desktop\n"}},
     "GNOME", "A"},
    {"DefaultsNotInstalledOrNotForTheTypeAreSkipped",
     {{"data/applications/wrong.desktop", Entry("Wrong", "image/png;")},
      {"data/applications/hidden.desktop", Entry("Hidden", "text/plain;", "Hidden=true\n")},
      {"data/applications/b.desktop", Entry("B")},
      {"config/mimeapps.list",
       "[Default Applications]\ntext/plain=gone.desktop;wrong.desktop;hidden.desktop\n"},
      {"data-dirs/two/applications/mimeapps.list",
       "[Default Applications]\ntext/plain=b.desktop;\n"}},
     "", "B"},
    {"AddedAssociationMakesADefaultCount",
     {{"data/applications/c.desktop", Entry("C", "text/x-c;")},
      {"config/mimeapps.list",
       "[Default Applications]\ntext/plain=c.desktop\n[Added Associations]\n"
       "text/plain=c.desktop;\n"}},
     "", "C"},
    {"NoDefaultTakesTheFirstAddedAssociation",
     {{"data/applications/a.desktop", Entry("A", "text/x-c;")},
      {"data/applications/b.desktop", Entry("B")},
      {"config/mimeapps.list", "[Added Associations]\ntext/plain=gone.desktop;a.desktop;\n"},
      {"data/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=b.desktop;\n"}},
     "", "A"},
    {"RemovedAssociationHidesTheCachedOne",
     {{"data/applications/a.desktop", Entry("A")},
      {"data-dirs/one/applications/b.desktop", Entry("B")},
      {"config/mimeapps.list", "[Removed Associations]\ntext/plain=a.desktop;\n"},
      {"data/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=a.desktop;\n"},
      {"data-dirs/one/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=b.desktop;\n"}},
     "", "B"},
    {"DashInTheIdIsAFolder",
     {{"data-dirs/one/applications/kde4/kate.desktop", Entry("Kate")},
      {"config/mimeapps.list", "[Default Applications]\ntext/plain=kde4-kate.desktop\n"}},
     "", "Kate"},
    {"UserEntryShadowsTheSystemOne",
     {{"data/applications/a.desktop", Entry("Mine")},
      {"data-dirs/one/applications/a.desktop", Entry("System")},
      {"data-dirs/one/applications/mimeapps.list", "[Default Applications]\ntext/plain=a.desktop\n"}},
     "", "Mine"},
    {"HiddenUserEntryShadowsTheSystemOne",
     {{"data/applications/a.desktop", Entry("Mine", "text/plain;", "Hidden=true\n")},
      {"data-dirs/one/applications/a.desktop", Entry("System")},
      {"data-dirs/one/applications/mimeapps.list", "[Default Applications]\ntext/plain=a.desktop\n"}},
     "", ""},
    {"NothingForTheType",
     {{"data/applications/a.desktop", Entry("A", "image/png;")},
      {"data/applications/mimeinfo.cache", "[MIME Cache]\nimage/png=a.desktop;\n"}},
     "", ""},
};
// clang-format on

class DefaultApplicationTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultApplicationTest, FollowsTheMimeApplicationsRules) {
  const DefaultCase& test = GetParam();
  testing::DesktopSandbox sandbox;
  if (*test.desktop) sandbox.Set("XDG_CURRENT_DESKTOP", test.desktop);
  for (const auto& [path, content] : test.files) sandbox.Put(QString::fromStdString(path), content);
  const std::optional<DesktopEntry> entry = DefaultApplication("text/plain");
  EXPECT_EQ(entry ? entry->name : QString(), test.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultApplicationTest, ::testing::ValuesIn(kDefaultCases),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
