// English verb forms from Russian verb forms: the tense of each English verb
// reading, the auxiliaries an analytic English form needs, the treatment of
// reflexive forms (an active translation when the dictionary has one, else
// a passive) and the rewrite of the word's verb block.
#include "english_output.h"
#include "re_clause_words.h"
#include "re_form_transfer.h"
#include "re_recognizers.h"
#include "re_syntax_steps.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace rexlat {

namespace {

using rupair::kFixedTextParadigm;
using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

constexpr int kClassPos = rupair::kCodeClassCharacter;

// A code position of the node; positions past the code read and write a
// scratch character so that a block start near the end cannot overrun.
char &CodeAt(WordNode &node, int position) {
    static char scratch;
    if (position < 0 || position >= rupair::kCodeLength) {
        scratch = '0';
        return scratch;
    }
    return node.codeString[position];
}

unsigned char CodeByte(WordNode &node, int position) {
    return static_cast<unsigned char>(CodeAt(node, position));
}

std::int16_t VerbBase() {
    return Tables().flex.header[17];
}

bool IsBeVariant(const ReadingVariant *variant) {
    return variant != nullptr && variant->paradigm == BeParadigm();
}

bool FirstVariantIsBe(const WordNode &node) {
    return IsBeVariant(rupair::GetReadingVariant(node, 0, 0));
}

void PutFixed(TranslationContext &context, const char *text) {
    AddAuxiliaryToVerbReading(context, context.wordIndex, kFixedTextParadigm, 0, text, 1);
}

void PutBe(TranslationContext &context, std::int16_t form) {
    AddAuxiliaryToVerbReading(context, context.wordIndex, BeParadigm(), form, "", 1);
}

// Future forms read as present and the other way round.
void RenumberForm(TranslationContext &context) {
    std::int16_t &form = context.morphology.morphForm;
    if (form >= 6 && form <= 9)
        form = static_cast<std::int16_t>(form - 4);
    else if (form >= 2 && form <= 5)
        form = static_cast<std::int16_t>(form + 4);
}

bool IsMOrL(unsigned char c) {
    return c == 'm' || c == 'l';
}

struct GovernmentRow {
    unsigned char letter;
    char caseDigit;
    unsigned char preposition;
};

constexpr GovernmentRow kGovernment[] = {
    {'7', '2', platform::oem866("я")[0]},
    {'8', '5', platform::oem866("б")[0]},
    {'9', '4', platform::oem866("п")[0]},
    {'a', 'a', platform::oem866("л")[0]},
    {'b', '5', platform::oem866("л")[0]},
    {'d', 'k', platform::oem866("щ")[0]},
    {'f', 'f', platform::oem866("щ")[0]},
    {'i', 'i', platform::oem866("б")[0]},
    {'k', 'a', platform::oem866("б")[0]},
    {'q', '5', platform::oem866("п")[0]},
    {'r', 'i', platform::oem866("л")[0]},
    {'s', '2', platform::oem866("л")[0]},
    {'v', '5', platform::oem866("я")[0]},
    {'w', '3', platform::oem866("я")[0]},
    {platform::oem866("б")[0], '2', 'd'},
    {platform::oem866("ж")[0], '2', platform::oem866("щ")[0]},
    {platform::oem866("з")[0], '2', platform::oem866("п")[0]},
    {platform::oem866("л")[0], '5', platform::oem866("щ")[0]},
    {platform::oem866("м")[0], '5', 't'},
    {platform::oem866("н")[0], '4', 'd'},
    {platform::oem866("п")[0], '5', 'd'},
    {platform::oem866("т")[0], '2', 't'},
    {platform::oem866("ц")[0], '5', platform::oem866("ц")[0]},
    {platform::oem866("ч")[0], '4', platform::oem866("я")[0]},
    {platform::oem866("ш")[0], '4', 't'},
    {platform::oem866("щ")[0], '3', platform::oem866("щ")[0]},
    {platform::oem866("ю")[0], '3', platform::oem866("п")[0]},
    {platform::oem866("я")[0], '4', platform::oem866("щ")[0]},
};

} // namespace

std::int16_t BeParadigm() {
    return static_cast<std::int16_t>(VerbBase() + kBeOffset);
}

bool IsEnglishVerbParadigm(std::int16_t paradigm) {
    const rupair::FlexTables &flex = Tables().flex;
    return paradigm > flex.header[17] && paradigm <= flex.header[17] + flex.header[5];
}

WordNode *CurrentNode(TranslationContext &context) {
    return context.words ? context.words->Node(context.wordIndex) : nullptr;
}

std::int16_t FilterReflexiveReadings(TranslationContext &context) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return 0;
    if (context.morphology.reflexiveKind == 0) {
        DeleteReadingsByForm(*node, kReflexiveFormLow, kReflexiveFormHigh);
        return 0;
    }
    if (KeepReadingsByForm(*node, kReflexiveFormLow, kReflexiveFormHigh) == 0 &&
        CodeAt(*node, 4) == '0')
        return 0;
    CodeAt(*node, 6) = '0';
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            ReadingVariant *variant = reading->Variant(v);
            if (variant->form > kReflexiveFormLow)
                variant->form = static_cast<std::int16_t>(variant->form - kReflexiveFormLow);
        }
    }
    return 1;
}

void TransferVerbForm(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t active = FilterReflexiveReadings(context);
    const char person = CodeAt(*node, pos + 1);
    if ((person == '1' || person == '2') && CodeAt(*node, pos + 3) == 'e') {
        TransferFirstSecondSingular(context, active, pos);
        return;
    }
    const std::int16_t kind = context.morphology.morphKind;
    if (kind == 0 && CodeAt(*node, kClassPos) == 'v')
        return;
    if (context.morphology.reflexiveKind != 0) {
        if (active == 1) {
            SetVerbBlockCodes(context, context.wordIndex, 2, pos);
            if (kind == 1)
                TransferImperfectiveForm(context, pos);
        } else {
            SetVerbBlockCodes(context, context.wordIndex, 3, pos);
            if (kind == 1)
                TransferImperfectivePassive(context, pos);
        }
        if (kind != 2)
            return;
        if (IsMOrL(CodeByte(*node, 5))) {
            RenumberForm(context);
            TransferImperfectiveForm(context, pos);
            return;
        }
        if (active == 0) {
            TransferPerfectivePassive(context, pos);
            return;
        }
    } else {
        SetVerbBlockCodes(context, context.wordIndex, 1, pos);
        if (kind == 1)
            TransferImperfectiveForm(context, pos);
        if (kind != 2)
            return;
        if (IsMOrL(CodeByte(*node, pos + 5))) {
            RenumberForm(context);
            TransferImperfectiveForm(context, pos);
            return;
        }
    }
    TransferPerfectiveForm(context, pos);
}

void TransferFirstSecondSingular(TranslationContext &context, std::int16_t active,
                                 std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t word = context.wordIndex;
    const bool reflexive = context.morphology.reflexiveKind != 0;
    const bool passive = reflexive && active == 0;
    const char person = CodeAt(*node, pos + 1);
    if (CodeAt(*node, pos + 2) != 'r') {
        if (!reflexive) {
            SetVerbBlockCodes(context, word, 1, pos);
        } else if (passive) {
            SetVerbBlockCodes(context, word, 3, pos);
            SetVerbForm(context, 4);
            PutBe(context, 1);
        } else {
            SetVerbBlockCodes(context, word, 2, pos);
        }
        const char mark = CodeAt(*node, pos + 5);
        if (mark != 'b' && mark != 'm')
            PutFixed(context, person == '1' ? "shall" : "will");
    } else if (!reflexive) {
        SetVerbBlockCodes(context, word, 1, pos);
    } else if (passive) {
        SetVerbBlockCodes(context, word, 3, pos);
        SetVerbForm(context, 4);
        if (person == '1')
            PutFixed(context, "am");
        else
            PutBe(context, 3);
    } else {
        SetVerbBlockCodes(context, word, 2, pos);
        ReadingVariant *first = rupair::GetReadingVariant(*node, 0, 0);
        if (IsBeVariant(first)) {
            if (person == '1') {
                first->paradigm = kFixedTextParadigm;
                first->form = 0;
                rupair::CopyString("am", first->text.data(), rupair::kVariantTextLength);
            } else {
                first->form = 3;
            }
        }
    }
    if (passive) {
        if (CodeAt(*node, pos + 4) == '0')
            CodeAt(*node, pos + 4) = 'e';
        if (CodeAt(*node, pos + 6) == 'f')
            CodeAt(*node, pos + 6) = '3';
    }
}

void TransferImperfectiveForm(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const bool be = FirstVariantIsBe(*node);
    switch (context.morphology.morphForm) {
    case 2:
        SetVerbForm(context, 2);
        break;
    case 3:
    case 5:
        if (be)
            SetVerbForm(context, 3);
        break;
    case 6:
    case 7:
    case 8:
        SetVerbForm(context, be ? 4 : 3);
        break;
    case 9:
        SetVerbForm(context, be ? 5 : 3);
        break;
    case 10:
        SetVerbForm(context, 5);
        break;
    default:
        break;
    }
    if (IsMOrL(CodeByte(*node, pos + 5)) && CodeAt(*node, pos + 2) == 'f')
        CodeAt(*node, pos + 2) = 'r';
}

void TransferImperfectivePassive(TranslationContext &context, std::int16_t pos) {
    (void)pos;
    SetVerbForm(context, 4);
    const std::int16_t form = context.morphology.morphForm;
    if (form == 10)
        PutFixed(context, "being");
    else if (form == 2)
        PutBe(context, 2);
    else if (form >= 3 && form <= 5)
        PutBe(context, 3);
    else if (form >= 6 && form <= 8)
        PutBe(context, 4);
    else if (form == 9)
        PutBe(context, 5);
    else
        PutBe(context, 1);
}

