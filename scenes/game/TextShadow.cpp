#include "scenes/game/TextShadow.h"

namespace Stonewake::Scenes {

void TextShadow::LateUpdate() {
    const Engine::TextMesh* text = source.Get();
    Engine::TextMesh* copy = shadow.Get();
    if (text == nullptr || copy == nullptr || copy->Text() == text->Text()) return;
    copy->SetText(text->Text());
}

}  // namespace Stonewake::Scenes
