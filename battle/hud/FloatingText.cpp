/*
 * Lifts a text straight up while its alpha falls to 0, then destroys the object, using the colour
 * stored on waking as the base for each faded colour.
 */
#include "battle/hud/FloatingText.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/Routine.h"
#include "engine/time/Time.h"

namespace Velmora::Battle {

void FloatingText::Awake() {
    if (Engine::TextMesh* text = textMesh.Get()) startColor = text->GetColor();
}

void FloatingText::SetText(const std::string& value) {
    if (Engine::TextMesh* text = textMesh.Get()) text->SetText(value);
    Engine::StartRoutine(*this, [this](Engine::CancellationToken token) -> Engine::Task<void> {
        float elapsed = 0.0f;
        const Engine::Vector3 start = GetTransform().Position();
        while (true) {
            // Checked before the division below, so a fadeDuration of 0 ends here without dividing
            // by it.
            if (elapsed >= fadeDuration) {
                Engine::Object::Destroy(&GetObject());
                co_return;
            }
            elapsed += Engine::Time::DeltaTime();
            GetTransform().SetPosition(start + Engine::Vector3{0.0f, 1.0f, 0.0f} * (FloatSpeed * elapsed));
            if (Engine::TextMesh* text = textMesh.Get()) {
                Engine::Color color = startColor;
                // Replaces the alpha of the start colour: with fadeDuration 1, an elapsed of 0.25
                // gives alpha 0.75 at a height of 0.3 * 0.25 = 0.075.
                color.a = 1.0f - std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
                text->SetColor(color);
            }
            co_await Engine::NextFrame(token);
        }
    });
}

}  // namespace Velmora::Battle
