#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"

namespace Velmora {

// Sampled counters about the analytics library's own health, each one fire-and-forget HTTPS
// POST of a small JSON document to the client-metrics endpoint. Nothing is queued or retried,
// and a failure is never reported. Any thread.
class QuennelDatadog {
public:
    enum class MetricType : std::int32_t { Counter = 0, Histogram = 1 };
    // The value is the percentage of metrics kept.
    enum class SampleRate : std::int32_t {
        OnePercent = 1, TwoPercent = 2, FourPercent = 4, FivePercent = 5, TenPercent = 10,
        TwentyPercent = 20, TwentyFivePercent = 25, FiftyPercent = 50, HundredPercent = 100
    };

    // {"tagVal": value, "tagName": name}, each cut to its first 99 characters.
    struct Tag {
        Tag(std::string name, std::string value);
        std::string tagVal;
        std::string tagName;
        nlohmann::ordered_json ToJson() const;
    };

    struct Configuration {
        std::string appId;
        std::string endpoint;
        std::string appVersion;
        std::string environment;
        std::string platform;
        std::vector<Tag> extraGlobalTags;
    };

    QuennelDatadog(const Configuration& configuration, Engine::HttpClientOptions transport, double timeoutSeconds);

    // Returns at once; the metric is sampled and sent on the thread pool.
    void SendEvent(std::string eventName, MetricType type, std::vector<Tag> tags, SampleRate rate, int value);
    // The work of one metric on the calling thread: false when sampling dropped it or nothing
    // could be sent (no endpoint).
    bool SendEventAsync(const std::string& eventName, MetricType type, const std::vector<Tag>& tags, SampleRate rate, int value);
    // The document of one metric, as it is posted.
    std::string Payload(const std::string& eventName, MetricType type, const std::vector<Tag>& tags, SampleRate rate, int value) const;

    // True when the sampling draw drops a metric of this rate.
    static bool ShouldSkip(SampleRate rate);
    // Draws an integer in 0..99; tests install a fixed source (process-wide, under one lock).
    static void SetRandomSource(std::function<int()> source);

private:
    nlohmann::ordered_json _payloadHeader;
    std::string _appId;
    std::string _endpoint;
    Engine::HttpClient _httpClient;
    double timeoutSeconds;
};

}  // namespace Velmora
