/*
 * Implements the object tree: each attached object is owned by its parent's child list or its
 * scene's root list, and points back with raw _parent and _scene pointers. RefreshActive works out
 * the effective active state from those links and drives the behaviours' Activate and Deactivate,
 * so code that moves an object fixes the links first and refreshes last. Destroy marks a subtree
 * and queues it; RunDestroyHooks then runs the disable and destroy hooks while the objects still
 * exist.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// "A/B/C" gives "A" with rest "B/C"; "A" and "A/" both leave rest empty. The results are views
// into the caller's text and copy nothing.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
    // Children first, then behaviours; hooks have already run (or never did, for an object
    // that was never attached).
    _children.clear();
    _behaviours.clear();
}

SceneObject* SceneObject::Create(std::string name) {
    return Engine::Current().Scenes().ActiveScene()->CreateObject(std::move(name));
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object || object->_pendingDestroy) return;
    // The whole subtree is marked at once, so a later Destroy on one of its children returns early
    // and is not queued again.
    object->MarkPendingDestroy();
    Engine::Current().QueueDestroy(object);
}

// A plain name is searched through whole trees, while the first part of a path has to name a root.
// Roots of loaded scenes come before persistent ones, and inactive matches are passed over.
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    std::string_view rest;
    std::string_view first = FirstSegment(nameOrPath, rest);
    for (SceneObject* root : Engine::Current().Scenes().AllRootObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        if (rest.empty()) {
            if (root->Name() == first) return root;
            // A plain name may be any active object of the tree.
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                if (o->ActiveInHierarchy() && o->Name() == first) return o;
                // Pushed in reverse, so the first child is popped first and the search visits a
                // parent, then its children in sibling order.
                for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it)
                    stack.push_back(it->get());
            }
        } else if (root->Name() == first) {
            SceneObject* found = root->FindChild(rest);
            if (found && found->ActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

// An object counts as active when it is in a scene that is not being built, its own flag is set
// and its parent, if it has one, is active. If the result is unchanged the walk ends here, since
// the children depend only on this state and their own flags. The loops use indexes because a hook
// may add behaviours or children, which can reallocate the vectors.
void SceneObject::RefreshActive() {
    bool attached = _scene != nullptr && !_scene->_building;
    bool now = attached && _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) {
        // Nothing changed here, but a behaviour added while building may still wait.
        if (now)
            for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->Activate();
        return;
    }
    // Stored before the hooks run, so a hook that calls SetActive compares against the new state.
    _activeInHierarchy = now;
    if (now) {
        // Stops as soon as a hook hides the object, so the remaining behaviours are not enabled on
        // an inactive one.
        for (std::size_t i = 0; i < _behaviours.size() && _activeInHierarchy; ++i) _behaviours[i]->Activate();
    } else {
        for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->Deactivate();
        // Comes after the OnDisable hooks, so a routine started in one of them is stopped too.
        if (Engine::HasCurrent()) Engine::Current().Routines().StopAllOnObject(this);
    }
    // A hook may have flipped this object again; the children follow the current state.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->_parent = this;
    _children.push_back(std::move(child));
    raw->MarkChanged();
    raw->SetSceneRecursive(_scene);
    // On a detached parent _scene is null, so the child stays inactive and its hooks wait until
    // the tree is attached.
    raw->RefreshActive();
    return raw;
}

// Needs a parent or a scene; callers check for a fully detached object first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return _parent ? _parent->_children : _scene->_roots;
}

// Hands ownership to the caller, so dropping the result deletes the object. _scene keeps its old
// value until the caller sets a new one.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    if (!_parent && !_scene) return nullptr;
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    MarkChanged();
    _parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        Log::Error("[SceneObject] - SetParent: would make a cycle (Object: {0})", _name);
        return;
    }
    // Read before detaching, while the old parent still determines the world position.
    Vec3 position = _transform.Position();
    float rotation = _transform.Rotation();
    Scene* scene = _scene;
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) {
        Log::Error("[SceneObject] - SetParent: a detached object is adopted with AddChild (Object: {0})",
                   _name);
        return;
    }
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        SetSceneRecursive(parent->_scene);
    } else {
        // A null parent makes the object a root of the scene it is already in.
        scene->_roots.push_back(std::move(self));
    }
    MarkChanged();
    if (keepWorldPosition) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }
    // Runs last, so hooks see the final parent, scene and position.
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    if (!_parent && !_scene) return 0;
    auto& list = const_cast<SceneObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& list = SiblingList();
    int from = SiblingIndex();
    // The object itself is in the list, so the upper bound is at least 0. With four siblings, -1
    // becomes 0 and 9 becomes 3.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target needs no correction after the erase: moving A to 2 in A, B, C, D leaves B, C, D
    // and then gives B, C, A, D.
    list.insert(list.begin() + to, std::move(self));
    MarkChanged();
}

void SceneObject::SetAsLastSibling() {
    if (!_parent && !_scene) return;
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

// Looks at direct children only for a plain name, and ignores whether they are active. Siblings
// may share a name: for "A/B", if the first A has no B, the next A is tried.
SceneObject* SceneObject::FindChild(std::string_view nameOrPath) const {
    std::string_view rest;
    std::string_view first = FirstSegment(nameOrPath, rest);
    for (auto& c : _children) {
        if (c->_name != first) continue;
        if (rest.empty()) return c.get();
        if (SceneObject* found = c->FindChild(rest)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// An object is not its own descendant, which is why SetParent tests for itself separately.
bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* raw = behaviour.get();
    raw->_object = this;
    _behaviours.push_back(std::move(behaviour));
    ForgetFound();
    // Activate reads _object, so the link is set first. On an inactive object it does nothing, and
    // RefreshActive calls it again later.
    raw->Activate();
}

// Changes the pointers only; the active state is not worked out again here.
void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

void SceneObject::MarkPendingDestroy() {
    _pendingDestroy = true;
    ForgetFound();
    for (auto& b : _behaviours) b->_pendingDestroy = true;
    for (auto& c : _children) c->MarkPendingDestroy();
}

// Runs for queued objects and unloaded scenes alike, so it sets the pending flags itself. Hooks go
// from parent to children, whereas the destructor frees children first.
void SceneObject::RunDestroyHooks() {
    _pendingDestroy = true;
    ForgetFound();
    if (Engine::HasCurrent()) Engine::Current().Routines().StopAllOnObject(this);
    // A separate pass, so the object's behaviours have had OnDisable before the first OnDestroy
    // runs.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i].get();
        b->_pendingDestroy = true;
        b->Deactivate();
    }
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i].get();
        // A behaviour whose OnCreate did not run gets no OnDestroy.
        if (b->_created) {
            b->OnDestroy();
            Engine::Current().Unregister(b);
            // Keeps the destructor from unregistering a second time.
            b->_created = false;
        }
    }
    _activeInHierarchy = false;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

}  // namespace Tessaly::Platform
