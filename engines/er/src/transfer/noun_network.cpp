// The walk of the noun-group network: test nodes that compare one code
// character of the current item, sub-network calls on a ten-deep stack, and
// returns that run the action of the calling node or of the node after it.
// The network is outside input: a node number outside the table, a full
// call stack or the step cap ends the walk in the state it reached.
#include "transfer/noun_network.h"

#include "data_files.h"
#include "rule_counter.h"
#include "transfer/agreement_lookup.h"
#include "transfer/oem_text.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "formats/network_walk.h"
#include "rupair/strings.h"

#include <array>
#include <cstring>

namespace erxlat {

namespace {

constexpr auto kIz = Ru("из#");
constexpr auto kHis = Ru("его");
constexpr auto kHer = Ru("ее");
constexpr auto kOwnStem = Ru("св");
constexpr std::int16_t kReflexivePossessiveParadigm = 321; // мой, твой, свой
// Group kinds that a '*' group passes on to its words.
constexpr auto kStarKinds = Ru("бгшaby");
constexpr auto kNoRelativeKinds = Ru("эutp");

enum class Flow { kContinue, kFinish };

struct NounWalk {
    NounWalk(TranslationContext &c, char *code, int end) : context(c), g(code), endItem(end) {}

    TranslationContext &context;
    char *g;
    int endItem;
    int cur = 0;
    int lead = 0;
    int groupEnd = 0;
    int head = 0;
    int returnOffset = 0;
    std::array<int, kNounWalkStackDepth> stack{};
    int depth = 0;

