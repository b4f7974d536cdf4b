// The in-app review client's stand-in: a request answers on the next frame with a fresh
// ticket, or an error while failing; a launch with a ticket given and not used completes on
// the next frame, any other ticket fails; every call lands in Review.jsonl; a reset drops the
// answers on their way.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdk/PlayReview.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

constexpr float FRAME = 0.1f;

class PlayReviewTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::Set(folder.Path()); }

    // Parses each line by itself, so a record broken over two lines would throw.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(folder.Read(PlayReview::LOG_FILE_NAME));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    Engine engine;
    Testing::TempFolder folder;
    PlayReview client;
};

TEST_F(PlayReviewTest, ARequestAnswersATicketOnTheNextFrameOrAnErrorWhileFailing) {
    // The returned operation is filled in later, so the caller keeps it and looks at IsDone after
    // a frame.
    auto first = client.RequestReviewFlow();
    EXPECT_FALSE(first->IsDone);
    engine.Tick(FRAME);
    ASSERT_TRUE(first->IsDone);
    EXPECT_EQ(first->Error, ReviewErrorCode::NoError);
    ASSERT_TRUE(first->Result.has_value());
    auto second = client.RequestReviewFlow();
    // Switched on between two requests that the same frame answers. The earlier one still gets its
    // ticket, so failure is settled when the request is made, not when it is answered.
    PlayReview::SetFailing(true);
    auto failed = client.RequestReviewFlow();
    engine.Tick(FRAME);
    ASSERT_TRUE(second->Result.has_value());
    // Tickets must differ between requests, or using up one would also use up the other.
    EXPECT_NE(second->Result->Id, first->Result->Id);
    ASSERT_TRUE(failed->IsDone);
    EXPECT_EQ(failed->Error, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_FALSE(failed->Result.has_value());
}

TEST_F(PlayReviewTest, ATicketLaunchesOnceAndEveryCallIsRecorded) {
    auto request = client.RequestReviewFlow();
    engine.Tick(FRAME);
    // Result is optional and is read here without a check, which relies on the tick above having
    // answered the request.
    const PlayReviewInfo ticket = *request->Result;
    auto launch = client.LaunchReviewFlow(ticket);
    // Launched again before any frame has run. It fails, so a ticket is used up by the call and
    // not by its completion.
    auto again = client.LaunchReviewFlow(ticket);
    // No request here has handed out 99, so the client must refuse it.
    auto unknown = client.LaunchReviewFlow(PlayReviewInfo{99});
    EXPECT_FALSE(launch->IsDone);
    engine.Tick(FRAME);
    EXPECT_TRUE(launch->IsDone);
    EXPECT_EQ(launch->Error, ReviewErrorCode::NoError);
    EXPECT_EQ(again->Error, ReviewErrorCode::ErrorLaunchingFlow) << "a ticket is single use";
    EXPECT_EQ(unknown->Error, ReviewErrorCode::ErrorLaunchingFlow);

    const std::vector<nlohmann::json> lines = Lines();
    // One request and three launches, the refused ones included.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "RequestReviewFlow");
    // The ticket's number is logged with the request that gave it, so a launch can be traced back
    // to its request.
    EXPECT_EQ(lines[0]["ticket"], ticket.Id);
    EXPECT_EQ(lines[1]["call"], "LaunchReviewFlow");
    EXPECT_EQ(lines[1]["ticket"], ticket.Id);
    EXPECT_EQ(lines[1]["error"], "NoError");
    EXPECT_EQ(lines[2]["error"], "ErrorLaunchingFlow");
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_EQ(PlayReview::Calls().size(), 4u);
}

TEST_F(PlayReviewTest, AResetDropsTheAnswersOnTheirWay) {
    auto request = client.RequestReviewFlow();
    // Comes before the tick, while the answer is still on its way. The operation then never
    // completes, so code waiting on IsDone would wait for good.
    PlayReview::Reset();
    engine.Tick(FRAME);
    EXPECT_FALSE(request->IsDone);
    // The reset also empties the recorded calls, so counts from one test do not reach the next.
    EXPECT_TRUE(PlayReview::Calls().empty());
    EXPECT_FALSE(PlayReview::Failing());
}

}  // namespace
}  // namespace Tessaly::Platform
