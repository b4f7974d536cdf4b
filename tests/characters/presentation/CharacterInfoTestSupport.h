#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/StoreTestSupport.h"
#include "cards/application/CardManager.h"
#include "characters/CharacterManagerTestSupport.h"
#include "characters/application/CharacterHelper.h"
#include "characters/presentation/DefaultCharacterInfoPopup.h"
#include "characters/presentation/PremiumCharacterInfoPopup.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/NotEnoughCoinPopupData.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

namespace Tessaly::Swishvale::Testing {

using CaptureCoinPopup = CapturePopup<Common::Presentation::NotEnoughCoinPopupData>;
using CaptureGemPopup = CapturePopup<Common::Presentation::NotEnoughGemPopupData>;

// The fixture characters of the character manager's tests, two defaults priced 200 coins
// ("coin_cal") and 50 gems ("gem_gil") of three Rookie levels boosting Magnet, "lou", a premium that opens at level 10, and
// "kai", a Rare premium character
// (card "character_kai") of four periods whose boost lists grow by one card a period: Rookie 10
// levels (SlowMo), AllStar 10 (SlowMo, Multiplier2x), Prime 15 (and Pistons), HallOfFame 10
// (and Gravity); every level costs 10 cards and 500 coins.
inline Platform::Json CharacterInfoFixtureConfig() {
    Platform::Json config = CharacterFixtureConfig();
    auto boost = [](const char* card, float first, float step, float max) {
        Platform::Json values = Platform::Json::array();
        for (int level = 0; level < 15; ++level) values.push_back(first + step * static_cast<float>(level));
        return Platform::Json{
            {"PowerUpCardId", card}, {"Type", "Duration"}, {"BoostValueList", values}, {"MaxValue", max}};
    };
    auto period = [](const char* name, int levels, Platform::Json boosts) {
        Platform::Json costs = Platform::Json::array();
        for (int level = 0; level < levels; ++level)
            costs.push_back({{"CardAmount", 10}, {"GoldAmount", 500}});
        return Platform::Json{{"Period", name},
                              {"TotalLevelAmount", levels},
                              {"CharacterPowerUpCardBoostConfigDataList", std::move(boosts)},
                              {"CharacterLevelUpRequirementsConfigDataList", std::move(costs)}};
    };
    auto priced = [&period, &boost](const char* id, const char* currency, int amount) {
        return Platform::Json{
            {"Id", id},
            {"CardId", std::string("character_") + id},
            {"Name", id},
            {"Type", 0},
            {"UnlockLevel", 1},
            {"CharacterPurchaseRequirementsConfigData", {{"VCType", currency}, {"Amount", amount}}},
            {"CharacterPeriodConfigDataList", {period("Rookie", 3, {boost("Magnet", 0.5f, 0.5f, 20.0f)})}}};
    };
    config["DefaultCharacterConfigDataList"].push_back(priced("coin_cal", "GO", 200));
    config["DefaultCharacterConfigDataList"].push_back(priced("gem_gil", "GM", 50));
    config["PremiumCharacterConfigDataList"].push_back(
        {{"Id", "lou"},
         {"CardId", "character_lou"},
         {"Name", "Lou"},
         {"Type", 1},
         {"UnlockLevel", 10},
         {"Rarity", "Epic"},
         {"CharacterPeriodConfigDataList", {period("Rookie", 2, {boost("SlowMo", 1.0f, 1.0f, 20.0f)})}}});
    config["PremiumCharacterConfigDataList"].push_back(
        {{"Id", "kai"},
         {"CardId", "character_kai"},
         {"Name", "Kai"},
         {"Type", 1},
         {"UnlockLevel", 1},
         {"Rarity", "Rare"},
         {"CharacterPeriodConfigDataList",
          {period("Rookie", 10, {boost("SlowMo", 0.1f, 0.1f, 20.0f)}),
           period("AllStar", 10,
                  {boost("SlowMo", 1.1f, 0.1f, 20.0f), boost("Multiplier2x", 0.25f, 0.25f, 20.0f)}),
           period("Prime", 15,
                  {boost("SlowMo", 2.1f, 0.1f, 20.0f), boost("Multiplier2x", 2.75f, 0.25f, 20.0f),
                   boost("Pistons", 0.5f, 0.5f, 20.0f)}),
           period("HallOfFame", 10,
                  {boost("SlowMo", 3.6f, 0.1f, 20.0f), boost("Multiplier2x", 6.5f, 0.25f, 20.0f),
                   boost("Pistons", 8.0f, 0.5f, 20.0f), boost("Gravity", 1.0f, 1.0f, 10.0f)})}}});
    return config;
}

// The character manager's fixture with the card manager (shipped cards: SlowMo and
// Multiplier2x Common from level 1, Pistons Rare from 2, Gravity Rare from 3, each of 8 s) and
// "kai"; a canvas object for the views a test places. The player is at level 5.
class CharacterInfoTest : public CharacterManagerTest {
protected:
    void SetUp() override {
        CharacterManagerTest::SetUp();
        cards = Add<App::AppManagerSlot::Card>();
        Start();
        canvas = Platform::SceneObject::Create("Canvas");
    }

