#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/time/Clock.h"

namespace Tessaly::Platform {

// A timed script of what a player (or the outside world) does during a headless run.
// One step a line, "<seconds> <action> <arguments>"; '#' starts a comment:
//
//   0.5  tap 960 540               press and release at a screen pixel (origin bottom-left)
//   1.0  press 100 100             press, move and release separately
//   1.1  move 300 100
//   1.2  release 300 100
//   2.0  tap-object Canvas/Play    tap the centre of an active scene object, by path
//   2.2  tap-when-shown Canvas/Ok  from 2.2 s, tap the object on the first frame it is active,
//                                  on screen and not covered (waits at most 30 s, then warns as
//                                  tap-object does); later steps keep their own times
//   2.5  drag 100 100 800 100 0.3  press, move over 0.3 s, release
//   2.8  type Swisher              the focused text input takes the rest of the line as its text
//                                  (raising its value-changed event); nothing without one
//   3.0  pause | resume | quit     app notifications
//   4.0  clock 3600                move the wall clock by seconds (may be negative; the clock
//                                  must stay within the calendar, years 1 to 9999)
//   5.0  offline | online          internet reachability
//   6.0  no-answer | answer        the backend drops (or again gives) its replies
//   6.5  no-answer UpdateUserData  the same for one backend call, by its name (or a cloud function's)
//   7.0  ad no-fill | ad fill      the advert network answers loads with no advert (or again fills)
//   7.5  ad watch | ad skip | ad fail | ad click   how the next shown advert goes (default watch)
//   8.0  notifications off | on   the phone's local notifications are unavailable (or again there)
//   8.5  prediction Valuable | prediction fail     what the prediction service answers next
//   9.0  review fail | review ok  the in-app review answers its flow requests with an error (or a ticket)
//   9.5  iap deliver | iap cancel | iap fail | iap pending   how the next in-app purchase ends
//                                  (default deliver; pending: paid later, delivered at the next
//                                  initialisation of the phone store, e.g. after a relaunch)
//   9.6  iap deliver gem_pack_2    a purchase made outside the game, delivered unasked
//   9.7  iap init-fail | iap init-ok  the phone store's initialisations fail (or again succeed)
//   9.8  signin facebook alice     the next Facebook sign-in signs in user "alice"
//   9.9  signin facebook cancel | signin facebook fail Some text   it is cancelled, or fails
//                                  with that text (unscripted it signs in "local-player")
//
// Times are seconds of unscaled frame time from the start of the run. Steps at time 0 apply
// before the first scene loads (a tap-object at 0 finds nothing yet). A tap-object on an
// object that is missing, inactive or off screen is skipped with a warning; one covered by
// another target at its centre taps there all the same and warns, naming what it hit.
struct InputStep {
    enum class Action {
        Press,
        Move,
        Release,
        Tap,
        TapObject,
        TapWhenShown,
        Drag,
        Pause,
        Resume,
        Quit,
        Clock,
        Offline,
        Online,
        NoAnswer,
        Answer,
        Ad,
        Notifications,
        Prediction,
        Review,
        Iap,
        Type,
        SignIn
    };
    double time = 0.0;
    Action action = Action::Tap;
    Vec2 from;
    Vec2 to;
    double duration = 0.0;
    double seconds = 0.0;
    int line = 0;      // the script's line, for errors
    std::string text;  // the step as written, without its time, for the log
    std::string
        path;  // type: the text; tap-object, tap-when-shown: the object; no-answer and answer: the call name, if any;
        // ad: fill, no-fill, watch, skip, fail or click; notifications: on or
        // off; prediction: a tag or fail; review: ok or fail; iap: deliver,
        // cancel, fail, pending, init-fail or init-ok
    std::string product;  // iap deliver: the product delivered unasked, if any; signin: the
                          // user, or the failure's text
    std::string signIn;   // signin ("facebook" in `path`): user, cancel or fail
};

class InputScript {
public:
    // Parses a whole script; on a malformed line returns nothing and sets `error` to
    // "line N: why". `clockStartMs` is the wall clock when the run starts (Unix ms): a clock
    // step that would take it, at its time, out of the calendar is malformed.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error,
                                            std::int64_t clockStartMs = Clock::UtcNowMs());
    // Reads a regular file of at most MAX_SCRIPT_BYTES.
    static constexpr std::uintmax_t MAX_SCRIPT_BYTES = 1 << 20;
    static std::optional<InputScript> Load(const std::string& file, std::string& error,
                                           std::int64_t clockStartMs = Clock::UtcNowMs());

    // What the script does to the world outside the pointer; main wires these up.
    struct Hooks {
        std::function<void(bool paused)> pause;
        std::function<void()> quit;
        std::function<void(double seconds)> clock;
        std::function<void(bool online)> reachability;
        // `callName` empty: every call.
        std::function<void(bool answering, const std::string& callName)> backendAnswers;
        // `what`: "fill", "no-fill", "watch", "skip", "fail" or "click".
        std::function<void(const std::string& what)> advert;
        std::function<void(bool available)> notifications;
        // `answer`: the tag the service gives, or "fail" for a connection error.
        std::function<void(const std::string& answer)> prediction;
        std::function<void(bool failing)> review;
        // `what`: an iap word; `productId`: the product of "iap deliver ID", else empty.
        std::function<void(const std::string& what, const std::string& productId)> purchases;
        // `platform` "facebook"; `what` "user", "cancel" or "fail"; `text` the user or the
        // failure's text.
        std::function<void(const std::string& platform, const std::string& what, const std::string& text)>
            signIn;
    };

    // Feeds every step due by `now` (unscaled seconds) into the current engine's pointer
    // and the hooks. Call once per frame, before the frame runs.
    void Apply(double now, const Hooks& hooks);
    bool Finished() const { return _next >= _steps.size() && _drags.empty() && _waits.empty(); }
    // How long a tap-when-shown waits for its object.
    static constexpr double TAP_WAIT_SECONDS = 30.0;
    const std::vector<InputStep>& Steps() const { return _steps; }

private:
    struct ActiveDrag {
        InputStep step;
        bool released = false;
    };
    std::vector<InputStep> _steps;
    std::size_t _next = 0;
    std::vector<ActiveDrag> _drags;
    std::vector<InputStep> _waits;  // tap-when-shown steps whose object has not shown yet
};

// The screen pixel a tap-object aims at: the centre of a widget's on-screen rectangle, or a
// world object's position through the main camera (taken as pixels when there is none).
// Nothing when no active object has that path.
std::optional<Vec2> ScreenPointOf(std::string_view objectPath);

}  // namespace Tessaly::Platform
