#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Collider2D;

// The trigger contacts of one physics world: which collider pairs touch and which side has
// heard of it. Every side hears one enter and, only after that, one exit per contact, even when
// handlers disable colliders while calls are being delivered. Main thread.
class TriggerContacts {
public:
    struct TouchingPair {
        uint64_t firstId;
        Collider2D* first;
        uint64_t secondId;
        Collider2D* second;
    };

    // Takes the pairs touching after a step: new pairs wait for their enter, pairs that no
    // longer touch queue their exit.
    void Update(const std::vector<TouchingPair>& touching);
    // Delivers what Update queued: exits first, then enters, in a fixed order.
    void Deliver();
    // Ends every contact of a collider leaving the world; with notify, sides that heard the
    // enter hear the exit now.
    void Forget(uint64_t colliderId, bool notify);

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Contact {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool firstEntered = false;
        bool secondEntered = false;
    };

    static void DeliverExit(const Contact& ended);
    static void Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter);

    std::map<Key, Contact> contacts;
    std::vector<Contact> pendingExits;
    std::vector<Key> pendingEnters;
};

}  // namespace Engine
