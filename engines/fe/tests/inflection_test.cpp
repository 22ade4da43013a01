// Inflected forms found through their stems: a dictionary set with one conjugation row (the
// -er verbs), an ending tree of its endings and a few entries added to the sample (the verb
// stems parl and port, a verb phrase, the pronouns of the contracted relatives, jusqu'à),
// built with the data builder. A lookup spy records which keys the walk looks up.
#include "inflection.h"

#include "data_files.h"
#include "fe_fixtures.h"
#include "inflection_fixture.h"
#include "lexical_fixture.h"
#include "lookup.h"
#include "stages.h"
#include "terms.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "tvdata/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

// The keys the lookups of a test were asked, in order.
std::vector<std::string> &Keys() {
    static std::vector<std::string> keys;
    return keys;
}

void Spy(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
         DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
         std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount, std::int32_t minSlots) {
    Keys().emplace_back(text);
    DHReadExtDi(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots, slotCount,
                minSlots);
}

class InflectedForms : public LexicalTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(WriteInflectionFixture(data));
        ASSERT_EQ(DoneDictionary(handle), handle);
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        ASSERT_EQ(Init(handle), kStatusLoaded);
        context = DefaultContext();
        ASSERT_NE(context, nullptr);
        Keys().clear();
    }
    void TearDown() override {
        if (context != nullptr)
            context->lookup.readExtDi = &DHReadExtDi;
        EngineTest::TearDown();
    }
    // The sentence's first token, the sentence position just behind it.
    void Sentence(const std::string &sentence) {
        Chunk(sentence);
        const std::string token = sentence.substr(0, sentence.find(' '));
        context->lexical.sentencePos = static_cast<std::int16_t>(token.size());
        context->itemCount = 1;
        context->lexical.phraseLength = 0;
        context->lexical.capitalMark = ' ';
    }
    int Analyze(const std::string &sentence, int mode = kModeToken) {
        Sentence(sentence);
        word = sentence.substr(0, sentence.find(' '));
        std::vector<char> buffer(word.begin(), word.end());
        buffer.push_back(0);
        return AnalyzeInflectedForm(*context, buffer.data(), mode);
    }
    void Spying() {
        context->lookup.readExtDi = &Spy;
        Keys().clear();
    }
    std::string RecordCodes(std::size_t n = 5) const {
        return std::string(context->lookup.lookupRecord.Codes, n);
    }
    std::string word;
};

TEST_F(InflectedForms, AVerbFormIsFoundThroughItsStemWithItsTenseAndPerson) {
    struct Case {
        const char *sentence;
        const char *codes; // class pair, blank, the slot's code, the second code
        std::int16_t slot;
    };
    const Case cases[] = {
        {"parlent .", "v0 g0", 27}, // slot 7, third person plural
        {"parle .", "v0 b0", 27},   // slots 2 and 4 alike: the first wins
        {"parlons .", "v0 e0", 27}, {"parlaient .", "v0 m0", 27},
        {"parler .", "b0 00", 1},   // the infinitive
        {"parlENT .", "v0 g0", 27}, // capitals match the tree through their lower case
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(Analyze(c.sentence), 1);
        EXPECT_EQ(RecordCodes(), c.codes);
        EXPECT_EQ(context->token.endingSlot, c.slot);
        EXPECT_EQ(context->lexical.phraseLength, 0);
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(std::string(Item(1).codes.data(), 5), c.codes) << "the Term of the analysis";
        EXPECT_EQ(std::string(context->lookup.lookupRecord.Translation).rfind("speak", 0), 0u);
    }
}

TEST_F(InflectedForms, WordsWithoutAFittingAnalysisGiveNothing) {
    // No ending; an ending the row lacks; a stem without a conjugation row; a digit.
    for (const char *sentence : {"parlxyz .", "parls .", "chatent .", "parl3ent ."}) {
        EXPECT_EQ(Analyze(sentence), 0) << sentence;
        EXPECT_EQ(context->token.endingRecoded, 0) << sentence;
    }
    Sentence(" .");
    char empty[1] = {};
    EXPECT_EQ(AnalyzeInflectedForm(*context, empty, kModeToken), 0);
}

