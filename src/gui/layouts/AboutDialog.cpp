#include "gui/layouts/AboutDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "gui/layouts/ClassicLook.h"
#include "gui/layouts/Icons.h"
#include "gui/layouts/LayoutBuilder.h"

namespace bootdeck {

AboutDialog::AboutDialog(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName(QStringLiteral("About"));
  SetFixedWindow(this, 6030, 3930, tr("About Bootdeck"), QIcon(ApplicationIcon()),
                 MinimizeButton::kNo);

  // A text line: no border, grey, centred, and neither editable nor focusable.
  QLineEdit* text = layout::AddTextBox(this, "Text1", {1320, 120, 3495, 255});
  text->setText(QStringLiteral("Bootdeck v3.0"));
  text->setFrame(false);
  text->setAlignment(Qt::AlignCenter);
  text->setReadOnly(true);
  text->setEnabled(false);
  text->setFocusPolicy(Qt::NoFocus);
  QPalette grey = text->palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    grey.setColor(group, QPalette::Base, kLightGrey);
    grey.setColor(group, QPalette::Text, Qt::black);
  }
  text->setPalette(grey);

  QPushButton* ok = layout::AddButton(this, "okButton", tr("&Ok"), {120, 3480, 1215, 375});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ApplyClassicLook(this);
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) CentreOver(this, parentWidget()->window());
}

// By the outer frames, and not kept on the screen: the dialog's centre is the owner's.
void CentreOver(QWidget* window, const QWidget* owner) {
  const QRect outer = owner->frameGeometry();
  const QRect own = window->frameGeometry();
  window->move(outer.left() + outer.width() / 2 - own.width() / 2,
               outer.top() + outer.height() / 2 - own.height() / 2);
}

}  // namespace bootdeck
