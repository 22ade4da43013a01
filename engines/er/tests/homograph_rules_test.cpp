// The homograph rules one by one on short word lists written in a compact
// text form, against the list the rule leaves: contractions, month days,
// numerals, compound prepositions, measure words, dates, years, ages, names,
// quotes, labels, hyphen pairs and phrase splitting; and the bounds every
// rule keeps at the list's ends and at its capacity.
#include "fake_vocabulary.h"
#include "homograph_rules.h"
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/word_list.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

// Copies the OEM bytes up to the first NUL, so a Russian literal can be joined to the ASCII parts
// of a word spec and compared byte for byte with the char arrays the rules fill.
template <std::size_t N> std::string R(const platform::OemString<N> &oem) {
    return std::string(oem.data());
}

// One word: "english code text pairs [tokenClass [caseMark]]", fields split at
// blanks; '_' stands for a blank inside a field, "-" for an empty field.
// The text holds the readings ('&' between variants, '#' after each
// reading); pairs are "paradigm/form" joined by ','.
rupair::WordNode *MakeWord(const std::string &spec, int position) {
    // Fields are cut at whitespace, so a real blank inside one would push the rest into the wrong
    // variables; that is why a spec writes '_' there.
    std::istringstream in(spec);
    // The last two fields may be left out: extraction from an exhausted stream fails before it
    // clears its target, so "W" and "_" survive. "dog n0 dog# 11/1" thus gives token class 'W' and
    // no case mark.
    std::string english, code, text, pairs, tokenClass = "W", caseMark = "_";
    in >> english >> code >> text >> pairs >> tokenClass >> caseMark;
    // A lone "-" becomes an empty field, which also holds for the hyphen token: "- - -# 32000/0 Z"
    // gets an empty English word and an empty code, and its hyphen stands in the reading text "-#"
    // alone. A literal underscore cannot be written in these fields.
    const auto unblank = [](std::string s) {
        if (s == "-")
            return std::string();
        for (char &c : s)
            if (c == '_')
                c = ' ';
        return s;
    };
    // The pairs, token class and case mark stay as read; the tests further down compare them with
    // the raw "-" and "_".
    english = unblank(english);
    code = unblank(code);
    text = unblank(text);
    // Zeroed first, so pairs the spec does not give stay 0/0. "i&am# 32000/0" has two variants but
    // fills the first pair only.
    UnpackedEntry entry{};
    std::snprintf(entry.word, sizeof entry.word, "%s", english.c_str());
    // The code is a fixed-width field padded with blanks, and a rule may look at any column of it.
    // Short specs therefore need the padding, and the copy is cut at kCodeLength.
    std::memset(entry.code, ' ', kCodeLength);
    std::memcpy(entry.code, code.data(), std::min<std::size_t>(code.size(), kCodeLength));
    // The case mark lives in the last code column. It is written after the copy, so it replaces
    // whatever a full-length code put there.
    entry.code[kCodeLength - 1] = caseMark == "_" ? ' ' : caseMark[0];
    std::snprintf(entry.text, sizeof entry.text, "%s", text.c_str());
    std::istringstream pairList(pairs == "-" ? "" : pairs);
    std::string pair;
    // Pairs go to the variants in text order, running on across readings: in "x#y# 32000/0,11/1" x
    // takes 32000/0 and y takes 11/1. Pairs beyond kItemPairs are dropped.
    for (int k = 0; std::getline(pairList, pair, ',') && k < kItemPairs; ++k) {
        // Each pair needs a number on both sides of its '/': std::stoi throws on text without one,
        // which ends the test with an exception.
        entry.paradigms[k] = static_cast<std::int16_t>(std::stoi(pair.substr(0, pair.find('/'))));
        entry.forms[k] = static_cast<std::int16_t>(std::stoi(pair.substr(pair.find('/') + 1)));
    }
    // The node is handed back as a raw pointer; Build passes it straight to InsertItem, and
    // nothing in this helper frees it.
    auto *node = new rupair::WordNode;
    // Word numbers are spread ten apart, so the first word gets 10 and the second 20.
    FromDictEntry(*node, entry, static_cast<std::int16_t>(position * 10), tokenClass[0]);
    // Copied again after the conversion so that the node's code is exactly the spec's, case mark
    // included, whatever FromDictEntry stored there.
    std::memcpy(node->codeString.data(), entry.code, kCodeLength);
    std::snprintf(node->tokenText.data(), node->tokenText.size(), "%s", english.c_str());
    // Only the token text gets the capital; the English form and the readings stay as written.
    // "acme 00 acme# 32000/0 W L" has the token text "Acme", which is how a rule can produce a
    // capitalised name from a lower-case spec.
    if (!node->tokenText.empty() && caseMark != "_" && node->tokenText[0] >= 'a' &&
        node->tokenText[0] <= 'z')
        node->tokenText[0] = static_cast<char>(node->tokenText[0] - 'a' + 'A');
    return node;
}

// A node as "english:code:readings", the code up to its last non-blank of
// positions 0..28 with '_' for blanks, "^m" after it for a case mark m, the
// readings as "text/paradigm/form" joined by '&' and '#'.
std::string Dump(const rupair::WordNode &node) {
    // The last column is left out here because it holds the case mark, which is added separately
    // below.
    std::string code(node.codeString.data(), kCodeLength - 1);
    // For a code of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole string is erased and the dump shows an empty code.
    code.erase(code.find_last_not_of(' ') + 1);
    for (char &c : code)
        if (c == ' ')
            c = '_';
    // A word that keeps its capital therefore ends its code in "^L", and one that lost it has no
    // suffix, so the two dumps differ.
    if (node.codeString[kCodeLength - 1] != ' ')
        code += std::string("^") + node.codeString[kCodeLength - 1];
    std::string out = std::string(node.englishForm.data()) + ":" + code + ":";
    // A node without readings ends after its second colon, as in "x'y:1s3:". Otherwise each
    // variant prints its own paradigm and form, so a change of form shows even when the text stays
    // the same.
    for (int r = 0; r < node.GetCount(); ++r) {
        if (r > 0)
            out += "#";
        const rupair::WordReading *reading = node.Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *variant = reading->Variant(v);
            out += (v > 0 ? "&" : "") + std::string(variant->text.data()) + "/" +
                   std::to_string(variant->paradigm) + "/" + std::to_string(variant->form);
        }
    }
    return out;
}

