#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace bootdeck::testing {

// For one scope, every text of one context comes out in brackets: "[the file ... %1]". A
// message glued from pieces shows each piece bracketed on its own ("[A %1][ has been
// built]"), one whole sentence a single pair around it all, so a test sees which texts a
// translator gets as one.
class BracketedTexts : public QTranslator {
 public:
  explicit BracketedTexts(const char* context) : context_(QString::fromLatin1(context)) {
    QCoreApplication::installTranslator(this);
  }
  // A translator takes itself out of the application when it goes.
  ~BracketedTexts() override = default;
  BracketedTexts(const BracketedTexts&) = delete;
  BracketedTexts& operator=(const BracketedTexts&) = delete;

  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (context == nullptr || context_ != QLatin1String(context)) return {};
    return u'[' + QString::fromUtf8(sourceText) + u']';
  }
  bool isEmpty() const override { return false; }

 private:
  QString context_;
};

}  // namespace bootdeck::testing