TEST_F(InflectedForms, TheWalkLooksUpEachStemFromTheShortestEndingOn) {
    struct Case {
        const char *sentence;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        // The whole word, then the stems of t-less endings "ent" and "aient".
        {"parlaient", {"parlaient", "parlai", "parl"}},
        // A digit stops the walk: no stem left of it is looked up.
        {"parl3ent", {"parl3ent", "parl3"}},
        // An ending of ten characters is taken; one of eleven ends the walk.
        {"parlabcdefghijk", {"parlabcdefghijk", "parla"}},
        // An ending that takes the whole word leaves no stem to look up.
        {"es", {"es", "e"}},
        {"e", {"e"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        Sentence(c.sentence);
        Spying();
        std::string w = c.sentence;
        EndingWalk walk;
        StartEndingWalk(walk, w.size());
        std::vector<char> buffer(w.begin(), w.end());
        buffer.resize(kInflectedWordLength + 2);
        while (NextEndingCandidate(*context, walk, buffer.data(), kModeStemOnly) != 0) {
            std::memcpy(buffer.data(), w.c_str(), w.size() + 1);
            if (walk.state == 0 || walk.position <= 1)
                break;
            --walk.position;
        }
        EXPECT_EQ(Keys(), c.keys);
    }
}

TEST_F(InflectedForms, TheStemIsLookedUpWithTheTextBehindTheToken) {
    Spying();
    ASSERT_EQ(Analyze("parlent de tout ."), 1);
    ASSERT_FALSE(Keys().empty());
    EXPECT_EQ(Keys().back().rfind("parl de tout", 0), 0u) << Keys().back();
}

TEST_F(InflectedForms, ADamagedTreeEndsTheWalk) {
    auto &tree = Tables().tree;
    const auto saved = tree;
    // Node 1 is the word's end; node 2 its first child, the last letter 'e'.
    ASSERT_EQ(saved[2].character, 'e');
    struct Damage {
        const char *what;
        int node;
        bool child; // else the sibling link
        std::int16_t link;
        int parle, parlent;
    };
    const Damage damages[] = {
        {"a child past the table", 1, true, 2000, 0, 0},
        {"a continuation past the table", 1, true, -2000, 0, 0},
        {"a sibling past the table", 2, false, 3000, 1, 0},
        {"a sibling that leads back to itself", 2, false, 2, 1, 0},
        {"a sibling that leads back to the root", 2, false, 1, 1, 0},
    };
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.what);
        tree = saved;
        auto &node = tree[static_cast<std::size_t>(d.node)];
        (d.child ? node.child : node.sibling) = d.link;
        EXPECT_EQ(Analyze("parle ."), d.parle);
        EXPECT_EQ(Analyze("parlent ."), d.parlent);
        EXPECT_EQ(Analyze("parlzzz ."), 0);
    }
    tree = saved;
    EXPECT_EQ(Analyze("parlent ."), 1);
}

TEST_F(InflectedForms, LongWordsAreCutAtFortyCharacters) {
    const std::string forty = std::string(33, 'x') + "parlent";
    ASSERT_EQ(forty.size(), 40u);
    Spying();
    EXPECT_EQ(Analyze(forty + " ."), 0);
    EXPECT_EQ(Keys().front().substr(0, 40), forty);
    Spying();
    EXPECT_EQ(Analyze(forty + "yyyyyyyyyyyy ."), 0);
    for (const std::string &key : Keys())
        EXPECT_LE(key.find(' ') == std::string::npos ? key.size() : key.find(' '), 40u) << key;
}

TEST_F(InflectedForms, AFitFoundByALaterDictionaryIsTaken) {
    // The user dictionary holds parl as a noun of no conjugation row: its ending does not fit,
    // the next dictionary's verb does.
    const std::string source = "encoding oem850\nmagic KFSD\nstamp 0x20160001\nname Sample\n"
                               "codes1 eniortuaslcmdpb\ncodes2 0adnpbtmhc36124\n"
                               "codes3 eotrhnaislyud w\n"
                               "entry parl\n  code n00a\n  group\n    tr 51 1 parley\nend\n";
    const tvdata::Status status =
        tvdata::BuildDictionaryFromText(source, data.File("USER1."), {}).status;
    ASSERT_TRUE(status.ok) << status.message;
    ASSERT_EQ(SetUserDictionaryOpen(handle, data.File("USER1.").c_str(), nullptr), 0);
    ASSERT_EQ(Analyze("parlent ."), 1);
    EXPECT_EQ(RecordCodes(), "v0 g0");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(std::string(Item(1).codes.data(), 5), "v0 g0");
}

