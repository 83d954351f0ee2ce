#pragma once
// What the page needs to know of the files beside it: the pictures' natural
// sizes and the window face's advance widths.

#include <map>
#include <string>
#include <string_view>

namespace lagoral::web {

struct PictureSize {
  int width = 0, height = 0;
};

// The width and height of a Windows bitmap file, from its header; false
// where the file is not one.
bool ReadBitmapSize(const std::string& path, PictureSize& size);

// The width and height of a PNG file, from its header; false where the
// file is not one.
bool ReadPngSize(const std::string& path, PictureSize& size);

// The window face's advance width of each character, in pixels.
using Advances = std::map<char32_t, int>;

// "CODE ADVANCE" lines (web/pixel_font.py); false where none can be read.
bool ReadAdvances(const std::string& path, Advances& advances);

// The width of a UTF-8 text in the window face, or -1 where a character is
// not in it.
int TextWidth(std::string_view text, const Advances& advances);

}  // namespace lagoral::web
