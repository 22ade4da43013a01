// Words in -ing (class 'g'): the readings they can take, the kinds with
// rules of their own ("being", "having", "following", "according",
// "during"...) and the comma rule of a clause that opens with such a word.
#include "rule_counter.h"
#include "wordclass/g_readings.h"
#include "wordclass/handlers.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Chooses one reading for a word in -ing, rewrites its code, variants and text to fit, and reports
// the resolved class to the caller. HandleClassG dispatches on the feature code: '1' and '6' look
// ahead for a verb and may commit a group of several items, the short kinds settle on one item,
// and the rest go to the general chain. The handlers share W (the word), P (the item before it)
// and V (the verb) through the view, so P and V must be set before a reading or commit that uses
// them. CommaBeforeGRule applies the same readings to a clause opener.
constexpr auto kAt = platform::oem866("при ");
// Same word as kAt in the form Text takes, closed by '#'. kAt ends in a blank because it is put in
// front of an existing text.
constexpr auto kAtText = platform::oem866("при#");
constexpr auto kThen = platform::oem866("затем#");
constexpr auto kAfter = platform::oem866("после");
constexpr auto kIf = platform::oem866("если");
constexpr auto kBeing = platform::oem866("будучи");
constexpr auto kBeStem = platform::oem866("б");
constexpr auto kBeingStem = platform::oem866("яв");
constexpr auto kHaveStem = platform::oem866("име");
constexpr auto kJustNow = platform::oem866("только что#");
constexpr auto kNotText = platform::oem866("не#");
constexpr auto kNotSuffix = platform::oem866(" не#");
constexpr auto kNotPrefix = platform::oem866("не ");
constexpr auto kSoAsNotTo = platform::oem866("чтобы не#");
constexpr auto kInsteadOf = platform::oem866("вместо того, чтобы#");
constexpr auto kWhen = platform::oem866("когда#");
constexpr auto kThatTo = platform::oem866("т&, чтобы#");
constexpr auto kThatWhat = platform::oem866("т&, что#");
constexpr auto kLocation = platform::oem866("нахождени#на#");
// The parts between '&' and '#' match the slots filled by SetForm in order: "име" has slot 0 (634,
// 21), "необходимость" slot 1 (fixed text) and "необходимост" slot 2 (12, 1). Changing the number
// of parts means changing those calls too.
constexpr auto kNeed = platform::oem866("име&необходимость#необходимост#");

// A Latin and a Cyrillic letter, each a single byte in code page 866, so In can compare them with
// one code position.
constexpr auto kLOrA8 = platform::oem866("lи");

// The result can be null, and each caller here tests it before writing.
SentenceItem *Item(GView &v, int k) {
    return WritableItem(v.context, k);
}

// Paradigm and form are written as a pair. The slot is not checked against the array size; callers
// pass 0 to 2.
void SetForm(GView &v, int k, int slot, std::int16_t paradigm, std::int16_t form) {
    if (SentenceItem *it = Item(v, k)) {
        it->paradigms[slot] = paradigm;
        it->forms[slot] = form;
    }
}

// Changes the form in slot 0 alone; its paradigm stays, so the number must suit the variant
// already selected.
void SetFirstForm(GView &v, int k, int form) {
    if (SentenceItem *it = Item(v, k))
        it->forms[0] = static_cast<std::int16_t>(form);
}

int FirstForm(const GView &v, int k) {
    return ReadItem(v.context, k).forms[0];
}

// Leader and item are both W, which makes an entry of one word. The code is read at the moment of
// the call, so all changes to it must come first.
void CommitW(GView &v) {
    CommitItem(v.context, ReadItem(v.context, v.i).code, v.i, v.i);
}

void SetNounMarks(GView &v) {
    // A following pronoun loses its relative mark.
    if (v.Next(kCodeClass) == 'm')
        v.Set(v.i + 1, 5, '0');
}

void ConjunctionAfter(GView &v) {
    if (v.X(9) == 'c' && v.At(2, kCodeClass) == platform::oem866("п")[0])
        v.Set(v.i + 2, kCodeClass, 'j');
}

} // namespace

// ---- the readings ----------------------------------------------------------

void TakeGerundNounReading(GView &v) {
    // Tested before AdoptSecondaryCode, which may change the code that position 9 is read from.
    if (v.At(2, kCodeClass) == platform::oem866("п")[0] && v.X(9) == 'c')
        v.Set(v.i + 2, kCodeClass, 'j');
    AdoptSecondaryCode(v.context, v.i);
    // Class and feature are set after the secondary code is adopted, so that they hold whatever it
    // brought.
    v.Set(v.i, kCodeClass, 'n');
    v.Set(v.i, kCodeFeature, 'g');
    // The caller is told 'u' although the item's own class is 'n'; this keeps the gerund noun
    // apart from the plain noun, which reports 'n'.
    v.Resolved('u');
    // The readings split the variants by paradigm range: 0 to 300 for nouns, 300 to 400 for
    // adjective-like forms and 400 to 800 for verbs.
    v.Keep(v.i, 0, 300);
    SetNounMarks(v);
}

