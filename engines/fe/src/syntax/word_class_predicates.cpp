/*
 * Answers questions about items and groups from their code characters and readings, and in a few
 * cases from the head part of the rendering or the French word. At bounds the index, Pos turns a
 * set of letters into a 1-based place, and ReadingWith and ClassWith combine them with a reading
 * or a class letter. Several predicates hand on that place, so their answers must be tested
 * against zero and not against 1. The person and thing tests share one lazily found head part. The
 * marks q, j and s run through common code in two forms: one lets the first item with a mark
 * position decide for the group, the other looks for an item that has the mark.
 */
#include "syntax/word_class_predicates.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "readings.h"
#include "syntax/item_features.h"
#include "synthesis/tag_chars.h"
#include "token_case.h"

#include "feframework/strings.h"

#include <cstring>
#include <string>

namespace fexlat {

namespace {

using clauses::Code;

// The predicates read CodeString indexes 0 to 29 only.
unsigned char At(const TranslationContext &context, std::int16_t item, int k) {
    // An index above 29 reads as NUL, which Pos reports as absent, so such a test quietly fails
    // instead of reading on.
    return k <= 29 ? Code(context, item, k) : 0;
}

// The 1-based place of c in the set, 0 when absent (a NUL never is in a set). A loop over
// the few letters of a literal set costs less than a call of strchr.
std::int16_t Pos(const char *set, unsigned char c) {
    if (c == 0)
        return 0;
    // The cast matters where char is signed: the byte 0xE2 of a literal is then -30, while c is
    // 226, and the two would not compare equal.
    for (const char *p = set; *p != 0; ++p)
        if (*p == static_cast<char>(c))
            return static_cast<std::int16_t>(p - set + 1);
    return 0;
}

bool ClassIn(const TranslationContext &context, std::int16_t item, const char *set) {
    return Pos(set, At(context, item, 0)) != 0;
}

// A reading and the place of code[k] in the set.
std::int16_t ReadingWith(TranslationContext &context, std::int16_t item, Reading reading, int k,
                         const char *set) {
    // Both tests only read; the code test is the cheaper and most items fail it.
    const std::int16_t place = Pos(set, At(context, item, k));
    // The place is handed on as the answer: with the set "je", 'j' gives 1 and 'e' gives 2.
    return place != 0 && HasReading(context, item, reading) != 0 ? place : std::int16_t{0};
}

std::int16_t ClassWith(TranslationContext &context, std::int16_t item, unsigned char cls, int k,
                       const char *set) {
    // Only the class letter at code[0] counts here, whereas ReadingWith asks for a reading, which
    // need not be the one the class letter shows.
    return At(context, item, 0) == cls ? Pos(set, At(context, item, k)) : 0;
}

// The connectors of one kind letter: a d reading of that kind at code[4], or a k or c item
// whose pair character is the letter.
std::int16_t ConnectorKind(TranslationContext &context, std::int16_t item, unsigned char kind) {
    // The kind letter stands at code[4] for a d reading but at code[1] for k and c items; an item
    // of another class without a d reading has no kind.
    if (HasReadingD(context, item) != 0 && At(context, item, 4) == kind)
        return 1;
    return ClassIn(context, item, "kc") && At(context, item, 1) == kind ? 1 : 0;
}

bool HasF0Variant(TranslationContext &context, std::int16_t item) {
    // Both the person and the thing test answer 0 for an item with a variant of this marker, so it
    // is neither of the two.
    const feframework::Term *term = clauses::ItemAt(context, item);
    return term != nullptr && term->FindVariantWithMarker("\xF0") != 0;
}

// An item's head part, found at the first question and kept for the next ones of the same
// test (the person and thing tests only read the item).
class HeadOf {
public:
    HeadOf(TranslationContext &context, std::int16_t item) : context_(context), item_(item) {}
    const feframework::VariantPart *Part() {
        // The flag, not the pointer, records the search, because null is a possible result and
        // should not be looked up a second time.
        if (!found_) {
            part_ = clauses::GetPreferredPart(context_, item_);
            found_ = true;
        }
        return part_;
    }

private:
    // The object holds a reference and a pointer into the item's variants, so it should live only
    // as long as one test, during which nothing changes them.
    TranslationContext &context_;
    std::int16_t item_;
    bool found_ = false;
    const feframework::VariantPart *part_ = nullptr;
};

// The head part's paradigm is adjective base + offset and its text after tags is the word.
bool HeadWordIs(TranslationContext &context, HeadOf &item, int offset, const char *word) {
    // An item without a head part matches no word. The paradigm is compared relative to adjBase,
    // so the offsets stay valid when the table bounds move.
    const feframework::VariantPart *head = item.Part();
    return head != nullptr && head->paradigm == Tables().bounds.adjBase + offset &&
           std::strcmp(SkipTagChars(context, head->text), word) == 0;
}

constexpr char kPersonPronounKinds[] = "yz\xEF\xEB\xA6g";

// The person tests before the word tests of the head part.
bool PersonByCodes(TranslationContext &context, std::int16_t item) {
    const bool pronounClass = ClassIn(context, item, "om\xAB");
    const bool nounClass = ClassIn(context, item, "n\xAF");
    const std::int16_t wordClass = clauses::GetItemWordClass(context, item);
    // Items of these classes, or with 'L' at code[29], are decided wholly in this block; they do
    // not go on to the tests after it.
    if (wordClass == clauses::NounClass() || wordClass == clauses::SpecialAdjectiveClass() ||
        At(context, item, 29) == 'L') {
        if (ClassIn(context, item,
                    "n\xAFmas\xAB"
                    "e") &&
            Pos("pn", At(context, item, 8)) != 0)
            return true;
        if (nounClass && Pos("a[", At(context, item, 6)) != 0)
            return true;
        // A pronoun with 'p' or 'x' at code[6] counts as a person unless code[8] is 'i', the same
        // letter that makes a pronoun a thing in IsThingItem.
        if (pronounClass)
            return At(context, item, 8) == 'a' || Pos(kPersonPronounKinds, At(context, item, 4)) ||
                   (Pos("px", At(context, item, 6)) != 0 && At(context, item, 8) != 'i');
        return (At(context, item, 0) == 'a' || At(context, item, 1) == 0xE2) &&
               At(context, item, 6) == 'r';
    }
    // The remaining word classes get a narrower test: 'p' or 'n' at code[8] and 'p' or 'x' at
    // code[6] no longer make a person.
    if (pronounClass &&
        (Pos(kPersonPronounKinds, At(context, item, 4)) != 0 || At(context, item, 8) == 'a'))
        return true;
    if (nounClass && Pos("a[", At(context, item, 6)) != 0)
        return true;
    if (IsSubordinatorKindQ(context, item) != 0 && At(context, item, 8) != 'i')
        return true;
    // The letter 'r' is asked through the adjective feature here, so an item with another class
    // letter can pass by its a reading.
    return (HasReadingA(context, item) != 0 || At(context, item, 1) == 0xE2) &&
           ReadingFeatureA(context, item, 3) == 'r';
}

// The mark searches. Steps of the cascade, in order; each class starts at its own step.
enum MarkStep { kVerbStep, kDStep, kIndex6, kIndex2, kIndex8, kIndex4, kNoStep };

MarkStep FirstStep(TranslationContext &context, std::int16_t item) {
    const unsigned char c = At(context, item, 0);
    // The verb letters share one step. Classes not listed here, such as 'n' and 'p', have no step,
    // so both mark searches pass over them.
    if (Pos("bgvy\xA3", c) != 0)
        return kVerbStep;
    switch (c) {
    case 'd':
        return kDStep;
    case 'a':
        return kIndex6;
    case 'e':
        return kIndex2;
    case 's':
        return kIndex8;
    case 'm':
        return kIndex4;
    default:
        return kNoStep;
    }
}

struct MarkLetters {
    unsigned char letter;  // at index 2, 8 and a verb's own position
    const char *index6;    // at index 6
    unsigned char pronoun; // at index 4 of a pronoun; 0: pronouns are skipped
};
constexpr MarkLetters kMarkQ = {'q', "q", 'h'};
// The only row with two letters for index 6: a 'z' counts as the mark there, but not at index 2 or
// 8.
constexpr MarkLetters kMarkJ = {'j', "jz", 0xE2};
// With pronoun 0 an 'm' item has no mark position, so it neither carries this mark nor stops the
// group test.
constexpr MarkLetters kMarkS = {'s', "s", 0};

bool MarkAt(TranslationContext &context, std::int16_t item, int k, const MarkLetters &m) {
    return k == 6 ? Pos(m.index6, At(context, item, 6)) != 0 : At(context, item, k) == m.letter;
}

// The mark position of the item's class: 0 for a class without one (or a skipped item).
int MarkPosition(TranslationContext &context, std::int16_t item, const MarkLetters &m) {
    // 0 can stand for "no position" because index 0 always holds the class letter.
    switch (FirstStep(context, item)) {
    case kVerbStep:
        // A verb item with 0xE2 at code[1] carries its mark at 6, where an adjective has it,
        // instead of 2.
        return At(context, item, 1) == 0xE2 ? 6 : 2;
    case kDStep:
        return At(context, item, 1) == 'n' ? 0 : 6;
    case kIndex6:
        return 6;
    case kIndex2:
        return 2;
    case kIndex8:
        return 8;
    case kIndex4:
        return m.pronoun == 0 ? 0 : 4;
    default:
        return 0;
    }
}

std::int16_t GroupHasMark(TranslationContext &context, std::int16_t group, const MarkLetters &m) {
    const std::int16_t start = clauses::StartOfGroup(context, group);
    const std::int16_t end = clauses::EndOfGroup(context, group);
    // The test i >= 1 ends the loop at once for a group without a valid start.
    for (std::int16_t i = start; i >= 1 && i <= end; ++i) {
        const int k = MarkPosition(context, i, m);
        // Items whose class has no mark position are skipped; the first one that has a position
        // gives the answer for the whole group.
        if (k == 0)
            continue;
        if (k == 4)
            return At(context, i, 4) == m.pronoun ? 1 : 0;
        // A later item is not asked. With an 'a' item holding 'x' at code[6] before an 'e' item
        // holding 'q' at code[2], the answer for mark q is 0, although FindItemWithMark would
        // reach the second item.
        return MarkAt(context, i, k, m) ? 1 : 0;
    }
    return 0;
}

bool CascadeHolds(TranslationContext &context, std::int16_t item, const MarkLetters &m) {
    MarkStep step = FirstStep(context, item);
    if (step == kNoStep || (step == kIndex4 && m.pronoun == 0))
        return false;
    // The search enters at the step of the item's class and falls through to the later ones: an
    // 'a' item is tested at 6, then 2, 8 and 4. It relies on the order of the enumerators, so a
    // new step must be placed where it should be tried.
    for (; step != kNoStep; step = static_cast<MarkStep>(step + 1)) {
        switch (step) {
        case kVerbStep:
            if (MarkAt(context, item, At(context, item, 1) == 0xE2 ? 6 : 2, m))
                return true;
            break;
        case kDStep:
            // An 'n' at code[1] ends the whole cascade, for a verb item that came from the step
            // before as well.
            if (At(context, item, 1) == 'n')
                return false;
            break;
        case kIndex6:
        case kIndex2:
        case kIndex8: {
            const int k = step == kIndex6 ? 6 : step == kIndex2 ? 2 : 8;
            if (MarkAt(context, item, k, m))
                return true;
            break;
        }
        case kIndex4:
            // The test for 0 is needed because a NUL at code[4] would otherwise equal the missing
            // pronoun letter of kMarkS.
            return m.pronoun != 0 && At(context, item, 4) == m.pronoun;
        default:
            return false;
        }
    }
    return false;
}

std::int16_t FindItemWithMark(TranslationContext &context, std::int16_t group,
                              const MarkLetters &m) {
    const std::int16_t start = clauses::StartOfGroup(context, group);
    const std::int16_t end = clauses::EndOfGroup(context, group);
    // Each item gets the full cascade, and one that fails does not stop the search, unlike in
    // GroupHasMark.
    for (std::int16_t i = start; i >= 1 && i <= end; ++i)
        if (CascadeHolds(context, i, m))
            return i;
    return -1;
}

// The item's French word with its upper- and lower-case forms.
struct Word {
    std::string text;
    std::string upper;
    std::string lower;
};

Word WordOf(TranslationContext &context, std::int16_t item) {
    Word w;
    const feframework::Term *term = clauses::ItemAt(context, item);
    // An item without a term gives three empty strings, which the callers' length tests then
    // handle.
    if (term == nullptr)
        return w;
    w.text = term->text.data();
    w.upper = w.text;
    w.lower = w.text;
    // The case forms are built byte by byte, so all three strings have the same length and
    // SamePrefix can use one index for them.
    for (std::size_t i = 0; i < w.text.size(); ++i) {
        // Without the cast a letter above 0x7F would be passed as a negative number where char is
        // signed.
        const auto c = static_cast<unsigned char>(w.text[i]);
        w.upper[i] = static_cast<char>(ToUpperOem(context, c));
        w.lower[i] = static_cast<char>(ToLowerOem(context, c));
    }
    return w;
}

// The rules pass their words in lower case; a word written with a capital (the first word of
// a sentence) matches them too.
bool SamePrefix(const Word &w, const std::string &text, std::size_t n) {
    // n must not exceed the length of either string; both callers pass the shorter length. Each
    // character may match in any of the three forms, so "Plus" in the item matches "plus" in a
    // rule.
    for (std::size_t i = 0; i < n; ++i)
        if (text[i] != w.text[i] && text[i] != w.upper[i] && text[i] != w.lower[i])
            return false;
    return true;
}

bool EndsWith(const std::string &s, const char *tail) {
    const std::size_t n = std::strlen(tail);
    // The length test comes first because s.size() - n would wrap round for a word shorter than
    // the tail.
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

} // namespace

namespace {

bool IsPerson(TranslationContext &context, std::int16_t item, HeadOf &head) {
    // The code tests come first, so the head part is looked up only for items that already pass as
    // persons.
    if (!PersonByCodes(context, item) || HasF0Variant(context, item))
        return false;
    // The rendering can overrule the codes: a head part "it" or "which" of the given paradigm is
    // not a person.
    return !HeadWordIs(context, head, 22, "it") && !HeadWordIs(context, head, 1, "which");
}

} // namespace

std::int16_t IsPersonItem(TranslationContext &context, std::int16_t item) {
    HeadOf head(context, item);
    return IsPerson(context, item, head) ? 1 : 0;
}

std::int16_t IsThingItem(TranslationContext &context, std::int16_t item) {
    HeadOf head(context, item);
    // This is not the negation of the person test: an item with an 0xF0 variant, or one without an
    // n or m reading, gets 0 from both.
    if (IsPerson(context, item, head) || HasF0Variant(context, item))
        return 0;
    // For a pronoun reading code[8] alone decides, except with 'p' at code[6]; that one goes on to
    // the word test like a noun.
    if (HasReadingM(context, item) != 0 && At(context, item, 6) != 'p')
        return At(context, item, 8) == 'i' ? 1 : 0;
    if (HasReadingN(context, item) == 0 && HasReadingM(context, item) == 0)
        return 0;
    return HeadWordIs(context, head, 21, "who") ? 0 : 1;
}

std::int16_t IsPlaceNoun(TranslationContext &context, std::int16_t item) {
    // The answer is a place from 1 to 6 in the set, not a plain 1.
    return ReadingWith(context, item, Reading::N, 6, "e\xA1\xAF\xA2\xA3\xA9");
}
std::int16_t IsNounOfClassBxzKPM(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::N, 6, "bxzKPM");
}
std::int16_t IsPrepositionKindAOrD(TranslationContext &context, std::int16_t item) {
    if (HasReadingP(context, item) == 0)
        return 0;
    // A '^' at code[2] counts as 'a' whatever code[4] holds. Otherwise the answer is 1 for 'a' and
    // 2 for 'd', so a caller can tell them apart.
    return At(context, item, 2) == '^' ? 1 : Pos("ad", At(context, item, 4));
}
std::int16_t IsContractedArticle(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::T, 4, "c");
}
std::int16_t IsPronounKindG(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::M, 4, "g");
}
std::int16_t IsPronounKindA(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::M, 4, "a");
}
std::int16_t IsPronounKindJOrE(TranslationContext &context, std::int16_t item) {
    // 'j' answers 1 and 'e' answers 2.
    return ReadingWith(context, item, Reading::M, 4, "je");
}
std::int16_t IsPronounKindL(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::M, 4, "L");
}
std::int16_t IsPronounKindP(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::M, 4, "p");
}
std::int16_t IsPronounKindR(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::M, 4, "r");
}
std::int16_t IsKItemOfKindA(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::K, 4, "a");
}
std::int16_t IsJItemOfKindA(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::J, 4, "a");
}
std::int16_t IsSubordinatorKindQ(TranslationContext &context, std::int16_t item) {
    return ClassWith(context, item, 'o', 4, "q");
}
std::int16_t IsSubordinatorKindU(TranslationContext &context, std::int16_t item) {
    return ClassWith(context, item, 'o', 4, "u");
}
std::int16_t IsQueItem(TranslationContext &context, std::int16_t item) {
    // A 'Q' at code[1] is enough for any class, so an item whose class letter is not 'j' can still
    // be a que item.
    return ClassWith(context, item, 'j', 4, "e") != 0 || At(context, item, 1) == 'Q' ? 1 : 0;
}
std::int16_t IsAdverbKind6(TranslationContext &context, std::int16_t item) {
    return HasReadingD(context, item) != 0 && ReadingFeatureD(context, item, 1) == '6' ? 1 : 0;
}
std::int16_t IsAdverbKind9(TranslationContext &context, std::int16_t item) {
    return HasReadingD(context, item) != 0 && ReadingFeatureD(context, item, 1) == '9' ? 1 : 0;
}
std::int16_t IsAdverbKindJ(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::D, 4, "j");
}
std::int16_t IsAdverbKindV(TranslationContext &context, std::int16_t item) {
    if (ReadingWith(context, item, Reading::D, 4, "v") != 0)
        return 1;
    // An item of class 0xEE needs 'h' at code[3] as well, because the 'v' at code[4] is tested
    // there without a d reading.
    return At(context, item, 0) == 0xEE && At(context, item, 4) == 'v' &&
                   At(context, item, 3) == 'h'
               ? 1
               : 0;
}
std::int16_t IsPronounEn(TranslationContext &context, std::int16_t item) {
    // An 'i' at code[2] counts for any class; the other three signs hold only for the class letter
    // they are paired with.
    return At(context, item, 2) == 'i' || ClassWith(context, item, 'd', 4, "\xE8") != 0 ||
                   ClassWith(context, item, 'm', 7, "d") != 0 ||
                   ClassWith(context, item, 'p', 4, "c") != 0
               ? 1
               : 0;
}
std::int16_t IsPronounY(TranslationContext &context, std::int16_t item) {
    // The case of the letter differs: a pronoun reading has 'Y' at code[4], an adverb reading 'y'.
    return ReadingWith(context, item, Reading::M, 4, "Y") != 0 ||
                   ReadingWith(context, item, Reading::D, 4, "y") != 0
               ? 1
               : 0;
}
std::int16_t IsNegativeItem(TranslationContext &context, std::int16_t item) {
    // 0xEE is the class letter itself in this test, but the pair character at code[1] in the next
    // one.
    if (HasReadingV(context, item) != 0 && At(context, item, 0) == 0xEE &&
        At(context, item, 3) == 'n')
        return 1;
    if (ClassIn(context, item, "dkc") && At(context, item, 1) == 0xEE)
        return 1;
    return ClassWith(context, item, 'c', 4, "s");
}
std::int16_t IsConnectorKindM(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 'm');
}
std::int16_t IsConnectorKindD(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 'd');
}
std::int16_t IsConnectorKindH(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 'h');
}
std::int16_t IsConnectorKindI(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 'i');
}
std::int16_t IsConnectorKindN(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 'n');
}
std::int16_t IsConnectorKindE2(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 0xE2);
}
std::int16_t IsConnectorKindT(TranslationContext &context, std::int16_t item) {
    return ConnectorKind(context, item, 'T');
}
std::int16_t IsConnectorKindU(TranslationContext &context, std::int16_t item) {
    // ConnectorKind does not fit this kind: a 'd' item carries its 'u' at code[1] and not at
    // code[4], while a c reading may carry it at code[4].
    if (ReadingWith(context, item, Reading::C, 4, "u") != 0)
        return 1;
    return ClassIn(context, item, "kdc") && At(context, item, 1) == 'u' ? 1 : 0;
}
std::int16_t IsConnectorKindC(TranslationContext &context, std::int16_t item) {
    const unsigned char k1 = At(context, item, 1);
    const unsigned char k11 = At(context, item, 11);
    switch (At(context, item, 0)) {
    case 'c':
        return At(context, item, 4) == 'c' ? 1 : 0;
    case 'd':
        return Pos("jc", k1) != 0 && k11 == 'c' ? 1 : 0;
    case 'j':
        // A 'j' item passes in two ways, by 'c' at both 1 and 11 or by 'c' at 4 alone; an 'x' item
        // has only the first way.
        return (k1 == 'c' && k11 == 'c') || At(context, item, 4) == 'c' ? 1 : 0;
    case 'p':
        return At(context, item, 4) == 't' ? 1 : 0;
    case 'x':
        return k1 == 'c' && k11 == 'c' ? 1 : 0;
    default:
        return 0;
    }
}
std::int16_t IsAdverbSOrAdjective4(TranslationContext &context, std::int16_t item) {
    return ReadingWith(context, item, Reading::D, 4, "S") != 0 ||
                   ReadingWith(context, item, Reading::A, 6, "4") != 0
               ? 1
               : 0;
}
std::int16_t IsKindEOr1Item(TranslationContext &context, std::int16_t item) {
    // For d and s readings the letter at code[4] is 'e', for a pronoun reading it is the digit
    // '1'; an 'e' on a pronoun does not count.
    if ((HasReadingD(context, item) != 0 || HasReadingS(context, item) != 0) &&
        At(context, item, 4) == 'e')
        return 1;
    return ReadingWith(context, item, Reading::M, 4, "1");
}

