// Slash tokens, phrase continuation, abbreviations with a dot and pattern phrases on the
// sample dictionary.
#include "pattern_phrases.h"
#include "slash_tokens.h"

#include "readings.h"
#include "terms.h"
#include "token_paths_fixture.h"

#include "platform/oem_literal.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using SlashTokens = TokenPathTest;

TEST_F(SlashTokens, TwoAdjectivesFoldIntoOneItem) {
    Tokenize("noir/blanc .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "black|/ white");
    EXPECT_EQ(Item(1).codes[27], '/');
    EXPECT_EQ(Text(2), ".");
    // A second slash splits the right part again; the last two parts fold.
    Tokenize("rouge/bleu/vert .");
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Parts(1), "red");
    EXPECT_EQ(Text(2), "/");
    EXPECT_EQ(Codes(2), kSlashItemCodes);
    EXPECT_EQ(Parts(3), "blue|/ green/71/1");
}

TEST_F(SlashTokens, TokensThatStayOneLiteralItem) {
    struct Case {
        const char *sentence;
        const char *text;
    };
    const Case cases[] = {
        {"a/b .", "a/b"},             // three characters, the slash in the middle
        {"chat/noir .", "chat/noir"}, // a noun and an adjective: no reading in common
        {"/a .", "/a"},               // empty parts are never looked up
        {"chat/ .", "chat/"},
        {"chat//chien .", "chat//chien"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        Tokenize(c.sentence);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Text(1), c.text);
        EXPECT_EQ(Parts(1), c.text);
        EXPECT_EQ(Text(2), ".");
    }
    Tokenize("/ .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "/");
}

TEST_F(SlashTokens, TheSlashItemBetweenPartsThatStay) {
    // Two unknown words: the parts are literal and fold with the slash in front of the right.
    Tokenize("zorb/quix .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "zorb|/ quix");
    EXPECT_EQ(std::string(kSlashItemCodes).size(), 30u);
}

class Continuation : public TokenPathTest {
protected:
    // The token is the sentence's first word; the phrase is phraseLength characters behind
    // it.
    int Check(const std::string &sentence, std::int16_t phraseLength, char classLetter,
              int checkOnly) {
        Chunk(sentence);
        const auto blank = sentence.find(' ');
        const std::string token = sentence.substr(0, blank);
        LiteralRecord(token);
        context->lexical.sentencePos = static_cast<std::int16_t>(token.size());
        context->itemCount = 1;
        AddTermFromLookup(*context, context->lookup.lookupRecord, 1);
        record = ExtendedLookupRecord{};
        std::memset(record.Codes, '0', 30);
        record.Codes[0] = classLetter;
        length = phraseLength;
        return CheckPhraseContinuation(*context, &length, record, checkOnly);
    }
    ExtendedLookupRecord record{};
    std::int16_t length = 0;
};

TEST_F(Continuation, WhatMayFollowAPhrase) {
    struct Case {
        const char *sentence;
        std::int16_t phraseLength;
        char classLetter;
        int accepted;
        char position1;
        std::int16_t sentencePos; // behind the phrase and what it took, unless refused
    };
    const auto la = std::string(platform::oem850("bout-là .").view());
    const Case cases[] = {
        {"x bout .", 4, 'n', 1, '0', 7}, // nothing behind the phrase
        {"x bout d .", 6, 'n', 1, '0', 9},
        {"x bout du .", 6, 'n', 1, '1', 10},  // "du": one
        {"x bout des .", 6, 'n', 1, '2', 11}, // "des": more than one
        {"x bout aux .", 6, 'n', 1, '2', 11},
        {"x bout de .", 6, 'n', 1, '0', 10},
        {"x bout s .", 6, 'n', 1, '0', 9},
        {"x bouts .", 4, 'n', 1, '0', 8}, // the plural of a noun phrase
        {"x bouts .", 4, 'd', 0, '0', 0}, // not of an adverb
        {"x bouts .", 4, 'p', 0, '0', 0},
        {"x bout-ci .", 4, 'n', 1, '0', 10},
        {"x bout-xy .", 4, 'n', 0, '0', 0},
        {"x boutique .", 4, 'n', 0, '0', 0},
        {"x jusqu'ici .", 5, 'p', 1, '0', 8}, // an elision: the rest is the next token's
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(Check(c.sentence, c.phraseLength, c.classLetter, 0), c.accepted);
        EXPECT_EQ(record.Codes[1], c.position1);
        if (c.accepted == 1) {
            EXPECT_EQ(context->lexical.sentencePos, c.sentencePos);
        }
        EXPECT_EQ(Count(), 1) << "the chunk's items stay as they were";
        EXPECT_EQ(context->itemCount, 1);
    }
    ASSERT_EQ(Check("x " + la, 4, 'n', 0), 1) << la;
}

TEST_F(Continuation, CheckOnlyChangesNothingButTheTests) {
    ASSERT_EQ(Check("x bout du .", 6, 'n', 1), 1);
    EXPECT_EQ(record.Codes[1], '1') << "what the test writes";
    EXPECT_EQ(context->lexical.sentencePos, 1) << "the position does not move";
    EXPECT_EQ(context->token.phraseEnd, 2);
    ASSERT_EQ(Check("x bouts .", 4, 'd', 1), 0);
}

TEST_F(Continuation, APhraseInTheTokeniser) {
    Tokenize("Oui , merci beaucoup .");
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Text(3), "merci beaucoup");
    EXPECT_EQ(Text(4), ".");
    // The phrase followed by letters of a longer word is no phrase.
    Tokenize("merci beaucoupx .");
    ASSERT_GE(Count(), 2);
    EXPECT_EQ(Text(1), "merci");
}

using AbbreviationDot = TokenPathTest;

TEST_F(AbbreviationDot, WhereTheDotGoes) {
    struct Case {
        const char *sentence;
        std::int16_t items;
        std::int16_t at;
        const char *parts;
        const char *after; // the text of the item behind the abbreviation
    };
    const Case cases[] = {
        // Two capitalised words behind: the dot is the abbreviation's.
        {"il voit M . Jean Dupont .", 6, 3, "Mr.", "Jean"},
        // One capitalised word: the dot is swallowed too.
        {"il voit M . Dupont .", 5, 3, "Mr.", "Dupont"},
        // A lower-case word behind.
        {"voir art . cinq", 3, 2, "article", "cinq"},
        // The sentence ends with the dot: it stays, the translation loses its own.
        {"chat , chien , etc .", 6, 5, "etc", "."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        Tokenize(c.sentence);
        ASSERT_EQ(Count(), c.items);
        EXPECT_EQ(Parts(c.at), c.parts);
        EXPECT_EQ(Text(static_cast<std::int16_t>(c.at + 1)), c.after);
    }
}

TEST_F(AbbreviationDot, ADotThatNoEntryTakes) {
    Chunk("zorb . Jean");
    LiteralRecord("zorb");
    context->lexical.sentencePos = 4;
    EXPECT_EQ(AnalyzeAbbreviationDot(*context, "zorb", context->lookup.lookupRecord), 0);
    EXPECT_EQ(context->lexical.sentencePos, 4);
    Chunk("chat Jean");
    context->lexical.sentencePos = 4;
    EXPECT_EQ(AnalyzeAbbreviationDot(*context, "chat", context->lookup.lookupRecord), 0);
    Chunk("m");
    context->lexical.sentencePos = 1;
    EXPECT_EQ(AnalyzeAbbreviationDot(*context, "m", context->lookup.lookupRecord), 0)
        << "nothing behind the word";
}

// Pattern phrases on Terms made by hand: the first item at position 1, the words of the
// sentence in slots as the extended lookup passes them.
class PatternPhrase : public TokenPathTest {
protected:
    void SetUp() override {
        TokenPathTest::SetUp();
        Chunk("");
    }
    // An item with the codes (class letters first, then features from position 3).
    void AddItem(const std::string &text, const std::string &codes, const char *english) {
        LiteralRecord(text);
        std::string full = codes;
        full.resize(30, ' ');
        std::memcpy(context->lookup.lookupRecord.Codes, full.data(), 30);
        std::string translation = std::string(english) + "#";
        std::strcpy(context->lookup.lookupRecord.Translation, translation.c_str());
        AddTermFromLookup(*context, context->lookup.lookupRecord,
                          static_cast<std::int16_t>(Count() + 1));
        WordSlot slot{};
        std::strncpy(slot.word, text.c_str(), sizeof slot.word - 1);
        slots.push_back(slot);
    }
    void PhraseWord(std::size_t k, const char *ending = "") {
        slots[k].segment = 1;
        std::strncpy(slots[k].ending, ending, sizeof slots[k].ending - 1);
    }
    // The phrase entry: its text, translation and pattern codes.
    // The word match of the lookup is the phrase's first word.
    void Entry(const char *text, const char *english, char head, char kind, char mode) {
        const std::string phraseText(text);
        LiteralRecord(phraseText.substr(0, phraseText.find(' ')));
        ExtendedLookupRecord &phrase = context->lookup.extendedRecord;
        phrase = ExtendedLookupRecord{};
        std::strcpy(phrase.PhraseText, text);
        std::memset(phrase.Codes, ' ', 30);
        std::memcpy(phrase.Codes, "v00", 3);
        phrase.Codes[kPatternHeadClass] = head;
        phrase.Codes[kPatternInsertKind] = kind;
        phrase.Codes[kPatternRebuildMode] = mode;
        std::string translation = std::string(english) + "#";
        std::strcpy(phrase.Translation, translation.c_str());
        phrase.Paradigms[0] = 32000;
    }
    int Apply() {
        context->itemCount = 1;
        return ApplyPatternPhrase(*context, reinterpret_cast<const unsigned char *>(slots.data()),
                                  static_cast<std::int16_t>(slots.size()), 0);
    }
    std::string Texts() const {
        std::string out;
        for (std::int16_t p = 1; p <= Count(); ++p)
            out += (p > 1 ? " " : "") + Text(p);
        return out;
    }
    std::vector<WordSlot> slots;
};

TEST_F(PatternPhrase, AnAdverbBetweenTheWordsOfAVerbPhrase) {
    AddItem("prend", "v00", "take");
    AddItem("souvent", "d00", "often");
    AddItem("part", "n00b", "part");
    PhraseWord(0);
    PhraseWord(2);
    Entry("prend part", "take part", 'v', '1', '3');
    ASSERT_EQ(Apply(), 1);
    EXPECT_EQ(Texts(), "prend part souvent") << "the phrase word is removed, the adverb stays";
    EXPECT_EQ(Parts(1), "take part");
    EXPECT_EQ(Codes(1, 1), "v");
}

TEST_F(PatternPhrase, InsertedWordsThePhraseRefuses) {
    struct Case {
        const char *gapCodes;
        char kind;
        char mode;
        int applied;
    };
    const Case cases[] = {
        {"n00a", '1', '3', 0},                       // a noun between the words of a verb phrase
        {"d00", '1', '3', 1},  {"p00", '2', '3', 0}, // a preposition only in rebuild mode 2
        {"p00", '2', '2', 1},  {"t00a", '2', '3', 1},
        {"n00a", '7', '3', 1}, // a kind the step does not check
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.gapCodes) + " kind " + c.kind + " mode " + c.mode);
        Chunk("");
        slots.clear();
        AddItem("prend", "v00", "take");
        AddItem("mot", c.gapCodes, "word");
        AddItem("part", "n00b", "part");
        PhraseWord(0);
        PhraseWord(2);
        Entry("prend part", "take part", 'v', c.kind, c.mode);
        EXPECT_EQ(Apply(), c.applied);
        if (c.applied == 0) {
            EXPECT_EQ(Texts(), "prend mot part") << "the items stay as they were";
        }
    }
}

