/*
 * Turns the translated items of a chunk into the output text held by the context. AssembleOutput
 * strips markers from each item, cuts its text at '&' and '#' into parts, renders them through the
 * rules' word-form callback, adds quotes and capitals, and appends them to a buffer that grows in
 * blocks. The end of the text is assemblyLength, not a zero byte. Each written item also gets an
 * alignment in the position map, so later edits go through ReplaceOutputText, which shifts the map
 * along with the text.
 */
#include "feframework/output_assembly.h"

#include "feframework/context.h"
#include "feframework/output_formation.h"
#include "feframework/word_items.h"

#include "alphakit/alphakit.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace feframework {

namespace {

constexpr std::uint32_t kFrench = vocab32::kFrenchTextLanguage;
constexpr unsigned char kEllipsisClass = 0xE9;
constexpr unsigned char kNoCapitalMark = 0xEB;
// Part numbers index an item's paradigms and forms, so text beyond the tenth part is dropped.
constexpr int kMostParts = 10;
constexpr char kOpeningChars[] = "\"('[{<\xDB\xB4\xC3\xB2\xC1\xD8\xBB*+";
constexpr char kItemQuoteChars[] = "\"'({}[])<>";
constexpr char kNoBlankAfter[] = "({[";
constexpr char kCommaFollowers[] = ",.;:!?";
constexpr char kCapitalMarks[] = "LS1KC2";

// Zero matches no set, so a terminator or an out-of-range 0 can be passed without a check.
bool In(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}
bool IsSentenceEnd(unsigned char c) {
    return c == '.' || c == '?' || c == '!' || c == kEllipsisClass;
}
bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One word of an item, filled in stages: CutParts sets the text, codes and separator,
// WriteSeparators sets written, and Render sets rendering and byteAt. The quote and capital steps
// then change rendering in place.
struct RenderedPart {
    std::string text;
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
    char separator = 0;  // '&', '#', or 0 when the text ended without one
    std::string written; // the separator as it is written
    std::string rendering;
    int byteAt = -1; // where a 01 or 02 byte stood in the rendering
};

// The part (0-based) that holds text position i: the separators before it.
int PartOfPosition(const char *text, int i) {
    int part = 0;
    for (int p = 0; p < i; ++p)
        part += (text[p] == '&' || text[p] == '#') ? 1 : 0;
    return part;
}

// Marker characters at the start of a word are taken off before the words are rendered.
void RemoveMarkers(const OutputRules &rules, OutputItem &item, bool quoted) {
    const auto c0 = static_cast<unsigned char>(item.code[0]);
    if (!rules.stripsMarkers(item))
        return;
    char *t = item.text;
    // A punctuation item holds its mark as its class letter: "!" and "?" are the words. So is
    // a text of one marker character and nothing else (the "$" of an amount): no word follows
    // for it to mark, and removing it would lose the user's character. A coded part's text is
    // its stem, and a stem of a marker alone («sa» "her": the ending is the word) loses it.
    const bool alone =
        t[0] != 0 && (t[1] == '#' || t[1] == 0) && item.paradigms[0] == kLiteralParadigm;
    if (alone && (static_cast<unsigned char>(t[0]) == c0 ||
                  rules.isMarker(static_cast<unsigned char>(t[0]))))
        return;
    // Each deletion shifts the text and can make a new marker stand at a word start, so the scan
    // begins again. It ends because every further round follows a deletion that shortened the
    // text.
    for (bool again = true; again;) {
        again = false;
        const int length = static_cast<int>(std::strlen(t));
        for (int i = 0; i < length && !again; ++i) {
            const auto c = static_cast<unsigned char>(t[i]);
            if (!rules.isMarker(c))
                continue;
            // A word starts at the beginning of the text or after '#', a blank or a 01 or 02 byte,
            // and in quoted items also after a quote or bracket. A marker right after '&'
            // therefore stays.
            const auto before = i == 0 ? 0 : static_cast<unsigned char>(t[i - 1]);
            if (i > 0 && before != '#' && before != ' ' && before != 1 && before != 2 &&
                !(quoted && In(kItemQuoteChars, before)))
                continue;
            const auto next = static_cast<unsigned char>(t[i + 1]);
            if (quoted && In(kItemQuoteChars, c))
                continue;
            if (i > 0 && rules.isSeparating(next))
                continue;
            if (c == '(' && next == '&' && t[i + 2] == ')')
                continue;
            // A doubled marker is ordinary text: the first stays because of this test, the second
            // because it does not stand at a word start.
            if (next == c)
                continue;
            const int part = PartOfPosition(t, i);
            const bool literal = part < kMostParts && item.paradigms[part] == kLiteralParadigm;
            const bool coded = part < kMostParts && !literal;
            // A marker goes only if something it can mark follows. For a coded part the end of the
            // text is enough, as the ending will supply the word; a literal part needs at least a
            // separator there.
            const bool deleted = IsAsciiLetter(next) || rules.isMarker(next) ||
                                 (next >= '0' && next <= '9') || rules.isSeparating(next) ||
                                 next == '@' || ((next == '&' || next == '#') && literal) ||
                                 ((next == '&' || next == '#' || next == 0) && coded);
            if (deleted) {
                // The count of length - i bytes includes the terminator.
                std::memmove(t + i, t + i + 1, static_cast<std::size_t>(length - i));
                again = true;
            }
        }
    }
}

// An empty stretch before a separator still makes a part, which keeps part numbers in step with
// the item's paradigms and forms. "a#b" gives a with '#' and b with 0, while "a#" gives just one
// part.
std::vector<RenderedPart> CutParts(const OutputItem &item) {
    std::vector<RenderedPart> parts;
    const char *t = item.text;
    std::string current;
    for (const char *p = t;; ++p) {
        if (*p == '&' || *p == '#' || *p == 0) {
            if (*p == 0 && current.empty())
                break;
            if (parts.size() == kMostParts)
                break;
            RenderedPart part;
            part.text = current.substr(0, kTranslationLength);
            part.paradigm = item.paradigms[parts.size()];
            part.formCode = item.forms[parts.size()];
            part.separator = *p;
            parts.push_back(std::move(part));
            current.clear();
            if (*p == 0)
                break;
        } else {
            current += *p;
        }
    }
    return parts;
}

// The groups of the parts: [first, last] each.
std::vector<std::pair<int, int>> Groups(const std::vector<RenderedPart> &parts) {
    std::vector<std::pair<int, int>> groups;
    groups.reserve(parts.size());
    int start = 0;
    // A group is one alternative, made of the words that '&' joins, and ends at '#' or at the last
    // part. "a&b#c" gives [0,1] and [2,2].
    for (int k = 0; k < static_cast<int>(parts.size()); ++k)
        if (parts[k].separator != '&' || k + 1 == static_cast<int>(parts.size())) {
            groups.emplace_back(start, k);
            start = k + 1;
        }
    return groups;
}

// Keeps the first of two equal groups. Text and paradigm are compared but not the form code, so
// alternatives that differ only in form count as repeats. The groups are rebuilt after each erase
// because their indexes no longer fit.
void DropRepeatedGroups(std::vector<RenderedPart> &parts) {
    for (bool again = true; again;) {
        again = false;
        const auto groups = Groups(parts);
        for (std::size_t g = 0; g < groups.size() && !again; ++g)
            for (std::size_t h = g + 1; h < groups.size() && !again; ++h) {
                const int size = groups[g].second - groups[g].first;
                if (groups[h].second - groups[h].first != size)
                    continue;
                bool alike = true;
                for (int j = 0; j <= size && alike; ++j) {
                    const RenderedPart &a = parts[groups[g].first + j];
                    const RenderedPart &b = parts[groups[h].first + j];
                    alike = a.text == b.text && a.paradigm == b.paradigm;
                }
                if (alike) {
                    parts.erase(parts.begin() + groups[h].first,
                                parts.begin() + groups[h].second + 1);
                    again = true;
                }
            }
    }
}

// Sets the alternatives after the first in brackets: "a#b#c#" is written as a(b,c), the three '#'
// becoming "(", "," and ")". A single group gets a blank instead. This has to follow
// DropRepeatedGroups, since the choice depends on how many groups remain.
void WriteSeparators(std::vector<RenderedPart> &parts) {
    const auto groups = Groups(parts);
    int group = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        RenderedPart &part = parts[k];
        if (part.separator == '&') {
            part.written = " ";
        } else if (part.separator == '#') {
            // Parts that begin with '@' open or close no bracket, yet they still count as a group
            // for the ones that follow.
            if (!part.text.empty() && part.text[0] == '@')
                part.written = part.text == "@" ? "" : " ";
            else if (groups.size() == 1)
                part.written = " ";
            else if (group == 0)
                part.written = "(";
            else if (group + 1 == static_cast<int>(groups.size()))
                part.written = ")";
            else
                part.written = ",";
            ++group;
        } else {
            part.written = " ";
        }
    }
}

