#include "wordclass/sentence_walk.h"

#include "clause/clause_groups.h"
#include "clause/clause_transfer.h"
#include "clause/final_pass.h"
#include "frame/clause_state.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/class_cdp.h"
#include "wordclass/class_ems.h"
#include "wordclass/class_g.h"
#include "wordclass/class_j.h"
#include "wordclass/class_that.h"
#include "wordclass/function_words.h"
#include "wordclass/homonyms_xyz.h"
#include "wordclass/infinitive_particle.h"
#include "wordclass/noun_items.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = 32000;
constexpr char kAF = '\xAF';
constexpr std::size_t kCodeCopy = feframework::kCodeAreaSize - 1;

// What an item outside the chunk reads as: class byte 0 and nothing else.
constexpr std::array<char, feframework::kCodeAreaSize> kNoItem{};

// French texts of the two triggers that compare a word with a fixed one. No such word is
// known to the engine, so neither trigger fires.
constexpr std::array<std::string_view, 0> kConditionalOpenerTexts{};
constexpr std::array<std::string_view, 0> kNegationPrefixes{};

bool Listed(std::string_view text, const auto &list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The code of item k for the walk's reads: items 0..count, the others as no item.
const char *CodeOf(const TranslationContext &context, int k) {
    if (context.sentenceItems == nullptr || k < 0 || k > context.itemCount ||
        k >= kSentenceItemSlots)
        return kNoItem.data();
    return (*context.sentenceItems)[static_cast<std::size_t>(k)].code;
}
char ClassOf(const TranslationContext &context, int k) {
    return CodeOf(context, k)[0];
}
char SubOf(const TranslationContext &context, int k) {
    return CodeOf(context, k)[1];
}
// The zero byte is never a member.
bool In(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Item k to write, null outside 1..count.
SentenceItem *Writable(TranslationContext &context, int k) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, k) == 0)
        return nullptr;
    return &(*context.sentenceItems)[static_cast<std::size_t>(k)];
}
void SetCode(TranslationContext &context, int k, int p, char c) {
    if (SentenceItem *item = Writable(context, k))
        item->code[p] = c;
}

void Commit(TranslationContext &context, int i) {
    if (SentenceItem *item = Writable(context, i))
        CommitItem(context, item->code, i, i);
}

void SetClauseStart(TranslationContext &context, int value) {
    context.clause.clauseStartItem = static_cast<std::int16_t>(value);
    context.clause.groupEnd[0] = static_cast<std::int16_t>(value);
}

int ClauseEndEntry(const TranslationContext &context) {
    const int cursor = context.walk.clauseEndCursor;
    if (cursor < 1 || cursor >= static_cast<int>(context.presyntax.clauseEnds.size()))
        return 0;
    return context.presyntax.clauseEnds[static_cast<std::size_t>(cursor)];
}

// The item of sequence entry e; 0 outside the sequence.
int SequenceItem(const TranslationContext &context, int e) {
    if (e < 1 || e > context.clause.sequenceLength || e > kSequenceCapacity)
        return 0;
    return context.clause.sequenceItem[static_cast<std::size_t>(e)];
}
// Entry a (1-based) of the verb-group list.
int VerbEntry(const ClauseState &clause, int a) {
    return clause.boundary[static_cast<std::size_t>(a - 1)];
}
int VerbEntryCount(const ClauseState &clause) {
    return std::clamp<int>(clause.boundaryCount, 0, kBoundaryCapacity);
}
// The item of the last verb-group entry, 0 when the list is empty.
int LastVerbItem(const TranslationContext &context) {
    const int n = VerbEntryCount(context.clause);
    return n == 0 ? 0 : SequenceItem(context, VerbEntry(context.clause, n));
}

void OpenCurrentClause(TranslationContext &context) {
    OpenClause(context, context.clause.clauseCount, context.walk.openerClass,
               context.walk.openerValue);
}

