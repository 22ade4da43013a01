/*
 * Turns the objects of a verb into English phrases and sets the verb's passive form, working in
 * place on the order list's entries and on the items' texts and paradigm pairs in the shared
 * SynthesisContext. The direct, indirect and second object builders follow one sequence: filter
 * marked groups, rewrite the entry's code letters, put in a reflexive pronoun, choose the article,
 * and last prefix the preposition that the governing code g asks for. Later steps read code
 * letters that earlier ones wrote, so the sequence matters. The verb builders read tense, mood and
 * negation from g and rework the auxiliary and participle items. The remaining functions adjust
 * time adverbs, spatial prepositions, "one", comparisons and articles by looking at neighbouring
 * entries.
 */
#include "complement_builders.h"

#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <array>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

// Code letters are compared as single bytes of code page 866, so each Cyrillic letter is converted
// first. These bytes lie above 127, and the cast to char gives them the same sign as the code
// positions they are compared with.
constexpr char kGe = static_cast<char>(platform::oem866("г")[0]);
constexpr char kZhe = static_cast<char>(platform::oem866("ж")[0]);
constexpr char kLe = static_cast<char>(platform::oem866("л")[0]);
constexpr char kPe = static_cast<char>(platform::oem866("п")[0]);
constexpr char kFe = static_cast<char>(platform::oem866("ф")[0]);
constexpr char kTse = static_cast<char>(platform::oem866("ц")[0]);
constexpr char kChe = static_cast<char>(platform::oem866("ч")[0]);
constexpr char kShcha = static_cast<char>(platform::oem866("щ")[0]);
constexpr char kE = static_cast<char>(platform::oem866("э")[0]);
constexpr char kYu = static_cast<char>(platform::oem866("ю")[0]);
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);
constexpr char kEr = static_cast<char>(platform::oem866("ы")[0]);
// A set for In, tested against code position 5 by InsertOne and ApplyComparison. It mixes Cyrillic
// letters with other characters, so an edit must keep each character in its own alphabet.
constexpr auto kNumberLetters = platform::oem866("ъю1y");

// Computed from the loaded FlexBound(17) at call time, so it can't be a constant.
// BuildFuturePassive both looks for this paradigm in existing pairs and prepends it as the new
// auxiliary.
std::int16_t BeParadigm() {
    return static_cast<std::int16_t>(FlexBound(17) + 70);
}

std::int16_t HaveParadigm() {
    return static_cast<std::int16_t>(FlexBound(17) + 30);
}

// Filters the groups with the given marker, in mode 0, item by item up to the entry's last one.
// The entry must be at least 1 because the loop's start is read from the list element before it;
// entry 1 reads element 0.
void DropMarkerOnEntryItems(SynthesisContext &context, int entry, char marker) {
    if (entry < 1 || !IsEntry(entry))
        return;
    for (int item = context.orderItems[static_cast<std::size_t>(entry - 1)];
         item <= LastItemOf(context, entry); ++item)
        FilterGroupsByMarker(context, 0, marker, item);
}

// The English word of a preposition letter, "" for a letter without one.
std::string PrepositionWord(char letter) {
    // The buffer is read only after a nonzero result; a letter without a word gives an empty
    // string, which PrefixPreposition takes as nothing to do.
    std::array<char, 32> word{};
    if (PrepositionTextForLetter(letter, word) == 0)
        return {};
    return word.data();
}

// An empty word leaves both the text and the code alone, so position 24 becomes 'p' only on an
// entry that was given a preposition.
void PrefixPreposition(SynthesisContext &context, int entry, const std::string &word) {
    if (word.empty())
        return;
    PrefixWordToEntry(context, entry, word.c_str());
    SetEntryPos(context, entry, 24, 'p');
}

} // namespace

