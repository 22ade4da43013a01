/*
 * Edits item texts together with the pairs that tell how each word is inflected. A text is a row
 * of alternatives, each closed by '#', with '&' between the words of one alternative; pair j
 * belongs to the j-th word counted through the whole text, up to ten. Operations that drop or add
 * words build a new text and pair list and save both at once through Store, or shift the two in
 * step. Those that only change forms walk the text or the pairs in place. PushOrderedItem stands
 * apart and adds an entry to the order list.
 */
#include "item_services.h"

#include "module_messages.h"
#include "module_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace regenmod {

namespace {

constexpr int kPairs = kSlotTriples - 1; // pairs 1..10
constexpr std::int16_t kVerbBase = 17;

bool IsWordEnd(char c, bool bracketEndsWord) {
    return c == '#' || c == '&' || (bracketEndsWord && c == ']');
}

std::int16_t VerbBound() {
    return Tables().flex.Bound(kVerbBase);
}

// Writes text and pairs into the item when the text fits its slot.
bool Store(SynthesisContext &context, int item, std::string_view text, const ItemPairs &pairs) {
    // A text that is too long is refused whole: the old text and the old pairs both stay, so words
    // and pairs cannot fall out of step. The functions without a result do not report this. The
    // item number must have been checked by the caller.
    if (static_cast<int>(text.size()) > kMaxTextLength)
        return false;
    auto &slot = context.workArea->texts[item];
    std::memcpy(slot.data(), text.data(), text.size());
    slot[text.size()] = 0;
    context.workArea->pairs[item] = pairs;
    return true;
}

// Takes off one blank at most and writes into the caller's buffer, so a string literal must not be
// passed.
void RemoveTrailingBlank(char *word) {
    if (word == nullptr)
        return;
    const std::size_t length = std::strlen(word);
    if (length > 0 && word[length - 1] == ' ')
        word[length - 1] = 0;
}

// The group walk: for every word a test that may set the group's mark, for
// every group a decision whether it stays. An appended word may follow every
// group's last word.
struct GroupWalk {
    // When set, ']' also ends a word, so the pair count moves on there as well; it never ends a
    // group.
    bool bracketEndsWord = false;
    // Called for word j (1-based, pairs only up to the tenth); may set mark.
    virtual void TestWord(const ItemPairs &pairs, int j, char *mark) = 0;
    virtual bool Keeps(char mark) = 0;
    // An extra word to end each kept group with; null for none.
    const char *appended = nullptr;
    PairTriple appendedPair{};
    virtual ~GroupWalk() = default;

    int Run(SynthesisContext &context, int item) {
        if (!IsEditableItem(context, item))
            return 0;
        const char *text = context.workArea->texts[item].data();
        const ItemPairs &pairs = context.workArea->pairs[item];
        ItemPairs result{};
        std::string out;
        int j = 1;
        int resultPair = 1;
        int groupStart = 0;
        int groupFirstWord = 1;
        char mark = ' ';
        for (int i = 0; text[i] != 0; ++i) {
            if (!IsWordEnd(text[i], bracketEndsWord))
                continue;
            TestWord(pairs, j, &mark);
            ++j;
            if (text[i] != '#')
                continue;
            if (Keeps(mark)) {
                out.append(text + groupStart, i - groupStart);
                // Pairs move along with their words: dropping the first group of "a&b#c#" leaves
                // "c#", and pair 3 becomes pair 1. Words past the tenth stay in the text but have
                // no pair.
                for (int w = groupFirstWord; w < j; ++w, ++resultPair)
                    if (w <= kPairs && resultPair <= kPairs)
                        result[resultPair] = pairs[w];
                if (appended != nullptr) {
                    out += '&';
                    out += appended;
                    if (resultPair <= kPairs)
                        result[resultPair] = appendedPair;
                    ++resultPair;
                }
                out += '#';
            }
            // Pair 10 keeps the caller's value while no word owns it.
            if (j < 11 && resultPair < 11)
                result[kPairs] = pairs[kPairs];
            groupStart = i + 1;
            groupFirstWord = j;
            mark = ' ';
        }
        // If no group was kept, the item is not emptied but left as it was, and 0 is returned.
        // Text after the last '#' belongs to no group and is missing from a stored result.
        if (out.empty())
            return 0;
        return Store(context, item, out, result) ? 1 : 0;
    }
};

// Both bounds are exclusive. A wanted mark of '1' keeps the groups with a word whose paradigm lies
// between them, a blank keeps the groups without one.
struct ParadigmWalk : GroupWalk {
    std::int16_t low;
    std::int16_t high;
    char wanted;
    ParadigmWalk(std::int16_t l, std::int16_t h, char m) : low(l), high(h), wanted(m) {}
    void TestWord(const ItemPairs &pairs, int j, char *mark) override {
        if (j <= kPairs && pairs[j].paradigm > low && pairs[j].paradigm < high)
            *mark = '1';
    }
    bool Keeps(char mark) override { return mark == wanted; }
};

struct FormWalk : GroupWalk {
    std::int16_t form;
    explicit FormWalk(std::int16_t f) : form(f) { bracketEndsWord = true; }
    void TestWord(const ItemPairs &pairs, int j, char *mark) override {
        if (j <= kPairs && pairs[j].form == form)
            *mark = '1';
    }
    bool Keeps(char mark) override { return mark == '1'; }
};

struct AppendWalk : GroupWalk {
    void TestWord(const ItemPairs &, int, char *) override {}
    bool Keeps(char) override { return true; }
};

} // namespace

