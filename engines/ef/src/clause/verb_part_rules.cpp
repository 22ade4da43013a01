#include "clause/verb_part_rules.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clause_rule_words.h"
#include "clause/group_modifiers.h"
#include "clause/level_run_observer.h"
#include "clause/noun_group_rules.h"
#include "clause/preposition_choice.h"
#include "clause/verb_part_run.h"
#include "clause/verb_part_support.h"
#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "platform/oem_literal.h"
#include "wordclass/verb_group_items.h"

#include <cstring>
#include <string>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr std::size_t kTextLimit = feframework::kTranslationLength;
constexpr auto kMeme = platform::oem850("-même");
// The preposition letter of "without" (position 4).
constexpr char kWithout = '\xE6';

bool PlainVerb(const TranslationContext &context, int i) {
    return Valid(context, i) && In(At(context, i, 194), "0 ");
}

// The item's text begins with the word followed by '&' or '#', a blank, byte 1 or nothing.
bool BeginsWithWord(const TranslationContext &context, int i, const char *word) {
    if (!Valid(context, i))
        return false;
    const char *text = TextOf(context, i);
    const std::size_t n = std::strlen(word);
    if (std::strncmp(text, word, n) != 0)
        return false;
    const char next = text[n];
    return next == '\0' || next == '#' || next == '&' || next == ' ' || next == '\x01';
}

// "à" before the second complement of a verb of two complements, and the second complement
// moved behind the first when neither is a pronoun.
void OrderTwoComplements(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int S2 = t.secondComplementGroup;
    const int O = t.complementGroup;
    const auto pronoun = [&](int g) {
        return Valid(context, r.H(g)) && Cls(context, r.H(g)) == 'm';
    };
    if ((O < 1 || O >= S2) && S2 > 1) {
        const int first = r.H(S2 - 1) + 1;
        if (!pronoun(S2)) {
            // Joined by the protected blank, so that a name keeps its capital («à John»).
            if (!BeginsWithWord(context, first, "\x85"))
                verbgroup::PrefixGroupTexts(context, first, "\x85\x01", 0);
        } else {
            Put(context, r.H(S2), 1, '0');
            t.objectCaseLetter = 'a';
        }
    }
    if (S2 > 0 && S2 < O) {
        const int next = r.H(O + 1);
        const bool prepH =
            O + 1 <= r.last && Cls(context, next) == 'p' && At(context, next, 4) == 'h';
        const bool blocked =
            O + 1 <= r.last && Valid(context, next) && In(Cls(context, next), "nji");
        if (!prepH && !blocked && !pronoun(O) && !pronoun(S2)) {
            MoveClauseGroup(context, S2, S2, O);
            // The groups changed places: the complements follow them.
            t.complementGroup = static_cast<std::int16_t>(S2);
            t.secondComplementGroup = static_cast<std::int16_t>(O);
        }
    }
}

// The preposition text a rule found goes before the first part of every alternative of the
// group's first item, joined by the protected blank.
void PlacePrepositionText(VerbPartRun &r, int Z) {
    if (r.prepText.empty())
        return;
    TranslationContext &context = r.context;
    const int F = r.H(Z - 1) + 1;
    if (!Valid(context, F))
        return;
    SentenceItem *item = Item(context, F);
    const std::string text = TextOf(context, F);
    if (text == "#" || text == "@#") {
        std::string joined =
            r.prepText + (text == "#" && item->paradigms[0] != kLiteral ? " #" : "#");
        joined = joined.substr(0, kTextLimit);
        std::memcpy(item->text, joined.c_str(), joined.size() + 1);
    } else {
        verbgroup::PrefixGroupTexts(context, F, (r.prepText + "\x01").c_str(), 0);
    }
    r.prepText.clear();
}

