// Unknown words read from their endings (see the header).
#include "unknown_words.h"

#include "data_files.h"
#include "fe_context.h"
#include "syntax/item_features.h"

#include "platform/oem_literal.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace fexlat {

using feframework::Term;

namespace {

// The endings of a row are separated by blanks, the rows by '|', in the order the rows are
// tried. The code page maps one byte to one character, so an ending matches the wide word
// exactly when its bytes end the word's bytes; the tests compare the bytes.
constexpr auto kVerbEndings = platform::oem850(
    "a|c d ë|ie ise ue|ille|nne re sse|oive|ée ûe|e|é|rai|ai|i ´|r|ras|as|cs ds ës|ées ies ues|"
    "´es ûes|illes nnes sses|âmes îmes ïmes ûmes|ises|âtes îtes ïtes ûtes|ites oives|és|rais|ais|"
    "is ts us|ïs|rions|ions|rons|ons|ns os s|et|rait|ait|it ît|ant|raient|aient|ient|ent|ront|ont|"
    "nt|ut ût|t|u û|x|riez|iez|rez|z");

// What a verb row gives: person, tense, number, gender and form kind, and the class letter
// and position 4 that some rows set ('\0': kept).
struct VerbRow {
    std::int8_t person;
    std::int8_t tense;
    std::int8_t number;
    std::int8_t gender;
    std::int8_t formKind;
    char position4;
};

constexpr VerbRow kVerbRows[] = {
    {4, 4, 1, 0, 3, 0},    // a (and ...ra below)
    {4, 1, 1, 0, 3, 0},    // c d ë
    {13, 7, 1, 0, 3, 'b'}, // ie ise ue
    {13, 6, 1, 0, 3, 0},   // ille
    {13, 7, 1, 0, 3, 0},   // nne re sse
    {13, 6, 1, 0, 3, 0},   // oive
    {0, 0, 1, 2, 2, 0},    // ée ûe
    {13, 7, 1, 0, 3, 0},   // e
    {0, 0, 1, 1, 2, 0},    // é
    {1, 2, 1, 0, 3, 0},    // rai
    {1, 4, 1, 0, 3, 0},    // ai
    {0, 0, 1, 1, 2, 0},    // i ´
    {0, 0, 0, 0, 0, 0},    // r
    {2, 2, 1, 0, 3, 0},    // ras
    {2, 4, 1, 0, 3, 0},    // as
    {12, 1, 1, 0, 3, 0},   // cs ds ës
    {2, 7, 1, 0, 3, 'd'},  // ées ies ues
    {0, 0, 2, 2, 2, 0},    // ´es ûes
    {2, 7, 1, 0, 3, 'd'},  // illes nnes sses
    {1, 4, 2, 0, 3, 0},    // âmes îmes ïmes ûmes
    {2, 7, 1, 0, 3, 'd'},  // ises
    {2, 4, 2, 0, 3, 0},    // âtes îtes ïtes ûtes
    {2, 7, 1, 0, 3, 0},    // ites oives
    {0, 0, 2, 1, 2, 0},    // és
    {12, 5, 1, 0, 3, 0},   // rais
    {12, 3, 1, 0, 3, 0},   // ais
    {12, 1, 1, 0, 3, 'c'}, // is ts us
    {0, 0, 2, 1, 2, 0},    // ïs
    {1, 5, 2, 0, 3, 0},    // rions
    {1, 9, 2, 0, 3, 0},    // ions
    {1, 2, 2, 0, 3, 0},    // rons
    {1, 1, 2, 0, 3, 0},    // ons
    {12, 1, 1, 0, 3, 0},   // ns os s
    {4, 1, 1, 0, 3, 0},    // et
    {4, 5, 1, 0, 3, 0},    // rait
    {4, 3, 1, 0, 3, 0},    // ait
    {4, 1, 1, 0, 3, 0},    // it ît
    {0, 0, 0, 0, 1, 0},    // ant
    {4, 5, 2, 0, 3, 0},    // raient
    {4, 3, 2, 0, 3, 0},    // aient
    {4, 5, 1, 0, 3, 0},    // ient
    {4, 7, 2, 0, 3, 0},    // ent
    {4, 2, 2, 0, 3, 0},    // ront
    {4, 1, 2, 0, 3, 0},    // ont
    {4, 1, 1, 0, 3, 0},    // nt
    {4, 4, 1, 0, 3, 0},    // ut ût
    {4, 1, 1, 0, 3, 0},    // t
    {0, 0, 1, 1, 2, 0},    // u û
    {12, 1, 1, 0, 3, 0},   // x
    {2, 5, 2, 0, 3, 0},    // riez
    {2, 6, 2, 0, 3, 0},    // iez
    {2, 2, 2, 0, 3, 0},    // rez
    {2, 1, 2, 0, 3, 0},    // z
};

constexpr auto kNounEndings = platform::oem850(
    "ux|és is fs|tes ues ves lles|gnes nnes sseses sses euses|rices|oches ures|ées ies tés|eurs|"
    "s z|que|te|ue ve lle gne nne ssese sse euse|rice|oche ure|ée ie té|é|eur|i ent|tion sion|"
    "f l u|e|a");

struct NounRow {
    std::int8_t number;
    std::int8_t gender;
    char mark;
};

constexpr NounRow kNounRows[] = {
    {2, 3, '0'}, {2, 1, '0'}, {2, 2, '0'}, {2, 2, '0'}, {2, 2, 'p'}, {2, 2, '0'},
    {2, 2, '0'}, {2, 1, 'p'}, {2, 3, '0'}, {1, 3, '0'}, {1, 2, '0'}, {1, 2, '0'},
    {1, 2, 'p'}, {1, 2, '0'}, {1, 2, '0'}, {1, 1, '0'}, {1, 1, 'p'}, {1, 1, '0'},
    {1, 2, 'm'}, {1, 1, '0'}, {1, 2, '0'}, {1, 2, '0'},
};
// A word of no row.
constexpr NounRow kNounOther = {1, 3, '0'};

constexpr std::size_t CountRows(std::string_view endings) {
    std::size_t rows = 1;
    for (const char c : endings)
        rows += c == '|' ? 1 : 0;
    return rows;
}
static_assert(CountRows(kVerbEndings.view()) == std::size(kVerbRows));
static_assert(CountRows(kNounEndings.view()) == std::size(kNounRows));

bool EndsWith(std::string_view word, std::string_view ending) {
    return ending.size() <= word.size() && word.substr(word.size() - ending.size()) == ending;
}

// The index of the first row with an ending that ends the word, or -1.
int MatchRow(std::string_view word, std::string_view table) {
    int row = 0;
    std::size_t start = 0;
    while (start <= table.size()) {
        std::size_t end = start;
        while (end < table.size() && table[end] != ' ' && table[end] != '|')
            ++end;
        if (end > start && EndsWith(word, table.substr(start, end - start)))
            return row;
        if (end < table.size() && table[end] == '|')
            ++row;
        start = end + 1;
    }
    return -1;
}

std::string_view WordOf(const Term &term) {
    return {term.text.data(), std::strlen(term.text.data())};
}

} // namespace