void TakeParticipleReading(GView &v) {
    // These two features use adjective-like variants directly. Others are built from the verb's
    // variants, whose group markers then have to be resolved.
    if (In(v.X(kCodeFeature), "f3")) {
        v.Keep(v.i, 300, 400);
    } else {
        v.Keep(v.i, 400, 800);
        ResolveGroupMarkers(v.context, v.i, '1');
    }
    v.Set(v.i, kCodeClass, 'a');
    AdoptSecondaryCode(v.context, v.i);
    v.Resolved('a');
}

void TakeNounOrParticipleReading(GView &v) {
    // Features 'p' and 'f' do not get a noun reading here, so a caller may end up with resolved
    // class 'a' instead of 'n'.
    if (In(v.X(kCodeFeature), "pf")) {
        TakeParticipleReading(v);
        return;
    }
    AdoptSecondaryCode(v.context, v.i);
    v.Set(v.i, kCodeFeature, 'n');
    v.Set(v.i, kCodeClass, 'n');
    v.Resolved('n');
    v.Keep(v.i, 0, 300);
}

void TakeVerbalReading(GView &v) {
    // The three verbal readings differ in the marker mode, and this one alone also adjusts the
    // items that follow W.
    v.Keep(v.i, 400, 800);
    v.Resolved('g');
    ResolveGroupMarkers(v.context, v.i, ' ');
    SetNounMarks(v);
    ConjunctionAfter(v);
}

void TakeVerbalReading1(GView &v) {
    v.Keep(v.i, 400, 800);
    v.Resolved('g');
    ResolveGroupMarkers(v.context, v.i, '1');
}

void TakeVerbalReading2(GView &v) {
    v.Keep(v.i, 400, 800);
    v.Resolved('g');
    ResolveGroupMarkers(v.context, v.i, '2');
}

void TakePrepositionalGerundReading(GView &v) {
    v.Set(v.i, kCodeFeature, 'g');
    v.Resolved('d');
    v.Keep(v.i, 0, 300);
    if (SentenceItem *it = Item(v, v.i)) {
        // Joined in a separate buffer because the item's text is both a source and the target; the
        // extra byte is for the terminator.
        char joined[kItemTextLength + 1];
        rupair::ConcatStrings(kAt.data(), it->text, joined, kItemTextLength);
        rupair::CopyString(joined, it->text, kItemTextLength);
        // Moves the noun to the case that "при" governs: a first form of 1 becomes 6.
        it->forms[0] = static_cast<std::int16_t>(it->forms[0] + 5);
    }
    SetNounMarks(v);
    ConjunctionAfter(v);
}

void TakeFiniteVerbReading(GView &v) {
    v.Keep(v.i, 400, 800);
    char *code = v.Ws().gVerbCode.data();
    // The code is built afresh in the workspace: '0' characters throughout, then a terminator, so
    // the buffer needs kCodeLength + 1 bytes.
    std::memset(code, '0', kCodeLength);
    code[kCodeLength] = 0;
    code[kCodeClass] = 'i';
    const int p = v.P();
    // P is optional. A verb before W is marked at positions 11 and 18, any other item at position
    // 5.
    if (p > 0) {
        if (In(v.C(p, kCodeClass), "vi")) {
            v.Set(p, 11, 'h');
            v.Set(p, 18, 't');
        } else {
            v.Set(p, 5, platform::oem866("д")[0]);
        }
    }
    // The features are taken from W's present code, so this has to run before the new code is
    // copied over it.
    CopyVerbFeatures(v.context, code, v.i);
    if (SentenceItem *it = Item(v, v.i))
        std::memcpy(it->code, code, kCodeLength);
    AdjustGroupFormCodes(v.context, v.i, -19);
    v.Resolved('i');
}

