#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Velmora::FTUE {

// The tutorial hand: shown until the player first presses its object, then never again (the
// preference "HandFtueShown" stays 1). Main thread.
class FtueHandController final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr const char* HandFtueShownKey = "HandFtueShown";

    // Authored with the scene: the hand picture.
    Engine::Ref<Engine::Object> handObject;

    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    void InitHandFtue();
    void OnClickEvent();
};

}  // namespace Velmora::FTUE
