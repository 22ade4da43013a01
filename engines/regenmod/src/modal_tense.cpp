#include "modal_tense.h"

#include "adverbials.h"
#include "auxiliaries.h"
#include "experiencer_verbs.h"
#include "impersonal_constructions.h"
#include "item_services.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "subject_choice.h"
#include "verb_group_state.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

constexpr char kChosen = static_cast<char>(platform::oem866("п")[0]);
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);
constexpr char kEd = static_cast<char>(platform::oem866("э")[0]);
constexpr char kEf = static_cast<char>(platform::oem866("ф")[0]);
constexpr char kNegatedBe = static_cast<char>(platform::oem866("й")[0]);

// The verb class letters whose subject after the verb makes an experiencer
// construction.
constexpr auto kExperiencerLetters = platform::oem866("ийзжвлчдьфяszмнпцгют");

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

bool IsPunctuation(char c) {
    return In(c, ".,:?!");
}

class Chooser {
public:
    Chooser(SynthesisContext &context, ModalTenseWork &work, VerbGroupState &group)
        : c(context), w(work), g(group) {}

    void Run() {
        if (w.mode == 'i') {
            InfinitiveGroup();
            return;
        }
        const bool genitiveBefore = GenitiveBeforeNegatedBe();
        ChooseSubject(c, g, w.mark1, w.mark2, w.candidate1, w.candidate2, w.candidate1End,
                      w.clauseLast, w.searchFirst, w.searchLast, w.clauseFirst, w.v2, w.v1);
        if (genitiveBefore)
            GenitiveBehindNegatedBe();
        else if (GenitivePronounBeforeNegatedPast())
            MakeSubject(c, w.candidate1, '1', w.mark1, w.mark2, w.candidate1, w.candidate1End,
                        w.searchLast, g);
        // A first or second person group takes its case from the government
        // as every other group does.
        if (In(G(1), "12"))
            g.requiredCase = CaseFromGovernment();
        if (BuildImpersonalConstruction(c, w, g) == ImpersonalNext::LateSubject) {
            LateSubject();
            FirstPersonObject();
        }
        Complements();
        if (CodePos(w.introducerCode, 6) == static_cast<char>(platform::oem866("б")[0]))
            PrefixShould(c, w.v1, g);
        if (w.mark2 == kChosen && w.placeAfter == 0)
            w.placeAfter = w.clauseLast;
        const bool hasSubject = ComplementOrder();
        if (!hasSubject)
            PronounSubject();
        if (g.subjectEntry != 0 && G(28) != kYa)
            AgreeVerbWithSubject(c, g.subjectEntry, g, w.v1, g.subjectNumber);
        AdverbAfterVerb();
        Adverbials(w.clauseFirst, w.clauseLast, g.subjectEntry, g.adverbialMark);
        if (!StrandedPreposition())
            LeadingPrepositionWord();
    }

private:
    char G(int pos) const { return CodePos(g.code.data(), pos); }
    void SetG(int pos, char value) { g.code[static_cast<std::size_t>(pos + 1)] = value; }
    char P(int k, int pos) const { return EntryPos(c, k, pos); }
    char Class(int k) const { return EntryClass(c, k); }
    bool IsNoun(int k) const { return In(Class(k), "nm"); }
    int VerbItem() const { return LastItemOf(c, w.v1); }

    char CaseFromGovernment() const {
        const char government = G(6);
        if (G(15) == 'e' && G(16) != kYa)
            return government == 'f' ? '3' : '0';
        return In(government, "fa") ? '4' : government;
    }

    // The negated «есть» («нет»: the genitive it governs, 0xE9 at position 7 and the negation
    // mark at 13) after a noun that the driver took as its subject: a genitive subject before
    // the verb, which the driver allows for a negated verb («Книги нет.», «Брата нет дома.»).
    bool GenitiveBeforeNegatedBe() const {
        const int k = w.candidate1;
        if (!(G(7) == kNegatedBe && G(13) == kYa && G(6) == '2' && w.mark1 == kChosen && k > 0 &&
              k < w.v1 && In(Class(k), "nm") && (k == 1 || Class(k - 1) != 'p')))
            return false;
        // A comma between is no such subject: «Нет, нет и нет!» is the answer three times.
        for (int e = k + 1; e < w.v1; ++e)
            if (IsPunctuation(Class(e)))
                return false;
        return true;
    }

