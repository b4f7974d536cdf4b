/*
 * Drives both repository containers through their Instance() objects; the player repositories'
 * Init starts only after the config container's has returned.
 */
#include "app/DataLayer.h"

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"

namespace Tessaly::Swishvale::App {

void DataLayer::OnInit() {
    ConfigRepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Init();
}

void DataLayer::OnDeInit() {
    ConfigRepositoryContainer::Instance().DeInit();
    RepositoryContainer::Instance().DeInit();
}

}  // namespace Tessaly::Swishvale::App
