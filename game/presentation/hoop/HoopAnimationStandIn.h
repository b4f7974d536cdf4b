#pragma once

#include <string>

namespace Tessaly::Swishvale::Game {

// Stands in for one hoop effect whose animation is not drawn yet: it keeps IsPlaying as the
// effect would and logs one info line each time the effect would start or stop, so the
// hoop's rules can be followed in the log and in tests.
class HoopAnimationStandIn {
public:
    explicit HoopAnimationStandIn(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsPlaying() const { return _isPlaying; }
    int PlayCount() const { return _playCount; }

    // `detail` is added to the line (the shake's velocity, the rim scale).
    void Play(const std::string& detail = {});
    void Stop();

private:
    std::string _name;
    bool _isPlaying = false;
    int _playCount = 0;
};

}  // namespace Tessaly::Swishvale::Game
