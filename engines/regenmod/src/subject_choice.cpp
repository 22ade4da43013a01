/*
 * Settles which entry of a clause is the subject of its verb, then files the other nouns in the
 * verb's complement slots. A candidate arrives with a mark, 'o' when it is open and a blank when
 * there is none; the choice turns one mark into kChosen, blanks the other and stores the entry in
 * the verb group. The complement walks then pass over a range before or after the verb and match
 * nouns against its government letter. A slot holds an entry number, 0 means free, and the first
 * noun to take a slot keeps it until the slots are reset. Everything works by rewriting positions
 * of the entry codes in the shared context, so a test on a position must run before the step that
 * overwrites it.
 */
#include "subject_choice.h"

#include "agreement_tables.h"
#include "complement_builders.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

// Marks and code positions are compared as single OEM 866 bytes, so the Cyrillic letters are taken
// from converted literals. kChosen is the state a mark gets once its candidate has become the
// subject.
constexpr char kChosen = static_cast<char>(platform::oem866("п")[0]);
constexpr char kLe = static_cast<char>(platform::oem866("л")[0]);
constexpr char kTse = static_cast<char>(platform::oem866("ц")[0]);
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);

char Cls(const SynthesisContext &context, int k) {
    return EntryClass(context, k);
}

char Pos(const SynthesisContext &context, int k, int pos) {
    return EntryPos(context, k, pos);
}

bool IsNounOrPronoun(const SynthesisContext &context, int k) {
    return In(Cls(context, k), "nm");
}

// An 'a' entry with 'q' at position 5 may stand where a noun is expected. As a subject it takes
// its number and gender through SetSubjectNumberFromCode.
bool IsQAdjective(const SynthesisContext &context, int k) {
    return Cls(context, k) == 'a' && Pos(context, k, 5) == 'q';
}

// Tests position 5 of a verb code. With one of these letters the walks generally look for case '5'
// in place of the verb's own government.
bool IsModalInstrumental(char modal) {
    return In(modal, platform::oem866("lbщ").data());
}

// The time-noun test of the walks: the time adverb before the noun applies,
// or an adverb marked 't' follows it; then "one" may go in front.
bool TimeNounRule(SynthesisContext &context, int m) {
    const char p5 = Pos(context, m, 5);
    if (!IsTimeNoun(p5))
        return false;
    // InsertTimeAdverb runs first because it may change the context by itself; the adverb after
    // the noun counts when it returns 0. For a noun at entry 4, that adverb is entry 5.
    if (InsertTimeAdverb(context, m, p5) == 0 &&
        !(Cls(context, m + 1) == 'd' && Pos(context, m + 1, 5) == 't'))
        return false;
    // True makes the walks go on to the next entry, so a time noun handled here takes no
    // complement slot.
    InsertOne(context, m);
    return true;
}

// The of-rule of an 'a' or 'h' entry and, with an instrumental modal, its
// filing as an object.
void AdjectiveEntry(SynthesisContext &context, int m, const char *verbCode, ComplementSlots &slots,
                    bool instrumental) {
    // Done before the modal tests, so "of#" is written even when the entry is not filed as an
    // object.
    if (Cls(context, m + 1) == 'p' && Pos(context, m + 1, 3) == 'z')
        ReplaceItemText(context, FirstItemOf(context, m + 1), "of#");
    // Filing needs a free object slot, even for an entry that will end up in the second slot.
    if (!instrumental || !IsModalInstrumental(CodePos(verbCode, 5)) || slots.objectEntry != 0 ||
        !EntryAgrees(context, m, '5', 5))
        return;
    // Position 4 of the verb code picks the slot: with this letter the entry goes to the second
    // slot if that is free, and the object slot stays open for a later noun.
    if (CodePos(verbCode, 4) == kTse) {
        if (slots.secondEntry == 0)
            slots.secondEntry = m;
    } else {
        slots.objectEntry = m;
    }
}

} // namespace

// Closes the choice in favour of entry: its mark becomes kChosen, and the blank in the other mark
// keeps the later single-candidate tests of ChooseSubject from matching.
void MarkSubject(SynthesisContext &context, char &chosen, char &other, int entry) {
    chosen = kChosen;
    // Must come before the feature is set to '1' below, since that write erases the letter tested
    // here.
    if (In(Pos(context, entry, rupair::kCodeFeature), platform::oem866("люd").data()))
        MarkOrderEntryNoun(context, entry);
    other = ' ';
    SetEntryPos(context, entry, rupair::kCodeFeature, '1');
}

// As MarkSubject, but for a verb that is not plural: position 3 is forced to 'e', and the order
// entry is not marked as a noun.
void MarkSingularSubject(SynthesisContext &context, char &chosen, char &other, int entry) {
    chosen = kChosen;
    SetEntryPos(context, entry, 3, 'e');
    other = ' ';
    SetEntryPos(context, entry, rupair::kCodeFeature, '1');
}

