// The handler of the particle "to" (class '='): an infinitive group with its
// own group code of class 'i', committed on the group's last verb, or, when
// no verb follows, the preposition "к".
#include "wordclass/handlers.h"

#include "data_files.h"
#include "wordclass/item_tests.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_rule_items.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

using verbrules::Items;

constexpr unsigned char kHaveMark = platform::oem866("и")[0];
// Serves two purposes: it is compared with a verb's tense position to recognise the form that can
// follow the particle, and it is written to position 10 of the group code.
constexpr unsigned char kOutside = platform::oem866("щ")[0];

constexpr auto kOnOwn = platform::oem866("самостоятельно");
constexpr auto kNotHash = platform::oem866("не#");
constexpr auto kTo = platform::oem866("к");
constexpr auto kToHash = platform::oem866("к#");
constexpr auto kBe = platform::oem866("б");
constexpr auto kHave = platform::oem866("име");
constexpr auto kDo = platform::oem866("дела");
constexpr auto kNeed = platform::oem866("необходимость");
constexpr auto kThen = platform::oem866("затем#");
constexpr auto kWhether = platform::oem866("ли");

constexpr char kAdverbCode[] = "d000000000";
// Sets 'p' at position 6, 'r' at 12, 's' at 15 and 't' at 18. It is copied by its string length,
// without the terminator, so the rest of the group code keeps its contents.
constexpr char kBeInfinitiveCode[] = "i00000p00000r00s00t0000";

// Works with two indexes: q stays on the particle while c moves right over the words of the group.
// The walk's own index, cursor, is the same variable the particle came in, so q is a copy and
// survives writes to cursor. The group's code is built in state.infinitiveCode, apart from the
// codes of the items.
class ParticleRules : Items {
public:
    ParticleRules(TranslationContext &ctx, std::int16_t &particle, std::int16_t &verb)
        : Items(ctx), state(ctx.verbGroup), cursor(particle), lastVerb(verb), q(particle),
          c(particle + 1) {}

    void Run() {
        // Must be stored before any row runs, because MakeParticlePreposition takes the particle's
        // index from here and not from its arguments.
        state.infinitiveParticle = static_cast<std::int16_t>(q);
        std::memset(I(), '0', kCodeLength);
        I()[kCodeLength] = 0;
        // Comes before the switch because it may move c past an adverb; the switch must classify
        // the word that the particle really governs.
        Prepare();
        I()[0] = 'i';
        switch (At(c, 0)) {
        case 'x':
            Preposition();
            break;
        case 'y':
            NounOrVerb();
            break;
        case 'n':
            if (At(c, 1) == '7')
                NounOrVerb();
            else
                DefaultRow();
            break;
        case 'z':
            Participle();
            break;
        case 'v':
            Verb();
            break;
        case 'i':
            Modal();
            break;
        default:
            DefaultRow();
            break;
        }
    }

private:
    char *I() { return state.infinitiveCode.data(); }
    void SetI(int p, unsigned char v) { I()[p] = static_cast<char>(v); }
    void Commit() {
        cursor = static_cast<std::int16_t>(c);
        CommitInfinitiveGroup(context, q, c, cursor, lastVerb);
    }
    // The callee reads the following word's index from cursor and returns the particle's index in
    // it, hence the assignment first.
    void Preposition() {
        cursor = static_cast<std::int16_t>(c);
        MakeParticlePreposition(context, cursor);
    }
    bool VerbBeforeParticle() { return At(q - 1, kCodeClass) == 'v' && AtIn(q - 1, 11, "abx"); }
    // For class 'v' the tense position must hold kOutside; classes 'i' and 'y' pass without a look
    // at the tense.
    bool FiniteAfter(int k) {
        return (At(k, kCodeClass) == 'v' && At(k, en::verb::kTense) == kOutside) ||
               AtIn(k, kCodeClass, "iy");
    }

