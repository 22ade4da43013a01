/*
 * Chooses English articles, prepositions and verb forms for entries of the order list, marks
 * nouns, and exchanges neighbouring blocks of that list. The choices read letters at fixed code
 * positions and compare paradigm numbers with bounds from the loaded inflection table, so
 * LinkModule has to succeed first. For a preposition, ChoosePreposition lets PrepositionForCode
 * settle letter and case, then looks for a time word and falls back on the settled text. For an
 * article, ChooseArticle picks the word and PrefixWordToItem places it. In an item's text '#' and
 * '&' close groups, and the pair of the same number belongs to each group.
 */
#include "order_services.h"

#include "agreement_tables.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/oem_text.h"
#include "work_area.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace regenmod {

namespace {

constexpr char kZh = static_cast<char>(platform::oem866("ж")[0]); // ж
constexpr char kShch = static_cast<char>(platform::oem866("щ")[0]);
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);
constexpr char kG = static_cast<char>(platform::oem866("г")[0]);
constexpr char kD = static_cast<char>(platform::oem866("д")[0]);
constexpr char kN = static_cast<char>(platform::oem866("н")[0]);
constexpr char kTs = static_cast<char>(platform::oem866("ц")[0]);
constexpr char kHourLetter = 'h';
constexpr auto kTemporalLetters = platform::oem866("aбъ1югd2ry");
// Bounds both the entries and the items that SwapOrderBlocks will save aside for one exchange.
constexpr int kMaxBlock = 60;

// Code position n of a 31-byte code.
char At(const char *code, int n) {
    return code != nullptr ? code[n + 1] : ' ';
}

// Letter membership; the zero byte belongs to no set.
bool IsTemporal(char c) {
    return In(c, kTemporalLetters.data());
}

