// Linking the guest account on the local backend, through the backend service as the profile
// screen calls it and through the login popups as the player answers them: a plain link, a
// cancelled sign-in, an identity held by another account (keep this device's data, or
// restore the other account), the failures and their popup, and the mends: a cancel that
// releases nothing, and a restore whose download fails leaving both accounts as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountLinkingFixture.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "backend/login/PlayFabLoginPlatform_Facebook_Processor.h"
#include "framework/core/KMissing.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/sdk/AppleAuth.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::AnalyticsParameter;
using Platform::BackendCallNames;
using Platform::BackendClient;
using Platform::Facebook;
using Mode = LoginSelectAccountPopupMode;

// The level in the device's level file, as a restore's download leaves it.
int LevelOnDisk() {
    // The first folder whose Level file has text decides, so the order of Folders() counts when
    // more than one holds a copy. With no text anywhere the result is -1, which no test here saves
    // as a level. Text that isn't JSON, or has no PlayerLevelData.Level, makes the parser or
    // get<int>() throw, so a damaged file is not mistaken for an absent one.
    for (const std::string& folder : PlayFabDataTransferProvider::Folders()) {
        const std::string text = PlayFabDataTransferProvider::ReadUploadText(folder, "Level");
        if (text.empty()) continue;
        return nlohmann::json::parse(text)["PlayerLevelData"]["Level"].get<int>();
    }
    return -1;
}

TEST_F(AccountLinkingTest, ALinkSignsInThenLinksAndReportsItAndAUserSignedInIsLinkedAtOnce) {
    LogInAsGuest("device-A");
    SaveLevel(4);
    // The answer is queued before the link, because the sign-in that LinkAccount starts takes its
    // outcome from this queue.
    Facebook::QueueSignIn("alice");
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));

    // Comparing the whole list pins the number of completions as well as the outcome: a callback
    // that fired twice would give {true, true} and fail here.
    EXPECT_EQ(linkCompleted, std::vector<bool>{true});
    EXPECT_TRUE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    EXPECT_FALSE(popups->IsPopupOpen());
    const auto completed = Events("Connect_Completed");
    // This has to be an ASSERT, since completed[0] is read next and an empty list would be indexed
    // out of range.
    ASSERT_EQ(completed.size(), 1u);
    // Level is the 4 saved above. A plain link reports SignUp with Old_Level 0; a conflict settled
    // for this device reports NewProfile, and a restore reports OldProfile with the other
    // account's level, as the tests below expect.
    for (const AnalyticsParameter& p :
         {AnalyticsParameter{"Level", 4}, AnalyticsParameter{"FromScreen", "Profile"},
          AnalyticsParameter{"Method", "Facebook"}, AnalyticsParameter{"Type", "SignUp"},
          AnalyticsParameter{"Old_Level", 0}})
        EXPECT_TRUE(Has(completed[0], p)) << p.name;
    // The calls are held in a variable so that begin() and end() belong to one list, however
    // SentCalls() hands it out.
    auto linked = BackendClient::SentCalls();
    EXPECT_EQ(
        std::count_if(linked.begin(), linked.end(),
                      [](const auto& call) { return call.Name == BackendCallNames::LINK_FACEBOOK_ACCOUNT; }),
        1);

    // A second link while alice is still signed in asks for no sign-in.
    const int signIns = Facebook::LogInCount();
    // Without this the first link's entry would still be in the list, and the wait below would end
    // at once without the second link having answered.
    linkCompleted.clear();
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
    EXPECT_EQ(linkCompleted, std::vector<bool>{true});
    EXPECT_EQ(Facebook::LogInCount(), signIns);

    // Neither the token nor the custom id is ever logged.
    for (const auto& line : log.Lines()) {
        // Searching for the name together with its colon catches a token whatever follows the
        // colon.
        EXPECT_EQ(line.text.find("alice:"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("device-A"), std::string::npos) << line.text;
    }
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayFabService", "account linking"), 0);
}

