#pragma once

#include <QDialog>

namespace bootdeck {

// "About Bootdeck": the program's name and version and an Ok button (Alt+O), centred on
// the main window by the outer sizes of both windows each time it opens.
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* mainWindow);

 protected:
  void showEvent(QShowEvent* event) override;
};

// Moves window so that its centre lies on the centre of owner (outer frames of both).
void CentreOver(QWidget* window, const QWidget* owner);

}  // namespace bootdeck
