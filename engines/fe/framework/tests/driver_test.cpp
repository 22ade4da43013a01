/*
 * Exercises the driver's title test, its bounded copy of a length-prefixed text and its printout
 * of a Term list. The printout test builds one context in steps: the first call needs the list
 * still absent, and the later calls rely on the single Term added after it. A callback defined
 * here supplies the paradigm letter and base that the printout uses.
 */
#include "feframework/driver.h"

#include "term_literals.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace feframework::testing {
namespace {

TEST(Driver, IsTitleText) {
    struct Case {
        std::string text;
        int title;
    };
    const Case kCases[] = {
        {"Trois Mots Capitaux", 1},
        {"Seulement le premier", 0},
        {"Bonjour?", 1},
        {"Bonjour ?", 0}, // the blank before the mark ends the title
        {"Chapitre 3", 1},
        {"Le chat, le chien,", 0},
        {"", 1},
        {"   ", 1},
        {"Les Grands Hommes...", 1},
        {"Il pleut fort...", 0},
        {std::string(platform::oem850("Été Chaud")), 1},
        {std::string(platform::oem850("été chaud")), 0},
        {"?", 0},
        {std::string(300, 'A'), 0},
    };
    // The byte count is passed beside the text. Code page 850 has one byte per letter, so "Été
    // Chaud" counts as 9.
    for (const Case &c : kCases)
        EXPECT_EQ(IsTitleText(c.text.c_str(), static_cast<std::int32_t>(c.text.size())), c.title)
            << "\"" << c.text << "\"";
}

TEST(Driver, TransliterationKeeps255Characters) {
    // A length byte of 255 with 300 characters behind it.
    std::string source(1, '\xFF');
    source += std::string(300, 'x');
    const std::string before = source;
    // Room for the length byte and 255 characters exactly; a copy that followed the 300 characters
    // instead of the length byte would run past the end.
    unsigned char out[256] = {};
    EXPECT_EQ(TransliterationWorker(reinterpret_cast<const unsigned char *>(source.data()), out),
              0);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(out + 1), 255), std::string(255, 'x'));
    EXPECT_EQ(source, before) << "the caller's text is not changed";

    const unsigned char shortSource[] = {3, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(TransliterationWorker(shortSource, out), 0);
    // The literal is split because a, b and c are hex digits and would otherwise be read as part
    // of the \x03 escape.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(out), 4), "\x03"
                                                                   "abc");
}

// The base is subtracted in the printout: 105 appears as n5 and 110 as n10. Paradigm 32000 also
// gets 'n' here but is printed as s/32000, so fixed text does not go by this letter.
char NounsFrom100(std::int16_t paradigm, std::int16_t &base) {
    base = 100;
    return paradigm >= 100 ? 'n' : '?';
}

TEST(Driver, DumpLexColl) {
    ContextBase context;
    EXPECT_STREQ(DumpLexColl(context, 1, NounsFrom100), "LexColl does not exist");
    context.lexColl = std::make_unique<LexColl>();
    context.lexColl->Add(MakeTerm("105:2:dog,32000:0:s;110:1005:cat").release());
    // Terms count from 1, so with one Term in the list both 0 and 2 miss.
    EXPECT_STREQ(DumpLexColl(context, 0, NounsFrom100), "Invalid Term");
    EXPECT_STREQ(DumpLexColl(context, 2, NounsFrom100), "Invalid Term");
    EXPECT_STREQ(DumpLexColl(context, 1, NounsFrom100), "\ndog/n5/2 s/32000/0\ncat/n10/1005");
    EXPECT_EQ(QueryStringOption(context, "ReductionForm", "complete"), 0);
    unsigned char stored = 0;
    EXPECT_EQ(StoreByte(context, 0x41, &stored), 0);
    EXPECT_EQ(stored, 0x41);
}

} // namespace
} // namespace feframework::testing
