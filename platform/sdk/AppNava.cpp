#include "platform/sdk/AppNava.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

struct State {
    std::string answer = AppNava::DEFAULT_TAG;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetAppNava{"AppNava", [] { AppNava::Reset(); }};

}  // namespace

void AppNava::SetAnswer(const std::string& tagOrFail) { TheState().answer = tagOrFail; }
const std::string& AppNava::Answer() { return TheState().answer; }
void AppNava::Reset() { TheState() = State{}; }

}  // namespace Tessaly::Platform
