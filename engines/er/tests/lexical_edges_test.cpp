// The lexical stage at the edges of a chunk and the output it leads to, seen
// by a host that claims tokens of its own: quotes and possessives at the
// chunk's end, the quote pair a host entry asks for, texts of blanks only,
// and the places of carried words in the position map.
#include "lexicon_host.h"

#include "platform/oem_literal.h"

#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

class LexicalEdges : public LexiconHost {
protected:
    void SetUp() override {
        LexiconHost::SetUp();
        if (!HasFatalFailure()) {
            ASSERT_EQ(Init(handle), 0);
        }
    }
};

std::string Oem(std::string_view text) {
    return std::string(text);
}

// A host entry's code: a noun, with the quote or bracket mark given.
std::string HostCode(char quote = ' ') {
    std::string code = "n00000000";
    code.resize(30, ' ');
    code[28] = quote;
    return code;
}

HostEntry Fixed(std::string text, char quote = ' ', int parts = 1) {
    return HostEntry{HostCode(quote), std::move(text),
                     std::vector<std::pair<std::int16_t, std::int16_t>>(
                         static_cast<std::size_t>(parts), {32000, 0})};
}

TEST_F(LexicalEdges, QuotesPossessivesAndQuotePairsAtAndBeforeTheChunkEnd) {
    const std::string tralvex = Oem(platform::oem866("Тральвекс#"));
    const struct {
        const char *what;
        std::string text;
        std::map<std::string, HostEntry> claims;
        std::string expected;
    } kCases[] = {
        {"a closing quote before a point inside the text moves in front of it; the quote pair "
         "encloses the word",
         "He said \"dog.\" ok",
         {},
         Oem(platform::oem866("He said \"собака\". Ok"))},
        {"so does one before the point that ends the text",
         "He said \"dog.\"",
         {},
         Oem(platform::oem866("He said \"собака\"."))},
        {"a host token's possessive inside the text is swallowed",
         "Tralvex's dog",
         {{"Tralvex", Fixed(tralvex)}},
         Oem(platform::oem866("Тральвекс собака"))},
        {"so is one that ends the text",
         "dog Tralvex's",
         {{"Tralvex", Fixed(tralvex)}},
         Oem(platform::oem866("Собака Тральвекс"))},
        {"a quoted host word is enclosed",
         "dog Tralvex",
         {{"Tralvex", Fixed(Oem(platform::oem866("дом#")), '"')}},
         Oem(platform::oem866("Собака \"дом\""))},
        {"a bracketed one gets the brackets",
         "dog Tralvex",
         {{"Tralvex", Fixed(Oem(platform::oem866("дом#")), '(')}},
         Oem(platform::oem866("Собака (дом)"))},
        {"the whole first alternative is enclosed, the others stay bare",
         "dog Tralvex",
         {{"Tralvex", Fixed(Oem(platform::oem866("большой&дом#свет#")), '"', 3)}},
         Oem(platform::oem866("Собака \"большой дом\"(свет)"))},
        {"a translation that opens its own quote only gets it closed",
         "dog Tralvex",
         {{"Tralvex", Fixed("\xB4" + Oem(platform::oem866("дом#свет#")), '"', 2)}},
         Oem(platform::oem866("Собака ")) + "\xB4" + Oem(platform::oem866("дом")) + "\xC4" +
             Oem(platform::oem866("(свет)"))},
    };
    for (const auto &c : kCases) {
        ClaimingHost host(c.text);
        host.claims = c.claims;
        EXPECT_EQ(Translate(host), c.expected) << c.what;
    }
}

TEST_F(LexicalEdges, TextsOfBlanksComeBackAsTheyWent) {
    for (const std::size_t blanks : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4},
                                     std::size_t{1000}, std::size_t{65535}}) {
        ClaimingHost host(std::string(blanks, ' '));
        EXPECT_EQ(Translate(host), std::string(blanks, ' ')) << blanks << " blanks";
        EXPECT_EQ(host.chunkTexts.size(), 1u) << blanks << " blanks";
    }
}

TEST_F(LexicalEdges, ALaterChunkOfBlanksOnlyAddsNoBlank) {
    // Ten-letter words up to the chunk's limit, ended by a point that comes
    // right at the limit: the chunk is cut after it and the next chunk holds
    // nothing but the text's trailing blanks.
    std::string text;
    for (int i = 0; i < 99; ++i)
        text += "abcdefghi ";
    text += "end.   ";
    ClaimingHost host(text);
    const std::string output = Translate(host);
    ASSERT_EQ(host.chunkTexts.size(), 2u);
    EXPECT_EQ(host.chunkTexts[1], "   ");
    EXPECT_EQ(output.substr(output.size() - 7), "end.   ");
}

TEST_F(LexicalEdges, WordsCarriedFromTheLastChunkKeepTheirSpansAfterASplitRun) {
    // The run of 50 letters is split by an inserted blank; more words follow
    // than one chunk takes, all within one cut of the text, so the rest of
    // the last chunk is carried.
    constexpr int kWords = 280;
    std::string text = std::string(50, 'q');
    for (int i = 0; i < kWords; ++i)
        text += std::string{' ', "xzjkv"[i / 26 % 5], static_cast<char>('a' + i % 26)};
    ASSERT_LT(text.size(), 996u);
    ClaimingHost host(text);
    const std::string output = Translate(host);
    ASSERT_GE(host.chunkTexts.size(), 2u);
    int checked = 0;
    for (const AlignmentRecord &r : host.alignment) {
        ASSERT_GE(r.sourceFirst, 0);
        ASSERT_LT(r.sourceLast, static_cast<std::int32_t>(text.size()));
        ASSERT_LT(r.targetLast, static_cast<std::int32_t>(output.size()));
        const std::string source = text.substr(r.sourceFirst, r.sourceLast - r.sourceFirst + 1);
        std::string target = output.substr(r.targetFirst, r.targetLast - r.targetFirst + 1);
        if (source[0] == 'q')
            continue;
        if (target[0] >= 'A' && target[0] <= 'Z')
            target[0] = static_cast<char>(target[0] - 'A' + 'a');
        EXPECT_EQ(target, source) << r.sourceFirst << "-" << r.sourceLast;
        ++checked;
    }
    EXPECT_EQ(checked, kWords) << "every word has its pair";
}

} // namespace
} // namespace erxlat::testing
