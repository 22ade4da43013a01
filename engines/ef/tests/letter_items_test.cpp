// A letter "I" or "a" after a noun on the sample's words: a label joined to a noun that takes
// one, a Roman numeral, or the pronoun and the article left as they are.
#include "context_fixture.h"

#include "frame/terms.h"
#include "lexical/letter_items.h"
#include "lexical/presyntax.h"

#include <gtest/gtest.h>

#include <string>

namespace efxlat::testing {
namespace {
namespace letter_items_test {

class LetterItemsTest : public EfChunkTest {
protected:
    // Each word's first rendering (parts joined by '&') and its class letter.
    std::string Words() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " ") + Rendering(i, "&") + "/" + At(i)->codes[0];
        return out;
    }
};

TEST_F(LetterItemsTest, ALetterAfterANoun) {
    struct Case {
        const char *text;
        const char *words;
    };
    const Case cases[] = {
        // "chapter" takes a letter as its label: one item.
        {"he sees chapter I", "/m v/v chapitre&I/n @/."},
        {"he sees chapter a", "/m v/v chapitre&a/n @/."},
        // A noun that takes no label: "I" is a Roman numeral, "a" stays.
        {"he sees the cat I", "/m v/v @/t chat/n I/h @/."},
        {"he sees the cat a", "/m v/v @/t chat/n a/0 @/."},
        // "I" before a verb is its subject (the pronoun «je» has no text of its own: its
        // form comes from the pronoun paradigm); "a" before a noun group its article.
        {"the chapter I see", "@/t chapitre/n /m v/i @/."},
        {"chapter a cat", "chapitre/n @/t chat/n @/."},
        // No noun before the letter.
        {"he sees I", "/m v/v /m @/."},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        RunPreSyntaxPasses(*context);
        EXPECT_EQ(Words(), c.words) << c.text;
    }
}

TEST_F(LetterItemsTest, TheRomanNumeralKeepsItsMarks) {
    AnalyzeChunk("he sees the cat I");
    // The scan's mark of some other last token is not the letter's.
    context->lexical.capitalMark = 'C';
    ASSERT_EQ(Count(), 5);
    EXPECT_EQ(AttachLetterAfterNoun(*context, 5), 0);
    EXPECT_EQ(At(5)->codes[0], 'h');
    EXPECT_EQ(At(5)->codes[3], 'r');
    EXPECT_EQ(At(5)->codes[27], 'h');
    EXPECT_EQ(At(5)->codes[29], 'L');
    // Positions outside the list, and the first word, which has no noun before it.
    for (const int i : {0, 1, 6, 200})
        EXPECT_EQ(AttachLetterAfterNoun(*context, i), 0) << i;
    EXPECT_EQ(Count(), 5);
}

} // namespace letter_items_test
} // namespace
} // namespace efxlat::testing
