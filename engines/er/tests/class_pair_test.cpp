// Hyphenated compounds of two dictionary words over a dictionary set opened
// with the dictionary library: each class-pair rule's node (code, words with
// their paradigm and form, texts), and parts longer than the node's fields.
#include "class_pair_fixtures.h"
#include "code_positions.h"
#include "data_files.h"
#include "lexical_stage.h"
#include "translation_context.h"
#include "vocab_binding.h"

#include "rupair/readings.h"
#include "rupair/word_list.h"

#include "platform/oem_literal.h"
#include "vocab32/vocab32.h"

#include "lexical_direction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

namespace class_pair_test {

class ClassPairs : public LexicalDirection {
protected:
    void WriteDirection(FixtureFolder &directory) override { WriteClassPairDirection(directory); }
};

std::string U(std::string_view oem) {
    return std::string(oem);
}

// Each reading's variants as "text/paradigm/form" joined by '&', the
// readings by '#'. An inflected word is fixed text (32000/0).
std::string Readings(const rupair::WordNode &node) {
    std::string out;
    for (int r = 0; r < node.GetCount(); ++r) {
        if (r > 0)
            out += "#";
        for (int v = 0; v < node.Reading(r)->GetCount(); ++v) {
            const rupair::ReadingVariant &x = *node.Reading(r)->Variant(v);
            out += (v > 0 ? "&" : "") + std::string(x.text.data()) + "/" +
                   std::to_string(x.paradigm) + "/" + std::to_string(x.form);
        }
    }
    return out;
}

TEST_F(ClassPairs, EachRuleLeavesOneNodeWithItsCodeWordsAndForms) {
    const struct {
        const char *chunk;
        const char *code; // the first positions of the node's code
        std::string readings;
    } kCases[] = {
        // The adjective governs the noun: "к " and the dative, the plural
        // dative after a plural noun, "по " for an unlisted government.
        {"water-resistant", "a00k0000", U(platform::oem866("устойчив/63/1&к воде/32000/0"))},
        {"goods-resistant", "a00k0000", U(platform::oem866("устойчив/63/1&к товарам/32000/0"))},
        {"water-friendly", "a00e0000", U(platform::oem866("дружественн/63/1&по воде/32000/0"))},
        // After a plural noun an adjective without government takes the
        // noun in the instrumental plural.
        {"goods-soluble", "a0000000", U(platform::oem866("растворим/63/1&товарами/32000/0"))},
        // An adjective without government: the noun joined to it by "-".
        {"water-soluble", "a0000000", U(platform::oem866("вода-растворим/63/1"))},
        // Two adjectives: the first in its stem form, " -", the second.
        {"dark-red", "a00s0000", U(platform::oem866("тёмно/32000/0& -/32000/0&красн/63/1"))},
        // Two nouns: the second first, the first after it in the genitive.
        {"price-list", "n0000000", U(platform::oem866("список/14/1&цены/32000/0"))},
        // A noun and a participle: the participle, the noun in the
        // instrumental, or with "на " and the prepositional.
        {"man-made", "a00r0000s", U(platform::oem866("сделанный/32000/0&человеком/32000/0"))},
        {"man-based", "a00r0000s", U(platform::oem866("основанный/32000/0&на человеке/32000/0"))},
        {"goods-made", "a00r0000s", U(platform::oem866("сделанный/32000/0&товарами/32000/0"))},
        // An adjective of quality and a place: "в " + the prepositional.
        {"fresh-air", "a0p000e0a", U(platform::oem866("в/32000/0&свежом/32000/0&воздухе/32000/0"))},
        // Another adjective and a noun: "с " + the instrumental, and the
        // plain words as a second reading; a feminine noun gives form 12.
        {"big-room", "08p000t0 000e0a",
         U(platform::oem866("с/100/1&крупной/32000/0&комнатой/32000/0#крупн/63/1&комнат/13/1"))},
        // A noun of kin and a "v3" word: "ма" after " -"; two names joined
        // by " -"; a "ng" noun with the other noun in the genitive.
        {"kid-go", "n0000\xA1", U(platform::oem866("малыш/14/1& -/32000/0&ма/34/1"))},
        {"bob-ann", "n0000a", U(platform::oem866("Боб/32000/0& -/32000/0&Анна/32000/0"))},
        {"home-war", "n0000000", U(platform::oem866("дом/14/1&войны/32000/0"))},
        // With more than five words only the phrase.
        {"big-yard", "08p00000 000e0a",
         U(platform::oem866("с/100/1&крупным/32000/0&двором/32000/0&с/32000/0&садом/32000/0&и/"
                            "32000/0&огородом/32000/0"))},
        // Pairs the rules do not take after all keep both elements' words.
        {"very-made", "e00r", U(platform::oem866("очень/32000/0& -/32000/0&сделанный/32000/0"))},
        {"go-war", "n0", U(platform::oem866("идти/32000/0&- войн/13/1"))},
        // A noun and a class 'g' word: one word with both.
        {"water-tight", "a00000000", U(platform::oem866("плотн/63/1&вод/13/1"))},
        // An adjective's stem form or an adverb before the class 'g' word.
        {"dark-tight", "a00000000", U(platform::oem866("тёмно/32000/0&плотн/63/1"))},
        {"near-tight", "a00000000", U(platform::oem866("почти/32000/0&плотн/63/1"))},
        // An adverb and a noun: one word.
        {"near-war", "n0000000", U(platform::oem866("почти-войн/13/1"))},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.chunk);
        rupair::WordList &list = Analyze(c.chunk);
        ASSERT_EQ(list.GetCount(), 1);
        const rupair::WordNode &node = *list.Node(1);
        EXPECT_EQ(std::string(node.codeString.data(), std::strlen(c.code)), c.code);
        EXPECT_EQ(node.codeString[kCodeSecondClass], '-');
        EXPECT_EQ(Readings(node), c.readings);
    }
}

TEST_F(ClassPairs, PartsLongerThanTheNodesFieldsAreCutInsideThem) {
    // "long" has an 86-character text; with "к " in front and the adjective
    // after it the texts are cut, never written past.
    for (const char *chunk : {"long-resistant", "long-soluble", "long-list", "long-made",
                              "big-long", "near-long", "long-tight", "dark-long"}) {
        SCOPED_TRACE(chunk);
        rupair::WordList &list = Analyze(chunk);
        ASSERT_GE(list.GetCount(), 1);
        for (int i = 1; i <= list.GetCount(); ++i) {
            const rupair::WordNode &node = *list.Node(i);
            EXPECT_LE(std::strlen(node.englishForm.data()), 40u);
            for (int r = 0; r < node.GetCount(); ++r)
                for (int v = 0; v < node.Reading(r)->GetCount(); ++v)
                    EXPECT_LE(std::strlen(node.Reading(r)->Variant(v)->text.data()), 86u);
        }
    }
}

} // namespace class_pair_test
} // namespace
} // namespace erxlat::testing
