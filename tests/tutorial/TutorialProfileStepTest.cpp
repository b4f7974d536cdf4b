// The tutorial's profile step as the scene's way out opens it with the debug switch on: the
// avatars, the name field's Done rule, the backend's answers to the name, and the way on to the
// lobby once a name is accepted. The backend's answers are raised as its service raises them.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TutorialSceneTestSupport.h"
#include "app/AppConfig.h"
#include "app/AppController.h"
#include "app/AppSceneName.h"
#include "app/RepositoryContainer.h"
#include "app/TransitionView.h"
#include "app/init/AppLoadingView.h"
#include "backend/KPlayFabServiceModulePlayerData.h"
#include "backend/PlayFabService.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"
#include "tutorial/presentation/scene/profile/TutorialProfileAvatarItemUI.h"
#include "tutorial/presentation/scene/profile/TutorialProfileController.h"
#include "tutorial/presentation/scene/profile/TutorialProfileView.h"
#include "ui/assets/ResourceService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Backend::UpdateTitleDisplayNameFailReason;
using State = TutorialProfileAvatarItemUIState;

// The settings key that an accepted name sets to 1. The fixture puts it back to 0 before each
// test, so a 1 read later was written during that test.
constexpr const char* NAME_SET = Backend::PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET;

// The backend's player-data module as far as the display name goes: it keeps what it was asked.
class RecordingPlayerDataModule : public Backend::KPlayFabServiceModulePlayerData {
public:
    using KPlayFabServiceModulePlayerData::KPlayFabServiceModulePlayerData;
    // Static because the service gets its module from the factory and the tests hold no pointer to
    // it. The list therefore outlives each fixture, and the constructor has to empty it or
    // requests from an earlier test would be counted.
    static inline std::vector<std::string> requested;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnAccountInfoGet() override {}
    void OnGetPlayerReadOnlyData() override {}
    // Records the name and gives no answer, so a request stays open until the test itself raises
    // success or failure on the service.
    void OnUpdateTitleDisplayName(const std::string& displayName) override {
        requested.push_back(displayName);
    }
    void OnUpdateAvatarUrl(const std::string&) override {}
};

