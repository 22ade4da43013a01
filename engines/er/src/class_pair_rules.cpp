// The class-pair rules of hyphenated compounds whose two elements are both
// dictionary words: noun + adjective, two adjectives, two nouns, a word and
// a participle, a word and a class 'g' word, an adverb and a noun. Each
// builds the compound at node n = itemCount with node n + 1 (and for one
// phrase n + 2) as work nodes, and leaves one node at n.
#include "code_positions.h"
#include "hyphen_compounds.h"

#include "class_codes.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace erxlat {

namespace {

using rupair::ReadingVariant;
using rupair::WordNode;

// The paradigm filters take open ranges, so this pair of bounds selects kFixedTextParadigm alone.
constexpr std::int16_t kFixedLow = kFixedTextParadigm - 1;
constexpr std::int16_t kFixedHigh = kFixedTextParadigm + 1;
// The form given to an adjective that becomes the first part of a compound, set before the node is
// inflected.
constexpr std::int16_t kStemForm = 30;
// Longest reading count pair for which the "с " phrase also keeps the plain join.
constexpr int kPlainJoinLimit = 5;

// The nouns whose paradigm makes them feminine.

constexpr auto kHyphenText = platform::oem866(" -");
constexpr auto kIn = platform::oem866("в ");
constexpr auto kWith = platform::oem866("с ");
// The same prepositions as words of their own: the output puts the blank
// after them, as after every word.
constexpr auto kInWord = platform::oem866("в");
constexpr auto kWithWord = platform::oem866("с");
constexpr auto kOn = platform::oem866("на ");

// The government of the adjective in a noun + adjective compound: the
// preposition before the noun and the noun's case, by position 3 of the
// adjective's code; any other character governs "по " and the dative.
struct Government {
    // The code is compared as an unsigned byte, and form counts the singular cases: 2 genitive, 3
    // dative, 4 accusative, 5 instrumental, 6 prepositional. The plural forms follow 6 higher.
    unsigned char code;
    std::string_view preposition;
    std::int16_t form;
};
constexpr auto kFor = platform::oem866("для ");
constexpr auto kFrom = platform::oem866("из ");
constexpr auto kTo = platform::oem866("к ");
constexpr auto kOver = platform::oem866("над ");
constexpr auto kOff = platform::oem866("от ");
constexpr auto kBehind = platform::oem866("за ");
constexpr auto kAbout = platform::oem866("о ");
constexpr auto kAlong = platform::oem866("по ");
// Each preposition is built from data(), so its length stops at the terminating zero and its
// data() can be handed on as a C string. An empty {} has a null data() and must be tested before
// such use.
constexpr Government kGovernment[] = {
    {'a', {}, 3},
    {'b', {kIn.data()}, 6},
    {'c', {kFrom.data()}, 2},
    {'d', {kFor.data()}, 2},
    {'g', {}, 2},
    {'i', {}, 5},
    {'k', {kTo.data()}, 3},
    {'l', {kWith.data()}, 5},
    {'n', {kOver.data()}, 5},
    {'t', {kOff.data()}, 2},
    {'z', {kBehind.data()}, 4},
    {platform::oem866("б")[0], {kAbout.data()}, 6},
    {platform::oem866("п")[0], {kAlong.data()}, 3},
};
constexpr Government kOtherGovernment{0, {kAlong.data()}, 3};

// The result refers to a constant of this file, so it stays valid for the caller.
const Government &GovernmentOf(char code) {
    for (const Government &row : kGovernment)
        if (row.code == static_cast<unsigned char>(code))
            return row;
    return kOtherGovernment;
}

bool Is(const char *code, const char *pair) {
    return code[kCodeClass] == pair[0] && code[kCodeFeature] == pair[1];
}

bool IsAny(const char *code, std::initializer_list<const char *> pairs) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const char *p) { return Is(code, p); });
}

// Compares as unsigned bytes: where char is signed, a code page 866 Cyrillic letter in the code is
// negative and would not equal c.
bool At(const char *code, int position, unsigned char c) {
    return static_cast<unsigned char>(code[position]) == c;
}

void Put(TranslationContext &context, const UnpackedEntry &entry, int number) {
    AddWordNode(context, entry, static_cast<std::int16_t>(number));
}

// Low and high are excluded. Passing two neighbouring bounds of ParadigmRanges therefore drops the
// readings of one word class; a missing node is left alone.
void Delete(TranslationContext &context, int number, std::int16_t low, std::int16_t high) {
    if (WordNode *node = NodeAt(context, number))
        rupair::DeleteReadingsByParadigm(*node, low, high, rupair::kErMarkerSet);
}

// The counterpart of Delete: readings inside the open range stay and the others go.
void Narrow(TranslationContext &context, int number, std::int16_t low, std::int16_t high) {
    if (WordNode *node = NodeAt(context, number))
        rupair::KeepReadingsByParadigm(*node, low, high, rupair::kErMarkerSet);
}

