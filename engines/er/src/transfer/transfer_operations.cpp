/*
 * Turns the one-character codes of group heads into case numbers, preposition texts and clause
 * links, and writes the outcome back into the items of the translation context. Most functions
 * take a group number g and judge it by the head item of group g-1; a group's first item is the
 * one right after the head of the group before. The government readers answer through their
 * reference parameters, while the inserting functions change item texts, paradigm and form pairs
 * and codes in place. LinkInfinitiveToGovernor decides how an infinitive is joined and hands the
 * work to PrependClauseWord or InsertRelativePronoun, the second of which calls the first. Several
 * codes are set to '0' once they have been used, so a later call on the same group takes another
 * branch.
 */
#include "transfer/transfer_operations.h"

#include "transfer/agreement_lookup.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

using rupair::CharPos;

// In item texts '&' and '#' close a word part, and a leading '@' marks a placeholder. The
// constants that end in '#' are therefore complete one-part item texts, while the others are
// pieces to be joined to a text.
constexpr auto kNe = Ru("не ");
constexpr auto kPri = Ru("при ");
constexpr auto kNaz = Ru("наз#");
constexpr auto kChtoby = Ru("чтобы");
constexpr auto kChto = Ru("что");
constexpr auto kKogda = Ru("когда");
constexpr auto kCommaChto = Ru(", что");
constexpr auto kNuzhno = Ru("нужно ");
constexpr auto kKotor = Ru("котор");
constexpr auto kPereklyuch = Ru("переключ#");
constexpr auto kSlishkom = Ru("слишком");
constexpr auto kSposob = Ru("способ#");

// Character limits without the terminator, so a buffer for such a word needs one byte more.
constexpr int kSubordinatingWordLength = 30;
constexpr int kTakenWordLength = 20;
constexpr int kRelativeParadigm = 369;
// Added to a form code to mark it as flagged: a form above 1000 is read as flagged, and its plain
// form is the remainder, as 1005 is form 5 with the flag.
constexpr int kFlagOffset = 1000;

// One row ties a mode, which is a preposition's identity code, to the verb government codes it
// goes with. IsCodeInModeSet looks the rows up by mode.
struct ModeSet {
    char mode;
    OemText set;
};

// The verb government codes that each preposition code accepts.
constexpr ModeSet kModeSets[] = {
    {'t', Ru("r,пзэщx12лa;\x1D\x1F\x7F")}, {'z', Ru("(*мт/")},
    {'l', Ru("n5#xf,╦m7*\"@$:=")},         {'7', Ru("qы-3jouv+")},
    {'=', Ru("юerфыhчэy&6*г,?!ьъ│┤")},     {'f', Ru("яцh8*)")},
};

unsigned char At(const TranslationContext &context, int k, int p) {
    return CodeAt(context, k, p);
}

bool AtIn(const TranslationContext &context, int k, int p, const char *set) {
    return InSet(CodeAt(context, k, p), set);
}

void SetText(TranslationContext &context, int k, const char *text) {
    if (SentenceItem *it = WritableItem(context, k))
        rupair::CopyString(text, it->text, kItemTextLength);
}

// text(k) := first + text(k), cut at the text capacity.
void PrependText(TranslationContext &context, int k, const char *first) {
    // The item's own text is both second operand and target, so this relies on ConcatStrings
    // accepting that overlap.
    if (SentenceItem *it = WritableItem(context, k))
        rupair::ConcatStrings(first, it->text, it->text, kItemTextLength);
}

// The item's text with "не " in front, and the pending negation spent.
void Negate(TranslationContext &context, int k) {
    PrependText(context, k, kNe.data());
    context.transfer.negationPending = 0;
}

// The word parts of an item: as many pairs as its text has parts, at most
// ten, never the position handle behind them.
int WordPairs(const TranslationContext &context, int k) {
    // Pair j of an item belongs to part j of its text, so this count bounds the loops over
    // paradigms and forms. A text such as "a&b#" gives 2, and a text without either mark gives 0,
    // which leaves the pairs untouched.
    int parts = 0;
    for (const char *c = TextOf(context, k); *c != 0 && parts < kItemPairs; ++c)
        if (*c == '&' || *c == '#')
            ++parts;
    return parts;
}

