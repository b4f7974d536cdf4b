#include "services/application/ads/NoAdsManager.h"

#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "services/application/data/NoAdsDataRepository.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

Data::NoAdsDataRepository* Repository(const char* step) {
    Data::NoAdsDataRepository* repository = App::RepositoryContainer::Instance().NoAds();
    if (repository == nullptr || repository->DataCollection() == nullptr) {
        Core::Missing("NoAdsManager", step, "NoAdsDataRepository");
        return nullptr;
    }
    return repository;
}

}  // namespace

bool NoAdsManager::IsNoAdsRewardActive() const {
    const Data::NoAdsDataRepository* repository = Repository("IsNoAdsRewardActive");
    return repository != nullptr && repository->DataCollection()->IsNoAdsRewardActive();
}

bool NoAdsManager::GetNoAdsPurchasedState() const {
    const Data::NoAdsDataRepository* repository = Repository("GetNoAdsPurchasedState");
    return repository != nullptr && repository->GetNoAdsPurchasedState();
}

}  // namespace Tessaly::Swishvale::Application::Managers
