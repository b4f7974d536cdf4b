// The ordered table that sequences are built from: rows by order, then by registration; a row
// registered again under its name takes the old one's place; running copies the rows first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/KStepTable.h"

namespace Tessaly::Core {
namespace {

using Names = std::vector<std::string>;

TEST(KStepTableTest, RowsRunByOrderThenByRegistrationAndANameRegisteredAgainMovesToItsNewPlace) {
    KStepTable<> table;
    Names ran;
    auto add = [&](int order, const std::string& name, bool allow = true) {
        table.Register({order, name, [allow] { return allow; }, [&ran, name] { ran.push_back(name); }});
    };
    add(30, "C");
    add(10, "A");
    add(20, "B1");
    add(20, "B2");
    add(15, "Between");
    EXPECT_EQ(table.Names(), (Names{"A", "Between", "B1", "B2", "C"}));

    // A feature that lands replaces its skip row; the same order keeps it after B2.
    add(20, "B1", false);
    EXPECT_EQ(table.Names(), (Names{"A", "Between", "B2", "B1", "C"}));
    table.Run();
    EXPECT_EQ(ran, (Names{"A", "Between", "B2", "C"})) << "B1's condition does not hold";

    table.Remove("Between");
    table.Remove("Nothing");
    EXPECT_EQ(table.Names(), (Names{"A", "B2", "B1", "C"}));
}

TEST(KStepTableTest, AStepThatChangesTheTableWhileItRunsDoesNotChangeThisRun) {
    KStepTable<int&> table;
    table.Register({10, "First", [](int&) { return true; },
                    [&table](int& count) {
                        ++count;
                        table.Remove("Second");
                        table.Register({5, "Late", [](int&) { return true; }, [](int& n) { n += 100; }});
                    }});
    table.Register({20, "Second", [](int&) { return true; }, [](int& count) { count += 10; }});
    int count = 0;
    table.Run(count);
    EXPECT_EQ(count, 11) << "the rows as they stood when the run began";
    EXPECT_EQ(table.Names(), (Names{"Late", "First"}));
}

}  // namespace
}  // namespace Tessaly::Core
