// Proper-name runs and the name and label rules over short word lists: each
// word is a class, a token text and a capital mark, its one reading its
// token text.
#include "chunk_words.h"

#include "re_name_rules.h"
#include "re_name_runs.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds short word lists by hand, runs one name or label rule at a chosen word and compares what
// the rule leaves behind. Build puts a fresh list into the shared context, At sets the current
// word and calls the rule, and All flattens the list into a string to compare. The rules edit the
// list in place and may move context.wordIndex, so a case that needs known words calls Build again
// first. Two kinds of joining show in the expected strings: "v | Petr Ivanov | dom" has one text
// with a space inside, while "reka+Volga | v" has a second variant added to the first word.
#define RU(text) std::string(platform::oem866(text).view())

namespace rexlat::testing {
namespace {

// An empty code makes Build use the class letter as the whole code, so a code is spelled out where
// a rule looks past its first character. The class and the code are separate: a token may have
// class 'n' and a code that starts with another letter.
struct Tok {
    char cls;
    std::string text;
    char mark = ' ';
    std::string code = "";
    char tokenClass = 'W';
};

// A run-joining case: the words, the rule's answer, the words after it (null:
// unchanged) and the current word it leaves.
struct RunRow {
    // Printed when a check fails, since the rows of a table share the same assertions.
    const char *name;
    std::vector<Tok> words;
    std::int16_t answer;
    const char *result;
    // Joining shortens the list, so this can be lower than the word the rule was started at: 4
    // becomes 3 when words 2 and 3 merge.
    int index;
};

class NameRules : public ChunkWords {
protected:
    // Replaces the whole list, so nothing from an earlier case in the same test carries over.
    // References to nodes of the previous list must not be kept across this call.
    void Build(const std::vector<Tok> &tokens) {
        context.words = std::make_unique<rupair::WordList>();
        for (const Tok &t : tokens) {
            rupair::WordNode &node = Add(t.code.empty() ? std::string(1, t.cls) : t.code, t.cls,
                                         {{{kFixedText, t.text.c_str(), 0}}});
            std::strncpy(node.tokenText.data(), t.text.c_str(), rupair::kWordTextLength);
            // The capital mark sits at position 29 of the code string, which is why Code(2, 27, 3)
            // further down ends in the mark. It is written after Add so that it goes into the
            // finished node.
            node.codeString[29] = t.mark;
            node.tokenClass = t.tokenClass;
            // Count already includes the new word, so words end at 10, 20, 30 and so on. A joined
            // word then shows whose end it took: 40 means the fourth word.
            node.endPosition = static_cast<std::int16_t>(10 * Count());
        }
    }
    // Each word's first reading as its variant texts joined by "+", the
    // words joined by " | ".
    std::string All() {
        std::string all;
        for (int w = 1; w <= Count(); ++w) {
            // Further readings do not show in the result. A word without a reading adds an empty
            // text but still gets its separator, so word positions stay readable.
            const rupair::WordReading *reading = Node(w).Reading(0);
            all += w > 1 ? " | " : "";
            for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v)
                all += (v ? "+" : "") + std::string(reading->Variant(v)->text.data());
        }
        return all;
    }
    // Words count from 1. The index is passed on unchecked, which lets a test hand a rule 0, a
    // negative number or a number past the end.
    std::int16_t At(int word, std::int16_t (*rule)(TranslationContext &)) {
        context.wordIndex = static_cast<std::int16_t>(word);
        return rule(context);
    }
    // Builds the row's words and runs the rule at word.
    void ExpectRun(const RunRow &row, int word, std::int16_t (*rule)(TranslationContext &)) {
        Build(row.words);
        // Taken before the rule runs, as a row with a null result expects exactly this text
        // afterwards.
        const std::string before = All();
        EXPECT_EQ(At(word, rule), row.answer) << row.name;
        EXPECT_EQ(All(), row.result ? std::string(row.result) : before) << row.name;
        EXPECT_EQ(context.wordIndex, row.index) << row.name;
    }
};

// The macro copies the code page 866 bytes into a string of its own, so the text can be compared
// byte by byte with what the engine stores.
const std::string kIvan = RU("иван");
const std::string kMaria = RU("мария");
const std::string kHouse = RU("дом");
const std::string kAnd = "and";
// Opening and closing quotes are the same token, so a rule can tell them apart by position alone.
const Tok kQuote{'"', "\""};

// Words 1 to 3 become one noun of three variants, and the current word moves from 4 to 2 to stay
// on the same house noun. The names go in with small letters and come out capitalised because of
// their 'L' marks. A coordinated pair may begin at word 1, unlike the plain capitalised run tested
// below.
TEST_F(NameRules, CoordinatedNamesBeforeTheWord) {
    Build({{'n', kIvan, 'L'}, {'c', kAnd}, {'n', kMaria, 'L'}, {'n', kHouse}});
    EXPECT_EQ(At(4, JoinNameRunBefore), 1);
    EXPECT_EQ(All(), RU("Иван") + "+and+" + RU("Мария") + " | " + kHouse);
    EXPECT_EQ(context.wordIndex, 2);
    EXPECT_EQ(Code(1, 0, 9), "n00000000");
    EXPECT_EQ(ClassOf(2), 'n');
}

// The limit counts the joined text with its spaces: 18 + 5 + 17 is 40 and is refused, 17 + 5 + 17
// is 39 and passes.
TEST_F(NameRules, CoordinatedNamesOfFortyCharactersAreNotJoined) {
    const std::string name(18, 'x');
    const std::string shorter(17, 'x');
    // "X...x and X...x" is 40 characters.
    Build({{'v', "v"}, {'n', name, 'L'}, {'c', kAnd}, {'n', shorter, 'L'}, {'n', kHouse}});
    // The answer 1 does not prove that the list changed: a single name counts as a run and is left
    // as it stands, with its small letters. Hence the checks of the count and the text.
    EXPECT_EQ(At(5, JoinNameRunBefore), 1);
    // Only the name right before the word is taken, as a run of its own.
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(All(), "v | " + name + " | and | " + shorter + " | " + kHouse);
    EXPECT_EQ(context.wordIndex, 5);
    // One character less and the three words are joined.
    Build({{'v', "v"}, {'n', shorter, 'L'}, {'c', kAnd}, {'n', shorter, 'L'}, {'n', kHouse}});
    EXPECT_EQ(At(5, JoinNameRunBefore), 1);
    EXPECT_EQ(Count(), 3);
}

// Here the conjunction and both names end up in a single text, quotes included, not in separate
// variants. The closing quote is word 6 and the opening one word 2, five places before the current
// word 7, which is still within reach.
TEST_F(NameRules, QuotedTitleBeforeTheWord) {
    const std::string war = RU("Война");
    const std::string peace = RU("Мир");
    Build({{'v', "v"},
           kQuote,
           {'n', war, 'L'},
           {'c', "i"},
           {'n', peace, 'L'},
           kQuote,
           {'n', kHouse}});
    EXPECT_EQ(At(7, JoinNameRunBefore), 1);
    EXPECT_EQ(All(), "v | \"" + war + " i " + peace + "\" | " + kHouse);
    // Five words, 2 to 6, became one, so the current word drops by four from 7 to 3.
    EXPECT_EQ(context.wordIndex, 3);
    EXPECT_EQ(ClassOf(2), 'n');
    // Four words between the quotes: the opening quote is six places back.
    Build({kQuote,
           {'n', "Aa", 'L'},
           {'n', "Bb", 'L'},
           {'n', "Cc", 'L'},
           {'n', "Dd", 'L'},
           kQuote,
           {'n', kHouse}});
    EXPECT_EQ(At(7, JoinNameRunBefore), 0);
    EXPECT_EQ(Count(), 7);
}

TEST_F(NameRules, CapitalisedRunBeforeTheWord) {
    // Rows differ in where the run must stop. The first word of a sentence, at the start of the
    // list or after a period, is left out, as its capital may be due to its place. A change of
    // mark from 'C' to 'L' also ends the run. In the last row 20 + 1 + 19 is 40 characters, and
    // the rule answers 0 instead of falling back to the nearest name as the coordinated case does.
    const std::vector<RunRow> rows = {
        {"two names",
         {{'v', "v"}, {'n', "Petr", 'L'}, {'n', "Ivanov", 'L'}, {'n', "dom"}},
         1,
         "v | Petr Ivanov | dom",
         3},
        {"the sentence's first word stays",
         {{'n', "Petr", 'L'}, {'n', "Ivanov", 'L'}, {'n', "dom"}},
         1,
         "Petr | Ivanov | dom",
         3},
        {"first word after a period",
         {{'.', "."}, {'n', "Petr", 'L'}, {'n', "dom"}},
         0,
         ". | Petr | dom",
         3},
        {"marks differ",
         {{'v', "v"}, {'n', "PETR", 'C'}, {'n', "Ivanov", 'L'}, {'n', "dom"}},
         1,
         "v | PETR | Ivanov | dom",
         4},
        {"naming verb two back",
         {{'v', "v", ' ', std::string("v") + std::string(11, ' ') + "\xA2"},
          {'n', "Petr", 'L'},
          {'n', "dom"}},
         0,
         "v | Petr | dom",
         3},
        {"run of forty characters",
         {{'v', "v"},
          {'n', std::string(20, 'a'), 'L'},
          {'n', std::string(19, 'b'), 'L'},
          {'n', "dom"}},
         0,
         nullptr,
         4},
    };
    // The current word is the last one in each row, so its number is the row's size.
    for (const RunRow &row : rows)
        ExpectRun(row, static_cast<int>(row.words.size()), JoinNameRunBefore);
}

TEST_F(NameRules, RunsAfterTheWord) {
    // A quoted name becomes a word of its own and the current word moves on to it, while an
    // unquoted one joins the noun as a further variant and the current word stays. Punctuation
    // directly after the noun stops the search, and quotes around a small-letter word do not make
    // it a name.
    const std::vector<RunRow> rows = {
        {"quoted name",
         {{'n', "gorod"}, kQuote, {'n', "Rim", 'L'}, kQuote, {'v', "v"}},
         1,
         "gorod | \"Rim\" | v",
         2},
        {"quoted letter", {{'n', "bukva"}, kQuote, {'n', "A", 'L'}, kQuote}, 1, "bukva | \"A\"", 2},
        {"capitalised name",
         {{'n', "reka"}, {'n', "Volga", 'L'}, {'v', "v"}},
         1,
         "reka+Volga | v",
         1},
        {"comma after the word",
         {{'n', "reka"}, {',', ","}, {'n', "Volga", 'L'}},
         0,
         "reka | , | Volga",
         1},
        {"sentence end after the word",
         {{'n', "reka"}, {'.', "."}, {'n', "Volga", 'L'}},
         0,
         "reka | . | Volga",
         1},
        {"small word in the quotes",
         {{'n', "gorod"}, kQuote, {'n', "rim"}, kQuote},
         0,
         "gorod | \" | rim | \"",
         1},
        {"quoted run of forty characters",
         {{'n', "gorod"},
          kQuote,
          {'n', std::string(19, 'a'), 'L'},
          {'n', std::string(19, 'b'), 'L'},
          kQuote},
         0,
         nullptr,
         1},
        {"last word", {{'n', "Volga", 'L'}, {'n', "reka"}}, 0, "Volga | reka", 2},
    };
    // The rule runs at the first word; at the second for the last-word case.
    for (const RunRow &row : rows)
        ExpectRun(row, row.index == 2 && row.answer == 0 ? 2 : 1, JoinNameRunAfter);
}

TEST_F(NameRules, QuotedNameAfterTheWordTakesTheClosingQuotesEnd) {
    Build({{'n', "gorod"}, kQuote, {'n', "Rim", 'L'}, kQuote});
    ASSERT_EQ(At(1, JoinNameRunAfter), 1);
    // The closing quote was word 4, so its end is 10 * 4 = 40; the name itself ended at 30.
    // Keeping the later end makes the joined word cover the text of all its parts.
    EXPECT_EQ(Node(2).endPosition, 40);
    EXPECT_EQ(std::string(Node(2).tokenText.data()), "\"Rim\"");
    EXPECT_EQ(ClassOf(2), 'n');
}

TEST_F(NameRules, RunsRefuseAWordOutsideTheList) {
    Build({{'n', "a", 'L'}, {'n', "b", 'L'}, {'n', "c"}});
    // The list has three words, so 4 is the first index past its end; 0 is refused as well because
    // counting starts at 1.
    for (const int index : {0, -1, 4, 300}) {
        EXPECT_EQ(At(index, JoinNameRunBefore), 0) << index;
        EXPECT_EQ(At(index, JoinNameRunAfter), 0) << index;
        EXPECT_EQ(At(index, ApplyNameRunRules), 0) << index;
        EXPECT_EQ(At(index, KeepCapitalisedWordAsName), 0) << index;
        EXPECT_EQ(At(index, KeepNameAfterNamingVerb), 0) << index;
        EXPECT_EQ(At(index, KeepTitleAfterNamingVerb), 0) << index;
        EXPECT_EQ(At(index, AttachLabelToNoun), 0) << index;
    }
    // Compared after the whole loop, so a change made by any of the refused calls would show here.
    EXPECT_EQ(All(), "a | b | c");
    // With no list at all the rules must answer 0 before they look at a word. This comes last
    // because the text check above needs the list.
    context.words.reset();
    EXPECT_EQ(At(1, JoinNameRunBefore), 0);
    EXPECT_EQ(At(1, AttachLabelToNoun), 0);
}

// Needs no word list, so it runs without the fixture. 'L' raises the first letter of each word and
// passes over a leading quote, 'C' raises every letter, and a blank mark changes nothing.
TEST(NameText, CapitalMark) {
    struct Row {
        char mark;
        const char *text;
        const char *expected;
    };
    const Row rows[] = {
        {'L', "ivan petrov", "Ivan Petrov"},
        {'L', "\"rim\"", "\"Rim\""},
        {'C', "nato", "NATO"},
        {' ', "ivan", "ivan"},
    };
    for (const Row &row : rows) {
        std::string text = row.text;
        // The text is changed in place through a plain character pointer, so its length has to
        // stay the same.
        ApplyCapitalMark(row.mark, text.data());
        EXPECT_EQ(text, row.expected) << row.text;
    }
    // Code page 866 holds a Cyrillic letter in one byte, so raising it replaces a single byte, as
    // with Latin letters.
    std::string cyrillic = RU("иван");
    ApplyCapitalMark('L', cyrillic.data());
    EXPECT_EQ(cyrillic, RU("Иван"));
}

TEST_F(NameRules, CapitalisedWordAsName) {
    struct Row {
        const char *code;
        std::int16_t answer;
    };
    // The second word keeps class 'n' and mark 'L' in every row, so the code alone decides the
    // answer.
    constexpr Row kRows[] = {
        {"n", 1}, {"0a", 1}, {"m", 0}, {"p", 0}, {"=", 0}, {"\xAF", 0}, {"0q", 0}, {"0l", 0},
    };
    for (const Row &row : kRows) {
        Build({{'n', "gorod"}, {'n', "Moskva", 'L', row.code}, {'v', "v"}});
        EXPECT_EQ(At(1, KeepCapitalisedWordAsName), row.answer) << row.code;
        // On success the rule steps onto the name; on refusal the current word stays on the noun.
        EXPECT_EQ(context.wordIndex, row.answer ? 2 : 1);
        if (row.answer) {
            EXPECT_EQ(Code(2, 27, 3), "0 L");
            // The name still ends at its own 20: this rule keeps the word as it is and joins
            // nothing to it.
            EXPECT_EQ(Node(2).endPosition, 20);
        }
    }
    // The word before must be a noun whose feature 5 is blank.
    Build({{'v', "v"}, {'n', "Moskva", 'L'}});
    EXPECT_EQ(At(1, KeepCapitalisedWordAsName), 0);
    // The 'x' stands at position 5 of the code, counting from 0, after the 'n' and four blanks.
    Build({{'n', "gorod", ' ', "n    x"}, {'n', "Moskva", 'L'}});
    EXPECT_EQ(At(1, KeepCapitalisedWordAsName), 0);
}

TEST_F(NameRules, NameAfterNamingVerb) {
    // The 'w' at position 2 is what the verbs here have in common. It is not enough by itself: the
    // last case puts the same code on a word of class 'n' and is refused.
    const std::string verbCode = "v w";
    Build({{'v', "zovut", ' ', verbCode}, {'n', "Sharik", 'L'}});
    // The verb gets the reading "call" beside its token text, and the checks after the rule expect
    // "call" to be the one that All shows.
    rupair::AddReadingWithVariant(Node(1), kVerbParadigm, 1, "call", 1);
    EXPECT_EQ(At(1, KeepNameAfterNamingVerb), 1);
    EXPECT_EQ(Texts(1), "call");
    EXPECT_EQ(All(), "call | Sharik");
    EXPECT_EQ(context.wordIndex, 2);

    // Class 'y' is accepted as well as 'v'. The kept name carries the opening quote in its text,
    // the closing quote is gone from the list, and position 28 of the code records the kind of
    // quote. JoinNameRunAfter, in contrast, writes both quotes into the text.
    Build({{'y', "zovut", ' ', verbCode}, kQuote, {'n', "Sharik", 'L'}, kQuote, {'v', "v"}});
    EXPECT_EQ(At(1, KeepNameAfterNamingVerb), 1);
    EXPECT_EQ(All(), "zovut | \"Sharik | v");
    EXPECT_EQ(Code(2, 28, 1), "\"");

    // Quotes do not replace the capital: a small-letter word between them is refused here, though
    // the title rule accepts one between angle brackets.
    Build({{'v', "zovut", ' ', verbCode}, kQuote, {'n', "sharik"}, kQuote});
    EXPECT_EQ(At(1, KeepNameAfterNamingVerb), 0);
    Build({{'n', "zovut", ' ', verbCode}, {'n', "Sharik", 'L'}});
    EXPECT_EQ(At(1, KeepNameAfterNamingVerb), 0);
    EXPECT_EQ(All(), "zovut | Sharik");
}

TEST_F(NameRules, NameRunRulesNeedAPlainNoun) {
    Build({{'n', "reka"}, {'n', "Volga", 'L'}});
    EXPECT_EQ(At(1, ApplyNameRunRules), 1);
    EXPECT_EQ(All(), "reka+Volga");
    // The same pair as above, but the current word has a capital mark itself, and that is enough
    // to refuse it.
    Build({{'n', "Reka", 'L'}, {'n', "Volga", 'L'}});
    EXPECT_EQ(At(1, ApplyNameRunRules), 0);
    // From the third word on, the run before the word is tried first.
    Build({{'v', "v"}, {'n', "Petr", 'L'}, {'n', "dom"}, {'n', "Volga", 'L'}});
    EXPECT_EQ(At(3, ApplyNameRunRules), 1);
    EXPECT_EQ(All(), "v | Petr | dom | Volga");
    // The word before the noun has no capital mark, so no run is found there and the one after the
    // noun gets its turn.
    Build({{'v', "v"}, {'d', "d"}, {'n', "reka"}, {'n', "Volga", 'L'}});
    EXPECT_EQ(At(3, ApplyNameRunRules), 1);
    EXPECT_EQ(All(), "v | d | reka+Volga");
}

TEST_F(NameRules, TitleAfterNamingVerb) {
    // Puts the character \xA2 at position 12 of the code, after the 'v' and eleven blanks.
    const std::string verb = std::string("v") + std::string(11, ' ') + "\xA2";
    struct Row {
        const char *name;
        std::vector<Tok> words;
        std::int16_t answer;
        const char *result;
        char enclosure;
    };
    // At most three capitalised words are taken, so Lva stays outside. When the words cannot be
    // joined, because the marks differ or because 30 + 1 + 10 makes 41 characters, the first one
    // is still kept as the title and the answer is 1. An angle bracket stays '<' in the text but
    // is recorded as '(' in the code.
    const std::vector<Row> rows = {
        {"quoted",
         {{'v', "chital", ' ', verb}, kQuote, {'n', "Idiot", 'L'}, kQuote, {'d', "d"}},
         1,
         "chital | \"Idiot | d",
         '"'},
        {"angled",
         {{'v', "chital", ' ', verb}, {'<', "<"}, {'n', "idiot"}, {'>', ">"}, {'d', "d"}},
         1,
         "chital | <idiot | d",
         '('},
        {"two names and a conjunction",
         {{'v', "chital", ' ', verb}, {'n', "Romeo", 'L'}, {'c', "and"}, {'n', "Juliet", 'L'}},
         1,
         "chital | Romeo+and+Juliet",
         ' '},
        {"three capitalised words",
         {{'v', "chital", ' ', verb},
          {'n', "Anna", 'L'},
          {'n', "Karenina", 'L'},
          {'n', "Tolstogo", 'L'},
          {'n', "Lva", 'L'}},
         1,
         "chital | Anna Karenina Tolstogo | Lva",
         ' '},
        {"marks differ",
         {{'v', "chital", ' ', verb}, {'n', "Anna", 'L'}, {'n', "NATO", 'C'}},
         1,
         "chital | Anna | NATO",
         ' '},
        {"word too long to join",
         {{'v', "chital", ' ', verb},
          {'n', std::string(30, 'a'), 'L'},
          {'n', std::string(10, 'b'), 'L'}},
         1,
         nullptr,
         ' '},
        {"small word after the verb",
         {{'v', "chital", ' ', verb}, {'n', "idiot"}},
         0,
         "chital | idiot",
         ' '},
        {"capitalised verb inside a sentence",
         {{'n', "n"}, {'v', "Chital", 'L', verb}, {'n', "Idiot", 'L'}},
         0,
         "n | Chital | Idiot",
         ' '},
    };
    for (const Row &row : rows) {
        Build(row.words);
        // The verb is word 1 except in the row that starts with a noun, where it is word 2 and its
        // capital cannot come from opening the sentence.
        const int word = row.words[0].cls == 'n' ? 2 : 1;
        EXPECT_EQ(At(word, KeepTitleAfterNamingVerb), row.answer) << row.name;
        if (row.result != nullptr)
            EXPECT_EQ(All(), row.result) << row.name;
        else
            EXPECT_EQ(All(), "chital | " + std::string(30, 'a') + " | " + std::string(10, 'b'));
        // After a success word 2 is the title with a plain noun code, and the verb before it keeps
        // its class.
        if (row.answer == 1) {
            EXPECT_EQ(Code(2, 0, 9), "n00000000") << row.name;
            EXPECT_EQ(Code(2, 28, 1), std::string(1, row.enclosure)) << row.name;
            EXPECT_EQ(ClassOf(1), 'v') << row.name;
        }
    }
}

TEST_F(NameRules, LabelAfterNoun) {
    struct Row {
        const char *name;
        Tok label;
        std::int16_t answer;
        const char *result;
    };
    // A null result means the label was attached with its text unchanged, the opposite of its
    // meaning in the run tables. The hash is dropped when a digit follows, so "#3" gives "3". The
    // letter "a" is refused by itself although another single letter is taken, and a code of "00"
    // helps a word of two characters but not one of three.
    const std::vector<Row> rows = {
        {"number token", {'h', "5", ' ', "", 'H'}, 1, "razdel+5"},
        {"one letter", {'n', RU("б")}, 1, nullptr},
        {"two characters of code 00", {'n', "IV", ' ', "00"}, 1, "razdel+IV"},
        {"hash and digit", {'n', "#3", ' ', "n1"}, 1, "razdel+3"},
        {"ampersand and zero", {'n', "&0", ' ', "n1"}, 0, "razdel | &0"},
        {"the letter a", {'n', "a"}, 0, "razdel | a"},
        {"word of three letters", {'n', "abc", ' ', "00"}, 0, "razdel | abc"},
    };
    for (const Row &row : rows) {
        Build({{'n', "razdel"}, row.label});
        EXPECT_EQ(At(2, AttachLabelToNoun), row.answer) << row.name;
        EXPECT_EQ(All(), row.result ? std::string(row.result) : "razdel+" + row.label.text)
            << row.name;
        // An attached label disappears as a word, so the current word goes back to the noun.
        EXPECT_EQ(context.wordIndex, row.answer ? 1 : 2) << row.name;
    }
    // A colon after the label is drawn into the same variant, giving "5:" and not a variant of its
    // own.
    Build({{'n', "razdel"}, {'h', "5", ' ', "", 'H'}, {':', ":"}, {'v', "v"}});
    EXPECT_EQ(At(2, AttachLabelToNoun), 1);
    EXPECT_EQ(All(), "razdel+5: | v");
    // The colon also settles the doubtful letter: "a" was refused above without it and is attached
    // here.
    Build({{'n', "razdel"}, {'n', "a"}, {':', ":"}});
    EXPECT_EQ(At(2, AttachLabelToNoun), 1);
    EXPECT_EQ(All(), "razdel+a:");
    // The number token that joined a noun stays apart after a verb, so the class of the word
    // before it matters too.
    Build({{'v', "v"}, {'h', "5", ' ', "", 'H'}});
    EXPECT_EQ(At(2, AttachLabelToNoun), 0);
    EXPECT_EQ(All(), "v | 5");
}

} // namespace
} // namespace rexlat::testing
