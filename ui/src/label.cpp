#include "lagoral/ui/label.h"

#include <QFontMetrics>
#include <QPainter>

#include "lagoral/layout/screen_scaling.h"
#include "lagoral/ui/colours.h"
#include "lagoral/ui/window_font.h"
#include "lagoral/ui/word_break.h"

namespace lagoral::ui {
namespace {

// Bold drawn twice, one pixel apart, is one pixel wider.
int WidthOf(const QFontMetrics& metrics, bool overstrike, const QString& text) {
  return metrics.horizontalAdvance(text) + (overstrike && !text.isEmpty() ? 1 : 0);
}

// The text without its closing spaces, which show nothing.
QString WithoutClosingSpaces(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return text.left(end);
}

}  // namespace

bool EveryLabelFits(std::span<const layout::ControlRow> rows, const QFont& windowFont,
                    int zeroHeight, int designZeroHeight) {
  const QFontMetrics regular(StyledFont(windowFont, layout::FontStyle::Regular));
  const QFontMetrics bold(StyledFont(windowFont, layout::FontStyle::Bold));
  const bool overstrike = BoldByOverstrike(windowFont);
  for (const layout::ControlRow& row : rows) {
    if (row.kind != layout::ControlKind::Label) continue;
    const layout::Place p = layout::ScaledEdges(row.place, zeroHeight, designZeroHeight);
    const QRect place(p.left, p.top, p.width, p.height);
    const bool isBold = row.fontStyle == layout::FontStyle::Bold;
    const QFontMetrics& metrics = isBold ? bold : regular;
    const auto width = [&](const QString& s) { return WidthOf(metrics, isBold && overstrike, s); };
    const QString text =
        QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
    if (BreakIntoLines(text, place.width(), width).size() != 1) return false;
    // Ink may reach past the advance (a final "f", "²"); it must stay inside too.
    const QString visible = WithoutClosingSpaces(text);
    const int inkRight = metrics.boundingRect(visible).right() + (isBold && overstrike ? 1 : 0);
    if (width(visible) > place.width() || inkRight >= place.width() ||
        metrics.ascent() + metrics.descent() > place.height())
      return false;
  }
  return true;
}

TLabel::TLabel(const QString& text, layout::Colour colour, const QFont& font,
               layout::FontStyle style, layout::Colour fontColour, QWidget* parent)
    : QObject(parent),
      text_(text),
      font_(StyledFont(font, style)),
      colour_(colour),
      fontColour_(fontColour),
      overstrike_(style == layout::FontStyle::Bold && BoldByOverstrike(font)) {}

void TLabel::setGeometry(const QRect& place) {
  if (place == geometry_) return;
  parentWidget()->update(geometry_ | place);
  geometry_ = place;
}

QStringList TLabel::lines() const {
  if (linesWidth_ == width()) return lines_;
  const QFontMetrics metrics(font_);
  const auto widthOf = [&](const QString& s) { return WidthOf(metrics, overstrike_, s); };
  // Breaking measures the line once per word after the first; a text of three
  // or more words that fits whole (an advance only grows as words are added)
  // is its one line, found with a single measure.
  const QString words = WithoutClosingSpaces(text_);
  if (words.count(u' ') >= 2 && !words.startsWith(u' ') && widthOf(words) <= width())
    lines_ = {text_};
  else
    lines_ = BreakIntoLines(text_, width(), widthOf);
  linesWidth_ = width();
  return lines_;
}

void TLabel::paint(QPainter& p) const {
  const QWidget* parent = parentWidget();
  // No colour of its own: the parent's, which shows through exactly.
  const QColor fill = colour_ == layout::Colour::clDefault
                          ? parent->palette().color(parent->backgroundRole())
                          : ColourOf(colour_, parent->palette());
  p.setClipRect(geometry_);
  p.fillRect(geometry_, fill);
  p.setFont(font_);
  p.setPen(ColourOf(fontColour_, parent->palette()));
  const QFontMetrics metrics(font_);
  int baseline = metrics.ascent();
  for (const QString& line : lines()) {
    if (baseline - metrics.ascent() >= height()) break;
    p.drawText(x(), y() + baseline, line);
    if (overstrike_) p.drawText(x() + 1, y() + baseline, line);
    baseline += metrics.height();
  }
}

void PaintLabels(const QWidget& parent, QPainter& painter, const QRect& exposed) {
  for (const QObject* child : parent.children()) {
    const auto* label = qobject_cast<const TLabel*>(child);
    if (label && label->geometry().intersects(exposed)) label->paint(painter);
  }
  painter.setClipping(false);
}

}  // namespace lagoral::ui
