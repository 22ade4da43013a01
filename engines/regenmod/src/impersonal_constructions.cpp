/*
 * Gives an English subject and verb to a group that has no subject yet, as in "it is cold" or
 * "there is more". BuildImpersonalConstruction wraps the caller's state in a Builder, whose Run
 * tries in a fixed order a noun in the required case with an infinitive, a dative noun, a
 * possession letter, an instrumental noun, and last "there" or "it". Inside a branch the choice
 * hangs on letters of the group code, chiefly the modal letter in position 5. Results go straight
 * into the order entries, the item texts, ModalTenseWork and VerbGroupState, so each step sees
 * what the steps before it changed.
 */
#include "impersonal_constructions.h"

#include "auxiliaries.h"
#include "item_services.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "subject_choice.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace regenmod {

namespace {

// Codes and marks are compared as single OEM 866 bytes (0xAF, 0xEF and 0xED here), not as
// characters of the source file's encoding.
constexpr char kChosen = static_cast<char>(platform::oem866("п")[0]);
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);
constexpr char kEd = static_cast<char>(platform::oem866("э")[0]);

// The modal letters of possession and quantity.
constexpr auto kPossessionLetters = platform::oem866("длчоmbбшнd");

// An empty word means that nothing is appended. That differs from a letter with no row: 0xA4 has
// none and therefore reads "enough".
struct QuantityWord {
    char letter;
    const char *word;
};

// The quantity word by modal letter; a letter not listed gives "enough".
constexpr std::array<QuantityWord, 9> kQuantityWords{{
    {static_cast<char>(platform::oem866("б")[0]), "more"},
    {'m', "some"},
    {static_cast<char>(platform::oem866("н")[0]), "some"},
    {static_cast<char>(platform::oem866("л")[0]), "not enough"},
    {static_cast<char>(platform::oem866("ч")[0]), "not enough"},
    {static_cast<char>(platform::oem866("о")[0]), "a lot of"},
    {static_cast<char>(platform::oem866("ш")[0]), "less"},
    {'d', ""},
    {static_cast<char>(platform::oem866("м")[0]), ""},
}};

// A zero c belongs to no set, so an unset code position matches nothing; strchr would find the
// terminator and report a match.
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

// Verb paradigms are counted from bound 17 of the inflection table, so an offset such as 70, used
// here for be, holds wherever that bound lies.
std::int16_t Verb(int offset) {
    return static_cast<std::int16_t>(FlexBound(17) + offset);
}

// Lives for one Run and holds references only: whatever it changes in work and group stays changed
// for the caller, including V1, V2, the marks and the mode.
class Builder {
public:
    Builder(SynthesisContext &context, ModalTenseWork &work, VerbGroupState &group)
        : c(context), w(work), g(group) {}

    ImpersonalNext Run() {
        if (!(G(0) == kEd || G(5) == kYa || G(16) == kYa) || w.mark1 == kChosen ||
            w.mark2 == kChosen || g.subjectEntry != 0)
            return ImpersonalNext::LateSubject;
        // With searchLast 5 and clauseFirst 6 the range before the verb is empty; the noun
        // searches are skipped and NothingBefore decides from the modal letter alone.
        const bool searchable = w.searchLast >= w.clauseFirst;
        if (searchable && ExperiencerFound())
            return ExperiencerWithInfinitive();
        if (searchable) {
            // The dative noun is tried before the possession letters because DativeExperiencer
            // handles those letters itself and makes that noun the owner.
            if (const int found = DativeFound(); found != 0)
                return DativeExperiencer(found);
            if (In(G(5), kPossessionLetters.data())) {
                Possession();
                return ImpersonalNext::LateSubject;
            }
            if (G(5) == kYa || G(16) == kYa) {
                InstrumentalAgent();
                return ImpersonalNext::LateSubject;
            }
            Existence();
            return ImpersonalNext::LateSubject;
        }
        NothingBefore();
        return ImpersonalNext::LateSubject;
    }

private:
    char G(int pos) const { return CodePos(g.code.data(), pos); }
    // Position pos is stored at index pos + 1, so SetG(5, x) writes code[6]. A change is seen by
    // the next G call and by each helper that is handed g.code.
    void SetG(int pos, char value) { g.code[static_cast<std::size_t>(pos + 1)] = value; }
    char P(int k, int pos) const { return EntryPos(c, k, pos); }
    char Class(int k) const { return EntryClass(c, k); }
    bool Negated() const { return G(13) == kYa; }
    // Modals and verbs are written on the last item of V1. While V2 equals V1, InfinitiveItem
    // gives this same item.
    int VerbItem() const { return LastItemOf(c, w.v1); }
    int InfinitiveItem() const { return LastItemOf(c, w.v2); }

