/*
 * Drives coroutines from their first step to their end, keeping each one's frame in an entry found
 * by id. A start runs the routine to its first wait; after each resume the wait it left behind is
 * turned into a frame number, a due time or a child entry. Two passes, one for ordinary waits and
 * one for the end of the frame, resume what is ready. An awaited routine is linked to its parent,
 * which sleeps until the child finishes. Ids rather than references are passed around because a
 * resumed routine may stop or erase entries.
 */
#include "platform/routines/RoutineScheduler.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

bool RoutineHandle::IsRunning() const {
    return _id != 0 && Engine::HasCurrent() && Engine::Current().Routines().IsRunning(_id);
}

void RoutineHandle::Stop() const {
    if (_id != 0 && Engine::HasCurrent()) Engine::Current().Routines().Stop(_id);
}

// Destroying a suspended frame runs the destructors of its locals; the rest of its body is not
// executed.
RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, entry] : _entries)
        if (entry->handle) entry->handle.destroy();
    _entries.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
    // From here the scheduler owns the frame, so the refusal below has to destroy it.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (host && (!host->Object().ActiveInHierarchy() || host->IsPendingDestroy())) {
        Log::Warning("[Routines] - Start: host is inactive, routine not started (Object: {0})",
                     host->Object().Name());
        handle.destroy();
        return {};
    }
    std::uint64_t id = Add(host, handle, 0);
    Resume(id);
    // The routine may already have ended inside Resume; the handle then simply reports that it is
    // not running.
    return RoutineHandle(id);
}

std::uint64_t RoutineScheduler::Add(Behaviour* host, Routine::Handle handle, std::uint64_t parent) {
    auto entry = std::make_unique<Entry>();
    // Id 0 is reserved: it stands for no parent, no child and an unset handle.
    entry->id = ++_nextId;
    entry->host = Weak<Behaviour>(host);
    entry->hasHost = host != nullptr;
    entry->hostObject = host ? &host->Object() : nullptr;
    entry->handle = handle;
    entry->parent = parent;
    std::uint64_t id = entry->id;
    _entries.emplace(id, std::move(entry));
    return id;
}

// An inactive object counts as gone, so deactivating a host ends its routines at the next check
// instead of pausing them. Routines started without a host are exempt.
bool RoutineScheduler::HostGone(const Entry& entry) const {
    if (!entry.hasHost) return false;
    Behaviour* host = entry.host.Get();
    return host == nullptr || host->IsPendingDestroy() || !host->Object().ActiveInHierarchy();
}

void RoutineScheduler::Resume(std::uint64_t id) {
    auto it = _entries.find(id);
    if (it == _entries.end()) return;
    Entry& entry = *it->second;
    // A routine cannot be resumed from within itself, which the running flag prevents.
    if (entry.stopped || entry.running) return;
    if (HostGone(entry)) {
        Stop(id);
        return;
    }
    entry.running = true;
    // Clears the previous wait, so AfterResume cannot mistake it for a new one.
    entry.handle.promise().wait = RoutineWait::None{};
    entry.handle.resume();
    // The map owns entries through pointers, so `entry` survives insertions made by the
    // routine itself.
    entry.running = false;
    if (entry.stopped) {
        Erase(id);
        return;
    }
    AfterResume(id);
}

void RoutineScheduler::AfterResume(std::uint64_t id) {
    Entry& entry = *_entries.at(id);
    if (entry.handle.done()) {
        Finish(id);
        return;
    }
    std::int64_t frame = _engine.FrameCount();
    auto& wait = entry.handle.promise().wait;
    // The default for every kind of wait, so even a wait of zero seconds takes until the next
    // frame.
    entry.readyFrame = frame + 1;
    if (auto* frames = std::get_if<RoutineWait::Frames>(&wait)) {
        // Waiting 3 frames from frame 100 makes it ready in frame 103.
        entry.readyFrame = frame + frames->count;
    } else if (auto* seconds = std::get_if<RoutineWait::Seconds>(&wait)) {
        entry.due = (seconds->unscaled ? _engine.UnscaledTime() : _engine.Time()) + seconds->seconds;
    } else if (std::holds_alternative<RoutineWait::EndOfFrame>(wait)) {
        // Waiting for the end of this frame, unless this frame's end is already running.
        entry.readyFrame = _inEndOfFrame ? frame + 1 : frame;
    } else if (auto* child = std::get_if<RoutineWait::Child>(&wait)) {
        auto childHandle = Routine::Handle::from_address(child->handle.address());
        std::uint64_t childId = Add(entry.host.Get(), childHandle, id);
        // The host may have been destroyed during the resume, making Get return null. Copying
        // hasHost keeps the child from passing as a hostless routine, so it is stopped instead of
        // run.
        _entries.at(childId)->hasHost = entry.hasHost;
        _entries.at(childId)->hostObject = entry.hostObject;
        entry.child = childId;
        Resume(childId);
    }
}

