#pragma once

#include "framework/core/KModel.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Cards {

// What the DezaZevor entry screen offers, read from the DezaZevor manager when the menu is
// made (the next free entry again at each show).
class DezaZevorEntryModel : public Tessaly::Mvc::KModel {
public:
    // Kept current; no screen shows it while free entry is switched off.
    Platform::DateTime NextFreeEntryDate;
    // Gems per entry.
    int EntryCost = 0;
};

}  // namespace Tessaly::Swishvale::Cards
