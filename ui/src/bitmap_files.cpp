/*
 * Turns BMP files and the first picture of an icon file into QImages. Both readers work out where
 * the header, colour table and pixels lie, then hand uncompressed bitmaps to DecodeDib, which
 * checks sizes before it touches a pixel. Data that fails a check gives a null image, so callers
 * test isNull().
 */
#include "lagoral/ui/bitmap_files.h"

#include <QFile>
#include <QtEndian>

namespace lagoral::ui {
namespace {

// Checks no bounds: callers make sure of the size first. The offset need not be aligned.
template <typename T>
T At(const QByteArray& data, qsizetype offset) {
  return qFromLittleEndian<T>(data.constData() + offset);
}

// Rows are padded to whole 4-byte units: 5 pixels at 24 bits fill 15 bytes and take 16.
qsizetype Stride(qsizetype width, int bits) { return ((width * bits + 31) / 32) * 4; }

// A BITMAPINFOHEADER at dib[0], its colour table after it, and rows of pixels
// at dib[pixels], bottom row first. height: the rows of the picture itself.
QImage DecodeDib(const QByteArray& dib, qsizetype pixels, int height) {
  if (dib.size() < 40 || At<quint32>(dib, 0) != 40 || At<quint32>(dib, 16) != 0) return {};
  const qint32 width = At<qint32>(dib, 4);
  const int bits = At<quint16>(dib, 14);
  if (width <= 0 || width > 4096 || height <= 0 || height > 4096) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
  const quint32 used = At<quint32>(dib, 32);
  const quint32 colours = bits <= 8 ? (used ? used : 1u << bits) : 0;
  // The colour table must end before the pixels start; with the size check below, this keeps each
  // table lookup inside dib.
  if (colours > (1u << 8) || 40 + qsizetype(colours) * 4 > pixels) return {};
  const qsizetype stride = Stride(width, bits);
  if (pixels < 0 || pixels + stride * height > dib.size()) return {};

  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const uchar*>(dib.constData() + pixels + stride * (height - 1 - y));
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (bits > 8) {
        const uchar* p = row + x * (bits / 8);
        // Bytes are stored blue, green, red. A fourth byte at 32 bits is ignored, and qRgb makes
        // the pixel opaque.
        out[x] = qRgb(p[2], p[1], p[0]);
        continue;
      }
      const int perByte = 8 / bits;
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 2 is the upper half of row[1]
      // (shift 4) and x = 3 the lower (shift 0).
      const int shift = (perByte - 1 - x % perByte) * bits;
      const quint32 index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
      if (index >= colours) return {};
      const qsizetype entry = 40 + qsizetype(index) * 4;
      out[x] = qRgb(uchar(dib[entry + 2]), uchar(dib[entry + 1]), uchar(dib[entry]));
    }
  }
  return image;
}

}  // namespace

QImage ReadBmp(const QByteArray& bmp) {
  if (bmp.size() < 14 + 40 || !bmp.startsWith("BM")) return {};
  const QByteArray dib = bmp.mid(14);
  const qint32 height = dib.size() >= 40 ? At<qint32>(dib, 8) : 0;  // bottom-up only
  // The file counts the pixel offset from its own start, while dib begins after the 14-byte file
  // header.
  const QImage image = DecodeDib(dib, qsizetype(At<quint32>(bmp, 10)) - 14, height);
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage ReadBmpFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? ReadBmp(file.readAll()) : QImage();
}

QImage FirstIconImage(const QByteArray& ico) {
  // ICONDIR (reserved 0, type 1, count), then 16-byte entries.
  if (ico.size() < 22 || At<quint16>(ico, 0) != 0 || At<quint16>(ico, 2) != 1 ||
      At<quint16>(ico, 4) == 0)
    return {};
  // The first entry starts at byte 6 and holds its data size 8 bytes in and its offset 12 bytes
  // in.
  const quint32 size = At<quint32>(ico, 14);
  const quint32 offset = At<quint32>(ico, 18);
  // Testing offset first keeps the unsigned subtraction from wrapping.
  if (offset >= quint32(ico.size()) || size > quint32(ico.size()) - offset) return {};
  const QByteArray image = ico.mid(offset, size);
  if (image.startsWith("\x89PNG")) return QImage::fromData(image, "PNG");

  // The header's height counts the bitmap and the mask after it.
  if (image.size() < 40) return {};
  // A picture 32 rows high states 64 here.
  const int height = At<qint32>(image, 8) / 2;
  const int bits = At<quint16>(image, 14);
  const quint32 used = At<quint32>(image, 32);
  const quint32 colours = bits <= 8 ? (used ? used : 1u << bits) : 0;
  const qsizetype pixels = 40 + qsizetype(colours) * 4;
  QImage picture = DecodeDib(image, pixels, height);
  if (picture.isNull()) return {};
  const qsizetype maskStride = Stride(picture.width(), 1);
  // The mask follows the colour rows directly: 32 by 32 at 4 bits puts it 16 * 32 = 512 bytes
  // after pixels.
  const qsizetype mask = pixels + Stride(picture.width(), bits) * height;
  if (mask + maskStride * height > image.size()) return {};
  // A set bit of the mask (rows bottom up) is a transparent pixel.
  for (int y = 0; y < height; ++y) {
    const char* row = image.constData() + mask + maskStride * (height - 1 - y);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (row[x / 8] & (0x80 >> (x % 8))) out[x] = 0;
  }
  return picture;
}

}  // namespace lagoral::ui