void TakeAdverbialParticipleReading(GView &v) {
    const int w = v.i;
    const int n = v.N();
    v.Keep(w, 400, 800);
    // '1' is the fallback. The tests on following items check w + 1 and w + 2 against n first, so
    // the codes they compare belong to this chunk.
    char mode = '1';
    if (w + 1 <= n && v.Next(kCodeClass) == platform::oem866("п")[0])
        mode = '3';
    else if (NextBreaksGroup(v.context, w) == 0 || (w + 1 <= n && In(v.Next(kCodeClass), "jmc,")) ||
             (w + 1 <= n && v.Next(kCodeClass) == '=' && w + 2 <= n &&
              In(v.At(2, kCodeClass), "vy")) ||
             (w + 1 <= n && v.Next(kCodeFeature) == 's'))
        mode = ' ';
    ResolveGroupMarkers(v.context, w, mode);
    v.Set(w, kCodeFeature, 'g');
    AdjustGroupFormCodes(v.context, w, -10);
    v.Resolved('e');
    if (v.Prev(kCodeClass) == 'd' && v.Prev(8) == 't')
        v.Text(w - 1, kThen.data());
    if (v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'd')
        v.Set(w - 1, 4, '0');
    // A comma is added only when at least two items stand between the clause start and W. With Sg
    // = 0 and W = 5, adverbs at 3 and 4 move the comma in front of item 3; with W = 2 there is
    // none.
    if (v.Sg() + 2 < w) {
        int x = w;
        if (v.Prev(kCodeClass) == 'd')
            x = v.At(-2, kCodeClass) == 'd' ? w - 2 : w - 1;
        AddCommaBeforeItem(v.context, x, v.Sg());
    }
    ConjunctionAfter(v);
}

// ---- tests -----------------------------------------------------------------

int HasNounMarks(const TranslationContext &context, int k) {
    // Two independent tests, the second reading the marks of a 'y' at positions 17 and 18. The
    // result is 0 to 2, and 2 needs a 'y' whose feature is '8'.
    static constexpr auto kNounEndings = platform::oem866("iгxл");
    const auto c = [&](int p) { return CodeAt(context, k, p); };
    int points = 0;
    if ((c(0) == 'n' || c(1) == '8') && c(2) != 'b' &&
        (In(c(5), "8c") || In(c(6), kNounEndings.data())))
        ++points;
    if (c(0) == 'y' && (In(c(17), "8c") || In(c(18), kNounEndings.data())))
        ++points;
    return points;
}

int IsVerbOrSentenceMark(const TranslationContext &context, int k) {
    // The item before can cancel the answer: an 'x' after 't', 's', 'a' or '0' does not count, nor
    // does a 'v' after '='.
    const unsigned char c0 = CodeAt(context, k, kCodeClass);
    return In(c0, ".:") || (c0 == 'x' && !In(CodeAt(context, k - 1, kCodeClass), "tsa0")) ||
                   (c0 == 'v' && CodeAt(context, k - 1, kCodeClass) != '=')
               ? 1
               : 0;
}

int IsPronounAfterVerb1(const TranslationContext &context, int k) {
    // The test of k comes first because the item at k - 1 is read.
    return k > 0 && CodeAt(context, k, kCodeClass) == 'm' && CodeAt(context, k, 6) == 'r' &&
                   In(CodeAt(context, k - 1, kCodeClass), "vi") && CodeAt(context, k - 1, 19) == '1'
               ? 1
               : 0;
}

int IsVerbOrPH(const TranslationContext &context, int k) {
    return In(CodeAt(context, k, kCodeClass), "v.") ||
                   (CodeAt(context, k, kCodeClass) == 'p' &&
                    CodeAt(context, k, en::preposition::kIdentity) == 'h')
               ? 1
               : 0;
}

// ---- kinds with rules of their own -----------------------------------------

