#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "contracts/GetUserOfferData.h"
#include "contracts/UpdateOfferState.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "store/StoreTestSupport.h"
#include "store/application/OfferManager.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/OfferDataRepository.h"
#include "store/application/data/OfferPopupData.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Testing {

// The offer manager launched with the purchase manager and the managers it fulfils with,
// against scripted offer replies. The catalogue sells the five shipped offers (starter 299,
// daily 199, super deal 999, mega deal 1999, chest deal 499, each granting 100 coins) and the
// config is the shipped "ConfigOffer" (starter 2, daily 4; super 6 or 3, mega 8 or 4, chest
// 10 or 5). The popup container captures the offer popups and the error popup. Before the
// launch a test may set the "Offer" file's counter, the offers' answer and the lobby.
class OfferTest : public PurchaseTest {
protected:
    using OfferManager = Application::Managers::OfferManager;
    static constexpr const char* GET = Contracts::GetUserOfferData::NAME;
    static constexpr const char* UPDATE = Contracts::UpdateOfferState::NAME;

    void SetUp() override {
        PurchaseTest::SetUp();
        StoreService::STORE_INITIALIZED = true;
        SellOffer("offer_starter", 299);
        SellOffer("offer_daily", 199);
        SellOffer("offer_super_deal", 999);
        SellOffer("offer_mega_deal", 1999);
        SellOffer("offer_chest_deal", 499);
    }

    static Backend::OfferStoreProductData& SellOffer(const char* id, int price) {
        auto& offer = Sell(Backend::PlayFabDataStore::OfferProducts, "store_offer", id, "RM", price,
                           Backend::ProductItemType::Offer);
        offer.VCItems = {{"GO", 100}};
        return offer;
    }

    // One offer entry of a reply: {"Id", "State"} (and "PurchaseCount" for a permanent one).
    static Platform::Json Entry(const std::string& id, const char* state = "Initialized") {
        return {{"Id", id}, {"State", state}};
    }
    static Platform::Json Group(std::vector<Platform::Json> oneTime, std::vector<Platform::Json> permanent) {
        for (Platform::Json& entry : permanent) entry["PurchaseCount"] = 0;
        return {{"OfferGroupData",
                 {{"OneTimeOfferDataList", Platform::Json(oneTime)},
                  {"PermanentOfferDataList", Platform::Json(permanent)}}}};
    }
    // Both offer functions answer with this group from now on.
    void AnswerGroup(std::vector<Platform::Json> oneTime, std::vector<Platform::Json> permanent) {
        const Platform::Json group = Group(std::move(oneTime), std::move(permanent));
        for (const char* function : {GET, UPDATE})
            service->RegisterFunction(function,
                                      [group](BackendSim::CloudFunctionContext&, const Platform::Json&) {
                                          return BackendSim::CloudFunctionResult::Success(group);
                                      });
    }
    // Both offer functions answer with a Fail of that code from now on.
    void AnswerFail(int statusCode) {
        for (const char* function : {GET, UPDATE})
            service->RegisterFunction(function,
                                      [statusCode](BackendSim::CloudFunctionContext&, const Platform::Json&) {
                                          return BackendSim::CloudFunctionResult::Fail(statusCode, "refused");
                                      });
    }

