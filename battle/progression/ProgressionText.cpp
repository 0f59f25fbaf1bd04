/*
 * Writes the label once, in Awake, from the saved indices: 0 and 2 read "1 - 3". Without a label
 * or a saved record the text is left alone.
 */
#include "battle/progression/ProgressionText.h"

#include <fmt/format.h>

#include "battle/progression/ProgressionService.h"
#include "engine/core/Object.h"

namespace Velmora::Progression {

void ProgressionText::Awake() {
    text = GetObject().GetComponent<Engine::Text>();
    const GameProgressionData* data = ProgressionService::GetSavedProgressionData();
    if (Engine::Text* label = text.Get(); label != nullptr && data != nullptr) {
        label->SetText(fmt::format("{} - {}", data->MaxChapterIndex + 1, data->MaxBattleIndex + 1));
    }
}

}  // namespace Velmora::Progression
