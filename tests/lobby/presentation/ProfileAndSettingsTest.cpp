// The profile tab, the name popup and the settings tab in the lobby scene (no backend: the
// display-name answers are handed to the screens as the backend service would raise them).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LobbySceneTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "common/PlayerProfileData.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "lobby/presentation/profile/ProfileMenuController.h"
#include "lobby/presentation/profile/ProfileMenuListItems.h"
#include "lobby/presentation/profile/ProfileMenuScreens.h"
#include "lobby/presentation/profile/ProfileMenuView.h"
#include "lobby/presentation/profile/ProfileNamePopup.h"
#include "lobby/presentation/settings/SettingsMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "services/application/data/ReviewDataRepository.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Backend::PlayFabUpdateTitleDisplayNameFailEventArgs;
using Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs;
using Backend::UpdateTitleDisplayNameFailReason;

// Settings-store key for the flag that reads 1 once the player has taken a name or closed the
// popup. It is kept apart from the profile record, so the tests check it separately from the name
// itself.
constexpr const char* NAME_SET = Backend::PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET;

// Sets nothing but the reason, so a screen under test has only that field to choose its warning
// by.
PlayFabUpdateTitleDisplayNameFailEventArgs Fail(UpdateTitleDisplayNameFailReason reason) {
    PlayFabUpdateTitleDisplayNameFailEventArgs args;
    args.FailReason = reason;
    return args;
}

// Reads the object's own switch and not that of its parents, so a part can count as active inside
// a hidden screen. Null counts as inactive: EXPECT_TRUE(Active(x)) also proves that the reference
// is bound, while EXPECT_FALSE does not.
bool Active(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveSelf();
}
// Same rule for a text: the switch belongs to the scene object that carries the component.
bool Active(const Components::UI::BorderedTextUIComponent* text) {
    return text != nullptr && text->Object().ActiveSelf();
}
bool Active(const UI::Controls::KButton* button) {
    return button != nullptr && button->Object().ActiveSelf();
}

TEST(ProfileNameRulesTest, NamesCountInUtf16UnitsAndNeedMoreThanFour) {
    // The cases separate three ways of counting. "Jürgen" is 7 bytes but 6 units. Two basketball
    // emoji are 8 bytes and 2 code points, yet 4 units, since each needs a surrogate pair; that is
    // one too few. One emoji plus "abc" gives 2 + 3 = 5 and passes. That last literal is split
    // because a hex escape swallows every hex digit after it, and a, b and c are hex digits.
    const std::pair<const char*, std::size_t> cases[] = {{"", 0},
                                                         {"Hoop", 4},
                                                         {"Swish", 5},
                                                         {"J\xC3\xBCrgen", 6},
                                                         {"\xF0\x9F\x8F\x80\xF0\x9F\x8F\x80", 4},
                                                         {"\xF0\x9F\x8F\x80"
                                                          "abc",
                                                          5}};
    for (const auto& [name, units] : cases) {
        EXPECT_EQ(ProfileNameRules::Utf16Length(name), units) << name;
        // The limit is checked against the same table, so both sides of it are covered: 4 units
        // fail and 5 pass.
        EXPECT_EQ(ProfileNameRules::IsLongEnough(name), units > 4) << name;
    }
}

TEST(SettingsMailLinkTest, TheSubjectCarriesTheIdEscapedForAQuery) {
    // The subject before escaping is "ID: 3F2A". The colon becomes %3A and the space %20, so in
    // "%203F2A" the escape ends after "%20" and the id starts at "3".
    EXPECT_EQ(SettingsMenuView::MailLink("support@tessaly.games", "3F2A"),
              "mailto:support@tessaly.games?subject=ID%3A%203F2A&body=");
    EXPECT_EQ(SettingsMenuView::MailLink("a@b", ""), "mailto:a@b?subject=ID%3A%20&body=");
    // A space has to become %20 and a plus %2B; a bare plus could be read back as a space, which
    // would change the id.
    EXPECT_EQ(SettingsMenuView::MailLink("a@b", "x y+z"), "mailto:a@b?subject=ID%3A%20x%20y%2Bz&body=");
}

