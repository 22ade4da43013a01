// Stand-ins for the clause-transfer operations the verb-form transfer calls,
// built to their documented behaviour so that its rules work on real items;
// their own files replace this one. The government lookups, the word
// insertions and the particle and infinitive rules it shares with the clause
// tail have their stand-ins in pending_clause_tail_stub.cpp, TakeItemText and
// InsertGroupWord in pending_clause_driver_stub.cpp.
#include "transfer/pending_verb_transfer.h"

#include "data_files.h"
#include "transfer/first_half.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "ersupport/strings.h"

#include <cstring>

namespace erxlat {

namespace {

using ersupport::CharPos;

unsigned char At(const TranslationContext &c, int item, int p) {
    return CodeAt(c, item, p);
}

} // namespace

void GetAgreementFeatures(TranslationContext &context, int item, char &person, char &number,
                          char &letter, char &kind, char &digit, std::int16_t &form) {
    person = '3';
    number = 'e';
    letter = '0';
    digit = '1';
    const SentenceItem &it = ReadItem(context, item);
    const unsigned char cls = At(context, item, 0);
    if (cls == 'n') {
        if (At(context, item, 27) == 'm') {
            number = 'm';
            digit = '0';
            return;
        }
        GetNounAgreementInfo(context, item, letter, digit, form);
        kind = 'n';
        if (form <= 6 && digit != '2') {
            if (it.forms[0] == 14 || it.paradigms[0] == 179) {
                letter = 's';
                digit = '4';
            } else if (form == 0) {
                number = static_cast<char>(At(context, item, 3));
            }
        } else {
            number = 'm';
            letter = '0';
        }
    } else if (cls == 'm') {
        form = it.forms[0];
        kind = 'm';
        letter = 'm';
        if (At(context, item, 3) == 'm') {
            letter = '0';
            person = static_cast<char>(At(context, item, 4));
            number = 'm';
        } else if (it.forms[0] == 14 || it.paradigms[0] == 179) {
            letter = 's';
            digit = '4';
        } else if (it.paradigms[0] == 251) {
            letter = 'g';
            digit = '5';
        }
    } else if (cls == 'j' && At(context, item, 1) == RuChar("б")) {
        kind = 'n';
        letter = static_cast<char>(At(context, item, 9));
        if (letter == '0') {
            form = 7;
            number = 'm';
        }
    } else if (cls == 'j' && it.paradigms[0] == 179) {
        letter = 's';
        digit = '4';
        form = 1;
    } else {
        letter = 'm';
        digit = '1';
        form = 1;
    }
}

} // namespace erxlat
