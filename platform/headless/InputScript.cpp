/*
 * Turns a text script into steps sorted by time and, call by call, plays the due ones into the
 * pointer, the focused text input and the caller's hooks. Load reads a file and hands its text to
 * Parse, which gives back either a complete script or an error message. Apply walks the steps with
 * a cursor that only moves forward, so it expects times that do not go back. Drags and waiting
 * taps outlast their step: they sit in lists of their own, which later calls serve before starting
 * new steps.
 */
#include "platform/headless/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {
namespace {

using Action = InputStep::Action;

// The words are matched exactly, case included. A new word also needs a case in the switches of
// Parse and Apply; without one in Parse it reaches the default branch and its arguments go unread.
const std::map<std::string, Action>& Actions() {
    static const std::map<std::string, Action> actions = {
        {"press", Action::Press},
        {"move", Action::Move},
        {"release", Action::Release},
        {"tap", Action::Tap},
        {"tap-object", Action::TapObject},
        {"tap-when-shown", Action::TapWhenShown},
        {"drag", Action::Drag},
        {"pause", Action::Pause},
        {"resume", Action::Resume},
        {"quit", Action::Quit},
        {"clock", Action::Clock},
        {"offline", Action::Offline},
        {"online", Action::Online},
        {"no-answer", Action::NoAnswer},
        {"answer", Action::Answer},
        {"ad", Action::Ad},
        {"notifications", Action::Notifications},
        {"prediction", Action::Prediction},
        {"review", Action::Review},
        {"iap", Action::Iap},
        {"type", Action::Type},
        {"signin", Action::SignIn},
    };
    return actions;
}

// Fails when either number is missing or unreadable. The point may then be half written, but Parse
// gives up the whole script in that case.
bool ReadPoint(std::istringstream& in, Vec2& p) {
    return static_cast<bool>(in >> p.x >> p.y);
}

// One word of `words`.
bool ReadWord(std::istringstream& in, std::string& what, std::initializer_list<const char*> words) {
    // `what` keeps the word that was read even when it is not in the list, so only the result
    // tells whether it may be used.
    if (!(in >> what)) return false;
    return std::any_of(words.begin(), words.end(), [&what](const char* word) { return what == word; });
}

// "signin facebook USER|cancel|fail TEXT": the platform, what happens and its text.
bool ReadSignIn(std::istringstream& in, InputStep& step) {
    std::string word;
    if (!ReadWord(in, step.path, {"facebook"}) || !(in >> word)) return false;
    if (word == "cancel") {
        step.signIn = "cancel";
    } else if (word == "fail") {
        step.signIn = "fail";
        std::getline(in >> std::ws, step.product);
        // When nothing but blanks is found, find_last_not_of answers npos, and npos + 1 wraps to
        // 0, so the erase empties the text. "signin facebook fail" without a text is therefore
        // accepted with an empty one. Parse trims its own texts the same way.
        step.product.erase(step.product.find_last_not_of(" \t\r") + 1);
    } else {
        // Every other word is taken as a user, so "signin facebook Cancel" signs in a user called
        // Cancel.
        step.signIn = "user";
        step.product = word;
    }
    return true;
}

// The calendar's ends in Unix seconds: a wall clock past them cannot be read as a date.
constexpr double CALENDAR_FIRST_SECOND =
    -static_cast<double>(DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
// Ticks count from the calendar's start, so the epoch's offset is taken off to get Unix seconds.
// The cast to double comes before the division so that the fraction of a second is kept.
constexpr double CALENDAR_LAST_SECOND =
    static_cast<double>(DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;

// The first clock step, in the order they apply, after which the clock (moving with frame
// time between steps) is outside the calendar; nullptr when there is none.
const InputStep* StepLeavingTheCalendar(const std::vector<InputStep>& steps, std::int64_t clockStartMs) {
    // Jumps add up over the script. With a start of 0 ms, "10 clock 3600" puts the clock at 10 +
    // 3600 = 3610 s, and a later "20 clock -60" puts it at 20 + 3540 = 3560 s.
    double jumped = 0;
    for (const InputStep& step : steps) {
        if (step.action != Action::Clock) continue;
        jumped += step.seconds;
        const double at = static_cast<double>(clockStartMs) / 1000.0 + step.time + jumped;
        // Written as a negated range test so that a NaN, which fails both comparisons, counts as
        // outside too.
        if (!(at >= CALENDAR_FIRST_SECOND && at <= CALENDAR_LAST_SECOND)) return &step;
    }
    return nullptr;
}

}  // namespace

// The first bad line ends the parse and discards the steps read so far, so a caller never gets
// part of a script. Line numbers count blank and comment lines too, to match what an editor shows.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error,
                                              std::int64_t clockStartMs) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The comment is cut before anything is read, so no argument can contain '#', not even the
        // text of a type step.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        InputStep step;
        step.line = number;
        std::string name;
        if (!(in >> step.time)) {
            // Reading the time also fails on a blank line or one that held just a comment; those
            // are skipped, and anything else without a leading number is an error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a time in seconds";
            return std::nullopt;
        }
        // A line with a time and nothing after it also ends here, with an empty name in the
        // message.
        if (!(in >> name) || !Actions().count(name)) {
            error = "line " + std::to_string(number) + ": unknown action '" + name + "'";
            return std::nullopt;
        }
        step.action = Actions().at(name);
        // Cuts the time off for the log: "0.5  tap 960 540" leaves "tap 960 540".
        step.text = line.substr(line.find(name));
        step.text.erase(step.text.find_last_not_of(" \t\r") + 1);
        bool ok = true;
        switch (step.action) {
            case Action::Press:
            case Action::Move:
            case Action::Release:
            case Action::Tap:
                ok = ReadPoint(in, step.from);
                break;
            case Action::Drag:
                ok = ReadPoint(in, step.from) && ReadPoint(in, step.to) && (in >> step.duration);
                break;
            case Action::TapObject:
            case Action::TapWhenShown:
                ok = static_cast<bool>(in >> step.path);
                break;
            case Action::Clock:
                ok = static_cast<bool>(in >> step.seconds);
                break;
            case Action::Type: {
                // The rest of the line, without the blank after the word.
                std::getline(in, step.path);
                // Inner blanks survive, only the ends are trimmed. If the rest is all blanks, the
                // erase count is npos and the text becomes empty, which is refused below; a type
                // step therefore cannot clear a field.
                step.path.erase(0, step.path.find_first_not_of(" \t"));
                step.path.erase(step.path.find_last_not_of(" \t\r") + 1);
                ok = !step.path.empty();
                break;
            }
            // A missing word is no error: `path` stays empty and Apply passes it on as "every
            // call".
            case Action::NoAnswer:
            case Action::Answer:
                in >> step.path;
                break;  // optional: one backend call by name
            case Action::Ad:
                ok = ReadWord(in, step.path, {"fill", "no-fill", "watch", "skip", "fail", "click"});
                break;
            case Action::Notifications:
                ok = ReadWord(in, step.path, {"on", "off"});
                break;
            case Action::Prediction:
                ok = static_cast<bool>(in >> step.path);
                break;
            case Action::Review:
                ok = ReadWord(in, step.path, {"ok", "fail"});
                break;
            case Action::Iap:
                ok =
                    ReadWord(in, step.path, {"deliver", "cancel", "fail", "pending", "init-fail", "init-ok"});
                if (ok && step.path == "deliver") in >> step.product;  // optional: delivered unasked
                break;
            case Action::SignIn:
                ok = ReadSignIn(in, step);
                break;
            // Pause, resume, quit, offline and online take no arguments; extra words after them
            // are ignored.
            default:
                break;
        }
        // A drag of duration 0 is allowed. Clock seconds are not tested here because the clock may
        // go backwards; its range is checked once all steps are known.
        if (!ok || step.time < 0 || step.duration < 0) {
            error = "line " + std::to_string(number) + ": bad arguments for '" + name + "'";
            return std::nullopt;
        }
        script._steps.push_back(step);
    }
    // Apply stops at the first step that is not yet due, so the times must ascend. The sort has to
    // be stable: a press and a release written for the same second must stay in that order.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const InputStep& a, const InputStep& b) { return a.time < b.time; });
    // Runs after the sort because the jumps add up in time order, which may differ from the order
    // in the file.
    if (const InputStep* leaving = StepLeavingTheCalendar(script._steps, clockStartMs)) {
        error = "line " + std::to_string(leaving->line) +
                ": the clock would leave the calendar (years 1 to 9999) at this step";
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error,
                                             std::int64_t clockStartMs) {
    // Only a regular file of script size: a folder would read as empty and /dev/zero never ends.
    std::error_code failed;
    // The error_code overload answers false for a missing or unreadable path instead of throwing,
    // so those end up with this message as well.
    if (!std::filesystem::is_regular_file(file, failed)) {
        error = "not a regular file: " + file;
        return std::nullopt;
    }
    // The size means something only when `failed` is clear, so the flag is tested first.
    std::uintmax_t size = std::filesystem::file_size(file, failed);
    if (failed || size > MAX_SCRIPT_BYTES) {
        error = failed ? "cannot read " + file
                       : "larger than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes: " + file;
        return std::nullopt;
    }
    // Binary mode keeps the number of bytes read in step with file_size. Carriage returns then
    // stay in the text, which is why Parse trims '\r'.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // If the file shrank after it was measured, the buffer is cut to what was really read, so no
    // zero bytes reach the parser. Anything added since then is not read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text, error, clockStartMs);
}

