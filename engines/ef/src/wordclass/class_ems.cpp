/*
 * Settles the French reading of participles, of 'm' pronouns, of "one" and of an -ing word before
 * a comma from the code letters of the neighbouring items. A handler tests those letters through
 * Code, which gives a blank or zeroed code for a place outside the chunk, then rewrites the code
 * and text of its own item and as a rule commits it last, so that the clause sequence gets the
 * settled code. The clause sequence, the clause marks and the clause start kept for class 'g' are
 * shared through the context. CommaBeforeGRule leaves the committing to its caller.
 */
#include "wordclass/class_ems.h"

#include "frame/clause_state.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/variant_table.h"
#include "wordclass/class_g.h"
#include "wordclass/homonyms_xyz.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace efxlat {

namespace {

// A part with this paradigm number is fixed text rather than a stem to inflect;
// MarkReflexiveVerbForms skips such parts.
constexpr std::int16_t kLiteral = 32000;
constexpr char kA1 = '\xA1';
constexpr char kA8 = '\xA8';
constexpr char kAF = '\xAF';
// Added to a form code to mark a verb part as reflexive: form 3 becomes 1003, and a code above
// 1000 already carries the mark.
constexpr int kSlotFlag = 1000;
// «ce» with the ending table of «celui, celle, ceux, celles».
constexpr std::int16_t kCeParadigm = 87;
// The impersonal «il faut» of "one has to": «il» among the personal pronouns, «faut» the
// third person of «falloir»; both above the verb base.
constexpr int kImpersonalIlOffset = 192;
constexpr int kFalloirOffset = 132;

// The class sets of "one": the classes after which it stands alone, and the same without the
// verb classes.
constexpr char kOneFollowers[] = "vx.j\xAFgdm:z!?;h=";
constexpr char kOneFollowersShort[] = ".j\xAFgdm:z!?;h=";
constexpr char kFunctionWordSubs[] = "tsq\xA8";
// Classes after the comma that can turn the opener of CommaBeforeGRule from 'n' into 'u'.
constexpr char kCommaFollowers[] = "tasnchp=m0yez";

constexpr auto kMemes = platform::oem850("-mêmes");
constexpr auto kMeme = platform::oem850("-même");

// Zero bytes belong to no set in In and equal no code letter, so a rule that asks for a neighbour
// fails when there is none. A negated test such as != succeeds instead, which a new rule must
// allow for.
constexpr std::array<char, feframework::kCodeAreaSize> kNoItem{};

// The code of item k: item 0 is the walk's sentinel (the blank template), an item past the
// chunk reads as zero bytes.
const char *Code(const TranslationContext &context, int k) {
    if (k == 0)
        return DefaultCodeString();
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, k) == 0)
        return kNoItem.data();
    return (*context.sentenceItems)[static_cast<std::size_t>(k)].code;
}
// The same, with every item outside 1..count (the sentinel too) reading as zero bytes.
const char *CodeInRange(const TranslationContext &context, int k) {
    // DecideOne reads through this form, so the letters of the blank template take no part in its
    // tests at the start of the chunk.
    return k == 0 ? kNoItem.data() : Code(context, k);
}
bool Valid(const TranslationContext &context, int k) {
    return context.sentenceItems != nullptr && IsValidItemIndex(context, k) != 0;
}
SentenceItem *Item(TranslationContext &context, int k) {
    return Valid(context, k) ? &(*context.sentenceItems)[static_cast<std::size_t>(k)] : nullptr;
}
bool In(char c, const char *set) {
    // strchr also finds the terminator of the set, so without the zero test a missing item would
    // belong to every set.
    return c != '\0' && std::strchr(set, c) != nullptr;
}
void Put(TranslationContext &context, int k, int p, char c) {
    // A write to an item outside the chunk is dropped, so callers may address a neighbour without
    // a check of their own; the position p is not checked.
    if (SentenceItem *item = Item(context, k))
        item->code[p] = c;
}
void PutPrefix(TranslationContext &context, int k, const char *code) {
    // The length leaves out the terminator, so the code behind the prefix keeps its letters:
    // "m00e3rp" covers positions 0 to 6.
    verbgroup::PutCodeText(context, k, code, static_cast<int>(std::strlen(code)));
}
void SetText(TranslationContext &context, int k, const char *text) {
    SetItemTranslation(context, k, kLiteral, 0, text);
}
void Commit(TranslationContext &context, int i) {
    if (SentenceItem *item = Item(context, i))
        CommitItem(context, item->code, i, i);
}
std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}

