#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tessaly::Core {

// Where a step stands and the name it is registered under; a sequence's header lists its own.
struct KStep {
    int Order;
    const char* Name;
};

// An ordered sequence that several features join, one row each: a row's `Allow` says
// whether its step runs now and `Show` runs it (opens a popup, starts a tutorial part).
// Rows run by `Order`, then in the order they were registered; the orders leave gaps so a
// later row slots in between. `Args` is what every row is handed while the sequence runs.
template <typename... Args>
class KStepTable {
public:
    struct Row {
        int Order = 0;
        std::string Name;
        std::function<bool(Args...)> Allow;
        std::function<void(Args...)> Show;
    };

    // `standIns` adds the rows of the parts not built yet, now and at every Reset.
    explicit KStepTable(std::function<void(KStepTable&)> standIns = {}) : _standIns(std::move(standIns)) {
        Reset();
    }

    // Back to the stand-in rows alone.
    void Reset() {
        _rows.clear();
        if (_standIns) _standIns(*this);
    }

    // Adds the row in its place. A row of the same name goes first: a feature that lands
    // takes the place of the skip row that stood for it, and registering twice is harmless.
    void Register(Row row) {
        Remove(row.Name);
        auto at = std::upper_bound(_rows.begin(), _rows.end(), row.Order,
                                   [](int order, const Row& other) { return order < other.Order; });
        _rows.insert(at, std::move(row));
    }

    void Register(const KStep& step, std::function<bool(Args...)> allow, std::function<void(Args...)> show) {
        Register(Row{step.Order, step.Name, std::move(allow), std::move(show)});
    }

    void Remove(const std::string& name) {
        std::erase_if(_rows, [&name](const Row& row) { return row.Name == name; });
    }

    // A copy, in running order: a step may register or remove rows while the sequence runs.
    std::vector<Row> Rows() const { return _rows; }

    // The rows' names in running order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(_rows.size());
        for (const Row& row : _rows) names.push_back(row.Name);
        return names;
    }

    // Runs the rows once, in order: each one's Show when its Allow holds.
    void Run(Args... args) const {
        for (const Row& row : Rows())
            if (row.Allow(args...)) row.Show(args...);
    }

private:
    std::function<void(KStepTable&)> _standIns;
    std::vector<Row> _rows;
};

}  // namespace Tessaly::Core
