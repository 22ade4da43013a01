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

namespace readings_detail {
// The readers that decode every layout; the inline readers below answer most questions from
// the block table and hand the rest to these.
unsigned char FullReadingFeature(const unsigned char *codes, Reading reading, std::int16_t j);
int FullHasReading(const unsigned char *codes, Reading reading);

// The column of a reading in the block table, a switch so that a constant reading folds.
constexpr unsigned ReadingColumn(Reading reading) {
    switch (reading) {
    case Reading::N:
        return 0;
    case Reading::A:
        return 1;
    case Reading::V:
        return 2;
    case Reading::E:
        return 3;
    case Reading::P:
        return 4;
    case Reading::D:
        return 5;
    case Reading::M:
        return 6;
    case Reading::T:
        return 7;
    case Reading::S:
        return 8;
    case Reading::H:
        return 9;
    case Reading::K:
        return 10;
    case Reading::C:
        return 11;
    case Reading::J:
        return 12;
    }
    return 13;
}
inline constexpr unsigned kBlockColumns = 14;

// One entry per layout row and reading column: 0 for no block; else the block's start in the
// low five bits, kSlowBlock when the block's place or presence depends on more than the row
// (the full readers decide), kVerbBlock when features from 15 on sit at their own number.
inline constexpr std::uint8_t kSlowBlock = 0x80;
inline constexpr std::uint8_t kVerbBlock = 0x40;
inline constexpr std::uint8_t kStartBits = 0x1F;
extern const std::uint8_t *const kFastBlocks;

inline std::uint8_t FastBlock(const unsigned char *codes, Reading reading) {
    return kFastBlocks[kPairRows[codes[0] * 256u + codes[1]] * kBlockColumns +
                       ReadingColumn(reading)];
}
} // namespace readings_detail

// On a CodeString (at least 30 bytes).
std::int16_t CodeReadingOffset(const unsigned char *codes, Reading reading, std::int16_t j);
int CodeIsAmbiguous(const unsigned char *codes);
namespace readings_detail {
// The ambiguity test that counts the readings one by one, for the tests of the one above.
int FullIsAmbiguous(const unsigned char *codes);
} // namespace readings_detail
std::int16_t CodeNumberBlockOffset(const unsigned char *codes);

// Feature j of the reading, 0 when the codes hold none. Inline: every test of the rules reads
// features, and most are answered by one entry of the block table.
inline unsigned char CodeReadingFeature(const unsigned char *codes, Reading reading,
                                        std::int16_t j) {
    const std::uint8_t block = readings_detail::FastBlock(codes, reading);
    if (block == 0) {
        // A d+n pair reads its n features at fixed places, with no block.
        if (reading == Reading::N && codes[0] == 'd' && codes[1] == 'n')
            return 3 + j >= 1 && 3 + j <= 29 ? codes[3 + j] : 0;
        return 0;
    }
    if ((block & readings_detail::kSlowBlock) != 0 || (reading == Reading::E && j >= 15))
        return readings_detail::FullReadingFeature(codes, reading, j);
    const int at = (block & readings_detail::kVerbBlock) != 0 && j >= 15
                       ? j
                       : (block & readings_detail::kStartBits) + j;
    return at >= 1 && at <= 29 ? codes[at] : 0;
}

// 1 when the codes hold the reading.
inline int CodeHasReading(const unsigned char *codes, Reading reading) {
    const std::uint8_t block = readings_detail::FastBlock(codes, reading);
    if (block == 0)
        return 0;
    return (block & readings_detail::kSlowBlock) != 0
               ? readings_detail::FullHasReading(codes, reading)
               : 1;
}

// On the Term at the position; a position without a Term holds no reading.
std::int16_t ReadingOffset(TranslationContext &context, std::int16_t position, Reading reading,
                           std::int16_t j);
namespace readings_detail {
inline const unsigned char *TermCodes(TranslationContext &context, std::int16_t position) {
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
    return term == nullptr ? nullptr : reinterpret_cast<const unsigned char *>(term->codes.data());
}
} // namespace readings_detail
inline unsigned char ReadingFeature(TranslationContext &context, std::int16_t position,
                                    Reading reading, std::int16_t j) {
    const unsigned char *codes = readings_detail::TermCodes(context, position);
    return codes == nullptr ? 0 : CodeReadingFeature(codes, reading, j);
}
inline int HasReading(TranslationContext &context, std::int16_t position, Reading reading) {
    const unsigned char *codes = readings_detail::TermCodes(context, position);
    return codes == nullptr ? 0 : CodeHasReading(codes, reading);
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
inline int ReadingFeatureV0Is1(TranslationContext &context, std::int16_t position) {
    return ReadingFeatureV0(context, position) == '1' ? 1 : 0;
}
unsigned char ReadingFeatureT1(TranslationContext &context, std::int16_t position);
// A verb feature that may continue into the next word.
unsigned char ReadingFeatureVThrough(TranslationContext &context, std::int16_t position,
                                     std::int16_t j);

// Class tests: 1 or 0.
inline int IsAmbiguous(TranslationContext &context, std::int16_t position) {
    const unsigned char *codes = readings_detail::TermCodes(context, position);
    return codes == nullptr ? 0 : CodeIsAmbiguous(codes);
}
inline int IsClassPairDN(TranslationContext &context, std::int16_t position) {
    const unsigned char *codes = readings_detail::TermCodes(context, position);
    return codes != nullptr && codes[0] == 'd' && codes[1] == 'n' ? 1 : 0;
}
int HasVerbClass(TranslationContext &context, std::int16_t position);
int IsCode6Y(TranslationContext &context, std::int16_t position);
inline int HasClassEE(TranslationContext &context, std::int16_t position) {
    const unsigned char *codes = readings_detail::TermCodes(context, position);
    return codes != nullptr && codes[0] == 0xEE ? 1 : 0;
}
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
