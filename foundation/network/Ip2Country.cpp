#include "foundation/network/Ip2Country.h"

#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/network/SharedHttp.h"
#include "foundation/tasks/TaskExtensions.h"

namespace Velmora::Core {

namespace {

struct ServiceUrl {
    std::mutex mutex;
    std::string url{Ip2Country::DefaultServiceUrl};
};

ServiceUrl& serviceUrl() {
    static ServiceUrl setting;
    return setting;
}

}  // namespace

std::string Ip2Country::Ip2CountryServiceUrl() {
    std::lock_guard lock(serviceUrl().mutex);
    return serviceUrl().url;
}

void Ip2Country::SetIp2CountryServiceUrl(std::string url) {
    std::lock_guard lock(serviceUrl().mutex);
    serviceUrl().url = std::move(url);
}

Engine::Task<OperationResult<Ip2Country::CountryData>> Ip2Country::GetCountryAsync(std::chrono::duration<double> timeout) {
    try {
        Engine::HttpRequest request = Engine::HttpRequest::Get(Ip2CountryServiceUrl());
        // The transport gives up at the same limit, so no request outlives the wait for it.
        request.TimeoutSeconds = timeout.count();
        const Engine::HttpResponse response = co_await TaskExtensions::TimeoutAfter(SharedHttp::Client().Send(std::move(request)), timeout);
        if (!response.IsSuccessStatus()) co_return OperationResult<CountryData>::FailedOperationResult();
        co_return ParseReply(response.Body);
    } catch (...) {
        co_return OperationResult<CountryData>::FailedOperationResult();
    }
}

OperationResult<Ip2Country::CountryData> Ip2Country::ParseReply(std::string_view body) {
    if (body.empty()) return OperationResult<CountryData>::FailedOperationResult();
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) return OperationResult<CountryData>::FailedOperationResult();
    const auto country = reply.find("country");
    if (country == reply.end() || !country->is_object()) return OperationResult<CountryData>::FailedOperationResult();
    // A code that is not a text counts as missing: it must never be compared with the lists.
    const auto code = country->find("code");
    if (code == country->end() || !code->is_string()) return OperationResult<CountryData>::FailedOperationResult();
    CountryData data;
    data.Code = code->get<std::string>();
    if (const auto region = country->find("region"); region == country->end()) {
        data.Region = "";
    } else if (region->is_string()) {
        data.Region = region->get<std::string>();
    }
    return OperationResult<CountryData>{true, std::move(data)};
}

}  // namespace Velmora::Core
