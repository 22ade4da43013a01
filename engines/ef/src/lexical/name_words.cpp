// The name-word tests and helpers (see the header).
#include "lexical/name_words.h"

#include "frame/grammar_codes.h"
#include "lexical/dictionary_access.h"
#include "lexical/lexical_services.h"
#include "lexical/name_runs.h"
#include "lexical/name_sequences.h"

#include "feframework/cstrng.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

// The code page 850 code of the rights sign.
constexpr char kRightsSign[] = "\xB8";

const Term *ItemAt(const TranslationContext &context, std::int16_t k) {
    return TermAt(context, k);
}

bool IsAsciiLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (feframework::CharToUpper(static_cast<unsigned char>(a[i]), 0) !=
            feframework::CharToUpper(static_cast<unsigned char>(b[i]), 0))
            return false;
    return true;
}

std::string_view BaseOf(const Term &term) {
    return {term.baseForm.data(), strnlen(term.baseForm.data(), term.baseForm.size())};
}

} // namespace

// The second character sets the pattern and the later ones must match it; the first is not
// compared. "Smith" and "IBM" show no change, "DeVries" changes at 'V'. Words beginning with "Mc"
// in either case are exempt, so "McDonald" gives 0.
int HasInnerCaseChange(const TranslationContext &, const char *text) {
    const std::size_t n = text == nullptr ? 0 : std::strlen(text);
    if (n < 2)
        return 0;
    if ((text[0] == 'm' || text[0] == 'M') && (text[1] == 'c' || text[1] == 'C'))
        return 0;
    const bool secondLower = IsAsciiLower(static_cast<unsigned char>(text[1]));
    for (std::size_t i = 2; i < n; ++i)
        if (IsAsciiLower(static_cast<unsigned char>(text[i])) != secondLower)
            return 1;
    return 0;
}

// An item already marked as a proper name passes without further tests. Another one needs the
// capital mark 'L' and either the unknown code "00" or the candidate mark '&', which
// ApplyNamesList may have set, and then a text that looks like a plain word.
int IsNameWordAt(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    if (term == nullptr)
        return 0;
    const char *code = term->codes.data();
    if (static_cast<unsigned char>(code[5]) == kProperNameMark)
        return 1;
    if (code[kCodeCapitalMark] != 'L')
        return 0;
    const bool unknown = code[0] == '0' && code[1] == '0';
    const bool candidate = code[2] == '&' && code[3] != 'g';
    if (!unknown && !candidate)
        return 0;
    std::string_view base = BaseOf(*term);
    // An unknown word beginning with h carries the mark that keeps the article whole before
    // it; the name is the word after the mark.
    if (!base.empty() && static_cast<unsigned char>(base[0]) == kNoElisionMark)
        base.remove_prefix(1);
    // Tested after the mark is cut off, so that the mark does not count towards the two
    // characters. A hyphen rules the word out: "Smith-Jones" is no name word unless it is already
    // marked as a proper name.
    if (base.size() < 2 || base.find_first_of("+-*/=0123456789") != std::string_view::npos)
        return 0;
    return HasInnerCaseChange(context, std::string(base).c_str()) == 0 ? 1 : 0;
}

int IsRomanNumeralAt(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    if (term == nullptr)
        return 0;
    const std::string_view base = BaseOf(*term);
    if (base.empty() ||
        (base.size() == 1 && std::string_view("iIxXvVlL").find(base[0]) != std::string_view::npos))
        return 0;
    const std::string_view token(
        context.lexical.wordText.data(),
        strnlen(context.lexical.wordText.data(), context.lexical.wordText.size()));
    for (const char *ill : {"ill", "Ill", "ILL", "IL", "il", "Il"})
        if (token == ill)
            return 0;
    // Only the capitals I, V, X and L count: "XIV" passes this test, "ii" and "MCM" do not. Single
    // letters were turned away above, so "I" alone is not taken for a numeral.
    return base.find_first_not_of("IVXL") == std::string_view::npos ? 1 : 0;
}

// The match is exact, so "Von" is no particle. The result points to a constant and not into the
// caller's text, so MergeNameRun can write it to the same item it was found in.
const char *NameParticle(const char *text) {
    if (text == nullptr)
        return nullptr;
    for (const char *particle : {"von", "de", "du", "al"})
        if (std::strcmp(text, particle) == 0)
            return particle;
    return nullptr;
}

