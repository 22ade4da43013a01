/*
 * Translates between word nodes and the compact text form, so that tests can state a node and its
 * expected result as strings. MakeNode builds a node and fills it through SetReadings, which cuts
 * the text at '#' and '&' and leaves the parts to ParsePart; Describe goes the other way.
 */
#include "node_text.h"

#include "rupair/strings.h"

#include <cstdlib>
#include <sstream>

namespace rupair::testing {

namespace {

// The last colon splits text from numbers, so the text may itself hold colons, and ":5/1" gives an
// empty text with paradigm 5 and form 1.
ReadingVariant *ParsePart(const std::string &part) {
    const std::size_t colon = part.rfind(':');
    if (colon == std::string::npos) {
        return MakeReadingVariant(part.c_str(), 0, 0);
    }
    const std::string text = part.substr(0, colon);
    const std::string pair = part.substr(colon + 1);
    const std::size_t slash = pair.find('/');
    const auto paradigm = static_cast<std::int16_t>(std::atoi(pair.substr(0, slash).c_str()));
    const auto form = static_cast<std::int16_t>(std::atoi(pair.substr(slash + 1).c_str()));
    return MakeReadingVariant(text.c_str(), paradigm, form);
}

} // namespace

void SetReadings(WordNodeBase &node, const std::string &form) {
    node.DeleteAll();
    std::size_t start = 0;
    // After a closing '#' start equals the size, so "A#" makes one reading, not a second empty
    // one. An empty form leaves the node without readings.
    while (start < form.size()) {
        const std::size_t end = form.find('#', start);
        // Without a closing '#', end is npos and the substring runs to the end of the text.
        const std::string reading = form.substr(start, end - start);
        auto *r = new WordReading(1, 1);
        std::size_t partStart = 0;
        while (true) {
            const std::size_t amp = reading.find('&', partStart);
            r->AppendVariant(ParsePart(reading.substr(partStart, amp - partStart)));
            if (amp == std::string::npos) {
                break;
            }
            partStart = amp + 1;
        }
        node.AppendReading(r);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

std::unique_ptr<WordNode> MakeNode(const std::string &english, const std::string &readings,
                                   const std::string &code) {
    auto node = std::make_unique<WordNode>();
    CopyString(english.c_str(), node->englishForm.data(), kWordTextLength);
    for (std::size_t i = 0; i < code.size() && i < node->codeString.size(); ++i) {
        node->codeString[i] = code[i];
    }
    SetReadings(*node, readings);
    return node;
}

std::string Describe(const WordNodeBase &node) {
    std::ostringstream out;
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            const ReadingVariant *variant = reading->Variant(v);
            out << (v > 0 ? "&" : "") << variant->text.data();
            // The pair is left out when both numbers are zero; 32000/0 is still written.
            if (variant->paradigm != 0 || variant->form != 0) {
                out << ':' << variant->paradigm << '/' << variant->form;
            }
        }
        out << '#';
    }
    return out.str();
}

} // namespace rupair::testing
