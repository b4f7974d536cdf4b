/*
 * Builds the set of config repositories, loads it in creation order and hands each repository out
 * by slot. Two structures describe the same objects: the core owns the repositories and keeps
 * their records and load state, while the slots hold plain pointers for typed lookup. Init must
 * come first, since it creates what Launch then loads; DeInit touches only the slots. Loading,
 * readiness and the load events are all passed to the core, which reports back through the
 * container's two handlers.
 */
#include "app/ConfigRepositoryContainer.h"

#include <cstddef>
#include <utility>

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
#include "lobby/application/data/CourtConfigDataRepository.h"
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
using Slot = ConfigRepositorySlot;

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

// The core is given the container and its two handlers here. OnReady and OnFail are declared ahead
// of _core, so they are already constructed when it receives them; keep that order in the class.
ConfigRepositoryContainer::ConfigRepositoryContainer()
    : _core("ConfigRepositoryContainer", this, OnReady, OnFail) {}

void ConfigRepositoryContainer::Init() {
    CreateRepositories();
}

// Loads whatever set the last Init created and creates nothing itself, so a fresh load of
// everything needs Init again first.
void ConfigRepositoryContainer::Launch() {
    _core.LoadRepositories(true);
}

// The slot alone picks the repository's type, so a repository cannot land in a slot of another
// type. The core keeps ownership and the slot receives only the pointer. Settings stay null for a
// repository that needs no serializer settings of its own.
template <ConfigRepositorySlot S>
void ConfigRepositoryContainer::Create(
    const char* key, std::shared_ptr<const Tessaly::Data::KJsonSerializerSettings> settings) {
    // A config is never saved.
    _slots.Place<S>(_core.Create<SlotType<S>>(key, false, std::move(settings)));
}

void ConfigRepositoryContainer::CreateRepositories() {
    // The old set goes before the new one is made. Until its own Create has run, a slot may still
    // hold a pointer from the earlier set, so nothing should look up a slot in between. The calls
    // below cover all 31 slots, which leaves no old pointer behind; a new slot needs its own call
    // here. Pointers fetched before this point must not be used afterwards.
    _core.Reset();
    Create<Slot::AICardConfig>(ConfigRepositoryName::AICard);
    Create<Slot::AIShotConfig>(ConfigRepositoryName::AIShot);
    Create<Slot::AILevelCourtConfig>(ConfigRepositoryName::AILevelCourt);
    Create<Slot::OpponentNameConfig>(ConfigRepositoryName::OpponentName);
    Create<Slot::OpponentStatsConfig>(ConfigRepositoryName::OpponentStats);
    Create<Slot::CourtConfig>(ConfigRepositoryName::Court);
    // Has to stay ahead of Card, whose load reads the character config.
    Create<Slot::CharacterConfig>(ConfigRepositoryName::Character);
    Create<Slot::CharacterCardPackConfig>(ConfigRepositoryName::CharacterCardPack);
    // The one repository created with serializer settings of its own, supplied by the card helper.
    Create<Slot::CardConfig>(ConfigRepositoryName::Card,
                             CardConfigDataRepositoryHelper::CreateSerializerSettings());
    // Has to stay ahead of DailyPass, which reads the box config when it loads.
    Create<Slot::BoxConfig>(ConfigRepositoryName::Box);
    Create<Slot::TutorialConfig>(ConfigRepositoryName::Tutorial);
    Create<Slot::OfferConfig>(ConfigRepositoryName::Offer);
    Create<Slot::LeaderboardConfig>(ConfigRepositoryName::Leaderboard);
    Create<Slot::FreeTVRewardConfig>(ConfigRepositoryName::FreeTVReward);
    Create<Slot::SeasonPassConfig>(ConfigRepositoryName::SeasonPass);
    Create<Slot::StoreConfig>(ConfigRepositoryName::Store);
    Create<Slot::BlacktopConfig>(ConfigRepositoryName::Blacktop);
    Create<Slot::DezaZevorConfig>(ConfigRepositoryName::DezaZevor);
    Create<Slot::DailyPassConfig>(ConfigRepositoryName::DailyPass);
    Create<Slot::RateConfig>(ConfigRepositoryName::Rate);
    Create<Slot::AdConfig>(ConfigRepositoryName::Ad);
    Create<Slot::MatchmakingConfig>(ConfigRepositoryName::Matchmaking);
    Create<Slot::LevelUpConfig>(ConfigRepositoryName::LevelUp);
    Create<Slot::ProfileConfig>(ConfigRepositoryName::Profile);
    Create<Slot::AICharacterConfig>(ConfigRepositoryName::AICharacter);
    Create<Slot::DailyRewardsConfig>(ConfigRepositoryName::DailyRewards);
    Create<Slot::EventsConfig>(ConfigRepositoryName::Events);
    Create<Slot::AIConfig>(ConfigRepositoryName::AI);
    Create<Slot::TasksConfig>(ConfigRepositoryName::Tasks);
    Create<Slot::BallConfig>(ConfigRepositoryName::Ball);
    Create<Slot::HoopBlockConfig>(ConfigRepositoryName::HoopBlock);
}