// Decides between two candidates, or accepts a single one, and records the result in group. For
// persons '1' and '2' no choice is made here and the marks count as they came in. On return
// subjectEntry is 0 if neither mark is kChosen.
void ChooseSubject(SynthesisContext &context, VerbGroupState &group, char &mark1, char &mark2,
                   int candidate1, int candidate2, int, int clauseLast, int searchFirst,
                   int searchLast, int clauseFirst, int lastVerbEntry, int) {
    const char *g = group.code.data();
    const char person = CodePos(g, rupair::kCodeFeature);
    const char government = CodePos(g, 6);
    const char voice = CodePos(g, 15);
    const char mood = CodePos(g, 16);
    if (person != '1' && person != '2') {
        // The required case comes from the government letter: 'f' and 'a' both count as '4', other
        // letters stand for themselves. With voice 'e' and a mood other than kYa it is '3' for
        // government 'f' and '0' otherwise.
        if (voice == 'e' && mood != kYa)
            group.requiredCase = government == 'f' ? '3' : '0';
        else
            group.requiredCase = In(government, "fa") ? '4' : government;
        const char required = group.requiredCase;
        if (person != 'f' && CodePos(g, rupair::kCodeClass) != 'i') {
            // Both candidates are open, so number decides. Afterwards one mark is kChosen and the
            // other blank, and none of the single-candidate branches below can fire.
            if (mark1 == 'o' && mark2 == 'o') {
                const bool plural1 = Pos(context, candidate1, 3) == 'p';
                const bool plural2 = Pos(context, candidate2, 3) == 'p';
                // A plural verb takes the first candidate unless the second alone is plural:
                // singular then plural gives candidate2, plural then plural gives candidate1.
                if (CodePos(g, 3) == 'p') {
                    if (!plural1 && plural2)
                        MarkSubject(context, mark2, mark1, candidate2);
                    else
                        MarkSubject(context, mark1, mark2, candidate1);
                } else if (plural1 && !plural2 &&
                           Pos(context, candidate2, rupair::kCodeFeature) == 'v') {
                    // The verb is not plural, so a plural first candidate gives way to a
                    // non-plural second one, provided the second has feature 'v'.
                    MarkSingularSubject(context, mark2, mark1, candidate2);
                } else {
                    // The default also covers two plural candidates: the first wins and its
                    // position 3 is rewritten from 'p' to 'e'.
                    MarkSingularSubject(context, mark1, mark2, candidate1);
                }
            }
            int found = 0;
            // A lone second candidate becomes the subject here if the verb does not need case '4'.
            // If it does, the last branch asks for a case '4' noun in the search range first.
            if (In(voice, platform::oem866("фe").data()) && required != '4' && mark2 == 'o' &&
                mark1 == ' ') {
                MarkSubject(context, mark2, mark1, candidate2);
            } else if (mark1 == 'o' && mark2 == ' ') {
                const bool impersonal =
                    CodePos(g, rupair::kCodeClass) == static_cast<char>(platform::oem866("э")[0]) ||
                    mood == kYa;
                // An impersonal verb followed by an 'i' entry may need the lone candidate as its
                // object. It is held back if it fits case '4' and no other such noun stands within
                // three entries after the last verb, or if its class is the letter below. The mark
                // then stays 'o' and no subject is chosen.
                const bool keepObject =
                    required == '4' && impersonal && Cls(context, lastVerbEntry) == 'i' &&
                    ((EntryAgrees(context, candidate1, '4', 2) &&
                      FindNounNear(context, '4', found, clauseLast, lastVerbEntry) == 0) ||
                     Cls(context, candidate1) == static_cast<char>(platform::oem866("ч")[0]));
                if (!keepObject)
                    MarkSubject(context, mark1, mark2, candidate1);
            } else if (required == '4' && mark2 == 'o' && mark1 == ' ' &&
                       FindNounInCase(context, '4', found, searchFirst, searchLast, clauseFirst) !=
                           0) {
                MarkSubject(context, mark2, mark1, candidate2);
            }
        }
    }
    // Read from the marks rather than set in the branches above, so that a mark already equal to
    // kChosen on entry is honoured too. The first mark has priority.
    int subject = 0;
    if (mark1 == kChosen) {
        subject = candidate1;
        mark2 = ' ';
    } else if (mark2 == kChosen) {
        subject = candidate2;
        mark1 = ' ';
    }
    // Written even when it is 0, so a subject left from earlier use of the group does not survive.
    group.subjectEntry = static_cast<std::int16_t>(subject);
    if (subject == 0)
        return;
    if (IsQAdjective(context, subject)) {
        SetSubjectNumberFromCode(context, subject);
    } else if (Cls(context, subject) == 'm') {
        // A pronoun gets number and gender from position 3: 'p' gives plural with 'm', while 'f'
        // gives 'e' with 'f'.
        SetEntryPos(context, subject, 11, 'e');
        SetEntryPos(context, subject, 12, 'm');
        if (Pos(context, subject, 3) == 'p')
            SetEntryPos(context, subject, 11, 'p');
        else
            SetEntryPos(context, subject, 12, Pos(context, subject, 3));
    }
}

