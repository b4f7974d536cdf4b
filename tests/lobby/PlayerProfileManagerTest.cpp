/*
 * Runs the player profile manager against a local backend and a fresh data folder, and compares
 * three places: the record in memory, the stored file and the requests the backend received. A
 * test usually stores a profile file, loads it with LoadPlayerFiles, scripts the backend's reply
 * and calls Launch, which begins the manager and runs frames until the replies are in. Memory and
 * file can differ on purpose, because values from backend replies wait for the next save. Relaunch
 * reads the files again and so shows what really survived.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateDataRepository.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/commands/CommandTestSupport.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "characters/application/BallManager.h"
#include "characters/application/data/BallDataRepository.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/ProfileConfigDataRepository.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TextAssets.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace {

namespace Backend = Tessaly::Swishvale::Backend;
namespace Data = Tessaly::Swishvale::Data;
namespace Platform = Tessaly::Platform;
using Platform::Json;
using Tessaly::BackendSim::BackendService;
using Tessaly::BackendSim::CloudFunctionResult;
using Tessaly::Core::KEventSender;
using Tessaly::Core::MissingLine;
using Tessaly::Swishvale::App::ConfigRepositoryContainer;
using Tessaly::Swishvale::App::RepositoryContainer;
using Tessaly::Swishvale::Application::Managers::PlayerProfileManager;
using Tessaly::Swishvale::Application::Managers::PlayerProfileManagerAvatarChangedEventArgs;
using Tessaly::Swishvale::Application::Managers::PlayerProfileManagerBallChangedEventArgs;
using Tessaly::Swishvale::Application::Managers::PlayerProfileManagerNameChangedEventArgs;
using Tessaly::Swishvale::Infrastructure::Backend::PlayFabCommandManager;
using Tessaly::Swishvale::Infrastructure::Backend::Testing::CommandTest;
using Tessaly::Swishvale::Infrastructure::Backend::Testing::ScriptedTransport;

constexpr const char* PROFILE_KEY = "Data/Common/PlayerProfile";
constexpr const char* UPDATE_FUNCTION = "Player_UpdateProfile";

// The manager over the real shipped defaults and a fresh data folder, a logged-in player on the
// local backend, and the game's command registry. "Player_UpdateProfile" answers with the
// profile it was sent unless a test scripts another answer.
class PlayerProfileManagerTest : public CommandTest {
protected:
    // The base fixture comes first, as the backend and the login are needed by all that follows.
    // The level manager is set before any launch because the profile update takes its level and XP
    // from it.
    void SetUp() override {
        CommandTest::SetUp();
        PlayFabCommandManager::Instance().Begin();
        // The level and XP the profile carries are the level manager's.
        Platform::SceneObject::Create("AppManagerContainer")
            ->AddBehaviour<Tessaly::Swishvale::App::AppManagerContainer>()
            ->Set<Tessaly::Swishvale::App::AppManagerSlot::Level>(
                std::make_unique<Tessaly::Swishvale::Application::Managers::LevelManager>());
        // The standard reply is a success with an empty record, which carries no image and so
        // leaves the avatar alone.
        AnswerUpdateWith(CloudFunctionResult::Success(Json::object()));
        LoadPlayerFiles();
        ConfigRepositoryContainer::Instance().Init();
        ConfigRepositoryContainer::Instance().Launch();
    }
    void TearDown() override {
        // A manager that is still held must stop listening before it is destroyed, and a test that
        // never launched has none.
        if (manager) manager->UnRegister();
    }

    // The player files as a launch reads them from the data folder.
    static void LoadPlayerFiles() {
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Launch();
    }
    // The managers' launch steps, then the frames the backend needs to answer.
    PlayerProfileManager& Launch() {
        // Some tests launch several times in a loop. The earlier manager is unregistered before it
        // is replaced, so only one reacts to replies. The reference returned by the previous call
        // is invalid from here on.
        if (manager) manager->UnRegister();
        manager = std::make_unique<PlayerProfileManager>();
        manager->Build();
        manager->Begin();
        manager->Register();
        // Both launch requests, the profile update and the backend's player profile, are answered
        // within these frames.
        Run(0.5);
        return *manager;
    }
    // A new run of the game over the same data folder: the files are read again.
    PlayerProfileManager& Relaunch() {
        // Needs an earlier Launch, since the manager is used without a check. It is gone before
        // the files are reloaded, so the old manager cannot touch the new data, and changes that
        // were never saved are lost as in a real restart.
        manager->UnRegister();
        manager.reset();
        LoadPlayerFiles();
        return Launch();
    }

    void AnswerUpdateWith(CloudFunctionResult result) { Answer(UPDATE_FUNCTION, std::move(result)); }

    // A new local backend whose accounts are seen in `countryCode` ("" for none), logged in.
    void UseBackendInCountry(const std::string& countryCode) {
        Tessaly::BackendSim::BackendServiceOptions options;
        // A database for each country code keeps the accounts of the two backends apart.
        options.databasePath = folder.File("backend-" + countryCode + ".sqlite");
        options.countryCode = countryCode;
        auto otherService = std::make_unique<BackendService>(options);
        auto otherTransport = std::make_unique<ScriptedTransport>(*otherService);
        // The order protects the pointers. The client is switched to the new transport first, then
        // the old transport is released, and the old service last, because a transport refers to
        // the service it was built on.
        Platform::BackendClient::SetTransport(otherTransport.get());
        transport = std::move(otherTransport);
        service = std::move(otherService);
        // The new backend does not know the player yet, so the login and the scripted answer are
        // done again for it.
        LogIn();
        AnswerUpdateWith(CloudFunctionResult::Success(Json::object()));
    }

    // Goes through the container each time, so it gives the current collection after a reload. A
    // reference kept across LoadPlayerFiles should not be relied on.
    static Data::PlayerProfileDataCollection& Collection() {
        return *RepositoryContainer::Instance()
                    .Get<Tessaly::Swishvale::App::RepositorySlot::PlayerProfile>()
                    ->DataCollection();
    }
    static Data::PlayerProfileData& Stored() { return Collection().PlayerProfileData; }
    std::string StoredFile() const { return folders.ReadStored(PROFILE_KEY); }
    // Parses the file anew at each call and throws if there is no valid JSON in it.
    Json StoredJson() const { return Json::parse(StoredFile()); }

    // Marks the in-memory record so the next save of the file shows.
    static void MarkUnsaved() { Stored().CountryCode = "ZZ"; }
    // True only if something saved the profile after the mark: the file then holds "ZZ", otherwise
    // the older value. Set the mark after Launch, because the backend's reply also writes the
    // country.
    bool SavedSinceMark() const { return StoredJson()["PlayerProfileData"]["CountryCode"] == "ZZ"; }

    Tessaly::Testing::ContainerTestFolders folders;
    std::unique_ptr<PlayerProfileManager> manager;
};

// Gives the number of a generated name, or -1 if the name has another form: "Player_123456" gives
// 123456, "Mira" gives -1. The whole name must match, and at most 8 digits are allowed, so the
// number always fits an int.
int NameNumber(const std::string& name) {
    std::smatch match;
    const std::regex form("Player_([0-9]{6,8})");
    if (!std::regex_match(name, match, form)) return -1;
    return std::stoi(match[1]);
}

// --- the generated name ---

TEST_F(PlayerProfileManagerTest, AFreshPlayerIsNamedFromTheSeededGeneratorAndKeepsTheNameOverRelaunches) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // With the file removed and the data read again, the player is new and has no name, so the
        // launch has to draw one.
        std::filesystem::remove(folders.Player().File(std::string(PROFILE_KEY) + ".json"));
        LoadPlayerFiles();
        Platform::Random::SetSeed(seed);
        const std::string name = Launch().PlayerProfileData().Name.value_or("");
        const int number = NameNumber(name);
        // The lower limit may be drawn, the upper one may not.
        EXPECT_GE(number, PlayerProfileManager::NAME_NUMBER_MIN) << name;
        EXPECT_LT(number, PlayerProfileManager::NAME_NUMBER_MAX) << name;
        EXPECT_EQ(StoredJson()["PlayerProfileData"]["Name"], name) << "saved at once";

        // The same seed over a fresh folder draws the same name: nothing else feeds the draw.
        std::filesystem::remove(folders.Player().File(std::string(PROFILE_KEY) + ".json"));
        LoadPlayerFiles();
        Platform::Random::SetSeed(seed);
        EXPECT_EQ(Relaunch().PlayerProfileData().Name, name);

        // A later launch draws other numbers, and keeps the name.
        Platform::Random::SetSeed(seed + 100);
        // The seed is different now, so a manager that drew again would almost surely give another
        // name.
        EXPECT_EQ(Relaunch().PlayerProfileData().Name, name);
        EXPECT_EQ(Stored().NameChangeCount, 0) << "naming a new player is no name change";
    }
}

// Replacing an empty name leaves the change counter at 3. Ball "5" cannot be checked for ownership
// without a BallManager, so it is kept and one missing line is logged.
TEST_F(PlayerProfileManagerTest, AnEmptyStoredNameIsReplacedAndTheStoredBallStaysUntilTheBallManagerExists) {
    folders.Store(PROFILE_KEY, R"({"Version": "1.0", "PlayerProfileData": {"Name": "", "AvatarId": "2",
        "BallId": "5", "NameChangeCount": 3, "CountryCode": ""}, "IsPlayerValuable": false})");
    LoadPlayerFiles();
    Launch();
    EXPECT_GT(NameNumber(*Stored().Name), 0) << *Stored().Name;
    EXPECT_EQ(Stored().NameChangeCount, 3);
    EXPECT_EQ(Stored().BallId, "5");
    EXPECT_EQ(MissingLine::Count(log, "PlayerProfileManager", "BallManager"), 1);
}

// At launch a ball that is not owned is replaced by "0" in memory and in the file: "5" and "1" go
// back to "0", while the owned "2" stays. With the BallManager in its slot no missing line is
// written.
TEST_F(PlayerProfileManagerTest, AStoredBallThePlayerDoesNotOwnGoesBackToTheFreeBallAndIsSaved) {
    Tessaly::Swishvale::App::AppManagerContainer::Instance()
        ->Set<Tessaly::Swishvale::App::AppManagerSlot::Ball>(
            std::make_unique<Tessaly::Swishvale::Application::Managers::BallManager>());
    struct Case {
        const char* stored;
        bool owned;
        const char* expected;
    };
    for (const Case& c :
         std::vector<Case>{{"5", false, "0"}, {"1", false, "0"}, {"2", true, "2"}, {"0", true, "0"}}) {
        SCOPED_TRACE(c.stored);
        folders.Store(PROFILE_KEY,
                      std::string(R"({"Version": "1.0", "PlayerProfileData": {"Name": "Sam", "AvatarId": "2",
            "BallId": ")") +
                          c.stored +
                          R"(", "NameChangeCount": 0, "CountryCode": ""}, "IsPlayerValuable": false})");
        LoadPlayerFiles();
        // Ownership is changed between loading and launching. Loading later would overwrite it,
        // and the launch is what checks the ball.
        for (Data::BallUserData& ball : RepositoryContainer::Instance()
                                            .Get<Tessaly::Swishvale::App::RepositorySlot::Ball>()
                                            ->DataCollection()
                                            ->BallUserDataList)
            if (ball.Id == c.stored) ball.IsPurchased = c.owned;
        Launch();
        EXPECT_EQ(Stored().BallId, c.expected);
        EXPECT_EQ(StoredJson()["PlayerProfileData"]["BallId"], c.expected);
    }
    EXPECT_EQ(MissingLine::Count(log, "PlayerProfileManager", "BallManager"), 0);
}

// --- name, avatar and ball ---

TEST_F(PlayerProfileManagerTest, SetNameWithTheCurrentNameChangesNothingAndAnotherNameCountsOnce) {
    PlayerProfileManager& profile = Launch();
    std::vector<std::string> heard;
    profile.OnNameChangedEvent.Add(
        [&](KEventSender sender, const PlayerProfileManagerNameChangedEventArgs& e) {
            EXPECT_EQ(sender, &profile);
            heard.push_back(e.Name);
        });
    const std::string current = *Stored().Name;

    // The mark must come before the call: SetName with the present name leaves early, so "ZZ" may
    // not reach the file.
    MarkUnsaved();
    profile.SetName(current);
    EXPECT_EQ(Stored().NameChangeCount, 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(SavedSinceMark());

    // A real change does everything at once: it counts, raises the event with the new name and
    // saves. The counter goes from 0 to 1 here and to 2 with "mira".
    profile.SetName("Mira");
    EXPECT_EQ(Stored().Name, "Mira");
    EXPECT_EQ(Stored().NameChangeCount, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"Mira"});
    EXPECT_TRUE(SavedSinceMark());
    EXPECT_EQ(StoredJson()["PlayerProfileData"]["NameChangeCount"], 1);

    // Exact comparison: a name differing only in case is another name.
    profile.SetName("mira");
    EXPECT_EQ(Stored().NameChangeCount, 2);
}

// Unlike SetName, these two do not compare with the present value. Each call saves and raises its
// event, so both lists begin with the unchanged "0".
TEST_F(PlayerProfileManagerTest, SetAvatarAndSetBallRaiseAndSaveEvenWithTheCurrentValue) {
    PlayerProfileManager& profile = Launch();
    std::vector<std::string> avatars, balls;
    profile.OnAvatarChangedEvent.Add([&](KEventSender, const PlayerProfileManagerAvatarChangedEventArgs& e) {
        avatars.push_back(e.AvatarId);
    });
    profile.OnBallChangedEvent.Add(
        [&](KEventSender, const PlayerProfileManagerBallChangedEventArgs& e) { balls.push_back(e.BallId); });

    MarkUnsaved();
    profile.SetAvatar(Stored().AvatarId);
    EXPECT_TRUE(SavedSinceMark()) << "SetAvatar with the current avatar";
    // A second mark with another value is needed, because SetAvatar has just written "ZZ" to the
    // file and finding it there again would prove nothing about SetBall.
    Stored().CountryCode = "YY";
    profile.SetBall(Stored().BallId);
    EXPECT_EQ(StoredJson()["PlayerProfileData"]["CountryCode"], "YY") << "SetBall with the current ball";

    profile.SetAvatar("3");
    profile.SetBall("4");
    EXPECT_EQ(avatars, (std::vector<std::string>{"0", "3"}));
    EXPECT_EQ(balls, (std::vector<std::string>{"0", "4"}));
    EXPECT_EQ(StoredJson()["PlayerProfileData"]["AvatarId"], "3");
    EXPECT_EQ(StoredJson()["PlayerProfileData"]["BallId"], "4");
}

// --- the profile update ---

TEST_F(PlayerProfileManagerTest, EveryLaunchAndEveryUpdateSendsExactlyTheFiveProfileValues) {
    // Level 7 and 35 XP differ from a new player's values, so the request shows that the stored
    // figures are sent.
    folders.Store("Data/Common/Level", R"({"Version": "1.0", "PlayerLevelData": {"Level": 7, "Xp": 35}})");
    LoadPlayerFiles();
    // Stops the test here if the file was not read as intended; the comparison below would then
    // fail for a reason unrelated to the profile.
    ASSERT_EQ(RepositoryContainer::Instance()
                  .Get<Tessaly::Swishvale::App::RepositorySlot::Level>()
                  ->DataCollection()
                  ->PlayerLevelData.Level,
              7)
        << "the Level file's layout changed";
    PlayerProfileManager& profile = Launch();
    ASSERT_EQ(received.size(), 1u);
    // The names differ between the two sides: the stored AvatarId is sent as "ProfileImage". The
    // comparison is of the whole object, so an extra value fails too.
    const Json expected = {
        {"Name", *Stored().Name}, {"ProfileImage", "0"}, {"BallId", "0"}, {"Level", 7}, {"Xp", 35}};
    EXPECT_EQ(received[0], expected);

    profile.SetAvatar("2");
    profile.UpdatePlayerProfileDataRequest();
    Run(0.5);
    // One request from the launch and one from the explicit call. SetAvatar saves but sends
    // nothing, otherwise there would be three.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1]["ProfileImage"], "2");
    EXPECT_EQ(received[1].size(), 5u);
}

// A scripted reply to the update and the avatar expected in memory afterwards; the stored avatar
// is "1" in every case.
struct UpdateReplyCase {
    const char* name;
    CloudFunctionResult reply;
    const char* avatarAfter;
};

TEST_F(PlayerProfileManagerTest, TheUpdateReplySetsTheAvatarOnlyFromAProfileImageItCarries) {
    const std::vector<UpdateReplyCase> cases = {
        {"success with an image", CloudFunctionResult::Success({{"Name", "x"}, {"ProfileImage", "2"}}), "2"},
        {"success with an empty record", CloudFunctionResult::Success(Json::object()), "1"},
        {"success with an empty image", CloudFunctionResult::Success({{"ProfileImage", ""}}), "1"},
        {"refused (Fail answers {})", CloudFunctionResult::Fail(403, "Not allowed"), "1"},
    };
    // Each case writes the file and loads it again, so an avatar taken from the previous reply
    // does not carry over.
    for (const UpdateReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        folders.Store(PROFILE_KEY,
                      R"({"Version": "1.0", "PlayerProfileData": {"Name": "Mira", "AvatarId": "1",
            "BallId": "0", "NameChangeCount": 0, "CountryCode": ""}})");
        LoadPlayerFiles();
        // The reply has to be scripted before the launch, because the launch itself sends the
        // update.
        AnswerUpdateWith(c.reply);
        Launch();
        EXPECT_EQ(Stored().AvatarId, c.avatarAfter);
        // A reply changes only the record in memory. In the first case memory says "2" while the
        // file still says "1".
        EXPECT_EQ(StoredJson()["PlayerProfileData"]["AvatarId"], "1") << "held until the next save";
    }
}

// The steps of Launch are written out because Launch runs the frames before it returns. Here
// UnRegister comes first, so both replies arrive at a manager that no longer listens. The backend
// would deliver avatar "3" and country "DE", and neither may show up.
TEST_F(PlayerProfileManagerTest, AfterUnRegisterTheRepliesChangeNothing) {
    UseBackendInCountry("DE");
    AnswerUpdateWith(CloudFunctionResult::Success({{"ProfileImage", "3"}}));
    manager = std::make_unique<PlayerProfileManager>();
    manager->Build();
    manager->Begin();
    manager->Register();
    manager->UnRegister();
    Run(0.5);
    EXPECT_EQ(received.size(), 1u) << "the update went out";
    EXPECT_EQ(Stored().AvatarId, "0");
    EXPECT_EQ(Stored().CountryCode, "");
    // Released here because it is already unregistered, and TearDown would otherwise unregister it
    // a second time.
    manager.reset();
}

// --- the backend's player profile ---

TEST_F(PlayerProfileManagerTest, TheBackendProfileSetsTheCountryAndOneWithoutLocationsClearsIt) {
    UseBackendInCountry("DE");
    Launch();
    EXPECT_EQ(Stored().CountryCode, "DE");
    EXPECT_EQ(StoredJson()["PlayerProfileData"]["CountryCode"], "") << "held until the next save";

    // The country from the reply was never saved, so a known value is put into the file first. The
    // relaunch then starts from "FR", and a cleared country can come only from the new backend's
    // answer.
    Stored().CountryCode = "FR";
    RepositoryContainer::Instance().Get<Tessaly::Swishvale::App::RepositorySlot::PlayerProfile>()->Save();
    UseBackendInCountry("");
    Relaunch();
    EXPECT_EQ(Stored().CountryCode, "") << "no location: the country is not known any more";
}

// A failed request differs from an answer without a location: the answer clears the country, the
// failure leaves the stored "FR".
TEST_F(PlayerProfileManagerTest, AFailedOrRefusedProfileRequestKeepsTheCountry) {
    folders.Store(PROFILE_KEY, R"({"Version": "1.0", "PlayerProfileData": {"Name": "Mira", "AvatarId": "1",
        "BallId": "0", "NameChangeCount": 0, "CountryCode": "FR"}})");
    LoadPlayerFiles();
    // Must be set before the launch, which is when the requests would go out.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Launch();
    EXPECT_EQ(Stored().CountryCode, "FR");
    EXPECT_TRUE(received.empty()) << "nothing is sent offline";
}

// --- the valuable-player state ---

struct ValuableCase {
    // The first three fields are what the state is worked out from, the last is the answer
    // expected.
    const char* countryCode;
    const char* ltvTag;
    bool storedFlag;
    bool valuable;
};

// Three rules in order: without a country the answer is false, a listed country goes by the tag
// alone, and any other country goes by the stored flag. "DE" with "Worthless" is false although
// the flag is true, and "BR" with "Worthless" is true because of it.
TEST_F(PlayerProfileManagerTest, TheValuableStateFollowsTheCountryTheLifetimeValueTagAndTheStoredFlag) {
    auto skad = std::make_shared<Backend::PlayFabSKADConfigTitleData>();
    skad->LTVRequestIncludedCountryCodes = {"US", "DE"};
    Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData = skad;
    PlayerProfileManager& profile = Launch();
    const std::vector<ValuableCase> cases = {
        // No country: never valuable, whatever is stored.
        {"", "Valuable", true, false},
        // A listed country: the lifetime-value tag alone.
        {"DE", "Valuable", false, true},
        {"DE", "Worthless", true, false},
        {"US", "", true, false},
        // Any other country: the stored flag.
        {"BR", "Valuable", false, false},
        {"BR", "Worthless", true, true},
    };
    // All cases use one manager that was launched once, so the state must be worked out from the
    // current data at every call and not kept from the launch.
    for (const ValuableCase& c : cases) {
        SCOPED_TRACE(std::string(c.countryCode) + " " + c.ltvTag);
        Stored().CountryCode = c.countryCode;
        RepositoryContainer::Instance().Get<Tessaly::Swishvale::App::RepositorySlot::AppState>()->SetLTVTag(
            c.ltvTag);
        RepositoryContainer::Instance()
            .Get<Tessaly::Swishvale::App::RepositorySlot::PlayerProfile>()
            ->SetPlayerValuableState(c.storedFlag);
        EXPECT_EQ(profile.GetPlayerValuableState(), c.valuable);
    }
    // Without the title data no country is listed.
    Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData.reset();
    // The last row left the flag true and the tag "Worthless". With the list "DE" would be false;
    // without it the stored flag decides, so the answer is true.
    Stored().CountryCode = "DE";
    EXPECT_TRUE(profile.GetPlayerValuableState());
}

TEST_F(PlayerProfileManagerTest, SetPlayerValuableStateSavesTheFlagAtOnce) {
    PlayerProfileManager& profile = Launch();
    // Writes the file without waiting for the next save, unlike the values that come from backend
    // replies.
    profile.SetPlayerValuableState(true);
    EXPECT_EQ(StoredJson()["IsPlayerValuable"], true);
    EXPECT_TRUE(RepositoryContainer::Instance()
                    .Get<Tessaly::Swishvale::App::RepositorySlot::PlayerProfile>()
                    ->GetPlayerValuableState());
    EXPECT_EQ(MissingLine::Count(log, "PlayerProfileManager", "PlayFabService"), 1)
        << "the upload is asked of the backend service, not here";
}

// --- the profile-name popup ---

TEST_F(PlayerProfileManagerTest, TheNamePopupIsOfferedFromTheLevelUntilTheNameIsSetAndOnlyAfterTheTutorial) {
    PlayerProfileManager& profile = Launch();
    // Taken from the shipped configuration, so the test follows a changed level. The check that it
    // is above 1 keeps the level just below it at 1 or more.
    const int required = ConfigRepositoryContainer::Instance()
                             .Get<Tessaly::Swishvale::App::ConfigRepositorySlot::ProfileConfig>()
                             ->DataCollection()
                             ->ProfilePopupRequiredLevel;
    ASSERT_GT(required, 1);
    // A reference into the loaded collection: assigning to it changes the level the manager reads,
    // without a level-up event and without a save.
    auto& level = RepositoryContainer::Instance()
                      .Get<Tessaly::Swishvale::App::RepositorySlot::Level>()
                      ->DataCollection()
                      ->PlayerLevelData.Level;

    level = required - 1;
    // Each condition is tried in turn: the level is too low, then high enough but the name is
    // already set, then no name but the tutorial part is unfinished. The popup is allowed only
    // when all three are met.
    EXPECT_FALSE(profile.AllowShowProfileNamePopup());
    level = required;
    Platform::SettingsStore::Shared().SetInt("TitleDisplayNameSet", 1);
    EXPECT_FALSE(profile.AllowShowProfileNamePopup());

    // Named never: offered only once the tutorial's Box part is complete.
    Platform::SettingsStore::Shared().SetInt("TitleDisplayNameSet", 0);
    auto& box = *RepositoryContainer::Instance()
                     .Get<Tessaly::Swishvale::App::RepositorySlot::Tutorial>()
                     ->DataCollection()
                     ->TutorialData.BoxPartData;
    box.State = Data::TutorialPartState::InProgress;
    EXPECT_FALSE(profile.AllowShowProfileNamePopup());
    box.State = Data::TutorialPartState::Complete;
    EXPECT_TRUE(profile.AllowShowProfileNamePopup());

    // The popup is asked for through the popup manager (shown in the lobby's tests).
    profile.ShowProfileNamePopup();
    EXPECT_EQ(MissingLine::Count(log, "PlayerProfileManager", "ProfileNamePopup"), 0);
}

// --- the file ---

TEST_F(PlayerProfileManagerTest, TheAvatarListAlwaysComesFromTheShippedDefaultAndIsNeverSaved) {
    // The stored list ["99"] is a value that the shipped file does not have, so it would show at
    // once if the player's file were used.
    folders.Store(PROFILE_KEY, R"({"Version": "1.0", "PlayerProfileData": {"Name": "Mira", "AvatarId": "1",
        "BallId": "0", "NameChangeCount": 0, "CountryCode": ""}, "PlayerProfileAvatarIdList": ["99"]})");
    LoadPlayerFiles();
    PlayerProfileManager& profile = Launch();
    const std::vector<std::string> shipped = {"0", "1", "2", "3"};
    EXPECT_EQ(profile.PlayerProfileAvatarIdList(), shipped);

    profile.SetAvatar("2");
    // Looked for after a single save and after saving all repositories, since either could write
    // the list into the file.
    EXPECT_EQ(StoredFile().find("PlayerProfileAvatarIdList"), std::string::npos) << StoredFile();
    RepositoryContainer::Instance().SaveRepositories();
    EXPECT_EQ(StoredFile().find("PlayerProfileAvatarIdList"), std::string::npos);
    EXPECT_EQ(Relaunch().PlayerProfileAvatarIdList(), shipped);
}

// Needs no manager and no data folder: it compares two shipped files with each other, so an avatar
// added to the profile without its image is noticed.
TEST(PlayerProfileShippedDataTest, EveryAvatarOfTheShippedListHasASprite) {
    std::ifstream in(::Tessaly::Platform::TextAssets::ShippedRoot() + "/assets/catalog.json");
    std::stringstream catalog;
    catalog << in.rdbuf();
    std::ifstream profileIn(::Tessaly::Platform::TextAssets::ShippedRoot() +
                            "/Data/Common/PlayerProfile.json");
    const Json profile = Json::parse(profileIn);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(profile["PlayerProfileAvatarIdList"].empty());
    for (const Json& id : profile["PlayerProfileAvatarIdList"]) {
        // The quotes belong to the search, so the id must match in full: "Image_Avatar_1" is not
        // found inside "Image_Avatar_10".
        EXPECT_NE(catalog.str().find("\"Image_Avatar_" + id.get<std::string>() + "\""), std::string::npos)
            << id;
    }
    // The default avatar is stored apart from the list and needs an image of its own.
    const std::string avatar = profile["PlayerProfileData"]["AvatarId"];
    EXPECT_NE(catalog.str().find("\"Image_Avatar_" + avatar + "\""), std::string::npos);
    EXPECT_EQ(profile["PlayerProfileData"]["BallId"], "0");
    EXPECT_EQ(profile["PlayerProfileData"]["Name"], "");
}

}  // namespace
