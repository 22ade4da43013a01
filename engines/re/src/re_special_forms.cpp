// The form codes of an entry whose class letter names two readings of one
// stem: a first reading with its paradigm in code positions 0-2, a second
// one with its paradigm at a position P of the class. The ending is matched
// against both; the code, the English translations and the analysis keep
// what fits.
#include "re_morphology.h"

#include "re_form_transfer.h"
#include "re_recognizers.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace rexlat {

namespace {

// Length in bytes of a form code. A code is handled as a fixed block without a terminator, so the
// copies below move exactly this many bytes.
constexpr int kCode = 30;
constexpr int kClassPos = rupair::kCodeClassCharacter;
constexpr int kMarkPos = rupair::kCodeQuote;
// One above the largest number three digits can give (999). As a form value it means that no
// single form is chosen, so tests such as form >= 1000 tell an open reading from a fitted one (1
// to 999) and from a failed one (0).
constexpr std::int16_t kNoParadigm = 1000;

constexpr auto kSpecialClasses = platform::oem866("urzyfдфяшыkюжлц6835497т[вxщ");
constexpr auto kSecondAt15 = platform::oem866("rfдфт");
constexpr auto kTeFfF = platform::oem866("тфf");
constexpr auto kSh683 = platform::oem866("ш683");
constexpr auto kFfYa = platform::oem866("fфя");
constexpr auto kReflexiveVerbFirst = platform::oem866("rfдwф");
constexpr auto kReflexiveVerbSecond = platform::oem866("zшюжл");
constexpr auto kYet = platform::oem866("ет");
constexpr char kLetterG = static_cast<char>(platform::oem866("г")[0]);  // г
constexpr char kLetterTs = static_cast<char>(platform::oem866("ц")[0]); // ц
constexpr char kLetterSh = static_cast<char>(platform::oem866("ш")[0]); // ш
constexpr char kLetterYu = static_cast<char>(platform::oem866("ю")[0]); // ю
constexpr char kLetterZh = static_cast<char>(platform::oem866("ж")[0]); // ж
constexpr char kLetterYa = static_cast<char>(platform::oem866("я")[0]); // я
constexpr char kLetterEf = static_cast<char>(platform::oem866("ф")[0]); // ф
constexpr char kLetterDe = static_cast<char>(platform::oem866("д")[0]); // д
constexpr char kLetterY = static_cast<char>(platform::oem866("ы")[0]);  // ы
constexpr char kLetterVe = static_cast<char>(platform::oem866("в")[0]); // в
// Ready code for a reflexive verb reading, copied over the whole code in Rule683; the single
// letters for person, tense and number are then overwritten where the class or the headword asks
// for it.
constexpr char kReflexiveCode[] = "vjpm0v000000000            v  ";
// Same first fifteen letters except position 6, '4' instead of '0'. It is written over the second
// block and leaves the first reading in place.
constexpr char kReflexiveSecond[] = "vjpm0v400000000";
static_assert(sizeof(kReflexiveCode) == kCode + 1);

// Tests membership byte by byte. A zero byte counts as outside the set, and so does a blank for
// the sets used here.
bool In(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool Digits(const char *p) {
    return p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9';
}

// Expects three digits already checked by Digits; the result lies between 0 and 999, so the
// narrowing loses nothing.
std::int16_t Number(const char *p) {
    return static_cast<std::int16_t>((p[0] - '0') * 100 + (p[1] - '0') * 10 + p[2] - '0');
}

// Entry k of the paradigm table header. The header numbers split the paradigm range into word
// classes, and the reading filters below are built on the same limits.
std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

std::int16_t Sum(int a, int b) {
    return static_cast<std::int16_t>(a + b);
}

// Position 3 of a class ы reading must lie in the set that its position 14
// names; a letter without a set lets the reading stay.
struct CaseSet {
    char letter;
    const char *set;
};
constexpr CaseSet kCaseSets[] = {
    {'d', "npkrqdzg"},   {'f', "ftqg"},     {'g', "mfptkrqdzg"}, {'k', "mntkrdz"},
    {'m', "mtkrzg"},     {'n', "nkrd"},     {'p', "prqdzg"},     {'q', "fptrqdzg"},
    {'r', "mnptkrqdzg"}, {'t', "mftkrqzg"}, {'z', "mptkrqdzg"},
};

// The pairs are not all mutual: 414 and 515 lead to each other, while 402 leads to 502 and 507 to
// 404 without a way back. Zero means there is nothing to retry with.
std::int16_t PairedParadigm(std::int16_t paradigm) {
    switch (paradigm) {
    case 414:
        return 515;
    case 515:
        return 414;
    case 402:
        return 502;
    case 507:
        return 404;
    default:
        return 0;
    }
}

// The result of matching one of the two readings. The form starts at 1000, not 0, so a reading
// that has no usable number counts as open rather than as failed: Decide then leaves the word
// open, and Unfit does not remove the reading.
struct Reading {
    std::int16_t paradigm = 0;
    std::int16_t kind = 0;
    std::int16_t form = kNoParadigm;
    char letter = ' ';
};

class SpecialForms {
public:
    explicit SpecialForms(TranslationContext &ctx)
        : context(ctx), code(ctx.lexical.wordEntry.code) {}

    void Run();

private:
    // Reading letter of a paradigm number.
    char LetterOf(std::int16_t p) const {
        if (p < Bound(13))
            return 'n';
        if (p < Bound(14))
            return 'a';
        if (p < Bound(15))
            return 'v';
        return 'd';
    }
    bool Ending() const { return context.morphology.morphEnding[0] != 0; }

    // The ending against the paradigm on the work code, with one retry by
    // the paired paradigm (which then replaces the reading's number).
    void Match(Reading &reading, char *work) {
        char base[kCode + 1];
        // The first attempt may already have changed the work code, so the retry must start from
        // this copy.
        std::memcpy(base, work, kCode);
        MatchParadigmEnding(context, context.morphology.morphEnding.data(), reading.paradigm,
                            reading.kind, reading.form, work, 1);
        if (reading.form != 0)
            return;
        const std::int16_t paired = PairedParadigm(reading.paradigm);
        if (paired == 0)
            return;
        std::memcpy(work, base, kCode);
        // Writes the paired number back as three digits, for example 515 as '5', '1', '5', so that
        // the code and the number passed to the match agree.
        work[0] = static_cast<char>('0' + paired / 100);
        work[1] = static_cast<char>('0' + paired / 10 % 10);
        work[2] = static_cast<char>('0' + paired % 10);
        MatchParadigmEnding(context, context.morphology.morphEnding.data(), paired, reading.kind,
                            reading.form, work, 1);
        // If the retry fails too, the old number stays while the work code carries the paired
        // digits. That does no harm because both callers drop the work code when the form is 0.
        if (reading.form != 0)
            reading.paradigm = paired;
    }

    void Take(const Reading &reading) {
        context.morphology.morphForm = reading.form;
        context.morphology.morphKind = reading.kind;
        context.morphology.morphParadigm = reading.paradigm;
    }
    void Clear() {
        context.morphology.morphForm = 0;
        context.morphology.morphKind = 0;
        context.morphology.morphParadigm = 0;
    }
    // Several forms, none chosen.
    void Open() {
        context.morphology.morphForm = kNoParadigm;
        context.morphology.morphKind = 0;
        context.morphology.morphParadigm = 0;
    }
    // Drops the second reading: blanks from position k through 25, leaves position 26 alone, and
    // lets the class character follow the class letter of the reading that stays.
    void Cut(int k) {
        std::fill(code + k, code + 26, ' ');
        code[kClassPos] = code[rupair::kCodeClass];
    }
    // Brings the reading at k to the front. The blocks may overlap, hence memmove, and the blanks
    // from n through 25 remove what is left of the old contents.
    void Move(int k, int n) {
        std::memmove(code, code + k, static_cast<std::size_t>(n));
        std::fill(code + n, code + 26, ' ');
        code[kClassPos] = code[rupair::kCodeClass];
    }
    // Takes everything from k through position 26. With k = 11 that is 16 characters, which land
    // in positions 0 to 15, and 16 to 25 become blank.
    void Move(int k) { Move(k, 27 - k); }

    // The reading filters on the temporary node.
    void DeleteNouns() { Filter(&DeleteReadingsByParadigm, Bound(15), Bound(16)); }
    void DeleteAdjectives() { Filter(&DeleteReadingsByParadigm, Bound(16), Bound(17)); }
    // The upper limit here is one lower than in DeleteAllVerbs, so a reading whose paradigm is
    // exactly Bound(17) + Bound(5) survives this filter but not the other.
    void DeleteVerbs() { Filter(&DeleteReadingsByParadigm, Bound(17), Sum(Bound(17), Bound(5))); }
    void DeleteAllVerbs() {
        Filter(&DeleteReadingsByParadigm, Bound(17), Sum(Bound(17), Bound(5) + 1));
    }
    void KeepAllVerbs() {
        Filter(&KeepReadingsByParadigm, Bound(17), Sum(Bound(17), Bound(5) + 1));
    }
    // The two limits enclose the single paradigm number 32000.
    void DeleteFixedTexts() { Filter(&DeleteReadingsByParadigm, 31999, 32001); }
    void DeleteMarked(const char *marker) {
        if (node != nullptr)
            DeleteReadingsOfClass(*node, marker);
    }
    void KeepMarked(const char *marker) {
        if (node != nullptr)
            KeepReadingsOfClass(*node, marker);
    }
    void Filter(std::int16_t (*filter)(WordNodeBase &, std::int16_t, std::int16_t),
                std::int16_t low, std::int16_t high) {
        if (node != nullptr)
            filter(*node, low, high);
    }
    void Reflexive() { FilterReflexiveReadings(context); }

    // Every variant with an English verb paradigm (bounds included) whose
    // form code passes the test gets a new one.
    template <class Test, class Change>
    void EachVerbVariant(std::int16_t low, Test test, Change change) {
        if (node == nullptr)
            return;
        const int high = Bound(17) + Bound(5);
        for (int r = 0; r < node->GetCount(); ++r) {
            rupair::WordReading *reading = node->Reading(r);
            for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
                rupair::ReadingVariant *variant = reading->Variant(v);
                if (variant != nullptr && variant->paradigm >= low && variant->paradigm <= high &&
                    test(variant->form))
                    variant->form = change(variant->form);
            }
        }
    }

    // The form transfers work on the node's code: the code goes there and back.
    template <class Step> void OnNodeCode(Step step) {
        if (node == nullptr)
            return;
        std::memcpy(node->codeString.data(), code, kCode);
        step();
        std::memcpy(code, node->codeString.data(), kCode);
    }

    // Whether the first "ет" of the headword ends its first word.
    bool FirstWordEndsInYet() const {
        const char *word = context.lexical.wordEntry.word;
        const char *found = std::strstr(word, kYet.data());
        if (found == nullptr)
            return false;
        const char *blank = std::strchr(word, ' ');
        const char *end = blank != nullptr ? blank : word + std::strlen(word);
        return found + 2 == end;
    }

    bool ClassY();
    bool SecondReading();
    void Unfit();
    void Decide();
    bool Rule683();
    bool OtherClasses();
    void Final();

    TranslationContext &context;
    // Points into the word entry itself, so every edit of the code reaches the entry at once, even
    // on the paths that skip Final.
    char *code;
    rupair::WordNode *node = nullptr;
    rupair::WordNode local;
    // Working copy of the class letter. Decide and OtherClasses change it to steer later rules,
    // independently of the class character in the code.
    char c = ' ';
    // Start of the second reading in the code. Run sets it from the class, and Unfit may reset it
    // when the first reading is dropped; later cuts and moves use the value of that moment.
    int P = 11;
    Reading first;
    Reading second;
};

void SpecialForms::Run() {
    c = code[kClassPos];
    if (!In(kSpecialClasses.view(), c))
        return;
    context.morphology.morphKind = 0;
    context.morphology.morphParadigm = 0;
    AddWordNode(context, context.lexical.wordEntry);
    node = CurrentNode(context);
    if (node == nullptr) {
        // No list to hold it: the filters work on a node of our own.
        rupair::FromDictEntry(local, context.lexical.wordEntry, context.lexical.textPos,
                              context.lexical.tokenClass);
        node = &local;
    }
    // Picks the start of the second reading from the class: 8 for ц, 9 for x, 15 for the letters
    // of kSecondAt15, and 11 for the rest.
    P = c == kLetterTs ? 8 : c == 'x' ? 9 : In(kSecondAt15.view(), c) ? 15 : 11;

    if (Digits(code)) {
        first.paradigm = Number(code);
        if (first.paradigm > 0 && first.paradigm < Bound(15)) {
            first.letter = LetterOf(first.paradigm);
            char work[kCode + 1];
            // The match runs on a copy, so a first reading that does not fit leaves the entry's
            // code untouched.
            std::memcpy(work, code, kCode);
            Match(first, work);
            if (first.form == 0) {
                if (c == kLetterY) {
                    // Class ы ends here with an empty analysis and without Final, so the readings
                    // in the entry are not rewritten.
                    Clear();
                    return;
                }
            } else {
                std::memcpy(code, work, kCode);
            }
        }
        if (c == kLetterY && first.form != 0) {
            if (ClassY())
                Final();
            return;
        }
    }
    // Must come before Unfit: when the second reading has already taken over the front of the
    // code, moving it again would destroy it.
    if (SecondReading()) {
        Final();
        return;
    }
    Unfit();
    Decide();
    if (In(kSh683.view(), c)) {
        if (Ending()) {
            // With an ending, class 3 does nothing beyond this deletion and keeps the result of
            // Decide. Classes 6, 8 and ш override it: 6 accepts just the second reading, ш just
            // the first, and 8 steps in when the second failed.
            DeleteMarked("%");
            if (c == '6') {
                if (second.form < 1) {
                    Clear();
                } else {
                    DeleteNouns();
                    Take(second);
                    Move(P);
                }
            } else if (c == '8') {
                if (second.form == 0) {
                    DeleteAllVerbs();
                    Take(first);
                }
            } else if (c == kLetterSh) {
                if (first.form < 1) {
                    Clear();
                } else {
                    Cut(P);
                    DeleteVerbs();
                    Take(first);
                }
            }
            Final();
            return;
        }
        if (Rule683())
            Final();
        return;
    }
    if (OtherClasses())
        Final();
}

// Class ы: the first reading alone decides. False when the rule stops.
bool SpecialForms::ClassY() {
    if (code[rupair::kCodeClass] == kLetterG || code[rupair::kCodeClass] == 'v' ||
        code[rupair::kCodeClass] == 'd') {
        // For these three letters the reading is complete, so the class character is settled and
        // the rest of the code is cleared from a position that depends on the letter: 8 for 'd',
        // 15 for 'v' after a run of zeros, 24 for г.
        code[kClassPos] = code[rupair::kCodeClass];
        if (code[rupair::kCodeClass] == 'd') {
            std::fill(code + 8, code + 27, ' ');
        } else if (code[rupair::kCodeClass] == 'v') {
            std::fill(code + 10, code + 15, '0');
            std::fill(code + 15, code + 27, ' ');
        } else {
            std::fill(code + 24, code + 27, ' ');
        }
        DeleteNouns();
        Take(first);
        return true;
    }
    bool cut = first.form > 26;
    if (!cut) {
        for (const CaseSet &row : kCaseSets)
            if (row.letter == code[14]) {
                // Example: with 'd' in position 14, a 'p' in position 3 is in "npkrqdzg" and the
                // reading stays, while a 't' is not and the code is cut.
                cut = !In(row.set, code[3]);
                break;
            }
    }
    if (cut) {
        Cut(11);
        DeleteNouns();
        Take(first);
        return true;
    }
    // Forms above 1000 are brought down by 1000, so 1003 becomes 3; exactly 1000 is left alone.
    if (context.morphology.reflexiveKind == 2)
        EachVerbVariant(
            Bound(16), [](std::int16_t form) { return form > kNoParadigm; },
            [](std::int16_t form) { return static_cast<std::int16_t>(form - kNoParadigm); });
    Take(first);
    DeleteMarked("$");
    return true;
}

// The second reading at P. True when it alone is the analysis.
bool SpecialForms::SecondReading() {
    // Without a usable number the second form keeps its starting value 1000, which makes Decide
    // leave the word open.
    if (!Digits(code + P) || Number(code + P) <= 0)
        return false;
    second.paradigm = Number(code + P);
    second.letter = LetterOf(second.paradigm);
    char work[kCode + 1];
    // The block is padded with blanks and shifted to position 0, because the match expects a code
    // that starts with its paradigm. With P = 11, 16 characters are copied.
    std::fill(work, work + kCode, ' ');
    std::memcpy(work, code + P, static_cast<std::size_t>(27 - P));
    if (second.paradigm >= Bound(15)) {
        // No Russian paradigm: the reading does not fit.
        second.form = 0;
        return false;
    }
    Match(second, work);
    if (second.form == 0)
        return false;
    std::memcpy(code + P, work, static_cast<std::size_t>(27 - P));
    // Position 0 was a digit before the match, so г here can only have been written by the match
    // itself. With the first reading failed, the second replaces it completely and its English
    // noun and verb readings go.
    if (first.form == 0 && work[0] == kLetterG) {
        std::memcpy(code, work, 23);
        std::fill(code + 23, code + 27, ' ');
        code[kClassPos] = code[rupair::kCodeClass];
        DeleteAllVerbs();
        DeleteNouns();
        DeleteMarked("!");
        Take(second);
        return true;
    }
    return false;
}

void SpecialForms::Unfit() {
    // A reflexive word cannot be a noun here. Setting the form to 0 first lets the removal steps
    // below treat it like an ending that did not fit.
    if (context.morphology.reflexiveKind != 0) {
        if (first.letter == 'n')
            first.form = 0;
        if (second.letter == 'n')
            second.form = 0;
    }
    // Read before the first branch, which blanks the mark. The second branch reads the code again,
    // so a mark already dealt with is not handled twice.
    const bool marked = code[kMarkPos] != ' ' && code[kMarkPos] != '0';
    if (first.form == 0) {
        if (first.letter == 'a') {
            P = 11;
            DeleteAdjectives();
        } else if (first.letter == 'n') {
            P = 11;
            DeleteNouns();
            if (marked)
                DeleteMarked("!");
            if (second.letter == 'v')
                DeleteMarked("$");
            code[kMarkPos] = ' ';
        } else if (first.letter == 'v') {
            P = 15;
            DeleteVerbs();
        }
        // Runs for each failed first reading, whatever its letter, so from here on the second
        // reading stands at the front of the code.
        Move(P);
    }
    if (second.form == 0) {
        if (second.letter == 'a') {
            DeleteAdjectives();
            DeleteMarked("$");
            if (second.paradigm == Sum(Bound(13), 94) || second.paradigm == Sum(Bound(13), 97))
                DeleteVerbs();
            if (c == 'r')
                KeepAllVerbs();
        } else if (second.letter == 'n') {
            DeleteNouns();
            if (code[kMarkPos] != ' ' && code[kMarkPos] != '0')
                DeleteMarked("!");
            code[kMarkPos] = ' ';
        } else if (second.letter == 'v' && c != '6' && c != '8') {
            DeleteAllVerbs();
        }
        Cut(P);
    }
}

// Turns the two forms into one analysis. Forms 3 and 0 give the first reading, 0 and 5 the second,
// 3 and 5 give 1000, and any open form gives 1000 as well. In that last case kind and paradigm
// keep the zeros set in Run.
void SpecialForms::Decide() {
    if (first.form >= kNoParadigm || second.form >= kNoParadigm) {
        context.morphology.morphForm = kNoParadigm;
        return;
    }
    if (first.form == 0)
        Take(second);
    else if (second.form != 0)
        context.morphology.morphForm = kNoParadigm;
    else
        Take(first);
    // After a decision between fitted or failed forms, u and r lose their letter, so the later
    // rules for them apply just to words with an open reading.
    if (c == 'u' || c == 'r')
        c = ' ';
}

// Classes ш, 6, 8 and 3 without an ending. False when the rule stops.
bool SpecialForms::Rule683() {
    // The result can be true just for class 8, so it never competes with the 'f' that class 6 puts
    // into the number letter.
    const bool yet = c == '8' && FirstWordEndsInYet();
    if (c == kLetterSh && context.morphology.reflexiveKind != 0) {
        code[kClassPos] = 'v';
        Take(second);
        return true;
    }
    if (c != kLetterSh && context.morphology.reflexiveKind != 0) {
        DeleteNouns();
        KeepMarked("%");
        Reflexive();
        std::memcpy(code, kReflexiveCode, kCode);
        if (c == '6')
            code[rupair::ru::verb::kNumberGender] = 'f';
        if (yet) {
            code[rupair::ru::verb::kPerson] = '3';
            code[rupair::ru::verb::kTense] = 'f';
            code[rupair::ru::verb::kNumberGender] = 'e';
        }
        Take(second);
        return true;
    }
    if (c != kLetterSh) {
        Reflexive();
        // In every reading the first English verb variant decides: marked
        // '%' it loses the mark, otherwise the reading goes (never the last).
        if (node != nullptr) {
            const std::int16_t low = Bound(17);
            const int high = Bound(17) + Bound(5);
            // Runs backwards because DeleteItem shifts the readings behind the deleted one; the
            // indices still to come stay correct. Its argument counts from 1, hence r + 1.
            for (int r = node->GetCount() - 1; r >= 0; --r) {
                rupair::WordReading *reading = node->Reading(r);
                for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
                    rupair::ReadingVariant *variant = reading->Variant(v);
                    if (variant == nullptr || variant->paradigm < low || variant->paradigm > high)
                        continue;
                    if (variant->text[0] == '%') {
                        // Shifts the text and its terminator one place to the left, which removes
                        // the '%'.
                        std::memmove(variant->text.data(), variant->text.data() + 1,
                                     variant->text.size() - 1);
                    } else if (node->GetCount() > 1) {
                        node->DeleteItem(static_cast<std::int16_t>(r + 1));
                    }
                    // Needed after a deletion as well: the reading pointer must not be used once
                    // its item is gone.
                    break;
                }
            }
        }
        std::memcpy(code + rupair::kFeatureBlock11, kReflexiveSecond, 15);
        if (c == '6')
            code[rupair::kFeatureBlock11 + rupair::ru::verb::kNumberGender] = 'f';
        if (yet) {
            code[rupair::kFeatureBlock11 + rupair::ru::verb::kPerson] = '3';
            code[rupair::kFeatureBlock11 + rupair::ru::verb::kTense] = 'f';
            code[rupair::kFeatureBlock11 + rupair::ru::verb::kNumberGender] = 'e';
        }
    }
    code[kClassPos] = kLetterYu;
    // The noun transfer takes the first reading's form. Open then sets 1000 before the verb
    // transfer runs on the block at 11, and the word leaves with both readings open.
    context.morphology.morphForm = first.form;
    OnNodeCode([&] { TransferNounForm(context); });
    Open();
    OnNodeCode([&] { TransferVerbForm(context, 11); });
    return true;
}

