/*
 * Builds the per-card event name from the enumerator's name, so renaming a CardId value also
 * renames its event.
 */
#include "services/analytics/FirebaseAnalyticEventName.h"

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

std::string FirebaseAnalyticEventName::CardChoose(Common::CardId card) {
    return "Card_Choose_" + std::string(Platform::EnumName(card));
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
