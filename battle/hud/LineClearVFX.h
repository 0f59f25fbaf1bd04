#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "puzzle/game/ElementSpriteType.h"
#include "puzzle/game/GameplayEvents.h"

namespace Velmora {

// The coloured trails that fly from every cleared line: red to the ammunition counter, yellow to
// the combo bar, green to the hero; one trail per colour of each line. Each trail's flight lives
// with the trail's object.
class LineClearVFX : public Engine::Component {
public:
    struct LineClearVFXData {
        BlockGame::ElementSpriteType TileColor = BlockGame::ElementSpriteType::Red;
        Engine::Gradient ColorGradient;
    };

    Engine::Ref<Engine::Object> LineClearVFXTemplate;
    Engine::Ref<Engine::Object> PlayerLocation;
    Engine::Ref<Engine::Object> ComboBarLocation;
    Engine::Ref<Engine::Object> AmmoLocation;
    std::vector<LineClearVFXData> LineClearVFXDataArray;
    float FlyingDuration = 1.0f;
    float BezierOffsetMultiplier = 1.0f;
    float DestroyDelay = 0.5f;
    float SpawnOffsetRadius = 0.3f;
    float MaxStartDelay = 0.3f;

    void Awake() override;
    void OnDestroy() override;
    void OnTurnEnded(const BlockGame::Velmora::GameplayEvents::TurnData& turn);
    Engine::Vector3 GetRandomPointForBezier(Engine::Vector3 start, Engine::Vector3 end) const;

private:
    const Engine::Object* Destination(BlockGame::ElementSpriteType color) const;
    void Launch(Engine::Object& trail, Engine::Vector3 destination, float startDelay);
};

}  // namespace Velmora