// "an" goes before a vowel sound: a word that begins with a vowel letter in either case,
// except the ones said with a consonant first ("university", "useful", "European", "one"),
// and the few whose "h" is not said ("hour", "honest").
bool TakesAn(std::string_view word) {
    // The word's first six letters in small letters decide.
    std::array<char, 6> letters{};
    const std::size_t n = std::min(word.size(), letters.size());
    for (std::size_t k = 0; k < n; ++k) {
        const auto c = static_cast<unsigned char>(word[k]);
        letters[k] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    const std::string_view w(letters.data(), n);
    const auto startsWith = [&](std::string_view prefix) { return w.starts_with(prefix); };
    // These come before the vowel test, which would answer "an" for each of them: "European" is
    // cut to "europe", matches "eu" and takes "a".
    for (std::string_view prefix : {"uni", "use", "usu", "ure", "uti", "eu", "one", "once"})
        if (startsWith(prefix))
            return false;
    for (std::string_view prefix : {"hour", "honest", "honour", "honor", "heir"})
        if (startsWith(prefix))
            return true;
    return !w.empty() && In(w[0], "aeiou");
}

bool HasHour(const char *code) {
    return At(code, 5) == kHourLetter || At(code, rupair::kCodeClass) == kHourLetter;
}

std::string TextOf(std::span<char> text) {
    return text.empty() ? std::string()
                        : std::string(text.data(), strnlen(text.data(), text.size()));
}

// Replaces the NUL-terminated text when the new one fits its buffer.
bool Assign(std::span<char> text, const std::string &value) {
    if (value.size() + 1 > text.size())
        return false;
    std::memcpy(text.data(), value.c_str(), value.size() + 1);
    return true;
}

// Reads the module-wide table on each call; the paradigm tests below mean something only after
// LinkModule has loaded it.
std::int16_t Base(int n) {
    return Tables().flex.Bound(n);
}

void MoveCapitalMark(char *mark) {
    if (mark == nullptr)
        return;
    static constexpr char kFrom[] = "2CL";
    static constexpr char kTo[] = "CKS";
    // One step per call: '2' becomes 'C', and a later call would turn that into 'K'. A zero mark
    // is kept away from strchr, which would find the terminator of kFrom.
    if (const char *p = *mark != 0 ? std::strchr(kFrom, *mark) : nullptr)
        *mark = kTo[p - kFrom];
}

struct PrepositionWord {
    char letter;
    const char *word;
};

constexpr PrepositionWord kPrepositionWords[] = {
    {'0', ""},
    {'d', "on"},
    {'h', "about"},
    {'i', "according"},
    {'j', "upon"},
    {'r', "under"},
    {'t', "of"},
    {'w', "at"},
    {'z', "over"},
    {static_cast<char>(platform::oem866("б")[0]), "by"},
    {static_cast<char>(platform::oem866("г")[0]), "than"},
    {static_cast<char>(platform::oem866("ж")[0]), "from"},
    {static_cast<char>(platform::oem866("л")[0]), "with"},
    {static_cast<char>(platform::oem866("п")[0]), "for"},
    {static_cast<char>(platform::oem866("ф")[0]), "per"},
    {static_cast<char>(platform::oem866("ц")[0]), "as"},
    {static_cast<char>(platform::oem866("щ")[0]), "to"},
    {static_cast<char>(platform::oem866("э")[0]), "into"},
    {static_cast<char>(platform::oem866("ю")[0]), "against"},
    {static_cast<char>(platform::oem866("я")[0]), "in"},
};

// The word a preposition letter and an item letter c give. Rows are read in
// order; the first whose letters hold c wins.
enum class When { Letters, Temporal };
// hourRule asks ChoosePreposition to turn item e into "o'clock" when HasHour finds no hour letter
// and t is neither 't' nor 'ц'; letters is not looked at in Temporal rows.
struct TimeRow {
    char preposition;
    When when;
    rupair::OemText letters;
    const char *word;
    bool hourRule;
};

// The order carries meaning: 'ъ' is also a temporal letter, so its row for 'i' has to stand before
// the Temporal one. 'i' with 'ъ' gives "from#", while 'i' with 'a' runs on to "since#".
constexpr TimeRow kTimeRows[] = {
    {'t', When::Letters, rupair::Ru("r"), "for#", false},
    {'t', When::Letters, rupair::Ru("4"), "with#", false},
    {'f', When::Letters, rupair::Ru("б1dyю"), "in#", false},
    {'f', When::Letters, rupair::Ru("f"), "at#", false},
    {'f', When::Letters, rupair::Ru("з"), "on#", false},
    {'2', When::Temporal, rupair::Ru(""), "about#", false},
    {'6', When::Letters, rupair::Ru("x"), "from#", false},
    {'8', When::Temporal, rupair::Ru(""), "within#", false},
    {'9', When::Letters, rupair::Ru("д"), "by#", false},
    {'9', When::Letters, rupair::Ru("a"), "on#", false},
    {'9', When::Letters, rupair::Ru("g"), "in#", false},
    {'9', When::Letters, rupair::Ru("p"), "under#", false},
    {'9', When::Letters, rupair::Ru("м"), "at#", false},
    {'9', When::Letters, rupair::Ru("п"), "to#", false},
    {'9', When::Letters, rupair::Ru("ш"), "for#", false},
    {'i', When::Letters, rupair::Ru("ъ"), "from#", true},
    {'i', When::Temporal, rupair::Ru(""), "since#", false},
    {'i', When::Letters, rupair::Ru("z"), "from#", false},
    {'k', When::Letters, rupair::Ru("q"), "by#", false},
    {'k', When::Letters, rupair::Ru("ъ"), "by#", true},
    {'k', When::Letters, rupair::Ru("бayгюdw2"), "by#", false},
    {'q', When::Letters, rupair::Ru("бayъюг"), "after#", false},
    {'r', When::Letters, rupair::Ru("l"), "at#", false},
    {'r', When::Letters, rupair::Ru("a"), "on#", false},
    {'r', When::Letters, rupair::Ru("8"), "into#", false},
    {'r', When::Letters, rupair::Ru("dyю"), "per#", false},
    {'r', When::Letters, rupair::Ru("ъ"), "at#", true},
    {kD, When::Letters, rupair::Ru("s"), "per#", false},
    {kD, When::Letters, rupair::Ru("8"), "into#", false},
    {kD, When::Letters, rupair::Ru("a"), "on#", false},
    {kD, When::Letters, rupair::Ru("c"), "at#", false},
    {kD, When::Letters, rupair::Ru("т"), "for#", false},
    {kD, When::Letters, rupair::Ru("ъ"), "at#", true},
    {kD, When::Temporal, rupair::Ru(""), "for#", false},
    {'z', When::Letters, rupair::Ru("4"), "out of#", false},
    {'z', When::Letters, rupair::Ru("5"), "for#", false},
    {kZh, When::Letters, rupair::Ru("жu"), "in#", false},
    {kZh, When::Letters, rupair::Ru("вн"), "by#", false},
    {kZh, When::Letters, rupair::Ru("ф"), "at#", false},
    {static_cast<char>(platform::oem866("т")[0]), When::Letters, rupair::Ru("6"), "with#", false},
    {static_cast<char>(platform::oem866("т")[0]), When::Letters, rupair::Ru("э"), "under#", false},
    {static_cast<char>(platform::oem866("т")[0]), When::Letters, rupair::Ru("я"), "by#", false},
    {static_cast<char>(platform::oem866("у")[0]), When::Letters, rupair::Ru("9"), "by#", false},
    {static_cast<char>(platform::oem866("ф")[0]), When::Letters, rupair::Ru("d1y"), "about#",
     false},
    {static_cast<char>(platform::oem866("ф")[0]), When::Letters, rupair::Ru("б2awг"), "till#",
     false},
    {static_cast<char>(platform::oem866("ф")[0]), When::Letters, rupair::Ru("ц"), "before#", false},
    {static_cast<char>(platform::oem866("ф")[0]), When::Letters, rupair::Ru("и"), "to#", false},
    {static_cast<char>(platform::oem866("ф")[0]), When::Letters, rupair::Ru("ъ"), "till#", true},
    {static_cast<char>(platform::oem866("ч")[0]), When::Letters, rupair::Ru("ayгюбъ1d"), "in#",
     false},
};

// Preposition letters whose words become "#" for a temporal letter with h 't'.
constexpr auto kBareBeforeTime = platform::oem866("frдж");

} // namespace