// The item of the clause-mark entry n (0 when there is none).
int MarkItem(const TranslationContext &context, int n) {
    const ClauseState &clause = context.clause;
    if (n < 0 || n > kClauseStartCapacity)
        return 0;
    // The marks hold places in the sequence, not items, so two steps are needed: with
    // clauseStart[1] = 4 and sequenceItem[4] = 6 the result is item 6. Places count from 1, and
    // one beyond the current sequence length is rejected.
    const int entry = clause.clauseStart[static_cast<std::size_t>(n)];
    if (entry < 1 || entry > clause.sequenceLength || entry > kSequenceCapacity)
        return 0;
    return clause.sequenceItem[static_cast<std::size_t>(entry)];
}

// The participle rules' reads of the words around item i.
struct Around {
    const TranslationContext &context;
    char At(int k, int p) const { return Code(context, k)[p]; }
    char Cls(int k) const { return At(k, 0); }
    char Sub(int k) const { return At(k, 1); }
};

void CommitAdjectival(TranslationContext &context, int i) {
    // The variants are settled first so that the group markers are resolved on the renderings that
    // remain. Despite the name, the last branch of SettleParticipleVariants drops the adjective
    // renderings, so a participle can also leave here as a verb form.
    SettleParticipleVariants(context, i);
    verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    Commit(context, i);
}

void CommitGiven(TranslationContext &context, int i) {
    ConvertGivenToParticiple(context, i);
    verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    Commit(context, i);
}

// Every group of the item gets the reflexive flag on its first verb part (the first part of
// a verb paradigm of the inflection table).
void MarkReflexiveVerbForms(TranslationContext &context, int k) {
    SentenceItem *item = Item(context, k);
    if (item == nullptr)
        return;
    feframework::VariantTable table = NewVariantTable();
    LoadVariantTable(table, *item);
    bool changed = false;
    // NextGroup gives a negative number for the last group, which then runs to PartCount and ends
    // the loop. With five parts and groups starting at 0 and 3, the passes cover parts 0 to 2 and
    // then 3 to 4.
    for (int g = 0; g >= 0 && g < table.PartCount(); g = table.NextGroup(g)) {
        const int end = table.NextGroup(g) < 0 ? table.PartCount() : table.NextGroup(g);
        for (int p = g; p < end; ++p) {
            feframework::VariantTablePart &part = table.parts[static_cast<std::size_t>(p)];
            if (part.paradigm == kLiteral || IsVerbParadigm(part.paradigm) == 0)
                continue;
            // The test keeps a part from being marked twice: 1003 stays 1003 and does not become
            // 2003.
            if (part.formCode <= kSlotFlag) {
                part.formCode = I16(part.formCode + kSlotFlag);
                changed = true;
            }
            // The group is finished at its first verb part, even if that part was marked before,
            // so a second verb in the same group stays unmarked.
            break;
        }
    }
    if (changed)
        table.Store(item->text, item->paradigms, item->formCodes);
}

// "one" as the numeral.
void OneAsNumeral(TranslationContext &context, int i) {
    Put(context, i, 0, 'h');
    Put(context, i, 4, '1');
}
// "one" standing for a noun («le petit»): no word of its own.
void OneAsNounSubstitute(TranslationContext &context, int i, char before) {
    SetText(context, i, "");
    PutPrefix(context, i, "n00ec00000");
    if (before == 'j')
        Put(context, i, 9, 'X');
}
void OneAsPronoun(TranslationContext &context, int i) {
    // Plain «on», without the look at the next verb that MakePronounOn takes.
    PutPrefix(context, i, "m00e3rp");
    SetText(context, i, "on");
}
void OneAsCe(TranslationContext &context, int i) {
    SetItemTranslation(context, i, kCeParadigm, 1, "ce");
}
void OneAsNounCodeX(TranslationContext &context, int i) {
    if (SentenceItem *item = Item(context, i))
        SetNounCodeX(item->code);
}

