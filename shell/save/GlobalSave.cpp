#include "shell/save/GlobalSave.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <unordered_map>

#include <fmt/format.h>

#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

namespace {

constexpr std::size_t FirstListCapacity = 4;

// Now on the local clock, as ticks of the local calendar.
Engine::Nrbf::DateTimeValue LocalNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::int64_t ticks = Engine::Nrbf::DateTimeValue::UnixEpochTicks + sinceEpoch +
                               static_cast<std::int64_t>(local.tm_gmtoff) * Engine::Nrbf::DateTimeValue::TicksPerSecond;
    return {ticks, Engine::Nrbf::DateTimeKind::Local};
}

}  // namespace

GlobalSave::GlobalSave(const GlobalSaveSnapshot& stored)
    : listCapacity(std::max(stored.ListCapacity, stored.ListItems.size())),
      listVersion(stored.ListVersion),
      gameTime(stored.GameTime),
      lastExitTime(stored.LastExitTime),
      lastFlushTime(stored.LastFlushTime),
      time(stored.Time) {
    for (const SavedEntrySnapshot& entry : stored.SaveObjects) saveObjects.push_back(std::make_shared<SavedDataContainer>(entry));
    ContainerList listOnly;
    for (const SavedEntrySnapshot& entry : stored.ListOnlyObjects)
        listOnly.push_back(std::make_shared<SavedDataContainer>(entry));
    for (std::size_t item : stored.ListItems) {
        if (item < saveObjects.size()) {
            saveObjectsList.push_back(saveObjects[item]);
        } else if (item - saveObjects.size() < listOnly.size()) {
            saveObjectsList.push_back(listOnly[item - saveObjects.size()]);
        }
    }
}

void GlobalSave::Init(float timeMark) {
    saveObjectsList = saveObjects;
    listCapacity = saveObjectsList.size();
    listVersion = 0;
    for (const auto& container : saveObjectsList) container->SetRestored(false);
    lastFlushTime = timeMark;
    time = timeMark;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    saveObjects = saveObjectsList;
    for (const auto& container : saveObjectsList) container->Flush();
    gameTime += time - lastFlushTime;
    lastFlushTime = time;
    if (updateLastExitTime) lastExitTime = LocalNow();
}

GlobalSaveSnapshot GlobalSave::Snapshot() const {
    GlobalSaveSnapshot snapshot;
    snapshot.SaveObjects.reserve(saveObjects.size());
    std::unordered_map<const SavedDataContainer*, std::size_t> indexOf;
    for (const auto& container : saveObjects) {
        indexOf.emplace(container.get(), snapshot.SaveObjects.size());
        snapshot.SaveObjects.push_back(container->Snapshot());
    }
    snapshot.ListItems.reserve(saveObjectsList.size());
    for (const auto& container : saveObjectsList) {
        auto [found, added] = indexOf.emplace(container.get(), saveObjects.size() + snapshot.ListOnlyObjects.size());
        if (added) snapshot.ListOnlyObjects.push_back(container->Snapshot());
        snapshot.ListItems.push_back(found->second);
    }
    snapshot.ListCapacity = listCapacity;
    snapshot.ListVersion = listVersion;
    snapshot.GameTime = gameTime;
    snapshot.LastExitTime = lastExitTime;
    snapshot.LastFlushTime = lastFlushTime;
    snapshot.Time = time;
    return snapshot;
}

void GlobalSave::Info() const {
    for (const auto& container : saveObjectsList) {
        Debug::Log(fmt::format("Hash: {}", container->Hash()));
        const SaveRecordType* type = container->RecordType();
        Debug::Log(fmt::format("Save Object: {}", type != nullptr ? type->FullName : std::string_view("null")));
    }
}

SavedDataContainer* GlobalSave::Find(std::int32_t hash) const {
    for (const auto& container : saveObjectsList) {
        if (container->Hash() == hash) return container.get();
    }
    return nullptr;
}

SavedDataContainer& GlobalSave::Append(std::shared_ptr<SavedDataContainer> container) {
    if (saveObjectsList.size() == listCapacity) listCapacity = listCapacity == 0 ? FirstListCapacity : listCapacity * 2;
    ++listVersion;
    saveObjectsList.push_back(std::move(container));
    return *saveObjectsList.back();
}

}  // namespace Velmora::BlockGame
