/*
 * Fills the card info popup from a card id and runs the row of characters that boost the card. On
 * show, the popup looks up the config and the player's data, writes the widgets and passes the id
 * on to the row. The row makes an item for each synergy entry, gives it its data and shows it, and
 * the item then creates its own avatar controller. Hiding runs the other way: OK hides the row,
 * whose items drop their controllers, and then the popup. Data has to be set before a show, since
 * the fill steps return early without it.
 */
#include "cards/presentation/CardInfoPopup.h"

#include <fmt/format.h>

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "characters/presentation/CharacterAvatar.h"
#include "common/CardConfigData.h"
#include "common/CharacterConfigData.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/ICharacters.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Cards {

TESSALY_POPUP(CardInfoPopup, Lobby);

namespace {

using Common::CardRarity;
using Infrastructure::Services::SpriteResourceProvider;
using Utilities::KRarityColor;

// Passed with a method name to the manager lookup, to say who is asking.
constexpr const char* OWNER = "CardInfoPopup";

// Lets a layout leave out a text widget: a null pointer skips the write.
void SetText(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

// --- the character items ---

CardInfoPopupCharacterItem::~CardInfoPopupCharacterItem() = default;

// The data check here covers both helpers, which read Data() without testing it. The controller
// must exist before the second helper can show it.
void CardInfoPopupCharacterItem::Init() {
    if (!Data()) return;
    InitializeCharacterAvatarMVC();
    InitCharacterAvatar();
}

// Drops any earlier controller first, so a repeated Init does not replace one that was never
// de-initialised. With no config the model still gets an empty name and the idle emotion.
void CardInfoPopupCharacterItem::InitializeCharacterAvatarMVC() {
    DeInitializeCharacterAvatarMVC();
    const auto* characters = App::NeedAs<App::AppManagerSlot::Character, Application::Managers::ICharacters>(
        "CardInfoPopupCharacterItem", "InitializeCharacterAvatarMVC");
    const Data::CharacterConfigData* config =
        characters != nullptr ? characters->GetCharacterConfigData(Data()->CharacterId) : nullptr;
    auto model = std::make_shared<Characters::CharacterAvatarModel>();
    model->CharacterName = config != nullptr ? config->Name : std::string();
    model->EmotionType = Data::CharacterEmotionType::Idle;
    // Period and rarity are filled in for premium characters; others keep the model's defaults. A
    // config can only have come from a non-null manager, so the manager needs no second test
    // inside.
    if (config != nullptr && config->Type == Data::CharacterType::Premium) {
        model->CharacterPeriod = Data()->CharacterPeriod;
        if (const auto* premium = characters->GetPremiumCharacterConfigData(Data()->CharacterId))
            model->CharacterRarity = premium->Rarity;
    }
    // Without a view no controller is made. The item still gets its name and owned marker, because
    // the next step tests the controller before using it.
    if (_references.CharacterAvatarView == nullptr)
        return Core::Missing("CardInfoPopupCharacterItem", "InitializeCharacterAvatarMVC",
                             "CharacterAvatarView");
    _characterAvatarController =
        Mvc::MvcFactory::Instance().CreateController<Characters::CharacterAvatarController>(
            model, _references.CharacterAvatarView);
}

// DeInit has to run while the controller still exists, so the reset comes second. A further call
// finds an empty pointer and does nothing.
void CardInfoPopupCharacterItem::DeInitializeCharacterAvatarMVC() {
    if (_characterAvatarController) _characterAvatarController->DeInit();
    _characterAvatarController.reset();
}

void CardInfoPopupCharacterItem::InitCharacterAvatar() {
    if (_characterAvatarController) _characterAvatarController->Show();
    const auto* characters = App::NeedAs<App::AppManagerSlot::Character, Application::Managers::ICharacters>(
        "CardInfoPopupCharacterItem", "InitCharacterAvatar");
    const Data::CharacterConfigData* config =
        characters != nullptr ? characters->GetCharacterConfigData(Data()->CharacterId) : nullptr;
    // With no config the raw character id is shown, so the item is not left nameless.
    SetText(_references.TxtName, config != nullptr ? config->Name : Data()->CharacterId);
    const Data::CharacterData* record =
        characters != nullptr ? characters->GetCharacterData(Data()->CharacterId) : nullptr;
    // Compares the periods as numbers, so their enum values must rise in order of progress. An
    // active period of value 2 meets an entry asking for 1 but not one asking for 3; no player
    // record hides the marker.
    UI::Controls::SetShown(_references.GoOwnedContainer,
                           record != nullptr && static_cast<int>(record->ActivePeriod) >=
                                                    static_cast<int>(Data()->CharacterPeriod));
}

void CardInfoPopupCharactersContainerUI::InitCardInfoPopupItems() {
    // The list holds plain pointers to objects the scene owns, so it is emptied before those
    // objects are cleared. It also stays empty on each early return below.
    _items.clear();
    Platform::SceneObject* container = _references.ItemContainer;
    if (container == nullptr || !Data()) return;
    // Items a close by other means left behind go now.
    for (const auto& child : container->Children()) child->SetActive(false);
    Extensions::KExtensions::Clear(container->GetTransform());
    const auto* cards =
        App::Need<App::AppManagerSlot::Card>("CardInfoPopupCharactersContainerUI", "InitCardInfoPopupItems");
    const Data::CardConfigData* config = cards != nullptr ? cards->GetCardConfigData(Data()->Id) : nullptr;
    if (config == nullptr) return;
    for (const Data::CardCharacterSynergyConfigData& entry : config->CardCharacterSynergyConfigDataList) {
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_references.ItemTemplate, container);
        auto* item = object != nullptr ? object->Get<CardInfoPopupCharacterItem>() : nullptr;
        // A template that yields no object, or one without the item behaviour, is passed over, so
        // the list holds no null and the loops over it need no test.
        if (item == nullptr) continue;
        auto data = std::make_shared<CardInfoPopupCharacterItemData>();
        data->CharacterId = entry.CharacterId;
        data->CharacterPeriod = entry.CharacterPeriod;
        // Must come before Show, because the item's Init returns at once without data.
        item->SetData(std::move(data));
        _items.push_back(item);
    }
    for (CardInfoPopupCharacterItem* item : _items) item->Show();
}

void CardInfoPopupCharactersContainerUI::OnRefresh() {
    for (CardInfoPopupCharacterItem* item : _items) item->Refresh();
}

// Hiding lets the items release their avatar controllers. The objects themselves stay in the
// container until the next Init clears them.
void CardInfoPopupCharactersContainerUI::OnHide() {
    for (CardInfoPopupCharacterItem* item : _items) item->Hide();
    _items.clear();
}

// --- the popup ---

std::string CardInfoPopup::DurationText(const Data::CardConfigData& config) {
    switch (config.DurationType) {
        case Data::CardDurationType::DurationBased:
            // The bare placeholder adds no padding or fixed decimals, and the unit follows without
            // a space.
            return fmt::format("{0}sec", config.Duration);
        case Data::CardDurationType::AllTime:
            return "Whole Game";
        case Data::CardDurationType::Instant:
            return "Instant";
    }
    // Reached for a value outside the three cases; the empty string then replaces the widget's
    // earlier text.
    return "";
}

// Init may return early when data or config is missing, but the events are still added, so OK can
// close an unfilled popup.
void CardInfoPopup::OnShow() {
    Init();
    AddEvents();
}

void CardInfoPopup::OnAddEvents() {
    // Clearing first keeps a second call from stacking listeners and handling one click twice.
    OnRemoveEvents();
    if (UI::Controls::KButton* ok = _references.BtnOk)
        ok->AddOnClickListener([self = Platform::Weak<CardInfoPopup>(this)] {
            // The listener holds a weak handle, as the button's callback may outlast the popup; a
            // null result drops the click.
            if (CardInfoPopup* popup = self.Get()) popup->OnBtnOkClick();
        });
}

void CardInfoPopup::OnRemoveEvents() {
    if (UI::Controls::KButton* ok = _references.BtnOk) ok->RemoveOnClickListener();
}

void CardInfoPopup::Init() {
    if (!Data()) return;
    auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "Init");
    const Data::CardConfigData* config =
        cards != nullptr ? cards->GetCardConfigData(Data()->CardId) : nullptr;
    if (config == nullptr) return;
    const Data::CardData* owned = cards->GetCardPlayerData(config->Id);
    // A card the player has no record of counts as zero copies.
    const int count = owned != nullptr ? owned->Count : 0;
    const bool locked = cards->IsCardLocked(config->Id);

