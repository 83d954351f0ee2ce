// The notices screen readers are told after the commands, the same in every
// front end.

#include "lagoral/layout/screen_reader_notices.h"

#include <gtest/gtest.h>

namespace lagoral::layout {
namespace {

TEST(ScreenReaderNotices, CalculatedTellsTheVolumeInItsWords) {
  const FigureNotice notice = CalculatedNotice();
  EXPECT_EQ(notice.box, "edtresul1");
  EXPECT_EQ(notice.With("72"), "Resultados calculados. Volume: 72 litros.");
  EXPECT_EQ(notice.With("61,2"), "Resultados calculados. Volume: 61,2 litros.");
}

}  // namespace
}  // namespace lagoral::layout
