#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "gui/layouts/Icons.h"

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString IconPath(int size) {
  return QStringLiteral("share/icons/hicolor/%1x%1/apps/bootdeck.png").arg(size);
}

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// A tool the package checks need; scripts/install-deps installs every one of them, so a
// missing one fails the test rather than skipping what it checks.
ToolRun RunTool(const QString& tool, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  ToolRun run;
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " is not installed (scripts/install-deps)";
    return run;
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << tool.toStdString() << " did not finish";
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Gunzip(const QString& path) {
  const ToolRun run = RunTool("gzip", {"-dc", path});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return run.out;
}

// The lines of appstreamcli's report that are errors ("E: ..."); warnings such as the
// advice to use a reverse domain name as the id (which needs a domain of one's own) pass.
QList<QByteArray> AppstreamErrors(const QString& metainfo) {
  const ToolRun run = RunTool("appstreamcli", {"validate", "--no-net", "--no-color", metainfo});
  QList<QByteArray> errors;
  for (const QByteArray& line : run.out.split('\n')) {
    if (line.startsWith("E:")) errors.append(line);
  }
  if (run.exitCode != 0 && run.exitCode != 3)
    errors.append("exit code " + QByteArray::number(run.exitCode));
  return errors;
}

// `cmake --install` of this build into a prefix of its own, once for the suite's process.
// The only thing written outside that prefix is CMake's own install_manifest.txt, which
// every install leaves in the build directory.
class Install : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new QTemporaryDir;
    QProcess cmake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A DESTDIR of the caller's would place the files outside the prefix.
    environment.remove("DESTDIR");
    environment.remove("CMAKE_INSTALL_MODE");
    cmake.setProcessEnvironment(environment);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.setWorkingDirectory(prefix_->path());
    cmake.start(BOOTDECK_CMAKE_COMMAND,
                {"--install", BOOTDECK_BUILD_DIR, "--prefix", prefix_->path() + "/usr"});
    const bool finished = cmake.waitForFinished(120000);
    output_ = new QByteArray(cmake.readAll());
    installed_ = finished && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
  }
  static void TearDownTestSuite() {
    delete prefix_;
    delete output_;
  }
  void SetUp() override { ASSERT_TRUE(installed_) << output_->toStdString(); }

  static QString Installed(const QString& relative) { return prefix_->path() + "/usr/" + relative; }

  static inline QTemporaryDir* prefix_ = nullptr;
  static inline QByteArray* output_ = nullptr;
  static inline bool installed_ = false;
};

TEST_F(Install, PutsExactlyTheProgramItsDesktopFilesAndItsDocumentation) {
  QSet<QString> expected{"bin/bootdeck",
                         BOOTDECK_WINDOW_LIBRARY_INSTALLED,
                         "share/applications/bootdeck.desktop",
                         "share/metainfo/bootdeck.metainfo.xml",
                         "share/man/man1/bootdeck.1.gz",
                         "share/bash-completion/completions/bootdeck",
                         "share/doc/bootdeck/copyright",
                         "share/doc/bootdeck/changelog.Debian.gz",
                         "share/doc/bootdeck/README.md",
                         "share/doc/bootdeck/docs/main-window.png",
                         "share/doc/bootdeck/docs/setup-dialog.png",
                         "share/doc/bootdeck/examples/dosbox-restart",
                         "share/lintian/overrides/bootdeck"};
  for (const int size : kIconSizes) expected.insert(IconPath(size));
  QSet<QString> found;
  QDirIterator it(prefix_->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) found.insert(it.next().mid(prefix_->path().size() + 5));
  EXPECT_EQ(found, expected);
  const QFileInfo program(Installed("bin/bootdeck"));
  EXPECT_TRUE(program.isExecutable());
  EXPECT_GT(program.size(), 0);
  EXPECT_TRUE(QFileInfo(Installed("share/doc/bootdeck/examples/dosbox-restart")).isExecutable());
}

