#pragma once

#include <mutex>

#include "engine/http/HttpClientOptions.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/tasks/Task.h"

namespace Engine {

// HTTP(S) over libcurl: no redirects, certificate and host checks on, http and https only.
// Failures come back as values in the response, never as exceptions. Send runs the exchange on
// the shared thread pool and completes its task on the main thread; SendBlocking runs it on the
// calling thread (never the main thread of a running game). Requests may run concurrently.
class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});

    [[nodiscard]] Task<HttpResponse> Send(HttpRequest request) const;
    [[nodiscard]] HttpResponse SendBlocking(const HttpRequest& request) const;

    // Any thread; requests started afterwards use the new options.
    void SetOptions(HttpClientOptions options);
    HttpClientOptions Options() const;

private:
    static HttpResponse Perform(const HttpClientOptions& settings, const HttpRequest& request);

    mutable std::mutex mutex;
    HttpClientOptions options;
};

}  // namespace Engine