TEST_F(AccountLinkingTest, ACancelledSignInReportsTheFailureAndShowsNoPopup) {
    LogInAsGuest("device-A");
    Facebook::QueueSignInCancel();
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
    // A cancel counts as an answer from the player, so it ends in a completion with false. A
    // failed link call, in the next test, opens a popup instead and leaves linkCompleted empty.
    EXPECT_EQ(linkCompleted, std::vector<bool>{false});
    EXPECT_FALSE(popups->IsPopupOpen());
    const auto failed = Events("Connect_Failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(Has(failed[0], {"Method", "Facebook"}));
    // The process stops at the sign-in: with no identity to send, the backend is not asked for a
    // link.
    EXPECT_TRUE(Sent(BackendCallNames::LINK_FACEBOOK_ACCOUNT).empty());
}

TEST_F(AccountLinkingTest, AnIdentityHeldElsewhereAsksForAChoiceAndOtherFailuresForATryAgain) {
    // The conflict needs two accounts. Account A on device-A gets alice at level 12, then this
    // device becomes device-B at level 3 and tries to link alice as well. The differing levels let
    // later checks tell whose data they are looking at.
    MakeLinkedAccountA("alice", 12);
    ConflictOnDeviceB("alice", 3);
    EXPECT_TRUE(linkCompleted.empty()) << "the popups take over";
    EXPECT_FALSE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    EXPECT_EQ(selectPopup->CurrentMode(), Mode::Init);
    EXPECT_TRUE(Events("Connect_Completed").empty());
    // The choice popup from the conflict is closed here, so that the rounds below start with no
    // popup open.
    popups->HideAll();

    // A link that goes unanswered, and one refused without network: the fail popup for
    // the platform, and no completion.
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "no answer");
        if (offline)
            BackendClient::SetOffline(true);
        else
            BackendClient::SetNoAnswer(BackendCallNames::LINK_FACEBOOK_ACCOUNT, true);
        // bob is put in place as already signed in, so the link goes out without a sign-in and the
        // failure can only come from the link call itself.
        Facebook::SetLoggedInUser("bob");
        playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
        // The limit of 30 s has to outlast the link's own time-out, because in the first round
        // nothing but that time-out ends the call.
        ASSERT_TRUE(RunUntil([&] { return popups->IsPopupOpen(LoginFailPopup::POPUP_NAME); }, 30.0));
        EXPECT_EQ(failPopup->Data()->LoginPlatformId, PlayFabLoginPlatformId::Facebook);
        EXPECT_TRUE(linkCompleted.empty());
        // Both switches are static and are put back whichever round set them; otherwise the second
        // round would still carry the first one's unanswered link, and it would no longer be clear
        // which failure was tested.
        BackendClient::SetOffline(false);
        BackendClient::SetNoAnswer(BackendCallNames::LINK_FACEBOOK_ACCOUNT, false);
        popups->HideAll();
    }
}

