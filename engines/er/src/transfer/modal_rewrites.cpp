// The rewrites of a clause's copula before an infinitive and of a modal with
// the impersonal subject "one".
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "transfer/verb_form_span.h"
#include "transfer/verb_form_transfer.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

using namespace verbform;

// Replaces the copula's translation with a form of "состо" or "долж", then updates the verb code
// to match. A null code or a verb item outside the chunk leaves everything as it was.
void TransferModalBe(TranslationContext &context, char *verbCode, int verbGroup, int nextGroup) {
    TranslationContext &c = context;
    const int x = GroupItem(c, verbGroup);
    if (verbCode == nullptr || !InChunk(c, x))
        return;
    const auto X = [&](int p) { return static_cast<unsigned char>(verbCode[p]); };
    const int n = GroupItem(c, nextGroup);
    const int sg = Level(c).subjectGroup;
    const bool abstractSubject = sg != 0 && InSet(GroupCode(c, sg, 5), Ru("дфx"));
    if ((abstractSubject && At(c, n, 5) == '0' && Is(c, n, 'i')) || At(c, n, kCodeFeature) == 'j') {
        SetText(c, x,
                TextIs(c, x, Ru("не#").data()) ? Ru("не состо&в том, чтобы#").data()
                                               : Ru("состо&в том, чтобы#").data());
        // The '&' and '#' divide the new text into two parts, so pair 0 inflects "состо" by
        // paradigm 659 and pair 1 marks "в том, чтобы" as fixed words.
        SetParadigm(c, x, 659);
        SetParadigm(c, x, kFixedTextParadigm, 1);
    } else {
        if (X(en::verb::kTense) != 'p') {
            SetText(c, x,
                    static_cast<unsigned char>(Text(c, x)[0]) == RuChar("н") ? Ru("не долж#").data()
                                                                             : Ru("долж#").data());
            SetParadigm(c, x, 313);
        } else if (TextIs(c, x, Ru("б#").data())) {
            PrependItemVariant(c, x, Ru("долж").data(), 313, 28);
        } else if (TextIs(c, x, Ru("не б#").data())) {
            // The negation is taken off before "долж" is prepended and put back afterwards, so
            // that "не " stands in front of "долж" and not between it and "б".
            SetText(c, x, Ru("б#").data());
            PrependItemVariant(c, x, Ru("долж").data(), 313, 28);
            PrefixText(c, x, Ru("не ").data());
        } else {
            SetItemTranslation(c, x, 313, 28, Ru("долж").data());
        }
        // This runs after all the "долж" branches and so decides the form whatever they set
        // before.
        SetForm(c, x, X(2) == 'm' || c.transfer.subjectGender == '0' ? 31 : 28);
        verbCode[en::verb::kSubjectCase] = 'x';
    }
    if (X(19) == 'r')
        AddCommaBeforeItem(c, x, ClauseStartItem(c));
    // X reads the code as it is now. The "долж" branch has just stored 'x' as the subject case, so
    // it ends with 'v' here; 'd' can come only from the "состо" branch.
    verbCode[11] = X(en::verb::kSubjectCase) == '0' ? 'd' : 'v';
    verbCode[12] = '0';
    verbCode[8] = '0';
}

// Empties the old verb, sets off the words with commas and recodes the head of infinitiveGroup as
// a verb. On return verbGroup names that group.
void PromoteInfinitiveToVerb(TranslationContext &context, int infinitiveGroup,
                             std::int16_t &verbGroup) {
    TranslationContext &c = context;
    const int verb = GroupItem(c, verbGroup);
    SetFixed(c, verb, "");
    AddCommaBeforeItem(c, verb + 1, ClauseStartItem(c));
    AddCommaBeforeItem(c, GroupItem(c, verbGroup + 1) + 1, ClauseStartItem(c));
    const int infinitive = GroupItem(c, infinitiveGroup);
    SetPlaceholderFormCodes(c, infinitive, 105);
    Put(c, infinitive, kCodeClass, 'v');
    Put(c, infinitive, 2, 'e');
    Put(c, infinitive, 3, 'r');
    const int k = Level(c).verbGroupNo;
    if (k >= 0 && k <= kVerbGroupCapacity) {
        std::int16_t &entry = c.transfer.verbGroup[static_cast<std::size_t>(k)];
        // The stored number moves by the same distance as verbGroup, so this must come before
        // verbGroup is overwritten: for a move from group 2 to group 4, a stored 2 becomes 4.
        entry = static_cast<std::int16_t>(entry + infinitiveGroup - verbGroup);
    }
    verbGroup = static_cast<std::int16_t>(infinitiveGroup);
}

// Chooses the impersonal word first, then adds the past tense to it, then blanks the subject.
// verbCode must be non-null and reach position 26.
void ApplyImpersonalModal(TranslationContext &context, int verbGroup, const char *verbCode) {
    TranslationContext &c = context;
    const int x = GroupFirstItem(c, verbGroup);
    if (static_cast<unsigned char>(verbCode[26]) == RuChar("я")) {
        const bool never = std::strncmp(Text(c, x), Ru("никогда ").data(), 8) == 0;
        SetFixed(c, x, never ? Ru("никогда нельзя").data() : Ru("нельзя").data());
    } else if (At(c, x, 3) == '1') {
        SetFixed(c, x, Ru("можно").data());
    } else if (At(c, x, 3) == '2') {
        SetFixed(c, x, Ru("нужно").data());
    }
    if (At(c, x, 6) == 'p') {
        if (At(c, x, kCodeFeature) == '4') {
            SetFixed(c, x, Ru("можно было бы").data());
        } else {
            const char *text = Text(c, x);
            const std::size_t length = std::strlen(text);
            char out[kItemTextLength + 1];
            // The last byte, normally the closing '#', gives way to the suffix: "нужно#" becomes
            // "нужно было#".
            rupair::CopySubstring(text, 0, static_cast<std::int16_t>(length > 0 ? length - 1 : 0),
                                  out, kItemTextLength);
            rupair::ConcatStrings(out, Ru(" было#").data(), out, kItemTextLength);
            SetText(c, x, out);
        }
    }
    if (Level(c).subjectGroup >= 1)
        SetFixed(c, GroupItem(c, Level(c).subjectGroup), "@");
}

} // namespace erxlat
