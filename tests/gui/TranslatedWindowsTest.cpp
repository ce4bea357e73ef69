#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/system/Translations.h"
#include "gui/controls/QtUserInterface.h"
#include "gui/layouts/AboutDialog.h"
#include "gui/layouts/MainWindowLayout.h"
#include "gui/layouts/SetupDialogLayout.h"
#include "gui/machines/MachinePicker.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "support/CaseNames.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedTranslation.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

using ::bootdeck::testing::PrintTo;
using ::bootdeck::testing::ScopedTranslation;

enum class Window { kMain, kSetup, kPicker, kAbout };

// One window as the layout builds it, in the language installed at the time.
struct BuiltWindow {
  explicit BuiltWindow(Window which) {
    switch (which) {
      case Window::kMain:
        window = std::make_unique<QWidget>();
        BuildMainWindowLayout(window.get(), machine.files());
        break;
      case Window::kSetup:
        window = std::make_unique<QDialog>();
        BuildSetupDialogLayout(window.get());
        break;
      case Window::kPicker:
        window = std::make_unique<MachinePicker>(
            QList<MachineOffer>{{kDefaultMachineName, QString(), QStringLiteral("not ready")}});
        break;
      case Window::kAbout:
        window = std::make_unique<AboutDialog>(&owner);
        break;
    }
  }
  testing::TempMachine machine;
  QWidget owner;
  std::unique_ptr<QWidget> window;
};

// The caption a user reads on a control: a button's, a frame's or a label's; the window's
// title for the window itself; "list#N" the last column of row N of a list.
QString CaptionOf(const QWidget& window, const QString& name) {
  if (window.objectName() == name) return window.windowTitle();
  if (const qsizetype hash = name.indexOf(u'#'); hash >= 0) {
    const auto* tree = window.findChild<QTreeWidget*>(name.left(hash));
    const QTreeWidgetItem* row =
        tree != nullptr ? tree->topLevelItem(name.mid(hash + 1).toInt()) : nullptr;
    if (row != nullptr) return row->text(tree->columnCount() - 1);
  }
  for (QWidget* w : window.findChildren<QWidget*>(name)) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) return tree->headerItem()->text(1);
  }
  return QStringLiteral("(no control %1)").arg(name);
}

// A German desktop (LANGUAGE=de LANG=de_DE.UTF-8) and the translations the window installs
// at its start there, taken out again at the end.
class GermanDesktop {
 public:
  GermanDesktop() { language_ = InstallTranslations(QtTexts::kInclude); }
  ~GermanDesktop() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      delete translator;
    }
  }
  GermanDesktop(const GermanDesktop&) = delete;
  GermanDesktop& operator=(const GermanDesktop&) = delete;
  QString Language() const { return language_; }

 private:
  testing::ScopedEnvironment languageList_{"LANGUAGE", QByteArray("de")};
  testing::ScopedEnvironment all_{"LC_ALL", std::nullopt};
  testing::ScopedEnvironment messages_{"LC_MESSAGES", std::nullopt};
  testing::ScopedEnvironment lang_{"LANG", QByteArray("de_DE.UTF-8")};
  QString language_;
};

struct GermanText {
  const char* name;
  Window window;
  const char* control;  // object name
  const char* text;
};

class GermanWindows : public ::testing::TestWithParam<GermanText> {};

