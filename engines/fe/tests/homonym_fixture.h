// Word lists built from CodeString literals for the homonym passes and their reading tests:
// each word is a Term made from a lookup record with the codes given (class letters first,
// then the features from code position 4 on, blanks up to 30) and one literal translation.
#pragma once

#include "homonyms/homonym_standins.h"
#include "lexical_fixture.h"
#include "lookup.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace fexlat::testing {

// The codes of a word: the class letters, a blank mark, the features from position 4 on.
inline std::string Codes(const std::string &classes, const std::string &features = "") {
    std::string codes = classes;
    codes.resize(3, ' ');
    codes += features;
    codes.resize(30, ' ');
    return codes;
}

// The codes with the character c at 1-based CodeString position k.
inline std::string With(std::string codes, int k, char c) {
    codes[static_cast<std::size_t>(k - 1)] = c;
    return codes;
}

struct Word {
    std::string codes;
    std::string text = "mot";
};

class HomonymTest : public LexicalTest {
protected:
    void Words(const std::vector<Word> &words) {
        Chunk("");
        std::int16_t p = 1;
        for (const Word &word : words) {
            ResetLookupRecord(*context, word.text.c_str());
            std::memcpy(context->lookup.lookupRecord.Codes, word.codes.data(), 30);
            std::strcpy(context->lookup.lookupRecord.Translation, "word");
            ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, p++), 1);
            std::strncpy(context->lexColl->TermAt(static_cast<std::int16_t>(p - 1))->text.data(),
                         word.text.c_str(), feframework::kWordTextLength);
        }
    }
    std::string CodesOf(std::int16_t p) const { return std::string(Item(p).codes.data(), 30); }
};

// A reading test run over a table of word lists: each row's answer at its position.
class ReadingTestTable : public HomonymTest {
protected:
    using ReadingTest = std::function<int(TranslationContext &, std::int16_t)>;
    struct Row {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        int expected;
    };
    // With codesUnchanged, each row also checks that the test changed no code of the word.
    void Check(const ReadingTest &test, const std::vector<Row> &rows, bool codesUnchanged) {
        for (const Row &row : rows) {
            Words(row.words);
            const std::string before = CodesOf(row.position);
            EXPECT_EQ(test(*context, row.position), row.expected) << row.what;
            if (codesUnchanged) {
                EXPECT_EQ(CodesOf(row.position), before)
                    << row.what << ": the test changes nothing";
            }
        }
    }
    // A keep test with its confirmation flag, as a one-argument test.
    static ReadingTest Keep(int (*test)(TranslationContext &, std::int16_t, std::int16_t),
                            std::int16_t flag) {
        return [test, flag](TranslationContext &c, std::int16_t p) { return test(c, p, flag); };
    }
};

} // namespace fexlat::testing
