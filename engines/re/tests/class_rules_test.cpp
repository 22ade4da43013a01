// The shared homonym-class rules and the two class passes before the verb
// network, over short word sequences. Each case names the conversion the rule
// must make; the expected word is that conversion applied to a copy of the
// same sequence, so a case fails when the rule picks another reading or none.
#include "chunk_words.h"
#include "re_class_rules.h"
#include "re_features.h"
#include "re_morphology.h"
#include "re_role_slots.h"
#include "re_syntax_steps.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "rupair/readings.h"
#include "rupair/word_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rexlat {
namespace {

using rupair::WordNode;

// Paradigm numbers for the readings that Add gives a test word, one for each kind a conversion may
// have to find. They fit the paradigm bounds set up by the ChunkWords fixture, so a change to
// those bounds must be matched here.
constexpr std::int16_t kNoun = 750;
constexpr std::int16_t kAdjective = 850;
constexpr std::int16_t kVerb = 950;
// Used with form 0 for texts that are not inflected; in Add these texts start with '!' or '?', the
// marks that the plain adverb outcome deletes by.
constexpr std::int16_t kFixed = 32000;

// The order is shared with the string table in Name, which is indexed by the enumerator's value. A
// new outcome also needs its branch in Chunk::Apply, otherwise the expected chunk stays
// unconverted and the inequality check in ClassRules::Check fails.
enum class Outcome { None, Noun, Adjective, Adverb, Preposition, Verb, VerbReading, PlainAdverb };

const char *Name(Outcome o) {
    // One string per Outcome in the same order, since the index below has no range check:
    // PlainAdverb is 7 and reads the eighth entry.
    constexpr const char *kNames[] = {"none",        "noun", "adjective",    "adverb",
                                      "preposition", "verb", "verb reading", "plain adverb"};
    return kNames[static_cast<int>(o)];
}

// A word: its class character (code position 27, and position 0 unless the
// spec sets it), then "P=C" pairs that put character C at position P; the
// rest of the code is blank. "H:" in front gives the token class 'H'.
struct Chunk {
    TranslationContext context;

    // Words are added in the order of the specs, so specs[0] becomes word 1, the numbering used by
    // the word numbers in the case tables.
    explicit Chunk(const std::vector<std::string> &specs) {
        context.words = std::make_unique<rupair::WordList>();
        context.agreement.agreeListLength = 15;
        context.agreement.agreeGroupLength = 10;
        context.agreement.agreeMemberLength = 12;
        for (const std::string &spec : specs)
            Add(spec);
    }

    // The spec is taken by value because the "H:" prefix is cut off in place. At least a class
    // character must remain, as substr(1) throws on an empty string. "k 1=1 11=a 14=f" puts 'k' at
    // 0 and 27, '1' at 1, 'a' at 11 and 'f' at 14.
    void Add(std::string spec) {
        auto *node = new WordNode;
        node->tokenClass = 'W';
        if (spec.rfind("H:", 0) == 0) {
            node->tokenClass = 'H';
            spec = spec.substr(2);
        }
        // The fill has to come before the class character and the pairs, which it would otherwise
        // wipe out. Positions without a pair hold a space, which is not the same as the character
        // '0' written by "3=0".
        node->codeString.fill(' ');
        node->codeString[0] = spec[0];
        // Written before the pairs are read, so a pair may override it: "\xE9 0=o 1=4" ends with
        // 'o' at position 0 while 27 keeps 0xE9.
        node->codeString[27] = spec[0];
        std::istringstream pairs(spec.substr(1));
        std::string pair;
        // Extraction splits at white space, so a pair cannot contain a blank. Only the one
        // character after '=' is stored, and the position must be a decimal number inside the
        // code, as nothing here checks its range.
        while (pairs >> pair) {
            const auto eq = pair.find('=');
            node->codeString[static_cast<std::size_t>(std::stoi(pair.substr(0, eq)))] =
                pair[eq + 1];
        }
        // Words get the same five readings whatever their class, so a noun, adjective or verb
        // conversion finds a reading of its kind, and readings it drops or keeps show up in the
        // text that Word builds.
        rupair::AddReadingWithVariant(*node, kNoun, 1, "house", 1);
        rupair::AddReadingWithVariant(*node, kAdjective, 1, "new", 1);
        rupair::AddReadingWithVariant(*node, kVerb, 1, "go", 1);
        rupair::AddReadingWithVariant(*node, kFixed, 0, "!near", 1);
        rupair::AddReadingWithVariant(*node, kFixed, 0, "?nearly", 1);
        // Inserting at count + 1 appends: the first word goes to 1, the second to 2, in step with
        // Node(k) being asked for 1 to GetCount().
        context.words->InsertItem(static_cast<std::int16_t>(context.words->GetCount() + 1), node);
    }

