/*
 * Gives result panels their common parts: questions about the match-end reply, the look of the
 * dropped box, small animations, the scene change, and the widgets for the banners and the box
 * block. The functions keep no state of their own. Questions about the match and the boxes fetch
 * their manager anew on each call and answer false, empty or nullopt when it is absent, so callers
 * can ask at any time. The builders return structs of pointers into the scene, and the drawing and
 * animation functions later work on those widgets.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"

#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "app/TutorialHelper.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxTexts.h"
#include "framework/audio/HapticPreset.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Matchmaking::GameEndScreenResultsSupport {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

// May return null, so each caller tests the result before reading a field. The owner and step are
// passed on to identify who asked and when.
App::AppStateManager* AppState(const char* owner, const char* step) {
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(owner, step);
    return appState;
}

// The placeholder picture the catalogue holds for the box, or one named after it.
void SetBoxPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite,
                   const std::string& name) {
    // Name and colour are set in both branches, so a picture left from an earlier box is fully
    // replaced. Without a sprite the colour is computed from the name, which gives the same box
    // the same colour each time.
    if (image == nullptr) return;
    if (sprite) {
        image->SetSprite(sprite->name);
        image->SetColor(sprite->color);
    } else {
        image->SetSprite(name);
        image->SetColor(Platform::Sprite::ColorFor(name));
    }
}

}  // namespace

void SetFaceHex(Components::UI::BorderedTextUIComponent* text, const std::string& hex) {
    if (text != nullptr) text->SetTextColor(hex);
}

// False can mean that no successful reply has come yet or that the state manager is absent. It
// says nothing about whether the box was given, which IsGiveBoxRewardSucceeded answers.
bool IsReplyArrived(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr && appState->IsGiveBoxRewardResponseSucceeded;
}

// False is ambiguous on its own, because it is also the answer before the reply arrives. Pair it
// with IsReplyArrived, as IsSlotsFullByReply does, before treating it as a refusal.
bool IsGiveBoxRewardSucceeded(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr && appState->IsGiveBoxRewardSucceeded;
}

// Returns a copy, and an empty string when there is no state manager. BoxConfigOf treats an empty
// id as no box, so the result can be passed straight on.
std::string DroppedBoxId(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr ? appState->CurrentCourtGameEndDroppedBoxId : std::string();
}

std::string DroppedBoxInstanceId(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr ? appState->CurrentCourtGameEndDroppedBoxInstanceId : std::string();
}

bool IsMatchEndRequestSucceeded(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr && appState->IsMatchEndRequestSucceeded();
}

bool IsBoxTutorialCompleted(const char* owner) {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, owner);
}

// Answers nullopt for an empty id, an absent box manager or an id the manager does not know, so a
// caller cannot tell these apart. The config is copied out, so the result does not depend on the
// manager's own data staying in place.
std::optional<Data::TimedBoxConfigData> BoxConfigOf(const std::string& boxId, const char* owner,
                                                    const char* step) {
    // Checked before the manager is looked up, so a match without a dropped box does not ask for
    // the manager at all.
    if (boxId.empty()) return std::nullopt;
    Application::Managers::BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(owner, step);
    if (boxes == nullptr) return std::nullopt;
    const Data::TimedBoxConfigData* config = boxes->GetTimedBoxConfigData(boxId);
    if (config == nullptr) return std::nullopt;
    return *config;
}

std::optional<Data::TimedBoxConfigData> TutorialBoxConfig(const char* owner, const char* step) {
    Application::Managers::BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(owner, step);
    if (boxes == nullptr) return std::nullopt;
    const Data::TimedBoxConfigData* config = boxes->GetTutorialBoxConfigData();
    if (config == nullptr) return std::nullopt;
    return *config;
}

// The tutorial look needs both the flag and a box of the Tutorial type. With tutorialRule false, a
// tutorial box is drawn in its rarity's colours like any other, and the rarity text keeps whatever
// active state it had. Null widgets in `drawing` are skipped, so a panel may supply only some of
// them.
void DrawBox(const BoxDrawing& drawing, const Data::TimedBoxConfigData& box, bool tutorialRule) {
    const bool isTutorialBox = tutorialRule && box.BoxType == Data::BoxType::Tutorial;
    // Sets the state in both directions, so an ordinary box drawn after a tutorial box gets its
    // rarity text back.
    if (tutorialRule && drawing.TxtRarity != nullptr) drawing.TxtRarity->Object().SetActive(!isTutorialBox);
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(box.Rarity, isTutorialBox);
    if (drawing.BoxTitleBorder != nullptr)
        drawing.BoxTitleBorder->SetColor(
            Utilities::KRarityColor::GetBoxRarityColor(box.Rarity, isTutorialBox));
    // The colour goes into the string through the hex value instead of through SetColor.
    // BuildBoxBlock turns rich text on for this text and for the box name, and other widgets used
    // here need the same.
    if (drawing.TxtRarity != nullptr)
        drawing.TxtRarity->SetText(
            Lobby::BoxTexts::BoxRarityText(hex, std::string(Platform::EnumName(box.Rarity))));
    if (drawing.TxtBoxName != nullptr)
        drawing.TxtBoxName->SetText(Lobby::BoxTexts::BoxNameText(hex, box.Name));
    SetBoxPicture(drawing.ImgBox, SpriteResourceProvider::GetBoxSpriteMedium(box.Id), box.Id + "_Medium");
    SetBoxPicture(drawing.ImgBoxMask, SpriteResourceProvider::GetBoxSpriteMaskMedium(box.Id),
                  box.Id + "_Mask");
}

void PlayClickFeedback(const char* owner, const char* clip, bool medium) {
    App::Feedback::PlayClip(owner, clip);
    App::Feedback::PlayHaptic(owner, "PlayClickFeedback",
                              medium ? Tessaly::Services::Haptic::HapticPreset::MediumImpact
                                     : Tessaly::Services::Haptic::HapticPreset::SoftImpact);
}

// --- the panels' own animations ---

void PlayXpTextAnimation(Components::UI::BorderedTextUIComponent* text, std::function<void()> onFinished) {
    // With no text to animate, the callback still runs, at once and inside this call. A sequence
    // that waits for it can go on, but the caller must be ready for it to fire before the function
    // returns.
    if (text == nullptr) {
        if (onFinished) onFinished();
        return;
    }
    using Platform::Tweens;
    Platform::SceneObject* object = &text->Object();
    Platform::SequencePtr sequence = Tweens::NewSequence();
    // The callbacks below hold raw pointers to the text and its object, which are valid only while
    // the text lives. The weak target is what links the sequence to that object.
    sequence->SetTarget(Platform::WeakAny(text));
    Platform::TweenPtr shrink = Tweens::Scale(object, 0.0f, 0.6f);
    shrink->SetEase(Platform::Ease::OutExpo);
    sequence->Append(shrink);
    // Runs at scale 0, after 0.6, so the change from the old amount to "0" is not seen. The scale
    // then jumps to 1.2 and bounces down to 1.0 in 0.2, which puts onFinished at 0.8 in all.
    sequence->AppendCallback([text, object] {
        text->SetText("0");
        object->GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
    });
    Platform::TweenPtr settle = Tweens::Scale(object, 1.0f, 0.2f);
    settle->SetEase(Platform::Ease::OutBounce);
    sequence->Append(settle);
    if (onFinished) sequence->AppendCallback(std::move(onFinished));
}

void PlayCountDown(Components::UI::BorderedTextUIComponent* text, int from, float duration,
                   std::function<void()> onFinished) {
    // Counts from `from` down to 0. OutQuart does most of the way early: from 40, half the time
    // brings it 93.75 percent along, with about 2 or 3 left, and the rest ticks down slowly.
    Platform::TweenPtr count =
        Platform::Tweens::FromTo<int>(Platform::WeakAny(text), from, 0, duration, [text](int value) {
            if (text != nullptr) text->SetText(std::to_string(value));
        });
    count->SetEase(Platform::Ease::OutQuart);
    if (onFinished) count->OnComplete(std::move(onFinished));
}

void PlayMoveBoxToSlotAnimation(const BoxFlight& flight, Platform::Vec2 slot) {
    // Without a panel or a box picture nothing is started. The function reports neither this nor
    // the end of a flight, so callers have to time their next step themselves; a full flight lasts
    // 0.5.
    if (flight.Panel == nullptr || flight.ImgBox == nullptr) return;
    using Platform::Ease;
    using Platform::Tweens;
    using Platform::Vec3;
    Platform::SceneObject* box = &flight.ImgBox->Object();
    // Read now, while the box still sits in its button, so the path starts where the player sees
    // it. The slot must be given in the same world coordinates.
    const Vec3 world = box->GetTransform().Position();
    const Vec3 b{world.x, world.y, 0.0f};
    const Vec3 s{slot.x, slot.y, 0.0f};
    // Halfway across and 2 above the box. From box (0, 1) to slot (4, -3) the apex is (2, 3). The
    // height depends on the box alone, so the arc passes over the slot only if the slot is less
    // than 2 above the box.
    const Vec3 apex{(b.x + s.x) * 0.5f, b.y + 2.0f, 0.0f};
    // Each Bézier segment: its end, then the control point on the start side, then the one on
    // the end side. Up with a flat top, then down into the slot from above.
    const std::vector<Vec3> rise{apex,
                                 {b.x + 0.3f * (apex.x - b.x), apex.y - 0.66f * (apex.y - b.y), 0.0f},
                                 {b.x + 0.6f * (apex.x - b.x), apex.y, 0.0f}};
    // Continuing the example, the control points are (2.8, 3) and (4, -0.96). The first is level
    // with the apex, like the last one of the rise, so the two curves join without a kink. The
    // second has the slot's x, so the box comes in vertically.
    const std::vector<Vec3> drop{
        s, {s.x - 0.6f * (s.x - apex.x), apex.y, 0.0f}, {s.x, apex.y - 0.66f * (apex.y - s.y), 0.0f}};
    // Away from the side it flies to: a slot at the box's own x counts as not to the right.
    const float tilt = s.x > b.x ? -30.0f : 30.0f;

    // The timeline: rise from 0 to 0.15, drop from 0.15 to 0.5, lean from 0.15 to 0.325 and
    // straighten from 0.325 to 0.5, while the block closes from 0 to 0.5. These times are written
    // out separately, so changing one part means shifting the others.
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(box));
    Platform::SceneObject* panel = flight.Panel;
    // The box moves from its button to the panel as the flight begins, because the block it came
    // from is closing and would affect its layout. Nothing here puts it back: afterwards it
    // remains a child of the panel at scale 0.8, and showing the panel again needs it restored.
    sequence->InsertCallback(0.0f, [box, panel] {
        box->SetParent(panel, true);
        box->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        box->GetTransform().SetLocalRotation(0.0f);
    });
    // Closes the block's height to 0 during the flight. The start height is read through the
    // getter instead of being fixed here. Without a block this part is left out and the box still
    // flies.
    if (Platform::SceneObject* block = flight.GoBoxRewardContainer) {
        Platform::RectTransform* rect = &Platform::RectTransform::Of(*block);
        sequence->Insert(0.0f, Tweens::To(
                                   Platform::WeakAny(rect), [rect] { return rect->Size().y; },
                                   [rect](float height) {
                                       rect->SetSizeWithCurrentAnchors(
                                           Platform::RectTransform::Axis::Vertical, height);
                                   },
                                   0.0f, 0.5f));
    }
    // Sets the ease on the tween passed in and returns that same tween, so each one can be eased
    // inside its Insert call.
    const auto eased = [](Platform::TweenPtr tween) {
        tween->SetEase(Ease::InCubic);
        return tween;
    };
    sequence->Insert(0.0f, eased(Tweens::MovePath(box, rise, 0.15f, Platform::PathType::CubicBezier, 10)));
    sequence->Insert(0.15f, eased(Tweens::MovePath(box, drop, 0.35f, Platform::PathType::CubicBezier, 10)));
    // Both turns are relative: a slot on the right gives -30 and then +30, which add up to no
    // turn. They must keep equal sizes and opposite signs, or the box would land tilted.
    Platform::TweenPtr lean = Tweens::RotateLocal(box, tilt, 0.175f, Platform::RotateMode::Beyond360);
    lean->SetRelative();
    sequence->Insert(0.15f, eased(lean));
    Platform::TweenPtr straighten = Tweens::RotateLocal(box, -tilt, 0.175f, Platform::RotateMode::Beyond360);
    straighten->SetRelative();
    sequence->Insert(0.325f, eased(straighten));
    sequence->Insert(0.15f, eased(Tweens::Scale(box, 0.8f, 0.35f)));
    Platform::SceneObject* separator = flight.GoSeperator;
    // Comes at the end of the flight. The separator goes once the block under it has closed, and
    // the rotation is set to exactly 0 so that no remainder of the two relative turns is left.
    sequence->InsertCallback(0.5f, [box, separator] {
        UI::Controls::SetShown(separator, false);
        box->GetTransform().SetLocalRotation(0.0f);
    });
}

BannersAndScores BuildBannersAndScores(Platform::SceneObject& panel) {
    using Platform::SceneObject;
    using Screen = UI::Controls::ScreenBuilder;
    using Palette = UI::Controls::ScreenPalette;
    constexpr Platform::Color WIN = Platform::Color::FromBytes(13, 191, 0);
    constexpr Platform::Color LOSE = Platform::Color::FromBytes(232, 62, 11);
    BannersAndScores top;
    // The panels are 640 high, so a banner centred at 410 lies wholly above the upper edge at 320,
    // covering 345 to 475. With the normal screen's panel raised by 20 it reaches 495, inside the
    // canvas edge at 540.
    SceneObject& banners =
        Screen::Rect(panel, {.name = "Banners", .position = {0.0f, 410.0f}, .size = {900.0f, 150.0f}})
            ->Object();
    SceneObject& youWin =
        Screen::Box(banners, {.name = "ImgYouWin", .size = {760.0f, 130.0f}, .color = WIN})->Object();
    Screen::Bordered(youWin,
                     {.name = "TxtYouWin", .size = {740.0f, 120.0f}, .text = "YOU WIN!", .fontSize = 100.0f});
    SceneObject& youLose =
        Screen::Box(banners, {.name = "ImgYouLose", .size = {760.0f, 130.0f}, .color = LOSE})->Object();
    Screen::Bordered(
        youLose, {.name = "TxtYouLose", .size = {740.0f, 120.0f}, .text = "YOU LOSE", .fontSize = 100.0f});
    // Both banners lie on the same spot. The win banner is the starting state, matching the win
    // colour of the scores, so a lost match has to switch both banners.
    youLose.SetActive(false);
    top.ImgYouWin = &youWin;
    top.ImgYouLose = &youLose;

    SceneObject& scores =
        Screen::Rect(panel, {.name = "Scores", .position = {0.0f, 215.0f}, .size = {700.0f, 160.0f}})
            ->Object();
    top.Scores = &scores;
    Screen::TextIn(scores, {.name = "LblPlayer",
                            .position = {-190.0f, 62.0f},
                            .size = {240.0f, 40.0f},
                            .text = "YOU",
                            .fontSize = 32.0f,
                            .color = Palette::HINT});
    Screen::TextIn(scores, {.name = "LblOpponent",
                            .position = {190.0f, 62.0f},
                            .size = {240.0f, 40.0f},
                            .text = "RIVAL",
                            .fontSize = 32.0f,
                            .color = Palette::HINT});
    // The player's score is at x -190 and the opponent's at 190, each centred under its label. The
    // texts are returned one by one so that the panel can set number and colour separately.
    top.TxtPlayerScore = Screen::Bordered(scores, {.name = "TxtPlayerScore",
                                                   .position = {-190.0f, -15.0f},
                                                   .size = {260.0f, 130.0f},
                                                   .text = "0",
                                                   .fontSize = 120.0f,
                                                   .color = WIN});
    top.TxtSeperator = Screen::Bordered(scores, {.name = "TxtSeperator",
                                                 .position = {0.0f, -15.0f},
                                                 .size = {80.0f, 130.0f},
                                                 .text = "-",
                                                 .fontSize = 120.0f,
                                                 .color = WIN});
    top.TxtOpponentScore = Screen::Bordered(scores, {.name = "TxtOpponentScore",
                                                     .position = {190.0f, -15.0f},
                                                     .size = {260.0f, 130.0f},
                                                     .text = "0",
                                                     .fontSize = 120.0f,
                                                     .color = WIN});
    return top;
}

// Both flags are needed. Before the reply neither is set and the answer is false; a reply with the
// box given also answers false; a reply without the box answers true. Testing the second flag
// alone would report full slots while the request is still running.
bool IsSlotsFullByReply(const char* owner, const char* step) {
    return IsReplyArrived(owner, step) && !IsGiveBoxRewardSucceeded(owner, step);
}

void ResetWatchedAdCountForSlotFullBox(const char* owner, const char* step) {
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(owner, step))
        boxes->ResetWatchedAdCountForSlotFullBox();
}

void TransitionThen(const char* owner, void (App::AppStateManager::*change)(), const char* step) {
    // Captured by value, because the transition may run it after this function has returned. Owner
    // and step are kept as bare pointers, so they must point to text that outlives the transition,
    // such as literals. The state manager is looked up when the change happens, not when it is
    // requested.
    auto changeScene = [owner, change, step] {
        if (auto* appState = App::Need<App::AppManagerSlot::AppState>(owner, step)) (appState->*change)();
    };
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(changeScene);
    } else {
        // With no transition view the gap is reported and the scene changes at once, so the player
        // is not left stuck on the result screen.
        Core::Missing(owner, step, "TransitionView");
        changeScene();
    }
}

BoxBlock BuildBoxBlock(Platform::SceneObject& rewards) {
    using Platform::SceneObject;
    using Screen = UI::Controls::ScreenBuilder;
    using Palette = UI::Controls::ScreenPalette;
    BoxBlock block;
    SceneObject& boxBlock =
        Screen::Rect(rewards,
                     {.name = "GoBoxRewardContainer", .position = {0.0f, -80.0f}, .size = {680.0f, 270.0f}})
            ->Object();
    block.GoBoxRewardContainer = &boxBlock;
    // Everything about the box hangs under this child, and the waiting part is its sibling. A
    // panel can thus swap one for the other while the block stays active, and the arrival
    // animation finds this child by its name.
    SceneObject& box = Screen::Fill(boxBlock, "GoBoxContainer");
    block.GoBoxContainer = &box;
    block.BoxTitleBorder = Screen::Box(box, {.name = "BoxTitleBorder",
                                             .position = {0.0f, 100.0f},
                                             .size = {520.0f, 66.0f},
                                             .color = Palette::MIST});
    // Smaller by 12 in both directions, so a rim 6 wide shows the border's colour. DrawBox colours
    // that rim by rarity.
    Screen::Box(block.BoxTitleBorder->Object(),
                {.name = "ImgTitleInner", .size = {508.0f, 54.0f}, .color = Palette::NIGHT});
    block.TxtBoxName =
        Screen::TextIn(block.BoxTitleBorder->Object(), {.name = "TxtBoxName", .size = {500.0f, 56.0f}});
    block.TxtBoxName->SetRichText(true);
    block.BtnBox = Screen::Button(box, {.name = "BtnBox",
                                        .position = {-130.0f, -35.0f},
                                        .size = {200.0f, 180.0f},
                                        .color = Palette::NIGHT_LIGHT});
    // The mask picture is larger than the box picture drawn on it and shows 8 at the sides and 10
    // above and below. Both belong to the button, but the flight to a slot takes only ImgBox away.
    block.ImgBoxMask = Screen::Box(block.BtnBox->Object(),
                                   {.name = "ImgBoxMask", .size = {180.0f, 160.0f}, .color = Palette::MIST});
    block.ImgBox = Screen::Box(block.BtnBox->Object(), {.name = "ImgBox", .size = {164.0f, 140.0f}});
    block.TxtRarity = Screen::TextIn(
        box, {.name = "TxtRarity", .position = {140.0f, -10.0f}, .size = {300.0f, 60.0f}, .fontSize = 46.0f});
    block.TxtRarity->SetRichText(true);
    Screen::TextIn(box, {.name = "LblTapToOpen",
                         .position = {140.0f, -70.0f},
                         .size = {300.0f, 40.0f},
                         .text = "TAP THE BOX",
                         .fontSize = 28.0f,
                         .color = Palette::HINT});
    SceneObject& waiting = Screen::Fill(boxBlock, "GoWaitingResponse");
    block.GoWaitingResponse = &waiting;
    Screen::Ball(waiting, {.name = "ImgSpinner", .position = {0.0f, 10.0f}, .radius = 44.0f});
    Screen::TextIn(waiting, {.name = "TxtWaiting",
                             .position = {0.0f, -70.0f},
                             .size = {400.0f, 50.0f},
                             .text = "WAITING...",
                             .fontSize = 38.0f,
                             .color = Palette::MIST});
    // Starts hidden, so the block shows the box part until a panel switches to waiting.
    waiting.SetActive(false);
    return block;
}

}  // namespace Tessaly::Swishvale::Matchmaking::GameEndScreenResultsSupport