// Puts word in front of the text, with exceptions tried in order: "a" or "the" goes behind a
// leading "as" or "by" ("as result#" becomes "as the result#"), a word already there is not
// doubled, a text starting with '@' is replaced by the word and '#', and one starting with '('
// stays as it is.
void PrefixWordToItem(const char *word, std::span<char> text, char *mark) {
    if (word != nullptr && *word != 0 && !text.empty()) {
        const std::string old = TextOf(text);
        const std::string w = word;
        const std::size_t blank = old.find(' ');
        const std::string first = blank == std::string::npos ? std::string() : old.substr(0, blank);
        std::string out = old;
        if ((w == "a" || w == "the") && blank != std::string::npos &&
            (first == "as" || first == "by"))
            out = first + ' ' + w + ' ' + old.substr(blank + 1);
        else if (old.compare(0, w.size() + 1, w + ' ') == 0)
            out = old;
        else if (!old.empty() && old[0] == '@')
            out = w + '#';
        else if (!old.empty() && old[0] == '(')
            out = old;
        else
            out = w + ' ' + old;
        // A text that would not fit keeps its capital mark too.
        if (!Assign(text, out))
            return;
    }
    // Reached as well with a null or empty word and when the text stayed the same, so the mark
    // moves on in those cases too.
    MoveCapitalMark(mark);
}

