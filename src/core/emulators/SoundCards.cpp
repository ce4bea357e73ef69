#include "core/emulators/SoundCards.h"

#include <iterator>

namespace bootdeck {

int CardSetting(const std::optional<QByteArray>& value, int base, int fallback) {
  if (!value) return fallback;
  bool ok = false;
  const int number = value->trimmed().toInt(&ok, base);
  return ok ? number : fallback;
}

QString SoundBlasterName(int type) {
  switch (type) {
    case 1:
      return QStringLiteral("Sound Blaster 1.x");
    case 2:
      return QStringLiteral("Sound Blaster Pro");
    case 3:
      return QStringLiteral("Sound Blaster 2.0");
    case 4:
      return QStringLiteral("Sound Blaster Pro 2");
    case 6:
      return QStringLiteral("Sound Blaster 16");
    default:
      return {};
  }
}

bool SoundBlasterCanBe(int cardType, int type) {
  constexpr int kOrder[] = {1, 3, 2, 4, 6};
  const auto rank = [&](int t) {
    for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i) {
      if (kOrder[i] == t) return i;
    }
    return -1;
  };
  const int card = rank(cardType);
  const int asked = rank(type);
  return card >= 0 && asked >= 0 && asked <= card;
}

}  // namespace bootdeck
