#pragma once

#include "engine/content/ContentLoader.h"

namespace Stonewake::Scenes {

// Places the battle's process services (stats, skill tree, progression, wallet) on an object
// kept across scene loads, with their authored data, and runs the stats' and then the skill
// tree's start-up, so the wallet exists before the first battle. Once per process, from the boot
// scene. Bad battle content throws Engine::ContentError.
void BuildBattleServices(Engine::ContentLoader& content);

}  // namespace Stonewake::Scenes
