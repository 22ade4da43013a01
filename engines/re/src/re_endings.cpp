// The analysis of an ending split off a Russian word as a form of the
// paradigm of a candidate entry: the forms of the paradigm that end so, and
// the grammatical letters of the first of them.
#include "re_morphology.h"

#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/flex_tables.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace rexlat {

namespace {

// Characters of a dictionary code that the analysis copies in and writes back; matchCode holds one
// more for the closing zero.
constexpr int kCode = 30;
constexpr int kEndingSize = 32;
// The largest count FormCount gives, and so the highest form number NextForms has to remember.
constexpr int kMaxForms = 31;
constexpr int kGenderParadigms = 300;
constexpr std::int16_t kDutyParadigm = 313;
constexpr std::int16_t kModelAdjective = 13;

// Code letters as single OEM 866 bytes, so that they compare directly with the characters of
// matchCode and of the code being built.
constexpr char kB = static_cast<char>(platform::oem866("б")[0]);      // б
constexpr char kG = static_cast<char>(platform::oem866("г")[0]);      // г
constexpr char kE = static_cast<char>(platform::oem866("е")[0]);      // е
constexpr char kZh = static_cast<char>(platform::oem866("ж")[0]);     // ж
constexpr char kI = static_cast<char>(platform::oem866("и")[0]);      // и
constexpr char kShortI = static_cast<char>(platform::oem866("й")[0]); // й
constexpr char kL = static_cast<char>(platform::oem866("л")[0]);      // л
constexpr char kP = static_cast<char>(platform::oem866("п")[0]);      // п
constexpr char kT = static_cast<char>(platform::oem866("т")[0]);      // т
constexpr char kF = static_cast<char>(platform::oem866("ф")[0]);      // ф
constexpr char kTs = static_cast<char>(platform::oem866("ц")[0]);     // ц
constexpr char kShch = static_cast<char>(platform::oem866("щ")[0]);   // щ
constexpr char kYu = static_cast<char>(platform::oem866("ю")[0]);     // ю
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);     // я

// Shared by all contexts. Each context's ending cache remembers which function filled it and
// empties itself when this one has changed.
DFLEXProc gEndingFunction = &::DFLEX;

// Limits of the paradigm ranges from the header of the flex tables. MatchParadigmEnding chooses
// noun, adjective or verb by limits 13, 14 and 15 and subtracts the limit, so the analyzers add it
// back to get the full number q.
std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

// Takes the full paradigm number. Limits are inclusive here: with q = Bound(13) + 1, the first
// adjective paradigm, the answer is 31, while Bound(13) itself still gives 12.
int FormCount(std::int16_t q) {
    if (q <= Bound(13))
        return 12;
    if (q <= Bound(14))
        return 31;
    if (q <= Bound(15))
        return 11;
    if (q > Bound(17))
        return 5;
    return 4;
}

// A cache slot and the fallback buffer must cut a long ending at the same place, or a comparison
// could depend on whether the cache could be allocated.
static_assert(FormEndingCache::kTextSize == kEndingSize);

// The ending of form of paradigm q, as FormEnding writes it into kEndingSize
// characters, from the context's cache; in fallback when the cache cannot be
// made.
const char *CachedFormEnding(TranslationContext &context, std::int16_t q, std::int16_t form,
                             std::array<char, kEndingSize> &fallback) {
    // A paradigm of 0 marks an empty slot, so such a number must not reach the cache. The empty
    // text returned here equals only an empty ending.
    if (q <= 0 || form <= 0)
        return "";
    if (!context.formEndings) {
        // Made on first use. The nothrow form leaves a null pointer when memory is short; the
        // ending is then worked out anew for each call.
        context.formEndings.reset(new (std::nothrow) FormEndingCache);
        if (!context.formEndings) {
            FormEnding(context, q, form, fallback.data(), fallback.size());
            return fallback.data();
        }
    }
    FormEndingCache &cache = *context.formEndings;
    // The stored texts depend on both the function and the dictionary handle, so a change of
    // either empties every slot before the lookup.
    if (cache.function != gEndingFunction || cache.handle != context.dictionaryHandle) {
        for (FormEndingCache::Slot &slot : cache.slots)
            slot.paradigm = 0;
        cache.function = gEndingFunction;
        cache.handle = context.dictionaryHandle;
    }
    // Forms go up to 31 and fit the five low bits, so two pairs do not share a key: q = 13 and
    // form = 28 give 416 ^ 28 = 444.
    const std::uint32_t key =
        (static_cast<std::uint32_t>(q) << 5) ^ static_cast<std::uint32_t>(form);
    // The multiplication wraps at 32 bits and the shift keeps the top 12, which spreads
    // neighbouring paradigms and forms over the slots. Different pairs may still meet in one slot,
    // hence the check of both numbers below.
    FormEndingCache::Slot &slot = cache.slots[(key * 2654435761u >> 20) % FormEndingCache::kSlots];
    if (slot.paradigm != q || slot.form != form) {
        FormEnding(context, q, form, slot.text.data(), slot.text.size());
        slot.paradigm = q;
        slot.form = form;
    }
    // The pointer is good only until another pair takes the slot or the cache is emptied; EndsAs
    // uses it up before asking for the next.
    return slot.text.data();
}

