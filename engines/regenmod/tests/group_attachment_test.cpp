// The group-attachment steps on small work areas.
#include "group_attachment.h"

#include "clause_actions.h"
#include "module_tables.h"
#include "work_area.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

namespace group_attachment_test {

using namespace regenmod;
using regenmod::testing::Code;
using regenmod::testing::kAdjectives;
using regenmod::testing::kNouns;
using regenmod::testing::kVerbs;

constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

std::string ItemCode(std::initializer_list<std::pair<int, char>> positions) {
    std::string code = Code(positions, '0');
    // Position 28 is blanked after the requested positions are set, so a value passed for it would
    // be lost.
    code[28] = ' ';
    return code;
}

class GroupAttachment : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings below follow the init call so that nothing it sets can replace them.
        InitSynthesisContext(c(), 0);
        c().workArea = work_.area.get();
        c().orderCodes[0].fill('0');
        c().sentenceStart = 1;
        c().caseGovernor = c().governorLetter = '0';
    }
    SynthesisContext &c() { return *work_.context; }
    void Item(int k, const std::string &text, const std::string &code,
              std::initializer_list<std::pair<int, int>> pairs = {{32000, 0}}) {
        work_.SetItem(k, text, pairs);
        work_.SetCode(k, code);
        // The count only grows, so items may be set in any order and set again without shortening
        // the list.
        if (k > c().itemCount)
            c().itemCount = static_cast<std::int16_t>(k);
    }
    std::string Text(int k) const { return work_.Text(k); }
    static ClauseCode30 Code30(const std::string &code) {
        // The result starts zeroed and takes at most 30 characters, without a terminator.
        ClauseCode30 out{};
        code.copy(out.data(), out.size());
        return out;
    }
    void Entry(int item, const std::string &code) {
        // The length is raised first, so the first entry gets index 1 and index 0 stays free.
        ++c().orderLength;
        c().orderItems[c().orderLength] = static_cast<std::int16_t>(item);
        // Order codes are shifted by one against item codes: position 10 of an item code, the
        // article, is position 11 here. The checks on orderCodes below depend on this shift.
        code.copy(c().orderCodes[c().orderLength].data() + 1, 30);
    }

    regenmod::testing::WorkFixture work_;
    regenmod::testing::ParadigmBounds bounds_;
};

// Both nouns have 'u' at position 7 and the second has case '5', which gives "in". The group joins
// the entry before it: order entry 1 moves on from item 1 to item 2, and emittedGroupEnd follows.
TEST_F(GroupAttachment, AnInstrumentalPlaceAfterAPlaceTakesIn) {
    Item(1, "house#", ItemCode({{0, 'n'}, {7, 'u'}}));
    Item(2, "garden#", ItemCode({{0, 'n'}, {1, '5'}, {7, 'u'}}));
    Entry(1, ItemCode({{0, 'n'}}));
    ClauseWalkState &s = c().clause;
    s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, '5'}, {7, 'u'}}));
    s.clauseArticle = 'z';
    s.groupStartItem = 2;
    s.writePosition = 2;
    s.lastItem = 2;
    AttachGenitiveGroup(c(), 3);
    // The place mark keeps the article out.
    EXPECT_EQ(Text(2), "in garden#");
    EXPECT_EQ(c().orderItems[1], 2);
    EXPECT_EQ(s.emittedGroupEnd, 2);
    // The article mark is still recorded in the clause code even though no "the" appears in the
    // text.
    EXPECT_EQ(s.clauseCode[10], 'z');
}

// With '1' instead of '2' as its case letter the group cannot lean on "book". It gets an order
// entry of its own, and entry 1 keeps pointing to item 1.
TEST_F(GroupAttachment, AGroupThatCannotBeGenitiveStandsAlone) {
    Item(1, "book#", ItemCode({{0, 'n'}, {1, '1'}}));
    Item(2, "table#", ItemCode({{0, 'n'}, {1, '1'}}));
    Entry(1, ItemCode({{0, 'n'}}));
    ClauseWalkState &s = c().clause;
    s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, '1'}, {3, 'm'}}));
    s.scratchCode = ZeroCode();
    s.clauseArticle = 'z';
    s.participleItem = 1;
    s.participleEndClass = ',';
    s.groupStartItem = 2;
    s.writePosition = 2;
    AttachGenitiveGroup(c(), 3);
    EXPECT_EQ(Text(2), "table#");
    // An assertion, because the checks on entry 2 mean nothing if that entry was not added.
    ASSERT_EQ(c().orderLength, 2);
    EXPECT_EQ(c().orderItems[2], 2);
    EXPECT_EQ(c().orderCodes[2][11], 'z');
    // The new entry also carries the class of the item that closed the participle phrase, at
    // position 14 of the order code.
    EXPECT_EQ(c().orderCodes[2][14], ',');
    EXPECT_EQ(c().orderItems[1], 1);
}