using Rule = std::function<void(TranslationContext &)>;

// One run of a rule. Word numbers count from 1, and itemCount is checked as well as the list
// because a rule that joins or inserts words also has to leave the current position where its
// caller can go on.
struct RuleCase {
    const char *what;
    std::vector<std::string> words;
    int at;                            // itemCount when the rule runs
    std::vector<std::string> expected; // the list afterwards, one Dump per word
    int after;                         // itemCount afterwards
};

// Holds one context per test and a fake vocabulary for the endings and words the rules look up. A
// test builds a list, sets itemCount, runs the rule and compares dumps; Check does this for a
// table of cases.
class HomographRules : public ::testing::Test {
protected:
    void SetUp() override {
        Tables().flex.verbEnd = kAdjectiveLast + kVerbCount;
        context = MakeContext(0);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the
        // context without testing it again.
        ASSERT_NE(context, nullptr);
        // Endings the inflected forms of these tests take.
        fake.endings[{11, 2}] = R(platform::oem866("я"));
        // Endings are keyed by paradigm and form. A spec gives a stem with its pair, and a rule
        // that needs finished text has to append the ending: "июн" in paradigm 11, form 2 becomes
        // "июня".
        fake.endings[{34, 2}] = R(platform::oem866("я"));
        fake.endings[{12, 2}] = R(platform::oem866("и"));
        // The hyphen pair test needs this one: "син" with form 30 and a hyphen gives "сине-", the
        // first half of the joined adjective.
        fake.endings[{70, 30}] = R(platform::oem866("е"));
        // Turns the ordinal stem "5-" into "5-ого" in the date test.
        fake.endings[{70, 2}] = R(platform::oem866("ого"));
        // Gives "он" + "ему" = "онему" in the age test. That is no Russian word; it shows that the
        // rule joined the stem to the ending of paradigm 40, form 3, and did not take the text
        // from elsewhere.
        fake.endings[{40, 3}] = R(platform::oem866("ему"));
    }

    // Makes a new word list for each case, but the context itself stays the same through a test,
    // so other state a rule sets in it is still there when the next case starts.
    void Build(const std::vector<std::string> &words) {
        context->wordList = std::make_unique<rupair::WordList>();
        // The new list needs this pointer to the context's item array again, since the previous
        // list went away with its own copy of it.
        context->wordList->sentenceItems = context->itemArray->data();
        for (std::size_t k = 0; k < words.size(); ++k)
            context->wordList->InsertItem(static_cast<std::int16_t>(k + 1),
                                          MakeWord(words[k], static_cast<int>(k + 1)));
    }

    // Walks the list from 1 to its count, the same numbering Build inserts with, and gives one
    // dump per word for comparison as a whole.
    std::vector<std::string> Words() const {
        std::vector<std::string> out;
        for (int i = 1; i <= context->wordList->GetCount(); ++i)
            out.push_back(Dump(*context->wordList->Node(i)));
        return out;
    }

    // Runs the cases in order on the shared context. The expectations are not fatal, so a failing
    // case is reported under its name and the later ones still run.
    void Check(const Rule &rule, const std::vector<RuleCase> &cases) {
        for (const RuleCase &c : cases) {
            SCOPED_TRACE(c.what);
            Build(c.words);
            context->itemCount = static_cast<std::int16_t>(c.at);
            rule(*context);
            EXPECT_EQ(Words(), c.expected);
            EXPECT_EQ(context->itemCount, c.after);
        }
    }

    // Declared before the context so that it is destroyed after it, since members go in reverse
    // order; the vocabulary outlives whatever the context does while it is torn down.
    FakeVocabulary fake;
    std::unique_ptr<TranslationContext> context;
};

const std::string kMay = R(platform::oem866("ма"));
// The whole word, not a stem: the modal's own reading has the text "may" and the pair 110/1, so
// the month's form cannot be built from it.
const std::string kMayForm = R(platform::oem866("мая"));
// The same ending SetUp registers for paradigm 11, form 2, so june + kGenitive is the text a rule
// gets by inflecting the month.
const std::string kGenitive = R(platform::oem866("я"));

// A contraction is one node whose two variants become two nodes. "i'm" with "я&есть" leaves "я"
// under the English "i'm", and "есть" moves to a new word with an empty English form; itemCount
// goes from 1 to 2, onto the verb word. With "he'll" the verb's pair 110/1 becomes 110/3. After
// "can't" itemCount also stops on the inserted word, with "go" pushed from second to third place.
// A contraction without readings has nothing to split and keeps its position.
TEST_F(HomographRules, ContractionsSplitIntoAWordAndAVerbWord) {
    const std::string i = R(platform::oem866("я"));
    const std::string am = R(platform::oem866("есть"));
    const std::string not_ = R(platform::oem866("не"));
    Check(ApplyHomographRuleChain,
          {
              {"a pronoun and a verb joined by '&'",
               {"i'm 1s3 " + i + "&" + am + "# 32000/0,32000/0", ". . .# 32000/0 Z"},
               1,
               {"i'm:m003srp0:" + i + "/32000/0", ":v1000mr0:" + am + "/32000/0", ".:.:./32000/0"},
               2},
              {"the particle form gives an empty first word and an empty verb word",
               {"'s 1000t x# 32000/0"},
               1,
               {"'s:d00\xA4t000:/32000/0", ":v1000mr0:@/32000/0"},
               2},
              {"a '2' contraction's verb takes the second paradigm with form code 3",
               {"he'll 21 he&will# 40/1,110/1"},
               1,
               {"he'll:m00_1rp0:he/40/1", ":v20010r0:will/110/3"},
               2},
              {"a word without readings is left whole", {"x'y 1s3 - -"}, 1, {"x'y:1s3:"}, 1},
              {"a negated modal becomes the particle and a verb word",
               {"can't 7000t " + not_ + "# 32000/0", "go z1 go# 110/1", ". . .# 32000/0 Z"},
               1,
               {"can't:d00ltv00:" + not_ + "/32000/0", ":v6023erd:@/32000/0", "go:z1:go/110/1",
                ".:.:./32000/0"},
               2},
          });
}