    // The negated past of «быть» («не было»: 'b' at position 5, the negation mark at 13) after
    // a genitive pronoun that the subject choice took as its subject. The driver has set its
    // case letter to the nominative, but its English is still the oblique form ("Me was not
    // at home."); it takes its nominative form as before «нет» ("I was not at home.").
    bool GenitivePronounBeforeNegatedPast() const {
        const int k = w.candidate1;
        return G(5) == 'b' && G(13) == kYa && w.mark1 == kChosen && g.subjectEntry == k && k > 0 &&
               k < w.v1 && Class(k) == 'm' && (k == 1 || Class(k - 1) != 'p');
    }

    // The subject choice took that genitive as the subject before the verb, where the rules
    // of the negated «есть» never look (they read a subject after the verb), and the verb kept
    // its own text "no" ("The book no."). The noun before «нет» is the thing spoken of: with a
    // word after the verb in its clause it is the subject of "be" with "not" («Брата нет
    // дома.» "The brother is not at home."); alone with the verb it goes behind it and is chosen
    // there, so that those rules give "there is no" as for «Сегодня нет урока» («Книги нет.»
    // "There is no book.").
    void GenitiveBehindNegatedBe() {
        if (w.mark1 != kChosen || g.subjectEntry != w.candidate1)
            return;
        const int next = w.v2 + 1;
        const bool wordAfter = next <= w.clauseLast && IsEntry(next) && !IsPunctuation(Class(next));
        if (Class(w.candidate1) == 'm') {
            // A pronoun is the subject in its nominative form ("He is not at home."); alone
            // with the verb it is left as it is, since "there is no him" is no English.
            if (!wordAfter)
                return;
            MakeSubject(c, w.candidate1, '1', w.mark1, w.mark2, w.candidate1, w.candidate1End,
                        w.searchLast, g);
        }
        if (wordAfter) {
            MakeBeGroup(c, nullptr, w.v2, 1, g.subjectNumber, g, w.v2);
            char word[] = "not";
            AppendWordToGroups(c, FirstItemOf(c, w.v2), word, kFixedParadigm, 0);
            return;
        }
        const int subject = w.candidate1;
        if (!Move(subject, subject + 1, w.v2))
            return;
        w.candidate2 = g.subjectEntry;
        w.candidate1 = 0;
        w.mark1 = ' ';
        w.mark2 = kChosen;
    }

    bool IsQNominal(int k) const {
        const char c0 = P(k, rupair::kCodeClass);
        const char c27 = P(k, rupair::kCodeClassCharacter);
        if (P(k, 5) == 'q' && (In(c0, "am") || In(c27, "am")))
            return true;
        return (c0 == 'n' || c27 == 'n') && P(k, 25) == 'q';
    }

    // Moves entries s..f-1 behind entry l; the verb entries, candidates,
    // subject and complement slots follow their entries. Refused runs
    // change nothing, not even the capital mark of entry s.
    bool Move(int s, int f, int l) {
        if (s < 1 || !IsEntry(s))
            return false;
        const char mark = c.orderCodes[static_cast<std::size_t>(s)][30];
        if (SwapOrderBlocks(c, s, f, l, w.sentenceStart) == 0) {
            c.orderCodes[static_cast<std::size_t>(s)][30] = mark;
            return false;
        }
        const int length = f - s;
        const int rise = l - f + 1;
        auto follow = [&](int &x) {
            if (x >= s && x < f)
                x += rise;
            else if (x >= f && x <= l)
                x -= length;
        };
        for (int *x : {&w.v1, &w.v2, &w.candidate1, &w.candidate2, &g.slots.objectEntry,
                       &g.slots.indirectEntry, &g.slots.prepositionalEntry, &g.slots.secondEntry})
            follow(*x);
        int subject = g.subjectEntry;
        follow(subject);
        g.subjectEntry = static_cast<std::int16_t>(subject);
        return true;
    }

