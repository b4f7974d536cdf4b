/*
 * Carries a player through guest login, account linking and the choice between two accounts, by
 * chaining asynchronous requests. One processor talks to PlayFab for the whole life of the module;
 * a second one belongs to the current link process and is replaced when a new one starts. A link
 * ends in a completion event, a fail popup or the account choice, and the two choice flows reuse
 * the platform processor the link left behind, so a link has to come first. Answers that need the
 * module hold a weak reference and do nothing once it is gone.
 */
#include "backend/login/PlayFabServiceModuleLogin.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/AppManagerSlot.h"
#include "app/IAppController.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/login/PlayFabLoginPlatform_Apple_Processor.h"
#include "backend/login/PlayFabLoginPlatform_Facebook_Processor.h"
#include "backend/login/popups/LoginPopupData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/sdk/Facebook.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Backend {

using Extensions::KExtensions;
using Platform::Log;
using ConnectCompleted = Infrastructure::Services::Analytics::FirebaseAnalyticEventData_LoginConnectCompleted;
using ConnectFailed = Infrastructure::Services::Analytics::FirebaseAnalyticEventData_LoginConnectFailed;

namespace {

constexpr const char* NAME = PlayFabServiceModuleLogin::CLASS_NAME;
constexpr const char* FROM_SCREEN = "Profile";

// Tells a link failure the player can resolve by choosing an account from one that only gets the
// fail popup. The three codes share the meaning that the identity is already taken; OnLinkFail
// treats other codes as a plain failure.
bool IsConflict(int errorCode) {
    using Platform::BackendErrorCode;
    const auto code = static_cast<BackendErrorCode>(errorCode);
    return code == BackendErrorCode::AccountAlreadyLinked ||
           code == BackendErrorCode::LinkedAccountAlreadyClaimed ||
           code == BackendErrorCode::LinkedIdentifierAlreadyClaimed;
}

// The player's level now, from the level manager.
int CurrentLevel(const char* step) {
    // Without a level manager the answer is 0, so an analytics event still goes out, with level 0.
    if (const auto* level = App::Need<App::AppManagerSlot::Level>(NAME, step)) return level->Level();
    return 0;
}

// The level in the level repository's file as the cloud read left it (the restored
// account's); the level manager's when the file cannot be read.
int DownloadedLevel(const char* step) {
    // The repository is asked for its key only, which names the file; the level itself comes from
    // the text on disk, not from memory.
    const auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>();
    if (repository != nullptr) {
        // The folders are tried in the order given, and the first one with a usable level wins. An
        // empty text or a badly formed file moves the search on to the next folder.
        for (const std::string& folder : PlayFabDataTransferProvider::Folders()) {
            const std::string text =
                PlayFabDataTransferProvider::ReadUploadText(folder, repository->Config().Key());
            if (text.empty()) continue;
            // With the last argument false the parser throws nothing on broken text: it returns a
            // discarded value, which fails the is_object() test below.
            const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
            // The tests go from the outside in, because looking up a missing key in a const json
            // object is undefined. {"PlayerLevelData":{"Level":12}} gives 12, while a level stored
            // as "12" or 12.5 is not an integer and is passed over.
            if (json.is_object() && json.contains("PlayerLevelData") && json["PlayerLevelData"].is_object() &&
                json["PlayerLevelData"].contains("Level") &&
                json["PlayerLevelData"]["Level"].is_number_integer())
                return json["PlayerLevelData"]["Level"].get<int>();
        }
    }
    // Reached without a repository as well as after the last folder gave nothing, so the caller
    // gets a number in both cases.
    Log::Info("[{0}] - {1}: the downloaded level cannot be read; the level manager's is sent", NAME, step);
    return CurrentLevel(step);
}

// Finds the Firebase module in two steps, through the analytics service. A gap at either step
// gives null after one report, and the two senders then drop their event without disturbing the
// login flow.
Infrastructure::Services::Analytics::FirebaseAnalyticModule* Analytics(const char* step) {
    auto* service = App::ServiceContainer::Find<App::ServiceSlot::Analytic>();
    auto* module = service != nullptr ? service->FirebaseAnalyticModule() : nullptr;
    if (module == nullptr) Core::Missing(NAME, step, "AnalyticService (FirebaseAnalyticModule)");
    return module;
}

}  // namespace

// The platform processor stays null until SelectPlatform makes one, which is why the choice flows
// test it first.
PlayFabServiceModuleLogin::PlayFabServiceModuleLogin(KPlayFabService& playFabService)
    : KPlayFabServiceModuleLogin(playFabService),
      _loginPlayFabProcessor(std::make_unique<PlayFabLoginProcessor>(playFabService)) {}

