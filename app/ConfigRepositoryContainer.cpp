#include "app/ConfigRepositoryContainer.h"

#include "app/ConfigRepositoryName.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardConfigDataRepositoryHelper.h"
#include "cards/application/data/DezaZevorConfigDataRepository.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "events/application/data/BlacktopConfigDataRepository.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "game/application/data/CourtConfigDataRepository.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"
#include "game/application/data/OpponentNameConfigDataRepository.h"
#include "game/application/data/OpponentStatsConfigDataRepository.h"
#include "lobby/application/data/LevelUpConfigDataRepository.h"
#include "lobby/application/data/ProfileConfigDataRepository.h"
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "passes/application/data/TasksConfigDataRepository.h"
#include "platform/core/ProcessReset.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "services/application/data/RateConfigDataRepository.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/StoreConfigDataRepository.h"
#include "tutorial/application/data/TutorialConfigDataRepository.h"

namespace Tessaly::Swishvale::App {

using Data::CardConfigDataRepositoryHelper;

namespace {

// A fresh set with nothing loaded: a test never meets the configs an earlier one loaded from
// its own folder and title data.
const Platform::ProcessReset::Registrar resetSet{"ConfigRepositoryContainer.Set",
                                                 [] { ConfigRepositoryContainer::Instance().Init(); }};

}  // namespace

ConfigRepositoryContainer& ConfigRepositoryContainer::Instance() {
    static ConfigRepositoryContainer instance;
    return instance;
}

ConfigRepositoryContainer::ConfigRepositoryContainer()
    : _core("ConfigRepositoryContainer", this, OnReady, OnFail) {}

void ConfigRepositoryContainer::Init() {
    CreateRepositories();
}

void ConfigRepositoryContainer::Launch() {
    _core.LoadRepositories(true);
}

void ConfigRepositoryContainer::CreateRepositories() {
    _core.Reset();
    _aICardConfig = _core.Create<Data::AICardConfigDataRepository>(ConfigRepositoryName::AICard, false);
    _aIShotConfig = _core.Create<Data::AIShotConfigDataRepository>(ConfigRepositoryName::AIShot, false);
    _aILevelCourtConfig =
        _core.Create<Data::AILevelCourtConfigDataRepository>(ConfigRepositoryName::AILevelCourt, false);
    _opponentNameConfig =
        _core.Create<Data::OpponentNameConfigDataRepository>(ConfigRepositoryName::OpponentName, false);
    _opponentStatsConfig =
        _core.Create<Data::OpponentStatsConfigDataRepository>(ConfigRepositoryName::OpponentStats, false);
    _courtConfig = _core.Create<Data::CourtConfigDataRepository>(ConfigRepositoryName::Court, false);
    _characterConfig =
        _core.Create<Data::CharacterConfigDataRepository>(ConfigRepositoryName::Character, false);
    _characterCardPackConfig = _core.Create<Data::CharacterCardPackConfigDataRepository>(
        ConfigRepositoryName::CharacterCardPack, false);
    _cardConfig = _core.Create<Data::CardConfigDataRepository>(
        ConfigRepositoryName::Card, false, CardConfigDataRepositoryHelper::CreateSerializerSettings());
    _boxConfig = _core.Create<Data::BoxConfigDataRepository>(ConfigRepositoryName::Box, false);
    _tutorialConfig = _core.Create<Data::TutorialConfigDataRepository>(ConfigRepositoryName::Tutorial, false);
    _offerConfig = _core.Create<Data::OfferConfigDataRepository>(ConfigRepositoryName::Offer, false);
    _leaderboardConfig =
        _core.Create<Data::LeaderboardConfigDataRepository>(ConfigRepositoryName::Leaderboard, false);
    _freeTVRewardConfig =
        _core.Create<Data::FreeTVRewardConfigDataRepository>(ConfigRepositoryName::FreeTVReward, false);
    _seasonPassConfig =
        _core.Create<Data::SeasonPassConfigDataRepository>(ConfigRepositoryName::SeasonPass, false);
    _storeConfig = _core.Create<Data::StoreConfigDataRepository>(ConfigRepositoryName::Store, false);
    _blacktopConfig = _core.Create<Data::BlacktopConfigDataRepository>(ConfigRepositoryName::Blacktop, false);
    _dezaZevorConfig =
        _core.Create<Data::DezaZevorConfigDataRepository>(ConfigRepositoryName::DezaZevor, false);
    _dailyPassConfig =
        _core.Create<Data::DailyPassConfigDataRepository>(ConfigRepositoryName::DailyPass, false);
    _rateConfig = _core.Create<Data::RateConfigDataRepository>(ConfigRepositoryName::Rate, false);
    _adConfig = _core.Create<Data::AdConfigDataRepository>(ConfigRepositoryName::Ad, false);
    _matchmakingConfig =
        _core.Create<Data::MatchmakingConfigDataRepository>(ConfigRepositoryName::Matchmaking, false);
    _levelUpConfig = _core.Create<Data::LevelUpConfigDataRepository>(ConfigRepositoryName::LevelUp, false);
    _profileConfig = _core.Create<Data::ProfileConfigDataRepository>(ConfigRepositoryName::Profile, false);
    _aICharacterConfig =
        _core.Create<Data::AICharacterConfigDataRepository>(ConfigRepositoryName::AICharacter, false);
    _dailyRewardsConfig =
        _core.Create<Data::DailyRewardsConfigDataRepository>(ConfigRepositoryName::DailyRewards, false);
    _eventsConfig = _core.Create<Data::EventsConfigDataRepository>(ConfigRepositoryName::Events, false);
    _aIConfig = _core.Create<Data::AIConfigDataRepository>(ConfigRepositoryName::AI, false);
    _tasksConfig = _core.Create<Data::TasksConfigDataRepository>(ConfigRepositoryName::Tasks, false);
    _ballConfig = _core.Create<Data::BallConfigDataRepository>(ConfigRepositoryName::Ball, false);
    _hoopBlockConfig =
        _core.Create<Data::HoopBlockConfigDataRepository>(ConfigRepositoryName::HoopBlock, false);
}

void ConfigRepositoryContainer::DeInit() {
    // The repositories stay owned (their records still name them) until the next Init.
    _aIShotConfig = nullptr;
    _aILevelCourtConfig = nullptr;
    _opponentNameConfig = nullptr;
    _opponentStatsConfig = nullptr;
    _courtConfig = nullptr;
    _cardConfig = nullptr;
    _boxConfig = nullptr;
    _tutorialConfig = nullptr;
    _offerConfig = nullptr;
    _leaderboardConfig = nullptr;
    _freeTVRewardConfig = nullptr;
    _seasonPassConfig = nullptr;
    _characterConfig = nullptr;
    _characterCardPackConfig = nullptr;
}

void ConfigRepositoryContainer::LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo) {
    _core.LoadRepository(repositoryInfo);
}

Tessaly::Data::KRepositoryInfo* ConfigRepositoryContainer::GetRepositoryInfo(
    const Tessaly::Data::IKRepository* repository) {
    return _core.GetRepositoryInfo(repository);
}

void ConfigRepositoryContainer::OnLoadRepositorySuccess(Core::KEventSender sender,
                                                        const Core::KEventArgs& e) {
    _core.OnLoadRepositorySuccess(sender, e);
}

void ConfigRepositoryContainer::OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e) {
    _core.OnLoadRepositoryFail(sender, e);
}

}  // namespace Tessaly::Swishvale::App
