/*
 * Picks an English preposition for a group by looking at the last item of the group, which the
 * first item governs. ChooseEnglishPreposition first turns away groups whose governed item already
 * fills a role, then branches on the preposition kind. The branches share a Choice, which bundles
 * the group's two ends with the clause limits and offers two edits on the preposition item:
 * overwriting its literal text, or dropping its '^' variants. Order matters within a branch, since
 * a later write replaces the text of an earlier one.
 */
#include "clauses/preposition_choice.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "fe_context.h"
#include "lookup.h"
#include "readings.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/prepositions.h"

#include "feframework/word_items.h"

#include <array>
#include <cstring>

namespace fexlat::clauses {

namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::VariantPart;

// Values of code[11] on the governed item that make the chooser leave the group untouched.
constexpr char kSettledRoles[] = "DISPAF";

// One row of the noun-class table: the code[5] byte of the governed noun and the English
// preposition it asks for.
struct ClassRow {
    // Part of the key because a class byte is looked up per kind: 'l' gives "in" under kind 'c'
    // but has no row under kind 'a'.
    unsigned char kind;
    unsigned char nounClass;
    const char *english;
};

// The kinds whose choice is "the listed class gives its preposition, anything else (and every
// pronoun) drops the marked variants", and the listed classes of kind 'a'.
constexpr std::array<ClassRow, 26> kClassRows{{
    {'a', '!', "by"},       {'a', ')', "with"}, {'a', '.', "on"},    {'a', '4', "at"},
    {'a', '7', "for"},      {'a', ']', "to"},   {'a', 'r', "in"},    {'c', '%', "on"},
    {'c', '+', "by"},       {'c', 'l', "in"},   {'c', 't', "at"},    {'c', 'x', "for"},
    {'e', 0x18, "through"}, {'e', '&', "on"},   {'e', '5', "in"},    {'e', '9', "by"},
    {'g', '8', "on"},       {'g', 'v', "in"},   {'h', 0xE6, "for"},  {'k', 'q', "at"},
    {'k', 'y', "on"},       {'k', 0xAD, "to"},  {'l', '6', "under"}, {'l', 'u', "at"},
    {'l', 0xF9, "in"},      {'m', '$', "in"},
}};

// Returns null for an unlisted pair, and the caller decides what that means. For example, ('a',
// '7') gives "for", while ('c', '7') gives null.
const char *ClassPreposition(unsigned char kind, unsigned char nounClass) {
    for (const ClassRow &row : kClassRows)
        if (row.kind == kind && row.nounClass == nounClass)
            return row.english;
    return nullptr;
}

// Holds one group's data for the length of one call. p is the preposition item, n the governed
// item, and clauseStart and clauseEnd limit the search for the verb.
struct Choice {
    TranslationContext &context;
    std::int16_t group;
    std::int16_t p;
    std::int16_t n;
    std::int16_t clauseStart;
    std::int16_t clauseEnd;

