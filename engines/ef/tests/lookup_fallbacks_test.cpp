// The lookups behind a word that the dictionary does not hold as typed, on the sample data:
// its English ending, the full stop of an abbreviation, a prefix, an entry of several words,
// and the number tokens of a chunk.
#include "context_fixture.h"

#include "lexical/endings.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace lookup_fallbacks_test {

std::string Headword(const feframework::LookupRecord &record) {
    std::string text(record.Text, strnlen(record.Text, sizeof record.Text));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The sample dictionary with four entries changed: "wash" marked '*' at code position 2,
// "cat" rendered by nothing ("@#"), "box" of class 'p', "walk" a verb of sub-class '5'.
void AlteredReadExtDi(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                      DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                      std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                      std::int32_t minSlots) {
    DHReadExtDi(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots, slotCount,
                minSlots);
    const std::string headword(reinterpret_cast<const char *>(word->word), word->wordLength);
    if (headword == "wash") {
        word->codeString[2] = '*';
    } else if (headword == "cat") {
        word->textLength = 2;
        std::memcpy(word->text, "@#", 2);
    } else if (headword == "box") {
        word->codeString[0] = 'p';
    } else if (headword == "walk") {
        word->codeString[1] = '5';
    }
}

} // namespace lookup_fallbacks_test

class EndingLookupTest : public EfItemOneTest {};

TEST_F(EndingLookupTest, TheStemOfAnEndingIsFoundAndChecked) {
    struct Case {
        const char *word;
        int found;
        char kind;            // the token kind it leaves
        const char *headword; // of the word record
    };
    const Case cases[] = {
        {"cats", 1, 'S', "cat"},
        // flie and fli fail, fly is found; citie and citi fail, city is found.
        {"flies", 1, 'S', "fly"},
        {"cities", 1, 'S', "city"},
        {"boxes", 1, 'S', "box"},
        {"runs", 1, 'S', "run"},
        {"dog's", 1, 'R', "dog"},
        {"dogs'", 1, 'P', "dog"},
        // The British spelling finds the verb of the American one.
        {"realise", 1, 'W', "realize"},
        // The derived words: the record holds the stem's entry with the derived rendering.
        {"happiness", 1, 'W', "happy"},
        {"bigger", 1, 'W', "big"},
        {"happily", 1, 'W', "happy"},
        // Two letters are never stripped; an unknown stem leaves the literal word.
        {"is", 0, 'W', "is"},
        {"zorblats", 0, 'W', "zorblats"},
        // A plural "s" on a word whose class takes none.
        {"verys", 0, 'W', "verys"},
    };
    for (const Case &c : cases) {
        context->lexical.tokenKind = 'W';
        char word[feframework::kWordTextLength + 1];
        std::strcpy(word, c.word);
        EXPECT_EQ(LookupByEnding(*context, word, 0), c.found) << c.word;
        EXPECT_EQ(context->lexical.tokenKind, c.kind) << c.word;
        EXPECT_EQ(lookup_fallbacks_test::Headword(context->dictionary.wordRecord), c.headword)
            << c.word;
        EXPECT_STREQ(word, c.word) << "the lexical mode leaves the word";
    }
}

TEST_F(EndingLookupTest, TheBaseFormModeTakesOnlyLongerStrips) {
    struct Case {
        std::int16_t best;      // removed characters so far
        const char *word;       // after the call
        std::int16_t bestAfter; // and the count
    };
    // "cities": "citie" (not found) removes 1, "citi" (not found) and "city" 2.
    const Case cases[] = {{0, "city", 2}, {1, "city", 2}, {2, "cities", 2}, {5, "cities", 5}};
    for (const Case &c : cases) {
        char word[feframework::kWordTextLength + 1] = "cities";
        std::int16_t best = c.best;
        LookupByEndingForBases(*context, word, &best, 0);
        EXPECT_STREQ(word, c.word) << c.best;
        EXPECT_EQ(best, c.bestAfter) << c.best;
    }
}

TEST_F(EndingLookupTest, APluralOnAVerbOfAnotherSubClassIsNoEnding) {
    char word[feframework::kWordTextLength + 1] = "walks";
    EXPECT_EQ(LookupByEnding(*context, word, 0), 1);
    context->dictionary.readExtDi = &lookup_fallbacks_test::AlteredReadExtDi;
    context->lexical.tokenKind = 'W';
    EXPECT_EQ(LookupByEnding(*context, word, 0), 0);
    EXPECT_EQ(lookup_fallbacks_test::Headword(context->dictionary.wordRecord), "walks");
}

