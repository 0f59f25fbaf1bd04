/*
 * Keeps a list of contents per user in memory and mirrors it to a file. A reply passes through
 * OnServerResponse, which may first deactivate what is stored, then merges the new contents,
 * publishes and drops what stayed inactive, and saves. Contents of the current user are published
 * as they arrive or load, and again when the user id changes. Save compares texts, so it can be
 * called after every change at little cost.
 */
#include "analytics/content/ServerContentPersistence.h"

#include <any>
#include <exception>

#include "analytics/content/ServerContentFactory.h"
#include "analytics/logging/QuennelLogger.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/events/EventDispatcher.h"

namespace Velmora {

ServerContentPersistence::ServerContentPersistence(const std::filesystem::path& folder, QuennelLogger& logger_,
                                                   std::function<std::string()> currentUserId_)
    : logger(logger_), currentUserId(std::move(currentUserId_)), savePath(folder / FileName) {
    // Loading may already call currentUserId and dispatch contents, so that function must work
    // during construction. It precedes the subscription, so replies are merged into the stored
    // state.
    Load();
    Core::EventDispatcher<std::string>::GlobalInstance().AddSubscriber(
        std::string(ServerResponse::EventDispatcherEventName),
        [this](const std::string&, const Core::ObjectArray& arguments) {
            const ServerResponse* response = nullptr;
            if (!arguments.empty()) {
                // The pointer form of any_cast gives null for another argument type, so a wrong
                // payload ends in the null check of OnServerResponse instead of an exception.
                if (const auto* shared = std::any_cast<std::shared_ptr<const ServerResponse>>(&arguments[0])) response = shared->get();
            }
            OnServerResponse(response);
        },
        Engine::SubscriberKey::Of(this), Core::ThreadPreference::MainThread);
}

ServerContentPersistence::~ServerContentPersistence() {
    // The subscription's lambda captures this, so it must be removed before the members go away.
    Core::EventDispatcher<std::string>::GlobalInstance().RemoveSubscriber(Engine::SubscriberKey::Of(this));
}

// Null means nothing is stored for the user. The pointer refers into the map and is valid until
// that user's entry is erased.
const std::vector<std::shared_ptr<ServerContent>>* ServerContentPersistence::ContentsOf(const std::string& userId) const {
    const auto found = serverContentsByUserId.find(userId);
    return found == serverContentsByUserId.end() ? nullptr : &found->second;
}

void ServerContentPersistence::OnUserIdChanged() {
    Save();
    const std::string userId = currentUserId();
    if (userId.empty()) return;
    if (const auto* contents = ContentsOf(userId)) {
        for (const auto& content : *contents) content->Dispatch();
    }
}

void ServerContentPersistence::OnServerResponse(const ServerResponse* response) {
    if (response == nullptr) {
        logger.Error("Server Response cannot be null!");
        return;
    }
    if (response->userId.empty()) {
        logger.Error("UserId cannot be null or empty on Server Response!");
        return;
    }
    const std::string& userId = response->userId;
    bool clears = false;
    for (const std::string& type : response->originClientEvents) clears = clears || eventsThatClearPersistence.contains(type);
    // Deactivating comes before storing: with A and B stored, a clearing reply that carries only A
    // revives A through OverrideContent, while B stays inactive, is published with a null value
    // and removed below. In the reverse order A would be withdrawn too.
    if (clears) {
        if (auto found = serverContentsByUserId.find(userId); found != serverContentsByUserId.end()) {
            for (const auto& content : found->second) content->Deactivate();
        }
    }
    for (const auto& content : response->contents) StoreAndDispatch(userId, content);
    // Looked up again because storing may have created the entry. Withdrawn contents are published
    // whether or not this user is the current one.
    if (auto found = serverContentsByUserId.find(userId); found != serverContentsByUserId.end()) {
        auto& list = found->second;
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->Active()) {
                ++it;
                continue;
            }
            (*it)->Dispatch();
            it = list.erase(it);
        }
        // Users without contents leave the map, so the file holds no empty lists for them.
        if (list.empty()) serverContentsByUserId.erase(found);
    }
    Save();
}

// A content that matches a stored one updates it in place, keeping its position; otherwise the
// shared object itself is added. If a reply names the same property twice, the later value stays.
void ServerContentPersistence::Store(const std::string& userId, const std::shared_ptr<ServerContent>& content) {
    auto& list = serverContentsByUserId[userId];
    for (const auto& stored : list) {
        if (stored->IsSameContent(*content)) {
            stored->OverrideContent(content->Content());
            return;
        }
    }
    list.push_back(content);
}

void ServerContentPersistence::StoreAndDispatch(const std::string& userId, const std::shared_ptr<ServerContent>& content) {
    Store(userId, content);
    if (userId == currentUserId()) content->Dispatch();
}

void ServerContentPersistence::Load() {
    const Engine::FileResult<std::string> file = Engine::AtomicFile::Read(savePath);
    if (file.IsNotFound()) {
        logger.Warning(savePath.string() + " not found! ignore this message if it's the first time running Quennel");
        return;
    }
    try {
        if (!file) throw std::runtime_error(file.Error());
        const nlohmann::ordered_json root = nlohmann::ordered_json::parse(file.Value());
        if (!root.is_object()) {
            logger.Error("Failed to deserialize Quennel server contents!");
            return;
        }
        // Dumped again from the parsed root, so differences in whitespace alone do not make the
        // next Save write.
        savedText = root.dump();
        for (const auto& [userId, contents] : root.items()) {
            if (!contents.is_array()) continue;
            for (const auto& element : contents) {
                if (auto content = ServerContentFactory::FromDictionary(element, logger)) StoreAndDispatch(userId, content);
            }
        }
    } catch (const std::exception& failure) {
        // An exception midway discards the users already loaded, so a partly read state is not
        // kept.
        serverContentsByUserId.clear();
        logger.Error(std::string("Error deserializing Quennel server contents: ") + failure.what());
    }
}

void ServerContentPersistence::Save() {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [userId, contents] : serverContentsByUserId) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& content : contents) list.push_back(content->ToDictionary());
        root[userId] = std::move(list);
    }
    std::string text = root.dump();
    // savedText is empty until a file was loaded or written, so without one the first Save writes
    // even an empty object.
    if (text == savedText) return;
    const Engine::FileResult<std::size_t> written = Engine::AtomicFile::Write(savePath, text);
    if (written) {
        // Updated only after success, so a failed write is tried again at the next Save.
        savedText = std::move(text);
        logger.Info("Server contents saved to persistent storage");
    }
    else logger.Error("Server content list serialization failed: " + written.Error());
}

}  // namespace Velmora
