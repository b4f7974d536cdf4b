/*
 * Builds a current collection out of a saved one of an older data version. Each conversion starts
 * a new result with the default's version, carries over the saved progress and fills the rest from
 * the default. They differ in what they trust: FromV1 merges field by field, FromV3 keeps an
 * unfinished box part's saved steps, and FromV4 takes only states and lays them over the default's
 * steps. The persistent collection is only read, but the local one is changed in place, so it no
 * longer holds the plain default afterwards.
 */
#include "tutorial/application/data/TutorialDataMigrations.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data::TutorialDataMigrations {
namespace {

using Collection = TutorialDataRepositoryCollection;
using Common::TutorialPartId;

// --- field by field merge of a saved record over the default's: a saved value counts when it
// is set (not zero, not empty, above zero for sizes and times) ---

template <typename TEnum, typename = std::enable_if_t<std::is_enum_v<TEnum>>>
TEnum Pick(TEnum saved, TEnum shipped) {
    // Zero counts as unset, so a saved Wait gives way to the default's state: saved Wait over
    // shipped Ready yields Ready.
    return static_cast<int>(saved) != 0 ? saved : shipped;
}
int Pick(int saved, int shipped) {
    return saved != 0 ? saved : shipped;
}
float PickPositive(float saved, float shipped) {
    return saved > 0.0f ? saved : shipped;
}
const std::string& Pick(const std::string& saved, const std::string& shipped) {
    // Hands back a reference to one of its arguments, so the result must be copied before either
    // of them goes away, as the callers here do.
    return saved.empty() ? shipped : saved;
}

// The flags are always the saved record's.
TutorialActionObjectData Merge(const TutorialActionObjectData& saved,
                               const TutorialActionObjectData& shipped) {
    TutorialActionObjectData merged;
    merged.Type = Pick(saved.Type, shipped.Type);
    merged.Name = Pick(saved.Name, shipped.Name);
    return merged;
}
TutorialDimData Merge(const TutorialDimData& saved, const TutorialDimData& shipped) {
    TutorialDimData merged;
    merged.IsActive = saved.IsActive;
    merged.AllowDelay = saved.AllowDelay;
    merged.Name = Pick(saved.Name, shipped.Name);
    merged.Width = PickPositive(saved.Width, shipped.Width);
    merged.Height = PickPositive(saved.Height, shipped.Height);
    return merged;
}
TutorialUITextData Merge(const TutorialUITextData& saved, const TutorialUITextData& shipped) {
    TutorialUITextData merged;
    merged.Allow = saved.Allow;
    merged.Text = Pick(saved.Text, shipped.Text);
    return merged;
}
TutorialAutoScrollData Merge(const TutorialAutoScrollData& saved, const TutorialAutoScrollData& shipped) {
    TutorialAutoScrollData merged;
    merged.Duration = PickPositive(saved.Duration, shipped.Duration);
    merged.AllowDelay = saved.AllowDelay;
    return merged;
}
TutorialBoxPartAnimationData Merge(const TutorialBoxPartAnimationData& saved,
                                   const TutorialBoxPartAnimationData& shipped) {
    TutorialBoxPartAnimationData merged;
    merged.AllowArrowAnim = saved.AllowArrowAnim;
    merged.Name = Pick(saved.Name, shipped.Name);
    return merged;
}

// A saved step without the sub-record takes the default's as it is.
template <typename T>
std::optional<T> Merge(const std::optional<T>& saved, const std::optional<T>& shipped) {
    if (!saved) return shipped;
    // With values on both sides this picks the plain overload for the record type. Those overloads
    // have to stay declared above this template, because argument-dependent lookup does not search
    // this namespace for them. If the default lacks the record, the saved one is merged over an
    // empty T.
    return Merge(*saved, shipped.value_or(T{}));
}

void MergeStepFields(TutorialStepData& merged, const TutorialStepData& saved,
                     const TutorialStepData& shipped) {
    merged.Id = Pick(saved.Id, shipped.Id);
    merged.State = Pick(saved.State, shipped.State);
    // Either side can set the flag, so a save point introduced by the default also reaches records
    // saved without it.
    merged.IsSavePoint = saved.IsSavePoint || shipped.IsSavePoint;
}

TutorialPlayNormalModePartStepData MergeStep(const TutorialPlayNormalModePartStepData& saved,
                                             const TutorialPlayNormalModePartStepData& shipped) {
    TutorialPlayNormalModePartStepData merged;
    MergeStepFields(merged, saved, shipped);
    merged.PartActionType = Pick(saved.PartActionType, shipped.PartActionType);
    merged.Time = PickPositive(saved.Time, shipped.Time);
    merged.ActionObjectData = Merge(saved.ActionObjectData, shipped.ActionObjectData);
    merged.UITextData = Merge(saved.UITextData, shipped.UITextData);
    merged.MenuName = Pick(saved.MenuName, shipped.MenuName);
    merged.DimData = Merge(saved.DimData, shipped.DimData);
    merged.AutoScrollData = Merge(saved.AutoScrollData, shipped.AutoScrollData);
    return merged;
}

TutorialBoxPartStepData MergeStep(const TutorialBoxPartStepData& saved,
                                  const TutorialBoxPartStepData& shipped) {
    TutorialBoxPartStepData merged;
    MergeStepFields(merged, saved, shipped);
    merged.BoxPartActionType = Pick(saved.BoxPartActionType, shipped.BoxPartActionType);
    merged.BoxPartActionObjectData = Merge(saved.BoxPartActionObjectData, shipped.BoxPartActionObjectData);
    merged.BoxPartAnimationData = Merge(saved.BoxPartAnimationData, shipped.BoxPartAnimationData);
    merged.BoxPartDimData = Merge(saved.BoxPartDimData, shipped.BoxPartDimData);
    return merged;
}

// The first saved step of that id, or null.
template <typename TStep>
const TStep* FindStep(const std::vector<TStep>& steps, int id) {
    const auto found =
        std::find_if(steps.begin(), steps.end(), [id](const TStep& step) { return step.Id == id; });
    // Points into the given vector, so it holds only until that vector is changed or destroyed.
    return found != steps.end() ? &*found : nullptr;
}

// A new part record in the default's step order; saved steps of ids the default lacks drop out.
template <typename TPart>
TPart MergePart(const TPart& saved, const TPart& shipped) {
    TPart merged;
    merged.PartId = Pick(saved.PartId, shipped.PartId);
    merged.State = Pick(saved.State, shipped.State);
    // Walking the default's list fixes both order and membership. With default ids 1, 2, 3 and
    // saved ids 1, 3, 7, the result is 1 merged, 2 as shipped and 3 merged, while 7 is dropped.
    for (const auto& step : shipped.StepDataList) {
        const auto* stored = FindStep(saved.StepDataList, step.Id);
        merged.StepDataList.push_back(stored != nullptr ? MergeStep(*stored, step) : step);
    }
    return merged;
}

// --- the default's records, changed in place ---

// The default's part record; the shipped default always has both lobby parts, an empty one
// stands in should it not.
template <typename TPart>
TPart& ShippedPart(std::optional<TPart>& part, TutorialPartId id) {
    // Fills the caller's optional itself, so later changes through the returned reference land in
    // the local collection.
    if (!part) {
        part.emplace();
        part->PartId = id;
    }
    return *part;
}

template <typename TPart>
void CompleteAll(TPart& part) {
    part.State = TutorialPartState::Complete;
    for (auto& step : part.StepDataList) step.State = TutorialStepState::Complete;
}

template <typename TPart>
void MakeReady(TPart& part) {
    part.State = TutorialPartState::Ready;
    // Only the first step is touched; the others keep the states they have. A part without steps
    // becomes Ready all the same.
    if (!part.StepDataList.empty()) part.StepDataList.front().State = TutorialStepState::Ready;
}

// The default's steps take the saved states and the part resumes at the last step reached:
// every step before it Complete, that one Ready again (or the next one, when it was done).
// True when the last step was reached and done: the part is then Complete.
template <typename TPart, typename TStep>
bool RebuildStates(TPart& part, const std::vector<TStep>& saved) {
    // Only the state is taken over; texts, targets and sizes stay the default's. A step with no
    // saved counterpart keeps its shipped state, which then counts in the search below like a
    // saved one.
    for (auto& step : part.StepDataList) {
        if (const TStep* stored = FindStep(saved, step.Id)) step.State = stored->State;
    }
    part.State = TutorialPartState::Ready;
    auto& steps = part.StepDataList;
    // Searching from the back finds the furthest step that left Wait, even if earlier ones are
    // still waiting.
    const auto reached = std::find_if(steps.rbegin(), steps.rend(),
                                      [](const auto& step) { return step.State != TutorialStepState::Wait; });
    if (reached == steps.rend()) {
        // Nothing was reached, so the part begins at its first step.
        if (!steps.empty()) steps.front().State = TutorialStepState::Ready;
        return false;
    }
    // Turns the reverse iterator into a forward index. With five steps and the third one reached,
    // rend() - reached is 3 and the index is 2.
    const std::size_t at = static_cast<std::size_t>(steps.rend() - reached) - 1;
    // Closes gaps before the reached step: Complete, Wait, InProgress, Wait becomes Complete,
    // Complete, Ready, Wait.
    for (std::size_t i = 0; i < at; ++i) steps[i].State = TutorialStepState::Complete;
    if (steps[at].State != TutorialStepState::Complete) {
        steps[at].State = TutorialStepState::Ready;
        return false;
    }
    // There is no next step to make Ready, so the part itself is closed; this check also keeps the
    // index below in range.
    if (at + 1 == steps.size()) {
        part.State = TutorialPartState::Complete;
        return true;
    }
    steps[at + 1].State = TutorialStepState::Ready;
    return false;
}

std::shared_ptr<Collection> NewResult(const Collection& local) {
    auto result = std::make_shared<Collection>();
    // Taking the default's version marks the result as already converted, whatever version the
    // saved file had.
    result->Version = local.Version;
    return result;
}

}  // namespace

