/*
 * Answers questions about the player's characters from the repositories and changes them through
 * backend commands. A request with no command raises its failed event at once; a reply passes
 * IsFailReply, then ApplyUserData puts the new records into the repository, and the success event
 * comes last, so listeners read updated data. Costs and levels are not worked out locally but
 * taken from the reply. The manager itself keeps the equipped character's id and type, the last
 * info popup and two tutorial pack flags, and looks records up by id whenever it needs them.
 */
#include "characters/application/CharacterManager.h"

#include <memory>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ITaskReports.h"
#include "app/LoadingView.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "backend/commands/PFC_Characters_IncreaseCard.h"
#include "backend/commands/PFC_Characters_Initialize.h"
#include "backend/commands/PFC_Characters_LevelUp.h"
#include "backend/commands/PFC_Characters_LevelUpDefault.h"
#include "backend/commands/PFC_Characters_OpenCardPack.h"
#include "backend/commands/PFC_Characters_OpenTutorialCardPack.h"
#include "backend/commands/PFC_Characters_UpdateEquippedCharacter.h"
#include "backend/commands/PFC_UpdateCharacterPurchaseState.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "characters/application/CharacterHelper.h"
#include "characters/application/data/CharacterCardPackRewardContent.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "characters/presentation/DefaultCharacterInfoPopupData.h"
#include "characters/presentation/PremiumCharacterInfoPopupData.h"
#include "common/TaskProgress.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Common::CharacterPeriod;
using Data::CharacterType;
using Extensions::KExtensions;
using Platform::Log;

constexpr const char* OWNER = "CharacterManager";
constexpr const char* DEFAULT_CHARACTER_INFO_POPUP = "DefaultCharacterInfoPopup";
constexpr const char* PREMIUM_CHARACTER_INFO_POPUP = "PremiumCharacterInfoPopup";

// Also nullptr when the repository exists without its data collection, so callers need just one
// test before they ask for records.
Data::CharacterDataRepository* Characters() {
    Data::CharacterDataRepository* repository =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Character>();
    return repository != nullptr && repository->DataCollection() != nullptr ? repository : nullptr;
}

const Data::CharacterConfigDataRepository* CharacterConfig() {
    return App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
}

const Data::CharacterCardPackConfigDataRepository* CardPackConfig() {
    return App::ConfigRepositoryContainer::Instance()
        .Get<App::ConfigRepositorySlot::CharacterCardPackConfig>();
}

// 0 (with the skip line) while the Level repository is not loaded: nothing is unlocked then.
int PlayerLevel(const char* step) {
    const auto* level = App::NeedData<App::RepositorySlot::Level>(OWNER, step);
    return level != nullptr ? level->PlayerLevelData.Level : 0;
}

// Without the currency manager the balance reads as 0, so a level-up that costs gold is refused,
// while one that costs 0 still passes the gold test.
int CoinBalance(const char* step) {
    if (const CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step))
        return currency->Coin().Value;
    return 0;
}

// The refusal line of an allow test: "CharacterManager: <operation><reason>".
bool Refuse(const char* operation, const char* reason) {
    // Returns false so that an allow test can log its reason and leave in one statement.
    Log::Info("{0}: {1}{2}", OWNER, operation, reason);
    return false;
}

void HideLoadingView(const char* step) {
    if (App::LoadingView* view = App::LoadingView::Instance())
        view->HideLoading();
    else
        Core::Missing(OWNER, step, "LoadingView");
}

// A reply that must not be applied: status Fail, or no data. Logs the step's Fail line and
// shows the shared error popup with the reply's status code.
template <typename TData>
bool IsFailReply(const Backend::PFCommandResponse<TData>& reply, const char* step) {
    // A reply without data counts as failed even if its status is not Fail. The success handlers
    // dereference reply.Data after this test, so it has to stay ahead of them. The popup is shown
    // from here, and callers add only their own failed event and, where one is open, the closing
    // of the loading view.
    if (reply.Status != Backend::PFCommandResponseState::Fail && reply.Data) return false;
    Log::Info("{0}: {1}: command.Response.Status: Fail", OWNER, step);
    Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
    return true;
}

void ApplyUserData(const std::optional<Data::CharacterUserData>& userData, const char* step) {
    Data::CharacterDataRepository* repository = App::NeedLoaded<App::RepositorySlot::Character>(OWNER, step);
    if (repository == nullptr) return;
    if (!userData) Log::Warning("[{0}] - {1}: the reply carries no character data", OWNER, step);
    // A reply without character data still reaches the repository, as nullptr, after the warning.
    // The pointer otherwise leads into the reply, so it is valid only as long as the reply is.
    repository->InjectCharacterUserData(userData ? &*userData : nullptr);
}

// Coins from "GO", then gems from "GM"; a code the reply lacks leaves its balance.
void ApplyBalances(const std::map<std::string, int>& virtualCurrency, const char* step) {
    CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step);
    // Without the currency manager neither balance is applied, and the caller carries on with the
    // rest of its reply.
    if (currency == nullptr) return;
    if (auto coin = virtualCurrency.find(CurrencyManager::VIRTUAL_CURRENCY_GOLD);
        coin != virtualCurrency.end())
        currency->UpdateCoin(coin->second);
    else
        Log::Warning("[{0}] - {1}: the reply carries no coin balance", OWNER, step);
    if (auto gem = virtualCurrency.find(CurrencyManager::VIRTUAL_CURRENCY_GEM); gem != virtualCurrency.end())
        currency->UpdateGem(gem->second);
    else
        Log::Warning("[{0}] - {1}: the reply carries no gem balance", OWNER, step);
}

// The career figures the character analytics records carry.
struct CareerFigures {
    int MatchCount = 0;
    double WinRatio = 0.0;
};

CareerFigures Career(const char* step) {
    // The zeros of the struct are what the analytics records carry when there is no stats manager.
    CareerFigures figures;
    if (const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, step)) {
        figures.MatchCount = stats->Stats().CareerData.TotalMatchCount;
        figures.WinRatio = stats->Stats().CareerData.WinRatio();
    }
    return figures;
}

// The first match wins if a card id appears twice. The pointer leads into the list that was passed
// in, so that list must outlive it; the callers pass the config lists, not temporaries.
template <typename T>
const T* FirstWithCardId(const std::vector<T>& list, const std::string& cardId) {
    for (const T& entry : list)
        if (entry.CardId == cardId) return &entry;
    return nullptr;
}

}  // namespace

CharacterManager::CharacterManager() = default;
CharacterManager::~CharacterManager() = default;

// --- life cycle ---

void CharacterManager::OnBegin() {
    // Equips from the loaded user data alone; no command is sent at this point.
    InitEquippedCharacter();
}

void CharacterManager::OnRegister() {
    // Without the level manager nothing is subscribed, and a player level-up then does not lead to
    // a new initialisation of the characters.
    if (LevelManager* level = App::Need<App::AppManagerSlot::Level>(OWNER, "OnRegister"))
        _subscriptions.Add(level->OnLevelIncreasedEvent, this, &CharacterManager::OnLevelIncreased);
}

void CharacterManager::OnUnRegister() {
    _subscriptions.Clear();
}