bool StartsWith(const char *text, const char *prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace

// Reads the code at 15 as the government, with 18 choosing how. Under '0' or 'i' the letters f, t
// and s give a case directly; otherwise only f does, and the rest go through PrepositionForCode.
// With 18 'i' and 15 's' the result is case 4 and an empty text. The code must hold at least 19
// characters.
void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g) {
    // Cleared first because the branches with a fixed case never write the text, and the caller's
    // buffer may hold an earlier preposition.
    text[0] = 0;
    const unsigned char p15 = static_cast<unsigned char>(code[15]);
    const unsigned char p18 = static_cast<unsigned char>(code[18]);
    if (p18 == '0' || p18 == 'i') {
        // A group whose head is the main verb after an auxiliary (18 'i': "can
        // help", "will help", "is helping") keeps the government of that verb.
        if (code[en::verb::kSubjectCase] == '0' && p18 != 'i')
            caseNo = 0;
        else if (p15 == 'f' || p15 == 't')
            caseNo = 3;
        else if (p15 == 's')
            caseNo = 4;
        else
            PrepositionForCode(context, p15, GroupItem(context, g), caseNo, text);
        return;
    }
    if (p15 == 'f')
        caseNo = 3;
    else
        PrepositionForCode(context, p15, GroupItem(context, g), caseNo, text);
}

// Takes the government of group g from code 8 of the head before it. The flag is only ever raised
// to 2 here and otherwise left as it came, so the caller must set its starting value.
void GetGovernmentAtPos8(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag) {
    text[0] = 0;
    const int x = GroupItem(context, g - 1);
    // This rewrites code 8 before it is read below, so the new 'd' already decides the case in
    // this same call.
    if (AtIn(context, x, 4, "zv") && At(context, GroupItem(context, g + 2), kCodeClass) == 'i')
        SetCodeAt(context, x, 8, 'd');
    const unsigned char p8 = At(context, x, 8);
    // Codes t and b mean case 3, except after a head with feature g whose text already begins with
    // "при ", which takes case 1.
    if (p8 == 't' || p8 == 'b')
        caseNo = At(context, x, kCodeFeature) == 'g' && StartsWith(TextOf(context, x), kPri.data())
                     ? 1
                     : 3;
    else
        PrepositionForCode(context, p8, GroupItem(context, g), caseNo, text);
    // Negation has to follow the case choice: with "не " already in front, the text would no
    // longer start with "при " and the test above would fail.
    if (At(context, GroupItem(context, g), 2) == 'f')
        Negate(context, x);
    if (AtIn(context, x, 4, "zvm"))
        flag = 2;
}

// Same task as GetGovernmentAtPos8 but from the general government code, which is looked up only
// for a head with feature g or 'r' at 2. Otherwise the case stays 0 and the text empty. The flag
// is raised to 2 or left alone.
void GetGovernmentAtPos7(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag) {
    text[0] = 0;
    caseNo = 0;
    const int x = GroupItem(context, g - 1);
    if (At(context, x, kCodeFeature) == 'g' || At(context, x, 2) == 'r')
        PrepositionForCode(context, At(context, x, en::kGovernment), GroupItem(context, g), caseNo,
                           text);
    if (AtIn(context, x, 14, "mvz"))
        flag = 2;
    // A feature g head for which no case was found falls back to case 1, unless its code 5 is "ф",
    // where 0 is kept.
    if (caseNo == 0 && At(context, x, kCodeFeature) == 'g' &&
        At(context, x, 5) != platform::oem866("ф")[0])
        caseNo = 1;
}

// Takes the government from code 17. A head with 'x' at 6 is the exception: its own text is
// replaced by a fixed stem, the case is 4 and no preposition is looked up.
void GetGovernmentAtPos17(TranslationContext &context, int g, std::int16_t &caseNo, char *text) {
    text[0] = 0;
    const int x = GroupItem(context, g - 1);
    if (At(context, x, 6) == 'x') {
        SetText(context, x, kNaz.data());
        caseNo = 4;
        return;
    }
    PrepositionForCode(context, At(context, x, 17), GroupItem(context, g), caseNo, text);
}