// The walk spares itself the lookup of a stem that heads no entry; what it leaves behind is
// what the lookup would have left, as a spy in VOCAB32's place (which is asked every key)
// shows.
TEST_F(InflectedForms, AStemThatHeadsNoEntryLeavesWhatItsLookupWould) {
    struct State {
        int answer;
        std::int16_t phraseLength, dictIndex, wordLength;
        std::uint8_t phraseFlag;
        std::int16_t repeat;
        std::string record, extended;
        bool operator==(const State &) const = default;
    };
    const auto run = [&](const std::string &sentence, int mode) {
        context->lookup.phraseFlag = 0;
        context->lookup.repeatLookupFlag = 0;
        ResetLookupRecord(*context, "kept");
        const int answer = Analyze(sentence, mode);
        const LookupState &lookup = context->lookup;
        return State{answer,
                     context->lexical.phraseLength,
                     context->lexical.dictIndex,
                     context->lexical.wordLength,
                     lookup.phraseFlag,
                     lookup.repeatLookupFlag,
                     std::string(reinterpret_cast<const char *>(&lookup.lookupRecord),
                                 sizeof lookup.lookupRecord),
                     std::string(reinterpret_cast<const char *>(&lookup.extendedRecord),
                                 sizeof lookup.extendedRecord)};
    };
    const char *sentences[] = {"parlzzz de tout .", "parlent de la pluie .", "parlent demain .",
                               "xqzent de tout .", "parlons ."};
    for (const char *sentence : sentences)
        for (const int mode : {kModeToken, kModePhrase}) {
            SCOPED_TRACE(std::string(sentence) + " mode " + std::to_string(mode));
            context->lookup.readExtDi = &DHReadExtDi;
            const State spared = run(sentence, mode);
            Spying();
            const State asked = run(sentence, mode);
            context->lookup.readExtDi = &DHReadExtDi;
            EXPECT_TRUE(spared == asked);
            EXPECT_EQ(spared.answer, asked.answer);
        }
}