TEST_F(AccountLinkingTest, KeepingThisDevicesDataMovesTheIdentityHereAndChangesNothingElse) {
    MakeLinkedAccountA("alice", 12);
    ConflictOnDeviceB("alice", 3);
    const LoginSelectAccountPopup::SceneReferences& r = selectPopup->References();
    // The choice takes two presses: the first swaps the main buttons for a confirmation panel, and
    // the second, in that panel, sends the forced link. Nothing is decided until then.
    Press(r.BtnUseCurrentAccount);
    EXPECT_EQ(selectPopup->CurrentMode(), Mode::UseCurrentAccount);
    EXPECT_FALSE(r.ButtonContainerMain->ActiveSelf());
    Press(r.BtnConfirmUseCurrentAccount);
    ASSERT_TRUE(RunUntil([&] { return !selectCompleted.empty(); }, 10.0));

    EXPECT_EQ(selectCompleted, std::vector<bool>{true});
    EXPECT_FALSE(popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME));
    EXPECT_TRUE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    // The guid decides which account the next start logs in to, and the PlayFab id names the
    // account of this session. Both have to stay with B, or the device would change accounts
    // although its own data was kept.
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), "device-B");
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountB);
    const auto completed = Events("Connect_Completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(Has(completed[0], {"Type", "NewProfile"}));
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayFabServiceModuleLogin", "AppController"), 0) << "no restart";

    // alice's identity now reaches B; A still logs in by its custom id.
    PlayFabLoginPlatform_Facebook_Processor probe;
    // The probe is a real platform login that overwrites the ids in PlayFabLoginDataStore, so it
    // has to come after the checks on B above. alice is still signed in to Facebook, which is why
    // it needs no sign-in.
    probe.Init();
    // Empty means that no callback has come yet, which a plain bool could not tell from a failure.
    // The callbacks write to this local by reference, so the wait below must end before it goes
    // out of scope.
    std::optional<bool> outcome;
    probe.LoginWithPlayFab([&] { outcome = true; }, [&](const auto&) { outcome = false; });
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 10.0));
    EXPECT_TRUE(*outcome);
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountB);
    LogInAsGuest("device-A");
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountA);
}

TEST_F(AccountLinkingTest, RestoringTheOtherAccountTakesItsIdAndDataThenRestarts) {
    MakeLinkedAccountA("alice", 12);
    ConflictOnDeviceB("alice", 3);
    const LoginSelectAccountPopup::SceneReferences& r = selectPopup->References();
    Press(r.BtnUseOldAccount);
    Press(r.BtnConfirmUseOldAccount);
    // The limit is longer than for a forced link, since a restore first logs in to the other
    // account and then downloads its data.
    ASSERT_TRUE(RunUntil([&] { return !selectCompleted.empty(); }, 20.0));

    EXPECT_EQ(selectCompleted, std::vector<bool>{true});
    // The guid, the session's id, the linked flag and the files have to agree after a restore.
    // With A's guid but B's files, for example, the restart would load level 3 into the account
    // that had reached 12.
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), "device-A") << "the next start logs in to A";
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountA);
    EXPECT_TRUE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    EXPECT_EQ(LevelOnDisk(), 12) << "A's files are on the device for the restart to load";
    EXPECT_FALSE(popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME));
    // The reset is seen indirectly: it looks for an app controller, finds none here and logs one
    // line. So 1 stands for a single reset, and the 0 in the neighbouring tests for none.
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayFabServiceModuleLogin", "AppController"), 1)
        << "the app is reset (no app controller in this test)";
    const auto completed = Events("Connect_Completed");
    ASSERT_EQ(completed.size(), 1u);
    // Level is the 3 this device had before the restore and Old_Level the 12 of the account
    // brought back, although the level file already reads 12 by the time of this check.
    for (const AnalyticsParameter& p :
         {AnalyticsParameter{"Level", 3}, AnalyticsParameter{"Type", "OldProfile"},
          AnalyticsParameter{"Old_Level", 12}})
        EXPECT_TRUE(Has(completed[0], p)) << p.name;
}