// The event's arguments are not read. The backend is asked to initialise the characters again, and
// its reply brings the new user data.
void CharacterManager::OnLevelIncreased(Core::KEventSender, const LevelIncreasedEventArgs&) {
    RequestCommand_InitializeCharacters();
}

// --- state and properties ---

Data::CharacterData* CharacterManager::EquippedCharacterData() const {
    // Resolved by id on each call rather than kept as a pointer, because a backend reply can
    // replace the records the repository holds. Callers should not keep the result across a reply
    // either.
    if (!_equippedCharacterId) return nullptr;
    if (_equippedCharacterType == CharacterType::Premium)
        return GetPremiumCharacterData(*_equippedCharacterId);
    return GetDefaultCharacterData(*_equippedCharacterId);
}

// A snapshot that later replies do not change. Each type is copied through its own record class,
// since a copy through the CharacterData base would lose the premium or default fields.
std::shared_ptr<Data::CharacterData> CharacterManager::CopyOfEquippedCharacterData() const {
    if (!_equippedCharacterId) return nullptr;
    if (_equippedCharacterType == CharacterType::Premium) {
        const Data::PremiumCharacterData* premium = GetPremiumCharacterData(*_equippedCharacterId);
        return premium != nullptr ? std::make_shared<Data::PremiumCharacterData>(*premium) : nullptr;
    }
    const Data::DefaultCharacterData* owned = GetDefaultCharacterData(*_equippedCharacterId);
    return owned != nullptr ? std::make_shared<Data::DefaultCharacterData>(*owned) : nullptr;
}

std::string CharacterManager::EquippedCharacterName() const {
    return _equippedCharacterId ? GetCharacterName(*_equippedCharacterId) : std::string();
}

// Hands out the repository's own data, not a copy, so writing through the pointer changes what the
// other queries here read.
Data::CharacterUserData* CharacterManager::CharacterUserData() const {
    Data::CharacterDataRepository* repository = Characters();
    return repository != nullptr ? repository->UserData() : nullptr;
}

std::map<std::string, bool>* CharacterManager::CharacterItemViewLockAnimationMap() const {
    Data::CharacterDataRepository* repository = Characters();
    return repository != nullptr ? repository->CharacterItemViewLockAnimationMap() : nullptr;
}

int CharacterManager::RequiredLevelToUnlock() const {
    const Data::CharacterConfigDataRepository* config = CharacterConfig();
    // Without the config this is 0, a threshold that any player level of 0 or more reaches.
    return config != nullptr ? config->RequiredLevelToUnlock() : 0;
}

const std::vector<Data::DefaultCharacterConfigData>& CharacterManager::DefaultCharacterConfigDataList()
    const {
    // Static, because the method returns a reference and the empty list must outlive the call.
    // PremiumCharacterConfigDataList does the same.
    static const std::vector<Data::DefaultCharacterConfigData> NONE;
    const Data::CharacterConfigDataRepository* config = CharacterConfig();
    return config != nullptr ? config->DefaultCharacterConfigDataList() : NONE;
}

const std::vector<Data::PremiumCharacterConfigData>& CharacterManager::PremiumCharacterConfigDataList()
    const {
    static const std::vector<Data::PremiumCharacterConfigData> NONE;
    const Data::CharacterConfigDataRepository* config = CharacterConfig();
    return config != nullptr ? config->PremiumCharacterConfigDataList() : NONE;
}

const Data::TutorialCharacterCardPackConfigData* CharacterManager::TutorialCharacterCardPackConfigData()
    const {
    const Data::CharacterCardPackConfigDataRepository* config = CardPackConfig();
    return config != nullptr ? config->GetTutorialCharacterCardPackConfigData() : nullptr;
}

// --- queries ---

CharacterType CharacterManager::GetCharacterType(const std::string& characterId) const {
    // The premium config alone decides the type. An id that no config knows is therefore Default,
    // and callers find out only when the lookup of its record gives nullptr.
    return GetPremiumCharacterConfigData(characterId) != nullptr ? CharacterType::Premium
                                                                 : CharacterType::Default;
}

Data::CharacterData* CharacterManager::GetCharacterData(const std::string& characterId) const {
    // The type comes from the config and the record from the repository, so a configured character
    // without a record gives nullptr.
    if (GetCharacterType(characterId) == CharacterType::Premium) return GetPremiumCharacterData(characterId);
    return GetDefaultCharacterData(characterId);
}

Data::DefaultCharacterData* CharacterManager::GetDefaultCharacterData(const std::string& characterId) const {
    Data::CharacterDataRepository* repository = Characters();
    return repository != nullptr ? repository->GetDefaultCharacterData(characterId) : nullptr;
}

Data::PremiumCharacterData* CharacterManager::GetPremiumCharacterData(const std::string& characterId) const {
    Data::CharacterDataRepository* repository = Characters();
    return repository != nullptr ? repository->GetPremiumCharacterData(characterId) : nullptr;
}

const Data::CharacterConfigData* CharacterManager::GetCharacterConfigData(
    const std::string& characterId) const {
    if (GetCharacterType(characterId) == CharacterType::Premium)
        return GetPremiumCharacterConfigData(characterId);
    return GetDefaultCharacterConfigData(characterId);
}

const Data::DefaultCharacterConfigData* CharacterManager::GetDefaultCharacterConfigData(
    const std::string& characterId) const {
    const Data::CharacterConfigDataRepository* config = CharacterConfig();
    return config != nullptr ? config->GetDefaultCharacterConfigData(characterId) : nullptr;
}

const Data::PremiumCharacterConfigData* CharacterManager::GetPremiumCharacterConfigData(
    const std::string& characterId) const {
    const Data::CharacterConfigDataRepository* config = CharacterConfig();
    return config != nullptr ? config->GetPremiumCharacterConfigData(characterId) : nullptr;
}

std::string CharacterManager::GetCharacterName(const std::string& characterId) const {
    // Premium is tried first, the same precedence as in GetCharacterType. The name comes from the
    // config, so a character without a record has one too; an unknown id gives an empty string.
    if (const Data::PremiumCharacterConfigData* premium = GetPremiumCharacterConfigData(characterId))
        return premium->Name;
    if (const Data::DefaultCharacterConfigData* standard = GetDefaultCharacterConfigData(characterId))
        return standard->Name;
    return {};
}

bool CharacterManager::IsCharacterExists(const std::string& characterId) const {
    // Tells whether the id is configured, not whether the player has a record of it.
    return GetPremiumCharacterConfigData(characterId) != nullptr ||
           GetDefaultCharacterConfigData(characterId) != nullptr;
}

// Finds the characters whose unlock level is exactly the player's: at level 5 one with UnlockLevel
// 5 is listed, and those with 4 or 6 are not. Default records come before premium ones. The
// pointers lead into the repository's lists, so they should be used before the next reply is
// applied.
std::vector<Data::CharacterData*> CharacterManager::GetListOfCharactersEqualToPlayerLevel() const {
    std::vector<Data::CharacterData*> list;
    Data::CharacterUserData* data = CharacterUserData();
    if (data == nullptr) return list;
    const int level = PlayerLevel("GetListOfCharactersEqualToPlayerLevel");
    auto add = [&list, level](Data::CharacterData& record) {
        const Data::CharacterConfigData* config = record.ConfigData();
        // A record without a config has no unlock level to compare and is left out.
        if (config != nullptr && config->UnlockLevel == level) list.push_back(&record);
    };
    for (Data::DefaultCharacterData& record : data->DefaultCharacterDataList) add(record);
    for (Data::PremiumCharacterData& record : data->PremiumCharacterDataList) add(record);
    return list;
}

