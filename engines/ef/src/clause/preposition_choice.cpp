/*
 * Picks the French text of a preposition from the letter in position 4 of its code, the complement
 * after it and the word that governs it. ChoosePreposition applies the rules of that letter and
 * then settles words that can be preposition or adverb, while ChoosePrepositionByGovernment
 * reduces the same evidence to a one-character code and lets PrepositionForCode supply the text.
 * Both routes go through FindGoverningLetter, which may also rewrite the complement's code, so a
 * position read before that call can differ afterwards. SetChosenPreposition finishes by setting
 * the letter to '0', so the letter has to be read before it runs.
 */
#include "clause/preposition_choice.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"

#include <cstring>
#include <string>

namespace efxlat {

using namespace clause_access;

namespace {

// The longest text WriteText stores, without the terminating zero, so an item's text field must
// hold one byte more.
constexpr std::size_t kTextLimit = feframework::kTranslationLength;

// A row of the governor or complement table: the key, the preposition letter, the code.
struct Row {
    // Compared with one position of the governor's or complement's code; which position depends on
    // the class of that word.
    char key;
    char letter;
    char code;
};

// Each key stands in one row only, so a governor key belongs to a single preposition letter. The
// key '0', used for "no key", has no row and must not get one.
constexpr Row kGovernorRows[] = {
    {'%', '9', 'a'},    {'p', '9', '3'},    {'~', '9', 's'},    {'\xD7', '9', '4'},
    {'\x01', '9', 'B'}, {'.', '6', 'i'},    {'\x03', '6', 'B'}, {'\xB5', 's', '3'},
    {'?', 's', 'b'},    {'^', 's', '1'},    {'\x04', 's', 'B'}, {'\xAA', 'z', 'B'},
    {'(', 'z', '2'},    {'\xAC', 'z', 'b'}, {'\xE2', 'z', 'i'}, {'*', 'z', '1'},
    {'/', 'z', '!'},    {'z', 'z', 'q'},    {'\xA7', 'z', 's'}, {'\xAB', 'd', '3'},
    {'\xAF', 'd', '1'}, {'\x05', 'd', 'B'}, {'\x1D', 't', 'B'}, {'\xA0', 't', '3'},
    {'[', 't', 'b'},    {'\x7F', 't', '6'}, {'r', 't', 'i'},    {'x', 't', '1'},
    {'1', 't', 'w'},    {'2', 't', '4'},    {'c', 't', '8'},    {'9', 'm', '1'},
    {'w', 'm', '3'},    {'\x06', 'm', 'B'}, {'\xE6', 'f', '3'}, {'\xEF', 'f', '1'},
    {'\x08', 'f', 'q'}, {'\xCE', 'f', 's'}, {'\x0B', 'f', 'B'}, {')', 'i', '3'},
    {'\xE9', 'i', 'i'}, {'\xE4', 'i', 'q'}, {'\x0C', 'i', 'B'}, {'i', 'h', 'B'},
    {'b', 'h', '3'},    {'l', 'h', 'i'},    {'\xE8', 'h', 'q'}, {'k', 'h', 'w'},
    {'f', 'h', '8'},    {'\x81', 'h', '1'}, {'4', 'l', '3'},    {'m', 'l', 'c'},
    {'n', 'l', 'a'},    {'s', 'l', '2'},    {'@', 'l', '1'},    {'$', 'l', 'd'},
    {'#', 'l', 's'},    {',', 'l', '8'},    {'\x12', 'l', 'B'}, {'\xCF', 'o', '3'},
    {'\x1C', 'o', 'a'}, {'=', 'o', '7'},    {'7', 'o', '1'},    {'5', 'o', 's'},
    {'\x0E', 'o', 'B'}, {']', '=', 'B'},    {'d', '=', '6'},    {'e', '=', 'i'},
    {'h', '=', '2'},    {'t', '=', '1'},    {'y', '=', 'q'},    {'\xA3', '=', 'd'},
    {'\xED', '=', '4'}, {'\xEC', '=', '5'}, {'\xEB', '2', '3'}, {'\xEA', '2', 'w'},
    {'\xEE', '2', '8'}, {'\x1B', '2', 'B'}, {'6', 'L', '3'},    {'!', 'L', 'i'},
    {':', 'L', 'B'},    {'j', '7', '3'},    {'o', '7', 'i'},    {'\xA4', '7', '2'},
    {'q', '7', '1'},    {'\xB3', '7', 'q'}, {'v', '7', 's'},    {'u', '7', '8'},
    {'3', '7', '4'},    {'<', '7', 'B'},    {'A', '7', 'F'},
};
// Pins the row count, so a row lost or added by accident stops the build.
static_assert(sizeof(kGovernorRows) / sizeof(Row) == 91);

// '%' has two rows, for 'd' and for 'l', so a lookup must go on past the first row whose key fits.
constexpr Row kComplementRows[] = {
    {'f', 'z', '4'},    {'y', 'd', '3'}, {'z', 'd', 'h'},    {'\xEC', 'd', 'g'}, {'%', 'd', '3'},
    {',', 'f', '3'},    {'/', 'f', '1'}, {'\x02', 'f', 'q'}, {'\xE9', 'l', '3'}, {'!', 'l', '2'},
    {'\xE7', 'l', 'q'}, {'%', 'l', '3'}, {'w', '7', '1'},
};
static_assert(sizeof(kComplementRows) / sizeof(Row) == 13);

// Decides where callers read the complement features: a verb reading has them in positions 17 and
// 18, other words in 5 and 6. A null code counts as no verb reading.
bool HasVerbReading(const char *code) {
    return code != nullptr && (In(code[0], "vi") || code[1] == 'v');
}

// Finds the row with both this key and this letter. Key '%' with letter 'l' in the complement
// table first meets the 'd' row, goes on, and ends with match 'l' and code '3'.
template <std::size_t N>
void Lookup(const Row (&rows)[N], char key, char letter, char *match, char *code) {
    char m = '0';
    char c = '0';
    for (const Row &row : rows) {
        if (row.key != key)
            continue;
        // Set before the letter is compared, so a key whose letter differs still yields a code
        // while match stays '0'. Callers must test match before they use the code.
        c = row.code;
        if (row.letter == letter) {
            m = letter;
            break;
        }
    }
    // Either output may be null when the caller wants only the other.
    if (match != nullptr)
        *match = m;
    if (code != nullptr)
        *code = c;
}

// A rule of a letter: the governor key and the text it chooses.
struct Choice {
    char key;
    const char *text;
};

// The first row with the key wins; null means no rule, and the callers then leave the present text
// alone.
const char *ChoiceFor(const Choice *choices, std::size_t n, char letter) {
    for (std::size_t k = 0; k < n; ++k)
        if (choices[k].key == letter)
            return choices[k].text;
    return nullptr;
}

template <std::size_t N> const char *ChoiceFor(const Choice (&choices)[N], char letter) {
    return ChoiceFor(choices, N, letter);
}

// The comparison covers the whole text, including the final '#', so "de" does not equal "de#". An
// item outside the valid range is simply unequal.
bool TextIs(const TranslationContext &context, int i, const char *text) {
    return Valid(context, i) && std::strcmp(TextOf(context, i), text) == 0;
}

// Takes a std::string, so the source is copied first and may be the text of another item or of
// this one. Longer text is cut at kTextLimit bytes, and a missing item is ignored.
void WriteText(TranslationContext &context, int i, const std::string &text) {
    if (SentenceItem *item = Item(context, i)) {
        const std::string cut = text.substr(0, kTextLimit);
        std::memcpy(item->text, cut.c_str(), cut.size() + 1);
    }
}

// The group under choice: the preposition, the governor before it, the complement after it.
struct Choosing {
    TranslationContext &context;
    int g;
    const char *V;
    int vg;
    int P;
    int G;
    int G2;
    int C;
    // Copied from position 4 of the preposition when the group is set up, so it keeps its value
    // after SetChosenPreposition has reset that position to '0'.
    char L;

