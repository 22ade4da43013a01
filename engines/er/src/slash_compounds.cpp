// Letter tokens holding a slash that the dictionary does not know whole:
// and/or becomes one node whose translation joins both words' with "/ ",
// word/ becomes the word and a slash, /word one node starting with "/ ".
#include "slash_compounds.h"
#include "code_positions.h"

#include "class_codes.h"
#include "compound_nodes.h"
#include "dict_lookup.h"
#include "lexical_loop.h"
#include "recognizers.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Longest text the token-sized buffers here hold; the copy helpers are given this limit rather
// than the buffer size, which leaves one byte for the terminating zero.
constexpr int kWorkLength = kTokenTextSize - 1;
constexpr int kLookAheadWindow = 54;
constexpr std::int16_t kVerbFormTwo = 2;
// A marker, not a real choice of inflection: KeepVerbFormTwo puts it on the variants it rejects
// and then deletes that paradigm number in one call.
constexpr std::int16_t kDroppedVerbParadigm = 801;
constexpr std::int16_t kMotherParadigm = 34;
constexpr unsigned char kCyrillicBe = platform::oem866("б")[0]; // "б" at code position 5

// Yields null when there is no word list, so callers test the result before touching the node.
rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.wordList ? context.wordList->Node(number) : nullptr;
}

// Looks word up into entry, with the chunk after the token behind it when
// withLookAhead is set, so that a phrase may continue it.
bool Lookup(TranslationContext &context, const char *word, UnpackedEntry &entry,
            bool withLookAhead) {
    LexicalState &lex = context.lexical;
    char text[kLookupTextLength + 1];
    rupair::CopyString(word, text, kLookupTextLength);
    if (withLookAhead) {
        // The look-ahead starts where the scan stands and is cut at the chunk's end. With
        // scanPosition 40 and chunkLength 60, to is min(94, 60) = 60 and 20 characters are
        // appended; at the chunk's end nothing is.
        const int from = lex.scanPosition;
        const int to = std::min<int>(from + kLookAheadWindow, context.chunk.chunkLength);
        if (to > from)
            rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                                    static_cast<std::int16_t>(from),
                                    static_cast<std::int16_t>(to - from), text, kLookupTextLength);
    }
    std::int16_t found = 0;
    lex.dictIndex = 0;
    // The phrase and its length go into the shared lexical state, so after two lookups they
    // describe the later one. Callers test phraseLength before they make another lookup.
    LookupWord(context, text, entry, lex.currentPhrase, lex.phraseLength, found, lex.dictIndex,
               lex.lastDictIndex);
    return found != 0;
}

// Joins in a separate buffer because text is both the source and the target; building in place
// would overwrite characters before they were copied.
void PrefixSlash(char *text) {
    char joined[kItemTextLength + 1];
    rupair::ConcatStrings("/ ", text, joined, kItemTextLength);
    rupair::CopyString(joined, text, kItemTextLength);
}

// The paradigm ranges a merge deletes, by letter: n nouns, a adjectives, v
// verbs, f fixed text, A adjectives to the verbs' end, N nouns to the verbs' end.
void DeleteRanges(rupair::WordNode &node, const char *ranges) {
    // The limits meet: adjectiveBase ends the nouns and starts the adjectives, verbBase ends the
    // adjectives and starts the verbs. The letters are handled one by one, so "nvf" makes three
    // deletions and an empty string makes none.
    const ParadigmRanges r = Paradigms();
    for (const char *c = ranges; *c != 0; ++c) {
        std::int16_t low = 0;
        std::int16_t high = 0;
        switch (*c) {
        case 'n':
            low = r.nounBase, high = r.adjectiveBase;
            break;
        case 'a':
            low = r.adjectiveBase, high = r.verbBase;
            break;
        case 'v':
            low = r.verbBase, high = r.verbEnd;
            break;
        case 'f':
            // A single paradigm is selected by giving the numbers just below and just above it.
            low = kFixedTextParadigm - 1, high = kFixedTextParadigm + 1;
            break;
        case 'A':
            low = r.adjectiveBase, high = r.verbEnd;
            break;
        case 'N':
            low = r.nounBase, high = r.verbEnd;
            break;
        default:
            // Continues the loop over the letters, so an unknown letter skips the deletion below
            // instead of running it with limits 0 and 0.
            continue;
        }
        rupair::DeleteReadingsByParadigm(node, low, high, rupair::kErMarkerSet);
    }
}

