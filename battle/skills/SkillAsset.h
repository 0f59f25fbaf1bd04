#pragma once

#include <memory>
#include <string>

#include "battle/skills/ISkillData.h"
#include "battle/skills/ISkillUIData.h"

namespace Velmora::Duskharrow::Skills {

// The authored look shared by every skill asset; DisplayValue is the authored text unless a kind
// computes its own.
class SkillAsset : public virtual SkillSystem::ISkillData, public SkillSystem::ISkillUIData {
public:
    std::shared_ptr<Engine::Sprite> icon;
    std::string displayName;
    std::string description;
    std::string displayValue;
    Engine::Color bannerColor = Engine::Color::White();
    Engine::Color borderColor = Engine::Color::White();
    Engine::Color iconBackgroundColor = Engine::Color::White();
    // Colours the value after a pick in the display texts.
    Engine::Color UpgradeTextColor = Engine::Color::White();

    std::shared_ptr<Engine::Sprite> Icon() const override { return icon; }
    std::string DisplayName() const override { return displayName; }
    std::string Description() const override { return description; }
    std::string DisplayValue() const override { return displayValue; }
    Engine::Color BannerColor() const override { return bannerColor; }
    Engine::Color BorderColor() const override { return borderColor; }
    Engine::Color IconBackgroundColor() const override { return iconBackgroundColor; }
};

// "#RRGGBB" of a colour for a rich-text tag: each channel clamped to 0 … 1, times 255, fraction
// dropped.
std::string ColorTag(Engine::Color color);

}  // namespace Velmora::Duskharrow::Skills