void Render(ContextBase &context, const OutputRules &rules, RenderedPart &part, bool quoted) {
    const std::string &t = part.text;
    if (t == "@") {
        part.rendering.clear();
        return;
    }
    // In a quoted item, one character followed by '@' stands for that character alone, without a
    // word form.
    if (quoted && t.size() == 2 && t[1] == '@') {
        part.rendering = t.substr(0, 1);
        return;
    }
    std::size_t from = 0;
    while (from < 2 && from < t.size() && t[from] == ' ')
        ++from;
    const std::string base = t.substr(from);
    if (part.paradigm != kLiteralParadigm) {
        char word[kText86 + 1];
        rules.wordForm(context, base.c_str(), part.paradigm, part.formCode, word, 0);
        part.rendering = word;
    } else {
        part.rendering = base;
    }
    // The word form may bring a leading blank of its own; for literal text this removes a third
    // blank after the two skipped above.
    if (!part.rendering.empty() && part.rendering[0] == ' ')
        part.rendering.erase(0, 1);
    for (std::size_t i = 0; i < part.rendering.size(); ++i) {
        char &c = part.rendering[i];
        // The bytes become a blank or an apostrophe, after which nothing tells them from ordinary
        // ones. The first position is kept so that ApplyCapitalMarks can start behind it: "l", 02,
        // "eau" becomes "l'eau" with byteAt 1.
        if (c == '\x01' || c == '\x02') {
            if (part.byteAt < 0)
                part.byteAt = static_cast<int>(i);
            c = c == '\x01' ? ' ' : '\'';
        }
    }
}

