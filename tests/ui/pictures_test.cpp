// The two pictures and the application icon: the files as stored, and the part
// of each picture that shows.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include "form1_fixture.h"

namespace lagoral::ui::testing {
namespace {

QByteArray Resource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T>
T At(const QByteArray& data, int offset) {
  return qFromLittleEndian<T>(data.constData() + offset);
}

TEST(Pictures, BitmapsAreStoredAtTheirSizesAndDepths) {
  const struct {
    const char* path;
    int width, height, bits, colours;
  } cases[] = {
      {":/pictures/plants.bmp", 132, 30, 24, 0},
      {":/pictures/turtle.bmp", 90, 90, 8, 256},
  };
  for (const auto& c : cases) {
    const QByteArray bmp = Resource(c.path);
    ASSERT_GE(bmp.size(), 54) << c.path;
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(At<qint32>(bmp, 18), c.width) << c.path;
    EXPECT_EQ(At<qint32>(bmp, 22), c.height) << c.path;
    EXPECT_EQ(At<quint16>(bmp, 28), c.bits) << c.path;
    EXPECT_EQ(At<quint32>(bmp, 46), quint32(c.colours)) << c.path;
    const QImage image(c.path);
    EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
  }
  EXPECT_EQ(QImage(":/pictures/turtle.bmp").colorCount(), 256);
}

TEST(Pictures, IconIsOne32PixelImageInSixteenColours) {
  const QByteArray ico = Resource(":/icons/MAINICON.ico");
  ASSERT_GE(ico.size(), 22);
  EXPECT_EQ(At<quint16>(ico, 2), 1);  // an icon
  EXPECT_EQ(At<quint16>(ico, 4), 1);  // one image
  EXPECT_EQ(quint8(ico[6]), 32);
  EXPECT_EQ(quint8(ico[7]), 32);
  EXPECT_EQ(quint8(ico[8]), 16);
  EXPECT_EQ(At<quint16>(ico, 12), 4);  // bits per pixel
  const QImage image(":/icons/MAINICON.ico");
  ASSERT_EQ(image.size(), QSize(32, 32));
  // Transparent around the design, opaque in its middle.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(16, 20)), 255);
  EXPECT_FALSE(QIcon(":/icons/MAINICON.ico").isNull());
}

// Each picture shows the top-left part of its bitmap that fits the control.
TEST_F(Form1Test, PicturesShowTheTopLeftOfTheirBitmaps) {
  const struct {
    const char* name;
    const char* bitmap;
    QSize shown;
  } cases[] = {{"Image1", ":/pictures/plants.bmp", {105, 25}},
               {"Image2", ":/pictures/turtle.bmp", {81, 89}}};
  for (const auto& c : cases) {
    QWidget* picture = Control(c.name);
    ASSERT_EQ(picture->size(), c.shown);
    const QImage bitmap = QImage(c.bitmap).convertToFormat(QImage::Format_RGB32);
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, bitmap.copy(QRect(QPoint(0, 0), c.shown))) << c.name;
  }
}

}  // namespace
}  // namespace lagoral::ui::testing
