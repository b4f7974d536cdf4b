#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/BallManager.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/BallDataRepository.h"
#include "characters/presentation/CharacterCustomizePopup.h"
#include "characters/presentation/CharacterInfoTestSupport.h"
#include "lobby/application/PlayerProfileManager.h"
#include "ui/controls/ScalableIconTextUIComponent.h"

namespace Tessaly::Swishvale::Testing {

// The info popups' fixture with the ball skins of the title data: "0" free, "1" for GO 1500,
// "2" for GM 80 and "3" priced in a kind the game does not know; the ball and profile managers
// (the ball in use "0") and the customise popup from its template in the popup container. The
// player has 1000 coins and 50 gems.
class CharacterCustomizePopupTest : public CharacterInfoTest {
protected:
    using Popup = Characters::CharacterCustomizePopup;
    using Item = Characters::CharacterCustomizeItemBallUI;

    void SetUp() override {
        CharacterInfoTest::SetUp();
        title.Set("BallConfig", Platform::Json::parse(R"({"BallConfigDataList": [
            {"Id": "0", "ProductId": "ball_0", "BallPurchaseRequirementsConfigData": null},
            {"Id": "1", "ProductId": "ball_1", "BallPurchaseRequirementsConfigData": {"VCType": "GO", "Amount": 1500}},
            {"Id": "2", "ProductId": "ball_2", "BallPurchaseRequirementsConfigData": {"VCType": "GM", "Amount": 80}},
            {"Id": "3", "ProductId": "ball_3", "BallPurchaseRequirementsConfigData": {"VCType": "XX", "Amount": 5}}]})"));
        // As the launch orders them: the configuration, then the player's balls filled from it.
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BallConfig>()->Load();
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Ball>()->Load();
        balls = Add<App::AppManagerSlot::Ball>();
        profile = Add<App::AppManagerSlot::PlayerProfile>();
        profile->PlayerProfileData().BallId = "0";
        PlaceInfoPopups();
        Platform::SceneObject& container = *errorPopup->Object().Parent();
        popup = Mvc::MvcFactory::Instance().PlaceView<Popup>(container);
        popups->Init();
        Run(0.3);
    }

    // Shown for "rookie_ray", as the characters menu's Customise asks for it; then the show animation.
    void OpenCustomize() {
        uploadsBefore = AllUploads();
        Popup::ShowOrQueue(*manager->GetCharacterConfigData("rookie_ray"));
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    // The profile uploads sent since the last OpenCustomize.
    int Uploads() const { return AllUploads() - uploadsBefore; }
    int AllUploads() const {
        int count = 0;
        for (const std::string& name : FunctionsCalled()) count += name == "Player_UpdateProfile" ? 1 : 0;
        return count;
    }

    const Characters::CharacterCustomizeBallView::SceneReferences& List() const {
        return popup->References().CharacterCustomizeBallView->References();
    }
    Item* ItemOf(const std::string& ballId) const {
        for (Item* item : popup->References().CharacterCustomizeBallView->BallItemUIList())
            if (item->Ball() != nullptr && item->Ball()->Id == ballId) return item;
        return nullptr;
    }
    void Select(const std::string& ballId) {
        Item* item = ItemOf(ballId);
        ASSERT_NE(item, nullptr) << ballId;
        Tap(item->References().BtnBall);
    }
    // The balls whose marker is shown, in list order.
    std::vector<std::string> Marked(bool inUse) const {
        std::vector<std::string> ids;
        for (Item* item : popup->References().CharacterCustomizeBallView->BallItemUIList()) {
            const Platform::SceneObject* marker =
                inUse ? item->References().GoEquippedContainer : item->References().GoSelectedContainer;
            if (Shown(marker)) ids.push_back(item->Ball()->Id);
        }
        return ids;
    }
    // The one action button shown under the list ("Purchase", "Equip", "In use"), or "".
    std::string Action() const {
        std::string shown;
        if (Shown(List().BtnPurchase)) shown += "Purchase";
        if (Shown(List().BtnEquip)) shown += "Equip";
        if (Shown(List().BtnInUse)) shown += "In use";
        return shown;
    }
    const Components::UI::BorderedTextUIComponent* PriceText() const {
        const Platform::SceneObject* text = List().ScalableIconTxtPrice->Object().FindChild("TxtPrice");
        return text != nullptr ? text->Get<Components::UI::BorderedTextUIComponent>() : nullptr;
    }
    static Data::BallUserData& Ball(const std::string& id) {
        auto& list = App::RepositoryContainer::Instance()
                         .Get<App::RepositorySlot::Ball>()
                         ->DataCollection()
                         ->BallUserDataList;
        for (Data::BallUserData& ball : list)
            if (ball.Id == id) return ball;
        ADD_FAILURE() << "no ball " << id;
        return list.front();
    }

    Application::Managers::BallManager* balls = nullptr;
    Application::Managers::PlayerProfileManager* profile = nullptr;
    Popup* popup = nullptr;
    int uploadsBefore = 0;
};

}  // namespace Tessaly::Swishvale::Testing
