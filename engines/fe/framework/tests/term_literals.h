// Terms written as text for the tests: variants separated by ';', parts by ',', each part
// "paradigm:form:text" (the text may be empty).
#pragma once

#include "feframework/word_items.h"

#include <memory>
#include <string>

namespace feframework::testing {

inline std::unique_ptr<Term> MakeTerm(const std::string &variants, const char *surface = "mot") {
    auto term = std::make_unique<Term>();
    vocab32::CopyStringMax(surface, term->text.data(), kWordTextLength);
    term->codes.fill(' ');
    std::size_t at = 0;
    // An empty string must give a Term without variants, hence the empty() test: position 0 would
    // otherwise pass "at <= size" and add one. The "<=" lets a trailing ';' count, so "1:1:a;"
    // gives a second variant without parts.
    while (!variants.empty() && at <= variants.size()) {
        const std::size_t end = std::min(variants.find(';', at), variants.size());
        auto *variant = new TranslationVariant;
        term->Add(variant);
        std::size_t p = at;
        while (p < end) {
            // The search for ',' can run into a later variant or find nothing, so the result is
            // held to this variant's end.
            const std::size_t partEnd = std::min(variants.find(',', p), end);
            const std::string part = variants.substr(p, partEnd - p);
            const std::size_t c1 = part.find(':');
            // Just the first two colons split a part, so the text may itself hold ':' but not ','
            // or ';', which were cut before.
            const std::size_t c2 = part.find(':', c1 + 1);
            variant->AppendPart(part.substr(c2 + 1).c_str(),
                                static_cast<std::int16_t>(std::stoi(part.substr(0, c1))),
                                static_cast<std::int16_t>(std::stoi(part.substr(c1 + 1, c2))));
            p = partEnd + 1;
        }
        at = end + 1;
    }
    return term;
}

// The Term's variants in the same notation.
inline std::string Variants(const WordForm &term) {
    std::string out;
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        if (i > 0)
            out += ';';
        const TranslationVariant &variant = *term.Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            const VariantPart &part = *variant.Part(j);
            if (j > 0)
                out += ',';
            // The form code is written as stored, offset included: 1005 stays 1005.
            out += std::to_string(part.paradigm) + ":" + std::to_string(part.formCode) + ":" +
                   part.text;
        }
    }
    return out;
}

} // namespace feframework::testing