// The rule runs on the number, one word after the month, and puts the day before the month: "may
// 5" becomes "5&мая" in a node that keeps the English "may", and itemCount drops from 2 to 1. In
// these cases the day's form is 0 with nothing before the date and 17 after "on". The expected
// codes are split into two literals after \xA1 because a hex escape would otherwise swallow the
// zeros that follow.
TEST_F(HomographRules, AMonthOrTheModalHomographBeforeADayMakesOneDateWord) {
    const std::string june = R(platform::oem866("июн"));
    const std::string on = R(platform::oem866("на"));
    Check(ApplyMonthDayRule,
          {
              {"the modal homograph before a day number",
               {"may v3000000m may# 110/1", "5 h 5# 32000/0 H"},
               2,
               {"may:d\xA1"
                "000:5/32000/0&" +
                kMayForm + "/32000/0"},
               1},
              {"a month noun before a day number, with the preposition before them",
               {"on p000t on# 32000/0", "june n0000\xA1t " + june + "# 11/1", "5 h 5# 32000/0 H"},
               3,
               {"on:p000t:" + on + "/32000/0", "june:d\xA1"
                                               "000:5/32000/17&" +
                                                   june + kGenitive + "/32000/0"},
               2},
              {"a number of three digits is no day",
               {"may v3000000m may# 110/1", "123 h 123# 32000/0 H"},
               2,
               {"may:v3000000m:may/110/1", "123:h:123/32000/0"},
               2},
              {"a day as the first word reads nothing before it",
               {"5 h 5# 32000/0 H"},
               1,
               {"5:h:5/32000/0"},
               1},
          });
}

// A capitalised word inside a sentence keeps its capital unless it is a month: a month noun or
// the modal "may", whose capital there marks the month («десятого мая»), or the pronoun "I",
// whose capital marks nothing («и у меня есть»). Other capitalised words and other verbs keep
// the mark.
TEST_F(HomographRules, AMonthInsideASentenceLosesItsCapital) {
    // Nothing but the case mark may change here: words, readings, list length and itemCount stay
    // the same. The pairs are chosen to differ narrowly: "may" has an 'm' at code position 8 that
    // "can" lacks, June has \xA1 at position 5 where "company" has 'c', and "i have a" has a blank
    // after its "i" where "ice" has another letter.
    const std::string june = R(platform::oem866("июн"));
    Check(ApplyCapitalizedWordRule,
          {
              {"the modal homograph of the month",
               {"of p000t of# 32000/0", "may v3000000m may# 110/1 W L"},
               2,
               {"of:p000t:of/32000/0", "may:v3000000m:may/110/1"},
               2},
              {"a month noun",
               {"of p000t of# 32000/0", "june n0000\xA1t " + june + "# 11/1 W L"},
               2,
               {"of:p000t:of/32000/0", "june:n0000\xA1t:" + june + "/11/1"},
               2},
              {"a modal that is no month's homograph",
               {"can v3000000 can# 110/1 W L"},
               1,
               {"can:v3000000^L:can/110/1"},
               1},
              {"a capitalised noun that is no month",
               {"company n0000c company# 11/1 W L"},
               1,
               {"company:n0000c^L:company/11/1"},
               1},
              {"the pronoun I with a phrase's fixed text",
               {"and c0 and# 32000/0", "i d0 " + R(platform::oem866("я")) + "# 32000/0 W L"},
               2,
               {"and:c0:and/32000/0", "i:d0:" + R(platform::oem866("я")) + "/32000/0"},
               2},
              {"a phrase that begins with the pronoun I",
               {"i_have_a d0 " + R(platform::oem866("у")) + "# 32000/0 W L"},
               1,
               {"i have a:d0:" + R(platform::oem866("у")) + "/32000/0"},
               1},
              {"a capitalised word that only begins with i",
               {"ice n0000 ice# 11/1 W L"},
               1,
               {"ice:n0000^L:ice/11/1"},
               1},
          });
}

// The rule runs on the noun. "three books" becomes one node under the English "books", numeral
// first: the numeral goes from 70/1 to 70/11, the noun from 12/1 to 12/2, and itemCount steps back
// from 2 to 1. The two other cases must leave the words untouched, once because of the preposition
// group in front and once because "dog" lacks the \xA3 that "books" has at code position 5.
TEST_F(HomographRules, NumeralsTakeTheNounTheyCount) {
    const std::string three = R(platform::oem866("тр"));
    const std::string books = R(platform::oem866("книг"));
    Check(ApplyNumeralRule,
          {
              {"a numeral that counts the noun after it joins it",
               {"three s000e " + three + "# 70/1", "books n0000\xA3 " + books + "# 12/1",
                ". . .# 32000/0 Z"},
               2,
               {"books:d00t0000___________________d:" + three + "/70/11&" + books + "/12/2",
                ".:.:./32000/0"},
               1},
              {"a counted noun after a preposition group is not joined",
               {"in p000h in# 32000/0", "three s000e " + three + "# 70/1",
                "books n0000\xA3 " + books + "# 12/1"},
               3,
               {"in:p000h:in/32000/0", "three:s000e:" + three + "/70/1",
                "books:n0000\xA3:" + books + "/12/1"},
               3},
              {"a noun without a counted mark is no numeral's noun",
               {"three s000e " + three + "# 70/1", "dog n0 dog# 12/1"},
               2,
               {"three:s000e:" + three + "/70/1", "dog:n0:dog/12/1"},
               2},
          });
}

