#include "lagoral/ui/window_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace lagoral::ui {
namespace {

// Outline faces with the widths of the classic UI face's Windows successor,
// then any sans serif.
const QStringList kOutlineFamilies{"Liberation Sans", "Arimo",     "Nimbus Sans",
                                   "FreeSans",        "Helvetica", "Arial"};

}  // namespace

QString BitmapFaceFamily() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
  }();
  return family;
}

bool IsBitmapFace(const QFont& font) {
  return !BitmapFaceFamily().isEmpty() && QFontInfo(font).family() == BitmapFaceFamily();
}

WindowFont ChooseWindowFont(const QString& face, int characterHeight, qreal devicePixelRatio,
                            int designZeroHeight) {
  const QString bitmap = BitmapFaceFamily();
  if (bitmap == face && devicePixelRatio == 1.0) {
    QFont font(bitmap);
    font.setPixelSize(characterHeight);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Its one strike has a character height of 11 (line height 13); Qt hands
    // out that strike for any size asked, so check it is the one wanted.
    const QFontMetrics metrics(font);
    if (IsBitmapFace(font) && metrics.ascent() == characterHeight) return {font, metrics.height()};
  }
  QFont font;
  font.setFamilies(kOutlineFamilies);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(characterHeight);
  const int zeroHeight = QFontMetrics(font).height();
  // The layout scales by the font asked for, but the outline faces are about 7%
  // wider than the bitmap face and lower in proportion to their width: drawn at
  // 10 pixels where "0" is 13 pixels high, their texts fit every label.
  font.setPixelSize(std::max(1, (10 * zeroHeight * 2 + designZeroHeight) / (2 * designZeroHeight)));
  return {font, zeroHeight};
}

QFont StyledFont(const QFont& windowFont, layout::FontStyle style) {
  QFont font = windowFont;
  if (style != layout::FontStyle::Bold) return font;
  if (IsBitmapFace(windowFont)) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  } else {
    font.setBold(true);
  }
  return font;
}

bool BoldByOverstrike(const QFont& windowFont) { return IsBitmapFace(windowFont); }

}  // namespace lagoral::ui
