// The closing of a verb group: its auxiliaries and governing verbs must
// agree in their letters at code positions 2 and 3; governing verbs and
// adverbs that do not belong to the group are dropped, the head is chosen
// among the recorded words, and the head, the adverb and the infinitive get
// the readings the English transfer needs.
#include "re_verb_groups.h"

#include "re_features.h"
#include "re_morphology.h"
#include "re_role_slots.h"

#include "re_word_access.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <algorithm>
#include <cstring>

namespace rexlat {

namespace {

using rupair::WordNode;

using namespace wordaccess;

bool A3(TranslationContext &context, std::int16_t word) {
    return word != 0 && HasClassA3Reading(context, word) != 0;
}

// An empty slot (0) does not count as before the start, so callers neither clear it nor excuse it.
bool Before(std::int16_t slot, std::int16_t start) {
    return slot != 0 && slot < start;
}

// The letters '3' and 'e' at positions 1 and 3 of the word.
bool ThirdPersonE(TranslationContext &context, std::int16_t word) {
    return word != 0 && At(context, word, rupair::kCodeFeature) == '3' &&
           At(context, word, rupair::ru::verb::kNumberGender) == 'e';
}

// Adjacent words: a stands directly before or after b.
bool Adjacent(std::int16_t a, std::int16_t b) {
    // Only b is tested for 0, so a must be a filled slot: with a = 0 and b = 1 the sum would
    // match. Run checks adverbWord before it calls this.
    return b != 0 && (a + 1 == b || b + 1 == a);
}

// The agreement steps 1 and 2 on one position.
bool LettersAgree(unsigned char p, const GroupAgreement &agreement) {
    // A blank in the agreement means the letter is still open, and '0' in the word fits whatever
    // is required. Number 'e' also accepts a gender letter: with g blank and n = 'e', p = 'f'
    // passes, but with n = 'p' it is refused.
    if (agreement.g != ' ' && p != static_cast<unsigned char>(agreement.g) && p != '0')
        return false;
    if (agreement.n != ' ' && agreement.n != '0' && p != static_cast<unsigned char>(agreement.n) &&
        p != '0' && !(agreement.n == 'e' && In(p, "fnm")))
        return false;
    return true;
}

// Call this after LettersAgree has accepted p, because a gender letter overwrites n without a
// check. For example, p = 'm' with g blank gives g = 'm' and n = 'e'. A '0' stored in n sets no
// limit in LettersAgree, yet a later 'p' does not replace it; a gender letter still does.
void CompleteGender(unsigned char p, GroupAgreement &agreement) {
    if (agreement.g == ' ' && In(p, "fnm")) {
        agreement.g = static_cast<char>(p);
        agreement.n = 'e';
    }
    if (agreement.n == ' ' && In(p, "pe0"))
        agreement.n = static_cast<char>(p);
}

class Closing {
public:
    // Slots and index are held by reference, so each step changes the caller's group directly, and
    // an early return leaves the changes made so far in place.
    Closing(TranslationContext &ctx, std::int16_t *index)
        : context(ctx), s(ctx.syntax.slots), i(*index) {}

    std::int16_t Run();

private:
    // Agree narrows the shared agreement as it accepts a word. Test compares without changing it,
    // and start shifts the position read: 0 reads position 3, 15 reads position 18.
    std::int16_t Agree(std::int16_t word) { return AgreeWordFeatures(context, word, agreement); }
    std::int16_t Test(std::int16_t word, std::int16_t start) {
        return AgreeBlockFeatures(context, word, agreement, start, 1);
    }
    // The conversion gets the address of the slot, not just the word number, so read the slot
    // again after this call instead of keeping an old copy.
    void Adverb(std::int16_t &slot) { ConvertToAdverb(context, &slot); }
    // An adverb before the head becomes its adverb; one elsewhere is dropped
    // unless it is a plain adverb.
    void PlaceAdverb(std::int16_t head) {
        if (s.adverbWord == 0)
            return;
        if (StandsBeforeVerb(context, s.adverbWord, head) != 0)
            Adverb(s.adverbWord);
        else if (ClassOf(context, s.adverbWord) != 'd')
            s.adverbWord = 0;
    }
    bool Agreement();
    void AdverbAsHead();
    std::int16_t SingleWord();
    void LinkedAuxiliaries();
    // 1 or 0 for the head of step 11; -1 to go on without a head.
    std::int16_t SharedHeadReading();
    std::int16_t InfinitiveReading();
    std::int16_t LexicalVerbReading();

