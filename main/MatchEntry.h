#pragma once

#include <string>
#include <string_view>

namespace Tessaly::Swishvale::Main {

// The --match option: once the launch has reached its first scene, asks the matchmaking
// manager for a normal-mode match on the given court, as the court's Play button does (the
// local level and coin check, then the backend's allow and enter calls, which take the fee),
// and once that start is made loads the match scene; the lobby's matchmaking menu, which
// would run the opponent search, is not there to do it. An unknown court, one only announced
// as coming soon, and an entry the manager refuses or that fails are refused with an error
// line, and the run ends. Once the tutorial's first normal match is complete,
// both decks are built before the match loads, as the card selection would with Auto.
//
// "blacktop:COURT" asks for a Blacktop match on that tournament court instead, as the court
// card's Play does: it waits for the launch's first "Blacktop_Initialize" answer, then the
// module's local checks decide (Blacktop unlocked, the court's level, its tournament running).
class MatchEntry {
public:
    static constexpr std::string_view BLACKTOP_PREFIX = "blacktop:";

    explicit MatchEntry(std::string target);

    // Whether the text can name a court at all: courts are numbered from 1, written without
    // sign, leading zero or exponent. Whether that court exists is the launch's to say.
    static bool IsCourtId(std::string_view text);
    // A court id, or "blacktop:" and a court id.
    static bool IsMatchTarget(std::string_view text);

    // Once a frame; asks once, on the first frame the launch's first scene is showing, then
    // waits for the manager's start (a new game id) or its refusal.
    void Update();

    bool Done() const { return _done; }
    bool Refused() const { return _refused; }

private:
    void Request();
    void RequestBlacktop();
    void WaitForStart();
    void BuildDecks();
    void Refuse(const std::string& why);

    std::string _courtId;
    bool _blacktop = false;
    // The game id before the request: the start makes a new one.
    std::string _gameIdBefore;
    bool _requested = false;
    bool _done = false;
    bool _refused = false;
};

}  // namespace Tessaly::Swishvale::Main