namespace {

// The record of that id in the list of that type only.
Data::CharacterData* RecordOfType(const CharacterManager& manager, CharacterType type,
                                  const std::string& id) {
    if (type == CharacterType::Premium) return manager.GetPremiumCharacterData(id);
    return manager.GetDefaultCharacterData(id);
}

}  // namespace

// HallOfFame is taken as the last period. The test looks at the period alone, so it is true from
// the first level of HallOfFame on; IsCharacterMaxed adds the test of the level.
bool CharacterManager::IsCharacterPeriodMaxed(CharacterType characterType,
                                              const std::string& characterId) const {
    const Data::CharacterData* record = RecordOfType(*this, characterType, characterId);
    return record != nullptr && record->ActivePeriod == CharacterPeriod::HallOfFame;
}

bool CharacterManager::IsCharacterPeriodLevelMaxed(CharacterType characterType,
                                                   const std::string& characterId) const {
    const Data::CharacterData* record = RecordOfType(*this, characterType, characterId);
    if (record == nullptr) return false;
    const Data::CharacterConfigData* config = record->ConfigData();
    const Data::CharacterPeriodConfigData* period =
        config != nullptr ? config->GetCharacterPeriodConfigData(record->ActivePeriod) : nullptr;
    // With a TotalLevelAmount of 10, level 10 is full and level 9 is not. A period the config does
    // not list counts as full too, which makes the next-level lookups move on to the following
    // period. A missing record gave false above.
    return period == nullptr || record->PeriodLevel == period->TotalLevelAmount;
}

bool CharacterManager::IsCharacterMaxed(CharacterType characterType, const std::string& characterId) const {
    const Data::CharacterData* record = RecordOfType(*this, characterType, characterId);
    if (record == nullptr) return false;
    const Data::CharacterConfigData* config = record->ConfigData();
    const Data::CharacterPeriodConfigData* period =
        config != nullptr ? config->GetCharacterPeriodConfigData(record->ActivePeriod) : nullptr;
    // Here an unlisted period means not maxed, the opposite of IsCharacterPeriodLevelMaxed. Both
    // the last level and the last period are needed: a full Rookie is not maxed, since another
    // period follows.
    return period != nullptr && record->PeriodLevel == period->TotalLevelAmount &&
           IsCharacterPeriodMaxed(characterType, characterId);
}

const Data::CharacterPeriodConfigData* CharacterManager::GetNextLevelPeriodConfigData(
    CharacterType characterType, const std::string& characterId) const {
    // Tested before the full-period case below, because a full HallOfFame would otherwise ask for
    // the period after the last one.
    if (IsCharacterMaxed(characterType, characterId)) return nullptr;
    const Data::CharacterData* record = RecordOfType(*this, characterType, characterId);
    const Data::CharacterConfigData* config = record != nullptr ? record->ConfigData() : nullptr;
    if (config == nullptr) return nullptr;
    // The next level lies in the current period until that is full. At Rookie level 4 of 10 the
    // Rookie config is returned; at 10 of 10 it is the config of the period that Next gives.
    if (IsCharacterPeriodLevelMaxed(characterType, characterId))
        return config->GetCharacterPeriodConfigData(KExtensions::Next(record->ActivePeriod));
    return config->GetCharacterPeriodConfigData(record->ActivePeriod);
}

// Tests that the character is unlocked and not yet bought. The price and the player's balance play
// no part here.
bool CharacterManager::AllowPurchaseDefaultCharacter(const std::string& characterId) const {
    const Data::DefaultCharacterData* record = GetDefaultCharacterData(characterId);
    return record != nullptr && record->IsUnlocked(PlayerLevel("AllowPurchaseDefaultCharacter")) &&
           !record->IsPurchased;
}

// --- equipping ---

bool CharacterManager::AllowEquipCharacter(const std::string& characterId) const {
    // An unknown id goes to the default branch, finds no record there and is refused.
    if (GetCharacterType(characterId) == CharacterType::Premium)
        return AllowEquipPremiumCharacter(characterId);
    return AllowEquipDefaultCharacter(characterId);
}

// The tests run from missing record to missing purchase, and the first that fails is the one
// reason logged.
bool CharacterManager::AllowEquipDefaultCharacter(const std::string& characterId) const {
    constexpr const char* OPERATION = "AllowEquipDefaultCharacter";
    const Data::DefaultCharacterData* record = GetDefaultCharacterData(characterId);
    if (record == nullptr) return Refuse(OPERATION, ": CharacterData: Null");
    if (!record->IsUnlocked(PlayerLevel(OPERATION))) return Refuse(OPERATION, ": CharacterUnlocked: False");
    if (!record->IsPurchased) return Refuse(OPERATION, ": CharacterPurchased: False");
    return true;
}

// Premium characters have no purchase test; an active period of None is what refuses an unlocked
// one.
bool CharacterManager::AllowEquipPremiumCharacter(const std::string& characterId) const {
    constexpr const char* OPERATION = "AllowEquipPremiumCharacter";
    const Data::PremiumCharacterData* record = GetPremiumCharacterData(characterId);
    if (record == nullptr) return Refuse(OPERATION, ": CharacterData: Null");
    if (!record->IsUnlocked(PlayerLevel(OPERATION))) return Refuse(OPERATION, ": CharacterUnlocked: False");
    if (record->ActivePeriod == CharacterPeriod::None) return Refuse(OPERATION, ": CharacterPeriod: None");
    return true;
}

void CharacterManager::InitEquippedCharacter() {
    const auto* characters = App::NeedData<App::RepositorySlot::Character>(OWNER, "InitEquippedCharacter");
    if (characters == nullptr) return;
    // If the stored character may not be equipped, the equipped id is left as it was, which is
    // empty on the first run.
    if (AllowEquipCharacter(characters->UserData.EquippedCharacterId)) EquipCharacter();
}

// Takes the id from the repository's user data, so after a reply ApplyUserData must come first or
// the previous character would be equipped again. Permission is not tested here;
// InitEquippedCharacter does that before its call.
void CharacterManager::EquipCharacter() {
    const Data::CharacterUserData* data = CharacterUserData();
    const std::string id = data != nullptr ? data->EquippedCharacterId : std::string();
    _equippedCharacterType = GetCharacterType(id);
    // The id is stored only when its record exists, and cleared otherwise. The type is set in both
    // cases but is read only while there is an id.
    if (RecordOfType(*this, _equippedCharacterType, id) != nullptr)
        _equippedCharacterId = id;
    else
        _equippedCharacterId.reset();
}

