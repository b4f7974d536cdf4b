// The screen parts features above a screen declare for it: their order at each place, the
// refusal of a second part at one place, what placing builds, and the game's own declarations
// as the lobby's and the match's templates place them.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/GameView.h"
#include "lobby/presentation/LobbyView.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::UI::Testing {
namespace {

using Declaration = ScreenPartRegistry::Declaration;
using Journal = std::vector<std::string>;

// One journal shared by the parts, the menu view and its controller, so calls across them can be
// compared as a single sequence. As a function's static it is created at first use and outlives
// each test.
Journal& Heard() {
    static Journal journal;
    return journal;
}

// A part the screen's view drives, one class per number, built as a child named "Part<N>".
template <int N>
class NumberedPart : public Platform::Behaviour, public IScreenPart {
public:
    void Init() override { Heard().push_back("Part" + std::to_string(N) + ".Init"); }
    void DeInit() override { Heard().push_back("Part" + std::to_string(N) + ".DeInit"); }

    static NumberedPart* Build(const ScreenSite& site) {
        return site.Parent.CreateChild("Part" + std::to_string(N))->AddBehaviour<NumberedPart>();
    }
};

// A builder that places nothing.
NumberedPart<9>* BuildNothing(const ScreenSite&) {
    // The return type still names class 9, which lets this be declared as that part's builder;
    // null is how it reports that nothing was placed.
    return nullptr;
}

struct MenuModel : Mvc::KModel {};

class MenuView : public Mvc::KView<MenuModel> {
public:
    static const Mvc::KViewTemplate TEMPLATE;

protected:
    void OnShow() override { Heard().push_back(std::string("view.Show:") + (Model() ? "model" : "nomodel")); }
    void OnHide() override { Heard().push_back("view.Hide"); }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// The builder does not hide the root itself, so the inactive state the menu test expects of a
// placed view is not set here.
const Mvc::KViewTemplate MenuView::TEMPLATE{
    "TestMenuView", [](Platform::SceneObject& root) { root.AddBehaviour<MenuView>(); }};

// OnShow and OnHide note nothing, so showing and hiding reach the journal through the view, while
// init and deinit come from the controller.
class MenuController : public Mvc::KController<MenuModel, MenuView> {
protected:
    void OnInit() override {
        Heard().push_back(std::string("controller.Init:") + (View() ? "view" : "noview"));
    }
    void OnDeInit() override { Heard().push_back("controller.DeInit"); }
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// Joins label and order, as in One@7, so one comparison checks membership, sorting and the order
// numbers. The label is the declared one, not the name of the built object.
std::vector<std::string> Parts(const std::vector<const Declaration*>& declarations) {
    std::vector<std::string> parts;
    for (const Declaration* declaration : declarations)
        parts.push_back(std::string(declaration->Part) + "@" + std::to_string(declaration->Order));
    return parts;
}

std::vector<std::string> ChildNames(const Platform::SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) names.push_back(child->Name());
    return names;
}

class ScreenPartRegistryTest : public ::testing::Test {
protected:
    // Without this, entries left by an earlier test in the same run would break the exact journal
    // comparisons.
    ScreenPartRegistryTest() { Heard().clear(); }

    // Three parts on the lobby's tutorial layer, a menu in its tabs and a part in the match.
    static std::vector<Declaration> Declarations() {
        // The position is the index Registry takes: 0 One, 1 Two, 2 the menu, 3 Three, 4 One in
        // the match. The tutorial layer's orders are 7, 0 and 3, unsorted and with gaps, and class
        // 1 may stand at two different places.
        return {Declaration::Of<NumberedPart<1>, &NumberedPart<1>::Build>("One",
                                                                          ScreenPlace::LobbyTutorialLayer, 7),
                Declaration::Of<NumberedPart<2>, &NumberedPart<2>::Build>("Two",
                                                                          ScreenPlace::LobbyTutorialLayer, 0),
                Declaration::Menu<MenuController>("MenuController", ScreenPlace::LobbyTabs, 4),
                Declaration::Of<NumberedPart<3>, &NumberedPart<3>::Build>("Three",
                                                                          ScreenPlace::LobbyTutorialLayer, 3),
                Declaration::Of<NumberedPart<1>, &NumberedPart<1>::Build>("One",
                                                                          ScreenPlace::GameTutorialLayer, 0)};
    }
    static ScreenPartRegistry Registry(const std::vector<int>& order) {
        const std::vector<Declaration> declarations = Declarations();
        ScreenPartRegistry registry;
        for (int i : order) registry.Declare(declarations[i]);
        return registry;
    }

