#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend/commands/IPFCommandRequest.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backendsim/BackendFixture.h"

// Which of the cloud functions the game can send the local backend answers. The ones it does
// not serve yet are listed by name; serving one means taking it off the list.
namespace Tessaly::BackendSim::Testing {
namespace {

using Swishvale::Infrastructure::Backend::IPFCommandRequest;
using Swishvale::Infrastructure::Backend::PlayFabCommandManager;

// Sent by the game, answered by the backend with a 404 Fail for now.
const std::set<std::string> UNSERVED = {
    "Blacktop_GetLastDayLeaderboard",
};

// Every function name the client's registry of commands can send.
std::set<std::string> SentByTheGame() {
    PlayFabCommandManager registry;
    registry.Begin();
    std::set<std::string> names;
    for (const IPFCommandRequest* command : registry.CommandList()) names.insert(command->FunctionName());
    return names;
}

class ServedFunctionsTest : public BackendFixture {};

TEST_F(ServedFunctionsTest, EveryFunctionTheGameSendsIsServedOrListedAsNotYetServed) {
    const std::set<std::string> sent = SentByTheGame();
    ASSERT_FALSE(sent.empty());
    for (const std::string& name : sent) {
        const bool served = service->HasFunction(name);
        if (served) {
            EXPECT_FALSE(UNSERVED.contains(name)) << name << " is served: take it off the unserved list";
        } else {
            EXPECT_TRUE(UNSERVED.contains(name))
                << name << " is sent by the game but neither served nor listed";
        }
    }
    for (const std::string& name : UNSERVED)
        EXPECT_TRUE(sent.contains(name)) << name << " is listed, but the game sends no function of that name";
}

TEST_F(ServedFunctionsTest, AnUnservedFunctionIsAnsweredWithANotFoundFail) {
    const Player player = LogIn("device-1");
    for (const std::string& name : UNSERVED) {
        const Json reply = Function(player, name);
        EXPECT_EQ(reply.value("Status", ""), "Fail") << name;
        EXPECT_EQ(reply.value("StatusCode", 0), CloudFunctionStatus::NOT_FOUND) << name;
    }
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
