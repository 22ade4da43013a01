/*
 * Rewrites the stored translations of sentence items for four rules: a verb's preposition, an
 * adverb merged into the next word, the verb form after a que-link, and the pronoun behind a
 * question's verb. Most edits load an item into a VariantTable, change its parts, and store text,
 * paradigms and form codes back together, so that the three stay in step. The rules also read and
 * set single positions of an item's code, which other clause rules test later. The four entry
 * points do not call one another; they share the helpers in the unnamed namespace.
 */
#include "clause/clause_rule_ops.h"

#include "clause/clause_access.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/variant_table.h"
#include "platform/oem_literal.h"
#include "wordclass/rule_helpers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kMasculineMark = '\x17';
constexpr char kFeminineMark = '\x11';
constexpr int kQueForm = 34;
// Form codes above this carry a flag on top of the plain form: 1036 is form 36 with the flag.
constexpr int kSlotFlag = 1000;

// An index outside the clause gives false, so callers can ask about a neighbour such as a - 1
// without a bounds check of their own.
bool IsClass(const TranslationContext &context, int i, const char *set) {
    return Valid(context, i) && In(Cls(context, i), set);
}

// The article a superlative or counted adverb takes before the word it joins ("le plus",
// "d'une façon").
std::string AdverbForMark(TranslationContext &context, int d, char mark) {
    // The text is cut at the first '#', its end mark, because it will stand in the middle of
    // another word's text.
    std::string text = TextOf(context, d);
    const std::size_t end = text.find('#');
    if (end != std::string::npos)
        text.resize(end);
    const bool masculine = mark == kMasculineMark;
    // Position 7 decides the article: 's' puts one in front, 'c' exchanges the one the text begins
    // with. It is set to '0' afterwards, so a second call on the same item adds no second article.
    if (At(context, d, 7) == 's') {
        text = (masculine ? "le " : "la ") + text;
        Put(context, d, 7, '0');
    } else if (At(context, d, 7) == 'c') {
        // The bare "d'" has to come last, as it also begins the two longer articles: tried first,
        // it would cut "d'un ton" to "un ton". With the feminine mark, "de façon" loses its three
        // characters "de " and becomes "d'une façon".
        for (const char *start : {"d'une ", "d'un ", "de ", "d'"}) {
            if (text.compare(0, std::strlen(start), start) == 0) {
                text = (masculine ? "d'un " : "d'une ") + text.substr(std::strlen(start));
                break;
            }
        }
        Put(context, d, 7, '0');
    }
    return text;
}

// Removes every copy of this one mark and leaves the other mark alone. The result is never longer
// than the text it came from, so nothing is cut on the way back.
void DeleteMark(TranslationContext &context, int a, char mark) {
    SentenceItem *item = Item(context, a);
    if (item == nullptr)
        return;
    std::string text = item->text;
    std::erase(text, mark);
    std::strncpy(item->text, text.c_str(), sizeof item->text - 1);
}

// The verb of group g: its head when the head is the verb, else the nearest verb item before
// it in the group whose text is not "ne#"; 0 when none.
int GroupVerb(const TranslationContext &context, int g) {
    // Position 194 of the head's code tells whether the head is itself the verb ('0' or blank).
    // Otherwise the search runs backwards, no further than the group's first item and never to
    // item 0.
    const int h = HeadOf(context, g);
    const char c = At(context, h, 194);
    if (c == '0' || c == ' ')
        return Valid(context, h) ? h : 0;
    for (int i = h - 1; i >= ValueOf(context, g) && i >= 1; --i)
        if (IsClass(context, i, "vie") && ItemTranslationIs(context, i, "ne#") == 0)
            return i;
    return 0;
}

std::int16_t QueForm(std::int16_t slot) {
    // The flag survives and the form is replaced: 6 becomes 34, while 1006 becomes 1034.
    return static_cast<std::int16_t>(slot < kSlotFlag + 1 ? kQueForm : kSlotFlag + kQueForm);
}

