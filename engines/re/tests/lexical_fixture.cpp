/*
 * Gives the lexical tests a real dictionary set and a translation context bound to it. OpenSet
 * builds the inflection table and the dictionaries as files, opens them under one handle and
 * stores that handle in the context. Load then puts in a chunk with an empty word list, the code
 * under test fills the list, and Translation reads a node back. OpenSet has to succeed first,
 * since it creates the context the other two use.
 */
#include "lexical_fixture.h"

#include "rupair/chunk_state.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"
#include "tvdata/dictionary.h"
#include "tvdata/flex.h"

#include <cstring>

namespace rexlat::testing {

std::string DictionaryHead(const char *name, bool user) {
    // The stamp must equal the one OpenSet writes into the inflection table, and only a user
    // dictionary gets the magic line.
    return std::string("encoding oem866\n") + (user ? "magic KFSD\n" : "") +
           "stamp 0x20150001\nname " + name +
           "\ncodes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n";
}

void LexicalFixture::OpenSet(const std::string &general, const std::vector<std::string> &users) {
    ASSERT_NO_FATAL_FAILURE(folder.WriteAll());
    // The dictionary library opens a set only when its inflection table
    // carries the dictionaries' stamp.
    const tvdata::Status flex = tvdata::BuildFlexFromText(
        "stamp 0x20150001\nbases 0 0 0 0 0 40 0 0 0 9 9 9 50 60 70 100 200 300\n",
        folder.Directory() + "FLEX." + kDirectionPrefix);
    ASSERT_TRUE(flex.ok) << flex.message;
    const auto built = tvdata::BuildDictionaryFromText(general, folder.Directory() + "GENDICT." +
                                                                    kDirectionPrefix);
    ASSERT_TRUE(built.status.ok) << built.status.message;
    handle = ::InitDictionary(folder.Directory().c_str(), kDirectionPrefix);
    ASSERT_NE(handle, kDictHandleFailed);
    for (std::size_t k = 0; k < users.size(); ++k) {
        const std::string file = folder.Directory() + "USER" + std::to_string(k) + ".RE";
        const auto user = tvdata::BuildDictionaryFromText(users[k], file);
        ASSERT_TRUE(user.status.ok) << user.status.message;
        ASSERT_GE(::SetUserDictionaryOpen(handle, file.c_str(), nullptr), 0) << file;
    }
    context = std::make_unique<TranslationContext>();
    context->dictionaryHandle = static_cast<std::intptr_t>(handle);
    Load("");
}

// The context goes before its handle is closed. If OpenSet stopped before opening the set, the
// handle still has its failed value and there is nothing to close.
void LexicalFixture::TearDown() {
    context.reset();
    if (handle != kDictHandleFailed)
        ::DoneDictionary(handle);
}

// The chunk must fit the sentence buffer and its size a signed 16-bit length. List and positions
// start afresh, so words of an earlier chunk are not counted again.
void LexicalFixture::Load(const std::string &chunk) {
    context->chunk.sentenceBuffer = std::make_unique<unsigned char[]>(rupair::kSentenceBufferSize);
    std::memset(context->SentenceText(), ' ', rupair::kSentenceBufferSize);
    std::memcpy(context->SentenceText(), chunk.data(), chunk.size());
    context->chunk.chunkLength = static_cast<std::int16_t>(chunk.size());
    context->words = std::make_unique<rupair::WordList>();
    context->wordIndex = 0;
    context->lexical.textPos = 0;
}

std::string LexicalFixture::Translation(int number) {
    const rupair::WordNode *node = context->words->Node(number);
    if (node == nullptr)
        return "<none>";
    // One byte more than the longest item text, for the closing zero.
    char text[rupair::kItemTextLength + 1] = {};
    rupair::JoinReadingTexts(*node, text);
    return text;
}

} // namespace rexlat::testing
