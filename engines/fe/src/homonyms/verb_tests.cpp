// The keep and drop tests of the v (verb) reading of an ambiguous word.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"
#include "homonyms/subject_finder.h"

#include <cstring>

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

namespace verb_tests {

// The comma is in this set as well as sentence punctuation, so a group or noun that ends at a
// comma counts as closed in the tests that use it.
constexpr char kCommaOrSentenceEnd[] = ",.:;?!";
// Verb form codes (v feature 0) of the person forms that may open a sentence before their
// inverted pronoun subject.
constexpr char kPersonFormsA[] = "qx\xA4u\xE8oi\xA4";
constexpr char kPersonFormsB[] = "syzpwr\xA3";
// A hex escape in a string literal takes in each hex digit that follows it, so a plain code from
// 0-9, a-f or A-F must not be put directly after an escape when these sets are edited.
constexpr char kPersonFormsC[] = "\xE2\xE6\xEE\xE9\xA8\xEB\xED\xA2\xE4\xEA";
// Forms whose French ending may be "-es".
constexpr char kEsForms[] = "sq\xAD\xED\xA2\xEA\xE2";
// Forms that take a direct object group.
constexpr char kObjectFormsA[] = "htfjkn\xAD\xEC\xE7";
constexpr char kObjectFormsB[] = "vegml\xA1\xAB";

// The surroundings of one word with a v reading, read by both tests. Keep() is an OR of contexts
// that speak for the reading; Drop() is an ordered list of rules in which the first match decides.
// Both lean on FindAgreeingSubject, which may rewrite a coordinated noun, so the const methods can
// still change the sentence through w.c.
class VerbContext {
public:
    // The v features are read once here, so an object must not outlive a change to its word. The
    // initializers of v0, v3 and v4 use w and i, which therefore have to stay declared before
    // them.
    VerbContext(TranslationContext &context, int position)
        : w(context), i(position), v0(w.F(i, 'v', 0)), v3(w.F(i, 'v', 3)), v4(w.F(i, 'v', 4)) {}

    bool Keep() const;
    int Drop() const;

private:
    // Offsets count from 0 here while Pos counts from 1: C(x, 0) reads Pos(x, 1) and C(i, 28)
    // reads Pos(i, 29).
    unsigned char C(int x, int k) const { return w.Pos(x, k + 1); }
    bool H(int x, char r) const { return w.Has(x, r); }
    unsigned char F(int x, char r, int k) const { return w.F(x, r, k); }
    bool Punct(int x) const { return In(homonyms::kSentenceEnd, C(x, 0)); }
    bool EE(int x) const { return w.Ex(x) && HasClassEE(w.c, w.P(x)) != 0; }
    bool EEF(int x) const { return w.Ex(x) && HasClassEEOrEF(w.c, w.P(x)) != 0; }
    bool EFPV(int x) const { return w.Ex(x) && HasClassEFOrPV(w.c, w.P(x)) != 0; }
    // The codes a, d, h, i and j mark a pronoun that can be a subject. Object pronouns are tested
    // elsewhere with b, d, e, i and j, so d, i and j belong to both sets and need the neighbouring
    // words to tell them apart.
    bool SubjectCandidate(int x) const {
        return H(x, 'n') || (H(x, 'm') && In("adhij", F(x, 'm', 2)));
    }
    bool SubjectAgrees(int subject, int verb) const {
        return w.Ex(subject) && w.Ex(verb) &&
               CheckSubjectVerbAgreement(w.c, w.P(subject), w.P(verb)) != 0;
    }
    // Both positions are checked for existence before they are converted, so callers may pass
    // neighbours that lie beyond the ends of the list.
    bool Governs(int x, char r, int complement) const {
        return w.Ex(x) && w.Ex(complement) &&
               GovernsComplement(w.c, w.P(x), static_cast<unsigned char>(r), w.P(complement), 0) !=
                   0;
    }
    // The complement goes in as a plain position and is not checked for existence, unlike in
    // Governs(). LeftWalk() passes 0 here, when it has no particular complement item to name.
    bool Frame(int x, char r, int complement) const {
        return w.Ex(x) && CheckComplementFrame(w.c, w.P(x), static_cast<unsigned char>(r),
                                               static_cast<std::int16_t>(complement), 0) != 0;
    }
    bool Attribute(int x, char r, char kind) const {
        return w.Ex(x) && AcceptsAttribute(w.c, w.P(x), static_cast<unsigned char>(r),
                                           static_cast<unsigned char>(kind)) != 0;
    }
    bool Qualifier(int x) const { return w.Ex(x) && FollowsQualifier(w.c, w.P(x)) != 0; }
    bool SoitSoit(int x) const { return w.Ex(x) && MatchSoitSoitInfinitive(w.c, w.P(x)) != 0; }
    bool PersonForm() const {
        return In(kPersonFormsA, v0) || In(kPersonFormsB, v0) || In(kPersonFormsC, v0);
    }
    // The noun reading of the word stands after a determiner or an adjective and would be kept.
    bool NounAfterModifier() const {
        // This asks the noun test itself, so a change to TestKeepReadingN also shifts which
        // participles pass ParticipleContext().
        return i >= 2 && H(i, 'n') &&
               (H(i - 1, 's') || H(i - 1, 't') || In("ac", F(i - 1, 'a', 2))) &&
               TestKeepReadingN(w.c, w.P(i), 0) != 0;
    }
    // No auxiliary with a participle just before the word.
    bool NoAuxiliaryParticiple() const { return i < 3 || !EEF(i - 2) || !H(i - 1, 'e'); }
    // The item before the word leaves it free to govern what follows.
    bool FreeBefore() const {
        return i < 2 || (!In("bdeij", F(i - 1, 'm', 2)) && !H(i - 1, 'v') &&
                         !(H(i - 1, 't') && w.Un(i - 1)) && C(i - 1, 0) != '(');
    }
    bool FrameAccepts(int u) const {
        return (H(u, 'v') && Frame(u, 'v', i)) || (H(u, 'e') && Frame(u, 'e', i)) ||
               (H(u, 'a') && Frame(u, 'a', i)) || (H(u, 'n') && Frame(u, 'n', i));
    }