// Covers a module destroyed while a link process still exists. After OnDeInit the pointer is null,
// so DeInit does not run twice on the same processor.
PlayFabServiceModuleLogin::~PlayFabServiceModuleLogin() {
    if (_loginPlatformProcessor) _loginPlatformProcessor->DeInit();
}

void PlayFabServiceModuleLogin::OnInit() {
    _loginPlayFabProcessor->Init();
}

// Undoes OnInit and also ends a link process. The PlayFab processor stays allocated, so OnInit can
// run again, while the platform processor is released and a later keep-local or restore answers
// false until a new link starts.
void PlayFabServiceModuleLogin::OnDeInit() {
    _loginPlayFabProcessor->RemoveEvents();
    // A link process of this run ends with it: its answers reach nobody.
    if (_loginPlatformProcessor) {
        _loginPlatformProcessor->DeInit();
        _loginPlatformProcessor.reset();
    }
}

void PlayFabServiceModuleLogin::PlayFab_Login(std::function<void()> onSuccess, std::function<void()> onFail) {
    Log::Info("[PlayFabServiceModuleLogin] - PlayFab_Login");
    // Built as named locals: the continuations own callbacks that must be copied once only.
    PlayFabLoginProcessor::LoginSuccessCallback success = [onSuccess = std::move(onSuccess)](
                                                              const Platform::PlayFab::LoginResult& result) {
        Log::Info("[PlayFabServiceModuleLogin] - PlayFab_Login: Success: (PlayFabId: {0})", result.PlayFabId);
        // An empty callback is allowed: calling an empty std::function would throw, so it is
        // tested first.
        if (onSuccess) onSuccess();
    };
    std::function<void()> fail = [onFail = std::move(onFail)] {
        Log::Warning("[PlayFabServiceModuleLogin] - PlayFab_Login: Fail");
        if (onFail) onFail();
    };
    _loginPlayFabProcessor->LoginPlayFab(std::move(success), std::move(fail));
}

void PlayFabServiceModuleLogin::PlayFab_GetAccountInfo() {
    Log::Info("[PlayFabServiceModuleLogin] - PlayFab_GetAccountInfo");
    // These two lambdas capture nothing of the module, so they need no weak reference and may run
    // after it is gone.
    _loginPlayFabProcessor->GetPlayFabAccountInfo(
        [](const std::string&, const std::string& playFabId) {
            Log::Info("[PlayFabServiceModuleLogin] - PlayFab_GetAccountInfo: Success (PlayFabId: {0})",
                      playFabId);
        },
        [] { Log::Warning("[PlayFabServiceModuleLogin] - PlayFab_GetAccountInfo: Fail"); });
}

// --- the link process ---

std::string PlayFabServiceModuleLogin::Prefix() const {
    // Before the first link process, and after OnDeInit, the processor part is empty: "[LOGIN] -
    // [PlayFabServiceModuleLogin] - [] - ".
    const char* processor = _loginPlatformProcessor ? _loginPlatformProcessor->ClassName() : "";
    return std::string("[LOGIN] - [") + NAME + "] - [" + processor + "] - ";
}

// The platform name that analytics receives as the method. It is empty until a platform has been
// selected, and it follows the latest selection, not the process that a late answer belongs to.
std::string PlayFabServiceModuleLogin::MethodName() const {
    return _currentPlatformId ? std::string(Platform::EnumName(*_currentPlatformId)) : std::string();
}

