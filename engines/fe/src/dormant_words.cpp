// The dormant word functions (see the header).
#include "dormant_words.h"

#include "fe_context.h"
#include "names_table.h"
#include "output_assembly.h"

#include "alphakit/alphakit.h"
#include "platform/oem_literal.h"

#include "feframework/cstrng.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fexlat {

// The outputs are cleared before the lookup, so a false return leaves zeros and no values of an
// earlier word. A context without a word list counts as a position outside it.
bool NameAttributesOf(const TranslationContext &context, std::int16_t p,
                      std::array<std::int32_t, 5> &attributes, std::int32_t &flags) {
    attributes = {};
    flags = 0;
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
    if (term == nullptr)
        return false;
    attributes = term->nameInfo;
    flags = term->nameFlags;
    return true;
}

// The test goes by letters alone and in capitals: "XIV" and "XL" give 1, while "xiv" and "XC" give
// 0.
int IsRomanNumeral(const TranslationContext &context, const char *text) {
    if (text == nullptr || text[0] == 0)
        return 0;
    // The comparison looks at the context's current word, not at text. "IL" consists of allowed
    // letters and would pass the loop below, so these spellings have to be turned away first.
    static constexpr const char *kPronoun[] = {"ill", "Ill", "ILL", "IL", "il", "Il"};
    for (const char *word : kPronoun)
        if (std::strcmp(context.lexical.wordText.data(), word) == 0)
            return 0;
    // The loop must stop at the terminator, because strchr also finds the zero that ends "IVXL"
    // and would accept it as a letter.
    for (const char *c = text; *c != 0; ++c)
        if (std::strchr("IVXL", *c) == nullptr)
            return 0;
    return 1;
}

// Works in place and keeps the text terminated after each replacement. With size 8, "a-b-c" and
// "-" replaced by "--", the lengths go 5, 6, 7 and the result is "a--b--c" with 2 replacements.
// With size 7 the second one would need 8 bytes, so the result is "a--b-c" and 1.
int ReplaceAllInBuffer(char *buffer, int size, const char *search, const char *replacement) {
    if (buffer == nullptr || size < 1 || search == nullptr || search[0] == 0 ||
        replacement == nullptr)
        return 0;
    const std::size_t capacity = static_cast<std::size_t>(size);
    const std::size_t n = std::strlen(search);
    const std::size_t m = std::strlen(replacement);
    std::size_t length = strnlen(buffer, capacity);
    if (length == capacity)
        return 0; // no terminator inside the buffer
    int replaced = 0;
    std::size_t from = 0;
    // from may equal length after a replacement at the very end; strstr then searches an empty
    // string and finds nothing.
    while (from <= length) {
        char *found = std::strstr(buffer + from, search);
        if (found == nullptr)
            break;
        const auto at = static_cast<std::size_t>(found - buffer);
        // The subtraction cannot wrap, since a found search text means n is at most length. The 1
        // is for the terminator.
        if (length - n + m + 1 > capacity)
            break;
        // The tail moves first, or a longer replacement would overwrite its beginning. The ranges
        // can overlap, hence memmove, and the count takes the terminator along.
        std::memmove(buffer + at + m, buffer + at + n, length - at - n + 1);
        std::memcpy(buffer + at, replacement, m);
        length = length - n + m;
        from = at + m;
        ++replaced;
    }
    return replaced;
}