void GetCaseDigitAndNegation(TranslationContext &context, int g, int bound, std::int16_t &value) {
    const int x = GroupItem(context, g - 1);
    // Only a decimal digit names a case; '$', which the character table
    // groups with the digits, is none.
    const unsigned char p3 = At(context, x, 3);
    // The digit itself is the case, so '4' gives 4 and a letter gives 0.
    value = p3 >= '0' && p3 <= '9' ? static_cast<std::int16_t>(p3 - '0') : 0;
    // Negation is moved to the head before only if that head lies at least two groups beyond the
    // bound: with g = 5 the bound may be 2 at most.
    if (bound < g - 2 && AtIn(context, x, kCodeClass, "eg") &&
        At(context, GroupItem(context, g), 2) == 'f')
        Negate(context, x);
}

// Puts a conjunction or relative stem in front of the clause that starts at group g, then asks for
// a comma before it. The word joins the first item of group g, or the head before it when an f
// group precedes an i group.
void PrependClauseWord(TranslationContext &context, int g, const char *word, std::int16_t &flag) {
    const int x = GroupItem(context, g - 1);
    // Here the clause begins one group earlier, at the f group. Lowering the local g makes the
    // comma below land before that group instead of between it and the infinitive; the caller's
    // group number does not change.
    if (At(context, GroupItem(context, g), kCodeClass) == 'i' &&
        At(context, x, kCodeClass) == 'f') {
        char joined[kItemTextLength + 1];
        rupair::ConcatStrings(word, " ", joined, kItemTextLength);
        PrependText(context, x, joined);
        flag = 0;
        --g;
    } else if (SentenceItem *f = WritableItem(context, x + 1)) {
        // A placeholder has no words to keep, so it is replaced whole rather than extended.
        if (f->text[0] == '@') {
            rupair::ConcatStrings(word, "#", f->text, kItemTextLength);
        } else {
            // These three words do not inflect and are joined by a blank, staying in the same part
            // as the text after them. Any other word gets '&' and becomes a part of its own, as in
            // "котор&"; InsertRelativePronoun then fills the pair for it.
            const bool blank = std::strcmp(word, kChtoby.data()) == 0 ||
                               std::strcmp(word, kChto.data()) == 0 ||
                               std::strcmp(word, kKogda.data()) == 0;
            char joined[kItemTextLength + 1];
            rupair::ConcatStrings(word, blank ? " " : "&", joined, kItemTextLength);
            PrependText(context, x + 1, joined);
        }
    }
    AddCommaBeforeItem(context, GroupItem(context, g - 1) + 1, ClauseStartItem(context));
}

// Adds a word at the start of group g without losing what the first item already says. An empty
// word or an unwritable item leaves everything as it was.
void InsertGroupWord(TranslationContext &context, int g, const char *word) {
    if (word[0] == 0)
        return;
    SentenceItem *f = WritableItem(context, GroupFirstItem(context, g));
    if (f == nullptr)
        return;
    // The new text is built apart because the old one is still read while it is being put
    // together.
    char out[kItemTextLength + 1];
    if (std::strcmp(f->text, "@#") == 0) {
        rupair::ConcatStrings(word, f->paradigms[0] == kFixedTextParadigm ? "" : " ", out,
                              kItemTextLength);
        rupair::ConcatStrings(out, "#", out, kItemTextLength);
    } else if (f->text[0] == ',') {
        // The word must go behind the comma: ", abc#" with the word "w" becomes ", w abc#". The
        // first two characters are dropped as the old comma and blank.
        rupair::ConcatStrings(", ", word, out, kItemTextLength);
        rupair::ConcatStrings(out, " ", out, kItemTextLength);
        const char *rest = std::strlen(f->text) > 2 ? f->text + 2 : "";
        rupair::ConcatStrings(out, rest, out, kItemTextLength);
    } else {
        rupair::ConcatStrings(word, " ", out, kItemTextLength);
        rupair::ConcatStrings(out, f->text, out, kItemTextLength);
    }
    rupair::CopyString(out, f->text, kItemTextLength);
}