// Works only on codes of class 'n' with a blank quote position. The first matching test ends the
// choice, so moving one changes the article: when position 11 is not 'p', position 10 'z' gives
// "the" with position 7 'q', but nothing with 'g', which is tested earlier.
void ChooseArticle(const char *code, int mode, std::span<char> text, char *mark) {
    if (code == nullptr || At(code, rupair::kCodeQuote) != ' ' ||
        At(code, rupair::kCodeClass) != 'n')
        return;
    const char p5 = At(code, 5);
    const char p7 = At(code, 7);
    const char p10 = At(code, 10);
    // The text as it stands, read only when an indefinite article is chosen.
    const auto indefinite = [text] {
        const std::string_view old(text.data(),
                                   text.empty() ? 0 : strnlen(text.data(), text.size()));
        return TakesAn(old) ? "an" : "a";
    };
    const char *article = nullptr;
    // MarkOrderEntryNoun writes this position; with 'p' here the result is "the" or no article,
    // never "a" or "an".
    if (At(code, 11) == 'p') {
        if (p10 == 'z' || (In(p7, "p1") && p10 != 't'))
            article = "the";
    } else if (p10 == 'a') {
        article = indefinite();
    } else if (In(p5, platform::oem866("taб").data()) || In(p7, platform::oem866("guэ").data()) ||
               In(p10, "qt")) {
        article = nullptr;
    } else if (p10 == 'z') {
        article = "the";
    } else if (In(p7, platform::oem866("qa5itxyfц2sгп").data()) ||
               (mode == 1 &&
                In(At(code, rupair::kCodeFeature), platform::oem866("люdsbip").data()))) {
        article = nullptr;
    } else if (In(p7, platform::oem866("p1hdш").data())) {
        article = "the";
    } else if (!(p5 == 'v' || p10 == 'b' || mode == 1)) {
        article = indefinite();
    }
    // The test is needed because PrefixWordToItem moves the capital mark even for a null word.
    if (article != nullptr)
        PrefixWordToItem(article, text, mark);
}

int PrepositionTextForLetter(char letter, std::span<char> text) {
    for (const PrepositionWord &row : kPrepositionWords)
        if (row.letter == letter)
            return Assign(text, row.word) ? 1 : 0;
    return 0;
}

// Settles a letter that can stand for several English prepositions: it tests which cases the item
// agrees with, then may replace the letter and case, and for some outcomes writes a word. *result
// becomes '3' or '4'. A letter without a branch here returns 0 and changes nothing.
int PrepositionForCode(char *letter, char *caseOut, char *itemCase, char itemLetter, char *result,
                       char k, std::span<char> text, char m) {
    if (letter == nullptr || caseOut == nullptr || itemCase == nullptr || result == nullptr)
        return 0;
    // Reads *itemCase when called, so the tests have to be finished before set overwrites it.
    auto agree = [&](char required, int startRow) {
        return CodeLettersAgree(required, '0', *itemCase, itemLetter, startRow) != 0;
    };
    auto set = [&](char l, char c) {
        *letter = l;
        *itemCase = c;
        *caseOut = c;
    };
    char r = '0';
    const char l = *letter;
    if (l == 'c') {
        r = '3';
        auto from = [&] {
            Assign(text, "from#");
            set('i', '2');
        };
        if (itemLetter == kTs) {
            from();
        } else if (agree('2', 2) && agree('5', 5)) {
            // An item that fits both cases '2' and '5' is undecided by itself: only k '7' or m 'm'
            // picks the letter '7' with case '5', otherwise "from#" wins.
            if (k == '7' || m == 'm')
                set('7', '5');
            else
                from();
        } else if (agree('2', 2)) {
            from();
        } else if (agree('4', 2)) {
            Assign(text, "about#");
        } else {
            set('7', '5');
        }
    } else if (l == 'd' || l == static_cast<char>(platform::oem866("з")[0])) {
        if (agree('4', 4)) {
            r = '4';
            set(l == 'd' ? kShch : kN, '4');
        } else {
            r = '3';
            set(l == 'd' ? kYa : 'q', '5');
            if (l != 'd')
                Assign(text, "behind#");
        }
    } else if (l == 'n' || l == static_cast<char>(platform::oem866("в")[0])) {
        auto locative = [&] {
            r = '3';
            set(l == 'n' ? kZh : 'f', '6');
            Assign(text, l == 'n' ? "on#" : "in#");
        };
        auto accusative = [&] {
            r = '4';
            set(l == 'n' ? kD : 'r', '4');
            if (l == 'n')
                Assign(text, "on#");
        };
        // An item that does not fit case '4' goes to the locative, one that fits '4' but not '6'
        // to the accusative. When both fit, k breaks the tie with 'д' or 'ж'; any other k takes
        // the locative's letter and case but the result '4'.
        if (!agree('4', 4)) {
            locative();
        } else if (!agree('6', 4)) {
            accusative();
        } else if (k == kD) {
            accusative();
        } else if (k == kZh) {
            locative();
        } else {
            r = '4';
            set(l == 'n' ? kZh : 'f', '6');
            if (l == 'n')
                Assign(text, "on#");
        }
    } else if (l == static_cast<char>(platform::oem866("п")[0])) {
        if (agree('3', 3)) {
            r = '3';
            set('9', '3');
        } else {
            *letter = kG;
            // In this branch *itemCase stays as it came, and just *caseOut receives the new case.
            if (*itemCase == '6') {
                Assign(text, "after#");
                r = '3';
                *caseOut = '3';
            } else {
                Assign(text, "till#");
                r = '4';
                *caseOut = '4';
            }
        }
    }
    if (r == '0')
        return 0;
    *result = r;
    return 1;
}

