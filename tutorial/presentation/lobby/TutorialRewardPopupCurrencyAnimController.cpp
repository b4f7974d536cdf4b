/*
 * Flies coin and gem images from the reward popup to the top bar's counters when the popup raises
 * its claim event. Place finds the popup and the bar, Build creates the hidden images and hands
 * over all references, and Init subscribes. A claim runs FlyAll once for each currency, which
 * calls Fly for each image; Fly plays a scatter sequence whose completion starts the flight tween,
 * and the end of that tween bounces the counter and hides the image. Objects are held weakly
 * throughout, so one destroyed midway is skipped.
 */
#include "tutorial/presentation/lobby/TutorialRewardPopupCurrencyAnimController.h"

#include <string>

#include "lobby/presentation/LobbyView.h"
#include "lobby/presentation/profilebar/CoinBarUI.h"
#include "lobby/presentation/profilebar/GemBarUI.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "tutorial/presentation/lobby/TutorialRewardPopup.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::SceneObject;
using Platform::Vec3;
using Screen = Tessaly::UI::Controls::ScreenBuilder;

constexpr Platform::Color COIN = Platform::Color::FromBytes(255, 201, 40);
constexpr Platform::Color COIN_FACE = Platform::Color::FromBytes(255, 226, 120);
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 214, 255);

// The counter's bounce: absolute uniform scales, out-expo and in-expo by turns.
struct BounceStep {
    float scale;
    float duration;
    Platform::Ease ease;
};
// The scale goes 1.3, 1.0, 1.1, 1.0 over 0.65 s in all. Images arrive 0.1 s apart, so bounces on
// one counter overlap; since the scales are absolute they do not multiply up. The last step must
// be the counter's resting scale, or it would stay enlarged.
constexpr BounceStep BOUNCE[] = {
    {1.3f, 0.25f, Platform::Ease::OutExpo},
    {1.0f, 0.2f, Platform::Ease::InExpo},
    {1.1f, 0.1f, Platform::Ease::OutExpo},
    {1.0f, 0.1f, Platform::Ease::InExpo},
};

// A null pointer stays in the list as an empty handle, so the other images keep their index and
// with it their leaving delay.
std::vector<Platform::Weak<SceneObject>> WeakList(const std::vector<SceneObject*>& objects) {
    std::vector<Platform::Weak<SceneObject>> list;
    for (SceneObject* object : objects) list.emplace_back(object);
    return list;
}

}  // namespace

TESSALY_SCREEN_PART(TutorialRewardPopupCurrencyAnimController, LobbyPopupLayer, 0,
                    &TutorialRewardPopupCurrencyAnimController::Place);

void TutorialRewardPopupCurrencyAnimController::SetSceneReferences(const SceneReferences& r) {
    _tutorialRewardPopup = r.Popup;
    _coinAnimatedImageList = WeakList(r.CoinAnimatedImages);
    _rectTutorialPopupCoinContainer = r.RectTutorialPopupCoinContainer;
    _coinDisappearPoint = r.CoinDisappearPoint;
    _gemAnimatedImageList = WeakList(r.GemAnimatedImages);
    _rectTutorialPopupGemContainer = r.RectTutorialPopupGemContainer;
    _gemDisappearPoint = r.GemDisappearPoint;
}

TutorialRewardPopupCurrencyAnimController* TutorialRewardPopupCurrencyAnimController::Build(
    SceneObject& root, SceneObject& layer, TutorialRewardPopup* popup, Lobby::ProfileBarUI* bar) {
    SceneReferences r;
    r.Popup = popup;
    SceneObject& flight = Screen::Fill(layer, "TutorialRewardFlight");
    for (int i = 0; i < IMAGE_COUNT; ++i) {
        Platform::Image* coin =
            Screen::Disc(flight, {.name = "Coin_" + std::to_string(i), .radius = 30.0f, .color = COIN});
        // The face is a child of the coin, so it moves and hides together with it.
        Screen::Disc(coin->Object(), {.name = "ImgCoinFace", .radius = 20.0f, .color = COIN_FACE});
        coin->Object().SetActive(false);
        r.CoinAnimatedImages.push_back(&coin->Object());
    }
    for (int i = 0; i < IMAGE_COUNT; ++i) {
        // A square turned by 45 degrees stands as a diamond. Its diagonal is about 59 (42 times
        // 1.41), close to the coin's diameter of 60.
        Platform::Image* gem = Screen::Box(
            flight,
            {.name = "Gem_" + std::to_string(i), .size = {42.0f, 42.0f}, .color = GEM, .rotation = 45.0f});
        gem->Object().SetActive(false);
        r.GemAnimatedImages.push_back(&gem->Object());
    }
    // The popup must already have its scene references, because its containers are null before
    // that. A missing popup or bar leaves null references here, and FlyAll then flies nothing.
    if (popup != nullptr) {
        r.RectTutorialPopupCoinContainer = popup->GoldContainer();
        r.RectTutorialPopupGemContainer = popup->GemContainer();
    }
    if (bar != nullptr) {
        if (Lobby::CoinBarUI* coins = bar->References().CoinBar) r.CoinDisappearPoint = coins->ImageCoin();
        if (Lobby::GemBarUI* gems = bar->References().GemBar) r.GemDisappearPoint = gems->ImageGem();
    }
    auto* controller = root.AddBehaviour<TutorialRewardPopupCurrencyAnimController>();
    controller->SetSceneReferences(r);
    return controller;
}

