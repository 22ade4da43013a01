/*
 * Checks what Terms carry along when copied or assigned, how a list of Terms is reordered and
 * shrunk, and how parts are made and read. The list tests work on Terms released from their
 * unique_ptr into a LexColl, and compare the order through the words read back by position. List
 * positions count from 1, while the indexes of variants and parts count from 0. Calls with a
 * position outside the list are expected to change nothing.
 */
#include "term_literals.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace feframework::testing {
namespace {

// The copy constructor leaves the base forms empty and resets the cut kind, name flags and name
// info, but takes the dictionary index. Assign takes the base forms and leaves those other four
// fields of the target alone. A new field needs a decision for both.
TEST(WordItems, CopyFromAndAssignDifferInWhatTheyCarry) {
    auto source = MakeTerm("150:1:dog;50:2:the,160:1:cat", "chien");
    vocab32::CopyStringMax("base", source->baseForm.data(), kWordTextLength);
    vocab32::CopyStringMax("base2", source->baseForm2.data(), kWordTextLength);
    source->codes[0] = 'n';
    source->tokenKind = 'W';
    source->sourcePos = 7;
    source->spanId = 10002;
    source->dictIndex = 3;
    source->phraseFlag = 1;
    source->readingClass = 4;
    source->cutKind = 'W';
    source->nameFlags = 9;
    source->nameInfo = {1, 2, 3, 4, 5};

    const Term copy(*source);
    EXPECT_EQ(Variants(copy), "150:1:dog;50:2:the,160:1:cat");
    EXPECT_STREQ(copy.text.data(), "chien");
    EXPECT_EQ(copy.codes[0], 'n');
    EXPECT_STREQ(copy.baseForm.data(), "") << "base forms are not copied";
    EXPECT_STREQ(copy.baseForm2.data(), "");
    EXPECT_EQ(copy.tokenKind, 'W');
    EXPECT_EQ(copy.sourcePos, 7);
    EXPECT_EQ(copy.spanId, 10002);
    EXPECT_EQ(copy.dictIndex, 3);
    EXPECT_EQ(copy.phraseFlag, 1);
    EXPECT_EQ(copy.readingClass, 4);
    EXPECT_EQ(copy.cutKind, ' ');
    EXPECT_EQ(copy.nameFlags, 0);
    EXPECT_EQ(copy.nameInfo, (std::array<std::int32_t, 5>{0, 0, 0, 32000, 1}));
    // The copy owns its own parts.
    source->Variant(0)->Part(0)->text[0] = 'X';
    EXPECT_EQ(Variants(copy), "150:1:dog;50:2:the,160:1:cat");

    // The target starts with values unlike the source's, so a field that is wrongly overwritten
    // shows up in the checks below.
    auto target = MakeTerm("1:1:old", "vieux");
    target->dictIndex = -1;
    target->cutKind = 'Z';
    target->nameFlags = 6;
    target->nameInfo = {7, 7, 7, 7, 7};
    target->Assign(*source);
    // The 'X' written into the source above arrives here, while the earlier copy still reads
    // "dog".
    EXPECT_EQ(Variants(*target), "150:1:Xog;50:2:the,160:1:cat");
    EXPECT_STREQ(target->baseForm.data(), "base");
    EXPECT_STREQ(target->baseForm2.data(), "base2");
    EXPECT_STREQ(target->text.data(), "chien");
    EXPECT_EQ(target->spanId, 10002);
    EXPECT_EQ(target->readingClass, 4);
    EXPECT_EQ(target->dictIndex, -1) << "Assign keeps the target's dictionary index";
    EXPECT_EQ(target->cutKind, 'Z');
    EXPECT_EQ(target->nameFlags, 6);
    EXPECT_EQ(target->nameInfo, (std::array<std::int32_t, 5>{7, 7, 7, 7, 7}));
}

// Valid positions run from 1 to the count; 0 and the count plus 1 are refused with 0. Swapping a
// Term with itself is no error and gives a nonzero answer.
TEST(WordItems, RemoveAndSwapTermsCheckPositions) {
    LexColl list;
    // release() keeps the unique_ptr from deleting a Term that the list still holds.
    for (const char *word : {"a", "b", "c"})
        list.Add(MakeTerm("1:1:x", word).release());
    const auto words = [&] {
        std::string out;
        for (std::int16_t p = 1; p <= list.Count(); ++p)
            out += list.TermAt(p)->text.data();
        return out;
    };
    EXPECT_EQ(list.RemoveTerm(0), 0);
    EXPECT_EQ(list.RemoveTerm(4), 0);
    EXPECT_EQ(words(), "abc");
    EXPECT_EQ(list.SwapTerms(1, 3), 1);
    EXPECT_EQ(words(), "cba");
    EXPECT_NE(list.SwapTerms(2, 2), 0);
    EXPECT_EQ(list.SwapTerms(0, 2), 0);
    EXPECT_EQ(list.SwapTerms(2, 4), 0);
    EXPECT_EQ(words(), "cba");
    EXPECT_EQ(list.RemoveTerm(2), 1);
    EXPECT_EQ(words(), "ca");
    EXPECT_EQ(list.GetItem(0), nullptr);
    // Two Terms are left at this point, so 3 is just past the end.
    EXPECT_EQ(list.GetItem(3), nullptr);
}

// A Term moved before another stands just before it and every other Term keeps its order;
// a move onto itself or onto the place it already has, and a position outside the list,
// change nothing and give 0.
TEST(WordItems, MoveTermPutsATermBeforeAnotherAndRefusesBadPositions) {
    struct Case {
        std::int16_t from;
        std::int16_t before;
        int moved;
        const char *words;
    };
    // The target position is counted before the Term is taken out: moving 1 before 4 puts "a" in
    // front of "d" and gives "bcade". Position 6, one past the five Terms, means the end. Moving 2
    // before 3 gives 0, as "b" already stands there.
    const Case cases[] = {
        {2, 2, 0, "abcde"},  {2, 3, 0, "abcde"}, {5, 6, 0, "abcde"}, {1, 4, 1, "bcade"},
        {4, 1, 1, "dabce"},  {5, 1, 1, "eabcd"}, {1, 6, 1, "bcdea"}, {3, 2, 1, "acbde"},
        {0, 2, 0, "abcde"},  {6, 1, 0, "abcde"}, {2, 0, 0, "abcde"}, {2, 7, 0, "abcde"},
        {-1, 3, 0, "abcde"},
    };
    for (const Case &c : cases) {
        LexColl list;
        // Keeps the pointers so that the Terms can be looked up by identity after the move.
        // IndexOf counts from 0, unlike TermAt, so its answer serves directly as an index into the
        // words.
        std::vector<Term *> terms;
        for (const char *word : {"a", "b", "c", "d", "e"}) {
            terms.push_back(MakeTerm("1:1:x", word).release());
            list.Add(terms.back());
        }
        EXPECT_EQ(list.MoveTerm(c.from, c.before), c.moved) << c.from << "," << c.before;
        std::string words;
        for (std::int16_t p = 1; p <= list.Count(); ++p)
            words += list.TermAt(p)->text.data();
        EXPECT_EQ(words, c.words) << c.from << "," << c.before;
        // The same Terms, none lost or doubled: each is found at the place its letter shows.
        for (Term *term : terms)
            EXPECT_EQ(words[static_cast<std::size_t>(list.IndexOf(term))], term->text[0]);
    }
}

// A full list grows by its step for the move; the Terms stay the same objects.
TEST(WordItems, MoveTermInAFullListGrowsIt) {
    LexColl list;
    for (int i = 0; i < kLexCollCapacity; ++i)
        list.Add(MakeTerm("1:1:x", i == 0 ? "first" : "w").release());
    ASSERT_EQ(list.Count(), kLexCollCapacity);
    Term *first = list.TermAt(1);
    // The count plus 1 asks for the end of the list, so the first Term has to pass every other
    // one.
    EXPECT_EQ(list.MoveTerm(1, static_cast<std::int16_t>(kLexCollCapacity + 1)), 1);
    EXPECT_EQ(list.Count(), kLexCollCapacity);
    EXPECT_EQ(list.TermAt(kLexCollCapacity), first);
}

// A list made to collect Terms of the chunk only borrows them: detached before it goes, it
// leaves every Term in the chunk's list as it was.
TEST(WordItems, ACollectingListDetachedBeforeItGoesLeavesTheChunkAlone) {
    LexColl chunk;
    for (const char *word : {"le", "chat", "dort"})
        chunk.Add(MakeTerm("1:1:x", word).release());
    {
        auto collected = std::make_unique<LexColl>();
        EXPECT_EQ(collected->Capacity(), kLexCollCapacity);
        EXPECT_EQ(collected->Growth(), kLexCollGrowth);
        // Collected in the order "dort", "le", then turned round by the move; the chunk's own
        // order must not follow.
        collected->Add(chunk.TermAt(3));
        collected->Add(chunk.TermAt(1));
        EXPECT_EQ(collected->MoveTerm(2, 1), 1);
        EXPECT_EQ(collected->TermAt(1), chunk.TermAt(1));
        // Detaching counts from 0 and the Terms behind move up, so index 0 is right each time
        // until the list is empty.
        while (collected->Count() > 0)
            collected->DetachAt(0);
    }
    ASSERT_EQ(chunk.Count(), 3);
    EXPECT_STREQ(chunk.TermAt(1)->text.data(), "le");
    EXPECT_STREQ(chunk.TermAt(3)->text.data(), "dort");
}

// Reading outside the variants or parts is allowed: a missing part comes back as null and a
// missing paradigm as 0.
TEST(WordItems, Access) {
    auto term = MakeTerm("150:1:dog;50:2:the,160:1005:cat");
    EXPECT_STREQ(term->GetVariantPart(1, 1)->text, "cat");
    EXPECT_EQ(term->GetVariantPart(2, 0), nullptr);
    EXPECT_EQ(term->GetVariantPart(0, 1), nullptr);
    EXPECT_EQ(term->GetVariantPart(-1, 0), nullptr);
    EXPECT_EQ(term->Variant(1)->PartFormCode(1), 1005);
    EXPECT_EQ(term->Variant(1)->PartParadigm(2), 0);

    term->codes.fill(' ');
    term->codes[0] = 'n';
    EXPECT_EQ(LastNonBlankCodeIndex(*term), 0) << "position 0 does not count";
    term->codes[12] = 'x';
    term->codes[30] = 'y';
    // The code at position 30 is set too but is not reported, so the search covers only earlier
    // positions. A new code placed that far back would go unnoticed here.
    EXPECT_EQ(LastNonBlankCodeIndex(*term), 12);

    EXPECT_EQ(WideEndsWith(vocab32::CWideString(u"abc"), vocab32::CWideString(u"bc")), 1);
    EXPECT_EQ(WideEndsWith(vocab32::CWideString(u"bc"), vocab32::CWideString(u"abc")), 0);
    // An empty ending matches any text.
    EXPECT_EQ(WideEndsWith(vocab32::CWideString(u"bc"), vocab32::CWideString()), 1);

    // A local array, because the blanks are cut off in place and a string literal must not be
    // written to.
    char text[] = "word   ";
    TrimTrailingBlanks(text);
    EXPECT_STREQ(text, "word");
    EXPECT_EQ(InOpenRange(150, 100, 200), 1);
    EXPECT_EQ(InOpenRange(100, 100, 200), 0);
}

TEST(WordItems, PartsKeepAtMost86Characters) {
    const std::string longText(100, 'q');
    std::unique_ptr<VariantPart> part(NewVariantPart(longText.c_str(), 5, 2));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(std::string(part->text), std::string(86, 'q'));
    // The UTF-16 text is stored in code page 850, so the expected value is converted as well;
    // comparing with the plain source literal would depend on the encoding of the source.
    std::unique_ptr<VariantPart> wide(NewVariantPartW(u"été", kLiteralParadigm, 0));
    EXPECT_STREQ(wide->text, platform::oem850("été").data());
}

// The first variant stays with both its parts and the later two go. The position counts from 1; a
// Term without variants and a position past the list both give a count of 0.
TEST(WordItems, KeepFirstVariant) {
    LexColl list;
    list.Add(MakeTerm("1:1:a,2:1:b;3:1:c;4:1:d").release());
    list.Add(new Term);
    // Starts at a value no call here should give, so that a count left unset would show.
    std::int16_t count = -1;
    KeepFirstVariant(list, 1, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Variants(*list.TermAt(1)), "1:1:a,2:1:b");
    KeepFirstVariant(list, 2, count);
    EXPECT_EQ(count, 0);
    KeepFirstVariant(list, 3, count);
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace feframework::testing
