/*
 * Checks that a reader over a JSON object hands out typed values and remembers the first one that
 * does not fit, so that a function can read all it needs and ask for the verdict once. One test
 * reads values that fit and expects Ok() to hold. The other runs a table of bad parameters and
 * compares Problem() and the result built by Fail().
 */
#include <gtest/gtest.h>

#include "backendsim/FunctionParameters.h"

namespace Tessaly::BackendSim {
namespace {

TEST(FunctionParametersTest, ReadsWhatFitsAndNamesTheFirstProblem) {
    const Json parameters = {{"ItemInstanceId", "A1"},   {"Count", 3},  {"IsTutorialMatch", true},
                             {"Rewards", Json::array()}, {"Empty", ""}, {"Nothing", nullptr}};
    FunctionParameters in(parameters);
    EXPECT_EQ(in.Text("ItemInstanceId"), "A1");
    EXPECT_EQ(in.Int("Count", 0, 10), 3);
    EXPECT_TRUE(in.Bool("IsTutorialMatch"));
    EXPECT_TRUE(in.Array("Rewards").is_array());
    // The flag lets an empty text through; Text() refuses the same value with "must not be empty".
    EXPECT_EQ(in.OptionalText("Empty", true), "");
    EXPECT_FALSE(in.OptionalInt("Nothing")) << "null counts as absent";
    EXPECT_FALSE(in.OptionalBool("Missing"));
    EXPECT_TRUE(in.Ok());
}

TEST(FunctionParametersTest, RefusesEveryValueThatDoesNotFit) {
    // Each problem is the exact text expected. A count of 3.0 is refused although it is whole, and
    // 18446744073709551615 lies above the signed 64-bit range, so it is out of range even with no
    // bounds given.
    struct Case {
        Json parameters;
        std::function<void(FunctionParameters&)> read;
        const char* problem;
    } cases[] = {
        {Json::object(), [](FunctionParameters& in) { in.Text("CourtId"); }, "CourtId: missing"},
        {{{"CourtId", nullptr}}, [](FunctionParameters& in) { in.Text("CourtId"); }, "CourtId: missing"},
        {{{"CourtId", ""}}, [](FunctionParameters& in) { in.Text("CourtId"); }, "CourtId: must not be empty"},
        {{{"CourtId", 7}}, [](FunctionParameters& in) { in.Text("CourtId"); }, "CourtId: expected a text"},
        {{{"Count", "3"}}, [](FunctionParameters& in) { in.Int("Count"); }, "Count: expected a whole number"},
        {{{"Count", 3.0}}, [](FunctionParameters& in) { in.Int("Count"); }, "Count: expected a whole number"},
        {{{"Count", -1}}, [](FunctionParameters& in) { in.Int("Count", 0, 5); }, "Count: out of range 0..5"},
        {{{"Count", 18446744073709551615ull}},
         [](FunctionParameters& in) { in.Int("Count"); },
         "Count: out of range"},
        {{{"Flag", 1}}, [](FunctionParameters& in) { in.Bool("Flag"); }, "Flag: expected true or false"},
        {{{"MatchType", "normal"}},
         [](FunctionParameters& in) {
             in.OneOf("MatchType", {"Normal", "Blacktop"});
         },
         "MatchType: unknown value \"normal\""},
        {{{"List", Json::object()}},
         [](FunctionParameters& in) { in.Array("List"); },
         "List: expected a list"},
        {{{"Record", Json::array()}},
         [](FunctionParameters& in) { in.Object("Record"); },
         "Record: expected an object"},
        {{{"A", 1}, {"B", 2}},
         [](FunctionParameters& in) {
             // Both values are numbers, so both reads fail, and the problem of A must survive the
             // one of B.
             in.Text("A");
             in.Text("B");
         },
         "A: expected a text"},
        {Json::array(), [](FunctionParameters&) {}, "the parameters are not an object"},
    };
    for (const Case& c : cases) {
        FunctionParameters in(c.parameters);
        // The last case reads nothing: an array in place of the object has to be noticed without a
        // read.
        c.read(in);
        ASSERT_FALSE(in.Ok()) << c.problem;
        EXPECT_EQ(in.Problem(), c.problem);
        CloudFunctionResult failure = in.Fail();
        EXPECT_FALSE(failure.IsSuccess());
        EXPECT_EQ(failure.StatusCode(), CloudFunctionStatus::BAD_PARAMETERS);
        // Searched rather than compared, so the message may say more than the problem.
        EXPECT_NE(failure.Message().find(c.problem), std::string::npos);
    }
}

}  // namespace
}  // namespace Tessaly::BackendSim
