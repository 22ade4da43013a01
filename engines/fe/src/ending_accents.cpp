#include "ending_accents.h"

#include "fe_context.h"
#include "token_case.h"
#include "tokens.h"

#include "feframework/cstrng.h"

#include "platform/oem_literal.h"

#include <cstring>
#include <string_view>

namespace fexlat {

namespace {

template <std::size_t N> constexpr char Oem(const char (&utf8Letter)[N]) {
    return platform::detail::ConvertToOem(utf8Letter, platform::kCp850High).data()[0];
}

constexpr char kEAcute = Oem("é");
constexpr char kEGrave = Oem("è");
constexpr char kCCedilla = Oem("ç");
constexpr char kICircumflex = Oem("î");
constexpr char kUCircumflex = Oem("û");
constexpr char kACircumflex = Oem("â");

// A work copy beginning with the text (of the row, when one is named) gets the letter at
// the 0-based place.
struct BeginningRule {
    std::string_view begins;
    std::int16_t paradigm; // 0: any row
    std::int16_t paradigm2;
    int place;
    char letter;
};

// The first rules, in their order.
constexpr BeginningRule kFirstRules[] = {
    {"u", 15, 31, 0, kUCircumflex},  {"ait", 20, 0, 1, kICircumflex},
    {"oit", 15, 0, 1, kICircumflex}, {"ca", 0, 0, 0, kCCedilla},
    {"co", 0, 0, 0, kCCedilla},      {"cu", 11, 0, 0, kCCedilla},
    {"ec", 0, 0, 0, kEAcute},
};

constexpr std::string_view kRow29Acute[] = {"eraient", "erait",  "erant", "erez",
                                            "eriez",   "erions", "erir",  "erons"};
constexpr std::string_view kDoubledStemKept[] = {"eler", "elez", "eter", "etez"};

struct CircumflexRow {
    char vowel;
    char accented;
};
constexpr CircumflexRow kCircumflexes[] = {
    {'a', kACircumflex}, {'i', kICircumflex}, {'u', kUCircumflex}};

bool Begins(std::string_view w, std::string_view head) {
    return w.substr(0, head.size()) == head;
}
bool Ends(std::string_view w, std::string_view tail) {
    return w.size() >= tail.size() && w.substr(w.size() - tail.size()) == tail;
}

template <std::size_t N> bool OneOf(std::string_view w, const std::string_view (&set)[N]) {
    for (std::string_view s : set)
        if (w == s)
            return true;
    return false;
}

// The rules over the work copy w (its length n) of the row, in order; each sees what the
// rules before it wrote.
void RestoreAccents(std::int16_t paradigm, char *ending, char *w) {
    const auto view = [w] { return std::string_view(w); };
    for (const BeginningRule &rule : kFirstRules) {
        const bool ofRow = rule.paradigm == 0 || paradigm == rule.paradigm ||
                           (rule.paradigm2 != 0 && paradigm == rule.paradigm2);
        if (ofRow && Begins(view(), rule.begins))
            w[rule.place] = rule.letter;
    }
    if (const std::size_t at = view().find("ee"); at != std::string_view::npos)
        w[at] = kEAcute;
    if (view() == "e" || view() == "es")
        w[0] = kEAcute;
    const std::size_t n = view().size();
    if (n > 1 && Ends(view(), "ye"))
        w[n - 1] = kEAcute;
    if (n > 2 && Ends(view(), "yes"))
        w[n - 2] = kEAcute;
    if (n > 4 && (Ends(view(), "erent") || Ends(view(), "egent")))
        w[n - 5] = kEGrave;
    // A stem vowel that takes the grave accent is the ending's first letter as the word has it.
    const auto graveStem = [&] {
        w[0] = kEAcute;
        w[2] = kEAcute;
        if (ending[0] != 0)
            ending[0] = kEGrave;
    };
    if (paradigm == 37 && (view() == "ege" || view() == "eges"))
        graveStem();
    if (Begins(view(), "eg"))
        w[0] = kEAcute;
    if ((Begins(view(), "ete") || Begins(view(), "ele")) && !OneOf(view(), kDoubledStemKept))
        graveStem();
    if (paradigm == 29 && OneOf(view(), kRow29Acute))
        w[0] = kEAcute;
    if (paradigm == 29 && view() == "iere")
        w[1] = kEGrave;
    if (n >= 4 && (Ends(view(), "mes") || Ends(view(), "tes"))) {
        std::size_t vowel = n - 4;
        if (w[vowel] == 'n' && vowel > 0)
            --vowel;
        for (const CircumflexRow &row : kCircumflexes)
            if (w[vowel] == row.vowel)
                w[vowel] = row.accented;
    }
}

// Lowers a word that is not a token of the sentence (no lookup answer stands behind it) and
// gives its capital mark.
void LowerWithMark(TranslationContext &context, char *word, char &mark) {
    auto length = static_cast<std::int16_t>(std::strlen(word));
    std::int16_t answer = 0;
    NormalizeTokenCase(context, word, &length, &answer, &mark);
}

} // namespace

void RestoreEndingAccents(TranslationContext &context, std::int16_t paradigm, char *ending,
                          char *workCopy) {
    workCopy[kEndingLength] = 0;
    if (context.lexical.capitalMark != 'C') {
        char mark = ' ';
        LowerWithMark(context, workCopy, mark);
        const bool oneLetter = std::strlen(workCopy) == 1;
        const bool capitalStart =
            context.itemCount == 1 &&
            feframework::IsUpperChar(static_cast<unsigned char>(ending[0]), 0) != 0;
        if (mark != 'C' && !(oneLetter && (mark == 'L' || capitalStart)))
            return;
    }
    char endingMark = ' ';
    LowerWithMark(context, ending, endingMark);
    if (context.token.accentedCapital != 0)
        return;
    RestoreAccents(paradigm, ending, workCopy);
}

} // namespace fexlat