    void Subject(int entry, char caseLetter) {
        MakeSubject(c, entry, caseLetter, w.mark1, w.mark2, w.candidate1, w.candidate1End,
                    w.searchLast, g);
    }
    // Passes the group code and g.subjectNumber as they stand at the call, so a change of class,
    // negation or number must be made before it; Suffice and ThereIs depend on this. Stems such as
    // "manag" and "ha" are not whole words and need the paradigm offset given with them.
    void MainVerb(const char *stem, int offset) {
        SetVerbWithAuxiliary(c, w.v1, g.code.data(), g.subjectNumber, stem,
                             static_cast<std::int16_t>(offset));
    }
    // A fixed modal text on the verb item; the negated text when negated.
    void Modal(const char *plain, const char *negated) {
        SetItemTranslation(c, VerbItem(), Verb(93), 1, Negated() ? negated : plain);
    }
    void Can() {
        if (In(G(2), "bp"))
            Modal("could", "could not");
        else
            Modal("can", "cannot");
    }
    void ImpersonalIt() { MakeImpersonalIt(c, w.v1, w.mode, g.subjectEntry, w.mark1, w.mark2); }
    void DropInfinitiveWord() { RemoveFirstWordOfItem(c, InfinitiveItem()); }
    // Any number letter other than 'p' counts as singular, so a noun whose number is not set
    // passes too.
    bool IsSingularNoun(int k) const { return Class(k) == 'n' && P(k, 3) != 'p'; }
    // V2 is an infinitive that no other word governs.
    bool PlainInfinitive() const {
        return Class(w.v2) == 'i' && P(w.v2, rupair::kCodeFeature) != 'j' &&
               G(15) != static_cast<char>(platform::oem866("ф")[0]);
    }

    // Succeeds only when V2 is an infinitive and no comma parts the noun from V1. For a required
    // case '3', a noun in that case near V2 ends the search at once. Once the search has run,
    // foundEntry is stored even when the answer is false, so a nonzero foundEntry alone does not
    // prove success.
    bool ExperiencerFound() {
        const char required = g.requiredCase;
        if (required == '0')
            return false;
        int near = 0;
        if (required == '3' && FindNounNear(c, '3', near, w.clauseLast, w.v2) != 0)
            return false;
        int found = 0;
        if (G(9) == '0')
            FindNounInCase(c, required, found, w.searchFirst, w.searchLast, w.clauseFirst);
        // The second try, in case '2', is for negated 'n' groups of class 0xED. It also runs when
        // position 9 kept the first search from being made, since found is still 0 then.
        if (found == 0 && G(0) == kEd && G(5) == 'n' && Negated() && In(G(6), "4fa"))
            FindNounInCase(c, '2', found, w.searchFirst, w.searchLast, w.clauseFirst);
        g.foundEntry = static_cast<std::int16_t>(found);
        return found != 0 && NoCommaBetween(c, found, w.v1) != 0 && Class(w.v2) == 'i' &&
               P(w.v2, rupair::kCodeFeature) != 'j' &&
               !In(P(w.v2, 5), platform::oem866("blщf").data());
    }

    // Looks before the verb first, then behind V2 after the preposition letter 0xAB, so the entry
    // returned may lie on either side of the verb. A comma before V1 turns the result into 0,
    // though foundEntry keeps the entry.
    int DativeFound() {
        int found = 0;
        FindNounInCase(c, '3', found, w.searchFirst, w.searchLast, w.clauseFirst);
        if (found == 0)
            FindNounAfterPreposition(c, static_cast<char>(platform::oem866("л")[0]), found, w.v2,
                                     w.clauseLast);
        g.foundEntry = static_cast<std::int16_t>(found);
        return found != 0 && NoCommaBetween(c, found, w.v1) != 0 ? found : 0;
    }