TEST_F(AccountLinkingTest, ARestoreWhoseDownloadFailsLeavesTheDeviceOnItsOwnAccountAndTheOtherCopyAlone) {
    MakeLinkedAccountA("alice", 12);
    ConflictOnDeviceB("alice", 3);
    const LoginSelectAccountPopup::SceneReferences& r = selectPopup->References();
    Press(r.BtnUseOldAccount);
    // Muting just this call lets the restore's login to A succeed and makes the download after it
    // fail. That is the delicate moment, as the session is on A while the files are still B's.
    // Going offline, as the next test does, would stop the restore one step earlier.
    BackendClient::SetNoAnswer(BackendCallNames::GET_USER_DATA, true);
    Press(r.BtnConfirmUseOldAccount);
    // These checks run right after the press, with no frame in between. Both confirm buttons are
    // locked while the restore is under way, so that neither a second restore nor a forced link
    // can start beside it.
    EXPECT_TRUE(r.GoIconLoadingAnimOldAccount->ActiveSelf());
    EXPECT_FALSE(r.BtnConfirmUseOldAccount->Button()->IsInteractable());
    EXPECT_FALSE(r.BtnConfirmUseCurrentAccount->Button()->IsInteractable());
    ASSERT_TRUE(RunUntil([&] { return !selectCompleted.empty(); }, 40.0));
    BackendClient::SetNoAnswer(BackendCallNames::GET_USER_DATA, false);
    // The way back to B is a login of its own and may still be running when selectCompleted
    // reports the failure, so it gets its own wait. The backend answers downloads again by now.
    ASSERT_TRUE(RunUntil([&] { return PlayFabLoginDataStore::PlayFabId() == accountB; }, 10.0));

    EXPECT_EQ(selectCompleted, std::vector<bool>{false});
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), "device-B");
    EXPECT_TRUE(PlayFabLoginDataStore::LoggedIn) << "logged in again as the device's own account";
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayFabServiceModuleLogin", "AppController"), 0) << "no restart";
    // The popup waits in its panel, usable again.
    EXPECT_TRUE(popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME));
    EXPECT_EQ(selectPopup->CurrentMode(), Mode::UseOldAccount);
    EXPECT_FALSE(r.GoIconLoadingAnimOldAccount->ActiveSelf());
    EXPECT_TRUE(r.BtnConfirmUseOldAccount->Button()->IsInteractable());
    EXPECT_EQ(LevelOnDisk(), 3);

    // The device's next save goes to its own account: A's copy still holds A's level.
    UploadAll();
    // Setting the file to 1 after the upload makes the last check conclusive. The expected 12 can
    // only come from A's copy in the cloud: a 3 would mean that B's save had landed there, and a 1
    // that the download wrote nothing.
    SaveLevel(1);
    LogInAsGuest("device-A");
    std::optional<bool> read;
    playFab->ReadCloudDataAll([&](bool success) { read = success; });
    // The two asserts belong in this order: the first makes sure an answer came, because
    // dereferencing an empty optional is undefined, and the second that the answer was a success.
    ASSERT_TRUE(RunUntil([&] { return read.has_value(); }, 20.0));
    ASSERT_TRUE(*read);
    EXPECT_EQ(LevelOnDisk(), 12);
}

TEST_F(AccountLinkingTest, ARestoreLoginThatFailsShowsTheFailPopupOverTheChoice) {
    MakeLinkedAccountA("alice", 12);
    ConflictOnDeviceB("alice", 3);
    Press(selectPopup->References().BtnUseOldAccount);
    // The network goes down only now, since both accounts and the conflict had to be set up
    // through the backend first. The restore then fails at its first step, the login.
    BackendClient::SetOffline(true);
    Press(selectPopup->References().BtnConfirmUseOldAccount);
    ASSERT_TRUE(RunUntil([&] { return !selectCompleted.empty(); }, 10.0));
    EXPECT_EQ(selectCompleted, std::vector<bool>{false});
    // The failure popup opens on top and the choice stays open beneath it, so the player still has
    // both options once the failure is dismissed.
    EXPECT_TRUE(popups->IsPopupOpen(LoginFailPopup::POPUP_NAME));
    EXPECT_TRUE(popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME));
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), "device-B");
    BackendClient::SetOffline(false);
}