    bool Nominal() const { return Cls(context, C) == 'n' || Sub(context, C) == '\xA1'; }
    char c(int p) const { return At(context, C, p); }
};

// These tables serve ChoosePreposition, one for each letter. Their keys largely repeat those of
// kGovernorRows, which serves the other route, so a new key usually has to be considered in both
// places.
constexpr Choice kZ[] = {{'\xA7', "par#"},    {'\xAA', "@#"}, {'\xAC', "apr\x8As#"},
                         {'\xE2', "contre#"}, {'(', "dans#"}, {'*', "de#"},
                         {'/', "devant#"},    {'z', "en#"}};
constexpr Choice kT[] = {{'r', "contre#"},       {'x', "de#"},   {'\x7F', "avec#"},
                         {'\xA0', "\x85#"},      {'c', "pour#"}, {'\x1D', "@#"},
                         {'1', "en faveur de#"}, {'2', "sur#"},  {'[', "apr\x8As#"}};
// Covers the keys that kGovernorRows files under 'l' and also the three it files under 'L': '6',
// '!' and ':'.
constexpr Choice kL[] = {{':', "@#"},
                         {'@', "de#"},
                         {'m', "\x85 l'\x82gard de#"},
                         {'n', "\x85 propos de#"},
                         {'s', "dans#"},
                         {'6', "\x85#"},
                         {'\x12', "@#"},
                         {'!', "contre#"},
                         {'#', "par#"},
                         {'$', "envers#"},
                         {',', "pour#"},
                         {'4', "\x85#"}};
constexpr Choice kM[] = {{'\x06', "@#"}, {'9', "de#"}, {'w', "\x85#"}};
constexpr Choice kO[] = {{'\x0E', "@#"}, {'\x1C', "\x85 propos de#"}, {'5', "par#"},
                         {'7', "de#"},   {'=', "au sujet de#"},       {'\xCF', "\x85#"}};
constexpr Choice kS[] = {{'\x04', "@#"}, {'^', "de#"}, {'\xB5', "\x85#"}};
constexpr Choice kI[] = {{'\x0C', "@#"}, {')', "\x85#"}, {';', "en#"}, {'\xE9', "contre#"}};
constexpr Choice k2[] = {
    {'\x1B', "@#"}, {'\xEA', "en faveur de#"}, {'\xEB', "\x85#"}, {'\xEE', "pour#"}};
constexpr Choice k6[] = {{'\x03', "@#"}, {'.', "contre#"}};
constexpr Choice k7[] = {{'q', "de#"},    {'u', "pour#"},  {'v', "par#"}, {'\xA4', "dans#"},
                         {'\xB3', "en#"}, {'3', "sur#"},   {'<', "@#"},   {'A', "aupr\x8As#"},
                         {'j', "\x85#"},  {'o', "contre#"}};
constexpr Choice k9[] = {{'\xE0', "\x85#"}, {'\x01', "@#"}, {'%', "\x85 propos de#"},
                         {'p', "\x85#"},    {'~', "par#"},  {'\xD7', "sur#"}};
constexpr Choice kEq[] = {
    {'y', "en#"}, {'\xA3', "envers#"}, {'\xE7', "pour#"}, {'\xEC', "vers#"}, {'\xED', "sur#"},
    {']', "@#"},  {'d', "avec#"},      {'e', "contre#"},  {'h', "dans#"},    {'t', "de#"}};
constexpr Choice kD[] = {{'\x05', "@#"}, {'\xAB', "\x85#"}, {'\xAF', "de#"}};
constexpr Choice kF[] = {{'\x0B', "@#"},    {'8', "en#"},    {'\xCE', "par#"},
                         {'\xE6', "\x85#"}, {'\xEF', "de#"}, {'\xFD', "pour#"}};
constexpr Choice kH[] = {{'b', "\x85#"},   {'f', "pour#"},  {'i', "@#"},    {'k', "en faveur de#"},
                         {'l', "contre#"}, {'\x81', "de#"}, {'\xE8', "en#"}};

// The governor letter after the verb fallback: '0' (and for most letters '~') becomes the
// verb's key when the preposition follows the verb group closely; 0 when no letter applies.
char GovernorLetter(const Choosing &s, bool tildeFallback) {
    // This call can replace positions 5, 6, 9 and 12 of the complement's code, so rules that test
    // the complement after GovernorLetter see the new values.
    const char letter = FindGoverningLetter(s.context, s.g, s.V);
    // '~' stands for a governor of class 'e' or 'g' without a key of its own. Letters that pass
    // false keep it as a real key: k9 has a row for it.
    const bool open = letter == '0' || (tildeFallback && letter == '~');
    if (!open)
        return letter;
    if (s.V != nullptr && s.vg > 0) {
        // The distance allowed between verb group and preposition group. With the verb in group 3
        // and the preposition in group 5 the distance is 2: letter 't' accepts that if V[5] is '0'
        // (limit 4) and refuses it otherwise (limit 2). A verb group of 0 or less counts as no
        // verb.
        const int n = In(s.L, "zm=d") ? 4 : (s.V[5] != '0' ? 2 : 4);
        if (s.g - s.vg < n)
            return s.V[14];
    }
    return 0;
}

// The rules of one letter; false when they stop before the final step.
bool ApplyLetterRules(Choosing &s) {
    TranslationContext &context = s.context;
    const auto set = [&](const char *text) { SetChosenPreposition(context, s.g, text); };
    // Hands back the letter even when the table has no row for it, because '6' and '9' decide from
    // the letter, not from the text, whether the final step runs.
    const auto byGovernor = [&](const Choice *choices, std::size_t n, bool tilde) {
        const char letter = GovernorLetter(s, tilde);
        const char *text = letter != 0 ? ChoiceFor(choices, n, letter) : nullptr;
        if (text != nullptr)
            set(text);
        return letter;
    };
// Takes the array itself, since sizeof would no longer give the table's size once it had become a
// pointer. It relies on the local byGovernor and is undefined again at the end of the function.
#define BY_GOVERNOR(table, tilde) byGovernor(table, sizeof(table) / sizeof(Choice), tilde)
    switch (s.L) {
    // Only the complement counts here; when no test fits, the text and the letter stay as they
    // were.
    case 'u':
        if (s.Nominal()) {
            if (s.c(6) == '1')
                set("conform\x82ment \x85#");
            else if (s.c(6) == '\xA9' || s.c(6) == 'a')
                set("dans#");
        }
        return true;
    case 'w':
        if (In(Cls(context, s.C), "h0") || (Cls(context, s.C) == 'n' && s.c(2) == 'h')) {
            // Written directly and not through set, so position 4 keeps its letter and no
            // coordinated preposition is touched. If the group two back is a preposition with
            // letter 'm' or 'h', it becomes "de#" to form the pair.
            WriteText(context, s.P, "\x85#");
            Put(context, s.P, 3, '1');
            if (Cls(context, s.G2) == 'p' && In(At(context, s.G2, 4), "mh"))
                WriteText(context, s.G2, "de#");
            return false;
        }
        return true;
    case 'z':
        if (s.Nominal()) {
            if (s.c(6) == 't') {
                // N is the head of the very next group, whereas C may lie one group further on
                // when an adverb comes between them.
                const int N = HeadOf(context, s.g + 1);
                if (In(At(context, N, 5), "y\xA3"))
                    set("en#");
                else if (In(At(context, N, 5), "ab"))
                    set("@#");
                // Stops even when neither test fitted, so a complement with 't' in position 6
                // never reaches the governor table.
                return false;
            }
            if (s.c(5) == 'f') {
                set("sur#");
                return false;
            }
        }
        BY_GOVERNOR(kZ, false);
        return true;
    case '\xE7':
        if (Cls(context, s.C) == 'n') {
            if (s.c(6) == 't')
                set("pendant#");
            else if (In(s.c(6), "ar"))
                set("au cours de#");
        }
        return true;
    case 't':
        if (s.Nominal() && (s.c(6) == 't' || s.c(6) == '\xE0')) {
            set("pendant#");
            return false;
        }
        BY_GOVERNOR(kT, true);
        return true;
    case 'l': {
        const bool nominal = s.Nominal();
        const char c5 = s.c(5);
        const char c12 = s.c(12);
        const char *text = nullptr;
        // The tests run from specific to general and the first that fits wins, ahead of the
        // governor. The last string is split after \xE8 because 'b' is a hexadecimal digit and
        // would otherwise be read as part of the escape.
        if (nominal && c5 == '\xE9')
            text = "\x85#";
        else if (c5 == '%')
            text = "\x85#";
        else if (nominal && c5 == '\xE7')
            text = "en#";
        else if (nominal && c5 == '!')
            text = "dans#";
        else if (In(c5, "\xE8"
                        "by") ||
                 In(c12, "\xE8"
                         "by"))
            text = "@#";
        if (text != nullptr) {
            set(text);
            return false;
        }
        const char letter = GovernorLetter(s, true);
        if (const char *t = letter != 0 ? ChoiceFor(kL, letter) : nullptr)
            set(t);
        else if (Cls(context, s.C) == 'm' && Sub(context, s.C) == 'j' && At(context, s.P, 4) != '0')
            set("de#");
        return true;
    }
    case 'm': {
        const int after = HeadOf(context, s.g + 2);
        // A following preposition with letter '=' or 'w' makes a pair, "de#" here and "\x85#"
        // there.
        if (Cls(context, after) == 'p' && In(At(context, after, 4), "=w")) {
            WriteText(context, s.P, "de#");
            WriteText(context, after, "\x85#");
            // The partner now has its text; with '0' as its letter, a later run for its group
            // takes the default branch instead of the rules of '=' or 'w'.
            Put(context, after, 4, '0');
            return false;
        }
        const char letter = GovernorLetter(s, true);
        if (const char *t = letter != 0 ? ChoiceFor(kM, letter) : nullptr) {
            set(t);
            return false;
        }
        return true;
    }
    case 'o':
        if (Cls(context, s.C) == 'n' && (s.c(6) == 't' || s.c(6) == '\xE0')) {
            set("au cours de#");
            return false;
        }
        BY_GOVERNOR(kO, true);
        return true;
    case 's':
        if (At(context, s.P, 5) == 'a')
            BY_GOVERNOR(kS, true);
        return true;
    case 'i':
        BY_GOVERNOR(kI, true);
        return true;
    case 'b':
        // This letter chooses no text; it only leaves a value in the walk state shared through the
        // context.
        if (At(context, s.G, 4) == 'b')
            context.walk.openerValue = 4;
        return true;
    case '2':
        BY_GOVERNOR(k2, true);
        return true;
    case '6':
        // With no governor letter and no verb close enough, the result is false and the word keeps
        // its class, because the final step is skipped.
        return BY_GOVERNOR(k6, true) != 0;
    case '7': {
        const char letter = GovernorLetter(s, true);
        if (const char *t = letter != 0 ? ChoiceFor(k7, letter) : nullptr)
            set(t);
        else if (s.c(5) == 'w' && Cls(context, s.C) != 'd')
            set("de#");
        return true;
    }
    case '9': {
        // Works on items, not group heads: it looks at the word right after the preposition, or
        // past an article to the noun. With the preposition at item 4, an article at 5 and a noun
        // at 6, A is 6.
        int A = s.P + 1;
        if (Cls(context, s.P + 1) == 't' && Cls(context, s.P + 2) == 'n')
            A = s.P + 2;
        if ((Cls(context, A) == 'n' && At(context, A, 6) == 't') || Cls(context, A) == 'h' ||
            (Cls(context, A) == 's' && Sub(context, A) == '3') || s.c(6) == '&') {
            // Before a quantity or the like the word turns into the adverb "environ#", so it is
            // written directly and the governor is not consulted.
            Put(context, s.P, 3, '0');
            WriteText(context, s.P, "environ#");
            return false;
        }
        // '~' is not replaced by the verb's key here, so a class 'e' or 'g' governor without a key
        // gets the "par#" row.
        return BY_GOVERNOR(k9, false) != 0;
    }
    case '=': {
        if (Cls(context, s.C) == 'n' && s.c(6) == 'g') {
            char number = 'e';
            char gender = 'm';
            int consonant = 0;
            GetAgreementFeatures(context, HeadOf(context, s.g + 1), &number, &gender, nullptr,
                                 &consonant, nullptr, 0);
            // French puts "en" before feminine names, and before masculine ones without an initial
            // consonant. A masculine head with the consonant flag set goes on to the governor
            // rules. The defaults 'm' and 0 also lead to "en#" if the call fills in nothing.
            if (gender == 'f' || (gender == 'm' && consonant == 0)) {
                set("en#");
                return true;
            }
        }
        const char letter = GovernorLetter(s, true);
        // This key has no row in kEq because its text depends on the complement: "chez#" needs a
        // head that passes IsMarkerHSubject, and otherwise the text stays.
        if (letter == '\xB4') {
            if (IsMarkerHSubject(context, HeadOf(context, s.g + 1)) != 0)
                set("chez#");
        } else if (const char *t = letter != 0 ? ChoiceFor(kEq, letter) : nullptr) {
            set(t);
        }
        return true;
    }
    case 'c':
        // Called only for its changes to the complement's code; the letter it returns is not
        // needed.
        FindGoverningLetter(context, s.g, s.V);
        return true;
    case 'd': {
        const char letter = GovernorLetter(s, true);
        if (const char *t = letter != 0 ? ChoiceFor(kD, letter) : nullptr)
            set(t);
        // These tests come after the governor's choice and overwrite it, so a nominal complement
        // that fits one of them has the last word.
        if (s.Nominal()) {
            const char *text = nullptr;
            if (s.c(5) == 'z')
                text = "d'apr\x8As#";
            else if (s.c(5) == '\xEC')
                text = "selon#";
            else if (s.c(6) == 't' || s.c(6) == '\xE0')
                text = "\x85#";
            else if (s.c(6) == '1')
                text = "selon#";
            else if (Cls(context, s.G) == 'g' && At(context, s.G, 6) == 'u')
                text = "de#";
            if (text != nullptr) {
                set(text);
                return false;
            }
        }
        if (letter == 0 && s.V != nullptr && s.vg > 0 && s.g - s.vg < (s.V[5] == '0' ? 4 : 2) &&
            s.V[13] == 'u')
            set("de#");
        return true;
    }
    case 'f': {
        const int N = HeadOf(context, s.g + 1);
        if (Cls(context, s.C) == 'n' && s.c(6) == '!') {
            // The fixed phrase sits whole on the noun, so the preposition's own text has to be
            // emptied or it would be printed as well.
            SetItemTranslation(context, N, kLiteral, 0, "en somme");
            SetItemTranslation(context, s.P, kLiteral, 0, "");
            return false;
        }
        if (s.c(5) == '\xE4') {
            // True when exactly one item, an article or an 's' item with 'p' in position 4, lies
            // between: preposition at 3, article at 4, head at 5. The phrase with "de#" is then
            // not used and the governor decides.
            const bool articleBetween =
                N == s.P + 2 && (Cls(context, s.P + 1) == 't' ||
                                 (Cls(context, s.P + 1) == 's' && At(context, s.P + 1, 4) == 'p'));
            if (!articleBetween) {
                set("de#");
                // An item of class 'j' keeps its own translation and goes on to the governor
                // rules, which may still replace "de#".
                if (Cls(context, s.C) != 'j') {
                    SetItemTranslation(context, s.C, 2, -1, "fa\x87on");
                    return false;
                }
            }
        } else if (Cls(context, s.C) == 'n') {
            if (s.c(6) == '\xEE' || s.c(5) == 'X') {
                set("\x85#");
                return false;
            }
            if (s.c(6) == '\xED') {
                set("en#");
                return false;
            }
            // Tests the head N and not C, and does not return: the position 5 tests and the
            // governor table below can still replace this "en#".
            if ((In(At(context, N, 5), "\xE8"
                                       "by") ||
                 In(At(context, N, 12), "\xE8"
                                        "by")) &&
                Cls(context, s.P + 1) != 'h' && IsItemClassTE(context, s.P + 1) == 0 &&
                At(context, N, 3) != 'm')
                set("en#");
        }
        if (s.c(5) == '\x02') {
            set("en#");
            return false;
        }
        if (s.c(5) == ',') {
            set("\x85#");
            return false;
        }
        if (s.c(5) == '/') {
            set("de#");
            return false;
        }
        const char letter = GovernorLetter(s, true);
        if (const char *t = letter != 0 ? ChoiceFor(kF, letter) : nullptr)
            set(t);
        else if (In(Cls(context, s.C), "na") && s.c(6) == '\xA6')
            set("en#");
        return true;
    }
    case 'h': {
        const char letter = GovernorLetter(s, true);
        if (const char *t = letter != 0 ? ChoiceFor(kH, letter) : nullptr) {
            set(t);
        } else if (TextIs(context, s.P, "de#") && Cls(context, s.C) == 'n') {
            // Compared with the governor's French text, '#' included, so the governor must already
            // be translated when this runs. The complement's position 9 is marked only if the
            // preposition still reads "de#" and no governor row applied.
            static constexpr const char *kQuantities[] = {"beaucoup#", "peu#", "trop#", "assez#",
                                                          "\x82norm\x82ment#"};
            for (const char *q : kQuantities)
                if (TextIs(context, s.G, q))
                    Put(context, s.C, 9, 'X');
        }
        return true;
    }
    default:
        return true;
    }
#undef BY_GOVERNOR
}

// A word that is a preposition or an adverb: a preposition before a noun, else an adverb.
void FinalStep(Choosing &s) {
    TranslationContext &context = s.context;
    // 'b' in position 6 marks the words that can be either; other prepositions leave here
    // unchanged.
    if (At(context, s.P, 6) != 'b')
        return;
    const char c = Cls(context, s.C);
    if (c == 'n' || (c == 'm' && s.c(5) != 'r') || (c == 'd' && s.c(3) == 't')) {
        Put(context, s.P, 0, 'p');
        DropNounVariants(context, static_cast<std::int16_t>(s.P));
    } else {
        KeepNounVariants(context, static_cast<std::int16_t>(s.P));
        Put(context, s.P, 0, 'd');
    }
}

Choosing Start(TranslationContext &context, int g, const char *V, int vg) {
    const int P = HeadOf(context, g);
    int C = HeadOf(context, g + 1);
    // Steps over one adverb group only. Rules that call HeadOf with g + 1 themselves still see
    // that adverb.
    if (Cls(context, C) == 'd')
        C = HeadOf(context, g + 2);
    // The values are matched to the members by order alone. Several neighbours are plain ints, so
    // swapping two of them would compile and mix up governor and complement.
    return {context,
            g,
            V,
            vg,
            P,
            HeadOf(context, g - 1),
            g >= 2 ? HeadOf(context, g - 2) : 0,
            C,
            At(context, P, 4)};
}

} // namespace

// k is the verb's key from V[14]. Returns 1 if the key is in the set for letter L, and 0 for
// letters without a set. The key '0', passed when there is no verb, is in none of the sets.
int VerbGovernsPreposition(char L, char k) {
    const char *set = nullptr;
    switch (L) {
    case '7':
        set = "q\xEB-3jouv+";
        break;
    case '=':
        // The literal is split because the 'e' that follows would be taken as another digit of
        // \xEE; the set for 't' is split before its 'a' for the same reason.
        set = "\xEE"
              "er\xE4\xEBh\xE7\xEDy&6*\xA3,?!\xEC\xEA\xB3\xB4";
        break;
    case 'f':
        set = "\xEF\xE6h8*)";
        break;
    case 'l':
        set = "n5#xf,\xCBm7*\"@$:=";
        break;
    case 't':
        set = "r,\xAF\xA7\xED\xE9x12\xAB"
              "a;\x1D\x1F\x7F";
        break;
    case 'z':
        set = "(*\xAC\xE2/";
        break;
    default:
        return 0;
    }
    return In(k, set) ? 1 : 0;
}

// Verbs carry their key in position 14, the classes of the second list in position 7. Other
// classes and a null code use '0', which has no row, so both outputs become '0'.
void LookupGovernorTable(char *match, char *code, char letter, const char *C) {
    char key = '0';
    if (C != nullptr) {
        if (In(C[0], "vi"))
            key = C[14];
        else if (In(C[0], "gznade"))
            key = C[7];
    }
    Lookup(kGovernorRows, key, letter, match, code);
}

// A null complement also looks up '0' and finds nothing. A noun with '%' in position 5 and letter
// 'l' gives match 'l' and code '3'.
void LookupComplementTable(char *match, char *code, char letter, const char *K) {
    const char key = K == nullptr ? '0' : HasVerbReading(K) ? K[17] : K[5];
    Lookup(kComplementRows, key, letter, match, code);
}

// Looks for the key of the word that governs the preposition: first a noun, adjective or verb just
// before it, then a word beyond an adverb. Returns '0' for none and '~' for a class 'e' or 'g'
// word without a key. On the way it may rewrite the complement's code, which some callers need
// more than the result.
char FindGoverningLetter(TranslationContext &context, int g, const char *V) {
    const int P = HeadOf(context, g);
    const char L = At(context, P, 4);
    const char v14 = V != nullptr ? V[14] : '0';
    const int N = HeadOf(context, g + 1);
    SentenceItem *n = Item(context, N);
    if (n != nullptr && n->code[0] == 'n') {
        const int N2 = HeadOf(context, g + 2);
        const int N3 = HeadOf(context, g + 3);
        // The complement is a noun that only introduces another one through a further preposition,
        // so the second noun's features must steer the choice.
        if ((n->code[6] == '&' || n->code[24] == 's') && Cls(context, N2) == 'p' &&
            In(At(context, N2, 4), "h8") && Cls(context, N3) != 'm') {
            // The mark in position 9 depends on the old positions 5 and 6, so it has to be set
            // before they are overwritten below.
            if (n->code[6] == '&' && n->code[3] == 'm')
                n->code[9] = 'U';
            else if (n->code[5] != '\xC5')
                n->code[9] = 'X';
            n->code[5] = At(context, N3, 5);
            n->code[6] = At(context, N3, 6);
        } else if (n->code[6] == '&' && Cls(context, N2) == 'n') {
            // Position 12 keeps the '&' that the next line removes from position 5.
            if (n->code[5] == '&')
                n->code[12] = '&';
            n->code[5] = At(context, N2, 5);
            n->code[6] = At(context, N2, 6);
        }
    }
    if (n != nullptr && n->code[0] == 'j') {
        const bool governs = VerbGovernsPreposition(L, v14) != 0;
        // Clears the features so that rules testing positions 5 and 6 do not fire and the verb's
        // own government can decide.
        if (n->code[1] == '\xA1' && governs) {
            n->code[5] = '0';
            n->code[6] = '0';
        }
        // '0' rather than the key itself: GovernorLetter then takes V[14], provided the verb group
        // is near enough. The word before the preposition is not examined.
        if (governs)
            return '0';
    }
    const int G = HeadOf(context, g - 1);
    if (g > 1) {
        if (In(Cls(context, G), "anedg") && At(context, G, 7) != '0' && At(context, G, 7) != 0)
            return At(context, G, 7);
        // A verb item counts as governor only if position 194 is filled, that is neither blank,
        // '0' nor zero, and it has a key in position 14.
        if (In(Cls(context, G), "vi") && !In(At(context, G, 194), " 0") &&
            At(context, G, 194) != 0 && At(context, G, 14) != '0')
            return At(context, G, 14);
        // An adverb may stand between governor and preposition, so the search goes back one group
        // more, for classes 'e' and 'g' only.
        if (Cls(context, G) == 'd' && g > 2 && In(Cls(context, HeadOf(context, g - 2)), "eg")) {
            const char c7 = At(context, HeadOf(context, g - 2), 7);
            return c7 == '0' ? '~' : c7;
        }
    }
    return In(Cls(context, G), "eg") ? '~' : '0';
}

// Writes the chosen text and repeats it on a coordinated preposition with the same letter, so that
// both parts of the coordination agree.
void SetChosenPreposition(TranslationContext &context, int g, const char *text) {
    const int P = HeadOf(context, g);
    SentenceItem *p = Item(context, P);
    if (p == nullptr)
        return;
    // A comma at the start of the old text belongs to the sentence and would be lost if the text
    // were simply replaced.
    const std::string chosen = p->text[0] == ',' ? std::string(", ") + text : std::string(text);
    WriteText(context, P, chosen);
    // Starts at P + 3, the nearest place for a second preposition in the order preposition, noun,
    // conjunction, preposition. Sentence punctuation ends the search, and so does the first
    // preposition found, whether it fits or not.
    for (int k = P + 3; k <= P + 10 && Valid(context, k); ++k) {
        const char c = Cls(context, k);
        if (In(c, "!?.:;"))
            break;
        if (c != 'p')
            continue;
        const char before = Cls(context, k - 1);
        // Coordination means a conjunction or comma right before the second preposition, or with a
        // single 'd' or 'f' word in between.
        const bool joined = In(before, "c,") || (In(before, "df") && In(Cls(context, k - 2), "c,"));
        if (At(context, k, 4) != '0' && At(context, k, 4) == p->code[4] && joined) {
            Put(context, k, 3, p->code[3]);
            WriteText(context, k, p->text);
        }
        break;
    }
    // Marks the preposition as decided. This must follow the loop, which compares the old letter
    // with that of the second preposition.
    p->code[4] = '0';
}

void ChoosePreposition(TranslationContext &context, int g, const char *V, std::int16_t &verbGroup,
                       int clauseEnd) {
    Choosing s = Start(context, g, V, verbGroup);
    // A group whose preposition lies at or beyond the clause end belongs to another clause and is
    // left alone.
    if (!Valid(context, s.P) || s.P >= clauseEnd)
        return;
    if (ApplyLetterRules(s))
        FinalStep(s);
}

// Returns 1 with a text that lacks the final '#', or 0 with an empty one. The first source to give
// a code wins: complement features, complement table, governor R, verb V, then the weaker
// complement rules. F is the present text, used as a last resort.
int ChooseGovernedPreposition(TranslationContext &, char (&out)[feframework::kText86 + 1],
                              std::int16_t &value, const char *F, const char *Q, const char *R,
                              const char *K, const char *V, int strict) {
    // An item whose class is itself '=' is its own letter; a missing preposition gives 0, which
    // shuts off the table results.
    const char a = Q == nullptr ? 0 : Q[0] == '=' ? '=' : Q[4];
    char code = 0;
    const bool complementNominal = K != nullptr && (K[0] == 'n' || K[1] == '\xA1');
    // Complement rules A.
    if (complementNominal && a != 0) {
        const bool verb = HasVerbReading(K);
        const char v = verb ? K[18] : K[6];
        const char w = verb ? K[17] : K[5];
        if (a == 'o' && K[0] == 'n' && (v == 't' || v == '\xE0'))
            code = 'E';
        else if (a == 't' && (v == 't' || v == '\xE0'))
            code = 'C';
        else if (a == 'u' && v == '1')
            code = 'A';
        else if (a == 'u' && (v == '\xA9' || v == 'a'))
            code = '2';
        else if (a == 'w' && K[0] == 'n' && (v == 'a' || v == 'r'))
            code = 'E';
        else if (a == 'w' && v == 't')
            code = 'C';
        else if (a == 'z' && v == 't' && (w == 'y' || w == '\xA3'))
            code = 'q';
        else if (a == 'z' && v == 't' && (w == 'a' || w == 'b'))
            code = 'B';
    }
    const auto table = [&](bool governor, const char *c) {
        char match = '0';
        char found = '0';
        if (governor)
            LookupGovernorTable(&match, &found, a, c);
        else
            LookupComplementTable(&match, &found, a, c);
        // The match test is needed because the lookup reports a code even when the row belongs to
        // another letter; the test of code keeps an earlier, stronger result.
        if (code == 0 && a != 0 && match == a)
            code = found;
    };
    if (K != nullptr)
        table(false, K);
    if (R != nullptr)
        table(true, R);
    if (code == 0 && HasVerbReading(V)) {
        // Without a preposition letter there is nothing to look up, so the verb's own code from
        // position 8 is taken.
        if (a == 0)
            code = V[8];
        else
            table(true, V);
    }
    // Complement rules B.
    if (code == 0 && complementNominal) {
        const char u = K[5];
        const char v = K[6];
        if (a == '7' && u == 'w')
            code = '1';
        else if (a == 'd') {
            if (u == 'z')
                code = 'h';
            else if (v == '1' || u == '\xEC')
                code = 'g';
            else if (v == 't' || v == '\xE0')
                code = '3';
            else if (R != nullptr && R[0] == 'g' && R[6] == 'u')
                code = '1';
        } else if (a == 'z' && K[0] == 'n' && (v == 'a' || v == '1' || v == '\xA9'))
            code = '2';
    }
    if (code == 0 && K != nullptr && In(K[0], "na") && a == 'f' && K[6] == '\xA6')
        code = 'q';
    if (code == 0)
        code = '0';
    char text[kPrepositionText + 1] = {};
    if (PrepositionForCode(code, value, text) != 0) {
        std::strncpy(out, text, feframework::kText86);
        // strncpy adds no zero when the source fills the whole length, so the end is set by hand.
        out[feframework::kText86] = 0;
        return 1;
    }
    out[0] = 0;
    // A strict caller gets 0 instead of the old text, and so does a call without a letter or
    // without a text to fall back on.
    if (strict != 0 || a == 0 || F == nullptr)
        return 0;
    value = 0;
    std::string fallback = F;
    // Drops the closing '#', so "de#" becomes "de"; the caller appends the '#' again, as it does
    // for a text found by code.
    if (!fallback.empty())
        fallback.pop_back();
    std::strncpy(out, fallback.c_str(), feframework::kText86);
    out[feframework::kText86] = 0;
    return 1;
}

void ChoosePrepositionByGovernment(TranslationContext &context, int g, const char *V,
                                   std::int16_t verbGroup) {
    Choosing s = Start(context, g, V, verbGroup);
    if (!Valid(context, s.P))
        return;
    if (At(context, s.P, 6) == 'b') {
        const int next = HeadOf(context, g + 1);
        const char c = Cls(context, next);
        const bool nominal = c == 'n' || (c == 'm' && At(context, next, 5) == 'r') ||
                             (c == 'd' && At(context, next, 3) == 't');
        // Without a nominal complement the word is an adverb, so the function ends before any
        // preposition is chosen.
        if (!nominal) {
            KeepNounVariants(context, static_cast<std::int16_t>(s.P));
            Put(context, s.P, 0, 'd');
            return;
        }
        DropNounVariants(context, static_cast<std::int16_t>(s.P));
    }
    // Stays null when no word qualifies as governor. The search takes the same step back over an
    // adverb as FindGoverningLetter, but passes on the whole code, since the tables pick the
    // position themselves.
    const char *R = nullptr;
    const char G0 = Cls(context, s.G);
    if (g > 1 && (In(G0, "aneg") ||
                  (In(G0, "vi") && !In(At(context, s.G, 194), "0 ") && At(context, s.G, 194) != 0)))
        R = Code(context, s.G);
    else if (g > 2 && G0 == 'd' && In(Cls(context, s.G2), "eg"))
        R = Code(context, s.G2);
    // Run for its effect on the complement's code, which is read just below; the returned letter
    // is not used.
    FindGoverningLetter(context, g, V);
    char out[feframework::kText86 + 1] = {};
    std::int16_t value = 0;
    // A copy, kept as the fallback text for the choice below.
    const std::string old = TextOf(context, s.P);
    ChooseGovernedPreposition(context, out, value, old.c_str(), Code(context, s.P), R,
                              Code(context, HeadOf(context, g + 1)), V, 0);
    const std::string text = out[0] == 0 ? std::string("@#") : std::string(out) + "#";
    SetChosenPreposition(context, g, text.c_str());
}

} // namespace efxlat
