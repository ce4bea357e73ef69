#include "core/system/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/dos/Environment.h"

namespace bootdeck {

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("bootdeck_");

}  // namespace

// Every start asks this, a command's as well: the names are matched by hand, as a name filter
// would first build a regular expression, which costs more than the listing.
QStringList ShippedLanguages() {
  QStringList languages;
  const QLatin1StringView suffix(".qm");
  for (const QString& file : QDir(kFolder).entryList(QDir::Files, QDir::Name)) {
    if (file.size() > kPrefix.size() + suffix.size() && file.startsWith(kPrefix) &&
        file.endsWith(suffix)) {
      languages.append(file.mid(kPrefix.size()).chopped(suffix.size()));
    }
  }
  return languages;
}

std::unique_ptr<QTranslator> LoadTranslation(const QString& language) {
  if (!ShippedLanguages().contains(language)) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(kPrefix + language, kFolder)) return nullptr;
  return translator;
}

std::unique_ptr<QTranslator> ChosenTranslation() {
  const QString language = environment::MessagesLanguage(ShippedLanguages);
  return language.isEmpty() ? nullptr : LoadTranslation(language);
}

std::unique_ptr<QTranslator> LoadQtTranslation(const QString& language) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& name : {language, language.section(u'_', 0, 0)}) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + name, folder)) return translator;
  }
  return nullptr;
}

QString InstallTranslations(QtTexts qtTexts) {
  QCoreApplication* app = QCoreApplication::instance();
  QString language = environment::MessagesLanguage(ShippedLanguages);
  if (app == nullptr || language.isEmpty()) return {};
  std::unique_ptr<QTranslator> own = LoadTranslation(language);
  if (!own) return {};
  std::unique_ptr<QTranslator> qt;
  if (qtTexts == QtTexts::kInclude) qt = LoadQtTranslation(language);
  for (std::unique_ptr<QTranslator>* translator : {&qt, &own}) {
    if (!*translator) continue;
    (*translator)->setParent(app);
    QCoreApplication::installTranslator(translator->release());
  }
  return language;
}

}  // namespace bootdeck
