/*
 * Builds the inputs and buttons of the in-game debug panel and runs what the buttons trigger.
 * StartDebugPanel creates the one SROptions object and gives the panel a list of members whose
 * callbacks point into that object, so they are valid only while it lives. Inputs write into its
 * fields, and the buttons read those fields when pressed, so an input has to be set before the
 * button that uses it. A button's work goes to an app manager looked up at that moment, to the
 * server as a function named by a string, or straight to the engine or an SDK; a few only log or
 * edit local data.
 */
#include "debug/SROptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppManagerSlot.h"
#include "app/AppSceneController.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "characters/application/CharacterManager.h"
#include "common/IncreaseTaskProgressData.h"
#include "events/application/BlacktopManager.h"
#include "events/presentation/blacktop/BlacktopLastTournamentRewardsPopup.h"
#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "freetv/application/DailyRewardsManager.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/RewardManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/TasksManager.h"
#include "passes/application/TasksManagerEventArgs.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/time/Engine.h"
#include "services/application/ads/AdManager.h"
#include "services/application/prediction/SkAdNetworkManager.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Debug {
namespace {

using Member = Platform::DebugPanelMember;
using Infrastructure::Backend::PlayFabCommandManager;

constexpr const char* OWNER = "SROptions";
// Compared for exact equality with the current scene's name. If the scene is renamed and this is
// not, the score buttons silently do nothing.
constexpr const char* GAME_SCENE = "04-Game";
constexpr const char* MATCH_COURT = "1";
constexpr const char* MATCH_TYPE = "Normal";
// These bounds are set on the CardCount panel member only; Characters_IncreaseCard passes the
// field on as it stands.
constexpr int CARD_COUNT_MIN = 2;
constexpr int CARD_COUNT_MAX = 500000;
constexpr int LEVEL_UPS = 10;
constexpr int SEASON_PASS_XP = 10;
// Has to belong to the task type and sub type that ClaimTaskRewards sends along with it.
constexpr const char* ENGAGEMENT_MISSION = "mission_engagement_1";

// The static sits inside the function, so it is built on first use whatever the order in which
// source files initialise their globals. The reference lets StartDebugPanel fill the slot and the
// process reset empty it.
std::unique_ptr<SROptions>& InstanceSlot() {
    static std::unique_ptr<SROptions> instance;
    return instance;
}

// Destroys the options object at a process reset. The next StartDebugPanel then finds an empty
// slot, builds a new object with default inputs and registers its members. Callbacks made for the
// old object must not run after this point.
const Platform::ProcessReset::Registrar resetOptions{"SROptions", [] { InstanceSlot().reset(); }};

// Builds a button. Without a sort number the member's sort stays empty, which is not the same as
// 0: Characters_Initialize passes 0 explicitly.
Member Action(const char* name, const char* category, const char* label, std::function<void()> invoke,
              std::optional<int> sort = std::nullopt) {
    Member member;
    member.name = name;
    member.category = category;
    member.displayName = label;
    member.sort = sort;
    member.kind = Member::Kind::Action;
    member.invoke = std::move(invoke);
    return member;
}

// Adapts a pair of int functions to the panel's double-based number interface. A double holds
// every 32-bit int exactly, so reading loses nothing; writing cuts the fraction off, so 7.9 is
// stored as 7.
Member Integer(const char* name, const char* category, std::optional<int> sort, std::function<int()> get,
               std::function<void(int)> set) {
    Member member;
    member.name = name;
    member.category = category;
    member.sort = sort;
    member.kind = Member::Kind::Integer;
    member.getNumber = [get] { return static_cast<double>(get()); };
    member.setNumber = [set](double value) { set(static_cast<int>(value)); };
    // The cast in setNumber is defined only for values that fit an int, so the default range is
    // the whole int range. A caller may narrow it afterwards, as Members does for CardCount.
    member.min = std::numeric_limits<int>::min();
    member.max = std::numeric_limits<int>::max();
    return member;
}

// Both callbacks hold a reference to the field, not a copy, so the panel shows changes made
// elsewhere and the field must outlive the member.
Member IntegerField(const char* name, const char* category, std::optional<int> sort, int& field) {
    return Integer(
        name, category, sort, [&field] { return field; }, [&field](int value) { field = value; });
}

// Like IntegerField this binds by reference, but it leaves min and max alone and limits the value
// in the setter instead.
Member FloatField(const char* name, const char* category, float& field) {
    Member member;
    member.name = name;
    member.category = category;
    member.kind = Member::Kind::Float;
    member.getNumber = [&field] { return static_cast<double>(field); };
    // Converting a double beyond the float range is undefined, so the value is limited first:
    // 1e300 is stored as the largest float, about 3.4e38.
    member.setNumber = [&field](double value) {
        field =
            static_cast<float>(std::clamp(value, static_cast<double>(std::numeric_limits<float>::lowest()),
                                          static_cast<double>(std::numeric_limits<float>::max())));
    };
    return member;
}

// Reading hands out a copy of the text. Writing stores whatever was typed, the empty string
// included, with no check.
Member TextField(const char* name, const char* category, std::optional<int> sort, std::string& field) {
    Member member;
    member.name = name;
    member.category = category;
    member.sort = sort;
    member.kind = Member::Kind::Text;
    member.getText = [&field] { return field; };
    member.setText = [&field](const std::string& text) { field = text; };
    return member;
}

// An enum input: its members by name, in their declared order.
template <typename E>
Member EnumField(const char* name, const char* category, std::optional<int> sort, E& field) {
    Member member;
    member.name = name;
    member.category = category;
    member.sort = sort;
    member.kind = Member::Kind::Enum;
    // Names and values come from the same list in the same order, so position i in enumNames is
    // always values[i]. Both callbacks copy the list because this local one is gone when the
    // function returns.
    const std::vector<E> values = Platform::EnumValues<E>();
    for (E value : values) member.enumNames.emplace_back(Platform::EnumName(value));
    // The index is a position in the list, not the enum's number: with members numbered 10, 20 and
    // 30, a field holding 20 gives index 1. A field value outside the list gives -1.
    member.getIndex = [&field, values] {
        auto it = std::find(values.begin(), values.end(), field);
        return it == values.end() ? -1 : static_cast<int>(it - values.begin());
    };
    // An index outside the list leaves the field unchanged. That includes the -1 that getIndex can
    // return, so writing it back does no harm.
    member.setIndex = [&field, values](int index) {
        if (index >= 0 && index < static_cast<int>(values.size()))
            field = values[static_cast<std::size_t>(index)];
    };
    return member;
}

// Gives an owned string, which the server parameters and the log calls below take in place of the
// enum's number.
template <typename E>
std::string NameOf(E value) {
    return std::string(Platform::EnumName(value));
}

// Sends a server function by its exact name, past the managers' own request methods. No callback
// is passed and nothing is returned, so a button using this shows no result of its own. A misspelt
// name or key is not caught when compiling.
void SendCommand(const char* functionName, const Platform::Json& parameters) {
    PlayFabCommandManager::Instance().Request(functionName, parameters, false);
}

// For functions called without a parameters object. This differs from sending an empty object,
// which SeasonPass_PurchaseTier does through the other overload.
void SendCommand(const char* functionName) {
    PlayFabCommandManager::Instance().Request(functionName, false);
}

// Shared lookup for the task buttons. The result can be null, so each caller tests it before use;
// step names the button that asked.
Application::Managers::TasksManager* Tasks(const char* step) {
    return App::Need<App::AppManagerSlot::Tasks>(OWNER, step);
}

// A task report with the current progress value.
template <typename TReport>
TReport Report(Data::TaskSubType subType, int value) {
    // Works for any report type with TaskSubType and Value. The caller then fills in the condition
    // field of its own type, such as CourtId, before passing the report on.
    TReport report;
    report.TaskSubType = subType;
    report.Value = value;
    return report;
}

// The weight of a curve at t, kept inside [0, 1].
float Weight(const Platform::AnimationCurve& curve, float t) {
    // A curve can run past its end values between keys. A result of 1.2 counts as 1 and -0.1 as 0,
    // so the stats computed from it stay between the two ends of their range.
    return std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

}  // namespace

// --- the container ---

void SROptions::StartDebugPanel() {
    // Members are added only when the object is new, so a second call does not register every
    // option twice; Init runs on each call. The object is placed in the slot before Members runs
    // because the callbacks capture its address.
    if (!InstanceSlot()) {
        InstanceSlot() = std::make_unique<SROptions>();
        Platform::DebugPanel::AddOptionContainer(InstanceSlot()->Members());
    }
    Platform::DebugPanel::Init();
}

// Null before StartDebugPanel and again after a process reset. The slot keeps ownership, so
// callers must neither delete the pointer nor store it across a reset.
SROptions* SROptions::Instance() {
    return InstanceSlot().get();
}

// Builds the full list, inputs first and then actions. In "Characters" the sort numbers run from 0
// to 6 across both kinds, so that by number each input comes before the button that reads it: the
// card pack id is 1 and OpenCardPack 2, while CharacterId and CardCount are 4 and 5 and
// IncreaseCard 6.
std::vector<Member> SROptions::Members() {
    std::vector<Member> members;
    // Inputs, in declaration order.
    members.push_back(EnumField("CharacterCardPackId", "Characters", 1, CharacterCardPackId));
    members.push_back(EnumField("CharacterId", "Characters", 4, CharacterId));
    // IntegerField starts with the whole int range, so the narrower limits have to be set before
    // the member is moved into the list.
    Member cardCount = IntegerField("CardCount", "Characters", 5, CardCount);
    cardCount.min = CARD_COUNT_MIN;
    cardCount.max = CARD_COUNT_MAX;
    members.push_back(std::move(cardCount));
    members.push_back(IntegerField("TotalPlayerCount", "KingsCup", std::nullopt, TotalPlayerCount));
    members.push_back(IntegerField("AnchorPosition", "KingsCup", std::nullopt, AnchorPosition));
    members.push_back(IntegerField("AnchorMin", "KingsCup", std::nullopt, AnchorMin));
    members.push_back(IntegerField("AnchorMax", "KingsCup", std::nullopt, AnchorMax));
    members.push_back(FloatField("AnchorStatMultiplierForFirst", "KingsCup", AnchorStatMultiplierForFirst));
    members.push_back(
        EnumField("CurveTypeForAnchorToFirst", "KingsCup", std::nullopt, CurveTypeForAnchorToFirst));
    members.push_back(
        EnumField("CurveTypeForLastToAnchor", "KingsCup", std::nullopt, CurveTypeForLastToAnchor));
    members.push_back(IntegerField("LastPlayerStat", "KingsCup", std::nullopt, LastPlayerStat));
    // Bound through the getter and setter instead of a field reference, so an edit in the panel
    // passes through SetProgressValue. ScoreDifference below is bound the same way.
    members.push_back(Integer(
        "ProgressValue", "Tasks: General", -1, [this] { return ProgressValue(); },
        [this](int value) { SetProgressValue(value); }));
    members.push_back(EnumField("DefaultTaskType", "Tasks: General", -1, DefaultTaskType));
    members.push_back(EnumField("CardId", "Tasks: Engagement", -1, CardId));
    members.push_back(TextField("CourtId", "Tasks: Engagement", -1, CourtId));
    members.push_back(Integer(
        "ScoreDifference", "Tasks: Engagement", -1, [this] { return ScoreDifference(); },
        [this](int value) { SetScoreDifference(value); }));
    members.push_back(EnumField("ShotType", "Tasks: Engagement", -1, ShotType));
    members.push_back(EnumField("LeaderboardType", "Tasks: Engagement", -1, LeaderboardType));
    members.push_back(EnumField("FeatureName", "Tasks: Engagement", -1, FeatureName));
    members.push_back(EnumField("FreeTVRewardType", "Tasks: Monetization", -1, FreeTVRewardType));
    members.push_back(TextField("BoxId", "Tasks: Monetization", -1, BoxId));

    // Actions, in declaration order.
    auto add = [this, &members](const char* name, const char* category, const char* label,
                                void (SROptions::*action)(), std::optional<int> sort = std::nullopt) {
        // The stored callback copies this and the method pointer, because the parameters of add
        // are gone by the time the button is pressed. It does not hold members, which lives only
        // until this function returns. Name and method are tied together by the call alone, so a
        // renamed action needs both changed.
        members.push_back(Action(
            name, category, label, [this, action] { (this->*action)(); }, sort));
    };
    add("GameReset", "Application", "Reset Game", &SROptions::GameReset);
    add("GameSpeed_X1", "Application", "GameSpeed: X1", &SROptions::GameSpeed_X1);
    add("GameSpeed_X5", "Application", "GameSpeed: X5", &SROptions::GameSpeed_X5);
    add("GameSpeed_X10", "Application", "GameSpeed: X10", &SROptions::GameSpeed_X10);
    add("IncreasePlayerScore_10", "Game", "PlayerScore: +10", &SROptions::IncreasePlayerScore_10);
    add("IncreasePlayerScore_100", "Game", "PlayerScore: +100", &SROptions::IncreasePlayerScore_100);
    add("EqualizeScore", "Game", "Equalize Score", &SROptions::EqualizeScore);
    add("IncreaseCoin_1000", "Coin", "+1000", &SROptions::IncreaseCoin_1000);
    add("IncreaseCoin_10000", "Coin", "+10000", &SROptions::IncreaseCoin_10000);
    add("IncreaseCoin_500000", "Coin", "+500.000", &SROptions::IncreaseCoin_500000);
    add("IncreaseGem_50", "Gem", "+50", &SROptions::IncreaseGem_50);
    add("IncreaseGem_100", "Gem", "+100", &SROptions::IncreaseGem_100);
    add("IncreaseGem_1000", "Gem", "+1000", &SROptions::IncreaseGem_1000);
    add("ResetLevel", "Level", "Reset", &SROptions::ResetLevel);
    add("IncreaseLevel_1", "Level", "+1", &SROptions::IncreaseLevel_1);
    add("IncreaseLevel_10", "Level", "+10", &SROptions::IncreaseLevel_10);
    add("IncreaseXp_30", "Xp", "+30", &SROptions::IncreaseXp_30);
    add("IncreaseXp_300", "Xp", "+300", &SROptions::IncreaseXp_300);
    add("Matchmaking_ChangeMatchTypeNormalMode", "Matchmaking", "Matchmaking: MatchType: NormalMode",
        &SROptions::Matchmaking_ChangeMatchTypeNormalMode);
    add("Matchmaking_ChangeMatchTypeBlacktop", "Matchmaking", "Matchmaking: MatchType: Blacktop",
        &SROptions::Matchmaking_ChangeMatchTypeBlacktop);
    add("Matchmaking_AllowEnterMatch", "AF-MatchmakingActions", "MatchmakingAction_AllowEnterMatch",
        &SROptions::Matchmaking_AllowEnterMatch);
    add("Matchmaking_EnterMatch", "AF-MatchmakingActions", "MatchmakingAction_EnterMatch",
        &SROptions::Matchmaking_EnterMatch);
    add("MatchmakingAction_EndMatch_FreakBox", "AF-MatchmakingActions", "MatchmakingAction_EndMatch_FreakBox",
        &SROptions::MatchmakingAction_EndMatch_FreakBox);
    add("MatchmakingAction_EndMatch_AnswerBox", "AF-MatchmakingActions",
        "MatchmakingAction_EndMatch_AnswerBox", &SROptions::MatchmakingAction_EndMatch_AnswerBox);
    add("MatchmakingAction_EndMatch_DreamBox", "AF-MatchmakingActions", "MatchmakingAction_EndMatch_DreamBox",
        &SROptions::MatchmakingAction_EndMatch_DreamBox);
    add("MatchmakingAction_EndMatch_MagicBox", "AF-MatchmakingActions", "MatchmakingAction_EndMatch_MagicBox",
        &SROptions::MatchmakingAction_EndMatch_MagicBox);
    add("MatchmakingAction_EndMatch_KingBox", "AF-MatchmakingActions", "MatchmakingAction_EndMatch_KingBox",
        &SROptions::MatchmakingAction_EndMatch_KingBox);
    add("MatchmakingAction_EndMatch_AirBox", "AF-MatchmakingActions", "MatchmakingAction_EndMatch_AirBox",
        &SROptions::MatchmakingAction_EndMatch_AirBox);
    add("Blacktop_Initialize", "Blacktop", "Initialize Blacktop", &SROptions::Blacktop_Initialize);
    add("Blacktop_Activate", "Blacktop", "Activate Blacktop", &SROptions::Blacktop_Activate);
    add("Blacktop_EndMatch", "Blacktop", "End Blacktop Match", &SROptions::Blacktop_EndMatch);
    add("OpenBlacktopLastTournamentRewardsPopup", "Blacktop", "Popup: Open: LastTournamentRewards",
        &SROptions::OpenBlacktopLastTournamentRewardsPopup);
    add("GetBlacktopLeaderboard", "Blacktop", "GetLeaderboard", &SROptions::GetBlacktopLeaderboard);
    add("Characters_Initialize", "Characters", "Initialize", &SROptions::Characters_Initialize, 0);
    add("Characters_OpenCardPack", "Characters", "OpenCardPack", &SROptions::Characters_OpenCardPack, 2);
    add("Characters_OpenTutorialCardPack", "Characters", "OpenTutorialCardPack",
        &SROptions::Characters_OpenTutorialCardPack, 3);
    add("Characters_IncreaseCard", "Characters", "IncreaseCard", &SROptions::Characters_IncreaseCard, 6);
    add("ClaimRewardsDayReward", "DailyRewards", "Claim: Rewards: DayReward",
        &SROptions::ClaimRewardsDayReward);
    add("RewardsRollDatesBack1Day", "DailyRewards", "Rewards: Dates: RollBack1Day",
        &SROptions::RewardsRollDatesBack1Day);
    add("SendLTVRequest", "SKAd", "Send LTV Request", &SROptions::SendLTVRequest);
    add("LoadInterstitialVideo", "Ad", "Load Interstitial Ad", &SROptions::LoadInterstitialVideo);
    add("ShowInterstitialAd", "Ad", "Show Interstitial Ad", &SROptions::ShowInterstitialAd);
    add("ShowMediationDebugger", "Ad", "Show Mediation Debugger", &SROptions::ShowMediationDebugger);
    add("SeasonPass_UpdateXp", "SeasonPass", "Update Season Pass XP", &SROptions::SeasonPass_UpdateXp);
    add("SeasonPass_PurchaseTier", "SeasonPass", "Purchase Season Pass Tier",
        &SROptions::SeasonPass_PurchaseTier);
    add("SeasonPass_ClaimTier2FreeReward", "SeasonPass", "Claim Tier 2 Free Reward",
        &SROptions::SeasonPass_ClaimTier2FreeReward);
    add("SeasonPass_ClaimTier1PremiumReward", "SeasonPass", "Claim Tier 1 Premium Reward",
        &SROptions::SeasonPass_ClaimTier1PremiumReward);
    add("SeasonPass_Init", "SeasonPass", "Init", &SROptions::SeasonPass_Init);
    add("FillTargetLeaderboardEntryDataList", "KingsCup", "FillTargetLeaderboardEntryDataList",
        &SROptions::FillTargetLeaderboardEntryDataList);
    add("GetActiveTasksList", "Tasks: General", "GetActiveTasksList", &SROptions::GetActiveTasksList);
    add("IncreaseDefaultTaskProgress", "Tasks: General", "IncreaseDefaultTaskProgress",
        &SROptions::IncreaseDefaultTaskProgress);
    add("ClaimTaskRewards", "Tasks: General", "ClaimTaskRewards", &SROptions::ClaimTaskRewards);
    add("IncreaseUseSpecificPowerUpCardTaskProgress", "Tasks: Engagement",
        "IncreaseUseSpecificPowerUpCardTaskProgress", &SROptions::IncreaseUseSpecificPowerUpCardTaskProgress);
    add("IncreaseWinMatchOnCourtTaskProgress", "Tasks: Engagement", "IncreaseWinMatchOnCourtTaskProgress",
        &SROptions::IncreaseWinMatchOnCourtTaskProgress);
    add("IncreaseWinMatchWithScoreDifferenceTaskProgress", "Tasks: Engagement",
        "IncreaseWinMatchWithScoreDifferenceTaskProgress",
        &SROptions::IncreaseWinMatchWithScoreDifferenceTaskProgress);
    add("IncreaseMakeSpecificShotTaskProgress", "Tasks: Engagement", "IncreaseMakeSpecificShotTaskProgress",
        &SROptions::IncreaseMakeSpecificShotTaskProgress);
    add("IncreaseEarnStatsTaskProgress", "Tasks: Engagement", "IncreaseEarnStatsTaskProgress",
        &SROptions::IncreaseEarnStatsTaskProgress);
    add("IncreasePlayFeatureTaskProgress", "Tasks: Engagement", "IncreasePlayFeatureTaskProgress",
        &SROptions::IncreasePlayFeatureTaskProgress);
    add("IncreaseGetSpecificFreeTVRewardTaskProgress", "Tasks: Monetization",
        "IncreaseGetSpecificFreeTVRewardTaskProgress",
        &SROptions::IncreaseGetSpecificFreeTVRewardTaskProgress);
    add("IncreaseOpenSpecificTimedBoxWithGemTaskProgress", "Tasks: Monetization",
        "IncreaseOpenSpecificTimedBoxWithGemTaskProgress",
        &SROptions::IncreaseOpenSpecificTimedBoxWithGemTaskProgress);
    add("IncreaseOpenSpecificStoreBoxWithGemTaskProgress", "Tasks: Monetization",
        "IncreaseOpenSpecificStoreBoxWithGemTaskProgress",
        &SROptions::IncreaseOpenSpecificStoreBoxWithGemTaskProgress);
    return members;
}

// --- Application ---

void SROptions::GameReset() {
    // AppController is a singleton of its own and not a manager slot, so App::Need cannot look it
    // up and its absence is reported here by hand.
    if (App::AppController* controller = App::AppController::Instance())
        controller->ResetApp();
    else
        Core::Missing(OWNER, "GameReset", "AppController");
}

void SROptions::GameSpeed_X1() {
    Platform::Time::SetTimeScale(1.0f);
}

// The scale stays in force after the button is released, across matches too, until something sets
// it again; GameSpeed_X1 puts it back to normal.
void SROptions::GameSpeed_X5() {
    Platform::Time::SetTimeScale(5.0f);
}

void SROptions::GameSpeed_X10() {
    Platform::Time::SetTimeScale(10.0f);
}

// --- Game ---

bool SROptions::AllowGameSceneSrOptionsManipulations() const {
    // The score buttons may act only in the game scene and once the match's managers are all
    // ready, since before that the score module may not be usable. Both pointers are tested before
    // they are followed, so outside a match the answer is false.
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    const Game::GameManagerContainer* match = Game::GameManagerContainer::Instance();
    return scenes != nullptr && scenes->CurrentAppScene() == GAME_SCENE && match != nullptr &&
           match->IsAllManagersReady();
}

// Does nothing outside a ready match or when the score module is not found. Only the player's side
// is changed.
void SROptions::IncreasePlayerScore(int points) {
    if (!AllowGameSceneSrOptionsManipulations()) return;
    if (auto* score = Game::GameManagerContainer::FindModule<Game::GameModuleSlot::Score>())
        score->IncreaseScore(points, 0, Common::UserType::Player);
}

void SROptions::IncreasePlayerScore_10() {
    IncreasePlayerScore(10);
}

void SROptions::IncreasePlayerScore_100() {
    IncreasePlayerScore(100);
}

void SROptions::EqualizeScore() {
    if (!AllowGameSceneSrOptionsManipulations()) return;
    // Passes the gap between the two scores, so the enemy's score is left alone. With the enemy at
    // 21 and the player at 15 the amount is 6; with the player ahead 20 to 12 it is -8.
    if (auto* score = Game::GameManagerContainer::FindModule<Game::GameModuleSlot::Score>())
        score->IncreaseScore(score->EnemyScore().Value - score->PlayerScore().Value, 0,
                             Common::UserType::Player);
}

// --- Coin, Gem ---

void SROptions::IncreaseCoin(int amount) {
    // Asks for a grant with a single entry, the coin code "GO" and the amount. The balance is not
    // touched here; that is left to the reward manager's request.
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "IncreaseCoin"))
        reward->RequestCommand_GrantVirtualCurrency({{"GO", amount}});
}

