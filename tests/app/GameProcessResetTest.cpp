/*
 * Checks that one call of ProcessReset::All brings the game's static state back to what a new
 * process would have, so tests sharing a process do not influence each other. The first test walks
 * a table of cases, each with a step that disturbs one static and a question that tells whether it
 * is back at its start. The second looks at the random helper, whose generator has to follow the
 * seed set after a reset. A new settable static needs a new row in the table to be covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/IPlayFabStartUp.h"
#include "backend/PlayFabConfig.h"
#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMono.h"
#include "framework/data/KTitleData.h"
#include "platform/core/ProcessReset.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"
#include "ui/controls/KSafeCanvas.h"

namespace Tessaly::Swishvale::App {
namespace {

// A source that finds nothing. The test needs its address alone, as something other than null to
// set.
struct NoTitleData : Tessaly::Data::IKTitleDataSource {
    const Platform::Json* Find(std::string_view) const override { return nullptr; }
};

// Each of the game's settable statics, set away from its start and then put back by the one
// process reset: a static whose registration is missing shows here.
TEST(GameProcessResetTest, PutsTheGamesStaticsBackToAFreshProcess) {
    Platform::Engine engine;
    Platform::SceneObject* host = Platform::SceneObject::Create("Host");
    auto* timers = host->AddBehaviour<Infrastructure::Services::TimerService>();
    host->AddBehaviour<Tessaly::Core::KMono>();
    // Static storage lets the KTitleData case take its address in a lambda that captures nothing.
    static const NoTitleData noTitleData;
    // One row: the name shown on failure, the step that moves the static away from its start, and
    // the question asked after the reset.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> atStart;
    };
    const std::vector<Case> cases = {
        {"PlayFabDataStore", [] { Backend::PlayFabDataStore::Stores.emplace_back(); },
         [] { return Backend::PlayFabDataStore::Stores.empty(); }},
        {"PlayFabTitleDataStore", [] { Backend::PlayFabTitleDataStore::UpdateRepository = true; },
         [] { return !Backend::PlayFabTitleDataStore::UpdateRepository; }},
        {"PlayFabPlayerDataStore", [] { Backend::PlayFabPlayerDataStore::UpdateRepository = true; },
         [] { return !Backend::PlayFabPlayerDataStore::UpdateRepository; }},
        {"PlayFabLoginDataStore", [] { Backend::PlayFabLoginDataStore::LoggedIn = true; },
         [] { return !Backend::PlayFabLoginDataStore::LoggedIn; }},
        {"PlayFabConfig",
         [] {
             // All three ids begin with "SET-", so whichever of them TitleId picks, the prefix
             // shows that this configuration is still in force. The question passes once the
             // prefix is gone, without fixing what the starting id is.
             Backend::PlayFabAppConfig config;
             config.PlayFabTitleId = {"SET-PRODUCTION", "SET-TEST", "SET-DEV"};
             Backend::PlayFabConfig::SetAppConfig(config);
         },
         [] { return Backend::PlayFabConfig::TitleId().rfind("SET-", 0) != 0; }},
        {"PlayFabService flags", [] { Backend::PlayFabService::PLAYFAB_STATISTICS_INITIALIZED = true; },
         [] { return !Backend::PlayFabService::PLAYFAB_STATISTICS_INITIALIZED; }},
        {"start-up flags", [] { IPlayFabStartUp::PLAYFAB_INVENTORY_INITIALIZED = true; },
         [] { return !IPlayFabStartUp::PLAYFAB_INVENTORY_INITIALIZED; }},
        {"PFCommandTimerSource", [&] { Backend::PFCommandTimerSource::Set(timers); },
         [] { return Backend::PFCommandTimerSource::Get() == nullptr; }},
        {"KTitleData", [] { Tessaly::Data::KTitleData::SetSource(&noTitleData); },
         [] { return Tessaly::Data::KTitleData::Source() == nullptr; }},
        {"KSafeCanvas", [] { Tessaly::UI::KSafeCanvas::onResolutionChange.Add([] {}); },
         [] { return !Tessaly::UI::KSafeCanvas::onResolutionChange.HasHandlers(); }},
        // A scene singleton's handle is forgotten even while its object lives on.
        {"scene singleton", [] {}, [] { return Tessaly::Core::KMono::Instance() == nullptr; }},
    };
    // The singleton's row has an empty set step, so this is its proof that there was a handle to
    // forget. It has to stand before the loop, because the first reset already clears the handle.
    ASSERT_NE(Tessaly::Core::KMono::Instance(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // The reset runs once per row, straight after that row's change, so a failure belongs to
        // the static named in the trace.
        Platform::ProcessReset::All();
        EXPECT_TRUE(c.atStart());
    }
}

// The helpers' own generator is made again from the shared one after a reset, so one seed
// gives the same draws in every test, whatever drew before.
TEST(GameProcessResetTest, TheHelpersGeneratorFollowsTheSeedSetAfterAReset) {
    const std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Sixteen draws from ten items make an equal sequence by chance practically impossible.
    auto draws = [&] {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i) out.push_back(Tessaly::Extensions::KExtensions::GetRandomItem(list));
        return out;
    };
    Platform::Random::SetSeed(99);
    const std::vector<int> first = draws();
    // Without the reset the helper would go on from where the first sixteen draws left its
    // generator. The seed comes after the reset, because the new generator is made from the shared
    // one.
    Platform::ProcessReset::All();
    Platform::Random::SetSeed(99);
    EXPECT_EQ(draws(), first);
}

}  // namespace
}  // namespace Tessaly::Swishvale::App
