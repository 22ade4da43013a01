/*
 * Rebuilds clauses whose logical subject is not the grammatical one: a noun in the dative, in the
 * instrumental or behind a preposition is made the subject, and the verb is replaced ("lik",
 * "need", "ha"), turned passive or opened with "there". Letters in the verb group's code choose
 * the pattern. The functions share the group, whose slots hold positions in the word order, and
 * the clause, whose v1 to v2 bound the verb. Whenever blocks of the order are swapped, these
 * positions have to be moved along, or later steps touch the wrong words.
 */
#include "experiencer_verbs.h"

#include "auxiliaries.h"
#include "complement_builders.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "subject_choice.h"

#include <array>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

// Codes hold single bytes in code page 866, so a Cyrillic letter is converted before it is
// compared with a code position.
constexpr char kLe = static_cast<char>(platform::oem866("л")[0]);
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);
constexpr char kEr = static_cast<char>(platform::oem866("ы")[0]);
constexpr char kDummy[] = "";

// The mark 'q' sits at position 5 for classes 'a' and 'm' but at position 25 for nouns. Both the
// class and the class character are tested, so an item that matches by either one counts.
bool IsQNominal(const SynthesisContext &context, int k) {
    const char c0 = EntryPos(context, k, rupair::kCodeClass);
    const char c27 = EntryPos(context, k, rupair::kCodeClassCharacter);
    if (EntryPos(context, k, 5) == 'q' && (In(c0, "am") || In(c27, "am")))
        return true;
    return (c0 == 'n' || c27 == 'n') && EntryPos(context, k, 25) == 'q';
}

// Narrower than IsQNominal: only the class itself counts, not the class character. Callers use it
// to keep such an adjective from being taken as a subject or to drop a comma in front of it.
bool IsQAdjective(const SynthesisContext &context, int k) {
    return EntryClass(context, k) == 'a' && EntryPos(context, k, 5) == 'q';
}

// Holds references only, so each change goes straight to the caller's context, group and clause,
// and the three must outlive the builder.
class Builder {
public:
    Builder(SynthesisContext &context, VerbGroupState &group, ExperiencerClause &clause)
        : c(context), g(group), w(clause) {}

    // G reads the verb group's own code, while P reads the code of an entry in the word order. The
    // same position number means different data in the two, so they can't be exchanged.
    char G(int pos) const { return CodePos(g.code.data(), pos); }
    char P(int k, int pos) const { return EntryPos(c, k, pos); }
    char Class(int k) const { return EntryClass(c, k); }

    void Subject(int entry, char caseLetter) {
        MakeSubject(c, entry, caseLetter, w.mark1, w.mark2, w.candidate1, w.candidate1End,
                    w.searchLast, g);
    }
    // The stem is passed without its ending, and the offset belongs to it: stems that drop an "e"
    // come with 2 ("lik", "manag", "includ"), whole words with 1 ("accept", "need", "belong").
    // Change both together.
    void Verb(const char *stem, int offset) {
        SetVerbWithAuxiliary(c, w.v2, g.code.data(), g.subjectNumber, stem,
                             static_cast<std::int16_t>(offset));
    }
    // Returns 0 when the search range has no noun in case '3'; callers take 0 as "no such entry",
    // which works because entries of the order count from 1.
    int Dative() const {
        int found = 0;
        FindNounInCase(c, '3', found, w.searchFirst, w.searchLast, w.clauseFirst);
        return found;
    }
    // The dative wins; the noun behind the preposition with code letter 'л' is looked for only
    // when there is no dative.
    int DativeOrWith() const {
        int found = Dative();
        if (found == 0)
            FindNounAfterPreposition(c, kLe, found, w.searchFirst, w.searchLast);
        return found;
    }
    int Instrumental() const {
        int found = 0;
        FindNounInCase(c, '5', found, w.searchFirst, w.searchLast, w.clauseFirst);
        return found;
    }
    // The old subject's article, a preposition word in front and the agent's case.
    void Agent(int old, const char *word) {
        // The article is settled while the text is still bare, and the preposition goes in front
        // afterwards, so that the result reads "by the ..." and not the other way round.
        const int item = FirstItemOf(c, old);
        const std::span<char> text = ItemText(c, item);
        if (!text.empty())
            ChooseArticle(EntryCode(c, old), item, text, CapitalMarkOf(c, item));
        PrefixWordToEntry(c, old, word);
        SetEntryPos(c, old, rupair::kCodeFeature, kEr);
    }
    void Passive(int subject) {
        BuildFuturePassive(c, w.v2, g.code.data(), w.v1, subject, g.subjectNumber);
    }
    // The entry stays in the order without text, so no position after it shifts. Its class becomes
    // 'd' so that later tests for a preposition before a noun no longer match it.
    void EmptyPreposition(int p) {
        for (int item = FirstItemOf(c, p); item <= LastItemOf(c, p); ++item)
            SetFixedText(c, item, "");
        SetEntryPos(c, p, rupair::kCodeClass, 'd');
    }

