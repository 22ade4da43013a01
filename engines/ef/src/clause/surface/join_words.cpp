// The carrying of join words: a preposition or conjunction that ends an item's translation
// ("de", "à", "que", "si" ...) goes in front of the next item's text, where the contraction
// table finds it beside the word it contracts or elides with ("de" + "le arbre").
#include "clause/surface/contraction.h"

#include "clause/surface/french_surface.h"
#include "frame/data_files.h"
#include "frame/variant_table.h"
#include "lexical/lexical_services.h"
#include "platform/oem_literal.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {
namespace {

constexpr std::int16_t kLiteral = 32000;
constexpr std::size_t kTextLimit = 86;
constexpr char kJoinBlank = '\x01';
constexpr char kJoinApostrophe = '\x02';

constexpr auto kA = platform::oem850("à#");
constexpr auto kUntil = platform::oem850("jusqu'à#");
// The join words in the order they are tried; the first four are prepositions, which may be
// carried past an opening quote or bracket. The quote entry (a text that never ends an item)
// marks where the prepositions end.
constexpr std::size_t kPrepositionEntries = 4;
constexpr std::array<std::string_view, 10> kJoinWords = {
    kA.view(), "de#", "du#", kUntil.view(), "\"", "quoique#", "que#", "qui#", "si#", "puisque#",
};

bool IsSeparator(char c) {
    return c == kJoinBlank || c == kJoinApostrophe || c == ' ' || c == '#' || c == '&';
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The item's last word with its '#'.
std::string LastWord(const char *text) {
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return {};
    std::size_t p = length - 1;
    while (p > 0 && !IsSeparator(text[p - 1]))
        --p;
    return std::string(text + p);
}

// Every '#'-group of the text ends in the word at a word boundary.
bool EveryGroupEndsWith(std::string_view text, std::string_view word) {
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('#', from);
        if (end == std::string_view::npos)
            return false;
        const std::string_view group = text.substr(from, end + 1 - from);
        if (!EndsWith(group, word))
            return false;
        if (group.size() > word.size() && !IsSeparator(group[group.size() - word.size() - 1]))
            return false;
        from = end + 1;
    }
    return true;
}

int FilledPairs(const SentenceItem &item) {
    int n = 0;
    while (n < feframework::kRecordPairs && item.paradigms[n] != 0)
        ++n;
    return n;
}

// Takes the word's letters out of every group of the item that ends in it; a part left empty
// loses its pair, a part with text left becomes literal.
void RemoveWord(SentenceItem &item, std::string_view word) {
    const std::string letters(word.substr(0, word.size() - 1));
    std::string text = item.text;
    for (std::size_t h = text.find('#'); h != std::string::npos; h = text.find('#', h + 1)) {
        if (h < letters.size())
            continue;
        const std::size_t start = h - letters.size();
        if (text.compare(start, letters.size(), letters) != 0 ||
            (start > 0 && !IsSeparator(text[start - 1])))
            continue;
        text.erase(start, letters.size());
        h = start;
        while (h > 0 && (text[h - 1] == ' ' || text[h - 1] == kJoinBlank ||
                         text[h - 1] == kJoinApostrophe)) {
            text.erase(h - 1, 1);
            --h;
        }
        int after = 0;
        for (std::size_t q = h; q < text.size(); ++q)
            after += text[q] == '#' || text[q] == '&' ? 1 : 0;
        const int part = FilledPairs(item) - after;
        if (part < 0 || part >= feframework::kRecordPairs)
            continue;
        if (h > 0 && (text[h - 1] == '&' || text[h - 1] == '#')) {
            text.erase(h - 1, 1);
            --h;
            for (int l = part; l < feframework::kRecordPairs - 1 && item.paradigms[l] != 0; ++l) {
                item.paradigms[l] = item.paradigms[l + 1];
                item.formCodes[l] = item.formCodes[l + 1];
            }
            item.paradigms[feframework::kRecordPairs - 1] = 0;
            item.formCodes[feframework::kRecordPairs - 1] = 0;
        } else {
            item.paradigms[part] = kLiteral;
            item.formCodes[part] = 0;
        }
    }
    std::strncpy(item.text, text.c_str(), sizeof item.text - 1);
    item.text[sizeof item.text - 1] = '\0';
}

bool IsOpeningMark(const SentenceItem &item) {
    const char c = item.text[0];
    return std::strchr("{([\"'", c) != nullptr && c != '\0' && item.text[1] == '#' &&
           item.text[2] == '\0' && item.code[0] == c;
}

enum class Carry { None, Made, End };

// "ce" or "cela" before a form of "être" (verb base + 100) elides into that group ("c'est");
// true when some group of the next item takes it.
bool JoinDemonstrative(TranslationContext &context, feframework::VariantTable &next,
                       const std::string &word, std::int16_t paradigm, std::int16_t slot) {
    const std::int16_t etre = static_cast<std::int16_t>(Tables().bounds.verbBase + 100);
    const std::string bare = word.substr(0, word.size() - 1);
    char rendered[feframework::kText86 + 1] = {};
    BuildEnglishWordForm(context, bare.c_str(), paradigm, slot, rendered, 0);
    const bool cela = std::strcmp(rendered, "cela") == 0;
    bool any = false;
    for (int k = 0; k >= 0 && k < next.PartCount(); k = next.NextGroup(k)) {
        bool auxiliary = false;
        for (int z = k; z <= next.GroupLastPart(k); ++z)
            auxiliary = auxiliary || next.parts[z].paradigm == etre;
        any = any || auxiliary;
        const feframework::VariantTablePart &first = next.parts[k];
        const char *prefix = "ce\x01";
        if (cela && !auxiliary)
            prefix = "cela\x01";
        else if (BeginsWithConsonant(context, first.text[0], first.paradigm, first.formCode) == 0)
            prefix = "c\x02";
        next.InsertPartText(k, prefix, 0);
    }
    return any;
}

// The text with the joining blanks that end a literal part taken away: a word put in front
// of an empty fixed text ("de" before the empty article of a possessive owner, "de" + byte 1
// + '#') ends its group, and is carried like a word of its own. The empty word "@" before
// such a word in the same part stands for nothing and goes too ("@de" + byte 1 + '#'). A
// dictionary word's part keeps its text: an empty one is the word's stem.
std::string WithoutTrailingJoinBlanks(const SentenceItem &item) {
    std::string out;
    int part = 0;
    bool partStart = true;
    const auto literal = [&] {
        return part < feframework::kRecordPairs && item.paradigms[part] == kLiteral;
    };
    for (std::size_t k = 0; k < sizeof item.text && item.text[k] != '\0'; ++k) {
        const char c = item.text[k];
        if (c == '#' || c == '&') {
            if (literal())
                while (!out.empty() && out.back() == kJoinBlank)
                    out.pop_back();
            ++part;
        }
        const char next = k + 1 < sizeof item.text ? item.text[k + 1] : '\0';
        if (partStart && c == '@' && next != '\0' && !IsSeparator(next) && literal()) {
            partStart = false;
            continue;
        }
        partStart = c == '#' || c == '&';
        out += c;
    }
    return out;
}

// The item's text without joining blanks at its group ends, once a word is taken out of it.
void TidyGroupEnds(SentenceItem &item) {
    const std::string tidy = WithoutTrailingJoinBlanks(item);
    std::memcpy(item.text, tidy.c_str(), tidy.size() + 1);
}

Carry CarryFrom(TranslationContext &context, int i) {
    SentenceItems &items = *context.sentenceItems;
    SentenceItem &item = items[static_cast<std::size_t>(i)];
    verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    const std::string w = LastWord(WithoutTrailingJoinBlanks(item).c_str());
    const int pairs = FilledPairs(item);
    const std::int16_t lastParadigm = pairs > 0 ? item.paradigms[pairs - 1] : 0;
    const std::int16_t lastSlot = pairs > 0 ? item.formCodes[pairs - 1] : 0;

    bool carry = false;
    bool preposition = true;
    std::string carried;
    for (std::size_t e = 0; e < kJoinWords.size(); ++e) {
        if (e == kPrepositionEntries)
            preposition = false;
        if (w == kJoinWords[e]) {
            carried = w.substr(0, w.size() - 1) + kJoinBlank;
            carry = EveryGroupEndsWith(WithoutTrailingJoinBlanks(item), w);
            break;
        }
    }

    int n = i + 1;
    bool quote = false;
    for (; n <= context.itemCount; ++n) {
        const SentenceItem &k = items[static_cast<std::size_t>(n)];
        if (k.paradigms[0] != kLiteral)
            break;
        if (std::strcmp(k.text, "#") == 0 || std::strcmp(k.text, "@#") == 0)
            continue;
        if (IsOpeningMark(k)) {
            if (preposition)
                continue;
            quote = true;
        }
        break;
    }
    if (n > context.itemCount)
        return Carry::End;
    SentenceItem &target = items[static_cast<std::size_t>(n)];
    if (target.code[0] == '.' || target.code[0] == ',' || quote)
        return Carry::None;
    const FlexBounds &bounds = Tables().bounds;
    const bool je = lastParadigm == bounds.verbBase + 190 && lastSlot == 1 &&
                    (target.code[0] == 'i' || target.code[0] == 'v');
    const bool demonstrative = (w == "ce#" || w == "cela#") && lastSlot == 1;
    if (!carry && !je && !demonstrative)
        return Carry::None;
    feframework::VariantTable next = NewVariantTable();
    LoadItemVariantTable(context, next, n);
    if (!preposition && next.GroupMarkers(0, true)[0] != '\0')
        return Carry::None;

    if (carry && w == "de#" && w != WithoutTrailingJoinBlanks(item) && item.code[0] == 'p' &&
        std::strncmp(target.text, "des\x01", 4) == 0) {
        // "près de" before "des arbres": the article already says "de".
        TidyGroupEnds(item);
        RemoveWord(item, w);
        return Carry::None;
    }
    if (je) {
        carried = std::string("je") + kJoinBlank;
        carry = true;
    } else if (((w == "ce#" &&
                 (lastParadigm == bounds.adjectiveBase + 22 ||
                  lastParadigm == bounds.nounBase + 3 || lastParadigm == bounds.verbBase + 198)) ||
                w == "cela#") &&
               lastSlot == 1 && (next.parts[0].paradigm != kLiteral || next.PartCount() > 1)) {
        carried.clear();
        carry = false;
        if (JoinDemonstrative(context, next, w, lastParadigm, lastSlot)) {
            next.Store(target.text, target.paradigms, target.formCodes);
            carry = true;
        }
    }
    if (!carry)
        return Carry::None;
    if (carried.size() + std::strlen(target.text) >= kTextLimit)
        return Carry::None;
    TidyGroupEnds(item);
    if (target.code[0] == 'v') {
        verbgroup::PrefixGroupTexts(context, n, carried.c_str(), 0);
    } else {
        if (next.InsertPartText(0, carried.c_str(), 0) == 0 ||
            next.Store(target.text, target.paradigms, target.formCodes) == 0)
            return Carry::None;
    }
    RemoveWord(item, w);
    return Carry::Made;
}

} // namespace

void CarryJoinWords(TranslationContext &context) {
    if (context.sentenceItems == nullptr)
        return;
    const int count = std::min<int>(context.itemCount, kSentenceItemSlots - 1);
    // Every carry takes a word out of item i, so the same item is looked at again until none
    // is left to carry; the number of rounds is bounded all the same.
    int rounds = 0;
    for (int i = 1; i < count;) {
        const Carry result = CarryFrom(context, i);
        if (result == Carry::End)
            return;
        if (result == Carry::Made && ++rounds < feframework::kRecordPairs * 4)
            continue;
        rounds = 0;
        ++i;
    }
}

} // namespace efxlat
