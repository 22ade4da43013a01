#include "class_pair_fixtures.h"

#include <gtest/gtest.h>

namespace erxlat::testing {

// Position 3 of an adjective's code is the case it governs ('k' "к " and
// the dative, 'e' an unlisted one, '0' none); position 6 of a noun 'p' for
// a plural, 't' for a place, of an adjective 'q' for a quality; position 19
// of a participle 0xA1 for "на ".
const char kClassPairLexicon[] = R"(encoding oem866
stamp 0x00C0FFEE
entry water
  code n0000000
  group
    tr 13 1 вод
entry goods
  code n00000p00000n
  group
    tr 14 7 товар
entry man
  code n0000000
  group
    tr 14 1 человек
entry price
  code n0000000
  group
    tr 13 1 цен
entry list
  code n0000000
  group
    tr 14 1 список
entry air
  code n00000t0
  group
    tr 14 1 воздух
entry room
  code n00000t0
  group
    tr 13 1 комнат
entry war
  code n0000000
  group
    tr 13 1 войн
entry resistant
  code a00k0000
  group
    tr 63 1 устойчив
entry friendly
  code a00e0000
  group
    tr 63 1 дружественн
entry soluble
  code a0000000
  group
    tr 63 1 растворим
entry dark
  code a0000000
  group
    tr 63 1 тёмн
entry red
  code a00s0000
  group
    tr 63 1 красн
entry fresh
  code a00000q0
  group
    tr 63 1 свеж
entry big
  code a0000000
  group
    tr 63 1 крупн
entry made
  code e00r0000
  group
    tr 32000 0 сделанный
entry based
  code e00r000000000000000б
  group
    tr 32000 0 основанный
entry tight
  code g000000000
  group
    tr 63 1 плотн
entry near
  code d0
  group
    tr 32000 0 почти
entry long
  code n0000000
  group
    tr 32000 0 оченьдлинноеслово-оченьдлинноеслово-оченьдлинноеслово-оченьдлинноеслово-оченьдлин
entry yard
  code n0000000
  group
    tr 14 1 двор
    tr 32000 0 с
    tr 32000 0 садом
    tr 32000 0 и
    tr 32000 0 огородом
entry very
  code 0r
  group
    tr 32000 0 очень
entry go
  code v3
  group
    tr 32000 0 идти
entry kid
  code n0000б00
  group
    tr 14 1 малыш
entry bob
  code n0000a00
  group
    tr 32000 0 Боб
entry ann
  code n0000a00
  group
    tr 32000 0 Анна
entry home
  code ng000000
  group
    tr 14 1 дом
entry the
  code t0
  group
    tr 32000 0 @
)";

std::string ClassPairFlexSource() {
    static constexpr ParadigmForms kRows[] = {
        {13, "а ы е у ой е ы & ам ы ами ах"},
        {14, "& а у & ом е ы ов ам ы ами ах"},
        // Forms 5 and 6 the instrumental, 7 the prepositional, 12 and 13 the
        // feminine ones, 30 the stem form of a compound.
        {63,
         "ый ого ому ый ым ым ом ая ой ой ую ой ой ые ых ым ые ыми ых ые ые ые ые ые ые ые ые ые "
         "ые о"},
    };
    return FlexTableSource("0 0 0 0 0 40 12 12 12 12 31 60 0 0 0 10 60 100", 102, kRows);
}

void WriteClassPairDirection(FixtureFolder &folder) {
    folder.WriteAll();
    ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(ClassPairFlexSource()));
    ASSERT_NO_FATAL_FAILURE(folder.WriteDictionary(kClassPairLexicon));
}

} // namespace erxlat::testing