// The scene's screen from its template over the init scene's transition overlay, the player's
// profile stored as "Player_123456" with avatar "1", and the content on the device.
class TutorialProfileStepTest : public Testing::TutorialSceneFixture {
protected:
    TutorialProfileStepTest() {
        RecordingPlayerDataModule::requested.clear();
        // PlayerData is the one entry set here. The lambda hands the service to the module, whose
        // inherited constructor takes it.
        Backend::PlayFabService::ModuleFactory factory;
        factory.PlayerData = [](Backend::PlayFabService& service) {
            return std::make_unique<RecordingPlayerDataModule>(service);
        };
        auto backend = std::make_unique<Backend::PlayFabService>(factory);
        backend->Build();
        // Taken before the move, since `backend` is empty afterwards. The container owns the
        // service from then on, and this plain pointer is how the tests raise answers.
        playFab = backend.get();
        services->Set<App::ServiceSlot::PlayFab>(std::move(backend));
        managers->Set<App::AppManagerSlot::PlayerProfile>(
            std::make_unique<Application::Managers::PlayerProfileManager>());
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        // The repository is loaded before the name and avatar are written, so the values below are
        // the ones left standing when the screen is launched.
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::PlayerProfile>()));
        Profile().Name = "Player_123456";
        Profile().AvatarId = "1";
        // The settings store is shared rather than made for each fixture, so a 1 left by an
        // earlier test would let the accepted-name check pass without any write.
        Platform::SettingsStore::Shared().SetInt(NAME_SET, 0);

        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        Mvc::MvcFactory& factoryMvc = Mvc::MvcFactory::Instance();
        TutorialGameplayLayout::PlacePoolContainer(scene);
        factoryMvc.PlaceView<TutorialAnimationController>(scene);
        screen = factoryMvc.PlaceView<TutorialView>(scene);
        PlaceScreen(*screen);
        Launch();
        controller->Show();
        Frames(1);
    }

    // Raises the adapter's ready event by hand, which lets a test choose whether the content
    // arrives before or after the tutorial ends.
    void ResourcesReady() {
        auto& adapter = *services->Get<App::ServiceSlot::Resource>()->Adapter();
        Extensions::KExtensions::Raise(adapter.OnReadyEvent, &adapter);
    }

    // Changes one flag on a copy of the configuration and sets the whole copy back, so the other
    // settings keep their values. The tests call it before FinishTutorial, because the way out
    // depends on the switch.
    static void SwitchDebug(bool on) {
        App::AppConfig config = App::AppController::Instance()->AppConfig();
        config.SRDebugEnable = on;
        App::AppController::Instance()->SetAppConfig(config);
    }
    // The tutorial's scene part ends with the switch on: the way out opens the profile step.
    TutorialProfileView& OpenStep() {
        // Content and switch are both in place before the tutorial finishes, so the way out has
        // nothing left to wait for and one frame is enough to open the step.
        ResourcesReady();
        SwitchDebug(true);
        // State() is the fixture's own member, not the alias at the top of the namespace. Name
        // lookup before `::` ignores functions, so State::Selected still means the avatar item's
        // state inside this class.
        State().FinishTutorial(false);
        Frames(1);
        return *screen->ProfileView();
    }

    // Returns a reference to the manager's own data: a value written before OpenStep is what the
    // step opens with, and a later read shows what the step has stored.
    static Data::PlayerProfileData& Profile() {
        return App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>()->PlayerProfileData();
    }
    const TutorialProfileView::SceneReferences& Parts() const { return screen->ProfileView()->References(); }
    // Reads the object's own flag and not its parents', so a part can count as shown while
    // something above it is inactive.
    static bool Shown(const Platform::SceneObject* object) { return object->ActiveSelf(); }
    bool DoneUsable() const { return Parts().BtnDone->Button()->IsInteractable(); }
    void Click(UI::Controls::KButton* button) {
        // The click's effect is not immediate, so a quarter of a second runs before the caller
        // checks anything. Tests that measure time after a click must count this 0.25 s.
        button->Button()->Click();
        Seconds(0.25f);
    }
    void Answer(UpdateTitleDisplayNameFailReason reason) {
        // Raised on the service itself, so the answer needs no earlier request and can be given
        // several times in a row.
        playFab->UpdateTitleDisplayNameFail(reason);
        Frames(1);
    }
    std::vector<std::string> SelectedAvatars() const {
        // Returns a list instead of one id, so that no selection and a double selection both show
        // up as a mismatch.
        std::vector<std::string> selected;
        for (TutorialProfileAvatarItemUI* item : screen->ProfileView()->AvatarItemUIList())
            if (item->Data()->State == State::Selected) selected.push_back(item->Data()->AvatarId);
        return selected;
    }
    // The avatar parameters of each event of that name, as "name=value" joined by spaces.
    static std::vector<std::string> Sent(const std::string& name) {
        // Parameters that don't hold a string are skipped. An event with no matching parameter
        // still adds an empty line, so the result has one entry for each event of that name and a
        // surplus event can't go unnoticed.
        std::vector<std::string> events;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != name) continue;
            std::string line;
            for (const Platform::AnalyticsParameter& p : event.parameters)
                if (const auto* text = std::get_if<std::string>(&p.value);
                    text && p.name.starts_with("Avatar"))
                    line += (line.empty() ? "" : " ") + p.name + "=" + *text;
            events.push_back(line);
        }
        return events;
    }

    Backend::PlayFabService* playFab = nullptr;
    TutorialView* screen = nullptr;
};

TEST_F(TutorialProfileStepTest, WithTheSwitchOffTheTutorialEndsIntoTheTransitionWithoutTheStep) {
    ResourcesReady();
    SwitchDebug(false);
    State().FinishTutorial(false);
    Frames(1);
    EXPECT_TRUE(App::TransitionView::Instance()->IsTransitionActive());
    // The view is part of the screen either way; the missing controller is what shows that the
    // step was never started.
    EXPECT_EQ(controller->ProfileController(), nullptr);
    EXPECT_FALSE(screen->ProfileView()->Object().ActiveSelf());
}

