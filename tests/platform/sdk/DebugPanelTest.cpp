// The debug panel as a tester meets it: a corner trigger on a canvas that outlives scene
// loads, one category page at a time, buttons, number and text fields and enum drop-downs
// bound to an option container's members.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../widgets/WidgetTestSupport.h"
#include "platform/headless/InputScript.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/DebugPanel.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Platform::Testing {
namespace {

// Registers five members over three categories, bound by callbacks to the fields below, so a test
// can act on the panel and then read the plain variable. The callbacks capture this, so they may
// be called only while the fixture exists.
class DebugPanelTest : public WidgetTest {
protected:
    DebugPanelTest() {
        // A button: it has an invoke callback and no value to read or write, and its kind is left
        // at the default.
        DebugPanelMember press;
        press.name = "IncreaseCoin_1000";
        press.category = "Coin";
        press.displayName = "+1000";
        press.invoke = [this] { ++presses; };

        // Numbers pass through the callbacks as double, whatever the kind, and are turned into an
        // int here. The range takes effect before setNumber is called: an entry of -5 arrives as
        // 2.
        DebugPanelMember count;
        count.name = "CardCount";
        count.category = "AF-Characters";
        count.sort = 5;
        count.kind = DebugPanelMember::Kind::Integer;
        count.getNumber = [this] { return static_cast<double>(cardCount); };
        count.setNumber = [this](double value) { cardCount = static_cast<int>(value); };
        count.min = 2;
        count.max = 500000;

        // An enum is read and written as an index into enumNames, so index 2 stands for "pack_3".
        DebugPanelMember pack;
        pack.name = "CharacterCardPackId";
        pack.category = "AF-Characters";
        pack.sort = 1;
        pack.kind = DebugPanelMember::Kind::Enum;
        pack.enumNames = {"pack_1", "pack_2", "pack_3"};
        pack.getIndex = [this] { return packIndex; };
        pack.setIndex = [this](int index) { packIndex = index; };

        // Added after the other two of its category but with the lowest sort value, so it tells
        // sorting from mere registration order.
        DebugPanelMember init;
        init.name = "Characters_Initialize";
        init.category = "AF-Characters";
        init.displayName = "Initialize";
        init.sort = 0;
        init.invoke = [] {};

        DebugPanelMember court;
        court.name = "CourtId";
        court.category = "Tasks: Engagement";
        court.kind = DebugPanelMember::Kind::Text;
        court.getText = [this] { return courtId; };
        court.setText = [this](const std::string& text) { courtId = text; };

        // The order matters: tests read Members()[0] and Members()[1] as the button and the card
        // count, and the categories appear in the order of their first member.
        DebugPanel::AddOptionContainer({press, count, pack, init, court});
    }

