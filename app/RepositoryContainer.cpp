/*
 * Creates the set of player repositories, gives each its typed slot, and leaves loading, saving
 * and state tracking to the core. Init must come before Launch, because Launch walks the list that
 * Init filled. The slots point at the objects of the current set, so a pointer taken from one must
 * not be kept across another Init. Saving first asks the app controller about a restart, and
 * DeInit goes through the same check. Clear works on the disk and the settings store alone, apart
 * from the set in memory.
 */
#include "app/RepositoryContainer.h"

#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/AppStateDataRepository.h"
#include "app/IAppController.h"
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
using Slot = RepositorySlot;

// Whether the missing app controller has been logged: once a run.
bool toldNoResetQuery = false;
// Lets the note about the missing controller be written again after a process reset.
const Platform::ProcessReset::Registrar resetQuery{"RepositoryContainer.ToldNoAppController",
                                                   [] { toldNoResetQuery = false; }};
// A fresh set with nothing loaded: a test never meets the collections an earlier one
// loaded, so no manager saves them into the folder that test has left.
const Platform::ProcessReset::Registrar resetSet{"RepositoryContainer.Set",
                                                 [] { RepositoryContainer::Instance().Init(); }};

}  // namespace

RepositoryContainer& RepositoryContainer::Instance() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    // The object starts without repositories; Init creates them.
    static RepositoryContainer instance;
    return instance;
}

// The core raises the container's own two events, with the container as sender. Both are declared
// before the core in the class, so they are constructed before it and destroyed after it.
RepositoryContainer::RepositoryContainer() : _core("RepositoryContainer", this, OnReady, OnFail) {}

void RepositoryContainer::Init() {
    CreateRepositories();
}

void RepositoryContainer::Launch() {
    // False leaves out the start and end log lines for each key; errors are still logged.
    _core.LoadRepositories(false);
}

void RepositoryContainer::DeInit() {
    SaveRepositories();
}

template <RepositorySlot S>
void RepositoryContainer::Create(const char* key, bool savable,
                                 std::shared_ptr<const Tessaly::Data::KJsonSerializerSettings> settings) {
    // The core creates the repository and the slot records the pointer it returns. The slot's type
    // picks the class to create, so slot and class cannot drift apart.
    _slots.Place<S>(_core.Create<SlotType<S>>(key, savable, std::move(settings)));
}

void RepositoryContainer::CreateRepositories() {
    // Drops the earlier set before the first new repository is created. It also ends a load walk
    // that is still running over the old list, for example when a handler of that walk calls Init.
    _core.Reset();
    // The order of these lines is the order of loading and saving. Each of the 29 slots has
    // exactly one line, so once they have all run no slot still points into the dropped set. A new
    // slot needs its line here and a higher count in Slots.
    Create<Slot::AppState>(RepositoryName::AppState, true);
    Create<Slot::PlayerProfile>(RepositoryName::PlayerProfile, true);
    Create<Slot::Currency>(RepositoryName::Currency, true);
    Create<Slot::Level>(RepositoryName::Level, true);
    Create<Slot::Stats>(RepositoryName::Stats, true);
    Create<Slot::Tutorial>(RepositoryName::Tutorial, true);
    Create<Slot::Review>(RepositoryName::Review, true);
    Create<Slot::OpponentName>(RepositoryName::OpponentName, true);
    Create<Slot::CourtState>(RepositoryName::CourtState, true);
    Create<Slot::Card>(RepositoryName::Card, true);
    Create<Slot::Box>(RepositoryName::Box, true);
    Create<Slot::Offer>(RepositoryName::Offer, true);
    Create<Slot::Leaderboard>(RepositoryName::Leaderboard, true);
    // The only repository created as not savable.
    Create<Slot::FreeTVReward>(RepositoryName::FreeTVReward, false);
    // The only repository with serializer settings of its own; the others leave that argument
    // null.
    Create<Slot::MenuState>(RepositoryName::MenuState, true,
                            MenuStateDataRepositoryHelper::CreateSerializerSettings());
    Create<Slot::SeasonPass>(RepositoryName::SeasonPass, true);
    Create<Slot::NoAds>(RepositoryName::NoAds, true);
    Create<Slot::Blacktop>(RepositoryName::Blacktop, true);
    Create<Slot::DezaZevor>(RepositoryName::DezaZevor, true);
    Create<Slot::DailyPass>(RepositoryName::DailyPass, true);
    Create<Slot::DailyPassAnimation>(RepositoryName::DailyPassAnimation, true);
    Create<Slot::Character>(RepositoryName::Character, true);
    Create<Slot::DailyRewards>(RepositoryName::DailyRewards, true);
    Create<Slot::Events>(RepositoryName::Events, true);
    Create<Slot::AI>(RepositoryName::AI, true);
    Create<Slot::Tasks>(RepositoryName::Tasks, true);
    Create<Slot::Settings>(RepositoryName::Settings, true);
    Create<Slot::Ball>(RepositoryName::Ball, true);
    Create<Slot::RewardOutbox>(RepositoryName::RewardOutbox, true);
}

