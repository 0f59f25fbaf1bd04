#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/content/ServerContent.h"
#include "analytics/content/ServerResponse.h"

namespace Velmora {

// Keeps the server contents of each user in "SCP.data" and publishes the current user's, and
// every withdrawn one, under its type name. Replies arrive through a main-thread subscription
// to "quennel_server_response" (argument: shared_ptr<const ServerResponse>). Main thread.
class ServerContentPersistence {
public:
    static constexpr const char* FileName = "SCP.data";

    ServerContentPersistence(const std::filesystem::path& folder, QuennelLogger& logger, std::function<std::string()> currentUserId);
    ServerContentPersistence(const ServerContentPersistence&) = delete;
    ServerContentPersistence& operator=(const ServerContentPersistence&) = delete;
    ~ServerContentPersistence();

    void OnUserIdChanged();
    void OnServerResponse(const ServerResponse* response);

    const std::vector<std::shared_ptr<ServerContent>>* ContentsOf(const std::string& userId) const;

private:
    void Store(const std::string& userId, const std::shared_ptr<ServerContent>& content);
    void StoreAndDispatch(const std::string& userId, const std::shared_ptr<ServerContent>& content);
    void Load();
    void Save();

    QuennelLogger& logger;
    std::function<std::string()> currentUserId;
    const std::set<std::string> eventsThatClearPersistence{"client_init"};
    std::map<std::string, std::vector<std::shared_ptr<ServerContent>>> serverContentsByUserId;
    std::filesystem::path savePath;
    // The text last written: a reply that changes nothing costs the main thread no file write.
    std::string savedText;
};

}  // namespace Velmora