// The phrase mode's answer without the stems' lookups: it answers only where no stem heads a
// phrase, in the general or a user dictionary, and leaves what the full analysis leaves then
// (the lookup record aside, which its caller restores). Every field starts from a value the
// analysis would not give, so that a field the shortcut forgets to set, or sets wrongly, shows.
TEST_F(InflectedForms, ThePhraseModeShortcutLeavesWhatTheAnalysisLeavesFindingNothing) {
    struct State {
        int answer;
        std::int16_t phraseLength, dictIndex, phraseDictIndex, wordLength, repeat, itemCount;
        std::uint8_t phraseFlag;
        char endingClass, endingSubclass;
        std::int16_t endingRecoded, count;
        std::string extended;
        bool operator==(const State &) const = default;
    };
    // cut: the word's length where it is not the sentence's first token.
    const auto start = [&](const std::string &sentence, std::size_t cut) {
        Sentence(sentence);
        word = sentence.substr(0, cut != 0 ? cut : sentence.find(' '));
        context->lexical.sentencePos = static_cast<std::int16_t>(word.size());
        context->lexical.phraseLength = 9;
        context->lexical.dictIndex = 5;
        context->lexical.phraseDictIndex = 7;
        context->lexical.wordLength = 0;
        context->lookup.phraseFlag = 0;
        context->lookup.repeatLookupFlag = 0;
        context->token.endingClass = 'X';
        context->token.endingSubclass = 'Y';
        context->token.endingRecoded = 3;
        ResetLookupRecord(*context, "kept");
        std::memset(&context->lookup.extendedRecord, 'e', sizeof context->lookup.extendedRecord);
    };
    const auto state = [&](int answer) {
        const LookupState &lookup = context->lookup;
        return State{answer,
                     context->lexical.phraseLength,
                     context->lexical.dictIndex,
                     context->lexical.phraseDictIndex,
                     context->lexical.wordLength,
                     lookup.repeatLookupFlag,
                     context->itemCount,
                     lookup.phraseFlag,
                     context->token.endingClass,
                     context->token.endingSubclass,
                     context->token.endingRecoded,
                     Count(),
                     std::string(reinterpret_cast<const char *>(&lookup.extendedRecord),
                                 sizeof lookup.extendedRecord)};
    };
    struct Case {
        const char *sentence;
        bool general; // the shortcut answers with the general dictionary alone
        bool user;    // and with the user dictionary open
        std::size_t cut = 0;
    };
    const Case cases[] = {
        {"parlent de la pluie .", false, false}, // "parl de" is a phrase of the general one
        {"parlent demain .", false, false},      // "parl" heads a phrase all the same
        {"portent de la pluie .", true, false},  // "port de" only in the user dictionary
        {"portaient .", true, false},
        {"chantent fort .", true, true}, // the last stem found, in the general or the user one
        {"chantez .", true, true},
        {"chantent .", true, true}, // a word met before, behind another text
        {"portaient bien .", true, false},
        {"chantent-ils fort .", true, true, 8}, // the text behind joins the stems' first words
        {"xqzent de tout .", true, true},       // no stem heads an entry
        {"x .", true, true},                    // no stem at all
        // A plural in -s looks its singular up first: where that heads no phrase, the walk
        // starts from the dictionary index it gave.
        {"parlas .", true, true},          // a singular that heads no entry
        {"ports .", true, false},          // "port" of the general one, a phrase of the user one
        {"chants fort .", true, true},     // the singular found, in the general or the user one
        {"chantes .", true, true},         // the last stem found
        {"parls de tout .", false, false}, // the singular heads a phrase
        {"duquel il parle .", false, false},
        {"presque rien .", false, false},
        {"chantent au parc .", false, false}, // the contraction behind the word
    };
    for (const bool withUser : {false, true}) {
        if (withUser) {
            const std::string source =
                "encoding oem850\nmagic KFSD\nstamp 0x20160001\nname Sample\n"
                "codes1 eniortuaslcmdpb\ncodes2 0adnpbtmhc36124\ncodes3 eotrhnaislyud w\n"
                "entry chant\n  code n00a\n  group\n    tr 51 1 song\nend\n"
                "entry port\n  code " +
                VerbCode() +
                "\n  group\n    tr 101 1 carry\n"
                "  phrase de\n    code v0\\x2003\n    group\n      tr 101 1 wear\nend\n";
            const tvdata::Status status =
                tvdata::BuildDictionaryFromText(source, data.File("USER1."), {}).status;
            ASSERT_TRUE(status.ok) << status.message;
            ASSERT_EQ(SetUserDictionaryOpen(handle, data.File("USER1.").c_str(), nullptr), 0);
        }
        // As within a Translate call: the walk of a word is kept for the call, and a word
        // met again (behind the same or another text) is answered from what was kept.
        const LookupAnswerScope call(context->lookup);
        for (int pass = 0; pass < 2; ++pass)
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(c.sentence) +
                             (withUser ? " with the user dictionary" : "") + " pass " +
                             std::to_string(pass));
                start(c.sentence, c.cut);
                std::vector<char> buffer(word.begin(), word.end());
                buffer.push_back(0);
                const State full =
                    state(AnalyzeInflectedForm(*context, buffer.data(), kModePhrase));
                start(c.sentence, c.cut);
                const State before = state(0);
                const bool answered = PhraseAnalysisFindsNothing(*context, buffer.data());
                EXPECT_EQ(answered, withUser ? c.user : c.general);
                if (answered) {
                    EXPECT_EQ(full.answer, 0);
                    EXPECT_TRUE(state(0) == full);
                    EXPECT_EQ(state(0).phraseDictIndex, full.phraseDictIndex);
                } else {
                    EXPECT_TRUE(state(0) == before) << "a refusal changes nothing";
                }
            }
    }
}

TEST_F(InflectedForms, PhraseModeTakesOnlyAStemThatBeginsAPhrase) {
    ASSERT_EQ(Analyze("parlent de la pluie .", kModePhrase), 1);
    EXPECT_GT(context->lexical.phraseLength, 0);
    EXPECT_EQ(context->lookup.extendedRecord.Codes[0], 'v');
    EXPECT_EQ(Analyze("parlent .", kModePhrase), 0);
    EXPECT_EQ(Analyze("parlent .", kModeToken), 1);
}

