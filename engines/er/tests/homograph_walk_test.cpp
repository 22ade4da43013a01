// The homograph walk's closing passes over a real dictionary set opened with
// the dictionary library: the sentence-end word, phrases with a gap merged
// through the gap lookup, the host's entries for unknown words, and the
// hyphenated number tokens of the lexical stage.
#include "code_positions.h"
#include "data_files.h"
#include "dict_phrases.h"
#include "lexical_stage.h"
#include "phrase_fixtures.h"
#include "translation_context.h"
#include "tvtesting/recording_host.h"
#include "vocab_binding.h"

#include "rupair/position_map.h"
#include "rupair/readings.h"
#include "rupair/word_list.h"

#include "platform/oem_literal.h"
#include "vocab32/vocab32.h"

#include "lexical_direction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

namespace homograph_walk_test {

using tvtesting::RecordingHost;

class HomographWalk : public LexicalDirection {
protected:
    void WriteDirection(FixtureFolder &directory) override { WritePhraseDirection(directory); }

    // The lexical stage with the words' source spans.
    rupair::WordList &Analyze(const std::string &text) {
        return LexicalDirection::Analyze(text, true);
    }
    // Both lexical stages.
    rupair::WordList &Resolve(const std::string &text) {
        rupair::WordList &list = Analyze(text);
        ResolveHomographs(*context);
        return list;
    }
};

std::string Text(const rupair::WordNode &node, int reading = 0, int variant = 0) {
    const rupair::ReadingVariant *v = rupair::GetReadingVariant(
        node, static_cast<std::int16_t>(reading), static_cast<std::int16_t>(variant));
    return v != nullptr ? std::string(v->text.data()) : std::string("<none>");
}

// Each node as "english form:class letter:first translation".
std::vector<std::string> Nodes(const rupair::WordList &list) {
    std::vector<std::string> out;
    for (int i = 1; i <= list.GetCount(); ++i) {
        const rupair::WordNode *node = list.Node(i);
        out.push_back(std::string(node->englishForm.data()) + ":" + node->codeString[0] + ":" +
                      Text(*node));
    }
    return out;
}

// Each reading of a node as its variants joined by '&', the readings by '#'.
std::string Readings(const rupair::WordNode &node) {
    std::string out;
    for (int r = 0; r < node.GetCount(); ++r) {
        if (r > 0)
            out += "#";
        for (int v = 0; v < node.Reading(r)->GetCount(); ++v)
            out += (v > 0 ? "&" : "") + Text(node, r, v);
    }
    return out;
}

std::string Join(const std::vector<std::string> &parts) {
    std::string out;
    for (const std::string &part : parts)
        out += "[" + part + "]";
    return out;
}

std::string U(std::string_view oem) {
    return std::string(oem);
}

struct WalkCase {
    const char *chunk;
    std::string nodes; // Join(Nodes(...)) after the walk
};

TEST_F(HomographWalk, GapPhrasesMergeWhenTheGapHoldsANounGroupAndTheEndFits) {
    const std::string keepInMind = "keep {23 in mind:v:" + U(platform::oem866("помнить"));
    const std::string dog = "dog:n:" + U(platform::oem866("собак"));
    const std::string keep = "keep:v:" + U(platform::oem866("держать"));
    const std::string in = "in:p:" + U(platform::oem866("в"));
    const std::string mind = "mind:n:" + U(platform::oem866("ум"));
    const std::string big = "big:a:" + U(platform::oem866("больш"));
    const std::string her = "her:m:" + U(platform::oem866("её"));
    const WalkCase kCases[] = {
        // One, two and three words in the gap: the words after the gap go.
        {"keep dogs in mind .", Join({keepInMind, dog, ".:.:."})},
        {"keep the dog in mind .", Join({keepInMind, "the:t:@", dog, ".:.:."})},
        {"keep the big dog in mind .", Join({keepInMind, "the:t:@", big, dog, ".:.:."})},
        // "her" before the noun of the gap is its owner: "put her coat on".
        {"keep her dog in mind .", Join({keepInMind, her, dog, ".:.:."})},
        {"keep her big dog in mind .", Join({keepInMind, her, big, dog, ".:.:."})},
        // Without a noun after it the pronoun opens no group of two.
        {"keep her big in mind .", Join({keep, her, big, in, mind, ".:.:."})},
        // A verb is no noun group.
        {"keep sleeps in mind .",
         Join({keep, "sleeps:v:" + U(platform::oem866("спит")), in, mind, ".:.:."})},
        // The phrase must end a group: an adjective after it refuses it.
        {"keep dogs in mind big dogs .", Join({keep, dog, in, mind, big, dog, ".:.:."})},
        // The last phrase word may not carry an ending.
        {"keep dogs in mindxyz .", Join({keep, dog, in, "mindxyz:0:mindxyz", ".:.:."})},
        // Four words are more than the gap takes.
        {"keep the big big dog in mind .",
         Join({keep, "the:t:@", big, big, dog, in, mind, ".:.:."})},
        // Without the end rule the phrase words after the gap stay.
        {"take the dog into account .",
         Join({"take {23 into account:v:" + U(platform::oem866("учитывать")), "the:t:@", dog,
               "into:p:" + U(platform::oem866("в")), "account:n:" + U(platform::oem866("счёт")),
               ".:.:."})},
        // The chunk ends inside the phrase: nothing is read past the last word.
        {"keep dogs in", Join({keep, dog, in, "@:.:@"})},
        {"keep dogs", Join({keep, dog, "@:.:@"})},
    };
    for (const WalkCase &c : kCases) {
        SCOPED_TRACE(c.chunk);
        EXPECT_EQ(Join(Nodes(Resolve(c.chunk))), c.nodes);
        EXPECT_EQ(context->itemCount, context->wordList->GetCount());
    }
}

TEST_F(HomographWalk, MergedPhraseKeepsTheFirstWordsPlaceAndSpan) {
    rupair::WordList &list = Analyze("keep the dog in mind .");
    const std::int16_t end = list.Node(1)->endPosition;
    const std::int32_t span = list.Node(1)->positionHandle;
    ResolveHomographs(*context);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.Node(1)->endPosition, end);
    EXPECT_EQ(list.Node(1)->positionHandle, span);
    EXPECT_EQ(list.Node(1)->tokenClass, 'W');
    EXPECT_EQ(std::string(list.Node(1)->codeString.data(), 15), "v0000000000000a");
}

