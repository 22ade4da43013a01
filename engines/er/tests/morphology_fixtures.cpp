/*
 * Writes a small English-Russian data set from text sources, so that morphology tests run on real
 * table files. The lexicon gives a stem with a paradigm and form number, the inflection rows give
 * the endings for those numbers, and the prefix table gives the Russian for an English prefix. The
 * three must agree: "собак" with paradigm 11, form 1 takes "а", and form 7 makes it "собаки".
 */
#include "morphology_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <string>

namespace erxlat::testing {

namespace {

// The table is sorted by the builder; "in" is a prefix of "inter".
const char kMorphPrefixSource[] = "encoding oem866\n"
                                  "prefix re пере\n"
                                  "prefix anti анти\n"
                                  "prefix pro про\n"
                                  "prefix in не\n"
                                  "prefix inter меж\n";

// Inflected words such as "flies", "biggest" or "antibook" have no entry on purpose, so they are
// found only through their stems. "does" has one beside "do", with the phrase "so", to show that a
// whole entry goes before stem and ending.
const char kMorphLexicon[] = R"(encoding oem866
stamp 0x00C0FFEE
entry dog
  code n
  group
    tr 11 1 собак
entry book
  code n
  group
    tr 11 1 книг
entry fly
  code n
  group
    tr 11 1 мух
entry box
  code n
  group
    tr 14 1 ящик
entry happy
  code a
  group
    tr 313 1 радост
entry big
  code a
  group
    tr 302 1 больш
entry new
  code a
  group
    tr 301 1 нов
entry quick
  code a
  group
    tr 301 1 быстр
entry realize
  code v
  group
    tr 32000 0 осознавать
entry write
  code v
  group
    tr 701 1 писать
entry act
  code n
  group
    tr 14 1 акт
entry take
  code v
  group
    tr 32000 0 брать
  phrase off
  code v
  group
    tr 32000 0 взлетать
entry do
  code v
  group
    tr 32000 0 делать
entry does
  code v
  group
    tr 32000 0 делает
  phrase so
  code d
  group
    tr 32000 0 делает так
entry bought
  code v
  group
    tr 32000 0 купил
entry in
  code p
  group
    tr 32000 0 в
entry kb
  code n
  group
    tr 32000 0 Кб
entry no.
  code n
  group
    tr 32000 0 номер
entry mr.
  code n
  group
    tr 32000 0 мистер
entry dr.
  code n00000p0p
  group
    tr 32000 0 доктор
entry etc.
  code d
  group
    tr 32000 0 и т.д.
)";

// A bare "&" is an empty ending, unlike "\x26": paradigm 14, form 1 leaves "ящик" as it is, and
// form 7 adds "и".
std::string MorphFlexSource() {
    // Adjective forms: 1-6 masculine, 7-12 feminine, 13-18 neuter, 20-25
    // plural, 30 the adverb; "\x26" a form that does not exist.
    static constexpr ParadigmForms kRows[] = {
        {11, "а и е у ой е и & ам и ами ах"},
        {12, "ь и и ь ью и и ей ям и ями ях"},
        {14, "& а у & ом е и ов ам и ами ах"},
        {188, "\\x26 \\x26 \\x26 \\x26 \\x26 \\x26 & х м & ми х"},
        {301, "ый ого ому ый ым ом ая ой ой ую ой ой ое ого ому ое ым ом \\x26 ые ых ым ые ыми "
              "ых \\x26 \\x26 \\x26 \\x26 о \\x26"},
        {302, "ой ого ому ой ым ом ая ой ой ую ой ой ое ого ому ое ым ом \\x26 ие их им ие ими "
              "их \\x26 \\x26 \\x26 \\x26 о \\x26"},
        {313, "ный ного ному ный ным ном ная ной ной ную ной ной ное ного ному ное ным ном \\x26 "
              "ные ных ным ные ными ных \\x26 \\x26 \\x26 \\x26 но \\x26"},
        {377, "й го му й м м я й й ю й й е го му е м м \\x26 е х м е ми х"},
        {378, "й го му й м м я й й ю й й е го му е м м \\x26 е х м е ми х"},
        {379, "й го му й м м я й й ю й й е го му е м м \\x26 е х м е ми х"},
        {701, "& ать шу шешь шет шем шете шут"},
    };
    // The header's 200, 300 and 700 must stay in step with the kMorph constants in
    // morphology_fixtures.h, and 701 is the last paradigm listed.
    return FlexTableSource("0 0 0 0 0 200 12 12 12 12 31 60 0 0 0 0 300 700", 701, kRows);
}

} // namespace

// A failed ASSERT leaves only this function, so a caller that must stop as well has to check for
// it.
void WriteMorphologyDirection(FixtureFolder &folder) {
    folder.WriteAll();
    const tvdata::Status status =
        tvdata::BuildErPrefixFromText(kMorphPrefixSource, folder.File("PREFIX."));
    ASSERT_TRUE(status.ok) << status.message;
    ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(MorphFlexSource()));
    folder.WriteDictionary(kMorphLexicon);
}

} // namespace erxlat::testing