// Settles the letter first, then looks for a time word by that letter and c. Returns 1 only when a
// time word was chosen; on 0 the text holds what PrepositionForCode wrote, or its old content. An
// empty text or a null letter, itemCase or caseOut returns 0 at once.
int ChoosePreposition(SynthesisContext &context, char c, char m, char *itemCase, char itemLetter,
                      char *letter, char *caseOut, char *mark, char k, const char *itemCode, char t,
                      char h, char *groupCode, std::span<char> secondText, int e,
                      std::span<char> text) {
    if (letter == nullptr || itemCase == nullptr || caseOut == nullptr || text.empty())
        return 0;
    // The working copy keeps the old text because text is emptied next, and an empty text is the
    // sign at the end that nothing was stored.
    std::vector<char> copy(text.begin(), text.end());
    copy.back() = 0;
    text[0] = 0;
    char local = '0';
    // Has to come before the rules below, which go by the rewritten letter: 'в' may arrive here
    // and leave as 'f' or 'r'. Its answer is ignored, since a letter it does not handle is used as
    // it is.
    PrepositionForCode(letter, caseOut, itemCase, itemLetter, &local, k, copy, m);
    std::string word;
    bool chosen = false;
    bool hourRule = false;
    if (m != 'm') {
        const char l = *letter;
        const bool temporal = IsTemporal(c);
        const bool hour = HasHour(itemCode);
        auto choose = [&](const char *w) {
            word = w;
            chosen = true;
        };
        if (l == 'f' && c == static_cast<char>(platform::oem866("ъ")[0])) {
            choose(!hour ? "in#" : (t == 't' ? "at#" : "in#"));
        } else if (l == '7') {
            if (In(*itemCase, "v4") && In(c, platform::oem866("ъю1y").data()))
                choose("for about#");
        } else if (l == 'r' && c == '1') {
            // A bare "#" is a group with no word, so the preposition disappears while the text is
            // not empty and the fallback stays out.
            choose("#");
            if (mark != nullptr && *mark != '0')
                *mark = 'a';
        } else if (l == kN) {
            if (!temporal && !In(c, platform::oem866("ъ1").data())) {
                if (c == kShch)
                    choose("per#");
            } else if (groupCode != nullptr && At(groupCode, rupair::kCodeClass) == 'p' &&
                       At(groupCode, 3) == static_cast<char>(platform::oem866("ф")[0])) {
                // "prior to#" goes to secondText and the item's own preposition is left bare;
                // clearing byte 4, which is position 3, keeps the test from matching that group
                // again.
                choose("#");
                Assign(secondText, "prior to#");
                groupCode[4] = '0';
            } else if (!In(c, platform::oem866("1ъ").data())) {
                choose("for#");
            } else {
                choose(hour ? "for#" : "in#");
            }
        } else if (l == kG) {
            // The two letter sets overlap, so the order counts: 'd' with an hour gives "for#", and
            // without one, unless t is 'ц', "till#".
            if (In(c, platform::oem866("1ъdyю").data()) && (hour || t == kTs))
                choose("for#");
            else if (In(c, platform::oem866("yгюdбa2w").data()))
                choose("till#");
        } else if (l == static_cast<char>(platform::oem866("ф")[0]) &&
                   c == static_cast<char>(platform::oem866("ю")[0])) {
            choose(!hour && t != kTs ? "about#" : "till#");
        } else {
            for (const TimeRow &row : kTimeRows) {
                if (row.preposition != l)
                    continue;
                const bool hit = row.when == When::Temporal ? temporal : In(c, row.letters.data());
                if (!hit)
                    continue;
                choose(row.word);
                hourRule = row.hourRule;
                break;
            }
        }
        if (chosen && temporal && h == 't' && In(l, kBareBeforeTime.data()))
            word = "#";
        // Letter 'r' with 'ъ' gives "at#"; without an hour letter and with a blank t, item e is
        // also turned into "o'clock".
        if (hourRule && !In(t, platform::oem866("tц").data()) && !hour)
            SetItemTranslation(context, e, kFixedParadigm, 0, "o'clock");
        if (chosen)
            Assign(text, word);
    }
    // Covers both the case without a time word and a word too long for the buffer; the copy has
    // the same size and so fits.
    if (text[0] == 0)
        Assign(text, copy.data());
    return chosen ? 1 : 0;
}

