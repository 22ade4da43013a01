/*
 * Runs each case on a data folder in which one file has been overwritten with garbage. MainInit
 * has to answer the case's status, and Translate has to refuse exactly when that status is not the
 * loaded one.
 */
#include "tvtesting/garbage.h"

#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tvtesting {

void ExpectGarbageAtMainInit(EngineSession &session, std::span<const GarbageCase> cases,
                             const WithDataFolder &withFolder, const char *prefix,
                             const std::string &sampleText) {
    ASSERT_EQ(session.Error(), "");
    for (const GarbageCase &c : cases) {
        SCOPED_TRACE(c.file + " " + GarbageName(c.kind));
        withFolder([&](const std::string &directory) {
            // Plain concatenation: the separator has to come with one of the two strings.
            const std::filesystem::path file = directory + c.file;
            std::error_code error;
            // Read before the file is truncated, so the garbage is as long as the real file and
            // only the content differs.
            const auto size = static_cast<std::size_t>(std::filesystem::file_size(file, error));
            ASSERT_FALSE(error) << file;
            const std::vector<std::uint8_t> bytes = GarbageBytes(c.kind, size);
            // The temporary stream closes at the end of this statement, so the bytes are on file
            // before the size check and the engine's reading.
            std::ofstream(file, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char *>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            ASSERT_EQ(std::filesystem::file_size(file), size);

            const std::intptr_t handle = session.Open(directory, prefix);
            ASSERT_NE(handle, -1);
            EXPECT_EQ(session.Init(handle, directory, prefix), c.status);
            RecordingHost host(sampleText);
            const std::int32_t result = session.translate(&host.request, &RecordingHost::Callback);
            EXPECT_EQ(result == kResultRefused, c.status != kStatusLoaded);
            session.Done();
            session.Close(handle);
        });
    }
}

} // namespace tvtesting
