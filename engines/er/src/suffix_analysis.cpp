// English suffix analysis: a word that the dictionary does not know as
// written may be a known stem with an English ending. The stem is looked up
// and, for the derived words, its readings are turned into those of the
// word: the adverb in -ly, the noun in -ness, the comparative and
// superlative, the adjective in -like, and the plural and possessive forms.
#include "suffix_analysis.h"
#include "code_positions.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "word_forms.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// The number of characters after the scan position that are added to a stem for phrase lookup.
constexpr int kSuffixWindow = 54;
// Passes over the dictionaries end at the general one; a bound all the same.
constexpr int kMaxPasses = 64;
constexpr std::int16_t kAdverbForm = 30;
constexpr std::int16_t kNessParadigm = 12;
constexpr std::int16_t kLikeNounForm = 3;
constexpr std::int16_t kSimilarOffset = 13;
constexpr std::int16_t kSuperlativeParadigm = 301;
constexpr int kNessTextLimit = 80;
// A second byte that counts as an apostrophe beside the ASCII one.
constexpr unsigned char kByteApostrophe = 0xC2;

constexpr char kAdverbTemplate[] = "d0000000";
constexpr char kNounTemplate[] = "n00sc000a";
constexpr char kLikeTemplate[] = "a0000000a";
constexpr char kSuperlativeTemplate[] = "a0000000s";
constexpr char kComparativeTemplate[] = "a0000000c";

constexpr auto kSimilarStem = platform::oem866("подоб");
constexpr auto kMoreText = platform::oem866("более");
constexpr auto kMostStem = platform::oem866("сам");

// The adjective paradigms (counted from h16) whose -ness noun is made, with
// the noun ending the stem takes.
struct NessRow {
    std::int16_t offset;
    const char *ending;
};
constexpr auto kOst = platform::oem866("ост");
constexpr auto kNost = platform::oem866("ност");
constexpr auto kSoftNost = platform::oem866("ьност");
constexpr auto kKost = platform::oem866("кост");
// Rows are tried from the top and the first paradigm present in the node wins. The offset is added
// to the adjective base, so the row with 13 matches paradigm adjectiveBase + 13.
constexpr NessRow kNessRows[] = {
    {1, kOst.data()},   {2, kOst.data()},   {3, kOst.data()},       {9, kOst.data()},
    {13, kNost.data()}, {14, kNost.data()}, {34, kSoftNost.data()}, {36, kKost.data()},
    {51, kKost.data()}, {70, kOst.data()},  {97, kNost.data()},
};

// Outcome of one pass over one dictionary.
enum class Pass { Resolved, Unresolved, NextDictionary };

char *Token(TranslationContext &context) {
    return context.lexical.tokenText.data();
}

rupair::WordNode *CurrentNode(TranslationContext &context) {
    return context.wordList ? context.wordList->Node(context.itemCount) : nullptr;
}

// The lookup works on the shared lexical state: the entry, phrase and dictionary index all change
// with it. A later step that needs an earlier entry has to look it up again.
bool Lookup(TranslationContext &context, const char *text) {
    LookupWord(context, text, context.lexical.currentEntry, context.lexical.currentPhrase,
               context.lexical.phraseLength, context.lexical.wordFound, context.lexical.dictIndex,
               context.lexical.lastDictIndex);
    return context.lexical.wordFound != 0;
}

// Looks the stem up, for the plural with the look-ahead window.
bool LookupStem(TranslationContext &context, const char *stem, char mark) {
    char text[kLookupTextLength + 1];
    rupair::CopyString(stem, text, kLookupTextLength);
    // A plural may end the first word of a longer dictionary phrase, so the text after it is added
    // to the stem. The other marks look up the stem alone.
    if (mark == 'S')
        AppendSuffixWindow(context, text);
    return Lookup(context, text);
}

// An empty text is left as it is, so repeated cutting cannot run in front of the buffer.
void CutLast(char *text) {
    const std::size_t n = std::strlen(text);
    if (n > 0)
        text[n - 1] = 0;
}

char LastChar(const char *text) {
    const std::size_t n = std::strlen(text);
    return n > 0 ? text[n - 1] : 0;
}

// Blanks the whole width before the pattern is laid over it, so no code of the stem's old class
// survives in the derived word.
void SetNodeTemplate(rupair::WordNode &node, const char *pattern, int width) {
    for (int k = 0; k < width; ++k)
        node.codeString[k] = ' ';
    std::memcpy(node.codeString.data(), pattern, std::strlen(pattern));
}

