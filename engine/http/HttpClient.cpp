#include "engine/http/HttpClient.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include <curl/curl.h>

#include "engine/tasks/RunOnThreadPool.h"

namespace Engine {

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyHandle {
    EasyHandle() : handle(curl_easy_init()) {}
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    ~EasyHandle() {
        if (handle != nullptr) curl_easy_cleanup(handle);
    }
    CURL* handle;
};

struct StringList {
    StringList() = default;
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;
    ~StringList() { curl_slist_free_all(list); }
    void Append(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
    curl_slist* list = nullptr;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    return text;
}

size_t AppendHeader(char* data, size_t size, size_t count, void* target) {
    auto& response = *static_cast<HttpResponse*>(target);
    const std::string_view line(data, size * count);
    // A new status line starts the headers of a further answer (after "100 Continue").
    if (line.starts_with("HTTP/")) {
        response.Headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        response.Headers.emplace_back(std::string(Trimmed(line.substr(0, colon))), std::string(Trimmed(line.substr(colon + 1))));
    }
    return size * count;
}

}  // namespace

HttpClient::HttpClient(HttpClientOptions options_) : options(std::move(options_)) {}

void HttpClient::SetOptions(HttpClientOptions options_) {
    std::lock_guard lock(mutex);
    options = std::move(options_);
}

HttpClientOptions HttpClient::Options() const {
    std::lock_guard lock(mutex);
    return options;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) const {
    // The work holds copies only, so a request may outlive its client.
    return RunOnThreadPool([settings = Options(), request = std::move(request)] { return Perform(settings, request); });
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) const { return Perform(Options(), request); }

HttpResponse HttpClient::Perform(const HttpClientOptions& settings, const HttpRequest& request) {
    InitialiseCurlOnce();
    HttpResponse response;
    EasyHandle easy;
    if (easy.handle == nullptr) {
        response.Error = "could not create a curl handle";
        return response;
    }
    CURL* curl = easy.handle;
    StringList headers;
    for (const auto& [name, value] : request.Headers) headers.Append(name + ": " + value);
    StringList resolve;
    for (const std::string& entry : settings.Resolve) resolve.Append(entry);

    curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Pool threads must not be interrupted by the resolver's alarm signal.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000.0));
    if (!settings.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.CaFile.c_str());
    if (resolve.list != nullptr) curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve.list);
    if (headers.list != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    if (request.Method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &AppendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        response.Error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
        response.Status = 0;
        response.Body.clear();
        response.Headers.clear();
        return response;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.Status);
    return response;
}

}  // namespace Engine
