// The words the verb-group actions put into a group: the negation "не"
// moved onto the auxiliary item, the auxiliaries "б" and "долж", and the
// complements that a verb such as "make" merges into itself.
#include "wordclass/verb_group.h"

#include "data_files.h"
#include "wordclass/item_tests.h"
#include "wordclass/verb_rule_items.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

using verbrules::Items;

// OEM 866 gives this letter a single byte above 0x7F. It is held as unsigned char and cast to char
// only when stored, so comparisons do not depend on whether plain char is signed.
constexpr unsigned char kNegationMark = platform::oem866("я")[0];

constexpr auto kNotHash = platform::oem866("не#");
constexpr auto kNotBlank = platform::oem866("не ");
constexpr auto kBlankNotBlank = platform::oem866(" не ");
constexpr auto kBe = platform::oem866("б");
constexpr auto kNotBe = platform::oem866("не б");
// The & splits the text into two inflected parts. AppendBeDolzh gives each part its own paradigm
// and form slot: slot 0 for "б", slot 1 for "долж".
constexpr auto kBeDolzh = platform::oem866("б&долж#");
constexpr auto kDolzh = platform::oem866("долж#");
constexpr auto kMade = platform::oem866("сдела");
constexpr auto kSo = platform::oem866("так");

constexpr std::int16_t kBeParadigm = 729;
constexpr std::int16_t kDolzhParadigm = 313;
constexpr std::int16_t kMakeParadigm = 693;

// The class letters and features that may stand right after a head with a
// complement.
bool ObjectFollows(const Items &items, int head) {
    // The last letter of this set is the Cyrillic п, a different class from the Latin p that
    // TestComplementVY turns down right after the head.
    static constexpr auto kObjectClasses = platform::oem866("nmtsaп");
    return items.AtIn(head + 1, kCodeClass, kObjectClasses.data()) ||
           items.AtIn(head + 1, kCodeFeature, "t8");
}

// True when a pronoun (class 'm') stands after the auxiliary and before the negation.
bool PronounBetween(const Items &items, int auxiliary, int negation) {
    for (int k = auxiliary + 1; k < negation; ++k)
        if (items.At(k, kCodeClass) == 'm')
            return true;
    return false;
}

} // namespace

// Moves the pending "не" to the target and consumes it. What is written depends on whether the
// target is empty ("@#") and whether the negation item is also the particle item "уже". Expects a
// negation to be pending, since n is used as an item number throughout.
void MoveNegation(TranslationContext &context, int target) {
    Items items(context);
    VerbGroupState &state = context.verbGroup;
    state.negationTarget = static_cast<std::int16_t>(target);
    const int n = state.pendingNegation;
    const bool fromParticle = n == state.particleItem;
    if (items.TextIs(target, "@#")) {
        if (fromParticle) {
            // "уже#" becomes "уже не#"; the target stays empty.
            items.OpenEnd(n);
            items.SetJoined(n, items.Text(n), kNotHash.data());
        } else if (PronounBetween(items, target, n)) {
            // "Has she not come?": the subject pronoun stands between the empty auxiliary
            // and "not", so «не» stays where "not" is, before the verb («Она не пришла?»).
            items.SetText(n, kNotHash.data());
        } else {
            items.SetText(n, "@#");
            items.SetText(target, kNotHash.data());
        }
    } else if (fromParticle) {
        // The particle goes along with the negation. With "уже#" on n and "б#" on the target, the
        // text is cut at # to "уже", becomes "уже не ", and the target ends as "уже не б#". The
        // work is done in a local buffer so that item n keeps its text until it is emptied.
        char words[kItemTextLength + 1];
        rupair::CopyString(items.Text(n), words, kItemTextLength);
        if (char *hash = std::strchr(words, '#'))
            *hash = 0;
        rupair::ConcatStrings(words, kBlankNotBlank.data(), words, kItemTextLength);
        items.SetJoined(target, words, items.Text(target));
        items.SetText(n, "@#");
    } else if (n != target) {
        items.SetJoined(target, kNotBlank.data(), items.Text(target));
        items.SetText(n, "@#");
    }
    // Cleared on every path, so that the same negation is not moved twice. The mark goes into the
    // active code, which may be a buffer other than groupCode.
    state.pendingNegation = 0;
    state.ActiveCode()[26] = static_cast<char>(kNegationMark);
}

