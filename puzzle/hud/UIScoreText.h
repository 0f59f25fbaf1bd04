#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/hud/ScaleBounce.h"

namespace Velmora::BlockGame {

// A label with the running score: it only ever counts up, and pops when it does. Takes the text
// label on its own object. Main thread.
class UIScoreText final : public Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScoreChanged(int difference);

    int StoredScore() const { return storedScore; }

private:
    Engine::Ref<Engine::Text> text;
    ScaleBounce scaleAnimation;
    int storedScore = 0;
};

}  // namespace Velmora::BlockGame
