/*
 * Builds the object tree of one character item in code and offers the builder as the view's
 * TEMPLATE. For each look, BuildCharacterItemView fills a child of the root, draws the common card
 * into it with Card and adds the look's own parts; Look then attaches the behaviour, hands it the
 * collected pointers and switches the child off. Creation order matters, since later children are
 * drawn over earlier ones. The CharacterItemView itself is added to the root last, once the
 * references to all looks and the badge are complete.
 */
#include <memory>
#include <string>

#include "characters/presentation/CharacterItemView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The character item (280 x 420), one child per look over the same card: the rarity frame round
// the period's card, the picture, the name at the foot, the total level in a disc at the top
// left with the stars beside it. Normal is a tap on the card (Select); Selected shows Use or Info
// under the picture with the waiting cover on Use; Equipped says so; Locked dims the card under
// a lock with the unlock level, and its "UnlockAnimation" lifts the lock. The upgradable badge
// sits at the top right over every look.
namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 CARD{280.0f, 420.0f};
// Shared by the clip's length, its last scale key and its end event, so the three move together.
// It must stay above 0.3, the time of the middle key.
constexpr float UNLOCK_LENGTH = 0.8f;

// With withLevel false, TxtLevel and GoLevelContainer stay null and the star list stays empty, so
// such a look must also be drawn with withLevel false.
CharacterItemViewStateParts Card(SceneObject& look, bool withLevel) {
    CharacterItemViewStateParts parts;
    parts.ImgFrame = Screen::Box(look, {.name = "ImgFrame", .size = CARD, .color = Palette::MIST});
    // 14 less than the card each way, 266 x 406, which leaves a 7-unit rim of the frame visible on
    // every side.
    parts.ImgBg = Screen::Box(
        look, {.name = "ImgBg", .size = {CARD.x - 14.0f, CARD.y - 14.0f}, .color = Palette::NIGHT_LIGHT});
    parts.ImgCharacter = Screen::Disc(
        look, {.name = "ImgCharacter", .position = {0.0f, 20.0f}, .radius = 95.0f, .color = Palette::ORANGE});
    parts.TxtName = Screen::Bordered(
        look,
        {.name = "TxtName", .position = {0.0f, -110.0f}, .size = {CARD.x - 20.0f, 50.0f}, .fontSize = 38.0f});
    if (!withLevel) return parts;
    Platform::Image* level = Screen::Disc(look, {.name = "GoLevelContainer",
                                                 .position = {-100.0f, 170.0f},
                                                 .radius = 34.0f,
                                                 .color = Palette::NIGHT});
    // A child of the disc, so hiding the level container hides the number with it.
    parts.TxtLevel =
        Screen::Bordered(level->Object(), {.name = "TxtLevel", .size = {60.0f, 44.0f}, .fontSize = 36.0f});
    parts.GoLevelContainer = &level->Object();
    // Centres fall at x = -30, 10, 50 and 90. Draw lights the list from its front, so adding them
    // left to right makes the stars fill from the left.
    for (int star = 0; star < 4; ++star) {
        Platform::Image* image = Screen::Box(look, {.name = "ImgStar" + std::to_string(star),
                                                    .position = {-30.0f + star * 40.0f, 172.0f},
                                                    .size = {26.0f, 26.0f},
                                                    .color = Palette::COURT_GOLD,
                                                    .rotation = 45.0f});
        image->Object().SetActive(false);
        parts.GoStarList.push_back(&image->Object());
    }
    return parts;
}

// A button whose shadow is hidden: the looks show and hide their buttons in place.
UI::Controls::KButton* Button(SceneObject& look, const Screen::ButtonDef& def) {
    UI::Controls::KButton* button = Screen::Button(look, def);
    // Looked up by the button's name plus "Shadow", for example "BtnUseShadow"; a button without
    // one is left as it is.
    if (SceneObject* shadow = look.FindChild(def.name + "Shadow")) shadow->SetActive(false);
    return button;
}

UI::Controls::KButton* CardButton(SceneObject& look, const char* name) {
    // Alpha 0 makes the button invisible while its area still spans the whole card, so the card's
    // own drawing is what the player sees and taps.
    return Button(look, {.name = name, .size = CARD, .color = Color::FromBytes(255, 255, 255, 0)});
}