TEST_F(HomographRules, NumeralFormsByModeAndNounParadigm) {
    // Nouns from paradigm 1 on, as the real inflection table has them.
    Tables().flex.header[15] = 0;
    // The noun's paradigm and the mode together pick the forms. Set against numeral series of 1 to
    // 7, 8 to 13 and 14 to 19, mode '3' expects the fourth form of a series (4 or 17), '4' the
    // fifth (18) and '5' the sixth (13). Paradigm 30 is the exception: its noun moves to form 11
    // while the numeral is at 1. The last row shows that a mode outside the known ones leaves both
    // forms at 1.
    const struct {
        std::int16_t paradigm;
        char mode;
        std::int16_t noun;
        std::int16_t numeral;
    } kCases[] = {
        {2, '4', 11, 18}, {15, '3', 2, 4},  {12, '5', 12, 13},
        {21, '3', 2, 17}, {30, '4', 11, 1}, {12, 'x', 1, 1},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(std::to_string(c.paradigm) + c.mode);
        // Variant 0 is the numeral, with paradigm 70, and variant 1 the noun, with the row's
        // paradigm; both start in form 1. For the first row the pairs are 70/1 and 2/1, and the
        // expected ones 70/18 and 2/11.
        Build({"w d x&y# 70/1," + std::to_string(c.paradigm) + "/1"});
        SetNumeralForms(*context, 1, c.mode);
        const rupair::WordNode &node = *context->wordList->Node(1);
        // The arguments after the node are the reading and the variant, both counted from 0, so
        // the noun is read first here and the numeral after it.
        EXPECT_EQ(rupair::GetReadingVariant(node, 0, 1)->form, c.noun);
        EXPECT_EQ(rupair::GetReadingVariant(node, 0, 0)->form, c.numeral);
    }
    // A preposition in front: the numeral is the second variant, the noun the third.
    Build({"w d in&x&y# 32000/0,70/1,12/1"});
    // The leading preposition must keep 32000/0 while the forms go to the variants after it: 70/1
    // becomes 70/12 and 12/1 becomes 12/11.
    SetNumeralForms(*context, 1, '4');
    EXPECT_EQ(Words(), std::vector<std::string>{"w:d:in/32000/0&x/70/12&y/12/11"});
    // A single variant has no noun beside it to take a gender from, so the node must come back
    // unchanged.
    Build({"w d x# 70/1"});
    SetNumeralForms(*context, 1, '4');
    EXPECT_EQ(Words(), std::vector<std::string>{"w:d:x/70/1"});
}

TEST_F(HomographRules, CompoundPrepositionsBecomeOnePreposition) {
    const std::string before = R(platform::oem866("перед"));
    const std::string front = R(platform::oem866("фронт"));
    // Two readings in one node: the fixed text "перед", used inside a compound, and the noun stem
    // "фронт", which inflects. The cases below show which of them survives.
    const std::string frontWord = "front n0x " + before + "#" + front + "# 32000/0,11/1";
    // "in front of" is recognised by its three words together, and the node left keeps the English
    // "front", the reading "перед" and a preposition code; both neighbours go and itemCount falls
    // from 2 to 1. When the match fails, because the word after is missing or no preposition, or
    // the key is unknown, the noun loses the fixed reading with paradigm 32000 and keeps 11/1.
    // With 'b' in place of 'x' at code position 2 both readings stay.
    Check(ApplyCompoundPrepositionRule,
          {
              {"preposition, noun and preposition of a known key",
               {"in p000f in# 32000/0", frontWord, "of p000t of# 32000/0", "house n0 house# 11/1"},
               2,
               {"front:p001:" + before + "/32000/0", "house:n0:house/11/1"},
               1},
              {"the same noun without a preposition after it keeps its inflecting reading",
               {"in p000f in# 32000/0", frontWord, "house n0 house# 11/1"},
               2,
               {"in:p000f:in/32000/0", "front:n0x:" + front + "/11/1", "house:n0:house/11/1"},
               2},
              {"a key outside the table",
               {"in p000q in# 32000/0", frontWord, "of p000t of# 32000/0"},
               2,
               {"in:p000q:in/32000/0", "front:n0x:" + front + "/11/1", "of:p000t:of/32000/0"},
               2},
              {"a noun whose position 2 heads no compound keeps every reading",
               {"in p000f in# 32000/0", "front n0b " + before + "#" + front + "# 32000/0,11/1",
                "of p000t of# 32000/0"},
               2,
               {"in:p000f:in/32000/0", "front:n0b:" + before + "/32000/0#" + front + "/11/1",
                "of:p000t:of/32000/0"},
               2},
              {"a number token is narrowed to its inflecting readings",
               {"5 h 5#x# 32000/0,11/1 H"},
               1,
               {"5:h:x/11/1"},
               1},
              {"a noun that ends the list reads no word after it",
               {"in p000f in# 32000/0", frontWord},
               2,
               {"in:p000f:in/32000/0", "front:n0x:" + front + "/11/1"},
               2},
          });
}

TEST_F(HomographRules, MeasureWordsAfterANumberAndAUnit) {
    const std::string length = R(platform::oem866("длиной"));
    // The rule runs on "long" and looks back two words, unit then number. On a match it rewrites
    // that word alone: the code turns into a noun's and the reading into the finished text
    // "длиной", with number, unit and itemCount as they were. With "long" in second place there is
    // no number before the unit, so nothing may change.
    Check(ApplyMeasureAdjectiveRule,
          {
              {"number, unit and long",
               {"5 h 5# 32000/0 H", "m n00000u m# 11/1", "long a0 long# 70/1"},
               3,
               {"5:h:5/32000/0", "m:n00000u:m/11/1", "long:n00000000:" + length + "/32000/0"},
               3},
              {"a noun that is no unit",
               {"5 h 5# 32000/0 H", "dogs n0 dog# 11/1", "long a0 long# 70/1"},
               3,
               {"5:h:5/32000/0", "dogs:n0:dog/11/1", "long:a0:long/70/1"},
               3},
              {"long as the second word",
               {"m n00000u m# 11/1", "long a0 long# 70/1"},
               2,
               {"m:n00000u:m/11/1", "long:a0:long/70/1"},
               2},
          });
}

TEST_F(HomographRules, DatesWithTheirPrepositions) {
    const std::string june = R(platform::oem866("июн"));
    const std::string on = R(platform::oem866("на"));
    const std::string to = R(platform::oem866("к"));
    // A stem with no ending yet; the ordinal's expected text "5-ого" needs the ending for paradigm
    // 70, form 2.
    const std::string fifth = R(platform::oem866("5-"));
    Check(
        ApplyDateRule,
        {
            {"preposition, day number and month",
             {"on p000t on# 32000/0", "5 h 5# 32000/0 H", "june n0000\xA1t " + june + "# 11/1"},
             3,
             {"on:p000t:" + on + "/32000/0", "5:d0000:5/32000/17&" + june + kGenitive + "/32000/0"},
             2},
            {"a year before the modal homograph is no date",
             {"1999 h 1999# 32000/0 H", "may v3000000m may# 110/1"},
             2,
             {"1999:h:1999/32000/0", "may:v3000000m:may/110/1"},
             2},
            {"a day before the modal homograph",
             {"5 h 5# 32000/0 H", "may v3000000m may# 110/1"},
             2,
             {"5:d0000:5/32000/0&" + kMayForm + "/32000/0"},
             1},
            {"a month before an ordinal",
             {"june n0000\xA1t " + june + "# 11/1", "5th a00000q " + fifth + "# 70/1"},
             2,
             {"june:d\xA1"
              "000:" +
              R(platform::oem866("5-ого")) + "/32000/0&" + june + kGenitive + "/32000/0"},
             1},
            {"an ordinal after '=' keeps its words apart",
             {"to = to# 32000/0", "5th a00000q " + fifth + "# 70/1"},
             2,
             {"to:0l01s00:" + to + "/32000/0", "5th:a00000q:" + fifth + "/70/2"},
             2},
        });
}

