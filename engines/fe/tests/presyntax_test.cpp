// The pre-syntactic driver, its per-item steps and the host lookup of unknown words, the
// noun-group automaton's tests and actions, and the quoted names and form codes, on small
// word lists of the sample's engine.
#include "presyntax/noun_group_automaton.h"
#include "presyntax/presyntax_driver.h"
#include "presyntax/quoted_names.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <map>

namespace fexlat::testing {
namespace {

// A host that answers CB_LOOKUP_UNKNOWN for the words of its table and counts what it is sent.
struct UnknownHost {
    std::map<std::string, std::string> answers; // word -> translation
    // Filled before the table is searched, so it also lists words the host has no answer for.
    std::vector<std::string> asked;
    int done = 0;
    TranslateRequest request{};

    // A static function has no object of its own, so the host is recovered from the hostData
    // pointer that Bind stores in the request.
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto &host = *static_cast<UnknownHost *>(request->hostData);
        // The done signal is only counted; it then falls to the next test and returns 0 like the
        // other codes that are not lookups.
        if (code == CB_UNKNOWN_DONE)
            ++host.done;
        if (code != CB_LOOKUP_UNKNOWN)
            return 0;
        // The word comes as a length byte followed by its characters, without relying on a
        // terminator: "zut" is 3, 'z', 'u', 't'.
        const auto *word = reinterpret_cast<const unsigned char *>(data);
        const std::string text(reinterpret_cast<const char *>(word + 1), word[0]);
        host.asked.push_back(text);
        const auto it = host.answers.find(text);
        // Returning 0 says there is no answer, and the word then keeps its own Term.
        if (it == host.answers.end())
            return 0;
        // For this code the length argument is not a length but the address of the record to fill.
        auto *record = reinterpret_cast<unsigned char *>(length);
        // The record is written by byte offset: the word's length at 0 and its text from 1, 30
        // codes from 44, 40 bytes of numbers from 74, the translation's length at 114 and its text
        // from 115. A change to the record layout has to be repeated here.
        record[0] = word[0];
        std::memcpy(record + 1, word + 1, word[0]);
        std::memset(record + 44, ' ', 30);
        std::memcpy(record + 44, "n00", 3);
        // Clearing the whole block first leaves only its first number set. 32000 is 0x7D00, so the
        // low byte 0x00 goes to 74 and the high byte 0x7D to 75.
        std::memset(record + 74, 0, 40);
        record[74] = 32000 & 0xFF;
        record[75] = 32000 >> 8;
        // The length has a single byte, so a translation in the table may have at most 255
        // characters.
        record[114] = static_cast<unsigned char>(it->second.size());
        std::memcpy(record + 115, it->second.data(), it->second.size());
        return 1;
    }
};

class PreSyntax : public PreSyntaxTest {
protected:
    // Only pointers are handed over, so the host object has to stay in scope for as long as the
    // test runs steps that may call it.
    void Bind(UnknownHost &host) {
        host.request.hostData = &host;
        context->host.Bind(&host.request, &UnknownHost::Callback);
    }
    void TearDown() override {
        // The host is released before the base class tears down, while the context is still there
        // to be used.
        context->host.Release();
        PreSyntaxTest::TearDown();
    }
};

TEST_F(PreSyntax, AnEmptyListEndsAtZeroWithTheDoneFlag) {
    Words({});
    // Cleared beforehand so that the 1 checked below can come only from this run, even though
    // there is no item to walk.
    context->token.preSyntaxDone = 0;
    RunPreSyntaxPasses(*context);
    EXPECT_EQ(context->itemCount, 0);
    EXPECT_EQ(context->token.preSyntaxDone, 1);
    EXPECT_EQ(context->groups.count, 0);
}

TEST_F(PreSyntax, TheEndStateAfterAChunk) {
    Words({Det(), Noun(), {".", Codes(". "), ".#", 'Z'}});
    // Both flags are set as if left over from earlier text; the run must end with the merge flag
    // back at 0.
    context->presyntax.nameMergeFlag = 1;
    context->token.openQuote = 1;
    RunPreSyntaxPasses(*context);
    EXPECT_EQ(context->itemCount, 3);
    EXPECT_EQ(context->token.preSyntaxDone, 1);
    EXPECT_EQ(context->presyntax.nameMergeFlag, 0);
    // The determiner and its noun share one group, and the full stop gets a group to itself.
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
}

TEST_F(PreSyntax, CapitalisedWordsAfterALocutionNounJoinIt) {
    const Word avenue{"avenue", Codes("n0", "b  \xAF"), "avenue#"};
    const std::vector<Word> words = {
        avenue, Unknown("victor", 'L'), Unknown("hugo", 'L'), {".", Codes(". "), ".#", 'Z'}};
    Words(words);
    // The base forms are set by hand because the merged parts are taken from them: the result
    // reads "Victor", while the word itself is "victor".
    context->lexColl->TermAt(2)->baseForm = {'V', 'i', 'c', 't', 'o', 'r'};
    context->lexColl->TermAt(3)->baseForm = {'H', 'u', 'g', 'o'};
    // The item count serves as the cursor in these steps: it names the noun under test, not the
    // length of the list, which Count() gives.
    context->itemCount = 1;
    EXPECT_EQ(MergeLocutionRun(*context), 1);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "avenue|Victor|Hugo");
    // In quotes or brackets, or without capitalised words after it, nothing merges.
    for (char enclosure : {'"', '('}) {
        // The merge above used up the list, so it is rebuilt for each enclosure mark; otherwise a
        // 0 could just mean that no names were left.
        Words(words);
        context->lexColl->TermAt(1)->codes[28] = enclosure;
        context->itemCount = 1;
        EXPECT_EQ(MergeLocutionRun(*context), 0);
        EXPECT_EQ(Count(), 4);
    }
    // This victor lacks the 'L' mark that the names above carry, so it does not count as
    // capitalised.
    Words({avenue, Unknown("victor")});
    context->itemCount = 1;
    EXPECT_EQ(MergeLocutionRun(*context), 0);
}

