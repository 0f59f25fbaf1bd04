#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/metrics/QuennelDatadog.h"

namespace Velmora {

// The process-wide reporter of the library's client metrics, made on first use from the
// analytics settings (no endpoint there: nothing is sent). Any thread.
class QuennelDatadogReporter {
public:
    using Tag = QuennelDatadog::Tag;
    using SampleRate = QuennelDatadog::SampleRate;

    static QuennelDatadogReporter& Instance();

    void SendCounterMetric(std::string name, SampleRate rate, std::vector<Tag> tags, int value);
    void SendHistogramMetric(std::string name, SampleRate rate, std::vector<Tag> tags, int value);
    static bool testShouldSkipEvent(SampleRate rate) { return QuennelDatadog::ShouldSkip(rate); }

    static QuennelDatadog::Configuration BuildConfiguration();
    QuennelDatadog& Datadog() { return *_quennelDatadogInstance; }

private:
    QuennelDatadogReporter();

    std::unique_ptr<QuennelDatadog> _quennelDatadogInstance;
};

}  // namespace Velmora
