/*
 * Draws one leaderboard row from its model into a set of weak scene references. Init runs the
 * whole drawing in four steps (texts, statistic containers, images, separator), while
 * InitPlacement redraws only what follows from the row's place. Nothing is kept between calls: the
 * logged-in id is read from the login store each time a row is compared with it. Visibility is
 * written for both the shown and the hidden case, so references that drew one row can be reused
 * for another.
 */
#include "events/presentation/leaderboard/LeaderboardEntityDrawing.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterConfigData.h"
#include "events/presentation/leaderboard/LeaderboardEntityModel.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Events {
namespace {

using Common::LeaderboardType;
using Tessaly::Extensions::KExtensions;
using Provider = Infrastructure::Services::SpriteResourceProvider;

// A reference that is unset or whose object is gone is skipped, here and in the two helpers below,
// so a row may lack some of these parts.
void SetText(const Platform::Weak<Components::UI::BorderedTextUIComponent>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}
void SetShown(const Platform::Weak<Platform::SceneObject>& object, bool shown) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(shown);
}
void SetColor(const Platform::Weak<Platform::Image>& image, const std::string& hex) {
    if (Platform::Image* i = image.Get()) KExtensions::SetColor(*i, hex);
}

// The own Ring row of a player without rings this period: no placement to show.
bool IsUnrankedRingRow(const LeaderboardEntityModel& model) {
    // All three conditions are needed: another player's Ring row with 0 rings keeps its numbers,
    // and so does the own row in a Crown table.
    return model.LeaderboardType == LeaderboardType::Ring && model.StatAmount == 0 &&
           LeaderboardEntityDrawing::IsThisPlayer(model);
}

// The result points into r and must not outlive it. It is null for a kind outside the four, which
// both callers test before use.
const Platform::Weak<Components::UI::BorderedTextUIComponent>* StatTextOf(
    const LeaderboardEntityReferences& r, LeaderboardType type) {
    switch (type) {
        case LeaderboardType::Crown:
            return &r.TxtCrownAmount;
        case LeaderboardType::Ring:
            return &r.TxtRingAmount;
        case LeaderboardType::KingsCup:
            return &r.TxtKingsCupAmount;
        case LeaderboardType::GOAT:
            return &r.TxtGOATBallAmount;
    }
    return nullptr;
}

}  // namespace

bool LeaderboardEntityDrawing::IsThisPlayer(const LeaderboardEntityModel& model) {
    return model.PlayFabId == Backend::PlayFabLoginDataStore::PlayFabId();
}

std::string LeaderboardEntityDrawing::DisplayName(const LeaderboardEntityModel& model) {
    if (!model.PlayerName.empty()) return model.PlayerName;
    // An id of "9F3C27A1" gives "Player_9F3C2".
    return NAME_PREFIX + KExtensions::TakeFromLeft(model.PlayFabId, NAME_ID_LENGTH);
}

std::string LeaderboardEntityDrawing::AvatarCharacterName(const std::string& characterId) {
    // Quietly the default character: a row of another player needs no manager to be drawn.
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    // Two cases end at the default name: no character manager is registered, or the manager
    // returns an empty name for the id.
    std::string name = characters != nullptr ? characters->GetCharacterName(characterId) : std::string();
    return name.empty() ? App::Config::DefaultCharacterName : name;
}

Components::UI::BorderedTextUIComponent* LeaderboardEntityDrawing::StatText(
    const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model) {
    const auto* text = StatTextOf(r, model.LeaderboardType);
    // Null here has two causes: a kind outside the four, or a text object that is unset or gone.
    return text != nullptr ? text->Get() : nullptr;
}

void LeaderboardEntityDrawing::Init(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model,
                                    bool unrankedRingDash) {
    // Texts and images must get the same flag; otherwise an own Ring row without rings could read
    // "-" and still wear a medal.
    InitTexts(r, model, unrankedRingDash);
    InitContainers(r, model);
    InitImages(r, model, unrankedRingDash);
    InitSeparator(r, model);
}