TEST_F(PreSyntax, WhichWordsAreOfferedToTheHost) {
    struct Case {
        Word word;
        bool offered;
    };
    // An unknown word is offered unless it is a single letter or starts with one of the listed
    // signs. A word with a translation is offered too when its codes carry 'U', as zorg shows,
    // while an ordinary noun or a numeral is not.
    const Case cases[] = {
        {Unknown("zb"), true},
        {{"zorg", Codes("n0U"), "zorg#"}, true},
        {Unknown("z"), false},
        {Unknown("-zb"), false},
        {Unknown("*zb"), false},
        {Unknown("/zb"), false},
        {Unknown("\\zb"), false},
        {Unknown("'zb"), false},
        {{"12", Codes("00"), "", 'H'}, false},
        {Noun("chat"), false},
    };
    for (const Case &c : cases) {
        // A new host for each row keeps the counts at 0 or 1.
        UnknownHost host;
        Bind(host);
        Words({c.word});
        LookupUnknownWordViaHost(*context, 1);
        EXPECT_EQ(host.asked.size(), c.offered ? 1u : 0u) << c.word.text;
        EXPECT_EQ(host.done, c.offered ? 1 : 0) << c.word.text;
    }
    // Positions outside the list ask nothing.
    UnknownHost host;
    Bind(host);
    Words({Unknown("zb")});
    // The list has one item, so 0 and -1 lie before it and 2 lies just behind it.
    for (std::int16_t p : {0, 2, -1})
        LookupUnknownWordViaHost(*context, p);
    EXPECT_EQ(host.done, 0);
}