// Returns the count that KeepFirstReading reports, or 0 without a node; ApplyNounPairRule uses it
// to judge how long the phrase gets.
int KeepFirst(TranslationContext &context, int number) {
    if (NodeAt(context, number) == nullptr)
        return 0;
    std::int16_t count = 0;
    rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(number), &count);
    return count;
}

// The rules set the forms before this call, since the texts they copy or join afterwards have to
// be the inflected ones.
void Inflect(TranslationContext &context, int number) {
    InflectAllVariants(context, static_cast<std::int16_t>(number));
}

// The nodes behind the deleted one move up by one number. Rules that build their result at n + 1
// rely on this when they remove n.
void Remove(TranslationContext &context, int number) {
    if (NodeAt(context, number) != nullptr)
        context.wordList->DeleteItem(static_cast<std::int16_t>(number));
}

// Calls f on the variants of reading 0, the one that KeepFirst leaves. The variant is passed by
// reference, so f can change it in place.
template <typename F> void ForFirstReading(TranslationContext &context, int number, F f) {
    WordNode *node = NodeAt(context, number);
    if (node == nullptr || node->Reading(0) == nullptr)
        return;
    rupair::WordReading &reading = *node->Reading(0);
    for (int v = 0; v < reading.GetCount(); ++v)
        if (ReadingVariant *x = reading.Variant(v))
            f(*x);
}

// Covers all the readings, for choices that have to be made before KeepFirst discards the others.
template <typename F> void ForAllVariants(TranslationContext &context, int number, F f) {
    WordNode *node = NodeAt(context, number);
    for (int r = 0; node != nullptr && r < node->GetCount(); ++r)
        for (int v = 0; v < node->Reading(r)->GetCount(); ++v)
            if (ReadingVariant *x = node->Reading(r)->Variant(v))
                f(*x);
}

// Sets the form of the first reading's variants whose paradigm lies in (low, high).
void SetForms(TranslationContext &context, int number, std::int16_t low, std::int16_t high,
              std::int16_t form) {
    ForFirstReading(context, number, [&](ReadingVariant &v) {
        if (v.paradigm > low && v.paradigm < high)
            v.form = form;
    });
}

// A relative step keeps the number of the word: with delta 1 a nominative singular 1 becomes
// genitive 2, and a plural 7 becomes 8. With INT16_MIN as low bound the lower end is practically
// open.
void RaiseForms(TranslationContext &context, int number, std::int16_t low, std::int16_t high,
                int delta) {
    ForFirstReading(context, number, [&](ReadingVariant &v) {
        if (v.paradigm > low && v.paradigm < high)
            v.form = static_cast<std::int16_t>(v.form + delta);
    });
}

ReadingVariant *FirstVariant(TranslationContext &context, int number) {
    WordNode *node = NodeAt(context, number);
    return node != nullptr ? rupair::GetReadingVariant(*node, 0, 0) : nullptr;
}

// An empty reading is caught first, because its last index would be -1.
ReadingVariant *LastVariant(TranslationContext &context, int number) {
    WordNode *node = NodeAt(context, number);
    if (node == nullptr || node->Reading(0) == nullptr || node->Reading(0)->GetCount() == 0)
        return nullptr;
    return node->Reading(0)->Variant(node->Reading(0)->GetCount() - 1);
}

// prefix + the variant's text, cut to the variant's capacity.
void PrependText(ReadingVariant *v, const char *prefix) {
    if (v == nullptr)
        return;
    // The join goes through a local buffer because the variant's text is both an input and the
    // destination; writing the prefix straight into it would destroy the text still to be copied.
    char joined[kItemTextLength + 1];
    rupair::ConcatStrings(prefix, v->text.data(), joined, kItemTextLength);
    rupair::CopyString(joined, v->text.data(), kItemTextLength);
}

// Joins in place, with the variant's text as first input and as destination, so it depends on
// ConcatStrings allowing the two to be the same buffer.
void AppendText(ReadingVariant *v, const char *suffix) {
    if (v != nullptr)
        rupair::ConcatStrings(v->text.data(), suffix, v->text.data(), kItemTextLength);
}

// The node's readings as one text without the final '#'.
void JoinedText(TranslationContext &context, int number, char *out) {
    // Cleared first so that a missing node gives an empty string. The callers pass a buffer of
    // kItemTextLength + 1 characters.
    out[0] = 0;
    if (const WordNode *node = NodeAt(context, number))
        JoinReadingTexts(*node, out);
    const std::size_t n = std::strlen(out);
    if (n > 0 && out[n - 1] == '#')
        out[n - 1] = 0;
}

// With atEnd 1 the text becomes the last word of the first reading, with 0 the first, as for a
// preposition set before a finished phrase.
void AddFixedText(TranslationContext &context, int number, const char *text, std::int16_t atEnd) {
    if (WordNode *node = NodeAt(context, number))
        rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, text, atEnd,
                                         rupair::kErMarkerSet);
}