// Starts group g with "чтобы" or "что" by the marker. For other markers the head before group h
// supplies the first half of a compound conjunction, so "так#" becomes "так, что".
void InsertSubordinatingWord(TranslationContext &context, unsigned char marker, int g, int h) {
    char word[kSubordinatingWordLength + 1];
    if (marker == platform::oem866("б")[0]) {
        rupair::CopyString(kChtoby.data(), word, kSubordinatingWordLength);
    } else if (marker == platform::oem866("п")[0]) {
        rupair::CopyString(kChto.data(), word, kSubordinatingWordLength);
    } else {
        const int before = GroupItem(context, h - 1);
        const char *text = TextOf(context, before);
        const int length = static_cast<int>(std::strlen(text));
        // The last character is left out because it is the part mark, which would otherwise stand
        // in the middle of the conjunction.
        rupair::CopySubstring(text, 0, std::min(length - 1, kSubordinatingWordLength), word,
                              kSubordinatingWordLength);
        rupair::ConcatStrings(word, kCommaChto.data(), word, kSubordinatingWordLength);
        // Its text now lives in the conjunction, so the item is emptied to keep the word from
        // appearing twice. This must come after the copy above.
        SetItemTranslation(context, before, kFixedTextParadigm, 0, "");
    }
    const int first = GroupItem(context, g - 1) + 1;
    if (SentenceItem *f = WritableItem(context, first)) {
        char out[kItemTextLength + 1];
        if (std::strcmp(f->text, "@#") == 0) {
            // A placeholder gives way to the word, a lone comma keeps its place in front of it,
            // and real text is pushed behind it after a blank.
            rupair::ConcatStrings(word, "#", out, kItemTextLength);
        } else if (std::strcmp(f->text, ",#") == 0 || std::strcmp(f->text, ", #") == 0) {
            rupair::ConcatStrings(", ", word, out, kItemTextLength);
            rupair::ConcatStrings(out, " #", out, kItemTextLength);
        } else {
            rupair::ConcatStrings(word, " ", out, kItemTextLength);
            rupair::ConcatStrings(out, f->text, out, kItemTextLength);
        }
        rupair::CopyString(out, f->text, kItemTextLength);
    }
    AddCommaBeforeItem(context, first, ClauseStartItem(context));
}

// Turns the infinitive of group h into a relative clause on the antecedent in group g. It sets the
// infinitive's forms to agree, places "котор" before it and gives that word its own form.
void InsertRelativePronoun(TranslationContext &context, int g, int h, int bound) {
    ClauseTransferState &t = context.transfer;
    const int v = GroupItem(context, g);
    const int w = GroupItem(context, h);
    ResolveGroupMarkers(context, w, ' ');
    int offset = 0;
    // Kept in a local since the whole function depends on it and the code is set to '0' at the
    // end. Any value but '0' and 'x' adds "нужно " to the infinitive.
    const unsigned char w5 = At(context, w, 5);
    if (w5 != '0' && w5 != 'x')
        PrependText(context, w, kNuzhno.data());
    // The object agreement of the relative word: digit and letter of the
    // antecedent, the case slot by its number and the infinitive's kind.
    t.agreementGender = static_cast<char>(At(context, v, en::group::kAgreementDigit));
    t.subjectGender = static_cast<char>(At(context, v, en::group::kAgreementLetter));
    t.agreementNumber = t.subjectGender == '0' ? 7 : (w5 == '0' || w5 == 'x') ? 1 : 4;
    const char letter = t.subjectGender;
    // Distance from the stored form to the one that fits the antecedent's letter; letters not
    // named here add nothing.
    const int raise = letter == '0' ? 3 : letter == 'g' ? 1 : letter == 's' ? 2 : 0;
    const int pairs = WordPairs(context, w);
    for (int j = 0; j < pairs; ++j) {
        SentenceItem *item = WritableItem(context, w);
        if (item == nullptr || item->paradigms[0] >= kFixedTextParadigm)
            break;
        const int paradigm = item->paradigms[j];
        // Paradigms 301 to 400 have their form raised by the letter, and those up to 300 keep it.
        // With 'x' at 5 the form is raised whatever the paradigm. Only paradigms from 401 on reach
        // the steps below.
        if (w5 == 'x' || paradigm < 401) {
            if (paradigm > 300 || w5 == 'x')
                item->forms[j] = static_cast<std::int16_t>(item->forms[j] + raise);
            continue;
        }
        if (w5 == '0') {
            if (item->forms[j] > kFlagOffset)
                offset = kFlagOffset;
        } else if (h < bound && At(context, w, 18) != 'i' &&
                   AtIn(context, GroupItem(context, h + 1), kCodeClass, Ru("mnjп").data())) {
            ResolveGroupMarkers(context, w, ' ');
            offset = 0;
        }
        if (At(context, v, 2) == 'x')
            offset += 102;
        // An infinitive kept beside "нужно " takes form 100. With '0' at 5 the form is instead
        // computed below: a single part with form 1005, antecedent letter '0' and no 'x' at 2 gets
        // 1000 + 6 = 1006.
        if (w5 != '0')
            item->forms[j] = 100;
        ResolveGroupMarkers(context, w, '1');
        if (w5 == '0') {
            offset += At(context, v, en::group::kAgreementLetter) == '0' ? 6 : 3;
            // The item is fetched again and written only after the markers are resolved, so the
            // computed form is the last one stored.
            if (SentenceItem *again = WritableItem(context, w))
                again->forms[j] = static_cast<std::int16_t>(offset);
        }
    }
    // PrependClauseWord demands a flag, but its answer has no use here and is dropped.
    std::int16_t flag = 0;
    PrependClauseWord(context, h, kKotor.data(), flag);
    if (SentenceItem *first = WritableItem(context, GroupItem(context, h - 1) + 1)) {
        // Must follow PrependClauseWord, which makes "котор" the first part. Its form comes from
        // the agreement values stored in the transfer state above.
        first->forms[0] =
            MapFormCodeByAgreement(context, 1, t.agreementGender, t.agreementNumber, 0);
        first->paradigms[0] = kRelativeParadigm;
        first->paradigms[1] = kFixedTextParadigm;
    }
    if (w5 == 'x')
        if (SentenceItem *before = WritableItem(context, w - 1))
            before->forms[0] = static_cast<std::int16_t>(letter == '0' ? 6 : 3);
    // Marks the infinitive as dealt with, so later tests of code 5 see a plain one.
    SetCodeAt(context, w, 5, '0');
}

