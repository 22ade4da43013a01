// Sending a chunk: the alignment entries with an output range only, with their span tags
// visible while the host reads them, and a long text in pieces of 16-bit length.
#include "feframework/chunk_sending.h"

#include "tralvex/engine_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace feframework {
namespace {

struct Host {
    std::vector<std::vector<std::int32_t>> alignments;
    std::vector<std::vector<std::int16_t>> tagsSeen;
    std::vector<std::string> texts;
    // Points to the fixture's pointer and not to the tags themselves, so the callback sees
    // whatever SendChunkAlignment has put there at the moment of the call.
    const std::int16_t *const *tags = nullptr;
};

// The callback gets no pointer to the fixture, so it finds its Host here. SetUp sets this anew for
// each test.
Host *current = nullptr;

// The two last arguments swap roles by code: for alignments, data is the number of 32-bit values
// and length the address; for text, data is the address and length the byte count.
std::intptr_t Callback(TranslateRequest *, int code, std::intptr_t data, std::intptr_t length) {
    if (code == CB_ALIGNMENT) {
        const auto *values = reinterpret_cast<const std::int32_t *>(length);
        current->alignments.emplace_back(values, values + data);
        std::vector<std::int16_t> seen;
        // An entry is four values (source first and last, output first and last) and has one tag,
        // so 8 values mean 2 tags.
        for (std::intptr_t i = 0; i < data / 4; ++i)
            seen.push_back((*current->tags)[i]);
        current->tagsSeen.push_back(seen);
    } else if (code == CB_OUTPUT_TEXT) {
        current->texts.emplace_back(reinterpret_cast<const char *>(data),
                                    static_cast<std::size_t>(length));
    }
    return 0;
}

class ChunkSending : public ::testing::Test {
protected:
    void SetUp() override {
        current = &host;
        link.Bind(nullptr, &Callback);
        host.tags = &tags;
        ASSERT_EQ(map.IsReady(), 1);
        map.Reset();
        map.ResetSentence();
        // Sentence character i stands at 100 + i in the source, which makes the expected positions
        // easy to work out.
        for (int i = 0; i < 20; ++i)
            map.SetCharSpan(i, 100 + i, 100 + i);
    }
    Host host;
    tvframe::HostLink link;
    PositionMap map{1045, 250, 250};
    const std::int16_t *tags = nullptr;
};

TEST_F(ChunkSending, EntriesWithoutAnOutputRangeAreLeftOut) {
    const std::int32_t a = map.AddSourceSpan(0, 3);
    const std::int32_t b = map.AddSourceSpan(5, 6);
    const std::int32_t c = map.AddSourceSpan(8, 9);
    map.TagSpan(a, 7);
    map.TagSpan(b, 8);
    map.TagSpan(c, 9);
    // The output end is exclusive here but inclusive when sent: 0 to 4 with base 40 becomes 40,
    // 43. The range 5 to 5 is empty, so b and its tag 8 drop out.
    ASSERT_EQ(map.AddAlignment(0, 4, a, 0, 1), 1);
    ASSERT_EQ(map.AddAlignment(5, 5, b, 0, 2), 1);
    ASSERT_EQ(map.AddAlignment(5, 8, c, 0, 3), 1);
    SendChunkAlignment(link, map, 40, tags);
    ASSERT_EQ(host.alignments.size(), 1u);
    EXPECT_EQ(host.alignments[0], (std::vector<std::int32_t>{100, 103, 40, 43, 108, 109, 45, 47}));
    EXPECT_EQ(host.tagsSeen[0], (std::vector<std::int16_t>{7, 9}));
    EXPECT_EQ(tags, nullptr) << "the tags are only there while the host reads the entries";
}

TEST_F(ChunkSending, ALongTextGoesInPiecesOfAtMost32767) {
    struct Case {
        std::int32_t length;
        std::vector<std::size_t> pieces;
    };
    // Empty text still makes one call, with length 0. For 65536, two full pieces cover 65534
    // characters and leave 2.
    const Case cases[] = {
        {0, {0}}, {5, {5}}, {32767, {32767}}, {32768, {32767, 1}}, {65536, {32767, 32767, 2}},
    };
    for (const Case &c : cases) {
        host.texts.clear();
        std::string text;
        // 32767 is not a multiple of 26, so the second piece starts with 'h' and pieces joined in
        // the wrong order would show.
        for (std::int32_t i = 0; i < c.length; ++i)
            text += static_cast<char>('a' + i % 26);
        SendChunkText(link, reinterpret_cast<const unsigned char *>(text.data()), c.length);
        std::vector<std::size_t> sizes;
        std::string joined;
        for (const std::string &piece : host.texts) {
            sizes.push_back(piece.size());
            joined += piece;
        }
        EXPECT_EQ(sizes, c.pieces) << c.length;
        EXPECT_EQ(joined, text);
    }
}

} // namespace
} // namespace feframework
