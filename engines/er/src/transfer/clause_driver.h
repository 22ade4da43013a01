// The clause transfer driver's run over one clause: the verb cycles of
// clause_transfer.cpp and the verb-sequence pass of verb_sequence.cpp share
// this state.
#pragma once

#include "transfer/transfer_state.h"

#include <array>
#include <cstdint>

namespace erxlat {

struct TranslationContext;
struct ClauseDriverState;

class ClauseDriver {
public:
    ClauseDriver(TranslationContext &context, int lastItem, int clauseStartItem);
    void Run();

    // Where a step of the driver goes on.
    enum class Next {
        SubjectSelection, // the subject rules by the cursor's class
        PreVerbRules,     // the rules on the group before the verb
        BackwardScan,     // the search for a clause inside the segment
        OpenInner,        // an inner segment starts at the cursor
        VerbFirst,        // the segment starts with its verb
        Sequence,         // the verb-sequence pass
        SubordinateCheck, // the subordinate check before the verb
        EndCycle,         // the end of a verb cycle
        NextCycle,        // the next verb cycle (r already moved on)
        Finish,           // the clause is done
    };

private:
    // clause_transfer.cpp
    void Start();
    Next Cycle();
    Next OpenerRules();
    Next SubjectByClass();
    Next AfterSubject();
    Next PreVerbRules();
    Next BackwardScan();
    Next CandidateTest(int x, bool &goOn);
    Next OpenInnerSegment();
    Next VerbFirstSegment();
    Next SubordinateCheck();
    void EndOfCycle();
    void WithoutVerb();
    void CloseInnerSlot();
    void Reset();
    void SecondSubject();

    // verb_sequence.cpp
    Next Sequence();
    Next PairDecision(bool &again);
    Next TableB(int c, bool &again);
    Next AfterTableB(bool &again);
    Next ForwardSearch(bool &again);
    Next BackwardFromNextVerb(bool &again);
    Next HeldCandidate(int cursor, int x, bool pronoun, bool &again);
    Next DefaultCut(bool &again);
    Next SplitAt(int at);
    Next InnerSlot(bool &again);
    bool InnerRelativeAgain(int x);
    void TableA(int rel, int prev, bool inPass);
    Next Close(int at);
    void Join();
    void Infinitive();
    bool More(int c) const;

    // Shared helpers.
    unsigned char C(int g, int p) const;
    bool Is(int g, unsigned char cls) const;
    bool IsOneOf(int g, const char *set) const;
    unsigned char Vc(int p);
    unsigned char Nvc(int p) const;
    ClauseLevelState &Slot();
    ClauseLevelState &Next1();
    ClauseLevelState &Outer();
    std::int16_t &ScanFrom();
    std::int16_t &ScanTo();
    int VerbGroupR(int k) const;
    void CopyCode(int g, std::array<char, kCodeLength + 1> &to) const;
    void SetOpener(ClauseLevelState &slot, int g);
    void RefreshNextCode();
    void Prepare();
    bool Tick();

    TranslationContext &ctx;
    ClauseTransferState &t;
    ClauseDriverState &d;
    int endItem;
    int csi;
    std::int16_t r = 1;
    std::int16_t cursor = 1;
    std::int16_t afterVerb = 0;
    unsigned char c = 0;
    std::array<char, kCodeLength + 1> nextVerbCode{};
    int held = 0;
    int second = 0;
    int steps = 0;
};

} // namespace erxlat
