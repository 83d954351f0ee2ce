#include "window_font.h"

#include <string>

namespace lagoral::win32 {
namespace {

// Outline faces nearest the bitmap face's widths first: its own outline
// successor (Windows 2000 on); Arial, whose widths (measured in its metric
// twin Liberation Sans) are 4 % above the bitmap face's over all the labels at
// its 11 pixels; Tahoma, Windows' later UI face, 11 % above. Where the system
// has none of them by name, Arial as the system maps it: to a face of Arial's
// widths where it can (Wine: Liberation Sans, through fontconfig).
constexpr const wchar_t* kOutlineFaces[] = {L"Microsoft Sans Serif", L"Arial", L"Tahoma"};
constexpr wchar_t kStandIn[] = L"Arial";

HFONT MakeFont(const std::wstring& face, int characterHeight, int weight) {
  return ::CreateFontW(-characterHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, face.c_str());
}

// What the system really gave for a font: the face, its character height and
// the height of "0".
struct Given {
  std::wstring face;
  int characterHeight = 0;
  int zeroHeight = 0;
};

Given GivenFor(HDC dc, const std::wstring& face, int characterHeight) {
  const HFONT font = MakeFont(face, characterHeight, FW_NORMAL);
  const HGDIOBJ old = ::SelectObject(dc, font);
  Given given;
  wchar_t name[LF_FACESIZE] = {};
  ::GetTextFaceW(dc, LF_FACESIZE, name);
  given.face = name;
  TEXTMETRICW metrics{};
  if (::GetTextMetricsW(dc, &metrics))
    given.characterHeight = metrics.tmHeight - metrics.tmInternalLeading;
  SIZE zero{};
  if (::GetTextExtentPoint32W(dc, L"0", 1, &zero)) given.zeroHeight = zero.cy;
  ::SelectObject(dc, old);
  ::DeleteObject(font);
  return given;
}

bool SameFace(const std::wstring& a, const std::wstring& b) {
  return ::lstrcmpiW(a.c_str(), b.c_str()) == 0;
}

}  // namespace

WindowFont ChooseWindowFont(std::wstring_view face, int characterHeight,
                            const FitsEveryText& fits) {
  const std::wstring layoutFace(face);
  const HDC dc = ::GetDC(nullptr);
  const Given asked = GivenFor(dc, layoutFace, characterHeight);
  std::wstring outline = kStandIn;
  for (const wchar_t* candidate : kOutlineFaces) {
    if (SameFace(GivenFor(dc, candidate, characterHeight).face, candidate)) {
      outline = candidate;
      break;
    }
  }
  const Given stand = GivenFor(dc, outline, characterHeight);
  ::ReleaseDC(nullptr, dc);

  // The layout's face, where the system has a strike of the height asked.
  if (SameFace(asked.face, layoutFace) && asked.characterHeight == characterHeight) {
    const WindowFont font{MakeFont(layoutFace, characterHeight, FW_NORMAL),
                          MakeFont(layoutFace, characterHeight, FW_BOLD), asked.zeroHeight};
    if (fits(font)) return font;
    ::DeleteObject(font.regular);
    ::DeleteObject(font.bold);
  }
  // Outline faces are wider than the bitmap face for their height: step down
  // from the size asked to the first at which every text fits, the places
  // staying scaled by the "0" of the size asked.
  for (int size = characterHeight;; --size) {
    const WindowFont font{MakeFont(outline, size, FW_NORMAL), MakeFont(outline, size, FW_BOLD),
                          stand.zeroHeight};
    if (size <= 1 || fits(font)) return font;
    ::DeleteObject(font.regular);
    ::DeleteObject(font.bold);
  }
}

}  // namespace lagoral::win32
