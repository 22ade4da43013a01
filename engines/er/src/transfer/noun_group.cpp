/*
 * Gives the Russian translation of an English noun group its word order, case, gender and number.
 * One NounGroupTransfer settles the agreement of the head, reverses and inflects the noun chain
 * that ends in it, inflects the words before the chain from right to left, and then deals with an
 * adjective or participle after the head. Moves exchange only the translation and two marks
 * between items; the other codes stay, so class tests still see the English word at that position.
 * The moves share the context's translation slots, so each must finish before the next starts.
 */
#include "transfer/noun_group.h"

#include "transfer/agreement_lookup.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "transfer/transfer_operations.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>
#include <string>
#include <utility>

namespace erxlat {

namespace {

// The paradigm number tells the kinds of word apart: a pair below 300 is inflected as a noun, and
// the range from 300 to 400 is taken as adjectives.
constexpr int kNounParadigmEnd = 300;
constexpr int kAdjectiveParadigmEnd = 400;
constexpr std::int16_t kKotorParadigm = 369;

bool Is(const TranslationContext &c, int item, unsigned char cls) {
    return CodeAt(c, item, kCodeClass) == cls;
}

bool TextIs(const TranslationContext &c, int item, const char *text) {
    return std::strcmp(TextOf(c, item), text) == 0;
}

// Keeps the adjective readings of an item: no noun variant, a variant of an
// adjective paradigm.
void KeepAdjectiveReadings(TranslationContext &c, int item) {
    SelectVariantsByParadigm(c, item, 0, kNounParadigmEnd, ' ');
    SelectVariantsByParadigm(c, item, kNounParadigmEnd, kAdjectiveParadigmEnd, '1');
}

// The translation of item `from` moves to item `to` (to < from), and the
// translations of the items between move one item to the right.
void MoveTranslationLeft(TranslationContext &c, int from, int to) {
    // A move in the wrong direction or with an end outside the chunk does nothing.
    if (!InChunk(c, from) || !InChunk(c, to) || to >= from)
        return;
    SaveItemTranslation(c, 1, from);
    // Going down, each item is read before it is overwritten: moving 5 to 3 copies 4 to 5 and 3 to
    // 4, and then slot 1 goes to 3.
    for (int k = from - 1; k >= to; --k)
        CopyItemTranslation(c, k + 1, k);
    RestoreItemTranslation(c, 1, to);
}

// The translation of item `from` moves to item `to` (to > from), the items
// between one to the left.
void MoveTranslationRight(TranslationContext &c, int from, int to) {
    if (!InChunk(c, from) || !InChunk(c, to) || to <= from)
        return;
    SaveItemTranslation(c, 1, from);
    // Here the copy must go up for the same reason: moving 2 to 4 copies 3 to 2 and 4 to 3, and
    // then slot 1 goes to 4.
    for (int k = from + 1; k <= to; ++k)
        CopyItemTranslation(c, k - 1, k);
    RestoreItemTranslation(c, 1, to);
}

struct CaseOfParticiple {
    char code;
    int caseNo;
};
// Maps position 15 of a participle's code to the case of "который" in the relative clause, counted
// from 0 for the nominative and 1 for the genitive. A code without a row keeps case 0.
constexpr CaseOfParticiple kRelativeCase[] = {
    {'c', 2}, {'d', 0}, {'e', 3}, {'f', 5}, {'g', 3}, {'h', 1}, {'i', 0},
    {'j', 4}, {'k', 4}, {'l', 2}, {'m', 1}, {'n', 0}, {'o', 0}, {'p', 2},
};

// The letters е, ю and я are left out because they begin with a consonant sound, before which "о"
// stays: "об окне", but "о языке".
constexpr OemText kVowels = Ru("аАиИоОуУэЭыЫ");
constexpr OemText kAllVowels = Ru("аАиИоОуУэЭыЫеЕюЮяЯ");

// A euphonic preposition form: the preposition's text, the letters of the
// next word that call for it and the letters after them that cancel it.
struct Euphony {
    OemText preposition;
    OemText firstLetters;
    const OemText *notSecond; // null: any second letter
    OemText form;
};
// The cancelling set keeps the short form before a single consonant: "во Франции" has "р" after
// "ф", while "в воде" has a vowel after "в". For "об" the first letter alone decides.
constexpr Euphony kEuphony[] = {
    {Ru("о#"), kVowels, nullptr, Ru("об")},
    {Ru("в#"), Ru("вВфФ"), &kAllVowels, Ru("во")},
    {Ru("с#"), Ru("вВсСзЗ"), &kAllVowels, Ru("со")},
};

} // namespace

// Noun forms 1 to 6 are the singular cases and 7 to 12 the plural ones, so this base plus a case
// number gives a slot: base 7 and case 1 give 8, the genitive plural. Any form outside 7 to 12
// counts as singular.
int NumberBaseOfForm(int form) {
    if (form == 2)
        return 1;
    if (form == 8)
        return 7;
    return form >= 7 && form <= 12 ? 7 : 1;
}

// A part is counted at its closing separator, so "котор&нов#" has two parts, and text after the
// last separator is not counted.
int TextPartCount(const char *text) {
    int parts = 0;
    for (int i = 0; i < kItemTextLength && text[i] != 0; ++i)
        if (text[i] == '#' || text[i] == '&')
            ++parts;
    return parts;
}

// Slots are numbered from 1; a number out of range is ignored. The quote and case marks are saved
// with the text, paradigms and forms, so a capital travels with its word unless the caller swaps
// it back.
void SaveItemTranslation(TranslationContext &context, int slot, int item) {
    if (slot < 1 || slot > kTranslationSlotCount)
        return;
    TranslationSlot &s = context.transfer.translationSlots[static_cast<std::size_t>(slot)];
    const SentenceItem &it = ReadItem(context, item);
    s.code28 = it.code[kCodeQuote];
    s.code29 = it.code[kCodeCaseMark];
    std::memcpy(s.paradigms.data(), it.paradigms, sizeof it.paradigms);
    std::memcpy(s.forms.data(), it.forms, sizeof it.forms);
    rupair::CopyString(it.text, s.text.data(), kItemTextLength);
}

// Writes back just what SaveItemTranslation keeps; the class and the other codes of the receiving
// item are untouched.
void RestoreItemTranslation(TranslationContext &context, int slot, int item) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr || slot < 1 || slot > kTranslationSlotCount)
        return;
    const TranslationSlot &s = context.transfer.translationSlots[static_cast<std::size_t>(slot)];
    it->code[kCodeQuote] = s.code28;
    it->code[kCodeCaseMark] = s.code29;
    std::memcpy(it->paradigms, s.paradigms.data(), sizeof it->paradigms);
    std::memcpy(it->forms, s.forms.data(), sizeof it->forms);
    rupair::CopyString(s.text.data(), it->text, kItemTextLength);
}

