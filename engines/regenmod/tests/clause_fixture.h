// An order list over a fresh work area: each entry covers one or more items,
// with its code (thirty positions, '0' where not given, position 28 blank as
// in a finished code) copied into the work-area codes of its items.
#pragma once

#include "verb_group_state.h"

#include "work_fixture.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace regenmod::testing {

struct ItemSpec {
    std::string text;
    std::vector<std::pair<int, int>> pairs;
};

class ClauseFixture {
public:
    ClauseFixture() { context().orderCodes[0].fill('0'); }

    SynthesisContext &context() { return *work.context; }

    // The code of thirty positions: '0' except the given ones; 28 blank.
    static std::string EntryCode(std::initializer_list<std::pair<int, char>> positions) {
        std::string code(30, '0');
        code[28] = ' ';
        for (const auto &[pos, c] : positions)
            code[static_cast<std::size_t>(pos)] = c;
        return code;
    }

    // Appends an entry; returns its number.
    int Add(const std::string &code, std::vector<ItemSpec> items) {
        SynthesisContext &c = context();
        const int entry = ++c.orderLength;
        for (const ItemSpec &item : items) {
            ++nextItem;
            std::vector<std::pair<int, int>> pairs = item.pairs;
            work.SetItem(nextItem, item.text, {});
            int j = 1;
            for (const auto &[paradigm, form] : pairs)
                work.area->pairs[nextItem][j++] = {0, static_cast<std::int16_t>(paradigm),
                                                   static_cast<std::int16_t>(form)};
            work.SetCode(nextItem, code);
        }
        c.orderItems[entry] = static_cast<std::int16_t>(nextItem);
        auto &target = c.orderCodes[entry];
        target.fill('0');
        target[0] = 0;
        code.copy(target.data() + 1, 30);
        c.itemCount = static_cast<std::int16_t>(nextItem);
        // The end entry after the last.
        c.orderItems[entry + 1] = 0;
        c.orderCodes[entry + 1].fill('0');
        return entry;
    }
    int Add(const std::string &code, const std::string &text,
            std::vector<std::pair<int, int>> pairs = {}) {
        return Add(code, std::vector<ItemSpec>{{text, std::move(pairs)}});
    }

    char Pos(int entry, int pos) { return EntryPos(context(), entry, pos); }
    std::string Text(int item) const { return work.Text(item); }
    std::string FirstText(int entry) { return work.Text(FirstItemOf(context(), entry)); }
    std::string LastText(int entry) { return work.Text(LastItemOf(context(), entry)); }
    PairTriple Pair(int item, int j) const { return work.Pair(item, j); }

    // A 31-byte code (byte 0 unused) from thirty positions.
    static std::array<char, kOrderCodeSize> Code31(const std::string &positions) {
        std::array<char, kOrderCodeSize> code{};
        code.fill('0');
        code[0] = 0;
        positions.copy(code.data() + 1, 30);
        return code;
    }

    ParadigmBounds bounds;
    WorkFixture work;
    int nextItem = 0;
};

inline constexpr int kBe = kVerbs + 70;
inline constexpr int kHave = kVerbs + 30;
inline constexpr int kDo = kVerbs + 22;

} // namespace regenmod::testing
