/*
 * Turns the words of a hyphenated compound into flat records and joins those records into one for
 * the whole word. A word is looked up as typed, then in other casings, then by ending and as a
 * number; the result can be narrowed to one reading, combined with another record and rendered as
 * fixed French. A translation is a row of alternatives closed by '#', whose parts are split by
 * '&', and the parts take the paradigm and form pairs in order. A step that changes the number of
 * parts therefore has to change the pairs with it. Several steps borrow a Term in the context's
 * collection as a work area, so the free position and the capital mark are shared state.
 */
#include "lexical/compound_parts.h"

#include "clause/agreement.h"
#include "clause/surface/french_surface.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "frame/variant_table.h"
#include "lexical/derivation_rules.h"
#include "lexical/dictionary_access.h"
#include "lexical/endings.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"
#include "lexical/number_tokens.h"
#include "lexical/prefix_stripping.h"
#include "lexical/presyntax.h"
#include "lexical/tokens.h"

#include "vocab32/vocab32.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

namespace {

constexpr std::size_t kHeadword = feframework::kLookupTextLength;
constexpr std::size_t kTranslation = feframework::kTranslationLength;
constexpr int kPairs = feframework::kRecordPairs;
// Local buffers of this size are declared with one byte more, for the terminator.
constexpr std::size_t kWorkText = 255;
constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
// The default code: 26 '0', then blanks.
constexpr std::size_t kDefaultCodeZeros = 26;

// Works in place. LookupIntoRecord compares lengths, and padding blanks left on the word would
// make a full match look like a shorter one.
void CutTrailingBlanks(char *text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = 0;
}

// The size bounds the read, so a field filled to its last byte without a terminator is not
// overrun.
std::string Trimmed(const char *text, std::size_t size) {
    std::string s(text, strnlen(text, size));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The field must hold capacity + 1 bytes. Text past the capacity is cut without regard to '#', so
// callers that must keep whole alternatives shorten the text first. The rest is zeroed: 5
// characters in a field of 86 leave 82 zero bytes.
void SetText(char *field, std::size_t capacity, const std::string &text) {
    const std::size_t n = std::min(text.size(), capacity);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, capacity + 1 - n);
}

// Changes A to Z and nothing else, byte for byte. The length stays the same, which lets
// AnalyzeWordPart cut an ending out of the lowered word at an offset measured on the entry.
std::string LowerAscii(const char *word) {
    std::string s(word);
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsMarkerChar(unsigned char c) {
    return c != 0 && kMarkers.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsBackslashOrDollar(char c) {
    return c == '$' || c == '\\';
}

bool IsNounOrAdjectiveParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return p > b.nounBase && p < b.verbBase;
}

// Works on a copy, because LookupIntoRecord trims the word it is given in place.
int LookupInto(TranslationContext &context, const std::string &text, CompoundRecord &record) {
    char word[kWorkText + 1];
    vocab32::CopyStringMax(text.c_str(), word, kWorkText);
    return LookupIntoRecord(context, word, record);
}

// The first position at or after ItemCount that holds no Term.
std::int16_t FirstFreePosition(const TranslationContext &context) {
    std::int16_t p = std::max<std::int16_t>(1, context.itemCount);
    while (TermAt(context, p) != nullptr)
        ++p;
    // The cap makes a borrowed Term follow directly on the last one: with 5 Terms in the
    // collection and an item count of 7 the answer is 6, not 7.
    return std::min<std::int16_t>(p, static_cast<std::int16_t>(context.lexColl->GetCount() + 1));
}

// A zero paradigm ends the pair list for the loops that walk it, so stale values after the last
// pair would be taken for further parts.
void ClearPairs(CompoundRecord &record, int from) {
    for (int k = from; k < kPairs; ++k) {
        record.Paradigms[k] = 0;
        record.FormCodes[k] = 0;
    }
}

// The record's reading list letters, through the homonymy classes.
bool HasReading(const char *code, char letter) {
    switch (letter) {
    case 'n':
        return CodeHasReadingN(code) != 0;
    case 'v':
        return CodeHasReadingV(code) != 0;
    default:
        return code[0] == letter || CodeHasReading(code, letter) != 0;
    }
}

// An alternative counts once its '#' is reached: "a#b#c" gives "a" and "b", and the unclosed "c"
// is dropped. Two '#' in a row give an empty alternative, which keeps the count in step with the
// pairs.
std::vector<std::string> Alternatives(const char *translation) {
    std::vector<std::string> out;
    std::string current;
    for (const char *p = translation; *p != 0; ++p) {
        if (*p == '#') {
            out.push_back(current);
            current.clear();
        } else {
            current += *p;
        }
    }
    return out;
}

// Leading markers of an alternative taken off: at most five, while more than one character
// is left, only for a record whose text may carry markers.
std::string TakeMarkers(std::string &alternative, const CompoundRecord &record) {
    std::string markers;
    // In such a record a leading marker character belongs to the word itself. MakeLiteralRecord
    // produces this case: it starts the code with "00" and sets '$' when the text begins with a
    // marker character.
    if (IsBackslashOrDollar(record.Codes[kCodeWordMark]) ||
        (record.Codes[0] == '0' && record.Codes[1] == '0'))
        return markers;
    while (alternative.size() > 1 && markers.size() < 5 &&
           IsMarkerChar(static_cast<unsigned char>(alternative[0]))) {
        markers += alternative[0];
        alternative.erase(0, 1);
    }
    return markers;
}

// Blanks become hyphens, and a part boundary gets a hyphen after it unless one stands before it:
// "a b&c#" becomes "a-b&-c#", while "a &b#" becomes "a-&b#". The '&' itself stays, so the pairs
// still fit the parts.
void HyphenateTranslation(char *translation) {
    std::string out;
    char before = 0;
    for (const char *p = translation; *p != 0; ++p) {
        const char c = *p == ' ' ? '-' : *p;
        out += c;
        if (c == '&' && before != '-')
            out += '-';
        before = c;
    }
    SetText(translation, kTranslation, out);
}

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

// Gives 0 when nothing is found, 1 when the entry is as long as the word and 2 when the lengths
// differ, as when the entry covers just the start of the word. The caller's word loses its
// trailing blanks.
int LookupIntoRecord(TranslationContext &context, char *word, CompoundRecord &record) {
    CutTrailingBlanks(word);
    feframework::ExtendedLookupRecord phrase{};
    std::int16_t phraseLength = 0;
    std::int16_t answer = 0;
    std::int16_t dictIndex = 0;
    std::int16_t indexCopy = 0;
    LookupWord(context, word, record, phrase, &phraseLength, &answer, &dictIndex, &indexCopy, 0);
    if (answer == 0)
        return 0;
    std::string found = Trimmed(record.Text, sizeof record.Text);
    // A phrase entry comes back in two pieces, its first word in the record and the rest in the
    // phrase. They are put together with one blank before the length is compared, otherwise a full
    // phrase would be reported as a partial match.
    if (phraseLength != 0) {
        found += ' ';
        found += Trimmed(phrase.PhraseText, sizeof phrase.PhraseText);
        found = Trim(found);
    }
    int result = found.size() == std::strlen(word) ? 1 : 2;
    // The translation, codes and pairs must all come from the phrase together, since the pairs
    // count the parts of that translation and not those of the single word.
    if (phraseLength != 0) {
        SetText(record.Text, kHeadword, found);
        std::memcpy(record.Translation, phrase.Translation, sizeof record.Translation);
        std::memcpy(record.Codes, phrase.Codes, sizeof record.Codes);
        std::copy(std::begin(phrase.Paradigms), std::end(phrase.Paradigms), record.Paradigms);
        std::copy(std::begin(phrase.FormCodes), std::end(phrase.FormCodes), record.FormCodes);
    }
    // An entry without French still needs one alternative to own a pair. The leading '@' is what
    // CombinePartRecords tests to leave the part without text.
    if (record.Translation[0] == 0)
        std::strcpy(record.Translation, "@#");
    return result;
}

// The word becomes its own translation, with a default code and a single literal pair, so it has
// the same layout as a dictionary record and can pass through the same steps.
void MakeLiteralRecord(TranslationContext & /*context*/, const char *word, CompoundRecord &record) {
    std::string text(word);
    SetText(record.Text, kHeadword, text);
    record.HostValue = 0;
    // '#' and '&' would split the text into more parts than the one pair set below, so they are
    // replaced. The headword was stored before this and keeps them.
    for (char &c : text)
        if (c == '#' || c == '&')
            c = '*';
    // The text is cut one character short of the field to leave room for the closing '#': at most
    // 85 characters and the '#' make 86.
    SetText(record.Translation, kTranslation,
            text.substr(0, std::min(text.size(), kTranslation - 1)) + "#");
    std::memset(record.Codes, ' ', sizeof record.Codes);
    std::memset(record.Codes, '0', kDefaultCodeZeros);
    record.Codes[feframework::kCodeAreaSize - 1] = 0;
    if (IsMarkerChar(static_cast<unsigned char>(record.Translation[0])))
        record.Codes[kCodeWordMark] = '$';
    ClearPairs(record, 0);
    record.Paradigms[0] = kLiteral;
    record.DictIndex = kBuiltRecordIndex;
}

// The order is full match in several casings, full match without a final stop, entry plus noun
// ending, table ending, ordinal, currency, plain digits, number with unit. The first that answers
// wins. The result is 1 for a full match or a number, 5 for a word reached through its ending, 6
// for a noun with a plural or possessive ending, 0 for none.
int AnalyzeWordPart(TranslationContext &context, const char *word, CompoundRecord &record,
                    int /*flag*/) {
    if (word == nullptr || word[0] == 0)
        return 0;
    // A literal Term is put at the current item position before any lookup. The ending and
    // currency steps further down read their result back from the Term at the item count.
    MakeLiteralRecord(context, word, record);
    AddTermFromLookup(context, record, context.itemCount);
    const std::string typed(word, strnlen(word, kWorkText));
    const std::string lower = LowerAscii(typed.c_str());
    const bool capital = typed[0] >= 'A' && typed[0] <= 'Z';
    std::string capitalised = lower;
    capitalised[0] = typed[0];

    // These three tries stop at the first that finds anything, even a partial match. For "PARIS"
    // they look up "PARIS", then "paris", then "Paris".
    int answer = LookupInto(context, typed, record);
    if (answer == 0)
        answer = LookupInto(context, lower, record);
    if (answer == 0 && capital)
        answer = LookupInto(context, capitalised, record);
    // A partial match is set aside here because the later tries write into the same record. It is
    // taken up again further down if none of them matches in full.
    const int first = answer;
    CompoundRecord shorter{};
    if (first == 2)
        shorter = record;
    // After a partial match the other casings are still tried, since a full match in another
    // casing is better than the start of the word in the typed one.
    if (answer != 1 && lower != typed)
        answer = LookupInto(context, lower, record);
    if (answer != 1 && capital)
        answer = LookupInto(context, capitalised, record);
    // A lone "." is left out, as taking its stop away would leave an empty word to look up.
    if (answer != 1 && typed.size() > 1 && typed.back() == '.') {
        answer = LookupInto(context, typed.substr(0, typed.size() - 1), record);
        if (answer != 1 && lower != typed)
            answer = LookupInto(context, typed, record);
        // An entry found without the full stop is taken only when it may stand for the word
        // with it.
        if (record.Codes[2] != '*')
            answer = 0;
    }
    if (answer == 1)
        return 1;

    // The part of the word past the partial entry decides. With "horses" and the entry "horse" the
    // stem is 5 and the ending "s". From here the answer is 6 or 0; the table endings and the
    // number steps are not reached, even when the entry has no noun reading.
    if (first == 2) {
        record = shorter;
        CutTrailingBlanks(record.Text);
        const std::size_t stem = std::strlen(record.Text);
        const std::string ending = stem <= lower.size() ? lower.substr(stem) : std::string();
        if (CodeHasReadingN(record.Codes) == 0)
            return 0;
        if (ending == "s" || ending == "es" || ending == "ies") {
            RestrictRecordToNoun(context, record);
            record.Codes[3] = 'm';
            // Raises the noun and adjective forms by one, so form 1 becomes 2, the form that
            // AddDefiniteArticles gives "les ". Parts with other paradigms keep their form.
            for (int k = 0; k < kPairs; ++k)
                if (IsNounOrAdjectiveParadigm(record.Paradigms[k]))
                    ++record.FormCodes[k];
            return 6;
        }
        if (ending == "'s") {
            RestrictRecordToNoun(context, record);
            record.Codes[4] = 's';
            return 6;
        }
        return 0;
    }
    // The steps below take single words; a text with a blank that was not found is given up here.
    if (lower.find(' ') != std::string::npos)
        return 0;

    char work[kWorkText + 1];
    vocab32::CopyStringMax(lower.c_str(), work, kWorkText);
    // The lookup by ending leaves its result in the Term at the item count, not in the record,
    // hence the copy. If ApplyEndingToTerm then declines, the answer is 0 and the number steps are
    // not tried.
    if (LookupByEnding(context, work, 0) != 0) {
        if (const Term *term = TermAt(context, context.itemCount); term != nullptr)
            TermToLookupRecord(*term, record);
        return ApplyEndingToTerm(context, context.lexical.tokenKind, lower.c_str()) != 0 ? 5 : 0;
    }
    if (lower[0] >= '0' && lower[0] <= '9' && ReadOrdinalNumber(context, lower.c_str()) != 0) {
        record = context.dictionary.wordRecord;
        return 1;
    }
    // A number with a currency sign ("$5"): with the sign before it the reader makes two
    // items, the sign and the number; the part is then the number followed by the sign, a
    // number with a unit ('$' at 19) of the noun-adjective pair "08".
    {
        // The position is kept to tell the two outcomes apart: an item count that has moved means
        // the reader made a sign and a number, an unmoved one means a single item that is already
        // complete.
        const std::int16_t position = context.itemCount;
        vocab32::CopyStringMax(lower.c_str(), work, kWorkText);
        if (ReadCurrencyNumber(context, work) != 0) {
            if (const Term *term = TermAt(context, context.itemCount); term != nullptr)
                TermToLookupRecord(*term, record);
            // The number is the last item and is already in the record, so its Term is removed.
            // The count then points at the sign, which is copied in its turn.
            if (context.itemCount != position && context.lexColl != nullptr) {
                context.lexColl->RemoveTerm(context.itemCount);
                --context.itemCount;
                CompoundRecord sign{};
                if (const Term *term = TermAt(context, context.itemCount); term != nullptr)
                    TermToLookupRecord(*term, sign);
                // Position 19 has to be read before the new code start is written, because the 27
                // characters set below cover it with a blank. For the same reason the '$' is
                // stored afterwards.
                if (record.Codes[19] == '&')
                    PrefixAlternatives("de ", sign);
                SetCodeStart(record, "08pecX00o000000" + std::string(12, ' '));
                record.Codes[19] = '$';
                CompoundRecord joined{};
                CombinePartRecords(context, record, sign, word, joined, kFirstIsBase);
                record = joined;
            }
            return 1;
        }
    }
    // Digits and commas: a number of the word record.
    int result = 0;
    // Takes forms such as "1,000". The three calls build the number in the context's word record
    // in turn, and the result is copied out at the end.
    if (std::all_of(lower.begin(), lower.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == ','; })) {
        vocab32::CopyStringMax(lower.c_str(), work, kWorkText);
        auto length = static_cast<std::int16_t>(std::strlen(work));
        PrepareNumberCode(context, work, &length);
        MarkNumberShape(context, work);
        SetNumberAgreement(context, work);
        record = context.dictionary.wordRecord;
        result = 1;
    }
    if (result == 0) {
        feframework::LexicalWork &lexical = context.lexical;
        // The two number readers take no word argument and work from these context fields. The
        // texts of the token being scanned are saved and put back whether or not a number is
        // found.
        const auto savedText = lexical.wordText;
        const auto savedBase = lexical.baseForm;
        vocab32::CopyStringMax(lower.c_str(), lexical.wordText.data(),
                               feframework::kWordTextLength);
        vocab32::CopyStringMax(lower.c_str(), lexical.baseForm.data(),
                               feframework::kWordTextLength);
        int sized = ReadNumberWithUnit(context);
        if (sized == 0)
            sized = RecognizeNumberSign(context);
        if (sized != 0) {
            record = context.dictionary.wordRecord;
            result = 1;
        }
        lexical.wordText = savedText;
        lexical.baseForm = savedBase;
    }
    return result;
}

// Folds the answers 1, 5 and 6 of AnalyzeWordPart into 1, so a caller that needs to know how the
// word was found must use that function directly.
int AnalyzeWordPartOrDerived(TranslationContext &context, const char *word, CompoundRecord &record,
                             int flag) {
    if (AnalyzeWordPart(context, word, record, flag) != 0)
        return 1;
    // A table prefix before a known word ("unknown"): the word with the prefix's French.
    CompoundRecord prefixed{};
    int length = 0;
    int prefixAnswer = 0;
    int lookupAnswer = 0;
    std::int16_t index = 0;
    LookupPrefixedPart(context, word, &length, prefixed, &prefixAnswer, &lookupAnswer, &index);
    // Takes a prefixed word only with one of the listed classes and a one-word French that is not
    // the empty '@'. The test for a zero class letter is needed because strchr also finds the
    // terminator of the list, so a record without a code would otherwise pass. The caller's record
    // is overwritten only on success here.
    if (lookupAnswer == 0 || std::strchr("navzegxyd", prefixed.Codes[0]) == nullptr ||
        prefixed.Codes[0] == 0 || std::strchr(prefixed.Translation, ' ') != nullptr ||
        prefixed.Translation[0] == '@')
        return 0;
    record = prefixed;
    return 1;
}

// Tries the part together with the sentence text after it, so that an entry running past the part
// can be found. On success the scan position moves behind the entry; otherwise the part alone goes
// to AnalyzeWordPart.
int LookupPartWithLookAhead(TranslationContext &context, const char *word, CompoundRecord &record,
                            int flag) {
    const std::string typed(word, strnlen(word, kWorkText));
    const std::int32_t scan = context.lexical.sentencePos;
    const std::int32_t length = context.chunk.sentenceLength;
    const auto *sentence = reinterpret_cast<const char *>(context.sentenceText.get());
    std::string text = typed;
    if (sentence != nullptr) {
        // The scan position stands just after the typed part, so scan minus its length is where
        // the part begins. With a part of 4 characters and the scan at 20 the window ends at 142,
        // or at the end of the sentence if that comes first.
        const std::int32_t end =
            std::min<std::int32_t>(length, scan - static_cast<std::int32_t>(typed.size()) + 126);
        for (std::int32_t i = std::max(0, scan); i < end && text.size() < kWorkText; ++i)
            text += sentence[i];
    }
    context.lexical.dictIndex = 0;
    int found = LookupInto(context, text, record);
    const std::string lower = LowerAscii(text.c_str());
    if (found == 0 && lower != text)
        found = LookupInto(context, lower, record);
    if (found == 0 && !typed.empty() && typed[0] >= 'A' && typed[0] <= 'Z') {
        std::string capitalised = lower;
        capitalised[0] = typed[0];
        found = LookupInto(context, capitalised, record);
    }
    if (found != 0 && sentence != nullptr) {
        const std::size_t headword = Trimmed(record.Text, sizeof record.Text).size();
        // An entry no longer than the part gains nothing from the look-ahead and is analysed again
        // below. With a part of 4 characters, the scan at 20 and an entry of 10, the new position
        // is 26; it is accepted only at a blank, a zero or the end of the sentence, so that an
        // entry never stops inside a word.
        if (headword > typed.size()) {
            const std::int32_t after = scan + static_cast<std::int32_t>(headword - typed.size());
            if (after <= length &&
                (after == length || sentence[after] == ' ' || sentence[after] == 0)) {
                context.lexical.sentencePos = static_cast<std::int16_t>(after);
                return 1;
            }
        }
    }
    return AnalyzeWordPart(context, word, record, flag);
}

// The readings are narrowed by functions that work on a Term, so the record is placed as a
// temporary Term at a free position, narrowed there, read back and removed. Without a collection
// the record stays as it is, and a letter outside the list narrows nothing.
void RestrictRecordToReading(TranslationContext &context, CompoundRecord &record, char letter) {
    if (context.lexColl == nullptr)
        return;
    const std::int16_t position = FirstFreePosition(context);
    const char mark = context.lexical.capitalMark;
    // The mark in the context belongs to the token being scanned and must not reach the temporary
    // Term. It is put back even when the Term could not be added.
    context.lexical.capitalMark = ' ';
    if (AddTermFromLookup(context, record, position) != 0) {
        switch (letter) {
        case 'a':
            KeepReadingA(context, position);
            break;
        case 'd':
            KeepReadingD(context, position);
            break;
        case 'n':
            KeepReadingN(context, position);
            break;
        case 'p':
            KeepReadingP(context, position);
            break;
        case 'v':
            KeepReadingV(context, position);
            break;
        case 'x':
            KeepReadingX(context, position);
            break;
        default:
            break;
        }
        // The record keeps the dictionary index it came with, whatever the Term hands back.
        const std::int16_t index = record.DictIndex;
        if (const Term *term = TermAt(context, position); term != nullptr)
            TermToLookupRecord(*term, record);
        record.DictIndex = index;
        context.lexColl->RemoveTerm(position);
    }
    context.lexical.capitalMark = mark;
}

void RestrictRecordToAdjective(TranslationContext &c, CompoundRecord &r) {
    RestrictRecordToReading(c, r, 'a');
}
void RestrictRecordToNoun(TranslationContext &c, CompoundRecord &r) {
    RestrictRecordToReading(c, r, 'n');
}
void RestrictRecordToVerb(TranslationContext &c, CompoundRecord &r) {
    RestrictRecordToReading(c, r, 'v');
}
void RestrictRecordToAdverb(TranslationContext &c, CompoundRecord &r) {
    RestrictRecordToReading(c, r, 'd');
}
void RestrictRecordToPreposition(TranslationContext &c, CompoundRecord &r) {
    RestrictRecordToReading(c, r, 'x');
}
// A record without a participle reading is narrowed to its verb and recoded as a participle, so
// later steps find the participle layout in both cases.
void RestrictRecordToParticiple(TranslationContext &c, CompoundRecord &r) {
    if (CodeHasReading(r.Codes, 'p') != 0) {
        RestrictRecordToReading(c, r, 'p');
    } else {
        RestrictRecordToReading(c, r, 'v');
        VerbToParticipleClass(r);
    }
}

// Joins two readings of one headword into a single record with the class pair given. It answers 0
// and leaves out untouched when the headwords differ or the readings do not go together. The out
// record may be the same object as first or second, since the result is built in a copy and
// assigned last.
int MergeRecords(TranslationContext & /*context*/, const CompoundRecord &first,
                 const CompoundRecord &second, CompoundRecord &out, const char *classPair) {
    if (Trimmed(first.Text, sizeof first.Text) != Trimmed(second.Text, sizeof second.Text))
        return 0;
    // The two limits tell how far the features of the first reading reach in the code: from 3 up
    // to firstEnd and from 30 up to firstEnd2, both exclusive. A noun or adjective has 6 and 10
    // characters there, a verb 12 and 15, a participle 18 and 15.
    char reading = 0;
    int firstEnd = 0;
    int firstEnd2 = 0;
    if (HasReading(first.Codes, 'p')) {
        reading = 'z';
        firstEnd = 21;
        firstEnd2 = 45;
    } else if (HasReading(first.Codes, 'v')) {
        reading = 'v';
        firstEnd = 15;
        firstEnd2 = 45;
    } else if (HasReading(first.Codes, 'n')) {
        reading = 'n';
        firstEnd = 9;
        firstEnd2 = 40;
    } else if (HasReading(first.Codes, 'a')) {
        reading = 'a';
        firstEnd = 9;
        firstEnd2 = 40;
    } else {
        return 0;
    }
    // A verb has to be the first record. As second, a noun goes after a participle or verb, an
    // adjective after anything but an adjective, and an adverb after an adjective.
    if (HasReading(second.Codes, 'v'))
        return 0;
    const bool noun = HasReading(second.Codes, 'n');
    const bool adjective = HasReading(second.Codes, 'a');
    // These starting values give empty ranges, so a second reading of none of the kinds below adds
    // no features. A noun already merged with an adjective has both blocks, 3 to 14 and 30 to 49,
    // and is copied as one.
    int secondEnd = 3;
    int secondEnd2 = 30;
    if (noun && adjective) {
        secondEnd = 15;
        secondEnd2 = 50;
    } else if (noun) {
        if (reading != 'z' && reading != 'v')
            return 0;
        secondEnd = 9;
        secondEnd2 = 40;
    } else if (adjective) {
        if (reading == 'a')
            return 0;
        secondEnd = 9;
        secondEnd2 = 40;
    } else if (HasReading(second.Codes, 'd')) {
        if (reading != 'a')
            return 0;
        secondEnd = 8;
        secondEnd2 = 30;
    }
    CompoundRecord merged = first;
    char *code = merged.Codes;
    // The feature blocks are laid one after the other: noun plus adjective fills 3 to 8 and 9 to
    // 14. The field holds 24 characters, just enough for a verb and a merged noun and adjective
    // (12 + 12); after a participle (18) the last 6 of such a pair are cut off.
    std::string head(first.Codes + 3, static_cast<std::size_t>(firstEnd - 3));
    head.append(second.Codes + 3, static_cast<std::size_t>(secondEnd - 3));
    head.resize(24, ' ');
    std::memcpy(code + 3, head.data(), 24);
    code[0] = classPair[0];
    code[1] = classPair[1];
    std::string tail(first.Codes + 30, static_cast<std::size_t>(firstEnd2 - 30));
    tail.append(second.Codes + 30, static_cast<std::size_t>(secondEnd2 - 30));
    tail.resize(220, ' ');
    std::memcpy(code + 30, tail.data(), 220);
    int n = 0;
    // The pairs follow the order of the texts joined below, first then second. Pairs of the second
    // record that no longer fit are dropped.
    for (int k = 0; k < kPairs && first.Paradigms[k] != 0; ++k, ++n) {
        merged.Paradigms[n] = first.Paradigms[k];
        merged.FormCodes[n] = first.FormCodes[k];
    }
    for (int k = 0; k < kPairs && n < kPairs && second.Paradigms[k] != 0; ++k, ++n) {
        merged.Paradigms[n] = second.Paradigms[k];
        merged.FormCodes[n] = second.FormCodes[k];
    }
    ClearPairs(merged, n);
    std::string text = Trimmed(first.Translation, sizeof first.Translation);
    text += second.Translation;
    // The search starts at the last character that fits, so the cut text ends in '#' and has at
    // most 86 characters. If no '#' lies in that range the translation becomes empty.
    if (text.size() > kTranslation) {
        // Whole alternatives only.
        const std::size_t cut = text.rfind('#', kTranslation - 1);
        text.resize(cut == std::string::npos ? 0 : cut + 1);
    }
    SetText(merged.Translation, kTranslation, text);
    merged.DictIndex = kBuiltRecordIndex;
    out = merged;
    return 1;
}

// The adjective comes in first, but the noun is handed to MergeRecords first, because an adjective
// as first record would refuse the noun. Work copies are narrowed, so the inputs stay whole.
int MergeAdjectiveNounHomonym(TranslationContext &context, const CompoundRecord &first,
                              const CompoundRecord &second, CompoundRecord &out) {
    if (CodeHasReadingA(first.Codes) == 0 || CodeHasReadingN(second.Codes) == 0 ||
        Trimmed(first.Text, sizeof first.Text) != Trimmed(second.Text, sizeof second.Text))
        return 0;
    CompoundRecord adjective = first;
    CompoundRecord noun = second;
    RestrictRecordToAdjective(context, adjective);
    RestrictRecordToNoun(context, noun);
    return MergeRecords(context, noun, adjective, out, "08");
}

// Shortens the French to one group for each reading kept, while the class pair stays that of the
// record. Up to two readings are taken in the order participle, verb, noun, adjective, adverb, and
// a third when a noun follows a verb or participle and the word is an adjective too. If
// MergeRecords refuses the pair, the record stays as it was.
void SplitRecordReadings(TranslationContext &context, CompoundRecord &record) {
    CompoundRecord r1 = record;
    CompoundRecord r2 = record;
    CompoundRecord r3 = record;
    char got1 = 0;
    if (HasReading(record.Codes, 'p')) {
        RestrictRecordToParticiple(context, r1);
        got1 = 'p';
    } else {
        for (char letter : {'v', 'n', 'a', 'd'}) {
            if (HasReading(record.Codes, letter)) {
                RestrictRecordToReading(context, r1, letter);
                got1 = letter;
                break;
            }
        }
    }
    if (got1 == 0)
        return;
    KeepFirstGroup(r1);
    char got2 = 0;
    // Lists the readings that may still follow the one already taken, in the order MergeRecords
    // expects. After a noun, for example, the adjective is tried and then the adverb.
    const char *order = got1 == 'p' || got1 == 'v' ? "nad"
                        : got1 == 'n'              ? "ad"
                        : got1 == 'a'              ? "d"
                                                   : "";
    for (const char *l = order; *l != 0; ++l) {
        if (HasReading(record.Codes, *l)) {
            RestrictRecordToReading(context, r2, *l);
            got2 = *l;
            break;
        }
    }
    if (got2 == 0) {
        record = r1;
        return;
    }
    KeepFirstGroup(r2);
    if (got2 == 'n' && HasReading(record.Codes, 'a')) {
        RestrictRecordToAdjective(context, r3);
        KeepFirstGroup(r3);
        MergeRecords(context, r2, r3, r2, "08");
    }
    const char pair[3] = {record.Codes[0], record.Codes[1], 0};
    MergeRecords(context, r1, r2, record, pair);
}

// Builds the compound from two records: the base gives the codes, and the French is every
// alternative of the first with every alternative of the second until the room is used up. With a
// plain join "a#b#" and "c&d#" give "a&c&d#b&c&d#" with six pairs. Both records are taken by value
// because they are shortened and hyphenated here.
void CombinePartRecords(TranslationContext &context, CompoundRecord first, CompoundRecord second,
                        const char *word, CompoundRecord &out, int mode) {
    // The two low bits of the mode hold the way of joining. The base flag is separate and can be
    // combined with any of them.
    const int join = mode & 3;
    const bool firstBase = (mode & kFirstIsBase) != 0;
    // The word that is not the base is cut to its first group, which limits the product of
    // alternatives. The base keeps its groups, except that it is reduced to one per reading when
    // the first word is marked.
    if (!firstBase) {
        KeepFirstGroup(first);
        if (IsBackslashOrDollar(first.Codes[kCodeWordMark]))
            SplitRecordReadings(context, second);
    } else {
        KeepFirstGroup(second);
    }
    const CompoundRecord &base = firstBase ? first : second;
    const CompoundRecord &other = firstBase ? second : first;
    CompoundRecord r = base;
    if (r.Codes[0] == 'v' && r.Codes[1] != '0') {
        if (other.Codes[0] == 'v' && other.Codes[1] == r.Codes[1] && join == kJoinSlash) {
            // Two verbs of one kind joined by a slash render nothing of their own.
            std::strcpy(r.Translation, "@#");
            ClearPairs(r, 0);
            r.Paradigms[0] = kLiteral;
            r.DictIndex = kBuiltRecordIndex;
            out = r;
            return;
        }
        const std::string code = std::string("v00\xE9") + "0000000i000" + std::string(12, ' ');
        // A verb with its own second class letter gets a plain verb code for the compound: 15
        // characters of code and 12 blanks replace positions 0 to 26, and what lies beyond stays
        // from the base.
        std::memcpy(r.Codes, code.data(), 27);
    }
    // The test for zero is not redundant, since strchr would report the terminator of the list as
    // a match.
    if (r.Codes[0] == 'n' && r.Codes[5] != 0 &&
        std::strchr("nd6qLMNPQ\xE0\xEA\xEF\xE4", r.Codes[5]) != nullptr)
        r.Codes[5] = '0';
    if (join == kJoinHyphen) {
        HyphenateTranslation(first.Translation);
        HyphenateTranslation(second.Translation);
    }
    SetText(r.Text, kHeadword, std::string(word));
    const bool firstMarked = IsBackslashOrDollar(first.Codes[kCodeWordMark]);
    std::string text;
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
    // Index of the pair that belongs to the first part of the current alternative. It moves on by
    // the number of parts in that alternative, and i2 does the same for the second word.
    int i1 = 0;
    bool full = false;
    for (std::string a1 : Alternatives(first.Translation)) {
        const std::string p1 = TakeMarkers(a1, first);
        // An alternative that starts with '@' has no text. It is cut to the bare '@' so that it
        // counts as one part, and it still takes a pair in the result.
        const bool e1 = !a1.empty() && a1[0] == '@';
        if (e1)
            a1 = "@";
        const int m1 = static_cast<int>(std::count(a1.begin(), a1.end(), '&')) + 1;
        const int lastOfA1 = i1 + m1 - 1;
        const std::int16_t lastParadigm = lastOfA1 < kPairs ? first.Paradigms[lastOfA1] : 0;
        int i2 = 0;
        for (std::string a2 : Alternatives(second.Translation)) {
            std::string p2 = TakeMarkers(a2, second);
            if (firstMarked)
                p2.clear();
            const bool e2 = !a2.empty() && a2[0] == '@';
            if (e2)
                a2 = "@";
            const int m2 = static_cast<int>(std::count(a2.begin(), a2.end(), '&')) + 1;
            // Only the markers of the base go in front of the joined alternative. Those of the
            // other word are taken off and lost, as are those of the second word when the first is
            // marked.
            std::string piece = firstBase ? p1 : p2;
            if (!e1)
                piece += a1;
            int m1Used = m1;
            // A fused join makes one part of the last part of the first word and the first part of
            // the second. That part takes the second word's pair, so one pair of the first is left
            // out: two one-part words give one part and one pair. If either side is empty the
            // parts are kept apart by '&' instead.
            if (join == kJoinFused && !e1 && !e2) {
                piece += a2;
                --m1Used;
            } else {
                const char c = piece.empty() ? 0 : piece.back();
                piece += '&';
                if (join == kJoinHyphen && !e1 && !e2) {
                    // The hyphen is left out when the first word already ends in one and its last
                    // part is fixed text. If that part inflects, the hyphen is added all the same.
                    if (!(c == '-' && IsInflectingParadigm(lastParadigm) == 0))
                        piece += '-';
                    piece += a2;
                } else if (join == kJoinSlash && !e1) {
                    if (!e2) {
                        if (!(c == '/' && IsInflectingParadigm(lastParadigm) == 0))
                            piece += '/';
                        piece += a2;
                    }
                } else if (!e2) {
                    piece += a2;
                }
            }
            piece += '#';
            std::vector<std::pair<std::int16_t, std::int16_t>> added;
            for (int k = 0; k < m1Used; ++k)
                if (i1 + k < kPairs)
                    added.emplace_back(first.Paradigms[i1 + k], first.FormCodes[i1 + k]);
            for (int k = 0; k < m2; ++k)
                if (i2 + k < kPairs)
                    added.emplace_back(second.Paradigms[i2 + k], second.FormCodes[i2 + k]);
            i2 += m2;
            // Whole alternatives only, so that every part keeps its pair: the first that
            // would pass 86 characters or ten pairs, or has a part past the record's ten
            // pairs, ends the text.
            if (!full && (text.size() + piece.size() > kTranslation ||
                          pairs.size() + added.size() > kPairs ||
                          static_cast<int>(added.size()) != m1Used + m2))
                full = true;
            if (!full) {
                text += piece;
                pairs.insert(pairs.end(), added.begin(), added.end());
            }
        }
        i1 += m1;
    }
    if (join == kJoinHyphen) {
        std::string single;
        for (char c : text)
            if (!(c == '-' && !single.empty() && single.back() == '-'))
                single += c;
        text = single;
    }
    SetText(r.Translation, kTranslation, text);
    // The tenth pair may hold a value that belongs to the item and not to a part of the text. It
    // is read before the pairs are cleared and put back when fewer than nine are in use, so that a
    // zero ninth pair still separates it from the list.
    const std::int16_t span = base.Paradigms[kPairs - 1];
    const std::int16_t spanForm = base.FormCodes[kPairs - 1];
    ClearPairs(r, 0);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        r.Paradigms[k] = pairs[k].first;
        r.FormCodes[k] = pairs[k].second;
    }
    if (pairs.size() < 9) {
        r.Paradigms[kPairs - 1] = span;
        r.FormCodes[kPairs - 1] = spanForm;
    }
    // With the second word as base the copied mark describes that word alone, so it is set anew
    // from the first word.
    if (!firstBase)
        r.Codes[kCodeWordMark] = firstMarked ? '$' : '0';
    r.DictIndex = kBuiltRecordIndex;
    out = r;
}

