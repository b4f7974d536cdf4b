/*
 * Shows the player's leaderboard result after a match, first as a waiting screen and then as a
 * chain of animations that ends on the full table. The data section is built once the player's
 * entry from before the match is stored, either during Init or when a matchmaking module reports
 * it. From there each animation's end starts the next: gleam, flight to the header, second gleam,
 * amount, header bounce, icon waterfall, then the row's shine and pop-out. Two controllers share
 * the panel area: the animated one plays while the table waits at zero alpha, and
 * OnAllAnimationsFinished swaps them and gives the back button back.
 */
#include "events/presentation/leaderboard/GameEndLeaderboardResultsPopup.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "app/timing/DurationManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/BlacktopManager.h"
#include "events/application/LeaderboardManager.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntityPanel.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Events {

namespace {

constexpr const char* OWNER = GameEndLeaderboardResultsPopup::POPUP_NAME;

using Application::Helpers::LeaderboardHelper;
using Common::LeaderboardType;
using Common::MatchType;
using Platform::Tweens;
using Platform::Vec3;
using Provider = Infrastructure::Services::SpriteResourceProvider;
using Tessaly::Extensions::KExtensions;
using Helper = Application::Helpers::MatchmakingHelper;

// Scene references may be unset, so both overloads skip null and callers need no checks of their
// own.
void SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
// Serves widgets and views, which are shown through their object. A SceneObject pointer fits both
// overloads equally well, and the language then prefers the plain function above.
template <typename T>
void SetShown(T* part, bool shown) {
    if (part != nullptr) part->Object().SetActive(shown);
}

// A cubic curve: t = 0 gives p0, t = 1 gives p3, and the two middle points only pull the path
// towards themselves. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1.0f - t;
    auto mix = [&](float a, float b, float c, float d) {
        return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
    };
    return {mix(p0.x, p1.x, p2.x, p3.x), mix(p0.y, p1.y, p2.y, p3.y), mix(p0.z, p1.z, p2.z, p3.z)};
}

// The turn of a flying icon at `u` seconds into its flight, in degrees.
float FlightTurn(float u) {
    using Platform::Ease;
    using Platform::EvaluateEase;
    // Each piece starts at the angle where the one before it ended, so the icon never jumps: 0 to
    // -15 by 0.1125 s, back to 0 by 0.15, up to 10 by 0.2655, and down to 0 by 0.4965. At 0.2 s,
    // for example, the turn is 10 * 0.05 / 0.1155, about 4.3 degrees. The divisors are the lengths
    // of the pieces and must change with the limits.
    if (u < 0.1125f) return -15.0f * EvaluateEase(Ease::InCubic, u / 0.1125f);
    if (u < 0.15f) return -15.0f + 15.0f * (u - 0.1125f) / 0.0375f;
    if (u < 0.2655f) return 10.0f * (u - 0.15f) / 0.1155f;
    if (u < 0.4965f) return 10.0f - 10.0f * EvaluateEase(Ease::OutCubic, (u - 0.2655f) / 0.231f);
    return 0.0f;
}

// The player's entry before the match, from the match module of the current match type.
bool CachedPlayerEntryStored() {
    return Helper::GetCurrentMatchLeaderboardCachedPlayerEntryData().has_value();
}

}  // namespace

GameEndLeaderboardResultsPopup::GameEndLeaderboardResultsPopup() = default;
GameEndLeaderboardResultsPopup::~GameEndLeaderboardResultsPopup() = default;

// Init deals with an entry that is already stored; the events added after it catch one that
// arrives later.
void GameEndLeaderboardResultsPopup::OnShow() {
    Init();
    AddEvents();
}