// The word to the left decides the code given to the same "1999": a noun code at the start, '0'
// after a comma and 'a' after "the". 1999 counts as a year and 2001 does not, so the upper limit
// lies between them.
TEST_F(HomographRules, YearsAndNumbers) {
    const std::string until = R(platform::oem866("до"));
    Check(ApplyYearNumberRule,
          {
              {"a year at the chunk's start is a year noun",
               {"1999 h 1999# 32000/0 H"},
               1,
               {"1999:n____\xA1t:1999/32000/0"},
               1},
              {"a year after a comma",
               {", , ,# 32000/0 Z", "1999 h 1999# 32000/0 H"},
               2,
               {",:,:,/32000/0", "1999:0:1999/32000/0"},
               2},
              {"a year after the particle",
               {"the t the# 32000/0", "1999 h 1999# 32000/0 H"},
               2,
               {"the:t:the/32000/0", "1999:a:1999/32000/0"},
               2},
              {"a year of 2001 is no year",
               {"2001 h 2001# 32000/0 H"},
               1,
               {"2001:h:2001/32000/0"},
               1},
              {"to between numbers",
               {"5 h 5# 32000/0 H", "to = to# 32000/0", "7 h 7# 32000/0 H"},
               1,
               {"5:h:5/32000/0", "to:p001=0:" + until + "/32000/0", "7:h:7/32000/0"},
               3},
          });
}

TEST_F(HomographRules, AgesAfterAPersonAndAfterAVerbOfBeing) {
    // These stems make the three outcomes visible: text inflected in place, a new word before the
    // noun, and a new word after the number.
    const std::string he = R(platform::oem866("он"));
    const std::string man = R(platform::oem866("мужчин"));
    // "he is 25" changes words in place: "он" becomes the finished text "онему" with 32000/0, and
    // the verb's code v1 becomes v0. "man, 25, sleeps" shrinks from five words to three: both
    // commas go and "25-летн" stands before the noun, so itemCount 3 now points at "sleeps". "man
    // of 25" grows by one word without English form or text, placed after the number, while
    // itemCount stays on the number.
    Check(ApplyAgeNumberRule,
          {
              {"pronoun, verb of being and a number: the pronoun takes form code 3",
               {"he m0000m " + he + "# 40/1", "is v1 is# 110/1", "25 h 25# 32000/0 H",
                ". . .# 32000/0 Z"},
               3,
               {"he:m0000m:" + R(platform::oem866("онему")) + "/32000/0", "is:v0:is/110/1",
                "25:h:25/32000/0", ".:.:./32000/0"},
               3},
              {"a person, a comma, a number and a comma become an age adjective",
               {"man n00000p " + man + "# 40/1", ", , ,# 32000/0 Z", "25 h 25# 32000/0 H",
                ", , ,# 32000/0 Z", "sleeps v sleeps# 110/1"},
               3,
               {":a000000o:25" + R(platform::oem866("-летн")) + "/318/7",
                "man:n00000p:" + man + "/40/1", "sleeps:v:sleeps/110/1"},
               3},
              {"a person of a number: the age word follows the number",
               {"man n00000p " + man + "# 40/1", "of p000h of# 32000/0", "25 h 25# 32000/0 H",
                ". . .# 32000/0 Z"},
               3,
               {"man:n00000p:" + man + "/40/1", "of:p000h:of/32000/0", "25:h:25/32000/0",
                ":n00mc0t0o:/216/7", ".:.:./32000/0"},
               3},
              {"a number at the chunk's second word reads nothing before the first",
               {"of p000h of# 32000/0", "25 h 25# 32000/0 H"},
               2,
               {"of:p000h:of/32000/0", "25:h:25/32000/0"},
               2},
          });
}

// The surname joins the title as a second variant, and the node keeps the English "mr". Afterwards
// itemCount is 0, one before the joined word, whereas a title with no surname after it leaves it
// at 1. The possessive "smith's" puts both parts into form 2, 11/2 and 187/2, and sets an 's' in
// the title's code.
TEST_F(HomographRules, PersonNamesJoinTheirTitle) {
    const std::string mister = R(platform::oem866("господин"));
    const std::string smith = R(platform::oem866("Смит"));
    Check(ApplyPersonNameRule,
          {
              {"a title and an unknown capitalised surname",
               {"mr n00000p0p " + mister + "# 32000/0", "smith 00 smith# 32000/0 W L"},
               1,
               {"mr:n00000p0p:" + mister + "/32000/0&" + smith + "/187/1"},
               0},
              {"the possessive surname gives the title form code 2",
               {"mr n00000p0p " + mister + "# 11/1", "smith's 00 smith's# 32000/0 W L"},
               1,
               {"mr:n000s0p0p:" + mister + "/11/2&" + smith + "/187/2"},
               0},
              {"a title at the end of the list",
               {"mr n00000p0p " + mister + "# 32000/0"},
               1,
               {"mr:n00000p0p:" + mister + "/32000/0"},
               1},
          });
}