// Counts the unbroken run of marked items from k on; 0 when k itself is unmarked or outside the
// list.
std::int16_t CountListedNames(const TranslationContext &context, std::int16_t k) {
    std::int16_t n = 0;
    for (const Term *term = ItemAt(context, k);
         term != nullptr && static_cast<unsigned char>(term->codes[5]) == kProperNameMark;
         term = ItemAt(context, static_cast<std::int16_t>(k + ++n))) {
    }
    return n;
}

int IsRightsWord(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    return term != nullptr && SameIgnoringCase(BaseOf(*term), "COPYRIGHT") ? 1 : 0;
}

int IsRightsSign(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    if (term == nullptr || term->Count() == 0)
        return 0;
    // The sign is looked for in the first rendering, not in the base form: its parts, joined by
    // blanks, must give "(C)" in either case or the single sign character.
    const feframework::TranslationVariant &first = *term->Variant(0);
    std::string joined;
    for (std::int16_t j = 0; j < first.Count(); ++j) {
        if (j > 0)
            joined += ' ';
        joined += first.Part(j)->text;
    }
    return SameIgnoringCase(joined, "(C)") || joined == kRightsSign ? 1 : 0;
}

// The store is a ring: next is the slot to write, and once the slots are used up a new name
// overwrites an earlier one. Names already held are not searched for, so one remembered twice
// takes two slots.
int RememberName(TranslationContext &context, const char *name, const char *rendering,
                 std::int16_t paradigm, std::int16_t formCode) {
    RememberedNames &names = context.presyntax.rememberedNames;
    if (names.next < 0 || names.next >= kRememberedNameCapacity)
        names.next = 0;
    RememberedName &entry = names.entries[static_cast<std::size_t>(names.next)];
    vocab32::CopyStringMax(name != nullptr ? name : "", entry.name, feframework::kText86);
    vocab32::CopyStringMax(rendering != nullptr ? rendering : "", entry.rendering,
                           feframework::kText86);
    entry.paradigm = paradigm;
    entry.formCode = formCode;
    names.next = (names.next + 1) % kRememberedNameCapacity;
    if (names.count < kRememberedNameCapacity)
        ++names.count;
    return 1;
}

// The comparison heeds case, and the lowest matching slot wins. On a miss the outputs keep what
// they held; on a hit the rendering buffer must have room for the whole stored array, since all of
// it is copied.
int FindRememberedName(const TranslationContext &context, const char *name, char *rendering,
                       std::int16_t *paradigm, std::int16_t *formCode) {
    const RememberedNames &names = context.presyntax.rememberedNames;
    if (name == nullptr)
        return 0;
    const std::int32_t count =
        names.count < 0 ? 0 : std::min<std::int32_t>(names.count, kRememberedNameCapacity);
    for (std::int32_t i = 0; i < count; ++i) {
        const RememberedName &entry = names.entries[static_cast<std::size_t>(i)];
        if (std::strcmp(entry.name, name) != 0)
            continue;
        std::memcpy(rendering, entry.rendering, sizeof entry.rendering);
        *paradigm = entry.paradigm;
        *formCode = entry.formCode;
        return 1;
    }
    return 0;
}

// Works on every part of every variant: for the parts "chat" and "noir", 'L' gives "Chat" and
// "Noir", 'C' gives "CHAT" and "NOIR". With another mark the renderings stay as they are.
void CapitaliseTranslations(TranslationContext &context, std::int16_t k) {
    Term *term = TermAt(context, k);
    if (term == nullptr)
        return;
    const char mark = term->codes[kCodeCapitalMark];
    if (mark != 'L' && mark != 'C')
        return;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        feframework::TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            char *text = variant.Part(j)->text;
            for (char *c = text; *c != 0 && (mark == 'C' || c == text); ++c)
                *c = static_cast<char>(feframework::CharToUpper(static_cast<unsigned char>(*c), 0));
        }
    }
}

// Cuts when the last character but one is an apostrophe, whatever follows it: "Smith's" gives
// "Smith". An apostrophe in last place is kept. A null text counts as empty.
void CutPossessiveMark(const TranslationContext &, std::int16_t, const char *text, char *out) {
    vocab32::CopyStringMax(text != nullptr ? text : "", out, feframework::kWordTextLength);
    const std::size_t n = std::strlen(out);
    if (n >= 2 && out[n - 2] == '\'')
        out[n - 2] = 0;
}

