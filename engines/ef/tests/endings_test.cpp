// Plural and possessive endings on looked-up words: which entries take them, and how the
// current Term's code and French forms are fitted to them, on the sample's inflection table.
#include "context_fixture.h"

#include "lexical/endings.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace endings_test {

// Paradigm numbers in the sample's inflection table. Form 2 of the noun adds "s"; form 36 of the
// verb adds "\x82", which makes the participle.
constexpr std::int16_t kNounChat = 1;
constexpr std::int16_t kVerbParler = 141;

// A record of the headword with the code's first characters and one rendering per given
// part (paradigm, form code), the parts joined as separate renderings.
feframework::LookupRecord
MakeRecord(TranslationContext &context, const char *headword, const char *codeStart,
           const char *translation,
           std::initializer_list<std::pair<std::int16_t, std::int16_t>> pairs) {
    // Fills the context's own word record for the headword, which is then copied, so a call
    // overwrites whatever lookup result the context held.
    ResetLookupRecord(context, headword);
    feframework::LookupRecord record = context.dictionary.wordRecord;
    // Copied without the zero byte, so that the codes after the given ones stay as the reset left
    // them.
    std::memcpy(record.Codes, codeStart, std::strlen(codeStart));
    std::strcpy(record.Translation, translation);
    int k = 0;
    for (const auto &pair : pairs) {
        // The pairs go in the order of the renderings in the translation: the first belongs to the
        // text before the first "#", and so on.
        record.Paradigms[k] = pair.first;
        record.FormCodes[k] = pair.second;
        ++k;
    }
    return record;
}

} // namespace endings_test

class EndingsTest : public EfItemOneTest {
protected:
    // The Term of the record at item 1, with the token's kind.
    Term &AddTerm(const feframework::LookupRecord &record, char kind) {
        // Set before the Term is added, and needed later too: ApplyEndingToTerm does its work by
        // this kind and leaves the Term alone when it is 'W'.
        context->lexical.tokenKind = kind;
        // EXPECT and not ASSERT, since a fatal check cannot be used in a function that returns a
        // value.
        EXPECT_EQ(AddTermFromLookup(*context, record, 1), 1);
        return *TermAt(*context, 1);
    }
};

TEST_F(EndingsTest, EndingFitsEntryByClassPair) {
    struct Case {
        // 'S' is the plural or verb ending, 'R' the possessive of a singular, 'P' that of a
        // plural, and a blank no ending.
        char mark;
        const char *code;
        int fits;
    };
    // The class decides first: "v0" refuses 'R' but takes 'S', and "n0" takes 'R'. For a noun with
    // 'S' the fourth code counts as well: 's' and 'm' refuse a plural, 'e' allows it. A blank mark
    // fits the adjective and the verb that 'S' does not.
    const Case cases[] = {
        {'R', "v0", 0},    {'P', "v5", 0},    {'R', "yv", 0},   {'P', "ya", 0}, {'R', "yk", 0},
        {'R', "y\xE9", 0}, {'P', "v\xE9", 0}, {'R', "z5", 0},   {'R', "zi", 0}, {'P', "z0", 0},
        {'R', "e0", 0},    {'R', "n0", 1},    {'P', "x6", 1},   {'S', "v0", 1}, {'S', "v5", 0},
        {'S', "n00s", 0},  {'S', "n00m", 0},  {'S', "n00e", 1}, {'S', "a0", 0}, {'R', "d0", 0},
        {'S', "j0", 0},    {' ', "a0", 1},    {' ', "v5", 1},   {'S', "z5", 1},
    };
    for (const Case &c : cases) {
        // Headword and rendering are the same throughout, so nothing but the mark and the code can
        // change the answer.
        const feframework::LookupRecord record =
            endings_test::MakeRecord(*context, "w", c.code, "w#", {{32000, 0}});
        EXPECT_EQ(EndingFitsEntry(*context, c.mark, record), c.fits)
            << "'" << c.mark << "' " << c.code;
    }
}

TEST_F(EndingsTest, NounsTakeNumberAndPossessiveCodes) {
    struct Case {
        const char *code;
        char mark;
        char at3;
        char at4;
        std::int16_t form;
        const char *french;
    };
    // Number goes to position 3 and the possessive to position 4. 'S' sets 'm' and moves form 1 to
    // 2; 'R' sets just the 's' and keeps form 1; 'P' does both. The "n00m" noun is plural already,
    // so with 'R' it keeps its 'm' and gets form 2.
    const Case cases[] = {
        {"n0", 'S', 'm', '0', 2, "chats"}, {"n7", 'S', 'm', '0', 2, "chats"},
        {"n0", 'R', '0', 's', 1, "chat"},  {"n00m", 'R', 'm', 's', 2, "chats"},
        {"n0", 'P', 'm', 's', 2, "chats"},
    };
    for (const Case &c : cases) {
        const auto record = endings_test::MakeRecord(*context, "cat", c.code, "chat#",
                                                     {{endings_test::kNounChat, 1}});
        Term &term = AddTerm(record, c.mark);
        ASSERT_EQ(ApplyEndingToTerm(*context, c.mark, "cats"), 1) << c.code << c.mark;
        EXPECT_EQ(term.codes[3], c.at3) << c.code << c.mark;
        EXPECT_EQ(term.codes[4], c.at4) << c.code << c.mark;
        const feframework::VariantPart *part = term.GetVariantPart(0, 0);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->formCode, c.form) << c.code << c.mark;
        char out[feframework::kText86 + 1];
        // Despite its name, the function is given a French stem here: "chat" with paradigm 1 and
        // form 2 gives "chats", which shows that the new form code leads to a real ending.
        BuildEnglishWordForm(*context, "chat", part->paradigm, part->formCode, out, 0);
        EXPECT_STREQ(out, c.french) << c.code << c.mark;
    }
}

