/*
 * Finds a word by taking off an English ending, looking up the stem and checking that the entry
 * accepts the ending. In LookupByEnding each pass goes from FindEnding through EndingPass to a
 * derivation rule or EndingFitsEntry, and a refused entry moves the search on to the next
 * dictionary. Results travel in the context: the token kind, the possessive mark, the word record
 * and the item at ItemCount. ApplyEndingToTerm then relies on that token kind to give the item
 * matching codes and forms, and AddLiteralWordTerm on the possessive mark for a word kept as
 * written. In bases mode the search only looks for a stem that removes more characters than the
 * best so far.
 */
#include "lexical/endings.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "lexical/abbreviations.h"
#include "lexical/derivation_rules.h"
#include "lexical/dictionary_access.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/tokens.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteralParadigm = 32000;
constexpr unsigned char kAccentedE = 233;
constexpr unsigned char kInvertedExclamation = 161;

// The class and sub-class pairs whose entries take no possessive.
constexpr char kNoPossessivePairs[][2] = {{'y', 'v'},
                                          {'y', 'a'},
                                          {'y', 'k'},
                                          {'y', static_cast<char>(kAccentedE)},
                                          {'v', static_cast<char>(kAccentedE)},
                                          {'z', '5'},
                                          {'z', 'i'},
                                          {'z', '0'},
                                          {'e', '0'}};
// Classes that take no ending at all.
constexpr char kClassesWithoutEnding[] = "admhstcjf";

// These three inflection marks can stand in the token kind; LookupByEnding keeps the derivation
// marks out of it.
bool IsEndingMark(char mark) {
    return mark == kEndingPlural || mark == kEndingPluralPossessive || mark == kEndingPossessive;
}

// A word of another class read as a noun with the ending.
int ApplyToOtherNoun(Term &term, char mark) {
    char *code = term.codes.data();
    code[0] = 'x';
    // Possessives narrow the codes to the noun reading. The plural possessive passes through form
    // 1 and ends in form 2, set by the second call.
    if (mark == kEndingPluralPossessive || mark == kEndingPossessive) {
        CodeKeepReadingN(code);
        code[4] = 's';
        SetFormCodesOfTerm(term, 1);
        if (mark == kEndingPluralPossessive) {
            code[3] = 'm';
            SetFormCodesOfTerm(term, 2);
        }
    } else if (mark == kEndingPlural) {
        // A final -s may be a noun's plural or a verb's ending, so the reading is not narrowed.
        // Position 3 gets the same '8' that ApplyEndingToTerm gives a verb, and the plural goes to
        // position 15.
        code[3] = '8';
        code[15] = 'm';
        SetFormCodesOfTerm(term, 4);
    }
    return 1;
}

int ApplyToNoun(Term &term, char mark) {
    char *code = term.codes.data();
    if (mark == kEndingPlural) {
        code[3] = 'm';
        SetFormCodesOfTerm(term, code[1] == '7' ? 4 : 0);
    } else if (mark == kEndingPossessive) {
        code[4] = 's';
        // A noun already marked plural at position 3 takes form 2, the same as the plural
        // possessive; otherwise the possessive is form 1.
        SetFormCodesOfTerm(term, code[3] == 'm' ? 2 : 1);
    } else if (mark == kEndingPluralPossessive) {
        code[3] = 'm';
        code[4] = 's';
        SetFormCodesOfTerm(term, 2);
    }
    return 1;
}

constexpr int kMostEndingPasses = 16;
constexpr std::size_t kStemCapacity = feframework::kWordTextLength;
constexpr int kLookupCapacity = 255;
constexpr unsigned char kSecondApostrophe = 194;

// The derivation marks: an adverb, a noun, a comparative, a superlative, an adjective in
// -like, and the British and American spellings of a verb.
constexpr char kEndingNess = 'X';
constexpr char kEndingR = 'C';
constexpr char kEndingSt = 'A';
constexpr char kEndingLy = 'D';
constexpr char kEndingZe = 'V';
constexpr char kEndingZed = 'Z';
constexpr char kEndingZing = 'G';
constexpr char kEndingLike = 'L';

