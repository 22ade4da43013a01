#include "english_output.h"

#include "re_letter_sets.h"
#include "re_tables.h"
#include "re_tokens.h"

#include "platform/oem_literal.h"
#include "rupair/chunk_cutter.h"
#include "rupair/code_positions.h"
#include "rupair/flex_tables.h"
#include "rupair/quotes.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/user_marks.h"
#include "tvframe/copied_runs.h"
#include "tvframe/source_spacing.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rexlat {

namespace {

constexpr int kMaxParts = rupair::kItemPairs;
constexpr int kTextLength = rupair::kItemTextLength;
constexpr std::int16_t kFixedText = rupair::kFixedTextParadigm;
constexpr int kClassPos = rupair::kCodeClass;
constexpr int kSecondPos = rupair::kCodeFeature;
constexpr int kMarkerPos = rupair::kCodeClassCharacter;
constexpr int kQuotePos = rupair::kCodeQuote;
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;
constexpr int kHandlePair = rupair::kHandlePair;
constexpr unsigned char kSentenceDash = platform::oem866("щ")[0]; // 'щ'
constexpr unsigned char kNoCapital = platform::oem866("ы")[0];    // 'ы'
constexpr std::int16_t kReflexiveFlag = 1000;
constexpr int kMarkedAlternatives = kOptionMarkedAlternatives;

constexpr char kClosingPunctuation[] = "!),:;?]}";
constexpr char kOpeningBrackets[] = "({[";
constexpr char kOpeningMarks[] = "' \"([{<";
constexpr char kDeletedAfterComma[] = ",.;:!?";
// Opening characters looked for in a first part, in this order.
constexpr unsigned char kOpeningQuotes[] = {'"',  '\'', '(',  '[',  '{',  '<', 0xB4,
                                            0xC3, 0xB2, 0xC1, 0xD8, 0xBB, '*', '+'};

// The sets the output asks for every item and character.
constexpr LetterSet kSentenceEnds = MakeLetterSet(".?!");
constexpr LetterSet kOpeningMarkSet = MakeLetterSet(kOpeningMarks);
constexpr LetterSet kMarkerLetters = MakeLetterSet(rupair::kReMarkers.view());
constexpr LetterSet kCapitalMarks = MakeLetterSet("CK2");
constexpr LetterSet kLeadingCapitalMarks = MakeLetterSet("LS");
constexpr LetterSet kOneCapitalMarks = MakeLetterSet("L1SK");
constexpr LetterSet kOneLetterMarks = MakeLetterSet("BL1 0");
constexpr LetterSet kClosingPunctuationSet = MakeLetterSet(kClosingPunctuation);
constexpr LetterSet kOpeningBracketSet = MakeLetterSet(kOpeningBrackets);
constexpr LetterSet kDeletedAfterCommaSet = MakeLetterSet(kDeletedAfterComma);

bool IsSentenceEnd(unsigned char c) {
    return kSentenceEnds(c) || c == kSentenceDash;
}

bool IsQuoteOrOpening(unsigned char c) {
    return rupair::IsCp866QuoteChar(c) != 0 || kOpeningMarkSet(c);
}

bool IsLatinSmall(unsigned char c) {
    return c >= 'a' && c <= 'z';
}

struct Part {
    std::string text;
    std::int16_t paradigm = 0;
    std::int16_t form = 0;
    char separator = 0;       // '&' or '#' as cut
    char outputSeparator = 0; // what is written after the part
    std::string wordForm;
    bool joinsPrevious = false; // the second word of a word with a slash inside
};

// Marker characters at a word start followed by a Latin letter or '&' go.
void DropMarkers(std::string &text) {
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const bool atStart = i == 0 || text[i - 1] == '#' || text[i - 1] == ' ';
            const auto next = static_cast<unsigned char>(text[i + 1]);
            const bool letterNext = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
            if (atStart && kMarkerLetters(text[i]) && (letterNext || next == '&')) {
                text.erase(i, 1);
                again = true;
                break;
            }
        }
    }
}