// The name is written as it stands, and remembered only if the dictionary does not know it. A null
// or overlong name leaves the output untouched, so the caller must have set it beforehand, as
// RenderNameWord does.
void RenderNameText(TranslationContext &context, const char *name, char *text,
                    std::int16_t paradigm, std::int16_t formCode) {
    if (name == nullptr || std::strlen(name) >= feframework::kText86)
        return;
    char word[feframework::kText86 + 1] = {};
    vocab32::CopyStringMax(name, word, feframework::kText86);
    vocab32::CopyStringMax(word, text, feframework::kText86);
    // A text of one character is written but neither looked up nor remembered.
    if (std::strlen(word) < 2)
        return;
    // Only the yes or no of the lookup is used; the records it fills are scratch space.
    const auto known = [&](const char *form) {
        feframework::LookupRecord record{};
        feframework::ExtendedLookupRecord phrase{};
        std::int16_t phraseLength = 0;
        std::int16_t answer = 0;
        std::int16_t dictIndex = 0;
        std::int16_t indexCopy = 0;
        LookupWord(context, form, record, phrase, &phraseLength, &answer, &dictIndex, &indexCopy,
                   0);
        return answer != 0;
    };
    char other[feframework::kText86 + 1] = {};
    std::memcpy(other, word, sizeof other);
    const auto c = static_cast<unsigned char>(other[0]);
    // The second form has the case of its first letter flipped: "Baker" is also looked up as
    // "baker". A hit on either keeps the name out of the store, so that an ordinary word is not
    // found there later as a name.
    other[0] =
        static_cast<char>(feframework::IsUpperChar(c, 0) != 0 ? feframework::CharToLower(c, 0)
                                                              : feframework::CharToUpper(c, 0));
    if (!known(word) && !known(other))
        RememberName(context, word, text, paradigm, formCode);
}

void RenderNameWord(TranslationContext &context, std::int16_t k, char *text, std::int16_t paradigm,
                    std::int16_t formCode) {
    // Cleared first, so that a missing item or a word that RenderNameText refuses gives an empty
    // text. MergeNameRun uses one buffer for all words and would otherwise repeat the word before.
    text[0] = 0;
    const Term *term = ItemAt(context, k);
    if (term == nullptr)
        return;
    char word[feframework::kWordTextLength + 1] = {};
    vocab32::CopyStringMax(term->baseForm.data(), word, feframework::kWordTextLength);
    const std::size_t n = std::strlen(word);
    if (n > 2 && ((word[n - 2] == '\'' && word[n - 1] == 's') ||
                  (word[n - 2] == 's' && word[n - 1] == '\'')))
        word[n - 2] = 0;
    RenderNameText(context, word, text, paradigm, formCode);
}

namespace {

constexpr int kMostNameParts = 5;
constexpr char kRecognisedNameCode[] = "n00ec0p0g";
constexpr int kRecognisedNameCodeLength = 19;

bool Marked(const Term *term) {
    return term != nullptr && static_cast<unsigned char>(term->codes[5]) == kProperNameMark;
}

// The part an item adds to a name: its first part (form code for a name) when it is marked a
// proper name; false when it has none.
bool AddOwnFirstPart(Term &name, const Term &word, bool single) {
    const feframework::VariantPart *part = word.GetVariantPart(0, 0);
    if (part == nullptr)
        return false;
    const std::int16_t formCode = MapFormCode(part->paradigm, part->formCode, 1);
    const std::string text = part->text;
    const std::int16_t paradigm = part->paradigm;
    if (single)
        name.SetSingleVariant(paradigm, formCode, text.c_str());
    else
        name.AddPartToAllVariants(paradigm, formCode, text.c_str(), 1);
    return true;
}

} // namespace