// Puts the popup in its waiting state and resets the two flags that tell OnStatAnimationFinished
// how far the chain has come. Without data the popup falls back to the Crown look.
void GameEndLeaderboardResultsPopup::Init() {
    InitLeaderboardTypeImages();
    InitWaitingResponse();
    _isStatMoveAndScaleAnimPlayed = false;
    _isAmountShown = false;
    const LeaderboardType type = Data() ? Data()->LeaderboardType : LeaderboardType::Crown;
    if (_references.TxtStatLabel != nullptr)
        _references.TxtStatLabel->SetText(
            KExtensions::ToUpperInvariant(KExtensions::GetDescriptionFromEnum(type)));
    // The tutorial step is reported only while the Box part of the tutorial is not yet completed.
    if (!Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER))
        Infrastructure::Services::Analytics::AnalyticService::SendTutorialStep(
            OWNER, "Init", Infrastructure::Services::Analytics::FirebaseAnalyticHelper::Tutorial_Step_12,
            "False");
    // An entry stored before the popup was shown is picked up here, because the update events are
    // subscribed to only after Init. This comes after InitWaitingResponse, which would otherwise
    // hide the parts that the data section has just shown.
    if (CachedPlayerEntryStored() && !_isDataSectionInitialized) InitDataSection();
}

// Dresses the popup for its leaderboard type. The current match type also counts: it goes into
// both backgrounds and the colour, and for Crown it selects between two decorations.
void GameEndLeaderboardResultsPopup::InitLeaderboardTypeImages() {
    const LeaderboardType type = Data() ? Data()->LeaderboardType : LeaderboardType::Crown;
    const MatchType match = Helper::GetCurrentMatchType();
    Provider::SetPicture(_references.ImgLeaderboardTopBg, Provider::GetLeaderboardTopBackground(type, match));
    Provider::SetPicture(_references.ImgLeaderboardBg, Provider::GetLeaderboardTypeBackground(type, match));
    if (_references.ImgBackground != nullptr)
        KExtensions::SetColor(*_references.ImgBackground,
                              Utilities::KRarityColor::GetLeaderboardBackgroundTypeHex(type, true, match));
    // All decorations are hidden first, so exactly one type's decoration is left on whatever was
    // showing before.
    for (Platform::SceneObject* decoration : _references.GoLb) SetShown(decoration, false);
    switch (type) {
        case LeaderboardType::Crown:
            if (match == MatchType::NormalMode) {
                SetShown(_references.GoLb[Crown], true);
            } else {
                // Crown in a match type other than NormalMode takes the Blacktop decoration, with
                // the name of the current court. The name needs the manager, the court and its
                // environment data; if one is missing, the text is left as it was.
                SetShown(_references.GoLb[Blacktop], true);
                const auto* blacktop =
                    App::Need<App::AppManagerSlot::Blacktop>(OWNER, "InitLeaderboardTypeImages");
                const Data::BlacktopCourtConfigData* court =
                    blacktop != nullptr
                        ? blacktop->GetCourtConfigData(Game::GameplayLookups::CurrentCourtId())
                        : nullptr;
                if (_references.TxtBlacktopCourtName != nullptr && court != nullptr &&
                    court->CourtEnvironmentConfigData)
                    _references.TxtBlacktopCourtName->SetText(
                        KExtensions::ToUpperInvariant(court->CourtEnvironmentConfigData->Name));
            }
            break;
        case LeaderboardType::Ring:
            SetShown(_references.GoLb[Ring], true);
            break;
        case LeaderboardType::KingsCup:
            SetShown(_references.GoLb[KingsCup], true);
            break;
        case LeaderboardType::GOAT:
            SetShown(_references.GoLb[GOAT], true);
            break;
    }
}

// Hides whatever belongs to the results and shows the waiting indicator. The back button stays
// shown, so the player can leave if no result arrives. The waterfall icons are hidden too, since
// each one is switched on by its own flight.
void GameEndLeaderboardResultsPopup::InitWaitingResponse() {
    SetShown(_references.EntityPanelView, false);
    SetShown(_references.TxtStatAmount, false);
    SetShown(_references.ImgHeaderStat, false);
    SetShown(_references.GoTimeLeft, false);
    SetShown(_references.RtStatAnimationContainer, false);
    for (Platform::Image* icon : _references.ImgWaterfallAnimationStatList) SetShown(icon, false);
    for (Platform::Image* glow : _references.ImgHeaderGlow) SetShown(glow, false);
    SetShown(_references.GoWaitingResponse, true);
    SetShown(_references.GoClickBlocker, true);
    SetShown(_references.BtnHide, true);
}

