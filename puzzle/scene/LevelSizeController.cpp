#include "puzzle/scene/LevelSizeController.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "foundation/logging/Debug.h"
#include "shell/ui/UIUtils.h"

namespace Velmora::BlockGame {

int LevelSizeController::GetRecommendedScreenSizeIndex() const {
    if (screenSizes.empty()) return -1;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return -1;
    const float w = static_cast<float>(camera->PixelWidth());
    const float h = static_cast<float>(camera->PixelHeight());
    const float aspect = UIUtils::GetAspectRatio(*camera);

    int best = -1;
    int bestScore = -1;
    for (std::size_t i = 0; i < screenSizes.size(); ++i) {
        const ScreenSize& preset = screenSizes[i];
        int score = 0;
        if ((w > h && preset.Width() > preset.Height()) || (w < h && preset.Width() < preset.Height())) score += 3;
        if (std::fabs(preset.Height() - h) < 100.0f && std::fabs(preset.Width() - w) < 100.0f) score += 1;
        const float aspectGap = std::fabs(preset.AspectRatio() - aspect);
        if (aspectGap < 0.06f) {
            score += 3;
        } else if (aspectGap < 0.12f) {
            score += 2;
        } else if (aspectGap < 0.18f) {
            score += 1;
        }
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

const ScreenSize* LevelSizeController::GetRecommendedScreenSize() const {
    const int index = GetRecommendedScreenSizeIndex();
    if (index == -1) {
        Debug::LogWarning("No recommended screen size found.");
        return nullptr;
    }
    return &screenSizes[static_cast<std::size_t>(index)];
}

}  // namespace Velmora::BlockGame