// The clause passes on the clause (start, end].
void RunClausePasses(TranslationContext &context, int end, int start) {
    if (context.walk.verbCandidateCount != 0)
        PrepareClauseGroups(context);
    BuildClauseGroups(context, end, start);
    TransferClause(context, end, start);
    FinishClauseTransfer(context, start, end);
}

// The clause ends at a sentence mark at item i: the mark is its last unit.
void CloseClauseAtMark(TranslationContext &context, int i) {
    const int start = context.clause.clauseStartItem;
    OpenCurrentClause(context);
    Commit(context, i);
    if (i != start)
        RunClausePasses(context, i, start);
}

// The clause ends before item i, or after the last item.
void CloseClauseBefore(TranslationContext &context, int end) {
    const int start = context.clause.clauseStartItem;
    OpenCurrentClause(context);
    RunClausePasses(context, end, start);
}

void StartWalk(TranslationContext &context) {
    ClauseState &clause = context.clause;
    WalkState &walk = context.walk;
    clause.lastVerbEntry = 0;
    clause.groupCount = 0;
    SetClauseStart(context, 0);
    walk.verbCandidateCount = 0;
    clause.clauseCount = 0;
    clause.sequenceLength = 0;
    clause.clauseStart[0] = 1;
    walk.clauseEndCursor = 2;
    if (context.sentenceItems != nullptr) {
        char *sentinel = (*context.sentenceItems)[0].code;
        std::memcpy(sentinel, DefaultCodeString(), kCodeCopy);
        sentinel[kCodeCopy] = '\0';
    }
    clause.boundaryCount = 0;
    walk.clauseVerbItem = 0;
    walk.openerClass = '0';
    walk.openerValue = 0;
}

// The corrections made to an item's code before it is dispatched.
void CorrectItem(TranslationContext &context, int i) {
    if (SentenceItem *item = Writable(context, i)) {
        char *code = item->code;
        if (code[0] == 'm' && code[1] == '3')
            code[192] = 'd';
        else if (code[0] == '0' && code[1] == 't' && code[3] == 'e')
            code[192] = 'c';
    }
}

void RecodeConditionalVerb(TranslationContext &context, int i) {
    if (i <= 1 || ClassOf(context, i) != 'i')
        return;
    bool recode = false;
    const int verb = LastVerbItem(context);
    if (VerbEntryCount(context.clause) > 0 && In(CodeOf(context, verb)[16], "gv"))
        recode = true;
    if (const SentenceItem *opener = Writable(context, context.clause.clauseStartItem + 1))
        recode = recode || Listed(opener->text, kConditionalOpenerTexts);
    if (recode) {
        SetCode(context, i, 0, 'v');
        SetCode(context, i, 5, 'm');
        SetCode(context, i, 6, 'r');
        SetCode(context, i, 7, 'i');
    }
}

void RecodeParticipleAndGerund(TranslationContext &context, int i) {
    if (ClassOf(context, i) == 'z' && SubOf(context, i) == '6')
        SetCode(context, i, 0, 'v');
    if (Writable(context, i) != nullptr && ClassOf(context, i) == 'z' &&
        CodeOf(context, i)[12] == 'g' &&
        !(i + 1 <= context.itemCount && ClassOf(context, i + 1) == 'p')) {
        SetCode(context, i, 0, 'v');
        SetCode(context, i, 3, '9');
    }
}

void CommaRule(TranslationContext &context, int i) {
    const int start = context.clause.clauseStartItem;
    if ((ClassOf(context, start + 1) == 'g' && SubOf(context, start + 1) == '?') ||
        (ClassOf(context, start + 2) == 'g' && SubOf(context, start + 2) == '?'))
        CommaBeforeGRule(context, i, start, &context.walk.openerClass);
    if (ClassOf(context, i - 1) == 'a' &&
        (In(ClassOf(context, i + 1), "ac") || In(SubOf(context, i + 1), "8v"))) {
        SetCode(context, i, 0, 'c');
    } else if (ClassOf(context, i + 1) == 'c' && CodeOf(context, i + 1)[4] != 'c') {
        SetCode(context, i, 0, 'c');
        SetCode(context, i, 1, ',');
    }
    Commit(context, i);
}

