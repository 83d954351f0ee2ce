/*
 * Goes through the text once from left to right: printable ASCII is copied, a byte from 0x80 up is
 * tried as the start of a UTF-8 sequence, and whatever fits neither is escaped.
 */
#include "visible_text.h"

#include <cstddef>

namespace lagoral::cli {

namespace {

// Length of the valid UTF-8 sequence that starts text[i] and is no C1 control
// (U+0080 to U+009F); 0 when there is none.
std::size_t PrintableSequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t code = 0;
  // 0xC0 and 0xC1 could only start overlong forms, so the overlong test below needs no case for
  // length 2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop, which would otherwise read past the end.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C2 9B decodes to 0x9B, a C1 control, and is refused; C2 A0 gives 0xA0 and passes.
  if (overlong || surrogate || code > 0x10FFFF || code <= 0x9F) return 0;
  return length;
}

void AppendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.append("\\x").push_back(kHex[c >> 4]);
  out.push_back(kHex[c & 0x0F]);
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(text[i++]);
    } else if (const std::size_t n = c >= 0x80 ? PrintableSequenceAt(text, i) : 0; n != 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // Only one byte is consumed, so the next gets its own try: a final E2 82 becomes \xe2\x82.
      AppendEscape(out, c);
      ++i;
    }
  }
  return out;
}

}  // namespace lagoral::cli