// Rejection of a found entry: the analysis ends at the general dictionary
// and goes on in the next one otherwise.
Pass Reject(TranslationContext &context, bool defaultEntry) {
    // A negative index stands for the general dictionary, after which there is nothing left to
    // try. With defaultEntry set, the entry that was rejected is replaced by one made from the
    // token.
    if (context.lexical.dictIndex < 0) {
        if (defaultEntry)
            MakeDefaultEntry(context, Token(context));
        return Pass::Unresolved;
    }
    return Pass::NextDictionary;
}

// This is more than a test: the readings outside the adjective range are removed from the node.
// Callers that get true go on with a node already reduced to adjectives.
bool AdjectiveReadings(rupair::WordNode &node) {
    const ParadigmRanges r = Paradigms();
    return rupair::KeepReadingsByParadigm(node, r.adjectiveBase, r.verbBase,
                                          rupair::kErMarkerSet) != 0;
}

bool OneReadingOneVariant(const rupair::WordNode &node) {
    // The count is tested first, so Reading(0) is not asked for on a node without readings.
    return node.GetCount() == 1 && node.Reading(0)->GetCount() == 1;
}

// The adverb in -ly of an adjective of one reading with a form 30.
Pass AdverbWork(TranslationContext &context) {
    // The node is needed before the test, because the paradigm is read from its first variant. If
    // the adjective is refused, the node is not used further here and Reject decides how to go on.
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
    rupair::WordNode *node = CurrentNode(context);
    rupair::ReadingVariant *v = node ? rupair::GetReadingVariant(*node, 0, 0) : nullptr;
    bool accepted = false;
    if (v != nullptr) {
        char form[kWordFormLength + 1];
        InflectWord(context, form, v->paradigm, kAdverbForm);
        const ParadigmRanges r = Paradigms();
        // An ampersand at the start of the inflected text means that the paradigm has no such
        // form. A second reading or variant is refused too, since just the first variant is given
        // the adverb form.
        accepted = form[0] != '&' && OneReadingOneVariant(*node) &&
                   v->paradigm >= r.adjectiveBase && v->paradigm < r.verbBase;
    }
    if (!accepted)
        return Reject(context, true);
    SetNodeTemplate(*node, kAdverbTemplate, 28);
    v->form = kAdverbForm;
    // The form has to be set before the inflection, and the entry is copied from the node last so
    // that it holds the finished adverb.
    InflectAllVariants(context, context.itemCount);
    WordNodeToDictEntry(*node, context.lexical.currentEntry);
    return Pass::Resolved;
}

// The noun in -ness of an adjective: its stem with the noun ending of the
// adjective's paradigm.
void NessWork(TranslationContext &context) {
    // Relies on the node that OnePass added for the stem. When no row fits, the entry stays that
    // of the adjective and the word still counts as found.
    rupair::WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t base = Paradigms().adjectiveBase;
    const NessRow *found = nullptr;
    for (const NessRow &row : kNessRows) {
        const auto p = static_cast<std::int16_t>(base + row.offset);
        // The bounds lie one below and one above p, so they pick out that single paradigm.
        if (rupair::HasParadigmInRange(*node, static_cast<std::int16_t>(p - 1),
                                       static_cast<std::int16_t>(p + 1)) != 0) {
            rupair::KeepReadingsByParadigmAround(*node, p, rupair::kErMarkerSet);
            found = &row;
            break;
        }
    }
    // The ending is added to one text, so the node must be down to one reading with one variant
    // after the filter above.
    if (found == nullptr || !OneReadingOneVariant(*node))
        return;
    rupair::ReadingVariant *v = rupair::GetReadingVariant(*node, 0, 0);
    // Leaves room for the ending before it is appended. A longer stem keeps its adjective entry.
    if (std::strlen(v->text.data()) >= kNessTextLimit)
        return;
    rupair::AppendSubstring(found->ending, 0, static_cast<std::int16_t>(std::strlen(found->ending)),
                            v->text.data(), rupair::kVariantTextLength);
    SetNodeTemplate(*node, kNounTemplate, 28);
    // The stem now ends in the noun suffix and so must be declined as a noun: the adjective
    // paradigm is replaced and the form set to 1 before the entry is written.
    v->paradigm = kNessParadigm;
    v->form = 1;
    WordNodeToDictEntry(*node, context.lexical.currentEntry);
}