// The item's parts into parts, in place of the item's before: the output keeps one vector for a
// chunk's items, so that its room, and that of the parts' texts, is made once.
void CutParts(const rupair::SentenceItem &item, const std::string &text, std::vector<Part> &parts) {
    // Each part is the text from the end of the one before up to its separator, of which the
    // first kTextLength characters are kept.
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '&' && c != '#')
            continue;
        if (count == static_cast<std::size_t>(kMaxParts))
            break;
        if (count == parts.size())
            parts.emplace_back();
        Part &part = parts[count];
        part.text.assign(text, start, std::min(at - start, static_cast<std::size_t>(kTextLength)));
        part.paradigm = item.paradigms[count];
        part.form = item.forms[count];
        part.separator = c;
        part.outputSeparator = c;
        part.wordForm.clear();
        part.joinsPrevious = false;
        ++count;
        start = at + 1;
    }
    parts.resize(count);
}

// Removes an alternative that repeats an earlier one part by part.
void DropDuplicateAlternatives(std::vector<Part> &parts) {
    for (bool again = true; again;) {
        again = false;
        // [first, end) of each alternative; an alternative ends with a part, and an item has
        // at most kMaxParts of them.
        std::array<std::pair<std::size_t, std::size_t>, kMaxParts> alternatives;
        std::size_t count = 0;
        std::size_t first = 0;
        for (std::size_t k = 0; k < parts.size() && count < alternatives.size(); ++k)
            if (parts[k].separator == '#') {
                alternatives[count++] = {first, k + 1};
                first = k + 1;
            }
        for (std::size_t b = 1; b < count && !again; ++b)
            for (std::size_t a = 0; a < b && !again; ++a) {
                const auto [af, ae] = alternatives[a];
                const auto [bf, be] = alternatives[b];
                if (ae - af != be - bf)
                    continue;
                bool same = true;
                for (std::size_t k = 0; k < ae - af && same; ++k)
                    same = parts[af + k].text == parts[bf + k].text &&
                           parts[af + k].paradigm == parts[bf + k].paradigm;
                if (same) {
                    parts.erase(parts.begin() + bf, parts.begin() + be);
                    again = true;
                }
            }
    }
}

// Separators after counting the alternatives, and the brackets around the
// second and later ones.
void SetSeparators(std::vector<Part> &parts) {
    int counted = 0;
    for (Part &part : parts) {
        if (part.separator == '&') {
            part.outputSeparator = ' ';
        } else if (part.text.empty() || part.text[0] != '@') {
            ++counted;
        } else {
            part.outputSeparator = part.text == "@" ? '\0' : ' ';
        }
    }
    if (parts.size() == 1) {
        if (parts[0].text.empty() || parts[0].text[0] != '@')
            parts[0].outputSeparator = ' ';
        return;
    }
    if (counted == 0)
        return;
    if (counted == 1) {
        for (Part &part : parts)
            if (part.outputSeparator != '\0')
                part.outputSeparator = ' ';
        return;
    }
    int seen = 0;
    for (Part &part : parts) {
        if (part.outputSeparator != '#')
            continue;
        ++seen;
        part.outputSeparator = seen == 1 ? '(' : seen == counted ? ')' : ',';
    }
}

// The case mark of the nearest word neighbour decides whether capitals of
// a mark 'C', 'K' or '2' begin at the form's start.
bool NeighbourHasCapitals(TranslationContext &context, int i) {
    const auto decides = [&](int k) {
        const rupair::SentenceItem &item = context.Items()[k];
        return !(item.paradigms[0] == kFixedText &&
                 !IsLatinSmall(static_cast<unsigned char>(item.text[0])));
    };
    const auto capitals = [&](int k) {
        return kCapitalMarks(context.Items()[k].code[kCaseMarkPos]);
    };
    for (int k = i - 1; k >= 1; --k)
        if (decides(k))
            return capitals(k);
    for (int k = i + 1; k <= context.wordIndex; ++k)
        if (decides(k))
            return capitals(k);
    return false;
}