template <typename TLook>
TLook* Look(SceneObject& root, const char* name, const CharacterItemViewStateParts& parts) {
    // The child is dereferenced untested, so `name` must be exactly the one given to Screen::Fill
    // on the same root beforehand.
    SceneObject& look = *root.FindChild(name);
    auto* view = look.AddBehaviour<TLook>();
    // The parts are copied here, so every pointer has to be set in them before this call; later
    // changes to the caller's struct do not reach the look.
    view->SetSceneReferences(parts);
    // All looks start off, so a fresh item shows none of them until one is chosen.
    look.SetActive(false);
    return view;
}

Platform::ClipPtr UnlockClip() {
    // Named by the same constant that PlayUnlockAnimation passes to Play, as is the state it is
    // added under.
    auto clip = std::make_shared<Platform::AnimationClip>(CharacterItemViewState_Locked::UNLOCK_ANIMATION,
                                                          UNLOCK_LENGTH);
    // The lock grows from 1 to 1.2 in the first 0.3 s, then shrinks to 0 at 0.8 s. "GoLock" must
    // match the name of the object built under the locked look. The two events use
    // AnimViewController's own names, so that the controller beside the player can follow the
    // start and the end.
    clip->AddFloatCurve("GoLock",
                        Platform::AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.2f}, {UNLOCK_LENGTH, 0.0f}}),
                        Platform::AnimationClip::UniformScale())
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(UNLOCK_LENGTH, UI::Views::AnimViewController::END_EVENT);
    return clip;
}