TEST_F(TutorialProfileStepTest, WithTheSwitchOnTheEndShowsTheStepInsteadOfLeaving) {
    TutorialProfileView& view = OpenStep();
    EXPECT_FALSE(App::TransitionView::Instance()->IsTransitionActive()) << "the step leaves, not the end";
    ASSERT_NE(controller->ProfileController(), nullptr);
    // Checks the parents too: the view's own flag could be on while an inactive parent kept the
    // step off the screen.
    EXPECT_TRUE(view.Object().ActiveInHierarchy());
    EXPECT_EQ(Parts().InputName->GetText(), "Player_123456");
    EXPECT_TRUE(Shown(Parts().GoCheckContainer));
    EXPECT_FALSE(Shown(Parts().GoDeclineContainer));
    EXPECT_FALSE(Shown(Parts().InfoContainer));
    // A second report of the way out shows nothing more.
    controller->OnResourcesReady(nullptr, {});
    EXPECT_FALSE(App::TransitionView::Instance()->IsTransitionActive());
}

TEST_F(TutorialProfileStepTest, ContentArrivingAfterTheEndTakesTheDownloadScreenAwayForTheStep) {
    // The reverse of OpenStep: the tutorial ends first, so the way out has to wait behind the
    // download screen, and the ready event then completes it.
    SwitchDebug(true);
    State().FinishTutorial(false);
    Frames(1);
    auto* download = screen->AppLoadingView()->Object().Get<Platform::CanvasGroup>();
    ASSERT_EQ(download->Alpha(), 1.0f) << "still downloading";
    EXPECT_EQ(controller->ProfileController(), nullptr);
    ResourcesReady();
    Frames(1);
    EXPECT_TRUE(screen->ProfileView()->Object().ActiveInHierarchy());
    EXPECT_EQ(download->Alpha(), 0.0f);
    // Alpha 0 alone would leave an invisible group that still catches the taps meant for the step,
    // so its raycast blocking must end as well.
    EXPECT_FALSE(download->BlocksRaycasts());
    EXPECT_FALSE(App::TransitionView::Instance()->IsTransitionActive());
}

// The ball takes 4 bytes, 1 code point and 2 UTF-16 units. Two balls make 4 units and fail, though
// they are 8 bytes; a ball with "abc" makes 2 + 3 = 5 and passes, though it is 4 code points.
// Counting bytes or code points would get one of the two wrong.
TEST_F(TutorialProfileStepTest, DoneIsUsableFromFiveUtf16Units) {
    OpenStep();
    // In the last case the literal is split before "abc" because a hex escape takes in every hex
    // digit that follows, and a, b and c are hex digits.
    const std::pair<const char*, bool> cases[] = {{"", false},
                                                  {"Hoop", false},
                                                  {"Swish", true},
                                                  // Two balls beyond the basic plane: 4 units.
                                                  {"\xF0\x9F\x8F\x80\xF0\x9F\x8F\x80", false},
                                                  {"\xF0\x9F\x8F\x80"
                                                   "abc",
                                                   true}};
    for (const auto& [name, usable] : cases) {
        // No frame runs between setting the text and reading the button, so the rule has to be
        // applied within SetText.
        Parts().InputName->SetText(name);
        EXPECT_EQ(DoneUsable(), usable) << name;
    }
}

// `selected` holds the ids expected to open selected, and is empty for a stored id that the list
// doesn't offer. `name` becomes the end of the test's name.
struct StoredAvatar {
    const char* name;
    const char* avatarId;
    std::vector<std::string> selected;
};
class TutorialProfileStoredAvatarTest : public TutorialProfileStepTest,
                                        public ::testing::WithParamInterface<StoredAvatar> {};