    void Adverbials(int first, int last, int subject, char adverbialMark) {
        ClauseComplements clause;
        clause.sentenceStart = w.sentenceStart;
        clause.first = first;
        clause.last = last;
        clause.skipFirst = w.skipFirst;
        clause.skipLast = w.skipLast;
        clause.group = &g;
        clause.subjectEntry = subject;
        clause.subjectCode = w.outCode;
        clause.objectEntry = g.slots.objectEntry;
        clause.indirectEntry = g.slots.indirectEntry;
        clause.prepositionalEntry = g.slots.prepositionalEntry;
        clause.secondEntry = g.slots.secondEntry;
        clause.lastVerbEntry = w.v2;
        clause.firstVerbEntry = w.v1;
        clause.passOn = static_cast<unsigned char>(w.passOn);
        clause.adverbialMark = adverbialMark;
        clause.mode = w.mode;
        CompleteClauseComplements(c, clause);
    }

    void ComplementsAfter(char mark2, int subject, std::int32_t noSubjectPromoted) {
        regenmod::ComplementsAfter after;
        after.sentenceStart = w.sentenceStart;
        after.first = w.v2 + 1;
        after.last = w.clauseLast;
        after.skipFirst = w.skipFirst;
        after.skipLast = w.skipLast;
        after.firstVerbEntry = w.v1;
        after.governingVerbEntry = w.v2;
        after.mark2 = mark2;
        after.subjectEntry = subject;
        after.subjectCode = w.outCode;
        after.noSubjectPromoted = noSubjectPromoted;
        after.mode = w.mode;
        after.adverbialMark = g.adverbialMark;
        after.passOn = static_cast<unsigned char>(w.passOn);
        AssignComplementsAfter(c, g, after);
    }

    void InfinitiveGroup() {
        ComplementsAfter(' ', 0, 1);
        Adverbials(w.v2 + 1, w.clauseLast, 0, g.adverbialMark);
    }

    void LateSubject() {
        if (w.mark2 == 'o' && w.mark1 != 'o' && !In(G(1), "1is2") && !In(G(6), "4fa")) {
            w.mark2 = kChosen;
            w.mark1 = ' ';
            g.subjectEntry = static_cast<std::int16_t>(w.candidate2);
        }
        const int subject = g.subjectEntry;
        g.subjectNumber = subject != 0 ? P(subject, 11) : 'e';
        if (subject != 0)
            std::memcpy(w.outCode + 1, EntryCode(c, subject) + 1, 30);
        else
            std::memset(w.outCode + 1, '0', 30);
    }

    // A first-person verb with its object before it: the object goes
    // behind the verb group.
    void FirstPersonObject() {
        const int v1 = w.v1;
        if (w.mark1 != ' ' || w.mark2 != ' ' || G(6) == '0' || v1 == w.clauseFirst ||
            w.mode == 'w' || G(1) != '1' || v1 <= 1)
            return;
        const int noun = v1 - 1;
        if (!IsNoun(noun) || !EntryAgrees(c, noun, g.requiredCase, 2) || Class(noun - 1) == 'p')
            return;
        Move(noun, v1, w.v2);
    }

    void Complements() {
        int place = 0;
        AssignComplementsBefore(c, w.sentenceStart, w.clauseFirst, w.v1 - 1, w.skipFirst,
                                w.skipLast, g.code.data(), w.mark1, g.subjectEntry, g.slots,
                                g.adverbialMark, w.v1, place);
        ComplementsAfter(w.mark2, g.subjectEntry, g.noSubjectPromoted);
    }

    // The last entry of a run that ends before V1, leaving an adverb that
    // stands directly before the verb (and after no conjunction) in place.
    int RunEndBeforeVerb() const {
        if (w.v1 > 1 && Class(w.v1 - 1) == 'd' && Class(w.v1 - 2) != 'c')
            return w.v1 - 2;
        return w.v1 - 1;
    }