// The rules of the remaining classes. False when the rule stops.
bool SpecialForms::OtherClasses() {
    const bool ending = Ending();
    if (c == 'z' && context.morphology.morphForm == kNoParadigm && first.form != 0 &&
        second.form != 0) {
        code[kClassPos] = kLetterYu;
        Open();
        return true;
    }
    // An ending that fits the first reading settles these classes, even if Decide had left the
    // word open because the second reading fitted too.
    if (In(kTeFfF.view(), c) && first.form > 0 && ending) {
        Cut(P);
        Take(first);
        DeleteFixedTexts();
        Filter(&DeleteReadingsByParadigm, Bound(15), Sum(Bound(17), 1));
        // A further deletion aimed at the English verb paradigm bound 17 +
        // bound 5 would take the open range just below it, which holds no
        // paradigm: it deletes nothing and is left out.
        return true;
    }
    if (c == '7') {
        if (!ending) {
            context.morphology.morphForm = 1;
            OnNodeCode([&] { TransferNounForm(context); });
            code[kClassPos] = kLetterZh;
            Open();
            // The new letter matters further down: for a reflexive word, ж selects the branch that
            // moves the second reading to the front.
            c = kLetterZh;
        } else if (first.form > 0) {
            Cut(P);
            DeleteVerbs();
            Take(first);
        }
    }
    if (c == '5' || c == '4' || c == '9') {
        if (ending) {
            if (c == '4') {
                // Class 4 accepts the first reading and class 5 the second; class 9 with an ending
                // keeps what Decide chose.
                if (first.form < 1) {
                    context.morphology.morphForm = 0;
                } else {
                    DeleteAdjectives();
                    Take(first);
                    Cut(P);
                }
            } else if (c == '5' && second.form > 0) {
                DeleteNouns();
                Take(second);
                Move(P);
            }
            return true;
        }
        code[kClassPos] = 'k';
        // Each transfer needs one definite form, so an open reading is passed over and its block
        // stays as it is.
        if (first.form < kNoParadigm) {
            context.morphology.morphForm = first.form;
            OnNodeCode([&] { TransferNounForm(context); });
        }
        if (second.form < kNoParadigm) {
            context.morphology.morphForm = second.form;
            OnNodeCode([&] { TransferAdjectiveForm(context, 11); });
        }
        Open();
        // Leads straight into the next rule, which closes the word as class k.
        c = 'k';
    }
    if ((c == 'k' || c == 'u') && !ending) {
        Open();
        c = 'k';
        code[kClassPos] = 'k';
        return true;
    }
    if (c == 'y' || c == '[') {
        // The order of these tests counts: a failed first form is cleared, a fitted one (1 to 999)
        // is taken, and an open one with a reflexive ending is cleared. The branches after that
        // serve words without an ending, or with an open first form and no reflexive.
        if (ending && first.form == 0) {
            Clear();
        } else if (ending && first.form > 0 && first.form <= 999) {
            Take(first);
            Reflexive();
            if (node != nullptr)
                DeleteReadingsByParadigmAndForm(*node, Bound(17), Sum(Bound(17), Bound(5)), 1);
            Cut(P);
        } else if (ending && context.morphology.reflexiveKind != 0) {
            Clear();
        } else if (context.morphology.reflexiveKind != 0) {
            DeleteAdjectives();
            Move(11, 15);
            EachVerbVariant(
                Bound(17), [](std::int16_t form) { return form < kNoParadigm; },
                [](std::int16_t) { return std::int16_t{1}; });
            context.morphology.morphParadigm = second.paradigm;
            // The tense letter is read after the move, so it belongs to the second reading: 'r'
            // gives form 3 of kind 1, 'f' gives form 9 of kind 2. With another letter the form
            // from Decide stays.
            if (code[rupair::ru::verb::kTense] == 'r') {
                context.morphology.morphForm = 3;
                context.morphology.morphKind = 1;
            } else if (code[rupair::ru::verb::kTense] == 'f') {
                context.morphology.morphForm = 9;
                context.morphology.morphKind = 2;
            }
        } else {
            Reflexive();
            Open();
        }
        return true;
    }
    if (c == kLetterDe) {
        if (ending && first.form > 0) {
            Take(first);
            Cut(P);
            DeleteAllVerbs();
        } else if (!ending) {
            code[kClassPos] = 'q';
            // The two blocks need different forms, 2 for the verb at 0 and 28 for the adjective at
            // 15, so the form is set anew before each transfer.
            context.morphology.morphForm = 2;
            context.morphology.morphKind = 1;
            OnNodeCode([&] { TransferVerbForm(context, 0); });
            context.morphology.morphForm = 28;
            OnNodeCode([&] { TransferAdjectiveForm(context, 15); });
            Open();
        }
        return true;
    }
    if (In(kFfYa.view(), c) && ending && first.form > 0) {
        Cut(P);
        Take(first);
        if (c == 'f') {
            DeleteFixedTexts();
            DeleteAdjectives();
        } else if (c == kLetterEf) {
            DeleteFixedTexts();
        } else {
            Filter(&DeleteReadingsByParadigm, Bound(16), Sum(Bound(17), Bound(5) + 1));
        }
    }
    if (c == kLetterYa && !ending) {
        if (first.form < 1)
            DeleteNouns();
        Open();
        return true;
    }
    // A fitted first form has already returned above, so the first reading failed here and the
    // second one is merely open: that is no analysis. The kind is still 0 from Run.
    if (c == kLetterEf && ending && context.morphology.morphForm == kNoParadigm) {
        context.morphology.morphForm = 0;
        context.morphology.morphParadigm = 0;
        return true;
    }
    if (context.morphology.reflexiveKind == 0) {
        if (c == kLetterYu) {
            Open();
            OnNodeCode([&] { TransferVerbForm(context, 11); });
            return true;
        }
        Reflexive();
    } else if (!In("vig", code[kClassPos])) {
        KeepAllVerbs();
        if (In(kReflexiveVerbFirst.view(), c)) {
            std::fill(code + 15, code + 26, ' ');
            code[kClassPos] = 'v';
            Take(first);
        } else if (In(kReflexiveVerbSecond.view(), c)) {
            Move(11, 15);
            Take(second);
        } else if (c == kLetterTs) {
            std::memmove(code, code + 8, 15);
            std::fill(code + 15, code + 26, ' ');
            code[kClassPos] = code[rupair::kCodeClass];
            Take(second);
        }
    }
    // Without an English verb variant whose form is below 1000, the verb reading has nothing to
    // translate with, so the first reading takes over.
    if (c == 'z' && context.morphology.reflexiveKind == 0) {
        bool plainVerb = false;
        if (node != nullptr)
            for (int r = 0; r < node->GetCount(); ++r)
                for (int v = 0; v < node->Reading(r)->GetCount(); ++v) {
                    const rupair::ReadingVariant *variant = node->Reading(r)->Variant(v);
                    if (IsEnglishVerbParadigm(variant->paradigm) && variant->form < kNoParadigm)
                        plainVerb = true;
                }
        if (!plainVerb) {
            if (code[kClassPos] == 'z') {
                DeleteAllVerbs();
                Cut(P);
                Take(first);
            }
            // Checked after the cut, which has just refreshed the class character. A code that is
            // still verbal is given up, and false makes Run skip Final.
            if (In("ivg", code[kClassPos])) {
                Clear();
                return false;
            }
        }
    }
    return true;
}