// Retires the old platform processor and sets up a new one. The id is stored first, since the log
// prefix, the popups and analytics all describe the current process through these two members.
void PlayFabServiceModuleLogin::SelectPlatform(PlayFabLoginPlatformId platformId) {
    Log::Info("[LOGIN] - [{0}] - SelectPlatform: {1}", NAME, Platform::EnumName(platformId));
    _currentPlatformId = platformId;
    if (_loginPlatformProcessor) {
        // The old processor is shut down at once; only its destruction waits. Moving it into the
        // shared pointer also leaves the member null for the switch below.
        _loginPlatformProcessor->DeInit();
        // A new process may start from inside an answer of the old pair (a listener of a
        // completion event): the pair is let go on a later frame, not under its own feet.
        std::shared_ptr<PlayFabLoginPlatformProcessor> old(std::move(_loginPlatformProcessor));
        // The empty lambda does its work through its capture, which keeps the old processor alive
        // until the call is dropped. A shared pointer is used because a std::function must be
        // copyable. Without an engine there is no later frame, and the processor is destroyed at
        // the end of this block.
        if (Platform::Engine::HasCurrent())
            Platform::Engine::Current().CallLater(
                {}, 0.0f, [old] {}, true);
    }
    switch (platformId) {
        case PlayFabLoginPlatformId::Apple:
            _loginPlatformProcessor = std::make_unique<PlayFabLoginPlatform_Apple_Processor>();
            break;
        case PlayFabLoginPlatformId::Facebook:
            _loginPlatformProcessor = std::make_unique<PlayFabLoginPlatform_Facebook_Processor>();
            break;
    }
    // Still null when the id matches neither case, since the old processor was moved out above.
    if (!_loginPlatformProcessor) return;
    _loginPlatformProcessor->Init();
    // The prefix is copied into both lambdas, so they keep naming the processor they were made
    // for, even when another has replaced it, and they do not touch the module. A failed platform
    // start is logged here and does not stop the process.
    const std::string prefix = Prefix();
    _loginPlatformProcessor->InitPlatform([prefix] { Log::Info("{0}Platform_Init: Success", prefix); },
                                          [prefix] { Log::Warning("{0}Platform_Init: Fail", prefix); });
}

// Selects the platform, signs in to it when needed, then asks for the link. The sign-in step is
// skipped when a session is already there: a stored Apple token, or a Facebook SDK that reports a
// login.
void PlayFabServiceModuleLogin::StartProcess_LinkAccount(PlayFabLoginPlatformId platformId) {
    SelectPlatform(platformId);
    Log::Info("{0}StartProcess_LinkAccount", Prefix());
    if (!_loginPlatformProcessor) return;
    // The platform test comes first, so an Apple token left from earlier does not let a Facebook
    // link skip its own sign-in.
    if (platformId == PlayFabLoginPlatformId::Apple && !PlayFabLoginDataStore::AppleLoginAccessToken.empty())
        return LinkAccountProcess();
    if (platformId == PlayFabLoginPlatformId::Facebook && Platform::Facebook::IsLoggedIn())
        return LinkAccountProcess();
    // The player may take a long time on the platform's sign-in screen, so the answers hold a weak
    // reference and look the module up again when they arrive.
    const Platform::Weak<PlayFabServiceModuleLogin> self(this);
    _loginPlatformProcessor->LoginWithPlatform(
        [self](const std::string&) {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            Log::Info("{0}LoginWithPlatform: Success", module->Prefix());
            module->LinkAccountProcess();
        },
        [self](const std::string& error) {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            Log::Warning("{0}LoginWithPlatform: Fail (Error: {1})", module->Prefix(), error);
            // Analytics goes before the completion event: the method name is read from the current
            // platform id, and a listener may start a process on another platform.
            module->SendConnectFailed("StartProcess_LinkAccount");
            module->RaiseLinkCompleted(false);
        });
}

// Sends the link request for a player who is signed in to the platform. Both routes into it start
// in StartProcess_LinkAccount, which has checked that the processor exists.
void PlayFabServiceModuleLogin::LinkAccountProcess() {
    Log::Info("{0}LinkAccountProcess", Prefix());
    const Platform::Weak<PlayFabServiceModuleLogin> self(this);
    _loginPlatformProcessor->LinkAccount(
        [self] {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            // A first link replaces no other profile, so the old level is sent as 0.
            module->SendConnectCompleted("LinkAccountProcess", ConnectCompleted::TypeSignUp,
                                         CurrentLevel("LinkAccountProcess"), 0);
            module->RaiseLinkCompleted(true);
        },
        [self](int errorCode) {
            if (PlayFabServiceModuleLogin* module = self.Get()) module->OnLinkFail(errorCode);
        });
}

// Turns a refused link into a popup and raises no completion event, because the process is still
// open: the player can retry, cancel or choose an account. AccountAlreadyLinked, for example,
// opens the account choice, and a code outside the conflict group opens the fail popup.
void PlayFabServiceModuleLogin::OnLinkFail(int errorCode) {
    Log::Warning("[LOGIN] - [{0}] - [{1}] - StartProcess_LinkAccount: Fail (Error: {2})", NAME,
                 _loginPlatformProcessor ? _loginPlatformProcessor->ClassName() : "",
                 Platform::BackendErrorCodeName(errorCode));
    if (IsConflict(errorCode)) {
        Log::Info("{0}StartProcess_LinkAccount -> loginSelectAccountPopup.Show()", Prefix());
        ShowSelectAccountPopup("StartProcess_LinkAccount");
        return;
    }
    Log::Info("{0}StartProcess_LinkAccount -> loginFailPopup.Show()", Prefix());
    ShowLoginFailPopup("StartProcess_LinkAccount");
}

