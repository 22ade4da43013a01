// Modal and necessity predicates that govern an infinitive: "should",
// "let's", "is/was/will be necessary" with "to", and the verb group moved onto
// the infinitive.
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <cstring>
#include <string>

namespace regenmod {

namespace {

constexpr char kInfinitiveVerb = static_cast<char>(platform::oem866("э")[0]);
constexpr char kNegated = static_cast<char>(platform::oem866("я")[0]);
constexpr char kDative = static_cast<char>(platform::oem866("щ")[0]);
constexpr char kWhat = static_cast<char>(platform::oem866("ч")[0]);
constexpr char kAlternativesMarker = '~';

// One resolution in progress: v and out point at the caller's own storage, k is the predicate's
// entry, and j in the methods is the entry the group moves to.
struct Walk {
    SynthesisContext &context;
    char *v; // the verb-group code: vpos n is v[n + 1]
    int *out;
    int k;

    char &V(int n) { return v[n + 1]; }
    bool Valid(int e) const { return e >= 1 && e <= context.orderLength && e < kOrderEntries; }
    char &E(int e, int n) { return context.orderCodes[e][n + 1]; }
    int Item(int e) const { return context.orderItems[e]; }

    // Moves the group onto entry j: the predicate's words are settled first, then positions of j's
    // code are taken into v and *out becomes j. ModalWords has to run before it, because the class
    // it may set decides the branches here.
    void Tail(int j) {
        // *out still equals k here, so the entry tested is the one just before the predicate.
        if (*out > 1 && E(*out - 1, rupair::kCodeClass) == 'j' && E(*out - 1, 3) == 'b' &&
            V(rupair::kCodeClass) != kInfinitiveVerb)
            MergeItemIntoNext(context, *out, j);
        // Two negations cancel into a necessity: with class 'э' and position 2 'p' the predicate
        // becomes "was necessary" and j gets "to" in front; without that class it becomes
        // "should". Both marks are cleared afterwards, so neither entry still counts as negated.
        if (V(13) == kNegated && E(j, 13) == kNegated &&
            (V(rupair::kCodeClass) == kInfinitiveVerb || V(5) == 'm')) {
            if (V(rupair::kCodeClass) == kInfinitiveVerb) {
                const char *text = In(V(2), "pb") ? "was necessary"
                                   : V(2) == 'f'  ? "will be necessary"
                                                  : "is necessary";
                SetItemTranslation(context, Item(k), kFixedParadigm, 0, text);
                RemoveFirstWordOfItem(context, Item(j));
                // Has to be tested before position 5 turns into 'u' below.
                if (V(5) != 'm')
                    RemoveFirstWordOfItem(context, Item(j));
                V(5) = 'u';
                PrependWordAtEntry(context, j, "to", kFixedParadigm, 0);
                V(6) = '3';
                V(9) = kDative;
                V(7) = '0';
            } else {
                SetItemTranslation(context, Item(k), kFixedParadigm, 0, "should");
                RemoveFirstWordOfItem(context, Item(j));
            }
            V(13) = '0';
            E(j, 13) = '0';
        }
        V(4) = E(j, 4);
        V(15) = V(4);
        // An 'm' kept here makes SetVerbWithAuxiliary set the verb without an auxiliary.
        V(16) = In(V(5), "mb") ? V(5) : (V(5) == kNegated ? kNegated : '0');
        if (V(5) == 'b')
            V(2) = 'f';
        // Position 6 is taken from j in either case, so starting at 9 keeps just the group's own
        // positions 7 and 8.
        const int from = V(rupair::kCodeClass) == kInfinitiveVerb || V(16) == kNegated ? 9 : 6;
        for (int n = from; n <= 12; ++n)
            V(n) = E(j, n);
        V(14) = E(j, 14);
        V(6) = E(j, 6);
        *out = j;
        V(17) = 'i';
    }

    bool IsInfinitive(int j) {
        return E(j, rupair::kCodeClass) == 'i' && E(j, rupair::kCodeFeature) != 'j';
    }

    void ModalWords(int j) {
        if (V(5) == '$') {
            V(rupair::kCodeClass) = kInfinitiveVerb;
            SetItemTranslation(context, Item(k), kFixedParadigm, 0, "should");
            V(6) = '3';
            V(9) = kDative;
            V(7) = '0';
            RemoveFirstWordOfItem(context, Item(j));
        } else if (In(V(5), platform::oem866("unэf").data())) {
            V(rupair::kCodeClass) = kInfinitiveVerb;
            FilterGroupsByMarker(context, 1, kAlternativesMarker, Item(k));
            V(6) = '3';
            V(9) = kDative;
            V(7) = '0';
        } else if (V(7) == kNegated) {
            V(7) = '0';
            SetItemTranslation(context, Item(k), kFixedParadigm, 0, "let's");
            if (E(j, rupair::kCodeFeature) != '1')
                RemoveFirstWordOfItem(context, Item(j));
        }
    }

