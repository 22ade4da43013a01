// The state of one walk of the verb-group network and its action table, shared by the walk
// and the actions' file.
#pragma once

#include "frame/ef_context.h"
#include "wordclass/verb_group.h"

#include <array>
#include <cstdint>

namespace efxlat::verbgroup {

struct WalkFrame {
    int node = 0;
    int groupStart = 0;
};

struct VerbWalk {
    TranslationContext &context;
    char *T; // the template, 256 characters
    int cur = 0;
    int resume = 0;
    int G = 0; // the group start as known so far
    int V = 0; // the last verb taken into the group
    char neverMark = '0';
    int justItem = 0;
    int dropItem = 0;
    int lastAuxItem = 0;
    // The verb to which op 65 gave the auxiliary of a past («a dormi»): the end of
    // do-support then puts no second auxiliary in front of the group.
    int perfectVerb = 0;
    std::array<WalkFrame, kVerbWalkStackDepth> stack{};

    int Count() const { return context.itemCount; }
    void Advance() { resume = ++cur; }
    void Back() { resume = --cur; }
};

enum class ActionFlow { kGoOn, kEnd };

// Runs action op (2 to 83; any other number does nothing) at the walk's current item.
ActionFlow RunVerbAction(VerbWalk &walk, int op);

// The negation checks of the actions: the negation is attached to x when a negation word is
// pending or the group start is a silent auxiliary (the weaker check only asks that the
// group start be an auxiliary of kind '7').
void NegationCheck(VerbWalk &walk, int x);
void NegationCheck7(VerbWalk &walk, int x);

} // namespace efxlat::verbgroup
