#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/commands/PFC_DezaZevorContinueWithGem.h"
#include "backend/commands/PFC_DezaZevorEnterWithGem.h"
#include "cards/application/DezaZevorRandom.h"
#include "cards/application/data/DezaZevorConfigDataRepository.h"
#include "cards/application/data/DezaZevorGameplayData.h"
#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ILobbyDezaZevor.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
struct BackendError;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {

struct OnPopupHideEventArgs;
struct PurchaseSuccessEventArgs;

// The card-reveal mini-game DezaZevor; `DezaZevor` of the app manager container. The player
// pays gems to enter (a cloud function); a run then plays up to TotalRoundCount rounds. Each
// round's outcome, a foul or a prize card, is decided on the device when the round starts; the
// pick only reveals it. A foul stops the run until the player goes on (an advert for the
// run's first foul, or gems whose price doubles with each foul, a cloud function) or gives up
// and loses the run's cards. A run that ends without a pending foul puts the won cards into
// the inventory and asks for the you-won popup.
//
// The run lives in memory only. The delayed steps (0.5 s to the first round, 2.5 s from a win
// to the round's end, 1.5 s from a foul to its popup, then 0.5 s to the next round or 1 s to
// the finish) run in game time and remember the run that scheduled them: one that comes due
// after its run ended does nothing, so a run left early never reaches into the next one.
//
// Both cloud functions spend gems and make one timed try: after a lost answer the server may
// have taken the gems already, so they are not asked for twice. Main thread only.
class DezaZevorManager : public Core::Managers::KManager, public ILobbyDezaZevor {
public:
    explicit DezaZevorManager(DezaZevorRandom& random = DezaZevorRandom::Shared()) : _random(random) {}
    ~DezaZevorManager() override;

    // --- events; sender the manager ---
    Core::KEventHandler<> OnDezaZevorEnterWithGemRequestSucceededEvent;
    Core::KEventHandler<> OnDezaZevorEnterWithGemRequestFailedEvent;
    Core::KEventHandler<> OnDezaZevorContinueWithGemRequestSucceededEvent;
    Core::KEventHandler<> OnDezaZevorContinueWithGemRequestFailedEvent;
    Core::KEventHandler<> OnDezaZevorGameplayStartedEvent;
    // The run record is already cleared when it is raised.
    Core::KEventHandler<> OnDezaZevorGameplayFinishedEvent;
    Core::KEventHandler<> OnDezaZevorRoundStartedEvent;
    Core::KEventHandler<> OnDezaZevorRoundCardsShuffledEvent;
    Core::KEventHandler<> OnDezaZevorRoundCardRevealedEvent;
    Core::KEventHandler<> OnDezaZevorRoundFinishedEvent;
    Core::KEventHandler<> OnDezaZevorRoundContinueAfterFoulEvent;

    // --- the config, read anew at each call; 0 or empty while "ConfigDezaZevor" is not loaded
    int UnlockLevel() const override;
    int FreeEntryTimeThreshold() const;
    int GemEntryCost() const;
    int BaseContinueWithGemCost() const;
    int TotalRoundCount() const;
    // At least 1 (the config never holds less).
    int EveryGuaranteeRoundCount() const;
    const std::vector<Data::DezaZevorSeriesFailPercentageConfigData>& SeriesFailPercentageConfigDataList()
        const;
    const std::vector<Data::DezaZevorSeriesForceFailPercentageConfigData>&
    SeriesForceFailPercentageConfigDataList() const;
    const std::vector<Data::DezaZevorSeriesCardPoolConfigData>& SeriesCardPoolConfigDataList() const;
    const Data::DezaZevorCardRarityPriceConfigData& CardRarityPriceConfigData() const;
    // From the "DezaZevor" player file; the smallest date-time while it is not loaded.
    Platform::DateTime LastFreeEntryDate() const;

    // --- the run ---
    // The active run; none while no run is active.
    const std::optional<Data::DezaZevorGameplayData>& ActiveDezaZevorGameplayData() const {
        return _activeDezaZevorGameplayData;
    }
    // The run's last round; nullptr without a run or before its first round.
    const Data::DezaZevorGameplayRoundData* GetCurrentRoundData() const;
    // The lobby tab DezaZevor was opened from (Home or Cards).
    Lobby::LobbyMenu CachedLobbyMenu() const { return _cachedLobbyMenu; }
    void CacheLobbyMenu(Lobby::LobbyMenu lobbyMenu) { _cachedLobbyMenu = lobbyMenu; }

