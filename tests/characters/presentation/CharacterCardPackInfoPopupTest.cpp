// The character card pack info popup as the lobby's store opens it from a pack's info button:
// the name, counts and percents of each pack (a rarity the pack does not list, or lists at 0,
// is not shown), the price and its colour against the balances, the not-enough popups, the
// purchase with its waiting cover, and the close button.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "characters/presentation/CharacterCardPackInfoPopup.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/RichText.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Image.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/StoreMenuTestSupport.h"
#include "ui/popups/NotEnoughCoinPopupData.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/currency/NotEnoughCoinPopup.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

using Characters::CharacterCardPackInfoPopup;
using Common::CharacterRarity;
using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Drives the popup by clicking objects in a loaded lobby, then reads the result from the popup's
// scene references, the popup manager, the call log and, in the last test, drawn pixels. SetUp
// rewrites the pack configuration before the lobby loads and looks the popup up once, so the packs
// are shown one after another in the same instance. A typical test sets the balances, opens a
// pack's info and presses a button. The helpers run engine frames after each step, because clicks
// and animations take time to finish.
constexpr const char* PACKS = "StoreMenuScreenCharacterCardPackUI/ProductContainer/";
constexpr const char* POPUPS = "LobbyView/PopupCanvas/PopupContainer";
// Compared as text with what PriceHex builds, so the leading # and the upper-case digits have to
// match.
constexpr const char* RED = "#FF3A25";
constexpr const char* WHITE = "#FFFFFF";

// Short form for the table in SetUp, which turns each pair into a drop ratio entry of the
// configuration.
struct Ratio {
    CharacterRarity rarity;
    int ratio;
};

// The store's three packs ("GO" 2500, "GM" 120, real money 4.99) with the catalogue's names
// and counts; Common is listed at 0 in the common pack, and the epic pack lists no Rare.
class CharacterCardPackInfoPopupTest : public StoreMenuLobbyTest {
protected:
    // Runs before SetUp, so the names are in the data store when the lobby loads. The lookup uses
    // at(), which throws for a product id missing from the map, so a new product needs a name here
    // too.
    CharacterCardPackInfoPopupTest() {
        const std::map<std::string, std::string> names{{"pack_common", "Common Card Pack"},
                                                       {"pack_rare", "Rare Card Pack"},
                                                       {"pack_epic", "Epic Card Pack"}};
        for (auto& product : Backend::PlayFabDataStore::CharacterCardPackProducts)
            product.Name = names.at(product.ProductId);
    }

    void SetUp() override {
        ConfigurePacks(true);
        auto* configs = App::ConfigRepositoryContainer::Instance()
                            .Get<App::ConfigRepositorySlot::CharacterCardPackConfig>();
        ASSERT_NE(configs, nullptr);
        using R = CharacterRarity;
        // Each id maps to its total and maximum unique card counts, then its ratios: "pack_common"
        // holds 5 cards of at most 2 kinds. The Default ratio of 50 in "pack_epic" belongs to a
        // rarity without a percent container among those checked, and the test expects only 85%
        // and 15% for that pack.
        const std::map<std::string, std::pair<std::pair<int, int>, std::vector<Ratio>>> packs{
            {"pack_common", {{5, 2}, {{R::Common, 0}, {R::Rare, 80}, {R::Epic, 18}, {R::Legendary, 2}}}},
            {"pack_rare", {{10, 3}, {{R::Rare, 60}, {R::Epic, 32}, {R::Legendary, 8}}}},
            {"pack_epic", {{20, 3}, {{R::Default, 50}, {R::Epic, 85}, {R::Legendary, 15}}}},
        };
        // Taken by reference, so the edits land in the repository's own list. An id without a row
        // in the table above makes at() throw.
        for (Data::CharacterCardPackConfigData& config :
             configs->DataCollection()->CharacterCardPackConfigDataList) {
            const auto& [counts, ratios] = packs.at(config.Id);
            config.TotalCardCount = counts.first;
            config.MaxUniqueCardCount = counts.second;
            std::vector<Data::CharacterCardPackDropRatioConfigData> list;
            for (const Ratio& r : ratios) list.push_back({r.rarity, r.ratio});
            // Replaces the whole list, so no ratio set earlier for this pack survives beside the
            // new ones.
            config.UIDropRatioConfigDataList = list;
        }
        // Comes after the edits above, so that whatever the lobby reads from the pack
        // configuration while loading is already the test's data.
        LoadLobby();
        // Hidden until shown: looked up under the active container.
        Platform::SceneObject* container = Platform::SceneObject::Find(POPUPS);
        Platform::SceneObject* object =
            container != nullptr ? container->FindChild(CharacterCardPackInfoPopup::POPUP_NAME) : nullptr;
        popup = object != nullptr ? object->Get<CharacterCardPackInfoPopup>() : nullptr;
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // popup without a null check.
        ASSERT_NE(popup, nullptr) << "the lobby places the popup";
    }