// The lobby over the shipped player files: a level-6 player called "Player_1".
class ProfileAndSettingsTest : public LobbySceneFixture {
protected:
    // The repositories are reached through one shared container, so each test loads them again
    // before changing them. The order matters: the level and the name are set after the load,
    // which would otherwise put the stored values back. The review repository is not loaded here;
    // the rate popup test does that itself.
    void SetUp() override {
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::PlayerProfile>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Stats>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Settings>()));
        // Level 6 is the number the level screen test expects to read, and it lies below the level
        // 8 named there for the next court.
        players.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 6;
        Profile().PlayerProfileData().Name = "Player_1";
        // The store is shared and the popup tests leave this flag at 1. Without the reset, a later
        // check for 1 could pass although the popup had written nothing.
        Platform::SettingsStore::Shared().SetInt(NAME_SET, 0);
    }
    // Dereferences the lookup unchecked. SetUp already uses it, so the profile manager has to be
    // registered before SetUp runs, ahead of LoadLobby.
    static Application::Managers::PlayerProfileManager& Profile() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>();
    }
    static Application::Managers::PopupManager& Popups() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    }
    // Finds the popup by its path in the scene and gives null when no such object is there. The
    // tests therefore show the popup and tick a frame before asking for it.
    static ProfileNamePopup* NamePopup() {
        Platform::SceneObject* object =
            Platform::SceneObject::Find("LobbyView/PopupCanvas/PopupContainer/ProfileNamePopup");
        return object != nullptr ? object->Get<ProfileNamePopup>() : nullptr;
    }
    // Goes through the lobby view, so it is for use after LoadLobby.
    static ProfileMenuNicknameScreenView& Nickname() {
        return *View().ProfileMenuView()->NicknameScreenView();
    }
    static SettingsMenuView& Settings() { return *View().SettingsMenuView(); }
};

// Walks one open popup through a short name, four refusals and a success. The backend's answers
// are passed straight to the handlers with a null sender, so no click on Done is needed and each
// step starts from the state the last one left.
TEST_F(ProfileAndSettingsTest, TheNamePopupTakesANameTheBackendAccepts) {
    LoadLobby();
    Profile().ShowProfileNamePopup();
    engine.Tick(FRAME);
    ProfileNamePopup* popup = NamePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Popups().IsPopupOpen(ProfileNamePopup::POPUP_NAME));
    const auto& r = popup->References();
    // The field opens with the current name. "Player_1" has 8 units, which is why Done is already
    // on before anything is typed.
    EXPECT_EQ(r.InputName->GetText(), "Player_1");
    EXPECT_TRUE(r.BtnDone->Button()->IsInteractable());
    r.InputName->SetText("Hoop");
    EXPECT_FALSE(r.BtnDone->Button()->IsInteractable()) << "4 characters";

    r.InputName->SetText("Swisher");
    EXPECT_TRUE(r.BtnDone->Button()->IsInteractable());
    // The name is long enough here, so it is the refusal alone that turns Done off.
    popup->OnDisplayNameFail(nullptr, Fail(UpdateTitleDisplayNameFailReason::AlreadyInUse));
    EXPECT_TRUE(Active(r.AlreadyInUseWarning));
    EXPECT_FALSE(r.BtnDone->Button()->IsInteractable()) << "a taken name keeps Done off";
    // Any edit makes the refusal out of date: the new text clears the warning and the length rule
    // decides about Done again.
    r.InputName->SetText("Swisher2");
    EXPECT_FALSE(Active(r.AlreadyInUseWarning));
    EXPECT_TRUE(r.BtnDone->Button()->IsInteractable());
    // These two reasons say nothing about the name itself, so neither warning may show, and the
    // loading icon must be gone so that the popup does not look busy for good.
    for (auto reason : {UpdateTitleDisplayNameFailReason::Timeout, UpdateTitleDisplayNameFailReason::Other}) {
        popup->OnDisplayNameFail(nullptr, Fail(reason));
        EXPECT_FALSE(Active(r.AlreadyInUseWarning));
        EXPECT_FALSE(Active(r.ProfanityWarning));
        EXPECT_FALSE(Active(r.LoadingIcon));
    }
    popup->OnDisplayNameFail(nullptr, Fail(UpdateTitleDisplayNameFailReason::ProfaneDisplayName));
    EXPECT_TRUE(Active(r.ProfanityWarning));

    // The success arguments carry no name, so the popup has to take it from its input field, last
    // set to "Swisher2". The count ends at 1 after four failures and one success, which shows that
    // a refused name does not use up a change.
    popup->OnDisplayNameSuccess(nullptr, PlayFabUpdateTitleDisplayNameSuccessEventArgs{});
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(NAME_SET, 0), 1);
    EXPECT_EQ(Profile().PlayerProfileData().Name.value_or(""), "Swisher2");
    EXPECT_EQ(Profile().PlayerProfileData().NameChangeCount, 1);
    EXPECT_FALSE(Popups().IsPopupOpen(ProfileNamePopup::POPUP_NAME));
}

