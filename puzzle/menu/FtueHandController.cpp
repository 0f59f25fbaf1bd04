/*
 * Decides from a stored flag, when the component wakes, whether the tutorial hand appears, and
 * sets that flag on a press. The hand picture and the pressed object are switched off together.
 */
#include "puzzle/menu/FtueHandController.h"

#include "engine/storage/PlayerPrefs.h"

namespace Velmora::FTUE {

void FtueHandController::Awake() { InitHandFtue(); }

void FtueHandController::OnPointerDown(Engine::PointerEventData& /*eventData*/) { OnClickEvent(); }

void FtueHandController::InitHandFtue() {
    const bool shown = Engine::PlayerPrefs::GetInt(HandFtueShownKey, 0) == 1;
    if (Engine::Object* hand = handObject.Get()) hand->SetActive(!shown);
    if (shown) GetObject().SetActive(false);
}

void FtueHandController::OnClickEvent() {
    if (Engine::Object* hand = handObject.Get()) hand->SetActive(false);
    GetObject().SetActive(false);
    Engine::PlayerPrefs::SetInt(HandFtueShownKey, 1);
    // Written out at once, without waiting for a later save.
    Engine::PlayerPrefs::Save();
}

}  // namespace Velmora::FTUE