void SpecialForms::Final() {
    // One reading failed and the other was never narrowed to a form, so with an ending present the
    // word counts as not analysed.
    if (Ending() && ((first.form == 0 && second.form == kNoParadigm) ||
                     (first.form == kNoParadigm && second.form == 0)))
        context.morphology.morphForm = 0;
    if (In("vig", code[kClassPos]) && code[kMarkPos] != ' ' && code[kMarkPos] != '0') {
        DeleteMarked("!");
        code[kMarkPos] = ' ';
    }
    if (code[kClassPos] == 'n') {
        const char marker[] = {kLetterVe, 0};
        DeleteMarked(marker);
    }
    if (node == nullptr)
        return;
    char kept[kCode];
    // The code is saved because writing the node back replaces the entry that it lies in, and the
    // node's own code may be older than the edits made here.
    std::memcpy(kept, code, kCode);
    rupair::WordNodeToDictEntry(*node, context.lexical.wordEntry);
    std::memcpy(context.lexical.wordEntry.code, kept, kCode);
}

} // namespace

// Works on the current word entry and leaves its result there and in the morphology fields. The
// object lives for one call, which also covers the local node that it may fall back on.
void AssignSpecialFormCodes(TranslationContext &context) {
    SpecialForms(context).Run();
}

} // namespace rexlat
