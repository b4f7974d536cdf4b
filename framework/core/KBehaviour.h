#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/IKBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KObject.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Core::Behaviours {

// The base of the game's scene views that present a data record: set its data, show it,
// refresh it and hide it. Each operation calls one hook the derived view implements.
// Showing activates the view's scene object and hiding deactivates it; both raise an event.
//
//     class BadgeView : public KBehaviour<BadgeData> { ... };   // a typed record
//     class LobbySceneInitializer : public KBehaviour<> { ... };  // untyped data
//
// Show, in order: Visible set; the object activated; OnShow (the object is already
// active); OnShowEvent when subscribed.
// Hide, in order: OnHide (the object still active, Data still set); Visible cleared; the
// object deactivated; OnHideEvent when subscribed (handlers still see Data); Data cleared.
// Neither tests Visible first: Show on a shown view runs OnShow and raises the event again,
// Hide on a hidden view runs OnHide and raises its event again. A view shown again after
// Hide needs SetData again.
template <typename TData = void>
class KBehaviour;

// Untyped data: SetData stores any record and runs OnSetData once per call.
template <>
class KBehaviour<void> : public Platform::Behaviour, public virtual IKBehaviour<void> {
public:
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) final { _name = std::move(name); }
    bool Visible() const final { return _visible; }
    const KObject& Data() const { return _data; }

    void SetData(KObject data) final;
    void Show() final;
    void Refresh() final;
    void Hide() final;

protected:
    virtual void OnSetData(const KObject& data) = 0;
    virtual void OnShow() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnHide() = 0;

private:
    bool _visible = false;
    KObject _data;
    std::string _name;
};

// A typed record: SetData stores it and runs no hook (the view reads Data in OnShow or
// OnRefresh). SetData with an untyped record of another type leaves the data empty.
template <typename TData>
class KBehaviour : public Platform::Behaviour, public virtual IKBehaviour<TData> {
    static_assert(std::derived_from<TData, KBehaviourData>, "a view's record derives from KBehaviourData");

public:
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) final { _name = std::move(name); }
    bool Visible() const final { return _visible; }
    const std::shared_ptr<TData>& Data() const { return _data; }

    void SetData(std::shared_ptr<TData> data) final { _data = std::move(data); }
    // A record of a type derived from TData, as it stands.
    template <typename U>
    requires(std::derived_from<U, TData> && !std::same_as<U, TData>) void SetData(std::shared_ptr<U> data) {
        SetData(std::shared_ptr<TData>(std::move(data)));
    }
    void SetData(std::nullptr_t) { SetData(std::shared_ptr<TData>()); }
    // The record when it is a TData; empty data for nothing or a record of another type.
    // (Popups reach it through their interface; a popup base may override it to forward.)
    void SetData(KObject data) override { SetData(data.As<TData>()); }

    void Show() final {
        _visible = true;
        Object().SetActive(true);
        OnShow();
        if (this->OnShowEvent.HasHandlers()) this->OnShowEvent.Raise(this, KBehaviourShowEventArgs{});
    }
    void Refresh() final { OnRefresh(); }
    void Hide() final {
        OnHide();
        _visible = false;
        Object().SetActive(false);
        if (this->OnHideEvent.HasHandlers()) this->OnHideEvent.Raise(this, KBehaviourHideEventArgs{});
        _data.reset();
    }

protected:
    virtual void OnShow() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnHide() = 0;

private:
    bool _visible = false;
    std::shared_ptr<TData> _data;
    std::string _name;
};

}  // namespace Tessaly::Core::Behaviours