// Reads the one flag a first-version file contributes. Text that does not parse ends in an
// exception rather than in "not completed", so the caller has to be ready for it.
bool ReadIsCompleted(std::string_view text) {
    TutorialDataRepositoryCollection_v1 old;
    if (std::optional<Platform::JsonReadError> error = Platform::JsonCodec::FromText(text, old))
        throw std::runtime_error("not a first-version Tutorial file: " + error->Text());
    return old.TutorialData.IsCompleted;
}

std::shared_ptr<Collection> FromV1(Collection& local, const Collection& persistent, bool isCompleted) {
    std::shared_ptr<Collection> result = NewResult(local);
    TutorialData& kept = result->TutorialData;
    const TutorialData& saved = persistent.TutorialData;
    // The scene's state comes from the flag alone; the saved ScenePartState is not consulted here.
    kept.ScenePartState = isCompleted ? TutorialPartState::Complete : TutorialPartState::Wait;

    TutorialBoxPartData& box = ShippedPart(local.TutorialData.BoxPartData, TutorialPartId::Box);
    if (saved.BoxPartData) {
        kept.BoxPartData = MergePart(*saved.BoxPartData, box);
    } else {
        // Has to come before the copy below, since kept receives a copy of box. A finished scene
        // opens the box part; otherwise the default's states stand.
        if (isCompleted) MakeReady(box);
        kept.BoxPartData = box;
    }

    TutorialPlayNormalModePartData& play =
        ShippedPart(local.TutorialData.PlayNormalModePartData, TutorialPartId::PlayNormalMode);
    if (saved.PlayNormalModePartData) {
        kept.PlayNormalModePartData = MergePart(*saved.PlayNormalModePartData, play);
    } else {
        const bool oldVersion = persistent.Version == "1.0" || persistent.Version == "2.0";
        // BoxPartData is set on both paths above, so it can be dereferenced here. The test reads
        // the merged state, so a saved box part that was Complete closes the first-match part as
        // well.
        if (oldVersion && kept.BoxPartData->State == TutorialPartState::Complete) CompleteAll(play);
        kept.PlayNormalModePartData = play;
    }
    return result;
}

