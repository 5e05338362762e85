// The game's random numbers: the C standard's sample generator, the same on
// every platform and repeatable from a seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/random.h"

namespace {

std::vector<int> Draw(unsigned seed, int count) {
  game::srand(seed);
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(game::rand());
  return numbers;
}

TEST(Random, GivesTheSampleGeneratorsSequence) {
  EXPECT_EQ(Draw(1, 6), (std::vector<int>{16838, 5758, 10113, 17515, 31051, 5627}));
  EXPECT_EQ(Draw(0, 3), (std::vector<int>{0, 21468, 9988}));
  EXPECT_EQ(Draw(1000000000, 3), (std::vector<int>{18036, 14300, 6604}));
  EXPECT_EQ(Draw(0xFFFFFFFFu, 3), (std::vector<int>{15929, 4409, 9862})) << "wraps at 2^32";
}

TEST(Random, ReseedingRepeatsTheSequenceWhateverTheLibraryGeneratorDoes) {
  std::vector<int> first = Draw(1234567, 100);
  std::srand(99);
  std::rand();
  EXPECT_EQ(Draw(1234567, 100), first);
  for (int n : Draw(42, 10000)) {
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 32767);
  }
}

}  // namespace
