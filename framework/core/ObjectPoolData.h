#pragma once

#include <cstdint>
#include <string>

namespace Tessaly::Swishvale::ObjectPool {

// A pool's settings, set where the pool is placed in its scene.
struct ObjectPoolData {
    // Name of the object template the pool copies (Platform::ObjectTemplates).
    std::string objectToPool;
    // Copies made when the pool is created.
    std::int32_t amountToPool = 0;
    // Whether the pool makes one more copy when every copy is in use.
    bool shouldExpand = false;
};

}  // namespace Tessaly::Swishvale::ObjectPool
