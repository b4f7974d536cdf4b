// The standard and third-party headers nearly every source of the game reads, compiled once per
// library instead of once per file. Only headers that change with the toolchain belong here:
// a project header in this list would rebuild every file whenever it changes.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