// The adjective in -like of a noun: "similar" declined before the noun in
// the dative.
Pass LikeWork(TranslationContext &context) {
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
    rupair::WordNode *node = CurrentNode(context);
    // A stem without a noun code is rejected without a default entry, so the search can go on in
    // the next dictionary.
    if (node == nullptr || HasNounCode(context, context.itemCount) == 0)
        return Reject(context, false);
    const ParadigmRanges r = Paradigms();
    rupair::KeepReadingsByParadigm(*node, r.nounBase, r.adjectiveBase, rupair::kErMarkerSet);
    for (int i = 0; i < node->GetCount(); ++i) {
        rupair::WordReading *reading = node->Reading(i);
        // The noun's form is set before the new variant joins the reading. That variant has an
        // adjective paradigm and must keep its own form 1.
        for (int k = 0; k < reading->GetCount(); ++k)
            if (IsNounParadigm(reading->Variant(k)->paradigm))
                reading->Variant(k)->form = kLikeNounForm;
        rupair::AddVariantToReading(*node, static_cast<std::int16_t>(i),
                                    static_cast<std::int16_t>(r.adjectiveBase + kSimilarOffset), 1,
                                    kSimilarStem.data(), 0, rupair::kErMarkerSet);
    }
    SetNodeTemplate(*node, kLikeTemplate, kCodeLength);
    WordNodeToDictEntry(*node, context.lexical.currentEntry);
    return Pass::Resolved;
}

// Comparative ("более" before the adjective) and superlative ("самый").
Pass DegreeWork(TranslationContext &context, char mark) {
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
    rupair::WordNode *node = CurrentNode(context);
    if (node == nullptr || !AdjectiveReadings(*node))
        return Reject(context, false);
    // The superlative word is declined, so it gets a paradigm and form 1. The comparative word
    // does not change and is added as fixed text.
    if (mark == 'A') {
        SetNodeTemplate(*node, kSuperlativeTemplate, kCodeLength);
        rupair::AddVariantToFirstReading(*node, kSuperlativeParadigm, 1, kMostStem.data(), 0,
                                         rupair::kErMarkerSet);
    } else {
        SetNodeTemplate(*node, kComparativeTemplate, kCodeLength);
        rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, kMoreText.data(), 0,
                                         rupair::kErMarkerSet);
    }
    WordNodeToDictEntry(*node, context.lexical.currentEntry);
    return Pass::Resolved;
}

// The work on a found entry by its ending, then the plural and possessive check.
Pass FoundWork(TranslationContext &context, char mark) {
    // When the host is muted, the adverb and -ness steps are skipped and the entry of the stem is
    // kept as found.
    const bool query = context.host.muted == 1;
    switch (mark) {
    case 'D':
        if (!query) {
            const Pass pass = AdverbWork(context);
            if (pass != Pass::Resolved)
                return pass;
        }
        break;
    case 'X':
        if (!query)
            NessWork(context);
        break;
    case 'V':
    case 'Z':
    case 'G':
        // These marks demand that the stem has the matching class: V needs v, Z needs z and G
        // needs g. They return at once, so the plural and possessive check below does not apply to
        // them.
        if (context.lexical.currentEntry.code[kCodeClass] !=
            (mark == 'V' ? 'v' : static_cast<char>(mark + ('a' - 'A'))))
            return Reject(context, false);
        return Pass::Resolved;
    case 'L': {
        const Pass pass = LikeWork(context);
        if (pass != Pass::Resolved)
            return pass;
        break;
    }
    case 'A':
    case 'C': {
        const Pass pass = DegreeWork(context, mark);
        if (pass != Pass::Resolved)
            return pass;
        break;
    }
    default:
        break;
    }
    // The check goes by the class letter and not by the mark, because a word with a bare final
    // apostrophe arrives with a blank mark and its letter already set to P or R.
    const char t = context.lexical.tokenClassLetter;
    if (t == 'P' || t == 'R' || t == 'S') {
        if (AcceptsSuffixReading(context, t, context.lexical.currentEntry) == 0)
            return Reject(context, false);
    }
    return Pass::Resolved;
}

// Plural and possessive marks become the token's class letter. The marks listed here describe
// derivations and leave the letter as it was.
bool MarkSetsClass(char mark) {
    return std::strchr("XACDVZGL", mark) == nullptr;
}

