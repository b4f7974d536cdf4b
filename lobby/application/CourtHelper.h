#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tessaly::Swishvale::Data {
struct CourtConfigInfoData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Helpers {

// The court menus' scroll targets and the reflection setting of the court being played.
class CourtHelper {
public:
    CourtHelper() = delete;

    // The normal-mode court the court menu shows first; none until the court manager begins
    // (and none when there is no court to name). The matchmaking start and the match end's
    // next-court button set it too.
    static const std::optional<std::string>& NormalModeTargetCourtId();
    static void SetNormalModeTargetCourtId(const std::string& id);
    // The index in the court list of the target court; 0 without a target or when the list
    // does not hold it.
    static int GetNormalModeTargetCourtIndex();
    // The index in the Blacktop court list of the active (else the first completed)
    // tournament's court, 0 without either, -1 for a court the list does not hold.
    static int GetBlacktopTargetCourtIndex();
    // AllowReflection of the current court of the match being played; false with no match,
    // no current court or another match type.
    static bool GetCurrentCourtAllowReflection();

    // The normal-mode court list in its configured order; empty (one skip line naming
    // `owner` and `step`) while the court config is not loaded.
    static const std::vector<Data::CourtConfigInfoData>& NormalModeCourts(const char* owner,
                                                                          const char* step);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