    Platform::Json CharacterConfig() const override { return CharacterInfoFixtureConfig(); }

    // The next level-up answer: the character's new record, the balances unchanged.
    void AnswerLevelUp(const std::string& id, bool periodUpgraded, const Platform::Json& premiums,
                       const Platform::Json& defaults = Platform::Json::array()) {
        AnswerData({{"CharacterId", id},
                    {"IsPeriodUpgraded", periodUpgraded},
                    {"VirtualCurrency", {{"GO", currency->Coin().Value}, {"GM", currency->Gem().Value}}},
                    {"UserData", UserData("rookie_ray", defaults, premiums)}});
    }

    static Platform::Json PremiumState(const std::string& id, const std::string& cardId,
                                       const std::string& period, int periodLevel, int totalLevel, int cards,
                                       bool maxed = false) {
        Platform::Json record = PremiumRecord(id, cardId, period, periodLevel, totalLevel, cards);
        record["IsCharacterMaxed"] = maxed;
        return record;
    }

    static bool Shown(const Platform::SceneObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string TextOf(const Components::UI::BorderedTextUIComponent* text) {
        return text != nullptr ? text->Text() : "<none>";
    }
    // The face colour of a bordered text, "#RRGGBB".
    static std::string FaceHex(const Components::UI::BorderedTextUIComponent* text) {
        const Platform::SceneObject* face = text != nullptr ? text->Object().FindChild("Face") : nullptr;
        const auto* widget = face != nullptr ? face->Get<Platform::Text>() : nullptr;
        return widget != nullptr ? "#" + Utilities::KHtmlColor::ToHexRGB(widget->GetColor()) : "<none>";
    }
    // Sends a level-up of the premium character answered with `record`, and waits for the reply.
    void LevelUpPremium(const std::string& id, bool periodUpgraded, const Platform::Json& record) {
        AnswerLevelUp(id, periodUpgraded, Platform::Json::array({record}));
        manager->RequestCommand_LevelUpCharacter(id);
        Run(0.3);
    }

    // The two info popups from their templates in the popup manager's container, as the
    // lobby places them, with the coin and gem bars' store button shown.
    void PlaceInfoPopups() {
        store.SetInitialized(true);
        Platform::SceneObject& container = *errorPopup->Object().Parent();
        premiumPopup =
            Mvc::MvcFactory::Instance().PlaceView<Characters::PremiumCharacterInfoPopup>(container);
        defaultPopup =
            Mvc::MvcFactory::Instance().PlaceView<Characters::DefaultCharacterInfoPopup>(container);
        auto capture = [&container]<typename TPopup>(const char* name, TPopup*) {
            Platform::SceneObject* object = container.CreateChild(name);
            object->SetActive(false);
            auto* popup = object->AddBehaviour<TPopup>();
            popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
            return popup;
        };
        coinPopup = capture(Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP,
                            static_cast<CaptureCoinPopup*>(nullptr));
        gemPopup = capture(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP,
                           static_cast<CaptureGemPopup*>(nullptr));
        popups->Init();
    }
    // As the characters menu asks for it; then the show animation.
    void OpenInfo(const Data::CharacterData& character) {
        manager->ShowCharacterInfoPopup(character);
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    bool IsOpen(const char* name) const { return popups->IsPopupOpen(name); }
    // A press as the pointer gives it, then the button's delay.
    void Tap(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is not shown";
        button->Object().Get<Platform::Button>()->Click();
        Run(0.3);
    }
    // A press, then frames until `object` shows (at most half a second): the state between
    // a request and its answer, which arrives on a later frame.
    bool PressUntilShown(UI::Controls::KButton* button, const Platform::SceneObject* object) {
        if (button == nullptr) return false;
        button->Object().Get<Platform::Button>()->Click();
        for (int frame = 0; frame < 5 && !Shown(object); ++frame) engine.Tick(FRAME);
        return Shown(object);
    }
    static bool Shown(const UI::Controls::KButton* button) {
        return button != nullptr && button->Object().ActiveInHierarchy();
    }

    Application::Managers::CardManager* cards = nullptr;
    Platform::SceneObject* canvas = nullptr;
    App::Testing::StoreSwitch store;
    Characters::PremiumCharacterInfoPopup* premiumPopup = nullptr;
    Characters::DefaultCharacterInfoPopup* defaultPopup = nullptr;
    CaptureCoinPopup* coinPopup = nullptr;
    CaptureGemPopup* gemPopup = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