void SROptions::IncreaseGem(int amount) {
    // Same path as IncreaseCoin, with the gem code "GM".
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "IncreaseGem"))
        reward->RequestCommand_GrantVirtualCurrency({{"GM", amount}});
}

// --- Level, Xp ---

void SROptions::ResetLevel() {
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "ResetLevel")) level->ResetLevel();
}

void SROptions::IncreaseLevel_1() {
    // Passes just the experience the manager says is still missing: with 40 left to the next
    // level, 40 is added. The amount is therefore read afresh on each press.
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "IncreaseLevel_1"))
        level->IncreaseXp(level->GetXpLeftToLevelUp(), false);
}

void SROptions::IncreaseLevel_10() {
    // Goes up one level at a time because the missing experience can differ from level to level;
    // ten times the first amount could stop short or go too far. Without a level manager each pass
    // does nothing.
    for (int i = 0; i < LEVEL_UPS; ++i) IncreaseLevel_1();
}

void SROptions::IncreaseXp_30() {
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "IncreaseXp_30"))
        level->IncreaseXp(30, false);
}

void SROptions::IncreaseXp_300() {
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "IncreaseXp_300"))
        level->IncreaseXp(300, false);
}

// --- Matchmaking ---

void SROptions::ChangeMatchType(int matchType) {
    // Writes the match type into the gameplay config that the app state currently holds, so code
    // that reads that config later sees the new type. If no config is set yet, the press has no
    // effect. The type arrives as an int and is cast back without a check, so callers must pass
    // the number of a real MatchType member.
    auto* state = App::Need<App::AppManagerSlot::AppState>(OWNER, "ChangeMatchType");
    if (state == nullptr || !state->CurrentGameplayModeConfigData()) return;
    state->CurrentGameplayModeConfigData()->MatchType = static_cast<Common::MatchType>(matchType);
}