// Rewrites the feature letter of entry v for the wanted case c. For class 'n', л and ю become '2'
// or, for another c, 'v'; 'b' becomes 'v' whatever c is; 'r' changes only for '2'.
// BuildDirectObject holds a similar but not equal table (it also takes 'i' and has no 'd' rule),
// so a change here does not reach it.
void AdjustDirectObject(SynthesisContext &context, int v, char c) {
    const char p1 = EntryPos(context, v, rupair::kCodeFeature);
    if (EntryClass(context, v) == 'n') {
        if (p1 == kLe || p1 == kYu) {
            if (c == '2') {
                SetEntryPos(context, v, rupair::kCodeFeature, '2');
            } else {
                // Where the letter becomes 'v' the noun is marked as well; the plain change to '2'
                // above goes without the mark, unlike the 'r' case below.
                MarkOrderEntryNoun(context, v);
                SetEntryPos(context, v, rupair::kCodeFeature, 'v');
            }
            return;
        }
        if (p1 == 'b') {
            MarkOrderEntryNoun(context, v);
            SetEntryPos(context, v, rupair::kCodeFeature, 'v');
            return;
        }
        if (p1 == 'r') {
            if (c == '2') {
                MarkOrderEntryNoun(context, v);
                SetEntryPos(context, v, rupair::kCodeFeature, '2');
            }
            return;
        }
        if (p1 == 'd') {
            SetEntryPos(context, v, rupair::kCodeFeature, c == '2' ? '2' : '4');
            SetEntryPos(context, v, 3, 'm');
            return;
        }
    }
    // Reached by entries of other classes and by 'n' entries whose letter matched none of the
    // cases above; г changes only when c is '4'.
    if (p1 == kGe && c == '4')
        SetEntryPos(context, v, rupair::kCodeFeature, '4');
}

// Has two modes: c of '5', used for direct and second objects, and anything else, such as the '3'
// of BuildIndirectObject. Position 3 ends as 'k' or 'm' in the first mode and as 'p' in the
// second. A class 'm' entry with 'z' there is left alone for '5' but becomes 'p' otherwise. Only
// the entry's last item has its paradigm groups changed.
void AdjustIndirectObject(SynthesisContext &context, int v, char c) {
    const char cls = EntryClass(context, v);
    const char p3 = EntryPos(context, v, 3);
    const int last = LastItemOf(context, v);
    if (c == '5') {
        if (cls == 'm' && p3 == 'r') {
            DropSpecialParadigmGroups(context, last);
            SetEntryPos(context, v, 3, 'k');
        } else if (cls == 'n' && (p3 == 'r' || p3 == 'z')) {
            SetEntryPos(context, v, 3, 'm');
        }
        // This return keeps the two modes apart: without it an 'm' entry with 'z', untouched so
        // far, would go on to the rules below.
        return;
    }
    if (cls == 'm' && (p3 == 'r' || p3 == 'z')) {
        PreferSpecialParadigmGroups(context, last);
        SetEntryPos(context, v, 3, 'p');
        if (EntryPos(context, v, 4) == kE)
            SetEntryPos(context, v, 4, '0');
    } else if (cls == 'n' && (p3 == 'r' || p3 == 'z')) {
        SetEntryPos(context, v, 3, 'p');
        MarkOrderEntryNoun(context, v);
    }
}

// Replaces the whole text of the entry's last item, so it has to run before the article and
// preposition are added.
void ApplyReflexiveRule(SynthesisContext &context, int entry, const char *subjectCode) {
    if (EntryClass(context, entry) != 'm' || EntryPos(context, entry, 5) != 's')
        return;
    ChooseReflexivePronoun(subjectCode, ItemText(context, LastItemOf(context, entry)));
}

