// The lookup layer on the sample dictionary: word and phrase records, the literal record,
// and the endings of paradigm forms.
#include "lexical_fixture.h"

#include "lookup.h"
#include "terms.h"
#include "tokens.h"

#include "tvdata/dictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class Lookup : public LexicalTest {
protected:
    std::int16_t Find(const char *key, int flags = 0) {
        LexicalWork &work = context->lexical;
        work.dictIndex = 0;
        std::int16_t answer = -1;
        LookupWord(*context, key, context->lookup.lookupRecord, context->lookup.extendedRecord,
                   &work.phraseLength, &answer, &work.dictIndex, &work.phraseDictIndex, flags);
        return answer;
    }
    using LexicalWork = feframework::LexicalWork;
};

TEST_F(Lookup, AWordOfFiveCharactersIsPaddedToForty) {
    for (int flags : {0, kLookupPlain}) {
        SCOPED_TRACE(flags);
        ASSERT_EQ(Find("merci", flags), 1);
        const LookupRecord &record = context->lookup.lookupRecord;
        EXPECT_EQ(std::string(record.Text), "merci" + std::string(35, ' '));
        EXPECT_EQ(record.HostValue, 0);
        EXPECT_EQ(std::string(record.Codes), "d000" + std::string(26, ' '));
        EXPECT_STREQ(record.Translation, "thank you#?thanks#");
        EXPECT_EQ(record.Paradigms[0], 32000);
        EXPECT_EQ(record.Paradigms[1], 32000);
        EXPECT_EQ(record.Paradigms[2], 0);
        EXPECT_EQ(record.DictIndex, -1) << "the general dictionary";
    }
}

TEST_F(Lookup, APhraseBehindTheWordFillsTheExtendedRecord) {
    ASSERT_EQ(Find("merci beaucoup ."), 1);
    EXPECT_EQ(context->lexical.phraseLength, 8);
    const ExtendedLookupRecord &phrase = context->lookup.extendedRecord;
    EXPECT_STREQ(phrase.PhraseText, "beaucoup");
    EXPECT_EQ(phrase.PhraseLength, 8);
    EXPECT_STREQ(phrase.Translation, "thank you very much#");
    EXPECT_EQ(phrase.DictIndex, -1);
}

TEST_F(Lookup, AWordTheDictionaryLacksLeavesTheRecordsButTheIndex) {
    ASSERT_EQ(Find("merci"), 1);
    EXPECT_EQ(Find("zorblat"), 0);
    EXPECT_EQ(context->lookup.lookupRecord.DictIndex, kNotFoundIndex);
    EXPECT_STREQ(context->lookup.lookupRecord.Translation, "thank you#?thanks#");
}

TEST_F(Lookup, ALongTranslationIsCutAndClosed) {
    const std::string long90(90, 'x');
    std::string source = SampleSource("GENDICT.");
    source += "entry zzlong\n  code d000\n  group\n    tr 32000 0 " + long90 + "\nend\n";
    data.WriteFileFrom("GENDICT.", source);
    ASSERT_EQ(DoneDictionary(handle), handle);
    handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
    context->dictHandle = handle;
    ASSERT_EQ(Find("zzlong"), 1);
    EXPECT_EQ(std::string(context->lookup.lookupRecord.Translation), std::string(85, 'x') + "#");
}

TEST_F(Lookup, TheLiteralRecordOfAToken) {
    ResetLookupRecord(*context, "zorblat");
    const LookupRecord &record = context->lookup.lookupRecord;
    EXPECT_EQ(std::string(record.Codes), "000000000                  0  ");
    EXPECT_STREQ(record.Translation, "zorblat#");
    EXPECT_STREQ(record.Text, "zorblat");
    EXPECT_EQ(record.Paradigms[0], 32000);
    EXPECT_EQ(record.FormCodes[0], 0);
    const std::string long90(90, 'y');
    ResetLookupRecord(*context, long90.c_str());
    EXPECT_EQ(std::string(record.Translation), std::string(86, 'y'));
    EXPECT_EQ(std::string(record.Text), std::string(40, 'y'));
}

