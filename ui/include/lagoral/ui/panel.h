#pragma once
// A panel: a child window with a raised one-pixel bevel drawn just inside its
// rectangle and the button face inside. It shows no text and takes no focus;
// its children are placed from its top-left corner, bevel included.

#include <QString>
#include <QWidget>

namespace lagoral::ui {

class TPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text CONSTANT)

public:
  explicit TPanel(QWidget* parent);

  QString text() const { return {}; }

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lagoral::ui