// Moves an item's word into the caller's buffer and leaves a placeholder behind. "можно#" gives
// "можно", and an item that is already "@#" gives an empty word. The buffer needs 21 bytes.
void TakeItemText(TranslationContext &context, int item, char *word) {
    const char *text = TextOf(context, item);
    const int length = static_cast<int>(std::strlen(text));
    rupair::CopySubstring(text, 0, std::min(length - 1, kTakenWordLength), word, kTakenWordLength);
    if (std::strcmp(word, "@") == 0)
        word[0] = 0;
    SetText(context, item, "@#");
}

// Gives the preposition of group g its final text and case letter, then spends the codes that
// asked for it. A leading comma is kept. An unwritable item changes nothing, and the answer is '0'
// either way.
char SetPrepositionText(TranslationContext &context, int g, char *code, char letter,
                        const char *word) {
    const int q = GroupItem(context, g);
    SentenceItem *it = WritableItem(context, q);
    if (it == nullptr)
        return '0';
    if (it->text[0] == ',')
        rupair::ConcatStrings(", ", word, it->text, kItemTextLength);
    else
        rupair::CopyString(word, it->text, kItemTextLength);
    it->code[en::preposition::kCase] = letter;
    // Looks for a repeated preposition to the right, as in a coordinated pair, which must get the
    // same text and letter.
    const int k = FindNeighbourByFeature(context, q, 3, 10, kSearchRightwards, 1, "p");
    if (k != 0 && At(context, k, en::preposition::kIdentity) != '0' &&
        At(context, k, en::preposition::kIdentity) == At(context, q, en::preposition::kIdentity)) {
        const unsigned char b = At(context, k - 1, kCodeClass);
        const unsigned char b2 = At(context, k - 2, kCodeClass);
        // The repetition counts only if a comma or c item stands right before it, or is separated
        // from it by a single d or f item.
        if (b == ',' || b == 'c' || ((b == 'd' || b == 'f') && (b2 == ',' || b2 == 'c'))) {
            if (SentenceItem *rep = WritableItem(context, k)) {
                rep->code[en::preposition::kCase] = letter;
                rupair::CopyString(it->text, rep->text, kItemTextLength);
            }
        }
    }
    // Cleared last because the search above compares this identity. With both codes at '0' the
    // government cannot be applied a second time.
    it->code[en::preposition::kIdentity] = '0';
    code[en::verb::kGovernment] = '0';
    return '0';
}