// Item numbers start at 1, so 0, which the searches elsewhere use for "not found", is refused and
// the edit does nothing.
bool IsEditableItem(const SynthesisContext &context, int item) {
    return context.workArea != nullptr && item >= 1 && item <= kLastWorkSlot;
}

int SelectVariantsByParadigm(SynthesisContext &context, int item, std::int16_t low,
                             std::int16_t high, char mark) {
    ParadigmWalk walk(low, high, mark);
    return walk.Run(context, item);
}

void KeepGroupsWithForm(SynthesisContext &context, int item, std::int16_t form) {
    FormWalk walk(form);
    // The result is ignored: if no group has a word with this form, all alternatives remain.
    walk.Run(context, item);
}

// With marker '@', the text "a@#b#" becomes "a#" when keep is set, and "b#" with the old pair 2 as
// its first when keep is 0. Only the first marker in a group is taken out. A return of 0 means
// that the item was not changed.
int FilterGroupsByMarker(SynthesisContext &context, int keep, char marker, int item) {
    if (!IsEditableItem(context, item))
        return 0;
    // The groups are read in place and the kept ones copied out without their marker: the
    // result is never longer than the text.
    const char *text = context.workArea->texts[item].data();
    const std::size_t length = strnlen(text, kSlotTextSize - 1);
    if (std::memchr(text, marker, length) == nullptr) {
        // Keeping the marked groups of a text without the marker keeps none:
        // the item stays as it is.
        if (keep != 0)
            return 0;
        // Dropping them keeps every group: the text stays, and of the pairs
        // those of its words and pair 10, as the rebuilt list below holds them.
        if (length == 0 || text[length - 1] != '#')
            return 0;
        int words = 0;
        for (std::size_t k = 0; k < length; ++k)
            if (text[k] == '#' || text[k] == '&')
                ++words;
        ItemPairs &kept = context.workArea->pairs[item];
        kept[0] = {};
        for (int w = words + 1; w < kPairs; ++w)
            kept[w] = {};
        context.workArea->texts[item][length] = 0;
        return 1;
    }
    const ItemPairs &pairs = context.workArea->pairs[item];
    ItemPairs result{};
    std::array<char, kSlotTextSize> out;
    std::size_t outLength = 0;
    int word = 0;       // words of the text passed so far
    int resultWord = 0; // words of the result so far
    for (std::size_t start = 0; start < length;) {
        const void *hash = std::memchr(text + start, '#', length - start);
        // A tail without '#' refuses the whole edit, whereas GroupWalk leaves such a tail out and
        // stores the rest.
        if (hash == nullptr)
            return 0;
        // The group is text[start, end]; end is its '#'.
        const auto end = static_cast<std::size_t>(static_cast<const char *>(hash) - text);
        int words = 1;
        std::size_t at = end;
        for (std::size_t k = start; k < end; ++k) {
            if (text[k] == '&')
                ++words;
            if (at == end && marker != 0 && text[k] == marker)
                at = k;
        }
        const bool found = at < end;
        // True when just one of the two holds: a marked group while marked ones are to go, or an
        // unmarked group while only marked ones are to stay.
        const bool drop = found != (keep != 0);
        if (!drop) {
            for (std::size_t k = start; k <= end; ++k)
                if (!found || k != at)
                    out[outLength++] = text[k];
            for (int w = 1; w <= words; ++w)
                if (word + w <= kPairs && resultWord + w <= kPairs)
                    result[resultWord + w] = pairs[word + w];
            resultWord += words;
        }
        word += words;
        // The same condition for pair 10 as in GroupWalk, written for counts that start at 0
        // instead of 1.
        if (word < kPairs && resultWord < kPairs)
            result[kPairs] = pairs[kPairs];
        start = end + 1;
    }
    if (outLength == 0)
        return 0;
    return Store(context, item, std::string_view(out.data(), outLength), result) ? 1 : 0;
}