TEST_F(Install, MenuEntryStartsTheProgramWithoutArgumentsOrTerminal) {
  QFile file(Installed("share/applications/bootdeck.desktop"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "[Desktop Entry]");
  QMap<QByteArray, QByteArray> keys;
  for (const QByteArray& line : lines) {
    ASSERT_FALSE(line.startsWith('[') && line != "[Desktop Entry]")
        << "second group " << line.data();
    const qsizetype equals = line.indexOf('=');
    if (equals > 0) {
      EXPECT_FALSE(keys.contains(line.left(equals))) << line.data();
      keys.insert(line.left(equals), line.mid(equals + 1));
    }
  }
  const std::pair<const char*, const char*> wanted[] = {{"Type", "Application"},
                                                        {"Name", "Bootdeck"},
                                                        {"Exec", "bootdeck"},
                                                        {"Icon", "bootdeck"},
                                                        {"Categories", "Utility;System;"},
                                                        {"Terminal", "false"}};
  for (const auto& [key, value] : wanted) EXPECT_EQ(keys.value(key), value) << key;
  EXPECT_FALSE(keys.value("Comment").trimmed().isEmpty());
}

// Utility and System are both main categories, which desktop-file-validate mentions as a
// hint; errors and warnings (printed with a zero exit code too) must not appear.
TEST_F(Install, MenuEntryPassesDesktopFileValidate) {
  const ToolRun run =
      RunTool("desktop-file-validate", {Installed("share/applications/bootdeck.desktop")});
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
  for (const QByteArray& line : (run.out + run.err).split('\n')) {
    EXPECT_FALSE(line.contains(": error: ") || line.contains(": warning: ")) << line.data();
  }
}

// Nearest-neighbour scaling: every pixel is a pixel of the 32 by 32 icon, so no colour is
// blended, and an integer enlargement turns each source pixel into a uniform block.
TEST_F(Install, IconsAreTheApplicationIconScaledWithoutSmoothing) {
  const QImage source =
      bootdeck::ApplicationIcon().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(source.size(), QSize(32, 32));
  QSet<QRgb> sourceColours;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) sourceColours.insert(source.pixel(x, y));
  }
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    QImage icon(Installed(IconPath(size)), "PNG");
    ASSERT_EQ(icon.size(), QSize(size, size));
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    int blended = 0;
    int misplaced = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!sourceColours.contains(icon.pixel(x, y))) ++blended;
        if (size % 32 == 0 && icon.pixel(x, y) != source.pixel(x * 32 / size, y * 32 / size)) {
          ++misplaced;
        }
      }
    }
    EXPECT_EQ(blended, 0);
    EXPECT_EQ(misplaced, 0);
  }
}

// The manual page renders without a groff warning (lintian reads it the same way) and
// tells of every option, command, variable and file a user meets.
TEST_F(Install, ManualPageRendersCleanlyAndNamesEverythingAUserSets) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("MANWIDTH", "200");  // long lines: no name is broken across two
  environment.remove("MANPAGER");
  environment.remove("PAGER");
  const ToolRun run = RunTool(
      "man",
      {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", Installed("share/man/man1/bootdeck.1.gz")},
      environment);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // Bold and underlined text comes as overstrikes: a character, a backspace, a character.
  const QString page = QString::fromUtf8(run.out).remove(QRegularExpression(".\\x08"));
  const char* const named[] = {"NAME",
                               "SYNOPSIS",
                               "OPTIONS",
                               "COMMANDS",
                               "THE MACHINE DIRECTORY",
                               "FILES",
                               "ENVIRONMENT",
                               "EXIT STATUS",
                               "EXAMPLES",
                               "--help",
                               "--version",
                               "--machine DIR",
                               "list",
                               "use N",
                               "--yes",
                               "--restart",
                               "undo",
                               "history",
                               "check N",
                               "diff N",
                               "menu",
                               "BOOTDECK_PREFIX",
                               "BOOTDECK_RESTART",
                               "BOOTDECK_DOS_VERSION",
                               "OS=NWDOS",
                               "BOOTDECK_EDITOR",
                               "VISUAL",
                               "EDITOR",
                               "TERMINAL",
                               "bootdeck.conf",
                               "[Machine]",
                               "Restart=",
                               "confirmed-editors",
                               "history/",
                               "C:\\WINDOWS\\Bootdeck.Ini",
                               "dosdevices/c:",
                               "/usr/share/doc/bootdeck/"};
  for (const char* text : named) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
  }
}

