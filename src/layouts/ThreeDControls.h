#pragma once

#include <QLabel>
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

 private:
  QString caption_;
};

// Text with its "&" access markers removed ("&&" stays as one "&").
QString WithoutAccessMarkers(const QString& caption);

}  // namespace bootdeck
