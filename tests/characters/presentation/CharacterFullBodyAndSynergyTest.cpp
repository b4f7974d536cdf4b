// The full-body card of each period and the card synergy of the character info popups, placed
// from their templates and shown through their controllers over the fixture characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/presentation/CharacterFullBodyView.h"
#include "characters/presentation/CharacterInfoTestSupport.h"
#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"
#include "platform/animation/AnimationPlayer.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Characters::CharacterFullBodyController;
using Characters::CharacterFullBodyModel;
using Characters::CharacterFullBodyView;
using Characters::CharacterPowerUpCardSynergyInfoController;
using Characters::CharacterPowerUpCardSynergyInfoModel;
using Characters::CharacterPowerUpCardSynergyInfoView;
using Common::CardId;
using Common::CharacterPeriod;
using Data::CharacterType;

// Index k in the tests stands for PERIODS[k]. ShowBodies places its cards in this order and the
// expected names and levels are listed the same way, so reordering this array breaks those
// lookups.
constexpr CharacterPeriod PERIODS[] = {CharacterPeriod::Rookie, CharacterPeriod::AllStar,
                                       CharacterPeriod::Prime, CharacterPeriod::HallOfFame};

// Places views under the base fixture's canvas, gives each one a model and a controller, and reads
// the outcome back from the view's scene references as short strings. The tests set the
// character's record first and show the view afterwards, so the first look already reflects that
// record.
class CharacterFullBodyAndSynergyTest : public CharacterInfoTest {
protected:
    // The controllers are de-initialised before the base teardown runs. The lists are destroyed
    // only later, with the fixture object, so leaving this to destructors would reverse the order.
    void TearDown() override {
        for (auto& controller : bodies) controller->DeInit();
        for (auto& controller : synergies) controller->DeInit();
        CharacterInfoTest::TearDown();
    }

    // The four period cards of the character, shown.
    void ShowBodies(const std::string& id) {
        // The loop appends, so Body(k) matches PERIODS[k] only while a test calls this once; a
        // second call would land at indices 4 to 7.
        for (CharacterPeriod period : PERIODS) {
            auto model = std::make_shared<CharacterFullBodyModel>();
            model->CharacterId = id;
            model->Period = period;
            auto* view = Mvc::MvcFactory::Instance().PlaceView<CharacterFullBodyView>(*canvas);
            bodies.push_back(
                Mvc::MvcFactory::Instance().CreateController<CharacterFullBodyController>(model, view));
            bodies.back()->Show();
        }
    }
    // at() throws when ShowBodies has not run or k is out of range, instead of reading past the
    // list.
    const CharacterFullBodyView::SceneReferences& Body(int k) const {
        return bodies.at(k)->View()->References();
    }
    // "owned", "not owned", "locked", then "+ glow".
    std::string Look(int k) const {
        const auto& r = Body(k);
        // The first match wins, so a shown lock takes precedence over the other two containers;
        // "none" means that no container shows.
        std::string look = Shown(r.GoLockedContainer)     ? "locked"
                           : Shown(r.GoOwnedContainer)    ? "owned"
                           : Shown(r.GoNotOwnedContainer) ? "not owned"
                                                          : "none";
        // Without this check a card showing both containers would read as "owned" and could pass.
        // The distinct text makes the overlap fail the comparison.
        if (Shown(r.GoOwnedContainer) && Shown(r.GoNotOwnedContainer)) look = "owned and not owned";
        return Shown(r.GoGlow) ? look + " + glow" : look;
    }

