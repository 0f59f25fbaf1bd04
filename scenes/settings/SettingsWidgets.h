#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Stonewake::Scenes {

// The few screen pieces the settings page and the developer panel are made of. Main thread,
// while a scene is being built.
struct SettingsWidgets {
    // An object under the parent, anchored at one point, with its size and position there.
    static Engine::Object& Placed(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size,
                                  Engine::Vector2 position);
    // A bold, centred, single-line caption that takes no touches.
    static Engine::Text& Label(Engine::Object& object, const std::string& value, int fontSize, Engine::Color color);
    // A sliced button picture with a centred caption; the button goes on `button`, the picture on
    // `face` (the same object, or a smaller child that leaves a margin).
    static Engine::Button& PanelButton(Engine::Object& button, Engine::Object& face, const std::string& caption, int fontSize,
                                       Engine::Color color);
};

}  // namespace Stonewake::Scenes