TEST_F(PreSyntax, TheHostsAnswerTakesTheWordsPlace) {
    UnknownHost host;
    host.answers["tralala"] = "tra-la-la";
    Bind(host);
    Words({{"oui", Codes("d0"), "yes#"},
           Comma(),
           Unknown("tralala"),
           Unknown("zut"),
           {".", Codes(". "), ".#", 'Z'}});
    // Set to a value that is easy to recognise, to show that the Term made from the host's answer
    // takes over the span of the word it replaces.
    context->lexColl->TermAt(3)->spanId = 10002;
    RunPreSyntaxPasses(*context);
    // A silent host still gets one CB_UNKNOWN_DONE per word offered.
    EXPECT_EQ(host.asked, (std::vector<std::string>{"tralala", "zut"}));
    EXPECT_EQ(host.done, 2);
    EXPECT_EQ(Parts(3), "tra-la-la");
    EXPECT_EQ(Item(3).codes[0], 'n');
    EXPECT_EQ(Item(3).sourcePos, 30);
    EXPECT_EQ(Item(3).spanId, 10002);
    // The host had no entry for this word, so its Term stays as it was.
    EXPECT_EQ(Parts(4), "zut");
}

TEST_F(PreSyntax, AMutedHostIsNeverAsked) {
    UnknownHost host;
    Bind(host);
    // The callback stays bound, so it is the mute flag alone that suppresses both the question and
    // the done signal.
    context->host.muted = 1;
    Words({Unknown("zb")});
    LookupUnknownWordViaHost(*context, 1);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(host.done, 0);
}

TEST_F(PreSyntax, TheNounNameAfterRueJoins) {
    const Word la = Det("la");
    const Word rue{"rue", Codes("n0", "b"), "street#"};
    Words({la, rue, Unknown("victor", 'L')});
    context->lexColl->TermAt(3)->baseForm = {'V', 'i', 'c', 't', 'o', 'r'};
    context->itemCount = 2;
    EXPECT_EQ(TestQuotedName(*context), 1);
    // The name becomes a further part of the noun's Term, which shortens the list from three to
    // two; the cursor stays on the noun.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Parts(2), "street|Victor");
    EXPECT_EQ(context->itemCount, 2);
    // A comma after the noun stops the join.
    Words({la, rue, Comma(), Unknown("victor", 'L')});
    context->itemCount = 2;
    EXPECT_EQ(TestQuotedName(*context), 0);
    EXPECT_EQ(Count(), 4);
    // So does a capital mark on the noun itself.
    Words({la, {"rue", Codes("n0", "b"), "street#", 'W', 'L'}, Unknown("victor", 'L')});
    context->itemCount = 2;
    EXPECT_EQ(TestQuotedName(*context), 0);
}

TEST_F(PreSyntax, AQuotedTitleAfterTheNounBecomesOneNoun) {
    const Word journal{"journal", Codes("n0", "a"), "newspaper#"};
    Words({Det(), journal, Quote(), Unknown("le", 'L'), Unknown("monde", 'L'), Quote()});
    context->lexColl->TermAt(4)->baseForm = {'L', 'e'};
    context->lexColl->TermAt(5)->baseForm = {'M', 'o', 'n', 'd', 'e'};
    context->itemCount = 2;
    EXPECT_EQ(JoinQuotedNameAfter(*context), 1);
    // Items 3 to 6, the two quotes and the two names, shrink to one noun: 6 - 4 + 1 = 3.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Text(3), "\"Le Monde\"");
    EXPECT_EQ(Item(3).codes[0], 'n');
    EXPECT_EQ(Item(3).sourcePos, 60);
    // The cursor moves on from the noun at 2 to the new title at 3, so the walk does not visit the
    // title again as a fresh item.
    EXPECT_EQ(context->itemCount, 3);
    // A run whose joined text reaches 40 characters is left alone.
    const std::string ten = "Abcdefghij";
    Words({Det(), journal, Quote(), Unknown("a", 'L'), Unknown("b", 'L'), Unknown("c", 'L'),
           Quote()});
    // The three names get 20, 20 and 19 characters, 59 before spaces and quotes are added, so the
    // joined text is far over the limit and all seven items must remain.
    for (std::int16_t p = 4; p <= 6; ++p)
        vocab32::CopyStringMax((ten + ten.substr(0, p == 6 ? 9 : 10)).c_str(),
                               context->lexColl->TermAt(p)->baseForm.data(), 40);
    context->itemCount = 2;
    EXPECT_EQ(JoinQuotedNameAfter(*context), 0);
    EXPECT_EQ(Count(), 7);
}

