// The framework's advert service: routing by kind, the not-found path, its log lines, the
// once-per-adapter impression subscription, the pause per entry, and the re-raise of every
// adapter event after its hook.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingAdAdapter.h"
#include "framework/ads/KAdService.h"
#include "platform/core/Log.h"

namespace Tessaly::Services::Ads {
namespace {

using Testing::RecordingAdAdapter;

// The hooks write down what they hear.
class TestAdService : public KAdService {
public:
    // Entries stand in the order the hooks ran. Hooks with an empty body leave no trace, so a test
    // that waits for one of those must first make it push an entry.
    std::vector<std::string> hooks;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
    void OnAdImpressionSuccess(const std::any&) override { hooks.push_back("OnAdImpressionSuccess"); }
    void OnRewardedVideoStateChanged(bool available) override {
        hooks.push_back(std::string("OnRewardedVideoStateChanged:") + (available ? "1" : "0"));
    }
    void OnRewardedVideoOpened() override { hooks.push_back("OnRewardedVideoOpened"); }
    void OnRewardedVideoStarted() override {}
    void OnRewardedVideoEnded() override {}
    void OnRewardedVideoClosed() override { hooks.push_back("OnRewardedVideoClosed"); }
    void OnRewardedVideoSuccess(const std::string& p) override {
        hooks.push_back("OnRewardedVideoSuccess:" + p);
    }
    void OnRewardedVideoFailed() override {}
    void OnRewardedVideoClicked(const std::string&) override {}
    void OnInterstitialReady() override { hooks.push_back("OnInterstitialReady"); }
    void OnInterstitialLoadFailed(const std::string&, const std::string&) override {}
    void OnInterstitialShowSucceeded() override {}
    void OnInterstitialShowFailed(const std::string& error, const std::string& description) override {
        hooks.push_back("OnInterstitialShowFailed:" + error + ":" + description);
    }
    void OnInterstitialClickedHandler() override {}
    void OnInterstitialOpened() override {}
    void OnInterstitialClosed() override {}
    void OnEmbeddedAdReady() override {}
    void OnEmbeddedAdLoadFail() override {}
    // This hook is given no error or description, so a test that needs them has to read them from
    // the event the service raises.
    void OnEmbeddedAdShowFail() override { hooks.push_back("OnEmbeddedAdShowFail"); }
    void OnEmbeddedAdSuccess() override {}
};

// A new service is built for each row, so no kind has an adapter. Both the refusal and a single
// not-found line are required; a request that logged twice would fail the count.
TEST(KAdServiceTest, EveryRequestOfAKindWithoutAnAdapterIsRefusedWithTheNotFoundLine) {
    struct Case {
        const char* operation;
        // Gives all operations one shape. The two loads return nothing, so their rows use the
        // comma operator to run the load and then yield false; for them only the log line proves
        // anything.
        std::function<bool(TestAdService&)> request;
    };
    const std::vector<Case> cases = {
        {"ShowRewardedVideo", [](TestAdService& s) { return s.ShowRewardedVideo("P"); }},
        {"AllowShowRewardedVideo", [](TestAdService& s) { return s.AllowShowRewardedVideo("P"); }},
        {"ShowInterstitial", [](TestAdService& s) { return s.ShowInterstitial("P"); }},
        {"AllowShowInterstitial", [](TestAdService& s) { return s.AllowShowInterstitial("P"); }},
        {"LoadInterstitial", [](TestAdService& s) { return s.LoadInterstitial(), false; }},
        {"AllowLoadInterstitial", [](TestAdService& s) { return s.AllowLoadInterstitial("P"); }},
        {"ShowEmbeddedAd", [](TestAdService& s) { return s.ShowEmbeddedAd("P"); }},
        {"AllowShowEmbeddedAd", [](TestAdService& s) { return s.AllowShowEmbeddedAd("P"); }},
        {"LoadEmbeddedAd", [](TestAdService& s) { return s.LoadEmbeddedAd(), false; }},
        {"AllowLoadEmbeddedAd", [](TestAdService& s) { return s.AllowLoadEmbeddedAd("P"); }},
    };
    for (const Case& c : cases) {
        TestAdService service;
        Platform::LogCapture log;
        EXPECT_FALSE(c.request(service)) << c.operation;
        // The text searched for starts at the bracket before the class name, which leaves out the
        // changing time. It also keeps the operations apart: ShowRewardedVideo alone would also be
        // found inside AllowShowRewardedVideo.
        EXPECT_EQ(
            log.Count("]-[TestAdService]: " + std::string(c.operation) + " - Adapter couldn't be found!"), 1)
            << c.operation;
    }
}

// Three requests give five lines: two for the rewarded show, one for the allow question and two
// for the interstitial show.
TEST(KAdServiceTest, TheShowLinesComeBeforeTheNotFoundLineAndTheInterstitialOneIsFixed) {
    TestAdService service;
    Platform::LogCapture log;
    service.ShowRewardedVideo("ENTER_COURT");
    service.AllowShowRewardedVideo("ENTER_COURT");
    service.ShowInterstitial("GAME_END_WIN");
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    // An assert rather than an expect, because the checks below index entries 0 to 4 directly.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("]-[TestAdService]: ShowRewardedVideo (PlacementName: ENTER_COURT)"),
              std::string::npos);
    EXPECT_EQ(lines[0].front(), '[') << "the UTC time first";
    EXPECT_NE(lines[1].find("]-[TestAdService]: ShowRewardedVideo - Adapter couldn't be found!"),
              std::string::npos);
    EXPECT_NE(lines[2].find("AllowShowRewardedVideo - Adapter couldn't be found!"), std::string::npos)
        << "an allow question logs only the not-found line";
    // Compared as a whole, so the line has no time in front and names the base class. The
    // not-found line of the same request, lines[4], does carry the running class's name.
    EXPECT_EQ(lines[3], "[KAdService]: ShowInterstitial (PlacementName: GAME_END_WIN)")
        << "whatever the running class";
    EXPECT_NE(lines[4].find("]-[TestAdService]: ShowInterstitial - Adapter couldn't be found!"),
              std::string::npos);
}

// Two separate adapters are used so that a request sent to the wrong kind would turn up in the
// other one's list.
TEST(KAdServiceTest, RequestsReachTheirKindsAdapterAndAnswerTheAllowHook) {
    TestAdService service;
    RecordingAdAdapter rewarded, interstitial;
    service.SetAdapter(KAdType::Rewarded, &rewarded);
    service.SetAdapter(KAdType::Interstitial, &interstitial);
    // Changed after registration and still effective, since the service was given a pointer and
    // the hook reads the flag at the moment of the request.
    interstitial.allow = false;
    EXPECT_TRUE(service.ShowRewardedVideo("A"));
    EXPECT_FALSE(service.ShowInterstitial("B"));
    service.LoadInterstitial();
    EXPECT_EQ(rewarded.calls, (std::vector<std::string>{"OnAllowShowRewardedVideo:A", "OnShowRewardedAd:A"}));
    EXPECT_EQ(interstitial.calls,
              (std::vector<std::string>{"OnAllowShowInterstitialAd:B", "OnLoadInterstitialAd"}))
        << "a refused show shows nothing; a load asks no allow hook";
}

TEST(KAdServiceTest, SetAdapterReplacesTheKindsAdapterAndKeepsTheEntryOrder) {
    TestAdService service;
    RecordingAdAdapter first, second, embedded;
    service.SetAdapter(KAdType::Rewarded, &first);
    service.SetAdapter(KAdType::Embedded, &embedded);
    service.SetAdapter(KAdType::Rewarded, &second);
    ASSERT_EQ(service.Adapters().size(), 2u) << "never two entries for one kind";
    // The rewarded entry is still first although it was set last: setting a kind that is present
    // swaps the pointer in its entry, and only a new kind adds an entry.
    EXPECT_EQ(service.Adapters()[0], (std::pair<KAdType, KAdAdapter*>{KAdType::Rewarded, &second}));
    EXPECT_EQ(service.Adapters()[1].first, KAdType::Embedded);
    service.ShowRewardedVideo("P");
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.Count("OnShowRewardedAd:P"), 1);
}