void Capitalize(TranslationContext &context, std::string &form, char *code, int start,
                bool repeat) {
    OutputState &out = context.output;
    rupair::CopyString(form.c_str(), out.capitalWork.data(), kCapitalWorkSize - 1);
    out.capitalPos = static_cast<std::int16_t>(start);
    if (repeat) {
        const int length = static_cast<int>(std::strlen(out.capitalWork.data()));
        while (out.capitalPos < length) {
            const std::int16_t before = out.capitalPos;
            CapitalizeText(context, code);
            if (out.capitalPos <= before)
                break;
        }
    } else {
        CapitalizeText(context, code);
    }
    form = out.capitalWork.data();
}

// Puts the marks the user wrote around the word back around its forms: the opening mark (with
// the blank after it the user wrote) in place of the one the synthesis carried at the start of
// a word of the first form, or in front of it, and the closing mark (with the blank before it)
// after the last.
void EncloseAsWritten(std::string &firstForm, std::string &lastForm,
                      const tvframe::EnclosingMarks &written) {
    std::size_t at = std::string::npos;
    for (unsigned char opening : kOpeningQuotes)
        if ((at = firstForm.find(static_cast<char>(opening))) != std::string::npos)
            break;
    if (at != std::string::npos && at > 0 && firstForm[at - 1] != ' ')
        at = std::string::npos; // a mark inside a word ("o'clock") is the word's own
    std::string opening(1, static_cast<char>(written.opening));
    if (written.blankAfterOpening)
        opening += ' ';
    if (at == std::string::npos)
        firstForm.insert(0, opening);
    else
        firstForm.replace(at, 1, opening);
    if (firstForm.size() > static_cast<std::size_t>(kTextLength))
        firstForm.resize(kTextLength);
    if (written.blankBeforeClosing)
        lastForm += ' ';
    lastForm += static_cast<char>(written.closing);
}

// Word forms, quotes and capitals of one item's parts (steps in order).
void FormParts(TranslationContext &context, int i, std::vector<Part> &parts) {
    rupair::SentenceItem &item = context.Items()[i];
    char *code = item.code;
    const auto quote = static_cast<unsigned char>(code[kQuotePos]);
    // The marks as the user wrote them, where the text shows them: they come back in place of
    // the ones the synthesis carried, which may have changed their kind.
    const tvframe::EnclosingMarks written =
        quote == '"' || quote == '(' ? rupair::MarksAroundItem(context.positions, context.chunk,
                                                               item, context.host.RequestText())
                                     : tvframe::EnclosingMarks{};
    int closing = -1;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        Part &part = parts[j];
        std::string text =
            rupair::IsEmptyWordMark(part.text.c_str(), code[kClassPos]) ? std::string() : part.text;
        if (!text.empty() && text[0] == ' ')
            text.erase(0, text.size() > 1 && text[1] == ' ' ? 2 : 1);
        if (part.paradigm == kFixedText) {
            part.wordForm = text;
        } else {
            char formed[kTextLength + 1] = {};
            GenerateWordForm(context, text.c_str(), part.paradigm, part.form, formed);
            part.wordForm = formed;
        }
        if (part.wordForm.empty())
            part.outputSeparator = '\0';

        // Quotes around the whole item.
        if (j == 0 && !part.wordForm.empty() && (quote == '"' || quote == '(')) {
            closing = '0';
            for (unsigned char opening : kOpeningQuotes)
                if (part.wordForm.find(static_cast<char>(opening)) != std::string::npos) {
                    closing = rupair::GetClosingQuote(opening);
                    break;
                }
        }
        const bool last = (part.separator == '#' && j + 1 == parts.size()) ||
                          j + 1 == static_cast<std::size_t>(kMaxParts) || j + 1 == parts.size();
        if (last && closing >= 0) {
            if (written.Found()) {
                EncloseAsWritten(parts[0].wordForm, part.wordForm, written);
            } else if (closing == '0') {
                const int partner = rupair::GetClosingQuote(quote);
                const char closeChar = partner == '0' ? '"' : static_cast<char>(partner);
                std::string &firstForm = parts[0].wordForm;
                firstForm.insert(firstForm.begin(), static_cast<char>(quote));
                if (firstForm.size() > static_cast<std::size_t>(kTextLength))
                    firstForm.resize(kTextLength);
                part.wordForm += closeChar;
            } else {
                part.wordForm += static_cast<char>(closing);
            }
            closing = -1;
        }

        if (part.wordForm.starts_with(tvframe::kInnerSlashPart)) {
            part.wordForm.erase(1, 1);
            part.joinsPrevious = true;
        }
        if (!part.wordForm.empty() && part.wordForm[0] == ' ')
            part.wordForm.erase(0, 1);

        OutputState &out = context.output;
        const auto mark = static_cast<unsigned char>(code[kCaseMarkPos]);
        // A word that writes nothing (a preposition the synthesis emptied) leaves the
        // sentence capital to the word after it.
        const bool writesNothing =
            part.wordForm.empty() && !(code[kClassPos] == '0' && code[kSecondPos] == '0');
        if (out.capitalizeNext == 1 && j == 0 && code[kClassPos] != '"' &&
            static_cast<unsigned char>(code[kClassPos]) != kSentenceDash && mark != kNoCapital &&
            !writesNothing)
            Capitalize(context, part.wordForm, code, 0, false);
        if (mark == kNoCapital)
            out.capitalizeNext = 0;

        int capitalStart = 0;
        for (std::size_t k = 0; k < part.wordForm.size(); ++k) {
            if (part.wordForm[k] == 1 || part.wordForm[k] == 2) {
                part.wordForm[k] = part.wordForm[k] == 1 ? ' ' : '\'';
                capitalStart = static_cast<int>(k) + 1;
            }
        }
        const char caseMark = code[kCaseMarkPos];
        if (kCapitalMarks(caseMark) && capitalStart > 0 && NeighbourHasCapitals(context, i))
            capitalStart = 0;
        bool apply = kCapitalMarks(caseMark) || (j == 0 && kLeadingCapitalMarks(caseMark));
        if (j == 0 && caseMark == '1') {
            const auto previous =
                i > 1 ? static_cast<unsigned char>(context.Items()[i - 1].text[0]) : 0;
            apply = apply || i == 1 || IsSentenceEnd(previous);
        }
        if (apply && !part.wordForm.empty()) {
            const std::int16_t keep = out.capitalizeNext;
            Capitalize(context, part.wordForm, code, capitalStart, !kOneCapitalMarks(caseMark));
            out.capitalizeNext = keep;
        }
    }
}

