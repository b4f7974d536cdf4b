/*
 * Runs the login test scene: buttons either drive one login step and write its outcome to a status
 * line, or walk through the whole account-linking flow. Two processors do the work, one for the
 * guest login and account queries, the other for the Facebook login and linking. The flow tries a
 * plain link first; if the identity is already taken, a popup lets the player choose local data,
 * which forces the link, or cloud data, which logs in with the platform identity instead. Answers
 * come through callbacks that hold the scene's objects weakly, so one that arrives after the scene
 * is gone does nothing.
 */
#include "debug/login/TestLoginManager.h"

#include <optional>

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabConfig.h"
#include "backend/PlayFabService.h"
#include "backend/login/PlayFabLoginPlatform_Facebook_Processor.h"
#include "backend/login/PlayFabLoginProcessor.h"
#include "debug/login/TestLoginPopups.h"
#include "framework/core/KMissing.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendClient.h"
#include "platform/playfab/BackendError.h"
#include "platform/sdk/Facebook.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::Debug {
namespace {

using Platform::BackendErrorCode;

constexpr const char* OWNER = "TestLoginManager";

// A status line, held weakly: an answer may come after the scene is gone.
class Status {
public:
    explicit Status(Platform::Text* text) : _text(text) {}
    void Write(const std::string& line) const {
        // The text is looked up again at each write, so a copy of this object captured in a
        // callback may outlive the widget; the line is then dropped.
        if (Platform::Text* text = _text.Get()) text->SetText(line);
    }

private:
    Platform::Weak<Platform::Text> _text;
};

std::string ErrorName(int code) {
    return Platform::BackendErrorCodeName(code);
}

}  // namespace

TestLoginManager::TestLoginManager() = default;
TestLoginManager::~TestLoginManager() = default;

// Decides whether a failed link leads to the data choice. AccountAlreadyLinked gives true and
// opens the popup in LinkAccountForFlow; a code outside these three, even one with no enumerator,
// falls to default and gives false.
bool TestLoginManager::IsIdentityTaken(int errorCode) {
    switch (static_cast<BackendErrorCode>(errorCode)) {
        case BackendErrorCode::AccountAlreadyLinked:
        case BackendErrorCode::LinkedAccountAlreadyClaimed:
        case BackendErrorCode::LinkedIdentifierAlreadyClaimed:
            return true;
        default:
            return false;
    }
}

// --- life cycle ---

void TestLoginManager::OnCreate() {
    // The title id is set here, in the creation step, ahead of the processors' set-up in OnStart.
    Platform::BackendClient::SetTitleId(Backend::PlayFabConfig::TitleId());
    _loginPlatformProcessor = std::make_unique<Backend::PlayFabLoginPlatform_Facebook_Processor>();
}

void TestLoginManager::OnStart() {
    // The backend service is made by the app controller's start, which comes first.
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnStart")) {
        if (Backend::KPlayFabServiceModulePlayerData* playerData = playFab->PlayerDataModule())
            playerData->Init();
        else
            Core::Missing(OWNER, "OnStart", "the player-data module");
        // Made only when the backend service is found. Otherwise the pointer stays null, which is
        // why guest-login users go through HasGuestLogin first.
        _loginPlayFabProcessor = std::make_unique<Backend::PlayFabLoginProcessor>(*playFab);
        _loginPlayFabProcessor->Init();
    }
    _loginPlatformProcessor->Init();
    Status(_references.TxtPlayFabStatus).Write("Initialized.");
}

// Both pointers are checked because the guest processor may never have been made.
void TestLoginManager::OnDestroy() {
    if (_loginPlatformProcessor) _loginPlatformProcessor->DeInit();
    if (_loginPlayFabProcessor) _loginPlayFabProcessor->DeInit();
}

// Guards each use of the guest processor; step names the calling action in the report, so a
// missing processor can be traced to its button.
bool TestLoginManager::HasGuestLogin(const char* step) const {
    if (_loginPlayFabProcessor) return true;
    Core::Missing(OWNER, step, "PlayFabLoginProcessor");
    return false;
}

// --- the guest login ---

void TestLoginManager::PlayFab_Login() {
    const Status status(_references.TxtPlayFabStatus);
    if (!HasGuestLogin("PlayFab_Login")) return;
    status.Write("Login...");
    // The callbacks capture status by value: the local one ends with this method, while the answer
    // may come later.
    _loginPlayFabProcessor->LoginPlayFab(
        [status](const Platform::PlayFab::LoginResult& result) {
            status.Write("Login Success. PlayFabId: " + result.PlayFabId);
        },
        [status] { status.Write("Login Fail!"); });
}

// --- the platform, one step at a time ---

void TestLoginManager::InitPlatform(Platform::Text* text) {
    // The caller passes the text to write to, so this step is not tied to a fixed status line; the
    // three steps below and the forced link work the same way.
    const Status status(text);
    status.Write("Initializing...");
    _loginPlatformProcessor->InitPlatform([status] { status.Write("Initializing Success."); },
                                          [status] { status.Write("Initializing Fail."); });
}

void TestLoginManager::LoginWithPlatform(Platform::Text* text) {
    const Status status(text);
    status.Write("LoginWithPlatform...");
    // The token is the platform's secret: it is never shown.
    _loginPlatformProcessor->LoginWithPlatform(
        [status](const std::string&) { status.Write("LoginWithPlatform: Success."); },
        [status](const std::string& error) {
            status.Write("LoginWithPlatform: Fail. (Error: " + error + ")");
        });
}