TEST_F(PreSyntax, AQuotedNameBeforeTheNoun) {
    Words({Quote(),
           Unknown("le", 'L'),
           Unknown("monde", 'L'),
           Quote(),
           {"journal", Codes("n0", "a"), "newspaper#"}});
    context->lexColl->TermAt(2)->baseForm = {'L', 'e'};
    context->lexColl->TermAt(3)->baseForm = {'M', 'o', 'n', 'd', 'e'};
    // The cursor is on the noun, behind the name. The four items in front become one, so the noun
    // and the cursor both move from 5 to 2.
    context->itemCount = 5;
    EXPECT_EQ(JoinQuotedNameBefore(*context), 1);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "\"Le Monde\"");
    EXPECT_EQ(Text(2), "journal");
    EXPECT_EQ(context->itemCount, 2);
}

TEST_F(PreSyntax, NounNumberFromANumeral) {
    struct Case {
        std::string numeral;
        std::int16_t form;
    };
    // Only the feature "01" leaves the noun singular; a numeral without any feature counts as
    // plural, just like "02".
    const Case cases[] = {{"01", 1}, {"02", 2}, {"", 2}};
    for (const Case &c : cases) {
        Words({{"un", Codes("h0", c.numeral), "one#"}, Noun("chats", "c")});
        // The noun starts with form code 1, so the two rows that expect 2 prove a change, and the
        // first row proves that the singular is left alone.
        context->lexColl->TermAt(2)->SetSingleVariant(52, 1, "cat");
        SetNounNumberFromNumeral(*context, 1, 2);
        EXPECT_EQ(Item(2).GetVariantPart(0, 0)->formCode, c.form) << c.numeral;
    }
}

class NounAutomaton : public PreSyntaxTest {
protected:
    NounGroupState &State() { return context->presyntax.nounGroup; }
    // Gives each part of a test an empty noun stack and a known start item, so that entries pushed
    // earlier cannot decide a later check.
    void Start(std::int16_t start) {
        State().groupStartItem = start;
        ResetNounGroupStack(*context);
    }
};

TEST_F(NounAutomaton, NodeTests) {
    Words({Det(), Noun(), {"vite", Codes("d0", "fx"), "fast#"}});
    Start(1);
    struct Case {
        std::int16_t item;
        int position;
        char expected;
        int result;
    };
    // The position picks what is compared: 1 is the class letter, while 31 and 32 reach the
    // features of a d reading, here the 'f' and 'x' of "vite". Item 4 lies behind the three-item
    // list and fails before any letter matters.
    const Case cases[] = {
        {1, 0, 'z', 1},                   // position 0 passes
        {4, 1, 't', 0},                   // past the list
        {1, 1, 't', 1},                   // the class letter
        {2, 4, 'a', 1},                   // a code place
        {2, 4, 'b', 0},  {3, 31, 'f', 1}, // d feature 0
        {3, 32, 'x', 1},                  // d feature 1
        {1, 1, '@', 0},                   // the noun stack is empty
        {1, 1, '~', 0},  {3, 1, '#', 0},  // '#' on the last item fails
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            TestNounGroupNode(*context, c.item, c.position, static_cast<unsigned char>(c.expected)),
            c.result)
            << c.item << " " << c.position << " " << c.expected;
}

TEST_F(NounAutomaton, TheFlagOfTestTildeComesFromActions50And51) {
    Words({Det(), Noun(), Adj()});
    Start(1);
    State().nounGroupFlag = 0;
    std::int16_t c = 2;
    DoNounGroupAction(*context, 51, c);
    EXPECT_EQ(TestNounGroupNode(*context, 1, 1, '~'), 1);
    for (int clearing : {6, 7, 32, 33}) {
        // Set again in every round, since the action tested in the round before has cleared the
        // flag; without this only the first clearing action would really be tested.
        DoNounGroupAction(*context, 51, c);
        // The actions take the cursor by reference and may move it, so it is put back on the noun
        // before each one.
        c = 2;
        DoNounGroupAction(*context, clearing, c);
        EXPECT_EQ(TestNounGroupNode(*context, 1, 1, '~'), 0) << clearing;
    }
    // Action 50 after an adjective sets it too.
    Words({Det(), Adj(), Adj("noir")});
    Start(1);
    c = 3;
    DoNounGroupAction(*context, 50, c);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(State().nounGroupFlag, 1);
}

