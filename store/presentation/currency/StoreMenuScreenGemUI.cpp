/*
 * Chooses the gem screen's title and badge from two yes-or-no answers, the player's valuable state
 * and the no-ads purchase. Either one is enough for the longer title and the badge, and a manager
 * that is not there counts as a no.
 */
#include "store/presentation/currency/StoreMenuScreenGemUI.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/scene/SceneObject.h"
#include "services/application/ads/NoAdsManager.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Store {
namespace {

constexpr const char* OWNER = "StoreMenuScreenGemUI";

}  // namespace

void StoreMenuScreenGemUI::SetTitleReferences(Components::UI::BorderedTextUIComponent* title,
                                              Platform::SceneObject* noAds) {
    // Kept as weak references, so InitTextAndImage looks each one up again and skips a widget that
    // is gone or was never set.
    _txtTitle = title;
    _goNoAds = noAds;
}

void StoreMenuScreenGemUI::InitTextAndImage() {
    // Both asked each time: a purchase while the store is open may have changed either.
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "InitTextAndImage");
    auto* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "InitTextAndImage");
    const bool valuable = profile != nullptr && profile->GetPlayerValuableState();
    const bool noAdsBought = noAds != nullptr && noAds->GetNoAdsPurchasedState();
    const bool showNoAds = valuable || noAdsBought;
    if (auto* title = _txtTitle.Get()) title->SetText(showNoAds ? TITLE_NO_ADS : TITLE);
    if (Platform::SceneObject* badge = _goNoAds.Get()) badge->SetActive(showNoAds);
}

}  // namespace Tessaly::Swishvale::Store