// Sends the request without asking AllowEquipCharacter, so that test is the caller's. Nothing
// changes locally until the reply arrives.
void CharacterManager::RequestCommand_UpdateEquippedCharacter(const std::string& characterId) {
    Log::Info("{0}: RequestCommand_UpdateEquippedCharacter", OWNER);
    auto* command = Backend::Command<Backend::PFC_Characters_UpdateEquippedCharacter>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_UpdateEquippedCharacter",
                      "PFC_Characters_UpdateEquippedCharacter");
        // Raised before the method returns, so a listener must be subscribed before it calls this.
        KExtensions::Raise(OnUpdateEquippedCharacterFailedEvent, this);
        return;
    }
    command->Send(
        Backend::EquippedCharacterRequestData{characterId}, this,
        [this](const auto& reply) { OnRequestSuccess_UpdateEquippedCharacter(reply); },
        [this](const auto& error) { OnRequestFail_UpdateEquippedCharacter(error); });
}

void CharacterManager::OnRequestSuccess_UpdateEquippedCharacter(
    const Reply<Backend::PFC_Characters_UpdateEquippedCharacterResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_UpdateEquippedCharacter";
    Log::Info("{0}: {1}", OWNER, STEP);
    if (IsFailReply(reply, STEP)) {
        KExtensions::Raise(OnUpdateEquippedCharacterFailedEvent, this);
        return;
    }
    const Backend::PFC_Characters_UpdateEquippedCharacterResponseData& data = *reply.Data;
    // The old id is copied before ApplyUserData, because the pointer leads into records which that
    // call may replace, and EquipCharacter then overwrites the stored id.
    const Data::CharacterData* previous = EquippedCharacterData();
    const std::string unequipped = previous != nullptr ? previous->Id : std::string();
    ApplyUserData(data.UserData, STEP);
    EquipCharacter();
    // The event carries both ids, the new one from the reply and the former one, which is empty if
    // nothing was equipped before.
    KExtensions::Raise(OnUpdateEquippedCharacterSucceededEvent, this,
                       EquippedCharacterUpdatedEventArgs(data.EquippedCharacterId, unequipped));
}

// No popup is shown from here, unlike for a Fail reply, where IsFailReply shows one.
void CharacterManager::OnRequestFail_UpdateEquippedCharacter(const Platform::BackendError&) {
    Log::Info("{0}: OnRequestFail_UpdateEquippedCharacter", OWNER);
    KExtensions::Raise(OnUpdateEquippedCharacterFailedEvent, this);
}

// --- purchase state ---

void CharacterManager::RequestCommand_UpdateCharacterPurchaseState(
    const std::string& defaultCharacterCardId) {
    constexpr const char* STEP = "RequestCommand_UpdateCharacterPurchaseState";
    Log::Info("{0}: {1}", OWNER, STEP);
    // The caller names a card, while the request needs the id of the character, so the config list
    // is searched for the default character with that card.
    const Data::DefaultCharacterConfigData* config =
        FirstWithCardId(DefaultCharacterConfigDataList(), defaultCharacterCardId);
    if (config == nullptr) {
        // The purchase manager waits behind its loading view: it hears of the refusal.
        Log::Warning("[{0}] - {1}: no default character has the card {2}; nothing sent", OWNER, STEP,
                     defaultCharacterCardId);
        KExtensions::Raise(OnUpdateCharacterPurchaseStateFailedEvent, this);
        HideLoadingView(STEP);
        return;
    }
    auto* command = Backend::Command<Backend::PFC_UpdateCharacterPurchaseState>();
    if (command == nullptr) {
        Core::Missing(OWNER, STEP, "PFC_UpdateCharacterPurchaseState");
        KExtensions::Raise(OnUpdateCharacterPurchaseStateFailedEvent, this);
        HideLoadingView(STEP);
        return;
    }
    command->SendOnce(
        Backend::CharacterRequestData{config->Id}, this,
        [this](const auto& reply) { OnRequestSuccess_UpdateCharacterPurchaseState(reply); },
        [this](const auto& error) { OnRequestFail_UpdateCharacterPurchaseState(error); });
}

void CharacterManager::OnRequestSuccess_UpdateCharacterPurchaseState(
    const Reply<Backend::PFC_UpdateCharacterPurchaseStateResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_UpdateCharacterPurchaseState";
    Log::Info("{0}: {1}", OWNER, STEP);
    if (IsFailReply(reply, STEP)) {
        // The loading view has to be closed on each way out, here as in the two refusals of the
        // request and in the error handler; otherwise the player would stay behind it.
        KExtensions::Raise(OnUpdateCharacterPurchaseStateFailedEvent, this);
        HideLoadingView(STEP);
        return;
    }
    const Backend::PFC_UpdateCharacterPurchaseStateResponseData& data = *reply.Data;
    ApplyUserData(data.UserData, STEP);
    HideLoadingView(STEP);
    // Applied ahead of the analytics record, so that the SoftCurrency read below is the balance
    // after the purchase.
    ApplyBalances(data.VirtualCurrency, STEP);

    Analytics::FirebaseAnalyticEventData_CharacterUnlocked unlocked;
    unlocked.Name = GetCharacterName(data.CharacterId);
    unlocked.Level = PlayerLevel(STEP);
    const CareerFigures career = Career(STEP);
    unlocked.MatchCount = career.MatchCount;
    unlocked.WinRatio = career.WinRatio;
    unlocked.SoftCurrency = CoinBalance(STEP);
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->CharacterUnlocked(unlocked);

    // Raised last, when records and balances are both up to date, so a listener can refresh from
    // this manager at once.
    if (OnUpdateCharacterPurchaseStateSucceededEvent.HasHandlers())
        OnUpdateCharacterPurchaseStateSucceededEvent.Raise(
            this, UpdateCharacterPurchaseStateSucceededEventArgs(data.CharacterId));
}

void CharacterManager::OnRequestFail_UpdateCharacterPurchaseState(const Platform::BackendError&) {
    Log::Info("{0}: OnRequestFail_UpdateCharacterPurchaseState", OWNER);
    KExtensions::Raise(OnUpdateCharacterPurchaseStateFailedEvent, this);
    HideLoadingView("OnRequestFail_UpdateCharacterPurchaseState");
}

// --- initialisation after a player level-up ---

void CharacterManager::RequestCommand_InitializeCharacters() {
    // Started by OnLevelIncreased in the background: no loading view is opened or closed along
    // this path.
    Log::Info("{0}: RequestCommand_InitializeCharacters", OWNER);
    auto* command = Backend::Command<Backend::PFC_Characters_Initialize>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InitializeCharacters", "PFC_Characters_Initialize");
        KExtensions::Raise(OnInitializeCharactersFailedEvent, this);
        return;
    }
    command->Send(
        Backend::PFCommandEmptyRequestData{}, this,
        [this](const auto& reply) { OnRequestSuccess_InitializeCharacters(reply); },
        [this](const auto& error) { OnRequestFail_InitializeCharacters(error); });
}

void CharacterManager::OnRequestSuccess_InitializeCharacters(
    const Reply<Backend::PFC_Characters_InitializeResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_InitializeCharacters";
    Log::Info("{0}: {1}", OWNER, STEP);
    if (IsFailReply(reply, STEP)) {
        KExtensions::Raise(OnInitializeCharactersFailedEvent, this);
        return;
    }
    // This reply brings character data only, so no balances are applied.
    ApplyUserData(reply.Data->UserData, STEP);
    KExtensions::Raise(OnInitializeCharactersSucceededEvent, this);
}