    // The earlier blocks rewrite an adverb-like word to class 'd', and the last block then steps
    // over it, so their order matters. With the particle at 4 and such a word at 5, c becomes 6
    // and the switch sees the verb there.
    void Prepare() {
        if (At(c, 1) == 'c' && AtIn(c + 1, kCodeClass, "vzy")) {
            Template(c, kAdverbCode);
            Select(c, 31000, 32001, '1');
        }
        if ((At(c, 1) == '9' || (At(c, 0) == 'm' && At(c, 6) == 'r')) && FiniteAfter(c + 1)) {
            Select(c, 31000, 32001, '1');
            // The test on class 'm' has to precede Template, which replaces the class.
            if (At(c, 0) == 'm')
                Fixed(c, kOnOwn.data());
            Template(c, kAdverbCode);
        }
        if (At(c, 1) == kHaveMark && At(c + 1, kCodeClass) == 'v') {
            Template(c, kAdverbCode);
            Select(c, 31000, 32001, ' ');
        }
        // Two words stand before the verb here. Starting from c = 5, this block moves to the 'd'
        // at 6 and the last block goes on to 7, the item FiniteAfter has just tested.
        if (At(c, 1) == 'r' && At(c, 3) == 'm' && At(c + 1, kCodeClass) == 'd' &&
            FiniteAfter(c + 2)) {
            Select(c, 219, 221, '1');
            ++c;
        }
        if (AtIn(c, kCodeClass, "df\"")) {
            if (At(c, 2) == 'f' && At(c, 0) == 'd')
                NegateAdverb(c);
            ++c;
        }
    }

    void NegateAdverb(int k) {
        OpenEnd(k);
        SetJoined(k, Text(k), kNotHash.data());
    }

    // The row for a particle with no infinitive after it: it becomes a preposition and is
    // committed alone. The cursor stays on it, so the words that follow are left to the walk with
    // their codes unchanged, unlike in MakeParticlePreposition.
    void DefaultRow() {
        cursor = static_cast<std::int16_t>(q);
        Put(q, kCodeClass, 'p');
        Put(q, 3, '2');
        if (At(q + 1, kCodeClass) != ':')
            SetText(q, kToHash.data());
        Put(q, 4, '=');
        CommitItem(context, ReadItem(context, q).code, q, q);
    }

    // Decides between noun and verb, and the noun readings are tested first. A word with '7' stays
    // a noun if position 3 is 'm', if the next item does not break its group, or if position 10 is
    // 't' and no 't' or 's' item follows.
    void NounOrVerb() {
        if (At(c, 1) == '7' && (At(c, 3) == 'm' || NextBreaksGroupOrDeterminer(context, c) == 0 ||
                                (At(c, 10) == 't' && !AtIn(c + 1, kCodeClass, "ts")))) {
            Preposition();
        } else if (At(c + 1, kCodeClass) == 'p' && At(c + 1, en::preposition::kIdentity) == 'h') {
            DefaultRow();
        } else if (VerbBeforeParticle()) {
            Preposition();
        } else {
            // BuildInfinitiveGroup starts from cursor, so it must already stand on the verb.
            cursor = static_cast<std::int16_t>(c);
            BuildInfinitiveGroup(context, q, cursor, lastVerb);
        }
    }

    void Participle() {
        if (VerbBeforeParticle() || At(c, 1) == '0') {
            Preposition();
            return;
        }
        VerbGroups(c, '1', 1);
        Select(c, 400, 800, '1');
        Adjust(c, 1);
        CopyVerbFeatures(context, I(), c);
        // A single step, not a loop: at most one coordinated verb joins a group that begins with a
        // participle.
        if (AtIn(c + 1, kCodeClass, "c,"))
            Coordinate(false);
        Commit();
    }