// "any" before the noun of the verb part: in a question, or after a relative word of
// quantity, «des», «une» or «un» by the noun ("Do you have any books?" «des livres»); after
// a negated verb «de» ("not to have any money" «pas d'argent»), or after a preposition
// «aucun», agreeing with the noun ("without any doubt" «sans aucun doute»).
void AnyBeforeNoun(VerbPartRun &r) {
    TranslationContext &context = r.context;
    const int a = r.H(r.Z - 1);
    const int d = a + 1;
    const int h = r.H(r.Z);
    const int verb = r.H(r.V);
    if (!Valid(context, d) || Cls(context, d) != 's' || At(context, d, 4) != 'a' ||
        !Valid(context, verb))
        return;
    // «sans» carries its own negation: "without any book" «sans aucun livre».
    const bool without =
        Valid(context, a) && Cls(context, a) == 'p' && At(context, a, 4) == kWithout;
    if (In(At(context, verb, 26), "0 ") && !without) {
        const SubClauseLevel &level = Level(context, CurrentLevel(context));
        const int A = r.H(level.firstGroup);
        if (QuestionFollows(context, verb) != 0 ||
            (level.linkKind == 'j' && (Sub(context, A) == '\xA8' || At(context, A, 4) == 'w')))
            SetItemTranslation(context, d, kLiteral, 0,
                               At(context, h, 3) == 'm'    ? "des"
                               : At(context, h, 10) == 'f' ? "une"
                                                           : "un");
        return;
    }
    if (!Valid(context, a) || Cls(context, a) != 'p') {
        SetItemTranslation(context, d, kLiteral, 0, "de");
        return;
    }
    SetItemTranslation(context, d, static_cast<std::int16_t>(Tables().bounds.adjectiveBase + 1), 1,
                       "aucun");
    if (SentenceItem *item = Item(context, d))
        item->formCodes[0] =
            AgreeFormSlot(0, item->formCodes[0], At(context, h, 3), At(context, h, 10), 0);
}

// A code position that names no letter: '0', or a blank past the end of a short code.
bool NoLetter(char c) {
    return c == '0' || c == ' ' || c == '\0';
}

// The default rule: a relative word of quantity before an infinitive takes the infinitive's
// preposition, any other group the complement choice of the governing verb.
void DefaultRule(VerbPartRun &r) {
    TranslationContext &context = r.context;
    const int Z = r.Z;
    const int c = r.H(Z - 1);
    if (Valid(context, c) && Cls(context, c) == 'j' && At(context, c, 3) == 'q' &&
        r.C(Z + 1) == 'i') {
        PrepositionText text = {};
        std::int16_t value = 0;
        GovernedPrepositionOfVerb(context, Code(context, r.H(Z + 1)), value, text, Z);
        r.prepText = text;
        if (At(context, c, 4) != 'q')
            if (SentenceItem *item = Item(context, c))
                item->formCodes[0] = 0;
        if (!r.prepText.empty()) {
            const std::string joined =
                (r.prepText + " " + TextOf(context, c)).substr(0, kTextLimit);
            SentenceItem *item = Item(context, c);
            std::memcpy(item->text, joined.c_str(), joined.size() + 1);
            r.prepText.clear();
        }
    } else {
        ChooseComplement(r);
    }
    if (At(context, r.H(Z), 2) == 'f')
        r.t.negationBeforeVerb = 1;
}

// A preposition group Q before the noun or pronoun group: a negative group right after the
// verb negates it, a gerund before the preposition becomes the governing verb, the object
// pronoun takes its case, and a preposition shared by two words joined by a conjunction
// ("for and against the plan") goes to each of them.
void PrepositionRule(VerbPartRun &r, int Q) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    if (At(context, h, 2) == 'f' && At(context, r.H(Q), 4) != kWithout &&
        (Z == r.V + 2 || (Z == r.V + 3 && In(r.C(Z - 2), "ad"))))
        t.negationBeforeVerb = 1;
    if (Cls(context, r.H(Z - 2)) == 'g' && t.governingVerbGroup < Z - 2) {
        if (t.governingVerbGroup >= 0)
            ProcessClauseVerb(context, t.governingVerbGroup, Z - 3, -1, -1);
        t.governingVerbGroup = static_cast<std::int16_t>(Z - 2);
    }
    RecordObjectPronoun(context, Z, Q, r.V);
    const int w = r.H(Z - 2);
    const int q = r.H(Q);
    if (Z < 3 || At(context, w, 173) != 'c' || !Valid(context, q))
        return;
    const int k = FindNeighbourByFeature(context, w, 2, r.clauseEnd - w, 0, 197, "e");
    if (k == 0 || TextOf(context, q)[0] == '@' ||
        (Valid(context, k + 1) && In(Cls(context, k + 1), "p=")) || h >= k)
        return;
    // Each text loses its closing mark and takes the preposition's text behind a blank.
    const auto joined = [&](int i) {
        std::string text = TextOf(context, i);
        if (!text.empty())
            text.back() = ' ';
        return (text + TextOf(context, q)).substr(0, kTextLimit);
    };
    const std::string atK = joined(k);
    const std::string atQ = joined(w);
    std::memcpy(Item(context, k)->text, atK.c_str(), atK.size() + 1);
    std::memcpy(Item(context, q)->text, atQ.c_str(), atQ.size() + 1);
    SetItemTranslation(context, w, kLiteral, 0, "");
}

