/*
 * Leads the player through a level-up as a series of pages. On show, the Init methods fill the
 * pages from the managers; then BuildStepActionList turns the popup data's flags into a list of
 * actions that ends with hiding the popup, and runs the first. A claim press runs the next one
 * through RefreshStep, with _stepCount as the position in the list. When their animations end, the
 * season pass and box slot pages switch from their locked to their unlocked look. The scene parts
 * are held weakly, so a missing part costs its own piece of the page and not the whole popup.
 */
#include "lobby/presentation/levelup/LevelUpPopup.h"

#include <memory>
#include <string>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/ICards.h"
#include "app/Need.h"
#include "common/CharacterCardPackRarity.h"
#include "common/SeasonPassUserData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/ILobbyBoxes.h"
#include "lobby/application/ILobbySeasonPass.h"
#include "lobby/application/LevelManager.h"
#include "lobby/presentation/levelup/LevelUpPopupCardItem.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextGradient.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Lobby {

TESSALY_POPUP(LevelUpPopup, Game);

namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Util::KTimeUtil;

constexpr const char* OWNER = "LevelUpPopup";
// The colour the locked season-pass parts turn to once it opens; their alpha stays.
constexpr const char* UNLOCKED_COLOR = "#FFFFFF";

// A handle whose object is missing or gone is skipped, so callers can switch parts without testing
// them first.
void SetActive(const Platform::Weak<Platform::SceneObject>& object, bool active) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// The count is positive while endDate lies ahead of now. The current time is passed in, so the
// text depends on the arguments and not on a clock read here.
std::string LevelUpPopup::GetTimeLeftText(const Platform::DateTime& endDate, const Platform::DateTime& now) {
    return KTimeUtil::FormatCountdown(endDate.SecondsSince(now), TIME_LEFT_FINISHED);
}

// The raw pointers go into weak handles. A reference left null is tolerated later: the fill or
// switch that needs it is skipped.
void LevelUpPopup::SetSceneReferences(const SceneReferences& r) {
    _goCardContainer = r.GoCardContainer;
    _goCourtContainer = r.GoCourtContainer;
    _goSeasonPassContainer = r.GoSeasonPassContainer;
    _goBoxSlotContainer = r.GoBoxSlotContainer;
    _goGemRewardContainer = r.GoGemRewardContainer;
    _goCharacterCardPackRewardContainer = r.GoCharacterCardPackRewardContainer;
    _goGlow = r.GoGlow;
    _btnClaim = r.BtnClaim;
    _goCardRewardContainer = r.GoCardRewardContainer;
    _goCardItem = r.GoCardItem;
    _imgCourt = r.ImgCourt;
    _txtCourt = r.TxtCourt;
    _txtSeasonName = r.TxtSeasonName;
    _txtTier = r.TxtTier;
    _txtProgress = r.TxtProgress;
    _progressSlider = r.ProgressSlider;
    _txtTimeLeft = r.TxtTimeLeft;
    _goSeasonPassLockContainer = r.GoSeasonPassLockContainer;
    _goSeasonPassInfoContainer = r.GoSeasonPassInfoContainer;
    _goSeasonPassWaitingResponse = r.GoSeasonPassWaitingResponse;
    _lockedStateManipulationContainer = r.LockedStateManipulationContainer;
    _unlockAnimController = r.UnlockAnimController;
    _txtBoxSlotUnlockLevel = r.TxtBoxSlotUnlockLevel;
    _boxSlotAnimController = r.BoxSlotAnimController;
    _goLockedBoxSlot = r.GoLockedBoxSlot;
    _goUnlockedBoxSlot = r.GoUnlockedBoxSlot;
    _txtGemRewardAmount = r.TxtGemRewardAmount;
    _imgCharacterCardPack = r.ImgCharacterCardPack;
}

// Items destroyed since they were listed are left out, so the result can be shorter than the list.
// The pointers are plain ones and should not be kept beyond the items' life.
std::vector<LevelUpPopupCardItem*> LevelUpPopup::CardItems() const {
    std::vector<LevelUpPopupCardItem*> items;
    for (const auto& item : _levelUpPopupCardItemList)
        if (LevelUpPopupCardItem* alive = item.Get()) items.push_back(alive);
    return items;
}

// --- show and hide ---

void LevelUpPopup::OnShow() {
    // Subscribed first: with no page allowed, the page list's first entry hides the popup
    // right here, and that hide must find the subscriptions to end.
    AddEvents();
    // Must be reset before BuildStepActionList, which runs an entry at once. With a 3 left from an
    // earlier showing, the popup would open on its fourth entry.
    _stepCount = 0;
    InitCards();
    InitCourt();
    InitSeasonPass();
    InitBoxSlot();
    InitGemReward();
    InitCharacterCardPack();
    // Last: the first page may hide the popup, which clears its data.
    BuildStepActionList();
}