// True only when the whole ending is equal: the loop stops at the first difference or at the end
// of the form's ending, and the last comparison then also demands that both texts end together.
bool EndsAs(TranslationContext &context, std::int16_t q, std::int16_t form, const char *ending) {
    std::array<char, kEndingSize> fallback;
    // Endings are a few letters: compared here rather than through a call of strcmp.
    const char *known = CachedFormEnding(context, q, form, fallback);
    while (*known != 0 && *known == *ending) {
        ++known;
        ++ending;
    }
    return *known == *ending;
}

// Forms count from 1, so 0 is free to mean that no form has this ending.
std::int16_t FirstForm(TranslationContext &context, const char *ending, std::int16_t q, int count) {
    for (int j = 1; j <= count; ++j)
        if (EndsAs(context, q, static_cast<std::int16_t>(j), ending))
            return static_cast<std::int16_t>(j);
    return 0;
}

// Place 0 of a record is the caller's mark, place 1 the paradigm, and the matched forms follow
// from place 2, with 0 for an unused place. Only the paradigm tells whether a record is taken.
bool IsFree(const std::array<std::int16_t, kFormMatchSize> &record) {
    return record[1] <= 0;
}

// The record just before the first free one, that is, the one NewRecord filled last. The search
// starts at 1 so that an empty table answers 0 and not -1; a full table answers the last record.
int RecordInUse(const TranslationContext &context) {
    for (int i = 1; i < kFormMatchRecords; ++i)
        if (IsFree(context.morphology.formMatches[static_cast<std::size_t>(i)]))
            return i - 1;
    return kFormMatchRecords - 1;
}

// Takes the first free record, or writes over the last one when all are taken. RecordInUse then
// finds this same record, so the call must come before NextFormWithEnding appends further forms to
// it.
void NewRecord(TranslationContext &context, std::int16_t q, std::int16_t form) {
    int index = kFormMatchRecords - 1;
    for (int i = 0; i < kFormMatchRecords; ++i)
        if (IsFree(context.morphology.formMatches[static_cast<std::size_t>(i)])) {
            index = i;
            break;
        }
    auto &record = context.morphology.formMatches[static_cast<std::size_t>(index)];
    // Place 0 is left as it was; MatchParadigmEnding writes the mark there once the analysis is
    // over.
    std::fill(record.begin() + 1, record.end(), std::int16_t{0});
    record[1] = q;
    record[2] = form;
}

// next(k) of one analysis: each form is asked once, so the record in use
// gets each matched form once.
class NextForms {
public:
    NextForms(TranslationContext &ctx, const char *text, std::int16_t record)
        : context(ctx), ending(text), q(record) {
        // -1 stands for not asked yet, since 0 is a real answer: no further form.
        known.fill(-1);
    }
    std::int16_t operator()(int after) {
        if (after < 0 || after > kMaxForms)
            return 0;
        auto &slot = known[static_cast<std::size_t>(after)];
        // NextFormWithEnding also appends the form it finds to the record, so a second call with
        // the same number would enter that form twice. The tables below may ask next(9) repeatedly
        // only because of this memory.
        if (slot < 0)
            slot = NextFormWithEnding(context, ending, q, static_cast<std::int16_t>(after));
        return slot;
    }

private:
    TranslationContext &context;
    const char *ending;
    std::int16_t q;
    std::array<std::int16_t, kMaxForms + 1> known{};
};

// Position 3 'f' becomes 'q', 'm' 'z' and 'n' 'd'.
void MarkOblique(char *result) {
    // Any other letter stays, so a plural 'p' or a gender still blank passes through unchanged.
    if (result[3] == 'f')
        result[3] = 'q';
    else if (result[3] == 'm')
        result[3] = 'z';
    else if (result[3] == 'n')
        result[3] = 'd';
}

