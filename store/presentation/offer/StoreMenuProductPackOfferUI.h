#pragma once

#include <optional>

#include "common/BoxConfigData.h"
#include "common/OfferConfigData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/time/DateTime.h"
#include "store/presentation/offer/StoreMenuOfferData.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct OfferData;
}

namespace Tessaly::Swishvale::Store {

// The offer cards of the store's offer screen, one design per offer presentation: the offer's
// name in capitals, its value ("x3"), its localized price on the purchase button "Btn_Purchase",
// the no-ads note (off for a valuable player) and the info button "Btn_Info" that opens the
// offer's popup. The purchase goes to the offer manager, which buys the product through the
// purchase manager and then marks the offer purchased on the backend. Two to five seconds
// after each show the card plays its attention states once. `TKind` names what differs: the
// record, the kind the purchase names, the popup the info button opens and whether the card
// has a light sweep (StarterOfferKind, DailyOfferKind, SuperDealOfferKind, MegaDealOfferKind,
// ChestDealOfferKind).
template <typename TKind>
class StoreMenuProductPackOfferUI : public Core::Behaviours::KBehaviour<typename TKind::Record> {
public:
    static constexpr const char* VALUE_ANIMATION = "StoreOffersValueAnimation";
    static constexpr const char* LIGHTSWEEP_ANIMATION = "StoreOffersLightsweepAnimation";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BTN_INFO = "Btn_Info";
    static constexpr const char* BTN_PURCHASE = "Btn_Purchase";
    // Seconds before the card's attention states play, once per show.
    static constexpr float ANIMATION_WAIT_MIN = 2.0f;
    static constexpr float ANIMATION_WAIT_MAX = 5.0f;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtOfferName = nullptr;
        Components::UI::BorderedTextUIComponent* TxtValue = nullptr;
        Components::UI::BorderedTextUIComponent* TxtOfferPrice = nullptr;
        Tessaly::UI::Controls::KButton* BtnInfo = nullptr;
        Tessaly::UI::Controls::KButton* BtnPurchase = nullptr;
        Platform::SceneObject* GoNoAdsContainer = nullptr;
        // The value state's animator (the chest deal and daily cards' only one).
        Platform::AnimationPlayer* ValueAnimator = nullptr;
        // The light sweep's; only the kinds with a sweep have it.
        Platform::AnimationPlayer* LightsweepAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Fills the card from its record without listening to anything (a host that only shows it).
    void Init();
    void InitContent();
    void OnBtnInfoClicked();
    void OnBtnPurchaseClicked();

    // The offer the card shows; nullptr before it has a record.
    const Data::OfferData* Offer() const;

protected:
    void OnShow() override;
    // Only the no-ads note: whether the player is valuable may have changed.
    void OnRefresh() override;
    void OnHide() override;

    // The daily card's own steps: before the content (timer, box), within it (pictures), and
    // its subscriptions.
    virtual void InitOwnData() {}
    virtual void InitOwnContent() {}
    virtual void AddOwnEvents() {}
    virtual void RemoveOwnEvents() {}

private:
    void InitAnimation();
    void StopAnimation();
    void InitNoAds();
    Platform::Routine PlayOfferAnimations();

    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtOfferName;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtValue;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtOfferPrice;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnInfo;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnPurchase;
    Platform::Weak<Platform::SceneObject> _goNoAdsContainer;
    Platform::Weak<Platform::AnimationPlayer> _valueAnimator;
    Platform::Weak<Platform::AnimationPlayer> _lightsweepAnimator;
    Platform::RoutineHandle _coroutine;
};

struct StarterOfferKind {
    using Record = StoreMenuProductPackStarterOfferUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackStarterOfferUI";
    static constexpr Data::OfferType OFFER_TYPE = Data::OfferType::OneTime;
    static constexpr bool LIGHTSWEEP = true;
};

struct DailyOfferKind {
    using Record = StoreMenuProductPackDailyOfferUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackDailyOfferUI";
    static constexpr Data::OfferType OFFER_TYPE = Data::OfferType::OneTime;
    static constexpr bool LIGHTSWEEP = false;
};

struct SuperDealOfferKind {
    using Record = StoreMenuProductPackSuperDealOfferUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackSuperDealOfferUI";
    static constexpr Data::OfferType OFFER_TYPE = Data::OfferType::Permanent;
    static constexpr bool LIGHTSWEEP = true;
};

struct MegaDealOfferKind {
    using Record = StoreMenuProductPackMegaDealOfferUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackMegaDealOfferUI";
    static constexpr Data::OfferType OFFER_TYPE = Data::OfferType::Permanent;
    static constexpr bool LIGHTSWEEP = true;
};

struct ChestDealOfferKind {
    using Record = StoreMenuProductPackChestDealOfferUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackChestDealOfferUI";
    static constexpr Data::OfferType OFFER_TYPE = Data::OfferType::Permanent;
    static constexpr bool LIGHTSWEEP = false;
};

extern template class StoreMenuProductPackOfferUI<StarterOfferKind>;
extern template class StoreMenuProductPackOfferUI<DailyOfferKind>;
extern template class StoreMenuProductPackOfferUI<SuperDealOfferKind>;
extern template class StoreMenuProductPackOfferUI<MegaDealOfferKind>;
extern template class StoreMenuProductPackOfferUI<ChestDealOfferKind>;

// A one-time Starter offer; its info button asks the offer manager for the offer's popup.
class StoreMenuProductPackStarterOfferUI final : public StoreMenuProductPackOfferUI<StarterOfferKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackStarterOfferUI"
};