// Closing counts as a decision: the flag goes to 1 and the manager no longer allows the popup,
// while the name and the change count stay as they were.
TEST_F(ProfileAndSettingsTest, ClosingTheNamePopupOnlyMarksTheNameAsChosen) {
    LoadLobby();
    Profile().ShowProfileNamePopup();
    engine.Tick(FRAME);
    NamePopup()->OnBtnHideClicked();
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(NAME_SET, 0), 1);
    EXPECT_EQ(Profile().PlayerProfileData().Name.value_or(""), "Player_1");
    EXPECT_EQ(Profile().PlayerProfileData().NameChangeCount, 0);
    EXPECT_FALSE(Profile().AllowShowProfileNamePopup());
}

// Covers the screen before and after its single change. Whether the change is still available
// follows from NameChangeCount, which the success handler raises from 0 to 1.
TEST_F(ProfileAndSettingsTest, TheNicknameScreenOffersOneChangeAndLocksAfterIt) {
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);
    const auto& r = Nickname().References();
    EXPECT_EQ(r.TxtNicknameChangeInfo->Text(), ProfileMenuNicknameScreenView::ONE_CHANGE_TEXT);
    // With 4 units the screen swaps the Done button for its disabled twin and adds the notice,
    // where the popup keeps one button and makes it non-interactable. "Hoops", with 5, swaps them
    // back.
    r.InputName->SetText("Hoop");
    EXPECT_FALSE(Active(r.BtnDone));
    EXPECT_TRUE(Active(r.BtnDisable));
    EXPECT_TRUE(Active(r.TxtNotAvailable));
    r.InputName->SetText("Hoops");
    EXPECT_TRUE(Active(r.BtnDone));
    EXPECT_FALSE(Active(r.TxtNotAvailable));

    // As in the popup, the arguments are left at their defaults, so the accepted name "Hoops"
    // comes from the input field.
    Nickname().OnDisplayNameSuccess(nullptr, PlayFabUpdateTitleDisplayNameSuccessEventArgs{});
    EXPECT_EQ(Profile().PlayerProfileData().NameChangeCount, 1);
    EXPECT_EQ(r.TxtNicknameChangeInfo->Text(), ProfileMenuNicknameScreenView::NO_CHANGE_TEXT);
    // After the change the editable field gives way to a plain text showing the same name, so
    // there is nothing left to type into.
    EXPECT_FALSE(r.InputName->Object().ActiveSelf()) << "locked";
    EXPECT_TRUE(r.TxtName->Object().ActiveSelf());
    EXPECT_EQ(r.TxtName->GetText(), "Hoops");
    EXPECT_TRUE(Active(r.TxtWaitForNewOnes));
    // The flag marks a new name that still has to be sent. Leaving the profile tab clears it, so
    // closing the tab again without another change has nothing to send.
    EXPECT_TRUE(Nickname().IsPlayerNameUpdated());
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_FALSE(Nickname().IsPlayerNameUpdated()) << "the close sent the profile once";
}

TEST_F(ProfileAndSettingsTest, TheLevelStatsAndLoginScreensReadTheirRecords) {
    // Set before the lobby loads, so the login screen finds the link when it first reads the
    // store.
    Backend::PlayFabLoginDataStore::SetLoginPlatformIsLinked(Backend::PlayFabLoginPlatformId::Facebook, true);
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);
    const auto& level = View().ProfileMenuView()->LevelScreenView()->References();
    EXPECT_EQ(level.TxtPlayerLevel->Text(), "6");
    EXPECT_EQ(level.TxtNextCourtInfo->GetText(), "Court 4 will open at level 8");
    const auto& stats = View().ProfileMenuView()->StatsScreenView()->References();
    // With no games played the win ratio has nothing to divide by; it must still read "0%".
    EXPECT_EQ(stats.TxtPlayedValue->Text(), "0");
    EXPECT_EQ(stats.TxtWinRatio->Text(), "0%");
    EXPECT_EQ(stats.TxtPoints3->Text(), "0%");
    const auto& login = View().ProfileMenuView()->LoginScreenView()->References();
    // Facebook is shown as disabled because it is linked. Apple looks the same although this test
    // links only Facebook.
    EXPECT_FALSE(Active(login.BtnFacebook));
    EXPECT_FALSE(Active(login.BtnApple));
    EXPECT_TRUE(Active(login.ImgBtnFacebookDisable));
    EXPECT_TRUE(Active(login.ImgBtnAppleDisable));
    // The login store is static, so the link would otherwise carry over into later tests.
    Backend::PlayFabLoginDataStore::SetLoginPlatformIsLinked(Backend::PlayFabLoginPlatformId::Facebook,
                                                             false);
}