// Switches from waiting to results: fills the header, starts the first gleam and creates the table
// and the animated panel from the same data.
void GameEndLeaderboardResultsPopup::InitDataSection() {
    const auto& data = Data();
    if (!data) return;
    // Set only once there is data, so a call without it leaves a later update free to try again.
    // Once set, it keeps further updates from building a second pair of controllers and restarting
    // the chain.
    _isDataSectionInitialized = true;
    // The back button goes away while the animations run; OnAllAnimationsFinished shows it again.
    SetShown(_references.BtnHide, false);
    SetShown(_references.GoWaitingResponse, false);
    SetShown(_references.GoTimeLeft, true);
    SetShown(_references.GoClickBlocker, true);
    const Provider::Sprite icon = LeaderboardHelper::GetLeaderboardStatIcon(data->LeaderboardType);
    Provider::SetPicture(_references.ImgHeaderStat, icon);
    Provider::SetPicture(_references.ImgLightsweepAnimationStat, icon);
    Provider::SetPicture(_references.ImgLightsweepAnimationStatMask, icon);
    for (Platform::Image* small : _references.ImgWaterfallAnimationStatList)
        Provider::SetPicture(small, icon);
    if (Components::UI::BorderedTextUIComponent* amount = _references.TxtStatAmount) {
        amount->SetText(std::to_string(data->StatReward));
        amount->SetTextColor(LeaderboardHelper::GetLeaderboardTextHexColor(data->LeaderboardType));
    }
    // The flight to the header moves and scales this group, so it is put back to its own place and
    // full size before the gleam plays.
    if (Platform::SceneObject* group = _references.RtStatAnimationContainer) {
        group->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        group->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        group->SetActive(true);
    }
    // Starts the chain. The end of this animation comes back as AnimationFinishedEvent, which
    // OnAddEvents ties to OnStatAnimationFinished.
    if (Platform::AnimationPlayer* animator = _references.AnimatorStat) animator->Play(GLEAM_ANIMATION);

    const MatchType match = Helper::GetCurrentMatchType();
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto table = factory.CreateModel<LeaderboardEntityPanelModel>();
    table->LeaderboardType = data->LeaderboardType;
    table->EntryDataList = data->EntryDataList;
    table->PlayerEntryData = data->PlayerEntryData;
    table->RewardDataList = data->RewardDataList;
    table->IsMatchEnd = true;
    table->MatchType = match;
    _leaderboardEntityPanelController =
        factory.CreateController<LeaderboardEntityPanelController>(table, _references.EntityPanelView);
    _leaderboardEntityPanelController->Show();
    // The table is shown and filled at once but kept at zero alpha, so it is ready in place when
    // the animated panel is taken away.
    _leaderboardEntityPanelController->RefreshCanvasGroup(0.0f, false);

    // The animated panel gets the new entries together with the player's entry from before the
    // match, the two ends of the change it plays. Init and OnCachedPlayerEntryUpdated both check
    // that the old entry is stored before coming here.
    auto lerp = factory.CreateModel<LeaderboardLerpAnimationEntityPanelModel>();
    lerp->LeaderboardType = data->LeaderboardType;
    lerp->NewEntryDataList = data->EntryDataList;
    if (auto cached = Helper::GetCurrentMatchLeaderboardCachedPlayerEntryData())
        lerp->CachedPlayerEntryData = *cached;
    lerp->RewardDataList = data->RewardDataList;
    lerp->IsMatchEnd = true;
    lerp->MatchType = match;
    // The callback lives in the panel's model, so it holds the popup weakly and does nothing if
    // the popup has gone by then.
    const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
    lerp->OnAllAnimationsCompleted = [self] {
        if (auto* popup = self.Get()) popup->OnAllAnimationsFinished();
    };
    _leaderboardLerpAnimationEntityPanelController =
        factory.CreateController<LeaderboardLerpAnimationEntityPanelController>(
            lerp, _references.LerpAnimationEntityPanelView);
    _leaderboardLerpAnimationEntityPanelController->Show();
    // Fills the time text at once instead of leaving it as it was until the next tick.
    RefreshTimer();
}

