// English word forms from a part's base text, paradigm and form code, on a small inflection
// table of nouns 51-70, adjectives 71-90 and verbs 101-180 (the header of the sample's
// inflection table) whose endings a map holds.
#include "feframework/english_forms.h"
#include "feframework/term_joining.h"

#include "term_literals.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace feframework {
namespace {

using testing::MakeTerm;
using testing::Variants;

struct Endings {
    std::map<std::pair<int, int>, std::string> texts{
        {{51, 1}, ""},    {{51, 2}, "s"},
        {{54, 2}, "ies"}, {{54, 1}, "y"},
        {{72, 2}, "r"},   {{101, 3}, "ed"},
        {{101, 2}, "s"},  {{170, 2}, "is"},
        {{130, 2}, "s"},  {{53, 2}, "&"},
        {{71, 4}, "ly"},  {{180, 5}, "ing"},
        {{101, 1}, ""},   {{101, 5}, std::string(100, 'x')},
    };
    int reads = 0;
};

void ReadEnding(void *reader, std::int16_t paradigm, std::int16_t form, char *out,
                std::size_t size) {
    auto &endings = *static_cast<Endings *>(reader);
    ++endings.reads;
    const auto found = endings.texts.find({paradigm, form});
    const std::string text = found == endings.texts.end() ? "" : found->second;
    std::strncpy(out, text.c_str(), size - 1);
}

EnglishParadigmRanges SampleRanges() {
    // Bounds 5 (verb count), 9-11 (form counts), 15-17 (the bases).
    const std::array<std::int16_t, 18> bounds{0, 0, 0, 0, 0, 80, 28, 28, 28,
                                              2, 4, 5, 0, 0, 1,  50, 70, 100};
    return EnglishParadigmRanges::FromHeader(bounds);
}

TEST(EnglishForms, RangesComeFromTheHeaderValues) {
    const EnglishParadigmRanges r = SampleRanges();
    EXPECT_EQ(r.nounBase, 50);
    EXPECT_EQ(r.adjectiveBase, 70);
    EXPECT_EQ(r.verbBase, 100);
    EXPECT_EQ(r.verbCount, 80);
    EXPECT_EQ(r.FormCount(50), 0) << "the noun base itself is not a noun paradigm";
    EXPECT_EQ(r.FormCount(51), 2);
    EXPECT_EQ(r.FormCount(70), 2);
    EXPECT_EQ(r.FormCount(71), 4);
    EXPECT_EQ(r.FormCount(101), 5);
    EXPECT_EQ(r.FormCount(180), 5);
    EXPECT_EQ(r.FormCount(181), 0);
}

TEST(EnglishForms, WordFormsByParadigmAndFormCode) {
    struct Case {
        const char *base;
        std::int16_t paradigm;
        std::int16_t formCode;
        int flags;
        std::string want;
    };
    const std::string long86(86, 'a');
    const Case cases[] = {
        {"cat", 51, 2, 0, "cats"},
        {"cit", 54, 2, 0, "cities"},
        {"wide", 72, 2, 0, "wider"},
        {"work", 101, 3, 0, "worked"},
        {"", 170, 2, 0, "is"},
        {"ha", 130, 2, 0, "has"},
        {"sleep", 180, 5, 0, "sleeping"},
        // Paradigm 32000 is fixed text, whatever the form code.
        {"thank you", 32000, 0, 0, "thank you"},
        {"thank you", 32000, 3, kMarkMissingForm, "thank you"},
        // A marked form code counts less 1000; 2003 is form 1003, which no paradigm has.
        {"work", 101, 1003, 0, "worked"},
        {"work", 101, 2003, 0, "work"},
        {"work", 101, 2003, kMarkMissingForm, "&"},
        // Form 0, a form past the range's count, the noun base itself and a paradigm outside
        // every range give the base text, or "&" with the flag.
        {"cat", 51, 0, 0, "cat"},
        {"cat", 51, 3, 0, "cat"},
        {"cat", 50, 1, 0, "cat"},
        {"cat", 50, 1, kMarkMissingForm, "&"},
        {"cat", 181, 1, 0, "cat"},
        {"cat", -5, 1, kMarkMissingForm, "&"},
        // A form the paradigm lacks ("&" in the table).
        {"m", 53, 2, kMarkMissingForm, "&"},
        {"m", 53, 2, 0, "m&"},
        // Past 86 characters the word is cut.
        {long86.c_str(), 51, 2, 0, long86},
        {"work", 101, 5, 0, "work" + std::string(82, 'x')},
    };
    const EnglishParadigmRanges ranges = SampleRanges();
    for (const Case &c : cases) {
        Endings endings;
        char out[kText86 + 1];
        std::memset(out, '?', sizeof out);
        BuildEnglishWordForm(ranges, &ReadEnding, &endings, c.base, c.paradigm, c.formCode, out,
                             c.flags);
        EXPECT_EQ(std::string(out), c.want)
            << c.base << " " << c.paradigm << " " << c.formCode << " " << c.flags;
    }
}

TEST(EnglishForms, FixedTextAndFormsNotTakenReadNoEnding) {
    Endings endings;
    char out[kText86 + 1];
    const EnglishParadigmRanges ranges = SampleRanges();
    BuildEnglishWordForm(ranges, &ReadEnding, &endings, "yes", 32000, 0, out, 0);
    BuildEnglishWordForm(ranges, &ReadEnding, &endings, "cat", 51, 0, out, 0);
    EXPECT_EQ(endings.reads, 0);
}

TEST(TermJoining, TheSecondTranslationJoinsTheLastPartOfTheFirst) {
    struct Case {
        const char *a;
        const char *b;
        int result;
        std::string want;
    };
    const Case cases[] = {
        {"51:1:foot", "51:2:ball", 1, "51:2:football"},
        // B's further parts go behind every variant of A; B's further variants follow A's.
        {"32000:0:the,51:1:post;51:1:mail", "51:1:man,32000:0:here;32000:0:office", 1,
         "32000:0:the,51:1:post,32000:0:here;51:1:mailman,32000:0:here;32000:0:office"},
        // A Term without a part is left alone.
        {"", "51:1:ball", 0, ""},
        {"51:1:foot", "", 0, "51:1:foot"},
    };
    for (const Case &c : cases) {
        LexColl list;
        list.Add(MakeTerm(c.a, "a").release());
        list.Add(MakeTerm(c.b, "b").release());
        EXPECT_EQ(AppendItemTranslation(list, 1, 2), c.result) << c.a;
        EXPECT_EQ(Variants(*list.TermAt(1)), c.want) << c.a;
    }
    LexColl one;
    one.Add(MakeTerm("51:1:foot").release());
    EXPECT_EQ(AppendItemTranslation(one, 1, 2), 0);
    EXPECT_EQ(AppendItemTranslation(one, 1, 1), 0);
    EXPECT_EQ(PassThroughValue(-7), -7);
}

TEST(TermJoining, AJoinedTextIsCutAt86Characters) {
    LexColl list;
    list.Add(MakeTerm("51:1:" + std::string(80, 'a')).release());
    list.Add(MakeTerm("51:1:" + std::string(20, 'b')).release());
    ASSERT_EQ(AppendItemTranslation(list, 1, 2), 1);
    EXPECT_EQ(std::string(list.TermAt(1)->GetVariantPart(0, 0)->text),
              std::string(80, 'a') + std::string(6, 'b'));
}

} // namespace
} // namespace feframework