// The group before is a conjunction: no article after a shared «en» or «avec», none after a
// negative or contrasting conjunction (whose preposition goes behind it), the preposition an
// infinitive before it governs.
void ConjunctionRule(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    const int c = r.H(Z - 1);
    if (At(context, c, 196) == 'e') {
        const int k = FindNeighbourByFeature(context, c, 2, c - r.V, 1, 197, "c");
        if (Valid(context, k) && At(context, k, 173) == 'c') {
            const std::string text = TextOf(context, c);
            const auto ends = [&](const char *tail, std::size_t longer) {
                const std::size_t n = std::strlen(tail);
                return text.size() > longer && text.compare(text.size() - n, n, tail) == 0;
            };
            if (ends(" en#", 3) || ends(" avec#", 5))
                Put(context, h, 9, 'X');
        }
    }
    if (Cls(context, h) == 'n' && (Sub(context, c) == 'c' || At(context, c, 4) == 'n')) {
        Put(context, h, 9, 'X');
        if (Cls(context, r.H(Z - 2)) == 'p')
            SwapItems(context, r.H(Z - 2), c);
    }
    const char before = r.C(Z - 2);
    if (before == 'i') {
        PrepositionText text = {};
        std::int16_t value = 0;
        GovernedPrepositionOfVerb(context, Code(context, r.H(Z - 2)), value, text, Z);
        r.prepText = text;
        if (value != 0)
            t.complementGroup = static_cast<std::int16_t>(Z);
    } else if (before != '(' && Sub(context, c) == 'c') {
        // After a contrasting conjunction the noun is a complement again. After "and" it
        // takes nothing here, and a noun joined to a compound after it keeps the English
        // order («la pomme et le jus d'orange»): the compound's French order comes from the
        // lexical stage.
        DefaultRule(r);
    }
    if (Cls(context, h) == 'm' && At(context, h, 6) == 'p') {
        const auto &b = Tables().bounds;
        if (SentenceItem *item = Item(context, h);
            item != nullptr && item->paradigms[0] > b.verbBase &&
            item->paradigms[0] <= b.verbBase + b.verbParadigmCount)
            item->formCodes[0] = 4;
    }
}

// The preposition or the complement role of the noun or pronoun group Z, by the class of the
// group before it.
void PreviousClassRule(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    const int c = r.H(Z - 1);
    PrepositionText text = {};
    std::int16_t value = 0;
    int mode = t.infinitiveJoinMode;
    switch (r.C(Z - 1)) {
    case '"':
        if (Z >= 3 && r.C(Z - 2) == 'p')
            PrepositionRule(r, Z - 2);
        break;
    case 'd':
        if (Z >= 3 && r.C(Z - 2) == 'p') {
            PrepositionRule(r, Z - 2);
            break;
        }
        if (Sub(context, c) == '1') {
            verbgroup::AppendPartToGroupsIf(context, c, "de", kLiteral, 0, 0);
            if (r.C(Z - 2) == 'c')
                break;
        }
        DefaultRule(r);
        break;
    case 'p':
        PrepositionRule(r, Z - 1);
        break;
    case '(':
    case ',':
        break;
    case 'a':
        if (NoLetter(At(context, c, 7))) {
            DefaultRule(r);
        } else if (ItemPrepositionForCode(context, At(context, c, 7), h, value, text)) {
            r.prepText = text;
        }
        break;
    case 'c':
        ConjunctionRule(r);
        break;
    case 'e':
        if (NoLetter(At(context, c, 17))) {
            DefaultRule(r);
        } else {
            PrepositionAfterParticiple(context, Z, value, text);
            r.prepText = text;
        }
        break;
    case 'g':
        if (Z != t.governingVerbGroup + 1) {
            if (t.governingVerbGroup >= 0)
                ProcessClauseVerb(context, t.governingVerbGroup, Z - 2, -1, -1);
            t.governingVerbGroup = static_cast<std::int16_t>(Z - 1);
        }
        PrepositionAfterGerund(context, Z, value, text, mode);
        r.prepText = text;
        t.infinitiveJoinMode = static_cast<std::int16_t>(mode);
        break;
    case 'n':
        if (NoLetter(At(context, c, 7))) {
            DefaultRule(r);
        } else {
            PrepositionAfterNoun(context, Z, value, text, mode);
            r.prepText = text;
            t.infinitiveJoinMode = static_cast<std::int16_t>(mode);
        }
        break;
    default:
        DefaultRule(r);
        break;
    }
}

