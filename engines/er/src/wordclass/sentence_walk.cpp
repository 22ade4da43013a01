/*
 * Walks the items of one chunk from left to right, repairs the class letter of each item and
 * dispatches on the result. Positions count from 1, and clauseStart in the shared workspace is the
 * item just before the current clause, so that clause begins at clauseStart + 1. The walk and the
 * handlers it calls work on the same boundary, latest verb and resolved class. At a clause end the
 * groups are built and the clause is transferred before the boundary moves on. A last clause
 * without an end mark is transferred after the loop.
 */
#include "wordclass/sentence_walk.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/handlers.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

using rupair::CharPos;

constexpr auto kIf = platform::oem866("если#");
constexpr auto kNot = platform::oem866("не ");
constexpr auto kNo = platform::oem866("нет#");
constexpr auto kThan = platform::oem866("чем");
constexpr auto kThe = platform::oem866("тем");

// The code an infinitive-like 'p' reading takes after a verb of kind '5'.
constexpr auto kVerbAfterKind5 = platform::oem866("v00щma00t00t000");

class SentenceWalk {
public:
    // ws refers to the context's own workspace, so what a handler changes through the context is
    // seen here at once.
    explicit SentenceWalk(TranslationContext &c) : context(c), ws(c.clause) {}

    // The reset comes first because the class repairs already read the boundary and the verb
    // entries. The loop tests i anew after each step, since a dispatch can move it back or
    // forward.
    void Run() {
        ResetClauseWorkspace(context);
        const int n = ChunkItemCount(context);
        i = 1;
        while (i <= n) {
            FixClass();
            Dispatch();
            ++i;
        }
        // The cap keeps m - 1 on the last item even if a step moved i further: with seven items
        // FinalClause gets 8.
        FinalClause(std::min<int>(i, n + 1));
    }

private:
    unsigned char C(int k, int p) const { return CodeAt(context, k, p); }
    void Set(int k, int p, unsigned char c) { SetCodeAt(context, k, p, c); }
    // Takes the code as it stands at the call, so any recoding of the item has to come before it.
    void Commit() { CommitItem(context, ReadItem(context, i).code, i, i); }
    bool TextIs(int k, const char *text) const {
        return std::strcmp(TextOf(context, k), text) == 0;
    }
    // The bottom of the group stack has to name the same item as clauseStart, so both are set
    // together.
    void SetBoundary(int item) {
        ws.clauseStart = static_cast<std::int16_t>(item);
        ws.groupStack.last[0] = ws.clauseStart;
    }

    void FixClass() {
        // Class 'i' becomes 'v' when the latest verb has 'g' or 'v' at position 16, or when the
        // clause opens with "если". The repair runs before Dispatch, so the item then takes the
        // path of 'v' in VerbPreSteps.
        const unsigned char c0 = C(i, kCodeClass);
        if (i > 1 && c0 == 'i') {
            const int latest = LatestVerbItem(context);
            const bool afterGroupVerb =
                ws.verbEntries.count > 0 && (C(latest, 16) == 'g' || C(latest, 16) == 'v');
            if (afterGroupVerb || TextIs(ws.clauseStart + 1, kIf.data())) {
                Set(i, kCodeClass, 'v');
                Set(i, 5, 'm');
                Set(i, 6, 'r');
                Set(i, 7, 'i');
            }
        }
        if (C(i, kCodeClass) == 'z' && C(i, kCodeFeature) == '6')
            Set(i, kCodeClass, 'v');
        // A following 'p' item keeps the class 'z'. At the end of the chunk there is no such item,
        // and the recoding goes ahead.
        if (C(i, kCodeClass) == 'z' && C(i, 12) == 'g' &&
            !(InChunk(context, i + 1) && C(i + 1, kCodeClass) == 'p')) {
            Set(i, kCodeClass, 'v');
            Set(i, 3, '9');
        }
    }

