#pragma once

namespace Engine {
class Runtime;
}

namespace Velmora::Core {

// Start-up orders of the foundation's hooks: they run before every other hook of the game.
inline constexpr int ResetAndRecordMainThreadOrder = -10000;
inline constexpr int ThreadDispatcherInitializeOrder = -9999;

// Registers the foundation's start-up hooks on a runtime before it boots: the first puts the
// foundation's process-wide state back to its start and records the main thread, the second
// installs ThreadDispatcher (its runtime component drains the queue every frame).
void RegisterStartupHooks(Engine::Runtime& runtime);

}  // namespace Velmora::Core
