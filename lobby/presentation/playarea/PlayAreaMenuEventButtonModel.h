#pragma once

#include <memory>

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct EventUserData;
}

namespace Tessaly::Swishvale::Lobby {

// What a timed event's button of the play area shows: a copy of the event's current window,
// taken when the play area refreshes its buttons (a new window replaces the module's record).
class PlayAreaMenuEventButtonModel : public Tessaly::Mvc::KModel {
public:
    std::shared_ptr<const Data::EventUserData> ActiveEventUserData;
};
class PlayAreaMenuKingsCupButtonModel : public PlayAreaMenuEventButtonModel {};
class PlayAreaMenuGOATButtonModel : public PlayAreaMenuEventButtonModel {};

}  // namespace Tessaly::Swishvale::Lobby
