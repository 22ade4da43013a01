// The rule chain of a word of class 'z': the finite verb of its clause, a
// participle-like attribute ('e' or 'a'), a member of the last verb's group,
// or one of a few fixed rewrites. Every table is first-match from the top.
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"
#include "wordclass/xyz_readings.h"
#include "wordclass/xyz_rule_macros.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

using namespace xyz;

// ByName installs this text as the complete translation of the word, so it is kept in code page
// 866, the encoding of the other literals in these tables.
constexpr auto kByName = platform::oem866("по имени");

// Takes a case mark, not a letter. The name row after a noun also admits 'N', so the two tests
// can't be swapped.
bool Capitalised(unsigned char c) {
    return In(c, "LC");
}
// A negative result matters as much as a positive one: the clause-initial table uses up these
// kinds in its first three rows, and DropAdjectiveReadings takes a word out of them by setting the
// feature to '0'.
bool KindQ5MI(const XyzView &v) {
    return In(v.W(kCodeFeature), "q5mi");
}
// This is not the plain negation of "a relative pronoun follows": the next item must be of class
// 'm' as well. A following 'n' therefore gives false, just as an 'm' with 'r' in position 5 does.
bool NotRelativePronounNext(const XyzView &v) {
    return v.Next(kCodeClass) == 'm' && v.Next(5) != 'r';
}

// Chain K: the participle fallback.
constexpr XyzRow kChainKRows[] = {
    {Otherwise, XYZ_DO(v.W(3) == 'r' ? ZFinite : AttributeE)},
};
// Chains J and L and the comma table fall back to this chain. Its single row matches
// unconditionally, so a jump here is sure to end in a reading.
constexpr XyzChain kChainK{kChainKRows};

// Row L1: a noun group or an adjective follows.
constexpr XyzRow kChainL1Rows[] = {
    {XYZ_IF(v.W(11) == 'i' && In(v.W(15), "0 ")), attributeE},
    {XYZ_IF(v.W(17) == 's' &&
            (v.W(6) == 'x' || In(v.Next(kCodeClass), "ea") || v.Next(kCodeFeature) == '9')),
     XYZ_DO(v.Next(kCodeClass) == 'm' ||
                    (v.w >= 2 && In(v.Prev(kCodeClass), "mn") && v.Prev(6) == 'p')
                ? ZFinite
                : AttributeE)},
    {XYZ_IF(v.w != v.V() + 1), zFinite},
    {Otherwise, attributeE},
};
// Entered from the first row of chain L. The third row separates a word standing directly behind
// the last verb from one further on: with V at 4, W at 5 falls through to 'e' while W at 6 becomes
// finite. Without a verb V is 0, so the first word of the chunk also counts as adjacent (1 == 0 +
// 1).
constexpr XyzChain kChainL1{kChainL1Rows};

// The clause opens with a relative word (0xAF, 'j', or 'c' after a comma
// clause), its verb lies in an earlier sub-clause, and W is near its start.
bool EarlyInRelativeClause(const XyzView &v) {
    const ClauseWorkspace &ws = v.Ws();
    // The test on clauseCount also protects the index clauseCount - 1 used below, and the one on
    // VerbCount keeps a missing verb, whose entry position reads as 0, from passing as an earlier
    // one.
    if (ws.clauseCount < 1 || v.VerbCount() < 1)
        return false;
    const unsigned char first = v.C(v.FirstItem(), kCodeClass);
    // The opening item of the sub-clause before the current one. It matters for a 'c' head alone,
    // which counts as relative just when that earlier sub-clause itself opened with a comma.
    const int before =
        v.SequenceItemAt(ws.clauseStarts[static_cast<std::size_t>(ws.clauseCount - 1)]);
    const bool relativeHead = first == platform::oem866("п")[0] || first == 'j' ||
                              (first == 'c' && v.C(before, kCodeClass) == ',');
    // Both limits are strict. With the sub-clause starting at 10, a last verb entry at 9 qualifies
    // and one at 10 does not; W at 15 is still near (5), W at 16 no longer (6).
    return relativeHead && v.LastVerbEntryPosition() < v.FirstEntryPosition() &&
           v.w - v.FirstEntryPosition() < 6;
}

// Used to hold back a Defer: in the relative-clause row of chain L, such a noun before W, or a '.'
// after it, makes W finite at once.
bool AfterSubjectNoun(const XyzView &v) {
    return v.Prev(kCodeClass) == 'n' &&
           (In(v.Prev(6), "pixg") || v.Prev(6) == platform::oem866("г")[0]);
}

