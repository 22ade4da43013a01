/*
 * Turns a text of parts, with its parallel paradigm and form code arrays, into an editable table
 * and back. A part ends in '&' when its group goes on and in '#' when it closes the group.
 * LoadVariantTable sets the flags that steer the split and calls Parse; the edit methods then work
 * on the shared parts array, and Store joins it into text again. Parts in use run from index 0 up
 * to the first paradigm of 0. A group's leading quotes and markers sit on its last part, so an
 * edit that changes which part is last moves them too.
 */
#include "feframework/variant_table.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace feframework {

namespace {

constexpr int kPartText = static_cast<int>(sizeof(VariantTablePart::text)) - 1;

constexpr unsigned char kLeadingQuotes[] = {'\'', '"',  '*',  '+',  '(',  '[',  '{',
                                            '<',  0xB4, 0xC3, 0xB2, 0xC1, 0xDB, 0xBB};

// n must not be negative and the two texts must not overlap. A longer text is cut silently to
// kPartText characters.
void CopyText(char *to, const char *from, int n) {
    const int length = std::min(n, kPartText);
    std::memcpy(to, from, static_cast<std::size_t>(length));
    to[length] = '\0';
}

bool Contains(const unsigned char *set, std::size_t n, unsigned char c) {
    return c != 0 && set != nullptr && std::find(set, set + n, c) != set + n;
}

// The group markers as a table by character: the test of every character of a variant's
// text is one load instead of a search of the set.
constexpr std::array<bool, 256> BuildMarkerTable() {
    std::array<bool, 256> table{};
    for (std::size_t i = 0; i + 1 < sizeof kMarkerSetBang; ++i)
        table[static_cast<unsigned char>(kMarkerSetBang[i])] = true;
    table[0] = false;
    return table;
}
constexpr std::array<bool, 256> kIsMarker = BuildMarkerTable();

} // namespace

// The group markers are the reading markers with '!' and '+' in front.
const VariantCharSets kFrenchEnglishCharSets = {
    kLeadingQuotes, sizeof kLeadingQuotes, reinterpret_cast<const unsigned char *>(kMarkerSetBang),
    sizeof kMarkerSetBang - 1, false};

// A quoteByte other than '"', '(' or 0 turns leading quotes off; a character of both sets, such as
// '+', can then still be taken as a marker.
bool VariantTable::IsLeadingQuote(unsigned char c) const {
    if (quoteByte != '"' && quoteByte != '(' && quoteByte != 0)
        return false;
    const VariantCharSets &sets = charSets != nullptr ? *charSets : kFrenchEnglishCharSets;
    return Contains(sets.quotes, sets.quoteCount, c);
}

bool VariantTable::IsMarker(unsigned char c) {
    return kIsMarker[c];
}

bool VariantTable::IsMarkerChar(unsigned char c) const {
    if (backslashFlag)
        return c == '0';
    const VariantCharSets &sets = charSets != nullptr ? *charSets : kFrenchEnglishCharSets;
    if (literalFlag)
        return false;
    // kIsMarker is built from the default set, so it may answer only when that very array and
    // length are in use.
    if (sets.markers == kFrenchEnglishCharSets.markers &&
        sets.markerCount == kFrenchEnglishCharSets.markerCount)
        return kIsMarker[c];
    return Contains(sets.markers, sets.markerCount, c);
}

// A part with paradigm 0 would hide the parts behind it, so Parse replaces that value and
// InsertPart refuses it.
int VariantTable::PartCount() const {
    int n = 0;
    while (n < kVariantTableParts && parts[n].paradigm != 0)
        ++n;
    return n;
}

