// Chunk cutting and normalisation on a context of the engine: the chunks of an input as the
// per-call loop asks for them, their text and the input positions in the map.
#include "char_class_table.h"
#include "chunks.h"
#include "fe_context.h"
#include "stages.h"

#include "feframework/allocation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

struct ContextDeleter {
    void operator()(TranslationContext *context) const { DeleteTranslationContext(context); }
};

// The chunks of one input, as the loop cuts them.
class Chunker {
public:
    explicit Chunker(std::string text) : input(std::move(text)) {
        context.reset(NewTranslationContext(0));
        context->chunk.firstChunk = 1;
        context->positionMap->Reset();
        context->inputLength = static_cast<std::int32_t>(input.size());
    }
    ~Chunker() { feframework::RefuseAllocation(0); }

    std::string Next() {
        context->positionMap->ResetSentence();
        NextChunk(*context, input.data(), context->inputLength);
        return Text();
    }
    std::string Text() const {
        return std::string(reinterpret_cast<const char *>(context->sentenceText.get()),
                           static_cast<std::size_t>(context->chunk.sentenceLength));
    }
    // After the chunk: the next one continues (as output assembly leaves it).
    void Done() { context->chunk.firstChunk = 0; }
    bool Last() const { return context->chunk.endOfInput != 0; }
    // Every chunk up to the one that ends the input; at most limit of them.
    std::vector<std::string> All(int limit = 200) {
        std::vector<std::string> chunks;
        do {
            chunks.push_back(Next());
            Done();
        } while (!Last() && static_cast<int>(chunks.size()) < limit);
        return chunks;
    }
    std::int32_t First(std::int32_t i) const { return context->positionMap->CharStart(i); }
    std::int32_t Last(std::int32_t i) const { return context->positionMap->CharEnd(i); }

    std::string input;
    std::unique_ptr<TranslationContext, ContextDeleter> context;
};

