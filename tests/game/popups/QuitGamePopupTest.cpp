// The quit popup in a running match, shown through the popup manager as the match screen
// shows it: what leaving costs, the cards held while it is open, the match end closing it,
// and the way out behind the scene transition. Also the popups' shared frame, with the
// error popup's layout.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/TransitionView.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backendsim/BackendService.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GamePauseMenuState.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/presentation/popups/QuitGamePopup.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/playfab/BackendClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TempFolder.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/ErrorPopupTemplate.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::MatchType;
using Slot = App::AppManagerSlot;
using Application::Managers::PopupManager;

constexpr float FRAME = 0.05f;
constexpr const char* POPUP = "QuitGamePopup";

// Keeps the quits the app-state manager hands on, and what had happened by then.
class RecordingMatchmaking : public Application::Managers::MatchmakingManager {
public:
    std::vector<std::pair<MatchType, std::string>> quits;
    std::function<void()> onQuit;

    void QuitGameProcess(MatchType matchType, const std::string& courtId) override {
        quits.emplace_back(matchType, courtId);
        if (onQuit) onQuit();
    }
};

// A running match on a court of the test's own (entered through the advert entry, which the
// local backend answers for such a court as it would for its own), the app's popup manager over
// the match screen's popup container holding the quit popup, and the app-wide scene transition.
class QuitGamePopupTest : public Testing::MatchServicesFixture {
protected:
    QuitGamePopupTest()
        : MatchServicesFixture([](Swishvale::Testing::GameHarness& harness) {
              harness.Set<Slot::Matchmaking>(std::make_unique<RecordingMatchmaking>());
          }) {
        PlugBackend();
        matchmaking = static_cast<RecordingMatchmaking*>(managers->Get<Slot::Matchmaking>());
        // Only the matchmaking manager takes its backend commands and hears their replies.
        matchmaking->Begin();
        matchmaking->Register();
        popups = managers->Get<Slot::Popup>();

        EnterNormalCourt("GO", 50);
        container = Testing::LaunchMatch();
        match = container;
        state = container->State();

        Platform::SceneObject* view = Platform::SceneObject::Create("GameView");
        popupContainer = view->CreateChild("PopupContainer");
        popup = Mvc::MvcFactory::Instance().PlaceView<QuitGamePopup>(*popupContainer);
        std::vector<Platform::Transform*> containers{&popupContainer->GetTransform()};
        popups->SetContainer(containers);
        popups->Init();
        engine.Tick(FRAME);
    }
    ~QuitGamePopupTest() override {
        // A quit's trip home unloads the match scene, and the container with it.
        if (GameManagerContainer* live = match.Get()) live->DeInit();
        matchmaking->UnRegister();                          // the registry's commands outlive the test
        App::ConfigRepositoryContainer::Instance().Init();  // the edited court list stays here
        Platform::BackendClient::SetTransport(nullptr);
    }

    // A logged-in player on a local backend whose enter call takes the test's courts.
    void PlugBackend() {
        BackendSim::BackendServiceOptions options;
        options.databasePath = backendFolder.File("backend.sqlite");
        backend = std::make_unique<BackendSim::BackendService>(options);
        backend->RegisterFunction("MatchmakingAction_EnterMatch_v2", [](BackendSim::CloudFunctionContext&,
                                                                        const Platform::Json& parameters) {
            return BackendSim::CloudFunctionResult::Success(
                {{"CourtId", parameters.value("CourtId", "")}, {"VirtualCurrency", "GO"}, {"Balance", 0}});
        });
        Platform::BackendClient::SetTransport(backend.get());
        Platform::PlayFab::LoginWithCustomIDRequest login;
        login.CustomId = "quit-popup-player";
        login.CreateAccount = true;
        Platform::BackendClient::LoginWithCustomID(login, nullptr, nullptr);
        engine.RunFor(0.3, FRAME);
        ASSERT_TRUE(Platform::BackendClient::IsClientLoggedIn());
        Backend::PlayFabLoginDataStore::LoggedIn = true;
        Infrastructure::Backend::PlayFabCommandManager::Instance().Begin();
    }