std::shared_ptr<Collection> FromV3(Collection& local, const Collection& persistent) {
    std::shared_ptr<Collection> result = NewResult(local);
    TutorialData& kept = result->TutorialData;
    const TutorialData& saved = persistent.TutorialData;
    kept.ScenePartState = saved.ScenePartState;

    TutorialBoxPartData& box = ShippedPart(local.TutorialData.BoxPartData, TutorialPartId::Box);
    TutorialPlayNormalModePartData& play =
        ShippedPart(local.TutorialData.PlayNormalModePartData, TutorialPartId::PlayNormalMode);
    // A third-version player has always played the first match.
    CompleteAll(play);
    kept.PlayNormalModePartData = play;

    if (!saved.BoxPartData) {
        // With no saved box part, the default goes in with its own states.
        kept.BoxPartData = box;
    } else if (saved.BoxPartData->State == TutorialPartState::Complete) {
        CompleteAll(box);
        kept.BoxPartData = box;
    } else {
        // The saved steps, with the step the fourth version added second.
        TutorialBoxPartData boxKept = *saved.BoxPartData;
        std::vector<TutorialBoxPartStepData>& steps = boxKept.StepDataList;
        if (box.StepDataList.size() > 1) {
            TutorialBoxPartStepData& added = box.StepDataList[1];
            // The added step follows the first one: if that was done, the new step counts as done
            // too, so the player is not sent back to it. Otherwise it keeps the default's state.
            if (!steps.empty() && steps.front().State == TutorialStepState::Complete)
                added.State = TutorialStepState::Complete;
            // The minimum keeps the position inside the list: an empty list takes the step at 0,
            // any other at 1, directly after the first.
            steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, steps.size())),
                         added);
        }
        kept.BoxPartData = std::move(boxKept);
    }
    return result;
}