int DropSpecialParadigmGroups(SynthesisContext &context, int item) {
    return SelectVariantsByParadigm(context, item, static_cast<std::int16_t>(Base(16) + 22),
                                    static_cast<std::int16_t>(Base(16) + 24), ' ');
}

// Tries the special paradigms first; only when that call answers 0 does the first pair decide, by
// taking form 2 or, for other paradigms, by filtering on the marker 'м'.
void PreferSpecialParadigmGroups(SynthesisContext &context, int item) {
    if (!IsEditableItem(context, item))
        return;
    if (SelectVariantsByParadigm(context, item, static_cast<std::int16_t>(Base(16) + 22),
                                 static_cast<std::int16_t>(Base(16) + 24), '1'))
        return;
    PairTriple &first = context.workArea->pairs[item][1];
    const int p = first.paradigm;
    // With Base(15) = 100 and Base(16) = 200 this holds for 101 to 199, 214 and 215; Base(15)
    // itself is left out here, though MarkOrderEntryNoun accepts it.
    if (p == Base(16) + 15 || p == Base(16) + 14 || (p > Base(15) && p < Base(16)))
        first.form = 2;
    else
        FilterGroupsByMarker(context, 1, static_cast<char>(platform::oem866("м")[0]), item);
}

// Gives form 2 to the entry's first item whose paradigm lies in the accepted range, then marks the
// entry's code. The code is marked even when no such item is found or the walk stops at an item
// that cannot be edited.
void MarkOrderEntryNoun(SynthesisContext &context, int entry) {
    if (entry < 1 || entry >= kOrderEntries)
        return;
    char letter = 'p';
    const int b15 = Base(15);
    const int b16 = Base(16);
    const int last = std::min<int>(context.orderItems[entry], kLastWorkSlot);
    // orderItems holds the last item of each entry: with 9 for the entry before and 12 for this
    // one, items 10 to 12 are walked.
    for (int item = std::max(context.orderItems[entry - 1] + 1, 1); item <= last; ++item) {
        if (!IsEditableItem(context, item))
            break;
        PairTriple &first = context.workArea->pairs[item][1];
        const int p = first.paradigm;
        if (p == b15 + 6 || p == b15 + 7)
            letter = 'e';
        if (p >= b15 && p < b16 && p != b15 + 4) {
            if (p == b15 + 19)
                letter = 'e';
            first.form = 2;
            break;
        }
    }
    auto &code = context.orderCodes[entry];
    code[4] = 'p';
    if (code[rupair::SlotByte(rupair::kCodeFeature)] != '1')
        code[rupair::SlotByte(rupair::kCodeFeature)] = 'v';
    // Byte 12 is position 11, where a 'p' keeps ChooseArticle from giving "a" or "an".
    code[12] = letter;
}