    // Tries the patterns in a fixed order and stops at the first whose letter matches, even if its
    // noun is not found. Returns 1 when the clause was rebuilt. A 0 does not always mean
    // untouched: the first test below changes the old subject's code and v1 and still returns 0;
    // the other returns of 0 come before Run's first write.
    int Run() {
        const int old = g.subjectEntry;
        const int sf = w.searchFirst;
        // A 'q' word in the nominative at the start of the search range already stands as the
        // subject, unless a preposition comes before it. The clause keeps its shape and the verb
        // group is set to begin right behind that word.
        if (IsQNominal(c, sf) && EntryAgrees(c, sf, '1', 1) && (sf == 1 || Class(sf - 1) != 'p')) {
            SetEntryPos(c, old, 10, 't');
            w.v1 = sf + 1;
            return 0;
        }
        const char letter = G(7);
        ComplementSlots &slots = g.slots;
        // These letters need a dative: it becomes the subject and the old subject turns into the
        // object or into a "by" or "with" phrase.
        if (In(letter, platform::oem866("szмнфь").data())) {
            const int dative = Dative();
            if (dative == 0)
                return 0;
            // The slot holds the old subject while MakeSubject and the verb change run, and is
            // emptied again at the end of this branch.
            slots.indirectEntry = old;
            Subject(dative, '3');
            switch (letter) {
            case 's':
                Verb("lik", 2);
                break;
            case 'z':
                Verb("manag", 2);
                break;
            case static_cast<char>(platform::oem866("м")[0]):
                Verb("accept", 1);
                break;
            case static_cast<char>(platform::oem866("н")[0]):
                Agent(old, "by");
                Passive(dative);
                break;
            case static_cast<char>(platform::oem866("ф")[0]):
                Verb("posess", 6);
                break;
            // Only 'ь' gets here. The verb keeps its text; the old subject just goes behind
            // "with", marked 'z' at position 10 unless it already has 't'.
            default:
                if (P(old, 10) != 't')
                    SetEntryPos(c, old, 10, 'z');
                Agent(old, "with");
                break;
            }
            slots.indirectEntry = 0;
            return 1;
        }
        if (In(letter, platform::oem866("вджзийлоч").data()))
            return Possession(old, letter);
        if (In(letter, platform::oem866("гпц").data())) {
            // Position 8 of the verb's code names the preposition to look for, so the verb itself
            // decides which phrase can become the subject.
            const int noun = FindNounAfterPrepositionEither(c, G(8), sf, w.searchLast);
            if (noun == 0)
                return 0;
            // For 'п' the noun or the old subject must have one of the listed letters at position
            // 7; one match is enough. The test stands before EmptyPreposition so that a refusal
            // leaves the preposition in place.
            if (letter == static_cast<char>(platform::oem866("п")[0]) &&
                !In(P(noun, 7), platform::oem866("1iш6ц").data()) &&
                !In(P(old, 7), platform::oem866("1iш6цafgqtuyxl25").data()))
                return 0;
            // The preposition is taken to be the entry directly before the noun. It loses its text
            // because its noun is about to be the subject.
            EmptyPreposition(noun - 1);
            slots.objectEntry = old;
            Subject(noun, '1');
            // With 'г' the old subject ends up in an "as" phrase, so it must not stay in the
            // object slot. The other two letters keep it as the object.
            if (letter == static_cast<char>(platform::oem866("г")[0])) {
                Agent(old, "as");
                slots.objectEntry = 0;
            } else if (letter == static_cast<char>(platform::oem866("п")[0])) {
                Verb("includ", 2);
            } else {
                ApplyAuxiliaryTense(c, w.v2, g.subjectNumber, kDummy, 0, EntryCode(c, noun), g,
                                    w.v2);
            }
            return 1;
        }
        if (letter == static_cast<char>(platform::oem866("т")[0])) {
            const int object = slots.objectEntry;
            if (object == 0 ||
                !(P(object, 7) == 'p' || (Class(object) == 'm' && P(object, 5) == 'p')))
                return 0;
            Subject(object, '1');
            Verb("accept", 1);
            return 1;
        }
        // The old subject stays behind the verb and "there" opens the clause. A missing subject or
        // one of class 'm' is refused.
        if (letter == static_cast<char>(platform::oem866("ю")[0])) {
            if (old == 0 || Class(old) == 'm')
                return 0;
            // Agreement is made with the old subject before "there" goes in front, so the number
            // still comes from the noun and not from "there".
            AgreeVerbWithSubject(c, old, g, w.v1, g.subjectNumber);
            PrependWordAtEntry(c, w.v1, "there", kFixedParadigm, 0);
            Subject(old, '1');
            w.mode = 't';
            // Cleared last, because MakeSubject has just worked on the group; from here on the
            // clause has no subject entry.
            g.subjectEntry = 0;
            return 1;
        }
        if (G(0) == static_cast<char>(platform::oem866("э")[0])) {
            const int found = DativeOrWith();
            if (found == 0)
                return 0;
            const char modal = G(5);
            // Any other letter at position 5 ends the attempt before the found noun is touched.
            if (modal != static_cast<char>(platform::oem866("з")[0]) && modal != 'f')
                return 0;
            Subject(found, '3');
            slots.indirectEntry = 0;
            if (modal == 'f')
                Verb("need", 1);
            else
                Verb("kn", 13);
            return 1;
        }
        if (G(15) != 'e')
            return 0;
        if (G(5) == kYa && In(letter, "szf")) {
            if (const int found = DativeOrWith(); found != 0) {
                Subject(found, '3');
                slots.indirectEntry = 0;
                if (letter == 'f')
                    Verb("need", 1);
                else if (letter == 's')
                    Verb("lik", 2);
                else
                    Verb("manag", 2);
                return 1;
            }
        }
        // Last resort for codes with 'e' at position 15: the noun in case '5' becomes the subject.
        // A plain 'q' adjective in that case is not accepted.
        const int noun = Instrumental();
        if (noun == 0 || IsQAdjective(c, noun))
            return 0;
        Subject(noun, '5');
        // The noun can't be subject and complement at once, so the slot that pointed at it is
        // emptied.
        if (slots.indirectEntry == noun)
            slots.indirectEntry = 0;
        else if (slots.objectEntry == noun)
            slots.objectEntry = 0;
        else if (slots.secondEntry == noun)
            slots.secondEntry = 0;
        ApplyAuxiliaryTense(c, w.v2, g.subjectNumber, kDummy, 0, EntryCode(c, noun), g, w.v2);
        g.subjectEntry = static_cast<std::int16_t>(noun);
        return 1;
    }

