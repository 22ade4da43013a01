// The settling of a looked-up token: the retries that find a longer phrase (the lower-case
// form of a capitalised word, "a" read as "à"), the checks of a phrase against the letters
// behind it, the post-check of a Term and the time tokens, on the sample dictionary with a
// few phrases and the hour sign added.
#include "phrase_retry.h"

#include "fe_fixtures.h"
#include "lexical_fixture.h"
#include "lookup.h"
#include "terms.h"
#include "tokens.h"

#include "term_literals.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

namespace phrase_retry_test {

constexpr const char *kAddedWords = "entry patate\n"
                                    "  code n00b\n"
                                    "  group\n"
                                    "    tr 51 1 potato\n"
                                    "  phrase de terre\n"
                                    "    code n00b\n"
                                    "    group\n"
                                    "      tr 51 1 potato\n"
                                    "end\n"
                                    "entry h\n"
                                    "  code n00b\n"
                                    "  group\n"
                                    "    tr 32000 0 h\n"
                                    "end\n";

// "à cause de": a phrase of the preposition "à", added to its entry.
std::string WithCauseDe(std::string gendict) {
    // The sources are UTF-8 text.
    const std::string a = "entry à\n  code p000a\\x20^\n  group\n    tr 32000 0 to\n";
    const std::size_t at = gendict.find(a);
    if (at == std::string::npos)
        return gendict;
    gendict.insert(at + a.size(), "  phrase cause de\n    code p000\n    group\n"
                                  "      tr 32000 0 because of\n");
    return gendict;
}

class PhraseRetry : public LexicalTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string gendict = WithCauseDe(SampleSource("GENDICT.") + kAddedWords);
        ASSERT_NE(gendict.find("phrase cause de"), std::string::npos);
        data.WriteFileFrom("GENDICT.", gendict);
        ASSERT_EQ(DoneDictionary(handle), handle);
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        ASSERT_EQ(Init(handle), kStatusLoaded);
        context = DefaultContext();
        ASSERT_NE(context, nullptr);
    }
    // The sentence with the token at the item given, looked up as the tokeniser looks it
    // up; the answer of the lookup.
    std::int16_t LookedUp(const std::string &sentence, std::int16_t item = 1) {
        Chunk(sentence);
        const std::string word = sentence.substr(0, sentence.find(' '));
        std::strcpy(context->lexical.wordText.data(), word.c_str());
        context->lexical.wordLength = static_cast<std::int16_t>(word.size());
        context->lexical.sentencePos = static_cast<std::int16_t>(word.size());
        context->lexical.capitalMark = ' ';
        context->lexical.dictIndex = 0;
        context->itemCount = item;
        for (std::int16_t p = 1; p < item; ++p) {
            ResetLookupRecord(*context, "mot");
            AddTermFromLookup(*context, context->lookup.lookupRecord, p);
        }
        ResetLookupRecord(*context, word.c_str());
        std::int16_t answer = 0;
        LookupWord(*context, sentence.c_str(), context->lookup.lookupRecord,
                   context->lookup.extendedRecord, &context->lexical.phraseLength, &answer,
                   &context->lexical.dictIndex, &context->lexical.phraseDictIndex, 0);
        return answer;
    }
    std::string PhraseTranslation() const { return context->lookup.extendedRecord.Translation; }
};

TEST_F(PhraseRetry, ACapitalisedWordFindsItsPhraseThroughItsLowerCase) {
    LookedUp("Patate de terre .");
    EXPECT_EQ(context->lexical.phraseLength, 0) << "the dictionary holds the phrase in lower case";
    ASSERT_EQ(RetryPhraseLookup(*context, "Patate de terre ."), 1);
    EXPECT_GT(context->lexical.phraseLength, 0);
    EXPECT_EQ(PhraseTranslation().rfind("potato", 0), 0u) << PhraseTranslation();
    ASSERT_GE(Count(), 1);
    EXPECT_EQ(Item(1).codes[0], 'n');
}

TEST_F(PhraseRetry, AFirstWordAIsReadAsAGraveWhereItCanBe) {
    struct Case {
        const char *sentence;
        std::int16_t item;
        bool phrase;
    };
    const Case cases[] = {
        {"A cause de la pluie .", 1, true},  // the sentence's start, a capital
        {"A cause de la pluie .", 3, true},  // a capital anywhere
        {"a cause de la pluie .", 1, true},  // the sentence's start
        {"a cause de la pluie .", 3, false}, // inside the sentence, no capital
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sentence) + " at " + std::to_string(c.item));
        LookedUp(c.sentence, c.item);
        RetryPhraseLookup(*context, c.sentence);
        EXPECT_EQ(context->lexical.phraseLength > 0, c.phrase);
        if (c.phrase) {
            EXPECT_EQ(PhraseTranslation().rfind("because of", 0), 0u) << PhraseTranslation();
        }
    }
}

TEST_F(PhraseRetry, ThePhraseIsCheckedAgainstTheLettersBehindIt) {
    struct Case {
        const char *sentence;
        std::int16_t result;
        bool phraseKept;
        char position14;
    };
    const Case cases[] = {
        {"patate de terre .", 1, true, ' '},
        {"patate de terres .", 1, true, 's'},   // the plural of the phrase
        {"patate de terre-ci .", 1, true, ' '}, // a demonstrative behind it
        {"patate de terreux .", 1, false, ' '}, // another word: only the first word stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(LookedUp(c.sentence), 1);
        ASSERT_GT(context->lexical.phraseLength, 0) << "the lookup matched the phrase";
        EXPECT_EQ(CommitLookupTerms(*context), c.result);
        EXPECT_EQ(context->lexical.phraseLength > 0, c.phraseKept);
        if (c.phraseKept) {
            EXPECT_EQ(context->lookup.extendedRecord.Codes[14], c.position14);
        }
    }
}

