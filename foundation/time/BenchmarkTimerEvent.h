#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The report of one named stopwatch, published for whoever records step timings.
class BenchmarkTimerEvent {
public:
    static constexpr std::string_view TypeFullName = "BenchmarkTimerEvent";

    BenchmarkTimerEvent(std::string timerCategory, std::string label, int32_t durationInMilliseconds)
        : TimerCategory(std::move(timerCategory)), Label(std::move(label)), DurationInMilliseconds(durationInMilliseconds) {}

    const std::string TimerCategory;
    const std::string Label;
    const int32_t DurationInMilliseconds;
};
