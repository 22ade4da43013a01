/*
 * Edits the translations and codes of sentence items for the word-class rules. A text holds
 * alternatives closed by '#', each split by '&' into parts, and part k of the whole text owns pair
 * k of paradigm and form. Operations that drop or add parts walk the text with ScanGroups and
 * collect text and pairs in a Rebuild, so that both stay in step, then write them back together.
 * The selecting operations leave the old alternatives in place when none fits. The recoding
 * functions near the end combine these selections with changes to code positions, which makes
 * their order matter.
 */
#include "wordclass/text_operations.h"

#include "data_files.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace erxlat {

namespace {

using rupair::CharPos;

// Counts characters without the closing zero, so work buffers are one longer.
constexpr int kTextSize = kItemTextLength;
constexpr int kSlot10 = kHandlePair;

// Paradigm ranges of the inflection table.
struct Ranges {
    int adjectiveBase;
    int verbBase;
    int verbEnd;
};

// The limits are exclusive: adjective paradigms lie above adjectiveBase, the last noun one, and
// verb paradigms lie above verbBase and below verbEnd.
Ranges ParadigmRanges() {
    const FlexTables &flex = Tables().flex;
    return {flex.NounLast(), flex.AdjectiveLast(), flex.verbEnd};
}

bool IsVerbParadigm(int p) {
    const Ranges r = ParadigmRanges();
    return p > r.verbBase && p < r.verbEnd;
}

// Pair k of the item, (0, 0) past the tenth.
std::int16_t ParadigmOf(const SentenceItem &item, int k) {
    return k >= 0 && k < kItemPairs ? item.paradigms[k] : 0;
}

// The text and pairs an operation builds before they replace the item's.
class Rebuild {
public:
    // Keeps a copy, so the handle in slot 10 can still be fetched after the item has been edited
    // during the scan.
    explicit Rebuild(const SentenceItem &item) : old(item) {}

    void AppendText(const char *from, int count) {
        // Text beyond kTextSize is cut without a signal. The extra byte of the buffer leaves room
        // for the closing zero even then.
        for (int i = 0; i < count && from[i] != 0 && length < kTextSize; ++i)
            text[static_cast<std::size_t>(length++)] = from[i];
        text[static_cast<std::size_t>(length)] = 0;
    }
    void AppendText(const char *from) { AppendText(from, static_cast<int>(std::strlen(from))); }
    void AppendPair(std::int16_t paradigm, std::int16_t form) {
        // Parts past the last slot keep their text but get no pair.
        if (pairs >= kItemPairs)
            return;
        paradigms[static_cast<std::size_t>(pairs)] = paradigm;
        forms[static_cast<std::size_t>(pairs)] = form;
        ++pairs;
    }
    // Copies the old pairs of parts first..first+count-1.
    void AppendOldPairs(const SentenceItem &source, int first, int count) {
        // Reads the pairs from source and not from the stored copy, so forms rewritten during the
        // scan reach the result.
        for (int k = first; k < first + count; ++k) {
            if (k >= kItemPairs)
                break;
            AppendPair(source.paradigms[k], source.forms[k]);
        }
    }
    // Keeps the position-map handle of slot 10 while the rebuilt parts do
    // not reach it.
    void CarrySlot10(int partsScanned, int pairLimit) {
        // With ten or more parts scanned, slot 10 belongs to a part and holds no handle. The count
        // of pairs does not grow here, so a later part that reaches the slot simply overwrites it.
        if (partsScanned <= 9 && pairs < pairLimit) {
            paradigms[kSlot10] = old.paradigms[kSlot10];
            forms[kSlot10] = old.forms[kSlot10];
        }
    }
    void DropLeadingBlank() {
        if (text[0] == ' ') {
            // Moving length bytes takes the closing zero along, since one character falls away.
            std::memmove(text.data(), text.data() + 1, static_cast<std::size_t>(length));
            --length;
        }
    }
    bool Empty() const { return length == 0; }
    // The arrays start as zeros, so slots that were not filled lose their old pairs in the item.
    void ReplaceInto(SentenceItem &item) const {
        std::memcpy(item.text, text.data(), static_cast<std::size_t>(length) + 1);
        std::copy(paradigms.begin(), paradigms.end(), item.paradigms);
        std::copy(forms.begin(), forms.end(), item.forms);
    }

private:
    const SentenceItem old;
    std::array<char, kTextSize + 1> text{};
    int length = 0;
    std::array<std::int16_t, kItemPairs> paradigms{};
    std::array<std::int16_t, kItemPairs> forms{};
    int pairs = 0;
};

// One alternative of a translation text: characters first..hash ('#'
// included) and its parts firstPart..firstPart+parts-1.
struct Group {
    int first;
    int hash;
    int firstPart;
    int parts;
};

// Walks the groups of a text. partEnd(part) runs at every '&' or '#' before
// the group is judged; group(g, parts scanned) runs at every '#' and answers
// how many characters it removed from the text before the '#'; nextPart(part,
// separator) runs after that, when the next part begins. The rest after the
// last '#' is no group.
template <class PartEnd, class GroupEnd, class NextPart>
void ScanGroups(char *text, PartEnd partEnd, GroupEnd group, NextPart nextPart) {
    int first = 0;
    int part = 0;
    int firstPart = 0;
    for (int i = 0; i < kTextSize && text[i] != 0; ++i) {
        const char c = text[i];
        if (c != '&' && c != '#')
            continue;
        partEnd(part);
        ++part;
        if (c == '#') {
            // If the callback removed characters, the '#' now stands that much further left. With
            // "zab#cd#" and the 'z' deleted, i goes from 3 to 2 and the next alternative starts at
            // 3.
            i -= group(Group{first, i, firstPart, part - firstPart}, part);
            first = i + 1;
            firstPart = part;
        }
        // part has already been raised, so part - 1 is the part that just ended, and i is its
        // separator after any removal.
        nextPart(part - 1, i);
    }
}

template <class PartEnd, class GroupEnd>
void ScanGroups(char *text, PartEnd partEnd, GroupEnd group) {
    ScanGroups(text, partEnd, group, [](int, int) {});
}

// Where the marker letter of a part starting at start stands: one further
// past an opening quote or bracket.
int MarkerAt(const char *text, int start) {
    if (text[start] == '"' || text[start] == '(')
        return start + 1;
    return start;
}

// Follows the verb parts of a text for the marker-judging operations.
struct MarkerTracker {
    // Refers to the live item, so positions are worked out on the text as edited so far. The
    // tracker starts at part 0 even if that is no verb part; verbPart is then -1.
    const SentenceItem &item;
    int position;
    int verbPart;