void SetItemTranslation(SynthesisContext &context, int item, std::int16_t paradigm,
                        std::int16_t form, const char *text) {
    if (text == nullptr) {
        ShowModuleBox("FF2: osn = null", "FF2");
        text = "";
    }
    if (!IsEditableItem(context, item))
        return;
    // Works on a copy, so a text that Store refuses leaves the pairs untouched as well. The new
    // text is one alternative: "us" is stored as "us#". Pairs 2 and 3 are cleared, the later ones
    // keep their values, and so does the spare field of pair 1.
    ItemPairs pairs = context.workArea->pairs[item];
    pairs[1] = {pairs[1].spare, paradigm, form};
    pairs[2].paradigm = pairs[2].form = 0;
    pairs[3].paradigm = pairs[3].form = 0;
    Store(context, item, std::string(text) + '#', pairs);
}

void SetAllFormCodes(SynthesisContext &context, int item, std::int16_t form) {
    if (!IsEditableItem(context, item))
        return;
    for (int j = 1; j <= kPairs; ++j)
        context.workArea->pairs[item][j].form = form;
}

void ShiftVerbFormCode(SynthesisContext &context, int item, std::int16_t delta) {
    if (!IsEditableItem(context, item))
        return;
    const char *text = context.workArea->texts[item].data();
    ItemPairs &pairs = context.workArea->pairs[item];
    const std::int16_t bound = VerbBound();
    bool groupDone = false;
    int j = 1;
    for (int i = 0; text[i] != 0; ++i) {
        if (!IsWordEnd(text[i], false))
            continue;
        // Only the first verb word of each alternative is shifted. In "be&gone#go#", with verb
        // paradigms throughout, words 1 and 3 get the delta and word 2 keeps its form. The bound
        // itself counts as a verb paradigm.
        if (!groupDone && j <= kPairs && pairs[j].paradigm != kFixedParadigm &&
            pairs[j].paradigm >= bound) {
            pairs[j].form = static_cast<std::int16_t>(pairs[j].form + delta);
            groupDone = true;
        }
        if (text[i] == '#')
            groupDone = false;
        ++j;
    }
}

void SetVerbFormCodes(SynthesisContext &context, int item, std::int16_t form) {
    if (!IsEditableItem(context, item))
        return;
    const std::int16_t bound = VerbBound();
    for (int j = 1; j <= kPairs; ++j) {
        PairTriple &pair = context.workArea->pairs[item][j];
        if (pair.paradigm < bound || pair.paradigm >= kFixedParadigm)
            continue;
        // A form above 1000 keeps that offset when it gets a small new form: 1004 set to 5 becomes
        // 1005. A new form of 1000 or more is stored as given.
        const bool keepMark = pair.form > 1000 && form < 1000;
        pair.form = static_cast<std::int16_t>(keepMark ? form + 1000 : form);
    }
}

void AppendWordToGroups(SynthesisContext &context, int item, char *word, std::int16_t paradigm,
                        std::int16_t form) {
    if (word == nullptr)
        return;
    RemoveTrailingBlank(word);
    AppendWalk walk;
    // The word ends every alternative: "cold#warm#" with "more" becomes "cold&more#warm&more#",
    // and the new pair takes places 2 and 4. If the result is too long, nothing is added.
    walk.appended = word;
    walk.appendedPair = {0, paradigm, form};
    walk.Run(context, item);
}

void PrependWord(SynthesisContext &context, int item, const char *word, std::int16_t paradigm,
                 std::int16_t form) {
    if (word == nullptr || !IsEditableItem(context, item))
        return;
    const ItemPairs &old = context.workArea->pairs[item];
    ItemPairs pairs = old;
    // Pairs 1 to 9 move up by one to make room. The old pair 10 is overwritten only if pair 9 has
    // a paradigm.
    if (old[9].paradigm != 0)
        pairs[10] = old[9];
    for (int j = 9; j >= 2; --j)
        pairs[j] = old[j - 1];
    pairs[1] = {old[1].spare, paradigm, form};
    // The word goes before the first alternative only: "it" and "cold#warm#" give "it&cold#warm#".
    // An empty word is valid and yields "&cold#warm#", a first word without text that still owns a
    // pair.
    Store(context, item, std::string(word) + '&' + context.workArea->texts[item].data(), pairs);
}

