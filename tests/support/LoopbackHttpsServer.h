#pragma once

// The build links cpp-httplib with its OpenSSL support switched on.
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/http/HttpClientOptions.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {

// An HTTPS server on 127.0.0.1 with a certificate authority made for this test (openssl, in
// the test's data folder). Clients reach it as https://loopback.test:<port> through the
// options it gives: its authority as the CA file and the host mapped to loopback.
class LoopbackHttpsServer {
public:
    static constexpr const char* Host = "loopback.test";

    LoopbackHttpsServer() : folder(TestDataFolder() / "loopback-tls") {
        MakeCertificates();
        server = std::make_unique<httplib::SSLServer>((folder / "server.pem").c_str(), (folder / "server.key").c_str());
        if (!server->is_valid()) throw std::runtime_error("LoopbackHttpsServer: the server could not load its certificate");
    }
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;
    ~LoopbackHttpsServer() {
        server->stop();
        if (thread.joinable()) thread.join();
    }

    // Add handlers before Start.
    httplib::SSLServer& Server() { return *server; }

    // A route that answers what the test last set (locked: the server answers on its own threads).
    void ServeScripted(const std::string& path) {
        server->Get(path, [this](const httplib::Request&, httplib::Response& response) {
            int delay = 0;
            {
                std::lock_guard lock(scriptMutex);
                ++requests;
                delay = delayMs;
                response.status = status;
                response.set_content(body, "application/json");
            }
            if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        });
    }
    void SetReply(std::string replyBody, int replyStatus = 200, int replyDelayMs = 0) {
        std::lock_guard lock(scriptMutex);
        body = std::move(replyBody);
        status = replyStatus;
        delayMs = replyDelayMs;
    }
    int Requests() const {
        std::lock_guard lock(scriptMutex);
        return requests;
    }
    void Start() {
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("LoopbackHttpsServer: no port");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    int Port() const { return port; }
    std::string Url(const std::string& path = "") const { return "https://" + std::string(Host) + ":" + std::to_string(port) + path; }
    std::string CaFile() const { return (folder / "ca.pem").string(); }
    Engine::HttpClientOptions ClientOptions() const {
        return Engine::HttpClientOptions{CaFile(), {std::string(Host) + ":" + std::to_string(port) + ":127.0.0.1"}};
    }

private:
    void MakeCertificates() {
        std::filesystem::create_directories(folder);
        const std::string dir = folder.string();
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        const std::string script =
            "(cd '" + dir + "' && "
            "openssl req -x509" + ec + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Stonewake Test CA'"
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign && "
            "openssl req" + ec + " -keyout server.key -out server.csr -subj '/CN=" + Host + "' && "
            "printf 'subjectAltName=DNS:" + Host + ",IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\n' > server.ext && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2"
            " -extfile server.ext) >/dev/null 2>&1";
        if (std::system(script.c_str()) != 0) {
            throw std::runtime_error("LoopbackHttpsServer: openssl could not make the test certificates");
        }
    }

    mutable std::mutex scriptMutex;
    std::string body;
    int status = 200;
    int delayMs = 0;
    int requests = 0;
    std::filesystem::path folder;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
};

}  // namespace Stonewake::Testing
