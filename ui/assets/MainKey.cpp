/*
 * Turns a court id into its asset group key, so that "3" gives "Court_3".
 */
#include "ui/assets/MainKey.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

std::string MainKey::GetCourtKeyById(const std::string& courtId) {
    if (courtId.size() == 1 && courtId[0] >= '1' && courtId[0] <= '7') return "Court_" + courtId;
    return {};
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
