// Writes the window as a web page from the layout table, so that the whole
// window is on the screen before any script runs:
//
//   lagoral-generate-page OUT_DIR PICTURES_DIR [ADVANCES.txt]
//
// OUT_DIR/index.html   the page: every control an element whose id is its name
// OUT_DIR/floor.html   the same markup with no script (the start-up bench's floor)
// OUT_DIR/layout.css   every control's place, colours and stacking; the phone layout
// OUT_DIR/lagoral.webmanifest
//
// PICTURES_DIR holds the pictures' bitmaps (<picture>.bmp), whose natural
// sizes the page needs: a picture shows its bitmap uncut and unscaled from
// its top-left corner, cut off at the control's edges. ADVANCES.txt, the
// window face's advance widths (web/pixel_font.py), lets button captions
// start on the pixel where the desktop's do; without it they are centred by
// the browser, half a pixel off where a caption's width leaves one.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lagoral/layout/control_row.h"
#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/result_boxes.h"
#include "lagoral/layout/result_words.h"
#include "lagoral/layout/screen_reader_texts.h"

namespace {

using lagoral::layout::Colour;
using lagoral::layout::ControlKind;
using lagoral::layout::ControlRow;
using lagoral::layout::FontStyle;
using lagoral::layout::kForm1;
using lagoral::layout::kForm1Controls;
using lagoral::layout::ScreenReaderText;

// The application's title: the caption of the error box, the name of the
// installed app and what screen readers call the window.
constexpr std::string_view kApplicationTitle = "Lagoral";

// The boxes "Calcular" reads: length, width and height.
constexpr std::string_view kDimensionBoxes[] = {"edt1", "edt2", "edt3"};
// Checked by name: a sanitizer build cannot compare pointers while compiling.
static_assert([] {
  for (std::string_view name : kDimensionBoxes) {
    bool found = false;
    for (const lagoral::layout::ControlRow& row : kForm1Controls)
      found = found || (row.name == name && row.kind == lagoral::layout::ControlKind::Edit);
    if (!found) return false;
  }
  return true;
}());

std::string Joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : " ") + std::string(name);
  return out;
}

// The boxes "Limpar" empties, in its order (layout::BoxesLimparEmpties).
std::vector<std::string_view> LimparBoxes() {
  std::vector<std::string_view> boxes;
  for (const ControlRow* box : lagoral::layout::BoxesLimparEmpties()) boxes.push_back(box->name);
  return boxes;
}

std::string_view CommandName(lagoral::layout::Command command) {
  switch (command) {
    case lagoral::layout::Command::None: return "";
    case lagoral::layout::Command::Calcular: return "Calcular";
    case lagoral::layout::Command::Limpar: return "Limpar";
  }
  return "";
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

// The CSS custom property holding a colour of the layout (lagoral.css gives
// the values).
std::string CssColour(Colour colour) {
  switch (colour) {
    case Colour::clDefault: return "transparent";
    case Colour::clBtnFace: return "var(--clBtnFace)";
    case Colour::clWindowText: return "var(--clWindowText)";
    case Colour::clHighlightText: return "var(--clHighlightText)";
    case Colour::cl3DLight: return "var(--cl3DLight)";
    case Colour::clInfoBk: return "var(--clInfoBk)";
    case Colour::clAqua: return "var(--clAqua)";
    case Colour::clYellow: return "var(--clYellow)";
    case Colour::clNavy: return "var(--clNavy)";
    case Colour::clOlive: return "var(--clOlive)";
    case Colour::clBlack: return "var(--clBlack)";
    case Colour::clWhite: return "var(--clWhite)";
  }
  return "transparent";
}

struct PictureSize {
  int width = 0, height = 0;
};

// The width and height of a Windows bitmap file, from its header.
bool ReadBitmapSize(const std::string& path, PictureSize& size) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[26] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (header[0] != 'B' || header[1] != 'M') return false;
  const auto le32 = [&](int at) {
    return static_cast<int>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 |
                            static_cast<unsigned>(header[at + 3]) << 24);
  };
  size.width = le32(18);
  size.height = le32(22);
  if (size.height < 0) size.height = -size.height;
  return size.width > 0 && size.height > 0;
}

// The window face's advance width of each character, in pixels.
using Advances = std::map<char32_t, int>;

