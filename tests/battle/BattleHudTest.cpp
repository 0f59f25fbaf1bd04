/*
 * Checks what the player reads and sees during a battle: labels, the experience bar, floating heal
 * numbers, number formatting and line-clear trails. Most tests build a BattleWorld, wire view
 * components to it by hand, then raise a gameplay event or change the hero and read the views
 * back. Objects that hold views are wired while inactive and switched on last. Templates stay
 * inactive, which is how the tests tell them from live copies.
 */
#include <gtest/gtest.h>

#include "battle/hud/BattleNumberText.h"
#include "battle/hud/FloatingText.h"
#include "battle/hud/LineClearVFX.h"
#include "battle/hud/WarriorView.h"
#include "battle/hud/XpView.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "engine/scenes/SceneManager.h"
#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

using Velmora::BlockGame::ElementSpriteType;
using Velmora::BlockGame::Velmora::GameplayEvents;

// Each call makes a new object, so no two view fields share a text.
Engine::Text& Label() { return Engine::Object::Create("Label").AddComponent<Engine::Text>(); }

TEST(BattleHud, MovesLabelAndExperienceBar) {
    BattleSetup setup;
    // With a threshold of 20, gaining 12.7 fills the bar to 12.7 / 20 = 0.635, while the label
    // cuts the fraction off and reads 12/20.
    setup.rows[0].xp = 20.0f;
    BattleWorld world(setup);
    Engine::Object& hud = Engine::Object::Create("Hud");
    hud.SetActive(false);
    auto& view = hud.AddComponent<WarriorView>();
    view.warrior = *world.hero;
    view.waveManager = *world.waves;
    view.pravikGameManager = *world.manager;
    view.movesText = Label();
    view.waveNumberText = Label();
    auto& xpView = hud.AddComponent<XpView>();
    xpView.warrior = *world.hero;
    xpView.xpText = Label();
    xpView.scrollbar = Engine::Object::Create("Bar").AddComponent<Engine::Scrollbar>();
    // Activated only now, so the views never run with an unassigned reference.
    hud.SetActive(true);
    world.hero->UpdateXP(12.7f);
    world.Step(2);
    EXPECT_EQ(view.movesText->GetText(), "Moves");
    EXPECT_EQ(view.waveNumberText->GetText(), "1/1");
    EXPECT_EQ(xpView.xpText->GetText(), "12/20");
    EXPECT_FLOAT_EQ(xpView.scrollbar->Size(), 0.635f);
    // Two ended turns leave one move in the cycle of three, which switches the label to the
    // singular.
    GameplayEvents::OnTurnEnded.Raise({});
    GameplayEvents::OnTurnEnded.Raise({});
    world.Step();
    EXPECT_EQ(view.movesText->GetText(), "Move");
}

TEST(BattleHud, HealNumbersDropTheirFraction) {
    BattleWorld world;
    Engine::Object& numberTemplate = Engine::Object::Create("Number");
    numberTemplate.SetActive(false);
    auto& mesh = numberTemplate.AddComponent<Engine::TextMesh>();
    numberTemplate.AddComponent<FloatingText>().textMesh = mesh;
    auto& anchor = Engine::Object::Create("Heal Anchor").AddComponent<FloatingDamageText>();
    anchor.floatingTextTemplate = numberTemplate;
    world.hero->floatingHealText = anchor;
    world.hero->Heal(1.5f);  // 7.5 health
    std::vector<std::string> shown;
    for (FloatingText* text : Engine::SceneManager::Instance().FindObjectsOfType<FloatingText>()) {
        // The search can also meet the template, which is inactive; counting it would add a second
        // entry to the list.
        if (text->GetObject().ActiveSelf()) shown.push_back(text->textMesh->Text());
    }
    // 7.5 becomes 7 and not 8: the fraction is dropped, not rounded.
    EXPECT_EQ(shown, (std::vector<std::string>{"7"}));
}

