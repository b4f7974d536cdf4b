/*
 * Leads the player through the opened boxes with two counters: _index picks the box and _stepCount
 * what is shown of it. A tap raises _stepCount, and RefreshStep turns the number into the cover
 * opening, a single reward, the final grid or the move to the next box. Init resets what belongs
 * to one box, so it runs on show and again before each further box. The final view leaves a
 * routine and a tween running after it returns; StopFinalView ends both when the box changes or
 * the popup hides. Scene objects are held through weak references and tested before use.
 */
#include "boxes/presentation/BoxRewardPopup.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/AppManagerSlot.h"
#include "app/Feedback.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "boxes/presentation/BoxRewardItemUI.h"
#include "boxes/presentation/BoxRewardPopupAnimationSFX.h"
#include "common/TaskProgress.h"
#include "framework/audio/HapticPreset.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Lobby {

TESSALY_POPUP(BoxRewardPopup, Lobby | Game);

namespace {

using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "BoxRewardPopup";
// The final view lays its cards out in rows of at most this many.
constexpr int FINAL_VIEW_COLUMNS = 6;

// Uses the loaded sprite when there is one, otherwise a name built from the box id with the colour
// that belongs to that name. Without a sprite or an id the image's colour stays as it was.
void SetBoxPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite,
                   const std::string& boxId, const char* suffix) {
    if (image == nullptr) return;
    if (sprite) {
        image->SetSprite(sprite->name);
        image->SetColor(sprite->color);
    } else if (!boxId.empty()) {
        const std::string name = SpriteResourceProvider::BoxSpriteName(boxId, suffix);
        image->SetSprite(name);
        image->SetColor(Platform::Sprite::ColorFor(name));
    } else {
        image->SetSprite("");
    }
}

void SetActive(const Platform::Weak<Platform::SceneObject>& object, bool active) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Has to run before OnAddEvents, which subscribes to the button and the view controller stored
// here.
void BoxRewardPopup::SetSceneReferences(const SceneReferences& r) {
    _boxGlowContainer = r.BoxGlowContainer;
    _remainingRewardCountContainer = r.RemainingRewardCountContainer;
    _imgBoxTop = r.ImgBoxTop;
    _imgBoxBottom = r.ImgBoxBottom;
    _txtRemainingRewardCount = r.TxtRemainingRewardCount;
    _rewardSingleContainer = r.RewardSingleContainer;
    _rewardAllContainer = r.RewardAllContainer;
    _rewardAllGridContainer = r.RewardAllGridContainer;
    _btnStep = r.BtnStep;
    _goRewardItem = r.GoRewardItem;
    _animatorBoxContainer = r.AnimatorBoxContainer;
    _animatorRewardContainer = r.AnimatorRewardContainer;
    // The controller is not passed in but looked up on the reward animator's own object. Without
    // it there is no finished event to subscribe to, and the rarity show is not started.
    _rewardAnimViewController =
        r.AnimatorRewardContainer != nullptr
            ? r.AnimatorRewardContainer->Object().Get<Tessaly::UI::Views::AnimViewController>()
            : nullptr;
    _rectCollectTxtContainer = r.RectCollectTxtContainer;
}

// Missing data counts as zero boxes. The result is a signed int on purpose of the last-box test:
// with no boxes, EntryCount() - 1 has to be -1 and not wrap to a huge value.
int BoxRewardPopup::EntryCount() const {
    return Data() ? static_cast<int>(Data()->BoxRewardPopupDataContent.size()) : 0;
}

// Keeps the order of the cards; a card whose object is gone comes back as nullptr, so callers must
// test each pointer.
std::vector<BoxRewardItemUI*> BoxRewardPopup::FinalStepBoxRewardItems() const {
    std::vector<BoxRewardItemUI*> items;
    for (const auto& item : _finalStepBoxRewardItemUIList) items.push_back(item.Get());
    return items;
}

void BoxRewardPopup::OnShow() {
    _index = 0;
    // Every box of the popup counts as opened for the tasks as soon as it shows.
    for (int i = 0; i < EntryCount(); ++i)
        if (auto* tasks =
                App::NeedAs<App::AppManagerSlot::Tasks, Application::Managers::ITaskReports>(OWNER, "OnShow"))
            tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenBox, 1));
    // The box is prepared before the events are attached, so the first tap already finds valid
    // step state.
    Init();
    AddEvents();
}

void BoxRewardPopup::OnHide() {
    _index = 0;
    // A hide in the middle of the final view (every popup hidden at once) must not leave the
    // step button switched off for the next opening.
    StopFinalView();
    RemoveEvents();
}