    // The code and every reading of word k.
    std::string Word(int k) {
        const WordNode *node = context.words->Node(k);
        // The explicit length keeps the copy from stopping at a zero byte. Positions 0 to 29 take
        // in the class character at 27; a change past position 29 would not be seen by the
        // comparisons.
        std::string out(node->codeString.data(), 30);
        for (int r = 0; r < node->GetCount(); ++r) {
            const auto *reading = node->Reading(r);
            // A bar opens a reading and a blank separates its variants, so a lost, added or
            // reordered reading changes the text. A new word ends in " | 750/1 house | 850/1 new |
            // 950/1 go | 32000/0 !near | 32000/0 ?nearly".
            out += " |";
            for (int v = 0; v < reading->GetCount(); ++v) {
                const auto *variant = reading->Variant(v);
                out += " " + std::to_string(variant->paradigm) + "/" +
                       std::to_string(variant->form) + " " + variant->text.data();
            }
        }
        return out;
    }
    // Covers the neighbours as well as the current word, so a rule that picks the right reading
    // but also alters another word fails the comparison.
    std::string All() {
        std::string out;
        for (int k = 1; k <= context.words->GetCount(); ++k)
            out += Word(k) + "\n";
        return out;
    }

    // Builds the expected result with the engine's own conversion functions. The tables therefore
    // test which conversion a rule chooses; a mistake inside a conversion would appear on both
    // sides and go unnoticed here.
    void Apply(Outcome outcome, int k) {
        auto word = static_cast<std::int16_t>(k);
        switch (outcome) {
        case Outcome::None:
            break;
        case Outcome::Noun:
            ConvertToNoun(context, word);
            break;
        case Outcome::Adjective:
            ConvertToAdjective(context, word);
            break;
        case Outcome::Adverb:
            // This conversion takes the word number by pointer, unlike its neighbours. It gets the
            // local copy, so whatever it leaves there is dropped and the caller's number is
            // untouched.
            ConvertToAdverb(context, &word);
            break;
        case Outcome::Preposition:
            ConvertToPreposition(context, word);
            break;
        case Outcome::Verb:
            ConvertToVerb(context, word);
            break;
        case Outcome::VerbReading:
            MakeVerbItem(context, word);
            break;
        case Outcome::PlainAdverb:
            // Two steps, because ConvertToPlainAdverb alone keeps the "!near" reading, as
            // PlainAdverbKeepsReadings shows. The rules that end in this outcome are expected to
            // have removed the '!' and '?' readings too.
            ConvertToPlainAdverb(context, k);
            DeleteReadingsOfClass(*context.words->Node(k), "!?");
            break;
        }
    }
};

// One row of a rule's table; current counts words from 1. Rules without a mode parameter ignore
// mode, and it then serves just the failure trace.
struct Case {
    std::vector<std::string> words;
    int current;
    int mode;
    Outcome expected;
    // The trailing fields are filled in order, so a row that needs a sentence start must also
    // spell out both flags: "0, 0, 3" means flagC 0, flagB 0, start 3.
    int flagC = 0;
    int flagB = 0;
    int start = 1;
};

// The fixture's paradigm bounds and ending function; each case builds its own chunks.
class ClassRules : public testing::ChunkWords {
protected:
    // Runs the rule on each case and compares the whole chunk with the
    // expected conversion of the current word; the expected word must differ
    // from the untouched one, so that a rule doing nothing cannot pass.
    template <typename Rule> void Check(const std::vector<Case> &cases, Rule rule) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const Case &row = cases[c];
            // Two chunks are built from the same specs so that the rule and the expected
            // conversion work on separate words and cannot affect each other.
            Chunk actual(row.words);
            Chunk expected(row.words);
            const std::string before = expected.All();
            actual.context.wordIndex = static_cast<std::int16_t>(row.current);
            rule(actual.context, row);
            expected.Apply(row.expected, row.current);
            SCOPED_TRACE("case " + std::to_string(c) + ", mode " + std::to_string(row.mode) +
                         ", expected " + Name(row.expected));
            EXPECT_EQ(actual.All(), expected.All());
            if (row.expected != Outcome::None) {
                EXPECT_NE(expected.All(), before);
            }
            // The rule must hand back the context with the same current word, even where it looked
            // at neighbours or called a conversion that takes the number by pointer.
            EXPECT_EQ(actual.context.wordIndex, row.current);
        }
    }
};

