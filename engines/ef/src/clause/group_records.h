// The removal and insertion of a record of the clause's group table. Group numbers are kept
// in many places (the verb-group list, the levels of the clause transfer, watched variables of
// the rules and the caller's own variables); each is renumbered so that it still names the
// same group, or a defined neighbour when its own group is gone.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>
#include <initializer_list>

namespace efxlat {

inline constexpr int kCallerPositionLimit = 10;

// One stored group number after record g went: above g it goes down by one; equal to g it
// becomes 0 in mode 0, stays g in mode 1 (the group that followed) and becomes g - 1 in any
// other mode; below g it stays. A null pointer does nothing.
void AdjustGroupNumber(std::int16_t *position, int mode, int g);

// Removes record g (1..s_IS): the later records move down, the verb-group list, the levels'
// subject lists and bounds, the caller's variables (up to ten, ending at the first null
// pointer) and the watched positions are renumbered. 0, with nothing changed, for g outside
// 1..s_IS; else 1.
int RemoveGroupRecord(TranslationContext &context, int g,
                      std::initializer_list<WatchedPosition> callers = {});

// Makes room for an empty record at g, or at g + 1 with after set; every stored group number
// at or above that place goes up by one (a level's first group only when above it). 0, with
// nothing changed, when the place lies outside 1..s_IS + 1 or the table is full; else 1.
int InsertGroupRecord(TranslationContext &context, int g, int after,
                      std::initializer_list<std::int16_t *> callers = {});

// Pushes a watched group number; 0, with nothing registered, when 100 are watched already or
// the pointer is null.
int WatchGroupPosition(TranslationContext &context, std::int16_t *position, int mode);
// Pops the newest watched number when it is this one.
void UnwatchGroupPosition(TranslationContext &context, std::int16_t *position);

// A watch that ends with the scope of the variable it watches, so that no stored pointer
// outlives what it points to.
class GroupPositionWatch {
public:
    GroupPositionWatch(TranslationContext &context, std::int16_t &position, int mode)
        : context_(context), position_(&position),
          registered_(WatchGroupPosition(context, &position, mode) != 0) {}
    ~GroupPositionWatch() {
        if (registered_)
            UnwatchGroupPosition(context_, position_);
    }
    GroupPositionWatch(const GroupPositionWatch &) = delete;
    GroupPositionWatch &operator=(const GroupPositionWatch &) = delete;
    bool Registered() const { return registered_; }

private:
    TranslationContext &context_;
    std::int16_t *position_;
    bool registered_;
};

} // namespace efxlat