// A zero argument leaves its position alone. It is the null character and not the digit '0', which
// is a letter of the code like any other.
void Set(char *result, char p1, char p3 = 0) {
    if (p1 != 0)
        result[1] = p1;
    if (p3 != 0)
        result[3] = p3;
}

// Keeps the readings of the dictionary entry marked with marker whose
// variant paradigm lies strictly between low and high.
void RestrictEntryReadings(TranslationContext &context, const char *marker, std::int16_t low,
                           std::int16_t high) {
    // The entry is unpacked into readings, filtered twice and packed back in place, so the
    // narrowing outlives the analysis: later users of wordEntry see only the readings kept.
    rupair::WordNode node;
    rupair::FromDictEntry(node, context.lexical.wordEntry, 0, 'W');
    KeepReadingsOfClass(node, marker);
    rupair::KeepReadingsByParadigm(node, low, high, Markers());
    rupair::WordNodeToDictEntry(node, context.lexical.wordEntry);
}

// Both limits are exclusive: what stays are readings marked г with variant paradigms Bound(17) + 1
// to Bound(17) + Bound(5) - 1.
void RestrictToEnglishVerbs(TranslationContext &context) {
    RestrictEntryReadings(context, platform::oem866("г").data(), Bound(17),
                          static_cast<std::int16_t>(Bound(17) + Bound(5)));
}

void RestrictToEnglishAdjectives(TranslationContext &context) {
    RestrictEntryReadings(context, platform::oem866("п").data(), Bound(16), Bound(17));
}

// Overwrites all thirty positions, including letters already set for this form, so a caller must
// copy first and place its own letters afterwards. No closing zero is written.
void CopyMatchCode(const TranslationContext &context, char *result) {
    std::memcpy(result, context.morphology.matchCode.data(), kCode);
}

// The code of a participle of a г-row entry: the entry's own code with the participle's
// letters over it; the caller adds what differs between the forms.
void GParticipleCode(const TranslationContext &context, char *result, char third, char fourth) {
    CopyMatchCode(context, result);
    result[0] = kG;
    result[1] = 'j';
    result[2] = 'r';
    result[3] = third;
    result[4] = fourth;
    // Position 10 still holds the entry's own character at this point, as only positions 0 to 4
    // have been changed since the copy.
    result[5] = result[10] == '0' ? '0' : kG;
    result[7] = '0';
    // Clears positions 11 to 22, so the writes to 14, 15 and 20 have to follow it.
    std::fill(result + 11, result + 23, '0');
    // Read from matchCode, the untouched code of the entry; the callers put a new letter into
    // position 9 of the result.
    result[14] = context.morphology.matchCode[9];
    result[15] = 'd';
    result[20] = kG;
}

// Form 27 of a participle paradigm; fallback rows leave position 10 alone
// (б) or write 'ф' at position 4 (г).
void Participle27(const TranslationContext &context, char *result, bool fallback) {
    // Position 7 of the entry's own code chooses the layout. The б and г layouts start from a full
    // copy of that code, while the others change a few positions and leave the rest to what the
    // caller has set or to blanks.
    const char p = context.morphology.matchCode[7];
    const char *mc = context.morphology.matchCode.data();
    if (p == kB) {
        CopyMatchCode(context, result);
        result[0] = 'v';
        result[1] = 'j';
        result[2] = 'r';
        result[3] = '0';
        result[4] = 'y';
        result[5] = '0';
        result[6] = '2';
        result[7] = '0';
        result[14] = mc[9];
        result[9] = kG;
        if (!fallback)
            result[10] = '0';
        // A blank would be skipped when the result is laid over the code, so the blanks in
        // positions 8 to 14 become explicit zeros.
        for (int i = 8; i <= 14; ++i)
            if (result[i] == ' ')
                result[i] = '0';
    } else if (p == 'd') {
        // A new letter at position 0 also keeps the last step of AnalyzeAdjectiveEnding from
        // replacing position 7, since that step acts only on 'a', 'e' and 's'.
        result[0] = 'd';
        result[1] = '0';
        result[3] = '0';
        result[5] = kG;
        result[7] = 'c';
    } else if (p == kG) {
        GParticipleCode(context, result, '0', fallback ? kF : 'y');
        result[6] = '2';
        result[9] = kG;
        result[21] = '2';
        result[22] = 'c';
    } else {
        result[1] = '0';
        result[2] = '0';
        result[3] = 'z';
        result[7] = 'c';
    }
}

