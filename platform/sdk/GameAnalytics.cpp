/*
 * Keeps the last build, the last custom id and a count of Initialize calls in one process-wide
 * State, and appends each of these calls to the log as it is made.
 */
#include "platform/sdk/GameAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/ProcessReset.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

struct State {
    std::string build;
    std::string customId;
    int initializeCount = 0;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetGameAnalytics{"GameAnalytics", [] { GameAnalytics::Reset(); }};

void Write(const nlohmann::ordered_json& members) {
    JsonLines::AppendRecord(GameAnalytics::LOG_FILE_NAME, members);
}

}  // namespace

void GameAnalytics::SetBuildAllPlatforms(const std::string& build) {
    // Only the latest build is kept here; the log gets a line for each call, repeats included.
    TheState().build = build;
    Write({{"call", "SetBuildAllPlatforms"}, {"build", build}});
}

void GameAnalytics::SetCustomId(const std::string& customId) {
    TheState().customId = customId;
    Write({{"call", "SetCustomId"}, {"customId", customId}});
}

void GameAnalytics::Initialize() {
    ++TheState().initializeCount;
    Write({{"call", "Initialize"}});
}

// The reference looks into the shared state, so a later set or a Reset changes what it reads; copy
// it to keep the value.
const std::string& GameAnalytics::Build() {
    return TheState().build;
}

const std::string& GameAnalytics::CustomId() {
    return TheState().customId;
}

int GameAnalytics::InitializeCount() {
    return TheState().initializeCount;
}

std::string GameAnalytics::LogFilePath() {
    return DataFolder::Join(LOG_FILE_NAME);
}

void GameAnalytics::Reset() {
    TheState() = State{};
}

}  // namespace Tessaly::Platform
