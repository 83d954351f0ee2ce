// Writes the window as a web page from the layout table, so that the whole
// window is on the screen before any script runs:
//
//   lagoral-generate-page OUT_DIR PICTURES_DIR [ADVANCES.txt]
//
// OUT_DIR/index.html   the page: every control an element whose id is its name
// OUT_DIR/floor.html   the same markup with no script (the start-up bench's floor)
// OUT_DIR/layout.css   every control's place, colours and stacking
// OUT_DIR/lagoral.webmanifest
//
// PICTURES_DIR holds the pictures' bitmaps (<picture>.bmp), whose natural
// sizes the page needs: a picture shows its bitmap uncut and unscaled from
// its top-left corner, cut off at the control's edges (the page shows the
// same pixels as <picture>.png, which web/build-site.sh writes beside it,
// drawn by resources/draw_pictures.py as the bitmaps are); and the pictures of
// the page for the install dialog (screenshot-narrow.png, screenshot-wide.png).
// ADVANCES.txt, the window face's advance widths (web/pixel_font.py), lets
// button captions start on the pixel where the desktop's do; without it they
// are centred by the browser, half a pixel off where a caption's width
// leaves one.

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/screen_reader_texts.h"
#include "page/page_assets.h"
#include "page/page_manifest.h"
#include "page/page_markup.h"
#include "page/page_styles.h"

namespace {

using namespace lagoral;

bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  file << content;
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

struct ScreenshotFile {
  std::string_view file, formFactor, label;
};

constexpr ScreenshotFile kScreenshots[] = {
    {"screenshot-narrow.png", "narrow", "As medidas de um aquário num celular"},
    {"screenshot-wide.png", "wide", "A janela do Lagoral com as medidas de um aquário"},
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: lagoral-generate-page OUT_DIR PICTURES_DIR [ADVANCES.txt]\n");
    return 2;
  }
  const std::string outDir = argv[1], picturesDir = argv[2];
  web::Advances advances;
  if (argc == 4 && !web::ReadAdvances(argv[3], advances)) {
    std::fprintf(stderr, "cannot read the advance widths %s\n", argv[3]);
    return 1;
  }

  std::map<std::string_view, web::PictureSize> pictures;
  for (const layout::ControlRow& row : layout::kForm1Controls) {
    if (row.kind != layout::ControlKind::Image) continue;
    const std::string path = picturesDir + "/" + std::string(row.picture) + ".bmp";
    web::PictureSize size;
    if (!web::ReadBitmapSize(path, size)) {
      std::fprintf(stderr, "cannot read the bitmap %s\n", path.c_str());
      return 1;
    }
    pictures[row.picture] = size;
  }
  std::vector<web::Screenshot> screenshots;
  for (const ScreenshotFile& shot : kScreenshots) {
    const std::string path = picturesDir + "/" + std::string(shot.file);
    web::PictureSize size;
    if (!web::ReadPngSize(path, size)) {
      std::fprintf(stderr, "cannot read the picture %s\n", path.c_str());
      return 1;
    }
    screenshots.push_back({std::string(shot.file), size.width, size.height,
                           std::string(shot.formFactor), std::string(shot.label)});
  }
  std::map<std::string_view, layout::ScreenReaderText> texts;
  for (layout::ScreenReaderText& text : layout::Form1ScreenReaderTexts())
    texts.emplace(text.control, std::move(text));

  const web::PageMarkup markup(std::move(texts));
  const bool written = WriteFile(outDir + "/index.html", markup.page(true)) &&
                       WriteFile(outDir + "/floor.html", markup.page(false)) &&
                       WriteFile(outDir + "/layout.css", web::LayoutStyles(pictures, advances)) &&
                       WriteFile(outDir + "/lagoral.webmanifest", web::Manifest(screenshots));
  return written ? 0 : 1;
}
