// The English verb-group transfer: auxiliaries merged into the verb they
// serve, the conditional as "would", negation as "not" or "do not", "to"
// before infinitives and adverbs placed inside the group. What is left is
// still a list of Russian words with English readings; the inflection table
// and the synthesis module make the English word forms and their order.
#include "re_verb_transfer.h"

#include "re_features.h"
#include "re_form_transfer.h"
#include "re_role_slots.h"
#include "re_tables.h"
#include "re_verb_groups.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace rexlat {

namespace {

using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

constexpr int kClassPos = rupair::kCodeClassCharacter;
// The code strings are compared byte by byte, so these Cyrillic letters are converted to code page
// 866 when the program is built. The cast keeps them plain char, the type they are compared with.
constexpr char kNegatedMark = static_cast<char>(platform::oem866("я")[0]);
constexpr char kParticipleClass = static_cast<char>(platform::oem866("э")[0]);
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;
// Both offsets count from the verb bound in the inflection table header and become paradigm
// numbers through FromVerbBound; used bare they would name another paradigm.
constexpr std::int16_t kModalOffset = 17;
constexpr std::int16_t kDoOffset = 22;
// The stem alone: the variant's form number, set together with the paradigm at kDoOffset, lets the
// inflection table supply the ending.
constexpr char kDoStem[] = "d";
// Adverb kinds (position 5) that stand inside the verb group.
constexpr auto kGroupAdverbs = platform::oem866("гxd");
// The auxiliaries "not" follows in the governing verb, the head and the
// lexical verb.
constexpr const char *kFutureWords[] = {"will", "shall", "would"};
// NegateHeadReadings compares these with the whole text of a variant, so "will" matches but "will
// read" does not. SplitLeadingWord handles such joined texts for the other two lists.
constexpr const char *kModalWords[] = {"would", "should", "will", "shall"};
constexpr const char *kLexicalAuxiliaries[] = {"will",   "shall", "being", "would",
                                               "having", "am",    "by"};

// Slots hold word indices, not pointers, and an index changes when an earlier word is deleted.
// Look the word up again by its slot after any step that deletes or moves words.
WordNode *Word(TranslationContext &context, std::int16_t word) {
    return context.words ? context.words->Node(word) : nullptr;
}

// Stricter than testing the slot against 0: a slot may hold a number for which the list has no
// word. The steps below ask this before they dereference the head or the verb.
bool Names(TranslationContext &context, std::int16_t slot) {
    return Word(context, slot) != nullptr;
}

// A zero byte belongs to no set, so an unset code position or the first character of an empty text
// gives false. A plain strchr would find the terminator and say yes.
bool In(char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

char ClassOf(const WordNode &node) {
    return node.codeString[kClassPos];
}

// Verb paradigms are numbered relative to an entry of the loaded table header, so the sum is
// formed at each call and cannot be a constant.
std::int16_t FromVerbBound(std::int16_t offset) {
    return static_cast<std::int16_t>(Tables().flex.header[17] + offset);
}

// Both tests are needed: a be variant has no text of its own, since its forms come wholly from the
// paradigm, and an empty text alone does not prove that paradigm.
bool IsBe(const ReadingVariant *variant) {
    return variant != nullptr && variant->text[0] == 0 && variant->paradigm == BeParadigm();
}

bool InVerbRange(const ReadingVariant &variant) {
    return IsEnglishVerbParadigm(variant.paradigm);
}

// Compares the whole text and gives false on a null variant, so callers may pass the result of
// FirstVariant unchecked.
bool TextIs(const ReadingVariant *variant, const char *text) {
    return variant != nullptr && std::strcmp(variant->text.data(), text) == 0;
}

template <std::size_t N>
bool TextIsOneOf(const ReadingVariant *variant, const char *const (&set)[N]) {
    return std::any_of(std::begin(set), std::end(set),
                       [&](const char *text) { return TextIs(variant, text); });
}

// Readings and variants count from 0 here. A null node or reading gives null, which lets callers
// chain the lookup and test once.
ReadingVariant *VariantAt(const WordNode *node, int r, int v) {
    const WordReading *reading = node != nullptr ? node->Reading(r) : nullptr;
    return reading != nullptr ? reading->Variant(v) : nullptr;
}

ReadingVariant *FirstVariant(const WordNode *node) {
    return VariantAt(node, 0, 0);
}

// Plain insertion at position k, without the marker handling of PutInFront. The position is
// clamped to the reading's size, so k = 1 in an empty reading becomes 0 instead of failing; a
// missing reading or a variant that could not be made leaves the word unchanged.
void InsertVariantAt(WordNode &node, int r, int k, std::int16_t paradigm, std::int16_t form,
                     const char *text) {
    WordReading *reading = node.Reading(r);
    if (reading == nullptr)
        return;
    if (ReadingVariant *variant = rupair::MakeReadingVariant(text, paradigm, form))
        reading->InsertVariant(std::clamp(k, 0, static_cast<int>(reading->GetCount())), variant);
}

void InsertNot(WordNode &node, int r, int k) {
    InsertVariantAt(node, r, k, kFixed, 0, "not");
}

// X becomes the reading's first variant and takes over its marker letter.
void PutInFront(WordNode &node, int r, std::int16_t paradigm, std::int16_t form, const char *text) {
    // The index is checked here, so a word without readings is left alone. The argument 0 after
    // the text asks for the front; AppendFixed and AppendBe pass 1 for the end.
    if (r >= 0 && r < node.GetCount())
        rupair::AddVariantToReading(node, static_cast<std::int16_t>(r), paradigm, form, text, 0,
                                    Markers());
}

void PutFixedInFront(WordNode &node, int r, const char *text) {
    PutInFront(node, r, kFixed, 0, text);
}

void AppendFixed(WordNode &node, int r, const char *text) {
    if (r >= 0 && r < node.GetCount())
        rupair::AddVariantToReading(node, static_cast<std::int16_t>(r), kFixed, 0, text, 1,
                                    Markers());
}

void AppendBe(WordNode &node) {
    if (node.GetCount() > 0)
        rupair::AddVariantToReading(node, 0, BeParadigm(), 1, "", 1, Markers());
}

// Deletes the first variant of the first reading when it is a be variant: the
// auxiliary merged next carries the tense (and refills the reading).
void DropLeadingBe(WordNode &node) {
    WordReading *reading = node.Reading(0);
    // DeleteItem counts from 1 while Variant counts from 0, so item 1 is the variant just tested.
    if (reading != nullptr && IsBe(reading->Variant(0)))
        reading->DeleteItem(1);
}

// Deletes the word the slot names; the later slots move down and the walk
// index falls by one. A slot that names no word is only emptied.
void DeleteSlot(TranslationContext &context, std::int16_t &slot, std::int16_t *i) {
    // The slot is taken by reference because the renumbering must see and update the real slot.
    // The walk index is lowered in here, so a caller must not lower it again for the same word;
    // the steps that use PrependWordVariants do it themselves.
    if (!Names(context, slot)) {
        slot = 0;
        return;
    }
    context.words->DeleteItem(slot);
    RenumberRoleSlots(context, &slot, '-');
    --*i;
}

// Exchanges two words of the list; the slots are left as they are.
bool SwapWords(TranslationContext &context, std::int16_t a, std::int16_t b) {
    // False means that nothing moved. Callers that correct their slots do so on true, as otherwise
    // a slot would name the wrong word.
    if (!Names(context, a) || !Names(context, b) || a == b)
        return false;
    context.words->SwapItems(a, b);
    return true;
}

// A variant "will read" becomes the fixed text "will" in front and the
// variant "read" when its text starts with one of the words and a blank. A
// longer first word ("amend", "bypass") is not one of the words.
template <std::size_t N>
bool SplitLeadingWord(WordNode &node, int r, const char *const (&words)[N]) {
    // Only the first variant of reading r is looked at. Besides the split it also puts "not"
    // between the parts: "will read" ends as the three variants "will", "not", "read". False
    // leaves the reading unchanged, and the caller then picks another place for "not".
    ReadingVariant *variant = VariantAt(&node, r, 0);
    if (variant == nullptr)
        return false;
    const char *text = variant->text.data();
    for (const char *word : words) {
        const std::size_t length = std::strlen(word);
        // The blank right after the word rules out both longer words and the word standing alone;
        // the latter must be caught by TextIsOneOf beforehand.
        if (std::strncmp(text, word, length) != 0 || text[length] != ' ')
            continue;
        // Both parts are copied out first because the rest is written back over the same buffer it
        // came from, and memcpy must not work on overlapping ranges. The rest is shorter than the
        // old text, so it fits.
        const std::string head(text, length);
        const std::string rest(text + length + 1);
        std::memcpy(variant->text.data(), rest.c_str(), rest.size() + 1);
        PutFixedInFront(node, r, head.c_str());
        InsertNot(node, r, 1);
        return true;
    }
    return false;
}

void DeleteQueryReadings(TranslationContext &context, std::int16_t word) {
    if (WordNode *node = Word(context, word))
        DeleteReadingsOfClass(*node, "?");
}

// Looks at the first character of every variant in every reading. TransferLexicalVerb needs the
// answer to decide whether one "do" can serve several readings.
bool HasMarkedVariant(const WordNode &node) {
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v)
            if (In(reading->Variant(v)->text[0], Markers().markers))
                return true;
    }
    return false;
}

