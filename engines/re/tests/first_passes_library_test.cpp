// Times, digit groups, names and hyphenated phrases as a host sees them: the built REXLAT32
// loaded by its file name with a synthesis module that leaves the items as
// they are, a dictionary set the host opens itself, and Translate called
// through its export.
#include "rexlat32/rexlat32.h"

#include "dictionary_engine.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#define RU(text) std::string(platform::oem866(text).view())

namespace {

// Keeps the output text of every chunk; asks for no option.
struct OutputHost {
    explicit OutputHost(std::string text) : source(std::move(text)) {
        request.text = source.data();
        request.length = static_cast<std::uint16_t>(source.size());
        request.hostData = this;
    }
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto *host = static_cast<OutputHost *>(request->hostData);
        if (code == CB_OUTPUT_TEXT)
            host->output.append(reinterpret_cast<const char *>(data),
                                static_cast<std::size_t>(length));
        return 0;
    }
    std::string source;
    TranslateRequest request{};
    std::string output;
};

std::string Dictionary() {
    return "encoding oem866\nstamp 0x20150001\nname General\n"
           "codes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n"
           "entry в\n  code p0 в\n  group\n    tr 32000 0 in\nend\n"
           "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n";
}

class LoadedEngine : public rexlat::testing::DictionaryEngine {
protected:
    std::string DictionarySource() override { return Dictionary(); }
    std::string FlexTableSource() override {
        return "stamp 0x20150001\nbases 0 0 0 0 0 40 0 0 0 9 9 9 50 60 70 100 200 300\n";
    }
    void SetUp() override {
        DictionaryEngine::SetUp();
        Bind(translate, "Translate");
    }
    std::string Translate(const std::string &text) {
        OutputHost host(text);
        EXPECT_EQ(translate(&host.request, &OutputHost::Callback), 0);
        return host.output;
    }

    TranslateProc translate = nullptr;
};

TEST_F(LoadedEngine, TimesDigitGroupsAndNamesComeOutAsOneWordEach) {
    struct Case {
        std::string text;
        std::string english;
    };
    const Case cases[] = {
        {RU("в 10:30"), "At 10:30"},
        {"1234567", "1,234,567"},
        {"21999", "21,999"},
        {"1999", "1999"},
        {"2010", "2010"},
        {RU("А.Б. Иванов"), "A.B.Ivanov"},
        {RU("он А. Б. Иванов"), "He A.B.Ivanov"},
        {RU("А.Б.Иванов"), "A.B.Ivanov"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.english) << c.text;
}

// A phrase the dictionary writes with blanks around the hyphen, under its first word.
std::string PhraseDictionary() {
    const std::string pad(25, ' ');
    return "encoding oem866\nstamp 0x20150001\nname General\n"
           "codes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n"
           "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n"
           "entry хорошо\n  code d0" +
           pad + "d\n  group\n    tr 32000 0 well\nend\n" +
           "entry по\n  code p0 д\n  group\n    tr 32000 0 along\n"
           "  phrase - русски\n    code d0" +
           pad +
           "d\n    group\n      tr 32000 0 in Russian\n"
           "  phrase - английски\n    code d0" +
           pad + "d\n    group\n      tr 32000 0 in English\nend\n";
}

class HyphenPhraseEngine : public LoadedEngine {
protected:
    std::string DictionarySource() override { return PhraseDictionary(); }
};

// The phrase is the hyphenated token alone: the words after it are read as they come, whether
// the token is written with the hyphen or with blanks around it, and however long the next word.
TEST_F(HyphenPhraseEngine, APhraseMatchedInsideAHyphenatedTokenKeepsTheWordsAfterIt) {
    struct Case {
        std::string text;
        std::string english;
    };
    const Case cases[] = {
        {RU("он по-русски хорошо."), "He in Russian well."},
        {RU("он по - русски хорошо."), "He in Russian well."},
        {RU("по-русски он"), "In Russian he"},
        {RU("он по-английски"), "He in English"},
        {RU("он по-английски хорошо хорошо хорошо."), "He in English well well well."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.english) << c.text;
}

} // namespace
