/*
 * Builds the two object trees that the board and the slots of its strip are made from. Each
 * builder adds its objects, gathers pointers to them in a SceneReferences struct and hands the
 * struct to the behaviour it attaches once the parts exist. The clips find their targets by object
 * name, so a name given in a builder and the matching string in a clip have to change together.
 * Parts built later lie over those built earlier, which makes the build order the layering order
 * too. The players rest in an empty idle state until one of their named states is played.
 */
#include <memory>
#include <string>

#include "cards/presentation/DezaZevorGameplayHiddenCardItem.h"
#include "cards/presentation/DezaZevorGameplaySelectedCardItem.h"
#include "cards/presentation/DezaZevorGameplayShuffleCardItem.h"
#include "cards/presentation/DezaZevorGameplayView.h"
#include "cards/presentation/DezaZevorWidgets.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/HorizontalScrollStrip.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The DezaZevor board on a 1920 x 1080 canvas (origin at the centre): the strip of rounds
// along the top, the four hidden cards in a row in the middle with the four shuffle cards
// over them, the collect button at the bottom right. A hidden card turns over in 0.4 s (its
// face from 0.2 s, the pick's effect at the end); a shuffle card shows its face from 0.15 s
// to 0.75 s of its 0.9 s turn; the shuffle sways the cards for 1.2 s and turns them at 0.05 s.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = DezaZevorWidgets;
using Hidden = DezaZevorGameplayHiddenCardItem;

constexpr Vec2 CARD_SIZE{250.0f, 340.0f};
// The centres are 360 apart and even about the middle: with cards 250 wide the gaps are 110 and
// the row runs from -665 to 665. Hidden and shuffle cards share these places, so going from one
// set to the other moves nothing.
constexpr float CARD_XS[] = {-540.0f, -180.0f, 180.0f, 540.0f};
constexpr float CARD_Y = -60.0f;
constexpr Vec2 SLOT_SIZE{130.0f, 180.0f};
constexpr float FLIP_SECONDS = 0.4f;
constexpr float SHUFFLE_FLIP_SECONDS = 0.9f;
// Shorter than the view's own SHUFFLE_SECONDS of 1.25, so a clip started with the round is over
// 0.05 s before the hidden cards are laid out. Lengthening it past that would let the layout step
// cut into the sway.
constexpr float SHUFFLE_SECONDS = 1.2f;
constexpr float EFFECT_SECONDS = 0.8f;
constexpr const char* IDLE = "Idle";

// Gives the object a player whose default state is a clip of zero length without keys, so nothing
// on the object is animated until another state is played. The callers add their own states to the
// player returned.
Platform::AnimationPlayer* Animator(SceneObject& object) {
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(IDLE, std::make_shared<AnimationClip>(IDLE, 0.0f));
    animator->SetDefaultState(IDLE);
    return animator;
}

// The card's back: its colour with a "?".
SceneObject& CardBack(SceneObject& card, const char* name) {
    SceneObject& back =
        Screen::Box(card, {.name = name, .size = CARD_SIZE, .color = Widgets::CARD_BACK})->Object();
    // 40 less than the card each way, 210 by 300, which leaves a rim of 20 in the back's colour.
    Screen::Box(back, {.name = "ImgInlay",
                       .size = {CARD_SIZE.x - 40.0f, CARD_SIZE.y - 40.0f},
                       .color = Palette::NIGHT_LIGHT});
    Screen::Bordered(back, {.name = "TxtBack",
                            .size = {200.0f, 140.0f},
                            .text = "?",
                            .fontSize = 120.0f,
                            .color = Palette::ORANGE});
    return back;
}

// What CardFront built, returned as plain pointers into the scene. Hidden and shuffle cards have
// separate SceneReferences types, so each builder copies the pointers into its own.
struct Face {
    SceneObject* Revealed = nullptr;
    SceneObject* Card = nullptr;
    SceneObject* Foul = nullptr;
    Widgets::CardFace Look;
};

// The revealed side: the prize or filler card, or the foul card.
Face CardFront(SceneObject& card) {
    Face face;
    // Parent of both the card and the foul side: switching this one object shows or hides the
    // whole front, while its two children decide what the front displays. That choice is not made
    // here.
    face.Revealed = &Screen::Fill(card, "RevealedCard");
    face.Card = &Screen::Fill(*face.Revealed, "CardContainer");
    face.Look = Widgets::BuildCardFace(*face.Card, CARD_SIZE);
    face.Foul =
        &Screen::Box(*face.Revealed, {.name = "FoulCardContainer", .size = CARD_SIZE, .color = Widgets::FOUL})
             ->Object();
    Screen::Bordered(*face.Foul,
                     {.name = "TxtFoul", .size = {230.0f, 90.0f}, .text = "FOUL", .fontSize = 72.0f});
    // A card starts face down; the flip clips switch this object on by its name, "RevealedCard".
    face.Revealed->SetActive(false);
    return face;
}