    // The pack's info button in the store, then the show animation.
    void OpenInfo(const std::string& pack) {
        // The store may still be on screen from an earlier pack in the same test, and is then not
        // opened again.
        if (!Store()->Object().ActiveInHierarchy()) OpenStore();
        Click(std::string(PACKS) + pack + "/Btn_Info");
        // One frame more than the animation's length, so the popup has passed the end of its show
        // before anything is read.
        engine.RunFor(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME, FRAME);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(IsOpen()) << pack;
    }
    bool IsOpen() const { return Popups().IsPopupOpen(CharacterCardPackInfoPopup::POPUP_NAME); }
    // The close button, then the hide's frames.
    void Close() {
        Press(Parts().BtnHide);
        engine.RunFor(1.0, FRAME);
    }
    // Refuses a missing or hidden button, then clicks the platform Button that sits on the same
    // object. The frames run one step past CLICK_DELAY, so a delayed click has taken effect when
    // the caller looks at the result.
    void Press(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name();
        button->Object().Get<Platform::Button>()->Click();
        engine.RunFor(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME, FRAME);
    }
    const CharacterCardPackInfoPopup::SceneReferences& Parts() const { return popup->References(); }
    // The face colour of the gem or coin price, "#RRGGBB".
    std::string PriceHex() const {
        const Platform::SceneObject* face = Parts().IconTxtVCPrice != nullptr
                                                ? Parts().IconTxtVCPrice->Object().FindChild("TxtValue")
                                                : nullptr;
        face = face != nullptr ? face->FindChild("Face") : nullptr;
        const auto* text = face != nullptr ? face->Get<Platform::Text>() : nullptr;
        return text != nullptr ? "#" + Utilities::KHtmlColor::ToHexRGB(text->GetColor()) : "<none>";
    }
    static std::string Hex(const Platform::Graphic* graphic) {
        return graphic != nullptr ? "#" + Utilities::KHtmlColor::ToHexRGB(graphic->GetColor()) : "<none>";
    }
    int PurchaseCalls() const { return log.Count("PurchaseManager.PurchaseProduct"); }
    // Looks at the object's own flag and not at its parents, so an active part of a closed popup
    // still counts as shown. Null counts as hidden.
    static bool Shown(const Platform::SceneObject* object) {
        return object != nullptr && object->ActiveSelf();
    }
    // Each rarity's percent text while its container shows; absent when it does not.
    std::map<CharacterRarity, std::string> ShownPercents() const {
        // Text is read only where the container is active, so old text behind a hidden container
        // stays out of the map. Comparing the whole map then catches an extra rarity as well as a
        // missing one.
        const auto& p = Parts();
        std::map<CharacterRarity, std::string> shown;
        for (auto [rarity, container, text] :
             std::vector<std::tuple<CharacterRarity, Platform::SceneObject*, Platform::Text*>>{
                 {CharacterRarity::Common, p.GoCommonRarityPercentContainer, p.TxtCommonRarityPercent},
                 {CharacterRarity::Rare, p.GoRareRarityPercentContainer, p.TxtRareRarityPercent},
                 {CharacterRarity::Epic, p.GoEpicRarityPercentContainer, p.TxtEpicRarityPercent},
                 {CharacterRarity::Legendary, p.GoLegendaryRarityPercentContainer,
                  p.TxtLegendaryRarityPercent}})
            if (Shown(container)) shown[rarity] = text != nullptr ? text->GetText() : "<none>";
        return shown;
    }