namespace {

// The widget's rectangle on screen, when it is drawn by a canvas.
const RectTransform* CanvasRect(const SceneObject& object) {
    // Null both for an object without a RectTransform and for one outside a canvas; callers use
    // that to tell widgets from world objects.
    const auto* rect = object.Get<RectTransform>();
    return rect && rect->RootCanvas() ? rect : nullptr;
}

Vec2 ScreenPointOf(const SceneObject& object) {
    // A widget is where its canvas draws it; a world object is where the camera sees it.
    if (const RectTransform* rect = CanvasRect(object)) {
        // The middle of the bounds: x 100, y 50, w 200, h 80 gives (200, 90).
        DrawRect bounds = rect->ScreenBounds();
        return Vec2{bounds.x + bounds.w * 0.5f, bounds.y + bounds.h * 0.5f};
    }
    Vec2 world = object.GetTransform().Position().XY();
    if (Camera* camera = Camera::Main()) return camera->WorldToScreen(world);
    return world;
}

}  // namespace

std::optional<Vec2> ScreenPointOf(std::string_view objectPath) {
    SceneObject* object = SceneObject::Find(objectPath);
    if (!object) return std::nullopt;
    return ScreenPointOf(*object);
}

namespace {

// Climbs from the candidate to the root, so hitting a child, such as the label on a button, counts
// as hitting the button. A null candidate, from a raycast that hit nothing, answers false.
bool IsSelfOrBelow(const SceneObject* candidate, const SceneObject* object) {
    for (const SceneObject* o = candidate; o; o = o->Parent())
        if (o == object) return true;
    return false;
}

// Where a tap on the object lands, or nothing when no pointer could reach it. A widget that
// is covered at its centre still gets the tap there (as a finger would), with a warning
// naming what was hit instead.
std::optional<Vec2> TapPointOf(const std::string& path) {
    SceneObject* object = SceneObject::Find(path);
    if (!object) {
        Log::Warning("[InputScript] - tap-object: no active object (Path: {0})", path);
        return std::nullopt;
    }
    const Vec2 point = ScreenPointOf(*object);
    DrawRect screen{0.0f, 0.0f, static_cast<float>(Device::ScreenWidth()),
                    static_cast<float>(Device::ScreenHeight())};
    // Checked before the raycast, so an object off screen is reported as that and not as covered.
    if (!screen.Contains(point)) {
        Log::Warning("[InputScript] - tap-object: the object is off screen (Path: {0})", path);
        return std::nullopt;
    }
    // World objects skip this test, so they are tapped without a warning about what lies over
    // them.
    if (CanvasRect(*object)) {
        RaycastHit hit = EventSystem::Raycast(point);
        if (!IsSelfOrBelow(hit.object, object))
            Log::Warning("[InputScript] - tap-object: the object is covered (Path: {0}, Hit: {1})", path,
                         hit.object ? hit.object->Path() : std::string("nothing"));
    }
    return point;
}

// True when a tap on the object would reach it now: active, on screen and, on a canvas, the
// first thing under its centre.
bool Reachable(const std::string& path) {
    // Makes the same checks as TapPointOf but logs nothing, since a waiting tap asks again on
    // every Apply call.
    SceneObject* object = SceneObject::Find(path);
    if (!object) return false;
    const Vec2 point = ScreenPointOf(*object);
    DrawRect screen{0.0f, 0.0f, static_cast<float>(Device::ScreenWidth()),
                    static_cast<float>(Device::ScreenHeight())};
    if (!screen.Contains(point)) return false;
    return !CanvasRect(*object) || IsSelfOrBelow(EventSystem::Raycast(point).object, object);
}

// Press and release go out together at one point. When TapPointOf finds no point, it has already
// warned and nothing is sent.
void TapObjectNow(PointerInput& pointer, const std::string& path) {
    if (auto p = TapPointOf(path)) {
        pointer.Press(*p);
        pointer.Release(*p);
    }
}

}  // namespace

