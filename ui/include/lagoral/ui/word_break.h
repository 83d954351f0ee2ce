#pragma once
// Breaking a label's text into lines at word boundaries: a line ends before the
// word that would pass the right edge. Spaces at a break vanish; the text's
// leading spaces stay on the first line; a word wider than the whole width
// stands alone on its line (and is cut off there by the painter).

#include <QString>
#include <QStringList>
#include <functional>

namespace lagoral::ui {

QStringList BreakIntoLines(const QString& text, int width,
                           const std::function<int(const QString&)>& textWidth);

}  // namespace lagoral::ui