void TransferPerfectiveForm(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t be = BeParadigm();
    const bool hasBe = rupair::HasParadigmInRange(*node, static_cast<std::int16_t>(be - 1),
                                                  static_cast<std::int16_t>(be + 1)) != 0;
    const std::int16_t have = static_cast<std::int16_t>(VerbBase() + kHaveOffset);
    switch (context.morphology.morphForm) {
    case 2:
    case 3:
    case 4:
        SetVerbForm(context, 4);
        if (!hasBe)
            AddAuxiliaryToVerbReading(context, context.wordIndex, have, 2, kHaveStem, 1);
        break;
    case 5:
        if (hasBe) {
            SetVerbForm(context, 5);
        } else {
            SetVerbForm(context, 4);
            AddAuxiliaryToVerbReading(context, context.wordIndex, have, 1, kHaveStem, 1);
        }
        break;
    case 6:
    case 8:
    case 9:
        PutFixed(context, "will");
        break;
    case 7:
        PutFixed(context, "shall");
        break;
    case 10:
        for (int r = 0; r < node->GetCount(); ++r) {
            if (!IsBeVariant(rupair::GetReadingVariant(*node, static_cast<std::int16_t>(r), 0)))
                continue;
            rupair::AddVariantToReading(*node, static_cast<std::int16_t>(r), kFixedTextParadigm, 0,
                                        "been", 0, Markers());
            node->Reading(r)->DeleteAt(1);
        }
        SetVerbForm(context, 4);
        PutFixed(context, "having");
        break;
    case 11:
        if (CodeAt(*node, pos + 2) == 'f')
            CodeAt(*node, pos + 2) = 'r';
        break;
    default:
        break;
    }
}

void TransferPerfectivePassive(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    switch (context.morphology.morphForm) {
    case 1:
        SetVerbForm(context, 4);
        PutBe(context, 1);
        break;
    case 2:
    case 3:
    case 4:
        SetVerbForm(context, 3);
        PutBe(context, 4);
        break;
    case 5:
        SetVerbForm(context, 3);
        PutBe(context, 5);
        break;
    case 6:
    case 8:
    case 9:
        SetVerbForm(context, 4);
        PutBe(context, 1);
        PutFixed(context, "will");
        break;
    case 7:
        SetVerbForm(context, 4);
        PutBe(context, 1);
        PutFixed(context, "shall");
        break;
    case 10:
        SetVerbForm(context, 4);
        PutFixed(context, "having");
        break;
    case 11:
        SetVerbForm(context, 4);
        PutBe(context, 1);
        if (CodeAt(*node, pos + 2) == 'f')
            CodeAt(*node, pos + 2) = 'r';
        break;
    default:
        break;
    }
}

void SetVerbForm(TranslationContext &context, std::int16_t form) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            ReadingVariant *variant = reading->Variant(v);
            if (!IsEnglishVerbParadigm(variant->paradigm))
                continue;
            variant->form = variant->form > kReflexiveFormLow
                                ? static_cast<std::int16_t>(form + kReflexiveFormLow)
                                : form;
            break;
        }
    }
}

void AddAuxiliaryToVerbReading(TranslationContext &context, std::int16_t word,
                               std::int16_t paradigm, std::int16_t form, const char *text,
                               std::int16_t inFront) {
    WordNode *current = CurrentNode(context);
    WordNode *target = context.words ? context.words->Node(word) : nullptr;
    if (current == nullptr || target == nullptr)
        return;
    for (int r = 0; r < current->GetCount(); ++r) {
        const ReadingVariant *first =
            rupair::GetReadingVariant(*current, static_cast<std::int16_t>(r), 0);
        if (first == nullptr)
            continue;
        const bool been =
            first->paradigm == kFixedTextParadigm && std::strcmp(first->text.data(), "been") == 0;
        if (!IsEnglishVerbParadigm(first->paradigm) && !been)
            continue;
        if (r < target->GetCount())
            rupair::AddVariantToReading(*target, static_cast<std::int16_t>(r), paradigm, form, text,
                                        inFront ? 0 : 1, Markers());
        return;
    }
}

void SetVerbBlockCodes(TranslationContext &context, std::int16_t word, std::int16_t kind,
                       std::int16_t pos) {
    WordNode *node = context.words ? context.words->Node(word) : nullptr;
    if (node == nullptr)
        return;
    if (kind == 1) {
        CodeAt(*node, pos + 4) = '0';
        CodeAt(*node, pos + 11) = '0';
        CodeAt(*node, pos + 12) = '0';
        if (CodeByte(*node, pos + 5) == platform::oem866("я")[0])
            CodeAt(*node, pos + 5) = 'v';
    } else if (kind == 2) {
        CodeAt(*node, pos + 8) = CodeAt(*node, pos + 11);
        CodeAt(*node, pos + 14) = CodeAt(*node, pos + 12);
        CodeAt(*node, pos + 11) = '0';
        CodeAt(*node, pos + 12) = '0';
        MapGovernmentCode(context, 5, pos);
        CodeAt(*node, pos + 4) = 'a';
    } else if (kind == 3) {
        MapCaseLetter(context, pos);
        CodeAt(*node, pos + 4) = 'e';
        CodeAt(*node, pos + 11) = '0';
        CodeAt(*node, pos + 12) = '0';
    }
    const unsigned char government = CodeByte(*node, pos + 7);
    char expected = 0;
    switch (government) {
    case 's':
    case 'z':
    case platform::oem866("й")[0]:
        expected = 'a';
        break;
    case platform::oem866("д")[0]:
    case platform::oem866("и")[0]:
    case platform::oem866("л")[0]:
    case platform::oem866("м")[0]:
    case platform::oem866("н")[0]:
    case platform::oem866("п")[0]:
    case platform::oem866("т")[0]:
    case platform::oem866("ф")[0]:
    case platform::oem866("ч")[0]:
    case platform::oem866("ш")[0]:
    case platform::oem866("ю")[0]:
        expected = '0';
        break;
    case platform::oem866("ь")[0]:
        expected = 'e';
        break;
    case platform::oem866("ц")[0]:
        if (CodeAt(*node, pos + 4) == '0')
            CodeAt(*node, pos + 7) = '0';
        return;
    default:
        return;
    }
    if (CodeAt(*node, pos + 4) != expected)
        CodeAt(*node, pos + 7) = '0';
}

void MapGovernmentCode(TranslationContext &context, std::int16_t k, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const unsigned char c = CodeByte(*node, pos + k - 1);
    if (std::strchr("023456", c) != nullptr && c != 0) {
        CodeAt(*node, pos + 6) = static_cast<char>(c);
        CodeAt(*node, pos + 9) = '0';
        return;
    }
    if (c == 'a' && k == 5) {
        CodeAt(*node, pos + 6) = '0';
        return;
    }
    for (const GovernmentRow &row : kGovernment) {
        if (row.letter != c)
            continue;
        CodeAt(*node, pos + 6) = row.caseDigit;
        CodeAt(*node, pos + 9) = static_cast<char>(row.preposition);
        return;
    }
    CodeAt(*node, pos + 6) = '0';
    CodeAt(*node, pos + 9) = '0';
}

void MapCaseLetter(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    char &letter = CodeAt(*node, pos + 6);
    switch (letter) {
    case 'a':
        letter = '5';
        break;
    case 'd':
        letter = '2';
        break;
    case 'f':
    case 'i':
    case 'k':
    case 'r':
        letter = '3';
        break;
    default:
        letter = '0';
        break;
    }
}

namespace {

// The fixed English of a word's first reading; empty for a word whose first reading is no
// fixed text.
std::string_view FixedFirstText(const WordNode &node) {
    const ReadingVariant *first = rupair::GetReadingVariant(node, 0, 0);
    if (first == nullptr || first->paradigm != kFixedTextParadigm)
        return {};
    return first->text.data();
}

// The fixed English of a word that names a time in the past: "yesterday", "the day before
// yesterday", "last …" («в прошлом году», «на прошлой неделе») or "… ago".
bool NamesPastTime(std::string_view text) {
    return text == "yesterday" || text.starts_with("yesterday ") ||
           text == "the day before yesterday" || text.starts_with("last ") || text == "ago" ||
           (text.size() > 4 && text.ends_with(" ago"));
}

// The fixed English of a word that ties a finished act to the present, beside which English
// keeps the perfect: «уже» "already", «ещё нет» "not yet", «никогда» "never", «ещё» "still"
// ("He has already come.").
bool AsksForPerfect(std::string_view text) {
    for (const std::string_view word : {"already", "yet", "never", "ever", "still"}) {
        const std::size_t at = text.find(word);
        if (at != std::string_view::npos && (at == 0 || text[at - 1] == ' ') &&
            (at + word.size() == text.size() || text[at + word.size()] == ' '))
            return true;
    }
    return false;
}

} // namespace

// The form of "be" for the subject of a clause without a verb: the pronoun's person and
// number at code positions 2 and 3, or a noun's number at position 3.
const char *BeFormFor(const WordNode &subject) {
    const char person = subject.codeString[rupair::ru::noun::kPerson];
    // 'q' is the letter of a form that reads as the nominative plural or the genitive singular
    // («книги»), the nominative plural in a clause of its own.
    const char number = subject.codeString[rupair::ru::kGender];
    const bool plural = number == 'p' || number == 'q';
    const bool pronoun = subject.codeString[0] == 'm' || subject.codeString[kClassPos] == 'm';
    if (pronoun && person == '1' && !plural)
        return "am";
    if (plural || (pronoun && person == '2'))
        return "are";
    return "is";
}

// The class letter at code position 27, or at 0 where 27 holds none (the pronouns).
// A time word whose English stands at the clause end after a subject ("The brother was at
// home yesterday."): the fixed English of «вчера», «сегодня», «завтра», «утром», «сейчас» ….
bool IsClauseEndTimeWord(const WordNode &node) {
    static constexpr std::string_view kTimes[] = {"yesterday",
                                                  "today",
                                                  "tomorrow",
                                                  "now",
                                                  "in the morning",
                                                  "at night",
                                                  "in the afternoon",
                                                  "in the evening",
                                                  "the day before yesterday",
                                                  "the day after tomorrow",
                                                  "yesterday morning",
                                                  "yesterday evening",
                                                  "this morning",
                                                  "this evening",
                                                  "tomorrow morning",
                                                  "tomorrow evening",
                                                  "for a long time",
                                                  "a lot",
                                                  "all day",
                                                  "all night",
                                                  "all morning",
                                                  "all evening",
                                                  "all week",
                                                  "all month",
                                                  "all year",
                                                  "all summer",
                                                  "all winter",
                                                  "all the time",
                                                  "every day",
                                                  "every morning",
                                                  "every evening",
                                                  "every week",
                                                  "every year",
                                                  "every summer",
                                                  "every winter",
                                                  "again"};
    // The class first: the clause steps ask this of every word.
    const char c = WordClassOf(node);
    if ((c != 'j' && c != 'd') || node.GetCount() != 1)
        return false;
    const ReadingVariant *first = rupair::GetReadingVariant(node, 0, 0);
    if (first == nullptr || first->paradigm != kFixedTextParadigm)
        return false;
    const std::string_view text(first->text.data());
    return std::find(std::begin(kTimes), std::end(kTimes), text) != std::end(kTimes);
}