// A permanent SuperDeal offer; its info button asks the offer manager for the offer's popup.
class StoreMenuProductPackSuperDealOfferUI final : public StoreMenuProductPackOfferUI<SuperDealOfferKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackSuperDealOfferUI"
};

// A permanent MegaDeal offer; its info button opens "MegaDealOfferPopup" itself.
class StoreMenuProductPackMegaDealOfferUI final : public StoreMenuProductPackOfferUI<MegaDealOfferKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackMegaDealOfferUI"
};

// A permanent ChestDeal offer; its info button opens "ChestDealOfferPopup" itself. One
// animator, the value state only.
class StoreMenuProductPackChestDealOfferUI final : public StoreMenuProductPackOfferUI<ChestDealOfferKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackChestDealOfferUI"
};

// A one-time Daily offer: the offer's store box in large, a bag and a shoe that tell which
// currencies come with it, and a countdown to the next UTC midnight that moves on the offer
// manager's timer (its start and its one-second ticks), aiming anew at each event. An offer
// without a store box leaves the template's box picture.
class StoreMenuProductPackDailyOfferUI final : public StoreMenuProductPackOfferUI<DailyOfferKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackDailyOfferUI"

    struct DailyReferences {
        Platform::Image* ImgBox = nullptr;
        Platform::SceneObject* GoGemBagImage = nullptr;
        Platform::SceneObject* GoGoldBagImage = nullptr;
        Platform::SceneObject* GoGemShoeImage = nullptr;
        Platform::SceneObject* GoGoldShoeImage = nullptr;
        Components::UI::BorderedTextUIComponent* TxtTimer = nullptr;
    };
    void SetDailyReferences(const DailyReferences& references);

    // The end of the current daily offer, UTC, as last computed.
    const Platform::DateTime& EndDate() const { return _endDate; }
    // The offer's first store box, found at each show.
    const std::optional<Data::DefaultBoxConfigData>& BoxConfigData() const { return _boxConfigData; }

    void InitTimer();
    void InitData();

protected:
    void InitOwnData() override;
    void InitOwnContent() override;
    void AddOwnEvents() override;
    void RemoveOwnEvents() override;

private:
    Platform::Weak<Platform::Image> _imgBox;
    Platform::Weak<Platform::SceneObject> _goGemBagImage;
    Platform::Weak<Platform::SceneObject> _goGoldBagImage;
    Platform::Weak<Platform::SceneObject> _goGemShoeImage;
    Platform::Weak<Platform::SceneObject> _goGoldShoeImage;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtTimer;
    Platform::DateTime _endDate;
    std::optional<Data::DefaultBoxConfigData> _boxConfigData;
    Platform::Subscriptions _timerSubscriptions;
};

// The no-ads product's card: its localized price on "Btn_Purchase", bought through the
// purchase manager directly.
class StoreMenuProductPackNoAdsOfferUI final
    : public Core::Behaviours::KBehaviour<StoreMenuProductPackNoAdsOfferUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackNoAdsOfferUI"
    static constexpr const char* OWNER = "StoreMenuProductPackNoAdsOfferUI";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BTN_PURCHASE = "Btn_Purchase";

    void SetSceneReferences(Tessaly::UI::Controls::KButton* purchase,
                            Components::UI::BorderedTextUIComponent* price);

    void Init();
    void OnBtnPurchaseClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnPurchase;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtPrice;
};

}  // namespace Tessaly::Swishvale::Store
