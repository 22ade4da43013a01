// The inflection analysis over a small dictionary of stems, an inflection
// table and an ending tree built with the data builder and opened with the
// dictionary library.
#include "lexical_fixture.h"
#include "re_morphology.h"
#include "re_recognizers.h"
#include "re_stages.h"
#include "re_syntax_steps.h"
#include "re_tables.h"

#include "platform/oem_literal.h"
#include "rupair/readings.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"
#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace rexlat::testing {
namespace {

// The paradigms of the fixture, "&" the empty ending and "-" a form the
// paradigm lacks.
const std::map<int, std::string> kParadigms = {
    {1, "а и е у ой е и & ам & ами ах"},   // собака
    {3, "& а у а ом е ы ов ам ов ами ах"}, // кот
    {5, "ь и и ь ью и - - - - - -"},       // пять
    {301, "ой ого ому ой ого им ом ая ой ой ую ой ой ое ого ому ое им ом ие их им ие их ими "
          "их е - - - -"}, // большой
    {302, "ий его ему ий его им ем яя ей ей юю ей ей ее его ему ее им ем ие их им ие их ими "
          "их ее - - - -"}, // летний
    {313, "ый ого ому ый ого ым ом ая ой ой ую ой ой ое ого ому ое ым ом ые ых ым ые ых ыми "
          "ых ее & а о ы"},                          // новый
    {402, "ать ит им ите ят ал ала ало али я ите"},  // спать
    {404, "ить ит им ите ат ил ила ило или а ите"},  // учить
    {414, "ть ет ем ете ют л ла ло ли я йте"},       // читать
    {502, "ать ал ала ало али ит им ите ят ав ите"}, // поспать
    {507, "ить ил ила ило или ит им ите ат ив ите"}, // выучить
    {515, "ть л ла ло ли ет ем ете ют в йте"},       // прочитать
};

std::string FlexSource() {
    std::string text = "encoding oem866\nstamp 0x20150001\n"
                       "bases 0 0 0 0 0 40 12 31 11 9 9 9 0 300 400 600 700 800\n"
                       "gender 1 g0\ngender 3 m0\nending \\x26\n";
    for (int n = 1; n <= 515; ++n) {
        const auto found = kParadigms.find(n);
        if (found == kParadigms.end()) {
            text += "paradigm " + std::to_string(n) + " missing\n";
            continue;
        }
        std::string forms;
        for (char c : found->second)
            forms += c == '-' ? std::string("#1") : std::string(1, c);
        text += "paradigm " + std::to_string(n) + ": " + forms + "\n";
    }
    return text;
}

// Every ending of the paradigms above.
std::vector<std::string> TreeEndings() {
    std::vector<std::string> out = {""};
    for (const auto &[n, forms] : kParadigms) {
        std::size_t at = 0;
        while (at < forms.size()) {
            std::size_t end = forms.find(' ', at);
            if (end == std::string::npos)
                end = forms.size();
            const std::string ending = forms.substr(at, end - at);
            at = end + 1;
            if (ending.empty() || ending == "&" || ending == "-")
                continue;
            std::string bytes;
            for (std::size_t i = 0; i < ending.size(); i += 2) {
                const unsigned code = ((static_cast<unsigned char>(ending[i]) & 0x1Fu) << 6) |
                                      (static_cast<unsigned char>(ending[i + 1]) & 0x3Fu);
                bytes +=
                    static_cast<char>(code < 0x440 ? 0xA0 + (code - 0x430) : 0xE0 + (code - 0x440));
            }
            if (std::find(out.begin(), out.end(), bytes) == out.end())
                out.push_back(bytes);
        }
    }
    return out;
}

// A stem entry: its paradigm in positions 0-2, its class at 27.
std::string Stem(const char *stem, int paradigm, char letter, const char *translation,
                 const char *fifth = "0") {
    char code[31];
    std::snprintf(code, sizeof code, "%03d00%s000", paradigm, fifth);
    std::string line(code);
    line.resize(27, ' ');
    line += letter;
    return std::string("entry ") + stem + "\n  code " + line + "\n  group\n    tr 32000 0 " +
           translation + "\nend\n";
}

std::string Word(const char *word, const char *code, const char *translation) {
    return std::string("entry ") + word + "\n  code " + code + "\n  group\n    tr 32000 0 " +
           translation + "\nend\n";
}

class Inflection : public LexicalFixture {
protected:
    void SetUp() override {
        savedTree = Tables().endingTree;
        savedFlex = Tables().flex;
        ASSERT_NO_FATAL_FAILURE(
            OpenSet(DictionaryHead("General", false) + Stem("собак", 1, 'n', "dog") +
                    Stem("кот", 3, 'n', "cat") + Stem("больш", 301, 'a', "big") +
                    Stem("нов", 313, 'a', "new") + Stem("уч", 404, 'v', "learn") +
                    Stem("чита", 414, 'v', "read") + Stem("сп", 402, 'v', "sleep") +
                    Stem("прочита", 515, 'v', "read") + Stem("выуч", 507, 'v', "learn") +
                    Stem("пят", 5, 'q', "five", "h") + Stem("летн", 302, 'a', "summer") +
                    Word("дом", "n0                         n", "house") +
                    Word("т.", "d0", "volume.") + ExtraEntries()));
        // The set's inflection table and a tree of exactly its endings.
        const std::string flex = folder.Directory() + "FLEX." + kDirectionPrefix;
        ASSERT_TRUE(tvdata::BuildFlexFromText(FlexSource(), flex).ok);
        ::DoneDictionary(handle);
        handle = ::InitDictionary(folder.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        context->dictionaryHandle = static_cast<std::intptr_t>(handle);
        ASSERT_EQ(LoadRussianFlexTables(Tables(), flex.c_str()), 0);
        tvdata::ReTreeSource tree;
        tree.endings = TreeEndings();
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(tvdata::EncodeReTree(tree, bytes));
        const std::string treeFile = folder.Directory() + "TREE." + kDirectionPrefix;
        std::ofstream(treeFile, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ASSERT_EQ(LoadEndingTree(Tables(), treeFile.c_str()), 0);
    }
    // Entries a derived fixture adds to the set.
    virtual std::string ExtraEntries() const { return ""; }
    void TearDown() override {
        Tables().endingTree = savedTree;
        Tables().flex = savedFlex;
        LexicalFixture::TearDown();
    }

    // Analyses the word as the only token of the chunk.
    std::int16_t Analyze(const std::string &word, std::int16_t mode = 0) {
        Load(word);
        context->lexical.textPos = static_cast<std::int16_t>(word.size());
        context->wordIndex = 1;
        std::memset(buffer, 0, sizeof buffer);
        std::memcpy(buffer, word.data(), std::min<std::size_t>(word.size(), kTokenTextSize - 1));
        return AnalyzeInflectedWord(*context, buffer, mode, 0);
    }
    std::string Headword() const {
        std::string w = context->lexical.wordEntry.word;
        while (!w.empty() && w.back() == ' ')
            w.pop_back();
        return w;
    }

    char buffer[kTokenTextSize] = {};
    std::array<EndingNode, kTreeNodes + 1> savedTree{};
    rupair::FlexTables savedFlex;
};

std::string Oem(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
        out += static_cast<char>(code < 0x440 ? 0xA0 + (code - 0x430) : 0xE0 + (code - 0x440));
    }
    return out;
}

TEST_F(Inflection, FormsOfTheStemsAreAnalysed) {
    struct Case {
        const char *word;
        const char *stem;
        std::int16_t paradigm;
        std::int16_t form;
        std::int16_t kind;
        const char *code; // positions 0-3
        const char *ending;
    };
    const Case cases[] = {
        {"собаками", "собак", 1, 11, 3, "n5 p", "ами"},
        {"собака", "собак", 1, 1, 3, "n1 f", "а"},
        {"кот", "кот", 3, 1, 3, "n1 m", ""},
        {"читала", "чита", 414, 7, 1, "v3pf", "ла"},
        {"читаете", "чита", 414, 4, 1, "v2rp", "ете"},
        {"большие", "больш", 301, 20, 4, "avtp", "ие"},
        {"новую", "нов", 313, 11, 4, "a4tf", "ую"},
        // No form of 414 but one of its pair 515; 507 likewise through 404.
        {"читав", "чита", 515, 10, 2, "g0p0", "в"},
        {"выуча", "выуч", 404, 10, 1, "g0r0", "а"},
        {"спав", "сп", 502, 10, 2, "g0p0", "ав"},
        {"прочитая", "прочита", 414, 10, 1, "g0r0", "я"},
        {"прочитает", "прочита", 515, 6, 2, "v3fe", "ет"},
        {"спят", "сп", 402, 5, 1, "v3rp", "ят"},
        {"нова", "нов", 313, 29, 4, "v3rf", "а"}, // a short form
        {"нов", "нов", 313, 28, 4, "v3rm", ""},
    };
    for (const Case &c : cases) {
        if (Analyze(Oem(c.word)) != 1) {
            ADD_FAILURE() << c.word;
            continue;
        }
        EXPECT_EQ(Headword(), Oem(c.stem)) << c.word;
        EXPECT_EQ(context->morphology.morphParadigm, c.paradigm) << c.word;
        EXPECT_EQ(context->morphology.morphForm, c.form) << c.word;
        EXPECT_EQ(context->morphology.morphKind, c.kind) << c.word;
        EXPECT_STREQ(context->morphology.morphEnding.data(), Oem(c.ending).c_str()) << c.word;
        const std::string code(context->lexical.wordEntry.code, 4);
        for (int i = 0; i < 4; ++i)
            if (c.code[i] != ' ') {
                EXPECT_EQ(code[i], c.code[i]) << c.word << " position " << i;
            }
        EXPECT_EQ(context->lexical.wordEntry.code[27], context->lexical.wordEntry.code[0])
            << c.word;
        EXPECT_EQ(context->morphology.reflexiveKind, 0) << c.word;
        EXPECT_EQ(context->morphology.morphNegated, 0) << c.word;
    }
}

TEST_F(Inflection, WordsWithoutAnAnalysisFail) {
    const char *words[] = {
        "собаком", // the stem with an ending of no form of its paradigm
        "учив",    // 404 is not retried as 507
        "xyz",     // no ending of the tree
        "ами",     // wholly an ending: an empty stem is no entry
        "а",
        "домся",    // a noun found whole takes no reflexive suffix
        "нечитала", // a verb is not analysed after "не"
        "поновая",  // after "по" only form 27
    };
    for (const char *w : words) {
        EXPECT_EQ(Analyze(Oem(w)), 0) << w;
        EXPECT_EQ(context->morphology.reflexiveKind, 0) << w;
        EXPECT_EQ(context->words->GetCount(), 0) << w;
    }
}

TEST_F(Inflection, ReflexiveSuffixesAreTakenOff) {
    struct Case {
        const char *word;
        const char *left; // the caller's text after the analysis: the suffix is off
        unsigned char kind;
        std::int16_t form;
    };
    const Case cases[] = {
        {"учиться", "учить", 1, 1},
        {"учились", "учили", 2, 9},
        {"выучившись", "выучив", 2, 10}, // of "вши" only the first letter stays
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Analyze(Oem(c.word)), 1) << c.word;
        EXPECT_EQ(context->morphology.reflexiveKind, c.kind) << c.word;
        EXPECT_EQ(context->morphology.morphForm, c.form) << c.word;
        EXPECT_STREQ(buffer, Oem(c.left).c_str()) << c.word;
    }
}

TEST_F(Inflection, PrefixesNeAndPoAreTriedOnce) {
    ASSERT_EQ(Analyze(Oem("небольшой")), 1);
    EXPECT_EQ(context->morphology.morphNegated, 1);
    EXPECT_EQ(Headword(), Oem("больш"));
    ASSERT_EQ(Analyze(Oem("поновее")), 1);
    EXPECT_EQ(context->morphology.morphNegated, 0);
    EXPECT_EQ(context->morphology.morphForm, 27);
    EXPECT_EQ(Analyze(Oem("ненебольшой")), 0);
}

TEST_F(Inflection, ASplitWordIsAnalysedUpToItsBlank) {
    Load("");
    char word[kTokenTextSize] = {};
    const std::string text = Oem("собаками дом");
    std::memcpy(word, text.data(), text.size());
    ASSERT_EQ(AnalyzeByEndings(*context, word, 0, 1), 1);
    EXPECT_EQ(context->morphology.morphForm, 11);
    EXPECT_EQ(Headword(), Oem("собак"));
    // A blank first is no split: the whole text is the word, and no stem fits.
    char leading[kTokenTextSize] = {};
    const std::string blank = Oem(" собаками");
    std::memcpy(leading, blank.data(), blank.size());
    EXPECT_EQ(AnalyzeByEndings(*context, leading, 0, 1), 0);
}

TEST_F(Inflection, WordsOfTheFullTokenLengthEndCleanly) {
    // Forty letters, the most a token holds: all of them endings, or ending in "ся", or a
    // known stem's form after a long run of "не".
    const std::string endings(40, '\xA0');
    const std::string reflexive = std::string(38, '\xA0') + Oem("ся");
    std::string negated;
    while (negated.size() + Oem("собаками").size() + 2 <= 40)
        negated += Oem("не");
    negated += Oem("собаками");
    for (const std::string &word : {endings, reflexive, negated}) {
        EXPECT_EQ(Analyze(word), 0) << word.size();
        EXPECT_EQ(context->morphology.reflexiveKind, 0);
    }
    EXPECT_EQ(Analyze(Oem("несобаками")), 0); // a noun is not negated
}

TEST_F(Inflection, ModeOneNeedsAPhrase) {
    EXPECT_EQ(Analyze(Oem("собаками"), 1), 0);
    EXPECT_EQ(Analyze(Oem("собаками"), 0), 1);
}

TEST_F(Inflection, StripReflexiveSuffixCutsOnlyTheSuffix) {
    struct Case {
        const char *word;
        const char *left;
        unsigned char kind;
    };
    const Case cases[] = {
        {"учился", "учил", 1},   {"учась", "уча", 2}, {"выучившись", "выучив", 2},
        {"вшись", "вши", 2},     {"дом", "дом", 0},   {"ся", "", 1},
        {"вшиться", "вшить", 1}, // "вши" not at the end of the word: untouched
    };
    for (const Case &c : cases) {
        TranslationContext local;
        char word[kTokenTextSize] = {};
        const std::string text = Oem(c.word);
        std::memcpy(word, text.data(), text.size());
        StripReflexiveSuffix(local, word);
        EXPECT_STREQ(word, Oem(c.left).c_str()) << c.word;
        EXPECT_EQ(local.morphology.reflexiveKind, c.kind) << c.word;
    }
}

TEST_F(Inflection, YearsCompoundBecomesOneNode) {
    ASSERT_EQ(Analyze(Oem("пятилетний")), 1);
    ASSERT_EQ(context->words->GetCount(), 1);
    EXPECT_EQ(context->wordIndex, 1);
    const rupair::WordNode *node = context->words->Node(1);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->GetCount(), 1);
    const rupair::WordReading *reading = node->Reading(0);
    ASSERT_EQ(reading->GetCount(), 2);
    EXPECT_STREQ(reading->Variant(0)->text.data(), "five");
    EXPECT_STREQ(reading->Variant(1)->text.data(), "years");
    EXPECT_EQ(reading->Variant(1)->paradigm, 32000);
    EXPECT_EQ(node->codeString[14], 'Y');
    EXPECT_EQ(context->lexical.wordEntry.code[14], 'Y');
}