    // Tries in turn an owner behind a preposition, a dative, the "belong" pattern and an
    // instrumental noun, and falls back to a "be" group, mostly with "there". The order matters,
    // since each match returns at once.
    int Possession(int old, char letter) {
        ComplementSlots &slots = g.slots;
        const bool negated = G(13) == kYa;
        const int owner = FindNounAfterPrepositionEither(c, 'y', w.searchFirst, w.searchLast);
        if (owner != 0) {
            const int p = owner - 1;
            // Only the preposition's last item loses its text. As in EmptyPreposition the entry
            // stays and becomes class 'd', but it also gets its own marks at the feature position
            // and position 6.
            SetFixedText(c, LastItemOf(c, p), "");
            SetEntryPos(c, p, rupair::kCodeClass, 'd');
            SetEntryPos(c, p, rupair::kCodeFeature, static_cast<char>(platform::oem866("у")[0]));
            SetEntryPos(c, p, 6, '0');
            // A plural, a noun without an article and a mass noun ("I have water.") take
            // none; any other possessed singular takes "a".
            const auto indefinite = [&](int k) {
                return letter == static_cast<char>(platform::oem866("й")[0]) && P(k, 3) != 'p' &&
                       P(k, 10) != 't' && P(k, rupair::ru::noun::kMass) != 'q';
            };
            // Only the letter 'й' can lead to 'a'; under the other letters the thing owned gets
            // 't'.
            SetEntryPos(c, old, 10, indefinite(old) ? 'a' : 't');
            // Each further noun of the possessed group behind "and" is possessed as well: a
            // singular takes its own "a" ("two daughters and a son").
            for (int k = old + 1;
                 k + 1 <= c.orderLength && EntryClass(c, k) == 'c' && EntryClass(c, k + 1) == 'n';
                 k += 2)
                if (indefinite(k + 1)) {
                    SetEntryPos(c, k + 1, 10, 'a');
                    ApplyArticle(c, k + 1);
                }
            Subject(owner, '1');
            Verb("ha", 30);
            // Has to follow Verb: for 'ж' and 'з' the adverb is put in front of the text of the
            // verb item, which Verb has just set.
            AddQuantityAdverb(c, w.v1, g, w.v2, LastItemOf(c, w.v1));
            return 1;
        }
        // 'д' goes this way only when negated. Without a dative the later patterns are still
        // tried.
        if (In(letter, platform::oem866("лчоз").data()) ||
            (letter == static_cast<char>(platform::oem866("д")[0]) && negated)) {
            if (const int dative = Dative(); dative != 0) {
                // The '?' is the letter for which AddQuantityAdverb writes "no" instead of "not
                // enough". The local copy of the letter keeps its old value.
                if (P(old, 3) != 'p' && In(P(old, 7), "0y") && letter == kLe)
                    g.code[8] = '?';
                Subject(dative, '3');
                Verb("ha", 30);
                AddQuantityAdverb(c, w.v1, g, w.v2, LastItemOf(c, w.v1));
                slots.indirectEntry = 0;
                return 1;
            }
        }
        // When the verb is already "ha" and an object is present, the object becomes the subject
        // of "belong" and the old subject takes feature '3', the letter used for the dative.
        if (letter == static_cast<char>(platform::oem866("й")[0]) && slots.objectEntry != 0 &&
            std::strcmp(ItemTextOr(c, LastItemOf(c, w.v2)), "ha#") == 0) {
            SetEntryPos(c, old, rupair::kCodeFeature, '3');
            Subject(slots.objectEntry, '4');
            Verb("belong", 1);
            slots.objectEntry = 0;
            return 1;
        }
        if (letter == static_cast<char>(platform::oem866("и")[0]) ||
            letter == static_cast<char>(platform::oem866("й")[0])) {
            if (const int noun = Instrumental(); noun != 0) {
                Subject(noun, '5');
                return 1;
            }
        }
        if (letter == static_cast<char>(platform::oem866("д")[0]))
            return 0;
        // 'л' means absence by itself and so gives "not" even without the negation mark. A
        // negative pronoun as subject suppresses it, so that the clause isn't negated twice.
        const char *negation =
            (negated || letter == kLe) && !w.negativePronounSubject ? "not " : "";
        MakeBeGroup(c, negation, w.v2, 1, g.subjectNumber, g, w.v2);
        const int sf = w.searchFirst;
        // "there" is left out when the search range opens with an 'm' word with 'v' as feature and
        // 'n' at position 3 that has no preposition before it.
        if (!(Class(sf) == 'm' && P(sf, rupair::kCodeFeature) == 'v' && P(sf, 3) == 'n' &&
              Class(sf - 1) != 'p')) {
            PrependWordAtEntry(c, w.v1, "there", kFixedParadigm, 0);
            const bool definite = P(old, 3) == 'p' || P(old, 10) == 't' ||
                                  letter == static_cast<char>(platform::oem866("д")[0]);
            SetEntryPos(c, old, 10, definite ? 't' : 'a');
        }
        w.mode = 't';
        return 1;
    }

private:
    SynthesisContext &c;
    VerbGroupState &g;
    ExperiencerClause &w;
};