TEST_F(Lookup, TheEndingOfAParadigmForm) {
    struct Case {
        std::int16_t paradigm, form;
        const char *ending;
    };
    const Case kCases[] = {{51, 2, "s"}, {53, 2, "en"}, {74, 3, "iest"}, {51, 1, ""},
                           {0, 2, ""},   {51, 0, ""},   {-3, 1, ""}};
    for (const Case &c : kCases) {
        char out[8] = "junk";
        GetFlexText(*context, out, sizeof out, c.paradigm, c.form);
        EXPECT_STREQ(out, c.ending) << c.paradigm << " " << c.form;
    }
    char small[3] = {};
    GetFlexText(*context, small, sizeof small, 74, 3);
    EXPECT_STREQ(small, "ie") << "cut to the buffer";
}

// The sample dictionary's answer with 2 added (a gap phrase seen behind the word), and, when
// asked, two used slots of which the last counts two phrase segments.
struct GapAnswer {
    static inline bool twoSegments = false;
    static inline int calls = 0;
    static void Read(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                     DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                     std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                     std::int32_t minSlots) {
        ++calls;
        DHReadExtDi(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots,
                    slotCount, minSlots);
        *mode = static_cast<std::uint8_t>(*mode + 2);
        // Where the extended lookup stopped, away from where the caller started.
        *dictIndex = 3;
        if (twoSegments) {
            *slotCount = 2;
            slots[1].segment = 2;
        } else {
            // One slot only, however many segments it counts.
            *slotCount = 1;
            slots[0].segment = 2;
        }
    }
};

TEST_F(Lookup, AGapPhraseAnswerSetsThePhraseFlagAndMayRepeatThePlainLookup) {
    struct Case {
        const char *key;
        bool twoSegments;
        std::int16_t answer, dictIndex, repeat;
    };
    const Case kCases[] = {
        {"merci", false, 1, 3, 0},   // 3: found, the phrase flag set
        {"zorblat", false, 0, 3, 0}, // 2: nothing found, the phrase flag set
        {"merci", true, 1, -1, 1},   // repeated through the plain lookup from index 0
        {"zorblat", true, 0, 0, 1},  // the plain lookup finds nothing either
    };
    context->lookup.readExtDi = &GapAnswer::Read;
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.key) + (c.twoSegments ? " two segments" : ""));
        GapAnswer::twoSegments = c.twoSegments;
        GapAnswer::calls = 0;
        context->lookup.phraseFlag = 0;
        context->lookup.repeatLookupFlag = c.repeat == 0 ? 7 : 0;
        ResetLookupRecord(*context, "kept");
        EXPECT_EQ(Find(c.key), c.answer);
        EXPECT_EQ(GapAnswer::calls, 1) << "the repeat asks the plain lookup only";
        EXPECT_EQ(context->lookup.phraseFlag, 1);
        EXPECT_EQ(context->lookup.repeatLookupFlag, c.repeat);
        EXPECT_EQ(context->lexical.dictIndex, c.dictIndex);
        if (c.repeat == 0) {
            EXPECT_EQ(context->lexical.phraseDictIndex, 3);
        }
        const LookupRecord &record = context->lookup.lookupRecord;
        if (c.answer == 1) {
            EXPECT_STREQ(record.Translation, "thank you#?thanks#");
            EXPECT_EQ(record.DictIndex, c.dictIndex);
        } else {
            EXPECT_STREQ(record.Translation, "kept#") << "the record is left as it was";
            EXPECT_EQ(record.DictIndex, kNotFoundIndex);
        }
    }
}

// Everything one LookupWord call leaves behind, from records filled with the same bytes
// before it.
struct LookupOutcome {
    LookupRecord record;
    ExtendedLookupRecord extended;
    std::int16_t phraseLength = -9;
    std::int16_t answer = -9;
    std::int16_t dictIndex = -9;
    std::int16_t phraseDictIndex = -9;
    std::uint8_t phraseFlag = 9;
    std::int16_t repeatLookupFlag = -9;
};