void LevelUpPopup::OnHide() {
    // This drops the handles; the item objects stay in the row until the next InitCards clears it.
    _levelUpPopupCardItemList.clear();
    // Stops a gem page still growing, so the tween does not go on changing the scale of a hidden
    // page.
    KillGemRewardTween();
    // The callback is optional and runs on any hide, not just after the last page was reached.
    if (Data() && Data()->LevelUpPopupContentsFinishedCallback)
        Data()->LevelUpPopupContentsFinishedCallback();
    RemoveEvents();
}

void LevelUpPopup::OnAddEvents() {
    // Removing first keeps one listener and one subscription per source when events are added
    // twice in a row. Otherwise one tap on claim could advance two pages.
    OnRemoveEvents();
    if (Tessaly::UI::Controls::KButton* claim = _btnClaim.Get())
        claim->AddOnClickListener([this] { OnBtnClaimClicked(); });
    if (auto* unlock = _unlockAnimController.Get())
        _subscriptions.Add(unlock->AnimationFinishedEvent, this,
                           &LevelUpPopup::OnSeasonPassUnlockAnimationFinished);
    if (auto* boxSlot = _boxSlotAnimController.Get())
        _subscriptions.Add(boxSlot->AnimationFinishedEvent, this, &LevelUpPopup::OnBoxSlotAnimationFinished);
}

void LevelUpPopup::OnRemoveEvents() {
    _subscriptions.Clear();
    if (Tessaly::UI::Controls::KButton* claim = _btnClaim.Get()) claim->RemoveOnClickListener();
}

// --- filling ---

void LevelUpPopup::InitCards() {
    // The items of an earlier showing in this scene go, so the row lists only this level's
    // cards. Switched off first: the destruction waits for the end of the frame, and the row's
    // layout skips inactive children.
    if (Platform::SceneObject* row = _goCardRewardContainer.Get()) {
        for (const auto& child : row->Children()) child->SetActive(false);
        Tessaly::Extensions::KExtensions::Clear(row->GetTransform());
    }
    // Both lists are emptied before the manager is looked up, so an early return below leaves no
    // cards of an earlier level behind.
    _levelUpPopupCardItemList.clear();
    _newUnlockedCards.clear();

    auto* cards = App::NeedAs<App::AppManagerSlot::Card, Application::Managers::ICards>(OWNER, "InitCards");
    if (cards == nullptr) return;
    // The list is stored before the row is tested, so the unlocked cards are known even when there
    // is no row to show them in.
    _newUnlockedCards = cards->GetListOfCardsEqualToPlayerLevel();
    Platform::SceneObject* row = _goCardRewardContainer.Get();
    if (row == nullptr) return;
    for (Common::CardId id : _newUnlockedCards) {
        Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(_goCardItem, row);
        auto* item = object != nullptr ? object->Get<LevelUpPopupCardItem>() : nullptr;
        // A failed instantiation, or a template without the item component, skips this card and
        // the loop goes on with the next.
        if (item == nullptr) continue;
        auto data = std::make_shared<LevelUpPopupCardItemData>();
        data->CardId = id;
        // Without a configuration the card is still shown, with the rarity its data starts with.
        if (const Data::CardConfigData* config = cards->GetCardConfigData(id))
            data->CardRarity = config->Rarity;
        data->CardInfoText = CARD_INFO_TEXT;
        data->CardAmount = "x" + std::to_string(App::Config::LEVELUP_GIFT_CARD_AMOUNT);
        // The data goes in before Show, so the item has its content when it appears.
        item->SetData(std::move(data));
        item->Show();
        _levelUpPopupCardItemList.emplace_back(item);
    }
}

void LevelUpPopup::InitCourt() {
    // Emptied first, so a missing manager or court leaves no court from an earlier showing.
    _lastUnlockedCourtConfigInfoData.reset();
    const auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "InitCourt");
    if (courts == nullptr) return;
    const Data::CourtConfigInfoData* court = courts->GetLastUnlockedCourtConfigInfoData();
    if (court == nullptr) return;
    // Stored by value, so it stays usable whatever later happens to the object behind the
    // manager's pointer.
    _lastUnlockedCourtConfigInfoData = *court;
    SpriteResourceProvider::SetPicture(_imgCourt.Get(),
                                       SpriteResourceProvider::GetLevelUpPopupCourtImages(court->Id));
    if (auto* text = _txtCourt.Get()) text->SetText("COURT " + court->Id);
}

