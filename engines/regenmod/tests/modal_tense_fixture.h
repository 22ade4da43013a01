// A sentence's order list with one verb group, and the call of the modal and
// tense choice over it.
#pragma once

#include "modal_tense.h"

#include "clause_fixture.h"

#include <array>
#include <string>
#include <vector>

namespace regenmod::testing {

class SentenceFixture : public ClauseFixture {
public:
    SentenceFixture() {
        outCode.fill('0');
        introducer.fill('0');
        call.sentenceStart = 1;
        call.mode = ' ';
        call.mark1 = ' ';
        call.mark2 = ' ';
        call.passOn = ' ';
    }

    // The group's code and its verb entries; the clause runs over the
    // whole sentence but its closing punctuation.
    void Group(const std::string &code, int firstVerb, int lastVerb) {
        groupCode = Code31(code);
        call.firstVerbEntry = static_cast<std::int16_t>(firstVerb);
        call.lastVerbEntry = static_cast<std::int16_t>(lastVerb);
        call.clauseFirst = 1;
        call.clauseLast = static_cast<std::int16_t>(context().orderLength - 1);
        call.searchFirst = 1;
        call.searchLast = static_cast<std::int16_t>(firstVerb - 1);
    }

    void Choose() {
        call.outCode = outCode.data();
        call.groupCode = groupCode.data();
        call.introducerCode = introducer.data();
        ChooseModalAndTense(context(), call);
    }

    // The texts of all items of entries 1..orderLength, in order.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (int k = 1; k <= context().orderLength; ++k)
            for (int item = FirstItemOf(context(), k); item <= LastItemOf(context(), k); ++item)
                texts.push_back(Text(item));
        return texts;
    }

    std::string OutCode() const { return std::string(outCode.data() + 1, 30); }

    ModalTenseCall call;
    std::array<char, kOrderCodeSize> groupCode{};
    std::array<char, kOrderCodeSize> outCode{};
    std::array<char, kOrderCodeSize> introducer{};
};

inline constexpr int kModal = kVerbs + 93;

} // namespace regenmod::testing
