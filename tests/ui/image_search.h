/*
 * Tries the part at each place where it fits wholly, top to bottom and left to right, and returns
 * the top-left corner of the first match, or nullopt.
 */
#pragma once
// Where a picture of a window's client area shows, pixel for pixel, in a
// picture of the whole screen.

#include <QImage>
#include <QPoint>
#include <optional>

namespace lagoral::ui::testing {

inline std::optional<QPoint> FindImage(const QImage& screenImage, const QImage& partImage) {
  const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
  const QImage part = partImage.convertToFormat(QImage::Format_RGB32);
  // A null part has no pixels to differ and would otherwise match at (0, 0).
  if (part.isNull() || part.width() > screen.width() || part.height() > screen.height())
    return std::nullopt;
  const auto row = [](const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
  };
  const auto sameRow = [&](int x, int y, int partY) {
    const QRgb* s = row(screen, y) + x;
    const QRgb* p = row(part, partY);
    // The mask drops the top byte, which carries no colour in RGB32: 0xff102030 equals 0x00102030.
    for (int i = 0; i < part.width(); ++i)
      if ((s[i] ^ p[i]) & 0xffffff) return false;
    return true;
  };
  for (int y = 0; y + part.height() <= screen.height(); ++y) {
    for (int x = 0; x + part.width() <= screen.width(); ++x) {
      // Most places drop out on the part's first row, so the loop below starts at row 1.
      if (!sameRow(x, y, 0)) continue;
      bool all = true;
      for (int partY = 1; all && partY < part.height(); ++partY) all = sameRow(x, y + partY, partY);
      if (all) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace lagoral::ui::testing
