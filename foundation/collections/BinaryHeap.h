#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Velmora::Core {

// The default order of a heap: T's own three-way comparison.
template <class T>
struct ThreeWayComparer {
    int operator()(const T& a, const T& b) const {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
};

// A min-heap over a growable array: Push and Pop in logarithmic time. Elements changed through
// the indexer, Insert or RemoveAt mark the heap for one rebuild before the next Push, Pop or
// Peek. An empty Pop or Peek and an index at or past Count throw std::out_of_range; a capacity
// of 0 counts as 1. One thread at a time.
template <class T, class Comparer = ThreeWayComparer<T>>
class BinaryHeap {
public:
    BinaryHeap() : BinaryHeap(1) {}
    explicit BinaryHeap(int32_t capacity, Comparer comparer_ = Comparer())
        : array(static_cast<size_t>(capacity > 0 ? capacity : 1)), comparer(std::move(comparer_)) {}

    int32_t Count() const { return count; }

    const T& operator[](int32_t index) const { return array[Checked(index)]; }
    // Writes the storage directly; the heap order is rebuilt before the next heap operation.
    T& operator[](int32_t index) {
        const size_t at = Checked(index);
        forceHeapify = true;
        return array[at];
    }

    // index may equal Count (an append).
    void Insert(const T& element, int32_t index) {
        if (index < 0 || index > count) throw std::out_of_range("BinaryHeap.Insert: index out of range");
        GrowIfFull();
        for (int32_t i = count; i > index; --i) array[static_cast<size_t>(i)] = std::move(array[static_cast<size_t>(i - 1)]);
        array[static_cast<size_t>(index)] = element;
        ++count;
        forceHeapify = true;
    }
    void RemoveAt(int32_t index) {
        const size_t at = Checked(index);
        --count;
        array[at] = std::move(array[static_cast<size_t>(count)]);
        forceHeapify = true;
    }

    void Push(const T& element) {
        if (forceHeapify) Heapify();
        GrowIfFull();
        array[static_cast<size_t>(count)] = element;
        ++count;
        CascadeUp(count - 1);
    }
    T Pop() {
        if (count == 0) throw std::out_of_range("BinaryHeap.Pop: the heap is empty");
        if (forceHeapify) Heapify();
        T top = std::move(array[0]);
        --count;
        if (count > 0) {
            array[0] = std::move(array[static_cast<size_t>(count)]);
            CascadeDown();
        }
        return top;
    }
    const T& Peek() {
        if (count == 0) throw std::out_of_range("BinaryHeap.Peek: the heap is empty");
        if (forceHeapify) Heapify();
        return array[0];
    }

    // Rebuilds the order as if the elements were pushed one after another.
    void Heapify() {
        if (count == 0 || !forceHeapify) return;
        for (int32_t i = 1; i < count; ++i) CascadeUp(i);
        forceHeapify = false;
    }

private:
    size_t Checked(int32_t index) const {
        if (index < 0 || index >= count) throw std::out_of_range("BinaryHeap: index out of range");
        return static_cast<size_t>(index);
    }
    void GrowIfFull() {
        if (static_cast<size_t>(count) == array.size()) array.resize(array.size() * 2);
    }
    void CascadeUp(int32_t index) {
        while (index > 0) {
            const int32_t parent = (index - 1) / 2;
            if (comparer(array[static_cast<size_t>(index)], array[static_cast<size_t>(parent)]) >= 0) return;
            std::swap(array[static_cast<size_t>(index)], array[static_cast<size_t>(parent)]);
            index = parent;
        }
    }
    void CascadeDown() {
        int32_t index = 0;
        for (;;) {
            const int32_t left = 2 * index + 1;
            const int32_t right = left + 1;
            int32_t smallest = index;
            if (left < count && comparer(array[static_cast<size_t>(left)], array[static_cast<size_t>(smallest)]) < 0) smallest = left;
            if (right < count && comparer(array[static_cast<size_t>(right)], array[static_cast<size_t>(smallest)]) < 0) smallest = right;
            if (smallest == index) return;
            std::swap(array[static_cast<size_t>(index)], array[static_cast<size_t>(smallest)]);
            index = smallest;
        }
    }

    std::vector<T> array;
    int32_t count = 0;
    Comparer comparer;
    bool forceHeapify = false;
};

}  // namespace Velmora::Core