// Chain L: by the item after the word.
constexpr XyzRow kChainLRows[] = {
    {XYZ_IF(In(v.Next(kCodeClass), "tseha") ||
            (v.Next(kCodeFeature) == '9' && !In(v.At(2, kCodeClass), ".,p")) ||
            (v.Next(kCodeClass) == '0' && In(v.Next(kCodeFeature), "stqr0")) ||
            NotRelativePronounNext(v)),
     toChain, &kChainL1},
    {XYZ_IF(v.L(kCodeClass) == 'j' && v.L(kCodeFeature) == 'h' &&
            NextBreaksGroup(v.context, v.w) != 0),
     zFinite},
    {XYZ_IF(v.L(kCodeClass) == platform::oem866("п")[0] ||
            (v.L(kCodeClass) == 'j' && v.L(kCodeFeature) == platform::oem866("б")[0])),
     XYZ_DO(v.l < 2 || v.C(v.l - 1, kCodeClass) == 'p' ? AttributeE : ZFinite)},
    {XYZ_IF(v.VerbCount() == 1 && v.C(v.VerbItem(1), 24) == 'd' && KindQ5MI(v)), finite},
    {XYZ_IF(v.Next(kCodeClass) == '=' && In(v.W(4), "dmy")), zFinite},
    {XYZ_IF(v.Next(kCodeClass) == 'g' && In(v.W(4), "ygz")), zFinite},
    {XYZ_IF((v.Next(kCodeClass) == platform::oem866("п")[0] || v.Next(kCodeClass) == 'j') &&
            (In(v.W(9), "tbg") || v.Next(4) == 'h')),
     zFinite},
    {XYZ_IF(v.w >= 2 &&
            ((v.Prev(kCodeClass) == 'd' && v.Prev(4) == platform::oem866("т")[0] &&
              !In(v.At(-2, kCodeClass), ",:;")) ||
             ((v.Prev(kCodeClass) == 'n' || v.Prev(kCodeFeature) == '8') && v.W(6) == 'u'))),
     zFinite},
    {XYZ_IF(EarlyInRelativeClause(v)),
     XYZ_DO(!AfterSubjectNoun(v) && v.Next(kCodeClass) != '.' ? Defer : ZFinite)},
    {XYZ_IF(v.w < 2 || v.Prev(kCodeClass) != 'n' ||
            (v.Prev(6) != 'p' && v.Prev(6) != platform::oem866("г")[0]) || v.w >= v.N() ||
            v.Next(kCodeClass) == 'v'),
     toChain, &kChainK},
    {XYZ_IF(v.w == v.s + 2 || v.w == v.s + 3 || v.W(12) == 's' ||
            (v.W(11) == 'i' && In(v.W(15), "0 "))),
     zFinite},
    {XYZ_IF(
         ((v.W(11) == 'r' && In(v.W(15), "0 ")) ||
          v.C(v.SequenceItemAt(v.Ws().sequenceLength), kCodeClass) == 'n') &&
         (v.Next(kCodeClass) == '.' || (v.Next(kCodeClass) == 'd' && v.At(2, kCodeClass) == '.'))),
     zFinite},
    {XYZ_IF(v.w >= 4 && (v.At(-2, kCodeClass) == ',' || v.At(-3, kCodeClass) == ',')), zFinite},
    {Otherwise, toChain, &kChainK},
};
// Row order carries meaning here. The row that tests w < 2 sends a word to chain K unless it
// follows an 'n' whose position 6 is 'p' or 0xA3, has an item after it and is not followed by a
// 'v'. The rows below it rely on that and don't repeat the tests. The next row then takes words
// close to the clause start: with s at 7, W at 9 or 10 is finite.
constexpr XyzChain kChainL{kChainLRows};

