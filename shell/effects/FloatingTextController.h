#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "shell/effects/FloatingTextBaseBehavior.h"
#include "shell/effects/FloatingTextCase.h"

namespace Velmora::BlockGame {

// The scene's floating texts, spawned by name from pools of copies of their templates. The
// controller that ran Init last serves the static SpawnFloatingText; its pools are destroyed
// with it. Names are keyed by their string key. Main thread; the state belongs to the running
// engine.
class FloatingTextController final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.FloatingTextController";

    // The authored kinds, pooled by Init.
    void SetFloatingTextCases(std::vector<FloatingTextCase> value) { floatingTextCases = std::move(value); }
    const std::vector<FloatingTextCase>& FloatingTextCases() const { return floatingTextCases; }

    // Becomes the controller that serves spawns and pools every authored kind; a kind without a
    // name or behaviour, or with a name taken already, is logged and left out.
    void Init();
    // Hands every copy of every kind back to its pool.
    void Unload();

    // A copy of the named kind at the position (rotation in degrees), activated with the text, the
    // scale multiplier and the colour; null when the kind is not registered.
    static FloatingTextBaseBehavior* SpawnFloatingText(int nameKey, const std::string& text, Engine::Vector3 position,
                                                       float rotation = 0.0f, float scaleMultiplier = 1.0f,
                                                       Engine::Color color = Engine::Color::White());
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view name, const std::string& text, Engine::Vector3 position,
                                                       float rotation = 0.0f, float scaleMultiplier = 1.0f,
                                                       Engine::Color color = Engine::Color::White());
    // An empty text.
    static FloatingTextBaseBehavior* SpawnFloatingText(int nameKey, Engine::Vector3 position);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view name, Engine::Vector3 position);

    // The registered kind with that key, or null.
    static const FloatingTextCase* GetCase(int nameKey);

protected:
    void OnDestroy() override;

private:
    std::vector<FloatingTextCase> floatingTextCases;
    std::unordered_map<int, FloatingTextCase> floatingTextLink;
};

}  // namespace Velmora::BlockGame