    // The one instance found in SetUp. Whatever a pack leaves in it is still there when the next
    // pack opens, unless the popup overwrites or hides it.
    CharacterCardPackInfoPopup* popup = nullptr;
};

TEST_F(CharacterCardPackInfoPopupTest, EachPackShowsItsNameCountsAndOnlyItsListedPercents) {
    using R = CharacterRarity;
    struct Case {
        const char* pack;
        const char* hex;
        const char* name;
        const char* total;
        const char* unique;
        std::map<CharacterRarity, std::string> percents;
        const char* sprite;
    };
    // Rare, then Epic, whose list has no Rare: the Rare percent of the pack before must go.
    const Case cases[] = {
        {"pack_rare",
         "#9D65F1",
         "<color=#9D65F1>RARE</color> PACK",
         "10",
         "3",
         {{R::Rare, "60%"}, {R::Epic, "32%"}, {R::Legendary, "8%"}},
         "Image_CharacterCardPack_Rare"},
        {"pack_epic",
         "#EC008C",
         "<color=#EC008C>EPIC</color> PACK",
         "20",
         "3",
         {{R::Epic, "85%"}, {R::Legendary, "15%"}},
         "Image_CharacterCardPack_Epic"},
        {"pack_common",
         "#40EDAC",
         "<color=#40EDAC>COMMON</color> PACK",
         "5",
         "2",
         {{R::Rare, "80%"}, {R::Epic, "18%"}, {R::Legendary, "2%"}},
         "Image_CharacterCardPack_Common"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        OpenInfo(c.pack);
        const auto& p = Parts();
        EXPECT_EQ(p.TxtPackName->GetText(), c.name);
        EXPECT_EQ(p.TxtTotalCharacterCardsCount->GetText(), c.total);
        EXPECT_EQ(p.TxtUniqueCardsCount->GetText(), c.unique);
        // The title border and both counts take the pack's colour, the same one that marks the
        // first word of the name.
        for (const Platform::Graphic* coloured : std::vector<const Platform::Graphic*>{
                 p.ImgTitleBorder, p.TxtTotalCharacterCardsCount, p.TxtUniqueCardsCount})
            EXPECT_EQ(Hex(coloured), c.hex);
        EXPECT_EQ(ShownPercents(), c.percents);
        EXPECT_EQ(p.ImgPack->Sprite(), c.sprite);
        // Closed before the next case, so each pack is opened afresh from its own info button in
        // the store.
        Close();
        EXPECT_FALSE(IsOpen());
    }
    // The common pack was the last case, and closing the popup leaves its texts readable.
    EXPECT_EQ(Parts().TxtCommonRarityPercent->GetText(), "0%")
        << "listed at 0: written, its container hidden";
}

TEST_F(CharacterCardPackInfoPopupTest, TheFirstWordOfTheProductNameTakesThePackColour) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The first word is upper-cased and coloured, and the rest gives way to a fixed " PACK", so
    // "Legendary Card Pack" loses its "Card". An empty name still yields the colour tags and "
    // PACK".
    const Case cases[] = {
        {"Legendary Card Pack", "<color=#EE9B2F>LEGENDARY</color> PACK"},
        {"draft", "<color=#EE9B2F>DRAFT</color> PACK"},
        {"", "<color=#EE9B2F></color> PACK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterCardPackInfoPopup::PackNameText("#EE9B2F", c.name), c.text) << c.name;
}

TEST_F(CharacterCardPackInfoPopupTest, AGemPriceTurnsWhiteWhenTheMissingGemArrives) {
    // Gems come first, then coins: 119 is one short of the price of 120.
    SetBalances(119, 0);
    OpenInfo("pack_rare");
    ASSERT_NE(Parts().IconTxtVCPrice->Data(), nullptr);
    EXPECT_EQ(Parts().IconTxtVCPrice->Data()->Text, "120");
    EXPECT_EQ(Parts().IconTxtVCPrice->Data()->Icon, "Icon_Gem_Bordered_S");
    EXPECT_FALSE(Shown(&Parts().TxtRealPrice->Object()));
    EXPECT_EQ(PriceHex(), RED);
    // Brings the balance to exactly 120, so a balance equal to the price counts as enough. The
    // colour changes while the popup stays open, with no frame run.
    Currency().IncreaseGem(1);
    EXPECT_EQ(PriceHex(), WHITE);
}

TEST_F(CharacterCardPackInfoPopupTest, ACoinPriceIsRecolouredOnlyByGemChangesAndShortCoinsOpenTheCoinPopup) {
    // One coin below the price of 2500, which is where the missing amount of 1 further down comes
    // from.
    SetBalances(0, 2499);
    OpenInfo("pack_common");
    EXPECT_EQ(Parts().IconTxtVCPrice->Data()->Icon, "Icon_Coin_Bordered_S");
    EXPECT_EQ(PriceHex(), RED);

    Press(Parts().BtnPurchase);
    EXPECT_TRUE(Popups().IsPopupOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP));
    EXPECT_FALSE(IsOpen()) << "the not-enough popup closes every popup first";
    const Platform::SceneObject* coinPopup =
        Platform::SceneObject::Find(std::string("LobbyView/PopupCanvas/PopupContainer/") +
                                    Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP);
    const auto* coin =
        coinPopup != nullptr ? coinPopup->Get<Common::Presentation::NotEnoughCoinPopup>() : nullptr;
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->Data(), nullptr);
    EXPECT_EQ(coin->Data()->MissingGoldAmount, 1) << "asked for the whole price of 2500";
    EXPECT_EQ(PurchaseCalls(), 0);
    // Clears the coin popup away and lets the hide run before the info popup is opened again.
    Popups().HideAll();
    engine.RunFor(1.0, FRAME);

    OpenInfo("pack_common");
    Currency().IncreaseCoin(1);
    EXPECT_EQ(PriceHex(), RED) << "a coin arriving does not recolour the price";
    // The gem pays for nothing here. Its change makes the popup work out the colour again, now
    // against 2500 coins, which cover the price.
    Currency().IncreaseGem(1);
    EXPECT_EQ(PriceHex(), WHITE);
}

