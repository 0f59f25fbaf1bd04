#pragma once

#include <memory>

namespace Engine {

// Shared liveness flag of an engine object or component. It outlives its owner, so a weak
// handle can always ask whether the owner still exists without touching freed memory.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at. Copies get a fresh token: a copy is a new thing.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) : life(std::make_shared<LifeToken>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { life->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life; }
    bool IsAlive() const { return life->alive; }

protected:
    void MarkDead() { life->alive = false; }

private:
    std::shared_ptr<LifeToken> life = std::make_shared<LifeToken>();
};

}  // namespace Engine
