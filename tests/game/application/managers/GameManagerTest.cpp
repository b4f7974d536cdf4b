// The match's module slots: each answers its module as its own type, a derived module fits its
// slot, and Need names an empty slot's module in the one skip line.

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Game {
namespace {

// A match kind's own ball module.
class OwnBallModule : public GameBallModule {};

// The match with its own ball module and no score module.
class OwnBallContainer : public GameManagerContainer {
protected:
    std::unique_ptr<GameManager> CreateGameManager() override {
        auto game = std::make_unique<GameManager>();
        // SetMaker is given a function that builds the module, while Set on the next line takes
        // the module itself. The lambda returns the derived type, and its unique_ptr converts to
        // the slot's base pointer.
        game->SetMaker<GameModuleSlot::Ball>([] { return std::make_unique<OwnBallModule>(); });
        // Storing null empties the slot on purpose, so that the test below can look up a slot
        // whose match exists but whose module does not.
        game->Set<GameModuleSlot::Score>(nullptr);
        return game;
    }
};

// The requires expression turns a call that would not compile into the value false. This lets the
// test assert that a pairing is refused, where a plain call would stop the build.
template <GameModuleSlot S, typename T>
concept CanSet = requires(GameManager& game, std::unique_ptr<T> module) {
    game.Set<S>(std::move(module));
};

TEST(GameManagerSlotsTest, ASlotTakesOnlyItsOwnModuleAndAnswersAsIt) {
    static_assert(CanSet<GameModuleSlot::Ball, GameBallModule>);
    static_assert(CanSet<GameModuleSlot::Ball, OwnBallModule>, "a derived module fits its slot");
    static_assert(!CanSet<GameModuleSlot::Score, GameBallModule>);
    static_assert(!CanSet<GameModuleSlot::Card, Core::Modules::KModule>, "a base is not the slot's type");
    static_assert(std::is_same_v<decltype(GameManagerContainer::FindModule<GameModuleSlot::Score>()),
                                 GameScoreModule*>);
    static_assert(std::is_same_v<decltype(App::Need<GameModuleSlot::Card>("", "")), CardModule*>);
}

TEST(GameManagerSlotsTest, NeedFindsTheMatchsModuleOrNamesItInOneSkipLine) {
    Platform::LogCapture log;
    Platform::Engine engine;
    // This lookup runs before a container exists, so it covers the case of no match at all. Its
    // skip line is the first of the two counted at the end.
    EXPECT_EQ(App::Need<GameModuleSlot::Score>("Caller", "Outside"), nullptr) << "no match yet";
    EXPECT_TRUE(log.Contains("[Caller] - Outside: GameScoreModule is missing, skipped"));

    auto* container = Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<OwnBallContainer>();
    container->Init();
    GameBallModule* ball = GameManagerContainer::FindModule<GameModuleSlot::Ball>();
    // The assertion ends the test here on null, because the checks below compare other lookups
    // with this pointer.
    ASSERT_NE(ball, nullptr);
    // The match kind knows its own module: it made it in this slot.
    EXPECT_NE(dynamic_cast<OwnBallModule*>(ball), nullptr);
    EXPECT_EQ(App::Need<GameModuleSlot::Ball>("Caller", "Shoot"), ball);
    // The same slot is reached in three ways, through FindModule, Need and the manager's At, and
    // all three must give one object, not copies.
    EXPECT_EQ(container->Game()->At(GameModuleSlot::Ball), ball);
    EXPECT_NE(App::Need<GameModuleSlot::Card>("Caller", "Use"), nullptr) << "the other slots keep their own";
    EXPECT_EQ(App::Need<GameModuleSlot::Score>("Caller", "Score"), nullptr) << "a slot left empty";

    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "GameBallModule"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "CardModule"), 0);
    // The two lines come from the "Outside" call before the match and the "Score" call on the
    // emptied slot. The successful Ball and Card lookups add none, as the two zero counts above
    // show.
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "GameScoreModule"), 2);
    EXPECT_TRUE(log.Contains("[Caller] - Score: GameScoreModule is missing, skipped"));
    EXPECT_EQ(Core::MissingLine::Count(log, "GameManager", "GameScoreModule"), 0)
        << "a test's empty slot is no part missing";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