// Both ends are exclusive, so a literal pair or another word class in the same item is not taken
// for a verb.
bool InVerbRange(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.verbBase < p && p < b.verbEnd;
}

// The defaults describe a literal word, so a Pronoun built from a text alone needs no paradigm or
// slot.
struct Pronoun {
    std::string text;
    std::int16_t paradigm = kLiteral;
    std::int16_t slot = 0;
};

// The pronoun a question puts behind its verb, taken out of the subject item when it is a
// pronoun of its own; false when the subject pronoun has not exactly one part.
bool TakeInvertedPronoun(TranslationContext &context, int s, int h, Pronoun &pronoun, bool &taken) {
    // taken tells the caller that the subject item has lost its pronoun, which must then be put in
    // elsewhere. It stays false for a pronoun made up from the verb's agreement, where the subject
    // keeps its text.
    taken = false;
    // A question word as the subject ("who") stands before the verb with no pronoun behind it:
    // «Qui est le professeur ?», not «Qui est-il le professeur ?».
    if (IsClass(context, s, "j"))
        return false;
    const bool fixed = In(At(context, s, 192), "bcd");
    if (IsClass(context, s, "m") &&
        (fixed || (ItemTranslationIs(context, s, "cela#") == 0 && At(context, s, 6) == 'p'))) {
        feframework::VariantTable table = NewVariantTable();
        LoadItemVariantTable(context, table, s);
        if (table.PartCount() != 1)
            return false;
        // Copied before RemovePart, which takes this part out of the table. A fixed pronoun is
        // still removed from the subject, but «il» stands for it behind the verb.
        pronoun = {table.parts[0].text, table.parts[0].paradigm, table.parts[0].formCode};
        if (fixed)
            pronoun = {"il"};
        table.RemovePart(0);
        SentenceItem *item = Item(context, s);
        table.Store(item->text, item->paradigms, item->formCodes);
        taken = true;
        return true;
    }
    // The letters sit on the verb's head. In position 164 'm' means plural, not masculine: 'f'
    // with 'm' gives «elles», 'f' without it «elle».
    const bool feminine = At(context, h, 162) == 'f';
    const bool plural = At(context, h, 164) == 'm';
    pronoun = {feminine ? (plural ? "elles" : "elle") : (plural ? "ils" : "il")};
    return true;
}

} // namespace

void GovernedPrepositionOfVerb(TranslationContext &context, const char *code, std::int16_t &value,
                               char (&text)[kItemPrepositionText + 1], int g) {
    // Emptied first, so that every early return reads as no preposition. When code[18] rules a
    // preposition out, value keeps what the caller put in it, so callers set it beforehand.
    text[0] = '\0';
    if (code == nullptr || code[18] == '0' || code[18] == 'i')
        return;
    if (code[15] == 'f') {
        // Here the answer is in value alone; a caller that looks just at the text sees no
        // preposition.
        value = 3;
        return;
    }
    const int h = HeadOf(context, g);
    ItemPrepositionForCode(context, code[15], h, value, text);
    if (std::strcmp(text, "en") == 0 && IsClass(context, h, "n"))
        Put(context, h, 9, 'X');
}

