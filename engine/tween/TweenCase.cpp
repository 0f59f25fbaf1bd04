#include "engine/tween/TweenCase.h"

#include "engine/tween/TweenSystem.h"

namespace Engine {

TweenCase& TweenCase::SetEasing(Ease::Type type) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetEasing(*this, type);
    return *this;
}

TweenCase& TweenCase::SetCurveEasing(AnimationCurve curve) {
    return SetCurveEasing(std::make_shared<const AnimationCurve>(std::move(curve)));
}

TweenCase& TweenCase::SetCurveEasing(std::shared_ptr<const AnimationCurve> curve) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetCurveEasing(*this, std::move(curve));
    return *this;
}

TweenCase& TweenCase::SetDelay(float seconds) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetDelay(*this, seconds);
    return *this;
}

TweenCase& TweenCase::SetUnscaledTime(bool unscaled) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetUnscaledTime(*this, unscaled);
    return *this;
}

TweenCase& TweenCase::SetRunner(TweenRunner runner) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetRunner(*this, runner);
    return *this;
}

TweenCase& TweenCase::SetOwner(const Trackable& owner) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetOwner(*this, owner);
    return *this;
}

TweenCase& TweenCase::OnComplete(std::function<void()> callback) {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetOnComplete(*this, std::move(callback));
    return *this;
}

void TweenCase::Kill() {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->Kill(*this);
}

void TweenCase::Complete() {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->Complete(*this);
}

void TweenCase::Pause() {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetPaused(*this, true);
}

void TweenCase::Resume() {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->SetPaused(*this, false);
}

void TweenCase::Restart() {
    if (TweenSystem* owning = TweenSystem::Owning(*this)) owning->Restart(*this);
}

bool TweenCase::IsActive() const {
    const TweenSystem* owning = TweenSystem::Owning(*this);
    return owning != nullptr && owning->IsActive(*this);
}

bool TweenCase::IsPaused() const {
    const TweenSystem* owning = TweenSystem::Owning(*this);
    return owning != nullptr && owning->IsPaused(*this);
}

}  // namespace Engine