// Class 'n' entries go through the case table here, others through AdjustIndirectObject with '5'.
// A null g or an entry outside the order list changes nothing.
void BuildDirectObject(SynthesisContext &context, const char *g, int a, char, char, char, int, int,
                       int, int, const char *subjectCode) {
    if (g == nullptr || a < 1 || !IsEntry(a))
        return;
    const char government = CodePos(g, 6);
    DropMarkerOnEntryItems(context, a, '$');
    if (EntryClass(context, a) != 'n') {
        AdjustIndirectObject(context, a, '5');
    } else {
        const char p1 = EntryPos(context, a, rupair::kCodeFeature);
        if (p1 == kLe || p1 == kYu || p1 == 'i') {
            if (government == '2') {
                SetEntryPos(context, a, rupair::kCodeFeature, '2');
            } else {
                MarkOrderEntryNoun(context, a);
                SetEntryPos(context, a, rupair::kCodeFeature, 'v');
            }
        } else if (p1 == 'b') {
            MarkOrderEntryNoun(context, a);
            SetEntryPos(context, a, rupair::kCodeFeature, 'v');
        } else if (p1 == 'r' && government == '2') {
            MarkOrderEntryNoun(context, a);
            SetEntryPos(context, a, rupair::kCodeFeature, '2');
        }
    }
    ApplyReflexiveRule(context, a, subjectCode);
    // Stricter than ApplyArticle's own test, which still lets an article through after a 'd' entry
    // with 'y' at position 3; here a preceding 'd' entry rules it out altogether.
    if (!(a > 1 && EntryClass(context, a - 1) == 'd'))
        ApplyArticle(context, a);
    std::string word;
    const char letter = CodePos(g, 9);
    // Position 6 of g decides how far the preposition letter at position 9 counts. For 'f' only л
    // and п give a word, for 'k' the letter is not consulted and the word is "of" or nothing, for
    // 'a' there is none, and for other values the letter decides. So 'f' with letter '0' adds
    // nothing.
    if (government == 'f') {
        if (letter == kLe || letter == kPe)
            word = PrepositionWord(letter);
    } else if (government == 'k') {
        if (In(CodePos(g, 5), platform::oem866("лдч").data()))
            word = "of";
    } else if (government != 'a') {
        word = PrepositionWord(letter);
    }
    PrefixPreposition(context, a, word);
}

// Works like BuildDirectObject but adjusts the entry with '3' and chooses the preposition from
// government, voice and the place of entry b, where 0 stands for no such entry in the test below.
void BuildIndirectObject(SynthesisContext &context, char, const char *g, int a, int b, int, int,
                         int, int, const char *subjectCode) {
    if (g == nullptr || a < 1 || !IsEntry(a))
        return;
    DropMarkerOnEntryItems(context, a, '$');
    AdjustIndirectObject(context, a, '3');
    ApplyReflexiveRule(context, a, subjectCode);
    ApplyArticle(context, a);
    const char government = CodePos(g, 6);
    const char voice = CodePos(g, 15);
    char letter = CodePos(g, 9);
    std::string word;
    if (government == 'f' || (voice == 'e' && government == '3')) {
        if (letter != kLe) {
            // The letter '0' is replaced by щ in three cases: b stands before a, there is no b and
            // a is not class 'm', or the voice is 'e' and position 5 of g is not я. With
            // government 'f', letter '0', a = 4 and b = 2 the first case holds; with b = 6 and
            // another voice none does, and '0' itself is looked up.
            if (letter == '0' && ((b > 0 && b < a) || (b == 0 && EntryClass(context, a) != 'm') ||
                                  (voice == 'e' && CodePos(g, 5) != kYa)))
                letter = kShcha;
            word = PrepositionWord(letter);
        }
    } else {
        // Government 'i' overrides whatever letter position 9 holds.
        if (government == 'i')
            letter = kShcha;
        word = PrepositionWord(letter);
    }
    PrefixPreposition(context, a, word);
}

void BuildSecondObject(SynthesisContext &context, const char *g, int a, int, int, int,
                       const char *subjectCode) {
    if (g == nullptr || a < 1 || !IsEntry(a))
        return;
    DropMarkerOnEntryItems(context, a, '$');
    // Must come before AdjustIndirectObject only in the sense of the sequence: it changes the
    // feature letter, while that call changes positions 3 and 4.
    if (EntryClass(context, a) == 'n' && EntryPos(context, a, rupair::kCodeFeature) == 'r')
        SetEntryPos(context, a, rupair::kCodeFeature, '5');
    AdjustIndirectObject(context, a, '5');
    ApplyReflexiveRule(context, a, subjectCode);
    // For a = 1 this reads entry 0, but the a > 1 test below keeps the result from being used.
    const char before = EntryClass(context, a - 1);
    if (!(a > 1 && (before == 'd' || (before == kE && EntryPos(context, a - 1, 6) == '2'))))
        ApplyArticle(context, a);
    std::string word;
    // The pair of government 'i' and letter п is the one combination that gets no preposition.
    if (!(CodePos(g, 6) == 'i' && CodePos(g, 9) == kPe))
        word = PrepositionWord(CodePos(g, 9));
    PrefixPreposition(context, a, word);
}