namespace {
// A v or e reading and code[k] is the letter.
std::int16_t VerbMarked(TranslationContext &context, std::int16_t item, int k, unsigned char c) {
    // Position and letter come from the caller, so the same byte can mean different marks; a v or
    // e reading is required each time.
    return (HasReadingV(context, item) != 0 || HasReadingE(context, item) != 0) &&
                   At(context, item, k) == c
               ? 1
               : 0;
}
} // namespace

std::int16_t IsVerbMarked2(TranslationContext &context, std::int16_t item) {
    return VerbMarked(context, item, 14, '2');
}
std::int16_t IsVerbMarkedEF(TranslationContext &context, std::int16_t item) {
    return VerbMarked(context, item, 14, 0xEF);
}
std::int16_t IsVerbOfSubclassU(TranslationContext &context, std::int16_t item) {
    return VerbMarked(context, item, 6, 'u');
}
std::int16_t IsPluralKindItem(TranslationContext &context, std::int16_t item) {
    const unsigned char kind = At(context, item, 4);
    if (kind == 'M')
        return 1;
    // 'M' is plural by itself, while '1' fits both numbers and needs the item's number to be 2.
    return kind == '1' && GetItemNumber(context, item, At(context, item, 3)) == 2 ? 1 : 0;
}
std::int16_t IsNounEnsemble(TranslationContext &context, std::int16_t item) {
    // The text is compared as written, without the case forms used by the rule words, so a capital
    // first letter gives 0.
    return HasReadingN(context, item) != 0 && WordOf(context, item).text == "ensemble" ? 1 : 0;
}

