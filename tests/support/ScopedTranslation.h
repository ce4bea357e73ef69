#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>

#include "core/system/Translations.h"

namespace bootdeck::testing {

// Bootdeck's texts and Qt's own in one shipped language for one scope, as the window
// installs them for a user of that language.
class ScopedTranslation {
 public:
  explicit ScopedTranslation(const QString& language)
      : qt_(LoadQtTranslation(language)), own_(LoadTranslation(language)) {
    if (qt_) QCoreApplication::installTranslator(qt_.get());
    if (own_) QCoreApplication::installTranslator(own_.get());
  }
  ScopedTranslation(const ScopedTranslation&) = delete;
  ScopedTranslation& operator=(const ScopedTranslation&) = delete;
  // A translator takes itself out of the application when it goes.
  ~ScopedTranslation() = default;

  bool Loaded() const { return own_ != nullptr; }

 private:
  std::unique_ptr<QTranslator> qt_;
  std::unique_ptr<QTranslator> own_;
};

}  // namespace bootdeck::testing