// The attempts after the first one: a shortened stem, an i made y, a
// doubled letter made single.
bool FurtherAttempts(TranslationContext &context, const char *stemIn, char mark) {
    char stem[kTokenTextSize];
    rupair::CopyString(stemIn, stem, kTokenTextSize - 1);
    // With a possessive ending the stem may itself be a plural: cats loses its s, the letter
    // changes from R to P, and "cat" is looked up with the text that follows.
    if (mark == 'R' && LastChar(stem) == 's') {
        CutLast(stem);
        context.lexical.tokenClassLetter = 'P';
        char text[kLookupTextLength + 1];
        rupair::CopyString(stem, text, kLookupTextLength);
        AppendSuffixWindow(context, text);
        return Lookup(context, text);
    }
    // The remaining attempts all begin by removing a final e, so a stem without one, or a mark
    // outside this list, ends the search.
    if (std::strchr("SPAC", mark) == nullptr || LastChar(stem) != 'e')
        return false;
    CutLast(stem);
    // The letter is set before the lookup for S and P. The degree marks leave it alone, as they
    // say nothing about number or possession.
    const auto attempt = [&](const char *text) {
        if (mark == 'S' || mark == 'P')
            context.lexical.tokenClassLetter = mark;
        return LookupStem(context, text, mark);
    };
    if (attempt(stem))
        return true;
    const std::size_t n = std::strlen(stem);
    // The plain cut is tried first: boxe gives box. If that fails, citie has become citi and is
    // tried as city, and bigge has become bigg and is tried as big.
    if (n > 0 && stem[n - 1] == 'i') {
        stem[n - 1] = 'y';
        return attempt(stem);
    }
    if (n >= 2 && stem[n - 1] == stem[n - 2]) {
        CutLast(stem);
        return attempt(stem);
    }
    return false;
}

// One attempt at the word from the current dictionary on. The order is: final apostrophe, ending
// from the table, repaired stem, abbreviation. If all fail, the entry becomes a default one for
// the whole word.
Pass OnePass(TranslationContext &context, char *word) {
    const int n = static_cast<int>(std::strlen(word));
    char stem[kTokenTextSize] = " ";
    // Cleared on each pass, so a mark from a rejected entry does not reach the next dictionary.
    context.lexical.suffixMark = ' ';
    bool found = false;
    char mark = ' ';
    if (n > 2) {
        // For a word ending in a bare apostrophe the part before it is looked up whole. If either
        // number code is m, it is a plural possessive (P), otherwise a singular one (R).
        if (IsEnglishApostrophe(word[n - 1])) {
            char bare[kTokenTextSize];
            rupair::CopyString(word, bare, kTokenTextSize - 1);
            CutLast(bare);
            if (Lookup(context, bare)) {
                const char *code = context.lexical.currentEntry.code;
                context.lexical.tokenClassLetter =
                    code[kCodeNumber] == 'm' || code[kCodeSecondNumber] == 'm' ? 'P' : 'R';
                return FoundWork(context, ' ');
            }
        }
        if (const SuffixRow *row = MatchSuffix(word, stem, false)) {
            mark = row->mark;
            context.lexical.suffixMark = mark;
            if (LookupStem(context, stem, mark)) {
                if (MarkSetsClass(mark))
                    context.lexical.tokenClassLetter = mark;
                // NessWork takes its adjective from this node, so it has to exist before FoundWork
                // is called.
                AddWordNode(context, context.lexical.currentEntry, context.itemCount);
                rupair::WordNode *node = CurrentNode(context);
                // For the degree marks a stem that is no adjective counts as not found, and the
                // repaired stems get their chance.
                found =
                    (mark != 'A' && mark != 'C') || (node != nullptr && AdjectiveReadings(*node));
            }
            if (!found)
                found = FurtherAttempts(context, stem, mark);
            if (found)
                return FoundWork(context, mark);
        }
    }
    // The outcome of the last lookup is read before AbbreviationLookup runs, so that call cannot
    // influence it. Both must succeed, or the word gets a default entry.
    const bool lastFound = context.lexical.wordFound != 0;
    if (AbbreviationLookup(context, word, context.lexical.currentEntry) == 0 || !lastFound) {
        MakeDefaultEntry(context, word);
        return Pass::Unresolved;
    }
    return FoundWork(context, mark);
}

