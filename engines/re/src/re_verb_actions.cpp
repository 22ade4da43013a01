// The verb network's actions: the words of one Russian verb group go into
// the role slots; a word whose role is taken, or that conflicts with the
// roles taken, closes the group before it, which is then judged and
// transferred.
#include "re_features.h"
#include "re_networks.h"
#include "re_role_slots.h"
#include "re_verb_groups.h"

#include "re_word_access.h"

#include "platform/oem_literal.h"
#include "rupair/word_list.h"

#include <cstring>

namespace rexlat {

namespace {

using rupair::WordNode;

using namespace wordaccess;

bool A3(TranslationContext &context, std::int16_t word) {
    // Slot 0 means empty, so it is answered here without looking up a word.
    return word != 0 && HasClassA3Reading(context, word) != 0;
}

unsigned char V(TranslationContext &context, std::int16_t word, std::int16_t k) {
    return static_cast<unsigned char>(GetVerbFeaturePtr(context, word, k));
}

// The slot names a word before the group's start.
bool Before(std::int16_t slot, std::int16_t start) {
    return slot != 0 && slot < start;
}

void DeleteWord(TranslationContext &context, std::int16_t word) {
    // The walk index is not adjusted here: after deleting word i, i already names the word that
    // followed, while deleting an earlier word obliges the caller to step i back.
    if (Word(context, word) != nullptr)
        context.words->DeleteItem(word);
}

// One action of the network, built afresh for each call. It keeps no state of its own: s and i are
// references to the context's role slots and the caller's walk index, so each change is seen
// outside at once.
class Actions {
public:
    Actions(TranslationContext &ctx, std::int16_t *index)
        : context(ctx), s(ctx.syntax.slots), i(*index) {}

    void Run(std::int16_t action);

private:
    void Start() {
        // Only the first word of a group sets the start. It has to be set before slots are tested
        // with Before, which measures them against it.
        if (s.verbGroupStart == 0)
            s.verbGroupStart = i;
    }
    // The slot takes word i and the walk moves on; the word recorded.
    std::int16_t Record(std::int16_t &slot) {
        // The slot's value is returned, not the advanced index, so one call can fill two slots:
        // with i = 5, both the slot and the receiver get 5 and i becomes 6.
        slot = i;
        ++i;
        return slot;
    }
    void CountWord() { ++s.verbGroupWordCount; }
    // A head with an A3 reading still counts as open, as a later word may take over its role.
    bool HeadOpen() { return s.verbGroupHead == 0 || A3(context, s.verbGroupHead); }
    // The group ends before word i; the walk goes on with word i in a new group.
    void Close() {
        // Stepping back makes i the group's last word, and CloseGroup steps forward again. Unless
        // the closing calls move i, word 6 gives 5 and then 6, so the same word is offered again
        // to a new group.
        --i;
        CloseGroup();
    }
    void CloseGroup();
    void Auxiliary(std::int16_t &slot, std::int16_t &linked);
    void GoverningVerb(std::int16_t &slot);
    void MayGovern();
    void Head();
    void Negation();

