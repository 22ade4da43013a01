// The lexical stage's morphology and special tokens over a real dictionary
// set opened with the dictionary library: the node each token becomes, its
// class code, paradigm, form code and text.
#include "class_codes.h"
#include "code_positions.h"
#include "data_files.h"
#include "dict_lookup.h"
#include "lexical_stage.h"
#include "morphology_fixtures.h"
#include "translation_context.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"

#include "platform/oem_literal.h"
#include "vocab32/vocab32.h"

#include "lexical_direction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace erxlat::testing {
namespace {

class Morphology : public LexicalDirection {
protected:
    void WriteDirection(FixtureFolder &directory) override { WriteMorphologyDirection(directory); }
};

std::string Text(const rupair::WordNode &node, int reading = 0, int variant = 0) {
    const rupair::ReadingVariant *v = rupair::GetReadingVariant(
        node, static_cast<std::int16_t>(reading), static_cast<std::int16_t>(variant));
    return v != nullptr ? std::string(v->text.data()) : std::string("<none>");
}

std::string Oem(std::string_view s) {
    return std::string(s);
}

struct TokenCase {
    const char *chunk;
    int node;
    char classLetter;
    int position; // a code position to check, -1 none
    char value;
    std::int16_t paradigm;
    std::int16_t form;
    std::string text; // the first variant's text
};

TEST_F(Morphology, TokensBecomeNodesWithTheirCodesParadigmsAndForms) {
    const auto z = static_cast<char>(0xA1); // the Cyrillic letter be of the decade code
    const TokenCase kCases[] = {
        // Plurals and possessives through the stem.
        {"dogs", 1, 'n', 3, 'm', 11, 7, Oem(platform::oem866("собак"))},
        {"dog's", 1, 'n', 4, 's', 11, 2, Oem(platform::oem866("собак"))},
        {"flies", 1, 'n', 3, 'm', 11, 7, Oem(platform::oem866("мух"))},
        {"boxes", 1, 'n', 3, 'm', 14, 7, Oem(platform::oem866("ящик"))},
        {"the books", 2, 'n', 3, 'm', 11, 7, Oem(platform::oem866("книг"))},
        // Derived words.
        {"happiness", 1, 'n', 3, 's', 12, 1, Oem(platform::oem866("радостност"))},
        {"bigger", 1, 'a', 8, 'c', 32000, 0, Oem(platform::oem866("более"))},
        {"biggest", 1, 'a', 8, 's', 301, 1, Oem(platform::oem866("сам"))},
        {"quickly", 1, 'd', 1, '0', 32000, 0, Oem(platform::oem866("быстро"))},
        {"doglike", 1, 'a', 8, 'a', 313, 1, Oem(platform::oem866("подоб"))},
        {"realise", 1, 'v', -1, 0, 32000, 0, Oem(platform::oem866("осознавать"))},
        // Prefixes: "re" before a verb, the longer of two prefixes, the shorter.
        {"rewrite", 1, 'v', -1, 0, 701, 1, Oem(platform::oem866("повторно писать"))},
        {"antibook", 1, 'n', -1, 0, 11, 1, Oem(platform::oem866("антикниг"))},
        {"interact", 1, 'n', -1, 0, 14, 1, Oem(platform::oem866("межакт"))},
        {"inact", 1, 'n', -1, 0, 14, 1, Oem(platform::oem866("неакт"))},
        // Ordinals and decades.
        {"the 21st", 2, 'a', 6, 'q', 377, 1, "21-"},
        {"the 22nd", 2, 'a', 6, 'q', 378, 1, "22-"},
        {"the 23rd", 2, 'a', 6, 'q', 379, 1, "23-"},
        {"the 6th", 2, 'a', 6, 'q', 378, 1, "6-"},
        {"the 11th", 2, 'a', 6, 'q', 377, 1, "11-"},
        {"the 2d", 2, 'a', 6, 'q', 378, 1, "2-"},
        {"in 1990s", 2, 'n', 5, z, 188, 7, Oem(platform::oem866("1990-ы"))},
        {"in 1990's", 2, 'n', 3, 'm', 188, 7, Oem(platform::oem866("1990-ы"))},
        // Numbers and their agreement character.
        {"the 21", 2, 'h', 4, '1', 32000, 0, "21"},
        {"the 12", 2, 'h', 4, '5', 32000, 0, "12"},
        {"the 113", 2, 'h', 4, '5', 32000, 0, "113"},
        {"the 3.5", 2, 'h', 4, '3', 32000, 0, "3.5"},
        {"the 1,000", 2, 'h', 4, '1', 32000, 0, "1,000"},
        {"the 50%", 2, 'h', 4, '%', 32000, 0, "50%"},
        {"the 2-3", 2, 'h', 2, '-', 32000, 0, "2-3"},
        {"the 1/2", 2, 'n', -1, 0, 32000, 0, "1/2"},
        {"the 100$", 2, 'n', 3, 'e', 32000, 0, "100$"},
        // Units, Roman numerals, an unknown word.
        {"the 64k", 2, 'n', -1, 0, 32000, 0, Oem(platform::oem866("64Кб"))},
        {"the 64Kb", 2, 'n', -1, 0, 32000, 0, Oem(platform::oem866("64Кб"))},
        {"the 6k2", 2, 'N', -1, 0, 32000, 0, "6k2"},
        {"chapter IV .", 2, 'h', 27, 'h', 32000, 0, "IV."},
        {"the Smith", 2, '0', 27, 'N', 32000, 0, "Smith"},
        {"take off", 1, 'v', -1, 0, 32000, 0, Oem(platform::oem866("взлетать"))},
    };
    for (const TokenCase &c : kCases) {
        SCOPED_TRACE(c.chunk);
        rupair::WordList &list = Analyze(c.chunk);
        const rupair::WordNode *node = list.Node(c.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->codeString[kCodeClass], c.classLetter);
        if (c.position >= 0) {
            EXPECT_EQ(node->codeString[c.position], c.value) << "position " << c.position;
        }
        const rupair::ReadingVariant *v = rupair::GetReadingVariant(*node, 0, 0);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->paradigm, c.paradigm);
        EXPECT_EQ(v->form, c.form);
        EXPECT_EQ(std::string(v->text.data()), c.text);
    }
}

