// Person names, years and ages: titles, first names, initials and surnames
// joined into one name word whose Russian text is a transliteration declined
// by its ending; years and numbers settled by their neighbours; ages written
// the Russian way.
#include "homograph_rules.h"
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "word_nodes.h"
#include "word_queries.h"

#include "rupair/char_class.h"
#include "rupair/strings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cctype>
#include <cstring>
#include <string>

namespace erxlat {

using namespace homographs;
using rupair::kErMarkerSet;

namespace {

// Stems and words in CP866, the encoding that the variants' texts are held in. «ма» and «-летн»
// are stems without an ending, so each is set with a paradigm that can inflect; «до», «на» and
// «было» go in as fixed text.
constexpr auto kMayStem = platform::oem866("ма");
constexpr auto kUntil = platform::oem866("до");
constexpr auto kOn = platform::oem866("на");
constexpr auto kWas = platform::oem866("было");
constexpr auto kYearsOld = platform::oem866("-летн");

constexpr std::int16_t kConsonantNameParadigm = 187;
constexpr std::int16_t kSkiNameParadigm = 205;
constexpr std::int16_t kAgeNounParadigm = 216;
constexpr std::int16_t kAgeAdjectiveParadigm = 318;
// First names whose following surname keeps the name variant's declension.
constexpr std::int16_t kFeminineNameParadigms[] = {40, 105, 214, 22};

// The paradigm of a name ending in 'a', by the letter before it.
struct AEndingRow {
    // Compared with a letter that TransliterateName has already lowered, so rows must be in lower
    // case.
    char before;
    std::int16_t paradigm;
};
// "Maria" has 'i' before its 'a' and takes 105, "Monica" has 'c' and takes 22, and "Anna" matches
// no row and takes the default 40.
constexpr AEndingRow kAEndings[] = {{'i', 105}, {'k', 22}, {'c', 22}};
constexpr std::int16_t kAEndingDefault = 40;

// The cast matters: CP866 letters lie above 127, and a negative char passed to tolower is
// undefined behaviour.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Empty text is in no set, so callers that negate this test treat an empty name like one ending in
// a consonant.
bool LastIn(const std::string &text, const char *set) {
    return !text.empty() && std::strchr(set, Lower(text.back())) != nullptr;
}

// A position with no word gives 0, so the rules can look at a neighbour's code without checking
// first that the neighbour exists.
char Noun(TranslationContext &context, int j, int k) {
    return Word(context, j) != nullptr ? GetNounCodeChar(context, static_cast<std::int16_t>(j), k)
                                       : static_cast<char>(0);
}

// The pointer leads into the node itself. Take a std::string copy when the text is needed after
// DeleteWord.
const char *TokenOf(TranslationContext &context, int j) {
    const rupair::WordNode *word = Word(context, j);
    return word != nullptr ? word->tokenText.data() : "";
}

// The code holds 'p' at position 6 and 'g' at position 8, the pair the rules below test for a
// person's name; kNameMark then replaces the '0' at position 5.
void MakePersonNameWord(TranslationContext &context, int j) {
    if (rupair::WordNode *word = Word(context, j)) {
        SetCode(*word, "n00ec0p0g");
        word->codeString[5] = kNameMark;
    }
}

// Replaces whatever translations the word had with the one name, whereas AppendName adds the name
// after the variants already there, which is how several names end up in one word.
void SetNameVariant(TranslationContext &context, int j, const NameVariant &name) {
    if (rupair::WordNode *word = Word(context, j))
        rupair::SetSingleVariant(*word, name.paradigm, name.form, name.text);
}
void AppendName(TranslationContext &context, int j, const NameVariant &name) {
    AppendVariant(context, j, name.paradigm, name.form, name.text);
}

// Accepts both "John's" and "James'". Text of one character is rejected before the two last
// letters are indexed.
bool EndsPossessive(const std::string &text) {
    const std::size_t n = text.size();
    return n >= 2 && ((text[n - 2] == '\'' && Lower(text[n - 1]) == 's') ||
                      (Lower(text[n - 2]) == 's' && text[n - 1] == '\''));
}

// Cuts the possessive ending; a consonant-final name then declines in the
// genitive of paradigm 1.
void CutPossessive(std::string &text, NameVariant &name) {
    if (EndsPossessive(text))
        text.resize(text.size() - 2);
    // "John's" becomes "John" and gets form 2, while "Mary's" becomes "Mary" and leaves paradigm
    // and form alone. The ending is tested even if nothing was cut, because a word may be
    // possessive by its code alone. TransliterateName may later replace paradigm 1, but its
    // consonant branch keeps form 2.
    if (!LastIn(text, "eiouwy")) {
        name.paradigm = 1;
        name.form = 2;
    }
}

// Works on a bounded copy because TransliterateName capitalises its argument in place. The index k
// is that of the name's own word: the declension may depend on word k - 1.
void Transliterate(TranslationContext &context, std::string text, int k, NameVariant &name) {
    char buffer[kWordTextLength + 1];
    rupair::CopyString(text.c_str(), buffer, kWordTextLength);
    TransliterateName(context, buffer, static_cast<std::int16_t>(k), name);
}

// A capitalised word that may be taken for a name: it either has no code or carries '&' at code
// position 2.
bool NameLike(TranslationContext &context, int j) {
    return CaseMark(context, j) == 'L' && (IsUncoded(context, j) || CodeAt(context, j, 2) == '&');
}

} // namespace

// Writes the Russian text into name.text and picks paradigm and form by the Latin ending. An
// ending that matches no branch leaves the paradigm and form the caller put in name, so set those
// before the call.
void TransliterateName(TranslationContext &context, char *text, std::int16_t k, NameVariant &name) {
    const std::size_t n = std::strlen(text);
    // Empty text leaves name wholly untouched, including any text from an earlier call.
    if (n == 0)
        return;
    text[0] = rupair::UpperCaseCp866(text[0]);
    char input[kVariantTextLength + 2];
    const std::size_t cut = std::min<std::size_t>(n, kWordTextLength);
    // TransliterateWord takes and returns strings whose first byte is the length, with no
    // terminating zero relied on here; 257 bytes hold that byte and up to 255 characters.
    input[0] = static_cast<char>(cut);
    std::memcpy(input + 1, text, cut);
    char output[257];
    TransliterateWord(&context, input, output);
    // The length byte is read as unsigned, since a value above 127 would turn negative where char
    // is signed and then become a huge size.
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(output[0]), kVariantTextLength);
    std::memcpy(name.text, output + 1, length);
    name.text[length] = 0;
    // The ending is judged on the Latin spelling, not on the Cyrillic output, whose last letters
    // may differ in number.
    const char last = Lower(text[cut - 1]);
    const char before = cut >= 2 ? Lower(text[cut - 2]) : 0;
    // Leaves the stem, to which the paradigm adds the ending. One byte is one letter in CP866.
    const auto dropLast = [&] {
        if (const std::size_t m = std::strlen(name.text); m > 0)
            name.text[m - 1] = 0;
    };
    // A consonant ending depends on the word before. After a first name in one of the feminine
    // paradigms, as in "Anna Smith" with 40, the surname keeps the paradigm it came with;
    // otherwise it takes 187. For the first word of the list there is nothing to consult, so the
    // caller's values stand.
    if (std::strchr("auoweyi", last) == nullptr && k > 1) {
        const rupair::ReadingVariant *v = FirstVariant(context, k - 1);
        bool keeps = false;
        const char f5 = Noun(context, k - 1, 5);
        if (v != nullptr && (f5 == kNameMark || f5 == 'm'))
            for (std::int16_t p : kFeminineNameParadigms)
                keeps = keeps || v->paradigm == p;
        if (!keeps) {
            name.paradigm = kConsonantNameParadigm;
            // Form 2 was set by a caller for a possessive name and has to survive; other values
            // fall back to form 1.
            if (name.form != 2)
                name.form = 1;
        }
    } else if (last == 'a' && (before == 0 || std::strchr("uoaey", before) == nullptr)) {
        // "Anna" loses its last letter here, but "Andrea" does not come this way, because a vowel
        // stands before the 'a'. The test for before == 0 is needed for a one-letter name: strchr
        // would find the zero at the end of the set.
        dropLast();
        if (name.form != 2)
            name.form = 1;
        name.paradigm = kAEndingDefault;
        for (const AEndingRow &row : kAEndings)
            if (row.before == before)
                name.paradigm = row.paradigm;
    } else if (cut >= 3 && (last == 'i' || last == 'y') && before == 'k' &&
               (Lower(text[cut - 3]) == 's' || Lower(text[cut - 3]) == 'z')) {
        // "Kowalski" comes here by its 's', 'k' and 'i': the last letter is dropped and the
        // adjective-like paradigm 205 supplies the endings.
        dropLast();
        name.paradigm = kSkiNameParadigm;
        name.form = 1;
    }
}

