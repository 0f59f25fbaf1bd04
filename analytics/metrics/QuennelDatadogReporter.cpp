#include "analytics/metrics/QuennelDatadogReporter.h"

#include <utility>

#include "analytics/defaults/QuennelDefaults.h"
#include "analytics/environments/QuennelSettings.h"

namespace Velmora {

namespace {

// major.minor.patch of the library version; missing parts give empty texts.
std::vector<std::string> VersionParts() {
    std::vector<std::string> parts(3);
    const std::string_view version = QuennelEvents::QuennelDefaults::LibraryVersion;
    std::size_t start = 0;
    for (std::string& part : parts) {
        if (start > version.size()) break;
        const std::size_t dot = version.find('.', start);
        part = std::string(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

QuennelDatadogReporter& QuennelDatadogReporter::Instance() {
    static QuennelDatadogReporter reporter;
    return reporter;
}

QuennelDatadog::Configuration QuennelDatadogReporter::BuildConfiguration() {
    const QuennelSettings settings = QuennelSettings::Current();
    const std::vector<std::string> version = VersionParts();
    QuennelDatadog::Configuration configuration;
    configuration.appId = "qvquennel";
    configuration.endpoint = settings.MetricsEndpoint;
    configuration.appVersion = version[0] + "." + version[1] + "." + version[2];
    configuration.environment = "production";
    configuration.platform = QuennelEvents::QuennelDefaults::Platform();
    configuration.extraGlobalTags = {Tag("bundleId", settings.ApplicationIdentifier), Tag("major", version[0]), Tag("minor", version[1]),
                                     Tag("patch", version[2])};
    return configuration;
}

QuennelDatadogReporter::QuennelDatadogReporter() {
    const QuennelSettings settings = QuennelSettings::Current();
    _quennelDatadogInstance = std::make_unique<QuennelDatadog>(BuildConfiguration(), Engine::HttpClientOptions{settings.CaFile, settings.Resolve},
                                                               settings.RequestTimeoutSeconds);
}

void QuennelDatadogReporter::SendCounterMetric(std::string name, SampleRate rate, std::vector<Tag> tags, int value) {
    _quennelDatadogInstance->SendEvent(std::move(name), QuennelDatadog::MetricType::Counter, std::move(tags), rate, value);
}

void QuennelDatadogReporter::SendHistogramMetric(std::string name, SampleRate rate, std::vector<Tag> tags, int value) {
    _quennelDatadogInstance->SendEvent(std::move(name), QuennelDatadog::MetricType::Histogram, std::move(tags), rate, value);
}

}  // namespace Velmora