    void Dispatch() {
        switch (C(i, kCodeClass)) {
        case 'i':
        case 'v':
            VerbPreSteps();
            HandleVerbItem(context, i, ws.lastVerbItem, ws.clauseStart);
            break;
        case 'x':
        case 'y':
        case 'z':
            // Stepping i back cancels the ++i in Run, so the same item passes through FixClass and
            // Dispatch again with its new code.
            HandleClassXYZ(context, ws.lastVerbItem, i, ws.clauseStart);
            // Recoded as a function word: dispatched once more as one.
            if (C(i, kCodeClass) == '0' && C(i, kCodeFeature) == '8')
                --i;
            break;
        case platform::oem866("п")[0]:
            HandleClassAF(context, i, ws.clauseStart, ws.lastVerbItem, ws.gResolvedClass,
                          ws.coordinatedWordItem);
            break;
        case 'j':
            HandleClassJ(context, i, ws.lastVerbItem, ws.gResolvedClass, ws.clauseStart,
                         ws.coordinatedWordItem);
            break;
        case 'g':
            HandleClassG(context, i, ws.gResolvedClass, ws.clauseStart, ws.lastVerbItem);
            break;
        case '0':
            HandleFunctionWord(context, i, ws.clauseStart, ws.gResolvedClass,
                               ws.coordinatedWordItem);
            break;
        case 'e':
            HandleClassE(context, i, ws.clauseStart, ws.lastVerbItem);
            break;
        case 'p':
            HandleClassP(context, i, ws.lastVerbItem);
            break;
        case 'c':
            HandleClassC(context, i, ws.lastVerbItem);
            break;
        case 'd':
            HandleClassD(context, i, ws.clauseStart);
            break;
        // Position 5 is tested before position 6. An item that neither test takes is tried as a
        // possessive determiner and, if that succeeds, goes through the steps of class 's' right
        // here, because the switch will not run again for it.
        case 'm':
            if (C(i, 5) == 'r' || C(i, 5) == 'm')
                HandleClassM(context, i, ws.coordinatedWordItem, ws.gResolvedClass);
            else if (C(i, 6) == 'r')
                HandleReflexivePronoun(context, i);
            else if (MakePossessiveDeterminer(context, i))
                ClassS();
            else
                Commit();
            break;
        case 'n':
            if (C(i, kCodeFeature) == '7')
                HandleNounClass7(context, i);
            else
                HandleNounItem(context, i, ws.clauseStart);
            break;
        // A text that is just the sign, alone or after an opening bracket or quote, is committed
        // as it is.
        case '=':
            if (TextIs(i, "=#") || TextIs(i, "(=#") || TextIs(i, "\"=#"))
                Commit();
            else
                HandleParticleItem(context, i, ws.lastVerbItem);
            break;
        case 'f':
            ClassF();
            break;
        case 'h':
            ClassH();
            break;
        case ',':
            ClassComma();
            break;
        case 's':
            ClassS();
            break;
        case 't':
            ClassT();
            break;
        case 'a':
            if (C(i + 1, kCodeClass) == 'h')
                Set(i, kCodeClass, 's');
            Commit();
            break;
        default:
            AfterItem();
            break;
        }
    }

    void VerbPreSteps() {
        // With a verb already entered, an 'i' item is recoded when a "п" item stands right after a
        // 'v' item with 'v' or 'g' at position 16. The search runs back to just before the latest
        // verb. Such an 'i' item returns here either way, so the step for kind '5' below is for
        // 'v' items and for an 'i' item with no verb before it.
        if (C(i, kCodeClass) == 'i' && ws.verbEntries.count > 0) {
            const int latest = LatestVerbItem(context);
            for (int k = i - 1; k >= std::max(0, latest - 1); --k) {
                if (C(k, kCodeClass) == platform::oem866("п")[0] && C(k - 1, kCodeClass) == 'v' &&
                    (C(k - 1, 16) == 'v' || C(k - 1, 16) == 'g')) {
                    Set(i, kCodeClass, 'v');
                    Set(i, 4, '3');
                    Set(i, 5, 'e');
                    Set(i, 6, 'p');
                    Set(i, 7, 'i');
                    if (SentenceItem *item = WritableItem(context, i))
                        item->forms[0] = 7;
                    break;
                }
            }
            return;
        }
        if (C(i, kCodeFeature) != '5')
            return;
        if (C(i + 1, kCodeFeature) == 'p')
            MakeVerbAfterKind5(i + 1);
        else if (C(i + 1, kCodeClass) == 'f' && C(i + 2, kCodeFeature) == 'p')
            MakeVerbAfterKind5(i + 2);
    }