// The order matters: running drags first, then waiting taps, then newly due steps. A drag or wait
// that starts in this call is therefore first served by the next one.
void InputScript::Apply(double now, const Hooks& hooks) {
    PointerInput& pointer = PointerInput::Current();
    // Drags in progress move on, and release once their time is up.
    for (auto& drag : _drags) {
        // The share of the drag that is done, capped at 1; a duration of 0 counts as done and
        // avoids the division. A drag from x 100 to x 800 that began at 2.5 s and takes 0.3 s has
        // t = 0.5 at 2.65 s, so the pointer is at x 450.
        double t = drag.step.duration <= 0 ? 1.0 : std::min(1.0, (now - drag.step.time) / drag.step.duration);
        Vec2 at = drag.step.from + (drag.step.to - drag.step.from) * static_cast<float>(t);
        pointer.Move(at);
        if (t >= 1.0) {
            // Uses the end point itself, not the interpolated one, so rounding cannot shift where
            // the drag ends.
            pointer.Release(drag.step.to);
            drag.released = true;
        }
    }
    // Finished drags are only marked inside the loop and removed here, because erasing during the
    // loop would invalidate its iterators.
    std::erase_if(_drags, [](const ActiveDrag& d) { return d.released; });
    // Waiting taps land once their object can be reached; one that waited too long taps as
    // tap-object would (and warns why it cannot).
    std::erase_if(_waits, [&](const InputStep& wait) {
        if (Reachable(wait.path)) {
            Log::Info("[InputScript] - tap-when-shown: shown (Time: {0:.3f}) (Path: {1})", now, wait.path);
        } else if (now - wait.time < TAP_WAIT_SECONDS) {
            // Keeps the step for the next call. A wait that began at 2.2 s is given up on the
            // first call at or after 32.2 s.
            return false;
        }
        // Reached both when the object can be tapped and when time has run out; in the second case
        // TapObjectNow still taps an object that is on screen but covered.
        TapObjectNow(pointer, wait.path);
        return true;
    });

    // The small slack absorbs rounding in summed frame times: ten frames of 0.1 s add up to
    // slightly less than 1.0, yet a step at 1.0 should run then. After a long frame, several steps
    // run in one call, in order.
    while (_next < _steps.size() && _steps[_next].time <= now + 1e-9) {
        const InputStep& step = _steps[_next++];
        Log::Info("[InputScript] - Step: (Time: {0:.3f}) ({1})", step.time, step.text);
        switch (step.action) {
            case Action::Press:
                pointer.Press(step.from);
                break;
            case Action::Move:
                pointer.Move(step.from);
                break;
            case Action::Release:
                pointer.Release(step.from);
                break;
            case Action::Tap:
                pointer.Press(step.from);
                pointer.Release(step.from);
                break;
            case Action::TapObject:
                TapObjectNow(pointer, step.path);
                break;
            case Action::TapWhenShown:
                // Goes through the wait list even if the object is already showing, so the tap
                // comes with the next call at the earliest.
                _waits.push_back(step);
                break;
            case Action::Drag:
                // Only the press happens now. Even a drag of duration 0 moves and releases on the
                // next call.
                pointer.Press(step.from);
                _drags.push_back({step});
                break;
            case Action::Pause:
                // Hooks are optional, and calling an empty std::function throws, so each one is
                // tested first; without it the step is logged and has no other effect.
                if (hooks.pause) hooks.pause(true);
                break;
            case Action::Resume:
                if (hooks.pause) hooks.pause(false);
                break;
            case Action::Quit:
                if (hooks.quit) hooks.quit();
                break;
            case Action::Clock:
                if (hooks.clock) hooks.clock(step.seconds);
                break;
            case Action::Offline:
                if (hooks.reachability) hooks.reachability(false);
                break;
            case Action::Online:
                if (hooks.reachability) hooks.reachability(true);
                break;
            case Action::NoAnswer:
                if (hooks.backendAnswers) hooks.backendAnswers(false, step.path);
                break;
            case Action::Answer:
                if (hooks.backendAnswers) hooks.backendAnswers(true, step.path);
                break;
            case Action::Ad:
                if (hooks.advert) hooks.advert(step.path);
                break;
            case Action::Notifications:
                if (hooks.notifications) hooks.notifications(step.path == "on");
                break;
            case Action::Prediction:
                if (hooks.prediction) hooks.prediction(step.path);
                break;
            case Action::Review:
                // The flag means "failing", so "fail" gives true, whereas the notifications hook
                // gets true for "on".
                if (hooks.review) hooks.review(step.path == "fail");
                break;
            case Action::Iap:
                if (hooks.purchases) hooks.purchases(step.path, step.product);
                break;
            case Action::SignIn:
                if (hooks.signIn) hooks.signIn(step.path, step.signIn, step.product);
                break;
            case Action::Type:
                if (InputField* field = InputField::Focused())
                    field->SetText(step.path);
                else
                    Log::Warning("[InputScript] - type: no text input is focused");
                break;
        }
    }
}

}  // namespace Tessaly::Platform
