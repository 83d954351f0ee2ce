#include "lagoral/ui/window_font.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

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

QFont WindowFont(int characterHeight, qreal devicePixelRatio) {
  const QString bitmap = BitmapFaceFamily();
  if (!bitmap.isEmpty() && devicePixelRatio == 1.0) {
    QFont font(bitmap);
    font.setPixelSize(characterHeight);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Its one strike has a character height of 11 (line height 13); Qt hands
    // out that strike for any size asked, so check it is the one wanted.
    if (IsBitmapFace(font) && QFontMetrics(font).ascent() == characterHeight) return font;
  }
  QFont font;
  font.setFamilies(kOutlineFamilies);
  font.setStyleHint(QFont::SansSerif);
  // The outline faces are wider than the bitmap face at the same height: 10/11
  // of the height keeps every label text inside its band.
  font.setPixelSize(std::max(1, (characterHeight * 10 + 5) / 11));
  return font;
}

QFont StyledFont(const QFont& windowFont, FontStyle style) {
  QFont font = windowFont;
  if (style != FontStyle::Bold) return font;
  if (IsBitmapFace(windowFont)) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  } else {
    font.setBold(true);
  }
  return font;
}

bool BoldByOverstrike(const QFont& windowFont) { return IsBitmapFace(windowFont); }

}  // namespace lagoral::ui
