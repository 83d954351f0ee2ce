/*
 * Copies the message into a new string and appends kErrorBoxEnding.
 */
#include "lagoral/layout/error_box.h"

namespace lagoral::layout {

std::string ErrorBoxText(std::string_view message) {
  return std::string(message).append(kErrorBoxEnding);
}

}  // namespace lagoral::layout
