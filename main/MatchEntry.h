#pragma once

#include <string>

namespace Tessaly::Swishvale::Main {

// The --match option: once the launch has reached its first scene, starts a match on the
// given court as the normal-mode matchmaking would (the mode record from the court's config,
// then the match scene), without opponent search or entry fee. An unknown court, or one only
// announced as coming soon, is refused with an error line and the game stays where it is.
class MatchEntry {
public:
    explicit MatchEntry(std::string courtId) : _courtId(std::move(courtId)) {}

    // Once a frame; acts once, on the first frame the launch's first scene is showing.
    void Update();

    bool Done() const { return _done; }
    bool Refused() const { return _refused; }

private:
    void Start();

    std::string _courtId;
    bool _done = false;
    bool _refused = false;
};

}  // namespace Tessaly::Swishvale::Main
