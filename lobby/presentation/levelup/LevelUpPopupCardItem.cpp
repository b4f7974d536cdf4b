#include "lobby/presentation/levelup/LevelUpPopupCardItem.h"

#include <string>

#include "framework/utilities/KRarityColor.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The card: the "YOU GOT" lines over a frame in the card's rarity colour, the small card
// picture inside the frame and the copies on a dark strip along its foot.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Platform::Vec2 ITEM_SIZE{200.0f, 330.0f};
constexpr Platform::Vec2 FRAME_SIZE{200.0f, 240.0f};
constexpr float FRAME_Y = -45.0f;
constexpr float FRAME_INSET = 12.0f;
constexpr Platform::Color AMOUNT_STRIP = Platform::Color::FromBytes(0, 0, 0, 150);

void BuildLevelUpPopupCardItem(Platform::SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(ITEM_SIZE);
    LevelUpPopupCardItem::SceneReferences r;

    // Two lines of 34 units in a text 90 high.
    r.TxtInfo = Screen::Bordered(root, {.name = "TxtInfo",
                                        .position = {0.0f, ITEM_SIZE.y / 2.0f - 45.0f},
                                        .size = {ITEM_SIZE.x, 90.0f},
                                        .fontSize = 34.0f});

    Platform::Image* frame = Screen::Box(
        root,
        {.name = "ImgCardFrame", .position = {0.0f, FRAME_Y}, .size = FRAME_SIZE, .color = Palette::MIST});
    r.ImgCardFrame = frame;
    r.ImgCard = Screen::Box(frame->Object(),
                            {.name = "ImgCard",
                             .size = {FRAME_SIZE.x - 2.0f * FRAME_INSET, FRAME_SIZE.y - 2.0f * FRAME_INSET},
                             .color = Palette::NIGHT_LIGHT});
    Platform::Image* strip = Screen::Box(frame->Object(), {.name = "AmountStrip",
                                                           .position = {0.0f, -FRAME_SIZE.y / 2.0f + 45.0f},
                                                           .size = {FRAME_SIZE.x - 2.0f * FRAME_INSET, 66.0f},
                                                           .color = AMOUNT_STRIP});
    r.TxtCardAmount = Screen::Bordered(strip->Object(),
                                       {.name = "TxtCardAmount", .size = {170.0f, 62.0f}, .fontSize = 48.0f});

    // The card takes the tap, so a press on it never reaches what lies under the popup; it
    // answers with nothing.
    frame->SetRaycastTarget(true);
    r.BtnCard = frame->Object().AddBehaviour<Platform::Button>();

    root.AddBehaviour<LevelUpPopupCardItem>()->SetSceneReferences(r);
}

}  // namespace

void LevelUpPopupCardItem::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildLevelUpPopupCardItem);
}

void LevelUpPopupCardItem::SetSceneReferences(const SceneReferences& r) {
    _imgCard = r.ImgCard;
    _imgCardFrame = r.ImgCardFrame;
    _txtInfo = r.TxtInfo;
    _txtCardAmount = r.TxtCardAmount;
    _btnCard = r.BtnCard;
}

void LevelUpPopupCardItem::Init() {
    if (!Data()) return;
    const LevelUpPopupCardItemData& data = *Data();

    if (Platform::Image* picture = _imgCard.Get()) {
        const std::string id(Platform::EnumName(data.CardId));
        if (SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetCardSpriteSmall(id)) {
            picture->SetSprite(sprite->name);
            picture->SetColor(sprite->color);
        } else {
            // The art is not loaded: the placeholder of the same name, so the card still reads.
            const std::string name = SpriteResourceProvider::CardSpriteSmallName(id);
            picture->SetSprite(name);
            picture->SetColor(Platform::Sprite::ColorFor(name));
        }
    }
    if (Platform::Image* frame = _imgCardFrame.Get())
        frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(data.CardRarity));
    if (auto* info = _txtInfo.Get()) info->SetText(data.CardInfoText);
    if (auto* amount = _txtCardAmount.Get()) amount->SetText(data.CardAmount);
}

}  // namespace Tessaly::Swishvale::Lobby
