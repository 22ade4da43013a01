// The word list an engine of the Russian pair makes for a chunk, and the
// question whether one word is known asked outside a translation (IsInDict).
#pragma once

#include "rupair/sentence_item.h"
#include "rupair/word_list.h"

#include "tvframe/host_link.h"

#include <cstdint>
#include <memory>
#include <new>

namespace rupair {

// A fresh word list over the chunk's sentence items; false, no list, when it
// cannot be made.
inline bool NewWordList(std::unique_ptr<WordList> &words, SentenceItem *items) {
    words.reset(new (std::nothrow) WordList);
    if (!words)
        return false;
    words->sentenceItems = items;
    return true;
}

// known() on a word list of its own over the sentence items, the word as
// item 1 (count), with the host link muted so that no callback reaches the
// host; the list goes again. 0 when no list can be made.
template <class Known>
int CheckWordMuted(tvframe::HostLink &host, std::unique_ptr<WordList> &words, SentenceItem *items,
                   std::int16_t &count, Known known) {
    host.muted = 1;
    int result = 0;
    if (NewWordList(words, items)) {
        count = 1;
        result = known();
    }
    words.reset();
    host.muted = 0;
    return result;
}

} // namespace rupair
