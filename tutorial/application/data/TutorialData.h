#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/TutorialPartId.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The tutorial's saved progress.
namespace Tessaly::Swishvale::Data {

namespace TutorialJson {
// Visits an optional member; an empty one is left out of the file rather than written as null
// (the writer visits a const record, the reader a mutable one, which reads absent as empty).
template <typename TVisitor, typename T>
void Present(TVisitor& visit, const char* name, T& field) {
    if constexpr (std::is_const_v<T>) {
        if (!field) return;
    }
    visit(name, field);
}
}  // namespace TutorialJson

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

// The sub-records are absent in files of older data versions; the shipped default carries
// every one of them.
struct TutorialPlayNormalModePartStepData : TutorialStepData {
    TutorialActionType PartActionType = TutorialActionType::Add;
    // Seconds, for Time steps.
    float Time = 0.0f;
    std::optional<TutorialActionObjectData> ActionObjectData;
    std::optional<TutorialUITextData> UITextData;
    // MenuShow steps: the name of the menu view whose showing completes the step.
    std::string MenuName;
    std::optional<TutorialDimData> DimData;
    std::optional<TutorialAutoScrollData> AutoScrollData;

    template <typename TSelf, typename TVisitor>
    static void JsonFields(TSelf& self, TVisitor& visit) {
        TutorialStepData::JsonFields(self, visit);
        visit("PartActionType", self.PartActionType);
        visit("Time", self.Time);
        TutorialJson::Present(visit, "ActionObjectData", self.ActionObjectData);
        TutorialJson::Present(visit, "UITextData", self.UITextData);
        visit("MenuName", self.MenuName);
        TutorialJson::Present(visit, "DimData", self.DimData);
        TutorialJson::Present(visit, "AutoScrollData", self.AutoScrollData);
    }
};

struct TutorialBoxPartStepData : TutorialStepData {
    TutorialActionType BoxPartActionType = TutorialActionType::Add;
    std::optional<TutorialActionObjectData> BoxPartActionObjectData;
    std::optional<TutorialBoxPartAnimationData> BoxPartAnimationData;
    std::optional<TutorialDimData> BoxPartDimData;

    template <typename TSelf, typename TVisitor>
    static void JsonFields(TSelf& self, TVisitor& visit) {
        TutorialStepData::JsonFields(self, visit);
        visit("BoxPartActionType", self.BoxPartActionType);
        TutorialJson::Present(visit, "BoxPartActionObjectData", self.BoxPartActionObjectData);
        TutorialJson::Present(visit, "BoxPartAnimationData", self.BoxPartAnimationData);
        TutorialJson::Present(visit, "BoxPartDimData", self.BoxPartDimData);
    }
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

// The two lobby parts are absent in files of older data versions (the migrations add them);
// every loaded file of the current version holds both.
struct TutorialData {
    TutorialPartState ScenePartState = TutorialPartState::Wait;
    std::optional<TutorialBoxPartData> BoxPartData;
    std::optional<TutorialPlayNormalModePartData> PlayNormalModePartData;

    template <typename TSelf, typename TVisitor>
    static void JsonFields(TSelf& self, TVisitor& visit) {
        visit("ScenePartState", self.ScenePartState);
        TutorialJson::Present(visit, "BoxPartData", self.BoxPartData);
        TutorialJson::Present(visit, "PlayNormalModePartData", self.PlayNormalModePartData);
    }
};

// Coins and gems collected in the tutorial scene.
struct SceneTutorialRewardData {
    bool IsRewardGiven = false;
    // Currency code ("GO", "GM") to amount.
    std::map<std::string, int> RewardPairs;
    TESSALY_JSON_FIELDS(IsRewardGiven, RewardPairs)
};

// --- step ids (1-based, list order of each part) ---
struct TutorialPlayNormalModePartStepId {
    static constexpr int Step_1 = 1, Step_2 = 2, Step_3 = 3, Step_4 = 4, Step_5 = 5, Step_6 = 6, Step_7 = 7;
};

struct TutorialBoxPartStepId {
    static constexpr int Step_1 = 1, Step_2 = 2, Step_3 = 3, Step_4 = 4, Step_5 = 5, Step_6 = 6, Step_7 = 7,
                         Step_8 = 8, Step_9 = 9;
};

// The tutorial scene's own step table uses ids 9 to 20.
struct TutorialScenePartStepId {
    static constexpr int Step_1 = 1, Step_2 = 2, Step_3 = 3, Step_4 = 4, Step_5 = 5, Step_6 = 6, Step_7 = 7,
                         Step_8 = 8, Step_9 = 9, Step_10 = 10, Step_11 = 11, Step_12 = 12, Step_13 = 13,
                         Step_14 = 14, Step_15 = 15, Step_16 = 16, Step_17 = 17, Step_18 = 18, Step_19 = 19,
                         Step_20 = 20;
};

// --- the tutorial scene's steps (a static table of the scene, never saved) ---
enum class TutorialScenePartActionType : int {
    Time = 0,
    Spawn = 1,
    Input = 2,
    Score = 3,
    Animation = 4,
    TrajectorySnap = 5,
    TapToContinue = 6
};
TESSALY_ENUM_NAMES(TutorialScenePartActionType, Time, Spawn, Input, Score, Animation, TrajectorySnap,
                   TapToContinue)

enum class TutorialScenePartInputType : int { None = 0, User = 1, Auto = 2 };
TESSALY_ENUM_NAMES(TutorialScenePartInputType, None, User, Auto)

enum class TutorialScenePartAnimationType : int {
    None = 0,
    LoopingHandAnim = 1,
    HandAnimForAuto = 2,
    LetsMakesSomeShots = 3,
    NowYourTurn = 4
};
TESSALY_ENUM_NAMES(TutorialScenePartAnimationType, None, LoopingHandAnim, HandAnimForAuto, LetsMakesSomeShots,
                   NowYourTurn)

// Which spawn point of the tutorial scene a ball comes from, and what its basket is worth.
enum class TutorialBallPoint : int { OnePt = 1, TwoPts = 2, ThreePts = 3 };
TESSALY_ENUM_NAMES(TutorialBallPoint, OnePt, TwoPts, ThreePts)

struct TutorialScenePartTimerData {
    // Seconds.
    float Time = 0.0f;
};

struct TutorialScenePartBallData {
    // A ball may be spawned (and spawned again after a miss) during the step.
    bool AllowSpawn = false;
    TutorialBallPoint Point = TutorialBallPoint::OnePt;
};

struct TutorialScenePartInputData {
    TutorialScenePartInputType InputType = TutorialScenePartInputType::None;
    // The scoring guide line is drawn.
    bool AllowSnap = false;
};

struct TutorialScenePartData {
    int Id = 0;
    TutorialStepState State = TutorialStepState::Wait;
    TutorialScenePartActionType ScenePartActionType = TutorialScenePartActionType::Time;
    TutorialScenePartTimerData ScenePartTimerData;
    TutorialScenePartBallData ScenePartBallData;
    TutorialScenePartInputData ScenePartInputData;
    TutorialUITextData ScenePartUIData;
    TutorialScenePartAnimationType ScenePartAnimation = TutorialScenePartAnimationType::None;
    bool ScenePartAllowDimming = false;
    bool IsSkippable = false;
};

}  // namespace Tessaly::Swishvale::Data