    // A frame loop: the lobby's and the match's builders ask for one.
    Platform::Engine engine;
    // Declared after the engine and therefore destroyed before it, so the objects do not outlive
    // the frame loop.
    std::unique_ptr<Platform::SceneObject> root = std::make_unique<Platform::SceneObject>("Screen");
};

TEST_F(ScreenPartRegistryTest, EachPlaceGetsItsOwnPartsByOrderWhateverTheDeclarationOrder) {
    for (const std::vector<int>& order :
         {std::vector<int>{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {3, 0, 4, 1, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(order));
        const ScreenPartRegistry registry = Registry(order);
        // Ascending by order number: 0, 3, 7. The match's One@0 must not slip in, though it shares
        // its class with One and its number with Two.
        EXPECT_EQ(Parts(registry.For(ScreenPlace::LobbyTutorialLayer)),
                  (std::vector<std::string>{"Two@0", "Three@3", "One@7"}));
        EXPECT_EQ(Parts(registry.For(ScreenPlace::LobbyTabs)), std::vector<std::string>{"MenuController@4"});
        EXPECT_EQ(Parts(registry.For(ScreenPlace::GameTutorialLayer)), std::vector<std::string>{"One@0"});
        EXPECT_TRUE(registry.For(ScreenPlace::LobbyPopupLayer).empty());
    }
}

TEST_F(ScreenPartRegistryTest, ASecondPartAtOnePlaceAndOrderOrTheSameClassTwiceAtOnePlaceIsRefused) {
    const std::vector<Declaration> declarations = Declarations();
    // Two rules hold at a place: one part per order and one entry per class. The first case breaks
    // both, the second the order rule, as Four also wants 7, and the third the class rule, as One
    // asks for the free order 8. The message gives the refused part with its own place and order.
    const struct {
        const char* what;
        Declaration second;
        const char* message;
    } cases[] = {
        {"the same declaration", declarations[0], "Screen part declared twice: One (LobbyTutorialLayer 7)"},
        {"another class at the same order",
         Declaration::Of<NumberedPart<4>, &NumberedPart<4>::Build>("Four", ScreenPlace::LobbyTutorialLayer,
                                                                   7),
         "Screen part declared twice: Four (LobbyTutorialLayer 7)"},
        {"the class again at another order",
         Declaration::Of<NumberedPart<1>, &NumberedPart<1>::Build>("One", ScreenPlace::LobbyTutorialLayer, 8),
         "Screen part declared twice: One (LobbyTutorialLayer 8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenPartRegistry registry;
        registry.Declare(declarations[0]);
        try {
            registry.Declare(c.second);
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(Parts(registry.For(ScreenPlace::LobbyTutorialLayer)), std::vector<std::string>{"One@7"});
    }
    // One class at two places, or one order at two places, is two parts.
    ScreenPartRegistry registry;
    // The next declaration repeats both class 1 and order 7 and differs in place, so a single call
    // covers both halves of the rule.
    registry.Declare(declarations[0]);
    EXPECT_NO_THROW(registry.Declare(
        Declaration::Of<NumberedPart<1>, &NumberedPart<1>::Build>("One", ScreenPlace::GameTutorialLayer, 7)));
}

TEST_F(ScreenPartRegistryTest, PlaceAllBuildsThePlacesPartsInOrderUnderTheSitesParent) {
    ScreenPartRegistry registry = Registry({0, 1, 2, 3, 4});
    // Order 5 falls between Three at 3 and One at 7, so the part that builds nothing sits
    // mid-list, where a skipped entry would shift the one after it.
    registry.Declare(
        Declaration::Of<NumberedPart<9>, &BuildNothing>("Nothing", ScreenPlace::LobbyTutorialLayer, 5));
    // A layer of its own makes the site's root and parent differ, so a part built under the wrong
    // one is noticed.
    Platform::SceneObject& layer = *root->CreateChild("Layer");

    const std::vector<ScreenPartRegistry::PlacedPart> placed =
        registry.PlaceAll({*root, layer}, ScreenPlace::LobbyTutorialLayer);

    EXPECT_EQ(ChildNames(layer), (std::vector<std::string>{"Part2", "Part3", "Part1"}));
    // Four entries for three children: the builder that returned null still gets one, which keeps
    // the entries in step with For.
    ASSERT_EQ(placed.size(), 4u);
    const std::vector<const Declaration*> declared = registry.For(ScreenPlace::LobbyTutorialLayer);
    // Compares addresses, not contents: each entry points at the declaration the registry holds,
    // so the registry has to outlive the entries.
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].Declared, declared[i]) << i;
    EXPECT_EQ(placed[0].Object.Get(), layer.FindChild("Part2"));
    EXPECT_EQ(placed[2].Object.Get(), nullptr) << "the builder placed nothing";
    EXPECT_EQ(placed[2].Part.Get(), nullptr);
    // An entry may have no part, as with the builder that returned null, so it is checked before
    // use. Walking the entries gives Init by order 0, 3, 7.
    for (const auto& part : placed)
        if (IScreenPart* p = part.Part.Get()) p->Init();
    EXPECT_EQ(Heard(), (Journal{"Part2.Init", "Part3.Init", "Part1.Init"}));
    EXPECT_EQ(ScreenPartRegistry::Placed<NumberedPart<3>>(layer),
              layer.FindChild("Part3")->Get<NumberedPart<3>>());
    EXPECT_EQ(ScreenPartRegistry::Placed<NumberedPart<4>>(layer), nullptr);
    EXPECT_TRUE(root->FindChild("Part1") == nullptr) << "only under the site's parent";
}

TEST_F(ScreenPartRegistryTest, AMenusViewIsPlacedHiddenAndItsControllerIsMadeOverIt) {
    const ScreenPartRegistry registry = Registry({0, 1, 2, 3, 4});
    // Root and parent may be the same object, and the menu's view then lands directly under the
    // screen.
    const std::vector<ScreenPartRegistry::PlacedPart> placed =
        registry.PlaceAll({*root, *root}, ScreenPlace::LobbyTabs);
    ASSERT_EQ(placed.size(), 1u);
    Platform::SceneObject* view = placed[0].Object.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ChildNames(*root), std::vector<std::string>{"TestMenuView"});
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(placed[0].Part.Get(), nullptr) << "a menu is driven by the screen's controller";
    EXPECT_EQ(ScreenPartRegistry::Placed<MenuView>(*root), view->Get<MenuView>());

    const Declaration& menu = *placed[0].Declared;
    ASSERT_NE(menu.MakeMenu, nullptr);
    // Making the controller already runs its init: the journal expects controller.Init:view
    // although the test makes no Init call. The caller owns the controller, but the view belongs
    // to the scene tree.
    std::unique_ptr<IScreenMenu> controller = menu.MakeMenu(view);
    controller->Show();
    EXPECT_TRUE(view->ActiveSelf());
    controller->Hide();
    EXPECT_FALSE(view->ActiveSelf());
    // Hides the view once more although it is already hidden, which accounts for the second
    // view.Hide ahead of controller.DeInit in the journal.
    controller->DeInit();
    // Without a placed view the controller is still made, and runs its own steps.
    menu.MakeMenu(nullptr)->DeInit();
    // The view is shown with a model although the test sets none, so the controller has supplied
    // it by then. With a null view, the run shrinks to init and deinit without view entries.
    EXPECT_EQ(Heard(), (Journal{"controller.Init:view", "view.Show:model", "view.Hide", "view.Hide",
                                "controller.DeInit", "controller.Init:noview", "controller.DeInit"}));
}

std::vector<std::string> Names(ScreenPlace place) {
    return Parts(ScreenPartRegistry::Declared().For(place));
}

// The game's own declarations, made as its libraries loaded, and where the lobby's, the Home
// tab's and the match's templates put them among their own objects.
TEST_F(ScreenPartRegistryTest, TheLobbyAndTheMatchPlaceExactlyTheirDeclaredPartsWhereTheyBelong) {
    // The orders match positions in the built lobby: counted from 0, CardsMenuView and
    // FreeTvMenuView stand at 4 and 5 among its children, after four other menu views.
    EXPECT_EQ(Names(ScreenPlace::LobbyTabs),
              (std::vector<std::string>{"CardsMenuController@4", "FreeTvMenuController@5"}));
    EXPECT_EQ(Names(ScreenPlace::LobbyStoreBackdrop), std::vector<std::string>{"StoreController@0"});
    // Label and object name can differ: this part stands in the lobby's PopupCanvas as
    // TutorialRewardFlight.
    EXPECT_EQ(Names(ScreenPlace::LobbyPopupLayer),
              std::vector<std::string>{"TutorialRewardPopupCurrencyAnimController@0"});
    const std::vector<std::string> tutorial{"TutorialArea@0", "TutorialUIContainer@1"};
    EXPECT_EQ(Names(ScreenPlace::LobbyTutorialLayer), tutorial);
    EXPECT_EQ(Names(ScreenPlace::GameTutorialLayer), tutorial);
    EXPECT_EQ(Names(ScreenPlace::HomeMainScreen),
              (std::vector<std::string>{"HomeMenuCardBurnButtonController@0",
                                        "HomeMenuDezaZevorButtonController@1"}));

    // Each children list is complete, the screen's own objects included, so it also fixes where
    // the parts fall among them: TutorialRewardFlight lies between PopupContainer and OverlayArea.
    // Adding an object under one of these parents means adding it here, in its place.
    const struct {
        const Mvc::KViewTemplate& screen;
        const char* parent;
        std::vector<std::string> children;
    } cases[] = {
        {Swishvale::Lobby::LobbyView::TEMPLATE,
         "",
         {"HomeMenuView", "ProfileMenuView", "MatchmakingMenuView", "SettingsMenuView", "CardsMenuView",
          "FreeTvMenuView", "StoreBackgroundContainer", "MenuBarUIContainer", "ProfileBarUIContainer",
          "PopupCanvas", "TutorialCanvas"}},
        {Swishvale::Lobby::LobbyView::TEMPLATE,
         "StoreBackgroundContainer",
         {"ImgStoreBackground", "StoreView"}},
        {Swishvale::Lobby::LobbyView::TEMPLATE,
         "PopupCanvas",
         {"PopupArea", "PopupContainer", "TutorialRewardFlight", "OverlayArea"}},
        {Swishvale::Lobby::LobbyView::TEMPLATE, "TutorialCanvas", {"TutorialArea", "TutorialUIContainer"}},
        {Swishvale::Game::GameView::TEMPLATE, "TutorialCanvas", {"TutorialArea", "TutorialUIContainer"}},
        {Swishvale::Lobby::HomeMenuView::TEMPLATE,
         "MainContainer",
         {"Logo", "BoxAreaView", "HomeMenuOfferButtonView", "HomeMenuSeasonPassButtonView",
          "HomeMenuCharacterButtonView", "HomeMenuDailyRewardsButtonView", "HomeMenuRankingButtonView",
          "HomeMenuEventsButtonView", "HomeMenuCardBurnButtonView", "HomeMenuDezaZevorButtonView"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.Name + "/" + c.parent);
        // Built detached, so none of the screen's hooks run.
        c.screen.Register();
        // The lobby comes up in several cases and is registered and built anew in each, so
        // registering one template repeatedly has to work.
        std::unique_ptr<Platform::SceneObject> screen = Platform::ObjectTemplates::Build(c.screen.Name);
        ASSERT_NE(screen, nullptr);
        // An empty path stands for the screen's root; otherwise the path is followed down from it.
        Platform::SceneObject* parent = *c.parent != '\0' ? screen->FindChild(c.parent) : screen.get();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(ChildNames(*parent), c.children);
    }
}

}  // namespace
}  // namespace Tessaly::UI::Testing