// The gender comes from position 11 of the code, or from the paradigm when that holds neither 'f'
// nor 'm'. The number is 'm' for plural and 'e' for singular, from position 4 or else from the
// form. Paradigms 6, 7, 20 and 21 have a fixed number that overrides both: paradigm 21 without a
// gender in the code gives 'f' and 'm'.
void NounGenderNumber(std::int16_t paradigm, std::int16_t formCode, const char *code, char *gender,
                      char *number) {
    static constexpr std::int16_t kFeminine[] = {2, 4, 7, 12, 21, 28, 33};
    const bool feminine =
        code[11] == 'f' || (code[11] != 'm' && std::find(std::begin(kFeminine), std::end(kFeminine),
                                                         paradigm) != std::end(kFeminine));
    *gender = feminine ? 'f' : 'm';
    if (code[4] == 'm' || code[4] == 'e')
        *number = code[4];
    else
        *number = formCode == 2 ? 'm' : 'e';
    if (paradigm == 6 || paradigm == 7)
        *number = 'e';
    else if (paradigm == 20 || paradigm == 21)
        *number = 'm';
}

// Makes the adjectives of each alternative agree with its noun and turns the result into fixed
// text. Afterwards the parts have literal pairs, so a later step can no longer inflect them.
// Returns the number of alternatives kept; text after the last '#' is dropped.
int AgreeCompoundTranslation(TranslationContext &context, CompoundRecord &record) {
    const FlexBounds &bounds = Tables().bounds;
    const auto isNoun = [&](std::int16_t p) {
        return p > bounds.nounBase && p < bounds.adjectiveBase;
    };
    const auto isAdjective = [&](std::int16_t p) {
        return p > bounds.adjectiveBase && p < bounds.verbBase;
    };
    const std::string text(record.Translation, strnlen(record.Translation, kTranslation));
    std::string out;
    // Index of the first pair of the current alternative. It grows by the number of parts, also
    // for alternatives without a noun, or later ones would be inflected with the wrong pairs.
    int b = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('#', start);
        if (end == std::string::npos)
            break;
        const std::string alternative = text.substr(start, end - start + 1);
        start = end + 1;
        const int c = static_cast<int>(std::count(alternative.begin(), alternative.end(), '&'));
        int k = -1;
        // The search runs from the last part backwards, so with two nouns the last one sets the
        // gender and number for the whole alternative.
        for (int j = std::min(b + c, kPairs - 1); j >= b; --j)
            if (isNoun(record.Paradigms[j])) {
                k = j;
                break;
            }
        std::string piece;
        if (k < 0) {
            // Unchanged, but rendered as fixed text part by part too, so that every part of
            // the new text keeps a pair of its own.
            char frozen[kTranslation + 1] = {};
            std::memcpy(frozen, alternative.data(), std::min(alternative.size(), kTranslation));
            std::int16_t paradigms[kPairs] = {};
            std::int16_t forms[kPairs] = {};
            for (int o = b; o <= b + c && o < kPairs; ++o) {
                paradigms[o - b] = record.Paradigms[o];
                forms[o - b] = record.FormCodes[o];
            }
            FreezeTranslationParts(context, frozen, paradigms, forms, c + 1);
            piece = frozen;
        } else {
            const std::int16_t p = record.Paradigms[k];
            const std::int16_t f = record.FormCodes[k];
            char gender = 'm';
            char number = 'e';
            NounGenderNumber(p, f, record.Codes, &gender, &number);
            const int consonant = BeginsWithConsonant(context, ' ', p, f);
            char rest[kTranslation + 1] = {};
            std::memcpy(rest, alternative.data(), std::min(alternative.size(), kTranslation));
            for (int o = b; o <= b + c && rest[0] != 0; ++o) {
                char part[kTranslation + 1] = {};
                PopFirstPart(rest, part);
                const std::size_t n = std::strlen(part);
                // The part is closed with '#' to be rendered as an alternative of its own. The
                // closing sign then becomes a blank between words, and the last blank becomes the
                // '#' again: an adjective and a feminine noun come out as "grande maison#", one
                // part where there were two.
                if (n > 0)
                    part[n - 1] = '#';
                std::int16_t paradigms[kPairs] = {};
                std::int16_t forms[kPairs] = {};
                if (o < kPairs) {
                    paradigms[0] = record.Paradigms[o];
                    forms[0] = record.FormCodes[o];
                }
                if (isAdjective(paradigms[0]))
                    forms[0] = AgreeFormSlot(0, forms[0], number, gender, consonant);
                else if (isNoun(paradigms[0]))
                    forms[0] = f;
                FreezeTranslationParts(context, part, paradigms, forms, 1);
                std::string frozen(part);
                if (!frozen.empty())
                    frozen.back() = ' ';
                piece += frozen;
            }
            if (const std::size_t blank = piece.rfind(' '); blank != std::string::npos)
                piece[blank] = '#';
        }
        b += c + 1;
        // Whole alternatives only.
        if (out.size() + piece.size() > kTranslation)
            break;
        out += piece;
    }
    SetText(record.Translation, kTranslation, out);
    const int count = static_cast<int>(std::count(out.begin(), out.end(), '#'));
    // Counted on the new text, because alternatives with a noun have shrunk to one part while the
    // others may still contain '&'.
    const int parts = count + static_cast<int>(std::count(out.begin(), out.end(), '&'));
    for (int k = 0; k < kPairs; ++k) {
        // A zero ninth pair with a filled tenth means that the tenth is not a part of the text, so
        // it is left alone.
        if (k == 8 && record.Paradigms[8] == 0 && record.Paradigms[9] != 0)
            break;
        record.Paradigms[k] = k < parts ? kLiteral : 0;
        record.FormCodes[k] = 0;
    }
    return count;
}

