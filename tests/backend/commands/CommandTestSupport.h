#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/commands/PFCommandRequest.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Infrastructure::Backend::Testing {

using BackendSim::BackendService;
using BackendSim::CloudFunctionContext;
using BackendSim::CloudFunctionResult;
using Platform::BackendCallNames;
using Platform::BackendCallResult;
using Platform::BackendClient;
using Platform::BackendError;
using Platform::Json;

// The local backend for every call, except that ExecuteFunction answers the scripted
// function results first, one per call: replies the local backend would never give.
class ScriptedTransport : public Platform::IBackendTransport {
public:
    explicit ScriptedTransport(Platform::IBackendTransport& service) : _service(service) {}

    // The next ExecuteFunction is answered with this FunctionResult and too-large flag.
    void AnswerNext(Json functionResult, bool tooLarge = false) {
        _answers.push_back({std::move(functionResult), tooLarge});
    }

    BackendCallResult Call(std::string_view callName, const Json& request,
                           const std::string& session) override {
        if (callName == BackendCallNames::EXECUTE_FUNCTION && !_answers.empty()) {
            auto [result, tooLarge] = std::move(_answers.front());
            _answers.pop_front();
            return BackendCallResult::Success({{"FunctionName", request.value("FunctionName", "")},
                                               {"FunctionResult", std::move(result)},
                                               {"FunctionResultTooLarge", tooLarge},
                                               {"ExecutionTimeMilliseconds", 1}});
        }
        return _service.Call(callName, request, session);
    }

private:
    Platform::IBackendTransport& _service;
    std::deque<std::pair<Json, bool>> _answers;
};

// What one command's two events brought.
struct Heard {
    int successes = 0;
    int failures = 0;
    std::vector<BackendError> errors;

    const BackendError& LastError() const { return errors.back(); }
};

// A logged-in player against a local backend over a fresh database, the frame loop and the
// timer service the commands time their tries with, and the wall clock held still. Frames
// are 0.1 s.
class CommandTest : public ::testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1'767'268'800'000;  // 2026-01-01T12:00:00Z
    static constexpr float FRAME = 0.1f;

    void SetUp() override {
        Platform::Clock::SetManual(START_MS);
        BackendSim::BackendServiceOptions options;
        options.databasePath = folder.File("backend.sqlite");
        // Refuses every receipt until a test sets receiptVerifier.
        options.receiptVerifier = [this](const BackendSim::PurchaseReceipt& receipt) {
            return receiptVerifier && receiptVerifier(receipt);
        };
        service = std::make_unique<BackendService>(options);
        ASSERT_TRUE(service->IsReady());
        transport = std::make_unique<ScriptedTransport>(*service);
        BackendClient::SetTransport(transport.get());
        timers = Platform::SceneObject::Create("Timers")->AddBehaviour<Services::TimerService>();
        Swishvale::Backend::PFCommandTimerSource::Set(timers);
        LogIn();
    }

    void LogIn() {
        Platform::PlayFab::LoginWithCustomIDRequest login;
        login.CustomId = "commands-test-player";
        login.CreateAccount = true;
        BackendClient::LoginWithCustomID(
            login, nullptr, [](const BackendError& error) { ADD_FAILURE() << error.GenerateErrorReport(); });
        Run(0.3);
        ASSERT_TRUE(BackendClient::IsClientLoggedIn());
        Swishvale::Backend::PlayFabLoginDataStore::LoggedIn = true;
        BackendClient::ClearSentCalls();
    }

    void Run(double seconds) { engine.RunFor(seconds, FRAME); }

    // The cloud function answers every call with `result` and keeps the parameters it got.
    void Answer(const std::string& functionName, CloudFunctionResult result) {
        service->RegisterFunction(functionName,
                                  [this, result](CloudFunctionContext&, const Json& parameters) {
                                      received.push_back(parameters);
                                      return result;
                                  });
    }

    // Counts the events of the command for as long as the fixture lives.
    Heard& Listen(PFCommandRequestBase& command) {
        heard.push_back(std::make_unique<Heard>());
        Heard* record = heard.back().get();
        command.OnRequestSuccessEvent.Add(
            [record](Core::KEventSender, const OnCommandRequestSuccessEventArgs&) { ++record->successes; });
        command.OnRequestFailEvent.Add([record](Core::KEventSender, const OnCommandRequestFailEventArgs& e) {
            ++record->failures;
            record->errors.push_back(e.Error);
        });
        return *record;
    }

    // ExecuteFunction calls made since the login.
    std::vector<Json> FunctionCalls() const {
        std::vector<Json> calls;
        for (const BackendClient::SentCall& call : BackendClient::SentCalls())
            if (call.Name == BackendCallNames::EXECUTE_FUNCTION) calls.push_back(call.Request);
        return calls;
    }

    Platform::Engine engine;
    Platform::LogCapture log;
    Platform::Testing::TempFolder folder;
    std::unique_ptr<BackendService> service;
    // The store's answer to the backend's receipt checks; none refuses them all.
    BackendSim::ReceiptVerifier receiptVerifier;
    std::unique_ptr<ScriptedTransport> transport;
    Services::TimerService* timers = nullptr;
    std::vector<Json> received;
    std::vector<std::unique_ptr<Heard>> heard;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend::Testing
