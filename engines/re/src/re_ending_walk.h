// The walk of the ending tree that the inflection analysis and the base-form
// service share: from the word's last letter leftwards, each split of the
// word into a stem and an ending the tree holds is offered to the caller,
// which looks the stem up.
#pragma once

#include "re_context.h"
#include "re_tables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rexlat {

// The context's current ending: text[position - 1 .. length), cut to what
// the ending field holds.
inline void SetMorphEnding(TranslationContext &context, const char *text, int length,
                           int position) {
    constexpr int kEndingLimit = kMorphTextSize - 1;
    const int from = std::max(position, 1) - 1;
    const int count = std::clamp(length - from, 0, kEndingLimit);
    std::memcpy(context.morphology.morphEnding.data(), text + from,
                static_cast<std::size_t>(count));
    context.morphology.morphEnding[static_cast<std::size_t>(count)] = 0;
}

// The paradigm number in the first three places of a code, or -1 when they
// are not all digits.
inline int CodeParadigm(const char *code) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(code[0]) || !digit(code[1]) || !digit(code[2]))
        return -1;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + code[2] - '0';
}

// Walks from *node and *position over text (length letters with a blank at
// text[length], which the root stands for) and asks tryStem() at each split
// the tree ends an ending at; *position is then the first letter of the
// ending. Answers true when tryStem accepted a split, false when the walk
// ran out. The tree is outside input: a node outside the table, a position
// outside the word or a walk of more than four steps a node ends it.
template <typename TryStem>
bool WalkEndingSplits(TranslationContext &context, std::int16_t *node, const char *text, int length,
                      std::int16_t *position, TryStem tryStem) {
    constexpr int kStepCap = 4 * kTreeNodes;
    // True while the ending is the one SetMorphEnding gives for *position.
    bool endingSet = *node != 1;
    if (*node == 1)
        context.morphology.morphEnding[0] = 0;
    else
        SetMorphEnding(context, text, length, *position);
    const auto &tree = Tables().endingTree;
    for (int step = 0; step < kStepCap; ++step) {
        if (*node < 1 || *node > kTreeNodes || *position < 1 || *position > length + 1)
            return false;
        const EndingNode &current = tree[static_cast<std::size_t>(*node)];
        const auto c = current.character;
        const auto w = static_cast<unsigned char>(text[*position - 1]);
        if (c == w && current.child > 0) {
            *node = current.child;
            --*position;
            if (*position == 0)
                return false;
            SetMorphEnding(context, text, length, *position);
            endingSet = true;
            continue;
        }
        if (c < w && current.sibling > 0) {
            // The position stays, and so does the ending once it is set for it.
            *node = current.sibling;
            if (!endingSet) {
                SetMorphEnding(context, text, length, *position);
                endingSet = true;
            }
            continue;
        }
        if (c != w)
            return false;
        *node = static_cast<std::int16_t>(-current.child);
        if (tryStem())
            return true;
        if (*node == 0)
            return false;
        --*position;
        if (*position < 2)
            return false;
        SetMorphEnding(context, text, length, *position);
        endingSet = true;
    }
    return false;
}

} // namespace rexlat
