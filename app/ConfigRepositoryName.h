/*
 * Gives the config repositories their string keys as compile-time constants, so code names a
 * member instead of retyping the text. The members are static, so no object of the struct is
 * needed to read them.
 */
#pragma once

namespace Tessaly::Swishvale::App {

// The keys of the 31 config repositories, in the container's order: "Config" + the name.
struct ConfigRepositoryName {
    // The keys are plain character pointers: == between two of them compares addresses, so compare
    // the text through std::string_view or std::string. "Config" stands in front here but behind
    // in the slot enum, where this entry is AICardConfig.
    static constexpr const char* AICard = "ConfigAICard";
    static constexpr const char* AIShot = "ConfigAIShot";
    static constexpr const char* AILevelCourt = "ConfigAILevelCourt";
    static constexpr const char* OpponentName = "ConfigOpponentName";
    static constexpr const char* OpponentStats = "ConfigOpponentStats";
    static constexpr const char* Court = "ConfigCourt";
    static constexpr const char* Character = "ConfigCharacter";
    static constexpr const char* CharacterCardPack = "ConfigCharacterCardPack";
    static constexpr const char* Card = "ConfigCard";
    static constexpr const char* Box = "ConfigBox";
    static constexpr const char* Tutorial = "ConfigTutorial";
    static constexpr const char* Offer = "ConfigOffer";
    static constexpr const char* Leaderboard = "ConfigLeaderboard";
    static constexpr const char* FreeTVReward = "ConfigFreeTVReward";
    static constexpr const char* SeasonPass = "ConfigSeasonPass";
    static constexpr const char* Store = "ConfigStore";
    static constexpr const char* Blacktop = "ConfigBlacktop";
    static constexpr const char* DezaZevor = "ConfigDezaZevor";
    static constexpr const char* DailyPass = "ConfigDailyPass";
    static constexpr const char* Rate = "ConfigRate";
    static constexpr const char* Ad = "ConfigAd";
    static constexpr const char* Matchmaking = "ConfigMatchmaking";
    static constexpr const char* LevelUp = "ConfigLevelUp";
    static constexpr const char* Profile = "ConfigProfile";
    static constexpr const char* AICharacter = "ConfigAICharacter";
    static constexpr const char* DailyRewards = "ConfigDailyRewards";
    static constexpr const char* Events = "ConfigEvents";
    // "ConfigAI" is also how "ConfigAICard", "ConfigAIShot", "ConfigAILevelCourt" and
    // "ConfigAICharacter" begin, so a lookup must compare whole keys, not prefixes.
    static constexpr const char* AI = "ConfigAI";
    static constexpr const char* Tasks = "ConfigTasks";
    static constexpr const char* Ball = "ConfigBall";
    static constexpr const char* HoopBlock = "ConfigHoopBlock";
};

}  // namespace Tessaly::Swishvale::App