// Looks at the word under the cursor, context.itemCount, and its neighbours, trying the patterns
// in order. A branch that joins words copies the text or reading first, deletes the source word
// next, and moves the cursor back if that word stood before it. Most patterns return 1 at once;
// the first lets the later ones see its result.
std::int16_t ApplyPersonNameRule(TranslationContext &context) {
    int i = context.itemCount;
    if (Word(context, i) == nullptr)
        return 0;
    const int n = WordCount(context);
    // One NameVariant serves the branches in turn. TransliterateName does not reset all its
    // fields, so a paradigm or form set in one step is still there in the next.
    NameVariant name;
    std::int16_t result = 0;
    // The code is asked as well as the spelling, since position 4 can mark a possessive whose text
    // has no apostrophe.
    const auto possessive = [&](int j, const std::string &text) {
        return EndsPossessive(text) || Noun(context, j, 4) == 's';
    };
    if (i < n) {
        if (CaseMark(context, i) == 'L' && CodeAt(context, i, 2) == '&' &&
            Noun(context, i, 4) != 's' && CaseMark(context, i + 1) == 'L' &&
            (IsUncoded(context, i + 1) || Noun(context, i + 1, 5) == kNameMark ||
             CodeAt(context, i + 1, 2) == '&')) {
            // The word is also in the dictionary, yet a name-like word follows, so its readings
            // give way to a transliteration. There is no return: the name mark set here lets the
            // first-name branch below join the next word in the same call.
            MakePersonNameWord(context, i);
            Transliterate(context, TokenOf(context, i), i, name);
            SetNameVariant(context, i, name);
            result = 1;
        }
        // Read anew, since the branch above may just have changed the code.
        const char f5 = Noun(context, i, 5);
        const bool title =
            f5 != 'm' && (f5 == 't' || (Noun(context, i, 6) == 'p' && Noun(context, i, 8) == 'p'));
        if (title && HasMinorClassCode(context, static_cast<std::int16_t>(i + 1)) == 0 &&
            CaseMark(context, i + 1) == 'L' &&
            (IsUncoded(context, i + 1) || CodeAt(context, i + 1, 2) == '&' ||
             (Noun(context, i + 1, 4) == 's' && CodeAt(context, i, kCodeFeature) != '8'))) {
            ForceNounReading(context, static_cast<std::int16_t>(i));
            std::string text = TokenOf(context, i + 1);
            if (possessive(i + 1, text)) {
                // In "Mr. Smith's house" the possessive belongs to title and name together. The
                // joined word is marked 's', the title's first variant goes to form 2, and
                // CutPossessive asks for form 2 in the name, so the two agree.
                SetCodeChar(context, i, 4, 's');
                if (rupair::ReadingVariant *v = FirstVariant(context, i))
                    v->form = 2;
                CutPossessive(text, name);
            }
            if (Noun(context, i + 1, 8) == 'g') {
                // After a noun the title and the name stay separate words; the same test below
                // keeps a transliterated name apart too.
                if (i > 1 && ClassOf(context, i - 1) == 'n')
                    return 1;
                // The name already has a dictionary translation, so its reading is taken as it is
                // and not transliterated.
                AppendFirstReading(context, i, i + 1);
            } else {
                Transliterate(context, text, i + 1, name);
                MakePersonNameWord(context, i + 1);
                if (i > 1 && ClassOf(context, i - 1) == 'n') {
                    SetNameVariant(context, i + 1, name);
                    return 1;
                }
                AppendName(context, i, name);
            }
            // The name's text or reading is now in word i, so its own word can go. The cursor then
            // steps back one if the joined reading has fewer than four variants.
            DeleteWord(context, i + 1);
            if (FirstReadingSize(context, i) < 4)
                --context.itemCount;
            return 1;
        }
        if (Noun(context, i, 6) == 'p' && Noun(context, i, 8) == 'p' &&
            ClassOf(context, i + 1) == ',') {
            // Handles a name set off by commas after a title, as in "the president, John Smith,
            // said". The scan starts behind the comma and stops at the first word that is not
            // name-like.
            int j = i + 2;
            while (j <= n && NameLike(context, j))
                ++j;
            // The run must hold at least one name and be closed by punctuation; one that reaches
            // the end of the list is left alone.
            if (j <= n && j > i + 2 && ClassIn(context, j, ",.?!:;")) {
                const int first = i + 2;
                Transliterate(context, TokenOf(context, first), first, name);
                MakeDefaultEntry(context, name.text);
                AddWordNodeAt(context, context.lexical.currentEntry,
                              static_cast<std::int16_t>(first), Word(context, first)->endPosition);
                MakePersonNameWord(context, first);
                for (int k = first + 1; k < j; ++k) {
                    // Reads and deletes at first + 1 on every turn, because each deletion moves
                    // the following words down by one.
                    Transliterate(context, TokenOf(context, first + 1), first + 1, name);
                    ForceNounReading(context, static_cast<std::int16_t>(first));
                    AppendName(context, first, name);
                    DeleteWord(context, first + 1);
                }
                // Moves the cursor from the title over the comma to the joined name: with the
                // title at 1, it ends at 3.
                context.itemCount = static_cast<std::int16_t>(context.itemCount + 2);
                return 1;
            }
        }
    }
    if (Noun(context, i, 6) == 'p' && Noun(context, i, 8) == 'g' && i > 1 &&
        CaseMark(context, i - 1) == 'L' && CodeAt(context, i - 1, 2) == '&' &&
        Noun(context, i - 1, 4) != 's') {
        // Copied, since the word it comes from is deleted below.
        const std::string text = TokenOf(context, i - 1);
        // A first name before a possessive surname must be in form 2 as well. If it is word 1,
        // paradigm 1 stands; further on, TransliterateName normally puts 187 in its place and
        // keeps form 2.
        if (Noun(context, i, 4) == 's' && !LastIn(text, "eiouwy")) {
            name.paradigm = 1;
            name.form = 2;
        }
        Transliterate(context, text, i - 1, name);
        // Put in front so that the first name still precedes the surname in the Russian text.
        PrependVariant(context, i, name.paradigm, name.form, name.text);
        DeleteWord(context, i - 1);
        --context.itemCount;
        return 1;
    }
    if (i == 2 && Noun(context, i, 5) == kNameMark && ClassOf(context, 1) == 'p' &&
        CodeAt(context, 1, en::preposition::kIdentity) == 'd') {
        // The preposition goes and the name becomes word 1. The cursor and i both follow, and the
        // patterns below carry on with the name.
        DeleteWord(context, 1);
        context.itemCount = 1;
        i = 1;
    }
    // Counted again because the deletion above may have shortened the list, which makes n too
    // large.
    const int count = WordCount(context);
    // A name, a single-letter initial, a full stop and an uncoded surname, as in "Mary J.
    // Kowalski". The bound i + 2 < count guarantees that word i + 3 exists.
    if (Noun(context, i, 5) == kNameMark && i + 2 < count && CaseMark(context, i + 1) == 'L' &&
        std::strlen(TokenOf(context, i + 1)) == 1 && ClassOf(context, i + 2) == '.' &&
        IsUncoded(context, i + 3) && CaseMark(context, i + 3) == 'L') {
        std::string text = TokenOf(context, i + 1);
        text += TokenOf(context, i + 2);
        text += ' ';
        text += TokenOf(context, i + 3);
        // The three words are deleted from the last to the first, so the indices still to be used
        // stay valid. Their text, "J. Kowalski", is already gathered and becomes one variant,
        // declined by the surname's ending.
        for (int k = i + 3; k > i; --k)
            DeleteWord(context, k);
        Transliterate(context, text, i, name);
        AppendName(context, i, name);
        return 1;
    }
    if (i < count && i >= 2 && ClassOf(context, i - 1) == 'j' &&
        CodeAt(context, i - 1, kCodeFeature) == 'z' && ClassIn(context, i, "vxz") &&
        CaseMark(context, i) == ' ' && NameLike(context, i + 1)) {
        // Here the word after the verb-like word is turned into a name in its own place; nothing
        // is joined and the cursor stays.
        MakePersonNameWord(context, i + 1);
        Transliterate(context, TokenOf(context, i + 1), i + 1, name);
        SetNameVariant(context, i + 1, name);
        return 1;
    }
    const char f5 = Noun(context, i, 5);
    if ((f5 == 'm' || f5 == kNameMark) && Noun(context, i, 4) != 's' && i < count &&
        ((HasMinorClassCode(context, static_cast<std::int16_t>(i + 1)) == 0 &&
          CaseMark(context, i + 1) == 'L') ||
         (f5 == 'm' && CaseMark(context, i + 1) == 'C'))) {
        std::string text = TokenOf(context, i + 1);
        if (possessive(i + 1, text)) {
            // As with a title, the possessive passes to the joined word, and the first name goes
            // to form 2 along with the surname.
            SetCodeChar(context, i, 4, 's');
            if (EndsPossessive(text))
                text.resize(text.size() - 2);
            if (rupair::ReadingVariant *v = FirstVariant(context, i))
                v->form = 2;
            if (!LastIn(text, "eiouwy")) {
                name.paradigm = 1;
                name.form = 2;
            }
        }
        if (Noun(context, i + 1, 5) == kNameMark ||
            (Noun(context, i + 1, 6) == 'p' && Noun(context, i + 1, 8) == 'g')) {
            AppendFirstReading(context, i, i + 1);
        } else {
            Transliterate(context, text, i + 1, name);
            AppendName(context, i, name);
        }
        DeleteWord(context, i + 1);
        // After the deletion i + 1 is the next word, so a third part, as in "Mary Ann Kowalski",
        // is joined in the same call.
        if (IsUncoded(context, i + 1) && CaseMark(context, i + 1) == 'L') {
            Transliterate(context, TokenOf(context, i + 1), i + 1, name);
            AppendName(context, i, name);
            DeleteWord(context, i + 1);
        }
        if (i > 1 && Noun(context, i - 1, 6) == 'p' && Noun(context, i - 1, 8) == 'p' &&
            (i == 2 || ClassOf(context, i - 2) != 'n')) {
            const rupair::WordNode *titleWord = Word(context, i - 1);
            // Moves a title's variants in front of the name. Prepending runs from the last to the
            // first, which keeps their order: A, B before N gives B N, then A B N.
            if (const rupair::WordReading *reading = titleWord->Reading(0))
                for (int v = reading->GetCount() - 1; v >= 0; --v)
                    if (const rupair::ReadingVariant *variant = reading->Variant(v)) {
                        const rupair::ReadingVariant copy = *variant;
                        PrependVariant(context, i, copy.paradigm, copy.form, copy.text.data());
                    }
            DeleteWord(context, i - 1);
            --context.itemCount;
            // The title stood before the name, so i must follow the cursor down; the test below
            // reads the name's code through i.
            --i;
        }
        if (Noun(context, i, 5) == 'm' && FirstReadingSize(context, i) < 3)
            --context.itemCount;
        return 1;
    }
    rupair::WordNode *word = Word(context, i);
    if (word != nullptr && word->codeString[kCodeSecondClass] == 'N' &&
        CaseMark(context, i) == 'L' && Noun(context, i, 4) == 's') {
        char joined[kItemTextLength + 1];
        JoinReadingTexts(*word, joined);
        if (const std::size_t m = std::strlen(joined); m > 0 && joined[m - 1] == '#')
            joined[m - 1] = 0;
        std::string text = word->tokenText.data();
        // Equal texts mean the word's translation is merely its English spelling, a possessive the
        // dictionary did not translate; a real translation is left alone. The '#' is stripped
        // first because it would spoil the comparison.
        if (text == joined) {
            const auto pick = [](std::string &t, NameVariant &v) {
                if (!t.empty() && t.back() == '\'')
                    t.pop_back();
                else if (t.size() >= 2)
                    t.resize(t.size() - 2);
                // "John's" gives "John" with paradigm 1 and form 2, and "Leo's" gives "Leo" as
                // fixed text. A lone final apostrophe is cut by itself, so "James'" keeps its 's'.
                // TransliterateName may still choose another paradigm by the ending.
                v.paradigm = LastIn(t, "eiouwy") ? kFixedTextParadigm : 1;
                v.form = LastIn(t, "eiouwy") ? 1 : 2;
            };
            pick(text, name);
            Transliterate(context, text, i, name);
            SetNameVariant(context, i, name);
            if (IsUncoded(context, i - 1) && CaseMark(context, i - 1) == 'L' &&
                Noun(context, i - 1, 4) != 's') {
                std::string first = TokenOf(context, i - 1);
                // A fresh variant, so the surname's paradigm and form do not leak into the first
                // name.
                NameVariant firstName;
                firstName.paradigm = LastIn(first, "eiouwy") ? kFixedTextParadigm : 1;
                firstName.form = LastIn(first, "eiouwy") ? 1 : 2;
                Transliterate(context, first, i - 1, firstName);
                PrependVariant(context, i, firstName.paradigm, firstName.form, firstName.text);
                DeleteWord(context, i - 1);
                --context.itemCount;
                --i;
            }
            if (rupair::WordNode *made = Word(context, i)) {
                SetCode(*made, "n00ec0p0g");
                // SetCode has put 'c' at position 4; the possessive mark must be restored for the
                // joined word.
                made->codeString[4] = 's';
            }
            return 1;
        }
    }
    return result;
}