TEST_F(HomographWalk, SentenceEndWordFollowsAChunkThatEndsNoSentence) {
    const struct {
        const char *chunk;
        bool added;
    } kCases[] = {
        {"dog", true},    {"dog ,", true},  {"dog ?", false}, {"dog .", false},
        {"dog !", false}, {"dog ;", false}, {"dog :", false}, {"dog \"", false},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.chunk);
        context->Items()[0].code[kCodeClass] = 'x';
        rupair::WordList &list = Resolve(c.chunk);
        const rupair::WordNode *last = list.Node(list.GetCount());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(std::string(last->englishForm.data()) == "@", c.added);
        if (c.added) {
            EXPECT_EQ(std::string(last->codeString.data(), kCodeLength),
                      "." + std::string(kCodeLength - 1, ' '));
            EXPECT_EQ(last->tokenClass, 'Z');
            EXPECT_EQ(Text(*last), "@");
        }
        EXPECT_EQ(context->Items()[0].code[kCodeClass], '.');
    }
    // An empty chunk gets no word at all.
    Resolve("");
    EXPECT_EQ(context->wordList->GetCount(), 0);
    EXPECT_EQ(context->itemCount, 0);
}

TEST_F(HomographWalk, HyphenatedNumberTokensBecomeTheirNodes) {
    const WalkCase kCases[] = {
        // A one-letter name is left to the other rules.
        {"the F-16", Join({"the:t:@", "F-16:0:F-16", "@:.:@"})},
        // A name and its type number: two nodes.
        {"MiG-29", Join({"mig:n:" + U(platform::oem866("МиГ")), "-29:h:-29", "@:.:@"})},
        // A number joined to a noun, in the instrumental after "с".
        {"5-room", Join({"room:a:" + U(platform::oem866("с 5 комнатами")), "@:.:@"})},
        {"1-room", Join({"room:a:" + U(platform::oem866("с 1 комнатой")), "@:.:@"})},
        // A number joined to another word keeps its hyphen.
        {"3-dimensional", Join({"dimensional:a:" + U(platform::oem866("3-мерный")), "@:.:@"})},
        // A word the dictionary does not know: the token stays as written.
        {"5-qqq", Join({"5-qqq:N:5-qqq", "@:.:@"})},
    };
    for (const WalkCase &c : kCases) {
        SCOPED_TRACE(c.chunk);
        EXPECT_EQ(Join(Nodes(Resolve(c.chunk))), c.nodes);
    }
}