std::int16_t HaveSameConnectorKind(TranslationContext &context, std::int16_t a, std::int16_t b) {
    using Test = std::int16_t (*)(TranslationContext &, std::int16_t);
    // The kinds in the order that decides; each with the kinds of b it accepts.
    struct KindRow {
        Test kind;
        // Unused places are null and skipped, so a row may list one to three accepted kinds.
        Test accepts[3];
    };
    static constexpr KindRow kRows[] = {
        {IsConnectorKindM, {IsConnectorKindM, nullptr, nullptr}},
        {IsConnectorKindH, {IsConnectorKindH, IsConnectorKindD, nullptr}},
        {IsConnectorKindN, {IsConnectorKindN, nullptr, nullptr}},
        {IsConnectorKindT, {IsConnectorKindT, nullptr, nullptr}},
        {IsConnectorKindE2, {IsConnectorKindE2, nullptr, nullptr}},
        {IsConnectorKindU, {IsConnectorKindU, nullptr, nullptr}},
        {IsNegativeItem, {IsNegativeItem, nullptr, nullptr}},
        {IsConnectorKindI, {IsConnectorKindI, nullptr, nullptr}},
        {IsConnectorKindD, {IsConnectorKindD, IsConnectorKindH, IsConnectorKindI}},
    };
    // The first row that fits a decides and no later row is tried. The order of the arguments
    // matters: a of kind d accepts b of kind i, but a of kind i accepts only kind i.
    for (const KindRow &row : kRows) {
        if (row.kind(context, a) == 0)
            continue;
        // With -1 for b the question is only whether a is a connector of one of these kinds.
        if (b == -1)
            return 1;
        for (Test accepts : row.accepts)
            if (accepts != nullptr && accepts(context, b) != 0)
                return 1;
        return 0;
    }
    return 0;
}