// --- keep this device's data ---

void PlayFabServiceModuleLogin::StartProcess_SelectDataResourceLocal() {
    // This flow works with the processor of the last link process. Without one there is no
    // identity to link, so the caller hears false at once instead of waiting.
    if (!_loginPlatformProcessor) {
        Log::Warning("[LOGIN] - [{0}] - StartProcess_SelectDataResourceLocal: no link process", NAME);
        return RaiseSelectDataResourceCompleted(false);
    }
    Log::Info("{0}StartProcess_SelectDataResourceLocal -> ForceLinkAccount()", Prefix());
    const Platform::Weak<PlayFabServiceModuleLogin> self(this);
    // Two requests run in a row: the forced link, then the account info. Success is reported after
    // the second has answered.
    _loginPlatformProcessor->ForceLinkAccount(
        [self] {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            // The inner callbacks capture the weak reference again, not the raw module pointer,
            // because the module may go away between the two answers.
            module->_loginPlayFabProcessor->GetPlayFabAccountInfo(
                [self](const std::string&, const std::string& playFabId) {
                    PlayFabServiceModuleLogin* module = self.Get();
                    if (module == nullptr) return;
                    Log::Info(
                        "{0}StartProcess_SelectDataResourceLocal -> GetPlayFabAccountInfo(): Success "
                        "(PlayFabId: {1})",
                        module->Prefix(), playFabId);
                    // This device's profile is the one kept, so its current level is sent and the
                    // old level is 0.
                    module->SendConnectCompleted("StartProcess_SelectDataResourceLocal",
                                                 ConnectCompleted::TypeNewProfile,
                                                 CurrentLevel("StartProcess_SelectDataResourceLocal"), 0);
                    module->RaiseSelectDataResourceCompleted(true);
                },
                [self] {
                    PlayFabServiceModuleLogin* module = self.Get();
                    if (module == nullptr) return;
                    Log::Warning("{0}StartProcess_SelectDataResourceLocal -> GetPlayFabAccountInfo(): Fail!",
                                 module->Prefix());
                    module->RaiseSelectDataResourceCompleted(false);
                });
        },
        [self](int errorCode) {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            Log::Warning(
                "[LOGIN] - [{0}] - [{1}] - StartProcess_SelectDataResourceLocal -> ForceLinkAccount(): Fail "
                "-> "
                "loginFailPopup.Show() (Error: {2})",
                NAME, module->_loginPlatformProcessor->ClassName(),
                Platform::BackendErrorCodeName(errorCode));
            module->RaiseSelectDataResourceCompleted(false);
            module->ShowLoginFailPopup("StartProcess_SelectDataResourceLocal");
        });
}

// --- restore the other account ---

void PlayFabServiceModuleLogin::StartProcess_SelectDataResourceCloud() {
    // The same precondition as for keep-local: the platform processor must be left from a link
    // process.
    if (!_loginPlatformProcessor) {
        Log::Warning("[LOGIN] - [{0}] - StartProcess_SelectDataResourceCloud: no link process", NAME);
        return RaiseSelectDataResourceCompleted(false);
    }
    Log::Info("{0}StartProcess_SelectDataResourceCloud -> LoginWithPlayFab()", Prefix());
    const Platform::Weak<PlayFabServiceModuleLogin> self(this);
    // First step of the restore. It goes on through OnRestoreLoginSuccess, OnRestoreAccountInfo
    // and OnRestoreRead, and a failure at one of these steps raises false and ends the chain.
    _loginPlatformProcessor->LoginWithPlayFab(
        [self] {
            if (PlayFabServiceModuleLogin* module = self.Get()) module->OnRestoreLoginSuccess();
        },
        [self](const std::optional<Platform::BackendError>& error) {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            // A failed restore login leaves the run logged out, as the backend left it.
            Log::Warning(
                "[LOGIN] - [{0}] - [{1}] - StartProcess_SelectDataResourceCloud -> LoginWithPlayFab(): Fail "
                "-> "
                "loginFailPopup.Show() (Error: {2})",
                NAME, module->_loginPlatformProcessor->ClassName(),
                error ? Platform::BackendErrorCodeName(error->ErrorCode) : std::string());
            module->RaiseSelectDataResourceCompleted(false);
            module->ShowLoginFailPopup("StartProcess_SelectDataResourceCloud");
        });
}