// Every variant of node from's first reading, in order, at the end of node
// to's first reading.
void AppendNode(TranslationContext &context, int from, int to) {
    // The two numbers must differ: the loop reads the variant count afresh on each turn, so
    // appending a reading to itself would keep moving its end.
    WordNode *target = NodeAt(context, to);
    if (target == nullptr)
        return;
    ForFirstReading(context, from, [&](const ReadingVariant &v) {
        rupair::AddVariantToFirstReading(*target, v.paradigm, v.form, v.text.data(), 1,
                                         rupair::kErMarkerSet);
    });
}

// Copies kCodeLength characters whatever they are, so code has to be a full-length code and not
// just a head such as "a00".
void SetCode(TranslationContext &context, int number, const char *code) {
    if (WordNode *node = NodeAt(context, number))
        std::memcpy(node->codeString.data(), code, kCodeLength);
}

// A code of blanks that begins with head, '-' at the second class position.
void BlankCode(char *code, const char *head) {
    // The buffer needs kCodeLength + 1 characters. The hyphen mark is written last so that it
    // stands even over a longer head.
    std::memset(code, ' ', kCodeLength);
    code[kCodeLength] = 0;
    std::memcpy(code, head, std::min<std::size_t>(std::strlen(head), kCodeLength));
    code[kCodeSecondClass] = '-';
}

void WithHyphenMark(const char *from, char *code) {
    std::memcpy(code, from, kCodeLength);
    code[kCodeLength] = 0;
    code[kCodeSecondClass] = '-';
}

// The participle choice of a node: when it has a participle (a verb form
// 73) or a gerund form, the variants that marked picks get paradigm marker
// and their readings go; otherwise every verb variant becomes a gerund form.
template <typename Marked>
void ChooseParticiple(TranslationContext &context, int number, std::int16_t marker, Marked marked) {
    // The participle form counts only in a verb paradigm, while the gerund form counts in any
    // paradigm.
    bool participle = false;
    ForAllVariants(context, number, [&](const ReadingVariant &v) {
        if ((IsVerbParadigm(v.paradigm) && v.form == kParticipleForm) || v.form == kGerundForm)
            participle = true;
    });
    // The filter knows paradigms and not forms, so the unwanted variants are first moved to the
    // marker paradigm and then deleted by it. With marker 900 the open range 899 to 901 hits just
    // those, provided no variant to be kept has that paradigm.
    if (participle) {
        ForAllVariants(context, number, [&](ReadingVariant &v) {
            if (marked(v))
                v.paradigm = marker;
        });
        Delete(context, number, static_cast<std::int16_t>(marker - 1),
               static_cast<std::int16_t>(marker + 1));
    } else {
        ForAllVariants(context, number, [&](ReadingVariant &v) {
            if (IsVerbParadigm(v.paradigm))
                v.form = kGerundForm;
        });
    }
}

// The two elements joined by " -": node n's first reading, then node n + 1's.
void HyphenJoin(TranslationContext &context, const char *code) {
    // Both nodes are cut to one reading before the join. The order of the steps gives the order of
    // the words: the hyphen goes behind the first element, then the second element's variants
    // follow.
    const LexicalState &lex = context.lexical;
    const int n = context.itemCount;
    Put(context, lex.firstPartEntry, n);
    KeepFirst(context, n);
    Put(context, lex.secondPartEntry, n + 1);
    KeepFirst(context, n + 1);
    AddFixedText(context, n, kHyphenText.data(), 1);
    AppendNode(context, n + 1, n);
    char c[kCodeLength + 1];
    WithHyphenMark(code, c);
    SetCode(context, n, c);
    // Node n + 1 was only the source of the copies, so it goes once its variants and the code are
    // in node n.
    Remove(context, n + 1);
    context.lexical.wordFound = 1;
}

// A pair that a rule does not take after all: the plain join of the two
// elements, or their " -" join when the plain join refuses their classes,
// so that the token's words are not lost; wordFound says that no rule took it.
void KeepBothElements(TranslationContext &context) {
    // A result of 0 means the plain join did not take the pair; the compound then gets the second
    // element's class code.
    if (JoinHyphenDefault(context) == 0)
        HyphenJoin(context, context.lexical.secondPartEntry.code);
    // Has to come last, because HyphenJoin sets wordFound to 1.
    context.lexical.wordFound = 0;
}

} // namespace

