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

WindowFont ChooseWindowFont(const QString& face, int characterHeight, const FitsEveryText& fits) {
  const QString bitmap = BitmapFaceFamily();
  if (!bitmap.isEmpty() && bitmap == face) {
    QFont font(bitmap);
    font.setPixelSize(characterHeight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    // Qt hands out its one strike for any size asked: take it only where it
    // is the height wanted.
    const QFontMetrics metrics(font);
    if (IsBitmapFace(font) && metrics.ascent() == characterHeight) return {font, metrics.height()};
  }
  QFont font;
  font.setFamilies(kOutlineFamilies);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, characterHeight));
  const int zeroHeight = QFontMetrics(font).height();
  // The outline faces are wider than the bitmap face for their height: step
  // down from the size asked to the first at which every text fits.
  for (int size = font.pixelSize(); size > 1; --size) {
    font.setPixelSize(size);
    if (fits(font, zeroHeight)) break;
  }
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
