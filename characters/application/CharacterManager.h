#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCommandResponse.h"
#include "characters/application/CharacterManagerEventArgs.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "common/CardId.h"
#include "common/CharacterConfigData.h"
#include "common/CharacterData.h"
#include "common/CharacterPeriod.h"
#include "contracts/CharactersIncreaseCard.h"
#include "contracts/CharactersInitialize.h"
#include "contracts/CharactersLevelUp.h"
#include "contracts/CharactersLevelUpDefault.h"
#include "contracts/CharactersOpenCardPack.h"
#include "contracts/CharactersOpenTutorialCardPack.h"
#include "contracts/CharactersUpdateEquippedCharacter.h"
#include "contracts/UpdateCharacterPurchaseState.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ICharacters.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {
struct StoreStateChangedEventArgs;
}  // namespace Tessaly::Swishvale::Lobby

namespace Tessaly::Platform {
struct BackendError;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {

struct LevelIncreasedEventArgs;

// The player's ball characters at run time; `Character` of the app manager container. The
// records live in the Character repository, the rules in the character and card-pack
// configurations; the manager keeps only which character is equipped and the tutorial pack's
// two flags. Every economy action (equip, purchase, level-up, packs, cards) is a cloud
// function of the backend, whose reply carries the player's whole character data, applied
// here; each action raises one success and one failure event.
//
// A reply with status Fail shows the shared error popup with its status code, applies
// nothing and raises the failure event; a request failure raises the failure event alone.
// The spending functions (purchase state, both level-ups, packs, card increase) make one
// timed try: after a lost answer the backend may have spent already, so it is not asked twice.
//
// Records are values in the repository's lists: a pointer handed out stays good only until
// the next reply is applied. Main thread only.
class CharacterManager : public Core::Managers::KManager, public ICharacters {
public:
    CharacterManager();
    ~CharacterManager() override;

    // --- events; sender the manager ---
    Core::KEventHandler<> OnInitializeCharactersSucceededEvent;
    Core::KEventHandler<> OnInitializeCharactersFailedEvent;
    Core::KEventHandler<EquippedCharacterUpdatedEventArgs> OnUpdateEquippedCharacterSucceededEvent;
    Core::KEventHandler<> OnUpdateEquippedCharacterFailedEvent;
    Core::KEventHandler<EquippedCharacterUpdatedEventArgs>& UpdateEquippedCharacterSucceededEvent() override {
        return OnUpdateEquippedCharacterSucceededEvent;
    }
    // Either level-up function; listeners tell them apart by the character id.
    Core::KEventHandler<CharacterLeveledUpEventArgs> OnLevelUpCharacterSucceededEvent;
    Core::KEventHandler<> OnLevelUpCharacterFailedEvent;
    Core::KEventHandler<OpenCardPackSucceededEventArgs> OnOpenCardPackSucceededEvent;
    Core::KEventHandler<> OnOpenCardPackFailedEvent;
    Core::KEventHandler<CharactersIncreaseCardSucceededEventArgs> OnCharactersIncreaseCardSucceededEvent;
    Core::KEventHandler<> OnCharactersIncreaseCardFailedEvent;
    // Raised only while somebody listens, without the unheard warning.
    Core::KEventHandler<UpdateCharacterPurchaseStateSucceededEventArgs>
        OnUpdateCharacterPurchaseStateSucceededEvent;
    Core::KEventHandler<> OnUpdateCharacterPurchaseStateFailedEvent;
    Core::KEventHandler<OpenTutorialCharacterCardPackSuccessEventArgs>
        OnOpenTutorialCharacterCardPackSuccessEvent;
    Core::KEventHandler<OpenTutorialCharacterCardPackFailEventArgs>
        OnOpenTutorialCharacterCardPackFailedEvent;

    // --- state ---
    // The equipped character's record, looked up afresh by id and type on each call; none
    // before begin found one. It changes only at begin and after an equip reply.
    Data::CharacterData* EquippedCharacterData() const override;
    // A copy of the equipped record, of its own kind and linked, for the screens' models that
    // outlive the next merge; none while nothing is equipped.
    std::shared_ptr<Data::CharacterData> CopyOfEquippedCharacterData() const override;
    // The equipped character's configured name; empty while nothing is equipped.
    std::string EquippedCharacterName() const;
    // Set once the tutorial pack was asked for; never saved.
    bool OpenTutorialCharacterCardPackRequested = false;
    // Set by the tutorial pack's success reply, cleared when its popup is asked for.
    bool AllowShowTutorialCharacterCardPackRewardUI() const {
        return _allowShowTutorialCharacterCardPackRewardUI;
    }

