// The modal and tense choice of a verb group: pronoun subjects, the moves of
// objects and adverbs, the stranded preposition, and bad positions.
#include "modal_tense.h"

#include "modal_tense_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace regenmod;
using F = regenmod::testing::SentenceFixture;

} // namespace