TEST_P(GermanWindows, ShowTheirTextsInGerman) {
  const GermanDesktop german;
  ASSERT_EQ(german.Language(), QStringLiteral("de"));
  const BuiltWindow built(GetParam().window);
  EXPECT_EQ(CaptionOf(*built.window, QString::fromLatin1(GetParam().control)),
            QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GermanWindows,
    ::testing::Values(
        GermanText{"MainFileFrame", Window::kMain, "Frame3D2", "Konfigurationsdateien"},
        GermanText{"MainDrivePath", Window::kMain, "Frame3D3", "Laufwerk / Pfad"},
        GermanText{"MainEdit", Window::kMain, "editButton", "&Bearbeiten"},
        GermanText{"MainSaveAs", Window::kMain, "saveAsButton", "&Sichern &als"},
        GermanText{"MainUse", Window::kMain, "useButton", "&Verwenden"},
        GermanText{"MainManual", Window::kMain, "Option3D1_0", "Ma&nuell"},
        GermanText{"SetupTitle", Window::kSetup, "Setup3D", "Bootdeck - Setup"},
        GermanText{"SetupFrame", Window::kSetup, "Frame3D1", "Einstellungen"},
        GermanText{"SetupConfirmNo", Window::kSetup, "Option3D2_1", "&N"},
        GermanText{"SetupCancel", Window::kSetup, "cancelButton", "&Abbrechen"},
        GermanText{"PickerTitle", Window::kPicker, "MachinePicker", "Bootdeck - Maschinen"},
        GermanText{"PickerLabel", Window::kPicker, "machineLabel", "Zu öffnende &Maschine:"},
        GermanText{"PickerColumn", Window::kPicker, "machineList", "Laufwerk C"},
        GermanText{"PickerNotReady", Window::kPicker, "machineList#0", "nicht bereit"},
        GermanText{"PickerOpen", Window::kPicker, "openButton", "Ö&ffnen"},
        GermanText{"AboutTitle", Window::kAbout, "About", "Info über Bootdeck"}),
    ::bootdeck::testing::CaseName());

TEST(GermanPicker, ListsTheDefaultMachineInGerman) {
  const QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const testing::ScopedEnvironment xdg("XDG_DATA_HOME", QFile::encodeName(data.path()));
  const ScopedTranslation german(QStringLiteral("de"));
  EXPECT_EQ(MachineOffers().value(0).name, QStringLiteral("(Standard)"));
}

// A question of the main window, and Qt's own buttons on a real message box.
class GermanMessages : public testing::MainWindowTest {};

TEST_F(GermanMessages, TheDeleteQuestionAndItsButtons) {
  const GermanDesktop german;
  tm.Put("C:\\NET.BAT", "REM\r\n");
  Start();
  SelectFile(QStringLiteral("NET.BAT"));
  tm.ui.AnswerNo();
  c().deleteButton->click();
  ASSERT_FALSE(tm.ui.boxes.isEmpty());
  EXPECT_EQ(tm.ui.boxes.first().text, QStringLiteral("C:\\NET.BAT löschen?"));
  EXPECT_EQ(tm.ui.boxes.first().title, QStringLiteral("Bestätigung"));

  QStringList buttons;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    timer.stop();
    for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
    box->reject();
  });
  timer.start();
  QtUserInterface ui;
  ui.MsgBox(tm.ui.boxes.first().text, BoxStyle::kConfirmQuestion, tm.ui.boxes.first().title);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}

// The access keys of a window: for each key, the controls whose captions mark it ("&Save
// &As" marks two).
QMap<QChar, QStringList> AccessKeys(const QWidget& window) {
  QMap<QChar, QStringList> keys;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
      caption = label->text();
    }
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(u'&', i + 2)) {
      if (caption.at(i + 1) != u'&') keys[caption.at(i + 1).toUpper()].append(w->objectName());
    }
  }
  return keys;
}

// Pairs of controls that share an access key, as "one+other".
QSet<QString> Clashes(const QWidget& window) {
  QSet<QString> pairs;
  const QMap<QChar, QStringList> keys = AccessKeys(window);
  for (QStringList controls : keys) {
    controls.sort();
    for (qsizetype i = 0; i < controls.size(); ++i) {
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        pairs.insert(controls.at(i) + u'+' + controls.at(j));
      }
    }
  }
  return pairs;
}

struct WindowCase {
  const char* name;
  Window window;
};

class EachWindow : public ::testing::TestWithParam<WindowCase> {};

// The controls that have an access key, each once.
QSet<QString> KeyedControls(const QWidget& window) {
  QSet<QString> controls;
  for (const QStringList& named : AccessKeys(window)) {
    for (const QString& name : named) controls.insert(name);
  }
  return controls;
}

// A translation brings no clash of access keys that the English captions do not have, and
// each control with an access key in English keeps one.
TEST_P(EachWindow, NoTranslationAddsAnAccessKeyClash) {
  const BuiltWindow english(GetParam().window);
  const QSet<QString> englishClashes = Clashes(*english.window);
  const QSet<QString> englishKeyed = KeyedControls(*english.window);
  for (const QString& language : ShippedLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const ScopedTranslation translation(language);
    const BuiltWindow built(GetParam().window);
    for (const QString& clash : Clashes(*built.window) - englishClashes) {
      ADD_FAILURE() << "shared access key: " << clash.toStdString();
    }
    EXPECT_EQ(KeyedControls(*built.window), englishKeyed);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, EachWindow,
                         ::testing::Values(WindowCase{"Main", Window::kMain},
                                           WindowCase{"Setup", Window::kSetup},
                                           WindowCase{"Picker", Window::kPicker},
                                           WindowCase{"About", Window::kAbout}),
                         ::bootdeck::testing::CaseName());

}  // namespace
}  // namespace bootdeck