void BoxRewardPopup::Init() {
    // Comes first so that no routine or tween of the previous box goes on working with cards that
    // are cleared below.
    StopFinalView();
    _singleBoxRewardItem = nullptr;
    _finalStepBoxRewardItemUIList.clear();
    _stepCount = 0;

    _hasEntry = _index >= 0 && _index < EntryCount();
    if (_hasEntry) {
        _boxRewardPopupDataContent = Data()->BoxRewardPopupDataContent[static_cast<std::size_t>(_index)];
    } else {
        // Nothing to show (no data, or an empty list): a tap only closes the popup.
        Platform::Log::Warning("[{0}] - Init: no box at index {1} of {2}, nothing to show", OWNER, _index,
                               EntryCount());
        _boxRewardPopupDataContent = {};
    }
    _boxRewardDataList = _boxRewardPopupDataContent.BoxRewardDataList;
    _boxId = _boxRewardPopupDataContent.BoxId;
    // One step for the cover, one per reward, one for the final view and one to move on: 3 rewards
    // give 6. RefreshStep derives its limits from the list and not from this field, so a change to
    // the sequence must be made in both places.
    _maxStepCount = static_cast<int>(_boxRewardDataList.size()) + 3;

    if (_hasEntry) {
        const std::string id = SpriteResourceProvider::RemoveDefaultSuffix(_boxId);
        SetBoxPicture(_imgBoxTop.Get(), SpriteResourceProvider::GetBoxSpriteLargeTop(id), id, "_Large_Top");
        SetBoxPicture(_imgBoxBottom.Get(), SpriteResourceProvider::GetBoxSpriteLargeBottom(id), id,
                      "_Large_Bottom");
    }
    if (auto* count = _txtRemainingRewardCount.Get())
        count->SetText(std::to_string(_boxRewardDataList.size()));
    if (Platform::RectTransform* prompt = _rectCollectTxtContainer.Get()) prompt->Object().SetActive(false);

    if (Platform::Image* top = _imgBoxTop.Get()) top->Object().SetActive(_hasEntry);
    if (Platform::Image* bottom = _imgBoxBottom.Get()) bottom->Object().SetActive(_hasEntry);
    SetActive(_boxGlowContainer, false);
    SetActive(_remainingRewardCountContainer, false);

    SetActive(_rewardSingleContainer, false);
    SetActive(_rewardAllContainer, false);
    // Removes the cards left over from the previous box or the previous opening.
    if (Platform::SceneObject* single = _rewardSingleContainer.Get())
        Tessaly::Extensions::KExtensions::Clear(single->GetTransform());
    if (Platform::SceneObject* grid = _rewardAllGridContainer.Get())
        Tessaly::Extensions::KExtensions::Clear(grid->GetTransform());
}

void BoxRewardPopup::OnBtnStepClicked() {
    App::Feedback::PlayHaptic(OWNER, "OnBtnStepClicked");
    if (!_hasEntry) {
        Hide();
        return;
    }
    // Raised before the refresh: step 0 is the closed box set up by Init, so the first tap shows
    // step 1.
    ++_stepCount;
    RefreshStep();
}

// With n = 3 rewards, step 0 is the closed box, 1 opens the cover, 2 to 4 show rewards 0 to 2, 5
// is the final view and 6 moves on. An empty box goes from step 1 straight to the final view,
// since step 2 is then n + 2.
void BoxRewardPopup::RefreshStep() {
    if (!_hasEntry) return;
    const int n = static_cast<int>(_boxRewardDataList.size());
    if (_stepCount <= 0) {
        if (Platform::Image* top = _imgBoxTop.Get()) top->Object().SetActive(true);
        SetActive(_boxGlowContainer, false);
        SetActive(_remainingRewardCountContainer, false);
    } else if (_stepCount == 1) {
        if (Platform::AnimationPlayer* box = _animatorBoxContainer.Get())
            box->Play(BOX_COVER_OPENING_ANIMATION);
    } else if (_stepCount <= n + 1) {
        ShowSingleReward(_stepCount - 2);
    } else if (_stepCount == n + 2) {
        ShowFinalView();
    } else {
        NextBoxOrClose();
    }
}

// Gives nullptr when the template yields no object or the object has no BoxRewardItemUI; both
// callers test for that and go on without the card.
BoxRewardItemUI* BoxRewardPopup::CreateItem(Platform::SceneObject& parent) {
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(_goRewardItem, &parent);
    if (object == nullptr) return nullptr;
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    return object->Get<BoxRewardItemUI>();
}