TEST_F(Inflection, AbbreviationWithATail) {
    const std::string token = Oem("т.2");
    Load(token);
    context->lexical.textPos = static_cast<std::int16_t>(token.size());
    context->wordIndex = 1;
    char word[kTokenTextSize] = {};
    std::memcpy(word, token.data(), token.size());
    ASSERT_EQ(AnalyzeAbbreviation(*context, word), 1);
    // The tail is a second variant of the first reading.
    EXPECT_EQ(Translation(1), "volume.&2#");
    EXPECT_STREQ(context->morphology.splitTail.data(), "2");

    // No entry with or without the period: the record stays as it was.
    std::strcpy(context->lexical.wordEntry.word, "keep");
    char other[kTokenTextSize] = "q.2";
    EXPECT_EQ(AnalyzeAbbreviation(*context, other), 0);
    EXPECT_STREQ(context->lexical.wordEntry.word, "keep");
    EXPECT_EQ(context->words->GetCount(), 1);
}

TEST_F(Inflection, FixedPhraseTakesOnlyOAfterAPrepositionS) {
    struct Case {
        const char *sentence;
        const char *phrase;
        std::int16_t accepted;
        std::int16_t textPos;
    };
    const Case cases[] = {
        {"вместе со мной", "с", 1, 9},
        {"вместе с тобой", "с", 1, 8},
        {"вместе сы мной", "с", 0, 0},
        {"вместе то мной", "т", 0, 0},
    };
    for (const Case &c : cases) {
        Load(Oem(c.sentence));
        context->lexical.textPos = 6;
        context->lexical.phraseLength = 1;
        std::memset(context->lexical.phraseEntry.code, ' ', 30);
        context->lexical.phraseEntry.code[0] = 'p';
        std::strcpy(context->lexical.phraseEntry.phrase, Oem(c.phrase).c_str());
        context->morphology.morphEnding[0] = 0;
        EXPECT_EQ(AcceptLookupEntry(*context, nullptr, 0), c.accepted) << c.sentence;
        if (c.accepted == 1) {
            EXPECT_EQ(context->lexical.textPos, c.textPos) << c.sentence;
            EXPECT_EQ(context->lexical.phraseEntry.code[27], 'p') << c.sentence;
        }
    }
    // An ending on the word itself rejects a fixed phrase.
    Load(Oem("вместе с тобой"));
    context->lexical.textPos = 6;
    context->lexical.phraseLength = 1;
    std::strcpy(context->morphology.morphEnding.data(), "x");
    EXPECT_EQ(AcceptLookupEntry(*context, nullptr, 0), 0);
}

