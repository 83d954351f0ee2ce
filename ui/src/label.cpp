#include "lagoral/ui/label.h"

#include <QFontMetrics>
#include <QPainter>

#include "lagoral/ui/colours.h"
#include "lagoral/ui/window_font.h"
#include "lagoral/ui/word_break.h"

namespace lagoral::ui {

TLabel::TLabel(const QString& text, layout::Colour colour, const QFont& font,
               layout::FontStyle style, layout::Colour fontColour, QWidget* parent)
    : QWidget(parent),
      text_(text),
      colour_(colour),
      fontColour_(fontColour),
      overstrike_(style == layout::FontStyle::Bold && BoldByOverstrike(font)) {
  setFont(StyledFont(font, style));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

int TLabel::textWidth(const QString& text) const {
  return QFontMetrics(font()).horizontalAdvance(text) + (overstrike_ && !text.isEmpty() ? 1 : 0);
}

QStringList TLabel::lines() const {
  return BreakIntoLines(text_, width(), [this](const QString& s) { return textWidth(s); });
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // No colour of its own: the parent's, which shows through exactly.
  const QWidget* parent = parentWidget();
  const QColor fill = colour_ == layout::Colour::clDefault && parent
                          ? parent->palette().color(parent->backgroundRole())
                          : ColourOf(colour_, palette());
  p.fillRect(rect(), fill);
  p.setPen(ColourOf(fontColour_, palette()));
  const QFontMetrics metrics(font());
  int baseline = metrics.ascent();
  for (const QString& line : lines()) {
    if (baseline - metrics.ascent() >= height()) break;
    p.drawText(0, baseline, line);
    if (overstrike_) p.drawText(1, baseline, line);
    baseline += metrics.height();
  }
}

}  // namespace lagoral::ui