// Reads pairs in steps of two: "yvyagf" tests for yv, ya and gf, never for vy or ag. An empty
// string matches nothing, which lets a table row rely on its class letters alone.
bool CodeIs(const char *code, const char *pairs) {
    for (const char *p = pairs; p[0] != 0 && p[1] != 0; p += 2)
        if (code[kCodeClass] == p[0] && code[kCodeFeature] == p[1])
            return true;
    return false;
}

bool IsVerbCoded(const char *code) {
    // The test for zero is needed because strchr also finds the terminating zero, so an empty code
    // would otherwise count as a verb's.
    return (code[kCodeClass] == 'v' && code[kCodeFeature] == '0') ||
           (code[kCodeClass] != 0 && std::strchr("yxz", code[kCodeClass]) != nullptr);
}

// Works at itemCount without advancing it. The merges call it for one word and then for the other
// at the same position, so what is still needed from the first node must be saved in between.
rupair::WordNode *AddNode(TranslationContext &context, const UnpackedEntry &entry) {
    AddEntryNode(context, entry, '/');
    return NodeAt(context, context.itemCount);
}

// The common end of every merge: the second word's first reading, after
// "/ ", joins the first reading of the node at itemCount.
void Merge(TranslationContext &context) {
    // Expects the first word's node at itemCount and the second word in secondPartEntry, already
    // trimmed by the caller where that is wanted. The second node exists just long enough to hand
    // over its variants, and itemCount does not change.
    LexicalState &lex = context.lexical;
    const std::int16_t i = context.itemCount;
    rupair::KeepFirstReading(*context.wordList, i, nullptr);
    // Changes the stored entry itself, so a merge may come through here once per token; a second
    // pass would put another slash before the text.
    PrefixSlash(lex.secondPartEntry.text);
    AddWordNode(context, lex.secondPartEntry, static_cast<std::int16_t>(i + 1));
    // Both nodes are fetched after the insertion into the list, not before it.
    rupair::WordNode *second = NodeAt(context, i + 1);
    rupair::WordNode *first = NodeAt(context, i);
    if (second == nullptr || first == nullptr)
        return;
    rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(i + 1), nullptr);
    if (const rupair::WordReading *reading = second->Reading(0))
        for (int v = 0; v < reading->GetCount(); ++v)
            if (const rupair::ReadingVariant *variant = reading->Variant(v))
                rupair::AddVariantToFirstReading(*first, variant->paradigm, variant->form,
                                                 variant->text.data(), 1, rupair::kErMarkerSet);
    // Done last, because the variants copied above are read from this node. Afterwards the
    // compound takes up one position in the list.
    context.wordList->DeleteItem(static_cast<std::int16_t>(i + 1));
}

// One row of a merge where the first word's class decides: the second
// word's codes it applies to and what it does to the second word's node.
struct FirstClassRow {
    // A row applies when either the class letters or the pairs match. The first matching row is
    // used and the rest are not tried, so the order of rows matters where two could match.
    const char *classes; // class letters of the second word's code
    const char *pairs;   // or its first two characters, two by two
    // Positions copyFrom onward of the source code go to copyTo onward of the node's. With 3, 15,
    // 6, positions 15 to 20 land on 3 to 8.
    int copyTo;
    int copyFrom;
    int copyCount;
    bool fromFirst; // the copied positions come from the first word's code
    const char *ranges;
    bool keepVerbFormTwo;
};

// The prefix overwrites the start of the node's code before a row is applied, so it also stands
// when no row matches.
struct FirstClassMerge {
    char firstClass;
    const char *prefix;
    const FirstClassRow *rows;
    int rowCount;
};