// An adverb of manner that English puts behind the verb and its object, never between the
// subject and the verb ("He speaks English well.").
bool IsClauseEndMannerWord(const WordNode &node) {
    if (WordClassOf(node) != 'd' || node.GetCount() != 1 || node.Reading(0)->GetCount() != 1)
        return false;
    const ReadingVariant *first = rupair::GetReadingVariant(node, 0, 0);
    if (first == nullptr || first->paradigm != kFixedTextParadigm)
        return false;
    const std::string_view text(first->text.data());
    return text == "well" || text == "badly";
}

void MoveTimeWordBehindClause(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    const auto classAt = [&](int w) { return WordClassOf(*context.words->Node(w)); };
    // A clause ends at the sentence end, or at a comma and a conjunction that open a clause of
    // a subject of its own («Она хорошо поёт, а он плохо танцует.» "She sings well, and he
    // dances badly."); a clause that shares its subject («…, и пишет») goes on.
    const auto opensClause = [&](int w) {
        if (w + 2 > count || classAt(w) != ',' || classAt(w + 1) != 'c')
            return false;
        const char next = classAt(w + 2);
        return next == 'n' || next == 'm' || next == 'a';
    };
    int start = 1;
    while (start <= count) {
        int end = start;
        while (end <= count && !IsSentenceEndClass(classAt(end)) && !opensClause(end))
            ++end;
        if (end > count)
            return;
        // The comma and the conjunction stay between the clauses.
        const int next = IsSentenceEndClass(classAt(end)) ? end + 1 : end + 2;
        // The subject: a noun group or a pronoun that opens the sentence, after a time word
        // that may stand first («Вчера мы долго гуляли …»).
        // A question may open with its question word («Почему магазин сегодня закрыт?» "Why is
        // the shop closed today?").
        int t = start;
        if (const ReadingVariant *asks =
                rupair::GetReadingVariant(*context.words->Node(start), 0, 0);
            start < end && classAt(end) == '?' && classAt(start) == 'd' && asks != nullptr &&
            asks->paradigm == kFixedTextParadigm &&
            (std::strcmp(asks->text.data(), "why") == 0 ||
             std::strcmp(asks->text.data(), "where") == 0 ||
             std::strcmp(asks->text.data(), "when") == 0 ||
             std::strcmp(asks->text.data(), "how") == 0))
            ++t;
        while (t < end && IsClauseEndTimeWord(*context.words->Node(t)))
            ++t;
        bool subject = false;
        for (; t < end && (classAt(t) == 'n' || classAt(t) == 'm' || classAt(t) == 'a'); ++t)
            subject = subject || classAt(t) != 'a';
        // One clause after the time word: no comma, conjunction or other clause mark.
        bool oneClause = t + 1 < end;
        for (int w = t + 1; w < end && oneClause; ++w)
            oneClause = std::string_view(",c:;-").find(classAt(w)) == std::string_view::npos;
        // «много» before the verb is "a lot" behind it: «Он много читает.» "He reads a lot."
        if (subject && oneClause && classAt(t + 1) == 'v') {
            WordNode &much = *context.words->Node(t);
            ReadingVariant *english = much.GetCount() == 1 && much.Reading(0)->GetCount() == 1
                                          ? much.Reading(0)->Variant(0)
                                          : nullptr;
            if (classAt(t) == 'd' && english != nullptr &&
                english->paradigm == kFixedTextParadigm &&
                std::strcmp(english->text.data(), "much") == 0)
                rupair::CopyString("a lot", english->text.data(), rupair::kVariantTextLength);
        }
        if (subject && oneClause &&
            (IsClauseEndTimeWord(*context.words->Node(t)) ||
             (classAt(t + 1) == 'v' && IsClauseEndMannerWord(*context.words->Node(t)))))
            for (int w = t; w + 1 < end; ++w)
                context.words->SwapItems(static_cast<std::int16_t>(w),
                                         static_cast<std::int16_t>(w + 1));
        // «Он не пришёл вчера на работу.»: a time word between the verb and a phrase of a
        // preposition goes behind that phrase, at the clause end ("He did not come to work
        // yesterday."), in a question too.
        // A phrase of place is a preposition, or a phrase of the dictionary («на работу» "to
        // work", «дома» "at home").
        const auto placePhrase = [&](int w) {
            static constexpr std::string_view kPlaces[] = {"to ", "at ", "in ", "on "};
            const ReadingVariant *english =
                rupair::GetReadingVariant(*context.words->Node(w), 0, 0);
            if (classAt(w) == 'p')
                return true;
            if ((classAt(w) != 'd' && classAt(w) != static_cast<char>(platform::oem866("г")[0])) ||
                english == nullptr || english->paradigm != kFixedTextParadigm)
                return false;
            const std::string_view text(english->text.data());
            return std::any_of(std::begin(kPlaces), std::end(kPlaces),
                               [&](std::string_view place) { return text.starts_with(place); });
        };
        for (int v = start; v + 2 < end; ++v) {
            if (classAt(v) != 'v' || !IsClauseEndTimeWord(*context.words->Node(v + 1)) ||
                !placePhrase(v + 2))
                continue;
            bool plain = true;
            for (int w = v + 2; w < end && plain; ++w)
                plain = std::string_view(",c:;-v").find(classAt(w)) == std::string_view::npos &&
                        !IsClauseEndTimeWord(*context.words->Node(w));
            if (!plain)
                break;
            for (int w = v + 1; w + 1 < end; ++w)
                context.words->SwapItems(static_cast<std::int16_t>(w),
                                         static_cast<std::int16_t>(w + 1));
            break;
        }
        start = next;
    }
}

void MakeImperativeObjectDefinite(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int w = 1; w < count; ++w) {
        const WordNode &verb = *context.words->Node(w);
        // «Ты можешь закрыть окно?»: a question of «можешь», «можете» ('2' at code position 1,
        // the governing verb 'm' at 5) and an infinitive asks for a deed as the imperative
        // does ("Can you close the window?").
        const bool request =
            WordClassOf(verb) == 'v' && verb.codeString[1] == '2' &&
            verb.codeString[rupair::ru::kVerbGroupKind] == 'm' &&
            WordClassOf(*context.words->Node(w + 1)) == 'i' && [&] {
                int end = w + 1;
                while (end <= count &&
                       !IsSentenceEndClass(context.words->Node(end)->codeString[kClassPos]))
                    ++end;
                return end <= count && context.words->Node(end)->codeString[kClassPos] == '?';
            }();
        // «Будь хорошим мальчиком!»: what follows "be" is its predicate, "a good boy".
        if (!request &&
            (WordClassOf(verb) != 'v' || verb.codeString[1] != 'f' || FirstVariantIsBe(verb)))
            continue;
        int k = request ? w + 2 : w + 1;
        while (k < count && WordClassOf(*context.words->Node(k)) == 'a' &&
               context.words->Node(k)->codeString[4] != 't')
            ++k;
        WordNode &object = *context.words->Node(k);
        char &article = object.codeString[rupair::ru::noun::kArticle];
        if (WordClassOf(object) == 'n' && object.codeString[rupair::ru::noun::kMass] != 'q' &&
            (article == ' ' || article == '0'))
            article = 'z';
    }
}

void MoveNothingBehindImperative(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kNothing = platform::oem866("ничего");
    static constexpr auto kCapitalNothing = platform::oem866("Ничего");
    const int count = context.words->GetCount();
    for (int w = 1; w + 2 <= count; ++w) {
        const WordNode &nothing = *context.words->Node(w);
        const WordNode &negation = *context.words->Node(w + 1);
        const WordNode &verb = *context.words->Node(w + 2);
        if (!TokenIs(nothing, kNothing.view(), kCapitalNothing.view()) ||
            WordClassOf(negation) != 'd' ||
            negation.codeString[rupair::ru::kVerbGroupKind] != 'n' || WordClassOf(verb) != 'v')
            continue;
        // «Ничего не ешь.»: a full form of the second person singular («ешь») is the imperative
        // too; at the sentence start, with no subject, before a full stop or "!", it is that.
        bool command = verb.codeString[1] == 'f';
        if (!command && verb.codeString[1] == '2' && verb.codeString[2] == 'r' &&
            verb.codeString[3] == 'e' &&
            (w == 1 || IsSentenceEndClass(WordClassOf(*context.words->Node(w - 1))))) {
            int end = w + 3;
            while (end <= count && !IsSentenceEndClass(WordClassOf(*context.words->Node(end))))
                ++end;
            const char last = end <= count ? WordClassOf(*context.words->Node(end)) : '.';
            command = last == '.' || last == '!';
        }
        if (!command)
            continue;
        context.words->SwapItems(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w + 1));
        context.words->SwapItems(static_cast<std::int16_t>(w + 1),
                                 static_cast<std::int16_t>(w + 2));
        w += 2;
    }
}

// The rest of a question after its subject pronoun and verb (words start + 2 on): one clause
// of noun groups, pronouns, prepositions, time words and adverbs (class 'd' or 'г') that ask
// nothing, up to the question mark.
bool PlainQuestionRest(const TranslationContext &context, int start) {
    static constexpr auto kPlaceAdverb = platform::oem866("г");
    const int count = context.words->GetCount();
    int end = start + 2;
    bool plain = true;
    for (; end <= count; ++end) {
        const WordNode &word = *context.words->Node(end);
        const char c = WordClassOf(word);
        if (IsSentenceEndClass(c))
            break;
        if (c == 'd' || c == static_cast<char>(kPlaceAdverb[0])) {
            const ReadingVariant *english = rupair::GetReadingVariant(word, 0, 0);
            const std::string_view text = english != nullptr ? english->text.data() : "";
            plain = plain && english != nullptr && text != "where" && text != "when" &&
                    text != "how" && text != "why" && text != "what";
            continue;
        }
        // A time phrase of class 'j' («в субботу» "on Saturday", «в два часа» "at two o'clock").
        const ReadingVariant *english = rupair::GetReadingVariant(word, 0, 0);
        const std::string_view text = english != nullptr && english->paradigm == kFixedTextParadigm
                                          ? english->text.data()
                                          : "";
        const bool timePhrase = c == 'j' && (text.starts_with("on ") || text.starts_with("at ") ||
                                             text.starts_with("in "));
        // An infinitive after a verb such as "want" («Что ты хочешь купить?»).
        plain = plain && (c == 'n' || c == 'a' || c == 'p' || c == 'm' || c == 'i' ||
                          IsClauseEndTimeWord(word) || timePhrase);
    }
    return plain && end > start + 2 && end <= count &&
           context.words->Node(end)->codeString[kClassPos] == '?';
}

