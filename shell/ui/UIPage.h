#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Velmora::BlockGame {

// Base of every screen page: a component on a direct child of the scene canvas that carries
// UIController. The page is shown by enabling its own canvas and hidden by disabling it; its show
// and hide animations must report to UIController::OnPageOpened / OnPageClosed. While its hit
// tester is off it takes no touches. Main thread.
class UIPage : public Engine::Component {
public:
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }
    Engine::Canvas* Canvas() const { return canvas.Get(); }
    Engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.Get(); }
    const std::string& DefaultName() const { return defaultName; }

    // The page's full dotted type name ("Velmora.BlockGame.UIGame"), for messages.
    virtual std::string_view PageTypeName() const = 0;

    // One-time set-up: buttons, texts, sub-panels.
    virtual void Init() = 0;
    // Starts the show animation; calls UIController::OnPageOpened(*this) once the page counts as open.
    virtual void PlayShowAnimation() = 0;
    // Starts the hide animation; calls UIController::OnPageClosed(*this) once it is over.
    virtual void PlayHideAnimation() = 0;
    // Hides the page at once.
    virtual void Unload();

    // Records the object's name and finds the canvas and hit tester on the page's own object.
    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

private:
    bool isPageDisplayed = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
    std::string defaultName;
};

}  // namespace Velmora::BlockGame