// Copies the same set of fields as a save and a restore, but without using a slot, so callers can
// shift items while a saved translation waits in one.
void CopyItemTranslation(TranslationContext &context, int target, int source) {
    SentenceItem *to = WritableItem(context, target);
    if (to == nullptr || target == source)
        return;
    const SentenceItem &from = ReadItem(context, source);
    to->code[kCodeQuote] = from.code[kCodeQuote];
    to->code[kCodeCaseMark] = from.code[kCodeCaseMark];
    std::memcpy(to->paradigms, from.paradigms, sizeof to->paradigms);
    std::memcpy(to->forms, from.forms, sizeof to->forms);
    rupair::CopyString(from.text, to->text, kItemTextLength);
}

// Sets the form of each inflected part of one noun-chain item. The case -5 stands for the wording
// after two, three or four: nouns go to the genitive singular and adjectives to the genitive
// plural. firstPlural is read and written: a value of 1 makes the first noun part met plural and
// is then cleared.
void InflectChainNoun(TranslationContext &context, int head, int item, int caseNo,
                      int &firstPlural) {
    SentenceItem *x = WritableItem(context, item);
    if (x == nullptr)
        return;
    // An item whose first form is 34 skips the part-by-part work and counts its cases directly
    // from 34, so case 1 gives 35.
    if (x->forms[0] == 34) {
        x->forms[0] = static_cast<std::int16_t>(34 + caseNo);
        return;
    }
    char letter = 'm';
    char cls = '1';
    int base = 1;
    // When position 24 of the head is 's', class and number come from the head's own code;
    // otherwise they are looked up from the item being inflected.
    if (CodeAt(context, head, 24) == 's') {
        cls = static_cast<char>(CodeAt(context, head, en::group::kAgreementDigit));
        base = CodeAt(context, head, 4) == 't' ? 7 : 1;
    } else {
        std::int16_t form = 0;
        GetNounAgreementInfo(context, item, letter, cls, form);
        base = NumberBaseOfForm(form);
    }
    const int parts = TextPartCount(x->text);
    // Parts before the first noun part agree with it as adjectives, while non-noun parts after it
    // take the plain offset in the last branch.
    bool nounSeen = false;
    for (int k = 0; k < parts && k < kItemPairs; ++k) {
        const int p = x->paradigms[k];
        if (p == kFixedTextParadigm)
            continue;
        int form = x->forms[k];
        if (p < kNounParadigmEnd) {
            // Clearing both the flag and the head's position 7 keeps the plural from being applied
            // a second time.
            if (firstPlural == 1) {
                form = caseNo + 7;
                SetCodeAt(context, head, 7, '0');
                firstPlural = 0;
            } else {
                // The old form only tells singular from plural: 3 with case 1 becomes 2, and 8
                // with case 2 becomes 9. With case -5 a plural form becomes 2, the genitive
                // singular of "три дома".
                form = form < 7 ? caseNo + 1 : caseNo + 7;
            }
            nounSeen = true;
        } else if (!nounSeen) {
            // Index 8 with case 1 is the genitive plural, as in "три новых дома", although the
            // noun itself is singular there.
            if (caseNo == -5)
                form = MapFormCodeByAgreement(context, form, cls, 8, 1);
            else if (firstPlural == 0 && cls != '2')
                form = MapFormCodeByAgreement(context, form, cls, base + caseNo, caseNo);
            else
                form = caseNo < 4 ? caseNo + 20 : caseNo + 21;
        } else {
            // One number is passed over after case 3 for these parts: form 1 gives 4 in case 3 but
            // 6 in case 4.
            const bool more =
                caseNo > 3 && (form == 1 || CodeAt(context, head, en::noun::kNumber) == 'm');
            form = form + caseNo + (more ? 1 : 0);
        }
        x->forms[k] = static_cast<std::int16_t>(form);
    }
}

