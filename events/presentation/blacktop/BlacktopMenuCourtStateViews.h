#pragma once

#include <optional>

#include "common/BlacktopCourtConfigData.h"
#include "contracts/BlacktopUserData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
class Image;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

// The six state views of a Blacktop court card: the card hides all six and shows one, with a
// fresh record, at every drawing. Subscriptions live from the show hook to the hide hook, so a
// hidden view hears no tick, character or rank event. The buttons of Available, Active and
// Completed play the click feedback and raise their event; the card is the only listener.
namespace Tessaly::Swishvale::Events {

using BlacktopCourtRow = Contracts::BlacktopCourtData;

struct BlacktopMenuCourt_AvailableUIData : Core::Behaviours::KBehaviourData {
    Data::BlacktopCourtConfigData CourtConfigData;
    int OnlinePeopleCount = 0;
    int RewardGemValue = 0;
};

// The player's row is a copy: an open view reads the rank again from the manager's row of
// the court when the rank changes, so no view keeps a pointer into a list a reply replaces.
struct BlacktopMenuCourt_ActiveUIData : Core::Behaviours::KBehaviourData {
    std::optional<BlacktopCourtRow> CourtUserData;
    int OnlinePeopleCount = 0;
    Platform::DateTime EndTime;
};

struct BlacktopMenuCourt_WaitingUIData : Core::Behaviours::KBehaviourData {};

struct BlacktopMenuCourt_CompletedUIData : Core::Behaviours::KBehaviourData {
    std::optional<BlacktopCourtRow> CourtUserData;
    Platform::DateTime EndTime;
};

struct BlacktopMenuCourt_ProcessingUIData : Core::Behaviours::KBehaviourData {
    Platform::DateTime EndTime;
};

struct BlacktopMenuCourt_LockedUIData : Core::Behaviours::KBehaviourData {
    Data::BlacktopCourtConfigData CourtConfigData;
    int RewardGemValue = 0;
};

// The texts the views share: "+{0}" experience, the crowns a won match adds on the court
// (0 when the court lists no statistic of its board), "#{rank + 1}".
struct BlacktopCourtTexts {
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static std::string Xp(int value);
    static int CrownValue(const Data::BlacktopCourtConfigData& court);
    static std::string Rank(const std::optional<BlacktopCourtRow>& row);
    // The equipped character's medium idle picture on the image; nothing without a character.
    static void SetCharacterPicture(Platform::Image* image, const char* owner);
};

// The court can be entered: online count, rewards, and Enter, whose state is set once per
// showing (AllowActivateCourt then).
class BlacktopMenuCourt_AvailableUI : public Core::Behaviours::KBehaviour<BlacktopMenuCourt_AvailableUIData> {
public:
    Core::KEventHandler<> OnBtnEnterClickedEvent;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtOnlinePeopleCount = nullptr;
        Platform::Text* TxtRewardXpWin = nullptr;
        Platform::Text* TxtRewardXpLose = nullptr;
        Platform::Text* TxtRewardCrown = nullptr;
        Platform::Text* TxtRewardGem = nullptr;
        UI::Controls::KButton* BtnEnter = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnEnterClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

// The court's tournament runs: online count, rank, its end, the player's character, Ready.
class BlacktopMenuCourt_ActiveUI : public Core::Behaviours::KBehaviour<BlacktopMenuCourt_ActiveUIData> {
public:
    Core::KEventHandler<> OnBtnReadyClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCharacter = nullptr;
        Components::UI::BorderedTextUIComponent* TxtOnlinePeopleCount = nullptr;
        Platform::Text* TxtRank = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        UI::Controls::KButton* BtnReady = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnReadyClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void RefreshTime();
    void RefreshRank();

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

// Another court's tournament runs: the template's fixed content only.
class BlacktopMenuCourt_WaitingUI : public Core::Behaviours::KBehaviour<BlacktopMenuCourt_WaitingUIData> {
protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
};

// The court was played this period: rank, the period's end, the character, View.
class BlacktopMenuCourt_CompletedUI : public Core::Behaviours::KBehaviour<BlacktopMenuCourt_CompletedUIData> {
public:
    Core::KEventHandler<> OnBtnViewClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCharacter = nullptr;
        Platform::Text* TxtRank = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        UI::Controls::KButton* BtnView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnViewClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void RefreshTime();
    void RefreshRank();

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

// The period is too near its end to enter: the time to the period's end.
class BlacktopMenuCourt_ProcessingUI
    : public Core::Behaviours::KBehaviour<BlacktopMenuCourt_ProcessingUIData> {
public:
    void SetSceneReferences(Platform::Text* txtTimeLeft) { _txtTimeLeft = txtTimeLeft; }
    Platform::Text* TxtTimeLeft() const { return _txtTimeLeft; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { _subscriptions.Clear(); }

private:
    void RefreshTime();

    Platform::Text* _txtTimeLeft = nullptr;
    Platform::Subscriptions _subscriptions;
};

// Below the court's level: rewards and "OPENS AT LVL {0}"; its button only answers the touch.
class BlacktopMenuCourt_LockedUI : public Core::Behaviours::KBehaviour<BlacktopMenuCourt_LockedUIData> {
public:
    static constexpr const char* UNLOCK_INFO = "OPENS AT LVL {0}";

    struct SceneReferences {
        Platform::Text* TxtRewardXpWin = nullptr;
        Platform::Text* TxtRewardXpLose = nullptr;
        Platform::Text* TxtRewardCrown = nullptr;
        Platform::Text* TxtRewardGem = nullptr;
        Platform::Text* TxtUnlockInfo = nullptr;
        UI::Controls::KButton* BtnLocked = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnLockedClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Events
