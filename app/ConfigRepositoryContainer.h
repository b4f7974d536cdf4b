#pragma once

#include "app/RepositoryContainerCore.h"
#include "framework/core/KEventHandler.h"
#include "framework/data/KRepositoryInfo.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Data {
class AICardConfigDataRepository;
class AIShotConfigDataRepository;
class AILevelCourtConfigDataRepository;
class OpponentNameConfigDataRepository;
class OpponentStatsConfigDataRepository;
class CourtConfigDataRepository;
class CharacterConfigDataRepository;
class CharacterCardPackConfigDataRepository;
class CardConfigDataRepository;
class BoxConfigDataRepository;
class TutorialConfigDataRepository;
class OfferConfigDataRepository;
class LeaderboardConfigDataRepository;
class FreeTVRewardConfigDataRepository;
class SeasonPassConfigDataRepository;
class StoreConfigDataRepository;
class BlacktopConfigDataRepository;
class DezaZevorConfigDataRepository;
class DailyPassConfigDataRepository;
class RateConfigDataRepository;
class AdConfigDataRepository;
class MatchmakingConfigDataRepository;
class LevelUpConfigDataRepository;
class ProfileConfigDataRepository;
class AICharacterConfigDataRepository;
class DailyRewardsConfigDataRepository;
class EventsConfigDataRepository;
class AIConfigDataRepository;
class TasksConfigDataRepository;
class BallConfigDataRepository;
class HoopBlockConfigDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::App {

// The 31 config repositories: the game's tuning tables, each a shipped default under
// "Data/Config/" that title data overrides in its inject hook. None is ever saved, so nothing
// is written under "Data/Config/". They load in the order below, which is also a dependency
// order (the daily-pass config reads the box config, the card config the character config).
//
// The container owns its repositories until the next Init; DeInit only clears fourteen of the
// properties. Main thread only.
class ConfigRepositoryContainer : public Platform::Trackable {
public:
    static ConfigRepositoryContainer& Instance();

    // Raised once when every config repository of the current set has loaded.
    Core::KEventHandler<> OnReady;
    // Raised once for each config repository whose load failed.
    Core::KEventHandler<> OnFail;

    // Creates a new set (all Waiting, Ready false); the earlier set is dropped.
    void Init();
    // Loads every config repository in order, each key logged before and after.
    void Launch();
    // Clears fourteen properties; the other seventeen, the list and Ready keep theirs until
    // the next Init.
    void DeInit();
    void LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo);
    Tessaly::Data::KRepositoryInfo* GetRepositoryInfo(const Tessaly::Data::IKRepository* repository);
    bool CheckIsReady() const { return _core.CheckIsReady(); }
    void OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e);

    bool Ready() const { return _core.Ready(); }

    Data::AICardConfigDataRepository* AICardConfig() const { return _aICardConfig; }
    Data::AIShotConfigDataRepository* AIShotConfig() const { return _aIShotConfig; }
    Data::AILevelCourtConfigDataRepository* AILevelCourtConfig() const { return _aILevelCourtConfig; }
    Data::OpponentNameConfigDataRepository* OpponentNameConfig() const { return _opponentNameConfig; }
    Data::OpponentStatsConfigDataRepository* OpponentStatsConfig() const { return _opponentStatsConfig; }
    Data::CourtConfigDataRepository* CourtConfig() const { return _courtConfig; }
    Data::CharacterConfigDataRepository* CharacterConfig() const { return _characterConfig; }
    Data::CharacterCardPackConfigDataRepository* CharacterCardPackConfig() const {
        return _characterCardPackConfig;
    }
    Data::CardConfigDataRepository* CardConfig() const { return _cardConfig; }
    Data::BoxConfigDataRepository* BoxConfig() const { return _boxConfig; }
    Data::TutorialConfigDataRepository* TutorialConfig() const { return _tutorialConfig; }
    Data::OfferConfigDataRepository* OfferConfig() const { return _offerConfig; }
    Data::LeaderboardConfigDataRepository* LeaderboardConfig() const { return _leaderboardConfig; }
    Data::FreeTVRewardConfigDataRepository* FreeTVRewardConfig() const { return _freeTVRewardConfig; }
    Data::SeasonPassConfigDataRepository* SeasonPassConfig() const { return _seasonPassConfig; }
    Data::StoreConfigDataRepository* StoreConfig() const { return _storeConfig; }
    Data::BlacktopConfigDataRepository* BlacktopConfig() const { return _blacktopConfig; }
    Data::DezaZevorConfigDataRepository* DezaZevorConfig() const { return _dezaZevorConfig; }
    Data::DailyPassConfigDataRepository* DailyPassConfig() const { return _dailyPassConfig; }
    Data::RateConfigDataRepository* RateConfig() const { return _rateConfig; }
    Data::AdConfigDataRepository* AdConfig() const { return _adConfig; }
    Data::MatchmakingConfigDataRepository* MatchmakingConfig() const { return _matchmakingConfig; }
    Data::LevelUpConfigDataRepository* LevelUpConfig() const { return _levelUpConfig; }
    Data::ProfileConfigDataRepository* ProfileConfig() const { return _profileConfig; }
    Data::AICharacterConfigDataRepository* AICharacterConfig() const { return _aICharacterConfig; }
    Data::DailyRewardsConfigDataRepository* DailyRewardsConfig() const { return _dailyRewardsConfig; }
    Data::EventsConfigDataRepository* EventsConfig() const { return _eventsConfig; }
    Data::AIConfigDataRepository* AIConfig() const { return _aIConfig; }
    Data::TasksConfigDataRepository* TasksConfig() const { return _tasksConfig; }
    Data::BallConfigDataRepository* BallConfig() const { return _ballConfig; }
    Data::HoopBlockConfigDataRepository* HoopBlockConfig() const { return _hoopBlockConfig; }