// From here on the run is logged in as the other account, so the failure branches that follow end
// with LogInAgainAsGuest. The account info is fetched for its custom id, which the device needs to
// reach this account at the next start.
void PlayFabServiceModuleLogin::OnRestoreLoginSuccess() {
    const Platform::Weak<PlayFabServiceModuleLogin> self(this);
    _loginPlayFabProcessor->GetPlayFabAccountInfo(
        [self](const std::string& customId, const std::string& playFabId) {
            if (PlayFabServiceModuleLogin* module = self.Get())
                module->OnRestoreAccountInfo(customId, playFabId);
        },
        [self] {
            PlayFabServiceModuleLogin* module = self.Get();
            if (module == nullptr) return;
            Log::Warning(
                "{0}StartProcess_SelectDataResourceCloud -> GetPlayFabAccountInfo(): Fail -> "
                "loginFailPopup.Show()",
                module->Prefix());
            module->RaiseSelectDataResourceCompleted(false);
            module->ShowLoginFailPopup("StartProcess_SelectDataResourceCloud");
            module->LogInAgainAsGuest();
        });
}

void PlayFabServiceModuleLogin::OnRestoreAccountInfo(const std::string& customId, const std::string&) {
    constexpr const char* STEP = "StartProcess_SelectDataResourceCloud";
    // The other account's custom id is stored only once its data is on the device.
    const int level = CurrentLevel(STEP);
    // This level was read before the download starts, so it is still the one the player had on
    // this device. It travels through the callback to the analytics event.
    Log::Info("[LOGIN] - [{0}] - [{1}] - StartProcess_SelectDataResourceCloud -> Level: {2}", NAME,
              _loginPlatformProcessor->ClassName(), level);
    Log::Info("{0}StartProcess_SelectDataResourceCloud -> ReadCloudDataAll()", Prefix());
    // The module holds its service as the base type, while the cloud read is called on
    // PlayFabService. A failed cast takes the same route as a failed download, so the guest login
    // and the false result still follow.
    auto* service = dynamic_cast<PlayFabService*>(&_playFabService);
    if (service == nullptr) {
        Core::Missing(NAME, STEP, "the backend service (ReadCloudDataAll)");
        return OnRestoreRead(false, customId, level);
    }
    const Platform::Weak<PlayFabServiceModuleLogin> self(this);
    // The custom id is captured by copy, because the reference passed in may end with the account
    // info callback, before the download answers.
    service->ReadCloudDataAll([self, customId, level](bool success) {
        if (PlayFabServiceModuleLogin* module = self.Get()) module->OnRestoreRead(success, customId, level);
    });
}

// Last step of the restore. Both failure branches return before the custom id is stored, so the
// guest login that follows still uses the device's own id.
void PlayFabServiceModuleLogin::OnRestoreRead(bool success, const std::string& customId, int level) {
    constexpr const char* STEP = "StartProcess_SelectDataResourceCloud";
    if (!success) {
        RaiseSelectDataResourceCompleted(false);
        Log::Warning("{0}StartProcess_SelectDataResourceCloud -> ReadCloudDataAll(): Fail", Prefix());
        LogInAgainAsGuest();
        return;
    }
    // An account without a custom id cannot be reached at the next start: the device stays
    // on its own account.
    if (customId.empty()) {
        Log::Warning("{0}StartProcess_SelectDataResourceCloud -> the account has no custom id", Prefix());
        RaiseSelectDataResourceCompleted(false);
        ShowLoginFailPopup(STEP);
        LogInAgainAsGuest();
        return;
    }
    // The point where the device changes accounts: later logins use this id. It stands after both
    // checks, so neither a failed download nor an empty id can get this far.
    PlayFabLoginDataStore::SetPlayerLoginGuid(customId);
    Log::Info("{0}StartProcess_SelectDataResourceCloud -> ReadCloudDataAll(): Success -> ResetApp()",
              Prefix());
    const int oldLevel = DownloadedLevel(STEP);
    Log::Info("[LOGIN] - [{0}] - [{1}] - StartProcess_SelectDataResourceCloud -> OldAccount Level: {2}", NAME,
              _loginPlatformProcessor->ClassName(), oldLevel);
    // Sends both levels of the switch. With level 14 on this device and 52 in the downloaded file,
    // Level is 14 and OldLevel is 52.
    SendConnectCompleted(STEP, ConnectCompleted::TypeOldProfile, level, oldLevel);
    if (_currentPlatformId) PlayFabLoginDataStore::SetLoginPlatformIsLinked(*_currentPlatformId, true);
    // The restart comes last, so the stored id, the linked flag, the analytics event and this
    // completion event are dealt with before it is requested.
    RaiseSelectDataResourceCompleted(true);
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->ResetApp();
    else
        Core::Missing(NAME, "ResetApp", "AppController");
}

