// The clause network of the Russian-English sample as the synthesis module loads it: every
// way out of a node leads to a node the file holds, and the participle phrases of one text
// come out as each does alone.
#include "direction_device.h"

#include "platform/oem_literal.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kEndWalkAction = 11;

// A node the file does not name is written as zeros.
bool Named(const tvdata::ReNetworkSource &network, int k) {
    if (k < 1 || k > static_cast<int>(network.nodes.size()))
        return false;
    return network.nodes[static_cast<std::size_t>(k - 1)] != tvdata::ReNetworkNode{};
}

// A node whose test fails goes on at the node after it; a node that neither ends the walk
// (action 11), returns nor calls a sub-network goes on at its next node; a sub-network starts
// at a node of its own. Each of those nodes must be one of the file's: the walk would go on at
// an empty record.
TEST(RuEnClauseNetwork, EveryWayOutOfANodeLeadsToANamedNode) {
    std::ifstream in(std::string(RU_EN_BUILT_DIR) + "/grammar.re", std::ios::binary);
    ASSERT_TRUE(in) << "grammar.re is not in " << RU_EN_BUILT_DIR;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    tvdata::ReNetworkSource network;
    const tvdata::Status status =
        tvdata::DecodeReNetwork(bytes, tvdata::ReNetwork::Clause, network);
    ASSERT_TRUE(status) << status.message;

    for (int k = 1; k <= static_cast<int>(network.nodes.size()); ++k) {
        if (!Named(network, k))
            continue;
        const tvdata::ReNetworkNode &node = network.nodes[static_cast<std::size_t>(k - 1)];
        if (node.position > 0) {
            EXPECT_TRUE(Named(network, k + 1)) << "node " << k << ": its test can fail";
        }
        if (node.subNetwork > 0) {
            EXPECT_TRUE(Named(network, node.subNetwork)) << "node " << k << ": its sub-network";
        } else if (!node.Returns() && node.action != kEndWalkAction) {
            EXPECT_TRUE(Named(network, node.next)) << "node " << k << ": its next node";
        }
    }
}

// A preposition that opened the phrase of one participle («лежащую под столом») decides
// nothing in a later phrase of the same text: the agent of «написанная братом» keeps its "by",
// and a dative object its "to", as in a text of their own.
TEST(RuEnParticiplePhrases, APhraseWithAPrepositionLeavesTheNextPhraseOfTheTextAlone) {
    enru::DirectionDevice device{enru::RuEnSetup()};
    ASSERT_NE(device.Direction(), nullptr) << device.Problem();
    translator::TranslationDirection &direction = *device.Direction();
    const std::string opening = "Я вижу лежащую под столом книгу.";
    for (const std::string second :
         {"Книга, написанная братом, лежит здесь.", "Кот, читающий маме книгу, спит."}) {
        const std::string alone = enru::Translate(direction, second);
        EXPECT_EQ(enru::Translate(direction, opening + " " + second),
                  enru::Translate(direction, opening) + " " + alone)
            << second;
    }
    EXPECT_EQ(enru::Translate(direction, "Книга, написанная братом, лежит здесь."),
              "The book, which was written by a brother, lies here.");
}

// The object of a participle behind its noun is a group of its own: a plural object keeps its
// plural without "a", a singular one takes its article after a definite head as after any
// other, and the object after an attribute or a preposition stays in the phrase as before. An
// object whose case and gender are by chance the participle's own opens the phrase too, and a
// perfective participle takes "who has" once, behind its noun as before it.
TEST(RuEnParticiplePhrases, TheObjectOfAPhraseBehindItsNounKeepsItsNumberAndArticle) {
    enru::DirectionDevice device{enru::RuEnSetup()};
    ASSERT_NE(device.Direction(), nullptr) << device.Problem();
    translator::TranslationDirection &direction = *device.Direction();
    const struct {
        const char *russian;
        const char *english;
    } cases[] = {
        {"Кот, читающий книги, спит.", "The cat, which is reading books, sleeps."},
        {"Я вижу кота, читающего книги.", "I see a cat, which is reading books."},
        {"Кот, читающий книгу, спит.", "The cat, which is reading a book, sleeps."},
        {"Мама, пишущая письмо, спит.", "Mom, who is writing a letter, sleeps."},
        {"Мама, пишущая письма, спит.", "Mom, who is writing letters, sleeps."},
        {"Кот, читающий интересную книгу, спит.",
         "The cat, which is reading an interesting book, sleeps."},
        {"Мальчик, пишущий письмо в комнате, спит.",
         "The boy, who is writing a letter in a room, sleeps."},
        {"Книга, написанная братом, лежит здесь.",
         "The book, which was written by a brother, lies here."},
        {"Я вижу женщину, несущую сумку.", "I see a woman, who is carrying a bag."},
        {"Я вижу маму, читающую книгу.", "I see mom, who is reading a book."},
        {"Кот, читающий журнал, спит.", "The cat, which is reading a magazine, sleeps."},
        {"Я вижу детей, читающих книги.", "I see children, who are reading books."},
        {"Брат, прочитавший книгу, спит.", "The brother, who has read a book, sleeps."},
        {"Дети, прочитавшие книгу, спят.", "The children, who have read a book, sleep."},
        {"Прочитавший книгу мальчик спит.", "The boy, who has read a book, sleeps."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(enru::Translate(direction, c.russian), c.english) << c.russian;
}

// The participles of the phrases are known in every case, gender and number (paradigm 390 of
// «читающий»); forms with another adjective's endings are no words.
TEST(RuEnParticiplePhrases, EveryFormOfTheNewParticiplesIsKnown) {
    enru::DirectionDevice device{enru::RuEnSetup()};
    ASSERT_NE(device.Direction(), nullptr) << device.Problem();
    using IsInDictFn = std::int32_t (*)(const char *);
    const auto isInDict =
        reinterpret_cast<IsInDictFn>(device.Direction()->engine.GetEntry("IsInDict"));
    ASSERT_NE(isInDict, nullptr);
    const auto expect = [&](std::string_view words, std::int32_t known) {
        for (std::size_t start = 0; start < words.size();) {
            const std::size_t end = std::min(words.find(' ', start), words.size());
            const std::string word(words.substr(start, end - start));
            EXPECT_EQ(isInDict(word.c_str()), known) << word;
            start = end + 1;
        }
    };
    static constexpr auto kKnown = platform::oem866(
        "лежащий лежащего лежащему лежащим лежащем лежащая лежащей лежащую лежащее лежащие "
        "лежащих лежащими сидящий сидящего сидящую сидящие сидящих стоящий стоящая стоящее "
        "стоящим спящий спящая спящую спящего спящих спящими пишущий пишущего пишущую "
        "пишущие несущий несущая несущую несущих читавший читавшего читавшая читавшую "
        "читавшие читавшими прочитавший прочитавшего прочитавшую прочитавшие написавший "
        "написавшая написавшему написавших");
    static constexpr auto kUnknown =
        platform::oem866("лежащый сидящой спящого стоящыми пишущый несущой читавшыми");
    expect(kKnown.data(), 1);
    expect(kUnknown.data(), 0);
}

} // namespace
