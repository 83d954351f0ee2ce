// The window as lagoral-render-window draws it, held against a committed
// reference picture, pixel for pixel.
//
//   lagoral_window_picture check|renew REFERENCE OUTDIR RENDERER [RENDERER OPTION...]
//
// check: renders into OUTDIR and compares with REFERENCE; on a difference,
//   leaves the picture drawn and a picture of the differing pixels in OUTDIR,
//   says where, and exits with 1.
// renew: renders straight into REFERENCE, for a window meant to change.
//
// The renderer runs offscreen, with no desktop scaling from the environment,
// and with fontconfig limited to the outline faces the window stands in with
// (LAGORAL_PICTURE_FONTS), whatever other faces and font settings the machine
// has: the same bytes of Debian's packages give the same pixels.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <cstdio>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: lagoral_window_picture check|renew REFERENCE OUTDIR RENDERER "
               "[RENDERER OPTION...]\n");
  return 2;
}

void Say(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

bool Render(const QString& renderer, const QString& output, const QStringList& options) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
        "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
    environment.remove(QString::fromLatin1(name));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("FONTCONFIG_FILE", LAGORAL_PICTURE_FONTS);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(renderer, QStringList{output} + options);
  // Until it ends: ctest's limit guards against a renderer that never does.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    Say(QStringLiteral("%1 did not draw %2:\n%3")
            .arg(renderer, output, QString::fromLocal8Bit(process.readAll())));
    return false;
  }
  return true;
}

// The reference faded, with every differing pixel red; where only one of the
// two pictures reaches, magenta.
QImage Difference(const QImage& reference, const QImage& actual, int* count, QRect* box) {
  const QSize size = reference.size().expandedTo(actual.size());
  QImage diff(size, QImage::Format_RGB32);
  *count = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const bool inReference = reference.rect().contains(x, y);
      const bool inActual = actual.rect().contains(x, y);
      QRgb shown;
      if (!inReference || !inActual) {
        shown = qRgb(255, 0, 255);
      } else if (reference.pixel(x, y) != actual.pixel(x, y)) {
        shown = qRgb(255, 0, 0);
      } else {
        const int grey = 160 + qGray(reference.pixel(x, y)) * 95 / 255;
        diff.setPixel(x, y, qRgb(grey, grey, grey));
        continue;
      }
      diff.setPixel(x, y, shown);
      ++*count;
      *box |= QRect(x, y, 1, 1);
    }
  }
  return diff;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() < 4 || (args[0] != "check" && args[0] != "renew")) return Usage();
  const QString reference = QFileInfo(args[1]).absoluteFilePath();
  const QDir outDir(args[2]);
  const QString renderer = args[3];
  const QStringList options = args.mid(4);
  const QString how = QStringLiteral("lagoral-render-window %1").arg(options.join(' ')).trimmed();

  if (args[0] == "renew") {
    if (!Render(renderer, reference, options)) return 1;
    Say(QStringLiteral("renewed %1 (%2)").arg(reference, how));
    return 0;
  }

  if (!outDir.mkpath(".")) {
    Say(QStringLiteral("cannot make %1").arg(outDir.absolutePath()));
    return 1;
  }
  const QString base = QFileInfo(reference).completeBaseName();
  const QString actualFile = outDir.absoluteFilePath(base + ".png");
  const QString diffFile = outDir.absoluteFilePath(base + "-diff.png");
  QFile::remove(actualFile);
  QFile::remove(diffFile);
  if (!Render(renderer, actualFile, options)) return 1;
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
  const QImage actual = QImage(actualFile).convertToFormat(QImage::Format_RGB32);
  if (expected.isNull() || actual.isNull()) {
    Say(QStringLiteral("cannot read %1").arg(expected.isNull() ? reference : actualFile));
    return 1;
  }
  if (expected == actual) {
    QFile::remove(actualFile);
    std::printf("%s: the same pixels as %s\n", how.toLocal8Bit().constData(),
                reference.toLocal8Bit().constData());
    return 0;
  }
  int count = 0;
  QRect box;
  const QImage diff = Difference(expected, actual, &count, &box);
  diff.save(diffFile, "PNG");
  Say(QStringLiteral("%1 differs from %2: %3 pixels in %4x%5 at (%6, %7)%8.\n"
                     "  drawn now:   %9\n"
                     "  difference:  %10 (red: differing pixels, magenta: outside one of them)\n"
                     "If the window is meant to look so, renew the reference pictures:\n"
                     "  cmake --build <build dir> --target renew-window-pictures")
          .arg(how, reference)
          .arg(count)
          .arg(box.width())
          .arg(box.height())
          .arg(box.x())
          .arg(box.y())
          .arg(expected.size() == actual.size() ? QString()
                                                : QStringLiteral(", sizes %1x%2 then %3x%4 now")
                                                      .arg(expected.width())
                                                      .arg(expected.height())
                                                      .arg(actual.width())
                                                      .arg(actual.height()))
          .arg(actualFile, diffFile));
  return 1;
}