// Runs at the end of every gleam and uses the two flags to tell them apart. The first end flies
// the icon group to the header, the second brings in the amount, and later ones are ignored.
void GameEndLeaderboardResultsPopup::OnStatAnimationFinished() {
    Platform::SceneObject* group = _references.RtStatAnimationContainer;
    if (!_isStatMoveAndScaleAnimPlayed) {
        if (group == nullptr || _references.ImgHeaderStat == nullptr) return;
        const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
        // The header icon is still hidden at this point, but its transform already gives the place
        // to fly to. Move and scale last equally long, so the end of the scale alone stands for
        // both.
        Tweens::Move(group, _references.ImgHeaderStat->Object().GetTransform().Position(), ICON_FLY_SECONDS);
        Tweens::Scale(group, HEADER_ICON_SCALE, ICON_FLY_SECONDS)->OnComplete([self] {
            if (auto* popup = self.Get()) {
                // The flag changes on arrival and before the second gleam starts, so that gleam's
                // end takes the other branch.
                popup->_isStatMoveAndScaleAnimPlayed = true;
                if (Platform::AnimationPlayer* animator = popup->_references.AnimatorStat)
                    animator->Play(GLEAM_ANIMATION);
            }
        });
        return;
    }
    if (_isAmountShown) return;
    _isAmountShown = true;
    PlayAmountPopIn();
}

// Replaces the flown group with the real header icon, which sits where the group landed, and lets
// the amount grow out of that icon to its own place.
void GameEndLeaderboardResultsPopup::PlayAmountPopIn() {
    Components::UI::BorderedTextUIComponent* amount = _references.TxtStatAmount;
    SetShown(_references.ImgHeaderStat, true);
    SetShown(_references.RtStatAnimationContainer, false);
    if (amount == nullptr || _references.ImgHeaderStat == nullptr) return PlayHeaderBounce();
    Platform::Transform& transform = amount->Object().GetTransform();
    // The resting place has to be read before SetPosition moves the text onto the icon; read
    // afterwards, it would make the text stay there.
    const Vec3 rest = transform.LocalPosition();
    // Scale and position are set while the text is still inactive, so it does not appear at full
    // size for a moment.
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    transform.SetPosition(_references.ImgHeaderStat->Object().GetTransform().Position());
    amount->Object().SetActive(true);
    const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
    Tweens::MoveLocal(&amount->Object(), rest, AMOUNT_POP_SECONDS);
    Tweens::Scale(&amount->Object(), 1.0f, AMOUNT_POP_SECONDS)->OnComplete([self] {
        if (auto* popup = self.Get()) popup->PlayHeaderBounce();
    });
}

// Crown has no case of its own and takes index 0 through the default, as does a popup without
// data.
Platform::Image* GameEndLeaderboardResultsPopup::GetImgStatGlow() const {
    const LeaderboardType type = Data() ? Data()->LeaderboardType : LeaderboardType::Crown;
    switch (type) {
        case LeaderboardType::Ring:
            return _references.ImgHeaderGlow[1];
        case LeaderboardType::KingsCup:
            return _references.ImgHeaderGlow[2];
        case LeaderboardType::GOAT:
            return _references.ImgHeaderGlow[3];
        default:
            return _references.ImgHeaderGlow[0];
    }
}

// Runs two things side by side: the glow's fade, which nothing waits for, and the icon's bounce,
// whose end starts the waterfall.
void GameEndLeaderboardResultsPopup::PlayHeaderBounce() {
    if (Platform::Image* glow = GetImgStatGlow()) {
        KExtensions::SetAlpha(*glow, 1.0f);
        glow->Object().SetActive(true);
        const Platform::Weak<Platform::Image> weakGlow(glow);
        Platform::TweenPtr fade = Tweens::Alpha(
            Platform::WeakAny(glow), [glow] { return glow->GetColor(); },
            [glow](Platform::Color c) { glow->SetColor(c); }, 0.0f, GLOW_FADE_SECONDS);
        // InQuart keeps the glow bright for most of the fade: halfway through, the eased value is
        // 0.5^4 = 0.0625, so the alpha is still about 0.94.
        fade->SetEase(Platform::Ease::InQuart);
        fade->OnComplete([weakGlow] {
            if (Platform::Image* g = weakGlow.Get()) g->Object().SetActive(false);
        });
    }
    const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
    auto next = [self] {
        if (auto* popup = self.Get()) popup->PlayStatWaterfallAnimation();
    };
    Platform::SceneObject* icon =
        _references.ImgHeaderStat != nullptr ? &_references.ImgHeaderStat->Object() : nullptr;
    // Without a header icon there is nothing to bounce, and the chain goes straight on to the
    // waterfall.
    if (icon == nullptr) return next();
    auto step = [icon](Vec3 scale, Platform::Ease ease) {
        Platform::TweenPtr tween = Tweens::Scale(icon, scale, BOUNCE_STEP_SECONDS);
        tween->SetEase(ease);
        return tween;
    };
    // The three steps follow one another: narrow and tall, wide and low, then back to normal size.
    Platform::SequencePtr bounce = Tweens::NewSequence();
    bounce->Append(step({0.95f, 1.1f, 0.0f}, Platform::Ease::OutBack))
        .Append(step({1.05f, 0.9f, 0.0f}, Platform::Ease::OutExpo))
        .Append(step({1.0f, 1.0f, 0.0f}, Platform::Ease::InOutElastic))
        .OnComplete(next);
    // Names the popup as the sequence's target, which is how the Kill in OnHide finds it.
    bounce->SetTarget(Platform::WeakAny(this));
}

