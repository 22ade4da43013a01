// Text and group services of the rules (see the header).
#include "rule_services.h"

#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/object_roles.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_links.h"
#include "unknown_words.h"

#include "alphakit/alphakit.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fexlat {

using feframework::Term;
using vocab32::CWideString;

namespace {

using P = std::int16_t;

// Answers questions about translation texts and about item groups for the rules, and merges groups
// where a rule calls for it. Texts arrive as engine bytes and are compared either as bytes or as
// wide strings. The group functions go from a group index to its first and last item and judge the
// group by the readings and codes of those two. CodeOf gives 0 for a missing item and InSet
// rejects 0, so a code test on a missing item fails quietly. ResolvePrecedingGroupHeads edits the
// group table, so group indexes held by a caller may have shifted when it returns.
constexpr const char *kDevoirFutures[] = {"devra",   "devras", "devrai",
                                          "devrons", "devrez", "devront"};
constexpr const char *kPouvoirFutures[] = {"pourra",   "pourras", "pourrai",
                                           "pourrons", "pourrez", "pourront"};

// The wide text as engine text, through ALPHAKIT's French tables.
std::string EngineTextOf(const CWideString &wide) {
    // The text goes from wide to ANSI and then from ANSI to OEM. Both buffers have one zero byte
    // more than the text, and empty text skips both conversions and gives an empty string.
    const auto n = static_cast<std::size_t>(wide.Length());
    std::vector<char> ansi(n + 1, 0);
    std::vector<char> oem(n + 1, 0);
    if (n > 0) {
        StrUnicodeToAnsiBuff(wide.Text(), ansi.data(), static_cast<std::uint32_t>(n));
        StrAnsiToOemBuff(vocab32::kFrenchTextLanguage, ansi.data(), oem.data(),
                         static_cast<std::uint32_t>(n));
    }
    return std::string(oem.data(), n);
}

// Blanks are required around the form so that a longer word holding it does not count: "devra",
// "devra partir", "ne devra pas" and "il devra" each match "devra", while "devrait" does not. A
// null text gives 0.
int IsFutureOf(const char *text, const char *const (&forms)[6]) {
    if (text == nullptr)
        return 0;
    const std::string_view t(text);
    const std::size_t lastBlank = t.rfind(' ');
    for (const char *form : forms) {
        const std::string_view f(form);
        if (t == f)
            return 1;
        if (t.size() > f.size() && t.substr(0, f.size()) == f && t[f.size()] == ' ')
            return 1;
        if (t.find(" " + std::string(f) + " ") != std::string_view::npos)
            return 1;
        if (lastBlank != std::string_view::npos && t.substr(lastBlank + 1) == f)
            return 1;
    }
    return 0;
}

// The lengths are compared first, because std::equal reads as many characters from b as a has.
bool Equal(const CWideString &a, const CWideString &b) {
    return a.Length() == b.Length() &&
           std::equal(a.Text(), a.Text() + a.Length(), b.Text(), b.Text() + b.Length());
}

Term *TermOf(TranslationContext &context, P p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

// Position n (0-based) of item p's codes; 0 for an item that does not exist.
unsigned char CodeOf(TranslationContext &context, P p, int n) {
    const Term *term = TermOf(context, p);
    return term == nullptr ? 0
                           : static_cast<unsigned char>(term->codes[static_cast<std::size_t>(n)]);
}

// Code 0 is refused before the search. With strchr it would match the terminator of the set, and
// an item without a code would pass as a member.
bool InSet(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// Moves a byte of one Cyrillic code page's letter range to the other's.
void ShiftCyrillic(CWideString &out, const char *text, bool fromWindows) {
    std::string bytes(text == nullptr ? "" : text);
    for (char &c : bytes) {
        // The letters form one run on the Windows side but two on the DOS side, hence two offsets:
        // 0xC0 becomes 0x80 and 0xEF becomes 0xAF, while 0xF0 becomes 0xE0. The other direction
        // undoes this, and bytes outside these ranges stay as they are.
        const auto b = static_cast<unsigned char>(c);
        if (fromWindows) {
            if (b >= 0xC0 && b <= 0xEF)
                c = static_cast<char>(b - 0x40);
            else if (b >= 0xF0)
                c = static_cast<char>(b - 0x10);
        } else {
            if (b >= 0x80 && b <= 0xAF)
                c = static_cast<char>(b + 0x40);
            else if (b >= 0xE0 && b <= 0xEF)
                c = static_cast<char>(b + 0x10);
        }
    }
    AssignWideFromEngineText(out, bytes.c_str());
}

} // namespace

CWideString &GetLeadingTags(TranslationContext &context, CWideString &out, const char *text) {
    if (text == nullptr) {
        out.Assign(CWideString());
        return out;
    }
    const std::string tags = clauses::GetLeadingTags(context, text);
    AssignWideFromEngineText(out, tags.c_str());
    return out;
}

void PrependToFirstPart(TranslationContext &, feframework::TranslationVariant &variant,
                        const CWideString &text) {
    feframework::VariantPart *part = variant.Part(0);
    if (part == nullptr)
        return;
    // The joined text is built in a string of its own, since part->text is both a source and the
    // target. After the cut to kText86 characters the copy takes one byte more for the terminator.
    std::string joined = EngineTextOf(text) + part->text;
    joined.resize(std::min<std::size_t>(joined.size(), feframework::kText86));
    std::memcpy(part->text, joined.c_str(), joined.size() + 1);
}

int IsFutureOfDevoir(TranslationContext &, const char *text) {
    return IsFutureOf(text, kDevoirFutures);
}

int IsFutureOfPouvoir(TranslationContext &, const char *text) {
    return IsFutureOf(text, kPouvoirFutures);
}

int ContainsWord(TranslationContext &, const char *text, const CWideString &word) {
    CWideString wide = WideFromEngineText(text);
    if (wide.Length() < word.Length())
        return 0;
    if (Equal(wide, word))
        return 1;
    // Words are tested from the end of the text. For "large red house" and the word "red", "house"
    // fails, the text is cut to "large red", and "red" then matches. The piece tested holds no
    // blank, so a word with a blank in it can match by equality with the whole text alone.
    for (;;) {
        int blank = -1;
        for (int k = wide.Length() - 1; k >= 0; --k)
            if (wide.Text()[k] == u' ') {
                blank = k;
                break;
            }
        if (blank < 0)
            return 0;
        if (Equal(wide.Substring(blank + 1), word))
            return 1;
        wide = wide.LeftPart(blank);
    }
}

std::int16_t ResolvePrecedingGroupHeads(TranslationContext &context, std::int16_t a,
                                        std::int16_t firstItem, std::int16_t lastItem) {
    const P d = clauses::GroupOfItem(context, firstItem);
    const P e = clauses::GroupOfItem(context, lastItem);
    // Walks back from the group before a, not past the group of firstItem nor below 1. A group
    // whose last item has none of the readings T, P, S and A ends the search with a unchanged.
    for (P i = static_cast<P>(a - 1); i >= d && i >= 1; --i) {
        const P headI = clauses::EndOfGroup(context, i);
        if (HasReadingT(context, headI) == 0 && HasReadingP(context, headI) == 0 &&
            HasReadingS(context, headI) == 0 && HasReadingA(context, headI) == 0)
            return a;
        // Looks past a for the first group that settles the matter: a last item with a class in
        // the set leads to a merge or a refusal, one with reading V to the article case. Other
        // groups are skipped.
        for (P j = static_cast<P>(a + 1); j <= e; ++j) {
            const P firstJ = clauses::StartOfGroup(context, j);
            const P headJ = clauses::EndOfGroup(context, j);
            const bool bothT =
                HasReadingT(context, firstJ) != 0 && HasReadingT(context, headI) != 0;
            const bool bothP =
                HasReadingP(context, firstJ) != 0 && HasReadingP(context, headI) != 0;
            if (InSet("nmhaeys", CodeOf(context, headJ, 0)) && !bothT && !bothP) {
                // Reading P on the earlier item is enough for the merge; without it the two items
                // must agree.
                if (HasReadingP(context, headI) == 0 &&
                    clauses::AreItemsInAgreement(context, headI, headJ) == 0)
                    return a;
                // An ambiguous item is reduced to the first reading it has in the order t, p, s,
                // a, so one with both t and s keeps t.
                if (IsAmbiguous(context, headI) != 0) {
                    for (const char reading : {'t', 'p', 's', 'a'})
                        if (HasReading(context, headI, static_cast<Reading>(reading)) != 0) {
                            KeepReading(context, headI, reading);
                            break;
                        }
                }
                // Group j is widened back to the start of group i before the groups from i to j -
                // 1 are deleted. Deleting at index i each time works because later groups move
                // down: with i = 3 and j = 6, three deletions bring the widened group from 6 to 3,
                // the index returned.
                clauses::SetGroupSpan(context, j, clauses::StartOfGroup(context, i), headJ);
                for (P k = i; k < j; ++k)
                    clauses::DeleteGroup(context, i);
                const P first = clauses::StartOfGroup(context, i);
                const P last = clauses::EndOfGroup(context, i);
                Term *lastTerm = TermOf(context, last);
                if (HasReadingP(context, first) != 0 && lastTerm != nullptr)
                    lastTerm->codes[10] = static_cast<char>(CodeOf(context, first, 5));
                return i;
            }
            if (HasReadingV(context, headJ) != 0) {
                // Before a verb, the earlier item must have reading T, 'a' at position 4 and not
                // be a contracted article; otherwise nothing is changed.
                if (HasReadingT(context, headI) == 0 || CodeOf(context, headI, 4) != 'a' ||
                    IsContractedArticle(context, headI) != 0)
                    return a;
                Term *article = TermOf(context, headI);
                // Replaces the first ten codes and no terminator, so positions from 10 on keep
                // their values. Both tests below run on the item with its new codes.
                std::memcpy(article->codes.data(), "m00z0b0000", 10);
                if (CanBeDirectObject(context, headI, headJ) != 0 &&
                    RenderVerbObjectLink(context, j, i) != 0) {
                    auto &start = context.clauses.phraseStart[static_cast<std::size_t>(headJ)];
                    // The minimum lets the start of the phrase move only towards the beginning of
                    // the sentence.
                    start = std::min(start, clauses::StartOfGroup(context, i));
                    article->codes[11] = 'D';
                    Term *verb = TermOf(context, headJ);
                    // IsVerbComplementGroup accepts a verb with '!' at this position without
                    // looking at positions 6 and 18.
                    verb->codes[17] = '!';
                    if (verb->codes[1] != 'O' && verb->codes[1] != 'V')
                        verb->codes[1] = 'O';
                }
                return a;
            }
        }
    }
    return a;
}

int IsVerbComplementGroup(TranslationContext &context, std::int16_t v, std::int16_t g) {
    // The last item of group v stands for the verb. It needs reading V and either '!' at position
    // 17 or the right letters at positions 6 and 18 together.
    const P verb = clauses::EndOfGroup(context, v);
    if (HasReadingV(context, verb) == 0 ||
        !(CodeOf(context, verb, 17) == '!' ||
          (InSet("oc", CodeOf(context, verb, 6)) && InSet("bB", CodeOf(context, verb, 18)))))
        return 0;
    const P first = clauses::StartOfGroup(context, g);
    const P last = clauses::EndOfGroup(context, g);
    // A group of one item with reading M, no reading P and 'd' at position 7 is no complement.
    if (HasReadingP(context, first) == 0 && HasReadingM(context, last) != 0 && first == last &&
        CodeOf(context, last, 7) == 'd')
        return 0;
    const P verbFirst = clauses::StartOfGroup(context, v);
    // A group that lies wholly before the verb group, but not before the start of the verb's
    // phrase, is judged by CanBeIndirectObject alone. The range test on verbFirst comes first
    // because it indexes phraseStart.
    if (last < verbFirst && verbFirst >= 0 && verbFirst < clauses::kItemEntries &&
        first >= context.clauses.phraseStart[static_cast<std::size_t>(verbFirst)])
        return CanBeIndirectObject(context, last, verb);
    // In other positions the group must open with an item of reading P and 'a' at position 4. A
    // noun at its end is then judged by code 6; another item passes if it is a person or is not a
    // thing.
    if (HasReadingP(context, first) != 0 && CodeOf(context, first, 4) == 'a') {
        if (HasReadingN(context, last) != 0)
            return InSet("abx[", CodeOf(context, last, 6)) ? 1 : 0;
        return IsPersonItem(context, last) != 0 || IsThingItem(context, last) == 0 ? 1 : 0;
    }
    return 0;
}

const char *FindPartWithWideWord(TranslationContext &context,
                                 const feframework::TranslationVariant &variant,
                                 const CWideString &word) {
    for (std::int16_t j = 0; j < variant.GetCount(); ++j) {
        const feframework::VariantPart *part = variant.Part(j);
        if (part == nullptr)
            continue;
        const char *text = SkipTagChars(context, part->text);
        if (part->paradigm == feframework::kLiteralParadigm &&
            Equal(WideFromEngineText(text), word))
            return text;
        // A part that equals the word but is not of the literal paradigm is left out on purpose by
        // the second test. The result points into the variant, so it is valid only as long as that
        // part's text is.
        if (ContainsWord(context, text, word) != 0 && !Equal(WideFromEngineText(text), word))
            return text;
    }
    return nullptr;
}

void WideFromWindowsCyrillic(void *, CWideString &out, const char *text) {
    ShiftCyrillic(out, text, true);
}

void WideFromDosCyrillic(void *, CWideString &out, const char *text) {
    ShiftCyrillic(out, text, false);
}

std::int16_t FindSentenceEndItem(void *, const feframework::LexColl &list, std::int16_t start,
                                 const std::int16_t *positions, std::int16_t count) {
    if (positions == nullptr)
        return count;
    // A negative start counts as 0. The result is an index into positions, not an item position,
    // and entries without a Term are passed over.
    for (std::int16_t k = std::max<std::int16_t>(start, 0); k < count; ++k) {
        const Term *term = list.TermAt(positions[k]);
        if (term != nullptr && InSet(".!?", static_cast<unsigned char>(term->codes[0])))
            return k;
    }
    return count;
}

} // namespace fexlat