using O = Outcome;

TEST(GendersAgree, EqualLettersAndTheCommonGenderAgree) {
    struct Row {
        char x, y;
        int expected;
    };
    // Equal letters agree, and 'e' agrees with 'm', 'f' and 'n' from either side, but not with
    // 'p', which agrees with itself alone. Hence {'e', 'p'} and {'p', 'e'} are both 0 while {'p',
    // 'p'} is 1.
    constexpr Row kRows[] = {{'e', 'f', 1}, {'m', 'e', 1}, {'e', 'p', 0}, {'m', 'f', 0},
                             {'n', 'e', 1}, {'e', 'n', 1}, {'p', 'p', 1}, {'p', 'e', 0},
                             {'e', 'e', 1}, {'f', 'n', 0}};
    for (const Row &row : kRows)
        EXPECT_EQ(GendersAgree(row.x, row.y), row.expected) << row.x << row.y;
}

TEST_F(ClassRules, SmallTestsReadOnlyWordsOfTheChunk) {
    // Each helper gets words that pass and fail: 'x' against '0' at position 3 for the marked
    // adverb, 'e' or 0xEE at 5 for kind E, and class 'n' or 0xA1 at 7 for a noun or group member.
    // Word 5 is an 'o' without that mark and fails the last test.
    Chunk chunk({"d 3=x 5=e", "d 3=0 5=\xEE", "n", "o 7=\xA1", "o"});
    auto &ctx = chunk.context;
    EXPECT_EQ(IsMarkedAdverb(ctx, 1), 1);
    EXPECT_EQ(IsMarkedAdverb(ctx, 2), 0);
    EXPECT_EQ(IsAdverbOfKindE(ctx, 1), 1);
    EXPECT_EQ(IsAdverbOfKindE(ctx, 2), 1);
    EXPECT_EQ(IsAdverbOfKindE(ctx, 3), 0);
    EXPECT_EQ(IsNounOrGroupMember(ctx, 3), 1);
    EXPECT_EQ(IsNounOrGroupMember(ctx, 4), 1);
    EXPECT_EQ(IsNounOrGroupMember(ctx, 5), 0);
    // The chunk holds words 1 to 5, so 0 and 6 are its nearest outside numbers. -40000 does not
    // fit 16 bits: narrowed, it would wrap to 25536, so the helpers have to answer 0 for wide
    // values as well.
    for (int k : {0, -1, 6, 300, -40000}) {
        EXPECT_EQ(IsMarkedAdverb(ctx, k), 0) << k;
        EXPECT_EQ(IsAdverbOfKindE(ctx, k), 0) << k;
        EXPECT_EQ(IsNounOrGroupMember(ctx, k), 0) << k;
        EXPECT_EQ(FindGovernedNoun(ctx, k), 0) << k;
    }
    const std::string before = chunk.All();
    for (int k : {0, 6, -3})
        ConvertToPlainAdverb(ctx, k);
    EXPECT_EQ(chunk.All(), before);

    // A context that was given no words must yield 0 as well, rather than be read through.
    TranslationContext empty;
    EXPECT_EQ(IsMarkedAdverb(empty, 1), 0);
    EXPECT_EQ(FindGovernedNoun(empty, 1), 0);
}

TEST_F(ClassRules, PlainAdverbKeepsReadings) {
    Chunk chunk({"l 3=x 5=y 6=2"});
    ConvertToPlainAdverb(chunk.context, 1);
    const std::string word = chunk.Word(1);
    // Position by position: 'l' at 0 becomes 'd', 'x' at 3 and 'y' at 5 become '0', the unset
    // positions stay blank, and the '2' at 6 survives.
    EXPECT_EQ(word.substr(0, 7), "d  0 02");
    EXPECT_EQ(word[27], 'd');
    EXPECT_NE(word.find("!near"), std::string::npos);
}

TEST_F(ClassRules, GovernedNounPassesOverParticlesWithinTheChunk) {
    struct Row {
        std::vector<std::string> words;
        int expected;
    };
    // Word 1 carries '2' at position 6, and a noun with '2' or '0' at position 1 answers it. The
    // search steps over "h" and "(", but an "o" in between stops it, so the noun behind that "o"
    // is not found.
    const std::vector<Row> rows = {
        {{"l 6=2", "n 1=2"}, 1},           {{"l 6=2", "h", "(", "n 1=2"}, 1},
        {{"l 6=2", "n 1=0"}, 1},           {{"l 6=2", "\xEB 1=j"}, 1},
        {{"l 6=2", "b 1=5"}, 0},           {{"l 6=2", "o 1=2"}, 0},
        {{"l 6=2", "h", "h"}, 0}, // never past the last word
        {{"l 6=2", "h", "o", "n 1=2"}, 0}, {{"l 6=2"}, 0},
    };
    for (const Row &row : rows) {
        Chunk chunk(row.words);
        EXPECT_EQ(FindGovernedNoun(chunk.context, 1), row.expected) << row.words.size();
    }
}

