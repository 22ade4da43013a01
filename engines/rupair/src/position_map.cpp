/*
 * Links the words of a sentence to their places in the source by handles. MapWordsToSource gathers
 * the end positions of the nodes, has the map fill in the handles and keeps them in the nodes;
 * StoreItemHandles copies them into the sentence items and so must run after it. Nodes and items
 * count from 1 and the vectors from 0.
 */
#include "rupair/position_map.h"

#include <algorithm>
#include <vector>

namespace rupair {

void StoreItemHandles(PositionMap &, std::span<const std::int32_t> handles,
                      SentenceItemArray &items, int count) {
    count = std::min({count, static_cast<int>(handles.size()), kItemCapacity - 1});
    for (int i = 1; i <= count; ++i) {
        SentenceItem &item = items[i];
        // A pair that already holds a paradigm or form is in use and is not overwritten by the
        // handle.
        if (item.paradigms[kHandlePair] == 0 && item.forms[kHandlePair] == 0) {
            item.paradigms[kHandlePair] = static_cast<std::int16_t>(handles[i - 1]);
        }
    }
}

void MapWordsToSource(PositionMap &map, rupair::WordList &wordList) {
    const int count = wordList.GetCount();
    std::vector<std::int16_t> ends(count);
    std::vector<std::int32_t> handles(count);
    for (int i = 1; i <= count; ++i) {
        const rupair::WordNode *node = wordList.Node(i);
        // A missing node repeats the end before it, or 0 at the start: 4, missing, 9 becomes 4, 4,
        // 9.
        ends[i - 1] = node != nullptr ? node->GetEndPosition() : (i > 1 ? ends[i - 2] : 0);
    }
    MapWordsToSource(map, ends, handles);
    for (int i = 1; i <= count; ++i)
        if (rupair::WordNode *node = wordList.Node(i))
            node->positionHandle = handles[i - 1];
}

void StoreItemHandles(PositionMap &map, const rupair::WordList &wordList, SentenceItemArray &items,
                      int count) {
    count = std::min(count, static_cast<int>(wordList.GetCount()));
    std::vector<std::int32_t> handles(std::max(count, 0));
    for (int i = 1; i <= count; ++i) {
        const rupair::WordNode *node = wordList.Node(i);
        handles[i - 1] = node != nullptr ? node->positionHandle : 0;
    }
    StoreItemHandles(map, handles, items, count);
}

} // namespace rupair