    // The coordination step over a 'c' or ',' item after the cursor; the
    // loop of a plain infinitive excludes more verb kinds and sets form 2.
    bool Coordinate(bool inLoop) {
        // The item between the two verbs is skipped: with c = 5 and a conjunction at 6, the
        // candidate is 7. ResolveGroupMarkers must get the old c, so it is called before c moves.
        // On a false result c and the group code are unchanged.
        const int next = c + 2;
        if (At(next, kCodeClass) == 'y') {
            ResolveGroupMarkers(context, c, ' ');
            c = next;
            Select(c, 400, 800, '1');
        } else if (At(next, kCodeClass) == 'v' &&
                   !AtIn(next, kCodeFeature, inLoop ? "2346" : "234")) {
            ResolveGroupMarkers(context, c, ' ');
            c = next;
        } else if (At(next, kCodeClass) == 'z' && At(next, kCodeFeature) != '0') {
            ResolveGroupMarkers(context, c, ' ');
            c = next;
            VerbGroups(c, '1', 1);
            Select(c, 400, 800, '1');
            if (inLoop)
                SetForm(c, 0, 2);
            else
                Adjust(c, 1);
        } else {
            return false;
        }
        CopyVerbFeatures(context, I(), c);
        return true;
    }

    // Kinds '6' and '5' are taken here when position 4 is '0'; with anything else there they fall
    // to the finite row, as their kind is not '0'.
    void Verb() {
        const unsigned char kind = At(c, 1);
        if (kind == '6' && At(c, 4) == '0') {
            HaveTo();
        } else if (kind == '5' && At(c, 4) == '0') {
            // Looks one word ahead for a negation. With the verb at 5, an 'f' at 6 and the main
            // verb at 7, the group ends on 7 and the auxiliary gets no translation of its own
            // here; failing that, c steps back and the word is translated as a full verb.
            ++c;
            if (At(c, 0) == 'f' && AtIn(c + 1, kCodeClass, "yv")) {
                ++c;
                Select(c, 400, 800, '1');
                CopyVerbFeatures(context, I(), c);
            } else {
                SetI(15, 't');
                SetI(18, 't');
                SetI(10, kOutside);
                --c;
                Word(c, kDo.data(), 634, 2);
            }
            Commit();
        } else if (kind != '0' || At(c, 3) != kOutside) {
            // A finite verb: the particle is a preposition, the verb is left
            // for the sentence walk.
            Put(q, kCodeClass, 'p');
            Put(q, 3, '2');
            Put(q, 4, '=');
            Fixed(q, kTo.data());
            cursor = static_cast<std::int16_t>(q);
            CommitItem(context, ReadItem(context, q).code, q, q);
        } else if (At(c, 12) == 'g' && TestComplementZE(context, c) != 0) {
            MergeComplementZE(context, c, I(), state.formClass);
            Commit();
        } else if (At(c, 12) == 'g' && GerundAfter()) {
            const int k = At(c + 1, kCodeClass) == 'd' ? c + 2 : c + 1;
            VerbGroups(k, '1', 1);
            const int verbBase = Tables().flex.AdjectiveLast();
            ChangeForms(
                k, [verbBase](int p) { return p > verbBase && p < kFixedTextParadigm; },
                [](int) { return 1002; });
            // Empties the verb before c moves on to k; after the assignment this call would wipe
            // the text of the word that now carries the meaning.
            Fixed(c, "");
            SetI(15, '0');
            SetI(18, 'i');
            c = k;
            Commit();
        } else {
            PlainInfinitive();
        }
    }

    bool GerundAfter() {
        const bool direct = AtIn(c + 1, kCodeClass, "ze");
        const bool afterAdverb = At(c + 1, kCodeClass) == 'd' && AtIn(c + 2, kCodeClass, "ze");
        if (!direct && !afterAdverb)
            return false;
        // Gives the same k as the caller works out from the class of c + 1, because a direct match
        // rules out class 'd' there. Change both together.
        const int k = afterAdverb ? c + 2 : c + 1;
        return Valid(c) && Valid(k) && NextBreaksGroup(context, k) != 0;
    }