    // --- entry ---
    bool AllowEntry() const { return !_activeDezaZevorGameplayData.has_value(); }
    // Free entry is switched off.
    bool AllowEntryForFree() const { return false; }
    // Saves the moment as the last free entry, then starts a run.
    void EnterDezaZevorForFree();
    // The entry view has tested the connection, the gems and AllowEntry.
    void RequestCommand_DezaZevor_EnterWithGem();
    // Sends "DezaZevor_Enter", then starts a run.
    void EnterDezaZevorWithGem();
    void StartGame();
    // LastFreeEntryDate plus FreeEntryTimeThreshold seconds.
    Platform::DateTime GetNextFreeEntryDate() const;
    // The player's level reaches UnlockLevel.
    bool IsDezaZevorUnlocked() const;

    // --- rounds ---
    void StartRound();
    // The board's shuffle ended: the current round becomes selectable.
    void RoundCardsShuffled();
    bool AllowSelectRoundCard() const;
    // Resolves the current round's pick; which hidden card was tapped plays no part.
    void SelectRoundCard();
    void FinishRound();

    // --- fouls ---
    // ceil(2^(f - 1) x BaseContinueWithGemCost) in single precision, f the run's foul rounds
    // (the current one included); 0 without a run.
    int CalculateContinuePrice() const;
    // Opens "DezaZevorFoulPopup" (queued when a popup is open); only while a run is active and
    // in the failed state.
    void ShowFoulPopup();
    bool AllowContinueRoundAfterFoul() const;
    // The current round becomes selectable again and the failed state is cleared.
    void ContinueRoundAfterFoul();
    // Sends {"FoulCardCount": f}; the foul popup has tested the gems and the allow test.
    void RequestCommand_DezaZevor_ContinueWithGem();

    // --- the end of a run ---
    // Outside the failed state the won cards go into the inventory and the you-won popup is
    // asked for; in it nothing is granted. Either way the run is cleared.
    void FinishGame();
    // One entry per card won in a Revealed round, in the order of the first win.
    std::vector<Data::CardData> CalculateWonCardDataList() const;

    // --- the round decision; each reads the run's played rounds and changes nothing ---
    // The played rounds of round r's series (r the round after the last played one).
    std::vector<const Data::DezaZevorGameplayRoundData*> GetSeriesRoundDataList(int roundCount) const;
    // An earlier round of the next round's series holds a foul.
    bool IsFailedInCurrentSeries() const;
    bool CalculateIsFoulCard(int roundCount, bool isFailedInCurrentSeries) const;
    Common::CardRarity CalculateCardRarity(int roundCount) const;
    // An unlocked card of that rarity, else of the next lower one, else any unlocked card,
    // else CleanShot.
    Common::CardId CalculateCardId(Common::CardRarity cardRarity) const;

    // --- the foul popup's way back after a detour to the gem offers or the store ---
    void OnStoreStateChanged(Core::KEventSender sender, const Lobby::StoreStateChangedEventArgs& e) override;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    using EnterReply = Infrastructure::Backend::PFCommandResponse<
        Infrastructure::Backend::PFC_DezaZevorEnterWithGemResponseData>;
    using ContinueReply = Infrastructure::Backend::PFCommandResponse<
        Infrastructure::Backend::PFC_DezaZevorContinueWithGemResponseData>;

    void OnRequestSuccess_DezaZevor_EnterWithGem(const EnterReply& reply);
    void OnRequestFail_DezaZevor_EnterWithGem(const Platform::BackendError& error);
    void OnRequestSuccess_DezaZevor_ContinueWithGem(const ContinueReply& reply);
    void OnRequestFail_DezaZevor_ContinueWithGem(const Platform::BackendError& error);

    void ShowYouWonPopup(const std::vector<Data::CardData>& wonCards);
    void OnHidePopup(Core::KEventSender sender, const OnPopupHideEventArgs& e);
    void OnPurchaseSuccess(Core::KEventSender sender, const PurchaseSuccessEventArgs& e);
    void OnPurchaseFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    // ShowFoulPopup when a run waits on its foul and the store is closed.
    void ReturnToFoulPopup(const char* step);

    // Runs `step` after `delay` seconds while the run that asked for it is still the active one.
    void CallInRun(const char* name, void (DezaZevorManager::*step)(), float delay);
    int FoulCardCount() const;
    bool IsInFailedRun() const;

    DezaZevorRandom& _random;
    Lobby::LobbyMenu _cachedLobbyMenu = Lobby::LobbyMenu::Home;
    std::optional<Data::DezaZevorGameplayData> _activeDezaZevorGameplayData;
    // Counts the runs started; a delayed step keeps the number of its run.
    std::uint64_t _runNumber = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
