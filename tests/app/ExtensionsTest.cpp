/*
 * Tests an in-place shuffle that draws from a shared random generator, covering lists too short to
 * shuffle, several container types and an even spread of orders. Tests that depend on the draws
 * seed the generator first, which makes its number sequence repeatable.
 */
#include "app/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using Tarvex::Extensions;

namespace {

TEST(ExtensionsTest, ShortListsAreUntouchedAndDrawNothing) {
    // A copy, so the later comparison shows whether the generator's state moved.
    const std::mt19937 before = Extensions::Rng();
    std::vector<int> none;
    std::vector<std::string> one{"only"};
    Extensions::Shuffle(none);
    Extensions::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    EXPECT_TRUE(Extensions::Rng() == before);
}

TEST(ExtensionsTest, ShuffleKeepsTheElementsOfAnyIndexableList) {
    Extensions::Rng().seed(3);
    std::vector<int> values(50);
    std::iota(values.begin(), values.end(), 0);
    auto shuffled = values;
    Extensions::Shuffle(shuffled);
    // Getting the starting order back has a chance of 1 in 50 factorial.
    EXPECT_NE(shuffled, values);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), values.begin()));

    std::array<char, 4> letters{'a', 'b', 'c', 'd'};
    Extensions::Shuffle(letters);
    EXPECT_TRUE(std::is_permutation(letters.begin(), letters.end(), std::string("abcd").begin()));
    std::deque<int> queue{1, 2, 3};
    Extensions::Shuffle(queue);
    EXPECT_EQ(std::accumulate(queue.begin(), queue.end(), 0), 6);
}

TEST(ExtensionsTest, EveryOrderComesUpAboutEquallyOften) {
    // A shuffle that never leaves an element in place, or favours one, fails here.
    Extensions::Rng().seed(5);
    std::map<std::array<int, 3>, int> seen;
    constexpr int kRounds = 6000;
    for (int i = 0; i < kRounds; ++i) {
        std::array<int, 3> order{0, 1, 2};
        Extensions::Shuffle(order);
        ++seen[order];
    }
    // Three elements have 3! = 6 orders.
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 1000 times, give or take 200.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRounds / 6, kRounds / 30);
}

} // namespace