TEST_F(ClassRules, BracketClass) {
    const std::string w = "[";
    // Adjective needs evidence: flagC 2, a sentence start at the word, an agreeing 'm' word after
    // it, or a fitting word before it. Without evidence the mode decides: 1 and 0 leave the word
    // open, while 2 settles on the verb reading. The two rows with start 2 differ only in word 1,
    // 'd' against 'o', which shows that the rule looks in front of the sentence start.
    const std::vector<Case> cases = {
        {{"o", w}, 2, 1, O::Adjective, 2},
        {{"o", w}, 2, 2, O::Adjective, 2},
        {{w, "o"}, 1, 1, O::Adjective},
        {{"o", ".", w, "o"}, 3, 1, O::Adjective, 0, 0, 3},
        {{"o", w, "m 1=1 2=3 3=m"}, 2, 1, O::Adjective},
        {{"o", w, "m 1=1 2=3 3=f"}, 2, 2, O::VerbReading},
        {{"o 1=5", w}, 2, 1, O::Adjective},
        {{"d 7=r", w}, 2, 1, O::Adjective},
        {{"d 7=d", w}, 2, 2, O::Adjective},
        {{"d 7=x", w}, 2, 2, O::VerbReading},
        {{"o", w, "o"}, 2, 1, O::None},
        {{"o", w, "o"}, 2, 2, O::VerbReading},
        {{"o", w, "o"}, 2, 0, O::None},
        {{"o", w}, 2, 1, O::None},
        {{"o", w}, 2, 2, O::VerbReading},
        // The word before a sentence start past word 1.
        {{"d", "o", w}, 3, 1, O::Adjective, 0, 0, 2},
        {{"o", "o", w}, 3, 1, O::None, 0, 0, 2},
        // A sentence start outside the chunk decides nothing.
        {{"o", w}, 2, 2, O::VerbReading, 0, 0, 400},
        {{"o", w}, 2, 2, O::VerbReading, 0, 0, -7},
    };
    Check(cases, [](TranslationContext &ctx, const Case &row) {
        ResolveClassBracket(ctx, row.flagC, row.start, row.mode);
    });
}

TEST_F(ClassRules, ClassK) {
    const std::string w = "k 1=1 11=a 14=f";
    // The 'f' at position 14 is matched with position 3 of the 'm' word before: 'f' and the common
    // 'e' give an adjective, 'm' does not. An unmarked adverb ("d 3=0") between them is passed
    // over, an "o" is not. Where nothing fits, mode 2 falls back to the noun, while modes 1 and 5
    // change nothing.
    const std::vector<Case> cases = {
        {{"o 1=1 7=\xA1", w}, 2, 1, O::Noun},
        {{"o 1=1 7=\xA1", w}, 2, 2, O::Noun},
        {{"o 1=4 3=0 7=\xA1", w}, 2, 1, O::None},
        {{"v", w}, 2, 1, O::None},
        {{"v", w}, 2, 2, O::Noun},
        {{"v", w}, 2, 5, O::None},
        {{"\xED", w}, 2, 2, O::Noun},
        {{"m 1=1 3=f", w}, 2, 1, O::Adjective},
        {{"m 1=1 3=e", w}, 2, 2, O::Adjective},
        {{"m 1=1 3=m", w}, 2, 1, O::None},
        {{"m 1=1 3=m", w}, 2, 2, O::Noun},
        {{"m 2=1", w}, 2, 1, O::Adjective},
        {{"d 3=x", w}, 2, 1, O::Adjective},
        {{"d 3=x", "k 1=2 11=a 14=f"}, 2, 1, O::None},
        {{"m 1=1 3=f", "d 3=0", w}, 3, 1, O::Adjective},
        {{"m 2=1", "d 3=0", w}, 3, 2, O::Adjective},
        {{"m 2=1", "o", w}, 3, 2, O::Noun},
        {{"t 5=u", w, ",", "c"}, 2, 1, O::Noun},
        {{"t 5=u", w, ",", "o"}, 2, 1, O::Adjective},
        {{"t 5=u", w, ","}, 2, 2, O::Adjective},
        {{w}, 1, 1, O::None},
        {{w}, 1, 2, O::Noun},
    };
    Check(cases, [](TranslationContext &ctx, const Case &row) { ResolveClassK(ctx, row.mode); });
}