// The decision for "one"; the item is committed by the caller.
void DecideOne(TranslationContext &context, int i) {
    const auto at = [&](int k, int p) { return CodeInRange(context, k)[p]; };
    const auto cls = [&](int k) { return at(k, 0); };
    const auto sub = [&](int k) { return at(k, 1); };
    const char p1 = cls(i - 1);
    const char n1 = cls(i + 1);
    // The first rule that fits returns, so the order counts: these narrow patterns must come
    // before standsAlone, whose class sets would catch many of the same neighbours.
    if ((In(p1, "ps") && at(i - 1, 4) == '8') || (n1 == '0' && sub(i + 1) == 'r') ||
        (p1 == 'n' && at(i - 1, 5) == 'n'))
        return OneAsNumeral(context, i);
    // A 't' word and an 'a' word in front are the case of «le petit»: the adjective carries the
    // meaning and "one" gets an empty text.
    if ((cls(i - 2) == 't' && p1 == 'a') || (p1 == 'j' && sub(i - 1) == kA1))
        return OneAsNounSubstitute(context, i, p1);
    if (n1 == 'p' && at(i + 1, 4) == 'f' && cls(i + 2) == 'j' && sub(i + 2) == kA1) {
        PutPrefix(context, i, "m00e300");
        return OneAsCe(context, i);
    }
    if (p1 == 'v' && In(cls(i + 2), "vy") && n1 == '=') {
        PutPrefix(context, i, "m00m2mp");
        return SetText(context, i, "");
    }
    if (p1 == 'j' && at(i - 1, 4) == 'i' && n1 == 'v')
        return OneAsPronoun(context, i);
    // The handler is given no clause start, so the one kept in the class 'g' state is read.
    if ((i == context.classG.clauseStart + 1 || In(p1, "jc")) && n1 == 'x')
        return OneAsPronoun(context, i);

    const char n1Code4 = at(i + 1, 4);
    // True when no counted or qualified word follows that "one" could belong to. In "one, two" the
    // item after the comma has class 'h', so the comma test fails and the last block of the
    // function makes "one" a numeral.
    const bool standsAlone =
        In(n1, kOneFollowers) || (n1 == '0' && In(sub(i + 1), kFunctionWordSubs)) ||
        (In(n1, ",c") && (!Valid(context, i + 2) || (cls(i + 2) != 'h' && sub(i + 2) != '4'))) ||
        (n1 == 'p' && In(n1Code4, "hw") && In(p1, "tsa")) || (n1 == 'p' && !In(n1Code4, "hw")) ||
        (In(n1, "ts") && In(p1, "ast")) || (In(n1, "tsa") && In(p1, "as"));
    if (standsAlone) {
        if (In(p1, "aset") || (In(p1, "vi") && In(n1, kOneFollowersShort)) || sub(i - 1) == '8' ||
            (p1 == 'n' && sub(i - 1) == 'g')) {
            // After an adjective, an 's' word or a participle the noun substitute is silent. After
            // a 't' word, as in "the one who", it needs a word of its own and takes the paradigm
            // of «celui».
            if (In(p1, "ase") || In(sub(i - 1), "89"))
                SetText(context, i, "");
            else
                OneAsCe(context, i);
            return OneAsNounCodeX(context, i);
        }
        if (In(n1, "j\xAF")) {
            OneAsCe(context, i);
            return OneAsNounCodeX(context, i);
        }
        if (!Valid(context, i + 1))
            return OneAsNumeral(context, i);
        // A verb follows, directly or after an adverb, so "one" is its subject; MakePronounOn then
        // also covers "one has to".
        if (n1 == 'v' || (n1 == 'd' && cls(i + 2) == 'v')) {
            Put(context, i, 173, 'o');
            return MakePronounOn(context, i);
        }
        return OneAsNumeral(context, i);
    }
    if (In(n1, "c,") || (n1 == 'p' && n1Code4 == 'w')) {
        // In a coordination "one" takes after the word behind the comma or conjunction: a numeral
        // beside a numeral, class 's' beside an 's' word, otherwise a noun.
        if (cls(i + 2) == 'h')
            OneAsNumeral(context, i);
        else if (cls(i + 2) == 's')
            Put(context, i, 0, 's');
        else
            OneAsNounCodeX(context, i);
    }
}

} // namespace