void BuildPrepositionalObject(SynthesisContext &, const char *, int, int) {}

// Replaces the verb by "suit" or "includ" for two verb classes, and only when there is a subject,
// mark2 is blank and noSubjectPromoted is nonzero; otherwise the verb stays as it was.
void BuildClauseVerb(SynthesisContext &context, char mark2, int o, int r, int, const char *g,
                     int verb, int subject, char number, std::int32_t noSubjectPromoted) {
    if (g == nullptr || subject == 0 || mark2 != ' ' || noSubjectPromoted == 0)
        return;
    const char verbClass = CodePos(g, 7);
    if (o != 0 && verbClass == static_cast<char>(platform::oem866("т")[0])) {
        if (!In(EntryPos(context, o, 7), platform::oem866("пa").data()))
            SetVerbWithAuxiliary(context, verb, g, number, "suit", 1);
        // Returns even when "suit" was not set, so entry r is not considered once o and class т
        // have matched.
        return;
    }
    if (r != 0 && verbClass == kPe &&
        (In(EntryPos(context, r, 7), platform::oem866("i1ш6").data()) ||
         In(EntryPos(context, subject, 7), platform::oem866("1iш6цafgqtuyxl25").data()))) {
        // The new verb must be in place first, because BuildFuturePassive then reworks the items
        // of that same entry, passed as both p and a.
        SetVerbWithAuxiliary(context, verb, g, number, "includ", 2);
        BuildFuturePassive(context, verb, g, verb, subject, number);
    }
}

// Puts the verb into the passive: p is the entry whose pairs are reworked, a the one holding the
// auxiliary, s the subject. They may be the same entry, as in BuildClauseVerb. Tense, mood and
// negation come from positions 2, 16 and 13 of g, and mood takes precedence over tense.
void BuildFuturePassive(SynthesisContext &context, int p, const char *g, int a, int s,
                        char number) {
    if (g == nullptr || p < 1 || a < 1 || !IsEntry(p) || !IsEntry(a))
        return;
    const char tense = CodePos(g, 2);
    const char mood = CodePos(g, 16);
    const bool modal = mood == 'm' || mood == kEr;
    const bool futureLike = tense == 'f' || tense == 'b';
    const int auxiliaryItem = LastItemOf(context, a);
    const bool singularPronoun = EntryClass(context, s) == 'm' && EntryPos(context, s, 3) == 'e';
    // Written as raw text; the return for singular pronouns in tense 'r' further down then ends
    // the method before a be form is prepended.
    if (singularPronoun && EntryPos(context, s, 2) == '1' && !modal && tense == 'r')
        PrefixRawText(context, auxiliaryItem, "am ");
    // The form number starts at 2, or 4 for tense 'p', and a plural adds one: tense 'p' with
    // number 'p' gives 5. A modal mood overrides all of this with 1.
    std::int16_t form = 2;
    if (tense == 'p') {
        form = 4;
        // In tense 'p' a have auxiliary gives up its word, since a be form is prepended in its
        // place below unless the mood or tense chooses otherwise.
        const PairTriple *first = ItemPair(context, auxiliaryItem, 1);
        if (first != nullptr && first->paradigm == HaveParadigm())
            RemoveFirstWordOfItem(context, auxiliaryItem);
    }
    if (number == 'p')
        ++form;
    if (modal)
        form = 1;
    const std::int16_t be = BeParadigm();
    for (int item = FirstItemOf(context, p); item <= LastItemOf(context, p); ++item) {
        for (int j = 1; j < kSlotTriples; ++j) {
            PairTriple *pair = ItemPair(context, item, j);
            if (pair == nullptr)
                break;
            // The be paradigm lies above FlexBound(17) too, so it has to be tested first or it
            // would fall to the form rule of the other branch. The loop runs before anything is
            // prepended, so the be form added below keeps the form number computed above.
            if (pair->paradigm == be) {
                if (futureLike || modal)
                    pair->paradigm = 2;
            } else if (pair->paradigm > FlexBound(17) && pair->paradigm < kFixedParadigm) {
                pair->form = 4;
            }
        }
    }
    const bool negated = CodePos(g, 13) == kYa;
    // For tenses 'f' and 'b' the old first word must go because "will be" or "would be" is
    // prepended as a whole phrase.
    if (negated || futureLike)
        RemoveFirstWordOfItem(context, auxiliaryItem);
    if (mood == kEr) {
        RemoveFirstWordOfItem(context, LastItemOf(context, p));
        // The modal flag covers this mood, so form is 1 here whatever the tense and number are.
        PrependWordAtEntry(context, p, "to ", be, form);
        return;
    }
    if (singularPronoun && !modal && tense == 'r')
        return;
    // Mood 'm' is tested before the tenses, so a modal in tense 'f' gets a be form on p and not
    // "will be" on a. The fixed phrases carry their own "not" and take form 0, as number does not
    // change them.
    if (mood == 'm')
        PrependWordAtEntry(context, p, "", be, form);
    else if (tense == 'f')
        PrependWordAtEntry(context, a, negated ? "will be not" : "will be", kFixedParadigm, 0);
    else if (tense == 'b')
        PrependWordAtEntry(context, a, negated ? "would be not" : "would be", kFixedParadigm, 0);
    else
        PrependWordAtEntry(context, p, "", be, form);
}