// Characters taken off a group's front wait in taken until its closing part is reached. With the
// default sets and quoteByte 0, "(un&deux#trois#" gives three parts, provided u and t are no
// markers: "deux" closes the first group and holds "(", and "trois" is a group of its own. A
// result of 0 still leaves a filled table; it reports a last group without its '#'.
int VariantTable::Parse(const char *text, const std::int16_t *paradigms,
                        const std::int16_t *formCodes) {
    // With no ninth part, slot 9 is free to carry a number of its own: 12000 there becomes spanId,
    // 9000 does not.
    spanId = paradigms[9] >= 10000 && paradigms[9] <= 31999 && paradigms[8] == 0 ? paradigms[9] : 0;
    // Only the parts are cleared. literalFlag and emptyFlag keep older values unless set below, so
    // a reused table needs them reset first, as LoadVariantTable does.
    for (VariantTablePart &part : parts)
        part = VariantTablePart{};
    if (text == nullptr)
        text = "";
    if ((std::strcmp(text, "@#") == 0 || std::strcmp(text, "#") == 0) &&
        paradigms[0] == kLiteralParadigm && formCodes[0] == 0) {
        // The parts stay empty; emptyFlag is what lets Store tell "@#" from "#".
        emptyFlag = text[0] == '@' ? 1 : 0;
        return 1;
    }
    // With the default sets, "!#" must give a part "!" and not an empty part with the marker '!'.
    if (text[0] != '\0' && text[1] == '#' && text[2] == '\0' && paradigms[0] == kLiteralParadigm &&
        paradigms[1] == 0)
        literalFlag = 1;

    int result = 1;
    int k = 0;
    bool groupStart = true;
    char taken[kMarkerLimit + 1] = {};
    const char *p = text;
    while (*p != '\0' && k < kVariantTableParts) {
        const char *end = p + std::strcspn(p, "&#");
        const char *words = p;
        if (groupStart) {
            // Leading quotes, then (unless the text is literal) markers, five at the most; a
            // character that repeats one already taken ends the run and stays in the text.
            int n = 0;
            leadingCount = 0;
            // AddMarker skips a character the group already has, so a repeat taken here would be
            // missing from the stored text.
            while (words < end && n < kMarkerLimit &&
                   IsLeadingQuote(static_cast<unsigned char>(*words)) &&
                   std::memchr(taken, *words, static_cast<std::size_t>(n)) == nullptr) {
                taken[n++] = *words++;
                ++leadingCount;
            }
            // Behind the quotes a lone character before the closing '#' stays text, as a
            // whole text of one character does.
            if (k == 0 && n > 0 && charSets != nullptr && charSets->literalBehindQuotes &&
                end - words == 1 && *end == '#' && end[1] == '\0' &&
                paradigms[0] == kLiteralParadigm && paradigms[1] == 0)
                literalFlag = 1;
            // backslashFlag allows a single marker behind the quotes.
            const int markerLimit = backslashFlag ? n + 1 : kMarkerLimit;
            while (words < end && n < kMarkerLimit && n < markerLimit &&
                   IsMarkerChar(static_cast<unsigned char>(*words)) &&
                   std::memchr(taken, *words, static_cast<std::size_t>(n)) == nullptr)
                taken[n++] = *words++;
            taken[n] = '\0';
        }
        VariantTablePart &part = parts[k];
        CopyText(part.text, words, static_cast<int>(end - words));
        // Slot 9 may hold the span id instead of a paradigm, so a part there counts as literal.
        part.paradigm =
            paradigms[k] == 0 || (k == 9 && spanId != 0) ? kLiteralParadigm : paradigms[k];
        part.formCode = formCodes[k];
        // A last piece without its '#' is kept and closes its group.
        part.groupEnd = *end != '&' ? 1 : 0;
        if (*end == '\0')
            result = 0;
        groupStart = part.groupEnd != 0;
        if (groupStart) {
            for (const char *c = taken; *c != '\0'; ++c)
                if (!AddMarker(k, *c, true))
                    result = 0;
            taken[0] = '\0';
        }
        ++k;
        p = *end == '\0' ? end : end + 1;
    }
    // The text ended in '&', or the table filled up inside a group. Closing the group here saves
    // the characters in taken: "un&" gives one closed part and the result 0.
    if (k > 0 && parts[k - 1].groupEnd == 0) {
        parts[k - 1].groupEnd = 1;
        for (const char *c = taken; *c != '\0'; ++c)
            AddMarker(k - 1, *c, true);
        result = 0;
    }
    return result;
}