// Puts the article in front of the single parts and not of the alternative as a whole, so the
// number of parts and their pairs stay as they were. Records without a noun reading are left
// unchanged.
void AddDefiniteArticles(TranslationContext & /*context*/, CompoundRecord &record) {
    if (CodeHasReadingN(record.Codes) == 0)
        return;
    const FlexBounds &bounds = Tables().bounds;
    char rest[kTranslation + 1] = {};
    std::memcpy(rest, record.Translation, strnlen(record.Translation, kTranslation));
    std::string out;
    int n = 0;
    for (; n < kPairs && record.Paradigms[n] != 0 && rest[0] != 0; ++n) {
        char part[kTranslation + 1] = {};
        PopFirstPart(rest, part);
        const std::int16_t p = record.Paradigms[n];
        std::string piece(part);
        if (p <= bounds.adjectiveBase)
            piece = (record.FormCodes[n] == 2 ? "les "
                     : GenderOfType(p) == 'f' ? "la "
                                              : "le ") +
                    piece;
        // Whole parts only, 86 characters at most.
        if (out.size() + piece.size() > kTranslation)
            break;
        out += piece;
    }
    // Pairs of parts that did not fit are cleared. The tenth is spared while fewer than nine are
    // in use, as it may hold the value of the item.
    for (int k = n; k < kPairs; ++k)
        if (!(k == kPairs - 1 && n < kPairs - 1)) {
            record.Paradigms[k] = 0;
            record.FormCodes[k] = 0;
        }
    // The text can end in the middle of an alternative when the room runs out, and it must still
    // close with '#'.
    if (!out.empty() && out.back() == '&')
        out.back() = '#';
    SetText(record.Translation, kTranslation, out);
}