// water-resistant: the adjective, the noun in the case the adjective governs.
void ApplyNounAdjectiveRule(TranslationContext &context) {
    // Three outcomes, tried in this order: the second word followed by the noun in an oblique
    // case, the noun joined in front with a hyphen, or the adjective followed by the noun it
    // governs. The first two return early, so the last takes the pairs that neither condition
    // accepts.
    const LexicalState &lex = context.lexical;
    const UnpackedEntry &f = lex.firstPartEntry;
    const UnpackedEntry &s = lex.secondPartEntry;
    const ParadigmRanges r = Paradigms();
    const int n = context.itemCount;
    const char *c2 = s.code;
    const bool plural = f.code[6] == 'p';
    // Position 10 of an "08" code is the adjective's feature 4, since its adjective features lie 6
    // positions further on.
    if ((Is(c2, "08") && s.code[10] != 'a') || (plural && Is(c2, "a0") && s.code[3] == '0')) {
        // The adjective's reading and the noun's word in the genitive (or
        // the instrumental after a plural noun).
        Put(context, s, n);
        // An "08" word goes on as a plain noun here: its code changes to "n0" to agree with the
        // deletion of its adjective readings below.
        if (Is(c2, "08")) {
            if (WordNode *node = NodeAt(context, n)) {
                node->codeString[kCodeClass] = 'n';
                node->codeString[kCodeFeature] = '0';
            }
        }
        Delete(context, n, r.adjectiveBase, r.verbBase);
        KeepFirst(context, n);
        Put(context, f, n + 1);
        KeepFirst(context, n + 1);
        // A step of 1 leads from nominative to genitive (1 to 2, 7 to 8), a step of 4 to the
        // instrumental (1 to 5, 7 to 11).
        const int delta = Is(c2, "08") || s.code[5] == 'g' ? 1 : 4;
        RaiseForms(context, n + 1, INT16_MIN, r.adjectiveBase, delta);
        Inflect(context, n + 1);
        // Only the first variant of the noun node is taken over, after Inflect has run on it.
        if (const ReadingVariant *v = FirstVariant(context, n + 1))
            if (WordNode *node = NodeAt(context, n))
                rupair::AddVariantToFirstReading(*node, v->paradigm, v->form, v->text.data(), 1,
                                                 rupair::kErMarkerSet);
        Remove(context, n + 1);
        return;
    }
    if (IsAny(c2, {"a0", "09"}) && s.code[3] == '0') {
        // The noun's stem joined to the adjective by a hyphen.
        Put(context, s, n);
        if (WordNode *node = NodeAt(context, n)) {
            node->codeString[kCodeClass] = 'a';
            node->codeString[kCodeFeature] = '0';
        }
        Delete(context, n, kFixedLow, kFixedHigh);
        Put(context, f, n + 1);
        KeepFirst(context, n + 1);
        Inflect(context, n + 1);
        char text[kItemTextLength + 1];
        JoinedText(context, n + 1, text);
        // Turns the first '&' of the joined text into a blank; the governed noun further down has
        // all of its marks replaced.
        if (char *mark = std::strchr(text, '&'))
            *mark = ' ';
        rupair::ConcatStrings(text, "-", text, kItemTextLength);
        // The noun's text and the hyphen go into the second word's first variant, so the compound
        // is one word there and not a sequence of variants.
        PrependText(FirstVariant(context, n), text);
        Remove(context, n + 1);
        return;
    }
    // The adjective governs the noun.
    Put(context, s, n);
    char code[kCodeLength + 1];
    BlankCode(code, "a00");
    // The adjective features of "0p" start at 9 instead of 3. Six characters are copied, so 9 to
    // 14 land at 3 to 8 of the new code and the government can be read at one place for both
    // layouts.
    const int from = Is(c2, "0p") ? 9 : 3;
    std::memcpy(code + 3, s.code + from, 6);
    SetCode(context, n, code);
    // Nouns, verbs and fixed texts go before KeepFirst, which would otherwise be able to pick one
    // of them instead of the adjective.
    Delete(context, n, r.nounBase, r.adjectiveBase);
    Delete(context, n, r.verbBase, r.verbEnd);
    Delete(context, n, kFixedLow, kFixedHigh);
    const Government &government = GovernmentOf(code[en::adjective::kNounGovernment]);
    std::string_view preposition = government.preposition;
    // Example: government 'b' gives "в " and form 6 for a singular noun, and form 12 for a plural
    // one.
    auto form = static_cast<std::int16_t>(government.form + (plural ? 6 : 0));
    // "0p" overrides the table: no preposition and form 3, for a plural noun too.
    if (Is(c2, "0p")) {
        preposition = {};
        form = 3;
    }
    KeepFirst(context, n);
    Put(context, f, n + 1);
    KeepFirst(context, n + 1);
    // A row without a preposition holds a null data(), which must not reach the string join.
    if (!preposition.empty())
        PrependText(FirstVariant(context, n + 1), preposition.data());
    ForFirstReading(context, n + 1, [&](ReadingVariant &v) { v.form = form; });
    Inflect(context, n + 1);
    char text[kItemTextLength + 1];
    JoinedText(context, n + 1, text);
    // Replaces all the '&' marks, so the noun and its preposition go into the adjective's reading
    // as one fixed text with blanks.
    std::replace(text, text + std::strlen(text), '&', ' ');
    AddFixedText(context, n, text, 1);
    Remove(context, n + 1);
}