    unsigned char At(int k, int p) const { return CodeAt(context, k, p); }
    void Put(int k, int p, unsigned char c) { SetCodeAt(context, k, p, c); }
    void SetG(int p, unsigned char c) { g[p] = static_cast<char>(c); }
    void SetText(int k, const char *text) {
        if (SentenceItem *it = WritableItem(context, k))
            rupair::CopyString(text, it->text, kItemTextLength);
    }
    void Select(int k, int low, int high, char mode) {
        SelectVariantsByParadigm(context, k, low, high, mode);
    }
    // Group code positions from..to := those of item k.
    void TakeCode(int k, int from, int to) {
        for (int p = from; p <= to; ++p)
            g[p] = static_cast<char>(At(k, p));
    }
    void TakeWholeCode(int k) { TakeCode(k, 0, kCodeLength - 1); }
    // The class-1 rule; answers true when it took 'g' or 'n' from position 1.
    bool ClassOneRule(int k) {
        const unsigned char p1 = At(k, kCodeFeature);
        if (p1 == 'g' || p1 == 'n') {
            SetG(1, p1);
            return true;
        }
        if (At(k, 2) == 'r')
            SetG(1, 'g');
        return false;
    }
    void StarRule(int k) {
        if (g[5] == '*' && InSet(At(k, 5), kStarKinds))
            Put(k, 5, '*');
    }
};

// Blanks, digits and the separators only.
bool IsNumberText(const char *text) {
    for (const char *c = text; *c != 0; ++c)
        if (*c != ' ' && *c != '#' && *c != '&' && (*c < '0' || *c > '9'))
            return false;
    return true;
}

void ResolveHead(NounWalk &w) {
    w.returnOffset = 0;
    if (w.head == 0) {
        if (w.At(w.cur - 1, kCodeClass) == 's') {
            w.groupEnd = w.cur - 1;
            w.lead = w.cur - 2;
            w.Put(w.cur - 1, kCodeClass, 'm');
            w.TakeWholeCode(w.cur - 1);
        } else {
            w.returnOffset = 1;
            w.cur = w.groupEnd = w.lead;
            w.TakeWholeCode(w.cur);
        }
        return;
    }
    const int h = w.head;
    if (w.At(h, kCodeFeature) == 'm') {
        SetItemTranslation(w.context, h, 251, 1, "");
        w.SetG(1, '0');
        w.SetG(0, 'm');
        w.Put(h, kCodeClass, 'm');
    } else if (w.At(h, kCodeClass) == 'h') {
        w.SetG(1, '0');
        w.SetG(2, 'h');
    }
    if (InSet(w.At(h, 6), kNoRelativeKinds))
        w.SetG(19, '0');
    w.cur = h;
    w.Select(w.cur, 0, 300, '1');
    w.lead = w.cur - 1;
    w.groupEnd = w.cur;
    if (w.g[0] != 'm') {
        w.SetG(0, 'n');
        w.Put(w.cur, kCodeClass, 'n');
        w.StarRule(w.cur);
        w.TakeCode(w.cur, 3, en::group::kHeadLast);
        const unsigned char p1 = w.At(w.cur, kCodeFeature);
        if (p1 == 'g' || p1 == 'n')
            w.SetG(1, p1);
    }
    ++w.cur;
}

// Action 21: the two items before the end change texts; the first word of
// the pair moves behind the second with the next form code.
void SwapPairTexts(NounWalk &w) {
    SentenceItem *x = WritableItem(w.context, w.cur - 1);
    SentenceItem *y = WritableItem(w.context, w.cur);
    if (x == nullptr || y == nullptr)
        return;
    char former[kItemTextLength + 1];
    rupair::CopyString(y->text, former, kItemTextLength);
    rupair::CopyString(x->text, y->text, kItemTextLength);
    y->paradigms[0] = x->paradigms[0];
    y->forms[0] = static_cast<std::int16_t>(x->forms[0] + 1);
    rupair::CopyString(former, x->text, kItemTextLength);
    x->paradigms[0] = kFixedTextParadigm;
    x->forms[0] = 0;
}

Flow RunAction(NounWalk &w, int action) {
    CountRule(RuleFamily::kNounAction, action);
    const int n = ChunkItemCount(w.context);
    switch (action) {
    case 1:
        w.SetG(3, w.At(w.cur, 3));
        w.head = 0;
        ++w.cur;
        break;
    case 2:
        w.SetG(3, '0');
        w.head = 0;
        break;
    case 3:
        w.returnOffset = 0;
        w.lead = w.cur - 1;
        w.SetG(0, 'n');
        ++w.cur;
        break;
    case 4:
        w.Select(w.cur, 400, 800, ' ');
        w.returnOffset = 0;
        w.lead = w.cur - 1;
        ++w.cur;
        break;
    case 5:
        if (w.At(w.cur, 2) == 'f')
            w.SetG(2, 'f');
        if (w.At(w.cur, kCodeClass) == 'a' && w.At(w.cur, 3) == 'x')
            w.SetG(2, 'x');
        ++w.cur;
        break;
    case 6: {
        char kept = '4';
        SelectGroupsByVerbForm(w.context, w.cur, ' ', 0, kept);
        if (w.At(w.cur, kCodeFeature) == 'q') {
            w.Put(w.cur, kCodeFeature, '8');
            w.head = w.cur;
        }
        ++w.cur;
        break;
    }
    case 7:
        w.Select(w.cur, 0, 300, ' ');
        w.SetG(3, w.At(w.cur, 3));
        ++w.cur;
        break;
    case 8: {
        const bool leadPlural = w.lead >= 1 && w.lead <= n && w.At(w.lead, 4) == 's';
        const bool weakHead =
            w.head != 0 && (ReadItem(w.context, w.head).paradigms[0] == 355 ||
                            w.At(w.head, kCodeClass) == 'h' || w.At(w.head, kCodeFeature) == 'm');
        if (w.head == 0 || leadPlural || weakHead)
            w.head = w.cur;
        ++w.cur;
        break;
    }
    case 9:
        ResolveHead(w);
        break;
    case 10:
        w.SetText(w.cur, kIz.data());
        w.lead = w.cur - 2;
        w.groupEnd = w.cur - 1;
        w.SetG(0, 'n');
        w.SetG(6, '&');
        if (w.At(w.cur - 1, 4) == '2')
            w.SetG(2, 's');
        return Flow::kFinish;
    case 11:
        w.groupEnd = w.cur - 1;
        w.StarRule(w.groupEnd);
        w.TakeCode(w.groupEnd, 3, en::group::kHeadLast);
        w.ClassOneRule(w.groupEnd);
        break;
    case 12:
        w.SetText(w.cur, kIz.data());
        w.lead = w.cur - 2;
        w.groupEnd = w.cur - 1;
        w.SetG(0, 'n');
        w.SetG(24, 's');
        w.SetG(1, '0');
        w.TakeCode(w.groupEnd, 3, en::group::kHeadLast);
        w.SetG(6, '0');
        return Flow::kFinish;
    case 13:
        return Flow::kFinish;
    case 15:
        w.Select(w.cur, 0, 300, '1');
        break;
    case 16: {
        const int before = w.cur - 1;
        const unsigned char c = w.At(before, 4);
        if (c == '2' || c == '3' || c == '4') {
            w.SetG(1, c);
        } else if (c == '1') {
            if (NextBreaksGroup(w.context, before) != 0 &&
                IsNumberText(TextOf(w.context, before))) {
                w.SetG(1, 's');
            } else {
                w.SetG(1, '0');
                w.Put(before, kCodeClass, 'a');
            }
        } else {
            w.SetG(1, 's');
        }
        break;
    }
    case 17:
        if (w.At(w.cur, kCodeFeature) == 'm')
            w.head = w.cur;
        if (w.At(w.cur, 2) == 'y')
            w.SetG(1, 's');
        if (w.At(w.cur, 2) == 'f')
            w.SetG(2, 'f');
        if (InSet(w.At(w.cur, 4), "eht"))
            w.SetG(5, '*');
        if (w.cur >= 1 && w.cur <= n && w.At(w.cur, 3) == 'i')
            ResolvePossessivePronoun(w.context, w.cur);
        if (w.cur >= 1 && w.cur <= n)
            UseReflexivePossessive(w.context, w.cur);
        ++w.cur;
        break;
    case 18: {
        w.lead = w.cur - 1;
        w.groupEnd = w.cur;
        w.StarRule(w.cur);
        w.TakeCode(w.cur, 3, en::group::kHeadLast);
        w.SetG(0, 'n');
        const char old = w.g[1];
        const unsigned char p1 = w.At(w.cur, kCodeFeature);
        if ((p1 == 'g' || p1 == 'n') && old != '0')
            w.SetG(19, static_cast<unsigned char>(old));
        w.ClassOneRule(w.cur);
        ++w.cur;
        return Flow::kFinish;
    }
    case 19:
        w.groupEnd = w.cur;
        w.SetG(0, 'n');
        w.TakeCode(w.cur, 3, en::group::kHeadLast);
        w.ClassOneRule(w.cur);
        ++w.cur;
        return Flow::kFinish;
    case 20:
        --w.cur;
        w.lead = w.cur - 1;
        w.groupEnd = w.cur;
        w.TakeCode(w.cur, 3, en::group::kHeadLast);
        w.SetG(0, 'n');
        w.SetG(1, 't');
        return Flow::kFinish;
    case 21:
        w.SetG(0, 'd');
        w.SetG(1, '0');
        if (w.At(w.cur - 2, kCodeClass) == 'p') {
            w.SetText(w.cur - 2, "@#");
            w.Put(w.cur - 2, kCodeClass, 'd');
        }
        w.lead = w.cur - 1;
        w.groupEnd = w.cur;
        std::memset(w.g + 2, '0', 12);
        SwapPairTexts(w);
        return Flow::kFinish;
    case 22:
        ++w.cur;
        break;
    case 23:
        w.head = w.cur;
        ++w.cur;
        w.SetG(19, 'u');
        break;
    case 25:
        if (w.At(w.cur, 2) == 'f')
            w.SetG(2, 'f');
        if (w.head != 0)
            w.Select(w.head, 0, 300, ' ');
        w.head = 0;
        ++w.cur;
        break;
    case 26:
        --w.cur;
        if (w.At(w.cur, kCodeFeature) == ',')
            --w.cur;
        break;
    default: // 14, 24 and any number outside 1..26 do nothing
        break;
    }
    return Flow::kContinue;
}

// The current item passed the end item: the group is what the walk saw.
void CloseGroup(NounWalk &w) {
    if (w.At(w.cur - 1, kCodeClass) == 'n') {
        w.groupEnd = w.cur - 1;
        w.TakeCode(w.groupEnd, en::group::kHeadFirst, en::group::kHeadLast);
        w.ClassOneRule(w.groupEnd);
    } else if (w.head == 0) {
        w.cur = w.lead;
        w.TakeWholeCode(w.cur);
    } else {
        w.cur = w.head;
        w.Select(w.cur, 0, 300, '1');
        w.lead = w.cur - 1;
        w.SetG(0, 'n');
        w.Put(w.cur, kCodeClass, 'n');
        w.groupEnd = w.cur;
        w.TakeCode(w.cur, en::group::kHeadFirst, en::group::kHeadLast);
        ++w.cur;
    }
}

// The noun-group network's rules for the shared walker: past the end item the
// group is what the walk saw; a node tests one code character of the current
// item; a call saves the calling node and a return lands at the calling node
// or the node after it, as the actions chose, and runs its action at once.
struct NounRules {
    NounWalk &w;

