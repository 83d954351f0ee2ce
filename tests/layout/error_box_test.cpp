// The error box's text, as every front end shows it and lagoral-calc writes it.

#include "lagoral/layout/error_box.h"

#include <gtest/gtest.h>

#include <string_view>

namespace lagoral::layout {
namespace {

// The period is appended whatever the message ends with.
TEST(ErrorBox, TextIsTheMessageAndAPeriod) {
  const struct {
    std::string_view message, text;
  } cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'1.' is not a valid floating point value", "'1.' is not a valid floating point value."},
      {"ends with a period.", "ends with a period.."},
      {"", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

}  // namespace
}  // namespace lagoral::layout
