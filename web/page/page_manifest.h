#pragma once
// lagoral.webmanifest: what a browser needs to install the page as an app.

#include <string>
#include <vector>

namespace lagoral::web {

// A picture of the page for the install dialog.
struct Screenshot {
  std::string file;  // beside the manifest
  int width = 0, height = 0;
  std::string formFactor;  // "narrow" (a phone) or "wide"
  std::string label;
};

std::string Manifest(const std::vector<Screenshot>& screenshots);

}  // namespace lagoral::web
