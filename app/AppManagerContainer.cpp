/*
 * Fills a table of manager slots and takes the managers through their life one step at a time.
 * Creation follows its own list, while each later step goes through one shared walk that receives
 * the step as a member function pointer. A step is finished for all filled slots before the next
 * begins, and an empty slot is reported without stopping the walk. Init has to come before Launch,
 * which alone raises the ready flag. Code elsewhere reaches the slots through the live instance,
 * looked up at each call, so it gets nullptr when there is no container.
 */
#include "app/AppManagerContainer.h"

#include <string>
#include <utility>

#include "app/AppStateManager.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/DezaZevorManager.h"
#include "characters/application/BallManager.h"
#include "characters/application/CharacterManager.h"
#include "events/application/BlacktopManager.h"
#include "events/application/EventsManager.h"
#include "events/application/LeaderboardManager.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/IBlacktopViews.h"
#include "lobby/application/IFreeBoxBadge.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/managers/AIManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/TasksManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/application/ads/AdManager.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/prediction/SkAdNetworkManager.h"
#include "services/application/review/ReviewManager.h"
#include "store/application/OfferManager.h"
#include "store/application/purchase/PurchaseManager.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/popups/OverlayManager.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::App {
namespace {

using Slot = AppManagerSlot;
namespace Managers = Application::Managers;

}  // namespace

// Only the makers are handed over here; the managers themselves are made when CreateManagers runs.
AppManagerContainer::AppManagerContainer()
    : SlotTable(DefaultSlotMakers<AppManagerSlot, MANAGER_COUNT, Core::Managers::KManager>()) {}

const std::array<AppManagerSlot, AppManagerContainer::CREATED_COUNT>& AppManagerContainer::CreationOrder() {
    // Holds every slot except Ad and AppState, which the scene supplies. Level, for instance, is
    // made fourth but walked sixth. A list shorter than CREATED_COUNT would still compile: the
    // entries left over would be zero, which is Slot::AI, and AI would be made again.
    static const std::array<Slot, CREATED_COUNT> order = {
        Slot::AI,           Slot::Currency,      Slot::Deck,        Slot::Level,     Slot::Court,
        Slot::Stats,        Slot::PlayerProfile, Slot::Opponent,    Slot::Tutorial,  Slot::Reward,
        Slot::Review,       Slot::Popup,         Slot::Overlay,     Slot::Purchase,  Slot::Card,
        Slot::Duration,     Slot::Box,           Slot::Matchmaking, Slot::Offer,     Slot::Leaderboard,
        Slot::SkAdNetwork,  Slot::FreeTVReward,  Slot::SeasonPass,  Slot::NoAds,     Slot::CardBurn,
        Slot::NormalMode,   Slot::Blacktop,      Slot::DezaZevor,   Slot::DailyPass, Slot::Character,
        Slot::DailyRewards, Slot::Events,        Slot::Tasks,       Slot::MenuState, Slot::Ball,
    };
    return order;
}

AppManagerContainer* AppManagerContainer::Create(Platform::Scene& scene) {
    Platform::SceneObject* object = scene.CreateObject("AppManagerContainer");
    auto* container = object->AddBehaviour<AppManagerContainer>();
    auto* ad = object->CreateChild("AdManager")->AddBehaviour<Managers::AdManager>();
    auto* appState = object->CreateChild("AppStateManager")->AddBehaviour<AppStateManager>();
    // Both scene slots are filled before the caller can run Init, whose build walk already visits
    // them. Create itself starts no manager step.
    container->SetSceneManagers(ad, appState);
    return container;
}

void AppManagerContainer::OnCreate() {
    // A refused copy returns before registering, so the interface stays bound to the first
    // container.
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
    IAppManagerContainer::Register(this);
    _registered = true;
}

void AppManagerContainer::OnDestroy() {
    // The flag is set only on the container that won the claim, so destroying a refused copy
    // leaves the registration alone.
    if (_registered) IAppManagerContainer::Unregister(this);
}

void AppManagerContainer::SetSceneManagers(Managers::AdManager* ad, AppStateManager* appState) {
    PlaceScene(Slot::Ad, ad);
    PlaceScene(Slot::AppState, appState);
}

// --- the four steps the app drives ---

void AppManagerContainer::Init() {
    // Lowered first, so that code asking for readiness during a repeated Init does not act on
    // managers that are being replaced.
    _allManagersReady = false;
    // All slots are made before the first Build runs, so a manager's Build can already find its
    // neighbours, though they may not be built yet.
    CreateManagers();
    BuildManagers();
}

void AppManagerContainer::Launch() {
    BeginManagers();
    RegisterManagers();
    // Raised last: a query made during the begin or register walk still gets false.
    _allManagersReady = true;
}

void AppManagerContainer::ReBegin() {
    // Two calls in one frame start two routines, so the managers re-begin twice at its end.
    StartRoutine(ReBeginRoutine(Platform::Weak<AppManagerContainer>(this)));
}