// A word longer than a token, or a web or e-mail address, that no rule translated is written
// whole, as the user typed it, in place of what its item holds of it.
void KeepLongWord(TranslationContext &context, const rupair::SentenceItem &item,
                  std::vector<Part> &parts) {
    const std::string_view source = context.host.RequestText();
    if (source.data() == nullptr || item.paradigms[0] != kFixedText)
        return;
    const std::string_view run = tvframe::CopiedRunOfSpan(
        context.positions, item.paradigms[kHandlePair], source, kMaxTokenChars);
    if (run.empty())
        return;
    std::string held(item.text, strnlen(item.text, kTextLength));
    rupair::ReleaseUserMarks(held.data(), held.size());
    const bool unknown = item.code[kClassPos] == '0' && item.code[kSecondPos] == '0';
    if (!(unknown && run.size() > kMaxTokenChars) &&
        !tvframe::HoldsStartOf(held, run, kMaxTokenChars))
        return;
    Part whole;
    whole.paradigm = kFixedText;
    whole.wordForm = std::string(run);
    parts.assign(1, whole);
}

// Writes the item's parts; join takes back the blank before them (never one of the chunk's
// leading blanks), where the user wrote a mark and this item without a blank between them, and
// keepBlank keeps the blank the user wrote between a mark and this item, which closing
// punctuation and what follows an opening bracket otherwise lose. Where the first part was
// written, or -1 when nothing was.
std::int32_t WriteParts(TranslationContext &context, tvframe::GrowingOutput &buffer,
                        const char *code, const std::vector<Part> &parts, bool join,
                        bool keepBlank) {
    const bool marked = (context.host.optionWord & kMarkedAlternatives) != 0;
    bool wrote = false;
    std::int32_t start = -1;
    for (const Part &part : parts) {
        if (part.wordForm.empty())
            continue;
        if ((wrote ? part.joinsPrevious : join) &&
            buffer.outputPosition > context.chunk.leadingBlanks && buffer.Last() == ' ')
            buffer.DropLast();
        const auto first = static_cast<unsigned char>(part.wordForm[0]);
        const bool keep = keepBlank && !wrote;
        if (!keep && buffer.outputPosition > 0 && buffer.Last() == ' ' &&
            (kClosingPunctuationSet(first) || (first == '.' && code[kClassPos] == '.')))
            buffer.DropLast();
        if (!keep && buffer.outputPosition > 2 && buffer.Last() == ' ' &&
            kOpeningBracketSet(buffer.Last(2)))
            buffer.DropLast();
        std::string written = part.wordForm;
        rupair::ReleaseUserMarks(written.data(), written.size());
        if (!wrote)
            start = buffer.outputPosition;
        buffer.Append(written.data(), static_cast<std::int32_t>(written.size()));
        const char separator = part.outputSeparator == '\0' ? ' ' : part.outputSeparator;
        if (marked && separator == '(')
            buffer.Append("{*", 2);
        else if (marked && separator == ',')
            buffer.Append(';');
        else if (marked && separator == ')')
            buffer.Append("*}", 2);
        else
            buffer.Append(separator);
        wrote = true;
    }
    if (wrote && buffer.Last() != ' ')
        buffer.Append(' ');
    return start;
}

