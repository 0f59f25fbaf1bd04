/*
 * Holds the threshold between level-ups, so that the bar and the label measure against the same
 * number.
 */
#pragma once

#include "battle/hero/Warrior.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Velmora::Battle {

// The experience bar and label ("12/20") of the hero's present level.
class XpView : public Engine::Component {
public:
    Engine::Ref<Battle::Warrior> warrior;
    Engine::Ref<Engine::Scrollbar> scrollbar;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Text> xpText;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    float MaxXp() const { return maxXp; }

private:
    // Copies the number out of the row, so no pointer to the row is kept.
    void OnLevelUp(const LevelItem& row) { maxXp = row.Xp; }

    // Until a row supplies a threshold this stays 0, which the bar shows as empty.
    float maxXp = 0.0f;
};

}  // namespace Velmora::Battle
