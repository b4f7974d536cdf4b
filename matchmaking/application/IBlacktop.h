#pragma once

#include <string>
#include <vector>

#include "common/BlacktopCourtConfigData.h"
#include "contracts/BlacktopUserData.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/application/data/BlacktopData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the features below the events ask of the Blacktop manager (`Blacktop` of the app manager
// container): its configuration, courts and tournaments, the rank and the player's record a
// Blacktop match changes (the matchmaking), and its unlocking, start-up and entry animation
// (the lobby's play area, profile bar and menu bar). They reach the slot's manager as this interface,
// `App::NeedAs<App::AppManagerSlot::Blacktop, IBlacktop>(owner, step)`, which writes the one
// skip line naming "BlacktopManager" while the slot is empty.
class IBlacktop {
public:
    virtual ~IBlacktop() = default;

    // The tournament's configuration; nullptr while it has not loaded.
    virtual const Data::BlacktopConfigData* ConfigData() const = 0;
    virtual const Data::BlacktopCourtConfigData* GetCourtConfigData(const std::string& courtId) const = 0;
    // The end of the current period; the minimum date before any reply.
    virtual Platform::DateTime GetBlacktopEndDate() const = 0;
    virtual const Data::BlacktopCourtData* GetTournamentCourtData(const std::string& courtId) const = 0;
    virtual bool IsBlacktopUnlocked() const = 0;
    virtual bool IsTournamentActive(const std::string& courtId) const = 0;
    // Sets the first current entry's Rank; nothing for a court without a current entry.
    virtual void UpdatePlayerRank(const std::string& courtId, int rank) = 0;
    // Merges a reply's user data into the "Blacktop" repository without saving; false (nothing
    // merged) while the repository has not loaded.
    virtual bool InjectBlacktopUserData(const Data::BlacktopUserData* reply) = 0;
    virtual bool IsBlacktopInitialized() const = 0;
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
    // Whether the Blacktop screens are up in the play area (the menu bar then shows its Home
    // button), and when that changes.
    virtual bool IsBlacktopViewsVisible() const = 0;
    virtual Core::KEventHandler<>& BlacktopViewsVisibilityChangedEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