    // A normal court "T<fee>" with this entry, entered as after a watched advert.
    void EnterNormalCourt(const std::string& currency, int fee) {
        Data::CourtConfigInfoData court;
        court.Id = "T" + currency + std::to_string(fee);
        court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig = {currency, fee};
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::CourtConfig>()
            ->DataCollection()
            ->CourtConfigInfoDataList.push_back(court);
        matchmaking->RequestMatchmaking(MatchType::NormalMode, court.Id, true, false);
        engine.RunFor(0.2, FRAME);  // the enter call's answer
        ASSERT_TRUE(appState->CurrentGameplayModeConfigData());
        ASSERT_EQ(appState->CurrentGameplayModeConfigData()->CourtId, court.Id);
    }
    void EnterBlacktop() {
        Data::GameplayModeConfigData mode;
        mode.CourtId = "1";
        mode.MatchType = MatchType::Blacktop;
        appState->OnStartMatchmaking(mode);
    }
    // As the match screen's settings menu does: at once, without data, with history.
    bool ShowPopup() {
        const bool shown = popups->Show(PopupManager::CreatePopupConfigData(POPUP, nullptr, true));
        engine.RunFor(UI::PopupFrame::SHOW_LENGTH + FRAME, FRAME);
        return shown;
    }
    void ToPlaying() {
        state->StartRound();
        engine.RunFor(5.0 + FRAME, FRAME);
        ASSERT_EQ(state->State(), GameState::Playing);
    }
    void Press(const char* path) {
        popup->Object()
            .FindChild(std::string("Panel/") + path)
            ->Get<UI::Controls::KButton>()
            ->Button()
            ->Click();
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + FRAME, FRAME);
    }
    std::string Info() const {
        return popup->Object()
            .FindChild("Panel/TxtInfo")
            ->Get<Components::UI::BorderedTextUIComponent>()
            ->Text();
    }
    bool CardsHeld() const { return state->GetGamePauseMenuState() == GamePauseMenuState::Enabled; }
    // The init scene's transition view gone, as in a scene without one.
    void RemoveTransition() {
        if (App::TransitionView* transition = App::TransitionView::Instance())
            Platform::SceneObject::Destroy(&transition->Object());
        engine.Tick(FRAME);
    }
    // The audio lines of the clip, in order, as (action, history index).
    std::vector<std::size_t> Lines(Platform::AudioSystem::Action action, const std::string& clip) const {
        std::vector<std::size_t> lines;
        const auto& history = Platform::AudioSystem::Current().History();
        for (std::size_t i = 0; i < history.size(); ++i)
            if (history[i].action == action && history[i].clip == clip) lines.push_back(i);
        return lines;
    }

    RecordingMatchmaking* matchmaking = nullptr;
    PopupManager* popups = nullptr;
    GameManagerContainer* container = nullptr;
    Platform::Weak<GameManagerContainer> match;
    GameStateManager* state = nullptr;
    Platform::SceneObject* popupContainer = nullptr;
    QuitGamePopup* popup = nullptr;
    Platform::Testing::TempFolder backendFolder;
    std::unique_ptr<BackendSim::BackendService> backend;
};

