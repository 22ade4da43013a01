// Stand-ins for the clause-transfer operations the verb-form transfer calls,
// built to their documented behaviour so that its rules work on real items;
// their own files replace this one. The government lookups, the word
// insertions and the particle and infinitive rules it shares with the clause
// tail have their stand-ins in pending_clause_tail_stub.cpp.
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

void WriteText(TranslationContext &c, int item, const char *text) {
    if (SentenceItem *it = WritableItem(c, item))
        ersupport::CopyString(text, it->text, kItemTextLength);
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

void InsertGroupWord(TranslationContext &context, int g, const char *word) {
    if (word[0] == 0)
        return;
    SentenceItem *it = WritableItem(context, GroupFirstItem(context, g));
    if (it == nullptr)
        return;
    char text[kItemTextLength + 1];
    if (std::strcmp(it->text, "@#") == 0) {
        ersupport::ConcatStrings(word, it->paradigms[0] == kFixedTextParadigm ? "#" : " #",
                                 it->text, kItemTextLength);
    } else if (it->text[0] == ',') {
        ersupport::ConcatStrings(", ", word, text, kItemTextLength);
        ersupport::ConcatStrings(text, " ", text, kItemTextLength);
        ersupport::ConcatStrings(text, it->text[1] == 0 ? "" : it->text + 2, it->text,
                                 kItemTextLength);
    } else {
        ersupport::ConcatStrings(word, " ", text, kItemTextLength);
        ersupport::ConcatStrings(text, it->text, it->text, kItemTextLength);
    }
}

void TakeItemText(TranslationContext &context, int item, char *word) {
    const char *text = TextOf(context, item);
    const int length = static_cast<int>(std::strlen(text));
    ersupport::CopySubstring(text, 0, static_cast<std::int16_t>(length > 0 ? length - 1 : 0), word,
                             20);
    if (std::strcmp(word, "@") == 0)
        word[0] = 0;
    WriteText(context, item, "@#");
}

} // namespace erxlat