TEST_F(EndingLookupTest, IsInDictSkipsTheDerivationRule) {
    context->host.muted = 1;
    char word[feframework::kWordTextLength + 1] = "happiness";
    EXPECT_EQ(LookupByEnding(*context, word, 0), 1);
    EXPECT_EQ(lookup_fallbacks_test::Headword(context->dictionary.wordRecord), "happy");
    context->host.muted = 0;
}

TEST_F(EndingLookupTest, VerbForm36RenderingsGoButNeverTheLastOne) {
    struct Case {
        const char *translation;
        std::int16_t firstForm;
        int keep;
        std::int16_t left;
    };
    // parler's form 36 in the first rendering, or in both (then both stay, as they were).
    const Case cases[] = {
        {"parl#parl#", 1, 0, 1}, {"parl#parl#", 36, 0, 2}, {"parl#parl#", 1, 1, 2}};
    for (const Case &c : cases) {
        ResetLookupRecord(*context, "spoken");
        feframework::LookupRecord record = context->dictionary.wordRecord;
        std::strcpy(record.Translation, c.translation);
        record.Paradigms[0] = record.Paradigms[1] = 141;
        record.FormCodes[0] = 36;
        record.FormCodes[1] = c.firstForm;
        ASSERT_EQ(AddTermFromLookup(*context, record, 1), 1);
        DropVerbForm36Variants(*context, 1, c.keep);
        const Term *term = TermAt(*context, 1);
        ASSERT_EQ(term->GetCount(), c.left) << c.firstForm << c.keep;
        for (std::int16_t i = 0; i < term->GetCount(); ++i)
            EXPECT_EQ(term->GetVariantPart(i, 0)->paradigm, 141) << c.firstForm << c.keep;
    }
    EXPECT_EQ(DropVerbForm36Variants(*context, 7, 0), 0);
}

class LookupFallbacksTest : public EfChunkTest {
protected:
    // Each item's first rendering, its parts joined by '&': "@ chat&(&)".
    std::string Items() const {
        std::string out;
        for (std::int16_t i = 1; i <= context->lexColl->GetCount(); ++i) {
            const feframework::TranslationVariant *variant = TermAt(*context, i)->Variant(0);
            out += out.empty() ? "" : " ";
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
                out += std::string(j == 0 ? "" : "&") + variant->Part(j)->text;
        }
        return out;
    }
    const Term *At(std::int16_t i) const { return TermAt(*context, i); }
};

