/*
 * Fills the tutorial's reward configuration from title data when a collection is injected, and
 * serves the currency reward list from that collection. The title's records are copied into the
 * repository's own types, and each ball value key is turned from text into an enum value first. A
 * key that cannot be turned costs only its own entry.
 */
#include "tutorial/application/data/TutorialConfigDataRepository.h"

#include <charconv>
#include <optional>
#include <string>

#include "backend/titledata/PlayFabTutorialConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

// A title-data key of BallPointRewardData: a ball value by name ("OnePt") or by number ("3").
std::optional<Common::BallPoint> ParseBallPoint(const std::string& key) {
    if (std::optional<Common::BallPoint> named = Platform::EnumFromName<Common::BallPoint>(key)) return named;
    int number = 0;
    const char* end = key.data() + key.size();
    const auto [last, error] = std::from_chars(key.data(), end, number);
    // Requiring the parse to stop at the end refuses keys with trailing text: "3x" yields 3 but
    // stops at the x.
    if (error != std::errc() || last != end || key.empty()) return std::nullopt;
    const auto point = static_cast<Common::BallPoint>(number);
    // The cast accepts any int, so a number without an enumerator is caught here by its empty
    // name.
    if (Platform::EnumName(point).empty()) return std::nullopt;
    return point;
}

TutorialCurrencyRewardData Copy(const Backend::PlayFabTutorialCurrencyRewardData& title) {
    return {title.VCType, title.Amount};
}

}  // namespace

const std::vector<TutorialCurrencyRewardData>& TutorialConfigDataRepository::GetCurrencyRewardDataList()
    const {
    // Static because the method returns a reference, which has to outlive the call when no
    // collection is there.
    static const std::vector<TutorialCurrencyRewardData> NONE;
    const TutorialConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? collection->CurrencyRewardDataList : NONE;
}

void TutorialConfigDataRepository::OnInjectDataCollection(TutorialConfigDataCollection& collection) {
    using Backend::PlayFabTutorialConfigTitleData;
    Tessaly::Data::KTitleDataReader::Take<PlayFabTutorialConfigTitleData>(
        ClassName(), "TutorialConfig", [&](PlayFabTutorialConfigTitleData& title) {
            std::vector<TutorialCurrencyRewardData> rewards;
            rewards.reserve(title.CurrencyRewardDataList.size());
            for (const Backend::PlayFabTutorialCurrencyRewardData& entry : title.CurrencyRewardDataList)
                rewards.push_back(Copy(entry));
            collection.CurrencyRewardDataList = std::move(rewards);

            Data::SceneTutorialScoreRewardData score;
            score.CleanShotRewardData = Copy(title.SceneTutorialScoreRewardData.CleanShotRewardData);
            for (const auto& [key, entry] : title.SceneTutorialScoreRewardData.BallPointRewardData) {
                if (std::optional<Common::BallPoint> point = ParseBallPoint(key)) {
                    // Two keys for the same ball value share one slot, and the one visited later
                    // wins.
                    score.BallPointRewardData[*point] = Copy(entry);
                } else {
                    Platform::Log::Warning(
                        "[{0}] - OnInjectDataCollection: BallPointRewardData key \"{1}\" names no ball "
                        "value; "
                        "skipped",
                        ClassName(), key);
                }
            }
            // Replaced as a whole, so ball values missing from the title data do not linger from
            // the earlier configuration.
            collection.SceneTutorialScoreRewardData = std::move(score);
        });
}

}  // namespace Tessaly::Swishvale::Data
