// Every English paradigm of the built FLEX.FE, read through the dictionary library as the engine
// reads it, against the forms of one word of that paradigm written out by hand.
#include "built_flex_table.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

// One word per paradigm: its stem in the dictionary and all its forms in order (nouns 2,
// adjectives 3, verbs 5).
struct ParadigmWord {
    // Counted from one, so it names table.paradigms[paradigm - 1]. Each row needs its own number,
    // because the test keys a map by it and a later duplicate would silently replace the earlier
    // row. The word itself may repeat: "come" stands under both 111 and 137.
    int paradigm;
    // The part the endings are added to. It is empty where the forms share no beginning, as with
    // "go" and "went" in 146, and the endings then carry the whole word.
    const char *stem;
    // Split at white space when read, so a form cannot contain a space, and equal forms are
    // written out again ("sheep sheep"). Verbs run base, third person, past, participle, "-ing"
    // form; "be" in 170 has its own order.
    const char *forms;
};

// The rows must match the English paradigms of the file exactly: one without a row fails the test,
// and so does a row without a paradigm. The gaps in the numbers are therefore part of what is
// checked.
constexpr ParadigmWord kWords[] = {
    {51, "cat", "cat cats"},
    {52, "dog", "dog dogs"},
    {53, "m", "man men"},
    {54, "cit", "city cities"},
    {55, "ch", "child children"},
    {56, "bus", "bus buses"},
    {57, "sheep", "sheep sheep"},
    {58, "f", "foot feet"},
    {59, "wi", "wife wives"},
    {71, "old", "old older oldest"},
    {72, "wide", "wide wider widest"},
    {73, "bi", "big bigger biggest"},
    {74, "happ", "happy happier happiest"},
    {75, "sa", "sad sadder saddest"},
    // The degrees are the separate words "more" and "most".
    {76, "beautiful", "beautiful beautiful beautiful"},
    {84, "th", "this these these"},
    {85, "th", "that those those"},
    {91, "who", "who whom whose"},
    {92, "it", "it it its"},
    {93, "th", "they them their"},
    {94, "h", "he him his"},
    {95, "", "she her her"},
    {96, "", "we us our"},
    {97, "you", "you you your"},
    {98, "", "I me my"},
    {101, "work", "work works worked worked working"},
    {102, "lik", "like likes liked liked liking"},
    {103, "watch", "watch watches watched watched watching"},
    {104, "", "eat eats ate eaten eating"},
    {105, "s", "sing sings sang sung singing"},
    {106, "finish", "finish finishes finished finished finishing"},
    {107, "g", "give gives gave given giving"},
    {108, "sa", "say says said said saying"},
    {109, "f", "find finds found found finding"},
    {110, "th", "think thinks thought thought thinking"},
    {111, "c", "come comes came come coming"},
    {112, "beg", "begin begins began begun beginning"},
    {113, "f", "fall falls fell fallen falling"},
    {114, "le", "leave leaves left left leaving"},
    {115, "stud", "study studies studied studied studying"},
    {116, "ke", "keep keeps kept kept keeping"},
    {117, "c", "can can could could can"},
    {118, "stop", "stop stops stopped stopped stopping"},
    {119, "me", "meet meets met met meeting"},
    {120, "t", "tell tells told told telling"},
    {121, "show", "show shows showed shown showing"},
    {122, "d", "do does did done doing"},
    {123, "sw", "swim swims swam swum swimming"},
    {124, "travel", "travel travels travelled travelled travelling"},
    {125, "thr", "throw throws threw thrown throwing"},
    {126, "plan", "plan plans planned planned planning"},
    {127, "br", "bring brings brought brought bringing"},
    {128, "b", "buy buys bought bought buying"},
    {129, "t", "take takes took taken taking"},
    {130, "ha", "have has had had having"},
    {131, "ch", "choose chooses chose chosen choosing"},
    {132, "buil", "build builds built built building"},
    {133, "hear", "hear hears heard heard hearing"},
    {134, "los", "lose loses lost lost losing"},
    {135, "b", "bite bites bit bitten biting"},
    {136, "must", "must must must must must"},
    {137, "c", "come comes came come coming"},
    {138, "h", "hold holds held held holding"},
    {139, "occur", "occur occurs occurred occurred occurring"},
    {140, "underst", "understand understands understood understood understanding"},
    {141, "admit", "admit admits admitted admitted admitting"},
    {142, "wr", "write writes wrote written writing"},
    {143, "read", "read reads read read reading"},
    {144, "s", "see sees saw seen seeing"},
    {145, "dr", "drink drinks drank drunk drinking"},
    {146, "", "go goes went gone going"},
    {147, "sp", "speak speaks spoke spoken speaking"},
    {148, "g", "get gets got got getting"},
    {149, "put", "put puts put put putting"},
    {150, "r", "run runs ran run running"},
    {170, "", "be is are was were"},
};