TEST_F(Inflection, VerbTranslationsOfTheReflexiveOnlyRejectTheWord) {
    struct Case {
        const char *what;
        std::int16_t forms[2];
        unsigned char reflexive;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"reflexive only", {1001, 1001}, 0, 0},
        {"one plain translation", {1001, 3}, 0, 1},
        {"form 1000 counts for neither", {1000, 1000}, 0, 1},
        {"a reflexive word", {1001, 1001}, 1, 1},
    };
    for (const Case &c : cases) {
        context->lexical.phraseLength = 0;
        context->morphology.reflexiveKind = c.reflexive;
        rupair::UnpackedEntry &entry = context->lexical.wordEntry;
        entry = {};
        std::memset(entry.code, ' ', 30);
        entry.code[0] = 'v';
        std::strcpy(entry.text, "learn#study");
        entry.paradigms[0] = 801;
        entry.forms[0] = c.forms[0];
        entry.paradigms[1] = 802;
        entry.forms[1] = c.forms[1];
        EXPECT_EQ(CheckVerbTranslations(*context), c.expected) << c.what;
    }
    // A class that is not tested passes.
    context->morphology.reflexiveKind = 0;
    context->lexical.wordEntry.code[0] = 'n';
    EXPECT_EQ(CheckVerbTranslations(*context), 1);
}