void SROptions::Matchmaking_ChangeMatchTypeNormalMode() {
    ChangeMatchType(static_cast<int>(Common::MatchType::NormalMode));
}

void SROptions::Matchmaking_ChangeMatchTypeBlacktop() {
    ChangeMatchType(static_cast<int>(Common::MatchType::Blacktop));
}

void SROptions::Matchmaking_AllowEnterMatch() {
    // Asks for entry to the fixed court "1". Matchmaking_EnterMatch uses the same court, so
    // pressing this button and then that one follows the order of a real entry.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "Matchmaking_AllowEnterMatch"))
        matchmaking->NormalModeMatchmakingModule().RequestCommand_MatchmakingAction_AllowEnterMatch(
            MATCH_COURT);
}

void SROptions::Matchmaking_EnterMatch() {
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "Matchmaking_EnterMatch"))
        matchmaking->NormalModeMatchmakingModule().RequestCommand_MatchmakingAction_EnterMatch(MATCH_COURT,
                                                                                               false);
}

// Takes the box first and the court second, while the module takes them the other way round. Both
// are strings, so the compiler would not notice a swap. All the box buttons share one step name,
// so a failed lookup does not tell which of them was pressed.
void SROptions::EndMatchWithBox(const std::string& boxId, const std::string& courtId) {
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "MatchmakingAction_EndMatch"))
        matchmaking->NormalModeMatchmakingModule().RequestCommand_MatchmakingAction_EndMatch(courtId, boxId);
}

