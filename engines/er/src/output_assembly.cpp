#include "output_assembly.h"
#include "code_positions.h"

#include "data_files.h"
#include "tokens.h"
#include "word_forms.h"

#include "rupair/char_class.h"
#include "rupair/chunk_cutter.h"
#include "rupair/strings.h"
#include "rupair/user_marks.h"
#include "tvframe/copied_runs.h"
#include "tvframe/source_spacing.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace erxlat {

namespace {

constexpr int kMaxParts = kItemPairs;
constexpr std::int16_t kMaxFormCode = 1799;
constexpr char kMarkerLetters[] = "xmhdiwzvrps";
constexpr char kSentenceEnds[] = ".?!";
constexpr char kClosingPunctuation[] = "!),:;?]}";
constexpr char kOpeningBrackets[] = "({[";
constexpr char kCapitalSkips[] = "' \"([{<";

struct ClassDefault {
    char classLetter;
    std::int16_t form;
};
constexpr ClassDefault kVerbClassDefaults[] = {{'i', 2}, {'g', 21}};

bool InSet(unsigned char c, const char *set) {
    return c != 0 && std::strchr(set, c) != nullptr;
}

bool IsSentenceEnd(unsigned char c) {
    return InSet(c, kSentenceEnds) || c == kOutsideMark;
}

// Upper-cases the first letter of capitalBuffer from capitalIndex on, past
// quotes, blanks and opening brackets.
void CapitalizeOutputStart(TranslationContext &context) {
    char *buffer = context.output.capitalBuffer.data();
    const int length = static_cast<int>(std::strlen(buffer));
    for (int i = context.output.capitalIndex; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(buffer[i]);
        if (IsCp866QuoteChar(c) != 0 || InSet(c, kCapitalSkips))
            continue;
        buffer[i] = rupair::UpperCaseCp866(buffer[i]);
        context.output.capitalizeNext = 0;
        context.output.capitalIndex = static_cast<std::int16_t>(i + 1);
        return;
    }
}

bool Exists(TranslationContext &context, std::int16_t paradigm, std::int16_t form) {
    char ending[kEndingSize];
    InflectWord(context, ending, paradigm, form);
    return std::strcmp(ending, "&") != 0;
}

bool IsBadForm(TranslationContext &context, std::int16_t paradigm, std::int16_t form) {
    if (form < 1 || form > kMaxFormCode)
        return true;
    char out[kWordFormLength + 1];
    GenerateWordForm(context, "", paradigm, form, out);
    return out[0] == '&';
}

std::int16_t DefaultForm(TranslationContext &context, const SentenceItem &item,
                         std::int16_t paradigm, std::int16_t form) {
    const FlexTables &flex = Tables().flex;
    const std::int16_t verbBase = flex.AdjectiveLast();
    if (paradigm < verbBase)
        return 1;
    if (paradigm >= verbBase + flex.VerbCount())
        return form;
    const char letter = item.code[kCodeClass];
    for (const ClassDefault &row : kVerbClassDefaults)
        if (row.classLetter == letter)
            return row.form;
    if (letter == 'e') {
        if (Exists(context, paradigm, 28))
            return 163;
        return Exists(context, paradigm, 15) ? 73 : 7;
    }
    if (letter == 'v')
        return item.code[kCodeNumber] == 'p' ? 7 : 3;
    return form;
}

void AppendBlanks(TranslationContext &context, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        context.output.Append(' ');
}

struct Part {
    char text[kItemTextLength + 1];
    char separator; // as rewritten for output: ' ', '(', ',', ')' or 0
    char splitBy;   // '&' or '#' as split
    std::int16_t paradigm;
    std::int16_t form;
    char inflected[kItemTextLength + 1];
    bool joinsPrevious; // the second word of a word with a slash inside
};

struct ItemParts {
    Part parts[kMaxParts];
    int count = 0;
};

void StripMarkers(char *text) {
    for (bool again = true; again;) {
        again = false;
        for (int i = 0; text[i] != 0; ++i) {
            const bool atStart = i == 0 || text[i - 1] == '#' || text[i - 1] == ' ';
            if (atStart && InSet(static_cast<unsigned char>(text[i]), kMarkerLetters) &&
                rupair::HasCharClass(text[i + 1],
                                     rupair::kCyrillicSmall | rupair::kCyrillicCapital)) {
                rupair::DeleteChars(text, static_cast<std::int16_t>(i), 1);
                again = true;
                break;
            }
        }
    }
}

void Split(const SentenceItem &item, const char *text, ItemParts &out) {
    out.count = 0;
    int length = 0;
    char buffer[kItemTextLength + 1];
    for (const char *c = text; *c != 0 && out.count < kMaxParts; ++c) {
        if (*c != '&' && *c != '#') {
            if (length < kItemTextLength)
                buffer[length++] = *c;
            continue;
        }
        Part &part = out.parts[out.count];
        buffer[length] = 0;
        std::memcpy(part.text, buffer, length + 1);
        part.separator = *c;
        part.splitBy = *c;
        part.paradigm = item.paradigms[out.count];
        part.form = item.forms[out.count];
        part.inflected[0] = 0;
        part.joinsPrevious = false;
        ++out.count;
        length = 0;
    }
}

// Alternatives as [first part, last part] ranges.
int Alternatives(const ItemParts &parts, int (*ranges)[2]) {
    int n = 0;
    int start = 0;
    for (int k = 0; k < parts.count; ++k)
        if (parts.parts[k].splitBy == '#') {
            ranges[n][0] = start;
            ranges[n][1] = k;
            ++n;
            start = k + 1;
        }
    return n;
}

bool SameAlternative(const ItemParts &parts, const int *a, const int *b) {
    if (a[1] - a[0] != b[1] - b[0])
        return false;
    for (int i = 0; i <= a[1] - a[0]; ++i) {
        const Part &x = parts.parts[a[0] + i];
        const Part &y = parts.parts[b[0] + i];
        if (std::strcmp(x.text, y.text) != 0 || x.paradigm != y.paradigm)
            return false;
    }
    return true;
}

void RemoveDuplicateAlternatives(ItemParts &parts) {
    for (bool again = true; again;) {
        again = false;
        int ranges[kMaxParts][2];
        const int n = Alternatives(parts, ranges);
        for (int j = 1; j < n && !again; ++j)
            for (int i = 0; i < j && !again; ++i)
                if (SameAlternative(parts, ranges[i], ranges[j])) {
                    const int first = ranges[j][0];
                    const int width = ranges[j][1] - first + 1;
                    for (int k = first; k + width < parts.count; ++k)
                        parts.parts[k] = parts.parts[k + width];
                    parts.count -= width;
                    again = true;
                }
    }
}

void AssignSeparators(ItemParts &parts, bool marked) {
    int alternatives = 0;
    for (int k = 0; k < parts.count; ++k) {
        Part &part = parts.parts[k];
        if (part.separator == '&')
            part.separator = ' ';
        if (part.separator != '#')
            continue;
        if (part.text[0] != '@')
            ++alternatives;
        else if (part.text[1] == 0)
            part.separator = 0;
        else
            part.separator = ' ';
    }
    if (parts.count == 1) {
        Part &part = parts.parts[0];
        part.separator = part.text[0] == '@' ? part.separator : ' ';
        if (part.separator == '#')
            part.separator = ' ';
        return;
    }
    if (alternatives <= 1) {
        for (int k = 0; k < parts.count; ++k)
            if (parts.parts[k].separator == '#')
                parts.parts[k].separator = ' ';
        return;
    }
    int seen = 0;
    for (int k = 0; k < parts.count; ++k) {
        Part &part = parts.parts[k];
        if (part.separator != '#')
            continue;
        ++seen;
        part.separator = seen == 1 ? '(' : seen == alternatives ? ')' : ',';
    }
    (void)marked;
}

// A word that stood in quotes or brackets gets them back around its first
// alternative, the one the reader takes as the translation: the opening mark
// in front of the alternative's first word and its partner after its last
// word. A translation that begins with an opening mark of its own only gets
// that mark's partner. Further alternatives (written in brackets after it)
// stay as they are. Where the user's text shows the marks (written), they come
// back as the user wrote them: their kinds and the blanks inside them.
void EncloseFirstAlternative(ItemParts &parts, unsigned char quote,
                             const tvframe::EnclosingMarks &written) {
    if (parts.count == 0 || parts.parts[0].inflected[0] == 0)
        return;
    int last = -1; // the last part of the first alternative that writes anything
    for (int k = 0; k < parts.count; ++k) {
        if (parts.parts[k].inflected[0] != 0)
            last = k;
        if (parts.parts[k].splitBy == '#')
            break;
    }
    Part &first = parts.parts[0];
    int closing = GetClosingQuote(static_cast<unsigned char>(first.inflected[0]));
    if (written.Found()) {
        if (closing != '0')
            rupair::DeleteChars(first.inflected, 0, 1);
        const char opening[3] = {static_cast<char>(written.opening),
                                 written.blankAfterOpening ? ' ' : '\0', 0};
        rupair::ConcatStrings(opening, first.inflected, first.inflected, kItemTextLength);
        const char tail[3] = {
            written.blankBeforeClosing ? ' ' : static_cast<char>(written.closing),
            written.blankBeforeClosing ? static_cast<char>(written.closing) : '\0', 0};
        Part &end = parts.parts[last];
        rupair::ConcatStrings(end.inflected, tail, end.inflected, kItemTextLength);
        return;
    }
    if (closing == '0') {
        const char opening[2] = {static_cast<char>(quote), 0};
        rupair::ConcatStrings(opening, first.inflected, first.inflected, kItemTextLength);
        closing = GetClosingQuote(quote);
        if (closing == '0')
            closing = '"';
    }
    const char tail[2] = {static_cast<char>(closing), 0};
    Part &end = parts.parts[last];
    rupair::ConcatStrings(end.inflected, tail, end.inflected, kItemTextLength);
}

void CapitalizeInPlace(TranslationContext &context, char *text, int from, bool everyLetter) {
    rupair::CopyString(text, context.output.capitalBuffer.data(), kItemTextLength);
    context.output.capitalIndex = static_cast<std::int16_t>(from);
    const std::int16_t keep = context.output.capitalizeNext;
    const int length = static_cast<int>(std::strlen(context.output.capitalBuffer.data()));
    if (everyLetter) {
        while (context.output.capitalIndex < length) {
            const std::int16_t before = context.output.capitalIndex;
            CapitalizeOutputStart(context);
            if (context.output.capitalIndex == before)
                break;
        }
    } else {
        CapitalizeOutputStart(context);
    }
    rupair::CopyString(context.output.capitalBuffer.data(), text, kItemTextLength);
    context.output.capitalizeNext = keep;
}

// Writes the separator after a part. A part that already ends in a blank (the
// ", " put in place of an empty word) gets no second one.
void WriteSeparator(TranslationContext &context, char separator) {
    const bool marked = (context.host.optionWord & kOptionMarkedAlternatives) != 0;
    if (marked && separator == '(')
        context.output.Append("{*", 2);
    else if (marked && separator == ',')
        context.output.Append(";", 1);
    else if (marked && separator == ')')
        context.output.Append("*}", 2);
    else if ((separator == 0 || separator == ' ') && context.output.outputPosition > 0 &&
             context.output.Last() == ' ')
        return;
    else
        context.output.Append(separator == 0 ? " " : &separator, 1);
}

// Takes back the blank after the text written so far (never one of the chunk's leading blanks):
// the next item follows a mark the user wrote without a blank after it.
void JoinToOutput(TranslationContext &context) {
    if (context.output.outputPosition > context.chunk.leadingBlanks && context.output.Last() == ' ')
        --context.output.outputPosition;
}

// A word longer than a token, or a web or e-mail address, that no rule translated is written
// whole, as the user typed it, in place of what its item holds of it (its fixed text, whatever
// class the rules gave it); false for every other item.
bool WriteLongWord(TranslationContext &context, const SentenceItem &item, bool joinNext) {
    const std::string_view source = context.host.RequestText();
    if (source.data() == nullptr || item.paradigms[0] != kFixedTextParadigm)
        return false;
    const std::string_view run = tvframe::CopiedRunOfSpan(
        context.positionMap, item.paradigms[kHandlePair], source, kMaxTokenChars);
    if (run.empty())
        return false;
    char held[kItemTextLength + 1];
    rupair::CopyString(item.text, held, kItemTextLength);
    rupair::ReleaseUserMarks(held, std::strlen(held));
    if (!tvframe::HoldsStartOf(held, run, kMaxTokenChars))
        return false;
    if (joinNext)
        JoinToOutput(context);
    const std::int32_t start = context.output.outputPosition;
    context.output.Append(run.data(), static_cast<std::int32_t>(run.size()));
    context.output.Append(" ", 1);
    context.output.capitalizeNext = 0;
    context.positionMap.AddTargetSpan(start, context.output.outputPosition - 1,
                                      item.paradigms[kHandlePair]);
    return true;
}

// How the item written last was followed in the user's text.
struct Follower {
    // By no blank: a mark written without a blank after it.
    bool join = false;
    // By a blank the user wrote after a mark (an opening bracket keeps it).
    bool blank = false;
};

// Writes item index. next tells how the user's text went on after the item written last; it
// becomes the same for this item when this item writes anything.
void AssembleItem(TranslationContext &context, int index, Follower &next) {
    bool &joinNext = next.join;
    SentenceItem &item = context.Items()[index];
    if (WriteLongWord(context, item, joinNext)) {
        next = Follower{};
        return;
    }
    const tvframe::MarkSpacing spacing = rupair::SpacingOfItemMarks(
        context.positionMap, context.chunk, item, context.host.RequestText());
    if (item.code[kCodeClass] == '0' && item.code[kCodeFeature] == '0')
        item.code[kCodeCaseMark] = ' ';
    char text[kItemTextLength + 1];
    rupair::CopyString(item.text, text, kItemTextLength);
    if (!(item.code[kCodeClass] == '0' && item.code[kCodeSecondClass] == '0'))
        StripMarkers(text);

    ItemParts parts;
    Split(item, text, parts);
    RemoveDuplicateAlternatives(parts);
    AssignSeparators(parts, false);

    const unsigned char quote = static_cast<unsigned char>(item.code[kCodeQuote]);
    const unsigned char caseMark = static_cast<unsigned char>(item.code[kCodeCaseMark]);
    for (int k = 0; k < parts.count; ++k) {
        Part &part = parts.parts[k];
        const char *word = part.text;
        if (rupair::IsEmptyWordMark(word, item.code[kCodeClass]))
            word = "";
        else if (word[0] == ' ')
            word += word[1] == ' ' ? 2 : 1;
        if (part.paradigm == kFixedTextParadigm)
            rupair::CopyString(word, part.inflected, kItemTextLength);
        else
            GenerateWordForm(context, word, part.paradigm, part.form, part.inflected);
        if (part.inflected[0] == 0)
            part.separator = 0;
        if (std::string_view(part.inflected).starts_with(tvframe::kInnerSlashPart)) {
            rupair::DeleteChars(part.inflected, 1, 1);
            part.joinsPrevious = true;
        }
    }
    if (quote == '"' || quote == '(')
        EncloseFirstAlternative(parts, quote,
                                rupair::MarksAroundItem(context.positionMap, context.chunk, item,
                                                        context.host.RequestText()));

    // The sentence's capital goes to the item's first part that writes anything: an empty word
    // before it ("@&русские") writes nothing and would pass the capital on to the next item.
    bool wroteBefore = false;
    for (int k = 0; k < parts.count; ++k) {
        Part &part = parts.parts[k];
        if (part.inflected[0] == ' ')
            rupair::DeleteChars(part.inflected, 0, 1);

        const bool firstWritten = !wroteBefore && part.inflected[0] != 0;
        wroteBefore = wroteBefore || part.inflected[0] != 0;
        if (context.output.capitalizeNext == 1 && (k == 0 || firstWritten)) {
            if (caseMark == kNoCapitalMark) {
                context.output.capitalizeNext = 0;
            } else if (item.code[kCodeClass] != '"' &&
                       static_cast<unsigned char>(item.code[kCodeClass]) != kOutsideMark) {
                rupair::CopyString(part.inflected, context.output.capitalBuffer.data(),
                                   kItemTextLength);
                context.output.capitalIndex = 0;
                CapitalizeOutputStart(context);
                rupair::CopyString(context.output.capitalBuffer.data(), part.inflected,
                                   kItemTextLength);
            }
        }
        int marker = 0;
        if (char *one = std::strchr(part.inflected, 0x01)) {
            *one = ' ';
            marker = static_cast<int>(one - part.inflected) + 1;
        }
        const bool previousEnds =
            index == 1 ||
            IsSentenceEnd(static_cast<unsigned char>(context.Items()[index - 1].text[0]));
        if (InSet(caseMark, "CK2") || (InSet(caseMark, "LS") && k == 0) ||
            (caseMark == '1' && k == 0 && previousEnds)) {
            // A word put in front of a capitalised word ("в\x01Москве": the preposition
            // of a verb's government) ends at the 0x01 byte and leaves it the capital.
            if (InSet(caseMark, "L1SK"))
                CapitalizeInPlace(context, part.inflected, marker, false);
            else
                CapitalizeInPlace(context, part.inflected, marker, true);
        }
    }
    const unsigned char letter = static_cast<unsigned char>(item.code[kCodeClass]);
    // Tabs are the user's layout, not a sentence mark.
    if (IsSentenceEnd(letter) && !(spacing.isMark && spacing.tabs))
        context.output.capitalizeNext = 1;
    if (context.output.capitalizeNext == 1 && letter == kOutsideMark && parts.count > 0 &&
        std::strchr(parts.parts[parts.count - 1].inflected, ' ') != nullptr)
        context.output.capitalizeNext = 0;

    char lastSeparator = ' ';
    bool wrote = false;
    std::int32_t start = context.output.outputPosition;
    for (int k = 0; k < parts.count; ++k) {
        const Part &part = parts.parts[k];
        const int length = static_cast<int>(std::strlen(part.inflected));
        if (length == 0)
            continue;
        if (!wrote && (joinNext || spacing.joinBefore))
            JoinToOutput(context);
        if (wrote && part.joinsPrevious)
            JoinToOutput(context);
        // A mark keeps the blanks the user wrote around it; without the user's text, no blank
        // stands before closing punctuation or after an opening bracket.
        const bool keepBlankBefore =
            !wrote && (next.blank || (spacing.isMark && !spacing.joinBefore));
        const unsigned char first = static_cast<unsigned char>(part.inflected[0]);
        if (!keepBlankBefore && context.output.outputPosition > 0 && context.output.Last() == ' ' &&
            (InSet(first, kClosingPunctuation) || (first == '.' && letter == '.')))
            --context.output.outputPosition;
        if (!keepBlankBefore && context.output.outputPosition >= 3 &&
            context.output.Last() == ' ' && InSet(context.output.Last(2), kOpeningBrackets))
            --context.output.outputPosition;
        if (!wrote)
            start = context.output.outputPosition;
        char written[kItemTextLength + 1];
        std::memcpy(written, part.inflected, length);
        rupair::ReleaseUserMarks(written, length);
        context.output.Append(written, length);
        WriteSeparator(context, part.separator);
        lastSeparator = part.separator == 0 ? ' ' : part.separator;
        wrote = true;
    }
    if (wrote && lastSeparator != ' ')
        context.output.Append(" ", 1);
    if (wrote) {
        // The range starts where the item's first part was written, after any blank taken
        // back before it.
        context.positionMap.AddTargetSpan(start, context.output.outputPosition - 1,
                                          item.paradigms[kHandlePair]);
        joinNext = spacing.joinAfter;
        next.blank = spacing.isMark && !spacing.joinAfter;
    }
    // A quotation that opens with a sentence gives its first written word the capital.
    if (spacing.opensSentence)
        context.output.capitalizeNext = 1;
}

} // namespace

