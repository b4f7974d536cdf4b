#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/ProcessReset.h"

namespace {

// Every test starts from the statics a fresh process has, whatever ran before it, so no
// result depends on the order the tests run in (CTest runs each group shuffled too). The
// reset runs again once the test's fixture is gone, so the last test leaves no static
// pointing into its folders or objects either.
class ProcessResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Tessaly::Platform::ProcessReset::All(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Tessaly::Platform::ProcessReset::All(); }
};

}  // namespace

// The one main of every test program.
int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetListener);
    return RUN_ALL_TESTS();
}