namespace {

void MarkBeing(GView &v, unsigned char kind) {
    // The class is left alone. Position 13 matters later: KindBeing takes 'r' there to mean that W
    // carries the verb itself.
    v.Set(v.i, kCodeFeature, kind);
    v.Set(v.i, 8, 's');
    v.Set(v.i, 11, 't');
    v.Set(v.i, 13, 'r');
}

// The adverb or negation between P and W joins the verb's text.
void JoinIntoVerb(GView &v, int p) {
    const int v0 = v.V();
    char join[kItemTextLength + 1] = {};
    // Only the item right after P is looked at. If it is neither an adverb nor a negation, for
    // example W itself, nothing is joined.
    if (v.C(p + 1, kCodeClass) == 'd')
        rupair::CopyString(TextOf(v.context, p + 1), join, kItemTextLength);
    else if (v.C(p + 1, kCodeClass) == 'f')
        rupair::CopyString(kNotText.data(), join, kItemTextLength);
    else
        return;
    SentenceItem *verb = Item(v, v0);
    if (verb == nullptr)
        return;
    const std::size_t length = std::strlen(join);
    // The closing '#' turns into the blank between the words: "не#" before a verb text gives "не "
    // and then the verb. The joined item is left with "#" so that its word is not given twice.
    if (length > 0)
        join[length - 1] = ' ';
    char joined[kItemTextLength + 1];
    rupair::ConcatStrings(join, verb->text, joined, kItemTextLength);
    rupair::CopyString(joined, verb->text, kItemTextLength);
    v.Text(p + 1, "#");
}

// " не" before the item's closing '#'.
void AddNegation(GView &v, int k) {
    SentenceItem *it = Item(v, k);
    if (it == nullptr)
        return;
    const std::int16_t length = static_cast<std::int16_t>(std::strlen(it->text));
    // The old '#' has to go before the suffix brings a new one: "только что#" becomes "только что
    // не#".
    if (length > 0)
        rupair::DeleteChars(it->text, static_cast<std::int16_t>(length - 1), 1);
    char joined[kItemTextLength + 1];
    rupair::ConcatStrings(it->text, kNotSuffix.data(), joined, kItemTextLength);
    rupair::CopyString(joined, it->text, kItemTextLength);
}

// W and V as one group: the entries of the items between P and W go, W is
// committed led by P and V with a joined verb code led by W.
void GroupCommit(GView &v, int p) {
    const int w = v.i;
    const int verb = v.V();
    // Must run before the commits, since it removes the latest entries. With P = 2 and W = 4, one
    // entry goes, that of item 3.
    DropLatestEntries(v.context, w - p - 1);
    CommitItem(v.context, ReadItem(v.context, w).code, p, w);
    char *code = v.Ws().gVerbCode.data();
    std::memset(code, '0', kCodeLength);
    code[kCodeLength] = 0;
    CopyVerbFeatures(v.context, code, verb);
    // Class and marks are written after CopyVerbFeatures so that the copied features cannot
    // replace them.
    code[kCodeClass] = 'i';
    code[kCodeFeature] = 'j';
    code[2] = 'g';
    code[3] = static_cast<char>(platform::oem866("щ")[0]);
    CommitItem(v.context, code, w, verb);
    // The caller's walk resumes from V, so the items up to V are not handled a second time.
    v.walkTo = static_cast<std::int16_t>(verb);
}

void VerbOnlyCommit(GView &v, int p) {
    const int verb = v.V();
    // W gets no entry of its own here; V is attached straight to P, and what W expressed has to be
    // in V's form by now.
    DropLatestEntries(v.context, v.i - p - 1);
    CommitItem(v.context, ReadItem(v.context, verb).code, p, verb);
    v.walkTo = static_cast<std::int16_t>(verb);
}

// V past a negation, then past an adverb ("just", "already").
void FindVerbAfter(GView &v) {
    // With W = 3, a negation at 4 and an adverb at 5, V is 6. The item found is not tested, so
    // callers check its class.
    int verb = v.i + 1;
    if (v.C(verb, kCodeClass) == 'f')
        ++verb;
    if (v.C(verb, kCodeClass) == 'd' || In(v.C(verb, kCodeFeature), "9l")) {
        v.Keep(verb, 219, 222);
        v.Keep(verb, 31000, 32001);
        // Words matched by feature '9' or 'l' become adverbs, which lets later steps treat them
        // like the others.
        v.Set(verb, kCodeClass, 'd');
        if (v.C(verb, 4) == '1')
            v.Text(verb, kJustNow.data());
        ++verb;
    }
    v.SetV(verb);
}

void VerbForms(GView &v, char mode, int rewrite) {
    // The selected form code is returned through out, which this helper discards.
    char out = 0;
    SelectGroupsByVerbForm(v.context, v.V(), mode, rewrite, out);
}

bool Governs(const GView &v, int p) {
    return In(v.C(p, kCodeFeature), kLOrA8.data()) || v.C(p, kCodeClass) == 'p' || v.C(p, 2) == 'r';
}

// Kind '1', the forms of "be". Answers true when W goes on to the general
// chain.
bool KindBeing(GView &v) {
    const int w = v.i;
    FindVerbAfter(v);
    int verb = v.V();
    // With one of these classes after it W is an auxiliary; otherwise it is a full word and is
    // handled from the clause start test down.
    if (In(v.C(verb, kCodeClass), "eza")) {
        int p = w - 1;
        v.SetP(p);
        // Nothing stands before W. It is committed alone as "будучи", and walkTo stays on W, so V
        // is still to be walked.
        if (p < 1) {
            v.Fixed(w, kBeing.data());
            MarkBeing(v, 'g');
            if (v.C(verb, 15) == 'x' || v.C(verb, kCodeClass) == 'a') {
                v.Keep(verb, 300, 400);
            } else {
                v.Keep(verb, 400, 800);
                VerbForms(v, ' ', 0);
                SetFirstForm(v, verb, 73);
            }
            CommitW(v);
            return false;
        }
        if (v.C(p, kCodeClass) == 'd') {
            // A negation held in the adverb's code has no item of its own, so it is written into
            // the adverb's text.
            if (v.C(p, 2) == 'f')
                AddNegation(v, p);
            --p;
        }
        if (p > 0 && v.C(p, kCodeClass) == 'f')
            --p;
        // Stored again because p may have moved past an adverb and a negation.
        v.SetP(p);
        if (p >= 1 && Governs(v, p)) {
            v.Fixed(w, "@");
            SelectVariantsByParadigm(v.context, p, 31000, 32001,
                                     v.C(p, kCodeFeature) == 'l' ? '1' : ' ');
            v.Keep(verb, 400, 800);
            VerbForms(v, '1', 1);
            ResolveGroupMarkers(v.context, verb, 'z');
            JoinIntoVerb(v, p);
            if (v.C(verb, kCodeClass) == 'a') {
                SetItemTranslation(v.context, w, 729, 2, kBeStem.data());
                MarkBeing(v, 'g');
                // From here V() is W, and GroupCommit will use it, while the local verb still
                // names the adjective.
                v.SetV(w);
            } else {
                if (In(v.C(p, kCodeFeature), kLOrA8.data())) {
                    SetFirstForm(v, verb, 104);
                    v.Set(p, kCodeClass, 'd');
                } else {
                    SetFirstForm(v, verb, 100);
                }
                // Adds 1000 to the form just chosen, so 104 becomes 1104 and 100 becomes 1100.
                // KindHaving uses the same base numbers without this step.
                SetFirstForm(v, verb, FirstForm(v, verb) + 1000);
            }
            if (v.Prev(4) == 'm' && v.Prev(kCodeClass) == 'p') {
                v.Text(w - 1, kSoAsNotTo.data());
                AddCommaBeforeItem(v.context, w - 1, v.Sg());
                // If this item is P, its class is no longer 'p', so the class tests on P below
                // fail and its new text stays.
                v.Set(w - 1, kCodeClass, 'd');
            }
            if (v.C(p, 4) == platform::oem866("ы")[0] && v.C(p, kCodeClass) == 'p') {
                v.Text(p, kInsteadOf.data());
                // W is blanked only if it does not carry the verb itself.
                if (v.X(13) != 'r')
                    v.Fixed(w, "@");
            } else if (v.C(p, 4) == 'd' && v.C(p, kCodeClass) == 'p') {
                v.Text(p, kWhen.data());
                v.Set(p, kCodeClass, 'd');
            } else if (v.C(p, 2) == 'r' || v.C(p, kCodeClass) == 'p') {
                // W holds the verb, so it is committed alone and the group commit below is
                // skipped.
                if (v.X(13) == 'r') {
                    if (v.C(p, 4) == platform::oem866("ц")[0]) {
                        v.Text(p, kSoAsNotTo.data());
                    } else {
                        v.Text(p, "#");
                        v.Fixed(w, kBeing.data());
                    }
                    AddCommaBeforeItem(v.context, p, v.Sg());
                    v.Set(p, kCodeClass, 'd');
                    CommitW(v);
                    return false;
                }
                if (v.C(p, 4) == platform::oem866("ц")[0]) {
                    v.Text(w, kThatTo.data());
                } else {
                    v.Text(w, kThatWhat.data());
                    SetFirstForm(v, v.V(), 104);
                }
                // Two forms for the two parts of the text: the pronoun stem before '&' is
                // inflected, and the conjunction after it is fixed text.
                SetForm(v, w, 0, 355, 14);
                SetForm(v, w, 1, kFixedTextParadigm, 0);
                v.Template(w, "m00ec000000000");
            }
            GroupCommit(v, p);
            return false;
        }
        // No governing word before W: it becomes a participle from the stem "яв", and the
        // adjective after it is left for the walk.
        if (v.C(verb, kCodeClass) == 'a') {
            SetItemTranslation(v.context, w, 610, 1021, kBeingStem.data());
            MarkBeing(v, '0');
            CommitW(v);
            return false;
        }
        if (v.C(verb, 15) == 'x') {
            v.Keep(verb, 300, 400);
        } else {
            v.Keep(verb, 400, 800);
            VerbForms(v, ' ', 0);
            SetFirstForm(v, verb, 73);
        }
        // W loses its text and V takes over as a participle of class 'e'; just V is committed, and
        // the walk goes on from it.
        v.Set(w, kCodeFeature, '1');
        v.Text(w, "#");
        v.Set(verb, kCodeClass, 'e');
        VerbOnlyCommit(v, p);
        return false;
    }
    // Also true after a single opening adverb, because HandleClassG has moved the clause start by
    // one.
    if (w == v.Sg() + 1) {
        v.Fixed(w, kBeing.data());
        MarkBeing(v, 'g');
        CommitW(v);
        return false;
    }
    if (v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'd') {
        v.Text(w - 1, kAtText.data());
        v.Set(w - 1, 4, '0');
        v.Set(w - 1, 3, '5');
    } else if (v.Next(kCodeClass) == 'p' && v.Next(4) != 'h') {
        v.Text(w, kLocation.data());
        SetForm(v, w, 0, 2, 1);
        SetForm(v, w, 1, 619, 1021);
    } else {
        // The item before W decides between an attribute ("яв") and a verb form built on "б",
        // which also makes W the current V.
        if (v.Prev(5) != platform::oem866("ф")[0] && v.Prev(5) != '+' &&
            v.Prev(11) != platform::oem866("т")[0] && v.Prev(6) != '\'') {
            SetItemTranslation(v.context, w, 610, 1021, kBeingStem.data());
            MarkBeing(v, '0');
        } else {
            SetItemTranslation(v.context, w, 729, 2, kBeStem.data());
            v.Set(w, kCodeFeature, '0');
            v.Set(w, kCodeClass, 'i');
            v.Set(w, 15, 's');
            v.Set(w, 18, 't');
            v.Set(w, 13, 'r');
            v.SetV(w);
        }
        CommitW(v);
        return false;
    }
    // Two branches lead here, the one for "при" and the one for "нахождени"; the others have
    // committed W and returned.
    v.Set(w, kCodeFeature, '0');
    v.Set(w, 8, 's');
    v.Set(w, 11, 't');
    return true;
}

// Kind '6', the forms of "have". Answers true when W goes on to the general
// chain.
bool KindHaving(GView &v) {
    const int w = v.i;
    FindVerbAfter(v);
    const int verb = v.V();
    // Class 'a' is not accepted here, unlike in KindBeing. W is then a full verb and goes on to
    // the general chain.
    if (!In(v.C(verb, kCodeClass), "ez")) {
        if (v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'd') {
            v.Text(w - 1, kAtText.data());
            v.Set(w - 1, 4, '0');
            v.Set(w - 1, 3, '5');
        }
        if (v.Next(kCodeClass) == '=') {
            v.Text(w, kNeed.data());
            SetForm(v, w, 0, 634, 21);
            SetForm(v, w, 1, kFixedTextParadigm, 0);
            SetForm(v, w, 2, 12, 1);
            v.Set(w, 4, 'd');
        }
        v.Set(w, kCodeFeature, '0');
        return true;
    }
    // V can itself be a form of "have" or "be"; it gets a stem and form before the steps below
    // select and shift its forms.
    if (v.C(verb, kCodeFeature) == '6') {
        SetItemTranslation(v.context, verb, 634, 7, kHaveStem.data());
        v.Set(verb, 11, 't');
        v.Set(verb, 8, 't');
    }
    if (v.C(verb, kCodeFeature) == '1') {
        SetItemTranslation(v.context, verb, 729, 7, kBeStem.data());
        v.Set(verb, 11, 't');
        v.Set(verb, 8, 's');
    }
    int p = w - 1;
    v.SetP(p);
    if (p < 1) {
        v.Keep(verb, 400, 800);
        VerbForms(v, '1', 0);
        ResolveGroupMarkers(v.context, verb, ' ');
        // Both shifts lead to the same group of forms: a first form of 7 becomes 109, and so does
        // 101. The comma case at the end sets 109 directly.
        AdjustGroupFormCodes(v.context, verb, FirstForm(v, verb) < 101 ? 102 : 8);
        v.Fixed(w, "@");
        v.Set(verb, kCodeFeature, 'g');
        v.Set(verb, kCodeClass, 'g');
        VerbOnlyCommit(v, p);
        return false;
    }
    if (v.C(p, kCodeClass) == 'd' || v.C(p, kCodeFeature) == '9') {
        v.Keep(p, 31000, 32001);
        ResolveGroupMarkers(v.context, verb, ' ');
        v.Set(verb, kCodeClass, 'd');
        if (v.C(p, 2) == 'f')
            AddNegation(v, p);
        --p;
        if (v.C(p, kCodeClass) == 'f')
            --p;
        v.SetP(p);
    }
    if (p > 0 && Governs(v, p)) {
        v.Fixed(w, "@");
        VerbForms(v, '1', 1);
        ResolveGroupMarkers(v.context, verb, ' ');
        JoinIntoVerb(v, p);
        // A default that holds for a plain preposition; the cases below replace it with 104 or
        // 109.
        SetFirstForm(v, verb, 100);
        if (v.C(p, kCodeFeature) == 'l') {
            v.Keep(p, 31000, 32001);
            if (v.C(p, 2) == 'f') {
                // The negation moves from P to the verb: the mark is cleared and "не " is put in
                // front of V's text.
                v.Set(p, 2, '0');
                if (SentenceItem *it = Item(v, verb)) {
                    char joined[kItemTextLength + 1];
                    rupair::ConcatStrings(kNotPrefix.data(), it->text, joined, kItemTextLength);
                    rupair::CopyString(joined, it->text, kItemTextLength);
                }
            }
        } else {
            v.Drop(p, 31000, 32001);
        }
        if (In(v.C(p, kCodeFeature), kLOrA8.data())) {
            v.Set(p, kCodeClass, 'd');
            // With 'k' at position 6, P loses its word and V takes form 109; otherwise V takes
            // 104.
            if (v.C(p, 6) == 'k') {
                v.Text(p, "@#");
                SetFirstForm(v, verb, 109);
            } else {
                SetFirstForm(v, verb, 104);
            }
        }
        if (v.Prev(4) == 'm' && v.Prev(kCodeClass) == 'p') {
            v.Text(w - 1, kSoAsNotTo.data());
            v.Set(w - 1, kCodeClass, 'd');
        }
        // Tested before the general preposition case, which would match the same P and give W a
        // pronoun text.
        if (v.C(p, 4) == platform::oem866("ы")[0] && v.C(p, kCodeClass) == 'p') {
            v.Text(p, kInsteadOf.data());
            v.Fixed(w, "@");
            v.Set(w, kCodeClass, 'd');
        } else if (v.C(p, 4) == 'd' && v.C(p, kCodeClass) == 'p') {
            v.Text(p, kWhen.data());
            SetFirstForm(v, verb, 104);
            v.Set(p, kCodeClass, 'd');
        } else if (v.C(p, 2) == 'r' || v.C(p, kCodeClass) == 'p') {
            // Here P keeps only "не" and V takes form 109. Other governing words make W the
            // pronoun "т" with ", что" and V takes 104.
            if (v.C(p, 4) == platform::oem866("ц")[0]) {
                v.Text(p, kNotText.data());
                v.Set(w, kCodeClass, 'd');
                v.Set(w, 8, '0');
                SetFirstForm(v, verb, 109);
            } else {
                v.Text(w, kThatWhat.data());
                SetFirstForm(v, verb, 104);
                SetForm(v, w, 0, 355, 14);
                SetForm(v, w, 1, kFixedTextParadigm, 0);
                v.Template(w, "m00ec000000000");
            }
        }
        GroupCommit(v, p);
        return false;
    }
    v.Keep(verb, 400, 800);
    VerbForms(v, '1', 1);
    ResolveGroupMarkers(v.context, verb, ' ');
    v.Fixed(w, "");
    // After a comma V gets the form used for a clause opener, otherwise form 47. In both cases W
    // is left out and V is committed under P.
    if (v.C(p, kCodeClass) == ',') {
        SetFirstForm(v, verb, 109);
        v.Set(verb, kCodeFeature, 'g');
    } else {
        SetFirstForm(v, verb, 47);
    }
    v.Set(verb, kCodeClass, 'g');
    VerbOnlyCommit(v, p);
    return false;
}

// The short kinds; true when W goes on to the general chain.
bool ShortKind(GView &v, unsigned char kind) {
    const int w = v.i;
    // False means that the reading is complete but not committed: HandleClassG commits W for these
    // kinds, whereas KindBeing and KindHaving make their own entries.
    switch (kind) {
    // Three outcomes: adjective-like by what stands before W, a noun before ':', 'v' or 'i', and
    // the preposition "после" for the rest. The first also turns into a noun when ':', 'v' or 'p'
    // follows.
    case 's':
        if (In(v.Prev(kCodeClass), "tap") ||
            (!In(v.Next(kCodeClass), "tas0") &&
             ((In(v.Prev(kCodeClass), "vi") && v.Prev(18) != 'i') || w == v.Sg() + 1))) {
            v.Set(w, kCodeClass, 'a');
            v.Drop(w, 31999, 32001);
            if (In(v.Next(kCodeClass), ":vp")) {
                v.Template(w, "n00ec000000");
                SetFirstForm(v, w, 34);
            }
        } else if (In(v.Next(kCodeClass), ":vi")) {
            v.Template(w, "n00ec000000");
            v.Set(w, 10, 0);
            v.Drop(w, 31999, 32001);
            SetFirstForm(v, w, 34);
        } else {
            v.Set(w, kCodeClass, 'p');
            v.Set(w, 3, '1');
            v.Fixed(w, kAfter.data());
        }
        return false;
    case 'g':
        v.Set(w, kCodeClass, 'p');
        // Position 21 of W's own code supplies the value for position 3.
        v.Set(w, 3, v.X(21));
        v.Keep(w, 31999, 32001);
        return false;
    case 'z':
        TakeNounOrParticipleReading(v);
        return false;
    case 'd':
        if (In(v.Prev(kCodeClass), "vi") && In(v.Prev(11), "ymgz")) {
            // P has to be set first, because the finite reading marks the verb found there.
            v.SetP(w - 1);
            TakeFiniteVerbReading(v);
        } else if (v.Prev(kCodeClass) == ',' || w == v.Sg() + 1) {
            TakeAdverbialParticipleReading(v);
        } else {
            TakeVerbalReading(v);
        }
        return false;
    case 'c':
        if (v.Next(kCodeClass) == 'm' || v.Next(kCodeClass) == platform::oem866("п")[0] ||
            (v.Next(kCodeClass) == 'd' && v.Next(4) == 't')) {
            v.Template(w, "j0000000");
            SetItemTranslation(v.context, w, kFixedTextParadigm, 1, kIf.data());
        } else if (v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'd') {
            TakeAdverbialParticipleReading(v);
        } else {
            // Feature 'r' replaces 'c' before W enters the general chain.
            v.Set(w, kCodeFeature, 'r');
            return true;
        }
        return false;
    case '3':
        // A noun after W counts only if its case mark is neither 'L' nor 'C' and position 2 is not
        // 'b'.
        if ((v.Next(kCodeClass) == 'n' && !In(v.Next(kCodeCaseMark), "LC") && v.Next(2) != 'b') ||
            v.Next(kCodeFeature) == '8' ||
            (w > 1 && v.Prev(kCodeClass) == 'd' && v.Prev(3) == 'd')) {
            TakeParticipleReading(v);
            return false;
        }
        return true;
    default:
        return true;
    }
}

} // namespace