// The verb readings' forms of a verb that takes the plural ending.
void SetVerbPluralForms(rupair::WordNode &node, bool inclusiveEnd) {
    // Variants with verbBase itself are left out, and inclusiveEnd decides whether verbEnd belongs
    // to the range. Forms that carry the flag become 1003 and the rest 3, so the flag is not lost.
    const ParadigmRanges r = Paradigms();
    for (int i = 0; i < node.GetCount(); ++i) {
        rupair::WordReading *reading = node.Reading(i);
        for (int k = 0; k < reading->GetCount(); ++k) {
            rupair::ReadingVariant *v = reading->Variant(k);
            const bool verb = v->paradigm > r.verbBase &&
                              (inclusiveEnd ? v->paradigm <= r.verbEnd : v->paradigm < r.verbEnd);
            if (verb)
                v->form = v->form >= rupair::kFormFlag ? 1003 : 3;
        }
    }
}

// Every variant whose paradigm lies in [low, high] (or (low, high] when
// lowOpen) gets the form, or its own form plus delta when form is 0.
void SetForms(rupair::WordNode &node, std::int16_t low, bool lowOpen, std::int16_t high,
              bool highOpen, std::int16_t form, std::int16_t delta) {
    for (int i = 0; i < node.GetCount(); ++i) {
        rupair::WordReading *reading = node.Reading(i);
        for (int k = 0; k < reading->GetCount(); ++k) {
            rupair::ReadingVariant *v = reading->Variant(k);
            const bool above = lowOpen ? v->paradigm > low : v->paradigm >= low;
            const bool below = highOpen ? v->paradigm < high : v->paradigm <= high;
            // A form of 0 is the signal to add delta, so 0 cannot be assigned through this
            // function. With form 0 and delta 1, a variant in form 1 goes to 2 and one in form 7
            // to 8.
            if (above && below)
                v->form = form != 0 ? form : static_cast<std::int16_t>(v->form + delta);
        }
    }
}

// Verb variants with the participle forms 73 and 163 take paradigm 2001 and
// their readings go.
void DropParticipleReadings(rupair::WordNode &node) {
    for (int i = 0; i < node.GetCount(); ++i) {
        rupair::WordReading *reading = node.Reading(i);
        for (int k = 0; k < reading->GetCount(); ++k) {
            rupair::ReadingVariant *v = reading->Variant(k);
            // The readings are marked here and deleted in one call after the loops, so no index
            // shifts while they run. The bounds 2000 and 2002 enclose the marker 2001.
            if (IsVerbParadigm(v->paradigm) && (v->form == 73 || v->form == 163))
                v->paradigm = 2001;
        }
    }
    rupair::DeleteReadingsByParadigm(node, 2000, 2002, rupair::kErMarkerSet);
}

// Tells which function applies the ending once a row has rearranged the node.
enum class Step { Noun, Verb, Final };

// The class codes that must be brought to a noun or verb reading before the
// ending is applied, and how.
enum Ops : unsigned {
    // The values are single bits, so a row can combine several of them.
    kNone = 0,
    kForceNoun = 1,
    kForceVerb = 2,
    kDeleteLastAdjective = 4,
    kDeleteFixed = 8,
    kDropParticiples = 16,
    kKeepNouns = 32,
    kDeleteVerbs = 64,
};

struct ClassRow {
    // The class and feature letters a node must have for the row to apply. The second is unsigned
    // because one row compares it with a CP866 byte above 127.
    char c0;
    unsigned char c1;    // 0: any
    const char *newCode; // null: unchanged; one character: the class letter only
    int copyFrom;        // positions 3..8 from copyFrom..copyFrom+5; 0 none
    // Both ends are included; a range from 1 to 0 is empty and blanks nothing.
    int blankFrom, blankTo;
    unsigned ops;
    Step next;
};

// The first matching row is used. The row for g ignores the feature letter.
constexpr ClassRow kClassRows[] = {
    {'0', '8', nullptr, 0, 1, 0, kForceNoun, Step::Noun},
    {'0', platform::oem866("б")[0], nullptr, 0, 1, 0, kForceNoun, Step::Noun},
    {'y', 'v', nullptr, 0, 1, 0, kForceVerb, Step::Verb},
    {'y', '6', "x", 0, 1, 0, kNone, Step::Final},
    {'y', 'b', "x6", 0, 21, 27, kDeleteLastAdjective, Step::Final},
    {'y', 'a', "v0", 0, 15, 27, kDeleteLastAdjective | kDeleteFixed, Step::Verb},
    {'y', 'n', "x6", 0, 21, 27, kDeleteLastAdjective | kDeleteFixed, Step::Final},
    {'z', 'q', "x6", 0, 1, 0, kDropParticiples, Step::Final},
    {'z', 'm', "x6", 0, 1, 0, kDropParticiples, Step::Final},
    {'g', 0, "n0", 15, 9, 27, kKeepNouns, Step::Noun},
    {'0', '4', "n0", 0, 9, 27, kDeleteLastAdjective | kDeleteFixed, Step::Noun},
    {'x', '6', "n0", 15, 9, 27, kDeleteVerbs, Step::Noun},
    {'z', '5', "v0", 0, 1, 0, kDropParticiples, Step::Verb},
    {'z', 'i', "v0", 0, 1, 0, kDropParticiples, Step::Verb},
    {'z', 'n', "n0", 21, 9, 27, kDeleteVerbs, Step::Noun},
};

