#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// A timed script of what a player (or the outside world) does during a headless run.
// One step a line, "<seconds> <action> <arguments>"; '#' starts a comment:
//
//   0.5  tap 960 540               press and release at a screen pixel (origin bottom-left)
//   1.0  press 100 100             press, move and release separately
//   1.1  move 300 100
//   1.2  release 300 100
//   2.0  tap-object Canvas/Play    tap the centre of an active scene object, by path
//   2.5  drag 100 100 800 100 0.3  press, move over 0.3 s, release
//   3.0  pause | resume | quit     app notifications
//   4.0  clock 3600                move the wall clock by seconds (may be negative)
//   5.0  offline | online          internet reachability
//   6.0  no-answer | answer        the backend drops (or again gives) its replies
//
// Times are seconds of unscaled frame time from the start of the run.
struct InputStep {
    enum class Action { Press, Move, Release, Tap, TapObject, Drag, Pause, Resume, Quit, Clock, Offline, Online,
                        NoAnswer, Answer };
    double time = 0.0;
    Action action = Action::Tap;
    Vec2 from;
    Vec2 to;
    double duration = 0.0;
    double seconds = 0.0;
    std::string path;
};

class InputScript {
public:
    // Parses a whole script; on a malformed line returns nothing and sets `error` to
    // "line N: why".
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);

    // What the script does to the world outside the pointer; main wires these up.
    struct Hooks {
        std::function<void(bool paused)> pause;
        std::function<void()> quit;
        std::function<void(double seconds)> clock;
        std::function<void(bool online)> reachability;
        std::function<void(bool answering)> backendAnswers;
    };

    // Feeds every step due by `now` (unscaled seconds) into the current engine's pointer
    // and the hooks. Call once per frame, before the frame runs.
    void Apply(double now, const Hooks& hooks);
    bool Finished() const { return _next >= _steps.size() && _drags.empty(); }
    const std::vector<InputStep>& Steps() const { return _steps; }

private:
    struct ActiveDrag {
        InputStep step;
        bool released = false;
    };
    std::vector<InputStep> _steps;
    std::size_t _next = 0;
    std::vector<ActiveDrag> _drags;
};

// The screen pixel at the centre of a scene object: through the main camera when there is
// one, else its position taken as pixels.
std::optional<Vec2> ScreenPointOf(std::string_view objectPath);

}  // namespace Tessaly::Platform