void AppManagerContainer::DeInit() {
    // Unregistering comes before ending, the reverse of Launch, but each walk still goes forward
    // through the slots. The managers stay in their slots afterwards; a later CreateManagers
    // replaces them.
    UnRegisterManagers();
    EndManagers();
}

Platform::Routine AppManagerContainer::ReBeginRoutine(Platform::Weak<AppManagerContainer> self) {
    co_await Platform::EndOfFrame();
    // The container may be destroyed during the wait, so the weak handle is resolved only now.
    if (AppManagerContainer* container = self.Get()) container->ReBeginManagers();
}

// --- creation and walks ---

void AppManagerContainer::CreateManagers() {
    std::string missing;
    for (Slot slot : CreationOrder()) {
        Make(slot);
        // The slot is checked after making, and empty ones are gathered into a single log line.
        // NormalMode has no row in the slot table, so the default makers leave it empty and it is
        // named here.
        if (At(slot) == nullptr)
            missing += (missing.empty() ? "" : ", ") + std::string(Platform::EnumName(slot));
    }
    if (!missing.empty()) Core::Missing("AppManagerContainer", "CreateManagers", missing);
}

// Calls `run` on each filled slot in walk order; `step` serves only as the label in the log. If
// NormalMode and Ball were empty, the text would read "NormalMode, Ball", and the other managers
// would still get their step.
void AppManagerContainer::Walk(const char* step, void (Core::Managers::IKManager::*run)()) {
    std::string skipped;
    for (Slot slot : WalkOrder()) {
        if (Core::Managers::IKManager* manager = At(slot))
            (manager->*run)();
        else
            skipped += (skipped.empty() ? "" : ", ") + std::string(Platform::EnumName(slot));
    }
    if (!skipped.empty()) Core::Missing("AppManagerContainer", step, skipped);
}

// This wrapper and the five below differ only in the step passed. Label and pointer must be kept
// matching by hand, since nothing ties them together.
void AppManagerContainer::BuildManagers() {
    Walk("BuildManagers", &Core::Managers::IKManager::Build);
}
void AppManagerContainer::BeginManagers() {
    Walk("BeginManagers", &Core::Managers::IKManager::Begin);
}
void AppManagerContainer::RegisterManagers() {
    Walk("RegisterManagers", &Core::Managers::IKManager::Register);
}
// Re-begins at once when called directly; the wait for the end of the frame belongs to ReBegin.
void AppManagerContainer::ReBeginManagers() {
    Walk("ReBeginManagers", &Core::Managers::IKManager::ReBegin);
}
void AppManagerContainer::UnRegisterManagers() {
    Walk("UnRegisterManagers", &Core::Managers::IKManager::UnRegister);
}
void AppManagerContainer::EndManagers() {
    Walk("EndManagers", &Core::Managers::IKManager::End);
}

// --- the slots as Need reaches them ---

Core::Managers::IKManager* SlotContainer<AppManagerSlot>::At(AppManagerSlot slot) {
    AppManagerContainer* container = AppManagerContainer::Instance();
    // No container and an empty slot give the same nullptr, so a caller cannot tell the two apart.
    return container != nullptr ? container->At(slot) : nullptr;
}

std::string_view SlotContainer<AppManagerSlot>::Name(AppManagerSlot slot) {
    // Built on the first call and kept, because the returned view needs text that outlives the
    // call. Names are stored by enum value, not by walk position: Currency is 2, so entry 2 holds
    // "CurrencyManager". The slot must be one of the enum's values, as the index is not checked.
    static const auto names = [] {
        std::array<std::string, AppManagerContainer::MANAGER_COUNT> all;
        for (AppManagerSlot each : AppManagerContainer::WalkOrder())
            all[static_cast<std::size_t>(each)] = std::string(Platform::EnumName(each)) + "Manager";
        return all;
    }();
    return names[static_cast<std::size_t>(slot)];
}

// Defined in this source, so other sources can link only to the pairs instantiated below; a new
// pair needs its own line there.
template <AppManagerSlot S, typename I>
I* SlotContainer<AppManagerSlot>::As() {
    return AppManagerContainer::Find<S>();
}

// The interfaces the layers below reach a manager of a higher feature as.
template Application::Managers::IPurchases*
SlotContainer<AppManagerSlot>::As<AppManagerSlot::Purchase, Application::Managers::IPurchases>();
template Application::Managers::IBoxOffers*
SlotContainer<AppManagerSlot>::As<AppManagerSlot::Offer, Application::Managers::IBoxOffers>();
template Application::Managers::IFreeBoxBadge*
SlotContainer<AppManagerSlot>::As<AppManagerSlot::Box, Application::Managers::IFreeBoxBadge>();
template Application::Managers::IBlacktopViews*
SlotContainer<AppManagerSlot>::As<AppManagerSlot::Blacktop, Application::Managers::IBlacktopViews>();

}  // namespace Tessaly::Swishvale::App
