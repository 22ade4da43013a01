// The walk of the verb-group network over the sentence items: a node tests one code
// character of the current item and runs one of the numbered actions; a node with a
// sub-network start calls it (the caller and its group start are saved on a ten-deep stack),
// and a return lands at the calling node plus the returning node's next and runs that node's
// action at once. The walk ends, keeping what the actions wrote, when an action ends it, when
// a return finds the stack empty, when the current item passes the chunk, and, for a damaged
// network, at a node outside the table, at an eleventh call or at the step cap.
#include "wordclass/verb_group.h"

#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/variant_table.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"
#include "wordclass/verb_group_walk.h"

#include "formats/network_walk.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace {

// The walk's rules for the shared network walker.
struct VerbRules {
    VerbWalk &walk;

    tvformats::EnterResult Enter(int) const {
        // The group ends with the chunk; an action that backed the cursor before the first
        // item ends it too.
        if (walk.cur > walk.Count() || walk.cur < 1)
            return {tvformats::EnterFlow::kStop};
        return {};
    }
    bool Holds(const tvformats::NetworkNode &node) const {
        if (node.position <= 0)
            return true;
        if (node.position > feframework::kCodeAreaSize)
            return false;
        return static_cast<unsigned char>(CodeAt(walk.context, walk.cur, node.position - 1)) ==
               node.expected;
    }
    tvformats::ActionResult Act(int, const tvformats::NetworkNode &node) {
        if (RunVerbAction(walk, node.action & 0xFF) == ActionFlow::kEnd)
            return {tvformats::ActionFlow::kEnd};
        return {};
    }
    void Push(int level, int caller) {
        walk.stack[static_cast<std::size_t>(level)] = {caller, walk.G};
        walk.G = walk.V;
    }
    tvformats::Landing Return(int level, int, const tvformats::NetworkNode &returning) {
        const WalkFrame frame = walk.stack[static_cast<std::size_t>(level)];
        walk.G = frame.groupStart;
        return {frame.node + returning.next, tvformats::LandingKind::kPerform};
    }
};

void StartWalk(VerbWalk &walk, int start) {
    TranslationContext &context = walk.context;
    std::memcpy(walk.T, DefaultCodeString(), feframework::kCodeAreaSize);
    walk.T[0] = 'v';
    context.groups.activeTemplate = walk.T;
    context.groups.negationItem = 0;
    context.groups.negationAnchor = 0;
    context.verbGroup.walkStartItem = static_cast<std::int16_t>(start);
    walk.cur = walk.G = walk.V = walk.resume = start;
    // A fixed-text adverb of kind 0xA8 before the verb keeps its word readings.
    if (CodeAt(context, start - 1, 0) == '0' && CodeAt(context, start - 1, 1) == kA8) {
        SelectVariantsByParadigm(context, start - 1, 31000, 32001, ' ');
        PutCode(context, start - 1, 0, 'd');
    }
}

void FinishWalk(VerbWalk &walk) {
    TranslationContext &context = walk.context;
    // Adverbs of kind '9' inside the group become plain adverbs with their fixed texts.
    for (int y = walk.G; y < walk.V; ++y) {
        if (!Valid(context, y) || CodeAt(context, y, 0) != '0' || CodeAt(context, y, 1) != '9')
            continue;
        CodeKeepReadingD(CodeOf(context, y));
        SelectVariantsByParadigm(context, y, 31000, 32001, '1');
    }
    if (walk.T[5] != '0' && SelectGroupForType(context, walk.V, 5) == 0)
        ResolveGroupMarkers(context, walk.V, ' ', true);
}

} // namespace

int WalkVerbGroupNetworkOver(TranslationContext &context,
                             std::span<const tvformats::NetworkNode> nodes, std::int16_t *start,
                             std::int16_t *groupStart, std::int16_t *verbItem, char *code) {
    VerbWalk walk{context, code};
    StartWalk(walk, *start);
    VerbRules rules{walk};
    const tvformats::WalkLimits limits{
        .stackDepth = kVerbWalkStackDepth,
        .stepCap = kVerbWalkStepsPerItem * (std::max<int>(context.itemCount, 0) + 1),
    };
    tvformats::WalkNetwork(tvformats::NetworkTable(nodes), limits, rules);
    FinishWalk(walk);
    *start = static_cast<std::int16_t>(walk.resume);
    *groupStart = static_cast<std::int16_t>(walk.G);
    *verbItem = static_cast<std::int16_t>(walk.V);
    return 1;
}

int WalkVerbGroupNetwork(TranslationContext &context, std::int16_t *start, std::int16_t *groupStart,
                         std::int16_t *verbItem, char *code) {
    return WalkVerbGroupNetworkOver(context, Tables().verbGroup, start, groupStart, verbItem, code);
}

void MarkNegatedVerb(TranslationContext &context, int i) {
    GroupParseState &state = context.groups;
    char *T = state.activeTemplate;
    const char remembered = T != nullptr ? T[26] : '0';
    if (T != nullptr)
        T[26] = '1';
    const int s = context.verbGroup.walkStartItem;
    // The distance of the verb from the start item, as a letter from 'a'.
    const auto letter = [&](int k) { return static_cast<char>('a' + (k - s)); };
    PutCode(context, s, 26, letter(i));
    if (std::strcmp(TextOf(context, i), "@#") != 0) {
        const int n = state.negationItem;
        if (n == state.negationAnchor) {
            if (T != nullptr)
                T[26] = letter(n);
        } else if (n != i) {
            if (T != nullptr)
                T[26] = '2';
            if (Valid(context, n)) {
                PutCode(context, n, 0, 'd');
                std::strcpy((*context.sentenceItems)[static_cast<std::size_t>(n)].text, "@#");
            }
        }
    }
    state.negationItem = 0;
    if (remembered == '6' && T != nullptr)
        T[26] = '0';
}

