#pragma once

namespace Engine {

// Points of the frame at which engine services run, in frame order. Hooks of FixedUpdate run
// once per fixed step after the components' FixedUpdate; Update and LateUpdate hooks run after
// the components' hooks of that phase.
enum class FramePhase {
    Input,
    FixedUpdate,
    Update,
    Continuations,
    LateUpdate,
    EndOfFrame,
    Render,
};

inline constexpr int FramePhaseCount = static_cast<int>(FramePhase::Render) + 1;

}  // namespace Engine