// Picks the pronoun from the subject's code s in a fixed order: plural first, then class 'n', then
// person, then gender. Position 3 carries either number or gender, so 'p' there hides the gender.
// A class 'n' subject with 'f' gives "itself#", while class 'm', person '1' and 'p' give
// "ourselves#".
void ChooseReflexivePronoun(const char *s, std::span<char> text) {
    if (text.empty())
        return;
    const char person = CodePos(s, 2);
    const char number = CodePos(s, 3);
    const char cls = CodePos(s, rupair::kCodeClassCharacter);
    const char *word = "itself#";
    if (number == 'p') {
        if (cls == 'm' && person == '1')
            word = "ourselves#";
        else if (cls == 'm' && person == '2')
            word = "yourselves#";
        else
            word = "themselves#";
    } else if (cls == 'n') {
        word = "itself#";
    } else if (person == '1') {
        word = "myself#";
    } else if (person == '2') {
        word = "yourselves#";
    } else if (number == 'f') {
        word = "herself#";
    } else if (number == 'm') {
        word = "itself(himself)#";
    }
    const std::size_t n = std::strlen(word);
    // The pronoun is written whole or not at all: "itself(himself)#" needs 17 bytes with its NUL,
    // and a shorter span keeps its old text.
    if (n + 1 <= text.size())
        std::memcpy(text.data(), word, n + 1);
}

// Changes the 'd' entry just before time noun a and returns 1 if it did. The adverb's entry stays
// in the order list; only its last item's text is replaced.
int InsertTimeAdverb(SynthesisContext &context, int a, char c) {
    if (!IsTimeNoun(c) || a <= 1 || EntryClass(context, a - 1) != 'd')
        return 0;
    const int adverb = LastItemOf(context, a - 1);
    const char p1 = EntryPos(context, a - 1, rupair::kCodeFeature);
    if (p1 == kZhe) {
        SetFixedText(context, adverb, "");
        return 1;
    }
    if (p1 == kShcha) {
        SetFixedText(context, adverb, c == kYu ? "as early as" : "even");
        return 1;
    }
    return 0;
}