// Replaces the item's whole text with "б" in the form the group is heading for. An empty auxiliary
// that MoveNegation turned into "не#" becomes "не б", so the negation has to be moved before this
// call or the "не" is not seen here.
void SetBeAuxiliary(TranslationContext &context, int item) {
    Items items(context);
    VerbGroupState &state = context.verbGroup;
    if (items.TextIs(item, kNotHash.data())) {
        items.Word(item, kNotBe.data(), kBeParadigm, state.formCode);
        state.ActiveCode()[26] = static_cast<char>(kNegationMark);
    } else {
        items.Word(item, kBe.data(), kBeParadigm, state.formCode);
    }
}

// The caller's formCode is raised by one and stays raised. The second part follows the raised
// value: 8 becomes 9 and gives 28, while 9 becomes 10 and gives 31.
void AppendBeDolzh(TranslationContext &context, int item, std::int16_t &formCode) {
    Items items(context);
    items.SetJoined(item, items.Text(item), kBeDolzh.data());
    items.SetParadigm(item, 0, kBeParadigm);
    items.SetParadigm(item, 1, kDolzhParadigm);
    ++formCode;
    items.SetForm(item, 0, formCode);
    items.SetForm(item, 1, formCode > 9 ? 31 : 28);
}

void AppendDolzh(TranslationContext &context, int item, const char *groupCode) {
    Items items(context);
    items.SetJoined(item, items.Text(item), kDolzh.data());
    items.SetParadigm(item, 0, kDolzhParadigm);
    items.SetForm(item, 0, groupCode[2] == 'm' ? 31 : 28);
}

// Tells whether a 'z' or 'e' item near the head completes its verb, with an object between them.
// The complement must end its group, and must not follow directly on a class 'p', 't' or 's' item.
// MergeComplementZE does the rewriting and looks for the item again itself.
int TestComplementZE(TranslationContext &context, int head) {
    Items items(context);
    if (!ObjectFollows(items, head))
        return 0;
    const int z = FindNeighbourByFeature(context, head, 2, 4, kSearchRightwards, 1, "ze");
    if (z == 0)
        return 0;
    if (NextBreaksGroup(context, z) == 0 || items.At(z, 11) == 'i')
        return 0;
    // A complement with a feature other than '0' passes only right after an item of class 'd', 'n'
    // or 'x'.
    if (items.At(z, kCodeFeature) != '0' && !items.AtIn(z - 1, kCodeClass, "dnx"))
        return 0;
    return items.AtIn(z - 1, kCodeClass, "pts") ? 0 : 1;
}

int TestComplementVY(TranslationContext &context, int head) {
    Items items(context);
    if (!ObjectFollows(items, head))
        return 0;
    int v = FindNeighbourByFeature(context, head, 2, 4, kSearchRightwards, 1, "vy");
    if (v == 0) {
        // A 'z' item is considered only when the search finds no 'v' or 'y', and then needs one of
        // four features.
        v = FindNeighbourByFeature(context, head, 2, 4, kSearchRightwards, 1, "z");
        if (v == 0 || !items.AtIn(v, kCodeFeature, "qim5"))
            return 0;
    }
    // A pronoun object has to be the one item between head and verb. A noun object may stand
    // further off, but its code position 6 must be p, x or i.
    const bool pronounObject = items.At(v - 1, kCodeClass) == 'm' && v - 1 == head + 1;
    const bool nounObject =
        ((items.At(v - 1, kCodeFeature) == '8' && items.At(v, kCodeClass) == 'v') ||
         items.At(v - 1, kCodeClass) == 'n') &&
        items.AtIn(v - 1, 6, "pxi");
    if (!pronounObject && !nounObject)
        return 0;
    return items.At(head + 1, kCodeClass) == 'p' ? 0 : 1;
}