void MergeAdverbAtMark(TranslationContext &context, int a) {
    const char *text = TextOf(context, a);
    // The masculine mark is looked for first, so a text with both marks is treated as masculine.
    const char mark = std::strchr(text, kMasculineMark) != nullptr  ? kMasculineMark
                      : std::strchr(text, kFeminineMark) != nullptr ? kFeminineMark
                                                                    : '\0';
    if (mark == '\0')
        return;
    const int d = a - 1;
    // The adverb must be the item directly before, with one of four letters at position 5.
    // Otherwise the mark has to go, since it is a control byte and not part of the word.
    if (!IsClass(context, d, "d") || !In(At(context, d, 5), "gbdv")) {
        DeleteMark(context, a, mark);
        return;
    }
    // Comes before the text is read, because the tests below must see the adverb as it stands
    // after the filter.
    FilterGroupsByMarker(context, 1, '=', d);
    // An adverb of two words does not fit one mark: it stays where it stands.
    const std::string first = TextOf(context, d);
    // Looks no further than the first '#', so a '&' in a later variant does not stop the merge.
    if (first.substr(0, first.find('#')).find('&') != std::string::npos) {
        DeleteMark(context, a, mark);
        return;
    }
    const std::string adverb = AdverbForMark(context, d, mark);
    feframework::VariantTable table = NewVariantTable();
    LoadItemVariantTable(context, table, a);
    bool merged = false;
    // Tries the parts in order until one with a mark has been stored. The adverb takes the place
    // of the mark byte itself and no blanks are added, so those around it come from the part's own
    // text.
    for (int z = 0; z < table.PartCount() && !merged; ++z) {
        const std::string part = table.parts[z].text;
        const std::size_t at = part.find(mark);
        if (at == std::string::npos)
            continue;
        const std::string joined = part.substr(0, at) + adverb + part.substr(at + 1);
        table.SetPartText(z, joined.c_str(), -1);
        SentenceItem *item = Item(context, a);
        merged = table.Store(item->text, item->paradigms, item->formCodes) != 0;
    }
    if (!merged) {
        // The word with the adverb would not fit its 86 characters.
        DeleteMark(context, a, mark);
        return;
    }
    // The adverb now speaks from inside item a; its own item is emptied so that it is not said
    // twice.
    SetItemTranslation(context, d, kLiteral, 0, "");
}

int ApplyQueLinkRule(TranslationContext &context, int g) {
    const int e = GroupVerb(context, g);
    if (e == 0)
        return 0;
    const int v = ValueOf(context, g);
    SentenceItem *first = Item(context, v);
    // Three cases follow. Here one item changes, either the first item's first pair or the verb's
    // own pairs; for 'm' or 'h' at position 4 it is the first item's first pair; otherwise every
    // item up to the verb is walked.
    if (At(context, e, 3) == 'r' && At(context, e, 6) != 'p' && At(context, e, 4) == '0') {
        if (At(context, e, 5) != '0') {
            if (first != nullptr && first->formCodes[0] != 36)
                first->formCodes[0] = kQueForm;
        } else if (SentenceItem *verb = Item(context, e)) {
            // A paradigm of 0 ends the pairs of an item, and kRecordPairs bounds the search when
            // all are in use.
            for (int j = 0; j < feframework::kRecordPairs && verb->paradigms[j] != 0; ++j)
                if (InVerbRange(verb->paradigms[j]) && verb->formCodes[j] != 41)
                    verb->formCodes[j] = QueForm(verb->formCodes[j]);
        }
        return 1;
    }
    if (In(At(context, e, 4), "mh")) {
        if (first != nullptr)
            first->formCodes[0] = kQueForm;
        return 1;
    }
    const std::int16_t base = Tables().bounds.verbBase;
    bool last = false;
    for (int i = v; i <= e && !last; ++i) {
        feframework::VariantTable table = NewVariantTable();
        LoadItemVariantTable(context, table, i);
        for (int k = 0; k >= 0 && k < table.PartCount(); k = table.NextGroup(k)) {
            for (int z = k; z <= table.GroupLastPart(k); ++z) {
                feframework::VariantTablePart &part = table.parts[z];
                if (IsVerbParadigm(part.paradigm) == 0)
                    continue;
                const std::int16_t f = part.formCode;
                // These forms, plain or flagged, stay, and the break also spares the rest of the
                // group: «que» changes the verb before a participle, not the participle.
                if (f == 36 || f == 41 || f == 1036 || f == 1041)
                    break;
                part.formCode = QueForm(f);
                // After one of these two paradigms the later verb parts of the group keep their
                // forms. last stops the walk over items, but the other groups of this item are
                // still handled, so its variants agree.
                if (part.paradigm == base + 100 || part.paradigm == base + 101) {
                    last = true;
                    break;
                }
            }
        }
        SentenceItem *item = Item(context, i);
        table.Store(item->text, item->paradigms, item->formCodes);
    }
    return 1;
}