// Makes entry the subject without weighing candidates, and brings marks, candidate range and group
// into line with that. An entry outside the valid range changes nothing. The number and gender
// stored in the group are read at the end, after all changes to the entry.
void MakeSubject(SynthesisContext &context, int entry, char caseLetter, char &mark1, char &mark2,
                 int &candidate1, int &candidate1End, int searchLast, VerbGroupState &group) {
    if (entry < 1 || !IsEntry(entry))
        return;
    mark1 = kChosen;
    mark2 = ' ';
    candidate1 = entry;
    candidate1End = searchLast;
    group.subjectEntry = static_cast<std::int16_t>(entry);
    group.noSubjectPromoted = 0;
    const int before = entry - 1;
    if (IsQAdjective(context, entry)) {
        SetSubjectNumberFromCode(context, entry);
    } else if (Cls(context, entry) == 'm') {
        // The pronoun's own person letter is written into the verb code through this reference, so
        // the verb follows the new subject.
        SetPronounSubjectNumber(context, entry, caseLetter, group.code[2]);
    } else if (In(Pos(context, entry, rupair::kCodeFeature), platform::oem866("люd").data()) &&
               !((Cls(context, before) == 'p' &&
                  Pos(context, before, rupair::kCodeFeature) == '2') ||
                 Pos(context, before, rupair::kCodeFeature) ==
                     static_cast<char>(platform::oem866("у")[0]))) {
        MarkOrderEntryNoun(context, entry);
    }
    // Comes after the noun test above, which still needs the old feature.
    SetEntryPos(context, entry, rupair::kCodeFeature, '1');
    // A preposition of this letter in front of the new subject is dropped: its text is emptied,
    // and class 'd' with '0' at positions 3 and 6 keeps later walks from taking the subject for a
    // prepositional object.
    if (Cls(context, before) == 'p' && Pos(context, before, 3) == kLe) {
        SetFixedText(context, LastItemOf(context, before), "");
        SetEntryPos(context, before, rupair::kCodeClass, 'd');
        SetEntryPos(context, before, 3, '0');
        SetEntryPos(context, before, 6, '0');
    }
    // Has to precede the two reads below, so that the group sees the plural.
    if (Pos(context, entry, 24) == 's' && Pos(context, entry, 3) == 'p')
        SetEntryPos(context, entry, 11, 'p');
    group.subjectNumber = Pos(context, entry, 11);
    group.subjectGender = Pos(context, entry, 12);
}

// Puts a pronoun into its subject form and reports its person letter through personLetter.
void SetPronounSubjectNumber(SynthesisContext &context, int entry, char caseLetter,
                             char &personLetter) {
    AdjustIndirectObject(context, entry, caseLetter);
    const int item = LastItemOf(context, entry);
    // Runs after AdjustIndirectObject, so form 1 replaces any form set there. Slot 0 is left
    // alone, and the first pair with paradigm 0 ends the list but still gets form 1.
    for (int j = 1; j < kSlotTriples; ++j) {
        PairTriple *pair = ItemPair(context, item, j);
        if (pair == nullptr)
            break;
        pair->form = 1;
        if (pair->paradigm == 0)
            break;
    }
    personLetter = Pos(context, entry, 2);
    SetEntryPos(context, entry, 11, 'e');
    SetEntryPos(context, entry, 12, 'm');
    if (Pos(context, entry, 3) == 'p')
        SetEntryPos(context, entry, 11, 'p');
    else
        SetEntryPos(context, entry, 12, Pos(context, entry, 3));
}

// Gives a 'q' adjective the number and gender of the noun before the comma if the two agree,
// otherwise values derived from its own position 3.
void SetSubjectNumberFromCode(SynthesisContext &context, int entry) {
    const char number = Pos(context, entry, 3);
    const int noun = entry - 2;
    // With the adjective at entry 5, the comma must be entry 4 and the noun entry 3. The bound
    // entry > 2 keeps the noun index at 1 or more. A plural adjective skips this and takes 'p' and
    // 'm' below.
    if (number != 'p' && entry > 2 && Cls(context, entry - 1) == ',' &&
        Pos(context, noun, rupair::kCodeClassCharacter) == 'n' &&
        PrepositionLettersAgree(Pos(context, entry, rupair::kCodeFeature), Pos(context, noun, 3),
                                number) != 0) {
        SetEntryPos(context, entry, 11, Pos(context, noun, 11));
        SetEntryPos(context, entry, 12, Pos(context, noun, 12));
        return;
    }
    if (number == 'p') {
        SetEntryPos(context, entry, 11, 'p');
        SetEntryPos(context, entry, 12, 'm');
        return;
    }
    SetEntryPos(context, entry, 11, 'e');
    // Any letter other than 'f' or 'n' falls back to 'm', so gender is set to a usable letter
    // whatever position 3 holds.
    SetEntryPos(context, entry, 12, number == 'f' ? 'f' : number == 'n' ? 'n' : 'm');
}

