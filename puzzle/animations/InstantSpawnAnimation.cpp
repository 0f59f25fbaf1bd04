#include "puzzle/animations/InstantSpawnAnimation.h"

#include "engine/tasks/DelayFrames.h"

namespace Velmora::BlockGame {

namespace {

Engine::RoutineBody AfterOneFrame(SimpleCallback onCompleted) {
    return [onCompleted](Engine::CancellationToken token) -> Engine::Task<void> {
        co_await Engine::NextFrame(token);
        if (onCompleted) onCompleted();
    };
}

}  // namespace

Engine::RoutineBody InstantSpawnAnimation::PlayStartAnimation(LevelRepresentation& /*board*/, SimpleCallback onCompleted) {
    return AfterOneFrame(std::move(onCompleted));
}

Engine::RoutineBody InstantSpawnAnimation::PlayLoseAnimation(LevelRepresentation& /*board*/, SimpleCallback onCompleted) {
    return AfterOneFrame(std::move(onCompleted));
}

}  // namespace Velmora::BlockGame