    // "can" for a negated group: a subject "any..." becomes "no..." and
    // takes the negation off the verb.
    void CanWithNegativeSubject() {
        // Needs g.subjectEntry, so Subject must have run before. Once the pronoun carries the
        // negation, position 13 is cleared and Can reads the group as plain: "no one can", where
        // leaving the letter would give "no one cannot".
        if (Negated() && NegativeForAnyPronoun(c, g.subjectEntry) != 0) {
            w.negativePronounSubject = true;
            SetEntryPos(c, g.subjectEntry, 10, 't');
            SetG(13, '0');
        }
        Can();
    }

    ImpersonalNext ExperiencerWithInfinitive() {
        Subject(g.foundEntry, '1');
        const char modal = G(5);
        switch (modal) {
        case '$':
            break;
        case 'n':
            CanWithNegativeSubject();
            // The infinitive loses its "to" here and gets an empty be word after the switch. A
            // last item "to&go#" becomes "go#" and then "&go#", so it reads "can go"; without this
            // step it would end as "to &go#".
            DropInfinitiveWord();
            break;
        case 'u':
        case static_cast<char>(platform::oem866("ь")[0]):
        case 'h':
            Modal("should", "should not");
            DropInfinitiveWord();
            break;
        case 'w':
            MakeBeGroup(c, Negated() ? "not" : "", w.v1, 1, g.subjectNumber, g, w.v2);
            break;
        case 'f':
            MainVerb("need", 1);
            break;
        case static_cast<char>(platform::oem866("г")[0]):
            // Returns before the "to &" pass below, since each infinitive item already has its
            // "for" and form 5. V2 steps back one entry so that the infinitive no longer belongs
            // to the verb group.
            ForEachInfinitiveItem("for&", 5);
            --w.v2;
            return ImpersonalNext::Complements;
        case 'z':
            MainVerb("manag", 2);
            break;
        case kEd:
            SetItemTranslation(c, VerbItem(), Verb(1), 4, "us");
            break;
        default:
            // Position 5 named no construction, so position 7 is asked for the same 'z' and 0xED
            // choices. With 0xEF in position 16 and neither letter there, the verb item stays as
            // it is.
            if (G(7) == 'z') {
                MainVerb("manag", 2);
            } else if (G(7) == kEd) {
                SetItemTranslation(c, VerbItem(), Verb(1), 4, "us");
            } else if (G(16) != kYa && In(modal, platform::oem866("мd").data())) {
                SetItemTranslation(c, VerbItem(), Verb(93), 1, "could not");
                DropInfinitiveWord();
            } else if (G(16) != kYa) {
                MainVerb("need", 1);
            }
            break;
        }
        if (!In(G(15), "ea"))
            ForEachInfinitiveItem("to &", 4);
        return ImpersonalNext::Complements;
    }

    // Every item of V2 as an infinitive with prefix: a text "to&" gets the
    // prefix with the be paradigm on its first word, any other text an
    // empty be word in front; the later verb words take form.
    void ForEachInfinitiveItem(const char *prefix, std::int16_t form) {
        const std::int16_t be = Verb(70);
        const std::int16_t base = FlexBound(17);
        for (int item = FirstItemOf(c, w.v2); item >= 1 && item <= LastItemOf(c, w.v2); ++item) {
            // With prefix "to &" the text "to&go#" becomes "to &go#": still two words, so the
            // pairs keep their places and only the first word's pair is set to be, form 1. Form 5
            // leaves that pair alone. Any other text, such as "go#", becomes "&go#" and its pairs
            // move up by one.
            if (ReplaceToPrefix(c, item, prefix) != 0) {
                if (PairTriple *pair = ItemPair(c, item, 1); pair != nullptr) {
                    pair->paradigm = form == 4 ? be : pair->paradigm;
                    pair->form = form == 4 ? 1 : pair->form;
                }
            } else {
                PrependWord(c, item, "", be, 1);
            }
            // Starts at 2 because word 1 is now the prefix or the empty be word. The old first
            // word of a text without "to&" has moved to place 2 and so gets the form as well.
            for (int j = 2; j < kSlotTriples; ++j) {
                PairTriple *pair = ItemPair(c, item, j);
                if (pair != nullptr && pair->paradigm > base && pair->paradigm < kFixedParadigm)
                    pair->form = form;
            }
        }
    }