void CharacterManager::OnRequestFail_InitializeCharacters(const Platform::BackendError&) {
    Log::Error("{0}: OnRequestFail_InitializeCharacters", OWNER);
    KExtensions::Raise(OnInitializeCharactersFailedEvent, this);
}

// --- boosts ---

float CharacterManager::GetPowerUpCardBoostValue(
    const Data::CharacterPeriodConfigData* characterPeriodConfigData, int periodLevel, Common::CardId cardId,
    Data::CharacterPowerUpCardBoostType boostType) {
    // Finds the boost of one card and one type at a level counted within the period. It reads
    // nothing but its arguments, so the current and the next-level queries can share it.
    if (characterPeriodConfigData == nullptr) return 0.0f;
    for (const Data::CharacterPowerUpCardBoostConfigData& boost :
         characterPeriodConfigData->CharacterPowerUpCardBoostConfigDataList) {
        // Card and type must both match. The first such entry settles the result, and a later
        // duplicate is not looked at.
        if (boost.PowerUpCardId != cardId || boost.Type != boostType) continue;
        // Levels count from 1. A list of five values serves levels 1 to 5, with level 3 reading
        // index 2; level 0 or 6 would read outside the list, so it logs a warning and gives 0.
        if (periodLevel < 1 || periodLevel > static_cast<int>(boost.BoostValueList.size())) {
            Log::Warning("[{0}] - GetPowerUpCardBoostValue: no boost of {1} at level {2} of {3}; 0", OWNER,
                         Platform::EnumName(cardId), periodLevel,
                         Platform::EnumName(characterPeriodConfigData->Period));
            return 0.0f;
        }
        return boost.BoostValueList[static_cast<std::size_t>(periodLevel - 1)];
    }
    // A card without an entry of this type simply has no boost, which is normal and not logged.
    return 0.0f;
}

float CharacterManager::GetCharacterCurrentDurationBoostValue(const Data::CharacterData& characterData,
                                                              Common::CardId cardId) const {
    // A locked character gives no boost, whatever period and level its record holds.
    if (!characterData.IsUnlocked(PlayerLevel("GetCharacterCurrentDurationBoostValue"))) return 0.0f;
    const Data::CharacterConfigData* config = characterData.ConfigData();
    if (config == nullptr) return 0.0f;
    return GetPowerUpCardBoostValue(config->GetCharacterPeriodConfigData(characterData.ActivePeriod),
                                    characterData.PeriodLevel, cardId,
                                    Data::CharacterPowerUpCardBoostType::Duration);
}

float CharacterManager::GetEquippedCharacterCurrentDurationBoostValue(Common::CardId cardId) const {
    const Data::CharacterData* equipped = EquippedCharacterData();
    // Having no character equipped is a regular state, so it is logged as information and counts
    // as a boost of 0.
    if (equipped == nullptr) {
        Log::Info("{0}: GetEquippedCharacterCurrentDurationBoostValue: EquippedCharacterData: Null", OWNER);
        return 0.0f;
    }
    return GetCharacterCurrentDurationBoostValue(*equipped, cardId);
}

float CharacterManager::GetCharacterNextLevelDurationBoostValue(CharacterType characterType,
                                                                const std::string& characterId,
                                                                Common::CardId cardId) const {
    // This is nullptr for a maxed character, whose next-level boost is therefore 0. Unlike the
    // current value, the next one is also given for a locked character.
    const Data::CharacterPeriodConfigData* period = GetNextLevelPeriodConfigData(characterType, characterId);
    const Data::CharacterData* record = RecordOfType(*this, characterType, characterId);
    if (period == nullptr || record == nullptr) return 0.0f;
    // Within the same period the next level is one higher, so Rookie 4 looks up level 5. When the
    // period is full, `period` is the following one and counting starts again at 1. The saturating
    // add keeps the largest int from overflowing.
    const int level =
        period->Period == record->ActivePeriod ? Platform::Saturating::Add(record->PeriodLevel, 1) : 1;
    return GetPowerUpCardBoostValue(period, level, cardId, Data::CharacterPowerUpCardBoostType::Duration);
}

// --- info popups ---

void CharacterManager::ShowCharacterInfoPopup(const Data::CharacterData& characterData) {
    // Only the type and id of the argument are used. The record is looked up again, so a caller
    // may pass an old copy and the popup still shows the current data.
    if (characterData.Type == CharacterType::Premium) {
        const Data::PremiumCharacterData* record = GetPremiumCharacterData(characterData.Id);
        if (record == nullptr) {
            Log::Warning("[{0}] - ShowCharacterInfoPopup: no premium character {1}; nothing shown", OWNER,
                         characterData.Id);
            return;
        }
        ShowPremiumCharacterInfoPopup(*record);
        return;
    }
    const Data::DefaultCharacterData* record = GetDefaultCharacterData(characterData.Id);
    if (record == nullptr) {
        Log::Warning("[{0}] - ShowCharacterInfoPopup: no default character {1}; nothing shown", OWNER,
                     characterData.Id);
        return;
    }
    // A default character that boosts no card has nothing to show.
    if (Helpers::CharacterHelper::HasCharacterPowerUpCard(CharacterType::Default, record->Id))
        ShowDefaultCharacterInfoPopup(*record);
}

void CharacterManager::ShowDefaultCharacterInfoPopup(const Data::DefaultCharacterData& characterData) {
    // Popup state is noted before the popup is requested, and also when that request only joins
    // the queue. OnStoreStateChanged needs the id and the type to find the record again.
    _isCharacterInfoPopupActive = true;
    _lastOpenedInfoPopupCharacterId = characterData.Id;
    _lastOpenedInfoPopupCharacterType = CharacterType::Default;
    auto data = std::make_shared<Data::DefaultCharacterInfoPopupData>();
    // The popup gets its own copy of the record, so a reply applied while it is open does not
    // change what it holds.
    data->DefaultCharacterData = characterData;
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(DEFAULT_CHARACTER_INFO_POPUP, data, true));
}

void CharacterManager::ShowPremiumCharacterInfoPopup(const Data::PremiumCharacterData& characterData) {
    _isCharacterInfoPopupActive = true;
    _lastOpenedInfoPopupCharacterId = characterData.Id;
    // The type is kept next to the id because RecordOfType searches only the list of that type
    // when the popup is reopened.
    _lastOpenedInfoPopupCharacterType = CharacterType::Premium;
    auto data = std::make_shared<Data::PremiumCharacterInfoPopupData>();
    data->PremiumCharacterData = characterData;
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(PREMIUM_CHARACTER_INFO_POPUP, data, true));
}

void CharacterManager::DeactivateCharacterInfoPopup() {
    // The type is left as it is, since nothing reads it without an id. After this a closing store
    // no longer brings the popup back.
    _isCharacterInfoPopupActive = false;
    _lastOpenedInfoPopupCharacterId.reset();
}

