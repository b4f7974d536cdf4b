/*
 * Builds the widget trees of the five offer popups and hands each popup class the widgets it will
 * write to. A builder creates the frame, then lets the section helpers add their parts to its
 * panel while they fill one shared OfferPopupReferences. Finish comes last, because it passes that
 * record on and needs it complete. Sections a design leaves out keep their fields as the record
 * initialised them, so the popup classes have to cope with that. The TEMPLATE constants at the end
 * tie the builders to the popup names.
 */
#include <string>

#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxPopupWidgets.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "store/presentation/offer/OfferPopup.h"
#include "store/presentation/offer/OfferPopupBoxContainsUI.h"
#include "store/presentation/offer/OfferPopupBoxTitleInfoUI.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The offer popups on a 1400 x 940 panel: the offer's name across the top with the value
// badge ("x3") at its left and the hide button "Btn_Hide" at its right (the daily offer's
// countdown under the name); the box in the middle (its framed name and rarity on the left,
// what it holds on the right; the chest deal lists its boxes' titles there instead); the
// bonus currencies and the no-ads note under it; along the foot the price without the offer,
// struck through, and the purchase button "Btn_Purchase" with the price.
namespace Tessaly::Swishvale::Store {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// Positions count from the centre of the parent with y upwards: the title band at y 400, 140 high,
// ends at 470, which is half of the panel's 940.
constexpr Vec2 PANEL_SIZE{1400.0f, 940.0f};
constexpr Platform::Color GOLD = Platform::Color::FromBytes(255, 210, 64);
// Rows built for the chest deal. At a step of 100 they sit at 150, 50, -50 and -150 and, being 90
// high, reach 195 either way inside the holder's 210; a fifth at -250 would fall outside.
constexpr int CHEST_TITLES = 4;

// What the one-box designs hold beside the box.
enum class Contents { OwnTexts, Panel };

// Makes a text with markup switched on, so strings written to it later may carry style tags. Fixed
// captions such as "+ NO ADS" call Screen::TextIn directly and do without this setting.
Platform::Text* Text(SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize,
                     Platform::Color color = Palette::CREAM) {
    Platform::Text* text = Screen::TextIn(
        parent, {.name = name, .position = position, .size = size, .fontSize = fontSize, .color = color});
    text->SetRichText(true);
    return text;
}

void Header(SceneObject& panel, OfferPopupReferences& r) {
    Screen::Box(panel, {.name = "ImgTitleBand",
                        .position = {0.0f, 400.0f},
                        .size = {1400.0f, 140.0f},
                        .color = Palette::NIGHT});
    r.TxtOfferName = Text(panel, "TxtOfferName", {0.0f, 400.0f}, {1000.0f, 100.0f}, 76.0f, Palette::ORANGE);
    SceneObject& badge =
        Screen::Disc(
            panel,
            {.name = "ImgValue", .position = {-590.0f, 400.0f}, .radius = 78.0f, .color = Palette::ALERT})
            ->Object();
    r.TxtValue = Text(badge, "TxtValue", {0.0f, 0.0f}, {150.0f, 90.0f}, 64.0f, GOLD);
    // The button names are members of a class template, so one instantiation has to be spelled
    // out, and the daily offer's serves all the designs built here. If the names ever differed per
    // popup, this helper would need the popup type.
    r.BtnHide = Screen::Button(panel, {.name = OfferPopup<Data::DailyOfferPopupData>::BTN_HIDE,
                                       .position = {640.0f, 430.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
}

void Foot(SceneObject& panel, OfferPopupReferences& r) {
    // Text and strike share this holder, so switching it off removes both; a strike placed on the
    // panel would stay behind without a price.
    SceneObject& was =
        Screen::Rect(panel,
                     {.name = "GoNonDiscountPrice", .position = {-330.0f, -380.0f}, .size = {420.0f, 80.0f}})
            ->Object();
    r.TxtNonDiscountPrice =
        Text(was, "TxtNonDiscountPrice", {0.0f, 0.0f}, {420.0f, 80.0f}, 50.0f, Palette::HINT);
    Screen::Box(was,
                {.name = "ImgStrike", .size = {300.0f, 6.0f}, .color = Palette::ALERT, .rotation = -8.0f});
    r.BtnPurchase = Screen::Button(panel, {.name = OfferPopup<Data::DailyOfferPopupData>::BTN_PURCHASE,
                                           .position = {250.0f, -380.0f},
                                           .size = {460.0f, 130.0f},
                                           .color = Palette::GREEN});
    r.TxtPrice = Text(r.BtnPurchase->Object(), "TxtPrice", {0.0f, 0.0f}, {440.0f, 110.0f}, 62.0f);
}

// `amount` is a reference to the caller's pointer: passing r.TxtBonusGem makes this call fill that
// field of the record, while the returned holder goes into the container field.
SceneObject& Bonus(SceneObject& parent, const char* name, Vec2 position, Platform::Color color,
                   Platform::Text*& amount) {
    SceneObject& holder =
        Screen::Rect(parent, {.name = name, .position = position, .size = {300.0f, 80.0f}})->Object();
    Screen::Disc(holder,
                 {.name = "ImgCurrency", .position = {-100.0f, 0.0f}, .radius = 30.0f, .color = color});
    amount = Text(holder, "TxtAmount", {40.0f, 0.0f}, {220.0f, 80.0f}, 54.0f, color);
    // Starts hidden, so an offer without this bonus needs no extra step; one that has it must
    // activate the holder as well as write the amount.
    holder.SetActive(false);
    return holder;
}

// With `bonus` false, as for the chest deal, the gem, plus and gold fields are not touched and
// only the no-ads note is made.
void Extras(SceneObject& panel, OfferPopupReferences& r, bool bonus) {
    if (bonus) {
        r.BonusGemContainer = &Bonus(panel, "BonusGemContainer", {-230.0f, -200.0f},
                                     Tessaly::Swishvale::Lobby::BoxPopupWidgets::GEM, r.TxtBonusGem);
        // Sits between the two amounts: the gem holder ends at -80, the plus spans -40 to 40 and
        // the gold holder starts at 80. It belongs to neither holder, so showing both bonuses with
        // the plus means activating three objects.
        r.ImgBonusPlus = &Screen::TextIn(panel, {.name = "ImgBonusPlus",
                                                 .position = {0.0f, -200.0f},
                                                 .size = {80.0f, 80.0f},
                                                 .text = "+",
                                                 .fontSize = 70.0f})
                              ->Object();
        r.ImgBonusPlus->SetActive(false);
        r.BonusGoldContainer = &Bonus(panel, "BonusGoldContainer", {230.0f, -200.0f}, GOLD, r.TxtBonusGold);
    }
    // Unlike the bonus parts this is left active, so an offer without the no-ads benefit has to
    // switch it off. It spans -310 to -250, between the bonus row, which ends at -240, and the
    // purchase button, whose top is at -315.
    SceneObject& noAds = Screen::Box(panel, {.name = "NoAdsContainer",
                                             .position = {0.0f, -280.0f},
                                             .size = {360.0f, 60.0f},
                                             .color = Palette::NIGHT})
                             ->Object();
    Screen::TextIn(noAds, {.name = "TxtNoAds",
                           .size = {340.0f, 56.0f},
                           .text = "+ NO ADS",
                           .fontSize = 40.0f,
                           .color = Palette::MIST});
    r.NoAdsContainer = &noAds;
}

// The box part: the framed title with the box's name and rarity on the left, the contents
// on the right; one holder, so an offer without a box hides it whole.
void OneBox(SceneObject& panel, OfferPopupReferences& r, Contents contents) {
    SceneObject& box =
        Screen::Rect(panel, {.name = "BoxContainer", .position = {0.0f, 80.0f}, .size = {1300.0f, 420.0f}})
            ->Object();
    r.BoxContainer = &box;
    // The filled plate behind ImgInner: 560 x 400 under 540 x 380 leaves a border of 10 units, so
    // recolouring this image changes the border alone.
    r.ImgRarityFrame = Screen::Box(box, {.name = "ImgRarityFrame",
                                         .position = {-320.0f, 0.0f},
                                         .size = {560.0f, 400.0f},
                                         .color = Palette::MIST});
    Screen::Box(r.ImgRarityFrame->Object(),
                {.name = "ImgInner", .size = {540.0f, 380.0f}, .color = Palette::NIGHT_LIGHT});
    Screen::Box(r.ImgRarityFrame->Object(), {.name = "ImgBox",
                                             .position = {0.0f, 30.0f},
                                             .size = {220.0f, 180.0f},
                                             .color = Palette::ORANGE_DARK});
    r.TxtBoxName = Text(r.ImgRarityFrame->Object(), "TxtBoxName", {0.0f, -110.0f}, {520.0f, 70.0f}, 46.0f);
    r.TxtBoxRarity = Text(r.ImgRarityFrame->Object(), "TxtBoxRarity", {0.0f, 160.0f}, {520.0f, 56.0f}, 40.0f);
    // The two kinds exclude each other: this branch sets BoxContainsInfoUI and leaves the four
    // amount and chance fields alone, while the code below does the reverse. A popup must use the
    // set that matches the Contents value in its template.
    if (contents == Contents::Panel) {
        r.BoxContainsInfoUI = Tessaly::Swishvale::Lobby::BuildBoxContainsInfoUI(box, {320.0f, 0.0f});
        return;
    }
    SceneObject& own = Screen::Box(box, {.name = "GoBoxContents",
                                         .position = {320.0f, 0.0f},
                                         .size = {560.0f, 400.0f},
                                         .color = Palette::NIGHT})
                           ->Object();
    struct Row {
        const char* label;
        const char* name;
        Platform::Text** field;
    };
    const Row rows[] = {{"CARDS", "TxtCardAmount", &r.TxtCardAmount},
                        {"GOLD", "TxtGoldAmount", &r.TxtGoldAmount},
                        {"GEMS", "TxtGemAmount", &r.TxtGemAmount}};
    // Rows land at 130, 40 and -50. The chances line at -140 is the next step of the same 90, so a
    // fourth row would need it moved.
    float y = 130.0f;
    for (const Row& row : rows) {
        Screen::TextIn(own, {.name = std::string("Lbl") + row.label,
                             .position = {-150.0f, y},
                             .size = {220.0f, 60.0f},
                             .text = row.label,
                             .fontSize = 38.0f,
                             .color = Palette::HINT});
        *row.field = Text(own, row.name, {110.0f, y}, {300.0f, 70.0f}, 52.0f);
        y -= 90.0f;
    }
    r.TxtRarityChances =
        Text(own, "TxtRarityChances", {0.0f, -140.0f}, {520.0f, 60.0f}, 38.0f, Palette::MIST);
}

// Takes the place of OneBox for this design, so BoxContainer, the rarity frame and the single
// box's texts are not set.
void Chest(SceneObject& panel, OfferPopupReferences& r) {
    SceneObject& titles =
        Screen::Rect(panel, {.name = "GoBoxTitles", .position = {-320.0f, 80.0f}, .size = {620.0f, 420.0f}})
            ->Object();
    for (int i = 0; i < CHEST_TITLES; ++i) {
        SceneObject& row = Screen::Rect(titles, {.name = "OfferPopupBoxTitleInfoUI" + std::to_string(i),
                                                 .position = {0.0f, 150.0f - 100.0f * i},
                                                 .size = {600.0f, 90.0f}})
                               ->Object();
        OfferPopupBoxTitleInfoUI::SceneReferences t;
        t.ImgFrame = Screen::Box(row, {.name = "ImgFrame", .size = {600.0f, 90.0f}, .color = Palette::MIST});
        Screen::Box(t.ImgFrame->Object(),
                    {.name = "ImgInner", .size = {588.0f, 78.0f}, .color = Palette::NIGHT});
        t.TxtBoxName = Text(row, "TxtBoxName", {-60.0f, 12.0f}, {440.0f, 50.0f}, 38.0f);
        t.TxtBoxRarity = Text(row, "TxtBoxRarity", {-60.0f, -26.0f}, {440.0f, 34.0f}, 28.0f);
        t.TxtAmount = Text(row, "TxtAmount", {230.0f, 0.0f}, {120.0f, 70.0f}, 52.0f, GOLD);
        auto* title = row.AddBehaviour<OfferPopupBoxTitleInfoUI>();
        title->SetSceneReferences(t);
        // Rows start hidden: a deal with two boxes activates two and can leave the others alone.
        row.SetActive(false);
        // Pushed from top to bottom, so index 0 is the uppermost row.
        r.BoxTitles.push_back(title);
    }
    SceneObject& contains = Screen::Box(panel, {.name = "OfferPopupBoxContainsUI",
                                                .position = {330.0f, 80.0f},
                                                .size = {560.0f, 400.0f},
                                                .color = Palette::NIGHT})
                                ->Object();
    OfferPopupBoxContainsUI::SceneReferences c;
    const struct {
        const char* label;
        const char* name;
        Platform::Text** field;
    } rows[] = {
        {"CARDS", "TxtCards", &c.TxtCards}, {"GOLD", "TxtGold", &c.TxtGold}, {"GEMS", "TxtGems", &c.TxtGems}};
    // Three rows and no chances line here, hence the wider step: 110, 0 and -110.
    float y = 110.0f;
    for (const auto& row : rows) {
        Screen::TextIn(contains, {.name = std::string("Lbl") + row.label,
                                  .position = {-150.0f, y},
                                  .size = {220.0f, 60.0f},
                                  .text = row.label,
                                  .fontSize = 38.0f,
                                  .color = Palette::HINT});
        *row.field = Text(contains, row.name, {110.0f, y}, {300.0f, 70.0f}, 52.0f);
        y -= 110.0f;
    }
    auto* ui = contains.AddBehaviour<OfferPopupBoxContainsUI>();
    ui->SetSceneReferences(c);
    r.BoxContains = ui;
}

// `r` is a local of the calling builder, so the popup must not hold on to its address after this
// call. The widgets it points to live on in the scene under `root`.
template <typename TPopup>
void Finish(SceneObject& root, const Tessaly::UI::PopupFrame::Frame& frame, const OfferPopupReferences& r) {
    auto* popup = root.AddBehaviour<TPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

// The contents kind is a template argument, not a parameter, so each instantiation keeps the plain
// form, taking only the root, that the template constants below are given.
template <typename TPopup, Contents C>
void BuildOneBoxPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    OfferPopupReferences r;
    Header(*frame.Panel, r);
    OneBox(*frame.Panel, r, C);
    Extras(*frame.Panel, r, true);
    Foot(*frame.Panel, r);
    Finish<TPopup>(root, frame, r);
}

// Runs the sections in the same order as the one-box popups, with the countdown strip added; only
// this builder sets TxtTimer.
void BuildDailyOfferPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    OfferPopupReferences r;
    Header(panel, r);
    SceneObject& timer =
        Screen::Box(
            panel,
            {.name = "GoTimer", .position = {0.0f, 305.0f}, .size = {460.0f, 56.0f}, .color = Palette::NIGHT})
            ->Object();
    Screen::TextIn(timer, {.name = "LblEndsIn",
                           .position = {-130.0f, 0.0f},
                           .size = {180.0f, 50.0f},
                           .text = "ENDS IN",
                           .fontSize = 32.0f,
                           .color = Palette::HINT});
    r.TxtTimer = Text(timer, "TxtTimer", {80.0f, 0.0f}, {280.0f, 50.0f}, 38.0f, GOLD);
    OneBox(panel, r, Contents::OwnTexts);
    Extras(panel, r, true);
    Foot(panel, r);
    Finish<DailyOfferPopup>(root, frame, r);
}

void BuildChestDealOfferPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    OfferPopupReferences r;
    Header(*frame.Panel, r);
    Chest(*frame.Panel, r);
    Extras(*frame.Panel, r, false);
    Foot(*frame.Panel, r);
    Finish<ChestDealOfferPopup>(root, frame, r);
}

}  // namespace

// Only the name and the builder's address are given here; the widgets come into being when the
// builder is called with a root object.
const Tessaly::Mvc::KViewTemplate DailyOfferPopup::TEMPLATE{DailyOfferPopup::POPUP_NAME,
                                                            &BuildDailyOfferPopup};
const Tessaly::Mvc::KViewTemplate StarterOfferPopup::TEMPLATE{
    StarterOfferPopup::POPUP_NAME, &BuildOneBoxPopup<StarterOfferPopup, Contents::Panel>};
const Tessaly::Mvc::KViewTemplate SuperDealOfferPopup::TEMPLATE{
    SuperDealOfferPopup::POPUP_NAME, &BuildOneBoxPopup<SuperDealOfferPopup, Contents::Panel>};
// Uses its own amount texts like the daily offer, where the starter and super deals use the shared
// contents panel.
const Tessaly::Mvc::KViewTemplate MegaDealOfferPopup::TEMPLATE{
    MegaDealOfferPopup::POPUP_NAME, &BuildOneBoxPopup<MegaDealOfferPopup, Contents::OwnTexts>};
const Tessaly::Mvc::KViewTemplate ChestDealOfferPopup::TEMPLATE{ChestDealOfferPopup::POPUP_NAME,
                                                                &BuildChestDealOfferPopup};

}  // namespace Tessaly::Swishvale::Store