    // The verb item drops its auxiliary word (two in the future) and keeps
    // the rest, less its closing character, as the saved word.
    void SaveReducedVerb() {
        // Must run before the new verb is written on this item. "be&known#" leaves "known" in
        // savedWord; in the future, 'f' in position 2, "will&be&known#" loses two words and leaves
        // the same. An empty text leaves an empty savedWord, which AppendSavedWord skips.
        const int item = VerbItem();
        if (G(2) == 'f')
            RemoveFirstWordOfItem(c, item);
        RemoveFirstWordOfItem(c, item);
        const std::string text = ItemTextOr(c, item);
        const std::size_t n = text.empty() ? 0 : text.size() - 1;
        g.savedWord.fill(0);
        text.copy(g.savedWord.data(), std::min(n, static_cast<std::size_t>(kMaxTextLength)));
    }
    void AppendSavedWord() {
        if (g.savedWord[0] == 0)
            return;
        // AppendWordToGroups trims a trailing blank in the buffer it is given, so it gets a copy
        // and g.savedWord stays as saved.
        std::array<char, kSlotTextSize> word = g.savedWord;
        AppendWordToGroups(c, VerbItem(), word.data(), kFixedParadigm, 0);
    }

    // Moves the entries from..V1-1 behind V1; V1 (and V2 when it is V1)
    // follow. Nothing moves when the run is refused.
    void MoveBeforeVerbBehindIt(int from) {
        // With from 3 and V1 and V2 both 5, entries 3 and 4 go behind the verb and V1 and V2
        // become 3. V2 has to be compared before V1 changes; a V2 further right keeps its number,
        // because the swap ends at V1. A noun found behind the verb fails the range test and stays
        // where it is.
        if (from < 1 || from >= w.v1 || SwapOrderBlocks(c, from, w.v1, w.v1, w.sentenceStart) == 0)
            return;
        const int length = w.v1 - from;
        if (w.v2 == w.v1)
            w.v2 -= length;
        w.v1 -= length;
    }

    ImpersonalNext DativeExperiencer(int found) {
        const char modal = G(5);
        // Three cases follow: class 0xED without a plain infinitive, class 0xED with one, and
        // groups that came in through 0xEF in position 5 or 16. The same modal letter can lead to
        // different verbs in each, so a change in one does not carry over to the others.
        if (G(0) == kEd && !PlainInfinitive()) {
            if (modal == static_cast<char>(platform::oem866("з")[0])) {
                Subject(found, '3');
                ApplyAuxiliaryTense(c, w.v1, g.subjectNumber, "", 0, EntryCode(c, found), g, w.v2);
            } else if (In(modal, platform::oem866("дч").data()) && Class(w.v2) != 'i' &&
                       IsSingularNoun(w.v2 + 1)) {
                // Stands before the possession letters because they hold 0xA4 and 0xE7 too; in the
                // other order this branch could never be reached.
                Suffice();
            } else if (In(modal, kPossessionLetters.data())) {
                Subject(found, '3');
                MainVerb("ha", 30);
                AppendQuantityWord(c, g, w.v2);
                SetG(9, '0');
            } else if (modal == 'w') {
                Subject(found, '3');
                Modal("would like", "would not like");
            } else {
                if (Class(found) == 'm') {
                    // The experiencer is blanked instead of becoming the subject, and its entry
                    // loses class 'm', so that "it" opens the group alone.
                    SetItemTranslation(c, LastItemOf(c, found), kFixedParadigm, 1, "");
                    SetEntryPos(c, found, rupair::kCodeClass, 'd');
                    SetEntryPos(c, found, rupair::kCodeFeature, '0');
                }
                ImpersonalIt();
            }
            return ImpersonalNext::LateSubject;
        }
        if (G(0) == kEd) {
            switch (modal) {
            case '$':
                Subject(found, '3');
                break;
            case 'w':
                Modal("would like", "would not like");
                Subject(found, '3');
                break;
            case 'u':
            case static_cast<char>(platform::oem866("ь")[0]):
                Modal("should", "should not");
                DropInfinitiveWord();
                Subject(found, '3');
                break;
            case 'h':
                Modal("had", "had not");
                Subject(found, '3');
                break;
            case 'n':
                Subject(found, '3');
                CanWithNegativeSubject();
                DropInfinitiveWord();
                break;
            case 'f':
                Subject(found, '3');
                MainVerb("need", 1);
                return ImpersonalNext::Complements;
            case 'd':
            case static_cast<char>(platform::oem866("м")[0]):
                Subject(found, '3');
                // The rest of the old verb is taken off before "ha" is set and put back behind it:
                // a saved "known" ends up as the word after the form of "ha".
                SaveReducedVerb();
                MainVerb("ha", 30);
                AppendSavedWord();
                Subject(found, '3');
                break;
            default:
                ImpersonalIt();
                // An experiencer with a preposition in front keeps its place, since moving it
                // alone would leave the preposition behind. Any other goes behind the verb, so
                // that "it" comes first.
                if (Class(found - 1) != 'p') {
                    if (P(found, rupair::kCodeFeature) ==
                        static_cast<char>(platform::oem866("ж")[0])) {
                        SetEntryPos(c, found, rupair::kCodeFeature, '3');
                        SetItemTranslation(c, LastItemOf(c, found),
                                           static_cast<std::int16_t>(FlexBound(16) + 23), 2, "th");
                        SetEntryPos(c, found, 3, 'p');
                    }
                    MoveBeforeVerbBehindIt(found);
                }
                return ImpersonalNext::Complements;
            }
            return ImpersonalNext::LateSubject;
        }
        if (Class(w.v2) != 'i' || P(w.v2, rupair::kCodeFeature) == 'j') {
            ImpersonalIt();
            MoveBeforeVerbBehindIt(found);
            return ImpersonalNext::LateSubject;
        }
        // The verb group shrinks to V1 and the infinitive is left outside it. Position 16 is
        // cleared for the constructions below; the default case restores 0xEF because it puts no
        // new verb in place.
        w.v2 = w.v1;
        SetG(16, '0');
        Subject(found, '3');
        switch (G(7)) {
        case 'z':
            MainVerb("manag", 2);
            break;
        case kEd:
            SetItemTranslation(c, VerbItem(), Verb(1), 4, "us");
            break;
        case 'u':
            Modal("should", "should not");
            DropInfinitiveWord();
            break;
        case 'f':
            MainVerb("need", 1);
            break;
        case 's':
            MainVerb("lik", 2);
            break;
        default:
            SetG(16, kYa);
            break;
        }
        return ImpersonalNext::LateSubject;
    }