void SROptions::MatchmakingAction_EndMatch_FreakBox() {
    // This box is requested for court "4"; the other box buttons use MATCH_COURT.
    EndMatchWithBox("iap_box_freak", "4");
}

void SROptions::MatchmakingAction_EndMatch_AnswerBox() {
    EndMatchWithBox("iap_box_answer", MATCH_COURT);
}

void SROptions::MatchmakingAction_EndMatch_DreamBox() {
    EndMatchWithBox("iap_box_dream", MATCH_COURT);
}

void SROptions::MatchmakingAction_EndMatch_MagicBox() {
    EndMatchWithBox("iap_box_magic", MATCH_COURT);
}

void SROptions::MatchmakingAction_EndMatch_KingBox() {
    EndMatchWithBox("iap_box_king", MATCH_COURT);
}

void SROptions::MatchmakingAction_EndMatch_AirBox() {
    EndMatchWithBox("iap_box_air", MATCH_COURT);
}

// --- Blacktop ---

void SROptions::Blacktop_Initialize() {
    // The Blacktop server buttons skip the Blacktop manager and send the function directly.
    SendCommand("Blacktop_Initialize");
}

void SROptions::Blacktop_Activate() {
    // The braces become a JSON object, one inner pair for each key: here {"CourtId":"1"}.
    SendCommand("Blacktop_Activate", {{"CourtId", MATCH_COURT}});
}