// Each click is followed by one frame and then checked in two places, the stored value and the
// mark on the screen. Both settings are switched there and back, since a switch that works in one
// direction only would pass a single click.
TEST_F(ProfileAndSettingsTest, TheSettingsSwitchesStoreAtOnceAndTheHoopFlipsBothWays) {
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Settings);
    const auto& r = Settings().References();
    for (auto* on : {r.GoMusicOn, r.GoMusicCourtOn, r.GoSfxOn, r.GoHapticOn}) EXPECT_TRUE(Active(on));
    EXPECT_TRUE(Active(r.GoHoopSideLeft));
    // The click area lies on the side that is not chosen: with the hoop on the left, the right
    // side is the one to tap.
    EXPECT_TRUE(Active(r.GoHoopSideRightClickArea));
    EXPECT_FALSE(Active(r.TxtPlayFabId)) << "never logged in: no id line";

    r.BtnMusic->Button()->Click();
    engine.Tick(FRAME);
    // The fallback is the opposite of the expected value on purpose. If "Music" had never been
    // written, this would return 1 and fail; the check after the second click uses 0 for the same
    // reason.
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt("Music", 1), 0);
    EXPECT_TRUE(Active(r.GoMusicOff));
    r.BtnMusic->Button()->Click();
    engine.Tick(FRAME);
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt("Music", 0), 1);

    auto* hoop = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Settings>();
    r.BtnHoopSide->Button()->Click();
    engine.Tick(FRAME);
    EXPECT_EQ(hoop->GetPlayerHoopSide(), Common::HoopSide::Right);
    // One switch moves both settings: the block side follows the hoop side.
    EXPECT_EQ(hoop->GetPlayerBlockSide(), Data::BlockSide::Right);
    // Looks into the stored text and not only the repository, which proves that the click itself
    // saves, with no separate save call.
    EXPECT_NE(folders.ReadStored("Data/Common/Settings").find("\"Right\""), std::string::npos);
    r.BtnHoopSide->Button()->Click();
    engine.Tick(FRAME);
    EXPECT_EQ(hoop->GetPlayerHoopSide(), Common::HoopSide::Left);
    EXPECT_NE(folders.ReadStored("Data/Common/Settings").find("\"Left\""), std::string::npos);
    EXPECT_TRUE(Active(r.GoHoopSideLeft));
}

TEST_F(ProfileAndSettingsTest, TheIdIsCopiedWithANoticeForASecondAndMailedInTheSubject) {
    // Set before the lobby loads so that the settings tab has an id to show, copy and mail.
    Backend::PlayFabLoginDataStore::SetPlayFabId("3F2A");
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Settings);
    const auto& r = Settings().References();
    EXPECT_EQ(r.TxtPlayFabId->Text(), "PlayFab Id : 3F2A");
    Settings().OnBtnCopyPlayFabIdClicked();
    EXPECT_TRUE(Active(r.TxtCopied));
    EXPECT_EQ(Platform::Device::ClipboardText(), "3F2A");
    // The notice lasts one second; 1.1 seconds of frames gets just past its end.
    engine.RunFor(1.1, FRAME);
    EXPECT_FALSE(Active(r.TxtCopied));
    Settings().OnBtnMailClicked();
    // Has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(Platform::Device::OpenedUrls().empty());
    EXPECT_EQ(Platform::Device::OpenedUrls().back(),
              "mailto:support@tessaly.games?subject=ID%3A%203F2A&body=");
    // The id lives in a static store, and the switches test expects no id line.
    Backend::PlayFabLoginDataStore::SetPlayFabId("");
}