void NegationParticle(TranslationContext &context, int i) {
    std::array<char, 4> &compare = context.walk.negationCompare;
    compare.fill('\0');
    if (VerbEntryCount(context.clause) > 0)
        if (const SentenceItem *verb = Writable(context, LastVerbItem(context)))
            std::memcpy(compare.data(), verb->text, strnlen(verb->text, 3));
    if (IsClauseEnd(context, i + 1) != 0) {
        const bool prefix = Listed(std::string_view(compare.data()), kNegationPrefixes);
        if (SentenceItem *item = Writable(context, i))
            std::strcpy(item->text, prefix ? "@#" : "non#");
    }
    Commit(context, i);
}

// An infinitive after a verb and the word "that" takes the verb form after a que-link.
void InfinitiveAfterVerbAndAF(TranslationContext &context, int i) {
    const int v = LastVerbItem(context);
    for (int j = i - 1; j >= v - 1 && j >= 1; --j) {
        if (ClassOf(context, j) == kAF && ClassOf(context, j - 1) == 'v' &&
            In(CodeOf(context, j - 1)[16], "aghiv")) {
            if (SentenceItem *item = Writable(context, i)) {
                item->code[0] = 'v';
                std::memcpy(item->code + 4, "3epi", 4);
                item->formCodes[0] = MapFormCode(item->paradigms[0], item->formCodes[0], 9);
            }
        }
    }
}

// Whether the plain form at i stands right after its subject, adverbs between them passed
// over: a personal pronoun of the subject case other than the third person singular, a
// relative word right before it ("who sleep"), or, when the clause has no verb group yet, a
// noun that no preposition governs. After a verb group of the clause a pronoun counts only
// when it opens a joined clause ("and they sleep"), a clause after a link word ("says that we
// sleep", "when they sleep") or the clause that a verb before it takes as its complement
// ("says we sleep": 'b', 'g', 't', 'c' or 'v' at position 16 of the verb's code), and a noun
// only when its group opens a joined clause or one after a link word ("and the cats eat").
bool PlainFormFollowsItsSubject(TranslationContext &context, int i, int start, bool afterVerb) {
    if (i <= start + 1 || Writable(context, i) == nullptr || CodeOf(context, i)[3] != '\xE9')
        return false;
    int s = i - 1;
    while (s > start + 1 && ClassOf(context, s) == 'd')
        --s;
    const char *subject = CodeOf(context, s);
    if (subject[0] == 'j' && subject[1] == 'j' && s == i - 1)
        return true;
    if (subject[0] == 'm') {
        if (subject[5] != 'r' || (subject[3] == 'e' && subject[4] == '3'))
            return false;
        if (!afterVerb)
            return true;
        if (s <= start + 1)
            return false;
        const char *before = CodeOf(context, s - 1);
        return In(before[0], "c,j\xAF") || (In(before[0], "vi") && In(before[16], "bgtcv"));
    }
    if (subject[0] != 'n')
        return false;
    if (afterVerb) {
        // After a verb group a noun counts when its group opens a joined clause or a clause
        // after a link word ("and the cats eat", "when the cats eat"): only its article,
        // determiner and adjectives stand between it and that word.
        int k = s - 1;
        while (k > start + 1 && In(ClassOf(context, k), "tsa"))
            --k;
        return k > start && In(ClassOf(context, k), "cj\xAF");
    }
    // The clause has a subject when one of its nouns up to s is governed by no preposition:
    // "The dogs of John sleep.", "In the house the cats sleep.", not "In the house sleep".
    bool governed = false;
    for (int k = start + 1; k <= s; ++k) {
        const char c = ClassOf(context, k);
        if (c == 'p') {
            governed = true;
        } else if (c == 'n') {
            if (!governed)
                return true;
            governed = false;
        }
    }
    return false;
}

// The English plain form is also the present of every person but the third singular: after
// its subject it takes the present reading and heads a finite verb group.
void TakePresentReading(TranslationContext &context, int i) {
    SetCode(context, i, 0, 'v');
    SetCode(context, i, 3, '0');
}

