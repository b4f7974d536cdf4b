#pragma once

#include <concepts>

#include "framework/core/KEventArgs.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Core {

// Who raised an event: the publisher itself, or nullptr for a static class. Every manager,
// service, module, layer and scene behaviour is Trackable, so a handler can identify it or
// cast it to the publisher's type.
using KEventSender = Platform::Trackable*;

// The game's one event shape: a multicast list of handlers taking (sender, args). Handlers
// run in the order they were added; raising walks a snapshot, and a handler whose owner died
// is skipped. A subscriber adds through its Platform::Subscriptions and clears it where it
// stops listening:
//
//     Core::KEventHandler<BoxOpenedEventArgs> OnBoxOpenedEvent;              // publisher
//     _subscriptions.Add(box->OnBoxOpenedEvent, this, &BoxView::OnBoxOpened);  // OnRegister
//     _subscriptions.Clear();                                                  // OnUnRegister
//     Extensions::KExtensions::Raise(OnBoxOpenedEvent, this, args);           // publisher
//
// with `void BoxView::OnBoxOpened(Core::KEventSender sender, const BoxOpenedEventArgs& e)`.
template <typename TArgs = KEventArgs>
requires std::derived_from<TArgs, KEventArgs>
using KEventHandler = Platform::Event<KEventSender, const TArgs&>;

}  // namespace Tessaly::Core