TEST_F(CharacterCardPackInfoPopupTest, ShortGemsOpenTheGemPopupWithoutAPurchase) {
    SetBalances(119, 0);
    OpenInfo("pack_rare");
    Press(Parts().BtnPurchase);
    EXPECT_TRUE(Popups().IsPopupOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP));
    // The shortage is caught before the purchase manager is called, so the log has no entry.
    EXPECT_EQ(PurchaseCalls(), 0);
}

TEST_F(CharacterCardPackInfoPopupTest, APurchaseWaitsUnderTheCoverUntilThePurchaseManagerAnswers) {
    auto* purchase = App::AppManagerContainer::Find<App::AppManagerSlot::Purchase>();
    ASSERT_NE(purchase, nullptr);
    // Heard before the popup's own handler: the cover at the moment the answer comes.
    std::vector<bool> coverAtAnswer;
    // Declared after coverAtAnswer, which the handler writes by reference, so the listener and the
    // subscription are destroyed while that vector still exists.
    Platform::Trackable listener;
    Platform::Subscriptions heard;
    // Both cases below are answered through the failure event, so this one subscription records
    // them both.
    heard.Add(purchase->OnPurchaseFailedEvent, &listener, [&](Core::KEventSender, const Core::KEventArgs&) {
        coverAtAnswer.push_back(Shown(Parts().WaitingResponse));
    });

    struct Case {
        const char* pack;
        int gems;
        int coins;
    };
    // Enough coins; real money with nothing at all.
    for (const Case& c : {Case{"pack_common", 0, 2500}, Case{"pack_epic", 0, 0}}) {
        SCOPED_TRACE(c.pack);
        SetBalances(c.gems, c.coins);
        coverAtAnswer.clear();
        // The log is not cleared between the cases, so the second one starts with the first one's
        // purchase already counted.
        const int before = PurchaseCalls();
        OpenInfo(c.pack);
        EXPECT_FALSE(Shown(Parts().WaitingResponse));
        Press(Parts().BtnPurchase);
        EXPECT_EQ(PurchaseCalls(), before + 1);
        // The vector must hold exactly one entry, so this also checks that the answer came once
        // and before Press returned.
        EXPECT_EQ(coverAtAnswer, std::vector<bool>{true}) << "shown while the purchase runs";
        EXPECT_FALSE(Shown(Parts().WaitingResponse)) << "the answer takes it away";
        Popups().HideAll();
        engine.RunFor(1.0, FRAME);
    }
}

