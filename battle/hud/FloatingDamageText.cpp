/*
 * Spawns a copy of the text template at this object's position plus spawnOffset for each number;
 * without a template it only logs a warning.
 */
#include "battle/hud/FloatingDamageText.h"

#include "battle/hud/BattleNumberText.h"
#include "battle/hud/FloatingText.h"
#include "engine/log/Log.h"

namespace Velmora::Battle {

void FloatingDamageText::ShowDamage(float value) {
    const Engine::Object* original = floatingTextTemplate.Get();
    if (original == nullptr) {
        Engine::Log::Warning("[FloatingDamageText]: the floating text template is not assigned");
        return;
    }
    Engine::Object& number = Engine::Object::Instantiate(*original, GetTransform().Position() + spawnOffset);
    number.SetActive(true);
    // A copy lacking the FloatingText component still appears, with its content unchanged.
    if (FloatingText* text = number.GetComponent<FloatingText>()) text->SetText(FormatNumber(value));
}

}  // namespace Velmora::Battle
