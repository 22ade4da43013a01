// A built inflection table as the engines see it: opened through the dictionary library, whose
// DFLEX gives a paradigm's ending, and decoded with tvdata for the paradigms and their bounds.
#pragma once

#include "tvdata/flex.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class BuiltFlexTable : public ::testing::Test {
protected:
    // Opens the dictionary set of the direction with this prefix in folder (ending in '/')
    // and decodes its "FLEX." file.
    void Open(const std::string &folder, const std::string &prefix) {
        set = ::InitDictionary(folder.c_str(), prefix.c_str());
        ASSERT_NE(set, kDictHandleFailed);
        std::ifstream in(folder + "FLEX." + prefix, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        const tvdata::Status status = tvdata::DecodeFlex(bytes, table);
        ASSERT_TRUE(status.ok) << status.message;
    }
    void TearDown() override {
        if (set != kDictHandleFailed)
            ::DoneDictionary(set);
    }

    std::string Ending(int paradigm, int form) const {
        std::uint8_t out[kEndingOutputSize] = {};
        ::DFLEX(set, out, static_cast<std::int16_t>(paradigm), static_cast<std::int16_t>(form));
        return std::string(reinterpret_cast<const char *>(out + 1), out[0]);
    }

    DictHandle set = kDictHandleFailed;
    tvdata::FlexSource table;
};
