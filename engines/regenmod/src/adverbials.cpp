/*
 * Goes through the entries of one clause from left to right and turns Russian case endings into
 * English wording by editing item texts and code letters in the context. Run picks a handler by
 * the entry's class letter; Nominal then chooses between the object builders, the subject, a noun
 * governed by the word before it and a free noun. The order matters: Nominal writes class '0' into
 * an entry it has finished, and GenitiveOnly relies on finding that '0' to its left when it
 * decides on "of". Handlers also look at neighbouring entries, so a change to one entry's class or
 * text can alter what the next one gets. With no work area nothing is changed.
 */
#include "adverbials.h"

#include "complement_builders.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <array>
#include <cstring>
#include <string>

namespace regenmod {

namespace {

constexpr char kVe = static_cast<char>(platform::oem866("в")[0]);
constexpr char kLe = static_cast<char>(platform::oem866("л")[0]);
constexpr char kEr = static_cast<char>(platform::oem866("ы")[0]);
constexpr char kTse = static_cast<char>(platform::oem866("ц")[0]);
constexpr char kChe = static_cast<char>(platform::oem866("ч")[0]);
// The literal is split after "\0" because digits that followed directly would be read as part of
// the octal escape. Byte 0 is thus zero and the code letters start at index 1.
constexpr char kEmptyCode[] = "\0"
                              "000000000000000000000000000000";

bool StartsWith(const char *text, const char *prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// A comma that English does not want: its last item keeps no text.
void DropComma(SynthesisContext &context, int entry) {
    const int item = LastItemOf(context, entry);
    // The item number is used as an index into codes on the next line, so this test has to come
    // first.
    if (!IsEditableItem(context, item))
        return;
    context.workArea->codes[static_cast<std::size_t>(item)][1] = '0';
    ReplaceItemText(context, item, "@#");
}

// An item without a code gives a blank. A blank differs from 'i', so the tests for "not an
// infinitive" count such an item as passing.
char ItemClass(const SynthesisContext &context, int item) {
    const char *code = ItemCode(context, item);
    return code != nullptr ? CodePos(code, rupair::kCodeClass) : ' ';
}

// "xyz,#" becomes "xyz#" on the last item of entry k.
void CutTrailingComma(SynthesisContext &context, int k) {
    const int item = LastItemOf(context, k);
    std::string text = ItemTextOr(context, item);
    // The size test keeps size() - 2 from wrapping round on a text shorter than two characters.
    // The comma is erased together with the closing '#', which is then put back.
    if (text.size() >= 2 && text[text.size() - 2] == ',') {
        text.erase(text.size() - 2);
        text += '#';
        ReplaceItemText(context, item, text.c_str());
    }
}

// Keep and Drop ignore the filter's result. Adjective and GovernedNominal call
// FilterGroupsByMarker directly where the result decides whether the preposition loses its text.
void Keep(SynthesisContext &context, int item, char marker) {
    FilterGroupsByMarker(context, 1, marker, item);
}

void Drop(SynthesisContext &context, int item, char marker) {
    FilterGroupsByMarker(context, 0, marker, item);
}

class Walk {
public:
    // Both codes fall back to kEmptyCode, so the builders get a readable code even when the clause
    // has no verb group or subject code. The clause and context are held by reference and must
    // outlive the walk.
    Walk(SynthesisContext &context, const ClauseComplements &clause)
        : c(context), w(clause),
          groupCode(clause.group != nullptr ? clause.group->code.data() : kEmptyCode),
          subjectCode(clause.subjectCode != nullptr ? clause.subjectCode : kEmptyCode) {}

    void Run() {
        for (int v = w.first; v <= w.last; ++v) {
            // Entry 0 is refused as well, so the v - 1 that the handlers look at cannot be
            // negative, and a slot number of 0, meaning none, cannot match v.
            if (!IsEntry(v) || v < 1)
                continue;
            if (w.skipFirst >= 1 && v >= w.skipFirst && v <= w.skipLast)
                continue;
            switch (EntryClass(c, v)) {
            case ',':
                Comma(v);
                break;
            case '.':
                // The text before a full stop may itself end in a comma, which must not stand
                // directly before the stop.
                CutTrailingComma(c, v - 1);
                break;
            case 'a':
                Adjective(v);
                break;
            case 'd':
                Adverb(v);
                break;
            case 'm':
            case 'n':
                Nominal(v);
                break;
            default:
                break;
            }
        }
        // The loop ends at w.last, so a comma just behind the clause is handled here. With last =
        // 4 the comma is entry 5 and the infinitive entry 6, hence the bound on after + 1. The
        // comma goes only if entry 6 has class 'i' but begins with an item of another class.
        const int after = w.last + 1;
        if (after + 1 < c.orderLength && EntryClass(c, after) == ',' &&
            EntryClass(c, after + 1) == 'i' && ItemClass(c, FirstItemOf(c, after + 1)) != 'i')
            DropComma(c, after);
    }

private:
    char P(int k, int pos) const { return EntryPos(c, k, pos); }
    char Class(int k) const { return EntryClass(c, k); }
    bool Single(int k) const { return IsSingleEntry(c, k); }
    bool Agrees(int k, char cs, int mode) const { return EntryAgrees(c, k, cs, mode); }
    void Reflexive(int v) { ApplyReflexiveRule(c, v, subjectCode); }
    void Prefix(int v, const char *word) { PrefixWordToEntry(c, v, word); }
    void Plural(int v) { MarkOrderEntryNoun(c, v); }

    void Comma(int v) {
        if (v + 1 < c.orderLength && Class(v + 1) == 'i' &&
            ItemClass(c, FirstItemOf(c, v)) != 'i') {
            DropComma(c, v);
            return;
        }
        // Two commas in a row are reduced to one by cutting the one inside the earlier text:
        // "city,#" becomes "city#" and this entry keeps its comma. Position 13 is consulted only
        // if the earlier text has no comma of its own.
        const std::string before = ItemTextOr(c, LastItemOf(c, v - 1));
        if (before.size() >= 2 && before[before.size() - 2] == ',')
            CutTrailingComma(c, v - 1);
        else if (P(v, 13) == ',')
            DropComma(c, v);
    }

    bool IsObjectSlot(int v) const {
        return v == w.objectEntry || v == w.secondEntry || v == w.indirectEntry;
    }

    // The object builders; an adjective asks for the second object before
    // the indirect one, a noun or pronoun the other way round.
    void BuildObject(int v, bool secondFirst) {
        // The direct object wins if an entry fills several slots. If entry 5 is both second and
        // indirect object, an adjective goes to BuildSecondObject and a noun to
        // BuildIndirectObject. The last branch takes whatever is left, so callers must have
        // checked IsObjectSlot first.
        if (v == w.objectEntry)
            BuildDirectObject(c, groupCode, v, w.adverbialMark, 'm', 'e', w.firstVerbEntry,
                              w.lastVerbEntry, w.passOn, w.subjectEntry, subjectCode);
        else if (v == w.secondEntry && (secondFirst || v != w.indirectEntry))
            BuildSecondObject(c, groupCode, v, w.firstVerbEntry, w.lastVerbEntry, w.subjectEntry,
                              subjectCode);
        else
            BuildIndirectObject(c, w.mode, groupCode, v, w.objectEntry, w.firstVerbEntry,
                                w.lastVerbEntry, w.passOn, w.subjectEntry, subjectCode);
    }

    void Adjective(int v) {
        const int last = LastItemOf(c, v);
        if (IsObjectSlot(v)) {
            BuildObject(v, true);
        } else if (P(v, 5) == 'q' && Class(v - 1) != 'p') {
            // The first case that fits wins, so a form that agrees with both '5' and '3' gets
            // "with". These strings carry their own blank, unlike the words given to Prefix.
            if (Agrees(v, '5', 5))
                PrefixRawText(c, last, "with ");
            else if (Agrees(v, '3', 5))
                PrefixRawText(c, last, "to ");
            else if (P(v, rupair::kCodeFeature) == '2')
                PrefixRawText(c, last, "of ");
        } else if (Class(v - 1) == 'p' && In(P(v - 1, 3), platform::oem866("тв").data()) &&
                   FilterGroupsByMarker(c, 1, kVe, last) != 0) {
            // The filter is the last test in the condition, so it touches the groups only behind a
            // preposition with т or в in position 3. If it reports a match, the phrase stands
            // without the preposition, whose text is reduced to the end mark.
            ReplaceItemText(c, LastItemOf(c, v - 1), "#");
        }
        Drop(c, last, kVe);
    }

    void Adverb(int v) {
        const int item = LastItemOf(c, v);
        // The test against w.last keeps the look at the next entry inside the clause. The
        // conditional choices for '?' and kChe are made before the same markers are dropped
        // unconditionally below.
        if (v < w.last && Class(v + 1) == 'd' && P(v, 4) == 'x' &&
            P(v + 1, 5) == static_cast<char>(platform::oem866("г")[0]))
            Keep(c, item, '?');
        if (v < w.last && Class(v + 1) == 'a' && In(P(v, 3), platform::oem866("оm").data()))
            Keep(c, item, kChe);
        Keep(c, item, '$');
        Keep(c, item, '!');
        Drop(c, item, '*');
        Drop(c, item, '?');
        Drop(c, item, kChe);
    }

    // The first entry has nothing before it that could govern it, and a 'g' entry with '0' in
    // position 6 asks for no case. Returning false for entry 1 also guarantees GovernedNominal
    // that v - 2 is not negative.
    bool Governed(int v) const {
        if (v == 1 || v == w.first)
            return false;
        if (Class(v - 1) == 'g' && P(v - 1, 6) == '0')
            return false;
        return P(v, rupair::kCodeFeature) == kEr ||
               In(Class(v - 1), platform::oem866("(),cщ-+pg").data());
    }

    void Nominal(int v) {
        // Position 24 starts at '0' for each noun; NotGenitive changes it to 'p' when it puts "by"
        // or "to" in front.
        SetEntryPos(c, v, 24, '0');
        if (IsObjectSlot(v)) {
            BuildObject(v, false);
        } else if (v == w.subjectEntry) {
            // A 't', 'a' or 'b' already set in position 10 stands; any other value becomes 'z'
            // before ApplyArticle is called.
            if (!In(P(v, 10), "tab"))
                SetEntryPos(c, v, 10, 'z');
            ApplyArticle(c, v);
        } else if (Governed(v)) {
            GovernedNominal(v);
        } else {
            FreeNominal(v);
        }
        for (int item = FirstItemOf(c, v); item <= LastItemOf(c, v); ++item) {
            Drop(c, item, '$');
            Drop(c, item, kVe);
        }
        if (v < w.last && Class(v + 1) == '7')
            Prefix(v + 1, "of");
        // This has to come last, since the handlers above still tell 'm' from 'n' by the class. If
        // entry 3 ends here as '0', a genitive noun at entry 4 finds it and gets "of".
        SetEntryPos(c, v, rupair::kCodeClass, '0');
    }

    void GovernedNominal(int v) {
        const int p = v - 1;
        if (Class(p) == 'g' || Class(p) == 'p') {
            // Position 6 of the word before holds the case it asks for, and the noun is adjusted
            // to that case, not to the one its own ending suggests.
            AdjustIndirectObject(c, v, P(p, 6));
            InsertOne(c, v);
            // The adverb two entries back, in front of the preposition, is rewritten only if
            // InsertTimeAdverb returns 0. It becomes "even" when the noun has 'a' in position 7
            // and is emptied otherwise.
            if (InsertTimeAdverb(c, v, P(v, 5)) == 0 && v > 1 && Class(v - 2) == 'd' &&
                P(v - 2, rupair::kCodeFeature) == static_cast<char>(platform::oem866("щ")[0]))
                SetFixedText(c, LastItemOf(c, v - 2), P(v, 7) == 'a' ? "even" : "");
            Reflexive(v);
            if ((In(P(p, 6), "4f") &&
                 In(P(v, rupair::kCodeFeature), platform::oem866("люb").data())) ||
                (In(P(v, rupair::kCodeFeature), platform::oem866("rя").data()) && P(p, 6) == '2'))
                Plural(v);
            // Some prepositions fuse with a one-item pronoun into a set phrase. With 'z' in
            // position 3 of the preposition, the pronoun becomes "from this" and the preposition
            // keeps just its end mark. A letter outside the list leaves both words as they were.
            if (Single(v) && Class(p) == 'p') {
                if (Class(v) == 'm' && P(v, 5) == static_cast<char>(platform::oem866("т")[0])) {
                    const char *word = nullptr;
                    switch (P(p, 3)) {
                    case static_cast<char>(platform::oem866("т")[0]):
                        word = "thus";
                        break;
                    case static_cast<char>(platform::oem866("ф")[0]):
                        word = "before";
                        break;
                    case kLe:
                        word = "for this purpose";
                        break;
                    case 'm':
                        word = "besides";
                        break;
                    case 'z':
                        word = "from this";
                        break;
                    default:
                        break;
                    }
                    if (word != nullptr) {
                        SetFixedText(c, LastItemOf(c, v), word);
                        ReplaceItemText(c, LastItemOf(c, p), "#");
                        SetEntryPos(c, v, 10, 't');
                    }
                } else if (P(p, 3) == 'f' && P(v, 5) == kVe &&
                           FilterGroupsByMarker(c, 1, kVe, LastItemOf(c, v)) != 0) {
                    ReplaceItemText(c, LastItemOf(c, p), "#");
                    SetEntryPos(c, v, 10, 't');
                }
            }
            ApplyArticle(c, v);
            return;
        }
        // With no preposition, the noun is one of a series, and its letter л or ю does not settle
        // the form. A partner two entries away decides: for a noun at 5 after a conjunction at 4,
        // entry 3 must carry 'v', '4' or '1' and its text must not begin with "of ".
        const bool pluralCase = In(P(v, rupair::kCodeFeature), platform::oem866("лю").data());
        const bool noOf = !StartsWith(ItemTextOr(c, LastItemOf(c, v - 2)), "of ");
        if (v > 2 && Class(p) == 'c' && pluralCase && In(P(v - 2, rupair::kCodeFeature), "v41") &&
            noOf)
            Plural(v);
        else if (v > 2 && v < c.orderLength - 1 && Class(p) == ',' && pluralCase &&
                 In(P(v + 2, rupair::kCodeFeature), "v4") && In(Class(v + 1), ",c") && noOf)
            Plural(v);
    }

    void AtHome(int v) { SetFixedText(c, LastItemOf(c, v), "at home"); }

    // The fixed text is set last so that "at home" replaces the article and "of" instead of being
    // joined to them.
    void GenitiveRule(int v) {
        ApplyArticle(c, v);
        Prefix(v, "of");
        if (P(v, 5) == kLe && Single(v))
            AtHome(v);
    }

    void FreeNominal(int v) {
        const char p1 = P(v, rupair::kCodeFeature);
        const char p5 = P(v, 5);
        // A noun with ц in position 2 skips the case rules and can only receive the "on" below.
        // GenitiveOnly is reached by nouns that agree with '2' but not with '5'; a noun agreeing
        // with both goes to NotGenitive.
        if (P(v, 2) != kTse) {
            if (p1 == 'j' && v > 1 && Class(v - 1) == 'n') {
                Prefix(v, "of");
            } else if (Class(v) == 'm' || !Agrees(v, '2', 2) || Agrees(v, '5', 2)) {
                NotGenitive(v);
            } else {
                GenitiveOnly(v);
            }
        }
        if (P(v, 2) == kTse && p5 == static_cast<char>(platform::oem866("б")[0]) && v > 1 &&
            Class(v - 1) != ',')
            Prefix(v, "on");
    }

    void NotGenitive(int v) {
        const char p5 = P(v, 5);
        const bool hour = IsHMarkedCode(ItemCode(c, FirstItemOf(c, v)));
        if (Agrees(v, '5', 5)) {
            // For these nouns the fixed text goes in before the article and preposition, which it
            // would otherwise overwrite. Letter 'd' gives "afternoon" with "in", while '2' gives
            // "at"; a 't' in position 26 suppresses the preposition.
            if (Class(v) == 'n' && In(p5, platform::oem866("гd2w").data()) && !hour) {
                InsertTimeAdverb(c, v, p5);
                if (P(v, 10) != 't')
                    SetEntryPos(c, v, 10, 'z');
                if (p5 == 'd')
                    SetFixedText(c, LastItemOf(c, v), "afternoon");
                ApplyArticle(c, v);
                if (P(v, 26) != 't')
                    Prefix(v, p5 == '2' ? "at" : "in");
                return;
            }
            if (IsTimeNoun(p5) && (hour || Single(v)) && Class(v + 1) == 'd' && P(v + 1, 5) == 't')
                return;
            if (p5 == '3' && Single(v)) {
                Keep(c, LastItemOf(c, v), '$');
                return;
            }
            if (p5 == kVe && Single(v))
                SetEntryPos(c, v, 10, 't');
            ApplyArticle(c, v);
            AdjustIndirectObject(c, v, '5');
            Reflexive(v);
            // The word before already asks for case 5, so no "by" or "in" is added. Article and
            // reflexive have been dealt with by then.
            if (v >= 2 && In(Class(v - 1), "sea") && P(v - 1, 6) == '5')
                return;
            if (In(P(v, 7), platform::oem866("пu").data())) {
                Prefix(v, "in");
            } else {
                Prefix(v, "by");
                SetEntryPos(c, v, 24, 'p');
            }
            return;
        }
        if (Agrees(v, '3', 3)) {
            ApplyArticle(c, v);
            Reflexive(v);
            Prefix(v, "to");
            SetEntryPos(c, v, 24, 'p');
            return;
        }
        if (!(Class(v - 1) == 'a' && P(v - 1, 5) == 'q')) {
            ApplyArticle(c, v);
            Reflexive(v);
        }
    }

    void GenitiveOnly(int v) {
        const char p1 = P(v, rupair::kCodeFeature);
        const char p5 = P(v, 5);
        if (v == 1) {
            // This test precedes the plural test because л is in that set too. Entry 1 has no noun
            // before it to depend on, so it gets no "of".
            if (Single(v) && p5 == kLe && p1 == kLe) {
                AtHome(v);
            } else if (In(p1, platform::oem866("люdsbip").data())) {
                Plural(v);
                ApplyArticle(c, v);
            } else {
                if (p5 == kLe && Single(v))
                    AtHome(v);
                ApplyArticle(c, v);
            }
            return;
        }
        const int p = v - 1;
        // The word before governs the genitive itself, so "of" would be one word too many. After a
        // comparative adverb the English link is "than" instead.
        if (P(p, 6) == '2') {
            if (In(p1, platform::oem866("люsid").data()))
                SetEntryPos(c, v, rupair::kCodeFeature, '2');
            if (Class(p) == 'd') {
                if (P(p, rupair::kCodeFeature) == 'x') {
                    if (IsHMarkedCode(ItemCode(c, LastItemOf(c, v) + 1)) ||
                        In(p5, platform::oem866("ъю1y").data()))
                        Prefix(v, "than");
                } else if (P(p, 7) == 'c') {
                    Prefix(v, "than");
                }
            }
            return;
        }
        if (Class(p) == '0' || Class(p) == '7') {
            GenitiveRule(v);
            return;
        }
        if (Class(p) == 'd' && P(p, 7) == 'c') {
            ApplyArticle(c, v);
        } else if (In(p1, platform::oem866("люsd").data())) {
            if (Single(v) && p5 == kLe && p1 == kLe) {
                AtHome(v);
            } else {
                Plural(v);
                ApplyArticle(c, v);
            }
        } else if (!(Class(p) == 'a' && P(p, 5) == 'q') && Class(p) != 'j') {
            // What remains is a genitive hanging on an earlier word, which takes "of" unless a 'j'
            // entry or an adjective with 'q' in position 5 stands before it.
            GenitiveRule(v);
        }
    }

    SynthesisContext &c;
    const ClauseComplements &w;
    const char *groupCode;
    const char *subjectCode;
};

} // namespace

void CompleteClauseComplements(SynthesisContext &context, const ClauseComplements &clause) {
    if (context.workArea == nullptr)
        return;
    Walk(context, clause).Run();
}

} // namespace regenmod