LookupOutcome LookUpOnce(TranslationContext &context, const char *key, std::int16_t start,
                         int flags) {
    LookupOutcome out;
    std::memset(&out.record, 0x5A, sizeof out.record);
    std::memset(&out.extended, 0x5A, sizeof out.extended);
    context.lookup.phraseFlag = 9;
    context.lookup.repeatLookupFlag = -9;
    out.dictIndex = start;
    out.phraseDictIndex = static_cast<std::int16_t>(start + 5);
    LookupWord(context, key, out.record, out.extended, &out.phraseLength, &out.answer,
               &out.dictIndex, &out.phraseDictIndex, flags);
    out.phraseFlag = context.lookup.phraseFlag;
    out.repeatLookupFlag = context.lookup.repeatLookupFlag;
    return out;
}

void ExpectSameOutcome(const LookupOutcome &a, const LookupOutcome &b) {
    EXPECT_EQ(std::memcmp(&a.record, &b.record, sizeof a.record), 0) << "the word record";
    EXPECT_EQ(std::memcmp(&a.extended, &b.extended, sizeof a.extended), 0) << "the phrase record";
    EXPECT_EQ(a.phraseLength, b.phraseLength);
    EXPECT_EQ(a.answer, b.answer);
    EXPECT_EQ(a.dictIndex, b.dictIndex);
    EXPECT_EQ(a.phraseDictIndex, b.phraseDictIndex);
    EXPECT_EQ(a.phraseFlag, b.phraseFlag);
    EXPECT_EQ(a.repeatLookupFlag, b.repeatLookupFlag);
}

// Within a Translate call the dictionary's answers are kept: the first and the repeated
// question leave exactly what a lookup outside a call leaves, for words, phrases, absent
// words, both lookups, each start index and the gap answers that repeat the plain lookup.
TEST_F(Lookup, KeptAnswersLeaveWhatTheDictionaryLeaves) {
    struct Case {
        const char *key;
        std::int16_t start;
        int flags;
        int gap; // 0: the dictionary itself; 1, 2: the gap answer of one or two segments
    };
    const Case kCases[] = {
        {"merci", 0, 0, 0},
        {"merci", 0, kLookupPlain, 0},
        {"merci", 1, 0, 0},
        {"merci beaucoup .", 0, 0, 0},
        {"merci beaucoup .", 0, kLookupPlain, 0},
        {"zorblat", 0, 0, 0},
        {"zorblat", 0, kLookupPlain, 0},
        {"", 0, 0, 0},
        {"merci", 0, 0, 1},
        {"merci", 0, 0, 2},
        {"zorblat", 0, 0, 2},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start) + " flags " +
                     std::to_string(c.flags) + " gap " + std::to_string(c.gap));
        context->lookup.readExtDi = c.gap == 0 ? &DHReadExtDi : &GapAnswer::Read;
        GapAnswer::twoSegments = c.gap == 2;
        const LookupOutcome fresh = LookUpOnce(*context, c.key, c.start, c.flags);
        const LookupAnswerScope call(context->lookup);
        ASSERT_NE(context->lookup.answers, nullptr);
        GapAnswer::calls = 0;
        const LookupOutcome first = LookUpOnce(*context, c.key, c.start, c.flags);
        const LookupOutcome again = LookUpOnce(*context, c.key, c.start, c.flags);
        ExpectSameOutcome(fresh, first);
        ExpectSameOutcome(fresh, again);
        if (c.gap != 0) {
            EXPECT_EQ(GapAnswer::calls, 1) << "the repeated question is answered from the cache";
        }
    }
    context->lookup.readExtDi = &DHReadExtDi;
}

// The kept answers last one call: a new call asks the dictionary again, and so does every
// lookup outside a call; another start index or another key is another question.
TEST_F(Lookup, AnswersAreKeptForOneCallOnly) {
    context->lookup.readExtDi = &GapAnswer::Read;
    GapAnswer::twoSegments = false;
    GapAnswer::calls = 0;
    LookUpOnce(*context, "merci", 0, 0);
    LookUpOnce(*context, "merci", 0, 0);
    EXPECT_EQ(GapAnswer::calls, 2) << "outside a call";
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        const LookupAnswerScope scope(context->lookup);
        GapAnswer::calls = 0;
        LookUpOnce(*context, "merci", 0, 0);
        LookUpOnce(*context, "merci", 0, 0);
        EXPECT_EQ(GapAnswer::calls, 1);
        LookUpOnce(*context, "merci", 1, 0);
        LookUpOnce(*context, "merci ", 0, 0);
        EXPECT_EQ(GapAnswer::calls, 3);
    }
    GapAnswer::calls = 0;
    LookUpOnce(*context, "merci", 0, 0);
    EXPECT_EQ(GapAnswer::calls, 1) << "after the call";
    context->lookup.readExtDi = &DHReadExtDi;
}