    explicit MarkerTracker(const SentenceItem &it)
        : item(it), position(MarkerAt(it.text, 0)),
          verbPart(IsVerbParadigm(it.paradigms[0]) ? 0 : -1) {}

    void PartEnded(int part, int separator) {
        const int next = part + 1;
        // Moves on when a verb part begins. In an alternative without one, position therefore
        // still points into an earlier alternative, and callers must allow for that.
        if (item.text[separator + 1] != 0 && IsVerbParadigm(ParadigmOf(item, next))) {
            position = MarkerAt(item.text, separator + 1);
            verbPart = next;
        }
    }
};

void AppendGroup(Rebuild &out, const SentenceItem &item, const Group &g) {
    // The + 1 takes the '#' along with the words.
    out.AppendText(item.text + g.first, g.hash - g.first + 1);
    out.AppendOldPairs(item, g.firstPart, g.parts);
}

std::size_t StrLen(const char *text) {
    return ::strnlen(text, kTextSize);
}

bool TextIs(const char *text, const char *expected) {
    return std::strcmp(text, expected) == 0;
}

// One mode of the marker resolution; true when a group was kept.
bool ResolveMarkersOnce(SentenceItem &item, char mode) {
    // Modes are '1', '2', '3', 'z' and ' '. The letter at the tracked position decides whether an
    // alternative stays. Letters are blanked in the item itself, so blanks remain even if nothing
    // is kept.
    Rebuild out(item);
    MarkerTracker marker(item);
    bool kept = false;
    char *text = item.text;
    ScanGroups(
        text, [](int) {},
        [&](const Group &g, int scanned) {
            const int at = marker.position;
            const unsigned char m = static_cast<unsigned char>(text[at]);
            bool keep = false;
            bool withoutLastPart = false;
            auto blank = [&](int p) {
                if (text[p] != 0)
                    text[p] = ' ';
            };
            switch (m) {
            case 'z':
                // Modes '2' and 'z' leave without blanking the letter, so the second try with mode
                // '3' in ResolveGroupMarkers can still find it.
                if (mode == '2' || mode == 'z')
                    break;
                // Adds 1000 to the form of the verb part, for instance 7 becomes 1007; a form of
                // 1000 or more is left alone. AppendGroup reads the live item, so the new form is
                // copied with the alternative.
                if (mode == '1' && marker.verbPart >= 0 && marker.verbPart < kItemPairs &&
                    item.forms[marker.verbPart] < 1000)
                    item.forms[marker.verbPart] =
                        static_cast<std::int16_t>(item.forms[marker.verbPart] + 1000);
                keep = true;
                blank(at);
                break;
            case 'g':
                if (mode == '2' || mode == 'z')
                    break;
                keep = true;
                // Modes '1' and '3' keep the alternative without its last part.
                withoutLastPart = mode == '1' || mode == '3';
                blank(at);
                break;
            case 'd':
                if (mode == ' ' || mode == '3') {
                    keep = true;
                    blank(at);
                }
                break;
            case 'i':
                if (mode == '1' || mode == 'z') {
                    keep = true;
                    blank(at);
                }
                break;
            case 'w':
                // In mode '1' the 'w' must be followed by 'i' for the alternative to stay; in mode
                // '2' the 'w' is enough. The letters are blanked in both modes.
                if (mode == '1') {
                    if (text[at + 1] == 'i') {
                        blank(at + 1);
                        keep = true;
                    }
                    blank(at);
                } else if (mode == '2') {
                    if (text[at + 1] == 'i')
                        blank(at + 1);
                    blank(at);
                    keep = true;
                }
                break;
            case 'x':
            case 'm':
            case 'h':
            case 'v':
            case 'r':
            case 'p':
            case 's':
            case ' ':
                // These letters, and a blank, mark alternatives that no mode keeps.
                blank(at);
                break;
            default:
                // A text without one of the letters above fits each mode but '2', which wants the
                // mark 'w'.
                keep = mode != '2';
                break;
            }
            if (keep) {
                kept = true;
                if (withoutLastPart) {
                    int lastAmp = -1;
                    for (int c = g.first; c < g.hash; ++c)
                        if (text[c] == '&')
                            lastAmp = c;
                    // The pair of the dropped part is left out as well, which keeps text and pairs
                    // in step. An alternative of one part adds nothing.
                    if (lastAmp >= 0) {
                        out.AppendText(text + g.first, lastAmp - g.first + 1);
                        out.AppendOldPairs(item, g.firstPart, g.parts - 1);
                    }
                } else {
                    AppendGroup(out, item, g);
                }
                out.CarrySlot10(scanned, kItemPairs);
            }
            return 0;
        },
        [&](int part, int sep) { marker.PartEnded(part, sep); });
    // A blanked letter at the very start is removed; blanks at the head of later alternatives stay
    // in the text.
    if (kept) {
        out.DropLeadingBlank();
        if (!out.Empty())
            out.ReplaceInto(item);
    }
    return kept;
}

// Sorts a verb form code into a class and gives the code that replaces it on request. Codes above
// 1000 keep that offset: 7 becomes 1 and 1007 becomes 1001.
struct FormRow {
    std::int16_t code;
    char formClass;
    std::int16_t rewritten;
};

constexpr FormRow kVerbFormClasses[] = {
    {7, '1', 1},       {1007, '1', 1001}, {21, '1', 1},   {1021, '1', 1001}, {101, '1', 1},
    {1101, '1', 1001}, {2, '1', 1},       {163, '2', 99}, {73, '3', 1},
};

const FormRow *FormClassOf(std::int16_t form) {
    for (const FormRow &row : kVerbFormClasses)
        if (row.code == form)
            return &row;
    return nullptr;
}

// Characters that already stand for punctuation at the start of a text.
constexpr char kLeadingPunctuation[] = ",.!;:?()<{[/\"'";
constexpr char kPreviousPunctuation[] = ",.'!;:?()<{[/-\"";
constexpr char kLonePunctuation[] = ",.!;:?()<{[/-";

// One word may stand under several codes with different case numbers: "на" has 3 under '4' and 5
// under '5'. A row with an empty text gives just a case.
struct PrepositionRow {
    unsigned char code;
    const char *text;
    std::int16_t caseNumber;
};

constexpr auto kPo = platform::oem866("по");
constexpr auto kOt = platform::oem866("от");
constexpr auto kV = platform::oem866("в");
constexpr auto kK = platform::oem866("к");
constexpr auto kNa = platform::oem866("на");
constexpr auto kS = platform::oem866("с");
constexpr auto kO = platform::oem866("о");
constexpr auto kZa = platform::oem866("за");
constexpr auto kIz = platform::oem866("из");
constexpr auto kProtiv = platform::oem866("против");
constexpr auto kPered = platform::oem866("перед");
constexpr auto kCherez = platform::oem866("через");
constexpr auto kNad = platform::oem866("над");
constexpr auto kU = platform::oem866("у");
constexpr auto kVPolzu = platform::oem866("в пользу");
constexpr auto kDlya = platform::oem866("для");
constexpr auto kDo = platform::oem866("до");
constexpr auto kMimo = platform::oem866("мимо");

// Code letter 'f' takes its case from the item and is handled apart.
constexpr PrepositionRow kPrepositions[] = {
    {'.', kPo.data(), 2},
    {'1', kOt.data(), 1},
    {'2', kV.data(), 5},
    {'3', kK.data(), 2},
    {'4', kNa.data(), 3},
    {'5', kNa.data(), 5},
    {'6', kS.data(), 4},
    {'7', kO.data(), 5},
    {'8', kZa.data(), 4},
    {'9', kIz.data(), 1},
    {'b', "", 3},
    {'c', "", 5},
    {'d', "", 2},
    {'g', "", 1},
    {'i', kProtiv.data(), 1},
    {'q', kV.data(), 3},
    {'r', kPered.data(), 4},
    {'s', "", 4},
    {'t', "", 3},
    {'v', kCherez.data(), 3},
    {'w', kNad.data(), 4},
    {'z', kU.data(), 1},
    {platform::oem866("ж")[0], kZa.data(), 3},
    {platform::oem866("п")[0], kPered.data(), 5},
    {platform::oem866("ф")[0], kVPolzu.data(), 1},
    {platform::oem866("щ")[0], kDlya.data(), 1},
    {platform::oem866("ы")[0], kS.data(), 1},
    {platform::oem866("ь")[0], kDo.data(), 1},
    {platform::oem866("я")[0], kMimo.data(), 1},
};

constexpr auto kUchityvaya = platform::oem866("учитывая");
constexpr auto kIzZa = platform::oem866("из-за");
constexpr auto kBlagodarya = platform::oem866("благодаря");
constexpr auto kDolzh = platform::oem866("долж");
constexpr auto kLi = platform::oem866("&ли");
constexpr auto kNe = platform::oem866("не ");

void SetCode(SentenceItem &item, int p, unsigned char c) {
    item.code[p] = static_cast<char>(c);
}

unsigned char Code(const SentenceItem &item, int p) {
    return static_cast<unsigned char>(item.code[p]);
}

} // namespace

