/*
 * Supplies the default repository source, a function that asks the container for its list at each
 * call instead of when the queue is built.
 */
#include "backend/cloudsave/PlayFabDataTransferRepositories.h"

#include "app/RepositoryContainer.h"

namespace Tessaly::Swishvale::Backend {

PlayFabDataTransferRepositories PlayerRepositories() {
    return []() -> const std::vector<Tessaly::Data::KRepositoryInfo>& {
        return App::RepositoryContainer::Instance().RepositoryInfoList();
    };
}

}  // namespace Tessaly::Swishvale::Backend