TEST_P(TutorialProfileStoredAvatarTest, OnlyTheStoredAvatarOpensSelected) {
    // Replaces the "1" from the constructor, and must come before OpenStep for the step to open
    // with it.
    Profile().AvatarId = GetParam().avatarId;
    OpenStep();
    std::vector<std::string> ids;
    for (TutorialProfileAvatarItemUI* item : screen->ProfileView()->AvatarItemUIList()) {
        ids.push_back(item->Data()->AvatarId);
        const bool selected = item->Data()->State == State::Selected;
        // Both looks are checked on each item, so an item showing the two together, or neither,
        // fails.
        EXPECT_EQ(item->References().TransformStateSelected->ActiveSelf(), selected)
            << item->Data()->AvatarId;
        EXPECT_EQ(item->References().TransformStateNormal->ActiveSelf(), !selected) << item->Data()->AvatarId;
    }
    // Compares order as well as content: the items must follow the manager's list.
    EXPECT_EQ(
        ids,
        App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>()->PlayerProfileAvatarIdList());
    EXPECT_EQ(SelectedAvatars(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialProfileStoredAvatarTest,
                         ::testing::Values(StoredAvatar{"Listed", "2", {"2"}},
                                           StoredAvatar{"NotListed", "9", {}}),
                         [](const ::testing::TestParamInfo<StoredAvatar>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ within the suite.
                             return std::string(info.param.name);
                         });

TEST_F(TutorialProfileStepTest, EachAvatarTapStoresItAndIsSentTheSameAvatarToo) {
    OpenStep();
    // Cleared after the step is open, so that only events caused by the taps are compared.
    Platform::Analytics::ClearLoggedEvents();
    const std::vector<TutorialProfileAvatarItemUI*>& items = screen->ProfileView()->AvatarItemUIList();
    // Stops the test before index 2 is used on a shorter list.
    ASSERT_GE(items.size(), 3u);
    // The third avatar is tapped twice and then the first: the repeated tap must still send its
    // event, giving third, third, first, while the last tap alone decides what is stored and
    // selected.
    for (std::size_t tap : {2u, 2u, 0u}) {
        items[tap]->References().BtnSelect->Click();
        Frames(1);
    }
    const std::string third = items[2]->Data()->AvatarId;
    const std::string first = items[0]->Data()->AvatarId;
    EXPECT_EQ(Profile().AvatarId, first);
    EXPECT_EQ(SelectedAvatars(), std::vector<std::string>{first});
    EXPECT_EQ(Sent("Avatar_Icon_Click"),
              (std::vector<std::string>{"Avatar_Id=" + third, "Avatar_Id=" + third, "Avatar_Id=" + first}));
}

TEST_F(TutorialProfileStepTest, AnAcceptedNameIsStoredAndTheTransitionLeavesForTheLobby) {
    OpenStep();
    Parts().InputName->SetText("Swisher");
    Click(Parts().BtnDone);
    EXPECT_EQ(RecordingPlayerDataModule::requested, std::vector<std::string>{"Swisher"});
    EXPECT_TRUE(Shown(Parts().LoadingIcon));
    EXPECT_EQ(Profile().Name, "Player_123456") << "nothing stored before the backend accepts";

    Platform::Analytics::ClearLoggedEvents();
    // The checks that follow run without a frame in between, so storing the name, sending the
    // event and starting the transition must all happen inside this call.
    playFab->UpdateTitleDisplayNameSuccess();
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(NAME_SET, 0), 1);
    EXPECT_FALSE(Shown(Parts().LoadingIcon));
    EXPECT_TRUE(Shown(Parts().GoCheckContainer));
    EXPECT_EQ(Profile().Name, "Swisher");
    EXPECT_EQ(Profile().NameChangeCount, 1);
    EXPECT_EQ(Sent("Avatar_Name_Change_Complete"),
              std::vector<std::string>{"Avatar_Name=Swisher Avatar_Name_Old=Player_123456"});
    EXPECT_TRUE(App::TransitionView::Instance()->IsTransitionActive());
    // Once the screen is covered, the tutorial stops: the lobby follows.
    EXPECT_NE(engine.Scenes().ActiveScene()->Name(), App::AppSceneName::Lobby);
    Seconds(2.0f);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), App::AppSceneName::Lobby);
}

// The two flags are separate because a profane name gets the refused mark without the in-use
// warning. A timeout or other failure gets neither.
struct Refusal {
    const char* name;
    UpdateTitleDisplayNameFailReason reason;
    bool inUseWarning;
    bool refusedMark;
};
class TutorialProfileRefusalTest : public TutorialProfileStepTest,
                                   public ::testing::WithParamInterface<Refusal> {};

