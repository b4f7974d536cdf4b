#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace Tessaly::Platform {

// What a suspended routine is waiting for. The scheduler reads it after each resume.
namespace RoutineWait {
struct None {};
struct Frames { int count; };
struct Seconds { double seconds; bool unscaled; };
struct EndOfFrame {};
struct Until { std::function<bool()> condition; };
struct Child { std::coroutine_handle<> handle; };
using Any = std::variant<None, Frames, Seconds, EndOfFrame, Until, Child>;
}  // namespace RoutineWait

// A wait across frames written as a C++20 coroutine:
//
//   Routine Blink(SceneObject& light) {
//       light.SetActive(false);
//       co_await WaitForSeconds(0.5f);
//       light.SetActive(true);
//   }
//   behaviour.StartRoutine(Blink(light));
//
// A routine does nothing until it is started; then it runs at once up to its first wait.
// Every wait resumes on a later frame, never inside the call that started it.
//
// Trap (g++ 12): a lambda written inside a co_await expression that captures by value
// something owning memory (`co_await WaitUntil([op] { ... })` with a shared_ptr) has its
// captures destroyed twice. Capture by reference, or build the lambda in a named local and
// pass that.
class Routine {
public:
    struct promise_type {
        RoutineWait::Any wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A routine that throws has a programming error; the game does not use exceptions
        // for control flow.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

    // `co_await OtherRoutine()` runs the other routine on the same host and resumes when
    // it has ended.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    void await_suspend(Handle waiting) { waiting.promise().wait = RoutineWait::Child{Release()}; }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace Detail {
template <typename W>
struct Awaiter {
    W wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace Detail

// Waits `seconds` of scaled game time (frozen while the time scale is 0).
inline auto WaitForSeconds(double seconds) {
    return Detail::Awaiter<RoutineWait::Seconds>{{seconds, false}};
}
// Waits `seconds` of unscaled time.
inline auto WaitForRealSeconds(double seconds) {
    return Detail::Awaiter<RoutineWait::Seconds>{{seconds, true}};
}
// Waits until the next frame (after its per-frame hooks).
inline auto NextFrame() { return Detail::Awaiter<RoutineWait::Frames>{{1}}; }
inline auto WaitFrames(int count) { return Detail::Awaiter<RoutineWait::Frames>{{count < 1 ? 1 : count}}; }
// Waits until the end of this frame, after drawing.
inline auto EndOfFrame() { return Detail::Awaiter<RoutineWait::EndOfFrame>{{}}; }
// Checks `condition` once a frame, from the next frame on, and resumes when it holds.
inline auto WaitUntil(std::function<bool()> condition) {
    return Detail::Awaiter<RoutineWait::Until>{{std::move(condition)}};
}
inline auto WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

// Refers to a started routine; empty when nothing was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t Id() const { return _id; }
    bool IsSet() const { return _id != 0; }
    // True while the routine has neither ended nor been stopped (current engine).
    bool IsRunning() const;
    void Stop() const;

private:
    std::uint64_t _id = 0;
};

}  // namespace Tessaly::Platform