// dark-blue: the first adjective's stem form, " -", the second adjective.
void ApplyAdjectivePairRule(TranslationContext &context) {
    // The first adjective is built at n and the second at n + 1. Node n is inflected before the
    // second one is appended, so the second adjective comes over with its own forms untouched.
    const LexicalState &lex = context.lexical;
    const UnpackedEntry &f = lex.firstPartEntry;
    const UnpackedEntry &s = lex.secondPartEntry;
    const ParadigmRanges r = Paradigms();
    const int n = context.itemCount;
    const char *c1 = f.code;
    const char *c2 = s.code;
    Put(context, f, n);
    // The compound's code: an adjective with the second adjective's features.
    char code[kCodeLength + 1];
    BlankCode(code, "a00");
    std::memcpy(code + 3, s.code + 3, 6);
    Put(context, s, n + 1);
    // A combined second word first loses its other reading, noun or verb, so that KeepFirst cannot
    // keep the wrong class.
    if (Is(c2, "08"))
        Delete(context, n + 1, r.nounBase, r.adjectiveBase);
    else if (Is(c2, "09"))
        Delete(context, n + 1, r.verbBase, r.verbEnd);
    KeepFirst(context, n + 1);
    // An "a0p" word keeps its forms as they are. An "a00" word needs no filtering and only takes
    // the stem form; the other classes are first stripped of the readings that do not fit.
    if (std::strncmp(f.code, "a0p", 3) != 0) {
        if (std::strncmp(f.code, "a00", 3) != 0) {
            // The lists overlap on purpose of the filter: "0б" loses its adjectives and its nouns,
            // "02" its adjectives and fixed texts, "0я" its nouns and fixed texts.
            if (IsAny(c1, {"09", platform::oem866("0б").data(), "02"}))
                Delete(context, n, r.adjectiveBase, r.verbBase);
            if (IsAny(c1, {platform::oem866("0б").data(), platform::oem866("0я").data(), "08"}))
                Delete(context, n, r.nounBase, r.adjectiveBase);
            if (IsAny(c1, {"02", platform::oem866("0я").data()}))
                Delete(context, n, kFixedLow, kFixedHigh);
        }
        // Runs over all readings, because KeepFirst has not yet chosen one. Words outside the
        // adjective range, such as those left by "09", keep their form.
        ForAllVariants(context, n, [&](ReadingVariant &v) {
            if (v.paradigm > r.adjectiveBase && v.paradigm < r.verbBase)
                v.form = kStemForm;
        });
    }
    KeepFirst(context, n);
    Inflect(context, n);
    AddFixedText(context, n, kHyphenText.data(), 1);
    AppendNode(context, n + 1, n);
    SetCode(context, n, code);
    Remove(context, n + 1);
}