    // A complement before the verb goes behind the verb group: the run from
    // it (or its preposition) to the verb when the subject stands before
    // it, to the subject when it stands before the subject.
    void MoveComplement(int slot, bool withPreposition, bool beforeSubject) {
        if (slot <= 0 || slot >= w.v1 || IsQNominal(slot))
            return;
        const int start = withPreposition && slot > 1 ? slot - 1 : slot;
        const int subject = g.subjectEntry;
        int end = 0;
        if (subject != 0 && subject < slot)
            end = RunEndBeforeVerb();
        else if (beforeSubject && subject > slot)
            end = w.candidate1 - 1;
        else if (w.mode == 'w')
            end = beforeSubject ? RunEndBeforeVerb() : w.v1 - 1;
        else
            return;
        Move(start, end + 1, w.v2);
    }

    ExperiencerClause Clause() const {
        ExperiencerClause clause;
        clause.v1 = w.v1;
        clause.v2 = w.v2;
        clause.searchFirst = w.searchFirst;
        clause.searchLast = w.searchLast;
        clause.clauseFirst = w.clauseFirst;
        clause.candidate1 = w.candidate1;
        clause.candidate1End = w.candidate1End;
        clause.candidate2 = w.candidate2;
        clause.placeAfter = w.placeAfter;
        clause.sentenceStart = w.sentenceStart;
        clause.mark1 = w.mark1;
        clause.mark2 = w.mark2;
        clause.mode = w.mode;
        clause.negativePronounSubject = w.negativePronounSubject;
        return clause;
    }
    void TakeClause(const ExperiencerClause &clause) {
        w.v1 = clause.v1;
        w.v2 = clause.v2;
        w.candidate1 = clause.candidate1;
        w.candidate1End = clause.candidate1End;
        w.candidate2 = clause.candidate2;
        w.placeAfter = clause.placeAfter;
        w.mark1 = clause.mark1;
        w.mark2 = clause.mark2;
        w.mode = clause.mode;
    }

    void SubjectAfterVerb() {
        ComplementSlots &slots = g.slots;
        const bool objectBefore = slots.objectEntry > 0 && slots.objectEntry < w.v1;
        const bool indirectBefore = slots.indirectEntry > 0 && slots.indirectEntry < w.v1;
        const bool prepositionalBefore =
            slots.prepositionalEntry > 0 && slots.prepositionalEntry < w.v1;
        const bool activeVoice = !In(G(15), platform::oem866("eфa").data());
        ExperiencerClause clause = Clause();
        if ((objectBefore || (G(14) == '0' && slots.objectEntry == 0 && prepositionalBefore)) &&
            activeVoice && In(G(7), platform::oem866("0и").data())) {
            PromoteInstrumentalAgent(c, g, clause);
        } else if (G(15) == 'e' || In(G(7), kExperiencerLetters.data()) || G(0) == kEd) {
            if (RestructureExperiencerVerb(c, g, clause) == 0)
                PlaceVerbAfterSubject(c, g, clause);
        } else if (slots.objectEntry == 0 && indirectBefore && G(5) != kYa &&
                   G(16) != static_cast<char>(platform::oem866("ы")[0]) && activeVoice) {
            PromoteInstrumentalAgent(c, g, clause);
        } else if (slots.objectEntry == 0 && indirectBefore && G(15) == kEf &&
                   G(5) == static_cast<char>(platform::oem866("н")[0])) {
            MakeSubject(c, slots.indirectEntry, '3', clause.mark1, clause.mark2, clause.candidate1,
                        clause.candidate1End, clause.searchLast, g);
            SetVerbWithAuxiliary(c, clause.v1, g.code.data(), g.subjectNumber, g.savedWord.data(),
                                 1);
            slots.indirectEntry = 0;
        } else {
            PlaceVerbAfterSubject(c, g, clause);
        }
        TakeClause(clause);
    }

    // The complements in English order; false when the group has no subject.
    bool ComplementOrder() {
        if (w.mark1 == kChosen || w.mode == 'w' || G(0) == 'i' || G(7) == kEd) {
            MoveComplement(g.slots.indirectEntry, false, true);
            MoveComplement(g.slots.objectEntry, false, false);
            MoveComplement(g.slots.prepositionalEntry, true, true);
            return g.subjectEntry != 0 || w.mark1 == kChosen;
        }
        if (w.mark2 == kChosen) {
            SubjectAfterVerb();
            return true;
        }
        return g.subjectEntry != 0;
    }

