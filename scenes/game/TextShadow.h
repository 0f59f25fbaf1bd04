#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/text/TextMesh.h"

namespace Stonewake::Scenes {

// A dark copy of a world text drawn just behind and below it, so bright combo and score texts
// read over blocks of any colour. It follows the text it shadows (text, size, style) every frame;
// lives on a child of that text's object. Main thread.
class TextShadow final : public Engine::Component {
public:
    Engine::Ref<Engine::TextMesh> source;
    Engine::Ref<Engine::TextMesh> shadow;

    void LateUpdate() override;
};

}  // namespace Stonewake::Scenes