// price-list: the head noun with the other in the genitive, a phrase with
// "в " or "с ", or the two joined by " -".
void ApplyNounPairRule(TranslationContext &context) {
    // The entries are held by non-constant reference because the first two cases rewrite them. The
    // cases are tried in order and each returns, so the later tests can rely on the earlier ones
    // having failed.
    LexicalState &lex = context.lexical;
    UnpackedEntry &f = lex.firstPartEntry;
    UnpackedEntry &s = lex.secondPartEntry;
    const ParadigmRanges r = Paradigms();
    const int n = context.itemCount;
    const char *c1 = f.code;
    const char *c2 = s.code;
    constexpr auto kMa = platform::oem866("ма#");
    // The verb entry is overwritten with a fixed text, paradigm and form before the call, because
    // HyphenJoin builds its nodes from the entries in the context and not from arguments. The next
    // case does the same with the two sides exchanged.
    if (f.code[kCodeClass] == 'n' && At(f.code, 5, platform::oem866("б")[0]) && Is(c2, "v3")) {
        rupair::CopyString(kMa.data(), s.text, kItemTextLength);
        s.paradigms[0] = 34;
        s.forms[0] = 1;
        HyphenJoin(context, f.code);
        return;
    }
    if (s.code[kCodeClass] == 'n' && At(s.code, 5, platform::oem866("б")[0]) && Is(c1, "v3")) {
        rupair::CopyString(kMa.data(), f.text, kItemTextLength);
        f.paradigms[0] = 34;
        f.forms[0] = 1;
        HyphenJoin(context, s.code);
        return;
    }
    // Looks at position 5 only, so the caller has to make sure that both codes are "n0", where
    // that position is a noun feature.
    const auto nameLike = [](const char *code) {
        return code[5] == 'a' || At(code, 5, platform::oem866("б")[0]);
    };
    if (Is(c1, "n0") && Is(c2, "n0") && nameLike(f.code) && nameLike(s.code)) {
        // The second noun heads the English compound, so its code stays.
        HyphenJoin(context, s.code);
        return;
    }
    char code[kCodeLength + 1];
    // An "ng" word keeps its place in front and the second word follows in the genitive, the
    // reverse of the "n0" case below. The code still comes from the second word.
    if (Is(c1, "ng") &&
        (Is(c2, "n0") || (Is(c2, "08") && At(s.code, 5, platform::oem866("г")[0])))) {
        Put(context, f, n);
        KeepFirst(context, n);
        Put(context, s, n + 1);
        KeepFirst(context, n + 1);
        RaiseForms(context, n + 1, INT16_MIN, INT16_MAX, 1);
        Inflect(context, n + 1);
        AppendNode(context, n + 1, n);
        WithHyphenMark(s.code, code);
        SetCode(context, n, code);
        Remove(context, n + 1);
        return;
    }
    // For price-list this gives the word for list, then the word for price with its form raised
    // from 1 to 2.
    if (Is(c1, "n0")) {
        // The second noun first, the first one after it in the genitive.
        Put(context, s, n);
        KeepFirst(context, n);
        Put(context, f, n + 1);
        KeepFirst(context, n + 1);
        RaiseForms(context, n + 1, INT16_MIN, INT16_MAX, 1);
        Inflect(context, n + 1);
        AppendNode(context, n + 1, n);
        WithHyphenMark(s.code, code);
        // Fixes the first three characters as a plain noun; the remaining features stay those of
        // the second noun.
        std::memcpy(code, "n00", 3);
        SetCode(context, n, code);
        Remove(context, n + 1);
        return;
    }
    const bool adjectiveFirst = IsAny(c1, {"a0", "0z", "02", platform::oem866("0б").data(),
                                           platform::oem866("0я").data(), "0x", "08", "09", "04"});
    // The "q" feature is the same one in both layouts: position 6 in an 'a' code, position 12
    // where the adjective features lie 6 further on.
    if (Is(c2, "n0") &&
        (s.code[6] == 't' || s.code[6] == '&' || At(s.code, 6, platform::oem866("л")[0])) &&
        (Is(c1, "09") || (c1[0] == 'a' && f.code[6] == 'q') ||
         (IsAny(c1, {"08", "04"}) && f.code[12] == 'q'))) {
        // "в " + the adjective in the prepositional + the noun.
        Put(context, f, n);
        Narrow(context, n, r.adjectiveBase, r.verbBase);
        KeepFirst(context, n);
        Put(context, s, n + 1);
        KeepFirst(context, n + 1);
        // Adjective forms are numbered differently from noun forms: the prepositional is 7 for the
        // adjective and 6 for the noun. A feminine noun needs adjective form 13, set after the
        // general 7 and before Inflect.
        SetForms(context, n, r.adjectiveBase, r.verbBase, 7);
        SetForms(context, n + 1, r.nounBase, r.adjectiveBase, 6);
        if (IsFeminineNoun(context, n + 1))
            if (WordNode *node = NodeAt(context, n))
                rupair::SetVariantForm(*node, 0, 13);
        Inflect(context, n);
        Inflect(context, n + 1);
        // The preposition is put in front of the inflected adjective as a word of its own, and the
        // noun is appended behind, which gives the order of the phrase.
        AddFixedText(context, n, kInWord.data(), 0);
        AppendNode(context, n + 1, n);
        BlankCode(code, "a0p000e0a");
        SetCode(context, n, code);
        Remove(context, n + 1);
        return;
    }
    if (adjectiveFirst) {
        Put(context, f, n);
        // The result is a combined "08" code: the noun's features stay at 3 to 8 and the
        // compound's adjective features go to 9 to 14, where GetAdjectiveCodeChar looks for them.
        if (WordNode *node = NodeAt(context, n)) {
            std::memcpy(node->codeString.data(), "08p", 3);
            std::memcpy(node->codeString.data() + 3, s.code + 3, 6);
            std::memcpy(node->codeString.data() + 9, "000e0a", 6);
            node->codeString[kCodeSecondClass] = '-';
        }
        Delete(context, n, r.nounBase, r.adjectiveBase);
        Delete(context, n, r.verbBase, r.verbEnd);
        Delete(context, n, kFixedLow, kFixedHigh);
    } else if (Is(c1, "e0")) {
        Put(context, f, n);
        // Only the part up to the hyphen mark is replaced; what follows in the code stays as the
        // first word's entry gave it.
        if (WordNode *node = NodeAt(context, n)) {
            BlankCode(code, "a0p000e0a");
            std::memcpy(node->codeString.data(), code, kCodeSecondClass + 1);
        }
    } else {
        KeepBothElements(context);
        return;
    }
    // "с " + the adjective in the instrumental + the noun; with few words
    // also the plain adjective followed by the noun as a second reading.
    const int p = KeepFirst(context, n);
    Put(context, s, n + 1);
    const int q = KeepFirst(context, n + 1);
    // With counts 2 and 3 the sum is 5 and the plain reading is kept; with 3 and 3 it is dropped.
    const bool plain = p + q <= kPlainJoinLimit;
    if (plain) {
        // The copy is taken before the forms change below, so it still holds the adjective as
        // KeepFirst left it. The noun is appended to it for the same reason at this point.
        if (const WordNode *source = NodeAt(context, n)) {
            auto copy = std::make_unique<WordNode>();
            copy->CopyFrom(*source);
            // On success the list owns the node, so the pointer is released; on failure it is
            // freed here.
            if (context.wordList->InsertItem(static_cast<std::int16_t>(n + 2), copy.get()) != 0)
                copy.release();
        }
        AppendNode(context, n + 1, n + 2);
    }
    // The instrumental is 6 for the adjective and 5 for the noun; a feminine noun changes the
    // adjective's form to 12.
    SetForms(context, n, r.adjectiveBase, r.verbBase, 6);
    SetForms(context, n + 1, r.nounBase, r.adjectiveBase, 5);
    if (IsFeminineNoun(context, n + 1))
        if (WordNode *node = NodeAt(context, n))
            rupair::SetVariantForm(*node, 0, 12);
    Inflect(context, n);
    Inflect(context, n + 1);
    // The preposition gets paradigm verbBase, which as a shared bound lies in neither the
    // adjective nor the verb range, so the class filters do not take it for either.
    if (WordNode *node = NodeAt(context, n))
        rupair::AddVariantToFirstReading(*node, r.verbBase, 1, kWithWord.data(), 0,
                                         rupair::kErMarkerSet);
    AppendNode(context, n + 1, n);
    if (plain) {
        WordNode *node = NodeAt(context, n);
        const WordNode *copy = NodeAt(context, n + 2);
        if (node != nullptr && copy != nullptr && copy->Reading(0) != nullptr) {
            // The plain reading is copied because its node is about to be deleted. Added at the
            // end, it comes after the "с " phrase, which stays the first reading.
            auto reading = std::make_unique<rupair::WordReading>();
            reading->CopyFrom(*copy->Reading(0));
            node->AppendReading(reading.release());
        }
        // Node n + 2 goes first; removing n + 1 before it would move it to another number.
        Remove(context, n + 2);
    }
    Remove(context, n + 1);
}

