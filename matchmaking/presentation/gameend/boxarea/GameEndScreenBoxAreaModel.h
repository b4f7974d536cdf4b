#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/UserType.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct TimedBoxData;
}

namespace Tessaly::Swishvale::Matchmaking {

// What the match-end box area shows: the player's timed boxes in slot order and the box this
// match dropped. The boxes are the box manager's own records, not copies (their countdowns
// go on); they stay good only until the box manager changes its list, so the area re-reads
// the list (RefreshModel) on every box event and before it is shown.
struct GameEndScreenBoxAreaModel : Tessaly::Mvc::KModel {
    std::vector<const Data::TimedBoxData*> TimedBoxDataList;
    // The dropped box's item id (its box configuration id) and inventory instance id.
    std::string CurrentCourtGameEndDroppedBoxItemId;
    std::string CurrentCourtGameEndDroppedBoxInstanceId;
    // The end-match reply came back and said the box found no free slot.
    bool IsSlotsFull = false;
    // The last-chance offer for the dropped box has not been used up yet.
    bool CanLastChanceBoxBeSeen = false;
    // Enemy when the opponent's final score is at least the player's.
    Common::UserType Winner = Common::UserType::Enemy;

    static std::shared_ptr<GameEndScreenBoxAreaModel> Create(
        std::vector<const Data::TimedBoxData*> timedBoxDataList, std::string droppedBoxItemId,
        std::string droppedBoxInstanceId, bool isSlotsFull, bool canLastChanceBoxBeSeen,
        Common::UserType winner) {
        auto model = std::make_shared<GameEndScreenBoxAreaModel>();
        model->TimedBoxDataList = std::move(timedBoxDataList);
        model->CurrentCourtGameEndDroppedBoxItemId = std::move(droppedBoxItemId);
        model->CurrentCourtGameEndDroppedBoxInstanceId = std::move(droppedBoxInstanceId);
        model->IsSlotsFull = isSlotsFull;
        model->CanLastChanceBoxBeSeen = canLastChanceBoxBeSeen;
        model->Winner = winner;
        return model;
    }

    void SetTimedBoxDataList(std::vector<const Data::TimedBoxData*> list) {
        TimedBoxDataList = std::move(list);
    }
    void SetCurrentCourtGameEndDroppedBoxItemId(std::string id) {
        CurrentCourtGameEndDroppedBoxItemId = std::move(id);
    }
    void SetCurrentCourtGameEndDroppedBoxInstanceId(std::string id) {
        CurrentCourtGameEndDroppedBoxInstanceId = std::move(id);
    }
    void SetIsSlotsFull(bool value) { IsSlotsFull = value; }
    void SetCanLastChanceBoxBeSeen(bool value) { CanLastChanceBoxBeSeen = value; }
};

}  // namespace Tessaly::Swishvale::Matchmaking