void Participle30(const TranslationContext &context, char *result) {
    const char p = context.morphology.matchCode[7];
    if (p == 'd') {
        // Blanks in the pattern mean leave alone: positions 0 to 4 and 7 are written, 5 is set
        // below and 6 stays. The gender letter 'n' set before the call becomes '0' here.
        static constexpr char kShort[] = "d0000  0";
        for (int i = 0; i < 8; ++i)
            if (kShort[i] != ' ')
                result[i] = kShort[i];
        result[5] = kG;
    } else if (p == kG) {
        GParticipleCode(context, result, 'n', kF);
        result[9] = '0';
    } else {
        result[10] = '0';
    }
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Chooses the letters of position 1, and often 3, from the first matching form j and the forms
// after it that share the ending. One ending may serve several forms, and each such group has its
// own letter. A chain that breaks off inside a nested test writes nothing, so the letters set
// earlier stay.
void AdjectiveTable(TranslationContext &context, const char *ending, std::int16_t r, std::int16_t j,
                    NextForms &next, char *result) {
    const std::int16_t model = static_cast<std::int16_t>(Bound(13) + kModelAdjective);
    switch (j) {
    case 1:
        if (next(1) == 4) {
            // Reached letter by letter: an ending shared by forms 1, 4, 9, 10, 12 and 13 gives и
            // and 't'; one shared by 1 and 4 but not next by 9 gives 'v'; one where 4 does not
            // come next gives '1'.
            if (next(4) == 9) {
                if (next(9) == 10 && next(10) == 12 && next(12) == 13)
                    Set(result, kI, 't');
            } else {
                Set(result, 'v');
            }
        } else {
            Set(result, '1');
        }
        break;
    case 2: {
        const std::int16_t n2 = next(2);
        // Forms 2, 5 and 15 together give 'g' and 'k', forms 2, 8 and 15 give 'n' and 'b', and any
        // other second form gives the plain '2' and 'k'.
        if (n2 == 5) {
            if (next(5) == 15)
                Set(result, 'g', 'k');
        } else if (n2 == 8) {
            if (next(8) == 15)
                Set(result, 'n', 'b');
        } else {
            Set(result, '2', 'k');
        }
        break;
    }
    case 3:
        if (next(3) == 11) {
            if (next(11) == 16)
                Set(result, kTs, 'b');
        } else {
            Set(result, '3', 'k');
        }
        break;
    case 4:
    case 5:
        Set(result, '4');
        break;
    case 6:
        if (next(6) == 18)
            Set(result, kZh, next(18) == 22 ? 'r' : 'z');
        else
            Set(result, '5', 'k');
        break;
    case 7:
        Set(result, '6', 'k');
        break;
    case 8:
        Set(result, '1');
        break;
    case 9:
        if (next(9) == 10) {
            if (next(10) == 12 && next(12) == 13)
                Set(result, 'w');
        } else {
            Set(result, '2');
        }
        break;
    case 10:
    case 11:
    case 12:
    case 13:
        // Forms 10 to 13 become '3' to '6': for j = 12 the letter is '3' + 2 = '5'.
        Set(result, static_cast<char>('3' + (j - 10)));
        break;
    case 14:
        Set(result, next(14) == 17 ? 'v' : '1');
        break;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        // Forms 15 to 19 become '2' to '6': for j = 19 the letter is '2' + 4 = '6'.
        Set(result, static_cast<char>('2' + (j - 15)));
        break;
    case 20:
        Set(result, next(20) == 23 ? 'v' : '1');
        break;
    case 21: {
        const std::int16_t n21 = next(21);
        if (n21 == 24) {
            if (next(24) == 26)
                Set(result, kP);
        } else if (n21 == 26) {
            Set(result, 'k');
        } else {
            Set(result, '2');
        }
        break;
    }
    case 22:
        Set(result, '3');
        break;
    case 23:
    case 24:
        Set(result, '4');
        break;
    case 25:
        Set(result, '5');
        break;
    case 26:
        Set(result, '6');
        break;
    case 27:
        Participle27(context, result, false);
        break;
    case 28:
        Set(result, '3', 'm');
        // The entry keeps all its readings when the ending is also form 28 of the model paradigm
        // 13. Otherwise only the verb readings fit this form of paradigm 97.
        if (r == 97 && !EndsAs(context, model, 28, ending))
            RestrictToEnglishVerbs(context);
        break;
    case 29:
        Set(result, '3', 'f');
        if (r == 97)
            RestrictToEnglishVerbs(context);
        break;
    case 30:
        Set(result, '3', 'n');
        if (r == 97) {
            RestrictToEnglishVerbs(context);
            // Paradigm 97 only clears position 10 here, whatever position 7 says; the other
            // paradigms go through the layouts of Participle30.
            result[10] = '0';
        } else {
            Participle30(context, result);
        }
        break;
    case 31:
        Set(result, '0', 'p');
        if (r == 97)
            RestrictToEnglishVerbs(context);
        break;
    default:
        break;
    }
}

// Adjective paradigm 97 read as the short forms of paradigm 13.
void AdjectiveFallback(TranslationContext &context, const char *ending, EndingAnalysis &analysis) {
    const std::int16_t model = static_cast<std::int16_t>(Bound(13) + kModelAdjective);
    char *result = analysis.result;
    for (std::int16_t j = 27; j <= 31; ++j) {
        if (!EndsAs(context, model, j, ending))
            continue;
        result[0] = 'a';
        result[6] = '0';
        result[8] = '0';
        result[9] = '0';
        analysis.form = j;
        context.morphology.morphParadigm = kDutyParadigm;
        RestrictToEnglishAdjectives(context);
        const char p = context.morphology.matchCode[7];
        switch (j) {
        case 27:
            Participle27(context, result, true);
            break;
        case 28:
        case 29:
            Set(result, '3', j == 28 ? 'm' : 'f');
            result[4] = kF;
            break;
        case 30:
            Set(result, '3', 'n');
            // For any other letter at position 7 the call is left out, since Participle30 would
            // then clear position 10.
            if (p == 'd' || p == kG)
                Participle30(context, result);
            break;
        default:
            Set(result, '0', 'p');
            result[4] = kF;
            break;
        }
    }
}

// The pronoun forms that write the same letters in both pronoun tables but for position 3,
// which the second table always sets to 'p'; kind 0 leaves position 2 alone.
struct PronounRow {
    std::int16_t form;
    char number;
    char kind;
    char own;
};

// Form 6, for example, writes ж at position 1 and, in the first table, 'r' at position 3. Forms
// found neither here nor in the switch of PronounTable, such as 4 or 10, leave positions 1 to 3 as
// the caller set them.
constexpr PronounRow kPronounRows[] = {
    {3, '3', 0, 'k'},    {6, kZh, 0, 'r'},    {7, '6', 0, 'k'},    {8, '1', 0, 'f'},
    {9, 'w', 0, 'f'},    {11, '4', 0, 'f'},   {14, 'v', 0, 'n'},   {20, 'v', 0, 'p'},
    {21, kP, 0, 'p'},    {25, '5', 0, 'p'},   {27, '0', '0', 'z'}, {28, '0', 's', 'm'},
    {29, '0', 's', 'f'}, {30, '0', 's', 'n'}, {31, '0', 's', 'p'}};

void PronounTable(TranslationContext &context, const char *ending, std::int16_t q, std::int16_t r,
                  std::int16_t j, char *result) {
    // Only paradigm 74 uses the first table; 75, 76 and 87 to 89 use the second.
    const bool first = r == 74;
    auto third = [&](char own) { result[3] = first ? own : 'p'; };
    switch (j) {
    case 1: {
        // Form 1 is the first match, and the ending may belong to form 9 as well; the two cases
        // get different letters.
        const bool same = EndsAs(context, q, 9, ending);
        result[1] = same ? kI : 'v';
        third(same ? 't' : 'm');
        break;
    }
    case 2:
        result[1] = first ? 'g' : kP;
        third('k');
        break;
    default:
        for (const PronounRow &row : kPronounRows) {
            if (row.form != j)
                continue;
            result[1] = row.number;
            if (row.kind != 0)
                result[2] = row.kind;
            third(row.own);
            break;
        }
        break;
    }
}

// Four letters for positions 0 to 3 of the code, and the closing zero of the literal.
struct VerbRow {
    char letters[5];
};

// Row match - 1 belongs to form match: form 4 gives "v2rp" here and "v3pn" in the past table.
constexpr VerbRow kPresentVerbs[11] = {{"i000"}, {"v3re"}, {"v1rp"}, {"v2rp"}, {"v3rp"}, {"v3pm"},
                                       {"v3pf"}, {"v3pn"}, {"v0pp"}, {"g0r0"}, {"vfrp"}};
constexpr VerbRow kPastVerbs[11] = {{"i000"}, {"v3pm"}, {"v3pf"}, {"v3pn"}, {"v0pp"}, {"v3fe"},
                                    {"v1fp"}, {"v2fp"}, {"v3fp"}, {"g0p0"}, {"vfrp"}};

} // namespace

