/*
 * Holds one record, built on first use and reset in place.
 */
#include "fake_state.h"

namespace fakes {

FakeState &State() {
    static FakeState state;
    return state;
}

void ResetState() {
    State() = FakeState{};
}

} // namespace fakes
