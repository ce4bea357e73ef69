#include "gui/mainwindow/MainWindowFixture.h"

#include <QListWidgetItem>
#include <QTest>

namespace bootdeck::testing {

namespace {

QListWidgetItem* ItemNamed(const FileListBox* list, const QString& name) {
  const auto items = list->findItems(name, Qt::MatchFixedString);
  return items.isEmpty() ? nullptr : items.first();
}

}  // namespace

void MainWindowTest::SelectFile(const QString& name) const {
  QListWidgetItem* item = ItemNamed(c().fileList, name);
  ASSERT_NE(item, nullptr) << name.toStdString();
  c().fileList->setCurrentItem(item);
}

void MainWindowTest::ClickFile(const QString& name) const {
  QListWidgetItem* item = ItemNamed(c().fileList, name);
  ASSERT_NE(item, nullptr) << name.toStdString();
  QTest::mouseClick(c().fileList->viewport(), Qt::LeftButton, {},
                    c().fileList->visualItemRect(item).center());
}

QStringList MainWindowTest::PresetEntries() const {
  QStringList entries;
  for (int i = 0; i < c().presetList->count(); ++i) entries.append(c().presetList->itemText(i));
  return entries;
}

}  // namespace bootdeck::testing
