/*
 * Turns colours into hex tags for rich text.
 */
#include "battle/skills/SkillAsset.h"

#include <algorithm>

#include <fmt/format.h>

namespace Velmora::Duskharrow::Skills {

namespace {
// Clamping first keeps the result within two hex digits: 0.5 gives 127, printed as 7F.
int Channel(float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f); }
}  // namespace

std::string ColorTag(Engine::Color color) { return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b)); }

}  // namespace Velmora::Duskharrow::Skills