TEST_F(NounAutomaton, Action3AdvancesByTwo) {
    Words({Det(), Noun(), Comma(), Det(), Noun()});
    Start(1);
    std::int16_t c = 2;
    // Action 32 takes the noun and steps from 2 to 3. Action 3 then adds two, from 3 to 5, and
    // leaves the stack empty, which a top of -1 stands for.
    DoNounGroupAction(*context, 32, c);
    EXPECT_EQ(c, 3);
    DoNounGroupAction(*context, 3, c);
    // The group ended after the noun (item 3); two more.
    EXPECT_EQ(c, 5);
    EXPECT_EQ(State().nounStackTop, -1);
}

TEST_F(NounAutomaton, AContractedArticleAfterANounBecomesOfAndNothing) {
    Words({Det(), Noun(), {"du", Codes("t0", "a"), "the#"}, Noun("jardin")});
    Start(1);
    std::int16_t c = 2;
    // The noun has to be on the stack first, because action 46 puts its link above it.
    DoNounGroupAction(*context, 32, c);
    DoNounGroupAction(*context, 46, c);
    // The single item "du" is split in two: a preposition "of" at 3 and an article at 4 whose text
    // is "@". The list grows from four to five, and the following noun moves to 5.
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Parts(3), "of");
    EXPECT_EQ(Item(3).codes[0], 'p');
    EXPECT_EQ(Parts(4), "@");
    EXPECT_EQ(std::string(Item(4).codes.data(), 5), "t00na");
    EXPECT_EQ(c, 4);
    // Entry 0 is still the noun, and the new preposition, item 3, lies on top of it. The cursor
    // stands on the article behind it.
    EXPECT_EQ(State().nounStackTop, 1);
    EXPECT_EQ(State().nounStack[1], 3);
}

TEST_F(NounAutomaton, Action60NeverReachesTheStart) {
    Words({Det(), {"tres", Codes("d0"), "very#"}, {"bien", Codes("d0"), "well#"}, Adj()});
    // From 4 the cursor may fall back to 3 or 2 but not to 1. From 2 or 1 the two checks together
    // leave only the starting value, so the cursor must not move at all.
    for (std::int16_t from : {4, 3, 2, 1}) {
        Start(1);
        std::int16_t c = from;
        DoNounGroupAction(*context, 60, c);
        // It moves back over the adverbs, but never to the start item.
        EXPECT_TRUE(c == from || c > 1) << from;
        EXPECT_LE(c, from);
    }
}

TEST_F(NounAutomaton, ShiftsKeepRememberedItemsRight) {
    Words({Det(), Adj(), Noun(), Noun()});
    Start(1);
    State().nounStack[0] = 3;
    State().nounStack[1] = 4;
    State().nounStackTop = 1;
    State().groupArticleItem = 1;
    State().savedAdjectiveItem = 2;
    // The top entry's Term removed, with compaction: the stack pops.
    std::int16_t &slot = State().nounStack[1];
    ShiftRememberedItems(*context, slot, '-', true);
    // Item 4 was the top entry, so the top drops from 1 to 0 and the freed slot is zeroed. Entry 0
    // names item 3, which lies before the removed one and keeps its number.
    EXPECT_EQ(State().nounStackTop, 0);
    EXPECT_EQ(State().nounStack[0], 3);
    EXPECT_EQ(State().nounStack[1], 0);
    // An insertion behind item 1 moves what lies after it.
    std::int16_t one = 1;
    ShiftRememberedItems(*context, one, '+', false);
    // Numbers above 1 go up by one: the stacked noun from 3 to 4 and the saved adjective from 2 to
    // 3. The article at 1 lies before the insertion and stays.
    EXPECT_EQ(State().nounStack[0], 4);
    EXPECT_EQ(State().groupArticleItem, 1);
    EXPECT_EQ(State().savedAdjectiveItem, 3);
    // A move of item 3 in front of item 1.
    Words({Det("a"), Adj("b"), Noun("c")});
    Start(1);
    State().groupArticleItem = 1;
    std::int16_t x = 3;
    std::int16_t y = 1;
    // The item's own variable follows it from 3 to 1, and the remembered article is pushed from 1
    // to 2 by the Term now in front of it.
    MoveItemBefore(*context, x, y);
    EXPECT_EQ(Text(1), "c");
    EXPECT_EQ(x, 1);
    EXPECT_EQ(State().groupArticleItem, 2);
}

