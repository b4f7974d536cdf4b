/*
 * Turns ladder positions and countdowns into display text and reaches the overlay, level, card,
 * advert and analytics services for its callers. No state is kept between calls; `owner` travels
 * along with each service lookup. A missing service does not stop the caller: the overlay change
 * or click event is dropped, the level and card total read 0, and a reward video ends through
 * `onClosed`.
 */
#include "freetv/presentation/FreeTvScreenSupport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "common/AdPlacementName.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "lobby/application/LevelManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/AdManager.h"
#include "ui/popups/OverlayManager.h"

namespace Tessaly::Swishvale::FreeTV::ScreenSupport {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;

// Bounds the id loop in CardCounts, which casts 0 to 11 straight to CardId; a card with a higher
// id would not be counted.
constexpr int CARD_COUNT = 12;

// Searching resumes behind the inserted text, because the replacements used here contain the very
// letter they replace and would otherwise be found again without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string Position(int index) {
    if (index == 1) return "2nd";
    if (index == 2) return "3rd";
    return "1st";
}

// Takes a count, not an index: 2 gives "2nd" here, while Position gives "2nd" for 1.
std::string CountPosition(int count) {
    if (count == 2) return "2nd";
    if (count == 3) return "3rd";
    if (count == 4) return "4th";
    return "1st";
}

double SecondsUntil(const Platform::DateTime& end) {
    return static_cast<double>(end.Ticks() - Platform::DateTime::UtcNow().Ticks()) /
           static_cast<double>(Platform::DateTime::TICKS_PER_SECOND);
}

std::string RemainingTimeText(double remainingSeconds) {
    // The default rounding mode sends halves to the even neighbour.
    const double whole = std::nearbyint(remainingSeconds);
    // The style follows the rounded value, so 59.6 becomes 60 and already takes the hours and
    // minutes form.
    const auto style = whole < 60.0 ? Util::KTimeFormatStyle::HH_MM_SS : Util::KTimeFormatStyle::HH_MM;
    // Upper-casing has to come before the tags go in. The lower-case "size" in them then matches
    // none of the three capitals replaced below.
    std::string text = Extensions::KExtensions::ToUpperInvariant(Util::KTimeUtil::Format(whole, style));
    ReplaceAll(text, "H", "<size=70%> H</size>");
    ReplaceAll(text, "M", "<size=70%> M</size>");
    ReplaceAll(text, "S", "<size=70%> S</size>");
    return text;
}

void SetOverlay(bool shown, const char* owner) {
    auto* overlay =
        App::Need<App::AppManagerSlot::Overlay>(owner, shown ? "ShowLoadingOverlay" : "HideLoadingOverlay");
    if (overlay == nullptr) return;
    if (shown)
        overlay->ShowLoadingOverlay();
    else
        overlay->HideLoadingOverlay();
}

int LevelNow(const char* owner) {
    const auto* level = App::Need<App::AppManagerSlot::Level>(owner, "Level");
    return level != nullptr ? level->Level() : 0;
}

int CardTotal(const char* owner, Common::CardRarity rarity) {
    auto* cards = App::Need<App::AppManagerSlot::Card>(owner, "CardTotal");
    if (cards == nullptr) return 0;
    int total = 0;
    // Adds up copies rather than stacks: stacks of 3 and 2 give 5.
    for (const Data::CardData* card : cards->GetPlayerCardListByRarity(rarity))
        if (card != nullptr) total += card->Count;
    return total;
}

Analytics::FirebaseAnalyticEventData_CardCountInfo CardCounts(const std::vector<Data::CardData>& cards) {
    Analytics::FirebaseAnalyticEventData_CardCountInfo counts;
    for (int id = 0; id < CARD_COUNT; ++id) {
        const auto card = static_cast<Common::CardId>(id);
        auto it = std::find_if(cards.begin(), cards.end(),
                               [card](const Data::CardData& entry) { return entry.CardId == card; });
        if (it != cards.end()) counts.CountOf(card) = it->Count;
    }
    return counts;
}

void SendAdClick(const char* owner, const char* button) {
    if (auto* module = Analytics::AnalyticService::Firebase(owner, "AdClick"))
        module->AdClick(Analytics::AnalyticHelper::GetAdClickEventData(button));
}

// Without an available advert `onClosed` runs before this function returns, so callers must finish
// their own setup, such as showing the overlay, before calling.
void ShowRewardVideo(const char* owner, std::function<void()> onRewarded, std::function<void()> onClosed) {
    constexpr auto placement = Common::AdPlacementName::FREE_TV_REWARD;
    Application::Managers::AdManager* ads = App::Need<App::AppManagerSlot::Ad>(owner, "ShowRewardVideoAd");
    if (ads == nullptr || !ads->IsRewardedVideoAvailable(placement)) {
        if (onClosed) onClosed();
        return;
    }
    ads->ShowRewardVideoAd(placement, std::move(onRewarded), std::move(onClosed));
}

// The raw pointer is held across the wait, so the animator must outlive the routine, or the
// routine must be stopped first.
Platform::Routine PlayLightsweep(Platform::AnimationPlayer* animator) {
    co_await Platform::WaitForSeconds(
        Platform::Random::Shared().Range(LIGHTSWEEP_WAIT_MIN, LIGHTSWEEP_WAIT_MAX));
    if (animator != nullptr) animator->Play(LIGHTSWEEP_ANIMATION);
}

}  // namespace Tessaly::Swishvale::FreeTV::ScreenSupport