void CharacterManager::OnStoreStateChanged(Core::KEventSender, const Lobby::StoreStateChangedEventArgs& e) {
    // Acts only when the store is no longer visible and an info popup was marked active.
    // DeactivateCharacterInfoPopup therefore has to be called for a popup the player closes, or it
    // would return here.
    if (e.StoreVisibilityState || !_isCharacterInfoPopupActive || !_lastOpenedInfoPopupCharacterId) return;
    const Data::CharacterData* record =
        RecordOfType(*this, _lastOpenedInfoPopupCharacterType, *_lastOpenedInfoPopupCharacterId);
    // Goes through the general method, which checks the record again and sets the popup state
    // anew. A record that has gone meanwhile shows nothing.
    if (record != nullptr) ShowCharacterInfoPopup(*record);
}

void CharacterManager::SetUnlockAnimationPlayed(const Data::CharacterData& characterData) {
    // The mark is written into the repository's map, which gains an entry if the id had none, and
    // it is saved at once so that it outlasts the session.
    Data::CharacterDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::Character>(OWNER, "SetUnlockAnimationPlayed");
    if (repository == nullptr) return;
    (*repository->CharacterItemViewLockAnimationMap())[characterData.Id] = true;
    repository->Save();
}

// --- level-up ---

const Data::CharacterLevelUpRequirementsConfigData* CharacterManager::GetNextLevelRequirementsConfigData(
    CharacterType characterType, const std::string& characterId) const {
    // Requirements are stored under the level to be reached, not the one the character is at.
    // Rookie 4 of 10 asks for Rookie level 5, and Rookie 10 of 10 for level 1 of the next period.
    const Data::CharacterData* record = RecordOfType(*this, characterType, characterId);
    if (record == nullptr) {
        Log::Warning("[{0}] - GetNextLevelRequirementsConfigData: no {1} character {2}", OWNER,
                     Platform::EnumName(characterType), characterId);
        return nullptr;
    }
    const Data::CharacterConfigData* config = record->ConfigData();
    if (config == nullptr) return nullptr;
    // Maxed characters have no branch of their own here; the two AllowRequestLevelUp methods
    // refuse them before they call this.
    if (IsCharacterPeriodLevelMaxed(characterType, characterId)) {
        const Data::CharacterPeriodConfigData* next =
            config->GetCharacterPeriodConfigData(KExtensions::Next(record->ActivePeriod));
        return next != nullptr ? next->GetCharacterLevelUpRequirementsConfigData(1) : nullptr;
    }
    const Data::CharacterPeriodConfigData* period =
        config->GetCharacterPeriodConfigData(record->ActivePeriod);
    // The saturating add keeps a level at the top of the int range from overflowing into a
    // negative one.
    return period != nullptr ? period->GetCharacterLevelUpRequirementsConfigData(
                                   Platform::Saturating::Add(record->PeriodLevel, 1))
                             : nullptr;
}

// The record is not read, because a default character needs gold and no cards. Missing
// requirements count as not filled, so a character without a next level is refused.
bool CharacterManager::IsDefaultCharacterRequirementsFilled(
    const Data::DefaultCharacterData*,
    const Data::CharacterLevelUpRequirementsConfigData* requirements) const {
    return requirements != nullptr &&
           CoinBalance("IsDefaultCharacterRequirementsFilled") >= requirements->GoldAmount;
}

// Cards and gold must both suffice, and having exactly the required amount is enough. With 10
// cards and 500 gold required, 10 cards and 499 gold are refused.
bool CharacterManager::IsPremiumCharacterRequirementsFilled(
    const Data::PremiumCharacterData* premiumCharacterData,
    const Data::CharacterLevelUpRequirementsConfigData* requirements) const {
    return requirements != nullptr && premiumCharacterData != nullptr &&
           premiumCharacterData->CardCount >= requirements->CardAmount &&
           CoinBalance("IsPremiumCharacterRequirementsFilled") >= requirements->GoldAmount;
}

bool CharacterManager::AllowRequestLevelUpDefaultCharacter(const std::string& characterId) const {
    constexpr const char* OPERATION = "AllowRequestLevelUpDefaultCharacter";
    const Data::DefaultCharacterData* record = GetDefaultCharacterData(characterId);
    if (record == nullptr) return Refuse(OPERATION, ": CharacterData: Null");
    if (!record->IsPurchased) return Refuse(OPERATION, ": IsPurchased: False");
    // This is the flag on the record, not this class's method of the same name. It is tested
    // before the requirements, which are meaningful only while a next level exists.
    if (record->IsCharacterMaxed) return Refuse(OPERATION, ": CharacterMaxed");
    if (!IsDefaultCharacterRequirementsFilled(record,
                                              GetNextLevelRequirementsConfigData(record->Type, characterId)))
        return Refuse(OPERATION, ": IsRequirementsFilled: False");
    return true;
}

// There is no purchase test as there is for default characters; being maxed or short of cards or
// gold is what refuses an existing record.
bool CharacterManager::AllowRequestLevelUpPremiumCharacter(const std::string& characterId) const {
    constexpr const char* OPERATION = "AllowRequestLevelUpPremiumCharacter";
    const Data::PremiumCharacterData* record = GetPremiumCharacterData(characterId);
    if (record == nullptr) return Refuse(OPERATION, ": CharacterData: Null");
    if (record->IsCharacterMaxed) return Refuse(OPERATION, ": CharacterMaxed");
    if (!IsPremiumCharacterRequirementsFilled(record,
                                              GetNextLevelRequirementsConfigData(record->Type, characterId)))
        return Refuse(OPERATION, ": IsRequirementsFilled: False");
    return true;
}

// Sends without asking AllowRequestLevelUpDefaultCharacter, so the caller tests first. No gold is
// taken off here; the new balance comes with the reply.
void CharacterManager::RequestCommand_LevelUpDefaultCharacter(const std::string& characterId) {
    Log::Info("{0}: RequestCommand_LevelUpDefaultCharacter", OWNER);
    auto* command = Backend::Command<Backend::PFC_Characters_LevelUpDefault>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_LevelUpDefaultCharacter", "PFC_Characters_LevelUpDefault");
        KExtensions::Raise(OnLevelUpCharacterFailedEvent, this);
        return;
    }
    command->SendOnce(
        Backend::CharacterRequestData{characterId}, this,
        [this](const auto& reply) { OnRequestSuccess_LevelUpDefaultCharacter(reply); },
        [this](const auto& error) { OnRequestFail_LevelUpDefaultCharacter(error); });
}

// The premium counterpart uses another command but raises the same success and failure events, so
// one listener serves both types.
void CharacterManager::RequestCommand_LevelUpCharacter(const std::string& characterId) {
    Log::Info("{0}: RequestCommand_LevelUpCharacter", OWNER);
    auto* command = Backend::Command<Backend::PFC_Characters_LevelUp>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_LevelUpCharacter", "PFC_Characters_LevelUp");
        KExtensions::Raise(OnLevelUpCharacterFailedEvent, this);
        return;
    }
    command->SendOnce(
        Backend::CharacterRequestData{characterId}, this,
        [this](const auto& reply) { OnRequestSuccess_LevelUpCharacter(reply); },
        [this](const auto& error) { OnRequestFail_LevelUpCharacter(error); });
}