// Gives each treated reading its own "not". A head of class 'v' is negated in its first reading
// only, other classes in all of them. The place depends on the first variant: behind be or a
// modal, behind an added "do" for a verb in form 1, behind an added be for other verb forms, and
// in front of anything that is not a verb.
void NegateHeadReadings(TranslationContext &context, WordNode &head) {
    const int readings =
        ClassOf(head) == 'v' ? std::min(1, static_cast<int>(head.GetCount())) : head.GetCount();
    const std::int16_t modal = FromVerbBound(kModalOffset);
    for (int r = 0; r < readings; ++r) {
        ReadingVariant *v = VariantAt(&head, r, 0);
        if (v == nullptr)
            continue;
        const bool modalText = TextIsOneOf(v, kModalWords);
        // "would" followed by be counts as one unit, so "not" goes to position 2 and the variants
        // read "would", be, "not". With "would" and another verb it goes to position 1: "would",
        // "not", verb.
        const int t = modalText && IsBe(VariantAt(&head, r, 1)) ? 2 : 1;
        if (IsBe(v) || v->paradigm == modal || modalText) {
            InsertNot(head, r, t);
        } else if (InVerbRange(*v) && v->form == 1) {
            // Each call puts its variant in front, so they are made in reverse order: first "not",
            // then the stem of "do". A verb "read" in form 1 ends as "do", "not", "read".
            const std::int16_t doForm = DoFormOf(context, *v);
            PutFixedInFront(head, r, "not");
            PutInFront(head, r, FromVerbBound(kDoOffset), doForm, kDoStem);
            v->form = 1;
        } else if (!InVerbRange(*v)) {
            PutFixedInFront(head, r, "not");
        } else {
            const auto &code = head.codeString;
            // The head's own code picks the form of be: tense 'r' gives 3 with number 'p' and 2
            // otherwise, and any other tense gives 1. As with "do", "not" is put in front first so
            // that it ends behind be.
            const std::int16_t beForm = code[rupair::ru::verb::kTense] == 'r'
                                            ? (code[rupair::ru::verb::kNumberGender] == 'p' ? 3 : 2)
                                            : 1;
            PutFixedInFront(head, r, "not");
            PutInFront(head, r, BeParadigm(), beForm, "");
        }
    }
}