void HandleClassG(TranslationContext &context, std::int16_t &i, char &resolvedClass,
                  int clauseStart, std::int16_t &lastVerbItem) {
    GView v{{context, i, clauseStart, &lastVerbItem}, &resolvedClass, lastVerbItem, i, 0};
    ClauseWorkspace &ws = context.clause;
    ws.gClauseStart = static_cast<std::int16_t>(clauseStart);
    // An adverb that opens the clause is not counted. With clauseStart = 0, an adverb at 1 and W
    // at 2, the start becomes 1, and tests for W == Sg() + 1 hold.
    if (i > 1 && v.Prev(kCodeClass) == 'd' && i == ws.gClauseStart + 2)
        ++ws.gClauseStart;
    // Kept in a local because the handlers overwrite the feature code.
    const unsigned char kind = v.X(kCodeFeature);
    CountRule(RuleFamily::kClassG, kind);
    bool general = false;
    if (kind == '1') {
        general = KindBeing(v);
    } else if (kind == '6') {
        general = KindHaving(v);
    } else if (In(kind, "sgzdc3")) {
        general = ShortKind(v, kind);
        if (!general)
            CommitW(v);
    } else {
        general = true;
    }
    // Reached by kinds without rules of their own and by handlers that answered true, which have
    // not committed W.
    if (general)
        RunGeneralGChain(v);
    // Both results go back through the references: i moves on to V if a group was committed, and
    // the last verb returns to its value on entry unless a new one was recorded.
    i = v.walkTo;
    lastVerbItem = v.newLastVerb != 0 ? v.newLastVerb : v.l0;
}

