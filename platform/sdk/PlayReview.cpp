#include "platform/sdk/PlayReview.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

struct State {
    bool failing = false;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetPlayReview{"PlayReview", [] { PlayReview::Reset(); }};

}  // namespace

void PlayReview::SetFailing(bool failing) { TheState().failing = failing; }
bool PlayReview::Failing() { return TheState().failing; }
void PlayReview::Reset() { TheState() = State{}; }

}  // namespace Tessaly::Platform