// The marks a noun group of the verb part takes for its article: a noun of kind 'D' as the
// complement of a verb that is not negated ('p'), a noun without a word of its own agreeing
// with the clause after a copula or a group without its verb, and the complement of a negated
// verb of complements ('r').
void NounMarks(VerbPartRun &r, int h) {
    TranslationContext &context = r.context;
    const TransferState &t = r.t;
    const char *PC = r.PC;
    const int O = t.complementGroup;
    const bool plainCode = In(PC[26], " 0");
    if (h == r.H(O) && At(context, h, 5) == 'D' && PC[19] != '@' && plainCode &&
        At(context, h, 9) != 'N')
        Put(context, h, 9, 'p');
    if (const SentenceItem *item = Item(context, h);
        item != nullptr && std::strcmp(item->text, "#") == 0 && item->paradigms[0] == kLiteral &&
        (PC[13] == 'r' || !In(PC[194], "0 "))) {
        Put(context, h, 10, t.agreementGender);
        Put(context, h, 3, t.agreementNumber);
    }
    // The direct object of any negated verb but the copula takes «de» for its indefinite or
    // partitive article too («Je n'ai pas de voiture.», «Il ne boit pas de vin.»), not the
    // complement of «être» («Ce n'est pas une voiture.»).
    const int o = r.H(O);
    const bool complementKind =
        In(PC[15], "tbfs") || (PC[15] == '0' && !(PC[13] == 'r' && PC[18] == 't'));
    if (O != 0 && Valid(context, o) && Cls(context, o) == 'n' &&
        (In(At(context, o, 9), "i0p") || At(context, o, 5) == 'D') && complementKind &&
        !In(PC[4], "mh") && !plainCode && t.negationBeforeVerb == 0)
        Put(context, o, 9, 'r');
}

void NounGroup(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    r.prepText.clear();
    AnyBeforeNoun(r);
    PreviousClassRule(r);
    if (Cls(context, h) == 'n') {
        NounMarks(r, h);
        // The noun-group rules may consume the groups of the words that agree with the noun;
        // the group's own first word and complement role stay those of Z.
        ApplyDEntreRules(context, r.Z, 0, r.clauseEnd, nullptr);
        if (r.PC[15] == 'f' && (Z == t.secondComplementGroup || Z == t.complementGroup))
            OrderTwoComplements(r);
        if (Cls(context, h) == 'a' && r.PC[15] == 'b' && t.complementGroup != 0)
            t.secondComplementGroup = static_cast<std::int16_t>(Z);
    }
    if (Cls(context, h) == 'm') {
        if (Z == t.complementGroup || At(context, h, 6) != 'r' ||
            (Cls(context, h - 1) == 'g' && Sub(context, h - 1) == 'g')) {
            AgreeGroupModifiers(context, r.Z, r.clauseEnd, t.complementGroup, r.PC);
        } else {
            // A reflexive pronoun that is not the verb's complement stresses the word before
            // it (himself after a noun: «lui-même»).
            Put(context, h, 0, 'd');
            verbgroup::AppendPartToGroupsIf(context, h, kMeme.data(), kLiteral, 0, 0);
        }
    }
    PlacePrepositionText(r, Z);
    if (In(r.C(r.Z), "df"))
        --r.Z;
    if (In(At(context, h, 2), "\xA1\xAF\xA4") && Cls(context, h - 1) != ',')
        ApplyToutRule(context, r.Z);
}