TEST_F(HomographWalk, MeasureWordAddsItsRussianPhrase) {
    const struct {
        const char *chunk;
        std::string readings;
    } kCases[] = {
        {"5-foot-wide", U(platform::oem866("с 5 футами&по ширине"))},
        {"5-foot-long", U(platform::oem866("с 5 футами&по длине"))},
        {"5-foot-high", U(platform::oem866("с 5 футами&по высоте"))},
        {"5-foot-diameter", U(platform::oem866("с 5 футами&в диаметре"))},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.chunk);
        rupair::WordList &list = Resolve(c.chunk);
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(Readings(*list.Node(1)), c.readings);
        EXPECT_EQ(std::string(list.Node(1)->codeString.data(), 9), "a0p00aq0a");
        EXPECT_EQ(list.Node(1)->codeString[kCodeSecondClass], '-');
    }
}

TEST_F(HomographWalk, SlashCompoundsBecomeOneNodeOrAWordAndItsSlash) {
    const struct {
        const char *chunk;
        // english form:first three code characters:readings:end position, per node
        std::vector<std::string> nodes;
    } kCases[] = {
        {"and/or", {"and:c0 :" + U(platform::oem866("и&/ или")) + ":6"}},
        // The word ends before its slash, the slash node where the token ends.
        {"and/", {"and:c0 :" + U(platform::oem866("и")) + ":3", "/:000:/:4"}},
        {"/and", {"and:c0 :" + U(platform::oem866("/ и")) + ":4"}},
        // Two characters are left to the other rules.
        {"a/", {"a/:000:a/:2"}},
        // The first word's class decides the class prefix.
        {"big/dimensional", {"big:a0l:" + U(platform::oem866("больш&/ мерный")) + ":15"}},
        {"keep/sleeps", {"keep:v0 :" + U(platform::oem866("держать&/ спит")) + ":11"}},
        // A word known only without its final s is found through that form.
        {"rooms/and", {"room:n0l:" + U(platform::oem866("комнат&/ и")) + ":9"}},
        // A part nobody knows leaves the token to the other rules.
        {"qq/or", {"qq/or:000:qq/or:5"}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.chunk);
        rupair::WordList &list = Resolve(c.chunk);
        std::vector<std::string> nodes;
        // The last node is the sentence-end word.
        for (int i = 1; i < list.GetCount(); ++i) {
            const rupair::WordNode &node = *list.Node(i);
            nodes.push_back(std::string(node.englishForm.data()) + ":" +
                            std::string(node.codeString.data(), 3) + ":" + Readings(node) + ":" +
                            std::to_string(node.endPosition));
            if (node.codeString[0] != '0') {
                EXPECT_EQ(node.codeString[kCodeSecondClass], '/');
            }
        }
        EXPECT_EQ(nodes, c.nodes);
    }
}

// english form:first three code characters:readings, per node but the
// sentence-end word.
std::vector<std::string> Compact(const rupair::WordList &list) {
    std::vector<std::string> nodes;
    for (int i = 1; i < list.GetCount(); ++i) {
        const rupair::WordNode &node = *list.Node(i);
        nodes.push_back(std::string(node.englishForm.data()) + ":" +
                        std::string(node.codeString.data(), 3) + ":" + Readings(node));
    }
    return nodes;
}

