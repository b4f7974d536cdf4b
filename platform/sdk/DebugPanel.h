#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessaly::Platform {

class SceneObject;

// One member of an option container as the debug panel lists it: a button for an action,
// an input for a property read and written through its getter and setter.
struct DebugPanelMember {
    enum class Kind { Action, Integer, Float, Enum, Text };

    // The member's own name: the row's object name ("IncreaseCoin_1000").
    std::string name;
    std::string category;
    // The row's label; the member name where empty.
    std::string displayName;
    // Lower first inside a category; none counts as 0. Equal priorities keep the order of
    // declaration.
    std::optional<int> sort;
    Kind kind = Kind::Action;

    // Action.
    std::function<void()> invoke;
    // Integer and Float: the value, and the range the panel keeps an entry inside.
    std::function<double()> getNumber;
    std::function<void(double)> setNumber;
    std::optional<double> min;
    std::optional<double> max;
    // Enum: the member names in value order, and the chosen one's index.
    std::vector<std::string> enumNames;
    std::function<int()> getIndex;
    std::function<void(int)> setIndex;
    // Text.
    std::function<std::string()> getText;
    std::function<void(const std::string&)> setText;

    const std::string& Label() const { return displayName.empty() ? name : displayName; }
};

// The in-game debug panel: option containers register their members; once started, a
// corner trigger opens a panel on a canvas kept across scene loads, one category page at a
// time. Objects, on the root "DebugPanel": "Trigger"; while open "Background", the tabs
// "Tab_<category's letters and digits>" ("Tab_AFMatchmakingActions"), "BtnClose", and the
// shown category's rows, each named after its member ("DebugPanel/IncreaseCoin_1000",
// "DebugPanel/CardCount"): a button, a number or text field ("type" takes the tapped field)
// or an enum drop-down. The panel calls setters and actions on the main thread, as the
// player edits or taps. Main thread only.
class DebugPanel {
public:
    static constexpr const char* ROOT_NAME = "DebugPanel";

    // Adds an option container's members after those already registered.
    static void AddOptionContainer(std::vector<DebugPanelMember> members);
    static const std::vector<DebugPanelMember>& Members();

    // Starts the panel on the running engine: its canvas and trigger, kept across scene
    // loads. A second start keeps the first panel.
    static void Init();
    static bool IsStarted();

    // The categories in order of their first member.
    static std::vector<std::string> Categories();
    // A category's members in the panel's order (by sort priority, then declaration).
    static std::vector<const DebugPanelMember*> MembersOf(const std::string& category);
    // The tab's object name of a category: "Tab_" and its letters and digits.
    static std::string TabName(const std::string& category);

    static void Open();
    static void Close();
    static bool IsOpen();
    // Opens the panel on this category's page; an unknown category shows nothing.
    static void ShowCategory(const std::string& category);
    static const std::string& ShownCategory();

    // The number an entry stores: parsed, cut to whole numbers for an integer member, kept
    // inside the member's range; nothing when the text is no number.
    static std::optional<double> EntryValue(const DebugPanelMember& member, const std::string& text);
    // The text a number member shows.
    static std::string NumberText(const DebugPanelMember& member, double value);

private:
    static void BuildPage();
};

}  // namespace Tessaly::Platform