// The auxiliary's "not" when a negation stands directly before it: the head is
// marked negated, the particle goes, and a negated word changes place with
// the head, which the head slot follows.
void NegateBeforeAuxiliary(TranslationContext &context, std::int16_t *i) {
    // Called before the auxiliary is merged, after the caller has placed "not" in it. It uses up
    // both negation slots, so that the closing negation of TransferSharedHead does not add a
    // second "not".
    RoleSlots &s = context.syntax.slots;
    if (WordNode *head = Word(context, s.sharedHead))
        head->codeString[rupair::ru::verb::kNegation] = kNegatedMark;
    if (s.negationParticle != 0)
        DeleteSlot(context, s.negationParticle, i);
    if (Names(context, s.negatedWord)) {
        DeleteQueryReadings(context, s.negatedWord);
        // The particle is already gone here, so the numbers are current. With the negated word at
        // 3 and the head at 5, the swap puts the head at 3 and the head slot becomes 3.
        const std::int16_t old = s.negatedWord;
        if (SwapWords(context, s.negatedWord, s.sharedHead))
            s.sharedHead = old;
        s.negatedWord = 0;
    }
}

// "not" behind a governing verb: English writes the fixed "can" and "not" as one word,
// "cannot" ("I cannot find my glasses."); "could not" and the others stay two words.
void AppendNotToGoverning(WordNode &node) {
    // Only the last variant of the first reading can join with "not", since "not" would come right
    // behind it. The paradigm test keeps an inflected word spelled "can" apart, and the return
    // prevents a second, separate "not".
    if (node.GetCount() > 0) {
        WordReading *reading = node.Reading(0);
        const int count = reading->GetCount();
        ReadingVariant *last = count > 0 ? reading->Variant(count - 1) : nullptr;
        if (last != nullptr && last->paradigm == kFixed && TextIs(last, "can")) {
            rupair::CopyString("cannot", last->text.data(), rupair::kVariantTextLength);
            return;
        }
    }
    AppendFixed(node, 0, "not");
}

} // namespace

// An ordinary verb hands its form number to "do" unchanged. The forms of be are folded into three:
// 2 stays 2, 4 and 5 both become 3, and the rest become 1. Read the form before the verb itself is
// set to form 1, or the tense is lost.
std::int16_t DoFormOf(TranslationContext &, const ReadingVariant &variant) {
    if (!IsBe(&variant))
        return variant.form;
    switch (variant.form) {
    case 2:
        return 2;
    case 4:
    case 5:
        return 3;
    default:
        return 1;
    }
}

// Moves the auxiliary's grammar and English variants into the verb and removes the auxiliary from
// the list. n is the number of leading code characters the verb takes over; a participle ignores n
// and takes only the one at position 2. Both slots are passed by pointer because the removal
// renumbers them. Equal, empty or null slots change nothing, the walk index included.
void MergeAuxiliary(TranslationContext &context, std::int16_t *aux, std::int16_t n,
                    std::int16_t *verb, std::int16_t *i) {
    if (aux == nullptr || verb == nullptr || i == nullptr || *aux == *verb)
        return;
    WordNode *auxiliary = Word(context, *aux);
    WordNode *target = Word(context, *verb);
    if (auxiliary == nullptr || target == nullptr)
        return;
    auto &to = target->codeString;
    const auto &from = auxiliary->codeString;
    if (ClassOf(*target) == kParticipleClass)
        to[2] = from[2];
    else
        std::copy_n(from.begin(), std::clamp<int>(n, 0, rupair::kCodeLength), to.begin());
    // A negation already set on the verb survives an auxiliary that has '0' there; in every other
    // case the auxiliary's mark is taken over.
    if (!(from[13] == '0' && to[13] == kNegatedMark))
        to[13] = from[13];

    ReadingVariant *first = FirstVariant(target);
    const WordReading *words = auxiliary->Reading(0);
    const ReadingVariant *last =
        words != nullptr && words->GetCount() > 0 ? words->Variant(words->GetCount() - 1) : nullptr;
    // When the auxiliary ends in be and the verb is not in form 4, be is not written: the verb
    // itself takes the tense. With be in form 4 the verb goes to form 3. The auxiliary's other
    // variants vanish with its word, so a leading "would" is carried over first.
    if (first != nullptr && InVerbRange(*first) && first->form != 4 && IsBe(last)) {
        first->form = DoFormOf(context, *last);
        if (TextIs(FirstVariant(auxiliary), "would"))
            PutFixedInFront(*target, 0, "would");
        DeleteSlot(context, *aux, i);
        return;
    }
    // In the remaining cases the auxiliary's variants go in front of the verb's. The index is
    // lowered by hand here, while the branch above leaves that to DeleteSlot.
    PrependWordVariants(context, aux, verb);
    --*i;
}

