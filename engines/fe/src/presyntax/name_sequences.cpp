// Name sequences and name merging.
#include "name_sequences.h"

#include "char_class_table.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "names_table.h"
#include "noun_rule_support.h"
#include "token_case.h"

#include "feframework/driver.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace fexlat {

namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::Term;

// kind selects the case in TakeParticle, which decides from the neighbours whether the particle
// belongs to the name. prefix lets the text match the beginning of a longer word, as "mac" does in
// "MacDonald"; without it the whole word must be equal. A new row whose first letter is not yet in
// the letter list of MatchNameParticle would never be found, so that list has to grow with the
// table.
struct Particle {
    const char *text;
    int kind;
    bool prefix;
};

// The particles of names, tried in this order.
constexpr std::array<Particle, 31> kParticles = {{
    {"von", 0, false},   {"van", 2, false},   {"den", 3, false},   {"der", 3, false},
    {"da", 0, false},    {"di", 0, false},    {"della", 0, false}, {"dell'", 0, true},
    {"dalla", 0, false}, {"dall'", 0, false}, {"del", 0, false},   {"de", 2, false},
    {"la", 9, false},    {"des", 0, false},   {"du", 0, false},    {"d'", 0, true},
    {"le", 7, false},    {"les", 7, false},   {"l'", 9, true},     {"las", 3, false},
    {"los", 3, false},   {"y", 5, false},     {"o'", 1, true},     {"mac", 1, true},
    {"mc", 1, true},     {"san", 6, false},   {"saint", 6, false}, {"santo", 6, false},
    {"santa", 6, false}, {"ibn", 0, false},   {"ter", 0, false},
}};

// The particles' lengths, so that the match measures only the word.
constexpr std::array<std::size_t, kParticles.size()> kParticleLengths = [] {
    std::array<std::size_t, kParticles.size()> lengths{};
    for (std::size_t r = 0; r < kParticles.size(); ++r)
        lengths[r] = std::string_view(kParticles[r].text).size();
    return lengths;
}();

// This is also the size of the particle array in ScanNameSequence, which is indexed by the
// distance from the start; the loop limit and the array must stay equal.
constexpr int kScanLimit = 15;
constexpr std::size_t kTextLimit = 40;
constexpr P kNameOffset = 21;

// Source texts that read like Roman numerals but are words («il», «ill») or single letters.
constexpr std::array<const char *, 14> kNotRoman = {"i", "I",   "x",   "X",   "v",  "V",  "l",
                                                    "L", "ill", "Ill", "ILL", "IL", "il", "Il"};

// A position without an item yields an empty text, never null, so callers may look at the first
// character or measure the length directly.
const char *Source(const TranslationContext &c, P p) {
    const Term *term = ItemAt(c, p);
    return term == nullptr ? "" : presyntax::SourceText(*term);
}
bool UpperInitial(const TranslationContext &c, P p) {
    return ItemAt(c, p) != nullptr &&
           (kCharClassTable[static_cast<unsigned char>(Source(c, p)[0])] & kClassUpperAccented) !=
               0;
}
bool Unknown(const TranslationContext &c, P p) {
    return CodeAt(c, p, 1) == '0' && CodeAt(c, p, 2) == '0';
}
bool Lower(unsigned char ch) {
    return (kCharClassTable[ch] & kClassLowerAccented) != 0;
}

// Whether the particle of the given kind is taken. prev: the item before was a particle;
// word: it was a name word; nextParticle: the item after is one; upper: the item is
// upper-initial.
bool TakeParticle(TranslationContext &c, P k, int kind, bool prev, bool word) {
    // Looking one item ahead separates a single particle from a chain. In "van den Berg", "van"
    // (kind 2) is taken because no particle precedes it, and "den" (kind 3) is taken only because
    // one does. "von" (kind 0) is refused on either side of another particle.
    const bool nextParticle = MatchNameParticle(c, static_cast<P>(k + 1)) >= 0;
    const bool upper = UpperInitial(c, k);
    const bool lone = !nextParticle && upper;
    switch (kind) {
    case 0:
        return !prev && !nextParticle;
    case 1:
        return !prev && lone;
    case 2:
        return !prev;
    case 3:
        return prev;
    case 4:
        return prev || lone;
    // "y" joins two names, so a name word before it or a name after it is enough.
    case 5:
        return word || IsKnownName(c, static_cast<P>(k + 1)) ||
               IsNameCandidate(c, static_cast<P>(k + 1));
    case 6:
        return !word && !prev && !nextParticle;
    case 7:
        return word && lone;
    case 8:
        return word && !prev;
    case 9:
        return prev || (word && lone);
    default:
        return false;
    }
}

