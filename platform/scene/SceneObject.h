#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Platform {

class Scene;

// A node of the scene tree. It owns its behaviours and its children; destroying it destroys
// the whole subtree at the end of the frame. An object belongs to a loaded scene only once
// it is attached to one: a detached object (being built by a template) runs no hooks.
class SceneObject : public Trackable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Creates a root object in the active scene.
    static SceneObject* Create(std::string name);
    // Destroys the object and its subtree at the end of this frame.
    static void Destroy(SceneObject* object);
    // The first object, active in the hierarchy, with this name or path ("Canvas/Popup/Title").
    static SceneObject* Find(std::string_view nameOrPath);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    bool IsPendingDestroy() const { return _pendingDestroy; }
    bool IsAttached() const { return _scene != nullptr; }
    Scene* GetScene() const { return _scene; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // --- hierarchy ---
    SceneObject* Parent() const { return _parent; }
    SceneObject* Root();
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(std::size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    // Creates a child at the end of the child list, at the parent's origin.
    SceneObject* CreateChild(std::string name);
    // Adopts a detached object (a fresh template instance) as the last child.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // Moves this object under `parent` (nullptr: the root of its scene). With
    // `keepWorldPosition` the world position and rotation stay where they were.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a descendant by path relative to this object.
    SceneObject* FindChild(std::string_view nameOrPath) const;
    // "Root/Child/Grandchild".
    std::string Path() const;
    bool IsDescendantOf(const SceneObject* ancestor) const;

    // --- behaviours ---
    template <typename T, typename... A>
    T* AddBehaviour(A&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto behaviour = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = behaviour.get();
        Attach(std::move(behaviour));
        return raw;
    }

    // The first live behaviour that is a T, or nullptr. Layout and input ask the same few
    // questions of every object each frame, so each answer is kept until the object's
    // behaviours change.
    template <typename T>
    T* Get() const {
        const std::type_info* type = &typeid(T);
        for (const Found& found : _found)
            if (found.type == type) return static_cast<T*>(found.behaviour);
        T* result = nullptr;
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->IsPendingDestroy()) {
                result = t;
                break;
            }
        _found.push_back({type, const_cast<std::remove_const_t<T>*>(result)});
        return result;
    }
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->IsPendingDestroy()) found.push_back(t);
        return found;
    }
    // This object first, then up the parent chain.
    template <typename T>
    T* GetInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy && IsAttached()) return nullptr;
        if (T* t = Get<T>()) return t;
        for (auto& c : _children)
            if (T* t = c->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

    // --- for the UI's rect walk ---
    // Whether something at or below this object moved, or had its behaviours or children
    // changed, since the walk last passed here. A change marks its object and every parent up
    // to the root (the walk clears only what it visits, so a mark may not stop at a marked
    // parent); the walk skips a subtree where nothing changed.
    bool ChangedSinceWalk() const { return _changedSinceWalk; }
    void MarkChanged() const {
        for (const SceneObject* o = this; o; o = o->_parent) o->_changedSinceWalk = true;
    }
    void ClearChanged() const { _changedSinceWalk = false; }

private:
    friend class Behaviour;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy && IsAttached()) return;
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->IsPendingDestroy()) found.push_back(t);
        for (auto& c : _children) c->CollectInChildren<T>(found, includeInactive);
    }

    void Attach(std::unique_ptr<Behaviour> behaviour);
    // Recomputes active-in-hierarchy for the subtree and runs the enable and disable hooks.
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    void MarkPendingDestroy();
    // The kept answers of Get go stale when a behaviour is added or starts being destroyed.
    void ForgetFound() const {
        _found.clear();
        MarkChanged();
    }
    // Runs disable and destroy hooks of the subtree, depth first, parents before children.
    void RunDestroyHooks();
    std::unique_ptr<SceneObject> DetachFromParent();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _pendingDestroy = false;
    mutable bool _changedSinceWalk = true;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    // Get's answers: the asked type and what it found (nullptr included).
    struct Found {
        const std::type_info* type;
        void* behaviour;
    };
    mutable std::vector<Found> _found;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

}  // namespace Tessaly::Platform
