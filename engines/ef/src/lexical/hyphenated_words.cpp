/*
 * Turns one scanned token with inner hyphens into one or more Terms. AnalyzeHyphenatedWord first
 * lets the special recognizers try the token, then asks AnalyzeHyphenatedCompound, which looks up
 * the words on both sides, reduces their classes to pairs, chooses a numbered pattern and builds
 * one record from it. The answer decides what follows: the whole record becomes one item, the
 * token stays literal, or SplitIntoWords analyses it again word by word. They share the context's
 * ItemCount, base forms and sentence position, and the position is put back unless a whole
 * compound was built.
 */
#include "lexical/hyphenated_words.h"

#include "clause/preposition_choice.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "lexical/compound_builders.h"
#include "lexical/derived_words.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/prefix_stripping.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace efxlat {

namespace {

// These stand in for the plain lookup answer 1 and are the lowest and higher marks of a special
// find, so a value below 256 means that the word was not found or was found by an ordinary lookup.
constexpr std::uint16_t kFoundWithHyphen = 256;
constexpr std::uint16_t kTablePrefix = 16384;
constexpr std::uint16_t kMadeLike = 32768;

// The word-class joins and the feminine-adjective rendering among the patterns.
constexpr int kAdjectiveNounJoin = 100;
// From 100 on, these stay clear of the plain pattern numbers, which end at 42.
constexpr int kNounAdjectiveJoin = 101;
constexpr int kNounNounJoin = 102;
constexpr int kAdjectiveAdjectiveJoin = 103;
constexpr int kFeminineJoin = 104;

std::string Lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The field may be filled to its end without a zero, hence the bounded length. A field of blanks
// gives an empty string.
std::string Headword(const CompoundRecord &record) {
    std::string s(record.Text, strnlen(record.Text, sizeof record.Text));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

bool PairIs(const char *pair, const char *text) {
    return pair[0] == text[0] && pair[1] == text[1];
}

// The n, v and a readings have tests of their own; any other letter counts when it opens the code
// or when the general reading test finds it.
bool Has(const char *code, char letter) {
    switch (letter) {
    case 'n':
        return CodeHasReadingN(code) != 0;
    case 'v':
        return CodeHasReadingV(code) != 0;
    case 'a':
        return CodeHasReadingA(code) != 0;
    default:
        return code[0] == letter || CodeHasReading(code, letter) != 0;
    }
}

// A class pair as a code that the reading tests read.
struct PairCode {
    char code[feframework::kCodeAreaSize] = {};
    explicit PairCode(const char *pair) {
        // The unused positions hold '0' and the last byte stays zero, so a test that looks past
        // the pair reads a plain, terminated code.
        std::memset(code, '0', sizeof code - 1);
        code[0] = pair[0];
        code[1] = pair[1];
    }
};

// Tests the reduced pair, where Has on a record's Codes tests the full code. The two can differ
// once AdjustCompoundClassPairs has rewritten a pair, since the records keep their own codes.
bool PairHas(const char *pair, char letter) {
    const PairCode code(pair);
    return Has(code.code, letter);
}

// The prefix's French rendering when the lower-cased text is exactly a table prefix.
bool TablePrefix(const TranslationContext &context, const std::string &text, std::string &french) {
    if (text.empty())
        return false;
    std::int16_t index = 0;
    if (FindPrefixExact(context, text.c_str(), &index) == 0 || Tables().prefixes == nullptr ||
        index < 0 || index >= static_cast<std::int16_t>(Tables().prefixes->size()))
        return false;
    const PrefixRecord &record = (*Tables().prefixes)[static_cast<std::size_t>(index)];
    french.assign(record.replacement, strnlen(record.replacement, sizeof record.replacement));
    // A replacement of blanks gives true with an empty rendering; pattern 5 checks for that and
    // then uses the second word alone.
    while (!french.empty() && french.back() == ' ')
        french.pop_back();
    return true;
}

// Writes at most 27 characters and no closing zero, so anything behind them in Codes stays.
// Callers pad with blanks to the full 27, as in 8 letters and 19 blanks.
void SetCode(CompoundRecord &record, const std::string &code) {
    std::memcpy(record.Codes, code.data(), std::min<std::size_t>(code.size(), 27));
}

// The two code rules of a compound with an unknown word.
void CodeUnknownCompound(CompoundRecord &r, const char *knownPair) {
    // Only the first nine code characters change here; the rest stays as the join left it. In the
    // other case the code is replaced only when the joined record has none of the n, a, v and m
    // readings. Both ways end with the '\\' mark, on which AnalyzeHyphenatedWord adds prefix
    // alternatives.
    if (PairIs(knownPair, "h0") || PairIs(knownPair, "s3") || PairIs(knownPair, "ng"))
        std::memcpy(r.Codes, "a0000000a", 9);
    else if (!Has(r.Codes, 'n') && !Has(r.Codes, 'a') && !Has(r.Codes, 'v') && !Has(r.Codes, 'm'))
        SetCode(r, "d0000000" + std::string(19, ' '));
    r.Codes[kCodeWordMark] = '\\';
}

} // namespace

// Folds the many class pairs into the three that the patterns compare: "yb" becomes "08", "n5"
// becomes "n0" and "qf" becomes "a0". A pair in none of the lists, such as "v0", stays as it is.
// Every pair that begins with 'n' ends as "n0", "ng" included.
void SimplifyClassPair(TranslationContext & /*context*/, char *pair) {
    static const char *const kToAdjectiveNoun[] = {"06", "yb", "yn", "g3"};
    static const char *const kToNoun[] = {"y6", "x6", "zm", "zq", "zn"};
    static const char *const kToAdjective[] = {"09", "yv", "qf", "02", "ze", "ya"};
    for (const char *p : kToAdjectiveNoun)
        if (PairIs(pair, p)) {
            std::memcpy(pair, "08", 2);
            return;
        }
    // The cast is needed because plain char may be signed, and then the byte would compare as a
    // negative number.
    if (pair[0] == '0' && static_cast<unsigned char>(pair[1]) == 0xA1) {
        std::memcpy(pair, "08", 2);
        return;
    }
    for (const char *p : kToNoun)
        if (PairIs(pair, p)) {
            std::memcpy(pair, "n0", 2);
            return;
        }
    if (pair[0] == 'n') {
        std::memcpy(pair, "n0", 2);
        return;
    }
    for (const char *p : kToAdjective)
        if (PairIs(pair, p)) {
            std::memcpy(pair, "a0", 2);
            return;
        }
}

// Four combinations are decided by both words together, because a reading counts only beside the
// other word's: they give the pairs that patterns 22, 23, 33 and 24 look for. Otherwise each pair
// is simplified alone. The noun and adjective readings are taken before either pair is
// overwritten.
void AdjustCompoundClassPairs(TranslationContext &context, char *first, char *second) {
    const bool n1 = PairHas(first, 'n');
    const bool a1 = PairHas(first, 'a');
    const bool n2 = PairHas(second, 'n');
    const bool a2 = PairHas(second, 'a');
    if (PairHas(first, 'p') && !n1 && !a1 && PairHas(second, 'd')) {
        std::memcpy(first, "z0", 2);
        std::memcpy(second, "d0", 2);
    } else if (PairHas(first, 'v') && !n1 && !a1 && PairHas(second, 'd')) {
        std::memcpy(first, "v0", 2);
        std::memcpy(second, "d0", 2);
    } else if (n1 && PairHas(second, 'p') && !n2 && !a2) {
        std::memcpy(first, "n0", 2);
        std::memcpy(second, "z0", 2);
    } else if (n1 && PairHas(second, 'v') && !n2 && !a2 && !PairHas(second, 'x')) {
        std::memcpy(first, "n0", 2);
        std::memcpy(second, "v0", 2);
    } else {
        // A first "ng" is kept, since later tests name it and simplifying would turn it into "n0".
        if (!PairIs(first, "ng"))
            SimplifyClassPair(context, first);
        SimplifyClassPair(context, second);
    }
}

// Only kCompoundWhole promises a finished record in r; the other answers tell the caller to leave
// the token, keep it literal or split it. The text in wordText is shortened when a middle link
// word is cut out. Throughout, rA and rB tell how each word was found, with 0 for unknown, while
// pair1 and pair2 are the reduced classes on which the pattern is chosen.
std::uint16_t AnalyzeHyphenatedCompound(TranslationContext &context, char *wordText,
                                        CompoundRecord &r, int /*flag*/) {
    std::string word(wordText);
    const std::size_t hyphen = word.find('-');
    if (hyphen == std::string::npos)
        return kCompoundNotTaken;
    const std::string first = word.substr(0, hyphen);
    const std::string firstHyphen = word.substr(0, hyphen + 1);
    std::string second = word.substr(hyphen + 1);
    CompoundRecord a{};
    CompoundRecord b{};
    std::uint16_t rA = 0;
    std::uint16_t rB = 0;
    std::string prefixFrench;
    // The text of the last lookup of the first word, which the lone-letter test below reads. While
    // it still ends in a hyphen it cannot equal "a" or "i", so prefixes and entries with their own
    // hyphen pass that test.
    std::string lastFirst = Lower(firstHyphen);

    // The first word: a table prefix, an entry with its hyphen, or the word alone.
    if (TablePrefix(context, Lower(first), prefixFrench) ||
        TablePrefix(context, Lower(firstHyphen), prefixFrench)) {
        MakeLiteralRecord(context, prefixFrench.c_str(), a);
        a.Codes[kCodeWordMark] = '0';
        rA = kTablePrefix;
    } else {
        // The hyphen is part of the text looked up, so a plain hit is raised to kFoundWithHyphen
        // to tell it from a hit on the bare word.
        rA = static_cast<std::uint16_t>(AnalyzeWordPart(context, lastFirst.c_str(), a, 0));
        if (rA == 1)
            rA = kFoundWithHyphen;
    }
    if (rA == 0) {
        lastFirst = first;
        if (TablePrefix(context, first, prefixFrench))
            rA = kTablePrefix;
        else
            rA = static_cast<std::uint16_t>(AnalyzeWordPartOrDerived(context, first.c_str(), a, 0));
    }
    char pair1[3] = {a.Codes[0], a.Codes[1], 0};

    // Three words: the rest known as a whole, the first two known together, or a middle
    // conjunction, preposition or article that is cut out of the word.
    int middleKind = 0;
    // A middle article: the noun joins take the words the other way round.
    bool article = false;
    CompoundRecord c{};
    // For "mother-in-law" the order is "-in-law", "in-law" and "in law" as the second part, then
    // "mother-in" or "mother in" with "law", and last "in" as a link between "mother" and "law".
    // The first success ends the search, so longer known pieces win over the link word.
    if (const std::size_t s = second.find('-'); s != std::string::npos) {
        // The first hyphen can belong to one side only: when the first word was found with it, or
        // is a table prefix, the rest is not tried with a leading hyphen.
        if (rA < kFoundWithHyphen) {
            rB = static_cast<std::uint16_t>(
                AnalyzeWordPart(context, word.substr(hyphen).c_str(), b, 0));
            if (rB == 1)
                rB = kFoundWithHyphen;
        }
        if (rB == 0)
            rB = static_cast<std::uint16_t>(LookupPartWithLookAhead(context, second.c_str(), b, 0));
        if (rB == 0) {
            std::string blanks = second;
            std::replace(blanks.begin(), blanks.end(), '-', ' ');
            rB = static_cast<std::uint16_t>(LookupPartWithLookAhead(context, blanks.c_str(), b, 0));
        }
        const std::string last = second.substr(s + 1);
        if (rB == 0) {
            // With the first hyphen at 6 and the second at 2 within the rest, this takes 6 + 1 + 2
            // = 9 characters of "mother-in-law": "mother-in".
            std::string two = word.substr(0, hyphen + 1 + s);
            int found = AnalyzeWordPart(context, two.c_str(), c, 0);
            if (found == 0) {
                two[hyphen] = ' ';
                found = AnalyzeWordPart(context, two.c_str(), c, 0);
            }
            if (found != 0) {
                const int lastFound = AnalyzeWordPart(context, last.c_str(), b, 0);
                if (lastFound != 0) {
                    // Done only when the last word is known as well; otherwise the first word's
                    // record must stay for the link-word attempt. The class pair is read again
                    // because it still describes the single first word.
                    a = c;
                    std::memset(a.Text, 0, sizeof a.Text);
                    std::memcpy(a.Text, two.data(), std::min(two.size(), sizeof a.Text - 1));
                    rA = static_cast<std::uint16_t>(found);
                    rB = static_cast<std::uint16_t>(lastFound);
                    pair1[0] = a.Codes[0];
                    pair1[1] = a.Codes[1];
                    second = last;
                }
            }
        }
        if (rB == 0) {
            rB = static_cast<std::uint16_t>(LookupPartWithLookAhead(context, last.c_str(), b, 0));
            if ((pair1[0] == 'h' || PairIs(pair1, "s3") || PairIs(pair1, "ng")) && rB != 0 &&
                std::strchr(b.Translation, 0x10) != nullptr)
                return kCompoundSplit;
            const std::string middle = second.substr(0, s);
            if (AnalyzeWordPart(context, ("-" + middle).c_str(), c, 0) == 0 &&
                AnalyzeWordPartOrDerived(context, middle.c_str(), c, 0) == 0)
                return kCompoundLiteral;
            const char middlePair[3] = {c.Codes[0], c.Codes[1], 0};
            if ((PairHas(pair1, 'h') || PairIs(pair1, "ng")) &&
                (PairHas(middlePair, 'h') || PairIs(middlePair, "ng")))
                return rB != 0 ? kCompoundSplit : kCompoundLiteral;
            // A conjunction leads to patterns 10 to 15, a preposition or '=' class to 16 to 18. An
            // article sets no middleKind, so the ordinary patterns apply and only some joins swap
            // their words. The link word's record stays in c for the patterns that render it; any
            // other class gives up the compound.
            switch (c.Codes[0]) {
            case 't':
                article = true;
                break;
            case 'c':
                middleKind = 1;
                break;
            case 'p':
            case '=':
                middleKind = 2;
                break;
            default:
                return kCompoundNotTaken;
            }
            // "mother-in-law" becomes "mother-law". The new text is shorter, so it fits the
            // caller's buffer, and the hyphen index still holds because the first word did not
            // change.
            word = first + "-" + last;
            std::strcpy(wordText, word.c_str());
            second = last;
        }
    }
    std::string lastSecond = second;
    if (rA < kFoundWithHyphen && rB == 0) {
        const std::string rest = word.substr(hyphen);
        if (EqualIgnoreCase(rest.c_str(), "-made") || EqualIgnoreCase(rest.c_str(), "-owned") ||
            EqualIgnoreCase(rest.c_str(), "-born") || EqualIgnoreCase(rest.c_str(), "-based")) {
            // The second word is not looked up here; its record stays empty, so that no rule
            // that reads it applies.
            if (rA != 0 && CodeHasReadingA(a.Codes) != 0)
                rB = kMadeLike;
        } else {
            rB = static_cast<std::uint16_t>(LookupPartWithLookAhead(context, rest.c_str(), b, 0));
            if (rB != 0)
                second = Headword(b);
            if (rB == 1)
                rB = kFoundWithHyphen;
        }
    }
    if (rB == 0) {
        rB = static_cast<std::uint16_t>(LookupPartWithLookAhead(context, second.c_str(), b, 0));
        if (rB != 0)
            second = Headword(b);
        else
            rB =
                static_cast<std::uint16_t>(AnalyzeWordPartOrDerived(context, second.c_str(), b, 0));
        // This is the headword when the look-ahead found an entry, and otherwise the word itself.
        // The tests for a lone letter and for "may" read it.
        lastSecond = second;
    }
    // A lone "a" or "i" is never a word of the compound.
    if (rA != 0 &&
        (EqualIgnoreCase(lastFirst.c_str(), "a") || EqualIgnoreCase(lastFirst.c_str(), "i"))) {
        MakeLiteralRecord(context, lastFirst.c_str(), a);
        a.Codes[kCodeWordMark] = '\\';
        rA = 0;
    }
    if (rB != 0 && rB != kMadeLike &&
        (EqualIgnoreCase(lastSecond.c_str(), "a") || EqualIgnoreCase(lastSecond.c_str(), "i"))) {
        MakeLiteralRecord(context, lastSecond.c_str(), b);
        b.Codes[kCodeWordMark] = '\\';
        rB = 0;
    }
    // "may" after a word that is no verb is the month ("early-may").
    if (rA != 0 && rB != 0 && rB != kMadeLike && lastSecond == "may" && !Has(a.Codes, 'v'))
        MayAsMonth(context, b);
    char pair2[3] = {b.Codes[0], b.Codes[1], 0};
    const std::string token(context.scan.tokenCopy.data());
    if (rA == 0) {
        std::memcpy(pair1, "??", 2);
        MakeLiteralRecord(context, token.substr(0, std::min(first.size(), token.size())).c_str(),
                          a);
        a.Codes[kCodeWordMark] = '\\';
    }
    if (rB == 0) {
        std::memcpy(pair2, "??", 2);
        // Counted from the end of the token, so the right piece is taken even after a middle word
        // was cut: three characters from the end of "mother-in-law" are "law". The scanned token
        // is used to keep the spelling as typed.
        const std::size_t n = std::min(second.size(), token.size());
        MakeLiteralRecord(context, token.substr(token.size() - n).c_str(), b);
        b.Codes[kCodeWordMark] = '\\';
    }
    AdjustCompoundClassPairs(context, pair1, pair2);

    // An entry found with its leading hyphen brings that hyphen along, so the parts are fused;
    // joining with a hyphen would double it.
    const int h = rB == kFoundWithHyphen ? kJoinFused : kJoinHyphen;
    const char *w = wordText;
    int pattern = 0;
    // Nouns of one kind: a noun compound.
    const char g6 = RecordFeatureN(context, a, 6);
    // Tested ahead of everything else, so two nouns with the same 'g' or 0xED feature skip the
    // link-word patterns even when a middle word was cut out.
    if (PairHas(pair1, 'n') && PairHas(pair2, 'n') &&
        (g6 == 'g' || static_cast<unsigned char>(g6) == 0xED) &&
        RecordFeatureN(context, b, 6) == g6)
        pattern = 4;

    if (pattern == 0 && middleKind == 1) {
        // A conjunction: the reading both words have.
        if (Has(a.Codes, 'n') && Has(b.Codes, 'n'))
            pattern = 10;
        else if (Has(a.Codes, 'a') && Has(b.Codes, 'a'))
            pattern = 11;
        else if (Has(a.Codes, 'p') && Has(b.Codes, 'p'))
            pattern = 14;
        else if (Has(a.Codes, 'd') && Has(b.Codes, 'd'))
            pattern = 13;
        else if (Has(a.Codes, 'v') && Has(b.Codes, 'v'))
            pattern = 12;
        else if (Has(a.Codes, 'h') && Has(b.Codes, 'h'))
            pattern = 15;
        else
            return kCompoundLiteral;
    } else if (pattern == 0 && middleKind == 2) {
        // The noun test comes first, so a second word that is both noun and adjective takes
        // pattern 16. An unknown word on the side that a test needs leaves the token literal.
        if (PairHas(pair2, 'n') || pair2[0] == 'm')
            pattern = 16;
        else if (PairHas(pair1, 'a') && PairHas(pair2, 'a'))
            pattern = 17;
        else if (PairHas(pair1, 'n') && PairHas(pair2, 'a'))
            pattern = 18;
        else
            return kCompoundLiteral;
    }
    if (pattern == 0) {
        const bool known1 = !PairIs(pair1, "??");
        const bool known2 = !PairIs(pair2, "??");
        if (PairIs(pair1, "ng"))
            return kCompoundSplit;
        if (!known1 && known2) {
            // Tells figures from number words by the first two characters: with an unknown first
            // word, "15" and "7" keep the token literal, while "two" splits it because 'w' is
            // above '9'. The empty test guards the indexing behind it.
            if (PairHas(pair2, 'h'))
                return second.empty() || second[0] < '0' || (second.size() > 1 && second[1] > '9')
                           ? kCompoundSplit
                           : kCompoundLiteral;
            // A first piece of one or two letters joins only a noun whose code has no '*' at
            // position 2; otherwise the token stays literal. A typed "a" splits instead, since it
            // was made unknown above.
            if (first.size() < 3) {
                if (!PairHas(pair2, 'n') || b.Codes[2] == '*')
                    return kCompoundLiteral;
                if (first == "a")
                    return kCompoundSplit;
                RestrictRecordToNoun(context, b);
                CombinePartRecords(context, a, b, w, r, kJoinHyphen);
                r.Codes[kCodeWordMark] = '\\';
            } else {
                QueryHostForRecord(context, a);
                CombinePartRecords(context, a, b, w, r, kJoinHyphen);
                CodeUnknownCompound(r, pair2);
            }
            DropEmptyLinkParts(context, r);
            return kCompoundWhole;
        }
        if (known1 && !known2) {
            if (rA == kTablePrefix)
                return kCompoundLiteral;
            // The digit test covers classes such as "v3" or "g1", which are split with their
            // hyphens, while "v0" goes on to the join.
            if (Has(a.Codes, 'x') || a.Codes[0] == 'i' ||
                ((a.Codes[0] == 'v' || a.Codes[0] == 'g' || a.Codes[0] == 'i') &&
                 a.Codes[1] >= '1' && a.Codes[1] <= '6'))
                return kCompoundSplitWithHyphens;
            QueryHostForRecord(context, b);
            // The known word comes first and is named as the base, and its class then steers the
            // code of the result.
            CombinePartRecords(context, a, b, w, r, kJoinHyphen | kFirstIsBase);
            CodeUnknownCompound(r, pair1);
            DropEmptyLinkParts(context, r);
            return kCompoundWhole;
        }
        if (!known1 && !known2)
            return kCompoundLiteral;
        // The patterns in their order.
        const auto joinsOrNone = [&]() {
            // The first match wins, so narrow tests stand before wide ones: the '$' mark before
            // the general homonym pair, and the feminine second adjective before the other
            // adjective joins. For example, "08" with "n0" gives the adjective and noun join. A
            // result of 0 ends as a split with hyphens.
            if (PairIs(pair1, "08") && static_cast<unsigned char>(a.Codes[19]) == '$')
                return 42;
            if (PairIs(pair1, "08") && PairIs(pair2, "08"))
                return 40;
            if (PairIs(pair2, "a0") && RecordFeatureA(context, b, 3) == 'f')
                return kFeminineJoin;
            // A homonym before an adjective counts as a noun when the adjective has something
            // other than '0' at position 3, and as an adjective otherwise.
            if (PairIs(pair1, "08") && PairIs(pair2, "a0"))
                return RecordFeatureA(context, b, 3) != '0' ? kNounAdjectiveJoin
                                                            : kAdjectiveAdjectiveJoin;
            if (PairIs(pair1, "08") && PairIs(pair2, "n0"))
                return kAdjectiveNounJoin;
            if (PairIs(pair1, "a0") && PairIs(pair2, "08"))
                return 40;
            if (PairIs(pair1, "a0") && PairIs(pair2, "a0"))
                return kAdjectiveAdjectiveJoin;
            if (PairIs(pair1, "a0") && PairIs(pair2, "n0"))
                return kAdjectiveNounJoin;
            if (PairHas(pair1, 'n') && PairIs(pair2, "08"))
                return 41;
            if (PairHas(pair1, 'n') && PairIs(pair2, "a0"))
                return kNounAdjectiveJoin;
            if (PairHas(pair1, 'n') && PairIs(pair2, "n0"))
                return kNounNounJoin;
            if (PairIs(pair1, "d0") && PairIs(pair2, "08"))
                return 26;
            const bool participleFirst =
                PairIs(pair1, "a0") || PairIs(pair1, "d0") || PairIs(pair1, "n0") ||
                PairIs(pair1, "08") ||
                (pair1[0] == '0' && static_cast<unsigned char>(pair1[1]) == 0xA1) ||
                pair1[0] == 'g';
            // The noun reading is asked for first, so a homonym before a participle takes pattern
            // 33, not 32.
            if (participleFirst && (pair2[0] == 'z' || PairIs(pair2, "e0")))
                return PairHas(pair1, 'n')   ? 33
                       : PairHas(pair1, 'a') ? 32
                       : PairHas(pair1, 'd') ? 31
                                             : 30;
            if (PairIs(pair2, "n0"))
                return 27;
            if (!PairIs(pair1, pair2) && rA != 0 && rB == kFoundWithHyphen && PairIs(pair1, "0q"))
                return 29;
            return 0;
        };
        // How a word was found outranks its class here: a table prefix always gives 5, and a first
        // word found with its own hyphen gives 1 as soon as the second is known.
        if (rA == kTablePrefix) {
            pattern = 5;
        } else if (rA >= kFoundWithHyphen && rB != 0) {
            pattern = 1;
        } else if (rA != 0 && rB == kMadeLike) {
            pattern = 3;
        } else if (a.Codes[0] == 'p' || a.Codes[0] == '=') {
            // A 0 from this branch is final: the joins below are not tried, and the token is split
            // with its hyphens.
            pattern = PairHas(pair2, 'n') ? 20 : PairHas(pair2, 'a') ? 21 : 0;
        } else if (PairIs(pair2, "h0") || PairIs(pair2, "s3") ||
                   (PairHas(pair2, 'a') && RecordFeatureA(context, b, 6) == 'q')) {
            return kCompoundSplit;
        } else if ((PairIs(pair1, "h0") || PairIs(pair1, "s3") || PairIs(pair1, "ng")) && rB != 0) {
            if (PairHas(pair2, 'n')) {
                // The restriction works on a copy, because b must keep all its readings for the
                // build.
                CompoundRecord noun = b;
                RestrictRecordToNoun(context, noun);
                const auto c6 = static_cast<unsigned char>(noun.Codes[6]);
                if (c6 == 'u' || c6 == '&' || c6 == 0xED)
                    return kCompoundSplit;
                pattern = 36;
            } else {
                pattern = PairHas(pair2, 'a') ? 35 : 0;
            }
        } else if (pair2[0] == 'g') {
            // "g3" does not arrive here, since SimplifyClassPair has turned it into "08". The noun
            // reading of the first word is preferred to adjective and adverb, and 6 takes what has
            // none of them.
            pattern = PairHas(pair1, 'n')   ? 7
                      : PairHas(pair1, 'a') ? 8
                      : PairHas(pair1, 'd') ? 9
                                            : 6;
        } else if ((PairIs(pair1, "f0") || PairIs(pair1, "d0")) && PairIs(pair2, "n0")) {
            pattern = 2;
        } else if (PairIs(pair1, "v0") && PairIs(pair2, "d0")) {
            pattern = 23;
        } else if (PairIs(pair1, "z0") && PairIs(pair2, "d0")) {
            pattern = 22;
        } else if (rA != 0 && PairHas(pair2, 'd')) {
            // Stands behind patterns 22 and 23, which claim the participle and verb pairs; any
            // other known first word before an adverb reading lands here.
            pattern = 28;
        } else if (PairIs(pair1, "d0") && PairIs(pair2, "a0")) {
            pattern = 26;
        } else if (PairIs(pair1, "n0") && PairIs(pair2, "v0")) {
            pattern = 24;
        } else if (Has(a.Codes, 'n') && Has(b.Codes, 'n') &&
                   static_cast<unsigned char>(RecordFeatureN(context, b, 6)) == 0xED &&
                   static_cast<unsigned char>(RecordFeatureN(context, a, 6)) == 0xED) {
            pattern = kNounNounJoin;
        } else {
            pattern = joinsOrNone();
        }
        // This answer makes SplitIntoWords give the leading '$' an item of its own.
        if (pattern == 42)
            return kCompoundSplitDollar;
    }

    switch (pattern) {
    case 1:
        CombinePartRecords(context, a, b, w, r, kJoinSeparate);
        break;
    case 2:
        CombinePartRecords(context, a, b, w, r, h);
        break;
    case 3:
        RestrictRecordToAdjective(context, a);
        r = a;
        break;
    case 4:
        RestrictRecordToNoun(context, a);
        RestrictRecordToNoun(context, b);
        CombinePartRecords(context, a, b, w, r, h);
        break;
    case 5:
        // The prefix rules render sub, un and self themselves; any other table prefix joins
        // the second word with a hyphen.
        if (ApplyPrefixRulesToRecord(context, Lower(first).c_str(), b) != 0 ||
            prefixFrench.empty()) {
            // Either the prefix rules have already rendered the prefix into b, or the prefix has
            // no French; in both cases b alone is the compound.
            r = b;
            break;
        }
        // A prefix recognized only on the second attempt has filled no record, so the literal is
        // built here for both ways. Its text is then set to the typed prefix, as the literal was
        // made from the French.
        MakeLiteralRecord(context, prefixFrench.c_str(), a);
        a.Codes[kCodeWordMark] = '0';
        std::memset(a.Text, 0, sizeof a.Text);
        std::memcpy(a.Text, first.data(), std::min(first.size(), sizeof a.Text - 1));
        CombinePartRecords(context, a, b, w, r, kJoinHyphen);
        break;
    case 10:
    case 11:
    case 13:
    case 14:
    case 15: {
        // The conjunction joins the second word, and the first word leads both.
        const char letter = pattern == 10 ? 'n' : pattern == 11 ? 'a' : pattern == 13 ? 'd' : 0;
        // Pattern 15 leaves letter at 0 and restricts nothing, so both records go in with all
        // their readings.
        if (letter != 0) {
            RestrictRecordToReading(context, a, letter);
            RestrictRecordToReading(context, b, letter);
        } else if (pattern == 14) {
            RestrictRecordToParticiple(context, a);
            RestrictRecordToParticiple(context, b);
        }
        CombinePartRecords(context, c, b, w, c, kJoinHyphen);
        DropEmptyLinkParts(context, c);
        CombinePartRecords(context, a, c, w, r, kJoinHyphen | kFirstIsBase);
        break;
    }
    case 12:
        // Two verbs joined by a conjunction: their infinitives.
        RestrictRecordToVerb(context, a);
        RestrictRecordToVerb(context, b);
        FreezeVerbParts(context, a, 0);
        FreezeVerbParts(context, b, 0);
        CombinePartRecords(context, c, b, w, c, kJoinHyphen);
        DropEmptyLinkParts(context, c);
        CombinePartRecords(context, a, c, w, r, kJoinHyphen | kFirstIsBase);
        SetFormCodes(context, r, 1);
        SetCode(r, "a0p000000" + std::string(18, ' '));
        DropEmptyLinkParts(context, r);
        break;
    case 27:
        RestrictRecordToNoun(context, b);
        CombinePartRecords(context, a, b, w, r, h);
        FreezeVerbParts(context, r, 1);
        break;
    case 17:
    case 18:
        // Built in two steps: the first word and the link go into c, then c leads the second word.
        // The link is reduced to its preposition first, so that no other reading enters the
        // compound.
        RestrictRecordToPreposition(context, c);
        if (pattern == 17)
            RestrictRecordToAdjective(context, a);
        else
            RestrictRecordToNoun(context, a);
        CombinePartRecords(context, a, c, first.c_str(), c, kJoinHyphen | kFirstIsBase);
        RestrictRecordToAdjective(context, b);
        SetFormCodes(context, b, 1);
        CombinePartRecords(context, c, b, w, r, kJoinHyphen | kFirstIsBase);
        DropEmptyLinkParts(context, r);
        break;
    case 21:
        RestrictRecordToAdjective(context, b);
        SetFormCodes(context, b, 1);
        CombinePartRecords(context, a, b, w, r, h);
        SetCode(r, "d0000000" + std::string(19, ' '));
        DropEmptyLinkParts(context, r);
        break;
    case 24:
        // The pair says "v0" for every verb that reached this pattern, so the verb's real class
        // has to be read from the record.
        if ((b.Codes[0] == 'v' && b.Codes[1] != '0') || (b.Codes[0] == 'z' && b.Codes[1] == '6'))
            return kCompoundSplitWithHyphens;
        RestrictRecordToNoun(context, a);
        SetFormCodes(context, a, 1);
        CombinePartRecords(context, b, a, w, r, kFirstIsBase);
        DropEmptyLinkParts(context, r);
        break;
    case 28:
        CombinePartRecords(context, a, b, w, r, kFirstIsBase);
        break;
    case 29:
        // Keeps only the first paradigm group that does not inflect; when every group inflects,
        // the record goes in whole.
        for (int k = 0; k < feframework::kRecordPairs; ++k)
            if (IsInflectingParadigm(a.Paradigms[k]) == 0) {
                KeepGroupAt(a, k);
                break;
            }
        CombinePartRecords(context, a, b, w, r, h);
        break;
    case 22:
    case 23:
        // Pattern 23 starts from a verb, which is changed to the participle class where pattern 22
        // only restricts. The adverb is then passed ahead of the participle.
        if (pattern == 22)
            RestrictRecordToParticiple(context, a);
        else
            VerbToParticipleClass(a);
        RestrictRecordToAdverb(context, b);
        CombinePartRecords(context, b, a, w, r, kJoinSeparate);
        DropEmptyLinkParts(context, r);
        break;
    case 26:
        RestrictRecordToAdverb(context, a);
        RestrictRecordToAdjective(context, b);
        CombinePartRecords(context, a, b, w, r, kJoinSeparate);
        DropEmptyLinkParts(context, r);
        break;
    case 6:
        BuildIngCompound(context, a, b, w, r);
        break;
    case 7:
        BuildNounIngCompound(context, a, b, w, r);
        break;
    case 8:
        BuildAdjectiveIngCompound(context, a, b, w, r);
        break;
    case 9:
        BuildAdverbIngCompound(context, a, b, w, r);
        break;
    case 16:
        if (!Has(a.Codes, 'n') && !Has(a.Codes, 'a') && !Has(a.Codes, 'v')) {
            // The link word's French preposition as the words around it govern it.
            const std::string own(c.Translation, strnlen(c.Translation, sizeof c.Translation));
            char chosen[feframework::kText86 + 1] = {};
            std::int16_t value = 0;
            if (ChooseGovernedPreposition(context, chosen, value, own.c_str(), c.Codes, a.Codes,
                                          b.Codes, nullptr, 0) != 0) {
                std::string text = chosen;
                // The chosen text counts only up to a '#', and "@" means that no preposition is
                // wanted, so the link becomes an empty literal. When nothing is chosen, c keeps
                // its own rendering.
                text = text.substr(0, text.find('#'));
                MakeLiteralRecord(context, text == "@" ? "" : text.c_str(), c);
            }
            CombinePartRecords(context, a, c, first.c_str(), c, kJoinHyphen | kFirstIsBase);
            RestrictRecordToNoun(context, b);
            AgreeCompoundTranslation(context, b);
            CombinePartRecords(context, c, b, w, r, kJoinHyphen | kFirstIsBase);
            DropEmptyLinkParts(context, r);
        } else {
            BuildPrepositionCompound(context, c, a, b, b);
            CombinePartRecords(context, a, b, w, r, kJoinHyphen | kFirstIsBase);
        }
        break;
    case 20:
        // A declined build leaves no record of the whole: the token is split.
        if (BuildPrepositionAdjective(context, a, b, r) == 0)
            return kCompoundSplitWithHyphens;
        break;
    case 30:
    case 31:
    case 32:
        BuildParticipleCompound(context, a, b, r);
        break;
    case 33:
        if (!article) {
            BuildParticipleCompound(context, a, b, r);
        } else {
            // With an article cut out of the middle, the participle is joined ahead of the noun,
            // the reverse of the typed order.
            RestrictRecordToNoun(context, a);
            RestrictRecordToParticiple(context, b);
            CombinePartRecords(context, b, a, w, r, kJoinHyphen);
        }
        break;
    case 35:
    case 36:
        BuildNumberCompound(context, a, b, r);
        break;
    case 40:
    case 41: {
        CompoundRecord t1{};
        CompoundRecord t2{};
        // The second word is both adjective and noun, so the compound is built once for each: the
        // adjective reading in t1 and the noun reading in t2. Merging makes one homonym record of
        // them, and a merge that fails splits the token.
        if (pattern == 40) {
            JoinAdjectiveAdjective(context, a, b, rA, w, t1);
            JoinAdjectiveNoun(context, a, b, w, t2);
        } else {
            JoinNounAdjective(context, a, b, w, t1);
            JoinNounNoun(context, a, b, rA, w, t2);
        }
        if (MergeAdjectiveNounHomonym(context, t1, t2, r) == 0)
            return kCompoundSplitWithHyphens;
        break;
    }
    case kAdjectiveNounJoin:
        JoinAdjectiveNoun(context, a, b, w, r);
        break;
    case kNounAdjectiveJoin:
        // JoinAdjectiveNoun takes the adjective first, so here b is handed over before a.
        if (RecordFeatureA(context, b, 3) == 'j' || article)
            JoinAdjectiveNoun(context, b, a, w, r);
        else
            JoinNounAdjective(context, a, b, w, r);
        break;
    case kNounNounJoin:
        // The lookup answer goes with the word in first place, hence rB when the words are
        // swapped.
        if (article)
            JoinNounNoun(context, b, a, rB, w, r);
        else
            JoinNounNoun(context, a, b, rA, w, r);
        break;
    case kAdjectiveAdjectiveJoin:
        JoinAdjectiveAdjective(context, a, b, rA, w, r);
        break;
    case kFeminineJoin:
        // An adverb keeps its form; an adjective is set to form code 30 and anything else to 1, so
        // that the first part fits the feminine second one.
        if (Has(a.Codes, 'd')) {
            RestrictRecordToAdverb(context, a);
        } else if (Has(a.Codes, 'a')) {
            RestrictRecordToAdjective(context, a);
            SetFormCodes(context, a, 30);
        } else {
            SetFormCodes(context, a, 1);
        }
        CombinePartRecords(context, a, b, w, r, kJoinFused);
        break;
    default:
        // The patterns that wait for the verb-part rules (and no pattern at all): the token is
        // split with its hyphens.
        return kCompoundSplitWithHyphens;
    }
    return kCompoundWhole;
}

namespace {

std::int16_t PreviousSource(const TranslationContext &context) {
    const Term *previous = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
    return previous == nullptr ? 0 : previous->SourcePosition();
}

// Both base forms are cleared to their full length before filling, so no tail of a longer earlier
// word is left. SplitIntoWords calls this ahead of each item it adds.
void SetBaseForms(TranslationContext &context, const std::string &text) {
    std::string cut = text.substr(0, feframework::kWordTextLength);
    std::memset(context.lexical.baseForm.data(), 0, context.lexical.baseForm.size());
    std::memset(context.lexical.baseForm2.data(), 0, context.lexical.baseForm2.size());
    std::memcpy(context.lexical.baseForm.data(), cut.data(), cut.size());
    std::memcpy(context.lexical.baseForm2.data(), cut.data(), cut.size());
}

// The record as item ItemCount, ItemCount raised; its source position stays inside the chunk.
void AddSplitItem(TranslationContext &context, const CompoundRecord &record, std::int32_t source) {
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires.
    const std::int32_t clamped = std::clamp<std::int32_t>(
        source, 0, std::max<std::int32_t>(0, context.chunk.sentenceLength));
    AddTermFromLookupAt(context, record, context.itemCount, static_cast<std::int16_t>(clamped));
    ++context.itemCount;
}

bool RoomForItems(const TranslationContext &context, int n) {
    return context.itemCount + n <= kMostLexicalItems;
}

// One item per word of the token, with hyphen items for the answer 0.
void SplitIntoWords(TranslationContext &context, std::uint16_t result) {
    // Takes one word off the front per round; work serves the lookups and rest the typed text, and
    // both are shortened in step. After each word the remainder is tried as a whole, so "-hot-dog"
    // or "hot-dog" can end the loop as one entry. Whichever way the loop ends, record holds the
    // last piece and found tells whether it is known; it is added after the loop.
    const auto savedBase = context.lexical.baseForm;
    const auto savedBase2 = context.lexical.baseForm2;
    CompoundRecord hyphenRecord{};
    MakeLiteralRecord(context, "-", hyphenRecord);
    // At 30 characters this is three longer than SetCode writes, so it is copied directly.
    const std::string hyphenCode = "-00000000" + std::string(18, ' ') + "-  ";
    std::copy(hyphenCode.begin(), hyphenCode.end(), hyphenRecord.Codes);
    std::string token(context.scan.tokenCopy.data());
    std::string rest = token;
    std::string work = token;
    context.dictionary.phraseFlag = 0;
    CompoundRecord record{};
    int found = 0;
    std::size_t h = work.find('-');
    while (true) {
        std::string current = work.substr(0, h);
        std::size_t taken = 0;
        if (result == kCompoundSplitDollar && !current.empty() && current[0] == '$' &&
            RoomForItems(context, 1)) {
            current.erase(0, 1);
            // Leaves the '$' out of the typed text: in "$20-bill" the hyphen is at 3, so
            // characters 1 and 2, "20", are the word.
            taken = 1;
            CompoundRecord dollar{};
            MakeLiteralRecord(context, "$", dollar);
            // The hex escape ends before 'g', which is no hex digit, so the string has nine
            // characters and the blanks fill it to 27.
            SetCode(dollar, std::string("n00ec&\xEDgo") + std::string(18, ' '));
            SetBaseForms(context, "$");
            AddSplitItem(context, dollar, context.itemCount == 1 ? 1 : PreviousSource(context) + 2);
        }
        // Two places are needed: one for this word and one for the rest, which must still get its
        // item.
        if (!RoomForItems(context, 2)) {
            // The word list is full: the rest of the token stays one literal item.
            MakeLiteralRecord(context, rest.c_str(), record);
            found = 0;
            break;
        }
        if (AnalyzeWordPartOrDerived(context, current.c_str(), record, 0) == 0) {
            MakeLiteralRecord(context, current.c_str(), record);
            record.Codes[kCodeWordMark] = 'N';
        } else {
            record.Codes[kCodeWordMark] = '-';
        }
        const std::string typed = rest.substr(taken, h - taken);
        SetBaseForms(context, typed);
        // The position is where the word ends: one place past the previous item, plus the word's
        // length. In "red-hot-dog" split without hyphen items, "red" gets 3 and "hot" 3 + 1 + 3 =
        // 7.
        const std::int32_t source = (context.itemCount == 1 ? 0 : PreviousSource(context) + 1) +
                                    static_cast<std::int32_t>(typed.size());
        AddSplitItem(context, record, source);
        // The rest holds the place until it is analysed.
        MakeLiteralRecord(context, work.c_str(), record);
        record.Codes[kCodeWordMark] = 'N';
        SetBaseForms(context, work);
        AddTermFromLookup(context, record, context.itemCount);
        work.erase(0, h);
        found = AnalyzeWordPart(context, work.c_str(), record, 0);
        work.erase(0, 1);
        rest.erase(0, std::min(rest.size(), h + 1));
        // The hyphen gets its own item only when the rest was not found together with it, and only
        // while there is still room for the rest.
        if (result == kCompoundSplitWithHyphens && found == 0 && RoomForItems(context, 2)) {
            SetBaseForms(context, "-");
            AddSplitItem(context, hyphenRecord, PreviousSource(context) + 1);
        }
        if (found != 0)
            break;
        if (work.find('-') != std::string::npos) {
            // A remainder with more hyphens is tried only as one entry. The last word of the token
            // may look ahead, because the text that follows it is the text after the token.
            found = AnalyzeWordPart(context, work.c_str(), record, 0);
        } else {
            found = LookupPartWithLookAhead(context, work.c_str(), record, 0);
            if (found == 0)
                found = AnalyzeWordPartOrDerived(context, work.c_str(), record, 0);
        }
        if (found != 0)
            break;
        h = work.find('-');
        // An empty word would make no progress, so a hyphen at the very front ends the loop and
        // the rest becomes a literal.
        if (h != std::string::npos && h > 0)
            continue;
        if (h == std::string::npos)
            found = AnalyzeWordPartOrDerived(context, work.c_str(), record, 0);
        if (found == 0)
            MakeLiteralRecord(context, rest.c_str(), record);
        break;
    }
    record.Codes[kCodeWordMark] = found != 0 ? '-' : 'N';
    SetBaseForms(context, rest);
    // ItemCount is not raised for the last piece, so it ends on the last item of the token, as it
    // does after a whole compound. The base forms are then put back for the caller.
    AddTermFromLookup(context, record, context.itemCount);
    context.lexical.baseForm = savedBase;
    context.lexical.baseForm2 = savedBase2;
}

} // namespace

// Returns 0 when the token is left to the stage. The recognizers run ahead of the compound
// analysis so that fixed forms are not taken apart. The token kind is set before any test, so it
// is changed even for a declined token.
std::int16_t AnalyzeHyphenatedWord(TranslationContext &context) {
    char word[feframework::kWordTextLength + 1] = {};
    std::memcpy(word, context.scan.tokenCopy.data(), feframework::kWordTextLength);
    context.lexical.tokenKind = 'W';
    const std::size_t length = std::strlen(word);
    const char *hyphen = std::strchr(word, '-');
    // Very short tokens such as "a-b" or "x-" are declined along with those that have no hyphen.
    if (hyphen == nullptr || length == 2 || (length == 3 && hyphen == word + 1))
        return 0;
    // Two hyphens in a row: the stage goes on with the token.
    if (std::strstr(word, "--") != nullptr)
        return 0;
    // A hyphen at either edge, words the dictionary knows without their hyphens, "without"
    // and "-free" compounds, key combinations and symbol tokens.
    if (std::int16_t made = 0; RecognizeHyphenEdges(context, word, made) != 0)
        return made;
    // Edge hyphens that nobody recognized stop here, so the compound analysis can count on a word
    // on each side.
    if (hyphen == word || word[length - 1] == '-')
        return 0;
    if (RecognizeSansCompound(context, word) != 0 || RecognizeKeyCombination(context, word) != 0)
        return 1;
    const std::int16_t scan = context.lexical.sentencePos;
    CompoundRecord record{};
    const std::uint16_t t = AnalyzeHyphenatedCompound(context, word, record, 0);
    // Anything but a whole compound puts the position back, so that the lookups of a split start
    // again from where the token stood.
    if (t != kCompoundWhole)
        context.lexical.sentencePos = scan;
    if (t == kCompoundNotTaken)
        return 0;
    if (t == kCompoundWhole) {
        // The text comes from the context's word, since the local copy may have lost its middle
        // word.
        std::memset(record.Text, 0, sizeof record.Text);
        std::memcpy(record.Text, context.lexical.wordText.data(),
                    std::min<std::size_t>(feframework::kLookupTextLength,
                                          std::strlen(context.lexical.wordText.data())));
        // Tested before the '\\' mark: a record without a class is marked 'N' and so gets no
        // prefix alternatives.
        if (record.Codes[0] == '0' && record.Codes[1] == '0')
            record.Codes[kCodeWordMark] = 'N';
        if (record.Codes[kCodeWordMark] == '\\')
            PrefixAlternatives("0", record);
        TidyCompoundFrench(record);
        record.DictIndex = kBuiltRecordIndex;
        AddTermFromLookup(context, record, context.itemCount);
        return 1;
    }
    if (t == kCompoundLiteral) {
        MakeLiteralRecord(context, context.scan.tokenCopy.data(), record);
        record.Codes[kCodeWordMark] = 'N';
        AddTermFromLookup(context, record, context.itemCount);
        return 1;
    }
    // Only the split answers are left here; which one it is decides about hyphen items and a
    // leading '$'.
    SplitIntoWords(context, t);
    return 1;
}

} // namespace efxlat
