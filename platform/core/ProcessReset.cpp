#include "platform/core/ProcessReset.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

namespace Tessaly::Platform {
namespace {

struct Entry {
    std::string name;
    ProcessReset::Action reset;
};

// Made on first use, so registrars of any file may run before this one's statics. A deque, so
// a reset that registers another does not move the one running.
std::deque<Entry>& Entries() {
    static std::deque<Entry> entries;
    return entries;
}

}  // namespace

void ProcessReset::Register(std::string name, Action reset) {
    std::deque<Entry>& entries = Entries();
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }))
        throw std::logic_error("ProcessReset: a reset is registered twice under the name " + name);
    entries.push_back(Entry{std::move(name), std::move(reset)});
}

void ProcessReset::All() {
    std::deque<Entry>& entries = Entries();
    // By index: a reset may register another, which joins this same walk.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].reset) entries[i].reset();
    }
}

std::vector<std::string> ProcessReset::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}

}  // namespace Tessaly::Platform