// An effect shown for a moment around the card: its own player plays `state`.
Platform::AnimationPlayer* Effect(SceneObject& card, const char* name, const char* state,
                                  Platform::Color color) {
    // The effect sits on a child with a player of its own, apart from the card's player that runs
    // the flip. The clip's "Glow" is therefore looked up under this child, and both effects of a
    // card can use the same name.
    SceneObject& effect = Screen::Fill(card, name);
    SceneObject& glow =
        Screen::Cover(effect,
                      {.name = "Glow", .color = color.WithAlpha(0.45f), .blocking = false, .inset = -18.0f})
            ->Object();
    glow.SetActive(false);
    Platform::AnimationPlayer* animator = Animator(effect);
    auto clip = std::make_shared<AnimationClip>(state, EFFECT_SECONDS);
    // The last key falls on the end of the clip, so the glow switches itself off after 0.8 s and
    // is back in the inactive state it was built with.
    clip->AddActiveKeys("Glow", {{0.0f, true}, {EFFECT_SECONDS, false}});
    animator->AddState(state, clip);
    return animator;
}

// Builds one tappable card; slot counts from 1 and goes into the object's name. The card is left
// inactive, and its behaviour gets the references only when all of them are filled.
Hidden* BuildHiddenCard(SceneObject& parent, int slot, float x) {
    SceneObject& card = Screen::Rect(parent, {.name = "DezaZevorHiddenCard_" + std::to_string(slot),
                                              .position = {x, CARD_Y},
                                              .size = CARD_SIZE})
                            ->Object();
    // An invisible image of the card's size, there to give the button an area that takes taps.
    auto* target = card.AddBehaviour<Platform::Image>();
    target->SetColor(Platform::Color::Clear());
    auto* button = card.AddBehaviour<Platform::Button>();
    // Without a transition the button does not change the card's look when pressed; the flip is
    // the visible answer to a tap.
    button->SetTransition(Platform::Selectable::Transition::None);
    Hidden::SceneReferences r;
    r.BtnCard = button;
    // Both effects are built before the back and the front, so the glow lies behind the card and
    // shows only where it reaches past the edge.
    r.RightCardAnimator = Effect(card, "RightCardEffect", Hidden::RIGHT_CARD_STATE, Palette::GREEN);
    r.WrongCardAnimator = Effect(card, "FoulCardEffect", Hidden::FOUL_CARD_STATE, Widgets::FOUL);
    r.CardBackContainer = &CardBack(card, "CardBack");
    const Face face = CardFront(card);
    r.RevealedCardContainer = face.Revealed;
    r.CardContainer = face.Card;
    r.FoulCardContainer = face.Foul;
    r.ImgCard = face.Look.ImgCard;
    r.ImgCardFrame = face.Look.ImgCardFrame;
    // The card's lower edge is at -170 and this box spans -275 to -185, so the hint starts 15
    // below the card. As a child it is hidden along with the card.
    SceneObject& hand =
        Screen::Rect(card, {.name = "HandAnimation", .position = {0.0f, -230.0f}, .size = {200.0f, 90.0f}})
            ->Object();
    Screen::Disc(hand,
                 {.name = "ImgHand", .position = {0.0f, 20.0f}, .radius = 30.0f, .color = Palette::CREAM});
    Screen::TextIn(hand, {.name = "TxtHand",
                          .position = {0.0f, -30.0f},
                          .size = {200.0f, 40.0f},
                          .text = "TAP!",
                          .fontSize = 34.0f,
                          .color = Palette::ORANGE});
    hand.SetActive(false);
    r.HandAnimationContainer = &hand;

    r.CardAnimator = Animator(card);
    auto flip = std::make_shared<AnimationClip>(Hidden::FLIP_STATE, FLIP_SECONDS);
    // Back and front swap in the same instant, at 0.2 s of 0.4 s, so there is no moment with both
    // or neither. No key turns the back on again, unlike in the shuffle card's clip. The event
    // waits for the end so that the pick's effect follows a finished turn.
    flip->AddActiveKeys("CardBack", {{FLIP_SECONDS * 0.5f, false}})
        .AddActiveKeys("RevealedCard", {{FLIP_SECONDS * 0.5f, true}})
        .AddEvent(FLIP_SECONDS, Hidden::PLAY_SELECTED_CARD_EVENT);
    r.CardAnimator->AddState(Hidden::FLIP_STATE, flip);
    auto* view = card.AddBehaviour<Hidden>();
    view->SetSceneReferences(r);
    card.SetActive(false);
    return view;
}

