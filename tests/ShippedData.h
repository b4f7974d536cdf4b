#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/json/Json.h"
#include "platform/storage/TextAssets.h"

// The files the game ships under data/, read as they stand, for the tests that hold them to
// each other and to the rules the game reads them by.
namespace Tessaly::Testing {

// A shipped file's text by its path below data/ ("backend/TitleData/StoreConfig.json"); empty
// when there is none.
inline std::string ShippedText(const std::string& relative) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The same file parsed; a malformed file throws, which fails the test that reads it.
inline Platform::Json ShippedJson(const std::string& relative) {
    return Platform::Json::parse(ShippedText(relative));
}

}  // namespace Tessaly::Testing
