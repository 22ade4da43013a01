#include "translator/translate_text.h"

#include "alphakit/alphakit.h"
#include "translator/ansi_buffer.h"

#include <array>
#include <new>
#include <string>
#include <vector>

namespace translator {

namespace {

constexpr std::array<char16_t, 3> kSeparators{u'\r', u'\n', u'\f'};
constexpr std::u16string_view kSeparatorSet{kSeparators.data(), kSeparators.size()};
constexpr std::u16string_view kBlanks = u" \t";
constexpr std::u16string_view kSentenceEnds = u".!?";
// A host tag: the marker, the word's number, "P" and the code text the engine gives the word.
constexpr std::u16string_view kTagMarker = u"ZQYW";
constexpr std::u16string_view kTagCode = u"n";
constexpr std::size_t kMaxTagDigits = 9;
// Punctuation that stays outside a copied word's tag.
constexpr std::u16string_view kTagPunctuation = u".,;:!?\"'()[]{}<>";
// The byte the conversion to the Windows code page gives for a character no table has.
constexpr unsigned char kNoAnsiCharacter = 127;

bool IsRussianSide(std::uint32_t dirId) noexcept {
    return SourceLanguage(dirId) == kLanguageRussian || TargetLanguage(dirId) == kLanguageRussian;
}

bool IsBlank(char16_t unit) {
    return kBlanks.find(unit) != std::u16string_view::npos;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Sends one request of at most kMaxRequestChars characters.
void SendRequest(TranslationDirection &direction, const char16_t *run, std::size_t length) {
    const TranslateProc translate = direction.engine.Translate();
    if (length == 0 || translate == nullptr)
        return;
    AnsiBuffer text(run, length);
    if (text.IsNull())
        return;
    StrAnsiToOemBuff(InputLanguage(direction.dirId), text.Data(), text.Data(),
                     static_cast<std::uint32_t>(length));
    TranslateRequest request{};
    request.text = text.Data();
    request.length = static_cast<std::uint16_t>(text.Length());
    request.hostData = &direction;
    translate(&request, &OnEngineOutput);
}

// The options the translator asks of an engine: a reader of English gets the Russian words no
// dictionary knows (names, mostly) in Latin letters rather than in Cyrillic; every other
// direction runs with all options off (the engine keeps its word only on an answer of 1).
std::intptr_t AnswerOptions(const TranslateRequest *request, std::intptr_t data) {
    if (request == nullptr || request->hostData == nullptr || data == 0)
        return 0;
    const auto &direction = *static_cast<const TranslationDirection *>(request->hostData);
    if (SourceLanguage(direction.dirId) != kLanguageRussian ||
        TargetLanguage(direction.dirId) != kLanguageEnglish)
        return 0;
    *reinterpret_cast<std::int32_t *>(data) = kOptionTransliterate;
    return 1;
}

} // namespace

std::uint32_t InputLanguage(std::uint32_t dirId) noexcept {
    return IsRussianSide(dirId) ? kLanguageRussian : SourceLanguage(dirId);
}

std::uint32_t OutputLanguage(std::uint32_t dirId) noexcept {
    return IsRussianSide(dirId) ? kLanguageRussian : TargetLanguage(dirId);
}

std::u16string TranslateText(TranslationDirection &direction, std::u16string_view text) {
    const std::size_t end = text.find(u'\0');
    if (end != std::u16string_view::npos)
        text = text.substr(0, end);
    if (text.empty())
        return {};
    direction.outputBuffer.clear();
    std::size_t p = 0;
    while (p < text.size()) {
        if (kSeparatorSet.find(text[p]) != std::u16string_view::npos) {
            direction.outputBuffer.push_back(text[p]);
            ++p;
            continue;
        }
        std::size_t next = text.find_first_of(kSeparatorSet, p);
        if (next == std::u16string_view::npos)
            next = text.size();
        TranslateRun(direction, text.data() + p, next - p);
        p = next;
    }
    std::u16string result = std::move(direction.outputBuffer);
    direction.outputBuffer.clear();
    return result;
}

std::size_t RequestCutPosition(std::u16string_view run) noexcept {
    if (run.size() <= kMaxRequestChars)
        return run.size();
    std::size_t lastBlank = 0;
    // A cut after position i keeps run[0..i]; the piece may be at most kMaxRequestChars long.
    for (std::size_t i = kMaxRequestChars; i-- > 0;) {
        if (!IsBlank(run[i]))
            continue;
        if (lastBlank == 0)
            lastBlank = i + 1;
        if (i > 0 && kSentenceEnds.find(run[i - 1]) != std::u16string_view::npos)
            return i + 1;
    }
    if (lastBlank != 0)
        return lastBlank;
    std::size_t cut = kMaxRequestChars;
    if (IsHighSurrogate(run[cut - 1]))
        --cut;
    return cut;
}

namespace {

// Sends a run that every character of which the engine's code page carries, in requests of at
// most kMaxRequestChars characters.
void TranslateCarriedRun(TranslationDirection &direction, std::u16string_view rest) {
    while (!rest.empty()) {
        const std::size_t cut = RequestCutPosition(rest);
        try {
            SendRequest(direction, rest.data(), cut);
        } catch (const std::bad_alloc &) {
            // Out of memory: this piece is left out, the rest is still translated.
        }
        rest.remove_prefix(cut);
    }
}

bool IsTagPunctuation(char16_t unit) {
    return unit < 0x80 && kTagPunctuation.find(unit) != std::u16string_view::npos;
}

char16_t UpperAscii(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

std::u16string TagText(std::size_t number) {
    const std::string digits = std::to_string(number);
    std::u16string tag(kTagMarker);
    tag.append(digits.begin(), digits.end());
    tag += u'P';
    tag += kTagCode;
    return tag;
}

// The length of the tag of a copied word at pos in text and its number there (0 when no tag
// of ours starts at pos). The engine writes a tag out as it got it; its letters are compared
// ignoring case all the same.
std::size_t TagAt(std::u16string_view text, std::size_t pos, std::size_t &number) {
    std::size_t k = pos;
    for (const char16_t letter : kTagMarker) {
        if (k >= text.size() || UpperAscii(text[k]) != letter)
            return 0;
        ++k;
    }
    number = 0;
    const std::size_t digits = k;
    while (k < text.size() && IsDigit(text[k]) && k - digits < kMaxTagDigits)
        number = number * 10 + static_cast<std::size_t>(text[k++] - u'0');
    if (k == digits || k >= text.size() || UpperAscii(text[k]) != u'P')
        return 0;
    ++k;
    for (const char16_t letter : kTagCode) {
        if (k >= text.size() || UpperAscii(text[k]) != UpperAscii(letter))
            return 0;
        ++k;
    }
    return k - pos;
}

} // namespace

std::u16string TagUncarriedWords(std::u16string_view run, std::uint32_t language,
                                 std::vector<std::u16string> &words) {
    std::u16string tagged;
    std::size_t done = 0;
    std::size_t wordEnd = 0;
    for (std::size_t word = FindUncarriedWord(run, language, 0, wordEnd);
         word != std::u16string_view::npos;
         word = FindUncarriedWord(run, language, wordEnd, wordEnd)) {
        // Punctuation at either end of the word stays outside the tag, so that the engine
        // still sees a comma or the end of a sentence there.
        std::size_t first = word;
        while (first < wordEnd && IsTagPunctuation(run[first]))
            ++first;
        std::size_t last = wordEnd;
        while (last > first && IsTagPunctuation(run[last - 1]))
            --last;
        tagged.append(run.substr(done, first - done));
        // A tag runs to the next blank, and the engine takes the blank on each side of a tag for
        // the tag's own: the tag gets one of its own wherever something stands next to it, so
        // that the blanks the user wrote there (or their lack) still reach the engine.
        if (run.substr(0, first).find_first_not_of(u' ') != std::u16string_view::npos)
            tagged += u' ';
        words.emplace_back(run.substr(first, last - first));
        tagged += TagText(words.size());
        if (run.substr(last).find_first_not_of(u' ') != std::u16string_view::npos)
            tagged += u' ';
        done = last;
    }
    if (words.empty())
        return std::u16string(run);
    tagged.append(run.substr(done));
    return tagged;
}

void RestoreTaggedWords(std::u16string &text, std::size_t from,
                        const std::vector<std::u16string> &words) {
    std::u16string restored;
    std::size_t done = from;
    for (std::size_t pos = text.find_first_of(u"Zz", from); pos < text.size();) {
        std::size_t number = 0;
        const std::size_t length = TagAt(text, pos, number);
        if (length == 0 || number == 0 || number > words.size()) {
            pos = text.find_first_of(u"Zz", pos + 1);
            continue;
        }
        restored.append(text, done, pos - done);
        restored += words[number - 1];
        done = pos + length;
        pos = text.find_first_of(u"Zz", done);
    }
    if (done == from)
        return;
    restored.append(text, done);
    text.replace(from, std::u16string::npos, restored);
}

bool IsCarriedByCodePage(char16_t unit, std::uint32_t language) noexcept {
    if (unit < 0x80)
        return true;
    const unsigned char ansi = UnicodeToAnsi(unit);
    if (ansi == kNoAnsiCharacter)
        return false;
    char byte = static_cast<char>(ansi);
    StrAnsiToOemBuff(language, &byte, &byte, 1);
    StrOemToAnsiBuff(language, &byte, &byte, 1);
    const char16_t back = AnsiToUnicode(static_cast<unsigned char>(byte), language);
    if (back == unit)
        return true;
    // The tables' near equivalents of signs ('"' for curly quotes, '-' for dashes, a blank for
    // the no-break space) are kept; a character that would reach the engine as a letter, a
    // digit, nothing, or the tables' '_' for a sign they lack (the euro, the pound) is not
    // carried.
    const bool asciiSign = back < 0x7F && back >= 0x20 && !(back >= u'0' && back <= u'9') &&
                           !(back >= u'A' && back <= u'Z') && !(back >= u'a' && back <= u'z') &&
                           back != u'_';
    return asciiSign;
}

std::size_t FindUncarriedWord(std::u16string_view run, std::uint32_t language, std::size_t from,
                              std::size_t &wordEnd) noexcept {
    std::size_t start = from;
    while (start < run.size()) {
        while (start < run.size() && IsBlank(run[start]))
            ++start;
        std::size_t end = start;
        bool carried = true;
        while (end < run.size() && !IsBlank(run[end])) {
            carried = carried && IsCarriedByCodePage(run[end], language);
            ++end;
        }
        if (!carried && end > start) {
            wordEnd = end;
            return start;
        }
        start = end;
    }
    wordEnd = run.size();
    return std::u16string_view::npos;
}

void TranslateRun(TranslationDirection &direction, const char16_t *run, std::size_t length) {
    if (run == nullptr)
        return;
    const std::u16string_view text(run, length);
    std::vector<std::u16string> words;
    const std::u16string tagged = TagUncarriedWords(text, InputLanguage(direction.dirId), words);
    if (words.empty()) {
        TranslateCarriedRun(direction, text);
        return;
    }
    // Each word the code page cannot hold reaches the engine as a host tag, which it keeps
    // in its place as one word; the word itself takes the tag's place in the translation.
    const std::size_t start = direction.outputBuffer.size();
    TranslateCarriedRun(direction, tagged);
    RestoreTaggedWords(direction.outputBuffer, start, words);
}

std::intptr_t OnEngineOutput(TranslateRequest *request, int code, std::intptr_t data,
                             std::intptr_t length) {
    if ((code & 0xFFFF) == CB_GET_OPTIONS)
        return AnswerOptions(request, data);
    if ((code & 0xFFFF) != CB_OUTPUT_TEXT || request == nullptr || request->hostData == nullptr ||
        data == 0 || length <= 0)
        return 0;
    try {
        // The whole length counts: a chunk's text may be longer than 16 bits
        // can count (a request of blanks comes back as long as it went out).
        AppendOutputChunk(*static_cast<TranslationDirection *>(request->hostData),
                          reinterpret_cast<const char *>(data), static_cast<std::size_t>(length));
    } catch (...) {
        // Nothing may leave the callback into the engine; the chunk is dropped.
    }
    return 0;
}

void AppendOutputChunk(TranslationDirection &direction, const char *data, std::size_t length) {
    AnsiBuffer text(data, length);
    if (text.IsNull())
        return;
    const std::uint32_t language = OutputLanguage(direction.dirId);
    StrOemToAnsi(language, text.Data(), text.Data());
    const std::size_t converted = text.Length();
    std::u16string wide(converted, u'\0');
    if (converted > 0)
        StrAnsiToUnicodeBuff2(language, text.Text(), wide.data(),
                              static_cast<std::uint32_t>(converted));
    direction.outputBuffer += wide;
}

} // namespace translator