// "parl" begins the phrase "parl de": behind "parlent demain" the phrase would end inside
// "demain", so the word is analysed again as a word of its own, its stem looked up alone.
TEST_F(InflectedForms, APhraseEndingInsideTheNextWordRestartsWithTheStemAlone) {
    Spying();
    ASSERT_EQ(Analyze("parlent demain ."), 1);
    EXPECT_EQ(context->lexical.phraseLength, 0);
    EXPECT_EQ(RecordCodes(), "v0 g0");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(std::string(Item(1).codes.data(), 5), "v0 g0");
    EXPECT_EQ(std::string(context->lookup.lookupRecord.Translation).rfind("speak", 0), 0u)
        << "the verb's own translation, not the phrase's";
    ASSERT_FALSE(Keys().empty());
    EXPECT_NE(std::find_if(Keys().begin(), Keys().end(),
                           [](const std::string &key) { return key.rfind("parl demain", 0) == 0; }),
              Keys().end())
        << "the stem was looked up with the text behind it first";
    EXPECT_EQ(Keys().back(), "parl") << "the restart looks up the stem alone";
    // The phrase that ends at a blank is kept.
    ASSERT_EQ(Analyze("parlent de demain ."), 1);
    EXPECT_GT(context->lexical.phraseLength, 0);
}

TEST_F(InflectedForms, ContractedRelativesGiveThePrepositionAndThePronoun) {
    struct Case {
        const char *sentence;
        const char *preposition;
        const char *pronounTranslation;
        char position1, position5;
    };
    const Case cases[] = {
        {"auquel il pense .", "to", "which", '0', 'f'},
        {"duquel il parle .", "of", "which", '0', 'f'},
        {"desquels il parle .", "of", "which", '0', 'f'},
        {"dudit contrat .", "of", "the said", '0', ' '},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(Analyze(c.sentence), 1);
        EXPECT_EQ(context->itemCount, 2) << "the pronoun's item comes next";
        ASSERT_GE(Count(), 1);
        ASSERT_GT(Item(1).Count(), 0);
        EXPECT_STREQ(Item(1).Variant(0)->Part(0)->text, c.preposition);
        EXPECT_EQ(
            std::string(context->lookup.lookupRecord.Translation).rfind(c.pronounTranslation, 0),
            0u);
        EXPECT_EQ(context->lookup.lookupRecord.Codes[1], c.position1);
        EXPECT_EQ(context->lookup.lookupRecord.Codes[5], c.position5);
    }
    // Only the whole words are read so.
    EXPECT_EQ(Analyze("duquelx ."), 0);
    EXPECT_EQ(Analyze("Auquel ."), 0);
}