bool IsApostropheByte(char c) {
    return c == '\'' || static_cast<unsigned char>(c) == kSecondApostrophe;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// The stem an ending leaves and the characters it removed.
struct Stem {
    char text[kStemCapacity + 1] = " ";
    char mark = ' ';
    int removed = 0;

    // Keeps the word without its last cut characters; cut must not exceed the word's length. The
    // removed count is what bases mode compares, and a cut of 0 therefore counts as nothing
    // removed.
    void Set(std::string_view word, std::size_t cut, char m) {
        const std::size_t n = std::min(word.size() - cut, kStemCapacity);
        std::memcpy(text, word.data(), n);
        text[n] = 0;
        mark = m;
        removed = static_cast<int>(word.size() - n);
    }
    std::size_t Length() const { return std::strlen(text); }
    char Last() const { return Length() == 0 ? 0 : text[Length() - 1]; }
    // Raises the count along with the cut, so a stem shortened in several steps still reports all
    // the characters it lost. Swapping a final 'i' for 'y' does not count.
    void DropLast() {
        if (const std::size_t n = Length(); n > 0) {
            text[n - 1] = 0;
            ++removed;
        }
    }
};

// The first ending of the word, in the order the endings are tried (the final apostrophe
// is tried before, with its own lookup). False when none fits or the word is too short.
bool FindEnding(std::string_view word, Stem &stem) {
    // The order decides between endings that overlap: "dog's" and "happiness" both end in 's', so
    // the apostrophe forms and -ness must be tried before the plain plural. Only the first match
    // is returned, with no way back to a later one.
    const std::size_t n = word.size();
    if (n < 3)
        return false;
    if (word[n - 2] == 's' && IsApostropheByte(word[n - 1])) {
        stem.Set(word, 2, kEndingPluralPossessive);
        return true;
    }
    if (IsApostropheByte(word[n - 2]) && word[n - 1] == 's') {
        stem.Set(word, 2, kEndingPossessive);
        return true;
    }
    // "happiness" loses 4 characters, leaving "happi", which becomes "happy". The word "ness"
    // alone is refused outright and not tried as a plural.
    if (EndsWith(word, "ness")) {
        if (n < 5)
            return false;
        stem.Set(word, 4, kEndingNess);
        if (stem.Last() == 'i')
            stem.text[stem.Length() - 1] = 'y';
        return true;
    }
    // Keeps the whole word and changes one letter: "realise" becomes "realize", and "organized",
    // with its 'z' at index 6 of 9 characters, becomes "organised". As nothing is removed, bases
    // mode turns such a stem down unless its best count is negative.
    const auto swapZs = [&](std::size_t at, char m) {
        stem.Set(word, 0, m);
        stem.text[at] = stem.text[at] == 'z' ? 's' : 'z';
        return true;
    };
    if (word[n - 1] == 's') {
        stem.Set(word, 1, kEndingPlural);
        return true;
    }
    // Only the 'r' goes, so "nicer" gives "nice" at once. "bigger" gives "bigge", which
    // LookupByEnding shortens further when the lookup fails.
    if (word[n - 1] == 'r') {
        stem.Set(word, 1, kEndingR);
        return true;
    }
    if (EndsWith(word, "st")) {
        stem.Set(word, 2, kEndingSt);
        return true;
    }
    if (EndsWith(word, "ly")) {
        // happily: happy
        stem.Set(word, 2, kEndingLy);
        if (stem.Length() > 1 && stem.Last() == 'i')
            stem.text[stem.Length() - 1] = 'y';
        return true;
    }
    if (EndsWith(word, "ze") || EndsWith(word, "se"))
        return swapZs(n - 2, kEndingZe);
    if (n >= 4 && (EndsWith(word, "zed") || EndsWith(word, "sed")))
        return swapZs(n - 3, kEndingZed);
    if (n >= 5 && (EndsWith(word, "zing") || EndsWith(word, "sing")))
        return swapZs(n - 4, kEndingZing);
    if (n >= 5 && EndsWith(word, "like")) {
        stem.Set(word, 4, kEndingLike);
        return true;
    }
    return false;
}

// A new derivation mark has to be listed here too, or LookupByEnding would store it as a token
// kind and not write the derived word back to the record.
bool IsDerivationMark(char mark) {
    return std::string_view("XACDVZGL").find(mark) != std::string_view::npos;
}

// What one pass of the ending lookup works with.
struct EndingPass {
    TranslationContext &context;
    int mode;
    std::string_view following; // the chunk text a plural stem is looked up with

    bool BasesMode() const { return mode == kEndingModeBases; }

    // The stem looked up (with the following text for a plural); true when found.
    bool LookUp(const Stem &stem, bool withFollowing) {
        feframework::LexicalWork &work = context.lexical;
        char text[kLookupCapacity + 1];
        vocab32::CopyStringMax(stem.text, text, kLookupCapacity);
        if (withFollowing) {
            const std::size_t n = std::strlen(text);
            // The stem has at most 255 characters, so the remaining room cannot go below zero; the
            // following text is cut to fit it.
            const std::size_t take = std::min(following.size(), kLookupCapacity - n);
            if (take > 0)
                std::memcpy(text + n, following.data(), take);
            text[n + take] = 0;
        }
        // Keeps the exact text last asked, following words included, because CheckPhraseMatch
        // needs it after the stem has been accepted.
        vocab32::CopyStringMax(text, lookupText, kLookupCapacity);
        LookupFormByFlag(context, BasesMode() ? 1 : 0, text, context.dictionary.wordRecord,
                         context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
                         &work.dictIndex, &work.phraseDictIndex);
        return work.lookupAnswer != 0;
    }

    char lookupText[kLookupCapacity + 1] = {};
};

} // namespace