    void Possession() {
        const char modal = G(5);
        const bool reduced = In(modal, platform::oem866("dм").data());
        // The preposition is taken to stand right before the owner. It is blanked and given class
        // 'd', so the owner can be a subject with nothing in front: the pattern "at him is more"
        // turns into "he has more". For 0xA4 and 0xE7 an owner found here also wins over
        // "suffice".
        if (const int owner = FindNounAfterPrepositionEither(c, 'y', w.searchFirst, w.searchLast);
            owner != 0) {
            const int preposition = owner - 1;
            SetFixedText(c, LastItemOf(c, preposition), "");
            SetEntryPos(c, preposition, rupair::kCodeClass, 'd');
            SetEntryPos(c, preposition, rupair::kCodeFeature,
                        static_cast<char>(platform::oem866("у")[0]));
            SetEntryPos(c, preposition, 6, '0');
            if (reduced)
                SaveReducedVerb();
            Subject(owner, '1');
            MainVerb("ha", 30);
            AppendQuantityWord(c, g, w.v2);
            if (reduced)
                AppendSavedWord();
            SetG(9, '0');
            return;
        }
        if (In(modal, platform::oem866("дч").data()) && Class(w.v2) != 'i' &&
            IsSingularNoun(w.v2 + 1)) {
            Suffice();
            return;
        }
        if (w.v1 < c.orderLength && In(Class(w.v1 + 1), "n0")) {
            if (w.v1 > 1 && Class(w.v1 - 1) == 'c' &&
                P(w.v1 - 1, 7) == static_cast<char>(platform::oem866("ь")[0])) {
                // After such a 'c' entry there is neither "there" nor be: for the letter 0xA1 the
                // verb item is emptied and only "more" is added.
                SetFixedText(c, VerbItem(), "");
                AppendQuantityWord(c, g, w.v2);
            } else {
                // The form of be takes its number from the noun behind the verb. The quantity word
                // goes on the last item of V2 and "there" before the first item of V1, which for
                // 0xA1 gives "there", be, "more" in that order.
                MakeBeGroup(c, "", w.v1, 1, P(w.v1 + 1, 3), g, w.v2);
                AppendQuantityWord(c, g, w.v2);
                PrependWordAtEntry(c, w.v1, "there", kFixedParadigm, 0);
                const int next = VerbItem() + 1;
                if (IsHMarkedCode(ItemCode(c, next)) && G(1) == 'x') {
                    const int first = FirstItemOf(c, w.v2 + 1);
                    const std::span<char> text = ItemText(c, first);
                    const PairTriple *pair = ItemPair(c, first, 1);
                    if (!text.empty() && pair != nullptr) {
                        // A writable array is needed because PrefixWordToText may trim the word in
                        // place. "than" joins the first item after V2 with a space and not as a
                        // word of its own, so that item's pairs still fit.
                        char than[] = "than";
                        PrefixWordToText(than, text, pair->paradigm);
                    }
                }
            }
            SetG(9, '0');
            w.mode = 't';
            return;
        }
        Existence();
    }

