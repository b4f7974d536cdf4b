#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterManagerTestSupport.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/presentation/CharacterCardPackItemUI.h"
#include "characters/presentation/CharacterCardPackPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Characters::Testing {

// The real card-pack popup over the character manager's fixture characters (zed Epic, amy
// Common, max Legendary), opened directly with a pack's contents; frames of 0.1 s.
class CharacterCardPackPopupTest : public Swishvale::Testing::CharacterManagerTest {
protected:
    void SetUp() override {
        CharacterManagerTest::SetUp();
        Start();
        holder = Platform::SceneObject::Create("Holder");
        popup = Mvc::MvcFactory::Instance().PlaceView<CharacterCardPackPopup>(*holder);
        ASSERT_NE(popup, nullptr);
    }

    static void SetRarity(const std::string& id, Common::CharacterRarity rarity) {
        auto* repository =
            App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
        for (auto& config : repository->DataCollection()->PremiumCharacterConfigDataList)
            if (config.Id == id) config.Rarity = rarity;
    }

    // {character, cards} in pack order.
    void Open(const std::vector<std::pair<std::string, int>>& cards,
              Common::CharacterCardPackRarity rarity = Common::CharacterCardPackRarity::Rare) {
        auto data = std::make_shared<Data::CharacterCardPackPopupData>();
        for (const auto& [id, amount] : cards)
            data->CharacterCardPackRewardContent.CharacterCardPackRewardDataList.push_back({id, amount});
        data->CharacterCardPackConfigData.Rarity = rarity;
        popup->SetData(data);
        popup->Object().SetActive(true);
        popup->Show();
    }

    void Step() { popup->References().BtnStep->Click(); }
    // A card tap and its button's delay.
    void TapCard(CharacterCardPackItemUI* item) {
        item->References().BtnCard->Button()->Click();
        Run(0.2f);
    }
    bool StepShown() const { return popup->References().BtnStep->Object().ActiveSelf(); }
    std::string SliderText() const { return popup->References().TxtSliderCardCount->Text(); }
    static std::string CardSliderText(CharacterCardPackItemUI* item) {
        return item->References().TxtSliderCardCount->Text();
    }
    // The swipe, the arrival, the pick of the first card, its move, flip and info: up to the
    // end of the popup's slider.
    void RevealFirstCard() {
        Step();
        Run(1.0f);
        ASSERT_FALSE(popup->CardItems().empty());
        TapCard(popup->CardItems()[0]);
        Run(3.0f);
    }

    Platform::SceneObject* holder = nullptr;
    CharacterCardPackPopup* popup = nullptr;
};

}  // namespace Tessaly::Swishvale::Characters::Testing