int LookupByEnding(TranslationContext &context, char *word, int mode) {
    if (word == nullptr)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    const bool bases = mode == kEndingModeBases;
    // When muted is set, no following text is used and the rules for -ly and -ness are skipped.
    const bool inDict = context.host.muted != 0;
    // This is a view into the caller's buffer, which bases mode overwrites with the stem. That is
    // harmless only because bases mode never starts a second pass after writing.
    const std::string_view typed(word, strnlen(word, kStemCapacity));
    // A separate copy of the word as given, so that fail() can reset the record to it even after
    // the buffer has changed.
    char literal[kStemCapacity + 1];
    vocab32::CopyStringMax(word, literal, kStemCapacity);
    // A normal search starts from index 0; bases mode searches the dictionary the caller has
    // already chosen.
    if (!bases)
        work.dictIndex = 0;
    // The kind of an earlier word's ending is not this word's.
    if (IsEndingMark(work.tokenKind))
        work.tokenKind = kKindWord;
    // The text after the word a plural stem is looked up with: the look-ahead window (none
    // for a word asked on its own).
    std::string_view following;
    if (!inDict && context.sentenceText != nullptr && typed.size() > 2) {
        // Both clamps keep the window inside the sentence buffer, and end can never fall before
        // from, so the view's size is not negative.
        const std::int32_t length = std::clamp<std::int32_t>(context.chunk.sentenceLength, 0,
                                                             feframework::kSentenceBufferSize);
        const std::int32_t from = std::clamp<std::int32_t>(work.sentencePos, 0, length);
        const std::int32_t end = std::min<std::int32_t>(from + kLookAheadWindow, length);
        following = {reinterpret_cast<const char *>(context.sentenceText.get()) + from,
                     static_cast<std::size_t>(end - from)};
    }
    EndingPass pass{context, mode, following};
    const auto fail = [&] {
        ResetLookupRecord(context, literal);
        return 0;
    };
    // One pass per dictionary, from the first user dictionary to the general one.
    for (int passes = 0; passes < kMostEndingPasses; ++passes) {
        Stem stem;
        // Cleared on each pass but left standing on failure, since AddLiteralWordTerm reads it to
        // mark an unknown possessive.
        context.scan.possessiveMark = ' ';
        bool found = false;
        // A final apostrophe: the word without it.
        if (typed.size() > 2 && IsApostropheByte(typed.back())) {
            // For "dogs'" this asks for "dogs" as a full entry before FindEnding cuts it to "dog".
            // An entry that is plural at position 3 or 15 makes the kind plural possessive, any
            // other a plain possessive.
            stem.Set(typed, 1, ' ');
            if (pass.LookUp(stem, false)) {
                const char *code = context.dictionary.wordRecord.Codes;
                work.tokenKind =
                    code[3] == 'm' || code[15] == 'm' ? kEndingPluralPossessive : kEndingPossessive;
                found = true;
            } else {
                // A fresh stem, so the failed attempt's text and count do not carry over into the
                // ending search.
                stem = Stem{};
            }
        }
        if (!found && FindEnding(typed, stem)) {
            context.scan.possessiveMark = stem.mark;
            const auto tryStem = [&](const Stem &s, bool withFollowing) {
                // In bases mode a stem that removes no more than the best one so far is refused
                // without a lookup.
                if (bases && s.removed <= context.scan.basesBestCount)
                    return false;
                return pass.LookUp(s, withFollowing);
            };
            const char mark = stem.mark;
            // A plural stem is asked together with the text after it, so that a phrase starting
            // with the singular can be found too.
            if (tryStem(stem, mark == kEndingPlural)) {
                if (!IsDerivationMark(mark))
                    work.tokenKind = mark;
                // The item is added now because KeepAdjectiveVariants works on it. A stem of -r or
                // -st without an adjective variant counts as not found, and the search goes on to
                // the shorter stems below.
                AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
                found = (mark != kEndingSt && mark != kEndingR) ||
                        KeepAdjectiveVariants(context, context.itemCount) != 0;
            }
            // A possessive whose stem itself ends in 's' is tried once more as a plural: "dogs's"
            // leaves "dogs", then "dog".
            if (!found && mark == kEndingPossessive && stem.Length() > 1 && stem.Last() == 's') {
                stem.DropLast();
                if (tryStem(stem, true)) {
                    work.tokenKind = kEndingPluralPossessive;
                    found = true;
                }
            }
            const bool dropsE = mark == kEndingPlural || mark == kEndingPluralPossessive ||
                                mark == kEndingSt || mark == kEndingR;
            // Undoes the spelling changes before -es, -er and -est. "boxes" goes from "boxe" to
            // "box"; "cities" from "citie" through "citi" to "city"; "bigger" from "bigge" through
            // "bigg" to "big". The 'i' and the doubled letter are alternatives, so at most one of
            // them is tried.
            if (!found && dropsE && stem.Length() > 1 && stem.Last() == 'e') {
                const std::size_t before = stem.Length();
                stem.DropLast();
                // Comparatives and superlatives are accepted here without an adjective test; the
                // switch further down makes it.
                const auto take = [&] {
                    if (mark != kEndingSt && mark != kEndingR)
                        work.tokenKind = mark;
                    return true;
                };
                if (tryStem(stem, mark == kEndingPlural)) {
                    found = take();
                } else if (stem.Last() == 'i') {
                    stem.text[stem.Length() - 1] = 'y';
                    if (tryStem(stem, mark == kEndingPlural))
                        found = take();
                } else if (before > 2 && stem.Length() > 1 &&
                           stem.text[stem.Length() - 1] == stem.text[stem.Length() - 2]) {
                    stem.DropLast();
                    if (tryStem(stem, mark == kEndingPlural))
                        found = take();
                }
            }
        }
        if (!found) {
            // No stem: the word with the full stop after it may still be an abbreviation.
            char abbreviation[kStemCapacity + 1];
            // The lookup works on a copy, so literal stays intact for fail().
            vocab32::CopyStringMax(literal, abbreviation, kStemCapacity);
            if (!bases &&
                LookupAbbreviation(context, abbreviation, context.dictionary.wordRecord) != 0) {
                AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
                return 1;
            }
            return fail();
        }
        if (bases) {
            // The count and the caller's buffer are updated before the last two tests, so a return
            // of 0 from those can still leave the shorter stem in word. The phrase must be longer
            // than the limit: with a limit of 12, a length of 12 is refused and 13 passes. A limit
            // of 0 turns the test off.
            if (stem.removed <= context.scan.basesBestCount)
                return 0;
            context.scan.basesBestCount = static_cast<std::int16_t>(stem.removed);
            vocab32::CopyStringMax(stem.text, word, kStemCapacity);
            if (work.lookupAnswer == 0)
                return 0;
            if (context.scan.basesPhraseLimit != 0 &&
                context.scan.basesPhraseLimit >= work.phraseLength)
                return 0;
        }
        CheckPhraseMatch(context, pass.lookupText);
        AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
        const std::int16_t item = context.itemCount;
        bool passFailed = false;
        switch (stem.mark) {
        case kEndingLy:
            passFailed = !inDict && ApplyDerivationRule(context, item, kDeriveAdverb) == 0;
            break;
        case kEndingNess:
            passFailed = !inDict && ApplyDerivationRule(context, item, kDeriveNoun) == 0;
            break;
        case kEndingZe:
        case kEndingZed:
        case kEndingZing: {
            // A respelled verb counts only if the entry has the class of the same form: 'v' for
            // -ze, 'z' for -zed, 'g' for -zing. Any other class sends the search to the next
            // dictionary.
            const char wanted = stem.mark == kEndingZe ? 'v' : stem.mark == kEndingZed ? 'z' : 'g';
            if (context.dictionary.wordRecord.Codes[0] == wanted)
                return 1;
            passFailed = true;
            break;
        }
        case kEndingLike:
            // The item is cut to its noun variants before the rule runs, because the derived
            // adjective is built on the noun.
            passFailed = HasReadingN(context, item) == 0;
            if (!passFailed) {
                KeepNounVariants(context, item);
                passFailed = ApplyDerivationRule(context, item, kDeriveLike) == 0;
            }
            break;
        case kEndingSt:
        case kEndingR:
            // This feature ends the whole search, not just the pass, so no later dictionary is
            // asked.
            if (ReadingFeatureA(context, item, 8) == 'a')
                return fail();
            // The tests run from left to right and stop at the first failure, so the rule is
            // applied only to an item already narrowed to its adjective variants.
            passFailed = !(CodeHasReadingA(context.dictionary.wordRecord.Codes) &&
                           KeepAdjectiveVariants(context, item) != 0 &&
                           ApplyDerivationRule(context, item,
                                               stem.mark == kEndingR ? kDeriveComparative
                                                                     : kDeriveSuperlative) != 0);
            break;
        default:
            break;
        }
        // Covers the kinds set by the final apostrophe as well as those from FindEnding.
        // Derivation marks never get here, as their rules have judged the entry above.
        if (!passFailed && IsEndingMark(work.tokenKind)) {
            if (EndingFitsEntry(context, work.tokenKind, context.dictionary.wordRecord) != 0)
                return 1;
            passFailed = true;
        }
        if (!passFailed) {
            // The word record takes the derived word, which the lexical stage adds again.
            if (const Term *derived = TermAt(context, item);
                derived != nullptr && IsDerivationMark(stem.mark))
                TermToLookupRecord(*derived, context.dictionary.wordRecord);
            return work.lookupAnswer;
        }
        // The entry does not take the ending: the next dictionary.
        work.tokenKind = kKindWord;
        // The token kind is reset just before this, so a refused ending does not reach the caller.
        // The lookup left the answering dictionary in dictIndex, so adding 1 resumes after it; a
        // negative index ends the search.
        if (work.dictIndex < 0 || bases)
            return fail();
        ++work.dictIndex;
    }
    return fail();
}

