#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {

// A booted headless player on a screen of the given size (restored afterwards) with helpers
// that build canvases and rectangles the way scene code does.
struct UiTestScene {
    HeadlessPlayer player;

    explicit UiTestScene(int screenWidth = 540, int screenHeight = 960) {
        Engine::Screen::SetSize(screenWidth, screenHeight);
        player.Boot();
    }
    ~UiTestScene() { Engine::Screen::Reset(); }

    // An overlay canvas with a hit tester; with a reference resolution it scales with the screen.
    Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, Engine::Vector2 reference = {}, float match = 0.0f) {
        Engine::Object& object = Engine::Object::Create(name);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        Engine::RectTransform::Of(object);
        object.AddComponent<Engine::GraphicRaycaster>();
        if (reference.x > 0.0f) {
            auto& scaler = object.AddComponent<Engine::CanvasScaler>();
            scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution(reference);
            scaler.SetMatchWidthOrHeight(match);
        }
        return canvas;
    }

    static Engine::RectTransform& MakeRect(const std::string& name, Engine::Object& parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                           Engine::Vector2 pivot, Engine::Vector2 anchoredPosition, Engine::Vector2 sizeDelta) {
        Engine::Object& object = Engine::Object::Create(name, &parent.GetTransform());
        auto& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    // A centred image of the given size at a position relative to its parent's centre.
    static Engine::Image& MakeImage(const std::string& name, Engine::Object& parent, Engine::Vector2 position, Engine::Vector2 size) {
        auto& rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect.GetObject().AddComponent<Engine::Image>();
    }

    static Engine::EventSystem& MakeEventSystem() { return Engine::Object::Create("EventSystem").AddComponent<Engine::EventSystem>(); }

    // A press and a release at screen points, one frame each.
    void Click(Engine::Vector2 down, Engine::Vector2 up) {
        player.PointerDown(down);
        player.StepFrames(1);
        player.PointerUp(up);
        player.StepFrames(1);
    }
    void Click(Engine::Vector2 at) { Click(at, at); }
};

}  // namespace Stonewake::Testing