// Makes a modifier agree with the head. On entry group names the group before the modifier, on
// return the modifier's own; it advances even if the item cannot be written, so that the caller's
// walk goes on.
void InflectModifier(TranslationContext &context, std::int16_t &group, int item, char classDigit,
                     int index, int caseNo) {
    // group has not advanced yet, so group + 1 is the group of this modifier.
    if (Is(context, item, 'a') && CodeAt(context, item, 6) == '5')
        ApplyCausalPhraseRule(context, group + 1);
    if (SentenceItem *it = WritableItem(context, item)) {
        for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k)
            if (it->paradigms[k] != kFixedTextParadigm)
                it->forms[k] =
                    MapFormCodeByAgreement(context, it->forms[k], classDigit, index, caseNo);
    }
    ++group;
}

// Turns a participle after its noun into a clause with "который": the item's pairs move one place
// right, "котор" takes the first place, and a preposition, if there is one, goes in front of it.
// The verb parts take a past form that agrees with the agent where one is named. Like
// InflectModifier, it advances group past the participle.
void ParticipleToRelativeClause(TranslationContext &context, std::int16_t &group, int item,
                                char classDigit, int base) {
    SentenceItem *e = WritableItem(context, item);
    if (e == nullptr) {
        ++group;
        return;
    }
    ResolveGroupMarkers(context, item, ' ');
    const unsigned char e15 = CodeAt(context, item, 15);
    int caseNo = 0;
    for (const CaseOfParticiple &row : kRelativeCase)
        if (static_cast<unsigned char>(row.code) == e15)
            caseNo = row.caseNo;
    // Without a named agent the verb is an indefinite plural, form 6, as in "который построили".
    int verbForm = 6;
    const int next = item + 1;
    if (Is(context, next, 'p') && CodeAt(context, next, en::preposition::kIdentity) == 'd') {
        SetCodeAt(context, next, en::preposition::kCase, '0');
        // The participle is the head of group + 1 and the preposition that of group + 2, so the
        // agent is sought in group + 3; the test makes sure that this group exists.
        if (group + 2 < GroupCount(context)) {
            const int r = GroupItem(context, group + 3);
            const SentenceItem &ri = ReadItem(context, r);
            if (Is(context, r, 'm')) {
                if (ri.paradigms[0] == 192)
                    verbForm = 4;
                else if (ri.paradigms[0] == 244)
                    verbForm = 5;
                else
                    verbForm = CodeAt(context, r, en::pronoun::kNumber) == 'm' ? 6 : 3;
                SetCodeAt(context, r, 5, 'm');
            } else {
                // For an agent that is not a pronoun, its first form gives the number: below 7 the
                // verb takes form 3, otherwise the plural form 6.
                verbForm = ri.forms[0] < 7 ? 3 : 6;
            }
        }
    }
    // The pairs are moved from the end, so none is overwritten before it has been copied, and
    // place 0 becomes free for "котор".
    for (int s = kItemPairs - 2; s >= 0; --s) {
        if (s == kItemPairs - 2 && e->paradigms[s] == 0)
            continue;
        const int p = e->paradigms[s];
        int form = e->forms[s];
        // The offset of 1000, which marks a reflexive form, survives the change: 1021 with
        // verbForm 3 becomes 1003.
        if (p >= 401 && p <= 31999)
            form = verbForm + (form >= 1000 ? 1000 : 0);
        e->paradigms[s + 1] = static_cast<std::int16_t>(p);
        e->forms[s + 1] = static_cast<std::int16_t>(form);
    }
    // Pair 0 belongs to the first part of the text, so "котор&" must also open the text built
    // below.
    e->paradigms[0] = kKotorParadigm;
    e->forms[0] =
        MapFormCodeByAgreement(context, 1, classDigit, (base < 7 ? 1 : 7) + caseNo, caseNo);
    // The joined text is built in a separate buffer because e->text is both its source and the
    // place where the preposition is written next.
    char relative[kItemTextLength + 1];
    rupair::ConcatStrings(Ru("котор&").data(), e->text, relative, kItemTextLength);
    if (!InSet(e15, "cgmkp1")) {
        std::int16_t prepCase = 0;
        char prep[kPrepositionTextLength + 1] = {};
        PrepositionForCode(context, CodeAt(context, item, 17), item, prepCase, prep);
        if (prep[0] != 0) {
            rupair::ConcatStrings(prep, " ", e->text, kItemTextLength);
            rupair::ConcatStrings(e->text, relative, e->text, kItemTextLength);
        } else {
            rupair::CopyString(relative, e->text, kItemTextLength);
        }
    } else if (Is(context, next, 'p') && InSet(CodeAt(context, item + 2, kCodeClass), "d.,?")) {
        // A preposition that ends the clause moves in front of "котор", and its own item is left
        // as the empty "@#".
        char prep[kItemTextLength + 1];
        rupair::CopyString(TextOf(context, next), prep, kItemTextLength);
        const std::size_t n = std::strlen(prep);
        // A '#' left here would close a part of its own and shift every pair by one; as a space it
        // makes the preposition belong to the part of "котор".
        if (n > 0 && prep[n - 1] == '#')
            prep[n - 1] = ' ';
        rupair::ConcatStrings(prep, relative, e->text, kItemTextLength);
        if (SentenceItem *p = WritableItem(context, next))
            std::strcpy(p->text, "@#");
    } else {
        rupair::CopyString(relative, e->text, kItemTextLength);
    }
    AddCommaBeforeItem(context, item, ClauseStartItem(context));
    ++group;
}

