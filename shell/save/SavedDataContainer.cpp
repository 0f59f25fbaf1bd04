#include "shell/save/SavedDataContainer.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/util/Utf8.h"

namespace Velmora::BlockGame {

SavedDataContainer::SavedDataContainer(const SavedEntrySnapshot& stored)
    : hash(stored.Hash), json(stored.Json), restored(stored.Restored) {
    // Such a text can never be read as JSON, and writing it back would make a file that other
    // readers of the format refuse; the entry starts anew like any unreadable one.
    if (json && !Engine::Utf8::IsValid(*json)) {
        ReportUnreadable("any record", "its text is not UTF-8");
        json.reset();
    }
}

void SavedDataContainer::Flush() {
    if (saveObject != nullptr) saveObject->Flush();
    if (restored && saveObject != nullptr) json = type->ToJson(*saveObject);
}

void SavedDataContainer::ReportUnreadable(std::string_view typeName, std::string_view reason) const {
    // The text goes into the log so that what the entry held is not lost without a trace.
    Engine::Log::Error("[Save Controller]: Entry {} is not readable as {} ({}); it starts anew. Its text was: {}", hash, typeName,
                       reason, Engine::Utf8::Printable(*json));
}

void SavedDataContainer::ThrowCastError(std::string_view wanted) const {
    throw SaveObjectCastError(
        fmt::format("Save entry {} holds a {}, so it cannot be fetched as a {}", hash, type->FullName, wanted));
}

}  // namespace Velmora::BlockGame