std::string Repeat(const std::string &piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

TEST(NextChunk, NormalisesTheInputAsTheTokeniserReadsIt) {
    struct Case {
        const char *what;
        std::string input;
        std::string chunk;
    };
    const Case kCases[] = {
        {"a comma between two words gets a blank on each side", "le chat,le chien",
         "le chat , le chien"},
        {"a final point stands apart from its word", "Il dort.", "Il dort ."},
        {"a question mark too", "Quoi?", "Quoi ?"},
        {"an inner colon between two words stays in place", "a:b", "a:b"},
        {"a decimal comma stays inside the number", "3,5 kg", "3,5 kg"},
        {"a comma after a number before a word stands apart", "3,a", "3 , a"},
        {"an elided article stays one token", "l'homme dort", "l'homme dort"},
        {"the other apostrophe byte as well", "l\xC2homme", "l\xC2homme"},
        {"French has no possessive s: the apostrophe stands apart", "dogs' x", "dogs ' x"},
        {"an abbreviation dot after one capital before a name is set apart", "M. Dupont",
         "M . Dupont"},
        {"the inner dots of initials without blanks stay", "J.R.R. Tolkien", "J.R.R . Tolkien"},
        {"two dashes between words become one dash apart", "bon--jour", "bon - jour"},
        {"one dash inside a word stays", "dit-il", "dit-il"},
        {"quotes stand apart from the words they hold", "\"Oui\" dit-il.", "\" Oui \" dit-il ."},
        {"runs of blanks become one", "a    b", "a b"},
        {"the input's own blanks at both ends stay out of the chunk", "  a b  ", "a b"},
        {"the no-break space reads as a blank",
         "a\xFF"
         "b",
         "a b"},
        {"the byte F0 reads as a dash",
         "a\xF0"
         "b",
         "a-b"},
        {"a placeholder token is copied whole, F0 in it unchanged", "ZQYW12Pn,x\xF0 b,c",
         "ZQYW12Pn,x\xF0 b , c"},
        {"a bell byte is copied as it stands",
         "a\x07"
         "b",
         "a\x07"
         "b"},
    };
    for (const Case &c : kCases) {
        Chunker chunker(c.input);
        EXPECT_EQ(chunker.Next(), c.chunk) << c.what;
        EXPECT_TRUE(chunker.Last()) << c.what;
    }
}

TEST(NextChunk, EveryCharacterKeepsItsInputPositions) {
    // "bon--jour" becomes "bon - jour": the one dash stands for both input dashes, and the
    // inserted blanks have none.
    Chunker chunker("  bon--jour");
    ASSERT_EQ(chunker.Next(), "bon - jour");
    struct Entry {
        std::int32_t index, first, last;
    };
    const Entry kEntries[] = {{0, 2, 2},   {2, 4, 4}, {3, -1, -1}, {4, 5, 6},
                              {5, -1, -1}, {6, 7, 7}, {9, 10, 10}, {10, -1, -1}};
    for (const Entry &e : kEntries) {
        EXPECT_EQ(chunker.First(e.index), e.first) << e.index;
        EXPECT_EQ(chunker.Last(e.index), e.last) << e.index;
    }
    EXPECT_EQ(chunker.context->positionMap->CharHigh(), 9);
    EXPECT_EQ(chunker.context->chunk.leadingBlanks, 2);
}

TEST(NextChunk, BlanksOnlyGiveAnEmptyLastChunkCountedOnce) {
    const std::string kInputs[] = {"", " ", "     "};
    for (const std::string &input : kInputs) {
        Chunker chunker(input);
        EXPECT_EQ(chunker.Next(), "") << input.size();
        EXPECT_TRUE(chunker.Last()) << input.size();
        EXPECT_EQ(chunker.context->chunk.leadingBlanks, static_cast<std::int16_t>(input.size()));
        EXPECT_EQ(chunker.context->chunk.trailingBlanks, 0) << "the blanks count as leading";
    }
    Chunker words("  a  ");
    words.Next();
    EXPECT_EQ(words.context->chunk.leadingBlanks, 2);
    EXPECT_EQ(words.context->chunk.trailingBlanks, 2);
}

// The chunks joined again, a blank between two, are the normalised input.
std::string Joined(const std::vector<std::string> &chunks) {
    std::string s;
    for (const std::string &chunk : chunks)
        s += (s.empty() ? "" : " ") + chunk;
    return s;
}

TEST(CutChunk, AFullChunkIsCutAtTheBestPlaceAndTheRestCarried) {
    struct Case {
        const char *what;
        std::string input;
        std::string firstEnds;    // the end of the first chunk
        std::string secondStarts; // after the blank behind the cut, which goes along
    };
    const Case kCases[] = {
        {"after the last sentence mark", Repeat("Le chat dort. ", 80), "dort .", "Le chat"},
        {"after a closing quote behind a sentence mark, before a later sentence mark",
         Repeat("mot ", 200) + "\"Oui.\" Il part. " + Repeat("mot ", 100), "Oui . \"", "Il part ."},
        {"after the last comma when there is no sentence mark", Repeat("un mot, ", 150), "mot ,",
         "un mot"},
        {"at the end of the last word when there is no comma", Repeat("mot ", 300), "mot",
         "mot mot"},
    };
    for (const Case &c : kCases) {
        Chunker chunker(c.input);
        const std::vector<std::string> chunks = chunker.All();
        ASSERT_GE(chunks.size(), 2u) << c.what;
        EXPECT_LE(chunks[0].size(), 996u) << c.what;
        EXPECT_EQ(chunks[0].substr(chunks[0].size() - c.firstEnds.size()), c.firstEnds) << c.what;
        EXPECT_EQ(chunks[1].substr(0, c.secondStarts.size() + 1), " " + c.secondStarts) << c.what;
        // Nothing is lost or doubled at the cut.
        std::string joined = Joined(chunks);
        std::erase(joined, ' ');
        std::string plain = c.input;
        std::erase(plain, ' ');
        EXPECT_EQ(joined, plain) << c.what;
    }
}

TEST(CutChunk, TheCarriedCharactersKeepTheirInputPositions) {
    const std::string input = Repeat("Le chat dort. ", 80);
    Chunker chunker(input);
    const std::string first = chunker.Next();
    ASSERT_FALSE(chunker.Last());
    chunker.Done();
    const std::string second = chunker.Next();
    // The second chunk's first word is the sentence after the cut.
    const std::size_t sentences = (first.size() + 1) / 15;
    // It comes after the blank behind the cut, which has no input position.
    ASSERT_EQ(second.substr(0, 3), " Le");
    EXPECT_EQ(chunker.First(0), -1);
    EXPECT_EQ(chunker.First(1), static_cast<std::int32_t>(14 * sentences));
    EXPECT_EQ(chunker.First(2), static_cast<std::int32_t>(14 * sentences + 1));
    // Every character of the second chunk maps to the input character it shows.
    for (std::size_t i = 0; i < second.size(); ++i) {
        const std::int32_t p = chunker.First(static_cast<std::int32_t>(i));
        if (second[i] == ' ')
            continue;
        ASSERT_GE(p, 0) << i;
        EXPECT_EQ(input[static_cast<std::size_t>(p)], second[i]) << i;
    }
}

TEST(CutChunk, ARunWithoutBlanksIsCutAt996AndComesBackWhole) {
    std::string input;
    for (int i = 0; i < 2000; ++i)
        input += static_cast<char>('a' + i % 26);
    Chunker chunker(input);
    const std::vector<std::string> chunks = chunker.All();
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].size(), 996u);
    EXPECT_EQ(chunks[1].size(), 996u);
    EXPECT_EQ(chunks[0] + chunks[1] + chunks[2], input);
    EXPECT_EQ(chunker.First(0), 1992) << "the last chunk's first character";
}