TutorialRewardPopupCurrencyAnimController* TutorialRewardPopupCurrencyAnimController::Place(
    const UI::ScreenSite& site) {
    // The popup has to be placed in the container before this runs. If the container is not found,
    // the controller is still built, but without a popup to listen to.
    const SceneObject* popups = site.Parent.FindChild(Lobby::LobbyView::POPUP_CONTAINER);
    return Build(site.Root, site.Parent,
                 popups != nullptr ? UI::PopupRegistry::Placed<TutorialRewardPopup>(*popups) : nullptr,
                 site.Root.GetInChildren<Lobby::ProfileBarUI>(true));
}

void TutorialRewardPopupCurrencyAnimController::Init() {
    // Drops the earlier subscription first; otherwise a second Init would start two flights for
    // each claim.
    DeInit();
    if (TutorialRewardPopup* popup = _tutorialRewardPopup.Get())
        _subscriptions.Add(popup->OnClaimButtonClickedEvent, this,
                           &TutorialRewardPopupCurrencyAnimController::OnClaimButtonClicked);
}

void TutorialRewardPopupCurrencyAnimController::DeInit() {
    // Ends only the listening. Flights already started are not stopped here.
    _subscriptions.Clear();
}

void TutorialRewardPopupCurrencyAnimController::OnClaimButtonClicked(Core::KEventSender,
                                                                     const Core::KEventArgs&) {
    // Both groups start at once and count their delays from zero, so Coin_2 and Gem_2 leave
    // together.
    FlyAll(_coinAnimatedImageList, _rectTutorialPopupCoinContainer, _coinDisappearPoint);
    FlyAll(_gemAnimatedImageList, _rectTutorialPopupGemContainer, _gemDisappearPoint);
}

void TutorialRewardPopupCurrencyAnimController::FlyAll(const std::vector<Platform::Weak<SceneObject>>& images,
                                                       const Platform::Weak<SceneObject>& start,
                                                       const Platform::Weak<SceneObject>& disappearPoint) {
    SceneObject* from = start.Get();
    SceneObject* target = disappearPoint.Get();
    if (from == nullptr || target == nullptr) return;
    // Read once for the whole group: a counter that moves later does not redirect images already
    // on their way.
    const Vec3 end = target->GetTransform().Position();
    // Five images get delays of 0 to 0.4 s. The scatter ends after 0.9 s, so the last one arrives
    // about 1.9 s after the claim.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (SceneObject* image = images[i].Get())
            Fly(image, from, end, target, static_cast<float>(i) * LEAVE_INTERVAL);
}

void TutorialRewardPopupCurrencyAnimController::Fly(SceneObject* image, SceneObject* start, Vec3 end,
                                                    SceneObject* target, float delay) {
    Platform::Random& random = Platform::Random::Shared();
    // Has to come before the scatter point is worked out, which is based on the image's own
    // position.
    image->GetTransform().SetPosition(start->GetTransform().Position());
    // The spread moves the end point up or down only (world up).
    end = end + Vec3{0.0f, 1.0f, 0.0f} * random.Range(-END_SPREAD, END_SPREAD);
    const float multiplier = random.Range(SCATTER_MIN, SCATTER_MAX);
    // Scales the world position itself, so images move along the line through the world origin. A
    // start at x = 2 scatters to between 1.4 and 3.0, and a start at the origin would not scatter.
    const Vec3 scatter = image->GetTransform().Position() * multiplier;

    const Platform::Weak<SceneObject> weakImage(image);
    const Platform::Weak<SceneObject> weakTarget(target);
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    Platform::TweenPtr move = Platform::Tweens::Move(image, scatter, SCATTER_DURATION);
    move->SetDelay(SCATTER_DELAY);
    sequence->Append(move);
    sequence->SetTarget(Platform::WeakAny(weakImage));
    sequence->OnStart([weakImage] {
        if (SceneObject* object = weakImage.Get()) object->SetActive(true);
    });
    // The delay belongs to this second tween and not to the first, so all images scatter together
    // and only then leave one by one.
    sequence->OnComplete([weakImage, weakTarget, end, delay] {
        SceneObject* object = weakImage.Get();
        if (object == nullptr) return;
        Platform::TweenPtr fly = Platform::Tweens::Move(object, end, FLY_DURATION);
        fly->SetDelay(delay);
        // Shown again in case the image was hidden meanwhile, for instance by the end of an
        // earlier flight of the same image.
        fly->OnStart([weakImage] {
            if (SceneObject* o = weakImage.Get()) o->SetActive(true);
        });
        fly->OnComplete([weakImage, weakTarget] {
            // A counter that is gone is accepted as null, so the image is hidden either way.
            PlayBounceAnimation(weakTarget.Get());
            if (SceneObject* o = weakImage.Get()) o->SetActive(false);
        });
    });
}

void TutorialRewardPopupCurrencyAnimController::PlayBounceAnimation(SceneObject* target) {
    if (target == nullptr) return;
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    // Appended steps play one after another, each starting from the scale the previous one
    // reached.
    for (const BounceStep& step : BOUNCE) {
        Platform::TweenPtr scale = Platform::Tweens::Scale(target, step.scale, step.duration);
        scale->SetEase(step.ease);
        sequence->Append(scale);
    }
    sequence->SetTarget(Platform::WeakAny(Platform::Weak<SceneObject>(target)));
}

}  // namespace Tessaly::Swishvale::Tutorial
