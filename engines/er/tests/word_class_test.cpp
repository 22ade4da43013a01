// The word-class handlers through the sentence walk: each table row is a
// chunk of items and what some of its items hold after the walk (codes,
// texts, paradigm/form pairs). Verb items and the clause transfer are still
// the pass-through stand-ins, so the rows show the handlers' own work and the
// agreement letter and digit (positions 9 and 10) that the clause groups give
// the last item of a noun or pronoun group.
#include "word_class_cases.h"

namespace erxlat::testing {
namespace {

// Tables of short chunks check which reading of an ambiguous word survives the sentence walk and
// how its neighbours are rewritten. Run fills the items from number 1, walks the chunk once and
// then compares the listed items, so a row shows the joint result of the rules that fired. Texts
// hold their readings between # marks in the order of the paradigm/form pairs, and both must be
// narrowed together: LightWord starts with 100 and 500, and {500, 1}, {0, 0} shows that the noun
// pair is gone. Codes are compared over the expected string's length, so "j" checks one letter.
TEST_F(WordClasses, XAndYWordsAreVerbsOrNotByContext) {
    Run({
        {"x as the chunk's last item after a noun is a noun",
         {{Code("n"), "a#"}, LightWord(Code("x"))},
         {{2, Code("n", {{9, 'm'}}), RU("свет#"), {{100, 1}, {0, 0}}}}},
        {"x opening the clause before an article is the finite verb",
         {LightWord(Code("x")), {Code("t"), "the#"}, {Code("n"), "fire#"}, {Code("."), ".#"}},
         {{1, Code("v0er"), RU("зажечь#"), {{500, 1}, {0, 0}}}}},
        {"y after a subject pronoun is finite, its form raised by 4",
         {{Code("m0000m"), "he#"}, LightWord(Code("y")), {Code("t"), "the#"}, {Code("n"), "f#"}},
         {{2, Code("v0mr000000\xE9"), RU("зажечь#"), {{500, 5}}}}},
        {"x after an x verb and a comma, before an article, is coordinated",
         {LightWord(Code("x")),
          {Code("t"), "the#"},
          {Code("n"), "fire#"},
          {Code(","), ",#"},
          LightWord(Code("x", {{11, 't'}})),
          {Code("t"), "the#"},
          {Code("n"), "lamp#"}},
         {{1, Code("v0er")}, {5, Code("v3er", {{18, 't'}}), RU("зажечь#")}}},
        {"x after a preposition and an adverb waits; with no verb it becomes the verb",
         {{Code("p"), "in#"}, {Code("d"), "then#"}, LightWord(Code("x")), {Code("."), ".#"}},
         {{3, Code("v0er"), RU("зажечь#"), {{500, 1}, {0, 0}}}}},
        {"the waiting x after the clause's verb becomes an adjective",
         {LightWord(Code("y0e")),
          {Code("p"), "in#"},
          {Code("d"), "then#"},
          LightWord(Code("xv")),
          {Code("."), ".#"}},
         {{1, Code("v0mr000000\xE9", {{23, 'e'}})},
          {4, Code("a00"), RU("свет#"), {{100, 1}, {0, 0}}}}},
    });
}

// The first row keeps only the reading under the fixed-text paradigm: "пока" goes together with
// its pair {500, 1}, which leaves {0, 0} in the second slot. The second row depends on both
// neighbours, a noun before and 'L' at position 29 after. There the word's text is replaced by "по
// имени", while the x at position 6 of its code survives the change from z to p.
TEST_F(WordClasses, ZWordsTakeFixedRewrites) {
    Run({
        {"z of kind w opening the clause keeps its fixed texts as a j",
         {{Code("zw"), RU("который#пока#"), {{kFixedTextParadigm, 0}, {500, 1}}},
          {Code("n"), "b#"}},
         {{1, Code("jw"), RU("который#"), {{kFixedTextParadigm, 0}, {0, 0}}}}},
        {"z marked x between a noun and a capitalised word is a preposition",
         {{Code("n"), "a#"}, {Code("z00000x"), "named#"}, {Code("n", {{29, 'L'}}), "Bob#"}},
         {{2, Code("p00000x"), RU("по имени#"), {{kFixedTextParadigm, 0}}}}},
    });
}

// "Each time when" is rewritten as a unit: the determiner is cut to the stem "кажд" so that 301
// can inflect it, the noun gets 93 and loses its mark at position 5, and the third item becomes a
// conjunction. The mark 'g' at position 8 needs an earlier noun in the clause, so the same
// capitalised word gets none when it comes first. In the last row the starting 'x' and 'y' at
// positions 9 and 10 must be overwritten with the agreement values 'm' and '0', not kept.
TEST_F(WordClasses, NounsAndTimePhrases) {
    Run({
        {"each time, when: determiner, noun and conjunction",
         {{Code("s00000t"), RU("каждый#")},
          {Code("n0000\xEFt"), RU("раз#")},
          {Code("\xAF"), "when#"},
          {Code("n"), "b#"}},
         {{1, Code("s00000t"), RU("кажд#"), {{301, 1}}},
          {2, Code("n00000t", {{9, 'm'}}), RU("раз#"), {{93, 1}}},
          {3, Code("j0"), RU("когда#")}}},
        {"half before a g item",
         {{Code("n0000\xC5"), "half#"}, {Code("g"), "b#"}},
         {{1, Code("d000000000"), RU("наполовину#"), {{kFixedTextParadigm, 0}}}}},
        {"a capitalised noun alone inside the clause is marked",
         {{Code("n"), "a#"}, {Code("n", {{29, 'L'}}), "Bob#"}, {Code("v"), "c#"}},
         {{2, Code("n", {{8, 'g'}, {9, 'm'}, {29, 'L'}})}}},
        {"the clause's first noun keeps position 8",
         {{Code("n", {{29, 'L'}}), "Bob#"}, {Code("v"), "c#"}},
         {{1, Code("n", {{9, 'm'}, {29, 'L'}})}}},
        {"a noun-or-verb after a relative pronoun becomes a verb",
         {{Code("m0000r"), "who#"}, LightWord(Code("n7")), {Code("n"), "b#"}},
         // The verb rules then give it the group code of a present finite verb.
         {{2, Code("v0mr000000\xE9"), RU("зажечь#")}}},
        {"a noun-or-verb as the last item loses its verb readings",
         {{Code("t"), "the#"}, LightWord(Code("n7", {{9, 'x'}, {10, 'y'}}))},
         {{2, Code("n0", {{9, 'm'}}), RU("свет#")}, {2, Code("n", {{9, 'm'}, {10, '0'}})}}},
    });
}

// Changing the class letter does not clear the rest of the code: the stranded preposition goes
// from p to d but keeps its 'o' at position 4. For "almost" the meaning moves to the conjunction,
// and the pronoun before it becomes a blank adverb, since otherwise its own text would still be
// put out. The participle row drops the adjective reading 350 and keeps the verb reading with its
// form 73 unchanged.
TEST_F(WordClasses, AdverbsPrepositionsConjunctionsParticiples) {
    Run({
        {"too before an adjective",
         {{Code("d000c"), "too#"}, {Code("a"), "big#"}},
         {{1, Code("d000c"), RU("слишком#")}}},
        {"a stranded preposition with no verb is the empty word",
         {{Code("v"), "go#"}, {Code("p000o"), "in#"}, {Code("."), ".#"}},
         {{2, Code("d000o"), "@#", {{kFixedTextParadigm, 0}}}}},
        {"almost: pronoun of kind b, conjunction, verb",
         {{Code("m00000b"), "all#"}, {Code("c000c"), "but#"}, {Code("v"), "go#"}},
         {{1, Code("d0000000"), " #"}, {2, Code("d0000000"), RU("почти#")}}},
        {"a participle opening the clause before a full stop is narrowed",
         {{Code("e"), RU("горящий#гореть#"), {{350, 1}, {500, 73}}}, {Code("."), ".#"}},
         {{1, Code("e"), RU("гореть#"), {{500, 73}, {0, 0}}}}},
    });
}

// For "itself" the noun takes on "сам&", and a pair for the added word goes in front: {100, 1}
// moves to the second slot behind {371, 1}. The reflexive is then emptied, or the emphasis would
// appear twice. For the m00e3 pronoun two things must agree: an oblique form (2 or 8, not 1) and a
// next item that is a noun, an adjective or a word that may be a noun. The possessive rows leave
// the text unchecked and test only the class and the fixed-text pair. For the \xAF word a noun
// before it makes the difference between a pronoun and a conjunction.
TEST_F(WordClasses, DeterminersAndPronouns) {
    Run({
        {"a determiner of kind 3 between a noun and a verb is each",
         {{Code("n"), "a#"}, {Code("s3"), "each#"}, {Code("v"), "go#"}},
         {{2, Code("m0000r000m1"), RU("кажд#"), {{253, 1}}}}},
        {"a pronoun after a comma opens a sub-clause as a relative",
         {{Code("n"), "a#"}, {Code(","), ",#"}, {Code("m0000m"), "that#"}, {Code("v"), "b#"}},
         {{3, Code("m0000r000m1")}}},
        {"reflexive after its antecedent and before a verb: сам on the noun",
         {{Code("n"), RU("свет#"), {{100, 1}}}, {Code("m00000r"), "itself#"}, {Code("v"), "go#"}},
         {{1, Code("n", {{9, 'm'}, {29, ' '}}), RU("сам&свет#"), {{371, 1}, {100, 1}, {0, 0}}},
          {2, Code("d00000000"), "#"}}},
        {"reflexive opening the chunk has no antecedent",
         {{Code("m00000r"), "itself#"}, {Code("v"), "go#"}},
         {{1, Code("d00000000"), RU("самостоятельно#"), {{kFixedTextParadigm, 0}}}}},
        {"reflexive after two nouns is only emptied",
         {{Code("n"), "a#"},
          {Code("n"), "b#"},
          {Code("n"), "c#"},
          {Code("m00000r"), "x#"},
          {Code("v"), "go#"}},
         {{3, Code("n", {{9, 'm'}}), "c#"}, {4, Code("d00000000"), "#"}}},
        {"a pronoun named in an oblique form before a noun is the possessive determiner",
         {{Code("m00e3"), RU("свет#"), {{100, 2}}}, {Code("n"), "b#"}},
         {{1, Code("s0000"), std::nullopt, {{kFixedTextParadigm, 0}}}}},
        {"the same pronoun before a word that may be a noun is the determiner too",
         {{Code("m00e3"), RU("свет#"), {{100, 2}}}, LightWord(Code("y")), {Code("."), ".#"}},
         {{1, Code("s0000"), std::nullopt, {{kFixedTextParadigm, 0}}}}},
        {"the same pronoun before an adjective is the determiner too",
         {{Code("m00e3"), RU("свет#"), {{100, 8}}}, {Code("a"), "b#"}, {Code("n"), "c#"}},
         {{1, Code("s0000"), std::nullopt, {{kFixedTextParadigm, 0}}}}},
        {"a pronoun named in the nominative before a noun stays a pronoun",
         {{Code("m00e3"), RU("свет#"), {{100, 1}}}, {Code("n"), "b#"}},
         {{1, "m00e3", RU("свет#"), {{100, 1}}}}},
        {"a pronoun named in an oblique form before a verb or alone stays a pronoun",
         {{Code("m00e3"), RU("свет#"), {{100, 2}}},
          {Code("v"), "go#"},
          {Code("m00e3"), RU("свет#"), {{100, 2}}}},
         {{1, "m00e3", RU("свет#"), {{100, 2}}}, {3, "m00e3", RU("свет#"), {{100, 2}}}}},
        {"who opening the sentence stays the pronoun кто",
         {{Code("\xAF"), RU("к#"), {{180, 1}}}, {Code("v"), "lives#"}, {Code("?"), "?#"}},
         {{1, "m0000", RU("к#"), {{180, 1}}}}},
        {"who after a noun opens a relative clause",
         {{Code("n"), "man#"},
          {Code("\xAF"), RU("к#"), {{180, 1}}},
          {Code("v"), "lives#"},
          {Code("."), ".#"}},
         {{2, "j"}}},
    });
}

// These rules look at several items at once, so the rows vary one neighbour at a time. The article
// becomes class s in all three number rows, but the item after the number decides the rest: a verb
// changes both words, a noun marked m only the article's text, and a plain noun neither text. For
// a range the preposition reaches back and turns "5#" into "от&5#", unless the item before the
// number is a noun with m at position 4. When the preposition is item 1 there is only the sentinel
// before it, and Run checks that this stays empty.
TEST_F(WordClasses, NegationPartnersArticlesBeforeNumbersAndRanges) {
    Run({
        {"after \"not\" and a preposition, \"but\" before another preposition is \"а\"",
         {{Code("f"), "not#"},
          {Code("p"), "in#"},
          {Code("n"), "a#"},
          {Code("c000c"), "but#"},
          {Code("p"), "on#"},
          {Code("n"), "b#"}},
         {{4, std::string("c000c"), RU("а#")}}},
        {"after \"neither\" and an adverb of kind 1 the conjunction gets \"и\"",
         {{Code("f"), "neither#"},
          {Code("d0001"), "here#"},
          {Code("c000c"), "nor#"},
          {Code("n"), "b#"}},
         {{3, std::string("c000c"), RU("nor и #")}}},
        {"a negation two items before the chunk's end changes nothing",
         {{Code("n"), "a#"}, {Code("f"), "not#"}, {Code("c000c"), "but#"}},
         {{3, std::string("c000c"), "but#"}}},
        {"an article before a number and a verb is \"эт\"; the number a noun of form 20",
         {{Code("t"), "the#"}, {Code("h"), "two#"}, {Code("v"), "go#"}},
         {{1, std::string("s"), RU("эт#"), {{356, 20}}},
          {2, std::string("n00mc000o"), "two#", {{kFixedTextParadigm, 20}}}}},
        {"before a noun marked m only the article changes",
         {{Code("t"), "the#"}, {Code("h"), "two#"}, {Code("n00m"), "of#"}, {Code("."), ".#"}},
         {{1, std::string("s"), RU("эт#")}, {2, std::string("h"), "two#"}}},
        {"an article before a number and a plain noun keeps its text",
         {{Code("t"), "the#"}, {Code("h"), "two#"}, {Code("n"), "men#"}},
         {{1, std::string("s"), "the#"}, {2, std::string("h"), "two#"}}},
        {"\"to\" of a range gives the number before it \"от\"",
         {{Code("n"), "a#"}, {Code("h"), "5#"}, {Code("p000="), RU("до#")}, {Code("h"), "10#"}},
         {{2, std::string("h"), RU("от&") + "5#"}}},
        {"not after a noun marked m two items back",
         {{Code("n000m"), "a#"}, {Code("h"), "5#"}, {Code("p000="), RU("до#")}, {Code("h"), "10#"}},
         {{2, std::string("h"), "5#"}}},
        {"as the chunk's first item it reads and writes nothing before it",
         {{Code("p000="), RU("до#")}, {Code("h"), "10#"}},
         {{1, std::string("p000="), RU("до#")}}},
    });
}

} // namespace
} // namespace erxlat::testing