TEST_F(QuitGamePopupTest, TheTextSaysWhatLeavingCosts) {
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        std::function<void()> enter;
        std::string text;
    };
    const std::vector<Case> cases{
        {"a 50-coin court", [this] { EnterNormalCourt("GO", 50); },
         "IF YOU LEAVE THE GAME\n"
         "YOU WILL LOSE 50 COINS AND\n"
         "YOUR CURRENT WIN STREAK"},
        {"a 10-gem court", [this] { EnterNormalCourt("GM", 10); },
         "IF YOU LEAVE THE GAME\nYOU WILL LOSE 10 GEMS AND\nYOUR CURRENT WIN STREAK"},
        {"Blacktop", [this] { EnterBlacktop(); },
         "IF YOU LEAVE THE GAME\nYOU WILL LOSE YOUR CURRENT WIN STREAK"},
        // A currency the popup cannot name: no "YOU WILL LOSE 5 AND" with the unit missing.
        {"a court paid in another currency", [this] { EnterNormalCourt("RM", 5); },
         "IF YOU LEAVE THE GAME\nYOU WILL LOSE YOUR CURRENT WIN STREAK"},
    };
    for (const Case& c : cases) {
        c.enter();
        ASSERT_TRUE(ShowPopup()) << c.name;
        EXPECT_EQ(Info(), c.text) << c.name;
        Press("BtnCancel");
        ASSERT_FALSE(popups->IsPopupOpen(POPUP)) << c.name;
    }
}

TEST_F(QuitGamePopupTest, WhileOpenTheCardsAreHeldAndTheClockRunsOnAndCancelLetsThemGo) {
    ToPlaying();
    ASSERT_FALSE(CardsHeld());
    ASSERT_TRUE(ShowPopup());
    EXPECT_TRUE(popups->IsPopupOpen(POPUP));
    EXPECT_TRUE(CardsHeld());
    const double before = state->GetTurnTimeLeft();
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(state->GetTurnTimeLeft(), before - 1.0, 1e-6) << "opening the popup pauses nothing";
    EXPECT_EQ(state->State(), GameState::Playing);

    Press("BtnCancel");
    EXPECT_FALSE(popups->IsPopupOpen(POPUP));
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_FALSE(CardsHeld());
    EXPECT_TRUE(matchmaking->quits.empty());
    EXPECT_EQ(state->State(), GameState::Playing);
}

// The turn-finished event alone closes it (its own listener, not only the manager's
// HideAll); once closed it listens to nothing, and the real end of the match closes it too.
TEST_F(QuitGamePopupTest, TheEndOfTheMatchClosesIt) {
    ToPlaying();
    ASSERT_TRUE(ShowPopup());
    state->OnTurnFinishedEvent.Raise(state, TurnFinishedEventArgs{});
    EXPECT_FALSE(popups->IsPopupOpen(POPUP));
    EXPECT_FALSE(CardsHeld());
    state->ChangeGamePauseMenuState(GamePauseMenuState::Enabled);
    state->OnTurnFinishedEvent.Raise(state, TurnFinishedEventArgs{});
    EXPECT_TRUE(CardsHeld()) << "a closed popup does not answer the event";
    state->ChangeGamePauseMenuState(GamePauseMenuState::Disabled);

    ASSERT_TRUE(ShowPopup());
    state->FinishTurn(false);
    EXPECT_FALSE(popups->IsPopupOpen(POPUP));
    EXPECT_FALSE(CardsHeld());
    // A press on a closed popup's button, were it reachable, does nothing.
    popup->Object().SetActive(true);
    Press("BtnQuit");
    EXPECT_TRUE(matchmaking->quits.empty());
}