// Finds the English preposition for entry b, whose preposition is entry b - 1, and returns 1 when
// a rule applied. Three stages are tried in turn: the general chooser, the word governed by entry
// b - 2, and a small table of letter pairs.
int ChooseSpatialPreposition(SynthesisContext &context, int b) {
    if (b < 2 || !IsEntry(b + 1))
        return 0;
    const int p = b - 1;
    // The time and place chooser, with the letters it may change written back.
    char nounCase = EntryPos(context, b, rupair::kCodeFeature);
    char letter = EntryPos(context, p, 3);
    char governed = EntryPos(context, p, 6);
    char article = EntryPos(context, b, 10);
    std::array<char, kSlotTextSize> buffer{};
    std::strncpy(buffer.data(), ItemTextOr(context, LastItemOf(context, p)), kMaxTextLength);
    // Unlike the four letters copied above, this points straight into the order list, so what the
    // chooser writes there takes effect at once. That is why b + 1 must be an entry.
    char *nextCode = context.orderCodes[static_cast<std::size_t>(b + 1)].data();
    const int chosen = ChoosePreposition(
        context, EntryPos(context, b, 5), EntryClass(context, b), &nounCase,
        EntryPos(context, b, 3), &letter, &governed, &article, EntryPos(context, p - 1, 8),
        ItemCode(context, FirstItemOf(context, b)), EntryPos(context, b, 2),
        EntryPos(context, b, 26), nextCode, ItemText(context, LastItemOf(context, b + 1)),
        LastItemOf(context, b), buffer);
    // The letters are written back even when no word was chosen, so the stages below read them as
    // the chooser left them.
    SetEntryPos(context, b, rupair::kCodeFeature, nounCase);
    SetEntryPos(context, p, 3, letter);
    SetEntryPos(context, p, 6, governed);
    SetEntryPos(context, b, 10, article);
    if (chosen != 0 && buffer[0] != 0 &&
        ReplaceItemText(context, LastItemOf(context, p), buffer.data()))
        return 1;

    const char p3 = EntryPos(context, p, 3);
    const int prepositionItem = FirstItemOf(context, p);
    // With b = 4 the preposition is entry 3 and the governing word entry 2. Its position 8 must
    // name the same letter as the preposition, with '9' also matching б, and '0' is excluded so
    // that two unset letters do not count as a match.
    if (b > 2 && In(EntryClass(context, b - 2), "nga") && p3 != '0' &&
        (p3 == EntryPos(context, b - 2, 8) ||
         (p3 == '9' &&
          EntryPos(context, b - 2, 8) == static_cast<char>(platform::oem866("б")[0])))) {
        std::string old = ItemTextOr(context, prepositionItem);
        if (!old.empty())
            old.pop_back();
        // Seeded with the old text less its last character; the '#' that ends item texts is added
        // again after the lookup.
        std::array<char, kSlotTextSize> word{};
        std::strncpy(word.data(), old.c_str(), kMaxTextLength - 1);
        // The governing word keeps its own preposition letter at position 14 for class 'g' and at
        // position 9 for 'n' and 'a'.
        const char own = EntryClass(context, b - 2) == 'g' ? EntryPos(context, b - 2, 14)
                                                           : EntryPos(context, b - 2, 9);
        PrepositionTextForLetter(own, {word.data(), word.size() - 1});
        ReplaceItemText(context, prepositionItem, (std::string(word.data()) + '#').c_str());
        return 1;
    }
    const char p7 = EntryPos(context, b, 7);
    const bool hour = IsHMarkedCode(ItemCode(context, FirstItemOf(context, b)));
    const char *word = nullptr;
    // The letter pairs do not overlap, so their order is free. An hour-marked code is kept out of
    // both "before#" rules and then gets no word from this table.
    if (p3 == kChe && p7 == 't')
        word = "in#";
    else if (p3 == kTse && p7 == 'a' && !hour)
        word = "before#";
    else if (p3 == kTse && p7 == 'd')
        word = "in front of#";
    else if (p3 == '9' && p7 == '1')
        word = "under#";
    else if (p3 == kFe && (p7 == 'a' || p7 == 't') && !hour)
        word = "before#";
    if (word == nullptr)
        return 0;
    ReplaceItemText(context, prepositionItem, word);
    return 1;
}