namespace {

// «Ты был дома?», «Они купили дом?», «Ты сейчас работаешь?»: past "be", the "have" of a
// perfect or the "be" of a present progressive after a subject pronoun goes in front of it, in
// the pronoun's person and number ("Were you at home?", "Was he at home?", "Have they bought a
// house?", "Has she come?", "Are you working now?").
// A present "be" with the fixed text of its predicate («Ты опаздываешь?» "Are you late?") needs
// no word behind it.
enum class FrontAuxiliary { kPastBe, kPerfect, kProgressive, kFuture, kPresentBe };

bool IsFutureWord(const ReadingVariant &variant) {
    return variant.paradigm == kFixedTextParadigm &&
           (std::strcmp(variant.text.data(), "will") == 0 ||
            std::strcmp(variant.text.data(), "shall") == 0);
}

// The subject that opens a yes/no question and the verb behind it: a subject pronoun, or a noun
// in the nominative alone or after a possessive or demonstrative («Брат был дома?», «Твой брат
// работает здесь?»). The auxiliary goes in front of its first word; a noun without a word of its
// own before it takes "the" behind the auxiliary ("Was the brother at home?"), as its article
// would otherwise go before the auxiliary.
struct QuestionSubject {
    int first = 0; // the word the auxiliary goes in front of
    int noun = 0;  // a noun subject, 0 for a pronoun
    int verb = 0;
    char person = 0;
    bool single = true;
    bool addThe = false;
};

bool FindQuestionSubject(const TranslationContext &context, int start, QuestionSubject &s) {
    const int count = context.words->GetCount();
    const WordNode &first = *context.words->Node(start);
    const ReadingVariant *pronoun = rupair::GetReadingVariant(first, 0, 0);
    if (first.codeString[0] == 'm') {
        if (first.codeString[rupair::ru::kCase] != '1' || first.GetCount() != 1 ||
            first.Reading(0)->GetCount() != 1 || pronoun == nullptr ||
            pronoun->paradigm != kFixedTextParadigm)
            return false;
        s = QuestionSubject{};
        s.first = start;
        s.verb = start + 1;
        s.person = first.codeString[rupair::ru::noun::kPerson];
        s.single = first.codeString[rupair::ru::kGender] != 'p';
        return start + 1 <= count;
    }
    int k = start;
    // «твой», «этот»: a possessive or demonstrative before the noun, which takes no article.
    static constexpr std::string_view kDeterminers[] = {
        "my", "your", "his", "her", "its", "our", "their", "this", "that", "these", "those"};
    const std::string_view firstText =
        pronoun != nullptr && pronoun->paradigm == kFixedTextParadigm ? pronoun->text.data() : "";
    const bool determined = WordClassOf(first) == 'a' && first.GetCount() == 1 &&
                            std::find(std::begin(kDeterminers), std::end(kDeterminers),
                                      firstText) != std::end(kDeterminers);
    if (determined)
        ++k;
    if (k + 1 > count)
        return false;
    const WordNode &noun = *context.words->Node(k);
    const char nominative = noun.codeString[rupair::ru::kCase];
    if (WordClassOf(noun) != 'n' || noun.codeString[0] != 'n' || noun.GetCount() != 1 ||
        noun.Reading(0)->GetCount() != 1 ||
        (nominative != '1' && nominative != 'v' &&
         nominative != static_cast<char>(platform::oem866("ф")[0])))
        return false;
    s = QuestionSubject{};
    s.first = start;
    s.noun = k;
    s.verb = k + 1;
    s.person = '3';
    s.single = noun.codeString[rupair::ru::kGender] != 'p';
    s.addThe = !determined && noun.codeString[rupair::ru::noun::kArticle] != 't';
    return true;
}

// The auxiliary in front of the subject; a noun subject's article goes with it.
void AddAuxiliaryBeforeSubject(TranslationContext &context, const QuestionSubject &s,
                               const char *form) {
    std::string text = form;
    if (s.addThe)
        text += " the";
    if (s.noun != 0)
        context.words->Node(s.noun)->codeString[rupair::ru::noun::kArticle] = 't';
    rupair::AddVariantToReading(*context.words->Node(s.first), 0, kFixedTextParadigm, 0,
                                text.c_str(), 0, Markers());
}

void PutAuxiliaryBeforeSubject(TranslationContext &context, const QuestionSubject &s,
                               FrontAuxiliary kind) {
    const bool bare = kind == FrontAuxiliary::kPresentBe &&
                      context.words->Node(s.verb + 1)->codeString[kClassPos] == '?';
    if (!bare && !PlainQuestionRest(context, s.verb - 1))
        return;
    WordReading &verb = *context.words->Node(s.verb)->Reading(0);
    const char person = s.person;
    const bool single = s.single;
    std::string future;
    const char *form = "were";
    if (kind == FrontAuxiliary::kFuture)
        form = (future = verb.Variant(0)->text.data()).c_str();
    else if (kind == FrontAuxiliary::kPerfect)
        form = single && person == '3' ? "has" : "have";
    else if (kind == FrontAuxiliary::kProgressive || kind == FrontAuxiliary::kPresentBe)
        form = single && person == '1' ? "am" : single && person == '3' ? "is" : "are";
    else if (single && (person == '1' || person == '3'))
        form = "was";
    AddAuxiliaryBeforeSubject(context, s, form);
    if (kind != FrontAuxiliary::kPastBe && verb.GetCount() > 1) {
        verb.DeleteAt(0);
        return;
    }
    ReadingVariant &be = *verb.Variant(0);
    be.paradigm = kFixedTextParadigm;
    be.form = 0;
    be.text[0] = 0;
}

// The words from `from` up to the sentence end are one plain clause of a question: nouns,
// adjectives, prepositions, pronouns, infinitives, words of place («здесь», «во дворе») and
// clause-end time words, without a question word, a particle or another verb, and the sentence
// ends in '?'.
bool PlainClauseUpToQuestionMark(const TranslationContext &context, int from, int count) {
    static constexpr char kPlace = static_cast<char>(platform::oem866("г")[0]);
    int end = from;
    bool plain = true;
    for (; end <= count; ++end) {
        const char c = WordClassOf(*context.words->Node(end));
        if (IsSentenceEndClass(c))
            break;
        plain = plain && (c == 'n' || c == 'a' || c == 'p' || c == 'm' || c == 'i' || c == kPlace ||
                          IsClauseEndTimeWord(*context.words->Node(end)));
    }
    return plain && end <= count && context.words->Node(end)->codeString[kClassPos] == '?';
}

} // namespace

void AddDoToYesNoQuestion(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    const std::int16_t be = BeParadigm();
    const std::int16_t have = static_cast<std::int16_t>(VerbBase() + kHaveOffset);
    for (int start = 1; start + 2 <= count; ++start) {
        if (start > 1 && !IsSentenceEndClass(context.words->Node(start - 1)->codeString[kClassPos]))
            continue;
        QuestionSubject s;
        if (!FindQuestionSubject(context, start, s))
            continue;
        WordNode &verb = *context.words->Node(s.verb);
        if (WordClassOf(verb) != 'v' || verb.GetCount() != 1 || verb.Reading(0)->GetCount() == 0)
            continue;
        // The synthesis gives a verb of a paradigm after "he", "she" or "it" its "-s": behind
        // "do" such a verb becomes the fixed text of its base form ("Does he sleep?").
        const bool thirdSingular = s.person == '3' && s.single;
        ReadingVariant *lexical = verb.Reading(0)->Variant(0);
        // A past "be" alone («Ты был дома?»), or with the fixed text of its predicate as a full
        // form gives it («Ты родился в Москве?» "Were you born in Moscow?").
        const int variants = verb.Reading(0)->GetCount();
        if (lexical->paradigm == be && (lexical->form == 4 || lexical->form == 5) &&
            (variants == 1 ||
             (variants == 2 && verb.Reading(0)->Variant(1)->paradigm == kFixedTextParadigm))) {
            PutAuxiliaryBeforeSubject(context, s, FrontAuxiliary::kPastBe);
            continue;
        }
        // «Ты будешь дома?», «Ты придёшь завтра?»: "will" goes in front of the pronoun.
        if (IsFutureWord(*lexical) && verb.Reading(0)->GetCount() <= 2) {
            PutAuxiliaryBeforeSubject(context, s, FrontAuxiliary::kFuture);
            continue;
        }
        const ReadingVariant *second =
            verb.Reading(0)->GetCount() == 2 ? verb.Reading(0)->Variant(1) : nullptr;
        // «Ты опаздываешь?»: a present "be" with the fixed text of its predicate ("be late")
        // goes in front of its pronoun as the "be" of the progressive does ("Are you late?").
        if (second != nullptr && lexical->paradigm == be && lexical->form >= 1 &&
            lexical->form <= 3 && second->paradigm == kFixedTextParadigm) {
            PutAuxiliaryBeforeSubject(context, s, FrontAuxiliary::kPresentBe);
            continue;
        }
        if (second != nullptr && IsEnglishVerbParadigm(second->paradigm) &&
            second->paradigm != be) {
            if (lexical->paradigm == have && std::strcmp(lexical->text.data(), kHaveStem) == 0 &&
                second->form == 4)
                PutAuxiliaryBeforeSubject(context, s, FrontAuxiliary::kPerfect);
            else if (lexical->paradigm == be && (lexical->form == 2 || lexical->form == 3) &&
                     second->form == 5)
                PutAuxiliaryBeforeSubject(context, s, FrontAuxiliary::kProgressive);
            continue;
        }
        if (verb.Reading(0)->GetCount() != 1 || !IsEnglishVerbParadigm(lexical->paradigm) ||
            lexical->paradigm == be || lexical->paradigm == have || lexical->text[0] == 0 ||
            (lexical->form != 1 && lexical->form != 2 && lexical->form != 3))
            continue;
        // The rest of the sentence up to its question mark: one clause without a question word
        // («что», «где» …, of class 'j', 0xE7 or 'd'), a particle or another verb.
        // An adverb other than a question word may stand there too («Она пришла домой?» "Did
        // she come home?"), as it may behind a perfect.
        if (!PlainClauseUpToQuestionMark(context, s.verb + 1, count) &&
            !PlainQuestionRest(context, s.verb - 1))
            continue;
        const char *doForm = lexical->form == 3 ? "did" : lexical->form == 2 ? "does" : "do";
        AddAuxiliaryBeforeSubject(context, s, doForm);
        if (thirdSingular) {
            char base[rupair::kVariantTextLength + 1];
            GenerateWordForm(context, lexical->text.data(), lexical->paradigm, 1, base);
            rupair::CopyString(base, lexical->text.data(), rupair::kVariantTextLength);
            lexical->paradigm = kFixedTextParadigm;
            lexical->form = 0;
        } else {
            lexical->form = 1;
        }
    }
}