void SROptions::Blacktop_EndMatch() {
    // Reports a win with a fixed box, whether or not a match was played on the device.
    SendCommand("Blacktop_EndMatch_v2",
                {{"CourtId", MATCH_COURT}, {"BoxId", "iap_box_magic"}, {"HasWon", true}});
}

void SROptions::OpenBlacktopLastTournamentRewardsPopup() {
    struct Row {
        const char* courtId;
        bool hasReward;
        int amount;
    };
    // Made-up results for seven courts. Courts 3 and 7 have no reward and amount 0, so the popup
    // receives both kinds of row.
    static constexpr Row ROWS[] = {{"1", true, 1650},  {"2", true, 2250},  {"3", false, 0}, {"4", true, 2650},
                                   {"5", true, 11250}, {"6", true, 14350}, {"7", false, 0}};
    // Needed only for the courts' configs. Without this manager the rows are still built, each
    // with a null config in place of the court's.
    const auto* blacktop =
        App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OpenBlacktopLastTournamentRewardsPopup");
    // Held by a shared pointer so that the popup can keep the rows after this function returns.
    // They are filled in before Show is called.
    auto data = std::make_shared<Events::BlacktopLastTournamentRewardsPopupData>();
    for (const Row& row : ROWS)
        data->BlacktopCourtRewardDataList.push_back(
            {blacktop != nullptr ? blacktop->GetCourtConfigData(row.courtId) : nullptr, row.hasReward,
             row.amount});
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OpenBlacktopLastTournamentRewardsPopup"))
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            Events::BlacktopLastTournamentRewardsPopup::POPUP_NAME, data, true));
}