std::int16_t IsRelativeGroup(TranslationContext &context, std::int16_t group) {
    const std::int16_t s = clauses::StartOfGroup(context, group);
    const std::int16_t h = clauses::EndOfGroup(context, group);
    // A missing group, or one whose end lies before its start, is not relative.
    if (s < 1 || h < s)
        return 0;
    if (IsQueItem(context, h) != 0) {
        // A que at the end of the group counts if it has a pronoun reading, or if its group opens
        // the first clause. Otherwise it is not refused but goes on to the tests below.
        if (HasReadingM(context, h) != 0 || s == clauses::BoundaryAt(context, 0))
            return 1;
        // The second boundary exists only with a count above 1; the test also accepts a group that
        // comes first after items without content.
        if (context.clauses.boundaryCount > 1 &&
            clauses::FindFirstContentItem(context, clauses::BoundaryAt(context, 0),
                                          clauses::BoundaryAt(context, 1)) == s)
            return 1;
    }
    if (IsAdverbKind6(context, h) != 0)
        return 1;
    // Any item of the group may supply the sign, not only the last one, and one sign is enough.
    for (std::int16_t i = s; i <= h; ++i) {
        if (ClassWith(context, i, 's', 4, "q") != 0)
            return 1;
        // 'k' or 't' at code[6] or the class letter 'o' makes a pronoun relative, but only
        // together with the m reading.
        if (HasReadingM(context, i) != 0 &&
            (Pos("kt", At(context, i, 6)) != 0 || At(context, i, 0) == 'o'))
            return 1;
        if (ReadingWith(context, i, Reading::D, 3, "v") != 0)
            return 1;
        const feframework::Term *term = clauses::ItemAt(context, i);
        if (term != nullptr && term->FindVariantWithMarker("\xB9") != 0)
            return 1;
        if (ReadingWith(context, i, Reading::J, 5, "a") != 0)
            return 1;
    }
    return 0;
}