TEST_F(AccountLinkingTest, ACancelInAPanelGoesBackAndALateSuccessStillHides) {
    MakeLinkedAccountA("alice", 12);
    ConflictOnDeviceB("alice", 3);
    const LoginSelectAccountPopup::SceneReferences& r = selectPopup->References();
    Press(r.BtnUseCurrentAccount);
    // Before a confirmation there is nothing to undo, so this cancel merely swaps the panel for
    // the main buttons again.
    Press(r.BtnCancelUseCurrentAccount);
    EXPECT_EQ(selectPopup->CurrentMode(), Mode::Init);
    EXPECT_TRUE(r.ButtonContainerMain->ActiveSelf());

    Press(r.BtnUseCurrentAccount);
    // The forced link's answer takes a second; the player goes back meanwhile.
    BackendClient::SetLatency(BackendCallNames::LINK_FACEBOOK_ACCOUNT, 1.0f);
    Press(r.BtnConfirmUseCurrentAccount);
    // This proves that the answer is still on its way; had it arrived already, the cancel below
    // would not be tested against a running link.
    EXPECT_TRUE(selectCompleted.empty());
    Press(r.BtnCancelUseCurrentAccount);
    // Going back does not recall the request. The popup merely returns to its first panel, with
    // the loading icon off and both confirm buttons usable again.
    EXPECT_EQ(selectPopup->CurrentMode(), Mode::Init);
    EXPECT_FALSE(r.GoIconLoadingAnimCurrentAccount->ActiveSelf());
    EXPECT_TRUE(r.BtnConfirmUseCurrentAccount->Button()->Interactable());
    EXPECT_TRUE(r.BtnConfirmUseOldAccount->Button()->Interactable());
    // The late answer still counts: the backend has moved the identity by then, so the popup
    // reports success and closes from its first panel instead of offering a choice that is already
    // settled.
    ASSERT_TRUE(RunUntil([&] { return !selectCompleted.empty(); }, 10.0));
    EXPECT_EQ(selectCompleted, std::vector<bool>{true});
    EXPECT_FALSE(popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME));
}

TEST_F(AccountLinkingTest, TheFailPopupsCancelEndsTheWaitAndLeavesALaterLinkWorking) {
    LogInAsGuest("device-A");
    Facebook::SetLoggedInUser("erin");
    BackendClient::SetNoAnswer(BackendCallNames::LINK_FACEBOOK_ACCOUNT, true);
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    ASSERT_TRUE(RunUntil([&] { return popups->IsPopupOpen(LoginFailPopup::POPUP_NAME); }, 30.0));
    BackendClient::SetNoAnswer(BackendCallNames::LINK_FACEBOOK_ACCOUNT, false);
    EXPECT_EQ(failPopup->References().TxtInfo->Text(), "OOPS!\nSIGN IN FAILED!");

    Press(failPopup->References().BtnCancel);
    // There is no wait before this check, so the cancel has to report within the press itself.
    // Until then the failed link had left the profile screen without an answer.
    EXPECT_EQ(linkCompleted, std::vector<bool>{false}) << "the profile screen stops waiting";
    EXPECT_FALSE(popups->IsPopupOpen(LoginFailPopup::POPUP_NAME));

    // Nothing was released: a later link of the run completes.
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    // The false from the cancel stays in the list, so the wait is for a second entry; waiting for
    // a list that is not empty would end at once.
    ASSERT_TRUE(RunUntil([&] { return linkCompleted.size() == 2; }, 10.0));
    EXPECT_EQ(linkCompleted, (std::vector<bool>{false, true}));
}

TEST_F(AccountLinkingTest, TryAgainStartsANewProcessWithAFreshPairOnThePopupsPlatform) {
    LogInAsGuest("device-A");
    Facebook::SetLoggedInUser("frank");
    BackendClient::SetOffline(true);
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    ASSERT_TRUE(RunUntil([&] { return popups->IsPopupOpen(LoginFailPopup::POPUP_NAME); }, 10.0));
    BackendClient::SetOffline(false);
    // The pointer is kept for its address alone. Once a new process has started, the old processor
    // may be gone, so it must not be dereferenced.
    const PlayFabLoginPlatformProcessor* first = Module().PlatformProcessor();

    Press(failPopup->References().BtnTryAgain);
    EXPECT_FALSE(popups->IsPopupOpen(LoginFailPopup::POPUP_NAME));
    EXPECT_NE(Module().PlatformProcessor(), first);
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
    // A single true shows that the failed first attempt reported nothing: its completion stayed
    // open until the new process answered for the same request.
    EXPECT_EQ(linkCompleted, std::vector<bool>{true});
}

