#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoreMenuCurrencyTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/data/PlayFabDataStore.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Text.h"
#include "store/presentation/StoreController.h"
#include "store/presentation/StoreView.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Store::Testing {

// The lobby over the game's app-wide objects without a backend, its catalogue selling the
// shipped gem and gold packs, three boxes ("GM", one "GO") and three character card packs.
class StoreMenuLobbyTest : public Lobby::Testing::LobbySceneFixture {
protected:
    static constexpr const char* STORE = "LobbyView/StoreBackgroundContainer/StoreView";
    // The paths given to At, Text, Price, PriceText, PriceColour and Click are relative to this
    // object and start with a screen's name.
    static constexpr const char* ROW =
        "LobbyView/StoreBackgroundContainer/StoreView/ScrollRectStore/StoreScreenContent";

    StoreMenuLobbyTest() {
        SellPacks(GEM_PACKS, GOLD_PACKS);
        using S = Backend::PlayFabDataStore;
        // The product stores are static and outlive a test, so entries left by an earlier one are
        // removed before the new ones go in.
        S::BoxProducts.clear();
        S::CharacterCardPackProducts.clear();
        // The two "GM" prices lie apart so that one balance can separate them: 150 gems cover the
        // rare box but not the epic one.
        Common::Presentation::Testing::Sell(
            S::BoxProducts, "store_box",
            {Box("StoreRareBox", "Rare Box", "GM", 150), Box("StoreEpicBox", "Epic Box", "GM", 400),
             Box("StoreLegendaryBox", "Legendary Box", "GO", 9000)});
        // One pack for each purchase type used here. The ids are the same as in ConfigurePacks, so
        // a change to one list needs the same change in the other.
        Common::Presentation::Testing::Sell(
            S::CharacterCardPackProducts, "store_card_pack_character_v2",
            {Pack("pack_common", "GO", 2500), Pack("pack_rare", "GM", 120), Pack("pack_epic", "RM", 499)});
    }

    static Backend::BoxStoreProductData Box(const char* id, const char* name, const char* type, int price) {
        Backend::BoxStoreProductData box;
        box.ProductId = id;
        box.Name = name;
        box.ProductPurchaseType = type;
        box.Price = price;
        return box;
    }
    static Backend::CharacterCardPackStoreProductData Pack(const char* id, const char* type, int price) {
        Backend::CharacterCardPackStoreProductData pack;
        pack.ProductId = id;
        pack.Name = id;
        pack.ProductPurchaseType = type;
        pack.Price = price;
        pack.ISOCurrencyCode = "USD";
        // Comparing with a std::string compares the characters; two char pointers would compare
        // addresses. An "RM" pack reads "4.99" whatever its price, while the others show the plain
        // number, such as "120" for pack_rare.
        pack.LocalizedPrice = type == std::string("RM") ? "4.99" : std::to_string(price);
        return pack;
    }

    // The card-pack configurations: `enabled` of the three packs switched on, with rarities.
    static void ConfigurePacks(bool enabled) {
        // Loads the configuration only if nothing has done so yet, then replaces its list in
        // place. Calling it again therefore leaves three entries, not six.
        auto* configs = App::ConfigRepositoryContainer::Instance()
                            .Get<App::ConfigRepositorySlot::CharacterCardPackConfig>();
        ASSERT_NE(configs, nullptr);
        if (configs->DataCollection() == nullptr) configs->Load();
        ASSERT_NE(configs->DataCollection(), nullptr);
        auto& list = configs->DataCollection()->CharacterCardPackConfigDataList;
        list.clear();
        using R = Common::CharacterCardPackRarity;
        for (auto [id, rarity] : std::vector<std::pair<const char*, R>>{
                 {"pack_common", R::Common}, {"pack_rare", R::Rare}, {"pack_epic", R::Epic}}) {
            Data::CharacterCardPackConfigData config;
            config.Id = id;
            // With false the three entries are still there but switched off, which keeps the
            // card-pack screen hidden when the store opens.
            config.State = enabled;
            config.Rarity = rarity;
            list.push_back(config);
        }
    }

