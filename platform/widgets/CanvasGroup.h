#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

class SceneObject;

// Fades, disables or lets the pointer through a whole subtree. Groups combine down the
// hierarchy (alphas multiply, the flags must all allow) unless a group ignores its
// parent groups, which starts the combination afresh at that group.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Selectables below are interactable only while every group above allows it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // When false, graphics below are not ray-cast targets: the pointer reaches what lies
    // beneath them.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The combined effect of the enabled groups on `object` and its ancestors.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Tessaly::Platform
