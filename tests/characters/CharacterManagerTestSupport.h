/*
 * Builds a small game world in which tests drive the character manager against scripted server
 * replies and a fixed configuration. SetUp publishes the two fixture configurations as title data,
 * launches the configuration and player repositories over them, then registers the other managers
 * and the popups. The character manager is left to Start, so a test can still change records or
 * replies before it exists. From then on the handlers write what the manager reports into one
 * ordered list of strings, keeping the arguments of pack and card events aside. The remaining
 * helpers reach into the launched repositories, build server-shaped JSON or search logged
 * analytics.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "characters/application/CharacterManager.h"
#include "characters/application/data/CharacterCardPackPopupData.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "characters/presentation/DefaultCharacterInfoPopupData.h"
#include "characters/presentation/PremiumCharacterInfoPopupData.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/AnalyticService.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {

// Characters small enough to reason about:
//   defaults: rookie_ray (free; Rookie 3 levels boosting SlowMo, AllStar 2), skyhook_sam
//             (2500 coins, unlocks at level 4), plain_pat (free, boosts nothing: maxed at Rookie 1);
//   premiums: zed (card "character_b"; Rookie 2, AllStar 2, Prime 5, HallOfFame 2; Prime boosts
//             Gravity with an Effect row before its Duration row), amy (card "character_c";
//             Rookie 10, AllStar 10, Prime 15), max (card "character_a"; unlocks at level 9).
// The card ids sort in neither the configuration's nor the character ids' order.
// Characters open at level 3; the tutorial pack gives 5 cards of amy.
inline Platform::Json CharacterFixtureConfig() {
    // Where a period has boosts, each row holds one value per level, and the Duration values run
    // on across periods. For zed they equal the total level: Prime level 3 is total level 2 + 2 +
    // 3 = 7, and the third Prime value is 7. Gravity's Effect row starts at 90, so a lookup that
    // picks the wrong row shows at once. Cost rows do not cover every level: zed's Prime has five
    // levels but three rows, and amy's AllStar has none, so a test that reads a cost must pick a
    // level that has one.
    return Platform::Json::parse(R"({
        "RequiredLevelToUnlock": 3,
        "DefaultCharacterConfigDataList": [
            {"Id": "rookie_ray", "CardId": "character_rookie_ray", "Name": "Ray", "Type": 0, "UnlockLevel": 1,
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 3,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "SlowMo", "Type": "Duration", "BoostValueList": [1, 2, 3], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 0, "GoldAmount": 0}, {"CardAmount": 0, "GoldAmount": 100},
                    {"CardAmount": 0, "GoldAmount": 200}]},
                {"Period": "AllStar", "TotalLevelAmount": 2,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "SlowMo", "Type": "Duration", "BoostValueList": [4, 5], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 0, "GoldAmount": 300}, {"CardAmount": 0, "GoldAmount": 400}]}]},
            {"Id": "skyhook_sam", "CardId": "character_skyhook_sam", "Name": "Sam", "Type": 0, "UnlockLevel": 4,
             "CharacterPurchaseRequirementsConfigData": {"VCType": "GO", "Amount": 2500},
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 2,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Magnet", "Type": "Duration", "BoostValueList": [1, 2], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 0, "GoldAmount": 0}, {"CardAmount": 0, "GoldAmount": 150}]}]},
            {"Id": "plain_pat", "CardId": "character_plain_pat", "Name": "Pat", "Type": 0, "UnlockLevel": 1,
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 1, "CharacterPowerUpCardBoostConfigDataList": [],
                 "CharacterLevelUpRequirementsConfigDataList": [{"CardAmount": 0, "GoldAmount": 0}]}]}],
        "PremiumCharacterConfigDataList": [
            {"Id": "zed", "CardId": "character_b", "Name": "Zed", "Type": 1, "UnlockLevel": 1, "Rarity": "Epic",
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 2, "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Gravity", "Type": "Duration", "BoostValueList": [1, 2], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 2, "GoldAmount": 10}, {"CardAmount": 3, "GoldAmount": 20}]},
                {"Period": "AllStar", "TotalLevelAmount": 2, "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Gravity", "Type": "Duration", "BoostValueList": [3, 4], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 4, "GoldAmount": 30}, {"CardAmount": 5, "GoldAmount": 40}]},
                {"Period": "Prime", "TotalLevelAmount": 5, "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Gravity", "Type": "Effect", "BoostValueList": [90, 91, 92, 93, 94], "MaxValue": 99},
                    {"PowerUpCardId": "Gravity", "Type": "Duration", "BoostValueList": [5, 6, 7, 8, 9], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 6, "GoldAmount": 50}, {"CardAmount": 7, "GoldAmount": 60},
                    {"CardAmount": 8, "GoldAmount": 70}]},
                {"Period": "HallOfFame", "TotalLevelAmount": 2, "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Gravity", "Type": "Duration", "BoostValueList": [10, 11], "MaxValue": 11}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 9, "GoldAmount": 80}, {"CardAmount": 10, "GoldAmount": 90}]}]},
            {"Id": "amy", "CardId": "character_c", "Name": "Amy", "Type": 1, "UnlockLevel": 1, "Rarity": "Common",
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 10, "CharacterPowerUpCardBoostConfigDataList": [],
                 "CharacterLevelUpRequirementsConfigDataList": [{"CardAmount": 1, "GoldAmount": 1}]},
                {"Period": "AllStar", "TotalLevelAmount": 10, "CharacterPowerUpCardBoostConfigDataList": [],
                 "CharacterLevelUpRequirementsConfigDataList": []},
                {"Period": "Prime", "TotalLevelAmount": 15, "CharacterPowerUpCardBoostConfigDataList": [],
                 "CharacterLevelUpRequirementsConfigDataList": []}]},
            {"Id": "max", "CardId": "character_a", "Name": "Max", "Type": 1, "UnlockLevel": 9, "Rarity": "Legendary",
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 2, "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "SlowMo", "Type": "Duration", "BoostValueList": [7, 8], "MaxValue": 9}],
                 "CharacterLevelUpRequirementsConfigDataList": [{"CardAmount": 1, "GoldAmount": 1}]}]}]})");
}

inline Platform::Json CardPackFixtureConfig() {
    // The tutorial pack's CardId has to equal a premium character's CardId in the character
    // fixture. Here character_c is amy's, so changing one side means changing the other.
    return Platform::Json::parse(R"({
        "PackConfigList": [{"Id": "pack_rare", "State": true, "Rarity": 1, "TotalCardCount": 10,
                            "MaxUniqueCardCount": 3}],
        "TutorialPackConfig": {"CardId": "character_c", "TotalCardCount": 5}})");
}

// A popup that only stands open, so that others queue behind it.
using BlockingPopup = CapturePopup<UI::KPopupData>;

// The character manager on the game's command registry against scripted replies
// (ProgressionTest), over the fixture configuration, with the currency, level and stats
// managers, the analytics service ready, a popup manager holding the error popup, the
// card-pack popup and a plain popup, and the player at level 5 with 1000 coins and 50 gems.
// The info popups are not in its container: a request for them finds no popup.
class CharacterManagerTest : public ProgressionTest {
protected:
    using Manager = Application::Managers::CharacterManager;

    // The order matters: title data before the configuration launch, both launches before the
    // player level is written, and the managers after the data they are set up over.
    void SetUp() override {
        ProgressionTest::SetUp();
        // CharacterConfig is virtual and SetUp runs on the finished object, so a derived fixture's
        // override is the one that gets published.
        title.Set("CharacterConfig_v4", CharacterConfig());
        title.Set("CharacterCardPackConfig_v2", CardPackFixtureConfig());
        services = AddServicesWithAnalytics();

        // As the launch does: the configuration first, so the Character repository's load
        // makes and links a record per configured character.
        App::ConfigRepositoryContainer::Instance().Init();
        // The title data set above has to be in place by now, because a later title.Set would come
        // after this launch.
        App::ConfigRepositoryContainer::Instance().Launch();
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        // This writes into the Level repository's record, so it has to follow that container's
        // launch. Level 5 is past the opening level 3 and skyhook_sam's 4, but short of max's 9.
        SetPlayerLevel(5);
        currency = Add<App::AppManagerSlot::Currency>();
        level = Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        AddPopups();
        // 1000 coins cover any single level-up cost in the fixture, the highest being 400, but not
        // skyhook_sam's price of 2500. A test that buys him has to raise the balance first.
        currency->UpdateCoin(1000);
        currency->UpdateGem(50);
        // Clearing comes last so that events logged during the setup cannot be found by SentValue.
        // What the character manager logs while starting is kept, since Start runs later.
        Platform::Analytics::ClearLoggedEvents();
    }

    // The title data's character configuration; a fixture may add characters of its own.
    virtual Platform::Json CharacterConfig() const { return CharacterFixtureConfig(); }

    // A test calls this itself, once its records and replies are ready. Until then manager is
    // null.
    void Start() {
        manager = Add<App::AppManagerSlot::Character>();
        // The handlers need the manager that Add returns, so events raised inside Add itself do
        // not reach the heard list.
        Listen();
    }

    // Registers the popup manager and gives it three popups under a single container object. A
    // further popup belongs among the add calls, before SetContainer and Init, so the manager gets
    // a container that is already filled.
    void AddPopups() {
        popups = Add<App::AppManagerSlot::Popup>();
        Platform::SceneObject* container = Platform::SceneObject::Create("PopupContainer");
        // The unnamed second parameter serves only to deduce TPopup. Callers pass a typed null
        // pointer, which is not read, and so avoid spelling out the lambda's template argument.
        auto add = [container]<typename TPopup>(const char* name, TPopup*) {
            Platform::SceneObject* object = container->CreateChild(name);
            // The object is switched off before its behaviours are attached, so the popup begins
            // on an inactive object.
            object->SetActive(false);
            auto* popup = object->AddBehaviour<TPopup>();
            // The handler sits on the same object as the popup and is connected here, before the
            // popup manager is initialised.
            popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
            return popup;
        };
        errorPopup = add("ErrorPopup", static_cast<CaptureErrorPopup*>(nullptr));
        cardPackPopup = add("CharacterCardPackPopup",
                            static_cast<CapturePopup<Data::CharacterCardPackPopupData>*>(nullptr));
        // ShowBlockingPopup asks for this popup by the same string, so the two names have to
        // change together.
        blockingPopup = add("BlockingPopup", static_cast<BlockingPopup*>(nullptr));
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
    }

    // Every event of the manager, in order ("equipped zed (was rookie_ray)", "level-up failed").
    void Listen() {
        using namespace Application::Managers;
        // Makes a handler for events whose arguments do not matter to the tests: it ignores them
        // and records a fixed text. The closure keeps the bare pointer, so what is passed must
        // outlive it, as the string literals below do.
        auto plain = [this](const char* what) {
            // The inner lambda copies the pointer because the parameter of the outer one is gone
            // by the time the event fires.
            return [this, what](Core::KEventSender, const Core::KEventArgs&) { heard.push_back(what); };
        };
        manager->OnInitializeCharactersSucceededEvent.Add(plain("initialized"));
        manager->OnInitializeCharactersFailedEvent.Add(plain("initialize failed"));
        manager->OnUpdateEquippedCharacterSucceededEvent.Add(
            [this](Core::KEventSender, const EquippedCharacterUpdatedEventArgs& e) {
                // Both ids go into the text, so a single string comparison checks the new
                // character and the one it replaced.
                heard.push_back("equipped " + e.EquippedCharacterId + " (was " + e.UnequippedCharacterId +
                                ")");
            });
        manager->OnUpdateEquippedCharacterFailedEvent.Add(plain("equip failed"));
        manager->OnLevelUpCharacterSucceededEvent.Add([this](Core::KEventSender,
                                                             const CharacterLeveledUpEventArgs& e) {
            // The suffix tells the two kinds of level-up apart: "levelled zed" stays within the
            // period, while "levelled zed into a new period" crosses into the next.
            heard.push_back("levelled " + e.CharacterId + (e.IsPeriodUpgraded ? " into a new period" : ""));
        });
        manager->OnLevelUpCharacterFailedEvent.Add(plain("level-up failed"));
        manager->OnOpenCardPackSucceededEvent.Add(
            [this](Core::KEventSender, const OpenCardPackSucceededEventArgs& e) {
                // The arguments arrive by reference for the duration of the call, so they are
                // copied for the test to inspect afterwards. A second opened pack replaces the
                // first.
                openedPack = std::make_unique<OpenCardPackSucceededEventArgs>(e);
                heard.push_back("pack opened");
            });
        manager->OnOpenCardPackFailedEvent.Add(plain("pack failed"));
        manager->OnCharactersIncreaseCardSucceededEvent.Add(
            [this](Core::KEventSender, const CharactersIncreaseCardSucceededEventArgs& e) {
                // The map is replaced, not added to. After two increases it holds the amounts of
                // the second alone, while the heard list shows both.
                increased = e.CharacterIdRewardedCardAmountMap;
                heard.push_back("cards increased");
            });
        manager->OnCharactersIncreaseCardFailedEvent.Add(plain("cards failed"));
        manager->OnUpdateCharacterPurchaseStateSucceededEvent.Add(
            [this](Core::KEventSender, const UpdateCharacterPurchaseStateSucceededEventArgs& e) {
                heard.push_back("bought " + e.CharacterId);
            });
        manager->OnUpdateCharacterPurchaseStateFailedEvent.Add(plain("purchase failed"));
        manager->OnOpenTutorialCharacterCardPackSuccessEvent.Add(plain("tutorial pack opened"));
        manager->OnOpenTutorialCharacterCardPackFailedEvent.Add(plain("tutorial pack failed"));
    }

    // A plain popup stands open: what is asked for next queues behind it.
    bool ShowBlockingPopup() {
        // The result of Show is passed on, so a test can assert it before relying on the queue.
        return popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            "BlockingPopup", std::make_shared<UI::KPopupData>(), false));
    }

    // Sets the stored level directly and not through LevelManager, which is why SetUp can use it
    // before that manager is registered.
    static void SetPlayerLevel(int value) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = value;
    }
    // Usable once the repository container has been launched, which SetUp does.
    static Data::CharacterDataRepository& Characters() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Character>();
    }
    // The id must be that of a configured premium character, such as "zed", because the lookup's
    // pointer is dereferenced unchecked. The reference is to the repository's own record, so a
    // change through it is a change to the player's data.
    static Data::PremiumCharacterData& Premium(const std::string& id) {
        return *Characters().GetPremiumCharacterData(id);
    }
    // The same precondition holds here, for default characters such as "rookie_ray".
    static Data::DefaultCharacterData& Default(const std::string& id) {
        return *Characters().GetDefaultCharacterData(id);
    }
    // Puts the record at that period and level.
    static void Place(Data::CharacterData& record, Common::CharacterPeriod period, int periodLevel) {
        // Just these two fields change. Putting zed at AllStar 2 corresponds to total level 2 + 2
        // = 4, but TotalLevel keeps its former value, so a test that depends on it has to set it
        // too.
        record.ActivePeriod = period;
        record.PeriodLevel = periodLevel;
    }

    // The cloud functions called, by name, in order.
    std::vector<std::string> FunctionsCalled() const {
        std::vector<std::string> names;
        // A call without a function name still adds an empty string, which keeps positions and
        // count in step with the recorded calls.
        for (const Platform::Json& call : FunctionCalls()) names.push_back(call.value("FunctionName", ""));
        return names;
    }
    void AnswerData(const Platform::Json& data) { AnswerNext("Success", 200, data); }

    // The server's character data: the equipped id and a record per listed character.
    static Platform::Json UserData(const std::string& equipped, const std::vector<Platform::Json>& defaults,
                                   const std::vector<Platform::Json>& premiums,
                                   bool initialPackOpened = false) {
        // The lists are converted explicitly so that an empty one is sent as an empty array and
        // the key is still present.
        return {{"EquippedCharacterId", equipped},
                {"DefaultCharacterDataList", Platform::Json(defaults)},
                {"PremiumCharacterDataList", Platform::Json(premiums)},
                {"HasInitialPackOpened", initialPackOpened}};
    }
    static Platform::Json DefaultRecord(const std::string& id, const std::string& period, int periodLevel,
                                        int totalLevel, bool purchased = true) {
        // The card id is derived as in the fixture's default characters: "rookie_ray" gives
        // "character_rookie_ray". The total level is taken as given, so the caller has to keep it
        // consistent: rookie_ray at AllStar 1 is 3 + 1 = 4.
        return {{"Id", id},
                {"CardId", "character_" + id},
                {"ActivePeriod", period},
                {"PeriodLevel", periodLevel},
                {"TotalLevel", totalLevel},
                {"IsCharacterMaxed", false},
                {"IsPurchased", purchased}};
    }
    static Platform::Json PremiumRecord(const std::string& id, const std::string& cardId,
                                        const std::string& period, int periodLevel, int totalLevel,
                                        int cards) {
        // Here the card id is a parameter, because the fixture's premium ones cannot be derived
        // from the id: zed's is "character_b". A premium record carries a card count where a
        // default one carries the purchase flag. Both builders send IsCharacterMaxed as false, so
        // a test of a maxed record must overwrite it.
        return {{"Id", id},
                {"CardId", cardId},
                {"ActivePeriod", period},
                {"PeriodLevel", periodLevel},
                {"TotalLevel", totalLevel},
                {"IsCharacterMaxed", false},
                {"CardCount", cards}};
    }

    // The value of the parameter `name` of the first event `event` logged; none when absent.
    static std::optional<Platform::AnalyticsParameter::Value> SentValue(const std::string& event,
                                                                        const std::string& name) {
        // An event of the right name that lacks the parameter does not end the search, so a later
        // event of that name can still supply the value. An empty result therefore means that no
        // logged event had both.
        for (const Platform::AnalyticsEvent& sent : Platform::Analytics::LoggedEvents()) {
            if (sent.name != event) continue;
            for (const Platform::AnalyticsParameter& parameter : sent.parameters)
                if (parameter.name == name) return parameter.value;
        }
        return std::nullopt;
    }

    // The raw pointers below are views that the fixture does not delete. SetUp fills them, except
    // for manager.
    App::ServiceContainer* services = nullptr;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::LevelManager* level = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    Manager* manager = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
    CapturePopup<Data::CharacterCardPackPopupData>* cardPackPopup = nullptr;
    BlockingPopup* blockingPopup = nullptr;
    // Nothing in the fixture empties this list, so it holds what was heard since Start unless the
    // test clears it between steps.
    std::vector<std::string> heard;
    // Null until a pack has been opened, so a test has to check it before reading the contents.
    std::unique_ptr<Application::Managers::OpenCardPackSucceededEventArgs> openedPack;
    std::map<std::string, int> increased;
};

}  // namespace Tessaly::Swishvale::Testing