// Records of the classes with two readings, put straight into the context.
class SpecialForms : public Inflection {
protected:
    // code: positions 0-26 (the rest blank), the class letter at 27; the
    // translations with their paradigm and form pairs.
    void Record(const char *headword, const std::string &head, char letter, const char *text,
                std::vector<std::pair<std::int16_t, std::int16_t>> pairs) {
        Load("");
        context->wordIndex = 1;
        rupair::UnpackedEntry &entry = context->lexical.wordEntry;
        entry = {};
        std::strcpy(entry.word, Oem(headword).c_str());
        std::memset(entry.code, ' ', 30);
        std::memcpy(entry.code, head.data(), std::min<std::size_t>(head.size(), 27));
        entry.code[27] = letter;
        std::strcpy(entry.text, text);
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            entry.paradigms[k] = pairs[k].first;
            entry.forms[k] = pairs[k].second;
        }
    }
    void Assign(const char *ending, unsigned char reflexive = 0) {
        std::strcpy(context->morphology.morphEnding.data(), Oem(ending).c_str());
        context->morphology.reflexiveKind = reflexive;
        AssignSpecialFormCodes(*context);
    }
    std::string Code(int from, int count) const {
        return std::string(context->lexical.wordEntry.code + from, static_cast<std::size_t>(count));
    }
};

