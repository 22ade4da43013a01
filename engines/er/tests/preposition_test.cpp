// The rendering of English prepositions: each case a small clause, the
// preposition's group and the clause verb's code, checked on the texts and
// case digits the rules leave.
#include "transfer/preposition.h"

#include "clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// What one item must look like after the call. The item number counts from 1, case3 is compared
// with code position 3 and cls with position 0, the class letter. A char of value 0 skips the
// check, while the digit '0' is a real expectation: {5, "from#", '0'} demands that the case digit
// is still '0'.
struct Expect {
    Expect(int k, std::string t, char c3, char c0 = 0)
        : item(k), text(std::move(t)), case3(c3), cls(c0) {}
    int item;
    std::string text; // empty: not checked
    char case3;       // 0: not checked
    char cls;         // 0: not checked
};

// One clause and its expected result. The rows become items 1, 2 and so on, and heads gives the
// last item of each group, so prepGroup and verbGroup are group numbers, not item numbers: with
// heads {2, 3, 4}, group 2 is item 3. The verb code is passed apart from the verb's row, and in
// some cases only the passed code carries the position that selects the rule.
struct PrepositionCase {
    PrepositionCase(const char *n, std::vector<Row> r, std::vector<int> h, int pg, std::string vc,
                    int vg, std::vector<Expect> e, char v14 = 0)
        : name(n), rows(std::move(r)), heads(std::move(h)), prepGroup(pg), verbCode(std::move(vc)),
          verbGroup(vg), expect(std::move(e)), verb14(v14) {}
    const char *name;
    std::vector<Row> rows;
    std::vector<int> heads;
    int prepGroup;
    std::string verbCode;
    int verbGroup;
    std::vector<Expect> expect;
    // Compared with position 14 of the verb code after the call: '0' where the rule has used the
    // code up, the old value where it must survive.
    char verb14; // 0: not checked
};

class Preposition : public ClauseChunk {
protected:
    // Builds the clause by hand from the rows and heads, makes one call and compares only what the
    // case names. The checks do not stop at a failure, so each message carries the case name to
    // tell the table's entries apart.
    void Run(const PrepositionCase &c) {
        // The cases of a table share one context, so each starts from an empty item list before
        // its rows are set.
        Items({});
        int k = 0;
        for (const Row &row : c.rows) {
            ++k;
            Set(k, row.code, row.text);
            // A row without pairs stands for one fixed text, so most cases need not mention
            // paradigms at all.
            const std::vector<Pair> pairs =
                row.pairs.empty() ? std::vector<Pair>{{kFixedTextParadigm, 0}} : row.pairs;
            // Pair s describes the text's alternative s: for "вверх#вверху#" the pair {220, 0}
            // belongs to the first word and {32000, 0} to the second.
            for (std::size_t s = 0; s < pairs.size(); ++s) {
                Item(k).paradigms[s] = pairs[s].first;
                Item(k).forms[s] = pairs[s].second;
            }
        }
        Chunk(k);
        GroupStack &stack = context->clause.groupStack;
        // Group numbers start at 1, and entry 0 is the item before the first group. Heads {1, 2,
        // 4} leave the entries 0, 1, 2, 4, so group 3 covers items 3 and 4, an adjective and its
        // noun.
        stack.last[0] = 0;
        for (std::size_t g = 0; g < c.heads.size(); ++g)
            stack.last[g + 1] = static_cast<std::int16_t>(c.heads[g]);
        stack.top = static_cast<std::int16_t>(c.heads.size());
        // Clears the entry just above the top, where an earlier, longer case may have left an item
        // number.
        stack.last[c.heads.size() + 1] = 0;
        // The call may write into the verb code, so it gets a copy that is looked at again below;
        // the case itself stays const.
        std::string verb = c.verbCode;
        // The last argument is the end item, one past the last row: 3 for a clause of two rows.
        TranslatePreposition(*context, c.prepGroup, verb.data(), c.verbGroup, k + 1);
        for (const Expect &e : c.expect) {
            if (!e.text.empty()) {
                EXPECT_EQ(TextOf(e.item), e.text) << c.name << " item " << e.item;
            }
            if (e.case3 != 0) {
                EXPECT_EQ(At(e.item, 3), e.case3) << c.name << " item " << e.item;
            }
            if (e.cls != 0) {
                EXPECT_EQ(At(e.item, 0), e.cls) << c.name << " item " << e.item;
            }
        }
        if (c.verb14 != 0) {
            EXPECT_EQ(verb[14], c.verb14) << c.name;
        }
    }
};

