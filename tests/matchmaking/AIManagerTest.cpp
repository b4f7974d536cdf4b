/*
 * Checks how the AI manager asks the backend for the computer players' profiles, merges the
 * answers into the stored list and reports success. Answers are queued before the call that takes
 * them, or left to the local backend, and Run then moves time on so that the reply is handled. The
 * outcome is read from the calls that were sent, the repository's profile list, the success
 * counter and the captured error popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AIDataRepository.h"
#include "lobby/ProgressionTestSupport.h"
#include "matchmaking/application/managers/AIManager.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::AIManager;
using Platform::Json;
using Slot = App::AppManagerSlot;
using Strings = std::vector<std::string>;

constexpr const char* GET = "AI_GetPlayerProfile";

// The AI manager on the game's command against the local backend (the shipped title data: 40
// computer players), the loaded "AI" file, and the popup manager with the shared error popup.
class AIManagerTest : public ProgressionTest {
protected:
    // The repositories and the popup manager are in place before the AI manager is added. The
    // success handler captures this fixture, and since GoogleTest builds a new fixture for each
    // test, the counter starts from 0 every time.
    void SetUp() override {
        ProgressionTest::SetUp();
        LoadRepositories();
        errorPopup = AddPopupsWithErrorPopup();
        ai = Add<Slot::AI>();
        ai->OnGetAIPlayerProfileSucceededEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++succeeded; });
    }

    // The ids and names of the stored profiles, "id name", in order.
    Strings Stored() const {
        Strings lines;
        for (const Data::PlayerProfile& profile :
             App::RepositoryContainer::Instance().Get<App::RepositorySlot::AI>()->DataCollection()->AIPlayerProfileList)
            lines.push_back(profile.PlayerId + " " + profile.DisplayName);
        return lines;
    }
    // Keeps the parameters of the profile calls alone, so other cloud calls do not disturb the
    // count. A call without a function name reads as "" and is passed over.
    std::vector<Json> Sent() const {
        std::vector<Json> sent;
        for (const Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == GET) sent.push_back(call.at("FunctionParameter"));
        return sent;
    }
    // The inner braces make "Statistics" an array holding one object, so the stored profile is
    // expected to have exactly one entry.
    static Json Profile(const std::string& id, const std::string& name) {
        return {{"PlayerId", id},
                {"TitleId", ""},
                {"DisplayName", name},
                {"AvatarUrl", "2"},
                {"Statistics", {{{"Name", "Crown"}, {"Value", 3}, {"Version", 1}}}}};
    }
    void AnswerProfiles(const Json& profiles) {
        AnswerNext("Success", 200, {{"PlayerProfileList", profiles}});
    }

    // Its shown member stays null until an error popup is captured, so a test that looks for a
    // second popup, or for none, has to reset it first.
    CaptureErrorPopup* errorPopup = nullptr;
    AIManager* ai = nullptr;
    int succeeded = 0;
};

TEST_F(AIManagerTest, TheConfiguredComputerPlayersAreFetchedFromTheBackendAndStored) {
    // The ids stand out of numeric order, so the checks below can tell the configured order from a
    // sorted one.
    App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::AIConfig>()->DataCollection()->AIPlayFabIdList = {"AI0003",
                                                                                                "AI0001"};
    ai->GetAllAIPlayerProfiles();
    EXPECT_EQ(Sent(), (std::vector<Json>{{{"PlayFabIds", {"AI0003", "AI0001"}}}}));
    EXPECT_EQ(succeeded, 0) << "nothing before the answer";
    Run(0.3);

    EXPECT_EQ(succeeded, 1);
    const auto& list = App::RepositoryContainer::Instance().Get<App::RepositorySlot::AI>()->DataCollection()->AIPlayerProfileList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].PlayerId, "AI0003");
    EXPECT_EQ(list[1].PlayerId, "AI0001");
    for (const Data::PlayerProfile& profile : list) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the name begins with "Player_".
        EXPECT_EQ(profile.DisplayName.rfind("Player_", 0), 0u) << profile.DisplayName;
        EXPECT_FALSE(profile.AvatarUrl.empty());
    }
    EXPECT_EQ(errorPopup->shown, nullptr);

    // Without computer players nothing is asked, so the player sees no refusal.
    App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::AIConfig>()->DataCollection()->AIPlayFabIdList.clear();
    ai->GetAllAIPlayerProfiles();
    Run(0.3);
    // Sent() covers the whole test, so a second request would have made this 2.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(errorPopup->shown, nullptr);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(AIManagerTest, ProfilesMergeByPlayerIdAndTheFirstDataIsKept) {
    AnswerProfiles({Profile("A", "first A"), Profile("B", "first B")});
    ai->GetAIPlayerProfile({"A", "B"});
    Run(0.3);
    ASSERT_EQ(Stored(), (Strings{"A first A", "B first B"}));
    // Everything read through this reference is read before the next answer is merged into the
    // list.
    const Data::PlayerProfile& a =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::AI>()->DataCollection()->AIPlayerProfileList[0];
    EXPECT_EQ(a.AvatarUrl, "2");
    ASSERT_EQ(a.Statistics.size(), 1u);
    EXPECT_EQ(a.Statistics[0].StatisticName, "Crown");
    EXPECT_EQ(a.Statistics[0].Value, 3);
    EXPECT_EQ(a.Statistics[0].Version, 1u);

    // A known id keeps what it first came with; only the new one is appended, at the end.
    AnswerProfiles({Profile("C", "first C"), Profile("B", "second B"), Profile("c", "another c")});
    // "B" comes back under a new name, which must be ignored. "c" differs from "C" only in case
    // and still counts as an id of its own, so two stored profiles become four.
    ai->GetAIPlayerProfile({"C", "B", "c"});
    Run(0.3);
    EXPECT_EQ(Stored(), (Strings{"A first A", "B first B", "C first C", "c another c"}));

    // An empty answer changes nothing and is still a success.
    AnswerProfiles(Json::array());
    ai->GetAIPlayerProfile({"D"});
    Run(0.3);
    EXPECT_EQ(Stored(), (Strings{"A first A", "B first B", "C first C", "c another c"}));
    // One success for each of the three answered calls, the empty answer included.
    EXPECT_EQ(succeeded, 3);
}

TEST_F(AIManagerTest, AFailReplyShowsItsCodeAndAFailedCallOnlyLogsNeitherStoresNorSucceeds) {
    AnswerNext("Fail", 409, Json::object());
    ai->GetAIPlayerProfile({"AI0001"});
    Run(0.3);
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "409");
    EXPECT_EQ(Stored(), Strings{});
    EXPECT_EQ(succeeded, 0);

    // Otherwise the null check below would still see the popup of the first call.
    errorPopup->shown.reset();
    // With the network unreachable no reply arrives, so there is no code to show, and the log line
    // is what tells of the failure.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    ai->GetAIPlayerProfile({"AI0001"});
    Run(0.3);
    EXPECT_EQ(errorPopup->shown, nullptr);
    EXPECT_EQ(Stored(), Strings{});
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(log.Contains("AIManager: OnRequestFail_GetAIPlayerProfile"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
