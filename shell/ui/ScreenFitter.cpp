#include "shell/ui/ScreenFitter.h"

#include "engine/core/Object.h"
#include "engine/screen/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/ui/UIUtils.h"

namespace Velmora::BlockGame {

namespace {

Engine::Vector2Int ScreenSize() { return {Engine::Screen::Width(), Engine::Screen::Height()}; }

}  // namespace

void ScreenFitter::Start() { lastScreenSize = ScreenSize(); }

void ScreenFitter::Update() {
    if (ScreenSize() == lastScreenSize) return;
    lastScreenSize = ScreenSize();
    Fit();
}

void ScreenFitter::Fit() {
    if (Engine::CanvasScaler* scaler = GetObject().GetComponent<Engine::CanvasScaler>()) UIUtils::MatchSize(*scaler);
    NotchSaveArea::Refresh();
}

}  // namespace Velmora::BlockGame