void ApplyClassRow(TranslationContext &context, rupair::WordNode &node, const ClassRow &row) {
    const ParadigmRanges r = Paradigms();
    // Forcing a reading comes before the code is edited, and the rows that use it leave the code
    // alone afterwards.
    if (row.ops & kForceNoun)
        ForceNounReading(context, context.itemCount);
    if (row.ops & kForceVerb)
        ForceVerbReading(context, context.itemCount);
    auto &code = node.codeString;
    if (row.newCode != nullptr) {
        // A one-letter newCode has its terminator in the feature position, so "x" changes the
        // class and keeps the feature, while "x6" sets both.
        code[kCodeClass] = row.newCode[kCodeClass];
        if (row.newCode[kCodeFeature] != 0)
            code[kCodeFeature] = row.newCode[kCodeFeature];
    }
    // Copying must come before blanking, because the source can lie inside the blanked range: the
    // g row copies 15 to 20 and then clears 9 to 27.
    if (row.copyFrom != 0)
        for (int k = 0; k < 6; ++k)
            code[3 + k] = code[row.copyFrom + k];
    for (int k = row.blankFrom; k <= row.blankTo; ++k)
        code[k] = ' ';
    if (row.ops & kDeleteLastAdjective)
        rupair::DeleteReadingsByLastParadigm(node, r.adjectiveBase, r.verbBase,
                                             rupair::kErMarkerSet);
    // The bounds enclose the single paradigm 32000.
    if (row.ops & kDeleteFixed)
        rupair::DeleteReadingsByParadigm(node, 31999, 32001, rupair::kErMarkerSet);
    if (row.ops & kDropParticiples)
        DropParticipleReadings(node);
    if (row.ops & kKeepNouns)
        rupair::KeepReadingsByParadigm(node, r.nounBase, r.adjectiveBase, rupair::kErMarkerSet);
    if (row.ops & kDeleteVerbs)
        rupair::DeleteReadingsByParadigm(node, r.verbBase, r.verbEnd, rupair::kErMarkerSet);
}

std::int16_t VerbStep(rupair::WordNode &node, char mark, const char *text) {
    // A verb can take the plural ending, which changes its number code and forms. For a possessive
    // there is no verb form, so the code is blanked and the node reduced to the given text as one
    // fixed variant.
    if (mark == 'S') {
        node.codeString[kCodeNumber] = '8';
        SetVerbPluralForms(node, true);
        return 1;
    }
    for (int k = 0; k < 28; ++k)
        node.codeString[k] = ' ';
    rupair::SetSingleVariant(node, kFixedTextParadigm, 0, text);
    return 1;
}

std::int16_t NounStep(TranslationContext &context, rupair::WordNode &node, char mark) {
    const ParadigmRanges r = Paradigms();
    const char number = GetNounCodeChar(context, context.itemCount, 3);
    // A noun already marked s or m in number cannot take a plural ending, so the word is refused
    // before the node is changed.
    if ((number == 's' || number == 'm') && mark == 'S')
        return 0;
    auto &code = node.codeString;
    if (mark == 'S') {
        code[kCodeNumber] = 'm';
        SetForms(node, r.nounBase, true, r.adjectiveBase, true, 7, 0);
        SetForms(node, r.adjectiveBase, true, r.verbBase, false, 20, 0);
        // With feature 7 the noun's verb variants take the ending as well, here without the
        // paradigm verbEnd itself.
        if (code[kCodeFeature] == '7')
            SetVerbPluralForms(node, false);
    } else if (mark == 'R') {
        code[kCodePossessive] = 's';
        // The possessive moves each noun or adjective variant to the form after its own, so 1
        // becomes 2.
        SetForms(node, r.nounBase, true, r.verbBase, true, 0, 1);
    } else {
        // The plural possessive sets both codes and fixed forms: 8 for nouns and 21 for
        // adjectives, each one past the 7 and 20 of the plain plural.
        code[kCodeNumber] = 'm';
        code[kCodePossessive] = 's';
        SetForms(node, r.nounBase, false, r.adjectiveBase, false, 8, 0);
        SetForms(node, r.adjectiveBase, true, r.verbBase, false, 21, 0);
    }
    return 1;
}