// A quotation that opens with a sentence gives the capital to the first word written in it.
// When the synthesis put a word (an article) in front of the word the user wrote with the
// capital, the capital is that word's, not the user's word's: an item of its own keeps none,
// and an item that took the article among its words ('S', the last word's capital) takes it on
// its first word.
class QuotedCapital {
public:
    void Check(const rupair::PositionMap &map, rupair::SentenceItem &item) {
        if (wordStart < 0)
            return;
        const rupair::SourceSpan *span = map.Span(item.paradigms[kHandlePair]);
        if (span == nullptr || span->start != wordStart)
            return;
        char &mark = item.code[kCaseMarkPos];
        if (wroteBefore && mark == 'L')
            mark = ' ';
        else if (mark == 'S')
            mark = 'L';
        wordStart = -1;
    }
    void Wrote(bool wrote, const tvframe::MarkSpacing &spacing) {
        if (spacing.opensSentence) {
            wordStart = spacing.nextStart;
            wroteBefore = false;
        } else if (wrote) {
            wroteBefore = true;
        }
    }

private:
    std::int32_t wordStart = -1;
    bool wroteBefore = false;
};

// Blank runs, commas before other punctuation, and the blank after the last item.
// The host text's leading blanks (from first on) are kept as they are.
void TidyOutput(tvframe::GrowingOutput &buffer, std::int32_t first) {
    for (std::int32_t k = first; k + 2 < buffer.outputPosition; ++k)
        if (buffer.At(k) == ' ' && buffer.At(k + 1) == ' ')
            buffer.Erase(k + 1, 1), --k;
    for (std::int32_t k = 0; k + 1 < buffer.outputPosition; ++k) {
        // The next comma before the last byte.
        const unsigned char *text = buffer.outputBuffer.get();
        const void *comma =
            std::memchr(text + k, ',', static_cast<std::size_t>(buffer.outputPosition - 1 - k));
        if (comma == nullptr)
            break;
        k = static_cast<std::int32_t>(static_cast<const unsigned char *>(comma) - text);
        if (kDeletedAfterCommaSet(buffer.At(k + 1))) {
            buffer.Erase(k, 1);
            --k;
        } else if (k + 2 < buffer.outputPosition && buffer.At(k + 1) == ' ' &&
                   kDeletedAfterCommaSet(buffer.At(k + 2))) {
            buffer.Erase(k, 2);
            --k;
        }
    }
    if (buffer.outputPosition > 0 && buffer.Last() == ' ')
        buffer.DropLast();
}

// The English item text starts with the word: a blank, the '&' between the item's words or the
// '#' that ends them follows it.
bool StartsWithWord(std::string_view text, std::string_view word) {
    return text.starts_with(word) &&
           (text.size() == word.size() ||
            std::string_view(" &#").find(text[word.size()]) != std::string_view::npos);
}