// Changes "о", "в" or "с" at the head of a group to "об", "во" or "со" according to the first
// translated word of the next group. It must run after that group has been reordered, since the
// word that opens it may change.
void ApplyPrepositionEuphony(TranslationContext &context, int group) {
    const int p = GroupItem(context, group);
    if (!Is(context, p, 'p'))
        return;
    // The preposition stands alone («с») or ends the fixed text of a phrase («рядом с»),
    // which then keeps the words before it.
    const char *own = TextOf(context, p);
    const std::size_t ownLength = std::strlen(own);
    for (const Euphony &rule : kEuphony) {
        const char *alone = rule.preposition.data();
        const std::size_t aloneLength = std::strlen(alone);
        // The space before the ending is required, so a longer word that merely ends in the same
        // letter does not match.
        const bool ends = ownLength > aloneLength + 1 && own[ownLength - aloneLength - 1] == ' ' &&
                          std::strcmp(own + ownLength - aloneLength, alone) == 0;
        if (!ends && std::strcmp(own, alone) != 0)
            continue;
        const int last = GroupItem(context, group + 1);
        for (int k = p + 1; k <= last && InChunk(context, k); ++k) {
            const char *text = TextOf(context, k);
            // Items with the text "@#" print no word, so the preposition meets the one after them.
            if (std::strcmp(text, "@#") == 0)
                continue;
            const unsigned char l1 = static_cast<unsigned char>(text[0]);
            const unsigned char l2 = l1 == 0 ? 0 : static_cast<unsigned char>(text[1]);
            if (InSet(l1, rule.firstLetters) &&
                (rule.notSecond == nullptr || !InSet(l2, *rule.notSecond))) {
                // For "рядом с#" the length is 8 and the rule's text takes 2, so the first 6
                // bytes, "рядом ", are kept and "со" is added.
                const std::string form =
                    std::string(own, ends ? ownLength - aloneLength : 0) + rule.form.data();
                SetItemTranslation(context, p, kFixedTextParadigm, 0, form.c_str());
            }
            // The first real word settles the matter even if it does not call for the longer form.
            return;
        }
        return;
    }
}

namespace {

// One call of TransferNounGroup.
class NounGroupTransfer {
public:
    NounGroupTransfer(TranslationContext &context, int group, int caseNo, int lastItem,
                      int verbGroup, char *verbCode)
        : c(context), g(group), caseIn(caseNo), endItem(lastItem), stopGroup(verbGroup),
          verb(verbCode), H(GroupItem(context, group)), first(GroupFirstItem(context, group)) {
        // Items first to v0 are the premodifiers and v0 + 1 to H the noun chain. With first 4 and
        // H 6, a value of 2 is raised to 3, which leaves no premodifiers, and a value of 6 is
        // lowered to 5, which leaves the head alone in the chain.
        const int value = GroupValue(context, group);
        // The head always belongs to the noun chain.
        v0 = value < first - 1 ? first - 1 : (value > H - 1 ? H - 1 : value);
        // A possessive noun right before the head owns the words before it ("my father's
        // car"): it leaves the chain and moves with them behind the head, «машина моего
        // отца», instead of leaving them to agree with the head («моя машина отца»).
        if (v0 >= first && v0 + 1 == H - 1 && Is(c, H - 1, 'n') &&
            At(H - 1, en::noun::kPossessive) == 's')
            v0 = H - 1;
    }