TEST_F(ProfileAndSettingsTest, TheRatePopupQueuesBehindAnOpenOne) {
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    // SetUp leaves this repository out. It is loaded ahead of the lobby so that the settings tab
    // can decide from it whether to offer rating.
    players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Review>()));
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Settings);
    const auto& r = Settings().References();
    ASSERT_TRUE(Active(r.GoRateContainer)) << "a new player may rate";
    Profile().ShowProfileNamePopup();
    engine.Tick(FRAME);
    // The name popup is still open, so the request may only wait: nothing new opens and the queue
    // holds exactly one entry.
    Settings().OnBtnRateUsClicked();
    EXPECT_FALSE(Popups().IsPopupOpen(SettingsMenuView::RATE_POPUP));
    ASSERT_EQ(Popups().PopupQueueList().size(), 1u);
    NamePopup()->OnBtnHideClicked();
    // Closing the first popup is enough to bring up the waiting one, with no second click on the
    // rate button; the frames give the queue time to move on.
    engine.RunFor(0.3, FRAME);
    EXPECT_TRUE(Popups().IsPopupOpen(SettingsMenuView::RATE_POPUP));
}

// Each item shows the look of its state; its button makes the id the player's own, and hiding
// unbinds it. (The lobby here has no catalogue, so the pictures stay their template look.)
TEST_F(ProfileAndSettingsTest, TheAvatarAndBallItemsShowTheirStateAndChooseTheirId) {
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);
    Platform::SceneObject* avatarObject =
        Platform::ObjectTemplates::Instantiate(ProfileMenuViewAvatarListItemUI::TEMPLATE_NAME);
    Platform::SceneObject* ballObject =
        Platform::ObjectTemplates::Instantiate(ProfileMenuViewBallListItemUI::TEMPLATE_NAME);
    ASSERT_NE(avatarObject, nullptr);
    ASSERT_NE(ballObject, nullptr);
    auto* avatar = avatarObject->Get<ProfileMenuViewAvatarListItemUI>();
    auto* ball = ballObject->Get<ProfileMenuViewBallListItemUI>();
    // Taken from the manager's own list so that the id is one it knows; the list must not be
    // empty.
    const std::string avatarId = Profile().PlayerProfileAvatarIdList().back();

    auto avatarData = std::make_shared<ProfileMenuViewAvatarListItemUIData>();
    avatarData->AvatarId = avatarId;
    avatarData->State = ProfileMenuViewAvatarListItemUIState::Selected;
    avatar->SetData(avatarData);
    avatar->Show();
    const ProfileMenuListItemReferences& a = avatar->References();
    EXPECT_TRUE(a.TransformStateSelected->ActiveSelf());
    EXPECT_FALSE(a.TransformStateNormal->ActiveSelf());
    // The test changes the data through its own pointer and calls only Refresh. The item must
    // therefore keep the shared object it was given and read the state again, not remember the
    // state from SetData.
    avatarData->State = ProfileMenuViewAvatarListItemUIState::Normal;
    avatar->Refresh();
    EXPECT_TRUE(a.TransformStateNormal->ActiveSelf());
    EXPECT_FALSE(a.TransformStateSelected->ActiveSelf());
    a.BtnSelect->Button()->Click();
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Profile().PlayerProfileData().AvatarId, avatarId);

    // The state is left at its default, which the check after Show expects to be the normal look.
    auto ballData = std::make_shared<ProfileMenuViewBallListItemUIData>();
    ballData->BallId = "7";
    ball->SetData(ballData);
    ball->Show();
    const ProfileMenuListItemReferences& b = ball->References();
    EXPECT_TRUE(b.TransformStateNormal->ActiveSelf());
    b.BtnSelect->Button()->Click();
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Profile().PlayerProfileData().BallId, "7");
    ball->Hide();
    // Moves the choice away from "7" first. Otherwise the id would still be "7" from the earlier
    // click, and a hidden item that wrongly answered could not be told from one that did nothing.
    Profile().SetBall("0");
    b.BtnSelect->Button()->Click();
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Profile().PlayerProfileData().BallId, "0") << "a hidden item answers nothing";
}

// Checks only that both captures succeed; the pictures are not compared with anything. The test is
// skipped where the fonts are not available.
TEST_F(ProfileAndSettingsTest, ScreenshotOfTheLevelScreenAndTheSettings) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);
    // Runs some frames after the tab change so that the capture does not catch the screen in its
    // first moment.
    engine.RunFor(0.3, FRAME);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("profile-level.png"), 1920, 1080));
    Lobby().ChangeLobbyMenu(LobbyMenu::Settings);
    engine.RunFor(0.3, FRAME);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("settings.png"), 1920, 1080));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