// A null pointer brings back the standard DFLEX. The change holds for every context from its next
// lookup on.
void SetEndingFunction(DFLEXProc function) {
    gEndingFunction = function != nullptr ? function : &::DFLEX;
}

// Works the ending out anew each time; the comparisons in this file go through CachedFormEnding,
// which calls it only for a pair it does not hold.
void FormEnding(TranslationContext &context, std::int16_t paradigm, std::int16_t form, char *out,
                std::size_t outSize) {
    rupair::InflectWord(out, outSize, paradigm, form, gEndingFunction, context.dictionaryHandle);
}

// Finds the next form above after with the same ending and adds it to the record in use. With an
// ending shared by forms 4 and 9, after = 4 answers 9 and after = 9 answers 0 if no later form
// fits. A negative after counts as 0.
std::int16_t NextFormWithEnding(TranslationContext &context, const char *ending,
                                std::int16_t paradigm, std::int16_t after) {
    const int count = FormCount(paradigm);
    for (int f = std::max<int>(after, 0) + 1; f <= count; ++f) {
        if (!EndsAs(context, paradigm, static_cast<std::int16_t>(f), ending))
            continue;
        auto &record =
            context.morphology.formMatches[static_cast<std::size_t>(RecordInUse(context))];
        // The first zero from place 2 on is the next free place. When the record is full the form
        // is still returned, only not noted.
        for (int slot = 2; slot < kFormMatchSize; ++slot)
            if (record[static_cast<std::size_t>(slot)] == 0) {
                record[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(f);
                break;
            }
        return static_cast<std::int16_t>(f);
    }
    return 0;
}

// Fills the code of a noun form: number or gender at position 3, and at position 1 a letter for
// the group of forms that share the ending. Without a matching form, kind stays 0 and the result
// blank, so the caller's code is unchanged.
void AnalyzeNounEnding(TranslationContext &context, const char *ending, std::int16_t p,
                       EndingAnalysis &analysis) {
    const std::int16_t q = static_cast<std::int16_t>(p + Bound(12));
    const std::int16_t j = FirstForm(context, ending, q, 12);
    if (j == 0)
        return;
    char *result = analysis.result;
    analysis.kind = 3;
    analysis.form = j;
    NewRecord(context, q, j);
    // Forms 1 to 6 take the gender of the paradigm; 7 to 12 are marked 'p' whatever the gender.
    if (j >= 7) {
        result[3] = 'p';
    } else if (p >= 1 && p <= kGenderParadigms) {
        // The gender table holds paradigms 1 to 300 only: any other noun
        // gets no gender letter.
        switch (Tables().flex.agreement[static_cast<std::size_t>(2 * (p - 1))]) {
        case 'g':
            result[3] = 'f';
            break;
        case 'm':
            result[3] = 'm';
            break;
        case 's':
            result[3] = 'n';
            break;
        default:
            break;
        }
    }
    result[0] = 'n';
    // These three paradigms get a fixed code with a digit at position 3 and skip the tables, so
    // the gender letter set above is replaced and no further forms are recorded.
    if (q == 213 || q == 214 || q == 215) {
        result[1] = 'j';
        result[2] = '0';
        result[3] = q == 213 ? '3' : q == 214 ? '1' : '2';
        return;
    }
    NextForms next(context, ending, q);
    switch (j) {
    case 1:
        if (next(1) == 4) {
            const std::int16_t n4 = next(4);
            if (n4 == 6)
                Set(result, kF, 'n');
            else if (n4 == 8)
                Set(result, kYa, 'z');
            else
                Set(result, 'v');
        } else {
            Set(result, '1');
        }
        break;
    case 2: {
        // An ending shared by forms 2, 3, 6, 7 and 10 walks down to ю, and MarkOblique then turns
        // a gender 'f' into 'q'. Without form 10 the letter is 's'. When form 2 stands alone the
        // answer is '2'.
        const std::int16_t n2 = next(2);
        if (n2 == 3) {
            const std::int16_t n3 = next(3);
            if (n3 == 5 && next(5) == 6) {
                Set(result, 'w', 'f');
            } else if (n3 == 6) {
                if (next(6) == 7) {
                    Set(result, next(7) == 10 ? kYu : 's');
                    MarkOblique(result);
                } else {
                    Set(result, kB);
                }
            }
        } else if (n2 == 4) {
            if (next(4) == 7)
                Set(result, 'd', 'z');
            else
                Set(result, kG, 'm');
        } else if (n2 == 7) {
            if (next(7) == 10) {
                Set(result, kL);
                MarkOblique(result);
            } else {
                Set(result, 'i', 'q');
            }
        } else {
            Set(result, '2');
        }
        break;
    }
    case 3:
        if (next(3) == 6)
            Set(result, kShch, 'f');
        else
            Set(result, '3');
        // A т in the last position of the entry's code overrides both choices above, gender
        // included.
        if (context.morphology.matchCode[29] == kT)
            Set(result, kShch, 'm');
        break;
    case 4:
        Set(result, '4');
        break;
    case 5: {
        const std::int16_t n5 = next(5);
        if (n5 == 8) {
            Set(result, 'r', 'q');
        } else if (n5 == 9) {
            Set(result, kZh);
            // Unlike MarkOblique, this leaves 'f' as it is.
            if (result[3] == 'm')
                result[3] = 'z';
            else if (result[3] == 'n')
                result[3] = 'd';
        } else {
            Set(result, '5');
        }
        break;
    }
    case 6:
        if (next(6) == 7)
            Set(result, next(7) == 10 ? 'b' : 'p', 'z');
        else
            Set(result, '6');
        break;
    case 7:
        Set(result, next(7) == 10 ? 'v' : '1');
        break;
    case 8: {
        const std::int16_t n8 = next(8);
        if (n8 == 10)
            Set(result, next(10) == 12 ? kP : kG);
        else if (n8 == 12)
            Set(result, 'k');
        else
            Set(result, '2');
        break;
    }
    default:
        // Only forms 9 to 12 arrive here and become '3' to '6'.
        Set(result, static_cast<char>('3' + (j - 9)));
        break;
    }
    result[2] = '0';
    // These paradigms are recoded with 'a' at position 0 and the same fixed letters as the
    // pronouns. This must follow the switch: position 1 keeps the letter found there, while the
    // noun letters at 0, 2 and 3 are replaced.
    if (p == 14 || p == 180 || p == 181 || p == 182 || p == 184) {
        result[0] = 'a';
        result[2] = 't';
        result[3] = 'p';
        result[4] = 't';
        result[5] = 'h';
        result[6] = '2';
        result[7] = kB;
    }
}

// Takes the first of eleven forms with this ending and copies its four letters. Numbers below 100
// use the present table with kind 1, those above it the past table with kind 2; 100 itself belongs
// to neither and yields nothing.
void AnalyzeVerbEnding(TranslationContext &context, const char *ending, std::int16_t r,
                       EndingAnalysis &analysis) {
    if (r == 100)
        return;
    const std::int16_t q = static_cast<std::int16_t>(r + Bound(14));
    const VerbRow *table = r < 100 ? kPresentVerbs : kPastVerbs;
    const std::int16_t kind = r < 100 ? 1 : 2;
    char *result = analysis.result;
    std::int16_t match = 0;
    bool imperative = false;
    for (std::int16_t j = 1; j <= 11; ++j) {
        if (EndsAs(context, q, j, ending)) {
            match = j;
            break;
        }
        // Tried only after all eleven forms have failed. For the ending "и" the text compared with
        // form 11 is "ите"; a match gives "vfre" in place of the table's "vfrp".
        if (j == 11 && std::strlen(ending) == 1) {
            // A one-letter ending read as the plural imperative without "те".
            char longer[4] = {ending[0], static_cast<char>(platform::oem866("т")[0]),
                              static_cast<char>(platform::oem866("е")[0]), 0};
            if (EndsAs(context, q, 11, longer)) {
                match = 11;
                imperative = true;
            }
        }
    }
    if (match == 0)
        return;
    analysis.kind = kind;
    analysis.form = match;
    NewRecord(context, q, match);
    std::memcpy(result, imperative ? "vfre" : table[match - 1].letters, 4);
    if (imperative)
        return;
    // One ending may serve both form 4 and form 11; ф at position 1 marks that, and the form
    // reported stays 4.
    if (kind == 1 && match == 4 && EndsAs(context, q, 11, ending))
        result[1] = kF;
    // The past table has the same overlap between forms 8 and 11, but here the form reported
    // becomes 11. The record made above still holds 8.
    if (kind == 2 && match == 8 && EndsAs(context, q, 11, ending)) {
        result[1] = kF;
        analysis.form = 11;
    }
}

void AnalyzeAdjectiveEnding(TranslationContext &context, char *ending, std::int16_t r,
                            EndingAnalysis &analysis) {
    // Set before any test, so an adjective paradigm answers kind 4 even when no form matches; form
    // 0 is what tells the caller of the failure.
    analysis.kind = 4;
    const std::int16_t q = static_cast<std::int16_t>(r + Bound(13));
    char *result = analysis.result;
    // Together the two groups cover 1 to 100 without overlap; any other number leaves with an
    // empty result.
    const bool mainPath = InRange(r, 1, 73) || InRange(r, 77, 86) || InRange(r, 90, 100);
    const bool pronoun = InRange(r, 74, 76) || InRange(r, 87, 89);
    if (pronoun) {
        const std::int16_t j = FirstForm(context, ending, q, kMaxForms);
        if (j == 0)
            return;
        analysis.form = j;
        result[0] = 'a';
        result[2] = 't';
        result[4] = 't';
        result[5] = 'h';
        result[7] = kB;
        PronounTable(context, ending, q, r, j, result);
        return;
    }
    if (!mainPath)
        return;
    if (InRange(r, 77, 79))
        result[4] = 'z';
    result[0] = r == 90 ? 's' : (r == 94 || r == 97) ? 'e' : 'a';
    static constexpr std::int16_t kSoftEnd[] = {9, 13, 27, 34, 53, 58, 64, 81, 82, 84};
    const std::size_t length = std::strlen(ending);
    // For these paradigms "ей" is looked up as "ее". The letter is changed in the caller's own
    // buffer and stays changed after the return.
    if (std::find(std::begin(kSoftEnd), std::end(kSoftEnd), r) != std::end(kSoftEnd) &&
        length >= 2 && ending[length - 2] == kE && ending[length - 1] == kShortI)
        ending[length - 1] = kE;
    const std::int16_t j = FirstForm(context, ending, q, kMaxForms);
    if (j == 0) {
        if (r == 97)
            AdjectiveFallback(context, ending, analysis);
        return;
    }
    analysis.form = j;
    NewRecord(context, q, j);
    // Forms 1 to 7 are 'm', 8 to 13 'f', 14 to 19 'n' and 20 to 26 'p'. These are starting values:
    // AdjectiveTable runs afterwards and may replace position 3 when the ending covers several
    // forms.
    if (j <= 26) {
        result[2] = 't';
        result[3] = j <= 7 ? 'm' : j <= 13 ? 'f' : j <= 19 ? 'n' : 'p';
    } else if (j == 27) {
        result[2] = '0';
    } else {
        result[0] = 'v';
        result[2] = 'r';
        result[4] = (r == 94 || r == 97) ? '7' : kF;
    }
    NextForms next(context, ending, q);
    AdjectiveTable(context, ending, r, j, next, result);
    // Must follow the table, which can change position 0: participle layouts that put another
    // letter there keep the position 7 they wrote.
    if ((result[0] == 'a' || result[0] == 'e' || result[0] == 's') &&
        (context.morphology.matchCode[7] == kG || context.morphology.matchCode[7] == 'd'))
        result[7] = kB;
}

// Entry to the analysis: picks the analyzer by the paradigm's range and lays its result over code.
// On return kind is 1 for a present verb form, 2 for a past one, 3 for a noun, 4 for an adjective
// and 0 for none. The ending may be altered, as AnalyzeAdjectiveEnding receives the same buffer.
void MatchParadigmEnding(TranslationContext &context, char *ending, std::int16_t paradigm,
                         std::int16_t &kind, std::int16_t &form, char *code, std::int16_t mark) {
    // Saved first, because the tables read the entry's own letters at positions such as 7, 9 and
    // 29 while they build a new code.
    std::memcpy(context.morphology.matchCode.data(), code, kCode);
    context.morphology.matchCode[kCode] = 0;
    kind = 0;
    form = 0;
    EndingAnalysis analysis;
    // A blank means not decided; only positions that get another character reach the code at the
    // end.
    std::fill(std::begin(analysis.result), std::end(analysis.result), ' ');
    if (paradigm < Bound(13))
        AnalyzeNounEnding(context, ending, paradigm, analysis);
    else if (paradigm < Bound(14))
        AnalyzeAdjectiveEnding(context, ending, static_cast<std::int16_t>(paradigm - Bound(13)),
                               analysis);
    else if (paradigm < Bound(15))
        AnalyzeVerbEnding(context, ending, static_cast<std::int16_t>(paradigm - Bound(14)),
                          analysis);
    else
        return;
    kind = analysis.kind;
    form = analysis.form;
    // Has to come after the analysis: a record made by NewRecord is in use only from then on, and
    // NewRecord leaves place 0 unwritten.
    context.morphology.formMatches[static_cast<std::size_t>(RecordInUse(context))][0] = mark;
    // Positions still blank keep the caller's character. An analyzer that must empty a position
    // therefore writes '0' and not a blank.
    for (int i = 0; i < kCode; ++i)
        if (analysis.result[i] != ' ')
            code[i] = analysis.result[i];
}

} // namespace rexlat