TEST_F(HomographWalk, HyphenatedCompoundsBecomeTheirNodes) {
    const struct {
        const char *chunk;
        std::vector<std::string> nodes;
    } kCases[] = {
        // Too short to be a compound: left to the other rules.
        {"-a", {"-a:000:-a"}},
        {"a-", {"a-:000:a-"}},
        {"a-b", {"a-b:000:a-b"}},
        {"--",
         {"--:\xE9"
          "00:--"}},
        // Numerals: two numerals make one, a noun goes into the instrumental
        // after "с", another word takes the numeral's stem form.
        {"twenty-one", {"twenty:h00:" + U(platform::oem866("двадцать&од"))}},
        {"one-room", {"room:a0p:" + U(platform::oem866("с одной комнатой"))}},
        {"five-room", {"room:a0p:" + U(platform::oem866("с пятью комнатами"))}},
        {"two-volume", {"volume:a0p:" + U(platform::oem866("с двумя томами"))}},
        {"five-foot-wide", {"foot:a0p:" + U(platform::oem866("с пятью футами&по ширине"))}},
        {"two-dimensional", {"dimensional:a00:" + U(platform::oem866("двух-мерный"))}},
        // An origin word after an adjective: the adjective alone.
        {"british-made", {"british:a00:" + U(platform::oem866("британский#британец"))}},
        // The joined form is a dictionary word.
        {"co-operate", {"cooperate:v0 :" + U(platform::oem866("сотрудничать"))}},
        // English prefixes: "re" before a verb, "anti" before a noun.
        {"re-open", {"open:v0 :" + U(platform::oem866("повторно-открыв#пере-открытый"))}},
        {"anti-war", {"war:a0p:" + U(platform::oem866("против войн"))}},
        // One element unknown: it is kept as written.
        {"well-xyzzy", {"well:d0 :" + U(platform::oem866("хорошо&- xyzzy"))}},
        {"xyzzy-dog", {"dog:n0 :xyzzy-" + U(platform::oem866("собак"))}},
        {"qq-zz", {"qq-zz:000:qq-zz"}},
        // A trailing or leading hyphen.
        {"dog-", {"dog:n0 :" + U(platform::oem866("собак")), "-:-00:-"}},
        {"-dog", {"dog:n0 :-" + U(platform::oem866("собак"))}},
        // Two words no class-pair rule takes: joined with "- ".
        {"dog-sleeps", {"dog:v0 :" + U(platform::oem866("собак&- спит"))}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.chunk);
        rupair::WordList &list = Resolve(c.chunk);
        EXPECT_EQ(Compact(list), c.nodes);
        for (int i = 1; i < list.GetCount(); ++i)
            if (list.Node(i)->codeString[0] != '0' && list.Node(i)->codeString[0] != '\xE9') {
                EXPECT_EQ(list.Node(i)->codeString[kCodeSecondClass], '-');
            }
    }
}

TEST_F(HomographWalk, ManyHyphensAndLongPartsStayInsideTheNodes) {
    std::string parts = "a";
    for (int k = 1; k < 200; ++k)
        parts += std::string("-") + static_cast<char>('a' + k % 26);
    const std::string longParts = std::string(30, 'q') + "-" + std::string(30, 'z');
    const std::string longKnown = "dog-" + std::string(60, 'x');
    for (const std::string &chunk : {parts, longParts, longKnown, std::string("dog--sleeps"),
                                     std::string("-dog-"), std::string("dog-sleeps-")}) {
        SCOPED_TRACE(chunk);
        rupair::WordList &list = Resolve(chunk);
        ASSERT_GE(list.GetCount(), 1);
        for (int i = 1; i <= list.GetCount(); ++i) {
            const rupair::WordNode &node = *list.Node(i);
            EXPECT_LE(std::strlen(node.englishForm.data()), 40u);
            for (int r = 0; r < node.GetCount(); ++r)
                for (int v = 0; v < node.Reading(r)->GetCount(); ++v)
                    EXPECT_LE(std::strlen(node.Reading(r)->Variant(v)->text.data()), 86u);
        }
    }
}