private:
    ConfigRepositoryContainer();
    void CreateRepositories();

    RepositoryContainerCore _core;
    Data::AICardConfigDataRepository* _aICardConfig = nullptr;
    Data::AIShotConfigDataRepository* _aIShotConfig = nullptr;
    Data::AILevelCourtConfigDataRepository* _aILevelCourtConfig = nullptr;
    Data::OpponentNameConfigDataRepository* _opponentNameConfig = nullptr;
    Data::OpponentStatsConfigDataRepository* _opponentStatsConfig = nullptr;
    Data::CourtConfigDataRepository* _courtConfig = nullptr;
    Data::CharacterConfigDataRepository* _characterConfig = nullptr;
    Data::CharacterCardPackConfigDataRepository* _characterCardPackConfig = nullptr;
    Data::CardConfigDataRepository* _cardConfig = nullptr;
    Data::BoxConfigDataRepository* _boxConfig = nullptr;
    Data::TutorialConfigDataRepository* _tutorialConfig = nullptr;
    Data::OfferConfigDataRepository* _offerConfig = nullptr;
    Data::LeaderboardConfigDataRepository* _leaderboardConfig = nullptr;
    Data::FreeTVRewardConfigDataRepository* _freeTVRewardConfig = nullptr;
    Data::SeasonPassConfigDataRepository* _seasonPassConfig = nullptr;
    Data::StoreConfigDataRepository* _storeConfig = nullptr;
    Data::BlacktopConfigDataRepository* _blacktopConfig = nullptr;
    Data::DezaZevorConfigDataRepository* _dezaZevorConfig = nullptr;
    Data::DailyPassConfigDataRepository* _dailyPassConfig = nullptr;
    Data::RateConfigDataRepository* _rateConfig = nullptr;
    Data::AdConfigDataRepository* _adConfig = nullptr;
    Data::MatchmakingConfigDataRepository* _matchmakingConfig = nullptr;
    Data::LevelUpConfigDataRepository* _levelUpConfig = nullptr;
    Data::ProfileConfigDataRepository* _profileConfig = nullptr;
    Data::AICharacterConfigDataRepository* _aICharacterConfig = nullptr;
    Data::DailyRewardsConfigDataRepository* _dailyRewardsConfig = nullptr;
    Data::EventsConfigDataRepository* _eventsConfig = nullptr;
    Data::AIConfigDataRepository* _aIConfig = nullptr;
    Data::TasksConfigDataRepository* _tasksConfig = nullptr;
    Data::BallConfigDataRepository* _ballConfig = nullptr;
    Data::HoopBlockConfigDataRepository* _hoopBlockConfig = nullptr;
};

}  // namespace Tessaly::Swishvale::App