// The caller's buffers are written only once the whole text is known to fit, so a 0 leaves them
// unchanged. They need room for kText86 + 1 characters and kVariantTableParts entries each,
// because full buffers are copied.
int VariantTable::Store(char *text, std::int16_t *paradigms, std::int16_t *formCodes) const {
    std::int16_t slotsP[kVariantTableParts] = {};
    std::int16_t slotsF[kVariantTableParts] = {};
    char out[kText86 + 1] = {};
    const int count = PartCount();
    if (count == 0) {
        std::strcpy(out, emptyFlag ? "@#" : "#");
        slotsP[0] = kLiteralParadigm;
    } else {
        int length = 0;
        bool groupStart = true;
        for (int k = 0; k < count; ++k) {
            const VariantTablePart &part = parts[k];
            const char *markers = groupStart ? GroupMarkers(k, true) : "";
            const int markerLength = static_cast<int>(std::strlen(markers));
            // After 80 characters, one marker, four letters and the separator make 86 and fit; a
            // fifth letter makes Store return 0.
            const int textLength = static_cast<int>(std::strlen(part.text));
            // The separators count too: the item's text holds 86 characters.
            if (length + markerLength + textLength + 1 > kText86)
                return 0;
            std::memcpy(out + length, markers, static_cast<std::size_t>(markerLength));
            length += markerLength;
            std::memcpy(out + length, part.text, static_cast<std::size_t>(textLength));
            length += textLength;
            out[length++] = part.groupEnd || k == count - 1 ? '#' : '&';
            slotsP[k] = part.paradigm;
            slotsF[k] = part.formCode;
            groupStart = part.groupEnd != 0;
        }
        out[length] = '\0';
    }
    // With nine or more parts the span id is left out, since Parse accepts it only beside an empty
    // slot 8.
    if (spanId != 0 && slotsP[8] == 0)
        slotsP[9] = spanId;
    std::memcpy(text, out, sizeof out);
    std::copy(std::begin(slotsP), std::end(slotsP), paradigms);
    std::copy(std::begin(slotsF), std::end(slotsF), formCodes);
    return 1;
}

// A negative n takes the whole text. The paradigm is left alone, so writing to a free slot does
// not bring it into use.
int VariantTable::SetPartText(int k, const char *text, int n) {
    if (k < 0 || k >= kVariantTableParts || text == nullptr)
        return 0;
    const int length = static_cast<int>(std::strlen(text));
    CopyText(parts[k].text, text, n < 0 ? length : std::min(n, length));
    return 1;
}

int VariantTable::PartTextIs(int k, const char *text, int n) const {
    if (k < 0 || k >= kVariantTableParts || text == nullptr)
        return 0;
    // With n given only a prefix counts: "chat" and "chien" agree for n = 2, and n = 0 matches any
    // text.
    if (n < 0)
        return std::strcmp(parts[k].text, text) == 0;
    return std::strncmp(parts[k].text, text, static_cast<std::size_t>(n)) == 0;
}

// A position that is negative or past the end appends. When room is short only the front of the
// new text goes in, and the result is still 1; a full part gives 0.
int VariantTable::InsertPartText(int k, const char *text, int position) {
    if (k < 0 || k >= kVariantTableParts || text == nullptr)
        return 0;
    char *part = parts[k].text;
    const int length = static_cast<int>(std::strlen(part));
    const int at = position < 0 || position > length ? length : position;
    const int n = std::min(static_cast<int>(std::strlen(text)), kPartText - length);
    if (n <= 0)
        return n == 0 && *text == '\0';
    // The extra 1 moves the terminator along with the tail.
    std::memmove(part + at + n, part + at, static_cast<std::size_t>(length - at) + 1);
    std::memcpy(part + at, text, static_cast<std::size_t>(n));
    return 1;
}