TEST_F(InflectedForms, TheContractionsAuAndAuxAreReadAsAGrave) {
    struct Case {
        const char *sentence;
        int mode;
        int found;
        char article;
    };
    const Case cases[] = {
        {"jusqu'au bout .", kModeToken, 1, '1'},
        {"jusqu'aux yeux .", kModeToken, 1, '2'},
        {"jusqu'au bout .", kModePhrase, 0, 0}, // no phrase: nothing in phrase mode
        {"'au .", kModeToken, 0, 0},            // no head before the apostrophe
        {"'aux .", kModeToken, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(Analyze(c.sentence, c.mode), c.found);
        if (c.found == 0)
            continue;
        EXPECT_EQ(context->lookup.lookupRecord.Codes[0], 'p');
        EXPECT_EQ(context->lookup.lookupRecord.Codes[1], c.article);
    }
}

// A word without the contraction looks for " au " or " aux " in the text behind it, as far as
// a lookup key holds of that text: a contraction that ends within it is tried (a key with the
// a grave is looked up), one that ends beyond it is not, and no key is looked up then.
TEST_F(InflectedForms, AContractionInTheTextBehindIsSoughtWithinTheKeysReach) {
    constexpr int kReach = kFollowingText;
    for (const std::string contraction : {" au ", " aux "})
        for (int filler = kReach - 12; filler <= kReach; ++filler) {
            const std::string behind =
                " " + std::string(static_cast<std::size_t>(filler), 'b') + contraction + "bout .";
            SCOPED_TRACE(::testing::Message() << '"' << contraction << "\" after " << filler);
            Sentence("xyzq" + behind);
            Spying();
            char head[] = "xyzq";
            AnalyzeAuContraction(*context, head, kModeToken);
            const bool within = 1 + filler + static_cast<int>(contraction.size()) <= kReach;
            bool tried = false;
            for (const std::string &key : Keys())
                tried = tried || key.find('\x85') != std::string::npos;
            EXPECT_EQ(tried, within);
            if (!within) {
                EXPECT_TRUE(Keys().empty());
            }
        }
    // Words that only begin with "au" are passed over on the way to a contraction.
    const struct {
        const char *behind;
        bool tried;
    } cases[] = {
        {" autre au bout .", true},
        {" auxquels aux yeux .", true},
        {" aube auxx .", false},
        {" autre aussi .", false},
        {" au", false},
        {" aux", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.behind);
        Sentence(std::string("xyzq") + c.behind);
        Spying();
        char head[] = "xyzq";
        AnalyzeAuContraction(*context, head, kModeToken);
        bool tried = false;
        for (const std::string &key : Keys())
            tried = tried || key.find('\x85') != std::string::npos;
        EXPECT_EQ(tried, c.tried);
    }
}

TEST_F(InflectedForms, TheOneDictionaryTwinListsEachAnalysisOnce) {
    Sentence("portes .");
    context->lexical.dictIndex = -1;
    std::int16_t cursor = 0;
    std::vector<std::pair<std::string, std::int16_t>> found;
    for (int call = 0; call < 5; ++call) {
        char buffer[kInflectedWordLength + 2] = "portes";
        context->lexical.dictIndex = -1;
        if (AnalyzeInflectedFormOneDict(*context, buffer, cursor, 0) == 0)
            break;
        found.emplace_back(context->lookup.lookupRecord.Text, cursor);
    }
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].first.substr(0, 5), "porte") << "the plural of the noun first";
    EXPECT_EQ(found[0].second, 1);
    EXPECT_EQ(found[1].first.substr(0, 4), "port") << "then the verb form";
    EXPECT_EQ(found[1].second, 2);
    EXPECT_EQ(RecordCodes(), "v0 c0");
}

TEST_F(InflectedForms, TheOneDictionaryTwinMatchesTheTreeExactly) {
    Sentence("parlENT .");
    context->lexical.dictIndex = -1;
    std::int16_t cursor = 0;
    char buffer[kInflectedWordLength + 2] = "parlENT";
    EXPECT_EQ(AnalyzeInflectedFormOneDict(*context, buffer, cursor, 0), 0);
    char lower[kInflectedWordLength + 2] = "parlent";
    cursor = 0;
    EXPECT_EQ(AnalyzeInflectedFormOneDict(*context, lower, cursor, 0), 1);
    EXPECT_STREQ(lower, "parl");
    EXPECT_EQ(cursor, 3);
}

TEST_F(InflectedForms, TheTokeniserFindsPluralsAndVerbForms) {
    Chunk("Les chats parlent .");
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(std::string(Item(2).codes.data(), 4), "n00c") << "chats: the plural of chat";
    ASSERT_GT(Item(2).Count(), 0);
    EXPECT_STREQ(Item(2).Variant(0)->Part(0)->text, "cat");
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->formCode, 2);
    EXPECT_EQ(std::string(Item(3).codes.data(), 5), "v0 g0") << "parlent: third person plural";
    ASSERT_GT(Item(3).Count(), 0);
    EXPECT_STREQ(Item(3).Variant(0)->Part(0)->text, "speak");
}

TEST_F(InflectedForms, IsInDictKnowsInflectedForms) {
    struct Case {
        const char *word;
        int known;
    };
    const Case cases[] = {{"parlons", 1}, {"parlent", 1}, {"Parlez", 1}, {"chats", 1},
                          {"portes", 1},  {"parlxyz", 0}, {"chatz", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(feframework::IsInDictWorker<Steps>(*context, c.word), c.known) << c.word;
}

} // namespace
} // namespace fexlat::testing