// Expects an index from 0 to n - 1, which the step range in RefreshStep ensures.
void BoxRewardPopup::ShowSingleReward(int rewardIndex) {
    const int n = static_cast<int>(_boxRewardDataList.size());
    if (Platform::SceneObject* single = _rewardSingleContainer.Get()) {
        single->SetActive(true);
        // The previous reward's card is still in the container, and only one may be seen at a
        // time.
        Tessaly::Extensions::KExtensions::Clear(single->GetTransform());
        if (BoxRewardItemUI* item = CreateItem(*single)) {
            auto data = std::make_shared<BoxRewardItemUIData>();
            data->RewardData = _boxRewardDataList[static_cast<std::size_t>(rewardIndex)];
            // Data goes in before Show, because showing the item runs its Init, which fills the
            // card from that data.
            item->SetData(std::move(data));
            item->Show();
            _singleBoxRewardItem = item;
        }
    }
    // Counts what is still to come after this reward: with 3 rewards, step 2 shows 2 and step 4
    // shows 0.
    if (auto* count = _txtRemainingRewardCount.Get()) count->SetText(std::to_string(n - _stepCount + 1));
    if (Platform::AnimationPlayer* box = _animatorBoxContainer.Get()) box->Play(BOX_CLICKED_ANIMATION);
    // Starts at time 0 so that each reward arrives from the beginning, even if a quick tap cut the
    // last arrival short. The end of the arrival leads to OnBoxRewardAnimationFinished.
    if (Platform::AnimationPlayer* reward = _animatorRewardContainer.Get())
        reward->Play(BOX_REWARD_ANIMATION, 0.0f);
}

void BoxRewardPopup::ShowFinalView() {
    SetActive(_rewardSingleContainer, false);
    SetActive(_remainingRewardCountContainer, false);
    const int n = static_cast<int>(_boxRewardDataList.size());
    if (Platform::SceneObject* grid = _rewardAllGridContainer.Get()) {
        // The grid is exactly as wide as its rows, so cards that appear later never move the
        // ones already shown.
        if (auto* layout = grid->Get<Platform::GridLayoutGroup>()) {
            // 8 rewards give 6 columns and 2 rows. The lower bound of 1 keeps the division below
            // from dividing by zero when the box is empty.
            const int columns = std::clamp(n, 1, FINAL_VIEW_COLUMNS);
            const int rows = std::max(1, (n + columns - 1) / columns);
            layout->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, columns);
            const Platform::Vec2 cell = layout->CellSize();
            const Platform::Vec2 gap = layout->Spacing();
            // There is one gap fewer than cells in each direction: 6 columns take 6 cell widths
            // and 5 gaps.
            Platform::RectTransform::Of(*grid).SetSizeDelta(
                {columns * cell.x + (columns - 1) * gap.x, rows * cell.y + (rows - 1) * gap.y});
        }
        for (const Data::BoxRewardData& reward : _boxRewardDataList) {
            BoxRewardItemUI* item = CreateItem(*grid);
            if (item == nullptr) continue;
            if (auto* fitter = item->Object().Get<Platform::ContentSizeFitter>()) fitter->SetEnabled(false);
            // Hidden before the container becomes active, so the cards do not all appear at once;
            // ShowFinalItemsRoutine shows them in list order.
            item->Hide();
            auto data = std::make_shared<BoxRewardItemUIData>();
            data->RewardData = reward;
            item->SetData(std::move(data));
            _finalStepBoxRewardItemUIList.emplace_back(item);
        }
    }
    SetActive(_rewardAllContainer, true);
    BoxRewardPopupAnimationSFX::PlayClip(OWNER, "RefreshStep", BoxRewardPopupAnimationSFX::WHOLE_CARDS_CLIP);
    PlayCollectPromptTween();
    // Started last because the routine copies the finished card list. The handle is kept so that
    // StopFinalView can end it early.
    _finalItemsRoutine = StartRoutine(ShowFinalItemsRoutine());
}

