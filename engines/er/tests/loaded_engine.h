// A host as the translator is one: it links VOCAB32, opens the lexicon's
// dictionary set with it, loads the built ERXLAT32 by its path and binds the
// entry points by name. Hosts of its own can answer the lexical callbacks
// with entries for the tokens they claim.
#pragma once

#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"

#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace erxlat::testing {

// One host's entry for a token it claims: code characters, translation
// text (cp866, '#' ends an alternative) and its paradigm/form pairs.
struct HostEntry {
    std::string code;
    std::string text;
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
};

// A host that records the output and the position map and claims the
// tokens of its table where they start in the chunk.
class ClaimingHost {
public:
    explicit ClaimingHost(std::string text) : source(std::move(text)) {
        request.text = source.data();
        request.length = static_cast<std::uint16_t>(std::min<std::size_t>(source.size(), 65535));
        request.hostData = this;
    }

    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto &host = *static_cast<ClaimingHost *>(request->hostData);
        switch (code) {
        case CB_GET_OPTIONS:
            *reinterpret_cast<std::int32_t *>(data) = host.options;
            return 1;
        case CB_MATCH_LENGTH:
            return host.Claim(reinterpret_cast<const char *>(data), length);
        case CB_LOOKUP_PHRASE:
            return host.Fill(reinterpret_cast<const unsigned char *>(data),
                             reinterpret_cast<unsigned char *>(length));
        case CB_OUTPUT_TEXT:
            host.output.append(reinterpret_cast<const char *>(data),
                               static_cast<std::size_t>(length));
            host.chunkTexts.emplace_back(reinterpret_cast<const char *>(data),
                                         static_cast<std::size_t>(length));
            return 0;
        case CB_ALIGNMENT: {
            const auto *records = reinterpret_cast<const AlignmentRecord *>(length);
            host.alignment.insert(host.alignment.end(), records, records + data / 4);
            return 0;
        }
        default:
            return 0;
        }
    }

    std::string source;
    TranslateRequest request{};
    std::int32_t options = 0;
    std::map<std::string, HostEntry> claims;
    std::string output;
    std::vector<std::string> chunkTexts;
    std::vector<AlignmentRecord> alignment;

private:
    // The length of a claimed token written at text, followed by a blank,
    // an apostrophe or the chunk's end.
    std::intptr_t Claim(const char *text, std::intptr_t remaining) const {
        for (const auto &[token, entry] : claims) {
            const auto n = static_cast<std::intptr_t>(token.size());
            if (n > remaining || std::memcmp(text, token.data(), token.size()) != 0)
                continue;
            const char after = n < remaining ? text[n] : ' ';
            if (after == ' ' || after == '\'' || after == 0)
                return n;
        }
        return 0;
    }

    // Fills the 216-byte entry record for a length-prefixed token.
    std::intptr_t Fill(const unsigned char *word, unsigned char *record) const {
        const auto it = claims.find(std::string(reinterpret_cast<const char *>(word + 1), word[0]));
        if (it == claims.end())
            return 0;
        const HostEntry &entry = it->second;
        const std::size_t wordLength = std::min<std::size_t>(it->first.size(), 40);
        record[0] = static_cast<unsigned char>(wordLength);
        std::memcpy(record + 1, it->first.data(), wordLength);
        std::memset(record + 44, ' ', 30);
        std::memcpy(record + 44, entry.code.data(), std::min<std::size_t>(entry.code.size(), 30));
        std::memset(record + 74, 0, 40);
        for (std::size_t k = 0; k < entry.pairs.size() && k < 10; ++k) {
            const auto [paradigm, form] = entry.pairs[k];
            record[74 + 4 * k] = static_cast<unsigned char>(paradigm & 0xFF);
            record[75 + 4 * k] = static_cast<unsigned char>((paradigm >> 8) & 0xFF);
            record[76 + 4 * k] = static_cast<unsigned char>(form & 0xFF);
            record[77 + 4 * k] = static_cast<unsigned char>((form >> 8) & 0xFF);
        }
        const std::size_t textLength = std::min<std::size_t>(entry.text.size(), 86);
        record[114] = static_cast<unsigned char>(textLength);
        std::memcpy(record + 115, entry.text.data(), textLength);
        return 1;
    }
};

// The built engine, loaded by its path with dlopen, its ten entries bound
// by name, on a dictionary set of the lexicon.
class LoadedEngine : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteLexicon();
        handle = ::InitDictionary(folder.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        library = ::dlopen(ERXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << ::dlerror();
        Bind(translate, "Translate");
        Bind(mainInit, "MainInit");
        Bind(mainDone, "MainDone");
        Bind(xTranslate, "XTranslate");
        Bind(newContext, "NewContext");
        Bind(deleteContext, "DeleteContext");
    }

    void TearDown() override {
        if (library != nullptr) {
            while (initialised-- > 0)
                mainDone();
            ::dlclose(library);
        }
        if (handle != kDictHandleFailed)
            ::DoneDictionary(handle);
    }

    template <typename Fn> void Bind(Fn &fn, const char *name) {
        fn = reinterpret_cast<Fn>(::dlsym(library, name));
        ASSERT_NE(fn, nullptr) << name;
    }

    std::int32_t Init(DictHandle dictionary) {
        const std::int32_t status =
            mainInit(dictionary, folder.Directory().c_str(), kDirectionPrefix);
        // The host pairs every MainInit with one MainDone, also a failed one.
        ++initialised;
        return status;
    }

    // The whole output of text through the default context.
    std::string Translate(ClaimingHost &host) {
        EXPECT_EQ(translate(&host.request, &ClaimingHost::Callback), 0);
        return host.output;
    }
    std::string Translate(const std::string &text) {
        ClaimingHost host(text);
        return Translate(host);
    }

    FixtureFolder folder;
    DictHandle handle = kDictHandleFailed;
    void *library = nullptr;
    int initialised = 0;
    TranslateProc translate = nullptr;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;
    XTranslateProc xTranslate = nullptr;
    NewContextProc newContext = nullptr;
    DeleteContextProc deleteContext = nullptr;
};

} // namespace erxlat::testing
