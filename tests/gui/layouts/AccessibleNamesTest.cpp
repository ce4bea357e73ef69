#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QMap>
#include <QSet>

#include "gui/layouts/MainWindowLayout.h"
#include "gui/layouts/SetupDialogLayout.h"
#include "support/TempMachine.h"

namespace bootdeck {
namespace {

// What a screen reader tells of a control: its name and its role.
struct Heard {
  QString name;
  QAccessible::Role role;
};

// The name a screen reader gives a control. On Linux a drop-down list reports its value as
// its name and is called by its label (a buddy caption, else its frame).
QString HeardName(QAccessibleInterface* node) {
#ifdef Q_OS_UNIX
  if (node->role() == QAccessible::ComboBox) {
    const auto labels = node->relations(QAccessible::Label);
    if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
  }
#endif
  return node->text(QAccessible::Name);
}

// Walks the accessibility tree from window down and collects every control that carries a
// name of the layout tables (Qt's own parts, "qt_" names, are left out).
QMap<QString, Heard> Walk(QWidget* window) {
  QMap<QString, Heard> heard;
  QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window)};
  while (!pending.isEmpty()) {
    QAccessibleInterface* node = pending.takeFirst();
    if (node == nullptr || !node->isValid()) continue;
    QObject* object = node->object();
    if (object == nullptr || QAccessible::queryAccessibleInterface(object) != node) continue;
    const QString objectName = object->objectName();
    if (object != window && !objectName.isEmpty() && !objectName.startsWith("qt_")) {
      heard.insert(objectName, {HeardName(node), node->role()});
    }
    for (int i = 0; i < node->childCount(); ++i) pending.append(node->child(i));
  }
  return heard;
}

struct Expected {
  const char* control;
  const char* name;
  QAccessible::Role role;
};

using R = QAccessible::Role;

const Expected kMainWindow[] = {
    {"Frame3D2", "Configuration Files", R::Grouping},
    {"Frame3D1", "List Files of Type", R::Grouping},
    {"Frame3D3", "Drive / Path", R::Grouping},
    {"Frame3D4", "Presets", R::Grouping},
    {"File1", "Configuration Files", R::List},
    {"Filter", "List Files of Type", R::EditableText},
    {"Dir1", "Path", R::List},
    {"Drive1", "Drive / Path", R::ComboBox},
    {"Option3D1_0", "Manual", R::RadioButton},
    {"Option3D1_1", "Preset 1", R::RadioButton},
    {"Option3D1_2", "Preset 2", R::RadioButton},
    {"Option3D1_3", "Preset 3", R::RadioButton},
    {"Option3D1_4", "Preset 4", R::RadioButton},
    {"Option3D1_5", "Preset 5", R::RadioButton},
    {"Option3D1_6", "Preset 6", R::RadioButton},
    {"Option3D1_7", "Preset 7", R::RadioButton},
    {"Option3D1_8", "Preset 8", R::RadioButton},
    {"Option3D1_9", "Preset 9", R::RadioButton},
    {"Option3D1_10", "Preset 10", R::RadioButton},
    {"Option3D1_11", "DOS MultiConfig", R::RadioButton},
    {"AutoLabel", "Autoexec:", R::StaticText},
    {"Autoexec", "Autoexec:", R::StaticText},
    {"ConfigLabel", "Config:", R::StaticText},
    {"Config", "Config:", R::StaticText},
    {"DescLabel", "Descriptions", R::StaticText},
    {"Label", "Label", R::StaticText},
    {"LabelEntry", "Label", R::EditableText},
    {"setBox", "Set", R::CheckBox},
    {"Presets", "Descriptions", R::ComboBox},
    {"DescriptionEntry", "Description", R::EditableText},
    {"editButton", "Edit", R::PushButton},
    {"saveAsButton", "Save As", R::PushButton},
    {"deleteButton", "Delete", R::PushButton},
    {"clearButton", "Clear", R::PushButton},
    {"setupButton", "Setup", R::PushButton},
    {"aboutButton", "About", R::PushButton},
    {"useButton", "Use", R::PushButton},
    {"exitButton", "Exit Win", R::PushButton},
    {"closeButton", "Close", R::PushButton},
    {"helpButton", "Help", R::PushButton},
    {"logoBox", "Bootdeck Version 3.0", R::StaticText},
    {"Picture1", "Bootdeck", R::Graphic},
    {"Status", "Status", R::StaticText},
    {"Info", "File information", R::StaticText},
    {"Label1", "Label1", R::StaticText},
    {"Label2", "Label2", R::StaticText},
};