    bool IsFirstPersonPronoun(int k, const char *classes) const {
        return In(Class(k), classes) && P(k, 2) == '1';
    }

    void PronounSubject() {
        const int v1 = w.v1;
        if (IsFirstPersonPronoun(v1 + 1, "m") || IsFirstPersonPronoun(v1 - 1, "m0") || G(1) != '1')
            return;
        if (G(3) == 'p') {
            const char *word = "we";
            if (v1 > 1 && Class(v1 - 1) == ',' && Class(v1 + 1) == ',' && In(G(16), "0 ")) {
                std::memcpy(w.outCode + 1, "m11p0000000000000000000000m", 27);
            } else {
                std::memcpy(w.outCode + 1, "m11p00000000000000000000000m", 28);
                if (G(2) == 'f' && !In(G(15), platform::oem866("eф").data()) && w.mode != 'j' &&
                    v1 == 1) {
                    RemoveFirstWordOfItem(c, VerbItem());
                    word = "let's";
                }
            }
            PrependWordAtEntry(c, v1, word, kFixedParadigm, 0);
            SetG(1, '0');
            return;
        }
        SetG(1, '0');
        std::memcpy(w.outCode + 1, "m11e00000000000000000000000m", 28);
        const int item = VerbItem();
        PairTriple *pair = ItemPair(c, item, 1);
        if (pair != nullptr && pair->paradigm == FlexBound(17) + 70 && G(2) == 'r') {
            const char *text = ItemTextOr(c, item);
            const char *amp = std::strchr(text, '&');
            const std::string am = amp == nullptr ? std::string("am#") : "am" + std::string(amp);
            if (ReplaceItemText(c, item, am.c_str()) != 0) {
                pair->paradigm = kFixedParadigm;
                pair->form = 0;
            }
        }
        PrependWordAtEntry(c, v1, "I", kFixedParadigm, 0);
    }

    void AdverbAfterVerb() {
        const int adverb = w.v1 - 1;
        if (w.v1 <= 1 || Class(adverb) != 'd')
            return;
        if (P(adverb, 3) != '0' ||
            ((P(adverb, 7) == 'c' || P(adverb, 22) == 'c') && Class(adverb - 1) != 'c'))
            Move(adverb, w.v1, w.clauseLast - 1);
    }

    // Puts word at the clause end: before the clause's closing punctuation
    // or the punctuation after it, else after every alternative of the
    // clause's last item.
    void WordToClauseEnd(const std::string &word) {
        int target = 0;
        if (IsPunctuation(Class(w.clauseLast)))
            target = w.clauseLast;
        else if (w.clauseLast + 1 <= c.orderLength && IsPunctuation(Class(w.clauseLast + 1)))
            target = w.clauseLast + 1;
        std::array<char, kSlotTextSize> buffer{};
        word.copy(buffer.data(), std::min(word.size(), static_cast<std::size_t>(kMaxTextLength)));
        if (target != 0) {
            const int item = LastItemOf(c, target);
            const std::span<char> text = ItemText(c, item);
            const PairTriple *pair = ItemPair(c, item, 1);
            if (!text.empty() && pair != nullptr)
                PrefixWordToText(buffer.data(), text, pair->paradigm);
            return;
        }
        AppendWordToGroups(c, LastItemOf(c, w.clauseLast), buffer.data(), kFixedParadigm, 0);
    }

    // A relative clause that begins with a preposition ends with its word.
    bool StrandedPreposition() {
        const int k = w.clauseFirst;
        if (CodePos(w.introducerCode, rupair::kCodeClass) != 'p' || !IsQNominal(k + 1) || k <= 2 ||
            Class(k - 2) != 'm' || P(k - 2, 5) != 'w' || G(4) == kEf)
            return false;
        if (!(g.slots.prepositionalEntry == k + 1 ||
              (CodePos(w.introducerCode, 7) != static_cast<char>(platform::oem866("л")[0]) &&
               (w.clauseLast == w.v2 || w.clauseLast == w.v2 + 1))))
            return false;
        const int item = LastItemOf(c, k);
        std::string word = ItemTextOr(c, item);
        if (!word.empty())
            word.pop_back();
        WordToClauseEnd(word);
        ReplaceItemText(c, item, "#");
        return true;
    }

