/*
 * Checks the integer and list helpers at their edges: zero and negative divisors, indices out of
 * range, empty lists and duplicate keys.
 */
#include "util/collections.h"

#include <gmock/gmock.h>

namespace halvane {
namespace {

using testing::ElementsAre;

TEST(IntegersTest, WrapsAndCountsInIntervals) {
    // -1 + 3 = 2, but -1 - 3 = -4, so a negative divisor can give a result beyond its own size.
    // INT32_MIN % -1 would overflow in plain C++.
    EXPECT_THAT((std::array{Mod(-1, 3), Mod(7, 0), Mod(-1, -3), Mod(INT32_MIN, -1)}), ElementsAre(2, 0, -4, 0));
    for (const auto& [n, start, interval, index] :
         {std::array{9, 3, 3, 2}, {10, 3, 3, -1}, {1, 3, 2, -1}, {3, 3, 0, 0}, {4, 3, 0, -1}}) {
        EXPECT_EQ(GetIndexInIntervalSequence(n, start, interval), index) << n;
    }
}

TEST(CollectionsTest, ShuffleDrawsFromTheBack) {
    struct Zeros : RandomService {
        Zeros() : RandomService(0) {}
        int Int(int maxValue) override {
            Limits.push_back(maxValue);
            return 0;
        }
        std::vector<int> Limits;
    } random;
    std::vector list{0, 1, 2};
    Shuffle(list, random);
    // Drawing 0 swaps the last place with the first, giving 2, 1, 0, then the middle one, giving
    // 1, 2, 0. The last element left needs no draw.
    EXPECT_THAT(list, ElementsAre(1, 2, 0));
    EXPECT_THAT(random.Limits, ElementsAre(3, 2));
}

TEST(CollectionsTest, AnyIndexGivesAnElement) {
    const std::vector list{5, 6, 7};
    EXPECT_EQ(GetAtIndexWrapped(list, -1), 7);
    EXPECT_EQ(GetAtIndexWrapped(list, 4), 6);
    EXPECT_EQ(GetAtIndexClamped(list, 4), 7);
    EXPECT_EQ(GetAtIndexWrapped(std::vector<Color>(), 1), kClear);
}

TEST(CollectionsTest, MakesChangedCopies) {
    const std::vector list{1, 2, 1};
    // Removing 9 changes nothing, and removing 1 takes the first of two: 2, 1, then 2, 1, 3, then
    // 2, 3.
    EXPECT_THAT(RemoveAt(Add(Remove(Remove(list, 9), 1), 3), 1), ElementsAre(2, 3));
    EXPECT_THROW((void)RemoveAt(list, 3), std::out_of_range);

    const std::map<int, int> map{{1, 1}};
    EXPECT_EQ(Combine(map, {{2, 2}}).size(), 2u);
    EXPECT_THROW((void)Combine(map, {{1, 2}}), std::invalid_argument);
}

TEST(CollectionsTest, EachDistinctPassStartsAfresh) {
    std::vector list{11, 21, 12};
    const Distinct byLastDigit(list, [](int n) { return n % 10; });
    std::vector<int> seen;
    for (const int n : byLastDigit) seen.push_back(n);
    // Distinct reads the list anew on each pass, so it sees the 13 and has forgotten the digits of
    // the first pass.
    list.push_back(13);
    for (const int n : byLastDigit) seen.push_back(n);
    EXPECT_THAT(seen, ElementsAre(11, 12, 11, 12, 13));
}

}  // namespace
}  // namespace halvane
