#pragma once

#include <vector>

#include "common/BlacktopCourtConfigData.h"
#include "contracts/BlacktopUserData.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Data {
struct BlacktopConfigData;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the Blacktop manager (`Blacktop` of the app manager container), in the
// events feature above it: whether the tournament is open, its courts, its first answer, and
// the court panel's wish to hide and bring back the profile bar. Reached as
// `App::NeedAs<App::AppManagerSlot::Blacktop, ILobbyBlacktop>`, which writes the one skip line
// naming "BlacktopManager" while the slot is empty.
class ILobbyBlacktop {
public:
    virtual ~ILobbyBlacktop() = default;

    virtual bool IsBlacktopUnlocked() const = 0;
    virtual bool IsBlacktopInitialized() const = 0;
    // None until the config repository has loaded.
    virtual const Data::BlacktopConfigData* ConfigData() const = 0;
    // The courts in title-data order.
    virtual const std::vector<Data::BlacktopCourtConfigData>& BlacktopCourtConfigDataList() const = 0;
    // The court of the running tournament; none without one.
    virtual const Contracts::BlacktopCourtData* GetActiveTournamentCourtData() const = 0;
    virtual std::vector<Contracts::BlacktopCourtData> GetCompletedTournamentCourtDataList() const = 0;
    // Asks the backend for the player's tournament state; one of the two initialize events answers.
    virtual void RequestCommand_Blacktop_Initialize() = 0;

    virtual Core::KEventHandler<>& BlacktopInitializeRequestSucceededEvent() = 0;
    virtual Core::KEventHandler<>& BlacktopInitializeRequestFailedEvent() = 0;
    virtual Core::KEventHandler<>& BlacktopEntryAnimationHideProfileBarEvent() = 0;
    virtual Core::KEventHandler<>& BlacktopEntryAnimationShowProfileBarEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