    // Overwrites the first 15 code positions and leaves the rest. The alternatives with a paradigm
    // from 401 to 899 are then kept; if there are none, the translation stays unchanged.
    void MakeVerbAfterKind5(int k) {
        SentenceItem *item = WritableItem(context, k);
        if (item == nullptr)
            return;
        std::memcpy(item->code, kVerbAfterKind5.data(), 15);
        SelectVariantsByParadigm(context, k, 400, 900, '1');
    }

    // At a clause end the item gets the empty text "@#" if the latest verb already starts with "не
    // ", so the negation is not said twice. Otherwise, also when no verb was entered, it becomes
    // "нет". The text is set before HandleClassF runs.
    void ClassF() {
        char verbStart[4] = {};
        if (ws.verbEntries.count > 0)
            rupair::CopyString(TextOf(context, LatestVerbItem(context)), verbStart, 3);
        if (IsClauseEnd(context, i + 1) != 0) {
            if (SentenceItem *item = WritableItem(context, i))
                rupair::CopyString(std::strcmp(verbStart, kNot.data()) == 0 ? "@#" : kNo.data(),
                                   item->text, kItemTextLength);
        }
        HandleClassF(context, i);
        Commit();
    }

    void ClassH() {
        // The noun before decides by its subclass or position 5, and a noun after the item blocks
        // the change to '0'.
        const unsigned char prev5 = C(i - 1, 5);
        if (C(i + 1, kCodeClass) != 'n' && C(i - 1, kCodeClass) == 'n' &&
            (C(i - 1, en::noun::kLexicalSubclass) == platform::oem866("я")[0] || prev5 == 'c' ||
             prev5 == '1'))
            Set(i, kCodeClass, '0');
        Commit();
    }

    void ClassComma() {
        // The 'g' item with feature '?' may be the first or second item of the clause. This rule
        // runs before the next item's code is read below.
        const int head = ws.clauseStart;
        if ((C(head + 1, kCodeClass) == 'g' && C(head + 1, kCodeFeature) == '?') ||
            (C(head + 2, kCodeClass) == 'g' && C(head + 2, kCodeFeature) == '?'))
            CommaBeforeGRule(context, i, ws.clauseStart, ws.gResolvedClass);
        const unsigned char next0 = C(i + 1, kCodeClass);
        const unsigned char next1 = C(i + 1, kCodeFeature);
        if (C(i - 1, kCodeClass) == 'a' &&
            (next0 == 'a' || next0 == 'c' || next1 == '8' || next1 == 'v')) {
            // A comma after an 'a' item acts as a conjunction if the next item continues the row.
            // Before a 'c' item it becomes 'c' with feature ',', unless that item has 'c' at
            // position 4.
            Set(i, kCodeClass, 'c');
        } else if (next0 == 'c' && C(i + 1, 4) != 'c') {
            Set(i, kCodeClass, 'c');
            Set(i, kCodeFeature, ',');
        }
        Commit();
    }

    void ClassS() {
        if (C(i, 4) == 's') {
            static constexpr auto kAF = platform::oem866("п");
            const int k =
                FindNeighbourByFeature(context, i, 2, 15, kSearchRightwards, 1, kAF.data());
            // Zero means no "п" item was found. One that was found becomes "jj000", unless a
            // preposition stands before it or a verb or closing sign after it; neighbours outside
            // the chunk do not block the change.
            if (k != 0) {
                const bool prepositionBefore =
                    InChunk(context, k - 1) && C(k - 1, kCodeClass) == 'p';
                const bool verbOrEndAfter =
                    InChunk(context, k + 1) && CharPos(C(k + 1, kCodeClass), "v.?!;") != 0;
                if (!prepositionBefore && !verbOrEndAfter) {
                    if (SentenceItem *item = WritableItem(context, k))
                        std::memcpy(item->code, "jj000", 5);
                }
            }
        }
        // After an 'a' item and a conjunction the item joins the row as another 'a'.
        if (C(i, 4) == 'o' && i > 2 && C(i - 1, kCodeClass) == 'c' && C(i - 2, kCodeClass) == 'a')
            Set(i, kCodeClass, 'a');
        if (C(i, kCodeFeature) == '3')
            HandleClassS(context, i);
        else
            Commit();
    }

