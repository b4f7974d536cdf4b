/*
 * Builds the card-pack popup's scene in code and registers the builder as the popup's template.
 * Pack, card row, picked-card info and summary are laid out in turn, and their objects are noted
 * in one shared reference bundle that the popup receives at the end. Clips find their targets by
 * path from the object carrying the player, so object names and path strings have to agree. Two
 * players are used, one on the content and one on the picked card's container. The swipe and the
 * info pop each finish with an end event.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/presentation/CharacterCardPackItemUI.h"
#include "characters/presentation/CharacterCardPackPopup.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/views/AnimViewController.h"

// The card-pack popup on a wide panel: the rarity glow behind everything; the closed pack in
// the middle with its two glows, the ripped halves hidden until the swipe; the row of four
// card places the cards arrive at (the opening state of a pack of n cards slides the row so
// its n cards stand centred); the picked card's name, rarity, level and count slider around
// the centre; the you-got title with Collect All. A clear step button over everything takes
// the taps between the steps.
namespace Tessaly::Swishvale::Characters {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;

constexpr Platform::Vec2 PANEL_SIZE{1600.0f, 960.0f};
// Centre to centre. With places 240 wide this leaves a gap of 80 between neighbours.
constexpr float SLOT_SPACING = 320.0f;
constexpr float SLOT_Y = 60.0f;
constexpr const char* CONTENT = "Content";
// Used both as the object's name in BuildPack and as the clip path, so the two can't drift apart.
// It is relative to the content object, which carries the player.
constexpr const char* PACK_PATH = "PackContainer";
// Written out by hand, so it has to match the names given in BuildCards; after a rename there, the
// opening clips would no longer find the row.
constexpr const char* CARD_CONTENT_PATH = "CardContainer/ClosedCardContent";
constexpr const char* IDLE_STATE = "CardPackPopupIdle";
constexpr const char* SELECTED_SHOW_STATE = "SelectedCardContainerShow";
constexpr float SWIPE_SECONDS = 0.8f;
constexpr float OPENING_SECONDS = 0.4f;
constexpr float SELECTED_SHOW_SECONDS = 0.35f;
// The glows are see-through; the popup tints them in a rarity's colour and keeps the alpha.
constexpr Platform::Color GLOW = Platform::Color::FromBytes(255, 255, 255, 70);
// The inner disc lies over the outer one, so the centre looks denser: with ordinary blending,
// alphas of about 0.24 and 0.43 add up to about 0.56.
constexpr Platform::Color GLOW_OUTER = Platform::Color::FromBytes(255, 255, 255, 60);
constexpr Platform::Color GLOW_INNER = Platform::Color::FromBytes(255, 255, 255, 110);

// Registers six states on the content's player: idle, the swipe and one opening per card count
// from 1 to 4. The idle clip has no length and no curves, so it moves nothing.
void AddPopupStates(Platform::AnimationPlayer& animator) {
    animator.AddState(IDLE_STATE, std::make_shared<AnimationClip>(IDLE_STATE, 0.0f));
    // The pack shakes, tears, and its top flies off; the end brings the cards.
    auto swipe = std::make_shared<AnimationClip>(CharacterCardPackPopup::PACK_SWIPE_ANIMATION, SWIPE_SECONDS);
    // The shake is over at 0.3 s, and at that same moment the closed image goes off and both
    // halves come on, so neither a gap nor an overlap shows. The top half starts at y 140, its
    // resting place from BuildPack, and rises 380 units by 0.8 s; another start value would make
    // it jump at the tear. The keys at 0.0 put the closed pack back whenever the clip starts
    // again.
    swipe
        ->AddFloatCurve(PACK_PATH,
                        AnimationCurve::Flat({{0.0f, 0.0f}, {0.1f, -5.0f}, {0.2f, 5.0f}, {0.3f, 0.0f}}),
                        AnimationClip::LocalRotation())
        .AddActiveKeys(std::string(PACK_PATH) + "/ImgClosedCardPack", {{0.0f, true}, {0.3f, false}})
        .AddActiveKeys(std::string(PACK_PATH) + "/ImgOpenedCardPackBottom", {{0.0f, false}, {0.3f, true}})
        .AddActiveKeys(std::string(PACK_PATH) + "/ImgOpenedCardPackTop", {{0.0f, false}, {0.3f, true}})
        .AddFloatCurve(std::string(PACK_PATH) + "/ImgOpenedCardPackTop",
                       AnimationCurve::Flat({{0.3f, 140.0f}, {SWIPE_SECONDS, 520.0f}}),
                       AnimationClip::LocalPositionY())
        .AddEvent(SWIPE_SECONDS, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator.AddState(CharacterCardPackPopup::PACK_SWIPE_ANIMATION, swipe);
    // Starts at 1 because the index is the card count itself. The shift is half the width of the
    // unused places: 480 for one card, 320 for two, 160 for three, 0 for four. Two cards at -480
    // and -160 thus end up at -160 and 160.
    for (int n = 1; n <= CharacterCardPackPopup::OPENING_STATE_COUNT; ++n) {
        // The row's first n places, centred.
        const float shift = SLOT_SPACING * (CharacterCardPackPopup::OPENING_STATE_COUNT - n) / 2.0f;
        const std::string name = CharacterCardPackPopup::OpeningState(n);
        auto opening = std::make_shared<AnimationClip>(name, OPENING_SECONDS);
        // The x curve has the same value at both ends, so it holds the row at its shift while the
        // scale grows from 0.6 past full size to 1. These clips carry no END_EVENT, unlike the
        // swipe, so code that must follow an arrival can't wait for that event here.
        opening
            ->AddFloatCurve(CARD_CONTENT_PATH,
                            AnimationCurve::Flat({{0.0f, shift}, {OPENING_SECONDS, shift}}),
                            AnimationClip::LocalPositionX())
            .AddFloatCurve(CARD_CONTENT_PATH,
                           AnimationCurve::Flat({{0.0f, 0.6f}, {0.25f, 1.06f}, {OPENING_SECONDS, 1.0f}}),
                           AnimationClip::UniformScale());
        animator.AddState(name, opening);
    }
}

// Fills the pack's entries in the bundle and returns the container for the caller to store. The
// glows are created before the pack images, which keeps them behind the pack.
SceneObject& BuildPack(SceneObject& content, CharacterCardPackPopup::SceneReferences& r) {
    SceneObject& pack =
        Screen::Rect(content, {.name = PACK_PATH, .position = {0.0f, 0.0f}, .size = {400.0f, 520.0f}})
            ->Object();
    for (int i = 0; i < 2; ++i)
        r.ImgPackGlowList.push_back(Screen::Disc(pack, {.name = "ImgPackGlow_" + std::to_string(i + 1),
                                                        .radius = i == 0 ? 260.0f : 200.0f,
                                                        .color = i == 0 ? GLOW_OUTER : GLOW_INNER}));
    // The halves tile the closed image exactly: it spans y -210 to 210, the bottom half -210 to 70
    // and the top half 70 to 210. Changing one size or position means changing the others, or the
    // pack jumps when the swipe swaps them.
    r.ImgClosedCardPack = Screen::Box(pack, {.name = "ImgClosedCardPack", .size = {320.0f, 420.0f}});
    r.ImgOpenedCardPackBottom = Screen::Box(
        pack, {.name = "ImgOpenedCardPackBottom", .position = {0.0f, -70.0f}, .size = {320.0f, 280.0f}});
    r.ImgOpenedCardPackTop = Screen::Box(
        pack, {.name = "ImgOpenedCardPackTop", .position = {0.0f, 140.0f}, .size = {320.0f, 140.0f}});
    // Both halves start hidden because the closed image stands in the same place; the swipe clip
    // turns them on.
    r.ImgOpenedCardPackBottom->Object().SetActive(false);
    r.ImgOpenedCardPackTop->Object().SetActive(false);
    return pack;
}

// Makes two sibling layers under one container: fixed places that mark where cards belong, and the
// row node that the opening clips shift and scale.
void BuildCards(SceneObject& content, CharacterCardPackPopup::SceneReferences& r) {
    SceneObject& cards = Screen::Fill(content, "CardContainer");
    SceneObject& places = Screen::Fill(cards, "AnimationCardItemList");
    // One count drives both the places and the opening clips, so they stay in step. Raising it to
    // 5 would put the outer card edges at 760, just inside the panel's half width of 800; 6 would
    // reach 920 and stick out.
    for (int i = 0; i < CharacterCardPackPopup::OPENING_STATE_COUNT; ++i) {
        // Centres the places around zero: for four of them the offsets are -1.5, -0.5, 0.5 and 1.5
        // spacings, giving x -480, -160, 160 and 480.
        const float x = SLOT_SPACING * (i - (CharacterCardPackPopup::OPENING_STATE_COUNT - 1) / 2.0f);
        r.AnimationCardItemList.push_back(&Screen::Rect(places, {.name = "CardPlace_" + std::to_string(i + 1),
                                                                 .position = {x, SLOT_Y},
                                                                 .size = {240.0f, 320.0f}})
                                               ->Object());
    }
    // Created empty, and filling the same parent as the places, so a place's position means the
    // same spot here until an opening clip shifts the row.
    r.RtClosedCardContent = &Platform::RectTransform::Of(Screen::Fill(cards, "ClosedCardContent"));
    r.GoCardContainer = &cards;
}

// The texts and the slider sit in a child named Info, which is what the show clip scales; the
// container's own scale stays untouched.
void BuildSelectedCard(SceneObject& content, CharacterCardPackPopup::SceneReferences& r) {
    SceneObject& selected = Screen::Fill(content, "SelectedCardContainer");
    selected.AddBehaviour<Platform::CanvasGroup>();
    SceneObject& info = Screen::Fill(selected, "Info");
    r.TxtCharacterName = Screen::Bordered(
        info,
        {.name = "TxtCharacterName", .position = {0.0f, 370.0f}, .size = {900.0f, 90.0f}, .fontSize = 76.0f});
    r.TxtCharacterRarity = Screen::Bordered(info, {.name = "TxtCharacterRarity",
                                                   .position = {0.0f, 300.0f},
                                                   .size = {600.0f, 60.0f},
                                                   .fontSize = 48.0f});
    r.TxtCharacterLevel = Screen::Bordered(info, {.name = "TxtCharacterLevel",
                                                  .position = {-470.0f, 60.0f},
                                                  .size = {360.0f, 70.0f},
                                                  .fontSize = 54.0f,
                                                  .color = Palette::ORANGE});
    r.Slider = Screen::ProgressSlider(info, {.name = "Slider",
                                             .position = {0.0f, -340.0f},
                                             .size = {520.0f, 54.0f},
                                             .fillColor = Palette::GREEN});
    // A child of the slider, so the count moves and hides together with the bar.
    r.TxtSliderCardCount = Screen::Bordered(
        r.Slider->Object(), {.name = "TxtSliderCardCount", .size = {500.0f, 54.0f}, .fontSize = 42.0f});
    // Sits just right of the slider: the bar ends at x 260 and the disc begins at 264. A wider
    // slider would run under it.
    Platform::Image* upgrade = Screen::Disc(info, {.name = "UpgradeContainer",
                                                   .position = {300.0f, -340.0f},
                                                   .radius = 36.0f,
                                                   .color = Palette::GREEN});
    Screen::Bordered(upgrade->Object(),
                     {.name = "TxtUpgrade", .size = {60.0f, 60.0f}, .text = "^", .fontSize = 48.0f});
    r.GoUpgradeContainer = &upgrade->Object();
    r.GoTxtUpgradeAvailable = &Screen::Bordered(info, {.name = "TxtUpgradeAvailable",
                                                       .position = {0.0f, -410.0f},
                                                       .size = {700.0f, 60.0f},
                                                       .text = "UPGRADE AVAILABLE!",
                                                       .fontSize = 46.0f,
                                                       .color = Palette::GREEN})
                                   ->Object();
    // The info pops in each time the container shows; its end starts the count slider.
    auto* animator = selected.AddBehaviour<Platform::AnimationPlayer>();
    auto show = std::make_shared<AnimationClip>(SELECTED_SHOW_STATE, SELECTED_SHOW_SECONDS);
    // The path starts at the container, since this player sits on it and not on the content. The
    // scale overshoots to 1.05 and must end at 1, or the info would stay at the wrong size.
    show->AddFloatCurve("Info",
                        AnimationCurve::Flat({{0.0f, 0.7f}, {0.2f, 1.05f}, {SELECTED_SHOW_SECONDS, 1.0f}}),
                        AnimationClip::UniformScale())
        .AddEvent(SELECTED_SHOW_SECONDS, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator->AddState(SELECTED_SHOW_STATE, show);
    auto* controller = selected.AddBehaviour<Tessaly::UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    r.SelectedCardContainerAnimViewController = controller;
    r.GoSelectedCardContainer = &selected;
    // Hidden only after its children, player and controller are in place.
    selected.SetActive(false);
}

// Builds from back to front, since later siblings lie on top: glow, pack, cards, picked card,
// summary, then the step cover. The popup behaviour comes last, when there is a full bundle to
// give it.
void BuildCharacterCardPackPopup(SceneObject& root) {
    // Registers the card's template along with the popup, because the bundle below carries only
    // its name and that name has to be known when a card is created.
    CharacterCardPackItemUI::RegisterTemplate();
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    CharacterCardPackPopup::SceneReferences r;
    r.PrefabCharacterCardPackItemUI = CharacterCardPackItemUI::TEMPLATE_NAME;

    SceneObject& content = Screen::Fill(panel, CONTENT);
    r.ImgGlow = Screen::Disc(content,
                             {.name = "ImgGlow", .position = {0.0f, 40.0f}, .radius = 380.0f, .color = GLOW});
    r.GoPackContainer = &BuildPack(content, r);
    BuildCards(content, r);
    BuildSelectedCard(content, r);

    SceneObject& youGot = Screen::Fill(content, "YouGotContainer");
    Screen::Bordered(youGot, {.name = "TxtYouGot",
                              .position = {0.0f, 380.0f},
                              .size = {800.0f, 100.0f},
                              .text = "YOU GOT",
                              .fontSize = 84.0f,
                              .color = Palette::ORANGE});
    r.BtnCollectAll = Screen::Button(youGot, {.name = "BtnCollectAll",
                                              .position = {0.0f, -385.0f},
                                              .size = {460.0f, 120.0f},
                                              .text = "COLLECT ALL",
                                              .textColor = Palette::NIGHT});
    r.GoYouGotContainer = &youGot;
    youGot.SetActive(false);

    auto* animator = content.AddBehaviour<Platform::AnimationPlayer>();
    // The states are added before the controller gets the player, so it never holds one without
    // them.
    AddPopupStates(*animator);
    auto* controller = content.AddBehaviour<Tessaly::UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    r.AnimatorCardPackPopup = animator;
    r.AnimViewController = controller;

    // Last, so it is the topmost target while it shows.
    Platform::Image* step =
        Screen::Cover(root, {.name = "BtnStep", .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    // The cover is fully transparent yet spans the whole root, above the cards and Collect All.
    // Those can be tapped only once it is hidden.
    r.BtnStep = step->Object().AddBehaviour<Platform::Button>();

    // Between this call and SetSceneReferences the popup's pointers are still null, so nothing
    // that runs when the behaviour is added may use them.
    auto* popup = root.AddBehaviour<CharacterCardPackPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The bundle is a local that ends with this function; the popup keeps its own as a value
    // member, and the scene objects it points to live on.
    popup->SetSceneReferences(r);
}

}  // namespace

// Pairs the popup's name with its builder. The builder has no linkage outside this source file, so
// other code reaches it through this object.
const Tessaly::Mvc::KViewTemplate CharacterCardPackPopup::TEMPLATE{
    Application::Helpers::PopupHelper::CHARACTER_CARD_PACK_POPUP, &BuildCharacterCardPackPopup};

}  // namespace Tessaly::Swishvale::Characters