const Expected kSetupDialog[] = {
    {"Frame3D1", "Preferences", R::Grouping},
    {"Label3", "Default Config:", R::StaticText},
    {"Presets", "Default Config:", R::ComboBox},
    {"Label1", "File Editor:", R::StaticText},
    {"Editor", "File Editor:", R::EditableText},
    {"Frame3D2", "Editor Arguments", R::Grouping},
    {"Frame3D3", "Confirmation", R::Grouping},
    {"Frame3D4", "Automatic Exit", R::Grouping},
    {"Frame3D5", "File Selection", R::Grouping},
    {"Option3D1_0", "1", R::RadioButton},
    {"Option3D1_1", "2", R::RadioButton},
    {"Option3D2_0", "Yes", R::RadioButton},
    {"Option3D2_1", "No", R::RadioButton},
    {"Option3D3_0", "Yes", R::RadioButton},
    {"Option3D3_1", "No", R::RadioButton},
    {"Option3D4_0", "DblClick", R::RadioButton},
    {"Option3D4_1", "Drag", R::RadioButton},
    {"logoBox", "Bootdeck Version 3.0", R::StaticText},
    {"Picture2", "Bootdeck", R::Graphic},
    {"multiconfigButton", "DOS MultiConfig", R::PushButton},
    {"okButton", "Ok", R::PushButton},
    {"cancelButton", "Cancel", R::PushButton},
    {"defaultButton", "Default", R::PushButton},
    {"helpButton", "Help", R::PushButton},
};

bool IsInteractive(QAccessible::Role role) {
  return role != R::StaticText && role != R::Grouping;
}

// Every named control is heard as the table says, and no two controls a user can act on
// sound the same, but for the pairs that the layout itself gives the same captions.
template <size_t N>
void ExpectHeard(QWidget* window, const Expected (&table)[N], const QSet<QString>& sameByLayout) {
  const QMap<QString, Heard> heard = Walk(window);
  QSet<QString> listed;
  for (const Expected& row : table) {
    SCOPED_TRACE(row.control);
    listed.insert(row.control);
    ASSERT_TRUE(heard.contains(row.control));
    EXPECT_EQ(heard[row.control].name.toStdString(), row.name);
    EXPECT_EQ(heard[row.control].role, row.role);
  }
  for (const QString& control : heard.keys()) {
    EXPECT_TRUE(listed.contains(control)) << control.toStdString() << " is not in the table";
  }
  // By the name alone: a list and a drop-down list of the same name would be told apart
  // only by their roles, which a screen reader says after the name.
  QMap<QString, QString> first;
  for (auto it = heard.begin(); it != heard.end(); ++it) {
    if (!IsInteractive(it->role) || sameByLayout.contains(it->name)) continue;
    EXPECT_FALSE(first.contains(it->name))
        << it.key().toStdString() << " sounds like " << first.value(it->name).toStdString();
    first.insert(it->name, it.key());
  }
}

TEST(AccessibleNames, MainWindow) {
  testing::TempMachine machine;
  QWidget window;
  BuildMainWindowLayout(&window, machine.files());
  ExpectHeard(&window, kMainWindow, {});
}

TEST(AccessibleNames, SetupDialog) {
  QDialog dialog;
  BuildSetupDialogLayout(&dialog);
  // Confirmation and Automatic Exit both offer Yes and No; their frames tell them apart.
  ExpectHeard(&dialog, kSetupDialog, {"Yes", "No"});
}

// A panel is heard by what it shows, and by what it stands for while it shows nothing.
TEST(AccessibleNames, PanelsFollowTheirCaptions) {
  testing::TempMachine machine;
  QWidget window;
  const MainWindowControls c = BuildMainWindowLayout(&window, machine.files());
  c.autoexecField->setCaption(QStringLiteral("C:\\CFG\\NET.BAT"));
  EXPECT_EQ(Walk(&window)["Autoexec"].name, "C:\\CFG\\NET.BAT");
  c.autoexecField->setCaption(QString());
  EXPECT_EQ(Walk(&window)["Autoexec"].name, "Autoexec:");
}

}  // namespace
}  // namespace bootdeck