bool HasInnerComma(const char *text) {
    const std::size_t length = StrLen(text);
    // The last character is not tested: "," alone gives false, while ",#" gives true.
    for (std::size_t i = 0; i + 1 < length; ++i)
        if (text[i] == ',')
            return true;
    return false;
}

// The text becomes one alternative of one part, so an empty word gives "#". The pairs at 1 and 2
// are cleared and the later ones stay, slot 10 among them. The result is 0 in each case.
int SetItemTranslation(TranslationContext &context, int item, std::int16_t paradigm,
                       std::int16_t form, const char *word) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return 0;
    rupair::ConcatStrings(word, "#", it->text, kTextSize);
    it->paradigms[0] = paradigm;
    it->forms[0] = form;
    for (int k = 1; k <= 2; ++k) {
        it->paradigms[k] = 0;
        it->forms[k] = 0;
    }
    return 0;
}

// Both bounds are exclusive, and one part in the range marks its whole alternative. Mode '1' keeps
// marked alternatives, other modes the unmarked ones. With "a&b#c#", paradigms 412, 32000, 350 and
// the range 400 to 900, mode '1' leaves "a&b#" with two pairs, and mode ' ' leaves "c#" with the
// third.
int SelectVariantsByParadigm(TranslationContext &context, int item, int low, int high, char mode) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return 0;
    Rebuild out(*it);
    bool marked = false;
    ScanGroups(
        it->text,
        [&](int part) {
            const int p = ParadigmOf(*it, part);
            if (p > low && p < high)
                marked = true;
        },
        [&](const Group &g, int scanned) {
            if (marked == (mode == '1')) {
                AppendGroup(out, *it, g);
                out.CarrySlot10(scanned, kItemPairs);
            }
            marked = false;
            return 0;
        });
    // When no alternative fits, the item stays as it was and the caller gets 0.
    if (out.Empty())
        return 0;
    out.ReplaceInto(*it);
    return 1;
}

