/*
 * Reads picture sizes from the fixed header bytes of BMP and PNG files, and loads the character
 * advances that TextWidth adds up over a UTF-8 text.
 */
#include "page_assets.h"

#include <fstream>

namespace lagoral::web {

bool ReadBitmapSize(const std::string& path, PictureSize& size) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[26] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (header[0] != 'B' || header[1] != 'M') return false;
  const auto le32 = [&](int at) {
    // Lowest byte first: 40 01 00 00 gives 0x140, or 320. The top byte is shifted as unsigned,
    // since 0x80 or more would not fit an int.
    return static_cast<int>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 |
                            static_cast<unsigned>(header[at + 3]) << 24);
  };
  size.width = le32(18);
  size.height = le32(22);
  // A negative height marks a bitmap stored from its top row down.
  if (size.height < 0) size.height = -size.height;
  return size.width > 0 && size.height > 0;
}

bool ReadPngSize(const std::string& path, PictureSize& size) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return false;
  const auto be32 = [&](int at) {
    return static_cast<int>(static_cast<unsigned>(header[at]) << 24 | header[at + 1] << 16 |
                            header[at + 2] << 8 | header[at + 3]);
  };
  // The IHDR chunk comes first: 8 bytes of signature, 4 of length and 4 of type put the width at
  // 16.
  size.width = be32(16);
  size.height = be32(20);
  return size.width > 0 && size.height > 0;
}

bool ReadAdvances(const std::string& path, Advances& advances) {
  std::ifstream file(path);
  unsigned long code = 0;
  int advance = 0;
  while (file >> code >> advance) advances[static_cast<char32_t>(code)] = advance;
  // Text that is not a number stops the loop before the end, which fails the read even after good
  // lines.
  return file.eof() && !advances.empty();
}

int TextWidth(std::string_view text, const Advances& advances) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The lead byte keeps its low 7 - length bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
    // gives 0xE9.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    const auto found = advances.find(code);
    if (found == advances.end()) return -1;
    width += found->second;
  }
  return width;
}

}  // namespace lagoral::web