void SROptions::GetBlacktopLeaderboard() {
    SendCommand("Blacktop_GetLeaderboard", {{"CourtId", MATCH_COURT}});
}

// --- Characters ---

void SROptions::Characters_Initialize() {
    SendCommand("Characters_Initialize_v2");
}

void SROptions::Characters_OpenCardPack() {
    // The pack id goes out as the enum member's name, so renaming a member of that enum changes
    // what the server receives.
    SendCommand("Characters_OpenCardPack_v3", {{"CharacterCardPackId", NameOf(CharacterCardPackId)}});
}

void SROptions::Characters_OpenTutorialCardPack() {
    SendCommand("Characters_OpenTutorialCardPack_v3");
}

void SROptions::Characters_IncreaseCard() {
    // Goes through CharacterManager, unlike the other character buttons, which send their
    // functions directly. It uses the CharacterId and CardCount set in the panel.
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "Characters_IncreaseCard"))
        characters->RequestCommand_Characters_IncreaseCard(NameOf(CharacterId), CardCount);
}

// --- DailyRewards ---

void SROptions::ClaimRewardsDayReward() {
    // Uses Find and not App::Need, and returns quietly when the manager or its data is missing. A
    // non-null data pointer also proves that daily is non-null, so the calls below need no second
    // test.
    auto* daily = App::AppManagerContainer::Find<App::AppManagerSlot::DailyRewards>();
    Data::DailyRewardsData* data = daily != nullptr ? daily->DailyRewardsData() : nullptr;
    if (data == nullptr) return;
    // Takes the first day in list order that is marked available; later ones wait for another
    // press.
    auto day =
        std::find_if(data->DayRewardDataList.begin(), data->DayRewardDataList.end(),
                     [](const auto& d) { return d.State == Data::DailyRewardsDayRewardState::Available; });
    if (day == data->DayRewardDataList.end()) return;
    // Copied because claiming may change the day list, and a reference into it might then no
    // longer be valid.
    const std::string id = day->Id;
    // The state found above is not enough: the manager's own check decides whether the day may be
    // claimed now.
    if (daily->AllowClaimDailyRewardsDayReward(id)) daily->ClaimDailyRewardsDayReward(id);
}

void SROptions::RewardsRollDatesBack1Day() {
    // The container returns a general pointer, and the static_cast checks nothing at run time. The
    // slot in the type and the slot in the At call must therefore be the same. A null pointer
    // stays null through the cast.
    auto* repository = static_cast<App::SlotType<App::RepositorySlot::DailyRewards>*>(
        App::SlotContainer<App::RepositorySlot>::At(App::RepositorySlot::DailyRewards));
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    if (collection == nullptr) return;
    Data::DailyRewardsData& data = collection->DailyRewardsData;
    // Moving the dates back has the effect of a day having passed: a start on 10 March with a last
    // claim on 12 March becomes 9 and 11 March. Both move by the same amount, so the distance
    // between them is kept.
    data.StartDate = data.StartDate.AddDays(-1.0);
    // The smallest date means the calendar was never claimed from; a day before it is no date.
    if (data.LastRewardClaimedDate.ToUnixMs() > Platform::DateTime::MinValue().ToUnixMs())
        data.LastRewardClaimedDate = data.LastRewardClaimedDate.AddDays(-1.0);
    // Saved once, after both dates are settled, so the stored pair matches the one in memory.
    repository->Save();
}

// --- SKAd, Ad ---

void SROptions::SendLTVRequest() {
    if (auto* skAd = App::Need<App::AppManagerSlot::SkAdNetwork>(OWNER, "SendLTVRequest")) skAd->GetLTVTag();
}

void SROptions::LoadInterstitialVideo() {
    if (auto* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "LoadInterstitialVideo"))
        ads->LoadInterstitialVideo();
}

void SROptions::ShowInterstitialAd() {
    // Shows the advert under the placement of a lost match. The outcome is visible only in the
    // log: the first callback reports success and the second failure.
    if (auto* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "ShowInterstitialAd"))
        ads->ShowInterstitialVideo(
            Common::AdPlacementName::GAME_END_LOSE, [] { Platform::Log::Info("ShowInterstitialAd Success"); },
            [] { Platform::Log::Info("ShowInterstitialAd Fail"); });
}

void SROptions::ShowMediationDebugger() {
    Platform::MaxSdk::ShowMediationDebugger();
}