TEST_F(Install, MetainfoMatchesTheMenuEntryAndValidates) {
  const QString metainfo = Installed("share/metainfo/bootdeck.metainfo.xml");
  EXPECT_EQ(AppstreamErrors(metainfo), QList<QByteArray>());
  const QByteArray xml = ReadAll(metainfo);
  EXPECT_TRUE(xml.contains("<id>bootdeck</id>"));
  EXPECT_TRUE(xml.contains("<launchable type=\"desktop-id\">bootdeck.desktop</launchable>"));
  EXPECT_TRUE(xml.contains("<content_rating type=\"oars-1.1\"/>"));
  EXPECT_TRUE(xml.contains("<release version=\"3.0\""));
  // Without addresses of a packager's, no address is made up.
  EXPECT_FALSE(xml.contains("<screenshot")) << xml.toStdString();
  EXPECT_FALSE(xml.contains("<url")) << xml.toStdString();
}

// The translated lines come beside the English ones, which stay as the templates have them:
// without its "[de]" lines the entry is packaging/bootdeck.desktop byte for byte, and without
// its xml:lang="de" elements the metainfo is the English one.
TEST_F(Install, MenuEntryAndMetainfoAreInGermanBesideTheEnglish) {
  const QByteArray entry = ReadAll(Installed("share/applications/bootdeck.desktop"));
  const std::pair<const char*, const char*> german[] = {
      {"GenericName[de]", "Verwaltung von Startkonfigurationen"},
      {"Comment[de]",
       "Eine Sammlung von DOS-Startkonfigurationen pflegen und die Maschine mit einer davon neu "
       "starten"},
      {"Keywords[de]", "DOS;AUTOEXEC.BAT;CONFIG.SYS;booten;Start;Konfiguration;Startdateien;"}};
  for (const auto& [key, value] : german) {
    EXPECT_TRUE(entry.contains('\n' + QByteArray(key) + '=' + QByteArray(value) + '\n'))
        << key << "\n"
        << entry.toStdString();
  }
  EXPECT_FALSE(entry.contains("Name[de]=Bootdeck")) << "the program's name is not translated";
  QString englishEntry = QString::fromUtf8(entry);
  englishEntry.remove(QRegularExpression(QStringLiteral("(?m)^[A-Za-z]+\\[[^]]+\\]=[^\n]*\n")));
  EXPECT_EQ(englishEntry.toUtf8(),
            ReadAll(QStringLiteral(BOOTDECK_SOURCE_DIR "/packaging/bootdeck.desktop")));

  const QString xml = QString::fromUtf8(ReadAll(Installed("share/metainfo/bootdeck.metainfo.xml")));
  const char* const elements[] = {
      "<summary xml:lang=\"de\">Eine Sammlung von DOS-Startkonfigurationen pflegen</summary>",
      "<p xml:lang=\"de\">Aus den Vorgaben erzeugt Bootdeck außerdem ein Startmenü",
      "<keyword xml:lang=\"de\">booten</keyword>"};
  for (const char* element : elements) {
    EXPECT_TRUE(xml.contains(QString::fromUtf8(element))) << element;
  }
  EXPECT_FALSE(xml.contains(QStringLiteral("<name xml:lang")));
  QString englishXml = xml;
  englishXml.remove(
      QRegularExpression(QStringLiteral("(?m)^ *<(\\w+) xml:lang=\"[^\"]+\">.*</\\1>\\n")));
  EXPECT_EQ(englishXml.toUtf8(),
            ReadAll(QStringLiteral(BOOTDECK_BUILD_DIR "/packaging/bootdeck.metainfo.xml")));
}

