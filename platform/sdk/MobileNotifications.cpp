/*
 * Keeps posted notifications in a map by identifier and compares their fire times with the wall
 * clock whenever their state matters. Whether one is scheduled or delivered is therefore never
 * stored. Post and Update also see to it that the current engine has a system that calls
 * DeliverDue each frame. DeliverDue raises the received event for entries newly due and marks
 * them, so that none is announced twice. Changes to channels and notifications are also written to
 * the log.
 */
#include "platform/sdk/MobileNotifications.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/ProcessReset.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Engine.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {
namespace {

// Post and Update store a whole new Entry, which clears `announced`, so a replaced notification
// can raise the event again.
struct Entry {
    std::string channel;
    MobileNotification notification;
    // the received event was raised for it
    bool announced = false;
};

struct State {
    bool available = true;
    std::vector<MobileNotificationChannel> channels;
    // Ordered by identifier, so Kept and DeliverDue go through it in ascending id, not by fire
    // time.
    std::map<int, Entry> kept;
};

State& TheState() {
    static State state;
    return state;
}

// Apart from the state, so Reset can clear the handlers without moving an event under raise.
Event<const MobileNotificationReceived&>& ReceivedEvent() {
    static Event<const MobileNotificationReceived&> event;
    return event;
}

const ProcessReset::Registrar resetMobileNotifications{"MobileNotifications",
                                                       [] { MobileNotifications::Reset(); }};

// Hands the due notifications to the received event once per frame.
class DeliverySystem final : public EngineSystem {
public:
    void Update() override { MobileNotifications::DeliverDue(); }
};

void EnsureDelivery() {
    // With no current engine nothing is set up here, and due entries wait for a direct DeliverDue
    // call or a later post.
    if (Engine::HasCurrent()) Engine::Current().System<DeliverySystem>();
}

// The fire time as the instant it names.
DateTime FireUtc(const MobileNotification& notification) {
    // Any kind other than UTC is read as local time: 12:05 on a device at UTC+2 becomes 10:05 UTC.
    return notification.FireTime.Kind() == DateTimeKind::Utc ? notification.FireTime
                                                             : notification.FireTime.ToUniversalTime();
}

bool IsDue(const MobileNotification& notification) {
    // A fire time equal to the present already counts as due.
    return FireUtc(notification) <= DateTime::UtcNow();
}

void Record(const char* call, nlohmann::ordered_json members) {
    nlohmann::ordered_json line;
    line["call"] = call;
    for (const auto& [key, value] : members.items()) line[key] = value;
    JsonLines::AppendRecord(MobileNotifications::LOG_FILE_NAME, line);
}

nlohmann::ordered_json Described(int id, const MobileNotification& notification,
                                 const std::string& channelId) {
    // The log shows local time, so a UTC reading is converted; any other reading keeps its digits
    // and is only marked as local below.
    const DateTime fire = notification.FireTime.Kind() == DateTimeKind::Utc
                              ? notification.FireTime.ToLocalTime()
                              : notification.FireTime;
    // The delay is rounded to the nearest second, so 299.6 becomes 300, and it is negative for a
    // fire time already past.
    return {{"id", id},
            {"channel", channelId},
            {"title", notification.Title},
            {"text", notification.Text},
            {"fireTime", fire.WithKind(DateTimeKind::Local).ToIso8601()},
            {"delay", std::llround(FireUtc(notification).SecondsSince(DateTime::UtcNow()))}};
}

}  // namespace

void MobileNotifications::RegisterChannel(const MobileNotificationChannel& channel) {
    std::vector<MobileNotificationChannel>& channels = TheState().channels;
    auto same = std::find_if(channels.begin(), channels.end(),
                             [&](const MobileNotificationChannel& c) { return c.Id == channel.Id; });
    // A replaced channel keeps its place in the list. Registering works while notifications are
    // unavailable too.
    if (same != channels.end())
        *same = channel;
    else
        channels.push_back(channel);
    Record("RegisterChannel", {{"channel", channel.Id},
                               {"name", channel.Name},
                               {"description", channel.Description},
                               {"importance", static_cast<int>(channel.Importance)}});
}

