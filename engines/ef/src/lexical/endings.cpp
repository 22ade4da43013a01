#include "lexical/endings.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "lexical/lexical_services.h"

#include <cstring>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteralParadigm = 32000;
constexpr unsigned char kAccentedE = 233;
constexpr unsigned char kInvertedExclamation = 161;

// The class and sub-class pairs whose entries take no possessive.
constexpr char kNoPossessivePairs[][2] = {{'y', 'v'},
                                          {'y', 'a'},
                                          {'y', 'k'},
                                          {'y', static_cast<char>(kAccentedE)},
                                          {'v', static_cast<char>(kAccentedE)},
                                          {'z', '5'},
                                          {'z', 'i'},
                                          {'z', '0'},
                                          {'e', '0'}};
// Classes that take no ending at all.
constexpr char kClassesWithoutEnding[] = "admhstcjf";

bool IsEndingMark(char mark) {
    return mark == kEndingPlural || mark == kEndingPluralPossessive || mark == kEndingPossessive;
}

// Every part of every rendering takes the form code of its paradigm under the mode; mode 4 is
// mode 0 and then mode 3.
void RemapFormCodes(Term &term, int mode) {
    for (std::int16_t i = 0; i < term.GetCount(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (part == nullptr)
                continue;
            if (mode == 4) {
                part->formCode = MapFormCode(part->paradigm, part->formCode, 0);
                part->formCode = MapFormCode(part->paradigm, part->formCode, 3);
            } else {
                part->formCode = MapFormCode(part->paradigm, part->formCode, mode);
            }
        }
    }
}

// The renderings that hold a verb's form-36 part are dropped (never the last one): such parts
// first get a paradigm one past the inflection table's verbs.
void DropVerbForm36Renderings(Term &term) {
    const FlexBounds &bounds = Tables().bounds;
    const auto marker = static_cast<std::int16_t>(bounds.verbBase + bounds.verbParadigmCount + 1);
    for (std::int16_t i = 0; i < term.GetCount(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (part != nullptr && IsVerbParadigmForm36(part->paradigm, part->formCode) != 0)
                part->paradigm = marker;
        }
    }
    term.DropVariantsWithParadigm(marker);
}

// A word of another class read as a noun with the ending.
int ApplyToOtherNoun(Term &term, char mark) {
    char *code = term.codes.data();
    code[0] = 'x';
    if (mark == kEndingPluralPossessive || mark == kEndingPossessive) {
        CodeKeepReadingN(code);
        code[4] = 's';
        RemapFormCodes(term, 1);
        if (mark == kEndingPluralPossessive) {
            code[3] = 'm';
            RemapFormCodes(term, 2);
        }
    } else if (mark == kEndingPlural) {
        code[3] = '8';
        code[15] = 'm';
        RemapFormCodes(term, 4);
    }
    return 1;
}

int ApplyToNoun(Term &term, char mark) {
    char *code = term.codes.data();
    if (mark == kEndingPlural) {
        code[3] = 'm';
        RemapFormCodes(term, code[1] == '7' ? 4 : 0);
    } else if (mark == kEndingPossessive) {
        code[4] = 's';
        RemapFormCodes(term, code[3] == 'm' ? 2 : 1);
    } else if (mark == kEndingPluralPossessive) {
        code[3] = 'm';
        code[4] = 's';
        RemapFormCodes(term, 2);
    }
    return 1;
}

} // namespace

int EndingFitsEntry(const TranslationContext &, char mark,
                    const feframework::LookupRecord &record) {
    const char c0 = record.Codes[0];
    const char c1 = record.Codes[1];
    if (mark == kEndingPossessive || mark == kEndingPluralPossessive) {
        if (c0 == 'v')
            return 0;
        for (const auto &pair : kNoPossessivePairs) {
            if (c0 == pair[0] && c1 == pair[1])
                return 0;
        }
    }
    if (mark == kEndingPlural) {
        if (c0 == 'v' && c1 != '0')
            return 0;
        if (c0 == 'n' && (record.Codes[3] == 's' || record.Codes[3] == 'm'))
            return 0;
    }
    if (mark == ' ' || c0 == 0 || std::strchr(kClassesWithoutEnding, c0) == nullptr)
        return 1;
    return 0;
}

int ApplyEndingToTerm(TranslationContext &context, char mark, const char *literal) {
    if (!IsEndingMark(context.lexical.tokenKind))
        return 1;
    Term *term = TermAt(context, context.itemCount);
    if (term == nullptr)
        return 1;
    char *code = term->codes.data();
    char c0 = code[0];
    char c1 = code[1];
    if (c0 == 'n')
        return ApplyToNoun(*term, mark);
    for (;;) {
        if (c0 == 'v') {
            if (mark == kEndingPlural) {
                code[3] = '8';
                RemapFormCodes(*term, 3);
            } else if (mark == kEndingPossessive || mark == kEndingPluralPossessive) {
                std::memset(code, ' ', 27);
                code[27] = 0;
                term->SetSingleVariant(kLiteralParadigm, 0, literal != nullptr ? literal : "");
            }
            return 1;
        }
        if ((c0 == '0' && c1 == '8') ||
            (c0 == '0' && static_cast<unsigned char>(c1) == kInvertedExclamation))
            break;
        if (c0 == 'y' && (c1 == 'v' || c1 == 'a')) {
            CodeKeepReadingV(code);
            c0 = 'v';
            c1 = '0';
            continue;
        }
        if (c0 == 'y' && c1 == '6') {
            if (mark == kEndingPlural && code[15] == 's') {
                CodeDropReadingN(code);
                c0 = 'v';
                c1 = '0';
                continue;
            }
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'y' && c1 == 'b') {
            CodeDropReadingA(code);
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'y' && c1 == 'n') {
            CodeDropReadingD(code);
            CodeDropReadingA(code);
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'z' && (c1 == 'q' || c1 == 'm')) {
            CodeDropReadingP(code);
            DropVerbForm36Renderings(*term);
            return ApplyToOtherNoun(*term, mark);
        }
        if (c0 == 'g') {
            if (code[1] == 'd')
                code[1] = '3';
            break;
        }
        if (c0 == 'x' && c1 == '6')
            break;
        if (c0 == 'z' && (c1 == '5' || c1 == 'i')) {
            CodeKeepReadingV(code);
            DropVerbForm36Renderings(*term);
            c0 = 'v';
            c1 = '0';
            continue;
        }
        if (c0 == 'z' && c1 == 'n')
            break;
        return 0;
    }
    CodeKeepReadingN(code);
    return ApplyToNoun(*term, mark);
}

void AddLiteralWordTerm(TranslationContext &context, const char *word) {
    ResetLookupRecord(context, word);
    char *code = context.dictionary.wordRecord.Codes;
    const char mark = context.scan.possessiveMark;
    if (mark == kEndingPossessive || mark == kEndingPluralPossessive) {
        code[0] = 'n';
        code[3] = 'e';
        code[4] = 's';
    }
    if (code[27] == '0')
        code[27] = 'N';
    AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
}

} // namespace efxlat
