#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

// Readable failures: name=value, with the value's kind.
inline void PrintTo(const AnalyticsParameter& parameter, std::ostream* out) {
    *out << parameter.name << "=";
    std::visit(
        [out](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                *out << '"' << value << '"';
            else if constexpr (std::is_same_v<T, double>)
                *out << value << " (double)";
            else
                *out << value << " (int64)";
        },
        parameter.value);
}

}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics::Testing {

using Platform::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;

// A fresh data folder, the shared random seeded and the clock held still, for each test (the
// settings store and the SDK stand-in start fresh with every test).
class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DataFolder::Set(_folder.Path());
        Platform::Random::SetSeed(20240501);
        Platform::Clock::SetManual(1'714'557'600'000);
    }

    static const std::vector<Platform::AnalyticsEvent>& Events() {
        return Platform::Analytics::LoggedEvents();
    }

    // The event's own parameters, after checking that the two common ones close the list.
    static Params OwnParameters(const Platform::AnalyticsEvent& event, const std::string& playerId,
                                const std::string& sessionId) {
        Params own = event.parameters;
        EXPECT_GE(own.size(), 2u) << event.name;
        if (own.size() < 2) return own;
        EXPECT_EQ(own[own.size() - 2], (AnalyticsParameter{"Player_Id", playerId})) << event.name;
        EXPECT_EQ(own[own.size() - 1], (AnalyticsParameter{"Session_Id", sessionId})) << event.name;
        own.erase(own.end() - 2, own.end());
        return own;
    }

    Platform::Engine engine;
    Platform::Testing::TempFolder _folder;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics::Testing