TEST_F(CharacterCardPackInfoPopupTest, ARealMoneyPackShowsTheStoresLocalizedPriceAndNoIcon) {
    SetBalances(119, 0);
    // Opened first so that the gem price of 120 is showing; the real money pack then has something
    // to hide.
    OpenInfo("pack_rare");
    Close();
    OpenInfo("pack_epic");
    EXPECT_TRUE(Shown(&Parts().TxtRealPrice->Object()));
    EXPECT_EQ(Parts().TxtRealPrice->Text(), "USD 4.99");
    EXPECT_FALSE(Parts().IconTxtVCPrice->Object().ActiveSelf()) << "the gem price of the pack before is gone";
    // Opening the popups also took clicks, so the history is emptied to tie the sound found below
    // to the close button alone.
    Platform::AudioSystem::Current().ClearHistory();
    Press(Parts().BtnHide);
    EXPECT_TRUE(Played("CommonButton_SfxAudioData"));
    EXPECT_FALSE(IsOpen());
}

// The rare pack's popup over the store, drawn off-screen with 119 gems: its name in violet, 10
// cards and 3 characters, the three percents and the price 120 in red.
class CharacterCardPackInfoPopupScreenshotTest : public CharacterCardPackInfoPopupTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so a skip leaves before the lobby is loaded.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        CharacterCardPackInfoPopupTest::SetUp();
        appController->SetActiveAppState(App::AppState::Lobby);
    }
};

TEST_F(CharacterCardPackInfoPopupScreenshotTest, TheRarePackWithOneGemTooFew) {
    SetBalances(119, 0);
    OpenInfo("pack_rare");

    Platform::DrawList list;
    // Records the frame as draw commands, which give each text with its place and colour. The
    // pixel checks below use them to know where to look in the image.
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    // The price has to stay the last entry, because the check for red below takes drawn.back().
    const Expected expected[] = {
        {"TxtTotalCharacterCardsCount/Text", "10"},
        {"TxtUniqueCardsCount/Text", "3"},
        {"GoRareRarityPercentContainer/TxtRareRarityPercent/Text", "60%"},
        {"GoEpicRarityPercentContainer/TxtEpicRarityPercent/Text", "32%"},
        {"GoLegendaryRarityPercentContainer/TxtLegendaryRarityPercent/Text", "8%"},
        {"BtnPurchase/Price/TxtValue/Face", "120"},
    };
    // Points into list, so list must stay alive and unchanged until the pixel checks are done.
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    // The rare pack lists no Common, and a hidden container leaves no draw command at all.
    EXPECT_EQ(Drawn(list, "GoCommonRarityPercentContainer/TxtCommonRarityPercent/Text"), nullptr);
    const DrawCommand* name = Drawn(list, "TxtPackName/Text");
    ASSERT_NE(name, nullptr);
    // The command keeps the colour tags in its text, so they are stripped before the words are
    // compared.
    EXPECT_EQ(Platform::RichText::Strip(name->text), "RARE PACK");

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-character-card-pack-info-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "character card pack info popup: " << path << "\n";
    // Looks inside each text's own area for more than 20 pixels close to its colour. The tolerance
    // allows for blended glyph edges, and the count shows that the text really reached the image.
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
    // The loop above trusts the command's own colour; this fixes it to the bytes of RED, FF 3A 25.
    EXPECT_GT(CountNear(shot, Area(*drawn.back()), Platform::Color::FromBytes(0xFF, 0x3A, 0x25), 0.1f), 20)
        << "the price is red";
    // The name is kept out of the loop because only its first word takes the pack's colour,
    // #9D65F1, which comes from the tag inside the text.
    EXPECT_GT(CountNear(shot, Area(*name), Platform::Color::FromBytes(0x9D, 0x65, 0xF1), 0.1f), 20)
        << "the rarity word is violet";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