bool ReadAdvances(const std::string& path, Advances& advances) {
  std::ifstream file(path);
  unsigned long code = 0;
  int advance = 0;
  while (file >> code >> advance) advances[static_cast<char32_t>(code)] = advance;
  return file.eof() && !advances.empty();
}

// The width of a UTF-8 text in the window face, or -1 where a character is
// not in it.
int TextWidth(std::string_view text, const Advances& advances) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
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

class PageWriter {
public:
  PageWriter(std::map<std::string_view, ScreenReaderText> texts,
             std::map<std::string_view, PictureSize> pictures, Advances advances)
      : texts_(std::move(texts)), pictures_(std::move(pictures)), advances_(std::move(advances)) {}

  std::string page(bool withScript) const {
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
        // No inline script or style; WebAssembly needs its own permission.
        << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
           "font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
           "base-uri 'none'; form-action 'none'\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"color-scheme\" content=\"only light\">\n"
        << "<title>" << Escaped(kForm1.caption) << "</title>\n"
        << "<link rel=\"preload\" href=\"window-font.woff\" as=\"font\" type=\"font/woff\" "
           "crossorigin>\n"
        << "<link rel=\"stylesheet\" href=\"lagoral.css\">\n"
        << "<link rel=\"stylesheet\" href=\"layout.css\">\n"
        << "<link rel=\"icon\" href=\"lagoral-icon-32.png\" sizes=\"32x32\">\n"
        << "<link rel=\"apple-touch-icon\" href=\"lagoral-icon-192.png\">\n";
    if (withScript) {
      // The core is fetched beside the page's script rather than after it.
      out << "<link rel=\"manifest\" href=\"lagoral.webmanifest\">\n"
          << "<script type=\"module\" src=\"lagoral.mjs\"></script>\n"
          << "<link rel=\"modulepreload\" href=\"lagoral_core.mjs\">\n"
          << "<link rel=\"modulepreload\" href=\"lagoral_core_module.mjs\">\n"
          << "<link rel=\"preload\" href=\"lagoral_core_module.wasm\" as=\"fetch\" "
             "type=\"application/wasm\" crossorigin>\n";
    }
    out << "</head>\n<body>\n";
    // The window, named as its taskbar entry is; its long caption describes it.
    out << "<main id=\"" << kForm1.name << "\" aria-label=\"" << Escaped(kApplicationTitle)
        << "\" aria-description=\"" << Escaped(Simplified(kForm1.caption)) << "\" data-inputs=\""
        << Joined({std::begin(kDimensionBoxes), std::end(kDimensionBoxes)}) << "\" data-limpar=\""
        << Joined(LimparBoxes()) << "\">\n";
    children(out, kForm1.name, 1);
    out << "<div id=\"ScreenReaderNotice\" class=\"sr\" role=\"status\"></div>\n";
    out << "</main>\n";
    errorBox(out);
    out << "</body>\n</html>\n";
    return out.str();
  }

  // Places, colours and stacking of every control; below the window's width,
  // the panels one under the other, each scaled to the screen's width.
  std::string styles() const {
    std::ostringstream out;
    out << "/* Written by lagoral-generate-page from the window's layout table. */\n";
    out << "#" << kForm1.name << "{background:" << CssColour(kForm1.colour) << "}\n";
    std::map<std::string_view, int> windowedRank;
    for (const ControlRow& row : kForm1Controls) {
      const ControlRow& r = row;
      out << "#" << r.name << "{--l:" << r.place.left << ";--t:" << r.place.top
          << ";--w:" << r.place.width << ";--h:" << r.place.height;
      if (r.kind == ControlKind::Label || r.kind == ControlKind::Edit) {
        if (r.colour != Colour::clDefault) out << ";background:" << CssColour(r.colour);
        if (r.fontColour != Colour::clWindowText) out << ";color:" << CssColour(r.fontColour);
      }
      // Windowed siblings stack in creation order, above the labels and pictures.
      if (r.tabOrder >= 0) out << ";z-index:" << ++windowedRank[r.parent];
      // A caption centred as the desktop centres it: an odd pixel to the left.
      if (r.kind == ControlKind::Button && !advances_.empty()) {
        const int width = TextWidth(r.text, advances_);
        if (width >= 0 && width <= r.place.width)
          out << ";text-align:left;text-indent:calc(" << (r.place.width - width) / 2
              << " * var(--u))";
      }
      out << "}\n";
      if (r.kind == ControlKind::Image) {
        const PictureSize& size = pictures_.at(r.picture);
        out << "#" << r.name << ">img{--iw:" << size.width << ";--ih:" << size.height << "}\n";
      }
    }
    // Panels are the window's only children that show (Button1 hides below the
    // first one); each keeps its inner layout at the scale that makes it as
    // wide as the screen.
    out << "@media (max-width:" << kForm1.outer.width - 0.02 << "px){\n"
        << "#" << kForm1.name
        << "{width:auto;height:auto;container-type:inline-size;display:flex;"
           "flex-direction:column;gap:8px;padding:8px}\n"
        << "#" << kForm1.name
        << ">.p{position:relative;left:auto;top:auto;flex:none;width:100%;"
           "--u:calc(100cqw / var(--w))}\n"
        << "#" << kForm1.name << ">.btn{left:auto;top:auto}\n"
        << "}\n";
    return out.str();
  }