void SelectGroupsByVerbForm(TranslationContext &context, int item, char mode, int rewrite,
                            char &out) {
    // '4' tells the caller that nothing was kept. Otherwise out ends as the class of the last
    // alternative kept, which is ' ' if none of its forms is in the table.
    out = '4';
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    Rebuild kept(*it);
    char groupClass = ' ';
    bool any = false;
    ScanGroups(
        it->text,
        [&](int part) {
            if (part >= kItemPairs)
                return;
            const FormRow *row = FormClassOf(it->forms[part]);
            if (row == nullptr)
                return;
            // A later listed part replaces the class of an earlier one in the same alternative.
            // The rewriting goes straight into the item, so it lasts even if no alternative is
            // kept.
            groupClass = row->formClass;
            if (rewrite != 0)
                it->forms[part] = row->rewritten;
        },
        [&](const Group &g, int scanned) {
            // Mode '2' also takes class '3', and mode ' ' takes all but class '1', including
            // alternatives with no listed form.
            const bool retain = groupClass == mode || (mode == '2' && groupClass == '3') ||
                                (mode == ' ' && groupClass != '1');
            if (retain) {
                AppendGroup(kept, *it, g);
                kept.CarrySlot10(scanned, kItemPairs);
                out = groupClass;
                any = true;
            }
            groupClass = ' ';
            return 0;
        });
    if (!any || kept.Empty()) {
        out = '4';
        return;
    }
    kept.ReplaceInto(*it);
}

void ResolveGroupMarkers(TranslationContext &context, int item, char mode) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    if (ResolveMarkersOnce(*it, mode))
        return;
    // Mode '2' falls back to '3' once; that call cannot recurse again. It can still keep unmarked
    // alternatives and those with 'z', 'g' or 'd'.
    if (mode == '2') {
        ResolveGroupMarkers(context, item, '3');
        return;
    }
    // Nothing was kept, so all alternatives stay and these letters are blanked wherever they
    // stand. Cyrillic words are untouched, as their OEM 866 bytes differ from Latin letters.
    for (char *c = it->text; *c != 0; ++c)
        if (CharPos(*c, "zgdirv") != 0)
            *c = ' ';
}

// With select set, the alternatives that carry the marker remain, without the letter. With select
// 0 all alternatives remain, and a marker is blanked. out is 1 when something was copied.
void SelectMarkedGroup(TranslationContext &context, int item, char marker, int select, int &out) {
    out = 0;
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    Rebuild kept(*it);
    MarkerTracker tracker(*it);
    char *text = it->text;
    ScanGroups(
        text, [](int) {},
        [&](const Group &group, int scanned) {
            Group g = group;
            const int at = tracker.position;
            const bool same = text[at] != 0 && text[at] == marker;
            int removed = 0;
            int copyFrom = g.first;
            if (same && select != 0) {
                // The text shrinks by one, so the '#' moves left. If the marker lies in an earlier
                // alternative, the start of this one moves too. For "zab#cd#" the copy is "ab#",
                // and the returned 1 lets ScanGroups go on from the right place.
                rupair::DeleteChars(text, static_cast<std::int16_t>(at), 1);
                removed = 1;
                if (at < g.first)
                    --g.first;
                --g.hash;
                copyFrom = g.first;
            } else if (same) {
                text[at] = ' ';
                // The copy starts one character later, so a marker that opens the alternative
                // leaves no blank behind.
                copyFrom = g.first + 1;
            } else if (select != 0) {
                return 0;
            }
            kept.AppendText(text + copyFrom, g.hash - copyFrom + 1);
            kept.AppendOldPairs(*it, g.firstPart, g.parts);
            kept.CarrySlot10(scanned, kItemPairs);
            out = 1;
            return removed;
        },
        [&](int part, int sep) { tracker.PartEnded(part, sep); });
    if (out != 0 && !kept.Empty())
        kept.ReplaceInto(*it);
}