// Starts a flight for each icon. The index sets the delay of the flight and also tells
// OnStatIconLanded which icon is first and which is last.
void GameEndLeaderboardResultsPopup::PlayStatWaterfallAnimation() {
    const auto& icons = _references.ImgWaterfallAnimationStatList;
    const int count = static_cast<int>(icons.size());
    // Without icons to fly, the count and the shine start at once.
    if (count == 0) return OnStatIconLanded(0, 1);
    for (int i = 0; i < count; ++i)
        PlaySingleStatWaterfallAnimation(icons[static_cast<std::size_t>(i)], i, count);
}

// Flies one icon in an arc from its own place to the statistic icon in the player's row, then
// reports the landing.
void GameEndLeaderboardResultsPopup::PlaySingleStatWaterfallAnimation(Platform::Image* icon, int index,
                                                                      int count) {
    auto* lerp = _leaderboardLerpAnimationEntityPanelController.get();
    Platform::Transform* targetTransform =
        lerp != nullptr ? lerp->GetPlayerEntityStatImgTransform() : nullptr;
    // The row's statistic icon the icon flies to; the transform's object, so a row gone first is no trap.
    Platform::SceneObject* target = targetTransform != nullptr ? &targetTransform->Owner() : nullptr;
    const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
    auto landed = [self, index, count] {
        if (auto* popup = self.Get()) popup->OnStatIconLanded(index, count);
    };
    // A missing icon or target must not break the chain, since the first and the last landing
    // drive what follows. The popup therefore waits as long as the stagger and the flight would
    // have taken, and reports the landing all the same.
    if (icon == nullptr || target == nullptr) {
        Platform::SequencePtr wait = Tweens::NewSequence();
        wait->AppendInterval(index * WATERFALL_STAGGER_SECONDS + WATERFALL_FLIGHT_SECONDS)
            .AppendCallback(landed);
        wait->SetTarget(Platform::WeakAny(this));
        return;
    }
    const Platform::Weak<Platform::Image> weakIcon(icon);
    const Platform::Weak<Platform::SceneObject> weakTarget(target);
    // The start point is not known until the delay has passed. It is held in shared storage
    // because OnStart writes it and the update function reads it, each from its own copy of the
    // pointer.
    auto start = std::make_shared<Vec3>();
    // The value runs from 0 to the flight's length over that same length, so u is the time in
    // seconds since take-off. The rise limit and FlightTurn both rely on this.
    Platform::TweenPtr flight = Tweens::FromTo<float>(
        Platform::WeakAny(icon), 0.0f, WATERFALL_FLIGHT_SECONDS, WATERFALL_FLIGHT_SECONDS,
        [weakIcon, weakTarget, start](float u) {
            Platform::Image* image = weakIcon.Get();
            Platform::SceneObject* to = weakTarget.Get();
            if (image == nullptr || to == nullptr) return;
            const Vec3 s = *start;
            // The target's position is read on every update, so the path still ends on the row's
            // icon if the row moves during the flight.
            const Vec3 t = to->GetTransform().Position();
            // The top of the arc lies halfway across and 2 units above the start. From (0, 0) to
            // (4, -3), for example, m is 2 and the apex is (2, 2).
            const float m = (s.x + t.x) / 2.0f;
            const Vec3 apex{m, s.y + 2.0f, 0.0f};
            Vec3 at;
            if (u < WATERFALL_RISE_SECONDS) {
                // In that example the rise is pulled by (0.6, 0.68) and (1.2, 2), and the fall by
                // (2.8, 2) and (4, -1.3). The control points on either side of the apex share its
                // height, so the path is level there and the two curves join without a kink.
                at = Bezier(s, {s.x + 0.3f * (m - s.x), apex.y - 0.66f * (apex.y - s.y), 0.0f},
                            {s.x + 0.6f * (m - s.x), apex.y, 0.0f}, apex, u / WATERFALL_RISE_SECONDS);
            } else {
                // The share of the fall completed: 0 at the apex and 1 on landing.
                const float f =
                    (u - WATERFALL_RISE_SECONDS) / (WATERFALL_FLIGHT_SECONDS - WATERFALL_RISE_SECONDS);
                at = Bezier(apex, {t.x - 0.6f * (t.x - m), apex.y, 0.0f},
                            {t.x, apex.y - 0.66f * (apex.y - t.y), 0.0f}, t, f);
                // Clamped so that the eases never see a value above 1. During the fall the icon
                // shrinks to a tenth and fades out, both mostly near the end: at f = 0.5 the scale
                // is still about 0.88 and the alpha about 0.94.
                const float late = std::min(1.0f, f);
                const float scale = 1.0f - 0.9f * Platform::EvaluateEase(Platform::Ease::InCirc, late);
                image->Object().GetTransform().SetLocalScale({scale, scale, 1.0f});
                KExtensions::SetAlpha(*image, 1.0f - Platform::EvaluateEase(Platform::Ease::InQuart, late));
            }
            Platform::Transform& transform = image->Object().GetTransform();
            transform.SetPosition(at);
            transform.SetLocalRotation(FlightTurn(u));
        });
    // Linear is required here; a different ease would bend the time that u stands for.
    flight->SetEase(Platform::Ease::Linear);
    flight->SetDelay(static_cast<float>(index) * WATERFALL_STAGGER_SECONDS);
    // Runs after the delay, so the icon stays hidden until its turn and its start point is the
    // place it has at that moment.
    flight->OnStart([weakIcon, start] {
        if (Platform::Image* image = weakIcon.Get()) {
            *start = image->Object().GetTransform().Position();
            image->Object().SetActive(true);
        }
    });
    // The icon is hidden before the landing is reported. The landing does not depend on the icon
    // still existing, so the chain goes on without it.
    flight->OnComplete([weakIcon, landed] {
        if (Platform::Image* image = weakIcon.Get()) image->Object().SetActive(false);
        landed();
    });
}