    TranslationContext &context;
    RoleSlots &s;
    std::int16_t &i;
    // The letters are collected while Agreement() runs; the later readings compare against them
    // but do not alter them.
    GroupAgreement agreement;
};

// Takes the auxiliaries first, so that they fix the letters the governing verbs must meet. The
// order counts: 'e' followed by 'f' passes and narrows g to 'f', but once g is 'f' a following
// word passes with 'f' or '0' alone.
bool Closing::Agreement() {
    for (const std::int16_t word :
         {s.auxiliaryWord4, s.auxiliaryWord1, s.auxiliaryWord2, s.auxiliaryWord3})
        if (word != 0 && Agree(word) == 0)
            return false;
    struct Governing {
        // A reference, so that clearing it in the loop empties the role slot itself.
        std::int16_t &slot;
        // True compares the number and gender letter alone; false compares the tense letter as
        // well.
        bool block;
    };
    Governing governing[] = {
        {s.governingVerb3, true}, {s.governingVerb1, false}, {s.governingVerb2, false}};
    for (Governing &g : governing) {
        if (g.slot == 0)
            continue;
        const std::int16_t agrees =
            g.block ? AgreeBlockFeatures(context, g.slot, agreement, 0, 0) : Agree(g.slot);
        if (agrees != 0)
            continue;
        // A governing verb of an earlier group of the clause is dropped.
        if (!Before(g.slot, s.verbGroupStart))
            return false;
        g.slot = 0;
    }
    return true;
}

void Closing::AdverbAsHead() {
    // An A3 adverb gets into this branch when the group counts fewer than two words. Promoting it
    // to an empty head slot raises a count of 1 to 2, and Run then skips SingleWord.
    if (s.adverbWord == 0 || s.verbGroupWordCount < 2 || !A3(context, s.adverbWord)) {
        if (A3(context, s.adverbWord) && s.sharedHead == 0) {
            s.sharedHead = s.adverbWord;
            s.adverbWord = 0;
            ++s.verbGroupWordCount;
        }
        return;
    }
    // No other word competes for the head, so the adverb takes it without an agreement test.
    if (s.sharedHead == 0 && s.lexicalVerb == 0 && s.infinitiveWord == 0) {
        s.sharedHead = s.adverbWord;
        s.adverbWord = 0;
        ++s.verbGroupWordCount;
        return;
    }
    const unsigned char headClass = ClassOf(context, s.sharedHead);
    // The recorded head keeps its place if the group is neuter or auxiliaryWord1 has the '3' and
    // 'e' letters, and the head itself agrees. Class 'q' is compared at position 18, the other
    // classes at position 3.
    if (s.sharedHead != 0 && (agreement.g == 'n' || ThirdPersonE(context, s.auxiliaryWord1)) &&
        (((headClass == 'v' || headClass == platform::oem866("г")[0]) &&
          Test(s.sharedHead, 0) != 0) ||
         (headClass == 'q' && Test(s.sharedHead, 15) != 0))) {
        Adverb(s.adverbWord);
        return;
    }
    // The test of position 10 covers the first alternative only. An auxiliaryWord2 with 'n' and no
    // linkedAuxiliary2 is enough by itself, whatever the adverb has at position 10.
    const bool adverbVerb =
        (At(context, s.adverbWord, 10) != '0' &&
         (ThirdPersonE(context, s.auxiliaryWord1) ||
          (s.linkedAuxiliary2 != 0 &&
           At(context, s.linkedAuxiliary2, rupair::ru::verb::kNumberGender) == 'n'))) ||
        (s.auxiliaryWord2 != 0 && s.linkedAuxiliary2 == 0 &&
         At(context, s.auxiliaryWord2, rupair::ru::verb::kNumberGender) == 'n');
    if (s.sharedHead == 0 && Test(s.adverbWord, 0) != 0 && adverbVerb) {
        s.sharedHead = s.adverbWord;
        s.adverbWord = 0;
        ++s.verbGroupWordCount;
        // The index moves to the last word the group still needs. With auxiliaries at 3 and 0, the
        // new head at 4 and the old verbGroupHead at 7, the result is max(4, 6) = 6. The old
        // verbGroupHead must be read here, before it is overwritten below.
        std::int16_t last = std::max({s.auxiliaryWord1, s.auxiliaryWord2, s.sharedHead});
        last = std::max(last, static_cast<std::int16_t>(s.verbGroupHead - 1));
        i = last;
        ForgetSlotsAfter(context, i);
        s.verbGroupHead = s.sharedHead;
        return;
    }
    if ((s.infinitiveWord != 0 || s.lexicalVerb != 0) &&
        (s.auxiliaryWord2 == 0 ||
         At(context, s.auxiliaryWord2, rupair::ru::verb::kNumberGender) != 'n')) {
        Adverb(s.adverbWord);
        // The steps below turn a linked auxiliary into the lexical verb, which makes sense only
        // beside an infinitive. They also decide the end of Run: with lexicalVerb filled it closes
        // through LexicalVerbReading.
        if (s.infinitiveWord == 0 || (s.linkedAuxiliary1 == 0 && s.linkedAuxiliary2 == 0))
            return;
        if (s.linkedAuxiliary1 != 0) {
            SetBeginStem(context, s.linkedAuxiliary1);
            s.lexicalVerb = s.linkedAuxiliary1;
            s.linkedAuxiliary1 = 0;
            s.auxiliaryWord1 = 0;
        }
        // Handled second, so when both linked auxiliaries are present this one ends up as
        // lexicalVerb.
        if (s.linkedAuxiliary2 != 0) {
            SetBeginStem(context, s.linkedAuxiliary2);
            MakeVerbItem(context, s.linkedAuxiliary2);
            s.lexicalVerb = s.linkedAuxiliary2;
            s.linkedAuxiliary2 = 0;
            s.auxiliaryWord2 = 0;
        }
        // The slot is tested again because the conversion above had access to it. With the adverb
        // at 4 and the infinitive at 6, the swap puts the infinitive at 4, so infinitiveWord must
        // take the adverb's old number.
        if (s.adverbWord != 0 && s.adverbWord < s.infinitiveWord) {
            context.words->SwapItems(s.adverbWord, s.infinitiveWord);
            s.infinitiveWord = s.adverbWord;
            s.adverbWord = 0;
        }
    }
}

// Handles a group whose count is 1 after AdverbAsHead. It returns 1 when the group is closed, or
// -1 to let Run continue with the ordinary readings.
std::int16_t Closing::SingleWord() {
    if (s.adverbWord != 0 && s.sharedHead != 0)
        PlaceAdverb(s.sharedHead);
    if (s.auxiliaryWord4 != 0 && s.sharedHead != 0)
        return -1;
    // Beside an infinitive the adverb slot is emptied in either case; an A3 adverb moves to
    // sharedHead first, replacing a head already there.
    if (s.adverbWord != 0 && s.infinitiveWord != 0) {
        if (A3(context, s.adverbWord))
            s.sharedHead = s.adverbWord;
        s.adverbWord = 0;
    }
    if (s.negativeAdverb != 0 || s.negatedWord != 0) {
        if (s.sharedHead != 0) {
            if (CanBeVerb(context, s.sharedHead) == 0) {
                ConvertToAdjective(context, s.sharedHead);
            } else if (!In(ClassOf(context, s.sharedHead), "y[")) {
                // Read before MakeVerbItem works on the same word. With this letter the word stays
                // in sharedHead; otherwise it moves to lexicalVerb.
                const bool keep = At(context, s.sharedHead, 4) == platform::oem866("ф")[0];
                MakeVerbItem(context, s.sharedHead);
                if (!keep) {
                    s.lexicalVerb = s.sharedHead;
                    s.sharedHead = 0;
                }
            }
        }
        // This also sees a head that was moved to lexicalVerb just above.
        if (s.lexicalVerb != 0 && CanBeAdjective(context, s.lexicalVerb) == 0 &&
            !In(ClassOf(context, s.lexicalVerb), "ges"))
            MakeVerbItem(context, s.lexicalVerb);
    }
    // The negation step may have emptied sharedHead, so a remaining A3 adverb gets another chance
    // to fill it.
    if (A3(context, s.adverbWord) && s.sharedHead == 0) {
        s.sharedHead = s.adverbWord;
        s.adverbWord = 0;
    }
    return 1;
}

void Closing::LinkedAuxiliaries() {
    const bool beforeGoverning =
        s.governingVerb4 != 0 && (StandsBeforeWord(context, s.linkedAuxiliary2, s.governingVerb4) ||
                                  StandsBeforeWord(context, s.linkedAuxiliary1, s.governingVerb4));
    const bool beforeHead = s.sharedHead != 0 &&
                            ClassOf(context, s.sharedHead) == platform::oem866("э")[0] &&
                            (StandsBeforeWord(context, s.linkedAuxiliary2, s.sharedHead) ||
                             StandsBeforeWord(context, s.linkedAuxiliary1, s.sharedHead));
    if (!beforeGoverning && !beforeHead)
        return;
    // governingVerb4 takes precedence here even when it was the head that satisfied the neighbour
    // test.
    const std::int16_t governed = s.governingVerb4 != 0 ? s.governingVerb4 : s.sharedHead;
    if (s.linkedAuxiliary2 != 0 && governed != 0 &&
        At(context, governed, 5) != platform::oem866("з")[0]) {
        MakeVerbItem(context, s.linkedAuxiliary2);
        Put(context, s.linkedAuxiliary2, rupair::ru::verb::kKeepStem, '*');
    }
    if (s.linkedAuxiliary1 != 0) {
        // Stricter than the test for linkedAuxiliary2: neither governingVerb4 nor the head may
        // have the letter at position 5, while above only the chosen governed word is examined.
        const bool plain = At(context, s.governingVerb4, 5) != platform::oem866("з")[0] &&
                           At(context, s.sharedHead, 5) != platform::oem866("з")[0];
        if (plain) {
            MakeVerbItem(context, s.linkedAuxiliary1);
            Put(context, s.linkedAuxiliary1, 19, '*');
        } else {
            // Agreement() has already run, so this new letter is not compared with the group's
            // tense in this call.
            Put(context, s.linkedAuxiliary1, 2, 'f');
        }
    }
}

// Run calls this with a head and no lexical verb. A result of -1 sends Run on to
// InfinitiveReading; classes '[', 'y' and 'k' also empty the head slot then, whereas 'v' and 'x'
// leave it filled.
std::int16_t Closing::SharedHeadReading() {
    const std::int16_t head = s.sharedHead;
    std::int16_t res = 0;
    switch (ClassOf(context, head)) {
    case platform::oem866("г")[0]:
    case 'q': {
        const std::int16_t r = Test(head, ClassOf(context, head) == 'q' ? 15 : 0);
        if (r == 0) {
            Adverb(s.sharedHead);
            res = 0;
        } else if (r < 0) {
            // A negative result means the group has fixed neither gender nor number, so the head
            // is accepted as it stands.
            res = 1;
        } else if (At(context, head, 10) == '0') {
            const unsigned char a1 = At(context, s.auxiliaryWord1, rupair::kCodeFeature);
            // Together with an 'n' on the head, either kind of auxiliary makes the head an adverb
            // instead of an adjective. The first kind needs '1' or '2' in its feature letter and
            // 'f' as tense; the second is auxiliaryWord3 with 'e'.
            const bool pastAuxiliary =
                (s.auxiliaryWord1 != 0 && (a1 == '1' || a1 == '2') &&
                 At(context, s.auxiliaryWord1, rupair::ru::verb::kTense) == 'f') ||
                (s.auxiliaryWord3 != 0 &&
                 At(context, s.auxiliaryWord3, rupair::ru::verb::kNumberGender) == 'e');
            if (pastAuxiliary && At(context, head, rupair::ru::verb::kNumberGender) == 'n') {
                Adverb(s.sharedHead);
                res = 0;
            } else {
                ConvertToAdjective(context, head);
                res = 1;
            }
        } else if (agreement.g == 'n' || ThirdPersonE(context, s.auxiliaryWord1)) {
            ConvertToPredicateReading(context, head);
            res = 1;
        } else if (At(context, head, rupair::ru::verb::kNumberGender) == 'n') {
            Adverb(s.sharedHead);
            res = 0;
        } else {
            const bool keep = At(context, head, 4) == platform::oem866("ф")[0];
            MakeVerbItem(context, head);
            // Unlike in SingleWord, sharedHead stays filled too, because PlaceAdverb below still
            // needs the head's position.
            if (!keep)
                s.lexicalVerb = head;
            res = 1;
        }
        break;
    }
    case '[':
    case 'y':
        // Both a mismatch (0) and an undecided agreement (-1) reject the head here; most other
        // classes treat the two differently.
        if (Test(head, 0) != 1) {
            s.sharedHead = 0;
            return -1;
        }
        ConvertToPredicateReading(context, head);
        res = 1;
        break;
    case 'k': {
        // Reads position 14. Agreement gives the adjective, a mismatch gives the noun and a result
        // of 0.
        const std::int16_t r = Test(head, 11);
        if (r < 0) {
            s.sharedHead = 0;
            return -1;
        }
        if (r == 1)
            ConvertToAdjective(context, head);
        else
            ConvertToNoun(context, head);
        res = r;
        break;
    }
    case 'v':
    case platform::oem866("э")[0]: {
        const std::int16_t r = Test(head, 0);
        if (r < 0)
            return -1;
        res = r;
        break;
    }
    case 'x': {
        const std::int16_t r = Test(head, 8);
        if (r < 0)
            return -1;
        if (r == 1)
            ConvertToAdjective(context, head);
        res = r;
        break;
    }
    case platform::oem866("щ")[0]: {
        const std::int16_t r = Test(head, 11);
        if (r == 1)
            ConvertToPredicateReading(context, head);
        else if (r == 0)
            ConvertToNoun(context, head);
        // An undecided agreement counts as success here, but the word is left unconverted.
        res = r == 0 ? 0 : 1;
        break;
    }
    default:
        res = 0;
        break;
    }
    // On success the slot still holds the head, since the branches that turn it into an adverb
    // leave res at 0.
    if (res == 1) {
        PlaceAdverb(s.sharedHead);
        if (s.linkedAuxiliary2 != 0)
            MakeVerbItem(context, s.linkedAuxiliary2);
    }
    return res;
}

std::int16_t Closing::InfinitiveReading() {
    const std::int16_t infinitive = s.infinitiveWord;
    if (infinitive == 0)
        return 1;
    const std::int16_t before = static_cast<std::int16_t>(infinitive - 1);
    // The first test keeps the noun inside the group: with the start at 3 and the infinitive at 5,
    // word 4 is examined, and the index falls back to 4.
    if (infinitive > s.verbGroupStart && HasNounReading(context, before) != 0 &&
        In(static_cast<unsigned char>(GetNounFeature(context, before, 4)),
           platform::oem866("ghiп").data())) {
        // The infinitive belongs to the noun before it ("the wish to go").
        i = before;
        s.infinitiveWord = 0;
        return 1;
    }
    std::int16_t res = 0;
    const unsigned char infinitiveClass = ClassOf(context, infinitive);
    // Gender is preferred, then number, then '0' when both are open: g blank and n = 'p' give 'p'.
    char x = agreement.g != ' ' ? agreement.g : agreement.n != ' ' ? agreement.n : '0';
    // The word's letters are read afresh at each call, so the check after the conversions below
    // sees the converted word.
    auto lettersAgree = [&] {
        return CodeLettersAgree(context, '1', x,
                                static_cast<char>(At(context, infinitive, rupair::kCodeFeature)),
                                static_cast<char>(At(context, infinitive, 3)), 1) != 0;
    };
    if (infinitiveClass == 'i') {
        res = 1;
    } else if (infinitiveClass == platform::oem866("ю")[0]) {
        const bool governed = s.governingVerb1 != 0 || s.governingVerb2 != 0 ||
                              s.governingVerb3 != 0 || s.linkedAuxiliary1 != 0 ||
                              s.linkedAuxiliary2 != 0;
        if (!governed) {
            if (s.auxiliaryWord2 != 0) {
                ConvertToNoun(context, infinitive);
            } else if (s.auxiliaryWord1 != 0) {
                const unsigned char person = At(context, s.auxiliaryWord1, rupair::kCodeFeature);
                if (person == '1' || person == '2' || !lettersAgree())
                    MakeVerbItem(context, infinitive);
            }
        } else {
            MakeVerbItem(context, infinitive);
        }
        // Decides after any conversion. If the letters do not agree, the word becomes a verb and
        // the reading succeeds; if they agree, the result is 0, even when MakeVerbItem was called
        // above.
        if (!lettersAgree()) {
            MakeVerbItem(context, infinitive);
            res = 1;
        } else {
            res = 0;
        }
    }
    if (res == 1) {
        if (s.adverbWord != 0 && ClassOf(context, s.adverbWord) != 'd' &&
            StandsBeforeVerb(context, s.adverbWord, infinitive) != 0)
            Adverb(s.adverbWord);
        if (s.linkedAuxiliary2 != 0 || s.linkedAuxiliary1 != 0) {
            if (s.linkedAuxiliary2 != 0)
                MakeVerbItem(context, s.linkedAuxiliary2);
            // When both linked auxiliaries are present, linkedAuxiliary1 gets the stem, although
            // linkedAuxiliary2 was the one made a verb item.
            SetBeginStem(context,
                         s.linkedAuxiliary1 != 0 ? s.linkedAuxiliary1 : s.linkedAuxiliary2);
        }
    }
    return res;
}

std::int16_t Closing::LexicalVerbReading() {
    std::int16_t res = 0;
    const unsigned char verbClass = ClassOf(context, s.lexicalVerb);
    // These classes are accepted unchanged; those in the next list must first be made verb items,
    // and other classes give 0.
    if (In(verbClass, platform::oem866("egsvэ").data())) {
        res = 1;
    } else if (In(verbClass, platform::oem866("qпю").data())) {
        MakeVerbItem(context, s.lexicalVerb);
        res = 1;
    }
    if (res != 1 || s.sharedHead == 0 || !A3(context, s.sharedHead))
        return res;
    if (StandsBeforeVerb(context, s.sharedHead, s.lexicalVerb) != 0) {
        Adverb(s.sharedHead);
        // Copied after the conversion, so that a changed slot value is carried over; an adverb
        // recorded earlier is replaced.
        s.adverbWord = s.sharedHead;
        s.sharedHead = 0;
    } else if (s.sharedHead + 1 == s.adverbWord &&
               StandsBeforeVerb(context, s.adverbWord, s.lexicalVerb) != 0) {
        Adverb(s.sharedHead);
        // The join deletes the head word and renumbers the slots itself.
        JoinAdverbToVerb(context, &s.sharedHead, &s.adverbWord);
        // The index is not one of the slots the join renumbers, so it is moved by hand: with one
        // word fewer, 8 becomes 7.
        --i;
    }
    return res;
}

// The order matters: stale roles are cleared and the adverb and head settled before the word count
// selects SingleWord. After that a lexical verb outranks the head, and the head outranks the
// infinitive.
std::int16_t Closing::Run() {
    if (!Agreement())
        return 0;
    const bool anyAuxiliary = s.auxiliaryWord1 != 0 || s.auxiliaryWord2 != 0 ||
                              s.auxiliaryWord3 != 0 || s.auxiliaryWord4 != 0;
    // Without auxiliaries, an infinitive at the start of the text or after a word of class ',',
    // 'j' or 'c' may depend on an earlier governing verb, so those slots survive. The test for a
    // start of 1 or less also prevents a look at the word before the first.
    const bool keepGoverning =
        !anyAuxiliary && s.infinitiveWord != 0 &&
        (s.verbGroupStart <= 1 ||
         In(ClassOf(context, static_cast<std::int16_t>(s.verbGroupStart - 1)), ",jc"));
    if (!keepGoverning)
        for (std::int16_t *slot :
             {&s.governingVerb1, &s.governingVerb2, &s.governingVerb3, &s.governingVerb4})
            if (Before(*slot, s.verbGroupStart))
                *slot = 0;
    // With auxiliaryWord1 at 4 and i at 5, a class 'c' or 'j' word at 5 and a class 'i' word at 6,
    // the auxiliary is released and i advances to 6. The comparison with Count guards the read of
    // i + 1.
    if (s.auxiliaryWord1 != 0 && s.auxiliaryWord1 == i - 1 && i < Count(context) &&
        In(ClassOf(context, i), "cj") &&
        ClassOf(context, static_cast<std::int16_t>(i + 1)) == 'i') {
        s.auxiliaryWord1 = 0;
        ++i;
    }
    if (s.governingVerb4 != 0 && s.sharedHead == 0 && s.infinitiveWord == 0 &&
        At(context, s.governingVerb4, 4) == platform::oem866("ф")[0] && s.lastRoleWord != 0 &&
        s.lastRoleWord != s.governingVerb4) {
        s.sharedHead = s.governingVerb4;
        s.verbGroupHead = s.governingVerb4;
        s.governingVerb4 = 0;
    }
    if (s.governingVerb4 != 0 && s.sharedHead != 0 && A3(context, s.sharedHead) &&
        s.auxiliaryWord4 == 0) {
        Adverb(s.sharedHead);
        s.sharedHead = 0;
    }
    // Being next to either word is enough to keep the adverb. When both slots are empty there is
    // nothing to measure against, and it stays.
    if ((s.lastRoleWord != 0 || s.verbGroupHead != 0) && s.adverbWord != 0 &&
        !Adjacent(s.adverbWord, s.lastRoleWord) && !Adjacent(s.adverbWord, s.verbGroupHead))
        s.adverbWord = 0;
    // Moves an A3 head to the adverb slot so that AdverbAsHead can weigh it against the other
    // words. A count of 2 drops to 1, and AdverbAsHead moves the word straight back; from 3 it
    // drops to 2, and a verb or infinitive in the group can then keep it out of the head.
    if (s.sharedHead != 0 && A3(context, s.sharedHead) && s.adverbWord == 0 &&
        s.verbGroupWordCount > 1) {
        s.adverbWord = s.sharedHead;
        s.sharedHead = 0;
        --s.verbGroupWordCount;
    }
    AdverbAsHead();
    if (s.verbGroupWordCount == 1) {
        const std::int16_t single = SingleWord();
        if (single >= 0)
            return single;
    }
    LinkedAuxiliaries();
    if (s.lexicalVerb == 0 && s.sharedHead != 0) {
        const std::int16_t res = SharedHeadReading();
        if (res >= 0)
            return res;
    }
    if (s.lexicalVerb == 0)
        return InfinitiveReading();
    return LexicalVerbReading();
}

} // namespace

std::int16_t AgreeWordFeatures(TranslationContext &context, std::int16_t word,
                               GroupAgreement &agreement) {
    const unsigned char p3 = At(context, word, rupair::ru::verb::kNumberGender);
    const unsigned char p2 = At(context, word, rupair::ru::verb::kTense);
    // Both letters are checked before either is stored, so a refused word leaves the agreement
    // untouched and Agreement() can drop it and go on.
    if (!LettersAgree(p3, agreement))
        return 0;
    if (agreement.t != ' ' && p2 != static_cast<unsigned char>(agreement.t) && p2 != '0')
        return 0;
    CompleteGender(p3, agreement);
    // A '0' tense fits but is not stored, so the next word with 'f', 'r' or 'p' still sets the
    // tense for the group.
    if (agreement.t == ' ' && In(p2, "frp"))
        agreement.t = static_cast<char>(p2);
    return 1;
}

std::int16_t AgreeBlockFeatures(TranslationContext &context, std::int16_t word,
                                GroupAgreement &agreement, std::int16_t start,
                                std::int16_t testOnly) {
    const unsigned char p = At(context, word, std::clamp<int>(start + 3, 0, kClassPos));
    if (!LettersAgree(p, agreement))
        return 0;
    // -1 tells the caller that the word passed only because nothing was fixed yet. A number of '0'
    // already counts as fixed and gives 1.
    if (testOnly != 0)
        return agreement.g == ' ' && agreement.n == ' ' ? -1 : 1;
    CompleteGender(p, agreement);
    return 1;
}

std::int16_t StandsBeforeWord(TranslationContext &context, std::int16_t a, std::int16_t b) {
    if (a == 0)
        return 0;
    // The conditional particle may stand between the two: a = 4, particle = 5 and b = 6 still
    // count as neighbours.
    return b == a + 1 || (context.syntax.slots.conditionalParticle == a + 1 && b == a + 2) ? 1 : 0;
}

std::int16_t CloseVerbGroup(TranslationContext &context, std::int16_t *i) {
    if (i == nullptr)
        return 0;
    // Must come before Run, which takes every nonzero slot as a word of the current text.
    ForgetStaleSlots(context);
    return Closing(context, i).Run();
}

} // namespace rexlat
