#pragma once

#include "engine/content/ContentNode.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Velmora::BlockGame {

// Sets a particle system from its content form; every member may be left out and keeps the
// engine's default. Ranges are a number or [min, max]; colours "#RRGGBB(AA)" or [from, to].
//     {"duration": 1, "loop": false, "startDelay": 0, "startLifetime": [0.3, 0.6], "startSpeed": 3,
//      "startSize": 0.2, "startRotation": 0, "startColor": "#FFFFFF", "gravityModifier": 0,
//      "simulationSpace": "Local" | "World", "playOnAwake": true, "useUnscaledTime": false,
//      "maxParticles": 100, "stopAction": "None" | "Disable" | "Destroy" | "Callback", "randomSeed": 0,
//      "sortingOrder": 0,
//      "emission": {"enabled": true, "rateOverTime": 0, "bursts": [{"time": 0, "count": 10, "cycles": 1, "interval": 0.01}]},
//      "shape": {"enabled": true, "type": "Circle" | "Box" | "Sphere", "radius": 1, "radiusThickness": 1, "arc": 360,
//                "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//      "colorOverLifetime": <gradient>, "sizeOverLifetime": [atBirth, atDeath]}
void ApplyAuthoredParticleSystem(const Engine::ContentNode& node, Engine::ParticleSystem& system);

}  // namespace Velmora::BlockGame
