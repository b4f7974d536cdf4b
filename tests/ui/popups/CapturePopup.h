#pragma once

#include <memory>

#include "ui/popups/KPopup.h"

namespace Tessaly::Swishvale::Testing {

// A popup of record `TData` that keeps the record it was last shown with and draws nothing.
template <typename TData>
class CapturePopup : public UI::KPopup<TData> {
public:
    std::shared_ptr<TData> shown;

protected:
    void OnShow() override { shown = this->Data(); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Testing