    // Tries the two complement patterns first, then a 'z' or 'e' word right after the verb, and
    // finally treats the verb as a plain one, stepping c back onto it.
    void HaveTo() {
        if (TestComplementZE(context, c) != 0) {
            MergeComplementZE(context, c, I(), state.formClass);
        } else if (TestComplementVY(context, c) != 0) {
            BuildComplementVY(context, c, I());
        } else {
            ++c;
            if (AtIn(c, kCodeClass, "ze")) {
                VerbGroups(c, '1', 1);
                Adjust(c, 1);
                SetI(6, 'p');
                if (At(c, 1) == '1') {
                    std::memcpy(I(), kBeInfinitiveCode, std::strlen(kBeInfinitiveCode));
                    Word(c, kBe.data(), 729, 2);
                } else {
                    CopyVerbFeatures(context, I(), c);
                }
            } else {
                SetI(15, 't');
                SetI(10, kOutside);
                SetI(18, 't');
                --c;
                Word(c, kHave.data(), 634, 2);
                // A second particle with a verb behind it adds "необходимость" to this verb. The
                // group still ends on c, so that second particle is met by the walk as an item of
                // its own.
                if (At(c + 1, kCodeClass) == '=' && AtIn(c + 2, kCodeClass, "vy")) {
                    AppendWord(c, kNeed.data());
                    SetI(11, 'd');
                }
            }
        }
        Commit();
    }

    void PlainInfinitive() {
        CopyVerbFeatures(context, I(), c);
        while (AtIn(c + 1, kCodeClass, "c,")) {
            // Handles two joining items in a row. With the verb at 5, a comma at 6 and a 'c' at 7,
            // c moves to 6 so that Coordinate finds its candidate at 8.
            if (At(c + 2, kCodeClass) == 'c') {
                ResolveGroupMarkers(context, c, ' ');
                ++c;
            }
            if (Coordinate(true))
                continue;
            if (At(c + 2, kCodeClass) != 'd')
                break;
            // Puts c on the joining item, which makes c + 1 the adverb. The loop condition then
            // meets class 'd' and ends the loop.
            ++c;
            if (At(c + 1, 8) == 't')
                SetText(c + 1, kThen.data());
        }
        Commit();
    }

    // Carries positions of the current verb over to other places in the group code: 17, 18 and 19
    // move down by two, while 12 goes to 19 and 7 to 14.
    void CopyModalPositions() {
        SetI(15, At(c, 17));
        SetI(16, At(c, 18));
        SetI(19, At(c, 12));
        SetI(17, At(c, 19));
        SetI(14, At(c, 7));
    }

    // The rows of the modal table after the particle's modal; `beItem` is
    // the distance back to the item that takes "б", and an adverb between
    // modal and verb changes the offsets and position 5.
    bool ModalVerb(int beItem, bool afterAdverb) {
        // Has to stand before the 'g' row, which would otherwise take a 'g' word with 'x' at
        // position 15.
        if (AtIn(c, kCodeClass, "zge") && At(c, 15) == 'x') {
            Select(c, 300, 400, '1');
            SetI(5, 'x');
            Word(c - beItem, kBe.data(), 729, 2);
            SetForm(c, 0, 28);
            CopyModalPositions();
            return true;
        }
        if (At(c, 0) == 'g') {
            Select(c, 400, 800, '1');
            VerbGroups(c, '1', 1);
            Adjust(c, 1);
            CopyVerbFeatures(context, I(), c);
            return true;
        }
        if (!AtIn(c, kCodeClass, "ze"))
            return false;
        // The character returned by VerbGroups picks the form offset. For '4' without an adverb
        // the offset is 1 and position 5 takes the verb's position 15, or 'a' if that is '0'; with
        // an adverb the offset stays 0 and position 5 is 'a'.
        const char kept = VerbGroups(c, '2', 1);
        int offset = 0;
        if (kept == '2') {
            offset = 12;
            Word(c - beItem, kBe.data(), 729, 2);
            SetI(5, 'x');
        } else if (kept == '3') {
            offset = 1001;
        } else if (kept == '4' && !afterAdverb) {
            offset = 1;
        }
        Adjust(c, offset);
        if (static_cast<unsigned char>(I()[5]) != 'x') {
            const unsigned char feature = At(c, 15);
            SetI(5, afterAdverb || feature == '0' ? 'a' : feature);
        }
        CopyModalPositions();
        return true;
    }