    void ClassT() {
        const int n = ChunkItemCount(context);
        const unsigned char next0 = C(i + 1, kCodeClass);
        if ((next0 == 'a' || C(i + 1, kCodeFeature) == '9') && C(i + 1, 8) == 's' &&
            CharPos(C(i + 2, kCodeClass), "nxycage") == 0 &&
            CharPos(C(i + 2, kCodeFeature), "28") == 0 && InChunk(context, i + 1)) {
            // A superlative without its noun: one entry led by the article.
            ++i;
            SelectVariantsByParadigm(context, i, 300, 400, '1');
            Set(i, kCodeClass, 'a');
            Set(i, kCodeFeature, '0');
            Set(i, 2, 's');
            CommitItem(context, ReadItem(context, i).code, i - 1, i);
            return;
        }
        if (next0 == 'h') {
            if (C(i, 3) == '0')
                ApplyClassTRule(context, i + 1);
            Set(i, kCodeClass, 's');
            Commit();
            return;
        }
        // With the items the, more, comma, the, better at 1 to 5, k = 4 fits: the comma is item 3
        // and the follower item 5. Item 1 becomes "чем" and item 4 "тем". Item 4 also gets class
        // 's', so the walk does not run this search again from there.
        if (IsClassTFollower(context, i + 1) != 0) {
            // The more ..., the better ...: a second article and comparative
            // after a comma within the next fifteen items.
            for (int k = i + 3; k <= i + 15 && k <= n; ++k) {
                if (IsClassTFollower(context, k + 1) != 0 && C(k - 1, kCodeClass) == ',') {
                    SetItemTranslation(context, i, kFixedTextParadigm, 0, kThan.data());
                    Set(i, kCodeClass, 's');
                    Set(k, kCodeClass, 's');
                    SetItemTranslation(context, k, kFixedTextParadigm, 0, kThe.data());
                    break;
                }
            }
        }
        Commit();
    }

    void AfterItem() {
        // ClauseEnd does its own committing, so the item must not reach the Commit below.
        if (IsClauseEnd(context, i) != 0) {
            ClauseEnd(i);
            return;
        }
        const unsigned char c0 = C(i, kCodeClass);
        if (c0 == platform::oem866("щ")[0] || c0 == '[') {
            // Such an item at the head of a clause joins the boundary before it.
            if (i == ws.clauseStart + 1)
                ws.clauseStart = i;
            ws.groupStack.last[0] = ws.clauseStart;
        }
        Commit();
    }

    // The order matters: deferred entries are prepared before the groups are built, and the case
    // step comes after the transfer. All of it reads the old clauseStart, so callers move the
    // boundary afterwards.
    void TransferCurrentClause(int end) {
        if (ws.deferredEntries.count != 0)
            PrepareClauseGroups(context);
        BuildClauseGroups(context, end);
        TransferClause(context, end, ws.clauseStart);
        FixCaseAfterPreposition(context, ws.clauseStart, end);
    }

    void ClauseEnd(int e) {
        // A full stop right at the head of a clause closes nothing: the boundary moves onto it,
        // with no entry and no transfer.
        if (e == ws.clauseStart + 1 && C(e, kCodeClass) == '.') {
            SetBoundary(e);
            return;
        }
        OpenClause(context, ws.clauseCount, ws.gResolvedClass, ws.coordinatedWordItem);
        CommitItem(context, ReadItem(context, e).code, e, e);
        if (e != ws.clauseStart)
            TransferCurrentClause(e);
        SetBoundary(e);
    }

    // m - 1 is the last item. If it is a clause end, or a quote right after one, the walk has
    // already transferred the clause, and a second transfer would repeat it.
    void FinalClause(int m) {
        if (m > 2 && IsClauseEnd(context, m - 1) == 0 && C(m - 1, kCodeClass) == '"' &&
            IsClauseEnd(context, m - 2) != 0)
            return;
        if (m > 1 && IsClauseEnd(context, m - 1) != 0)
            return;
        // A chunk without items has no clause to transfer.
        if (m - 1 < 1)
            return;
        OpenClause(context, ws.clauseCount, ws.gResolvedClass, ws.coordinatedWordItem);
        TransferCurrentClause(m - 1);
    }

    TranslationContext &context;
    ClauseWorkspace &ws;
    // Current item. ClassT moves it past the word it takes in, and the branch for 'x', 'y' and 'z'
    // can move it back.
    std::int16_t i = 1;
};

} // namespace

void RunSentenceWalk(TranslationContext &context) {
    // Without an item array there is nothing to walk, and the workspace is not reset either.
    if (!context.itemArray)
        return;
    SentenceWalk(context).Run();
}

} // namespace erxlat
