#include "shell/overlay/Overlay.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debug.h"
#include "shell/overlay/DummyOverlayPanel.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

constexpr int FallbackSortingOrder = 999;

struct OverlayState {
    explicit OverlayState(Engine::Runtime&) {}

    // A panel authored in the scene is a component the scene owns; the fallback one is ours.
    Engine::Ref<Engine::Component> authoredPanel;
    std::unique_ptr<DummyOverlayPanel> fallbackPanel;
};

OverlayState& State() { return Engine::Runtime::Current().GetService<OverlayState>(); }

IOverlayPanel* FindAuthoredPanel(const Engine::Transform& root) {
    for (const Engine::Transform* child : root.Children()) {
        if (IOverlayPanel* panel = child->GetObject().GetComponent<IOverlayPanel>()) return panel;
    }
    return nullptr;
}

std::unique_ptr<DummyOverlayPanel> MakeFallbackPanel(Engine::Transform& root) {
    Engine::Object& cover = Engine::Object::Create("[TEMP OVERLAY]", &root);
    Engine::Transform& transform = cover.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale(Engine::Vector3::One());
    Engine::RectTransform::Of(cover).StretchToParent();
    Engine::Canvas& canvas = cover.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(FallbackSortingOrder);
    cover.AddComponent<Engine::GraphicRaycaster>();
    return std::make_unique<DummyOverlayPanel>(canvas);
}

}  // namespace

void Overlay::Init(UIController& pageController) {
    OverlayState& state = State();
    state.authoredPanel.Reset();
    state.fallbackPanel.reset();

    if (IOverlayPanel* authored = FindAuthoredPanel(pageController.GetTransform())) {
        state.authoredPanel = dynamic_cast<Engine::Component*>(authored);
    } else {
        state.fallbackPanel = MakeFallbackPanel(pageController.GetTransform());
    }

    IOverlayPanel* panel = Panel();
    if (panel == nullptr) return;
    panel->Init();
    panel->SetState(false);
    panel->SetLoadingState(false);
}

IOverlayPanel* Overlay::Panel() {
    OverlayState& state = State();
    if (state.fallbackPanel) return state.fallbackPanel.get();
    return dynamic_cast<IOverlayPanel*>(state.authoredPanel.Get());
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    IOverlayPanel* panel = Panel();
    if (panel == nullptr) {
        Debug::LogWarning("[Overlay] No overlay panel is set up; the cover is skipped.");
        if (onCompleted) onCompleted();
        return;
    }
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) panel->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = Panel();
    if (panel == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    panel->Hide(duration, [onCompleted = std::move(onCompleted)] {
        // Looked up again: the panel may have been cleared while it was hiding.
        if (IOverlayPanel* current = Panel()) {
            current->SetState(false);
            current->SetLoadingState(false);
        }
        if (onCompleted) onCompleted();
    });
}

void Overlay::Clear() {
    OverlayState& state = State();
    if (IOverlayPanel* panel = Panel()) panel->Clear();
    state.authoredPanel.Reset();
    state.fallbackPanel.reset();
}

}  // namespace Velmora::BlockGame