// Class codes with a Cyrillic sub-letter.
constexpr auto k080b = platform::oem866("080б");
// The Cyrillic letter is converted to its code page 866 byte, since class codes are compared byte
// by byte. The constants also keep the bytes alive for the tables below, which store bare
// pointers.
constexpr auto k0b = platform::oem866("0б");

constexpr FirstClassRow kFirstA[] = {
    {"ai", "", 3, 3, 6, false, "", false},      {"", k080b.data(), 3, 9, 6, false, "nf", false},
    {"", "n0", 3, 3, 6, true, "", false},       {"", "yvyagf", 3, 15, 6, false, "nvf", false},
    {"", "yb", 3, 21, 6, false, "nv", false},   {"", "zfze", 3, 18, 6, false, "nvf", false},
    {"", "02090x", 3, 3, 6, false, "f", false},
};
constexpr FirstClassRow kFirstN[] = {
    {"g", "y6ybzqx6", 3, 15, 6, false, "A", false},
    {"", "zn", 3, 21, 6, false, "v", false},
};
// The prefix for v covers two positions, so the copy starts at 2 and takes 13, up to position 14.
constexpr FirstClassRow kFirstV[] = {
    {"yx", "v0", 2, 2, 13, false, "naf", false},
    {"", "ziznzqze", 2, 2, 13, false, "naf", true},
};
constexpr FirstClassRow kFirstD[] = {
    {"", "yayn", 3, 21, 4, false, "van", false},
    {"", "0209", 3, 9, 4, false, "a", false},
    {"", k0b.data(), 3, 15, 4, false, "an", false},
};
constexpr FirstClassMerge kFirstClassMerges[] = {
    {'a', "a0l", kFirstA, static_cast<int>(std::size(kFirstA))},
    {'n', "n0l", kFirstN, static_cast<int>(std::size(kFirstN))},
    {'v', "v0", kFirstV, static_cast<int>(std::size(kFirstV))},
    {'d', "d0l", kFirstD, static_cast<int>(std::size(kFirstD))},
};

// Builds the second word's node first to get the compound's code and the trimmed readings, then
// replaces it by the first word's node and merges the two. The code worked out from the second
// word is put back at the end.
void MergeByFirst(TranslationContext &context, char firstClass) {
    LexicalState &lex = context.lexical;
    const FirstClassMerge *merge = nullptr;
    for (const FirstClassMerge &m : kFirstClassMerges)
        if (m.firstClass == firstClass)
            merge = &m;
    if (merge == nullptr)
        return;
    UnpackedEntry &second = lex.secondPartEntry;
    rupair::WordNode *node = AddNode(context, second);
    if (node == nullptr)
        return;
    std::memcpy(node->codeString.data(), merge->prefix, std::strlen(merge->prefix));
    // Rows are matched against the entry's code, not the node's, whose class letters the prefix
    // has just overwritten. Copying from the entry also means that source and target positions
    // cannot overlap.
    const char *code = second.code;
    for (int k = 0; k < merge->rowCount; ++k) {
        const FirstClassRow &row = merge->rows[k];
        const bool matches =
            (code[kCodeClass] != 0 && std::strchr(row.classes, code[kCodeClass])) ||
            CodeIs(code, row.pairs);
        if (!matches)
            continue;
        const char *from = row.fromFirst ? lex.firstPartEntry.code : code;
        for (int p = 0; p < row.copyCount; ++p)
            node->codeString[row.copyTo + p] = from[row.copyFrom + p];
        // The prefix has set the class to a; a second word of class i gives the compound its own
        // letter, while positions 1 and 2 keep the prefix.
        if (firstClass == 'a' && code[kCodeClass] == 'i')
            node->codeString[kCodeClass] = 'i';
        DeleteRanges(*node, row.ranges);
        if (row.keepVerbFormTwo)
            KeepVerbFormTwo(context);
        break;
    }
    node = NodeAt(context, context.itemCount);
    // Merge builds its second node from this entry, so the trimmed readings have to be written
    // back. The code string is saved too, because the next AddNode works at the same position.
    WordNodeToDictEntry(*node, second);
    const auto saved = node->codeString;
    AddNode(context, lex.firstPartEntry);
    if (firstClass == 'v' || firstClass == 'd')
        KeepVerbFormTwo(context);
    Merge(context);
    // The node now carries the first word's code, and the code saved from the second word's node
    // takes its place.
    if (rupair::WordNode *merged = NodeAt(context, context.itemCount))
        merged->codeString = saved;
}