    void InstrumentalAgent() {
        int found = 0;
        FindNounInCase(c, '5', found, w.searchFirst, w.searchLast, w.clauseFirst);
        g.foundEntry = static_cast<std::int16_t>(found);
        if (found == 0 || NoCommaBetween(c, found, w.v1) == 0) {
            ImpersonalIt();
            return;
        }
        // Position 16 is cleared only after an agent was found with no comma before the verb; on
        // the "it" path above, the mood letter stays for later steps.
        SetG(16, '0');
        Subject(found, '5');
        ApplyAuxiliaryTense(c, w.v1, g.subjectNumber, "", 0, EntryCode(c, found), g, w.v2);
    }

    // "there" with a form of be for 'd' and 0xAC, "it" for the others;
    // a negated "anything" after 0xA7 reads "it".
    void Existence() {
        if (G(5) == static_cast<char>(platform::oem866("з")[0]) && Negated()) {
            int found = 0;
            FindNounInCase(c, '2', found, w.searchFirst, w.searchLast, w.clauseFirst);
            const int item = LastItemOf(c, found);
            // The whole text is compared, so an item with further alternatives after "anything#"
            // does not match. On a match the pronoun itself supplies "it", and none is put before
            // the verb.
            if (found != 0 && std::strcmp(ItemTextOr(c, item), "anything#") == 0) {
                ReplaceItemText(c, item, "it#");
                return;
            }
        }
        ThereOrIt();
    }

    void ThereOrIt() {
        if (In(G(5), platform::oem866("dм").data()))
            ThereIs();
        else
            ImpersonalIt();
    }

    void NothingBefore() {
        const char modal = G(5);
        if (In(modal, platform::oem866("dм").data())) {
            ThereIs();
        } else if (In(modal, platform::oem866("дч").data()) && Class(w.v2) != 'i') {
            if (IsSingularNoun(w.v2 + 1)) {
                Suffice();
            } else {
                // 0xA4 or 0xE7 without a singular noun behind V2: only "there" is added, and the
                // verb item keeps its own text.
                PrependWordAtEntry(c, w.v1, "there", kFixedParadigm, 0);
                w.mode = 'w';
            }
        } else {
            ImpersonalIt();
        }
    }

    // The entry after V2 becomes the subject of "suffice", the group a verb
    // governing the dative.
    void Suffice() {
        // The code is rewritten as that of an ordinary verb of class 'v' before MainVerb reads it.
        // Position 5 keeps its letter, which is why 0xE7 can still be tested below: it sets the
        // negation, so that 0xA4 gives "suffices" and 0xE7 "does not suffice".
        SetG(6, 'k');
        SetG(9, static_cast<char>(platform::oem866("щ")[0]));
        SetG(1, '3');
        SetG(0, 'v');
        SetG(7, static_cast<char>(platform::oem866("д")[0]));
        const int subject = w.v2 + 1;
        g.subjectEntry = static_cast<std::int16_t>(subject);
        w.mark2 = kChosen;
        SetEntryPos(c, subject, rupair::kCodeFeature, '1');
        if (G(5) == static_cast<char>(platform::oem866("ч")[0]))
            SetG(13, kYa);
        MainVerb("suffice", 1);
    }

    void ThereIs() {
        SaveReducedVerb();
        const char number = g.subjectNumber;
        // Be is formed with number 'e' whatever the group holds, and the group's own number is put
        // back at once, so steps after this construction still see it.
        g.subjectNumber = 'e';
        MainVerb("", 70);
        g.subjectNumber = number;
        PrependWordAtEntry(c, w.v1, "there", kFixedParadigm, 0);
        AppendSavedWord();
    }

