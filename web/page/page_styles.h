#pragma once
// layout.css: every control's place (in design pixels, as custom properties
// that lagoral.css turns into positions), its colours and its stacking.

#include <map>
#include <string>
#include <string_view>

#include "page_assets.h"

namespace lagoral::web {

// pictures: each picture's bitmap size, by picture name; advances: the
// window face's, to start button captions where the desktop does (empty:
// the browser centres them).
std::string LayoutStyles(const std::map<std::string_view, PictureSize>& pictures,
                         const Advances& advances);

}  // namespace lagoral::web
