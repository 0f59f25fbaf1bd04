#include "shell/overlay/NotchSaveArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Vector2Int.h"
#include "engine/screen/Screen.h"
#include "shell/ui/UIUtils.h"

namespace Velmora::BlockGame {

namespace {

struct SafeAreaState {
    explicit SafeAreaState(Engine::Runtime&) {}

    bool hasInstance = false;
    bool conformX = true;
    bool conformY = true;
    std::vector<Engine::Ref<Engine::RectTransform>> registeredTransforms;
    Engine::Rect lastSafeArea{};
    Engine::Vector2Int lastScreenSize{};
};

SafeAreaState& State() { return Engine::Runtime::Current().GetService<SafeAreaState>(); }

bool IsUsableAnchor(float value) { return !std::isnan(value) && value >= 0.0f; }

}  // namespace

void NotchSaveArea::Init() {
    SafeAreaState& state = State();
    state.hasInstance = true;
    state.conformX = conformX;
    state.conformY = conformY;
    for (const Engine::Ref<Engine::RectTransform>& panel : safePanels) {
        if (panel) state.registeredTransforms.push_back(panel);
    }
    Refresh();
}

void NotchSaveArea::RegisterRectTransform(Engine::RectTransform& rectTransform) {
    SafeAreaState& state = State();
    state.registeredTransforms.emplace_back(&rectTransform);
    if (state.hasInstance) Refresh(true);
}

void NotchSaveArea::Refresh(bool force) {
    SafeAreaState& state = State();
    const Engine::Rect area = UIUtils::PortraitColumn(Engine::Screen::SafeArea());
    const Engine::Vector2Int screenSize{Engine::Screen::Width(), Engine::Screen::Height()};
    if (!force && area == state.lastSafeArea && screenSize == state.lastScreenSize) return;
    state.lastScreenSize = screenSize;
    ApplySafeArea(area);
}

void NotchSaveArea::ApplySafeArea(Engine::Rect area) {
    SafeAreaState& state = State();
    state.lastSafeArea = area;
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    if (state.hasInstance) {
        if (!state.conformX) {
            area.x = 0.0f;
            area.width = screenWidth;
        }
        if (!state.conformY) {
            area.y = 0.0f;
            area.height = screenHeight;
        }
    }
    if (screenWidth < 1.0f || screenHeight < 1.0f) return;

    const Engine::Vector2 anchorMin{area.x / screenWidth, area.y / screenHeight};
    const Engine::Vector2 anchorMax{(area.x + area.width) / screenWidth, (area.y + area.height) / screenHeight};
    if (!IsUsableAnchor(anchorMin.x) || !IsUsableAnchor(anchorMin.y) || !IsUsableAnchor(anchorMax.x) ||
        !IsUsableAnchor(anchorMax.y)) {
        return;
    }
    std::erase_if(state.registeredTransforms, [](const Engine::Ref<Engine::RectTransform>& rect) { return !rect; });
    for (const Engine::Ref<Engine::RectTransform>& rect : state.registeredTransforms) rect->SetAnchors(anchorMin, anchorMax);
}

Engine::Rect NotchSaveArea::LastSafeArea() { return State().lastSafeArea; }

int NotchSaveArea::RegisteredCount() { return static_cast<int>(State().registeredTransforms.size()); }

}  // namespace Velmora::BlockGame
