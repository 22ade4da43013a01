// The output of a chunk's items: alternatives, empty words, marker letters,
// case marks, the blanks around brackets and points, and the form codes
// chosen for forms that cannot be made.
#include "item_builder.h"
#include "output_assembly.h"

#include "platform/oem_literal.h"

#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

namespace output_cases_test {

// Makes an owned copy of the whole view, so the texts can be joined with + (as in cat + cat) and
// kept in a Row after the view is gone.
std::string Oem(std::string_view text) {
    return std::string(text);
}

// One item to set up. The parts count has to match the text by hand: "кот#пёс#зверь#" holds three
// alternatives and gives 3, and "мой&пёс#" holds two words and gives 2, while an ordinary single
// word keeps the default of 1.
struct Row {
    std::string code;
    std::string text;
    int parts = 1; // fixed-text pairs
};

// Turns a table row list into a chunk and runs the real output step over it, so that a case needs
// only its rows, the expected text and the expected pair count.
class OutputCases : public ItemChunk {
protected:
    // Items from rows, each with a span of its own in the position map;
    // answers the chunk's text.
    std::string Assemble(const std::vector<Row> &rows) {
        // All cases of a test run on one context, and the pair counts they expect are per case,
        // not running totals, so the position map is emptied before the new items are added.
        context->positionMap.Reset();
        context->positionMap.ResetSentence();
        int k = 0;
        for (const Row &row : rows) {
            // Items are numbered from 1. After the loop k is the number of the last item, which is
            // what Chunk receives.
            ++k;
            Set(k, row.code, row.text);
            // Fills slots 0 to parts - 1, so parts has to stay below kHandlePair: the handle is
            // written after this loop and would replace a fixed-text pair in the same slot.
            for (int p = 0; p < row.parts; ++p)
                Item(k).paradigms[p] = kFixedTextParadigm;
            context->positionMap.SetCharSpan(k, k, k);
            // The handle returned by the position map travels with the item in a paradigm slot,
            // hence the narrowing to 16 bits.
            Item(k).paradigms[kHandlePair] =
                static_cast<std::int16_t>(context->positionMap.AddWordSpan(k, k));
        }
        Chunk(k);
        // The chunk is presented as the first one, without leading blanks and not at the end of
        // the text. The expected texts accordingly open with a capital although the first words
        // are given in lower case.
        context->chunk.firstChunkFlag = 1;
        context->chunk.leadingBlanks = 0;
        context->chunk.endOfTextFlag = 0;
        AssembleOutput(*context);
        // The text is taken by its recorded length, not up to a terminating zero.
        return std::string(reinterpret_cast<const char *>(context->output.outputBuffer.get()),
                           context->output.outputLength);
    }
};

TEST_F(OutputCases, ItemsAreWrittenAsTheReaderExpects) {
    const std::string cat = Oem(platform::oem866("кот#"));
    const std::string dog = Oem(platform::oem866("пёс#"));
    // The pair count follows the items that write something, not their words or alternatives:
    // three alternatives in one item give 1, and "кот", "@", "пёс" give 2 because the middle item
    // stays empty.
    const struct {
        const char *what;
        std::vector<Row> items;
        std::string expected;
        int pairs; // alignment pairs added
    } kCases[] = {
        {"a repeated alternative is written once",
         {{Code("n"), cat + cat, 2}},
         Oem(platform::oem866("Кот")),
         1},
        {"three alternatives: the first, then the others in brackets",
         {{Code("n"), Oem(platform::oem866("кот#пёс#зверь#")), 3}},
         Oem(platform::oem866("Кот(пёс,зверь)")),
         1},
        {"an empty word writes nothing and adds no pair",
         {{Code("n"), cat}, {Code("n"), "@#"}, {Code("n"), dog}},
         Oem(platform::oem866("Кот пёс")),
         2},
        {"an empty word inside an alternative leaves its other word",
         {{Code("n"), cat}, {Code("v"), Oem(platform::oem866("@&идёт#")), 2}},
         Oem(platform::oem866("Кот идёт")),
         2},
        {"a marker letter before a Cyrillic letter goes",
         {{Code("n"), cat}, {Code("v"), Oem(platform::oem866("vидёт#"))}},
         Oem(platform::oem866("Кот идёт")),
         2},
        {"a marker letter before a Latin letter stays",
         {{Code("n"), cat}, {Code("v"), "vx#"}},
         Oem(platform::oem866("Кот vx")),
         2},
        {"plain fixed text keeps its marker letters",
         {{Code("n"), cat}, {Code("0"), Oem(platform::oem866("vидёт#"))}},
         Oem(platform::oem866("Кот vидёт")),
         2},
        {"case mark L: an initial capital",
         {{Code("n"), cat}, {Code("n", {{29, 'L'}}), dog}},
         Oem(platform::oem866("Кот Пёс")),
         2},
        {"case mark L behind a word put in front: the capital stays the word's",
         {{Code("n"), cat}, {Code("n", {{29, 'L'}}), Oem(platform::oem866("в\x01пёс#"))}},
         Oem(platform::oem866("Кот в Пёс")),
         2},
        {"case mark C: capitals",
         {{Code("n"), dog}, {Code("n", {{29, 'C'}}), cat}},
         Oem(platform::oem866("Пёс КОТ")),
         2},
        {"case mark K: every word of the item",
         {{Code("n"), cat}, {Code("n", {{29, 'K'}}), Oem(platform::oem866("мой&пёс#")), 2}},
         Oem(platform::oem866("Кот Мой Пёс")),
         2},
        {"case mark 1 away from a sentence start: none",
         {{Code("n"), cat}, {Code("n", {{29, '1'}}), dog}},
         Oem(platform::oem866("Кот пёс")),
         2},
        {"a fixed text of class 00 loses its case mark",
         {{Code("n"), cat}, {Code("00", {{29, 'C'}}), dog}},
         Oem(platform::oem866("Кот пёс")),
         2},
        {"a point after a word, then a capital",
         {{Code("n"), cat}, {Code("."), ".#"}, {Code("n"), dog}},
         Oem(platform::oem866("Кот. Пёс")),
         3},
        {"no sentence start capital where the case mark forbids it",
         {{Code("n"), cat}, {Code("."), ".#"}, {Code("n", {{29, '\xEB'}}), dog}},
         Oem(platform::oem866("Кот. пёс")),
         3},
        {"an empty word before the first word of a sentence leaves it the capital",
         {{Code("a"), Oem(platform::oem866("@&русские#")), 2},
          {Code("n"), Oem(platform::oem866("книги#"))}},
         Oem(platform::oem866("Русские книги")),
         2},
        {"the blank after an opening bracket is taken back",
         {{Code("n"), cat}, {Code("("), "(#"}, {Code("n"), dog}, {Code(")"), ")#"}},
         Oem(platform::oem866("Кот (пёс)")),
         4},
        {"a comma stands right after its word",
         {{Code("n"), cat}, {Code(","), ",#"}, {Code("n"), dog}},
         Oem(platform::oem866("Кот, пёс")),
         3},
        {"a comma put in place of an empty word is followed by one blank",
         {{Code("n"), cat}, {Code("v"), ", #"}, {Code("n"), dog}},
         Oem(platform::oem866("Кот, пёс")),
         3},
    };
    for (const auto &c : kCases) {
        // Assemble has to run before the pair count is read, since it both clears and refills the
        // position map.
        EXPECT_EQ(Assemble(c.items), c.expected) << c.what;
        EXPECT_EQ(context->positionMap.GetPairCount(), c.pairs) << c.what;
    }
}

// Form codes 0, -1, 1800 and 2000 all serve as forms that cannot be made. With paradigm 450 the
// class letter decides: 'v' gives 3, or 7 when position 3 of the code is 'p', while 'n' leaves the
// 0 as it was. Paradigms 20 and 350 give 1, and 900 is left alone even for a verb.
TEST_F(OutputCases, FormsThatCannotBeMadeGetTheirClassDefault) {
    const struct {
        const char *what;
        std::string code;
        std::int16_t paradigm;
        std::int16_t form;
        std::int16_t chosen;
    } kCases[] = {
        {"a verb takes form 3", Code("v"), 450, 0, 3},
        {"a verb with a plural subject takes form 7", Code("v00p"), 450, 0, 7},
        {"an infinitive takes form 2", Code("i"), 450, 1800, 2},
        {"a gerund takes form 21", Code("g"), 450, -1, 21},
        {"another class keeps its code", Code("n"), 450, 0, 0},
        {"a noun paradigm takes form 1", Code("n"), 20, 0, 1},
        {"an adjective paradigm takes form 1", Code("a"), 350, 2000, 1},
        {"a paradigm past the verbs keeps its code", Code("v"), 900, 0, 0},
    };
    // Each case overwrites item 1 and makes it the whole chunk, and the chosen form is read back
    // from the same slot that held the unusable one.
    for (const auto &c : kCases) {
        Set(1, c.code, "x#", {{c.paradigm, c.form}});
        Chunk(1);
        ChooseInflections(*context);
        EXPECT_EQ(Item(1).forms[0], c.chosen) << c.what;
    }
}

} // namespace output_cases_test
} // namespace
} // namespace erxlat::testing
