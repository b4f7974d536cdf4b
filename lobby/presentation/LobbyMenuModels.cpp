#include "lobby/presentation/LobbyMenuModels.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/data/GameplayModeConfigData.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyMenuModels";
constexpr const char* STEP = "CreateMatchmakingMenuModel";

}  // namespace

std::shared_ptr<Matchmaking::MatchmakingMenuModel> LobbyMenuModels::CreateMatchmakingMenuModel() {
    auto model = Mvc::MvcFactory::Instance().CreateModel<Matchmaking::MatchmakingMenuModel>();

    if (const auto* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>()) {
        if (const auto& mode = appState->CurrentGameplayModeConfigData()) model->MatchType = mode->MatchType;
    } else {
        Core::Missing(OWNER, STEP, "AppStateManager");
    }

    if (auto* profile = App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>()) {
        const Data::PlayerProfileData& data = profile->PlayerProfileData();
        model->PlayerName = data.Name.value_or("");
        model->PlayerAvatarId = data.AvatarId;
    } else {
        Core::Missing(OWNER, STEP, "PlayerProfileManager");
    }
    if (const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>())
        model->PlayerCharacterData = characters->CopyOfEquippedCharacterData();
    else
        Core::Missing(OWNER, STEP, "CharacterManager");
    if (const auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>())
        model->PlayerLevel = level->Level();
    else
        Core::Missing(OWNER, STEP, "LevelManager");
    if (const auto* stats = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>()) {
        const Data::StatsData& figures = stats->Stats();
        model->PlayerWinStreak = figures.RecentData.WinStreak;
        model->PlayerShotCount1PointRatio = figures.CareerData.ShotCount1PointRatio();
        model->PlayerShotCount2PointRatio = figures.CareerData.ShotCount2PointRatio();
        model->PlayerShotCount3PointRatio = figures.CareerData.ShotCount3PointRatio();
    } else {
        Core::Missing(OWNER, STEP, "StatsManager");
    }

    const auto* opponents = App::AppManagerContainer::Find<App::AppManagerSlot::Opponent>();
    if (opponents == nullptr) {
        Core::Missing(OWNER, STEP, "OpponentManager");
        return model;
    }
    // The opponent is made when the search starts; before that its values stay empty.
    if (const Data::OpponentInfo* opponent = opponents->OpponentInfo()) {
        model->OpponentName = opponent->ProfileData.Name.value_or("");
        model->OpponentCharacterData = opponent->CharacterData;
        model->OpponentAvatarId = opponent->ProfileData.AvatarId;
        model->OpponentLevel = opponent->Level;
        model->OpponentWinStreak = opponent->WinStreak;
        model->OpponentShotCount1PointRatio = opponent->ShotCount1PointRatio;
        model->OpponentShotCount2PointRatio = opponent->ShotCount2PointRatio;
        model->OpponentShotCount3PointRatio = opponent->ShotCount3PointRatio;
    }
    return model;
}

}  // namespace Tessaly::Swishvale::Lobby