// A comma removed before the verb group moves: its item keeps no text and
// no class. The old text and class are kept so that a refused move can put
// them back.
struct RemovedComma {
    int item = 0;
    std::array<char, kSlotTextSize> text{};
    char cls = 0;
};

// Text and class are saved before either is overwritten. An item that can't be edited leaves the
// record at item 0, which RestoreComma takes as nothing to undo.
void RemoveComma(SynthesisContext &context, int entry, RemovedComma &saved) {
    const int item = LastItemOf(context, entry);
    if (!IsEditableItem(context, item))
        return;
    saved.item = item;
    saved.text = context.workArea->texts[static_cast<std::size_t>(item)];
    saved.cls = context.workArea->codes[static_cast<std::size_t>(item)][1];
    context.workArea->codes[static_cast<std::size_t>(item)][1] = '0';
    ReplaceItemText(context, item, "#");
}

void RestoreComma(SynthesisContext &context, const RemovedComma &saved) {
    if (saved.item == 0)
        return;
    context.workArea->texts[static_cast<std::size_t>(saved.item)] = saved.text;
    context.workArea->codes[static_cast<std::size_t>(saved.item)][1] = saved.cls;
}

} // namespace

// Without a work area there are no texts or codes to change, so the clause is reported as not
// rebuilt.
int RestructureExperiencerVerb(SynthesisContext &context, VerbGroupState &group,
                               ExperiencerClause &clause) {
    if (context.workArea == nullptr)
        return 0;
    return Builder(context, group, clause).Run();
}

