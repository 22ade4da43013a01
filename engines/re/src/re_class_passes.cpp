// The two passes that settle some homonym classes before the grammar
// networks see a chunk: the first before the adjective network, the second
// between the adjective and the verb network. A word a pass leaves undecided
// keeps its class for the networks and for the sentence walk.
#include "re_class_rules.h"
#include "re_syntax_steps.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace rexlat {

namespace {

constexpr int kClassPos = rupair::kCodeClassCharacter;
// Mode of the rules that may leave a word undecided.
constexpr int kEarlyMode = 1;

int WordCount(const TranslationContext &context) {
    return context.words ? context.words->GetCount() : 0;
}

using ClassRule = void (*)(TranslationContext &, SentenceState &);

struct ClassRow {
    char wordClass;
    ClassRule rule;
};

// The rule of each class letter of a pass, the first of its rows that names it (none for a
// class without a row): one load for every word instead of a walk over the rows.
using RuleOfClass = std::array<ClassRule, 256>;
template <std::size_t N> consteval RuleOfClass MakeRuleOfClass(const ClassRow (&rows)[N]) {
    RuleOfClass table{};
    for (const ClassRow &row : rows)
        if (table[static_cast<unsigned char>(row.wordClass)] == nullptr)
            table[static_cast<unsigned char>(row.wordClass)] = row.rule;
    return table;
}

// A pass over the chunk's words; a class without a rule is left alone.
void RunPass(TranslationContext &context, const RuleOfClass &ruleOf, SentenceState &state) {
    for (context.wordIndex = 1; context.wordIndex <= WordCount(context); ++context.wordIndex) {
        const rupair::WordNode *node = context.words->Node(context.wordIndex);
        if (node == nullptr || (node->tokenClass != 'W' && node->tokenClass != 'Z'))
            continue;
        if (const ClassRule rule = ruleOf[static_cast<unsigned char>(node->codeString[kClassPos])])
            rule(context, state);
    }
}

void SentenceEnd(TranslationContext &context, SentenceState &state) {
    state.sentenceStart = static_cast<std::int16_t>(context.wordIndex + 1);
}

// A pronoun marked '1', '1' sets flag B; one marked '1', '3', 'm' sets flag C.
void NotePronoun(TranslationContext &context, SentenceState &state) {
    const auto &code = context.words->Node(context.wordIndex)->codeString;
    if (code[rupair::kCodeFeature] == '1' && code[2] == '1')
        state.flagB = 2;
    if (code[rupair::kCodeFeature] == '1' && code[2] == '3' && code[3] == 'm')
        state.flagC = 2;
}

constexpr ClassRow kBeforeAdjectiveNetwork[] = {
    {'!', SentenceEnd},
    {'.', SentenceEnd},
    {':', SentenceEnd},
    {';', SentenceEnd},
    {'?', SentenceEnd},
    {'[',
     [](TranslationContext &context, SentenceState &state) {
         ResolveClassBracket(context, state.flagC, state.sentenceStart, kEarlyMode);
     }},
    {'l', [](TranslationContext &context, SentenceState &) { ResolveClassL(context); }},
    {'m', NotePronoun},
    {'y',
     [](TranslationContext &context, SentenceState &state) {
         ResolveClassY(context, state.flagC, state.flagB, state.sentenceStart);
     }},
};

constexpr ClassRow kBetweenNetworks[] = {
    {'k', [](TranslationContext &context, SentenceState &) { ResolveClassK(context, kEarlyMode); }},
    {static_cast<char>(platform::oem866("ц")[0]),
     [](TranslationContext &context, SentenceState &) { ResolveClassE6(context); }},
    {static_cast<char>(platform::oem866("ш")[0]),
     [](TranslationContext &context, SentenceState &) { ResolveClassE8(context, kEarlyMode); }},
    {static_cast<char>(platform::oem866("ю")[0]),
     [](TranslationContext &context, SentenceState &) { ResolveClassE8(context, kEarlyMode); }},
    {static_cast<char>(platform::oem866("щ")[0]),
     [](TranslationContext &context, SentenceState &) { ResolveClassE9(context); }},
};

constexpr RuleOfClass kBeforeAdjectiveNetworkRules = MakeRuleOfClass(kBeforeAdjectiveNetwork);
constexpr RuleOfClass kBetweenNetworksRules = MakeRuleOfClass(kBetweenNetworks);

} // namespace

void ResolveClassesBeforeAdjectiveNetwork(TranslationContext &context) {
    SentenceState state;
    RunPass(context, kBeforeAdjectiveNetworkRules, state);
}

void ResolveClassesBetweenNetworks(TranslationContext &context) {
    SentenceState state;
    RunPass(context, kBetweenNetworksRules, state);
}

} // namespace rexlat