TEST_F(SpecialForms, OnlyTheReadingWhoseParadigmHasTheEndingStays) {
    // A noun of paradigm 1 and a verb of paradigm 414 at position 11.
    const std::string head = "00100000000414000000000000";
    struct Case {
        const char *ending;
        std::int16_t form;
        std::int16_t paradigm;
        const char *start; // positions 0-3
        char letter;
        const char *text;
    };
    const Case cases[] = {
        {"ла", 7, 414, "v3pf", 'v', "read#"},
        {"ами", 11, 1, "n5 p", 'n', "dog#"},
    };
    for (const Case &c : cases) {
        Record("собака", head, 'z', "dog#read", {{601, 1}, {801, 0}});
        Assign(c.ending);
        EXPECT_EQ(context->morphology.morphForm, c.form) << c.ending;
        EXPECT_EQ(context->morphology.morphParadigm, c.paradigm) << c.ending;
        for (int i = 0; i < 4; ++i) {
            if (c.start[i] != ' ') {
                EXPECT_EQ(context->lexical.wordEntry.code[i], c.start[i]) << c.ending << " " << i;
            }
        }
        EXPECT_EQ(context->lexical.wordEntry.code[27], c.letter) << c.ending;
        EXPECT_STREQ(context->lexical.wordEntry.text, c.text) << c.ending;
        // The second reading's paradigm is gone: moved to the front or cut.
        EXPECT_NE(Code(11, 3), "414") << c.ending;
    }
    // The ending is a form of neither: the entry is rejected.
    Record("собака", head, 'z', "dog#read", {{601, 1}, {801, 0}});
    Assign("ую");
    EXPECT_EQ(context->morphology.morphForm, 0);
}

TEST_F(SpecialForms, BothReadingsFitClassZ) {
    // Noun form 5 and adjective form 1 both end in "ой".
    Record("собака", "00100000000301000000000000", 'z', "dog#big", {{601, 1}, {701, 0}});
    Assign("ой");
    EXPECT_EQ(context->morphology.morphForm, 1000);
    EXPECT_EQ(context->morphology.morphKind, 0);
    EXPECT_EQ(context->morphology.morphParadigm, 0);
    EXPECT_EQ(context->lexical.wordEntry.code[27], '\xEE'); // ю
}

TEST_F(SpecialForms, ClassTsReadsItsSecondParadigmAtPosition8) {
    Record("собака", "00100000414000000000000000", '\xE6', "dog#read", {{601, 1}, {801, 0}});
    Assign("ами");
    EXPECT_EQ(context->morphology.morphForm, 11);
    EXPECT_EQ(context->morphology.morphParadigm, 1);
    EXPECT_EQ(Code(8, 3), "   ");
    EXPECT_STREQ(context->lexical.wordEntry.text, "dog#");
    Record("собака", "00100000414000000000000000", '\xE6', "dog#read", {{601, 1}, {801, 0}});
    Assign("ла");
    EXPECT_EQ(context->morphology.morphParadigm, 414);
    EXPECT_EQ(context->morphology.morphForm, 7);
}

TEST_F(SpecialForms, ClassYKeepsTheFirstReadingByItsCaseSet) {
    struct Case {
        char caseLetter; // position 14
        std::int16_t form;
        const char *text;
    };
    const Case cases[] = {
        {'g', 2, "new#"},        // masculine 'm' is in its set: the '$' reading goes
        {'f', 2, "$newly#new#"}, // not in its set: the code is cut, the readings stay
    };
    for (const Case &c : cases) {
        std::string head = "31300000000000000000000000";
        head[14] = c.caseLetter;
        Record("новый", head, '\xEB', "$newly#new", {{32000, 0}, {32000, 0}});
        Assign("ого");
        EXPECT_EQ(context->morphology.morphForm, c.form) << c.caseLetter;
        EXPECT_EQ(context->morphology.morphParadigm, 313) << c.caseLetter;
        EXPECT_STREQ(context->lexical.wordEntry.text, c.text) << c.caseLetter;
    }
    // No form of the first reading has the ending: rejected at once, the
    // translations untouched.
    Record("новый", "31300000000000g00000000000", '\xEB', "$newly#new", {{32000, 0}, {32000, 0}});
    Assign("ами");
    EXPECT_EQ(context->morphology.morphForm, 0);
    EXPECT_STREQ(context->lexical.wordEntry.text, "$newly#new");
}

TEST_F(SpecialForms, Class8HeadwordInYetGetsThirdPersonLetters) {
    struct Case {
        const char *headword;
        const char *letters; // positions 12-14
    };
    const Case cases[] = {
        {"умеет", "3fe"},
        {"умеет себя", "3fe"},
        {"етка", "jpm"},
    };
    for (const Case &c : cases) {
        Record(c.headword, "00100000000000000000000000", '8', "%can#know", {{801, 0}, {802, 0}});
        Assign("");
        EXPECT_EQ(context->morphology.morphForm, 1000) << c.headword;
        EXPECT_EQ(context->lexical.wordEntry.code[27], '\xEE') << c.headword;
        EXPECT_EQ(Code(11, 1), "v") << c.headword;
        EXPECT_EQ(Code(12, 3), c.letters) << c.headword;
        // The reading marked '%' stays without its mark; the other goes.
        EXPECT_STREQ(context->lexical.wordEntry.text, "can#") << c.headword;
    }
}

