// The readings of a French word's CodeString: which class pair places which reading block
// where, the offset, has-test and feature reader of each of the 13 reading classes with their
// fixed-feature shortcuts, the ambiguity test, the direct class tests and the numeral field.
// Every operation takes the context and the 1-based position of an existing Term of the word
// list and reads its codes afresh; the Code... forms take the codes themselves.
#pragma once

#include "fe_context.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The reading classes by their letters.
enum class Reading : char {
    N = 'n',
    A = 'a',
    V = 'v',
    E = 'e',
    P = 'p',
    D = 'd',
    M = 'm',
    T = 't',
    S = 's',
    H = 'h',
    K = 'k',
    C = 'c',
    J = 'j'
};

namespace readings_detail {
// The layout row of each class pair (first letter * 256 + second letter) and, for each row, a
// bit for each reading it holds a block of.
extern const std::uint8_t *const kPairRows;
extern const std::uint16_t *const kRowReadings;

// A switch, so that a call with a constant reading folds to its bit.
constexpr std::uint16_t ReadingBit(Reading reading) {
    switch (reading) {
    case Reading::N:
        return 1u << 0;
    case Reading::A:
        return 1u << 1;
    case Reading::V:
        return 1u << 2;
    case Reading::E:
        return 1u << 3;
    case Reading::P:
        return 1u << 4;
    case Reading::D:
        return 1u << 5;
    case Reading::M:
        return 1u << 6;
    case Reading::T:
        return 1u << 7;
    case Reading::S:
        return 1u << 8;
    case Reading::H:
        return 1u << 9;
    case Reading::K:
        return 1u << 10;
    case Reading::C:
        return 1u << 11;
    case Reading::J:
        return 1u << 12;
    }
    return 0;
}
} // namespace readings_detail

// A bit (ReadingBit) for each reading whose block the codes' class pair holds; a reading
// without its bit tests "none" whatever else the codes say (most tests ask for a reading the
// pair lacks). Inline, two loads.
inline std::uint16_t CodeReadingBlocks(const unsigned char *codes) {
    return readings_detail::kRowReadings[readings_detail::kPairRows[codes[0] * 256u + codes[1]]];
}

// On a CodeString (at least 30 bytes).
std::int16_t CodeReadingOffset(const unsigned char *codes, Reading reading, std::int16_t j);
unsigned char CodeReadingFeature(const unsigned char *codes, Reading reading, std::int16_t j);
int CodeHasReading(const unsigned char *codes, Reading reading);
int CodeIsAmbiguous(const unsigned char *codes);
std::int16_t CodeNumberBlockOffset(const unsigned char *codes);

// CodeHasReading and CodeReadingFeature for hot readers: a reading the class pair holds no
// block of answers "none" inline, without the call (a d+n pair reads its n features at fixed
// places, with no block, so it takes the call).
inline int CodeHasReadingQuick(const unsigned char *codes, Reading reading) {
    return (CodeReadingBlocks(codes) & readings_detail::ReadingBit(reading)) == 0
               ? 0
               : CodeHasReading(codes, reading);
}
inline unsigned char CodeReadingFeatureQuick(const unsigned char *codes, Reading reading,
                                             std::int16_t j) {
    if ((CodeReadingBlocks(codes) & readings_detail::ReadingBit(reading)) == 0 &&
        (reading != Reading::N || codes[0] != 'd' || codes[1] != 'n'))
        return 0;
    return CodeReadingFeature(codes, reading, j);
}

// On the Term at the position.
std::int16_t ReadingOffset(TranslationContext &context, std::int16_t position, Reading reading,
                           std::int16_t j);
// Inline: a reading the item's class pair holds no block of reads as none without the call;
// a position without a Term reads as none.
inline unsigned char ReadingFeature(TranslationContext &context, std::int16_t position,
                                    Reading reading, std::int16_t j) {
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
    if (term == nullptr)
        return 0;
    return CodeReadingFeatureQuick(reinterpret_cast<const unsigned char *>(term->codes.data()),
                                   reading, j);
}
namespace readings_detail {
int HasReadingAt(TranslationContext &context, std::int16_t position, Reading reading);
} // namespace readings_detail
// Inline: most tests ask for a reading the item's class pair holds no block of, and that
// answer ("none") needs only the pair's block bits, without a call.
inline int HasReading(TranslationContext &context, std::int16_t position, Reading reading) {
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
    if (term != nullptr &&
        (CodeReadingBlocks(reinterpret_cast<const unsigned char *>(term->codes.data())) &
         readings_detail::ReadingBit(reading)) == 0)
        return 0;
    return readings_detail::HasReadingAt(context, position, reading);
}

#define FEXLAT_READING_CLASS(L)                                                                    \
    inline std::int16_t ReadingOffset##L(TranslationContext &c, std::int16_t p, std::int16_t j) {  \
        return ReadingOffset(c, p, Reading::L, j);                                                 \
    }                                                                                              \
    inline int HasReading##L(TranslationContext &c, std::int16_t p) {                              \
        return HasReading(c, p, Reading::L);                                                       \
    }                                                                                              \
    inline unsigned char ReadingFeature##L(TranslationContext &c, std::int16_t p,                  \
                                           std::int16_t j) {                                       \
        return ReadingFeature(c, p, Reading::L, j);                                                \
    }
