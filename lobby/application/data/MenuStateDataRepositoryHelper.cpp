/*
 * Ties each StateType value to the class that holds its fields, so that entries kept through base
 * pointers are read back as unlock or new entries with their own flag.
 */
#include "lobby/application/data/MenuStateDataRepositoryHelper.h"

#include "lobby/application/data/MenuStateInfoData.h"

namespace Tessaly::Swishvale::Data {

std::shared_ptr<Tessaly::Data::KJsonSerializerSettings>
MenuStateDataRepositoryHelper::CreateSerializerSettings() {
    auto settings = std::make_shared<Tessaly::Data::KJsonSerializerSettings>();
    settings->AddSubTypeConverter<MenuStateInfoData>("StateType")
        .Register<MenuStateUnlockInfoData>(MenuStateType::Unlock)
        .Register<MenuStateNewInfoData>(MenuStateType::New);
    return settings;
}

}  // namespace Tessaly::Swishvale::Data
