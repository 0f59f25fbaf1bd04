#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

// One HTTP(S) request. Headers are sent in the given order; the body is sent with POST.
struct HttpRequest {
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    static HttpRequest Get(std::string url, HeaderList headers = {}) {
        HttpRequest request;
        request.Url = std::move(url);
        request.Headers = std::move(headers);
        return request;
    }
    static HttpRequest Post(std::string url, std::string body, HeaderList headers = {}) {
        HttpRequest request = Get(std::move(url), std::move(headers));
        request.Method = HttpMethod::Post;
        request.Body = std::move(body);
        return request;
    }

    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HeaderList Headers;
    std::string Body;
    // The transport's limit for the whole exchange, connection included.
    double TimeoutSeconds = 10.0;
};

}  // namespace Engine