FEXLAT_READING_CLASS(N)
FEXLAT_READING_CLASS(A)
FEXLAT_READING_CLASS(V)
FEXLAT_READING_CLASS(E)
FEXLAT_READING_CLASS(P)
FEXLAT_READING_CLASS(D)
FEXLAT_READING_CLASS(M)
FEXLAT_READING_CLASS(T)
FEXLAT_READING_CLASS(S)
FEXLAT_READING_CLASS(C)
FEXLAT_READING_CLASS(J)
#undef FEXLAT_READING_CLASS
// h and k readings have no offset operation.
inline int HasReadingH(TranslationContext &c, std::int16_t p) {
    return HasReading(c, p, Reading::H);
}
inline unsigned char ReadingFeatureH(TranslationContext &c, std::int16_t p, std::int16_t j) {
    return ReadingFeature(c, p, Reading::H, j);
}
inline int HasReadingK(TranslationContext &c, std::int16_t p) {
    return HasReading(c, p, Reading::K);
}
inline unsigned char ReadingFeatureK(TranslationContext &c, std::int16_t p, std::int16_t j) {
    return ReadingFeature(c, p, Reading::K, j);
}

// The fixed-feature readers: the feature reader with a constant feature number.
#define FEXLAT_FIXED_FEATURE(Name, L, J)                                                           \
    inline unsigned char Name(TranslationContext &c, std::int16_t p) {                             \
        return ReadingFeature(c, p, Reading::L, J);                                                \
    }
FEXLAT_FIXED_FEATURE(ReadingFeatureN0, N, 0)
FEXLAT_FIXED_FEATURE(ReadingFeatureN2, N, 2)
FEXLAT_FIXED_FEATURE(ReadingFeatureN3, N, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureN5, N, 5)
FEXLAT_FIXED_FEATURE(ReadingFeatureA0, A, 0)
FEXLAT_FIXED_FEATURE(ReadingFeatureA2, A, 2)
FEXLAT_FIXED_FEATURE(ReadingFeatureA3, A, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureA3b, A, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureV0, V, 0)
FEXLAT_FIXED_FEATURE(ReadingFeatureV3, V, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureV4, V, 4)
FEXLAT_FIXED_FEATURE(ReadingFeatureE3, E, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureE4, E, 4)
FEXLAT_FIXED_FEATURE(ReadingFeatureP1, P, 1)
FEXLAT_FIXED_FEATURE(ReadingFeatureD0, D, 0)
FEXLAT_FIXED_FEATURE(ReadingFeatureD1, D, 1)
FEXLAT_FIXED_FEATURE(ReadingFeatureD2, D, 2)
FEXLAT_FIXED_FEATURE(ReadingFeatureM1, M, 1)
FEXLAT_FIXED_FEATURE(ReadingFeatureM2, M, 2)
FEXLAT_FIXED_FEATURE(ReadingFeatureM3, M, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureM5, M, 5)
FEXLAT_FIXED_FEATURE(ReadingFeatureS1, S, 1)
FEXLAT_FIXED_FEATURE(ReadingFeatureS3, S, 3)
FEXLAT_FIXED_FEATURE(ReadingFeatureH0, H, 0)
FEXLAT_FIXED_FEATURE(ReadingFeatureH0b, H, 0)
FEXLAT_FIXED_FEATURE(ReadingFeatureH1, H, 1)
FEXLAT_FIXED_FEATURE(ReadingFeatureH2, H, 2)
FEXLAT_FIXED_FEATURE(ReadingFeatureH2b, H, 2)
FEXLAT_FIXED_FEATURE(ReadingFeatureK1, K, 1)
FEXLAT_FIXED_FEATURE(ReadingFeatureC1, C, 1)
#undef FEXLAT_FIXED_FEATURE

// Setters and special readers.
void SetReadingFeatureA3(TranslationContext &context, std::int16_t position, unsigned char c);
void SetReadingFeatureD3(TranslationContext &context, std::int16_t position, unsigned char c);
unsigned char ReadingMarkE(TranslationContext &context, std::int16_t position);
void SetReadingMarkE(TranslationContext &context, std::int16_t position, unsigned char c);
int ReadingFeatureV0Is1(TranslationContext &context, std::int16_t position);
unsigned char ReadingFeatureT1(TranslationContext &context, std::int16_t position);
// A verb feature that may continue into the next word.
unsigned char ReadingFeatureVThrough(TranslationContext &context, std::int16_t position,
                                     std::int16_t j);

// Class tests: 1 or 0.
int IsAmbiguous(TranslationContext &context, std::int16_t position);
int IsClassPairDN(TranslationContext &context, std::int16_t position);
int HasVerbClass(TranslationContext &context, std::int16_t position);
int IsCode6Y(TranslationContext &context, std::int16_t position);
int HasClassEE(TranslationContext &context, std::int16_t position);
int HasClassEEOrEF(TranslationContext &context, std::int16_t position);
int HasClassEFOrPV(TranslationContext &context, std::int16_t position);
int IsPairNEOrEEE(TranslationContext &context, std::int16_t position);
int IsClassKWithEA(TranslationContext &context, std::int16_t position);
int HasNumberBlock(TranslationContext &context, std::int16_t position);

// The two-character numeral field: its position, or 0; clearing it drops the verb variants.
std::int16_t NumberBlockOffset(TranslationContext &context, std::int16_t position);
void ClearNumberBlock(TranslationContext &context, std::int16_t position);
// The first verb paradigm of the Term's variants, 32000 when none.
std::int16_t FirstVerbParadigm(TranslationContext &context, std::int16_t position);

} // namespace fexlat