// Chain J: after a verb with position 10 0xE9 or '8'.
constexpr XyzRow kChainJRows[] = {
    {XYZ_IF(v.VerbCount() >= 1 && v.Vc(kCodeClass) != 'i' &&
            (v.Vc(10) == platform::oem866("щ")[0] || v.Vc(10) == '8') &&
            (v.L(kCodeClass) == 'c' || v.W(2) == 'r' ||
             (v.L(kCodeClass) == ',' && v.At(-2, kCodeClass) == 'a'))),
     toChain, &kChainK},
    {XYZ_IF(
         ((In(v.Next(kCodeClass), "tseha0") && v.Next(kCodeFeature) != platform::oem866("и")[0]) ||
          NotRelativePronounNext(v)) &&
         v.VerbCount() >= 1 && v.Next(kCodeFeature) != '9'),
     XYZ_DO(v.W(11) == 'i' ? AttributeE : ZFinite)},
    {XYZ_IF(In(v.W(2), "ew") && v.L(kCodeClass) != 'c'), finite},
    {XYZ_IF(v.VerbCount() >= 1 && v.Vc(3) == 'p' && v.L(kCodeClass) == 'c'), zFinite},
    {XYZ_IF(v.W(3) == 'r'), zFinite},
    {Otherwise, toChain, &kChainL},
};
// There are two ways in: from the comma table, where V is known to be set, and from the main table
// for an 'a' with second class '.', where it may not be. That is why rows that read the verb's
// code test VerbCount first.
constexpr XyzChain kChainJ{kChainJRows};

// L is the last verb V.
constexpr XyzRow kAfterVerbRows[] = {
    {XYZ_IF(In(v.Vc(11), "hl") && v.W(3) == 'p'), finite},
    {XYZ_IF(v.Vc(15) == 'b' || v.Vc(kCodeClass) == 'i' || In(v.Vc(13), "rb") || !In(v.W(11), "tr")),
     attributeE},
    {XYZ_IF(In(v.Next(kCodeClass), "tmsa") || In(v.Next(kCodeFeature), "tqsr")), zFinite},
    {XYZ_IF(v.w + 1 > v.N()), attributeE},
    {Otherwise, XYZ_DO(v.Next(kCodeClass) == 'n' && v.Next(4) == 's' ? ZFinite : AttributeE)},
};
constexpr XyzChain kAfterVerb{kAfterVerbRows};

// Looks at the verb entry before the latest one, for example entry 2 of 3; the minimum of two
// entries keeps that number at 1 or more. In the comma table the latest verb's own position 6 has
// already been tested by the row that yields mainVerb.
bool EarlierVerbHasPosition6(const XyzView &v) {
    return v.V() != 0 && v.VerbCount() >= 2 && v.C(v.VerbItem(v.VerbCount() - 1), 6) != '0' &&
           v.W(11) != 'i';
}

// The z-finite reading, after which the word takes the code head of the
// verb that was the clause's latest before it.
Outcome FiniteWithEarlierHead(XyzView &v) {
    // Fetched before the reading is applied, so that it names the verb that was latest until then,
    // whatever the reading records for W.
    const int earlier = v.VerbItem(v.VerbCount());
    TakeZFiniteReading(v.context, v.lastVerbItem, v.w, v.left.data());
    // The first nine bytes of W's code are overwritten and the rest stays W's own. This must
    // follow the reading, which could otherwise write over the copied head. memmove keeps the copy
    // defined even if both items are the same.
    if (SentenceItem *it = WritableItem(v.context, v.w))
        std::memmove(it->code, ReadItem(v.context, earlier).code, 9);
    return Outcome::Done;
}

// L a conjunction or a comma.
constexpr XyzRow kAfterCommaRows[] = {
    {XYZ_IF(v.L(kCodeClass) == 'c' && v.Ws().coordinatedWordItem != 0),
     XYZ_DO(v.C(v.Ws().coordinatedWordItem, kCodeClass) == 'v' ? Finite : AttributeE)},
    {XYZ_IF(v.L(kCodeClass) == ',' && v.W(6) == 'x'), attributeE},
    {XYZ_IF(v.l >= 2 && In(v.C(v.l - 1, kCodeClass), "ea") && In(v.Next(kCodeClass), "nyx")),
     &Always<Outcome::AttributeOfPrevious>},
    {XYZ_IF(In(v.W(2), "ew")),
     XYZ_DO(v.Next(kCodeClass) == 'p' && v.Next(4) == 'h' ? NonVerb : Finite)},
    {XYZ_IF(v.V() != 0 && v.Vc(5) != '0'), XYZ_DO(v.Next(kCodeClass) == 'n'   ? AttributeA
                                                  : v.Vc(3) != 'p'            ? Participle
                                                  : v.Next(kCodeClass) == 't' ? ZFinite
                                                                              : Participle)},
    {XYZ_IF(v.V() != 0 && v.Vc(6) != '0'), mainVerb},
    {XYZ_IF(v.V() != 0 && (v.Vc(10) == platform::oem866("щ")[0] || v.Vc(4) != '0') && KindQ5MI(v)),
     finite},
    {XYZ_IF(EarlierVerbHasPosition6(v) && ((In(v.Next(kCodeClass), "teans0") &&
                                            v.Next(kCodeFeature) != platform::oem866("и")[0]) ||
                                           NotRelativePronounNext(v))),
     &FiniteWithEarlierHead},
    {XYZ_IF(EarlierVerbHasPosition6(v)), toChain, &kChainK},
    {XYZ_IF(v.V() != 0), toChain, &kChainJ},
    {XYZ_IF(v.L(kCodeClass) == ',' &&
            (In(v.Next(kCodeClass), "tsm") || v.Next(kCodeClass) == platform::oem866("п")[0] ||
             In(v.Next(kCodeFeature), "tsqr"))),
     zFinite},
    {Otherwise, toChain, &kChainK},
};
// The rows that test V come in a fixed order, ending in the unconditional jump to chain J for a
// nonzero V. The last two rows are thus reached only when the clause has no verb yet. The row for
// a coordinated word has to stay on top, or W would be judged on its own instead of following its
// partner.
constexpr XyzChain kAfterComma{kAfterCommaRows};

