#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// Where the card-reveal game's round decisions take their draws. The game draws from the
// shared generator; tests hand the manager a scripted source.
class DezaZevorRandom {
public:
    virtual ~DezaZevorRandom() = default;

    // The foul roll, a percentage in [0, 100): 100 is never drawn, so a chance of 100 % always
    // fouls and a chance of 0 % never does.
    virtual float Percentage() = 0;
    // An index in [0, count); called only with count >= 1.
    virtual int Index(int count) = 0;

    // The game's shared generator (Platform::Random::Shared()).
    static DezaZevorRandom& Shared();
};

}  // namespace Tessaly::Swishvale::Application::Managers