// The governing group is no plain verb (an adjective or participle whose verb lies before
// it): an adverb of degree before it is «trop» or «si», the group is its own complement when
// the code asks for an infinitive complement, and the verb found before it chooses its
// alternatives for that.
void GroupWithoutItsVerb(VerbPartRun &r, int hv) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int verb = VerbBefore(context, hv);
    const int d = hv - 1;
    if (Valid(context, d) && Cls(context, d) == 'd') {
        if (At(context, d, 4) == 'c')
            SetItemTranslation(context, d, kLiteral, 0, "trop");
        else if (At(context, d, 4) == 's' && Sub(context, d) != 'l')
            SetItemTranslation(context, d, kLiteral, 0, "si");
    }
    const bool verbOfB = verb != 0 && Cls(context, verb) == 'g' && At(context, verb, 6) == 'b';
    if (r.PC[0] == 'i' || r.PC[24] == 'i' || verbOfB) {
        t.complementGroup = r.V;
        if (verb != 0) {
            if (Level(context, CurrentLevel(context)).linkKind == 'v')
                verbgroup::ResolveGroupMarkers(context, verb, ' ', true);
            else
                SelectGroupForType(context, verb, 2);
        }
    }
    AgreeParticipleAndArticle(context, hv, t.agreementNumber, t.agreementGender);
}

// The level's verb is that of a relative clause, or of a clause that a relative or question
// word opens.
bool RelativeOrInitialVerb(const VerbPartRun &r) {
    const TranslationContext &context = r.context;
    const SubClauseLevel &level = Level(context, CurrentLevel(context));
    const int A = r.H(level.firstGroup);
    const char lk = level.linkKind;
    return lk == 'w' ||
           ((Cls(context, A) == '\xAF' || In(Sub(context, A), "\xA1hj")) && !In(lk, "\xA1\xA3k"));
}

// Closes the verb of a relative or clause-initial level: the link kind is settled by what the
// verb has (a complement, a preposition at the end, a construction of its code) and the verb
// chooses its alternatives for it.
void CloseRelativeVerb(VerbPartRun &r, int runLast) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const char *PC = r.PC;
    SubClauseLevel &level = Current(context);
    const int hv = r.H(r.V);
    const int A = r.H(level.firstGroup);
    const int beforeFirst = r.H(level.firstGroup - 1);
    const bool mannerBefore = At(context, beforeFirst, 5) == '\xE4';
    const bool endsWithPreposition = GCls(context, level.lastGroup) == 'p';
    const bool complementsDone = PC[15] != 'f' || t.secondComplementGroup != 0;
    if (t.complementGroup != 0 || !PlainVerb(context, hv)) {
        if (level.linkKind == 'w') {
            const SentenceItem *b = Item(context, beforeFirst);
            if (!endsWithPreposition && complementsDone && !mannerBefore &&
                (b == nullptr || b->paradigms[0] != 355))
                level.linkKind = ' ';
        } else if (Cls(context, A) == '\xAF' && Sub(context, A) != 'j') {
            if (!(level.firstGroup >= 2 && mannerBefore)) {
                Put(context, A, 0, 'j');
                level.linkKind = 'j';
            }
        } else if (!endsWithPreposition && complementsDone && Sub(context, A) == 'h') {
            level.linkKind = 'l';
        }
        SelectMarkedGroup(context, hv, '\xFC', 1, nullptr);
        verbgroup::ResolveGroupMarkers(context, hv, ' ', true);
    } else {
        const int mainVerb = r.H(VerbPos(context, VerbGroupNumber(context, CurrentLevel(context))));
        if (level.linkKind == 'w' &&
            (At(context, mainVerb, 16) == 'b' || Cls(context, runLast) == '\xAF' ||
             (Cls(context, runLast) == 'j' && Sub(context, runLast) == 'j'))) {
            SelectGroupForType(context, hv, 1);
            level.linkKind = ' ';
            return;
        }
        if (endsWithPreposition) {
            verbgroup::ResolveGroupMarkers(context, hv, '1', true);
        } else if (PC[15] == '0') {
            if (level.linkKind == 'w' && !mannerBefore)
                level.linkKind = ' ';
            // A "that" word opening the level of a verb without complements is its relative
            // word, linked as one of a relative clause's own.
            const bool opener = Cls(context, A) == '\xAF';
            if (opener) {
                Put(context, A, 0, 'j');
                level.linkKind = 'j';
            }
            verbgroup::ResolveGroupMarkers(context, hv, '1', true);
            if (opener && !mannerBefore)
                level.linkKind = 'l';
        } else {
            const bool relative = level.linkKind == 'w';
            verbgroup::ResolveGroupMarkers(context, hv, relative ? ' ' : '1', relative);
        }
    }
    MarkNegatedObjectVerb(context, r.V, r.PC);
}