void UpperFirstLetter(const ContextBase &context, const OutputRules &rules, std::string &text,
                      std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsOemAlpha(kFrench, c) != 0) {
            text[i] = static_cast<char>(rules.toUpper(context, c));
            return;
        }
    }
}

void UpperAllLetters(const ContextBase &context, const OutputRules &rules, std::string &text,
                     std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i)
        text[i] = static_cast<char>(rules.toUpper(context, static_cast<unsigned char>(text[i])));
}

bool HasWordCapitals(const OutputItem &item) {
    return In("CK2", static_cast<unsigned char>(item.code[29]));
}

// An item next to this one (literal items passed over) that also has 'C', 'K' or '2'.
bool NeighbourHasWordCapitals(const ContextBase &context, const OutputRules &rules,
                              std::int32_t k) {
    for (int step : {-1, 1}) {
        for (std::int32_t j = k + step; j >= 1 && j <= context.itemCount; j += step) {
            // This is the item as the rules read it, without the changes AssembleOutput makes to
            // its own copy, such as the blanked mark of a "00" item.
            const OutputItem other = rules.readItem(context, j);
            if (HasWordCapitals(other))
                return true;
            if (other.paradigms[0] != kLiteralParadigm)
                break;
        }
    }
    return false;
}

// 'C' and '2' raise whole parts, the other marks only a first letter. 'K', 'C' and '2' apply to
// every part, 'L' and 'S' to the first part and the carrier unless everyPart holds, and '1' to the
// first part at the start of the chunk or after a sentence end.
void ApplyCapitalMarks(const ContextBase &context, const OutputRules &rules, const OutputItem &item,
                       std::int32_t k, bool afterSentenceEnd, std::vector<RenderedPart> &parts) {
    const auto mark = static_cast<unsigned char>(item.code[29]);
    if (!In(kCapitalMarks, mark) || parts.empty())
        return;
    // The carrier is the first part with a 01 or 02 byte. What stands before that byte keeps its
    // case, so "l'eau" with mark 'L' becomes "l'Eau".
    int carrier = -1;
    for (std::size_t j = 0; j < parts.size() && carrier < 0; ++j)
        if (parts[j].byteAt >= 0)
            carrier = static_cast<int>(j);
    const bool neighbour = HasWordCapitals(item) && NeighbourHasWordCapitals(context, rules, k);
    const bool everyPart =
        item.code[27] == '/' || item.code[27] == '\\' ||
        (mark == 'L' && (context.host.optionWord & kOptionKeepAlternatives) != 0);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        std::string &r = parts[j].rendering;
        std::size_t start = 0;
        if (carrier >= 0 && static_cast<int>(j) < carrier)
            start = r.size();
        else if (static_cast<int>(j) == carrier)
            start = static_cast<std::size_t>(parts[j].byteAt) + 1;
        // Next to another item with word capitals the short word in front is raised too: mark 'C'
        // gives "L'EAU" there, but "l'EAU" when the item stands alone.
        if (start > 0 && neighbour)
            start = 0;
        bool applies = true;
        if (mark == 'L' || mark == 'S')
            applies = j == 0 || static_cast<int>(j) == carrier || everyPart;
        else if (mark == '1')
            applies = j == 0 && (k == 1 || afterSentenceEnd);
        if (!applies)
            continue;
        if (mark == 'C' || mark == '2')
            UpperAllLetters(context, rules, r, start);
        else
            UpperFirstLetter(context, rules, r, start);
    }
}