    SynthesisContext &c;
    ModalTenseWork &w;
    VerbGroupState &g;
};

} // namespace

ImpersonalNext BuildImpersonalConstruction(SynthesisContext &context, ModalTenseWork &work,
                                           VerbGroupState &group) {
    // Nothing can be built without item texts; the caller goes on as for a group this code leaves
    // alone.
    if (context.workArea == nullptr)
        return ImpersonalNext::LateSubject;
    return Builder(context, work, group).Run();
}

void MakeImpersonalIt(SynthesisContext &context, int firstVerbEntry, char &mode,
                      std::int16_t &subjectEntry, char &mark1, char &mark2) {
    // A degree adverb right before the predicative goes behind its "be": «Очень холодно.»
    // "It is very cold." (it gave "Very it is cold.").
    const int before = firstVerbEntry - 1;
    if (before >= 1 && IsSingleEntry(context, before) && EntryClass(context, before) == 'd') {
        static constexpr std::string_view kDegrees[] = {"very#", "so#", "too#", "quite#",
                                                        "rather#"};
        const int adverb = FirstItemOf(context, before);
        const int item = FirstItemOf(context, firstVerbEntry);
        const std::string_view degree = ItemTextOr(context, adverb);
        const std::string text = ItemTextOr(context, item);
        if (std::find(std::begin(kDegrees), std::end(kDegrees), degree) != std::end(kDegrees) &&
            !text.empty() && text[0] == '&') {
            // "very#" before "&cold#" gives "&very cold#". The adverb is joined with a space and
            // not with '&', so the item still has two words, the empty be word and "very cold",
            // and its pairs stay in step. With "it" in front the text is "it&&very cold#".
            const std::string moved =
                "&" + std::string(degree.substr(0, degree.size() - 1)) + " " + text.substr(1);
            // The adverb's own item is emptied only after the joined text was accepted; otherwise
            // the degree word would be lost.
            if (ReplaceItemText(context, item, moved.c_str()) != 0)
                ReplaceItemText(context, adverb, "#");
        }
    }
    PrependWordAtEntry(context, firstVerbEntry, "it", kFixedParadigm, 0);
    mode = 'w';
    // "it" is only a word on the verb item, not an order entry, so no entry is recorded as the
    // subject and both marks are cleared.
    subjectEntry = 0;
    mark1 = ' ';
    mark2 = ' ';
}

void AppendQuantityWord(SynthesisContext &context, const VerbGroupState &group, int lastVerbEntry) {
    const char modal = CodePos(group.code.data(), 5);
    const char *word = "enough";
    for (const QuantityWord &row : kQuantityWords)
        if (row.letter == modal)
            word = row.word;
    if (*word != 0) {
        // AppendWordToGroups wants a writable buffer. The longest word, "not enough", has 10
        // characters, so the copy fits in 16 with its terminator.
        std::array<char, 16> fixed{};
        std::strncpy(fixed.data(), word, fixed.size() - 1);
        AppendWordToGroups(context, LastItemOf(context, lastVerbEntry), fixed.data(),
                           kFixedParadigm, 0);
    }
    // Done for each modal letter, also for those whose quantity word is empty.
    if (EntryClass(context, lastVerbEntry + 1) == 'n')
        SetEntryPos(context, lastVerbEntry + 1, 10, 't');
}

int ReplaceToPrefix(SynthesisContext &context, int item, const char *prefix) {
    const std::span<char> text = ItemText(context, item);
    if (text.empty() || prefix == nullptr || std::strncmp(text.data(), "to&", 3) != 0)
        return 0;
    std::string joined = std::string(prefix) + (text.data() + 3);
    // "to &" is one character longer than "to&", so a text of 86 characters grows to 87. It is cut
    // to 86 and its last character is overwritten with '#', because the group walks recognise an
    // alternative only by that mark. The return value is 1 all the same.
    if (joined.size() > static_cast<std::size_t>(kMaxTextLength)) {
        joined.resize(static_cast<std::size_t>(kMaxTextLength));
        joined.back() = '#';
    }
    std::memcpy(text.data(), joined.c_str(), joined.size() + 1);
    return 1;
}

} // namespace regenmod
