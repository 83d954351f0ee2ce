#pragma once
// The program's pictures (.bmp) and icon (.ico) read without Qt's image
// plugins. Asked for any format, even one it reads itself, QImageReader first
// loads every image-format plugin installed (and libjpeg with them) to ask
// each whether it reads it: a large part of the program's start-up.
//
// Uncompressed device-independent bitmaps only, as these files are: 1, 4, 8,
// 24 or 32 bits per pixel. Anything else, or damaged data, gives a null image.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lagoral::ui {

// A .bmp file, as data and by path (a resource path, say).
QImage ReadBmp(const QByteArray& bmp);
QImage ReadBmpFile(const QString& path);

// The first image of an .ico file: its bitmap, with the pixels its mask marks
// transparent; a PNG-compressed image through Qt's built-in PNG reader.
QImage FirstIconImage(const QByteArray& ico);

}  // namespace lagoral::ui