// Shared by both level-up replies, which need the same fields: user data, balances, character id
// and the period flag. The caller must have passed IsFailReply first, as the data is taken by
// reference without a test.
template <typename TResponseData>
void CharacterManager::ApplyLevelUp(const TResponseData& data, const char* step) {
    // Records and balances are applied before anything below reads them, so the analytics record
    // shows the level reached and the coins left after paying.
    ApplyUserData(data.UserData, step);
    ApplyBalances(data.VirtualCurrency, step);
    if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, step))
        tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::UpgradeCharacter, 1));

    // The type is found from the id, so this works for default and premium characters alike. The
    // lookup must follow ApplyUserData, or TotalLevel would still be the old one.
    const Data::CharacterData* record = GetCharacterData(data.CharacterId);
    const Data::CharacterConfigData* config = record != nullptr ? record->ConfigData() : nullptr;
    // A missing record or config costs only the analytics record. The level-up itself has been
    // applied, so the success event below is raised all the same.
    if (config == nullptr) {
        Log::Warning("[{0}] - {1}: no configured character {2}; no analytics record", OWNER, step,
                     data.CharacterId);
    } else {
        Analytics::FirebaseAnalyticEventData_CharacterUpgrade upgrade;
        upgrade.Name = config->Name;
        upgrade.CharLevel = record->TotalLevel;
        upgrade.Level = PlayerLevel(step);
        const CareerFigures career = Career(step);
        upgrade.MatchCount = career.MatchCount;
        upgrade.WinRatio = career.WinRatio;
        upgrade.SoftCurrency = CoinBalance(step);
        if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, step))
            firebase->CharacterUpgrade(upgrade);
    }
    KExtensions::Raise(OnLevelUpCharacterSucceededEvent, this,
                       CharacterLeveledUpEventArgs(data.CharacterId, data.IsPeriodUpgraded));
}

void CharacterManager::OnRequestSuccess_LevelUpCharacter(
    const Reply<Backend::PFC_Characters_LevelUpResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_LevelUpCharacter";
    Log::Info("{0}: {1}", OWNER, STEP);
    if (IsFailReply(reply, STEP)) {
        KExtensions::Raise(OnLevelUpCharacterFailedEvent, this);
        return;
    }
    ApplyLevelUp(*reply.Data, STEP);
}

void CharacterManager::OnRequestFail_LevelUpCharacter(const Platform::BackendError&) {
    Log::Info("{0}: OnRequestFail_LevelUpCharacter", OWNER);
    // Default and premium failures share this event, which says nothing about the character
    // concerned.
    KExtensions::Raise(OnLevelUpCharacterFailedEvent, this);
}

void CharacterManager::OnRequestSuccess_LevelUpDefaultCharacter(
    const Reply<Backend::PFC_Characters_LevelUpDefaultResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_LevelUpDefaultCharacter";
    Log::Info("{0}: {1}", OWNER, STEP);
    if (IsFailReply(reply, STEP)) {
        KExtensions::Raise(OnLevelUpCharacterFailedEvent, this);
        return;
    }
    ApplyLevelUp(*reply.Data, STEP);
}

void CharacterManager::OnRequestFail_LevelUpDefaultCharacter(const Platform::BackendError&) {
    Log::Info("{0}: OnRequestFail_LevelUpDefaultCharacter", OWNER);
    KExtensions::Raise(OnLevelUpCharacterFailedEvent, this);
}

// --- card packs ---

const Data::PremiumCharacterConfigData* CharacterManager::PremiumConfigOfCard(const std::string& cardId,
                                                                              const char* step) const {
    // Replies name cards, while popups and events work with character ids; this is the step
    // between the two. On nullptr the callers leave the card out and carry on, with the warning
    // logged here.
    const Data::PremiumCharacterConfigData* config =
        FirstWithCardId(PremiumCharacterConfigDataList(), cardId);
    if (config == nullptr)
        Log::Warning("[{0}] - {1}: the card {2} is no premium character's; skipped", OWNER, step, cardId);
    return config;
}

void CharacterManager::RequestCommand_OpenCardPack(const std::string& packId) {
    Log::Info("{0}: RequestCommand_OpenCardPack", OWNER);
    auto* command = Backend::Command<Backend::PFC_Characters_OpenCardPack>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_OpenCardPack", "PFC_Characters_OpenCardPack");
        // The pack is opened behind the loading view, so a request that cannot be sent must close
        // it as well.
        HideLoadingView("RequestCommand_OpenCardPack");
        KExtensions::Raise(OnOpenCardPackFailedEvent, this);
        return;
    }
    command->SendOnce(
        Backend::CharacterCardPackRequestData{packId}, this,
        [this](const auto& reply) { OnRequestSuccess_OpenCardPack(reply); },
        [this](const auto& error) { OnRequestFail_OpenCardPack(error); });
}

void CharacterManager::OnRequestSuccess_OpenCardPack(
    const Reply<Backend::PFC_Characters_OpenCardPackResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_OpenCardPack";
    Log::Info("{0}: {1}", OWNER, STEP);
    if (IsFailReply(reply, STEP)) {
        KExtensions::Raise(OnOpenCardPackFailedEvent, this);
        HideLoadingView(STEP);
        return;
    }
    const Backend::PFC_Characters_OpenCardPackResponseData& data = *reply.Data;
    // The cards won are already counted in the user data of the reply. The content assembled below
    // is only for showing them, so nothing may be added to the records from it.
    ApplyUserData(data.UserData, STEP);
    // Closed before the success event, so that whatever a listener opens does not start behind the
    // loading view.
    HideLoadingView(STEP);

    Data::CharacterCardPackRewardContent content;
    // A reply with 3 of a card becomes the entry {character id, 3}. A card that belongs to no
    // premium character is left out of the display, but the user data applied above is unaffected.
    for (const auto& [cardId, amount] : data.RewardedCards)
        if (const Data::PremiumCharacterConfigData* config = PremiumConfigOfCard(cardId, STEP))
            content.CharacterCardPackRewardDataList.push_back({config->Id, amount});

    Data::CharacterCardPackConfigData pack;
    const Data::CharacterCardPackConfigDataRepository* packs = CardPackConfig();
    if (const Data::CharacterCardPackConfigData* config =
            packs != nullptr ? packs->GetCharacterCardPackConfigData(data.CharacterCardPackId) : nullptr) {
        // The config is copied because the event takes its own pack, which is moved into it below.
        pack = *config;
    } else {
        Log::Warning("[{0}] - {1}: no configured pack {2}; its look is Common", OWNER, STEP,
                     data.CharacterCardPackId);
        // The fallback pack keeps the id from the reply and its default values elsewhere, so the
        // reward is still shown when the config lacks the pack.
        pack.Id = data.CharacterCardPackId;
    }
    KExtensions::Raise(OnOpenCardPackSucceededEvent, this,
                       OpenCardPackSucceededEventArgs(std::move(pack), std::move(content)));
}

void CharacterManager::OnRequestFail_OpenCardPack(const Platform::BackendError&) {
    Log::Info("{0}: OnRequestFail_OpenCardPack", OWNER);
    HideLoadingView("OnRequestFail_OpenCardPack");
    KExtensions::Raise(OnOpenCardPackFailedEvent, this);
}

