#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/random/Random.h"
#include "shell/skins/ISkinsProvider.h"
#include "shell/skins/SkinsHandler.h"

namespace Velmora::BlockGame {

class SkinControllerSave;

// The per-scene skin service: which skin of every listed database is selected, kept in the save
// store under "Skin Controller Save", and which skins are unlocked. Without a stored selection a
// database's first skin is unlocked and selected. Init rebuilds everything from the store, so the
// controllers of the menu and of the game agree. Selecting and unlocking request no save: the
// change reaches the file with the store's next save. Main thread only.
class SkinController : public Engine::Component, public ISkinsProvider {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SkinController";

    // Authored with the scene.
    SkinsHandler handler;

    // Raised after the state has changed.
    static inline Engine::Event<ISkinData&> SkinUnlocked;
    static inline Engine::Event<ISkinData&> SkinSelected;

    // The controller whose Init ran last; empty once its scene is gone.
    static SkinController* Instance() { return instance.Get(); }

    // Needs the save store loaded. Raises no event.
    void Init();

    // The selection of the first listed database that is a T (exact type or derived).
    template <class T>
    ISkinData* GetSelectedSkin() {
        return GetSelectedSkin(GetProvider<T>());
    }
    // The unlocked entries of the first database that is a T, in database order.
    template <class T>
    std::vector<ISkinData*> GetUnlockedSkins() {
        std::vector<ISkinData*> unlocked;
        if (AbstractSkinDatabase* provider = GetProvider<T>()) {
            for (int i = 0; i < provider->SkinsCount(); ++i) {
                if (ISkinData* skin = provider->GetSkinData(i); skin->IsUnlocked()) unlocked.push_back(skin);
            }
        }
        return unlocked;
    }
    // An entry at a uniformly random index of the first database that is a T; null when there is
    // no such database or it has no entries.
    template <class T>
    ISkinData* GetRandomSkin() {
        AbstractSkinDatabase* provider = GetProvider<T>();
        if (provider == nullptr || provider->SkinsCount() == 0) return nullptr;
        return provider->GetSkinData(Engine::Random::Range(0, provider->SkinsCount()));
    }

    // An id is matched by its 32-bit key; an unknown id is logged.
    ISkinData* GetSkinData(std::string_view skinId) override;
    // False, silently, for an unknown id.
    bool IsSkinUnlocked(std::string_view skinId) const;
    bool IsSkinSelected(const ISkinData& skinData) const override;
    bool IsSkinSelected(std::string_view skinId) override;
    void SelectSkin(ISkinData& data) override;
    void SelectSkin(std::string_view skinId) override;
    void UnlockSkin(ISkinData& skinData, bool select = false) override;
    void UnlockSkin(std::string_view skinId, bool select = false) override;

    const SkinsHandler& Handler() const { return handler; }

private:
    template <class T>
    AbstractSkinDatabase* GetProvider() const {
        for (const auto& provider : handler.SkinsProviders()) {
            if (dynamic_cast<T*>(provider.get()) != nullptr) return provider.get();
        }
        return nullptr;
    }
    ISkinData* GetSelectedSkin(const AbstractSkinDatabase* provider) const;
    void InitProvider(AbstractSkinDatabase& provider);
    ISkinData* UnlockAndSelectDefaultSkin(AbstractSkinDatabase& provider);
    // The default rule for the first database that is a T; null when there is none.
    template <class T>
    ISkinData* UnlockAndSelect() {
        AbstractSkinDatabase* provider = GetProvider<T>();
        return provider != nullptr ? UnlockAndSelectDefaultSkin(*provider) : nullptr;
    }
    ISkinData* FindByKey(std::string_view skinId) const;
    void SetSelection(AbstractSkinDatabase& provider, ISkinData& skin);
    void UpdateSave();

    static inline Engine::Ref<SkinController> instance;

    SkinControllerSave* save = nullptr;
    // One entry per database, in the order databases first got a selection.
    std::vector<std::pair<AbstractSkinDatabase*, ISkinData*>> selectedSkins;
};

}  // namespace Velmora::BlockGame