// --- SeasonPass ---

void SROptions::SeasonPass_UpdateXp() {
    // The name repeats UpdateSeasonPassXp::NAME and the key its request's Xp field, so a new
    // version of that contract has to be carried over here by hand.
    SendCommand("SeasonPass_UpdateXp_v4", {{"Xp", SEASON_PASS_XP}});
}

void SROptions::SeasonPass_PurchaseTier() {
    // The contract's request has no parameters and goes out as {}, so an empty object is sent
    // explicitly. The shorter SendCommand would pass no object at all.
    SendCommand("SeasonPass_PurchaseTier_v4", Platform::Json::object());
}

void SROptions::SeasonPass_ClaimTier2FreeReward() {
    // The tier travels as a number and the track as text, "Free" here and "Premium" in the button
    // below.
    SendCommand("SeasonPass_ClaimTierReward_v4", {{"Tier", 2}, {"Type", "Free"}});
}

void SROptions::SeasonPass_ClaimTier1PremiumReward() {
    SendCommand("SeasonPass_ClaimTierReward_v4", {{"Tier", 1}, {"Type", "Premium"}});
}

void SROptions::SeasonPass_Init() {
    const App::AppManagerContainer* managers = App::AppManagerContainer::Instance();
    // Unlike the other season-pass buttons this one goes through the manager, so it waits until
    // all managers are ready. An earlier press is dropped without a message.
    if (managers == nullptr || !managers->IsAllManagersReady()) return;
    if (auto* seasonPass = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "SeasonPass_Init"))
        seasonPass->RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
}

// --- KingsCup ---

int SROptions::StatToInt(float stat) {
    // A NaN is neither below nor above any limit, so it would slip past the tests below and reach
    // the cast, where the result is undefined.
    if (std::isnan(stat)) return 0;
    constexpr float LOWEST = static_cast<float>(std::numeric_limits<int>::min());
    // The largest float below 2^31: every float under it fits an int.
    constexpr float HIGHEST = 2147483520.0f;
    // The lowest int is -2^31, a power of two that a float holds exactly, so this limit needs no
    // rounding allowance like the upper one.
    if (stat <= LOWEST) return std::numeric_limits<int>::min();
    // Floats of this size are 128 apart, so the next one after 2147483520 is 2^31, which no longer
    // fits. The limit itself is converted as it is, and anything above it becomes 2147483647.
    if (stat >= HIGHEST) return stat > HIGHEST ? std::numeric_limits<int>::max() : static_cast<int>(HIGHEST);
    // Cuts towards zero: 1234.9 gives 1234 and -0.5 gives 0.
    return static_cast<int>(stat);
}

void SROptions::FillTargetLeaderboardEntryDataList() {
    // Logs a preview of target stats by position, counted from 0, and stores nothing. Positions
    // before AnchorPosition run from the first place's stat down to the anchor, and the rest from
    // the anchor down to zero. One curve shapes each part.
    const App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance();
    if (configurator == nullptr)
        return Core::Missing(OWNER, "FillTargetLeaderboardEntryDataList", "ConfigDataConfigurator");
    const auto& curves = configurator->KingsCupConfiguratorObject().TypeCurveMapList;
    auto curveOf = [&curves](Data::KingsCupCurveType type) -> const Platform::AnimationCurve* {
        // The first entry of the wanted type wins. The pointer leads into the configurator's own
        // list, so it must not be kept beyond this call.
        auto it = std::find_if(curves.begin(), curves.end(),
                               [type](const auto& entry) { return entry.Type == type; });
        return it == curves.end() ? nullptr : &it->Curve;
    };
    // The player's last stat, held between the two limits. Plain comparisons give a defined result
    // even when the panel inputs are crossed, where std::clamp would not: with a minimum of 100, a
    // maximum of 50 and a stat of 70, the anchor is 100.
    const int anchorStat = LastPlayerStat < AnchorMin   ? AnchorMin
                           : LastPlayerStat > AnchorMax ? AnchorMax
                                                        : LastPlayerStat;
    const float anchor = static_cast<float>(anchorStat);
    // What first place has on top of the anchor. With a multiplier of 1.5 and an anchor of 200
    // this is 100, so first place gets 300.
    const float aboveAnchor = AnchorStatMultiplierForFirst * anchor - anchor;
    // A range of one position takes its first end: t = 1.
    auto fraction = [](int fromEnd, int span) {
        // The test also prevents a division by zero. With AnchorPosition 1 the span is 0, and
        // position 0 gets the full first-place stat.
        return span <= 0 ? 1.0f : static_cast<float>(fromEnd) / static_cast<float>(span);
    };

    const Platform::AnimationCurve* toFirst = curveOf(CurveTypeForAnchorToFirst);
    if (toFirst == nullptr) return;
    // With AnchorPosition 3, the 300 and 200 from above and a straight curve from 0 to 1,
    // positions 0, 1 and 2 have t = 1, 0.5 and 0 and log 300, 250 and 200. An AnchorPosition of 0
    // or less skips this part.
    for (int i = 0; i < AnchorPosition; ++i) {
        const float weight = Weight(*toFirst, fraction(AnchorPosition - 1 - i, AnchorPosition - 1));
        Platform::Log::Info("Position: {0} -> Stat: {1}", i, StatToInt(anchor + aboveAnchor * weight));
    }
    const Platform::AnimationCurve* toLast = curveOf(CurveTypeForLastToAnchor);
    // Only the second part is dropped when its curve is missing; the lines of the first part are
    // already in the log.
    if (toLast == nullptr) return;
    // Starts at 0 when AnchorPosition is negative, so no negative position is logged. With 6
    // players, AnchorPosition 3, an anchor of 200 and a straight curve, positions 3, 4 and 5 have
    // t = 1, 0.5 and 0 and log 200, 100 and 0.
    for (int j = std::max(AnchorPosition, 0); j < TotalPlayerCount; ++j) {
        const float weight =
            Weight(*toLast, fraction(TotalPlayerCount - 1 - j, TotalPlayerCount - AnchorPosition - 1));
        Platform::Log::Info("Position: {0} -> Stat: {1}", j, StatToInt(weight * anchor));
    }
}