// Adds the amount word that the verb's letter calls for. With the verb at entry 1 only 'л' yields
// one; further on, an entry of class 'd' before the verb blocks it.
void AddQuantityAdverb(SynthesisContext &context, int v1, const VerbGroupState &group, int v2,
                       int verbItem) {
    const char letter = CodePos(group.code.data(), 7);
    const bool negated = CodePos(group.code.data(), 13) == kYa;
    const char *word = nullptr;
    if (v1 == 1) {
        if (letter == kLe)
            word = "not enough";
    } else if (v1 > 1 && EntryClass(context, v1 - 1) != 'd') {
        switch (letter) {
        case '?':
            word = "no";
            break;
        case static_cast<char>(platform::oem866("д")[0]):
            if (CodePos(group.code.data(), 5) == static_cast<char>(platform::oem866("и")[0]))
                word = negated ? "not enough" : "enough";
            break;
        case kLe:
            word = "not enough";
            break;
        case static_cast<char>(platform::oem866("ж")[0]):
        // These two go in front of the verb's own text and return at once, as they need neither
        // the append nor the article mark below.
        case static_cast<char>(platform::oem866("з")[0]): {
            char fixed[16];
            std::strcpy(fixed, letter == static_cast<char>(platform::oem866("ж")[0]) ? "sometimes"
                                                                                     : "still");
            const std::span<char> text = ItemText(context, verbItem);
            const PairTriple *pair = ItemPair(context, verbItem, 1);
            if (!text.empty() && pair != nullptr)
                PrefixWordToText(fixed, text, pair->paradigm);
            return;
        }
        default:
            break;
        }
    }
    if (word == nullptr)
        return;
    // The word is copied to a writable buffer; the longest, "not enough", takes 11 bytes with its
    // terminator.
    char fixed[16];
    std::strcpy(fixed, word);
    AppendWordToGroups(context, LastItemOf(context, v2), fixed, kFixedParadigm, 0);
    // A noun right behind the amount word gets 't' at position 10, the mark Possession gives to
    // nouns that are not to have "a".
    if (EntryClass(context, v2 + 1) == 'n')
        SetEntryPos(context, v2 + 1, 10, 't');
}

