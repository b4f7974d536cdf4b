#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/TutorialPartId.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The tutorial's saved progress.
namespace Tessaly::Swishvale::Data {

enum class TutorialPartState : int { Wait = 0, Ready = 1, InProgress = 2, Complete = 3 };
TESSALY_ENUM_NAMES(TutorialPartState, Wait, Ready, InProgress, Complete)

enum class TutorialStepState : int { Wait = 0, Ready = 1, InProgress = 2, Complete = 3 };
TESSALY_ENUM_NAMES(TutorialStepState, Wait, Ready, InProgress, Complete)

enum class TutorialActionType : int {
    Add = 0,
    KButton = 1,
    PopupShow = 2,
    Time = 3,
    AutoScroll = 4,
    MenuShow = 5,
    KButtonFullScreen = 6,
    MatchEnd = 7,
    MatchStart = 8
};
TESSALY_ENUM_NAMES(TutorialActionType, Add, KButton, PopupShow, Time, AutoScroll, MenuShow, KButtonFullScreen,
                   MatchEnd, MatchStart)

enum class TutorialActionObjectType : int { KButton = 0, SceneObject = 1 };
TESSALY_ENUM_NAMES(TutorialActionObjectType, KButton, SceneObject)

struct TutorialActionObjectData {
    TutorialActionObjectType Type = TutorialActionObjectType::KButton;
    // Scene object name of the target.
    std::string Name;
    TESSALY_JSON_FIELDS(Type, Name)
};

struct TutorialDimData {
    bool IsActive = false;
    // Wait one frame before dimming.
    bool AllowDelay = false;
    std::string Name;
    // Size of the clear window, in the canvas's units.
    float Width = 0.0f;
    float Height = 0.0f;
    TESSALY_JSON_FIELDS(IsActive, AllowDelay, Name, Width, Height)
};

struct TutorialUITextData {
    bool Allow = false;
    std::string Text;
    TESSALY_JSON_FIELDS(Allow, Text)
};

struct TutorialAutoScrollData {
    float Duration = 0.0f;
    bool AllowDelay = false;
    TESSALY_JSON_FIELDS(Duration, AllowDelay)
};

struct TutorialBoxPartAnimationData {
    bool AllowArrowAnim = false;
    std::string Name;
    TESSALY_JSON_FIELDS(AllowArrowAnim, Name)
};

struct TutorialStepData {
    // 1-based.
    int Id = 0;
    TutorialStepState State = TutorialStepState::Wait;
    // A restart may resume at or right after this step.
    bool IsSavePoint = false;
    TESSALY_JSON_FIELDS(Id, State, IsSavePoint)
};

struct TutorialPlayNormalModePartStepData : TutorialStepData {
    TutorialActionType PartActionType = TutorialActionType::Add;
    float Time = 0.0f;
    TutorialActionObjectData ActionObjectData;
    TutorialUITextData UITextData;
    std::string MenuName;
    TutorialDimData DimData;
    TutorialAutoScrollData AutoScrollData;
    TESSALY_JSON_FIELDS_WITH_BASE(TutorialStepData, PartActionType, Time, ActionObjectData, UITextData,
                                  MenuName, DimData, AutoScrollData)
};

struct TutorialBoxPartStepData : TutorialStepData {
    TutorialActionType BoxPartActionType = TutorialActionType::Add;
    TutorialActionObjectData BoxPartActionObjectData;
    TutorialBoxPartAnimationData BoxPartAnimationData;
    TutorialDimData BoxPartDimData;
    TESSALY_JSON_FIELDS_WITH_BASE(TutorialStepData, BoxPartActionType, BoxPartActionObjectData,
                                  BoxPartAnimationData, BoxPartDimData)
};

struct TutorialPartData {
    Common::TutorialPartId PartId = Common::TutorialPartId::Scene;
    TESSALY_JSON_FIELDS(PartId)
};

// List order is step order.
struct TutorialBoxPartData : TutorialPartData {
    TutorialPartState State = TutorialPartState::Wait;
    std::vector<TutorialBoxPartStepData> StepDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(TutorialPartData, State, StepDataList)
};

struct TutorialPlayNormalModePartData : TutorialPartData {
    TutorialPartState State = TutorialPartState::Wait;
    std::vector<TutorialPlayNormalModePartStepData> StepDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(TutorialPartData, State, StepDataList)
};

struct TutorialData {
    TutorialPartState ScenePartState = TutorialPartState::Wait;
    TutorialBoxPartData BoxPartData;
    TutorialPlayNormalModePartData PlayNormalModePartData;
    TESSALY_JSON_FIELDS(ScenePartState, BoxPartData, PlayNormalModePartData)
};

// Coins and gems collected in the tutorial scene.
struct SceneTutorialRewardData {
    bool IsRewardGiven = false;
    // Currency code ("GO", "GM") to amount.
    std::map<std::string, int> RewardPairs;
    TESSALY_JSON_FIELDS(IsRewardGiven, RewardPairs)
};

}  // namespace Tessaly::Swishvale::Data
