/*
 * Builds one reward card in code, fills it from its data and pops it in. The builder assembles the
 * widgets under the root and hands their pointers to the behaviour, which it attaches last. On
 * show the content is written first and the spawn animation starts after it; on hide the tweens
 * are killed and the button's listener is removed. The two tween handles are the state that
 * showing and hiding share, and a new animation starts by clearing what the previous one left.
 */
#include "passes/presentation/SeasonPassCardRewardItem.h"

#include <fmt/format.h>

#include <string>

#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The card, 220 x 300: a frame in the rarity's colour around the small card picture, the
// copies on a dark strip along its foot; the whole card is the button.
namespace Tessaly::Swishvale::Passes {
namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Platform::Vec2 ITEM_SIZE{220.0f, 300.0f};
constexpr float FRAME_INSET = 12.0f;
// Black at 150 of 255, about 59% opaque, so the picture stays visible behind the copies.
constexpr Platform::Color COUNT_STRIP = Platform::Color::FromBytes(0, 0, 0, 150);

void BuildSeasonPassCardRewardItem(Platform::SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(ITEM_SIZE);
    SeasonPassCardRewardItem::SceneReferences r;
    r.Fader = root.AddBehaviour<Platform::CanvasGroup>();
    r.BtnCard = Screen::Button(root, {.name = "BtnCard", .size = ITEM_SIZE, .color = Palette::MIST});
    Platform::SceneObject& card = r.BtnCard->Object();
    // The frame is the button's own image: tinting it colours the border left around the smaller
    // picture, 196 x 276 inside 220 x 300.
    r.ImgFrame = card.Get<Platform::Image>();
    r.ImgCard =
        Screen::Box(card, {.name = "ImgCard",
                           .size = {ITEM_SIZE.x - 2.0f * FRAME_INSET, ITEM_SIZE.y - 2.0f * FRAME_INSET},
                           .color = Palette::NIGHT_LIGHT});
    // The height works out as -300 / 2 + 44 = -106, where 44 is the 12 of the inset plus half of
    // the strip's 64.
    Platform::Image* strip = Screen::Box(card, {.name = "ImgCountStrip",
                                                .position = {0.0f, -ITEM_SIZE.y / 2.0f + 44.0f},
                                                .size = {ITEM_SIZE.x - 2.0f * FRAME_INSET, 64.0f},
                                                .color = COUNT_STRIP});
    r.TxtCount =
        Screen::TextIn(strip->Object(), {.name = "TxtCount", .size = {190.0f, 60.0f}, .fontSize = 48.0f});
    root.AddBehaviour<SeasonPassCardRewardItem>()->SetSceneReferences(r);
}

}  // namespace

void SeasonPassCardRewardItem::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildSeasonPassCardRewardItem);
}

void SeasonPassCardRewardItem::OnShow() {
    Init();
    PlaySpawnAnimation();
}

void SeasonPassCardRewardItem::Init() {
    // Without data the card keeps the look it was built with, though OnShow still animates it.
    if (!Data()) return;
    const SeasonPassCardRewardItemData& data = *Data();
    if (Platform::Image* picture = _references.ImgCard) {
        const std::string id(Platform::EnumName(data.CardId));
        if (SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetCardSpriteSmall(id)) {
            SpriteResourceProvider::SetPicture(picture, sprite);
        } else {
            // The art is not loaded: the placeholder of the same name, so the card still reads.
            const std::string name = SpriteResourceProvider::CardSpriteSmallName(id);
            picture->SetSprite(name);
            picture->SetColor(Platform::Sprite::ColorFor(name));
        }
    }
    if (Platform::Image* frame = _references.ImgFrame)
        frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(data.CardRarity));
    // Three copies give "x3"; one or none gives an empty text, which also wipes a count left by an
    // earlier showing.
    if (Platform::Text* count = _references.TxtCount)
        count->SetText(data.CardCount > 1 ? fmt::format("x{0}", data.CardCount) : std::string());
    // The card answers a press with its squeeze only.
    if (UI::Controls::KButton* button = _references.BtnCard) {
        // Removing first keeps repeated showings from stacking listeners.
        button->RemoveOnClickListener();
        button->AddOnClickListener([] {});
    }
}

void SeasonPassCardRewardItem::PlaySpawnAnimation() {
    KillTweens();
    Platform::CanvasGroup* fader = _references.Fader;
    if (fader != nullptr) {
        fader->SetAlpha(0.0f);
        fader->SetInteractable(false);
        fader->SetBlocksRaycasts(false);
        const Platform::Weak<Platform::CanvasGroup> weakFader(fader);
        _fadeTween = Platform::Tweens::To(
            fader, [fader] { return fader->Alpha(); }, [fader](float alpha) { fader->SetAlpha(alpha); }, 1.0f,
            FADE_SECONDS);
        // Input opens when the fade ends at 0.2 s, while the scale still has 0.1 s to run. The
        // weak pointer turns this into a no-op if the group is gone by then.
        _fadeTween->OnComplete([weakFader] {
            if (Platform::CanvasGroup* group = weakFader.Get()) {
                group->SetInteractable(true);
                group->SetBlocksRaycasts(true);
            }
        });
    }
    // The scale animation does not depend on the fader, so a card without one still pops in.
    // Out-back overshoots its target, so the card dips slightly below its final size before
    // settling.
    Object().GetTransform().SetLocalScale({SPAWN_SCALE, SPAWN_SCALE, 1.0f});
    _scaleTween = Platform::Tweens::Scale(&Object(), 1.0f, SCALE_SECONDS);
    _scaleTween->SetEase(Platform::Ease::OutBack);
}

void SeasonPassCardRewardItem::OnHide() {
    KillTweens();
    if (UI::Controls::KButton* button = _references.BtnCard) button->RemoveOnClickListener();
}

// Dropping the handles after the kill lets this run again with nothing to do, as happens when a
// show follows a hide.
void SeasonPassCardRewardItem::KillTweens() {
    if (_fadeTween) _fadeTween->Kill();
    if (_scaleTween) _scaleTween->Kill();
    _fadeTween.reset();
    _scaleTween.reset();
}

}  // namespace Tessaly::Swishvale::Passes