// Merges where the second word's class decides and the node is the first word's.
struct SecondClassRow {
    // For these rows the first word's node is the one trimmed and recoded; the second entry goes
    // to Merge as it was found.
    char secondClass;
    const char *prefix;
    int copyCount; // positions from 3 copied from the second word's code
    const char *ranges;
};
constexpr SecondClassRow kSecondClassMerges[] = {
    {'a', "a0l", 6, "nvf"},
    {'n', "n0l", 6, "avf"},
    {'d', "d0l", 4, "N"},
};

void MergeBySecond(TranslationContext &context, char secondClass) {
    LexicalState &lex = context.lexical;
    if (secondClass == 'v') {
        rupair::WordNode *node = AddNode(context, lex.secondPartEntry);
        if (node == nullptr)
            return;
        // The text is one byte per character in code page 866, so four bytes are exactly the four
        // characters, without a terminating zero.
        std::memcpy(node->codeString.data(), platform::oem866("v00щ").data(), 4);
        DeleteRanges(*node, "anf");
        KeepVerbFormTwo(context);
        node = NodeAt(context, context.itemCount);
        WordNodeToDictEntry(*node, lex.secondPartEntry);
        const auto saved = node->codeString;
        // Both words are reduced to verb readings in form 2, so the two joined translations agree
        // in form. The first word's node is trimmed here, the second's was above.
        if (rupair::WordNode *first = AddNode(context, lex.firstPartEntry))
            DeleteRanges(*first, "anf");
        KeepVerbFormTwo(context);
        Merge(context);
        if (rupair::WordNode *merged = NodeAt(context, context.itemCount))
            merged->codeString = saved;
        return;
    }
    for (const SecondClassRow &row : kSecondClassMerges) {
        if (row.secondClass != secondClass)
            continue;
        rupair::WordNode *node = AddNode(context, lex.firstPartEntry);
        if (node == nullptr)
            return;
        std::memcpy(node->codeString.data(), row.prefix, 3);
        // Only the details from position 3 on come from the second word. For class a, positions 3
        // to 8 are copied; for d, 3 to 6.
        for (int p = 0; p < row.copyCount; ++p)
            node->codeString[3 + p] = lex.secondPartEntry.code[3 + p];
        // A noun followed by an adjective stays a noun: the code starts as a0l, takes positions 3
        // to 8 from the adjective and ends up starting with n0l.
        if (secondClass == 'a' && lex.firstPartEntry.code[kCodeClass] == 'n')
            node->codeString[kCodeClass] = 'n';
        DeleteRanges(*node, row.ranges);
        Merge(context);
        return;
    }
}

