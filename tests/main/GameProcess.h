#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"
#include "platform/storage/TempFolder.h"

namespace Tessaly::Testing {

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);

// What one run of the built game executable left behind.
struct GameRun {
    int status = -1;      // exit status; -1 when it did not exit by itself
    std::string log;      // standard output and error, interleaved
    nlohmann::json tree;  // --dump-tree, when the run wrote one

    bool Logged(const std::string& text) const { return log.find(text) != std::string::npos; }
    int CountLogged(const std::string& text) const;
    // The seconds of frame time the headless run reported at its end (-1 without the line).
    double EndSeconds() const;
    // The object with this path in the dumped tree (any scene), or nullptr.
    const nlohmann::json* Object(const std::string& path) const;
    // Whether the dump holds this path as an active object.
    bool Shows(const std::string& path) const;
    // Whether the dump holds a loaded scene of this name.
    bool SceneLoaded(const std::string& scene) const;
    // The roots kept across scene loads, by name.
    std::vector<std::string> KeptRoots() const;
};

// The run ended by itself with status 0, without a sanitizer report, and every tap-object
// found its object on screen.
void ExpectCleanRun(const GameRun& run);

// Runs the real `swishvale` executable as a player would meet it: a fresh data folder and
// backend database of its own, an --input script, and the log, the scene tree and the data
// folder to look at afterwards. Runs are headless unless asked otherwise.
class GameProcess {
public:
    GameProcess();

    const std::string& DataDir() const { return _dataDir; }
    const std::string& BackendDb() const { return _backendDb; }
    Platform::Testing::TempFolder& Folder() { return _folder; }

    // Saves the shipped tutorial progress with every part and step complete as the player's,
    // so the match route builds decks and the hoop block is on.
    void SaveTutorialComplete() const;
    // Saves the shipped level file with the player at this level and experience (its deck
    // size and hints follow the level).
    void SavePlayerLevel(int level, int xp = 0) const;
    // Saves the shipped offer file with this many app starts left before the initial offer
    // popup (a large count keeps the offers out of a test of something else).
    void SaveOfferCounter(int count) const;
    // Saves the shipped menu states with every button's unlock animation played, so a feature
    // button a test taps is open at its first show.
    void SaveUnlockAnimationsPlayed() const;
    // The timed events are kept out of every run unless a test asks for them: a new data folder
    // holds an events file whose King's Cup and GOAT windows run this century with empty
    // boards and their started popups shown, so no event popup covers a match end and no
    // event's board takes over the game-end leaderboard. UseShippedEvents removes it: the first
    // launch then starts from the shipped file, as a fresh install does.
    void KeepEventsOut() const;
    void UseShippedEvents() const;
    // The daily rewards calendar stays shut unless a test asks for it: a new data folder holds
    // a calendar running this century with every day claimed, so the calendar popup that opens
    // by itself on the lobby's home tab stands in front of no test of something else (its home
    // button still shows). UseShippedCalendar removes it: the first launch then starts a new
    // calendar on the game's clock with day 1 to claim, as a fresh install does.
    void KeepCalendarShut() const;
    void UseShippedCalendar() const;
    // The invitation to choose a display name stays out unless a test asks for it: a new data
    // folder's settings hold "TitleDisplayNameSet" 1, so the name popup that opens by itself on
    // the lobby's home tab stands in front of no test of something else. AskForDisplayName
    // removes it: the player has never chosen a name, as on a fresh install.
    void KeepDisplayNameChosen() const;
    void AskForDisplayName() const;
    // Saves the shipped statistics file with this many career matches played.
    void SaveCareerMatches(int matches) const;
    // Records on the backend that the player entered this many normal matches, as that many
    // earlier matches would have. Before the first launch there is no account yet: a short
    // launch from a scratch data folder makes it, in `country` (two letters) when given; with
    // the same seed it logs in as this folder's first launch will. False when it failed.
    bool SaveServerMatches(int matches, const std::string& country = "");
    // Records season XP on the backend's tiers of the player's season pass (tier id to XP), as
    // earlier matches would have left it; the account is made as for SaveServerMatches.
    bool SaveServerSeasonXp(const std::map<int, int>& xpByTier);
    // Runs SQL statements on the run's backend database, where `PLAYER_ACCOUNT` names the
    // player's account; false when one fails.
    bool ExecuteOnBackend(const std::string& sql) const;
    // Later runs play against the other's backend database, as a second device of the same
    // backend does (this folder's own database is left unused).
    void ShareBackendWith(const GameProcess& other) { _backendDb = other._backendDb; }
    static constexpr const char* PLAYER_ACCOUNT =
        "(SELECT MIN(account_id) FROM logins WHERE kind = 'CustomId')";