    void LeadingPrepositionWord() {
        const int k = w.clauseFirst;
        if (!IsQNominal(k) || P(k, 24) != 'p' || G(4) == kEf || k == g.slots.indirectEntry)
            return;
        const int item = FirstItemOf(c, k);
        const std::string text = ItemTextOr(c, item);
        const std::size_t blank = text.find(' ');
        if (blank == std::string::npos)
            return;
        WordToClauseEnd(text.substr(0, blank));
        ReplaceItemText(c, item, text.substr(blank + 1).c_str());
    }

    SynthesisContext &c;
    ModalTenseWork &w;
    VerbGroupState &g;
};

} // namespace

void ChooseModalAndTense(SynthesisContext &context, ModalTenseCall call) {
    const int length = std::clamp<int>(context.orderLength, 0, kOrderCapacity);
    if (context.workArea == nullptr || call.groupCode == nullptr || call.firstVerbEntry < 1 ||
        call.firstVerbEntry > length || call.lastVerbEntry < call.firstVerbEntry ||
        call.lastVerbEntry > length)
        return;
    // Entries past the sentence read as its end entry and are never moved.
    auto bound = [length](int k) { return std::clamp(k, 0, length); };
    std::array<char, kOrderCodeSize> ownCode{};
    ModalTenseWork work;
    work.sentenceStart = call.sentenceStart;
    work.outCode = call.outCode != nullptr ? call.outCode : ownCode.data();
    work.v1 = call.firstVerbEntry;
    work.v2 = call.lastVerbEntry;
    work.clauseFirst = bound(call.clauseFirst);
    work.clauseLast = bound(call.clauseLast);
    work.candidate1 = bound(call.candidate1);
    work.candidate2 = bound(call.candidate2);
    work.candidate1End = bound(call.candidate1End);
    work.placeAfter = bound(call.placeAfter);
    work.searchFirst = bound(call.searchFirst);
    work.searchLast = bound(call.searchLast);
    work.skipFirst = call.skipFirst < 1 ? 0 : bound(call.skipFirst);
    work.skipLast = bound(call.skipLast);
    work.mode = call.mode;
    work.mark1 = call.mark1;
    work.mark2 = call.mark2;
    work.introducerCode = call.introducerCode;
    work.passOn = call.passOn;

    VerbGroupState group;
    std::memcpy(group.code.data() + 1, call.groupCode + 1, 30);
    group.code[0] = 0;
    group.adverbialMark = ' ';
    group.slots = {};
    group.subjectEntry = 0;
    group.noSubjectPromoted = 1;
    Chooser(context, work, group).Run();
}

void PrefixShould(SynthesisContext &context, int entry, VerbGroupState &group) {
    const int item = LastItemOf(context, entry);
    if (!IsEditableItem(context, item))
        return;
    const std::int16_t base = FlexBound(17);
    for (int j = 1; j < kSlotTriples; ++j) {
        PairTriple *pair = ItemPair(context, item, j);
        if (pair != nullptr && pair->paradigm > base && pair->paradigm < 31000) {
            pair->form = 1;
            break;
        }
    }
    PrefixRawText(context, item, "should ");
    group.code[17] = 'm';
}

int NegativeForAnyPronoun(SynthesisContext &context, int entry) {
    const int item = FirstItemOf(context, entry);
    if (!IsEditableItem(context, item))
        return 0;
    const char *text = ItemTextOr(context, item);
    const std::int16_t noun = static_cast<std::int16_t>(FlexBound(15) + 2);
    if (std::strcmp(text, "any#") == 0)
        SetItemTranslation(context, item, kFixedParadigm, 0, "no");
    else if (std::strcmp(text, "anything#") == 0)
        SetItemTranslation(context, item, noun, 1, "nothing");
    else if (std::strcmp(text, "anybody#") == 0)
        SetItemTranslation(context, item, noun, 1, "nobody");
    else
        return 0;
    return 1;
}

} // namespace regenmod