TEST_P(TutorialProfileRefusalTest, ARefusedNameStaysOnTheStepWithItsMarks) {
    const Refusal& refusal = GetParam();
    OpenStep();
    Parts().InputName->SetText("Swisher");
    Click(Parts().BtnDone);
    // An earlier refusal's look is cleared by the next answer.
    Answer(UpdateTitleDisplayNameFailReason::AlreadyInUse);
    // The first answer turned on both the warning and the refused mark. For Timeout both must now
    // be off again; for Profane the warning goes and the mark stays.
    Answer(refusal.reason);
    EXPECT_FALSE(Shown(Parts().LoadingIcon));
    EXPECT_FALSE(Shown(Parts().ProfanityWarning)) << "a profane name shows no warning either";
    EXPECT_EQ(Shown(Parts().AlreadyInUseWarning), refusal.inUseWarning);
    EXPECT_EQ(Shown(Parts().GoDeclineContainer), refusal.refusedMark);
    EXPECT_FALSE(Shown(Parts().GoCheckContainer));
    // The headings fade along with the refused mark, so AlreadyInUse and Profane expect
    // REFUSED_ALPHA, while Timeout and Other expect full opacity even after the faded first
    // answer.
    const float alpha = refusal.refusedMark ? TutorialProfileView::REFUSED_ALPHA : 1.0f;
    // Each heading is drawn as two texts, Face and Border, and both must carry the same alpha.
    for (auto* heading : {Parts().TxtHeader, Parts().TxtTitle})
        for (const char* copy : {"Face", "Border"})
            EXPECT_FLOAT_EQ(heading->Object().FindChild(copy)->Get<Platform::Text>()->GetColor().a, alpha)
                << copy;
    EXPECT_EQ(Profile().Name, "Player_123456");
    EXPECT_FALSE(App::TransitionView::Instance()->IsTransitionActive());
    EXPECT_TRUE(DoneUsable()) << "the player may try again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialProfileRefusalTest,
    ::testing::Values(Refusal{"AlreadyInUse", UpdateTitleDisplayNameFailReason::AlreadyInUse, true, true},
                      Refusal{"Profane", UpdateTitleDisplayNameFailReason::ProfaneDisplayName, false, true},
                      Refusal{"Timeout", UpdateTitleDisplayNameFailReason::Timeout, false, false},
                      Refusal{"Other", UpdateTitleDisplayNameFailReason::Other, false, false}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(TutorialProfileStepTest, DoneAsksAgainWhileARequestRunsAndTheInfoShowsForThreeSeconds) {
    OpenStep();
    Parts().InputName->SetText("Swisher");
    Click(Parts().BtnDone);
    // No answer has come since the first click, so this one lands while that request is still open
    // and must be sent on as well.
    Click(Parts().BtnDone);
    EXPECT_EQ(RecordingPlayerDataModule::requested, (std::vector<std::string>{"Swisher", "Swisher"}));

    Click(Parts().BtnInfo);
    EXPECT_TRUE(Shown(Parts().InfoContainer));
    // With the 0.25 s inside Click, the two checks fall 2.75 s and 3.25 s after the press, on
    // either side of the three seconds.
    Seconds(2.5f);
    EXPECT_TRUE(Shown(Parts().InfoContainer));
    Seconds(0.5f);
    EXPECT_FALSE(Shown(Parts().InfoContainer));
}

// The step as the player meets it: the avatars in a row with the stored one ringed, the name
// field with its accepted mark, Done under it, all over the dimmed tutorial.
TEST_F(TutorialProfileStepTest, ScreenshotOfTheStepOverTheEndedTutorial) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    OpenStep();
    Parts().InputName->SetText("Swisher");
    Frames(1);
    Platform::DrawList list;
    // The draw list tells where each text should be and in what colour; the captured image is then
    // searched for it there.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    const std::string path = Platform::Testing::ShotPath("swishvale-tutorial-profile-step.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "tutorial profile step: " << path << "\n";
    for (const char* at : {"Panel/TxtHeader/Face", "Panel/InputName/Text", "Panel/Btn_Done/Label"}) {
        const Platform::DrawCommand* command = Platform::Testing::Drawn(list, at);
        // Ends the test if a text was not drawn, which also means that the name's command, looked
        // up again after the loop, is not null.
        ASSERT_NE(command, nullptr) << at;
        // More than 20 pixels close to the text's colour within its own area show that it reached
        // the image and not just the draw list.
        EXPECT_GT(Platform::Testing::CountNear(shot, Platform::Testing::Area(*command), command->color, 0.1f),
                  20)
            << at;
    }
    const Platform::DrawCommand* name = Platform::Testing::Drawn(list, "Panel/InputName/Text");
    EXPECT_EQ(name->text, "Swisher");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