    // --- read-through properties; none, empty or 0 while nothing is loaded ---
    Data::CharacterUserData* CharacterUserData() const;
    std::map<std::string, bool>* CharacterItemViewLockAnimationMap() const;
    int RequiredLevelToUnlock() const;
    const std::vector<Data::DefaultCharacterConfigData>& DefaultCharacterConfigDataList() const;
    const std::vector<Data::PremiumCharacterConfigData>& PremiumCharacterConfigDataList() const;
    const Data::TutorialCharacterCardPackConfigData* TutorialCharacterCardPackConfigData() const;

    // --- queries ---
    // Premium when a premium config has the id, else Default (also for an unknown id).
    Data::CharacterType GetCharacterType(const std::string& characterId) const;
    Data::CharacterData* GetCharacterData(const std::string& characterId) const override;
    Data::DefaultCharacterData* GetDefaultCharacterData(const std::string& characterId) const;
    Data::PremiumCharacterData* GetPremiumCharacterData(const std::string& characterId) const;
    const Data::CharacterConfigData* GetCharacterConfigData(const std::string& characterId) const override;
    const Data::DefaultCharacterConfigData* GetDefaultCharacterConfigData(
        const std::string& characterId) const;
    const Data::PremiumCharacterConfigData* GetPremiumCharacterConfigData(
        const std::string& characterId) const override;
    // The premium config's name, else the default's, else empty.
    std::string GetCharacterName(const std::string& characterId) const;
    bool IsCharacterExists(const std::string& characterId) const;
    // The defaults whose UnlockLevel is the player's level, then the premiums, in repository order.
    std::vector<Data::CharacterData*> GetListOfCharactersEqualToPlayerLevel() const override;
    // The record of that type is in HallOfFame.
    bool IsCharacterPeriodMaxed(Data::CharacterType characterType, const std::string& characterId) const;
    // The record is at its period's last level, or its period has no config (None).
    bool IsCharacterPeriodLevelMaxed(Data::CharacterType characterType, const std::string& characterId) const;
    // At the last level of HallOfFame.
    bool IsCharacterMaxed(Data::CharacterType characterType, const std::string& characterId) const;
    // The period config the next level lies in; none when maxed.
    const Data::CharacterPeriodConfigData* GetNextLevelPeriodConfigData(Data::CharacterType characterType,
                                                                        const std::string& characterId) const;
    bool AllowPurchaseDefaultCharacter(const std::string& characterId) const;

    // --- equipping and buying ---
    bool AllowEquipCharacter(const std::string& characterId) const;
    bool AllowEquipDefaultCharacter(const std::string& characterId) const;
    bool AllowEquipPremiumCharacter(const std::string& characterId) const;
    // Equips the saved equipped character when its allow test passes.
    void InitEquippedCharacter();
    // Equips the saved equipped character's record, testing nothing.
    void EquipCharacter();
    void RequestCommand_UpdateEquippedCharacter(const std::string& characterId);
    // After a store purchase of a default character's card (the product id).
    void RequestCommand_UpdateCharacterPurchaseState(const std::string& defaultCharacterCardId);
    void RequestCommand_InitializeCharacters();

    // --- card duration boosts, in seconds ---
    // Entry periodLevel - 1 of the card's first boost row of that type; 0 without one.
    static float GetPowerUpCardBoostValue(const Data::CharacterPeriodConfigData* characterPeriodConfigData,
                                          int periodLevel, Common::CardId cardId,
                                          Data::CharacterPowerUpCardBoostType boostType);
    // 0 while the character is locked at the player's level (the opponent's character too).
    float GetCharacterCurrentDurationBoostValue(const Data::CharacterData& characterData,
                                                Common::CardId cardId) const override;
    float GetEquippedCharacterCurrentDurationBoostValue(Common::CardId cardId) const override;
    float GetCharacterNextLevelDurationBoostValue(Data::CharacterType characterType,
                                                  const std::string& characterId,
                                                  Common::CardId cardId) const;

    // --- info popups ---
    // "DefaultCharacterInfoPopup" (only for a default with Rookie boosts) or
    // "PremiumCharacterInfoPopup", queued behind an open popup.
    void ShowCharacterInfoPopup(const Data::CharacterData& characterData);
    void DeactivateCharacterInfoPopup();
    // The store hid while an info popup sent the player there: that popup comes back.
    void OnStoreStateChanged(Core::KEventSender sender, const Lobby::StoreStateChangedEventArgs& e) override;
    // The characters menu played the character's unlock animation; saves.
    void SetUnlockAnimationPlayed(const Data::CharacterData& characterData);