// Merges the fourth auxiliary word into the head and does not touch the walk index, which is the
// caller's task. A participle keeps its own codes; another head takes the auxiliary's first three
// and becomes class 'i'.
void JoinAuxiliaryWord4(TranslationContext &context, std::int16_t *head) {
    RoleSlots &s = context.syntax.slots;
    ForgetStaleSlots(context);
    if (head == nullptr)
        return;
    WordNode *auxiliary = Word(context, s.auxiliaryWord4);
    WordNode *target = Word(context, *head);
    if (auxiliary == nullptr || target == nullptr || s.auxiliaryWord4 == *head)
        return;
    if (ClassOf(*target) != kParticipleClass) {
        std::copy_n(auxiliary->codeString.begin(), 3, target->codeString.begin());
        target->codeString[kClassPos] = 'i';
    }
    PrependWordVariants(context, &s.auxiliaryWord4, head);
    // "to" is added after the merge so that it stands before the auxiliary's variants too. Behind
    // one of these three governing verbs it is not added. The head is looked up again because the
    // merge may have moved it.
    if (s.governingVerb3 == 0 && s.governingVerb1 == 0 && s.governingVerb2 == 0)
        if (WordNode *joined = Word(context, *head))
            PutFixedInFront(*joined, 0, "to");
}

// Negates the governing verb when the negation stands directly before it. Otherwise the negation
// slots stay filled, and the steps for the head, the infinitive and the lexical verb test them in
// turn.
void NegateVerbGroup(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    ForgetStaleSlots(context);
    if (s.negationParticle != 0 && s.questionParticle != 0)
        DeleteSlot(context, s.negationParticle, i);
    // Russian lets a negative adverb and the particle stand together; English takes one negation,
    // and the adverb carries it.
    if (s.negationParticle != 0 && s.negativeAdverb != 0)
        DeleteSlot(context, s.negationParticle, i);

    // Chosen after the deletions above, so the number is current. The first filled slot in the
    // order 3, 1, 2, 4 wins.
    std::int16_t verb = 0;
    for (const std::int16_t g :
         {s.governingVerb3, s.governingVerb1, s.governingVerb2, s.governingVerb4})
        if (g != 0) {
            verb = g;
            break;
        }
    WordNode *governing = Word(context, verb);
    // A verb already marked as negated is skipped, which keeps a second "not" out.
    if ((s.negationParticle == 0 && s.negatedWord == 0) || governing == nullptr ||
        governing->codeString[rupair::ru::verb::kNegation] == kNegatedMark)
        return;
    if (ImmediatelyPrecedes(context, verb, s.negationParticle) == 0 &&
        ImmediatelyPrecedes(context, verb, s.negatedWord) == 0)
        return;
    governing->codeString[rupair::ru::verb::kNegation] = kNegatedMark;

    // With both a negated word and a question particle the verb gets the mark but no "not".
    if (!(s.negatedWord != 0 && s.questionParticle != 0)) {
        if (WordNode *fourth = Word(context, s.governingVerb4)) {
            const ReadingVariant *v = FirstVariant(fourth);
            if (v != nullptr) {
                // The fourth governing verb may hold its auxiliary in three ways: be or "will" as
                // a separate variant takes "not" behind it, a joined "will read" is split around
                // "not", and anything else gets "not" in front.
                if (IsBe(v) || TextIsOneOf(v, kFutureWords))
                    InsertNot(*fourth, 0, 1);
                else if (!SplitLeadingWord(*fourth, 0, kFutureWords))
                    InsertNot(*fourth, 0, 0);
            }
        } else {
            AppendNotToGoverning(*governing);
        }
    }
    if (s.negationParticle != 0)
        DeleteSlot(context, s.negationParticle, i);
    // Clearing the slot after the move tells the later steps that this negation is done.
    if (s.negatedWord != 0) {
        DeleteQueryReadings(context, s.negatedWord);
        MoveWordForward(context, *i, &s.negatedWord);
        s.negatedWord = 0;
    }
}

