#include "platform/WildcardPattern.h"

namespace bootdeck {
WildcardPattern::WildcardPattern(const QString& patternList) : text_(patternList) {}
bool WildcardPattern::Matches(const QString&) const { return true; }
}  // namespace bootdeck