// Finds the first noun, pronoun or 'q' adjective in first..last that fits the case and is not
// already claimed by the word before it. Returns 1 with its entry in found, or 0 with found at 0.
// Letters 'k' and 'i' find nothing, and 'a' is searched as '4'.
int FindNounInCase(const SynthesisContext &context, char caseLetter, int &found, int first,
                   int last, int clauseFirst) {
    found = 0;
    if (caseLetter == 'k' || caseLetter == 'i')
        return 0;
    const char wanted = caseLetter == 'a' ? '4' : caseLetter;
    for (int i = std::max(first, 1); i <= last && IsEntry(i); ++i) {
        if (!IsNounOrPronoun(context, i) && !IsQAdjective(context, i))
            continue;
        if (!EntryAgrees(context, i, wanted, 2))
            continue;
        // A noun after a preposition or a 'g' entry belongs to that entry. One after 'c' is passed
        // over too, unless the 'c' opens the clause: with clauseFirst 3, a noun at 4 is still
        // accepted.
        const char before = Cls(context, i - 1);
        if (before == 'p' || before == 'g' || (before == 'c' && i != clauseFirst + 1))
            continue;
        // A noun directly after a verb is passed over if it fits that verb's own government, with
        // 'f' and 'a' again read as '4'.
        if (In(before, "vi")) {
            const char government = Pos(context, i - 1, 6);
            if (EntryAgrees(context, i, government, 2))
                continue;
            if (In(government, "fa") && EntryAgrees(context, i, '4', 2))
                continue;
        }
        found = i;
        return 1;
    }
    return 0;
}

// Looks for a noun or pronoun whose preposition has this letter at position 3. The start is raised
// to 2 because the entry before the preposition is read as well; a 'g', 's' or 'e' there rules the
// phrase out.
int FindNounAfterPreposition(const SynthesisContext &context, char letter, int &found, int first,
                             int last) {
    found = 0;
    for (int i = std::max(first, 2); i <= last && IsEntry(i); ++i) {
        if (IsNounOrPronoun(context, i) && Cls(context, i - 1) == 'p' &&
            Pos(context, i - 1, 3) == letter && !In(Cls(context, i - 2), "gse")) {
            found = i;
            return 1;
        }
    }
    return 0;
}

// Searches at most four entries, first to first + 3, cut off at last. Note the parameter order:
// last comes before first. Unlike FindNounInCase it does not accept 'q' adjectives.
int FindNounNear(const SynthesisContext &context, char caseLetter, int &found, int last,
                 int first) {
    found = 0;
    for (int i = std::max(first, 1); i <= first + 3 && i <= last && IsEntry(i); ++i) {
        if (IsNounOrPronoun(context, i) && EntryAgrees(context, i, caseLetter, 2) &&
            !In(Cls(context, i - 1), "peg")) {
            found = i;
            return 1;
        }
    }
    return 0;
}

// Looser than FindNounAfterPreposition: it also accepts 'q' adjectives, ignores what stands before
// the preposition, and returns the entry itself, 0 for none.
int FindNounAfterPrepositionEither(const SynthesisContext &context, char letter, int first,
                                   int last) {
    for (int j = std::max(first, 2); j <= last && IsEntry(j); ++j)
        if ((IsNounOrPronoun(context, j) || IsQAdjective(context, j)) &&
            Cls(context, j - 1) == 'p' && Pos(context, j - 1, 3) == letter)
            return j;
    return 0;
}

// Both ends are included in the test. An empty span, lower above upper, counts as having no comma.
int NoCommaBetween(const SynthesisContext &context, int lower, int upper) {
    for (int k = upper; k >= lower; --k)
        if (Cls(context, k) == ',')
            return 0;
    return 1;
}