// Builds the head from the inside out. Merged words go in front of the head's variants, so a word
// merged later stands further left in English; changing the order of the steps changes the English
// word order. Negation before an auxiliary is settled with that auxiliary, and what remains is
// settled at the end.
void TransferSharedHead(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    ForgetStaleSlots(context);
    if (!Names(context, s.sharedHead))
        return;
    // Fetches the head anew at each use because its slot moves as words are merged or deleted. It
    // dereferences without a test, which is why every step is preceded by the Names check.
    const auto head = [&]() -> WordNode & { return *Word(context, s.sharedHead); };
    const auto precededByNegation = [&](std::int16_t word) {
        return ImmediatelyPrecedes(context, word, s.negationParticle) != 0 ||
               ImmediatelyPrecedes(context, word, s.negatedWord) != 0;
    };
    // Remembers that the third auxiliary was negated: after its merge the slot no longer tells
    // what stood before it.
    std::int16_t h = 0;

    if (s.auxiliaryWord1 != 0 || s.auxiliaryWord2 != 0 || s.auxiliaryWord3 != 0 ||
        s.auxiliaryWord4 != 0)
        DropLeadingBe(head());

    if (WordNode *adverb = Word(context, s.adverbWord);
        adverb != nullptr && StandsBeforeVerb(context, s.adverbWord, s.sharedHead) != 0 &&
        In(adverb->codeString[rupair::ru::adverb::kVerbGroupKind], kGroupAdverbs.data())) {
        const std::int16_t h0 = s.sharedHead;
        // The adverb needs the head in a matching reading before the join. A predicative adverb
        // with an infinitive directly behind the head calls for the predicate reading; otherwise
        // the head becomes a verb or an adjective, depending on whether it has the A3 reading.
        // Participles stay as they are.
        if (adverb->codeString[rupair::ru::adverb::kPredicate] != '0' &&
            HasClassA3Reading(context, h0) != 0 && s.infinitiveWord == h0 + 1)
            ConvertToPredicateReading(context, h0);
        else if (ClassOf(head()) != kParticipleClass)
            HasClassA3Reading(context, h0) != 0 ? ConvertToVerb(context, h0)
                                                : ConvertToAdjective(context, h0);
        JoinAdverbToVerb(context, &s.adverbWord, &s.sharedHead);
        --*i;
    }

    if (!Names(context, s.sharedHead))
        return;
    // Done here only when the fourth auxiliary is the sole one. Otherwise it keeps its slot, and
    // TransferEnglishVerbGroup may later treat it as the infinitive.
    if (s.auxiliaryWord4 != 0 && s.auxiliaryWord1 == 0 && s.auxiliaryWord2 == 0 &&
        s.auxiliaryWord3 == 0) {
        JoinAuxiliaryWord4(context, &s.sharedHead);
        --*i;
    }

    if (!Names(context, s.sharedHead))
        return;
    if (const WordNode *negative = Word(context, s.negativeAdverb)) {
        if (!In(ClassOf(head()), "y[")) {
            const ReadingVariant *v = FirstVariant(negative);
            // The text is copied because the adverb's word is deleted below. It goes behind a
            // leading be and in front of any other first variant: be, "never" but "never", "read".
            const std::string text = v != nullptr ? v->text.data() : "";
            WordNode &target = head();
            target.codeString[rupair::ru::verb::kNegation] = kNegatedMark;
            for (int r = 0; r < target.GetCount() && !text.empty(); ++r) {
                if (IsBe(VariantAt(&target, r, 0)))
                    InsertVariantAt(target, r, 1, kFixed, 0, text.c_str());
                else
                    PutFixedInFront(target, r, text.c_str());
            }
            DeleteSlot(context, s.negativeAdverb, i);
        }
    }

    if (!Names(context, s.sharedHead))
        return;
    const auto mergeCount = [&]() -> std::int16_t { return head().codeString[4] == 'y' ? 4 : 3; };
    if (WordNode *auxiliary = Word(context, s.auxiliaryWord1)) {
        if (auxiliary->codeString[rupair::ru::verb::kVerbGroupKind] != 'l') {
            // Be goes in before the merge so that it stands between the auxiliary and the head. If
            // "not" is then appended to the auxiliary, its last variant is no longer be, so
            // MergeAuxiliary prepends everything and gives auxiliary, "not", be, head.
            PutInFront(head(), 0, BeParadigm(), 1, "");
            if (precededByNegation(s.auxiliaryWord1)) {
                AppendFixed(*auxiliary, 0, "not");
                NegateBeforeAuxiliary(context, i);
            }
        }
        MergeAuxiliary(context, &s.auxiliaryWord1, mergeCount(), &s.sharedHead, i);
    }
    if (!Names(context, s.sharedHead))
        return;
    if (WordNode *auxiliary = Word(context, s.auxiliaryWord2)) {
        // "would" is the first variant here when TransferEnglishVerbGroup has already joined the
        // conditional particle to this auxiliary. "not" then goes to position 1, directly behind
        // it.
        if (TextIs(FirstVariant(auxiliary), "would") && precededByNegation(s.auxiliaryWord2)) {
            InsertNot(*auxiliary, 0, 1);
            NegateBeforeAuxiliary(context, i);
        }
        MergeAuxiliary(context, &s.auxiliaryWord2, 4, &s.sharedHead, i);
    }
    if (!Names(context, s.sharedHead))
        return;
    if (Names(context, s.auxiliaryWord3)) {
        h = precededByNegation(s.auxiliaryWord3) ? 1 : 0;
        MergeAuxiliary(context, &s.auxiliaryWord3, mergeCount(), &s.sharedHead, i);
    }

    if (!Names(context, s.sharedHead))
        return;
    // A participle also absorbs the governing verbs. The loop runs over member pointers so that
    // MergeAuxiliary gets the real slots and can renumber them, not copies.
    if (ClassOf(head()) == kParticipleClass)
        for (std::int16_t RoleSlots::*g : {&RoleSlots::governingVerb3, &RoleSlots::governingVerb4,
                                           &RoleSlots::governingVerb1, &RoleSlots::governingVerb2})
            if (Names(context, s.*g))
                MergeAuxiliary(context, &(s.*g), 0, &s.sharedHead, i);

    if (!Names(context, s.sharedHead))
        return;
    if (h == 1 || precededByNegation(s.sharedHead)) {
        WordNode &target = head();
        // The negation mark sits at position 24 for classes 'y' and '[' and at 13 for the others.
        target.codeString[In(ClassOf(target), "y[") ? 24 : 13] = kNegatedMark;
        if (!(s.questionParticle != 0 && s.negatedWord != 0))
            NegateHeadReadings(context, target);
        if (s.negationParticle != 0)
            DeleteSlot(context, s.negationParticle, i);
        if (s.negatedWord != 0) {
            DeleteQueryReadings(context, s.negatedWord);
            SwapWords(context, s.negatedWord, s.sharedHead);
        }
    } else if (s.negationParticle != 0 && *i == s.negationParticle) {
        --*i;
    }
}