    // Returns the number of the last group dealt with, which is larger than g when modifiers after
    // the head were taken in. A group without a usable head returns its own number unchanged.
    std::int16_t Run() {
        std::int16_t out = static_cast<std::int16_t>(g);
        if (!InChunk(c, H) || H < first)
            return out;
        // This comes first because it may rewrite the head's form and feature, which ChainCase,
        // Chain and PremodifierCase then read.
        HeadAgreement();
        const int chainCase = ChainCase();
        // The chain turns round ("father's car" «машина отца»); the capital of a word that
        // opens the sentence (case mark 'L' or '1') stays on the group's first word.
        const bool sentenceStart = first == 1 || InSet(At(first - 1, kCodeClass), ".!?");
        // The decision is taken before Chain, which carries the case marks along with the
        // translations it swaps.
        const bool startCapital =
            v0 + 1 == first && first < H && sentenceStart && InSet(At(first, kCodeCaseMark), "L1");
        Chain(chainCase);
        if (startCapital) {
            SentenceItem *start = WritableItem(c, first);
            SentenceItem *moved = WritableItem(c, H);
            if (start != nullptr && moved != nullptr)
                std::swap(start->code[kCodeCaseMark], moved->code[kCodeCaseMark]);
        }
        PremodifierCase();
        Premodifiers();
        // The remembered phrase moves only after the walk over the premodifiers, so the item
        // numbers used in that walk stay valid.
        if (remembered != 0)
            MoveTranslationRight(c, remembered, H);
        // HeadAgreement may have replaced 'g' with the numeral code; it is put back before
        // WordAfter, which looks at no following modifier when the head has 'g'.
        if (At(H, 5) == '&')
            SetCodeAt(c, H, kCodeFeature, 'g');
        if (!Is(c, H, 'd')) {
            if (!WordAfter(out))
                return out;
            // Both the chain and a word moved from behind the head can change the opening word of
            // this group, so the preposition before it is fitted last.
            if (g - 1 > 0)
                ApplyPrepositionEuphony(c, g - 1);
        }
        return out;
    }

private:
    TranslationContext &c;
    int g;
    int caseIn;
    int endItem;
    int stopGroup;
    // Read in WordAfter only when the walk stands at stopGroup, and must not be null in that case.
    char *verb;
    int H;
    int first;
    // The last premodifier, or first - 1 when there is none.
    int v0 = 0;
    char gender = 'm';
    char cls = '1';
    int base = 1;
    // The case given to premodifiers and to modifiers after the head; after a numeral it can
    // differ from caseIn.
    int modCase = 0; // c′
    // The form slot that goes with modCase: base plus case, or 8 for the genitive plural after a
    // numeral.
    int index = 1;   // b
    // The item of a preposition among the premodifiers whose translation will move behind the
    // head; 0 means none.
    int remembered = 0;

    unsigned char At(int item, int p) const { return CodeAt(c, item, p); }

    void HeadAgreement() {
        const SentenceItem &h = ReadItem(c, H);
        std::int16_t form = 0;
        // A fixed-text head has no paradigm to look agreement up in, so gender and class are taken
        // from its code.
        if (h.paradigms[0] == kFixedTextParadigm) {
            gender = static_cast<char>(At(H, 9));
            cls = static_cast<char>(At(H, 10));
            base = gender == '0' ? 7 : 1;
        } else if (At(H, 24) == 's' && g + 1 < GroupCount(c)) {
            const int j = GroupItem(c, g + 2);
            base = 1;
            if (At(H, 4) == 't') {
                gender = '0';
                cls = '4';
                base = 7;
            } else if (Is(c, j, 'j')) {
                if (H > 2 && Is(c, H - 1, ','))
                    GetAgreementFromCode(c, H - 2, gender, cls);
                else if (H < 2)
                    GetNounAgreementInfo(c, j, gender, cls, form);
                else
                    GetAgreementFromCode(c, H - 1, gender, cls);
            } else {
                GetNounAgreementInfo(c, j, gender, cls, form);
            }
            SetCodeAt(c, H, 9, static_cast<unsigned char>(gender));
            SetCodeAt(c, H, 10, static_cast<unsigned char>(cls));
        } else {
            GetNounAgreementInfo(c, H, gender, cls, form);
            base = NumberBaseOfForm(form);
        }
        if ((At(H, 5) == '&' || At(H, 6) == RuChar("э") || At(H, 12) == '&') && At(H, 19) != '0') {
            // With form 7, a nominative plural, InflectChainNoun takes the plural slots: case 1
            // then gives 8.
            if (SentenceItem *it = WritableItem(c, H))
                it->forms[0] = 7;
            // The numeral code from position 19 takes the place of 'g' so that the case rules
            // below can see it.
            if (At(H, kCodeFeature) == 'g')
                SetCodeAt(c, H, kCodeFeature, At(H, 19));
        }
    }

    // A numeral changes the case only when the phrase is nominative or accusative: 's' calls for
    // the genitive, and two to four for the special case -5. In the other cases noun and numeral
    // agree, as in "трём домам", so caseIn is kept.
    int ChainCase() const {
        int k = caseIn;
        if (At(H, 19) == 'u')
            return k;
        const unsigned char numeral = At(H, kCodeFeature);
        if (k == 0) {
            if (numeral == 's')
                k = 1;
            else if (InSet(numeral, "234"))
                k = -5;
        } else if (k == 3) {
            // A counted person as an object takes the true genitive, which leaves the noun plural
            // ("трёх мальчиков"), and not the singular of -5.
            if (numeral == 's')
                k = 1;
            else if (InSet(numeral, "234"))
                k = At(H, 8) == 'p' ? 1 : -5;
        }
        return k;
    }

    // Reverses the chain by swapping its ends inwards and inflects each item once it has its final
    // word. The first word takes the case of the phrase, and those after it the genitive, as in
    // "машина отца".
    void Chain(int chainCase) {
        const int n = H - v0;
        int f = 0;
        int k = v0 + 1;
        bool firstCall = true;
        // For v0 2 and H 5 this loop swaps 3 with 5 and leaves 4 in place; item 5, already
        // swapped, is inflected by the second loop.
        for (int i = 0; k <= v0 + 1 + (n - 1) / 2; ++k, ++i) {
            if (k != H - i) {
                SaveItemTranslation(c, 1, k);
                CopyItemTranslation(c, k, H - i);
                RestoreItemTranslation(c, 1, H - i);
            }
            Inflect(k, firstCall ? chainCase : 1, f, firstCall);
        }
        for (; k <= H; ++k)
            Inflect(k, firstCall ? chainCase : 1, f, firstCall);
    }
    void Inflect(int item, int caseNo, int &f, bool &firstCall) {
        InflectChainNoun(c, H, item, caseNo, f);
        // The plural flag is read from the head only after the first word, so a 'p' there affects
        // the next noun in the chain and not the leading one.
        if (firstCall) {
            firstCall = false;
            f = At(H, 7) == 'p' ? 1 : 0;
        }
    }

