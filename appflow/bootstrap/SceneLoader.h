#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace Velmora::Bootstrap {

// Switches between the content scenes "Menu" and "Game", which load additively beside the boot
// scene: both are unloaded (frame by frame until done) before the one asked for is loaded, so at
// most one is present. A load asked for while another is under way is ignored with a warning, so
// a button pressed twice loads once. Main thread; steps resume in the frame loop.
class SceneLoader {
public:
    SceneLoader() = delete;

    // Completes once the menu's load has been started; an error reaches the awaiting caller.
    static Engine::Task<void> LoadMenu();
    // Fire-and-forget; an error is reported as an unobserved task error.
    static void LoadGame();
    // A load started by LoadMenu or LoadGame has not yet been handed to the engine.
    static bool IsLoading();

    static Engine::Task<void> TryUnloadScene(std::string sceneName);
    // One of the open scenes has exactly this name and is loaded.
    static bool IsSceneLoaded(const std::string& sceneName);
};

}  // namespace Velmora::Bootstrap