int LookupByEndingForBases(TranslationContext &context, char *word, std::int16_t *bestCount,
                           std::int16_t phraseLimit) {
    // The count and the limit travel through context.scan because LookupByEnding has no parameters
    // for them. The best count is written back even when nothing is found, so a caller must use
    // the result and not the count to tell success.
    context.scan.basesBestCount = *bestCount;
    context.scan.basesPhraseLimit = phraseLimit;
    const int found = LookupByEnding(context, word, kEndingModeBases);
    *bestCount = context.scan.basesBestCount;
    return found;
}

int EndingFitsEntry(const TranslationContext &, char mark,
                    const feframework::LookupRecord &record) {
    const char c0 = record.Codes[0];
    const char c1 = record.Codes[1];
    if (mark == kEndingPossessive || mark == kEndingPluralPossessive) {
        // A class 'v' entry refuses both possessives whatever its sub-class; the table lists the
        // other pairs that do.
        if (c0 == 'v')
            return 0;
        for (const auto &pair : kNoPossessivePairs) {
            if (c0 == pair[0] && c1 == pair[1])
                return 0;
        }
    }
    if (mark == kEndingPlural) {
        // A verb accepts -s only with '0' at position 1, and a noun refuses it when position 3 is
        // already 's' or 'm'.
        if (c0 == 'v' && c1 != '0')
            return 0;
        if (c0 == 'n' && (record.Codes[3] == 's' || record.Codes[3] == 'm'))
            return 0;
    }
    // The zero test has to come before strchr, which also finds the string's closing zero and
    // would report an empty class as one that takes no ending.
    if (mark == ' ' || c0 == 0 || std::strchr(kClassesWithoutEnding, c0) == nullptr)
        return 1;
    return 0;
}

