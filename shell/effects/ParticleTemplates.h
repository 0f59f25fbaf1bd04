#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Transform.h"
#include "shell/effects/Particle.h"

namespace Velmora::BlockGame {

// Builds a scene's particle templates from content ("effects/particles.json"): for each entry an
// inactive template object under the given parent, with its particle system and named children
// (more particle systems or sprites), listed as Particles for ParticlesController::SetParticles.
// Code that needs more on a template (a ParticleBehaviour) finds it by name and adds it before
// the controller's Init. Content errors throw ContentError naming the file and field.
//     {"particles": [{"name": "Click", "system": {...},
//                     "children": [{"name": "Left", "position": [x, y, z], "system": {...}},
//                                  {"name": "Line", "sprite": {"sprite": "White" | "SoftDot", "color": "#FFFFFF",
//                                                               "size": [1, 1], "sortingOrder": 0}}]}]}
class ParticleTemplates {
public:
    static constexpr std::string_view ContentFile = "effects/particles.json";

    ParticleTemplates() = delete;

    static std::vector<Particle> Build(Engine::ContentLoader& loader, Engine::Transform& parent);
    static std::vector<Particle> Build(const Engine::ContentNode& file, Engine::Transform& parent);
};

}  // namespace Velmora::BlockGame