// Reached when neither word has class a, n, v or d. Unlike the other merges it does not restore a
// saved code: the compound keeps the code of the first word's node, adjusted below if that word is
// a verb.
void MergeByDefault(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const ParadigmRanges r = Paradigms();
    rupair::WordNode *node = AddNode(context, lex.secondPartEntry);
    if (node == nullptr)
        return;
    // The node before the compound decides how a verb-coded second word is read; at the first
    // position there is none to ask.
    const rupair::WordNode *previous =
        context.itemCount > 1 ? NodeAt(context, context.itemCount - 1) : nullptr;
    if (previous != nullptr && previous->codeString[kCodeClass] == '=' &&
        IsVerbCoded(lex.secondPartEntry.code)) {
        rupair::KeepReadingsByParadigm(*node, r.verbBase, r.verbEnd, rupair::kErMarkerSet);
        KeepVerbFormTwo(context);
    } else {
        // Without that context the verb and adjective readings go, and the other readings remain
        // for the merge.
        DeleteRanges(*node, "va");
    }
    WordNodeToDictEntry(*NodeAt(context, context.itemCount), lex.secondPartEntry);
    node = AddNode(context, lex.firstPartEntry);
    if (node == nullptr)
        return;
    // Class v has been dealt with before this point, so the first word here has class y, x or z.
    // Its code is rewritten as v0 and blanked from position 15 on.
    if (IsVerbCoded(lex.firstPartEntry.code)) {
        rupair::KeepReadingsByParadigm(*node, r.verbBase, r.verbEnd, rupair::kErMarkerSet);
        auto &c = node->codeString;
        c[kCodeClass] = 'v';
        c[kCodeFeature] = '0';
        std::fill(c.begin() + 15, c.end(), ' ');
        c[kCodeSecondClass] = '/';
        KeepVerbFormTwo(context);
    } else {
        DeleteRanges(*node, "va");
    }
    Merge(context);
}

// A word known only without its final s is taken as that word's plural.
bool FindPart(TranslationContext &context, const char *word, UnpackedEntry &entry) {
    LexicalState &lex = context.lexical;
    const int n = static_cast<int>(std::strlen(word));
    std::int16_t prefixLength = 0;
    std::int16_t prefixFound = 0;
    std::int16_t found = 0;
    std::int16_t prefixIndex = 0;
    // The length test keeps a lone "s" from becoming an empty stem. For "cats" the stem "cat" is
    // tried in the dictionary, then as a prefix and a known stem; if both fail, the whole word
    // gets the prefix analysis below.
    if (n > 1 && word[n - 1] == 's') {
        char stem[kTokenTextSize];
        rupair::CopyString(word, stem, kWorkLength);
        stem[n - 1] = 0;
        bool known = Lookup(context, stem, entry, false);
        if (!known) {
            AnalyzePrefixedPart(context, stem, prefixLength, entry, prefixFound, found,
                                prefixIndex);
            known = found != 0;
        }
        if (known) {
            lex.tokenClassLetter = 'S';
            // The node at itemCount serves as a workspace: the suffix analysis acts on a node, and
            // its result is copied back into entry. The merge later builds its own nodes from the
            // entries.
            AddEntryNode(context, entry, '/');
            AnalyzeSuffixedWord(context, 'S', word);
            if (const rupair::WordNode *node = NodeAt(context, context.itemCount))
                WordNodeToDictEntry(*node, entry);
            return true;
        }
    }
    AnalyzePrefixedPart(context, word, prefixLength, entry, prefixFound, found, prefixIndex);
    return found != 0;
}

// The pair "v3" with a noun coded 'б' and 't' at positions 5 and 6: the
// verb-coded word is taken as a noun.
void ApplySpecialPair(UnpackedEntry &verb, const UnpackedEntry &noun) {
    // The caller tries both orders, but at most one call can act, since it needs class v on one
    // side and class n on the other. It must run before the merge is chosen, because the new class
    // n takes part in that choice.
    if (verb.code[kCodeClass] != 'v' || verb.code[kCodeFeature] != '3' ||
        noun.code[kCodeClass] != 'n' ||
        static_cast<unsigned char>(noun.code[kCodeNounFeature5]) != kCyrillicBe ||
        noun.code[kCodeNounFeature5 + 1] != 't')
        return;
    std::strcpy(verb.text, platform::oem866("ма#").data());
    verb.code[kCodeClass] = 'n';
    verb.paradigms[0] = kMotherParadigm;
    verb.forms[0] = 1;
}

