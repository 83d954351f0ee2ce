#pragma once
// A panel: a child window with a raised one-pixel bevel drawn just inside its
// rectangle and the button face inside, and its labels over them. It shows no
// text of its own and takes no focus; its children are placed from its
// top-left corner, bevel included.

#include <QWidget>

namespace lagoral::ui {

class TPanel : public QWidget {
  Q_OBJECT

public:
  explicit TPanel(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lagoral::ui
