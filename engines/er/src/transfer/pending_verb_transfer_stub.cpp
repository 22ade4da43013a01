// Stand-ins for the clause-transfer operations the verb-form transfer calls,
// built to their documented behaviour so that its rules work on real items;
// their own files replace this one.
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

void PrependNegation(TranslationContext &c, int item) {
    if (SentenceItem *it = WritableItem(c, item))
        ersupport::ConcatStrings(Ru("не ").data(), it->text, it->text, kItemTextLength);
    c.transfer.negationPending = 0;
}

void PrependClauseWord(TranslationContext &c, int g, const char *word, std::int16_t &flag) {
    const int x = GroupItem(c, g - 1);
    if (At(c, GroupItem(c, g), 0) == 'i' && At(c, x, 0) == 'f') {
        if (SentenceItem *it = WritableItem(c, x)) {
            char text[kItemTextLength + 1];
            ersupport::ConcatStrings(word, " ", text, kItemTextLength);
            ersupport::ConcatStrings(text, it->text, it->text, kItemTextLength);
        }
        flag = 0;
        --g;
    } else if (SentenceItem *it = WritableItem(c, x + 1)) {
        char text[kItemTextLength + 1];
        if (it->text[0] == '@') {
            ersupport::ConcatStrings(word, "#", it->text, kItemTextLength);
        } else {
            const bool blank = std::strcmp(word, Ru("чтобы").data()) == 0 ||
                               std::strcmp(word, Ru("что").data()) == 0 ||
                               std::strcmp(word, Ru("когда").data()) == 0;
            ersupport::ConcatStrings(word, blank ? " " : "&", text, kItemTextLength);
            ersupport::ConcatStrings(text, it->text, it->text, kItemTextLength);
        }
    }
    AddCommaBeforeItem(c, GroupItem(c, g - 1) + 1, ClauseStartItem(c));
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

void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g) {
    text[0] = 0;
    const unsigned char p15 = static_cast<unsigned char>(code[15]);
    if (code[18] == '0' || code[18] == 'i') {
        if (code[5] == '0')
            caseNo = 0;
        else if (p15 == 'f' || p15 == 't')
            caseNo = 3;
        else if (p15 == 's')
            caseNo = 4;
        else
            PrepositionForCode(context, p15, GroupItem(context, g), caseNo, text);
    } else if (p15 == 'f') {
        caseNo = 3;
    } else {
        PrepositionForCode(context, p15, GroupItem(context, g), caseNo, text);
    }
}

void GetGovernmentAtPos8(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag) {
    text[0] = 0;
    const int x = GroupItem(context, g - 1);
    if ((At(context, x, 4) == 'z' || At(context, x, 4) == 'v') &&
        At(context, GroupItem(context, g + 2), 0) == 'i')
        SetCodeAt(context, x, 8, 'd');
    const unsigned char p8 = At(context, x, 8);
    if (p8 == 't' || p8 == 'b')
        caseNo =
            At(context, x, 1) == 'g' && std::strncmp(TextOf(context, x), Ru("при ").data(), 4) == 0
                ? 1
                : 3;
    else
        PrepositionForCode(context, p8, GroupItem(context, g), caseNo, text);
    if (At(context, GroupItem(context, g), 2) == 'f')
        PrependNegation(context, x);
    if (CharPos(At(context, x, 4), "zvm") != 0)
        flag = 2;
}

void GetGovernmentAtPos7(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag) {
    text[0] = 0;
    caseNo = 0;
    const int x = GroupItem(context, g - 1);
    if (At(context, x, 1) == 'g' || At(context, x, 2) == 'r')
        PrepositionForCode(context, At(context, x, 7), GroupItem(context, g), caseNo, text);
    if (CharPos(At(context, x, 14), "mvz") != 0)
        flag = 2;
    if (caseNo == 0 && At(context, x, 1) == 'g' && At(context, x, 5) != 0xE4)
        caseNo = 1;
}

void GetGovernmentAtPos17(TranslationContext &context, int g, std::int16_t &caseNo, char *text) {
    text[0] = 0;
    const int x = GroupItem(context, g - 1);
    if (At(context, x, 6) == 'x') {
        WriteText(context, x, Ru("наз#").data());
        caseNo = 4;
    } else {
        PrepositionForCode(context, At(context, x, 17), GroupItem(context, g), caseNo, text);
    }
}

void GetCaseDigitAndNegation(TranslationContext &context, int g, int bound, std::int16_t &value) {
    const int x = GroupItem(context, g - 1);
    const unsigned char d = At(context, x, 3);
    value = static_cast<std::int16_t>(d >= '0' && d <= '9' ? d - '0' : 0);
    if (bound < g - 2 && (At(context, x, 0) == 'e' || At(context, x, 0) == 'g') &&
        At(context, GroupItem(context, g), 2) == 'f')
        PrependNegation(context, x);
}