// Cuts the slash off the caller's text and looks up the rest. It leaves two nodes, with itemCount
// at the slash; when the word is unknown it returns before adding a node.
std::int16_t FinalSlash(TranslationContext &context, char *t, int length) {
    LexicalState &lex = context.lexical;
    t[length - 1] = 0;
    if (!Lookup(context, t, lex.firstPartEntry, false))
        return 0;
    const std::int16_t end = lex.scanPosition;
    // The word ends before the slash, the slash node at the token's end.
    lex.scanPosition = static_cast<std::int16_t>(end - 1);
    if (lex.phraseLength != 0)
        AddPhraseEntryNode(context, lex.currentPhrase, '/');
    else
        AddEntryNode(context, lex.firstPartEntry, '/');
    lex.scanPosition = end;
    ++context.itemCount;
    AddFixedTextNode(context, "/", '/');
    return 1;
}

std::int16_t LeadingSlash(TranslationContext &context, const char *t) {
    LexicalState &lex = context.lexical;
    // The lookup takes in the text after the token, so a phrase may begin with this word. If no
    // phrase is accepted, the word's own entry is used instead.
    if (!Lookup(context, t + 1, lex.secondPartEntry, true))
        return 0;
    if (lex.phraseLength != 0) {
        lex.nextTokenPosition = static_cast<std::int16_t>(lex.scanPosition + 1);
        // The comparison comes first, so a phrase is not offered for acceptance when the next
        // position is the chunk's end.
        if (lex.nextTokenPosition != context.chunk.chunkLength &&
            AcceptPhraseMatch(context, lex.phraseLength, lex.currentPhrase) != 0) {
            PrefixSlash(lex.currentPhrase.text);
            AddPhraseEntryNode(context, lex.currentPhrase, '/');
            return 1;
        }
    }
    PrefixSlash(lex.secondPartEntry.text);
    AddEntryNode(context, lex.secondPartEntry, '/');
    return 1;
}

} // namespace

void KeepVerbFormTwo(TranslationContext &context) {
    rupair::WordNode *node = NodeAt(context, context.itemCount);
    if (node == nullptr)
        return;
    // Two passes are needed: whether form 2 occurs must be known before a variant is changed.
    // Forms 1, 2, 3 leave just the 2; forms 1 and 3 both become 2. Variants outside the verb
    // paradigms are left as they are.
    bool formTwo = false;
    for (int r = 0; r < node->GetCount(); ++r)
        for (int v = 0; v < node->Reading(r)->GetCount(); ++v) {
            const rupair::ReadingVariant *x = node->Reading(r)->Variant(v);
            if (IsVerbParadigm(x->paradigm) &&
                (x->form == kVerbFormTwo || x->form == kVerbFormTwo + rupair::kFormFlag))
                formTwo = true;
        }
    for (int r = 0; r < node->GetCount(); ++r)
        for (int v = 0; v < node->Reading(r)->GetCount(); ++v) {
            rupair::ReadingVariant *x = node->Reading(r)->Variant(v);
            if (!IsVerbParadigm(x->paradigm))
                continue;
            if (!formTwo)
                x->form = kVerbFormTwo;
            else if (x->form != kVerbFormTwo && x->form != kVerbFormTwo + rupair::kFormFlag)
                x->paradigm = kDroppedVerbParadigm;
        }
    rupair::DeleteReadingsByParadigm(*node, kDroppedVerbParadigm - 1, kDroppedVerbParadigm + 1,
                                     rupair::kErMarkerSet);
}

// This and the functions after it fix the class letter, which gives them one signature so that the
// table in AnalyzeSlashCompound can hold them.
void MergeSlashByFirstA(TranslationContext &context) {
    MergeByFirst(context, 'a');
}
void MergeSlashBySecondA(TranslationContext &context) {
    MergeBySecond(context, 'a');
}
void MergeSlashByFirstN(TranslationContext &context) {
    MergeByFirst(context, 'n');
}
void MergeSlashBySecondN(TranslationContext &context) {
    MergeBySecond(context, 'n');
}
void MergeSlashByFirstV(TranslationContext &context) {
    MergeByFirst(context, 'v');
}
void MergeSlashBySecondV(TranslationContext &context) {
    MergeBySecond(context, 'v');
}
void MergeSlashByFirstD(TranslationContext &context) {
    MergeByFirst(context, 'd');
}
void MergeSlashBySecondD(TranslationContext &context) {
    MergeBySecond(context, 'd');
}