TEST_F(NounAutomaton, FullStacksRefuseAPush) {
    Words({Noun()});
    Start(1);
    // The same item may be pushed repeatedly, so one word is enough to fill the stack.
    for (int i = 0; i < kNounGroupStackSize; ++i)
        ASSERT_TRUE(PushNounStack(*context, 1));
    // The refused push must also leave the top on the last valid slot, or later reads would run
    // past the array.
    EXPECT_FALSE(PushNounStack(*context, 1));
    EXPECT_EQ(State().nounStackTop, kNounGroupStackSize - 1);
}

TEST_F(NounAutomaton, StackTests) {
    Words({Det(), Noun("chat", "a"), Comma(), Adj("grand", "a a"), Adj("grande", "b a"),
           Noun("maison", "b")});
    Start(1);
    std::int16_t c = 2;
    // Puts the masculine noun, item 2, on the stack; the agreement tests below compare against it.
    DoNounGroupAction(*context, 32, c);
    // '&': the adjective agrees with the noun on the stack; '@': the stack is not empty.
    EXPECT_EQ(TestNounGroupNode(*context, 4, 1, '&'), 1);
    // "grande" is feminine, so it does not agree with the stacked "chat".
    EXPECT_EQ(TestNounGroupNode(*context, 5, 1, '&'), 0);
    EXPECT_EQ(TestNounGroupNode(*context, 4, 1, '@'), 1);
    // '%': a link above a noun.
    EXPECT_EQ(TestNounGroupNode(*context, 4, 1, '%'), 0);
    c = 3;
    // Action 7 on the comma stacks a link above the noun, which is just what '%' asks for; before
    // it the same test fails.
    DoNounGroupAction(*context, 7, c);
    EXPECT_EQ(TestNounGroupNode(*context, 4, 1, '%'), 1);
    // '*': the accumulators narrow to the first adjective's masculine singular, and the
    // feminine one then fails.
    Start(1);
    // This test changes state when it passes, so the order of the two checks matters: the first
    // adjective leaves only masculine singular, and the feminine one then finds nothing in common.
    EXPECT_EQ(TestNounGroupNode(*context, 4, 1, '*'), 1);
    EXPECT_EQ(TestNounGroupNode(*context, 5, 1, '*'), 0);
    // '$' needs a quantity word.
    EXPECT_EQ(TestNounGroupNode(*context, 4, 1, '$'), 0);
}

TEST_F(NounAutomaton, Action18JoinsTheNumeralsAroundAComma) {
    Words({Num("deux"), Comma(), Num("trois"), Noun()});
    Start(1);
    std::int16_t c = 1;
    // Action 17 records the first numeral and steps on to the comma. Action 18 needs that record
    // to know where the joined numeral begins.
    DoNounGroupAction(*context, 17, c);
    EXPECT_EQ(c, 2);
    c = 3;
    DoNounGroupAction(*context, 18, c);
    // Items 1 to 3 become one Term with three parts, so the list shrinks from four to two and the
    // cursor lands on the noun at 2. Both numerals read "three" because the parts show the target
    // text that Num gives to either word.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "three|,|three");
    EXPECT_EQ(c, 2);
    EXPECT_EQ(State().groupNumeralItem, 1);
}