void VerbRule(TranslationContext &context, int &i, bool subClassTest) {
    if (subClassTest && SubOf(context, i) == '5') {
        if (SubOf(context, i + 1) == 'p') {
            if (Writable(context, i + 1) != nullptr)
                KeepReadingV(context, static_cast<std::int16_t>(i + 1));
        } else if (ClassOf(context, i + 1) == 'f' && SubOf(context, i + 2) == 'p') {
            if (Writable(context, i + 2) != nullptr)
                KeepReadingV(context, static_cast<std::int16_t>(i + 2));
        } else if (ClassOf(context, i + 1) == 'm' && In(CodeOf(context, i + 1)[5], "rm") &&
                   SubOf(context, i + 2) == 'p') {
            // The question order: "do" and its subject pronoun before the word ("Do you like
            // it?"), which is the verb the question asks about, as after "do" itself.
            if (Writable(context, i + 2) != nullptr)
                KeepReadingV(context, static_cast<std::int16_t>(i + 2));
        }
    }
    HandleVerbItem(context, &i, &context.walk.clauseVerbItem, context.clause.clauseStartItem);
}

void PronounSRules(TranslationContext &context, int i) {
    if (Writable(context, i) != nullptr && CodeOf(context, i)[4] == 's') {
        static constexpr char kThat[] = {kAF, '\0'};
        const int j = FindNeighbourByFeature(context, i, 2, 15, 0, 1, kThat);
        if (j != 0) {
            const bool prepositionBefore =
                Writable(context, j - 1) != nullptr && ClassOf(context, j - 1) == 'p';
            const bool endAfter =
                Writable(context, j + 1) != nullptr && In(ClassOf(context, j + 1), "v.?!;");
            if (!prepositionBefore && !endAfter)
                if (SentenceItem *item = Writable(context, j))
                    std::memcpy(item->code, "jj000", 5);
        }
    }
    if (i >= 3 && Writable(context, i - 2) != nullptr && CodeOf(context, i)[4] == 'o' &&
        ClassOf(context, i - 1) == 'c' && ClassOf(context, i - 2) == 'a')
        SetCode(context, i, 0, 'a');
    if (SubOf(context, i) == 'm' && Writable(context, i + 1) != nullptr &&
        ClassOf(context, i + 1) == 's') {
        if (SentenceItem *item = Writable(context, i)) {
            DropAdjectiveVariants(context, static_cast<std::int16_t>(i));
            std::memcpy(item->code, "m00e3op", 7);
        }
    }
}

void ArticleRules(TranslationContext &context, int &i) {
    const char next = ClassOf(context, i + 1);
    if ((next == 'a' || SubOf(context, i + 1) == '9') && CodeOf(context, i + 1)[8] == 's' &&
        !In(ClassOf(context, i + 2), "nxycage") && !In(SubOf(context, i + 2), "289\xA1")) {
        // A superlative without a noun: the adjective takes the article's place.
        const int article = i;
        ++i;
        if (SentenceItem *item = Writable(context, i)) {
            KeepReadingA(context, static_cast<std::int16_t>(i));
            item->code[2] = 's';
            CommitItem(context, item->code, article, i);
        }
        return;
    }
    if (next == 'h') {
        SetCode(context, i, 0, 's');
        SetCode(context, i, 9, 't');
    } else if (IsClassTFollower(context, i + 1) != 0) {
        for (int j = i + 3; j <= i + 15 && j <= context.itemCount; ++j) {
            if (IsClassTFollower(context, j + 1) != 0 && ClassOf(context, j - 1) == ',') {
                DropCorrelativeArticles(context, i, j);
                break;
            }
        }
    }
    Commit(context, i);
}

void DefaultRule(TranslationContext &context, int i) {
    const int start = context.clause.clauseStartItem;
    if (IsClauseEnd(context, i) != 0) {
        if (!(i == start + 1 && ClassOf(context, i) == '.'))
            CloseClauseAtMark(context, i);
        // An empty clause ("?." ) is skipped without a pass.
        SetClauseStart(context, i);
        return;
    }
    const char c = ClassOf(context, i);
    if ((c == '\xE9' || c == '[') && i == start + 1)
        SetClauseStart(context, i);
    Commit(context, i);
}

