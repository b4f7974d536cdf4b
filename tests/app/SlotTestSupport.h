#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App::Testing {

// One slot of a scene container, through Need (owner "Caller", step "OnUse") and through the
// container's quiet Find, both seen as TBase, with the name its skip line writes.
template <typename TBase>
struct SlotCase {
    std::string_view Name;
    TBase* (*Needed)();
    TBase* (*Found)();
};
template <auto S, typename TBase, typename TContainer>
SlotCase<TBase> CaseOf(std::string_view name) {
    return {name, []() -> TBase* { return App::Need<S>("Caller", "OnUse"); },
            []() -> TBase* { return TContainer::template Find<S>(); }};
}

// Outside the container's scene every slot is found empty without a line, and Need writes its
// one named skip line.
template <typename TBase, std::size_t N>
void ExpectEachSlotSkipsByName(const Platform::LogCapture& log, const SlotCase<TBase> (&cases)[N]) {
    for (const SlotCase<TBase>& slot : cases) {
        SCOPED_TRACE(slot.Name);
        EXPECT_EQ(slot.Found(), nullptr);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", slot.Name), 0) << "a find writes no line";
        EXPECT_EQ(slot.Needed(), nullptr);
        EXPECT_EQ(Core::MissingLine::Count(log, "Caller", slot.Name), 1);
        EXPECT_TRUE(log.Contains("[Caller] - OnUse: " + std::string(slot.Name) + " is missing, skipped"));
    }
}

}  // namespace Tessaly::Swishvale::App::Testing