bool EndsWithBlank(const ContextBase &context) {
    const std::int32_t n = context.output.assemblyLength;
    return n > 0 && context.outputText[n - 1] == ' ';
}

// Appends the text, growing the buffer until it fits; false (nothing written) when it cannot.
bool Append(ContextBase &context, const char *text, std::size_t n) {
    OutputState &out = context.output;
    // GrowOutputBuffer adds one block at a time, so a long text may need several rounds.
    while (static_cast<std::int64_t>(out.assemblyLength) + static_cast<std::int64_t>(n) >
           out.outputCapacity)
        if (!GrowOutputBuffer(context))
            return false;
    std::memcpy(context.outputText.get() + out.assemblyLength, text, n);
    out.assemblyLength += static_cast<std::int32_t>(n);
    return true;
}

void DropLastBlank(ContextBase &context) {
    if (EndsWithBlank(context))
        --context.output.assemblyLength;
}

// A part with an empty rendering is skipped together with its separator. Unless they end as empty
// text, separators leave a blank behind the item, and the next item takes it back if it starts
// with closing punctuation.
void WriteParts(ContextBase &context, const OutputRules &rules, const OutputItem &item,
                const std::vector<RenderedPart> &parts, std::int32_t &firstWritten) {
    const bool braces = (context.host.optionWord & kOptionBraceMarks) != 0;
    const std::int32_t leading = context.chunk.leadingBlanks;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const RenderedPart &part = parts[j];
        if (part.rendering.empty())
            continue;
        const auto first = static_cast<unsigned char>(part.rendering[0]);
        const std::int32_t n = context.output.assemblyLength;
        // Comparing with leading protects the blanks that open the chunk. A full stop pulls back
        // the blank only when the item itself is a full stop, so a word such as ".5" keeps its
        // distance.
        if ((In(rules.noBlankBefore, first) || (first == '.' && item.code[0] == '.')) &&
            EndsWithBlank(context) && n > leading)
            DropLastBlank(context);
        const std::int32_t m = context.output.assemblyLength;
        if (m >= 2 && context.outputText[m - 1] == ' ' &&
            In(kNoBlankAfter, context.outputText[m - 2]) && m > leading)
            DropLastBlank(context);
        // Taken after the blanks are dropped, so the alignment starts at the part's first
        // character.
        const std::int32_t at = context.output.assemblyLength;
        if (!Append(context, part.rendering.data(), part.rendering.size()))
            continue;
        if (firstWritten < 0)
            firstWritten = at;
        std::string separator = part.written;
        if (braces)
            separator = separator == "("   ? "{*"
                        : separator == ")" ? "*}"
                        : separator == "," ? ";"
                                           : separator;
        // Only a blank separator already sets the next item apart; ")" becomes ") ", and an empty
        // separator becomes a blank.
        if (j + 1 == parts.size() && separator != " ")
            separator += ' ';
        Append(context, separator.data(), separator.size());
    }
}