    // The managers made, built, begun and registered as the launch does, the popups in place,
    // then frames until the offers' answer is in.
    void LaunchOffers() {
        using Slot = App::AppManagerSlot;
        Make<Slot::Currency>();
        Make<Slot::Reward>();
        Make<Slot::Level>();
        Make<Slot::Stats>();
        Make<Slot::PlayerProfile>();
        Make<Slot::Popup>();
        Make<Slot::Purchase>();
        Make<Slot::Box>();
        Make<Slot::NoAds>();
        Make<Slot::Offer>();
        offers = managers->Get<Slot::Offer>();
        offers->OnRequestUpdateOfferStateCallbackEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++callbacks; });
        managers->Launch();
        launched = true;
        purchase = managers->Get<Slot::Purchase>();
        purchase->OnPurchaseSuccessEvent.Add(
            [this](Core::KEventSender, const Application::Managers::PurchaseSuccessEventArgs& e) {
                succeeded.push_back(e.ProductId);
            });
        purchase->OnPurchaseFailedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++failed; });

        Platform::SceneObject* container = Platform::SceneObject::Create("PopupContainer");
        auto& factory = Mvc::MvcFactory::Instance();
        factory.PlaceView<Store::PurchaseProcessingPopup>(*container);
        successPopup = factory.PlaceView<Store::PurchaseSuccessPopup>(*container);
        failPopup = factory.PlaceView<Store::PurchaseFailPopup>(*container);
        starter = Capture<Data::StarterOfferPopupData>(*container, Data::StarterOfferPopupData::POPUP);
        daily = Capture<Data::DailyOfferPopupData>(*container, Data::DailyOfferPopupData::POPUP);
        superDeal = Capture<Data::SuperDealOfferPopupData>(*container, Data::SuperDealOfferPopupData::POPUP);
        Capture<Common::Presentation::ErrorPopupData>(*container, "ErrorPopup");
        Capture<Data::BoxRewardPopupData>(*container, "BoxRewardPopup");
        Popups().SetContainer({&container->GetTransform()});
        Popups().Init();
        Run(0.3);
    }

    // The lobby on its top tab `menu`, the app in the Lobby state, the Box tutorial part done.
    void InLobby(Lobby::LobbyMenu menu, bool boxPartComplete = true) {
        if (app == nullptr) {
            app = App::AppController::Instance();
            lobby = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                        ->AddBehaviour<Lobby::LobbyManagerContainer>();
            lobby->Init();
            lobby->Launch();
        }
        app->SetActiveAppState(App::AppState::Lobby);
        lobby->Lobby()->ChangeLobbyMenu(menu);
        Data::TutorialData& tutorial = App::RepositoryContainer::Instance()
                                           .Get<App::RepositorySlot::Tutorial>()
                                           ->DataCollection()
                                           ->TutorialData;
        if (!tutorial.BoxPartData) tutorial.BoxPartData.emplace();
        tutorial.BoxPartData->State =
            boxPartComplete ? Data::TutorialPartState::Complete : Data::TutorialPartState::InProgress;
    }

    static Data::OfferDataRepositoryCollection& OfferFile() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Offer>()->DataCollection();
    }
    static Data::OfferConfigDataRepositoryCollection& OfferConfig() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::OfferConfig>()
                    ->DataCollection();
    }
    static std::vector<Data::OneTimeOfferData>& OneTime() {
        return OfferFile().OfferGroupData->OneTimeOfferDataList;
    }
    static std::vector<Data::PermanentOfferData>& Permanent() {
        return OfferFile().OfferGroupData->PermanentOfferDataList;
    }
    template <typename TOffer>
    static TOffer& Find(std::vector<TOffer>& list, const std::string& id) {
        for (TOffer& offer : list)
            if (offer.Config.Id == id) return offer;
        throw std::runtime_error("no offer " + id);
    }

    // The offer functions' calls since the login: their parameters by function name, in order.
    std::vector<Platform::Json> Sent(const std::string& functionName) const {
        std::vector<Platform::Json> sent;
        for (const Platform::Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == functionName)
                sent.push_back(call.value("FunctionParameter", Platform::Json()));
        return sent;
    }

    OfferManager* offers = nullptr;
    CapturePopup<Data::StarterOfferPopupData>* starter = nullptr;
    CapturePopup<Data::DailyOfferPopupData>* daily = nullptr;
    CapturePopup<Data::SuperDealOfferPopupData>* superDeal = nullptr;
    App::AppController* app = nullptr;
    Lobby::LobbyManagerContainer* lobby = nullptr;
    int callbacks = 0;
};

}  // namespace Tessaly::Swishvale::Testing
