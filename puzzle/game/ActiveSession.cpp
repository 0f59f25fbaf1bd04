#include "puzzle/game/ActiveSession.h"

#include <optional>

#include "puzzle/game/GameConsts.h"

namespace Velmora::BlockGame {

namespace {
std::optional<ActiveSession> current;
}

const ActiveSession& ActiveSession::Current() {
    if (!current) current = GameConsts::DEFAULT_SESSION_MODE;
    return *current;
}

void ActiveSession::SetSession(const ActiveSession& session) { current = session; }

}  // namespace Velmora::BlockGame