std::int16_t GroupHasMarkQ(TranslationContext &context, std::int16_t group) {
    return GroupHasMark(context, group, kMarkQ);
}
std::int16_t GroupHasMarkJ(TranslationContext &context, std::int16_t group) {
    return GroupHasMark(context, group, kMarkJ);
}
std::int16_t GroupHasMarkS(TranslationContext &context, std::int16_t group) {
    return GroupHasMark(context, group, kMarkS);
}
std::int16_t FindItemWithMarkQ(TranslationContext &context, std::int16_t group) {
    return FindItemWithMark(context, group, kMarkQ);
}
std::int16_t FindItemWithMarkJ(TranslationContext &context, std::int16_t group) {
    return FindItemWithMark(context, group, kMarkJ);
}
std::int16_t FindItemWithMarkS(TranslationContext &context, std::int16_t group) {
    return FindItemWithMark(context, group, kMarkS);
}

std::int16_t FindAdverbKindVGroupInRange(TranslationContext &context, std::int16_t a,
                                         std::int16_t b) {
    const std::int16_t last = clauses::GroupOfItem(context, b);
    // Only the last item of each group is tested. The groups of a and b count as a whole, even
    // when a or b lies in the middle of its group.
    for (std::int16_t g = clauses::GroupOfItem(context, a); g >= 1 && g <= last; ++g)
        if (IsAdverbKindV(context, clauses::EndOfGroup(context, g)) != 0)
            return g;
    return 0;
}
std::int16_t HasAdverbKindVInRange(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return FindAdverbKindVGroupInRange(context, a, b) != 0 ? 1 : 0;
}

