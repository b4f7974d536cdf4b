#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/CardConfigData.h"
#include "common/CardRarity.h"
#include "platform/routines/Routine.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}
namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
struct FirebaseAnalyticEventData_CardCountInfo;
}

// What every Free TV screen and the box ladder popup share: the ladder's position words, the
// renewal countdown's text, the loading overlay, the rewarded advert at the Free TV placement,
// the card counts of the analytics and the delayed light sweep.
namespace Tessaly::Swishvale::FreeTV::ScreenSupport {

constexpr const char* LIGHTSWEEP_ANIMATION = "StoreOffersLightsweepAnimation";
constexpr float LIGHTSWEEP_WAIT_MIN = 2.0f;
constexpr float LIGHTSWEEP_WAIT_MAX = 5.0f;

// "1st", "2nd", "3rd" of a ladder position counted from 0; every other one reads "1st".
std::string Position(int index);
// "2nd", "3rd", "4th" of a box ladder's advert count; every other one reads "1st".
std::string CountPosition(int count);

// Seconds from now to `end` (negative once passed).
double SecondsUntil(const Platform::DateTime& end);
// The nearest whole second (halves to even), then "45<size=70%> S</size>" under a minute and
// "1<size=70%> H</size> 5<size=70%> M</size> " from one on.
std::string RemainingTimeText(double remainingSeconds);

void SetOverlay(bool shown, const char* owner);
int LevelNow(const char* owner);
// The player's cards of one rarity, copies counted.
int CardTotal(const char* owner, Common::CardRarity rarity);
// The first stack of each card id in `cards`, 0 for a card not in it.
Infrastructure::Services::Analytics::FirebaseAnalyticEventData_CardCountInfo CardCounts(
    const std::vector<Data::CardData>& cards);

// Sends "ad_click" for `button`.
void SendAdClick(const char* owner, const char* button);
// The rewarded advert at the Free TV placement. Without network or a ready advert the advert
// manager would call back neither way: that ends at once as an advert closed unrewarded.
void ShowRewardVideo(const char* owner, std::function<void()> onRewarded, std::function<void()> onClosed);

// Waits 2 to 5 s, then plays the light sweep once.
Platform::Routine PlayLightsweep(Platform::AnimationPlayer* animator);

}  // namespace Tessaly::Swishvale::FreeTV::ScreenSupport
