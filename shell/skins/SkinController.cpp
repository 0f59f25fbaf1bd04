#include "shell/skins/SkinController.h"

#include <string>

#include "foundation/logging/Debug.h"
#include "shell/save/SaveController.h"
#include "shell/save/StringKey.h"
#include "shell/skins/SkinControllerSave.h"

namespace Velmora::BlockGame {

void SkinController::Init() {
    instance = this;
    save = SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::Key);
    selectedSkins.clear();
    for (const auto& provider : handler.SkinsProviders()) {
        if (provider) InitProvider(*provider);
    }
    UpdateSave();
}

void SkinController::InitProvider(AbstractSkinDatabase& provider) {
    provider.Init();
    // The first entry in database order whose key occurs anywhere in the stored list wins.
    const int stored = save != nullptr ? save->SelectedSkinsCount() : 0;
    for (int i = 0; i < provider.SkinsCount(); ++i) {
        ISkinData* entry = provider.GetSkinData(i);
        for (int s = 0; s < stored; ++s) {
            if (entry->Hash() == save->GetSelectedSkin(s)) {
                SetSelection(provider, *entry);
                return;
            }
        }
    }
    UnlockAndSelectDefaultSkin(provider);
}

ISkinData* SkinController::UnlockAndSelectDefaultSkin(AbstractSkinDatabase& provider) {
    if (provider.SkinsCount() == 0) return nullptr;
    ISkinData* entry = provider.GetSkinData(0);
    entry->Unlock();
    SetSelection(provider, *entry);
    return entry;
}

void SkinController::SetSelection(AbstractSkinDatabase& provider, ISkinData& skin) {
    for (auto& [database, selected] : selectedSkins) {
        if (database == &provider) {
            selected = &skin;
            return;
        }
    }
    selectedSkins.emplace_back(&provider, &skin);
}

void SkinController::UpdateSave() {
    if (save == nullptr) return;
    std::vector<std::int32_t> hashes;
    hashes.reserve(selectedSkins.size());
    for (const auto& [database, selected] : selectedSkins) hashes.push_back(selected->Hash());
    save->Update(std::move(hashes));
}

ISkinData* SkinController::GetSelectedSkin(const AbstractSkinDatabase* provider) const {
    if (provider == nullptr) return nullptr;
    for (const auto& [database, selected] : selectedSkins) {
        if (database == provider) return selected;
    }
    return nullptr;
}

ISkinData* SkinController::FindByKey(std::string_view skinId) const {
    const std::int32_t key = StringKey(skinId);
    for (const auto& provider : handler.SkinsProviders()) {
        if (!provider) continue;
        for (int i = 0; i < provider->SkinsCount(); ++i) {
            if (ISkinData* entry = provider->GetSkinData(i); entry->Hash() == key) return entry;
        }
    }
    return nullptr;
}

ISkinData* SkinController::GetSkinData(std::string_view skinId) {
    ISkinData* found = FindByKey(skinId);
    if (found == nullptr) {
        Debug::LogError("[Skin Controller] There are no skin with id:'" + std::string(skinId) + "' in any connected skin databases");
    }
    return found;
}

bool SkinController::IsSkinUnlocked(std::string_view skinId) const {
    const ISkinData* found = FindByKey(skinId);
    return found != nullptr && found->IsUnlocked();
}

bool SkinController::IsSkinSelected(const ISkinData& skinData) const {
    for (const auto& [database, selected] : selectedSkins) {
        if (selected == &skinData) return true;
    }
    return false;
}

bool SkinController::IsSkinSelected(std::string_view skinId) {
    const ISkinData* found = GetSkinData(skinId);
    return found != nullptr && IsSkinSelected(*found);
}

void SkinController::SelectSkin(ISkinData& data) {
    if (data.SkinsProvider() == nullptr) return;
    SetSelection(*data.SkinsProvider(), data);
    UpdateSave();
    SkinSelected.Raise(data);
}

void SkinController::SelectSkin(std::string_view skinId) {
    if (ISkinData* found = GetSkinData(skinId)) SelectSkin(*found);
}

void SkinController::UnlockSkin(ISkinData& skinData, bool select) {
    skinData.Unlock();
    SkinUnlocked.Raise(skinData);
    if (select) SelectSkin(skinData);
}

void SkinController::UnlockSkin(std::string_view skinId, bool select) {
    if (ISkinData* found = GetSkinData(skinId)) UnlockSkin(*found, select);
}

}  // namespace Velmora::BlockGame