void ConfigRepositoryContainer::DeInit() {
    // The repositories stay owned (their records still name them) until the next Init.
    static constexpr Slot CLEARED[] = {
        Slot::AIShotConfig,       Slot::AILevelCourtConfig,
        Slot::OpponentNameConfig, Slot::OpponentStatsConfig,
        Slot::CourtConfig,        Slot::CardConfig,
        Slot::BoxConfig,          Slot::TutorialConfig,
        Slot::OfferConfig,        Slot::LeaderboardConfig,
        Slot::FreeTVRewardConfig, Slot::SeasonPassConfig,
        Slot::CharacterConfig,    Slot::CharacterCardPackConfig,
    };
    // Get and At now answer null for these slots, while a slot outside the list, such as Store or
    // AICard, still answers its repository. A pointer taken from a cleared slot earlier stays
    // valid until the next Init, because only the slot's copy is dropped.
    for (Slot slot : CLEARED) _slots.Clear(slot);
}

void ConfigRepositoryContainer::LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo) {
    _core.LoadRepository(repositoryInfo);
}

// Searches the core's records and not the slots, so a repository whose slot DeInit has cleared can
// still be found by its pointer.
Tessaly::Data::KRepositoryInfo* ConfigRepositoryContainer::GetRepositoryInfo(
    const Tessaly::Data::IKRepository* repository) {
    return _core.GetRepositoryInfo(repository);
}

// This handler and the failure one below leave the slots alone: the outcome of a load changes the
// core's state, not which repository a slot answers.
void ConfigRepositoryContainer::OnLoadRepositorySuccess(Core::KEventSender sender,
                                                        const Core::KEventArgs& e) {
    _core.OnLoadRepositorySuccess(sender, e);
}

void ConfigRepositoryContainer::OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e) {
    _core.OnLoadRepositoryFail(sender, e);
}

// --- the slots as Need reaches them ---

void* SlotContainer<ConfigRepositorySlot>::At(ConfigRepositorySlot slot) {
    // Goes through the singleton on each call, so a lookup after a new Init sees the new set, and
    // one before the first Init gets null.
    return ConfigRepositoryContainer::Instance().At(slot);
}

std::string_view SlotContainer<ConfigRepositorySlot>::Name(ConfigRepositorySlot slot) {
    // Built once, on the first call, and kept for the rest of the run because the returned view
    // points into it. The slot's numeric value is the index, so it must be one of the 31 real
    // slots.
    static const auto names = ConfigRepositoryContainer::Slots::SuffixedNames("DataRepository");
    return names[static_cast<std::size_t>(slot)];
}

}  // namespace Tessaly::Swishvale::App
