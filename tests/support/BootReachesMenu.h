#pragma once

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Scene.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {

// Steps an offline boot until its states have reached "Menu". The refused country lookup is
// answered on the thread pool, so how many frames that takes depends on the machine: waiting for
// it here, before a test starts, keeps the menu from arriving in the middle of the test.
inline void StepUntilBootReachesMenu(HeadlessPlayer& player) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        Engine::Scene* menu = player.Scenes().GetSceneByName("Menu");
        if (menu != nullptr && menu->IsLoaded()) return;
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the boot never reached the menu");
        player.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace Stonewake::Testing
