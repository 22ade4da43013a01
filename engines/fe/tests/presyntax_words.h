// Word lists for the tests of the pre-syntactic passes: Terms made from codes, texts, token
// kinds and capital marks, as the lexical stage leaves them.
#pragma once

#include "lexical_fixture.h"
#include "lookup.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {

// Codes of a word: the class letters first, the given characters from position 4 (counted
// from 1) on, blanks up to 30.
inline std::string Codes(const std::string &classes, const std::string &features = "") {
    std::string codes = classes;
    codes.resize(3, '0');
    codes += features;
    codes.resize(30, ' ');
    return codes;
}

struct Word {
    std::string text;
    std::string codes;
    std::string translation = ""; // "" : the text as a literal
    char kind = 'W';
    char capital = ' ';
};

class PreSyntaxTest : public LexicalTest {
protected:
    void Words(const std::vector<Word> &words) {
        Chunk("");
        std::int16_t p = 1;
        for (const Word &w : words) {
            ResetLookupRecord(*context, w.text.c_str());
            LookupRecord &record = context->lookup.lookupRecord;
            std::memcpy(record.Codes, w.codes.data(), std::min<std::size_t>(w.codes.size(), 30));
            if (!w.translation.empty())
                std::strcpy(record.Translation, w.translation.c_str());
            context->lexical.capitalMark = ' ';
            context->lexical.tokenKind = w.kind;
            ASSERT_EQ(AddTermFromLookup(*context, record, p), 1);
            feframework::Term &term = *context->lexColl->TermAt(p);
            term.codes[29] = w.capital;
            term.sourcePos = static_cast<std::int16_t>(10 * p);
            vocab32::CopyStringMax(w.text.c_str(), term.baseForm.data(), 40);
            ++p;
        }
    }
    // The texts of the parts of variant v joined by '|'.
    std::string Parts(std::int16_t p, std::int16_t v = 0) const {
        std::string out;
        const feframework::TranslationVariant *variant = Item(p).Variant(v);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
            out += (j > 0 ? "|" : "") + std::string(variant->Part(j)->text);
        return out;
    }
    // Every variant of item p, "|" between parts and " / " between variants.
    std::string Variants(std::int16_t p) const {
        std::string out;
        for (std::int16_t v = 0; v < Item(p).GetCount(); ++v)
            out += (v > 0 ? " / " : "") + Parts(p, v);
        return out;
    }
    // The items' texts, a blank between two.
    std::string Texts() const {
        std::string out;
        for (std::int16_t p = 1; p <= Count(); ++p)
            out += (p > 1 ? " " : "") + Text(p);
        return out;
    }
    // The code at a position counted from 1.
    char CodeAt(std::int16_t p, int position) const {
        return Item(p).codes[static_cast<std::size_t>(position - 1)];
    }
    std::string Groups() const {
        std::string out;
        for (int g = 0; g < context->groups.count; ++g)
            out += "(" + std::to_string(context->groups.starts[static_cast<std::size_t>(g)]) + "," +
                   std::to_string(context->groups.ends[static_cast<std::size_t>(g)]) + ")";
        return out;
    }
};

// Words of the sample dictionary's kinds.
inline Word Det(const std::string &text = "le") {
    return {text, Codes("t0", "a"), "the#"};
}
inline Word Noun(const std::string &text = "chat", const std::string &features = "a") {
    return {text, Codes("n0", features), "cat#"};
}
inline Word Adj(const std::string &text = "grand", const std::string &features = "a a") {
    return {text, Codes("a0", features), "tall#"};
}
inline Word Num(const std::string &text = "trois") {
    return {text, Codes("h0"), "three#"};
}
inline Word Prep(const std::string &text = "de") {
    return {text, Codes("p0", " d"), "of#"};
}
inline Word Quote() {
    return {"\"", Codes("\" "), "\"#", 'Z'};
}
inline Word Comma() {
    return {",", Codes(", "), ",#", 'Z'};
}
inline Word Unknown(const std::string &text, char capital = ' ') {
    return {text, Codes("00"), "", 'W', capital};
}

} // namespace fexlat::testing
