// The HTTP client: results reach the caller on a later frame of the main loop, the client's
// own time-out (frame time) ends a wait and drops a late reply; without a plugged transport
// the prediction service's stand-in answers and records the request without its key; the
// real transport against a loopback server sends the headers once each and the body as given.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpLibTransport.h"
#include "platform/http/LoopbackServer.h"
#include "platform/sdk/AppNava.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

constexpr float FRAME = 0.1f;

// Keeps each request's completion for the test to call (or never).
class HeldTransport : public IHttpTransport {
public:
    void Send(const HttpRequest& request, Completion complete) override {
        sent.push_back(request);
        completions.push_back(std::move(complete));
    }
    std::vector<HttpRequest> sent;
    std::vector<Completion> completions;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::Set(folder.Path()); }

    // Posts and notes every result with the frame it came on.
    void Post(const HttpRequest& request) {
        const std::int64_t postedOn = engine.FrameCount();
        HttpClient::Post(request, [this, postedOn](const HttpResult& result) {
            results.push_back(result);
            EXPECT_GT(engine.FrameCount(), postedOn) << "a result never comes inside Post";
        });
    }
    static HttpRequest Request(double timeoutSeconds = 1.0) {
        HttpRequest request;
        request.Url = "http://127.0.0.1:1/ltv";
        request.Headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}};
        request.Body =
            R"({"user_pseudo_id":"u1","x-api-key":"Vr8nKq2LmXt5PwZ9bHc4JdF7gYs1NeR6","tag":"ltv2"})";
        request.TimeoutSeconds = timeoutSeconds;
        return request;
    }

    Testing::TempFolder folder;
    Engine engine;
    std::vector<HttpResult> results;
};

