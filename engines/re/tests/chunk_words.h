// A context whose word list the test fills word by word, with the English
// paradigm bounds of a small inflection table and an ending function the
// test chooses; and the same with grammar networks built by the data builder
// and loaded by the engine's loaders.
#pragma once

#include "re_context.h"
#include "re_fixtures.h"
#include "re_morphology.h"
#include "re_tables.h"

#include "rupair/readings.h"
#include "rupair/word_list.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rexlat::testing {

inline constexpr std::int16_t kNounParadigm = 750;
inline constexpr std::int16_t kAdjectiveParadigm = 850;
inline constexpr std::int16_t kVerbParadigm = 950;
inline constexpr std::int16_t kFixedText = 32000;

// One variant of a reading.
struct Part {
    std::int16_t paradigm;
    const char *text;
    std::int16_t form = 1;
};
using Reading = std::vector<Part>;

class ChunkWords : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().flex.header;
        Tables().flex.header[5] = 100; // English verbs 901..1000
        Tables().flex.header[15] = 700;
        Tables().flex.header[16] = 800;
        Tables().flex.header[17] = 900;
        context.words = std::make_unique<rupair::WordList>();
        SetEndingFunction(&NoForm);
    }
    void TearDown() override {
        SetEndingFunction(nullptr);
        Tables().flex.header = saved;
    }
    // An inflection table without any synthetic form.
    static void NoForm(DictHandle, std::uint8_t *out, std::int16_t, std::int16_t) {
        out[0] = 1;
        out[1] = '&';
    }
    // An inflection table in which every form has an ending.
    static void EveryForm(DictHandle, std::uint8_t *out, std::int16_t, std::int16_t) {
        out[0] = 2;
        out[1] = 'e';
        out[2] = 'r';
    }

    // Appends a word: its code (blank-filled to 30), the class character at
    // position 27, and its readings.
    rupair::WordNode &Add(const std::string &code, char wordClass,
                          std::initializer_list<Reading> readings, const char *headword = "") {
        auto node = std::make_unique<rupair::WordNode>();
        node->codeString.fill(' ');
        std::memcpy(node->codeString.data(), code.data(), std::min<std::size_t>(code.size(), 30));
        node->codeString[27] = wordClass;
        node->tokenClass = 'W';
        std::strncpy(node->englishForm.data(), headword, rupair::kWordTextLength);
        for (const Reading &reading : readings) {
            const int r = node->GetCount();
            for (const Part &part : reading)
                rupair::AddVariantToReading(*node, static_cast<std::int16_t>(r), part.paradigm,
                                            part.form, part.text, 1, rupair::kReMarkerSet);
        }
        rupair::WordNode &added = *node;
        context.words->InsertItem(static_cast<std::int16_t>(context.words->GetCount() + 1),
                                  node.release());
        return added;
    }
    // A word of one fixed-text reading.
    rupair::WordNode &AddFixed(char wordClass, const char *text, const std::string &code = "") {
        return Add(code.empty() ? std::string(1, wordClass) : code, wordClass,
                   {{{kFixedText, text, 0}}});
    }

    rupair::WordNode &Node(int word) { return *context.words->Node(word); }
    int Count() const { return context.words->GetCount(); }
    char ClassOf(int word) { return Node(word).codeString[27]; }
    std::string Code(int word, int from, int count) {
        return std::string(Node(word).codeString.data() + from, static_cast<std::size_t>(count));
    }
    // Reading r of the word as "text/paradigm/form" parts joined by "+".
    std::string Shape(int word, int r = 0) {
        const rupair::WordReading *reading = Node(word).Reading(r);
        std::string shape;
        for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *variant = reading->Variant(v);
            shape += (v ? "+" : "") + std::string(variant->text.data()) + "/" +
                     std::to_string(variant->paradigm) + "/" + std::to_string(variant->form);
        }
        return shape;
    }
    // Every reading's first variant text, joined by "|".
    std::string Texts(int word) {
        std::string texts;
        for (int r = 0; r < Node(word).GetCount(); ++r) {
            const rupair::WordReading *reading = Node(word).Reading(r);
            texts += (r ? "|" : "") + std::string(reading->Variant(0)->text.data());
        }
        return texts;
    }
    // Each word's first variant text, joined by " ".
    std::string Words() {
        std::string words;
        for (int w = 1; w <= Count(); ++w)
            words += (w > 1 ? " " : "") + std::string(Node(w).Reading(0)->Variant(0)->text.data());
        return words;
    }

    std::array<std::int16_t, 18> saved{};
    TranslationContext context;
};

// Node lines: "node N NEXT SUB POSITION ACTION EXPECTED RETURN"; EXPECTED
// and RETURN are one byte each ('1' marks a return node).
class NetworkWords : public ChunkWords {
protected:
    void SetUp() override {
        ChunkWords::SetUp();
        savedAdjective = Tables().adjectiveNetwork;
        savedVerb = Tables().verbNetwork;
    }
    void TearDown() override {
        Tables().adjectiveNetwork = savedAdjective;
        Tables().verbNetwork = savedVerb;
        ChunkWords::TearDown();
    }
    void LoadAdjective(const std::string &nodes) {
        const std::string file = folder.Directory() + "LEXADJ.RE";
        const tvdata::Status built = tvdata::BuildReLexAdjFromText("header 3\n" + nodes, file);
        ASSERT_TRUE(built) << built.message;
        ASSERT_EQ(LoadAdjectiveNetwork(Tables(), file.c_str()), 0);
    }
    void LoadVerb(const std::string &nodes) {
        const std::string file = folder.Directory() + "LEXVERB.RE";
        const tvdata::Status built = tvdata::BuildReLexVerbFromText("header 3\n" + nodes, file);
        ASSERT_TRUE(built) << built.message;
        ASSERT_EQ(LoadVerbNetwork(Tables(), file.c_str()), 0);
    }
    using ChunkWords::Words;
    // Words of the given classes, each a fixed text of its number.
    void Words(const std::string &classes) {
        context.words = std::make_unique<rupair::WordList>();
        for (char c : classes)
            AddFixed(c, std::to_string(Count() + 1).c_str());
    }

    DataFolder folder;
    decltype(EngineTables::adjectiveNetwork) savedAdjective{};
    decltype(EngineTables::verbNetwork) savedVerb{};
};

} // namespace rexlat::testing
