/*
 * Holds the text keys of the player repositories as compile-time constants, in a struct without
 * state. The keys run in the same order as the enumerators of RepositorySlot, and each key's text
 * equals its identifier. RepositoryContainerCore::Create takes a key as a const char* and passes
 * it on to the repository's KRepositoryConfig.
 */
#pragma once

namespace Tessaly::Swishvale::App {

// The keys of the 29 player repositories, in the container's order.
struct RepositoryName {
    // The constants are plain pointers, so == between two keys compares addresses; compare the
    // text instead, for example through std::string_view.
    static constexpr const char* AppState = "AppState";
    static constexpr const char* PlayerProfile = "PlayerProfile";
    static constexpr const char* Currency = "Currency";
    static constexpr const char* Level = "Level";
    static constexpr const char* Stats = "Stats";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* Review = "Review";
    static constexpr const char* OpponentName = "OpponentName";
    static constexpr const char* CourtState = "CourtState";
    static constexpr const char* Card = "Card";
    static constexpr const char* Box = "Box";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* Leaderboard = "Leaderboard";
    static constexpr const char* FreeTVReward = "FreeTVReward";
    static constexpr const char* MenuState = "MenuState";
    static constexpr const char* SeasonPass = "SeasonPass";
    static constexpr const char* NoAds = "NoAds";
    static constexpr const char* Blacktop = "Blacktop";
    static constexpr const char* DezaZevor = "DezaZevor";
    static constexpr const char* DailyPass = "DailyPass";
    // This key begins with the whole of DailyPass, so a lookup has to match full keys, not
    // prefixes.
    static constexpr const char* DailyPassAnimation = "DailyPassAnimation";
    static constexpr const char* Character = "Character";
    static constexpr const char* DailyRewards = "DailyRewards";
    static constexpr const char* Events = "Events";
    static constexpr const char* AI = "AI";
    static constexpr const char* Tasks = "Tasks";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* Ball = "Ball";
    static constexpr const char* RewardOutbox = "RewardOutbox";
};

}  // namespace Tessaly::Swishvale::App