void Dispatch(TranslationContext &context, int &i) {
    WalkState &walk = context.walk;
    const int start = context.clause.clauseStartItem;
    const char c = ClassOf(context, i);
    switch (c) {
    case ',':
        CommaRule(context, i);
        break;
    case '0':
        HandleFunctionWord(context, &i, start, &walk.openerClass, &walk.openerValue, 0);
        break;
    case '=': {
        const SentenceItem *item = Writable(context, i);
        const std::string_view text = item == nullptr ? "" : item->text;
        if (text == "=#" || text == "\"=#" || text == "(=#")
            Commit(context, i);
        else
            HandleInfinitiveParticle(context, &i, &walk.clauseVerbItem);
        break;
    }
    case 'a':
        if (ClassOf(context, i + 1) == 'h')
            SetCode(context, i, 0, 's');
        Commit(context, i);
        break;
    case 'c':
        HandleClassC(context, i, walk.clauseVerbItem);
        break;
    case 'd':
        HandleClassD(context, i, start);
        break;
    case 'e':
        HandleClassE(context, i, start, &walk.clauseVerbItem);
        break;
    case 'f':
        NegationParticle(context, i);
        break;
    case 'g':
        HandleClassG(context, &i, &walk.openerClass, start, &walk.clauseVerbItem);
        break;
    case 'h': {
        const char *previous = CodeOf(context, i - 1);
        if (ClassOf(context, i + 1) != 'n' && previous[0] == 'n' &&
            (previous[6] == '\xEF' || In(previous[5], "c1")))
            SetCode(context, i, 0, '0');
        Commit(context, i);
        break;
    }
    case 'i':
        if (VerbEntryCount(context.clause) > 0) {
            if (PlainFormFollowsItsSubject(context, i, start, true))
                TakePresentReading(context, i);
            else
                InfinitiveAfterVerbAndAF(context, i);
            VerbRule(context, i, false);
        } else {
            if (PlainFormFollowsItsSubject(context, i, start, false))
                TakePresentReading(context, i);
            VerbRule(context, i, true);
        }
        break;
    case 'v':
        ReadPlainVerbAfterAuxiliary(context, i);
        // A plain form that the clause-taking verb before it recoded as a verb ("says they
        // sleep") is still the present after its subject.
        if (CodeOf(context, i)[3] == '\xE9' && VerbEntryCount(context.clause) > 0 &&
            PlainFormFollowsItsSubject(context, i, start, true))
            TakePresentReading(context, i);
        VerbRule(context, i, true);
        break;
    case 'j':
        HandleClassJ(context, &i, &walk.clauseVerbItem, &walk.openerClass, start,
                     &walk.openerValue);
        break;
    case 'm':
        if (In(CodeOf(context, i)[5], "rm"))
            HandleClassM(context, i, &walk.openerValue, &walk.openerClass);
        else if (CodeOf(context, i)[6] == 'r')
            HandleReflexivePronoun(context, i);
        else
            Commit(context, i);
        break;
    case 'n':
        if (SubOf(context, i) == '7') {
            HandleNounClass7(context, &i);
        } else {
            HandleNounItem(context, i, start);
            Commit(context, i);
        }
        break;
    case 'p':
        HandleClassP(context, i, &walk.clauseVerbItem);
        break;
    case 's':
        PronounSRules(context, i);
        if (SubOf(context, i) == '3')
            HandleClassS(context, i);
        else
            Commit(context, i);
        break;
    case 't':
        ArticleRules(context, i);
        break;
    case 'x':
    case 'y':
    case 'z':
        HandleClassXYZ(context, &walk.clauseVerbItem, i, start);
        if (Writable(context, i) != nullptr && ClassOf(context, i) == '0' &&
            SubOf(context, i) == '8')
            --i;
        break;
    case kAF:
        // "the cats that sleep": after a verb group of the clause, a plain form right behind
        // "that" and a noun is the verb of a relative clause, its present read before "that"
        // is decided.
        if (VerbEntryCount(context.clause) > 0 && ClassOf(context, i - 1) == 'n' &&
            ClassOf(context, i + 1) == 'i' && CodeOf(context, i + 1)[3] == '\xE9' &&
            Writable(context, i + 1) != nullptr)
            TakePresentReading(context, i + 1);
        HandleClassAF(context, i, start, walk.clauseVerbItem, &walk.openerClass, &walk.openerValue);
        break;
    default:
        DefaultRule(context, i);
        break;
    }
}