    tvformats::EnterResult Enter(int) {
        if (w.cur > w.endItem) {
            CloseGroup(w);
            return {tvformats::EnterFlow::kStop};
        }
        return {};
    }
    bool Holds(const GrammarNode &node) const {
        return node.position <= 0 || w.At(w.cur, node.position - 1) == node.expected;
    }
    tvformats::ActionResult Act(int, const GrammarNode &node) {
        if (RunAction(w, node.action) == Flow::kFinish)
            return {tvformats::ActionFlow::kEnd};
        return {};
    }
    void Push(int level, int caller) {
        w.stack[static_cast<std::size_t>(level)] = caller;
        w.depth = level + 1;
    }
    tvformats::Landing Return(int level, int, const GrammarNode &) {
        w.depth = level;
        return {w.stack[static_cast<std::size_t>(level)] + w.returnOffset,
                tvformats::LandingKind::kPerform};
    }
};

// Runs the network from node 1: true when the walk ended as the network
// leads it, false for a damaged network (a node number outside the table, a
// walk that passes the step cap). A call past the full stack ends the walk
// where it stands.
bool RunNodes(NounWalk &w) {
    NounRules rules{w};
    const tvformats::WalkOutcome outcome = tvformats::WalkNetwork(
        tvformats::NetworkTable(Tables().nounGroup),
        {.stackDepth = kNounWalkStackDepth, .stepCap = kNounWalkStepCap}, rules);
    return outcome != tvformats::WalkOutcome::kNodeOutside &&
           outcome != tvformats::WalkOutcome::kStepCap;
}

// The noun of a possessive: to the left from the last recorded group, past
// nouns that cannot be its antecedent.
int AntecedentNoun(TranslationContext &context, int item) {
    const GroupStack &stack = context.clause.groupStack;
    const int top =
        stack.top < 0 ? 0 : (stack.top > kGroupStackCapacity ? kGroupStackCapacity : stack.top);
    int from = stack.last[static_cast<std::size_t>(top)];
    for (;;) {
        const int noun = FindNeighbourByFeature(context, from, 1, 10, kSearchLeftwards, 1, "n");
        if (noun == 0)
            return 0;
        char before[kCodeLength + 1];
        std::memcpy(before, ReadItem(context, item - 1).code, kCodeLength);
        before[kCodeLength] = 0;
        const bool skip = CodeAt(context, noun, 3) == 'm' || CodeAt(context, noun, 6) == 'p' ||
                          (noun == item - 2 && IsCodePH(before) != 0) ||
                          (CodeAt(context, noun - 1, kCodeClass) == 'p' &&
                           InSet(CodeAt(context, noun + 1, kCodeClass), "vp"));
        if (!skip)
            return noun;
        from = noun;
    }
}

// "ее" for a noun of a feminine paradigm, else "его".
const char *PossessiveFor(TranslationContext &context, int noun) {
    const int p = ReadItem(context, noun).paradigms[0];
    const FlexTables &flex = Tables().flex;
    if (p >= 1 && p <= 300 && flex.agreement[static_cast<std::size_t>(2 * (p - 1))] == 'g')
        return kHer.data();
    return kHis.data();
}

} // namespace

void WalkNounGroupNetwork(TranslationContext &context, std::int16_t &current, std::int16_t &lead,
                          std::int16_t &groupEnd, char *groupCode, int endItem) {
    NounWalk w(context, groupCode, endItem);
    w.cur = w.lead = w.groupEnd = current;
    if (!RunNodes(w)) {
        // Nothing is recognised on a damaged network: the group is the start
        // item with its own code, so that recording it loses nothing.
        w.cur = w.lead = w.groupEnd = current;
        w.TakeWholeCode(current);
    }
    w.SetG(28, w.At(w.groupEnd, kCodeQuote));
    w.SetG(29, w.At(w.groupEnd, kCodeCaseMark));
    current = static_cast<std::int16_t>(w.cur);
    lead = static_cast<std::int16_t>(w.lead);
    groupEnd = static_cast<std::int16_t>(w.groupEnd);
}

void ResolvePossessivePronoun(TranslationContext &context, int item) {
    const char *word = kHis.data();
    if (const int noun = AntecedentNoun(context, item); noun != 0) {
        word = PossessiveFor(context, noun);
    } else {
        const int comma = FindNeighbourByFeature(context, item, 2, 10, kSearchRightwards, 1, ",");
        const int after =
            comma == 0 ? 0
                       : FindNeighbourByFeature(context, comma, 1, 3, kSearchRightwards, 1, "n");
        if (after != 0 && CodeAt(context, after + 1, kCodeClass) != 'n')
            word = PossessiveFor(context, after);
    }
    SetItemTranslation(context, item, kFixedTextParadigm, 0, word);
    const int later = FindNeighbourByFeature(context, item, 3, 15, kSearchRightwards, 4, "i");
    if (later != 0 && CodeAt(context, later, kCodeClass) == 's') {
        SetItemTranslation(context, later, kFixedTextParadigm, 0, word);
        SetCodeAt(context, later, 3, '0');
    }
}

// "his", "her" and "their" in a group behind the verb whose subject is "he", "she" or "they"
// stand for that subject: Russian says «свой», declined as «мой» (paradigm 321) by the group's
// agreement («Он написал письмо своей матери»). So do they after a noun subject of the same
// gender and number ("My grandmother grows vegetables in her garden" «в своём саду»); the noun
// is the subject when it is the first noun before the verb and no preposition governs it, and
// a possessive of another gender or number stays the word of the noun it names ("The teacher
// gave the girl her book" «её книгу»). A possessive inside the subject's own group
// ("He and his brother") has no verb between them and stays «его»; so does one behind a clause
// boundary, and one in the thing compared after «чем» ("He is older than his brother" «Он
// старше, чем его брат»), which is a nominative of its own and cannot be «свой».
void UseReflexivePossessive(TranslationContext &context, int item) {
    static constexpr auto kThan = Ru("чем#");
    // kind: 'm' a masculine or neuter singular owner, 'g' a feminine singular one, 'p' plural.
    struct Owner {
        OemText text;
        std::int16_t paradigm, form;
        char kind;
    };
    static const Owner kOwners[] = {{Ru("его#"), 194, 1, 'm'},
                                    {Ru("её#"), 251, 1, 'g'},
                                    {Ru("ее#"), 251, 1, 'g'},
                                    {Ru("их#"), 194, 7, 'p'}};
    // "my", "our" and "your" (declined words) after a verb whose subject is "I", "we" or "you".
    struct PersonOwner {
        OemText text;
        std::int16_t possessiveParadigm, paradigm, form;
    };
    static const PersonOwner kPersonOwners[] = {
        {Ru("м#"), 321, 257, 1}, {Ru("наш#"), 322, 257, 7}, {Ru("ваш#"), 322, 255, 7}};
    const SentenceItem &possessive = ReadItem(context, item);
    const Owner *owner = nullptr;
    for (const Owner &o : kOwners)
        if (possessive.paradigms[0] == kFixedTextParadigm &&
            std::strcmp(possessive.text, o.text.data()) == 0)
            owner = &o;
    Owner person{};
    if (owner == nullptr)
        for (const PersonOwner &o : kPersonOwners)
            if (possessive.paradigms[0] == o.possessiveParadigm && possessive.paradigms[1] == 0 &&
                std::strcmp(possessive.text, o.text.data()) == 0) {
                person = Owner{o.text, o.paradigm, o.form, 0};
                owner = &person;
            }
    if (owner == nullptr)
        return;
    // A group that a verb follows is the subject of a clause of its own ("I think my brother is
    // at home" «Я думаю, что мой брат дома»), which «свой» can never be.
    for (int k = item + 1; k <= context.itemCount; ++k) {
        const char c = ReadItem(context, k).code[kCodeClass];
        if (c == 'v')
            return;
        if (c != 'a' && c != 'n' && c != 'h' && c != 'e' && c != 'g')
            break;
    }
    const auto useOwn = [&] {
        // A part of the subject's own body has no possessive in Russian («Она сломала руку», «Я
        // вымыл руки»): code position 12 'т' of the noun.
        int noun = item + 1;
        while (noun < context.itemCount && InSet(CodeAt(context, noun, kCodeClass), Ru("ae")))
            ++noun;
        const bool bodyPart =
            CodeAt(context, noun, kCodeClass) == 'n' && CodeAt(context, noun, 12) == RuChar("т");
        if (bodyPart)
            SetItemTranslation(context, item, kFixedTextParadigm, 0, "");
        else
            SetItemTranslation(context, item, kReflexivePossessiveParadigm, 1, kOwnStem.data());
    };
    bool verb = false;
    for (int k = item - 1; k >= 1; --k) {
        const SentenceItem &it = ReadItem(context, k);
        const char c = it.code[kCodeClass];
        if (c == '.' || c == '!' || c == '?' || c == ';' || c == ',')
            return;
        if (c == 'c' && std::strcmp(it.text, kThan.data()) == 0)
            return;
        // The object of "want" (its group's code position 12 'a') before an infinitive becomes
        // the subject of a clause of its own («Она хочет, чтобы её сын работал»).
        if (c == 'v' && it.code[12] == 'a')
            return;
        if (c == 'v')
            verb = true;
        // "you" («вы») carries no personal mark of its own.
        const bool you = it.paradigms[0] == 255 && it.forms[0] == 7;
        if (c == 'm' && (it.code[6] == 'p' || you)) {
            if (verb && it.paradigms[0] == owner->paradigm && it.forms[0] == owner->form)
                useOwn();
            return;
        }
        if (c == 'n' && verb && owner->kind != 0) {
            // The words of the noun's group before it: a preposition there makes it no subject.
            int first = k - 1;
            while (first >= 1 && InSet(CodeAt(context, first, kCodeClass), "atsmhe"))
                --first;
            if (first >= 1 && CodeAt(context, first, kCodeClass) == 'p') {
                k = first;
                continue;
            }
            char letter = 0, digit = 0;
            std::int16_t form = 0;
            GetNounAgreementInfo(context, k, letter, digit, form);
            const char kind = CodeAt(context, k, 3) == 'm' || letter == '0' ? 'p'
                              : letter == 'g'                               ? 'g'
                                                                            : 'm';
            if (kind == owner->kind)
                useOwn();
            return;
        }
    }
}

} // namespace erxlat
