// Unknown words and proper names.
#include "unknown_names.h"

#include "agreement.h"
#include "char_class_table.h"
#include "combine_variants.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "lookup.h"
#include "name_sequences.h"
#include "names_table.h"
#include "noun_rule_support.h"
#include "quote_items.h"
#include "terms.h"

#include "feframework/position_map.h"
#include "vocab32/text_routines.h"

#include <array>
#include <cstring>
#include <memory>

namespace fexlat {

namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;
using presyntax::WriteCodeTemplate;

// A value of n feature 2. The joining rules take such an item's own rendered parts, where other
// words are mostly taken from their source text.
constexpr unsigned char kNameMark = 0x1C;
constexpr unsigned char kCopyrightSign = 0xB8;
constexpr char kSentenceMarks[] = ".:;?!\xE9";
constexpr std::size_t kText40 = feframework::kWordTextLength;

// The checks and edits of one item, by its 1-based position; an item outside 1..N fails
// every test and is never written.
struct Items {
    TranslationContext &c;

    P N() const { return Count(c); }
    bool Exists(P k) const { return ItemAt(c, k) != nullptr; }
    // Item k holds as many words as a sentence item carries: a join onto it would lose the
    // words past the tenth.
    bool Full(P k) const {
        // An absent item counts as full, so a join onto it is refused.
        const Term *term = ItemAt(c, k);
        return term == nullptr ||
               term->GetVariantPart(0, nounrules::kVariantPartLimit - 1) != nullptr;
    }
    unsigned char Code(P k, int at) const { return CodeAt(c, k, at); }
    // An absent item gives an empty string, so callers can read the first character without a test
    // of their own.
    const char *Source(P k) const {
        const Term *term = ItemAt(c, k);
        return term == nullptr ? "" : presyntax::SourceText(*term);
    }
    const char *Lookup(P k) const {
        const Term *term = ItemAt(c, k);
        return term == nullptr ? "" : term->text.data();
    }
    const char *First(P k) const { return presyntax::FirstPartText(c, k); }
    std::size_t SourceLength(P k) const { return std::strlen(Source(k)); }
    // UnknownNameCodes writes '0' at both positions, so a name joined by the pair rules still
    // counts as unknown and can take a further word.
    bool Unknown(P k) const { return Exists(k) && Code(k, 1) == '0' && Code(k, 2) == '0'; }
    bool CapL(P k) const { return Code(k, 30) == 'L'; }
    bool CapLC(P k) const { return Code(k, 30) == 'L' || Code(k, 30) == 'C'; }
    // Takes an unsigned char because an accented letter held in a signed char would give a
    // negative table index.
    static bool Upper(unsigned char ch) { return (kCharClassTable[ch] & kClassUpperAccented) != 0; }
    static bool Lower(unsigned char ch) { return (kCharClassTable[ch] & kClassLowerAccented) != 0; }
    bool UpperInitial(P k) const {
        return Exists(k) && Upper(static_cast<unsigned char>(Source(k)[0]));
    }
    bool LowerInitial(P k) const {
        return Exists(k) && Lower(static_cast<unsigned char>(Source(k)[0]));
    }
    bool LookupUpper(P k) const {
        return Exists(k) && Upper(static_cast<unsigned char>(Lookup(k)[0]));
    }
    bool DigitInitial(P k) const {
        return Exists(k) && IsDigitChar(static_cast<unsigned char>(Source(k)[0]));
    }
    // Looks at the rendered text, unlike the initial-letter tests above, which look at the source
    // or lookup text.
    bool Dash(P k) const { return First(k)[0] == '-'; }
    bool Quote(P k) const { return Code(k, 1) == 0x27 || Code(k, 1) == '"'; }
    bool Is(P k, unsigned char ch) const { return Exists(k) && Code(k, 1) == ch; }
    // 't' or 'p' at position 1 and ']' at position 7: a bracketed function word.
    bool Bracketed(P k) const { return InSet("tp", Code(k, 1)) && Code(k, 7) == ']'; }
    bool TitleMark(P k) const { return InSet("M3", Code(k, 3)); }
    bool SourceIs(P k, const char *word) const {
        return Exists(k) && std::strcmp(Source(k), word) == 0;
    }

    bool HasN(P k) const { return HasReadingN(c, k) != 0; }
    bool HasA(P k) const { return HasReadingA(c, k) != 0; }
    bool HasV(P k) const { return HasReadingV(c, k) != 0; }
    bool HasE(P k) const { return HasReadingE(c, k) != 0; }
    bool HasP(P k) const { return HasReadingP(c, k) != 0; }
    bool HasT(P k) const { return HasReadingT(c, k) != 0; }
    bool HasH(P k) const { return HasReadingH(c, k) != 0; }
    bool HasD(P k) const { return HasReadingD(c, k) != 0; }
    bool HasC(P k) const { return HasReadingC(c, k) != 0; }
    bool HasJ(P k) const { return HasReadingJ(c, k) != 0; }
    unsigned char N2(P k) const { return ReadingFeatureN2(c, k); }
    unsigned char N3(P k) const { return ReadingFeatureN3(c, k); }
    unsigned char N5(P k) const { return ReadingFeatureN5(c, k); }

