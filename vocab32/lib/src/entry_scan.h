// The scan of one entry block for a headword, shared by the plain and the
// extended lookup: pass 1 decodes headwords only, pass 2 builds the articles
// of the entry that matched.
#pragma once

#include "dictionary_set.h"
#include "vocab32/entry_block.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace vocab32 {

struct MatchedEntry {
    bool matched = false;
    std::uint8_t wordFlag = 0;
    std::uint16_t articleCount = 0; // the word article and the phrases after it
    std::size_t offset = 0;         // of the entry inside the block
    // The word that the headword of article 0 equals.
    std::span<const std::uint8_t> headword;
};

// A call of a callable that the caller keeps alive; it never allocates, which
// keeps a lookup free of heap traffic.
template <class Signature> class FunctionRef;

template <class R, class... Args> class FunctionRef<R(Args...)> {
public:
    template <class F>
    explicit FunctionRef(F &f)
        : object_(&f), call_([](void *object, Args... args) -> R {
              return (*static_cast<F *>(object))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void *object_;
    R (*call_)(void *, Args...);
};

// Called for each phrase article (1 to N-1) of the matched entry with its
// text and CodeString.
using PhraseVisitor =
    FunctionRef<void(int index, std::string_view text, const CodeStringBuffer &code)>;

// The block of the bucket of word in the file with its entries' keys; empty
// when there is none. The views point into the set's block cache and live
// until the next block is read.
CachedBlock ReadBlockOf(DictionaryFile &file, std::string_view word);

// Pass 1: finds the entry whose headword equals word byte for byte (through
// the keys: only headwords of the word's length and check are compared) and,
// when visitPhrases is given, hands it each phrase with its CodeString.
// A damaged entry ends the scan with no match.
MatchedEntry ScanEntryBlock(const CachedBlock &block, const DictionarySetState &state,
                            std::string_view word, const PhraseVisitor *visitPhrases);

// Called for each phrase article (1 to N-1) of the matched entry with its
// text still packed (in code table 1): a visitor that compares texts decodes
// no more of one than it compares.
using PackedPhraseVisitor = FunctionRef<void(int index, std::span<const std::uint8_t> packed)>;

// Pass 1 as ScanEntryBlock, handing the phrases packed and without their
// CodeStrings.
MatchedEntry ScanEntryPhraseTexts(const CachedBlock &block, const DictionarySetState &state,
                                  std::string_view word, const PackedPhraseVisitor &visitPhrases);

// Pass 2: the word article (article 0) and, for phraseIndex above 0, that
// phrase article. False when the entry cannot be read.
bool BuildArticles(std::span<const std::uint8_t> block, const std::array<CodeTable, 3> &tables,
                   const MatchedEntry &entry, int phraseIndex, FoundArticle &word,
                   FoundArticle *phrase);

} // namespace vocab32
