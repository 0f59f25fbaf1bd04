#include <gtest/gtest.h>

#include <list>
#include <queue>
#include <string>
#include <vector>

#include "foundation/collections/BinaryHeap.h"
#include "foundation/collections/CollectionExtensions.h"
#include "foundation/collections/Collections.h"
#include "foundation/collections/IListExtensions.h"
#include "foundation/collections/Interval.h"
#include "foundation/collections/SerializableDictionary.h"

namespace Velmora::Core {
namespace {

TEST(BinaryHeap, PopsInOrderAndRebuildsAfterDirectChanges) {
    BinaryHeap<int> heap;
    for (int value : {5, 3, 8, 1}) heap.Push(value);
    std::vector<int> popped;
    while (heap.Count() > 0) popped.push_back(heap.Pop());
    EXPECT_EQ(popped, (std::vector<int>{1, 3, 5, 8}));

    for (int value : {5, 3, 8}) heap.Push(value);
    heap[heap.Count() - 1] = -4;
    EXPECT_EQ(heap.Pop(), -4);

    BinaryHeap<int> full(2);
    full.Push(7);
    full.Push(9);
    full.Insert(1, 0);
    EXPECT_EQ(full.Count(), 3);
    EXPECT_EQ(full.Peek(), 1);
    full.RemoveAt(0);
    EXPECT_EQ(full.Pop(), 7);
    EXPECT_EQ(full.Pop(), 9);

    EXPECT_THROW(full.Pop(), std::out_of_range);
    EXPECT_THROW(full.Peek(), std::out_of_range);
    EXPECT_THROW(full[0], std::out_of_range);
    BinaryHeap<int> zero(0);
    zero.Push(1);
    zero.Push(2);
    EXPECT_EQ(zero.Count(), 2);
}

TEST(BinaryHeap, MatchesAPriorityQueueOnRandomWork) {
    Engine::RandomGenerator generator(11);
    BinaryHeap<int> heap;
    std::priority_queue<int, std::vector<int>, std::greater<>> reference;
    for (int step = 0; step < 2000; ++step) {
        if (reference.empty() || generator.Range(0, 3) > 0) {
            const int value = generator.Range(-100, 100);
            heap.Push(value);
            reference.push(value);
        } else {
            ASSERT_EQ(heap.Pop(), reference.top());
            reference.pop();
        }
    }
}

TEST(Interval, RangeClampOverlapMergeAndText) {
    const auto range = Interval<int>::Create(1, 5);
    for (auto [item, inside] : std::vector<std::pair<int, bool>>{{1, true}, {4, true}, {5, false}, {0, false}}) {
        EXPECT_EQ(range.IsInRange(item), inside) << item;
    }
    EXPECT_EQ(range.Clamp(0), 1);
    EXPECT_EQ(range.Clamp(7), 5);
    EXPECT_EQ(range.Clamp(5), 5);

    const auto merged = Interval<int>::Merge(Interval<int>::Create(0, 5), Interval<int>::Create(5, 10));
    EXPECT_EQ(merged.ToString(), "[0, 10]");
    EXPECT_FALSE(Interval<int>::Create(0, 5).Overlaps(Interval<int>::Create(6, 10)));
    try {
        (void)Interval<int>::Merge(Interval<int>::Create(0, 5), Interval<int>::Create(6, 10));
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Interval ranges do not overlap.");
    }
    EXPECT_FALSE(Interval<int>::CreateNoBounds().Overlaps(Interval<int>::CreateNoBounds()));
    EXPECT_EQ(Interval<int>::CreateUpperBound(5).ToString(), "[-Inf, 5]");
    EXPECT_EQ(Interval<int>::CreateLowerBound(2).ToString(), "[2, +Inf]");
}

TEST(Collections, ShufflesKeepTheElementsAndSamplesAreBounded) {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::RandomGenerator generator(3);
    Collections::Shuffle(items, generator);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::list<int> list{1, 2, 3};
    Collections::ShuffleCollection(list);
    EXPECT_EQ(list.size(), 3u);

    std::vector<int> single{9}, none;
    IListExtensions::Shuffle(single);
    IListExtensions::Shuffle(none);
    EXPECT_EQ(single, std::vector<int>{9});
    // The shared Fisher-Yates draws below n + 1 from the end, as the dealing shuffle always did.
    std::vector<int> bounds;
    std::vector<int> four{0, 1, 2, 3};
    IListExtensions::Shuffle(four, [&bounds](int bound) {
        bounds.push_back(bound);
        return 0;
    });
    EXPECT_EQ(bounds, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(four, (std::vector<int>{1, 2, 3, 0}));

    EXPECT_EQ((Collections::TakeReservoirSample<std::vector<int>>(std::vector<int>{4, 5}, 3)), (std::vector<int>{4, 5}));
    EXPECT_TRUE((Collections::TakeReservoirSample<std::vector<int>>(std::vector<int>{4, 5}, 0)).empty());
    EXPECT_TRUE((Collections::TakeReservoirSample<std::vector<int>>(std::vector<int>{4, 5}, -2)).empty());
    EXPECT_EQ((Collections::TakeReservoirSample<std::vector<int>>(std::vector<int>(100, 1), 10)).size(), 10u);
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(missing));
}

TEST(SerializableDictionary, RoundTripsAndRefusesBadLists) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary["a"] = 1;
    dictionary["b"] = 2;
    dictionary["c"] = 3;
    dictionary.OnBeforeSerialize();
    using Map = std::map<std::string, int>;
    const Map copy = dictionary;
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(static_cast<const Map&>(dictionary), copy);

    dictionary.keys = {"a", "a"};
    dictionary.values = {1, 2};
    EXPECT_THROW(dictionary.OnAfterDeserialize(), std::invalid_argument);
    dictionary.keys = {"a", "b"};
    dictionary.values = {1};
    EXPECT_THROW(dictionary.OnAfterDeserialize(), std::invalid_argument);
}

}  // namespace
}  // namespace Velmora::Core