// The service holds three entries but only two adapters. The impression event is subscribed per
// adapter, so one raise is heard once, while the pause walks the entries and reaches the shared
// adapter twice.
TEST(KAdServiceTest, AnAdapterUnderTwoKindsIsHeardOnceAndPausedOncePerKind) {
    TestAdService service;
    RecordingAdAdapter max, embedded;
    service.SetAdapter(KAdType::Rewarded, &max);
    service.SetAdapter(KAdType::Interstitial, &max);
    service.SetAdapter(KAdType::Embedded, &embedded);
    service.AddEvents();
    int heard = 0;
    service.OnAdImpressionSuccessEvent.Add(
        [&heard](Core::KEventSender, const KAdServiceAdImpressionSuccessEventArgs&) { ++heard; });
    // The payload does not matter here, as the handler only counts the raises.
    max.RaiseOnAdImpressionSuccessEvent(std::any(1));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(service.hooks, (std::vector<std::string>{"OnAdImpressionSuccess"}));

    Platform::LogCapture log;
    service.OnApplicationPause(true);
    EXPECT_EQ(max.Count("OnPause:1"), 2);
    EXPECT_EQ(embedded.Count("OnPause:1"), 1);
    // The pause is logged once for the service, not once for each of the three entries.
    EXPECT_EQ(log.Count("]-[TestAdService]: OnApplicationPause"), 1);

    service.RemoveEvents();
    // Had the shared adapter been left subscribed, this second raise would bring the count to 2.
    max.RaiseOnAdImpressionSuccessEvent(std::any(1));
    EXPECT_EQ(heard, 1) << "removed the same way, once per adapter";
}