// --- Tasks ---

void SROptions::GetActiveTasksList() {
    auto* tasks = Tasks("GetActiveTasksList");
    if (tasks == nullptr) return;
    // Lists tasks of type Mission only; other task types do not show up in this log.
    for (const Data::TaskData& task : tasks->GetActiveTasksList(Data::TaskType::Mission))
        Platform::Log::Info("TaskType: {0} - TaskSubType: {1} - TaskProgress: {2}/{3} - State: {4} -",
                            NameOf(task.TaskType()), NameOf(task.TaskSubType()), task.CurrentValue,
                            task.RequiredValue(), NameOf(task.State));
}

void SROptions::IncreaseDefaultTaskProgress() {
    // Sends the plain report, which has no extra condition. DefaultTaskType supplies the sub type,
    // so a task that also needs a card, court or box is better tried with its own button below.
    if (auto* tasks = Tasks("IncreaseDefaultTaskProgress"))
        tasks->IncreaseTaskProgress(Report<Data::IncreaseTaskProgressData>(DefaultTaskType, ProgressValue()));
}

void SROptions::ClaimTaskRewards() {
    // Always claims the same mission, whatever the task inputs say, and does not look at its
    // progress first.
    if (auto* tasks = Tasks("ClaimTaskRewards"))
        tasks->ClaimTaskRewards({ENGAGEMENT_MISSION, Data::TaskType::Mission, Data::TaskSubType::PlayMatch});
}

void SROptions::IncreaseUseSpecificPowerUpCardTaskProgress() {
    // The buttons from here on follow one pattern: build the report type that has the extra
    // condition, copy the condition from the panel input, then hand it to the tasks manager if
    // there is one. The sub type has to fit the report type, and nothing here checks that it does.
    auto report = Report<Data::IncreaseSpecificUsePowerUpCardTaskProgressData>(
        Data::TaskSubType::UseSpecificPowerUpCard, ProgressValue());
    report.CardId = CardId;
    if (auto* tasks = Tasks("IncreaseUseSpecificPowerUpCardTaskProgress"))
        tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseWinMatchOnCourtTaskProgress() {
    auto report = Report<Data::IncreaseWinMatchOnCourtTaskProgressData>(Data::TaskSubType::WinMatchOnCourt,
                                                                        ProgressValue());
    // Free text from the panel, passed on as typed.
    report.CourtId = CourtId;
    if (auto* tasks = Tasks("IncreaseWinMatchOnCourtTaskProgress")) tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseWinMatchWithScoreDifferenceTaskProgress() {
    auto report = Report<Data::IncreaseWinMatchWithScoreDifferenceTaskProgressData>(
        Data::TaskSubType::WinMatchWithScoreDifference, ProgressValue());
    // Read through the accessor, like ProgressValue. The two are separate numbers: this one is the
    // winning margin, the other the progress value.
    report.ScoreDifference = ScoreDifference();
    if (auto* tasks = Tasks("IncreaseWinMatchWithScoreDifferenceTaskProgress"))
        tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseMakeSpecificShotTaskProgress() {
    auto report = Report<Data::IncreaseMakeSpecificShotTaskProgressData>(Data::TaskSubType::MakeSpecificShot,
                                                                         ProgressValue());
    report.ShotType = ShotType;
    if (auto* tasks = Tasks("IncreaseMakeSpecificShotTaskProgress")) tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseEarnStatsTaskProgress() {
    auto report =
        Report<Data::IncreaseEarnStatsTaskProgressData>(Data::TaskSubType::EarnStats, ProgressValue());
    report.LeaderboardType = LeaderboardType;
    if (auto* tasks = Tasks("IncreaseEarnStatsTaskProgress")) tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreasePlayFeatureTaskProgress() {
    auto report =
        Report<Data::IncreasePlayFeatureTaskProgressData>(Data::TaskSubType::PlayFeature, ProgressValue());
    report.FeatureName = FeatureName;
    if (auto* tasks = Tasks("IncreasePlayFeatureTaskProgress")) tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseGetSpecificFreeTVRewardTaskProgress() {
    auto report = Report<Data::IncreaseGetSpecificFreeTVRewardTaskProgressData>(
        Data::TaskSubType::GetSpecificFreeTVReward, ProgressValue());
    // The report calls this field RewardType, while the panel input is named FreeTVRewardType.
    report.RewardType = FreeTVRewardType;
    if (auto* tasks = Tasks("IncreaseGetSpecificFreeTVRewardTaskProgress"))
        tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseOpenSpecificTimedBoxWithGemTaskProgress() {
    auto report = Report<Data::IncreaseOpenSpecificTimedBoxWithGemTaskProgressData>(
        Data::TaskSubType::OpenSpecificTimedBoxWithGem, ProgressValue());
    // The same BoxId input also feeds the store-box button below; the sub type and the report type
    // tell the two apart.
    report.BoxId = BoxId;
    if (auto* tasks = Tasks("IncreaseOpenSpecificTimedBoxWithGemTaskProgress"))
        tasks->IncreaseTaskProgress(report);
}

void SROptions::IncreaseOpenSpecificStoreBoxWithGemTaskProgress() {
    auto report = Report<Data::IncreaseOpenSpecificStoreBoxWithGemTaskProgressData>(
        Data::TaskSubType::OpenSpecificStoreBoxWithGem, ProgressValue());
    // Uses the text last entered for BoxId, so after testing a timed box the input has to be
    // changed first if the store box has another id.
    report.BoxId = BoxId;
    if (auto* tasks = Tasks("IncreaseOpenSpecificStoreBoxWithGemTaskProgress"))
        tasks->IncreaseTaskProgress(report);
}

}  // namespace Tessaly::Swishvale::Debug
