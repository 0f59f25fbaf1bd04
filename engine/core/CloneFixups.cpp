#include "engine/core/CloneFixups.h"

namespace Engine::Detail {

namespace {
thread_local CloneFixups* activeFixups = nullptr;
}

CloneFixups* CloneFixups::Active() { return activeFixups; }
void CloneFixups::SetActive(CloneFixups* fixups) { activeFixups = fixups; }

void CloneFixups::Apply() {
    for (const TrackedRef& tracked : refs) {
        const auto found = copies.find(tracked.target);
        if (found != copies.end()) tracked.retarget(tracked.ref, found->second);
    }
    refs.clear();
}

}  // namespace Engine::Detail