bool ReadVerbEnding(std::string_view word, EndingReading &reading) {
    const int row = MatchRow(word, kVerbEndings.view());
    if (row < 0)
        return false;
    const VerbRow &r = kVerbRows[row];
    reading = {r.person, r.tense, r.number, r.gender, r.formKind, r.position4, '0'};
    // "...ra": the future, but the past historic after b, c or g.
    if (row == 0 && word.size() > 2 && EndsWith(word, "ra")) {
        const char before = word[word.size() - 3];
        reading.tense = before == 'b' || before == 'c' || before == 'g' ? 4 : 2;
    }
    return true;
}

EndingReading ReadNounEnding(std::string_view word) {
    const int row = MatchRow(word, kNounEndings.view());
    const NounRow r = row < 0 ? kNounOther : kNounRows[row];
    EndingReading reading;
    reading.person = 4;
    reading.formKind = -1;
    reading.number = r.number;
    reading.gender = r.gender;
    reading.mark = r.mark;
    return reading;
}

vocab32::CWideString WideFromEngineText(const char *text) {
    return vocab32::CWideString::FromOem(text, vocab32::kFrenchTextLanguage);
}

void AssignWideFromEngineText(vocab32::CWideString &wide, const char *text) {
    wide.Assign(WideFromEngineText(text));
}

int WideSetHasChar(const vocab32::CWideString &set, char16_t c) {
    if (c == 0)
        return 0;
    for (int i = 0; i < set.Length(); ++i)
        if (set.Text()[i] == c)
            return 1;
    return 0;
}

void GuessUnknownByEnding(TranslationContext &context, Term &term) {
    EndingReading r;
    if (term.codes[0] != '0' || !ReadVerbEnding(WordOf(term), r))
        return;
    if (r.position4 != 0) {
        term.codes[0] = 'x';
        term.codes[4] = r.position4;
    }
    const char code = ComputeInflectionCode(context, Tables().bounds.verbBase, r.number, r.gender,
                                            r.person, r.tense, r.formKind);
    switch (r.formKind) {
    case 3:
        if (term.codes[0] == 'x')
            term.codes[1] = static_cast<char>(0xE4);
        else
            term.codes[0] = 'v';
        break;
    case 2:
        term.codes[0] = 'e';
        break;
    case 1:
        term.codes[0] = 'y';
        break;
    default:
        term.codes[0] = 'b';
        break;
    }
    term.codes[3] = code;
    for (int p = 5; p <= 15; ++p)
        term.codes[static_cast<std::size_t>(p)] = p == 7 ? '4' : '0';
    term.codes[16] = 'a';
}

void GuessPluralByEnding(TranslationContext &context, Term &term) {
    const EndingReading r = ReadNounEnding(WordOf(term));
    const char code =
        ComputeInflectionCode(context, Tables().bounds.nounBase, r.number, r.gender, 4, 0, -1);
    // The class pair that holds a noun block beside the word's reading.
    static constexpr struct {
        unsigned char letter;
        unsigned char second;
    } kNounPairs[] = {{'b', 'b'}, {'e', 0xA3}, {'v', 0xA1}, {'y', 0xED}};
    const auto letter = static_cast<unsigned char>(term.codes[0]);
    std::size_t start = 17;
    if (letter == '0') {
        term.codes[0] = 'x';
        term.codes[1] = 'p';
        start = 3;
    } else if (letter == 'x' && static_cast<unsigned char>(term.codes[1]) == 0xE4) {
        term.codes[1] = static_cast<char>(0xA1);
    } else {
        for (const auto &pair : kNounPairs)
            if (pair.letter == letter) {
                term.codes[0] = 'x';
                term.codes[1] = static_cast<char>(pair.second);
            }
    }
    for (std::size_t k = 0; k < 13; ++k)
        term.codes[start + k] = '0';
    term.codes[start] = code;
    term.codes[start + 7] = code;
    term.codes[start + 5] = r.mark;
    term.codes[start + 9] = 'b';
}

} // namespace fexlat
