#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/BlacktopInitialize.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_BlacktopInitializeResponseData = Contracts::BlacktopInitialize::Reply;

// Reads or starts the player's Blacktop record; sent once, never while one waits.
class PFC_BlacktopInitialize final : public PFCloudFunctionCommand<Contracts::BlacktopInitialize::Reply> {
public:
    PFC_BlacktopInitialize() : PFCloudFunctionCommand("PFC_BlacktopInitialize") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
