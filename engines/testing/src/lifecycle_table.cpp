/*
 * Drives one engine through a fixed sequence of MainInit, MainDone and CloseDictionary calls and
 * translates the same sample after each, to see whether the default context still serves. Two
 * handles on the same data stand for two hosts with their own dictionaries. The first output
 * served becomes the reference for the later ones, and at the end also for a separate context made
 * on the second handle.
 */
#include "tvtesting/lifecycle_table.h"

#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tvtesting {

namespace {

// The result of Translate on the default context and its whole output.
struct Outcome {
    std::int32_t result;
    std::string output;
    // Tells an empty translation that was delivered from one that never came, as output is empty
    // in both.
    bool delivered; // a CB_OUTPUT_TEXT came
};

// Takes a new host for each call, so the outcome holds nothing from earlier translations.
Outcome Translate(LoadedEngine &engine, const std::string &text) {
    RecordingHost host(text);
    const std::int32_t result = engine.translate(&host.request, &RecordingHost::Callback);
    const std::vector<int> codes = host.Codes();
    return {result, host.Output(),
            std::find(codes.begin(), codes.end(), CB_OUTPUT_TEXT) != codes.end()};
}

} // namespace

void ExpectLifecycleTable(LoadedEngine &engine, const LifecycleData &data) {
    ASSERT_EQ(engine.Error(), "");
    const std::intptr_t first = engine.OpenDictionary(data.directory, data.prefix);
    const std::intptr_t second = engine.OpenDictionary(data.directory, data.prefix);
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    ASSERT_NE(first, second);
    // Not a set VOCAB32 has open.
    const std::intptr_t unknown = first + second + 4096;

    // The refusal is tested first because every later step depends on calls already made.
    const Outcome before = Translate(engine, data.sampleText);
    EXPECT_EQ(before.result, kResultRefused) << "before any MainInit";

    enum Call { Init, Done, CloseFirst };
    struct Row {
        const char *what;
        Call call;
        std::intptr_t handle;
        std::int32_t status; // of MainInit
        bool serving;        // Translate works on the default context afterwards
    };
    // The order matters: each row starts from the state the one before it left. Refused MainInit
    // calls are paired with a MainDone too. From "first host" on, the open calls run 1, 2, 1, 2,
    // 1, 2, 1, 0, and serving ends only at 0. A row added in the middle must keep this balance or
    // the rows after it fail.
    const Row rows[] = {
        {"unknown handle", Init, unknown, kStatusNoDictionary, false},
        {"its MainDone", Done, 0, 0, false},
        {"first host", Init, first, kStatusLoaded, true},
        {"second host, own dictionary", Init, second, kStatusDictionaryInUse, true},
        {"the refused host's MainDone", Done, 0, 0, true},
        {"unknown handle while served", Init, unknown, kStatusNoDictionary, true},
        {"its MainDone", Done, 0, 0, true},
        {"second host, same handle", Init, first, kStatusLoaded, true},
        {"one of the two MainDone", Done, 0, 0, true},
        {"the last MainDone", Done, 0, 0, false},
        {"the first set closed", CloseFirst, 0, 0, false},
        {"its released handle", Init, first, kStatusNoDictionary, false},
        {"its MainDone", Done, 0, 0, false},
        {"the second set now", Init, second, kStatusLoaded, true},
        {"its MainDone", Done, 0, 0, false},
    };
    // Stays empty when the data set expects empty output; the comparison then holds empty against
    // empty.
    std::string served;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        switch (row.call) {
        case Init: {
            const std::int32_t status =
                engine.mainInit(row.handle, data.directory.c_str(), data.prefix);
            EXPECT_EQ(status, row.status);
            // Hosts read the low 16 bits.
            EXPECT_EQ((status & 0xFFFF) == 0, row.status == kStatusLoaded);
            break;
        }
        case Done:
            engine.mainDone();
            break;
        case CloseFirst:
            // Comes after the last MainDone, so the set is closed while no host is served from it.
            engine.CloseDictionary(first);
            break;
        }
        const Outcome now = Translate(engine, data.sampleText);
        if (!row.serving) {
            // A refused row ends here, since there is no translation to compare with the
            // reference.
            EXPECT_EQ(now.result, kResultRefused);
            continue;
        }
        EXPECT_EQ(now.result, 0);
        EXPECT_TRUE(now.delivered);
        EXPECT_EQ(now.output.empty(), data.emptyOutput);
        if (served.empty())
            served = now.output;
        EXPECT_EQ(now.output, served) << "the served host's translation does not change";
    }

    // A host refused with its own dictionary translates on it through a
    // context of its own; contexts on an unknown handle are not made.
    ASSERT_EQ(engine.mainInit(second, data.directory.c_str(), data.prefix), kStatusLoaded);
    // The first handle was closed in the table, so this MainInit is refused while the default
    // context stays on the second set.
    EXPECT_EQ(engine.mainInit(first, data.directory.c_str(), data.prefix), kStatusNoDictionary);
    EXPECT_EQ(engine.newContext(unknown), nullptr);
    void *own = engine.newContext(second);
    ASSERT_NE(own, nullptr);
    RecordingHost host(data.sampleText);
    EXPECT_EQ(engine.xTranslate(own, &host.request, &RecordingHost::Callback), 0);
    // The separate context has to give the same text as the default one, both sets being opened
    // from the same data.
    EXPECT_EQ(host.Output(), served);
    // The context goes before the dictionary it was made on is closed.
    engine.deleteContext(own);
    // Two calls for the two MainInit above, the refused one included.
    engine.mainDone();
    engine.mainDone();
    engine.CloseDictionary(second);
}

} // namespace tvtesting