int MobileNotifications::Post(const MobileNotification& notification, const std::string& channelId, int id) {
    // Returns before the record, so a refused post leaves no line in the log. The channel id is
    // not checked against the registered channels.
    if (!Available()) return -1;
    TheState().kept[id] = Entry{channelId, notification, false};
    Record("Post", Described(id, notification, channelId));
    EnsureDelivery();
    return id;
}

void MobileNotifications::Update(int id, const MobileNotification& notification,
                                 const std::string& channelId) {
    auto it = TheState().kept.find(id);
    if (!Available() || it == TheState().kept.end()) return;
    it->second = Entry{channelId, notification, false};
    Record("Update", Described(id, notification, channelId));
    EnsureDelivery();
}

// Recorded even when nothing is kept under the id, and not held back by unavailability.
void MobileNotifications::Cancel(int id) {
    TheState().kept.erase(id);
    Record("Cancel", {{"id", id}});
}

void MobileNotifications::CancelDisplayed(int id) {
    auto it = TheState().kept.find(id);
    // Being due is enough, even if the event has not been raised yet; an entry removed in that gap
    // is never announced.
    if (it != TheState().kept.end() && IsDue(it->second.notification)) TheState().kept.erase(it);
    Record("CancelDisplayed", {{"id", id}});
}

void MobileNotifications::CancelAll() {
    TheState().kept.clear();
    Record("CancelAll", nlohmann::ordered_json::object());
}

MobileNotificationStatus MobileNotifications::Status(int id) {
    // Takes precedence over the lookup, so even an unknown id reads Unavailable.
    if (!Available()) return MobileNotificationStatus::Unavailable;
    auto it = TheState().kept.find(id);
    if (it == TheState().kept.end()) return MobileNotificationStatus::Unknown;
    return IsDue(it->second.notification) ? MobileNotificationStatus::Delivered
                                          : MobileNotificationStatus::Scheduled;
}

Event<const MobileNotificationReceived&>& MobileNotifications::Received() {
    return ReceivedEvent();
}

void MobileNotifications::SetAvailable(bool available) {
    // Kept entries stay while this is off. Those that fall due meanwhile are announced by the
    // first DeliverDue after it is on again.
    TheState().available = available;
}
bool MobileNotifications::Available() {
    return TheState().available;
}

void MobileNotifications::DeliverDue() {
    if (!Available()) return;
    // Copied first: a handler may post, update or cancel.
    std::vector<MobileNotificationReceived> due;
    for (auto& [id, kept] : TheState().kept) {
        if (kept.announced || !IsDue(kept.notification)) continue;
        // Marked before any handler runs, so a handler that calls DeliverDue itself does not raise
        // the same entry twice.
        kept.announced = true;
        due.push_back({id, kept.channel, kept.notification});
    }
    // The copies are raised as they were collected: an entry cancelled by one handler still
    // reaches the event if it was already in this batch.
    for (const MobileNotificationReceived& received : due) ReceivedEvent().Raise(received);
}

const std::vector<MobileNotificationChannel>& MobileNotifications::Channels() {
    return TheState().channels;
}

// Returns copies, so the result stays valid when notifications are posted or cancelled afterwards.
std::vector<MobileNotificationReceived> MobileNotifications::Kept() {
    std::vector<MobileNotificationReceived> kept;
    for (const auto& [id, entry] : TheState().kept) kept.push_back({id, entry.channel, entry.notification});
    return kept;
}

std::string MobileNotifications::LogFilePath() {
    return DataFolder::Join(LOG_FILE_NAME);
}

void MobileNotifications::Reset() {
    // A delivery system already on an engine is not removed; it simply finds an empty map until
    // the next post.
    TheState() = State{};
    ReceivedEvent().Clear();
}

}  // namespace Tessaly::Platform
