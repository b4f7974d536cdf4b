#pragma once

#include <memory>
#include <vector>

#include "common/CardConfigData.h"
#include "platform/json/JsonCodec.h"

// Title data "PowerUpCardConfig": the twelve power-up cards, in the order the game lists
// them, each element read as the card config class its "Id" names ("CleanShot" ... "Magnet";
// the card's number is taken as well).
namespace Tessaly::Swishvale::Backend {

struct PlayFabPowerUpCardConfigTitleData {
    std::vector<std::unique_ptr<Data::CardConfigData>> CardConfigDataList;
    TESSALY_JSON_FIELDS(CardConfigDataList)
};

// The options every reader of "PowerUpCardConfig" reads it with. An element whose "Id" names
// no card cannot be a card config of any kind (no card id fits), so it is left out with a
// warning naming it and the other cards still load. Built once, never changed afterwards; main thread only.
const Platform::JsonOptions& PowerUpCardConfigReadOptions();

// Drops the empty entries a null element leaves in the list, so every reader can take each
// entry as a card.
void DropEmptyCards(PlayFabPowerUpCardConfigTitleData& title);

}  // namespace Tessaly::Swishvale::Backend
