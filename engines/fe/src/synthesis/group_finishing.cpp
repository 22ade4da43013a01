/*
 * Settles the final English of a group: which variants remain, which prepositions and reflexive
 * pronouns are added, and how time expressions are introduced. RenderAttachments is the main path;
 * it narrows each item's variants by their tag characters and then cuts the tags out of the texts.
 * RenderReflexive is called on that path but can also be run alone, and a '$' at index 19 keeps it
 * from adding its pronoun twice. RenderTimeExpressionGroup is a separate entry that splits its
 * work by whether the group has a modifier. The stages share state through the items' codes and
 * the clause workspace, so their order matters.
 */
#include "synthesis/group_finishing.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/rule_helpers.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

#include <array>
#include <cctype>
#include <cstring>
#include <new>
#include <string>

namespace fexlat {

namespace {

using clauses::BoundaryAt;
using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::SetCode;
using clauses::StartOfGroup;
using syntax::Has;

// Reflexive codes that name no preposition: none, reciprocal, "one another", "together".
constexpr char kNoPrepositionReflexive[] = "0"
                                           "4"
                                           "5"
                                           "\xA4";
// The same, with the code of a verb without a direct object of its own.
constexpr char kNoObjectReflexive[] = "0"
                                      "4"
                                      "5"
                                      "9"
                                      "\xA4";

// The text of the preferred part without its tags, which is what the comparisons with English
// words need.
const char *HeadOf(TranslationContext &context, std::int16_t x) {
    return synthesis::TextAfterTags(context, clauses::GetPreferredPart(context, x));
}

bool HeadIs(TranslationContext &context, std::int16_t x, const char *text) {
    return std::strcmp(HeadOf(context, x), text) == 0;
}

// The number, gender and person that a reflexive pronoun agrees with, and whether it stands
// for a person.
struct ReflexiveAgreement {
    // Zero means that a value is not known yet. Number and gender are known when they are 1 or 2,
    // person when it lies between 1 and 11.
    std::int16_t number = 0;
    std::int16_t gender = 0;
    std::int16_t person = 0;
    bool personal = false;
};

bool NumberMissing(std::int16_t n) {
    return n != 1 && n != 2;
}
bool PersonMissing(std::int16_t p) {
    return p < 1 || p > 11;
}

// Every missing value taken from the item.
void FillMissing(TranslationContext &context, ReflexiveAgreement &a, std::int16_t item) {
    // Values that are already valid are left alone, so the order of calls decides which item has
    // priority. Number and person are read with the letter at index 3, gender with the one at
    // index 4.
    const unsigned char letter3 = Code(context, item, 3);
    if (NumberMissing(a.number))
        a.number = GetItemNumber(context, item, letter3);
    if (NumberMissing(a.gender))
        a.gender = GetItemGender(context, item, Code(context, item, 4));
    if (PersonMissing(a.person))
        a.person = GetItemPerson(context, item, letter3);
}

// The values of the verb, completed from the subject, the governing group or a nominal
// group between them when the verb's form lacks them.
ReflexiveAgreement AgreementOf(TranslationContext &context, std::int16_t g, std::int16_t l) {
    // Starts from the verb's own form. If person or number is 0 the values come from another
    // group, and whatever is still missing at the end comes from the governing predicate.
    ReflexiveAgreement a;
    const unsigned char letter3 = Code(context, l, 3);
    a.number = GetItemNumber(context, l, letter3);
    a.person = GetItemPerson(context, l, letter3);
    a.gender = GetItemGender(context, l, Code(context, l, 4));
    const std::int16_t kind = GetVerbFormKind(context, l, letter3);
    // With these codes ReflexiveWord gives nothing or a fixed word, apart from '4', which also
    // looks at the number. The search for a subject is skipped.
    if (CodeIn(context, l, 15, kNoPrepositionReflexive))
        return a;
    // An assigned predicate is preferred; a candidate is used only when there is none.
    std::int16_t p = FindGoverningPredicateGroup(context, l);
    if (p <= 0)
        p = FindGoverningPredicateCandidateGroup(context, l);
    std::int16_t m = 0;
    const std::int16_t subject = context.clauses.currentSubject;
    // With an assigned predicate and a known subject, the subject tells whether a person is meant,
    // and its group becomes the first choice for agreement. Otherwise the verb's own letter at
    // index 10, '1' or '5', decides.
    if (p > 0 && clauses::FindAssignedPredicate(context, EndOfGroup(context, p)) >= 0 &&
        subject > 0) {
        m = GroupOfItem(context, subject);
        a.personal = IsPersonItem(context, subject) != 0 && IsThingItem(context, subject) == 0;
    } else {
        a.personal = CodeIn(context, l, 10, "15");
    }
    // A form of kind 3 is left with its own values here, even when one of them is 0.
    if ((a.person == 0 || a.number == 0) && kind != 3) {
        const std::int16_t governing = FindGoverningGroup(context, l);
        if (governing > 0) {
            if (kind == 0) {
                // For form kind 0 a nominal group between the governing group and this one is
                // nearer than the clause's subject, so it replaces m.
                const std::int16_t b = FindNominalGroupBetween(context, governing, g);
                if (b > 0) {
                    m = b;
                    a.personal = IsThingItem(context, EndOfGroup(context, b)) == 0;
                }
            }
            if (m > 0) {
                // All three values are taken from m together, so that number, gender and person
                // describe the same item and are not mixed with the verb's.
                const std::int16_t e = EndOfGroup(context, m);
                const unsigned char me3 = Code(context, e, 3);
                a.number = GetItemNumber(context, e, me3);
                a.gender = GetItemGender(context, e, Code(context, e, 4));
                a.person = GetItemPerson(context, e, me3);
            } else {
                const std::int16_t e = EndOfGroup(context, governing);
                // Without a nominal group, the governing group can help only if its last item has
                // form kind 3, and then it fills just the gaps.
                if (GetVerbFormKind(context, e, Code(context, e, 3)) == 3)
                    FillMissing(context, a, e);
            }
        }
    }
    if (p > 0)
        FillMissing(context, a, EndOfGroup(context, p));
    return a;
}

// The English pronoun of the reflexive code, empty for none.
std::string ReflexiveWord(unsigned char code, const ReflexiveAgreement &a) {
    // A blank place is no code at all: the dictionary asks for no English pronoun («se
    // laver» "wash", «se lever» "get up").
    if (code == '0' || code == ' ')
        return {};
    // The reciprocal needs a plural. With another number, code '4' goes on to the pronouns chosen
    // by person.
    if (code == '4' && a.number == 2)
        return "each other";
    if (code == '5')
        return "one another";
    if (code == 0xA4)
        return "together";
    // A person other than 1 or 2 is treated as third. A plural is decided before personal and
    // gender are looked at, so things and persons share "themselves". Person 3, number 1, personal
    // and gender 2 gives "herself"; an unknown gender gives "himself".
    const bool plural = a.number == 2;
    if (a.person == 1)
        return plural ? "ourselves" : "myself";
    if (a.person == 2)
        return plural ? "yourselves" : "yourself";
    if (plural)
        return "themselves";
    if (!a.personal)
        return "itself";
    return a.gender == 2 ? "herself" : "himself";
}

// Time expressions: the item's single rendering, a literal text or a coded word.
void BecomeText(TranslationContext &context, std::int16_t i, const char *text) {
    synthesis::Single(context, i, text);
}
// A paradigm of 0 stands for the default, the first one after AdjBase(). Nouns such as "once" must
// pass their own.
void BecomeCoded(TranslationContext &context, std::int16_t i, const char *text,
                 std::int16_t paradigm = 0) {
    synthesis::Single(
        context, i, text,
        paradigm != 0 ? paradigm : static_cast<std::int16_t>(synthesis::AdjBase() + 1), 1);
}
// Changes the first variant only, and does nothing for an item without variants.
void TextBefore(TranslationContext &context, std::int16_t i, const char *text) {
    if (feframework::Term *term = clauses::ItemAt(context, i);
        term != nullptr && term->GetCount() > 0)
        term->PrependToVariant(0, text);
}

// "in" for an empty article, "in " before any other.
void RenderIn(TranslationContext &context, std::int16_t s) {
    if (HeadIs(context, s, "@"))
        BecomeText(context, s, "in");
    else
        TextBefore(context, s, "in ");
}

// Reads the first variant's first part with its tags still on, unlike HeadOf, which takes the
// preferred part and skips them. A missing piece gives an empty text, so callers can compare
// without a test for null.
const char *FirstPartText(TranslationContext &context, std::int16_t i) {
    const feframework::Term *term = clauses::ItemAt(context, i);
    if (term == nullptr || term->GetCount() == 0 || term->Variant(0)->Count() == 0)
        return "";
    return term->Variant(0)->Part(0)->text;
}

// The test for an empty text is needed because strchr also finds the terminating zero, which would
// make an empty text count as a vowel.
bool BeginsWithVowel(const char *text) {
    return text[0] != '\0' && std::strchr("euioa", text[0]) != nullptr;
}

// The first item from S to E of one of the classes.
std::int16_t FirstOfClass(TranslationContext &context, std::int16_t s, std::int16_t e,
                          const char *classes) {
    // A start below 1 ends the loop at once, and 0 tells the caller that nothing was found.
    for (std::int16_t i = s; i >= 1 && i <= e; ++i)
        if (CodeIn(context, i, 0, classes))
            return i;
    return 0;
}

// A time expression without a modifier: its preposition, article or "once".
void RenderPlainTime(TranslationContext &context, std::int16_t s, std::int16_t e) {
    // The letter at index 25 of the last item selects one of two tables, and the letter at index 5
    // the row within it. Both tables need an article at s, because the preposition is written in
    // the article's place. Anything else falls through to the indefinite article at the end.
    const unsigned char kind = Code(context, e, 5);
    if (Code(context, e, 25) == 't' && Has(context, s, Reading::T)) {
        if (kind == 'a') {
            // "night" is the one word of this kind that takes "at"; the others take "in". The word
            // class is tested too, so that the noun's own rendering is compared and not another
            // part.
            const feframework::VariantPart *noun =
                clauses::FindPartOfClass(context, e, clauses::NounClass());
            if (clauses::GetItemWordClass(context, e) == clauses::NounClass() &&
                synthesis::TextIs(context, noun, "night"))
                BecomeText(context, s, "at");
            else
                RenderIn(context, s);
        } else if (kind == 'b' || kind == 'g' || kind == 'i') {
            // A plural becomes "every" and a singular "on". Index 12 of the noun is set to '1'
            // with "every" and to '2' with "on".
            if (GetItemNumber(context, e, Code(context, e, 3)) == 2) {
                BecomeCoded(context, s, "every");
                SetCode(context, e, 12, '1');
            } else {
                BecomeText(context, s, "on");
                SetCode(context, e, 12, '2');
            }
        } else if (kind == 'd' || kind == 0xEF) {
            RenderIn(context, s);
        } else if (kind == 'j') {
            // The noun is replaced as well, so the result is "in" with "daytime" and not the
            // item's former word.
            BecomeCoded(context, e, "daytime",
                        static_cast<std::int16_t>(synthesis::NounBase() + 2));
            RenderIn(context, s);
        } else if (kind == 'm') {
            // Kind 'm' takes "another" here, while under letter 'e' the same kind becomes "once".
            BecomeCoded(context, s, "another");
        } else if (HeadIs(context, s, "@")) {
            BecomeCoded(context, s, "the");
        }
        return;
    }
    if (Code(context, e, 25) == 'e' && Has(context, s, Reading::T)) {
        // "once" says both article and noun, so the article is emptied.
        if (kind == 'm') {
            BecomeCoded(context, s, "@");
            BecomeCoded(context, e, "once", static_cast<std::int16_t>(synthesis::NounBase() + 1));
        } else if (GetItemNumber(context, e, Code(context, e, 3)) == 1 &&
                   Code(context, s, 4) == 'b') {
            // Only the indefinite article says "one"; a demonstrative keeps its own English
            // ("ce soir" "this evening").
            BecomeCoded(context, s, "one");
        }
        return;
    }
    // Applies only inside a clause, and only while a further boundary follows the current one.
    if (ClauseOfItem(context, e) != 0 &&
        context.clauses.currentClause < context.clauses.boundaryCount) {
        // The article is looked for first; without one the group's first item takes its part.
        std::int16_t a = FirstOfClass(context, s, e, "t");
        if (a == 0)
            a = s;
        // An empty article before another word becomes "a " or "an " by the first letter of that
        // next word, tags skipped: "evening" gives "an ". If a is the last item there is no word
        // to introduce and nothing is done.
        if (std::strcmp(FirstPartText(context, a), "@") == 0 && a < e) {
            const char *next =
                SkipTagChars(context, FirstPartText(context, static_cast<std::int16_t>(a + 1)));
            BecomeText(context, a, BeginsWithVowel(next) ? "an " : "a ");
        } else if (a < e && !Has(context, a, Reading::T)) {
            // "a" before a first word of the group that is no article; a time noun alone
            // ("hier soir") or an article that has English of its own takes none.
            TextBefore(context, a, BeginsWithVowel(FirstPartText(context, a)) ? "an " : "a ");
        }
    }
}

// A literal part at the end of the item's last variant, when it has room.
void AddToLastVariant(TranslationContext &context, std::int16_t i, const char *text) {
    // Only the last variant is extended, and a variant without room for another part is left
    // unchanged.
    feframework::Term *term = clauses::ItemAt(context, i);
    if (term == nullptr || term->GetCount() == 0)
        return;
    const std::int16_t last = static_cast<std::int16_t>(term->GetCount() - 1);
    if (synthesis::HasRoomForPart(term->Variant(last)))
        term->AddPartAt(last, synthesis::kLiteral, 0, text, 1);
}

// A time expression with a modifier (or marked 'h' on its noun).
void RenderModifiedTime(TranslationContext &context, std::int16_t g, std::int16_t s, std::int16_t e,
                        std::int16_t m) {
    // m can be 0 here, because an 'h' at index 27 of the noun is enough to come this way. That is
    // why the tests on the modifier start with m > 0.
    const unsigned char kind = Code(context, e, 5);
    const bool hourMarked = Code(context, e, 27) == 'h';
    const auto numberOf = [&](std::int16_t x) {
        return GetItemNumber(context, x, Code(context, x, 3));
    };
    // A modifier with letter 'e', such as "all", is handled completely in this block, and kind 'm'
    // is kept out of it.
    if (m > 0 && Has(context, m, Reading::S) && Code(context, m, 4) == 'e' && kind != 'm') {
        if (numberOf(m) == 1) {
            // With an article of letter 'b' or 'c' in the group the expression keeps its present
            // English.
            const std::int16_t article = FindClassInGroup(context, g, 't');
            if (article > 0 && CodeIn(context, article, 4, "bc"))
                return;
            const bool whole = HeadIs(context, m, "whole");
            if (whole)
                BecomeText(context, m, "all");
            // "all ... long" takes no article, whether the article stands before the modifier
            // or, as French has it («toute la nuit»), after it.
            const std::int16_t the = s == m && article > m ? article : s;
            if ((whole || HeadIs(context, m, "all")) && HeadIs(context, the, "the"))
                BecomeText(context, the, "@");
        } else if (numberOf(m) == 2) {
            // "every" goes with a singular noun in English, so the noun's subcode becomes 1 and
            // index 12 becomes '1'. A noun marked 'h' keeps its number.
            if (HeadIs(context, m, "all"))
                BecomeText(context, m, "every");
            if (!hourMarked) {
                SetSubcodeOfClass(context, e, clauses::NounClass(), 1);
                SetCode(context, e, 12, '1');
            }
        }
        // "long" belongs to "all" and not to "every", so this test must come after the modifier
        // has been rewritten.
        if (!HeadIs(context, m, "every"))
            AddToLastVariant(context, e, "long");
        return;
    }
    // A plural modifier of letter 'z' preceded by "all" turns that "all" into "every", as in
    // "every two". The noun's subcode is not changed, since the noun stays plural after the
    // modifier.
    if (m > 0 && Has(context, m, Reading::S) && Code(context, m, 4) == 'z' && numberOf(m) == 2) {
        const std::int16_t q = FindClassInGroup(context, g, 's');
        if (q > 0 && q != m && Code(context, q, 4) == 'e' && HeadIs(context, q, "all")) {
            BecomeText(context, q, "every");
            if (!hourMarked)
                SetCode(context, e, 12, '1');
            return;
        }
    }
    const std::int16_t article = FindClassInGroup(context, g, 't');
    const bool sArticleA = Has(context, s, Reading::T) && Code(context, s, 4) == 'a';
    switch (kind) {
    // These kinds lose an article that still has a text; a group that does not start with an
    // article is left alone.
    case 'a':
    case 'd':
    case 'e':
    case 'g':
        if (Has(context, s, Reading::T) && !HeadIs(context, s, "@"))
            BecomeText(context, s, "@");
        break;
    // The word "on" goes into the first place that is free for it: a modifier of letter 'z', then
    // the article, then the front of the group. A modifier with reading E, or with reading A and
    // 'f' or '3' at index 6, needs no "on", so the case ends there.
    case 'b':
        if (m > 0 && Code(context, m, 4) == 'z')
            BecomeText(context, m, "on");
        else if (m > 0 && ((Has(context, m, Reading::A) && CodeIn(context, m, 6, "f3")) ||
                           Has(context, m, Reading::E)))
            break;
        else if (m > 0 && article > 0)
            BecomeText(context, article, "on");
        else
            synthesis::AddLiteral(context, s, "on", false);
        break;
    case 'c':
    case 'i':
    case 0xA8:
        if (hourMarked) {
            // "on" replaces the article only when nothing else defines the date: no 's', 'd' or
            // 'h' at index 26 and no modifier of class a, s or e. Otherwise the article is kept
            // behind it: an empty one becomes "on the", another gets "on " in front.
            if (!CodeIn(context, e, 26, "sdh") && (m == 0 || !CodeIn(context, m, 0, "ase")) &&
                sArticleA) {
                BecomeText(context, s, "on");
            } else if (sArticleA) {
                if (HeadIs(context, s, "@"))
                    BecomeText(context, s, "on the");
                else
                    TextBefore(context, s, "on ");
            } else if (numberOf(e) != 2) {
                // Without an article of letter 'a' an item that is not plural gets "on " before
                // its first word. A plural gets none.
                TextBefore(context, s, "on ");
            } else if (kind == 'i') {
                // A plural of kind 'i' may state an age. The clause is searched for the item's
                // verb, and only a verb of class 0xEE or one marked EF adds "old" behind the noun.
                const std::int16_t v =
                    FindVerbOfPronoun(context, BoundaryAt(context, context.clauses.currentClause),
                                      BoundaryAt(context, context.clauses.currentClause - 1), e);
                const std::int16_t ve = v >= 1 ? EndOfGroup(context, v) : std::int16_t{0};
                if (ve >= 1 && (Code(context, ve, 0) == 0xEE || IsVerbMarkedEF(context, ve) != 0))
                    synthesis::AddLiteral(context, e, "old", true);
            }
        } else if (article > 0 && !HeadIs(context, article, "@")) {
            BecomeText(context, article, "@");
        }
        break;
    default:
        break;
    }
}

} // namespace

// Adds an optional preposition and then the pronoun behind the verb, or behind a pronoun object.
// The preposition comes from the verb's code at index 15 and the pronoun from the agreement found
// by AgreementOf.
void RenderReflexive(TranslationContext &context, std::int16_t group) {
    if (!synthesis::GroupExists(context, group))
        return;
    const std::int16_t l = EndOfGroup(context, group);
    // A '$' at index 19 shows that the pronoun has been added already. ChooseVerbVariants can call
    // this function twice for one verb, and without the test the pronoun would appear twice.
    if (Code(context, l, 16) == 'p' || Code(context, l, 19) == '$')
        return;
    const ReflexiveAgreement a = AgreementOf(context, group, l);
    const unsigned char code = Code(context, l, 15);
    const std::string word = ReflexiveWord(code, a);
    if (word.empty())
        return;
    // For the codes that name no preposition, and for '9', no object is looked up, so d stays 0
    // and the words go behind the verb itself.
    const std::int16_t d = CodeIn(context, l, 15, kNoObjectReflexive)
                               ? std::int16_t{0}
                               : FindDirectObjectGroup(context, l);
    const std::int16_t de = d > 0 ? EndOfGroup(context, d) : std::int16_t{0};
    std::string preposition;
    // An object that is not a verb form stands between the verb and a preposition, so the code's
    // preposition is used only without such an object.
    if (d < 1 || Has(context, de, Reading::V))
        preposition = EnglishPrepositionText(context, code);
    std::int16_t target = l;
    // The words go behind the object when it is a pronoun with '3' at index 10 and a single
    // rendering. With several renderings the verb keeps them.
    if (d > 0) {
        const feframework::Term *object = clauses::ItemAt(context, de);
        if (object != nullptr && object->GetCount() == 1 && Has(context, de, Reading::M) &&
            Code(context, de, 10) == '3')
            target = de;
    }
    // A verb of saying that has an object needs "to" before the pronoun, as in "say it to
    // himself".
    if (preposition.empty() && d > 0 && IsSayVerb(context, l) != 0)
        preposition = "to";
    // Both texts are added at the end of the same item, so the preposition has to be added before
    // the pronoun.
    if (!preposition.empty() && preposition != "@")
        synthesis::AddLiteral(context, target, preposition.c_str(), true);
    synthesis::AddLiteral(context, target, word.c_str(), true);
    // Set only after a pronoun was really added; the earlier returns leave the verb open for a
    // later call.
    SetCode(context, l, 19, '$');
}

// The result is 0 for a missing group or one that starts with reading P, and 1 for every other
// group, even when no text was changed.
std::int16_t RenderTimeExpressionGroup(TranslationContext &context, std::int16_t group) {
    if (!synthesis::GroupExists(context, group))
        return 0;
    const std::int16_t s = StartOfGroup(context, group);
    const std::int16_t e = EndOfGroup(context, group);
    if (Has(context, s, Reading::P))
        return 0;
    // The modifier is the first item of these classes. When it is an 's' item of letter 'e'
    // directly followed by an 's' item of letter 'z', m moves on to the second, and
    // RenderModifiedTime finds the first again through FindClassInGroup.
    std::int16_t m = FirstOfClass(context, s, e, "sahed");
    if (m > 0 && m < e && Code(context, m, 0) == 's' && Code(context, m, 4) == 'e' &&
        Code(context, m + 1, 0) == 's' && Code(context, m + 1, 4) == 'z')
        m = static_cast<std::int16_t>(m + 1);
    const std::int16_t n = static_cast<std::int16_t>(s + 1);
    const std::int16_t f =
        FindGroupPhraseEnd(context, group, BoundaryAt(context, context.clauses.currentClause));
    // The group is rendered only when it ends its phrase or when its second item reads P with
    // letter 'd'. In a longer phrase it keeps the English it has.
    const bool closes = e == f || (Has(context, n, Reading::P) && Code(context, n, 4) == 'd');
    if (!closes)
        return 1;
    if (m == 0 && Code(context, e, 27) != 'h')
        RenderPlainTime(context, s, e);
    else
        RenderModifiedTime(context, group, s, e, m);
    return 1;
}

} // namespace fexlat

