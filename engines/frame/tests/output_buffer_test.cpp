// The growing output buffer of a chunk: what it keeps across growth, and its
// edges (an empty buffer, erasing past the end, a buffer never started).
#include "tvframe/output_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace tvframe {
namespace {

// Goes by the write position and not the finished length, so it can be used before Finish.
std::string Text(const GrowingOutput &output) {
    return std::string(reinterpret_cast<const char *>(output.outputBuffer.get()),
                       output.outputPosition);
}

TEST(GrowingOutput, KeepsItsTextAsItGrowsBlockByBlock) {
    GrowingOutput output;
    ASSERT_TRUE(output.Start());
    EXPECT_EQ(output.outputBlocks, 1);
    EXPECT_EQ(output.outputCapacity, kOutputBlock);
    std::string want;
    // Words differ in number and length, so a block lost, repeated or shifted by growth would show
    // in the comparison. The remainder keeps a word to at most 7 bytes.
    for (int k = 0; k < 3 * kOutputBlock / 7 + 5; ++k) {
        const std::string word = "w" + std::to_string(k % 100000) + " ";
        output.Append(word.data(), static_cast<std::int32_t>(word.size()));
        want += word;
    }
    EXPECT_EQ(Text(output), want);
    EXPECT_GE(output.outputCapacity, output.outputPosition);
    EXPECT_EQ(output.outputCapacity, output.outputBlocks * kOutputBlock);
    EXPECT_GT(output.outputBlocks, 1);
    // Exactly full, then one byte more: one more block.
    ASSERT_TRUE(output.Reserve(output.outputCapacity - output.outputPosition));
    // Taken after Reserve, so the fill that follows is measured against a buffer already known to
    // have the room.
    const std::int32_t blocks = output.outputBlocks;
    // The temporary string lives until the end of the full expression, so its data stays valid
    // throughout Append.
    output.Append(std::string(output.outputCapacity - output.outputPosition, 'x').data(),
                  output.outputCapacity - output.outputPosition);
    EXPECT_EQ(output.outputBlocks, blocks);
    output.Append('y');
    EXPECT_EQ(output.outputBlocks, blocks + 1);
    EXPECT_EQ(output.Last(), 'y');
    // Last counts back from the end starting at one: 2 is the byte before the newest.
    EXPECT_EQ(output.Last(2), 'x');
}

// A second Start goes back to one block and an empty text, whatever the chunk before had grown to;
// Last then gives 0 because there is no byte to return.
TEST(GrowingOutput, StartForgetsTheLastChunk) {
    GrowingOutput output;
    ASSERT_TRUE(output.Start());
    output.Append(std::string(3000, 'a').data(), 3000);
    output.Finish();
    ASSERT_TRUE(output.Start());
    EXPECT_EQ(output.outputPosition, 0);
    EXPECT_EQ(output.outputLength, 0);
    EXPECT_EQ(output.outputBlocks, 1);
    EXPECT_EQ(output.Last(), 0);
}

TEST(GrowingOutput, EditsStayInsideWhatIsWritten) {
    GrowingOutput output;
    ASSERT_TRUE(output.Start());
    output.Append("ab,  cd ", 8);
    // Removes one of the two blanks at 3 and 4.
    output.Erase(3, 1);
    EXPECT_EQ(Text(output), "ab, cd ");
    output.Erase(5, 10); // past the end: up to the end only
    EXPECT_EQ(Text(output), "ab, c");
    // A negative start, a start right at the end and a zero count each change nothing.
    output.Erase(-1, 2);
    output.Erase(5, 1);
    output.Erase(0, 0);
    EXPECT_EQ(Text(output), "ab, c");
    output.Append("", 0);
    // A negative length is ignored in the same way as a zero one.
    output.Append("zz", -2);
    EXPECT_EQ(Text(output), "ab, c");
    // Five bytes are written, so 6 reaches before the first and 0 lies past the newest; both give
    // 0.
    EXPECT_EQ(output.Last(6), 0);
    EXPECT_EQ(output.Last(0), 0);
    EXPECT_EQ(output.At(1), 'b');
    // Seven drops on five bytes: the last two find the buffer empty and must not take the position
    // below zero.
    for (int k = 0; k < 7; ++k)
        output.DropLast();
    EXPECT_EQ(output.outputPosition, 0);
}

// Follows the order of use: nothing before Start, the text without its dropped blank after Finish,
// and nothing again after Release.
TEST(GrowingOutput, OutputIsTheFinishedTextUntilReleased) {
    GrowingOutput output;
    EXPECT_EQ(output.Output().text, nullptr);
    EXPECT_EQ(output.Output().length, 0);
    ASSERT_TRUE(output.Start());
    output.Append("text ", 5);
    output.DropLast();
    output.Finish();
    const ChunkOutput chunk = output.Output();
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(chunk.text), chunk.length), "text");
    output.Release();
    EXPECT_EQ(output.Output().text, nullptr);
    EXPECT_EQ(output.Output().length, 0);
    EXPECT_EQ(output.outputCapacity, 0);
    // A buffer never started grows on its first write.
    GrowingOutput fresh;
    // Append gets its first block by itself when Start was not called.
    fresh.Append("abc", 3);
    EXPECT_EQ(Text(fresh), "abc");
    EXPECT_EQ(fresh.outputBlocks, 1);
}

} // namespace
} // namespace tvframe
