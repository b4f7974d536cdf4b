/*
 * Joins the CharactersOpenCardPack request and reply into a command that adds no response hook, so
 * applying the opened pack is not done in this class.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/CharactersOpenCardPack.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_OpenCardPackResponseData = Contracts::CharactersOpenCardPack::Reply;

// Opens a character card pack; timed.
class PFC_Characters_OpenCardPack final
    : public PFCloudFunctionCommand<Contracts::CharactersOpenCardPack::Reply,
                                    Contracts::CharactersOpenCardPack::Request> {
public:
    // The literal does not follow a rename of the class.
    PFC_Characters_OpenCardPack() : PFCloudFunctionCommand("PFC_Characters_OpenCardPack") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