// Damage, health and costs as the player reads them: a float as it prints, never its widened
// double's digits or an exponent.
TEST(BattleHud, NumbersAreWrittenInTheirShortestForm) {
    struct Case {
        std::string actual, expected;
    };
    // 1e9f would print with an exponent under default stream formatting. The last three values are
    // ints, and 2147483647 would turn into 2147483648 if it passed through a float.
    const Case cases[] = {
        {Velmora::Battle::FormatNumber(0.635f), "0.635"},
        {Velmora::Battle::FormatNumber(12.7f), "12.7"},
        {Velmora::Battle::FormatNumber(20.0f), "20"},
        {Velmora::Battle::FormatNumber(99.9f), "99.9"},
        {Velmora::Battle::FormatNumber(-3.25f), "-3.25"},
        {Velmora::Battle::FormatNumber(1e9f), "1000000000"},
        {Velmora::Battle::FormatNumber(0), "0"},
        {Velmora::Battle::FormatNumber(-42), "-42"},
        {Velmora::Battle::FormatNumber(2147483647), "2147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(BattleHud, TrailsFlyPerColourOfEachLineToTheirMarkers) {
    BattleWorld world;
    Engine::Object& trailTemplate = Engine::Object::Create("Trail");
    trailTemplate.SetActive(false);
    trailTemplate.AddComponent<Engine::TrailRenderer>();
    Engine::Object& vfxObject = Engine::Object::Create("Trails");
    vfxObject.SetActive(false);
    auto& vfx = vfxObject.AddComponent<Velmora::LineClearVFX>();
    vfx.LineClearVFXTemplate = trailTemplate;
    vfx.PlayerLocation = Engine::Object::Create("Hero Marker");
    vfx.PlayerLocation->GetTransform().SetPosition({-3.0f, 5.0f, 0.0f});
    vfx.AmmoLocation = Engine::Object::Create("Ammo Marker");
    vfx.ComboBarLocation = Engine::Object::Create("Combo Marker");
    // Each of the four colours used below gets its own entry in the array.
    for (ElementSpriteType color : {ElementSpriteType::Red, ElementSpriteType::Green, ElementSpriteType::Blue, ElementSpriteType::Purple}) {
        vfx.LineClearVFXDataArray.push_back({color, {}});
    }
    vfxObject.SetActive(true);
    GameplayEvents::TurnData turn;
    Velmora::BlockGame::ElementColorCounts line;
    line.Add(ElementSpriteType::Green, 3);
    line.Add(ElementSpriteType::Red, 2);
    Velmora::BlockGame::ElementColorCounts blueLine;
    blueLine.Add(ElementSpriteType::Blue, 4);
    blueLine.Add(ElementSpriteType::Purple, 4);
    turn.ClearLineData = std::vector<GameplayEvents::TurnData::LineClearData>{{line, {0.0f, 0.0f, 0.0f}}, {blueLine, {0.0f, 1.0f, 0.0f}}};
    // Only active objects count, so the template is left out, and a finished trail drops out
    // whether it was deactivated or destroyed.
    auto trails = [] {
        int live = 0;
        for (auto* trail : Engine::SceneManager::Instance().FindObjectsOfType<Engine::TrailRenderer>()) live += trail->GetObject().ActiveSelf() ? 1 : 0;
        return live;
    };
    GameplayEvents::OnTurnEnded.Raise(turn);
    // Counted straight after the event with no step in between: the trails must start inside the
    // handler.
    EXPECT_EQ(trails(), 2);
    world.StepSeconds(2.0);
    EXPECT_EQ(trails(), 0);
    // With both ends equal there is no distance to spread over, so the random point must fall
    // exactly on them.
    const Engine::Vector3 same{1.0f, 2.0f, 0.0f};
    const Engine::Vector3 control = vfx.GetRandomPointForBezier(same, same);
    EXPECT_EQ(control.x, same.x);
    EXPECT_EQ(control.y, same.y);
}

}  // namespace
}  // namespace Stonewake::Testing