// Records W as the first of a coordinated pair. When a later word reaches the comma table behind a
// 'c', it follows the class found at this item: 'v' makes it finite, anything else an 'e'
// attribute.
Outcome MarkCoordinated(XyzView &v) {
    v.context.clause.coordinatedWordItem = static_cast<std::int16_t>(v.w);
    return In(v.Next(kCodeClass), "tas") || Capitalised(v.Next(kCodeCaseMark))
               ? Outcome::Finite
               : Outcome::AttributeE;
}

// Chain I.
constexpr XyzRow kChainIRows[] = {
    {XYZ_IF(v.Next(kCodeClass) == 'p' && v.Next(4) == 'd' && !In(v.Prev(kCodeClass), ",c") &&
            v.W(6) != 'y'),
     attributeE},
    {XYZ_IF(v.W(3) == 'r' && !In(v.L(kCodeClass), "c,")), XYZ_DO(v.W(2) == 'e' ? Finite : ZFinite)},
    {XYZ_IF(v.W(kCodeCaseMark) == 'L'), attributeE},
    {XYZ_IF(v.L(kCodeClass) == 'f'), attributeE},
    {XYZ_IF(v.L(kCodeClass) == 'm' && v.L(5) == 'm' && v.Next(kCodeClass) == 'p' &&
            v.Next(4) == 'd'),
     attributeE},
    {XYZ_IF(v.L(kCodeClass) == 'm' && In(v.L(5), "rm") && (In(v.L(6), "pi") || v.W(11) == 'i') &&
            v.L(12) != 'q'),
     zFinite},
    {XYZ_IF(v.L(kCodeClass) == 'j' && v.L(kCodeFeature) == 'r'), zFinite},
    {XYZ_IF(v.l >= 2 && v.L(kCodeClass) == 'm' && v.L(6) == 'r' &&
            !In(v.C(v.l - 1, kCodeClass), "vi")),
     zFinite},
    {XYZ_IF(v.V() >= 1 && v.l == v.V()), toChain, &kAfterVerb},
    {XYZ_IF(v.L(kCodeClass) == 'c' && v.L(kCodeFeature) == 'c'), &MarkCoordinated},
    {XYZ_IF(v.L(kCodeClass) == '-' &&
            (In(v.Next(kCodeClass), "jts") || v.Next(kCodeClass) == platform::oem866("п")[0])),
     zFinite},
    {XYZ_IF((v.L(kCodeClass) == ',' || (v.l >= 2 && v.L(kCodeClass) == '"')) && v.W(12) == 's' &&
            (In(v.Next(kCodeClass), ".samt") || (v.Next(kCodeClass) == 'n' && v.Next(6) == 'p') ||
             v.Next(kCodeSecondClass) == 'N')),
     zFinite},
    {XYZ_IF(In(v.L(kCodeClass), "c,")), toChain, &kAfterComma},
    {XYZ_IF(v.NextIsEnd()), XYZ_DO(v.W(12) == 'f' ? ZFinite : AttributeE)},
    {Otherwise, toChain, &kChainL},
};
// The row for a 'c' of kind 'c' must precede the general row for 'c' and ',', which would
// otherwise swallow it and leave coordinatedWordItem unset. The end-of-clause row comes later
// still, so a last word behind a comma is decided by the comma table.
constexpr XyzChain kChainI{kChainIRows};