void LevelUpPopup::InitSeasonPass() {
    // The season, its current tier and the tier's progress come from the season-pass manager;
    // without its data the page keeps what it shows.
    _seasonPassSeasonPassConfigData = nullptr;
    const auto* season =
        App::NeedAs<App::AppManagerSlot::SeasonPass, Application::Managers::ILobbySeasonPass>(
            OWNER, "InitSeasonPass");
    if (season == nullptr) return;
    const Data::SeasonPassConfigData* config = season->SeasonPassConfigData();
    const Data::SeasonPassTierUserData* tier = season->GetCurrentTierUserData();
    if (config == nullptr || tier == nullptr) return;
    // Kept as a pointer to the manager's own data, unlike the court above. It is set only when
    // both the season and its current tier are there, and is null otherwise.
    _seasonPassSeasonPassConfigData = config;
    // A tier without configuration counts as requiring 0, which the progress text and the slider
    // range below then use.
    const int required = tier->ConfigData != nullptr ? tier->ConfigData->TierRequiredXp : 0;
    if (auto* text = _txtSeasonName.Get()) text->SetText("SEASON " + std::to_string(config->Id));
    if (auto* text = _txtTier.Get()) text->SetText(std::to_string(tier->Id));
    if (auto* text = _txtProgress.Get())
        text->SetText(std::to_string(tier->Xp) + "/" + std::to_string(required));
    if (auto* slider = _progressSlider.Get()) {
        // The range is set before the value, so the value is applied within this tier's limits.
        // With 30 of 100 points the text reads 30/100 and the slider stands at 30 in a range of 0
        // to 100.
        slider->SetRange(0.0f, static_cast<float>(required));
        slider->SetValue(static_cast<float>(tier->Xp));
    }
    if (auto* text = _txtTimeLeft.Get())
        text->SetText(GetTimeLeftText(config->EndDate, Data::SeasonPassConfigData::RefDateTime()));
}

void LevelUpPopup::InitBoxSlot() {
    auto* boxes =
        App::NeedAs<App::AppManagerSlot::Box, Application::Managers::ILobbyBoxes>(OWNER, "InitBoxSlot");
    // Without the manager the label keeps the text it had.
    if (boxes == nullptr) return;
    if (auto* text = _txtBoxSlotUnlockLevel.Get())
        text->SetText(std::to_string(boxes->RequiredLevelForLastBoxSlot()));
}

void LevelUpPopup::InitGemReward() {
    // Stays 0 when the manager or a reward for the current level is missing; the label is still
    // filled and then reads 0.
    int amount = 0;
    if (auto* levels = App::Need<App::AppManagerSlot::Level>(OWNER, "InitGemReward")) {
        if (const auto reward = levels->GetLevelUpGemRewardConfigData(levels->Level()))
            amount = reward->GemRewardAmount;
    }
    auto* label = _txtGemRewardAmount.Get();
    if (label == nullptr) return;
    auto data = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
    const SpriteResourceProvider::Sprite icon = SpriteResourceProvider::GetCurrencyIconGemBorderedMedium();
    // Without a sprite the icon name is left as the data starts with it, and the amount is shown
    // all the same.
    if (icon) data->Icon = icon->name;
    data->Text = std::to_string(amount);
    label->SetData(std::move(data));
    label->Show();
}

// The picture is that of the Common pack whatever the popup data says; the data decides just
// whether the page is listed.
void LevelUpPopup::InitCharacterCardPack() {
    SpriteResourceProvider::SetPicture(
        _imgCharacterCardPack.Get(),
        SpriteResourceProvider::GetCharacterCardPack(Common::CharacterCardPackRarity::Common));
}

// --- pages ---

void LevelUpPopup::BuildStepActionList() {
    const Matchmaking::LevelUpPopupData* data = Data().get();
    Matchmaking::LevelUpPopupPanels panels;
    // Copies just the page flags out of the data. With no data, the defaults of the flags decide
    // which pages appear.
    if (data != nullptr) panels = *data;
    _stepActionList.clear();
    // The order of these lines is the order of the pages. With just the card and gem flags set,
    // the list is card, gem, hide: the card page shows at once, the first claim press brings the
    // gems and the second closes the popup.
    if (panels.AllowShowCard) _stepActionList.emplace_back([this] { ShowContainer(_goCardContainer); });
    if (panels.AllowShowCourt) _stepActionList.emplace_back([this] { ShowContainer(_goCourtContainer); });
    if (panels.AllowShowSeasonPass)
        _stepActionList.emplace_back([this] { ShowContainer(_goSeasonPassContainer); });
    if (panels.AllowShowBoxSlot) _stepActionList.emplace_back([this] { ShowContainer(_goBoxSlotContainer); });
    if (panels.AllowShowGemReward) _stepActionList.emplace_back([this] { ShowGemRewardPage(); });
    if (panels.AllowCharacterCardPackReward)
        _stepActionList.emplace_back([this] { ShowCharacterCardPackPage(); });
    // Added without a condition, so the list is never empty. With no flag set it is the sole
    // entry, and the RefreshStep below closes the popup while it is still being shown.
    _stepActionList.emplace_back([this] { Hide(); });
    RefreshStep();
}

