/*
 * Builds word-list items for tokens that carry hyphens or a fixed word beside a noun, and adjusts
 * single records on the way. The compound recognizers cut the token, have the pieces analysed into
 * CompoundRecords, narrow and combine these, and add the result at context.itemCount. A
 * Translation is a chain of parts closed by '&' or '#', and entry k of Paradigms and FormCodes
 * belongs to part k, so the three must change together. A hyphen at an edge of a token can become
 * an item of its own; itemCount then moves on by one and stays on the last item added.
 */
#include "lexical/derived_words.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/terms.h"
#include "lexical/hyphenated_words.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/prefix_stripping.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace efxlat {

namespace {

constexpr std::size_t kTranslation = feframework::kTranslationLength;
constexpr int kPairs = feframework::kRecordPairs;

// Only the letters A to Z change; accented bytes of the OEM code page keep their value.
std::string LowerAscii(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// EqualIgnoreCase is given two whole strings, so the text is first cut to the prefix's length; a
// shorter text never matches.
bool StartsWithIgnoreCase(const std::string &text, const char *prefix) {
    const std::size_t n = std::strlen(prefix);
    return text.size() >= n && EqualIgnoreCase(text.substr(0, n).c_str(), prefix) != 0;
}

// "sans" and the noun of the record, one adverbial item at ItemCount.
void BuildSansItem(TranslationContext &context, const char *token, CompoundRecord &word) {
    CompoundRecord sans{};
    MakeLiteralRecord(context, "sans", sans);
    // The noun is narrowed and agreed while it is still alone; after the join the record also
    // holds the part for "sans". The record word is both input and output of the join.
    RestrictRecordToNoun(context, word);
    AgreeCompoundTranslation(context, word);
    CombinePartRecords(context, sans, word, token, word, kJoinSeparate);
    DropEmptyLinkParts(context, word);
    SetCodeStart(word, "d0000000" + std::string(19, ' '));
    // Set after SetCodeStart, whose 27 characters include a '0' for position 2.
    word.Codes[2] = 'p';
    AddTermFromLookup(context, word, context.itemCount);
}

} // namespace

// Replaces each verb part of the Translation by its built form as literal text, when flag is not
// 0, and rebuilds the chain part by part. Other parts, and parts beyond the pairs of the record,
// are copied as they are.
void FreezeVerbParts(TranslationContext &context, CompoundRecord &record, std::int16_t flag) {
    const std::string text(record.Translation, strnlen(record.Translation, kTranslation));
    // Each part ends in one of the two marks, so their number is the number of parts to pop.
    const int n = static_cast<int>(std::count(text.begin(), text.end(), '&') +
                                   std::count(text.begin(), text.end(), '#'));
    char work[kTranslation + 1] = {};
    std::memcpy(work, text.data(), text.size());
    std::memset(record.Translation, 0, sizeof record.Translation);
    const FlexBounds &bounds = Tables().bounds;
    std::string out;
    for (int k = 0; k < n && work[0] != 0; ++k) {
        char part[kTranslation + 1] = {};
        PopFirstPart(work, part);
        std::string piece(part);
        if (k < kPairs) {
            const std::int16_t p = record.Paradigms[k];
            const std::int16_t f = record.FormCodes[k];
            // The verb paradigms are those above verbBase up to and including verbEnd. The closing
            // mark is the last character of the piece; it is taken off so that the form is built
            // from the bare word, and put back afterwards.
            if (flag != 0 && p > bounds.verbBase && p <= bounds.verbEnd && !piece.empty()) {
                const char close = piece.back();
                piece.pop_back();
                // The form moves to number 41 within its own thousand: 7 gives 41, 1000 still
                // gives 41, 1003 gives 1041, and anything above 2000 gives 2041.
                const std::int16_t form = f <= 1000 ? 41 : f <= 2000 ? 1041 : 2041;
                char built[feframework::kText86 + 1] = {};
                BuildEnglishWordForm(context, piece.c_str(), p, form, built, 0);
                piece = std::string(built) + close;
                // The pair must become literal along with the text, or the finished form would be
                // inflected once more.
                record.Paradigms[k] = feframework::kLiteralParadigm;
                record.FormCodes[k] = 0;
            }
        }
        // A part that does not fit whole is left out together with those after it, so the chain
        // never ends in the middle of a part.
        if (out.size() + piece.size() > kTranslation)
            break;
        out += piece;
    }
    std::memcpy(record.Translation, out.data(), out.size());
}

// Handles "no-", "without-", "free of-" and their variants before a noun, and "-free" after one.
// Returns 1 when the «sans» item has been added, else 0.
int RecognizeSansCompound(TranslationContext &context, const char *token) {
    const std::string text(token);
    std::size_t b = 0;
    if (StartsWithIgnoreCase(text, "no-") || StartsWithIgnoreCase(text, "no "))
        b = 3;
    // b is the length of the opening to cut off: all six spellings here have 8 characters, those
    // of the next loop 9.
    for (const char *prefix :
         {"without-", "without ", "free of-", "free of ", "free-of-", "free-of "})
        if (StartsWithIgnoreCase(text, prefix))
            b = 8;
    for (const char *prefix : {"with-out-", "with out ", "with-out "})
        if (StartsWithIgnoreCase(text, prefix))
            b = 9;
    CompoundRecord word{};
    // An opening with nothing after it is not analysed.
    if (b != 0 && b < text.size() &&
        AnalyzeWordPart(context, text.substr(b).c_str(), word, 0) != 0) {
        // A rest that is known but has no noun reading ends the search; only an unknown rest goes
        // on to the test for "-free".
        if (CodeHasReadingN(word.Codes) == 0)
            return 0;
        BuildSansItem(context, token, word);
        return 1;
    }
    // "sugar-free" has 10 characters, so the first 5, "sugar", are analysed. The size test demands
    // at least one character before the ending.
    if (text.size() > 5 && EqualIgnoreCase(text.substr(text.size() - 5).c_str(), "-free") != 0 &&
        AnalyzeWordPart(context, text.substr(0, text.size() - 5).c_str(), word, 0) != 0 &&
        CodeHasReadingN(word.Codes) != 0) {
        BuildSansItem(context, token, word);
        return 1;
    }
    return 0;
}

// A literal link joined before every rendering of the record.
void JoinLink(TranslationContext &context, const char *link, const char *token,
              CompoundRecord &record) {
    CompoundRecord literal{};
    MakeLiteralRecord(context, link, literal);
    CombinePartRecords(context, literal, record, token, record, kJoinSeparate);
}

// Accepts a token with exactly one hyphen whose ending is one of four: "-based", "-related",
// "-like" or "-resistant", the last two treated alike. Returns 1 when the joined item has been
// added.
int RecognizeSuffixCompound(TranslationContext &context, const char *token) {
    const std::string text(token);
    const std::size_t hyphen = text.find('-');
    if (hyphen == std::string::npos || text.find('-', hyphen + 1) != std::string::npos)
        return 0;
    const std::string head = text.substr(0, hyphen);
    const std::string suffix = text.substr(hyphen);
    const bool based = EqualIgnoreCase(suffix.c_str(), "-based") != 0;
    const bool related = EqualIgnoreCase(suffix.c_str(), "-related") != 0;
    const bool like = EqualIgnoreCase(suffix.c_str(), "-like") != 0 ||
                      EqualIgnoreCase(suffix.c_str(), "-resistant") != 0;
    if (head.empty() || (!based && !related && !like))
        return 0;
    CompoundRecord first{};
    CompoundRecord second{};
    if (AnalyzeWordPart(context, head.c_str(), first, 0) == 0)
        return 0;
    // The suffix is analysed with its hyphen first, and without it only if that fails.
    if (AnalyzeWordPart(context, suffix.c_str(), second, 0) == 0 &&
        AnalyzeWordPart(context, suffix.c_str() + 1, second, 0) == 0)
        return 0;
    const bool noun = CodeHasReadingN(first.Codes) != 0;
    if (related || like) {
        if (noun) {
            // The articles go in after the narrowing to the noun, so that they are added to noun
            // renderings.
            RestrictRecordToNoun(context, first);
            AddDefiniteArticles(context, first);
        }
        if (related) {
            // "drug-related": the suffix's French, then the noun with its article.
            if (!noun)
                return 0;
        } else if (noun) {
            SetFormCodes(context, first, 1);
            // The byte \x85 is «à» in the OEM code page. The link is joined to the noun here, so
            // the suffix's French comes before both in the last join.
            JoinLink(context, "\x85", token, first);
        } else if (CodeHasReadingA(first.Codes) != 0) {
            RestrictRecordToAdjective(context, first);
            SetFormCodes(context, first, 1);
            JoinLink(context, "au", token, first);
        } else {
            return 0;
        }
        CompoundRecord joined{};
        // The suffix's record is passed first and is the base of the join; the word before the
        // hyphen only completes it.
        CombinePartRecords(context, second, first, token, joined, kFirstIsBase);
        DropEmptyLinkParts(context, joined);
        AddTermFromLookup(context, joined, context.itemCount);
        return 1;
    }
    if (!noun)
        return 0;
    RestrictRecordToNoun(context, first);
    // Positions 5 and 6 of the noun's code choose the link. 'X' with 'g' gives «à», the value 2
    // with 'g' gives "en", and both keep the suffix's own French; any other pair gives "de" with
    // the suffix replaced by «à base».
    const char c5 = first.Codes[5];
    const char c6 = first.Codes[6];
    const char *link = "de";
    if (c5 == 'X' && c6 == 'g') {
        link = "\x85";
    } else if (c5 == 2 && c6 == 'g') {
        link = "en";
    } else {
        // «à base de» and the noun, under the code of the suffix's record.
        CompoundRecord base{};
        MakeLiteralRecord(context, "\x85 base", base);
        // Only the codes are taken from the suffix's record, so they must be copied before second
        // is overwritten.
        std::memcpy(base.Codes, second.Codes, sizeof base.Codes);
        second = base;
    }
    AgreeCompoundTranslation(context, first);
    CompoundRecord literal{};
    MakeLiteralRecord(context, link, literal);
    // The link is joined to the noun first; the result then follows the suffix's French in the
    // second join.
    CombinePartRecords(context, literal, first, token, first, kJoinSeparate);
    DropEmptyLinkParts(context, first);
    CompoundRecord out{};
    CombinePartRecords(context, second, first, token, out, kFirstIsBase);
    TidyCompoundFrench(out);
    AddTermFromLookup(context, out, context.itemCount);
    return 1;
}

namespace {

// The hyphen item at position i: a literal "-" of class '-' with the mark '-'.
void AddHyphenItem(TranslationContext &context, int i, std::int16_t source) {
    CompoundRecord hyphen{};
    MakeLiteralRecord(context, "-", hyphen);
    hyphen.Codes[0] = '-';
    hyphen.Codes[kCodeWordMark] = '-';
    AddTermFromLookupAt(context, hyphen, static_cast<std::int16_t>(i), source);
}

// Makes room for a hyphen item after the word: two items then stand for one token, and the word
// takes the earlier source position. A position of 0 stays 0.
void LowerSource(TranslationContext &context, int i) {
    if (Term *term = TermAt(context, static_cast<std::int16_t>(i));
        term != nullptr && term->sourcePos > 0)
        --term->sourcePos;
}

// The French of a prefix of the prefix table that is exactly the text.
bool ExactPrefix(const TranslationContext &context, const std::string &text, std::string &french) {
    // The index from the search is checked against the table before it is used; an empty text, a
    // missing table or an index out of range gives false.
    std::int16_t index = 0;
    if (text.empty() || FindPrefixExact(context, text.c_str(), &index) == 0 ||
        Tables().prefixes == nullptr || index < 0 ||
        index >= static_cast<std::int16_t>(Tables().prefixes->size()))
        return false;
    const PrefixRecord &record = (*Tables().prefixes)[static_cast<std::size_t>(index)];
    // The length is bounded by the field, as a replacement may fill it without a NUL. Blanks at
    // its end are cut.
    french.assign(record.replacement, strnlen(record.replacement, sizeof record.replacement));
    while (!french.empty() && french.back() == ' ')
        french.pop_back();
    return true;
}

// "-based": the hyphen item, then the word.
int LeadingHyphen(TranslationContext &context, const std::string &text, std::int16_t &result) {
    // Here and in TrailingHyphen the return value 1 says that the token has been dealt with, and
    // result says whether items were added. Every failure returns before the list is touched.
    result = 0;
    std::string rest = text.substr(1);
    CompoundRecord record{};
    if (rest.find('-') != std::string::npos) {
        char work[feframework::kWordTextLength + 1] = {};
        // At most one byte less than the buffer is copied, so the zero at its end remains.
        std::memcpy(work, rest.data(), std::min(rest.size(), sizeof work - 1));
        if (AnalyzeHyphenatedCompound(context, work, record, 0) != kCompoundWhole)
            return 1;
    } else if (LookupPartWithLookAhead(context, rest.c_str(), record, 0) == 0) {
        return 1;
    }
    const Term *previous = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
    // The hyphen takes the source position after the previous item's: 5 after an item at 4, and 1
    // when there is none.
    const std::int16_t source =
        previous == nullptr ? 1 : static_cast<std::int16_t>(previous->SourcePosition() + 1);
    AddHyphenItem(context, context.itemCount, source);
    ++context.itemCount;
    AddTermFromLookup(context, record, context.itemCount);
    result = 1;
    return 1;
}

// "pre-" (as in "pre- and post-war"): the word, then the hyphen item.
int TrailingHyphen(TranslationContext &context, const std::string &text, std::int16_t &result) {
    result = 0;
    const std::string head = text.substr(0, text.size() - 1);
    CompoundRecord record{};
    // The value 1 stands for the two routes that do not set outcome, so they also get a hyphen
    // item.
    int outcome = 1;
    std::string french;
    if (head.find('-') != std::string::npos) {
        char work[feframework::kWordTextLength + 1] = {};
        std::memcpy(work, head.data(), std::min(head.size(), sizeof work - 1));
        if (AnalyzeHyphenatedCompound(context, work, record, 0) != kCompoundWhole)
            return 1;
    } else if (ExactPrefix(context, LowerAscii(head), french)) {
        MakeLiteralRecord(context, french.c_str(), record);
        // A prefix from the table has no dictionary code of its own, so it gets an adverb's. The
        // headword keeps at most 10 characters of the token, its hyphen included.
        SetCodeStart(record, "d0000000" + std::string(19, ' '));
        SetHeadword(record, text.substr(0, 10));
    } else {
        outcome = LookupPartWithLookAhead(context, head.c_str(), record, 0);
        if (outcome == 0)
            return 1;
    }
    AddTermFromLookup(context, record, context.itemCount);
    // With an outcome of 6 the word stays a single item: no hyphen item follows and its source
    // position is not lowered.
    if (outcome != 6) {
        LowerSource(context, context.itemCount);
        ++context.itemCount;
        const Term *word = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
        // The word's position has just been lowered, so adding 1 here gives the hyphen the place
        // the word had before.
        AddHyphenItem(context, context.itemCount,
                      static_cast<std::int16_t>(word == nullptr ? 1 : word->SourcePosition() + 1));
    }
    result = 1;
    return 1;
}

} // namespace

// Returns 1 when the token is settled here, with result 1 if it became an item and 0 if not. With
// a return of 0, result is not written, so the caller must not read it then.
int RecognizeHyphenEdges(TranslationContext &context, const char *token, std::int16_t &result) {
    const std::string text(token);
    if (text.size() < 2)
        return 0;
    // A word and its hyphen are two items: the last place of the word list keeps the token.
    const bool edge = text.front() == '-' || text.back() == '-';
    if (edge && context.itemCount + 1 > kMostLexicalItems) {
        result = 0;
        return 1;
    }
    if (text.front() == '-')
        return LeadingHyphen(context, text, result);
    if (text.back() == '-')
        return TrailingHyphen(context, text, result);
    CompoundRecord record{};
    // The spelling without the hyphen is tried before the one with a blank: "war-time" is looked
    // up as "wartime", then as "war time".
    for (const char with : {'\0', ' '}) {
        std::string joined;
        for (char c : text)
            if (c != '-')
                joined += c;
            else if (with != 0)
                joined += with;
        if (LookupPartWithLookAhead(context, joined.c_str(), record, 0) != 0) {
            // The lookup used a changed spelling, so the headword is set back to the token as
            // written.
            SetHeadword(record, text);
            AddTermFromLookup(context, record, context.itemCount);
            result = 1;
            return 1;
        }
    }
    if (RecognizeSuffixCompound(context, token) != 0) {
        result = 1;
        return 1;
    }
    return 0;
}

// Gives the token's own text a noun code when it begins with shift, ctrl or alt, and an adverb
// code when it holds one of the listed signs. Any other token returns 0 with nothing added.
// Without a hyphen the whole token is the head, so "ctrl" alone counts too.
int RecognizeKeyCombination(TranslationContext &context, const char *token) {
    const std::string text(token);
    const std::string head = text.substr(0, text.find('-'));
    CompoundRecord record{};
    MakeLiteralRecord(context, context.scan.tokenCopy.data(), record);
    std::memset(record.Codes, '0', 26);
    // 26 + (size - 27) stops one short of the end, so the last byte of the code is not
    // overwritten.
    std::memset(record.Codes + 26, ' ', sizeof record.Codes - 27);
    if (EqualIgnoreCase(head.c_str(), "shift") != 0 || EqualIgnoreCase(head.c_str(), "ctrl") != 0 ||
        EqualIgnoreCase(head.c_str(), "alt") != 0) {
        SetCodeStart(record, "n00ec000o" + std::string(21, ' '));
        // Positions 5 and 9 lie within the 30 characters just written, so they are set afterwards.
        record.Codes[5] = 'X';
        record.Codes[9] = 'X';
    } else if (text.find_first_of("@=+^*/") != std::string::npos) {
        SetCodeStart(record, "d0000000" + std::string(22, ' '));
        record.Codes[165] = 'x';
    } else {
        return 0;
    }
    record.Codes[kCodeWordMark] = '\\';
    PrefixAlternatives("0", record);
    AddTermFromLookup(context, record, context.itemCount);
    return 1;
}

// Turns the record of the modal "may" into the month, in place. A record without 'v', '3' and 'm'
// at positions 0, 1 and 8 is left as it is, so a second call does nothing.
void MayAsMonth(TranslationContext & /*context*/, CompoundRecord &record) {
    if (record.Codes[0] != 'v' || record.Codes[1] != '3' || record.Codes[8] != 'm')
        return;
    // The default code with the first 30 positions of a masculine noun.
    std::memset(record.Codes, '0', 26);
    std::memset(record.Codes + 26, ' ', sizeof record.Codes - 27);
    // The escape \xA1 ends at the 't' because that is no hexadecimal digit; a digit or a letter
    // from a to f in its place would be read as part of the number.
    SetCodeStart(record, std::string("n00ec\xA1t0o") + std::string(21, ' '));
    // All pairs are cleared first, so that none of the verb's paradigms or form codes remains
    // beside the new text.
    std::fill(record.Paradigms, record.Paradigms + kPairs, 0);
    std::fill(record.FormCodes, record.FormCodes + kPairs, 0);
    // The month's name does not inflect: fixed text.
    record.Paradigms[0] = feframework::kLiteralParadigm;
    std::memset(record.Translation, 0, sizeof record.Translation);
    // The '#' closes the only part, which belongs to the literal paradigm in entry 0.
    std::strcpy(record.Translation, "mai#");
}

} // namespace efxlat