TEST_F(ClassRules, ClassYWithPosition12Three) {
    const std::string w = "y 12=3";
    // With '3' at position 12 the verb reading is the fallback, and the adjective has to be earned
    // by flagC 2, a sentence start or a fitting neighbour. ResolveClassY takes no mode, so the 2
    // in these rows has no effect.
    const std::vector<Case> cases = {
        {{"o", w}, 2, 2, O::Adjective, 2},
        {{w}, 1, 2, O::Adjective},
        {{"d", w}, 2, 2, O::Adjective},
        {{"o", w}, 2, 2, O::VerbReading},
        {{"o", w, "m 1=1 2=3 3=m"}, 2, 2, O::Adjective},
        {{"o 1=5", w}, 2, 2, O::Adjective},
        {{"d 7=d", w}, 2, 2, O::Adjective},
        {{"o", "d 7=r", w}, 3, 2, O::Adjective},
        {{"o", "o", w}, 3, 2, O::VerbReading},
    };
    Check(cases, [](TranslationContext &ctx, const Case &row) {
        ResolveClassY(ctx, row.flagC, row.flagB, row.start);
    });
}

TEST_F(ClassRules, ClassYWithOtherPosition12) {
    const std::string w = "y 12=1 17=3";
    const std::string wg = "y 12=1 21=g";
    // Here the fallback is the reverse: "o o y" becomes an adjective, and evidence is needed for
    // the verb reading. The 'v' word with 0xEF at 7 counts one or two words back but not three. A
    // following "n 1=3" matches the '3' at position 17, "n 1=5" does not. The "i" after the word
    // counts only with 'g' at 21, and start 900 lies outside the chunk and decides nothing.
    const std::vector<Case> cases = {
        {{"o", "o", w}, 3, 2, O::Adjective},
        {{"o", "o", w}, 3, 2, O::VerbReading, 0, 2},
        {{"o", w}, 2, 2, O::VerbReading, 0, 0, 2},
        {{"j", w}, 2, 2, O::VerbReading},
        {{"d", w}, 2, 2, O::VerbReading},
        {{"o", w}, 2, 2, O::Adjective},
        {{"c", "\xA3", w}, 3, 2, O::VerbReading},
        {{"o", "\xA3", w}, 3, 2, O::Adjective},
        {{"o", ",", w}, 3, 2, O::VerbReading, 0, 0, 2},
        {{"o", ",", "d", w}, 4, 2, O::VerbReading, 0, 0, 2},
        {{"o", ",", "j", "d", w}, 5, 2, O::VerbReading, 0, 0, 2},
        {{"o", "o", "j", "d", w}, 5, 2, O::Adjective},
        {{"o", "v 1=f 7=\xEF", w}, 3, 2, O::VerbReading, 0, 0, 2},
        {{"o", "v 1=f 7=\xEF", "o", w}, 4, 2, O::VerbReading, 0, 0, 2},
        {{"o", "v 1=f 7=\xEF", "o", "o", w}, 5, 2, O::Adjective, 0, 0, 2},
        {{"o", "o", w, "m 1=1 2=1"}, 3, 2, O::VerbReading},
        {{"o", "o", wg, "i"}, 3, 2, O::VerbReading},
        {{"o", "o", w, "i"}, 3, 2, O::Adjective},
        {{"o", "o", wg, ",", "\xE7"}, 3, 2, O::VerbReading},
        {{"o", "o", wg, ","}, 3, 2, O::Adjective},
        {{"o", "o", w, "n 1=3"}, 3, 2, O::VerbReading},
        {{"o", "o", w, "n 1=5"}, 3, 2, O::Adjective},
        {{"o", "o", w}, 3, 2, O::Adjective, 0, 0, 900},
    };
    Check(cases, [](TranslationContext &ctx, const Case &row) {
        ResolveClassY(ctx, row.flagC, row.flagB, row.start);
    });
}

TEST_F(ClassRules, ClassE6) {
    const std::string w = "\xE6 6=2";
    // A following "n 1=2" matches the '2' at position 6 and gives a preposition, unless "d 5=e"
    // stands in front. After "b 1=0" a noun or group member is enough, even "n 1=5"; with nothing
    // behind the "b" the word falls back to the verb reading.
    const std::vector<Case> cases = {
        {{"d 5=e", w, "n 1=2"}, 2, 2, O::VerbReading},
        {{"o", w, "p"}, 2, 2, O::VerbReading},
        {{"o", w, "b 1=0", "n 1=5"}, 2, 2, O::Preposition},
        {{"o", w, "b 1=0", "o 7=\xA1"}, 2, 2, O::Preposition},
        {{"o", w, "b 1=0"}, 2, 2, O::VerbReading},
        {{"o", w, "n 1=2"}, 2, 2, O::Preposition},
        {{"o", w, "n 1=5"}, 2, 2, O::VerbReading},
        {{"o", w}, 2, 2, O::VerbReading},
    };
    Check(cases, [](TranslationContext &ctx, const Case &) { ResolveClassE6(ctx); });
}