// Gives the inflecting parts the form asked for and then renders them as fixed text. Value 1
// leaves nouns and verbs in the form they have but sets adjectives to form 1.
void SetFormCodes(TranslationContext &context, CompoundRecord &record, int value) {
    const FlexBounds &bounds = Tables().bounds;
    int n = 0;
    for (; n < kPairs && record.Paradigms[n] != 0; ++n) {
        const std::int16_t p = record.Paradigms[n];
        if (IsInflectingParadigm(p) == 0)
            continue;
        // A noun is raised relative to its own form, so value 2 turns form 1 into 2. An adjective
        // simply takes the value. Other paradigms keep their thousands: 3005 with value 2 becomes
        // 3002.
        if (p > bounds.nounBase && p < bounds.adjectiveBase)
            record.FormCodes[n] = static_cast<std::int16_t>(record.FormCodes[n] + value - 1);
        else if (p > bounds.adjectiveBase && p < bounds.verbBase)
            record.FormCodes[n] = static_cast<std::int16_t>(value);
        else if (value != 1)
            record.FormCodes[n] =
                static_cast<std::int16_t>(value + record.FormCodes[n] / 1000 * 1000);
    }
    FreezeTranslationParts(context, record.Translation, record.Paradigms, record.FormCodes, n);
}

