#pragma once

#include <memory>
#include <string>

#include "framework/core/KBehaviourEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KObject.h"

namespace Tessaly::Core::Behaviours {

// What an owner (the popup manager, a parent view) sees of any view: its show and hide
// events, the name the owner gives it, its data, and the four template operations.
//
// IKBehaviour<> is the untyped interface; IKBehaviour<TData> adds the typed SetData. The
// typed one derives from the untyped one virtually, so an interface that extends
// IKBehaviour<> (a popup's) must derive from it virtually too; a view then has one set of
// events whichever interface it is reached through.
template <typename TData = void>
class IKBehaviour;

template <>
class IKBehaviour<void> {
public:
    virtual ~IKBehaviour() = default;

    // Raised with the view as sender at the end of Show, and near the end of Hide while
    // Data is still set. Raised directly: with no subscriber nothing happens.
    KEventHandler<KBehaviourShowEventArgs> OnShowEvent;
    KEventHandler<KBehaviourHideEventArgs> OnHideEvent;

    // A name the owner gives the view; the view itself does not use it.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    // True from Show to Hide.
    virtual bool Visible() const = 0;

    virtual void SetData(KObject data) = 0;
    virtual void Show() = 0;
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
};

template <typename TData>
class IKBehaviour : public virtual IKBehaviour<void> {
public:
    using IKBehaviour<void>::SetData;
    virtual void SetData(std::shared_ptr<TData> data) = 0;
};

}  // namespace Tessaly::Core::Behaviours