TEST_F(Morphology, DerivedWordsKeepTheStemsOtherParts) {
    const rupair::WordList &like = Analyze("doglike");
    // "similar" declined before the noun in the dative.
    EXPECT_EQ(Text(*like.Node(1), 0, 1), Oem(platform::oem866("собак")));
    EXPECT_EQ(rupair::GetReadingVariant(*like.Node(1), 0, 1)->form, 3);
    const rupair::WordList &most = Analyze("biggest");
    EXPECT_EQ(Text(*most.Node(1), 0, 1), Oem(platform::oem866("больш")));
    const rupair::WordList &prefixed = Analyze("rewrite");
    EXPECT_STREQ(prefixed.Node(1)->englishForm.data(), "rewrite");
    const rupair::WordList &phrase = Analyze("take off now");
    EXPECT_STREQ(phrase.Node(1)->englishForm.data(), "take off");
    EXPECT_EQ(phrase.GetCount(), 2);
}

TEST_F(Morphology, AbbreviationPeriodsBelongToTheWordOrEndTheSentence) {
    // Two capitalised words follow: the period is the abbreviation's.
    const rupair::WordList &title = Analyze("Mr . John Smith");
    ASSERT_EQ(title.GetCount(), 3);
    EXPECT_EQ(Text(*title.Node(1)), Oem(platform::oem866("мистер")));
    // A capitalised word and then a small one: the period ends a sentence too.
    const rupair::WordList &end = Analyze("Mr . Smith bought");
    ASSERT_EQ(end.GetCount(), 4);
    EXPECT_EQ(end.Node(2)->codeString[kCodeClass], '.');
    // A title keeps its period before the capitalised name it belongs to; at
    // the chunk's end its period still ends the sentence.
    const rupair::WordList &doctor = Analyze("Dr . Smith bought");
    ASSERT_EQ(doctor.GetCount(), 3);
    EXPECT_EQ(Text(*doctor.Node(1)), Oem(platform::oem866("доктор")));
    EXPECT_STREQ(doctor.Node(2)->englishForm.data(), "Smith");
    const rupair::WordList &last = Analyze("the Dr .");
    ASSERT_EQ(last.GetCount(), 3);
    EXPECT_EQ(last.Node(3)->codeString[kCodeClass], '.');
    // At the chunk's end the period stays and the translation loses its own.
    const rupair::WordList &etc = Analyze("dogs etc .");
    ASSERT_EQ(etc.GetCount(), 3);
    EXPECT_EQ(Text(*etc.Node(2)), Oem(platform::oem866("и т.д")));
    // Before a small letter the period is the word's.
    const rupair::WordList &inside = Analyze("dogs etc . and");
    ASSERT_EQ(inside.GetCount(), 3);
    EXPECT_EQ(Text(*inside.Node(2)), Oem(platform::oem866("и т.д.")));
}

