/*
 * Serialises the names content and scrambles bytes. PutNamesFile and ReadNamesFile follow one
 * layout: two header texts, the entry and index counts, the entries, the index, then the rule
 * lists, with texts and rule lists led by a 32-bit count. Neither calls ScrambleNames, so a caller
 * with scrambled bytes applies it before reading. Reading goes through one Reader whose position
 * moves forward, and sizes are checked against the bytes left before memory is taken. Damage up to
 * the index empties the content, while damage in the rule lists costs only these.
 */
#include "formats/names_file.h"

#include <cstring>
#include <limits>

namespace tvformats {

namespace {

// The generator of the scrambling: a 32-bit linear congruential sequence from a fixed seed,
// one step per byte, its high byte taken.
constexpr std::uint32_t kNamesSeed = 0x4E414D45u;
constexpr std::uint32_t kMultiplier = 1664525u;
constexpr std::uint32_t kIncrement = 1013904223u;

// Smallest bytes of a name entry (five values and an empty text) and of a rule (an empty
// pattern and no replacements).
constexpr std::size_t kMinEntrySize = 4 * kNameValues + 4;
constexpr std::size_t kMinRuleSize = 8;

void PutInt32(std::vector<std::uint8_t> &out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
}

// The length is stored as a signed 32-bit number, so the text must be shorter than 2^31 bytes.
void PutString(std::vector<std::uint8_t> &out, const std::string &text) {
    PutInt32(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Bounded reads over the bytes: every read fails, taking nothing, when fewer bytes remain
// than it needs.
class Reader {
public:
    explicit Reader(Bytes bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - at_; }

    bool Int32(std::int32_t &value) {
        if (Left() < 4)
            return false;
        std::uint32_t bits = 0;
        // Starts from the highest byte, which stands last, so the bytes 1, 2, 0, 0 give 513.
        for (int k = 3; k >= 0; --k)
            bits = (bits << 8) | bytes_[at_ + static_cast<std::size_t>(k)];
        value = static_cast<std::int32_t>(bits);
        at_ += 4;
        return true;
    }

    // A count from 0 to limit whose elements need at least elementSize bytes each.
    bool Count(std::int32_t limit, std::size_t elementSize, std::int32_t &count) {
        std::int32_t value = 0;
        if (!Int32(value) || value < 0 || value > limit)
            return false;
        // Dividing avoids a product that could overflow: with 20 bytes left and elements of 8, a
        // count of 2 passes and 3 fails. Size 0 skips the test for callers that check later.
        if (elementSize > 0 && static_cast<std::size_t>(value) > Left() / elementSize)
            return false;
        count = value;
        return true;
    }

    bool String(std::string &text) {
        const std::size_t start = at_;
        std::int32_t length = 0;
        // A negative length is refused before the cast, which would make it huge; the position
        // goes back so that the length is not taken either.
        if (!Int32(length) || length < 0 || static_cast<std::size_t>(length) > Left()) {
            at_ = start;
            return false;
        }
        text.assign(reinterpret_cast<const char *>(bytes_.data() + at_),
                    static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return true;
    }

private:
    Bytes bytes_;
    std::size_t at_ = 0;
};

// Fills lists in place as it reads, so after false they hold a partial result that the caller has
// to discard.
bool ReadRuleLists(Reader &reader, std::vector<NameRuleList> &lists) {
    std::int32_t listCount = 0;
    // A list needs at least its name's length and its rule count.
    if (!reader.Count(kMaxNameRuleLists, 8, listCount))
        return false;
    lists.resize(static_cast<std::size_t>(listCount));
    for (NameRuleList &list : lists) {
        std::int32_t ruleCount = 0;
        if (!reader.String(list.name) || !reader.Count(kMaxNameRules, kMinRuleSize, ruleCount))
            return false;
        list.rules.resize(static_cast<std::size_t>(ruleCount));
        for (NameRule &rule : list.rules) {
            std::int32_t replacementCount = 0;
            if (reader.Left() < kMinRuleSize || !reader.String(rule.pattern) ||
                !reader.Count(kMaxNameReplacements, 4, replacementCount))
                return false;
            // Count has already shown that the bytes left can hold this many empty texts, which
            // bounds the memory taken.
            rule.replacements.resize(static_cast<std::size_t>(replacementCount));
            for (std::string &replacement : rule.replacements)
                if (!reader.String(replacement))
                    return false;
        }
    }
    return true;
}

} // namespace

// XOR with the same sequence undoes itself, so one function serves both ways. The sequence
// restarts from the seed on a call, so the bytes must be passed in one piece: a second part handed
// in separately would meet the wrong values.
void ScrambleNames(std::span<std::uint8_t> bytes) {
    std::uint32_t state = kNamesSeed;
    for (std::uint8_t &b : bytes) {
        state = state * kMultiplier + kIncrement;
        b = static_cast<std::uint8_t>(b ^ (state >> 24));
    }
}

void PutNamesFile(std::vector<std::uint8_t> &out, const NamesContent &content) {
    PutString(out, content.header1);
    PutString(out, content.header2);
    PutInt32(out, static_cast<std::int32_t>(content.names.size()));
    // Both counts stand before the entries, since ReadNamesFile checks their combined need first.
    PutInt32(out, static_cast<std::int32_t>(content.index.size()));
    for (const NameRecord &name : content.names) {
        for (std::int32_t value : name.values)
            PutInt32(out, value);
        PutString(out, name.text);
    }
    for (std::int32_t value : content.index)
        PutInt32(out, value);
    PutInt32(out, static_cast<std::int32_t>(content.ruleLists.size()));
    for (const NameRuleList &list : content.ruleLists) {
        PutString(out, list.name);
        PutInt32(out, static_cast<std::int32_t>(list.rules.size()));
        for (const NameRule &rule : list.rules) {
            PutString(out, rule.pattern);
            PutInt32(out, static_cast<std::int32_t>(rule.replacements.size()));
            for (const std::string &replacement : rule.replacements)
                PutString(out, replacement);
        }
    }
}

NamesRead ReadNamesFile(Bytes bytes, NamesContent &content) {
    content = NamesContent{};
    Reader reader(bytes);
    std::int32_t entryCount = 0;
    std::int32_t indexCount = 0;
    constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();
    // The two counts are checked together against what the entries and the index need at
    // the least, before either is sized.
    const bool headerRead = reader.String(content.header1) && reader.String(content.header2) &&
                            reader.Left() >= 8 && reader.Count(kAny, 0, entryCount) &&
                            reader.Count(kAny, 0, indexCount);
    const auto least = [&] {
        // In 64 bits, as the counts may be near 2^31. With 24 bytes as the least entry, 2 entries
        // and 3 index values need 48 + 12 = 60 bytes.
        return static_cast<std::uint64_t>(entryCount) * kMinEntrySize +
               static_cast<std::uint64_t>(indexCount) * 4;
    };
    if (!headerRead || least() > reader.Left()) {
        content = NamesContent{};
        return NamesRead::kDamaged;
    }
    content.names.resize(static_cast<std::size_t>(entryCount));
    for (NameRecord &name : content.names) {
        for (std::int32_t &value : name.values)
            if (!reader.Int32(value)) {
                content = NamesContent{};
                return NamesRead::kDamaged;
            }
        if (!reader.String(name.text)) {
            content = NamesContent{};
            return NamesRead::kDamaged;
        }
    }
    content.index.resize(static_cast<std::size_t>(indexCount));
    for (std::int32_t &value : content.index)
        if (!reader.Int32(value)) {
            content = NamesContent{};
            return NamesRead::kDamaged;
        }
    if (!ReadRuleLists(reader, content.ruleLists)) {
        // The lists may be half filled; the names and the index are whole and stay.
        content.ruleLists.clear();
        return NamesRead::kRuleListsDropped;
    }
    return NamesRead::kRead;
}

} // namespace tvformats