namespace {

// «буду», «будешь», «будет» …: the auxiliary of the future, whose English is "will".
bool IsFutureAuxiliary(const WordNode &node) {
    const ReadingVariant *word = rupair::GetReadingVariant(node, 0, 0);
    return node.codeString[2] == 'f' && node.codeString[5] == 'b' && word != nullptr &&
           word->paradigm == kFixedTextParadigm && std::strcmp(word->text.data(), "will") == 0;
}

} // namespace

void PutModalBeforeSubjectInQuestion(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int start = 1; start + 3 <= count; ++start) {
        if (start > 1 && !IsSentenceEndClass(context.words->Node(start - 1)->codeString[kClassPos]))
            continue;
        WordNode &subject = *context.words->Node(start);
        WordNode &modal = *context.words->Node(start + 1);
        const ReadingVariant *pronoun = rupair::GetReadingVariant(subject, 0, 0);
        if (subject.codeString[0] != 'm' || subject.codeString[rupair::ru::kCase] != '1' ||
            subject.GetCount() != 1 || subject.Reading(0)->GetCount() != 1 || pronoun == nullptr ||
            pronoun->paradigm != kFixedTextParadigm || WordClassOf(modal) != 'v' ||
            (modal.codeString[5] != 'm' && !IsFutureAuxiliary(modal)) || modal.GetCount() != 1 ||
            modal.Reading(0)->GetCount() != 1 ||
            WordClassOf(*context.words->Node(start + 2)) != 'i')
            continue;
        ReadingVariant *word = modal.Reading(0)->Variant(0);
        if (word->paradigm != kFixedTextParadigm || word->text[0] == 0)
            continue;
        // The rest up to the question mark: the infinitive's complements, no question word,
        // particle or further verb.
        if (!PlainClauseUpToQuestionMark(context, start + 3, count))
            continue;
        const std::string text(word->text.data());
        rupair::AddVariantToReading(subject, 0, kFixedTextParadigm, 0, text.c_str(), 0, Markers());
        word->text[0] = 0;
    }
}

void AddBeToWhereQuestion(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int start = 1; start <= count; ++start) {
        const char kPronounOrPossessive = static_cast<char>(platform::oem866("б")[0]);
        // «Я не знаю, где её книга.»: after a comma «где» opens a reported question, which ends
        // the sentence with a full stop and puts its "be" behind the subject ("… where her book
        // is.").
        const bool reported = start > 1 && context.words->Node(start - 1)->codeString[0] == ',';
        if (start > 1 && !reported &&
            !IsSentenceEndClass(context.words->Node(start - 1)->codeString[kClassPos]))
            continue;
        WordNode &where = *context.words->Node(start);
        const ReadingVariant *first = rupair::GetReadingVariant(where, 0, 0);
        if (where.GetCount() != 1 || where.Reading(0)->GetCount() != 1 || first == nullptr ||
            first->paradigm != kFixedTextParadigm ||
            (std::strcmp(first->text.data(), "where") != 0 &&
             std::strcmp(first->text.data(), "how much") != 0))
            continue;
        // «Где находится вокзал?»: «находиться», whose English is "be", may stand between.
        WordNode *located = nullptr;
        if (start + 1 <= count) {
            WordNode &next = *context.words->Node(start + 1);
            // A past "be" («Где был брат?») is a verb of its own, not a word of place.
            if (WordClassOf(next) == 'v' && next.GetCount() == 1 &&
                next.Reading(0)->GetCount() == 1 && FirstVariantIsBe(next) &&
                next.Reading(0)->Variant(0)->form != 4 && next.Reading(0)->Variant(0)->form != 5)
                located = &next;
        }
        // The words up to the question mark: a noun group or a pronoun, nothing else but a
        // phrase of "for" or "to" behind the noun («билет на поезд» "the ticket for the train",
        // «билет до Москвы» "the ticket to Moscow").
        WordNode *subject = nullptr;
        bool fixedAttribute = false;
        int end = located != nullptr ? start + 2 : start + 1;
        for (; end <= count; ++end) {
            const char c = WordClassOf(*context.words->Node(end));
            const ReadingVariant *phrase =
                rupair::GetReadingVariant(*context.words->Node(end), 0, 0);
            if (c == 'd' && subject != nullptr && phrase != nullptr &&
                phrase->paradigm == kFixedTextParadigm &&
                (std::strncmp(phrase->text.data(), "for ", 4) == 0 ||
                 std::strncmp(phrase->text.data(), "to ", 3) == 0))
                continue;
            // «её», «его», «их» ('б' until the sentence walk) before a noun are its possessive.
            const bool possessive = c == kPronounOrPossessive && subject == nullptr &&
                                    end < count &&
                                    WordClassOf(*context.words->Node(end + 1)) == 'n';
            if (c != 'n' && c != 'm' && c != 'a' && !possessive)
                break;
            if (subject == nullptr && c != 'a' && !possessive)
                subject = context.words->Node(end);
            fixedAttribute = fixedAttribute || possessive;
            const WordNode &word = *context.words->Node(end);
            const ReadingVariant *english = rupair::GetReadingVariant(word, 0, 0);
            if (subject == nullptr &&
                (word.codeString[4] == 't' ||
                 (word.codeString[4] != 'z' &&
                  (english == nullptr || english->paradigm == kFixedTextParadigm))))
                fixedAttribute = true;
        }
        // A form whose case letter 'i' also reads as the genitive singular («собаки») leaves
        // the English number to the synthesis, which may take the singular: no "be" then.
        if (subject == nullptr || subject->codeString[rupair::ru::kCase] == 'i' || end > count ||
            context.words->Node(end)->codeString[kClassPos] != (reported ? '.' : '?') ||
            (reported && std::strcmp(first->text.data(), "where") != 0))
            continue;
        // A negative pronoun before («Никто не знает, где она.») makes the clause analysis read
        // the two clauses as one, which a "be" inside would not mend.
        bool negative = false;
        for (int k = start - 1; reported && k >= 1 && !negative; --k) {
            const WordNode &before = *context.words->Node(k);
            if (IsSentenceEndClass(WordClassOf(before)))
                break;
            negative = before.codeString[rupair::ru::kGroupParticle] == 'o';
        }
        // A personal pronoun alone there, or a noun alone or after possessives and
        // demonstratives, becomes fixed text with its "be" ("she is", "the brother is"), so that
        // no nominative is left for the clause analysis to join to the clause before: "Nobody
        // knows where she is.", "Nobody knows where my brother is."
        if (negative) {
            const ReadingVariant *noun = rupair::GetReadingVariant(*subject, 0, 0);
            if (WordClassOf(*subject) == 'n' && subject == context.words->Node(end - 1) &&
                subject->GetCount() == 1 && subject->Reading(0)->GetCount() == 1 &&
                noun != nullptr) {
                bool fixedOnly = true;
                for (int k = start + 1; k < end - 1; ++k) {
                    const WordNode &attribute = *context.words->Node(k);
                    const ReadingVariant *text = rupair::GetReadingVariant(attribute, 0, 0);
                    fixedOnly = fixedOnly && attribute.codeString[4] == 't' && text != nullptr &&
                                text->paradigm == kFixedTextParadigm;
                }
                if (fixedOnly) {
                    // A name's English is fixed text of its own.
                    char form[rupair::kVariantTextLength + 1];
                    if (noun->paradigm == kFixedTextParadigm)
                        rupair::CopyString(noun->text.data(), form, rupair::kVariantTextLength);
                    else
                        GenerateWordForm(context, noun->text.data(), noun->paradigm,
                                         std::strcmp(BeFormFor(*subject), "are") == 0 ? 2 : 1,
                                         form);
                    // A noun alone is a known one, "the", unless it takes no article (a name).
                    const bool alone = subject == context.words->Node(start + 1);
                    const std::string text =
                        (alone && subject->codeString[rupair::ru::noun::kArticle] != 't' ? "the "
                                                                                         : "") +
                        std::string(form) + " " + BeFormFor(*subject);
                    for (int k = start + 1; k < end; ++k) {
                        WordNode &word = *context.words->Node(k);
                        ReadingVariant &english = *word.Reading(0)->Variant(0);
                        if (k == end - 1) {
                            english.paradigm = kFixedTextParadigm;
                            english.form = 0;
                            rupair::CopyString(text.c_str(), english.text.data(),
                                               rupair::kVariantTextLength);
                        }
                        word.codeString.fill('0');
                        word.codeString[0] = 'd';
                        word.codeString[kClassPos] = 'd';
                    }
                }
            }
            if (subject->codeString[0] == 'm' && end == start + 2 && subject->GetCount() == 1) {
                const char person = subject->codeString[rupair::ru::noun::kPerson];
                const char number = subject->codeString[rupair::ru::kGender];
                const std::string pronoun = person == '1'   ? (number == 'p' ? "we" : "I")
                                            : person == '2' ? "you"
                                            : number == 'p' ? "they"
                                            : number == 'f' ? "she"
                                            : number == 'n' ? "it"
                                                            : "he";
                const std::string text = pronoun + " " + BeFormFor(*subject);
                ReadingVariant &english = *subject->Reading(0)->Variant(0);
                english.paradigm = kFixedTextParadigm;
                english.form = 0;
                rupair::CopyString(text.c_str(), english.text.data(), rupair::kVariantTextLength);
                subject->codeString.fill('0');
                subject->codeString[0] = 'd';
                subject->codeString[kClassPos] = 'd';
            }
            continue;
        }
        if (reported)
            rupair::AddVariantToReading(*context.words->Node(end - 1), 0, kFixedTextParadigm, 0,
                                        BeFormFor(*subject), 1, Markers());
        else
            rupair::AddVariantToReading(where, 0, kFixedTextParadigm, 0, BeFormFor(*subject), 1,
                                        Markers());
        // «находится» says nothing that "is" does not: it becomes an empty adverb, so that the
        // question keeps the order of a sentence without a verb.
        if (located != nullptr) {
            ReadingVariant &be = *located->Reading(0)->Variant(0);
            be.paradigm = kFixedTextParadigm;
            be.form = 0;
            be.text[0] = 0;
            located->codeString.fill('0');
            located->codeString[0] = 'd';
            located->codeString[kClassPos] = 'd';
        }
        // The thing asked for is a known one: "Where is the station?". A name or another noun
        // without an article ('t' at code position 10) takes none, and neither does a group
        // whose attribute has a fixed English word ("my", "this", "every").
        if (WordClassOf(*subject) == 'n' && !fixedAttribute &&
            subject->codeString[rupair::ru::noun::kArticle] != 't')
            rupair::AddVariantToReading(where, 0, kFixedTextParadigm, 0, "the", 1, Markers());
    }
}

