#include "shell/skins/AbstractSkinData.h"

#include "shell/save/SaveController.h"
#include "shell/save/StringKey.h"
#include "shell/skins/SkinSave.h"

namespace Velmora::BlockGame {

bool AbstractSkinData::IsUnlocked() const { return save != nullptr && save->IsUnlocked; }

void AbstractSkinData::Init(AbstractSkinDatabase& provider) {
    hash = StringKey(id);
    save = SaveController::GetSaveObject<SkinSave>(hash);
    skinsProvider = &provider;
}

void AbstractSkinData::Unlock() {
    if (save != nullptr) save->IsUnlocked = true;
}

}  // namespace Velmora::BlockGame