    // The view is returned for reading, while its controller stays at the back of synergies, where
    // a test can take it to hide the view and show it again.
    CharacterPowerUpCardSynergyInfoView* ShowSynergy(const std::string& id, CharacterType type, CardId card) {
        auto model = std::make_shared<CharacterPowerUpCardSynergyInfoModel>();
        model->CharacterId = id;
        model->CharacterType = type;
        model->CardId = card;
        auto* view = Mvc::MvcFactory::Instance().PlaceView<CharacterPowerUpCardSynergyInfoView>(*canvas);
        synergies.push_back(
            Mvc::MvcFactory::Instance().CreateController<CharacterPowerUpCardSynergyInfoController>(model,
                                                                                                    view));
        synergies.back()->Show();
        return view;
    }
    // "locked", "upgradable", "max" as shown, in that order.
    static std::string Containers(const CharacterPowerUpCardSynergyInfoView& view) {
        const auto& r = view.References();
        std::vector<std::string> shown;
        if (Shown(r.GoLockedContainer)) shown.push_back("locked");
        if (Shown(r.GoUpgradableContainer)) shown.push_back("upgradable");
        if (Shown(r.GoMaxLevelContainer)) shown.push_back("max");
        std::string text;
        // The separator goes in only once the text has content: "locked" and "upgradable" give
        // "locked + upgradable", while a single name stays bare.
        for (const std::string& s : shown) text += (text.empty() ? "" : " + ") + s;
        return text.empty() ? "nothing" : text;
    }
    // The state the synergy's animator plays after a frame, and how long it has played.
    static std::string Playing(const CharacterPowerUpCardSynergyInfoView& view) {
        // Gives the state's name only; a test that needs the elapsed time reads StateTime from the
        // animator itself.
        return std::string(view.References().Animator->CurrentState());
    }

    std::vector<std::unique_ptr<CharacterFullBodyController>> bodies;
    std::vector<std::unique_ptr<CharacterPowerUpCardSynergyInfoController>> synergies;
};

TEST_F(CharacterFullBodyAndSynergyTest, PeriodsBehindAreOwnedTheCurrentGlowsAndLaterOnesAreLocked) {
    Place(Premium("kai"), CharacterPeriod::AllStar, 3);
    ShowBodies("kai");
    EXPECT_EQ(Look(0), "owned");
    // The period in progress still shows its not-owned container, and the glow marks it as the
    // current one.
    EXPECT_EQ(Look(1), "not owned + glow");
    EXPECT_EQ(Look(2), "locked");
    EXPECT_EQ(Look(3), "locked");

    // The names upper-cased in the period colour, the check mark on the owned label, the
    // levels counted across the periods of 10, 10, 15 and 10 levels.
    const std::string names[] = {"ROOKIE", "ALL STAR", "PRIME", "HALL OF FAME"};
    // Each range starts one past the sum of the earlier periods: Prime begins at 10 + 10 + 1 = 21
    // and ends at 20 + 15 = 35.
    const std::string levels[] = {"Lvl 1 - 10", "Lvl 11 - 20", "Lvl 21 - 35", "Lvl 36 - 45"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(names[k]);
        // TextOf reads a label whether or not its container is shown, so the not-owned label can
        // be checked on the Rookie card too, although that card looks "owned".
        EXPECT_EQ(TextOf(Body(k).TxtNotOwnedPeriod), names[k]);
        EXPECT_EQ(FaceHex(Body(k).TxtNotOwnedPeriod),
                  Application::Helpers::CharacterHelper::GetCharacterPeriodColorHEX(PERIODS[k]));
        EXPECT_EQ(TextOf(Body(k).TxtLevel), levels[k]);
    }
    const auto* owned = Body(0).TxtOwnedPeriod->Data().get();
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->Text, "ROOKIE");
    EXPECT_EQ(owned->Icon, "Image_CheckMark_Green_S");

    // Maxed in Hall Of Fame: every card owned, the last with its glow, after the level-up.
    LevelUpPremium("kai", true, PremiumState("kai", "character_kai", "HallOfFame", 10, 45, 0, true));
    // The total of 45 in the reply is 10 + 10 + 15 + 10. The test does not show the cards again:
    // the existing controllers must pick up the change from the reply.
    EXPECT_EQ(Look(0), "owned");
    EXPECT_EQ(Look(1), "owned");
    EXPECT_EQ(Look(2), "owned");
    // Hall Of Fame is still the current period and keeps its glow, but the maxed record moves it
    // from not owned to owned.
    EXPECT_EQ(Look(3), "owned + glow");

    // Hiding takes the owned label's text away.
    bodies.at(0)->Hide();
    EXPECT_EQ(TextOf(Body(0)
                         .TxtOwnedPeriod->Object()
                         .FindChild("TxtValue")
                         ->Get<Components::UI::BorderedTextUIComponent>()),
              "");
}