void UseSimplePastOfPerfective(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    bool past = false;
    bool perfect = false;
    for (int w = 1; w <= count; ++w) {
        const WordNode &word = *context.words->Node(w);
        // The particle «бы» ('u' at code position 6) makes the perfect the conditional: "would have
        // bought".
        if (WordClassOf(word) == 'j' && word.codeString[rupair::ru::kGroupParticle] == 'u')
            return;
        // A finished time wins: "They already arrived three days ago." Once one is found, what
        // asks for the perfect no longer counts.
        if (past)
            continue;
        const std::string_view text = FixedFirstText(word);
        if (text.empty())
            continue;
        past = NamesPastTime(text);
        perfect = perfect || (!past && AsksForPerfect(text));
    }
    if (perfect && !past)
        return;
    const std::int16_t have = static_cast<std::int16_t>(VerbBase() + kHaveOffset);
    for (int w = 1; w <= count; ++w) {
        WordNode &node = *context.words->Node(w);
        for (int r = 0; r < node.GetCount(); ++r) {
            WordReading *reading = node.Reading(r);
            const ReadingVariant *first = reading->GetCount() > 1 ? reading->Variant(0) : nullptr;
            if (first == nullptr || first->paradigm != have ||
                std::strcmp(first->text.data(), kHaveStem) != 0)
                continue;
            ReadingVariant *verb = reading->Variant(1);
            const std::int16_t form =
                verb->form > kReflexiveFormLow
                    ? static_cast<std::int16_t>(verb->form - kReflexiveFormLow)
                    : verb->form;
            if (!IsEnglishVerbParadigm(verb->paradigm) || form != 4)
                continue;
            verb->form = static_cast<std::int16_t>(verb->form - 1);
            reading->DeleteAt(0);
        }
    }
}

} // namespace rexlat

namespace rexlat {

namespace {

// The dictionary's phrase of «болит» and a part of the body, of two translations: the pain one
// has ("a stomach ache") and the part that hurts ("the stomach hurts").
bool IsPainPhrase(const WordNode &word) {
    static constexpr auto kHurts = platform::oem866("болит ");
    if (WordClassOf(word) != 'd' || word.GetCount() != 2)
        return false;
    const ReadingVariant *pain = rupair::GetReadingVariant(word, 0, 0);
    return pain != nullptr && pain->paradigm == kFixedTextParadigm &&
           std::string_view(word.tokenText.data()).starts_with(kHurts.view());
}

} // namespace

void AddHaveToVerblessPossession(TranslationContext &context) {
    if (!context.words)
        return;
    int count = context.words->GetCount();
    static constexpr auto kU = platform::oem866("у");
    static constexpr auto kCapitalU = platform::oem866("У");
    static constexpr auto kHave = platform::oem866("есть");
    for (int start = 1; start < count; ++start) {
        // Time words may open the sentence («Сегодня у брата новая машина.»).
        int before = start - 1;
        while (before >= 1 && WordClassOf(*context.words->Node(before)) == 'j')
            --before;
        if (before >= 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(before))))
            continue;
        if (!TokenIs(*context.words->Node(start), kU.data(), kCapitalU.data()))
            continue;
        // The owner: a pronoun or a noun, behind the attributes of its group («моего друга»);
        // a nominative there is no owner of «у».
        int owner = start + 1;
        while (owner < count && WordClassOf(*context.words->Node(owner)) == 'a')
            ++owner;
        const WordNode &ownerNode = *context.words->Node(owner);
        const char ownerClass = WordClassOf(ownerNode);
        if ((ownerClass != 'n' && ownerClass != 'm') ||
            ownerNode.codeString[rupair::ru::kCase] == '1')
            continue;
        // Up to the sentence end a noun group alone: nouns, adjectives, numerals and
        // conjunctions, no verb, adverb, preposition or comma, and at least one word. «много»
        // or «мало» may open it («У меня много книг.»).
        static constexpr auto kMuch = platform::oem866("много");
        static constexpr auto kLittle = platform::oem866("мало");
        WordNode &first = *context.words->Node(owner + 1);
        // «У брата болит живот.»: the dictionary's phrase of «болит» and the part of the body is
        // the pain the owner has ("The brother has a stomach ache."): a noun of fixed text.
        if (owner + 2 <= count && IsPainPhrase(first)) {
            first.DeleteAt(1);
            first.codeString.fill('0');
            first.codeString[0] = 'n';
            first.codeString[rupair::ru::kCase] = '1';
            first.codeString[rupair::ru::kGender] = 'm';
            first.codeString[rupair::ru::noun::kMass] = 'q';
            first.codeString[kClassPos] = 'n';
        }
        const bool quantity = owner + 2 <= count && WordClassOf(first) == 'd' &&
                              (TokenIs(first, kMuch.data(), kMuch.data()) ||
                               TokenIs(first, kLittle.data(), kLittle.data()));
        int end = quantity ? owner + 2 : owner + 1;
        for (; end <= count; ++end) {
            const char c = WordClassOf(*context.words->Node(end));
            if (c != 'n' && c != 'a' && c != 'h' && c != 'c')
                break;
        }
        // The group starts and ends with a word of its own: «У меня и брата …» has two owners.
        if (end == owner + 1 || (quantity && end == owner + 2) || end > count ||
            WordClassOf(*context.words->Node(owner + 1)) == 'c' ||
            WordClassOf(*context.words->Node(end - 1)) == 'c')
            continue;
        const char last = WordClassOf(*context.words->Node(end));
        if (last != '.' && last != '!')
            continue;
        std::unique_ptr<WordNode> have =
            NodeOfDictionaryWord(context, kHave.data(), ownerNode.GetEndPosition());
        if (!have)
            return;
        rupair::CopyString(kHave.data(), have->tokenText.data(), rupair::kWordTextLength);
        if (context.words->InsertItem(static_cast<std::int16_t>(owner + 1), have.get()) == 0)
            return;
        have.release();
        // The sentence end moved one on; the next sentence of the chunk starts behind it.
        start = end + 1;
        count = context.words->GetCount();
    }
    // Without an owner the part of the body hurts: «Болит живот.» "The stomach hurts."
    for (int w = 1; w <= count; ++w)
        if (WordNode &word = *context.words->Node(w); IsPainPhrase(word))
            word.DeleteAt(0);
}

void AddSubjectAfterThat(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kThat = platform::oem866("что");
    static constexpr auto kHe = platform::oem866("он");
    static constexpr auto kShe = platform::oem866("она");
    static constexpr auto kThey = platform::oem866("они");
    const char kThatClass = static_cast<char>(platform::oem866("ч")[0]);
    const char kPersonKind = static_cast<char>(platform::oem866("ч")[0]);
    // The forms of «сказать», «говорить», «думать», «подумать», «обещать», «пообещать»,
    // «ответить», «написать», «решить» begin so.
    static constexpr auto kSaid = platform::oem866("сказа");
    static constexpr auto kSays = platform::oem866("говор");
    static constexpr auto kThinks = platform::oem866("дума");
    static constexpr auto kThought = platform::oem866("подума");
    static constexpr auto kPromises = platform::oem866("обеща");
    static constexpr auto kPromised = platform::oem866("пообеща");
    static constexpr auto kAnswered = platform::oem866("ответи");
    static constexpr auto kWrote = platform::oem866("написа");
    static constexpr auto kDecided = platform::oem866("реши");
    static constexpr std::string_view kSayingStems[] = {
        kSaid.view(),     kSays.view(),     kThinks.view(), kThought.view(), kPromises.view(),
        kPromised.view(), kAnswered.view(), kWrote.view(),  kDecided.view(),
    };
    int count = context.words->GetCount();
    for (int w = 3; w < count; ++w) {
        const WordNode &that = *context.words->Node(w);
        if (WordClassOf(that) != kThatClass ||
            std::string_view(that.tokenText.data()) != kThat.view() ||
            WordClassOf(*context.words->Node(w - 1)) != ',')
            continue;
        // The subject of the clause before the comma: a pronoun of the third person or a noun
        // of a person, in the nominative, and no other nominative there; and a verb of saying,
        // thinking or promising, after which «что» is "that" («Он знает, что лежит на столе.»
        // asks "what").
        const WordNode *subject = nullptr;
        int nominatives = 0;
        bool saying = false;
        for (int k = w - 2; k >= 1; --k) {
            const WordNode &word = *context.words->Node(k);
            const char c = WordClassOf(word);
            if (IsSentenceEndClass(c) || c == ',')
                break;
            if ((c == 'm' || c == 'n') && word.codeString[rupair::ru::kCase] == '1') {
                ++nominatives;
                subject = &word;
            }
            const std::string_view token(word.tokenText.data());
            for (const std::string_view stem : kSayingStems)
                saying = saying || (c == 'v' && token.starts_with(stem));
        }
        if (nominatives != 1 || !saying || w + 1 > count)
            continue;
        const bool pronoun = WordClassOf(*subject) == 'm';
        if ((pronoun && subject->codeString[rupair::ru::noun::kPerson] != '3') ||
            (!pronoun && subject->codeString[rupair::ru::noun::kKind] != kPersonKind &&
             subject->codeString[4] != 'p'))
            continue;
        const char gender = subject->codeString[rupair::ru::kGender];
        const bool plural = gender == 'p';
        // Right behind «что» a verb of the third person that agrees with that subject: the
        // present or future in its number, the past in its gender or number.
        const WordNode &verb = *context.words->Node(w + 1);
        const char *code = verb.codeString.data();
        if (WordClassOf(verb) != 'v' || (code[1] != '3' && code[1] != '0'))
            continue;
        const bool agrees = code[2] == 'p' ? (plural ? code[3] == 'p' : code[3] == gender)
                                           : code[1] == '3' && code[3] == (plural ? 'p' : 'e');
        if (!agrees || (code[2] != 'p' && code[2] != 'r' && code[2] != 'f'))
            continue;
        const char *word = plural ? kThey.data() : gender == 'f' ? kShe.data() : kHe.data();
        std::unique_ptr<WordNode> he = NodeOfDictionaryWord(context, word, that.GetEndPosition());
        if (!he)
            return;
        rupair::CopyString(word, he->tokenText.data(), rupair::kWordTextLength);
        if (context.words->InsertItem(static_cast<std::int16_t>(w + 1), he.get()) == 0)
            return;
        he.release();
        count = context.words->GetCount();
        w += 2;
    }
}

} // namespace rexlat

