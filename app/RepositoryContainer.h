#pragma once

#include <functional>
#include <vector>

#include "app/RepositoryContainerCore.h"
#include "framework/core/KEventHandler.h"
#include "framework/data/KRepositoryInfo.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Data {
class AppStateDataRepository;
class PlayerProfileDataRepository;
class CurrencyDataRepository;
class LevelDataRepository;
class StatsDataRepository;
class TutorialDataRepository;
class ReviewDataRepository;
class OpponentNameDataRepository;
class CourtStateDataRepository;
class CardDataRepository;
class BoxDataRepository;
class OfferDataRepository;
class LeaderboardDataRepository;
class FreeTVRewardDataRepository;
class MenuStateDataRepository;
class SeasonPassDataRepository;
class NoAdsDataRepository;
class BlacktopDataRepository;
class DezaZevorDataRepository;
class DailyPassDataRepository;
class DailyPassAnimationDataRepository;
class CharacterDataRepository;
class DailyRewardsDataRepository;
class EventsDataRepository;
class AIDataRepository;
class TasksDataRepository;
class SettingsDataRepository;
class BallDataRepository;
class RewardOutboxDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::App {

// The one place through which every part of the game reaches the player's saved state: the
// 29 player repositories, created by Init, loaded in order by Launch and saved together.
// Each repository's file is "Data/Common/" + its key + ".json" in the persistent data
// folder, its shipped default the asset "Data/Common/" + key.
//
// The container owns its repositories; the properties and the records of RepositoryInfoList
// are valid until the next Init. A Load makes new collection objects: ask a repository for
// its DataCollection() again after every load. Main thread only.
class RepositoryContainer : public Platform::Trackable {
public:
    static RepositoryContainer& Instance();

    // Raised once when every repository of the current set has loaded.
    Core::KEventHandler<> OnReady;
    // Raised once for each repository whose load failed.
    Core::KEventHandler<> OnFail;

    // Creates a new set of repositories (all Waiting, Ready false); the earlier set is dropped.
    void Init();
    // Loads every repository in order.
    void Launch();
    // Saves every repository (skipped while a restart is under way).
    void DeInit();
    // Saves every repository in list order; does nothing while a restart is under way.
    void SaveRepositories();
    void LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo);
    // The record of that very repository object; nullptr when it is not in the current list.
    Tessaly::Data::KRepositoryInfo* GetRepositoryInfo(const Tessaly::Data::IKRepository* repository);
    bool CheckIsReady() const { return _core.CheckIsReady(); }
    void OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e);

    // True once every repository of the current set has loaded.
    bool Ready() const { return _core.Ready(); }
    // One record per repository, in creation (load, save and mirror) order.
    const std::vector<Tessaly::Data::KRepositoryInfo>& RepositoryInfoList() const {
        return _core.RepositoryInfoList();
    }

    Data::AppStateDataRepository* AppState() const { return _appState; }
    Data::PlayerProfileDataRepository* PlayerProfile() const { return _playerProfile; }
    Data::CurrencyDataRepository* Currency() const { return _currency; }
    Data::LevelDataRepository* Level() const { return _level; }
    Data::StatsDataRepository* Stats() const { return _stats; }
    Data::TutorialDataRepository* Tutorial() const { return _tutorial; }
    Data::ReviewDataRepository* Review() const { return _review; }
    Data::OpponentNameDataRepository* OpponentName() const { return _opponentName; }
    Data::CourtStateDataRepository* CourtState() const { return _courtState; }
    Data::CardDataRepository* Card() const { return _card; }
    Data::BoxDataRepository* Box() const { return _box; }
    Data::OfferDataRepository* Offer() const { return _offer; }
    Data::LeaderboardDataRepository* Leaderboard() const { return _leaderboard; }
    Data::FreeTVRewardDataRepository* FreeTVReward() const { return _freeTVReward; }
    Data::MenuStateDataRepository* MenuState() const { return _menuState; }
    Data::SeasonPassDataRepository* SeasonPass() const { return _seasonPass; }
    Data::NoAdsDataRepository* NoAds() const { return _noAds; }
    Data::BlacktopDataRepository* Blacktop() const { return _blacktop; }
    Data::DezaZevorDataRepository* DezaZevor() const { return _dezaZevor; }
    Data::DailyPassDataRepository* DailyPass() const { return _dailyPass; }
    Data::DailyPassAnimationDataRepository* DailyPassAnimation() const { return _dailyPassAnimation; }
    Data::CharacterDataRepository* Character() const { return _character; }
    Data::DailyRewardsDataRepository* DailyRewards() const { return _dailyRewards; }
    Data::EventsDataRepository* Events() const { return _events; }
    Data::AIDataRepository* AI() const { return _aI; }
    Data::TasksDataRepository* Tasks() const { return _tasks; }
    Data::SettingsDataRepository* Settings() const { return _settings; }
    Data::BallDataRepository* Ball() const { return _ball; }
    Data::RewardOutboxDataRepository* RewardOutbox() const { return _rewardOutbox; }

    // Wipes the local player state: every file directly in the persistent data folder, then
    // every sub-folder with its contents, then every entry of the settings store. Reports
    // nothing; no launch, exit or restart flow calls it.
    static void Clear();

private:
    RepositoryContainer();
    void CreateRepositories();

    RepositoryContainerCore _core;
    Data::AppStateDataRepository* _appState = nullptr;
    Data::PlayerProfileDataRepository* _playerProfile = nullptr;
    Data::CurrencyDataRepository* _currency = nullptr;
    Data::LevelDataRepository* _level = nullptr;
    Data::StatsDataRepository* _stats = nullptr;
    Data::TutorialDataRepository* _tutorial = nullptr;
    Data::ReviewDataRepository* _review = nullptr;
    Data::OpponentNameDataRepository* _opponentName = nullptr;
    Data::CourtStateDataRepository* _courtState = nullptr;
    Data::CardDataRepository* _card = nullptr;
    Data::BoxDataRepository* _box = nullptr;
    Data::OfferDataRepository* _offer = nullptr;
    Data::LeaderboardDataRepository* _leaderboard = nullptr;
    Data::FreeTVRewardDataRepository* _freeTVReward = nullptr;
    Data::MenuStateDataRepository* _menuState = nullptr;
    Data::SeasonPassDataRepository* _seasonPass = nullptr;
    Data::NoAdsDataRepository* _noAds = nullptr;
    Data::BlacktopDataRepository* _blacktop = nullptr;
    Data::DezaZevorDataRepository* _dezaZevor = nullptr;
    Data::DailyPassDataRepository* _dailyPass = nullptr;
    Data::DailyPassAnimationDataRepository* _dailyPassAnimation = nullptr;
    Data::CharacterDataRepository* _character = nullptr;
    Data::DailyRewardsDataRepository* _dailyRewards = nullptr;
    Data::EventsDataRepository* _events = nullptr;
    Data::AIDataRepository* _aI = nullptr;
    Data::TasksDataRepository* _tasks = nullptr;
    Data::SettingsDataRepository* _settings = nullptr;
    Data::BallDataRepository* _ball = nullptr;
    Data::RewardOutboxDataRepository* _rewardOutbox = nullptr;
};

}  // namespace Tessaly::Swishvale::App
