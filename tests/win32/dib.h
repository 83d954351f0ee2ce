#pragma once
// A bitmap of the test's own to copy the screen into or to paint on: a memory
// device context holding a top-down device-independent bitmap, all freed with
// it. Read its bits after GdiFlush.

#include <windows.h>

#include <cstdint>

namespace lagoral::test {

class Dib {
public:
  Dib(int width, int height, WORD bitsPerPixel) : dc_(::CreateCompatibleDC(nullptr)) {
    info_.bmiHeader = {
        sizeof(BITMAPINFOHEADER), width, -height, 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = ::CreateDIBSection(dc_, &info_, DIB_RGB_COLORS, &bits_, nullptr, 0);
    old_ = ::SelectObject(dc_, bitmap_);
  }
  ~Dib() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
  }
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;

  HDC dc() const { return dc_; }
  const BITMAPINFOHEADER& header() const { return info_.bmiHeader; }
  const void* bits() const { return bits_; }
  // Rows padded to whole 32-bit words, as the format has them.
  DWORD stride() const {
    return (static_cast<DWORD>(info_.bmiHeader.biWidth) * info_.bmiHeader.biBitCount / 8 + 3) & ~3u;
  }
  // Of a 32-bit bitmap: the pixel at x, y as 0x00RRGGBB.
  std::uint32_t pixel(int x, int y) const {
    return static_cast<const std::uint32_t*>(bits_)[y * info_.bmiHeader.biWidth + x] & 0xFFFFFF;
  }

private:
  BITMAPINFO info_{};
  HDC dc_;
  HBITMAP bitmap_{};
  HGDIOBJ old_{};
  void* bits_ = nullptr;
};

}  // namespace lagoral::test
