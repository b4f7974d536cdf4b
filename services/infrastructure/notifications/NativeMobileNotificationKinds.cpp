/*
 * Holds the texts and delays of the notification kinds in one table and turns a kind into a
 * scheduled phone notification. OnSendInit runs the whole path: it checks for a showing advert,
 * asks the virtual Delay for the seconds to wait, works out the fire time, fills the notification
 * from the kind's row, hands it to OnSend and logs it. The box reminder differs only in its Delay,
 * which depends on the box being unlocked. Every step that finds nothing to schedule returns
 * before OnSend.
 */
#include "services/infrastructure/notifications/NativeMobileNotificationKinds.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"
#include "services/application/ads/AdManager.h"
#include "services/infrastructure/notifications/NativeMobileNotificationConfig.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {
namespace {

using Config = NativeMobileNotificationConfig;
using Id = NativeMobileNotificationId;

// One kind's texts and timing. The table fills it by position, so a field added or moved here must
// be matched in every row.
struct KindRow {
    NativeMobileNotificationContent content;
    // seconds; the box reminder has none of its own
    int duration = 0;
    bool testMode = false;
    int durationTest = 0;
};

// Rows are found by their Id and not by their position, so they may be reordered, except that the
// first one also serves as the fallback for unknown ids.
const std::array<KindRow, 13> KINDS{{
    {{Id::MakeItRain, "You are making it rain!", "Hey come back we just started to warm up",
      R"({"title": "MakeItRain"})"},
     Config::MakeItRain_Duration,
     Config::MakeItRain_TestMode,
     Config::MakeItRain_DurationTest},
    {{Id::CoachAnnouncing, "Head Coach Announcing", "We need you! Come here and take it to the rack",
      R"({"title": "CoachAnnouncing"})"},
     Config::CoachAnnouncing_Duration,
     Config::CoachAnnouncing_TestMode,
     Config::CoachAnnouncing_DurationTest},
    {{Id::Sos, "PLEASE HELP", "Fans are too loud, police may arrive any second!", R"({"title": "SOS"})"},
     Config::Sos_Duration,
     Config::Sos_TestMode,
     Config::Sos_DurationTest},
    {{Id::Rivals, "Fierce rivals are waiting for you!", "We know that you can knock the bottom out",
      R"({"title": "Rivals"})"},
     Config::Rivals_Duration,
     Config::Rivals_TestMode,
     Config::Rivals_DurationTest},
    {{Id::NewKid, "Hey New kid in town!", "I guess there will be lessons to give!", R"({"title": "NewKid"})"},
     Config::NewKid_Duration,
     Config::NewKid_TestMode,
     Config::NewKid_DurationTest},
    {{Id::KingHoops, "The king of hoops!",
      "There are dozens of baskets to be scored out there on the courts just waiting for you",
      R"({"title": "KingHoops"})"},
     Config::KingHoops_Duration,
     Config::KingHoops_TestMode,
     Config::KingHoops_DurationTest},
    // The apostrophe is the typographic one, U+2018.
    {{Id::NeverQuit, "Winners never quit!", "Come back and show\u2018em what you got",
      R"({"title": "NeverQuit"})"},
     Config::NeverQuit_Duration,
     Config::NeverQuit_TestMode,
     Config::NeverQuit_DurationTest},
    {{Id::Champion, "Hey we miss you champion", "Your fans just waiting for you to come out of hiding",
      R"({"title": "Champion"})"},
     Config::Champion_Duration,
     Config::Champion_TestMode,
     Config::Champion_DurationTest},
    // The text ends with a blank.
    {{Id::BoxOpen, "Your box is ready!", "You can collect your rewards now ", R"({"title": "BoxOpen"})"},
     0,
     Config::BoxOpen_TestMode,
     Config::BoxOpen_DurationTest},
    {{Id::Needed, "You are needed", "Come and win your rivals", R"({"title": "Needed"})"},
     Config::Needed_Duration,
     Config::Needed_TestMode,
     Config::Needed_DurationTest},
    {{Id::GotBalls, "You have got balls!!", "Why don't jump on the court and beat your opponents?",
      R"({"title": "GotBalls"})"},
     Config::GotBalls_Duration,
     Config::GotBalls_TestMode,
     Config::GotBalls_DurationTest},
    {{Id::Score, "Time to jump on the court and score", "All opponents are ready. Let's play.",
      R"({"title": "Score"})"},
     Config::Score_Duration,
     Config::Score_TestMode,
     Config::Score_DurationTest},
    {{Id::SixtyDays, "60 more days passed", "You are a master player. Come and make your show on the courts.",
      R"({"title": "SixtyDays"})"},
     Config::SixtyDays_Duration,
     Config::SixtyDays_TestMode,
     Config::SixtyDays_DurationTest},
}};

// Scans the table for the id. An unknown id gets the first row, so the reference is valid for any
// input, and it stays valid because the table is never changed.
const KindRow& Row(int kindId) {
    for (const KindRow& row : KINDS)
        if (row.content.Id == kindId) return row;
    return KINDS.front();
}

// "d.hh:mm:ss", the days only when there are any.
std::string SpanText(double seconds) {
    // The fraction is cut off before the split, so 59.9 seconds reads as 59.
    const std::int64_t whole = static_cast<std::int64_t>(std::floor(seconds));
    const std::int64_t days = whole / 86400;
    // Each part is the whole count reduced to its own unit. For 93784 seconds: 1 day, 26 % 24 = 2
    // hours, 1563 % 60 = 3 minutes and 4 seconds, giving "1.02:03:04"; 7200 seconds has no day
    // part and gives "02:00:00".
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

}  // namespace

const NativeMobileNotificationContent& NativeMobileNotification::Content(int kindId) {
    return Row(kindId).content;
}

// Takes the delay from the kind's row, so it always has a value: MakeItRain, with its test mode
// off, waits 300 seconds.
std::optional<double> NativeMobileNotification::Delay() const {
    const KindRow& row = Row(_kindId);
    return row.testMode ? row.durationTest : row.duration;
}

// Replaces the row's delay, which is 0 for this kind and would never pass the future check in
// OnSendInit.
std::optional<double> NativeMobileNotification_BoxOpen::Delay() const {
    auto* boxes = App::Need<App::AppManagerSlot::Box>(ClassName(), "OnSendInit");
    if (boxes == nullptr) return std::nullopt;
    // The box is looked up before the test mode is considered, so even the short test reminder
    // needs a box that is being unlocked.
    const Data::TimedBoxData* box = boxes->GetTimedBoxData(Data::DurationEntityState::InProgress);
    if (box == nullptr) return std::nullopt;
    if (Config::BoxOpen_TestMode) return Config::BoxOpen_DurationTest;
    // Used as seconds, the unit OnSendInit adds to the current time.
    return box->Duration;
}

// Sends at most one notification per call. The advert check comes first, so no delay is worked out
// while an advert shows.
void NativeMobileNotification::OnSendInit() {
    // Used for the log text only; the kind's own id stands in when no config data is attached. The
    // texts below are looked up by _kindId in either case.
    const int id = ConfigData() ? ConfigData()->Id : _kindId;
    const std::string text = Platform::Log::Format("[{0}] - OnSend: (Id: {1})", ClassName(), id);
    const Application::Managers::AdManager* ads = App::AppManagerContainer::Find<App::AppManagerSlot::Ad>();
    // With no advert manager to ask, the kind is treated as if no advert were showing.
    if (ads != nullptr && ads->OnAdShowing()) {
        Platform::Log::Info(text + " (Return -> OnAdShowing!)\n");
        return;
    }
    const std::optional<double> delay = Delay();
    // An empty result is the ordinary answer of the box reminder when no box is unlocking, so it
    // ends here without a log line.
    if (!delay) return;
    // The phone schedules by its own local clock.
    const Platform::DateTime fireTime = Platform::DateTime::Now().AddSeconds(*delay);
    // The clock is read a second time, so the span can come out slightly below the delay: a delay
    // of 300 seconds may be logged as "00:04:59".
    const double span = fireTime.SecondsSince(Platform::DateTime::Now());
    // Stops a delay of zero or less, and also means SpanText is only given positive values.
    if (span <= 0.0) return;

    const NativeMobileNotificationContent& content = Row(_kindId).content;
    Platform::MobileNotification notification;
    notification.Title = content.Title;
    notification.Text = content.Text;
    notification.SmallIcon = SMALL_ICON;
    notification.LargeIcon = LARGE_ICON;
    notification.FireTime = fireTime;
    notification.IntentData = content.IntentData;
    // Comes after all the fields are set, since this call receives the finished notification.
    OnSend(notification);
    Platform::Log::Info(text + Platform::Log::Format(" (FireTime: {0}) (FireTimeSpan: {1})",
                                                     fireTime.ToString("MM/dd/yyyy HH:mm:ss"),
                                                     SpanText(span)));
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