// Quit closes the popup and covers the screen; only when covered does the match stop: the
// flame loop first, then the clock, then the app counts the match as lost and heads home.
TEST_F(QuitGamePopupTest, QuitCoversTheScreenThenStopsTheFlameTheClockAndLeaves) {
    App::TransitionView* transition = App::TransitionView::Instance();
    ASSERT_NE(transition, nullptr) << "the init scene's";
    ToPlaying();
    services->Get<App::ServiceSlot::Audio>()->PlayAudioClip(QuitGamePopup::COMBO_FLAME_LOOP_CLIP);
    struct AtQuit {
        std::size_t flameStops;
        GameState state;
        bool clockWorking;
    };
    std::optional<AtQuit> atQuit;
    matchmaking->onQuit = [&] {
        atQuit =
            AtQuit{Lines(Platform::AudioSystem::Action::Stop, QuitGamePopup::COMBO_FLAME_LOOP_CLIP).size(),
                   state->State(), state->Timer()->IsWorking()};
    };
    ASSERT_TRUE(ShowPopup());

    Press("BtnQuit");
    EXPECT_FALSE(popups->IsPopupOpen(POPUP));
    EXPECT_FALSE(CardsHeld());
    EXPECT_TRUE(transition->IsTransitionActive());
    EXPECT_TRUE(matchmaking->quits.empty()) << "nothing leaves before the screen is covered";
    EXPECT_EQ(state->State(), GameState::Playing);
    EXPECT_TRUE(Lines(Platform::AudioSystem::Action::Stop, QuitGamePopup::COMBO_FLAME_LOOP_CLIP).empty());

    engine.RunFor(2.0, FRAME);
    ASSERT_EQ(matchmaking->quits.size(), 1u) << "once";
    EXPECT_EQ(matchmaking->quits[0], (std::pair<MatchType, std::string>{MatchType::NormalMode, "TGO50"}));
    ASSERT_TRUE(atQuit.has_value());
    EXPECT_EQ(atQuit->flameStops, 1u) << "the flame loop stopped before the app took over";
    EXPECT_EQ(atQuit->state, GameState::Ended) << "the match's own quit came first";
    EXPECT_FALSE(atQuit->clockWorking);
    EXPECT_FALSE(appState->CurrentGameplayModeConfigData()) << "on its way home";
}

TEST_F(QuitGamePopupTest, WithoutTheTransitionQuitLeavesAtOnce) {
    RemoveTransition();
    ASSERT_EQ(App::TransitionView::Instance(), nullptr);
    ToPlaying();
    ASSERT_TRUE(ShowPopup());
    Press("BtnQuit");
    EXPECT_EQ(Core::MissingLine::Count(log, "QuitGamePopup", "TransitionView"), 1);
    ASSERT_EQ(matchmaking->quits.size(), 1u);
    EXPECT_EQ(state->State(), GameState::Ended);
}

// Every popup frame ends its show clip with the show-finished event, once per show; the
// error popup built on it shows the code and closes with OK.
TEST_F(QuitGamePopupTest, TheErrorPopupShowsItsCodeAndTheFrameReportsEachShowsEnd) {
    auto* error = Mvc::MvcFactory::Instance().PlaceView<Common::Presentation::ErrorPopup>(
        *popupContainer, Common::Presentation::ErrorPopupTemplate::TEMPLATE);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Object().Name(), Application::Helpers::PopupHelper::ERROR_POPUP);
    EXPECT_FALSE(error->Object().ActiveSelf()) << "placed hidden";
    popups->Init();
    int finished = 0;
    error->AnimEventHandler()->OnPopupShowAnimationFinishedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++finished; });

    for (int show = 1; show <= 2; ++show) {
        Application::Helpers::PopupHelper::ShowErrorPopup(503);
        ASSERT_TRUE(popups->IsPopupOpen(Application::Helpers::PopupHelper::ERROR_POPUP));
        engine.RunFor(UI::PopupFrame::SHOW_LENGTH - 2 * FRAME, FRAME);
        EXPECT_EQ(finished, show - 1);
        engine.RunFor(3 * FRAME, FRAME);
        EXPECT_EQ(finished, show);
        EXPECT_EQ(error->Object()
                      .FindChild("Panel/TxtErrorCode")
                      ->Get<Components::UI::BorderedTextUIComponent>()
                      ->Text(),
                  "Error Code: 503");
        error->Object().FindChild("Panel/BtnOk")->Get<UI::Controls::KButton>()->Button()->Click();
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + FRAME, FRAME);
        EXPECT_FALSE(popups->IsPopupOpen(Application::Helpers::PopupHelper::ERROR_POPUP));
    }

    // The quit popup's frame reports the same way.
    int quitFinished = 0;
    popup->AnimEventHandler()->OnPopupShowAnimationFinishedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++quitFinished; });
    ASSERT_TRUE(ShowPopup());
    EXPECT_EQ(quitFinished, 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
