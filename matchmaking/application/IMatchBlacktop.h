#pragma once

#include <string>

#include "matchmaking/application/data/BlacktopData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the Blacktop match and its match end ask of the Blacktop manager (`Blacktop` of the app
// manager container), which lives in the events above them: the tournament's configuration and
// courts, the player's standing, and the merge of a match's reply into the local state. They
// reach the slot's manager as this interface (`App::NeedAs<App::AppManagerSlot::Blacktop,
// IMatchBlacktop>`), which writes the one skip line naming "BlacktopManager" while the slot is
// empty.
class IMatchBlacktop {
public:
    virtual ~IMatchBlacktop() = default;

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
};

}  // namespace Tessaly::Swishvale::Application::Managers
