#include "backendsim/ProfileFunctions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/FunctionParameters.h"
#include "contracts/UpdatePlayerProfileData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {
namespace {

using UpdateContract = Swishvale::Contracts::UpdatePlayerProfileData;
// Where the profile is kept: the server's own record of the account.
constexpr const char* PROFILE_KEY = "PlayerProfile";

constexpr std::size_t NAME_LENGTH_MIN = 3;
constexpr std::size_t NAME_LENGTH_MAX = 25;
constexpr std::size_t PROFILE_IMAGE_LENGTH_MIN = 1;
constexpr std::size_t PROFILE_IMAGE_LENGTH_MAX = 2000;

struct TextShape {
    std::size_t CodePoints = 0;
    bool HasControl = false;
};

// The characters of a UTF-8 text and whether one is a control character (C0, DEL, C1);
// nothing when the bytes are not UTF-8.
std::optional<TextShape> ShapeOf(std::string_view text) {
    TextShape shape;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = 0;
        std::size_t length = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            length = 4;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) shape.HasControl = true;
        ++shape.CodePoints;
        i += length;
    }
    return shape;
}

// Refuses `key` unless its text has min..max characters (and, with noControl, none of them a
// control character).
std::optional<std::string> CheckText(const std::string& key, const std::string& text, std::size_t min,
                                     std::size_t max, bool noControl) {
    std::optional<TextShape> shape = ShapeOf(text);
    if (!shape) return key + ": not UTF-8";
    if (shape->CodePoints < min || shape->CodePoints > max)
        return key + ": must have " + std::to_string(min) + " to " + std::to_string(max) + " characters";
    if (noControl && shape->HasControl) return key + ": must not hold control characters";
    return std::nullopt;
}

// Whether "BallConfig" lists a ball of that id; nothing when the title data is missing or
// unreadable.
std::optional<bool> IsBallId(const CloudFunctionContext& context, const std::string& ballId) {
    std::optional<std::string> text = context.TitleData("BallConfig");
    if (!text) return std::nullopt;
    const Json config = Json::parse(*text, nullptr, false);
    if (!config.is_object()) return std::nullopt;
    auto list = config.find("BallConfigDataList");
    if (list == config.end() || !list->is_array()) return std::nullopt;
    for (const Json& ball : *list) {
        if (!ball.is_object()) continue;
        auto id = ball.find("Id");
        if (id != ball.end() && id->is_string() && id->get_ref<const std::string&>() == ballId) return true;
    }
    return false;
}

// The level table of title data "LevelConfig": the XP each listed level is left at
// ("RequiredXpPerLevel" rows of Level and TargetXp) and the XP added per level past the last row
// ("RepeatingIncreaseXp"); nothing when it is missing or does not read.
struct LevelTable {
    std::vector<std::pair<std::int64_t, std::int64_t>> Rows;  // level, target XP
    std::int64_t RepeatingIncreaseXp = 0;
};

std::optional<LevelTable> ReadLevelTable(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData("LevelConfig");
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    // Every number in the int range, as the game reads them.
    auto whole = [](const Json& object, const char* key) -> std::optional<std::int64_t> {
        auto it = object.find(key);
        if (it == object.end() || !it->is_number_integer()) return std::nullopt;
        const auto value = it->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return value;
    };
    LevelTable table;
    auto rows = config.find("RequiredXpPerLevel");
    if (rows == config.end() || !rows->is_array() || rows->empty()) return std::nullopt;
    for (const Json& row : *rows) {
        if (!row.is_object()) return std::nullopt;
        std::optional<std::int64_t> level = whole(row, "Level");
        std::optional<std::int64_t> target = whole(row, "TargetXp");
        if (!level || !target || *target < 1) return std::nullopt;
        table.Rows.emplace_back(*level, *target);
    }
    std::optional<std::int64_t> repeating = whole(config, "RepeatingIncreaseXp");
    if (!repeating || *repeating < 0) return std::nullopt;
    table.RepeatingIncreaseXp = *repeating;
    return table;
}

