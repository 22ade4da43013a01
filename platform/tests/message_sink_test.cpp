/*
 * Checks how message boxes are answered when no person is there to press a button. Boxes go to the
 * current sink, which a scope object installs and takes away again when it ends. A recording sink
 * keeps the boxes and beeps and hands out answers queued beforehand; an answer that is no button
 * of the box gives way to the default button. With no scope active, the text goes to standard
 * error and the default button is the answer.
 */
#include "platform/message_sink.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

TEST(DefaultAnswer, IsTheDefaultButtonOfEachBox) {
    struct Case {
        UINT flags;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_DEFBUTTON2, IDOK}, // a box without a second button
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_RETRYCANCEL, IDRETRY},
        {0xF, IDOK}, // an unknown button set shows OK
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DefaultAnswer(c.flags), c.answer) << std::hex << c.flags;
        // The default must itself be a button of the box, since it stands in for answers that are
        // not.
        EXPECT_TRUE(IsAnswerOf(c.flags, c.answer));
    }
    EXPECT_FALSE(IsAnswerOf(MB_YESNO, IDCANCEL));
    EXPECT_FALSE(IsAnswerOf(MB_OK, IDYES));
    EXPECT_FALSE(IsAnswerOf(MB_OKCANCEL, 0));
}

TEST(MessageSink, ARecordingSinkSeesEveryBoxAndChoosesTheAnswer) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    EXPECT_EQ(CurrentMessageSink(), &sink);
    sink.QueueAnswer(IDNO);
    EXPECT_EQ(MessageBox(u"Save changes?", u"TRALVEX", MB_YESNOCANCEL | MB_ICONEXCLAMATION), IDNO);
    // The one queued answer went to the first box, so this box finds the queue empty and gets its
    // default.
    EXPECT_EQ(MessageBox(nullptr, u"Error initializing translation module.", nullptr,
                         MB_OK | MB_ICONSTOP),
              IDOK);
    EXPECT_EQ(MessageBeep(MB_ICONASTERISK), TRUE);
    MessageBeep(MB_SIMPLEBEEP);

    const auto messages = sink.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, u"Save changes?");
    EXPECT_EQ(messages[0].caption, u"TRALVEX");
    EXPECT_EQ(messages[0].flags, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(messages[1].caption, u"Error"); // the device's caption for a null one
    EXPECT_EQ(sink.Beeps(), (std::vector<UINT>{MB_ICONASTERISK, MB_SIMPLEBEEP}));
}

TEST(MessageSink, AnAnswerThatIsNoButtonOfTheBoxBecomesTheDefault) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    sink.QueueAnswer(IDYES); // an OK box has no Yes
    // Each box uses up one queued answer even when it is refused. Were IDYES still waiting, the
    // second box would accept it, as it has a Yes button; instead it draws IDCANCEL and falls back
    // to No.
    sink.QueueAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(u"t", u"c", MB_OK), IDOK);
    EXPECT_EQ(MessageBox(u"t", u"c", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST(MessageSink, ScopesNestAndTheDefaultComesBack) {
    RecordingMessageSink outer;
    RecordingMessageSink inner;
    {
        ScopedMessageSink a(outer);
        {
            ScopedMessageSink b(inner);
            MessageBox(u"inner", u"", MB_OK);
        }
        MessageBox(u"outer", u"", MB_OK);
    }
    // Null stands for the default sink, so both scopes have put back what they found.
    EXPECT_EQ(CurrentMessageSink(), nullptr);
    ASSERT_EQ(inner.Messages().size(), 1u);
    EXPECT_EQ(inner.Messages()[0].text, u"inner");
    ASSERT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(outer.Messages()[0].text, u"outer");
    // The default sink answers the default button.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(u"Текст", u"Заголовок", MB_YESNO | MB_DEFBUTTON2), IDNO);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Заголовок: Текст"), std::string::npos) << printed;
}

TEST(MessageSink, RecordsBoxesFromSeveralThreads) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The lambda captures nothing: the threads reach the sink through the current one, which
        // therefore holds for the whole process and not per thread.
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                MessageBox(u"x", u"y", MB_OK);
            }
        });
    }
    // The threads must end before the count is read, 4 * 50 = 200, and before the scope and the
    // sink are destroyed.
    for (auto &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(sink.Messages().size(), 200u);
}

} // namespace
} // namespace platform
