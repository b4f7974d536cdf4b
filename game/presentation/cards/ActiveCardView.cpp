/*
 * Builds the tile's object tree in code, fills it from the model when shown, and runs two tweens
 * that play out a timed card's end. The builder passes raw pointers to SetSceneReferences, which
 * keeps them as weak references, so later uses check that the object still lives. Init stops old
 * tweens, sets picture, frame and countdown, then starts the drain if the card is DurationBased.
 * After that the countdown text and the alpha change only when a caller passes values to
 * RefreshTime and RefreshCanvasGroup; the tweens run on their own. Hiding the view kills them.
 */
#include "game/presentation/cards/ActiveCardView.h"

#include <fmt/format.h>

#include <string>

#include "common/CardConfigData.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;

constexpr float BORDER = 8.0f;
constexpr float TIME_HEIGHT = 44.0f;
constexpr float TIME_FONT_SIZE = 36.0f;
constexpr Platform::Color VFX_COLOR = Platform::Color{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Platform::Color TIME_BACKGROUND = Platform::Color{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Platform::Color TIME_COLOR = Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};

// Creates the parts from the outside in, as each child needs its parent's object. The view
// behaviour is added last, once every part it refers to exists.
void BuildActiveCardView(SceneObject& root) {
    Platform::RectTransform& rootRect = Platform::RectTransform::Of(root);
    rootRect.SetSizeDelta({ActiveCardView::WIDTH, ActiveCardView::HEIGHT});
    ActiveCardView::SceneReferences references;
    references.CgView = root.AddBehaviour<Platform::CanvasGroup>();
    references.ImgFrame = Screen::Box(root, {.name = "ImgFrame",
                                             .size = {ActiveCardView::WIDTH, ActiveCardView::HEIGHT},
                                             .color = Platform::Color::White()});
    // The frame stays visible as a rim of 8 units on each side: 120 - 16 = 104 wide and 160 - 16 =
    // 144 high are left for the picture.
    const Vec2 inner{ActiveCardView::WIDTH - BORDER * 2.0f, ActiveCardView::HEIGHT - BORDER * 2.0f};
    // The draining mask and the effect layer slide down out of the tile; the window keeps
    // what has left the frame from showing under it.
    Platform::RectTransform* window = Screen::Rect(root, {.name = "Window", .size = inner});
    window->Object().AddBehaviour<Platform::RectMask>();
    // The picture container and the glow are children of this mask, so they travel with it and
    // their own local moves add to the mask's. PlayDisappearAnimation relies on that nesting.
    Platform::RectTransform* mask = Screen::Rect(window->Object(), {.name = "Mask", .size = inner});
    mask->Object().AddBehaviour<Platform::RectMask>();
    references.RtMask = mask;
    Platform::RectTransform* cardContainer =
        Screen::Rect(mask->Object(), {.name = "CardContainer", .size = inner});
    references.RtCardContainer = cardContainer;
    references.ImgCard = Screen::Box(cardContainer->Object(),
                                     {.name = "ImgCard", .size = inner, .color = Platform::Color::White()});
    // A sibling of the picture's container, so the glow can be moved and switched off without
    // touching the picture.
    Platform::RectTransform* vfx = Screen::Rect(mask->Object(), {.name = "VFXContainer", .size = inner});
    Screen::Box(vfx->Object(), {.name = "ImgGlow", .size = inner, .color = VFX_COLOR});
    references.RtVFXContainer = vfx;

    // -(160 + 44) / 2 = -102 puts the centre of the 44-high strip just so far down that its top
    // edge, at -80, meets the tile's bottom edge. It hangs on the root, outside the mask, and so
    // is not clipped or moved by the drain.
    Platform::RectTransform* time =
        Screen::Rect(root, {.name = "TimeLeftContainer",
                            .position = {0.0f, -(ActiveCardView::HEIGHT + TIME_HEIGHT) * 0.5f},
                            .size = {ActiveCardView::WIDTH, TIME_HEIGHT}});
    Screen::Box(
        time->Object(),
        {.name = "ImgBackground", .size = {ActiveCardView::WIDTH, TIME_HEIGHT}, .color = TIME_BACKGROUND});
    Platform::Text* text = Screen::Label(
        time->Object(), {.name = "TxtTimeLeft", .fontSize = TIME_FONT_SIZE, .color = TIME_COLOR});
    // FormatTimeLeft writes a size tag into the text; without rich text the tag itself would be
    // shown.
    text->SetRichText(true);
    references.TxtTimeLeft = text;
    references.GoTimeLeftContainer = &time->Object();
    // A point for other code to aim at. As a child of the root it stays put while the mask slides.
    references.TransformAnimationTarget =
        &Screen::Rect(root, {.name = "AnimationTarget", .size = {1.0f, 1.0f}})->GetTransform();
    root.AddBehaviour<ActiveCardView>()->SetSceneReferences(references);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate ActiveCardView::TEMPLATE{"ActiveCardView", &BuildActiveCardView};

void ActiveCardView::SetSceneReferences(const SceneReferences& r) {
    _imgCard = Platform::Weak<Platform::Image>(r.ImgCard);
    _imgFrame = Platform::Weak<Platform::Image>(r.ImgFrame);
    _txtTimeLeft = Platform::Weak<Platform::Text>(r.TxtTimeLeft);
    _goTimeLeftContainer = Platform::Weak<SceneObject>(r.GoTimeLeftContainer);
    _rtMask = Platform::Weak<Platform::RectTransform>(r.RtMask);
    _rtCardContainer = Platform::Weak<Platform::RectTransform>(r.RtCardContainer);
    _rtVFXContainer = Platform::Weak<Platform::RectTransform>(r.RtVFXContainer);
    _cgView = Platform::Weak<Platform::CanvasGroup>(r.CgView);
    // The weak reference is to the object that owns the transform; TransformAnimationTarget() asks
    // that object for its transform again on each call.
    _transformAnimationTarget = Platform::Weak<SceneObject>(
        r.TransformAnimationTarget ? &r.TransformAnimationTarget->Owner() : nullptr);
}

Platform::Transform* ActiveCardView::TransformAnimationTarget() const {
    SceneObject* target = _transformAnimationTarget.Get();
    return target ? &target->GetTransform() : nullptr;
}

// Cuts the rounded text at its point: 3.456 becomes "3.46", the point is at index 1, and the
// result is "3<size=50%>.46</size>". Rounding can carry into the seconds, so 0.996 reads as 1.00.
std::string ActiveCardView::FormatTimeLeft(float secondsLeft) {
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // becomes zero.
    if (!(secondsLeft > 0.0f)) secondsLeft = 0.0f;
    const std::string text = fmt::format("{:.2f}", secondsLeft);
    const std::size_t point = text.find('.');
    // An infinite duration formats as "inf", which has no point to split at.
    if (point == std::string::npos) return text;
    return text.substr(0, point) + "<size=50%>." + text.substr(point + 1) + "</size>";
}

// False without a model or a catalogue record, so callers need not test for either before asking.
bool ActiveCardView::IsDurationBased() const {
    return _model && _model->CardConfigData != nullptr &&
           _model->CardConfigData->DurationType == Data::CardDurationType::DurationBased;
}

// Runs on every show and can be called again. With no record it stops after killing the tweens and
// leaves the look as it was.
void ActiveCardView::Init() {
    KillTweens();
    const Data::CardConfigData* config = _model ? _model->CardConfigData : nullptr;
    if (config == nullptr) return;
    const std::string cardName(Platform::EnumName(config->Id));
    if (Platform::Image* picture = _imgCard.Get()) {
        using Provider = Infrastructure::Services::SpriteResourceProvider;
        // When no sprite is found, the picture still gets the name the card's art would have, and
        // a colour derived from that name.
        const Provider::Sprite sprite = Provider::GetCardSpriteSmall(cardName);
        const std::string name = sprite ? sprite->name : Provider::CardSpriteSmallName(cardName);
        picture->SetSprite(name);
        picture->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
    }
    if (Platform::Image* frame = _imgFrame.Get())
        frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(config->Rarity));
    const bool timed = IsDurationBased();
    if (SceneObject* time = _goTimeLeftContainer.Get()) {
        time->SetActive(timed);
        // An earlier run of the shrink tween can leave the holder at scale zero, so a tile that is
        // shown again needs its scale put back.
        time->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (Platform::RectTransform* vfx = _rtVFXContainer.Get()) vfx->Object().SetActive(timed);
    // The countdown starts at the full duration. The model is not null here, since the record was
    // read through it.
    RefreshTime(_model->TotalDurationValue);
    if (AllowPlayDisappearAnimation()) PlayDisappearAnimation();
}

void ActiveCardView::OnHide() {
    KillTweens();
}

// The drain and the shrink are separate tweens, so both must be killed. Clearing the pointers lets
// a second call pass without effect.
void ActiveCardView::KillTweens() {
    if (_disappearSequence) _disappearSequence->Kill();
    if (_timeLeftShrink) _timeLeftShrink->Kill();
    _disappearSequence.reset();
    _timeLeftShrink.reset();
}

void ActiveCardView::RefreshTime(float secondsLeft) {
    if (Platform::Text* text = _txtTimeLeft.Get()) text->SetText(FormatTimeLeft(secondsLeft));
}

// The glow is switched off at alpha zero, and for a card that is not duration based it stays off
// at any alpha.
void ActiveCardView::RefreshCanvasGroup(float alpha) {
    if (Platform::CanvasGroup* group = _cgView.Get()) group->SetAlpha(alpha);
    if (Platform::RectTransform* vfx = _rtVFXContainer.Get())
        vfx->Object().SetActive(alpha > 0.0f && IsDurationBased());
}

bool ActiveCardView::AllowPlayDisappearAnimation() const {
    return IsDurationBased();
}

// For a tile 144 high inside its border, the mask moves by -144 while the picture inside it moves
// by +144, so the picture stands still on screen and the mask's edge passes over it. The glow
// moves by -144 within the mask and so falls twice as fast.
void ActiveCardView::PlayDisappearAnimation() {
    using Platform::Tweens;
    KillTweens();
    if (!_model) return;
    Platform::RectTransform* mask = _rtMask.Get();
    if (mask == nullptr) return;
    const float h = mask->Size().y;
    const float total = _model->TotalDurationValue;
    // The picture drains downward out of its mask while the mask itself slides away.
    Platform::SequencePtr drain = Tweens::NewSequence();
    drain->SetTarget(Platform::WeakAny(this));
    // Linear easing keeps the visible part in step with the time left: after 5 of 10 seconds the
    // mask is at -72 and half the picture shows. The mask and the picture need the same curve, or
    // their moves would no longer cancel out.
    const auto linear = [](Platform::TweenPtr tween) {
        tween->SetEase(Platform::Ease::Linear);
        return tween;
    };
    drain->Insert(0.0f, linear(Tweens::MoveLocalY(&mask->Object(), -h, total)));
    if (Platform::RectTransform* card = _rtCardContainer.Get())
        drain->Insert(0.0f, linear(Tweens::MoveLocalY(&card->Object(), h, total)));
    if (Platform::RectTransform* vfx = _rtVFXContainer.Get())
        drain->Insert(0.0f, linear(Tweens::MoveLocalY(&vfx->Object(), -h, total)));
    _disappearSequence = drain;
    if (SceneObject* time = _goTimeLeftContainer.Get()) {
        // For a 10 second card the delay is 9 seconds and the shrink lasts 1, so it ends together
        // with the drain. InExpo keeps the size nearly unchanged at first and drops it at the very
        // end.
        Platform::TweenPtr shrink =
            Tweens::Scale(time, Platform::Vec3{0.0f, 0.0f, 0.0f}, total * DISAPPEAR_SHARE);
        shrink->SetDelay(total * (1.0f - DISAPPEAR_SHARE)).SetEase(Platform::Ease::InExpo);
        _timeLeftShrink = shrink;
    }
}

}  // namespace Tessaly::Swishvale::Game
