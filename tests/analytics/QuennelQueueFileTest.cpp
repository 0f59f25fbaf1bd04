/*
 * Checks that queued events outlive the client object through the queue file, in order and without
 * loss. Start loads the file, and Stop or FlushQueueFile writes the queue back; sending alone does
 * not touch the file. The tests therefore create several clients over the same folder, one after
 * another, and compare the session lengths that reach the server. The session length serves as a
 * serial number for each event.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytics/client/QuennelQueueFile.h"
#include "analytics/logging/QuennelLogger.h"
#include "analytics/session/QuennelBusinessLayer.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

using Velmora::Quennel;

// Clients made here share the test folder, and with it the queue file, so one should be gone
// before the next one starts.
std::unique_ptr<Quennel> MakeClient() {
    auto client = std::make_unique<Quennel>(TestDataFolder());
    client->Setup(Staging(), "user-1", "session-1");
    return client;
}

// Loops until nothing is queued, so the server must give an answer that does not put events back;
// with a standing 503 the queue would never become empty.
void SendAll(Velmora::Core::Testing::FoundationPlayer& player, Quennel& client) {
    while (client.QueueLength() > 0) {
        std::atomic<bool> done{false};
        std::thread sender([&] {
            client.TimerExpired();
            done = true;
        });
        ASSERT_TRUE(player.StepUntil([&] { return done.load(); }));
        sender.join();
    }
}

std::vector<std::string> SentLengths(const AnalyticsServer& server) {
    std::vector<std::string> lengths;
    for (const auto& request : server.Requests()) {
        EXPECT_TRUE(request.checksumValid);
        std::size_t at = 0;
        while ((at = request.body.find("\"session_length\":", at)) != std::string::npos) {
            // The searched key with its quotes and colon is 17 characters long, so the position
            // now points at the value. Reading up to the next closing brace works only while the
            // length is the last member of the event.
            at += 17;
            lengths.push_back(request.body.substr(at, request.body.find('}', at) - at));
        }
    }
    return lengths;
}

std::string ReadAllFilesAndLines(const Velmora::Core::Testing::LogCapture& logs) {
    std::string everything;
    for (const auto& line : logs.Lines()) everything += line.text + "\n";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestDataFolder())) {
        // The certificate folder of the loopback server is left out, since it holds test keys and
        // no output of the client.
        if (!entry.is_regular_file() || entry.path().string().find("loopback-tls") != std::string::npos) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        everything += std::string(std::istreambuf_iterator<char>(file), {});
    }
    return everything;
}

TEST(QuennelQueueFile, EventsSurviveAStopAndAStartInOrderAndOnce) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    AnalyticsServer server;
    server.Configure();
    {
        auto client = MakeClient();
        client->Start();
        for (int i = 0; i < 3; ++i) client->Queue("session", "{\"session_length\":" + std::to_string(i) + "}");
        client->Stop();
        // Stop moves the queue into the file and empties the memory, so the next event is added to
        // the stored ones and does not replace them.
        EXPECT_EQ(client->QueueLength(), 0u);
        // Queued while stopped, then the window closes: the quit writes these too.
        client->Queue("session", R"({"session_length":3})");
        client->FlushQueueFile();
    }
    {
        auto client = MakeClient();
        client->Start();
        EXPECT_EQ(client->QueueLength(), 4u);
        SendAll(player, *client);
        client->Stop();
    }
    EXPECT_EQ(SentLengths(server), (std::vector<std::string>{"0", "1", "2", "3"}));

    // No key reaches a log line or a file of the run.
    const std::string everything = ReadAllFilesAndLines(logs);
    // Proves that the collected text really holds client output; without it the two key checks
    // below would also pass on an empty string.
    EXPECT_NE(everything.find("session_length"), std::string::npos);
    EXPECT_EQ(everything.find(Staging().ApiKey), std::string::npos);
    EXPECT_EQ(everything.find(Staging().HmacKey), std::string::npos);
}

TEST(QuennelQueueFile, AfterAKillInTheForegroundTheFileIsSentAgainInOrder) {
    Velmora::Core::Testing::FoundationPlayer player;
    AnalyticsServer server;
    server.Configure();
    {
        auto client = MakeClient();
        client->Start();
        for (int i = 0; i < 2; ++i) client->Queue("session", "{\"session_length\":" + std::to_string(i) + "}");
        client->Stop();
    }
    {
        auto client = MakeClient();
        client->Start();
        SendAll(player, *client);
        // Killed here: no stop, the file still holds what was sent.
    }
    {
        auto client = MakeClient();
        client->Start();
        SendAll(player, *client);
        client->Stop();
    }
    // Both events arrive twice: the second client sent them but never rewrote the file. An abrupt
    // end costs duplicates rather than lost events.
    EXPECT_EQ(SentLengths(server), (std::vector<std::string>{"0", "1", "0", "1"}));
}

TEST(QuennelQueueFile, RequeuedAfterTheStopIsWrittenToo) {
    Velmora::Core::Testing::FoundationPlayer player;
    AnalyticsServer server;
    server.Configure();
    server.SetStanding({503, ""});
    auto client = MakeClient();
    client->Start();
    client->Queue("session", R"({"session_length":7})");
    // Taking the package out first imitates a send in progress: Stop finds an empty queue, and the
    // event exists only in this vector.
    std::vector<Quennel::Event> inFlight = client->TakePackage();
    client->Stop();
    // The 503 puts the event back after the stop has already written the file, so the client has
    // to write it once more by itself.
    std::thread([&] { client->TransmitPackage(std::move(inFlight), nullptr); }).join();
    Velmora::QuennelLogger logger;
    const auto stored = Velmora::QuennelQueueFile::Read(client->SavePath(), Staging(), false, logger);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].json, R"({"session_length":7})");
}

TEST(QuennelQueueFile, DamagedElementKeepsTheOnesBeforeIt) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    const auto path = TestDataFolder() / "Quennel.data";
    const std::string good = R"({"globalParametersJson":"{}","type":"session","json":"{}","timeCreated":1})";
    const std::string noEnvironment = R"({"globalParametersJson":"{}","type":"funnel","json":" {}","timeCreated":2})";
    // The last element has no type and ends the reading, but the three before it are kept. The
    // temporary stream is closed at the end of this statement, so Read sees the whole text.
    std::ofstream(path) << "[" << good << "," << good << "," << noEnvironment << R"(,{"globalParametersJson":"{}","json":"{}","timeCreated":3}])";
    Velmora::QuennelLogger logger;
    const auto events = Velmora::QuennelQueueFile::Read(path, Staging(), false, logger);
    ASSERT_EQ(events.size(), 3u);
    // None of the elements names an environment, so the one passed to Read is filled in.
    EXPECT_EQ(events[2].environment.ApiKey, Staging().ApiKey);
    // The offset of the opening brace is found again on loading; the leading space in this event
    // moves it from 0 to 1.
    EXPECT_EQ(events[2].brace, 1);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Error deserializing events"));
}

}  // namespace
}  // namespace Stonewake::Testing
