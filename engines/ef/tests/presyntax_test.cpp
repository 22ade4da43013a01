// The pre-syntactic passes on chunks of the sample: the closing word, abbreviation dots and
// runs of dots, capital runs, the clause, and the host's entry for an unknown word with the
// one CB_UNKNOWN_DONE that follows every offered word.
#include "context_fixture.h"

#include "frame/chunks.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/presyntax.h"

#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace presyntax_test {

using tvtesting::RecordingHost;

class PreSyntaxTest : public EfChunkTest {
protected:
    void Run(const std::string &text) {
        AnalyzeChunk(text);
        RunPreSyntaxPasses(*context);
    }
    // Each word's first rendering and class letter: "@/t chat/n @/.".
    std::string Words() const {
        std::string out;
        for (std::int16_t i = 1; i <= context->lexColl->GetCount(); ++i) {
            const Term *term = TermAt(*context, i);
            const feframework::VariantPart *part = term->GetVariantPart(0, 0);
            out += (out.empty() ? "" : " ") + std::string(part == nullptr ? "" : part->text) + "/" +
                   term->codes[0];
        }
        return out;
    }
};

TEST_F(PreSyntaxTest, DotsEllipsesAndTheClosingWord) {
    struct Case {
        const char *text;
        const char *words;
    };
    const Case cases[] = {
        {"the cat", "@/t chat/n @/."},
        {"the cat.", "@/t chat/n ./."},
        // An unknown word takes the dot before a lower-case word, not before a capital.
        {"approx. the cat.", "approx./0 @/t chat/n ./."},
        {"approx. The cat.", "approx/0 ./. @/t chat/n ./."},
        // "etc." is an entry of the sample: its full stop is judged the same way.
        {"etc. the cat.", "etc./d @/t chat/n ./."},
        {"etc. The cat.", "etc/d ./. @/t chat/n ./."},
        // Four dots are one word inside the sentence, or its end before a capital.
        {"cat .... dog.", "chat/n ..../0 chien/n ./."},
        {"cat .... The dog.", "chat/n ..../. @/t chien/n ./."},
    };
    for (const Case &c : cases) {
        Run(c.text);
        EXPECT_EQ(Words(), c.words) << c.text;
        EXPECT_EQ(context->itemCount, context->lexColl->GetCount()) << c.text;
        EXPECT_EQ(context->presyntax.clauseEnds[1], 1) << c.text;
        EXPECT_EQ(context->presyntax.clauseEnds[2], context->itemCount + 1) << c.text;
        EXPECT_EQ(context->presyntax.clauseEnds[3], 0) << c.text;
    }
    Run("cat");
    EXPECT_EQ(TermAt(*context, 2)->tokenKind, 'Z');
    EXPECT_EQ((*context->sentenceItems)[0].code[0], '.');
}

TEST_F(PreSyntaxTest, AOneLetterCapitalInARunOfCapitalsIsWrittenInCapitals) {
    Run("ZORB Q ZORB.");
    EXPECT_EQ(TermAt(*context, 2)->codes[29], 'C');
    Run("Q zorb.");
    EXPECT_EQ(TermAt(*context, 1)->codes[29], 'L');
}

// A host that knows "zorblat" as the French noun «bidule».
struct KnowingHost : RecordingHost {
    using RecordingHost::RecordingHost;
    static std::intptr_t Answer(TranslateRequest *request, int code, std::intptr_t data,
                                std::intptr_t length) {
        auto *host = static_cast<KnowingHost *>(request->hostData);
        if (code == CB_LOOKUP_UNKNOWN) {
            const auto *word = reinterpret_cast<const unsigned char *>(data);
            host->offered.emplace_back(reinterpret_cast<const char *>(word + 1), word[0]);
            host->sent.push_back(code);
            if (host->offered.back() != "zorblat")
                return 0;
            auto *record = reinterpret_cast<unsigned char *>(length);
            record[0] = 7;
            std::memcpy(record + 1, "zorblat", 7);
            std::memcpy(record + 44, "n00a", 4);
            record[74] = 1; // paradigm 1, form 1
            record[76] = 1;
            record[114] = 6;
            std::memcpy(record + 115, "bidule", 6);
            return 1;
        }
        if (code == CB_UNKNOWN_DONE)
            host->sent.push_back(code);
        return RecordingHost::Callback(request, code, data, length);
    }
    std::vector<std::string> offered;
    std::vector<int> sent;
};

TEST_F(PreSyntaxTest, TheHostGivesTheEntryOfAnUnknownWord) {
    for (const std::int32_t options : {0, kOptionTransliterateUnknown}) {
        KnowingHost host("The zorblat is black");
        host.options = options;
        EXPECT_EQ(Exports::Translate(&host.request, &KnowingHost::Answer), 0);
        EXPECT_EQ(host.Output(), "Le bidule est noir") << options;
        EXPECT_EQ(host.offered, (std::vector<std::string>{"zorblat"})) << options;
        EXPECT_EQ(host.sent, (std::vector<int>{CB_LOOKUP_UNKNOWN, CB_UNKNOWN_DONE})) << options;
    }
    // A word the host does not know stays as typed, and is followed by its CB_UNKNOWN_DONE;
    // one letter and a word beginning with '-' are never offered.
    KnowingHost host("The blorp is x -flim.");
    EXPECT_EQ(Exports::Translate(&host.request, &KnowingHost::Answer), 0);
    EXPECT_EQ(host.Output(), "Le blorp est x-flim.");
    EXPECT_EQ(host.offered, (std::vector<std::string>{"blorp"}));
    EXPECT_EQ(host.sent, (std::vector<int>{CB_LOOKUP_UNKNOWN, CB_UNKNOWN_DONE}));
}

TEST_F(PreSyntaxTest, AnAbbreviationKeepsItsDotThroughTheEngine) {
    RecordingHost host("i.e. the cat");
    EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "I.e. le chat");
}

} // namespace presyntax_test
} // namespace
} // namespace efxlat::testing
