// REGENMOD's entry points on fuzzed input: XSINT_LINK on a fuzzed clause
// network ("grammar.re") beside the sample "FLEX.re", then XSINT_PAS on a
// chunk of sentence items built from the rest of the bytes, so that the
// clause walk runs over the fuzzed network and fuzzed item codes, and
// XSINT_DONE at the end as REXLAT32 calls it.
#include "fuzz_support.h"

#include "regenmod/regenmod.h"
#include "rupair/sentence_item.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dlfcn.h>

namespace {

using rupair::SentenceItem;

XsintLinkProc link = nullptr;
SynthesisNewContextProc newContext = nullptr;
SynthesisDeleteContextProc deleteContext = nullptr;
XsintPasProc pass = nullptr;
XsintDoneProc done = nullptr;

template <typename Fn> void Bind(void *library, Fn &fn, const char *name) {
    fn = reinterpret_cast<Fn>(::dlsym(library, name));
    if (fn == nullptr) {
        std::fprintf(stderr, "REGENMOD has no %s\n", name);
        std::abort();
    }
}

// The first two bytes give the network file's length; the items follow it,
// each a code of 30 characters and a text of up to 8.
constexpr std::size_t kItemBytes = 38;
constexpr int kMostItems = 40;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::BuildSample("flex.txt", "flex", "FLEX.re");
    void *library = ::dlopen(REGENMOD_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load REGENMOD: %s\n", ::dlerror());
        std::abort();
    }
    Bind(library, link, regenmod::kLinkEntry);
    Bind(library, newContext, regenmod::kNewContextEntry);
    Bind(library, deleteContext, regenmod::kDeleteContextEntry);
    Bind(library, pass, regenmod::kPassEntry);
    Bind(library, done, regenmod::kDoneEntry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t networkSize = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
    fuzzsupport::WriteFile(fuzzsupport::Folder() / "grammar.re", {data + 2, networkSize});
    link(fuzzsupport::FolderText().c_str());

    const std::uint8_t *rest = data + 2 + networkSize;
    const std::size_t restSize = size - 2 - networkSize;
    const int count = static_cast<int>(std::min<std::size_t>(restSize / kItemBytes, kMostItems));
    std::vector<SentenceItem> items(static_cast<std::size_t>(count) + 2);
    for (int k = 1; k <= count; ++k) {
        const std::uint8_t *at = rest + static_cast<std::size_t>(k - 1) * kItemBytes;
        SentenceItem &item = items[static_cast<std::size_t>(k)];
        item.position = static_cast<std::int16_t>(k);
        std::memcpy(item.code, at, 30);
        std::memcpy(item.text, at + 30, 8);
        std::replace(std::begin(item.code), std::end(item.code), '\0', '0');
        item.text[8] = 0;
    }
    void *context = newContext(0);
    if (context != nullptr) {
        std::int16_t itemCount = static_cast<std::int16_t>(count);
        pass(context, &itemCount, items.data());
        deleteContext(context);
    }
    // The host unbinds the module before it links it again.
    done(0);
    return 0;
}