int FilterGroupsByMarker(TranslationContext &context, int keep, char marker, int item) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return 0;
    // Markers are deleted in this copy, so the item is unchanged if no alternative is kept.
    char work[kTextSize + 1];
    rupair::CopyString(it->text, work, kTextSize);
    Rebuild kept(*it);
    int pairsTaken = 0;
    int partsPassed = 0;
    int first = 0;
    for (;;) {
        const char *hash = std::strchr(work + first, '#');
        if (hash == nullptr)
            break;
        int end = static_cast<int>(hash - work);
        int parts = 1;
        for (int c = first; c < end; ++c)
            parts += work[c] == '&' ? 1 : 0;
        bool held = false;
        // The marker counts anywhere in the alternative, not just at its head, and its first
        // occurrence is removed. A zero marker matches nothing.
        for (int c = first; c < end; ++c) {
            if (marker != 0 && work[c] == marker) {
                rupair::DeleteChars(work, static_cast<std::int16_t>(c), 1);
                --end;
                held = true;
                break;
            }
        }
        if (held == (keep != 0)) {
            // With "wa&b#c#", marker 'w' and keep 1, the deletion moves the first '#' from 4 to 3,
            // and "a&b#" is copied with pairs 0 and 1. With keep 0 the result is "c#" with pair 2.
            kept.AppendText(work + first, end - first + 1);
            kept.AppendOldPairs(*it, partsPassed, parts);
            pairsTaken += std::min(parts, std::max(0, kItemPairs - partsPassed));
        }
        partsPassed += parts;
        // The limits for slot 10 are tested here against this loop's own counters, so CarrySlot10
        // gets 0 as its count of scanned parts.
        if (held == (keep != 0) && pairsTaken <= 9 && partsPassed <= 9)
            kept.CarrySlot10(0, kItemPairs);
        first = end + 1;
    }
    if (kept.Empty())
        return 0;
    kept.ReplaceInto(*it);
    return 1;
}

void AdjustGroupFormCodes(TranslationContext &context, int item, int offset) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    const Ranges r = ParadigmRanges();
    // Just the first verb part of an alternative is changed. Once it is done, the parts after it
    // are passed over up to the '#'.
    bool verbDone = false;
    int part = 0;
    for (const char *c = it->text; *c != 0 && part < kItemPairs; ++c) {
        if (*c != '&' && *c != '#')
            continue;
        const int p = it->paradigms[part];
        std::int16_t &form = it->forms[part];
        if (!verbDone && p != kFixedTextParadigm) {
            if (p > r.verbBase) {
                // A form above 1000 does not get a second thousand: with offset 1000 it stays, and
                // with 1001 it becomes 1002.
                if (offset >= 1000 && form > 1000) {
                    if (offset > 1000)
                        form = static_cast<std::int16_t>(offset + 1);
                } else if (form == 100 && offset != 0) {
                    // Form 100 is replaced and not added to: offset 1 gives 3, and 1100 gives 1003
                    // in the next branch. Other forms take the plain sum, such as 7 to 8.
                    form = static_cast<std::int16_t>(offset + 2);
                } else if (form == 1100 && offset != 0) {
                    form = static_cast<std::int16_t>(offset + 1002);
                } else {
                    form = static_cast<std::int16_t>(form + offset);
                }
                verbDone = true;
            } else if (p > r.adjectiveBase) {
                // An adjective part changes if its form is 28 or the offset is negative, and it
                // does not end the search for the verb part.
                if (form == 28 || offset < 0)
                    form = static_cast<std::int16_t>(form + offset);
            }
        }
        ++part;
        if (*c == '#')
            verbDone = false;
    }
}

void SetVerbFormCode(TranslationContext &context, int item, int code) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    // Acts on all pairs with a paradigm between verbBase and the fixed-text one, across
    // alternatives. A form above 1000 keeps its offset: with code 3, form 7 becomes 3 and 1007
    // becomes 1003.
    const int verbBase = ParadigmRanges().verbBase;
    for (int k = 0; k < kItemPairs; ++k) {
        const int p = it->paradigms[k];
        if (p > verbBase && p < kFixedTextParadigm)
            it->forms[k] = static_cast<std::int16_t>(it->forms[k] <= 1000 ? code : code + 1000);
    }
}

void SetPlaceholderFormCodes(TranslationContext &context, int item, int code) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    // Position 5 must be '0', 'a' or 'r', or nothing changes. 'a' and 'r' raise the code by 1000.
    const unsigned char p5 = Code(*it, 5);
    if (p5 == 'a' || p5 == 'r')
        code += 1000;
    if (p5 != '0' && p5 != 'a' && p5 != 'r')
        return;
    for (std::int16_t &form : it->forms) {
        if (form == 2 || form == 100)
            form = static_cast<std::int16_t>(code);
        else if (form == 1002 || form == 1100)
            form = static_cast<std::int16_t>(code >= 1000 ? code : code + 1000);
    }
}

void PrependItemVariant(TranslationContext &context, int item, const char *word,
                        std::int16_t paradigm, std::int16_t form) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    // The word becomes a new first part of the first alternative; later alternatives keep their
    // words. All old pairs must then move up by one to stay with their parts.
    char joined[kTextSize + 1];
    rupair::ConcatStrings(word, "&", joined, kTextSize);
    rupair::ConcatStrings(joined, it->text, it->text, kTextSize);
    // Slot 10 is overwritten only if the pair before it is in use; otherwise it keeps its handle.
    if (it->paradigms[8] != 0 || it->forms[8] != 0) {
        it->paradigms[9] = it->paradigms[8];
        it->forms[9] = it->forms[8];
    }
    // Runs from the top down so that no pair is overwritten before it has been moved.
    // SelfOnAntecedent relies on the shift when it reads the old first pair at index 1.
    for (int k = 8; k >= 1; --k) {
        it->paradigms[k] = it->paradigms[k - 1];
        it->forms[k] = it->forms[k - 1];
    }
    it->paradigms[0] = paradigm;
    it->forms[0] = form;
}

// The word joins the first part of each alternative without a '&', so the number of parts and all
// pairs stay the same. "a#b#" with "не " gives "не a#не b#", and an alternative that is just "@"
// is replaced by the word.
void PrefixEachGroup(TranslationContext &context, int item, const char *word) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    Rebuild out(*it);
    int rest = 0;
    ScanGroups(
        it->text, [](int) {},
        [&](const Group &g, int) {
            out.AppendText(word);
            if (g.hash - g.first == 1 && it->text[g.first] == '@')
                out.AppendText("#");
            else
                out.AppendText(it->text + g.first, g.hash - g.first + 1);
            rest = g.hash + 1;
            return 0;
        });
    // A last alternative without its '#' stays as it is.
    out.AppendText(it->text + rest);
    out.AppendOldPairs(*it, 0, kItemPairs);
    out.ReplaceInto(*it);
}