    void PremodifierCase() {
        modCase = caseIn;
        // After a numeral the words between it and the noun are genitive plural, as in "пять новых
        // домов". Otherwise the slot follows the head: base 7 and case 2 give 9.
        if ((modCase == 0 || modCase == 3) && InSet(At(H, kCodeFeature), "s234")) {
            index = 8;
            modCase = 1;
        } else {
            index = base + modCase;
        }
    }

    void Premodifiers() {
        bool numeralMet = false;
        // The walk goes from the noun outwards, so the words between numeral and noun are
        // inflected before the numeral changes the case for the rest.
        for (int m = v0; m >= first; --m) {
            FilterGroupsByMarker(c, 0, 'w', m);
            const unsigned char mc = At(m, kCodeClass);
            if (mc == 'p') {
                SelectVariantsByParadigm(c, m, 0, kNounParadigmEnd, ' ');
                // A preposition right after a 'c' item is not remembered, and a second preposition
                // cancels one remembered before it.
                if (remembered == 0) {
                    if (m == first || !Is(c, m - 1, 'c'))
                        remembered = m;
                } else {
                    remembered = 0;
                }
            } else if (mc == 'n') {
                // The rotation needs a slot for each item from first to m. It takes those items
                // with it, so the walk ends here.
                if (m - first < kTranslationSlotCount) {
                    PossessiveRotation(m);
                    return;
                }
            } else {
                Premodifier(m, numeralMet);
            }
        }
    }

    // A noun among the premodifiers (a possessive) moves with its own
    // modifiers behind the head.
    void PossessiveRotation(int m) {
        // The j words from first to m change places with the rest of the group. With first 3, m 4
        // and H 5, the word of item 5 goes to 3, and the saved words go to 4 and 5: "машина моего
        // отца".
        const int j = m - first + 1;
        for (int s = 1; s <= j; ++s)
            SaveItemTranslation(c, s, first + s - 1);
        char mLetter = 'm';
        char mCls = '1';
        std::int16_t mForm = 0;
        GetNounAgreementInfo(c, m, mLetter, mCls, mForm);
        int mBase = NumberBaseOfForm(mForm);
        // The owner noun in slot j becomes genitive here: form 2, singular, after two to four, and
        // form 8, plural, otherwise.
        if (At(H, 19) == 'u') {
            mBase = 1;
            c.transfer.translationSlots[static_cast<std::size_t>(j)].forms[0] =
                InSet(At(H, kCodeFeature), "234") ? 2 : 8;
        }
        // The owner's words take its own case and number («моего отца»), not the nominative.
        const std::int16_t ownerForm =
            c.transfer.translationSlots[static_cast<std::size_t>(j)].forms[0];
        // A first form from 1 to 12 already names case and number; any other form falls back to
        // the nominative of the owner's number.
        const int ownerSlot = ownerForm >= 1 && ownerForm <= 12 ? ownerForm : mBase;
        for (int k = first + j; k <= H; ++k)
            CopyItemTranslation(c, k - j, k);
        for (int s = 1; s <= j - 1; ++s) {
            const int target = H - j + s;
            RestoreItemTranslation(c, s, target);
            if (SentenceItem *it = WritableItem(c, target))
                for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k) {
                    // Fixed words and noun pairs keep their forms; only adjective-like pairs are
                    // made to agree with the owner.
                    const int p = it->paradigms[k];
                    if (p != kFixedTextParadigm && p >= 301)
                        it->forms[k] = MapFormCodeByAgreement(c, it->forms[k], mCls, ownerSlot, 1);
                }
            KeepAdjectiveReadings(c, target);
        }
        RestoreItemTranslation(c, j, H);
        // The sentence's capital stays on the group's first word; the owner's words that moved
        // behind the head leave it there.
        if (j > 1) {
            SentenceItem *start = WritableItem(c, first);
            // Slot 1, the old first word, was restored to this item.
            SentenceItem *moved = WritableItem(c, H - j + 1);
            if (start != nullptr && moved != nullptr)
                std::swap(start->code[kCodeCaseMark], moved->code[kCodeCaseMark]);
        }
        // The remembered item lies to the right of m because the walk came from that side, so it
        // has moved left by j: 5 becomes 3 when j is 2.
        if (remembered != 0)
            remembered -= j;
    }

