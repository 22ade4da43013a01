// The contraction table: each row is a pattern, its condition letters and its replacement.
// Only the first condition letter is a test; 'r' in the first or second place asks for the
// part to be tried again from the first row.
#include "clause/surface/contraction.h"

#include "clause/surface/french_surface.h"
#include "frame/data_files.h"
#include "frame/variant_table.h"
#include "lexical/lexical_services.h"
#include "wordclass/rule_helpers.h"

#include <array>
#include <cstring>
#include <string>

namespace efxlat {
namespace {

constexpr std::int16_t kLiteral = 32000;
// A contraction or inverted join whose result would be longer than this is not made at all, so the
// text is never cut in the middle.
constexpr std::size_t kTextLimit = 86;
// This and the next character stand for a blank and an apostrophe that a rule has already settled.
// WorkingCopy turns them back for matching, while the stored text keeps the difference.
constexpr char kJoinBlank = '\x01';
constexpr char kJoinApostrophe = '\x02';

// Row order is part of the rules, since the first row that applies wins. For "de le ami" the
// elision of "le " comes before "de le", giving "de l'ami" and not "du ami"; before a consonant
// the elision fails and "de le livre" reaches the row for "du".
struct ContractionRow {
    const char *pattern;
    const char *conditions;
    const char *replacement;
};

// French letters in code page 850: \x85 is a grave a.
constexpr std::array<ContractionRow, 46> kContractionRows{{
    {"je ", "!r", "j'"},
    {"de de le", "Dr", "de"},
    {"de de la", "Dr", "de"},
    {"de de", "r", "de"},
    {"le le", "r", "le"},
    {"les les", "r", "les"},
    {"un un", "r", "un"},
    {"\x85 \x85", "r", "\x85"},
    {"les ", "Y", ""},
    {"des ", "Y", ""},
    {"de ", "Y", ""},
    {"le ", "Y", ""},
    {"la ", "Y", ""},
    {"le ", "!", "l'"},
    {"la ", "!", "l'"},
    {"des", "L", "les"},
    {"de le", "P", "du"},
    {"\x85 le", "Pr", "au"},
    {"de les", "P", "des"},
    {"\x85 les", "Pr", "aux"},
    {"\x85 des", "r", "aux"},
    {"de ", "!", "d'"},
    {"quoique ", "!", "quoiqu'"},
    {"du ", "!", "de l'"},
    {"ne ", "!", "n'"},
    {"me ", "!", "m'"},
    {"te ", "!", "t'"},
    {"se ", "!", "s'"},
    {"de des", "T", "des"},
    {"de des ", "!", "d'"},
    {"de des", "", "de"},
    {"de que ", "!", "de ce qu'"},
    {"que on", "", "que l'on"},
    {"que ", "!", "qu'"},
    {"de que", "", "de ce que"},
    {"de qui", "", "de ce qui"},
    {"si ", "", "s'"},
    {"si il", "", "s'il"},
    {"si ils", "", "s'ils"},
    {"jusqu'\x85 le", "", "jusqu'au"},
    {"jusqu'\x85 les", "", "jusqu'aux"},
    {"puisque on", "", "puisque l'on"},
    {"puisque ", "!", "puisqu'"},
    {"la ", "1", "la\x01"},
    {"de ", "1", "de\x01"},
    {"du ", "1", "du\x01"},
}};

// Items count from 1, and the slot limit is checked as well as itemCount. Callers stop at the
// first null.
SentenceItem *ItemAt(TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || i < 1 || i > context.itemCount ||
        i >= kSentenceItemSlots)
        return nullptr;
    return &(*context.sentenceItems)[static_cast<std::size_t>(i)];
}

// Literal parts that do not end their group are joined to the part after them.
void MergeLiteralParts(feframework::VariantTable &table) {
    int k = 0;
    while (k + 1 < feframework::kVariantTableParts && table.parts[k].paradigm != 0) {
        feframework::VariantTablePart &part = table.parts[k];
        feframework::VariantTablePart &next = table.parts[k + 1];
        // A part that ends its group is never merged, so words of separate groups cannot contract
        // with each other here. After a merge k stays put, and the combined part is tested against
        // its new neighbour.
        if (part.paradigm != kLiteral || part.groupEnd != 0 || next.paradigm == 0) {
            ++k;
            continue;
        }
        // A following part that begins with '@' is dropped, but its group end and markers move to
        // the literal part; otherwise the group would lose its boundary and run into the next one.
        if (next.text[0] == '@') {
            part.formCode = 0;
            part.groupEnd = next.groupEnd;
            std::memcpy(part.markers, next.markers, sizeof part.markers);
            for (int j = k + 1; j + 1 < feframework::kVariantTableParts; ++j)
                table.parts[j] = table.parts[j + 1];
            table.parts[feframework::kVariantTableParts - 1] = feframework::VariantTablePart{};
        } else {
            // The literal is put in front of the next part, which keeps its own paradigm and form
            // code. "de" and "le" become "de le", which lets a row match across what were two
            // parts.
            const std::string joined = std::string(part.text) + " " + next.text;
            table.SetPartText(k + 1, joined.c_str(), -1);
            table.RemovePart(k);
        }
    }
}

// The site holds references, so it is valid only until the part's text or the two strings change.
// stored and working have equal length, and one offset serves both.
struct RowSite {
    TranslationContext &context;
    const SentenceItem &item;
    int index; // the item's number
    int part;
    const feframework::VariantTablePart &data;
    const std::string &stored;
    const std::string &working;
};

bool FirstLetterHolds(const RowSite &site, const ContractionRow &row, std::size_t at) {
    const char *code = site.item.code;
    const char cls = code[0];
    const std::size_t end = at + std::strlen(row.pattern);
    switch (row.conditions[0]) {
    case '!': {
        // When the pattern ends the text or '@' follows, there is no next letter to test, so the
        // part's paradigm and form code decide. Otherwise the letter after the pattern is judged
        // as literal text.
        if (end >= site.working.size() || site.working[end] == '@')
            return BeginsWithConsonant(site.context, end < site.working.size() ? '@' : '\0',
                                       site.data.paradigm, site.data.formCode) == 0;
        return BeginsWithConsonant(site.context, site.working[end], kLiteral, 0) == 0;
    }
    case 'Y':
        return code[9] == 'Y';
    case 'L':
        return code[9] == 'L';
    case 'P':
        return cls != 'v' && cls != 'i';
    case 'D':
        return cls == 'n' && code[9] == 'p';
    case 'T': {
        if (cls != 'n' || code[5] != 'T')
            return false;
        // A '&' at index 6 on either of the two preceding items blocks the row; the index test
        // keeps the look back from going below item 1.
        for (int back = 1; back <= 2; ++back)
            if (site.index - back >= 1 &&
                (*site.context.sentenceItems)[static_cast<std::size_t>(site.index - back)]
                        .code[6] == '&')
                return false;
        return true;
    }
    case '1':
        // This reads stored, not working, because only there does a settled blank differ from a
        // plain one. In "de la " the "la " fails while the blank before it is plain, and passes
        // once that blank is joined.
        return site.part == 0 && (at == 0 || site.stored[at - 1] == kJoinBlank);
    default:
        return true;
    }
}

bool GateHolds(const RowSite &site, const ContractionRow &row, std::size_t at) {
    const char cls = site.item.code[0];
    const std::string pattern = row.pattern;
    // strchr also finds the terminating zero, so an empty class has to be excluded separately.
    if (pattern == "ne ")
        return std::strchr("vgie", cls) != nullptr && cls != '\0';
    if (pattern == "je ")
        return cls == 'v' || cls == 'i';
    if (pattern == "si ") {
        const std::int16_t verbBase = Tables().bounds.verbBase;
        // The pattern must end the text, as when a literal "si" was merged with a part whose text
        // is empty, giving "si "; the word that follows is then known only by its paradigm and
        // form code.
        return at + 3 == site.working.size() &&
               (site.data.paradigm == verbBase + 192 || site.data.paradigm == verbBase + 195) &&
               site.data.formCode == 1;
    }
    return true;
}

// The row applies at the first occurrence of its pattern or not at all; npos when not.
std::size_t RowApplies(const RowSite &site, const ContractionRow &row) {
    const std::string pattern = row.pattern;
    const std::size_t at = site.working.find(pattern);
    if (at == std::string::npos)
        return at;
    const std::size_t end = at + pattern.size();
    // The match must start a word: "le " inside "table " is refused. As only the first occurrence
    // is examined, a proper one later in the text is not found.
    if (at != 0 && site.working[at - 1] != ' ')
        return std::string::npos;
    // A pattern without a final blank must also end a word, so "de le" does not fire inside "de
    // les".
    if (pattern.back() != ' ' && end < site.working.size() && site.working[end] != ' ')
        return std::string::npos;
    if (site.stored.size() - pattern.size() + std::strlen(row.replacement) > kTextLimit)
        return std::string::npos;
    if (!FirstLetterHolds(site, row, at) || !GateHolds(site, row, at))
        return std::string::npos;
    return at;
}

// Characters are exchanged one for one, so a position found in the copy is valid in the stored
// text too.
std::string WorkingCopy(const std::string &stored) {
    std::string working = stored;
    for (char &c : working) {
        if (c == kJoinBlank)
            c = ' ';
        else if (c == kJoinApostrophe)
            c = '\'';
    }
    return working;
}

// At most one row is applied per pass. Both strings are rebuilt at the start of the next pass,
// because the part's text has changed by then.
void ContractPart(TranslationContext &context, SentenceItem &item, int index,
                  feframework::VariantTable &table, int k) {
    bool again = true;
    while (again) {
        again = false;
        const std::string stored = table.parts[k].text;
        const std::string working = WorkingCopy(stored);
        for (const ContractionRow &row : kContractionRows) {
            const RowSite site{context, item, index, k, table.parts[k], stored, working};
            const std::size_t at = RowApplies(site, row);
            if (at == std::string::npos)
                continue;
            // The mark is used up by the first row that drops a word, so no later part of this
            // item can lose another one by it.
            if (row.conditions[0] == 'Y')
                item.code[9] = ' ';
            // The edit is made on the stored text, not the working copy, so joins settled earlier
            // survive.
            std::string text = stored;
            const std::string replacement = row.replacement;
            text.replace(at, std::strlen(row.pattern), replacement);
            // The blank or apostrophe at the end of the replacement, or directly after it, becomes
            // a join character: "de le livre" gives "du", a joined blank, then "livre". An empty
            // replacement has no last letter, and at 0 the subtraction would wrap around.
            if (!replacement.empty()) {
                std::size_t look = at + replacement.size() - 1;
                if (text[look] != ' ' && text[look] != '\'')
                    ++look;
                if (look < text.size() && text[look] == ' ')
                    text[look] = kJoinBlank;
                else if (look < text.size() && text[look] == '\'')
                    text[look] = kJoinApostrophe;
            }
            table.SetPartText(k, text.c_str(), -1);
            // Repeating ends because each row marked 'r' shortens the text. "les les les" becomes
            // "les les" with a joined blank, which the next pass reads as a plain one and reduces
            // to "les".
            again =
                row.conditions[0] == 'r' || (row.conditions[0] != '\0' && row.conditions[1] == 'r');
            break;
        }
    }
}

} // namespace