TEST_F(ClassRules, ClassE8) {
    const std::string w = "\xE8 1=4 14=f";
    const std::string inf = "\xE8 1=4 11=i 14=f";
    // The order of the tests matters: "p" in front gives a noun, but in mode 1 a following "t 5=c"
    // is stronger and gives the verb reading, while mode 2 keeps the noun. Mode 2 decides in all
    // its rows here, mostly for the noun; modes 0 and 7 leave the word alone. With '4' at 17 a
    // later "n 1=4" is reached through "a 1=4" but not through "a 1=5".
    const std::vector<Case> cases = {
        {{"o 6=2", "\xE8 1=s"}, 2, 1, O::Noun},
        {{"o 6=2", "\xE8 1=5"}, 2, 1, O::None},
        {{"p", w}, 2, 1, O::Noun},
        {{"p", w}, 2, 2, O::Noun},
        {{"p", w, "t 5=c"}, 2, 1, O::VerbReading},
        {{"p", w, "t 5=c"}, 2, 2, O::Noun},
        {{"o", w, "o"}, 2, 1, O::None},
        {{"o", w, "o"}, 2, 2, O::Noun},
        {{"o", w, "o"}, 2, 7, O::None},
        {{"a 1=4", w}, 2, 1, O::Noun},
        {{"s 1=5", w}, 2, 1, O::None},
        {{"s 1=5", w, "\xA3"}, 2, 2, O::Noun},
        {{"s 1=5", w, "o"}, 2, 2, O::VerbReading},
        {{"s 1=5", w, "o"}, 2, 0, O::None},
        {{"o", w, "t 5=c"}, 2, -1, O::VerbReading},
        {{"e 1=5 10=x", inf}, 2, 1, O::VerbReading},
        {{"n 3=e", w}, 2, 1, O::VerbReading},
        {{"n 3=m", w}, 2, 1, O::None},
        {{"m 1=1 3=f", w}, 2, 2, O::VerbReading},
        {{"v 5=m", inf}, 2, 1, O::VerbReading},
        {{"m 1=1 3=f", "d 3=0", w}, 3, 1, O::VerbReading},
        {{"o", w, "n 3=f"}, 2, 1, O::VerbReading},
        {{"o", inf, "v 5=m"}, 2, 1, O::VerbReading},
        {{"d 3=x", "\xE8 1=v 14=f"}, 2, 1, O::VerbReading},
        {{"d 3=x", w}, 2, 1, O::None},
        {{"d 3=x", w}, 2, 2, O::Noun},
        {{"o", "\xE8 1=4 14=f 17=4", "n 1=4"}, 2, 1, O::VerbReading},
        {{"o", "\xE8 1=4 14=f 17=4", "n 1=2"}, 2, 1, O::None},
        {{"o", "\xE8 1=4 14=f 17=4", "a 1=5", "n 1=4"}, 2, 1, O::None},
        {{"o", "\xE8 1=4 14=f 17=4", "a 1=4", "n 1=4"}, 2, 2, O::VerbReading},
        {{"v 6=4", w}, 2, 1, O::Noun},
        {{"i 6=5", w}, 2, 1, O::None},
        {{"o", "\xE8 1=4 10=l 14=f", "i"}, 2, 1, O::VerbReading},
        {{"o", "\xE8 1=4 10=l 14=f", "o"}, 2, 1, O::None},
        {{"t 5=u", w, ",", "c"}, 2, 1, O::Noun},
        {{"t 5=u", w, "o"}, 2, 1, O::VerbReading},
        {{"t 5=u", w, "o"}, 2, 2, O::VerbReading},
        {{"o", w, "t 5=c"}, 2, 1, O::VerbReading},
        {{"o", w, "t 5=c"}, 2, 2, O::Noun},
        {{w}, 1, 1, O::None},
        {{w}, 1, 2, O::Noun},
    };
    Check(cases, [](TranslationContext &ctx, const Case &row) { ResolveClassE8(ctx, row.mode); });
}