// The gap lookup as a script: each mode-4 call whose first word is "keep"
// is recorded and answered by the next row; every other lookup goes to the
// dictionary library.
struct GapAnswer {
    std::uint8_t result;
    std::int16_t slots;     // the span of the match
    std::int16_t dictIndex; // the dictionary that held it
    char endMarker;         // code position 14 of the phrase
};
struct GapCall {
    std::int16_t dictIndex;
    std::int32_t minSlots;
    std::int16_t offered;
    std::vector<std::string> words;
    bool operator==(const GapCall &) const = default;
};
struct GapScript {
    std::vector<GapAnswer> answers;
    std::vector<GapCall> calls;
};
GapScript *activeScript = nullptr;

void ScriptedReadExt(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntry *word,
                     DictPhraseEntry *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                     std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                     std::int32_t minSlots) {
    if (*mode != 4 || std::strcmp(text, "keep") != 0) {
        ::DHReadExt(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots,
                    slotCount, minSlots);
        return;
    }
    GapScript &script = *activeScript;
    GapCall call{*dictIndex, minSlots, *slotCount, {}};
    for (int k = 0; k < *slotCount; ++k)
        call.words.emplace_back(slots[k].word);
    const std::size_t n = script.calls.size();
    script.calls.push_back(call);
    if (n >= script.answers.size()) {
        *mode = 0;
        *slotCount = 0;
        return;
    }
    const GapAnswer &a = script.answers[n];
    *mode = a.result;
    *slotCount = a.slots;
    *dictIndex = a.dictIndex;
    // "keep" + one gap word + the phrase's further words.
    for (int k = 0; k < kPhraseSlots; ++k) {
        slots[k].segment = static_cast<std::uint8_t>(k == 1 ? 0 : k == 0 ? 1 : 2);
        slots[k].ending[0] = 0;
    }
    std::memset(word, 0, sizeof *word);
    std::memset(phrase, 0, sizeof *phrase);
    word->wordLength = 4;
    std::memcpy(word->word, "keep", 4);
    const char text2[] = "{23 in mind";
    phrase->phraseLength = sizeof text2 - 1;
    std::memcpy(phrase->phrase, text2, sizeof text2 - 1);
    std::memset(phrase->codeString, '0', kCodeLength);
    phrase->codeString[0] = 'v';
    phrase->codeString[14] = static_cast<std::uint8_t>(a.endMarker);
    phrase->textLength = 1;
    phrase->text[0] = a.endMarker;
    *phraseLength = phrase->phraseLength;
}

class ScriptedGapLookup : public HomographWalk {
protected:
    void SetUp() override {
        HomographWalk::SetUp();
        VocabFunctions functions = Vocab();
        functions.readExt = &ScriptedReadExt;
        previous = SetVocabFunctions(functions);
        activeScript = &script;
    }
    void TearDown() override {
        SetVocabFunctions(previous);
        activeScript = nullptr;
        HomographWalk::TearDown();
    }
    VocabFunctions previous;
    GapScript script;
};