    // Dereferences the lookup directly, so the currency manager must already be registered.
    // Popups() has the same precondition.
    static Application::Managers::CurrencyManager& Currency() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    }
    // Both balances, each with its change event, as a purchase or a grant leaves them.
    static void SetBalances(int gems, int coins) {
        auto* currency = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>();
        ASSERT_NE(currency, nullptr);
        // The collection has to exist before the manager updates the balances; one that is already
        // loaded is kept.
        if (currency->DataCollection() == nullptr) currency->Load();
        Currency().UpdateGem(gems);
        Currency().UpdateCoin(coins);
    }
    static Application::Managers::PopupManager& Popups() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    }

    // A popup of another feature, registered in the lobby's popup container under `name`.
    template <typename TData>
    static Swishvale::Testing::CapturePopup<TData>* Capture(const char* name) {
        // The container belongs to the lobby view, so the lobby must be loaded before this call.
        Platform::SceneObject* container =
            Platform::SceneObject::Find("LobbyView/PopupCanvas/PopupContainer");
        // ASSERT_NE works only in functions returning void, so this one records the failure with
        // EXPECT_NE and returns null itself.
        EXPECT_NE(container, nullptr);
        if (container == nullptr) return nullptr;
        Platform::SceneObject* object = container->CreateChild(name);
        // Switched off before the behaviours are added, so the popup starts out hidden.
        object->SetActive(false);
        auto* popup = object->AddBehaviour<Swishvale::Testing::CapturePopup<TData>>();
        popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        // Init comes last, when the child already has both its popup and its animation handler.
        // The scene object holds the returned popup, so the caller must not delete it.
        Popups().Init();
        return popup;
    }

    void OpenStore() {
        Lobby().ShowStore();
        // One frame lets the opening take effect before the test reads the screens.
        engine.Tick(FRAME);
    }
    // Looks the view up each time, and finds it while the overlay is closed too.
    static StoreView* Store() {
        return UI::ScreenPartRegistry::Placed<StoreView>(*View().StoreBackgroundContainer());
    }
    static Platform::SceneObject* At(const std::string& path) {
        return Platform::SceneObject::Find(std::string(ROW) + "/" + path);
    }
    static std::string Text(const std::string& path) {
        Platform::SceneObject* object = At(path);
        auto* text = object != nullptr ? object->Get<Components::UI::BorderedTextUIComponent>() : nullptr;
        return text != nullptr ? text->Text() : "<none>";
    }
    static const Components::UI::ScalableIconTextUIComponent* Price(const std::string& path) {
        Platform::SceneObject* object = At(path);
        return object != nullptr ? object->Get<Components::UI::ScalableIconTextUIComponent>() : nullptr;
    }
    static std::string PriceText(const std::string& path) {
        const auto* price = Price(path);
        return price != nullptr && price->Data() ? price->Data()->Text : "<none>";
    }
    // The face colour of the price widget's text, "RRGGBB".
    static std::string PriceColour(const std::string& path) {
        // The colour sits on the Text of the nested face object, not on the price widget itself,
        // hence the longer path. A price that cannot be paid reads "FF3A25".
        Platform::SceneObject* object = At(path + "/TxtValue/Face");
        auto* text = object != nullptr ? object->Get<Platform::Text>() : nullptr;
        return text != nullptr ? Utilities::KHtmlColor::ToHexRGB(text->GetColor()) : "<none>";
    }
    void Click(const std::string& path) {
        Platform::SceneObject* button = At(path);
        ASSERT_NE(button, nullptr) << path;
        button->Get<Platform::Button>()->Click();
        // A button acts only after CLICK_DELAY, so the engine runs for that long plus one frame
        // before the test goes on.
        engine.RunFor(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME, FRAME);
    }
    static bool Played(const std::string& clip) {
        // Searches the whole history, so a clip played at an earlier point also counts; records of
        // other actions on the same clip do not.
        for (const auto& record : Platform::AudioSystem::Current().History())
            if (record.clip == clip && record.action == Platform::AudioSystem::Action::Play) return true;
        return false;
    }
    int Skips(const char* what) const { return Core::MissingLine::Count(log, what); }
};

}  // namespace Tessaly::Swishvale::Store::Testing
