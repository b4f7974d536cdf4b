// The tutorial scene's slots: each answers the live container's part as its own type, and Need
// names an absent one in the one skip line, with the name the scene's parts always wrote.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "TutorialSceneTestSupport.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"
#include "tutorial/application/scene/TutorialManagerSlot.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Testing::TutorialSceneFixture;

// Each slot's part through Need and through the quiet Find, as its lifetime base, with the name
// its skip line writes.
struct SlotCase {
    std::string_view Name;
    Platform::Trackable* (*Needed)();
    Platform::Trackable* (*Found)();
};
template <TutorialManagerSlot S>
SlotCase CaseOf(std::string_view name) {
    return {name, []() -> Platform::Trackable* { return App::Need<S>("Caller", "OnShow"); },
            []() -> Platform::Trackable* { return TutorialManagerContainer::Find<S>(); }};
}
const SlotCase CASES[] = {
    CaseOf<TutorialManagerSlot::Input>("InputManager"),
    CaseOf<TutorialManagerSlot::State>("TutorialStateManager"),
    CaseOf<TutorialManagerSlot::Module>("TutorialModuleManager"),
    CaseOf<TutorialManagerSlot::Ball>("TutorialGameBallModule"),
};

class TutorialManagerSlotTest : public TutorialSceneFixture {};

TEST_F(TutorialManagerSlotTest, EachSlotAnswersTheLiveScenesPartAsItsOwnType) {
    static_assert(
        std::is_same_v<decltype(App::Need<TutorialManagerSlot::Ball>("", "")), TutorialGameBallModule*>);
    static_assert(std::is_same_v<decltype(TutorialManagerContainer::Find<TutorialManagerSlot::Input>()),
                                 Game::InputManager*>);

    EXPECT_EQ(TutorialManagerContainer::Find<TutorialManagerSlot::Input>(), input) << "placed with the scene";
    EXPECT_EQ(App::Need<TutorialManagerSlot::State>("Caller", "OnShow"), nullptr) << "not made before Init";
    Launch();
    Platform::Trackable* parts[] = {input, container->State(), container->Module(),
                                    container->Module()->Ball()};
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        SCOPED_TRACE(CASES[i].Name);
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(CASES[i].Needed(), parts[i]);
        EXPECT_EQ(CASES[i].Found(), parts[i]);
    }
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "TutorialStateManager"), 1)
        << "only the one before Init";
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "TutorialGameBallModule"), 0);
}

TEST(TutorialManagerSlotOutsideTest, OutsideTheTutorialSceneEachSlotWritesItsNamedSkipLine) {
    Platform::LogCapture log;
    Platform::Engine engine;
    for (const SlotCase& slot : CASES) {
        SCOPED_TRACE(slot.Name);
        EXPECT_EQ(slot.Found(), nullptr);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", slot.Name), 0) << "a find writes no line";
        EXPECT_EQ(slot.Needed(), nullptr);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", slot.Name), 1);
        EXPECT_TRUE(log.Contains("[Caller] - OnShow: " + std::string(slot.Name) + " is missing, skipped"));
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