// The XP that leaves `level`, reckoned as the game does: its own row's, else T + R x (L - N)
// from the last row (T at level N), at least 1. Levels past the last row are the game's own
// (its level-up rewards run past it), so the table ends only where that target leaves the int
// range the game counts XP in: nothing there.
std::optional<std::int64_t> TargetXp(const LevelTable& table, std::int64_t level) {
    for (const auto& [rowLevel, target] : table.Rows)
        if (rowLevel == level) return target;
    const auto& [lastLevel, lastTarget] = table.Rows.back();
    constexpr std::int64_t INT_LARGEST = std::numeric_limits<int>::max();
    // Every term is in the int range, so the sum fits in 64 bits.
    const std::int64_t target = lastTarget + table.RepeatingIncreaseXp * (level - lastLevel);
    if (target > INT_LARGEST) return std::nullopt;
    return std::max<std::int64_t>(target, 1);
}

// {"Name", "ProfileImage", "BallId", "Level", "Xp"}: Name 3 to 25 characters without control
// characters, ProfileImage (the avatar id) 1 to 2000 characters, BallId a ball of title data
// "BallConfig", Level at least 1 and within the level table "LevelConfig", Xp (gathered within
// the level) at least 0 and below the level's target, else the player would be a level
// higher. Kept with the account; the reply is the profile as stored, with the same members.
CloudFunctionResult UpdateProfile(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("Name");
    in.Text("ProfileImage");
    in.Text("BallId");
    in.Int("Level", 1);
    in.Int("Xp", 0);
    const UpdateContract::Request request = in.Read<UpdateContract::Request>();
    if (!in.Ok()) return in.Fail();
    const std::string& name = request.Name;
    const std::string& profileImage = request.ProfileImage;
    const std::string& ballId = request.BallId;
    const std::int64_t level = request.Level;
    const std::int64_t xp = request.Xp;
    for (const auto& problem : {CheckText("Name", name, NAME_LENGTH_MIN, NAME_LENGTH_MAX, true),
                                CheckText("ProfileImage", profileImage, PROFILE_IMAGE_LENGTH_MIN,
                                          PROFILE_IMAGE_LENGTH_MAX, false)}) {
        if (problem)
            return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                             "Bad parameters: " + *problem);
    }
    std::optional<LevelTable> levels = ReadLevelTable(context);
    if (!levels) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The level table is missing");
    }
    std::optional<std::int64_t> target = TargetXp(*levels, level);
    if (!target) {
        return CloudFunctionResult::Fail(
            CloudFunctionStatus::BAD_PARAMETERS,
            "Bad parameters: Level: " + std::to_string(level) + " lies past the level table");
    }
    if (xp >= *target) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: Xp: level " + std::to_string(level) +
                                             " is left at " + std::to_string(*target) + " experience");
    }
    std::optional<bool> knownBall = IsBallId(context, ballId);
    if (!knownBall) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                         "The ball configuration is missing");
    }
    if (!*knownBall) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: BallId: unknown ball \"" + ballId + "\"");
    }
    const UpdateContract::Reply profile{name, profileImage, ballId, request.Level, request.Xp};
    context.SetInternalData(PROFILE_KEY, Platform::JsonCodec::ToText(profile));
    std::optional<std::string> stored = context.InternalData(PROFILE_KEY);
    Platform::JsonResult<UpdateContract::Reply> kept =
        stored ? Platform::JsonCodec::FromText<UpdateContract::Reply>(*stored)
               : Platform::JsonResult<UpdateContract::Reply>{};
    if (!kept.Ok())
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The profile could not be kept");
    return CloudFunctionResult::Success(*kept.value);
}

}  // namespace

std::optional<std::int64_t> StoredProfileLevel(CloudFunctionContext& context) {
    std::optional<std::string> stored = context.InternalData(PROFILE_KEY);
    if (!stored) return std::nullopt;
    const Json profile = Json::parse(*stored, nullptr, false);
    if (!profile.is_object()) return std::nullopt;
    auto level = profile.find("Level");
    if (level == profile.end() || !level->is_number_integer()) return std::nullopt;
    return level->get<std::int64_t>();
}

void AddProfileFunctions(BackendService& service) {
    service.RegisterFunction(UpdateContract::NAME, UpdateProfile);
}

}  // namespace Tessaly::BackendSim
