// A verb whose past is spelt as its present ("read", "cut", "put") is the past beside a word of
// past time in its sentence ("yesterday", "ago", "last week"), after a subject in the third
// person singular that opens the sentence ("She put the milk"), or after "and" that joins it to
// a past verb ("We lay on the sand and read books"): the dictionary holds one entry for both
// spellings, looked up as the present.
#include "homograph_rules.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cctype>
#include <string_view>

namespace erxlat {

namespace {

// The verbs, and the form code of their past: the imperfective past of «читать» and «резать»,
// the perfective past of «положить», of «надеть» (the phrase "put on"), of «посадить» (the
// phrase "put the children") and of «уложить» (the phrases "put the children/baby to bed").
struct SamePast {
    std::string_view word;
    std::int16_t pastForm;
};
constexpr SamePast kSamePasts[] = {{"read", 7},
                                   {"cut", 7},
                                   {"put", 101},
                                   {"put on", 101},
                                   {"put the children", 101},
                                   {"put the children to bed", 101},
                                   {"put the baby to bed", 101}};

bool Equal(const char *text, std::string_view word) {
    std::size_t k = 0;
    for (; text[k] != 0 && k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != word[k])
            return false;
    return k == word.size() && text[k] == 0;
}

bool IsSentenceEnd(const rupair::WordNode &word) {
    return std::string_view(".!?").find(word.codeString[kCodeClass]) != std::string_view::npos &&
           word.codeString[kCodeClass] != 0;
}

// The word, or the first word of a phrase the lookup joined ("last week", "yesterday morning").
bool FirstWordIs(const char *text, std::string_view word) {
    std::size_t k = 0;
    for (; text[k] != 0 && k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != word[k])
            return false;
    return k == word.size() && (text[k] == 0 || text[k] == ' ');
}

// "yesterday", "ago", or "last" before another word ("last week").
bool NamesPastTime(const rupair::WordList &words, int k) {
    const char *text = words.Node(k)->tokenText.data();
    if (FirstWordIs(text, "yesterday") || Equal(text, "ago"))
        return true;
    if (!FirstWordIs(text, "last"))
        return false;
    return !Equal(text, "last") || (k < words.GetCount() && !IsSentenceEnd(*words.Node(k + 1)));
}

// The subject in the third person singular opens the sentence right before word k: "he",
// "she" or "it", or a singular noun after at most an article, determiners and adjectives. Its
// present would be "puts", "reads", "cuts", so the bare spelling after it is the past ("She put
// the milk in the fridge").
bool SingularThirdPersonOpensBefore(const rupair::WordList &words, int start, int k) {
    const char *subject = words.Node(k - 1)->codeString.data();
    const bool pronoun = subject[kCodeClass] == 'm' && subject[3] == 'e' && subject[4] == '3';
    const bool noun = subject[kCodeClass] == 'n' && (subject[3] == 'e' || subject[3] == 's');
    if (!pronoun && !noun)
        return false;
    for (int w = start; w < k - 1; ++w) {
        const char c = words.Node(w)->codeString[kCodeClass];
        if (pronoun || (c != 't' && c != 's' && c != 'a'))
            return false;
    }
    return true;
}

// A past verb (code '9' at position 3) among words start..end-1 of the sentence.
bool PastVerbBefore(const rupair::WordList &words, int start, int end) {
    for (int w = start; w < end; ++w) {
        const char *code = words.Node(w)->codeString.data();
        if (code[kCodeClass] == 'v' && code[3] == '9')
            return true;
    }
    return false;
}

} // namespace

void UsePastOfSameSpelling(TranslationContext &context) {
    if (!context.wordList)
        return;
    const rupair::WordList &words = *context.wordList;
    const int count = words.GetCount();
    const char present = static_cast<char>(platform::oem866("щ")[0]);
    for (int start = 1; start <= count;) {
        int end = start;
        bool past = false;
        while (end <= count && !IsSentenceEnd(*words.Node(end)))
            past = NamesPastTime(words, end++) || past;
        for (int k = start + 1; k < end; ++k) {
            rupair::WordNode &verb = *words.Node(k);
            const char before = words.Node(k - 1)->codeString[kCodeClass];
            if (verb.codeString[kCodeClass] != 'v' || verb.codeString[3] != present)
                continue;
            const bool joined = before == 'c' &&
                                Equal(words.Node(k - 1)->tokenText.data(), "and") &&
                                PastVerbBefore(words, start, k - 1);
            if (before != 'n' && before != 'm' && !joined)
                continue;
            if (!past && !joined && !SingularThirdPersonOpensBefore(words, start, k))
                continue;
            for (const SamePast &same : kSamePasts) {
                if (!Equal(verb.tokenText.data(), same.word))
                    continue;
                // The past entries carry '9' at code position 3 and the past form.
                verb.codeString[3] = '9';
                for (int r = 0; r < verb.GetCount(); ++r)
                    for (int v = 0; v < verb.Reading(r)->GetCount(); ++v) {
                        rupair::ReadingVariant &part = *verb.Reading(r)->Variant(v);
                        if (part.paradigm > 400 && part.paradigm <= 800 && part.form == 2)
                            part.form = same.pastForm;
                    }
            }
        }
        start = end + 1;
    }
}

} // namespace erxlat
