// Words that open a dependent clause or an infinitive group (class 'j'):
// "to", "in order to", "what", "that", "whether"; the clause they open, the
// verb an infinitive joins and the emphatic "it is ... that" construction.
#include "wordclass/class_j.h"

#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>

#include <cstring>

namespace erxlat {

namespace {

// Rewrites one clause-opening item and the items next to it: their class codes, their Russian text
// and the choice among their variants. HandleClassJ tries the infinitive, '=' and KindA8 branches
// as alternatives. A helper that returns true has finished the item, while one that returns false
// lets the later tests go on with whatever codes and text it has left behind. JView carries the
// working item and last verb between the helpers, and they reach the caller only when the handler
// finishes. An item that gets through all the tests normally opens a new clause, unless it already
// stands first in its own.
constexpr auto kBe = platform::oem866("б#");
constexpr auto kHave = platform::oem866("име#");
constexpr auto kDo = platform::oem866("дела#");
constexpr auto kSoThat = platform::oem866("чтобы");
constexpr auto kThat = platform::oem866("т");
constexpr auto kAt = platform::oem866("при#");
constexpr auto kOn = platform::oem866("включен");
constexpr auto kOff = platform::oem866("выключен");
constexpr auto kWhatIs = platform::oem866("что такое");
constexpr auto kWhat = platform::oem866("что");
constexpr auto kOr = platform::oem866("или#");
constexpr auto kWell = platform::oem866("ну");
constexpr auto kWould = platform::oem866("бы");
constexpr auto kAtAllNot = platform::oem866("вовсе не");
constexpr auto kNotStart = platform::oem866("не");
constexpr auto kExactly = platform::oem866("именно");

struct JView : ItemView {
    std::int16_t s2 = 0; // the working item: the last one the handler took
    std::int16_t b = 0;  // the working last verb
    char *resolvedClass = nullptr;
    std::int16_t *coordinatedWordItem = nullptr;
};

// Replaces only the first variant (slot 0) of item k. When WritableItem gives no item, nothing is
// written.
void SetTextAndPair(TranslationContext &context, int k, const char *text, std::int16_t paradigm,
                    std::int16_t form) {
    if (SentenceItem *it = WritableItem(context, k)) {
        rupair::CopyString(text, it->text, kItemTextLength);
        it->paradigms[0] = paradigm;
        it->forms[0] = form;
    }
}

// The callers build the code from zeros, so the quote and case marks have to be brought over from
// the item that ends the group before the commit from lead to item.
void CommitNew(JView &v, char *code, int lead, int item) {
    code[kCodeQuote] = static_cast<char>(v.C(item, kCodeQuote));
    code[kCodeCaseMark] = static_cast<char>(v.C(item, kCodeCaseMark));
    CommitItem(v.context, code, lead, item);
}

// The verb of an infinitive group; false when none follows.
bool InfinitiveGroup(JView &v) {
    const int w = v.i;
    // One class 'd' item may stand between the opener and the verb. With w = 4 and a 'd' at 5, y
    // is 6; without it, y is 5.
    const int y = (v.Next(kCodeClass) == 'd' ? w + 1 : w) + 1;
    // This test comes before any change, so on false the caller can go on with the opener as it
    // was.
    if (!In(v.C(y, kCodeClass), "vyz"))
        return false;
    AddCommaBeforeItem(v.context, w, v.s);
    char code[kCodeLength + 1];
    std::memset(code, '0', kCodeLength);
    code[kCodeLength] = 0;
    code[kCodeClass] = 'i';
    code[kCodeFeature] = 'j';
    int s = w;
    if (v.Next(kCodeClass) == 'd')
        s = w + 1;
    char out = 0;
    const unsigned char y0 = v.C(y, kCodeClass);
    if (y0 == 'v') {
        int placeholder = 0;
        const unsigned char kind = v.C(y, kCodeFeature);
        // Kinds '1' and '6' may be auxiliaries, so the item after them decides. With y = 4 and a
        // class 'z' item at 5, the group ends at 5 and takes its features from there. If no
        // fitting form follows, y is itself the main verb and the group ends at 4. Class 'g'
        // counts as a fitting form for kind '1' only.
        if (kind == '1' || kind == '6') {
            const int z = y + 1;
            s = z;
            const bool verbFollows =
                kind == '1' ? In(v.C(z, kCodeClass), "zge") : In(v.C(z, kCodeClass), "ze");
            if (verbFollows) {
                SelectGroupsByVerbForm(v.context, z, '1', 1, out);
                AdjustGroupFormCodes(v.context, z, 1);
                if (kind == '1' && v.C(z, kCodeClass) != 'g')
                    code[5] = 'a';
                if (kind == '6')
                    code[6] = 'p';
                CopyVerbFeatures(v.context, code, z);
                SetPlaceholderFormCodes(v.context, z, 100);
            } else if (kind == '1') {
                // There is no second verb form to copy features from, so the marks are written by
                // hand and the item gets a full verb with its own paradigm and form in place of
                // its auxiliary reading.
                code[13] = 'r';
                code[15] = 's';
                code[18] = 't';
                s = y;
                SetTextAndPair(v.context, y, kBe.data(), 729, 2);
            } else {
                code[15] = 't';
                code[18] = 't';
                s = y;
                SetTextAndPair(v.context, y, kHave.data(), 634, 2);
            }
        } else if (kind == '5') {
            code[15] = 't';
            code[18] = 't';
            s = y;
            SetTextAndPair(v.context, y, kDo.data(), 634, 2);
        } else {
            // Any other kind is an ordinary verb that supplies its own features. Only this case
            // sets placeholder, which delays its form codes until the group has been committed.
            CopyVerbFeatures(v.context, code, y);
            s = y;
            placeholder = y;
        }
        CommitNew(v, code, w, s);
        if (placeholder != 0)
            SetPlaceholderFormCodes(v.context, placeholder, 100);
        // Both results point at the last item of the group, so the caller resumes after the verb
        // and also remembers it as the latest one.
        v.s2 = static_cast<std::int16_t>(s);
        v.b = static_cast<std::int16_t>(s);
        return true;
    }
    // No auxiliary is involved from here on. Class 'y' is narrowed by paradigm range, the
    // remaining class by verb form, and in both cases the group ends at y itself.
    if (y0 == 'y') {
        SelectVariantsByParadigm(v.context, y, 400, 800, '1');
    } else {
        SelectGroupsByVerbForm(v.context, y, '1', 1, out);
        AdjustGroupFormCodes(v.context, y, 1);
    }
    CopyVerbFeatures(v.context, code, y);
    CommitNew(v, code, w, y);
    v.s2 = static_cast<std::int16_t>(y);
    v.b = static_cast<std::int16_t>(y);
    SetPlaceholderFormCodes(v.context, y, 100);
    return true;
}

// Handles an opener followed by a class '=' item. After a class 'p' item the translation is spread
// over w and w + 1; otherwise w alone carries it. Both paths commit w, and neither opens a clause.
void BeforeParticle(JView &v) {
    const int w = v.i;
    if (v.Prev(kCodeClass) == 'p') {
        if (v.X(kCodeFeature) == 'h')
            SelectVariantsByParadigm(v.context, w, 0, 300, '1');
        // The opener's text has to move to w + 1 before w is overwritten below. In the general
        // case w then holds the paradigm 355 word and w + 1 the old text of w.
        v.Text(w + 1, TextOf(v.context, w));
        // Item codes hold single bytes, so a Cyrillic mark is compared as its code page 866 byte,
        // 0xA1 for this letter. Here the whole meaning sits in one fixed word at w + 1, and both w
        // and the 'p' item before it are blanked.
        if (v.X(kCodeFeature) == platform::oem866("б")[0]) {
            v.Fixed(w, "");
            v.Fixed(w + 1, kSoThat.data());
            v.Fixed(w, "");
            v.Fixed(w - 1, "");
        } else {
            v.Template(w, "mj0ec0000");
            SetItemTranslation(v.context, w, 355, 1, kThat.data());
        }
    } else {
        if (v.X(kCodeFeature) == 'h') {
            SelectVariantsByParadigm(v.context, w, 0, 300, '1');
            v.Set(w, kCodeFeature, '0');
        }
        if (v.X(kCodeFeature) == platform::oem866("б")[0]) {
            v.Fixed(w, kSoThat.data());
            v.Set(w, kCodeFeature, '0');
        }
    }
    v.CommitX();
}

// Kinds '0' and 0xA8; true when the handler ends here.
bool KindA8(JView &v) {
    const int w = v.i;
    if (v.Next(kCodeClass) == 'g') {
        v.CommitX();
        return true;
    }
    // Kind '0' has nothing more to test here and goes on to the general rules.
    if (v.X(kCodeFeature) != platform::oem866("и")[0])
        return false;
    const bool fits =
        In(v.Next(kCodeClass), "ze") ||
        (v.Next(kCodeClass) == 'p' && In(v.Next(4), "cl") && In(v.At(2, kCodeClass), ",;cj")) ||
        ((v.Next(kCodeClass) == 'a' || v.Next(kCodeFeature) == 'v') &&
         In(v.At(2, kCodeClass), ".,pdv0="));
    if (!fits)
        return false;
    // This must be tested before the participial case below, which would otherwise take the same
    // items. The opener turns into a class 'p' item with its own text, and the next item is
    // narrowed to paradigms 400 to 800.
    if (v.Next(kCodeFeature) == 'q' && In(v.At(2, kCodeClass), ",.")) {
        v.Set(w, kCodeClass, 'p');
        v.Set(w, 3, '5');
        v.Text(w, kAt.data());
        SelectVariantsByParadigm(v.context, w + 1, 400, 800, ' ');
        v.CommitX();
        return true;
    }
    if (!In(v.At(2, kCodeClass), "nxy") && v.At(2, kCodeFeature) != '8') {
        if (v.Next(kCodeClass) == 'p') {
            // A 'c' at position 4 gives "включен", and any other value gives "выключен". The item
            // is given a new code first, so the phrase commit below meets it in that form.
            const bool on = v.Next(4) == 'c';
            v.Template(w + 1, "av000000000");
            SetItemTranslation(v.context, w + 1, 397, 1, on ? kOn.data() : kOff.data());
        }
        std::int16_t s = static_cast<std::int16_t>(w + 1);
        CommitParticipialPhrase(v.context, s, w);
        v.s2 = s;
        return true;
    }
    return false;
}

// True when the handler ends here.
bool KindH(JView &v) {
    // Chooses between the paradigm ranges 0 to 300 and 300 to 400 for a kind 'h' word by looking
    // at its neighbours. Most paths return false, so the clause is still opened by HandleClassJ
    // after the choice is made.
    const int w = v.i;
    if (v.Prev(kCodeClass) == 't') {
        SelectVariantsByParadigm(v.context, w, 0, 300, ' ');
        return false;
    }
    if ((w == v.s + 1 || v.Prev(kCodeClass) == '"' || v.Prev(kCodeClass) == ',') &&
        v.Next(kCodeClass) == 't' && v.Next(3) == 'e') {
        SelectVariantsByParadigm(v.context, w, 0, 300, ' ');
        if (SentenceItem *it = WritableItem(v.context, w))
            it->paradigms[0] = 322;
        v.Template(w, "a00000000");
        v.Template(w + 1, "a00000000");
        return false;
    }
    static constexpr auto kOpeners = platform::oem866("vtmspcjfd,п");
    if (In(v.Next(kCodeClass), kOpeners.data()) ||
        (v.Next(kCodeClass) == 'n' && In(v.Next(kCodeCaseMark), "CL")) ||
        v.Next(kCodeSecondClass) == 'N' ||
        (v.Next(kCodeClass) == '0' && In(v.Next(kCodeFeature), "stqrlnpc")) ||
        (v.Next(kCodeClass) == 'z' && v.At(2, kCodeClass) != 'n')) {
        // True for the first item of the clause, which is clauseStart + 1, and for one right after
        // a class 'c' item.
        const bool opens = w == v.s + 1 || v.Prev(kCodeClass) == 'c';
        // This narrower test has to stay ahead of the next one, which also accepts class 't' two
        // items on and would take these cases without giving them the "что такое" text.
        if (v.Next(kCodeFeature) == '1' && v.Next(5) == 'e' && opens &&
            v.At(2, kCodeClass) == 't' && v.At(2, 3) == 'e') {
            SetItemTranslation(v.context, w, kFixedTextParadigm, 1, kWhatIs.data());
            if (v.TextIs(w + 1, "-#"))
                v.Text(w + 1, "@#");
        } else if (v.Next(kCodeFeature) == '1' && opens &&
                   (In(v.At(2, kCodeClass), "tsn") ||
                    (v.At(2, kCodeClass) == 'a' && v.Next(5) != 'e'))) {
            SelectVariantsByParadigm(v.context, w, 0, 300, ' ');
        } else {
            SelectVariantsByParadigm(v.context, w, 0, 300, '1');
        }
        return false;
    }
    // HandleClassJ sends a following '=' to BeforeParticle unless position 5 is 't', so this is
    // reached only by an infinitive word for which InfinitiveGroup found no verb.
    if (v.Next(kCodeClass) == '=') {
        SelectVariantsByParadigm(v.context, w, 0, 300, '1');
        v.Set(w, kCodeFeature, '0');
        v.CommitX();
        return true;
    }
    if (In(v.Prev(kCodeClass), "vi") && v.At(2, kCodeClass) == 'v')
        SelectVariantsByParadigm(v.context, w, 0, 300, '1');
    else
        SelectVariantsByParadigm(v.context, w, 300, 400, '1');
    return false;
}

} // namespace

// Walks left from a over class 'm' candidates until one fits the whole pattern. All writes happen
// after the pattern has matched, so a result of 0 means that no item was changed.
int ApplyCleftRule(TranslationContext &context, int a, int clauseStart) {
    const auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    const int n = ChunkItemCount(context);
    const EntryList &verbs = context.clause.verbEntries;
    static constexpr char kPronoun[] = {'m', 0};
    // A distance of 3 leaves room between the candidate and a for the verb at cand + 1 and at
    // least one stressed item at cand + 2.
    int d = 3;
    for (;;) {
        const int cand = FindNeighbourByFeature(context, a, d, 15, kSearchLeftwards, 1, kPronoun);
        if (cand == 0)
            return 0;
        // Skips a single class 'd' item after the verb, so that the stressed word itself is
        // tested.
        const int item = c(cand + 2, 0) == 'd' ? cand + 3 : cand + 2;
        // The candidate must begin a clause: it stands first, or follows a comma, a class 'c' item
        // or an item with feature 'j'. The bounds check keeps cand - 1 within the chunk.
        const bool openerBefore =
            cand == clauseStart + 1 ||
            (cand - 1 >= 1 && cand - 1 <= n && (In(c(cand - 1, 0), ",c") || c(cand - 1, 1) == 'j'));
        // With one entry the condition holds at once. With more, the entry at count - 1 must be
        // non-zero: for a count of 3 that is index 2. The index is capped at kEntryListCapacity.
        const bool earlierVerb =
            verbs.count == 1 ||
            (verbs.count > 1 && verbs.entries[static_cast<std::size_t>(
                                    std::min<int>(verbs.count - 1, kEntryListCapacity))] != 0);
        const bool focus = (In(c(item, 0), "ps") && c(item, 1) != '3') ||
                           (c(item, 0) == 'f' && In(c(item + 1, 0), "pst")) ||
                           (c(a, 1) == 'r' && IsPronounRMOrNounP(context, item) != 0);
        // Besides the usual stressed item, a class 'j' item after the verb is accepted when
        // exactly two verbs are listed. A class 'p' item right before a rules the construction out
        // in either case.
        const bool qualifies = c(cand, 1) == '3' && c(cand + 1, 0) == 'v' &&
                               In(c(cand + 1, en::verb::kKind), "ri") && openerBefore &&
                               c(a - 1, 0) != 'p' &&
                               ((earlierVerb && focus) || (verbs.count == 2 && c(item, 0) == 'j'));
        if (qualifies) {
            SentenceItem *it = WritableItem(context, cand);
            SentenceItem *verb = WritableItem(context, cand + 1);
            // Only the first seven code positions are reset; the rest of each code stays as it
            // was.
            if (it != nullptr)
                std::memcpy(it->code, "d000000", 7);
            if (verb != nullptr)
                std::memcpy(verb->code, "d000000", 7);
            SetItemTranslation(context, cand, kFixedTextParadigm, 0, "");
            SetCodeAt(context, a, kCodeClass, 'd');
            SetItemTranslation(context, a, kFixedTextParadigm, 0, "");
            // The emphatic word goes on the verb's item, and what follows decides which. A 'd'
            // item keeps its own text and the verb is blanked. An 'f' item is blanked, and its
            // negation moves into the verb's text. Otherwise the verb's own translation decides.
            const unsigned char next = c(cand + 2, 0);
            if (next == 'd') {
                SetItemTranslation(context, cand + 1, kFixedTextParadigm, 0, "");
            } else if (next == 'f') {
                SetItemTranslation(context, cand + 1, kFixedTextParadigm, 0, kAtAllNot.data());
                SetItemTranslation(context, cand + 2, kFixedTextParadigm, 0, "");
            } else {
                // The old text has to be read before the call below replaces it. In code page 866
                // each letter is one byte, so two bytes cover the whole of "не", and a longer text
                // that starts with it counts too.
                const bool negated =
                    std::strncmp(TextOf(context, cand + 1), kNotStart.data(), 2) == 0;
                SetItemTranslation(context, cand + 1, kFixedTextParadigm, 0,
                                   negated ? kAtAllNot.data() : kExactly.data());
            }
            return 1;
        }
        // Resumes one place to the left of the rejected candidate. With a = 9 and cand = 6 the
        // next distance is 4, which is item 5. The search gives up once the distance passes 14.
        d = a - cand + 1;
        if (d > 14)
            return 0;
    }
}

void HandleClassJ(TranslationContext &context, std::int16_t &i, std::int16_t &lastVerbItem,
                  char &resolvedClass, int clauseStart, std::int16_t &coordinatedWordItem) {
    JView v{{context, i, clauseStart}, i, lastVerbItem, &resolvedClass, &coordinatedWordItem};
    const int w = i;
    // The helpers change only the copies in v, so every way out of the handler has to call this
    // first, or the caller would keep its old position and last verb.
    auto finish = [&] {
        i = v.s2;
        lastVerbItem = v.b;
    };
    // The first group that applies; an infinitive word without its verb
    // goes straight to the general rules.
    if (v.X(5) == 't') {
        if (InfinitiveGroup(v)) {
            finish();
            return;
        }
    } else if (v.Next(kCodeClass) == '=') {
        BeforeParticle(v);
        finish();
        return;
    } else if ((v.X(kCodeFeature) == '0' || v.X(kCodeFeature) == platform::oem866("и")[0]) &&
               KindA8(v)) {
        finish();
        return;
    }
    if (v.X(kCodeFeature) == 'h' && KindH(v)) {
        finish();
        return;
    }
    // Clearing the feature here also keeps this item out of ApplyCleftRule further down, which is
    // tried for this mark and 'r' only.
    if (v.X(kCodeFeature) == platform::oem866("б")[0] && v.Next(kCodeClass) == 'x' &&
        v.Next(6) == '5') {
        v.Set(w, kCodeFeature, '0');
        v.Fixed(w, kWhat.data());
        SelectVariantsByParadigm(context, w + 1, 400, 800, '1');
        v.Set(w + 1, kCodeClass, 'v');
        v.Set(w + 1, kCodeFeature, '0');
    }
    // An alternative is recognised by the class 'c' item two places on with 'e' at position 4. The
    // opener becomes a class 'c' item itself, but still goes on to the clause opening below.
    if (v.X(4) == 'w' && v.At(2, kCodeClass) == 'c' && v.At(2, 4) == 'e') {
        v.Set(w, 4, '0');
        v.Set(w, kCodeClass, 'c');
        v.Text(w, kOr.data());
    }
    if (v.X(kCodeFeature) == platform::oem866("б")[0] || v.X(kCodeFeature) == 'r')
        ApplyCleftRule(context, w, clauseStart);
    if (v.X(4) == platform::oem866("ч")[0] && v.Next(kCodeClass) == ',' &&
        v.X(kCodeCaseMark) == 'L' && IsQuestionAhead(context, w) == 0) {
        v.Set(w, kCodeClass, 'd');
        v.Fixed(w, kWell.data());
    }
    // The verb at w + 2 is committed by itself as an infinitive and no clause is opened. With w =
    // 3, item 5 is committed and the caller's position moves to 5, past the 'f' item at 4.
    if (v.X(4) == platform::oem866("ч")[0] && v.Next(kCodeClass) == 'f' &&
        In(v.At(2, kCodeClass), "vy")) {
        AppendWordToGroups(context, w, kWould.data(), kFixedTextParadigm, 0);
        SelectVariantsByParadigm(context, w + 2, 400, 800, '1');
        char code[kCodeLength + 1];
        std::memset(code, '0', kCodeLength);
        code[kCodeLength] = 0;
        CopyVerbFeatures(context, code, w + 2);
        // Set after the features are copied, so that the class stands whatever the copy wrote.
        code[kCodeClass] = 'i';
        v.s2 = static_cast<std::int16_t>(w + 2);
        CommitItem(context, code, w + 2, w + 2);
    } else {
        // clauseStart is the index just before the clause's first item. With clauseStart = 6, item
        // 7 already stands at the head of its clause and must not open another.
        if (w != clauseStart + 1)
            OpenClause(context, context.clause.clauseCount, resolvedClass, coordinatedWordItem);
        v.CommitX();
    }
    finish();
}

} // namespace erxlat
