/*
 * A script is text with one timed step per line; Parse turns it into steps sorted by time or
 * refuses it with an error that names the line. Apply then takes the current time and runs the
 * steps that have come due, feeding taps, drags and typed text to the input side and handing the
 * other steps to the callbacks in Hooks. The tests record those callbacks as strings, so order and
 * arguments are compared together. The scene dump and the command-line options of headless runs
 * are tested here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/InputScript.h"
#include "platform/headless/SceneDump.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"
#include "platform/widgets/InputField.h"

using namespace Tessaly::Platform;

// Comment lines, blank lines and a comment after a step yield no steps of their own, so five lines
// of text give three steps.
TEST(InputScriptTest, ParsesStepsAndRejectsBadLines) {
    std::string error;
    auto script =
        InputScript::Parse("# a comment\n\n0.5 tap 10 20\n0.1 pause  # early\n1 drag 0 0 100 0 0.5\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Steps().size(), 3u);
    EXPECT_EQ(script->Steps()[0].action, InputStep::Action::Pause) << "steps are sorted by time";
    // Index 2 is the drag at 1 s; the number after its two points is how long it lasts, in
    // seconds.
    EXPECT_EQ(script->Steps()[2].duration, 0.5);

    struct Case {
        const char* text;
        const char* error;
    };
    // Both lines of the third text lack arguments, and the error names the first of them. The last
    // text has a known action but a negative time.
    for (const Case& c :
         {Case{"tap 1 2", "line 1: expected a time"}, Case{"1 fly", "line 1: unknown action 'fly'"},
          Case{"0 tap\n1 tap 1", "line 1: bad arguments for 'tap'"},
          Case{"-1 quit", "line 1: bad arguments"}}) {
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Clock shifts add up in time order, on top of the frame time that has passed by each step. Parse
// checks that sum from the given start, so a script that would leave the years 1 to 9999 is
// refused before it runs.
TEST(InputScriptTest, AClockStepThatLeavesTheCalendarIsRefusedByItsLine) {
    const std::int64_t start2026 = 1'767'268'800'000;  // 2026-01-01T12:00:00Z
    // Noon on the calendar's last day leaves 12 hours, or 43200 s: a shift of 3600 fits, 86400
    // does not, and a step at 50000 s is too late even with a shift of 0.
    const std::int64_t lastDay =
        DateTime::FromParts(9999, 12, 31, 12, 0, 0, 0, DateTimeKind::Utc)->ToUnixMs();
    struct Case {
        const char* text;
        std::int64_t start;
        int refusedLine;  // 0: accepted
    };
    for (const Case& c : {
             Case{"1 clock 3600\n2 clock -3600\n", start2026, 0}, Case{"1 clock 1e12\n", start2026, 1},
             Case{"1 clock -7e10\n", start2026, 1},  // before the year 1
             Case{"1 clock -6e10\n", start2026, 0},  // the year 125
             Case{"1 clock 2e11\n2 clock 2e11\n", start2026, 2},
             Case{"2 clock -2e11\n1 clock 2e11\n", start2026, 0},  // forth, then back, in time order
             Case{"2 clock 2e11\n1 clock 1e11\n", start2026, 1}, Case{"1 clock 86400\n", lastDay, 1},
             Case{"1 clock 3600\n", lastDay, 0},
             Case{"50000 clock 0\n", lastDay, 1},  // frame time moves the clock too
         }) {
        std::string error;
        auto script = InputScript::Parse(c.text, error, c.start);
        if (c.refusedLine == 0) {
            EXPECT_TRUE(script) << c.text << error;
            continue;
        }
        EXPECT_FALSE(script) << c.text;
        EXPECT_EQ(error, "line " + std::to_string(c.refusedLine) +
                             ": the clock would leave the calendar (years 1 to 9999) at this step")
            << c.text;
    }
}

TEST(InputScriptTest, FeedsPointerAndHooksAtTheirTimes) {
    Engine engine;
    std::string error;
    auto script = InputScript::Parse(
        "0.1 tap 5 5\n0.2 drag 0 0 100 0 0.2\n0.3 pause\n0.5 clock -60\n0.6 offline\n", error);
    ASSERT_TRUE(script);
    std::vector<std::string> seen;
    InputScript::Hooks hooks;
    hooks.pause = [&](bool p) { seen.push_back(p ? "pause" : "resume"); };
    hooks.clock = [&](double s) { seen.push_back("clock " + std::to_string(static_cast<int>(s))); };
    hooks.reachability = [&](bool online) { seen.push_back(online ? "online" : "offline"); };

    int taps = 0;
    bool dragReleasedAtEnd = false;
    for (int frame = 0; frame < 10; ++frame) {
        // Apply comes before Tick, so the pointer state read after the tick already reflects the
        // steps fed for this frame.
        script->Apply(engine.UnscaledTime(), hooks);
        engine.Tick(0.1f);
        PointerInput& p = PointerInput::Current();
        // A tap is pressed and released within one frame. The drag spreads its press and release
        // over 0.2 s, so it does not count here.
        if (p.PressedThisFrame() && p.ReleasedThisFrame()) ++taps;
        if (p.ReleasedThisFrame() && p.Position() == Vec2(100, 0)) dragReleasedAtEnd = true;
    }
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(dragReleasedAtEnd);
    // Each step fires once although Apply runs on every frame, and the taps and drags do not
    // appear because they bypass the hooks.
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "clock -60", "offline"}));
    EXPECT_TRUE(script->Finished());
}

TEST(InputScriptTest, ASignInStepSetsHowTheNextFacebookSignInEnds) {
    Engine engine;
    std::string error;
    auto script = InputScript::Parse(
        "0.1 signin facebook alice\n0.2 signin facebook cancel\n0.3 signin facebook fail Network is down  \n",
        error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    InputScript::Hooks hooks;
    hooks.signIn = [&](const std::string& platform, const std::string& what, const std::string& text) {
        seen.push_back(platform + "/" + what + "/" + text);
    };
    // One late call runs all three overdue steps, in time order.
    script->Apply(1.0, hooks);
    // A plain name arrives as the kind "user". The failure text keeps its inner spaces but loses
    // the trailing ones, and cancel carries an empty text.
    EXPECT_EQ(seen, (std::vector<std::string>{"facebook/user/alice", "facebook/cancel/",
                                              "facebook/fail/Network is down"}));

    for (const char* bad : {"1 signin", "1 signin facebook", "1 signin twitter bob"}) {
        EXPECT_FALSE(InputScript::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("bad arguments for 'signin'"), std::string::npos) << error;
    }
}

TEST(SceneDumpTest, ListsActiveObjectsWithPaths) {
    Engine engine;
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->CreateChild("Shown");
    canvas->CreateChild("Hidden")->SetActive(false);
    // A describer can add its own fields to an object's entry; this one marks a single object,
    // which shows that the entry matches the object passed in.
    SceneDump::AddDescriber([](const SceneObject& o, nlohmann::json& e) {
        if (o.Name() == "Shown") e["text"] = "hello";
    });
    nlohmann::json dump = SceneDump::Capture();
    // Describers are held statically, so they are cleared before the assertions: a failing ASSERT
    // leaves the test at once and would skip a later cleanup.
    SceneDump::ClearDescribers();
    const auto& objects = dump["scenes"][0]["objects"];
    ASSERT_EQ(objects.size(), 1u);
    // Children are nested inside their parent's entry, and the inactive child is left out
    // altogether.
    ASSERT_EQ(objects[0]["children"].size(), 1u);
    EXPECT_EQ(objects[0]["children"][0]["path"], "Canvas/Shown");
    EXPECT_EQ(objects[0]["children"][0]["text"], "hello");
}

#include "platform/headless/RunOptions.h"

TEST(RunOptionsTest, ParsesKnownDeclaredAndRejectsBad) {
    std::string error;
    // A declared option brings its name, the label for its value and its help text. Parse stores
    // the value in `extra` under the full name, dashes included, and Usage prints name and label
    // together.
    std::vector<RunOptions::Declared> declared = {{"--backend-db", "FILE", "the local backend's database"}};
    auto options = RunOptions::Parse(
        {"--headless", "--seed", "42", "--frame-dt", "0.02", "--frames", "10", "--backend-db", "/tmp/b.db"},
        error, declared);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_FLOAT_EQ(options->frameDt, 0.02f);
    EXPECT_EQ(options->frames, 10);
    EXPECT_EQ(options->extra.at("--backend-db"), "/tmp/b.db");

    // The cases cover text that is not a number, a zero frame step, missing values, an unknown
    // option, and times that are negative or not finite.
    for (auto bad : std::vector<std::vector<std::string>>{{"--seed", "x"},
                                                          {"--frame-dt", "0"},
                                                          {"--frames"},
                                                          {"--nope"},
                                                          {"--backend-db"},
                                                          {"--frame-dt", "nan"},
                                                          {"--frame-dt", "inf"},
                                                          {"--seconds", "nan"},
                                                          {"--seconds", "inf"},
                                                          {"--seconds", "-1"}}) {
        EXPECT_FALSE(RunOptions::Parse(bad, error, declared)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
    // An empty value would quietly mean the default (the player's own data folder).
    for (const char* option : {"--data-dir", "--input", "--clock", "--dump-tree", "--backend-db"}) {
        EXPECT_FALSE(RunOptions::Parse({option, ""}, error, declared)) << option;
        EXPECT_EQ(error, std::string(option) + " needs a value, not an empty text");
    }
    EXPECT_NE(RunOptions::Usage(declared).find("--backend-db FILE"), std::string::npos);
}

TEST(RunOptionsTest, ThePlatformOptionPicksThePhoneByItsEverydayName) {
    std::string error;
    // Without the option the platform stays unset, so a caller can tell "not chosen" from a
    // choice.
    EXPECT_EQ(RunOptions::Parse({}, error)->platform, std::nullopt);
    struct Case {
        const char* name;
        RuntimePlatform platform;
    };
    for (const Case& c : std::vector<Case>{{"android", RuntimePlatform::Android},
                                           {"ios", RuntimePlatform::IPhonePlayer},
                                           {"macos", RuntimePlatform::OSXPlayer}}) {
        auto options = RunOptions::Parse({"--platform", c.name}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->platform, c.platform) << c.name;
    }
    // The enum's own spelling is not accepted as a name; the error lists the accepted ones and
    // quotes what was given.
    EXPECT_FALSE(RunOptions::Parse({"--platform", "IPhonePlayer"}, error));
    EXPECT_EQ(error, "--platform takes android, ios or macos, not 'IPhonePlayer'");
    EXPECT_NE(RunOptions::Usage().find("--platform NAME"), std::string::npos);
}

TEST(InputScriptTest, BackendAnswersMayNameOneCall) {
    Engine engine;
    std::string error;
    // Both steps are due at 0, and steps with equal times keep the order of their lines.
    auto script = InputScript::Parse("0 no-answer UpdateUserData\n0 answer\n", error);
    ASSERT_TRUE(script) << error;
    std::vector<std::pair<bool, std::string>> seen;
    InputScript::Hooks hooks;
    hooks.backendAnswers = [&](bool answering, const std::string& call) {
        seen.emplace_back(answering, call);
    };
    script->Apply(0.0, hooks);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(false, std::string("UpdateUserData")));
    // Without a call name the hook gets an empty string, which is how a step for no particular
    // call looks to it.
    EXPECT_EQ(seen[1], std::make_pair(true, std::string()));
}

TEST(InputScriptTest, AdvertStepsNameTheFillOrTheNextAdvertsOutcome) {
    std::string error;
    auto script =
        InputScript::Parse("0 ad no-fill\n0 ad fill\n0 ad watch\n0 ad skip\n0 ad fail\n0 ad click\n", error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    InputScript::Hooks hooks;
    hooks.advert = [&](const std::string& what) { seen.push_back(what); };
    Engine engine;
    script->Apply(0.0, hooks);
    // The hook gets each word unchanged; Parse has already refused a missing or unknown one.
    EXPECT_EQ(seen, (std::vector<std::string>{"no-fill", "fill", "watch", "skip", "fail", "click"}));
    for (const char* bad : {"0 ad", "0 ad later"}) {
        EXPECT_FALSE(InputScript::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("bad arguments for 'ad'"), std::string::npos) << error;
    }
}

TEST(InputScriptTest, OutsideServiceStepsReachTheirHooks) {
    std::string error;
    auto script = InputScript::Parse(
        "0 notifications off\n0 notifications on\n0 prediction Valuable\n0 prediction fail\n"
        "0 review fail\n0 review ok\n",
        error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    InputScript::Hooks hooks;
    hooks.notifications = [&](bool available) { seen.push_back(available ? "on" : "off"); };
    hooks.prediction = [&](const std::string& answer) { seen.push_back(answer); };
    // The flag here means failing, so "ok" arrives as false, while the notifications flag is true
    // for "on".
    hooks.review = [&](bool failing) { seen.push_back(failing ? "review fail" : "review ok"); };
    Engine engine;
    script->Apply(0.0, hooks);
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on", "Valuable", "fail", "review fail", "review ok"}));
    // A prediction is refused only for its missing word here, since "Valuable" and "fail" both
    // pass through as given; the other two steps also refuse an unknown word.
    for (const char* bad : {"0 notifications", "0 notifications maybe", "0 prediction", "0 review later"}) {
        EXPECT_FALSE(InputScript::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("bad arguments"), std::string::npos) << error;
    }
}

TEST(InputScriptTest, PurchaseStepsNameTheNextOutcomeAnUnaskedDeliveryOrTheInitialisation) {
    std::string error;
    auto script = InputScript::Parse(
        "0 iap deliver\n0 iap cancel\n0 iap fail\n0 iap pending\n0 iap deliver gem_pack_2\n"
        "0 iap init-fail\n0 iap init-ok\n",
        error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    InputScript::Hooks hooks;
    hooks.purchases = [&](const std::string& what, const std::string& productId) {
        // Both deliver steps arrive with the same word, and only the product id tells them apart:
        // it is empty for the next purchase's outcome and filled for an unasked delivery.
        seen.push_back(productId.empty() ? what : what + " " + productId);
    };
    Engine engine;
    script->Apply(0.0, hooks);
    EXPECT_EQ(seen, (std::vector<std::string>{"deliver", "cancel", "fail", "pending", "deliver gem_pack_2",
                                              "init-fail", "init-ok"}));
    for (const char* bad : {"0 iap", "0 iap refund", "0 iap gem_pack_2"}) {
        EXPECT_FALSE(InputScript::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("bad arguments for 'iap'"), std::string::npos) << error;
    }
}

TEST(InputScriptTest, LoadsOnlyRegularFilesOfScriptSize) {
    Tessaly::Platform::Testing::TempFolder folder;
    folder.Write("script.txt", "1 quit\n");
    // One byte past the limit, and all of it a single comment line, so the size alone is the
    // reason to refuse it.
    folder.Write("big.txt", std::string(InputScript::MAX_SCRIPT_BYTES + 1, '#'));
    std::string error;
    EXPECT_TRUE(InputScript::Load(folder.File("script.txt"), error)) << error;
    // A folder, an endless device, an oversized file and a missing one. Reading the device to its
    // end would never finish, so Load has to refuse it without trying that.
    for (const std::string& bad :
         {folder.Path(), std::string("/dev/zero"), folder.File("big.txt"), folder.File("none")}) {
        EXPECT_FALSE(InputScript::Load(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(InputScriptTest, TypeGivesTheFocusedInputTheRestOfItsLine) {
    Engine engine;
    std::string error;
    EXPECT_FALSE(InputScript::Parse("0 type\n", error)) << "a type step needs its text";
    // The text runs to the end of the line: the space between the words stays and the one at the
    // end is cut.
    auto script = InputScript::Parse("0.1 type Swish Vale \n0.2 type again\n", error);
    ASSERT_TRUE(script) << error;
    SceneObject* object = SceneObject::Create("Name");
    auto* field = object->AddBehaviour<InputField>();
    std::vector<std::string> changed;
    field->ValueChanged.Add([&changed](const std::string& text) { changed.push_back(text); });
    InputScript::Hooks hooks;
    // Typed text goes to the field that is active when the step runs, so the field must be
    // activated before Apply.
    field->Activate();
    script->Apply(0.1, hooks);
    EXPECT_EQ(field->GetText(), "Swish Vale");
    field->Deactivate();
    script->Apply(0.2, hooks);
    // The whole text arrives as one change, not one per character, and the second step is used up
    // without reaching the inactive field.
    EXPECT_EQ(changed, std::vector<std::string>{"Swish Vale"}) << "nothing is focused at the second";
}
