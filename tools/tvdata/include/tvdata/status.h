// The result of a builder step: success, or a message that says what is wrong
// and where.
#pragma once

#include <string>
#include <utility>

namespace tvdata {

struct Status {
    bool ok = true;
    std::string message;

    static Status Ok() { return {}; }
    static Status Error(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace tvdata
