// The premium character info popup opened in the lobby as the characters menu opens it: the
// character manager asks for "PremiumCharacterInfoPopup" for the first shipped premium
// character, which builds the head, the four period cards and the four synergies and fills the
// progress; one frame is drawn; then it is closed, which releases the inner views. The app is
// launched into the lobby once. One figure: the wall time of one show, its frame and its close.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterData.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"
#include "ui/popups/PopupManager.h"

using namespace Tessaly;

namespace {

void ShowPremiumCharacterInfoPopup(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("character-info-popup");
    {
        Platform::Engine engine;
        const bool inLobby = Bench::LaunchIntoLobby(engine);
        auto* popups = Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Popup>();
        auto* characters =
            Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Character>();
        const Swishvale::Data::PremiumCharacterData* character =
            characters != nullptr && !characters->PremiumCharacterConfigDataList().empty()
                ? characters->GetPremiumCharacterData(characters->PremiumCharacterConfigDataList().front().Id)
                : nullptr;
        if (!inLobby || popups == nullptr || character == nullptr) {
            state.SkipWithError("the launch did not reach the lobby with a premium character");
            engine.Quit();
            return;
        }
        // The lobby's popups are registered a frame after it loads; its start-up popups go.
        for (int frame = 0; frame < 60; ++frame) engine.Tick(Bench::FRAME);
        popups->HideAll();
        int shown = 0;
        for (auto _ : state) {
            characters->ShowCharacterInfoPopup(*character);
            engine.Tick(Bench::FRAME);
            if (popups->IsPopupOpen("PremiumCharacterInfoPopup")) ++shown;
            characters->DeactivateCharacterInfoPopup();
            popups->HideAll();
            engine.Tick(Bench::FRAME);
        }
        // Every show found the popup in the lobby's container.
        state.counters["shown"] = shown == static_cast<int>(state.iterations()) ? 1 : 0;
        if (!popups->IsPopupOpen()) state.counters["closed"] = 1;
        engine.Quit();
    }
}
BENCHMARK(ShowPremiumCharacterInfoPopup)->Unit(benchmark::kMicrosecond);

}  // namespace