// Brings the words of group g into agreement with a verb form and a letter. Adjective-like
// paradigms shift by the letter's offset, while those from 401 on take the verb form.
void SetGroupWordForms(TranslationContext &context, int g, int verbForm, char letter) {
    const int d = letter == '0' ? 3 : LetterFormOffset(letter, 0);
    const int last = GroupItem(context, g);
    // Read before the loop and before code 5 is reset below, since it decides whether verb forms
    // get the flag offset.
    const bool flagged = AtIn(context, last, 5, "apr");
    for (int k = GroupFirstItem(context, g); k <= last; ++k) {
        SentenceItem *item = WritableItem(context, k);
        if (item == nullptr)
            continue;
        const int pairs = WordPairs(context, k);
        for (int j = 0; j < pairs; ++j) {
            const int paradigm = item->paradigms[j];
            std::int16_t &form = item->forms[j];
            if (paradigm < 1 || paradigm > 31999)
                continue;
            // Form 111 shifts by the letter whatever its paradigm, so it must be caught before the
            // verb branch; with letter '0' it becomes 114.
            if (paradigm < 401 || form == 111) {
                if (paradigm > 300 || form == 111)
                    form = static_cast<std::int16_t>(form + d);
            } else if (verbForm < kFlagOffset) {
                // The stored form is verbForm + 1, and a flagged word stays flagged: verbForm 5
                // over form 1002 gives 1006. A verbForm of 1000 or more leaves such words alone.
                form = static_cast<std::int16_t>(
                    flagged || form > kFlagOffset ? verbForm + kFlagOffset + 1 : verbForm + 1);
            }
        }
    }
    SetCodeAt(context, last, 5, '0');
}

// Prefers the variant marked r. Only when there is none does it take z, and then the forms get the
// flag offset to make up for it. The head of group h is emptied in both cases.
void KeepRMarkedVariant(TranslationContext &context, int g, int h) {
    const int v = GroupItem(context, g);
    int found = 0;
    SelectMarkedGroup(context, v, 'r', 1, found);
    if (found == 0) {
        SelectMarkedGroup(context, v, 'z', 1, found);
        AdjustGroupFormCodes(context, v, kFlagOffset);
    }
    SetItemTranslation(context, GroupItem(context, h), kFixedTextParadigm, 0, "");
}

// Settles whether an ambiguous word acts as class p or d by what follows it, and narrows its
// variants to match.
void SetParticleClass(TranslationContext &context, int g, std::int16_t &flag) {
    const int q = GroupItem(context, g);
    const int r = GroupItem(context, g + 1);
    SelectVariantsByParadigm(context, q, 31009, 32001, ' ');
    if (At(context, q, kCodeFeature) == 'l') {
        // With feature l, a following m, n or t makes it p and anything else makes it d; the
        // selection mark changes along with the class.
        if (AtIn(context, r, kCodeClass, "mnt")) {
            SelectVariantsByParadigm(context, q, 219, 221, ' ');
            SetCodeAt(context, q, kCodeClass, 'p');
        } else {
            SelectVariantsByParadigm(context, q, 219, 221, '1');
            SetCodeAt(context, q, kCodeClass, 'd');
        }
        // The negation is spent on this word, so both its code and the caller's flag are cleared.
        // Words without feature l never touch the flag.
        if (At(context, q, 2) == 'f') {
            SetCodeAt(context, q, 2, '0');
            flag = 0;
        }
        return;
    }
    const unsigned char rc = At(context, r, kCodeClass);
    // Before a d item, a p item with 'b' at 6 or closing punctuation there is nothing for it to
    // govern, so it becomes d.
    if (rc == 'd' || (rc == 'p' && At(context, r, 6) == 'b') || InSet(rc, ",.:;!?")) {
        SetCodeAt(context, q, kCodeClass, 'd');
    } else {
        SetCodeAt(context, q, kCodeClass, 'p');
        SetCodeAt(context, q, 3, '0');
    }
}