void InvertSubjectPronoun(TranslationContext &context, int g) {
    const int subjectGroup = Current(context).subjectGroup;
    const int s = HeadOf(context, subjectGroup);
    const int v = ValueOf(context, g);
    const int h = HeadOf(context, g);
    // French says «puis-je», not «peux-je». The text is changed before the loop below, which loads
    // this item again to place the pronoun.
    if (v < h && IsClass(context, v, "v") && Sub(context, v) == '3' && At(context, v, 3) == '1' &&
        At(context, v, 6) == 'r' && IsClass(context, s, "m") && At(context, s, 11) == '\xEF')
        SetItemTranslation(context, v, static_cast<std::int16_t>(Tables().bounds.verbBase + 149), 3,
                           "puis");
    Pronoun pronoun;
    bool taken = false;
    if (!TakeInvertedPronoun(context, s, h, pronoun, taken))
        return;
    // The first item with a verb part gets the pronoun and ends the loop; items without one are
    // passed over.
    for (int i = std::max(v, 1); i <= h; ++i) {
        feframework::VariantTable table = NewVariantTable();
        LoadItemVariantTable(context, table, i);
        std::vector<int> verbs; // the verb part of each group that has one
        bool agreed = true;
        for (int k = 0; k >= 0 && k < table.PartCount(); k = table.NextGroup(k)) {
            for (int z = k; z <= table.GroupLastPart(k); ++z) {
                if (IsVerbParadigm(table.parts[z].paradigm) == 0)
                    continue;
                if (!verbs.empty()) {
                    const feframework::VariantTablePart &a = table.parts[verbs.front()];
                    const feframework::VariantTablePart &b = table.parts[z];
                    // agreed means that each group has the same verb at the same distance from its
                    // start. The first group starts at part 0, so verbs.front() is that distance;
                    // a group without a verb also clears agreed.
                    agreed = agreed && z - k == verbs.front() && a.paradigm == b.paradigm &&
                             a.formCode == b.formCode && std::strcmp(a.text, b.text) == 0;
                }
                verbs.push_back(z);
                break;
            }
            if (verbs.empty() || verbs.back() < k)
                agreed = false;
        }
        if (verbs.empty())
            continue;
        // From the last group back, so that the earlier parts keep their numbers.
        for (auto z = verbs.rbegin(); z != verbs.rend(); ++z)
            table.InsertPart(*z, pronoun.text.c_str(), pronoun.paradigm, pronoun.slot, true);
        SentenceItem *item = Item(context, i);
        if (taken && subjectGroup < g - 1 && agreed) {
            // The verb goes to the subject's place with its pronoun: one verb for all groups.
            const feframework::VariantTablePart verb = table.parts[verbs.front()];
            for (auto z = verbs.rbegin(); z != verbs.rend(); ++z) {
                // Each pronoun put behind an earlier verb moved this one by a part. With verbs at
                // 0 and 2, the second now stands at 2 + 1 = 3 and its pronoun at 4. The pronoun
                // goes first, then the verb, from the last group back, so the other numbers hold.
                const int at = *z + static_cast<int>(z.base() - verbs.begin()) - 1;
                table.RemovePart(at + 1);
                table.RemovePart(at);
            }
            feframework::VariantTable subject = NewVariantTable();
            LoadItemVariantTable(context, subject, s);
            // Both go in at part 0, the pronoun first, so that the verb ends up before it.
            subject.InsertPart(0, pronoun.text.c_str(), pronoun.paradigm, pronoun.slot, false);
            subject.InsertPart(0, verb.text, verb.paradigm, verb.formCode, false);
            SentenceItem *target = Item(context, s);
            subject.Store(target->text, target->paradigms, target->formCodes);
            Put(context, s, 2, 'I');
        } else {
            // The 'I' belongs on the item that now holds verb and pronoun: this one, or the
            // subject's head in the branch above.
            Put(context, i, 2, 'I');
        }
        table.Store(item->text, item->paradigms, item->formCodes);
        return;
    }
}

} // namespace efxlat
