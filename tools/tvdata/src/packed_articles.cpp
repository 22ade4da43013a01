// Dictionary articles stored packed (the English-French direction's long entries): the
// source's groups and translations as the one translation text a lookup delivers, packed and
// unpacked with the codec of the format, and split back into groups.
#include "tvdata/dictionary.h"

#include "formats/packed_entry.h"

#include <cstring>

namespace tvdata {

namespace {

using tvformats::EntryPair;

// The translations of the article as a lookup joins them: each group's parts joined by "&",
// the group ended by "#"; one pair per part.
void JoinArticle(const DictArticleSource &article, std::string &text,
                 std::vector<EntryPair> &pairs) {
    // Groups {a, b} and {c} give "a&b#c#" and three pairs. An empty group adds neither text nor
    // pair, so it does not survive the way back through SplitText.
    for (const auto &group : article.groups) {
        for (std::size_t k = 0; k < group.size(); ++k) {
            text += group[k].text;
            text += k + 1 == group.size() ? '#' : '&';
            pairs.push_back({static_cast<std::int16_t>(group[k].paradigm),
                             static_cast<std::int16_t>(group[k].form)});
        }
    }
}

// The groups of a joined text: a part ends at "&" (the group goes on) or "#" (it ends).
std::vector<std::vector<DictTranslationSource>> SplitText(std::string_view text,
                                                          std::span<const EntryPair> pairs) {
    // One group is open from the start, and each "#" opens another.
    std::vector<std::vector<DictTranslationSource>> groups(1);
    std::size_t start = 0;
    std::size_t part = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '&' && text[k] != '#') {
            continue;
        }
        DictTranslationSource t;
        // A part beyond the pairs keeps its default paradigm and form.
        if (part < pairs.size()) {
            t.paradigm = static_cast<std::uint16_t>(pairs[part].paradigm);
            t.form = static_cast<std::uint16_t>(pairs[part].formCode);
        }
        t.text = std::string(text.substr(start, k - start));
        groups.back().push_back(std::move(t));
        ++part;
        start = k + 1;
        if (text[k] == '#') {
            groups.emplace_back();
        }
    }
    // Removes the group opened by the final "#", or the first one if the text held no part at all.
    // Text after the last mark belongs to no part and is dropped.
    if (groups.back().empty()) {
        groups.pop_back();
    }
    return groups;
}

std::size_t PartCount(const DictArticleSource &article) {
    std::size_t n = 0;
    for (const auto &group : article.groups) {
        n += group.size();
    }
    return n;
}

} // namespace

// Gives the article as the file holds it: an unchanged copy when no packing is needed, otherwise
// the code, text and pairs of the packed record. The headword text stays as it was.
Status StoredArticle(const DictArticleSource &article, bool packedEntries,
                     DictArticleSource &stored) {
    stored = article;
    if (!packedEntries || !tvformats::EntryNeedsPacking(article.code, PartCount(article))) {
        return Status::Ok();
    }
    std::string text;
    std::vector<EntryPair> pairs;
    JoinArticle(article, text, pairs);
    // A mark inside a translation would look like the end of a part, and SplitText would then cut
    // it in two and shift the pairs after it.
    for (const auto &group : article.groups) {
        for (const DictTranslationSource &t : group) {
            if (t.text.find_first_of("&#") != std::string::npos) {
                return Status::Error("a translation of the packed entry \"" + article.text +
                                     "\" holds \"&\" or \"#\"");
            }
        }
    }
    tvformats::PackedRecord record;
    const std::string why = tvformats::PackEntry(text, pairs, article.code, record);
    if (!why.empty()) {
        return Status::Error("the entry \"" + article.text + "\" cannot be packed: " + why);
    }
    stored.code = record.code;
    // Trims the trailing blanks. For a code of blanks only, the search gives npos, which plus one
    // is 0, so the whole code is erased.
    stored.code.erase(stored.code.find_last_not_of(' ') + 1);
    stored.groups = SplitText(record.translation, record.pairs);
    return Status::Ok();
}