// Settles the number under the cursor by its neighbours in successive steps. Some steps move the
// cursor, so the later ones read it again instead of using i.
std::int16_t ApplyYearNumberRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr || (word->tokenClass != 'N' && word->tokenClass != 'H'))
        return 0;
    const int n = WordCount(context);
    std::string t = word->tokenText.data();
    std::int16_t result = 0;
    // Digits, '$' and '.' alone; "1980s" or an empty text does not qualify.
    const bool plain = !t.empty() && t.find_first_not_of("0123456789$.") == std::string::npos;
    if (i < n && Noun(context, i + 1, 6) == 'u' && plain) {
        auto &code = word->codeString;
        code[kCodeClass] = 'h';
        code[3] = 'm';
        code[5] = 'm';
        code[6] = 'q';
        code[7] = ' ';
        code[8] = ' ';
        result = 1;
    } else if (ClassOf(context, i) == 'h' && t.size() == 4 && t >= "1900" && t <= "2000") {
        // The length test makes the text comparison numeric: "1985" is a year here, "2001" and
        // "800" are not. The word before then decides: after an article the year acts as an
        // adjective, as in "the 1985 model".
        const char before = i > 1 ? ClassOf(context, i - 1) : 0;
        if (before == 't') {
            word->codeString[kCodeClass] = 'a';
        } else if (before == 'v' && CodeAt(context, i - 1, kCodeFeature) == '3') {
            // A verb of this kind before a year is really the month, as in "May 1985": it gets the
            // stem «ма» with paradigm 34.
            rupair::SetSingleVariant(*Word(context, i - 1), 34, 1, kMayStem.data());
            word->codeString[kCodeClass] = '0';
        } else if ((before == 'n' && Noun(context, i - 1, 5) == kYearMark &&
                    Noun(context, i - 1, 6) == 't') ||
                   before == ',' || before == 'd') {
            // The year depends on what precedes it, such as a date part, a comma or another year
            // marked by the branch below, so it is not made a noun of its own.
            word->codeString[kCodeClass] = '0';
        } else {
            word->codeString[kCodeClass] = 'n';
            // These two marks are what the branch above looks for when the next word is a year
            // too.
            word->codeString[5] = kYearMark;
            word->codeString[6] = 't';
        }
    }
    if (i > 1 && t.size() >= 2 && (t.back() == 's' || t.back() == 'S') &&
        rupair::IsApostrophe(nullptr, t[t.size() - 2]) != 0 && ClassOf(context, i - 1) == 'n') {
        // "1980's" after a noun loses its last two characters and its first variant moves on one
        // form, then the noun before is inflected anew.
        t.resize(t.size() - 2);
        if (rupair::ReadingVariant *v = FirstVariant(context, i)) {
            rupair::CopyString(t.c_str(), v->text.data(), kItemTextLength);
            ++v->form;
        }
        InflectAllVariants(context, static_cast<std::int16_t>(i - 1));
        return 1;
    }
    // A number left as 'H' one word earlier can be settled now that the code of the word after it
    // is known.
    if (i > 1 && ClassOf(context, i - 1) == 'H')
        SetCodeChar(context, i - 1, kCodeClass, OneOf(Noun(context, i, 6), "u&") ? 'h' : '0');
    if (i + 2 <= n && Word(context, i + 2)->tokenClass == 'H' && ClassOf(context, i + 1) == '=') {
        // A range such as "10-20": the sign between becomes the preposition «до», and the cursor
        // jumps to the second number, from 3 to 5 for instance, so that the steps below work on
        // that one.
        SetCode(*Word(context, i + 1), "p001=0");
        SetSingleFixed(context, i + 1, kUntil.data());
        context.itemCount = static_cast<std::int16_t>(context.itemCount + 2);
    }
    const int c = context.itemCount;
    if (const rupair::WordNode *number = Word(context, c);
        number != nullptr && (number->tokenClass == 'H' || number->tokenClass == 'N') && c > 1 &&
        (OneOf(Noun(context, c - 1, 5), "nvc") || OneOf(Noun(context, c - 1, 6), "1u"))) {
        // The number becomes part of the noun before it. Reading and source positions must be
        // taken over before DeleteWord removes the node they come from.
        AppendFirstReading(context, c - 1, c);
        context.positionMap.JoinWordSpans(Word(context, c - 1)->positionHandle,
                                          number->positionHandle);
        DeleteWord(context, c);
        --context.itemCount;
    }
    const int d = context.itemCount;
    if (d > 1 && d < WordCount(context) && ClassOf(context, d - 1) == 'p' &&
        CodeAt(context, d - 1, en::preposition::kIdentity) == 'd' && ClassOf(context, d) == 'h' &&
        CodeAt(context, d + 1, 2) == '%') {
        // Before a percentage the preposition is rendered «на», as in «на 20%», and its code is
        // changed to match. The bound on d ensures that word d + 1 exists.
        SetCodeChar(context, d - 1, 4, '0');
        SetCodeChar(context, d - 1, 3, '3');
        SetSingleFixed(context, d - 1, kOn.data());
    }
    return result;
}