// Chooses the translation of item i by its code 3 and the verb at item j; j = 0 means there is no
// verb.
void ApplyAdverbParticleRules(TranslationContext &context, int i, int j) {
    const bool verbAsks =
        j != 0 && (At(context, j, 13) == 'd' || At(context, j, 19) == platform::oem866("п")[0]);
    switch (At(context, i, 3)) {
    case 'l':
        SelectVariantsByParadigm(context, i, 219, 221, verbAsks ? '1' : ' ');
        break;
    case 'w':
        // Stricter than verbAsks: only 'd' at 13 keeps the word here, and otherwise it is emptied
        // to a placeholder.
        if (j == 0 || At(context, j, 13) != 'd')
            SetItemTranslation(context, i, kFixedTextParadigm, 0, "@");
        else
            SelectVariantsByParadigm(context, i, 219, 221, '1');
        break;
    case platform::oem866("ю")[0]:
        // The particle changes the meaning of the verb, so the verb's text and paradigm are
        // replaced together, as the old paradigm would not inflect the new stem.
        if (SentenceItem *verb = WritableItem(context, j)) {
            rupair::CopyString(kPereklyuch.data(), verb->text, kItemTextLength);
            verb->paradigms[0] = 407;
        }
        break;
    default:
        if (At(context, i, 4) == 'c' && At(context, i + 1, kCodeClass) == 'd')
            SetItemTranslation(context, i, kFixedTextParadigm, 0, kSlishkom.data());
        break;
    }
}

// Decides by the class of the head before it how the infinitive of group g is attached. A stop of
// 1 reports that it stays a bare infinitive. An incoming stop of 2, or a mode other than 'l',
// holds back the clause for g heads and for most n heads.
void LinkInfinitiveToGovernor(TranslationContext &context, int g, int bound, std::int16_t &stop,
                              char mode, std::int16_t &flag) {
    const int x = GroupItem(context, g - 1);
    const int v = GroupItem(context, g);
    const int w = GroupItem(context, g - 2);
    const auto attach = [&] {
        SetPlaceholderFormCodes(context, v, 100);
        PrependClauseWord(context, g, kChtoby.data(), flag);
    };
    // Called after attach, so the offset is applied to the forms that attach has just set.
    const auto reflexiveForms = [&] {
        if (AtIn(context, v, 5, "arp"))
            AdjustGroupFormCodes(context, v, kFlagOffset);
    };
    switch (At(context, x, kCodeClass)) {
    case 'a':
        if (AtIn(context, x, 5, "hdig"))
            stop = 1;
        return;
    case 'g':
        if (AtIn(context, x, 4, "dyml")) {
            stop = 1;
            return;
        }
        if (stop == 2 || mode != 'l')
            return;
        attach();
        reflexiveForms();
        return;
    case 'n': {
        const unsigned char x5 = At(context, x, 5);
        // These nouns take a plain infinitive directly. With "ф" the noun is also replaced, text
        // and paradigm together.
        if (InSet(x5, Ru("дфx+")) && At(context, v, 5) == '0') {
            stop = 1;
            if (x5 == platform::oem866("ф")[0])
                if (SentenceItem *it = WritableItem(context, x)) {
                    rupair::CopyString(kSposob.data(), it->text, kItemTextLength);
                    it->paradigms[0] = 1;
                }
            return;
        }
        // Tested before stop and mode, so such a noun gets its relative clause whatever the caller
        // passed.
        if (At(context, x, 2) == 'x') {
            InsertRelativePronoun(context, g - 1, g, bound);
            return;
        }
        if (g > 2 && At(context, w, kCodeClass) == 'j' &&
            AtIn(context, w, kCodeFeature, Ru("hб").data())) {
            stop = 1;
            return;
        }
        if (stop == 2 || mode != 'l')
            return;
        // An infinitive with its own code at 5 becomes a relative clause; a plain one is joined
        // with "чтобы".
        if (At(context, v, 5) != '0')
            InsertRelativePronoun(context, g - 1, g, bound);
        else
            attach();
        return;
    }
    case 'p':
        stop = 1;
        return;
    default:
        // Other heads depend on the mode alone; a stop of 2 does not hold them back.
        if (mode == 'l') {
            attach();
            reflexiveForms();
        }
        return;
    }
}

// An n item qualifies with p or i at 6, an m item only with p and only if its feature is not '3'.
int IsMarkedNounOrPronoun(TranslationContext &context, int item) {
    const unsigned char cls = At(context, item, kCodeClass);
    const unsigned char p6 = At(context, item, 6);
    if (cls == 'n' && (p6 == 'p' || p6 == 'i'))
        return 1;
    return cls == 'm' && At(context, item, kCodeFeature) != '3' && p6 == 'p' ? 1 : 0;
}