Outcome AdverbialParticiple(XyzView &v) {
    MakeAdverbialParticiple(v.context, v.w);
    // The item is read again after the rewrite, so that the code committed is the one it has now.
    // Done then tells the runner to apply no further reading.
    CommitItem(v.context, ReadItem(v.context, v.w).code, v.w, v.w);
    return Outcome::Done;
}

// The word opens its clause.
constexpr XyzRow kClauseInitialRows[] = {
    {XYZ_IF(KindQ5MI(v) && (v.IsEnd(v.w + 2) || v.At(2, kCodeClass) == ':' ||
                            (v.Next(kCodeClass) == 'p' && v.Next(4) == 'h'))),
     nonVerb},
    {XYZ_IF(KindQ5MI(v) &&
            (In(v.W(2), "ew") || ((In(v.Next(kCodeClass), "tseh") || NotRelativePronounNext(v)) &&
                                  v.Next(kCodeQuote) != '(' && v.W(11) != 'i'))),
     finite},
    {XYZ_IF(KindQ5MI(v)), attributeE},
    {XYZ_IF(In(v.Next(kCodeClass), "nyx0acg") || v.Next(kCodeFeature) == '8' ||
            (v.w >= 2 && v.Prev(kCodeClass) == 'd') || v.At(2, kCodeClass) == 'v'),
     attributeE},
    {XYZ_IF(In(v.Next(kCodeClass), ".,!?")), attributeA},
    {Otherwise, &AdverbialParticiple},
};
// The third row takes what is left of the q/5/m/i kinds, so the rows below it see other words
// only. For example, a 'q' word before a 't' is finite, but with 'i' in position 11, and neither
// 'e' nor 'w' in position 2, it drops to the third row and becomes an 'e' attribute.
constexpr XyzChain kClauseInitial{kClauseInitialRows};

// Replaces the word outright instead of giving it a reading: fixed text, class 'p', and '0' in
// positions 3 and 4. The '0' in position 4 matters to neighbouring words, because the tables
// single out a 'p' with 'd' or 'h' there.
Outcome ByName(XyzView &v) {
    SetItemTranslation(v.context, v.w, kFixedTextParadigm, 0, kByName.data());
    SetCodeAt(v.context, v.w, kCodeClass, 'p');
    SetCodeAt(v.context, v.w, 3, '0');
    SetCodeAt(v.context, v.w, 4, '0');
    return Outcome::Done;
}

// L a noun.
constexpr XyzRow kAfterNounRows[] = {
    {XYZ_IF(v.L(4) == 's' || v.L(2) == 'r'), attributeA},
    {XYZ_IF(v.L(2) == '*'), zFinite},
    {XYZ_IF(v.L(kCodeFeature) == 'g'), attributeA},
    {XYZ_IF(v.W(6) == 'x' &&
            (In(v.Next(kCodeCaseMark), "LCN") || (v.Next(kCodeClass) == 'n' && v.Next(8) == 'g'))),
     &ByName},
    {XYZ_IF(v.V() == 0 && (In(v.Next(kCodeClass), "nstahxz") || In(v.Next(kCodeFeature), "8stqr") ||
                           (In(v.W(11), "ri") && In(v.Next(kCodeClass), ",c.")) ||
                           ((In(v.L(6), "pgxi") || v.L(6) == platform::oem866("г")[0]) &&
                            (In(v.W(11), "ri") || v.Next(kCodeClass) != 'p')))),
     zFinite},
    {Otherwise, toChain, &kChainI},
};
constexpr XyzChain kAfterNoun{kAfterNounRows};

// The participial phrase: the entries of L and of the items up to W give
// way to one entry for the participle, led by L.
Outcome ParticipialPhrase(XyzView &v) {
    // The count covers L up to the item before W: with L at 4 and W at 6, two entries go, those of
    // items 4 and 5. Dropping has to come before the commit, or the new entry would be among the
    // latest ones removed.
    DropLatestEntries(v.context, v.w - v.l);
    std::int16_t participle = static_cast<std::int16_t>(v.w);
    CommitParticipialPhrase(v.context, participle, v.l);
    return Outcome::Done;
}