namespace rexlat {

namespace {

// The English possessive of a nominative subject pronoun or noun, null for any other word.
// A noun whose nominative and accusative are one form ('v', or 'ф' of a neuter: «дочь»,
// «мать») counts as a nominative right before its verb ("The daughter cleans her room.").
const char *PossessiveOfSubject(const WordNode &word, const WordNode *next = nullptr) {
    const char c = WordClassOf(word);
    static constexpr char kNeuterNominative = static_cast<char>(platform::oem866("ф")[0]);
    const char letter = word.codeString[rupair::ru::kCase];
    const bool beforeVerb = next != nullptr && c == 'n' && WordClassOf(*next) == 'v' &&
                            (letter == 'v' || letter == kNeuterNominative);
    if ((c != 'm' && c != 'n') || (letter != '1' && !beforeVerb))
        return nullptr;
    const char gender = word.codeString[rupair::ru::kGender];
    if (c == 'm') {
        const char person = word.codeString[rupair::ru::noun::kPerson];
        if (person == '1')
            return gender == 'p' ? "our" : "my";
        if (person == '2')
            return "your";
    }
    return gender == 'p' ? "their" : gender == 'f' ? "her" : gender == 'n' ? "its" : "his";
}

} // namespace

void ChooseReflexivePossessive(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int w = 1; w <= count; ++w) {
        WordNode &word = *context.words->Node(w);
        if (word.GetCount() != 1 || word.Reading(0)->GetCount() != 1)
            continue;
        ReadingVariant &own = *word.Reading(0)->Variant(0);
        if (own.paradigm != kFixedTextParadigm || std::strcmp(own.text.data(), "one's") != 0)
            continue;
        // The nearest subject before it in the sentence: a nominative pronoun or noun, or the
        // "you" of an imperative ('f' at code position 1: «Покажи мне свою комнату.» "Show me
        // your room.").
        for (int k = w - 1; k >= 1; --k) {
            const WordNode &before = *context.words->Node(k);
            if (IsSentenceEndClass(WordClassOf(before)))
                break;
            const char *possessive = PossessiveOfSubject(before, context.words->Node(k + 1));
            if (possessive == nullptr && WordClassOf(before) == 'v' &&
                before.codeString[rupair::ru::kCase] == 'f')
                possessive = "your";
            if (possessive != nullptr) {
                rupair::CopyString(possessive, own.text.data(), rupair::kVariantTextLength);
                break;
            }
        }
    }
}

} // namespace rexlat

namespace rexlat {

namespace {

// A noun of a length of time by its English word ("year", "hour" …).
bool IsTimeLengthNoun(const WordNode &node) {
    static constexpr std::string_view kLengths[] = {"year", "month", "week",
                                                    "day",  "hour",  "minute"};
    const ReadingVariant *first = rupair::GetReadingVariant(node, 0, 0);
    if (WordClassOf(node) != 'n' || first == nullptr || first->paradigm == kFixedTextParadigm)
        return false;
    const std::string_view text(first->text.data());
    return std::find(std::begin(kLengths), std::end(kLengths), text) != std::end(kLengths);
}

} // namespace

void UseAgoAfterTimeLength(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int w = 2; w <= count; ++w) {
        WordNode &node = *context.words->Node(w);
        if (WordClassOf(node) != 'd' || node.GetCount() != 1 || node.Reading(0)->GetCount() != 1 ||
            !IsTimeLengthNoun(*context.words->Node(w - 1)))
            continue;
        ReadingVariant &back = *node.Reading(0)->Variant(0);
        if (back.paradigm == kFixedTextParadigm && std::strcmp(back.text.data(), "back") == 0)
            rupair::CopyString("ago", back.text.data(), rupair::kVariantTextLength);
    }
}

void AddForToDuration(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    const std::int16_t be = BeParadigm();
    const std::int16_t have = static_cast<std::int16_t>(VerbBase() + kHaveOffset);
    for (int w = 2; w < count; ++w) {
        WordNode &numeral = *context.words->Node(w);
        if (WordClassOf(numeral) != 'a' || numeral.codeString[rupair::ru::kKind] != 'h' ||
            numeral.GetCount() != 1 || !IsTimeLengthNoun(*context.words->Node(w + 1)))
            continue;
        // «три года назад» is "three years ago"; a preposition before the numeral has its
        // own English ("in two years", "for three days").
        const char before = WordClassOf(*context.words->Node(w - 1));
        const ReadingVariant *after =
            w + 2 <= count ? rupair::GetReadingVariant(*context.words->Node(w + 2), 0, 0) : nullptr;
        if (before == 'p' || (after != nullptr && (std::strcmp(after->text.data(), "back") == 0 ||
                                                   std::strcmp(after->text.data(), "ago") == 0)))
            continue;
        // The verb of the clause before it; a duration names how long its act lasts.
        int v = w - 1;
        while (v >= 1 && WordClassOf(*context.words->Node(v)) != 'v' &&
               !IsSentenceEndClass(WordClassOf(*context.words->Node(v))) &&
               WordClassOf(*context.words->Node(v)) != ',')
            --v;
        if (v < 1 || WordClassOf(*context.words->Node(v)) != 'v')
            continue;
        // A verb whose object takes an English preposition («ждать» "wait for") puts it before
        // the duration itself when no object stands between them ("I wait for five minutes.").
        // The preposition of an instrumental («работать врачом» "work as a doctor") is not the
        // duration's, which is an accusative ("She worked at school for three years.").
        bool object = false;
        for (int k = v + 1; k < w; ++k)
            object = object || WordClassOf(*context.words->Node(k)) == 'n' ||
                     WordClassOf(*context.words->Node(k)) == 'm';
        const auto &verbCode = context.words->Node(v)->codeString;
        const char preposition = verbCode[rupair::ru::verb::kObjectPreposition];
        if (!object && preposition != '0' && preposition != ' ' &&
            verbCode[rupair::ru::verb::kGovernedCase] != '5')
            continue;
        rupair::AddVariantToReading(numeral, 0, kFixedTextParadigm, 0, "for", 0, Markers());
        // A present that lasts up to now is the English perfect: «Они живут здесь десять лет.»
        // "They have lived here for ten years."
        WordNode &verb = *context.words->Node(v);
        if (verb.GetCount() != 1 || verb.Reading(0)->GetCount() != 1)
            continue;
        ReadingVariant *lexical = verb.Reading(0)->Variant(0);
        if (!IsEnglishVerbParadigm(lexical->paradigm) || lexical->paradigm == be ||
            lexical->paradigm == have || lexical->text[0] == 0 ||
            (lexical->form != 1 && lexical->form != 2))
            continue;
        lexical->form = 4;
        rupair::AddVariantToReading(verb, 0, have, 2, kHaveStem, 0, Markers());
    }
}

} // namespace rexlat

namespace rexlat {

void UseProgressiveWithNow(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    bool now = false;
    for (int w = 1; w <= count && !now; ++w) {
        const WordNode &node = *context.words->Node(w);
        const ReadingVariant *first = rupair::GetReadingVariant(node, 0, 0);
        now = IsClauseEndTimeWord(node) && first != nullptr &&
              std::strcmp(first->text.data(), "now") == 0;
    }
    // «Куда ты идёшь?»: a question of «куда» asks where a motion in progress goes ("Where are
    // you going?"); there only a verb of motion ('r' at code position 8) takes the progressive.
    static constexpr auto kWhither = platform::oem866("куда");
    static constexpr auto kCapitalWhither = platform::oem866("Куда");
    bool whither = false;
    for (int w = 1; w <= count && !now && !whither; ++w) {
        const WordNode &node = *context.words->Node(w);
        whither = (w == 1 || IsSentenceEndClass(WordClassOf(*context.words->Node(w - 1)))) &&
                  TokenIs(node, kWhither.data(), kCapitalWhither.data());
    }
    if (!now && !whither)
        return;
    // Verbs of a state take no progressive ("I know it now."), by their English base form.
    static constexpr std::string_view kStates[] = {
        "know",       "love",   "like",     "want",    "see",  "hear", "need",
        "understand", "belong", "remember", "believe", "hate", "mean", "prefer",
        "seem",       "cost",   "contain",  "agree",   "wish", "own"};
    const std::int16_t be = BeParadigm();
    const std::int16_t have = static_cast<std::int16_t>(VerbBase() + kHaveOffset);
    bool subject = false; // a nominative before the verb: no imperative («Смотри сейчас.»)
    for (int w = 1; w <= count; ++w) {
        WordNode &verb = *context.words->Node(w);
        if (IsSentenceEndClass(WordClassOf(verb)))
            subject = false;
        subject = subject || PossessiveOfSubject(verb) != nullptr;
        if (!subject || WordClassOf(verb) != 'v' || verb.GetCount() != 1 ||
            verb.Reading(0)->GetCount() != 1 || verb.codeString[2] != 'r' ||
            (!now && verb.codeString[8] != 'r'))
            continue;
        ReadingVariant *lexical = verb.Reading(0)->Variant(0);
        // "go" has its whole word in the endings of its paradigm and an empty stem.
        if (!IsEnglishVerbParadigm(lexical->paradigm) || lexical->paradigm == be ||
            lexical->paradigm == have || (lexical->text[0] == 0 && now) ||
            (lexical->form != 1 && lexical->form != 2))
            continue;
        char base[rupair::kVariantTextLength + 1];
        GenerateWordForm(context, lexical->text.data(), lexical->paradigm, 1, base);
        if (base[0] == 0 || std::find(std::begin(kStates), std::end(kStates),
                                      std::string_view(base)) != std::end(kStates))
            continue;
        lexical->form = 5;
        rupair::AddVariantToReading(verb, 0, be, 2, "", 0, Markers());
    }
}

void SpeakLanguageWithoutIn(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr std::string_view kLanguages[] = {"in English", "in Russian", "in French",
                                                      "in German", "in Spanish"};
    const int count = context.words->GetCount();
    for (int w = 1; w < count; ++w) {
        const WordNode &verb = *context.words->Node(w);
        const ReadingVariant *speak = rupair::GetReadingVariant(verb, 0, 0);
        if (WordClassOf(verb) != 'v' || speak == nullptr || speak->paradigm <= VerbBase() ||
            speak->paradigm >= kFixedTextParadigm || std::strcmp(speak->text.data(), "sp") != 0)
            continue;
        WordNode &language = *context.words->Node(w + 1);
        ReadingVariant *english = language.GetCount() == 1 && language.Reading(0)->GetCount() == 1
                                      ? language.Reading(0)->Variant(0)
                                      : nullptr;
        if (WordClassOf(language) != 'd' || english == nullptr ||
            english->paradigm != kFixedTextParadigm ||
            std::find(std::begin(kLanguages), std::end(kLanguages),
                      std::string_view(english->text.data())) == std::end(kLanguages))
            continue;
        const std::string name(english->text.data() + 3);
        rupair::CopyString(name.c_str(), english->text.data(), rupair::kVariantTextLength);
    }
}

} // namespace rexlat