    // --- level-up ---
    // The cost of the next level; none past the configured periods or levels. Does not look
    // at IsCharacterMaxed (HallOfFame's last level gives HallOfFame level 1).
    const Data::CharacterLevelUpRequirementsConfigData* GetNextLevelRequirementsConfigData(
        Data::CharacterType characterType, const std::string& characterId) const;
    bool IsDefaultCharacterRequirementsFilled(
        const Data::DefaultCharacterData* defaultCharacterData,
        const Data::CharacterLevelUpRequirementsConfigData* requirements) const;
    bool IsPremiumCharacterRequirementsFilled(
        const Data::PremiumCharacterData* premiumCharacterData,
        const Data::CharacterLevelUpRequirementsConfigData* requirements) const;
    bool AllowRequestLevelUpDefaultCharacter(const std::string& characterId) const;
    bool AllowRequestLevelUpPremiumCharacter(const std::string& characterId) const;
    // The requests test nothing: callers run the allow test first.
    void RequestCommand_LevelUpDefaultCharacter(const std::string& characterId);
    void RequestCommand_LevelUpCharacter(const std::string& characterId);

    // --- card packs ---
    void RequestCommand_OpenCardPack(const std::string& packId);
    // The player's level is at least RequiredLevelToUnlock and the first pack not opened.
    bool AllowGiveTutorialCharacterCardPack() const;
    void GiveTutorialCharacterCardPack();
    void RequestCommand_Characters_OpenTutorialCardPack();
    // The player's level is at most RequiredLevelToUnlock and both tutorial flags are set.
    bool AllowShowTutorialCharacterCardPackRewardsUI() const;
    // "CharacterCardPackPopup" with the tutorial pack's one character, queued behind an open popup.
    void ShowTutorialCharacterCardPackRewardsUI();
    void RequestCommand_Characters_IncreaseCard(const std::string& characterId, int count);

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    // The level manager's level-up.
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    template <typename TData>
    using Reply = Infrastructure::Backend::PFCommandResponse<TData>;

    void OnLevelIncreased(Core::KEventSender sender, const LevelIncreasedEventArgs& e);

    void OnRequestSuccess_InitializeCharacters(const Reply<Contracts::CharactersInitialize::Reply>& reply);
    void OnRequestFail_InitializeCharacters(const Platform::BackendError& error);
    void OnRequestSuccess_UpdateEquippedCharacter(
        const Reply<Contracts::CharactersUpdateEquippedCharacter::Reply>& reply);
    void OnRequestFail_UpdateEquippedCharacter(const Platform::BackendError& error);
    void OnRequestSuccess_UpdateCharacterPurchaseState(
        const Reply<Contracts::UpdateCharacterPurchaseState::Reply>& reply);
    void OnRequestFail_UpdateCharacterPurchaseState(const Platform::BackendError& error);
    void OnRequestSuccess_LevelUpCharacter(const Reply<Contracts::CharactersLevelUp::Reply>& reply);
    void OnRequestFail_LevelUpCharacter(const Platform::BackendError& error);
    void OnRequestSuccess_LevelUpDefaultCharacter(
        const Reply<Contracts::CharactersLevelUpDefault::Reply>& reply);
    void OnRequestFail_LevelUpDefaultCharacter(const Platform::BackendError& error);
    void OnRequestSuccess_OpenCardPack(const Reply<Contracts::CharactersOpenCardPack::Reply>& reply);
    void OnRequestFail_OpenCardPack(const Platform::BackendError& error);
    void OnRequestSuccess_Characters_OpenTutorialCardPack(
        const Reply<Contracts::CharactersOpenTutorialCardPack::Reply>& reply);
    void OnRequestFail_Characters_OpenTutorialCardPack(const Platform::BackendError& error);
    void OnRequestSuccess_Characters_IncreaseCard(
        const Reply<Contracts::CharactersIncreaseCard::Reply>& reply);
    void OnRequestFail_Characters_IncreaseCard(const Platform::BackendError& error);

    // Both level-up replies after their status check: data, balances, task, analytics, event.
    template <typename TResponseData>
    void ApplyLevelUp(const TResponseData& data, const char* step);
    // The premium config whose CardId is that card id; none, with a warning naming `step`.
    const Data::PremiumCharacterConfigData* PremiumConfigOfCard(const std::string& cardId,
                                                                const char* step) const;
    void ShowDefaultCharacterInfoPopup(const Data::DefaultCharacterData& characterData);
    void ShowPremiumCharacterInfoPopup(const Data::PremiumCharacterData& characterData);

    // The equipped character by id and type (a pointer into the repository's lists would
    // dangle after a merge).
    std::optional<std::string> _equippedCharacterId;
    Data::CharacterType _equippedCharacterType = Data::CharacterType::Default;
    // The character of the last info popup opened here, by id and type, while it is meant
    // to be open.
    std::optional<std::string> _lastOpenedInfoPopupCharacterId;
    Data::CharacterType _lastOpenedInfoPopupCharacterType = Data::CharacterType::Default;
    bool _isCharacterInfoPopupActive = false;
    bool _allowShowTutorialCharacterCardPackRewardUI = false;

    // The level manager's level-up, left in OnUnRegister.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
