// The two pictures and the application icon: the files as stored, and the part
// of each picture that shows.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include "form1_fixture.h"
#include "lagoral/ui/bitmap_files.h"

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

// The icon as the program reads it, without image plugins, is the icon as
// Qt's own .ico reader gives it, transparency included.
TEST(Pictures, IconReadWithoutPluginsIsTheIconQtReads) {
  const QByteArray ico = Resource(":/icons/MAINICON.ico");
  const QImage ours = FirstIconImage(ico).convertToFormat(QImage::Format_ARGB32);
  const QImage qts = QImage::fromData(ico, "ICO").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(qts.isNull());
  EXPECT_EQ(ours, qts);
}

// The pictures as the program reads them, without image plugins, are the
// pictures as Qt's own BMP reader gives them.
TEST(Pictures, BitmapsReadWithoutPluginsAreTheBitmapsQtReads) {
  for (const char* path : {":/pictures/plants.bmp", ":/pictures/turtle.bmp"}) {
    const QImage ours = ReadBmpFile(path);
    const QImage qts = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(qts.isNull()) << path;
    EXPECT_EQ(ours, qts) << path;
  }
  const QByteArray bmp = Resource(":/pictures/turtle.bmp");
  QByteArray pastTheEnd = bmp;
  qToLittleEndian<quint32>(quint32(bmp.size()), pastTheEnd.data() + 10);
  for (const QByteArray& data : {bmp.left(bmp.size() - 1), bmp.left(54), pastTheEnd})
    EXPECT_TRUE(ReadBmp(data).isNull()) << data.size();
}

// Damaged icon data gives no image, never a crash or a read past its end.
TEST(Pictures, DamagedIconDataGivesNoImage) {
  const QByteArray ico = Resource(":/icons/MAINICON.ico");
  ASSERT_GT(ico.size(), 100);
  QByteArray wrongOffset = ico;
  qToLittleEndian<quint32>(0xfffffff0u, wrongOffset.data() + 18);
  QByteArray hugeSize = ico;
  qToLittleEndian<quint32>(0x7fffffffu, hugeSize.data() + 14);
  QByteArray wideImage = ico;
  qToLittleEndian<qint32>(100000, wideImage.data() + 22 + 4);
  QByteArray compressed = ico;
  qToLittleEndian<quint32>(1, compressed.data() + 22 + 16);
  const QByteArray cases[] = {
      QByteArray(), ico.left(6), ico.left(30), ico.left(ico.size() - 1), wrongOffset,
      hugeSize,     wideImage,   compressed,   QByteArray(766, '\xff')};
  for (const QByteArray& data : cases) EXPECT_TRUE(FirstIconImage(data).isNull()) << data.size();
}

}  // namespace
}  // namespace lagoral::ui::testing