// Combines the two words once for each reading they share, so noun goes with noun and verb with
// verb, and merges the results into one record with several readings. If they share none, both are
// shortened by SplitRecordReadings and combined as they are.
void CombineSharedReadings(TranslationContext &context, const CompoundRecord &first,
                           const CompoundRecord &second, const char *word, CompoundRecord &out,
                           int mode) {
    CompoundRecord rv{}, rp{}, rn{}, ra{}, rd{};
    bool v = false, p = false, n = false, a = false, d = false;
    const auto combine = [&](char letter, CompoundRecord &result) {
        if (!HasReading(first.Codes, letter) || !HasReading(second.Codes, letter))
            return false;
        CompoundRecord x = first;
        CompoundRecord y = second;
        if (letter == 'p') {
            RestrictRecordToParticiple(context, x);
            RestrictRecordToParticiple(context, y);
        } else {
            RestrictRecordToReading(context, x, letter);
            RestrictRecordToReading(context, y, letter);
        }
        CombinePartRecords(context, x, y, word, result, mode);
        return true;
    };
    v = combine('v', rv);
    p = combine('p', rp);
    n = combine('n', rn);
    a = combine('a', ra);
    d = combine('d', rd);
    const auto either = [&](const char *pair) {
        return (first.Codes[0] == pair[0] && first.Codes[1] == pair[1]) ||
               (second.Codes[0] == pair[0] && second.Codes[1] == pair[1]);
    };
    // The first case that fits decides, and readings it does not name are dropped: when
    // participle, noun and adjective are all shared, the adjective is lost. Where several class
    // pairs are possible, one that either word already has is preferred to the general one.
    if (p && n) {
        MergeRecords(context, rp, rn, out, either("zq") || either("zm") ? "zq" : "zn");
    } else if (p && a) {
        MergeRecords(context, rp, ra, out, "ze");
    } else if (v && !n && a) {
        MergeRecords(context, rv, ra, out, either("gf") ? "gf" : "yv");
    } else if (v && n && a) {
        // The noun and adjective are merged first because MergeRecords takes two records at a time
        // and accepts the verb only as the first of them. The second call reads and writes the
        // same record, which it allows.
        MergeRecords(context, rn, ra, out, "08");
        MergeRecords(context, rv, out, out, "yb");
    } else if (v && n) {
        const char *pair = either("g0")    ? "g0"
                           : either("x6")  ? "x6"
                           : either("gr")  ? "gr"
                           : either("gg")  ? "gg"
                           : !either("gc") ? "y6"
                                           : "gc";
        MergeRecords(context, rv, rn, out, pair);
    } else if (n) {
        if (a) {
            MergeRecords(context, rn, ra, out, "08");
        } else {
            out = rn;
            KeepFirstGroup(out);
        }
    } else if (a) {
        if (d) {
            MergeRecords(context, ra, rd, out, "09");
        } else {
            out = ra;
            KeepFirstGroup(out);
        }
    } else if (d || v || p) {
        out = d ? rd : v ? rv : rp;
        KeepFirstGroup(out);
    } else {
        CompoundRecord x = first;
        CompoundRecord y = second;
        SplitRecordReadings(context, x);
        SplitRecordReadings(context, y);
        CombinePartRecords(context, x, y, word, out, mode);
    }
    out.DictIndex = kBuiltRecordIndex;
}