TEST_F(CharacterFullBodyAndSynergyTest,
       TheValueIsTheDurationWithTheBoostAndTheCountFollowsTheCardsUnlockLevel) {
    // Period level 3 corresponds to the third AllStar boost, 1.1 + 2 x 0.1 = 1.3, so the value is
    // 8 + 1.3 = 9.30 and the step to the next level is 1.4 - 1.3 = 0.10.
    Place(Premium("kai"), CharacterPeriod::AllStar, 3);
    cards->SetPlayerCardDataList({{CardId::SlowMo, 4}, {CardId::Gravity, 2}});
    CharacterPowerUpCardSynergyInfoView* slowMo = ShowSynergy("kai", CharacterType::Premium, CardId::SlowMo);
    // 8 s with AllStar level 3's 1.3, next level 1.4.
    EXPECT_EQ(TextOf(slowMo->References().TxtValue), "9.30");
    EXPECT_EQ(TextOf(slowMo->References().TxtNextLevelAmount), "+0.10");
    EXPECT_EQ(TextOf(slowMo->References().TxtCount), "4");
    EXPECT_EQ(FaceHex(slowMo->References().TxtCount), "#70DE54");
    EXPECT_EQ(Containers(*slowMo), "upgradable");

    // Gravity opens at level 3: below it the count reads 0 in red though the player owns two.
    SetPlayerLevel(2);
    // AllStar gives kai no Gravity boost, yet the count is filled in: it follows the owned cards
    // and the player's level, not the boost list.
    CharacterPowerUpCardSynergyInfoView* gravity =
        ShowSynergy("kai", CharacterType::Premium, CardId::Gravity);
    EXPECT_EQ(TextOf(gravity->References().TxtCount), "0");
    EXPECT_EQ(FaceHex(gravity->References().TxtCount), "#E7524C");
    SetPlayerLevel(3);
    // The level rises under a view that is already showing, and the explicit refresh brings the
    // owned count of 2 back.
    gravity->Refresh();
    EXPECT_EQ(TextOf(gravity->References().TxtCount), "2");
}

