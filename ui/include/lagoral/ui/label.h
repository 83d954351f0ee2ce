#pragma once
// A label has no window of its own: it is a rectangle of its parent that the
// parent paints, over its own face and under its windowed children (edit
// boxes, buttons, pictures), and speaks for to screen readers. It takes no
// focus and no clicks. It fills its whole rectangle with its colour, then
// draws its text from the top-left corner, left-aligned, broken at word
// boundaries and cut off at its edges. Its size is fixed by the layout, never
// by its text.
//
// Without a window of its own a label costs its window a fraction of what a
// widget would to make, show and paint; the window has 131 of them.

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>

#include "lagoral/layout/control_row.h"

class QPainter;

namespace lagoral::ui {

// Whether every label of rows keeps its whole text on its one line, inside its
// place scaled by zeroHeight / designZeroHeight, when drawn in windowFont.
bool EveryLabelFits(std::span<const layout::ControlRow> rows, const QFont& windowFont,
                    int zeroHeight, int designZeroHeight);

class TLabel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text CONSTANT)

public:
  // font is the window font; style and the colours are the layout's. The
  // label lies at an empty rectangle of parent until it is given its place.
  TLabel(const QString& text, layout::Colour colour, const QFont& font, layout::FontStyle style,
         layout::Colour fontColour, QWidget* parent);

  QString text() const { return text_; }
  QWidget* parentWidget() const { return static_cast<QWidget*>(parent()); }
  const QFont& font() const { return font_; }

  // The label's rectangle in its parent. Moving or sizing it repaints what it
  // leaves and what it covers.
  QRect geometry() const { return geometry_; }
  void setGeometry(const QRect& place);
  void resize(const QSize& size) { setGeometry(QRect(geometry_.topLeft(), size)); }
  QPoint pos() const { return geometry_.topLeft(); }
  QSize size() const { return geometry_.size(); }
  int x() const { return geometry_.x(); }
  int y() const { return geometry_.y(); }
  int width() const { return geometry_.width(); }
  int height() const { return geometry_.height(); }

  // The text as painted: one entry per line, at the label's current width.
  QStringList lines() const;

  // Paints the label at its rectangle on a painter of its parent's
  // coordinates, and leaves the painter clipped to that rectangle, in the
  // label's font and text colour.
  void paint(QPainter& painter) const;

  // What a screen reader says for it: its own words unless named otherwise.
  QString accessibleName() const { return accessibleName_; }
  void setAccessibleName(const QString& name) { accessibleName_ = name; }
  QString accessibleDescription() const { return accessibleDescription_; }
  void setAccessibleDescription(const QString& text) { accessibleDescription_ = text; }

private:
  QString text_;
  QFont font_;
  QRect geometry_;
  layout::Colour colour_;
  layout::Colour fontColour_;
  bool overstrike_;
  QString accessibleName_;
  QString accessibleDescription_;
  // Breaking into lines measures the text; a label's width seldom changes.
  mutable QStringList lines_;
  mutable int linesWidth_ = -1;
};

// Paints the labels among parent's children that meet exposed, in the order
// they were made (a later one over an earlier one), and leaves the painter
// unclipped.
void PaintLabels(const QWidget& parent, QPainter& painter, const QRect& exposed);

}  // namespace lagoral::ui