TEST_F(PatternPhrase, EndingsOfThePhraseWords) {
    struct Case {
        const char *lastCodes;
        const char *lastEnding;
        const char *firstEnding;
        int applied;
    };
    const Case cases[] = {
        {"n00b", "es", "", 0},                       // "es" on a word without an e reading
        {"e00b", "es", "", 1}, {"e00b", "x", "", 0}, // no agreement ending
        {"n00b", "", "e", 0},                        // a phrase word before the last with an ending
        {"n00b", "", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lastCodes) + " " + c.lastEnding + "/" + c.firstEnding);
        Chunk("");
        slots.clear();
        AddItem("prend", "v00", "take");
        AddItem("part", c.lastCodes, "part");
        PhraseWord(0, c.firstEnding);
        PhraseWord(1, c.lastEnding);
        Entry("prend part", "take part", 'v', '1', '3');
        EXPECT_EQ(Apply(), c.applied);
    }
}

TEST_F(PatternPhrase, TheHeadWordMustHaveTheClass) {
    struct Case {
        char head;
        const char *firstCodes;
        int applied;
    };
    const Case cases[] = {
        {'v', "v00", 1}, {'v', "n00a", 0}, {'n', "n00a", 1}, {'n', "v00", 0},
        {'p', "p00", 1}, {'d', "n00a", 1}, {'x', "v00", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.head) + " " + c.firstCodes);
        Chunk("");
        slots.clear();
        AddItem("prend", c.firstCodes, "take");
        AddItem("part", "n00b", "part");
        PhraseWord(0);
        PhraseWord(1);
        Entry("prend part", "take part", c.head, '1', '3');
        EXPECT_EQ(Apply(), c.applied);
    }
}