    // Everything tied to rarity is hidden first, so a popup shown for an epic card and then a
    // common one does not keep the epic decoration.
    UI::Controls::SetShown(_references.RarityGlow != nullptr ? &_references.RarityGlow->Object() : nullptr,
                           false);
    UI::Controls::SetShown(_references.RarityContainerCommon, false);
    UI::Controls::SetShown(_references.RarityContainerRare, false);
    UI::Controls::SetShown(_references.RarityContainerEpic, false);
    const char* rarityName = nullptr;
    Platform::SceneObject* decoration = nullptr;
    switch (config->Rarity) {
        case CardRarity::Common:
            rarityName = "COMMON";
            decoration = _references.RarityContainerCommon;
            break;
        case CardRarity::Rare:
            rarityName = "RARE";
            decoration = _references.RarityContainerRare;
            break;
        case CardRarity::Epic:
            rarityName = "EPIC";
            decoration = _references.RarityContainerEpic;
            break;
        default:
            break;
    }
    // A rarity outside the three cases leaves the name null, so glow and decoration stay hidden
    // and the rarity text is not written.
    if (rarityName != nullptr) {
        if (Platform::Image* glow = _references.RarityGlow) {
            glow->SetColor(KRarityColor::GetCardGlowColor(config->Rarity));
            glow->Object().SetActive(true);
        }
        UI::Controls::SetShown(decoration, true);
        SetText(_references.TxtRarity,
                "<color=" + KRarityColor::GetCardRarityHex(config->Rarity) + ">" + rarityName + "</color>");
    }

