/*
 * Declares a parameterless counterpart of PFC_Characters_OpenCardPack: it names a reply contract
 * but no request contract, so the caller passes no pack choice through a typed request.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/CharactersOpenTutorialCardPack.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_OpenTutorialCardPackResponseData = Contracts::CharactersOpenTutorialCardPack::Reply;

// Opens the tutorial's character card pack; timed.
class PFC_Characters_OpenTutorialCardPack final
    : public PFCloudFunctionCommand<Contracts::CharactersOpenTutorialCardPack::Reply> {
public:
    // Uses its own name, distinct from the ordinary pack's.
    PFC_Characters_OpenTutorialCardPack() : PFCloudFunctionCommand("PFC_Characters_OpenTutorialCardPack") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