  static std::string manifest() {
    std::ostringstream out;
    out << "{\n  \"name\": " << JsonString(kApplicationTitle) << ",\n"
        << "  \"short_name\": " << JsonString(kApplicationTitle) << ",\n"
        << "  \"description\": \"Calculadora para aquários de água doce\",\n"
        << "  \"lang\": \"pt-BR\",\n  \"start_url\": \"./\",\n  \"scope\": \"./\",\n"
        << "  \"display\": \"standalone\",\n"
        << "  \"background_color\": \"#d4d0c8\",\n  \"theme_color\": \"#d4d0c8\",\n"
        << "  \"icons\": [\n";
    const int sizes[] = {32, 48, 128, 192, 256, 512};
    for (int size : sizes) {
      out << "    {\"src\": \"lagoral-icon-" << size << ".png\", \"sizes\": \"" << size << "x"
          << size << "\", \"type\": \"image/png\"},\n";
    }
    out << "    {\"src\": \"lagoral-icon.svg\", \"sizes\": \"any\", \"type\": "
           "\"image/svg+xml\"}\n  ]\n}\n";
    return out.str();
  }

private:
  static std::string Simplified(std::string_view text) {
    std::string out;
    for (char c : text) {
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  const ScreenReaderText* spoken(std::string_view name) const {
    const auto found = texts_.find(name);
    return found == texts_.end() ? nullptr : &found->second;
  }

  // aria-label and aria-description for a windowed control or picture.
  std::string spokenAttributes(std::string_view name) const {
    const ScreenReaderText* text = spoken(name);
    if (!text) return {};
    std::string out = " aria-label=\"" + Escaped(text->name) + "\"";
    if (!text->description.empty())
      out += " aria-description=\"" + Escaped(text->description) + "\"";
    return out;
  }

  // A parent's labels and pictures in creation order (they paint first, under
  // the windowed children), then its windowed children in tab order, which is
  // the order Tab and screen readers walk.
  void children(std::ostringstream& out, std::string_view parent, int depth) const {
    std::vector<const ControlRow*> painted, windowed;
    for (const ControlRow& row : kForm1Controls) {
      if (row.parent != parent) continue;
      (row.tabOrder >= 0 ? windowed : painted).push_back(&row);
    }
    std::stable_sort(
        windowed.begin(), windowed.end(),
        [](const ControlRow* a, const ControlRow* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlRow* row : painted) control(out, *row, depth);
    for (const ControlRow* row : windowed) control(out, *row, depth);
  }

  void control(std::ostringstream& out, const ControlRow& row, int depth) const {
    const std::string indent(static_cast<std::size_t>(depth), ' ');
    const std::string id = std::string(row.name);
    switch (row.kind) {
      case ControlKind::Panel:
        out << indent << "<div id=\"" << id << "\" class=\"c p\" role=\"group\""
            << spokenAttributes(row.name) << ">\n";
        children(out, row.name, depth + 1);
        out << indent << "</div>\n";
        break;
      case ControlKind::Label: label(out, row, indent); break;
      case ControlKind::Edit:
        out << indent << "<input id=\"" << id
            << "\" class=\"c e\" type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
               "autocapitalize=\"off\" spellcheck=\"false\""
            << spokenAttributes(row.name) << ">\n";
        break;
      case ControlKind::Button:
        out << indent << "<button id=\"" << id << "\" class=\"c btn\" type=\"button\""
            << spokenAttributes(row.name);
        // The window's first tab stop holds the focus when the window opens.
        if (row.parent == kForm1.name && row.tabOrder == 0) out << " autofocus";
        if (row.command != lagoral::layout::Command::None)
          out << " data-command=\"" << CommandName(row.command) << "\"";
        out << ">" << Escaped(row.text) << "</button>\n";
        break;
      case ControlKind::Image: {
        const ScreenReaderText* text = spoken(row.name);
        out << indent << "<div id=\"" << id << "\" class=\"c i\"><img src=\"" << row.picture
            << ".bmp\" alt=\"" << (text ? Escaped(text->name) : std::string()) << "\"";
        if (text && !text->description.empty())
          out << " aria-description=\"" << Escaped(text->description) << "\"";
        out << "></div>\n";
        break;
      }
    }
  }

  // A label shows its text as written; where that is not fit to be spoken,
  // screen readers get the words instead.
  void label(std::ostringstream& out, const ControlRow& row, const std::string& indent) const {
    out << indent << "<span id=\"" << row.name << "\" class=\"c l"
        << (row.fontStyle == FontStyle::Bold ? " b" : "") << "\">";
    const ScreenReaderText* text = spoken(row.name);
    const std::string words =
        text ? text->name : std::string(lagoral::layout::LabelWords(row.text));
    if (words == row.text) {
      out << Escaped(row.text);
    } else {
      out << "<span aria-hidden=\"true\">" << Escaped(row.text) << "</span><span class=\"sr\">"
          << Escaped(words) << "</span>";
    }
    out << "</span>\n";
  }

  // The error box: a modal dialog captioned with the application's title, the
  // stop icon, the message and OK.
  static void errorBox(std::ostringstream& out) {
    out << "<dialog id=\"ErrorBox\" class=\"box\" role=\"alertdialog\" "
           "aria-labelledby=\"ErrorBoxCaption\" aria-describedby=\"ErrorBoxText\">\n"
        << " <div id=\"ErrorBoxCaption\" class=\"caption\">" << Escaped(kApplicationTitle)
        << "</div>\n"
        << " <div class=\"message\"><img src=\"stop.svg\" alt=\"\" width=\"32\" height=\"32\">"
           "<p id=\"ErrorBoxText\"></p></div>\n"
        << " <div class=\"answers\"><button id=\"ErrorBoxOK\" class=\"btn\" type=\"button\" "
           "autofocus>OK</button></div>\n"
        << "</dialog>\n";
  }

  std::map<std::string_view, ScreenReaderText> texts_;
  std::map<std::string_view, PictureSize> pictures_;
  Advances advances_;
};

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

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: lagoral-generate-page OUT_DIR PICTURES_DIR [ADVANCES.txt]\n");
    return 2;
  }
  const std::string outDir = argv[1], picturesDir = argv[2];
  Advances advances;
  if (argc == 4 && !ReadAdvances(argv[3], advances)) {
    std::fprintf(stderr, "cannot read the advance widths %s\n", argv[3]);
    return 1;
  }

  std::map<std::string_view, PictureSize> pictures;
  for (const ControlRow& row : kForm1Controls) {
    if (row.kind != ControlKind::Image) continue;
    const std::string path = picturesDir + "/" + std::string(row.picture) + ".bmp";
    PictureSize size;
    if (!ReadBitmapSize(path, size)) {
      std::fprintf(stderr, "cannot read the bitmap %s\n", path.c_str());
      return 1;
    }
    pictures[row.picture] = size;
  }
  std::map<std::string_view, ScreenReaderText> texts;
  for (ScreenReaderText& text : lagoral::layout::Form1ScreenReaderTexts())
    texts.emplace(text.control, std::move(text));

  const PageWriter writer(std::move(texts), std::move(pictures), std::move(advances));
  const bool written = WriteFile(outDir + "/index.html", writer.page(true)) &&
                       WriteFile(outDir + "/floor.html", writer.page(false)) &&
                       WriteFile(outDir + "/layout.css", writer.styles()) &&
                       WriteFile(outDir + "/lagoral.webmanifest", PageWriter::manifest());
  return written ? 0 : 1;
}