void LeaderboardEntityDrawing::InitTexts(const LeaderboardEntityReferences& r,
                                         const LeaderboardEntityModel& model, bool unrankedRingDash) {
    SetText(r.TxtName, DisplayName(model));
    // Writing only the Ring statistic is enough, since the test admits Ring rows alone. The early
    // return keeps the numbers below from replacing the dashes.
    if (unrankedRingDash && IsUnrankedRingRow(model)) {
        SetText(r.TxtPlacement, NO_RINGS);
        SetText(r.TxtRewardAmount, NO_RINGS);
        SetText(r.TxtRingAmount, NO_RINGS);
        return;
    }
    SetText(r.TxtPlacement, std::to_string(model.Placement));
    SetText(r.TxtRewardAmount, std::to_string(model.RewardAmount));
    // Only the text of the row's own kind is written; the other three keep their old content, and
    // InitContainers hides the containers of their kinds.
    if (const auto* stat = StatTextOf(r, model.LeaderboardType))
        SetText(*stat, Platform::Device::FormatWhole(model.StatAmount));
}

void LeaderboardEntityDrawing::InitContainers(const LeaderboardEntityReferences& r,
                                              const LeaderboardEntityModel& model) {
    // At most one comparison is true, so a reused row also switches off the container of the kind
    // it showed before. A kind outside the four hides them all.
    SetShown(r.GoCrownContainer, model.LeaderboardType == LeaderboardType::Crown);
    SetShown(r.GoRingContainer, model.LeaderboardType == LeaderboardType::Ring);
    SetShown(r.GoKingsCupContainer, model.LeaderboardType == LeaderboardType::KingsCup);
    SetShown(r.GoGOATContainer, model.LeaderboardType == LeaderboardType::GOAT);
}

void LeaderboardEntityDrawing::InitImages(const LeaderboardEntityReferences& r,
                                          const LeaderboardEntityModel& model, bool unrankedRingDash) {
    using Utilities::KRarityColor;
    // The own row's colours win over everything else; the table kind, match end and match type
    // tint only the rows of other players.
    if (IsThisPlayer(model)) {
        SetColor(r.ImgFrame, THIS_PLAYER_FRAME_HEX_COLOR);
        SetColor(r.ImgBg, THIS_PLAYER_BACKGROUND_HEX_COLOR);
    } else {
        SetColor(r.ImgFrame, KRarityColor::GetLeaderboardEntityFrameTypeHex(
                                 model.LeaderboardType, model.IsMatchEnd, model.MatchType));
        SetColor(r.ImgBg, KRarityColor::GetLeaderboardEntityBackgroundTypeHex(
                              model.LeaderboardType, model.IsMatchEnd, model.MatchType));
    }
    Provider::SetPicture(r.ImgAvatar.Get(),
                         Provider::GetCharacterMedium(AvatarCharacterName(model.CharacterId),
                                                      Data::CharacterEmotionType::Idle));
    // Places 1 to 3 earn a medal; 4 does not, and neither does the model's default of 0. With the
    // flag on, an own Ring row at place 2 with 0 rings gets none either.
    const bool medal =
        model.Placement >= 1 && model.Placement <= 3 && !(unrankedRingDash && IsUnrankedRingRow(model));
    if (Platform::Image* placement = r.ImgPlacementBg.Get()) {
        // Set both ways, because a row reused for place 4 after place 2 has to lose its medal. The
        // picture is looked up only for places that have one.
        placement->Object().SetActive(medal);
        if (medal)
            Provider::SetPicture(placement, Provider::GetLeaderboardPlacementBackground(model.Placement));
    }
}

// Takes no dash flag and writes the numbers in every case, so calling it after Init replaces any
// dashes in placement and reward. Name, statistic, colours and separator stay as they were.
void LeaderboardEntityDrawing::InitPlacement(const LeaderboardEntityReferences& r,
                                             const LeaderboardEntityModel& model) {
    SetText(r.TxtPlacement, std::to_string(model.Placement));
    SetText(r.TxtRewardAmount, std::to_string(model.RewardAmount));
    const bool medal = model.Placement >= 1 && model.Placement <= 3;
    if (Platform::Image* placement = r.ImgPlacementBg.Get()) {
        placement->Object().SetActive(medal);
        if (medal)
            Provider::SetPicture(placement, Provider::GetLeaderboardPlacementBackground(model.Placement));
    }
}

void LeaderboardEntityDrawing::InitSeparator(const LeaderboardEntityReferences& r,
                                             const LeaderboardEntityModel& model) {
    SetShown(r.GoSeparator, model.ActivateSeparator);
}

}  // namespace Tessaly::Swishvale::Events