void BuildCharacterItemView(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD);
    CharacterItemView::SceneReferences r;
    r.Canvas = Screen::Canvas(root, CharacterItemView::SORTING_LAYER, 0);

    // Normal: the card is the Select button, under the look's drawing.
    SceneObject& normal = Screen::Fill(root, "CharacterItemViewState_Normal");
    UI::Controls::KButton* select = CardButton(normal, "BtnSelect");
    CharacterItemViewStateParts normalParts = Card(normal, true);
    // Card returns a new set of parts, so the button made before it is entered only now.
    normalParts.BtnSelect = select;
    r.StateNormalView =
        Look<CharacterItemViewState_Normal>(root, "CharacterItemViewState_Normal", normalParts);

    SceneObject& selected = Screen::Fill(root, "CharacterItemViewState_Selected");
    // Made before the card so it lies behind it: 304 x 444 against 280 x 420 leaves a 12-unit
    // golden rim around the selected item.
    Screen::Box(
        selected,
        {.name = "ImgSelectedGlow", .size = {CARD.x + 24.0f, CARD.y + 24.0f}, .color = Palette::COURT_GOLD});
    CharacterItemViewStateParts selectedParts = Card(selected, true);
    // Same position and size as BtnInfo below; the selected look's OnShow decides which of the two
    // is active.
    selectedParts.BtnUse = Button(selected, {.name = "BtnUse",
                                             .position = {0.0f, -170.0f},
                                             .size = {200.0f, 70.0f},
                                             .color = Palette::GREEN,
                                             .text = "USE"});
    selectedParts.BtnInfo = Button(selected, {.name = "BtnInfo",
                                              .position = {0.0f, -170.0f},
                                              .size = {200.0f, 70.0f},
                                              .color = Palette::ORANGE,
                                              .text = "INFO"});
    // A child of the Use button, so it covers just that button and disappears with it when Info
    // takes its place.
    SceneObject& waiting = Screen::Fill(selectedParts.BtnUse->Object(), "GoWaitingResponse");
    Screen::Cover(waiting, {.name = "ImgDim"});
    Screen::Bordered(waiting,
                     {.name = "TxtWaiting", .size = {180.0f, 50.0f}, .text = "...", .fontSize = 40.0f});
    waiting.SetActive(false);
    selectedParts.GoWaitingResponse = &waiting;
    r.StateSelectedView =
        Look<CharacterItemViewState_Selected>(root, "CharacterItemViewState_Selected", selectedParts);

    SceneObject& equipped = Screen::Fill(root, "CharacterItemViewState_Equipped");
    CharacterItemViewStateParts equippedParts = Card(equipped, true);
    Platform::Image* ribbon = Screen::Box(equipped, {.name = "ImgEquipped",
                                                     .position = {0.0f, -170.0f},
                                                     .size = {220.0f, 60.0f},
                                                     .color = Palette::GREEN});
    Screen::Bordered(ribbon->Object(),
                     {.name = "TxtEquipped", .size = {210.0f, 50.0f}, .text = "EQUIPPED", .fontSize = 34.0f});
    r.StateEquippedView =
        Look<CharacterItemViewState_Equipped>(root, "CharacterItemViewState_Equipped", equippedParts);

    SceneObject& locked = Screen::Fill(root, "CharacterItemViewState_Locked");
    UI::Controls::KButton* lockButton = CardButton(locked, "BtnLocked");
    CharacterItemViewStateParts lockedParts = Card(locked, false);
    lockedParts.BtnLocked = lockButton;
    // Dimming, padlock and level texts all hang under this one object, because the unlock clip
    // scales only "GoLock" and must take them away together.
    SceneObject& lock = Screen::Rect(locked, {.name = "GoLock", .size = CARD})->Object();
    Screen::Box(lock, {.name = "ImgDim", .size = CARD, .color = Color::FromBytes(0, 0, 0, 160)});
    Screen::Box(
        lock,
        {.name = "ImgShackle", .position = {0.0f, 62.0f}, .size = {60.0f, 56.0f}, .color = Palette::MIST});
    // A dark box over the shackle makes it look hollow: the shackle spans y 34 to 90 and the hole
    // 34 to 74, leaving sides 14 wide and a top 16 high. The body, made next, reaches up to 48 and
    // covers the open lower end.
    Screen::Box(lock, {.name = "ImgShackleHole",
                       .position = {0.0f, 54.0f},
                       .size = {32.0f, 40.0f},
                       .color = Color::FromBytes(40, 44, 60)});
    Screen::Box(
        lock, {.name = "ImgBody", .position = {0.0f, 12.0f}, .size = {96.0f, 72.0f}, .color = Palette::MIST});
    Screen::Bordered(lock, {.name = "LblLevel",
                            .position = {-30.0f, -170.0f},
                            .size = {120.0f, 50.0f},
                            .text = "LEVEL",
                            .fontSize = 34.0f,
                            .color = Palette::MIST});
    // Built without text; the locked look's OnShow writes the unlock level here, beside the fixed
    // "LEVEL" label.
    lockedParts.TxtUnlockLevel = Screen::Bordered(lock, {.name = "TxtUnlockLevel",
                                                         .position = {60.0f, -170.0f},
                                                         .size = {70.0f, 50.0f},
                                                         .fontSize = 40.0f,
                                                         .color = Palette::ORANGE});
    auto* animator = locked.AddBehaviour<Platform::AnimationPlayer>();
    // A clip of length zero with no curves, so this state leaves the lock as it was built.
    animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 0.0f));
    animator->AddState(CharacterItemViewState_Locked::UNLOCK_ANIMATION, UnlockClip());
    auto* anim = locked.AddBehaviour<UI::Views::AnimViewController>();
    anim->SetAnimator(animator);
    lockedParts.AnimatorLock = animator;
    lockedParts.AnimViewControllerLock = anim;
    r.StateLockedView =
        Look<CharacterItemViewState_Locked>(root, "CharacterItemViewState_Locked", lockedParts);

    // A child of the root and not of a look, so switching looks does not affect it; made after
    // them, it lies on top. With radius 28 it reaches x 143 and y 213, 3 units beyond the card's
    // corner edges.
    Platform::Image* badge = Screen::Disc(root, {.name = "GoUpgradableContainer",
                                                 .position = {115.0f, 185.0f},
                                                 .radius = 28.0f,
                                                 .color = Palette::GREEN});
    Screen::Bordered(badge->Object(),
                     {.name = "TxtUpgradable", .size = {40.0f, 40.0f}, .text = "^", .fontSize = 40.0f});
    badge->Object().SetActive(false);
    r.GoUpgradableContainer = &badge->Object();

    root.AddBehaviour<CharacterItemView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CharacterItemView::TEMPLATE{"CharacterItemView", &BuildCharacterItemView};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
