#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::BlockGame {

// A label with the best score, raised live while this game beats it. Takes the text label on
// its own object. Main thread.
class UIHighscoreText final : public Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScoreChanged(int difference);

    int StoredHighscore() const { return storedHighscore; }

private:
    Engine::Ref<Engine::Text> text;
    int storedHighscore = 0;
};

}  // namespace Velmora::BlockGame