TEST_F(SpecialForms, OtherClassesAreLeftAlone) {
    Record("собака", "00100000000000000000000000", 'n', "dog", {{601, 1}});
    context->morphology.morphForm = 5;
    Assign("ами");
    EXPECT_EQ(context->morphology.morphForm, 5);
    EXPECT_EQ(context->words->GetCount(), 0);
}

// A phrase after a first word, with the first word's analysis in the context.
class PhraseEndings : public Inflection {
protected:
    // sentence: the first word, a blank, the phrase text and what follows it.
    void Phrase(const char *sentence, const char *phraseText, const std::string &phraseCode,
                char phraseClass, const std::string &wordCode) {
        Load(Oem(sentence));
        const std::string text = Oem(sentence);
        context->lexical.textPos = static_cast<std::int16_t>(text.find(' '));
        context->lexical.phraseStart = static_cast<std::int16_t>(context->lexical.textPos + 1);
        context->lexical.phraseLength = static_cast<std::int16_t>(Oem(phraseText).size());
        context->wordIndex = 1;
        context->morphology.reflexiveKind = 0;
        rupair::UnpackedPhraseEntry &phrase = context->lexical.phraseEntry;
        phrase = {};
        std::strcpy(phrase.phrase, Oem(phraseText).c_str());
        std::memset(phrase.code, ' ', 30);
        std::memcpy(phrase.code, phraseCode.data(), std::min<std::size_t>(phraseCode.size(), 27));
        phrase.code[27] = phraseClass;
        std::strcpy(phrase.text, "new house#run");
        phrase.paradigms[0] = 601;
        phrase.paradigms[1] = 801;
        rupair::UnpackedEntry &entry = context->lexical.wordEntry;
        entry = {};
        std::strcpy(entry.word, "w");
        std::memset(entry.code, ' ', 30);
        std::memcpy(entry.code, wordCode.data(), std::min<std::size_t>(wordCode.size(), 27));
        std::strcpy(entry.text, "word");
        context->morphology.morphForm = 5;
        context->morphology.morphKind = 3;
        context->morphology.morphParadigm = 1;
    }
    std::int16_t Analyze(std::int16_t split = 0, const char *continuation = nullptr) {
        const std::string cont = continuation != nullptr ? Oem(continuation) : std::string();
        return AnalyzePhraseEnding(*context, &context->lexical.phraseLength,
                                   context->lexical.phraseEntry,
                                   continuation != nullptr ? cont.c_str() : nullptr, split);
    }
};

TEST_F(PhraseEndings, AReflexiveSuffixAfterThePhraseIsSteppedOver) {
    struct Case {
        const char *sentence;
        unsigned char kind;
    };
    const Case cases[] = {{"дом новся дальше", 1}, {"дом новсь дальше", 2}};
    for (const Case &c : cases) {
        // An adjective phrase of paradigm 313, whose form 28 has no ending.
        Phrase(c.sentence, "нов", "313", 'e', "n1 m");
        ASSERT_EQ(Analyze(), 1) << c.sentence;
        EXPECT_EQ(context->morphology.reflexiveKind, c.kind) << c.sentence;
        EXPECT_EQ(context->morphology.phraseReflexiveKind, c.kind) << c.sentence;
        EXPECT_EQ(context->morphology.morphForm, 28) << c.sentence;
        EXPECT_EQ(context->lexical.textPos, 7) << c.sentence; // past "нов"
        AddInflectedPhraseNode(*context, 0, context->lexical.phraseEntry);
        EXPECT_EQ(context->lexical.textPos, 9) << c.sentence; // and past the suffix
        EXPECT_EQ(context->words->GetCount(), 1) << c.sentence;
    }
}

TEST_F(PhraseEndings, TheSuffixIsReadUpToABlankOrASeparator) {
    struct Case {
        const char *sentence;
        std::int16_t split;
        const char *continuation;
        std::int16_t accepted;
        std::int16_t textPos; // -1: unchanged
    };
    const Case cases[] = {
        {"дом новабвгдеж дальше", 0, nullptr, 1, 14},
        {"дом новабвгдеж-дальше", 0, nullptr, 0, -1}, // seven letters and no blank
        {"дом новабвгдежз", 0, nullptr, 0, -1},
        {"дом новаб-ще", 0, nullptr, 1, 9},
        {"дом новабвгдеж-дальше", 1, "нов", 1, -1}, // only the continuation is read
        {"дом нов", 1, "новабвгдежзи", 1, -1},
    };
    for (const Case &c : cases) {
        // Class v phrases are taken whatever follows them.
        Phrase(c.sentence, "нов", "v", 'v', "v3pf");
        const std::int16_t before = context->lexical.textPos;
        EXPECT_EQ(Analyze(c.split, c.continuation), c.accepted) << c.sentence;
        EXPECT_EQ(context->lexical.textPos, c.textPos < 0 ? before : c.textPos) << c.sentence;
    }
}

TEST_F(PhraseEndings, FixedPhrasesTakeNoSuffix) {
    Phrase("дом нова дальше", "нов", "d", ' ', "n1 m");
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(context->morphology.morphForm, 5); // the first word's analysis stays
    Phrase("дом нов дальше", "нов", "d", ' ', "n1 m");
    ASSERT_EQ(Analyze(), 1);
    EXPECT_EQ(context->lexical.phraseEntry.code[27], 'd');
    EXPECT_EQ(context->lexical.textPos, 7);
}