// Moves a verb group that stands before its subject to the place behind it. The swap exchanges the
// entries from runStart to candidate2 - 1 with those from candidate2 to placeAfter.
void PlaceVerbAfterSubject(SynthesisContext &context, VerbGroupState &group, ExperiencerClause &w) {
    const char *g = group.code.data();
    ComplementSlots &slots = group.slots;
    const int subject = group.subjectEntry;
    if ((In(CodePos(g, 5), platform::oem866("lщ").data()) &&
         EntryClass(context, slots.objectEntry) != 'a') ||
        CodePos(g, 6) == '1')
        return;
    int placeAfter = w.placeAfter;
    // An object behind the subject sets the limit, the direct one before the indirect: the verb
    // goes right in front of it. With the subject at 3 and the object at 5, placeAfter is 4.
    if (slots.objectEntry != 0 && slots.objectEntry > subject)
        placeAfter = slots.objectEntry - 1;
    else if (slots.indirectEntry != 0 && slots.indirectEntry > subject)
        placeAfter = slots.indirectEntry - 1;
    RemovedComma commas[2];
    // The verb has to land before a closing mark and not behind it, so the place steps back by
    // one. The comma itself is dropped only if a 'q' adjective follows.
    if (In(EntryClass(context, placeAfter), ",.:;?!")) {
        if (EntryClass(context, placeAfter) == ',' && IsQAdjective(context, placeAfter + 1))
            RemoveComma(context, placeAfter, commas[0]);
        --placeAfter;
    }
    if (EntryClass(context, placeAfter + 1) == ',' && EntryPos(context, placeAfter, 13) == ',')
        RemoveComma(context, placeAfter + 1, commas[1]);
    int candidate2 = w.candidate2;
    const int before = candidate2 - 1;
    const char beforeClass = EntryClass(context, before);
    // Words that belong to the subject stay with it and are not carried off with the verb: one
    // leading entry of these kinds, or an adverb between two commas, which takes three entries.
    if ((beforeClass == 'p' &&
         EntryPos(context, before, 7) == static_cast<char>(platform::oem866("ц")[0])) ||
        (beforeClass == 'd' && EntryPos(context, before, 6) == '2') || beforeClass == 't')
        candidate2 -= 1;
    else if (beforeClass == ',' && EntryClass(context, before - 1) == 'd' &&
             EntryClass(context, before - 2) == ',')
        candidate2 -= 3;

    int runStart = w.v1;
    // An adverb directly before the verb travels with it, unless a conjunction stands before that
    // adverb.
    if (EntryClass(context, w.v1 - 1) == 'd' && EntryClass(context, w.v1 - 2) != 'c')
        runStart = w.v1 - 1;
    // Positions placeAfter and candidate2 may have moved above; they are
    // written back only when the run really moved.
    if (SwapOrderBlocks(context, runStart, candidate2, placeAfter, w.sentenceStart) == 0) {
        RestoreComma(context, commas[1]);
        RestoreComma(context, commas[0]);
        return;
    }
    const int length = candidate2 - runStart;
    const int rise = placeAfter - candidate2 + 1;
    // Maps an old position to its new one. With runStart 1, candidate2 3 and placeAfter 4, length
    // and rise are both 2: 1 and 2 become 3 and 4, while 3 and 4 become 1 and 2. Positions outside
    // the two blocks, and 0 for an empty slot, stay as they are.
    auto follow = [&](int &x) {
        if (x >= runStart && x < candidate2)
            x += rise;
        else if (x >= candidate2 && x <= placeAfter)
            x -= length;
    };
    follow(slots.objectEntry);
    follow(slots.indirectEntry);
    follow(slots.prepositionalEntry);
    follow(slots.secondEntry);
    int newSubject = subject;
    follow(newSubject);
    group.subjectEntry = static_cast<std::int16_t>(newSubject);
    const int span = w.v2 - w.v1;
    // The moved run now ends at placeAfter, and v1 is counted back from there so that the group
    // keeps its width. The new candidate2 and placeAfter bound the subject block in its new place.
    w.v2 = placeAfter;
    w.v1 = w.v2 - span;
    w.candidate2 = candidate2 - length;
    w.placeAfter = placeAfter - length;

    // An indirect, then a prepositional object left before the verb goes
    // behind it (the prepositional one with its preposition).
    for (int *slot : {&slots.indirectEntry, &slots.prepositionalEntry}) {
        const int s = *slot;
        if (s == 0 || s >= w.v1 || IsQNominal(context, s))
            continue;
        // The prepositional object takes the entry before it along, as that is its preposition; at
        // entry 1 there is none to take.
        const int start = slot == &slots.prepositionalEntry && s > 1 ? s - 1 : s;
        if (SwapOrderBlocks(context, start, s + 1, w.v2, w.sentenceStart) == 0)
            continue;
        const int moved = s - start + 1;
        // Closes the gap left by the moved words. With the object at 2, its preposition at 1 and
        // the verb at 4 to 5, two entries leave the front: the verb moves to 2 to 3 and the object
        // to 5, the old v2.
        auto back = [&](int &x) {
            if (x > s && x <= w.v2)
                x -= moved;
        };
        const int oldV2 = w.v2;
        for (int *other : {&slots.objectEntry, &slots.indirectEntry, &slots.prepositionalEntry,
                           &slots.secondEntry})
            if (other != slot)
                back(*other);
        int subjectNow = group.subjectEntry;
        back(subjectNow);
        group.subjectEntry = static_cast<std::int16_t>(subjectNow);
        back(w.candidate2);
        back(w.placeAfter);
        back(w.v1);
        // v2 must be shifted last, because back compares each position with it; the old value was
        // kept for the slot that moved.
        back(w.v2);
        *slot = oldV2;
    }
}

