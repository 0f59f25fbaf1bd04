#include "shell/ui/UIUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/screen/Screen.h"

namespace Velmora::BlockGame {

namespace {

float Diagonal(float width, float height) {
    const float dpi = Engine::Screen::Dpi();
    if (dpi <= 0.0f) return 0.0f;
    return std::hypot(width / dpi, height / dpi);
}

}  // namespace

bool UIUtils::IsWideScreen(const Engine::Camera& camera) { return camera.Aspect() > PhoneAspect; }

void UIUtils::MatchSize(Engine::CanvasScaler& canvasScaler) {
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    canvasScaler.SetMatchWidthOrHeight(aspect > PhoneAspect ? 1.0f : 0.0f);
}

float UIUtils::GetAspectRatio(const Engine::Camera& camera) {
    const float width = static_cast<float>(camera.PixelWidth());
    const float height = static_cast<float>(camera.PixelHeight());
    const float shorter = std::min(width, height);
    return shorter > 0.0f ? std::max(width, height) / shorter : 1.0f;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    return Diagonal(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
}

float UIUtils::GetDeviceDiagonalSizeInInches(const Engine::Camera& camera) {
    return Diagonal(static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()));
}

Engine::Rect UIUtils::PortraitColumn(Engine::Rect area) {
    const float portraitWidth = static_cast<float>(Engine::Screen::Height()) * PhoneAspect;
    if (area.width <= portraitWidth) return area;
    area.x += (area.width - portraitWidth) * 0.5f;
    area.width = portraitWidth;
    return area;
}

}  // namespace Velmora::BlockGame