std::int16_t FinalStep(rupair::WordNode &node, char mark) {
    const ParadigmRanges r = Paradigms();
    auto &code = node.codeString;
    if (mark == 'S') {
        // The word stays open between verb and noun, so both number codes are set and noun,
        // adjective and verb variants all get their forms.
        code[kCodeNumber] = '8';
        code[kCodeSecondNumber] = 'm';
        SetForms(node, r.nounBase, false, r.adjectiveBase, false, 7, 0);
        SetForms(node, r.adjectiveBase, true, r.verbBase, false, 20, 0);
        SetVerbPluralForms(node, true);
        return 1;
    }
    // A possessive decides for the noun: the code kept at 15 to 20 moves to 3 to 8, and it must
    // move before positions 9 to 27 are blanked. The verb readings go as well.
    code[kCodeClass] = 'n';
    code[kCodeFeature] = '0';
    for (int k = 0; k < 6; ++k)
        code[3 + k] = code[15 + k];
    for (int k = 9; k <= 27; ++k)
        code[k] = ' ';
    rupair::DeleteReadingsByParadigm(node, r.verbBase, r.verbEnd, rupair::kErMarkerSet);
    // Written after the copying and blanking, so neither can overwrite it.
    code[kCodePossessive] = 's';
    SetForms(node, r.nounBase, false, r.verbBase, false, 0, 1);
    if (mark == 'P') {
        code[kCodeNumber] = 'm';
        // For the plural possessive these fixed forms replace the results of the step by one
        // above, so they must come second.
        SetForms(node, r.nounBase, false, r.adjectiveBase, false, 8, 0);
        SetForms(node, r.adjectiveBase, true, r.verbBase, false, 21, 0);
    }
    return 1;
}

} // namespace

bool IsEnglishApostrophe(char c) {
    // The cast matters: where char is signed, the byte 0xC2 is negative and would not equal the
    // constant.
    return c == '\'' || static_cast<unsigned char>(c) == kByteApostrophe;
}

// Returns the first row of the table that fits, so the order of the rows decides between endings,
// or null with the stem untouched. The stem buffer must hold kTokenTextSize characters. With
// baseForms set, rows meant for analysis alone are passed over.
const SuffixRow *MatchSuffix(const char *word, char *stem, bool baseForms) {
    const int n = static_cast<int>(std::strlen(word));
    for (const SuffixRow &row : kSuffixTable) {
        if (baseForms && row.analysisOnly)
            continue;
        // The word must be longer than minLength. That value must be at least the ending's length
        // less one, or the comparison below would start in front of the word.
        if (n <= row.minLength)
            continue;
        const int m = static_cast<int>(std::strlen(row.ending));
        bool match = true;
        for (int k = 0; k < m && match; ++k) {
            const char want = row.ending[k];
            const char have = word[n - m + k];
            // An apostrophe in the table stands for either apostrophe byte; other characters must
            // be equal.
            match = want == '\'' ? IsEnglishApostrophe(have) : have == want;
        }
        if (!match)
            continue;
        // Here the stem is the whole word in its other spelling, with z and s exchanged where the
        // ending begins. If the ending is ze, realize has 7 - 2 = 5, and the z there becomes s:
        // realise.
        if (row.rule == StemRule::SwapZS) {
            rupair::CopyString(word, stem, kTokenTextSize - 1);
            char &c = stem[n - m];
            c = c == 'z' ? 's' : 'z';
        } else {
            rupair::CopySubstring(word, 0, static_cast<std::int16_t>(n - m), stem,
                                  kTokenTextSize - 1);
            // Undoes the spelling change before -ness: happiness leaves happi, which becomes
            // happy.
            if (row.rule == StemRule::StripNess && n - m > 0 && stem[n - m - 1] == 'i')
                stem[n - m - 1] = 'y';
        }
        return &row;
    }
    return nullptr;
}

