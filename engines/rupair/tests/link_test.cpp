/*
 * Calls the C entry points of a shared object that has the support library linked in, and looks
 * through the dynamic loader at which names it exports.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

extern "C" int ErSupportProbeNarrow(char *out, int size);
extern "C" int ErSupportProbeRead(const char *name, char *buffer, int n);
extern "C" int ErSupportProbeCut(const char *text, char *out, int size);
extern "C" int ErSupportProbeClosingQuote(unsigned char c);

namespace {

TEST(SupportLibraryInADeliverable, RunsLinkedIntoASharedObject) {
    char text[8] = {};
    // Of the readings "mB" and "vC" the class 'm' one stays, and its marker is dropped.
    EXPECT_EQ(ErSupportProbeNarrow(text, 7), 1);
    EXPECT_STREQ(text, "B");

    const auto path = std::filesystem::temp_directory_path() / "er_support_probe_read";
    std::FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("PREFIX", f);
    std::fclose(f);
    char buffer[16] = {};
    // Reading 15 bytes at most leaves the zeroed last byte as the terminator.
    EXPECT_EQ(ErSupportProbeRead(path.c_str(), buffer, 15), 6);
    EXPECT_STREQ(buffer, "PREFIX");
    std::filesystem::remove(path);
    EXPECT_EQ(ErSupportProbeRead(path.c_str(), buffer, 15), -1);
}

TEST(SupportLibraryInADeliverable, CutsChunksAndPairsQuotesInsideASharedObject) {
    char chunk[32] = {};
    // Leading blanks go and the punctuation is set off by blanks: 4 + 3 + 2 + 2 = 11 characters.
    EXPECT_EQ(ErSupportProbeCut("  Stop,go.", chunk, 31), 11);
    EXPECT_STREQ(chunk, "Stop , go .");
    EXPECT_EQ(ErSupportProbeClosingQuote('('), ')');
    EXPECT_EQ(ErSupportProbeClosingQuote(')'), '0');
}

TEST(SupportLibraryInADeliverable, ExportsOnlyTheDeliverablesEntryPoints) {
    void *module = dlopen("RUPAIR_PROBE.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    // A name that is found proves the lookup works, so the null below means a hidden symbol.
    EXPECT_NE(dlsym(module, "ErSupportProbeNarrow"), nullptr);
    // rupair::CopyString(const char*, char*, short) stays inside the object.
    EXPECT_EQ(dlsym(module, "_ZN6rupair10CopyStringEPKcPcs"), nullptr);
    dlclose(module);
}

} // namespace