    // The ending for a group that Tail has not handled; Tail fills position 15 itself.
    void CommonEnd() {
        V(15) = V(4);
        if (V(5) == '$')
            SelectVariantsByParadigm(context, Item(*out), 31000, 32001, ' ');
        FilterGroupsByMarker(context, 0, kAlternativesMarker, Item(k));
    }

    void Run() {
        std::memcpy(v + 1, context.orderCodes[k].data() + 1, kOrderCodeSize - 1);
        *out = k;
        int j = k + 1;
        if (Valid(j) && In(E(j, rupair::kCodeClass), platform::oem866("dд").data()))
            j = k + 2;
        if (V(7) == static_cast<char>(platform::oem866("д")[0]) && V(13) == kNegated) {
            V(7) = static_cast<char>(platform::oem866("л")[0]);
            V(13) = '0';
        }
        const bool plain = !In(V(5), platform::oem866("mbя$unэf").data()) &&
                           V(rupair::kCodeClass) != kInfinitiveVerb && V(7) != kNegated;
        if (plain) {
            if (Valid(j) && IsInfinitive(j)) {
                V(4) = E(j, 4);
                // The group's position 7 is written into the infinitive first, so the copy of
                // 6..12 below brings the same letter back.
                E(j, 7) = V(7);
                V(16) = static_cast<char>(platform::oem866("ы")[0]);
                for (int n = 6; n <= 12; ++n)
                    V(n) = E(j, n);
                V(14) = E(j, 14);
                *out = j;
            }
            CommonEnd();
            return;
        }
        // Looks at entries up to k + 4, so for k = 7 no further than entry 11, and gives up at the
        // first entry of a stopping class.
        for (; Valid(j) && j < k + 5 &&
               !In(E(j, rupair::kCodeClass), platform::oem866("чjэv").data());
             ++j) {
            if (IsInfinitive(j)) {
                ModalWords(j);
                Tail(j);
                return;
            }
            // The pair must be recognised at the comma, since the class 'ч' behind it would stop
            // the loop on the next turn.
            if (E(j, rupair::kCodeClass) == ',' && In(V(5), platform::oem866("nэ").data()) &&
                Valid(j + 1) && E(j + 1, rupair::kCodeClass) == kWhat) {
                V(rupair::kCodeClass) = kInfinitiveVerb;
                FilterGroupsByMarker(context, 1, kAlternativesMarker, Item(k));
                Tail(j);
                return;
            }
        }
        if (V(5) == 'm' && V(6) == '3') {
            // SetVerbWithAuxiliary reads the group's code, so its positions are rewritten only
            // after the call.
            SetVerbWithAuxiliary(context, k, v, V(3), "ow", 2);
            V(8) = static_cast<char>(platform::oem866("н")[0]);
            V(6) = 'f';
            V(9) = kDative;
            V(14) = static_cast<char>(platform::oem866("п")[0]);
        }
        CommonEnd();
    }
};

} // namespace

// Fills verbGroupCode from entry k, byte 0 excepted, and sets *verbEntry to the entry that now
// carries the group; a null pointer or a k outside 1..orderLength leaves both untouched. The
// buffer must hold kOrderCodeSize bytes.
void ResolveModalInfinitive(SynthesisContext &context, char *verbGroupCode, int *verbEntry, int k) {
    if (verbGroupCode == nullptr || verbEntry == nullptr || k < 1 || k > context.orderLength ||
        k >= kOrderEntries)
        return;
    Walk walk{context, verbGroupCode, verbEntry, k};
    walk.Run();
}

void MergeItemIntoNext(SynthesisContext &context, int e1, int e2) {
    if (e1 < 1 || e2 < 1 || e1 >= kOrderEntries || e2 >= kOrderEntries)
        return;
    const int first = context.orderItems[e1];
    const int second = context.orderItems[e2];
    if (!IsEditableItem(context, first) || !IsEditableItem(context, second) || first == second)
        return;
    SynthesisWorkArea &area = *context.workArea;
    std::string joined = area.texts[first].data();
    if (joined.empty())
        return;
    // The closing mark of the first text turns into a group separator: "not#" and "go#" join as
    // "not&go#".
    joined.back() = '&';
    joined += area.texts[second].data();
    if (static_cast<int>(joined.size()) > kMaxTextLength)
        return;
    std::memcpy(area.texts[second].data(), joined.c_str(), joined.size() + 1);
    ItemPairs &pairs = area.pairs[second];
    // The added group takes number 1, so the second item's pairs move up by one, from the top down
    // so that none is overwritten before it is copied; the last pair drops out.
    for (int j = kSlotTriples - 1; j >= 2; --j)
        pairs[j] = pairs[j - 1];
    pairs[1] = area.pairs[first][1];
    SetItemTranslation(context, first, kFixedParadigm, 0, "");
    auto &code = context.orderCodes[e1];
    code[rupair::SlotByte(rupair::kCodeClass)] = 'd';
    code[rupair::SlotByte(rupair::kCodeFeature)] = '0';
    code[4] = '0';
}

} // namespace regenmod