TEST_F(ClassRules, ClassEEFollowsTheE8Ladder) {
    const std::string w = "\xEE 1=4 14=f";
    // Class 0xEE goes through the same function as 0xE8, so three rows are enough: a noun after
    // "p", a verb reading after an agreeing "n 3=f", and no change in mode 1 without evidence.
    const std::vector<Case> cases = {
        {{"p", w}, 2, 1, O::Noun},
        {{"n 3=f", w}, 2, 1, O::VerbReading},
        {{"o", w}, 2, 1, O::None},
    };
    Check(cases, [](TranslationContext &ctx, const Case &row) { ResolveClassE8(ctx, row.mode); });
}

TEST_F(ClassRules, ClassL) {
    const std::string w = "l 6=2";
    // A governed noun makes a preposition, unless "p" stands in front or an earlier "v" has the
    // same '2' at position 6; "v 6=4" does not compete. With no noun to govern, the word is an
    // adverb if another word follows, and a plain adverb at the end of the chunk or before "," and
    // "?".
    const std::vector<Case> cases = {
        {{"p", w, "n 1=2"}, 2, 2, O::Adverb},
        {{"o", w, "n 1=2"}, 2, 2, O::Preposition},
        {{"o", w, "h", "(", "n 1=0"}, 2, 2, O::Preposition},
        {{"o", w, "h"}, 2, 2, O::Adverb},
        {{"o", w}, 2, 2, O::PlainAdverb},
        {{w}, 1, 2, O::PlainAdverb},
        {{"o", w, ","}, 2, 2, O::PlainAdverb},
        {{"o", w, "?"}, 2, 2, O::PlainAdverb},
        {{"o", w, "o"}, 2, 2, O::Adverb},
        {{"o", w, "n 1=5"}, 2, 2, O::Adverb},
        {{"v 6=2", w, "n 1=2"}, 2, 2, O::Adverb},
        {{"v 6=4", w, "n 1=2"}, 2, 2, O::Preposition},
        {{"v 6=2", w, "b 1=0 12=2"}, 2, 2, O::Adverb},
        {{"o", w, "b 1=0 12=2"}, 2, 2, O::Preposition},
    };
    Check(cases, [](TranslationContext &ctx, const Case &) { ResolveClassL(ctx); });
}

TEST_F(ClassRules, ClassE9) {
    const std::string w = "\xE9 0=o 1=4";
    // The rule acts only with 'o' at position 0, so the first two rows stay unchanged even after
    // "p". Otherwise the verb is the fallback, and the noun needs the first place in the chunk or
    // a fitting word before it: "a 1=4" and "v 6=4" match the '4' at position 1, "s 1=5" and "i
    // 6=5" do not.
    const std::vector<Case> cases = {
        {{"\xE9 1=4"}, 1, 2, O::None},
        {{"p", "\xE9 1=4"}, 2, 2, O::None},
        {{w}, 1, 2, O::Noun},
        {{"p", w}, 2, 2, O::Noun},
        {{"o 3=f 7=\xA1", w}, 2, 2, O::Noun},
        {{"o 3=m 7=\xA1", w}, 2, 2, O::Verb},
        {{"a 1=4", w}, 2, 2, O::Noun},
        {{"s 1=5", w}, 2, 2, O::Verb},
        {{"v 6=4", w}, 2, 2, O::Noun},
        {{"i 6=5", w}, 2, 2, O::Verb},
        {{"o", w}, 2, 2, O::Verb},
    };
    Check(cases, [](TranslationContext &ctx, const Case &) { ResolveClassE9(ctx); });
}

// A current word outside the chunk is no word: every rule leaves the chunk
// as it is and reads nothing beyond it.
TEST_F(ClassRules, CurrentWordOutsideTheChunkChangesNothing) {
    // The chunk has two words, so 3 is the first number past the end. 32767 is the largest 16-bit
    // value, where stepping to the next word in 16 bits would wrap to a negative number.
    for (int index : {0, -1, 3, 250, 32767}) {
        Chunk chunk({"[", "k 11=a"});
        const std::string before = chunk.All();
        auto &ctx = chunk.context;
        ctx.wordIndex = static_cast<std::int16_t>(index);
        for (int mode : {1, 2}) {
            ResolveClassBracket(ctx, 0, 1, mode);
            ResolveClassK(ctx, mode);
            ResolveClassE8(ctx, mode);
        }
        ResolveClassY(ctx, 0, 0, 1);
        ResolveClassE6(ctx);
        ResolveClassL(ctx);
        ResolveClassE9(ctx);
        EXPECT_EQ(chunk.All(), before) << index;
        // The bad number itself must survive: a rule may not clamp or reset the caller's position.
        EXPECT_EQ(ctx.wordIndex, index);
    }
    TranslationContext empty;
    empty.wordIndex = 1;
    ResolveClassL(empty);
    ResolveClassE8(empty, 2);
    ResolveClassesBeforeAdjectiveNetwork(empty);
    ResolveClassesBetweenNetworks(empty);
    EXPECT_EQ(empty.wordIndex, 1);
}

