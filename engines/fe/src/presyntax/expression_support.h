// Small operations that the recognisers of number, date, clock-time, dimension and time
// expressions share: the feature readers under the short names their rules use, the number
// test, removal and joining of items, literal parts, dictionary entries put in place of an
// item, and the size check that refuses a join whose text would not fit.
#pragma once

#include "fe_context.h"
#include "items.h"
#include "readings.h"

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat::expr {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;

inline P At(P p, int k) {
    return static_cast<P>(p + k);
}

inline unsigned char N2(TranslationContext &c, P p) {
    return ReadingFeatureN2(c, p);
}
inline unsigned char N3(TranslationContext &c, P p) {
    return ReadingFeatureN3(c, p);
}
inline unsigned char N5(TranslationContext &c, P p) {
    return ReadingFeatureN5(c, p);
}
inline unsigned char A3(TranslationContext &c, P p) {
    return ReadingFeatureA3(c, p);
}
inline unsigned char P1(TranslationContext &c, P p) {
    return ReadingFeatureP1(c, p);
}
inline unsigned char T1(TranslationContext &c, P p) {
    return ReadingFeatureT(c, p, 1);
}
inline unsigned char T2(TranslationContext &c, P p) {
    return ReadingFeatureT(c, p, 2);
}
inline unsigned char C1(TranslationContext &c, P p) {
    return ReadingFeatureC1(c, p);
}
inline unsigned char D1(TranslationContext &c, P p) {
    return ReadingFeatureD1(c, p);
}
inline unsigned char M1(TranslationContext &c, P p) {
    return ReadingFeatureM1(c, p);
}
inline unsigned char S1(TranslationContext &c, P p) {
    return ReadingFeatureS1(c, p);
}
inline unsigned char S2(TranslationContext &c, P p) {
    return ReadingFeatureS(c, p, 2);
}
inline unsigned char S3(TranslationContext &c, P p) {
    return ReadingFeatureS3(c, p);
}
inline unsigned char H0(TranslationContext &c, P p) {
    return ReadingFeatureH0(c, p);
}
inline unsigned char H1(TranslationContext &c, P p) {
    return ReadingFeatureH1(c, p);
}
inline unsigned char H2(TranslationContext &c, P p) {
    return ReadingFeatureH2(c, p);
}
inline bool HasH(TranslationContext &c, P p) {
    return HasReadingH(c, p) != 0;
}
inline bool HasN(TranslationContext &c, P p) {
    return HasReadingN(c, p) != 0;
}
inline bool HasA(TranslationContext &c, P p) {
    return HasReadingA(c, p) != 0;
}
inline bool HasP(TranslationContext &c, P p) {
    return HasReadingP(c, p) != 0;
}
inline bool HasT(TranslationContext &c, P p) {
    return HasReadingT(c, p) != 0;
}
inline bool HasV(TranslationContext &c, P p) {
    return HasReadingV(c, p) != 0;
}
inline bool HasS(TranslationContext &c, P p) {
    return HasReadingS(c, p) != 0;
}
inline bool HasC(TranslationContext &c, P p) {
    return HasReadingC(c, p) != 0;
}
inline bool HasD(TranslationContext &c, P p) {
    return HasReadingD(c, p) != 0;
}

// The features of one item that the recognisers test first, each read from its codes when
// it is asked for, so that an item none of their rules can apply to costs the few reads the
// first tests make (all 0 for no item). The gate is read before anything changes the item.
class ItemGate {
public:
    ItemGate() = default;
    ItemGate(const unsigned char *codes, char kind) : codes_(codes), kind_(kind) {}

    unsigned char n2() const { return Feature(Reading::N, 2); }
    unsigned char n3() const { return Feature(Reading::N, 3); }
    unsigned char p1() const { return Feature(Reading::P, 1); }
    unsigned char t1() const { return Feature(Reading::T, 1); }
    unsigned char a3() const { return Feature(Reading::A, 3); }
    bool h() const { return codes_ != nullptr && CodeHasReading(codes_, Reading::H) != 0; }
    char kind() const { return kind_; }

private:
    unsigned char Feature(Reading reading, std::int16_t j) const {
        return codes_ == nullptr ? 0 : CodeReadingFeature(codes_, reading, j);
    }

    const unsigned char *codes_ = nullptr;
    char kind_ = 0;
};
ItemGate ReadGate(TranslationContext &c, P p);

// A number: an h reading, or an amount noun (n feature 3 byte 0x94 or 0x95).
inline bool IsNumber(TranslationContext &c, P p) {
    const unsigned char n3 = N3(c, p);
    return HasH(c, p) || n3 == 0x94 || n3 == 0x95;
}

// Whether the reading of the letter can be feminine (masculine): its gender and number
// letter agrees with the feminine (masculine) of either number. The expression rules need
// the word's own gender; the shared query of the homonym resolution still answers "no".
bool MayBeFeminine(TranslationContext &c, P p, unsigned char letter);
bool MayBeMasculine(TranslationContext &c, P p, unsigned char letter);

// The token kind of the item, 0 when it does not exist.
inline char Kind(const TranslationContext &c, P p) {
    const Term *term = ItemAt(c, p);
    return term == nullptr ? 0 : term->tokenKind;
}

// The text of the first part of the first variant and its length.
inline const char *FirstText(const TranslationContext &c, P p) {
    return presyntax::FirstPartText(c, p);
}
int FirstTextLength(const TranslationContext &c, P p);
// The number of parts of the item's first variant, 0 without one.
int FirstVariantParts(const TranslationContext &c, P p);

// The item is removed from the word list; nothing for a position outside it.
void Remove(TranslationContext &c, P p);
// The same for an item whose text went into the item `kept`: its source span becomes part of
// the kept item's span, so that the alignment covers both words.
void RemoveInto(TranslationContext &c, P removed, P kept);
// Item z (x or y) gets every variant of x followed by every variant of y.
void Combine(TranslationContext &c, P x, P y, P z);
// x and y combined into y, then x removed (its span joined to y's): the joined item stands
// at x.
void MergeIntoNext(TranslationContext &c, P x);
void KeepFirst(TranslationContext &c, P p);

// Literal parts put at the end (Append) or in front (Prepend) of every variant.
void Append(TranslationContext &c, P p, const char *text);
void Prepend(TranslationContext &c, P p, const char *text);
// The item's single variant becomes the literal text.
void SetLiteral(TranslationContext &c, P p, const char *text);
// The text is concatenated onto the last part of the first variant (at most 86 characters).
void ConcatOntoLastPart(TranslationContext &c, P p, const char *text);
// Every part of the first variant of `from` appended, in order, to every variant of `to`.
void AppendPartsOf(TranslationContext &c, P from, P to);
// Every part of the first variant of `from` put in front, in order, of every variant of `to`.
void PrependPartsOf(TranslationContext &c, P from, P to);

// The dictionary entry takes the place of the item, with its token kind, source text,
// source position, span and capital mark; false (nothing changed) when it is not found.
bool ReplaceByEntry(TranslationContext &c, P p, const char *word, char kind = 'W');

// Whether the items first..last, joined into one, keep every variant within ten parts and
// 86 characters. A join that would not fit is refused and leaves the items as they were.
bool JoinFits(TranslationContext &c, P first, P last);

} // namespace fexlat::expr
