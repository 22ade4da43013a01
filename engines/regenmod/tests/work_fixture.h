// A synthesis context over a fresh work area, and small setters for item
// slots and order entries.
#pragma once

#include "item_services.h"
#include "module_tables.h"
#include "synthesis_context.h"
#include "work_area.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace regenmod::testing {

// The paradigm bounds the rules read (FLEX bounds 15, 16, 17) in tests.
inline constexpr int kNouns = 100;
inline constexpr int kAdjectives = 200;
inline constexpr int kVerbs = 300;

// A code of thirty positions: fill with the given positions set.
inline std::string Code(std::initializer_list<std::pair<int, char>> positions, char fill = ' ') {
    std::string code(30, fill);
    for (const auto &[pos, c] : positions)
        code[static_cast<std::size_t>(pos)] = c;
    return code;
}

// Sets the module's noun, adjective and verb bounds for one test and puts the
// loaded ones back after it.
class ParadigmBounds {
public:
    ParadigmBounds() : saved(Tables().flex.header) {
        Tables().flex.header[15] = kNouns;
        Tables().flex.header[16] = kAdjectives;
        Tables().flex.header[17] = kVerbs;
    }
    ~ParadigmBounds() { Tables().flex.header = saved; }
    ParadigmBounds(const ParadigmBounds &) = delete;
    ParadigmBounds &operator=(const ParadigmBounds &) = delete;

private:
    decltype(Tables().flex.header) saved;
};

struct WorkFixture {
    std::unique_ptr<SynthesisWorkArea> area = std::make_unique<SynthesisWorkArea>();
    std::unique_ptr<SynthesisContext> context = std::make_unique<SynthesisContext>();

    WorkFixture() {
        std::memset(area.get(), 0, sizeof(SynthesisWorkArea));
        context->workArea = area.get();
        for (auto &code : area->codes) {
            code.fill(' ');
            code[0] = 30;
        }
    }
    // Text and pairs 1.. of a slot; the other pairs are cleared.
    void SetItem(int item, const std::string &text,
                 std::initializer_list<std::pair<int, int>> pairs = {}) {
        std::memset(area->texts[item].data(), 0, kSlotTextSize);
        text.copy(area->texts[item].data(), kSlotTextSize - 1);
        area->pairs[item] = {};
        int j = 1;
        for (const auto &[paradigm, form] : pairs)
            area->pairs[item][j++] = {0, static_cast<std::int16_t>(paradigm),
                                      static_cast<std::int16_t>(form)};
    }
    // Code positions from 0 of a slot.
    void SetCode(int item, const std::string &positions) {
        std::memcpy(area->codes[item].data() + 1, positions.data(), positions.size());
    }
    // A chunk of items 1.. given by their codes, each with the fixed text "w#".
    void SetItems(const std::vector<std::string> &codes) {
        context->itemCount = static_cast<std::int16_t>(codes.size());
        for (std::size_t k = 0; k < codes.size(); ++k) {
            SetCode(static_cast<int>(k + 1), codes[k]);
            SetItem(static_cast<int>(k + 1), "w#", {{32000, 0}});
        }
    }
    // Code positions 0..29 of a slot.
    std::string SlotCode(int item) const { return std::string(area->codes[item].data() + 1, 30); }
    std::string Text(int item) const { return area->texts[item].data(); }
    PairTriple Pair(int item, int j) const { return area->pairs[item][j]; }
};

} // namespace regenmod::testing