TEST_F(Morphology, LabelsAndNumberSignsAtTheChunkStart) {
    const rupair::WordList &label = Analyze("1 ) dogs");
    ASSERT_EQ(label.GetCount(), 2);
    EXPECT_EQ(static_cast<unsigned char>(label.Node(1)->codeString[kCodeClass]), kOutsideMark);
    EXPECT_EQ(Text(*label.Node(1)), "1)");
    // The same tokens in the middle of a chunk are no label.
    EXPECT_EQ(Analyze("dogs 1 ) dogs").GetCount(), 4);
    const rupair::WordList &sign = Analyze("No . 5");
    ASSERT_EQ(sign.GetCount(), 2);
    EXPECT_EQ(Text(*sign.Node(1)), Oem(platform::oem866("номер")));
    EXPECT_EQ(sign.Node(1)->codeString[kCodeFeature], 'g');
    const rupair::WordList &no = Analyze("dogs , no");
    EXPECT_EQ(Text(*no.Node(3)), Oem(platform::oem866("нет")));
    const rupair::WordList &dollars = Analyze("the $11");
    ASSERT_EQ(dollars.GetCount(), 3);
    EXPECT_EQ(Text(*dollars.Node(2)), "$");
    EXPECT_EQ(dollars.Node(2)->codeString[kCodeNumber], 'm');
    EXPECT_EQ(Text(*dollars.Node(3)), "11");
    const rupair::WordList &one = Analyze("the $21");
    EXPECT_EQ(one.Node(2)->codeString[kCodeNumber], 'e');
    EXPECT_EQ(one.Node(2)->codeString[kCodePossessive], '1');
}

TEST_F(Morphology, LongTokensAreCutWithoutOverrun) {
    const std::string digits(40, '7');
    // A run past the token's length is one word holding its first 39 characters (the output
    // copies the whole run from the source).
    const rupair::WordList &number = Analyze("the " + digits);
    ASSERT_EQ(number.GetCount(), 2);
    EXPECT_EQ(Text(*number.Node(2)), std::string(39, '7'));
    const rupair::WordList &amount = Analyze("the $" + digits);
    ASSERT_EQ(amount.GetCount(), 2);
    EXPECT_EQ(amount.Node(2)->codeString[kCodeClass], '0');
    EXPECT_EQ(Text(*amount.Node(2)), "$" + std::string(38, '7'));
    // A dollar amount within the token's length splits into sign and digits.
    const rupair::WordList &split = Analyze("the $" + std::string(38, '7'));
    ASSERT_EQ(split.GetCount(), 3);
    EXPECT_EQ(Text(*split.Node(2)), "$");
    EXPECT_EQ(Text(*split.Node(3)), std::string(38, '7'));
    // Words of the table's endings at the token's whole length.
    for (const char *ending : {"ness", "s", "ly", "est", "like", "sing", "'s"}) {
        const std::string word = std::string(39 - std::strlen(ending), 'q') + ending;
        const rupair::WordList &list = Analyze("re" + word + " anti" + word + "s");
        EXPECT_GE(list.GetCount(), 2) << ending;
    }
}

TEST_F(Morphology, IsWordKnownThroughTheStemAndTheFoldedCase) {
    context->host.muted = 1;
    const struct {
        const char *word;
        int known;
    } kCases[] = {{"dog", 1},       {"Dog", 1},    {"DOGS", 1},   {"flies", 1}, {"quickly", 1},
                  {"happiness", 1}, {"qwerty", 0}, {"Qwerty", 0}, {"", 0}};
    for (const auto &c : kCases) {
        context->wordList = std::make_unique<rupair::WordList>();
        context->itemCount = 1;
        EXPECT_EQ(IsWordKnown(*context, c.word), c.known) << c.word;
    }
}