void RemoveAt(ContextBase &context, std::int32_t position, std::int32_t n) {
    ReplaceOutputText(context, position, n, "");
}

// Double quotes open and close in turn: an opening one loses the blanks after it (unless
// they end the text), a closing one those before it.
void TightenDoubleQuotes(ContextBase &context) {
    const std::int32_t leading = context.chunk.leadingBlanks;
    bool open = false;
    for (std::int32_t i = leading; i < context.output.assemblyLength; ++i) {
        if (context.outputText[i] != '"')
            continue;
        if (!open) {
            std::int32_t n = 0;
            while (i + 1 + n < context.output.assemblyLength &&
                   context.outputText[i + 1 + n] == ' ')
                ++n;
            // Blanks that run to the end of the text stay, as no quoted word follows them yet.
            if (n > 0 && i + 1 + n < context.output.assemblyLength)
                RemoveAt(context, i + 1, n);
        } else {
            while (i > leading && context.outputText[i - 1] == ' ') {
                RemoveAt(context, i - 1, 1);
                // The quote moves left with every blank removed, and i must follow it or the scan
                // would skip a character.
                --i;
            }
        }
        open = !open;
    }
}

// The order matters: quotes, then dashes, then double blanks, then commas, and last the final
// blank. Removing a comma or a blank at a quote changes what stands side by side, and the final
// step expects at most the blank left by the last separator.
void CleanUp(ContextBase &context, const OutputRules &rules) {
    const std::int32_t leading = context.chunk.leadingBlanks;
    // Positions outside the text read as 0, which equals none of the characters tested, so the
    // loops may look one or two places past either end.
    const auto at = [&](std::int32_t i) -> unsigned char {
        return i >= 0 && i < context.output.assemblyLength ? context.outputText[i] : 0;
    };
    if (rules.pairsDoubleQuotes)
        TightenDoubleQuotes(context);
    // A dash or slash with a blank on one side only loses it; the leading blanks stay.
    for (std::int32_t i = 0; i < context.output.assemblyLength; ++i) {
        if (at(i) != '-' && at(i) != '/')
            continue;
        const bool left = i - 1 >= leading && at(i - 1) == ' ';
        const bool right = at(i + 1) == ' ';
        // "a -b" and "a- b" both become "a-b", while "a - b" keeps its blanks.
        if (left && !right) {
            RemoveAt(context, i - 1, 1);
            // A dash right after the leading blanks keeps the blank behind it, as in a list entry:
            // with one leading blank, " - mot" stays as it is.
            --i;
        } else if (right && !left && !(i - 1 >= 0 && i - 1 < leading && at(i - 1) == ' ')) {
            RemoveAt(context, i + 1, 1);
        }
    }
    // The index stays put after a removal, so three blanks shrink to one. Starting at leading
    // leaves the opening blanks alone.
    for (std::int32_t i = leading; i + 1 < context.output.assemblyLength;) {
        if (at(i) == ' ' && at(i + 1) == ' ')
            RemoveAt(context, i, 1);
        else
            ++i;
    }
    for (std::int32_t i = 0; i < context.output.assemblyLength;) {
        // A comma gives way to the punctuation after it: "a,." and "a, ." both become "a.", and
        // ",," becomes a single comma.
        if (at(i) == ',' && In(kCommaFollowers, at(i + 1)))
            RemoveAt(context, i, 1);
        else if (at(i) == ',' && at(i + 1) == ' ' && In(kCommaFollowers, at(i + 2)))
            RemoveAt(context, i, 2);
        else
            ++i;
    }
    // The blank after the last item; never one of the leading blanks.
    if (context.output.assemblyLength > leading && EndsWithBlank(context))
        RemoveAt(context, context.output.assemblyLength - 1, 1);
}

} // namespace