int VariantTable::CutPartText(int k, int position, int n) {
    if (k < 0 || k >= kVariantTableParts || position < 0 || n < 0)
        return 0;
    char *part = parts[k].text;
    const int length = static_cast<int>(std::strlen(part));
    if (position >= length)
        return 0;
    // A cut past the end stops there: "chaton" with position 4 and n 9 becomes "chat".
    const int cut = std::min(n, length - position);
    std::memmove(part + position, part + position + cut,
                 static_cast<std::size_t>(length - position - cut) + 1);
    return 1;
}

// Later parts move down by one, so indexes above k that a caller holds go stale. The markers of a
// one-part group go with it.
int VariantTable::RemovePart(int k) {
    if (k < 0 || k >= kVariantTableParts)
        return 0;
    const VariantTablePart removed = parts[k];
    // The group the part ended goes on in its earlier part, with its markers.
    if (removed.groupEnd && k > 0 && !parts[k - 1].groupEnd && parts[k - 1].paradigm != 0) {
        parts[k - 1].groupEnd = 1;
        std::memcpy(parts[k - 1].markers, removed.markers, sizeof removed.markers);
    }
    for (int j = k; j + 1 < kVariantTableParts; ++j)
        parts[j] = parts[j + 1];
    parts[kVariantTableParts - 1] = VariantTablePart{};
    return 1;
}

// At index 0 of a filled table the new part joins the first group. Inserted in front of a later
// group's first part, it joins the group before that one, because it follows a closing part.
int VariantTable::InsertPart(int k, const char *text, std::int16_t paradigm, std::int16_t formCode,
                             bool after) {
    const int count = PartCount();
    if (count == kVariantTableParts || text == nullptr || paradigm == 0)
        return 0;
    if (after && (!InUse(k) || k > 8))
        return 0;
    if (!after && (k < 0 || k > count))
        return 0;
    const int at = after ? k + 1 : k;
    // After a group's last part (or into an empty table) the new part ends the group.
    const bool endsGroup = count == 0 || (at > 0 && parts[at - 1].groupEnd);
    // Shifting from the end keeps each part from being overwritten before it is copied.
    for (int j = count; j > at; --j)
        parts[j] = parts[j - 1];
    VariantTablePart &part = parts[at];
    part = VariantTablePart{};
    CopyText(part.text, text, static_cast<int>(std::strlen(text)));
    part.paradigm = paradigm;
    part.formCode = formCode;
    if (endsGroup) {
        part.groupEnd = 1;
        if (at > 0) {
            VariantTablePart &previous = parts[at - 1];
            previous.groupEnd = 0;
            std::memcpy(part.markers, previous.markers, sizeof part.markers);
            std::memset(previous.markers, 0, sizeof previous.markers);
        }
    }
    return 1;
}

// The new part joins the group as its last part and takes over its markers; it does not open a
// group.
int VariantTable::InsertAfterGroup(int k, const char *text, std::int16_t paradigm,
                                   std::int16_t formCode) {
    if (k > 8)
        return 0;
    const int last = GroupLastPart(k);
    return last < 0 ? 0 : InsertPart(last, text, paradigm, formCode, true);
}

// The pointer leads into the table, so a later edit can change what it shows. Without all, the
// leading quotes are skipped; the clamp keeps the pointer inside a string shorter than
// leadingCount.
const char *VariantTable::GroupMarkers(int k, bool all) const {
    const int last = GroupLastPart(k);
    if (last < 0)
        return "";
    const char *markers = parts[last].markers;
    if (all)
        return markers;
    const int length = static_cast<int>(std::strlen(markers));
    return markers + std::clamp(leadingCount, 0, length);
}

int VariantTable::HasMarker(int k, char c) const {
    // strchr would find the terminator for a NUL, hence the first test.
    return c != '\0' && std::strchr(GroupMarkers(k, false), c) != nullptr;
}

