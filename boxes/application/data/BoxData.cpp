/*
 * Links a player's box to its configuration by looking it up in the config repository on each
 * call. Nothing is cached, so a reloaded configuration is picked up by the next call.
 */
#include "boxes/application/data/BoxData.h"

#include "app/ConfigRepositoryContainer.h"
#include "boxes/application/data/BoxConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

const BoxConfigDataRepository* Config() {
    return App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
}

}  // namespace

const DefaultBoxConfigData* DefaultBoxData::ConfigData() const {
    const BoxConfigDataRepository* config = Config();
    return config != nullptr ? config->GetDefaultBoxConfigData(ItemId) : nullptr;
}

const TimedBoxConfigData* TimedBoxData::ConfigData() const {
    const BoxConfigDataRepository* config = Config();
    if (config == nullptr) return nullptr;
    // Tested before ItemId because the tutorial configuration is a single entry outside the timed
    // list.
    if (Id == TUTORIAL_BOX_ID) return config->GetTutorialBoxConfigData();
    return config->GetTimedBoxConfigData(ItemId);
}

}  // namespace Tessaly::Swishvale::Data
