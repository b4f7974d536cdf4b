// The match scene's manager slots: each answers the live container's manager as its own type,
// and Need names an absent one in the one skip line, with the name the match's parts always wrote.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "app/Need.h"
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

// Each slot's part through Need and through the quiet Find, as one base pointer, with the name
// its skip line writes.
struct SlotCase {
    std::string_view Name;
    Core::Managers::IKManager* (*Needed)();
    Core::Managers::IKManager* (*Found)();
};
template <MatchManagerSlot S>
SlotCase CaseOf(std::string_view name) {
    return {name, []() -> Core::Managers::IKManager* { return App::Need<S>("Caller", "OnUse"); },
            []() -> Core::Managers::IKManager* { return GameManagerContainer::Find<S>(); }};
}
const SlotCase CASES[] = {
    CaseOf<MatchManagerSlot::Input>("InputManager"),
    CaseOf<MatchManagerSlot::State>("GameStateManager"),
    CaseOf<MatchManagerSlot::Game>("GameManager"),
    CaseOf<MatchManagerSlot::GameEndMenu>("GameEndMenuManager"),
};

class MatchManagerSlotTest : public Testing::MatchServicesFixture {};

TEST_F(MatchManagerSlotTest, EachSlotAnswersTheLiveMatchsManagerAsItsOwnType) {
    static_assert(std::is_same_v<decltype(App::Need<MatchManagerSlot::State>("", "")), GameStateManager*>);
    static_assert(std::is_same_v<decltype(GameManagerContainer::Find<MatchManagerSlot::GameEndMenu>()),
                                 GameEndMenuManager*>);

    Platform::SceneObject* object = Platform::SceneObject::Create("GameManagerContainer");
    auto* container = object->AddBehaviour<GameManagerContainer>();
    auto* input = object->AddBehaviour<InputManager>();
    container->SetSceneReferences(input, nullptr);
    container->Init();
    const Core::Managers::IKManager* parts[] = {container->Input(), container->State(), container->Game(),
                                                container->GameEndMenu()};
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        SCOPED_TRACE(CASES[i].Name);
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(CASES[i].Needed(), parts[i]);
        EXPECT_EQ(CASES[i].Found(), parts[i]);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", CASES[i].Name), 0);
    }
    container->DeInit();
}

TEST_F(MatchManagerSlotTest, OutsideTheMatchEachSlotWritesItsNamedSkipLine) {
    for (const SlotCase& slot : CASES) {
        SCOPED_TRACE(slot.Name);
        EXPECT_EQ(slot.Found(), nullptr);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", slot.Name), 0) << "a find writes no line";
        EXPECT_EQ(slot.Needed(), nullptr);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", slot.Name), 1);
        EXPECT_TRUE(log.Contains("[Caller] - OnUse: " + std::string(slot.Name) + " is missing, skipped"));
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
