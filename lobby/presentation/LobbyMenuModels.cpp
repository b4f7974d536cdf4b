/*
 * Fills a new matchmaking model in a single pass, reading the app-state, profile, character,
 * level, stats and opponent managers one after the other. Each source is looked up on its own, so
 * one that is missing does not stop the next from being read. The opponent comes last because its
 * absence ends the method early. Nothing here subscribes to later changes, so to show newer values
 * the caller builds another model and sets it.
 */
#include "lobby/presentation/LobbyMenuModels.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "common/GameplayModeConfigData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/ICharacters.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyMenuModels";
constexpr const char* STEP = "CreateMatchmakingMenuModel";

}  // namespace

std::shared_ptr<Matchmaking::MatchmakingMenuModel> LobbyMenuModels::CreateMatchmakingMenuModel() {
    auto model = Mvc::MvcFactory::Instance().CreateModel<Matchmaking::MatchmakingMenuModel>();

    if (const auto* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, STEP)) {
        // The manager can be there while no gameplay mode is set; the match type then keeps its
        // default.
        if (const auto& mode = appState->CurrentGameplayModeConfigData()) model->MatchType = mode->MatchType;
    }

    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, STEP)) {
        const Data::PlayerProfileData& data = profile->PlayerProfileData();
        // The name is optional and becomes an empty string when absent.
        model->PlayerName = data.Name.value_or("");
        model->PlayerAvatarId = data.AvatarId;
    }
    if (const auto* characters =
            App::NeedAs<App::AppManagerSlot::Character, Application::Managers::ICharacters>(OWNER, STEP))
        model->PlayerCharacterData = characters->CopyOfEquippedCharacterData();
    if (const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, STEP))
        model->PlayerLevel = level->Level();
    if (const auto* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, STEP)) {
        const Data::StatsData& figures = stats->Stats();
        // The streak comes from the recent figures, the three ratios below from the career
        // figures.
        model->PlayerWinStreak = figures.RecentData.WinStreak;
        model->PlayerShotCount1PointRatio = figures.CareerData.ShotCount1PointRatio();
        model->PlayerShotCount2PointRatio = figures.CareerData.ShotCount2PointRatio();
        model->PlayerShotCount3PointRatio = figures.CareerData.ShotCount3PointRatio();
    }

    const auto* opponents = App::Need<App::AppManagerSlot::Opponent>(OWNER, STEP);
    // The player's half is already filled, so the model is still worth returning without an
    // opponent.
    if (opponents == nullptr) return model;
    // The opponent is made when the search starts; before that its values stay empty.
    if (const Data::OpponentInfo* opponent = opponents->OpponentInfo()) {
        model->OpponentName = opponent->ProfileData.Name.value_or("");
        model->OpponentCharacterData = opponent->CharacterData;
        model->OpponentAvatarId = opponent->ProfileData.AvatarId;
        model->OpponentLevel = opponent->Level;
        model->OpponentWinStreak = opponent->WinStreak;
        // The opponent's ratios are ready-made fields, whereas the player's are asked of the
        // career data above.
        model->OpponentShotCount1PointRatio = opponent->ShotCount1PointRatio;
        model->OpponentShotCount2PointRatio = opponent->ShotCount2PointRatio;
        model->OpponentShotCount3PointRatio = opponent->ShotCount3PointRatio;
    }
    return model;
}

}  // namespace Tessaly::Swishvale::Lobby