// Same back and front as a hidden card but no button, effects or hand, so it is for show only. The
// name built from index is what ShuffleAnimation uses to find the card.
DezaZevorGameplayShuffleCardItem* BuildShuffleCard(SceneObject& parent, int index, float x) {
    SceneObject& card = Screen::Rect(parent, {.name = "ShuffleCard_" + std::to_string(index),
                                              .position = {x, CARD_Y},
                                              .size = CARD_SIZE})
                            ->Object();
    DezaZevorGameplayShuffleCardItem::SceneReferences r;
    r.CardBackContainer = &CardBack(card, "CardBack");
    const Face face = CardFront(card);
    r.RevealedCardContainer = face.Revealed;
    r.CardContainer = face.Card;
    r.FoulCardContainer = face.Foul;
    r.ImgCard = face.Look.ImgCard;
    r.ImgCardFrame = face.Look.ImgCardFrame;
    r.Animator = Animator(card);
    auto flip =
        std::make_shared<AnimationClip>(DezaZevorGameplayShuffleCardItem::FLIP_STATE, SHUFFLE_FLIP_SECONDS);
    // The face is up for 0.6 s and the card ends on its back, which matches the face-down hidden
    // cards that take its place.
    flip->AddActiveKeys("CardBack", {{0.15f, false}, {0.75f, true}})
        .AddActiveKeys("RevealedCard", {{0.15f, true}, {0.75f, false}});
    r.Animator->AddState(DezaZevorGameplayShuffleCardItem::FLIP_STATE, flip);
    auto* view = card.AddBehaviour<DezaZevorGameplayShuffleCardItem>();
    view->SetSceneReferences(r);
    card.SetActive(false);
    return view;
}

// The shuffle: the cards turn over at once, then sway to and fro.
Platform::AnimationPlayer* ShuffleAnimation(SceneObject& container) {
    Platform::AnimationPlayer* animator = Animator(container);
    auto clip = std::make_shared<AnimationClip>(DezaZevorGameplayView::SHUFFLE_STATE, SHUFFLE_SECONDS);
    // With the turn started at 0.05 s, the faces show from about 0.20 s to 0.80 s of this clip.
    // The cards are thus face down again before the sway starts at 0.9 s.
    clip->AddEvent(0.05f, DezaZevorGameplayView::SHUFFLE_CARD_EVENT);
    // Runs from 1 to 4 to match the names of the shuffle cards; a fifth card would need this bound
    // raised to sway with the rest.
    for (int i = 1; i <= 4; ++i) {
        // Neighbours lean opposite ways: card 1 gets -8 and so goes to -8 at 1.0 s and 8 at 1.1 s,
        // while card 2 does the reverse.
        const float sway = (i % 2 == 0 ? 1.0f : -1.0f) * 8.0f;
        // The second zero key, at 0.9 s, holds the sway back; without it the card would start
        // leaning from the first moment. The closing zero leaves the card straight.
        clip->AddFloatCurve(
            "ShuffleCard_" + std::to_string(i),
            AnimationCurve(
                {{0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, sway}, {1.1f, -sway}, {SHUFFLE_SECONDS, 0.0f}}),
            AnimationClip::LocalRotation());
    }
    animator->AddState(DezaZevorGameplayView::SHUFFLE_STATE, clip);
    return animator;
}

// Fills the four strip entries of r and makes no slot itself. The number of slots depends on the
// run, so the view receives the template to make them from.
void BuildStrip(SceneObject& root, DezaZevorGameplayView::SceneReferences& r) {
    SceneObject& strip = Screen::Rect(root, {.name = "ScrollSelectedItemContainer",
                                             .position = {0.0f, 330.0f},
                                             .size = {1600.0f, 230.0f}})
                             ->Object();
    const Components::UI::HorizontalScrollStrip row = Components::UI::MakeHorizontalScrollStrip(
        strip, "SelectedItemContainer", Palette::PANEL, 24.0f, 18.0f);
    Platform::RectTransform* content = row.Content;
    Components::UI::KScrollRect* scroll = row.Scroll;
    Platform::HorizontalLayoutGroup* layout = row.Layout;
    r.ScrollSelectedItemContainer = scroll;
    r.SelectedItemContainer = &content->Object();
    r.SelectedItemLayout = layout;
    r.SelectedItemTemplate = &DezaZevorGameplaySelectedCardItem::TEMPLATE;
}

