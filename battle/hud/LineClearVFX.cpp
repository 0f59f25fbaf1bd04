/*
 * Turns the cleared lines of an ended turn into trails that fly along curved paths to places on
 * the screen. The component listens from Awake to OnDestroy, and OnTurnEnded picks destination,
 * start and gradient for each colour of a line. Launch then hands the trail to a routine that
 * waits, flies, lingers and destroys it. That routine works on copied values and a reference to
 * the trail, so it does not need this component once started.
 */
#include "battle/hud/LineClearVFX.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tween/Tween.h"

namespace Velmora {

using BlockGame::ElementSpriteType;

// The component that hosts one trail's flight on the trail itself, so the flight dies with it.
class LineClearTrailFlight : public Engine::Component {};

void LineClearVFX::Awake() { BlockGame::Velmora::GameplayEvents::OnTurnEnded.Subscribe(this, &LineClearVFX::OnTurnEnded); }

void LineClearVFX::OnDestroy() { BlockGame::Velmora::GameplayEvents::OnTurnEnded.Unsubscribe(this, &LineClearVFX::OnTurnEnded); }

// Red, yellow and green have a place to fly to. Another colour, or a place that is not set, gives
// null, and OnTurnEnded then makes no trail.
const Engine::Object* LineClearVFX::Destination(ElementSpriteType color) const {
    switch (color) {
        case ElementSpriteType::Red: return AmmoLocation.Get();
        case ElementSpriteType::Yellow: return ComboBarLocation.Get();
        case ElementSpriteType::Green: return PlayerLocation.Get();
        default: return nullptr;
    }
}

void LineClearVFX::OnTurnEnded(const BlockGame::Velmora::GameplayEvents::TurnData& turn) {
    const Engine::Object* original = LineClearVFXTemplate.Get();
    if (!turn.ClearLineData || original == nullptr) return;
    for (const auto& line : *turn.ClearLineData) {
        for (const auto& [color, count] : line.ClearedColors) {
            // The first entry with this colour supplies the gradient; a colour without an entry
            // gets no trail. The cleared count plays no part, so one cell and eight cells look
            // alike.
            const auto data = std::find_if(LineClearVFXDataArray.begin(), LineClearVFXDataArray.end(),
                                           [color](const LineClearVFXData& d) { return d.TileColor == color; });
            if (data == LineClearVFXDataArray.end()) continue;
            const Engine::Object* destination = Destination(color);
            if (destination == nullptr) continue;
            const Engine::Vector3 to = destination->GetTransform().Position();
            const Engine::Vector3 start = line.CenterPosition + Engine::Random::InsideUnitSphere() * SpawnOffsetRadius;
            Engine::Object& trail = Engine::Object::Instantiate(*original, start);
            trail.SetActive(true);
            if (auto* renderer = trail.GetComponent<Engine::TrailRenderer>()) renderer->colorGradient = data->ColorGradient;
            Launch(trail, to, Engine::Random::Range(0.0f, MaxStartDelay));
        }
    }
}

void LineClearVFX::Launch(Engine::Object& trail, Engine::Vector3 destination, float startDelay) {
    auto& flight = trail.AddComponent<LineClearTrailFlight>();
    Engine::Ref<Engine::Object> self = trail;
    // Copied to locals because the routine captures no this; later changes to these fields do not
    // affect a trail already launched.
    const float duration = FlyingDuration;
    const float destroyDelay = DestroyDelay;
    const Engine::Vector3 control = GetRandomPointForBezier(trail.GetTransform().Position(), destination);
    Engine::StartRoutine(flight, [self, destination, control, duration, destroyDelay, startDelay](Engine::CancellationToken token) -> Engine::Task<void> {
        co_await Engine::Delay(startDelay, token);
        // The trail may have been destroyed during the wait, so the reference is tested before it
        // is used.
        if (!self) co_return;
        bool arrived = false;
        Engine::Tween::QuadraticBezier(*self.Get(), self->GetTransform().Position(), control, destination, duration,
                                       [self](Engine::Vector3 p) {
                                           if (self) self->GetTransform().SetPosition(p);
                                       })
            .OnComplete([&arrived] { arrived = true; });
        co_await Engine::WaitUntil([&arrived] { return arrived; }, token);
        // Counted from arrival, so the trail stays at its destination for this long before it is
        // removed.
        co_await Engine::Delay(destroyDelay, token);
        if (!self) co_return;
        self->SetActive(false);
        Engine::Object::Destroy(self.Get());
    });
}

// Takes the midpoint of the flight and shifts it by a random amount sideways and up or down, which
// bends the curve. The bounds grow with the distance up to a cap: a flight of length 1.2 allows
// 0.2 sideways and 0.12 vertically, one of length 6 allows 0.3 and 0.2, each before the
// multiplier.
Engine::Vector3 LineClearVFX::GetRandomPointForBezier(Engine::Vector3 start, Engine::Vector3 end) const {
    const Engine::Vector3 delta = end - start;
    // The cross product of the flight with the up axis.
    Engine::Vector3 n{-delta.z, 0.0f, delta.x};
    const float length = n.Magnitude();
    // A vertical flight has no horizontal normal; the zero vector avoids dividing by almost
    // nothing and leaves only the vertical shift.
    n = length <= 0.00001f ? Engine::Vector3{} : n * (1.0f / length);
    const float d = delta.Magnitude();
    const float sideBound = std::min(d / 6.0f, 0.3f);
    const float a = Engine::Random::Range(-sideBound, sideBound);
    const float upBound = std::min(d / 10.0f, 0.2f);
    const float b = Engine::Random::Range(-upBound, upBound);
    return start + delta * 0.5f + n * (a * BezierOffsetMultiplier) + Engine::Vector3{0.0f, 1.0f, 0.0f} * (b * BezierOffsetMultiplier);
}

}  // namespace Velmora