void SetVerbWithAuxiliary(SynthesisContext &context, int entry, const char *verbGroupCode, char x,
                          const char *text, std::int16_t offset) {
    if (entry < 1 || entry >= kOrderEntries || verbGroupCode == nullptr)
        return;
    const int item = context.orderItems[entry];
    if (!IsEditableItem(context, item))
        return;
    const std::int16_t verb = static_cast<std::int16_t>(Base(17) + offset);
    const std::int16_t copula = static_cast<std::int16_t>(Base(17) + 70);
    const char *word = text != nullptr ? text : "";
    const bool negated = At(verbGroupCode, 13) == kYa;
    const char p2 = At(verbGroupCode, 2);
    auto setVerb = [&] { SetItemTranslation(context, item, verb, 1, word); };
    // Position 16 'm' ends the work with form 1: no tense, auxiliary or negation is added, not
    // even with 'я' in position 13.
    if (At(verbGroupCode, 16) == 'm') {
        setVerb();
        return;
    }
    if (p2 == 'f' || p2 == 'b') {
        setVerb();
        const char *auxiliary =
            p2 == 'f' ? (negated ? "will not" : "will") : (negated ? "would not" : "would");
        PrependWordAtEntry(context, entry, auxiliary, kFixedParadigm, 0);
        return;
    }
    if (negated) {
        // The '&' makes two groups: "d" goes by pair 1 under Base(17) + 22, and "not" with the
        // verb by pair 2 in form 1. The form chosen below therefore falls on "d" and not on the
        // verb.
        SetItemTranslation(context, item, static_cast<std::int16_t>(Base(17) + 22), 1,
                           (std::string("d&not ") + word).c_str());
        context.workArea->pairs[item][2].paradigm = verb;
        context.workArea->pairs[item][2].form = 1;
    } else {
        setVerb();
    }
    PairTriple &first = context.workArea->pairs[item][1];
    if (p2 == 'p') {
        // Forms 5 and 4 belong to the paradigm Base(17) + 70: x 'p' gives 5, another x gives 4,
        // and other verbs take 3. A negated verb has Base(17) + 22 in its first pair, so it takes
        // 3 whatever the offset.
        first.form = first.paradigm == copula ? (x == 'p' ? 5 : 4) : 3;
    } else if (x == 'p') {
        first.form = first.paradigm == copula ? 3 : 1;
    } else {
        first.form = In(At(verbGroupCode, rupair::kCodeFeature), "12") ? 1 : 2;
    }
}

// Both outputs are set to 1 before the search and keep that value when no pair is found, so
// NumberLetterOfText can use them without testing the answer.
int FindNounPair(const char *text, const ItemPairs &pairs, std::int16_t *paradigm,
                 std::int16_t *form) {
    if (paradigm == nullptr || form == nullptr)
        return 0;
    *paradigm = 1;
    *form = 1;
    if (text == nullptr)
        return 0;
    const std::int16_t b16 = Base(16);
    int j = 0;
    for (const char *p = text; *p != 0; ++p) {
        // Each mark closes a group, so j is the number of the pair that belongs to it: in
        // "big&house#" the '&' leads to pair 1 and the '#' to pair 2.
        if (*p != '#' && *p != '&')
            continue;
        if (++j >= kSlotTriples)
            break;
        const PairTriple &pair = pairs[j];
        if (pair.paradigm != kFixedParadigm && pair.paradigm != 0 && pair.paradigm < b16) {
            *paradigm = pair.paradigm;
            *form = pair.form;
            return 1;
        }
    }
    return 0;
}