// The case letter '2' would allow "of", but the noun before the group has 'a' at position 7 and
// follows "during", so "book" stays bare. The mark 't' reaches both the scratch code and the order
// entry, and that entry is extended to item 3.
TEST_F(GroupAttachment, AGerundAfterDuringIsDefiniteAndTakesNoOf) {
    Item(1, "during#", ItemCode({{0, 'p'}}));
    Item(2, "reading#", ItemCode({{0, 'n'}, {7, 'a'}}));
    Item(3, "book#", ItemCode({{0, 'n'}, {1, '2'}}));
    Entry(2, ItemCode({{0, 'n'}}));
    ClauseWalkState &s = c().clause;
    s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, '2'}, {3, 'f'}, {10, 't'}}));
    s.scratchCode = ZeroCode();
    s.emittedGroupEnd = 2;
    s.lastItem = 3;
    s.groupStartItem = 3;
    s.writePosition = 3;
    AttachGenitiveGroup(c(), 4);
    EXPECT_EQ(Text(3), "book#");
    EXPECT_EQ(s.scratchCode[10], 't');
    EXPECT_EQ(c().orderCodes[1][11], 't');
    EXPECT_EQ(c().orderItems[1], 3);
    EXPECT_EQ(s.emittedGroupEnd, 3);
}

TEST_F(GroupAttachment, AParticipleBecomesARelativeClause) {
    struct Case {
        const char *what;
        char participleClass;
        char participle5;
        int paradigm;
        char headNumber;
        char head4;
        const char *text;
        int form1;
    };
    // Position 4 of the head selects "who" for 'p' and "which" otherwise; position 5 of the
    // participle selects the tense, and the head's number selects the form. A 'w' participle gets
    // "ha" as a separate part, with form 1 for a plural and 2 for a singular, and a paradigm in
    // the adjective range adds "been".
    constexpr Case kCases[] = {
        {"a perfect participle after a plural person", 's', 'w', kVerbs + 4, 'p', 'p',
         "who ha&written#", 1},
        {"a perfect participle after a singular thing", 's', 'w', kVerbs + 4, 'e', '0',
         "which ha&written#", 2},
        {"an adjective-range participle takes been", 's', 'w', kAdjectives + 3, 'e', '0',
         "which ha&been written#", 2},
        {"a present participle after a singular head", 's', 'd', 32000, 'e', '0',
         "which is written#", 3},
        {"a past participle after a plural head", 's', 'x', 32000, 'p', '0', "which were written#",
         3},
    };
    for (const Case &test : kCases) {
        SCOPED_TRACE(test.what);
        // The head, the bookmark item at which the phrase began, the
        // participle and the item that closes the phrase.
        Item(1, "men#", ItemCode({{0, 'n'}, {4, test.head4}, {11, test.headNumber}}));
        Item(2, "that#", ItemCode({{0, 'c'}}));
        Item(3, "written#", ItemCode({{0, test.participleClass}, {5, test.participle5}}),
             {{test.paradigm, 3}});
        Item(4, ",#", ItemCode({{0, ','}}));
        // The context outlives the loop body, so the state left by one case must not reach the
        // next.
        c().clause = ClauseWalkState{};
        c().clause.participleItem = 3;
        c().clause.bookmarkItem = 2;
        BuildRelativeClause(c(), 4);
        EXPECT_EQ(Text(3), test.text);
        EXPECT_EQ(Text(2), "#");
        // Where the text has an '&', pair 1 belongs to "ha". In the "is" and "were" rows there is
        // one part only, and pair 1 is still the participle's own with form 3.
        EXPECT_EQ(work_.Pair(3, 1).form, test.form1);
        // The class is read from item 4, the item number passed to the step.
        EXPECT_EQ(c().clause.participleEndClass, ',');
        EXPECT_EQ(c().clause.lastItem, 3);
    }
}

// "which is " adds 9 characters to the 84 letters and the '#', 94 in all, more than the 86 that
// are kept. The cut falls at the end, so the relative pronoun survives, and a zero must follow at
// index 86.
TEST_F(GroupAttachment, ARelativeClauseOnALongTextIsCutAt86Characters) {
    const std::string longText(84, 'w');
    Item(1, "men#", ItemCode({{0, 'n'}}));
    Item(2, "that#", ItemCode({{0, 'c'}}));
    Item(3, longText + "#", ItemCode({{0, 's'}, {5, 'd'}}), {{32000, 0}});
    c().clause.participleItem = 3;
    c().clause.bookmarkItem = 2;
    BuildRelativeClause(c(), 4);
    const std::string text = Text(3);
    EXPECT_EQ(text.size(), 86u);
    EXPECT_EQ(text.rfind("which is www", 0), 0u);
    EXPECT_EQ(work_.area->texts[3][86], 0);
}