// Keeps the groups that carry the marker and takes the marker off them. If none has it the answer
// is 0 and the record is unchanged, since the work is done on a table that is stored back only on
// success.
int KeepGroupsWithMarker(CompoundRecord &record, char marker) {
    feframework::VariantTable table = NewVariantTable();
    efxlat::LoadVariantTable(table, record.Codes, record.Translation, record.Paradigms,
                             record.FormCodes);
    bool any = false;
    int k = 0;
    while (k >= 0 && k < table.PartCount()) {
        if (table.HasMarker(k, marker) != 0) {
            table.RemoveMarker(k, marker);
            any = true;
            k = table.NextGroup(k);
        } else if (table.CountGroups() > 1) {
            // The index is not moved after a deletion, because the next group now stands at the
            // same place. The last group is never deleted, so the table cannot become empty.
            table.DeleteGroup(k);
        } else {
            break;
        }
    }
    if (!any)
        return 0;
    table.Store(record.Translation, record.Paradigms, record.FormCodes);
    return 1;
}

// The reverse of KeepGroupsWithMarker: groups with any marker go. If all of them are marked the
// answer is 0 and the record keeps them, so a word does not lose its whole translation.
int DropMarkedRecordGroups(CompoundRecord &record) {
    feframework::VariantTable table = NewVariantTable();
    efxlat::LoadVariantTable(table, record.Codes, record.Translation, record.Paradigms,
                             record.FormCodes);
    const std::string markers(kMarkers);
    bool unmarked = false;
    int k = 0;
    while (k >= 0 && k < table.PartCount()) {
        if (table.HasAnyMarker(k, markers.c_str()) != 0 && table.CountGroups() > 1) {
            table.DeleteGroup(k);
        } else {
            if (table.HasAnyMarker(k, markers.c_str()) == 0)
                unmarked = true;
            k = table.NextGroup(k);
        }
    }
    if (!unmarked)
        return 0;
    table.Store(record.Translation, record.Paradigms, record.FormCodes);
    return 1;
}

