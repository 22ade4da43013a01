#include "phrase_fixtures.h"

#include <gtest/gtest.h>

namespace erxlat::testing {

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
    tr 11 1 комнат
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

void WritePhraseDirection(FixtureFolder &folder) {
    folder.WriteAll();
    ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(LexiconFlexSource()));
    ASSERT_NO_FATAL_FAILURE(folder.WriteDictionary(kPhraseLexicon));
}

} // namespace erxlat::testing
