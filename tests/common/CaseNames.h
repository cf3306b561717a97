#pragma once
// Names of the cases of parameterised tests, as ctest lists them and
// `ctest -R` picks them: short, readable, the same from build to build.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/Edition.h"

// A case described in words ("protected east-west, three phases") as one
// word: "ProtectedEastWestThreePhases".
inline std::string CaseName(const char* words) {
    std::string name;
    bool wordStart = true;
    for (const char* c = words; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (!std::isalnum(ch)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        wordStart = false;
    }
    return name;
}

// A case run in each edition, named after the program of that edition.
inline std::string EditionCaseName(const ::testing::TestParamInfo<Edition>& info) {
    return info.param == Edition::English ? "tavrik" : "signal";
}
