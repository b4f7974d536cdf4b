#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace Tessaly::Platform::Testing {

// Sets an environment variable (or, with nullptr, removes it) for one scope and puts the old
// value back; programs the test starts inherit it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = ::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace Tessaly::Platform::Testing