int VariantTable::HasAnyMarker(int k, const char *characters) const {
    return characters != nullptr && std::strpbrk(GroupMarkers(k, false), characters) != nullptr;
}

int VariantTable::RemoveMarker(int k, char c) {
    const int last = GroupLastPart(k);
    if (last < 0 || c == '\0')
        return 0;
    char *markers = parts[last].markers;
    char *found = std::strchr(markers, c);
    if (found == nullptr)
        return 0;
    // The last marker fills the gap, so the order changes: removing the first of three puts the
    // third in its place.
    const std::size_t length = std::strlen(markers);
    *found = markers[length - 1];
    markers[length - 1] = '\0';
    return 1;
}

// Returns 1 also when the character is already there. Without all, one found only among the
// leading quotes is still added; quotes and markers share the limit.
int VariantTable::AddMarker(int k, char c, bool all) {
    const int last = GroupLastPart(k);
    if (last < 0 || c == '\0')
        return 0;
    char *markers = parts[last].markers;
    if (std::strchr(GroupMarkers(k, all), c) != nullptr)
        return 1;
    const std::size_t length = std::strlen(markers);
    if (length >= kMarkerLimit)
        return 0;
    markers[length] = c;
    markers[length + 1] = '\0';
    return 1;
}

int VariantTable::NextGroup(int k) const {
    const int last = GroupLastPart(k);
    return last >= 0 && InUse(last + 1) ? last + 1 : -1;
}

int VariantTable::CountGroups() const {
    int groups = 0;
    for (int k = 0; k < PartCount(); ++k)
        groups += parts[k].groupEnd ? 1 : 0;
    return groups;
}

// n counts from 0; too few groups or an empty table give -1.
int VariantTable::GroupStart(int n) const {
    int start = 0;
    for (int g = 0; g < n && start >= 0; ++g)
        start = NextGroup(start);
    return InUse(start) ? start : -1;
}

int VariantTable::GroupLastPart(int k) const {
    if (!InUse(k))
        return -1;
    const int count = PartCount();
    while (k < count && !parts[k].groupEnd)
        ++k;
    // When no part closes the group, the last part in use counts as its end.
    return k < count ? k : count - 1;
}

int VariantTable::KeepOnlyGroup(int k) {
    if (CountGroups() < 2)
        return 1;
    if (!InUse(k))
        return 0;
    // Everything before k goes, so k should be the group's first part, or the group loses its own
    // front. The kept group then starts at 0.
    for (int j = 0; j < k; ++j)
        RemovePart(0);
    const int last = GroupLastPart(0);
    int removed = 0;
    while (InUse(last + 1)) {
        RemovePart(last + 1);
        removed = 1;
    }
    return removed;
}

// The only group is refused, so the table is not emptied this way. From a k inside a group only
// the parts from k on go, and RemovePart hands the markers to the part before.
int VariantTable::DeleteGroup(int k) {
    if (CountGroups() < 2 || !InUse(k))
        return 0;
    for (int n = GroupLastPart(k) - k + 1; n > 0; --n)
        RemovePart(k);
    return 1;
}

// codeString must be readable up to index 28. The flags and quoteByte have to be set before Parse,
// which reads them while splitting; charSets is left as the caller set it.
int LoadVariantTable(VariantTable &table, const char *codeString, const char *text,
                     const std::int16_t *paradigms, const std::int16_t *formCodes) {
    const auto at = [&](int p) { return static_cast<unsigned char>(codeString[p]); };
    table.literalFlag = 0;
    table.backslashFlag = 0;
    table.emptyFlag = 0;
    table.quoteByte = at(28);
    // literalFlag keeps group markers in the text, while leading quotes are still taken off.
    if (at(27) == 'N' || (at(0) == '0' && at(1) == '0') ||
        (at(27) == 0xE9 && (at(0) == '.' || at(0) == 0xE9)) || (text != nullptr && text[0] == '$'))
        table.literalFlag = 1;
    return table.Parse(text, paradigms, formCodes);
}

} // namespace feframework