TEST_F(HomographRules, NameDeclensionByItsEnding) {
    const struct {
        const char *name;
        std::int16_t paradigm;
        std::int16_t form;
        const char *text;
    } kCases[] = {
        {"anna", 40, 1, "\x80\xAD\xAD"},       {"maria", 105, 1, "\x8C\xA0\xE0\xA8"},
        {"erika", 22, 1, "\x85\xE0\xA8\xAA"},  {"kowalski", 205, 1, "\x8A\xAE\xE3\xA0\xAB\xE1\xAA"},
        {"smith", 187, 1, "\x91\xAC\xA8\xE2"}, {"joe", 32000, 1, "\x84\xA6\xAE"},
    };
    // The list is built once, since each row brings its own name text; the call below names word
    // 2, which has the title in front of it.
    Build({"mr n00000p0p x# 32000/0", "x 00 x# 32000/0"});
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        NameVariant name;
        // A writable copy is needed because the name is capitalised in place, as the first
        // expectation checks: "anna" comes back starting with 'A'.
        char text[41];
        std::snprintf(text, sizeof text, "%s", c.name);
        TransliterateName(*context, text, 2, name);
        EXPECT_EQ(text[0], c.name[0] - 'a' + 'A');
        // The ending chooses the paradigm the surname will be inflected by. "joe" gets 32000, the
        // value fixed texts carry in these lists, while the other rows get a paradigm with
        // endings.
        EXPECT_EQ(name.paradigm, c.paradigm);
        EXPECT_EQ(name.form, c.form);
        EXPECT_STREQ(name.text, c.text);
    }
}

TEST_F(HomographRules, NamesQuotesAndLabels) {
    const std::string company = R(platform::oem866("компани"));
    const std::string dog = R(platform::oem866("собак"));
    // The rule runs on the opening quote and folds three nodes into one: the opening mark goes in
    // front of the reading's text, the closing one into a late column of the code. The full stop
    // after them stays a word of its own. A quote with nothing after it has no partner to find, so
    // both words stay.
    Check(ApplyZTokenRule,
          {
              {"a quote pair encloses its word",
               {"\" \" \"# 32000/0 Z", "dog n0 " + dog + "# 11/1", "\" \" \"# 32000/0 Z",
                ". . .# 32000/0 Z"},
               1,
               {"dog:n0__________________________\":\"" + dog + "/11/1", ".:.:./32000/0"},
               1},
              {"an opening quote that ends the list finds no partner",
               {"dog n0 dog# 11/1", "\" \" \"# 32000/0 Z"},
               2,
               {"dog:n0:dog/11/1", "\":\":\"/32000/0"},
               2},
          });
    // For "figure 5 :" the number and the colon become one variant, "5:", behind the noun, and
    // itemCount goes from 2 to 1. The company case runs on the noun itself and looks forward; its
    // name comes out as "Acme" although the reading says "acme", so the capital of the token text
    // has to be carried over.
    Check(ApplyHomographRulesA,
          {
              {"a label noun with a digit and a colon",
               {"figure n0000d figure# 11/1", "5 h 5# 32000/0 H", ": : :# 32000/0 Z"},
               2,
               {"figure:n0000d:figure/11/1&5:/32000/0"},
               1},
              {"a label noun before the word a",
               {"figure n0000d figure# 11/1", "a t0 a# 32000/0"},
               2,
               {"figure:n0000d:figure/11/1", "a:t0:a/32000/0"},
               2},
              {"a capitalised word after a company noun",
               {"company n0000c " + company + "# 11/1", "acme 00 acme# 32000/0 W L"},
               1,
               {"company:n0000c:" + company + "/11/1&Acme/32000/0"},
               1},
          });
    // Read after the last case above, on the context that the cases share, so it reflects what
    // that run left behind.
    EXPECT_EQ(context->lexical.tokenMarkCode, 4);
}

TEST_F(HomographRules, HyphenatedAdjectivesBecomeOneAdjective) {
    const std::string blue = R(platform::oem866("син"));
    const std::string green = R(platform::oem866("зелён"));
    // The rule runs on the second adjective and looks back over the hyphen. The first part is put
    // into its joining form, "сине-", and set before the second stem, which keeps its pair 70/1
    // and so still inflects; three words become one and itemCount goes from 3 to 1. With "and" in
    // the middle nothing joins.
    Check(
        ApplyHyphenPairRule,
        {
            {"two adjective parts",
             {"blue a00000n " + blue + "# 70/1", "- - -# 32000/0 Z",
              "green a00000n " + green + "# 70/1", ". . .# 32000/0 Z"},
             3,
             {"blue:a00000n____________________-:" + R(platform::oem866("сине-")) + green + "/70/1",
              ".:.:./32000/0"},
             1},
            {"a middle word that is no hyphen",
             {"blue a00000n " + blue + "# 70/1", "and c and# 32000/0",
              "green a00000n " + green + "# 70/1"},
             3,
             {"blue:a00000n:" + blue + "/70/1", "and:c:and/32000/0",
              "green:a00000n:" + green + "/70/1"},
             3},
        });
}

TEST_F(HomographRules, PhraseNodesSplitBackIntoWords) {
    // The split gives each word its own dictionary entry: "make up" carried the single reading
    // "up", yet the result has "make" with 110/1 from this entry and "up" with 32000/0 from the
    // next.
    fake.words["make"] = FakeWord{"v0", "make#", {{110, 1}}, "", "", "", {}};
    fake.words["up"] = FakeWord{"d0", "up#", {{32000, 0}}, "", "", "", {}};
    // The '_' makes "make up" one node with a blank in its English form, and that blank is where
    // it is cut. After the split itemCount is 1, back on the article, and not on either new word.
    // "makeup" has the same code but no blank, so it stays whole.
    Check(ApplyHomographRuleChain,
          {
              {"a verb phrase of marker 'r' after an article",
               {"the t the# 32000/0", "make_up v0r up# 32000/0", ". . .# 32000/0 Z"},
               2,
               {"the:t:the/32000/0", "make:v0:make/110/1", "up:d0:up/32000/0", ".:.:./32000/0"},
               1},
              {"a phrase node without a blank is never split",
               {"the t the# 32000/0", "makeup v0r up# 32000/0"},
               2,
               {"the:t:the/32000/0", "makeup:v0r:up/32000/0"},
               2},
          });
}

// A list of n words: fillers and, at its end, the given words.
std::vector<std::string> FullList(int n, const std::vector<std::string> &tail) {
    // Fills up to exactly n words with the tail last. The subtraction is unsigned, so the tail
    // must not be longer than n.
    std::vector<std::string> words(static_cast<std::size_t>(n) - tail.size(), "dog n0 dog# 11/1");
    words.insert(words.end(), tail.begin(), tail.end());
    return words;
}

