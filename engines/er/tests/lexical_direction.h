// A test direction written into a fixture folder, its dictionary set opened with the
// dictionary library and its data files loaded, and the lexical stage run over a chunk as
// the chunk cutter leaves it (blanks around punctuation).
#pragma once

#include "data_files.h"
#include "er_fixtures.h"
#include "lexical_stage.h"
#include "translation_context.h"
#include "vocab_binding.h"

#include "rupair/position_map.h"
#include "rupair/word_list.h"

#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace erxlat::testing {

class LexicalDirection : public ::testing::Test {
protected:
    // Writes the direction's files into the folder.
    virtual void WriteDirection(FixtureFolder &folder) = 0;

    void SetUp() override {
        WriteDirection(folder);
        handle = ::InitDictionary(folder.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        ASSERT_EQ(LoadDataFiles(Tables(), folder.Directory().c_str(), kDirectionPrefix), 0);
        context = MakeContext(handle);
        ASSERT_NE(context, nullptr);
    }
    void TearDown() override {
        context.reset();
        FreePrefixTable(Tables());
        if (handle != kDictHandleFailed)
            ::DoneDictionary(handle);
    }

    // The lexical stage over the chunk; with mapToSource the words also get their source
    // spans, as the driver gives them before the homograph walk.
    rupair::WordList &Analyze(const std::string &text, bool mapToSource = false) {
        unsigned char *buffer = context->SentenceText();
        std::memset(buffer, ' ', kSentenceBufferSize);
        std::memcpy(buffer, text.data(), text.size());
        context->chunk.chunkLength = static_cast<std::int16_t>(text.size());
        context->itemCount = 0;
        context->wordList = std::make_unique<rupair::WordList>();
        context->wordList->sentenceItems = context->itemArray->data();
        AnalyzeWords(*context);
        if (mapToSource)
            MapWordsToSource(context->positionMap, *context->wordList);
        return *context->wordList;
    }

    FixtureFolder folder;
    DictHandle handle = kDictHandleFailed;
    std::unique_ptr<TranslationContext> context;
};

} // namespace erxlat::testing