// The three callers have already raised the failed result, so the outcome of this login is only
// logged. The lambdas use no member and need no weak reference.
void PlayFabServiceModuleLogin::LogInAgainAsGuest() {
    Log::Info("{0}StartProcess_SelectDataResourceCloud -> the device's own account is logged in again",
              Prefix());
    _loginPlayFabProcessor->LoginPlayFab(
        [](const Platform::PlayFab::LoginResult&) {
            Log::Info("[LOGIN] - [{0}] - LogInAgainAsGuest: Success", NAME);
        },
        [] { Log::Warning("[LOGIN] - [{0}] - LogInAgainAsGuest: Fail", NAME); });
}

// --- cancel ---

void PlayFabServiceModuleLogin::LoginCancel() {
    Log::Info("{0}LoginCancel", Prefix());
    // Uses the same event as a finished link, so listeners see a cancel as a link that did not
    // succeed.
    RaiseLinkCompleted(false);
}

void PlayFabServiceModuleLogin::StartProcess_LinkAccount_Cancel() {
    LoginCancel();
}

// --- outcomes ---

void PlayFabServiceModuleLogin::RaiseLinkCompleted(bool isSuccess) {
    PlayFabServiceModuleLogin_StartProcessLinkCompletedEventArgs args;
    args.IsSuccess = isSuccess;
    KExtensions::Raise(OnStartProcessLinkAccountCompletedEvent, this, args);
}

void PlayFabServiceModuleLogin::RaiseSelectDataResourceCompleted(bool isSuccess) {
    PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs args;
    args.IsSuccess = isSuccess;
    KExtensions::Raise(OnStartProcessSelectDataResourceCompletedEvent, this, args);
}

// Passes the current platform to the popup, so that Try again can use it. With no platform
// selected the record keeps its default, Facebook.
void PlayFabServiceModuleLogin::ShowLoginFailPopup(const char* step) {
    using Application::Managers::PopupManager;
    auto* popups = App::Need<App::AppManagerSlot::Popup>(NAME, step);
    if (popups == nullptr) return;
    auto data = std::make_shared<LoginFailPopupData>();
    if (_currentPlatformId) data->LoginPlatformId = *_currentPlatformId;
    popups->Show(PopupManager::CreatePopupConfigData(LOGIN_FAIL_POPUP, data, false));
}

// The data record is empty because the choice needs no input: both follow-up flows work with the
// processor this module still holds.
void PlayFabServiceModuleLogin::ShowSelectAccountPopup(const char* step) {
    using Application::Managers::PopupManager;
    auto* popups = App::Need<App::AppManagerSlot::Popup>(NAME, step);
    if (popups == nullptr) return;
    popups->Show(PopupManager::CreatePopupConfigData(LOGIN_SELECT_ACCOUNT_POPUP,
                                                     std::make_shared<LoginSelectAccountPopupData>(), false));
}

// Reports a failed platform sign-in, its one use here. A refused link request goes to OnLinkFail
// and sends no such event.
void PlayFabServiceModuleLogin::SendConnectFailed(const char* step) {
    auto* analytics = Analytics(step);
    if (analytics == nullptr) return;
    ConnectFailed data;
    data.Level = CurrentLevel(step);
    data.FromScreen = FROM_SCREEN;
    data.Method = MethodName();
    analytics->LoginConnectFailed(data);
}

// The type tells the three good outcomes apart: sign-up for a plain link, new profile for
// keep-local and old profile for a restore. The old level is 0 for the first two.
void PlayFabServiceModuleLogin::SendConnectCompleted(const char* step, const char* type, int level,
                                                     int oldLevel) {
    auto* analytics = Analytics(step);
    if (analytics == nullptr) return;
    ConnectCompleted data;
    data.Level = level;
    data.FromScreen = FROM_SCREEN;
    data.Method = MethodName();
    data.Type = type;
    data.OldLevel = oldLevel;
    analytics->LoginConnectCompleted(data);
}

}  // namespace Tessaly::Swishvale::Backend