    bool ParticipleContext() const;
    bool InfinitiveContext() const;
    bool ComplementAfter() const;
    bool GroupThenPunctuation() const;
    bool QuotedGroupThenPunctuation() const;
    bool GovernorBefore() const;
    bool GovernorBeforeGroup() const;
    bool DAfterVerb3Y() const;
    bool ObjectPronounAfter() const;
    bool ObjectGroupAfter() const;
    int LeftWalk(int &subjectAnswer) const;
    int InvertedSubjectAfter() const;
    int NounBeforePunctuation() const;

    const ItemView w;
    const int i;
    const unsigned char v0, v3, v4;
};

// Items with a d reading may stand between the word and the group; anything else ends the try.
// With the word at 3, a d item at 4 and a group over 5 and 6, the punctuation must be item 7. A
// group that ends the list fails, as no item is left to close it.
bool VerbContext::GroupThenPunctuation() const {
    for (int k = i + 1; k <= w.n; ++k) {
        int last = 0;
        if (w.FE(k, last) != 0)
            return last < w.n && In(kCommaOrSentenceEnd, C(last + 1, 0));
        if (!H(k, 'd'))
            return false;
    }
    return false;
}

// The caller has already found the opening quote at i + 1, so the group starts at i + 2. The
// closing quote and the punctuation must follow it directly, and last + 1 < n leaves room for
// both.
bool VerbContext::QuotedGroupThenPunctuation() const {
    int last = 0;
    if (w.FE(i + 2, last) == 0)
        return false;
    return last + 1 < w.n && C(last + 1, 0) == '"' && In(kCommaOrSentenceEnd, C(last + 2, 0));
}

// Leftwards over prepositions, adverbs, pronouns and comma phrases to the word whose
// complement frame takes the infinitive.
bool VerbContext::GovernorBefore() const {
    int u = i - 1;
    while (u > 1) {
        if (H(u, 'p') || H(u, 'd') || H(u, 'm')) {
            --u;
        } else if (C(u, 0) == ',') {
            // A phrase between two commas is jumped as a whole. With commas at 8 and 5 the walk
            // goes on at 4. When no earlier comma is found from item 2 on, u stays on the comma
            // and that item is what the frame test sees.
            int k = u - 1;
            while (k >= 2 && C(k, 0) != ',')
                --k;
            if (k < 2)
                break;
            u = k - 1;
        } else {
            break;
        }
    }
    return FrameAccepts(u);
}

// A verb, participle or adjective before a noun group (or a chain of "de" groups) before the
// infinitive takes it.
bool VerbContext::GovernorBeforeGroup() const {
    // A resolved preposition just before the infinitive is stepped over first, so that the group
    // is looked for before the preposition.
    int s = H(i - 1, 'p') && w.Un(i - 1) ? i - 1 : i;
    while (s >= 1) {
        std::int16_t start = 0;
        // The group must start strictly before s. This makes s shrink on each round and so
        // guarantees that the loop ends.
        if (FindNounGroupBefore(w.c, w.P(s), start) == 0 || start < 1 || start >= s)
            return false;
        const int g = start;
        // When a preposition introduces the group, the word before it must both govern that
        // preposition and take the infinitive in its frame; one of the two is not enough.
        const auto governed = [&](int x, char r, int pre) {
            return x >= 1 && H(x, r) && Governs(x, r, pre) && Frame(x, r, i);
        };
        if ((H(g - 1, 'v') && Frame(g - 1, 'v', i)) ||
            (H(g - 1, 'p') && governed(g - 2, 'v', g - 1)) ||
            (H(g - 1, 'p') && H(g - 2, 'd') && governed(g - 3, 'v', g - 1)) ||
            (H(g - 1, 'e') && Frame(g - 1, 'e', i)) ||
            (H(g - 1, 'p') && governed(g - 2, 'e', g - 1)) ||
            (H(g - 1, 'a') && Frame(g - 1, 'a', i)) ||
            (H(g - 1, 'p') && governed(g - 2, 'a', g - 1)))
            return true;
        // A group opened by a preposition with code d may depend on an earlier group, so the
        // search repeats from that preposition. For example, with a group starting at 5 and such a
        // preposition at 4, s becomes 4. With g below 3 there is no item before the preposition to
        // hold another group.
        if (g < 3 || F(g - 1, 'p', 1) != 'd')
            return false;
        s = g - 1;
    }
    return false;
}

// Steps back over items with a d reading until one decides. The word sought is either a form with
// v feature 3 'y' itself, or a preposition with code d directly after such a form or after a class
// EE word.
bool VerbContext::DAfterVerb3Y() const {
    for (int u = i - 1; u >= 1; --u) {
        if (F(u, 'v', 3) == 'y' || (F(u, 'p', 1) == 'd' && (EE(u - 1) || F(u - 1, 'v', 3) == 'y')))
            return true;
        if (!(u > 1 && H(u, 'd')))
            break;
    }
    return false;
}

bool VerbContext::ObjectPronounAfter() const {
    if (v4 == '0' || i >= w.n || !In("bdeij", F(i + 1, 'm', 2)) || C(i + 1, 0) == 'o' ||
        (i >= 2 && H(i - 1, 't') && w.Un(i - 1)))
        return false;
    // The pronoun must end the list or stand before a v reading with '0' in feature 4 or feature
    // 0; any other follower refuses it.
    if (!(i + 1 == w.n || F(i + 2, 'v', 4) == '0' || F(i + 2, 'v', 0) == '0'))
        return false;
    // The codes d, i and j can also be subjects, so such a pronoun is refused when the next item
    // has a v reading that could claim it. The codes b and e are object forms only and pass.
    if (i + 1 < w.n && In("adhij", F(i + 1, 'm', 2)))
        return !H(i + 2, 'v');
    return true;
}

bool VerbContext::ObjectGroupAfter() const {
    if (v4 == '0' || i + 1 >= w.n)
        return false;
    // These items before the word already bind it in another way: as a noun after a determiner,
    // after an object pronoun or a verb, or at the opening of a bracket or quote.
    if (i >= 2 && ((H(i - 1, 't') && H(i, 'n')) || (w.Un(i - 1) && In("bdeij", F(i - 1, 'm', 2))) ||
                   H(i - 1, 'v') || (H(i - 1, 't') && w.Un(i - 1)) || C(i - 1, 0) == '(' ||
                   C(i - 1, 0) == '"'))
        return false;
    if (!NoAuxiliaryParticiple())
        return false;
    const auto objectHead = [this](int g) {
        return g != 0 && (H(g, 'n') || In("bdeij", F(g, 'm', 2)));
    };
    // A pronoun that can be a subject and stands before a v reading is left to that verb instead
    // of being counted as an object. The second try below repeats the same test one item further
    // on, past a single item with a d reading.
    if (objectHead(w.GN(i + 1)) && !(In("adhij", F(i + 1, 'm', 2)) && H(i + 2, 'v')))
        return true;
    return H(i + 1, 'd') && objectHead(w.GN(i + 2)) &&
           (i + 2 >= w.n || !In("adhij", F(i + 2, 'm', 2)) || !H(i + 3, 'v'));
}

// A participle (form '1') by the words around it: a noun group and punctuation after it, a
// noun or an agreeing adjective before it, a comma or a coordinator after an adjective, or a
// word before it that takes an attribute.
bool VerbContext::ParticipleContext() const {
    if (v0 != '1')
        return false;
    // The two alternatives that look for a following group give way when the noun reading would be
    // kept; the others start from the items before the word and do not ask that.
    return (i < w.n && !H(i + 1, 'm') && F(i, 'p', 1) != 's' && !NounAfterModifier() &&
            GroupThenPunctuation()) ||
           (F(i, 'p', 1) != 's' && i + 2 < w.n && C(i + 1, 0) == '"' && !H(i + 2, 'm') &&
            !NounAfterModifier() && QuotedGroupThenPunctuation()) ||
           (i >= 2 && H(i - 1, 'n') && (i == w.n || !Punct(i + 1))) ||
           (i >= 3 && H(i - 2, 'n') && H(i - 1, 'a') && w.Agree(i - 2, 'n', i - 1, 'a')) ||
           (i >= 3 && C(i - 1, 0) == ',' &&
            (H(i - 2, 'n') || FindAgreeingHeadNoun(w.c, w.P(i - 2), 0) != 0) &&
            (i == w.n || !Punct(i + 1))) ||
           (i >= 3 && !H(i, 'a') && (C(i - 1, 0) == ',' || In("a0u", F(i - 1, 'c', 1))) &&
            H(i - 2, 'a')) ||
           (i >= 2 && F(i - 1, 'p', 1) == 'c') ||
           (i >= 2 &&
            ((H(i - 1, 'v') && Attribute(i - 1, 'v', 'a')) ||
             (H(i - 1, 'e') && Attribute(i - 1, 'e', 'a')) || In("dh", F(i - 1, 'd', 1)) ||
             F(i - 1, 'j', 1) == 'a' || In("xyzj", F(i - 1, 'd', 2))));
}

// An infinitive (form '0') by the words around it: «à» after it, a word before it whose frame
// takes it, «être de» or a form of v feature 3 'y' before it, a reply word after it, «soit ...
// soit», quotes, or a preposition marked '^' before it.
bool VerbContext::InfinitiveContext() const {
    if (v0 != '0')
        return false;
    // The two governor searches complement each other: GovernorBefore() passes single items and
    // comma phrases, while GovernorBeforeGroup() crosses whole noun groups, which would stop the
    // first one.
    return (i < w.n && F(i + 1, 'p', 1) == 'a') || (i >= 2 && GovernorBefore()) ||
           (i >= 3 && GovernorBeforeGroup()) || DAfterVerb3Y() ||
           (i < w.n && F(i + 1, 'j', 1) == 'a') ||
           (H(i, 'n') && i >= 3 && H(i - 1, 'm') && F(i - 2, 'p', 1) == 'b') ||
           (i >= 2 && SoitSoit(i - 1)) || C(i, 28) == '"' ||
           (i >= 2 && H(i - 1, 'p') && C(i - 1, 2) == '^');
}

// What follows the verb calls for it: a preposition it governs before a determiner or a
// numeral, an attribute it takes, an object pronoun or object group, a governed complement.
bool VerbContext::ComplementAfter() const {
    // The bounds fit the farthest item read in each alternative. With n = 8, those that look at i
    // + 2 allow a word up to 6, and the one that looks at i + 3 allows it up to 5.
    return (i + 1 < w.n && !H(i, 'e') && H(i + 1, 'p') && Governs(i, 'v', i + 1) &&
            (H(i + 2, 'h') || H(i + 2, 't') || H(i + 2, 's') ||
             (H(i + 2, 'a') && F(i + 2, 'a', 3) == 'z'))) ||
           (i < w.n && H(i + 1, 'a') && Attribute(i, 'v', 'a')) || ObjectPronounAfter() ||
           ObjectGroupAfter() ||
           (i + 1 < w.n && Governs(i, 'v', i + 1) && w.GN(i + 2) != 0 && FreeBefore() &&
            NoAuxiliaryParticiple()) ||
           (i + 2 < w.n && H(i + 1, 'd') && Governs(i, 'v', i + 2) && w.GN(i + 3) != 0 &&
            FreeBefore() && NoAuxiliaryParticiple()) ||
           (i < w.n && w.GN(i + 1) != 0 && Attribute(i, 'v', 'n') &&
            (i == 1 || (!H(i - 1, 'v') && C(i - 1, 0) != '(')) && NoAuxiliaryParticiple());
}

// The subject search comes first: it is the one condition that may rewrite a Term (a
// coordinated singular noun made number-neutral). The others only read the list.
bool VerbContext::Keep() const {
    const std::int16_t pi = w.P(i);
    // Only whether a subject was found matters, and a hit on the left skips the search on the
    // right. The sentence-opening alternative accepts a resolved m item with any feature 2 code,
    // provided it agrees, while the search on the right wants one of the subject codes.
    return FindAgreeingSubject(w.c, pi, 0) != 0 || FindAgreeingSubject(w.c, pi, 1) != 0 ||
           (PersonForm() && w.SentStart(i) && i < w.n && w.UnHas(i + 1, 'm') &&
            SubjectAgrees(i + 1, i)) ||
           ParticipleContext() || InfinitiveContext() || ComplementAfter() ||
           ((EFPV(i) || EE(i)) && i < w.n && H(i + 1, 'e')) ||
           ((EFPV(i) || EE(i)) && i + 1 < w.n && C(i + 1, 0) == '"' && H(i + 2, 'e'));
}

// The walk leftwards for the verb's subject. Answers 1 or 0 through subjectAnswer when it
// decides (-1 when it does not); the position where it stopped, 0 when it ran out.
int VerbContext::LeftWalk(int &subjectAnswer) const {
    subjectAnswer = -1;
    // Both record what the walk has passed so far and matter when it meets a preposition with code
    // d. Nouns inside a jumped comma phrase are not recorded.
    int nounMet = 0;
    int infinitiveMet = 0;
    int u = i - 1;
    while (u > 0) {
        int k = u;
        if (Punct(k) || (H(k, 'v') && !H(k, 'n') && !H(k, 'a') && F(k, 'c', 1) == 'a'))
            return k;
        if (SubjectCandidate(k) && SubjectAgrees(k, i)) {
            // The agreeing candidate may really belong to an earlier verb, as a pronoun or
            // determiner after it. A v reading met first, or a class EE or EF word beyond a
            // participle, shows that and answers 1. Otherwise k moves to where this inner walk
            // stopped, always before i - 1, which makes k + 1 < i true below.
            if (H(k, 's') || H(k, 't')) {
                bool participlePassed = false;
                int y = k - 1;
                for (; y >= 2; --y) {
                    if (EEF(y) && participlePassed) {
                        subjectAnswer = 1;
                        return y;
                    }
                    if (H(y, 'v') && !participlePassed) {
                        subjectAnswer = 1;
                        return y;
                    }
                    if (H(y, 'e'))
                        participlePassed = true;
                    else if (!H(y, 'd'))
                        break;
                }
                k = y;
            }
            // An agreeing subject normally answers 0. The exception is a word with an a reading
            // behind a resolved d item and away from its subject: it is taken as an adjective,
            // unless it is of class EE or EF.
            subjectAnswer = !EEF(i) && k + 1 < i && w.UnHas(i - 1, 'd') && H(i, 'a') ? 1 : 0;
            return k;
        }
        if (H(k, 'n')) {
            nounMet = k;
        } else if (F(k, 'v', 0) == '0') {
            infinitiveMet = k;
        } else if (C(k, 0) == ',') {
            // When an opening comma exists, k moves onto it, so the tests below look at that comma
            // and the walk resumes before the phrase. Without one, the walk simply continues
            // through the items.
            int y = k - 1;
            while (y >= 1 && C(y, 0) != ',')
                --y;
            if (y >= 1)
                k = y;
        }
        // This has to come before the next test, which matches the same quote and bracket but
        // answers 0.
        if ((C(k, 0) == '"' || C(k, 0) == ')') && k >= 2 && w.UnHas(k - 1, 't')) {
            subjectAnswer = 1;
            return k;
        }
        if (C(k, 0) == '"' || C(k, 0) == ')' || (C(k, 0) == '0' && C(k, 1) == '0') ||
            Qualifier(k + 1) || Qualifier(k)) {
            subjectAnswer = 0;
            return k;
        }
        // With no noun passed since the word, the preposition normally ends the walk undecided. If
        // it introduces an infinitive that depends on a noun, the walk goes on at that noun. For
        // example, with a noun at 3, the preposition at 4, an infinitive at 5 and the word at 6,
        // item 3 is tested next as the subject.
        if (F(k, 'p', 1) == 'd' && nounMet == 0) {
            if (infinitiveMet != 0 && k >= 2 && H(k - 1, 'n') && Frame(k - 1, 'n', 0)) {
                u = k - 1;
                continue;
            }
            return k;
        }
        if (C(k, 0) == '(')
            return k;
        if (H(k, 'v') && w.Un(k) && k > 1 && SubjectCandidate(k - 1) && SubjectAgrees(k - 1, k)) {
            // A resolved verb with its own subject: go on before the clause it heads.
            if (In(",c", C(i - 1, 0)) && AreVerbFormsCompatible(w.c, w.P(k), w.P(i)) != 0) {
                subjectAnswer = 0;
                return k;
            }
            // The clause's noun group is passed to find the word that opens it. With the verb at
            // 7, its subject at 6 and an agreeing determiner at 5, h ends at 4; if that item has j
            // code e, the walk resumes at 3. For an opener with m feature 3 'k', a preposition
            // before it is skipped too.
            int h = k - 2;
            while (h > 1 && PrenominalRunAgrees(w.c, w.P(h), w.P(k - 1)) != 0)
                --h;
            if (h > 1 && F(h, 'j', 1) == 'e') {
                u = h - 1;
                continue;
            }
            if (h < 3 || F(h, 'm', 3) != 'k')
                return k;
            u = H(h - 1, 'p') ? h - 2 : h - 1;
            continue;
        }
        u = k - 1;
    }
    return 0;
}

// Answers 0 when something after the word speaks for keeping the verb and -1 when undecided; it
// has no answer for dropping. It applies only at the start of the list or after punctuation, where
// an inverted subject can be expected.
int VerbContext::InvertedSubjectAfter() const {
    if (!(i == 1 || In(",.;:?!", C(i - 1, 0))))
        return -1;
    for (int k = i + 1; k < w.n; ++k) {
        if (Punct(k) || (H(k, 'v') && !H(k, 'n') && !H(k, 'a') && F(k, 'c', 1) == 'a'))
            return -1;
        if (SubjectCandidate(k) && SubjectAgrees(k, i))
            return 0;
        if (H(k, 'p'))
            return -1;
        if (C(k, 0) == '"' || C(k, 0) == ')' || (C(k, 0) == '0' && C(k, 1) == '0') ||
            Qualifier(k + 1))
            return 0;
    }
    return -1;
}

// Answers 1 to drop, 0 to keep and -1 when undecided. With an m item at 1, the word at 2, a noun
// at 3 and a comma at 4, nothing is left before the pronoun and the answer is 1. A comma or
// conjunction found there instead means a clause may begin, and the answer is 0.
int VerbContext::NounBeforePunctuation() const {
    if (!(i + 1 < w.n && H(i + 1, 'n') && In(kCommaOrSentenceEnd, C(i + 2, 0))))
        return -1;
    int y = i - 1;
    while (y >= 1 && (H(y, 'm') || H(y, 'd')))
        --y;
    if (y < 1)
        return 1;
    if (C(y, 0) == ',' || H(y, 'j'))
        return 0;
    if (H(y, 'c') && y > 1 && (C(y - 1, 0) == ',' || H(y - 1, 'j')))
        return 0;
    return -1;
}

// Returns 1 to drop the reading and 0 to leave it. The order of the rules is part of the logic:
// several exceptions that return 0 protect a word from a broader rule further down.
int VerbContext::Drop() const {
    const std::int16_t pi = w.P(i);
    const bool form01 = v0 == '0' || v0 == '1';
    if (F(i, 'c', 1) == 's')
        return 0;
    if (i >= 2 && w.UnHas(i - 1, 'p') && !form01)
        return 1;
    if (H(i, 'c') && i < w.n && w.UnHas(i + 1, 'v') && F(i + 1, 'v', 0) != '0')
        return 1;
    if (i >= 2 && w.UnHas(i - 1, 's') && v0 != '1')
        return 1;
    if (i < w.n && F(i + 1, 'm', 2) == 'a' && w.Un(i + 1) && v0 != '1')
        return 1;
    // A word that opens the list or follows sentence punctuation loses the reading here unless its
    // form or class can stand without a subject before it.
    if (!((i > 1 && !Punct(i - 1)) || In(kEsForms, v0) || v3 == 'o' || EEF(i) || form01))
        return 1;
    if (v0 == '0' && i >= 2 && SoitSoit(i - 1))
        return 0;
    // The two pronoun sets together leave the codes b and e, pure object pronouns, which do not
    // fit a form whose v feature 4 is '0'.
    if (i >= 2 && w.UnHas(i - 1, 'm') && C(i - 1, 0) == 'm' && In("bdeij", F(i - 1, 'm', 2)) &&
        !In("adhij", F(i - 1, 'm', 2)) && v4 == '0' && C(i, 1) != 0xE4 && !EE(i) &&
        (H(i - 1, 't') || !H(i, 'n')))
        return 1;
    // The keep test runs first, for each word that gets this far, and its subject search may make
    // a coordinated noun number-neutral even if the rest of the condition fails. Moving the
    // cheaper tests ahead of it would change that effect.
    if (TestKeepReadingV(w.c, pi, 0) == 0 && v0 != '1' && i < w.n &&
        (C(i + 1, 0) == 0xEE || C(i + 1, 0) == 0xEF) && v3 == '0' && w.Un(i + 1))
        return 1;
    // This exception must precede the next rule, which would otherwise drop the same 's' forms.
    if (F(i, 'p', 1) == 's' && i >= 2 && F(i - 1, 'p', 1) == 'c')
        return 0;
    if (In("su", F(i, 'p', 1)) && TestKeepReadingP(w.c, pi, 0) != 0 &&
        (i == w.n || !w.UnHas(i + 1, 'p')))
        return 1;
    if (i >= 2 && v0 == '1' && w.Un(i - 1) && (EE(i - 1) || EFPV(i - 1)))
        return 1;
    if (i >= 3 && v0 == '1' && w.Un(i - 2) && w.Un(i - 1) && (H(i - 1, 'd') || H(i - 1, 'm')) &&
        (EE(i - 2) || EFPV(i - 2)))
        return 1;
    // A participle form after a resolved EF or PV word has already been dropped above, so for form
    // '1' this applies only while the word before is unresolved.
    if (EE(i) && i >= 2 && EFPV(i - 1) && form01)
        return 0;
    if (i >= 2 && w.Un(i - 1) && v0 == '0' && EEF(i - 1) && F(i - 1, 'v', 0) == '0')
        return 1;
    // Such an infinitive stays if another one follows over d and m items. Failing that, it needs a
    // noun group whose head is resolved; no group at all gives h = 0 and drops it.
    if (i >= 2 && F(i - 1, 'p', 1) == 'b' && v0 == '0' && v3 == 'y') {
        for (int k = i + 1; k < w.n; ++k) {
            if (F(k, 'v', 0) == '0')
                return 0;
            if (!H(k, 'd') && !H(k, 'm'))
                break;
        }
        const int h = w.GN(i + 1);
        return h != 0 && w.Un(h) ? 0 : 1;
    }
    if (i >= 2 && w.UnHas(i - 1, 't') && H(i, 'n') && TestKeepReadingN(w.c, pi, 0) != 0)
        return 1;
    if (H(i, 'p') && i < w.n && F(i + 1, 'n', 5) == 'g')
        return 1;
    if (v4 != '0' && i < w.n && w.GN(i + 1) != 0 &&
        (In(kObjectFormsA, v0) || In(kObjectFormsB, v0)) &&
        (i < 2 || (!In("bdeij", F(i - 1, 'm', 2)) && !w.UnHas(i - 1, 'v') && C(i - 1, 0) != '(')) &&
        NoAuxiliaryParticiple())
        return 0;
    if (i >= 3 && EE(i - 2) && F(i - 1, 'j', 1) == 'e')
        return 1;
    if (v0 == '1' && H(i, 'd') && i >= 2 && w.UnHas(i - 1, 'v'))
        return 1;
    if (w.SentStart(i) && EFPV(i) && H(i, 'p'))
        return 1;
    // Infinitives and participles leave here, so the subject walk and the rules after it deal with
    // other forms only. The subject search is run again because the keep test above returns no
    // more than its verdict.
    if (form01 || (i >= 2 && F(i - 1, 'j', 1) == 'e') || FindAgreeingSubject(w.c, pi, 0) != 0)
        return 0;
    int answer = -1;
    int u = LeftWalk(answer);
    if (answer >= 0)
        return answer;
    // From here u marks the boundary before the verb's clause. If the walk ran out, leading d
    // items are still skipped: with such items at 1 and 2 and a word without a d reading at 3, u
    // goes from 0 to 1 and then to 3, so nothing but those items precedes the word.
    if (u == 0 && H(1, 'd'))
        u = 1;
    while (u >= 1 && u < w.n && H(u, 'd'))
        ++u;
    if (u == i || (u + 1 == i && !w.UnHas(u, 'v'))) {
        const feframework::Term *term = w.c.lexColl->TermAt(pi);
        const char *base = term->baseForm.data();
        const std::size_t length = std::strlen(base);
        // The length test comes first so that the comparison never starts before the text. A base
        // form of four or more characters that ends in "es" is not spared here and goes on to the
        // later rules. The base form must be zero-terminated for strlen.
        if (In(kEsForms, v0) && (length <= 3 || std::strcmp(base + length - 2, "es") != 0))
            return 0;
    }
    if (F(u + 1, 'j', 1) == 'c')
        return 0;
    if (const int inverted = InvertedSubjectAfter(); inverted >= 0)
        return inverted;
    if (const int noun = NounBeforePunctuation(); noun >= 0)
        return noun;
    // No rule has found a subject or another reason to keep the verb, so dropping is the default.
    return 1;
}

} // namespace verb_tests

} // namespace

// With flag 0 the verb contexts alone decide. With another flag the reading must also be
// unrivalled: it fails as soon as one other reading of the word passes its own keep test. Those
// tests get flag 0, so they are not asked to compare readings in turn.
int TestKeepReadingV(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'v') || !verb_tests::VerbContext(context, i).Keep())
        return 0;
    if (flag == 0)
        return 1;
    if ((w.Has(i, 'n') && TestKeepReadingN(context, position, 0)) ||
        (w.Has(i, 'e') && TestKeepReadingE(context, position, 0)) ||
        (w.Has(i, 'p') && TestKeepReadingP(context, position, 0)) ||
        (w.Has(i, 'c') && TestKeepReadingC(context, position, 0)) ||
        (w.Has(i, 'd') && TestKeepReadingD(context, position, 0)) ||
        (w.Has(i, 'a') && TestKeepReadingA(context, position, 0)))
        return 0;
    return 1;
}

// A word without a v reading has nothing to drop and gives 0, so that answer does not mean that
// the reading exists.
int TestDropReadingV(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    if (!w.Has(position, 'v'))
        return 0;
    return verb_tests::VerbContext(context, position).Drop();
}

} // namespace fexlat