TEST_F(AccountLinkingTest, TheLoginPopupOffersFacebookOnlyAndLinksWithIt) {
    LogInAsGuest("device-A");
    ASSERT_TRUE(popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
        LoginPopup::POPUP_NAME, std::make_shared<LoginPopupData>(), false)));
    const LoginPopup::SceneReferences& r = loginPopup->References();
    EXPECT_EQ(r.TxtInfo->Text(), "CONNECT TO SAVE\nYOUR PROGRESS");
    EXPECT_FALSE(r.BtnApple->Object().ActiveSelf());
    Facebook::QueueSignIn("gina");
    Press(r.BtnFacebook);
    // The popup closes within the press, before the sign-in or the link has answered, so a failure
    // would later open its own popup without this one in the way.
    EXPECT_FALSE(popups->IsPopupOpen(LoginPopup::POPUP_NAME));
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
    EXPECT_EQ(linkCompleted, std::vector<bool>{true});
}

TEST_F(AccountLinkingTest, AnAccountLinkedToAnotherIdentityAsksTooAndARestoreOfAnUnheldIdentityFails) {
    LogInAsGuest("device-B");
    Facebook::QueueSignIn("bob");
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    // This first link has to go through completely, because the refusal tested below depends on
    // the account already holding bob.
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
    ASSERT_EQ(linkCompleted, std::vector<bool>{true});

    // carol is nobody's yet, but this account holds bob: the backend answers 1011.
    Facebook::QueueSignIn("carol");
    // bob is still signed in to Facebook at this point, and LinkAccount would use him without
    // asking. Signing him out forces a new sign-in, which takes carol from the queue.
    Facebook::LogOut();
    playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
    ASSERT_TRUE(RunUntil([&] { return popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME); }, 10.0));
    EXPECT_TRUE(log.Contains("StartProcess_LinkAccount: Fail (Error: AccountAlreadyLinked)"));

    // No account holds carol to restore: the login answers 1001 and the fail popup opens.
    Press(selectPopup->References().BtnUseOldAccount);
    Press(selectPopup->References().BtnConfirmUseOldAccount);
    ASSERT_TRUE(RunUntil([&] { return !selectCompleted.empty(); }, 10.0));
    EXPECT_EQ(selectCompleted, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("LoginWithPlayFab(): Fail -> loginFailPopup.Show() (Error: AccountNotFound)"));
    EXPECT_TRUE(popups->IsPopupOpen(LoginFailPopup::POPUP_NAME));
    // After a failed download the device is logged in to its own account again, but a failed login
    // ends without that step. The guid stays device-B all the same, so the next start still
    // reaches the device's own account.
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn) << "a failed restore login leaves the run logged out";
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), "device-B");
}

TEST_F(AccountLinkingTest, AnAppleTokenOfThisRunIsLinkedWithoutASignIn) {
    LogInAsGuest("device-A");
    Platform::AppleAuth::SetSupported(true);
    // The token is written straight into the data store, where a completed Apple sign-in would
    // have left it. LinkAccount finds it there and goes directly to the link, hence the login
    // count of 0 below.
    PlayFabLoginDataStore::AppleLoginAccessToken = "hana:1";
    playFab->LinkAccount(PlayFabLoginPlatformId::Apple);
    ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
    EXPECT_EQ(linkCompleted, std::vector<bool>{true});
    EXPECT_EQ(Platform::AppleAuth::LoginCount(), 0);
    EXPECT_EQ(Sent(BackendCallNames::LINK_APPLE).size(), 1u);
    EXPECT_TRUE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple));
    const auto completed = Events("Connect_Completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(Has(completed[0], {"Method", "Apple"}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
