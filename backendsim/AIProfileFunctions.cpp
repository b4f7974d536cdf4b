/*
 * Answers requests for the public profiles of the computer players listed in title data, making
 * their accounts in the store on first need. The handler checks the request, reads the listed ids
 * from the configuration, then passes each listed id to EnsureComputerPlayer, which finds the
 * account or creates it with a name and avatar worked out from a hash of the id. Checking against
 * the list first matters, because EnsureComputerPlayer itself makes an account for whatever id it
 * is given.
 */
#include "backendsim/AIProfileFunctions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/ClientCalls.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/GetAIPlayerProfile.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {
namespace {

using ProfileContract = Swishvale::Contracts::GetAIPlayerProfile;
constexpr const char* AI_CONFIG = "AIConfig";
constexpr std::size_t IDS_MIN = 1;
constexpr std::size_t IDS_MAX = 100;
// A computer player is named and drawn like a new human player: "Player_" + six digits, one
// of the four first avatars.
constexpr const char* NAME_PREFIX = "Player_";
constexpr std::uint64_t NAME_NUMBER_MIN = 100000;
constexpr std::uint64_t NAME_NUMBER_COUNT = 900000;
constexpr std::uint64_t AVATAR_COUNT = 4;

// The same id always gives the same name and avatar, so a database made again looks the same.
std::uint64_t Fingerprint(std::string_view text) {
    // Each byte is mixed in by xor, then multiply. Unsigned overflow wraps by definition, so the
    // value is the same in every run, which std::hash does not promise. Another constant here
    // would give newly made accounts other names and avatars.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The player ids of the configuration; nothing when it does not read.
std::optional<std::set<std::string>> ComputerPlayerIds(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(AI_CONFIG);
    // With exceptions off, text that does not parse gives a discarded value, and a missing key
    // gives null; neither is an object, so the check below catches both.
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    auto list = config.find("AIPlayFabIdList");
    if (list == config.end() || !list->is_array()) return std::nullopt;
    // Entries that are empty or not text are skipped. A list with nothing usable gives an empty
    // set, not nullopt, so the caller answers with no profiles instead of an error.
    std::set<std::string> ids;
    for (const Json& id : *list)
        if (id.is_string() && !id.get_ref<const std::string&>().empty()) ids.insert(id.get<std::string>());
    return ids;
}

// {"PlayFabIds": 1 to 100 ids}: the profiles (PlayerId, DisplayName, AvatarUrl, Statistics)
// of those ids that name computer players, in the order asked, each once; the others are
// left out. Reply: {"PlayerProfileList": [...]}.
CloudFunctionResult GetPlayerProfile(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const Json& list = in.Array("PlayFabIds");
    if (!in.Ok()) return in.Fail();
    // The limit counts the ids as sent, repeats and unknown ids included.
    if (list.size() < IDS_MIN || list.size() > IDS_MAX) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: PlayFabIds: must hold 1 to 100 ids");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
            return CloudFunctionResult::Fail(
                CloudFunctionStatus::BAD_PARAMETERS,
                "Bad parameters: PlayFabIds[" + std::to_string(i) + "]: expected a non-empty text");
        }
    }
    const std::vector<std::string> asked = in.Read<ProfileContract::Request>().PlayFabIds;
    if (!in.Ok()) return in.Fail();
    std::optional<std::set<std::string>> computerPlayers = ComputerPlayerIds(context);
    if (!computerPlayers)
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                         "The AI configuration is missing");

    ProfileContract::Reply reply;
    std::set<std::string> answered;
    for (const std::string& id : asked) {
        // insert reports false for an id already answered, so asking for A, B, A gives the
        // profiles of A and B.
        if (!computerPlayers->contains(id) || !answered.insert(id).second) continue;
        std::optional<Account> account = EnsureComputerPlayer(context.Store(), id, context.NowMs());
        if (!account)
            return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                             "The player " + id + " could not be made");
        PlayFab::PlayerProfileModel profile;
        profile.PlayerId = account->PlayFabId;
        if (!account->DisplayName.empty()) profile.DisplayName = account->DisplayName;
        if (!account->AvatarUrl.empty()) profile.AvatarUrl = account->AvatarUrl;
        // Set even when there are no statistics, so the list is empty rather than absent; an empty
        // name or avatar stays unset.
        profile.Statistics.emplace();
        for (const StatisticEntry& entry : context.Store().Statistics(account->Id))
            profile.Statistics->push_back({entry.Name, entry.Value, static_cast<int>(entry.Version)});
        reply.PlayerProfileList.push_back(std::move(profile));
    }
    return CloudFunctionResult::Success(reply);
}

}  // namespace

std::optional<Account> EnsureComputerPlayer(BackendStore& store, const std::string& playFabId,
                                            std::int64_t nowMs) {
    if (std::optional<Account> account = store.FindAccountByPlayFabId(playFabId)) return account;
    std::optional<Account> account = store.CreateAccountWithPlayFabId(playFabId, nowMs);
    if (!account) return std::nullopt;
    const std::uint64_t fingerprint = Fingerprint(playFabId);
    // A name another account holds already is passed over for the next number.
    for (std::uint64_t step = 0; step < NAME_NUMBER_COUNT; ++step) {
        // The number stays within 100000 to 999999 and wraps at the top: a remainder of 899999
        // gives 999999, and the next step gives 100000.
        const std::uint64_t number = NAME_NUMBER_MIN + (fingerprint + step) % NAME_NUMBER_COUNT;
        if (store.SetDisplayName(account->Id, NAME_PREFIX + std::to_string(number))) break;
    }
    store.SetAvatarUrl(account->Id, std::to_string(fingerprint % AVATAR_COUNT));
    // Read again because the local copy dates from before the name and avatar were stored.
    return store.FindAccount(account->Id);
}

void AddAIProfileFunctions(BackendService& service) {
    service.RegisterFunction(ProfileContract::NAME, GetPlayerProfile);
}

}  // namespace Tessaly::BackendSim
