#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Typewriter.h"

using namespace Tessaly::Platform;

namespace {

// Ten letters a second: a frame of 0.1 s shows one more letter.
class TypewriterTest : public ::testing::Test {
protected:
    TypewriterTest() {
        SceneObject* object = SceneObject::Create("TxtInfo");
        text = object->AddBehaviour<Text>();
        typewriter = object->AddBehaviour<Typewriter>();
        typewriter->SetLettersPerSecond(10.0f);
        engine.Tick(0.0f);
    }
    // What the widget shows after each of `frames` frames of `seconds`.
    std::vector<std::string> Frames(int frames, float seconds = 0.1f) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Tick(seconds);
            shown.push_back(text->GetText());
        }
        return shown;
    }

    Engine engine;
    Text* text = nullptr;
    Typewriter* typewriter = nullptr;
};

TEST_F(TypewriterTest, RevealsLetterByLetterKeepingTagsAndCharactersWhole) {
    struct Case {
        const char* full;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"Hi\nyo", {"H", "Hi", "Hi\n", "Hi\ny", "Hi\nyo", "Hi\nyo"}},
        // "é" and "✓" are two and three bytes: never half a character.
        {"é✓!", {"é", "é✓", "é✓!"}},
        // A tag goes in with the letter after it, never cut; the last frame is the whole string.
        {"a<color=red>bc</color>", {"a", "a<color=red>b", "a<color=red>bc</color>"}},
        {"<b>x</b>", {"<b>x</b>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        typewriter->ShowText(c.full);
        EXPECT_EQ(text->GetText(), "") << "nothing before the first frame";
        EXPECT_EQ(Frames(static_cast<int>(c.frames.size())), c.frames);
        EXPECT_FALSE(typewriter->IsTyping());
    }
}

TEST_F(TypewriterTest, FollowsScaledFrameTimeAndPausesWhileInactive) {
    typewriter->ShowText("abcdef");
    Time::SetTimeScale(0.5f);
    EXPECT_EQ(Frames(2), (std::vector<std::string>{"", "a"})) << "half speed: a letter every two frames";
    Time::SetTimeScale(1.0f);
    typewriter->Object().SetActive(false);
    Frames(5);
    typewriter->Object().SetActive(true);
    EXPECT_EQ(Frames(1), (std::vector<std::string>{"ab"})) << "the hidden frames revealed nothing";
    // A long frame catches up, but never past the end.
    EXPECT_EQ(Frames(1, 3.0f), (std::vector<std::string>{"abcdef"}));
}

TEST_F(TypewriterTest, ANewTextRestartsAndSkipOrNoSpeedShowItWhole) {
    typewriter->ShowText("first");
    Frames(2);
    typewriter->ShowText("second");
    EXPECT_EQ(Frames(1), (std::vector<std::string>{"s"}));
    typewriter->SkipTypewriter();
    EXPECT_EQ(text->GetText(), "second");
    EXPECT_EQ(typewriter->ShownLetterCount(), 6);

    typewriter->SetLettersPerSecond(0.0f);
    typewriter->ShowText("at once");
    EXPECT_EQ(text->GetText(), "at once");
    typewriter->ShowText("");
    EXPECT_EQ(text->GetText(), "");
    EXPECT_FALSE(typewriter->IsTyping());
}

}  // namespace