void InsertSubordinatingWord(TranslationContext &context, unsigned char marker, int g, int h) {
    char word[kItemTextLength + 1];
    if (marker == RuChar("б")) {
        ersupport::CopyString(Ru("чтобы").data(), word, kItemTextLength);
    } else if (marker == RuChar("п")) {
        ersupport::CopyString(Ru("что").data(), word, kItemTextLength);
    } else if (h >= 1) {
        const int y = GroupItem(context, h - 1);
        const char *text = TextOf(context, y);
        const int length = static_cast<int>(std::strlen(text));
        ersupport::CopySubstring(text, 0, static_cast<std::int16_t>(length > 0 ? length - 1 : 0),
                                 word, 30);
        ersupport::ConcatStrings(word, Ru(", что").data(), word, kItemTextLength);
        SetItemTranslation(context, y, kFixedTextParadigm, 0, "");
    } else {
        ersupport::CopyString(Ru(", что").data(), word, kItemTextLength);
    }
    const int f = GroupItem(context, g - 1) + 1;
    SentenceItem *it = WritableItem(context, f);
    if (it == nullptr)
        return;
    if (std::strcmp(it->text, "@#") == 0) {
        ersupport::ConcatStrings(word, "#", it->text, kItemTextLength);
    } else if (std::strcmp(it->text, ",#") == 0 || std::strcmp(it->text, ", #") == 0) {
        char text[kItemTextLength + 1];
        ersupport::ConcatStrings(", ", word, text, kItemTextLength);
        ersupport::ConcatStrings(text, " #", it->text, kItemTextLength);
    } else {
        char text[kItemTextLength + 1];
        ersupport::ConcatStrings(word, " ", text, kItemTextLength);
        ersupport::ConcatStrings(text, it->text, it->text, kItemTextLength);
    }
    AddCommaBeforeItem(context, f, ClauseStartItem(context));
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

void SetParticleClass(TranslationContext &context, int g, std::int16_t &flag) {
    const int q = GroupItem(context, g);
    const int r = GroupItem(context, g + 1);
    SelectVariantsByParadigm(context, q, 31009, 32001, ' ');
    const unsigned char rc = At(context, r, 0);
    if (At(context, q, 1) == 'l') {
        const bool nounAfter = rc == 'm' || rc == 'n' || rc == 't';
        SelectVariantsByParadigm(context, q, 219, 221, nounAfter ? ' ' : '1');
        SetCodeAt(context, q, 0, nounAfter ? 'p' : 'd');
        if (At(context, q, 2) == 'f') {
            SetCodeAt(context, q, 2, '0');
            flag = 0;
        }
    } else if (rc == 'd' || (rc == 'p' && At(context, r, 6) == 'b') || CharPos(rc, ".,:;!?") != 0) {
        SetCodeAt(context, q, 0, 'd');
    } else {
        SetCodeAt(context, q, 0, 'p');
        SetCodeAt(context, q, 3, '0');
    }
}

void ApplyAdverbParticleRules(TranslationContext &context, int i, int j) {
    const unsigned char p3 = At(context, i, 3);
    if (p3 == 'l') {
        const bool verb = j != 0 && (At(context, j, 13) == 'd' || At(context, j, 19) == 0xAF);
        SelectVariantsByParadigm(context, i, 219, 221, verb ? '1' : ' ');
    } else if (p3 == 'w') {
        if (j == 0 || At(context, j, 13) != 'd')
            SetItemTranslation(context, i, kFixedTextParadigm, 0, "@");
        else
            SelectVariantsByParadigm(context, i, 219, 221, '1');
    } else if (p3 == 0xEE) {
        if (SentenceItem *it = WritableItem(context, j)) {
            ersupport::CopyString(Ru("переключ#").data(), it->text, kItemTextLength);
            it->paradigms[0] = 407;
        }
    } else if (At(context, i, 4) == 'c' && At(context, i + 1, 0) == 'd') {
        SetItemTranslation(context, i, kFixedTextParadigm, 0, Ru("слишком").data());
    }
}

void LinkInfinitiveToGovernor(TranslationContext &context, int g, int, std::int16_t &stop,
                              char mode, std::int16_t &flag) {
    const int x = GroupItem(context, g - 1);
    const int v = GroupItem(context, g);
    const int w = GroupItem(context, g - 2);
    const auto attach = [&] {
        SetPlaceholderFormCodes(context, v, 100);
        PrependClauseWord(context, g, Ru("чтобы").data(), flag);
    };
    const auto attachReflexive = [&] {
        attach();
        if (CharPos(At(context, v, 5), "arp") != 0)
            AdjustGroupFormCodes(context, v, 1000);
    };
    switch (At(context, x, 0)) {
    case 'a':
        if (CharPos(At(context, x, 5), "hdig") != 0)
            stop = 1;
        return;
    case 'g':
        if (CharPos(At(context, x, 4), "dyml") != 0) {
            stop = 1;
            return;
        }
        if (stop == 2 || mode != 'l')
            return;
        attachReflexive();
        return;
    case 'n': {
        const unsigned char x5 = At(context, x, 5);
        if ((x5 == 0xA4 || x5 == 0xE4 || x5 == 'x' || x5 == '+') && At(context, v, 5) == '0') {
            stop = 1;
            if (x5 == 0xE4) {
                WriteText(context, x, Ru("способ#").data());
                if (SentenceItem *it = WritableItem(context, x))
                    it->paradigms[0] = 1;
            }
            return;
        }
        // The relative-pronoun rendering of a noun and its infinitive is
        // left to the owner of that operation.
        if (At(context, x, 2) == 'x')
            return;
        if (g > 2 && At(context, w, 0) == 'j' &&
            (At(context, w, 1) == 'h' || At(context, w, 1) == 0xA1)) {
            stop = 1;
            return;
        }
        if (stop == 2 || mode != 'l' || At(context, v, 5) != '0')
            return;
        attach();
        return;
    }
    case 'p':
        stop = 1;
        return;
    default:
        if (mode == 'l')
            attachReflexive();
        return;
    }
}

int IsMarkedNounOrPronoun(TranslationContext &context, int item) {
    const unsigned char cls = At(context, item, 0);
    const unsigned char p6 = At(context, item, 6);
    if (cls == 'n')
        return p6 == 'p' || p6 == 'i' ? 1 : 0;
    if (cls == 'm')
        return At(context, item, 1) != '3' && p6 == 'p' ? 1 : 0;
    return 0;
}

} // namespace erxlat
