/*
 * Builds a four-tier season as title data and as a server record, then gives tests a fixture that
 * runs the season menu on them. SetUp saves the season, adds the level manager and hangs a
 * capturing gem popup beside the error popup. A test then calls StartSeason and ShowMenu, in that
 * order, since the menu's model takes its record from the manager. After that the helpers find
 * widgets by path under the menu's view, and Record gives the live data to change.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassDataRepository.h"
#include "passes/presentation/SeasonPassMenuController.h"
#include "passes/presentation/SeasonPassMenuModel.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "platform/json/Json.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/NotEnoughGemPopupData.h"

// The season pass screens on the box manager's fixture (reward, card, box and popup managers
// on the local backend) with a level manager at level 5 and the season pass manager begun on
// a scripted init reply. Season 7 ends a day after the fixture's clock (2026-01-01T12:00Z),
// with a day of claim-only time after it.
namespace Tessaly::Swishvale::Testing {

using Platform::Json;

// Keys in `extra` are merged last, so one with the same name replaces the basic value: {"BoxId",
// "StoreBox"} adds a fourth key, while an "Amount" there would win over `amount`.
inline Json SeasonReward(int id, const char* type, int amount, Json extra = Json::object()) {
    Json reward = {{"Id", id}, {"Type", type}, {"Amount", amount}};
    reward.update(extra);
    return reward;
}

// `xp` is what this tier alone needs, not a running total: a player through tiers 1 to 3 has 100,
// 100 and 200 XP on them.
inline Json SeasonTier(int id, int xp, Json free, Json premium) {
    return Json{{"Id", id}, {"TierRequiredXp", xp}, {"FreeRewardList", free}, {"PremiumRewardList", premium}};
}

// Tier 1 (100 XP): free 50 coins, premium 10 gems; tier 2 (100): free three common cards,
// premium 500 coins and the store box; tier 3 (200): free the store box, no premium; tier 4
// (200): free 5 gems and 5 coins, premium three rewards.
inline Json SeasonTiers() {
    // The premium lists hold one, two, no and three rewards on purpose: the container tests expect
    // a different outcome for each count.
    return Json::array(
        {SeasonTier(1, 100, Json::array({SeasonReward(1, "GO", 50)}),
                    Json::array({SeasonReward(1, "GM", 10)})),
         SeasonTier(
             2, 100, Json::array({SeasonReward(1, "Card", 3, {{"Rarity", "Common"}})}),
             Json::array({SeasonReward(1, "GO", 500), SeasonReward(2, "Box", 1, {{"BoxId", "StoreBox"}})})),
         SeasonTier(3, 200, Json::array({SeasonReward(1, "Box", 1, {{"BoxId", "StoreBox"}})}), Json::array()),
         SeasonTier(
             4, 200, Json::array({SeasonReward(1, "GM", 5), SeasonReward(2, "GO", 5)}),
             Json::array({SeasonReward(1, "GO", 1), SeasonReward(2, "GO", 2), SeasonReward(3, "GO", 3)}))});
}

inline std::string SeasonScreensTitleData(const Json& tiers = SeasonTiers()) {
    Json season = {{"Id", 7},
                   {"Name", "Season 7"},
                   {"StartDate", "2025-12-01T00:00:00Z"},
                   {"EndDate", "2026-01-02T12:00:00Z"},
                   {"Value", 10},
                   {"ExtraDuration", 86400},
                   {"TierDataList", tiers}};
    // Level 3 lies below the player's level 5, so the season is unlocked. At 0.25 gems per XP, the
    // 60 XP missing on tier 2 cost 15 gems, a figure the skip tests rely on.
    return Json{{"SeasonPassUnlockLevel", 3},
                {"SeasonPassGemValueOfXp", 0.25},
                {"SeasonPassConfigList", Json::array({season})},
                {"SeasonPassPopupConfigData", {{"PopupShowRewardClaimCountDataList", Json::array()}}}}
        .dump();
}

// The states are the numbers the track tests name: 0 locked, 1 claimed, 2 claimable, 3 active.
inline Json SeasonServerTier(int id, int xp, int free, int premium = 0) {
    return {{"Id", id}, {"Xp", xp}, {"FreeRewardState", free}, {"PremiumRewardState", premium}};
}

// Tier 1 complete with its free reward claimable, tier 2 current at 40 XP, tiers 3 and 4
// not reached.
inline Json SeasonServerRecord(bool premium = false) {
    // `premium` sets the pass flag only. Tier 1's premium reward is in state 2 even without the
    // pass, which the lock test needs.
    return {{"Id", 7},
            {"IsPremium", premium},
            {"TierUserDataList", Json::array({SeasonServerTier(1, 100, 2, 2), SeasonServerTier(2, 40, 3, 3),
                                              SeasonServerTier(3, 0, 0, 0), SeasonServerTier(4, 0, 0, 0)})}};
}

using CaptureNotEnoughGemPopup = CapturePopup<Common::Presentation::NotEnoughGemPopupData>;

class SeasonPassScreensTest : public BoxManagerTest {
protected:
    static constexpr const char* SKIP = "SeasonPass_PurchaseTier_v4";
    static constexpr const char* CLAIM = "SeasonPass_ClaimTierReward_v4";

    void SetUp() override {
        std::map<std::string, std::string> table{{"SeasonPassConfig_v4", SeasonScreensTitleData()}};
        // Saved ahead of the base set-up. A test that saves another table later has to load the
        // config repository again itself.
        Backend::PlayFabTitleDataStore::Save(&table);
        BoxManagerTest::SetUp();
        Add<App::AppManagerSlot::Level>();
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = 5;
        BoxManagerTest::Start();
        Platform::SceneObject& container = *errorPopup->Object().Parent();
        Platform::SceneObject* object = container.CreateChild("NotEnoughGemPopup");
        // Switched off before the behaviours are added, so the popup starts out hidden.
        object->SetActive(false);
        gemPopup = object->AddBehaviour<CaptureNotEnoughGemPopup>();
        gemPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        // Container and Init come last, when the new popup is already a child of the container
        // handed over.
        popups->SetContainer({&container.GetTransform()});
        popups->Init();
    }

    void TearDown() override {
        // The menu goes before the base fixture is torn down; left to the member's destructor, it
        // would outlive that step. It is null in a test that showed no menu.
        if (menu) menu->DeInit();
        menu.reset();
        BoxManagerTest::TearDown();
    }

    // The manager begun, its init answered with `record`.
    Application::Managers::SeasonPassManager& StartSeason(const Json& record = SeasonServerRecord()) {
        // The reply is scripted before the manager is added, because its init asks for it; the
        // short run lets the answer arrive.
        AnswerData({{"SeasonPassUserData", record}, {"DidReset", false}});
        season = Add<App::AppManagerSlot::SeasonPass>();
        Run(0.3);
        return *season;
    }

    // The menu placed in the active scene, made for the manager's record and shown.
    // With `parent`, under it (a canvas of the test's).
    Passes::SeasonPassMenuController& ShowMenu(Platform::SceneObject* parent = nullptr) {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        Passes::SeasonPassMenuView* view =
            parent != nullptr ? factory.PlaceView<Passes::SeasonPassMenuView>(*parent)
                              : factory.PlaceView<Passes::SeasonPassMenuView>(*engine.Scenes().ActiveScene());
        view->Object().SetActive(false);
        auto model = factory.CreateModel<Passes::SeasonPassMenuModel>();
        // The model gets the manager's own record, so a later change through Record() is what the
        // rows read. It is null if StartSeason was not called.
        model->SeasonPassUserData = season != nullptr ? season->SeasonPassUserData() : nullptr;
        menu = factory.CreateController<Passes::SeasonPassMenuController>(model, view);
        menu->Show();
        Run(0.2);
        return *menu;
    }

    Platform::SceneObject* Part(const std::string& path) const {
        return menu && menu->View() ? menu->View()->Object().FindChild(path) : nullptr;
    }
    // A row's part: "SeasonPassTierEntityView_<tier>/<path>".
    Platform::SceneObject* RowPart(int tier, const std::string& path) const {
        return Part("SeasonPassTierView/TierEntityContainer/SeasonPassTierEntityView_" +
                    std::to_string(tier) + (path.empty() ? "" : "/" + path));
    }
    // A missing object counts as inactive, so EXPECT_FALSE(Active(...)) holds for an absent path
    // as well as for a hidden object.
    bool Active(Platform::SceneObject* object) const {
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Tries a bordered text on the object itself first, then a plain one on its "Text" child. The
    // two markers tell a wrong path from an object without text.
    std::string TextOf(const std::string& path) const {
        Platform::SceneObject* object = Part(path);
        if (object == nullptr) return "<none>";
        if (auto* bordered = object->Get<Components::UI::BorderedTextUIComponent>()) return bordered->Text();
        if (Platform::SceneObject* inner = object->FindChild("Text"))
            if (auto* text = inner->Get<Platform::Text>()) return text->GetText();
        return "<no text>";
    }
    void Tap(Platform::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        button->Get<Platform::Button>()->Click();
        // Waits one frame past the button's click delay, so that the delayed action has run when
        // Tap returns.
        Run(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME);
    }
    int Calls(const std::string& name) const {
        int count = 0;
        for (const std::string& each : FunctionsCalled()) count += each == name ? 1 : 0;
        return count;
    }
    // Needs StartSeason first, as `season` is null until then.
    Data::SeasonPassUserData& Record() { return *season->SeasonPassUserData(); }

    Application::Managers::SeasonPassManager* season = nullptr;
    std::unique_ptr<Passes::SeasonPassMenuController> menu;
    CaptureNotEnoughGemPopup* gemPopup = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
