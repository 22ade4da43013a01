// The lexical fixture with readers of an item's first variant, for the tests of the number,
// prefix, slash and phrase steps.
#pragma once

#include "lexical_fixture.h"

#include "tokens.h"

#include <cstring>
#include <string>

namespace fexlat::testing {

class TokenPathTest : public LexicalTest {
protected:
    // The chunk cut into its items.
    void Tokenize(const std::string &text) {
        Chunk(text);
        TokenizeSentence(*context);
    }
    // The parts of the item's first variant, each "text" or "text/paradigm/form" when the part
    // is no literal, joined by '|'.
    std::string Parts(std::int16_t p) const {
        std::string out;
        const feframework::TranslationVariant *variant = Item(p).Variant(0);
        if (variant == nullptr)
            return "(none)";
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            if (j > 0)
                out += '|';
            out += part->text;
            if (part->paradigm != feframework::kLiteralParadigm)
                out += "/" + std::to_string(part->paradigm) + "/" + std::to_string(part->formCode);
        }
        return out;
    }
    std::string Codes(std::int16_t p, std::size_t n = 30) const {
        return std::string(Item(p).codes.data(), n);
    }
    // The lookup record's codes and translation.
    std::string RecordCodes(std::size_t n = 30) const {
        return std::string(context->lookup.lookupRecord.Codes, n);
    }
    std::string RecordTranslation() const { return context->lookup.lookupRecord.Translation; }
    // The literal record of the word, as the tokeniser makes it before a path runs.
    void LiteralRecord(const std::string &word) {
        ResetLookupRecord(*context, word.c_str());
        std::strcpy(context->lexical.wordText.data(), word.c_str());
        context->lexical.wordLength = static_cast<std::int16_t>(word.size());
    }
};

} // namespace fexlat::testing