TEST_F(HttpClientTest, ResultsArriveOnALaterFrameAndTheTimeOutEndsAWaitForGood) {
    struct Case {
        const char* name;
        std::optional<double> answerAt;  // seconds after the send; none: never
        HttpResult answer;
        bool timedOut;
    };
    const std::vector<Case> cases = {
        {"answered at once", 0.0, HttpResult::Reply(200, "{}"), false},
        {"failed at once", 0.0, HttpResult::Failure("Connection"), false},
        {"answered just before the time-out", 0.9, HttpResult::Reply(503, "busy"), false},
        {"never answered", std::nullopt, {}, true},
        {"answered after the time-out", 1.5, HttpResult::Reply(200, "{}"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldTransport transport;
        HttpClient::SetTransport(&transport);
        results.clear();
        const double sentAt = engine.UnscaledTime();
        Post(Request(1.0));
        ASSERT_EQ(transport.sent.size(), 1u);
        EXPECT_EQ(HttpClient::PendingCount(), 1);
        bool answered = false;
        while (engine.UnscaledTime() - sentAt < 2.0 - 1e-6) {
            if (c.answerAt && !answered && engine.UnscaledTime() - sentAt >= *c.answerAt - 1e-6) {
                transport.completions[0](c.answer);
                answered = true;
            }
            engine.Tick(FRAME);
            // Without an answer the wait ends with the time-out, not later.
            if (results.empty() && !answered) {
                EXPECT_LT(engine.UnscaledTime() - sentAt, 1.0 + FRAME / 2);
            }
        }
        ASSERT_EQ(results.size(), 1u) << "exactly one result per request";
        EXPECT_EQ(results[0].TimedOut, c.timedOut);
        if (c.timedOut) {
            EXPECT_EQ(results[0].Error, "timed out after 1 s");
        } else {
            EXPECT_EQ(results[0].Error, c.answer.Error);
            EXPECT_EQ(results[0].Status, c.answer.Status);
            EXPECT_EQ(results[0].Body, c.answer.Body);
        }
        EXPECT_EQ(HttpClient::PendingCount(), 0);
        HttpClient::SetTransport(nullptr);
    }
}

TEST_F(HttpClientTest, WithoutATransportThePredictionStandInAnswersAndNeverRecordsTheKey) {
    for (const std::string answer : {"Valuable", "fail"}) {
        SCOPED_TRACE(answer);
        results.clear();
        AppNava::SetAnswer(answer);
        Post(Request());
        engine.Tick(FRAME);
        ASSERT_EQ(results.size(), 1u) << "one frame later";
        if (answer == AppNava::FAIL) {
            EXPECT_EQ(results[0].Error, AppNava::CONNECTION_ERROR);
        } else {
            ASSERT_TRUE(results[0].SuccessStatus());
            const nlohmann::json reply = nlohmann::json::parse(results[0].Body);
            EXPECT_EQ(reply.at("tag"), answer);
            EXPECT_TRUE(reply.at("requestResult").is_number_integer());
            EXPECT_TRUE(reply.at("requestResultMessage").is_string());
        }
    }
    ASSERT_EQ(AppNava::Requests().size(), 2u);
    const nlohmann::ordered_json& record = AppNava::Requests()[0];
    EXPECT_EQ(record.at("url"), "http://127.0.0.1:1/ltv");
    EXPECT_EQ(record.at("headers"), nlohmann::ordered_json::parse(R"(["Content-Type","Accept"])"));
    EXPECT_EQ(record.at("body"), nlohmann::ordered_json::parse(R"({"user_pseudo_id":"u1","tag":"ltv2"})"));
    const std::string lines = folder.Read(AppNava::LOG_FILE_NAME);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    EXPECT_EQ(lines.find("Vr8nKq2LmXt5PwZ9bHc4JdF7gYs1NeR6"), std::string::npos);
    EXPECT_EQ(lines.find("x-api-key"), std::string::npos);

    // A body that is not a JSON object is not written out at all.
    HttpRequest odd = Request();
    odd.Body = "x-api-key=Vr8nKq2LmXt5PwZ9bHc4JdF7gYs1NeR6";
    Post(odd);
    EXPECT_EQ(folder.Read(AppNava::LOG_FILE_NAME).find("Vr8n"), std::string::npos);
}

using Testing::LoopbackServer;

TEST_F(HttpClientTest, TheRealTransportPostsTheHeadersOnceEachAndTheBodyAsGiven) {
    // What the server saw, written on its thread and read after the transport is idle.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        for (const auto& [name, value] : request.headers) headers.emplace_back(name, value);
        body = request.body;
        response.status = request.has_header("X-Busy") ? 503 : 200;
        response.set_content(R"({"requestResult":1,"tag":"Valuable"})", "text/json");
    });
    ASSERT_GT(server.port, 0);
    HttpLibTransport transport;
    HttpClient::SetTransport(&transport);

    HttpRequest request = Request(15.0);
    request.Url = server.Url();
    Post(request);
    transport.WaitIdle();
    EXPECT_TRUE(results.empty()) << "the result waits for the main loop";
    engine.Tick(FRAME);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Status, 200);
    EXPECT_EQ(results[0].Body, R"({"requestResult":1,"tag":"Valuable"})");
    EXPECT_EQ(body, request.Body);
    auto count = [&](const std::string& name, const std::string& value) {
        return std::count(headers.begin(), headers.end(), std::make_pair(name, value));
    };
    EXPECT_EQ(count("Content-Type", "application/json"), 1);
    EXPECT_EQ(count("Accept", "text/json"), 1);
    EXPECT_EQ(std::count_if(headers.begin(), headers.end(),
                            [](const auto& h) { return h.first == "Content-Type"; }),
              1);

    // A status outside 2xx is still a reply; the caller decides what it means.
    request.Headers.emplace_back("X-Busy", "1");
    Post(request);
    transport.WaitIdle();
    engine.Tick(FRAME);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].Replied());
    EXPECT_FALSE(results[1].SuccessStatus());
    EXPECT_EQ(results[1].Status, 503);
}

TEST_F(HttpClientTest, TheRealTransportFailsWithoutAServerAndTimesOutOnASilentOne) {
    HttpLibTransport transport;
    HttpClient::SetTransport(&transport);
    std::string refusedUrl;
    {
        LoopbackServer closed([](const httplib::Request&, httplib::Response&) {});
        refusedUrl = closed.Url();
    }
    HttpRequest request = Request(15.0);
    request.Url = refusedUrl;
    Post(request);
    request.Url = "ftp://127.0.0.1/ltv";
    Post(request);
    transport.WaitIdle();
    engine.Tick(FRAME);
    ASSERT_EQ(results.size(), 2u);
    for (const HttpResult& result : results) {
        EXPECT_FALSE(result.Replied());
        EXPECT_FALSE(result.TimedOut);
    }
    EXPECT_EQ(results[0].Error, "Connection");

    // The server holds its reply until the test lets it go: the client's time-out of frame
    // time ends the wait, and the reply that comes afterwards is dropped.
    results.clear();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    LoopbackServer silent([released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.set_content(R"({"tag":"Valuable"})", "text/json");
    });
    request = Request(0.3);
    request.Url = silent.Url();
    Post(request);
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    EXPECT_TRUE(results.empty());
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].TimedOut);
    EXPECT_EQ(results[0].Error, "timed out after 0.3 s");
    release.set_value();
    transport.WaitIdle();
    engine.Run(3, FRAME);
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace Tessaly::Platform