TEST_F(ScriptedGapLookup, PhrasesAreTriedShortestFirstAndDictionaryByDictionary) {
    const std::vector<std::string> offered = {"keep", "dog", "in", "mind", "."};
    const struct {
        const char *what;
        std::vector<GapAnswer> answers;
        std::vector<GapCall> calls;
        char merged; // the merged node's text, 0 when nothing merged
    } kCases[] = {
        {"a user dictionary's phrase is refused, the general one of the same length taken",
         {{1, 4, 0, 'b'}, {1, 4, -1, 'a'}},
         {{0, 0, 5, offered}, {1, 4, 5, offered}},
         'a'},
        {"a phrase only the general dictionary holds moves on to the next length",
         {{1, 4, -1, 'b'}, {0, 0, 0, ' '}},
         {{0, 0, 5, offered}, {0, 5, 5, offered}},
         0},
        {"a longer phrase of the next dictionary starts the next length over",
         {{1, 4, 0, 'b'}, {1, 5, -1, 'a'}, {0, 0, 0, ' '}},
         {{0, 0, 5, offered}, {1, 4, 5, offered}, {0, 5, 5, offered}},
         0},
        {"a match longer than the words offered is never merged",
         {{1, 9, -1, 'a'}, {0, 0, 0, ' '}},
         {{0, 0, 5, offered}, {0, 10, 5, offered}},
         0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.what);
        script = GapScript{c.answers, {}};
        rupair::WordList &list = Resolve("keep dogs in mind .");
        EXPECT_EQ(script.calls, c.calls);
        if (c.merged != 0) {
            ASSERT_EQ(list.GetCount(), 3);
            EXPECT_EQ(Text(*list.Node(1)), std::string(1, c.merged));
        } else {
            EXPECT_EQ(list.GetCount(), 5);
            EXPECT_EQ(std::string(list.Node(1)->englishForm.data()), "keep");
        }
    }
}

TEST_F(ScriptedGapLookup, OfferedWordsStopAtTheirTotalLength) {
    // The longest word the lexical stage makes from a run of letters.
    const std::string longest(39, 'q');
    std::string chunk = "keep";
    for (int k = 0; k < 8; ++k)
        chunk += " " + longest;
    script = GapScript{};
    // The words after "keep" hold no phrase: the word is marked as one that may begin one.
    Analyze(chunk).Node(1)->phraseFlag = 1;
    ResolveHomographs(*context);
    ASSERT_EQ(script.calls.size(), 1u);
    // 5 + 6 * 40 = 245 characters; a seventh long word would bring 285.
    std::vector<std::string> expected(7, longest);
    expected[0] = "keep";
    EXPECT_EQ(script.calls[0].offered, 7);
    EXPECT_EQ(script.calls[0].words, expected);
}

TEST_F(ScriptedGapLookup, AtMostAHundredWordsAreOffered) {
    std::string chunk = "keep";
    for (int k = 0; k < 120; ++k)
        chunk += " q";
    script = GapScript{};
    Analyze(chunk).Node(1)->phraseFlag = 1;
    ResolveHomographs(*context);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].offered, kPhraseSlots);
}

TEST_F(HomographWalk, MergeBeyondTheListLeavesTheNodesAsTheyWere) {
    rupair::WordList &list = Analyze("keep dogs in");
    const std::vector<std::string> before = Nodes(list);
    std::vector<WordSlot> slots(kPhraseSlots);
    for (WordSlot &slot : slots)
        slot.segment = 2;
    slots[1].segment = 0;
    std::strcpy(context->lexical.currentPhrase.code, "v0000000000000a               ");
    for (std::int16_t n : {4, 7, 101, 0, -1}) {
        SCOPED_TRACE(n);
        context->itemCount = 1;
        EXPECT_EQ(MergePhraseNodes(*context, slots.data(), n), 0);
        EXPECT_EQ(Nodes(list), before);
    }
}

TEST_F(HomographWalk, NoHostIsAskedWhileTheEngineAnswersAQuery) {
    RecordingHost host("zorg");
    host.separateLookups = false;
    context->host.callback = &RecordingHost::Callback;
    context->host.request = &host.request;
    context->host.muted = 1;
    Resolve("zorg");
    EXPECT_TRUE(host.events.empty());
    context->host.muted = 0;
    Resolve("zorg");
    std::vector<int> asked;
    for (int code : host.Codes())
        if (code != CB_MATCH_LENGTH)
            asked.push_back(code);
    EXPECT_EQ(asked, (std::vector<int>{CB_LOOKUP_UNKNOWN, CB_UNKNOWN_DONE}));
}

} // namespace homograph_walk_test
} // namespace
} // namespace erxlat::testing
