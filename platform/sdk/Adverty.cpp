/*
 * Keeps the latest Init call's user data and a call count in process-wide state, and appends a
 * record of each call to the log shared with MaxSdk. The ad unit only looks up the renderer beside
 * it.
 */
#include "platform/sdk/Adverty.h"

#include "platform/animation/SpriteRenderer.h"
#include "platform/core/ProcessReset.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/MaxSdk.h"

namespace Tessaly::Platform {
namespace {

struct State {
    int initCount = 0;
    AdvertyUserData userData;
};

// Built on the first call, so it is ready even when used during another file's static
// initialisation.
State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetAdverty{"Adverty", [] { Adverty::Reset(); }};

}  // namespace

std::string AdvertySettings::APIKey;
std::string AdvertySettings::AndroidAPIKey;
bool AdvertySettings::SandboxMode = false;

void Adverty::Init(const AdvertyUserData& userData, bool localFeatures) {
    State& state = TheState();
    ++state.initCount;
    // A repeated Init replaces the user data while the count keeps rising.
    state.userData = userData;
    // The keys are never written.
    nlohmann::ordered_json fields;
    fields["sdk"] = "Adverty";
    fields["call"] = "Init";
    fields["sandboxMode"] = AdvertySettings::SandboxMode;
    fields["ageSegment"] = std::string(EnumName(userData.AgeSegment));
    fields["gender"] = std::string(EnumName(userData.Gender));
    fields["localFeatures"] = localFeatures;
    JsonLines::AppendRecord(MaxSdk::LOG_FILE_NAME, fields);
}

bool Adverty::IsInitialized() {
    return TheState().initCount > 0;
}

int Adverty::InitCount() {
    return TheState().initCount;
}

const AdvertyUserData& Adverty::UserData() {
    return TheState().userData;
}

void Adverty::Reset() {
    // The settings are separate statics, so replacing State does not touch them and they are
    // cleared one by one.
    TheState() = State{};
    AdvertySettings::APIKey.clear();
    AdvertySettings::AndroidAPIKey.clear();
    AdvertySettings::SandboxMode = false;
}

SpriteRenderer* AdvertyInPlayUnit::Renderer() const {
    return Object().Get<SpriteRenderer>();
}

}  // namespace Tessaly::Platform
