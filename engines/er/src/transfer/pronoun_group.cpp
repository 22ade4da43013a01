/*
 * Puts the head of a pronoun group into its case and then adjusts what stands around it. The
 * head's form is computed first, then its initial "н", and after that control splits on position 6
 * of its code. For 'p' the preposition's own shape is settled and the function returns early;
 * otherwise an item index and a group number walk together over the words after the head, so that
 * a participle or adjective there can be inflected. The caller continues from the returned group
 * number, so the words taken here are not handled twice.
 */
#include "transfer/pronoun_group.h"

#include "transfer/agreement_lookup.h"
#include "transfer/group_access.h"
#include "transfer/noun_group.h"
#include "transfer/oem_text.h"
#include "transfer/transfer_operations.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>
#include <string>

namespace erxlat {

namespace {

// Prepositions that take their "о" form before paradigm 257; "о" itself
// becomes "обо".
constexpr OemText kOPrepositions[] = {Ru("к"),   Ru("с"),     Ru("в"),  Ru("о"),
                                      Ru("над"), Ru("перед"), Ru("под")};

// CodeAt supplies the class, so the neighbours h - 1 and h + 1 are tested without a separate range
// check here.
bool Is(const TranslationContext &c, int item, unsigned char cls) {
    return CodeAt(c, item, kCodeClass) == cls;
}

// The prepositions after which «его», «её», «их» take «н» («в него», «на неё», «с ними»).
constexpr OemText kNPrepositions[] = {
    Ru("в"),      Ru("во"),    Ru("на"),    Ru("с"),     Ru("со"),    Ru("к"),      Ru("ко"),
    Ru("у"),      Ru("о"),     Ru("об"),    Ru("обо"),   Ru("за"),    Ru("под"),    Ru("над"),
    Ru("для"),    Ru("от"),    Ru("до"),    Ru("из"),    Ru("без"),   Ru("про"),    Ru("через"),
    Ru("при"),    Ru("по"),    Ru("перед"), Ru("между"), Ru("около"), Ru("вокруг"), Ru("после"),
    Ru("против"), Ru("среди"), Ru("возле"), Ru("мимо")};

// A verb of a phrase whose Russian ends in a fixed preposition («верить в», «смотреть на»):
// the text's last part, after '&' or a space and before '#', is one of the prepositions above.
bool EndsInPreposition(const SentenceItem &verb) {
    if (verb.code[kCodeClass] != 'v')
        return false;
    const char *end = std::strrchr(verb.text, '#');
    if (end == nullptr)
        return false;
    const char *start = end;
    // Walks back from the last '#' to the start of the last word: "смотр& на#" gives "на".
    // Reaching the beginning of the text means that there is just one word and so no attached
    // preposition.
    while (start > verb.text && start[-1] != '&' && start[-1] != ' ')
        --start;
    if (start == verb.text)
        return false;
    const std::string word(start, end);
    for (const OemText &preposition : kNPrepositions)
        if (word == preposition.data())
            return true;
    return false;
}

} // namespace

// Cases count from 0 for the nominative, with 3 for the accusative. group stays the number of the
// pronoun's own group, while g moves on and is returned; without a writable head it comes back
// unchanged.
std::int16_t TransferPronounGroup(TranslationContext &context, int group, int caseNo, int endItem,
                                  int stopGroup, char *verbCode, char *prepText, int noCaseChange) {
    std::int16_t g = static_cast<std::int16_t>(group);
    const int h = GroupItem(context, group);
    SentenceItem *head = group >= 1 ? WritableItem(context, h) : nullptr;
    if (head == nullptr)
        return g;
    TranslationContext &c = context;
    // An agreement digit of '0' is treated as '1' from here on.
    char cls = head->code[en::group::kAgreementDigit] == '0'
                   ? '1'
                   : head->code[en::group::kAgreementDigit];
    if (noCaseChange == 0 && head->code[5] == 'o' && caseNo == 0)
        caseNo = 3;
    // Form slots run from 1 in the singular and from 7 in the plural, so case 2 gives b = 3 or b =
    // 9.
    const int base = head->code[en::group::kAgreementLetter] == '0' ? 7 : 1;
    const int p0 = head->paradigms[0];
    int b = base + caseNo;
    if (p0 != kFixedTextParadigm) {
        // A declined pronoun counts its case from the nominative of its number:
        // "her" names the genitive "её" for its possessive use, but as an object
        // it is "её", "ей", "с ней" like "она".
        const int own = head->forms[0];
        // An own form 2 with caseNo 2 goes back to 1 and ends as 3, and an own form 8 with caseNo
        // 3 goes back to 7 and ends as 10. With caseNo 0 the dictionary's form is kept.
        if (p0 < 300 && caseNo > 0 && own >= 1 && own <= 12)
            head->forms[0] = static_cast<std::int16_t>(own <= 6 ? 1 : 7);
        head->forms[0] = static_cast<std::int16_t>(head->forms[0] + caseNo);
        // These paradigms have one more slot before case 4. A masculine head with caseNo 4
        // therefore gets b = 1 + 4 + 1 = 6, and its own form moves by 5; both must shift together
        // because b later inflects the modifiers.
        if (p0 >= 300 && caseNo > 3 &&
            (head->code[en::group::kAgreementLetter] == 'm' ||
             head->code[en::group::kAgreementLetter] == '0')) {
            ++b;
            ++head->forms[0];
        }
    }
    const bool prepositionBefore = h > 1 && Is(c, h - 1, 'p');
    // These pronouns have an empty stem, so the letter is put before the '#' or '&' and the
    // paradigm supplies the rest: both "#" and "@#" become "н#".
    if ((p0 == 194 || p0 == 196 || p0 == 251) && caseNo > 0 && caseNo != 5 &&
        (head->text[0] == '#' || head->text[0] == '&' || std::strcmp(head->text, "@#") == 0)) {
        const char *before = TextOf(c, h - 1);
        // A preposition item holding just "@#" or "#" puts no word before the pronoun and does not
        // call for "н".
        const bool realPreposition =
            prepositionBefore && std::strcmp(before, "@#") != 0 && std::strcmp(before, "#") != 0;
        if (realPreposition || (prepText != nullptr && prepText[0] != 0) ||
            (h > 1 && EndsInPreposition(ReadItem(c, h - 1)))) {
            const char *rest = head->text[0] == '@' ? head->text + 1 : head->text;
            char text[kItemTextLength + 1];
            rupair::ConcatStrings(Ru("н").data(), rest, text, kItemTextLength);
            rupair::CopyString(text, head->text, kItemTextLength);
        }
    }
    // Setting position 6 to 'm' also keeps this head out of the 'p' branch below, so the
    // participle after it is still treated.
    if (p0 == 356 && Is(c, h + 1, 'e')) {
        SetItemTranslation(c, h, kFixedTextParadigm, 0, "@");
        SetCodeAt(c, h, 6, 'm');
    }
    if (CodeAt(c, h, 6) == 'p') {
        char prep[kPrepTextLength + 1] = {};
        if (prepText != nullptr && prepText[0] != 0) {
            rupair::CopyString(prepText, prep, kPrepTextLength);
        } else if (prepositionBefore) {
            const char *before = TextOf(c, h - 1);
            // Leaves off the last character, the closing '#': "с#" is copied as "с".
            const int n = static_cast<int>(std::strlen(before));
            rupair::CopySubstring(before, 0, static_cast<std::int16_t>(n - 1), prep,
                                  kPrepTextLength);
        }
        if (p0 == 257 && caseNo != 1 && caseNo != 3) {
            // The preposition alone («с») or the last word of a phrase's fixed text («рядом
            // с»): «со мной», «рядом со мной».
            const char *space = std::strrchr(prep, ' ');
            const std::size_t lastWord =
                space == nullptr ? 0 : static_cast<std::size_t>(space - prep) + 1;
            for (std::size_t k = 0; k < std::size(kOPrepositions); ++k) {
                if (std::strcmp(prep + lastWord, kOPrepositions[k].data()) != 0)
                    continue;
                // Index 3 is "о" in kOPrepositions, which turns into "обо" instead of gaining an
                // "о". Reordering that table would break this test.
                if (k == 3) {
                    const std::string text = std::string(prep, lastWord) + Ru("обо").data();
                    rupair::CopyString(text.c_str(), prep, kPrepTextLength);
                } else {
                    rupair::ConcatStrings(prep, Ru("о").data(), prep, kPrepTextLength);
                }
                break;
            }
        }
        if (prep[0] != 0) {
            // An item before the head receives the result even when the text came from prepText;
            // otherwise the result goes back to the caller through prepText.
            if (prepositionBefore) {
                if (SentenceItem *p = WritableItem(c, h - 1))
                    rupair::ConcatStrings(prep, "#", p->text, kItemTextLength);
            } else if (prepText != nullptr) {
                rupair::CopyString(prep, prepText, kPrepTextLength);
            }
        }
        const int d = GroupItem(c, group + 1);
        if (Is(c, d, 'd') && CodeAt(c, d, kCodeFeature) == 'a') {
            if (SentenceItem *after = WritableItem(c, h + 1)) {
                // Slot 23 is skipped: case 2 gives 22 and case 3 gives 24. An 'e' in position 3 of
                // the following word's code or of the head's code selects the rows starting at 1
                // and 14 instead.
                int form = caseNo + 20 + (caseNo > 2 ? 1 : 0);
                if (CodeAt(c, d, 3) == 'e')
                    form = caseNo + 1;
                else if (CodeAt(c, h, 3) == 'e')
                    form = caseNo + 14;
                after->forms[0] = static_cast<std::int16_t>(form);
            }
            ++g;
        }
        return g;
    }
    int f = h + 1;
    if (f <= endItem) {
        if (CodeAt(c, h + 1, kCodeFeature) == '1' && Is(c, h + 2, 'e'))
            f = h + 2;
        // g is captured by reference, so the test follows the group number as it grows. It makes
        // sure that f is the head of the next group before both counters advance.
        auto heads = [&](int item) { return item == GroupItem(c, g + 1); };
        if (Is(c, f, 'f') && heads(f)) {
            ++f;
            ++g;
        }
        if (Is(c, f, ',')) {
            ++f;
            ++g;
        }
        if (Is(c, f, 'd') && CodeAt(c, f, 3) != 'l' && heads(f)) {
            ++f;
            ++g;
        }
        if (Is(c, f, '0') && CodeAt(c, f, kCodeFeature) == RuChar("и") && heads(f)) {
            SelectVariantsByParadigm(c, f, 31000, 32001, ' ');
            SetCodeAt(c, f, kCodeClass, 'd');
            ++f;
            ++g;
        }
        // f is now the first word after the skipped adverbs, comma and conjunction, and g is the
        // last group taken.
        const unsigned char fc = CodeAt(c, f, kCodeClass);
        if (fc == 'e' && CodeAt(c, f, kCodeFeature) != 'o') {
            if (InSet(CodeAt(c, f, 15), "0rpxu")) {
                ResolveGroupMarkers(c, f, '1');
                InflectModifier(c, g, f, cls, b, caseNo);
                // The word after the participle is put in case 4 whatever case the pronoun has:
                // slot 5 in the singular, 11 in the plural. Fixed-text pairs keep their form.
                const bool adjectiveAfter = CodeAt(c, f, 17) != '0' && Is(c, f + 1, 'a') &&
                                            g < GroupCount(c) && !Is(c, GroupItem(c, g + 1), 'n');
                if (adjectiveAfter || g == GroupCount(c)) {
                    ++g;
                    if (SentenceItem *y = WritableItem(c, f + 1))
                        for (int k = 0; k < kItemPairs && y->paradigms[k] != 0; ++k)
                            if (y->paradigms[k] != kFixedTextParadigm)
                                y->forms[k] =
                                    MapFormCodeByAgreement(c, y->forms[k], cls, base + 4, 4);
                }
            } else {
                // Other participles cannot simply agree with the head and are turned into a
                // relative clause.
                ParticipleToRelativeClause(c, g, f, cls, base);
            }
        } else if (fc == 'g' && CodeAt(c, f, kCodeFeature) != 'g') {
            InflectModifier(c, g, f, cls, b, 4);
        } else if (fc == 'a') {
            // The stop group's adjective is left to the verb. verbCode is read here alone, and
            // this return also skips the euphony step at the end.
            if (g == stopGroup && static_cast<unsigned char>(verbCode[15]) == 'b')
                return g;
            // An adjective followed by a comma enters this branch but matches neither inner test,
            // so it keeps its form.
            if (Is(c, f + 1, ',') || CodeAt(c, f, 7) != '0' || CodeAt(c, f, 5) == 'v' ||
                InSet(CodeAt(c, f, 8), "cs")) {
                if (CodeAt(c, f, 8) == 'c' && Is(c, f + 1, 'p') &&
                    CodeAt(c, f + 1, en::preposition::kIdentity) == '8') {
                    if (SentenceItem *it = WritableItem(c, f))
                        it->forms[0] = 30;
                } else if (InSet(CodeAt(c, f + 1, kCodeClass), "pi")) {
                    InflectModifier(c, g, f, cls, b, caseNo);
                }
            } else if (g + 1 < GroupCount(c) && Is(c, GroupItem(c, g + 1), 'a') &&
                       !Is(c, GroupItem(c, g + 2), '0')) {
                FilterGroupsByMarker(c, 0, 'w', f);
                InflectModifier(c, g, f, cls, b, caseNo);
            }
        }
    }
    // Runs after the head has its final text, since the preposition's shape depends on the word
    // that follows; the first group has nothing before it.
    if (group - 1 > 0)
        ApplyPrepositionEuphony(c, group - 1);
    return g;
}

} // namespace erxlat