// Stands in for the verb code of a clause without a verb and goes with verb group 0 in the table.
// It is const, so a test that calls the function itself first copies it into a string of its own.
const std::string kNoVerb = Code("0");

// The case digits in the expectations are '1' genitive, '2' dative, '3' accusative, '4'
// instrumental and '5' prepositional. Some prepositions start with a digit in their code: p005i
// has '5' at position 3, so an expected '5' means the rule kept it and '3' means the verb changed
// it to the accusative of direction.
TEST_F(Preposition, RulesByCodeObjectAndVerb) {
    // Neighbouring cases differ in one condition, which shows what decides. With '8' at position
    // 14 of the verb code, from in group 2 next to the verb in group 1 becomes в with '3' and the
    // '8' turns into '0'; from in group 5 keeps its text, its digit and the '8'. For in, the
    // object's position 6 turns в into на without touching the case, and a second mark at position
    // 12 brings в back. When adding a rule, add the near miss beside it.
    const std::vector<PrepositionCase> cases = {
        {"from before an 'all' noun: the object becomes всего, the preposition empty",
         {{Code("p000f"), "from#"}, {Code("n", {{6, '!'}}), "x#"}},
         {1, 2},
         1,
         kNoVerb,
         0,
         {{1, "#", 0}, {2, RU("всего#"), 0}}},
        {"from with a verb asking for в: accusative and the verb code used up",
         {{Code("v"), "go#"}, {Code("p000f"), "from#"}, {Code("n"), "house#"}},
         {1, 2, 3},
         2,
         Code("v", {{14, '8'}}),
         1,
         {{2, RU("в#"), '3'}},
         '0'},
        {"from far from the verb keeps its own rules and the verb code",
         {{Code("v"), "go#"},
          {Code("n"), "a#"},
          {Code("n"), "b#"},
          {Code("n"), "c#"},
          {Code("p000f"), "from#"},
          {Code("n"), "house#"}},
         {1, 2, 3, 4, 5, 6},
         5,
         Code("v", {{14, '8'}}),
         1,
         {{5, "from#", '0'}},
         '8'},
        {"from and to: от ... до with the genitive",
         {{Code("p000m"), "from#"},
          {Code("n"), "one#"},
          {Code("p000="), "to#"},
          {Code("n"), "two#"}},
         {1, 2, 3, 4},
         1,
         kNoVerb,
         0,
         {{1, RU("от#"), 0}, {3, RU("до#"), '1'}}},
        {"from and to before a noun of kind d: с ... на with the accusative",
         {{Code("p000m"), "from#"},
          {Code("n"), "one#"},
          {Code("p000w"), "to#"},
          {Code("n", {{6, 'd'}}), "two#"}},
         {1, 2, 3, 4},
         1,
         kNoVerb,
         0,
         {{1, RU("с#"), 0}, {3, RU("на#"), '3'}}},
        {"to after a verb of giving before a place of в: в and the accusative",
         {{Code("v", {{14, RU("ы")[0]}}), "send#"},
          {Code("n"), "parcel#"},
          {Code("p000="), "to#"},
          {Code("n00s", {{6, 'g'}}), "London#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, RU("ы")[0]}}),
         1,
         {{3, RU("в#"), '3'}}},
        {"to after a verb of giving before a place of на: на and the accusative",
         {{Code("v", {{14, RU("ы")[0]}}), "bring#"},
          {Code("n"), "letter#"},
          {Code("p000="), "to#"},
          {Code("n", {{6, RU("ю")[0]}}), "post#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, RU("ы")[0]}}),
         1,
         {{3, RU("на#"), '3'}}},
        {"to after a verb of giving before a place of both numbers: the dative",
         {{Code("v", {{14, RU("ы")[0]}}), "give#"},
          {Code("n"), "book#"},
          {Code("p000="), "to#"},
          {Code("n00e", {{6, 'g'}}), "library#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, RU("ы")[0]}}),
         1,
         {{3, "#", '2'}}},
        {"to after a verb of giving before a person: the dative alone",
         {{Code("v", {{14, RU("ы")[0]}}), "send#"},
          {Code("n"), "parcel#"},
          {Code("p000="), "to#"},
          {Code("n", {{6, 'p'}}), "friend#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, RU("ы")[0]}}),
         1,
         {{3, "#", '2'}}},
        {"at with a verb of kind d: the two letters become по, dative",
         {{Code("v", {{13, 'd'}}), "go#"}, {Code("p000a"), RU("на#")}, {Code("n"), "x#"}},
         {1, 2, 3},
         2,
         Code("v", {{13, 'd'}}),
         1,
         {{2, RU("по#"), '2'}}},
        {"at with a one-letter rendering becomes по",
         {{Code("v"), "go#"}, {Code("p000a"), RU("в#")}, {Code("n"), "x#"}},
         {1, 2, 3},
         2,
         Code("v", {{13, 'd'}}),
         1,
         {{2, RU("по#"), '2'}}},
        {"during before a time noun (code ч)",
         {{Code("p", {{4, '\xE7'}}), "during#"}, {Code("n", {{6, '\xE0' /* р */}}), "x#"}},
         {1, 2},
         1,
         kNoVerb,
         0,
         {{1, RU("в течение#"), '1'}}},
        {"on before an object of kind 0xB4: под with the instrumental",
         {{Code("p000z"), "on#"}, {Code("n", {{5, '\xB4'}}), "x#"}},
         {1, 2},
         1,
         kNoVerb,
         0,
         {{1, RU("под#"), '4'}}},
        {"of after номер before a plural after a determiner: ряд",
         {{Code("t00e"), "a#"},
          {Code("n"), RU("номер#"), {{5, 1}}},
          {Code("p000h"), "of#"},
          {Code("n00m"), "x#"}},
         {2, 3, 4},
         2,
         kNoVerb,
         0,
         {{2, RU("ряд#"), 0}}},
        {"of after номер without a determiner: чис, an adjective before it +13",
         {{Code("a"), "big#", {{310, 1}}},
          {Code("n"), RU("номер#"), {{5, 1}}},
          {Code("p000h"), "of#"},
          {Code("n00m"), "x#"}},
         {2, 3, 4},
         2,
         kNoVerb,
         0,
         {{2, RU("чис#"), 0}}},
        {"in after a verb of placing: в with the accusative of direction",
         {{Code("v"), "put#"}, {Code("n"), "milk#"}, {Code("p005i"), RU("в#")}, {Code("n"), "x#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, '('}}),
         1,
         {{3, RU("в#"), '3'}}},
        {"in after another verb keeps the prepositional",
         {{Code("v"), "see#"}, {Code("n"), "milk#"}, {Code("p005i"), RU("в#")}, {Code("n"), "x#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, '0'}}),
         1,
         {{3, RU("в#"), '5'}}},
        {"in before a place of на, an adjective between: на with the prepositional",
         {{Code("v"), "work#"},
          {Code("p005i"), RU("в#")},
          {Code("a"), "big#"},
          {Code("n", {{6, '\xEE' /* ю */}}), "factory#"}},
         {1, 2, 4},
         2,
         Code("v", {{14, '0'}}),
         1,
         {{2, RU("на#"), '5'}}},
        {"in before a place of на with no verb near",
         {{Code("p005i"), RU("в#")}, {Code("n", {{6, '\xEE' /* ю */}}), "kitchen#"}},
         {1, 2},
         1,
         kNoVerb,
         0,
         {{1, RU("на#"), '5'}}},
        {"in after a verb of placing before a place of на: на with the accusative",
         {{Code("v"), "put#"},
          {Code("n"), "milk#"},
          {Code("p005i"), RU("в#")},
          {Code("n", {{6, '\xEE' /* ю */}}), "kitchen#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, '('}}),
         1,
         {{3, RU("на#"), '3'}}},
        {"in before water or a vehicle (в at the second class) keeps в",
         {{Code("v"), "swim#"},
          {Code("p005i"), RU("в#")},
          {Code("n", {{6, '\xEE' /* ю */}, {12, '\xA2' /* в */}}), "lake#"}},
         {1, 2, 3},
         2,
         Code("v", {{14, '0'}}),
         1,
         {{2, RU("в#"), '5'}}},
        {"at after be before a person: у with the genitive",
         {{Code("v3e"), "@#"}, {Code("p003z"), RU("в#")}, {Code("n", {{8, 'p'}}), "vet#"}},
         {1, 2, 3},
         2,
         Code("v3e"),
         1,
         {{2, RU("у#"), '1'}}},
        {"at after be before a thing keeps в with the accusative",
         {{Code("v3e"), "@#"}, {Code("p003z"), RU("в#")}, {Code("n"), "x#"}},
         {1, 2, 3},
         2,
         Code("v3e"),
         1,
         {{2, RU("в#"), '3'}}},
        {"at after another verb before a person keeps в",
         {{Code("v"), "shout#"}, {Code("p003z"), RU("в#")}, {Code("n", {{8, 'p'}}), "boy#"}},
         {1, 2, 3},
         2,
         Code("v00p"),
         1,
         {{2, RU("в#"), '3'}}},
        {"on after be before a person keeps на",
         {{Code("v3e"), "@#"}, {Code("p005z"), RU("на#")}, {Code("n", {{8, 'p'}}), "boy#"}},
         {1, 2, 3},
         2,
         Code("v3e"),
         1,
         {{2, RU("на#"), '5'}}},
        {"on after a verb of placing: на with the accusative",
         {{Code("v"), "put#"}, {Code("n"), "book#"}, {Code("p005z"), RU("на#")}, {Code("n"), "x#"}},
         {1, 2, 3, 4},
         3,
         Code("v", {{14, '('}}),
         1,
         {{3, RU("на#"), '3'}}},
        {"a preposition-adverb before a verb becomes an adverb",
         {{Code("p000k0b"), RU("вверх#вверху#"), {{220, 0}, {32000, 0}}}, {Code("v"), "go#"}},
         {1, 2},
         1,
         kNoVerb,
         0,
         {{1, RU("вверх#"), 0, 'd'}}},
        {"a preposition-adverb before a noun stays a preposition",
         {{Code("d000k0b"), RU("вверх#по#"), {{220, 0}, {32000, 0}}}, {Code("n"), "hill#"}},
         {1, 2},
         1,
         kNoVerb,
         0,
         {{1, RU("по#"), 0, 'p'}}},
    };
    for (const PrepositionCase &c : cases)
        Run(c);
}

// Only group 2 is passed, yet item 5 must change too: the call itself looks past the comma for the
// same preposition and gives it the same text and case. Left to its own call, the second one would
// stand four groups from the verb, a distance at which the table expects no verb rule for from.
TEST_F(Preposition, RepeatedPrepositionAfterCommaTakesTheSameRendering) {
    Run({"repeat",
         {{Code("v"), "go#"},
          {Code("p000f"), "from#"},
          {Code("n"), "house#"},
          {Code(","), ",#"},
          {Code("p000f"), "from#"},
          {Code("n"), "garden#"}},
         {1, 2, 3, 4, 5, 6},
         2,
         Code("v", {{14, ')'}}),
         1,
         {{2, RU("на#"), '3'}, {5, RU("на#"), '3'}}});
}

// The codes are those of the table's second case, where from becomes в and the verb code is used
// up. Here the end item is 2, the preposition itself, so neither the text, the rule letter at
// position 4 nor the verb code may change.
TEST_F(Preposition, AtOrAfterTheEndItemNothingChanges) {
    Items({{Code("v"), "go#"}, {Code("p000f"), "from#"}, {Code("n"), "x#"}});
    Groups({1, 2, 3});
    std::string verb = Code("v", {{14, '8'}});
    TranslatePreposition(*context, 2, verb.data(), 1, 2);
    EXPECT_EQ(TextOf(2), "from#");
    EXPECT_EQ(At(2, 4), 'f');
    EXPECT_EQ(verb[14], '8');
}

// Group 1 has no group before it, so a rule that looks back one group must notice the bottom of
// the stack.
TEST_F(Preposition, FirstGroupNeverReadsBeforeTheStack) {
    // What an entry below the stack would alias: a preposition whose text the
    // code 'w' rule would change.
    Items({{Code("p000m"), "from#"}, {Code("p000w"), "till#"}, {Code("h"), "five#"}});
    Groups({2, 3}, 0);
    // Puts item number 1 where a read below the stack would land, so that such a read would find
    // the from row and alter its text.
    context->clause.groupStack.lead[kGroupStackCapacity] = 1;
    std::string verb = kNoVerb;
    TranslatePreposition(*context, 1, verb.data(), 0, 4);
    // Shows that the rule for code 'w' before a numeral did run; without this the unchanged item 1
    // would prove nothing.
    EXPECT_EQ(TextOf(2), RU("до#"));
    EXPECT_EQ(TextOf(1), "from#");
}

// The result is not in the item texts: by leaves the case number 4, the instrumental, in the
// transfer state. Both the noun before it and the preposition have 'b' at code position 4.
TEST_F(Preposition, ByCodeBPassesTheInstrumentalOn) {
    Items({{Code("n000b"), "x#"}, {Code("p000b"), "by#"}, {Code("n"), "y#"}});
    Groups({1, 2, 3});
    std::string verb = kNoVerb;
    TranslatePreposition(*context, 2, verb.data(), 0, 4);
    EXPECT_EQ(context->transfer.pendingCase, 4);
}

} // namespace
} // namespace erxlat::testing