void verbgroup::NegationCheck(VerbWalk &walk, int x) {
    TranslationContext &context = walk.context;
    const bool silent = Valid(context, walk.G) && CodeAt(context, walk.G, 3) == '7' &&
                        TextOf(context, walk.G)[0] == '@';
    if (context.groups.negationItem != 0 || silent)
        MarkNegatedVerb(context, x);
}

void verbgroup::NegationCheck7(VerbWalk &walk, int x) {
    TranslationContext &context = walk.context;
    if (context.groups.negationItem != 0 ||
        (Valid(context, walk.G) && CodeAt(context, walk.G, 3) == '7'))
        MarkNegatedVerb(context, x);
}

int ObjectThenParticipleFollows(TranslationContext &context, int a) {
    const char next = CodeAt(context, a + 1, 0);
    if (!((next != '\0' && std::strchr("nmtsa", next) != nullptr) || next == kAF ||
          CodeIn(context, a + 1, 1, "t8")))
        return 0;
    const int b = FindNeighbourByFeature(context, a, 2, 4, 0, 1, "ze");
    if (b == 0 || IsGroupEndAfter(context, b) == 0 || CodeAt(context, b, 11) == 'i')
        return 0;
    if (!((Valid(context, b) && CodeAt(context, b, 1) == '0') ||
          (Valid(context, b - 1) && CodeIn(context, b - 1, 0, "dnx"))))
        return 0;
    if (Valid(context, b - 1) && CodeIn(context, b - 1, 0, "pts"))
        return 0;
    return 1;
}

void MergeParticipleIntoVerb(TranslationContext &context, int a, char *code) {
    for (int i = a + 2; i <= a + 4 && i < context.itemCount; ++i) {
        if (!Valid(context, i) || !CodeIn(context, i, 0, "ze"))
            continue;
        ResolveGroupMarkers(context, i, ' ', true);
        feframework::VariantTable table = NewVariantTable();
        LoadVariantTable(table, (*context.sentenceItems)[static_cast<std::size_t>(i)]);
        for (int k = 0; k < table.PartCount(); ++k)
            table.parts[k].formCode = 41;
        table.InsertPart(0, "f", static_cast<std::int16_t>(VerbBase() + 73),
                         FirstFormCode(context, a), false);
        if (Valid(context, a)) {
            SentenceItem &verb = (*context.sentenceItems)[static_cast<std::size_t>(a)];
            table.Store(verb.text, verb.paradigms, verb.formCodes);
        }
        code[15] = CodeAt(context, i, 8);
        code[18] = 't';
        PutCodeText(context, i, "d0000000      ", 14);
        Clear(context, i);
        return;
    }
}

int ObjectThenInfinitiveFollows(TranslationContext &context, int a) {
    const char next = CodeAt(context, a + 1, 0);
    const bool objectClass = (next != '\0' && std::strchr("nmtsa", next) != nullptr) || next == kAF;
    if (!objectClass && !(a >= 0 && a + 1 <= context.itemCount && CodeIn(context, a + 1, 1, "t8")))
        return 0;
    int k = FindNeighbourByFeature(context, a, 2, 4, 0, 1, "vy");
    if (k == 0) {
        k = FindNeighbourByFeature(context, a, 2, 4, 0, 1, "z");
        if (!Valid(context, k) || !CodeIn(context, k, 1, "qim5"))
            return 0;
    }
    if (k <= 1)
        return 0;
    if (!(CodeAt(context, k - 1, 0) == 'm' && k == a + 2)) {
        const bool shape = (CodeAt(context, k - 1, 1) == '8' && CodeAt(context, k, 0) == 'v') ||
                           CodeAt(context, k - 1, 0) == 'n';
        if (!shape || !CodeIn(context, k - 1, 6, "pxi"))
            return 0;
    }
    if (Valid(context, a + 1) && CodeAt(context, a + 1, 0) == 'p')
        return 0;
    return 1;
}

void MarkVerbBeforeInfinitive(TranslationContext &context, int a, char *code) {
    for (int i = a + 2; i <= a + 4 && i < context.itemCount; ++i) {
        const bool verb = CodeIn(context, i, 0, "vy") ||
                          (CodeAt(context, i, 0) == 'z' && CodeIn(context, i, 1, "qim5"));
        const bool before = CodeIn(context, i - 1, 0, "mn") ||
                            (CodeAt(context, i - 1, 1) == '8' && CodeAt(context, i, 0) == 'v');
        if (!verb || i <= 1 || !before)
            continue;
        code[11] = 'w';
        SetText(context, a, "f", static_cast<std::int16_t>(VerbBase() + 73),
                FirstFormCode(context, a));
        DropNounVariants(context, static_cast<std::int16_t>(i));
        PutCode(context, i, 0, 'v');
        PutCode(context, i, 1, '0');
        PutCode(context, i, 3, kE9);
        return;
    }
}

} // namespace efxlat