// A candidate that becomes a verb group: its code becomes a verb template with its features,
// and its sequence position goes into the verb-group list at index a.
void AcceptCandidate(TranslationContext &context, int entry, int a) {
    const int item = SequenceItem(context, entry);
    SentenceItem *target = Writable(context, item);
    if (target == nullptr)
        return;
    const char c = target->code[0];
    if (c != 'z')
        KeepVerbVariants(context, static_cast<std::int16_t>(item));
    char code[feframework::kCodeAreaSize] = {};
    std::memcpy(code, DefaultCodeString(), kCodeCopy);
    code[0] = 'v';
    code[28] = target->code[28];
    code[29] = target->code[29];
    if (c == 'z') {
        code[3] = 'p';
    } else {
        code[3] = 'r';
        if (c == 'x') {
            code[2] = 'e';
        } else {
            code[2] = 'm';
            code[10] = '\xE9';
            AdjustGroupFormCodes(context, item, -35);
        }
    }
    MergeItemFeatures(context, code, item);
    if (code[26] != '2')
        code[26] = '0';
    std::memcpy(target->code, code, kCodeCopy);
    InsertVerbGroupEntry(context.clause, a, static_cast<std::int16_t>(entry));
}

// A candidate that keeps a non-verb reading.
void RejectCandidate(TranslationContext &context, int entry) {
    const int item = SequenceItem(context, entry);
    SentenceItem *target = Writable(context, item);
    if (target == nullptr)
        return;
    const int previous = SequenceItem(context, entry - 1);
    const int next = SequenceItem(context, entry + 1);
    const char sub = target->code[1];
    const auto i16 = static_cast<std::int16_t>(item);
    if (target->code[0] == 'z') {
        DropReadingN(context, i16);
        target->code[0] = 'e';
        if (In(sub, "qnm5i"))
            for (int p = 0; p < feframework::kRecordPairs && target->paradigms[p] != 0; ++p)
                if (IsVerbParadigm(target->paradigms[p]) != 0)
                    target->formCodes[p] = 36;
    } else if (sub == '6') {
        DropReadingV(context, i16);
    } else if (sub == 'v' || sub == 'b') {
        target->code[2] = '0';
        DropReadingV(context, i16);
    } else if (In(sub, "acn")) {
        const char *p = CodeOf(context, previous);
        if (In(p[0], "tpa") || (p[0] == 'v' && p[13] == 'r') || ClassOf(context, next) == 'n') {
            KeepReadingA(context, i16);
        } else {
            KeepReadingD(context, i16);
            target->code[1] = '9';
        }
    }
}

} // namespace

int InsertVerbGroupEntry(ClauseState &clause, int index, std::int16_t value) {
    if (index < 1 || index > kBoundaryCapacity)
        return 0;
    const int count = VerbEntryCount(clause);
    const int at = std::min(index - 1, count);
    // The entry in the last place falls off a full list.
    const int last = std::min(count, kBoundaryCapacity - 1);
    for (int k = last; k > at; --k)
        clause.boundary[static_cast<std::size_t>(k)] =
            clause.boundary[static_cast<std::size_t>(k - 1)];
    clause.boundary[static_cast<std::size_t>(at)] = value;
    clause.boundaryCount = static_cast<std::int16_t>(std::min(count + 1, kBoundaryCapacity));
    return 1;
}