// Files one noun in the slot its case and the verb's government letter call for, and adjusts its
// form. A noun that fits no case, or finds its slots taken, is left as it is.
void AssignObjectByCase(SynthesisContext &context, char government, ComplementSlots &slots,
                        int noun, int rangeFirst, char verbClass, char negationMark) {
    auto agrees = [&](char c, int mode = 2) { return EntryAgrees(context, noun, c, mode); };
    // Case '2' is mostly accepted near the start of the range. With rangeFirst 4 that means entry
    // 4, or entry 5 if entry 4 is not of class 'n', '7' or '0'.
    const bool first = noun == rangeFirst;
    const bool second = noun == rangeFirst + 1 && !In(Cls(context, noun - 1), "n70");
    const bool negated = negationMark == kYa;
    // This and the next helpers return true when they have filled a free slot. A false result lets
    // a government with two cases try its second one: under 'a', with the object slot taken, a
    // noun that also fits '5' goes to the second slot. Step 0 files the noun without changing its
    // form.
    auto object = [&](char step) {
        if (slots.objectEntry != 0)
            return false;
        slots.objectEntry = noun;
        if (step != 0)
            AdjustDirectObject(context, noun, step);
        return true;
    };
    auto indirect = [&]() {
        if (slots.indirectEntry != 0)
            return false;
        slots.indirectEntry = noun;
        AdjustIndirectObject(context, noun, '3');
        return true;
    };
    auto secondSlot = [&]() {
        if (slots.secondEntry != 0)
            return false;
        slots.secondEntry = noun;
        AdjustIndirectObject(context, noun, '5');
        return true;
    };
    // A verb governing '5' alone keeps that noun in the object slot, while under 'a', 'i' and 'r'
    // a '5' noun goes to the second slot.
    auto instrumentalObject = [&]() {
        if (slots.objectEntry != 0)
            return false;
        slots.objectEntry = noun;
        AdjustIndirectObject(context, noun, '5');
        return true;
    };
    switch (government) {
    case '1':
        if (agrees('1', 1))
            object(0);
        break;
    case '2':
        if (agrees('2') && (first || second))
            object('2');
        break;
    case '3':
        if (agrees('3'))
            indirect();
        break;
    case '4':
        // A negated verb may have its object in case '2' instead of '4'. The form is still
        // adjusted as for '4'.
        if (!(agrees('4') && object('4')) && agrees('2') && (first || second) && negated)
            object('4');
        break;
    case '5':
        if (agrees('5'))
            instrumentalObject();
        break;
    case '6':
        if (agrees('6'))
            object(0);
        break;
    case 'a':
        if (agrees('4') && object('4'))
            break;
        if (negated && first && agrees('2') && object(0))
            break;
        if (agrees('5'))
            secondSlot();
        break;
    case 'f': {
        if (agrees('4') && object('4'))
            break;
        // Under negation a case '2' object may also follow the indirect object directly: with the
        // indirect object at 4, a noun at 5 qualifies even though it does not open the range.
        const bool afterIndirect = slots.indirectEntry != 0 && noun == slots.indirectEntry + 1;
        if (negated && (first || afterIndirect) && agrees('2') && object(0))
            break;
        if (agrees('3'))
            indirect();
        break;
    }
    case 'i':
        if (agrees('3') && indirect())
            break;
        if (agrees('5'))
            secondSlot();
        break;
    case 'k':
        if (agrees('3', 3)) {
            if (verbClass == static_cast<char>(platform::oem866("э")[0]) && agrees('2'))
                object('2');
            indirect();
        } else if (agrees('2')) {
            object('2');
        }
        break;
    case 'r':
        if (agrees('5', 3) && secondSlot())
            break;
        if (agrees('2'))
            object('2');
        break;
    default:
        break;
    }
}

// The counterpart of AssignObjectByCase for a verb code with 'a' at position 15. Governments '2',
// '3' and '5' are served, and other letters leave the noun unfiled.
void AssignAdjectivalObject(SynthesisContext &context, char government, ComplementSlots &slots,
                            int rangeFirst, int noun) {
    const bool first = noun == rangeFirst;
    const bool second = noun == rangeFirst + 1 && !In(Cls(context, noun - 1), "n70");
    if (government == '2' && EntryAgrees(context, noun, '2', 2) && (first || second)) {
        if (slots.objectEntry == 0) {
            slots.objectEntry = noun;
            AdjustDirectObject(context, noun, '2');
        }
    } else if (government == '3' && EntryAgrees(context, noun, '3', 2)) {
        if (slots.indirectEntry == 0) {
            slots.indirectEntry = noun;
            AdjustIndirectObject(context, noun, '3');
        }
    } else if (government == '5' && EntryAgrees(context, noun, '5', 2)) {
        if (slots.objectEntry == 0) {
            slots.objectEntry = noun;
            AdjustIndirectObject(context, noun, '5');
        }
    }
}

// Treats the preposition before noun as the one the verb itself calls for, when its letter equals
// position 8 of the verb code. Returns 1 if the phrase was filed, and 0 without any change if the
// slot is taken or the letters differ.
int TakeVerbPreposition(SynthesisContext &context, int &prepositionalEntry, const char *verbCode,
                        int noun) {
    const int p = noun - 1;
    const char letter = Pos(context, p, 3);
    if (prepositionalEntry != 0 || p < 1 || letter == '0' || letter != CodePos(verbCode, 8))
        return 0;
    // The last character is taken off here and '#' is put back when the text is written, so "on#"
    // is handled as "on". The zero-filled buffer and the length limit keep the word terminated.
    std::string text = ItemTextOr(context, LastItemOf(context, p));
    if (!text.empty())
        text.pop_back();
    std::array<char, kSlotTextSize> word{};
    text.copy(word.data(), kMaxTextLength - 1);
    // The buffer starts with the current preposition, and position 14 of the verb code may select
    // another word for it.
    if (PrepositionTextForLetter(CodePos(verbCode, 14), {word.data(), word.size() - 1}) != 0)
        SetEntryPos(context, p, 4, Pos(context, noun, rupair::kCodeFeature));
    ReplaceItemText(context, FirstItemOf(context, p), (std::string(word.data()) + '#').c_str());
    prepositionalEntry = noun;
    return 1;
}

