#include <gtest/gtest.h>

#include "lagoral/arithmetic.h"

// The calculation runs under the arithmetic environment from process start, as
// in the program.
int main(int argc, char** argv) {
  lagoral::InitArithmetic();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