TEST_F(PatternPhrase, BadSlotCountsAreRefused) {
    AddItem("prend", "v00", "take");
    PhraseWord(0);
    Entry("prend", "take", 'v', '1', '3');
    context->itemCount = 1;
    const auto *bytes = reinterpret_cast<const unsigned char *>(slots.data());
    EXPECT_EQ(ApplyPatternPhrase(*context, bytes, 0, 0), 0);
    EXPECT_EQ(ApplyPatternPhrase(*context, bytes, -3, 0), 0);
    EXPECT_EQ(ApplyPatternPhrase(*context, nullptr, 1, 0), 0);
    std::vector<WordSlot> more(5, slots[0]);
    EXPECT_EQ(
        ApplyPatternPhrase(*context, reinterpret_cast<const unsigned char *>(more.data()), 5, 0), 0)
        << "more slots than items";
}

TEST_F(PatternPhrase, TheFirstVerbFormCode) {
    Chunk("");
    LiteralRecord("prend");
    std::memcpy(context->lookup.lookupRecord.Codes, "v00", 3);
    std::strcpy(context->lookup.lookupRecord.Translation, "take#");
    context->lookup.lookupRecord.Paradigms[0] = 101;
    context->lookup.lookupRecord.FormCodes[0] = 2;
    AddTermFromLookup(*context, context->lookup.lookupRecord, 1);
    std::int16_t code = -1;
    FirstVerbFormCode(*context, 1, &code);
    EXPECT_EQ(code, 2);
    FirstVerbFormCode(*context, 2, &code);
    EXPECT_EQ(code, 0) << "no Term there";
}

} // namespace
} // namespace fexlat::testing