// Gives the head the text, paradigms and forms of its complement while the head keeps its own
// code, so one item carries the merged verb. The complement stays in the sentence as an empty
// adverb, which leaves the item numbers unchanged.
void MergeComplementZE(TranslationContext &context, int head, char *groupCode, char &result) {
    Items items(context);
    const int last = items.Count();
    int z = 0;
    // Takes the nearest match two to four items after the head. The last item of the chunk is not
    // considered.
    for (int k = head + 2; k <= head + 4 && k < last; ++k)
        if (items.AtIn(k, kCodeClass, "ze")) {
            z = k;
            break;
        }
    SentenceItem *h = WritableItem(context, head);
    const SentenceItem *source = WritableItem(context, z);
    if (z == 0 || h == nullptr || source == nullptr)
        return;
    std::memcpy(h->text, source->text, sizeof h->text);
    std::memcpy(h->paradigms, source->paradigms, sizeof h->paradigms);
    std::memcpy(h->forms, source->forms, sizeof h->forms);
    // Must be read before the template at the end overwrites the complement's code.
    groupCode[15] = static_cast<char>(items.At(z, 8));
    groupCode[18] = 't';
    result = items.VerbGroups(head, '1', 0);
    ResolveGroupMarkers(context, head, ' ');
    if (items.At(head, 3) == '8')
        items.ChangeForms(
            head, [](int) { return true; }, [](int f) { return f != 0 ? 3 : f; });
    // Outside the 'p' group and the '9' head, or whenever position 4 is 'm', the copied forms are
    // shifted: 7 becomes 2 and 101 becomes 100. Other forms stay.
    if ((groupCode[3] != 'p' && items.At(head, 3) != '9') || groupCode[4] == 'm') {
        for (int s = 0; s < kItemPairs; ++s) {
            if (h->forms[s] == 7)
                h->forms[s] = 2;
            else if (h->forms[s] == 101)
                h->forms[s] = 100;
        }
    }
    // Taken after all form changes, so that the shared form code agrees with slot 0 of the head.
    context.verbGroup.formCode = h->forms[0];
    items.Template(z, "d000000       ");
    items.Fixed(z, "");
}

// Rebuilds the head as "сдела" with "так" appended and turns the verb after the object into a
// separate 'v' item. The first fitting verb ends the search. If none fits, neither the items nor
// the group code change.
void BuildComplementVY(TranslationContext &context, int head, char *groupCode) {
    Items items(context);
    const int last = items.Count();
    for (int v = head + 2; v <= head + 4 && v < last; ++v) {
        const bool verb = items.AtIn(v, kCodeClass, "vy") ||
                          (items.At(v, kCodeClass) == 'z' && items.AtIn(v, kCodeFeature, "qim5"));
        const bool afterObject =
            items.AtIn(v - 1, kCodeClass, "mn") ||
            (items.At(v - 1, kCodeFeature) == '8' && items.At(v, kCodeClass) == 'v');
        if (!verb || !afterObject)
            continue;
        groupCode[11] = 'w';
        groupCode[12] = 'a';
        // Form 100 is the default and a 'p' group takes 101, the same pair that MergeComplementZE
        // converts between.
        items.Word(head, kMade.data(), kMakeParadigm, 100);
        if (groupCode[3] == 'p')
            items.SetForm(head, 0, 101);
        items.AppendWord(head, kSo.data());
        items.Select(v, 0, 300, ' ');
        items.Put(v, kCodeClass, 'v');
        items.Put(v, kCodeFeature, '0');
        items.Put(v, 3, platform::oem866("щ")[0]);
        context.verbGroup.formCode = items.Form(head, 0);
        return;
    }
}

} // namespace erxlat