    // Finds the object's point on screen and taps there, so the tap passes through the normal
    // input path. A failed ASSERT only leaves this helper; the test itself goes on.
    void TapPath(const std::string& path) {
        std::optional<Vec2> point = ScreenPointOf(path);
        ASSERT_TRUE(point) << path << " is not on screen";
        Tap(*point);
    }
    static bool Shows(const std::string& path) {
        SceneObject* object = SceneObject::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Reads the text shown in a row's value field. There is no null check, so the row must be on
    // the page that is open.
    static std::string ValueText(const std::string& row) {
        return SceneObject::Find(row + "/Field/Value")->Get<Text>()->GetText();
    }

    int presses = 0;
    // Starts at the member's minimum, so the row shows "2" when first opened.
    int cardCount = 2;
    int packIndex = 0;
    std::string courtId;
};

TEST_F(DebugPanelTest, CategoriesKeepTheirFirstMembersOrderAndMembersTheirPriority) {
    // By first appearance: the button brings in "Coin", the card count "AF-Characters", and the
    // text member "Tasks: Engagement".
    EXPECT_EQ(DebugPanel::Categories(),
              (std::vector<std::string>{"Coin", "AF-Characters", "Tasks: Engagement"}));
    std::vector<std::string> names;
    for (const DebugPanelMember* member : DebugPanel::MembersOf("AF-Characters"))
        names.push_back(member->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Characters_Initialize", "CharacterCardPackId", "CardCount"}));
    // The hyphen, the colon and the space are dropped, which makes the name usable as part of an
    // object path.
    EXPECT_EQ(DebugPanel::TabName("AF-Characters"), "Tab_AFCharacters");
    EXPECT_EQ(DebugPanel::TabName("Tasks: Engagement"), "Tab_TasksEngagement");
    EXPECT_EQ(DebugPanel::Members()[0].Label(), "+1000");
    EXPECT_EQ(DebugPanel::Members()[1].Label(), "CardCount") << "the member's name without a display name";
}

TEST_F(DebugPanelTest, AnEntryIsANumberKeptInsideTheMembersRange) {
    const DebugPanelMember& count = DebugPanel::Members()[1];
    // Has no range of its own, so the text is taken as it stands, as long as it is a finite
    // number.
    DebugPanelMember ratio;
    ratio.kind = DebugPanelMember::Kind::Float;
    // Has no range either, but as an integer it is held within the limits of int: 1e12 ends at the
    // largest int.
    DebugPanelMember wide;
    wide.kind = DebugPanelMember::Kind::Integer;
    const struct {
        const DebugPanelMember& member;
        std::string text;
        std::optional<double> stored;
    } cases[] = {
        {count, "40", 40},
        {count, "1", 2},
        {count, "-5", 2},
        {count, "600000", 500000},
        {count, "7.9", 7},
        {count, "1e3", 1000},
        {count, "", std::nullopt},
        {count, "-", std::nullopt},
        {count, "12a", std::nullopt},
        {ratio, "2.5", 2.5},
        {ratio, "nan", std::nullopt},
        {ratio, "inf", std::nullopt},
        {wide, "1e12", std::numeric_limits<int>::max()},
        {wide, "-1e12", std::numeric_limits<int>::min()},
    };
    // An empty result means that the text is refused and nothing would be stored. The whole text
    // has to be a number, so "12a" is refused, while "600000" is accepted and pulled down to
    // 500000. For an integer the fraction is cut off: 7.9 gives 7.
    for (const auto& c : cases) EXPECT_EQ(DebugPanel::EntryValue(c.member, c.text), c.stored) << c.text;
    EXPECT_EQ(DebugPanel::NumberText(count, 500000), "500000");
    EXPECT_EQ(DebugPanel::NumberText(ratio, 1.5), "1.5");
}

TEST_F(DebugPanelTest, NothingShowsBeforeTheStartAndOnlyTheTriggerAfterIt) {
    EXPECT_FALSE(DebugPanel::IsStarted());
    EXPECT_EQ(SceneObject::Find(DebugPanel::ROOT_NAME), nullptr);
    DebugPanel::Open();
    EXPECT_FALSE(DebugPanel::IsOpen()) << "no panel to open before the start";

    DebugPanel::Init();
    // The second call must not build a second panel; the count of persistent objects below would
    // then be 2.
    DebugPanel::Init();
    engine.Tick(FRAME);
    ASSERT_EQ(engine.Scenes().PersistentObjects().size(), 1u) << "one panel, kept across loads";
    EXPECT_EQ(engine.Scenes().PersistentObjects()[0]->Name(), "DebugPanel");
    EXPECT_TRUE(Shows("DebugPanel/Trigger"));
    EXPECT_FALSE(Shows("DebugPanel/IncreaseCoin_1000"));
    EXPECT_FALSE(Shows("DebugPanel/Tab_Coin"));
}

TEST_F(DebugPanelTest, TheTriggerOpensOneCategoryPageAndTabsSwitchIt) {
    DebugPanel::Init();
    engine.Tick(FRAME);
    TapPath("DebugPanel/Trigger");
    EXPECT_TRUE(DebugPanel::IsOpen());
    // No category was chosen, so the first one is shown.
    EXPECT_EQ(DebugPanel::ShownCategory(), "Coin");
    EXPECT_TRUE(Shows("DebugPanel/Tab_AFCharacters"));
    TapPath("DebugPanel/IncreaseCoin_1000");
    TapPath("DebugPanel/IncreaseCoin_1000");
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(SceneObject::Find("DebugPanel/IncreaseCoin_1000/Label")->Get<Text>()->GetText(), "+1000");

    TapPath("DebugPanel/Tab_AFCharacters");
    EXPECT_EQ(DebugPanel::ShownCategory(), "AF-Characters");
    EXPECT_FALSE(Shows("DebugPanel/IncreaseCoin_1000"));
    const float initTop =
        SceneObject::Find("DebugPanel/Characters_Initialize")->Get<RectTransform>()->ScreenBounds().y;
    const float countTop = SceneObject::Find("DebugPanel/CardCount")->Get<RectTransform>()->ScreenBounds().y;
    // Screen y grows upwards, so the larger value is the higher row. Initialize has sort 0 and
    // CardCount has sort 5.
    EXPECT_GT(initTop, countTop) << "the lower priority above";
    EXPECT_EQ(ValueText("DebugPanel/CardCount"), "2");

    TapPath("DebugPanel/BtnClose");
    EXPECT_FALSE(DebugPanel::IsOpen());
    EXPECT_FALSE(Shows("DebugPanel/CardCount"));
    TapPath("DebugPanel/Trigger");
    // Closing hides the page but does not forget which category was chosen.
    EXPECT_EQ(DebugPanel::ShownCategory(), "AF-Characters") << "the page shown last";
}

TEST_F(DebugPanelTest, FieldsAndDropDownsWriteTheirMembers) {
    DebugPanel::Init();
    DebugPanel::ShowCategory("AF-Characters");
    engine.Tick(FRAME);

    TapPath("DebugPanel/CardCount");
    InputField* field = InputField::Focused();
    ASSERT_NE(field, nullptr);
    // Each SetText writes to the member at once, while the field still has focus. The entry -5 is
    // below the range and is stored as 2.
    field->SetText("-5");
    EXPECT_EQ(cardCount, 2);
    field->SetText("1234");
    EXPECT_EQ(cardCount, 1234);
    field->SetText("900000");
    // Leaving the field replaces the typed 900000 with the stored 500000; until then the text may
    // differ from the value.
    field->Deactivate();
    EXPECT_EQ(cardCount, 500000);
    EXPECT_EQ(ValueText("DebugPanel/CardCount"), "500000") << "the field ends on the stored value";

    EXPECT_EQ(ValueText("DebugPanel/CharacterCardPackId"), "pack_1");
    TapPath("DebugPanel/CharacterCardPackId");
    auto* dropdown = SceneObject::Find("DebugPanel/CharacterCardPackId")->Get<Dropdown>();
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items are counted from zero, so this one is the third. It is tapped through its own path
    // because the drop-down creates its items itself.
    Tap(*ScreenPointOf(dropdown->ItemObject(2)->Path()));
    EXPECT_EQ(packIndex, 2);
    EXPECT_EQ(ValueText("DebugPanel/CharacterCardPackId"), "pack_3");

    DebugPanel::ShowCategory("Tasks: Engagement");
    engine.Tick(FRAME);
    TapPath("DebugPanel/CourtId");
    ASSERT_NE(InputField::Focused(), nullptr);
    InputField::Focused()->SetText("court_7");
    EXPECT_EQ(courtId, "court_7");
}

TEST_F(DebugPanelTest, AnEnumHoldingNoMemberShowsNoName) {
    // An index outside enumNames, as an enum variable may hold when its value matches no name. It
    // is set before the panel is built, so the first display has to cope with it.
    packIndex = -1;
    DebugPanel::Init();
    DebugPanel::ShowCategory("AF-Characters");
    engine.Tick(FRAME);
    EXPECT_EQ(ValueText("DebugPanel/CharacterCardPackId"), "");
    EXPECT_EQ(packIndex, -1) << "showing it chose nothing";
}

TEST_F(DebugPanelTest, ThePanelStaysThroughASceneLoad) {
    engine.Scenes().Register("Next", [](Scene&) {});
    // The game keeps its event system across loads too.
    engine.Scenes().KeepAcrossLoads(&events->Object());
    DebugPanel::Init();
    DebugPanel::ShowCategory("Coin");
    engine.Tick(FRAME);
    engine.Scenes().LoadImmediately("Next");
    engine.Tick(FRAME);
    // No ShowCategory after the load: the panel must still be open on "Coin", with its button and
    // callback working.
    TapPath("DebugPanel/IncreaseCoin_1000");
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Tessaly::Platform::Testing