void TestLoginManager::LoginWithPlayFab(Platform::Text* text) {
    const Status status(text);
    status.Write("LoginWithPlayFab...");
    _loginPlatformProcessor->LoginWithPlayFab(
        [status] { status.Write("LoginWithPlayFab: Success"); },
        [status](const std::optional<Platform::BackendError>& error) {
            // A login that went unanswered has no error of its own.
            const std::string name = error ? ErrorName(error->ErrorCode) : "TimeOut";
            status.Write("LoginWithPlayFab: Fail. (Error: " + name + ")");
        });
}

void TestLoginManager::LinkAccount(Platform::Text* text) {
    const Status status(text);
    status.Write("Account Linking...");
    _loginPlatformProcessor->LinkAccount(
        [status] { status.Write("Account Linking: Success"); },
        [status](int code) { status.Write("LAccount Linking: Fail. (Error: " + ErrorName(code) + ")"); });
}

void TestLoginManager::ForceLinkAccount(Platform::Text* text) {
    const Status status(text);
    status.Write("Account ForceLinking...");
    _loginPlatformProcessor->ForceLinkAccount(
        [status] { status.Write("ForceLinking Success"); },
        [status](int code) { status.Write("ForceLinking Fail. (Error: " + ErrorName(code) + ")"); });
}

// --- the linking flow ---

void TestLoginManager::UserAction_LinkAccount_Facebook() {
    // Linking needs a Facebook login, so an existing session goes straight to the link, and
    // otherwise the link starts from the login's success callback.
    if (Platform::Facebook::IsLoggedIn()) return LinkAccountForFlow();
    const Platform::Weak<TestLoginManager> self(this);
    _loginPlatformProcessor->LoginWithPlatform(
        [self](const std::string&) {
            if (TestLoginManager* manager = self.Get()) manager->LinkAccountForFlow();
        },
        [](const std::string&) {});
}

// Second half of the flow, reached with a Facebook session in place. Success shows the completion
// popup; a taken identity shows the data choice, whose two buttons continue in the
// UserAction_SelectDataResource methods.
void TestLoginManager::LinkAccountForFlow() {
    const Platform::Weak<TestLoginManager> self(this);
    _loginPlatformProcessor->LinkAccount(
        [self] {
            TestLoginManager* manager = self.Get();
            if (manager == nullptr) return;
            Platform::Log::Info("[{0}] - StartProcess_LinkAccount: Success", OWNER);
            Status(manager->_references.TxtFacebookStatus).Write("Link Success");
            if (auto* panel = manager->_references.LoginCompletePopup) panel->Show();
        },
        [self](int code) {
            TestLoginManager* manager = self.Get();
            // Any other failure leaves the line as it was.
            if (manager == nullptr || !IsIdentityTaken(code)) return;
            Status(manager->_references.TxtFacebookStatus)
                .Write("Link Fail -> Show Select Data Resource Popup\nError: " + ErrorName(code));
            if (auto* panel = manager->_references.SelectDataResourcePopup) panel->Show();
        });
}

// Keeps the current account's data: the link is forced, then the account info is fetched, and only
// when that answer arrives is the login reported as complete.
void TestLoginManager::UserAction_SelectDataResource_Local() {
    if (auto* panel = _references.SelectDataResourcePopup) panel->Hide();
    const Platform::Weak<TestLoginManager> self(this);
    _loginPlatformProcessor->ForceLinkAccount(
        [self] {
            TestLoginManager* manager = self.Get();
            if (manager == nullptr || !manager->HasGuestLogin("UserAction_SelectDataResource_Local")) return;
            manager->_loginPlayFabProcessor->GetPlayFabAccountInfo(
                [self](const std::string&, const std::string&) {
                    TestLoginManager* m = self.Get();
                    if (m == nullptr) return;
                    Platform::Log::Info("[{0}] - SelectDataResourceLocal: LoginCompleted", OWNER);
                    Status(m->_references.TxtFacebookStatus).Write("Login Completed");
                    if (auto* panel = m->_references.LoginCompletePopup) panel->Show();
                },
                [] {});
        },
        [self](int) {
            // Only a refused forced link opens the failure popup; the code itself is not used.
            TestLoginManager* manager = self.Get();
            if (manager == nullptr) return;
            if (auto* panel = manager->_references.LoginFailPopup) panel->Show();
        });
}

// Takes the account already tied to the platform identity: no link is made, the player is logged
// in to it and its info is fetched. The flow ends at the restoring line, without a completion
// popup.
void TestLoginManager::UserAction_SelectDataResource_Cloud() {
    if (auto* panel = _references.SelectDataResourcePopup) panel->Hide();
    const Platform::Weak<TestLoginManager> self(this);
    _loginPlatformProcessor->LoginWithPlayFab(
        [self] {
            TestLoginManager* manager = self.Get();
            if (manager == nullptr || !manager->HasGuestLogin("UserAction_SelectDataResource_Cloud")) return;
            manager->_loginPlayFabProcessor->GetPlayFabAccountInfo(
                [self](const std::string&, const std::string&) {
                    TestLoginManager* m = self.Get();
                    if (m == nullptr) return;
                    Platform::Log::Info("[{0}] - SelectDataResourceCloud: RestoreData", OWNER);
                    Status(m->_references.TxtFacebookStatus).Write("Data Restoring...");
                },
                [] {});
        },
        [](const std::optional<Platform::BackendError>&) {});
}

}  // namespace Tessaly::Swishvale::Debug
