#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Tessaly::Data {

// The two ways a conversion fails. They are reported as results, never thrown: a file the
// player's device garbled is bad input, not a programming error.
struct DataConvertSerializeFailException {
    std::string Message = "Data Serialization Fail!";
    // What the JSON layer said, for the log.
    std::string Detail;
};

struct DataConvertDeSerializeFailException {
    std::string Message = "Data DeSerialization Fail!";
    // Where and why the reader stopped ("AppStateData.SessionCount: expected a whole number").
    std::string Detail;
};

// A record read from text, or the failure that stopped it.
template <typename T>
struct KDataConvertResult {
    std::unique_ptr<T> Value;
    std::optional<DataConvertDeSerializeFailException> Failure;
};

}  // namespace Tessaly::Data
