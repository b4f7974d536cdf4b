/*
 * Checks how popups are declared for scenes, listed, placed in a container and refused when
 * repeated, first with four made-up popups and then with the game's own. The fixture's templates
 * go through Declarations into a registry that Registry fills in a chosen order, and the tests
 * compare what For lists and PlaceAll builds. Expected lists are written in name order, so one
 * comparison covers both membership and order. The last test reads the shared Declared registry
 * and matches it against the containers of the built screens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/GameView.h"
#include "lobby/presentation/LobbyView.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/lobby/TutorialRewardPopup.h"
#include "tutorial/presentation/training/TrainingView.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/popups/PopupScene.h"

namespace Tessaly::UI::Testing {
namespace {

using Declaration = PopupRegistry::Declaration;

// Popups of distinct classes, one per number.
template <int N>
class NumberedPopup : public TestPopup {};

// N picks the popup class and name picks the template, so a test can repeat one while changing the
// other, as the duplicate checks need. The builder sets the object up as PopupTest::AddPopup does:
// hidden, with the popup and its animation handler on the same object.
template <int N>
Mvc::KViewTemplate NumberedTemplate(std::string name) {
    return {std::move(name), [](Platform::SceneObject& root) {
                root.SetActive(false);
                auto* popup = root.AddBehaviour<NumberedPopup<N>>();
                popup->SetAnimEventHandler(root.AddBehaviour<KPopupAnimEventHandler>());
            }};
}

// Reads the name in the template, not the label given to Declaration::Of: the first declaration
// yields ZetaPopup, not Zeta.
std::vector<std::string> Names(const std::vector<const Declaration*>& declarations) {
    std::vector<std::string> names;
    for (const Declaration* declaration : declarations) names.push_back(declaration->Template->Name);
    return names;
}

std::vector<std::string> ChildNames(const Platform::SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) names.push_back(child->Name());
    return names;
}

// Four popups, two in both scenes, one in each scene only; the templates outlive the registry.
class PopupRegistryTest : public PopupTest {
protected:
    // The templates stand in the order Zeta, Alpha, Mid, Beta, while name order is Alpha, Beta,
    // Mid, Zeta, so a registry that merely kept declaration order would fail the list checks.
    const Mvc::KViewTemplate zeta = NumberedTemplate<1>("ZetaPopup");
    const Mvc::KViewTemplate alpha = NumberedTemplate<2>("AlphaPopup");
    const Mvc::KViewTemplate mid = NumberedTemplate<3>("MidPopup");
    const Mvc::KViewTemplate beta = NumberedTemplate<4>("BetaPopup");

    // The position here is the index Registry takes: 0 Zeta, 1 Alpha, 2 Mid, 3 Beta. Zeta and Beta
    // name their two scenes in opposite order, which must make no difference.
    std::vector<Declaration> Declarations() const {
        return {Declaration::Of<NumberedPopup<1>>("Zeta", PopupScene::Lobby | PopupScene::Game, zeta),
                Declaration::Of<NumberedPopup<2>>("Alpha", PopupScene::Lobby, alpha),
                Declaration::Of<NumberedPopup<3>>("Mid", PopupScene::Game, mid),
                Declaration::Of<NumberedPopup<4>>("Beta", PopupScene::Game | PopupScene::Lobby, beta)};
    }
    // The declarations made in the order `order` gives.
    PopupRegistry Registry(const std::vector<int>& order) const {
        // This vector is gone once the function returns, while the registry lives on in the test,
        // so the registry must not refer back into it.
        const std::vector<Declaration> declarations = Declarations();
        PopupRegistry registry;
        for (int i : order) registry.Declare(declarations[i]);
        return registry;
    }
};

TEST_F(PopupRegistryTest, EachSceneGetsItsOwnPopupsByNameWhateverTheDeclarationOrder) {
    // As declared, reversed and mixed; the last declares Mid, Zeta, Beta, Alpha. The first list is
    // spelled out as a vector, which gives the other braced lists their type.
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(order));
        const PopupRegistry registry = Registry(order);
        // Indices 0, 1 and 3 are in the lobby, so Zeta, Alpha and Beta must come back as Alpha,
        // Beta, Zeta for each order tried.
        EXPECT_EQ(Names(registry.For(PopupScene::Lobby)),
                  (std::vector<std::string>{"AlphaPopup", "BetaPopup", "ZetaPopup"}));
        EXPECT_EQ(Names(registry.For(PopupScene::Game)),
                  (std::vector<std::string>{"BetaPopup", "MidPopup", "ZetaPopup"}));
        EXPECT_TRUE(registry.For(PopupScene::None).empty());
    }
}

TEST_F(PopupRegistryTest, PlaceAllPutsTheScenesPopupsHiddenInTheContainerForTheManagerToFind) {
    const PopupRegistry registry = Registry({0, 1, 2, 3});
    Platform::SceneObject* gameContainer = view->CreateChild("GamePopupContainer");
    registry.PlaceAll(*container, PopupScene::Lobby);
    registry.PlaceAll(*gameContainer, PopupScene::Game);

    EXPECT_EQ(ChildNames(*container), (std::vector<std::string>{"AlphaPopup", "BetaPopup", "ZetaPopup"}));
    EXPECT_EQ(ChildNames(*gameContainer), (std::vector<std::string>{"BetaPopup", "MidPopup", "ZetaPopup"}));
    for (const auto& child : container->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    // Placed searches by class, not by name. Class 2 is Alpha, for the lobby, and class 3 is Mid,
    // for the match, so each is missing from the other scene's container and the miss gives null.
    EXPECT_NE(PopupRegistry::Placed<NumberedPopup<2>>(*container), nullptr);
    EXPECT_EQ(PopupRegistry::Placed<NumberedPopup<2>>(*gameContainer), nullptr) << "a lobby-only popup";
    EXPECT_EQ(PopupRegistry::Placed<NumberedPopup<3>>(*container), nullptr) << "a match-only popup";

    // Registering comes after placing, so that the popups already stand in the container.
    // RegisterPopups hands over the lobby container alone, hence three popups and not six.
    RegisterPopups();
    EXPECT_EQ(popups->RegisteredCount(), 3u);
    EXPECT_TRUE(popups->Show(Request("AlphaPopup")));
}

TEST_F(PopupRegistryTest, ASecondDeclarationOfAClassOrATemplateIsRefused) {
    const std::vector<Declaration> declarations = Declarations();
    const Mvc::KViewTemplate other = NumberedTemplate<1>("OtherZetaPopup");
    // Each case clashes with Zeta's declaration in its own way: class and template, class alone,
    // template alone. One match is enough for a refusal, even where the second declaration asks
    // for just one of Zeta's two scenes.
    const struct {
        const char* what;
        Declaration second;
    } cases[] = {
        {"the same declaration", declarations[0]},
        {"the class with another template",
         Declaration::Of<NumberedPopup<1>>("Zeta", PopupScene::Game, other)},
        {"the template for another class",
         Declaration::Of<NumberedPopup<5>>("Five", PopupScene::Lobby, zeta)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PopupRegistry registry;
        registry.Declare(declarations[0]);
        try {
            registry.Declare(c.second);
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& e) {
            // The message carries the label of the refused declaration, not of the one already
            // held, so the third case ends in Five.
            EXPECT_EQ(std::string(e.what()), "Popup declared twice: " + std::string(c.second.Popup));
        }
        // A refusal must leave the registry as it was. Had the third case been kept, the lobby
        // would list ZetaPopup twice, as both declarations share that template.
        EXPECT_EQ(Names(registry.For(PopupScene::Lobby)), std::vector<std::string>{"ZetaPopup"});
        EXPECT_EQ(Names(registry.For(PopupScene::Game)), std::vector<std::string>{"ZetaPopup"});
    }
}

TEST_F(PopupRegistryTest, TwoPopupsUnderOneNameInAScenePlaceNothing) {
    // A new class and a new template object, so Declare accepts it; what it shares with Alpha is
    // the template's name. The clash surfaces when the lobby is placed.
    const Mvc::KViewTemplate sameName = NumberedTemplate<5>("AlphaPopup");
    PopupRegistry registry = Registry({0, 1, 2, 3});
    registry.Declare(Declaration::Of<NumberedPopup<5>>("Five", PopupScene::Lobby, sameName));
    // EXPECT_THROW checks the type but not the text, so the inner catch compares the message and
    // rethrows. Without the rethrow the outer check would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                registry.PlaceAll(*container, PopupScene::Lobby);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Popup name declared twice: AlphaPopup");
                throw;
            }
        },
        std::logic_error);
    // The clash must not leave a half-filled container, so even popups with a unique name, such as
    // BetaPopup, are absent.
    EXPECT_TRUE(container->Children().empty());
    EXPECT_EQ(Names(registry.For(PopupScene::Game)),
              (std::vector<std::string>{"BetaPopup", "MidPopup", "ZetaPopup"}))
        << "the other scene is not affected";
}

// The game's own declarations, made as its libraries loaded: the lobby's, the match's and
// training's templates hold exactly these popups, in this order, under their popup container.
TEST_F(PopupRegistryTest, TheLobbyTheMatchAndTrainingHoldExactlyTheirDeclaredPopups) {
    using Swishvale::Game::GameView;
    using Swishvale::Lobby::LobbyView;
    using Swishvale::Tutorial::TrainingView;
    // Kept in the order For returns. A popup added to the lobby or taken from it needs the same
    // change here, at its sorted position; one declared for both scenes, such as ErrorPopup,
    // stands in both lists.
    const std::vector<std::string> lobby{"BlacktopLastTournamentRewardsPopup",
                                         "BlacktopLeaderboardLastDayPopup",
                                         "BlacktopRewardsTablePopup",
                                         "BoxInfoPopup",
                                         "BoxPurchaseInfoPopup",
                                         "BoxRewardPopup",
                                         "CardInfoPopup",
                                         "CharacterCardPackInfoPopup",
                                         "CharacterCardPackPopup",
                                         "CharacterCustomizePopup",
                                         "ChestDealOfferPopup",
                                         "DailyOfferPopup",
                                         "DailyRewardsPopup",
                                         "DefaultCharacterInfoPopup",
                                         "DezaZevorFoulPopup",
                                         "DezaZevorGiveUpPopup",
                                         "DezaZevorYouWonPopup",
                                         "ErrorPopup",
                                         "FreeBoxOpenOneMorePopup",
                                         "FreeTVCardRewardPopup",
                                         "FreeTVRewardPopup",
                                         "FreeTVWatchAndWinPopup",
                                         "LeaderboardLastResultsPopup",
                                         "LeaderboardRewardsTablePopup",
                                         "LoginFailPopup",
                                         "LoginPopup",
                                         "LoginSelectAccountPopup",
                                         "MegaDealOfferPopup",
                                         "NoAdsRewardEndPopup",
                                         "NoAdsRewardPopup",
                                         "NotEnoughCoinPopup",
                                         "NotEnoughGemPopup",
                                         "PremiumCharacterInfoPopup",
                                         "ProfileNamePopup",
                                         "PurchaseFailPopup",
                                         "PurchaseProcessingPopup",
                                         "PurchaseSuccessPopup",
                                         "RatePopup",
                                         "SeasonPassCardRewardPopup",
                                         "SeasonPassPopup",
                                         "SeasonPassReminderPopup",
                                         "StarterOfferPopup",
                                         "SuperDealOfferPopup",
                                         "TasksPopup",
                                         "TutorialRewardPopup"};
    // Names sort by character code, capitals before small letters, so GOATStartedInfoPopup comes
    // ahead of GameEndLeaderboardResultsPopup.
    const std::vector<std::string> game{"BoxInfoPopup",
                                        "BoxRewardPopup",
                                        "CharacterCardPackInfoPopup",
                                        "CharacterCardPackPopup",
                                        "ChestDealOfferPopup",
                                        "DailyOfferPopup",
                                        "DailyPassPopup",
                                        "ErrorPopup",
                                        "GOATStartedInfoPopup",
                                        "GameEndLeaderboardResultsPopup",
                                        "KingsCupStartedInfoPopup",
                                        "LevelUpPopup",
                                        "MegaDealOfferPopup",
                                        "NoAdsRewardEndPopup",
                                        "NoAdsRewardPopup",
                                        "NotEnoughCoinPopup",
                                        "NotEnoughGemPopup",
                                        "ProfileNamePopup",
                                        "PurchaseFailPopup",
                                        "PurchaseProcessingPopup",
                                        "PurchaseSuccessPopup",
                                        "QuitGamePopup",
                                        "RatePopup",
                                        "SeasonPassCardRewardPopup",
                                        "SeasonPassPopup",
                                        "StarterOfferPopup",
                                        "SuperDealOfferPopup"};
    EXPECT_EQ(Names(PopupRegistry::Declared().For(PopupScene::Lobby)), lobby);
    EXPECT_EQ(Names(PopupRegistry::Declared().For(PopupScene::Game)), game);
    const std::vector<std::string> training{"QuitTrainingPopup"};
    EXPECT_EQ(Names(PopupRegistry::Declared().For(PopupScene::Training)), training);

    // The lists are held by reference and used a second time: above against what is declared,
    // below against what each screen's template really builds.
    const struct {
        const Mvc::KViewTemplate& screen;
        const std::vector<std::string>& popups;
    } cases[] = {
        {LobbyView::TEMPLATE, lobby}, {GameView::TEMPLATE, game}, {TrainingView::TEMPLATE, training}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.Name);
        // Built detached, so none of the screen's hooks run.
        c.screen.Register();
        // Build is given just the name, so the template has to be registered first. The unique_ptr
        // owns the built tree and frees it at the end of each round.
        std::unique_ptr<Platform::SceneObject> screen = Platform::ObjectTemplates::Build(c.screen.Name);
        ASSERT_NE(screen, nullptr);
        Platform::SceneObject* holder = screen->FindChild("PopupCanvas/PopupContainer");
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(ChildNames(*holder), c.popups);
        // A matching object name does not prove that a popup sits on it, so each child must also
        // yield the popup interface.
        for (const auto& child : holder->Children())
            EXPECT_NE(child->Get<IKPopup>(), nullptr) << child->Name();
    }
}

}  // namespace
}  // namespace Tessaly::UI::Testing
