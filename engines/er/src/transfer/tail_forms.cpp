// Form codes of an adjective, participle or verb of the clause tail once its
// case or short form is known, and the opening of a subordinate clause whose
// subject is the object before an infinitive.
#include "transfer/agreement_lookup.h"
#include "transfer/clause_tail.h"
#include "transfer/tail_text.h"
#include "transfer/transfer_operations.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

namespace erxlat {

void SetTailFormCodes(TranslationContext &context, int item, int roleValue, char agreementClass,
                      char gender, int formColumn, int verbGroup, const char *verbCode) {
    TranslationContext &c = context;
    if (!InChunk(c, item))
        return;
    const int subjectGroup = c.transfer.Level().subjectGroup;
    int found = 0;
    if (subjectGroup >= 1 && IsMarkerHSubject(c, GroupItem(c, subjectGroup)) != 0)
        SelectMarkedGroup(c, item, 'h', 1, found);
    else
        ResolveGroupMarkers(c, item, ' ');
    const unsigned char next = tail::Cls(c, item + 1);
    FilterGroupsByMarker(c, InSet(next, Ru("pпj")) ? 1 : 0, 'w', item);
    const int column = formColumn == 14 ? 1 : formColumn;
    SentenceItem *it = WritableItem(c, item);
    for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k) {
        const int p = it->paradigms[k];
        std::int16_t &f = it->forms[k];
        if ((f >= 28 && f <= 31) || p == kFixedTextParadigm)
            continue;
        if (roleValue < 28) {
            int form = MapFormCodeByAgreement(c, f, agreementClass, column, 0) + roleValue;
            if ((gender == 'm' || column > 6) && roleValue > 3)
                ++form;
            f = static_cast<std::int16_t>(form);
        } else if (p < 400) {
            f = static_cast<std::int16_t>(roleValue);
        } else if (f == 163 || f == 73) {
            f = static_cast<std::int16_t>(roleValue + 83);
        } else {
            int form = f == 1021 ? 1003 : 3;
            // The short form stands for the verb: the governing verb's own
            // word is dropped.
            const int vi = GroupItem(c, verbGroup);
            tail::SetText(c, vi, "@#");
            tail::SetParadigm(c, vi, 1, kFixedTextParadigm);
            if (verbCode[4] != '0')
                form -= 1;
            else if (verbCode[en::verb::kTense] == 'p' || verbCode[6] == 'p')
                form += 4;
            f = static_cast<std::int16_t>(form);
        }
    }
}

std::int16_t OpenSubordinateClause(TranslationContext &context, const char *conjunction,
                                   int objectGroup, int infinitiveGroup, std::int16_t negation,
                                   const char *verbCode) {
    TranslationContext &c = context;
    // A copy: the context's own negation flag stays as it is.
    std::int16_t flag = negation;
    PrependClauseWord(c, objectGroup, conjunction, flag);
    const int io = GroupItem(c, objectGroup);
    const char q = static_cast<char>(CodeAt(c, io, 9));
    const bool future = verbCode[en::verb::kKind] == 'f';
    int base = 0;
    if (q == '0')
        base = future ? 107 : 103;
    else
        base = future ? 104 : LetterFormOffset(q, 100);
    SetGroupWordForms(c, infinitiveGroup, base, q);
    ClauseTransferState &t = c.transfer;
    t.subjectGender = q;
    t.subjectGenderCode = static_cast<char>(CodeAt(c, io, 10));
    t.subjectFormCode = q == '0' ? 7 : 1;
    t.subjectNumber = q == '0' ? 'm' : 'e';
    return static_cast<std::int16_t>(base);
}

} // namespace erxlat