    // The distance passed to ModalVerb leads back to the modal in both calls: with the modal at 5,
    // the verb is at 6 and the distance 1, or an adverb is at 6, the verb at 7 and the distance 2.
    void Modal() {
        ++c;
        if (!ModalVerb(1, false)) {
            if (At(c, 0) == 'd' && AtIn(c + 1, kCodeClass, "zge")) {
                if (At(c, 2) == 'f')
                    NegateAdverb(c);
                ++c;
                // The result can be ignored, since the class was just found to be 'z', 'g' or 'e',
                // and ModalVerb returns true for each of them.
                ModalVerb(2, true);
            } else {
                SetI(13, 'r');
                SetI(15, 's');
                SetI(10, kOutside);
                SetI(18, 't');
                --c;
                Word(c, kBe.data(), 729, 2);
            }
        }
        Commit();
    }

    VerbGroupState &state;
    std::int16_t &cursor;
    std::int16_t &lastVerb;
    int q;
    int c;
};

} // namespace

// Expects cursor on the word after the particle and the particle's index in
// verbGroup.infinitiveParticle. That word is recoded as a noun reading but not committed; cursor
// goes back to the particle, so the walk meets the word next under its new code.
void MakeParticlePreposition(TranslationContext &context, std::int16_t &cursor) {
    Items items(context);
    const int q = context.verbGroup.infinitiveParticle;
    const int c = cursor;
    items.Put(q, kCodeClass, 'p');
    items.Put(q, 3, '2');
    items.Put(q, 4, '=');
    items.Fixed(q, kTo.data());
    VerbGroupState &state = context.verbGroup;
    state.prepositionLow = 400;
    state.prepositionHigh = 800;
    // A 'z' word becomes class 'e'; a word with '7' keeps its class and loses positions 9 and 10;
    // the rest become class 'n'.
    if (items.At(c, 0) == 'z') {
        items.Put(c, kCodeClass, 'e');
        items.VerbGroups(c, ' ', 0);
    } else if (items.At(c, 1) == '7') {
        items.Select(c, state.prepositionLow, state.prepositionHigh, ' ');
        items.Put(c, 10, '0');
        items.Put(c, 9, '0');
    } else {
        items.Put(c, kCodeClass, 'n');
        items.Select(c, state.prepositionLow, state.prepositionHigh, ' ');
    }
    CommitItem(context, ReadItem(context, q).code, q, q);
    cursor = static_cast<std::int16_t>(q);
}

// Commits everything from lead to last as one group under the shared infinitive code. Lead starts
// at the particle and may take in a conjunction and a negation to its left.
void CommitInfinitiveGroup(TranslationContext &context, int particle, int last,
                           std::int16_t &cursor, std::int16_t &lastVerbItem) {
    Items items(context);
    char *code = context.verbGroup.infinitiveCode.data();
    int lead = particle;
    // The Russian particle "ли" follows the verb, so the conjunction's own text is emptied and the
    // word is appended to the last verb.
    if (items.At(particle - 1, kCodeClass) == 'j' && items.At(particle - 1, 4) == 'w') {
        items.Fixed(particle - 1, "");
        items.AppendWord(last, kWhether.data());
    }
    // The conjunction joins the group, so the latest entry is dropped before lead moves onto it.
    // With the particle at 6, a 'j' at 5 and an 'f' at 4, both this step and the next apply: two
    // entries go and lead ends at 4.
    if (items.At(particle - 1, kCodeClass) == 'j' && items.At(particle - 1, kCodeFeature) != 'j') {
        DropLatestEntries(context, 1);
        code[kCodeFeature] = 'j';
        lead = particle - 1;
    }
    if (items.At(lead - 1, kCodeClass) == 'f') {
        DropLatestEntries(context, 1);
        --lead;
    }
    CommitItem(context, code, lead, last);
    cursor = static_cast<std::int16_t>(last);
    lastVerbItem = cursor;
}

