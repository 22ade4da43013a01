// A direction folder with a general dictionary and user dictionaries built
// with the data builder, opened with the dictionary library, and a context
// over that set whose sentence text is a chunk the test gives.
#pragma once

#include "re_context.h"
#include "re_fixtures.h"

#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rexlat::testing {

// The head every dictionary source of these tests shares (one code table set).
std::string DictionaryHead(const char *name, bool user = true);

class LexicalFixture : public ::testing::Test {
protected:
    // Builds GENDICT from general and one user dictionary per source (in the
    // order given, user dictionary 0 first), then opens the set.
    void OpenSet(const std::string &general, const std::vector<std::string> &users = {});
    void TearDown() override;
    // The chunk's text, blanks after it, and an empty word list.
    void Load(const std::string &chunk);
    // Word node number's translation text as the output reads it; "<none>" when there is no
    // such node.
    std::string Translation(int number);

    DataFolder folder;
    DictHandle handle = kDictHandleFailed;
    std::unique_ptr<TranslationContext> context;
};

} // namespace rexlat::testing