// Only two landings matter. With five icons, index 0 starts the row's bounce and number, 1 to 3 do
// nothing more, and 4 starts the shine; a single icon does both. If the animated panel is gone,
// the popup skips to its final state.
void GameEndLeaderboardResultsPopup::OnStatIconLanded(int index, int count) {
    auto* lerp = _leaderboardLerpAnimationEntityPanelController.get();
    if (lerp == nullptr) return OnAllAnimationsFinished();
    if (index == 0) lerp->PlayPlayerEntityStatBounceAndTextAnimation();
    if (index == count - 1) {
        const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
        lerp->PlayPlayerEntityStatShineAnimation([self] {
            if (auto* popup = self.Get()) popup->OnPlayerEntityShineFinished();
        });
    }
}

// The pop-out plays only if the panel allows it. In that case the final state is left to the
// panel's OnAllAnimationsCompleted callback; otherwise it is set here.
void GameEndLeaderboardResultsPopup::OnPlayerEntityShineFinished() {
    auto* lerp = _leaderboardLerpAnimationEntityPanelController.get();
    if (lerp != nullptr && lerp->AllowPlayPlayerEntityPopOutAnimation())
        return lerp->PlayPlayerEntityPopOutAnimation();
    OnAllAnimationsFinished();
}

// Ends the chain from whichever point it is reached: the table becomes visible, the animated panel
// is shut down and hidden, and the player can close the popup. A repeated call does no harm,
// because the released controller is checked for and the other steps only set the same values
// again.
void GameEndLeaderboardResultsPopup::OnAllAnimationsFinished() {
    if (_leaderboardEntityPanelController) _leaderboardEntityPanelController->RefreshCanvasGroup(1.0f, true);
    if (_leaderboardLerpAnimationEntityPanelController) {
        _leaderboardLerpAnimationEntityPanelController->DeInit();
        _leaderboardLerpAnimationEntityPanelController.reset();
    }
    SetShown(_references.LerpAnimationEntityPanelView, false);
    SetShown(_references.BtnHide, true);
    SetShown(_references.GoClickBlocker, false);
}