// Settles the wording of a preposition and its noun, then tries to file the phrase as the verb's
// own complement. A phrase not filed that way is handled as a phrase of place or time.
void AssignPrepositionalObject(SynthesisContext &context, bool afterVerb, int rangeFirst,
                               const char *verbCode, int noun, ComplementSlots &slots,
                               int verbEntry) {
    const int p = noun - 1;
    if (p < 1)
        return;
    if (Pos(context, noun, rupair::kCodeFeature) == 'j' && Pos(context, noun, 2) == kTse)
        SetEntryPos(context, noun, 3, kTse);
    // PrepositionForCode takes these by address and may change them, so it works on copies that
    // are written back to both entries afterwards.
    char letter = Pos(context, p, 3);
    char governed = Pos(context, p, 6);
    char nounCase = Pos(context, noun, rupair::kCodeFeature);
    char result = Pos(context, p, 4);
    const std::span<char> text = ItemText(context, FirstItemOf(context, p));
    if (!text.empty()) {
        const int chosen =
            PrepositionForCode(&letter, &governed, &nounCase, Pos(context, noun, 3), &result,
                               CodePos(verbCode, 8), text, Cls(context, noun));
        SetEntryPos(context, p, 3, letter);
        SetEntryPos(context, p, 6, governed);
        SetEntryPos(context, noun, rupair::kCodeFeature, nounCase);
        SetEntryPos(context, p, 4, result);
        // Overrides the feature written just above, so the order of the two writes matters.
        if (chosen != 0)
            SetEntryPos(context, noun, rupair::kCodeFeature, result);
    }
    // Before the verb, a phrase counts as the verb's complement if no other slot is filled and it
    // lies within the first four entries of the range. After the verb neither limit applies. In
    // both cases a comma between noun and verb rules it out.
    const bool noOtherSlot =
        slots.objectEntry == 0 && slots.indirectEntry == 0 && slots.secondEntry == 0;
    const bool tried =
        (afterVerb || (noOtherSlot && noun - rangeFirst < 4)) &&
        NoCommaBetween(context, std::min(noun, verbEntry), std::max(noun, verbEntry));
    if (tried && TakeVerbPreposition(context, slots.prepositionalEntry, verbCode, noun) != 0)
        return;
    if (ChooseSpatialPreposition(context, noun) != 0)
        InsertTimeAdverb(context, p, Pos(context, noun, 5));
}