// «Я думаю, что ты прав.»: the comma before the conjunction «что» marks the clause boundary in
// Russian, where English writes none ("I think that you are right."); so does the comma before
// the question word of an indirect question after a verb or a pronoun («Я знаю, где он живёт.»
// "I know where he lives."). The comma item goes unwritten there; it stays before any other
// word, before «что» as "what", and before a question word after a noun («Нет, где?»).
bool IsCommaBeforeSubordinateClause(TranslationContext &context, int i, int count) {
    static constexpr auto kChto = platform::oem866("что");
    static constexpr std::string_view kQuestionWords[] = {"where", "when", "why", "how"};
    if (i < 2 || i + 1 > count)
        return false;
    const rupair::SentenceItem &before = context.Items()[i - 1];
    const rupair::SentenceItem &comma = context.Items()[i];
    const rupair::SentenceItem &next = context.Items()[i + 1];
    if (comma.code[0] != ',' || comma.text[0] != ',')
        return false;
    const std::string_view english(next.text, strnlen(next.text, kTextLength));
    if (before.code[0] == 'v' || before.code[0] == 'm')
        for (std::string_view word : kQuestionWords)
            if (StartsWithWord(english, word))
                return true;
    if (!StartsWithWord(english, "that"))
        return false;
    const tvframe::SourceSpan *span = context.positions.Span(next.paradigms[kHandlePair]);
    const std::string_view source = context.host.RequestText();
    if (span == nullptr || span->start < 0 || span->length != 3 ||
        static_cast<std::size_t>(span->start) + 3 > source.size())
        return false;
    return source.substr(static_cast<std::size_t>(span->start), 3) ==
           std::string_view(kChto.data());
}

} // namespace

void GenerateWordForm(TranslationContext &context, const char *stem, std::int16_t paradigm,
                      std::int16_t form, char *output) {
    char result[kTextLength + 1];
    rupair::CopyString(stem, result, kTextLength);
    if (form > kReflexiveFlag)
        form = static_cast<std::int16_t>(form - kReflexiveFlag);
    const rupair::FlexTables &flex = Tables().flex;
    const std::int16_t nounLow = flex.header[15];
    const std::int16_t adjectiveLow = flex.header[16];
    const std::int16_t verbLow = flex.header[17];
    const int verbHigh = verbLow + flex.header[5];
    bool inflect = paradigm > nounLow && paradigm <= verbHigh && form >= 1;
    if (inflect && paradigm <= adjectiveLow)
        inflect = form <= flex.header[9];
    else if (inflect && paradigm <= verbLow)
        inflect = form <= flex.header[10];
    else if (inflect)
        inflect = form <= flex.header[11];
    if (inflect) {
        char ending[kTextLength + 1] = {};
        rupair::InflectWord(ending, sizeof ending, paradigm, form, &::DFLEX,
                            context.dictionaryHandle);
        if (std::strcmp(ending, "&") != 0)
            rupair::ConcatStrings(result, ending, result, kTextLength);
    }
    std::memcpy(output, result, std::strlen(result) + 1);
}

void CapitalizeText(TranslationContext &context, char *code) {
    OutputState &out = context.output;
    char *work = out.capitalWork.data();
    const int length = static_cast<int>(std::strlen(work));
    // An unknown word is written as it was typed: capitals only where it had them.
    if (code[kClassPos] == '0' && code[kSecondPos] == '0' &&
        !IsWrittenCapitalMark(code[kCaseMarkPos])) {
        out.capitalPos = static_cast<std::int16_t>(length);
        out.capitalizeNext = 0;
        return;
    }
    const char mark = code[kCaseMarkPos];
    const char *lastBlank = std::strrchr(work, ' ');
    if ((mark == 'S' || mark == 'K') && lastBlank != nullptr) {
        int p = static_cast<int>(lastBlank - work) + 1;
        if (p < length && IsQuoteOrOpening(static_cast<unsigned char>(work[p])))
            ++p;
        for (; p < length; ++p) {
            work[p] = rupair::UpperCaseCp866(work[p]);
            if (mark == 'S') {
                code[kCaseMarkPos] = 'L';
                break;
            }
        }
        out.capitalizeNext = 0;
        return;
    }
    if (mark == 'S')
        code[kCaseMarkPos] = 'L';
    const bool oneLetter = kOneLetterMarks(code[kCaseMarkPos]) || code[kCaseMarkPos] == ' ';
    while (out.capitalPos < length) {
        const auto c = static_cast<unsigned char>(work[out.capitalPos]);
        ++out.capitalPos;
        if (IsQuoteOrOpening(c))
            continue;
        work[out.capitalPos - 1] = rupair::UpperCaseCp866(static_cast<char>(c));
        if (oneLetter)
            break;
    }
    out.capitalizeNext = 0;
}