// Adds one block and keeps the written text. On failure the old buffer and its counters stay
// valid. On success the buffer has moved, so pointers into it must be fetched again.
bool GrowOutputBuffer(ContextBase &context) {
    OutputState &out = context.output;
    const std::int64_t capacity = (static_cast<std::int64_t>(out.outputBlocks) + 1) * kOutputBlock;
    if (capacity > INT32_MAX)
        return false;
    auto *grown = new (std::nothrow) unsigned char[static_cast<std::size_t>(capacity)];
    if (grown == nullptr)
        return false;
    if (context.outputText != nullptr)
        std::memcpy(grown, context.outputText.get(), static_cast<std::size_t>(out.assemblyLength));
    context.outputText.reset(grown);
    ++out.outputBlocks;
    out.outputCapacity = static_cast<std::int32_t>(capacity);
    return true;
}

// Works on currentWord, not on the output. The first character that is not a blank, quote or
// opening bracket uses up the request, even if it is a digit. If there is none, capitalizeNext
// stays set for the next item.
void CapitalizeFirstWord(ContextBase &context, const OutputRules &rules) {
    OutputState &out = context.output;
    char *word = out.currentWord.data();
    const auto length = static_cast<std::int16_t>(strnlen(word, out.currentWord.size()));
    for (std::int16_t i = std::max<std::int16_t>(out.wordPosition, 0); i < length; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (In("' \"([{<\t", c))
            continue;
        word[i] = static_cast<char>(rules.toUpper(context, c));
        out.capitalizeNext = 0;
        out.wordPosition = static_cast<std::int16_t>(i + 1);
        return;
    }
}

// Replaces n bytes at position and returns 0 without changing the text when the range or the
// growth fails. An empty text deletes: at position 2 with n = 1, everything from byte 3 moves down
// by one.
int ReplaceOutputText(ContextBase &context, std::int32_t position, std::int32_t n,
                      const char *text) {
    OutputState &out = context.output;
    if (n < 0 || position < 0 || position + n > out.assemblyLength || text == nullptr ||
        context.outputText == nullptr)
        return 0;
    const auto added = static_cast<std::int32_t>(std::strlen(text));
    while (out.assemblyLength - n + added > out.outputCapacity)
        if (!GrowOutputBuffer(context))
            return 0;
    // Fetched only after the growth loop, which may have replaced the buffer.
    unsigned char *buffer = context.outputText.get();
    std::memmove(buffer + position + added, buffer + position + n,
                 static_cast<std::size_t>(out.assemblyLength - position - n));
    std::memcpy(buffer + position, text, static_cast<std::size_t>(added));
    out.assemblyLength += added - n;
    context.positionMap->ShiftTargets(position, n, added);
    return 1;
}