void RepositoryContainer::SaveRepositories() {
    // Saving is held while the app controller restarts the app.
    const IAppController* controller = IAppController::Instance();
    // There are three cases: no controller saves and notes it once a run, a controller without a
    // restart saves silently, and a controller in a restart saves nothing.
    if (controller == nullptr) {
        if (!toldNoResetQuery) {
            toldNoResetQuery = true;
            Platform::Log::Info(
                "[RepositoryContainer] - SaveRepositories: no app controller to ask about a restart; saving");
        }
    } else if (controller->OnReset()) {
        // Logged on every held save, unlike the note above.
        Platform::Log::Info(
            "[RepositoryContainer] - SaveRepositories: a restart is under way; nothing is saved");
        return;
    }
    _core.SaveRepositories();
}

// Pass a record from RepositoryInfoList, not a copy. The core marks the passed record as Loading
// but writes the result to the list's own record, so a copy would stay at Loading.
void RepositoryContainer::LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo) {
    _core.LoadRepository(repositoryInfo);
}

Tessaly::Data::KRepositoryInfo* RepositoryContainer::GetRepositoryInfo(
    const Tessaly::Data::IKRepository* repository) {
    return _core.GetRepositoryInfo(repository);
}

// The core subscribes its own handlers to the repositories, not these two; they serve callers that
// want to hand in a result themselves.
void RepositoryContainer::OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e) {
    _core.OnLoadRepositorySuccess(sender, e);
}

void RepositoryContainer::OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e) {
    _core.OnLoadRepositoryFail(sender, e);
}

// Repositories in memory keep their collections, so a later SaveRepositories still saves from
// them.
void RepositoryContainer::Clear() {
    namespace fs = std::filesystem;
    const fs::path folder = Platform::DataFolder::Path();
    // Opening a missing folder sets this code and yields no entries instead of throwing, so then
    // only the settings store is emptied. The code is never read, and one entry that cannot be
    // removed does not stop the rest.
    std::error_code error;
    // The paths are gathered before anything is removed, because the standard leaves open what a
    // directory iterator sees when entries vanish during the walk.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        (entry.is_directory(error) ? folders : files).push_back(entry.path());
    }
    for (const fs::path& file : files) fs::remove(file, error);
    // A sub-folder may have contents, which a plain remove would refuse.
    for (const fs::path& sub : folders) fs::remove_all(sub, error);
    Platform::SettingsStore::Shared().DeleteAll();
}

// --- the slots as Need reaches them ---

void* SlotContainer<RepositorySlot>::At(RepositorySlot slot) {
    // Null before the first Init, which callers see as an empty slot.
    return RepositoryContainer::Instance().At(slot);
}

std::string_view SlotContainer<RepositorySlot>::Name(RepositorySlot slot) {
    // Built on the first call and kept for the rest of the run, since callers receive a view of
    // the text and not a copy. The slot's enum value is the index.
    static const auto names = RepositoryContainer::Slots::SuffixedNames("DataRepository");
    return names[static_cast<std::size_t>(slot)];
}

}  // namespace Tessaly::Swishvale::App
