#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/http/HttpClient.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/LoopbackHttpsServer.h"

namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Stonewake::Testing::HeadlessPlayer;
using Stonewake::Testing::LoopbackHttpsServer;

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        server.Server().Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Order", request.get_header_value("X-First") + "," + request.get_header_value("X-Second"));
            response.set_content("hello", "text/plain");
        });
        server.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_content(request.body, "application/json");
        });
        server.Server().Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
        server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        server.Server().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("late", "text/plain");
        });
        server.Start();
        client.SetOptions(server.ClientOptions());
    }

    LoopbackHttpsServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsHeadersInOrderAndReadsTheAnswer) {
    const HttpResponse response = client.SendBlocking(HttpRequest::Get(server.Url("/hello"), {{"X-First", "1"}, {"X-Second", "2"}}));
    ASSERT_TRUE(response.Answered()) << response.Error;
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "hello");
    bool found = false;
    for (const auto& [name, value] : response.Headers) {
        if (name == "X-Order") found = value == "1,2";
    }
    EXPECT_TRUE(found);
}

TEST_F(HttpClientTest, PostSendsItsBody) {
    const HttpResponse response = client.SendBlocking(HttpRequest::Post(server.Url("/echo"), R"({"a":1})", {{"Content-Type", "application/json"}}));
    EXPECT_EQ(response.Status, 201);
    EXPECT_EQ(response.Body, R"({"a":1})");
}

TEST_F(HttpClientTest, StatusesAndRedirectsAreAnswersNotFollowed) {
    EXPECT_EQ(client.SendBlocking(HttpRequest::Get(server.Url("/missing"))).Status, 404);
    const HttpResponse moved = client.SendBlocking(HttpRequest::Get(server.Url("/moved")));
    EXPECT_EQ(moved.Status, 302);
    EXPECT_FALSE(moved.IsSuccessStatus());
}

TEST_F(HttpClientTest, FailuresAreValues) {
    struct Case {
        const char* name;
        Engine::HttpClientOptions options;
        std::string url;
        double timeout;
    };
    const Case cases[] = {
        {"unknown authority", {"", server.ClientOptions().Resolve}, server.Url("/hello"), 5.0},
        {"time-out", server.ClientOptions(), server.Url("/slow"), 0.3},
        {"refused", server.ClientOptions(), "https://127.0.0.1:1/hello", 5.0},
        {"not http", server.ClientOptions(), "file:///etc/passwd", 5.0},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.name);
        HttpClient other(failing.options);
        HttpRequest request = HttpRequest::Get(failing.url);
        request.TimeoutSeconds = failing.timeout;
        const HttpResponse response = other.SendBlocking(request);
        EXPECT_FALSE(response.Answered());
        EXPECT_EQ(response.Status, 0);
        EXPECT_TRUE(response.Body.empty());
    }
}

TEST_F(HttpClientTest, SendCompletesOnTheMainThread) {
    HeadlessPlayer player;
    player.Boot();
    auto task = client.Send(HttpRequest::Get(server.Url("/hello")));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        player.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Body, "hello");
}

}  // namespace