// The copyright file carries LICENSE word for word in the machine-readable format; the
// changelog names the version the package is built as.
TEST_F(Install, CopyrightIsTheLicenceAndTheChangelogNamesThisVersion) {
  const QList<QByteArray> copyright =
      ReadAll(Installed("share/doc/bootdeck/copyright")).split('\n');
  ASSERT_GT(copyright.size(), 6);
  EXPECT_EQ(copyright[0],
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
  EXPECT_TRUE(copyright.contains("Copyright: 2026 Bootdeck developers"));
  const qsizetype license = copyright.indexOf("License: Expat");
  ASSERT_GE(license, 0);
  QByteArray body;
  for (qsizetype i = license + 1; i < copyright.size() && copyright[i].startsWith(' '); ++i) {
    body += (copyright[i] == " ." ? QByteArray() : copyright[i].mid(1)) + '\n';
  }
  const QByteArray licenseFile = ReadAll(QStringLiteral(BOOTDECK_SOURCE_DIR "/LICENSE"));
  ASSERT_TRUE(licenseFile.startsWith("MIT License\n\nCopyright (c) 2026 Bootdeck developers\n\n"));
  EXPECT_EQ(body, licenseFile.mid(licenseFile.indexOf("Permission")));

  const QByteArray changelog = Gunzip(Installed("share/doc/bootdeck/changelog.Debian.gz"));
  EXPECT_TRUE(changelog.startsWith("bootdeck (3.0-1) unstable; urgency=medium\n"))
      << changelog.toStdString();
  EXPECT_EQ(ReadAll(Installed("share/doc/bootdeck/README.md")),
            ReadAll(QStringLiteral(BOOTDECK_SOURCE_DIR "/README.md")));
}

// The installed guide shows its pictures: every image it links is installed where the link
// leads.
TEST_F(Install, TheReadmesPicturesAreBesideIt) {
  const QString readme = QString::fromUtf8(ReadAll(Installed("share/doc/bootdeck/README.md")));
  const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
  int images = 0;
  for (const QRegularExpressionMatch& link : image.globalMatch(readme)) {
    ++images;
    const QString target = link.captured(1);
    EXPECT_TRUE(QFileInfo(Installed("share/doc/bootdeck/" + target)).isFile())
        << target.toStdString();
  }
  EXPECT_GT(images, 0);
}

// The installed program finds the window's library where it was installed, without the build
// tree: its window opens (and, offscreen, ends once painted).
TEST_F(Install, TheProgramOpensItsWindow) {
  QTemporaryDir machine;
  ASSERT_TRUE(QDir().mkpath(machine.path() + "/drive_c"));
  ASSERT_TRUE(QDir().mkpath(machine.path() + "/dosdevices"));
  ASSERT_TRUE(QFile::link("../drive_c", machine.path() + "/dosdevices/c:"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("BOOTDECK_QUIT_WHEN_IDLE", "1");
  environment.insert("BOOTDECK_RESTART", "true");
  environment.insert("XDG_DATA_HOME", machine.path() + "/data");
  const ToolRun run =
      RunTool(Installed("bin/bootdeck"), {"--machine", machine.path()}, environment);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains("cannot open the window")) << run.err.toStdString();
}

// The package names what image drives, the usual emulator and Qt's texts in the desktop's
// language need, without requiring them.
TEST(Package, RecommendsMtoolsAndQtsTranslationsAndSuggestsDosbox) {
  const QByteArray cpack = ReadAll(QStringLiteral(BOOTDECK_BUILD_DIR "/CPackConfig.cmake"));
  EXPECT_TRUE(
      cpack.contains("set(CPACK_DEBIAN_PACKAGE_RECOMMENDS \"mtools, qemu-system-common, "
                     "fuse3, qt6-translations-l10n\")"));
  EXPECT_TRUE(cpack.contains("set(CPACK_DEBIAN_PACKAGE_SUGGESTS \"dosbox\")"));
}

// A packager's maintainer, home page and screenshot address reach every file that names
// them, and the overrides for the default address go away.
TEST(PackageSettings, PackagerValuesReachTheMetainfoCopyrightChangelogAndOverrides) {
  QTemporaryDir build;
  const ToolRun configure =
      RunTool(BOOTDECK_CMAKE_COMMAND,
              {"-S", BOOTDECK_SOURCE_DIR, "-B", build.path(), "-DBOOTDECK_TESTS=OFF",
               "-DBOOTDECK_MAINTAINER=Jane Doe <jane@example.org>",
               "-DBOOTDECK_HOMEPAGE=https://example.org/bootdeck",
               "-DBOOTDECK_SCREENSHOT_BASE_URL=https://example.org/bootdeck/shots/"});
  ASSERT_EQ(configure.exitCode, 0) << configure.err.toStdString();
  const QString generated = build.path() + "/packaging/";

  const QByteArray xml = ReadAll(generated + "bootdeck.metainfo.xml");
  EXPECT_EQ(AppstreamErrors(generated + "bootdeck.metainfo.xml"), QList<QByteArray>());
  EXPECT_TRUE(xml.contains("<url type=\"homepage\">https://example.org/bootdeck</url>"));
  EXPECT_TRUE(xml.contains("<image>https://example.org/bootdeck/shots/main-window.png</image>"));
  EXPECT_TRUE(xml.contains("<image>https://example.org/bootdeck/shots/setup-dialog.png</image>"));
  EXPECT_TRUE(xml.contains("<screenshot type=\"default\">"));
  EXPECT_TRUE(xml.contains("<developer_name>Bootdeck developers</developer_name>"));

  EXPECT_TRUE(
      ReadAll(generated + "copyright").contains("\nSource: https://example.org/bootdeck\n"));
  EXPECT_TRUE(
      ReadAll(generated + "changelog.Debian").contains("\n -- Jane Doe <jane@example.org>  "));
  const QByteArray overrides = ReadAll(generated + "lintian-overrides");
  EXPECT_FALSE(overrides.contains("bogus-mail-host")) << overrides.toStdString();
  EXPECT_TRUE(overrides.contains("bootdeck: initial-upload-closes-no-bugs"));
  const QByteArray cpack = ReadAll(build.path() + "/CPackConfig.cmake");
  EXPECT_TRUE(
      cpack.contains("set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"Jane Doe <jane@example.org>\")"));
  EXPECT_TRUE(
      cpack.contains("set(CPACK_DEBIAN_PACKAGE_HOMEPAGE \"https://example.org/bootdeck\")"));
  EXPECT_TRUE(cpack.contains("set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS \"ON\")"));
}

// Every override line in the shipped file is told why it is there.
TEST_F(Install, EveryLintianOverrideHasItsComment) {
  const QList<QByteArray> lines =
      ReadAll(Installed("share/lintian/overrides/bootdeck")).split('\n');
  int overrides = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty() || lines[i].startsWith('#')) continue;
    ++overrides;
    EXPECT_TRUE(lines[i].startsWith("bootdeck: ")) << lines[i].data();
    EXPECT_TRUE(i > 0 && lines[i - 1].startsWith("# ")) << lines[i].data();
  }
  EXPECT_GT(overrides, 0);
}