// Frees an ended routine and continues its parent in the same call, so a child that never waits
// costs the parent no frame. The parent's child link is cleared first, as Ready refuses an entry
// that has one.
void RoutineScheduler::Finish(std::uint64_t id) {
    auto it = _entries.find(id);
    if (it == _entries.end()) return;
    std::uint64_t parent = it->second->parent;
    it->second->handle.destroy();
    _entries.erase(it);
    if (parent == 0) return;
    auto p = _entries.find(parent);
    if (p == _entries.end()) return;
    if (p->second->stopped) {
        Erase(parent);
        return;
    }
    p->second->child = 0;
    Resume(parent);
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto it = _entries.find(id);
    if (it == _entries.end()) return;
    // Marks the routine and everything it is waiting on; its own ancestors are left unmarked.
    for (std::uint64_t cur = id; cur != 0;) {
        auto c = _entries.find(cur);
        if (c == _entries.end()) break;
        c->second->stopped = true;
        cur = c->second->child;
    }
    Erase(id);
}

void RoutineScheduler::Erase(std::uint64_t id) {
    // A chain is freed from its innermost routine outwards; a routine that is running
    // right now (it stopped itself or an ancestor) is freed when it hands control back.
    std::vector<std::uint64_t> chain;
    for (std::uint64_t cur = id; cur != 0;) {
        auto c = _entries.find(cur);
        if (c == _entries.end()) break;
        chain.push_back(cur);
        cur = c->second->child;
    }
    // For a chain 5, 8, 9, where 5 awaits 8 and 8 awaits 9, the order is 9, 8, 5. Meeting a
    // running or unstopped entry ends the walk, so the outer frames stay in place.
    for (auto r = chain.rbegin(); r != chain.rend(); ++r) {
        auto c = _entries.find(*r);
        if (c == _entries.end()) continue;
        Entry& e = *c->second;
        if (!e.stopped || e.running) return;
        if (e.child != 0 && _entries.count(e.child)) return;
        e.handle.destroy();
        _entries.erase(c);
    }
}

void RoutineScheduler::StopAll(const Behaviour* host) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, entry] : _entries)
        if (entry->hasHost && entry->host.Address() == host && entry->parent == 0) ids.push_back(id);
    for (auto id : ids) Stop(id);
}

void RoutineScheduler::StopAllOnObject(const void* object) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, entry] : _entries)
        if (entry->hostObject == object && entry->parent == 0) ids.push_back(id);
    for (auto id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    auto it = _entries.find(id);
    // True for a waiting routine too; a stopped one counts as ended even if its frame has yet to
    // be freed.
    return it != _entries.end() && !it->second->stopped;
}

// Checks the cheap gates first, so an Until condition is called only from its ready frame on and
// only in the ordinary pass.
bool RoutineScheduler::Ready(const Entry& entry, bool endOfFrameStage) const {
    if (entry.child != 0 || entry.stopped || entry.running) return false;
    if (_engine.FrameCount() < entry.readyFrame) return false;
    const auto& wait = entry.handle.promise().wait;
    if (std::holds_alternative<RoutineWait::EndOfFrame>(wait)) return endOfFrameStage;
    if (endOfFrameStage) return false;
    if (auto* seconds = std::get_if<RoutineWait::Seconds>(&wait))
        return (seconds->unscaled ? _engine.UnscaledTime() : _engine.Time()) >= entry.due;
    if (auto* until = std::get_if<RoutineWait::Until>(&wait)) return until->condition();
    // Frame counts need no further test, as readyFrame has already decided them.
    return true;
}

void RoutineScheduler::ResumeWaits(bool endOfFrameStage) {
    std::vector<std::uint64_t> ids;
    ids.reserve(_entries.size());
    // Works on a snapshot, since resuming can add or erase entries. Routines started during the
    // pass are not visited by it, and ids that have vanished are skipped.
    for (auto& [id, entry] : _entries) ids.push_back(id);
    for (auto id : ids) {
        auto it = _entries.find(id);
        if (it == _entries.end()) continue;
        Entry& entry = *it->second;
        if (entry.stopped || entry.running) continue;
        // Comes before Ready so that a condition is not called on behalf of a host that is gone.
        if (HostGone(entry)) {
            Stop(id);
            continue;
        }
        if (Ready(entry, endOfFrameStage)) Resume(id);
    }
}

void RoutineScheduler::ResumeFrameWaits() { ResumeWaits(false); }

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // While this is set, a routine that asks for the end of frame again in frame 200 becomes ready
    // in 201, not a second time in this pass.
    _inEndOfFrame = true;
    ResumeWaits(true);
    _inEndOfFrame = false;
}

}  // namespace Tessaly::Platform
