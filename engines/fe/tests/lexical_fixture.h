// A context of the engine on the sample data, with a chunk's text put straight into the
// sentence buffer (as the chunk cutter leaves it: the text, then blanks) and a fresh word
// list, so that the lexical steps can be run one by one.
#pragma once

#include "engine_fixture.h"

#include "fe_library.h"

#include <cstring>
#include <string>

namespace fexlat::testing {

class LexicalTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(handle), kStatusLoaded);
        context = DefaultContext();
        ASSERT_NE(context, nullptr);
    }
    void Chunk(const std::string &text) {
        std::memset(context->sentenceText.get(), ' ', feframework::kSentenceBufferSize - 1);
        context->sentenceText[feframework::kSentenceBufferSize - 1] = 0;
        std::memcpy(context->sentenceText.get(), text.data(), text.size());
        context->chunk.sentenceLength = static_cast<std::int16_t>(text.size());
        context->lexColl.reset(new feframework::LexColl);
        context->lexColl->itemArea = context->itemArea.get();
    }
    const feframework::Term &Item(std::int16_t p) const { return *context->lexColl->TermAt(p); }
    std::string Text(std::int16_t p) const { return Item(p).text.data(); }
    std::int16_t Count() const { return context->lexColl->GetCount(); }

    TranslationContext *context = nullptr;
};

} // namespace fexlat::testing