TEST_F(PhraseEndings, NounAndAdjectivePhrasesTakeTheFirstWordsLetters) {
    // A noun phrase of paradigm 1 after "ами": its own form letters; the first
    // word's 'a' agrees with any.
    Phrase("дом собаками дальше", "собак", "001", 'n', "na p");
    ASSERT_EQ(Analyze(), 1);
    EXPECT_EQ(std::string(context->lexical.phraseEntry.code, 4), "n5" + std::string(1, '0') + "p");
    EXPECT_EQ(context->lexical.phraseEntry.code[27], 'n');
    EXPECT_EQ(context->lexical.textPos, 12);

    // The first word an adjective form 27 or above: no noun phrase.
    Phrase("дом собаками дальше", "собак", "001", 'n', "na p");
    context->morphology.morphKind = 4;
    context->morphology.morphForm = 27;
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(context->morphology.morphForm, 27);
    EXPECT_EQ(context->morphology.morphKind, 4);

    // Class a: the first word's letters when it is adjective-like.
    Phrase("дом собаками дальше", "собак", "001", 'a', "aa t");
    ASSERT_EQ(Analyze(), 1);
    EXPECT_EQ(std::string(context->lexical.phraseEntry.code, 4), "aa t");
    Phrase("дом собаками дальше", "собак", "001", 'a', "na t");
    EXPECT_EQ(Analyze(), 0);
}

TEST_F(PhraseEndings, BlankClassNeedsTheWordsOwnAnalysis) {
    struct Case {
        const char *what;
        const char *sentence;
        std::int16_t form;
        std::int16_t paradigm;
        std::int16_t accepted;
    };
    const Case cases[] = {
        {"a suffix", "дом нова дальше", 5, 1, 0},
        {"no form of its paradigm", "дом нов дальше", 0, 1, 0},
        {"no analysis at all", "дом нов дальше", 0, 0, 1},
        {"a noun phrase after a noun", "дом нов дальше", 5, 1, 1},
    };
    for (const Case &c : cases) {
        Phrase(c.sentence, "нов", "n1", ' ', "n1 m");
        context->morphology.morphForm = c.form;
        context->morphology.morphParadigm = c.paradigm;
        EXPECT_EQ(Analyze(), c.accepted) << c.what;
    }
}

TEST_F(PhraseEndings, MergeRuleOfClassZ) {
    // A noun first word: the phrase loses its English verbs.
    Phrase("дом нов дальше", "нов", "", 'z', "n1 m");
    ASSERT_EQ(Analyze(), 1);
    EXPECT_STREQ(context->lexical.phraseEntry.text, "new house#");
    EXPECT_EQ(std::string(context->lexical.phraseEntry.code, 4), "n1 m");
    EXPECT_EQ(context->words->GetCount(), 0);
    // Neither a noun nor a verb: rejected, the merged node stays.
    Phrase("дом нов дальше", "нов", "", 'z', "d0");
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(context->words->GetCount(), 1);
    // A suffix rejects at once.
    Phrase("дом нова дальше", "нов", "", 'z', "n1 m");
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(context->words->GetCount(), 0);
}

// A noun and the adjective after it, offered to the dictionary as one phrase
// whose first word stands in the text with an ending.
class NounPairs : public Inflection {
protected:
    std::string ExtraEntries() const override {
        std::string code(27, ' ');
        code.replace(0, 4, "nv n");
        return Word("дело", "nv n                       n", "affair") +
               Word("ход", "nv m                       n", "move") +
               "entry стар\n  code 31300000000" + std::string(16, ' ') +
               "a\n  group\n    tr 32000 0 old\n  phrase дело\n    code " + code +
               "n\n    group\n      tr 32000 0 old story\nend\n"
               // A phrase whose class merges it with a noun first word only.
               "entry молод\n  code 31300000000" +
               std::string(16, ' ') + "a\n  group\n    tr 32000 0 young\n  phrase дело\n    code " +
               code + "z\n    group\n      tr 32000 0 young affair\nend\n";
    }
    std::string Pairs(const std::string &chunk) {
        Load(chunk);
        AnalyzeWords(*context);
        LookupNounPairPhrase(*context);
        std::string all;
        for (int k = 1; k <= context->words->GetCount(); ++k) {
            const rupair::ReadingVariant *part =
                rupair::GetReadingVariant(*context->words->Node(k), 0, 0);
            all += (k > 1 ? "|" : "") + std::string(part != nullptr ? part->text.data() : "");
        }
        return all;
    }
};