void AppendWordToGroups(TranslationContext &context, int item, const char *word,
                        std::int16_t paradigm, std::int16_t form) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    Rebuild out(*it);
    int rest = 0;
    int restPart = 0;
    int newPairs = 0;
    ScanGroups(
        it->text, [](int) {},
        [&](const Group &g, int scanned) {
            const char *group = it->text + g.first;
            const int length = g.hash - g.first;
            // An empty alternative "@" is replaced by the word, and its old pair gives way to the
            // new one.
            if (length == 1 && group[0] == '@') {
                out.AppendText(word);
            } else if (g.parts == 1 && ParadigmOf(*it, g.firstPart) == kFixedTextParadigm) {
                // A single fixed-text part takes the word after a blank and stays one part, so the
                // new pair replaces the old one.
                out.AppendText(group, length);
                out.AppendText(" ");
                out.AppendText(word);
            } else {
                // In the remaining case the word is a part of its own: "a&b#" becomes "a&b&w#",
                // with the two old pairs followed by the new one.
                out.AppendText(group, length);
                out.AppendText("&");
                out.AppendText(word);
                out.AppendOldPairs(*it, g.firstPart, g.parts);
                newPairs += g.parts;
            }
            out.AppendText("#");
            out.AppendPair(paradigm, form);
            ++newPairs;
            // The handle is carried while neither the old parts nor the new ones reach slot 10.
            if (scanned <= 9 && newPairs <= 9)
                out.CarrySlot10(0, kItemPairs);
            rest = g.hash + 1;
            restPart = scanned;
            return 0;
        });
    // A last alternative without its '#' keeps its words and pairs.
    if (it->text[rest] != 0) {
        out.AppendText(it->text + rest);
        out.AppendOldPairs(*it, restPart, kItemPairs - restPart);
    }
    out.ReplaceInto(*it);
}

// The tests run from the item itself to its neighbours, and each return stands for a place where
// no comma is written. The cases for empty texts come last, because they choose which item carries
// the comma.
void AddCommaBeforeItem(TranslationContext &context, int item, int clauseStart) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    const unsigned char first = static_cast<unsigned char>(it->text[0]);
    if (Code(*it, 0) == ',' || Code(*it, 12) == ',')
        return;
    if (CharPos(first, kLeadingPunctuation) != 0 || (first == '-' && Code(*it, 13) != 'r'))
        return;
    // The first item of a clause gets no comma.
    if (item <= clauseStart + 1)
        return;
    const int prev = item - 1;
    const char *prevText = TextOf(context, prev);
    const unsigned char prevClass = CodeAt(context, prev, kCodeClass);
    const unsigned char prevFirst = static_cast<unsigned char>(prevText[0]);
    // The item before is a punctuation mark itself when its text starts with the same sign as its
    // class.
    if (CharPos(prevFirst, kPreviousPunctuation) != 0 && prevFirst == prevClass)
        return;
    // An empty item after a lone sign such as "(#" would put the comma directly behind that sign.
    if (item > clauseStart + 2) {
        const char *before = TextOf(context, item - 2);
        if (CharPos(before[0], kLonePunctuation) != 0 && before[1] == '#' && before[2] == 0 &&
            TextIs(prevText, "@#"))
            return;
    }
    if (prevClass == 'c' || prevClass == ',')
        return;
    // The comma is not written here; position 19 is set to 'r' instead. A second call finds the
    // 'r' there and goes on to the tests below.
    if ((first == '-' || first == '@') && Code(*it, 13) == 'r' && Code(*it, 19) != 'r') {
        SetCode(*it, 19, 'r');
        return;
    }
    if (prevClass == 'n' && CodeAt(context, prev, 8) == platform::oem866("я")[0])
        return;
    if ((Code(*it, 0) == 'j' || Code(*it, 0) == platform::oem866("п")[0]) &&
        HasInnerComma(it->text))
        return;
    if ((TextIs(prevText, "-#") && Code(*it, 2) != platform::oem866("т")[0]) ||
        TextIs(prevText, ",#"))
        return;
    // An empty item before this one takes the comma as its own text. If that empty item opens the
    // clause, no comma is written at all.
    if (TextIs(prevText, "@#")) {
        if (item > clauseStart + 2) {
            if (SentenceItem *p = WritableItem(context, prev))
                rupair::CopyString(", #", p->text, kTextSize);
        }
        return;
    }
    // The placeholder "@" is replaced, because a comma put before it would leave the sign in the
    // text.
    if (first == '@') {
        rupair::CopyString(", #", it->text, kTextSize);
        return;
    }
    rupair::ConcatStrings(", ", it->text, it->text, kTextSize);
}

// Exchanges code, text and pairs, the closing zero of the text included. Nothing happens if either
// item cannot be written or both are the same.
void SwapItems(TranslationContext &context, int a, int b) {
    SentenceItem *x = WritableItem(context, a);
    SentenceItem *y = WritableItem(context, b);
    if (x == nullptr || y == nullptr || x == y)
        return;
    std::swap_ranges(x->code, x->code + kCodeLength, y->code);
    std::swap_ranges(x->text, x->text + kTextSize + 1, y->text);
    std::swap_ranges(x->paradigms, x->paradigms + kItemPairs, y->paradigms);
    std::swap_ranges(x->forms, x->forms + kItemPairs, y->forms);
}