namespace {

// Flag bits of the names walk.
constexpr std::int32_t kNameFound = 0x1;
// Set when the entry's text differs from the base forms joined with blanks.
constexpr std::int32_t kNameSpelledOtherwise = 0x2;
constexpr std::int32_t kNamePart = 0x4;
// Marks the end of a name, so two names in a row can be told apart; a one-word name carries it
// too.
constexpr std::int32_t kNameLast = 0x20;
// Bit 31. The value goes through an unsigned literal because it is above the largest positive
// int32.
constexpr std::int32_t kNamesWalked = std::int32_t(0x80000000u);
constexpr int kLongestName = 6;

feframework::Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

// Gives 0 without a word list. Loops from 1 to this count then do not run, which is why they use
// the result of TermAt without a null test.
std::int16_t Words(const TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

} // namespace

// Each word is compared as a whole, so a longer word that merely begins with "AG" is not counted.
// Words are not joined here: "E V" needs a single word whose base form holds the blank.
int CountCompanySuffixes(TranslationContext &context) {
    if (context.itemCount != 1)
        return 0;
    static constexpr const char *kSuffixes[] = {"LTD", "GMBH", "INC", "AG", "E V", "MBH"};
    int found = 0;
    for (std::int16_t p = 1; p <= Words(context); ++p) {
        feframework::CStrng base =
            feframework::CStrng::FromText(TermAt(context, p)->baseForm.data());
        base.MakeUpper(0);
        for (const char *suffix : kSuffixes)
            if (base.EqualsText(suffix))
                ++found;
    }
    return found;
}

// A greedy walk from left to right: at each position the longest sequence is tried first, and a
// match is stepped over as a whole. Without a names table nothing is looked up, but the closing
// loop still sets the top bit and the result is 0.
int MarkNamesFromTable(TranslationContext &context) {
    const NamesTable *table = TheNamesTable();
    const std::int16_t count = Words(context);
    int found = 0;
    for (std::int16_t p = 1; table != nullptr && p <= count;) {
        // The closing loop below sets a flag too, so a later walk over the same words stops when
        // it reaches one of them.
        if (TermAt(context, p)->nameFlags != 0)
            break;
        int taken = 0;
        // The length is cut to the words that are left: at position 4 of 5 the first try has 2
        // words. A match sets taken, which ends the loop before shorter sequences are tried.
        for (int n = std::min<int>(kLongestName, count - p + 1); n >= 1 && taken == 0; --n) {
            std::string joined;
            for (int k = 0; k < n; ++k)
                joined +=
                    (k > 0 ? " " : "") +
                    std::string(TermAt(context, static_cast<std::int16_t>(p + k))->baseForm.data());
            const int entry = table->Find(joined.c_str());
            if (entry == 0)
                continue;
            const NameEntry &name = table->Entry(entry);
            for (int k = 0; k < n; ++k) {
                feframework::Term *term = TermAt(context, static_cast<std::int16_t>(p + k));
                term->nameInfo = name.attributes;
                term->nameFlags |= kNameFound | kNamePart;
                if (k == n - 1)
                    term->nameFlags |= kNameLast;
                if (!name.name.EqualsText(joined.c_str()))
                    term->nameFlags |= kNameSpelledOtherwise;
            }
            taken = n;
            ++found;
        }
        // Names never overlap. If words 2 and 3 form a name, p goes 1, 2, 4.
        p = static_cast<std::int16_t>(p + (taken > 0 ? taken : 1));
    }
    // The lower limit of 1 keeps the loop on valid positions when itemCount is below 1.
    for (std::int16_t p = std::max<std::int16_t>(context.itemCount, 1); p <= count; ++p)
        TermAt(context, p)->nameFlags |= kNamesWalked;
    return found;
}

int MergeWords(TranslationContext &context, std::int16_t a, std::int16_t n, std::int16_t b,
               bool allParts) {
    const std::int16_t count = Words(context);
    // For a = 2 and n = 3 the range is 2 to 4, so the list needs at least 4 words and b must be 0
    // or 2 to 4. Without a list the count is 0 and the call ends here, before a term is used.
    if (n < 1 || a < 1 || a + n - 1 > count || b < 0 || (b > 0 && (b < a || b > a + n - 1)))
        return 0;
    feframework::Term *first = TermAt(context, a);
    if (!allParts) {
        // The first word keeps its first part alone.
        const feframework::VariantPart *part = first->GetVariantPart(0, 0);
        if (part != nullptr) {
            // The part is copied because the next call rewrites the variants of the term it came
            // from.
            const feframework::VariantPart kept = *part;
            first->SetSingleVariant(kept.paradigm, kept.formCode, kept.text);
        }
    }
    for (std::int16_t k = 1; k < n; ++k) {
        const feframework::Term *next = TermAt(context, static_cast<std::int16_t>(a + k));
        const feframework::TranslationVariant *variant = next->Variant(0);
        // parts is 0 when the word has no variant. The loop tests it before it touches variant, so
        // the null pointer is not used.
        const std::int16_t parts = variant == nullptr ? 0 : (allParts ? variant->GetCount() : 1);
        for (std::int16_t j = 0; j < parts && j < variant->GetCount(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            first->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
        }
    }
    // The text is saved before the removals, since word b may be one of the words removed.
    char text[feframework::kWordTextLength + 1] = {};
    if (b > 0)
        vocab32::CopyStringMax(TermAt(context, b)->text.data(), text, feframework::kWordTextLength);
    // The position stays a + 1 because the following words move down after each removal. For n = 3
    // it is removed twice.
    for (std::int16_t k = 1; k < n; ++k)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(a + 1));
    if (b > 0)
        std::memcpy(first->text.data(), text, sizeof text);
    return 1;
}

namespace {

constexpr std::uint32_t kRussian = 2;

using RussianWord = platform::OemString<16>;

// A short Russian word in code page 866, as a table entry.
template <std::size_t N> consteval RussianWord Ru(const char (&text)[N]) {
    // The conversion runs at compile time, so the tables hold finished code page 866 bytes that
    // can be compared directly with the output.
    RussianWord word;
    const auto converted = platform::Oem866Text(text);
    for (const char byte : converted.view())
        word.push_back(byte);
    return word;
}

// Entries must be in capitals, because the comparison raises only the text it is given.
constexpr auto kRussianPrepositions = std::to_array<RussianWord>({
    Ru("В"),  Ru("НА"),    Ru("ИЗ"),    Ru("ПО"),     Ru("БЕЗ"), Ru("ДЛЯ"),
    Ru("ДО"), Ru("ЗА"),    Ru("КРОМЕ"), Ru("МЕЖДУ"),  Ru("НАД"), Ru("О"),
    Ru("ОТ"), Ru("ПЕРЕД"), Ru("ПОД"),   Ru("ПРИ"),    Ru("ПРО"), Ru("РАДИ"),
    Ru("У"),  Ru("ЧЕРЕЗ"), Ru("ИЗ-ЗА"), Ru("ИЗ-ПОД"),
});

// The stems of the pronouns that take a preposition inside, with the number of characters
// written before it.
struct PronounStem {
    RussianWord stem;
    std::size_t head;
};
// The whole stem has to match, so "НИК" does not hide the later "НИКАК". The heads of the two
// "КОЕ-" stems stop before the hyphen.
constexpr auto kPronounStems = std::to_array<PronounStem>({
    {Ru("НИК"), 2},
    {Ru("НЕК"), 2},
    {Ru("КОЕ-К"), 3},
    {Ru("НИЧ"), 2},
    {Ru("НЕЧ"), 2},
    {Ru("КОЕ-Ч"), 3},
    {Ru("НИКАК"), 2},
});

// The casts to unsigned char matter: Cyrillic letters of code page 866 lie above 0x7F and would be
// negative in a signed char.
bool EqualsIgnoringRussianCase(std::string_view text, std::string_view capitals) {
    return text.size() == capitals.size() &&
           std::equal(text.begin(), text.end(), capitals.begin(), [](char a, char b) {
               return OemToUpper(kRussian, static_cast<unsigned char>(a)) ==
                      static_cast<unsigned char>(b);
           });
}

} // namespace

// For the output "мы о ничем" the last blank is at 4 and the one before at 2, so start is 3 and
// the preposition "о". With pronoun "ничем", stem "ник" or "нич" and head 2, the 7 characters from
// 3 become "ни о чем". Nothing is changed until all tests have passed.
int PlacePrepositionInsidePronoun(TranslationContext &context, const char *pronoun,
                                  const char *stem) {
    if (pronoun == nullptr || stem == nullptr || context.outputText == nullptr)
        return 0;
    const std::string_view output(reinterpret_cast<const char *>(context.outputText.get()),
                                  static_cast<std::size_t>(context.output.assemblyLength));
    const std::size_t lastBlank = output.rfind(' ');
    // A blank at 0 has no word before it, and lastBlank - 1 would wrap around.
    if (lastBlank == std::string_view::npos || lastBlank == 0)
        return 0;
    const std::size_t previousBlank = output.rfind(' ', lastBlank - 1);
    // Two blanks in a row give an empty preposition, which matches no entry, so front() below
    // always has a character to read.
    const std::size_t start = previousBlank == std::string_view::npos ? 0 : previousBlank + 1;
    const std::string_view preposition = output.substr(start, lastBlank - start);
    if (std::none_of(kRussianPrepositions.begin(), kRussianPrepositions.end(), [&](const auto &p) {
            return EqualsIgnoringRussianCase(preposition, p.view());
        }))
        return 0;
    const auto found = std::find_if(kPronounStems.begin(), kPronounStems.end(), [&](const auto &s) {
        return EqualsIgnoringRussianCase(stem, s.stem.view());
    });
    const std::string_view word(pronoun);
    // At least one character must follow the head, or nothing would stand after the preposition.
    if (found == kPronounStems.end() || word.size() <= found->head)
        return 0;
    std::string_view rest = word.substr(found->head);
    // "кое-кого" leaves "-кого" after its head of 3; without the hyphen the result is "кое у
    // кого".
    if (!rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);
    std::string rewritten(word.substr(0, found->head));
    rewritten += ' ';
    rewritten += preposition;
    rewritten += ' ';
    rewritten += rest;
    // The capital of a preposition that starts a sentence moves to the pronoun.
    const auto first = static_cast<unsigned char>(preposition.front());
    // "О" + "ничем" first gives "ни О чем". Index 0 is then raised and index 3, head + 1, lowered:
    // "Ни о чем".
    if (IsOemUpper(kRussian, first) != 0) {
        rewritten[0] =
            static_cast<char>(OemToUpper(kRussian, static_cast<unsigned char>(rewritten[0])));
        const std::size_t at = found->head + 1;
        rewritten[at] =
            static_cast<char>(OemToLower(kRussian, static_cast<unsigned char>(rewritten[at])));
    }
    return ReplaceOutputText(context, static_cast<std::int32_t>(start),
                             context.output.assemblyLength - static_cast<std::int32_t>(start),
                             rewritten.c_str());
}

// longCopy is left as it was for a null or shorter text, so a caller has to go by the returned
// length before using it.
std::size_t TextLengthKeepingLongCopy(const char *text, std::string &longCopy) {
    if (text == nullptr)
        return 0;
    const std::size_t length = std::strlen(text);
    if (length >= 4096)
        longCopy.assign(text, length);
    return length;
}

// Walks the tree depth first. A node without a function gives the empty result and its children
// are not asked, so an inner node needs a function even if that scores 0.
RuleResult RuleNode::Evaluate(std::intptr_t first, std::intptr_t second) const {
    if (function_ == nullptr || first == 0 || second == 0)
        return {};
    RuleResult best = function_(first, second);
    // The name is written as soon as the node itself scores, whether or not its result wins in the
    // end. The trace therefore also lists beaten nodes, parents before children.
    if (best.score != 0 && best.trace != nullptr)
        best.trace->text += name_ + ' ';
    for (const RuleNode &child : children_) {
        const RuleResult result = child.Evaluate(first, second);
        // The comparison is strict, so on equal scores the earlier result stays: the node before
        // its children, and a child before the next one. The winner's trace and spare come with
        // its score.
        if (result > best)
            best = result;
    }
    return best.score == 0 ? RuleResult{} : best;
}

} // namespace fexlat