// A capitalised dictionary word that a name span does not go over.
bool RejectsNameSpan(TranslationContext &c, P k) {
    // Words without a noun reading are never rejected here; for nouns the N3 feature decides, and
    // for 'a' the N5 feature as well.
    if (HasReadingN(c, k) == 0)
        return false;
    const unsigned char n3 = ReadingFeatureN3(c, k);
    return (n3 == 'a' && ReadingFeatureN5(c, k) == 'p') || InSet("eb\xA1\xAF\xA2", n3);
}

} // namespace

P NameParadigm() {
    return static_cast<P>(nounrules::NounBase() + kNameOffset);
}

bool EqualIgnoreCase(const TranslationContext &context, const char *a, const char *b) {
    // Equal lengths are required first, so the loop cannot run past the end of either text.
    const std::size_t n = std::strlen(a);
    if (n != std::strlen(b))
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (ToUpperOem(context, static_cast<unsigned char>(a[i])) !=
            ToUpperOem(context, static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The noun features 'a' and 'n' make a known name, but an adjective reading with A3 equal to 'b'
// overrules them.
bool IsKnownName(TranslationContext &context, P k) {
    return HasReadingN(context, k) != 0 && ReadingFeatureN3(context, k) == 'a' &&
           ReadingFeatureN5(context, k) == 'n' &&
           !(HasReadingA(context, k) != 0 && ReadingFeatureA3(context, k) == 'b');
}

bool HasMixedCase(const char *text) {
    const std::size_t n = std::strlen(text);
    if (n < 2 || ((text[0] == 'm' || text[0] == 'M') && (text[1] == 'c' || text[1] == 'C')))
        return false;
    // The second letter sets the expected case and the first is ignored: "Paris" and "PARIS" are
    // both uniform, while "DeWitt" is mixed because 'W' differs from 'e'. Anything that is not a
    // lower-case letter counts as upper here, so a hyphen after a lower-case second letter also
    // gives true. Words in "Mc" are exempt above.
    const bool secondLower = Lower(static_cast<unsigned char>(text[1]));
    for (std::size_t i = 2; i < n; ++i)
        if (Lower(static_cast<unsigned char>(text[i])) != secondLower)
            return true;
    return false;
}

bool IsNameCandidate(TranslationContext &context, P k) {
    if (ItemAt(context, k) == nullptr || CodeAt(context, k, 30) != 'L')
        return false;
    // A word with dictionary codes is normally no candidate; '&' at code 3 admits it all the same.
    if (!Unknown(context, k) && CodeAt(context, k, 3) != '&')
        return false;
    const char *text = Source(context, k);
    return std::strpbrk(text, "+-*/=0123456789") == nullptr && !HasMixedCase(text) &&
           std::strlen(text) >= 2;
}

bool IsRomanNumeral(TranslationContext &context, P k) {
    if (ItemAt(context, k) == nullptr)
        return false;
    const char *text = Source(context, k);
    // These words are excluded before the letter test, because "ILL", "IL" and the single capitals
    // would pass it. "XIV" is accepted; a numeral with C, D or M is not, since only I, V, X and L
    // are allowed.
    for (const char *word : kNotRoman)
        if (std::strcmp(text, word) == 0)
            return false;
    if (text[0] == 0)
        return false;
    for (const char *t = text; *t != 0; ++t)
        if (std::strchr("IVXL", *t) == nullptr)
            return false;
    return true;
}

int MatchNameParticle(TranslationContext &context, P k) {
    if (ItemAt(context, k) == nullptr)
        return -1;
    const char *text = Source(context, k);
    // Every particle begins with one of these letters; most words are rejected here.
    if (text[0] == 0 || std::strchr("vdlyomsitVDLYOMSIT", text[0]) == nullptr)
        return -1;
    const std::size_t length = std::strlen(text);
    for (std::size_t r = 0; r < kParticles.size(); ++r) {
        const Particle &row = kParticles[r];
        const std::size_t t = kParticleLengths[r];
        // Rows without prefix need the exact length, so "den" cannot match the row "de". Prefix
        // rows need a word at least as long as the particle, which keeps the comparison below
        // inside the text. The first row that fits wins.
        if (!(t == length || (row.prefix && t <= length)))
            continue;
        // The word's first t characters against the particle, letter by letter ignoring case.
        std::size_t i = 0;
        while (i < t && ToUpperOem(context, static_cast<unsigned char>(text[i])) ==
                            ToUpperOem(context, static_cast<unsigned char>(row.text[i])))
            ++i;
        if (i == t)
            return static_cast<int>(r);
    }
    return -1;
}

P CountNameRun(TranslationContext &context, P k) {
    P n = 0;
    for (P p = k; p <= Count(context) && (IsKnownName(context, p) || IsNameCandidate(context, p));
         ++p)
        ++n;
    return n;
}

void SetNameHeadParadigm(TranslationContext &context, P item, P part) {
    Term *term = ItemAt(context, item);
    if (term == nullptr)
        return;
    if (feframework::VariantPart *p = term->GetVariantPart(0, part)) {
        p->paradigm = NameParadigm();
        p->formCode = 1;
    }
}

void MergeNameSpan(TranslationContext &context, P first, P count) {
    Term *head = ItemAt(context, first);
    // The whole span must lie in the list; otherwise nothing is changed, not even the merge flag.
    if (head == nullptr || count < 1 || first + count - 1 > Count(context))
        return;
    const char *text = ConvertNameText(Source(context, first));
    const bool known = IsKnownName(context, first);
    const P paradigm = known ? NameParadigm() : feframework::kLiteralParadigm;
    // The head's variants are replaced only when the merge flag is clear and the item has codes of
    // its own. An unknown word, or a head met while the flag is set, keeps the variants it has.
    if (context.presyntax.nameMergeFlag == 0 && !Unknown(context, first))
        head->SetSingleVariant(paradigm, known ? 1 : 0, text);
    // A call for one item ends here and clears the flag. A longer span leaves it set, so the next
    // call finds it set unless it has been cleared in between.
    if (count == 1) {
        context.presyntax.nameMergeFlag = 0;
        return;
    }
    for (P k = static_cast<P>(first + 1); k < first + count; ++k) {
        head->AddPartToAllVariants(feframework::kLiteralParadigm, 0,
                                   ConvertNameText(Source(context, k)), 1);
        context.presyntax.nameMergeFlag = 1;
    }
    // The texts were all read above, because removal shifts the items. Each removal brings the
    // next one to first + 1, so the same index serves count - 1 times.
    for (P k = 1; k < count; ++k)
        expr::RemoveInto(context, static_cast<P>(first + 1), first);
}

int ScanNameSequence(TranslationContext &context, P start) {
    // A span begins with a capitalised word or a particle.
    if (ItemAt(context, start) == nullptr)
        return 0;
    // A particle at the start needs a capitalised word or another particle after it.
    if (!UpperInitial(context, start) &&
        (MatchNameParticle(context, start) < 0 ||
         (!UpperInitial(context, static_cast<P>(start + 1)) &&
          MatchNameParticle(context, static_cast<P>(start + 1)) < 0)))
        return 0;
    std::array<bool, kScanLimit> particle{};
    int marked = 0;
    bool startMarked = false;
    bool prev = false;
    bool word = false;
    // One before the start means an empty span; end moves only when an item is accepted. For
    // "Ludwig van Beethoven" at item 1 it goes to 1, 2 and 3, which gives c = 3.
    P end = static_cast<P>(start - 1);
    // The loop needs no test against Count: past the end no particle matches and UpperInitial is
    // false, so it breaks.
    for (P k = start; k - start < kScanLimit; ++k) {
        const int row = MatchNameParticle(context, k);
        if (row < 0) {
            if (!UpperInitial(context, k))
                break;
            // A numeral closes the name and belongs to it, so nothing after it is examined.
            if (IsRomanNumeral(context, k)) {
                end = k;
                break;
            }
            word = true;
            prev = false;
            // A capitalised word that is neither a known name nor a candidate is tolerated once,
            // but not as the first word; the check after the loop enforces both. A rejected noun
            // leaves the loop before end moves, so it stays outside the span although it has been
            // counted.
            if (!IsKnownName(context, k) && !IsNameCandidate(context, k)) {
                ++marked;
                startMarked = startMarked || k == start;
                if (RejectsNameSpan(context, k))
                    break;
            }
            end = k;
            continue;
        }
        if (!TakeParticle(context, k, kParticles[static_cast<std::size_t>(row)].kind, prev, word))
            break;
        particle[static_cast<std::size_t>(k - start)] = true;
        prev = true;
        word = false;
        end = k;
    }
    // A name may not end in a particle, so trailing ones are given back. The span can shrink to
    // nothing when only particles were found.
    while (end >= start && particle[static_cast<std::size_t>(end - start)])
        --end;
    if (end < start)
        return 0;
    P c = static_cast<P>(end - start + 1);
    // Spans of one or two items are not joined by this scan.
    if (c <= 2)
        return 0;
    // Remembered now, because the merge changes the head on which the question is asked; the code
    // template below depends on the answer for the original word.
    const bool known = IsKnownName(context, start);
    if (known)
        KeepReadingN(context, start);
    const unsigned char first = CodeAt(context, start, 1);
    if (marked > 1 || first == 't' || first == 'p' || startMarked)
        return 0;
    // The joined source texts stay within a text of 40 characters.
    std::size_t length = 0;
    for (P j = 0; j + 2 <= c; ++j) {
        if (length + std::strlen(Source(context, static_cast<P>(start + j + 1))) > kTextLimit) {
            c = j;
            break;
        }
        length += std::strlen(Source(context, static_cast<P>(start + j)));
    }
    // A second text longer than the limit stops the loop at its first step and leaves c at 0, a
    // count that MergeNameSpan would refuse.
    if (c < 1)
        c = 1;
    MergeNameSpan(context, start, c);
    // A known name keeps its own noun codes; any other head gets them from the template, so that
    // the joined item reads as a noun.
    if (!known)
        presyntax::WriteCodeTemplate(context, start, "n00z00a0n0", 25);
    // The merge appends one part per further item, so with a head of one part, c - 1 is the part
    // of the last word: part 2 for "Ludwig van Beethoven". That word takes the name paradigm,
    // while the appended words before it stay literal.
    SetNameHeadParadigm(context, start, static_cast<P>(c - 1));
    return 1;
}

namespace {

constexpr unsigned char kNameMark = 0x1C;

// A capitalised noun of two or more letters after a word that is no adjective.
bool IsLooseName(TranslationContext &context, P k) {
    // The test looks at item k - 1, so for the first item of a span the answer depends on a word
    // outside the span.
    return CodeAt(context, k, 30) == 'L' && HasReadingN(context, k) != 0 &&
           std::strlen(Source(context, k)) >= 2 && HasReadingA(context, static_cast<P>(k - 1)) == 0;
}

template <class Test> bool AllItems(TranslationContext &context, P first, P count, Test test) {
    // An empty span or one that leaves the list fails before any test is called, so the tests only
    // see items that exist. MergeNameSpanKeepingNames passes a test that is always true to get
    // just this range check.
    if (count < 1 || first < 1 || first + count - 1 > Count(context))
        return false;
    for (P k = first; k < first + count; ++k)
        if (!test(k))
            return false;
    return true;
}

template <class Test> P CountRun(TranslationContext &context, P k, Test test) {
    // A start below 1 or past the end gives 0, which the merge functions below in turn refuse as a
    // count.
    P n = 0;
    for (P p = k; p >= 1 && p <= Count(context) && test(p); ++p)
        ++n;
    return n;
}

} // namespace

char *UpperCaseWordInitials(const TranslationContext &context, char *text) {
    // Only a blank starts a new word: "jean paul" becomes "Jean Paul", but "jean-paul" becomes
    // "Jean-paul". The text is changed in place.
    for (char *t = text; *t != 0; ++t)
        if (t == text || t[-1] == ' ')
            *t = static_cast<char>(ToUpperOem(context, static_cast<unsigned char>(*t)));
    return text;
}

void RenderNameOrKeepNoun(TranslationContext &context, P k) {
    Term *term = ItemAt(context, k);
    if (term == nullptr)
        return;
    if (HasReadingN(context, k) != 0) {
        KeepReadingN(context, k);
        return;
    }
    // The buffer has one byte more than the copy limit, so a source text cut at 40 characters
    // still ends in a zero.
    char text[kTextLimit + 1] = {};
    vocab32::CopyStringMax(Source(context, k), text, kTextLimit);
    term->SetSingleVariant(feframework::kLiteralParadigm, 0, ConvertNameText(text));
}

void MergeNameSpanKeepingNames(TranslationContext &context, P first, P count) {
    if (!AllItems(context, first, count, [](P) { return true; }))
        return;
    Term *head = ItemAt(context, first);
    const feframework::VariantPart *own = head->GetVariantPart(0, 0);
    if (IsKnownName(context, first) && own != nullptr) {
        // The part is copied first because own points into the variants that SetSingleVariant
        // replaces.
        const feframework::VariantPart part = *own;
        head->SetSingleVariant(part.paradigm, part.formCode, part.text);
    } else {
        char text[kTextLimit + 1] = {};
        vocab32::CopyStringMax(Source(context, first), text, kTextLimit);
        head->SetSingleVariant(feframework::kLiteralParadigm, 1, ConvertNameText(text));
    }
    // Each further item adds one part to the head: a known name gives the first part of its first
    // variant, with paradigm and form code, and any other word its source spelling. All this is
    // read before the removals at the end, which shift the items.
    for (P k = static_cast<P>(first + 1); k < first + count; ++k) {
        const Term *item = ItemAt(context, k);
        const feframework::VariantPart *part = item->GetVariantPart(0, 0);
        if (IsKnownName(context, k) && part != nullptr)
            head->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
        else
            head->AddPartToAllVariants(feframework::kLiteralParadigm, 1, Source(context, k), 1);
    }
    // A head that already carries the mark keeps its codes. The template is split into two
    // literals because a hexadecimal escape takes in every hex digit that follows, and "a0" would
    // otherwise become part of it.
    if (static_cast<unsigned char>(head->codes[5]) != kNameMark)
        presyntax::WriteCodeTemplate(context, first,
                                     "n00a0\x1C"
                                     "a0n0",
                                     19);
    if (head->codes[27] == 'N')
        head->codes[27] = ' ';
    for (P k = 1; k < count; ++k)
        expr::RemoveInto(context, static_cast<P>(first + 1), first);
}

int MergeIfNameSpanLoose(TranslationContext &context, P first, P count) {
    const auto loose = [&](P k) {
        return IsKnownName(context, k) || IsNameCandidate(context, k) || IsLooseName(context, k);
    };
    // One item that fails the test leaves the whole span untouched. A count from CountNameRunLoose
    // for the same start fits here, since both use the same three tests; the stricter merges below
    // drop the loose nouns, then the candidates.
    if (!AllItems(context, first, count, loose))
        return 0;
    MergeNameSpanKeepingNames(context, first, count);
    return 1;
}

int MergeIfNameSpan(TranslationContext &context, P first, P count) {
    const auto name = [&](P k) { return IsKnownName(context, k) || IsNameCandidate(context, k); };
    if (!AllItems(context, first, count, name))
        return 0;
    MergeNameSpanKeepingNames(context, first, count);
    return 1;
}

int MergeIfKnownNames(TranslationContext &context, P first, P count) {
    if (!AllItems(context, first, count, [&](P k) { return IsKnownName(context, k); }))
        return 0;
    MergeNameSpanKeepingNames(context, first, count);
    return 1;
}

P CountNameRunLoose(TranslationContext &context, P k) {
    return CountRun(context, k, [&](P p) {
        return IsKnownName(context, p) || IsNameCandidate(context, p) || IsLooseName(context, p);
    });
}

P CountKnownNames(TranslationContext &context, P k) {
    return CountRun(context, k, [&](P p) { return IsKnownName(context, p); });
}

void TransliterateText(const char *text, char *out, std::size_t size) {
    if (out == nullptr || size == 0)
        return;
    // The worker takes texts with their length in byte 0 and the characters from byte 1 on, hence
    // the shift by one on the way in and out. An empty text goes through with length 0.
    std::array<unsigned char, 258> source{};
    std::array<unsigned char, 258> target{};
    const std::size_t n = std::min<std::size_t>(std::strlen(text), feframework::kText86);
    source[0] = static_cast<unsigned char>(n);
    std::memcpy(source.data() + 1, text, n);
    feframework::TransliterationWorker(source.data(), target.data());
    // The result is cut to the caller's buffer with room for the closing zero: with size 10 and a
    // result of 12 characters, 9 are copied and out[9] is the zero.
    const std::size_t m = std::min<std::size_t>({target[0], feframework::kText86, size - 1});
    std::memcpy(out, target.data() + 1, m);
    out[m] = 0;
}

} // namespace fexlat