TEST_F(EndingsTest, VerbsTakeThePresentOrBecomeLiteral) {
    const auto record = endings_test::MakeRecord(*context, "speak", "v0", "parl#",
                                                 {{endings_test::kVerbParler, 1}});
    Term &plural = AddTerm(record, 'S');
    ASSERT_EQ(ApplyEndingToTerm(*context, 'S', "speaks"), 1);
    EXPECT_EQ(plural.codes[3], '8');
    // The rendering goes from form 1 to form 3, the one the verb takes for "speaks".
    EXPECT_EQ(plural.GetVariantPart(0, 0)->formCode, 3);

    Term &possessive = AddTerm(record, 'R');
    // A verb has no possessive, but the call does not fail: the Term gives up its codes and its
    // French, and its one rendering becomes the English word as written. EndingFitsEntry answers 0
    // for the same pair of mark and class.
    ASSERT_EQ(ApplyEndingToTerm(*context, 'R', "speak's"), 1);
    EXPECT_EQ(std::string(possessive.codes.data(), 27), std::string(27, ' '));
    EXPECT_EQ(possessive.codes[27], 0);
    ASSERT_EQ(possessive.GetCount(), 1);
    EXPECT_STREQ(possessive.GetVariantPart(0, 0)->text, "speak's");
    EXPECT_EQ(possessive.GetVariantPart(0, 0)->paradigm, 32000);
}

TEST_F(EndingsTest, OtherClassPairs) {
    // A noun-or-adjective word read as a noun: class 'x' and the plural letters.
    const auto nounOrAdjective = endings_test::MakeRecord(*context, "square", "yb", "carr\x82#",
                                                          {{endings_test::kNounChat, 1}});
    Term &term = AddTerm(nounOrAdjective, 'S');
    ASSERT_EQ(ApplyEndingToTerm(*context, 'S', "squares"), 1);
    // The plural settles the double class: 'y' becomes 'x', and the plural shows at position 3 and
    // again at 15, where a plain noun has its 'm' at position 3.
    EXPECT_EQ(term.codes[0], 'x');
    EXPECT_EQ(term.codes[3], '8');
    EXPECT_EQ(term.codes[15], 'm');

    // Adjectives and pairs outside the table take no ending.
    for (const char *code : {"a0", "qq"}) {
        const auto record = endings_test::MakeRecord(*context, "big", code, "grand#", {{61, 1}});
        AddTerm(record, 'S');
        // 0 says that the class takes no ending, and the caller has to treat the word in another
        // way.
        EXPECT_EQ(ApplyEndingToTerm(*context, 'S', "bigs"), 0) << code;
    }

    // A verb-or-participle word: the renderings of the verb's form 36 go, the rest is a verb.
    const auto participle =
        endings_test::MakeRecord(*context, "spoken", "z5", "parl#parl#",
                                 {{endings_test::kVerbParler, 36}, {endings_test::kVerbParler, 1}});
    Term &verb = AddTerm(participle, 'S');
    // Two renderings, "parl" with form 36 and "parl" with form 1. The ending "s" rules out the
    // participle, so the first is removed and the second goes to form 3, as for a plain verb.
    ASSERT_EQ(verb.GetCount(), 2);
    ASSERT_EQ(ApplyEndingToTerm(*context, 'S', "spokens"), 1);
    EXPECT_EQ(verb.codes[3], '8');
    ASSERT_EQ(verb.GetCount(), 1);
    EXPECT_EQ(verb.GetVariantPart(0, 0)->formCode, 3);
}

TEST_F(EndingsTest, NothingToDoWithoutAnEndingOrATerm) {
    const auto record = endings_test::MakeRecord(*context, "big", "a0", "grand#", {{61, 1}});
    Term &term = AddTerm(record, 'W');
    // 1 also means that there was nothing to do. The same adjective gives 0 when the token's kind
    // is 'S'; with 'W' its codes are not looked at for an ending and stay as they were.
    EXPECT_EQ(ApplyEndingToTerm(*context, 'S', "big"), 1);
    EXPECT_EQ(term.codes[3], '0');
    context->lexical.tokenKind = 'S';
    // The ending goes to the Term at the current item, and item 5 has none, which counts as
    // nothing to do and not as a refusal.
    context->itemCount = 5;
    EXPECT_EQ(ApplyEndingToTerm(*context, 'S', "bigs"), 1);
}

TEST_F(EndingsTest, LiteralWordTermOfAPossessiveIsANoun) {
    // The mark found by the scan makes the unknown word a noun with the possessive 's' at position
    // 4; its text is kept as the one rendering.
    context->scan.possessiveMark = 'R';
    context->lexical.tokenKind = 'R';
    AddLiteralWordTerm(*context, "Zorblat");
    const Term *term = TermAt(*context, 1);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->codes[0], 'n');
    EXPECT_EQ(term->codes[3], 'e');
    EXPECT_EQ(term->codes[4], 's');
    EXPECT_STREQ(term->GetVariantPart(0, 0)->text, "Zorblat");

    // The token's kind is still 'R' here, so the kind alone does not make the word a noun: with a
    // blank mark its class is '0'.
    context->scan.possessiveMark = ' ';
    AddLiteralWordTerm(*context, "zorblat");
    EXPECT_EQ(TermAt(*context, 1)->codes[0], '0');
}

} // namespace
} // namespace efxlat::testing
