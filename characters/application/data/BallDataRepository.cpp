/*
 * Reconciles the player's ball records with the ball configuration, which must be loaded first:
 * without it the method returns before changing or saving anything.
 */
#include "characters/application/data/BallDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {

void BallDataRepository::OnInjectDataCollection(BallDataCollection& collection) {
    const BallConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BallConfig>();
    if (config == nullptr || config->DataCollection() == nullptr) {
        Platform::Log::Warning(
            "[{0}] - OnInjectDataCollection: no ball configuration; the records stay unlinked", ClassName());
        return;
    }
    std::vector<BallUserData>& balls = collection.BallUserDataList;
    // Links are rebuilt from nothing, so a record whose ball has left the configuration stays in
    // the list, ownership included, but without a Config.
    for (BallUserData& ball : balls) ball.Config.reset();
    for (const BallConfigData& ballConfig : config->DataCollection()->BallConfigDataList) {
        auto found = std::find_if(balls.begin(), balls.end(), [&ballConfig](const BallUserData& ball) {
            return ball.Id == ballConfig.Id;
        });
        if (found == balls.end()) {
            BallUserData created;
            created.Id = ballConfig.Id;
            balls.push_back(std::move(created));
            // push_back can reallocate the vector and invalidate found, so it is taken again from
            // the end, where the new record sits.
            found = std::prev(balls.end());
        }
        // Never back to false: a ball that gains a price later stays owned.
        if (!ballConfig.BallPurchaseRequirementsConfigData) found->IsPurchased = true;
        found->Config = ballConfig;
    }
    Save();
}

}  // namespace Tessaly::Swishvale::Data