void ApplyCausalPhraseRule(TranslationContext &context, int group) {
    // Three neighbouring stack entries are read, so a group too near the end of the stack is
    // refused.
    if (group < 0 || group + 2 > kGroupStackCapacity)
        return;
    const GroupStack &stack = context.clause.groupStack;
    const int t = stack.last[static_cast<std::size_t>(group)];
    const int q = stack.last[static_cast<std::size_t>(group + 1)];
    const int r = stack.last[static_cast<std::size_t>(group + 2)];
    if (CodeAt(context, q, kCodeClass) == 'p' &&
        CodeAt(context, q, en::preposition::kIdentity) == '=') {
        // The first item is emptied and the preposition carries the whole meaning. Its identity
        // changes from '=' to '5', so the rule will not match it again. Its case code must follow
        // the new word: '1' with "из-за", '2' with "благодаря".
        SetItemTranslation(context, t, kFixedTextParadigm, 0, "");
        SetItemTranslation(context, q, kFixedTextParadigm, 0, kIzZa.data());
        SetCodeAt(context, q, en::preposition::kIdentity, '5');
        SetCodeAt(context, q, en::preposition::kCase, '1');
    } else if (CodeAt(context, q, kCodeClass) == 'd' && CodeAt(context, r, kCodeClass) == 'p' &&
               CodeAt(context, r, en::preposition::kIdentity) == '=') {
        SetItemTranslation(context, t, kFixedTextParadigm, 0, "");
        SetItemTranslation(context, r, kFixedTextParadigm, 0, kBlagodarya.data());
        SetCodeAt(context, r, en::preposition::kIdentity, '5');
        SetCodeAt(context, r, en::preposition::kCase, '2');
    } else if (CodeAt(context, q, kCodeClass) == 'i') {
        SetItemTranslation(context, t, 313, 1, kDolzh.data());
    }
}

void PrepositionForCode(TranslationContext &context, unsigned char code, int item,
                        std::int16_t &caseNumber, char *text) {
    // An unknown code leaves an empty text and case 0. For 'f' the text is empty too, but the item
    // decides between 2 and 3.
    text[0] = 0;
    caseNumber = 0;
    if (code == 'f') {
        const unsigned char c0 = CodeAt(context, item, kCodeClass);
        caseNumber = (c0 == 'm' || (c0 == 'n' && CodeAt(context, item, 8) == 'p')) ? 2 : 3;
        return;
    }
    for (const PrepositionRow &row : kPrepositions) {
        if (row.code == code) {
            rupair::CopyString(row.text, text, kPrepositionTextLength);
            caseNumber = row.caseNumber;
            return;
        }
    }
}

void CopyVerbFeatures(TranslationContext &context, char *target, int item) {
    const SentenceItem &it = ReadItem(context, item);
    // Positions 4 to 14 of the item go to 11 to 21 of target, which must hold at least 30
    // characters. Position 22 and the others not named here stay as they were.
    std::memcpy(target + 11, it.code + 4, 11);
    target[23] = it.code[2];
    target[28] = it.code[kCodeQuote];
    target[29] = it.code[kCodeCaseMark];
}

void AdoptSecondaryCode(TranslationContext &context, int item) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    if (Code(*it, 0) == 'g') {
        const unsigned char p4 = Code(*it, 4);
        // Position 26 lies outside the block moved at the end, so the old position 4 is still
        // readable there afterwards.
        SetCode(*it, 26, (p4 == 'v' || p4 == 'z' || p4 == 'm') ? p4 : '0');
        const unsigned char p8 = Code(*it, 8);
        const unsigned char next = CodeAt(context, item + 1, kCodeClass);
        const bool keepF = next == 'm' || (next == 'n' && CodeAt(context, item + 1, 6) == 'p');
        // The new value of position 8 matters through position 19, which lands at 7. With 't' at 8
        // and a noun next, 8 becomes 'g', then 19, and finally 7.
        if (p8 == 't' || p8 == 'b' || (p8 == 'f' && !keepF))
            SetCode(*it, 8, 'g');
        if (Code(*it, 17) == '0' && CharPos(p4, "dym") != 0)
            SetCode(*it, 17, platform::oem866("д")[0]);
        const unsigned char p9 = Code(*it, 9);
        // This and the next test come after the one for '0' and overrule what it wrote to position
        // 17, which ends up at 5.
        if (p9 == 't' || p9 == 'b')
            SetCode(*it, 17, platform::oem866("п")[0]);
        if (p9 == 'g')
            SetCode(*it, 17, 'g');
        SetCode(*it, 19, (next == 'p' || next == '=') ? Code(*it, 7) : Code(*it, 8));
    }
    // Moves positions 15 to 24 down to 3 to 12. All reading of the old values has to be done by
    // now.
    std::memmove(it->code + 3, it->code + 15, 10);
}

void MakeVerbItem(TranslationContext &context, int item) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    SetCode(*it, 0, 'v');
    SelectVariantsByParadigm(context, item, 400, 800, '1');
    // These three are saved because the fill below wipes positions 1 to 14. The old 9 then goes to
    // 8 and the old 10 to 11.
    const unsigned char old3 = Code(*it, 3);
    const unsigned char old9 = Code(*it, 9);
    const unsigned char old10 = Code(*it, 10);
    std::memset(it->code + 1, '0', 14);
    SetCode(*it, 3, old3 == 'm' ? '8' : platform::oem866("щ")[0]);
    SetCode(*it, 8, old9);
    SetCode(*it, 11, old10);
}

