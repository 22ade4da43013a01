/*
 * Supplies the source text of a small English-Russian dictionary and of an inflection table, and
 * writes both into a fixture folder from which the engine can be loaded. The two texts depend on
 * each other: a stem in the lexicon names a paradigm and a form, and the table row of that number
 * holds the ending. Paradigm 11 makes собака of the stem собак with form 1 and собаки with form 7.
 */
#include "phrase_fixtures.h"

#include <gtest/gtest.h>

namespace erxlat::testing {

// Words used inside the phrases, such as in and mind, also have entries of their own, because a
// phrase that does not match is translated word by word: Keep sleeps in mind gives держать спит в
// ум.
const char kPhraseLexicon[] = R"(encoding oem866
stamp 0x00C0FFEE
entry keep
  code v0
  group
    tr 32000 0 держать
  phrase {23 in mind
  code v0000000000000a
  group
    tr 32000 0 помнить
entry take
  code v0
  group
    tr 32000 0 брать
  phrase {23 into account
  code v0
  group
    tr 32000 0 учитывать
entry the
  code t0
  group
    tr 32000 0 @
entry a
  code t0
  group
    tr 32000 0 @
entry dog
  code n0
  group
    tr 11 1 собак
entry her
  code m00e3
  group
    tr 32000 0 её
entry big
  code a0
  group
    tr 61 1 больш
entry sleeps
  code v0
  group
    tr 32000 0 спит
entry in
  code p0
  group
    tr 32000 0 в
entry into
  code p0
  group
    tr 32000 0 в
entry mind
  code n0
  group
    tr 32000 0 ум
entry account
  code n0
  group
    tr 32000 0 счёт
entry room
  code n0
  group
    tr 13 1 комнат
entry volume
  code n0
  group
    tr 14 1 том
entry one
  code h00
  group
    tr 57 1 од
entry two
  code h00
  group
    tr 59 1 дв
entry three
  code h00
  group
    tr 55 1 тр
entry five
  code h00
  group
    tr 56 1 пят
entry twenty
  code h00
  group
    tr 32000 0 двадцать
entry british
  code a00000n
  group
    tr 32000 0 британский
  group
    tr 32000 0 британец
entry cooperate
  code v0
  group
    tr 32000 0 сотрудничать
entry war
  code n00000g
  group
    tr 13 1 войн
entry open
  code v0
  group
    tr 101 2 открыв
  group
    tr 32000 0 открытый
entry well
  code d0
  group
    tr 32000 0 хорошо
entry foot
  code n0
  group
    tr 12 1 фут
entry house
  code n0
  group
    tr 32000 0 дом
entry flew
  code v009
  group
    tr 32000 0 летел
entry over
  code p0
  group
    tr 32000 0 над
entry mig
  code n0
  group
    tr 32000 0 МиГ
entry dimensional
  code a0
  group
    tr 32000 0 мерный
entry and
  code c0
  group
    tr 32000 0 и
entry or
  code c0
  group
    tr 32000 0 или
)";

std::string PhraseFlexSource() {
    // The doubled backslash passes on the four characters \x26, which the bare ampersand in other
    // places is not.
    static constexpr ParadigmForms kRows[] = {
        {11, "а и е у ой е и \\x26 ам и ами ах"},
        {12, "& а у а ом е ы ов ам ы ами ах"},
        // A feminine and a masculine noun of the numeral compounds.
        {13, "а ы е у ой е ы & ам ы ами ах"},
        {14, "& а у & ом е а ов ам а ами ах"},
        // Numerals: the instrumental in form 5 and, for one to four, in 6 (12 feminine).
        {55, "и ех ем и емя емя"},
        {56, "ь и и ь ью ью"},
        {57, "ин ного ному ин ним ним на ной ной ну ной ной"},
        {59, "а ух ум а умя умя"},
        {61, "ой ого ому \\x26 ым ом ая ой ой ую ой ой"},
        {101, "& ать лю ишь ит им ите ят & & & & & & & \\x26"},
        {102, "& ять юсь ёшь ёт ёмся ётесь ются & & & & & & & \\x26"},
    };
    // Counted from 0, number 5 is 40 and numbers 15 to 17 are 10, 60 and 100. Rows 11 to 59 lie
    // between 10 and 60, row 61 above 60, rows 101 and 102 above 100.
    return FlexTableSource("0 0 0 0 0 40 12 12 12 12 31 60 0 0 0 10 60 100", 102, kRows);
}

void WritePhraseDirection(FixtureFolder &folder) {
    folder.WriteAll();
    ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(PhraseFlexSource()));
    ASSERT_NO_FATAL_FAILURE(folder.WriteDictionary(kPhraseLexicon));
}

} // namespace erxlat::testing
