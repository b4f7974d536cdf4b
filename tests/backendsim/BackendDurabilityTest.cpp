/*
 * Checks that every write the service has acknowledged is still there after its process ends
 * without closing the database. A forked child runs the service and reports the index of each
 * acknowledged write through a pipe. The parent remembers the last index, kills the child in one
 * of the two variants, and waits for its end. Only then does it open a service of its own over the
 * same file and compare what is stored with what was acknowledged.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BackendFixture.h"

namespace Tessaly::BackendSim::Testing {
namespace {

using Names = BackendCallNames;

// How the writing process ends: killed while it writes, or gone at once after its writes
// without closing anything.
enum class Ending { KilledMidSequence, ExitedWithoutClosing };

// Indexes 0 to 11, which are six saved entries and six coins.
constexpr int ACKS_BEFORE_KILL = 12;
constexpr int WRITES_BEFORE_EXIT = 8;
// High enough that the kill should find the child still writing, yet an end to the loop if no kill
// comes.
constexpr int MAX_WRITES = 100000;

BackendServiceOptions OptionsIn(const Platform::Testing::TempFolder& folder) {
    BackendServiceOptions options;
    options.databasePath = folder.File("backend.sqlite");
    options.contentFolder = folder.File("content");
    return options;
}

// The child: logs in, then alternates a cloud-save entry and a one-coin grant, telling the
// parent the number of every write the service has acknowledged. Never returns.
[[noreturn]] void WriteUntilStopped(const BackendServiceOptions& options, Ending ending, int ackPipe) {
    Platform::LogCapture quiet;
    BackendService service(options);
    service.RegisterFunction("GrantCoin", [](CloudFunctionContext& context, const Json&) {
        context.Grant("GO", 1);
        return CloudFunctionResult::Success();
    });
    BackendCallResult login =
        service.Call(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "device-1"}, {"CreateAccount", true}}, "");
    // _exit runs no destructors or exit handlers, so the child neither closes the service nor goes
    // on into the parent's tests. The codes 3, 4 and 5 tell in the parent's failure message which
    // step went wrong.
    if (!login.Ok()) _exit(3);
    const std::string ticket = login.Result["SessionTicket"];
    const std::string entityToken = login.Result["EntityToken"]["EntityToken"];
    const int writes = ending == Ending::ExitedWithoutClosing ? WRITES_BEFORE_EXIT : MAX_WRITES;
    for (int i = 0; i < writes; ++i) {
        bool acknowledged = false;
        // Even indexes save an entry under a key of their own, so a lost one cannot be hidden by a
        // later one; odd indexes grant a coin.
        if (i % 2 == 0) {
            Json data = {
                {"Data",
                 {{"Data.Common.Entry" + std::to_string(i), "{\"Index\":" + std::to_string(i) + "}"}}}};
            acknowledged = service.Call(Names::UPDATE_USER_DATA, data, ticket).Ok();
        } else {
            BackendCallResult grant =
                service.Call(Names::EXECUTE_FUNCTION, {{"FunctionName", "GrantCoin"}}, entityToken);
            // An answered function call may still carry a failure in its envelope, so both levels
            // are checked.
            acknowledged =
                grant.Ok() && grant.Result["FunctionResult"]["responseResult"]["Status"] == "Success";
        }
        if (!acknowledged) _exit(4);
        // Sent only once the service has answered. A write this small goes into a pipe whole, so
        // the parent reads complete numbers.
        if (write(ackPipe, &i, sizeof i) != sizeof i) _exit(5);
    }
    // Gone without closing the database, as a crash would leave it.
    _exit(0);
}

class BackendDurabilityTest : public ::testing::TestWithParam<Ending> {};

TEST_P(BackendDurabilityTest, EveryAcknowledgedChangeSurvivesTheProcess) {
    Platform::Testing::TempFolder folder;
    WriteContent(folder);
    const BackendServiceOptions options = OptionsIn(folder);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The parent has no service open yet: an SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        WriteUntilStopped(options, GetParam(), pipeEnds[1]);
    }
    // The parent's copy of the write end has to go, or the read loop would never see the end of
    // the pipe and would hang.
    close(pipeEnds[1]);

    // Minus one stands for no acknowledgement, which makes lastAck + 1 the number received.
    int lastAck = -1;
    int ack = 0;
    // Reading goes on after the kill until the pipe is empty, so acknowledgements sent before the
    // child died still count.
    while (read(pipeEnds[0], &ack, sizeof ack) == sizeof ack) {
        lastAck = ack;
        if (GetParam() == Ending::KilledMidSequence && lastAck + 1 == ACKS_BEFORE_KILL) kill(child, SIGKILL);
    }
    close(pipeEnds[0]);
    int status = 0;
    // Once the child is reaped, its locks on the database file are gone and the file can be opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (GetParam() == Ending::KilledMidSequence) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own (status " << status << ")";
        ASSERT_GE(lastAck + 1, ACKS_BEFORE_KILL);
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ASSERT_EQ(lastAck + 1, WRITES_BEFORE_EXIT);
    }

    Platform::LogCapture quiet;
    BackendService reopened(options);
    ASSERT_TRUE(reopened.IsReady());
    std::optional<SqliteRow> integrity = reopened.Store().Database().QueryOne("PRAGMA integrity_check");
    ASSERT_TRUE(integrity);
    EXPECT_EQ(integrity->at(0).Text(), "ok");

    BackendCallResult login = reopened.Call(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "device-1"}}, "");
    ASSERT_TRUE(login.Ok()) << "the account survived";
    const std::string ticket = login.Result["SessionTicket"];
    Json data = reopened.Call(Names::GET_USER_DATA, Json::object(), ticket).Result["Data"];
    int acknowledgedGrants = 0;
    for (int i = 0; i <= lastAck; ++i) {
        if (i % 2 == 0) {
            EXPECT_TRUE(data.contains("Data.Common.Entry" + std::to_string(i)))
                << "acknowledged entry " << i << " lost";
        } else {
            ++acknowledgedGrants;
        }
    }
    // 100 is the opening deposit. With lastAck 12, six grants were acknowledged and index 13 would
    // be the next grant, so 106 or 107 coins are right.
    const int coins =
        reopened.Call(Names::GET_USER_INVENTORY, Json::object(), ticket).Result["VirtualCurrency"]["GO"];
    // A change may have committed just before the kill, its acknowledgement not yet sent.
    EXPECT_GE(coins, 100 + acknowledgedGrants);
    EXPECT_LE(coins, 100 + acknowledgedGrants + 1);
    // The same allowance for entries: lastAck 11 means (11 + 2) / 2 = 6 acknowledged ones, and
    // index 12 may have added a seventh.
    EXPECT_LE(static_cast<int>(data.size()), (lastAck + 2) / 2 + 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, BackendDurabilityTest,
                         ::testing::Values(Ending::KilledMidSequence, Ending::ExitedWithoutClosing),
                         [](const auto& info) {
                             // Names the two cases in the test output, where gtest would otherwise
                             // number them.
                             return info.param == Ending::KilledMidSequence ? "KilledMidSequence"
                                                                            : "ExitedWithoutClosing";
                         });

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