void MakeAdverbialParticiple(TranslationContext &context, int item) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    const unsigned char next = CodeAt(context, item + 1, kCodeClass);
    // With 'g' at position 6 and no preposition after it, the item becomes the fixed word
    // "учитывая". Before a "п" item it takes class 'd' and that item becomes 'j'; otherwise it
    // acts as a preposition.
    if (Code(*it, 6) == 'g' && next != 'p') {
        SetItemTranslation(context, item, kFixedTextParadigm, 0, kUchityvaya.data());
        if (next == platform::oem866("п")[0]) {
            SetCodeAt(context, item + 1, kCodeClass, 'j');
            SetCodeAt(context, item + 1, kCodeFeature, 'j');
            SetCode(*it, 0, 'd');
        } else {
            SetCode(*it, 0, 'p');
            SetCode(*it, 4, '0');
            SetCode(*it, 3, '3');
        }
        return;
    }
    // First the alternatives with a paradigm from 301 to 399 go, then those without a form of
    // class '1'. Each step keeps everything if it would leave nothing.
    SelectVariantsByParadigm(context, item, 300, 400, ' ');
    char ignored = 0;
    SelectGroupsByVerbForm(context, item, '1', 0, ignored);
    ResolveGroupMarkers(context, item, ' ');
    const int verbBase = ParadigmRanges().verbBase;
    // Sets form 163, which the form table puts in class '2' and MakeParticipialAdverb later turns
    // into 113.
    for (int k = 0; k < kItemPairs; ++k)
        if (it->paradigms[k] > verbBase)
            it->forms[k] = 163;
    SetCode(*it, 0, 'e');
    SetCode(*it, 1, platform::oem866("ш")[0]);
}

void MakeParticipialAdverb(TranslationContext &context, int item, char &out) {
    out = '4';
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    // Drops the alternatives of class '1' first; the caller learns from out which class remained,
    // or '4' if none did.
    SelectGroupsByVerbForm(context, item, ' ', 0, out);
    SetCode(*it, 0, 'e');
    // 'x' at position 15 asks for paradigms 301 to 399, anything else for 401 to 799.
    if (Code(*it, 15) == 'x')
        SelectVariantsByParadigm(context, item, 300, 400, '1');
    else
        SelectVariantsByParadigm(context, item, 400, 800, '1');
    ResolveGroupMarkers(context, item, ' ');
    if (Code(*it, 1) == 'e')
        SelectVariantsByParadigm(context, item, 300, 400, ' ');
    SetCode(*it, 2, '0');
    SetCode(*it, 0, 'd');
    SetCode(*it, 1, 'j');
    SetCode(*it, 3, '0');
    SetCode(*it, 5, '0');
    SetCode(*it, 8, '0');
    const Ranges r = ParadigmRanges();
    for (int k = 0; k < kItemPairs; ++k) {
        const int p = it->paradigms[k];
        // Adjective parts get form 30. For verb parts 163 becomes 113, 21 becomes 3, and each
        // other form becomes 1003.
        if (p > r.adjectiveBase && p < r.verbBase) {
            FilterGroupsByMarker(context, 1, 'w', item);
            it->forms[k] = 30;
        } else if (p > r.verbBase && p < r.verbEnd) {
            std::int16_t &form = it->forms[k];
            form = form == 163 ? 113 : form == 21 ? 3 : 1003;
        }
    }
}

void CommitParticipialPhrase(TranslationContext &context, std::int16_t &participle,
                             int introducing) {
    char ignored = 0;
    MakeParticipialAdverb(context, participle, ignored);
    // The exclusive bounds leave just paradigm 32000. With feature 'l' the introducing item keeps
    // the alternatives that have it; otherwise those are dropped.
    SelectVariantsByParadigm(context, introducing, 31999, 32001,
                             CodeAt(context, introducing, kCodeFeature) == 'l' ? '1' : ' ');
    SentenceItem *p = WritableItem(context, participle);
    if (CodeAt(context, introducing, 4) == 'w' && p != nullptr) {
        SetItemTranslation(context, introducing, kFixedTextParadigm, 0, "");
        // The last character, normally the closing '#', is cut so that "&ли" joins the last
        // alternative as one more part. That part needs a pair, which goes into the first slot
        // with paradigm 0.
        const std::size_t length = StrLen(p->text);
        if (length > 0)
            p->text[length - 1] = 0;
        rupair::ConcatStrings(p->text, kLi.data(), p->text, kTextSize);
        for (int k = 0; k < kItemPairs; ++k) {
            if (p->paradigms[k] == 0) {
                p->paradigms[k] = kFixedTextParadigm;
                p->forms[k] = 0;
                break;
            }
        }
        SetCodeAt(context, introducing, kCodeClass, 'd');
    }
    // The negation may sit on the introducing word or on a 'd' item right before the participle.
    // Either way it moves into the text of the participle.
    if (p != nullptr && (CodeAt(context, introducing, 2) == 'f' ||
                         (CodeAt(context, participle - 1, kCodeClass) == 'd' &&
                          CodeAt(context, participle - 1, 2) == 'f')))
        rupair::ConcatStrings(kNe.data(), p->text, p->text, kTextSize);
    const unsigned char after2 = CodeAt(context, participle + 2, kCodeClass);
    if (CodeAt(context, participle + 1, kCodeClass) == 'c' && (after2 == 'z' || after2 == 'e')) {
        // The participle after a conjunction is converted as well. The parameter is a reference,
        // so the caller also sees the position two items on, and the entry below spans everything
        // from the introducing item to there.
        participle = static_cast<std::int16_t>(participle + 2);
        MakeParticipialAdverb(context, participle, ignored);
    }
    CommitItem(context, ReadItem(context, participle).code, introducing, participle);
}

} // namespace erxlat