void SettleParticipleVariants(TranslationContext &context, int i) {
    const Around a{context};
    // The three cases exclude one another and the 'x' at 15 wins. It alone changes the class, so
    // positions 3 to 6 are blanked with it; the other two branches leave the item in its class.
    if (a.At(i, 15) == 'x') {
        KeepAdjectiveVariants(context, I16(i));
        Put(context, i, 0, 'a');
        for (int p = 3; p <= 6; ++p)
            Put(context, i, p, '0');
    } else if (a.Sub(i) == 'e' && !In(a.Cls(i + 1), "pd")) {
        KeepAdjectiveVariants(context, I16(i));
    } else {
        // Reached by the other forms and by an 'e' form before a preposition or adverb, which
        // reads as a verb form with its complement.
        DropAdjectiveVariants(context, I16(i));
    }
    Put(context, i, 8, '0');
    Put(context, i, 17, '0');
}

void MakePronounOn(TranslationContext &context, int i) {
    PutPrefix(context, i, "m00e3rp");
    const char *next = CodeInRange(context, i + 1);
    if (Valid(context, i + 1) && next[1] == '3' && In(next[3], "24")) {
        const int verbBase = verbgroup::VerbBase();
        // The pronoun has an empty stem and takes its whole form from the paradigm, while «faut»
        // is the stem «fa» in form 3. Item i + 1 is rewritten here but not committed.
        SetItemTranslation(context, i, I16(verbBase + kImpersonalIlOffset), 1, "");
        SetItemTranslation(context, i + 1, I16(verbBase + kFalloirOffset), 3, "fa");
    } else {
        SetText(context, i, "on");
    }
}

void HandleClassE(TranslationContext &context, int i, int clauseStart,
                  std::int16_t *clauseVerbItem) {
    const Around a{context};
    // j is the word the participle hangs on, with one adverb skipped and then an 'f' word that
    // follows a comma or conjunction. With i = 6, an adverb at 5, an 'f' word at 4 and a comma at
    // 3, j becomes 3.
    int j = a.Cls(i - 1) == 'd' ? i - 2 : i - 1;
    if (j > 2 && a.Cls(j) == 'f' && In(a.Cls(j - 1), ",c"))
        --j;
    // Without a valid clause verb this is 0, and the tests of its code below then read the blank
    // template.
    const int verb =
        clauseVerbItem != nullptr && Valid(context, *clauseVerbItem) ? *clauseVerbItem : 0;
    const char n1 = a.Cls(i + 1);
    const char cj = a.Cls(j);

    if (j == clauseStart && In(n1, ".,!"))
        return CommitAdjectival(context, i);
    if (In(a.Sub(j), "\xA8l")) {
        if (In(n1, "nyx") || a.Sub(i + 1) == '8')
            return CommitAdjectival(context, i);
        // The word that governs the participle and the participle form one unit.
        ClauseState &clause = context.clause;
        // The entries of items j to i - 1 are taken back, one per item, because the unit is
        // committed afresh: with i = 6, j = 4 and five entries, three remain.
        clause.sequenceLength = I16(std::max(0, clause.sequenceLength - (i - j)));
        // A copy is passed, so the index of the walk does not move whatever the call does to it.
        int at = i;
        CommitParticipleClause(context, &at, j);
        return;
    }
    if (j == clauseStart || j == clauseStart + 1) {
        if (In(n1, "nyx0acg") || a.Sub(i + 1) == '8' || (i > 1 && a.Cls(i - 1) == 'd') ||
            a.Cls(i + 2) == 'v')
            return CommitAdjectival(context, i);
        return CommitGiven(context, i);
    }
    // From here on the participle must be coordinated with something earlier. A conjunction needs
    // a clause verb to join it to; a comma goes on without one.
    if (!In(cj, "c,") || (a.At(i, 6) == 'x' && cj == ',') || In(a.Cls(i - 2), "ea") ||
        (verb == 0 && cj == 'c'))
        return CommitAdjectival(context, i);
    if (a.At(verb, 5) != '0') {
        if (n1 == 'n')
            return CommitAdjectival(context, i);
        homonyms::Homonym h(context, clauseVerbItem, i, clauseStart);
        // No Commit follows on the Homonym paths; the call finishes the item.
        return h.AttachParticipleToVerb();
    }
    if (a.At(verb, 6) != '0') {
        if (a.Sub(i) == '1') {
            // These letters are set before the helper is built, since it receives just the context
            // and the indexes and so sees the item as it stands.
            Put(context, i, 6, 'r');
            Put(context, i, 8, 's');
        }
        homonyms::Homonym h(context, clauseVerbItem, i, clauseStart);
        return h.MakeParticipleVerbGroup();
    }
    if (cj == ',' && a.At(i, 6) == 'g' && n1 != 'p')
        return CommitGiven(context, i);
    CommitAdjectival(context, i);
}

