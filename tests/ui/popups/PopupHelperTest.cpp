/*
 * Runs the static popup shortcuts against the popup manager inside a test engine and reads back
 * what reached the popups, the log and the hide-all counter. PopupHelperTest builds and registers
 * the popups in its constructor; a test then sets balances, packs and offers as needed, calls a
 * shortcut and inspects the result. OfferChoiceTest opens no popup: it feeds two offer lists to
 * the choice function and names the winner by list and index. Both fixtures hand their offers to
 * the popup manager through a TestSources object, which has to be linked before a shortcut looks
 * for offers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/playfab/TitleModels.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "store/application/data/OfferDataRepository.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/IPopupHelperSources.h"
#include "ui/popups/NotEnoughCoinPopupData.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/PopupHelper.h"

using namespace Tessaly;
using Tessaly::Platform::RectTransform;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::Application::Helpers::IPopupHelperSources;
using Tessaly::Swishvale::Application::Helpers::PopupHelper;
using Tessaly::Swishvale::Common::Presentation::ErrorPopup;
using Tessaly::Swishvale::Common::Presentation::NotEnoughCoinPopupData;
using Tessaly::Swishvale::Common::Presentation::NotEnoughGemPopupData;
using Tessaly::Swishvale::Components::UI::BorderedTextUIComponent;
using Tessaly::Swishvale::Data::NotEnoughCurrencyOffer;
using Tessaly::Swishvale::Data::OfferType;
using Tessaly::UI::Testing::TestPopup;

namespace {

// Seconds per simulated frame, fine enough to look at the popup both before and after a delay of a
// tenth of a second.
constexpr float STEP = 0.01f;

using Swishvale::Testing::CapturePopup;

// The catalogue's packs of one section, in store order, as the backend's data store holds them.
template <typename TProduct>
void Catalogue(std::vector<TProduct>& products, const std::string& storeId, std::vector<int> amounts) {
    // The amounts go into the product list and the ids into the store, in the order given, so a
    // test controls the store order separately from the size of the packs.
    std::vector<Platform::PlayFab::StoreItem> items;
    for (int amount : amounts) {
        TProduct product;
        // The id ties the two halves together: 80 in store_currency_gem becomes
        // store_currency_gem_80 in the product and in the store item alike.
        product.ProductId = storeId + "_" + std::to_string(amount);
        product.Amount = amount;
        products.push_back(product);
        items.push_back({product.ProductId, std::nullopt, {}, std::nullopt});
    }
    Swishvale::Backend::PlayFabDataStore::SetStore(storeId, items);
}

// A missing pack reads as -1, an amount no catalogue here contains, so a comparison fails with a
// readable number instead of dereferencing an empty optional.
template <typename TProduct>
int PackAmount(const std::optional<TProduct>& product) {
    return product ? product->Amount : -1;
}

// The offer and its config stay shared with the caller, so a test can later check by pointer that
// the helper passed on this very pair. The grants map a currency code to the amount the offer
// gives.
NotEnoughCurrencyOffer MakeOffer(std::shared_ptr<const Swishvale::Data::OfferData> offer,
                                 std::shared_ptr<const Swishvale::Data::OfferConfigData> config,
                                 std::map<std::string, int> grants, int price) {
    NotEnoughCurrencyOffer made{std::move(offer), std::move(config), {}};
    made.OfferProductData.VCItems = std::move(grants);
    made.OfferProductData.Price = price;
    return made;
}

// The offer manager's offers, as the test sets them.
struct TestSources : Platform::Trackable, IPopupHelperSources {
    // Left unset, it means no offers of either kind, which the tests that look at packs alone rely
    // on.
    std::function<std::vector<NotEnoughCurrencyOffer>(OfferType)> offers;

    std::vector<NotEnoughCurrencyOffer> Offers(OfferType type) const override {
        // Calling an empty std::function throws, so the unset case has to be answered here.
        return offers ? offers(type) : std::vector<NotEnoughCurrencyOffer>{};
    }
};

// The shared error popup as its template builds it, two capture popups for the not-enough
// popups, and two test popups; everything registered.
class PopupHelperTest : public UI::Testing::PopupTest {
protected:
    PopupHelperTest() {
        error = AddPopup<ErrorPopup>("ErrorPopup");
        message = MakeText(error->Object(), "TxtErrorMessage");
        code = MakeText(error->Object(), "TxtErrorCode");
        SceneObject& ok = RectTransform::Create(error->Object(), "BtnOk")->Object();
        ok.AddBehaviour<Platform::Image>();
        okButton = ok.AddBehaviour<Platform::Button>();
        auto* animator = ok.AddBehaviour<Platform::AnimationPlayer>();
        // The click clip runs 0.2 s. The OK test expects the popup gone 0.15 s after the press, so
        // hiding must not wait for the end of this clip.
        animator->AddState(
            UI::Controls::KButton::ANIMATION_CLICK,
            std::make_shared<Platform::AnimationClip>(UI::Controls::KButton::ANIMATION_CLICK, 0.2f));
        auto* kbutton = ok.AddBehaviour<UI::Controls::KButton>();
        kbutton->SetButton(okButton);
        error->SetReferences(message, code, kbutton);

        gemPopup = AddPopup<CapturePopup<NotEnoughGemPopupData>>("NotEnoughGemPopup");
        coinPopup = AddPopup<CapturePopup<NotEnoughCoinPopupData>>("NotEnoughCoinPopup");
        a = AddPopup("A");
        boxReward = AddPopup("BoxRewardPopup");
        // Registration comes after the last AddPopup, because the tests ask for popups by name and
        // an unregistered name is refused.
        RegisterPopups();
        // The counter tells one hide-all from popups hidden singly, which their visibility alone
        // cannot show.
        popups->OnHideAllPopupEvent.Add([this](Core::KEventSender, const auto&) { ++hideAlls; });
    }

    // Builds the two texts that the component needs, border and face, and fills them with
    // placeholder text. A popup that forgets to write its text would leave the placeholder
    // readable, which the error test would notice.
    static BorderedTextUIComponent* MakeText(SceneObject& parent, const std::string& name) {
        SceneObject& object = RectTransform::Create(parent, name)->Object();
        auto* border = RectTransform::Create(object, "Border")->Object().AddBehaviour<Platform::Text>();
        auto* face = RectTransform::Create(object, "Face")->Object().AddBehaviour<Platform::Text>();
        auto* text = object.AddBehaviour<BorderedTextUIComponent>();
        text->SetTexts(border, face);
        text->SetEditorText("editor text");
        return text;
    }

    // The player's balances in a loaded Currency repository, read by the currency manager.
    void SetBalances(int coins, int gems) {
        Swishvale::App::RepositoryContainer& repositories = Swishvale::App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.Get<Swishvale::App::RepositorySlot::Currency>()->Load();
        auto* currency = managers->Get<Swishvale::App::AppManagerSlot::Currency>();
        currency->SetCoin({coins});
        currency->SetGem({gems});
    }

    // Prepares what the gem popup draws on: the balance, the offer source and the packs. No offers
    // exist unless the test also sets the callback in sources.
    void LinkGems(int balance, std::vector<int> packs) {
        SetBalances(0, balance);
        popups->SetHelperSources(&sources);
        Catalogue(Swishvale::Backend::PlayFabDataStore::GemProducts, "store_currency_gem", packs);
    }

    ErrorPopup* error = nullptr;
    BorderedTextUIComponent* message = nullptr;
    BorderedTextUIComponent* code = nullptr;
    Platform::Button* okButton = nullptr;
    CapturePopup<NotEnoughGemPopupData>* gemPopup = nullptr;
    CapturePopup<NotEnoughCoinPopupData>* coinPopup = nullptr;
    TestPopup* a = nullptr;
    TestPopup* boxReward = nullptr;
    int hideAlls = 0;
    // Owned by the fixture and given to the popup manager by address, so the manager does not keep
    // it alive.
    TestSources sources;
    Testing::ContainerTestFolders folders;
};

}  // namespace

// --- error popup ---

TEST_F(PopupHelperTest, TheErrorPopupShowsTheCodeAfterHidingEverything) {
    // One open popup and one queued request give the hide-all something to clear in both places.
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("BoxRewardPopup"), false);

    PopupHelper::ShowErrorPopup(17);

    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_EQ(hideAlls, 1);
    // Visible although everything was hidden, so the hide-all has to run before the error popup is
    // shown; the other way round it would hide itself.
    EXPECT_TRUE(error->Visible());
    EXPECT_EQ(code->Text(), "Error Code: 17");
    // The shortcut passes no message, and the empty text must replace the placeholder.
    EXPECT_EQ(message->Text(), "");
    // The data holds the bare number as text; the words in front of it are added when the popup
    // shows it.
    EXPECT_EQ(error->Data()->ErrorCode, "17");
    EXPECT_EQ(error->PopupConfigData()->AllowHistory, false);
}

TEST_F(PopupHelperTest, OkHidesTheErrorPopupATenthOfASecondAfterThePress) {
    PopupHelper::ShowErrorPopup(-3);
    EXPECT_EQ(code->Text(), "Error Code: -3");
    engine.Tick(STEP);  // the button starts

    okButton->Click();
    // The two checks bracket the delay: 0.05 s after the press is too early, 0.15 s after it is
    // late enough.
    engine.RunFor(0.05, STEP);
    EXPECT_TRUE(error->Visible());
    engine.RunFor(0.1, STEP);
    EXPECT_FALSE(error->Visible());

    okButton->Click();  // detached on hide
    // Longer than the hide delay, so a late reaction to the second press would have come through
    // by now.
    engine.RunFor(0.2, STEP);
    EXPECT_FALSE(error->Visible());
    EXPECT_FALSE(popups->IsPopupOpen());
}

// --- not enough currency ---

TEST_F(PopupHelperTest, TheGemPopupGetsTheFirstPackThatCoversTheShortfallElseTheLargest) {
    struct Case {
        int price;
        int pack;
    };
    // 30 gems: 100 misses 70, 530 misses exactly 500, 2000 misses 1970 (nothing covers it),
    // 20 misses nothing (the smallest pack).
    const Case cases[] = {{100, 80}, {530, 500}, {2000, 1200}, {20, 80}};
    // The packs are not in size order. Taking the first covering pack in store order would give
    // 500 for a shortfall of 70, but 80 is expected, so the helper has to look at them from small
    // to large.
    LinkGems(30, {500, 1200, 80});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // The popup is still open from the previous round. The manager refuses to show an open
        // popup again, so the new data arrives only because the helper hides everything first.
        PopupHelper::ShowNotEnoughGemPopup(c.price);
        // Stops the test here if nothing was shown, since the next line dereferences the captured
        // data.
        ASSERT_TRUE(gemPopup->Visible());
        EXPECT_EQ(PackAmount(gemPopup->shown->GemProductData), c.pack);
    }
}

TEST_F(PopupHelperTest, TheCoinPopupCarriesTheMissingAmountTheAdvertFlagAndTheOffer) {
    // With 50 coins and a price of 400, 350 are missing: the pack of 100 falls short, the pack of
    // 1000 covers it, and so does the offer's grant of 400.
    SetBalances(50, 0);
    popups->SetHelperSources(&sources);
    Catalogue(Swishvale::Backend::PlayFabDataStore::GoldProducts, "store_currency_gold", {1000, 100});
    auto offer = std::make_shared<Swishvale::Data::OneTimeOfferData>();
    auto config = std::make_shared<Swishvale::Data::OfferConfigData>();
    // An offer whose config is switched off is never chosen, so the state has to be set.
    config->State = true;
    sources.offers = [&](OfferType type) {
        std::vector<NotEnoughCurrencyOffer> offers;
        if (type == OfferType::OneTime) offers.push_back(MakeOffer(offer, config, {{"GO", 400}}, 299));
        return offers;
    };
    popups->Show(Request("A"));

    PopupHelper::ShowNotEnoughCoinPopup(400, true);

    EXPECT_FALSE(a->Visible());
    ASSERT_TRUE(coinPopup->Visible());
    const auto& data = *coinPopup->shown;
    EXPECT_EQ(data.MissingGoldAmount, 350);
    EXPECT_EQ(PackAmount(data.GoldProductData), 1000);
    EXPECT_TRUE(data.AllowShowWatchAdPlayNormalMode);
    // Compares pointers: the popup must receive the same offer and config objects, not equal
    // copies.
    EXPECT_EQ(data.OfferData, offer);
    EXPECT_EQ(data.OfferConfigData, config);
}

TEST_F(PopupHelperTest, WithoutACurrencyManagerTheNotEnoughPopupsOnlyHideAllAndSaySo) {
    // The slot is emptied after the fixture has set everything up, so the currency manager is the
    // one thing missing.
    managers->Set<Swishvale::App::AppManagerSlot::Currency>(nullptr);
    popups->Show(Request("A"));
    PopupHelper::ShowNotEnoughGemPopup(100);
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(gemPopup->Visible());
    EXPECT_EQ(Core::MissingLine::Count(log, "CurrencyManager"), 1);
    PopupHelper::ShowNotEnoughCoinPopup(100, false);
    EXPECT_FALSE(coinPopup->Visible());
    // The log is not cleared in between, so 2 means one line from each of the two calls.
    EXPECT_EQ(Core::MissingLine::Count(log, "CurrencyManager"), 2);
}

TEST_F(PopupHelperTest, WithoutPacksInTheCatalogueThePopupShowsNoPack) {
    // The store exists but holds no packs. The popup must still open, with an empty optional in
    // place of a product.
    LinkGems(0, {});
    PopupHelper::ShowNotEnoughGemPopup(100);
    ASSERT_TRUE(gemPopup->Visible());
    EXPECT_FALSE(gemPopup->shown->GemProductData.has_value());
}

TEST_F(PopupHelperTest, WithoutAnOfferTheGemPopupShowsThePackAlone) {
    // The sources are linked but return empty lists, so the offer and its config both arrive as
    // null while the pack is still picked.
    LinkGems(0, {80});
    PopupHelper::ShowNotEnoughGemPopup(10);
    ASSERT_TRUE(gemPopup->Visible());
    EXPECT_EQ(PackAmount(gemPopup->shown->GemProductData), 80);
    EXPECT_EQ(gemPopup->shown->OfferData, nullptr);
    EXPECT_EQ(gemPopup->shown->OfferConfigData, nullptr);
}

// --- the offer choice ---

namespace {

// One-time and permanent offers given as (grant of "GM", price); an offer may also be off or
// grant only coins.
struct OfferSpec {
    // Brace lists fill the fields in order: {1000, 1, false} is a grant of 1000 at price 1,
    // switched off, and {1000, 1, true, true} gives the same amount in coins instead.
    int gems = 0;
    int price = 0;
    bool on = true;
    bool coinsOnly = false;
};

class OfferChoiceTest : public UI::Testing::PopupTest {
protected:
    // May be called several times in one test. Each call replaces both lists, and the callback
    // reads the members when it is asked, so the next choice sees the new offers.
    void Link(std::vector<OfferSpec> oneTime, std::vector<OfferSpec> permanent) {
        oneTimeOffers = Make(oneTime);
        permanentOffers = Make(permanent);
        sources.offers = [this](OfferType type) {
            // Returns a copy of the list, but the copied entries share their offer and config
            // pointers with the members, which is what lets Choose find the winner again.
            return type == OfferType::OneTime ? oneTimeOffers : permanentOffers;
        };
        popups->SetHelperSources(&sources);
    }
    // Creates a new offer and config for each spec, so two specs with equal numbers still differ
    // by pointer and can be told apart.
    static std::vector<NotEnoughCurrencyOffer> Make(const std::vector<OfferSpec>& specs) {
        std::vector<NotEnoughCurrencyOffer> offers;
        for (const OfferSpec& spec : specs) {
            auto config = std::make_shared<Swishvale::Data::OfferConfigData>();
            config->State = spec.on;
            // A coins-only offer has no "GM" entry at all, which is a different case from granting
            // 0 of it.
            std::map<std::string, int> grants{{spec.coinsOnly ? "GO" : "GM", spec.gems}};
            offers.push_back(
                MakeOffer(std::make_shared<Swishvale::Data::OfferData>(), config, grants, spec.price));
        }
        return offers;
    }
    // "oneTime 1", "permanent 0" ...; "none" for the empty pair.
    std::string Choose(int missing) {
        auto [offer, config] = PopupHelper::GetOfferAndConfigDataForNotEnoughCurrency(missing, "GM");
        // A config without an offer would be a half-filled pair, so it gets a text of its own and
        // cannot pass for "none".
        if (!offer) return config ? "config without offer" : "none";
        // Offer and config must match in the same entry. A pair mixed from two entries falls
        // through both loops and reads "unknown".
        for (std::size_t i = 0; i < oneTimeOffers.size(); ++i)
            if (oneTimeOffers[i].Offer == offer && oneTimeOffers[i].Config == config)
                return "oneTime " + std::to_string(i);
        for (std::size_t i = 0; i < permanentOffers.size(); ++i)
            if (permanentOffers[i].Offer == offer && permanentOffers[i].Config == config)
                return "permanent " + std::to_string(i);
        return "unknown";
    }

    std::vector<NotEnoughCurrencyOffer> oneTimeOffers;
    std::vector<NotEnoughCurrencyOffer> permanentOffers;
    TestSources sources;
};

}  // namespace

TEST_F(OfferChoiceTest, OfTwoCoveringOffersTheCheaperWinsAndTheOneTimeOnATie) {
    // All grants here are 500 and cover the 400 missing, so the price decides: 299 beats 499
    // whichever list it is in.
    Link({{500, 499}}, {{500, 299}});
    EXPECT_EQ(Choose(400), "permanent 0");
    Link({{500, 299}}, {{500, 299}});
    EXPECT_EQ(Choose(400), "oneTime 0");
    Link({{500, 299}}, {{500, 499}});
    EXPECT_EQ(Choose(400), "oneTime 0");
}

TEST_F(OfferChoiceTest, TheFirstCoveringOfferOfEachKindCounts) {
    // With 100 missing, 50 is too small and 200 is the first that covers. It wins over 300,
    // although that one costs 1 instead of 10: prices are compared between the two kinds, not
    // within one list.
    Link({{50, 1}, {200, 10}, {300, 1}}, {});
    EXPECT_EQ(Choose(100), "oneTime 1");
    Link({}, {{50, 1}, {150, 99}});
    EXPECT_EQ(Choose(100), "permanent 1");
    // The permanent offer is cheaper, 1 against 50, but its grant of 50 misses the 100 needed, so
    // its price must not count.
    Link({{150, 50}}, {{50, 1}});
    EXPECT_EQ(Choose(100), "oneTime 0") << "a permanent offer that does not cover is no rival";
}

TEST_F(OfferChoiceTest, WhenNothingCoversTheLargerLastGrantWinsTheOneTimeOnATie) {
    // No grant reaches 1000, so the last entries are compared: 100 against 100 is a tie for the
    // one-time offer. In the next pair 150 beats 100 although it costs 9 against 5, so the price
    // plays no part here.
    Link({{10, 1}, {100, 5}}, {{20, 1}, {100, 9}});
    EXPECT_EQ(Choose(1000), "oneTime 1");
    Link({{10, 1}, {100, 5}}, {{20, 1}, {150, 9}});
    EXPECT_EQ(Choose(1000), "permanent 1");
    Link({}, {{20, 1}, {150, 9}});
    EXPECT_EQ(Choose(1000), "permanent 1");
    Link({{10, 1}, {100, 5}}, {});
    EXPECT_EQ(Choose(1000), "oneTime 1");
}

TEST_F(OfferChoiceTest, NoShortfallComparesTheFirstOfEachKind) {
    // With nothing missing the first entry of each list already covers, so 300 meets 200 and the
    // permanent offer wins. The one-time offer at price 1 stands second and is not considered.
    Link({{10, 300}, {20, 1}}, {{5, 200}});
    EXPECT_EQ(Choose(0), "permanent 0");
    Link({{10, 200}}, {{5, 200}});
    // A negative shortfall, a balance above the price, is treated like zero; the equal prices go
    // to the one-time offer.
    EXPECT_EQ(Choose(-5), "oneTime 0");
}

TEST_F(OfferChoiceTest, OffersSwitchedOffOrWithoutTheCurrencyAreNeverChosen) {
    Link({{1000, 1, false}, {1000, 1, true, true}}, {{1000, 1, false}});
    EXPECT_EQ(Choose(10), "none");
    // The first one-time offer is off and the permanent one grants coins, so the second one-time
    // offer is left. Its grant of 5 does not cover 10, but it still wins as the best there is.
    Link({{1000, 1, false}, {5, 9}}, {{1000, 1, true, true}});
    EXPECT_EQ(Choose(10), "oneTime 1");
}

TEST_F(OfferChoiceTest, WithoutAnOfferManagerThereIsNoOffer) {
    popups->SetHelperSources({});  // as before the offer manager registers
    EXPECT_EQ(Choose(10), "none");
    EXPECT_EQ(Core::MissingLine::Count(log, "OfferManager"), 1);
}

// --- show or queue, forced ---

TEST_F(PopupHelperTest, TheBoxRewardWaitsBehindAnOpenPopupAndTheForcedOneClosesIt) {
    popups->Show(Request("A"));
    // Another popup is open, so the request goes into the queue; hiding that popup then shows it
    // without a further call.
    PopupHelper::ShowOrAddToQueue(Request(PopupHelper::BOX_REWARD_POPUP, 1, true));
    EXPECT_FALSE(boxReward->Visible());
    a->Hide();
    EXPECT_TRUE(boxReward->Visible());
    boxReward->Hide();

    popups->Show(Request("A"));
    // A single hide and the queue raise no hide-all, so the count of 1 checked below comes from
    // this call alone.
    PopupHelper::ShowForced(Request(PopupHelper::BOX_REWARD_POPUP, 2, true));
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(boxReward->Visible());
    EXPECT_EQ(hideAlls, 1);
    boxReward->Hide();

    PopupHelper::ShowForced(Request(PopupHelper::BOX_REWARD_POPUP, 3, true));
    EXPECT_EQ(hideAlls, 1) << "nothing open: shown without hiding all";
    // The values arrive in call order and once each, so neither the queue nor the forced way lost
    // or repeated a request.
    EXPECT_EQ(boxReward->shownValues, (std::vector<int>{1, 2, 3}));
}

// Uses no fixture, so no manager has been created. The shortcuts must log the missing popup
// manager and return instead of reaching through a null pointer.
TEST(PopupHelperWithoutManagersTest, EveryShortcutSaysThePopupManagerIsMissing) {
    Platform::LogCapture log;
    Platform::Engine engine;
    PopupHelper::ShowErrorPopup(1);
    PopupHelper::ShowNotEnoughGemPopup(1);
    PopupHelper::ShowOrAddToQueue(
        Swishvale::Application::Managers::PopupManager::CreatePopupConfigData("A", {}, false));
    EXPECT_EQ(Core::MissingLine::Count(log, "PopupHelper", "PopupManager"), 3)
        << "one line for each shortcut";
}
