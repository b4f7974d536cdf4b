#include "cards/application/DezaZevorRandom.h"

#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

class SharedDezaZevorRandom final : public DezaZevorRandom {
public:
    float Percentage() override {
        // 24 bits fill a float's mantissa exactly, so the product stays below 100.
        constexpr float STEP = 100.0f / 16777216.0f;
        return static_cast<float>(Platform::Random::Shared().NextUInt() >> 8) * STEP;
    }
    int Index(int count) override { return Platform::Random::Shared().Range(0, count); }
};

}  // namespace

DezaZevorRandom& DezaZevorRandom::Shared() {
    static SharedDezaZevorRandom shared;
    return shared;
}

}  // namespace Tessaly::Swishvale::Application::Managers
