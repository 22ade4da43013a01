/*
 * Turns a construction type into its marker byte and narrows an item's translation groups by it,
 * either keeping the marked groups or deleting them. Both entry points first turn away a type
 * outside the mark table or an invalid item index, so the table is indexed only within its bounds.
 */
#include "frame/construction_groups.h"

#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/verb_group_items.h"

#include <array>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::array<char, 6> kTypeMarks = {'+', '\x06', '\x05', '\x06', '\x03', '\x11'};

bool KnownType(int type) {
    return type >= 0 && type < static_cast<int>(kTypeMarks.size());
}

} // namespace

int SelectGroupForType(TranslationContext &context, int i, int type) {
    if (!KnownType(type) || IsValidItemIndex(context, i) == 0)
        return 0;
    int chosen = 0;
    SelectMarkedGroup(context, i, kTypeMarks[static_cast<std::size_t>(type)], 1, &chosen);
    // Types 4 and 5 have no fallback, so their answer is the marker selection's alone.
    if (chosen != 0 || type > 3)
        return chosen;
    const char cls = (*context.sentenceItems)[static_cast<std::size_t>(i)].code[0];
    // strchr also finds a string's closing zero, so an empty class is tested apart; otherwise it
    // would pass as one of the four letters.
    if (type == 1 && (cls == '\0' || std::strchr("vige", cls) == nullptr))
        return 0;
    verbgroup::ResolveGroupMarkers(context, i, type == 3 ? '3' : '2', true);
    return 1;
}

void DropGroupsForType(TranslationContext &context, int i, int type) {
    if (!KnownType(type) || IsValidItemIndex(context, i) == 0)
        return;
    FilterGroupsByMarker(context, 0, kTypeMarks[static_cast<std::size_t>(type)], i);
    if (type <= 3)
        FilterGroupsByMarker(context, 0, '~', i);
}

} // namespace efxlat