// Settles the infinitive's negation first, then either merges the first auxiliary into it or puts
// "to" in front. The two exclude each other: an infinitive that takes an auxiliary gets no "to"
// here.
void TransferInfinitiveWord(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    ForgetStaleSlots(context);
    if (!Names(context, s.infinitiveWord))
        return;
    const std::int16_t a = s.auxiliaryWord1;
    if (NegationReaches(context, a, s.infinitiveWord, s.negationParticle) != 0 ||
        NegationReaches(context, a, s.infinitiveWord, s.negatedWord) != 0) {
        std::int16_t *w = &s.infinitiveWord;
        const std::int16_t negation = s.negationParticle != 0 ? s.negationParticle : s.negatedWord;
        // The negation belongs to the linked auxiliary when it stands before it, for instance
        // negation at 2 and auxiliary at 3; otherwise it goes to the infinitive. The pointer lets
        // the swap below correct whichever slot was chosen.
        if (a != 0 && a == s.linkedAuxiliary1 && negation != 0 && negation < a)
            w = &s.linkedAuxiliary1;
        if (WordNode *word = Word(context, *w)) {
            const ReadingVariant *v = FirstVariant(word);
            if (TextIs(v, "shall") || TextIs(v, "will"))
                InsertNot(*word, 0, 1);
            else
                PutFixedInFront(*word, 0, "not");
            GetVerbFeaturePtr(context, *w, 13) = kNegatedMark;
            // Negation changes the case code at position 6 from '4' to '2'; other values stay. The
            // reference makes the assignment reach the code string itself.
            if (char &kase = GetVerbFeaturePtr(context, *w, 6); kase == '4')
                kase = '2';
            if (s.negationParticle != 0) {
                DeleteSlot(context, s.negationParticle, i);
            } else if (s.negatedWord != 0) {
                DeleteQueryReadings(context, s.negatedWord);
                // The two words have changed places, so the slots are exchanged as well and each
                // still names its own word.
                if (SwapWords(context, s.negatedWord, *w))
                    std::swap(s.negatedWord, *w);
            }
        }
    }

    if (s.auxiliaryWord1 != 0 && s.auxiliaryWord1 != s.linkedAuxiliary1) {
        // Prepended before the auxiliary so that it ends between the auxiliary and the verb.
        if (s.negativeAdverb != 0) {
            PrependWordVariants(context, &s.negativeAdverb, &s.infinitiveWord);
            --*i;
        }
        // Moves the adverb behind the verb. With the adverb at 4 and the infinitive at 5, the verb
        // ends at 4 and its slot takes that number; the adverb's slot is cleared because it is
        // placed.
        if (s.adverbWord != 0 &&
            (s.adverbWord + 1 == s.infinitiveWord || s.adverbWord + 1 == s.auxiliaryWord1) &&
            SwapWords(context, s.adverbWord, s.infinitiveWord)) {
            s.infinitiveWord = s.adverbWord;
            s.adverbWord = 0;
        }
        MergeAuxiliary(context, &s.auxiliaryWord1, 4, &s.infinitiveWord, i);
        if (WordNode *infinitive = Word(context, s.infinitiveWord))
            infinitive->codeString[kClassPos] = 'v';
    } else if (s.governingVerb3 == 0 && s.governingVerb1 == 0 && s.governingVerb2 == 0 &&
               Names(context, s.infinitiveWord)) {
        WordNode &infinitive = *Word(context, s.infinitiveWord);
        for (int r = 0; r < infinitive.GetCount(); ++r) {
            const ReadingVariant *v = VariantAt(&infinitive, r, 0);
            // A "not" put in front by the negation above would hide the verb, so the next variant
            // is tested instead. "to" still goes to the very front: "to", "not", "read". The first
            // reading with a verb gets it and the loop ends.
            if (v != nullptr && v->paradigm == kFixed && TextIs(v, "not"))
                v = VariantAt(&infinitive, r, 1);
            if (v != nullptr && InVerbRange(*v)) {
                PutFixedInFront(infinitive, r, "to");
                break;
            }
        }
    }
}