// A node at word 1 made from a code and a text with its pairs.
void PutNode(TranslationContext &context, const char *code, const char *text,
             std::initializer_list<std::pair<std::int16_t, std::int16_t>> pairs) {
    UnpackedEntry entry{};
    MakeDefaultEntry(entry, "word");
    std::memset(entry.code, ' ', kCodeLength);
    std::memcpy(entry.code, code, std::strlen(code));
    rupair::CopyString(text, entry.text, kItemTextLength);
    int k = 0;
    for (const auto &[paradigm, form] : pairs) {
        entry.paradigms[k] = paradigm;
        entry.forms[k++] = form;
    }
    context.wordList = std::make_unique<rupair::WordList>();
    context.itemCount = 1;
    AddWordNode(context, entry, 1);
}

TEST_F(Morphology, ClassCodesAnswerFromTheirReadingsLayout) {
    const struct {
        const char *code;
        char noun5;
        char adjective4;
        std::int16_t hasNoun;
    } kCases[] = {
        {"n0000v", 'v', 0, 1},
        {"y6               Q", 'Q', 0, 1}, // the second reading twelve positions on
        {"x6               R", 'R', 0, 1},
        {"08   k", 'k', 0, 1},
        {"a000z", 0, 'z', 0},
        {"v0000v", 0, 0, 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.code);
        PutNode(*context, c.code, "x#", {{32000, 0}});
        EXPECT_EQ(GetNounCode5(*context, 1), c.noun5);
        if (std::strncmp(c.code, "08", 2) != 0) {
            EXPECT_EQ(GetAdjectiveCode4(*context, 1), c.adjective4);
        }
        EXPECT_EQ(HasNounCode(*context, 1), c.hasNoun);
    }
    // Outside the list nothing is read.
    EXPECT_EQ(GetNounCode5(*context, 7), 0);
}

TEST_F(Morphology, ForcedReadingsKeepTheirParadigmsOrTheNode) {
    PutNode(*context, "y6", "a#b#", {{850, 2}, {11, 1}});
    ForceNounReading(*context, 1);
    const rupair::WordNode *node = context->wordList->Node(1);
    ASSERT_EQ(node->GetCount(), 1);
    EXPECT_EQ(Text(*node), "b");
    EXPECT_EQ(std::string(node->codeString.data(), 2), "n0");
    // No noun paradigm: the readings stay, the code still becomes a noun's.
    PutNode(*context, "v0", "a#b#", {{850, 2}, {32000, 0}});
    ForceNounReading(*context, 1);
    EXPECT_EQ(context->wordList->Node(1)->GetCount(), 2);
    EXPECT_EQ(context->wordList->Node(1)->codeString[kCodeClass], 'n');
    ForceVerbReading(*context, 1);
    EXPECT_EQ(context->wordList->Node(1)->GetCount(), 1);
    EXPECT_EQ(context->wordList->Node(1)->codeString[kCodeClass], 'v');
}

TEST_F(Morphology, DropVerbReadingRewritesCombinedCodesOnly) {
    context->wordList = std::make_unique<rupair::WordList>();
    context->itemCount = 1;
    UnpackedEntry entry{};
    MakeDefaultEntry(entry, "word");
    char plain[] = "vv";
    DropVerbReading(*context, plain, entry);
    EXPECT_EQ(context->wordList->GetCount(), 0);
    EXPECT_STREQ(plain, "vv");
    std::memset(entry.code, ' ', kCodeLength);
    std::memcpy(entry.code, "yv             abc", 18);
    std::strcpy(entry.text, "a#b#");
    entry.paradigms[0] = 850;
    entry.paradigms[1] = 301;
    char combined[] = "yv";
    DropVerbReading(*context, combined, entry);
    EXPECT_STREQ(combined, "a0");
    EXPECT_EQ(std::string(entry.code, 6), "a0 abc");
    EXPECT_STREQ(entry.text, "b#");
}

} // namespace
} // namespace erxlat::testing