void ChooseInflections(TranslationContext &context) {
    const int count = std::clamp<int>(context.itemCount, 0, kItemCapacity - 1);
    for (int i = 1; i <= count; ++i) {
        SentenceItem &item = context.Items()[i];
        for (int k = 0; k < kItemPairs && item.paradigms[k] != 0; ++k) {
            const std::int16_t paradigm = item.paradigms[k];
            if (paradigm == kFixedTextParadigm)
                continue;
            if (IsBadForm(context, paradigm, item.forms[k]))
                item.forms[k] = DefaultForm(context, item, paradigm, item.forms[k]);
        }
    }
}

void AssembleOutput(TranslationContext &context) {
    if (!context.output.Start())
        return;
    // A later chunk's text begins with the blank that separates it from
    // the one before; a later chunk without items has nothing to separate
    // and gives back only the host's trailing blanks, and one that goes on
    // where the user wrote no blank after the chunk before gets none.
    if (context.chunk.firstChunkFlag == 0)
        context.chunk.leadingBlanks = context.itemCount > 0 && !context.chunk.continuesWord &&
                                              !context.chunk.followsWithoutBlank
                                          ? 1
                                          : 0;
    AppendBlanks(context, context.chunk.leadingBlanks);
    context.chunk.firstChunkFlag = 0;
    // The rest of a word cut at the chunk's end starts no sentence.
    context.output.capitalizeNext = context.chunk.continuesWord ? 0 : 1;
    const int count = std::clamp<int>(context.itemCount, 0, kItemCapacity - 1);
    Follower next;
    for (int i = 1; i <= count; ++i)
        AssembleItem(context, i, next);
    // The blank after the last item goes; leading blanks stay.
    if (context.output.outputPosition > context.chunk.leadingBlanks)
        --context.output.outputPosition;
    if (context.chunk.endOfTextFlag == 1)
        AppendBlanks(context, context.chunk.trailingBlanks);
    context.output.Finish();
}

} // namespace erxlat