// Each tail ends in the word its rule acts on, which is why itemCount can simply be set to the
// list's length. Every row has a rule that would make the list longer.
TEST_F(HomographRules, RulesThatAddWordsStopAtTheListsCapacity) {
    const struct {
        const char *what;
        std::vector<std::string> tail;
        std::function<void(TranslationContext &)> rule;
    } kCases[] = {
        {"contraction", {"i'm 1s3 i&am# 32000/0,32000/0"}, &ApplyHomographRuleChain},
        {"negated modal", {"can't 7000t not# 32000/0"}, &ApplyHomographRuleChain},
        {"phrase split",
         {"the t the# 32000/0", "make_up v0r up# 32000/0"},
         &ApplyHomographRuleChain},
        {"age word",
         {"man n00000p man# 40/1", "of p000h of# 32000/0", "25 h 25# 32000/0 H"},
         [](TranslationContext &c) { ApplyAgeNumberRule(c); }},
        {"hyphenated unknown word", {"dog-house 00 dog-house# 32000/0"}, &ApplyHomographRuleChain},
    };
    fake.words["make"] = FakeWord{"v0", "make#", {{110, 1}}, "", "", "", {}};
    fake.words["up"] = FakeWord{"d0", "up#", {{32000, 0}}, "", "", "", {}};
    // Needed for the "dog-house" row: both halves must be known words for the unknown hyphenated
    // one to be taken apart.
    fake.words["dog"] = FakeWord{"n0", "dog#", {{11, 1}}, "", "", "", {}};
    fake.words["house"] = FakeWord{"n0", "house#", {{11, 1}}, "", "", "", {}};
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.what);
        Build(FullList(homographs::kMaxRuleWords, c.tail));
        const std::vector<std::string> before = Words();
        context->itemCount = static_cast<std::int16_t>(homographs::kMaxRuleWords);
        c.rule(*context);
        // At full capacity the rule must leave the list as it was, not only keep its length: a
        // word half split, with its first part changed and no room for the second, would show up
        // here.
        EXPECT_EQ(Words(), before);
        // With room for its words the same rule adds them.
        const int roomy = homographs::kMaxRuleWords - 4;
        // The second run guards the first: four free places are enough for each of these rules, so
        // the list must now grow. Without it, a rule that did nothing at all would pass the
        // capacity check.
        Build(FullList(roomy, c.tail));
        context->itemCount = static_cast<std::int16_t>(roomy);
        c.rule(*context);
        EXPECT_GT(context->wordList->GetCount(), roomy);
        EXPECT_LE(context->wordList->GetCount(), homographs::kMaxRuleWords);
    }
}

