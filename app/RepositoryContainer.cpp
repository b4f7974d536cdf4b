#include "app/RepositoryContainer.h"

#include "app/IAppController.h"

#include <filesystem>
#include <system_error>

#include "app/AppStateDataRepository.h"
#include "app/RepositoryName.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "cards/application/data/DezaZevorDataRepository.h"
#include "characters/application/data/BallDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "events/application/data/EventsDataRepository.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "game/application/data/AIDataRepository.h"
#include "game/application/data/OpponentNameDataRepository.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/MenuStateDataRepositoryHelper.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/RewardOutboxDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "passes/application/data/DailyPassAnimationDataRepository.h"
#include "passes/application/data/DailyPassDataRepository.h"
#include "passes/application/data/SeasonPassDataRepository.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "services/application/data/ReviewDataRepository.h"
#include "store/application/data/OfferDataRepository.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::App {
namespace {

using Data::MenuStateDataRepositoryHelper;

// Whether the missing app controller has been logged: once a run.
bool toldNoResetQuery = false;
const Platform::ProcessReset::Registrar resetQuery{"RepositoryContainer.ToldNoAppController",
                                                  [] { toldNoResetQuery = false; }};
// A fresh set with nothing loaded: a test never meets the collections an earlier one
// loaded, so no manager saves them into the folder that test has left.
const Platform::ProcessReset::Registrar resetSet{"RepositoryContainer.Set",
                                                [] { RepositoryContainer::Instance().Init(); }};

}  // namespace

RepositoryContainer& RepositoryContainer::Instance() {
    static RepositoryContainer instance;
    return instance;
}

RepositoryContainer::RepositoryContainer() : _core("RepositoryContainer", this, OnReady, OnFail) {}

void RepositoryContainer::Init() {
    CreateRepositories();
}

void RepositoryContainer::Launch() {
    _core.LoadRepositories(false);
}

void RepositoryContainer::DeInit() {
    SaveRepositories();
}

void RepositoryContainer::CreateRepositories() {
    _core.Reset();
    _appState = _core.Create<Data::AppStateDataRepository>(RepositoryName::AppState, true);
    _playerProfile = _core.Create<Data::PlayerProfileDataRepository>(RepositoryName::PlayerProfile, true);
    _currency = _core.Create<Data::CurrencyDataRepository>(RepositoryName::Currency, true);
    _level = _core.Create<Data::LevelDataRepository>(RepositoryName::Level, true);
    _stats = _core.Create<Data::StatsDataRepository>(RepositoryName::Stats, true);
    _tutorial = _core.Create<Data::TutorialDataRepository>(RepositoryName::Tutorial, true);
    _review = _core.Create<Data::ReviewDataRepository>(RepositoryName::Review, true);
    _opponentName = _core.Create<Data::OpponentNameDataRepository>(RepositoryName::OpponentName, true);
    _courtState = _core.Create<Data::CourtStateDataRepository>(RepositoryName::CourtState, true);
    _card = _core.Create<Data::CardDataRepository>(RepositoryName::Card, true);
    _box = _core.Create<Data::BoxDataRepository>(RepositoryName::Box, true);
    _offer = _core.Create<Data::OfferDataRepository>(RepositoryName::Offer, true);
    _leaderboard = _core.Create<Data::LeaderboardDataRepository>(RepositoryName::Leaderboard, true);
    _freeTVReward = _core.Create<Data::FreeTVRewardDataRepository>(RepositoryName::FreeTVReward, false);
    _menuState = _core.Create<Data::MenuStateDataRepository>(
        RepositoryName::MenuState, true, MenuStateDataRepositoryHelper::CreateSerializerSettings());
    _seasonPass = _core.Create<Data::SeasonPassDataRepository>(RepositoryName::SeasonPass, true);
    _noAds = _core.Create<Data::NoAdsDataRepository>(RepositoryName::NoAds, true);
    _blacktop = _core.Create<Data::BlacktopDataRepository>(RepositoryName::Blacktop, true);
    _dezaZevor = _core.Create<Data::DezaZevorDataRepository>(RepositoryName::DezaZevor, true);
    _dailyPass = _core.Create<Data::DailyPassDataRepository>(RepositoryName::DailyPass, true);
    _dailyPassAnimation =
        _core.Create<Data::DailyPassAnimationDataRepository>(RepositoryName::DailyPassAnimation, true);
    _character = _core.Create<Data::CharacterDataRepository>(RepositoryName::Character, true);
    _dailyRewards = _core.Create<Data::DailyRewardsDataRepository>(RepositoryName::DailyRewards, true);
    _events = _core.Create<Data::EventsDataRepository>(RepositoryName::Events, true);
    _aI = _core.Create<Data::AIDataRepository>(RepositoryName::AI, true);
    _tasks = _core.Create<Data::TasksDataRepository>(RepositoryName::Tasks, true);
    _settings = _core.Create<Data::SettingsDataRepository>(RepositoryName::Settings, true);
    _ball = _core.Create<Data::BallDataRepository>(RepositoryName::Ball, true);
    _rewardOutbox = _core.Create<Data::RewardOutboxDataRepository>(RepositoryName::RewardOutbox, true);
}

void RepositoryContainer::SaveRepositories() {
    // Saving is held while the app controller restarts the app.
    const IAppController* controller = IAppController::Instance();
    if (controller == nullptr) {
        if (!toldNoResetQuery) {
            toldNoResetQuery = true;
            Platform::Log::Info(
                "[RepositoryContainer] - SaveRepositories: no app controller to ask about a restart; saving");
        }
    } else if (controller->OnReset()) {
        Platform::Log::Info(
            "[RepositoryContainer] - SaveRepositories: a restart is under way; nothing is saved");
        return;
    }
    _core.SaveRepositories();
}

void RepositoryContainer::LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo) {
    _core.LoadRepository(repositoryInfo);
}

Tessaly::Data::KRepositoryInfo* RepositoryContainer::GetRepositoryInfo(
    const Tessaly::Data::IKRepository* repository) {
    return _core.GetRepositoryInfo(repository);
}

void RepositoryContainer::OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e) {
    _core.OnLoadRepositorySuccess(sender, e);
}

void RepositoryContainer::OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e) {
    _core.OnLoadRepositoryFail(sender, e);
}

void RepositoryContainer::Clear() {
    namespace fs = std::filesystem;
    const fs::path folder = Platform::DataFolder::Path();
    std::error_code error;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        (entry.is_directory(error) ? folders : files).push_back(entry.path());
    }
    for (const fs::path& file : files) fs::remove(file, error);
    for (const fs::path& sub : folders) fs::remove_all(sub, error);
    Platform::SettingsStore::Shared().DeleteAll();
}


}  // namespace Tessaly::Swishvale::App
