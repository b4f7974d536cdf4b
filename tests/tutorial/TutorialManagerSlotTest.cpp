// The tutorial scene's slots: each answers the live container's part as its own type, and Need
// names an absent one in the one skip line, with the name the scene's parts always wrote.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "TutorialSceneTestSupport.h"
#include "app/Need.h"
#include "app/SlotTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"
#include "tutorial/application/scene/TutorialManagerSlot.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Testing::TutorialSceneFixture;

using Base = Platform::Trackable;
// Builds a table with one row for each slot, pairing it with the name its skip line must carry,
// and checks that table in two settings. In a launched scene each row must find the part that the
// container's own accessors return. With just an engine and no scene, the shared helper expects
// the skip line from each row instead. Types are checked apart from this, since the table reduces
// each part to the common base.
template <TutorialManagerSlot S>
App::Testing::SlotCase<Base> CaseOf(std::string_view name) {
    return App::Testing::CaseOf<S, Base, TutorialManagerContainer>(name);
}
// The order matters: the live test matches these rows by index with its own array of parts.
const App::Testing::SlotCase<Base> CASES[] = {
    CaseOf<TutorialManagerSlot::Input>("InputManager"),
    CaseOf<TutorialManagerSlot::State>("TutorialStateManager"),
    CaseOf<TutorialManagerSlot::Module>("TutorialModuleManager"),
    CaseOf<TutorialManagerSlot::Ball>("TutorialGameBallModule"),
};

class TutorialManagerSlotTest : public TutorialSceneFixture {};

TEST_F(TutorialManagerSlotTest, EachSlotAnswersTheLiveScenesPartAsItsOwnType) {
    // Checked when compiling; decltype doesn't evaluate its operand, so no lookup runs and no skip
    // line is written here.
    static_assert(
        std::is_same_v<decltype(App::Need<TutorialManagerSlot::Ball>("", "")), TutorialGameBallModule*>);
    static_assert(std::is_same_v<decltype(TutorialManagerContainer::Find<TutorialManagerSlot::Input>()),
                                 Game::InputManager*>);

    EXPECT_EQ(TutorialManagerContainer::Find<TutorialManagerSlot::Input>(), input) << "placed with the scene";
    // This early lookup is the source of the single line counted at the end.
    EXPECT_EQ(App::Need<TutorialManagerSlot::State>("Caller", "OnUse"), nullptr) << "not made before Init";
    Launch();
    // Filled only after Launch, since State() and the module's ball are not there before.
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
    App::Testing::ExpectEachSlotSkipsByName(log, CASES);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
