#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/Text.h"

namespace Stonewake::Scenes {

// Authored on the skill-tree page's slot template: each copy takes its place in the column from
// its slot's index and names its skill, once the page has set the slot up. Main thread.
class SkillTreeSlotLayout final : public Engine::Component {
public:
    // The first slot's anchored position and the offset from one slot to the next.
    Engine::Vector2 firstPosition;
    Engine::Vector2 step;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> descriptionText;

    void Start() override;
};

}  // namespace Stonewake::Scenes
