#include "core/use/Findings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/ScopedTranslation.h"

namespace bootdeck {
namespace {

// While check --json runs, the texts of its findings are English; a notice told meanwhile,
// such as that of a disk image drive that cannot be read, stays in the user's language.
TEST(EnglishFindingTexts, OnlyTheFindingsTextsAreEnglish) {
  const testing::ScopedTranslation german(QStringLiteral("de"));
  ASSERT_TRUE(german.Loaded());
  const struct {
    const char* context;
    const char* text;
    bool english;
  } cases[] = {
      {"DosRules", "SHELL= has no /P, so AUTOEXEC.BAT will not run", true},
      {"SoundCheck", "BLASTER says IRQ %1, the emulator's Sound Blaster uses IRQ %2", true},
      {"DosboxLivePair", "%1 ignores: %2", true},
      {"Drive", "%1 leads outside drive %2", true},
      {"DosboxLivePair", "The line %1 would end the [autoexec] section.", true},
      {"MtoolsRunner",
       "Bootdeck could not start %1 (mtools), which reads the drives that are disk images: %2. "
       "Until it can, these drives are not ready.",
       false},
      {"UseMessages", "Error during Use: %1: %2", false},
      {"DosError", "File not found", false},
  };
  QStringList translated;
  for (const auto& c : cases) {
    translated.append(QCoreApplication::translate(c.context, c.text));
    ASSERT_NE(translated.last(), QString::fromUtf8(c.text)) << c.context;
  }
  {
    const EnglishFindingTexts english;
    for (const auto& c : cases) {
      EXPECT_EQ(QCoreApplication::translate(c.context, c.text),
                c.english ? QString::fromUtf8(c.text) : translated.at(&c - cases))
          << c.context;
    }
  }
  for (const auto& c : cases) {
    EXPECT_EQ(QCoreApplication::translate(c.context, c.text), translated.at(&c - cases))
        << c.context;
  }
}

// A finding that says why a file could not be read takes the error's description, which
// follows its findings into English; the same description in an error told meanwhile does not.
TEST(EnglishFindingTexts, AnErrorDescriptionInAFindingIsEnglishToo) {
  const testing::ScopedTranslation german(QStringLiteral("de"));
  ASSERT_TRUE(german.Loaded());
  const QString translated = ErrorDescription(DosErrorNumber::FileNotFound);
  ASSERT_NE(translated, QStringLiteral("File not found"));
  {
    const EnglishFindingTexts english;
    EXPECT_EQ(FindingErrorDescription(DosErrorNumber::FileNotFound),
              QStringLiteral("File not found"));
    EXPECT_EQ(ErrorDescription(DosErrorNumber::FileNotFound), translated);
  }
  EXPECT_EQ(FindingErrorDescription(DosErrorNumber::FileNotFound), translated);
}

}  // namespace
}  // namespace bootdeck
