// The match scene's manager slots: each answers the live container's manager as its own type,
// and Need names an absent one in the one skip line, with the name the match's parts always wrote.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "app/Need.h"
#include "app/SlotTestSupport.h"
#include "framework/core/KMissing.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Application::Managers::GameEndMenuManager;

using Base = Core::Managers::IKManager;
// Checks that a manager slot yields the very object held by the live match container, and that
// without a container each slot writes a skip line with its name. CaseOf turns a slot known at
// compile time into a row usable at run time, so both tests can loop over one table. The first
// test compares that table by index with what the container returns, so both lists must keep the
// same order.
template <MatchManagerSlot S>
App::Testing::SlotCase<Base> CaseOf(std::string_view name) {
    return App::Testing::CaseOf<S, Base, GameManagerContainer>(name);
}
const App::Testing::SlotCase<Base> CASES[] = {
    CaseOf<MatchManagerSlot::Input>("InputManager"),
    CaseOf<MatchManagerSlot::State>("GameStateManager"),
    CaseOf<MatchManagerSlot::Game>("GameManager"),
    CaseOf<MatchManagerSlot::GameEndMenu>("GameEndMenuManager"),
};

class MatchManagerSlotTest : public Testing::MatchServicesFixture {};

TEST_F(MatchManagerSlotTest, EachSlotAnswersTheLiveMatchsManagerAsItsOwnType) {
    // decltype does not evaluate its operand, so nothing is looked up or logged here; a slot with
    // the wrong type stops the build.
    static_assert(std::is_same_v<decltype(App::Need<MatchManagerSlot::State>("", "")), GameStateManager*>);
    static_assert(std::is_same_v<decltype(GameManagerContainer::Find<MatchManagerSlot::GameEndMenu>()),
                                 GameEndMenuManager*>);

    Platform::SceneObject* object = Platform::SceneObject::Create("GameManagerContainer");
    auto* container = object->AddBehaviour<GameManagerContainer>();
    auto* input = object->AddBehaviour<InputManager>();
    // The input manager is a behaviour on the same object and is handed over before Init runs.
    container->SetSceneReferences(input, nullptr);
    container->Init();
    // The order must follow CASES, since row i is compared with parts[i].
    const Core::Managers::IKManager* parts[] = {container->Input(), container->State(), container->Game(),
                                                container->GameEndMenu()};
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        SCOPED_TRACE(CASES[i].Name);
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(CASES[i].Needed(), parts[i]);
        EXPECT_EQ(CASES[i].Found(), parts[i]);
        // A manager that was found must not leave a skip line behind.
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", CASES[i].Name), 0);
    }
    container->DeInit();
}

TEST_F(MatchManagerSlotTest, OutsideTheMatchEachSlotWritesItsNamedSkipLine) {
    // No container is created in this test, so the lookups have nothing to answer with.
    App::Testing::ExpectEachSlotSkipsByName(log, CASES);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
