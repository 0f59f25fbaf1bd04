#include "engine/messaging/MessageTable.h"

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

namespace {

struct Entry {
    std::string argumentType;
    MessageTable::Handler handler;
};

using Key = std::pair<std::type_index, std::string>;

std::map<Key, Entry, std::less<>>& Entries() {
    static std::map<Key, Entry, std::less<>> entries;
    return entries;
}

const Entry* Find(const Component& component, std::string_view method) {
    const auto found = Entries().find(Key{typeid(component), std::string(method)});
    return found != Entries().end() ? &found->second : nullptr;
}

}  // namespace

void MessageTable::Add(std::type_index type, std::string_view method, std::string_view argumentType, Handler handler) {
    Entries()[Key{type, std::string(method)}] = Entry{std::string(argumentType), std::move(handler)};
}

bool MessageTable::Declares(const Component& component, std::string_view method, std::string_view argumentType) {
    const Entry* entry = Find(component, method);
    return entry != nullptr && entry->argumentType == argumentType;
}

void MessageTable::SendMessage(Object& object, std::string_view method, const std::any* argument) {
    // A receiver may add components while it runs; walk the ones present when the message came.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object.Components()) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component == nullptr) continue;
        if (const Entry* entry = Find(*component, method)) entry->handler(*component, argument);
    }
}

}  // namespace Engine