TEST_F(NounAutomaton, Action99MakesOneItemGroups) {
    Words({Det(), Adj(), {"bien", Codes("d0", "e"), "well#{very#"}, Comma()});
    Start(1);
    // Emptied so that the groups compared below are those of this action alone.
    context->groups = GroupTable{};
    std::int16_t c = 4;
    DoNounGroupAction(*context, 99, c);
    // The groups run from the start item up to the one before the cursor; the comma at 4, where
    // the cursor stands, gets none.
    EXPECT_EQ(Groups(), "(1,1)(2,2)(3,3)");
    // The adverb came in with two variants, "well" and "very", and only the first is kept.
    EXPECT_EQ(Item(3).GetCount(), 1);
    EXPECT_EQ(Parts(3), "well");
    // At the start item the walk moves on.
    Start(4);
    c = 4;
    DoNounGroupAction(*context, 99, c);
    EXPECT_EQ(c, 5);
}

TEST_F(PreSyntax, ACapitalisedNameBeforeTheNoun) {
    Words({Det(), Unknown("victor", 'L'), Unknown("hugo", 'L'), Noun("lycee")});
    context->lexColl->TermAt(2)->baseForm = {'V', 'i', 'c', 't', 'o', 'r'};
    context->lexColl->TermAt(3)->baseForm = {'H', 'u', 'g', 'o'};
    context->itemCount = 4;
    EXPECT_EQ(JoinQuotedNameBefore(*context), 1);
    EXPECT_EQ(Count(), 3);
    // The two names become one Term with a single text, and the 'L' at index 29 keeps it marked as
    // capitalised for later steps.
    EXPECT_EQ(Text(2), "Victor Hugo");
    EXPECT_EQ(Item(2).codes[29], 'L');
    EXPECT_EQ(Text(3), "lycee");
    EXPECT_EQ(context->itemCount, 3);
    // Coordinated names: «Pierre et Marie» before the noun.
    Words({Det(),
           Unknown("pierre", 'L'),
           {"et", Codes("c0"), "and#"},
           Unknown("marie", 'L'),
           Noun("lycee")});
    // These base forms are in lower case, so the capitals in "Pierre" and "Marie" below are made
    // by the join.
    context->lexColl->TermAt(2)->baseForm = {'p', 'i', 'e', 'r', 'r', 'e'};
    context->lexColl->TermAt(4)->baseForm = {'m', 'a', 'r', 'i', 'e'};
    context->itemCount = 5;
    EXPECT_EQ(JoinQuotedNameBefore(*context), 1);
    EXPECT_EQ(Count(), 3);
    // Unlike the plain run of names, a coordinated pair keeps its parts apart, so that "et" can
    // appear as its translation "and". Three items become one, and the cursor follows the noun
    // from 5 to 3.
    EXPECT_EQ(Parts(2), "Pierre|and|Marie");
    EXPECT_EQ(context->itemCount, 3);
}

TEST_F(PreSyntax, APluralNounMakesTheDemonstrativePlural) {
    Words({{"ces", Codes("t0"), "this#"}, Noun("chats", "c")});
    // The determiner starts with the opposite form, 1, so the 2 expected below proves that the
    // noun changed it; the next case starts at 2 and expects 1 in the same way.
    context->lexColl->TermAt(1)->SetSingleVariant(84, 1, "th");
    context->lexColl->TermAt(2)->SetSingleVariant(52, 2, "cat");
    AdjustFormsBeforeNoun(*context, 1, 2);
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->formCode, 2);
    // A singular noun that cannot be plural makes it singular.
    Words({{"ces", Codes("t0"), "this#"}, Noun("chat", "a")});
    context->lexColl->TermAt(1)->SetSingleVariant(84, 2, "th");
    context->lexColl->TermAt(2)->SetSingleVariant(52, 1, "cat");
    AdjustFormsBeforeNoun(*context, 1, 2);
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->formCode, 1);
    // A French plural rendered by an English singular keeps the determiner as it is.
    Words({{"ces", Codes("t0"), "this#"}, Noun("chats", "c")});
    context->lexColl->TermAt(1)->SetSingleVariant(84, 2, "th");
    // The English noun is singular, as in the case before, but the French letter is now 'c'
    // instead of 'a', and that alone keeps the determiner at 2.
    context->lexColl->TermAt(2)->SetSingleVariant(52, 1, "cat");
    AdjustFormsBeforeNoun(*context, 1, 2);
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->formCode, 2);
}

} // namespace
} // namespace fexlat::testing