// Tells with 1 or 0 whether a government code goes with a preposition mode: '*' under 'z' gives 1,
// under '7' it gives 0. A zero code or an unknown mode gives 0.
int IsCodeInModeSet(TranslationContext &, char mode, char c) {
    if (c == 0)
        return 0;
    for (const ModeSet &row : kModeSets)
        if (row.mode == mode)
            return CharPos(static_cast<unsigned char>(c), row.set.data()) != 0 ? 1 : 0;
    return 0;
}

// Finds which government code competes with the preposition of group g and reports it in mark. On
// the way it passes lexical codes to the noun after the preposition from the noun that carries the
// meaning.
void GetGovernmentMark(TranslationContext &context, int g, char *code, char &mark) {
    const int p2 = GroupItem(context, g - 2);
    const int p1 = GroupItem(context, g - 1);
    const int gi = GroupItem(context, g);
    const int n1 = GroupItem(context, g + 1);
    const int n2 = GroupItem(context, g + 2);
    const int n3 = GroupItem(context, g + 3);
    if (At(context, n1, kCodeClass) == 'n') {
        if ((At(context, n1, en::noun::kLexicalSubclass) == '&' || At(context, n1, 24) == 's') &&
            At(context, n2, kCodeClass) == 'p' &&
            (At(context, n2, en::preposition::kIdentity) == 'h' ||
             At(context, n2, en::preposition::kIdentity) == '8') &&
            At(context, n3, kCodeClass) != 'm') {
            // The following noun lies behind a linking preposition, so the codes come from three
            // groups on. The linking preposition loses its text only if that noun has number 'e'.
            SetCodeAt(context, n1, en::noun::kLexicalClass,
                      At(context, n3, en::noun::kLexicalClass));
            SetCodeAt(context, n1, en::noun::kLexicalSubclass,
                      At(context, n3, en::noun::kLexicalSubclass));
            if (At(context, n3, kCodeClass) == 'n' && At(context, n3, en::noun::kNumber) == 'e')
                SetText(context, n2, "#");
        } else if (At(context, n1, en::noun::kLexicalSubclass) == '&' &&
                   At(context, n2, kCodeClass) == 'n') {
            // The '&' must be saved as second class before the next step overwrites the first.
            if (At(context, n1, en::noun::kLexicalClass) == '&')
                SetCodeAt(context, n1, en::noun::kSecondLexicalClass, '&');
            SetCodeAt(context, n1, en::noun::kLexicalClass,
                      At(context, n2, en::noun::kLexicalClass));
            SetCodeAt(context, n1, en::noun::kLexicalSubclass,
                      At(context, n2, en::noun::kLexicalSubclass));
        }
    }
    const bool accepts =
        IsCodeInModeSet(context, static_cast<char>(At(context, gi, en::preposition::kIdentity)),
                        code[en::verb::kGovernment]) != 0;
    if (At(context, n1, kCodeClass) == 'j' &&
        At(context, n1, kCodeFeature) == platform::oem866("б")[0] && accepts) {
        SetCodeAt(context, n1, 5, '0');
        SetCodeAt(context, n1, 6, '0');
    }
    const unsigned char c1 = At(context, p1, kCodeClass);
    // The order ranks the candidates. An accepted j group wins with '0', then comes the head
    // before with a code of its own. A d head without one passes the question to an e or g before
    // it. '~' stands for an e or g that has no code, and '0' for no competitor.
    if (At(context, n1, kCodeClass) == 'j' && accepts)
        mark = '0';
    else if (g >= 2 && CharPos(c1, "anegd") != 0 && At(context, p1, en::kGovernment) != '0')
        mark = static_cast<char>(At(context, p1, en::kGovernment));
    else if (g >= 2 && c1 == 'd' &&
             (At(context, p2, kCodeClass) == 'e' || At(context, p2, kCodeClass) == 'g'))
        mark = At(context, p2, en::kGovernment) == '0'
                   ? '~'
                   : static_cast<char>(At(context, p2, en::kGovernment));
    else if (c1 == 'e' || c1 == 'g')
        mark = '~';
    else
        mark = '0';
}

} // namespace erxlat