// Walks the entries before the verb and fills the slots, starting from empty ones. With a blank
// mark1 the result is the last entry walked, or first - 1 if there was none, and place stays 0.
// Otherwise the walk runs around a known subject and the result is the place found, or 0.
int AssignComplementsBefore(SynthesisContext &context, int, int first, int last, int skipFirst,
                            int skipLast, const char *verbCode, char mark1, int subjectEntry,
                            ComplementSlots &slots, char &adverbialMark, int verbEntry,
                            int &place) {
    slots = {};
    adverbialMark = ' ';
    place = 0;
    const char government = CodePos(verbCode, 6);
    const char modal = CodePos(verbCode, 5);
    const char negation = CodePos(verbCode, 13);
    const char verbClass = CodePos(verbCode, rupair::kCodeClass);
    auto skipped = [&](int m) { return skipFirst >= 1 && m >= skipFirst && m <= skipLast; };
    // A 'q' adjective counts as a noun at the start of the range, or directly after a preposition
    // that starts it.
    auto isNoun = [&](int m) {
        return IsNounOrPronoun(context, m) ||
               (IsQAdjective(context, m) &&
                (m == first || (m == first + 1 && Cls(context, first) == 'p')));
    };
    auto afterPreposition = [&](int m) {
        return m >= 2 && Cls(context, m - 1) == 'p' && !In(Cls(context, m - 2), "gse");
    };
    int walked = first - 1;
    if (mark1 == ' ') {
        for (int m = std::max(first, 1); m <= last && IsEntry(m); ++m) {
            if (skipped(m))
                continue;
            walked = m;
            const char before = Cls(context, m - 1);
            if (isNoun(m) && afterPreposition(m)) {
                AssignPrepositionalObject(context, false, first, verbCode, m, slots, verbEntry);
            } else if (isNoun(m)) {
                // Nouns bound to a preceding 'g' or '(' are left out. A noun after 'c' is kept
                // when it is the second of the range, and one after a 'd' and a comma when it is
                // among the first three.
                const bool open =
                    m == 1 || (!In(before, "g(") && !(before == 'c' && m != first + 1) &&
                               !(before == ',' && !(m >= first && m <= first + 2) &&
                                 Cls(context, m - 2) == 'd'));
                // A case '2' noun right behind a class '0' entry is passed over, so it does not
                // use up a slot.
                if (!open || (m >= 2 && EntryAgrees(context, m, '2', 2) && before == '0'))
                    continue;
                if (TimeNounRule(context, m))
                    continue;
                // The test of position 15 comes first, so in that case the instrumental modal does
                // not change the government.
                if (CodePos(verbCode, 15) == 'a')
                    AssignAdjectivalObject(context, government, slots, first, m);
                else if (government != '0')
                    AssignObjectByCase(context, IsModalInstrumental(modal) ? '5' : government,
                                       slots, m, first, verbClass, negation);
            } else if (In(Cls(context, m), "ah")) {
                AdjectiveEntry(context, m, verbCode, slots, true);
            } else if (Cls(context, m) == 'd' && Pos(context, m, 6) == '2') {
                ApplyComparison(context, m);
            }
        }
        return walked;
    }
    const int s = subjectEntry;
    // After a pronoun subject the place is the next entry, unless the skipped range starts two
    // entries on or a preposition with 'z' at position 2 follows.
    if (Cls(context, s) == 'm' && s != skipFirst - 2 &&
        !(Cls(context, s + 1) == 'p' && Pos(context, s + 1, 2) == 'z'))
        place = s + 1;
    for (int m = std::max(first, 1); m <= last && IsEntry(m); ++m) {
        if (skipped(m))
            continue;
        walked = m;
        if (isNoun(m) && afterPreposition(m)) {
            AssignPrepositionalObject(context, false, first, verbCode, m, slots, verbEntry);
            // The first test tells whether the call above filed the phrase with the verb. If it
            // did not, the first suitable preposition beyond the subject gives the place.
            if (slots.prepositionalEntry != m && Pos(context, m - 1, 7) == kLe && s < m - 1 &&
                place == 0)
                place = m - 1;
        } else if (isNoun(m)) {
            if (TimeNounRule(context, m))
                continue;
            // Next to a known subject, few nouns can be objects. With the subject at 4 these are
            // entries 3 and 5, and 6 if entry 5 is of class 'd'.
            const bool near =
                m == s + 1 || s == m + 1 || (m == s + 2 && Cls(context, s + 1) == 'd');
            const bool pronounAfterFree = Cls(context, m) == 'm' && Pos(context, m - 1, 6) == '0';
            if ((near || pronounAfterFree) && government != '0' && !IsModalInstrumental(modal))
                AssignObjectByCase(context, government, slots, m, first, verbClass, negation);
        } else if (In(Cls(context, m), "ah")) {
            AdjectiveEntry(context, m, verbCode, slots, false);
        } else if (Cls(context, m) == 'd' && Pos(context, m, 6) == '2') {
            ApplyComparison(context, m);
        }
    }
    // The return value and place differ when nothing was found: with last at 7 the function
    // returns 0 and place is 7.
    const int result = place;
    if (place == 0)
        place = last;
    return result;
}