// man-made, good-looking: the participle with the noun after it, or the
// first word's stem form joined to the participle.
void ApplyParticipleCompoundRule(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &f = lex.firstPartEntry;
    const UnpackedEntry &s = lex.secondPartEntry;
    const ParadigmRanges r = Paradigms();
    const int n = context.itemCount;
    const char *c1 = f.code;
    char code[kCodeLength + 1];
    BlankCode(code, "e00r");
    // Fourteen features of the participle, positions 4 to 17, follow the head; position 3 keeps
    // the 'r' of the head.
    std::memcpy(code + 4, s.code + 4, 14);
    if (IsAny(c1, {"a0", "0z", "0x", platform::oem866("0я").data(), "09", "02",
                   platform::oem866("0б").data(), "d0"})) {
        Put(context, f, n);
        Delete(context, n, r.nounBase, r.adjectiveBase);
        bool fixed = false;
        // One variant of fixed text anywhere is enough: then only the fixed texts stay and no stem
        // form is made.
        ForAllVariants(context, n,
                       [&](const ReadingVariant &v) { fixed |= v.paradigm == kFixedTextParadigm; });
        if (fixed)
            Narrow(context, n, kFixedLow, kFixedHigh);
        else
            ForAllVariants(context, n, [&](ReadingVariant &v) {
                if (v.paradigm > r.adjectiveBase && v.paradigm < r.verbBase)
                    v.form = kStemForm;
            });
        KeepFirst(context, n);
        Inflect(context, n);
        Put(context, s, n + 1);
        // Here the whole participle word must remain alone, so all that is neither a verb
        // participle nor a gerund form goes, other word classes included.
        ChooseParticiple(context, n + 1, 900, [](const ReadingVariant &v) {
            return !(IsVerbParadigm(v.paradigm) && v.form == kParticipleForm) &&
                   v.form != kGerundForm;
        });
        KeepFirst(context, n + 1);
        // The hyphen is attached before the merge, so that it ends up between the two texts.
        PrependText(FirstVariant(context, n + 1), "-");
        rupair::MergeNextNodeReadings(*context.wordList, static_cast<std::int16_t>(n),
                                      static_cast<std::int16_t>(n + 1));
        SetCode(context, n, code);
        Remove(context, n + 1);
        return;
    }
    // The verb readings are dropped and the entry is refilled from the node, because node n is
    // built again from that entry below.
    if (c1[0] == 'g') {
        Put(context, f, n);
        Delete(context, n, r.verbBase, r.verbEnd);
        if (const WordNode *node = NodeAt(context, n))
            WordNodeToDictEntry(*node, f);
    } else if (!IsAny(c1, {"n0", "08"})) {
        KeepBothElements(context);
        return;
    }
    // The participle, then the noun in the instrumental.
    const bool plural = f.code[6] == 'p';
    Put(context, f, n);
    Delete(context, n, r.adjectiveBase, r.verbBase);
    // The participle starts out with the class 'e' code made above; with its noun behind it the
    // compound becomes class 'a', with 's' at position 8.
    code[kCodeClass] = 'a';
    code[8] = 's';
    Put(context, s, n + 1);
    // Other than in the branch above, only verb variants with a plain verb form are dropped;
    // variants outside the verb range stay.
    ChooseParticiple(context, n + 1, 2000, [](const ReadingVariant &v) {
        return IsVerbParadigm(v.paradigm) && v.form != kParticipleForm && v.form != kGerundForm;
    });
    KeepFirst(context, n);
    KeepFirst(context, n + 1);
    // The usual case is the instrumental: form 5, or 11 for a plural noun with 'n' at position 12.
    // A participle with "б" at position 19 takes a singular noun with "на " instead.
    if (!At(s.code, 19, platform::oem866("б")[0]) || plural) {
        SetForms(context, n, r.nounBase, r.adjectiveBase, plural && f.code[12] == 'n' ? 11 : 5);
    } else {
        // Five steps lead from nominative 1 to prepositional 6.
        RaiseForms(context, n, r.nounBase, r.adjectiveBase, 5);
        PrependText(LastVariant(context, n), kOn.data());
    }
    Inflect(context, n);
    // The phrase is built at n + 1 because the participle leads it. Removing node n afterwards
    // moves the result to n, where the caller's numbering expects it.
    AppendNode(context, n, n + 1);
    SetCode(context, n + 1, code);
    Remove(context, n);
}

