/*
 * Gives an English verb group its auxiliaries and inflection by editing item texts and the
 * paradigm and form numbers of their triples. The group's code steers this: position 2 holds the
 * tense, position 16 the mood and position 13 the negation. One path puts "will", "would",
 * do-support or "ha" on the group, another turns it into a form of "be", and a third corrects the
 * verb's form to suit its subject. Results stay in the shared SynthesisContext, so a later call
 * sees the texts and forms an earlier one left there.
 */
#include "auxiliaries.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <cstring>
#include <string>

namespace regenmod {

namespace {

constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);
constexpr int kOrdinaryVerbLimit = 10000;

// Verb paradigms are numbered from FlexBound(17), so they move with the flex tables. The scans
// below test paradigms against the same bound to tell verbs from other words.
std::int16_t Verb(int offset) {
    return static_cast<std::int16_t>(FlexBound(17) + offset);
}

bool StartsWith(const char *text, const char *prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// "will " / "would " (with "not " unless the text already begins with
// "not") in front of the first item, or in front of word.
void PutTenseAuxiliary(SynthesisContext &context, int item, char tense, bool negated,
                       const char *word, std::int16_t wordParadigm) {
    // ApplyAuxiliaryTense also calls this for tense 'p'; that call must leave the item as it is.
    if (tense != 'f' && tense != 'b')
        return;
    const char *text = ItemTextOr(context, item);
    std::string prefix = tense == 'f' ? "will " : "would ";
    if (negated && !StartsWith(text, "not"))
        prefix += "not ";
    // A given word replaces the item's whole text: tense 'b', negated, with word "go" gives "would
    // not go#". The paradigm changes only after the text did, so the two keep matching.
    if (word != nullptr && *word != 0) {
        if (ReplaceItemText(context, item, (prefix + word + "#").c_str()) != 0)
            if (PairTriple *pair = ItemPair(context, item, 1))
                pair->paradigm = wordParadigm;
        return;
    }
    PrefixRawText(context, item, prefix.c_str());
}

bool FirstPersonPronoun(const char *subjectCode) {
    return CodePos(subjectCode, rupair::kCodeClass) == 'm' && CodePos(subjectCode, 2) == '1';
}

} // namespace

void ApplyAuxiliaryTense(SynthesisContext &context, int v1, char number, const char *word,
                         std::int16_t wordParadigm, const char *subjectCode,
                         const VerbGroupState &group, int v2) {
    if (v1 < 1 || !IsEntry(v1) || !IsEntry(v2))
        return;
    const char *g = group.code.data();
    const char tense = CodePos(g, 2);
    const char mood = CodePos(g, 16);
    const bool negated = CodePos(g, 13) == kYa;
    const bool futureLike = tense == 'f' || tense == 'b';
    const int first = FirstItemOf(context, v1);
    const int last = LastItemOf(context, v1);
    const int end = LastItemOf(context, v2);
    const std::int16_t be = Verb(70);
    const std::int16_t base = FlexBound(17);
    // Form 1 is the verb without an ending and form 2 the third person singular; plural subjects
    // and first-person pronouns take form 1.
    const bool plainForm = number == 'p' || FirstPersonPronoun(subjectCode);

    if (negated) {
        if (futureLike) {
            // The two words must come off before the auxiliary goes on: when the entry has a
            // single item, first and last are the same and the new "will not" would be stripped
            // instead.
            RemoveFirstWordOfItem(context, last);
            RemoveFirstWordOfItem(context, last);
            PutTenseAuxiliary(context, first, tense, true, word, wordParadigm);
        }
        for (int item = first; item <= end; ++item) {
            for (int j = 1; j < kSlotTriples; ++j) {
                PairTriple *pair = ItemPair(context, item, j);
                if (pair == nullptr)
                    break;
                if (pair->paradigm == be) {
                    // After "will", "would" or in mood 'm' no do-support is needed, so the "be"
                    // triple is frozen. Otherwise "d" joins the text under the do paradigm: form 3
                    // for tense 'p', else 1 or 2 by subject.
                    if (futureLike || mood == 'm') {
                        pair->paradigm = kFixedParadigm;
                    } else if (PrefixRawText(context, item, "d") != 0) {
                        pair->paradigm = Verb(22);
                        pair->form = tense == 'p' ? 3 : plainForm ? 1 : 2;
                    }
                } else if (pair->paradigm > base && pair->paradigm < kOrdinaryVerbLimit) {
                    // The verb behind the auxiliary stays uninflected, because the auxiliary
                    // already shows tense and person. The scan stops here, so later verbs keep
                    // their forms.
                    pair->form = 1;
                    return;
                }
            }
        }
        return;
    }

    if (CodePos(g, rupair::kCodeClass) == static_cast<char>(platform::oem866("э")[0]) &&
        (futureLike || tense == 'p')) {
        // A text beginning with "ha" is rebuilt as a present form: two words go, then "ha" returns
        // with form 1 for a plural subject or 2 otherwise. Returning here keeps the loop below
        // from inflecting the main verb.
        if (StartsWith(ItemTextOr(context, last), "ha")) {
            RemoveFirstWordOfItem(context, last);
            RemoveFirstWordOfItem(context, last);
            PrependWordAtEntry(context, v1, "ha", Verb(30), number == 'p' ? 1 : 2);
            return;
        }
        // One word goes for tenses 'p' and 'b', two for 'f'. For 'p' nothing is put back, and the
        // loop below gives the main verb form 3.
        RemoveFirstWordOfItem(context, last);
        if (tense == 'f')
            RemoveFirstWordOfItem(context, last);
        PutTenseAuxiliary(context, first, tense, false, word, wordParadigm);
    }
    bool pastPlural = false;
    for (int item = first; item <= end; ++item) {
        for (int j = 1; j < kSlotTriples; ++j) {
            PairTriple *pair = ItemPair(context, item, j);
            if (pair == nullptr || pair->paradigm == 0)
                break;
            if (pair->paradigm == be) {
                pair->paradigm = kFixedParadigm;
                // The form must be read before the frozen triple loses its meaning. MakeBeGroup
                // writes 5 for past plural; such a form makes the next verb take form 3 even if
                // the tense is not 'p'.
                if (pair->form > 4)
                    pastPlural = true;
                continue;
            }
            if (pair->paradigm <= base || pair->paradigm == kFixedParadigm)
                continue;
            if (pastPlural || tense == 'p')
                pair->form = 3;
            else if (mood == 'm' || futureLike || plainForm)
                pair->form = 1;
            else
                pair->form = 2;
            return;
        }
    }
}

void MakeBeGroup(SynthesisContext &context, const char *negationWord, int v1, int numberFlag,
                 char number, const VerbGroupState &group, int v2) {
    const int first = FirstItemOf(context, v1);
    PairTriple *pair = ItemPair(context, first, 1);
    if (pair == nullptr || !IsEntry(v2))
        return;
    const char *g = group.code.data();
    const char tense = CodePos(g, 2);
    pair->paradigm = Verb(70);
    ReplaceItemText(context, first, "#");
    const bool plural = numberFlag > 0 && number == 'p';
    if (CodePos(g, 16) == 'm') {
        pair->form = 1;
    } else {
        if (tense == 'f') {
            ReplaceItemText(context, first, "will #");
            pair->form = 1;
        } else if (tense == 'b') {
            ReplaceItemText(context, first, "would #");
            pair->form = 1;
        } else {
            // The sum gives 2 for present singular, 3 for present plural, 4 for past singular and
            // 5 for past plural; AgreeVerbWithSubject relies on this numbering. Tense 'p' with a
            // plural subject gives 4 + 1 = 5.
            pair->form = static_cast<std::int16_t>((tense == 'p' ? 4 : 2) + (plural ? 1 : 0));
        }
        if (negationWord != nullptr && *negationWord != 0 && IsEntry(v2 + 1)) {
            SetEntryPos(context, v2 + 1, 10, 't');
            const int next = FirstItemOf(context, v2 + 1);
            const std::span<char> text = ItemText(context, next);
            const PairTriple *nextPair = ItemPair(context, next, 1);
            if (!text.empty() && nextPair != nullptr) {
                char no[] = "no";
                PrefixWordToText(no, text, nextPair->paradigm);
            }
        }
    }
    // The first item now carries the whole verb, so the entry's other items are reduced to "@".
    for (int item = first + 1; item <= LastItemOf(context, v1); ++item)
        SetFixedText(context, item, "@");
}

void AgreeVerbWithSubject(SynthesisContext &context, int subject, const VerbGroupState &group,
                          int v1, char number) {
    const char *g = group.code.data();
    const char tense = CodePos(g, 2);
    if (CodePos(g, 16) == 'm' || tense == 'f' || tense == 'b')
        return;
    const int last = LastItemOf(context, v1);
    PairTriple *pair = ItemPair(context, last, 1);
    if (pair == nullptr)
        return;
    const std::int16_t be = Verb(70);
    const bool pronoun = EntryClass(context, subject) == 'm';
    const char person = EntryPos(context, subject, 2);
    if (pronoun && person == '1' && EntryPos(context, subject, 3) == 'e' && pair->paradigm == be) {
        if (tense == 'r') {
            const char *text = ItemTextOr(context, last);
            // The part up to the first '&' becomes "am" and the rest is kept. The triple is frozen
            // only if the replacement succeeded; without an '&' nothing changes.
            if (const char *amp = std::strchr(text, '&')) {
                if (ReplaceItemText(context, last, (std::string("am&") + (amp + 1)).c_str()) != 0)
                    *pair = {pair->spare, kFixedParadigm, 0};
            }
        } else {
            pair->form = 4;
        }
        return;
    }
    if (number != 'p' && number != 'e')
        return;
    const bool firstOrSecond = pronoun && (person == '1' || person == '2');
    // The third person singular undoes plural forms: 3 becomes 2 and 5 becomes 4, so the tense
    // survives. An ordinary verb changes only from form 1, which leaves a past form 3 alone.
    if (number == 'e' && !firstOrSecond) {
        if (pair->paradigm == be) {
            if (pair->form == 3 || pair->form == 5)
                pair->form = static_cast<std::int16_t>(pair->form - 1);
            else if (pair->form != 2 && pair->form != 4)
                pair->form = 2;
        } else if (pair->form == 1) {
            pair->form = 2;
        }
        return;
    }
    // Plural subjects and first or second person pronouns come here, even with number 'e'. "Be"
    // goes from 2 to 3 or from 4 to 5.
    if (pair->paradigm == be) {
        if (pair->form == 2 || pair->form == 4)
            pair->form = static_cast<std::int16_t>(pair->form + 1);
        else if (pair->form != 3 && pair->form != 5)
            pair->form = 3;
    } else if (pair->form == 2) {
        pair->form = 1;
    }
}

void PrefixHaveToItem(SynthesisContext &context, int entry, char number, const char *groupCode) {
    const int item = FirstItemOf(context, entry);
    if (!IsEditableItem(context, item))
        return;
    // Tense 'r' picks form 1 or 2 by number; every other tense takes form 3.
    const std::int16_t form = CodePos(groupCode, 2) == 'r' ? (number == 'p' ? 1 : 2) : 3;
    PrependWord(context, item, "ha", Verb(30), form);
}

} // namespace regenmod
