/*
 * Applies the server's answer about one box's unlock timer to the loaded box data, matching by
 * item instance id and then marking the box completed or still in progress.
 */
#include "backend/commands/PFC_IsUnlockTimerCompleted.h"

#include <algorithm>

#include "app/RepositoryContainer.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The server's timer is the truth: the box's remaining time is set from its end date. Not
// clamped here (the sender clamps a past end date to 0), not saved, no event.
void PFC_IsUnlockTimerCompleted::OnResponseChecked(const PFC_IsUnlockTimerCompletedResponseData& data) {
    // Repository and collection can each be null, so both cases end in the same warning.
    Data::BoxDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>();
    Data::BoxDataRepositoryCollection* boxes = repository ? repository->DataCollection() : nullptr;
    if (boxes == nullptr) {
        Platform::Log::Warning("{0}.OnDeSerializeResponse: no box data is loaded; (Id: {1}) not updated",
                               LogName(), data.ItemInstanceId);
        return;
    }
    // Null entries are skipped before their id is read; the first match wins.
    auto found = std::find_if(boxes->TimedBoxDataList.begin(), boxes->TimedBoxDataList.end(),
                              [&](const std::unique_ptr<Data::TimedBoxData>& timed) {
                                  return timed != nullptr && timed->ItemInstanceId == data.ItemInstanceId;
                              });
    // An unknown id changes nothing and logs nothing.
    if (found == boxes->TimedBoxDataList.end()) return;
    Data::TimedBoxData* box = found->get();

    if (data.IsCompleted) {
        box->Duration = 0.0;
        box->DurationState = Data::DurationEntityState::Completed;
        return;
    }
    // Without unlock information there is no end date, so the old values stay.
    if (!data.UnlockInformation) return;
    const Platform::DateTime end = Platform::DateTime::FromUnixMs(data.UnlockInformation->EndDate);
    // An end 90 seconds ahead gives 90; one 30 seconds past gives -30, still marked InProgress.
    box->Duration = end.SecondsSince(Platform::DateTime::UtcNow());
    box->DurationState = Data::DurationEntityState::InProgress;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