// A word and a class 'g' word: one word holding both readings.
void ApplyClassGCompoundRule(TranslationContext &context) {
    const LexicalState &lex = context.lexical;
    const UnpackedEntry &f = lex.firstPartEntry;
    const UnpackedEntry &s = lex.secondPartEntry;
    const ParadigmRanges r = Paradigms();
    const int n = context.itemCount;
    const char *c1 = f.code;
    Put(context, s, n);
    Delete(context, n, r.nounBase, r.adjectiveBase);
    // Verb readings go only if an adjective reading is there to stand for the word; otherwise they
    // are kept.
    if (const WordNode *node = NodeAt(context, n);
        node != nullptr && rupair::HasParadigmInRange(*node, r.adjectiveBase, r.verbBase) != 0)
        Delete(context, n, r.verbBase, r.verbEnd);
    Put(context, f, n + 1);
    if (IsAny(c1, {"09", "02", platform::oem866("0б").data(), "d0"})) {
        // The range runs across nouns and adjectives, including the bound between them.
        Delete(context, n + 1, r.nounBase, r.verbBase);
        KeepFirst(context, n + 1);
        KeepFirst(context, n);
        // The first word leads, so the class 'g' word is appended to it at n + 1 and the removal
        // of n brings the result back to n.
        AppendNode(context, n, n + 1);
        Remove(context, n);
    } else if (Is(c1, "a0")) {
        Delete(context, n + 1, kFixedLow, kFixedHigh);
        KeepFirst(context, n + 1);
        // Set before Inflect, so that the adjective stands in its stem form in front of the class
        // 'g' word.
        SetForms(context, n + 1, r.adjectiveBase, r.verbBase, kStemForm);
        Inflect(context, n + 1);
        KeepFirst(context, n);
        AppendNode(context, n, n + 1);
        Remove(context, n);
    } else if (IsAny(c1, {"n0", "08", "0z", "0x", platform::oem866("0я").data()})) {
        Narrow(context, n + 1, r.nounBase, r.adjectiveBase);
        KeepFirst(context, n + 1);
        // With 'g' at position 8 the noun goes into the genitive, 1 to 2; otherwise it is appended
        // with the form its entry gave it, and no inflection runs here.
        if (s.code[8] == 'g') {
            RaiseForms(context, n + 1, r.nounBase, r.adjectiveBase, 1);
            Inflect(context, n + 1);
        }
        KeepFirst(context, n);
        // Nouns take the opposite order: the class 'g' word stays in front at n and the noun
        // follows.
        AppendNode(context, n + 1, n);
        Remove(context, n + 1);
    }
    // Looked up again, because the removals above may have put another node at n. Only the code up
    // to the hyphen mark is replaced.
    if (WordNode *node = NodeAt(context, n)) {
        char code[kCodeLength + 1];
        BlankCode(code, "a00000000");
        std::memcpy(node->codeString.data(), code, kCodeSecondClass + 1);
    }
}

// An adverb and a noun: the adverb, "-" and the noun's words as one.
void ApplyAdverbNounRule(TranslationContext &context) {
    const LexicalState &lex = context.lexical;
    const ParadigmRanges r = Paradigms();
    const int n = context.itemCount;
    Put(context, lex.firstPartEntry, n);
    Put(context, lex.secondPartEntry, n + 1);
    // Must precede KeepFirst, which could otherwise keep a reading that is not a noun.
    Narrow(context, n + 1, r.nounBase, r.adjectiveBase);
    KeepFirst(context, n);
    KeepFirst(context, n + 1);
    // The hyphen goes on the adverb's last variant, the one that meets the noun when the readings
    // are merged.
    AppendText(LastVariant(context, n), "-");
    rupair::MergeNextNodeReadings(*context.wordList, static_cast<std::int16_t>(n),
                                  static_cast<std::int16_t>(n + 1));
    // The compound behaves as its noun does, so it takes the noun's whole code; this has to happen
    // while node n + 1 still exists.
    WordNode *node = NodeAt(context, n);
    const WordNode *noun = NodeAt(context, n + 1);
    if (node != nullptr && noun != nullptr)
        node->codeString = noun->codeString;
    Remove(context, n + 1);
}

} // namespace erxlat