// True for a verb with its own second class letter and for a class with a reading outside noun,
// adjective, adverb, participle and verb. It is not the opposite of HasMainReading: a class with
// readings of both kinds gives 1 in both. A code without a homonymy class gives 0 here and 1
// there.
int HasOtherReading(const CompoundRecord &record) {
    if (record.Codes[0] == 'v' && record.Codes[1] != '0')
        return 1;
    char letters[kReadingListSize] = {};
    if (LookupHomonymyClass(record.Codes, letters) == 0)
        return 0;
    for (char c : letters)
        if (c != 0 && std::strchr("nadpv", c) == nullptr)
            return 1;
    return 0;
}

int HasMainReading(const CompoundRecord &record) {
    if (record.Codes[0] == 'v' && record.Codes[1] != '0')
        return 0;
    char letters[kReadingListSize] = {};
    if (LookupHomonymyClass(record.Codes, letters) == 0)
        return 1;
    for (char c : letters)
        if (c != 0 && std::strchr("nadpv", c) != nullptr)
            return 1;
    return 0;
}

// The host lookup works on a Term, so the record goes through a temporary one that is removed
// afterwards. If there is no collection or the Term cannot be added, the record stays as it is.
void QueryHostForRecord(TranslationContext &context, CompoundRecord &record) {
    if (context.lexColl == nullptr)
        return;
    const std::int16_t position = FirstFreePosition(context);
    if (AddTermFromLookup(context, record, position) == 0)
        return;
    LookupUnknownWordViaHost(context, position);
    if (const Term *term = TermAt(context, position); term != nullptr)
        TermToLookupRecord(*term, record);
    context.lexColl->RemoveTerm(position);
}

// Uses the Term at the current item count and leaves it there, unlike the steps that borrow a free
// position. The record is read back even when no rule applied, so the answer must be checked
// rather than the record.
int ApplyPrefixRulesToRecord(TranslationContext &context, const char *prefixWord,
                             CompoundRecord &record) {
    if (AddTermFromLookup(context, record, context.itemCount) == 0)
        return 0;
    const int answer = ApplyPrefixRule(context, prefixWord, context.itemCount);
    if (const Term *term = TermAt(context, context.itemCount); term != nullptr)
        TermToLookupRecord(*term, record);
    return answer;
}

// Joins fixed parts to the part after them and drops their pairs, which frees room among the ten.
// With a fixed "de", "chemin&de&fer#" becomes "chemin&de fer#" with the pairs of "chemin" and
// "fer". After a hyphen no blank is added, and an empty part disappears entirely.
void DropEmptyLinkParts(TranslationContext & /*context*/, CompoundRecord &record) {
    char text[kTranslation + 1];
    std::memcpy(text, record.Translation, sizeof text);
    text[kTranslation] = 0;
    std::string out;
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
    // Has to be read before the pairs are rewritten: a zero ninth pair with a filled tenth shows
    // that the tenth belongs to the item.
    const bool spanKept = record.Paradigms[kPairs - 2] == 0 && record.Paradigms[kPairs - 1] != 0;
    const std::int16_t span = record.Paradigms[kPairs - 1];
    for (int k = 0; k < kPairs && record.Paradigms[k] != 0 && text[0] != 0; ++k) {
        char part[kTranslation + 1];
        PopFirstPart(text, part);
        std::string p(part);
        if (!p.empty() && p.back() == '&' && IsInflectingParadigm(record.Paradigms[k]) == 0) {
            p.pop_back();
            if (!p.empty() && p.back() != '-')
                p += ' ';
            out += p;
            continue;
        }
        out += p;
        pairs.emplace_back(record.Paradigms[k], record.FormCodes[k]);
    }
    SetText(record.Translation, kTranslation, out);
    ClearPairs(record, 0);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        record.Paradigms[k] = pairs[k].first;
        record.FormCodes[k] = pairs[k].second;
    }
    // The item's span id stays in the tenth pair while the ninth is free.
    if (spanKept && pairs.size() < 9)
        record.Paradigms[kPairs - 1] = span;
    record.DictIndex = kBuiltRecordIndex;
}