// Every entry point on every word of short lists of many classes: no rule
// reads a neighbour outside the list (the sanitizer build checks the reads).
TEST_F(HomographRules, RulesAtTheFirstAndLastWordStayInsideTheList) {
    // The list mixes words that trigger a rule with words a rule looks for beside them, so that
    // each pairing puts a trigger next to a partner, a mismatch or the end of the list.
    const std::vector<std::string> kinds = {
        "may v3000000m may# 110/1",   "5 h 5# 32000/0 H",
        "june n0000\xA1t june# 11/1", "5th a00000q 5# 70/1",
        "\" \" \"# 32000/0 Z",        "( ( (# 32000/0 Z",
        "i'm 1s3 i&am# 32000/0",      "can't 7000t not# 32000/0",
        "'d 8 would# 32000/0",        "mr n00000p0p mr# 11/1",
        "acme 00 acme# 32000/0 W L",  "company n0000c company# 11/1",
        "figure n0000d figure# 11/1", "books n0000\xA3 books# 12/1",
        "three s000e three# 70/1",    "a-b 00 a-b# 32000/0",
        "make_up v0\xEF up# 32000/0", "take_in v0# in# 32000/0",
        "long a0 long# 70/1",         "sees v00000000000\xA2 sees# 110/1",
        "1999 h 1999# 32000/0 H",     "front n0x front# 32000/0",
        "being g1 being# 70/1",       "- - -# 32000/0 Z",
    };
    using Step = std::function<void(TranslationContext &)>;
    // Wrapped in lambdas so that the entry points share one type and can be run in a loop.
    const Step kSteps[] = {
        [](TranslationContext &c) { ApplyCapitalizedWordRule(c); },
        [](TranslationContext &c) { ApplyZTokenRule(c); },
        [](TranslationContext &c) { ApplyCompoundPrepositionRule(c); },
        [](TranslationContext &c) { ApplyHomographRulesA(c); },
        [](TranslationContext &c) { ApplyPersonNameRule(c); },
        [](TranslationContext &c) { ApplyMeasureAdjectiveRule(c); },
        [](TranslationContext &c) { ApplyHyphenPairRule(c); },
        [](TranslationContext &c) { ApplyYearNumberRule(c); },
        [](TranslationContext &c) { ApplyDateRule(c); },
        [](TranslationContext &c) { ApplyHomographRuleChain(c); },
    };
    for (const std::string &first : kinds) {
        for (const std::string &second : kinds) {
            for (const Step &step : kSteps) {
                // A list of one word has neither neighbour, one of two has just one on either
                // side; together they cover a rule that looks back from the first word or ahead
                // from the last. With 24 kinds, ten steps and three positions this makes 24 * 24 *
                // 10 * 3 = 17280 runs, the one-word lists being repeated for each second word.
                for (int length = 1; length <= 2; ++length) {
                    std::vector<std::string> words = {first};
                    if (length == 2)
                        words.push_back(second);
                    for (int at = 1; at <= length; ++at) {
                        // Built again for each position because the step before may have joined,
                        // split or recoded the words.
                        Build(words);
                        context->itemCount = static_cast<std::int16_t>(at);
                        step(*context);
                        const int count = context->wordList->GetCount();
                        // These bounds are loose on purpose, as the result differs from pair to
                        // pair: a list may shrink, and it may grow by two words at most. Being
                        // fatal, they stop at the first pair that breaks them and name it.
                        ASSERT_GE(count, 0);
                        ASSERT_LE(count, length + 2) << first << " / " << second;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace erxlat::testing

namespace erxlat::testing {
namespace {

// "The children read books yesterday.": a verb whose past is spelt as its present takes the
// past (code '9' at position 3, the past form) after its subject in a sentence with a word of
// past time, or after a subject in the third person singular that opens the sentence; a present
// sentence, "will" before it, a past time in the next sentence, "last" at the sentence end, "she"
// after "does" and a noun that does not open the sentence keep the present.
TEST_F(HomographRules, ASamePastSpellingBesideAPastTimeIsThePast) {
    // This byte at code position 3 marks the verbs whose present and past are spelt alike; the
    // rule replaces it with '9' when it chooses the past, so the code alone tells which way a case
    // went.
    const std::string present = R(platform::oem866("щ"));
    const std::string read = "read v00" + present + " " + R(platform::oem866("чита#")) + " 401/2";
    // The past also changes the form: "read" goes from 401/2 to 401/7, while "put" and its phrases
    // go from form 2 to 101, the perfective past.
    const std::string readPast = "read:v009:" + R(platform::oem866("чита")) + "/401/7";
    const std::string readPresent =
        "read:v00" + present + ":" + R(platform::oem866("чита")) + "/401/2";
    // A lone '#' is one reading with empty text, so the dump shows nothing between the code and
    // the first '/'.
    const std::string put = "put v00" + present + " " + R(platform::oem866("#")) + " 457/2";
    const std::string children = "children n " + R(platform::oem866("дет#")) + " 78/7";
    const std::string childrenDump = "children:n:" + R(platform::oem866("дет")) + "/78/7";
    const std::string yesterday = "yesterday d " + R(platform::oem866("вчера#")) + " 32000/0";
    const std::string yesterdayDump = "yesterday:d:" + R(platform::oem866("вчера")) + "/32000/0";
    // "she" and "girl" both carry 'e' at code position 3, which "children" does not; they serve
    // the cases where the subject alone, without a word of past time, settles the tense.
    const std::string she = "she m00e3mp " + R(platform::oem866("она#")) + " 251/1";
    const std::string sheDump = "she:m00e3mp:" + R(platform::oem866("она")) + "/251/1";
    const std::string girl = "girl n00e " + R(platform::oem866("девоч#")) + " 39/1";
    const std::string girlDump = "girl:n00e:" + R(platform::oem866("девоч")) + "/39/1";
    // Ends a sentence within the list. With "read . yesterday ." the past time lies behind this
    // word and must not reach the verb.
    const std::string stop = ". . .# 32000/0 Z";
    const std::string stopDump = ".:.:./32000/0";
    // Every case starts and ends with itemCount 1, though the verb stands second, third or fourth,
    // so the rule has to search the sentence itself and may not move the position. The list keeps
    // its length too; only the verb's code and form differ. Cases come in near pairs: "last week"
    // against a bare "last", "she" with and without "does", and "and" behind a past verb (v009)
    // against one behind a present verb.
    Check(
        UsePastOfSameSpelling,
        {
            {"beside yesterday",
             {children, read, yesterday, stop},
             1,
             {childrenDump, readPast, yesterdayDump, stopDump},
             1},
            {"beside a phrase of last",
             {"i m " + R(platform::oem866("я#")) + " 257/1", read, "last_week d x# 32000/0", stop},
             1,
             {"i:m:" + R(platform::oem866("я")) + "/257/1", readPast, "last week:d:x/32000/0",
              stopDump},
             1},
            {"the perfective past of put",
             {children, put, yesterday, stop},
             1,
             {childrenDump, "put:v009:/457/101", yesterdayDump, stopDump},
             1},
            {"no past time", {children, read, stop}, 1, {childrenDump, readPresent, stopDump}, 1},
            {"after will",
             {"will v x# 32000/0", read, yesterday, stop},
             1,
             {"will:v:x/32000/0", readPresent, yesterdayDump, stopDump},
             1},
            {"the past time in the next sentence",
             {children, read, stop, yesterday, stop},
             1,
             {childrenDump, readPresent, stopDump, yesterdayDump, stopDump},
             1},
            {"last at the sentence end",
             {children, read, "last d x# 32000/0", stop},
             1,
             {childrenDump, readPresent, "last:d:x/32000/0", stopDump},
             1},
            // Without a past time: after "he", "she", "it" or a singular noun that opens the
            // sentence the present would be spelt "puts", "reads".
            {"after she at the start",
             {she, put, stop},
             1,
             {sheDump, "put:v009:/457/101", stopDump},
             1},
            {"the phrase put on after she",
             {she, "put_on v00" + present + " " + R(platform::oem866("наде#")) + " 490/2", stop},
             1,
             {sheDump, "put on:v009:" + R(platform::oem866("наде")) + "/490/101", stopDump},
             1},
            {"the phrase put the children after she",
             {she, "put_the_children v00" + present + " # 491/2", stop},
             1,
             {sheDump, "put the children:v009:/491/101", stopDump},
             1},
            {"the phrase put the baby to bed after she",
             {she, "put_the_baby_to_bed v00" + present + " # 492/2", stop},
             1,
             {sheDump, "put the baby to bed:v009:/492/101", stopDump},
             1},
            {"after a singular noun with its article",
             {"the t # 32000/0", girl, read, stop},
             1,
             {"the:t:/32000/0", girlDump, readPast, stopDump},
             1},
            {"after she in a question of does",
             {"does v x# 32000/0", she, read, stop},
             1,
             {"does:v:x/32000/0", sheDump, readPresent, stopDump},
             1},
            // "and" joins it to a past verb: "We lay on the sand and read books".
            {"after and behind a past verb",
             {"we m00m1mp x# 257/7", "lay v009 x# 405/7", "and c x# 32000/0", read, stop},
             1,
             {"we:m00m1mp:x/257/7", "lay:v009:x/405/7", "and:c:x/32000/0", readPast, stopDump},
             1},
            {"after and behind a present verb",
             {"we m00m1mp x# 257/7", "sit v00" + present + " x# 405/2", "and c x# 32000/0", read,
              stop},
             1,
             {"we:m00m1mp:x/257/7", "sit:v00" + present + ":x/405/2", "and:c:x/32000/0",
              readPresent, stopDump},
             1},
            {"after a singular noun that does not open the sentence",
             {"i m " + R(platform::oem866("я#")) + " 257/1", "saw v x# 32000/0", girl, read, stop},
             1,
             {"i:m:" + R(platform::oem866("я")) + "/257/1", "saw:v:x/32000/0", girlDump,
              readPresent, stopDump},
             1},
        });
}

} // namespace
} // namespace erxlat::testing
