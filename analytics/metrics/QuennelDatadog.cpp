#include "analytics/metrics/QuennelDatadog.h"

#include <memory>
#include <mutex>
#include <random>

#include "engine/threads/ThreadPool.h"

namespace Velmora {

namespace {

constexpr std::size_t TagLength = 99;

std::string Cut(std::string text) {
    if (text.size() > TagLength) text.resize(TagLength);
    return text;
}

// One generator for every instance; its lock also guards the draw.
std::mutex randomMutex;
std::function<int()> randomSource;

int Draw() {
    std::lock_guard lock(randomMutex);
    if (randomSource) return randomSource();
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(generator);
}

}  // namespace

QuennelDatadog::Tag::Tag(std::string name, std::string value) : tagVal(Cut(std::move(value))), tagName(Cut(std::move(name))) {}

nlohmann::ordered_json QuennelDatadog::Tag::ToJson() const { return {{"tagVal", tagVal}, {"tagName", tagName}}; }

QuennelDatadog::QuennelDatadog(const Configuration& configuration, Engine::HttpClientOptions transport, double timeoutSeconds_)
    : _appId(configuration.appId), _endpoint(configuration.endpoint), _httpClient(std::move(transport)), timeoutSeconds(timeoutSeconds_) {
    nlohmann::ordered_json extraTags = nlohmann::ordered_json::array();
    for (const Tag& tag : configuration.extraGlobalTags) extraTags.push_back(tag.ToJson());
    _payloadHeader = {{"appId", configuration.appId},
                      {"appVersion", configuration.appVersion},
                      {"environment", configuration.environment},
                      {"platform", configuration.platform},
                      {"extraTags", std::move(extraTags)}};
}

void QuennelDatadog::SendEvent(std::string eventName, MetricType type, std::vector<Tag> tags, SampleRate rate, int value) {
    if (_endpoint.empty()) return;
    // A pool that is shutting down refuses the work: the metric is then simply lost.
    [[maybe_unused]] const bool posted = Engine::ThreadPool::Shared().Post([this, eventName = std::move(eventName), type, tags = std::move(tags), rate, value] {
        SendEventAsync(eventName, type, tags, rate, value);
    });
}

bool QuennelDatadog::ShouldSkip(SampleRate rate) {
    if (rate == SampleRate::HundredPercent) return false;
    return Draw() >= static_cast<int>(rate);
}

void QuennelDatadog::SetRandomSource(std::function<int()> source) {
    std::lock_guard lock(randomMutex);
    randomSource = std::move(source);
}

std::string QuennelDatadog::Payload(const std::string& eventName, MetricType type, const std::vector<Tag>& tags, SampleRate rate, int value) const {
    const int percentage = static_cast<int>(rate);
    nlohmann::ordered_json instance = {{"value", percentage == 0 ? 0 : value * 100 / percentage}};
    if (!tags.empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Tag& tag : tags) list.push_back(tag.ToJson());
        instance["tags"] = std::move(list);
    }
    const char* typeName = type == MetricType::Counter ? "counter" : type == MetricType::Histogram ? "sample" : "";
    nlohmann::ordered_json event = {{"name", _appId + "." + eventName}, {"type", typeName}, {"instances", nlohmann::ordered_json::array({instance})}};
    nlohmann::ordered_json payload = {{"global", _payloadHeader}, {"events", nlohmann::ordered_json::array({event})}};
    return payload.dump();
}

bool QuennelDatadog::SendEventAsync(const std::string& eventName, MetricType type, const std::vector<Tag>& tags, SampleRate rate, int value) {
    if (_endpoint.empty() || ShouldSkip(rate)) return false;
    const std::string payload = Payload(eventName, type, tags, rate, value);
    if (payload.empty()) return false;
    Engine::HttpRequest request = Engine::HttpRequest::Post(_endpoint, payload, {{"Content-Type", "text/plain; charset=utf-8"}});
    request.TimeoutSeconds = timeoutSeconds;
    // The reply is not read and a failure is not reported: a lost metric is simply absent.
    (void)_httpClient.SendBlocking(request);
    return true;
}

}  // namespace Velmora