TEST_F(CharacterFullBodyAndSynergyTest, TheContainersShowLockedUpgradableOrMax) {
    struct Case {
        const char* what;
        const char* id;
        CharacterType type;
        CharacterPeriod period;
        int periodLevel;
        CardId card;
        const char* containers;
    };
    // For kai, Multiplier2x is absent from Rookie and arrives with AllStar. At Rookie 10, the last
    // of 10 levels, the next level-up brings the card, so both containers show; at Rookie 4 only
    // the lock does. SlowMo at AllStar 3 has a boost of 1.3, far below its maximum of 20, and can
    // still grow.
    const Case cases[] = {
        {"boosted and growing", "kai", CharacterType::Premium, CharacterPeriod::AllStar, 3, CardId::SlowMo,
         "upgradable"},
        {"the next period brings the card, the period at its end", "kai", CharacterType::Premium,
         CharacterPeriod::Rookie, 10, CardId::Multiplier2x, "locked + upgradable"},
        {"the next period brings the card, the period not at its end", "kai", CharacterType::Premium,
         CharacterPeriod::Rookie, 4, CardId::Multiplier2x, "locked"},
        {"the character below its unlock level", "max", CharacterType::Premium, CharacterPeriod::Rookie, 1,
         CardId::SlowMo, "locked"},
        {"boosted up to the card's maximum", "zed", CharacterType::Premium, CharacterPeriod::HallOfFame, 2,
         CardId::Gravity, "max"},
        {"a default character's card at its maximum", "rookie_ray", CharacterType::Default,
         CharacterPeriod::Rookie, 2, CardId::SlowMo, "max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Premium and Default return different types, so one arm is cast to the shared base to
        // give the conditional a common type. The reference lets Place change the fixture's own
        // record.
        Data::CharacterData& record = c.type == CharacterType::Premium
                                          ? static_cast<Data::CharacterData&>(Premium(c.id))
                                          : Default(c.id);
        Place(record, c.period, c.periodLevel);
        // Earlier views stay alive in synergies while the records change under them, so each case
        // reads only the view it has just shown.
        EXPECT_EQ(Containers(*ShowSynergy(c.id, c.type, c.card)), c.containers);
    }
}

TEST_F(CharacterFullBodyAndSynergyTest, TheMaximumPlaysOncePerShowAndLevelUpsPlayTheirAnimations) {
    Place(Premium("zed"), CharacterPeriod::HallOfFame, 2);
    CharacterPowerUpCardSynergyInfoView* view = ShowSynergy("zed", CharacterType::Premium, CardId::Gravity);
    EXPECT_EQ(TextOf(view->References().TxtValue), "19.00");
    EXPECT_EQ(TextOf(view->References().TxtNextLevelAmount), "+0.00") << "no next level, no loss";
    Run(0.1);
    EXPECT_EQ(Playing(*view), "SynergyMax");
    // The time reached one short run after the show; both replay checks below compare against it.
    const float played = view->References().Animator->StateTime();
    view->Refresh();
    Run(0.1);
    // A replay would have restarted the clock and left it near the first reading. A larger value
    // means the same run of the animation went on.
    EXPECT_GT(view->References().Animator->StateTime(), played) << "a second refresh does not replay it";

    // Moves the clock well past the first reading, so the equal time after the new show can only
    // come from a restart.
    Run(1.0);
    synergies.back()->Hide();
    synergies.back()->Show();
    Run(0.1);
    EXPECT_EQ(Playing(*view), "SynergyMax");
    EXPECT_FLOAT_EQ(view->References().Animator->StateTime(), played) << "a new show plays it again";

    // A level-up within the period pulses the growing synergy; one into a new period unlocks it.
    Place(Premium("kai"), CharacterPeriod::AllStar, 3);
    // SlowMo is boosted but below its maximum, so showing it plays neither the maximum nor a
    // level-up animation.
    CharacterPowerUpCardSynergyInfoView* kai = ShowSynergy("kai", CharacterType::Premium, CardId::SlowMo);
    Run(0.1);
    EXPECT_EQ(Playing(*kai), "Idle");
    LevelUpPremium("kai", false, PremiumState("kai", "character_kai", "AllStar", 4, 14, 0));
    // No further run is needed: LevelUpPremium has already advanced 0.3 s for the reply, and the
    // pulse is still playing. AllStar level 4 boosts by 1.4, hence 8 + 1.4 = 9.40.
    EXPECT_EQ(Playing(*kai), "SynergyUpgrade");
    EXPECT_EQ(TextOf(kai->References().TxtValue), "9.40");
    Run(1.0);
    LevelUpPremium("kai", true, PremiumState("kai", "character_kai", "Prime", 1, 21, 0));
    // SlowMo was already boosted in AllStar, so the unlock animation follows the change of period,
    // not the arrival of a new card. The total of 21 is 10 + 10 + 1.
    EXPECT_EQ(Playing(*kai), "SynergyUnlock");
}

TEST_F(CharacterFullBodyAndSynergyTest, ALockedCharactersLevelUpShowsTheLockAgainWithoutAnimation) {
    Place(Premium("max"), CharacterPeriod::Rookie, 1);
    CharacterPowerUpCardSynergyInfoView* view = ShowSynergy("max", CharacterType::Premium, CardId::SlowMo);
    Run(0.1);
    // The answer is queued before the request that consumes it. It raises the character to Rookie
    // 2 while the player's level, and with it the lock, stays as it was.
    AnswerData(
        {{"CharacterId", "max"},
         {"IsPeriodUpgraded", false},
         {"VirtualCurrency", {{"GO", 1000}, {"GM", 50}}},
         {"UserData", UserData("rookie_ray", {}, {PremiumState("max", "character_a", "Rookie", 2, 2, 0)})}});
    manager->RequestCommand_LevelUpCharacter("max");
    Run(0.3);
    EXPECT_EQ(Containers(*view), "locked");
    EXPECT_EQ(Playing(*view), "Idle");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