// Within a call the headword answers are kept by the key's first word: every answer, asked
// first or again, and with other text behind the word, is the dictionary's own.
TEST_F(Lookup, KeptHeadwordAnswersAreTheDictionarysOwn) {
    const std::string longWord(45, 'm');
    const char *const kKeys[] = {
        "merci",  "merci beaucoup .", "mer",   "merci zorblat", "zorblat", "zorblat merci", "",
        " merci", longWord.c_str(),   "mercis"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round == 0 ? "outside a call" : "within a call");
        const std::optional<LookupAnswerScope> call =
            round == 0 ? std::nullopt : std::make_optional<LookupAnswerScope>(context->lookup);
        for (const char *key : kKeys)
            EXPECT_EQ(HasHeadword(*context, key), DHHasHeadword(context->dictHandle, key)) << key;
    }
    EXPECT_EQ(HasHeadword(*context, "merci"), 1);
    EXPECT_EQ(HasHeadword(*context, "zorblat merci"), 0);
}

// More first words than the kept answers have room for, the sample's own among made-up ones,
// asked twice within a call in an order that makes them displace each other: every answer is
// still the dictionary's own.
TEST_F(Lookup, KeptHeadwordAnswersHoldWhenWordsDisplaceEachOther) {
    std::vector<std::string> keys;
    for (const char *word : {"merci", "mer", "beaucoup", "bonjour", "chat", "maison"})
        for (const char *tail : {"", "s", "e", "x"})
            keys.push_back(std::string(word) + tail + " beaucoup .");
    for (int i = 0; i < 3 * LookupAnswerCache::kHeadwordSlots; ++i)
        keys.push_back("zq" + std::to_string(i * 7919 % 1000) + " merci");
    const LookupAnswerScope call(context->lookup);
    int found = 0;
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // The second round walks the keys from the other end.
            const std::string &key = keys[round == 0 ? k : keys.size() - 1 - k];
            const int kept = HasHeadword(*context, key.c_str());
            ASSERT_EQ(kept, DHHasHeadword(context->dictHandle, key.c_str())) << key;
            found += kept;
        }
    EXPECT_GE(found, 2) << "no key heads an entry";
}

// A user dictionary of the sample's code tables holding the entries of the source.
void WriteUserDictionary(const std::filesystem::path &path, const std::string &entries) {
    const std::string source = "encoding oem850\nmagic KFSD\nstamp 0x20160001\nname Sample\n"
                               "codes1 eniortuaslcmdpb\ncodes2 0adnpbtmhc36124\n"
                               "codes3 eotrhnaislyud w\n" +
                               entries;
    const tvdata::Status status = tvdata::BuildDictionaryFromText(source, path, {}).status;
    ASSERT_TRUE(status.ok) << status.message;
}