// The mark '\xAB' at position 5 of the noun's code, with the noun directly behind the participle,
// replaces the whole text by "at home". The clause code then gets 't', so no article is added to
// the fixed phrase.
TEST_F(GroupAttachment, ANounOfPlaceDirectlyAfterAParticipleBecomesAtHome) {
    Item(1, "left#", ItemCode({{0, 'e'}, {6, '2'}}));
    Item(2, "house#", ItemCode({{0, 'n'}, {1, '2'}, {5, L(0xAB)}}));
    Item(3, ".#", ItemCode({{0, '.'}}));
    ClauseWalkState &s = c().clause;
    s.clauseStart = 2;
    s.participleItem = 1;
    s.participleGovernedCase = '0';
    s.pendingArticle = '*';
    s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, '2'}, {3, 'm'}}));
    AttachParticipleObject(c(), 3);
    EXPECT_EQ(Text(2), "at home#");
    EXPECT_EQ(s.clauseCode[10], 't');
}

// An accusative object whose case letter is also a plural's is made plural, and the group's
// English number with it, so that a plural takes no "a"; an invariant noun keeps its number,
// and an accusative of the singular keeps its article.
TEST_F(GroupAttachment, APluralObjectOfAParticipleTakesThePluralArticle) {
    // Number and form are separate results. In the invariant row the form still goes from 1 to 2,
    // but the number stays '0' and "a" is written; only the first row gets both 'p' and form 2 and
    // therefore no article.
    const struct {
        const char *what;
        char caseLetter;
        int paradigm;
        const char *text;
        char number;
        int form;
    } tests[] = {
        {"plural", L(0xAB), kNouns + 1, "book#", 'p', 2},
        {"invariant", L(0xAB), kNouns + 19, "a book#", '0', 2},
        {"singular", '4', kNouns + 1, "a book#", '0', 1},
    };
    for (const auto &test : tests) {
        SCOPED_TRACE(test.what);
        Item(1, "reading#", ItemCode({{0, 's'}, {6, '4'}}));
        Item(2, "book#", ItemCode({{0, 'n'}, {1, test.caseLetter}, {3, 'g'}}),
             {{test.paradigm, 1}});
        Item(3, ",#", ItemCode({{0, ','}}));
        ClauseWalkState &s = c().clause;
        s = ClauseWalkState{};
        s.clauseStart = 2;
        s.participleItem = 1;
        s.participleGovernedCase = '4';
        s.pendingArticle = '*';
        s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, test.caseLetter}, {3, 'g'}}));
        AttachParticipleObject(c(), 3);
        EXPECT_EQ(Text(2), test.text);
        EXPECT_EQ(s.clauseCode[11], test.number);
        EXPECT_EQ(work_.Pair(2, 1).form, test.form);
        // The governed case is used up by its object, so the next group cannot be taken for a
        // second one.
        EXPECT_EQ(s.participleGovernedCase, '0');
    }
}

// Two words are put in front of the noun, each from its own source: case '3' gives "to" and the
// pending article 'z' gives "the". The article has to stand next to the noun, with the preposition
// before both.
TEST_F(GroupAttachment, TheObjectOfAParticipleTakesItsCasePreposition) {
    Item(1, "given#", ItemCode({{0, 's'}, {6, 'x'}}));
    Item(2, "friend#", ItemCode({{0, 'n'}, {1, '3'}, {3, 'm'}}));
    Item(3, ".#", ItemCode({{0, '.'}}));
    ClauseWalkState &s = c().clause;
    s.clauseStart = 2;
    s.participleItem = 1;
    s.participleGovernedCase = '3';
    s.pendingArticle = 'z';
    s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, '3'}, {3, 'm'}}));
    AttachParticipleObject(c(), 3);
    EXPECT_EQ(Text(2), "to the friend#");
    EXPECT_EQ(s.participleGovernedCase, '0');
}

// Walk values that name slots before the first one (a clause start of 0)
// read as blank and write nothing.
TEST_F(GroupAttachment, SlotsBeforeTheFirstAreNeverWritten) {
    Item(1, "was#", ItemCode({{0, 's'}, {6, '2'}, {8, 'd'}}));
    Item(2, "house#", ItemCode({{0, 'n'}, {1, '2'}}));
    // The copy is taken once before the loop, so the second action is compared with the original
    // area and not with what the first one left.
    const auto before = std::make_unique<SynthesisWorkArea>(*work_.area);
    for (int action : {49, 70}) {
        SCOPED_TRACE(action);
        ClauseWalkState &s = c().clause;
        s = ClauseWalkState{};
        s.clauseStart = 0;
        // Action 70 is given a write position of -1 and action 49 one of 0, so both calls work
        // with positions below item 1.
        s.writePosition = action == 70 ? -1 : 0;
        s.participleItem = 1;
        s.clauseCode = Code30(ItemCode({{0, 'n'}, {1, '2'}, {5, 'd'}}));
        std::int16_t p = 0;
        RunClauseAction(c(), p, action);
        // Slot 0 is compared byte by byte, since a stray write there would not show up in the
        // texts of items 1 and 2.
        EXPECT_EQ(std::memcmp(work_.area->texts[0].data(), before->texts[0].data(), kSlotTextSize),
                  0);
        EXPECT_EQ(std::memcmp(work_.area->codes[0].data(), before->codes[0].data(), kSlotCodeSize),
                  0);
        EXPECT_EQ(Text(1), "was#");
        EXPECT_EQ(Text(2), "house#");
    }
}

} // namespace group_attachment_test
} // namespace