// The sections of a page of text: a heading starts at the left margin, its lines are
// indented.
QMap<QString, QString> Sections(const QString& text) {
  QMap<QString, QString> sections;
  QString heading;
  for (const QString& line : text.split(u'\n')) {
    if (!line.isEmpty() && !line.front().isSpace()) {
      heading = line.trimmed();
    } else {
      sections[heading] += line + u'\n';
    }
  }
  return sections;
}

// What `bootdeck --help` lists, the manual page tells of too: every option, command and
// environment variable, each in its own section.
TEST_F(Install, ManualPageTellsOfEverythingTheHelpLists) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("MANWIDTH", "200");
  const ToolRun man =
      RunTool("man", {"-E", "UTF-8", "-l", "-Tutf8", Installed("share/man/man1/bootdeck.1.gz")},
              environment);
  const QMap<QString, QString> page =
      Sections(QString::fromUtf8(man.out).remove(QRegularExpression(".\\x08")));

  QProcess program;
  program.start(Installed("bin/bootdeck"), {"--help"});
  ASSERT_TRUE(program.waitForFinished(20000));
  ASSERT_EQ(program.exitCode(), 0);
  QMap<QString, QString> help;
  const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
  QString heading;
  for (const QString& line : lines) {
    if (line.endsWith(u':') && !line.startsWith(u' ')) heading = line.section(u' ', 0, 0);
    // An entry is indented a little (a lone long option a little more, to line up with the
    // others); the lines that carry on a description start far to the right.
    const qsizetype indent = line.size() - QString(line).remove(QRegularExpression("^ +")).size();
    if (indent >= 2 && indent < 10 && indent < line.size()) {
      help[heading] += line.trimmed().section(QStringLiteral("  "), 0, 0) + u'\n';
    }
  }
  // The commands come with the program's command set; options and variables always.
  const struct {
    const char* listed;
    const char* told;
    bool always;
  } sections[] = {{"Options:", "OPTIONS", true},
                  {"Commands", "COMMANDS", false},
                  {"Environment:", "ENVIRONMENT", true}};
  for (const auto& [listed, told, always] : sections) {
    SCOPED_TRACE(listed);
    if (always) {
      EXPECT_FALSE(help.value(listed).isEmpty()) << "no section " << listed;
    }
    for (const QString& entry : help.value(listed).split(u'\n', Qt::SkipEmptyParts)) {
      // "-h, --help" is two names; "--machine DIR" one with its value.
      for (const QString& name : entry.split(QStringLiteral(", "))) {
        const QString word = name.section(u' ', 0, 0);
        EXPECT_TRUE(page.value(told).contains(QRegularExpression(
            QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("\\b"))))
            << word.toStdString() << " is not in " << told;
      }
    }
  }
}

}  // namespace