    TranslationContext &context;
    RoleSlots &s;
    std::int16_t &i;
};

void Actions::CloseGroup() {
    // The group is transferred only if the judgement accepts it, but it is reset either way. Both
    // calls receive the index itself and may move it, so i is read afresh afterwards.
    if (CloseVerbGroup(context, &i) != 0)
        TransferEnglishVerbGroup(context, &i);
    ResetVerbGroup(context, i);
    // The test for class 0 is needed because strchr also finds the terminating NUL of its string.
    // When the group ends on punctuation, the next clause starts one word later.
    if (i >= 1 && i <= Count(context) && ClassOf(context, i) != 0 &&
        std::strchr(".,?!;:-", ClassOf(context, i)) != nullptr)
        s.clauseStartWord = static_cast<std::int16_t>(i + 1);
    ++i;
}

void Actions::Auxiliary(std::int16_t &slot, std::int16_t &linked) {
    Start();
    // The three auxiliary slots exclude one another, and none is accepted after a lexical verb; a
    // second such word ends the group.
    if (s.auxiliaryWord1 != 0 || s.auxiliaryWord2 != 0 || s.auxiliaryWord3 != 0 ||
        s.lexicalVerb != 0) {
        Close();
        return;
    }
    const std::int16_t word = Record(slot);
    s.lastRoleWord = word;
    CountWord();
    if (V(context, word, 5) == 'l')
        linked = word;
}

void Actions::GoverningVerb(std::int16_t &slot) {
    Start();
    // A slot left from before this group counts as empty: with the group starting at 5, a slot
    // holding 3 is overwritten, while one holding 5 closes the group.
    if ((slot == 0 || Before(slot, s.verbGroupStart)) && s.lexicalVerb == 0) {
        s.lastRoleWord = Record(slot);
        CountWord();
    } else {
        Close();
    }
}

void Actions::MayGovern() {
    Start();
    if (Before(s.governingVerb3, s.verbGroupStart))
        s.governingVerb3 = 0;
    // With a governing verb waiting, an "э" word joins this group as its head, and any other word
    // is left for the next one. For i = 7 the first case advances to 8, Close returns to 7, and
    // the group ends on word 7; the second ends it on word 6.
    if (s.governingVerb3 != 0 && s.lexicalVerb == 0) {
        if (ClassOf(context, i) == platform::oem866("э")[0]) {
            s.sharedHead = i;
            s.verbGroupHead = i;
            ++i;
            CountWord();
        }
        Close();
        return;
    }
    if (Before(s.governingVerb4, s.verbGroupStart))
        s.governingVerb4 = 0;
    // An "э" word held in governingVerb4 was undecided. A following word of another class settles
    // it as the shared head, and that word becomes the governing verb and the group's last word.
    if (s.governingVerb4 != 0 && s.governingVerb4 != i) {
        if (ClassOf(context, i) != platform::oem866("э")[0]) {
            s.sharedHead = s.governingVerb4;
            s.governingVerb4 = 0;
            s.governingVerb3 = i;
            s.lastRoleWord = i;
            ++i;
            CountWord();
        }
        Close();
        return;
    }
    if (s.lexicalVerb != 0) {
        Close();
        return;
    }
    // The word becomes the head only after a role word that is not one of the two linked
    // auxiliaries; otherwise it waits in governingVerb4 for a later word to decide.
    if (ClassOf(context, i) == platform::oem866("э")[0]) {
        const unsigned char p4 = At(context, i, 4);
        if (s.lastRoleWord != 0 && s.lastRoleWord != s.linkedAuxiliary1 &&
            s.lastRoleWord != s.linkedAuxiliary2 && (p4 == platform::oem866("ф")[0] || p4 == 'y'))
            s.verbGroupHead = Record(s.sharedHead);
        else
            s.lastRoleWord = Record(s.governingVerb4);
        CountWord();
        return;
    }
    // The mark goes into the word itself and so outlasts the slots. It must be set before Record,
    // which moves i to the next word.
    if (WordNode *node = Word(context, i))
        node->codeString[5] = 'm';
    s.lastRoleWord = Record(s.governingVerb3);
    CountWord();
}

void Actions::Head() {
    Start();
    // Both readings are taken before any branch, because Record changes the shared head and i.
    const bool sharedA3 = A3(context, s.sharedHead);
    const bool wordA3 = A3(context, i);
    if (s.sharedHead == 0 && s.verbGroupHead == 0) {
        s.verbGroupHead = Record(s.sharedHead);
        CountWord();
    } else if (s.adverbWord == 0 && s.sharedHead != 0 && sharedA3 && s.verbGroupHead == 0) {
        // The earlier A3 word gives up the head and becomes the adverb: with sharedHead 4 and i 5,
        // the adverb is 4, both head slots are 5 and i is 6. The word count is left as it was.
        s.adverbWord = s.sharedHead;
        s.verbGroupHead = Record(s.sharedHead);
    } else if (s.adverbWord == 0 && wordA3 && s.sharedHead != 0 && !sharedA3) {
        // Here the new word is the one with the A3 reading, so it becomes the adverb and the head
        // stays.
        Record(s.adverbWord);
    } else if (s.adverbWord == 0 && s.sharedHead != 0 && sharedA3 && !wordA3) {
        s.adverbWord = s.sharedHead;
        s.verbGroupHead = Record(s.sharedHead);
    } else if (s.adverbWord != 0 && s.sharedHead != 0 && sharedA3 &&
               StandsBeforeVerb(context, s.adverbWord, s.sharedHead) != 0 && !wordA3 &&
               StandsBeforeVerb(context, s.sharedHead, i) != 0) {
        // Three candidates stand in a row, so the first two are joined and serve as the adverb of
        // the third. The joined pair takes one place less, hence the step back before word i is
        // recorded as head.
        JoinAdverbToVerb(context, &s.adverbWord, &s.sharedHead);
        --i;
        s.adverbWord = s.sharedHead;
        ConvertToAdverb(context, &s.adverbWord);
        s.verbGroupHead = Record(s.sharedHead);
    } else {
        Close();
    }
}

void Actions::Negation() {
    if (s.negationParticle == 0) {
        Start();
        if (s.lastRoleWord == 0 || s.verbGroupHead == 0 || A3(context, s.verbGroupHead))
            Record(s.negationParticle);
        else
            Close();
        return;
    }
    // A repeated negation takes both particles away.
    DeleteWord(context, s.negationParticle);
    // The slots are renumbered between the two deletions. Removing the earlier particle shifts the
    // repeated one down, so i follows it: with particles at 4 and 6, the second is deleted at 5,
    // and i = 5 then names the former word 7.
    RenumberRoleSlots(context, &s.negationParticle, '-');
    --i;
    DeleteWord(context, i);
}

// Numbers without a case leave the slots and i unchanged. Actions 7 and 9 do not advance i either,
// so they consume no word.
void Actions::Run(std::int16_t action) {
    switch (action) {
    case 2:
        ++i;
        break;
    case 3:
        Auxiliary(s.auxiliaryWord1, s.linkedAuxiliary1);
        break;
    case 4:
        Auxiliary(s.auxiliaryWord2, s.linkedAuxiliary2);
        break;
    case 5:
        Auxiliary(s.auxiliaryWord3, s.linkedAuxiliary3);
        break;
    case 6:
        GoverningVerb(s.governingVerb1);
        break;
    case 8:
        GoverningVerb(s.governingVerb2);
        break;
    case 7:
        context.syntax.networkFailed = 1;
        break;
    case 9:
        ResetVerbGroup(context, i);
        break;
    case 11:
        MayGovern();
        break;
    case 12:
        Start();
        // The conditional and question particles share one place in the group; a further one of
        // either kind is deleted, and i then names the next word without being advanced.
        if (s.conditionalParticle == 0 && s.questionParticle == 0) {
            Record(s.conditionalParticle);
            CountWord();
        } else {
            DeleteWord(context, i);
        }
        break;
    case 13:
        Start();
        if (s.conditionalParticle == 0 && s.questionParticle == 0) {
            s.questionParticle = i;
            // After a word of class 'c' the particle goes to the group's start, otherwise to the
            // clause's. The bound means that a group starting at 3 looks at word 2, while one
            // starting at 2 uses the clause start without looking.
            const bool afterConjunction =
                s.verbGroupStart >= 3 &&
                ClassOf(context, static_cast<std::int16_t>(s.verbGroupStart - 1)) == 'c';
            MoveWordBack(context, afterConjunction ? s.verbGroupStart : s.clauseStartWord,
                         &s.questionParticle);
            CountWord();
            // The particle has left its place for an earlier one and the words it passed have
            // moved up by one, so the next unread word is still at i + 1.
            ++i;
        } else {
            DeleteWord(context, i);
        }
        break;
    case 14:
        DeleteWord(context, i);
        // The deleted word is still counted, so the count can exceed the number of words left in
        // the group.
        CountWord();
        break;
    case 15:
        Start();
        if (s.negatedWord == 0 && HeadOpen())
            Record(s.negatedWord);
        else
            Close();
        break;
    case 16:
        Negation();
        break;
    case 17:
        Start();
        if (s.negativeAdverb == 0 && HeadOpen())
            Record(s.negativeAdverb);
        else
            Close();
        break;
    case 18:
        Start();
        if (s.adverbWord2 == 0)
            Record(s.adverbWord2);
        else
            Close();
        break;
    case 19:
        Start();
        if (s.infinitiveWord == 0 && HeadOpen()) {
            s.verbGroupHead = Record(s.infinitiveWord);
            CountWord();
        } else {
            Close();
        }
        break;
    case 20:
        Start();
        if (s.auxiliaryWord4 == 0 && s.lexicalVerb == 0) {
            // With 'a' at position 4 the word fills the infinitive slot without becoming the head,
            // unlike in action 19.
            if (At(context, i, 4) == 'a') {
                Record(s.infinitiveWord);
            } else {
                const std::int16_t word = Record(s.auxiliaryWord4);
                if (V(context, word, 5) == 'l')
                    s.linkedAuxiliary1 = word;
            }
            CountWord();
        } else {
            Close();
        }
        break;
    case 21:
        Head();
        break;
    case 25:
        Start();
        // Besides an open head, the word needs either "ш" at position 7 or a group with no role
        // word yet.
        if (s.lexicalVerb == 0 && HeadOpen() &&
            (At(context, i, 7) == platform::oem866("ш")[0] || s.lastRoleWord == 0)) {
            s.verbGroupHead = Record(s.lexicalVerb);
            CountWord();
        } else {
            Close();
        }
        break;
    case 26:
        Start();
        // A later adverb replaces the earlier one unless no role word is set and the earlier one
        // has no head or stands right before it. With the adverb at 4 and no role word, a head at
        // 5 closes the group, while a head at 6 lets the new word take the slot.
        if (s.adverbWord == 0 || (s.verbGroupHead != 0 && s.adverbWord + 1 != s.verbGroupHead) ||
            s.lastRoleWord != 0)
            Record(s.adverbWord);
        else
            Close();
        break;
    case 50:
        // Unlike Close, this does not step back first, so word i itself belongs to the group being
        // closed and the walk goes on after it.
        CloseGroup();
        break;
    default:
        break;
    }
}

} // namespace

// The result is 0 in every case; a failed walk shows in networkFailed, and progress shows in the
// index.
std::int16_t RunVerbAction(TranslationContext &context, std::int16_t action, std::int16_t *i) {
    if (i == nullptr)
        return 0;
    // Slots are renumbered with every deletion; one that still names no word
    // of the list is taken as empty.
    ForgetStaleSlots(context);
    Actions(context, i).Run(action);
    return 0;
}

} // namespace rexlat
