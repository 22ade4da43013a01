// The chunk-wide name passes (see the header).
#include "lexical/name_sequences.h"

#include "frame/data_files.h"
#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/name_words.h"
#include "lexical/names_rules.h"

#include "feframework/cstrng.h"
#include "feframework/position_map.h"
#include "feframework/utility_classes.h"
#include "vocab32/text_routines.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

using item_access::At;
using item_access::CodeAt;
using item_access::Count;

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
// Joined name texts are built within this many bytes.
constexpr std::size_t kJoinedNameLimit = 1024;
// Shared by the runs tried in LookupNameSequence and the items joined in MergeNameSequences; a
// lower limit in the second would join a matched name only in part.
constexpr int kMostListedNameWords = 6;
constexpr int kMostCompanyNameItems = 10;
// The suffix counts too when it carries the mark 'C', so three capital words before such an "LTD"
// already exceed the limit.
constexpr int kMostAllCapitalCompanyWords = 3;
constexpr std::size_t kCompanyCodeLength = 25;
constexpr std::size_t kListedNameCodeLength = 25;
// The hex escape ends at 'p', which is no hex digit, so position 5 holds the single byte 0x1C.
// RunListPasses in name_words.cpp compares nine characters with its own copy of this code, so the
// two must agree.
constexpr char kListedNameCode[] = "n00sc\x1Cp0g";
constexpr std::int16_t kNamedByRules = -3;
constexpr std::size_t kTransliterationLimit = 4096;
constexpr int kCodeRenderedByNames = 160;

// The upper-cased suffixes that end a company name.
constexpr std::string_view kCompanySuffixes[] = {"LTD", "GMBH", "INC",  "AG",
                                                 "E V", "MBH",  "CO .", "CORP ."};

std::string BaseOf(const Term &term) {
    return {term.baseForm.data(), strnlen(term.baseForm.data(), term.baseForm.size())};
}

std::string Upper(std::string text) {
    for (char &c : text)
        c = static_cast<char>(feframework::CharToUpper(static_cast<unsigned char>(c), 0));
    return text;
}

// Whether the base form, upper-cased, is the text given (an upper-case text).
bool BaseIsUpper(const Term &term, std::string_view upper) {
    const std::size_t n = strnlen(term.baseForm.data(), term.baseForm.size());
    if (n != upper.size())
        return false;
    for (std::size_t k = 0; k < n; ++k)
        if (feframework::CharToUpper(static_cast<unsigned char>(term.baseForm[k]), 0) !=
            static_cast<unsigned char>(upper[k]))
            return false;
    return true;
}

bool AsciiUpperFirst(const std::string &text) {
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
}

// Pads with blanks up to n, so nothing of the item's earlier code stays there; positions from n on
// keep their values.
void WriteCode(Term &term, std::string_view code, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < code.size() ? code[k] : ' ';
}

void AbsorbAfter(TranslationContext &context, const Term &kept, const Term &absorbed) {
    if (context.positionMap != nullptr && kept.spanId >= 0 && absorbed.spanId >= 0)
        context.positionMap->AbsorbSpanAfter(kept.spanId, absorbed.spanId);
}

// The items first + 1 .. last merged into first: their spans and first name values taken in.
void MergeInto(TranslationContext &context, int first, int last) {
    Term *head = At(context, first);
    for (int k = first + 1; k <= last; ++k) {
        const Term *other = At(context, k);
        AbsorbAfter(context, *head, *other);
        head->nameInfo[0] |= other->nameInfo[0];
        head->sourcePos = std::max(head->sourcePos, other->sourcePos);
    }
    // Removing from the end keeps the lower indexes valid: for items 2 to 4, first 4 goes, then 3,
    // and the head stays at 2.
    for (int k = last; k > first; --k)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(k));
}