bool CharacterManager::AllowGiveTutorialCharacterCardPack() const {
    const Data::CharacterUserData* data = CharacterUserData();
    // With a required level of 3, a player at 3 or above who has not opened the initial pack
    // qualifies, and one at level 2 does not. Without user data nothing is given.
    return data != nullptr && PlayerLevel("AllowGiveTutorialCharacterCardPack") >= RequiredLevelToUnlock() &&
           !data->HasInitialPackOpened;
}

// Forwards without testing; AllowGiveTutorialCharacterCardPack is the test to call before it.
void CharacterManager::GiveTutorialCharacterCardPack() {
    Log::Info("CharacterManager - GiveTutorialCharacterCardPack");
    RequestCommand_Characters_OpenTutorialCardPack();
}

void CharacterManager::RequestCommand_Characters_OpenTutorialCardPack() {
    Log::Info("CharacterManager - RequestCommand_Characters_OpenTutorialCardPack");
    auto* command = Backend::Command<Backend::PFC_Characters_OpenTutorialCardPack>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_Characters_OpenTutorialCardPack",
                      "PFC_Characters_OpenTutorialCardPack");
        // Raised before the requested flag is set below, so on a first request a handler of this
        // event still sees that flag clear.
        KExtensions::Raise(OnOpenTutorialCharacterCardPackFailedEvent, this,
                           OpenTutorialCharacterCardPackFailEventArgs{});
    } else {
        command->SendOnce(
            Backend::PFCommandEmptyRequestData{}, this,
            [this](const auto& reply) { OnRequestSuccess_Characters_OpenTutorialCardPack(reply); },
            [this](const auto& error) { OnRequestFail_Characters_OpenTutorialCardPack(error); });
    }
    // Whatever the outcome: a failed request leaves the popup's allow flag clear.
    OpenTutorialCharacterCardPackRequested = true;
}

void CharacterManager::OnRequestSuccess_Characters_OpenTutorialCardPack(
    const Reply<Backend::PFC_Characters_OpenTutorialCardPackResponseData>& reply) {
    Log::Info("CharacterManager - OnRequestSuccess_Characters_OpenTutorialCardPack");
    if (IsFailReply(reply, "OnRequestSuccess_Characters_OpenTutorialCardPack")) {
        KExtensions::Raise(OnOpenTutorialCharacterCardPackFailedEvent, this,
                           OpenTutorialCharacterCardPackFailEventArgs{});
        return;
    }
    ApplyUserData(reply.Data->UserData, "OnRequestSuccess_Characters_OpenTutorialCardPack");
    // Set before the event, so that a listener which asks
    // AllowShowTutorialCharacterCardPackRewardsUI in its handler already finds the reward allowed.
    _allowShowTutorialCharacterCardPackRewardUI = true;
    KExtensions::Raise(OnOpenTutorialCharacterCardPackSuccessEvent, this,
                       OpenTutorialCharacterCardPackSuccessEventArgs{});
}

// The allow flag is not touched, so without an earlier success the reward popup stays closed.
void CharacterManager::OnRequestFail_Characters_OpenTutorialCardPack(const Platform::BackendError&) {
    Log::Info("CharacterManager - OnRequestFail_Characters_OpenTutorialCardPack");
    KExtensions::Raise(OnOpenTutorialCharacterCardPackFailedEvent, this,
                       OpenTutorialCharacterCardPackFailEventArgs{});
}

bool CharacterManager::AllowShowTutorialCharacterCardPackRewardsUI() const {
    // The level test runs the other way from AllowGiveTutorialCharacterCardPack: with a required
    // level of 3 the pack is given from 3 upwards and shown up to 3, so both tests can hold only
    // at 3. The two flags add that a request was made and that it succeeded.
    return PlayerLevel("AllowShowTutorialCharacterCardPackRewardsUI") <= RequiredLevelToUnlock() &&
           OpenTutorialCharacterCardPackRequested && _allowShowTutorialCharacterCardPackRewardUI;
}

void CharacterManager::ShowTutorialCharacterCardPackRewardsUI() {
    constexpr const char* STEP = "ShowTutorialCharacterCardPackRewardsUI";
    const Data::TutorialCharacterCardPackConfigData* tutorial = TutorialCharacterCardPackConfigData();
    // The reward shown comes from the tutorial pack's config, not from the reply, so it names the
    // configured card and count.
    const Data::PremiumCharacterConfigData* config =
        tutorial != nullptr ? PremiumConfigOfCard(tutorial->CardId, STEP) : nullptr;
    if (config != nullptr) {
        Data::CharacterCardPackRewardContent content;
        content.CharacterCardPackRewardDataList.push_back({config->Id, tutorial->TotalCardCount});
        Helpers::PopupHelper::ShowCharacterCardPackPopup(content, Common::CharacterCardPackRarity::Common);
    }
    // Cleared even if the config was missing and nothing was shown, so the reward is offered once
    // for each successful opening.
    _allowShowTutorialCharacterCardPackRewardUI = false;
}

// The count goes to the backend as given, without a range test. The amounts reported later are
// those of the reply, not this number.
void CharacterManager::RequestCommand_Characters_IncreaseCard(const std::string& characterId, int count) {
    Log::Info("CharacterManager - RequestCommand_Characters_IncreaseCard");
    auto* command = Backend::Command<Backend::PFC_Characters_IncreaseCard>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_Characters_IncreaseCard", "PFC_Characters_IncreaseCard");
        KExtensions::Raise(OnCharactersIncreaseCardFailedEvent, this);
        return;
    }
    command->SendOnce(
        Backend::CharacterIncreaseCardRequestData{characterId, count}, this,
        [this](const auto& reply) { OnRequestSuccess_Characters_IncreaseCard(reply); },
        [this](const auto& error) { OnRequestFail_Characters_IncreaseCard(error); });
}

void CharacterManager::OnRequestSuccess_Characters_IncreaseCard(
    const Reply<Backend::PFC_Characters_IncreaseCardResponseData>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_Characters_IncreaseCard";
    Log::Info("CharacterManager - OnRequestSuccess_Characters_IncreaseCard");
    if (IsFailReply(reply, STEP)) {
        KExtensions::Raise(OnCharactersIncreaseCardFailedEvent, this);
        return;
    }
    const Backend::PFC_Characters_IncreaseCardResponseData& data = *reply.Data;
    ApplyUserData(data.UserData, STEP);
    // Keyed by character id, unlike the card pack's reward list. A card that belongs to no premium
    // character is skipped, so the map can be empty although the request succeeded.
    std::map<std::string, int> amounts;
    for (const auto& [cardId, amount] : data.RewardedCards)
        if (const Data::PremiumCharacterConfigData* config = PremiumConfigOfCard(cardId, STEP))
            amounts[config->Id] = amount;
    // The map is moved into the event and must not be used afterwards. The new card counts are
    // already in the repository at this point.
    KExtensions::Raise(OnCharactersIncreaseCardSucceededEvent, this,
                       CharactersIncreaseCardSucceededEventArgs(std::move(amounts)));
}

void CharacterManager::OnRequestFail_Characters_IncreaseCard(const Platform::BackendError&) {
    Log::Info("CharacterManager - OnRequestFail_Characters_IncreaseCard");
    KExtensions::Raise(OnCharactersIncreaseCardFailedEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Managers