    void SetLiteral(P k, const char *text) const {
        if (Term *term = ItemAt(c, k))
            term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
    }
    void LiteralFromSource(P k) const {
        char text[kText40 + 1] = {};
        vocab32::CopyStringMax(Source(k), text, kText40);
        SetLiteral(k, text);
    }
    void NameRendering(P k) const {
        // Unlike LiteralFromSource, the text passes through ConvertNameText before it becomes the
        // single variant.
        char text[kText40 + 1] = {};
        vocab32::CopyStringMax(Source(k), text, kText40);
        SetLiteral(k, ConvertNameText(text));
    }
    // The flag chooses the end: 1 adds the part after the existing ones, 0 before them. Without a
    // paradigm the text goes in as a literal.
    void Add(P k, const char *text, int flag, P paradigm = feframework::kLiteralParadigm,
             P formCode = 0) const {
        if (Term *term = ItemAt(c, k)) {
            char copy[feframework::kText86 + 1] = {};
            vocab32::CopyStringMax(text, copy, feframework::kText86);
            term->AddPartToAllVariants(paradigm, formCode, copy, flag);
        }
    }
    void Append(P k, const char *text) const { Add(k, text, 1); }
    void Prepend(P k, const char *text) const { Add(k, text, 0); }
    void AppendSource(P to, P from) const {
        char text[kText40 + 1] = {};
        vocab32::CopyStringMax(Source(from), text, kText40);
        Append(to, text);
    }
    // The first part of the first variant of `from` added at the end of every variant.
    void AppendFirstPart(P to, P from) const {
        const Term *term = ItemAt(c, from);
        const feframework::VariantPart *part =
            term == nullptr ? nullptr : term->GetVariantPart(0, 0);
        if (part != nullptr)
            Add(to, part->text, 1, part->paradigm, part->formCode);
    }
    void AppendFirstText(P to, P from) const {
        char text[feframework::kText86 + 1] = {};
        vocab32::CopyStringMax(First(from), text, feframework::kText86);
        Append(to, text);
    }
    // Item k+1 becomes part of item k: its span joins k's, and it leaves the list.
    void Absorb(P k) const { expr::RemoveInto(c, static_cast<P>(k + 1), k); }
    // The blank code template "0000000000" with the capital mark 'L'.
    void UnknownNameCodes(P k) const {
        WriteCodeTemplate(c, k, "0000000000", 29);
        SetCodeAt(c, k, 30, 'L');
    }
    void CopyCodes(P to, P from) const {
        Term *a = ItemAt(c, to);
        const Term *b = ItemAt(c, from);
        // Copies code positions 1 to 30, so the capital mark at 30 comes along; the codes behind
        // it stay as they were.
        if (a != nullptr && b != nullptr)
            std::memcpy(a->codes.data(), b->codes.data(), 30);
    }
};

P &Current(TranslationContext &context) {
    // Whatever its name says, the field is used here as the 1-based position of the item being
    // visited. Rules write it to decide where the walk goes on, so callers read it again after a
    // rule that may have moved it.
    return context.itemCount;
}

void Flip(std::int16_t &toggle) {
    toggle = toggle != 0 ? 0 : 1;
}

// The joined item is visited again: the index goes back before it, over a quote or bracket
// item whose toggle the driver will flip once more.
void StepBack(TranslationContext &c, P i) {
    Items it{c};
    if (i > 1 && expr::Kind(c, static_cast<P>(i - 1)) == 'Z') {
        const P q = static_cast<P>(i - 1);
        const auto ch = static_cast<unsigned char>(it.Source(q)[0]);
        // With the joined item at 5 and a quote at 4 the index becomes 3, so that 4 and then 5 are
        // visited. The flip below cancels the one the second visit to the quote will make. The
        // source character tells quote from bracket, and the rendered one tells single quote from
        // double.
        Current(c) = static_cast<P>(i - 2);
        if (ch == '"' || ch == '\'' || IsQuoteChar(c, ch) != 0) {
            const auto lead = static_cast<unsigned char>(it.First(q)[0]);
            Flip(lead == 0x60 || lead == '\'' ? c.token.openSingleQuote : c.token.openQuote);
        } else if (InSet("([<{", ch) || IsBracketChar(c, ch) != 0) {
            Flip(c.token.openBracket);
        }
        return;
    }
    Current(c) = static_cast<P>(i - 1);
}

// Rule 2: a capitalised verb after a noun and a bracketed function word is a name.
bool NameAfterBracketedWord(Items &it, P i) {
    const P v = static_cast<P>(i + 2);
    // A capital on the word after the verb rules this out, because the name may then be longer
    // than one word.
    if (!it.HasN(i) || !it.Bracketed(static_cast<P>(i + 1)) || !it.CapL(v) || !it.HasV(v) ||
        !InSet("vzb", it.Code(v, 1)) || it.Code(v, 2) != '0' || it.CapL(static_cast<P>(i + 3)))
        return false;
    KeepReadingN(it.c, v);
    it.NameRendering(v);
    return true;
}

// Rule 3: a known name with the names or «de» and a name after it.
bool ExtendKnownName(Items &it, P i) {
    if (!IsKnownName(it.c, i))
        return false;
    // e counts the names after i, so the span to merge is e + 1 items. The index goes back to i -
    // 1 to have the longer name visited again.
    const P e = CountNameRun(it.c, static_cast<P>(i + 1));
    if (e > 0) {
        MergeNameSpan(it.c, i, static_cast<P>(e + 1));
        SetNameHeadParadigm(it.c, i, e);
        Current(it.c) = static_cast<P>(i - 1);
        return true;
    }
    if (!EqualIgnoreCase(it.c, it.Source(static_cast<P>(i + 1)), "DE"))
        return false;
    const P a = static_cast<P>(i + 2);
    // Name, «de», article and name make four items. Without the article the span below is three,
    // and a noun of one of the listed kinds is not taken as a name there.
    if (InSet("tp", it.Code(a, 1)) && InSet("bm", it.Code(a, 4)) && it.Code(a, 5) == 'a' &&
        it.CapL(static_cast<P>(i + 3))) {
        MergeNameSpan(it.c, i, 4);
        return true;
    }
    if (it.CapL(a) && !(it.HasN(a) && InSet("e\xA1\xAF\xA2", it.N3(a)))) {
        MergeNameSpan(it.c, i, 3);
        return true;
    }
    return false;
}

// Rule 4: «M.J.Dupont» splits into «M.» from the dictionary and «J.Dupont».
void SplitMisterPrefix(Items &it, P i) {
    // For «M.J.Dupont» the tests read 'M', '.', 'J', '.' and 'D'. The length test comes first, so
    // that indexes up to 4 lie inside the text.
    const char *s = it.Source(i);
    if (!it.Unknown(i) || std::strlen(s) <= 5 || (s[0] != 'M' && s[0] != 'm') || s[1] != '.' ||
        !Items::Upper(static_cast<unsigned char>(s[2])) || s[3] != '.' ||
        !Items::Upper(static_cast<unsigned char>(s[4])))
        return;
    TranslationContext &c = it.c;
    ExtendedLookupRecord extended{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    // The dictionary holds its headwords in lower case, as the tokeniser looks them up.
    for (const char *key : {"M.", "m."}) {
        LookupWord(c, key, c.lookup.lookupRecord, extended, &phraseLength, &found, &dictIndex,
                   &phraseDictIndex, 0);
        if (found != 0)
            break;
    }
    if (found == 0)
        return;
    std::unique_ptr<Term> mister = TermFromLookup(c.lookup.lookupRecord, 0, 'W');
    if (mister == nullptr)
        return;
    Term *old = ItemAt(c, i);
    // The headword may have been found in lower case, so the spelling and the capital mark are set
    // by hand to match the text.
    vocab32::CopyStringMax("M.", mister->baseForm.data(), kText40);
    mister->codes[29] = 'L';
    std::int32_t rest = feframework::kNoSpanId;
    // The first two characters, «M.», keep the old span id and go to the new item; the remainder
    // gets the id returned here. Without a position map, or when the split yields no id, the old
    // word keeps its span.
    if (c.positionMap != nullptr && old->spanId != feframework::kNoSpanId)
        rest = c.positionMap->SplitSpan(old->spanId, 2, -1);
    if (rest != feframework::kNoSpanId)
        mister->spanId = old->spanId;
    // Inserting after i - 1 puts «M.» at i and moves the old word to i + 1. If it fails, the new
    // item is freed by its owner and the old word keeps its text; ownership passes to the list on
    // success.
    if (c.lexColl->InsertAt(static_cast<P>(i - 1), mister.get()) == 0)
        return;
    mister.release();
    if (rest != feframework::kNoSpanId)
        old->spanId = rest;
    // Drops «M.» from the front, giving «J.Dupont». The ranges overlap, hence memmove, and the
    // byte count takes the terminator along.
    std::memmove(old->baseForm.data(), old->baseForm.data() + 2, kText40 - 1);
    if (feframework::VariantPart *part = old->GetVariantPart(0, 0)) {
        const std::size_t n = std::strlen(part->text);
        // n - 1 bytes are the n - 2 characters left and the terminator.
        if (n >= 2)
            std::memmove(part->text, part->text + 2, n - 1);
    }
}

// Rule 5: the initials «A. B.» before a capitalised word.
void JoinInitials(Items &it, P i) {
    const auto single = [&](P k) { return it.SourceLength(k) == 1 && it.UpperInitial(k); };
    // The five items are letter, dot, letter, dot and a longer capitalised word. The last is only
    // looked at: it stays separate here.
    if (i + 4 > it.N() || !single(i) || !it.Is(static_cast<P>(i + 1), '.') ||
        !single(static_cast<P>(i + 2)) || !it.Is(static_cast<P>(i + 3), '.') ||
        it.SourceLength(static_cast<P>(i + 4)) < 2 || !it.UpperInitial(static_cast<P>(i + 4)))
        return;
    Term *term = ItemAt(it.c, i);
    // These codes make the joined initials an unknown word with the capital mark, which is what
    // JoinCapitalisedPair asks for when it adds the surname later in the same visit.
    for (int k = 0; k < 9; ++k)
        term->codes[static_cast<std::size_t>(k)] = '0';
    for (int k = 9; k < 17; ++k)
        term->codes[static_cast<std::size_t>(k)] = ' ';
    for (int k = 17; k < 20; ++k)
        term->codes[static_cast<std::size_t>(k)] = 0;
    term->codes[29] = 'L';
    const char text[] = {it.Source(i)[0], '.', it.Source(static_cast<P>(i + 2))[0], '.', 0};
    it.SetLiteral(i, text);
    // Takes the first dot, the second letter and the second dot, which come up to i + 1 in turn.
    // The text was built beforehand from the source of both letters.
    for (int k = 0; k < 3; ++k)
        it.Absorb(i);
}

// Rules 6 and 7: «m.» before a numeral is a house, after one a metre. Rule 8: a title's dot.
bool AbbreviatedM(Items &it, P i) {
    const bool m = it.Code(i, 3) == 'M' && std::strcmp(it.Lookup(i), "m.") == 0;
    if (m && i < it.N() && it.HasH(static_cast<P>(i + 1))) {
        ItemAt(it.c, i)->SetSingleVariant(static_cast<P>(nounrules::NounBase() + 2), 1, "house");
        // Clears the 'M', so the word no longer counts as a title.
        SetCodeAt(it.c, i, 3, '0');
        return true;
    }
    if (m && i > 1 && it.HasH(static_cast<P>(i - 1))) {
        WriteCodeTemplate(it.c, i, "n00a00y0l", 9);
        it.SetLiteral(i, "m");
        return true;
    }
    const P name = static_cast<P>(i + 2);
    if (i + 1 < it.N() && expr::FirstVariantParts(it.c, i) == 1 && it.Code(i, 3) == 'M' &&
        it.Is(static_cast<P>(i + 1), '.') &&
        (it.CapL(name) || (it.Code(name, 30) != 'C' && it.UpperInitial(name))) &&
        (it.Unknown(name) || std::strcmp(it.Lookup(i), "M.") == 0 ||
         (it.N3(name) == 'a' && it.N5(name) == 'p'))) {
        // The dot's removal brings the name to i + 1, where it gets the capital mark. The function
        // still returns false, so JoinTitleAndName finds title and name side by side in the same
        // visit.
        it.Absorb(i);
        SetCodeAt(it.c, static_cast<P>(i + 1), 30, 'L');
    }
    return false;
}

// The title rule: a title («M.», «Mme», «Dr», «monsieur») takes the name after it. True when
// it applied.
bool JoinTitleAndName(Items &it, P i) {
    TranslationContext &c = it.c;
    if (it.N3(i) != 'a')
        return false;
    // An ambiguous word, one with an adjective reading, or one standing after a noun is not taken
    // as a title.
    if (!IsUnambiguous(c, i) || it.HasA(i) || (i > 1 && it.HasN(static_cast<P>(i - 1))))
        return false;
    const bool title = it.TitleMark(i);
    const P a = static_cast<P>(i + 1);
    const P b = static_cast<P>(i + 2);
    P n = 0;
    // n becomes the first word of the name and stays 0 when there is none. The name may follow
    // directly, after a dot, after «de» or after an article; the last three forms put it at i + 2.
    if (i < it.N() && it.SourceLength(a) > 2 && (it.CapLC(a) || it.LookupUpper(a))) {
        n = a;
    } else if ((i + 1 < it.N() && title && it.Is(a, '.') && it.SourceLength(b) > 3 &&
                (it.Unknown(b) || it.N2(b) == kNameMark) && (it.CapL(b) || it.UpperInitial(b))) ||
               (i + 2 < it.N() && title && it.Is(a, '.') && it.SourceLength(b) > 3 &&
                (it.CapL(b) || it.UpperInitial(b)) &&
                InSet(kSentenceMarks, it.Code(static_cast<P>(i + 3), 1))) ||
               (ReadingFeatureP1(c, a) == 'd' && it.CapL(b) && it.Code(i, 30) != 'C' &&
                (it.CapL(i) || it.LookupUpper(i)) &&
                (it.N5(b) == 'n' || it.N3(b) == 'e' || it.Unknown(b))) ||
               (ReadingFeatureT(c, a, 1) == 'a' && it.CapL(b))) {
        n = b;
    }
    // A capitalised adjective of this kind is no name after a word that has neither a title mark
    // nor a capital.
    if (n != 0 && it.HasA(n) && ReadingFeatureA3(c, n) == 'b' && !title && !it.LookupUpper(i))
        n = 0;
    if (n == 0)
        return false;
    if (it.N5(n) == 'p') {
        KeepReadingN(c, n);
        if (it.UpperInitial(n) && n == a && (title || it.N5(i) == 'n'))
            WriteCodeTemplate(c, n, "0000000000", 10);
    }
    // Feature 5 is read again because the template written just above may have replaced the 'p'. A
    // 'p' that is still there stops the join.
    if (it.N5(n) == 'p' ||
        !(title || it.N5(i) == 'n' ||
          (it.Unknown(n) && it.SourceLength(n) >= 2 && std::strlen(it.Lookup(n)) >= 2)))
        return false;
    while (n < it.N() && (it.CapL(static_cast<P>(n + 1)) || it.UpperInitial(static_cast<P>(n + 1))))
        ++n;
    KeepReadingN(c, i);
    // For a title with code '3' the agreement check picks the English word, which overwrites the
    // text of the first part in place.
    if (it.Code(i, 3) == '3')
        if (feframework::VariantPart *part = ItemAt(c, i)->GetVariantPart(0, 0))
            vocab32::CopyStringMax(CheckAgreement(c, 1, 3, i, 'n', 0) != 0 ? "mister" : "mrs",
                                   part->text, feframework::kText86);
    // Items i+1..n come into item i one at a time, each as the item after it.
    for (const P k = a; n >= k; --n) {
        if (it.N2(k) == kNameMark || it.N5(k) == 'n') {
            expr::AppendPartsOf(c, k, i);
        } else if (it.HasP(k) || it.HasT(k)) {
            it.AppendSource(i, k);
            // Set when a preposition or article was carried into the name in its source spelling.
            c.presyntax.nameMergeFlag = 1;
        } else {
            char text[kText40 + 1] = {};
            vocab32::CopyStringMax(it.Source(k), text, kText40);
            it.Add(i, text, 1, NameParadigm(), 1);
        }
        it.Absorb(i);
    }
    // A second name after «et»: «M. et Mme Dupont».
    if (ReadingFeatureC1(c, a) != 'a')
        return true;
    P h = 0;
    if (it.CapL(b))
        h = b;
    else if (ReadingFeatureT(c, b, 1) == 'a' && it.CapL(static_cast<P>(i + 3)))
        h = static_cast<P>(i + 3);
    // The result is true even without a second name, since the first join has already been made.
    if (h == 0 || it.N3(h) == 'e' || !(title || (it.Unknown(h) && it.SourceLength(h) > 1)))
        return true;
    // A plain second name is rebuilt from its source text and given name codes. The others keep
    // their own rendering.
    const bool plain = it.N2(h) != kNameMark && it.N3(h) != 'a' && it.N5(h) != 'g';
    if (plain) {
        char text[kText40 + 1] = {};
        vocab32::CopyStringMax(it.Source(h), text, kText40);
        ItemAt(c, h)->SetSingleVariant(NameParadigm(), 1, text);
        WriteCodeTemplate(c, h, "n00z00a0n0", 28);
    }
    // Further capitalised words join the second name. The item at h + 1 is replaced by its
    // successor after each round, so h stays put.
    while (h < it.N() &&
           (it.CapL(static_cast<P>(h + 1)) || it.UpperInitial(static_cast<P>(h + 1)))) {
        const P next = static_cast<P>(h + 1);
        if (it.N2(next) == kNameMark) {
            it.AppendFirstPart(h, next);
        } else {
            char text[kText40 + 1] = {};
            vocab32::CopyStringMax(it.Source(next), text, kText40);
            it.Add(h, text, 1, NameParadigm(), 1);
        }
        it.Absorb(h);
    }
    // The determiner between «et» and the name goes; the name takes its place.
    if (plain && h == i + 3)
        expr::RemoveInto(c, b, h);
    // With the determiner gone the second name stands at b, so the walk goes on behind it.
    Current(c) = b;
    return true;
}

// The numeral rule: a Roman numeral after a capitalised name («Louis XIV»).
bool JoinNameNumeral(Items &it, P i) {
    const P n = static_cast<P>(i - 1);
    // The name before the numeral must have room for one more word, must not be an article and
    // must carry a capital.
    if (i <= 1 || it.Full(n) || ReadingFeatureH(it.c, i, 0) != 'r' || it.HasT(n) ||
        !(it.CapL(n) || it.UpperInitial(n)))
        return false;
    if (it.N2(n) != kNameMark && it.N5(n) != 'g') {
        it.LiteralFromSource(n);
        WriteCodeTemplate(it.c, n, "n00z00a0n0", 30);
    }
    // The numeral's text is copied before Absorb takes the numeral out. The index moves to the
    // name, since position i now holds whatever followed.
    it.AppendFirstText(n, i);
    it.Absorb(n);
    Current(it.c) = n;
    return true;
}

// True keeps the second pair rule from joining i and i + 1. Both need capitals, and at least one
// must be unknown. Most readings on the first word stop the join; a verb reading stops it just at
// the start of the list or after a sentence mark, where the capital says nothing about a name.
bool Blocked(Items &it, P i) {
    const P j = static_cast<P>(i + 1);
    if (i >= it.N() || !it.UpperInitial(i) || !it.UpperInitial(j) || it.HasT(i) || it.HasP(i) ||
        it.HasD(i) || it.HasN(i) || it.HasH(i) || it.HasJ(i) || it.HasC(i))
        return true;
    if (it.HasV(i) && (i == 1 || InSet(kSentenceMarks, it.Code(static_cast<P>(i - 1), 1))))
        return true;
    if (!it.UpperInitial(i) || it.Dash(i) || !it.UpperInitial(j) || it.Dash(j) ||
        it.Code(i, 30) == 'C' || it.Code(j, 30) == 'C')
        return true;
    return !it.Unknown(i) && !it.Unknown(j);
}

// Rule 11, 12a and 13: two capitalised words of which one is unknown become one name. 1 when
// they were joined.
bool JoinCapitalisedPair(Items &it, P i) {
    TranslationContext &c = it.c;
    const P j = static_cast<P>(i + 1);
    if (it.Full(i))
        return false;
    // Item i keeps its unknown codes, so the name grows over several visits. With three such words
    // at 5, 6 and 7, the first visit joins 5 and 6 and the next adds the third, which has moved to
    // 6. Full ends this at ten words.
    if (i < it.N() && it.CapL(i) && it.CapL(j) && it.Unknown(i) && it.Unknown(j) && !it.Dash(i) &&
        !it.Dash(j)) {
        it.AppendFirstText(i, j);
        it.Absorb(i);
        StepBack(c, i);
        return true;
    }
    if (!Blocked(it, i)) {
        if (!it.Unknown(i))
            it.LiteralFromSource(i);
        // A second word with n feature 3 'U' keeps its noun reading and gives its codes to the
        // pair. Otherwise a known word goes back to its source spelling, so that a name is not
        // translated.
        const bool keeps = it.N3(j) == 'U';
        if (!it.Unknown(j) && !keeps)
            it.LiteralFromSource(j);
        if (keeps) {
            KeepReadingN(c, j);
            it.CopyCodes(i, j);
        } else {
            it.UnknownNameCodes(i);
        }
        it.AppendFirstText(i, j);
        c.presyntax.nameMergeFlag = 1;
        it.Absorb(i);
        StepBack(c, i);
        return true;
    }
    // Two words that fill a pair of quotes by themselves are joined even where Blocked refused
    // them for a noun or other reading. Capitals and one unknown word are still required.
    if (i > 1 && i + 1 < it.N() && it.Is(static_cast<P>(i - 1), '"') &&
        it.Is(static_cast<P>(i + 2), '"') && it.UpperInitial(i) && it.UpperInitial(j) &&
        !it.Dash(i) && !it.Dash(j) && it.Code(i, 30) != 'C' && it.Code(j, 30) != 'C' &&
        (it.Unknown(i) || it.Unknown(j))) {
        if (!it.Unknown(i))
            it.LiteralFromSource(i);
        if (!it.Unknown(j))
            it.LiteralFromSource(j);
        it.UnknownNameCodes(i);
        it.AppendFirstText(i, j);
        it.Absorb(i);
        StepBack(c, i);
        return true;
    }
    return false;
}

constexpr std::array<const char *, 4> kLoneParticles = {"van", "der", "von", "den"};

// Rule 20: a particle between two capitalised words («Beethoven» after «Ludwig van»).
void JoinAroundParticle(Items &it, P i) {
    if (i <= 2 || !it.UpperInitial(i) || !it.UpperInitial(static_cast<P>(i - 2)))
        return;
    bool particle = false;
    // The comparison is exact, so a capitalised «Van» is not matched here.
    for (const char *word : kLoneParticles)
        particle = particle || it.SourceIs(static_cast<P>(i - 1), word);
    if (!particle)
        return;
    const P head = static_cast<P>(i - 2);
    Current(it.c) = head;
    it.LiteralFromSource(head);
    WriteCodeTemplate(it.c, head, "n00z00a0n0", 30);
    // Both words are copied while their positions still hold. Then two calls on head take the
    // particle and the word that moved up behind it.
    it.AppendSource(head, static_cast<P>(i - 1));
    it.AppendSource(head, i);
    it.Absorb(head);
    it.Absorb(head);
}

// Rule 22: a title noun (n feature 5 'p') and the name after it.
bool JoinTitleNoun(Items &it, P i) {
    TranslationContext &c = it.c;
    const P t = static_cast<P>(i - 1);
    if (i <= 1 || it.N5(i) != 'n' || !IsUnambiguous(c, i) || !it.UpperInitial(i) ||
        it.N5(t) != 'p' || ReadingFeatureV0(c, t) == '0')
        return false;
    if (i >= 3) {
        const P before = static_cast<P>(i - 2);
        // The title is not joined when it depends on a «de» or a noun before it, or when it has an
        // e reading after a word of class EE or EF.
        if (ReadingFeatureP1(c, before) == 'd' || it.HasN(before) ||
            (HasClassEEOrEF(c, before) != 0 && it.HasE(t)))
            return false;
    }
    KeepReadingN(c, t);
    CombineTermVariants(c, t, i, t);
    Term *title = ItemAt(c, t);
    char joined[kText40 + 1] = {};
    // The new source text is the title, a space and the name, cut to kText40. The local buffer
    // completes the first half before the title's baseForm is overwritten.
    vocab32::ConcatStringsMax(it.Source(t), " ", joined, kText40);
    vocab32::ConcatStringsMax(joined, it.Source(i), title->baseForm.data(), kText40);
    it.Absorb(t);
    Current(c) = t;
    return true;
}

// Rule 24: «St.» with «de» before a name («St. John's»).
void JoinSaintName(Items &it, P i) {
    const P name = static_cast<P>(i + 2);
    if (!(i + 1 < it.N()) || std::strcmp(it.Lookup(i), "St.") != 0 ||
        ReadingFeatureP1(it.c, static_cast<P>(i + 1)) != 'd' || it.N5(name) != 'n' ||
        std::strpbrk(it.Lookup(name), "'s") == nullptr || !it.UpperInitial(name))
        return;
    // The result goes on the name, behind «de»: «St.», «de», name becomes «de», "St." with name.
    // The index drops to i - 1, so «de», now at i, is visited next.
    CombineTermVariants(it.c, i, name, name);
    expr::RemoveInto(it.c, i, name);
    Current(it.c) = static_cast<P>(i - 1);
}

// Rule 25: a name after a noun of features 'a' and 'p' and a bracketed function word.
void NameAfterTitleNoun(Items &it, P i) {
    TranslationContext &c = it.c;
    if (it.N3(i) != 'a' || it.N5(i) != 'p')
        return;
    const int v = it.HasA(static_cast<P>(i + 1)) ? 1 : 0;
    // The layout is noun, optional adjective, bracketed word, optional article, name. The name is
    // at i + 2 when both options are absent and at i + 4 when both are present.
    const P d = static_cast<P>(i + v + 2);
    const int x =
        InSet("tp", it.Code(d, 1)) && InSet("bm", it.Code(d, 4)) && it.Code(d, 5) == 'a' ? 1 : 0;
    const P y = static_cast<P>(d + x);
    if (!it.CapLC(y) || !(it.HasV(y) || it.Unknown(y)) || !it.Bracketed(static_cast<P>(i + v + 1)))
        return;
    // An abbreviation cut from its final dot gets the dot back, and the dot's item is taken in.
    if (std::strchr(it.Source(y), '.') != nullptr && it.Is(static_cast<P>(y + 1), '.')) {
        if (feframework::VariantPart *part = ItemAt(c, y)->GetVariantPart(0, 0))
            vocab32::ConcatStringsMax(part->text, ".", part->text, feframework::kText86);
        it.Absorb(y);
    }
    if (it.HasN(y)) {
        KeepReadingN(c, y);
    } else if (!it.HasA(y)) {
        // A verb or unknown word becomes a noun in its source form; code 4 is 'b' when an article
        // stood before it. Blanking position 30 ends its treatment as a capitalised word by the
        // rules that test that mark.
        WriteCodeTemplate(c, y, "n00a00b0l0", 25);
        if (x == 1)
            SetCodeAt(c, y, 4, 'b');
        SetCodeAt(c, y, 30, ' ');
        it.NameRendering(y);
    }
}

// Rule 26: a name after two bracketed function words. True when the pass ends here.
bool NameAfterBracketedPair(Items &it, P i) {
    TranslationContext &c = it.c;
    if (!it.Bracketed(i) || !it.Bracketed(static_cast<P>(i + 1)))
        return false;
    const int x = InSet("tp", it.Code(static_cast<P>(i + 2), 1)) ? 1 : 0;
    const P z = static_cast<P>(i + x + 2);
    if (!it.CapL(z))
        return false;
    const Term *name = ItemAt(c, z);
    // The name's own item disappears in the merge, so its codes are saved, and its status as a
    // known name is asked, before the merge.
    std::array<char, feframework::kCodeAreaSize> saved = name->codes;
    const bool known = IsKnownName(c, z);
    MergeNameSpan(c, static_cast<P>(i + 1), static_cast<P>(x + 2));
    if (known)
        ItemAt(c, static_cast<P>(i + 1))->codes = saved;
    else
        WriteCodeTemplate(c, static_cast<P>(i + 1), "n00z00a0n0", 25);
    // Without the extra function word the merge has still been made, but the caller goes on to the
    // remaining rules.
    return x == 1;
}

// Rule 27: a capitalised verb after a noun of feature 'b' or 0x9F. True when it joined.
bool JoinCapitalisedVerb(Items &it, P i) {
    const unsigned char n3 = it.N3(i);
    const P j = static_cast<P>(i + 1);
    if ((n3 != 'b' && n3 != 0x9F) || !it.CapL(j) || !it.HasV(j))
        return false;
    const P k = static_cast<P>(i + 2);
    char first[kText40 + 1] = {};
    char second[kText40 + 1] = {};
    vocab32::CopyStringMax(it.Source(j), first, kText40);
    vocab32::CopyStringMax(it.Source(k), second, kText40);
    // Code 28 equal to '-' on the word after the verb ties the two together, so both go in with
    // the hyphen. Otherwise the verb goes in alone.
    if (it.Code(k, 28) != '-') {
        it.Add(i, first, n3 == 'b' ? 1 : 0);
        it.Absorb(i);
        return true;
    }
    if (n3 == 'b') {
        it.Append(i, first);
        it.Append(i, "-");
        it.Append(i, second);
    } else {
        // Each call puts its text at the very front, so the parts are given in reverse to read
        // first, hyphen, second before the noun.
        it.Prepend(i, second);
        it.Prepend(i, "-");
        it.Prepend(i, first);
    }
    it.Absorb(i);
    it.Absorb(i);
    return true;
}

// None lets the next rule try. Yes and No both end the rules for the item and become the results 1
// and 0.
enum class Answer { None, Yes, No };

// Rule 28 to 30: quoted titles and coordinated names after a noun.
Answer QuotedTitles(Items &it, P i) {
    TranslationContext &c = it.c;
    if (it.HasN(i) && it.N3(i) == 'b' && it.Quote(static_cast<P>(i + 1)) &&
        it.CapL(static_cast<P>(i + 2))) {
        P k = static_cast<P>(i + 2);
        while (k <= it.N() && !it.Quote(k))
            ++k;
        // No closing quote, or nothing between the quotes, ends the rules for this item without a
        // merge.
        if (k > it.N() || k <= i + 2) {
            c.presyntax.nameMergeFlag = 0;
            return Answer::No;
        }
        c.presyntax.nameMergeFlag = 1;
        // The span runs from the noun to the closing quote. With the noun at 3 and the closing
        // quote at 7 it is five items.
        MergeNameSpan(c, i, static_cast<P>(k - i + 1));
        KeepReadingN(c, i);
        if (it.Code(i, 1) != 'n')
            WriteCodeTemplate(c, i, "n00a0000g0", 25);
        return Answer::Yes;
    }
    if (it.HasN(i) && it.N3(i) == 'b' && it.CapL(static_cast<P>(i + 1)) &&
        it.Is(static_cast<P>(i + 2), 'c') && it.CapL(static_cast<P>(i + 3)) &&
        !it.CapL(static_cast<P>(i + 4))) {
        const P n = static_cast<P>(i + 1);
        MergeNameSpan(c, n, 3);
        KeepReadingN(c, n);
        // Code 4 is saved because the template overwrites it.
        const unsigned char keep = it.Code(n, 4);
        WriteCodeTemplate(c, n, "n00a0000g0", 25);
        SetCodeAt(c, n, 4, keep);
        Current(c) = n;
        return Answer::Yes;
    }
    if (it.HasN(i) && it.N3(i) == 'x' && it.Quote(static_cast<P>(i + 1)) &&
        !it.Quote(static_cast<P>(i + 2)) && it.CapL(static_cast<P>(i + 2))) {
        P k = 0;
        // The closing quote is looked for from i + 3 to i + 6, so a title of at most four words is
        // accepted.
        for (P q = static_cast<P>(i + 3); q <= i + 6 && q <= it.N(); ++q)
            if (it.Quote(q)) {
                k = q;
                break;
            }
        if (k == 0) {
            c.presyntax.nameMergeFlag = 0;
            return Answer::No;
        }
        const P open = static_cast<P>(i + 1);
        // Every round reads i + 2, because Absorb takes that item out. The last round takes the
        // closing quote. The noun at i stays a separate item.
        for (P q = static_cast<P>(i + 2); q <= k; ++q) {
            it.AppendSource(open, static_cast<P>(i + 2));
            it.Absorb(open);
        }
        return Answer::Yes;
    }
    return Answer::None;
}

// Rules 31 and 32: a capitalised verb between quotes is a name.
bool QuotedVerbName(Items &it, P i) {
    const P v = static_cast<P>(i + 2);
    const bool quoted = it.Quote(static_cast<P>(i + 1)) && it.CapL(v) && it.HasV(v) &&
                        it.Quote(static_cast<P>(i + 3));
    if (!quoted)
        return false;
    // After a noun or preposition the new noun copies code 4 from that word. After a bracketed
    // word code 26 is cleared instead. The quotes stay as items of their own.
    if (it.HasN(i) || it.HasP(i)) {
        WriteCodeTemplate(it.c, v, "n00a0000l0", 25);
        SetCodeAt(it.c, v, 4, it.Code(i, 4));
    } else if (it.Bracketed(i)) {
        WriteCodeTemplate(it.c, v, "n00a0000l0", 25);
        SetCodeAt(it.c, v, 26, 0);
    } else {
        return false;
    }
    it.NameRendering(v);
    it.c.presyntax.nameMergeFlag = 0;
    return true;
}

// Rule 33: «monsieur le maire».
bool JoinFormalAddress(Items &it, P i) {
    const P n = static_cast<P>(i + 2);
    if (!(it.SourceIs(i, "monsieur") || it.SourceIs(i, "madame")) ||
        !InSet("tp", it.Code(static_cast<P>(i + 1), 1)) ||
        it.Code(static_cast<P>(i + 1), 5) != 'a' || !it.HasN(n) || it.N3(n) != '[')
        return false;
    // The noun reading is fixed first, because AppendFirstPart copies from the first variant. The
    // article is then absorbed without adding a text of its own.
    KeepReadingN(it.c, n);
    it.AppendFirstPart(i, n);
    it.Absorb(i);
    it.Absorb(i);
    return true;
}

// Rule 36: a street address after a number and a comma. True when it joined.
Answer StreetAddress(Items &it, P i) {
    if (!it.HasH(i) || !it.Is(static_cast<P>(i + 1), ',') || !it.HasN(static_cast<P>(i + 2)) ||
        it.N3(static_cast<P>(i + 2)) != 'U')
        return Answer::None;
    P k = static_cast<P>(i + 3);
    if (it.Bracketed(k)) {
        ++k;
        if (InSet("tp", it.Code(k, 1)) && it.Code(k, 5) == 'a')
            ++k;
    }
    for (; k <= it.N(); ++k) {
        // The address ends before a comma, a numeral, a dot that does not follow "St", or a
        // lower-case word that does not follow a hyphen.
        if (it.Is(k, ',') || (it.Is(k, '.') && !it.SourceIs(static_cast<P>(k - 1), "St")) ||
            (expr::Kind(it.c, k) == 'W' && it.LowerInitial(k) &&
             !it.Is(static_cast<P>(k - 1), '-')) ||
            it.HasH(k))
            break;
    }
    const P last = static_cast<P>(k - 1);
    if (last < i + 3) {
        it.c.presyntax.nameMergeFlag = 0;
        return Answer::No;
    }
    // In «12, rue de la Paix.» with i = 1, the scan starts at 6 if «de» and «la» are skipped and
    // stops at the dot, 7. So last is 6, and the span is the four items 3 to 6; number and comma
    // stay outside.
    MergeNameSpan(it.c, static_cast<P>(i + 2), static_cast<P>(last - i - 1));
    KeepReadingN(it.c, i);
    it.c.presyntax.nameMergeFlag = 1;
    return Answer::Yes;
}

// Rules 20 to 39 on an item that no pair rule took.
int RulesOnBlockedItem(Items &it, P i, bool applied) {
    TranslationContext &c = it.c;
    JoinAroundParticle(it, i);
    // An earlier rule of this visit has already joined something, so the joined item is visited
    // afresh instead of trying the rules below on it.
    if (applied) {
        StepBack(c, Current(c));
        return 1;
    }
    i = Current(c);
    if (JoinTitleNoun(it, i))
        return 1;
    if (InSet("np", it.N5(i)) && i > 2 && it.HasT(static_cast<P>(i - 1)) &&
        InSet("3Mm", it.Code(static_cast<P>(i - 2), 3)))
        SetCodeAt(c, i, 3, 't');
    JoinSaintName(it, i);
    i = Current(c);
    // JoinSaintName leaves the index at 0 when «St.» was the first item.
    if (!it.Exists(i))
        return 0;
    NameAfterTitleNoun(it, i);
    if (NameAfterBracketedPair(it, i))
        return 1;
    if (JoinCapitalisedVerb(it, i))
        return 1;
    if (const Answer a = QuotedTitles(it, i); a != Answer::None)
        return a == Answer::Yes ? 1 : 0;
    if (QuotedVerbName(it, i))
        return 0;
    if (JoinFormalAddress(it, i))
        return 1;
    if (EqualIgnoreCase(c, it.Source(i), "PS") && IsKnownName(c, static_cast<P>(i + 1))) {
        it.NameRendering(i);
        c.presyntax.nameMergeFlag = 0;
        return 0;
    }
    if (it.HasP(i) && it.Code(i, 19) == 'y' && it.CapL(static_cast<P>(i + 1)) &&
        it.Is(static_cast<P>(i + 2), 'c') && it.CapL(static_cast<P>(i + 3))) {
        // Names coordinated after such a preposition are not joined. Those with a verb, e or
        // adjective reading go back to their source spelling, so they are not translated as words.
        for (P k : {static_cast<P>(i + 1), static_cast<P>(i + 3)})
            if (it.HasV(k) || it.HasE(k) || it.HasA(k))
                MakeLiteralFromSource(c, k);
        c.presyntax.nameMergeFlag = 0;
        return 0;
    }
    if (const Answer a = StreetAddress(it, i); a != Answer::None)
        return a == Answer::Yes ? 1 : 0;
    // Ends the rules for a bracketed word that has an item after it, whether or not that item is
    // «Si».
    if (it.Bracketed(i) && it.Exists(static_cast<P>(i + 1))) {
        if (it.SourceIs(static_cast<P>(i + 1), "Si"))
            MakeNameFromSource(c, static_cast<P>(i + 1));
        c.presyntax.nameMergeFlag = 0;
        return 0;
    }
    if (RecognizeRightsNotice(c, i) != 0)
        return 1;
    c.presyntax.nameMergeFlag = 0;
    return 0;
}

} // namespace

bool IsDigitChar(unsigned char c) {
    return c >= '0' && c <= '9';
}

void GetFirstPartText(TranslationContext &context, P k, char *out, std::size_t size) {
    // With no room at all not even the terminator may be written.
    if (size == 0)
        return;
    out[0] = 0;
    const Term *term = ItemAt(context, k);
    const feframework::TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(0);
    std::size_t n = 0;
    // Joins every part of the first variant with single spaces, not just the first part. The test
    // n + 1 < size keeps a byte for the terminator: parts "from" and "3" in a buffer of 5 give
    // "from".
    for (P j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
        const char *text = variant->Part(j)->text;
        for (const char *t = (j > 0 ? " " : ""); *t != 0 && n + 1 < size; ++t)
            out[n++] = *t;
        for (const char *t = text; *t != 0 && n + 1 < size; ++t)
            out[n++] = *t;
    }
    out[n] = 0;
}

bool IsRightsWord(TranslationContext &context, P k) {
    Items it{context};
    const char first = it.Source(k)[0];
    return (first == 'C' || first == 'c') && EqualIgnoreCase(context, it.Source(k), "COPYRIGHT");
}

bool IsRightsSign(TranslationContext &context, P k) {
    const auto first = static_cast<unsigned char>(presyntax::FirstPartText(context, k)[0]);
    if (ItemAt(context, k) == nullptr || (first != '(' && first != kCopyrightSign))
        return false;
    char text[feframework::kText86 + 1] = {};
    GetFirstPartText(context, k, text, sizeof text);
    // Accepts the whole text "(C)" in either case, or the sign alone. A bracket, letter and
    // bracket on three separate items do not match; RecognizeRightsNotice handles that form after
    // the word.
    return EqualIgnoreCase(context, text, "(C)") ||
           (static_cast<unsigned char>(text[0]) == kCopyrightSign && text[1] == 0);
}

int RecognizeRightsNotice(TranslationContext &context, P s) {
    Items it{context};
    const bool word = IsRightsWord(context, s);
    const bool sign = !word && IsRightsSign(context, s);
    if ((!word && !sign) || !it.Exists(static_cast<P>(s + 1)))
        return 0;
    const auto at = [&](int k) { return static_cast<P>(s + k); };
    const auto isC = [&](P k) {
        return it.Exists(k) && EqualIgnoreCase(context, it.Source(k), "C");
    };
    // e is where the scan for names and years begins, after the word, the sign or both and an
    // optional comma. After the word alone a year has to follow; the sign needs none.
    P e = 0;
    if (word && !it.Is(at(1), ',')) {
        if (it.DigitInitial(at(1)))
            e = at(1);
        else if (IsRightsSign(context, at(1)) || isC(at(1)))
            e = it.Is(at(2), ',') ? at(3) : at(2);
        else if (it.Is(at(1), '(') && isC(at(2)) && it.Is(at(3), ')'))
            e = it.Is(at(4), ',') ? at(5) : at(4);
        else
            return 0;
    } else if (word) {
        if (!it.DigitInitial(at(2)))
            return 0;
        e = at(2);
    } else if (it.Is(at(1), ',')) {
        e = at(2);
    } else if (!IsRightsWord(context, at(1))) {
        e = at(1);
    } else {
        e = it.Is(at(2), ',') ? at(3) : at(2);
    }
    while (e <= it.N() && (it.CapLC(e) || it.Is(e, ',') || it.DigitInitial(e) || it.Is(e, 'c')))
        ++e;
    P t = static_cast<P>(e - 1);
    if (it.Is(t, ',')) {
        // A trailing comma belongs to the sentence, not the notice.
        --t;
    } else if (it.CapLC(t) && expr::Kind(context, e) == 'W' && it.LowerInitial(e)) {
        // A capitalised word followed by a lower-case one is taken as the start of the next
        // phrase, and it is given back together with a comma before it.
        --t;
        if (it.Is(t, ','))
            --t;
    }
    if (t <= s)
        return 0;
    const auto piece = [&](P k, char *out) {
        // Both spellings of the sign are written as the one-character form.
        if (IsRightsSign(context, k))
            std::strcpy(out, "\xB8");
        else
            vocab32::CopyStringMax(it.Source(k), out, kText40);
    };
    char text[kText40 + 1] = {};
    piece(s, text);
    it.SetLiteral(s, text);
    // The texts are all appended before the first removal, since the positions up to t hold just
    // that long. The second loop then takes t - s items, each from s + 1.
    for (P k = at(1); k <= t; ++k) {
        piece(k, text);
        it.Append(s, text);
    }
    for (P k = at(1); k <= t; ++k)
        it.Absorb(s);
    return 1;
}

void MakeNameFromSource(TranslationContext &context, P item) {
    Items it{context};
    if (!it.Exists(item))
        return;
    WriteCodeTemplate(context, item, "n00m00a0n0", 25);
    it.NameRendering(item);
}

void MakeLiteralFromSource(TranslationContext &context, P item) {
    Items it{context};
    if (!it.Exists(item))
        return;
    // Codes 1 and 2 become '0', so the item counts as unknown afterwards, where MakeNameFromSource
    // turns it into a noun.
    WriteCodeTemplate(context, item, "0000000000", 25);
    it.NameRendering(item);
}

// Whether any rule after the name scan can apply to item i: each needs one of these (a noun,
// preposition or numeral reading, a capital, a title mark, a bracketed function word, or one
// of a few spellings). Most function words fail all of them at the cost of a few reads.
bool MayStartAName(Items &it, P i) {
    // A rule that starts on an item failing all these tests is not reached, so a new one may need
    // its condition added. The test for an empty source stands before the read of the second
    // character.
    const char *source = it.Source(i);
    const char first = source[0];
    const auto lead = static_cast<unsigned char>(it.First(i)[0]);
    return it.UpperInitial(i) || it.CapL(i) || it.Code(i, 3) == 'M' || it.Bracketed(i) ||
           first == 0 || source[1] == 0 || InSet("mcps(", static_cast<unsigned char>(first)) ||
           lead == '(' || lead == kCopyrightSign || it.HasN(i) || it.HasP(i) || it.HasH(i);
}

int RecognizeUnknownWords(TranslationContext &context) {
    Items it{context};
    P i = Current(context);
    if (!it.Exists(i))
        return 0;
    // The name scan comes before the filter below, so it sees items that the filter would turn
    // away.
    if (ScanNameSequence(context, i) != 0)
        return 1;
    if (!MayStartAName(it, i)) {
        context.presyntax.nameMergeFlag = 0;
        return 0;
    }
    if (NameAfterBracketedWord(it, i))
        return 1;
    if (ExtendKnownName(it, i))
        return 1;
    // May put a new «M.» at i and push the word to i + 1, so the rules below then work on the
    // title.
    SplitMisterPrefix(it, i);
    JoinInitials(it, i);
    if (AbbreviatedM(it, i))
        return 1;
    bool applied = JoinTitleAndName(it, i);
    // The index is read again after the joining rules because they move it, and the position may
    // no longer hold an item.
    i = Current(context);
    if (!applied && it.Exists(i))
        applied = JoinNameNumeral(it, i);
    i = Current(context);
    if (!it.Exists(i))
        return applied ? 1 : 0;
    if (JoinCapitalisedPair(it, i))
        return 1;
    // `applied` tells that the title or numeral rule has joined something, which makes the callee
    // step back and report 1.
    return RulesOnBlockedItem(it, i, applied);
}

} // namespace fexlat