TEST_F(Lookup, TheFlagChoosesTheOneDictionaryOrTheWholeSet) {
    WriteUserDictionary(data.File("USER1."), "entry traducteur\n  code n00a\n  group\n"
                                             "    tr 51 1 translator\nend\n");
    WriteUserDictionary(data.File("USER2."), "entry ordinateur\n  code n00a\n  group\n"
                                             "    tr 51 1 computer\nend\n");
    ASSERT_EQ(SetUserDictionaryOpen(handle, data.File("USER1.").c_str(), nullptr), 0);
    ASSERT_EQ(SetUserDictionaryOpen(handle, data.File("USER2.").c_str(), nullptr), 0);
    struct Case {
        int flag;
        const char *word;
        std::int16_t start;
        std::int16_t answer, dictIndex, recordIndex;
    };
    const Case kCases[] = {
        {0, "ordinateur", 0, 1, 1, 1},   // the user dictionaries from 0, then the general one
        {0, "traducteur", 1, 0, 1, -2},  // from user dictionary 1 on
        {0, "merci", 0, 1, -1, -1},      // on to the general dictionary
        {1, "ordinateur", 0, 0, 0, 77},  // user dictionary 0 alone, then the general one
        {1, "ordinateur", 1, 1, 1, 77},  // DictIndex is not set
        {1, "merci", 0, 1, -1, 77},      // the general dictionary still answers
        {1, "traducteur", -1, 0, -1, 77} // the general dictionary alone
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + c.word + " from " + std::to_string(c.start));
        LookupRecord record{};
        record.DictIndex = 77;
        ExtendedLookupRecord extended{};
        std::int16_t phraseLength = -1;
        std::int16_t answer = -1;
        std::int16_t dictIndex = c.start;
        std::int16_t phraseDictIndex = 55;
        LookupFormByFlag(*context, c.flag, c.word, record, extended, &phraseLength, &answer,
                         &dictIndex, &phraseDictIndex);
        EXPECT_EQ(answer, c.answer);
        if (c.answer == 1) {
            EXPECT_EQ(dictIndex, c.dictIndex);
            EXPECT_EQ(std::string(record.Text).substr(0, std::strlen(c.word)), c.word);
        }
        EXPECT_EQ(record.DictIndex, c.recordIndex);
        EXPECT_EQ(phraseLength, 0);
        if (c.flag != 0) {
            EXPECT_EQ(phraseDictIndex, 55) << "the one-dictionary lookup leaves it";
        }
    }
}

// The extended lookup's questions: what each call was given and what came back. Scripted
// answers stand in for the dictionary's, by the number of the call within its pass; past the
// script the dictionary set answers.
struct ExtendedSpy {
    struct Call {
        std::vector<std::string> words;
        std::int16_t slotCount, dictIndex;
        std::int32_t resume;
        std::uint8_t mode;
        std::int16_t phraseLength;
        std::uint8_t found; // what came back
        std::int16_t foundIndex, foundSlots;
    };
    struct Answer {
        std::uint8_t found;
        std::int16_t dictIndex, slotCount;
    };
    static inline std::vector<Call> calls;
    static inline std::function<bool(int, Answer &)> script;
    static inline int inPass = 0;

    static void Read(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                     DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                     std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                     std::int32_t minSlots) {
        Call call{{}, *slotCount, *dictIndex, minSlots, *mode, *phraseLength, 0, 0, 0};
        for (int k = 0; k < *slotCount; ++k)
            call.words.emplace_back(slots[k].word);
        EXPECT_STREQ(text, slots[0].word) << "the key is slot 0";
        inPass = minSlots == 0 && *dictIndex == 0 ? 0 : inPass + 1;
        Answer answer{};
        if (script && script(inPass, answer)) {
            *mode = answer.found;
            *dictIndex = answer.dictIndex;
            *slotCount = answer.slotCount;
            *phraseLength = 0;
        } else {
            DHReadExtDi(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots,
                        slotCount, minSlots);
        }
        call.found = *mode;
        call.foundIndex = *dictIndex;
        call.foundSlots = *slotCount;
        calls.push_back(call);
    }
    static void Reset() {
        calls.clear();
        script = nullptr;
        inPass = 0;
    }
};

class ExtendedLookup : public Lookup {
protected:
    void SetUp() override {
        Lookup::SetUp();
        Chunk("");
        ExtendedSpy::Reset();
        context->lookup.readExtDi = &ExtendedSpy::Read;
    }
    void TearDown() override {
        ExtendedSpy::Reset();
        Lookup::TearDown();
    }
    // Appends a Term of the text; base is the token before case folding, base2 the base the
    // inflection analysis found.
    void Add(const char *text, const char *base = "", const char *base2 = "") {
        LookupRecord record{};
        std::strcpy(record.Text, text);
        std::memset(record.Codes, ' ', 30);
        std::strcpy(record.Translation, "x#");
        ASSERT_EQ(AddTermFromLookup(*context, record, static_cast<std::int16_t>(Count() + 1)), 1);
        feframework::Term &term = *context->lexColl->TermAt(Count());
        std::strcpy(term.baseForm.data(), base);
        std::strcpy(term.baseForm2.data(), base2);
    }
    void Run() {
        context->lexColl->TermAt(1)->phraseFlag = 1;
        context->itemCount = 1;
        RunExtendedLookup(*context);
    }
    static std::string Joined(const std::vector<std::string> &words) {
        std::string text;
        for (const std::string &w : words)
            text += (text.empty() ? "" : "|") + w;
        return text;
    }
};

