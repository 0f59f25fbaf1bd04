#include "engine/tween/TweenCase.h"

#include "engine/tween/TweenSystem.h"

namespace Engine {

TweenCase& TweenCase::SetEasing(Ease::Type type) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetEasing(*this, type);
    return *this;
}

TweenCase& TweenCase::SetCurveEasing(AnimationCurve curve) {
    return SetCurveEasing(std::make_shared<const AnimationCurve>(std::move(curve)));
}

TweenCase& TweenCase::SetCurveEasing(std::shared_ptr<const AnimationCurve> curve) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetCurveEasing(*this, std::move(curve));
    return *this;
}

TweenCase& TweenCase::SetDelay(float seconds) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetDelay(*this, seconds);
    return *this;
}

TweenCase& TweenCase::SetUnscaledTime(bool unscaled) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetUnscaledTime(*this, unscaled);
    return *this;
}

TweenCase& TweenCase::SetRunner(TweenRunner runner) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetRunner(*this, runner);
    return *this;
}

TweenCase& TweenCase::SetOwner(const Trackable& owner) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetOwner(*this, owner);
    return *this;
}

TweenCase& TweenCase::OnComplete(std::function<void()> callback) {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetOnComplete(*this, std::move(callback));
    return *this;
}

void TweenCase::Kill() {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->Kill(*this);
}

void TweenCase::Complete() {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->Complete(*this);
}

void TweenCase::Pause() {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetPaused(*this, true);
}

void TweenCase::Resume() {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->SetPaused(*this, false);
}

void TweenCase::Restart() {
    if (TweenSystem* system = TweenSystem::Owning(*this)) system->Restart(*this);
}

bool TweenCase::IsActive() const {
    const TweenSystem* system = TweenSystem::Owning(*this);
    return system != nullptr && system->IsActive(*this);
}

bool TweenCase::IsPaused() const {
    const TweenSystem* system = TweenSystem::Owning(*this);
    return system != nullptr && system->IsPaused(*this);
}

}  // namespace Engine
