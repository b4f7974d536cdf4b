/*
 * Writes the five reward amounts into their text fields, both on Init and on each show. Each field
 * is paired with a fixed range of places, and the leaderboard helper looks up the row for that
 * range in the model's table.
 */
#include "events/presentation/blacktop/BlacktopRewardsView.h"

#include <string>

#include "events/application/helpers/LeaderboardHelper.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Events {

void BlacktopRewardsView::InitTexts() {
    using Application::Helpers::LeaderboardHelper;
    const auto& model = Model();
    const Data::LeaderboardRewardTableData* table = model ? model->RewardTableData : nullptr;
    // A missing text is skipped without affecting the others. A missing table or row still writes
    // "0", so no text keeps an amount from an earlier table. For example, with min 4 and max 10, a
    // found row with Amount 50 writes "50".
    auto write = [table](Components::UI::BorderedTextUIComponent* text, int min, int max) {
        if (text == nullptr) return;
        const Data::LeaderboardRewardData* row =
            table != nullptr
                ? LeaderboardHelper::GetLeaderboardRewardDataWithStandings(table->RewardDataList, min, max)
                : nullptr;
        text->SetText(std::to_string(row != nullptr ? row->Amount : 0));
    };
    write(_references.TxtFirstPlaceRewardGemAmount, 1, 1);
    write(_references.TxtSecondPlaceRewardGemAmount, 2, 2);
    write(_references.TxtThirdPlaceRewardGemAmount, 3, 3);
    write(_references.Txt4_10PlaceRewardGemAmount, 4, 10);
    write(_references.Txt11_100PlaceRewardGemAmount, 11, 100);
}

}  // namespace Tessaly::Swishvale::Events
