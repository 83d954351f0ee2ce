#pragma once
// A label: no focus, no mouse (clicks fall through to its parent). It fills its
// whole rectangle with its colour, then draws its text from the top-left
// corner, left-aligned, broken at word boundaries and cut off at its edges.
// Its size is fixed by the layout, never by its text.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>

#include "lagoral/layout/control_row.h"

namespace lagoral::ui {

// Whether every label of rows keeps its whole text on its one line, inside its
// place scaled by zeroHeight / designZeroHeight, when drawn in windowFont.
bool EveryLabelFits(std::span<const layout::ControlRow> rows, const QFont& windowFont,
                    int zeroHeight, int designZeroHeight);

class TLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text CONSTANT)

public:
  // font is the window font; style and the colours are the layout's.
  TLabel(const QString& text, layout::Colour colour, const QFont& font, layout::FontStyle style,
         layout::Colour fontColour, QWidget* parent);

  QString text() const { return text_; }
  // The text as painted: one entry per line, at the label's current width.
  QStringList lines() const;
  // Width of a text as painted in this label's font and style.
  int textWidth(const QString& text) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString text_;
  layout::Colour colour_;
  layout::Colour fontColour_;
  bool overstrike_;
};

}  // namespace lagoral::ui