// Handles the conditional, the adverb, the negation and the remaining auxiliaries of the lexical
// verb, in that order. The conditional comes first so that the negation finds "would" as the first
// variant and puts "not" behind it.
void TransferLexicalVerb(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    ForgetStaleSlots(context);
    if (!Names(context, s.lexicalVerb))
        return;
    const auto verb = [&]() -> WordNode & { return *Word(context, s.lexicalVerb); };
    const auto predicative = [&]() { return In(ClassOf(verb()), "ges"); };

    if (WordNode *particle = Word(context, s.conditionalParticle); particle && !predicative()) {
        rupair::SetSingleVariant(*particle, kFixed, 0, "would");
        WordNode &l = verb();
        // Behind "would" a leading have is dropped, provided another variant remains to carry the
        // meaning.
        if (WordReading *first = l.Reading(0);
            first != nullptr && first->GetCount() > 1 &&
            first->Variant(0)->paradigm == FromVerbBound(kHaveOffset))
            first->DeleteItem(1);
        for (int r = 0; r < l.GetCount(); ++r) {
            WordReading *reading = l.Reading(r);
            for (int v = 0; v < reading->GetCount(); ++v) {
                ReadingVariant *variant = reading->Variant(v);
                if (!InVerbRange(*variant))
                    continue;
                // "would" needs the base form, so the first verb variant of each reading goes to
                // form 1. If that is be, the variant behind it is set to form 4.
                variant->form = 1;
                if (IsBe(variant) && v + 1 < reading->GetCount())
                    reading->Variant(v + 1)->form = 4;
                break;
            }
        }
        PrependWordVariants(context, &s.conditionalParticle, &s.lexicalVerb);
        verb().codeString[rupair::ru::verb::kTense] = 'b';
        --*i;
    }

    if (!Names(context, s.lexicalVerb))
        return;
    // The adverb moves into the verb as its second variant, behind the first. ConvertToAdverb may
    // change the slot, so the word is looked up again, and its text is copied before the word is
    // deleted.
    if (WordNode *adverb = Word(context, s.adverbWord);
        adverb != nullptr && s.adverbWord + 1 == s.lexicalVerb &&
        In(adverb->codeString[rupair::ru::adverb::kVerbGroupKind], kGroupAdverbs.data()) &&
        GetVerbFeaturePtr(context, s.lexicalVerb, 4) == 'e' &&
        GetVerbFeaturePtr(context, s.lexicalVerb, 7) == '0') {
        DeleteReadingsOfClass(*adverb, "?");
        ConvertToAdverb(context, &s.adverbWord);
        if (const ReadingVariant *v = FirstVariant(Word(context, s.adverbWord))) {
            const std::string text = v->text.data();
            InsertVariantAt(verb(), 0, 1, kFixed, 0, text.c_str());
        }
        DeleteSlot(context, s.adverbWord, i);
    }

    if (!Names(context, s.lexicalVerb))
        return;
    if (ImmediatelyPrecedes(context, s.lexicalVerb, s.negationParticle) != 0 ||
        ImmediatelyPrecedes(context, s.lexicalVerb, s.negatedWord) != 0) {
        if (predicative())
            verb().codeString[rupair::ru::verb::kNegation] = kNegatedMark;
        else
            GetVerbFeaturePtr(context, s.lexicalVerb, 13) = kNegatedMark;
        if (char &kase = GetVerbFeaturePtr(context, s.lexicalVerb, 6); kase == '4')
            kase = '2';

        WordNode &l = verb();
        // Taken before the loop, which itself adds variants.
        const bool marked = HasMarkedVariant(l);
        const std::int16_t have = FromVerbBound(kHaveOffset);
        bool doSupport = false;
        for (int r = 0; r < l.GetCount(); ++r) {
            ReadingVariant *v = VariantAt(&l, r, 0);
            if (v == nullptr)
                continue;
            // Once one reading has received "do not", the later ones just go to form 1, as the
            // same "do" serves them. With marked variants in the word each reading gets its own.
            if (doSupport && !marked) {
                v->form = 1;
                continue;
            }
            if (predicative()) {
                PutFixedInFront(l, r, "not");
                break;
            }
            // Have standing alone is the full verb and takes "no": "have no". With further
            // variants it is an auxiliary and falls to the test below, which gives "have not" and
            // the rest.
            if (v->paradigm == have && l.Reading(r)->GetCount() == 1) {
                AppendFixed(l, r, "no");
                break;
            }
            // The imperative of "be" ('f' at the person's place) takes do-support as any other
            // imperative: «Не опаздывай!» "Do not be late!"
            if (v->paradigm == BeParadigm() && v->form == 1 &&
                l.codeString[rupair::ru::verb::kPerson] == 'f') {
                PutFixedInFront(l, r, "not");
                PutInFront(l, r, FromVerbBound(kDoOffset), 1, kDoStem);
                break;
            }
            // Must come after the imperative test above, which would otherwise never see be.
            if (v->paradigm == have || v->paradigm == BeParadigm() ||
                TextIsOneOf(v, kLexicalAuxiliaries)) {
                InsertNot(l, r, 1);
                break;
            }
            if (SplitLeadingWord(l, r, kLexicalAuxiliaries))
                break;
            if (!InVerbRange(*v)) {
                PutFixedInFront(l, r, "not");
                continue;
            }
            // The form goes to "do" before the verb loses it: a verb in form 2 ends as "do" in
            // form 2, "not", and the verb in form 1.
            const std::int16_t doForm = DoFormOf(context, *v);
            PutFixedInFront(l, r, "not");
            PutInFront(l, r, FromVerbBound(kDoOffset), doForm, kDoStem);
            v->form = 1;
            doSupport = true;
        }
        if (s.negationParticle != 0)
            DeleteSlot(context, s.negationParticle, i);
        if (s.negatedWord != 0) {
            DeleteQueryReadings(context, s.negatedWord);
            if (GetVerbFeaturePtr(context, s.lexicalVerb, 6) == '0')
                SwapWords(context, s.negatedWord, s.lexicalVerb);
        }
    }

    if (!Names(context, s.lexicalVerb))
        return;
    if (verb().codeString[7] != static_cast<char>(platform::oem866("ш")[0]))
        return;
    if (s.auxiliaryWord1 != 0 || s.auxiliaryWord2 != 0) {
        // A reference to the slot itself, because the merge renumbers or empties it.
        std::int16_t &aux = s.auxiliaryWord1 != 0 ? s.auxiliaryWord1 : s.auxiliaryWord2;
        MergeAuxiliary(context, &aux, 3, &s.lexicalVerb, i);
        return;
    }
    const WordNode *infinitive = Word(context, s.infinitiveWord);
    if (s.governingVerb3 != 0 &&
        (s.auxiliaryWord4 != 0 ||
         (infinitive != nullptr &&
          infinitive->codeString[rupair::ru::verb::kVerbGroupKind] == 'b'))) {
        MergeAuxiliary(context, &s.governingVerb3, 3, &s.lexicalVerb, i);
        // The infinitive is read after the merge, so its number is current. It is handed to the
        // auxiliary slot to be deleted there, and its own slot is cleared so that it no longer
        // names the word.
        if (s.auxiliaryWord4 == 0) {
            s.auxiliaryWord4 = s.infinitiveWord;
            s.infinitiveWord = 0;
        }
        DeleteSlot(context, s.auxiliaryWord4, i);
    }
}