// Builds the name in the first item, then drops the others. A marked word brings its own first
// part, a numeral after the first word stays as it stands, a particle is copied, and the rest go
// through RenderNameWord, which may also remember them. A run that leaves the list or exceeds five
// items changes nothing; n = 1 turns a single word into a name.
void MergeNameRun(TranslationContext &context, std::int16_t first, std::int16_t n) {
    const std::int16_t count = context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
    if (n < 1 || n > kMostNameParts || first < 1 || first + n - 1 > count)
        return;
    Term *name = TermAt(context, first);
    char text[feframework::kText86 + 1] = {};
    // The first word's part.
    if (Marked(name)) {
        // A copy is passed because SetSingleVariant replaces the very variants that the part is
        // read from.
        AddOwnFirstPart(*name, Term(*name), true);
    } else if (const char *particle = NameParticle(name->baseForm.data())) {
        name->SetSingleVariant(feframework::kLiteralParadigm, 0, particle);
    } else {
        RenderNameWord(context, first, text, feframework::kLiteralParadigm, 0);
        name->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
    }
    name->codes[160] = 'r';
    for (std::int16_t k = 1; k < n; ++k) {
        // No item is removed until all have been read, so first + k still finds the right word.
        const auto at = static_cast<std::int16_t>(first + k);
        const Term *word = TermAt(context, at);
        if (Marked(word)) {
            AddOwnFirstPart(*name, *word, false);
        } else if (IsRomanNumeralAt(context, at) != 0) {
            // Comes before the general case, so that a numeral is neither looked up nor remembered
            // as a name.
            name->AddPartToAllVariants(feframework::kLiteralParadigm, 0, word->baseForm.data(), 1);
        } else if (const char *particle = NameParticle(word->baseForm.data())) {
            name->AddPartToAllVariants(feframework::kLiteralParadigm, 0, particle, 1);
        } else {
            RenderNameWord(context, at, text, feframework::kLiteralParadigm, 0);
            name->AddPartToAllVariants(feframework::kLiteralParadigm,
                                       MapFormCode(feframework::kLiteralParadigm, 0, 1), text, 1);
        }
        name->nameInfo[0] |= word->nameInfo[0];
    }
    // An unmarked first word gets the code of a name, and the proper name mark then overwrites the
    // '0' at position 5, so that IsNameWordAt and later joins see the item as one name. A marked
    // first word keeps its code.
    if (!Marked(name)) {
        std::memset(name->codes.data(), ' ', kRecognisedNameCodeLength);
        std::memcpy(name->codes.data(), kRecognisedNameCode, sizeof kRecognisedNameCode - 1);
        name->codes[5] = static_cast<char>(kProperNameMark);
    }
    if (name->codes[kCodeWordMark] == 'N')
        name->codes[kCodeWordMark] = ' ';
    name->codes[kCodeCapitalMark] = ' ';
    // Read now, because the last item is gone after the loop below.
    const std::int16_t lastSource =
        TermAt(context, static_cast<std::int16_t>(first + n - 1))->sourcePos;
    // The items behind move up after each removal, so the index stays the same: for three words
    // from item 2 on, item 3 is removed twice.
    for (std::int16_t k = 1; k < n; ++k)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(first + 1));
    name->sourcePos = std::max(name->sourcePos, lastSource);
}

int MergeNameWordsIfNames(TranslationContext &context, std::int16_t first, std::int16_t n) {
    // All words are tested before anything is joined, so an answer of 0 means that the items are
    // unchanged.
    for (std::int16_t k = 0; k < n; ++k)
        if (IsNameWordAt(context, static_cast<std::int16_t>(first + k)) == 0)
            return 0;
    MergeNameRun(context, first, n);
    return 1;
}

namespace {

constexpr char kListedNameCode[] = "n00sc\x1Cp0g";
constexpr std::size_t kListedNameCodeLength = 25;

// The chunk-wide name passes at the first item, and the marks they leave read as case marks.
void RunListPasses(TranslationContext &context) {
    // The lookup goes first because ApplyNamesList and MergeNameSequences act on the flags and
    // values it sets. The company and sequence passes can shorten the list, so the count is taken
    // after all four.
    LookupNameSequence(context);
    RecognizeCompanyNames(context, kCompanyNameCode);
    ApplyNamesList(context);
    MergeNameSequences(context);
    const std::int16_t count = context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
    for (std::int16_t k = 1; k <= count; ++k) {
        Term *term = TermAt(context, k);
        char *code = term->codes.data();
        // MergeNameSequences leaves "name" as a placeholder in the code of a joined name; it is
        // replaced here, before the comparisons below, so that they see the item as a listed name.
        if (std::strncmp(code, "name", 4) == 0) {
            std::memset(code, ' ', kListedNameCodeLength);
            std::memcpy(code, kListedNameCode, sizeof kListedNameCode - 1);
        }
        const bool recognised = std::strncmp(code, kRecognisedNameCode, 9) == 0;
        const bool listed =
            std::strncmp(code, kListedNameCode, 9) == 0 && code[kCodeCapitalMark] != 'C';
        // From the second item on, a recognised or listed name with a capital first letter gets
        // the mark 'L', which the pair test in RecognizeNames looks for; item 1 keeps the mark it
        // has.
        if (k >= 2 && term->baseForm[0] >= 'A' && term->baseForm[0] <= 'Z' &&
            (recognised || listed))
            code[kCodeCapitalMark] = 'L';
        if (Marked(term) && term->Count() > 0) {
            feframework::TranslationVariant &first = *term->Variant(0);
            for (std::int16_t j = 0; j < first.Count(); ++j) {
                char *text = first.Part(j)->text;
                text[0] = static_cast<char>(
                    feframework::CharToUpper(static_cast<unsigned char>(text[0]), 0));
            }
        }
    }
}

} // namespace