TEST_F(ExtendedLookup, EachPassGathersTheWordsItsModeReads) {
    struct Word {
        const char *text;
        const char *base = "";  // the token before case folding
        const char *base2 = ""; // the base the inflection analysis found
    };
    struct Case {
        const char *what;
        std::vector<Word> terms;
        std::vector<std::string> passes; // the words of each pass's first question
    };
    const Case kCases[] = {
        {"an elided l' joins the word behind it, once",
         {{"le"}, {"l'"}, {"avion"}},
         {"le||l'avion", "le|l'|avion", "le|l'|avion", "le|l'|avion", "le|l'|avion"}},
        {"an elided d' likewise",
         {{"pas"}, {"d'"}, {"eau"}},
         {"pas||d'eau", "pas|d'|eau", "pas|d'|eau", "pas|d'|eau", "pas|d'|eau"}},
        {"base forms: modes 0, 1 and 2, the elision joined again in mode 1",
         {{"chats", "", "chat"}, {"l'"}, {"avion", "Avion"}},
         {"chats||l'Avion", "chat||l'Avion", "chat|l'|avion"}},
        {"l' in the first slot is left alone",
         {{"l'"}, {"avion"}},
         {"l'|avion", "l'|avion", "l'|avion", "l'|avion", "l'|avion"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        Chunk("");
        ExtendedSpy::calls.clear();
        for (const Word &w : c.terms)
            Add(w.text, w.base, w.base2);
        Run();
        std::vector<std::string> firsts;
        for (const ExtendedSpy::Call &call : ExtendedSpy::calls) {
            if (call.resume == 0 && call.dictIndex == 0) {
                firsts.push_back(Joined(call.words));
                EXPECT_EQ(call.phraseLength, kPhraseLengthBound);
            }
            EXPECT_EQ(call.mode, 7);
        }
        EXPECT_EQ(firsts, c.passes);
    }
}

TEST_F(ExtendedLookup, TheDictionarySetAnswersAGapPhraseOncePerPass) {
    // Both user dictionaries hold "merci ... beaucoup" with up to two words in its gap. The
    // first question (phrase length 10000) finds the first one's with its three slots; the
    // next resumes at the next dictionary and three slots, with the phrase length of 0 that
    // the answer wrote back, and finds no phrase inside an entry: the pass ends.
    const std::string entry = "entry merci\n  code d000\n  group\n    tr 32000 0 thanks\n"
                              "  phrase {22 beaucoup\n    code d000\n    group\n"
                              "      tr 32000 0 many thanks\nend\n";
    WriteUserDictionary(data.File("USER1."), entry);
    WriteUserDictionary(data.File("USER2."), entry);
    ASSERT_EQ(SetUserDictionaryOpen(handle, data.File("USER1.").c_str(), nullptr), 0);
    ASSERT_EQ(SetUserDictionaryOpen(handle, data.File("USER2.").c_str(), nullptr), 0);
    Add("merci");
    Add("encore");
    Add("beaucoup");
    Add(".");
    Run();
    struct Step {
        std::int16_t dictIndex;
        std::int32_t resume;
        std::int16_t phraseLength;
        std::uint8_t found;
        std::int16_t foundIndex, foundSlots;
    };
    const Step kPass[] = {{0, 0, kPhraseLengthBound, 1, 0, 3}, {1, 3, 0, 0, 0, 0}};
    // No base form: five passes in mode 0, the same questions each time.
    ASSERT_EQ(ExtendedSpy::calls.size(), 5 * std::size(kPass));
    for (std::size_t i = 0; i < ExtendedSpy::calls.size(); ++i) {
        const ExtendedSpy::Call &call = ExtendedSpy::calls[i];
        const Step &step = kPass[i % std::size(kPass)];
        SCOPED_TRACE(i);
        EXPECT_EQ(Joined(call.words), "merci|encore|beaucoup|.");
        EXPECT_EQ(call.slotCount, 4);
        EXPECT_EQ(call.dictIndex, step.dictIndex);
        EXPECT_EQ(call.resume, step.resume);
        EXPECT_EQ(call.phraseLength, step.phraseLength);
        EXPECT_EQ(call.found, step.found);
        if (step.found != 0) {
            EXPECT_EQ(call.foundIndex, step.foundIndex);
            EXPECT_EQ(call.foundSlots, step.foundSlots);
        }
    }
    EXPECT_STREQ(context->lookup.extendedRecord.PhraseText, "") << "the last answer found none";
    EXPECT_EQ(Count(), 4) << "no pattern phrase is applied yet";
}

TEST_F(ExtendedLookup, AnAnswerThatDoesNotMoveTheResumePointOnEndsThePass) {
    using Answer = ExtendedSpy::Answer;
    struct Case {
        const char *what;
        std::vector<Answer> answers;                              // then nothing found
        std::vector<std::pair<std::int16_t, std::int32_t>> asked; // dictionary index, resume
    };
    const Case kCases[] = {
        {"nothing found", {}, {{0, 0}}},
        {"the next dictionary with as many slots goes on",
         {{1, 0, 2}, {1, 1, 2}},
         {{0, 0}, {1, 2}, {2, 2}}},
        {"after the general dictionary, one slot more from the first",
         {{1, -1, 2}},
         {{0, 0}, {0, 3}}},
        {"fewer slots than the resume value", {{1, 0, 3}, {1, 0, 2}}, {{0, 0}, {1, 3}}},
        {"the same dictionary again with as many slots", {{1, 0, 2}, {1, 0, 2}}, {{0, 0}, {1, 2}}},
        {"more slots than were given", {{1, 0, 4}}, {{0, 0}}},
        {"the general dictionary again behind the point",
         {{1, -1, 2}, {1, -1, 2}},
         {{0, 0}, {0, 3}}},
    };
    Add("merci");
    Add("beaucoup");
    Add(".");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        ExtendedSpy::calls.clear();
        ExtendedSpy::script = [&](int n, Answer &answer) {
            answer = n < static_cast<int>(c.answers.size()) ? c.answers[n] : Answer{0, 0, 0};
            return true;
        };
        Run();
        // Five passes of mode 0 ask the same.
        ASSERT_EQ(ExtendedSpy::calls.size(), 5 * c.asked.size());
        for (std::size_t i = 0; i < c.asked.size(); ++i) {
            EXPECT_EQ(ExtendedSpy::calls[i].dictIndex, c.asked[i].first) << i;
            EXPECT_EQ(ExtendedSpy::calls[i].resume, c.asked[i].second) << i;
        }
    }
}

TEST_F(ExtendedLookup, ADictionaryThatNeverRunsOutStillEndsThePass) {
    Add("merci");
    Add("beaucoup");
    // Every answer from one dictionary further on, as if there were no end of them.
    ExtendedSpy::script = [](int n, ExtendedSpy::Answer &answer) {
        answer = {1, static_cast<std::int16_t>(n), 2};
        return true;
    };
    Run();
    EXPECT_GT(ExtendedSpy::calls.size(), 5u * 3) << "each pass asks on";
    EXPECT_LE(ExtendedSpy::calls.size(), 5u * (2 * kResultSlots + 1));
}

TEST_F(Lookup, TheExtendedLookupRunsOnlyForATermWithThePhraseFlag) {
    Chunk("le chat");
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 2);
    ResetLookupRecord(*context, "kept");
    context->itemCount = 1;
    RunExtendedLookup(*context);
    EXPECT_STREQ(context->lookup.lookupRecord.Translation, "kept#") << "no phrase flag";
    context->lexColl->TermAt(1)->phraseFlag = 1;
    RunExtendedLookup(*context);
    EXPECT_EQ(Count(), 2) << "no pattern phrase is applied";
    context->itemCount = 3;
    RunExtendedLookup(*context); // no Term there
}

} // namespace
} // namespace fexlat::testing