// The passes, compared with the conversions each word should get.
struct PassCase {
    std::vector<std::string> words;
    // Pairs of word number and conversion, applied in this order; an empty list means that the
    // pass must leave the whole chunk as it was.
    std::vector<std::pair<int, Outcome>> changes;
};

class ClassPasses : public ClassRules {
protected:
    template <typename Pass> void CheckPass(const std::vector<PassCase> &cases, Pass pass) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            Chunk actual(cases[c].words);
            Chunk expected(cases[c].words);
            pass(actual.context);
            for (const auto &[word, outcome] : cases[c].changes)
                expected.Apply(outcome, word);
            EXPECT_EQ(actual.All(), expected.All()) << "case " << c;
            // Unlike a single rule, a pass moves wordIndex itself and leaves it one past the last
            // word, 6 for a chunk of five.
            EXPECT_EQ(actual.context.wordIndex, actual.context.words->GetCount() + 1)
                << "case " << c;
        }
    }
};

TEST_F(ClassPasses, BeforeTheAdjectiveNetwork) {
    // This pass handles "[", "y" and "l" and leaves an unproven "[" open, as mode 1 does. It
    // tracks sentence starts itself: after "." or ";" a "[" counts as the first word and becomes
    // an adjective. In the "y 12=1" rows the leading "m 1=1 2=1" alone turns the adjective into a
    // verb reading, so facts about earlier words are carried forward.
    const std::vector<PassCase> cases = {
        {{"o", "n", "k", "\xE8", "."}, {}},
        {{"[", "o"}, {{1, O::Adjective}}},
        {{"o", "[", "o"}, {}},
        {{"o", ".", "[", "o"}, {{3, O::Adjective}}},
        {{"o", "?", "o", ";", "[", "o"}, {{5, O::Adjective}}},
        // A '.' that is not a word or punctuation token moves no sentence start.
        {{"o", "H:.", "[", "o"}, {}},
        // Flag C holds past the sentence end.
        {{"m 1=1 2=3 3=m", ".", "o", "[", "o"}, {{4, O::Adjective}}},
        {{"m 1=1 2=3 3=f", ".", "o", "[", "o"}, {}},
        {{"o", "o", "y 12=1"}, {{3, O::Adjective}}},
        {{"m 1=1 2=1", "o", "y 12=1"}, {{3, O::VerbReading}}},
        {{"o", "y 12=3"}, {{2, O::VerbReading}}},
        {{"o", "l"}, {{2, O::PlainAdverb}}},
        {{"o", "H:l"}, {}},
        {{"o", "l", "o"}, {{2, O::Adverb}}},
        // The classes of the second pass are left alone.
        {{"o", "k", "\xE6", "\xE8", "\xEE", "\xE9 0=o"}, {}},
    };
    CheckPass(cases, [](TranslationContext &ctx) { ResolveClassesBeforeAdjectiveNetwork(ctx); });
}

TEST_F(ClassPasses, BetweenTheNetworks) {
    // The complement of the first pass: "[", "y" and "l" stay untouched here, while "k", 0xE6,
    // 0xE8, 0xEE and 0xE9 are resolved. "k" after "v" and 0xE8 after "o" stay open, which matches
    // mode 1 of their rules. The last row shows that a token of class 'H' is skipped even with a
    // matching code.
    const std::vector<PassCase> cases = {
        {{"o", "n", "[", "y", "l", "."}, {}},
        {{"v", "k 11=a"}, {}},
        {{"o 7=\xA1", "k 11=a"}, {{2, O::Noun}}},
        {{"o", "\xE6 6=2"}, {{2, O::VerbReading}}},
        {{"p", "\xE8 1=4"}, {{2, O::Noun}}},
        {{"p", "\xEE 1=4"}, {{2, O::Noun}}},
        {{"o", "\xE8 1=4"}, {}},
        {{"\xE9 0=o 1=4", "o"}, {{1, O::Noun}}},
        {{"o", "H:\xE9 0=o 1=4"}, {}},
    };
    CheckPass(cases, [](TranslationContext &ctx) { ResolveClassesBetweenNetworks(ctx); });
}

} // namespace
} // namespace rexlat