TEST(CutChunk, SixtyFiveThousandCharactersComeBackInOrder) {
    std::string input;
    for (int i = 0; input.size() < 65536; ++i)
        input += "mot" + std::to_string(i % 1000) + (i % 9 == 8 ? ". " : " ");
    input.resize(65536);
    Chunker chunker(input);
    std::vector<std::string> chunks = chunker.All(1000);
    ASSERT_TRUE(chunker.Last());
    EXPECT_GT(chunks.size(), 60u);
    for (const std::string &chunk : chunks)
        EXPECT_LE(chunk.size(), 998u);
    // Without blanks and the points set apart, the chunks are the input.
    std::string joined = Joined(chunks);
    std::erase(joined, ' ');
    std::string plain = input;
    std::erase(plain, ' ');
    EXPECT_EQ(joined, plain);
}

// A later chunk reads on from where the chunk before stopped, which may be inside a
// placeholder token: its F0 bytes stay as written there too, while F0 and the no-break space
// outside placeholders become a dash and a blank in every chunk.
TEST(NextChunk, LaterChunksReadPlaceholdersAndSpecialBytesAsTheFirstDoes) {
    const std::string unit = "ZQYW12Pabc\xF0"
                             "def\xF0ghi\xF0jkl x\xF0y z\xFFw ";
    const std::string expected = "ZQYW12Pabc\xF0"
                                 "def\xF0ghi\xF0jklx-yzw";
    for (int shift = 0; shift < 24; shift += 5) {
        std::string input(static_cast<std::size_t>(shift), 'a');
        input += ' ';
        for (int i = 0; i < 150; ++i)
            input += unit;
        Chunker chunker(input);
        const std::vector<std::string> chunks = chunker.All();
        ASSERT_TRUE(chunker.Last()) << shift;
        EXPECT_GT(chunks.size(), 3u) << shift;
        std::string joined = Joined(chunks);
        std::erase(joined, ' ');
        std::string plain(static_cast<std::size_t>(shift), 'a');
        for (int i = 0; i < 150; ++i)
            plain += expected;
        EXPECT_EQ(joined, plain) << shift;
    }
}

TEST(NextChunk, WithoutAWorkCopyTheInputEndsWithTheChunk) {
    // The first chunk cannot be read at all: it is empty and the last.
    Chunker none(Repeat("mot ", 600));
    feframework::RefuseAllocation(1);
    EXPECT_EQ(none.Next(), "");
    EXPECT_TRUE(none.Last());

    // The second chunk is what the first carried, and the input ends there.
    Chunker second(Repeat("mot ", 600));
    const std::string first = second.Next();
    ASSERT_FALSE(second.Last());
    second.Done();
    feframework::RefuseAllocation(1);
    const std::string carried = second.Next();
    EXPECT_TRUE(second.Last());
    EXPECT_EQ(carried, std::string(Repeat("mot ", 600).substr(first.size() + 1, carried.size())));
    EXPECT_LT(carried.size(), 10u);
}

TEST(CarryUntakenText, TheRestOfAChunkStartsTheNextOne) {
    struct Case {
        const char *what;
        std::string input;
        int wordsTaken;
        bool cut;
    };
    const Case kCases[] = {
        {"from a chunk that ended the input", Repeat("a ", 300), 246, false},
        {"from a chunk that was cut, in front of its carry", Repeat("a ", 700), 246, true},
    };
    for (const Case &c : kCases) {
        Chunker chunker(c.input);
        const std::string chunk = chunker.Next();
        const std::int32_t position = 2 * c.wordsTaken;
        CarryUntakenText(*chunker.context, position);
        EXPECT_FALSE(chunker.Last()) << c.what;
        EXPECT_EQ(chunker.Text(), chunk.substr(0, static_cast<std::size_t>(position - 1)))
            << c.what;
        chunker.Done();
        const std::string next = chunker.Next();
        EXPECT_EQ(next.substr(0, chunk.size() - static_cast<std::size_t>(position)),
                  chunk.substr(static_cast<std::size_t>(position)))
            << c.what;
        EXPECT_EQ(chunker.First(0), position) << c.what << ": the 247th word's input position";
        if (c.cut) {
            // The cut's carried blank, then the input from where the first chunk stopped.
            EXPECT_EQ(chunker.First(static_cast<std::int32_t>(chunk.size()) - position + 1),
                      static_cast<std::int32_t>(chunk.size()) + 1)
                << c.what;
        }
        std::string all = Joined({chunk.substr(0, static_cast<std::size_t>(position - 1)), next});
        while (!chunker.Last()) {
            chunker.Done();
            all += " " + chunker.Next();
        }
        EXPECT_EQ(all, c.input.substr(0, c.input.size() - 1)) << c.what << ": every word in order";
    }
}

TEST(CarryUntakenText, APositionOutsideTheChunkHandsNothingBack) {
    for (const std::int32_t position : {-1, 0, 5, 100}) {
        Chunker chunker("a b c");
        chunker.Next();
        CarryUntakenText(*chunker.context, position);
        EXPECT_TRUE(chunker.Last()) << position;
        EXPECT_EQ(chunker.Text(), "a b c") << position;
    }
}

} // namespace
} // namespace fexlat::testing