void JoinInvertedVerbs(TranslationContext &context) {
    for (int i = 1; i <= context.itemCount; ++i) {
        SentenceItem *item = ItemAt(context, i);
        if (item == nullptr)
            break;
        if (item->code[2] != 'I')
            continue;
        feframework::VariantTable table = NewVariantTable();
        if (LoadItemVariantTable(context, table, i) == 0)
            continue;
        int k = 0;
        while (k >= 0 && k + 1 < feframework::kVariantTableParts) {
            feframework::VariantTablePart &verb = table.parts[k];
            // The verb must have its pronoun after it in the same group; a verb part that ends its
            // group has nothing to be joined to.
            if (verb.paradigm == 0 || verb.groupEnd != 0)
                break;
            feframework::VariantTablePart &pronoun = table.parts[k + 1];
            char rendered[feframework::kText86 + 1] = {};
            // The inflected form is built first because the joint depends on its last letter:
            // "parle" and "il" give "parle-t-il", "est" and "il" give "est-il".
            BuildEnglishWordForm(context, verb.text, verb.paradigm, verb.formCode, rendered, 0);
            const std::size_t length = std::strlen(rendered);
            // Between a vowel and a vowel or h the joint is "-t-" ("a-t-il"), else "-".
            const char last = length == 0 ? '\0' : rendered[length - 1];
            const char *joint = "-";
            if (BeginsWithConsonant(context, last, kLiteral, 0) == 0 &&
                BeginsWithConsonant(context, pronoun.text[0], pronoun.paradigm, pronoun.formCode) ==
                    0)
                joint = "-t-";
            char pronounForm[feframework::kText86 + 1] = {};
            BuildEnglishWordForm(context, pronoun.text, pronoun.paradigm, pronoun.formCode,
                                 pronounForm, 0);
            const std::string joined = std::string(rendered) + joint + pronounForm;
            if (joined.size() > kTextLimit)
                break;
            table.SetPartText(k, joined.c_str(), -1);
            // The joined text is already inflected, so the part becomes literal and is not
            // inflected again. Resetting the item's 'I' keeps a second run from joining it once
            // more.
            verb.paradigm = kLiteral;
            verb.formCode = 0;
            table.RemovePart(k + 1);
            item->code[2] = '0';
            k = table.NextGroup(k);
        }
        table.Store(item->text, item->paradigms, item->formCodes);
    }
}

void ApplyContractionTable(TranslationContext &context) {
    for (int i = 1; i <= context.itemCount; ++i) {
        SentenceItem *item = ItemAt(context, i);
        if (item == nullptr)
            break;
        feframework::VariantTable table = NewVariantTable();
        if (LoadItemVariantTable(context, table, i) == 0)
            continue;
        // Merging comes first because the rows look at one part at a time and could not see a
        // pattern split over two.
        MergeLiteralParts(table);
        for (int k = 0; k < feframework::kVariantTableParts && table.parts[k].paradigm != 0; ++k)
            ContractPart(context, *item, i, table, k);
        table.Store(item->text, item->paradigms, item->formCodes);
    }
}

void ContractAndElide(TranslationContext &context) {
    // Inversion has to come before the contraction table, whose merging of literal parts could
    // fuse a literal verb with the pronoun that is still expected as a part of its own.
    JoinInvertedVerbs(context);
    CarryJoinWords(context);
    ApplyContractionTable(context);
}

} // namespace efxlat