// A negative group of the verb part negates the verb; after a conjunction, a negative adverb
// before a finite verb negates that verb instead, its position noted on the verb's code as
// the distance from the verb group's first item.
void NegativeGroup(VerbPartRun &r, int h) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    if (At(context, h, 2) != 'f' ||
        (In(Cls(context, h), "mn") && !(h - r.H(r.V) <= 8 && r.C(Z - 1) != 'p')))
        return;
    if (r.C(Z - 1) != 'c') {
        t.negationBeforeVerb = 1;
        return;
    }
    if (r.C(Z + 1) != 'v' || Cls(context, h) != 'd')
        return;
    t.negationBeforeVerb = 0;
    const int next = r.H(Z + 1);
    const int first = ValueOf(context, Z + 1);
    Put(context, next, 26, static_cast<char>('a' + (h - first)));
    if (first != next)
        Put(context, first, 26, '`');
}

// The alternatives of the verb a segment of the run ends with, chosen by its complement,
// the level's link and what follows the level.
void ChooseClosedVerbAlternatives(TranslationContext &context, char mode, int V, const char *PC) {
    TransferState &t = context.transfer;
    SubClauseLevel &level = Current(context);
    const int b = HeadOf(context, V);
    const char lk = level.linkKind;
    const int asi = t.agreementSourceItem;
    // A verb of a reflexive-like construction ('a' at 13, 'r' at 18) after a first- or
    // second-person pronoun or on a 'v' link keeps all its alternatives.
    const bool personalConstruction =
        At(context, b, 13) == 'a' &&
        (lk == 'v' || (Cls(context, asi) == 'm' && In(At(context, asi, 4), "12"))) &&
        At(context, b, 18) == 'r';
    if (mode == 'i') {
        if (t.complementGroup == 0 && PlainVerb(context, b)) {
            if (lk == 'w' && PC[18] == 't' && In(PC[11], "wv0z")) {
                level.linkKind = 'd';
                verbgroup::ResolveGroupMarkers(context, b, ' ', true);
            } else {
                const bool keep = personalConstruction || At(context, b, 5) != '0';
                verbgroup::ResolveGroupMarkers(context, b, keep ? ' ' : '1', true);
            }
        } else if (Valid(context, b)) {
            const int o = HeadOf(context, t.complementGroup);
            if (t.complementGroup != 0 && IsMarkerHSubject(context, o))
                SelectMarkedGroup(context, b, static_cast<char>(0xFB),
                                  IsThirdPluralPronoun(context, o) ? 0 : 1, nullptr);
            verbgroup::ResolveGroupMarkers(context, b, ' ', true);
        }
        return;
    }
    if (t.complementGroup == 0 && PlainVerb(context, b)) {
        const int E = HeadOf(context, level.lastGroup + 1);
        if (PC[18] == 't' && lk == 'w') {
            verbgroup::ResolveGroupMarkers(context, b, ' ', true);
            level.linkKind = 'd';
        } else if (In(PC[18], "rt") && (Sub(context, E) == 'h' || t.secondComplementGroup != 0)) {
            verbgroup::ResolveGroupMarkers(context, b, ' ', true);
            // A relative word right behind the verb (or behind its negative word) that
            // opens the next level is marked as following the verb directly.
            if (Sub(context, E) == 'h' && !In(PC[19], "s\xAF") &&
                (level.lastGroup == V || (level.lastGroup == V + 1 && GCls(context, V + 1) == 'f')))
                Put(context, E, 2, '\xE2');
        } else if (In(PC[16], "bt") &&
                   (Cls(context, E) == '\xAF' ||
                    (Cls(context, E) == 'j' && Sub(context, E) == 'j')) &&
                   level.lastGroup - V < 5) {
            SelectGroupForType(context, b, 1);
            Put(context, E, 0, 'j');
            Put(context, E, 1, '0');
        } else if (At(context, b, 5) == 'a' || personalConstruction) {
            verbgroup::ResolveGroupMarkers(context, b, ' ', true);
        } else {
            verbgroup::ResolveGroupMarkers(context, b, '1', true);
        }
        return;
    }
    if (!Valid(context, b))
        return;
    const int o = t.complementGroup != 0 ? HeadOf(context, t.complementGroup) : 0;
    if (Valid(context, o) && At(context, o, 5) == 'A' && At(context, b, 13) == 'r')
        Item(context, b)->paradigms[0] = static_cast<std::int16_t>(Tables().bounds.verbBase + 101);
    // A reflexive complement: the verb takes its pronominal alternative; a verb that has
    // none settles its alternatives as after any other complement.
    if (Valid(context, o) && Cls(context, o) == 'm' && At(context, o, 6) == 'r' &&
        SelectMarkedGroup(context, b, '=', 1, nullptr) != 0)
        return;
    if (Valid(context, o) && IsMarkerHSubject(context, o))
        SelectMarkedGroup(context, b, static_cast<char>(0xFB),
                          IsThirdPluralPronoun(context, o) ? 0 : 1, nullptr);
    else if (Cls(context, b) == 'i')
        SelectMarkedGroup(context, b, static_cast<char>(0xFC), 1, nullptr);
    verbgroup::ResolveGroupMarkers(context, b, ' ', true);
}

} // namespace

