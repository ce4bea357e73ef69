#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace bootdeck {

// The languages Bootdeck's texts are translated into: the .qm files built into the program
// (":/i18n/bootdeck_LANG.qm", one per translations/bootdeck_LANG.ts), sorted.
QStringList ShippedLanguages();

// The translation of Bootdeck's texts into one shipped language; null for another.
std::unique_ptr<QTranslator> LoadTranslation(const QString& language);

// The translation of the language the environment chooses, not installed: for the texts
// told before the application exists. Null when the texts stay English.
std::unique_ptr<QTranslator> ChosenTranslation();

// Qt's own texts (qtbase_LANG.qm of Qt's translations folder) in language, or else in its
// language alone (de for de_AT); null where Qt's translations are not installed.
std::unique_ptr<QTranslator> LoadQtTranslation(const QString& language);

// Whether Qt's own texts (the standard buttons of a message box) are translated too: only
// the window shows any.
enum class QtTexts { kLeaveOut, kInclude };

// Installs into the running application, which owns them, the translation of the language
// the environment chooses (gettext's rule, environment::MessagesLanguage), and with
// QtTexts::kInclude Qt's own qtbase_LANG.qm from Qt's translations folder where it is
// installed. Returns the language, empty when the texts stay English.
QString InstallTranslations(QtTexts qtTexts);

}  // namespace bootdeck