std::int16_t WordStartsWith(TranslationContext &context, std::int16_t item, const char16_t *text) {
    if (text == nullptr)
        return 0;
    // Words without a verb, e or adjective reading are refused before any text is compared; an
    // adverb reading passes only with 'I' at code[2].
    if (HasReadingV(context, item) == 0 && HasReadingE(context, item) == 0 &&
        HasReadingA(context, item) == 0 &&
        !(HasReadingD(context, item) != 0 && At(context, item, 2) == 'I'))
        return 0;
    const Word w = WordOf(context, item);
    const std::string t = feframework::WideToFrench(text);
    // Only the shorter length is compared, so either word may be the beginning of the other:
    // "parle" and "parler" match on 5 characters.
    const std::size_t n = std::min(w.text.size(), t.size());
    // Fewer than 3 common characters never match, which keeps short words such as "le" from
    // fitting every longer word that begins alike.
    return n >= 3 && SamePrefix(w, t, n) ? 1 : 0;
}

std::int16_t MatchesWordWithPlural(TranslationContext &context, std::int16_t item,
                                   const char16_t *text) {
    if (text == nullptr)
        return 0;
    const Word w = WordOf(context, item);
    const std::string t = feframework::WideToFrench(text);
    // A word of one letter is refused even when it equals the text, so this test has to stay
    // before the comparison.
    if (w.text.size() == 1)
        return 0;
    if (w.text == t)
        return 1;
    const std::size_t longer = std::max(w.text.size(), t.size());
    const std::size_t shorter = std::min(w.text.size(), t.size());
    // An ending may add at most two characters, so larger differences are refused before number
    // and gender are asked.
    if (longer - shorter > 2)
        return 0;
    // The item's word is the plural or feminine form of the text.
    const bool plural = (EndsWith(w.text, "ux") || EndsWith(w.text, "UX") ||
                         EndsWith(w.text, "s") || EndsWith(w.text, "S")) &&
                        GetItemNumber(context, item, At(context, item, 3)) == 2;
    // The ending alone is not enough: a final "e" counts only if the item's gender is 2, as a
    // final "s" or "ux" counts only with number 2.
    const bool feminine = (EndsWith(w.text, "e") || EndsWith(w.text, "E")) &&
                          GetItemGender(context, item, At(context, item, 3)) == 2;
    if (!plural && !feminine)
        return 0;
    // The shorter length must match in full. "chats" with number 2 fits "chat" on 4 characters,
    // but "chevaux" does not fit "cheval", since 'u' meets 'l' at the sixth.
    return SamePrefix(w, t, shorter) ? 1 : 0;
}

} // namespace fexlat
