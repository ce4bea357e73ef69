#include <gtest/gtest.h>

#include "core/dos/WildcardPattern.h"

namespace bootdeck {
namespace {

struct MatchCase {
  const char* patterns;
  const char* name;
  bool matches;
};

TEST(WildcardPattern, MatchesAsDosDoes) {
  const MatchCase cases[] = {
      // "*.*" is every name, with or without a dot.
      {"*.*", "AUTOEXEC.BAT", true},
      {"*.*", "README", true},
      {"*.*", "archive.tar.gz", true},
      {"*", "README", true},
      // "X.*" also matches X without an extension, but not a longer name.
      {"con*.*", "CONFIG", true},
      {"con*.*", "config.sys", true},
      {"auto.*", "AUTO", true},
      {"auto.*", "AUTOS", false},
      // "*." is the names without a dot.
      {"*.", "README", true},
      {"*.", "README.TXT", false},
      {"read*.", "README", true},
      // "*" runs over dots; the extension has to end the name.
      {"auto*", "AUTOEXEC.BAT", true},
      {"*.bat", "net.bat", true},
      {"*.bat", "net.bat.bak", false},
      {"*.bat", "netbat", false},
      {"*.bat", ".bat", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYcZ", false},
      // "?" is exactly one character.
      {"?.sys", "x.sys", true},
      {"?.sys", ".sys", false},
      {"??.sys", "x.sys", false},
      {"file?.txt", "FILE1.TXT", true},
      // Case-insensitive on both sides.
      {"AUTO*.*", "autoexec.bat", true},
      {"*.Sys", "CONFIG.SYS", true},
      // National letters too, in the name or the pattern.
      {"\u00e4*.bat", "\u00c4RGER.BAT", true},
      {"\u00c9t?.sys", "\u00e9t\u00e9.SYS", true},
      {"*.bat", "\u00e9t\u00e9.Bat", true},
      {"a*", "\u00c4rger", false},
      // Lists: any pattern; blanks around patterns and empty pieces ignored.
      {"auto*.*;con*.*;*.bat;*.sys", "NET.BAT", true},
      {"auto*.*;con*.*;*.bat;*.sys", "README.TXT", false},
      {" *.bat ; ;*.sys ", "net.sys", true},
      {"*.bat;", "x.bat", true},
      {"", "x.bat", false},
      {" ; ", "x.bat", false},
      // A blank inside a pattern is part of it.
      {"my file.txt", "MY FILE.TXT", true},
      {"my file.txt", "myfile.txt", false},
  };
  for (const MatchCase& test : cases) {
    SCOPED_TRACE(std::string(test.patterns) + " / " + test.name);
    EXPECT_EQ(WildcardPattern(QString::fromUtf8(test.patterns)).Matches(test.name), test.matches);
  }
}

TEST(WildcardPattern, KeepsItsTextAsGiven) {
  EXPECT_EQ(WildcardPattern(" *.bat ; ").Text(), " *.bat ; ");
  EXPECT_EQ(WildcardPattern().Text(), "*.*");
  EXPECT_TRUE(WildcardPattern().Matches("NOEXT"));
}

}  // namespace
}  // namespace bootdeck