void CommaBeforeGRule(TranslationContext &context, int c, int clauseStart, char &resolvedClass) {
    const int n = ChunkItemCount(context);
    int g = clauseStart + 1;
    // g is the first item of the clause, or the second when an adverb opens it.
    if (clauseStart + 1 <= n && CodeAt(context, clauseStart + 1, kCodeClass) == 'd')
        g = clauseStart + 2;
    GView v{{context, g, clauseStart, &context.clause.lastVerbItem}, &resolvedClass, 0, 0, 0};
    const ClauseWorkspace &ws = context.clause;
    const int verbs = ws.verbEntries.count;
    bool openerOnly = false;
    if (verbs == 1) {
        // The index is clamped to the array, and an entry outside the sequence gives item 0
        // instead of a read past the end.
        const int entry = ws.clauseStarts[static_cast<std::size_t>(
            std::min<int>(std::max<int>(ws.clauseCount, 0), kClauseStartCapacity))];
        const int item = entry >= 1 && entry <= kSequenceCapacity
                             ? ws.sequenceItem[static_cast<std::size_t>(entry)]
                             : 0;
        // The clause's one verb does not count as its main verb when the current sub-clause opens
        // with a 'j'.
        openerOnly = CodeAt(context, item, kCodeClass) == 'j';
    }
    if (v.Next(kCodeClass) != ',' && (verbs == 0 || openerOnly)) {
        TakeAdverbialParticipleReading(v);
        return;
    }
    TakeNounOrParticipleReading(v);
    // Runs after the noun or participle reading and replaces its result: if a new group without
    // noun marks follows the comma, the caller gets 'u' instead of 'n' or 'a'.
    if (c + 1 <= n && In(CodeAt(context, c + 1, kCodeClass), "tasnchp=m0yez") &&
        HasNounMarks(context, c + 1) == 0) {
        v.Set(g, kCodeFeature, 'g');
        v.Resolved('u');
        if (g + 1 <= n && v.Next(kCodeClass) == 'm')
            v.Set(g + 1, 5, '0');
    }
}

} // namespace erxlat