// The time left is the reset date minus the reference time, both taken for the current match. At
// 90000 seconds the formatter gets one day and one hour; at zero or below, the FINISHED text is
// shown.
void GameEndLeaderboardResultsPopup::RefreshTimer() {
    if (_references.TxtTimeLeft == nullptr) return;
    const double seconds = Helper::GetCurrentMatchLeaderboardResetDate().SecondsSince(
        Helper::GetCurrentMatchLeaderboardRefDateTime());
    _references.TxtTimeLeft->SetText(
        seconds <= 0.0 ? std::string(FINISHED)
                       : Util::KTimeUtil::Format(seconds, Util::KTimeFormatStyle::DD_HH_MM));
}

void GameEndLeaderboardResultsPopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Hide();
}

// Both matchmaking modules report here, so the stored entry of the current match is checked again:
// a report that leaves it empty changes nothing, and the popup keeps waiting.
void GameEndLeaderboardResultsPopup::OnCachedPlayerEntryUpdated() {
    if (!_isDataSectionInitialized && CachedPlayerEntryStored()) InitDataSection();
}

// Clears old registrations first, so a repeated call does not make handlers run twice. A manager
// that cannot be had just leaves out its own subscriptions.
void GameEndLeaderboardResultsPopup::OnAddEvents() {
    OnRemoveEvents();
    const Platform::Weak<GameEndLeaderboardResultsPopup> self(this);
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (auto* popup = self.Get()) popup->OnBtnHideClicked();
        });
    // This one subscription carries both gleams of the header icon and so moves the chain on
    // twice.
    if (UI::Views::AnimViewController* gleam = _references.AnimViewControllerStat)
        _subscriptions.Add(
            gleam->AnimationFinishedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnStatAnimationFinished(); });
    // Both modules are listened to, whatever the match type, and share one handler that sorts out
    // whether the report matters.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents")) {
        auto updated = [this](Core::KEventSender, const Core::KEventArgs&) { OnCachedPlayerEntryUpdated(); };
        _subscriptions.Add(
            matchmaking->NormalModeMatchmakingModule().OnCachedPlayerLeaderboardEntryDataUpdatedEvent, this,
            updated);
        _subscriptions.Add(
            matchmaking->BlacktopMatchmakingModule().OnCachedPlayerLeaderboardEntryDataUpdatedEvent, this,
            updated);
    }
    // If the request for the results fails, the popup closes instead of waiting on.
    if (auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "OnAddEvents"))
        _subscriptions.Add(boards->OnRequestGetMatchEndLeaderboardFailedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { Hide(); });
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshTimer(); });
}

// The subscriptions capture the popup directly, so they have to be cleared here before it goes
// away.
void GameEndLeaderboardResultsPopup::OnRemoveEvents() {
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Closing may come in the middle of the chain, so whatever is still alive is taken down: each
// controller is given its DeInit before it is released, then the sequences that name the popup as
// their target are killed, so their callbacks do not carry the chain on in a hidden popup.
void GameEndLeaderboardResultsPopup::OnHide() {
    if (_leaderboardEntityPanelController) {
        _leaderboardEntityPanelController->DeInit();
        _leaderboardEntityPanelController.reset();
    }
    if (_leaderboardLerpAnimationEntityPanelController) {
        _leaderboardLerpAnimationEntityPanelController->DeInit();
        _leaderboardLerpAnimationEntityPanelController.reset();
    }
    Tweens::Kill(static_cast<const Platform::Trackable*>(this));
    RemoveEvents();
}

}  // namespace Tessaly::Swishvale::Events