void HandleClassM(TranslationContext &context, int i, std::int16_t *openerValue,
                  char *openerClass) {
    const Around a{context};
    // Used when the caller passes no opener; otherwise the caller's own variables go to
    // OpenClause.
    char ownClass = '0';
    std::int16_t ownValue = 0;
    const auto open = [&] {
        OpenClause(context, context.clause.clauseCount,
                   openerClass != nullptr ? *openerClass : ownClass,
                   openerValue != nullptr ? *openerValue : ownValue);
    };
    if (!In(a.At(i, 6), "rp") && Valid(context, i + 1) && a.Cls(i + 1) == 'p' &&
        a.At(i + 1, 4) == 'h') {
        const SentenceItem *item = Item(context, i);
        if (item != nullptr &&
            (std::strchr(item->text, '_') != nullptr || std::strchr(item->text, '{') != nullptr))
            Put(context, i, 24, 's');
    }
    const char p1 = a.Cls(i - 1);
    const char n1 = a.Cls(i + 1);
    // After a conjunction, bracket or comma the pronoun opens a clause without further tests.
    if (In(p1, "j\xAF(,")) {
        Put(context, i, 5, 'r');
        // The clause is opened before the pronoun itself is committed at the end of the handler.
        open();
    } else if (a.At(i, 5) == 'm') {
        // An 'm' at position 5 leaves the question open: the branches below either open a clause
        // or write '0' there for a pronoun that opens none. Two paths do neither and leave the 'm'
        // standing.
        const bool plural = a.At(i, 3) == 'm';
        // True when the pronoun comes after a verb or infinitive, that is, when the verb is the
        // item before it.
        const bool verbAfter = In(p1, "vi");
        if (n1 == 'v' && plural && (a.At(i + 1, 5) == 'e' || a.At(i + 1, 3) == '8')) {
            Put(context, i, 5, '0');
        } else if (a.Cls(i + 2) == 'v' && plural && n1 == 'd' &&
                   (a.At(i + 2, 5) == 'e' || a.At(i + 2, 3) == '8')) {
            Put(context, i, 5, '0');
        } else if ((In(n1, "vyz") || (n1 == 'd' && In(a.Cls(i + 2), "vy"))) && p1 != 'p') {
            if (!(p1 == 'v' && a.At(i - 1, 7) == 'x' && In(n1, "yv"))) {
                // Opening is the normal outcome with a verb ahead. It is refused when the verb in
                // front has 't' at position 18, or 'r' there with something other than a verb
                // next, unless its letters at 16 or 11 ask for a clause.
                if (verbAfter && (In(a.At(i - 1, 16), "tbgcv") || In(a.At(i - 1, 11), "wh")))
                    open();
                else if ((p1 == 'g' && In(a.At(i - 1, 4), "whl")) ||
                         !(verbAfter &&
                           (a.At(i - 1, 18) == 't' || (a.At(i - 1, 18) == 'r' && n1 != 'v'))))
                    open();
                else
                    Put(context, i, 5, '0');
            }
        } else if (p1 == 'p') {
            Put(context, i, 5, '0');
        } else if (context.clause.clauseCount != 0 ||
                   a.Sub(context.clause.clauseStartItem + 1) == 'l') {
            if (verbAfter && a.At(i - 1, 18) == 't' && In(a.At(i - 1, 16), "0c"))
                Put(context, i, 5, '0');
            else
                open();
        }
    } else {
        open();
    }
    Commit(context, i);
}