// Runs the steps in a fixed order: auxiliaries and conditional into the governing verbs, negation
// of the governing verb, then head, infinitive and lexical verb. Each step empties the slots it
// has used, and the later ones act on what is left. The walk index follows the shrinking list
// throughout.
void TransferEnglishVerbGroup(TranslationContext &context, std::int16_t *i) {
    if (i == nullptr || !context.words)
        return;
    RoleSlots &s = context.syntax.slots;
    ForgetStaleSlots(context);
    if (s.adverbWord == 0)
        s.adverbWord = s.adverbWord2;

    if (s.governingVerb3 != 0 || s.governingVerb2 != 0 || s.governingVerb4 != 0) {
        if (WordNode *auxiliary = Word(context, s.auxiliaryWord1)) {
            if (WordNode *fourth = Word(context, s.governingVerb4)) {
                if (ReadingVariant *v = FirstVariant(fourth); IsBe(v)) {
                    // A linked auxiliary replaces the leading be of the fourth verb; otherwise be
                    // stays in form 1 and the auxiliary goes with it.
                    if (s.linkedAuxiliary1 == s.auxiliaryWord1)
                        DropLeadingBe(*fourth);
                    else
                        v->form = 1;
                }
                MergeAuxiliary(context, &s.auxiliaryWord1, 3, &s.governingVerb4, i);
            } else {
                // Without a fourth verb the auxiliary leaves no English word, just its feature
                // code on the third. The code must be copied before the deletion.
                if (WordNode *third = Word(context, s.governingVerb3))
                    third->codeString[rupair::kCodeFeature] =
                        auxiliary->codeString[rupair::kCodeFeature];
                DeleteSlot(context, s.auxiliaryWord1, i);
            }
        }
        if (WordNode *auxiliary = Word(context, s.auxiliaryWord2)) {
            if (WordNode *fourth = Word(context, s.governingVerb4)) {
                DropLeadingBe(*fourth);
                MergeAuxiliary(context, &s.auxiliaryWord2, 3, &s.governingVerb4, i);
            } else {
                if (WordNode *third = Word(context, s.governingVerb3))
                    std::copy_n(auxiliary->codeString.begin() + 1, 2,
                                third->codeString.begin() + 1);
                DeleteSlot(context, s.auxiliaryWord2, i);
            }
        }
        if (s.conditionalParticle != 0) {
            if (WordNode *third = Word(context, s.governingVerb3))
                third->codeString[rupair::ru::verb::kTense] = 'b';
            if (WordNode *fourth = Word(context, s.governingVerb4)) {
                fourth->codeString[rupair::ru::verb::kTense] = 'b';
                if (ReadingVariant *v = FirstVariant(fourth)) {
                    v->form = 1;
                    // "would" is joined into the text itself, so "read" becomes "would read". If
                    // the verb is negated, NegateVerbGroup later splits it into "would", "not",
                    // "read". A text that grows too long is cut to kVariantTextLength characters.
                    std::string text = std::string("would ") + v->text.data();
                    text.resize(std::min<std::size_t>(text.size(), rupair::kVariantTextLength));
                    std::memcpy(v->text.data(), text.c_str(), text.size() + 1);
                }
            }
            if (WordNode *second = Word(context, s.governingVerb2))
                second->codeString[rupair::ru::verb::kTense] = 'b';
            DeleteSlot(context, s.conditionalParticle, i);
        }
    }

    // Joins the conditional particle to the second auxiliary as a leading "would", with the
    // auxiliary in form 1. This must precede TransferSharedHead, which looks for that "would" to
    // place "not".
    if (Names(context, s.auxiliaryWord2) && Names(context, s.conditionalParticle) &&
        s.auxiliaryWord2 != s.conditionalParticle) {
        MakeVerbItem(context, s.auxiliaryWord2);
        if (ReadingVariant *v = FirstVariant(Word(context, s.auxiliaryWord2)))
            v->form = 1;
        rupair::SetSingleVariant(*Word(context, s.conditionalParticle), kFixed, 0, "would");
        PrependWordVariants(context, &s.conditionalParticle, &s.auxiliaryWord2);
        if (WordNode *auxiliary = Word(context, s.auxiliaryWord2))
            auxiliary->codeString[rupair::ru::verb::kTense] = 'b';
        --*i;
    }

    if (s.negationParticle != 0 || s.negatedWord != 0)
        NegateVerbGroup(context, i);
    if (s.sharedHead != 0)
        TransferSharedHead(context, i);
    // A fourth auxiliary that the head did not absorb is treated as the infinitive, if there is
    // none.
    if (s.infinitiveWord == 0 && s.auxiliaryWord4 != 0) {
        s.infinitiveWord = s.auxiliaryWord4;
        s.auxiliaryWord4 = 0;
    }
    if (s.infinitiveWord != 0)
        TransferInfinitiveWord(context, i);

    // Without a lexical verb an auxiliary left over takes its place. If several are left, the last
    // one tested wins: the third over the second over the first. Emptying the old slot keeps
    // TransferLexicalVerb from merging the word into itself.
    if (s.lexicalVerb == 0) {
        if (WordNode *auxiliary = Word(context, s.auxiliaryWord1)) {
            if (auxiliary->codeString[rupair::ru::verb::kVerbGroupKind] == 'b')
                AppendBe(*auxiliary);
            s.lexicalVerb = std::exchange(s.auxiliaryWord1, 0);
        }
        if (s.auxiliaryWord2 != 0)
            s.lexicalVerb = std::exchange(s.auxiliaryWord2, 0);
        if (s.auxiliaryWord3 != 0)
            s.lexicalVerb = std::exchange(s.auxiliaryWord3, 0);
    }
    if (s.lexicalVerb != 0)
        TransferLexicalVerb(context, i);

    // A particle still unplaced inside the group must not be passed over: the index goes back to
    // the word before it. With the particle at 6 and the index at 8, the index becomes 5.
    if (s.negationParticle != 0 && *i >= s.negationParticle &&
        s.verbGroupStart < s.negationParticle)
        *i = static_cast<std::int16_t>(s.negationParticle - 1);
}

} // namespace rexlat