void PrependWordAtEntry(SynthesisContext &context, int entry, const char *word,
                        std::int16_t paradigm, std::int16_t form) {
    if (entry < 1 || entry >= kOrderEntries)
        return;
    // orderItems holds the last item of each entry, so the first item of an entry is one past the
    // end of the entry before it: if entry 2 ends at item 5, entry 3 starts at item 6.
    PrependWord(context, context.orderItems[entry - 1] + 1, word, paradigm, form);
}

void RemoveFirstWord(std::span<char> text, ItemPairs &pairs) {
    if (text.empty())
        return;
    const std::size_t length = strnlen(text.data(), text.size());
    char *amp = static_cast<char *>(std::memchr(text.data(), '&', length));
    if (amp == nullptr)
        return;
    const std::size_t cut = static_cast<std::size_t>(amp - text.data()) + 1;
    // Source and target overlap, hence memmove. "will&be&known#" becomes "be&known#" and the pairs
    // move down by one, pair 10 keeping its value. A text without '&' is left alone, so a lone
    // word is never removed.
    std::memmove(text.data(), text.data() + cut, length - cut);
    text[length - cut] = 0;
    for (int j = 1; j <= 9; ++j)
        pairs[j] = pairs[j + 1];
}

void RemoveFirstWordOfItem(SynthesisContext &context, int item) {
    if (!IsEditableItem(context, item))
        return;
    RemoveFirstWord(context.workArea->texts[item], context.workArea->pairs[item]);
}

int RemoveWordWithForm(std::span<char> text, ItemPairs &pairs, const char *word,
                       std::int16_t form) {
    if (text.empty() || word == nullptr)
        return 0;
    const std::string source(text.data(), strnlen(text.data(), text.size()));
    std::string out;
    ItemPairs result{};
    int j = 0;
    int kept = 0;
    bool changed = false;
    bool groupHasWords = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (!IsWordEnd(source[i], false))
            continue;
        ++j;
        const std::string current = source.substr(start, i - start);
        const bool remove = j <= kPairs && pairs[j].form == form && current == word;
        if (remove) {
            changed = true;
            // The word ended its group: the kept word before it now does.
            if (source[i] == '#' && groupHasWords)
                out.back() = '#';
        } else {
            out += current;
            out += source[i];
            if (j <= kPairs && ++kept <= kPairs)
                result[kept] = pairs[j];
            groupHasWords = source[i] == '&';
        }
        if (source[i] == '#')
            groupHasWords = false;
        start = i + 1;
    }
    // Removing every word would leave an empty text, so that case counts as no change and returns
    // 0. A changed text is shorter than the old one, so it fits the span.
    if (!changed || out.empty())
        return 0;
    if (j < kPairs && kept < kPairs)
        result[kPairs] = pairs[kPairs];
    std::memcpy(text.data(), out.c_str(), out.size() + 1);
    pairs = result;
    return 1;
}

void PrefixWordToText(char *word, std::span<char> text, std::int16_t paradigm) {
    if (word == nullptr || text.empty())
        return;
    RemoveTrailingBlank(word);
    // Copied because the result is written over the same span. The word is joined with a blank, or
    // directly before punctuation, never with '&', so the pairs need no shift: "than" and "he#"
    // give "than he#". An empty text "#" or "@#" is replaced by the word itself.
    const std::string old(text.data(), strnlen(text.data(), text.size() - 1));
    std::string out;
    if (old == "#" || old == "@#")
        out = std::string(word) + (paradigm == kFixedParadigm ? "#" : " #");
    else if (!old.empty() && std::strchr(".,:;!?", old[0]) != nullptr)
        out = word + old;
    else
        out = std::string(word) + ' ' + old;
    if (out.size() + 1 > text.size())
        return;
    std::memcpy(text.data(), out.c_str(), out.size() + 1);
}

int HasSeveralWords(const char *text) {
    return text != nullptr && std::strchr(text, '&') != nullptr ? 1 : 0;
}

void PushOrderedItem(SynthesisContext &context, std::int16_t item, const char *code) {
    if (code == nullptr || context.orderLength >= kOrderCapacity)
        return;
    // Entries count from 1, so the length is raised first and is then the index of the new entry.
    // A full list drops the item without notice. Byte 0 of the code is not copied, and the
    // caller's code must be at least kOrderCodeSize bytes long.
    ++context.orderLength;
    context.orderItems[context.orderLength] = item;
    std::memcpy(context.orderCodes[context.orderLength].data() + 1, code + 1, kOrderCodeSize - 1);
}

} // namespace regenmod