// L a conjunction of kind 0xA8 (not possessive) or of kind 'l'.
constexpr XyzRow kAfterIntroducerRows[] = {
    {XYZ_IF(v.L(kCodeFeature) == platform::oem866("и")[0] && In(v.Next(kCodeClass), ".,") &&
            v.W(kCodeFeature) == 'q'),
     [](XyzView &v) -> Outcome {
         SelectVariantsByParadigm(v.context, v.l, 31000, 32001, ' ');
         return Outcome::AttributeE;
     }},
    {XYZ_IF(!In(v.Next(kCodeClass), "nyxa") && v.Next(kCodeFeature) != '8'), &ParticipialPhrase},
    {Otherwise, attributeE},
};
// The first row changes the variants of L, not of W, before W becomes an attribute. It must stay
// above the phrase row, whose condition a following '.' or ',' also meets.
constexpr XyzChain kAfterIntroducer{kAfterIntroducerRows};

// Done ends the run here, so the word is left as a 'j' without a verb or attribute reading, and
// the rows below never see its new class.
Outcome KindWToJ(XyzView &v) {
    SetCodeAt(v.context, v.w, kCodeClass, 'j');
    SelectVariantsByParadigm(v.context, v.w, 31999, 32001, '1');
    return Outcome::Done;
}

// Returns NextRow, so the rest of the main table judges the changed word. With its feature now
// '0', tests such as KindQ5MI no longer match it.
Outcome DropAdjectiveReadings(XyzView &v) {
    SetCodeAt(v.context, v.w, kCodeFeature, '0');
    SelectVariantsByParadigm(v.context, v.w, 300, 400, ' ');
    return Outcome::NextRow;
}

// For a word such as item 7 after '!' at 5 and a quotation mark at 6. The code is altered before
// the outcome is returned, so the finite reading is applied to the new marks.
Outcome AfterQuotedSentenceEnd(XyzView &v) {
    SetCodeAt(v.context, v.w, kCodeCaseMark, platform::oem866("ы")[0]);
    SetCodeAt(v.context, v.w, 8, '0');
    return Outcome::ZFinite;
}

// Rewrites come first because they depend on W's own code and close neighbours. The test l == s
// precedes those on L's class: at a clause start L is the closing item of the previous clause and
// says nothing about W's role. In the row with kChainJ the pointer counts only if the action
// returns Chain; for AttributeA it is ignored.
constexpr XyzRow kMainRows[] = {
    {XYZ_IF(v.W(kCodeFeature) == 'w' &&
            (v.Next(kCodeClass) == ',' || v.l == v.s || v.L(kCodeClass) == ',' ||
             (v.Next(kCodeClass) == 'm' && v.Next(5) == 'r'))),
     &KindWToJ},
    {XYZ_IF(v.W(12) == 'l' && ((v.Prev(kCodeClass) == 'n' && v.Next(kCodeClass) != 'n') ||
                               (v.Next(kCodeClass) == 'n' && v.Next(6) == 'g') ||
                               IsClassTOrS(v.context, v.w + 1) != 0)),
     &DropAdjectiveReadings},
    {XYZ_IF(v.w == v.s + 2 && v.Prev(kCodeClass) == '"' && v.s != 0 &&
            In(v.C(v.s, kCodeClass), "!?")),
     &AfterQuotedSentenceEnd},
    {XYZ_IF(v.l == v.s), toChain, &kClauseInitial},
    {XYZ_IF(v.L(kCodeClass) == 'n'), toChain, &kAfterNoun},
    {XYZ_IF(In(v.L(kCodeClass), "tpasg") || v.L(kCodeQuote) == '-'),
     XYZ_DO(v.L(kCodeClass) == 'a' && v.L(kCodeSecondClass) == '.' ? Chain : AttributeA), &kChainJ},
    {XYZ_IF((v.L(kCodeFeature) == platform::oem866("и")[0] && v.L(4) != 's') ||
            v.L(kCodeFeature) == 'l'),
     toChain, &kAfterIntroducer},
    {Otherwise, toChain, &kChainI},
};
// Jumps lead only to tables defined further up, and each table ends in an unconditional row. A run
// can therefore neither loop nor finish without an outcome; a new jump or table has to keep both
// properties.
constexpr XyzChain kMain{kMainRows};

} // namespace

// The caller must have filled in w, l, s and left beforehand: L's code is read from the copy in
// left, not from the chunk. The view is passed on as mutable because readings may update
// lastVerbItem through it.
void RunZChain(XyzView &view) {
    RunXyzChain(view, kMain);
}

} // namespace erxlat
