/*
 * Reads and rewrites the class code of a word node: a fixed-length string whose first two
 * characters give the class and whose later positions hold features. Combined codes describe two
 * readings at once, so the getters first work out from the class pair where the wanted features
 * begin. The functions that change a node keep its code and its readings in step: they rewrite the
 * code and also filter the readings by paradigm range, with the bounds that Paradigms takes from
 * the loaded inflection tables. A missing node gives 0 from the questions and leaves the changes
 * undone.
 */
#include "class_codes.h"
#include "code_positions.h"

#include "data_files.h"
#include "word_nodes.h"

#include "platform/oem_literal.h"
#include "rupair/readings.h"

#include <cstring>

namespace erxlat {

namespace {

// Offset of the second reading's features in a combined homograph code.
constexpr int kSecondReadingOffset = kCodeSecondReading;
// Offset of the adjective features of the code "08".
constexpr int kAdjectiveFeatureOffset = 6;

rupair::WordNode *NodeAt(TranslationContext &context, std::int16_t index) {
    return context.wordList ? context.wordList->Node(index) : nullptr;
}

// The test for 0 is needed because strchr also finds the terminating zero, so an empty code
// position would count as a member of any set.
bool OneOf(char c, const char *set) {
    return c != 0 && std::strchr(set, c) != nullptr;
}

// Both ends are included; with from greater than to nothing is blanked, which the table rows
// ending in 1, 0 use.
void Blank(std::array<char, kCodeLength> &code, int from, int to) {
    for (int k = from; k <= to; ++k)
        code[k] = ' ';
}

// One row of the verb-dropping table: the two-character code, the code it
// becomes, the features moved down (to..to+count-1 from from..) and the
// positions blanked afterwards.
struct DropRow {
    // Unsigned, because the Cyrillic letters of code page 866 lie above 127 and would not compare
    // equal to a negative char.
    unsigned char c0, c1;
    unsigned char n0, n1;
    int to, from, count;
    int blankFrom, blankTo;
};

constexpr unsigned char kCyrillicBe = platform::oem866("б")[0];
constexpr unsigned char kCodeMarkAf = platform::oem866("п")[0];
constexpr unsigned char kCodeMarkE4 = platform::oem866("ф")[0];

// Example: "yv" becomes "a0", positions 15 to 29 move to 3 to 17, and 18 to 26 are blanked. A row
// with count 0 changes at most the two class characters, and the rows that map a pair to itself
// still cause the verb readings to be deleted.
constexpr DropRow kDropRows[] = {
    {'y', 'v', 'a', '0', 3, 15, 15, 18, 26},
    {'y', '6', 'n', '0', 3, 15, 15, 18, 26},
    {'y', 'b', '0', '8', 3, 15, 15, 18, 26},
    {'y', 'a', '0', '9', 3, 15, 15, 18, 26},
    {'y', 'n', '0', kCyrillicBe, 0, 0, 0, 1, 0},
    {'z', 'e', 'a', '0', 3, 21, 6, 9, 26},
    {'g', '3', '0', '8', 3, 15, 15, 18, 26},
    {'g', 'f', 'a', '0', 3, 15, 15, 18, 26},
    {'z', 'q', 'n', '0', 3, 21, 6, 9, 26},
    {'y', kCodeMarkAf, 'y', kCodeMarkAf, 0, 0, 0, 1, 0},
    {'y', kCodeMarkE4, 'y', kCodeMarkE4, 0, 0, 0, 1, 0},
};

} // namespace

ParadigmRanges Paradigms() {
    const FlexTables &flex = Tables().flex;
    return {flex.NounBase(), flex.NounLast(), flex.AdjectiveLast(), flex.verbEnd};
}

// Both bounds are excluded, here and in the next two tests. Neighbouring ranges share a bound, so
// a paradigm equal to adjectiveBase or verbBase belongs to no class.
bool IsNounParadigm(std::int16_t p) {
    const ParadigmRanges r = Paradigms();
    return p > r.nounBase && p < r.adjectiveBase;
}

bool IsAdjectiveParadigm(std::int16_t p) {
    const ParadigmRanges r = Paradigms();
    return p > r.adjectiveBase && p < r.verbBase;
}

bool IsVerbParadigm(std::int16_t p) {
    const ParadigmRanges r = Paradigms();
    return p > r.verbBase && p < r.verbEnd;
}

void ForceNounReading(TranslationContext &context, std::int16_t index) {
    rupair::WordNode *node = NodeAt(context, index);
    if (node == nullptr)
        return;
    const ParadigmRanges r = Paradigms();
    rupair::KeepReadingsByParadigm(*node, r.nounBase, r.adjectiveBase, rupair::kErMarkerSet);
    auto &code = node->codeString;
    // A 'y' or 'x' code has the noun as its second reading, so those features move to the front.
    // This must come before the blanking, which would wipe any part of the source lying at 9 to
    // 26.
    if (code[kCodeClass] == 'y' || code[kCodeClass] == 'x')
        for (int k = 0; k <= 8; ++k)
            code[k] = code[k + kSecondReadingOffset];
    Blank(code, 9, 26);
    code[kCodeClass] = 'n';
    code[kCodeFeature] = '0';
}

void ForceVerbReading(TranslationContext &context, std::int16_t index) {
    rupair::WordNode *node = NodeAt(context, index);
    if (node == nullptr)
        return;
    node->codeString[kCodeClass] = 'v';
    node->codeString[kCodeFeature] = '0';
    Blank(node->codeString, 15, 20);
    const ParadigmRanges r = Paradigms();
    rupair::KeepReadingsByParadigm(*node, r.verbBase, r.verbEnd, rupair::kErMarkerSet);
}

// Accepts the same class pairs as GetNounCodeChar, so a change to one set has to be made in the
// other.
std::int16_t HasNounCode(TranslationContext &context, std::int16_t index) {
    const rupair::WordNode *node = NodeAt(context, index);
    if (node == nullptr)
        return 0;
    const char c0 = node->codeString[kCodeClass];
    const char c1 = node->codeString[kCodeFeature];
    const bool noun = c0 == 'n' || (c0 == '0' && OneOf(c1, "86b")) ||
                      (c0 == 'y' && OneOf(c1, "6b")) || (c0 == 'x' && c1 == '6');
    return noun ? 1 : 0;
}

char GetNounCodeChar(TranslationContext &context, std::int16_t index, int position) {
    const rupair::WordNode *node = NodeAt(context, index);
    if (node == nullptr || position < 0 || position >= kCodeLength)
        return 0;
    const auto &code = node->codeString;
    const char c0 = code[kCodeClass];
    const char c1 = code[kCodeFeature];
    if (c0 == 'n' || (c0 == '0' && c1 == '8'))
        return code[position];
    // In these combined codes the noun is the second reading, so its feature lies
    // kSecondReadingOffset further on; a position pushed past the end gives 0.
    const bool shifted = ((c0 == '0' || c0 == 'y') && OneOf(c1, "6b")) || (c0 == 'x' && c1 == '6');
    if (shifted && position + kSecondReadingOffset < kCodeLength)
        return code[position + kSecondReadingOffset];
    return 0;
}

char GetNounCode5(TranslationContext &context, std::int16_t index) {
    return GetNounCodeChar(context, index, 5);
}
char GetNounCode6(TranslationContext &context, std::int16_t index) {
    return GetNounCodeChar(context, index, 6);
}
char GetNounCode8(TranslationContext &context, std::int16_t index) {
    return GetNounCodeChar(context, index, 8);
}

char GetAdjectiveCodeChar(TranslationContext &context, std::int16_t index, int position) {
    const rupair::WordNode *node = NodeAt(context, index);
    if (node == nullptr || position < 0 || position >= kCodeLength)
        return 0;
    const auto &code = node->codeString;
    // In "08" the noun features come first and the adjective's follow 6 positions later: asking
    // for 4 reads position 10, asking for 6 reads 12.
    if (code[kCodeClass] == '0' && code[kCodeFeature] == '8')
        return position + kAdjectiveFeatureOffset < kCodeLength
                   ? code[position + kAdjectiveFeatureOffset]
                   : 0;
    if (code[kCodeClass] == 'a')
        return code[position];
    return 0;
}

char GetAdjectiveCode4(TranslationContext &context, std::int16_t index) {
    return GetAdjectiveCodeChar(context, index, 4);
}
char GetAdjectiveCode6(TranslationContext &context, std::int16_t index) {
    return GetAdjectiveCodeChar(context, index, 6);
}

// Reads the position whatever the class is, so the caller has to know that the code's layout gives
// it a meaning.
char GetCodeChar4(TranslationContext &context, std::int16_t index) {
    const rupair::WordNode *node = NodeAt(context, index);
    return node != nullptr ? node->codeString[kCodePossessive] : 0;
}

std::int16_t HasMinorClassCode(TranslationContext &context, std::int16_t index) {
    const rupair::WordNode *node = NodeAt(context, index);
    if (node == nullptr)
        return 0;
    constexpr unsigned char kMinorMarkAf = platform::oem866("п")[0];
    constexpr unsigned char kMinorMarkA8 = platform::oem866("и")[0];
    const auto c0 = static_cast<unsigned char>(node->codeString[kCodeClass]);
    const auto c1 = static_cast<unsigned char>(node->codeString[kCodeFeature]);
    if (c0 == kMinorMarkAf || OneOf(static_cast<char>(c0), "mcjtphf=s"))
        return 1;
    if (c0 == '0' && (c1 == kMinorMarkA8 || OneOf(static_cast<char>(c1), "lstqc")))
        return 1;
    return 0;
}

void DropVerbReading(TranslationContext &context, char *code, UnpackedEntry &entry) {
    const DropRow *row = nullptr;
    // The class pairs in the table are all different, so at most one row matches and the missing
    // break does not affect the choice.
    for (const DropRow &candidate : kDropRows)
        if (static_cast<unsigned char>(code[kCodeClass]) == candidate.c0 &&
            static_cast<unsigned char>(code[kCodeFeature]) == candidate.c1)
            row = &candidate;
    if (row == nullptr)
        return;
    // The slot at itemCount serves as the work node; it is not removed here afterwards.
    AddWordNode(context, entry, context.itemCount);
    rupair::WordNode *node = NodeAt(context, context.itemCount);
    if (node == nullptr)
        return;
    const ParadigmRanges r = Paradigms();
    rupair::DeleteReadingsByParadigm(*node, r.verbBase, r.verbEnd, rupair::kErMarkerSet);
    auto &c = node->codeString;
    c[kCodeClass] = static_cast<char>(row->n0);
    c[kCodeFeature] = static_cast<char>(row->n1);
    // Source and target overlap at 15 to 17 in the rows that move 15 characters. Copying upwards
    // reads those positions before they are overwritten.
    for (int k = 0; k < row->count; ++k)
        c[row->to + k] = c[row->from + k];
    Blank(c, row->blankFrom, row->blankTo);
    code[kCodeClass] = static_cast<char>(row->n0);
    code[kCodeFeature] = static_cast<char>(row->n1);
    WordNodeToDictEntry(*node, entry);
}

} // namespace erxlat