void LevelUpPopup::RefreshStep() {
    // A tap that arrives after the closing entry has run finds nothing more to show.
    if (_stepCount < 0 || _stepCount >= static_cast<int>(_stepActionList.size())) return;
    // The glow is turned on before the entry runs, because the gem and character pack pages turn
    // it off again themselves. The other pages rely on finding it on.
    SetActive(_goGlow, true);
    HideContainers();
    // Counted before the entry runs, which may hide the popup (and a hide listener may show
    // it anew, starting again from 0).
    const std::function<void()> step = _stepActionList[static_cast<std::size_t>(_stepCount)];
    ++_stepCount;
    // Runs the local copy and not the list's entry: a new showing started during this call
    // rebuilds the list, which would destroy the function while it is running.
    step();
}

void LevelUpPopup::OnBtnClaimClicked() {
    App::Feedback::PlayHaptic(OWNER, "OnBtnClaimClicked");
    RefreshStep();
}

void LevelUpPopup::HideContainers() {
    // A new page's container has to be added here, or it would stay visible behind the page that
    // follows it. The loop takes addresses, so the handles are not copied.
    for (const auto* container :
         {&_goCardContainer, &_goCourtContainer, &_goSeasonPassContainer, &_goBoxSlotContainer,
          &_goGemRewardContainer, &_goCharacterCardPackRewardContainer})
        SetActive(*container, false);
}

void LevelUpPopup::ShowContainer(const Platform::Weak<Platform::SceneObject>& container) {
    SetActive(container, true);
}

void LevelUpPopup::ShowGemRewardPage() {
    SetActive(_goGlow, false);
    Platform::SceneObject* container = _goGemRewardContainer.Get();
    if (container == nullptr) return;
    // A tween left from an earlier showing would work against the new one on the same scale.
    KillGemRewardTween();
    // Shrunk to nothing before it is switched on, so the page does not appear at full size before
    // it starts to grow.
    container->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    container->SetActive(true);
    _gemRewardTween = Platform::Tweens::Scale(container, 1.0f, GEM_REWARD_SCALE_SECONDS);
}

void LevelUpPopup::ShowCharacterCardPackPage() {
    SetActive(_goGlow, false);
    SetActive(_goCharacterCardPackRewardContainer, true);
}

void LevelUpPopup::KillGemRewardTween() {
    // The handle is emptied after the kill, so a second call finds nothing to do; both hiding the
    // popup and showing the gem page can call this.
    if (_gemRewardTween) _gemRewardTween->Kill();
    _gemRewardTween.reset();
}

// --- animation ends ---

bool LevelUpPopup::IsSeasonPassInitialized(const char* step) const {
    // The season-pass manager's answer; without it the page waits for data that never come.
    const auto* season =
        App::NeedAs<App::AppManagerSlot::SeasonPass, Application::Managers::ILobbySeasonPass>(OWNER, step);
    return season != nullptr && season->SeasonPassInitialized();
}

// Ends the locked look of the season pass page. The lock goes in either case; what takes its place
// depends on whether the manager has its data by now.
void LevelUpPopup::OnSeasonPassUnlockAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    SetActive(_goSeasonPassLockContainer, false);
    const bool initialized = IsSeasonPassInitialized("OnSeasonPassUnlockAnimationFinished");
    // These two get opposite values, so the page shows either the season's information or the
    // waiting sign.
    SetActive(_goSeasonPassInfoContainer, initialized);
    SetActive(_goSeasonPassWaitingResponse, !initialized);
    if (Platform::SceneObject* locked = _lockedStateManipulationContainer.Get()) {
        for (Platform::Image* image : locked->GetAllInChildren<Platform::Image>(true))
            Tessaly::Extensions::KExtensions::SetColor(*image, UNLOCKED_COLOR);
        for (Platform::TextGradient* gradient : locked->GetAllInChildren<Platform::TextGradient>(true))
            gradient->SetGradientOn(false);
    }
    // Filled again because the data may have been missing when OnShow ran InitSeasonPass, which
    // leaves the page unchanged in that case.
    if (initialized) InitSeasonPass();
}

// The unlocked slot replaces the locked one when the animation ends, so the swap does not cut the
// animation short.
void LevelUpPopup::OnBoxSlotAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    SetActive(_goLockedBoxSlot, false);
    SetActive(_goUnlockedBoxSlot, true);
}

}  // namespace Tessaly::Swishvale::Lobby