void AssembleOutput(TranslationContext &context) {
    OutputState &out = context.output;
    tvframe::GrowingOutput &buffer = out;
    if (!buffer.Start())
        return;
    if (context.chunk.firstChunkFlag == 0)
        context.chunk.leadingBlanks =
            context.chunk.continuesWord || context.chunk.followsWithoutBlank ? 0 : 1;
    for (std::int32_t k = 0; k < context.chunk.leadingBlanks; ++k)
        buffer.Append(' ');
    context.chunk.firstChunkFlag = 0;
    // The rest of a word cut at the chunk's end starts no sentence.
    out.capitalizeNext = context.chunk.continuesWord ? 0 : 1;

    const int count = std::clamp<int>(context.wordIndex, 0, kMaxChunkItems);
    // The item written last is a mark the user wrote without a blank after it (joinNext), or
    // with one (blankNext).
    bool joinNext = false;
    bool blankNext = false;
    QuotedCapital quoted;
    std::vector<Part> parts;
    parts.reserve(kMaxParts);
    for (int i = 1; i <= count; ++i) {
        rupair::SentenceItem &item = context.Items()[i];
        char *code = item.code;
        if (IsCommaBeforeSubordinateClause(context, i, count))
            continue;
        const tvframe::MarkSpacing spacing = rupair::SpacingOfItemMarks(
            context.positions, context.chunk, item, context.host.RequestText());
        quoted.Check(context.positions, item);
        if (code[kClassPos] == '0' && code[kSecondPos] == '0' &&
            !IsWrittenCapitalMark(code[kCaseMarkPos]))
            code[kCaseMarkPos] = ' ';
        std::string text(item.text, strnlen(item.text, kTextLength));
        if (!(code[kClassPos] == '0' && code[kMarkerPos] == '0'))
            DropMarkers(text);
        CutParts(item, text, parts);
        DropDuplicateAlternatives(parts);
        SetSeparators(parts);
        FormParts(context, i, parts);
        KeepLongWord(context, item, parts);
        // Tabs are the user's layout, not a sentence mark.
        if (IsSentenceEnd(static_cast<unsigned char>(code[kClassPos])) &&
            !(spacing.isMark && spacing.tabs)) {
            out.capitalizeNext = 1;
            if (static_cast<unsigned char>(code[kClassPos]) == kSentenceDash && !parts.empty() &&
                parts.back().wordForm.find(' ') != std::string::npos)
                out.capitalizeNext = 0;
        }
        const std::int32_t before = buffer.outputPosition;
        const std::int32_t written =
            WriteParts(context, buffer, code, parts, joinNext || spacing.joinBefore,
                       blankNext || (spacing.isMark && !spacing.joinBefore));
        if (written >= 0) {
            joinNext = spacing.joinAfter;
            blankNext = spacing.isMark && !spacing.joinAfter;
        }
        quoted.Wrote(written >= 0, spacing);
        const std::int32_t start = written >= 0 ? written : before;
        // A quotation that opens with a sentence gives its first written word the capital.
        if (spacing.opensSentence)
            out.capitalizeNext = 1;
        std::int32_t end = buffer.outputPosition;
        while (end > start && buffer.At(end - 1) == ' ')
            --end;
        // The range starts where the item's first part was written, after any blank taken
        // back before it.
        if (end > start)
            context.positions.AddTargetSpan(start, end, item.paradigms[kHandlePair]);
    }
    TidyOutput(buffer, std::max<std::int32_t>(context.chunk.leadingBlanks, 0));
    if (context.chunk.endOfTextFlag == 1)
        for (std::int32_t k = 0; k < context.chunk.trailingBlanks; ++k)
            buffer.Append(' ');
    buffer.Finish();
}

} // namespace rexlat