TEST_F(PhraseRetry, AnElidedArticleLosesItsCapitalMark) {
    struct Case {
        const char *base;
        char mark;
    };
    const Case cases[] = {{"l'", ' '}, {"d'", ' '}, {"le", 'L'}, {"l", 'L'}};
    for (const Case &c : cases) {
        Chunk("");
        ResetLookupRecord(*context, c.base);
        context->lookup.lookupRecord.Codes[29] = 'L';
        context->itemCount = 1;
        ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, 1), 1);
        std::strcpy(context->lexColl->TermAt(1)->baseForm.data(), c.base);
        EXPECT_EQ(PostCheckLookedUpTerm(*context), 1) << c.base;
        EXPECT_EQ(Item(1).codes[29], c.mark) << c.base;
    }
}

TEST_F(PhraseRetry, ATimeGivesItsHoursTheHourSignAndItsMinutes) {
    struct Case {
        const char *sentence;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"14h30 .", {"14", "h", "30", "."}},
        {"9h .", {"9", "h", "."}},
        {"9H05 .", {"9", "h", "05", "."}},
        // Not times: a letter among the digits, three digits behind the sign, no hours.
        {"14h3a .", {"14h3a", "."}},
        {"14h300 .", {"14h300", "."}},
        {"h30 .", {"h30", "."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        Chunk(c.sentence);
        TokenizeSentence(*context);
        std::vector<std::string> items;
        for (std::int16_t p = 1; p <= Count(); ++p)
            items.push_back(Text(p));
        EXPECT_EQ(items, c.items);
        if (items.size() > 2 && items[1] == "h") {
            EXPECT_EQ(Item(1).codes[0], 'h') << "the hours are a number";
        }
    }
}

// The sentence walk adds a looked-up word's Term itself after the retry, so the retry it
// calls leaves a word whose Term needs no change unbuilt; the word list and the records it
// leaves are those of the retry that builds every Term. The words: found as written, with a
// capital mark, stems whose conjugation row the retry clears, the head of a phrase, words the
// lookup does not find.
TEST_F(PhraseRetry, TheRetryBeforeTheWalkAddsATermLeavesWhatTheFullRetryLeaves) {
    struct Case {
        const char *sentence;
        char capitalMark;
        std::int16_t retried; // the retry's answer; -1: the lookup finds nothing
    };
    const Case cases[] = {
        {"chat dort .", ' ', 1},       {"chat noir .", 'C', 1},    {"maison rouge .", '2', 1},
        {"habit rouge .", ' ', 1},     {"mont blanc .", 'C', 1},   {"patate de terre .", ' ', 0},
        {"patate de terre .", 'C', 0}, {"xqzt maison .", ' ', -1}, {"dort .", ' ', -1},
    };
    const auto walk = [&](const Case &c, bool beforeAdding) {
        const std::string sentence = c.sentence;
        Chunk(sentence);
        const std::string word = sentence.substr(0, sentence.find(' '));
        feframework::LexicalWork &work = context->lexical;
        std::strcpy(work.wordText.data(), word.c_str());
        std::strcpy(work.baseForm.data(), word.c_str());
        work.wordLength = static_cast<std::int16_t>(word.size());
        work.sentencePos = 0;
        work.capitalMark = c.capitalMark;
        work.dictIndex = 0;
        context->itemCount = 1;
        // The token's Term as the walk adds it before the lookup.
        ResetLookupRecord(*context, word.c_str());
        AddTermFromLookup(*context, context->lookup.lookupRecord, 1);
        std::int16_t answer = 0;
        LookupWord(*context, sentence.c_str(), context->lookup.lookupRecord,
                   context->lookup.extendedRecord, &work.phraseLength, &answer, &work.dictIndex,
                   &work.phraseDictIndex, 0);
        std::int16_t retried = -1;
        if (answer != 0) {
            retried = beforeAdding ? RetryPhraseLookupBeforeAdding(*context, sentence.c_str())
                                   : RetryPhraseLookup(*context, sentence.c_str());
            if (retried != 0)
                AddFoundItem(*context);
        }
        std::string state = "retry " + std::to_string(retried) + " phrase " +
                            std::to_string(work.phraseLength) + " at " +
                            std::to_string(work.sentencePos) + " record " +
                            context->lookup.lookupRecord.Text + "|" +
                            std::string(context->lookup.lookupRecord.Codes, 30) + "|" +
                            context->lookup.lookupRecord.Translation;
        for (std::int16_t p = 1; p <= Count(); ++p)
            state += "\n" + Text(p) + "|" + std::string(Item(p).codes.data(), 30) + "|" +
                     Item(p).baseForm.data() + "|" + feframework::testing::Variants(Item(p));
        return std::make_pair(retried, state);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sentence) + " mark " + c.capitalMark);
        const auto full = walk(c, false);
        EXPECT_EQ(full.first, c.retried) << full.second;
        EXPECT_EQ(walk(c, true).second, full.second);
    }
}

} // namespace phrase_retry_test
} // namespace
} // namespace fexlat::testing