void AppendSuffixWindow(const TranslationContext &context, char *text) {
    const int from = context.lexical.scanPosition;
    // The window stops at the chunk's end: from position 10 in a chunk of 40 characters it takes
    // 30, not 54. A position at or past the end adds nothing.
    const int to = std::min<int>(context.chunk.chunkLength, from + kSuffixWindow);
    if (from < 0 || to <= from || context.SentenceText() == nullptr)
        return;
    rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                            static_cast<std::int16_t>(from), static_cast<std::int16_t>(to - from),
                            text, kLookupTextLength);
}

// Judges by the entry's class and feature codes whether the word may carry the ending. It returns
// 0 to refuse and changes nothing.
std::int16_t AcceptsSuffixReading(TranslationContext &, char mark, const UnpackedEntry &entry) {
    const char c0 = entry.code[kCodeClass];
    const auto c1 = static_cast<unsigned char>(entry.code[kCodeFeature]);
    constexpr unsigned char kOutside = kOutsideMark;
    struct Pair {
        char c0;
        unsigned char c1;
    };
    // Pairs of class and feature that refuse a possessive; class v is refused before this list
    // whatever its feature.
    constexpr Pair kPossessiveRefused[] = {{'y', 'v'},      {'y', 'a'},      {'y', 'k'},
                                           {'y', kOutside}, {'v', kOutside}, {'z', '5'},
                                           {'z', 'i'},      {'z', '0'},      {'e', '0'}};
    if (mark == 'P' || mark == 'R') {
        if (c0 == 'v')
            return 0;
        for (const Pair &pair : kPossessiveRefused)
            if (pair.c0 == c0 && pair.c1 == c1)
                return 0;
    }
    if (mark == 'S') {
        // A plural ending is refused for v unless its feature is 0, and for a noun whose number
        // code is already s or m.
        if (c0 == 'v' && c1 != '0')
            return 0;
        if (c0 == 'n' && (entry.code[kCodeNumber] == 's' || entry.code[kCodeNumber] == 'm'))
            return 0;
    }
    // These classes take no ending at all. The zero test is needed because strchr would find the
    // terminator and refuse an entry without a class.
    if (mark != ' ' && c0 != 0 && std::strchr("admhstcjf", c0) != nullptr)
        return 0;
    return 1;
}

// Repeats OnePass from dictionary 0 until a pass accepts the word or no dictionary is left. It
// works on its own copy of the word and returns 1 with the entry filled, or 0 when no stem was
// accepted.
std::int16_t AnalyzeEnglishSuffix(TranslationContext &context, char *word) {
    char own[kTokenTextSize];
    rupair::CopyString(word, own, kTokenTextSize - 1);
    context.lexical.dictIndex = 0;
    const char tokenClass = context.lexical.tokenClassLetter;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // A pass that rejected its entry leaves no plural or possessive mark.
        context.lexical.tokenClassLetter = tokenClass;
        switch (OnePass(context, own)) {
        case Pass::Resolved:
            return 1;
        case Pass::Unresolved:
            return 0;
        case Pass::NextDictionary:
            // The index is tested before it is raised, since -1 would become 0 and start the whole
            // search again.
            if (context.lexical.dictIndex < 0)
                return 0;
            ++context.lexical.dictIndex;
            break;
        }
    }
    MakeDefaultEntry(context, own);
    return 0;
}

// Applies the ending to the node already built for the current item. Nouns and verbs go straight
// to their step, and other classes are first rearranged by a row of the table. It returns 0 when
// there is no node, no row fits or the step refuses.
std::int16_t AnalyzeSuffixedWord(TranslationContext &context, char mark, const char *text) {
    const char t = context.lexical.tokenClassLetter;
    // Without a plural or possessive letter there is no ending to apply, and that counts as
    // success.
    if (t != 'P' && t != 'R' && t != 'S')
        return 1;
    rupair::WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return 0;
    auto &code = node->codeString;
    if (code[kCodeClass] == 'n')
        return NounStep(context, *node, mark);
    if (code[kCodeClass] == 'v')
        return VerbStep(*node, mark, text);
    for (const ClassRow &row : kClassRows) {
        if (code[kCodeClass] != row.c0 ||
            (row.c1 != 0 && static_cast<unsigned char>(code[kCodeFeature]) != row.c1))
            continue;
        ApplyClassRow(context, *node, row);
        switch (row.next) {
        case Step::Noun:
            return NounStep(context, *node, mark);
        case Step::Verb:
            return VerbStep(*node, mark, text);
        case Step::Final:
            return FinalStep(*node, mark);
        }
    }
    return 0;
}

} // namespace erxlat
