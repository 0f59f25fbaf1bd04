#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Velmora::Core {

// A half-open range [Start, End); a missing bound is unbounded on its side (its value field
// then holds T's default and is ignored).
template <class T>
struct Interval {
    T Start{};
    T End{};
    bool HasStart = false;
    bool HasEnd = false;

    static Interval Create(T start, T end) { return CreateInternal(start, true, end, true); }
    static Interval CreateLowerBound(T start) { return CreateInternal(start, true, T{}, false); }
    static Interval CreateUpperBound(T end) { return CreateInternal(T{}, false, end, true); }
    static Interval CreateNoBounds() { return CreateInternal(T{}, false, T{}, false); }

    bool IsInRange(const T& item) const {
        if (HasStart && item < Start) return false;
        if (HasEnd && !(item < End)) return false;
        return true;
    }

    // Touching intervals overlap; two without any bound do not, as each test needs a bound.
    bool Overlaps(const Interval& other) const {
        return (HasStart && other.IsInRange(Start)) || (HasEnd && other.IsInRange(End)) || (other.HasStart && IsInRange(other.Start)) ||
               (other.HasEnd && IsInRange(other.End));
    }

    static Interval Merge(const Interval& int1, const Interval& int2) {
        if (!int1.Overlaps(int2)) throw std::invalid_argument("Interval ranges do not overlap.");
        Interval merged;
        if (int1.HasStart && int2.HasStart) {
            merged.HasStart = true;
            merged.Start = int1.Start < int2.Start ? int1.Start : int2.Start;
        }
        if (int1.HasEnd && int2.HasEnd) {
            merged.HasEnd = true;
            merged.End = int2.End < int1.End ? int1.End : int2.End;
        }
        return merged;
    }

    // The result may equal End, which IsInRange excludes.
    T Clamp(T value) const {
        if (HasStart && value < Start) value = Start;
        if (HasEnd && End < value) value = End;
        return value;
    }

    // "[1, 5]" although 5 is excluded; "[-Inf, 5]", "[1, +Inf]".
    std::string ToString() const {
        return (HasStart ? fmt::format("[{}, ", Start) : std::string("[-Inf, ")) + (HasEnd ? fmt::format("{}]", End) : std::string("+Inf]"));
    }

private:
    static Interval CreateInternal(T start, bool hasStart, T end, bool hasEnd) {
        Interval interval;
        interval.HasStart = hasStart;
        interval.HasEnd = hasEnd;
        if (hasStart) interval.Start = start;
        if (hasEnd) interval.End = end;
        return interval;
    }
};

}  // namespace Velmora::Core
