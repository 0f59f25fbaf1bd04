#pragma once

#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "puzzle/score/ComboManager.h"
#include "shell/effects/Particle.h"

namespace Stonewake::Scenes {

// The effect templates of the "Game" scene, under `templates` (an inactive object): the
// particle effects of "game/particles.json" with the line burst fitted onto "Line Thrake", and
// the combo and score texts of "game/texts.json", which the combo manager copies.
class GameEffectsBuilder {
public:
    GameEffectsBuilder() = delete;

    static std::vector<Velmora::BlockGame::Particle> BuildParticles(const Engine::ContentNode& file, Engine::Transform& templates);
    // Gives the combo manager its text templates (one for every tier of its settings), its score
    // text and its default sound, then the rules and tiers of content.
    static void DressComboManager(const Engine::ContentNode& file, Engine::Transform& templates, Velmora::BlockGame::ComboManager& combo,
                                  const Velmora::BlockGame::ComboSettings& settings);
};

}  // namespace Stonewake::Scenes
