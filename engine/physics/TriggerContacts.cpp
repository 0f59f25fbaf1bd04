#include "engine/physics/TriggerContacts.h"

#include <set>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"

namespace Engine {

void TriggerContacts::Update(const std::vector<TouchingPair>& touching) {
    std::set<Key> now;
    for (const TouchingPair& pair : touching) {
        const Key key{pair.firstId, pair.secondId};
        if (!now.insert(key).second) continue;
        if (contacts.find(key) != contacts.end()) continue;
        contacts.emplace(key, Contact{Ref<Collider2D>(pair.first), Ref<Collider2D>(pair.second)});
        pendingEnters.push_back(key);
    }
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (now.count(it->first) != 0) {
            ++it;
            continue;
        }
        pendingExits.push_back(std::move(it->second));
        it = contacts.erase(it);
    }
}

void TriggerContacts::Deliver() {
    std::vector<Contact> exits = std::move(pendingExits);
    pendingExits.clear();
    std::vector<Key> enters = std::move(pendingEnters);
    pendingEnters.clear();
    for (const Contact& ended : exits) DeliverExit(ended);
    for (const Key& key : enters) {
        // A handler may have ended this contact already; look it up again before each side.
        auto found = contacts.find(key);
        if (found == contacts.end() || found->second.firstEntered) continue;
        found->second.firstEntered = true;
        Ref<Collider2D> first = found->second.first;
        Ref<Collider2D> second = found->second.second;
        Notify(first, second, true);
        found = contacts.find(key);
        if (found == contacts.end() || found->second.secondEntered) continue;
        found->second.secondEntered = true;
        Notify(second, first, true);
    }
}

void TriggerContacts::Forget(uint64_t colliderId, bool notify) {
    std::vector<Contact> ended;
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (it->first.first != colliderId && it->first.second != colliderId) {
            ++it;
            continue;
        }
        ended.push_back(std::move(it->second));
        it = contacts.erase(it);
    }
    if (!notify) return;
    for (const Contact& contact : ended) DeliverExit(contact);
}

void TriggerContacts::DeliverExit(const Contact& ended) {
    if (ended.firstEntered) Notify(ended.first, ended.second, false);
    if (ended.secondEntered) Notify(ended.second, ended.first, false);
}

void TriggerContacts::Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    if (!self || !other) return;
    std::vector<Ref<Component>> listeners;
    for (ITriggerListener2D* listener : self->GetObject().GetComponents<ITriggerListener2D>()) {
        listeners.emplace_back(dynamic_cast<Component*>(listener));
    }
    for (const Ref<Component>& listener : listeners) {
        if (!listener || !other) continue;
        auto* target = dynamic_cast<ITriggerListener2D*>(listener.Get());
        Guarded(
            [&] {
                if (enter) {
                    target->OnTriggerEnter2D(*other);
                } else {
                    target->OnTriggerExit2D(*other);
                }
            },
            [&](std::string_view what) { Log::Error("[Physics2D] A trigger handler on \"{}\" threw: {}", listener->GetObject().Name(), what); });
    }
}

}  // namespace Engine
