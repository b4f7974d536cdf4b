/*
 * Lays tweens and callbacks out on one time axis and plays them as a single tween. Placing adds to
 * _items and stretches _duration, and is open only before the first play. During play,
 * Tween::MoveTo drives StartBody, ApplyPass and BeginPass: forward passes run through PlayForward,
 * which moves the nested tweens and fires callbacks, while yoyo backward passes run through
 * ApplyContentAt, which only writes values. _cursor holds how far the content has been played, and
 * _fresh says that the moment at _cursor itself is still to be handled.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Log.h"

namespace Tessaly::Platform {
namespace {

// Slack in seconds for comparing times that were summed along different paths. The window test and
// the due tests in PlayForward share it, so both judge a borderline moment alike.
constexpr double TIME_EPSILON = 1e-6;

bool Near(double a, double b) {
    return std::abs(a - b) <= TIME_EPSILON;
}

}  // namespace

Sequence& Sequence::Append(TweenPtr tween) {
    if (CanPlace(tween, "Append")) Place(_duration, std::move(tween));
    return *this;
}

// Uses the last start, not the last end: after Append of a 2 s tween, a joined 3 s tween also
// starts at 0 and the next Append lands at 3.
Sequence& Sequence::Join(TweenPtr tween) {
    if (CanPlace(tween, "Join")) Place(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float seconds, TweenPtr tween) {
    if (CanPlace(tween, "Insert")) Place(std::max(seconds, 0.0f), std::move(tween));
    return *this;
}

// _lastStart stays as it is, so a Join after an interval still lines up with the item before the
// gap.
Sequence& Sequence::AppendInterval(float seconds) {
    if (IsOpen("AppendInterval")) _duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(_duration), std::move(callback));
}

// A callback counts as the item placed last, so a following Join starts at the callback's time.
// One set past the end lengthens the sequence to reach it.
Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
    if (!IsOpen("InsertCallback")) return *this;
    Item item;
    item.start = std::max(seconds, 0.0f);
    item.callback = std::move(callback);
    _lastStart = item.start;
    _duration = std::max(_duration, item.start);
    _items.push_back(std::move(item));
    return *this;
}

// HasReadStart stays true after a Rewind, so a sequence that has played does not open again. This
// also keeps _items from growing while PlayForward holds references into it.
bool Sequence::IsOpen(const char* operation) const {
    if (!IsActive() || HasReadStart() || Elapsed() > 0.0f) {
        Log::Warning("[Sequence] - {0}: the sequence has already started or was killed; nothing placed",
                     operation);
        return false;
    }
    return true;
}

bool Sequence::CanPlace(const TweenPtr& tween, const char* operation) const {
    if (!IsOpen(operation)) return false;
    if (!tween) {
        Log::Warning("[Sequence] - {0}: no tween given", operation);
        return false;
    }
    // A sequence holding itself would recurse without end and own itself; a tween with two parents
    // would be moved along two timelines.
    if (tween.get() == this || tween->_parent) {
        Log::Warning("[Sequence] - {0}: the tween already belongs to a sequence", operation);
        return false;
    }
    if (!tween->IsActive() || tween->_startRead || tween->_position > 0.0) {
        Log::Warning("[Sequence] - {0}: the tween has already started or was killed", operation);
        return false;
    }
    return true;
}

// Expects a tween that passed CanPlace. Its length is measured here once, so a delay or loop count
// changed afterwards does not move the sequence's end.
void Sequence::Place(double seconds, TweenPtr tween) {
    // Has to come before FullDuration is read, which is infinite for an endless tween and would
    // make _duration infinite too.
    if (tween->_loops < 0) {
        Log::Warning("[Sequence] - Place: an endless tween plays once inside a sequence");
        tween->_loops = 1;
    }
    tween->_parent = this;
    tween->_playing = true;
    Item item;
    item.start = seconds;
    item.tween = std::move(tween);
    _lastStart = seconds;
    // A tween placed at 1 with delay 0.5 and one loop of 2 s ends at 3.5. The maximum keeps a
    // short tween inserted early from shortening the sequence.
    _duration = std::max(_duration, seconds + static_cast<double>(item.tween->FullDuration()));
    _items.push_back(std::move(item));
}

// The stable sort keeps placement order among equal starts, and reversing then puts the
// later-placed one first: starts 0, 2, 0 give the indices 1, 2, 0.
std::vector<std::size_t> Sequence::LatestFirst() const {
    std::vector<std::size_t> order(_items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return _items[a].start < _items[b].start; });
    std::reverse(order.begin(), order.end());
    return order;
}

void Sequence::StartBody() {
    _cursor = 0.0;
    _fresh = true;
    for (Item& item : _items) item.fired = false;
}

// On a backward pass `local` still counts up, so it is mirrored: 0.5 s into a 2 s pass shows the
// content at 1.5.
void Sequence::ApplyPass(int loop, double local) {
    if (IsYoyoBackward(loop)) {
        double at = _duration - local;
        ApplyContentAt(at);
        _cursor = at;
        return;
    }
    PlayForward(local);
}

void Sequence::BeginPass(int loop) {
    // A backward pass starts where the forward pass left the content.
    if (IsYoyoBackward(loop)) return;
    // After a backward pass the content already stands at its start.
    ResetItems(_loopType != LoopType::Yoyo);
    // Items at time 0 belong to the new pass, so the window has to include its own start again.
    _cursor = 0.0;
    _fresh = true;
}

// Resetting clears the completed state of nested tweens, without which PlayForward would skip them
// on the next pass. The start values they have read are kept.
void Sequence::ResetItems(bool restoreValues) {
    if (restoreValues) {
        for (std::size_t i : LatestFirst()) {
            Item& item = _items[i];
            if (item.tween && item.tween->IsActive()) item.tween->RestoreStart();
        }
    }
    for (Item& item : _items) {
        item.fired = false;
        if (item.tween) item.tween->ResetState();
    }
}

void Sequence::RestoreStart() {
    for (std::size_t i : LatestFirst()) {
        Item& item = _items[i];
        if (item.tween && item.tween->IsActive()) item.tween->RestoreStart();
    }
}

void Sequence::ResetState() {
    Tween::ResetState();
    _cursor = 0.0;
    _fresh = true;
    for (Item& item : _items) {
        item.fired = false;
        if (item.tween) item.tween->ResetState();
    }
}

// Used when this sequence is nested and its parent writes values only. Before the first play there
// is nothing to write.
void Sequence::SetValuesAt(double position) {
    if (!HasReadStart()) return;
    double body = position - _delay;
    if (body <= 0.0 || _duration <= 0.0) {
        ApplyContentAt(0.0);
        return;
    }
    double pass = std::floor(body / _duration);
    // With delay 1, duration 2 and three yoyo loops, position 4.5 gives body 3.5, loop 1 and local
    // 1.5, mirrored to 0.5. At position 7 the quotient is 3, past the last loop, so it is held at
    // loop 2 with local 2: the end, not a new start.
    int loop = pass >= PassCount() ? PassCount() - 1 : static_cast<int>(pass);
    double local = std::min(body - loop * _duration, _duration);
    ApplyContentAt(IsYoyoBackward(loop) ? _duration - local : local);
}

void Sequence::ApplyContentAt(double local) {
    std::vector<std::size_t> latestFirst = LatestFirst();
    // Items not reached yet stand at their start, the earliest-placed written last...
    for (std::size_t i : latestFirst) {
        Item& item = _items[i];
        if (item.tween && item.tween->IsActive() && item.start > local + TIME_EPSILON)
            item.tween->SetValuesAt(0.0);
    }
    // ...then the items reached, in time order, so the latest one has the last word.
    for (auto it = latestFirst.rbegin(); it != latestFirst.rend(); ++it) {
        Item& item = _items[*it];
        if (item.tween && item.tween->IsActive() && item.start <= local + TIME_EPSILON)
            item.tween->SetValuesAt(local - item.start);
    }
}

// Walks the stretch from _cursor to `to` in two stages: first each moment inside it, in time
// order, then `to` itself for whatever has been reached.
void Sequence::PlayForward(double to) {
    double from = _cursor;
    bool fresh = _fresh;
    // The start counts only when fresh, as otherwise the previous call has handled it. `to` is
    // left out because the closing loop deals with it.
    auto inWindow = [&](double t) {
        return (fresh ? t >= from - TIME_EPSILON : t > from + TIME_EPSILON) && t < to - TIME_EPSILON;
    };

    // The moments between here and `to` at which something starts, ends or is called.
    std::vector<double> moments;
    for (const Item& item : _items) {
        if (inWindow(item.start)) moments.push_back(item.start);
        if (!item.tween) continue;
        double bodyStart = item.start + item.tween->Delay();
        double end = item.start + static_cast<double>(item.tween->FullDuration());
        if (inWindow(bodyStart)) moments.push_back(bodyStart);
        if (inWindow(end)) moments.push_back(end);
    }
    std::sort(moments.begin(), moments.end());
    // Moments closer than the slack are merged, so items that meet there are handled in one round,
    // in placement order.
    moments.erase(std::unique(moments.begin(), moments.end(), Near), moments.end());

    std::uint64_t version = Version();
    for (double moment : moments) {
        for (Item& item : _items) {
            if (item.start > moment + TIME_EPSILON) continue;
            if (item.tween) {
                Tween& tween = *item.tween;
                if (!tween.IsActive() || tween.IsComplete()) continue;
                double end = item.start + static_cast<double>(tween.FullDuration());
                // Only tweens with a boundary at this moment move. A tween in mid-run waits for
                // its own end or for the closing loop, so a long frame does not write it at every
                // neighbour's boundary.
                bool happensNow =
                    Near(item.start, moment) || Near(item.start + tween.Delay(), moment) || Near(end, moment);
                if (!happensNow) continue;
                tween.MoveTo(std::max(moment - item.start, 0.0));
            } else if (!item.fired) {
                item.fired = true;
                if (!Fire(item.callback)) return;
            }
            // A callback inside the nested tween may have killed or rewound this sequence. Going
            // on would overwrite the _cursor and _fresh that a rewind has just reset.
            if (Version() != version) return;
        }
        _cursor = moment;
        _fresh = false;
    }

    // Brings every reached tween to the frame's final time. Completed tweens and fired callbacks
    // are passed over, so what the moments above finished does not run twice.
    for (Item& item : _items) {
        if (item.start > to + TIME_EPSILON) continue;
        if (item.tween) {
            if (!item.tween->IsActive() || item.tween->IsComplete()) continue;
            item.tween->MoveTo(std::max(to - item.start, 0.0));
        } else if (!item.fired) {
            item.fired = true;
            if (!Fire(item.callback)) return;
        }
        if (Version() != version) return;
    }
    _cursor = to;
    _fresh = false;
}

void Sequence::Release() {
    Tween::Release();
    for (Item& item : _items) {
        item.callback = nullptr;
        if (item.tween) item.tween->Release();
    }
}

// Reached from KillSilently, which marks the sequence as killed first; nested sequences pass the
// kill on in the same way.
void Sequence::KillChildren() {
    for (Item& item : _items)
        if (item.tween) item.tween->KillSilently();
}

// A nested sequence whose own target matches counts as one, however many tweens die with it. One
// that does not match is searched inside instead.
int Sequence::KillNestedOf(const void* target) {
    int killed = 0;
    for (Item& item : _items) {
        if (!item.tween || !item.tween->IsActive()) continue;
        if (item.tween->Target().IsSet() && item.tween->Target().Address() == target) {
            item.tween->KillSilently();
            ++killed;
        } else {
            killed += item.tween->KillNestedOf(target);
        }
    }
    return killed;
}

// Once the sequence is complete its items no longer count as live, even though they are kept for a
// replay.
bool Sequence::HasLiveTweenOf(const void* target) const {
    if (Tween::HasLiveTweenOf(target)) return true;
    if (!IsActive() || IsComplete()) return false;
    return std::any_of(_items.begin(), _items.end(), [target](const Item& item) {
        return item.tween && item.tween->HasLiveTweenOf(target);
    });
}

}  // namespace Tessaly::Platform
