#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QString>

namespace bootdeck {

// The 3-D panel: a sunken, light-grey rectangle that shows a caption. The caption is kept
// exactly as set (an "&" stays in caption()); it is drawn with the "&" marking its access
// character, as the panel's caption was on the original platform.
class Panel3D : public QLabel {
  Q_OBJECT
 public:
  explicit Panel3D(QWidget* parent = nullptr);
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // What a screen reader calls the panel while its caption is empty: what it shows.
  void setEmptyName(const QString& name);
  // Where the caption is drawn, in the panel's coordinates.
  QRect captionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleName();

  QString caption_;
  QString emptyName_;
};

// The 3-D option button. Every element of an option array is a tab stop of its own, as in
// the window tables; a plain Qt radio button in a group leaves only the focused one in the
// tab chain.
class OptionButton3D : public QRadioButton {
  Q_OBJECT
 public:
  using QRadioButton::QRadioButton;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// Text with its "&" access markers removed ("&&" stays as one "&").
QString WithoutAccessMarkers(const QString& caption);

// Sets a button's caption and the name a screen reader gives it, without access markers:
// Qt's own name would keep every marker after the first ("Save &As").
void SetButtonCaption(QAbstractButton* button, const QString& caption);

}  // namespace bootdeck