// Returns false, with the article untouched, when it does not read as a packed one; otherwise
// replaces its code and groups with the full ones.
bool UnpackStoredArticle(DictArticleSource &article) {
    std::string text;
    std::vector<EntryPair> pairs;
    JoinArticle(article, text, pairs);
    // The fixed buffers below are filled without further checks, so anything larger has to be
    // turned away here.
    if (pairs.size() > tvformats::kRecordPairs || text.size() > tvformats::kRecordTextLength ||
        article.code.size() > tvformats::kRecordCodeLength) {
        return false;
    }
    // The record a lookup would deliver, without its headword.
    std::uint8_t headword[2] = {0, 0};
    std::uint8_t code[tvformats::kRecordCodeLength];
    // Blanks fill the part of the code field that a shorter code leaves free.
    std::memset(code, ' ', sizeof code);
    std::memcpy(code, article.code.data(), article.code.size());
    std::uint8_t pairBytes[4 * tvformats::kRecordPairs] = {};
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto p = static_cast<std::uint16_t>(pairs[k].paradigm);
        const auto f = static_cast<std::uint16_t>(pairs[k].formCode);
        // Four bytes for each pair, the paradigm and then the form, low byte first: paradigm 258
        // is stored as 2, 1.
        pairBytes[4 * k] = static_cast<std::uint8_t>(p);
        pairBytes[4 * k + 1] = static_cast<std::uint8_t>(p >> 8);
        pairBytes[4 * k + 2] = static_cast<std::uint8_t>(f);
        pairBytes[4 * k + 3] = static_cast<std::uint8_t>(f >> 8);
    }
    std::uint8_t translation[tvformats::kRecordTextLength + 1] = {};
    // The text is preceded by its length, hence the extra byte in the buffer.
    translation[0] = static_cast<std::uint8_t>(text.size());
    std::memcpy(translation + 1, text.data(), text.size());
    const tvformats::EntryRecordView view{headword,  sizeof headword, code,
                                          pairBytes, translation,     sizeof translation};
    tvformats::UnpackedEntry entry{};
    if (tvformats::UnpackEntry(view, entry) != tvformats::UnpackResult::Unpacked) {
        return false;
    }
    DictArticleSource unpacked = article;
    std::string fullCode(entry.code, tvformats::kPackedCodeSize - 1);
    fullCode.erase(fullCode.find_last_not_of(' ') + 1);
    unpacked.code = fullCode;
    const std::string_view fullText(entry.translation);
    std::size_t parts = 0;
    for (const char c : fullText) {
        // Each mark ends one part, so "a&b#c#" counts 3. The count tells how many entries of the
        // fixed pair array are in use, and the minimum below keeps the span inside that array.
        parts += c == '&' || c == '#' ? 1 : 0;
    }
    unpacked.groups =
        SplitText(fullText, std::span(entry.pairs, std::min(parts, tvformats::kPackedPairs)));
    // Only what packs again to the same article reads back as packed.
    DictArticleSource again;
    // An ordinary article might happen to unpack to something. Packing the result again and
    // comparing code, groups, pairs and texts rules out one that would not be stored in this form.
    if (!StoredArticle(unpacked, true, again) || again.code != article.code ||
        again.groups.size() != article.groups.size()) {
        return false;
    }
    for (std::size_t g = 0; g < again.groups.size(); ++g) {
        if (again.groups[g].size() != article.groups[g].size()) {
            return false;
        }
        for (std::size_t k = 0; k < again.groups[g].size(); ++k) {
            const DictTranslationSource &a = again.groups[g][k];
            const DictTranslationSource &b = article.groups[g][k];
            if (a.paradigm != b.paradigm || a.form != b.form || a.text != b.text) {
                return false;
            }
        }
    }
    // Replaced only after every comparison has passed, so the false returns above leave the
    // caller's article as it was.
    article = std::move(unpacked);
    return true;
}

} // namespace tvdata