// Builds the group from the word at cursor rightwards. It resets the shared code itself, so
// nothing written there earlier by the caller reaches the commit.
void BuildInfinitiveGroup(TranslationContext &context, int particle, std::int16_t &cursor,
                          std::int16_t &lastVerbItem) {
    Items items(context);
    char *code = context.verbGroup.infinitiveCode.data();
    int c = cursor;
    if (items.At(c, 1) == '7')
        MakeVerbItem(context, c);
    items.Select(c, 400, 800, '1');
    std::memset(code, '0', kCodeLength);
    code[kCodeLength] = 0;
    CopyVerbFeatures(context, code, c);
    // Written after the copy, so that these two values stand over whatever CopyVerbFeatures put in
    // their places.
    code[kCodeClass] = 'i';
    code[10] = static_cast<char>(kOutside);
    // Accepts the same three kinds of verb as ParticleRules::Coordinate outside its loop, with the
    // same excluded features; a change to one normally belongs in the other.
    auto coordinate = [&]() {
        const int next = c + 2;
        if (items.At(next, kCodeClass) == 'y') {
            ResolveGroupMarkers(context, c, ' ');
            c = next;
            items.Select(c, 400, 800, '1');
        } else if (items.At(next, kCodeClass) == 'v' && !items.AtIn(next, kCodeFeature, "234")) {
            ResolveGroupMarkers(context, c, ' ');
            c = next;
        } else if (items.At(next, kCodeClass) == 'z' && items.At(next, kCodeFeature) != '0') {
            ResolveGroupMarkers(context, c, ' ');
            c = next;
            items.VerbGroups(c, '1', 1);
            items.Select(c, 400, 800, '1');
            items.Adjust(c, 1);
        } else {
            return false;
        }
        CopyVerbFeatures(context, code, c);
        return true;
    };
    while (items.AtIn(c + 1, kCodeClass, ",c")) {
        // Unlike the loop in PlainInfinitive, this one steps over the first joining item only when
        // a 'v' or 'y' stands right after the second.
        if (items.At(c + 2, kCodeClass) == 'c' && items.AtIn(c + 3, kCodeClass, "vy")) {
            ResolveGroupMarkers(context, c, ' ');
            ++c;
        }
        if (coordinate())
            continue;
        if (items.At(c + 2, kCodeClass) == 'd' ||
            (items.AtIn(c + 2, kCodeClass, "p=") && items.At(c + 3, kCodeClass) == 'c')) {
            ++c;
            if (items.At(c + 1, 8) == 't')
                items.SetText(c + 1, kThen.data());
            continue;
        }
        // Nothing that can be coordinated follows the joining item, so the group closes before it
        // and the search for a dependent verb below is skipped.
        cursor = static_cast<std::int16_t>(c);
        CommitInfinitiveGroup(context, particle, c, cursor, lastVerbItem);
        return;
    }
    const bool verbFollows =
        items.At(c + 1, kCodeClass) == 'y' ||
        (items.At(c + 1, kCodeClass) == 'v' && items.At(c + 1, en::verb::kTense) == kOutside);
    // When position 11 of the code is 'h', 'w' or 'l', a verb directly behind is drawn into the
    // group. This happens once, and no coordination is looked for after it.
    if (rupair::CharPos(static_cast<unsigned char>(code[11]), "hwl") != 0 && verbFollows) {
        items.Select(c + 1, 400, 800, '1');
        ++c;
        CopyVerbFeatures(context, code, c);
    }
    cursor = static_cast<std::int16_t>(c);
    CommitInfinitiveGroup(context, particle, c, cursor, lastVerbItem);
}

// On return i is either the particle, now a preposition, or the last item of the committed group.
// The group commit sets lastVerbItem; the preposition rows do not write it.
void HandleParticleItem(TranslationContext &context, std::int16_t &i, std::int16_t &lastVerbItem) {
    ParticleRules(context, i, lastVerbItem).Run();
}

} // namespace erxlat