// Chooses a new subject from the complements, or folds an adjective into the verb group, and in
// every case ends by moving the verb, which relies on the subject and slots set here.
void PromoteInstrumentalAgent(SynthesisContext &context, VerbGroupState &group,
                              ExperiencerClause &w) {
    ComplementSlots &slots = group.slots;
    const char *g = group.code.data();
    // The first filled slot wins, in the order object, prepositional, indirect; 0 means that there
    // is nothing to promote.
    const int f = slots.objectEntry != 0          ? slots.objectEntry
                  : slots.prepositionalEntry != 0 ? slots.prepositionalEntry
                                                  : slots.indirectEntry;
    if (In(EntryClass(context, w.candidate2), platform::oem866("viэ").data()))
        w.candidate2 += 1;
    const char modal = CodePos(g, 5);
    const bool instrumental =
        In(modal, "bl") || (modal == static_cast<char>(platform::oem866("щ")[0]) &&
                            !In(CodePos(g, 15), platform::oem866("eфa").data()));
    const bool plainAdjective = EntryClass(context, f) == 'a' && EntryPos(context, f, 5) != 'q';
    Builder b(context, group, w);
    if (f != 0 && !plainAdjective) {
        if (instrumental) {
            b.Subject(f, '5');
        } else if (EntryPos(context, f, 25) != 'q' &&
                   !(In(EntryClass(context, f), "am") && EntryPos(context, f, 5) == 'q' &&
                     f != slots.objectEntry)) {
            const int verbItem = LastItemOf(context, w.v2);
            const PairTriple *pair = ItemPair(context, verbItem, 1);
            // "have" and "be" form no passive, so with these verbs the old subject is kept.
            const bool haveOrBe = std::strcmp(ItemTextOr(context, verbItem), "ha#") == 0 ||
                                  (pair != nullptr && pair->paradigm == FlexBound(17) + 70);
            if (!haveOrBe) {
                // Read before MakeSubject gets the group, so that the agent phrase is built on the
                // previous subject and not on the new one.
                const int old = group.subjectEntry;
                b.Subject(f, '1');
                b.Agent(old, CodePos(g, 9) == kLe ? "with" : "by(with)");
                if (slots.objectEntry == f)
                    slots.objectEntry = 0;
                else if (slots.prepositionalEntry == f)
                    slots.prepositionalEntry = 0;
                else
                    slots.indirectEntry = 0;
                b.Passive(f);
            }
        }
    } else if (f != 0 && instrumental) {
        // A plain adjective can't be the subject, so its word joins the verb group with its own
        // paradigm and form, and its old item is emptied so that it isn't printed twice. A text
        // with '&' stays where it is.
        const int last = LastItemOf(context, f);
        if (std::strchr(ItemTextOr(context, last), '&') == nullptr) {
            std::string word = ItemTextOr(context, last);
            if (!word.empty())
                word.pop_back();
            const PairTriple *pair = ItemPair(context, last, 1);
            // The strict comparison leaves room for the terminator in the buffer.
            if (pair != nullptr && word.size() < kSlotTextSize) {
                char buffer[kSlotTextSize];
                std::strcpy(buffer, word.c_str());
                AppendWordToGroups(context, LastItemOf(context, w.v1), buffer, pair->paradigm,
                                   pair->form);
                SetFixedText(context, last, "");
                slots.indirectEntry = 0;
            }
        }
    }
    PlaceVerbAfterSubject(context, group, w);
}

} // namespace regenmod
