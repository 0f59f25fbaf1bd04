#include "shell/ui/UIPage.h"

#include "engine/core/Object.h"

namespace Velmora::BlockGame {

void UIPage::Unload() { DisableCanvas(); }

void UIPage::CacheComponents() {
    defaultName = GetObject().Name();
    canvas = GetObject().GetComponent<Engine::Canvas>();
    graphicRaycaster = GetObject().GetComponent<Engine::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    if (canvas) canvas->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    if (canvas) canvas->SetEnabled(false);
}

}  // namespace Velmora::BlockGame