void CloseVerbPartGroup(TranslationContext &context, char mode, std::int16_t &V, char *PC, int Z) {
    TransferState &t = context.transfer;
    ChooseClosedVerbAlternatives(context, mode, V, PC);
    MarkNegatedObjectVerb(context, V, PC);
    const int start = mode == 'a' ? V : Z;
    if (mode != 'a') {
        const int c = t.currentHeadItem;
        if (Valid(context, c)) {
            if (Cls(context, c) == 'i' && (PC[11] != '0' || PC[4] != '0' || PC[24] == 'i'))
                Put(context, c, 24, 'i');
            std::memcpy(PC, Code(context, c), kCodeCopy);
        }
        t.infinitiveJoinMode = 0;
        t.complementMark = ' ';
    }
    if (t.governingVerbGroup >= 0 && t.governingVerbGroup < start) {
        ProcessClauseVerb(context, t.governingVerbGroup, start - 1, t.complementGroup,
                          t.secondComplementGroup);
        t.governingVerbGroup = static_cast<std::int16_t>(start);
        t.complementGroup = 0;
        t.secondComplementGroup = 0;
        t.complementInfinitiveFlag = 0;
    }
    V = static_cast<std::int16_t>(start);
}

void ApplyVerbPartRules(TranslationContext &context, char *PC, std::int16_t *first, int last,
                        int clauseEnd) {
    if (first == nullptr)
        return;
    ReportLevelRun(context, 'V', *first, last);
    TransferState &t = context.transfer;
    // A verb group that carries no voice mark (a blank, as the progressive forms leave it)
    // is an active one.
    if (PC[5] == ' ')
        PC[5] = '0';
    VerbPartRun r{context, t, PC, *first, last, clauseEnd, 0, {}};
    t.governingVerbGroup = r.V;
    t.dEntreGroup = 0;
    t.infinitiveJoinMode = 0;
    t.complementGroup = 0;
    t.secondComplementGroup = 0;
    t.complementInfinitiveFlag = 0;
    t.complementMark = ' ';
    const int hv = r.H(r.V);
    if (!PlainVerb(context, hv))
        GroupWithoutItsVerb(r, hv);
    const int groups = GroupCount(context);
    for (r.Z = static_cast<std::int16_t>(r.V + 1); r.Z <= last && r.Z <= groups; ++r.Z) {
        const int h = r.H(r.Z);
        if (!Valid(context, h) || At(context, h, 25) == 'L')
            continue;
        t.currentHeadItem = static_cast<std::int16_t>(h);
        Put(context, h, 25, 'L');
        NegativeGroup(r, h);
        if (In(Cls(context, h), "nm"))
            NounGroup(r);
        else
            OtherGroup(r);
    }
    SubClauseLevel &level = Current(context);
    const int runLast = r.H(level.lastGroup);
    if (level.lastGroup > 0 && In(GCls(context, level.lastGroup), ".:;,!?"))
        --level.lastGroup;
    if (RelativeOrInitialVerb(r) && r.V != t.complementGroup)
        CloseRelativeVerb(r, runLast);
    else
        CloseVerbPartGroup(context, 'a', r.V, PC, r.Z);
    *first = r.V;
    if (t.governingVerbGroup >= 0)
        ProcessClauseVerb(context, t.governingVerbGroup, last, t.complementGroup,
                          t.secondComplementGroup);
    t.complementGroup = 0;
    t.secondComplementGroup = 0;
    t.complementInfinitiveFlag = 0;
}

} // namespace efxlat