class FrEnParadigmTable : public BuiltFlexTable {
protected:
    // FR_EN_BUILT_DIR must expand to a string literal, since the slash is joined to it by literal
    // concatenation.
    void SetUp() override { Open(FR_EN_BUILT_DIR "/", "FE"); }
};

// The next test takes its ranges and form counts from these same entries, so they are pinned to
// plain numbers here.
TEST_F(FrEnParadigmTable, ClassBoundsAndFormCountsAreTheEnginesRanges) {
    // The bounds are exclusive below: 51 to 70 have two forms, 71 to 100 three, and 101 upward
    // five.
    EXPECT_EQ(table.bases[15], 50);
    EXPECT_EQ(table.bases[16], 70);
    EXPECT_EQ(table.bases[17], 100);
    EXPECT_EQ(table.bases[5], 80) << "be (verb base + 70) lies in the verb range";
    EXPECT_EQ(table.bases[9], 2);
    EXPECT_EQ(table.bases[10], 3);
    EXPECT_EQ(table.bases[11], 5);
}

TEST_F(FrEnParadigmTable, EveryEnglishParadigmGivesTheFormsOfItsWord) {
    std::map<int, const ParadigmWord *> words;
    for (const ParadigmWord &word : kWords)
        words[word.paradigm] = &word;
    int checked = 0;
    for (std::size_t index = 0; index < table.paradigms.size(); ++index) {
        const int p = static_cast<int>(index) + 1;
        // Numbers up to 50 lie below the English classes, and a missing slot has no forms to
        // compare.
        if (p <= table.bases[15] || table.paradigms[index].missing)
            continue;
        const auto found = words.find(p);
        // Must stop the test here, because found is dereferenced below.
        ASSERT_NE(found, words.end()) << "paradigm " << p << " has no word in the test's table";
        // The highest bound is tried first, since 122 also exceeds 70 and 50: it gives 5, 84 gives
        // 3 and 53 gives 2.
        const int forms = p > table.bases[17]   ? table.bases[11]
                          : p > table.bases[16] ? table.bases[10]
                                                : table.bases[9];
        // Fatal, so that the loop below asks only for endings the paradigm has.
        ASSERT_EQ(static_cast<int>(table.paradigms[index].endingNumbers.size()), forms)
            << "paradigm " << p;
        std::istringstream expected(found->second->forms);
        for (int f = 1; f <= forms; ++f) {
            std::string want;
            expected >> want;
            // For 105, form 3, the stem "s" needs the ending "ang" to give "sang". If the row runs
            // out of words, want stays empty and a non-empty built form fails.
            EXPECT_EQ(found->second->stem + Ending(p, f), want)
                << "paradigm " << p << " form " << f;
        }
        std::string extra;
        EXPECT_FALSE(expected >> extra) << "paradigm " << p << " lists more forms than it has";
        ++checked;
        // Erasing what was matched leaves only rows the file lacks for the loop at the end. It
        // invalidates found, so it comes last.
        words.erase(found);
    }
    EXPECT_GT(checked, 0);
    for (const auto &[p, word] : words)
        ADD_FAILURE() << "paradigm " << p << " of the test's table is not in the file";
}

} // namespace
