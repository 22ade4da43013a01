// The French conjugation of the built data: one verb of each conjugation row written out by
// hand, form by form, and each form looked for as the inflection analysis looks for it (the
// verb's stem followed by the ending of the first slot of its row that gives the form, read
// through the dictionary library), with the tense and person that FLET.FE gives that slot.
#include "built_flex_table.h"
#include "fr_en_conjugations.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSlots = 28;
constexpr int kRows = 50;

using frenverbs::kLabelCount;
using frenverbs::kLabels;
using frenverbs::kVerbs;
using frenverbs::Verb;

// What a code letter of FLET.FE says of a finite form: the tenses and persons it stands for.
struct Meaning {
    const char *letter; // UTF-8, one character of code page 850
    const char *labels;
};

constexpr Meaning kMeanings[] = {
    {"´", "pr1s"},      {"Ô", "pr2s"},      {"h", "pr3s"},
    {"q", "pr1p"},      {"s", "pr2p"},      {"v", "pr3p"},
    {"¯", "im1s im2s"}, {"f", "im3s"},      {"x", "im1p"},
    {"z", "im2p"},      {"g", "im3p"},      {"»", "fu1s"},
    {"µ", "fu2s"},      {"t", "fu3s"},      {"Þ", "fu1p"},
    {"y", "fu2p"},      {"e", "fu3p"},      {"Ú", "co1s co2s"},
    {"j", "co3s"},      {"o", "co1p"},      {"p", "co2p"},
    {"m", "co3p"},      {"k", "ps3s"},      {"ý", "pr3s ps3s"},
    {"Ý", "pr1s pr2s"}, {"ó", "pr2s sb2s"}, {"¡", "pr1s pr3s sb1s sb3s"},
    {"ñ", "im1p sb1p"}, {"ú", "im2p sb2p"}, {"½", "pr3p sb3p"},
};

// The gender and number letters of a past participle.
constexpr Meaning kParticiples[] = {
    {"a", "ppms"}, {"b", "ppfs"}, {"c", "ppmp"}, {"d", "ppfp"}, {"7", "ppms ppmp"},
};

// One UTF-8 character as its code page 850 byte; 0 when it is not one character of it.
unsigned char Oem(const std::string &utf8) {
    for (unsigned b = 0x20; b < 0x100; ++b) {
        std::string text;
        if (b < 0x80) {
            text.push_back(static_cast<char>(b));
        } else {
            const char16_t c = platform::kCp850High[b - 0x80];
            if (c < 0x800) {
                text.push_back(static_cast<char>(0xC0 | (c >> 6)));
                text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                text.push_back(static_cast<char>(0xE0 | (c >> 12)));
                text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        if (text == utf8)
            return static_cast<unsigned char>(b);
    }
    return 0;
}

// UTF-8 text in code page 850.
std::string ToOem(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        const unsigned char b = Oem(utf8.substr(i, n));
        EXPECT_NE(b, 0) << "not a character of code page 850 in " << utf8;
        out.push_back(static_cast<char>(b));
        i += n;
    }
    return out;
}

std::set<std::string> LabelsOf(const Meaning *table, std::size_t count, unsigned char code) {
    for (std::size_t i = 0; i < count; ++i) {
        if (Oem(table[i].letter) == code) {
            std::istringstream words(table[i].labels);
            return {std::istream_iterator<std::string>(words), {}};
        }
    }
    return {};
}

class FrEnConjugation : public BuiltFlexTable {
protected:
    void SetUp() override {
        Open(FR_EN_BUILT_DIR "/", "FE");
        std::ifstream in(FR_EN_BUILT_DIR "/FLET.FE", std::ios::binary);
        flet.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(flet.size(), static_cast<std::size_t>(kRows * kSlots));
    }

    unsigned char Code(int row, int slot) const {
        return static_cast<unsigned char>(
            flet[static_cast<std::size_t>((row - 1) * kSlots + slot - 1)]);
    }

    // The first slot of the row whose ending follows the stem to make the form, or 0; among
    // slots first..last only.
    int FirstSlot(const Verb &verb, const std::string &form, int first = 1,
                  int last = kSlots) const {
        const std::string stem = ToOem(verb.stem);
        for (int slot = first; slot <= last; ++slot) {
            if (stem + Ending(verb.row, slot) == form)
                return slot;
        }
        return 0;
    }

    // What the analysis makes of the form: the finite reading's labels (a form whose first
    // slot is a participle's takes the finite code of slot 28 or 2 when that slot has the same
    // ending), the participle's, the infinitive or the present participle.
    std::set<std::string> Analyse(const Verb &verb, const std::string &form) const {
        std::set<std::string> labels;
        const int slot = FirstSlot(verb, form);
        if (slot == 0)
            return labels;
        if (slot == 1 && Code(verb.row, 1) == '0')
            labels.insert("inf");
        if (slot == 27 && Code(verb.row, 27) == '1')
            labels.insert("ppr");
        int finite = slot;
        if (slot >= 23 && slot <= 26)
            finite = FirstSlot(verb, form, 28, 28) != 0 ? 28
                     : FirstSlot(verb, form, 2, 2) != 0 ? 2
                                                        : 0;
        if (finite != 0 && finite != 1 && finite != 27) {
            const auto more = LabelsOf(kMeanings, std::size(kMeanings), Code(verb.row, finite));
            labels.insert(more.begin(), more.end());
        }
        const int participle = FirstSlot(verb, form, 23, 26);
        if (participle != 0) {
            const auto more =
                LabelsOf(kParticiples, std::size(kParticiples), Code(verb.row, participle));
            labels.insert(more.begin(), more.end());
        }
        return labels;
    }

    std::vector<char> flet;
};

TEST_F(FrEnConjugation, EveryFormOfOneVerbOfEachRowIsFoundWithItsTenseAndPerson) {
    std::set<int> rows;
    for (const Verb &verb : kVerbs) {
        SCOPED_TRACE(std::string(verb.infinitive) + " (row " + std::to_string(verb.row) + ")");
        rows.insert(verb.row);
        std::istringstream forms(verb.forms);
        std::size_t index = 0;
        for (std::string form; forms >> form; ++index) {
            ASSERT_LT(index, kLabelCount) << "more forms than the table has";
            if (form == "-")
                continue;
            const std::set<std::string> found = Analyse(verb, ToOem(form));
            EXPECT_TRUE(found.count(kLabels[index]))
                << form << " is not found as " << kLabels[index];
        }
        EXPECT_EQ(index, kLabelCount) << "the verb lists fewer forms than the table has";
    }
    // Every row that FLEX.FE fills has its verb here.
    for (int row = 1; row <= kRows; ++row) {
        if (!table.paradigms[static_cast<std::size_t>(row - 1)].missing) {
            EXPECT_TRUE(rows.count(row)) << "row " << row << " has no verb in the test";
        }
    }
}

TEST_F(FrEnConjugation, ASlotThatARowDoesNotGiveHasNoEndingAndNoCode) {
    // A stem's own text would otherwise be taken for a form, so a slot that a row leaves
    // empty must give neither an ending nor a tense.
    for (const Verb &verb : kVerbs) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (Ending(verb.row, slot).empty()) {
                EXPECT_EQ(Code(verb.row, slot), '0') << "row " << verb.row << " slot " << slot;
            }
        }
    }
}

} // namespace
