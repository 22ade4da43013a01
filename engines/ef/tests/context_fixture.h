// A translation context of the engine on the sample data, for tests that run its steps one by
// one: loaded and opened in SetUp, deleted in TearDown; the word-list forms start with an
// empty word list, and the item forms with one item in it.
#pragma once

#include "engine_fixture.h"

#include "frame/chunks.h"
#include "frame/terms.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"

#include "feframework/word_items.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace efxlat::testing {

class EfContextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(), kStatusLoaded);
        context = NewTranslationContext(handle);
        ASSERT_NE(context, nullptr);
    }
    void TearDown() override {
        DeleteTranslationContext(context);
        EngineTest::TearDown();
    }
    TranslationContext *context = nullptr;
};

// The context's sentence items as the clause rules leave them: the item at a 1-based position,
// and the items' texts joined by '|'.
class EfClauseItemsTest : public EfContextTest {
protected:
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
    std::string Texts() {
        std::string out;
        for (int k = 1; k <= context->itemCount; ++k)
            out += std::string(k > 1 ? "|" : "") + At(k).text;
        return out;
    }
};

class EfWordListTest : public EfContextTest {
protected:
    void SetUp() override {
        EfContextTest::SetUp();
        if (HasFatalFailure())
            return;
        context->lexColl.reset(new feframework::LexColl);
    }
    // Appends a word to the word list as a lookup with these first code characters would
    // make it, and answers its Term.
    Term *AppendLookedUpWord(const std::string &text, const std::string &code) {
        ResetLookupRecord(*context, text.c_str());
        std::memcpy(context->dictionary.wordRecord.Codes, code.data(), code.size());
        const auto at = static_cast<std::int16_t>(context->lexColl->GetCount() + 1);
        AddTermFromLookup(*context, context->dictionary.wordRecord, at);
        return TermAt(*context, at);
    }
};

class EfItemOneTest : public EfWordListTest {
protected:
    void SetUp() override {
        EfWordListTest::SetUp();
        if (HasFatalFailure())
            return;
        context->itemCount = 1;
    }
};

// The context with one chunk of text taken in as the engine's first chunk and its words
// analysed into a fresh word list over the sentence items.
class EfChunkTest : public EfContextTest {
protected:
    void AnalyzeChunk(const std::string &text) {
        context->positionMap->Reset();
        context->positionMap->ResetSentence();
        context->chunk.firstChunk = 1;
        NextChunk(*context, text.c_str(), static_cast<std::int32_t>(text.size()));
        context->lexColl.reset(new feframework::LexColl);
        context->lexColl->itemArea = context->sentenceItems.get();
        AnalyzeWords(*context);
    }
    // The Term at a 1-based position of the word list, and the list's length.
    Term *At(int i) const { return TermAt(*context, static_cast<std::int16_t>(i)); }
    int Count() const { return context->lexColl->GetCount(); }
    // The first rendering's part texts joined by the separator.
    std::string Rendering(int i, const char *separator = " ") const {
        std::string out;
        const feframework::TranslationVariant *variant = At(i)->Variant(0);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
            out += std::string(j == 0 ? "" : separator) + variant->Part(j)->text;
        return out;
    }
};

// A chunk's words read back: the translation text of the item at a position ("<none>" past the
// list) and the number of items.
class EfChunkItemsTest : public EfChunkTest {
protected:
    std::string TextOf(std::int16_t i) const {
        const Term *term = TermAt(*context, i);
        if (term == nullptr)
            return "<none>";
        feframework::LookupRecord record{};
        TermToLookupRecord(*term, record);
        return record.Translation;
    }
};

} // namespace efxlat::testing