    if (auto* text = _references.TxtCount) {
        text->SetText(std::to_string(count));
        // The condition groups as (!locked && count > 0). Three copies of an unlocked card take
        // the first colour; three of a locked card, or none at all, take the second.
        text->SetTextColor(!locked && count > 0 ? COUNT_COLOR : COUNT_NONE_COLOR);
    }
    SetText(_references.TxtDuration, DurationText(*config));
    // Anything other than Attack reads as Defense, so a new card type would need its own case.
    SetText(_references.TxtType, config->Type == Data::CardType::Attack ? "Attack" : "Defense");

    const std::string id(Platform::EnumName(config->Id));
    if (Platform::Image* icon = _references.ImgCardIcon) {
        // Both branches set sprite and colour together, so nothing of the card shown before
        // remains.
        if (SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetCardSpriteBig(id)) {
            icon->SetSprite(sprite->name);
            icon->SetColor(sprite->color);
        } else {
            // The art is not loaded: the placeholder of the same name.
            const std::string name = SpriteResourceProvider::CardSpriteBigName(id);
            icon->SetSprite(name);
            icon->SetColor(Platform::Sprite::ColorFor(name));
        }
    }
    if (Platform::Image* frame = _references.ImgCardIconFrame)
        frame->SetColor(KRarityColor::GetCardRarityColor(config->Rarity));
    SetText(_references.TxtDescription, config->Description);
    UI::Controls::SetShown(_references.GoLock, locked);
    SetText(_references.TxtUnlockLevelValue, std::to_string(config->UnlockLevel));

    // The row gets fresh data holding just the id and looks the config up itself. SetData precedes
    // Show because showing builds the items from it.
    if (CardInfoPopupCharactersContainerUI* characters = _references.CharactersContainer) {
        auto data = std::make_shared<CardInfoPopupCharactersContainerUIData>();
        data->Id = config->Id;
        characters->SetData(std::move(data));
        characters->Show();
    }
}

void CardInfoPopup::OnBtnOkClick() {
    // The row goes first, so its items give up their avatar controllers before the popup hides.
    if (CardInfoPopupCharactersContainerUI* characters = _references.CharactersContainer) characters->Hide();
    Hide();
}

}  // namespace Tessaly::Swishvale::Cards
