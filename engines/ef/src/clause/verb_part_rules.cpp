#include "clause/verb_part_rules.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clause_rule_words.h"
#include "clause/clause_standins.h"
#include "clause/group_modifiers.h"
#include "clause/noun_group_rules.h"
#include "clause/preposition_choice.h"
#include "clause/verb_part_support.h"
#include "frame/clause_state.h"
#include "frame/construction_groups.h"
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

// The walk of one run: the state the noun-group rules share.
struct VerbPartRun {
    TranslationContext &context;
    TransferState &t;
    char *PC;
    std::int16_t V;
    int last;
    int clauseEnd;
    std::int16_t Z = 0;
    std::string prepText;

    int H(int g) const { return HeadOf(context, g); }
    char C(int g) const { return GCls(context, g); }
};

// The complement choice for the noun or pronoun group Z: whether it is the verb's direct or
// second complement, and the preposition the verb's code asks for.
void ChooseComplement(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    const char *PC = r.PC;
    char text[kItemPrepositionText + 1] = {};
    std::int16_t value = 0;
    if (In(PC[12], "dabc") && Z < r.last && r.C(Z + 1) == 'i') {
        t.complementGroup = static_cast<std::int16_t>(Z);
        return;
    }
    if (t.complementGroup != 0 || PC[5] != '0') {
        if (In(PC[15], "bf"))
            t.secondComplementGroup = static_cast<std::int16_t>(Z);
        else if (PC[15] == 's' && t.complementGroup == 0)
            t.complementGroup = static_cast<std::int16_t>(Z);
        else if (PC[5] != '0' && PC[15] != '0' &&
                 ItemPrepositionForCode(context, PC[15], h, value, text))
            r.prepText = text;
        return;
    }
    if (PC[15] == 'f') {
        // A verb of two complements: a person right after the verb with a further noun
        // group after it is the second complement (to give John the book).
        const bool nounFollows = Z < r.last && r.C(Z + 1) == 'n';
        if (t.secondComplementGroup != 0 || Z >= r.last)
            t.complementGroup = static_cast<std::int16_t>(Z);
        else if (nounFollows && Sub(context, h) != 'g' && At(context, h, 2) != 'r')
            t.secondComplementGroup = static_cast<std::int16_t>(Z);
        else
            t.complementGroup = static_cast<std::int16_t>(Z);
    } else if (PC[15] == 'b') {
        if (GCls(context, Level(context, CurrentLevel(context)).lastGroup) != '?')
            t.complementGroup = static_cast<std::int16_t>(Z);
    } else {
        GovernedPrepositionOfVerb(context, PC, value, text, Z);
        r.prepText = text;
        t.complementGroup = static_cast<std::int16_t>(Z);
    }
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
            if (!BeginsWithWord(context, first, "\x85"))
                PrependWordToGroups(context, first, "\x85", kLiteral, 0);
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

void NounGroup(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    r.prepText.clear();
    const char before = r.C(Z - 1);
    if (before == 'p') {
        if (At(context, h, 2) == 'f' && Z == r.V + 2)
            t.negationBeforeVerb = 1;
        RecordObjectPronoun(context, Z, Z - 1, r.V);
    } else if (before != '(' && before != ',') {
        ChooseComplement(r);
        if (At(context, h, 2) == 'f')
            t.negationBeforeVerb = 1;
    }
    if (Cls(context, h) == 'n') {
        // The noun-group rules may consume the groups of the words that agree with the noun;
        // the group's own first word and complement role stay those of Z.
        ApplyDEntreRules(context, r.Z, 0, r.clauseEnd, nullptr);
        if (r.PC[15] == 'f' && (Z == t.secondComplementGroup || Z == t.complementGroup))
            OrderTwoComplements(r);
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
}

// The groups that are not nouns or pronouns: prepositions take the verb's choice, adjectives
// and participles agree, a further verb closes the current one.
void OtherGroup(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int h = r.H(r.Z);
    switch (Cls(context, h)) {
    case 'p':
        ChoosePreposition(context, r.Z, r.PC, r.V, r.clauseEnd);
        break;
    case 'a':
    case 'e':
        if (Cls(context, h) == 'e' && Sub(context, h) == 'o')
            break;
        AgreeParticipleAndArticle(context, h, t.agreementNumber, t.agreementGender);
        break;
    case 'i': {
        // An infinitive right after a conjunction or a comma keeps its code; after another
        // word that word may ask for «de», «à» or «pour».
        const int p = r.C(r.Z - 1) == 'd' ? r.Z - 2 : r.Z - 1;
        if (In(r.C(p), "c,") && Sub(context, h) != 'j')
            Put(context, h, 24, 'i');
        else if (r.C(p) != 'j' && r.Z != r.V + 1)
            InsertPourBeforeInfinitive(context, r.Z, r.last, t.infinitiveJoinMode, 'r',
                                       &t.negationBeforeVerb);
        CloseVerbPartGroup(context, 'i', r.V, r.PC, r.Z);
        if (!PlainVerb(context, h))
            AgreeParticipleAndArticle(context, t.currentHeadItem, t.agreementNumber,
                                      t.agreementGender);
        break;
    }
    case 'v':
        if (PlainVerb(context, h))
            CloseVerbPartGroup(context, 'v', r.V, r.PC, r.Z);
        break;
    default:
        break;
    }
}

} // namespace

void CloseVerbPartGroup(TranslationContext &context, char mode, std::int16_t &V, char *PC, int Z) {
    TransferState &t = context.transfer;
    const int b = HeadOf(context, V);
    if (t.complementGroup == 0 && PlainVerb(context, b)) {
        verbgroup::ResolveGroupMarkers(context, b, At(context, b, 5) != '0' ? ' ' : '1', true);
    } else if (Valid(context, b)) {
        const int o = HeadOf(context, t.complementGroup);
        if (t.complementGroup != 0 && IsMarkerHSubject(context, o))
            SelectMarkedGroup(context, b, static_cast<char>(0xFB),
                              IsThirdPluralPronoun(context, o) ? 0 : 1, nullptr);
        verbgroup::ResolveGroupMarkers(context, b, ' ', true);
    }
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
    if (!PlainVerb(context, hv)) {
        if (PC[0] == 'i' || PC[24] == 'i')
            t.complementGroup = r.V;
        AgreeParticipleAndArticle(context, hv, t.agreementNumber, t.agreementGender);
    }
    const int groups = GroupCount(context);
    for (r.Z = static_cast<std::int16_t>(r.V + 1); r.Z <= last && r.Z <= groups; ++r.Z) {
        const int h = r.H(r.Z);
        if (!Valid(context, h) || At(context, h, 25) == 'L')
            continue;
        t.currentHeadItem = static_cast<std::int16_t>(h);
        Put(context, h, 25, 'L');
        if (At(context, h, 2) == 'f' && !In(Cls(context, h), "mn") && r.C(r.Z - 1) != 'c')
            t.negationBeforeVerb = 1;
        if (In(Cls(context, h), "nm"))
            NounGroup(r);
        else
            OtherGroup(r);
    }
    SubClauseLevel &level = Current(context);
    if (level.lastGroup > 0 && In(GCls(context, level.lastGroup), ".:;,!?"))
        --level.lastGroup;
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
