#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {

class Behaviour;
class Engine;

// Runs the engine's routines. A routine belongs to a host behaviour (or to none) and is
// stopped when the host's object becomes inactive in the hierarchy or is destroyed.
// A stopped routine's frame is destroyed at once, or right after it returns control when it
// stopped itself.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : _engine(engine) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* host, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour* host);
    // Stops the routines of every host on this object (deactivation, destruction).
    void StopAllOnObject(const void* object);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const { return _entries.size(); }

    // Frame stage (d): routines waiting for frames, seconds or a condition.
    void ResumeFrameWaits();
    // Frame stage (g): routines waiting for the end of the frame.
    void ResumeEndOfFrameWaits();

private:
    struct Entry {
        std::uint64_t id;
        Weak<Behaviour> host;
        bool hasHost;
        const void* hostObject;
        Routine::Handle handle;
        std::uint64_t parent = 0;
        std::uint64_t child = 0;
        std::int64_t readyFrame = 0;  // first frame in which the wait may end
        double due = 0.0;
        bool running = false;
        bool stopped = false;
    };

    std::uint64_t Add(Behaviour* host, Routine::Handle handle, std::uint64_t parent);
    // Resumes the routine and then deals with what it waits for next.
    void Resume(std::uint64_t id);
    void AfterResume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void Erase(std::uint64_t id);
    bool Ready(const Entry& entry, bool endOfFrameStage) const;
    bool HostGone(const Entry& entry) const;
    void ResumeWaits(bool endOfFrameStage);

    Engine& _engine;
    std::uint64_t _nextId = 0;
    bool _inEndOfFrame = false;
    std::map<std::uint64_t, std::unique_ptr<Entry>> _entries;
};

}  // namespace Tessaly::Platform