int ApplyEndingToTerm(TranslationContext &context, char mark, const char *literal) {
    // Returns 1 when there is nothing to do, either because the token kind is no ending or because
    // there is no item. A 0 means that the item's class takes no ending.
    if (!IsEndingMark(context.lexical.tokenKind))
        return 1;
    Term *term = TermAt(context, context.itemCount);
    if (term == nullptr)
        return 1;
    char *code = term->codes.data();
    char c0 = code[0];
    char c1 = code[1];
    if (c0 == 'n')
        return ApplyToNoun(*term, mark);
    // The loop follows the local c0 and c1, not the item's codes. Each continue sets them to 'v'
    // and '0', which the verb branch answers at once, so there are at most two rounds. A break
    // leads to the noun steps after the loop.
    for (;;) {
        if (c0 == 'v') {
            if (mark == kEndingPlural) {
                code[3] = '8';
                SetFormCodesOfTerm(*term, 3);
            } else if (mark == kEndingPossessive || mark == kEndingPluralPossessive) {
                // A verb has no possessive form, so its codes are blanked and the word stays as
                // written. A null literal gives an empty text.
                std::memset(code, ' ', 27);
                code[27] = 0;
                term->SetSingleVariant(kLiteralParadigm, 0, literal != nullptr ? literal : "");
            }
            return 1;
        }
        if ((c0 == '0' && c1 == '8') ||
            (c0 == '0' && static_cast<unsigned char>(c1) == kInvertedExclamation))
            break;
        if (c0 == 'y' && (c1 == 'v' || c1 == 'a')) {
            CodeKeepReadingV(code);
            c0 = 'v';
            c1 = '0';
            continue;
        }
        if (c0 == 'y' && c1 == '6') {
            // Only a plural with 's' at position 15 is taken as a verb; every other ending makes
            // this class a noun.
            if (mark == kEndingPlural && code[15] == 's') {
                CodeDropReadingN(code);
                c0 = 'v';
                c1 = '0';
                continue;
            }
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'y' && c1 == 'b') {
            CodeDropReadingA(code);
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'y' && c1 == 'n') {
            CodeDropReadingD(code);
            CodeDropReadingA(code);
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'z' && (c1 == 'q' || c1 == 'm')) {
            // The readings that cannot carry the ending are dropped before the noun codes are
            // written, and the matching verb-form variants go with them.
            CodeDropReadingP(code);
            DropVerbForm36VariantsOfTerm(*term, 0);
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'g') {
            // This changes the item itself, not the local copy, before the noun reading is kept.
            if (code[1] == 'd')
                code[1] = '3';
            break;
        }
        if (c0 == 'x' && c1 == '6')
            break;
        if (c0 == 'z' && (c1 == '5' || c1 == 'i')) {
            CodeKeepReadingV(code);
            DropVerbForm36VariantsOfTerm(*term, 0);
            c0 = 'v';
            c1 = '0';
            continue;
        }
        if (c0 == 'z' && c1 == 'n')
            break;
        // Reached only when no class above matched, so the item is returned unchanged.
        return 0;
    }
    CodeKeepReadingN(code);
    return ApplyToNoun(*term, mark);
}

// Must run after LookupByEnding for the same word, whose possessiveMark it reads. With either
// possessive mark the unknown word becomes a noun with 's' at position 4, while its text keeps the
// ending. The shared word record is overwritten.
void AddLiteralWordTerm(TranslationContext &context, const char *word) {
    ResetLookupRecord(context, word);
    char *code = context.dictionary.wordRecord.Codes;
    const char mark = context.scan.possessiveMark;
    if (mark == kEndingPossessive || mark == kEndingPluralPossessive) {
        code[0] = 'n';
        code[3] = 'e';
        code[4] = 's';
    }
    if (code[27] == '0')
        code[27] = 'N';
    AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
}

} // namespace efxlat
