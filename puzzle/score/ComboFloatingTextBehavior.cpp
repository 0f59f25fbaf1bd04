#include "puzzle/score/ComboFloatingTextBehavior.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Velmora::BlockGame {

void ComboFloatingTextBehavior::Activate(const std::string& text, Engine::Color color) {
    isActive = true;
    if (Engine::TextMesh* label = Text()) label->SetText(text);
    RepositionText();
    StartMotion(text, color, [this] { TryFinish(); });
}

void ComboFloatingTextBehavior::RepositionText() {
    Engine::TextMesh* label = Text();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (label == nullptr || camera == nullptr) return;
    const float halfWidth = label->LocalSize().x * label->GetTransform().LossyScale().x / 2.0f;
    const float viewWidth = 0.96f * 2.0f * camera->orthographicSize * camera->Aspect();
    Engine::Vector3 position = GetTransform().Position();
    if (position.x + halfWidth > viewWidth / 2.0f) {
        position.x = viewWidth / 2.0f - halfWidth;
    } else if (position.x - halfWidth < -viewWidth / 2.0f) {
        position.x = -viewWidth / 2.0f + halfWidth;
    }
    GetTransform().SetPosition(position);
}

void ComboFloatingTextBehavior::TryFinish() {
    if (!isActive) return;
    isActive = false;
    Completed.Raise();
    Engine::Object::Destroy(&GetObject());
}

void ComboFloatingTextBehavior::OnDestroy() {
    isActive = false;
    FloatingTextMotion::OnDestroy();
}

}  // namespace Velmora::BlockGame