namespace rexlat {

void MoveAnyMoreBehindClause(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    const auto classAt = [&](int w) { return WordClassOf(*context.words->Node(w)); };
    const auto endsClause = [&](int w) {
        return std::string_view(".?!,;:c").find(classAt(w)) != std::string_view::npos;
    };
    for (int w = 1; w < count; ++w) {
        const ReadingVariant *english = rupair::GetReadingVariant(*context.words->Node(w), 0, 0);
        // "yet" of «ещё не» goes there as well ("She has not come yet.").
        if (classAt(w) != 'd' || english == nullptr || english->paradigm != kFixedTextParadigm ||
            (std::strcmp(english->text.data(), "any more") != 0 &&
             std::strcmp(english->text.data(), "yet") != 0))
            continue;
        int end = w + 1;
        bool verb = w > 1 && classAt(w - 1) == 'v';
        for (; end <= count && !endsClause(end); ++end)
            verb = verb || classAt(end) == 'v';
        // Without a clause end or a verb of its own the word keeps its place.
        if (end > count || !verb)
            continue;
        for (int k = w; k + 1 < end; ++k)
            context.words->SwapItems(static_cast<std::int16_t>(k),
                                     static_cast<std::int16_t>(k + 1));
        w = end;
    }
}

} // namespace rexlat

namespace rexlat {

void ChoosePlaceOrDirection(TranslationContext &context) {
    if (!context.words)
        return;
    const char kPlaceClass = static_cast<char>(platform::oem866("г")[0]);
    const int count = context.words->GetCount();
    for (int w = 1; w <= count; ++w) {
        WordNode &phrase = *context.words->Node(w);
        const ReadingVariant *direction = rupair::GetReadingVariant(phrase, 1, 0);
        if (WordClassOf(phrase) != kPlaceClass || phrase.GetCount() != 2 || direction == nullptr ||
            direction->paradigm != kFixedTextParadigm ||
            std::strncmp(direction->text.data(), "to ", 3) != 0)
            continue;
        // The verb of its clause before it: a verb of motion has 'r' at code position 8.
        bool motion = false;
        for (int v = w - 1; v >= 1; --v) {
            const WordNode &before = *context.words->Node(v);
            const char c = WordClassOf(before);
            if (IsSentenceEndClass(c) || c == ',')
                break;
            if (c == 'v' || c == 'i') {
                motion = before.codeString[8] == 'r';
                break;
            }
        }
        phrase.DeleteAt(motion ? 0 : 1);
    }
}

} // namespace rexlat

namespace rexlat {

namespace {

// A reading whose last variant is an active English verb (no reflexive translation).
bool IsActiveVerbReading(const WordReading *reading) {
    const ReadingVariant *verb = reading != nullptr && reading->GetCount() > 0
                                     ? reading->Variant(reading->GetCount() - 1)
                                     : nullptr;
    return verb != nullptr && IsEnglishVerbParadigm(verb->paradigm) &&
           verb->form < kReflexiveFormLow;
}

} // namespace

void ChooseCostBeforePrice(TranslationContext &context) {
    if (!context.words)
        return;
    // The English of the units of money a price names.
    static constexpr std::string_view kMoney[] = {"rouble", "dollar", "euro", "kopeck", "pound"};
    const int count = context.words->GetCount();
    for (int w = 1; w <= count; ++w) {
        WordNode &verb = *context.words->Node(w);
        const WordReading *second = verb.GetCount() == 2 ? verb.Reading(1) : nullptr;
        if (WordClassOf(verb) != 'v' || !IsActiveVerbReading(verb.Reading(0)) ||
            !IsActiveVerbReading(second) ||
            std::strcmp(second->Variant(second->GetCount() - 1)->text.data(), "cost") != 0)
            continue;
        // The price: numerals («двести», «три тысячи») or a number of digits («200», class 'h')
        // and the noun of a unit of money.
        int k = w + 1;
        while (k <= count && (WordClassOf(*context.words->Node(k)) == 'a' ||
                              WordClassOf(*context.words->Node(k)) == 'h'))
            ++k;
        const ReadingVariant *unit =
            k > w + 1 && k <= count && WordClassOf(*context.words->Node(k)) == 'n'
                ? rupair::GetReadingVariant(*context.words->Node(k), 0, 0)
                : nullptr;
        bool price = false;
        for (std::string_view money : kMoney)
            price = price || (unit != nullptr && money == unit->text.data());
        verb.DeleteAt(price ? 0 : 1);
    }
}

void ChooseVerbByPersonObject(TranslationContext &context) {
    if (!context.words)
        return;
    const char kPerson = static_cast<char>(platform::oem866("ч")[0]);
    const char kPronounOrPossessive = static_cast<char>(platform::oem866("б")[0]);
    const int count = context.words->GetCount();
    for (int w = 1; w <= count; ++w) {
        WordNode &verb = *context.words->Node(w);
        if (WordClassOf(verb) != 'v' || verb.GetCount() != 2 ||
            !IsActiveVerbReading(verb.Reading(0)) || !IsActiveVerbReading(verb.Reading(1)))
            continue;
        // The object: the first word behind the verb that is no attribute («мою маму») or
        // adverb; a pronoun right before a noun is its possessive («его книги»).
        int k = w + 1;
        while (k <= count && (WordClassOf(*context.words->Node(k)) == 'a' ||
                              WordClassOf(*context.words->Node(k)) == 'd'))
            ++k;
        // «его», «её», «их» ('б' at code position 27 until the sentence walk) are the pronoun or
        // the possessive.
        const auto pronoun = [&](int at) {
            const char c = WordClassOf(*context.words->Node(at));
            return c == 'm' || c == kPronounOrPossessive;
        };
        if (k < count && pronoun(k) && WordClassOf(*context.words->Node(k + 1)) == 'n')
            ++k;
        bool person = false;
        if (k <= count) {
            const WordNode &object = *context.words->Node(k);
            const char c = WordClassOf(object);
            if (pronoun(k))
                person = object.codeString[rupair::ru::kCase] != '1';
            else if (c == 'n')
                person = object.codeString[rupair::ru::noun::kKind] == kPerson;
        }
        verb.DeleteAt(person ? 0 : 1);
    }
}

void DativePronounBeforeObject(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int w = 2; w + 1 <= count; ++w) {
        WordNode &pronoun = *context.words->Node(w);
        if (WordClassOf(pronoun) != 'm' || pronoun.codeString[rupair::ru::kCase] != '3' ||
            WordClassOf(*context.words->Node(w - 1)) != 'v')
            continue;
        // The direct object behind it: a noun in the accusative, after its attributes, or a
        // noun of one form for every case («меню»).
        int k = w + 1;
        while (k <= count && WordClassOf(*context.words->Node(k)) == 'a')
            ++k;
        if (k > count || WordClassOf(*context.words->Node(k)) != 'n')
            continue;
        // 'v' reads as nominative or accusative, 'ф' (a neuter noun: «платье») as nominative,
        // accusative or prepositional.
        static constexpr char kNeuterNominative = static_cast<char>(platform::oem866("ф")[0]);
        char &object = context.words->Node(k)->codeString[rupair::ru::kCase];
        const bool accusativeVerb =
            context.words->Node(w - 1)->codeString[rupair::ru::kGovernment] == '4';
        // 'q' for the number is a form that reads as the genitive singular and the nominative
        // or accusative plural («таблетки», «книги», «фотографии», whose case letter is one of
        // several cases, no single digit): after a verb that governs the accusative it is the
        // plural object ("The doctor gave me pills."); elsewhere it may be a genitive.
        const bool pluralObject = (object < '1' || object > '6') && accusativeVerb &&
                                  context.words->Node(k)->codeString[rupair::ru::kGender] == 'q';
        if (object != '4' && object != 'v' && object != '0' && object != kNeuterNominative &&
            !pluralObject)
            continue;
        pronoun.codeString[rupair::ru::kCase] = 'g';
        // Such a form is the object of a verb that governs the accusative; as a nominative the
        // clause rules would not take it for the direct object, and the pronoun would keep its
        // "to" ("She bought me a dress.").
        if ((object == 'v' || object == kNeuterNominative || pluralObject) && accusativeVerb)
            object = '4';
        // A plural one; a mass noun ('q' at code position 7, «воды» "water") stays singular.
        WordNode &objectWord = *context.words->Node(k);
        if (pluralObject && objectWord.codeString[rupair::ru::noun::kMass] != 'q')
            objectWord.codeString[rupair::ru::kGender] = 'p';
    }
}

} // namespace rexlat