    void Premodifier(int m, bool &numeralMet) {
        // From the numeral leftwards the words take the case of the whole phrase again, in the
        // plural. In "эти пять новых домов" only "новых" has the genitive index 8, while "эти"
        // gets index 7.
        if (Is(c, m, 'h') && InSet(At(H, kCodeFeature), "s234") && !numeralMet) {
            numeralMet = true;
            modCase = caseIn;
            // A person counted by two to four as an object takes the genitive,
            // the numeral with it: "вижу трёх мальчиков", as the noun chain does.
            if (caseIn == 3 && InSet(At(H, kCodeFeature), "234") && At(H, 8) == 'p')
                modCase = 1;
            index = modCase + 7;
        }
        KeepAdjectiveReadings(c, m);
        SentenceItem *it = WritableItem(c, m);
        if (it == nullptr)
            return;
        // Except in class '2', a numeral from two to four uses the slot modCase + 1, so in case 0
        // it gets 1 where the words to its left get 7.
        const bool numeralIndex = Is(c, m, 'h') && InSet(At(H, kCodeFeature), "234") && cls != '2';
        const int b = numeralIndex ? modCase + 1 : index;
        for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k) {
            const int p = it->paradigms[k];
            if (p == kFixedTextParadigm)
                continue;
            int form = it->forms[k];
            if (p > kAdjectiveParadigmEnd && form != 21 && form != 1021 && form != 73 && form != 47)
                form = 163;
            // Noun pairs simply count the case on from their form: form 1 with case 2 gives 3.
            if (p < 301)
                form += modCase;
            else
                form = MapFormCodeByAgreement(c, form, cls, b, modCase);
            it->forms[k] = static_cast<std::int16_t>(form);
        }
    }

    // Steps that pass over the words between the group and the word after it.
    // Answers false when the procedure ends without the euphony step.
    bool WordAfter(std::int16_t &out) {
        // f is the item being looked at and gg the last group passed. They advance separately,
        // because stepping over an item passes a group only when that item is its head.
        std::int16_t gg = static_cast<std::int16_t>(g);
        out = gg;
        int f = H + 1;
        const int K = GroupItem(c, g + 1);
        // The walk goes on past the last group, or when the next group is not an ordinary noun
        // group, the head has no 'g' and a 'd' word heading that group follows immediately.
        const bool open =
            g >= GroupCount(c) || ((!Is(c, K, 'n') || At(K, kCodeFeature) == 't') &&
                                   At(H, kCodeFeature) != 'g' && (!Is(c, K, 'd') || Is(c, f, 'd')));
        if (f > endItem || !open)
            return true;
        // Set when something stands between head and modifier; the modifier then tends to remain
        // behind the head after a comma and not move in front of the chain.
        bool stays = false;
        auto heads = [&](int item) { return item == GroupItem(c, gg + 1); };
        auto skipMarked = [&] {
            if (InSet(At(f, kCodeFeature), "16") && !InSet(At(f, kCodeClass), "iv"))
                ++f;
        };
        auto skipAdverb = [&] {
            // An adverb is passed over with its translation in place; one with 'c' at position 4
            // before an adjective is first reworded as "слишком".
            if (Is(c, f, 'd') && At(f, 3) != 'l' && At(f, 2) != ',') {
                if (At(f, 4) == 'c' && Is(c, f + 1, 'a'))
                    if (SentenceItem *it = WritableItem(c, f))
                        rupair::CopyString(Ru("слишком#").data(), it->text, kItemTextLength);
                if (heads(f))
                    ++gg;
                ++f;
                stays = true;
            }
        };
        auto skipComma = [&] {
            if (Is(c, f, ',')) {
                ++f;
                // A comma is counted as a group of its own, without the head test used for the
                // other words.
                ++gg;
                stays = true;
            }
        };
        skipMarked();
        if (Is(c, f, 'f')) {
            if (heads(f))
                ++gg;
            ++f;
            stays = true;
        }
        skipAdverb();
        skipMarked();
        skipComma();
        skipAdverb();
        skipComma();
        if (Is(c, f, '0') && At(f, kCodeFeature) == RuChar("и") && At(f, 4) == 's' && heads(f)) {
            SelectVariantsByParadigm(c, f, 31000, 32001, ' ');
            SetCodeAt(c, f, kCodeClass, 'd');
            stays = true;
            ++gg;
            ++f;
        }
        const unsigned char fc = At(f, kCodeClass);
        // Worked out after the steps above because they may have advanced gg.
        const bool nextGroupNotNoun = gg < GroupCount(c) && !Is(c, GroupItem(c, gg + 1), 'n');
        if (fc == 'e' && At(f, kCodeFeature) != 'o' && nextGroupNotNoun) {
            Participle(gg, f, stays);
        } else if (fc == 'g' && At(f, kCodeFeature) != 'g' && gg + 1 < GroupCount(c)) {
            InflectModifier(c, gg, f, cls, index, modCase);
            if (Is(c, f + 1, 'c') && Is(c, f + 2, 'g')) {
                ResolveGroupMarkers(c, f + 2, '1');
                f += 2;
                gg = static_cast<std::int16_t>(gg + 2);
                InflectModifier(c, gg, f, cls, index, modCase);
            }
            AddCommaBeforeItem(c, H + 1, ClauseStartItem(c));
        } else if (fc == 'a' && gg + 1 < GroupCount(c) && !Is(c, GroupItem(c, gg + 1), 'n')) {
            // Here the adjective is left untouched, and Run returns at once without the euphony
            // step.
            if (gg == stopGroup && static_cast<unsigned char>(verb[15]) == 'b') {
                out = gg;
                return false;
            }
            Adjective(gg, f, stays);
        } else if (fc == 'n' && At(f, kCodeFeature) == 't' && Is(c, f + 1, 'p')) {
            InflectModifier(c, gg, f, cls, index, modCase);
        }
        out = gg;
        return true;
    }

    void Participle(std::int16_t &gg, int f, bool &stays) {
        // Participles with other codes at position 15 are reworded as a clause with "который";
        // these agree with the head like adjectives.
        if (!InSet(At(f, 15), "0rpxu")) {
            ParticipleToRelativeClause(c, gg, f, cls, base);
            return;
        }
        if (IsMarkerHSubject(c, H) != 0) {
            int found = 0;
            SelectMarkedGroup(c, f, 'h', 1, found);
        } else {
            ResolveGroupMarkers(c, f, '1');
        }
        InflectModifier(c, gg, f, cls, index, modCase);
        const int y = f + 1;
        const unsigned char yc = At(y, kCodeClass);
        // A preposition, adverb or infinitive after the participle depends on it, so the whole
        // phrase has to follow the noun.
        if (InSet(yc, "pdi=") || (InSet(yc, ",c") && Is(c, y + 1, 'e')) ||
            (yc == '0' && InSet(At(y, kCodeFeature), Ru("lи")))) {
            stays = true;
        } else if ((At(f, 17) != '0' || At(f, 2) == 'r') && !InSet(yc, ":.,;?!")) {
            stays = true;
            if (At(f, 6) == 'x')
                if (SentenceItem *it = WritableItem(c, f))
                    rupair::CopyString(Ru("наз#").data(), it->text, kItemTextLength);
            if (yc == 'a') {
                ++gg;
                // The adjective after such a participle names what the noun is called or made, so
                // it takes case 4, the instrumental, in the number of the head.
                if (SentenceItem *it = WritableItem(c, y))
                    for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k)
                        if (it->paradigms[k] != kFixedTextParadigm)
                            it->forms[k] =
                                MapFormCodeByAgreement(c, it->forms[k], cls, base + 4, 4);
            }
        }
        if (gg + 1 < GroupCount(c) && yc == 'c' && Is(c, y + 1, 'e') &&
            !Is(c, GroupItem(c, gg + 2), 'n')) {
            ResolveGroupMarkers(c, y + 1, '1');
            f = y + 1;
            gg = static_cast<std::int16_t>(gg + 2);
            // Two joined participles stay together behind the head; moving one of them would split
            // the pair.
            stays = true;
            InflectModifier(c, gg, f, cls, index, modCase);
        }
        // A participle phrase that stays is set off by a comma after the head, as in "письмо,
        // написанное отцом". A bare participle goes before the chain: with v0 3 and H 5, item 6
        // moves to 4, and the words of 4 and 5 move to 5 and 6.
        if (stays)
            AddCommaBeforeItem(c, H + 1, ClauseStartItem(c));
        else
            MoveTranslationLeft(c, f, v0 + 1);
    }

    void Adjective(std::int16_t &gg, int f, bool stays) {
        const unsigned char next = At(f + 1, kCodeClass);
        // An adjective with words that depend on it, or before a punctuation mark or conjunction,
        // keeps its place behind the noun; any other moves in front of the chain.
        if (At(f, 7) != '0' || InSet(next, "pi.?!c,d=") || InSet(At(f, 8), "cs") ||
            At(f, 2) == 'r') {
            // This combination takes form 30 in place of agreement with the head.
            if (At(f, 8) == 'c' && next == 'p' && At(f + 1, en::preposition::kIdentity) == '8') {
                if (SentenceItem *it = WritableItem(c, f))
                    it->forms[0] = 30;
            } else if (InSet(next, "p=i.?,cd:") || At(f + 1, kCodeFeature) == RuChar("и") ||
                       At(f, 2) == 'r') {
                FilterGroupsByMarker(c, 1, 'w', f);
                InflectModifier(c, gg, f, cls, index, modCase);
            }
            if (stays || At(f, 2) == 'p' || !InSet(next, ".?,:")) {
                if (next == 'c' && Is(c, f + 2, 'a') && gg + 1 < GroupCount(c) &&
                    Is(c, GroupItem(c, gg + 2), 'a')) {
                    ResolveGroupMarkers(c, f + 2, '1');
                    f += 2;
                    ++gg;
                    InflectModifier(c, gg, f, cls, index, modCase);
                }
                // An adjective whose translation is empty prints nothing, so it gets no comma.
                if (!TextIs(c, f, "#"))
                    AddCommaBeforeItem(c, H + 1, ClauseStartItem(c));
            }
        } else {
            MoveTranslationLeft(c, f, v0 + 1);
        }
    }
};

} // namespace

// Transfers one group and returns the last group dealt with, from which the caller can go on. A
// number outside 1 to GroupCount comes back unchanged, so the class always starts from an existing
// group.
std::int16_t TransferNounGroup(TranslationContext &context, int group, int caseNo, int endItem,
                               int stopGroup, char *verbCode) {
    if (group < 1 || group > GroupCount(context))
        return static_cast<std::int16_t>(group);
    return NounGroupTransfer(context, group, caseNo, endItem, stopGroup, verbCode).Run();
}

} // namespace erxlat