// Follows an adapter event through the service: the log line, then the service's hook, then the
// service's own event with the same values.
TEST(KAdServiceTest, AnAdapterEventIsLoggedHookedThenRaisedAgainByTheService) {
    TestAdService service;
    RecordingAdAdapter max, embedded;
    service.SetAdapter(KAdType::Rewarded, &max);
    service.SetAdapter(KAdType::Interstitial, &max);
    service.SetAdapter(KAdType::Embedded, &embedded);
    service.AddEvents();

    Platform::LogCapture log;
    max.RaiseOnRewardedVideoStateChangedEvent(true);
    EXPECT_EQ(log.Count("]-[TestAdService]: OnRewardedVideoStateChanged (Available: True)"), 1)
        << "logged and hooked with nobody on the service's event";
    EXPECT_EQ(service.hooks, (std::vector<std::string>{"OnRewardedVideoStateChanged:1"}));

    std::vector<std::string> heard;
    service.OnRewardedVideoSuccessEvent.Add(
        [&](Core::KEventSender sender, const KAdServiceRewardedVideoSuccessEventArgs& e) {
            // Listeners see the service as the sender, not the adapter that raised the event
            // first.
            EXPECT_EQ(sender, &service);
            // Read inside the subscriber, where the order shows: if the event came before the
            // hook, the last entry would still be the state change from above.
            EXPECT_EQ(service.hooks.back(), "OnRewardedVideoSuccess:ENTER_COURT") << "the hook runs first";
            heard.push_back(e.PlacementName);
        });
    service.OnInterstitialShowFailEvent.Add(
        [&](Core::KEventSender, const KAdServiceInterstitialShowFailEventArgs& e) {
            heard.push_back(e.Error + "/" + e.Description);
        });
    service.OnEmbeddedAdShowFailEvent.Add(
        [&](Core::KEventSender, const KAdServiceEmbeddedAdShowFailEventArgs& e) {
            heard.push_back(e.Error + "/" + e.Description);
        });
    max.RaiseOnRewardedVideoSuccessEvent("ENTER_COURT");
    max.RaiseOnInterstitialShowFailEvent("AdDisplayFailed", "gone");
    embedded.RaiseOnEmbeddedAdShowFailEvent("E", "D");
    // The three subscribers write to one list, so this checks the order of the raises as well as
    // the values, with error and description joined by a slash.
    EXPECT_EQ(heard, (std::vector<std::string>{"ENTER_COURT", "AdDisplayFailed/gone", "E/D"}))
        << "the embedded fail hook takes no values; the re-raised event keeps them";
    EXPECT_EQ(log.Count("]-[TestAdService]: OnEmbeddedAdShowFailHandler"), 1);
}

