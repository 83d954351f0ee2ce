#include "label_text.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "lagoral/layout/screen_scaling.h"
#include "text.h"

namespace lagoral::win32 {
namespace {

// The text without its closing spaces: they show nothing, and a line may end
// before them.
std::wstring_view Visible(std::wstring_view text) {
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  return text;
}

int WidthOf(HDC dc, std::wstring_view text) {
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

// Whether text stays on one line of a width and a height, all its ink inside.
bool TextFits(HDC dc, std::wstring_view text, int width, int height) {
  TEXTMETRICW metrics{};
  if (!::GetTextMetricsW(dc, &metrics) || metrics.tmHeight > height) return false;
  text = Visible(text);
  if (text.empty()) return true;
  // Ink may reach past the advances: a last letter's negative right bearing
  // ("f", "²"), a bold the system makes. Bitmap faces have no bearings (the
  // call fails for them).
  int inkRight = WidthOf(dc, text) + metrics.tmOverhang;
  ABC abc{};
  if (::GetCharABCWidthsW(dc, text.back(), text.back(), &abc)) inkRight -= std::min(0, abc.abcC);
  return inkRight <= width;
}

}  // namespace

void DrawLabelText(HDC dc, std::wstring_view text, const RECT& place) {
  const std::wstring_view line = Visible(text);
  const int n = static_cast<int>(line.size());
  if (n > 0 && WidthOf(dc, line) <= place.right - place.left) {
    // Each glyph's advance: the differences of the extents of the growing text.
    std::vector<int> ends(line.size()), advances(line.size());
    SIZE extent{};
    if (::GetTextExtentExPointW(dc, line.data(), n, 0, nullptr, ends.data(), &extent)) {
      std::adjacent_difference(ends.begin(), ends.end(), advances.begin());
      ::ExtTextOutW(dc, place.left, place.top, 0, nullptr, line.data(), static_cast<UINT>(n),
                    advances.data());
      return;
    }
  }
  RECT r = place;
  ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
}

bool EveryLabelFits(std::span<const layout::ControlRow> rows, const WindowFont& font,
                    int designZeroHeight) {
  const HDC dc = ::GetDC(nullptr);
  if (dc == nullptr) return false;
  const HGDIOBJ old = ::SelectObject(dc, font.regular);
  bool fits = true;
  for (const layout::ControlRow& row : rows) {
    if (row.kind != layout::ControlKind::Label) continue;
    ::SelectObject(dc, row.fontStyle == layout::FontStyle::Bold ? font.bold : font.regular);
    const layout::Place place = layout::ScaledEdges(row.place, font.zeroHeight, designZeroHeight);
    if (!TextFits(dc, Wide(row.text), place.width, place.height)) {
      fits = false;
      break;
    }
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return fits;
}

}  // namespace lagoral::win32
