#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/CaseNames.h"

namespace {

using ::bootdeck::testing::PrintTo;

const QString kCheck = QStringLiteral(BOOTDECK_SOURCE_DIR "/scripts/check-translations");

struct CheckRun {
  int status = -1;
  QString errors;
};

CheckRun RunCheck(const QStringList& arguments) {
  QProcess check;
  check.start(QStringLiteral("bash"), QStringList{kCheck} + arguments);
  EXPECT_TRUE(check.waitForFinished(120000));
  return {check.exitCode(), QString::fromUtf8(check.readAllStandardError())};
}

TEST(TranslationsCheck, TheShippedTranslationsAreCurrentAndFinished) {
  const CheckRun run = RunCheck({});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
}

// A checkout of one source file and its German translation.
struct Checkout {
  const char* name;
  const char* source;       // src/Window.cpp
  const char* translation;  // the <translation> element of its one text in bootdeck_de.ts
  const char* complaint;    // empty: the check passes
};

constexpr char kSource[] =
    "QString Caption() { return QCoreApplication::translate(\"Window\", \"&Edit\"); }\n";

class TranslationsCheckOf : public ::testing::TestWithParam<Checkout> {};

TEST_P(TranslationsCheckOf, FailsOnlyWhenOutOfDateOrUnfinished) {
  const Checkout& test = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("src")));
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("translations")));
  QFile source(root.filePath(QStringLiteral("src/Window.cpp")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write(test.source);
  source.close();
  QFile ts(root.filePath(QStringLiteral("translations/bootdeck_de.ts")));
  ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
  ts.write(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"de\">\n"
                      "<context>\n"
                      "    <name>Window</name>\n"
                      "    <message>\n"
                      "        <source>&amp;Edit</source>\n"
                      "        ") +
           test.translation +
           "\n"
           "    </message>\n"
           "</context>\n"
           "</TS>\n");
  ts.close();

  const CheckRun run = RunCheck({root.path()});
  if (*test.complaint == '\0') {
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  } else {
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains(QString::fromLatin1(test.complaint)))
        << run.errors.toStdString();
  }
  // The check looks at copies; the translation stays as it was.
  ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ts.readAll().contains(test.translation));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationsCheckOf,
    ::testing::Values(
        Checkout{"CurrentAndFinished", kSource, "<translation>&amp;Bearbeiten</translation>", ""},
        Checkout{
            "NewTextInTheSources",
            "QString Caption() { return QCoreApplication::translate(\"Window\", \"&Edit\"); }\n"
            "QString Other() { return QCoreApplication::translate(\"Window\", \"&Delete\"); "
            "}\n",
            "<translation>&amp;Bearbeiten</translation>", "out of date"},
        Checkout{"TextGoneFromTheSources", "int Nothing() { return 0; }\n",
                 "<translation>&amp;Bearbeiten</translation>", "out of date"},
        Checkout{"Unfinished", kSource,
                 "<translation type=\"unfinished\">&amp;Bearbeiten</translation>", "1 unfinished"},
        Checkout{"Untranslated", kSource, "<translation type=\"unfinished\"></translation>",
                 "1 untranslated"}),
    ::bootdeck::testing::CaseName());

}  // namespace