void ApplyAgeNumberRule(TranslationContext &context) {
    const int i = context.itemCount;
    if (i < 3 || ClassOf(context, i) != 'h')
        return;
    // One word of class 'd' may stand before the number and is skipped. With the number at 5 and
    // such a word at 4, e is 3 and d is 2; the check on e keeps d from falling below 1.
    const int e = ClassOf(context, i - 1) == 'd' ? i - 2 : i - 1;
    if (e < 2)
        return;
    const int d = e - 1;
    const auto at = [](int j) { return static_cast<std::int16_t>(j); };
    const bool endsAtNumber = IsGroupBoundaryAfter(context, at(i)) == 1;
    if (ClassOf(context, d) == 'n' && CodeAt(context, d, en::noun::kLexicalSubclass) == 'p') {
        // The number may be followed by one more number or determiner, provided that the group
        // ends there.
        const bool ageAfterNumber =
            Word(context, i + 1) != nullptr &&
            (ClassOf(context, i + 1) == 'h' ||
             (ClassOf(context, i + 1) == 's' && CodeAt(context, i + 1, kCodeFeature) == '3')) &&
            IsGroupBoundaryAfter(context, at(i + 1)) == 1;
        if (ClassOf(context, e) == 'p' && CodeAt(context, e, en::preposition::kIdentity) == 'h' &&
            (endsAtNumber || ageAfterNumber)) {
            // Made before the list is touched, so a failure leaves the sentence as it was.
            auto node = NodeOfText("", Word(context, i)->endPosition, 'W');
            if (!node)
                return;
            // The age noun goes behind the whole expression: with the number at 3 it becomes word
            // 4, or word 5 if another word belongs to the age.
            const int place = endsAtNumber ? i + 1 : i + 2;
            if (place == i + 2 && ClassOf(context, i + 1) == 's') {
                rupair::SetSingleVariant(*node, kAgeNounParadigm, 1, "");
                SetCode(*node, "n00ec0t0o");
            } else {
                rupair::SetSingleVariant(*node, kAgeNounParadigm, 7, "");
                SetCode(*node, "n00mc0t0o");
            }
            node->codeString[kCodeLength - 1] = ' ';
            InsertWord(context, place, std::move(node));
            return;
        }
        if (ClassOf(context, e) == ',' && ClassOf(context, i + 1) == ',') {
            // "John, 12, said" turns into an adjective before the noun: 12 gives «12-летн», and
            // paradigm 318 adds the ending. The number's text is read here, while its word still
            // exists.
            std::string text = FirstText(context, i);
            text += kYearsOld.data();
            auto node = NodeOfText("", Word(context, d)->endPosition, 'W');
            if (!node)
                return;
            char variant[kVariantTextLength + 1];
            rupair::CopyString(text.c_str(), variant, kVariantTextLength);
            rupair::SetSingleVariant(*node, kAgeAdjectiveParadigm, 7, variant);
            SetCode(*node, "a000000o");
            node->codeString[kCodeLength - 1] = ' ';
            // The three words go first, so that the adjective always finds room.
            DeleteWord(context, i + 1);
            // Deletion goes from the highest index down, so i and e still point at the right
            // words, and d is not moved at all.
            DeleteWord(context, i);
            DeleteWord(context, e);
            InsertWord(context, d, std::move(node));
            return;
        }
    }
    if (endsAtNumber && ClassOf(context, e) == 'v' && CodeAt(context, e, kCodeFeature) == '1' &&
        ClassOf(context, d) == 'm' && OneOf(CodeAt(context, d, 5), "mr") &&
        CodeAt(context, d, kCodeFeature) != '3') {
        // Russian puts the person in the dative: "He was 12" becomes «Ему было 12». Form 3 is set
        // in the variants first, and InflectAllVariants then rebuilds their text from it.
        if (rupair::WordReading *reading = Word(context, d)->Reading(0))
            for (int v = 0; v < reading->GetCount(); ++v)
                if (rupair::ReadingVariant *variant = reading->Variant(v))
                    variant->form = 3;
        InflectAllVariants(context, at(d));
        SetCodeChar(context, e, kCodeFeature, '0');
        // A past verb becomes the unchanging «было», since it no longer agrees with the pronoun;
        // otherwise its text is left alone.
        if (CodeAt(context, e, 6) == 'p')
            SetSingleFixed(context, e, kWas.data());
    }
}

} // namespace erxlat