    // Copies the shipped backend content into the run's own folder and returns its path, so
    // a test may publish something else (passed with --backend-content).
    std::string CopyBackendContent();

    // The JSON lines an SDK stand-in wrote into this file of the data folder ("Ads.jsonl"),
    // in order, lines that do not read dropped; only those whose text member `key` is `value`
    // when a key is given.
    std::vector<nlohmann::json> Records(const std::string& fileName, const std::string& key = "",
                                        const std::string& value = "") const;
    // The analytics events the runs of this data folder logged, in order; only those named
    // `name` when one is given.
    std::vector<nlohmann::json> Analytics(const std::string& name = "") const;
    // A player file of the data folder ("Data/Common/Tutorial"), parsed; discarded when it is
    // missing or does not read.
    nlohmann::json Saved(const std::string& file) const;
    // The player's balances on the backend, by currency code ("GO", "GM").
    std::map<std::string, int> ServerBalances() const;

    // Runs headless with the script and the extra arguments; writes and reads the tree.
    GameRun RunHeadless(const std::string& script, std::vector<std::string> args = {});

    // The path of the executable under test.
    static std::string Executable();

    // Starts the executable with these arguments (stdout and stderr into `logFile`) and
    // returns its process id; the caller waits for it.
    static int Spawn(const std::vector<std::string>& args, const std::string& logFile);
    // Waits for the process and returns its exit status (-1 when a signal ended it).
    static int Wait(int pid);

private:
    // Before the first launch there is no account: a short launch from a scratch data folder
    // makes it. False when that launch failed.
    bool MakeServerAccount(const std::string& country = "");

    Platform::Testing::TempFolder _folder;
    std::string _dataDir;
    std::string _backendDb;
    int _runs = 0;
};

// An input script of shots: from the screen's middle, a press pulled 30 px right and 86 px
// down over 0.3 s, every 0.5 s from `fromSeconds` while before `untilSeconds`; on the court's
// layout that flick drops in from nearly every spot, most of them without the aim assist.
std::string ShotScript(double untilSeconds, double fromSeconds = 0.5);

// A won match opens the game-end leaderboard popup over the end screen; the end screen plays
// once it is closed. The popup's close button, and the script step that taps it as soon as
// it can be tapped after `fromSeconds`.
inline constexpr const char* GAME_END_BOARD_HIDE =
    "GameView/PopupCanvas/PopupContainer/GameEndLeaderboardResultsPopup/Panel/BtnHide";
std::string CloseGameEndBoard(double fromSeconds);

// The value of an analytics event's parameter of this name, or null without one.
nlohmann::json AnalyticsParameter(const nlohmann::json& event, const std::string& name);
// The "Step_Id"s of the "tutorial_step" events the game's runs sent, in order.
std::vector<int> TutorialStepIds(const GameProcess& game);

// Distance between two colours, channel by channel.
int ColourDistance(Platform::Rgba a, Platform::Rgba b);
// A dumped object's colour ([r, g, b, a], 0..1) drawn over `under` with its alpha.
Platform::Rgba Blend(const nlohmann::json& colour, Platform::Rgba under);
// How many pixels of a dumped screen rectangle ([x, y, width, height], from the bottom left)
// are light (each channel above 200): text drawn in white.
int LightPixels(const Platform::PixelImage& image, const nlohmann::json& screenRect);

}  // namespace Tessaly::Testing