// Subscribing happens in AddEvents and not in SetAdapter, so adapters have to be set before
// AddEvents is called. A kind without an adapter at that time gets one not-found line and is
// passed over.
TEST(KAdServiceTest, AddEventsHearsOnlyTheAdaptersRegisteredThen) {
    TestAdService service;
    Platform::LogCapture log;
    service.AddEvents();
    EXPECT_EQ(log.Count("AddRewardedVideoEvents - Adapter couldn't be found!"), 1);
    EXPECT_EQ(log.Count("AddInterstitialEvents - Adapter couldn't be found!"), 1);
    EXPECT_EQ(log.Count("AddEmbeddedEvents - Adapter couldn't be found!"), 1);
    RecordingAdAdapter late;
    service.SetAdapter(KAdType::Interstitial, &late);
    late.RaiseOnInterstitialReadyEvent();
    EXPECT_TRUE(service.hooks.empty()) << "set after AddEvents: not heard";
}

// The service must unsubscribe from the adapters it subscribed to, not from those its entries name
// at the time of removal. Otherwise a replaced adapter would go on driving the service's hooks.
TEST(KAdServiceTest, RemoveEventsLeavesTheAdaptersHeardEvenWhenAnotherHasTakenTheirKind) {
    TestAdService service;
    RecordingAdAdapter heard, later;
    service.SetAdapter(KAdType::Rewarded, &heard);
    service.SetAdapter(KAdType::Interstitial, &heard);
    service.AddEvents();
    // After these two calls no entry of the service points to the adapter it is listening to.
    service.SetAdapter(KAdType::Rewarded, &later);
    service.SetAdapter(KAdType::Interstitial, &later);
    Platform::LogCapture log;
    service.RemoveEvents();
    // No embedded adapter was there for AddEvents, so its removal finds nothing and says so. The
    // rewarded one was there, and its removal stays quiet although the entry now holds another
    // adapter.
    EXPECT_EQ(log.Count("RemoveEmbeddedEvents - Adapter couldn't be found!"), 1);
    EXPECT_EQ(log.Count("RemoveRewardedVideoEvents - Adapter couldn't be found!"), 0);

    // One event from each group that was subscribed: rewarded, interstitial and impression.
    heard.RaiseOnRewardedVideoOpenedEvent();
    heard.RaiseOnInterstitialReadyEvent();
    heard.RaiseOnAdImpressionSuccessEvent(std::any(1));
    EXPECT_TRUE(service.hooks.empty()) << "the replaced adapter is no longer heard";
    // Subscribes afresh from the present entries. Both adapters then raise the same event, and the
    // single hook entry can only come from the later one.
    service.AddEvents();
    heard.RaiseOnInterstitialReadyEvent();
    later.RaiseOnInterstitialReadyEvent();
    EXPECT_EQ(service.hooks, (std::vector<std::string>{"OnInterstitialReady"})) << "only the adapter set now";
}

}  // namespace
}  // namespace Tessaly::Services::Ads
