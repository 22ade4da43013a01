// A host callback that records everything an engine sends it and answers
// what the test sets: the option word, the host-token length and the
// phrase lookups.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvtesting {

struct HostEvent {
    int code = 0;
    std::string text;                       // CB_OUTPUT_TEXT
    std::vector<AlignmentRecord> alignment; // CB_ALIGNMENT
    std::intptr_t data = 0;
    std::intptr_t length = 0;
};

class RecordingHost {
public:
    explicit RecordingHost(std::string text) : source(std::move(text)) {
        request.text = source.data();
        request.length = static_cast<std::uint16_t>(source.size());
        request.hostData = this;
    }

    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto *host = static_cast<RecordingHost *>(request->hostData);
        HostEvent event{code, {}, {}, data, length};
        if (code == CB_OUTPUT_TEXT)
            event.text.assign(reinterpret_cast<const char *>(data),
                              static_cast<std::size_t>(length));
        if (code == CB_ALIGNMENT) {
            const auto *records = reinterpret_cast<const AlignmentRecord *>(length);
            event.alignment.assign(records, records + data / 4);
        }
        // The lexical stages ask about host tokens once per token and about
        // each unknown word; those questions are kept apart from the delivery
        // protocol.
        if (host->separateLookups && (code == CB_MATCH_LENGTH || code == CB_LOOKUP_PHRASE ||
                                      code == CB_LOOKUP_UNKNOWN || code == CB_UNKNOWN_DONE)) {
            host->lookups.push_back(event);
            return code == CB_MATCH_LENGTH    ? host->matchLength
                   : code == CB_LOOKUP_PHRASE ? host->phraseAnswer
                                              : 0;
        }
        if (code == CB_GET_OPTIONS) {
            *reinterpret_cast<std::int32_t *>(data) = host->options;
            host->events.push_back(event);
            return host->optionsAnswer;
        }
        host->events.push_back(event);
        return host->answer;
    }

    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const HostEvent &event : events)
            codes.push_back(event.code);
        return codes;
    }

    // The codes in order, leaving out one code (such as the question of
    // every token whether the host takes it itself).
    std::vector<int> CodesWithout(int left) const {
        std::vector<int> codes;
        for (const HostEvent &event : events)
            if (event.code != left)
                codes.push_back(event.code);
        return codes;
    }

    // How many calls of a code the host had.
    int Count(int code) const {
        int n = 0;
        for (const HostEvent &event : events)
            n += event.code == code ? 1 : 0;
        return n;
    }

    // The concatenation of the CB_OUTPUT_TEXT texts.
    std::string Output() const {
        std::string out;
        for (const HostEvent &event : events)
            if (event.code == CB_OUTPUT_TEXT)
                out += event.text;
        return out;
    }

    std::vector<AlignmentRecord> Alignment() const {
        std::vector<AlignmentRecord> all;
        for (const HostEvent &event : events)
            if (event.code == CB_ALIGNMENT)
                all.insert(all.end(), event.alignment.begin(), event.alignment.end());
        return all;
    }

    std::string source;
    TranslateRequest request{};
    std::vector<HostEvent> events;
    std::int32_t options = 0;
    std::intptr_t optionsAnswer = 1;
    std::intptr_t answer = 0;
    bool separateLookups = true;
    std::vector<HostEvent> lookups;
    std::intptr_t matchLength = 0;
    std::intptr_t phraseAnswer = 0;
};

} // namespace tvtesting
