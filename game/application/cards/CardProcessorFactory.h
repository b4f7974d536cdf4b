#pragma once

#include <functional>
#include <map>
#include <memory>

#include "common/CardId.h"
#include "common/UserType.h"
#include "game/application/cards/ICardProcessor.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

// Makes the processor of a card from the card catalogue's record: one processor class per
// card id, every id has one.
class CardProcessorFactory {
public:
    using Maker =
        std::function<std::unique_ptr<ICardProcessor>(const Data::CardConfigData*, Common::UserType)>;

    CardProcessorFactory() = delete;

    // The processor of the record's card for the user; nullptr for no record. A record whose
    // class is not its id's config class gives the processor without its record (logged by
    // the processor), which changes nothing when used.
    static std::unique_ptr<ICardProcessor> CreateCardProcessor(const Data::CardConfigData* configData,
                                                               Common::UserType userType);

    // The table itself, one entry per card id.
    static const std::map<Common::CardId, Maker>& CardProcessorMap();
};

}  // namespace Tessaly::Swishvale::Game