// Answers 1 when a rule took the current item. Control goes from the list passes to the rights
// notice, then to the name runs, and to RecognizeNamedItem when no run fits.
int RecognizeNames(TranslationContext &context) {
    // Once a chunk: the driver may come back to the first item after a rule joined it.
    if (const Term *first = TermAt(context, 1);
        context.itemCount == 1 && first != nullptr && (first->nameFlags & kNameListLookupDone) == 0)
        RunListPasses(context);
    if (RecognizeRightsNotice(context, context.itemCount) != 0)
        return 1;
    const std::int16_t r = context.itemCount;
    const auto name = [&](int offset) {
        return IsNameWordAt(context, static_cast<std::int16_t>(r + offset)) != 0;
    };
    const auto numeral = [&](int offset) {
        return IsRomanNumeralAt(context, static_cast<std::int16_t>(r + offset)) != 0;
    };
    if (!name(0) && !Marked(TermAt(context, r))) {
        bool claimed = false;
        return RecognizeNamedItem(context, &claimed) != 0 || claimed ? 1 : 0;
    }
    // The first name run that applies is joined; the item is then claimed, and "Lord" before a
    // listed name and a noun of address before a title are still looked at on the joined item.
    bool merged = true;
    // Four names are tried before three, or the fourth word of a longer run would be left over.
    // Two names with neither a numeral nor a second pair after them are not joined here; they go
    // on to RecognizeNamedItem.
    if (name(0) && name(1) && name(2) && name(3)) {
        MergeNameRun(context, r, 4);
    } else if (name(0) && name(1) && name(2)) {
        MergeNameRun(context, r, 3);
    } else if (name(0) && numeral(1)) {
        MergeNameRun(context, r, 2);
    } else if (name(0) && name(1) && numeral(2)) {
        MergeNameRun(context, r, 3);
    } else {
        const Term *second = TermAt(context, static_cast<std::int16_t>(r + 1));
        const Term *joint = TermAt(context, static_cast<std::int16_t>(r + 2));
        // A pair is two name words, or an item already marked as a name before a word with the
        // capital mark 'L', even one that the dictionary knows.
        const bool pair =
            (name(0) && name(1)) || (Marked(TermAt(context, r)) && second != nullptr &&
                                     second->codes[kCodeCapitalMark] == 'L');
        // "and": a conjunction marked 'd' at position 4, or the joint 'e' of coordinated words.
        const bool joins = joint != nullptr && joint->codes[0] == 'c' &&
                           (joint->codes[4] == 'd' || joint->codes[4] == 'e');
        if (pair && joins && name(3) && name(4)) {
            // The second pair is joined first, since joining the first would shift it. For "John
            // Smith and Mary Jones" at r to r + 4, the names end up at r and r + 2 with "and"
            // between them.
            MergeNameRun(context, static_cast<std::int16_t>(r + 3), 2);
            MergeNameRun(context, r, 2);
            // The driver goes on after the second name.
            context.itemCount = static_cast<std::int16_t>(r + 2);
        } else if (name(0) && second != nullptr &&
                   NameParticle(second->baseForm.data()) != nullptr && name(2)) {
            MergeNameRun(context, r, 3);
        } else {
            merged = false;
        }
    }
    if (merged) {
        // Takes the saved r, because itemCount may by now stand at the second name. Its answer is
        // not needed, as the item is claimed already.
        RecognizeLordAndAddress(context, r, true);
        return 1;
    }
    bool claimed = false;
    // A rule can take the item and still end with 0, so claimed is checked as well.
    return RecognizeNamedItem(context, &claimed) != 0 || claimed ? 1 : 0;
}

std::int32_t NameHook(TranslationContext &, std::int32_t value) {
    return value;
}

} // namespace efxlat
