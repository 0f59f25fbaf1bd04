#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::Progression {

// Shows the next battle as "chapter - battle", both from 1.
class ProgressionText : public Engine::Component {
public:
    void Awake() override;

private:
    Engine::Ref<Engine::Text> text;
};

}  // namespace Velmora::Progression