Platform::Routine BoxRewardPopup::ShowFinalItemsRoutine() {
    SetStepInteractable(false);
    // A copy: the list may be cleared (next box, hide) while the routine waits.
    const std::vector<Platform::Weak<BoxRewardItemUI>> items = _finalStepBoxRewardItemUIList;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // No wait before the first card, so 8 cards take 7 waits, about 0.7 seconds. The wait runs
        // on real time, as the prompt's tween does.
        if (i > 0) co_await Platform::WaitForRealSeconds(FINAL_ITEM_INTERVAL);
        // A card may have been destroyed during the wait, so its reference is looked up again
        // here.
        if (BoxRewardItemUI* item = items[i].Get()) item->Show();
    }
    // Not reached when the routine is stopped midway, which is why StopFinalView switches the
    // button on itself.
    SetStepInteractable(true);
}

void BoxRewardPopup::NextBoxOrClose() {
    if (_index >= EntryCount() - 1) {
        Hide();
        return;
    }
    // The order matters: Init reads the new _index and sets _stepCount back to 0, the animators
    // drop the pose of the last box, and RefreshStep then shows step 0, the closed box.
    ++_index;
    Init();
    if (Platform::AnimationPlayer* box = _animatorBoxContainer.Get()) box->Rebind();
    if (Platform::AnimationPlayer* reward = _animatorRewardContainer.Get()) reward->Rebind();
    RefreshStep();
}

void BoxRewardPopup::PlayCollectPromptTween() {
    if (_collectTween) _collectTween->Kill();
    Platform::RectTransform* rect = _rectCollectTxtContainer.Get();
    if (rect == nullptr) return;
    Platform::SceneObject* prompt = &rect->Object();
    // Starts from nothing so the first pulse grows the prompt into view. Init left the object
    // inactive, and the sequence switches it on when it starts.
    prompt->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});

    _collectTween = Platform::Tweens::NewSequence();
    const std::pair<float, float> pulses[] = {{1.2f, 0.6f}, {1.0f, 0.4f}, {1.2f, 0.4f},
                                              {1.0f, 0.4f}, {1.2f, 0.4f}, {1.0f, 0.4f}};
    for (const auto& [scale, seconds] : pulses) {
        Platform::TweenPtr pulse = Platform::Tweens::Scale(prompt, scale, seconds);
        pulse->SetEase(Platform::Ease::Linear);
        _collectTween->Append(std::move(pulse));
    }
    // The callback holds the prompt weakly, since it may run after the object has gone.
    Platform::Weak<Platform::SceneObject> weakPrompt(prompt);
    _collectTween->SetTarget(Platform::WeakAny(this));
    _collectTween->SetUnscaled(true);
    _collectTween->OnStart([weakPrompt] {
        if (Platform::SceneObject* p = weakPrompt.Get()) p->SetActive(true);
    });
}

// May be called with nothing running: both parts are tested first and reset afterwards, so Init
// and OnHide can call it without knowing which step was reached.
void BoxRewardPopup::StopFinalView() {
    if (_finalItemsRoutine.IsSet()) {
        _finalItemsRoutine.Stop();
        _finalItemsRoutine = {};
    }
    if (_collectTween) {
        _collectTween->Kill();
        _collectTween.reset();
    }
    SetStepInteractable(true);
}

void BoxRewardPopup::SetStepInteractable(bool interactable) {
    if (Platform::Button* button = _btnStep.Get()) button->SetInteractable(interactable);
}

void BoxRewardPopup::OnBoxRewardAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    BoxRewardItemUI* item = _singleBoxRewardItem.Get();
    // The clip may end after the player has tapped on to the final view.
    if (item != nullptr && item->Object().ActiveInHierarchy()) item->PlayRewardCardAnimation();
}

void BoxRewardPopup::PlayWholeCardShowSFX() {
    BoxRewardPopupAnimationSFX::PlayClip(OWNER, "PlayWholeCardShowSFX",
                                         BoxRewardPopupAnimationSFX::WHOLE_CARDS_CLIP);
}

void BoxRewardPopup::OnAddEvents() {
    // Detaches first, so attaching twice does not leave two click handlers that would turn one tap
    // into two steps.
    OnRemoveEvents();
    if (Platform::Button* button = _btnStep.Get())
        button->Clicked.Add(this, &BoxRewardPopup::OnBtnStepClicked);
    if (auto* controller = _rewardAnimViewController.Get())
        _subscriptions.Add(controller->AnimationFinishedEvent, this,
                           &BoxRewardPopup::OnBoxRewardAnimationFinished);
}

void BoxRewardPopup::OnRemoveEvents() {
    _subscriptions.Clear();
    // Clears the button's whole handler list, so a handler added from elsewhere would go too.
    if (Platform::Button* button = _btnStep.Get()) button->Clicked.Clear();
}

}  // namespace Tessaly::Swishvale::Lobby