// The entry of the names list whose text is exactly the given one, null when none.
const NameEntry *FindListedName(std::string_view text) {
    // The index is read by text length and gives the 1-based place of the first entry of that
    // length. Entries of equal length must stand together, because the scan ends at the first
    // other length. "New York" starts at index.At(8), and bytes are compared, so case matters.
    NamesRuleSet *set = NamesRules();
    if (set == nullptr || text.empty())
        return nullptr;
    const auto length = static_cast<std::int32_t>(text.size());
    if (length > set->index.Count())
        return nullptr;
    const std::int32_t start = set->index.At(length);
    if (start < 1)
        return nullptr;
    for (std::int32_t k = start; k <= set->names.Count(); ++k) {
        const NameEntry &entry = set->names.At(k);
        if (entry.text.Length() != length)
            break;
        if (std::memcmp(entry.text.Text(), text.data(), text.size()) == 0)
            return &entry;
    }
    return nullptr;
}

// The comma is not in the set: MergeCompanyName tests it separately, since one right before the
// suffix is allowed.
bool IsPunctuationStop(const Term *term) {
    const unsigned char c = CodeAt(term, 0);
    return c != 0 &&
           std::string_view(".!@#$%^*(){}[]").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::int32_t GetNameFlags(const TranslationContext &context, int i) {
    const Term *term = At(context, i);
    return term == nullptr ? 0 : term->nameFlags;
}

std::int32_t GetNameValue2(const TranslationContext &context, int i) {
    const Term *term = At(context, i);
    return term == nullptr ? 0 : term->nameInfo[1];
}

std::int32_t GetNameValue3(const TranslationContext &context, int i) {
    const Term *term = At(context, i);
    return term == nullptr ? 0 : term->nameInfo[2];
}

std::int16_t NamesListParadigm(const TranslationContext &context, int i) {
    // Bit 1 is tested first and wins when both bits are set, so a value of 3 gives base + 7.
    const std::int32_t value = GetNameValue3(context, i);
    const std::int16_t base = Tables().bounds.nounBase;
    if ((value & 2) != 0)
        return static_cast<std::int16_t>(base + 7);
    if ((value & 1) != 0)
        return static_cast<std::int16_t>(base + 6);
    return kLiteral;
}

// Works only while the first item is current, and gives up at an item that already carries name
// flags. From each start the longest run is tried first, so a longer listed name wins over a
// shorter one inside it.
void LookupNameSequence(TranslationContext &context) {
    const NamesRuleSet *set = NamesRules();
    if (context.itemCount != 1 || set == nullptr || set->names.Count() == 0)
        return;
    const int count = Count(context);
    std::string all;
    all.reserve(kJoinedNameLimit);
    for (int a = 1; a <= count; ++a) {
        if (At(context, a)->nameFlags != 0)
            return;
        // The base forms of a..a + 5 joined once; each shorter run is a prefix of it.
        const int longest = std::min(count, a + kMostListedNameWords - 1);
        all.clear();
        // Entry j holds the length of the text after j + 1 words: "New York City" gives 3, 8 and
        // 13, so the run of two words is the first 8 characters.
        std::array<std::size_t, kMostListedNameWords> ends{};
        for (int k = a; k <= longest; ++k) {
            if (k > a)
                all += ' ';
            const Term &word = *At(context, k);
            all.append(word.baseForm.data(), strnlen(word.baseForm.data(), word.baseForm.size()));
            ends[static_cast<std::size_t>(k - a)] = all.size();
        }
        for (int e = longest; e >= a; --e) {
            std::string_view joined(all.data(), ends[static_cast<std::size_t>(e - a)]);
            if (joined.size() >= kJoinedNameLimit)
                continue;
            while (!joined.empty() && joined.back() == ' ')
                joined.remove_suffix(1);
            // A run that is blank after trimming has only blank shorter runs, so the search from
            // this item ends.
            if (joined.empty())
                break;
            const NameEntry *entry = FindListedName(joined);
            if (entry == nullptr)
                continue;
            const bool differs = entry->text.Length() != static_cast<int>(joined.size()) ||
                                 std::memcmp(entry->text.Text(), joined.data(), joined.size()) != 0;
            for (int k = a; k <= e; ++k) {
                Term *term = At(context, k);
                for (int v = 0; v < kNameEntryValues; ++v)
                    term->nameInfo[static_cast<std::size_t>(v)] =
                        entry->values[static_cast<std::size_t>(v)];
                term->nameFlags |= kNameListed;
                if (e > a)
                    term->nameFlags |= kNameInMultiWordName;
                if (differs)
                    term->nameFlags |= kNameListTextDiffers;
            }
            // Marks where the name ends, so that MergeNameSequences does not run on into another
            // listed name that follows directly.
            if (e > a)
                At(context, e)->nameFlags |= kNameLastOfMultiWordName;
            // The loop step then moves past the match, so matches do not overlap: with "New York"
            // taken at items 1 and 2, the search goes on at 3.
            a = e;
            break;
        }
    }
    // RecognizeNames reads this mark on the first item and skips the list passes when it comes
    // back there.
    for (int k = context.itemCount; k <= count; ++k)
        At(context, k)->nameFlags |= kNameListLookupDone;
}

void RecognizeCompanyNames(TranslationContext &context, const char *code) {
    if (context.itemCount != 1)
        return;
    for (int i = 1; i <= Count(context); ++i) {
        for (std::string_view suffix : kCompanySuffixes)
            if (BaseIsUpper(*At(context, i), suffix)) {
                // The drop in the count tells how many items were merged. With "Acme Holdings Ltd"
                // at items 1 to 3, the count falls by 2, i goes from 3 to 1, and the loop goes on
                // at 2. When nothing was joined, i stays.
                const int before = Count(context);
                MergeCompanyName(context, i, code);
                // The suffix now stands where the joined name begins.
                i -= before - Count(context);
                break;
            }
    }
}

// Walks back from the suffix to the first item that cannot belong to the name, then turns what
// follows it into literal text. In "the Acme Holdings Ltd", with the suffix at 4, "the" stops the
// walk at 1 and items 2 to 4 are joined.
void MergeCompanyName(TranslationContext &context, int s, const char *code) {
    if (At(context, s) == nullptr)
        return;
    int stop = 0;
    for (int k = s; k >= 1; --k) {
        const Term *term = At(context, k);
        // Such an item calls off the join altogether, whereas the tests below only end the name in
        // front of it.
        if (CodeAt(term, 6) == 'i' && CodeAt(term, 8) == 'g')
            return;
        if (IsPunctuationStop(term)) {
            stop = k;
            break;
        }
        // A comma is passed over only directly before the suffix, as in "Acme, Ltd"; an earlier
        // one ends the name.
        if (CodeAt(term, 0) == ',') {
            if (k == s - 1)
                continue;
            stop = k;
            break;
        }
        const std::string base = BaseOf(*term);
        const std::string upper = Upper(base);
        const Term *previous = At(context, k - 1);
        // These two words may stand inside a name in lower case when the word before begins with a
        // capital, as in "Bank of Scotland Ltd". The test k > 1 ensures that there is a word
        // before to read.
        if ((upper == "AND" || upper == "OF") && k > 1 && CodeAt(previous, 0) != ',' &&
            AsciiUpperFirst(BaseOf(*previous)))
            continue;
        const char mark = term->codes[kCodeCapitalMark];
        if (AsciiUpperFirst(base) || mark == 'C' || mark == 'L' || base == "e.V" ||
            base == "e.V." || (!base.empty() && base[0] == '&'))
            continue;
        stop = k;
        break;
    }
    // The stop is still 0 when the walk reached the first item, so the name then begins at 1. A
    // suffix with nothing usable before it gives first >= s and is left alone.
    const int first = stop + 1;
    if (first >= s || s - first + 1 > kMostCompanyNameItems)
        return;
    int allCapitals = 0;
    for (int k = first; k <= s; ++k)
        if (At(context, k)->codes[kCodeCapitalMark] == 'C')
            ++allCapitals;
    if (allCapitals > kMostAllCapitalCompanyWords)
        return;
    Term *head = At(context, first);
    head->SetSingleVariant(kLiteral, 1, BaseOf(*head).c_str());
    WriteCode(*head, code != nullptr ? code : kCompanyNameCode, kCompanyCodeLength);
    head->codes[kCodeCapitalMark] = ' ';
    for (int k = first + 1; k <= s; ++k) {
        const Term *word = At(context, k);
        std::string base = BaseOf(*word);
        if (word->codes[kCodeCapitalMark] == 'C')
            base = Upper(base);
        // Closes up the blank before a final stop: "Corp ." becomes "Corp.".
        if (base.size() >= 2 && base.compare(base.size() - 2, 2, " .") == 0)
            base.erase(base.size() - 2, 1);
        head->AddPartToAllVariants(kLiteral, 1, base.c_str(), 1);
    }
    head->codes[5] = 'X';
    // Done last, since the loop above still reads the words at their old places.
    MergeInto(context, first, s);
}

void ApplyNamesList(TranslationContext &context) {
    if (context.itemCount != 1)
        return;
    const int count = Count(context);
    for (int i = 1; i <= count; ++i) {
        Term *term = At(context, i);
        const bool unknown = term->codes[0] == '0' && term->codes[1] == '0';
        const bool hWord = term->baseForm[0] == 'h' || term->baseForm[0] == 'H';
        if (!(unknown && hWord) && (term->nameFlags & kNameListed) == 0)
            continue;
        std::string base = BaseOf(*term);
        // The local copy changes along with the stored form, so a listed h word keeps its mark
        // when it is rendered further down. The mark is added only if the longer text still fits a
        // part.
        if (unknown && base.size() > 1 && (base[0] == 'h' || base[0] == 'H')) {
            const std::string marked = static_cast<char>(kNoElisionMark) + base;
            if (marked.size() < feframework::kText86) {
                term->SetSingleVariant(kLiteral, 0, marked.c_str());
                vocab32::CopyStringMax(marked.c_str(), term->baseForm.data(),
                                       static_cast<int>(term->baseForm.size() - 1));
                term->codes[kCodeRenderedByNames] = 'r';
                term->dictIndex = kNamedByRules;
                base = marked;
            }
        }
        const bool candidate = term->codes[2] == '&';
        // The mask 0x27 selects bits 0, 1, 2 and 5 of name value 2. A listed word with none of
        // them is left as it is, and so is one already marked as a name or a candidate.
        if ((term->nameFlags & kNameListed) == 0 ||
            static_cast<unsigned char>(term->codes[5]) == kProperNameMark || candidate ||
            (term->nameInfo[1] & 0x27) == 0)
            continue;
        // A word with a dictionary code becomes only a candidate, which IsNameWordAt weighs later
        // against its capital mark and spelling; a word coded "00" is made a listed name at once.
        if (term->codes[0] != '0' || term->codes[1] != '0') {
            term->codes[2] = '&';
            continue;
        }
        WriteCode(*term, kListedNameCode, kListedNameCodeLength);
        char cut[feframework::kWordTextLength + 1] = {};
        CutPossessiveMark(context, static_cast<std::int16_t>(i), base.c_str(), cut);
        feframework::VariantPart part;
        vocab32::CopyStringMax(cut, part.text, feframework::kText86);
        part.paradigm = NamesListParadigm(context, i);
        part.formCode = 1;
        NameRenderingHook(context, part);
        context.presyntax.rememberedNames.count = 0;
        term->SetSingleVariant(part.paradigm, part.formCode, part.text);
        term->codes[kCodeRenderedByNames] = 'r';
        term->codes[kCodeWordMark] = ' ';
        term->dictIndex = kNamedByRules;
    }
    // Comes after the loop because it takes back a '&' that the loop may just have set: "may"
    // loses it in every case, "will" only before an item with 0xE9 at code position 3.
    for (int i = context.itemCount; i <= count; ++i) {
        Term *term = At(context, i);
        if ((BaseIsUpper(*term, "WILL") && CodeAt(At(context, i + 1), 3) == 0xE9) ||
            BaseIsUpper(*term, "MAY"))
            term->codes[2] = '0';
    }
}

void MergeNameSequences(TranslationContext &context) {
    if (context.itemCount != 1)
        return;
    const auto joined = [&](int k) {
        const Term *term = At(context, k);
        return term != nullptr && (term->nameFlags & kNameInMultiWordName) != 0 &&
               (term->nameInfo[1] & kNameValueJoined) != 0;
    };
    for (int i = 1; i <= Count(context); ++i) {
        if (!joined(i))
            continue;
        int last = i;
        // The run ends at the marked last word, at six items, or before an item that is not to be
        // joined. A run of one gets the rendered flag but has nothing to merge.
        while ((At(context, last)->nameFlags & kNameLastOfMultiWordName) == 0 &&
               last - i + 1 < kMostListedNameWords && joined(last + 1))
            ++last;
        Term *head = At(context, i);
        head->nameFlags |= kNameRendered;
        if (last == i)
            continue;
        if ((head->nameInfo[1] & kNameValueKeepsWords) == 0) {
            feframework::VariantPart part;
            part.paradigm = kLiteral;
            part.formCode = 1;
            NameRenderingHook(context, part);
            head->SetSingleVariant(part.paradigm, part.formCode, part.text);
            vocab32::CopyStringMax(part.text, head->baseForm.data(),
                                   static_cast<int>(head->baseForm.size() - 1));
            for (int k = i + 1; k <= last; ++k)
                head->AddPartToAllVariants(part.paradigm, part.formCode, part.text, 1);
            head->codes.fill(' ');
            // A placeholder: RunListPasses recognises these four letters and puts the full code of
            // a listed name in their place.
            std::memcpy(head->codes.data(), "name", 4);
            head->codes[4] = 0;
        } else {
            // The name keeps its English words, one literal part for each item; they must be read
            // before MergeInto removes the items.
            head->SetSingleVariant(kLiteral, 1, BaseOf(*head).c_str());
            for (int k = i + 1; k <= last; ++k)
                head->AddPartToAllVariants(kLiteral, 1, BaseOf(*At(context, k)).c_str(), 1);
        }
        MergeInto(context, i, last);
    }
}

std::int32_t TransliterateProperName(TranslationContext &, const char *name, char *out) {
    const std::size_t length = name == nullptr ? 0 : std::strlen(name);
    // The option of this engine never asks for names as written; a name of 4096
    // characters or more is copied as far as the output holds.
    if (length >= kTransliterationLimit && out != nullptr) {
        // Copies 4095 characters and a closing zero, and answers 0 instead of the length. Without
        // an output buffer even a name this long just gives its length.
        std::memcpy(out, name, kTransliterationLimit - 1);
        out[kTransliterationLimit - 1] = 0;
        return 0;
    }
    return static_cast<std::int32_t>(length);
}

void NameRenderingHook(TranslationContext &, feframework::VariantPart &) {}

void NamedPartToVariantPart(const NamedPart &record, feframework::VariantPart &part) {
    std::memset(part.text, 0, sizeof part.text);
    std::memcpy(part.text, record.text, strnlen(record.text, feframework::kText86 - 1));
    part.paradigm = record.paradigm;
    part.formCode = record.formCode;
}

void VariantPartToNamedPart(const feframework::VariantPart &part, NamedPart &record) {
    std::memset(record.text, 0, sizeof record.text);
    // The record's text is one byte longer than kText86, so even a copy of kText86 characters ends
    // in a zero from the fill.
    std::memcpy(record.text, part.text, strnlen(part.text, feframework::kText86));
    record.paradigm = part.paradigm;
    record.formCode = part.formCode;
}

} // namespace efxlat