TEST_F(NounPairs, AnInflectedFirstWordOfAPhraseIsAnalysed) {
    struct Case {
        const char *chunk;
        std::string texts;
    };
    const Case cases[] = {
        // The adjective's ending agrees with the phrase's case and gender.
        {"дело старое", "old story"},
        // Capitals are folded before the analysis.
        {"Дело СТАРОЕ", "old story"},
        // The phrase holds no such second word: the words stay.
        {"ход старый", "move|old"},
        // An ending of a gender the phrase does not have.
        {"дело старая", "affair|old"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Pairs(Oem(c.chunk)), c.texts) << c.chunk;
}

TEST_F(NounPairs, ThePhraseTakesTheCapitalMarkOfTheNoun) {
    struct Case {
        const char *chunk;
        char mark; // position 29 of the phrase's node
    };
    const Case cases[] = {{"дело СТАРОЕ", ' '}, {"ДЕЛО старое", 'C'}};
    for (const Case &c : cases) {
        ASSERT_EQ(Pairs(Oem(c.chunk)), "old story") << c.chunk;
        EXPECT_EQ(context->words->Node(1)->codeString[29], c.mark) << c.chunk;
    }
}

TEST_F(NounPairs, APairLongerThanAWordIsNotAnalysed) {
    // An unknown word of a token's full length after the noun: the pair
    // text is longer than the analysis reads, and the words stay.
    const std::string unknown(39, 'q');
    EXPECT_EQ(Pairs(Oem("дело ") + unknown), "affair|" + unknown);
    EXPECT_EQ(context->words->GetCount(), 2);
}

TEST_F(NounPairs, ANodeTheAnalysisLeavesIsTakenOffAgain) {
    // The phrase's class makes the analysis put a merged node in the list
    // and then refuse it: the list is as before.
    EXPECT_EQ(Pairs(Oem("дело молодое")), "affair|young");
    EXPECT_EQ(context->words->GetCount(), 2);
    // A pair before it in the same sentence keeps its place.
    EXPECT_EQ(Pairs(Oem("дело старое , дело молодое")), "old story|,|affair|young");
}

// Stems that head phrases, in the general dictionary and in a user dictionary, for the phrase
// recheck of a word the lexical stage found whole.
class PhraseRecheck : public Inflection {
protected:
    static std::string PhraseStem(const char *stem, const char *translation, const char *phrase) {
        std::string code = "00300000000";
        code.resize(27, ' ');
        return std::string("entry ") + stem + "\n  code " + code + "n\n  group\n    tr 32000 0 " +
               translation + "\n  phrase " + phrase +
               "\n    code d0\n    group\n      tr 32000 0 " + translation + " in the room\nend\n";
    }
    std::string ExtraEntries() const override {
        return PhraseStem("слон", "elephant", "в комнате");
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Inflection::SetUp());
        const std::string user = folder.Directory() + "PHRASES.RE";
        const auto built = tvdata::BuildDictionaryFromText(
            DictionaryHead("Mine") + PhraseStem("жираф", "giraffe", "в комнате"), user);
        ASSERT_TRUE(built.status.ok) << built.status.message;
        ASSERT_GE(::SetUserDictionaryOpen(handle, user.c_str(), nullptr), 0);
    }
    void Place(const std::string &sentence, const std::string &word) {
        Load(sentence);
        context->lexical.textPos = static_cast<std::int16_t>(word.size());
        context->wordIndex = 1;
        std::memset(buffer, 0, sizeof buffer);
        std::memcpy(buffer, word.data(), std::min<std::size_t>(word.size(), kTokenTextSize - 1));
    }
};

// Where the cheap answer says no phrase may follow, the analysis in mode 1 finds none and
// leaves the state the recheck relies on; where a phrase's first word stands in the text, in
// either dictionary, after an ending, after "не" or before "ся", the answer is yes.
TEST_F(PhraseRecheck, NoPhraseMayFollowOnlyWhereTheAnalysisFindsNone) {
    struct Case {
        const char *sentence;
        const char *word;
        bool may;
        int analysed; // AnalyzeInflectedWord in mode 1; -1 not checked
    };
    const Case cases[] = {
        {"слон в комнате", "слон", true, 1},
        {"жираф в комнате", "жираф", true, 1}, // the user dictionary's phrase
        {"слоны в комнате", "слоны", true, -1},
        {"неслоны в комнате", "неслоны", true, -1}, // only after "не"
        {"слонся в комнате", "слонся", true, -1},   // only without "ся"
        {"слон на улице", "слон", false, 0},        // the phrase's first word, not the phrase
        {"слон, в комнате", "слон", false, 0},      // the comma belongs to the first word
        {"слон", "слон", false, 0},                 // nothing follows
        {"собаками в комнате", "собаками", false, 0},
        {"кот в комнате", "кот", false, 0},
        {"учился в комнате", "учился", false, 0},
        {"несобаками в комнате", "несобаками", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        const std::string sentence = Oem(c.sentence);
        const std::string word = Oem(c.word);
        Place(sentence, word);
        EXPECT_EQ(PhraseMayFollow(*context, buffer), c.may);
        Place(sentence, word);
        context->morphology.morphNegated = 1;
        context->morphology.morphForm = 7;
        const std::int16_t analysed = AnalyzeInflectedWord(*context, buffer, 1, 0);
        if (c.analysed >= 0) {
            EXPECT_EQ(analysed, c.analysed);
        }
        if (!c.may) {
            EXPECT_EQ(analysed, 0);
            EXPECT_EQ(context->lexical.phraseLength, 0);
            EXPECT_EQ(context->morphology.reflexiveKind, 0);
            EXPECT_EQ(context->morphology.morphForm, 0);
            EXPECT_EQ(context->morphology.morphNegated, 0);
        }
    }
    // With the user dictionary closed its phrase heads nothing.
    ASSERT_EQ(::DoneUserDictionary(handle, (folder.Directory() + "PHRASES.RE").c_str()), 1);
    Place(Oem("жираф в комнате"), Oem("жираф"));
    EXPECT_FALSE(PhraseMayFollow(*context, buffer));
}

} // namespace
} // namespace rexlat::testing