void NumberLetterOfText(const char *text, const ItemPairs &pairs, char *number, char *gender) {
    if (number == nullptr || gender == nullptr)
        return;
    *gender = 'm';
    *number = 'e';
    std::int16_t p = 0;
    std::int16_t f = 0;
    FindNounPair(text, pairs, &p, &f);
    // Tested first, so Base(15) + 19 gives 'e' even in form 2, whereas Base(15) + 24 gives 'p'
    // even in form 1.
    if (p == Base(15) + 19)
        *number = 'e';
    else if (p == Base(15) + 24 || f == 2)
        *number = 'p';
}

// Exchanges the neighbouring blocks s..f-1 and f..l, codes and items together, so that the second
// block comes first. Returns 0 without moving anything when the ranges are out of bounds or the
// first block exceeds kMaxBlock entries or items.
int SwapOrderBlocks(SynthesisContext &context, int s, int f, int l, int firstItem) {
    if (s < 1 || s >= kOrderEntries)
        return 0;
    // Happens before the remaining range checks, so the mark is cleared even when the exchange is
    // then refused.
    if (context.orderCodes[s][30] == '1')
        context.orderCodes[s][30] = '0';
    if (context.workArea == nullptr || f <= s || f > l || l >= kOrderEntries || f - s > kMaxBlock)
        return 0;
    auto &items = context.orderItems;
    // Entry 1 has no entry before it to tell where its items begin; firstItem does that.
    const int start = s < 2 ? firstItem : items[s - 1] + 1;
    const int b = items[f - 1] + 1;
    const int end = items[l];
    const int count = b - start;
    if (start < 1 || count < 0 || count > kMaxBlock || end < b - 1 || end > kLastWorkSlot)
        return 0;
    // shift is the first block's item count and rise the second's. With orderItems 3, 5, 6, 9 for
    // entries 1 to 4, s = 2, f = 3 and l = 4, shift is 2 and rise 4: entries 2 to 4 end up with 4,
    // 7 and 9.
    const int shift = s < 2 ? items[f - 1] - firstItem + 1 : items[f - 1] - items[s - 1];
    const int places = f - s;
    const int rise = items[l] - items[f - 1];

    std::vector<std::int16_t> savedItems(items.begin() + s, items.begin() + f);
    std::vector<std::array<char, kOrderCodeSize>> savedCodes(context.orderCodes.begin() + s,
                                                             context.orderCodes.begin() + f);
    SynthesisWorkArea &area = *context.workArea;
    std::vector<std::array<char, kSlotTextSize>> texts(area.texts.begin() + start,
                                                       area.texts.begin() + b);
    std::vector<std::array<char, kSlotCodeSize>> codes(area.codes.begin() + start,
                                                       area.codes.begin() + b);
    std::vector<std::array<PairTriple, kSlotTriples>> pairs(area.pairs.begin() + start,
                                                            area.pairs.begin() + b);

    // Runs upwards, since each target lies below its source; going downwards would overwrite
    // entries not yet copied.
    for (int j = f; j <= l; ++j) {
        items[j - places] = static_cast<std::int16_t>(items[j] - shift);
        context.orderCodes[j - places] = context.orderCodes[j];
    }
    const int moved = end - b + 1;
    std::move(area.texts.begin() + b, area.texts.begin() + end + 1, area.texts.begin() + start);
    std::move(area.codes.begin() + b, area.codes.begin() + end + 1, area.codes.begin() + start);
    std::move(area.pairs.begin() + b, area.pairs.begin() + end + 1, area.pairs.begin() + start);

    for (int j = 0; j < places; ++j) {
        items[l - places + 1 + j] = static_cast<std::int16_t>(savedItems[j] + rise);
        context.orderCodes[l - places + 1 + j] = savedCodes[j];
    }
    for (int j = 0; j < count; ++j) {
        // In the same example items 6 to 9 now fill slots 4 to 7, and the saved ones go to 8 and
        // 9.
        const int slot = start + moved + j;
        area.texts[slot] = texts[j];
        area.codes[slot] = codes[j];
        area.pairs[slot] = pairs[j];
        if (slot > 1 && area.codes[slot][30] == '1')
            area.codes[slot][30] = '0';
    }
    return 1;
}

} // namespace regenmod
