#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxInfoPopup.h"
#include "boxes/presentation/BoxPurchaseInfoPopup.h"
#include "boxes/presentation/FreeBoxOpenOneMorePopup.h"
#include "ui/mvc/MvcFactory.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Subscriptions.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/ads/TestAdManager.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {

using CaptureGemPopup = Swishvale::Testing::CapturePopup<Common::Presentation::NotEnoughGemPopupData>;
using Swishvale::Testing::TestAdManager;
using Swishvale::Testing::TimedBoxItem;

// The box manager against scripted replies (one timed "CommonBox" of an hour, priced one gem a
// second, gems 20), the test's advert manager with an advert ready, and the popup manager
// holding the real box info, purchase and one-more popups from their templates beside the
// captured reward, error and not-enough-gem popups. The configuration adds a "RareBox" named
// "Rare" and an "EpicBox" whose rarity needs no advert count.
class BoxPopupTest : public Swishvale::Testing::BoxManagerTest {
protected:
    using PopupManager = Application::Managers::PopupManager;

    void SetUp() override {
        BoxManagerTest::SetUp();
        ads = managers->Object().CreateChild("AdManager")->AddBehaviour<TestAdManager>();
        managers->SetSceneManagers(ads, nullptr);
        Data::TimedBoxConfigData& common = Config().TimedBoxConfigDataList.at(0);
        Data::TimedBoxConfigData rare = common;
        rare.Id = "RareBox";
        rare.Name = "Rare";
        rare.Rarity = Common::BoxRarity::Rare;
        Data::TimedBoxConfigData epic = common;
        epic.Id = "EpicBox";
        epic.Name = "Epic Box";
        epic.Rarity = Common::BoxRarity::Epic;
        Config().TimedBoxConfigDataList.push_back(rare);
        Config().TimedBoxConfigDataList.push_back(epic);

        Platform::SceneObject& container = *rewardPopup->Object().Parent();
        Platform::SceneObject* gem =
            container.CreateChild(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP);
        gem->SetActive(false);
        gemPopup = gem->AddBehaviour<CaptureGemPopup>();
        gemPopup->SetAnimEventHandler(gem->AddBehaviour<UI::KPopupAnimEventHandler>());
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        info = factory.PlaceView<BoxInfoPopup>(container);
        purchase = factory.PlaceView<BoxPurchaseInfoPopup>(container);
        oneMore = factory.PlaceView<FreeBoxOpenOneMorePopup>(container);
        Popups().SetContainer({&container.GetTransform()});
        Popups().Init();
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Popups().HideAll();
        BoxManagerTest::TearDown();
    }

    static Data::BoxConfigDataCollection& Config() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection();
    }
    static PopupManager& Popups() { return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>(); }
    // An inventory item of box `itemId` counting down `seconds` from now (none: waiting).
    static Platform::PlayFab::ItemInstance Item(const std::string& instanceId, const std::string& itemId,
                                                std::optional<double> seconds = std::nullopt) {
        Platform::PlayFab::ItemInstance item =
            seconds ? TimedBoxItem(instanceId, "1", START_MS + static_cast<std::int64_t>(*seconds * 1000.0))
                    : TimedBoxItem(instanceId);
        item.ItemId = itemId;
        return item;
    }

    // As the box slots open it: a copy of the box, history allowed; then its show animation.
    // Just after a tick of the duration clock, so the show and the next second are the test's;
    // `seconds` then sets the box's time left.
    void OpenInfo(const std::string& instanceId, std::optional<double> seconds = std::nullopt) {
        AfterTick();
        if (seconds) Box(instanceId)->Duration = *seconds;
        auto data = std::make_shared<Data::BoxInfoPopupData>();
        data->BoxData = *Box(instanceId);
        Popups().Show(PopupManager::CreatePopupConfigData(BoxInfoPopup::POPUP_NAME, data, true));
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    bool IsOpen(const char* name) const { return Popups().IsPopupOpen(name); }

    // A press as the pointer gives it, then the button's delay.
    void Tap(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        button->Object().Get<Platform::Button>()->Click();
        Run(0.3);
    }
    static std::string TextOf(const Platform::Text* text) {
        return text != nullptr ? text->GetText() : "<none>";
    }
    static std::string TextOf(const Components::UI::BorderedTextUIComponent* text) {
        return text != nullptr ? text->Text() : "<none>";
    }
    static bool Shown(const Platform::SceneObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    const BoxInfoPopup::SceneReferences& Info() const { return info->References(); }
    bool Waiting() const { return Shown(Info().WaitingResponseArray.at(0)); }
    // Frames until the duration clock has ticked once.
    void AfterTick() {
        int ticks = 0;
        Platform::Subscriptions listening;
        listening.Add(clock->OnDurationManagerTimerTickedEvent, nullptr,
                      [&ticks](Core::KEventSender, const Core::KEventArgs&) { ++ticks; });
        for (int i = 0; i < 30 && ticks == 0; ++i) engine.Tick(FRAME);
    }
    // The last one-second tick of the duration clock has run once more.
    void Second() { Run(1.0); }

    TestAdManager* ads = nullptr;
    CaptureGemPopup* gemPopup = nullptr;
    BoxInfoPopup* info = nullptr;
    BoxPurchaseInfoPopup* purchase = nullptr;
    FreeBoxOpenOneMorePopup* oneMore = nullptr;
};

}  // namespace Tessaly::Swishvale::Lobby::Testing
