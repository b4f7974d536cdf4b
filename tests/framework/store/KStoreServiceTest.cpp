/*
 * Checks the store service and its three modules (platform store, purchase and restore) against a
 * simulated in-app purchase platform. The modules and the recording service write to one journal,
 * which the tests take and compare, so the order across modules counts as much as the calls
 * themselves. A platform request is answered in a later engine frame: a test starts it, ticks the
 * engine and then reads the journal. The data folder outlives a simulated relaunch, while the
 * platform state and the shared controller do not, and this is how redelivery of unfinished
 * purchases is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/KStoreProductData.h"
#include "framework/store/RecordingStoreService.h"
#include "platform/core/Log.h"
#include "platform/core/Subscriptions.h"
#include "platform/sdk/InAppPurchases.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"

namespace Tessaly::Services::Store {
namespace {

using Testing::RecordingStoreService;

// Each module writes its life-cycle steps into the service's journal.
template <typename TBase>
class JournalModule : public TBase {
public:
    // Binds to the service's own journal instead of keeping one, so entries of all modules and of
    // the service fall into one sequence. The service must outlive the module.
    JournalModule(RecordingStoreService& service, std::string name)
        : TBase(service), _journal(service.journal), _name(std::move(name)) {}

protected:
    void OnInit() override { _journal.push_back(_name + ".OnInit"); }
    void OnDeInit() override { _journal.push_back(_name + ".OnDeInit"); }
    void OnAddEvents() override { _journal.push_back(_name + ".OnAddEvents"); }
    void OnRemoveEvents() override { _journal.push_back(_name + ".OnRemoveEvents"); }

    // A reference, so the vector it names has to stay the same object; emptying the journal may
    // not replace it.
    std::vector<std::string>& _journal;
    std::string _name;
};

// The platform store module with every hook journalled; it registers "gem_pack_2" and
// "no_ads" and reports the success like the game's module does.
class JournalNative : public JournalModule<KStoreServiceModuleNative> {
public:
    using JournalModule::JournalModule;

protected:
    // Both products are registered with the platform, but the product file written in SetUp lists
    // only "gem_pack_2". That makes "gem_pack_9" known yet not for sale.
    void OnInitialize(Platform::IapConfiguration& configuration) override {
        _journal.push_back("Native.OnInitialize");
        configuration.AddProduct("gem_pack_2", Platform::IapProductType::Consumable);
        configuration.AddProduct("gem_pack_9", Platform::IapProductType::Consumable);
    }
    void OnInitializeRequested() override { _journal.push_back("Native.OnInitializeRequested"); }
    void OnInitializeSuccess(Platform::IapStoreController&) override {
        _journal.push_back("Native.OnInitializeSuccess");
        // Passes the success on to the service, which adds "NativeInitializeSuccess" right after
        // this module's own entry.
        _storeService.NativeInitializeSuccess();
    }
    void OnInitializeFail() override { _journal.push_back("Native.OnInitializeFail"); }
    void OnPurchaseComplete(const std::string& productId) override {
        // Only notes the call. The goods were handed to the service earlier, in the delivery step.
        _journal.push_back("Native.OnPurchaseComplete " + productId);
    }
    void OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) override {
        // Leaves no entry of its own; the "PurchaseFail" entries in the tests are written by the
        // service.
        _storeService.PurchaseFail(productId, reason);
    }
};

class JournalPurchase : public JournalModule<KStoreServiceModulePurchase> {
public:
    using JournalModule::JournalModule;

protected:
    void OnPurchase(const std::string& productId, KStoreProductType,
                    const std::string& purchaseType) override {
        // Notes the product and the purchase type. For "box_1" bought as "GM" the entry is
        // "Purchase.OnPurchase box_1 GM".
        _journal.push_back("Purchase.OnPurchase " + productId + " " + purchaseType);
    }
};

using JournalRestore = JournalModule<KStoreServiceModuleRestore>;

// Sets up the service with its three modules over temporary folders, without initialising them.
// Each test picks the steps it needs.
class KStoreServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DataFolder::Set(_data.Path());
        // The price of 499 comes back as "4.99" when the purchase is delivered, so the file holds
        // it in hundredths.
        _assets.Write(
            "Sdk/InAppProducts.json",
            R"({"Products": [{"ProductId": "gem_pack_2", "Price": 499, "IsoCurrencyCode": "USD"}]})");
        Platform::TextAssets::SetRoot(_assets.Path());
        // The order of creation is the order in which the modules are initialised and
        // deinitialised.
        service.CreateModule(std::make_unique<JournalNative>(service, "Native"));
        service.CreateModule(std::make_unique<JournalPurchase>(service, "Purchase"));
        service.CreateModule(std::make_unique<JournalRestore>(service, "Restore"));
    }

    std::vector<std::string> TakeJournal() {
        std::vector<std::string> journal;
        // Swaps the contents out, which leaves the service's vector empty but in place, so the
        // modules' references to it stay valid. Each call returns just the entries since the one
        // before.
        journal.swap(service.journal);
        return journal;
    }
    // The platform store and the shared controller as a new process over the same data folder.
    void Relaunch() {
        // The service, its modules and the data folder stay, so a purchase left unfinished is
        // still on record when the store is initialised again. Entries not yet read are dropped.
        Platform::InAppPurchases::Reset();
        KStoreServiceModuleNative::ResetShared();
        TakeJournal();
    }
    // Initialises the platform store and runs the frame that answers.
    void InitializeStore() {
        service.NativeModule()->Initialize();
        // Initialize only sends the request; without this frame neither success nor failure would
        // be reported.
        engine.Tick(0.02f);
    }

    Platform::Engine engine;
    Platform::Testing::TempFolder _data;
    Platform::Testing::TempFolder _assets;
    RecordingStoreService service;
    // Declared last, so it is destroyed first, while the service and the module events it is
    // subscribed to still exist.
    Platform::Subscriptions subscriptions;
};

TEST_F(KStoreServiceTest, ModulesInitialiseInTheirOrderAndDeInitialiseInItTooEventsOffFirst) {
    service.InitModules();
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInit", "Native.OnAddEvents", "Purchase.OnInit",
                                        "Purchase.OnAddEvents", "Restore.OnInit", "Restore.OnAddEvents"}));
    // Runs through the modules in the same order as the start, not in reverse. Within each module
    // the events go off before OnDeInit, so no handler is left on while the module closes down.
    service.DeInitModules();
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnRemoveEvents", "Native.OnDeInit", "Purchase.OnRemoveEvents",
                                        "Purchase.OnDeInit", "Restore.OnRemoveEvents", "Restore.OnDeInit"}));
}

TEST_F(KStoreServiceTest, TheServiceHandsEveryOutcomeToItsHookAndADeliveryIsASuccessByDefault) {
    // Calls the service directly, with no platform involved, so the entries show its own routing.
    service.NativeInitializeWaiting();
    service.NativeInitializeFail();
    service.NativeInitializeSuccess();
    service.PurchaseSuccess("gold_pack_1", "");
    service.PurchaseFail("gem_pack_2", StoreProductPurchaseFailReason::UserCancelled);
    service.PurchaseModule()->Purchase("box_1", KStoreProductType::Consumable, "GM");
    // The true result means the purchase may be finished. The delivery also leads to the success
    // hook with the same transaction, which adds the last entry, "PurchaseSuccess gem_pack_2
    // iap-1".
    EXPECT_TRUE(service.PurchaseDelivered("gem_pack_2", "iap-1", "receipt"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{
                                 "NativeInitializeWaiting", "NativeInitializeFail", "NativeInitializeSuccess",
                                 "PurchaseSuccess gold_pack_1 ", "PurchaseFail gem_pack_2 UserCancelled",
                                 "Purchase.OnPurchase box_1 GM", "PurchaseDelivered gem_pack_2",
                                 "PurchaseSuccess gem_pack_2 iap-1"}));
}

TEST_F(KStoreServiceTest, TheLocalizedPriceStringIsTheCodeABlankAndThePrice) {
    Swishvale::Backend::KStoreProductData product;
    product.ISOCurrencyCode = "USD";
    product.LocalizedPrice = "4.99";
    EXPECT_EQ(product.GetLocalizedPriceString(), "USD 4.99");
    // The blank does not depend on the code: with the code cleared, the price still comes out with
    // a blank in front.
    product.ISOCurrencyCode.clear();
    product.LocalizedPrice = "150";
    EXPECT_EQ(product.GetLocalizedPriceString(), " 150");
}

TEST_F(KStoreServiceTest, AModuleEventWithoutListenersRaisesNothingAndWarnsOfNothing) {
    // Capturing starts before the two calls, which are made while nobody has subscribed to either
    // event.
    Platform::LogCapture log;
    service.RestoreModule()->OnRestorePurchasesFail();
    service.PurchaseModule()->DispatchEventOnProductPurchaseRequest(
        {"box_1", KStoreProductType::Consumable, "GM"});
    EXPECT_FALSE(log.Contains("Handler is NULL"));

    std::vector<Core::KEventSender> senders;
    subscriptions.Add(service.RestoreModule()->OnRestorePurchasesFailEvent, nullptr,
                      [&](Core::KEventSender sender, const KStoreServiceRestorePurchasesFailEventArgs&) {
                          senders.push_back(sender);
                      });
    service.RestoreModule()->OnRestorePurchasesFail();
    // Exactly one sender: the raise made before the subscription is not replayed, and the module
    // passes itself as the sender.
    EXPECT_EQ(senders, std::vector<Core::KEventSender>{service.RestoreModule()});
}

TEST_F(KStoreServiceTest,
       InitialisationIsReportedWaitingThenSucceedsAFrameLaterAndARepeatReusesTheController) {
    std::vector<std::string> events;
    subscriptions.Add(service.NativeModule()->OnInitializeSuccessEvent, nullptr,
                      [&](Core::KEventSender, const KStoreServiceInitializeSuccessEventArgs&) {
                          events.push_back("success");
                      });
    // The first call sets up the configuration and sends the request. IsInitialized stays false
    // until the next frame brings the answer.
    service.NativeModule()->Initialize();
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInitialize", "Native.OnInitializeRequested"}));
    EXPECT_FALSE(KStoreServiceModuleNative::IsInitialized());
    engine.Tick(0.02f);
    EXPECT_TRUE(KStoreServiceModuleNative::IsInitialized());
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInitializeSuccess", "NativeInitializeSuccess"}));
    EXPECT_EQ(events, std::vector<std::string>{"success"});

    // No new platform initialisation: the initialised steps run again at once.
    service.NativeModule()->Initialize();
    // "Native.OnInitialize" does not appear again, so no second configuration is built. The
    // success steps run inside the call, with no frame between, and listeners hear a second
    // success event.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInitializeSuccess", "NativeInitializeSuccess"}));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(KStoreServiceTest, AFailedInitialisationReachesTheFailHookAndTheFailEventWithTheReason) {
    std::vector<Platform::IapInitializationFailureReason> reasons;
    subscriptions.Add(service.NativeModule()->OnInitializeFailEvent, nullptr,
                      [&](Core::KEventSender, const KStoreServiceInitializeFailEventArgs& e) {
                          reasons.push_back(e.Error);
                      });
    // Has to be set before the request, because the platform gives its answer in the frame that
    // InitializeStore runs.
    Platform::InAppPurchases::SetInitFailing(true);
    Platform::LogCapture log;
    InitializeStore();
    // The steps before the failure are covered by another test, so only the last entry counts
    // here.
    EXPECT_EQ(TakeJournal().back(), "Native.OnInitializeFail");
    EXPECT_EQ(reasons, std::vector{Platform::IapInitializationFailureReason::PurchasingUnavailable});
    EXPECT_TRUE(log.Contains("[JournalNative] - OnInitializeFailed: (Error: PurchasingUnavailable)"))
        << "the class name, then the platform's reason";
    EXPECT_FALSE(KStoreServiceModuleNative::IsInitialized());
}

TEST_F(KStoreServiceTest, APurchaseTheStoreCannotSellFailsAtOnceWithOther) {
    // Asked for before there is a controller. Its entries go with the initialisation steps at
    // TakeJournal, and the log capture starts later, so the counts below cover just the two
    // purchases that follow.
    service.NativeModule()->Purchase("gem_pack_2", KStoreProductType::Consumable);  // not initialised
    InitializeStore();
    TakeJournal();
    Platform::LogCapture log;
    service.NativeModule()->Purchase("gem_pack_9", KStoreProductType::Consumable);  // not for sale
    service.NativeModule()->Purchase("gem_pack_7", KStoreProductType::Consumable);  // not registered
    // No frame is run before this check, so both failures were reported inside the Purchase calls.
    // A product that is not for sale and one never registered give the same reason.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"PurchaseFail gem_pack_9 Other", "PurchaseFail gem_pack_7 Other"}));
    EXPECT_EQ(
        log.Count(
            "Purchase: Fail. Not purchasing product, either is not found or is not available for purchase"),
        2);
}

TEST_F(KStoreServiceTest, PlatformFailureReasonsAreUserCancelledOnlyForTheCancel) {
    // Walks the whole enumeration, so a reason added to it later is tested as well and is expected
    // to map to Other.
    for (Platform::IapPurchaseFailureReason reason :
         Platform::EnumValues<Platform::IapPurchaseFailureReason>()) {
        EXPECT_EQ(KStoreServiceModuleNative::FailReasonOf(reason),
                  reason == Platform::IapPurchaseFailureReason::UserCancelled
                      ? StoreProductPurchaseFailReason::UserCancelled
                      : StoreProductPurchaseFailReason::Other)
            << Platform::EnumName(reason);
    }
}

TEST_F(KStoreServiceTest, ADeliveredPurchaseRunsTheSuccessPathBetweenItsEventsAndFinishesInTheSameCall) {
    InitializeStore();
    std::vector<std::string> order;
    // Records twice: "order" keeps the details of the event, while the journal entry marks its
    // place among the service's and the module's steps.
    subscriptions.Add(service.NativeModule()->OnPurchaseInitiatedEvent, nullptr,
                      [&](Core::KEventSender, const KStoreServicePurchaseInitiatedEventArgs& e) {
                          order.push_back("initiated " + e.ProductId + " " + e.IsoCurrencyCode + " " +
                                          e.LocalizedPrice.ToString() + " " + e.TransactionID);
                          service.journal.push_back("initiated");
                      });
    subscriptions.Add(service.NativeModule()->OnPurchaseCompletedEvent, nullptr,
                      [&](Core::KEventSender, const KStoreServicePurchaseCompletedEventArgs&) {
                          service.journal.push_back("completed");
                      });
    TakeJournal();
    service.NativeModule()->Purchase("gem_pack_2", KStoreProductType::Consumable);
    engine.Tick(0.02f);
    const std::vector<std::string> journal = TakeJournal();
    // Stops the test here on a wrong size, because the entries are read by index below.
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0], "initiated");
    EXPECT_EQ(journal[1], "PurchaseDelivered gem_pack_2");
    // rfind with position 0 matches only at the start of the text. The rest of the transaction
    // identifier is made by the platform, so only its "iap-" prefix is compared.
    EXPECT_EQ(journal[2].rfind("PurchaseSuccess gem_pack_2 iap-", 0), 0u) << journal[2];
    EXPECT_EQ(journal[3], "completed");
    EXPECT_EQ(journal[4], "Native.OnPurchaseComplete gem_pack_2");
    EXPECT_EQ(order.at(0).rfind("initiated gem_pack_2 USD 4.99 iap-", 0), 0u) << order.at(0);
    // Finished: it never comes again.
    Relaunch();
    // Initialising is when an unfinished purchase would be delivered again, so a journal with only
    // the four initialisation steps shows that nothing was left pending.
    InitializeStore();
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInitialize", "Native.OnInitializeRequested",
                                        "Native.OnInitializeSuccess", "NativeInitializeSuccess"}));
}

TEST_F(KStoreServiceTest, ADeliveryTheServiceKeepsUnfinishedComesAgainAtTheNextLaunchUntilConfirmed) {
    InitializeStore();
    TakeJournal();
    // Makes the service answer that the delivery is not finished. No "PurchaseSuccess" follows,
    // yet the module still runs OnPurchaseComplete, so that hook does not prove that the purchase
    // was closed.
    service.finishDeliveries = false;
    service.NativeModule()->Purchase("gem_pack_2", KStoreProductType::Consumable);
    engine.Tick(0.02f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"PurchaseDelivered gem_pack_2",
                                                       "Native.OnPurchaseComplete gem_pack_2"}));
    // A second Initialize in the same run reuses the controller: nothing is delivered again.
    service.NativeModule()->Initialize();
    engine.Tick(0.02f);
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInitializeSuccess", "NativeInitializeSuccess"}));

    Relaunch();
    InitializeStore();
    // The delivery came with the initialisation itself, without a new Purchase call. The service
    // still keeps it unfinished, so it stays pending until the confirmation below.
    EXPECT_EQ(TakeJournal().back(), "Native.OnPurchaseComplete gem_pack_2");
    // Closes the purchase by its product identifier, outside the delivery call.
    service.NativeModule()->ConfirmPendingPurchase("gem_pack_2");

    Relaunch();
    InitializeStore();
    // The same relaunch as before, but after the confirmation it brings no delivery.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"Native.OnInitialize", "Native.OnInitializeRequested",
                                        "Native.OnInitializeSuccess", "NativeInitializeSuccess"}));
}

}  // namespace
}  // namespace Tessaly::Services::Store