std::shared_ptr<Collection> FromV4(Collection& local, const Collection& persistent) {
    std::shared_ptr<Collection> result = NewResult(local);
    TutorialData& kept = result->TutorialData;
    const TutorialData& saved = persistent.TutorialData;

    // Rewards collected in a scene that was never finished are played for again.
    if (persistent.SceneTutorialRewardData && saved.ScenePartState == TutorialPartState::Complete)
        result->SceneTutorialRewardData = persistent.SceneTutorialRewardData;
    else
        result->SceneTutorialRewardData = TutorialDataRepository::NewSceneTutorialRewardData();
    kept.ScenePartState = saved.ScenePartState;

    TutorialBoxPartData& box = ShippedPart(local.TutorialData.BoxPartData, TutorialPartId::Box);
    TutorialPlayNormalModePartData& play =
        ShippedPart(local.TutorialData.PlayNormalModePartData, TutorialPartId::PlayNormalMode);
    // The first-match part is judged first, because the box part comes after it. Saved box
    // progress counts only once the first match is Complete; in the other cases the box keeps the
    // default's states or is made Ready.
    if (!saved.PlayNormalModePartData) {
        // Nothing of the lobby parts was saved: they start over.
    } else if (saved.PlayNormalModePartData->State == TutorialPartState::Complete) {
        CompleteAll(play);
        if (!saved.BoxPartData) {
        } else if (saved.BoxPartData->State == TutorialPartState::Complete) {
            CompleteAll(box);
        } else {
            // The return value is not needed: if the last box step was done, RebuildStates has
            // already set the part to Complete.
            RebuildStates(box, saved.BoxPartData->StepDataList);
        }
    } else if (RebuildStates(play, saved.PlayNormalModePartData->StepDataList)) {
        // The first match was played although the part was not closed: the box comes next.
        MakeReady(box);
    }
    // The copies are taken last because the branches above change box and play in place; copied
    // earlier, they would miss the rebuilt states.
    kept.BoxPartData = box;
    kept.PlayNormalModePartData = play;
    return result;
}

}  // namespace Tessaly::Swishvale::Data::TutorialDataMigrations