void AppendVerbGroupEntry(ClauseState &clause, std::int16_t value) {
    const int count = VerbEntryCount(clause);
    if (count >= kBoundaryCapacity)
        return;
    clause.boundary[static_cast<std::size_t>(count)] = value;
    clause.boundaryCount = static_cast<std::int16_t>(count + 1);
}

int IsClauseEnd(const TranslationContext &context, int i) {
    if (In(ClassOf(context, i), ".:;?!"))
        return 1;
    return i == ClauseEndEntry(context) ? 1 : 0;
}

void DropCorrelativeArticles(TranslationContext &context, int i, int j) {
    for (const int k : {i, j}) {
        SetItemTranslation(context, k, kLiteral, 0, "");
        SetCode(context, k, 0, 's');
    }
}

void PrepareClauseGroups(TranslationContext &context) {
    ClauseState &clause = context.clause;
    const WalkState &walk = context.walk;
    const int marks = std::min<int>(clause.clauseCount, kClauseStartCapacity);
    const int candidates = std::min<int>(walk.verbCandidateCount, kVerbCandidateCapacity);
    int k = 1;
    int m = 0;
    int a = 1;
    while (m < marks && k <= candidates) {
        const int c = walk.verbCandidates[static_cast<std::size_t>(k)];
        const int lo = clause.clauseStart[static_cast<std::size_t>(m)];
        if (lo >= c) {
            AcceptCandidate(context, c, a);
            ++k;
            continue;
        }
        const int hi = clause.clauseStart[static_cast<std::size_t>(m + 1)];
        if (hi <= c) {
            ++m;
            continue;
        }
        while (a <= VerbEntryCount(clause) && VerbEntry(clause, a) < lo)
            ++a;
        bool accept = false;
        if (a > VerbEntryCount(clause)) {
            accept = true;
        } else {
            const int v = VerbEntry(clause, a);
            if (v >= hi) {
                if (a == VerbEntryCount(clause)) {
                    accept = true;
                } else {
                    const int w = VerbEntry(clause, a + 1);
                    const bool joined =
                        w == v + 1 ||
                        (w == v + 2 && In(ClassOf(context, SequenceItem(context, w - 1)), ",c"));
                    accept = !joined;
                }
            } else if (v >= c) {
                const char candidate = ClassOf(context, SequenceItem(context, c));
                const char verbGender = CodeOf(context, SequenceItem(context, v))[2];
                accept = a == 1 && ClassOf(context, SequenceItem(context, v - 1)) == 'c' &&
                         ((candidate == 'y' && verbGender == 'm') ||
                          (candidate == 'x' && verbGender == 'e'));
            }
        }
        if (accept)
            AcceptCandidate(context, c, a);
        else
            RejectCandidate(context, c);
        ++k;
    }
}

int WalkProgress::Next(int position) {
    if (position > furthest) {
        furthest = position;
        stalls = 0;
        return position;
    }
    if (++stalls <= kWalkStallLimit)
        return position;
    stalls = 0;
    return ++furthest;
}

void AnalyzeSentence(TranslationContext &context) {
    StartWalk(context);
    WalkProgress progress;
    int i = 1;
    while (i <= context.itemCount) {
        CorrectItem(context, i);
        if (i > 1 && i == ClauseEndEntry(context)) {
            ++context.walk.clauseEndCursor;
            if (IsClauseEnd(context, i - 1) == 0) {
                CloseClauseBefore(context, i - 1);
                SetClauseStart(context, i - 1);
            }
        }
        RecodeConditionalVerb(context, i);
        RecodeParticipleAndGerund(context, i);
        Dispatch(context, i);
        i = progress.Next(i + 1);
    }
    if (i > 2 && IsClauseEnd(context, i - 1) == 0 && ClassOf(context, i - 1) == '"' &&
        IsClauseEnd(context, i - 2) != 0)
        return;
    if (i > 1 && IsClauseEnd(context, i - 1) != 0)
        return;
    CloseClauseBefore(context, i - 1);
}

} // namespace efxlat