    // The preposition's literal part takes the English text, cut at the part's capacity.
    void Write(const char *english) const {
        // Without a literal part there is nothing to overwrite, so the write is silently skipped
        // and the item keeps its rendering.
        VariantPart *part = FindPartOfClass(context, p, kLiteralParadigm);
        if (part == nullptr || part->paradigm != kLiteralParadigm)
            return;
        // strncpy adds no terminator when the text fills the whole limit, so the byte after it is
        // set by hand.
        std::strncpy(part->text, english, feframework::kText86);
        part->text[feframework::kText86] = 0;
    }
    void Drop() const {
        if (Term *term = ItemAt(context, p))
            term->DropVariantsWithMarker("^");
    }
    bool Pronoun() const { return HasReadingM(context, n) != 0; }
    bool Person() const { return IsPersonItem(context, n) != 0; }
    bool Thing() const { return IsThingItem(context, n) != 0; }
    // The verb whose phrase takes n is one of motion or origin (code[6] 'm' or 'n').
    bool VerbOfClassMn() const {
        // The search takes the clause end before its start. The class is read from the last item
        // of the verb group found; with no verb the answer is false.
        const std::int16_t v = FindVerbOfPronoun(context, clauseEnd, clauseStart, n);
        return v > 0 && CodeIn(context, EndOfGroup(context, v), 6, "mn");
    }
    // "from" after a verb of class mn for a place or a person that is no thing.
    void FromAfterMotion() const {
        // An item that counts as both person and thing gets "from" only if it is also a place
        // noun.
        if (VerbOfClassMn() && (IsPlaceNoun(context, n) != 0 || (Person() && !Thing())))
            Write("from");
    }
};

// A pronoun is settled before the class table is consulted, so its class byte has no effect here.
// A listed class overwrites the text but leaves the '^' variants in place.
void ChooseForA(const Choice &c, unsigned char nounClass) {
    if (c.Pronoun()) {
        if (c.Person())
            c.Write("to");
        else
            c.Drop();
        return;
    }
    if (const char *english = ClassPreposition('a', nounClass)) {
        c.Write(english);
        return;
    }
    c.Drop();
    // An unlisted noun gets "to" unless it is a thing, and a thing still gets it when
    // IsNounOfClassBxzKPM accepts it.
    if (!c.Thing() || IsNounOfClassBxzKPM(c.context, c.n) != 0)
        c.Write("to");
}

// The three listed classes return from inside the switch, so they never reach the check for a verb
// of class mn at the end. Pronouns and other nouns do.
void ChooseForD(const Choice &c, unsigned char nounClass) {
    TranslationContext &context = c.context;
    if (c.Pronoun()) {
        c.Drop();
        c.FromAfterMotion();
        return;
    }
    switch (nounClass) {
    case 0x01: {
        const std::int16_t before = EndOfGroup(context, P16(c.group - 1));
        // "by" needs a preceding group that ends in a person who is not also a thing. Otherwise
        // the preposition stays as it was.
        if (c.group > 1 && IsNounComplementGroup(context, c.group, c.clauseStart) != 0 &&
            IsPersonItem(context, before) != 0 && IsThingItem(context, before) == 0)
            c.Write("by");
        return;
    }
    case '=':
        c.Write("in");
        return;
    case '[':
        if (FindClassInGroup(context, c.group, 't') > 0)
            c.Write("from");
        else
            c.Drop();
        return;
    default:
        break;
    }
    if (IsContractedArticle(context, c.p) != 0 &&
        IsNounComplementGroup(context, c.group, c.clauseStart) != 0) {
        // "du" or "des" before a de-complement: "of" with "the" on the group.
        RecodeAsPreposition(context, c.p, '0', nullptr);
        SetCode(context, c.p, 4, 'd');
        SetGroupArticle(context, c.group, "the");
        if (Term *term = ItemAt(context, c.p))
            term->AddPartToAllVariants(kLiteralParadigm, 0, "of", 0);
    } else {
        c.Drop();
    }
    // Runs after both branches so that "from" has the last word over the "of" or the dropped
    // variants.
    c.FromAfterMotion();
}

void ChooseForV(const Choice &c) {
    TranslationContext &context = c.context;
    c.Drop();
    // Tested before the place check, so a place noun with 'l' or 'p' in code[8] gets "up to"
    // rather than "to", unless it is a time expression or has 'q' in code[6].
    if (HasReadingN(context, c.n) != 0 && IsTimeExpression(context, c.n) == 0 &&
        Code(context, c.n, 6) != 'q' && CodeIn(context, c.n, 8, "lp"))
        c.Write("up to");
    else if (IsPlaceNoun(context, c.n) != 0)
        c.Write("to");
}

// "chez": "from" after a verb of motion; a pronoun takes its possessive form and "home".
void ChooseForChez(const Choice &c) {
    TranslationContext &context = c.context;
    // Does not return: a pronoun after such a verb gets "from" and then still goes through the
    // "home" steps below.
    if (c.VerbOfClassMn())
        c.Write("from");
    const std::int16_t pronounClass = SpecialAdjectiveClass();
    if (!c.Pronoun() || GetItemWordClass(context, c.n) != pronounClass)
        return;
    Term *term = ItemAt(context, c.n);
    if (term == nullptr)
        return;
    if (const VariantPart *part = FindPartOfClass(context, c.n, pronounClass)) {
        std::array<char, feframework::kText86 + 1> flex{};
        GetFlexText(context, flex.data(), flex.size(), part->paradigm, 3);
        // The paradigm's text for form 3 is read first, and when it is "&" the subcode is left
        // alone. "home" is added in either case.
        if (std::strcmp(flex.data(), "&") != 0)
            SetSubcodeOfClass(context, c.n, pronounClass, 3);
    }
    term->AddPartToAllVariants(P16(Tables().bounds.nounBase + 20), 1, "home", 1);
}

} // namespace

void ChooseEnglishPreposition(TranslationContext &context, std::int16_t group, unsigned char kind) {
    const std::int16_t p = StartOfGroup(context, group);
    const std::int16_t n = EndOfGroup(context, group);
    if (ItemAt(context, p) == nullptr || ItemAt(context, n) == nullptr)
        return;
    // A lookup result of zero or more means the item already fills that role, so the preposition
    // is not chosen here.
    if (FindSubject(context, n) >= 0 || FindDirectObject(context, n) >= 0 ||
        FindIndirectObject(context, n) >= 0 || CodeIn(context, n, 11, kSettledRoles))
        return;
    if (HasReadingN(context, n) == 0 && HasReadingM(context, n) == 0)
        return;
    const std::int16_t c = context.clauses.currentClause;
    // The current clause lies between boundary c - 1 and boundary c, and these two limit the verb
    // search.
    const Choice choice{context, group, p, n, BoundaryAt(context, c - 1), BoundaryAt(context, c)};
    const unsigned char nounClass = Code(context, n, 5);
    switch (kind) {
    case '2':
        // Dropping comes before writing, so the text goes into what remains after the marked
        // variants are gone.
        choice.Drop();
        choice.Write(IsPlaceNoun(context, n) != 0 ? "outside" : "except");
        return;
    case 'a':
        ChooseForA(choice, nounClass);
        return;
    case 'd':
        ChooseForD(choice, nounClass);
        return;
    case 'r':
        // Without a verb of class mn this kind changes nothing; it does not even drop the '^'
        // variants.
        if (choice.VerbOfClassMn())
            choice.Write("to");
        return;
    case 'v':
        ChooseForV(choice);
        return;
    case 0xE8:
        ChooseForChez(choice);
        return;
    case 'c':
    case 'e':
    case 'g':
    case 'h':
    case 'k':
    case 'l':
    case 'm':
        // A pronoun is given a null result without a table lookup, which sends it to the dropping
        // branch. A noun of class 'y' under kind 'k' gets "on" and keeps its '^' variants.
        if (const char *english = choice.Pronoun() ? nullptr : ClassPreposition(kind, nounClass))
            choice.Write(english);
        else
            choice.Drop();
        return;
    default:
        choice.Drop();
        return;
    }
}

} // namespace fexlat::clauses