void AssembleOutput(ContextBase &context, const OutputRules &rules, std::int32_t &outputLength) {
    OutputState &out = context.output;
    ChunkCursor &cursor = context.chunk;
    outputLength = 0;
    out = OutputState{};
    context.outputText.reset(new (std::nothrow) unsigned char[kOutputBlock]);
    if (context.outputText == nullptr)
        return;
    out.outputBlocks = 1;
    out.outputCapacity = kOutputBlock;
    // A chunk after the first starts with one blank to part it from the text before; the first
    // keeps the leading blanks it was given.
    if (cursor.firstChunk == 0)
        cursor.leadingBlanks = 1;
    const std::string leading(
        static_cast<std::size_t>(std::max<std::int16_t>(cursor.leadingBlanks, 0)), ' ');
    Append(context, leading.data(), leading.size());
    cursor.firstChunk = 0;
    out.capitalizeNext = 1;
    const bool keepAlternatives = (context.host.optionWord & kOptionKeepAlternatives) != 0;
    bool afterSentenceEnd = false;
    // Items count from 1, so the last usable slot is kItemSlots - 1.
    const std::int32_t items = std::min<std::int32_t>(context.itemCount, kItemSlots - 1);
    for (std::int32_t k = 1; k <= items; ++k) {
        OutputItem item = rules.readItem(context, k);
        const auto c0 = static_cast<unsigned char>(item.code[0]);
        const auto c28 = static_cast<unsigned char>(item.code[28]);
        if (item.code[0] == '0' && item.code[1] == '0')
            item.code[29] = ' ';
        const bool quoted = In("\"()", c28) || In("\"()", c0);
        const bool closesQuote = c28 == '"' || c28 == '(';
        // Read before prepareItem and RemoveMarkers can change the text; it serves the next item
        // as afterSentenceEnd.
        const bool textBeginsSentenceEnd = IsSentenceEnd(static_cast<unsigned char>(item.text[0]));
        if (rules.prepareItem != nullptr)
            rules.prepareItem(item);
        RemoveMarkers(rules, item, quoted);
        std::vector<RenderedPart> parts = CutParts(item);
        if (rules.dropsRepeatedAlternatives)
            DropRepeatedGroups(parts);
        WriteSeparators(parts);
        for (RenderedPart &part : parts)
            Render(context, rules, part, quoted);
        // An opening character already in the first part is answered by its closing partner on the
        // last part. Otherwise both are added, so mark '(' turns "mot" into "(mot)". Characters
        // are tried in the order of kOpeningChars, not in the order of the text.
        if (closesQuote && !parts.empty() && parts.back().separator == '#' &&
            !parts[0].rendering.empty()) {
            const char *opening = nullptr;
            for (const char *o = kOpeningChars; *o != 0 && opening == nullptr; ++o)
                if (parts[0].rendering.find(*o) != std::string::npos)
                    opening = o;
            if (opening != nullptr) {
                parts.back().rendering +=
                    static_cast<char>(ClosingQuoteChar(static_cast<unsigned char>(*opening)));
            } else {
                parts[0].rendering.insert(parts[0].rendering.begin(), static_cast<char>(c28));
                parts.back().rendering += c28 == '"' ? '"' : ')';
            }
        }
        const auto capitalMark = static_cast<unsigned char>(item.code[29]);
        // Saved because capitalising the first part clears the flag, while the later alternatives
        // still need to know that the item began a sentence.
        const bool beganSentence = out.capitalizeNext != 0;
        for (std::size_t j = 0; j < parts.size(); ++j) {
            const bool firstOfGroup = j == 0 || parts[j - 1].separator == '#';
            if (!firstOfGroup)
                continue;
            const bool asked = j == 0 ? out.capitalizeNext != 0 : keepAlternatives && beganSentence;
            if (!asked || c0 == '"' || c0 == kEllipsisClass || capitalMark == kNoCapitalMark)
                continue;
            vocab32::CopyStringMax(parts[j].rendering.c_str(), out.currentWord.data(),
                                   static_cast<std::int16_t>(out.currentWord.size() - 1));
            out.wordPosition = 0;
            const std::int16_t flag = out.capitalizeNext;
            CapitalizeFirstWord(context, rules);
            // Only the first part may use up the request; a later alternative puts the flag back
            // as it found it.
            if (j > 0)
                out.capitalizeNext = flag;
            parts[j].rendering = out.currentWord.data();
        }
        if (capitalMark == kNoCapitalMark)
            out.capitalizeNext = 0;
        ApplyCapitalMarks(context, rules, item, k, afterSentenceEnd, parts);
        if (IsSentenceEnd(c0))
            out.capitalizeNext = 1;
        // An ellipsis item asks for a capital like other sentence ends, but a blank inside its
        // rendering withdraws that.
        if (c0 == kEllipsisClass)
            for (const RenderedPart &part : parts)
                if (part.rendering.find(' ') != std::string::npos)
                    out.capitalizeNext = 0;
        std::int32_t firstWritten = -1;
        WriteParts(context, rules, item, parts, firstWritten);
        // An item that wrote nothing gets no alignment, and the blank behind an item is not part
        // of its range.
        if (firstWritten >= 0) {
            std::int32_t end = out.assemblyLength;
            if (end > firstWritten && context.outputText[end - 1] == ' ')
                --end;
            context.positionMap->AddAlignment(firstWritten, end, item.paradigms[kRecordPairs - 1],
                                              0, static_cast<std::int16_t>(k));
        }
        afterSentenceEnd = textBeginsSentenceEnd;
    }
    // Must come before the trailing blanks are added, because it removes a blank at the end of the
    // text.
    CleanUp(context, rules);
    if (cursor.endOfInput == 1) {
        const std::string trailing(
            static_cast<std::size_t>(std::max<std::int16_t>(cursor.trailingBlanks, 0)), ' ');
        Append(context, trailing.data(), trailing.size());
    }
    outputLength = out.assemblyLength;
}

} // namespace feframework
