#pragma once

#include <utility>

#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::App {

// The one live object behind a seam interface (the root controller, the manager
// container ...), held weakly: it reads as none once that object is destroyed, so nothing
// that outlives it can call into freed memory.
template <typename T>
class LiveInstance {
public:
    T* Get() const { return _target != nullptr && _life.IsAlive() ? _target : nullptr; }
    void Set(Platform::WeakAny life, T* target) {
        _life = std::move(life);
        _target = target;
    }
    // Does nothing unless `target` is the one held.
    void Clear(const T* target) {
        if (_target != target) return;
        _life = {};
        _target = nullptr;
    }

private:
    Platform::WeakAny _life;
    T* _target = nullptr;
};

}  // namespace Tessaly::Swishvale::App