void HandleReflexivePronoun(TranslationContext &context, int i) {
    const Around a{context};
    const char *suffix = Valid(context, i) && a.At(i, 3) == 'm' ? kMemes.data() : kMeme.data();
    const auto emphatic = [&] {
        PutPrefix(context, i, "dr0000000");
        verbgroup::AppendPartToGroupsIf(context, i, suffix, kLiteral, 0, 0);
    };
    // Done before the switch, so that this word then counts as a noun and the pronoun after it
    // becomes emphatic.
    if (a.Cls(i - 1) == '0' && a.Sub(i - 1) == '8')
        Put(context, i - 1, 0, 'n');
    switch (a.Cls(i - 1)) {
    case 'g':
        if (a.Sub(i - 1) == 'g') {
            // The group is chosen first so that the reflexive mark goes on the renderings that are
            // kept.
            if (a.At(i - 1, 13) == '1')
                SelectMarkedGroup(context, i - 1, '=', 1, nullptr);
            if (a.At(i - 1, 11) == 'i')
                emphatic();
            else
                MarkReflexiveVerbForms(context, i - 1);
        }
        break;
    case 'i':
    case 'v':
        // A verb group of do-support (24 'd') carries the 'i' at 18 of the network's end of
        // do-support; it is a finite verb, whose reflexive pronoun is its object ("They do not
        // wash themselves." «Ils ne se lavent pas.»).
        if (a.At(i - 1, 18) == 'i' && a.At(i - 1, 24) != 'd')
            emphatic();
        break;
    case 'p':
        // After a preposition the pronoun keeps its text and gets no «-même».
        Put(context, i, 6, '0');
        break;
    default:
        emphatic();
        break;
    }
    Commit(context, i);
}

void HandleClassS(TranslationContext &context, int i) {
    // DecideOne returns from many places and commits nothing, so the commit stands here once for
    // all its outcomes.
    DecideOne(context, i);
    Commit(context, i);
}

void CommaBeforeGRule(TranslationContext &context, int i, int clauseStart, char *openerClass) {
    const Around r{context};
    char ownClass = '0';
    char *opener = openerClass != nullptr ? openerClass : &ownClass;
    // The -ing word g is the first word of the clause, or the second after an adverb: with
    // clauseStart 0 it is item 1, or item 2 when item 1 is an adverb.
    const int a = r.Cls(clauseStart + 1) == 'd' ? clauseStart + 1 : clauseStart;
    const int g = a + 1;
    if (r.Cls(a + 2) != ',') {
        const ClauseState &clause = context.clause;
        const int marks = clause.clauseCount;
        // With two or more marks the last but one is read: three marks give entry 2, one mark
        // gives entry 1.
        const int markItem = MarkItem(context, marks >= 2 ? marks - 1 : marks);
        if (clause.boundaryCount == 0 ||
            (clause.boundaryCount == 1 && Valid(context, markItem) && r.Cls(markItem) == 'j')) {
            // The recoding reduces the item to its verb renderings, and «en» is then put before
            // those that remain.
            RecodeAsParticipleE(context, g, opener);
            PrependWordToGroups(context, g, "en", kLiteral, 0);
            return;
        }
    }
    RecodeAsPlainNoun(context, g, opener);
    if (Valid(context, i + 1) && In(r.Cls(i + 1), kCommaFollowers) &&
        IsMarkedNounOrY(context, i + 1) == 0) {
        // RecodeAsPlainNoun has just set the opener to 'n' and the second letter to its noun
        // value, so both changes must come after it.
        Put(context, g, 1, 'g');
        *opener = 'u';
        if (Valid(context, a + 2) && r.Cls(a + 2) == 'm')
            Put(context, a + 2, 5, '0');
    }
}

} // namespace efxlat
