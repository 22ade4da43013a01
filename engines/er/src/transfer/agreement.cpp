/*
 * Supplies the gender and number data that other words agree with, read from and written to the
 * code strings of group heads. FindAgreementNoun uses the item's own data or searches the groups
 * before it, with GetGroupGenderNumber reading the values of the chosen group.
 */
#include "transfer/agreement.h"

#include "code_positions.h"
#include "transfer/group_access.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"

namespace erxlat {

void SetDefaultSubjectAgreement(TranslationContext &context) {
    ClauseTransferState &t = context.transfer;
    t.subjectNumber = 'e';
    t.subjectPerson = '3';
    t.subjectGender = 'm';
    t.subjectGenderCode = '1';
    t.subjectFormCode = 1;
    t.subjectKind = 'n';
}

void GetGroupGenderNumber(TranslationContext &context, int group, char &gender, char &numberLetter,
                          std::int16_t &index) {
    const int item = GroupItem(context, group);
    numberLetter = static_cast<char>(CodeAt(context, item, en::group::kAgreementLetter));
    gender = static_cast<char>(CodeAt(context, item, en::group::kAgreementDigit));
    index = numberLetter == '0' ? 7 : 1;
}

// When the item has its own data, foundGroup is not written. Otherwise it names the last group
// reached even if that is no noun or pronoun, so it does not prove a match.
void FindAgreementNoun(TranslationContext &context, int startGroup, int item, int group,
                       std::int16_t &foundGroup, char &gender, std::int16_t &index,
                       char &numberLetter) {
    gender = '0';
    if (CodeAt(context, item, en::kAgreementLetter) != ' ') {
        GetGroupGenderNumber(context, group, gender, numberLetter, index);
        return;
    }
    gender = '1';
    numberLetter = 'm';
    index = 1;
    // Defaults go in before the search, so each later exit leaves the item filled. A second call
    // for this item then takes the early return above.
    SetCodeAt(context, item, en::kAgreementLetter, 'm');
    SetCodeAt(context, item, en::kAgreementDigit, '1');
    SetCodeAt(context, item, en::noun::kLexicalClass, '0');
    SetCodeAt(context, item, en::noun::kLexicalSubclass, '0');
    int found = startGroup - 1;
    foundGroup = static_cast<std::int16_t>(found);
    if (found < 1)
        return;
    // With startGroup 5, a comma in group 4, 'd' in 3 and 'p' in 2 lead to group 1. A 'p' is
    // skipped only after a 'd'.
    if (CodeAt(context, GroupItem(context, found), kCodeClass) == ',')
        found = startGroup - 2;
    if (CodeAt(context, GroupItem(context, found), kCodeClass) == 'd') {
        --found;
        if (CodeAt(context, GroupItem(context, found), kCodeClass) == 'p')
            --found;
    }
    foundGroup = static_cast<std::int16_t>(found);
    if (found < 1)
        return;
    const int s = GroupItem(context, found);
    const unsigned char cls = CodeAt(context, s, kCodeClass);
    if (cls != 'n' && cls != 'm')
        return;
    GetGroupGenderNumber(context, found, gender, numberLetter, index);
    for (int p : {en::kAgreementLetter, en::kAgreementDigit, en::noun::kLexicalClass,
                  en::noun::kLexicalSubclass})
        SetCodeAt(context, item, p, CodeAt(context, s, p));
    const unsigned char s3 = CodeAt(context, s, en::noun::kNumber);
    const unsigned char s9 = CodeAt(context, s, en::kAgreementLetter);
    // True when the noun's number code and its agreement letter disagree, '0' in the latter being
    // the value that selects the plural index.
    if ((s3 == 'm' && s9 != '0') || (s3 == 'e' && s9 == '0'))
        SetCodeAt(context, item, 8, 's');
}

} // namespace erxlat