// Moves the text up to and including the first '&' or '#' into out and closes the gap: "a&b#"
// gives "a&" and leaves "b#". Without a separator the whole text is taken. The out buffer needs 87
// bytes; a longer part is cut there but still removed in full from the text.
void PopFirstPart(char *text, char *out) {
    const std::size_t length = std::strlen(text);
    const char *amp = std::strchr(text, '&');
    const char *hash = std::strchr(text, '#');
    std::size_t c = length;
    if (amp != nullptr)
        c = static_cast<std::size_t>(amp - text) + 1;
    if (hash != nullptr && (amp == nullptr || hash < amp))
        c = static_cast<std::size_t>(hash - text) + 1;
    const std::size_t n = std::min(c, kTranslation);
    std::memcpy(out, text, n);
    out[n] = 0;
    std::memmove(text, text + c, length - c + 1);
}

// The prefix becomes part of the first part of each alternative, so no new pair is needed: "de "
// turns "dollar#euro#" into "de dollar#de euro#". Alternatives that no longer fit are dropped
// whole.
void PrefixAlternatives(const char *prefix, CompoundRecord &record) {
    std::string out;
    for (const std::string &alternative : Alternatives(record.Translation)) {
        std::string piece = std::string(prefix) + alternative + "#";
        if (out.size() + piece.size() > kTranslation)
            break;
        out += piece;
    }
    SetText(record.Translation, kTranslation, out);
}

void KeepGroupAt(CompoundRecord &record, int part) {
    feframework::VariantTable table = NewVariantTable();
    efxlat::LoadVariantTable(table, record.Codes, record.Translation, record.Paradigms,
                             record.FormCodes);
    table.KeepOnlyGroup(part);
    table.Store(record.Translation, record.Paradigms, record.FormCodes);
}

void KeepFirstGroup(CompoundRecord &record) {
    KeepGroupAt(record, 0);
}

// Shortens "de" before a vowel, so "verre de eau#" becomes "verre d'eau#", and removes a blank in
// front of a hyphen. The first step is skipped for marked words, whose text is kept as written.
void TidyCompoundFrench(CompoundRecord &record) {
    std::string text(record.Translation);
    if (!IsBackslashOrDollar(record.Codes[kCodeWordMark])) {
        static constexpr std::string_view kVowels = "aeiouAEIOU\x85\xA0\x8A\x82\xB7\xB5\xD4\x90";
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // "de" as a word of its own (at the start or after a separator), not the end of
            // a longer word such as "monde".
            const bool wordStart = i == 0 || std::strchr(" -&#'", text[i - 1]) != nullptr;
            if (wordStart && i + 3 < text.size() && text[i] == 'd' && text[i + 1] == 'e' &&
                (text[i + 2] == '-' || text[i + 2] == ' ') &&
                kVowels.find(text[i + 3]) != std::string_view::npos) {
                out += "d'";
                // Together with the loop's own step this skips "de" and the blank or hyphen after
                // it, and the vowel is copied next.
                i += 2;
                continue;
            }
            out += text[i];
        }
        text = out;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "a -b" becomes "a-b", but a hyphen with blanks on both sides is a dash between words and
        // keeps them.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == '-' &&
            !(i + 2 < text.size() && text[i + 2] == ' '))
            continue;
        out += text[i];
    }
    SetText(record.Translation, kTranslation, out);
}

// Positions 15 to 20 are set to '0' because MergeRecords reads participle features up to 20, while
// those of a verb end at 14. What stood there in the verb code would otherwise be taken for
// participle features.
void VerbToParticipleClass(CompoundRecord &record) {
    if (record.Codes[0] != 'v')
        return;
    record.Codes[0] = 'z';
    record.Codes[1] = '0';
    std::memset(record.Codes + 15, '0', 6);
}

// Folds A to Z only; accented letters must match byte for byte.
int EqualIgnoreCase(const char *a, const char *b) {
    const std::size_t n = std::strlen(a);
    if (n != std::strlen(b))
        return 0;
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return 0;
    }
    return 1;
}

// The answer 0 means fixed text: no paradigm, the literal one, and one further paradigm counted
// from the adjective base. DropEmptyLinkParts joins such parts to the next, and SetFormCodes
// leaves their form alone.
int IsInflectingParadigm(std::int16_t paradigm) {
    return paradigm == 0 || paradigm == kLiteral || paradigm == Tables().bounds.adjectiveBase + 34
               ? 0
               : 1;
}

// The buffer needs at least three bytes. The result is always 0, with or without a buffer.
int MakeEmptyRendering(CompoundRecord & /*record*/, char *buffer) {
    if (buffer != nullptr)
        std::strcpy(buffer, "@#");
    return 0;
}

namespace {
// Reads one feature of the noun or adjective reading and gives 0 when the word lacks that reading
// or the position is out of range. In a word with several readings the code itself holds the
// features of its first letter, so those of another reading come from its own block, counted from
// kFirstBlocks.
char RecordFeature(TranslationContext &context, const CompoundRecord &record, int position,
                   char letter) {
    char code[feframework::kCodeAreaSize];
    std::memcpy(code, record.Codes, sizeof code);
    code[sizeof code - 1] = 0;
    const int has = letter == 'n' ? CodeHasReadingN(code) : CodeHasReadingA(code);
    if (has == 0 || position < 0 || position > kFirstBlocksEnd)
        return 0;
    if (position < kFirstBlocks || code[0] == letter)
        return code[position];
    return FeatureBlockOf(context, code, letter)[position - kFirstBlocks];
}
} // namespace

char RecordFeatureA(TranslationContext &context, const CompoundRecord &record, int position) {
    return RecordFeature(context, record, position, 'a');
}
char RecordFeatureN(TranslationContext &context, const CompoundRecord &record, int position) {
    return RecordFeature(context, record, position, 'n');
}

// Applies the capitals of the English word to the French: 'L' raises the first letter of each
// alternative and 'C' the whole text, so "maison#logis#" becomes "Maison#Logis#" or
// "MAISON#LOGIS#". A casing of 0 takes the Term's own mark. The answer is 0 when there is no Term
// or the mark is neither of the two.
int ApplyCasingToTranslation(TranslationContext &context, int i, char casing) {
    Term *term = TermAt(context, static_cast<std::int16_t>(i));
    if (term == nullptr)
        return 0;
    if (casing == 0)
        casing = term->codes[kCodeCapitalMark];
    if (casing != 'L' && casing != 'C')
        return 0;
    CompoundRecord record{};
    TermToLookupRecord(*term, record);
    record.DictIndex = feframework::kNotFoundIndex;
    bool start = true;
    for (char *c = record.Translation; *c != 0; ++c) {
        if (casing == 'C' || start)
            *c = static_cast<char>(ToUpperOem(context, static_cast<unsigned char>(*c)));
        start = *c == '#';
    }
    // The capitals are now in the text itself, so the remade item no longer carries the mark.
    record.Codes[kCodeCapitalMark] = ' ';
    // The scan's case mark of the last token is not this item's.
    const char saved = context.lexical.capitalMark;
    context.lexical.capitalMark = ' ';
    const int made = RemakeItemFromRecord(context, record, i);
    context.lexical.capitalMark = saved;
    return made;
}

} // namespace efxlat