// Walks the entries after the verb, files its complements and builds the clause verb. If a further
// verb turns up, the current one is finished first and the walk goes on with the new verb's code.
// The complements of the last verb are left in group.slots, not built here.
void AssignComplementsAfter(SynthesisContext &context, VerbGroupState &group, ComplementsAfter &w) {
    char *g = group.code.data();
    ComplementSlots &slots = group.slots;
    if (CodePos(g, 13) == kYa && CodePos(g, 6) == 'f')
        g[7] = 'k';
    char gender = 'm';
    char number = 'e';
    const int s = w.subjectEntry;
    if (s != 0) {
        // A noun already carries number and gender at 11 and 12. For other classes they are
        // derived from position 3 and stored, as later steps read them there.
        if (Cls(context, s) == 'n') {
            gender = Pos(context, s, 12);
            number = Pos(context, s, 11);
        } else {
            if (Pos(context, s, 3) == 'p') {
                number = 'p';
                gender = 'm';
            } else {
                number = 'e';
                gender = Pos(context, s, 3);
            }
            SetEntryPos(context, s, 11, number);
            SetEntryPos(context, s, 12, gender);
        }
    }
    // An empty range ends here without building a verb, but the subject's positions above have
    // been brought up to date.
    if (w.last < w.first)
        return;
    auto skipped = [&](int m) { return w.skipFirst >= 1 && m >= w.skipFirst && m <= w.skipLast; };
    // Captures by reference: it reads the slots, the verb code and the governing verb as they are
    // at the moment of the call.
    auto clauseVerb = [&]() {
        BuildClauseVerb(context, w.mark2, slots.objectEntry, slots.prepositionalEntry,
                        slots.indirectEntry, g, w.governingVerbEntry, s, number,
                        w.noSubjectPromoted);
    };
    // True also for these modes when the second mark is set. It decides whether nouns after the
    // verb are freely taken as objects.
    const bool subjectBefore = w.mark2 == ' ' || In(w.mode, "wvl");
    for (int i = std::max(w.first, 1); i <= w.last && IsEntry(i); ++i) {
        if (skipped(i))
            continue;
        const char cls = Cls(context, i);
        const char before = Cls(context, i - 1);
        const char government = CodePos(g, 6);
        const char modal = CodePos(g, 5);
        const bool nominal = In(cls, "nm");
        if (nominal && before == 'p') {
            AssignPrepositionalObject(context, true, w.first, g, i, slots, w.governingVerbEntry);
        } else if (nominal) {
            if (subjectBefore) {
                const bool open = i == 1 || (!In(before, "g(c") &&
                                             (before != ',' || Pos(context, i - 2, 13) == ','));
                if (!open || (i >= 2 && EntryAgrees(context, i, '2', 2) && before == '0' &&
                              government != 'k'))
                    continue;
                if (TimeNounRule(context, i))
                    continue;
                if (CodePos(g, 15) == 'a') {
                    AssignAdjectivalObject(context, government, slots, w.first, i);
                } else if (government != '0') {
                    char letter = government;
                    // Under a modal the case is '5', except that government '1' stays '1', and a
                    // pronoun subject with 'n' at position 3 gives '1' with modal 'b'.
                    if (IsModalInstrumental(modal))
                        letter =
                            (Cls(context, s) == 'm' && Pos(context, s, 3) == 'n' && modal == 'b')
                                ? '1'
                            : government == '1' ? '1'
                                                : '5';
                    AssignObjectByCase(context, letter, slots, i, w.first,
                                       CodePos(g, rupair::kCodeClass), CodePos(g, 13));
                }
            } else {
                if (TimeNounRule(context, i))
                    continue;
                const int v = w.governingVerbEntry;
                // With the subject possibly among these nouns, one is filed as an object only if
                // some complement already stands before the verb: with the verb at 6, an object at
                // 4 is enough.
                const bool slotBefore =
                    (slots.objectEntry != 0 && slots.objectEntry < v) ||
                    (slots.indirectEntry != 0 && slots.indirectEntry < v) ||
                    (slots.prepositionalEntry != 0 && slots.prepositionalEntry < v) ||
                    (slots.secondEntry != 0 && slots.secondEntry < v);
                if (slotBefore && !In(before, "70") && !IsModalInstrumental(modal) &&
                    government != '0')
                    AssignObjectByCase(context, government, slots, i, w.first,
                                       CodePos(g, rupair::kCodeClass), CodePos(g, 13));
            }
        } else if (In(cls, "ah")) {
            AdjectiveEntry(context, i, g, slots, subjectBefore);
        } else if (cls == 'd' && Pos(context, i, 6) == '2') {
            ApplyComparison(context, i);
        } else if (subjectBefore && In(cls, "iv") && i > w.first) {
            // A further verb closes the current one, so its complements are built now. Each gets
            // class '0' afterwards and no longer passes for a noun or pronoun. The direct object
            // comes first, and its entry number is also passed to the indirect one.
            if (slots.objectEntry != 0) {
                BuildDirectObject(context, g, slots.objectEntry, w.adverbialMark, gender, number,
                                  w.firstVerbEntry, w.governingVerbEntry, w.passOn, s,
                                  w.subjectCode);
                SetEntryPos(context, slots.objectEntry, rupair::kCodeClass, '0');
            }
            if (slots.indirectEntry != 0) {
                BuildIndirectObject(context, w.mode, g, slots.indirectEntry, slots.objectEntry,
                                    w.firstVerbEntry, w.governingVerbEntry, w.passOn, s,
                                    w.subjectCode);
                SetEntryPos(context, slots.indirectEntry, rupair::kCodeClass, '0');
            }
            if (slots.secondEntry != 0) {
                BuildSecondObject(context, g, slots.secondEntry, w.firstVerbEntry,
                                  w.governingVerbEntry, s, w.subjectCode);
                SetEntryPos(context, slots.secondEntry, rupair::kCodeClass, '0');
            }
            if (slots.prepositionalEntry != 0) {
                BuildPrepositionalObject(context, g, slots.prepositionalEntry, w.firstVerbEntry);
                SetEntryPos(context, slots.prepositionalEntry, rupair::kCodeClass, '0');
            }
            // Must run before the slots are cleared and the governing verb moves on, since it
            // reads both.
            clauseVerb();
            slots = {};
            // From here on g describes the new verb, which is why government and modal are read
            // afresh for each entry. Byte 0 is kept, and firstVerbEntry still points to the first
            // verb.
            std::memcpy(g + 1, EntryCode(context, i) + 1, kOrderCodeSize - 1);
            g[16] = Pos(context, i, 4);
            w.governingVerbEntry = i;
        }
    }
    // Builds the last governing verb, or the sole one if no further verb was met.
    clauseVerb();
}

} // namespace regenmod