void BuildDezaZevorGameplayView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    DezaZevorGameplayView::SceneReferences r;
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    BuildStrip(root, r);

    SceneObject& hidden = Screen::Fill(root, "HiddenCardContainer");
    r.HiddenContainerGroup = hidden.AddBehaviour<Platform::CanvasGroup>();
    // The cards are numbered from 1 but listed from 0: slot 1 is entry 0, at x -540.
    for (int i = 0; i < 4; ++i) r.HiddenCardItemList.push_back(BuildHiddenCard(hidden, i + 1, CARD_XS[i]));
    // Built after the hidden cards so that the shuffle cards cover them.
    SceneObject& shuffle = Screen::Fill(root, "ShuffleCardContainer");
    r.ShuffleContainerGroup = shuffle.AddBehaviour<Platform::CanvasGroup>();
    for (int i = 0; i < 4; ++i) r.ShuffleCardItemList.push_back(BuildShuffleCard(shuffle, i + 1, CARD_XS[i]));
    r.ShuffleAnimator = ShuffleAnimation(shuffle);

    Screen::TextIn(root, {.name = "TxtPick",
                          .position = {0.0f, -330.0f},
                          .size = {1000.0f, 60.0f},
                          .text = "PICK A CARD, AVOID THE FOUL",
                          .fontSize = 40.0f,
                          .color = Palette::MIST});
    // The shadow is looked up below as this name followed by "Shadow", so renaming the button
    // means changing that string as well.
    r.BtnCollect = Screen::Button(root, {.name = "Btn_DezaZevor_Collect",
                                         .position = {720.0f, -430.0f},
                                         .size = {340.0f, 110.0f},
                                         .color = Palette::GREEN,
                                         .text = "COLLECT"});
    // Shown and hidden with the button, so it has no shadow of its own.
    if (SceneObject* shadow = root.FindChild("Btn_DezaZevor_CollectShadow")) shadow->SetActive(false);
    r.BtnCollect->Object().SetActive(false);
    // Has to come last: SetSceneReferences also hooks the shuffle clip's event, so the shuffle
    // player and its clip must already be in place.
    root.AddBehaviour<DezaZevorGameplayView>()->SetSceneReferences(r);
}

void BuildSelectedCardItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(SLOT_SIZE);
    DezaZevorGameplaySelectedCardItem::SceneReferences r;
    r.SlotContainer =
        &Screen::Box(root, {.name = "SlotContainer", .size = SLOT_SIZE, .color = Palette::NIGHT_LIGHT})
             ->Object();
    // Leaves a rim of 10 of the slot's colour on each side, as 130 by 180 becomes 110 by 160.
    r.GuaranteeContainer = &Screen::Box(root, {.name = "GuaranteeContainer",
                                               .size = {SLOT_SIZE.x - 20.0f, SLOT_SIZE.y - 20.0f},
                                               .color = Palette::ORANGE_DARK})
                                ->Object();
    Screen::TextIn(*r.GuaranteeContainer, {.name = "TxtSafe",
                                           .position = {0.0f, -40.0f},
                                           .size = {110.0f, 36.0f},
                                           .text = "SAFE",
                                           .fontSize = 30.0f,
                                           .color = Palette::ORANGE});
    // Covers the slot and its "SAFE" mark once switched on; the slot starts without a card. The
    // face comes from the same helper as on the board, only at slot size.
    SceneObject& card = Screen::Fill(root, "CardContainer");
    r.CardContainer = &card;
    r.CardContainerGroup = card.AddBehaviour<Platform::CanvasGroup>();
    const Widgets::CardFace face = Widgets::BuildCardFace(card, SLOT_SIZE);
    r.ImgCard = face.ImgCard;
    r.ImgCardFrame = face.ImgCardFrame;
    card.SetActive(false);
    // Added after the card so that the number stays readable on top of it. The disc reaches up to
    // 88, just inside the slot's upper edge at 90.
    Screen::Disc(root,
                 {.name = "ImgNumber", .position = {0.0f, 58.0f}, .radius = 30.0f, .color = Palette::CREAM});
    r.TxtSlotNumber = Screen::TextIn(root, {.name = "TxtSlotNumber",
                                            .position = {0.0f, 58.0f},
                                            .size = {60.0f, 44.0f},
                                            .text = "0",
                                            .fontSize = 36.0f,
                                            .color = Palette::ORANGE});
    root.AddBehaviour<DezaZevorGameplaySelectedCardItem>()->SetSceneReferences(r);
}

}  // namespace

// The builders are private to this file, so other code gets at them through these two templates.
const Tessaly::Mvc::KViewTemplate DezaZevorGameplayView::TEMPLATE{"DezaZevorGameplayView",
                                                                  &BuildDezaZevorGameplayView};
const Tessaly::Mvc::KViewTemplate DezaZevorGameplaySelectedCardItem::TEMPLATE{
    "DezaZevorGameplaySelectedCardItem", &BuildSelectedCardItem};

}  // namespace Tessaly::Swishvale::Cards