std::int16_t AnalyzeSlashCompound(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char t[kTokenTextSize];
    rupair::CopyString(lex.tokenText.data(), t, kWorkLength);
    const int length = static_cast<int>(std::strlen(t));
    const char *slash = std::strchr(t, '/');
    if (slash == nullptr)
        return 0;
    // Counted from 1, so d is also the index of the character after the slash. In "and/or" d is 4:
    // the first word is characters 0 to 2 and the second starts at 4. Splitting is at the first
    // slash, so a later one stays in the second word.
    const int d = static_cast<int>(slash - t) + 1;
    // One character with a slash before or after it is left to the other recognisers.
    if (length == 2 && (d == 1 || d == 2))
        return 0;
    if (d == length)
        return FinalSlash(context, t, length);
    if (d == 1)
        return LeadingSlash(context, t);
    char *w1 = lex.auxiliaryText.data();
    char *w2 = lex.remainderText.data();
    // The buffer belongs to the shared state and may hold earlier text; it must be emptied because
    // the substring is appended to it.
    w1[0] = 0;
    rupair::AppendSubstring(t, 0, static_cast<std::int16_t>(d - 1), w1, kWorkLength);
    rupair::CopyString(t + d, w2, kWorkLength);
    UnpackedEntry &first = lex.firstPartEntry;
    UnpackedEntry &second = lex.secondPartEntry;
    bool firstFound = Lookup(context, w1, first, false);
    // Must follow the first word's lookup, since phraseLength and currentPhrase are read next and
    // have to describe the second word with the text behind it.
    bool secondFound = Lookup(context, w2, second, true);
    if (firstFound && secondFound && lex.phraseLength != 0) {
        lex.nextTokenPosition = static_cast<std::int16_t>(lex.scanPosition + 1);
        if (lex.nextTokenPosition != context.chunk.chunkLength &&
            AcceptPhraseMatch(context, lex.phraseLength, lex.currentPhrase) != 0) {
            // A phrase starting with the second word is not merged: the first word, the slash and
            // the phrase become three nodes, and itemCount ends at the phrase.
            AddEntryNode(context, first, '/');
            ++context.itemCount;
            AddFixedTextNode(context, "/", '/');
            if (rupair::WordNode *node = NodeAt(context, context.itemCount))
                node->codeString[kCodeClass] = '/';
            ++context.itemCount;
            AddPhraseEntryNode(context, lex.currentPhrase, '/');
            return 1;
        }
    }
    // Words the dictionary has whole keep their entries; the plural and prefix analysis is for the
    // missing ones, and both must be known in the end.
    if (!firstFound)
        firstFound = FindPart(context, w1, first);
    if (!secondFound)
        secondFound = FindPart(context, w2, second);
    if (!firstFound || !secondFound)
        return 0;
    ApplySpecialPair(first, second);
    ApplySpecialPair(second, first);
    // The first class letter that decides, first word before second.
    using MergeFn = void (*)(TranslationContext &);
    // Rows are tried from the top, so the letter counts for more than the word order. With a noun
    // first and an adjective second, the row for a matches the second word and MergeSlashBySecondA
    // runs, before the row for n is reached.
    constexpr struct {
        char letter;
        MergeFn byFirst;
        MergeFn bySecond;
    } kOrder[] = {
        {'a', MergeSlashByFirstA, MergeSlashBySecondA},
        {'n', MergeSlashByFirstN, MergeSlashBySecondN},
        {'v', MergeSlashByFirstV, MergeSlashBySecondV},
        {'d', MergeSlashByFirstD, MergeSlashBySecondD},
    };
    for (const auto &row : kOrder) {
        if (first.code[kCodeClass] == row.letter) {
            row.byFirst(context);
            return 1;
        }
        if (second.code[kCodeClass] == row.letter) {
            row.bySecond(context);
            return 1;
        }
    }
    MergeByDefault(context);
    return 1;
}

} // namespace erxlat