TEST_F(LookupFallbacksTest, AnAbbreviationTakesItsFullStopOrLeavesItAsTheSentenceEnd) {
    struct Case {
        const char *text;
        const char *items;
    };
    const Case cases[] = {
        // Two capitalised words follow: the dot is the title's.
        {"Mr. John Smith", "M. John Smith"},
        // A title before one name keeps its dot too.
        {"Mr. Smith spoke", "M. Smith spoke"},
        // Another abbreviation before one capitalised word: the dot ends the sentence, and
        // the rendering loses its own.
        {"etc. Smith spoke", "etc . Smith spoke"},
        // At the end of the chunk the dot ends the sentence.
        {"the cat etc.", "@ chat etc ."},
        // Before a lower-case word the dot is the abbreviation's.
        {"e.g. the cat", "par exemple @ chat"},
        // No entry with the dot: the word is analysed on its own.
        {"zorblat. the cat", "zorblat . @ chat"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
    }
}

TEST_F(LookupFallbacksTest, PrefixedWordsTakeThePrefixesRendering) {
    struct Case {
        const char *text;
        const char *items;
    };
    const Case cases[] = {
        {"redo", "refaire"},
        // "re" before a verb's rendering; the stem of the verb paradigm keeps its ending.
        {"recook", "recuisin"},
        {"copilot", "copilote"},
        // The longest prefix of a group: "under", not "un".
        {"undercook", "souscuisin"},
        // The stem through its ending.
        {"supermarkets", "supermarch\x82"},
        // A word equal to a prefix, an unknown stem: as typed.
        {"re", "re"},
        {"rezorblat", "rezorblat"},
        {"Redo", "refaire"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
    }
}

TEST_F(LookupFallbacksTest, AStemTheDictionaryMarksOrRendersByNothingTakesNoPrefix) {
    context->dictionary.readExtDi = &lookup_fallbacks_test::AlteredReadExtDi;
    struct Case {
        const char *text;
        const char *items;
        char kind; // of the item's code
    };
    const Case cases[] = {
        {"rewash", "rewash", '0'},
        {"recat", "recat", '0'},
        // A stem of class 'p' makes the prefixed item, and the word goes on as unknown.
        {"rebox", "rebox", '0'},
        {"redo", "refaire", 'v'},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
        EXPECT_EQ(At(1)->codes[0], c.kind) << c.text;
    }
}

TEST_F(LookupFallbacksTest, APhraseIsOneItemWhenItsEndFitsTheText) {
    struct Case {
        const char *text;
        const char *items;
    };
    const Case cases[] = {
        {"good morning", "bonjour"},
        {"good morning .", "bonjour ."},
        // "mornings" is no end of the adverb phrase: the words are taken one by one.
        {"good mornings", "bon matin"},
        // The phrase runs on into a longer word.
        {"good morningtide", "bon morningtide"},
        // A noun phrase takes a plural or possessive ending on its last word; "ing" is no
        // ending, and the words are looked up one by one.
        {"ice creams", "glace"},
        {"ice cream's", "glace"},
        {"ice creaming", "glace creaming"},
        // A verb phrase right after an article is not taken.
        {"the look after", "@ regard apr\x8As"},
        // The plural's stem is looked up with the text after it: "run out" is found ("he", of
        // an empty stem on its pronoun paradigm, shows no text).
        {"he runs out", "s'\x82puiser"},
        {"he runs", "courir"},
        // "look after" yields to "after all", which begins inside it and runs on past it.
        {"look after all .", "regard apr\x8As tout ."},
        {"look after the cat", "s'occuper de @ chat"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
    }
    // The ending is fitted to the phrase's item: the plural form, the possessive letter.
    struct Ending {
        const char *text;
        char at3;
        char at4;
        std::int16_t form;
    };
    for (const Ending &e : {Ending{"ice creams", 'm', ' ', 2}, Ending{"ice cream's", 'b', 's', 1},
                            Ending{"ice cream", 'b', ' ', 1}}) {
        AnalyzeChunk(e.text);
        ASSERT_EQ(context->lexColl->GetCount(), 1) << e.text;
        const Term *term = At(1);
        EXPECT_EQ(term->codes[3], e.at3) << e.text;
        EXPECT_EQ(term->codes[4], e.at4) << e.text;
        EXPECT_EQ(term->GetVariantPart(0, 0)->formCode, e.form) << e.text;
    }
}

TEST_F(LookupFallbacksTest, NumberTokens) {
    struct Case {
        const char *text;
        const char *items;
    };
    const Case cases[] = {
        {"1st", "1er"},
        {"21st", "21e"},
        {"2nd", "2\x8Ame"},
        {"1990s", "les ann\x82"
                  "es 1990"},
        {"10kb", "10 Ko"},
        {"10KB", "10 Ko"},
        {"10MB", "10 Mo"},
        // No unit: the token stays as typed.
        {"10kx", "10kx"},
        {"$100", "$ 100"},
        {"5$", "5$"},
        // Forty digits, and a sign before thirty-nine: no value is read, nothing overruns.
        {"1234567890123456789012345678901234567890", "123456789012345678901234567890123456789 0"},
        {"$123456789012345678901234567890123456789", "$12345678901234567890123456789012345678 9"},
        {"$12345678901234567890123456789012345678", "$ 12345678901234567890123456789012345678"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
    }
}

TEST_F(LookupFallbacksTest, AMixedTokenWithAHyphenOrASlashIsAnalysedAsAWord) {
    struct Case {
        const char *text;
        const char *items;
        char mark; // code position 27 of the first item
    };
    const Case cases[] = {
        // A number before a noun: one compound item, «de» and the noun in the plural but
        // after 1.
        {"10-year", "de 10&ans", '-'},
        {"1-year", "de 1&an", '-'},
        {"10-cat", "de 10&chats", '-'},
        // A number and a word the hyphen analysis cannot join: the token stays whole, one
        // literal item marked '\' (its leading '0' never reaches the output).
        {"10-zorblat", "010-zorblat", '\\'},
        // No hyphen and no slash: the number rules take the token.
        {"10kb", "10 Ko", ' '},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
        if (c.mark != ' ') {
            EXPECT_EQ(At(1)->codes[27], c.mark) << c.text;
        }
    }
}

TEST_F(LookupFallbacksTest, LettersPluralMarkersAndTheWordNo) {
    struct Case {
        const char *text;
        const char *items;
    };
    const Case cases[] = {
        // The bracketed plural joins the noun: one item.
        {"the cat(s)", "@ chat&(&)"},
        // An initial takes its dot before a lower-case word, not before a capital.
        {"J. smith", "J. smith"},
        {"J. Smith", "J . Smith"},
        // "a" before a punctuation mark is a letter.
        {"a, b", "a , b"},
        // "no" at the end of the text, and between double quotes as one item.
        {"no", "non"},
        {"the cat no", "@ chat non"},
        {"\"no\"", "\"Non\""},
        // "No." with no entry for the number sign: the word and its dot, the word with the
        // dictionary's text of the determiner (the walk makes it «non» alone).
        {"No . 5", "pas de . 5"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
    }
}

} // namespace
} // namespace efxlat::testing