namespace fexlat {

namespace {

using clauses::BoundaryAt;
using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::SetCode;
using clauses::StartOfGroup;
using syntax::Has;

// List entries count from 1 and IndexOf from 0, so an entry that is no longer in the item list
// gives position 0.
std::int16_t ItemOfEntry(TranslationContext &context, feframework::CPointerArray &list,
                         std::int16_t p) {
    return static_cast<std::int16_t>(context.lexColl->IndexOf(list.GetItem(p)) + 1);
}

// Guards the array access: a position outside 1 to kMaxItemPosition gives 0, which the callers
// treat as no phrase.
std::int16_t PhraseAt(const std::array<std::int16_t, clauses::kItemEntries> &ends, std::int16_t i) {
    return i >= 1 && i <= clauses::kMaxItemPosition ? ends[static_cast<std::size_t>(i)]
                                                    : std::int16_t{0};
}

// The preposition of a group in the verb's phrase re-rendered from the verb's government mark
// for the group's preposition kind.
void RenderPhrasePrepositions(TranslationContext &context, std::int16_t g, std::int16_t l,
                              std::int16_t b0, std::int16_t b1) {
    // Walks the groups of the phrase that contains l and gives each suitable one the preposition
    // that l's variants carry for its kind letter. Nothing is done when the phrase is unknown or
    // its first group does not end in one of the listed classes.
    const std::int16_t j0 = GroupOfItem(context, PhraseAt(context.clauses.phraseStart, l));
    const std::int16_t j1 = GroupOfItem(context, PhraseAt(context.clauses.phraseEnd, l));
    if (j0 < 1 || j1 < 1)
        return;
    const std::int16_t head = EndOfGroup(context, j0);
    const unsigned char c0 = Code(context, head, 0);
    const bool verbal = CodeIn(context, head, 0, "vgbnad") || c0 == 0xEE || c0 == 0xEF ||
                        (CodeIn(context, head, 0, "ey") && Code(context, head, 19) != '$');
    if (!verbal)
        return;
    for (std::int16_t j = j0; j <= j1 && j <= context.groups.count; ++j) {
        if (j == g)
            continue;
        const std::int16_t sj = StartOfGroup(context, j);
        const std::int16_t ej = EndOfGroup(context, j);
        // A group is passed over when its role is already marked at index 11, when it has no item
        // of reading P in front, or when it is a single item. The 'I' written below is one of
        // these marks, so a conjunct that was changed with an earlier group is not changed again.
        if (sj < 1 || ej < 1 || CodeIn(context, ej, 11, "DISPAF") ||
            !Has(context, sj, Reading::P) || IsNounComplementGroup(context, j, b0) != 0 ||
            sj == ej || Code(context, ej, 0) == 'd')
            continue;
        // A series is handled from its first member, which changes the others along with it. The
        // later members are skipped here.
        const std::int16_t first = FindFirstConjunct(context, ej, b1, 0);
        if (first > 0 && first != j)
            continue;
        // A group inside another phrase takes its preposition from there and not from this verb.
        const std::int16_t enclosing = FindEnclosingPhraseGroup(context, ej);
        if (enclosing != 0 && enclosing != g)
            continue;
        // The letter at index 6 serves directly as the tag to look for on the verb's variants. '0'
        // and a blank name no kind.
        const unsigned char c = Code(context, ej, 6);
        const char marker[2] = {static_cast<char>(c), '\0'};
        if (c == '0' || c == ' ' || !synthesis::HasMarked(context, l, marker))
            continue;
        // Asked before the text is taken, because taking it can change the variant. A variant that
        // leads with the tag but yields no preposition leaves the group as it is.
        const bool hasLead = clauses::FindVariantByLeadChar(context, l, marker, 0) != nullptr;
        const std::string r = synthesis::AsciiOf(TakeVariantPrepositionText(context, l, c));
        if (hasLead && r.empty())
            continue;
        // The old preposition is removed before the new one goes in front, otherwise both would be
        // printed. An empty text just removes the old one.
        const auto retarget = [&](std::int16_t e) {
            const std::int16_t s = StartOfGroup(context, GroupOfItem(context, e));
            StripLeadingPrepositions(context, s);
            if (!r.empty())
                synthesis::AddLiteral(context, s, r.c_str(), false);
            SetCode(context, e, 11, 'I');
            SetCode(context, e, 22, '!');
        };
        // The item itself is noted while the list is walked, since the list need not contain it.
        // It is then changed once, either in the loop or after it.
        if (feframework::CPointerArray *list = CollectConjuncts(context, ej, b0, b1, 0)) {
            bool self = false;
            for (std::int16_t p = 1; p <= list->GetCount(); ++p) {
                const std::int16_t e = ItemOfEntry(context, *list, p);
                self = self || e == ej;
                retarget(e);
            }
            DeleteConjunctList(context, list);
            if (!self)
                retarget(ej);
        } else {
            retarget(ej);
        }
    }
}

// The indirect objects choose the verb's variant of their object kind.
void ChooseByIndirectObjects(TranslationContext &context, std::int16_t l) {
    // Goes through the verb's indirect objects from left to right and stops at the first one whose
    // variant can be kept. The search restarts behind the last group found, and both the guard and
    // the test against from keep the loop finite.
    std::int16_t from = 0;
    for (int guard = 0; guard <= context.groups.count; ++guard) {
        const std::int16_t i = FindIndirectObjectGroup(context, l, from);
        if (i <= 0 || i < from)
            return;
        from = static_cast<std::int16_t>(i + 1);
        const std::int16_t si = StartOfGroup(context, i);
        const std::int16_t ei = EndOfGroup(context, i);
        // k is the tag to look for. It is the kind letter of the first item when that item reads P
        // or is an article of letter 'c'. For a pronoun inside the phrase it is ']' with 'd' at
        // index 7 and '^' otherwise.
        unsigned char k = 0;
        if ((Has(context, si, Reading::P) ||
             (Has(context, si, Reading::T) && Code(context, si, 4) == 'c')) &&
            Code(context, si, 6) != '0')
            k = Code(context, si, 6);
        else if (si >= PhraseAt(context.clauses.phraseStart, l) && Has(context, ei, Reading::M) &&
                 !Has(context, si, Reading::P))
            k = Code(context, ei, 7) == 'd' ? ']' : '^';
        if (k == 0 || k == ' ')
            continue;
        const char marker[2] = {static_cast<char>(k), '\0'};
        feframework::TranslationVariant *v = clauses::FindVariantByLeadChar(context, l, marker, 0);
        if (v == nullptr)
            continue;
        // The copy serves to find out whether taking the preposition changed the variant. It is
        // owned here and freed right after the comparison.
        auto *copy = new (std::nothrow) feframework::TranslationVariant(*v);
        if (copy == nullptr)
            return;
        TakeVariantPrepositionText(context, l, k);
        const bool unchanged = clauses::AreVariantsEqual(context, copy, v) != 0;
        delete copy;
        // An unchanged variant fits the object as it stands, so the verb is narrowed to that tag
        // and the search ends. A changed one is removed, unless it is the verb's last rendering,
        // and the next object is tried.
        if (unchanged) {
            synthesis::KeepMarked(context, l, marker);
            return;
        }
        if (feframework::Term *term = clauses::ItemAt(context, l);
            term != nullptr && term->GetCount() > 1)
            term->RemoveVariant(v);
    }
}

bool AnyMarked(TranslationContext &context, std::int16_t l, const char *marker) {
    return synthesis::HasMarked(context, l, marker);
}

// Narrows the verb's variants step by step, one tag at a time, from the codes of the verb and of
// its surroundings. Each step works on what the steps before it left, so their order is part of
// the rule. Items of other classes leave at once.
void ChooseVerbVariants(TranslationContext &context, std::int16_t g, std::int16_t l,
                        std::int16_t b1) {
    const unsigned char c0 = Code(context, l, 0);
    if (!(CodeIn(context, l, 0, "vbyge") || c0 == 0xA3 || c0 == 0xEE || c0 == 0xEF))
        return;
    const bool assigned = clauses::FindAssignedPredicate(context, l) >= 0;
    // Under an impersonal subject the '-' variants are kept. The 's' at index 25 becomes 'S' on
    // both the group's verb and its last item, which may be the same item.
    if (context.clauses.impersonalMode != 0 && assigned) {
        synthesis::KeepMarked(context, l, "-");
        for (const std::int16_t x : {FindGroupVerb(context, g), l})
            if (x >= 1 && Code(context, x, 25) == 's')
                SetCode(context, x, 25, 'S');
    }
    // Holds when the clause ends in a que item that directly follows the verb's phrase and can be
    // its direct object. Without 0xF8 variants a '!' at index 17 records the fact, and the test
    // for '|' further down reads it.
    if (ClauseOfItem(context, l) != 0 && IsQueItem(context, b1) != 0 &&
        FindPhraseEnd(context, l, b1) + 1 >= b1 && CanBeDirectObject(context, b1, l) != 0 &&
        Has(context, b1, Reading::J)) {
        if (AnyMarked(context, l, "\xF8"))
            synthesis::KeepMarked(context, l, "\xF8");
        else
            SetCode(context, l, 17, '!');
    }
    // The '$' variants are kept when the marked subject group ends in class e or y or has 'S' at
    // index 11.
    if (Code(context, l, 1) != 0xE2 && CodeIn(context, l, 26, "nmashey")) {
        const std::int16_t s = FindMarkedSubjectGroup(context, l, b1);
        const std::int16_t se = s > 0 ? EndOfGroup(context, s) : std::int16_t{0};
        if (se > 0 && (CodeIn(context, se, 0, "ey") || Code(context, se, 11) == 'S'))
            synthesis::KeepMarked(context, l, "$");
    }
    if (Code(context, l, 22) == '!')
        ChooseByIndirectObjects(context, l);
    const bool bB = CodeIn(context, l, 18, "bB");
    if (Code(context, l, 25) == 'p') {
        synthesis::KeepMarked(context, l, "_");
    } else if (Code(context, l, 1) != 0xE2 && CodeIn(context, l, 25, "sS")) {
        // The '+' is stripped from the texts that were kept, because the last line of the function
        // drops what still carries a '+'. Without the strip the chosen variants would go as well.
        synthesis::KeepMarked(context, l, "+");
        if (AnyMarked(context, l, "+"))
            if (feframework::Term *term = clauses::ItemAt(context, l))
                term->StripMarkers("+");
        SetCode(context, l, 25, 'S');
        if (!bB)
            RenderReflexive(context, g);
    }
    if (bB) {
        const std::int16_t verb = FindGroupVerb(context, g);
        // Letter 'B' on a 0xEE item without a usable infinitive after it loses the '%' variants.
        // In the other cases these are the ones kept, on the group's verb and on l alike.
        if (AnyMarked(context, verb, "%")) {
            const std::int16_t inf = FindInfinitiveComplement(context, l, b1);
            if (Code(context, l, 18) == 'B' && c0 == 0xEE &&
                (inf <= 0 || Code(context, EndOfGroup(context, inf), 17) == '!')) {
                synthesis::DropMarked(context, verb, "%");
                synthesis::DropMarked(context, l, "%");
            } else {
                synthesis::KeepMarked(context, verb, "%");
                synthesis::KeepMarked(context, l, "%");
            }
        }
        synthesis::KeepMarked(context, l, "%");
    }
    // Class 'e' keeps the '_' variants and takes no part in the choice between '|' and the
    // reflexive.
    if (c0 == 'e') {
        synthesis::KeepMarked(context, l, "_");
    } else {
        const std::int16_t subject = context.clauses.currentSubject;
        const bool bar = AnyMarked(context, l, "|");
        const bool sS = CodeIn(context, l, 25, "sS");
        // Collects the cases in which the '|' variants are not preferred. Among them are a '!' at
        // index 17 set above, a 'p' or 'P' at index 25, and an 's' or 'S' there when no '|'
        // variant exists.
        const bool reflexive = (CodeIn(context, l, 6, "cCo") && assigned && subject >= l) ||
                               Code(context, l, 17) == '!' ||
                               (CodeIn(context, l, 25, "sSp") && !bar) ||
                               (Code(context, l, 16) == '0' && !bar && !sS) || (bB && !sS) ||
                               CodeIn(context, l, 25, "pP");
        if (reflexive) {
            // May follow an earlier call for the same verb; the '$' at index 19 makes the second
            // one harmless.
            if (Code(context, l, 16) == 'l')
                RenderReflexive(context, g);
        } else {
            synthesis::KeepMarked(context, l, "|");
        }
    }
    synthesis::DropMarked(context, l, "+");
}

// At most one mark is used, in the order Q, S, J, and the variants are narrowed on the item that
// carries it, which need not be the group's last.
void ChooseByGroupMarks(TranslationContext &context, std::int16_t g) {
    if (GroupHasMarkQ(context, g) != 0)
        synthesis::KeepMarked(context, FindItemWithMarkQ(context, g), "\xAB");
    else if (GroupHasMarkS(context, g) != 0)
        synthesis::KeepMarked(context, FindItemWithMarkS(context, g), "\xAC");
    else if (GroupHasMarkJ(context, g) != 0)
        synthesis::KeepMarked(context, FindItemWithMarkJ(context, g), "?");
}

// Concerns pronouns and nouns that do not tell by themselves whether they mean a person or a
// thing. The antecedent settles it, and its number and gender then choose among the variants.
void ChooseByAntecedent(TranslationContext &context, std::int16_t l, std::int16_t b0,
                        std::int16_t b1) {
    const bool pronoun = Has(context, l, Reading::M);
    const bool noun = Has(context, l, Reading::N);
    if (!(pronoun || noun) || IsPersonItem(context, l) != 0 || IsThingItem(context, l) != 0 ||
        Code(context, l, 19) == '$')
        return;
    const std::int16_t a = clauses::FindPronounAntecedent(context, l, b0, b1);
    if (a < 1)
        return;
    const bool person = IsPersonItem(context, a) != 0;
    // The answer is also written into the codes, so that later tests need no new search: index 8
    // for a pronoun, index 6 for a noun. An antecedent that is neither person nor thing changes
    // neither.
    if (person) {
        synthesis::DropMarked(context, l, "\xF0");
        if (pronoun)
            SetCode(context, l, 8, 'a');
        else
            SetCode(context, l, 6, 'a');
    } else if (IsThingItem(context, a) != 0) {
        synthesis::KeepMarked(context, l, "\xF0");
        if (pronoun)
            SetCode(context, l, 8, 'i');
        else
            SetCode(context, l, 6, '0');
    }
    const unsigned char a3 = Code(context, a, 3);
    // Gender counts only when the antecedent is a person.
    const bool feminine = person && GetItemGender(context, a, Code(context, a, 4)) == 2;
    // A plural keeps the '{' variants, after the 0x7F ones for a feminine. In the singular the '{'
    // variants are dropped first, so that a plural form cannot be what remains.
    if (GetItemNumber(context, a, a3) == 2) {
        if (feminine)
            synthesis::KeepMarked(context, l, "\x7F");
        synthesis::KeepMarked(context, l, "{");
    } else {
        synthesis::DropMarked(context, l, "{");
        if (feminine)
            synthesis::KeepMarked(context, l, "\x7F");
    }
}

// Tags left at the front of the item's texts: cut from a single rendering, and a tagged
// rendering among others is dropped. A government mark is left for the remnant cut, which
// removes its digit with it.
void CleanItem(TranslationContext &context, std::int16_t h, std::int16_t b0, std::int16_t b1) {
    // Runs after the choices are made, because it removes the very tags they depend on. It cuts
    // leading blanks first, then decides for each variant whether its tags stay, are cut, or take
    // the variant with them.
    feframework::Term *term = clauses::ItemAt(context, h);
    if (term == nullptr)
        return;
    for (std::int16_t k = 0; k < term->GetCount(); ++k) {
        feframework::TranslationVariant *v = term->Variant(k);
        if (v == nullptr || v->Count() == 0)
            continue;
        char *text = v->Part(0)->text;
        std::size_t blanks = 0;
        while (text[blanks] == ' ')
            ++blanks;
        // The ranges overlap, so memmove is needed; the added 1 moves the terminating zero along.
        if (blanks > 0)
            std::memmove(text, text + blanks, std::strlen(text + blanks) + 1);
    }
    synthesis::DropMarked(context, h, "\xEC");
    const unsigned char cls = Code(context, h, 0);
    // For brackets, quotes and punctuation the leading character is the text itself and must not
    // be taken for a tag. The test for 0 is there because strchr would find the terminating zero.
    if (clauses::IsBracketOrQuoteChar(context, cls) != 0 ||
        (cls != 0 && std::strchr(".,?!;:", cls) != nullptr))
        return;
    const bool opensInsertion = FindParentheticalStart(context, h, b0, b1) == h;
    // k moves on only when the variant stays, since a removal brings the next variant into the
    // same place. An item that loses its last variant gets "@", so it never ends without a
    // rendering.
    for (std::int16_t k = 0; k < term->GetCount();) {
        feframework::TranslationVariant *v = term->Variant(k);
        if (v == nullptr || v->Count() == 0) {
            term->RemoveVariant(v);
            if (term->GetCount() == 0) {
                term->SetSingleVariant(synthesis::kLiteral, 0, "@");
                return;
            }
            continue;
        }
        char *t = v->Part(0)->text;
        const std::string tags = clauses::GetLeadingTags(context, t);
        const auto first = static_cast<unsigned char>(t[0]);
        // These variants keep their front: no tags, a first character equal to the item's class, a
        // bracket or quote that opens an insertion, class '0', and the tags 0xF0, 0x7F and 0xA7. A
        // '{' stays too unless the item opens an insertion.
        if (tags.empty() || (cls != ' ' && first == cls) ||
            (clauses::IsBracketOrQuoteChar(context, first) != 0 && opensInsertion) || cls == '0' ||
            tags.find('\xF0') != std::string::npos || tags.find('\x7F') != std::string::npos ||
            tags.find('\xA7') != std::string::npos ||
            (tags.find('{') != std::string::npos && !opensInsertion)) {
            ++k;
            continue;
        }
        // With two tagged variants the first is removed, and the second, now alone, only loses its
        // tags. A text made of nothing but tags is cut only if further parts follow, so a sole
        // part does not become empty.
        if (term->GetCount() == 1) {
            if (v->Count() > 1 || std::strlen(t) > tags.size())
                std::memmove(t, t + tags.size(), std::strlen(t + tags.size()) + 1);
            ++k;
        } else {
            term->RemoveVariant(v);
        }
    }
}

// What is left of a government mark goes from the end of every rendering of the item.
void CutGovernmentRemnants(TranslationContext &context, std::int16_t l) {
    // Cuts the text from the last 0xA7 on, so "depend" 0xA7 "on" leaves "depend". By now the
    // preposition has been taken over by the groups it governs.
    feframework::Term *term = clauses::ItemAt(context, l);
    if (term == nullptr)
        return;
    for (std::int16_t k = 0; k < term->GetCount(); ++k) {
        feframework::TranslationVariant *v = term->Variant(k);
        // Merging first brings a mark and the text before it into one part where both are literal,
        // and the last part is then the one to search.
        if (v == nullptr || MergeLiteralParts(context, v) == 0 || v->Count() == 0)
            continue;
        feframework::VariantPart *last = v->Part(static_cast<std::int16_t>(v->Count() - 1));
        char *mark = std::strrchr(last->text, '\xA7');
        // A 0xA7 that opens the text and is followed by no digit marks the rendering itself
        // («comme» "like"), it is no government mark.
        if (mark == nullptr ||
            (mark == last->text && std::isdigit(static_cast<unsigned char>(mark[1])) == 0))
            continue;
        *mark = '\0';
        // A literal part left empty is removed, or becomes "@" when it is the sole one. An empty
        // part with a paradigm stays, because its inflection still produces a word.
        if (last->text[0] != '\0' || last->paradigm != synthesis::kLiteral)
            continue;
        if (v->Count() > 1)
            v->RemovePart(last);
        else
            std::strcpy(last->text, "@");
    }
}

} // namespace

// Runs the stages on one group of the current clause. Prepositions come first, since they are read
// from verb variants that the next stage may remove. The choices follow, and the cleaning comes
// last, when the tags are no longer needed.
void RenderAttachments(TranslationContext &context, std::int16_t group) {
    if (!synthesis::GroupExists(context, group))
        return;
    const std::int16_t l = EndOfGroup(context, group);
    const std::int16_t c = context.clauses.currentClause;
    const std::int16_t b0 = BoundaryAt(context, c - 1);
    const std::int16_t b1 = BoundaryAt(context, c);
    RenderPhrasePrepositions(context, group, l, b0, b1);
    ChooseVerbVariants(context, group, l, b1);
    ChooseByGroupMarks(context, group);
    const std::int16_t predicate = context.clauses.currentPredicate;
    // A subject in a clause with a predicate has its quantifier matched with the predicate.
    // Failing that, a direct object with 0xF0 variants keeps them when its verb has 'o' or 'c' at
    // index 6.
    if (clauses::FindSubject(context, l) >= 0 && predicate > 0) {
        ChooseQuantifierNumber(context, GroupOfItem(context, predicate), group, 1);
    } else if (clauses::FindDirectObject(context, l) >= 0 &&
               synthesis::HasMarked(context, l, "\xF0")) {
        const std::int16_t v = FindVerbOfPronoun(context, b1, b0, l);
        if (v > 0 && CodeIn(context, EndOfGroup(context, v), 6, "oc"))
            synthesis::KeepMarked(context, l, "\xF0");
    }
    ChooseByAntecedent(context, l, b0, b1);
    // The item that closes the clause keeps its tags when it is of class 'o' and the clause has a
    // predicate; the whole group is then left uncleaned.
    if (!(l == b1 && Code(context, l, 0) == 'o' && predicate > 0))
        for (std::int16_t h = StartOfGroup(context, group); h >= 1 && h <= l; ++h)
            CleanItem(context, h, b0, b1);
    // Must follow CleanItem, which leaves variants with 0xA7 among their leading tags for this
    // step.
    CutGovernmentRemnants(context, l);
}

} // namespace fexlat
