// The game executable: a window when there is a display, or the same game loop headless.

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "MatchEntry.h"
#include "app/AppConfig.h"
#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "backend/PlayFabAppConfig.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/headless/InputScript.h"
#include "platform/headless/RunOptions.h"
#include "platform/headless/SceneDump.h"
#include "platform/playfab/BackendClient.h"
#include "platform/random/Random.h"
#include "platform/render/Fonts.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AppNava.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/InAppPurchases.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/sdk/MobileNotifications.h"
#include "platform/sdk/PlayReview.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"
#include "platform/widgets/WidgetDump.h"

using namespace Tessaly;
using namespace Tessaly::Platform;

namespace {

// The game's own options, listed by --help.
const std::vector<RunOptions::Declared> GAME_OPTIONS = {
    {"--backend-db", "FILE", "the local backend's database (default: beside the data folder)"},
    {"--app-config", "FILE", "a developer build's app configuration, read in place of the shipped AppConfig"},
    {"--backend-content", "DIR", "the local backend's published content (default: data/backend)"},
    {"--match", "COURT",
     "start a match on this court once the launch reaches its first scene (blacktop:COURT: on that Blacktop "
     "court)"},
    {"--country", "CC", "the country the local backend sees new accounts in (two letters, e.g. US)"},
    {"--utc-offset", "MINUTES", "the local clock's offset from UTC (-720 to 840, e.g. 60 for UTC+01:00)"},
    {"--login-test", "", "open the login test scene first (a build with the debug switch on only)"},
};

// The --match entry of this run, when asked for.
std::optional<Swishvale::Main::MatchEntry> MatchOption(const RunOptions& options) {
    if (auto it = options.extra.find("--match"); it != options.extra.end())
        return Swishvale::Main::MatchEntry(it->second);
    return std::nullopt;
}

// Two capital letters, as the backend's locations name countries.
bool IsCountryCode(const std::string& code) {
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

// The real zones run from UTC-12:00 to UTC+14:00.
constexpr int MIN_UTC_OFFSET_MINUTES = -720;
constexpr int MAX_UTC_OFFSET_MINUTES = 840;

// The minutes of --utc-offset: a whole number within the real zones, else nothing.
std::optional<int> UtcOffsetMinutes(const std::string& text) {
    std::size_t at = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (at == text.size() || text.size() - at > 3) return std::nullopt;
    for (std::size_t i = at; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const int minutes = std::stoi(text);
    if (minutes < MIN_UTC_OFFSET_MINUTES || minutes > MAX_UTC_OFFSET_MINUTES) return std::nullopt;
    return minutes;
}

// The game's options that are wrong whatever the files hold, refused before anything is made.
bool CheckGameOptions(const RunOptions& options) {
    if (auto it = options.extra.find("--match");
        it != options.extra.end() && !Swishvale::Main::MatchEntry::IsMatchTarget(it->second)) {
        std::fprintf(stderr, "swishvale: --match takes a court's number (1, 2, ...), not '%s'\n",
                     it->second.c_str());
        return false;
    }
    if (auto it = options.extra.find("--country"); it != options.extra.end() && !IsCountryCode(it->second)) {
        std::fprintf(stderr, "swishvale: --country takes two capital letters (e.g. US), not '%s'\n",
                     it->second.c_str());
        return false;
    }
    if (auto it = options.extra.find("--utc-offset");
        it != options.extra.end() && !UtcOffsetMinutes(it->second)) {
        std::fprintf(
            stderr,
            "swishvale: --utc-offset takes whole minutes from %d to %d (e.g. 60 for UTC+01:00), not '%s'\n",
            MIN_UTC_OFFSET_MINUTES, MAX_UTC_OFFSET_MINUTES, it->second.c_str());
        return false;
    }
    return true;
}

// The login test scene is a developer build's: the run's configuration (after --app-config)
// must have the debug switch on.
bool CheckLoginTestOption(const RunOptions& options) {
    if (options.extra.count("--login-test") && !Swishvale::App::AppConfig::Load().SRDebugEnable) {
        std::fprintf(stderr,
                     "swishvale: --login-test needs a build whose app configuration has SRDebugEnable on\n");
        return false;
    }
    return true;
}

// The --app-config file stands for the "AppConfig" asset for the whole run; a file that
// cannot be read, or is no app configuration, ends the run before anything starts.
bool ApplyAppConfigOption(const RunOptions& options) {
    auto it = options.extra.find("--app-config");
    if (it == options.extra.end()) return true;
    const std::string& file = it->second;
    std::string error;
    if (!TextAssets::ReplaceFromFile(Swishvale::App::AppConfig::ASSET_PATH, file, error)) {
        std::fprintf(stderr, "swishvale: --app-config: %s\n", error.c_str());
        return false;
    }
    const std::string text = *TextAssets::Load(Swishvale::App::AppConfig::ASSET_PATH);
    if (!Swishvale::App::AppConfig::Parse(text, &error) ||
        !Swishvale::Backend::PlayFabAppConfig::Parse(text, &error)) {
        std::fprintf(stderr, "swishvale: --app-config: '%s' is no app configuration: %s\n", file.c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

BackendSim::BackendServiceOptions BackendOptions(const RunOptions& options) {
    BackendSim::BackendServiceOptions backendOptions;
    if (auto it = options.extra.find("--backend-db"); it != options.extra.end())
        backendOptions.databasePath = it->second;
    if (auto it = options.extra.find("--backend-content"); it != options.extra.end())
        backendOptions.contentFolder = it->second;
    if (auto it = options.extra.find("--country"); it != options.extra.end())
        backendOptions.countryCode = it->second;
    // The backend checks a real-money receipt with the store that delivered it: here the
    // in-app purchase stand-in of this same process.
    backendOptions.receiptVerifier = [](const BackendSim::PurchaseReceipt& receipt) {
        return InAppPurchases::WasDelivered(receipt.TransactionId, receipt.ProductId, receipt.Receipt);
    };
    return backendOptions;
}

// Opens the data folder and checks the backend's database file before anything writes there,
// so a path the game cannot use stops the run with one line instead of a game without files.
bool OpenStorage(BackendSim::BackendServiceOptions& backendOptions) {
    std::string error;
    bool usable = DataFolder::Open(error);
    if (usable && backendOptions.databasePath.empty())
        backendOptions.databasePath = BackendSim::BackendService::DefaultDatabasePath();
    usable = usable && DataFolder::CheckFile(backendOptions.databasePath, "the backend database", error);
    if (!usable) std::fprintf(stderr, "swishvale: %s\n", error.c_str());
    return usable;
}

// Headless runs without --frames or --seconds stop after this much frame time.
constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
// Headless runs repeat exactly: without --seed and --clock they start from these.
constexpr std::uint64_t DEFAULT_HEADLESS_SEED = 1;
constexpr const char* DEFAULT_HEADLESS_CLOCK = "2026-01-01T12:00:00Z";

// Applies the options every run shares: data folder, seed, wall clock and its local offset.
bool ApplyCommonOptions(const RunOptions& options) {
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    // Checked already (CheckGameOptions); missions count local days, so a run across local
    // midnight repeats on any machine.
    if (auto it = options.extra.find("--utc-offset"); it != options.extra.end())
        Clock::SetLocalOffsetMinutes(*UtcOffsetMinutes(it->second));
    if (options.platform) Device::SetPlatform(*options.platform);
    if (options.seed)
        Random::SetSeed(*options.seed);
    else if (options.headless)
        Random::SetSeed(DEFAULT_HEADLESS_SEED);
    std::string clock = options.clock.empty() && options.headless ? DEFAULT_HEADLESS_CLOCK : options.clock;
    if (!clock.empty()) {
        auto start = DateTime::ParseIso8601(clock);
        if (!start) {
            std::fprintf(stderr, "swishvale: --clock takes an ISO 8601 date-time, not '%s'\n", clock.c_str());
            return false;
        }
        Clock::SetManual(start->ToUnixMs());
    }
    return true;
}

// Reads the --input script against the clock the run starts from; false (with the reason on
// stderr) when it cannot be used.
bool LoadScript(const RunOptions& options, std::optional<InputScript>& script) {
    if (options.inputFile.empty()) return true;
    std::string error;
    script = InputScript::Load(options.inputFile, error, Clock::UtcNowMs());
    if (script) return true;
    std::fprintf(stderr, "swishvale: input script %s: %s\n", options.inputFile.c_str(), error.c_str());
    return false;
}

InputScript::Hooks ScriptHooks(Engine& engine) {
    InputScript::Hooks hooks;
    hooks.pause = [&engine](bool paused) { engine.Pause(paused); };
    hooks.quit = [&engine] { engine.Quit(); };
    hooks.clock = [](double seconds) { Clock::Jump(seconds); };
    hooks.backendAnswers = [](bool answering, const std::string& callName) {
        if (callName.empty())
            BackendClient::SetNoAnswer(!answering);
        else
            BackendClient::SetNoAnswer(callName, !answering);
    };
    hooks.reachability = [](bool online) { BackendClient::SetOffline(!online); };
    hooks.advert = [](const std::string& what) {
        if (what == "fill" || what == "no-fill") return MaxSdk::SetFill(what == "fill");
        if (what == "watch") return MaxSdk::QueueOutcome(MaxAdOutcome::Watch);
        if (what == "skip") return MaxSdk::QueueOutcome(MaxAdOutcome::Skip);
        if (what == "fail") return MaxSdk::QueueOutcome(MaxAdOutcome::Fail);
        if (what == "click") return MaxSdk::QueueOutcome(MaxAdOutcome::Click);
    };
    hooks.notifications = [](bool available) { MobileNotifications::SetAvailable(available); };
    hooks.prediction = [](const std::string& answer) { AppNava::SetAnswer(answer); };
    hooks.review = [](bool failing) { PlayReview::SetFailing(failing); };
    hooks.purchases = [](const std::string& what, const std::string& productId) {
        if (what == "init-fail" || what == "init-ok")
            return InAppPurchases::SetInitFailing(what == "init-fail");
        if (what == "deliver" && !productId.empty()) return InAppPurchases::DeliverUnasked(productId);
        if (what == "deliver") return InAppPurchases::SetNextOutcome(InAppPurchases::Outcome::Deliver);
        if (what == "cancel") return InAppPurchases::SetNextOutcome(InAppPurchases::Outcome::Cancel);
        if (what == "fail") return InAppPurchases::SetNextOutcome(InAppPurchases::Outcome::Fail);
        if (what == "pending") return InAppPurchases::SetNextOutcome(InAppPurchases::Outcome::Pending);
    };
    hooks.signIn = [](const std::string&, const std::string& what, const std::string& text) {
        if (what == "cancel") return Facebook::QueueSignInCancel();
        if (what == "fail") return Facebook::QueueSignInFail(text);
        Facebook::QueueSignIn(text);
    };
    return hooks;
}

// Registers the scenes and starts "01-Init" (or, with --login-test, the login test scene).
// The script's steps at time 0 go first, so that "0.0 offline" already holds for the first
// login, which leaves while the scene loads.
void StartGame(Engine& engine, std::optional<InputScript>& script, const InputScript::Hooks& hooks,
               const RunOptions& options) {
    Swishvale::App::AppScenes::Register(engine.Scenes());
    if (script) script->Apply(0.0, hooks);
    const bool loginTest = options.extra.count("--login-test") > 0;
    engine.Scenes().LoadImmediately(loginTest ? Swishvale::App::AppSceneName::TestLogin : "01-Init");
}

int RunHeadless(const RunOptions& options, std::optional<InputScript>& script) {
    Engine engine;
    engine.SetAdvanceClockWithFrames(true);
    // Off-screen frames are laid out with the real font, as the window would.
    Fonts::Shared().InstallTextMetrics();
    InputScript::Hooks hooks = ScriptHooks(engine);
    std::optional<Swishvale::Main::MatchEntry> match = MatchOption(options);
    StartGame(engine, script, hooks, options);

    double seconds = options.seconds.value_or(DEFAULT_HEADLESS_SECONDS);
    std::int64_t frames = options.frames.value_or(-1);
    // A refused --match ends the run at once, so a script that asked for a match hears of it.
    while (!engine.QuitRequested() && !(match && match->Refused())) {
        if (Device::QuitRequested()) {
            engine.Quit();
            break;
        }
        if (frames >= 0 ? engine.FrameCount() >= frames : engine.UnscaledTime() >= seconds - 1e-9) break;
        if (script) script->Apply(engine.UnscaledTime(), hooks);
        if (match) match->Update();
        engine.Tick(options.frameDt);
    }
    Log::Info("[Main] - Headless run ended (Frames: {0}, Seconds: {1:.3f})", engine.FrameCount(),
              engine.UnscaledTime());

    int status = match && match->Refused() ? 1 : 0;
    if (!options.dumpTree.empty() && !SceneDump::WriteFile(options.dumpTree)) status = 1;
    if (!options.screenshot.empty() && !Screenshot::Capture(options.screenshot)) status = 1;
    return status;
}

// The window plays the same --input script at the same times of unscaled frame time, so a
// reported run can be watched.
int RunWindow(const RunOptions& options, std::optional<InputScript>& script) {
    Window window;
    WindowSettings settings;
    settings.targetFrameRate = Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : 60;
    if (!window.Open(settings)) {
        std::fprintf(stderr, "swishvale: %s\nRun 'swishvale --headless' to play without a window.\n",
                     window.Error().c_str());
        return 2;
    }
    Engine engine;
    // A clock set with --clock moves with the frames, as in headless runs.
    engine.SetAdvanceClockWithFrames(Clock::IsManual());
    InputScript::Hooks hooks = ScriptHooks(engine);
    std::optional<Swishvale::Main::MatchEntry> match = MatchOption(options);
    StartGame(engine, script, hooks, options);
    while (window.PumpEvents() && !engine.QuitRequested() && !Device::QuitRequested() &&
           !(match && match->Refused())) {
        if (Device::TargetFrameRate() > 0) window.SetTargetFrameRate(Device::TargetFrameRate());
        if (script) script->Apply(engine.UnscaledTime(), hooks);
        if (match) match->Update();
        engine.Tick(window.WaitForNextFrame());
        window.Present();
    }
    if (!engine.QuitRequested()) engine.Quit();
    if (!options.dumpTree.empty()) SceneDump::WriteFile(options.dumpTree);
    if (!options.screenshot.empty()) Screenshot::Capture(options.screenshot);
    return match && match->Refused() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = RunOptions::Parse(args, error, GAME_OPTIONS);
    if (!options) {
        std::fprintf(stderr, "swishvale: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(RunOptions::Usage(GAME_OPTIONS).c_str(), stdout);
        return 0;
    }
    // Every refusal of the command line comes before the data folder or the backend is made.
    if (!CheckGameOptions(*options) || !ApplyCommonOptions(*options) || !ApplyAppConfigOption(*options) ||
        !CheckLoginTestOption(*options))
        return 2;
    std::optional<InputScript> script;
    if (!LoadScript(*options, script)) return 2;
    BackendSim::BackendServiceOptions backendOptions = BackendOptions(*options);
    if (!OpenStorage(backendOptions)) return 2;
    WidgetDump::Install();

    // The local backend answers the game's backend calls for the whole run.
    BackendSim::BackendService backend(backendOptions);
    if (!backend.IsReady()) {
        const std::string& why = backend.Store().Database().LastError();
        std::fprintf(stderr, "swishvale: the backend database %s cannot be used%s%s\n",
                     backendOptions.databasePath.c_str(), why.empty() ? "" : ": ", why.c_str());
        return 2;
    }
    BackendClient::SetTransport(&backend);
    int status = options->headless ? RunHeadless(*options, script) : RunWindow(*options, script);
    BackendClient::SetTransport(nullptr);
    return status;
}