// Position 10 is set to 't' only when the prefix succeeded, so the code does not claim a word that
// the text lacks. ChooseSpatialPreposition hands that position to its chooser as the article.
void InsertOne(SynthesisContext &context, int a) {
    if (!IsSingleEntry(context, a) || !In(EntryPos(context, a, 5), kNumberLetters.data()) ||
        EntryPos(context, a, 2) == kTse || EntryPos(context, a, 3) == 'p')
        return;
    if (PrefixRawText(context, LastItemOf(context, a), "one ") != 0)
        SetEntryPos(context, a, 10, 't');
}

// Does two separate things: it puts "than" or "no" around a following quantity, then filters the
// marked groups of a's last item by what follows. Both can apply in one call.
void ApplyComparison(SynthesisContext &context, int a) {
    if (a < 1 || !IsEntry(a + 1))
        return;
    const int next = a + 1;
    const char nextClass = EntryClass(context, next);
    if ((nextClass == 'n' && EntryPos(context, next, 7) == 'u') ||
        IsHMarkedCode(ItemCode(context, FirstItemOf(context, next))) ||
        In(EntryPos(context, next, 5), kNumberLetters.data())) {
        if (EntryClass(context, a) == 'd' && EntryPos(context, a, rupair::kCodeFeature) == 'x') {
            PrefixWordToEntry(context, next, "than");
            SetEntryPos(context, next, 10, 't');
        }
        // Looks one entry further back, so the 'u' word before a is replaced whether or not "than"
        // was added.
        if (EntryClass(context, a - 1) == 't' && EntryPos(context, a - 1, 5) == 'u')
            ReplaceItemText(context, LastItemOf(context, a - 1), "no#");
    }
    const int item = LastItemOf(context, a);
    if (nextClass == 'v') {
        FilterGroupsByMarker(context, 1, '$', item);
    } else if (a < context.itemCount && nextClass == 'n' &&
               (EntryAgrees(context, next, '2', 2) ||
                In(EntryPos(context, next, rupair::kCodeFeature), "1v"))) {
        if (EntryPos(context, next, 3) == 'p') {
            FilterGroupsByMarker(context, 0, kChe, item);
            FilterGroupsByMarker(context, 0, '$', item);
        } else if (FilterGroupsByMarker(context, 1, kChe, item) == 0) {
            // For a noun that is not plural, '$' is filtered only if filtering by ч in mode 1
            // returned 0; a plural noun has both markers filtered in mode 0.
            FilterGroupsByMarker(context, 0, '$', item);
        }
        FilterGroupsByMarker(context, 0, '?', item);
    }
}

// Chooses the article for the start of entry b. After a 'd' entry nothing is done unless that
// entry has 'y' at position 3.
void ApplyArticle(SynthesisContext &context, int b) {
    if (b < 1 || !IsEntry(b))
        return;
    if (b > 1 && EntryClass(context, b - 1) == 'd' && EntryPos(context, b - 1, 3) != 'y')
        return;
    const int first = FirstItemOf(context, b);
    int item = first;
    const std::string text = ItemTextOr(context, first);
    const PairTriple *pair = ItemPair(context, first, 1);
    // A first item holding just "#" or "@#" has no word for an article to stand before, so the
    // next item takes it, provided it belongs to the same entry. With items 5 to 6 and "#" in 5
    // the target is 6; with item 5 alone it stays 5.
    if ((text == "#" || text == "@#") && pair != nullptr && pair->paradigm == kFixedParadigm &&
        first + 1 <= LastItemOf(context, b))
        item = first + 1;
    const std::span<char> target = ItemText(context, item);
    if (target.empty())
        return;
    // Text and capital mark come from the item chosen above, while the item number passed stays
    // the entry's first one.
    ChooseArticle(EntryCode(context, b), first, target, CapitalMarkOf(context, item));
}

} // namespace regenmod
