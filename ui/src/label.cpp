#include "lagoral/ui/label.h"

#include <QFontMetrics>
#include <QPainter>

#include "lagoral/ui/colours.h"
#include "lagoral/ui/screen_scaling.h"
#include "lagoral/ui/window_font.h"
#include "lagoral/ui/word_break.h"

namespace lagoral::ui {
namespace {

// Bold drawn twice, one pixel apart, is one pixel wider.
int WidthOf(const QFontMetrics& metrics, bool overstrike, const QString& text) {
  return metrics.horizontalAdvance(text) + (overstrike && !text.isEmpty() ? 1 : 0);
}

}  // namespace

bool EveryLabelFits(std::span<const layout::ControlRow> rows, const QFont& windowFont,
                    int zeroHeight, int designZeroHeight) {
  const QFontMetrics regular(StyledFont(windowFont, layout::FontStyle::Regular));
  const QFontMetrics bold(StyledFont(windowFont, layout::FontStyle::Bold));
  const bool overstrike = BoldByOverstrike(windowFont);
  for (const layout::ControlRow& row : rows) {
    if (row.kind != layout::ControlKind::Label) continue;
    const layout::Place& p = row.place;
    const QRect place =
        ScaledRect(QRect(p.left, p.top, p.width, p.height), zeroHeight, designZeroHeight);
    const bool isBold = row.fontStyle == layout::FontStyle::Bold;
    const QFontMetrics& metrics = isBold ? bold : regular;
    const auto width = [&](const QString& s) { return WidthOf(metrics, isBold && overstrike, s); };
    const QString text =
        QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
    if (BreakIntoLines(text, place.width(), width).size() != 1) return false;
    // Ink may reach past the advance (a final "f", "²"); it must stay inside too.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    const QString visible = text.left(end);
    const int inkRight = metrics.boundingRect(visible).right() + (isBold && overstrike ? 1 : 0);
    if (width(visible) > place.width() || inkRight >= place.width() ||
        metrics.ascent() + metrics.descent() > place.height())
      return false;
  }
  return true;
}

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
  return WidthOf(QFontMetrics(font()), overstrike_, text);
}

QStringList TLabel::lines() const {
  const QFontMetrics metrics(font());
  const auto widthOf = [&](const QString& s) { return WidthOf(metrics, overstrike_, s); };
  // Breaking measures the line once per word after the first; a text of three
  // or more words that fits whole (an advance only grows as words are added)
  // is its one line, found with a single measure.
  qsizetype end = text_.size();
  while (end > 0 && text_[end - 1] == u' ') --end;
  const QString words = text_.left(end);
  if (words.count(u' ') >= 2 && !words.startsWith(u' ') && widthOf(words) <= width())
    return {text_};
  return BreakIntoLines(text_, width(), widthOf);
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
