/*
 * Extracts the plain text of an RTF document. ReadRtf checks the opening and gives the rest to
 * Reader, whose Run loop sends each byte to a group, control or text handler. A stack of State
 * follows the braces: a group starts with a copy of its parent's destination, font and fallback
 * count, and its closing brace brings the parent's values back. Text passes through Byte, which
 * decodes it by the code page of the current font, or through Character, which takes finished
 * UTF-16; both drop it outside the Text destination.
 */
#include "platform/ui/rtf.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace platform::ui {

namespace {

// Groups nested deeper than this keep the state of the deepest one that was kept.
constexpr std::size_t kMaxGroupDepth = 256;
// The longest control word and parameter the format allows.
constexpr std::size_t kMaxWordLetters = 32;
// Further digits are read past without changing the value.
constexpr std::size_t kMaxParameterDigits = 10;
// How many fallback characters \ucN may ask for.
constexpr long kMaxFallback = 16;

// Skip and FontTable both suppress text, but FontTable also lets \fcharset assign code pages to
// fonts.
enum class Dest { Text, Skip, FontTable };

// The settings that a closing brace restores. The code page and the default font belong to the
// whole document and are kept in Reader.
struct State {
    Dest dest = Dest::Text;
    long fallback = 1; // \ucN
    long font = -1;    // -1: the default font (\deffN)
};

// Destinations whose content is not text of the document.
constexpr std::array<std::string_view, 33> kSkippedDestinations = {
    "author",   "buptim",    "colortbl",          "comment",
    "creatim",  "datastore", "doccomm",           "fldinst",
    "filetbl",  "footer",    "footerf",           "footerl",
    "footerr",  "footnote",  "generator",         "header",
    "headerf",  "headerl",   "headerr",           "info",
    "keywords", "listtable", "listoverridetable", "object",
    "operator", "pict",      "printim",           "revtbl",
    "revtim",   "rsidtbl",   "stylesheet",        "subject",
    "title"};

struct Symbol {
    std::string_view word;
    std::u16string_view text;
};

// Control words that stand for characters.
constexpr std::array<Symbol, 13> kSymbols = {{
    {"par", u"\r\n"},
    {"line", u"\r\n"},
    {"sect", u"\r\n"},
    {"page", u"\r\n"},
    {"tab", u"\t"},
    {"emdash", u"\u2014"},
    {"endash", u"\u2013"},
    {"lquote", u"\u2018"},
    {"rquote", u"\u2019"},
    {"ldblquote", u"\u201C"},
    {"rdblquote", u"\u201D"},
    {"bullet", u"\u2022"},
    {"emspace", u" "},
}};

struct CharSetPage {
    long charSet;
    UINT codePage;
};
// A font with a character set not listed here falls back to the document's code page.
constexpr std::array<CharSetPage, 2> kCharSetPages = {{{0, 1252}, {204, 1251}}};

// Returns -1 for a character that is not a hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Single use: Run moves the text out and leaves the position at the end. The input is a view, so
// the caller's bytes must stay alive while it runs.
class Reader {
public:
    Reader(std::string_view bytes, UINT codePage) : in_(bytes), documentPage_(codePage) {}

    std::u16string Run() {
        // The state of the outer group, whose opening brace ReadRtf has removed.
        stack_.push_back(State{});
        while (pos_ < in_.size() && !finished_) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ControlSequence();
                break;
            // Bare line breaks only wrap the file; a break in the text comes from a control word
            // or an escaped line end.
            case '\r':
            case '\n':
                break;
            case '\0':
                // The zero after a stream's bytes ends it.
                finished_ = true;
                break;
            default:
                Byte(static_cast<unsigned char>(c));
                break;
            }
        }
        return std::move(text_);
    }

private:
    // Needs a non-empty stack. CloseGroup sets finished_ when it pops the last state, so the loop
    // stops before another call.
    State &Top() { return stack_.back(); }

    void OpenGroup() {
        pendingFallback_ = 0;
        // Groups past the limit are only counted, so that their closing braces don't pop states of
        // the groups that were kept.
        if (stack_.size() >= kMaxGroupDepth) {
            ++overflow_;
            return;
        }
        // The copy makes groups nested in a skipped destination start out skipped too.
        stack_.push_back(Top());
        groupStart_ = true;
    }

    void CloseGroup() {
        pendingFallback_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        stack_.pop_back();
        // The brace that closes the document ends it; anything after it is not read.
        if (stack_.empty())
            finished_ = true;
    }

    void ControlSequence() {
        if (pos_ >= in_.size()) {
            finished_ = true;
            return;
        }
        const char c = in_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        // Letters after the 32nd are left in the input and read as text.
        while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - start < kMaxWordLetters)
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        bool hasParameter = false;
        bool negative = false;
        long parameter = 0;
        // The minus belongs to the word only when a digit follows; in "\par-x" it stays in the
        // text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        std::size_t digits = 0;
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            if (digits < kMaxParameterDigits)
                parameter = parameter * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        hasParameter = digits > 0;
        if (negative)
            parameter = -parameter;
        // One space ends the control word and is not text; a second one would be.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        ControlWord(word, hasParameter, parameter);
    }

    void ControlSymbol(char c) {
        // Taken before the flag is cleared, because \* counts only as the first thing in its
        // group.
        const bool firstInGroup = groupStart_;
        groupStart_ = false;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Byte(static_cast<unsigned char>(c));
            return;
        case '\'': {
            if (pos_ + 2 > in_.size()) {
                finished_ = true; // a truncated escape ends the text
                return;
            }
            const int high = HexValue(in_[pos_]);
            const int low = HexValue(in_[pos_ + 1]);
            // Both characters are consumed even when they are not hex digits; such an escape adds
            // nothing. For \'cf the value is 12 * 16 + 15 = 207.
            pos_ += 2;
            if (high >= 0 && low >= 0)
                Byte(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        // Marks a destination that a reader may ignore, so the group's text is dropped.
        case '*':
            if (firstInGroup)
                Top().dest = Dest::Skip;
            return;
        case '~':
            Character(u'\u00A0');
            return;
        case '_':
            Character(u'-');
            return;
        // A backslash before a line end means the same as \par.
        case '\r':
        case '\n':
            Character(u"\r\n");
            return;
        default:
            // \- (optional hyphen), \: (index entry) and the others carry no text.
            if (pendingFallback_ > 0)
                --pendingFallback_;
            return;
        }
    }

    void ControlWord(std::string_view word, bool hasParameter, long parameter) {
        groupStart_ = false;
        State &state = Top();
        // Comes before the other words because the raw bytes may hold braces and backslashes,
        // which would upset the group stack if they were parsed.
        if (word == "bin") {
            // Binary data: skipped; data that runs past the end ends the text.
            const long count = hasParameter && parameter > 0 ? parameter : 0;
            // Compares with the bytes left instead of adding to pos_, so a huge count can't wrap
            // around.
            if (static_cast<std::size_t>(count) > in_.size() - pos_) {
                finished_ = true;
                return;
            }
            pos_ += static_cast<std::size_t>(count);
            return;
        }
        if (word == "u" && hasParameter) {
            long value = parameter;
            if (value < 0 && value >= -32768)
                value += 65536;
            Character(value >= 0 && value <= 0xFFFF ? static_cast<char16_t>(value) : u'\uFFFD');
            // The characters that follow repeat this one for older readers and have to be skipped,
            // or it would appear twice.
            pendingFallback_ = state.fallback;
            return;
        }
        if (pendingFallback_ > 0) {
            // A control word in the fallback counts as one fallback character.
            --pendingFallback_;
            return;
        }
        if (word == "uc") {
            state.fallback = std::clamp(hasParameter ? parameter : 1L, 0L, kMaxFallback);
            return;
        }
        if (word == "ansicpg" && hasParameter) {
            documentPage_ = static_cast<UINT>(parameter);
            return;
        }
        if (word == "deff" && hasParameter) {
            defaultFont_ = parameter;
            return;
        }
        if (word == "fonttbl") {
            state.dest = Dest::FontTable;
            return;
        }
        // Inside the font table this selects the font being defined, which the \fcharset after it
        // then refers to.
        if (word == "f" && hasParameter) {
            state.font = parameter;
            return;
        }
        if (word == "fcharset" && hasParameter && state.dest == Dest::FontTable) {
            // "{\f1\fcharset204 Arial;}" in the font table sets fontPages_[1] to 1251.
            for (const CharSetPage &row : kCharSetPages) {
                if (row.charSet == parameter)
                    fontPages_[state.font] = row.codePage;
            }
            return;
        }
        if (word == "plain") {
            // Goes back to the default font, so its code page applies again.
            state.font = -1;
            return;
        }
        for (const std::string_view skipped : kSkippedDestinations) {
            if (word == skipped) {
                state.dest = Dest::Skip;
                return;
            }
        }
        // A word found in neither table has no effect, so formatting such as \b or \pard adds
        // nothing to the text.
        for (const Symbol &symbol : kSymbols) {
            if (word == symbol.word) {
                Character(symbol.text);
                return;
            }
        }
    }

    // The lookup is made for each byte, so a code page or default font set late affects only the
    // bytes after it.
    UINT PageOfFont(long font) const {
        const long number = font >= 0 ? font : defaultFont_;
        const auto found = fontPages_.find(number);
        return found != fontPages_.end() ? found->second : documentPage_;
    }

    void Byte(unsigned char b) {
        groupStart_ = false;
        // Counted before the destination is checked. An escaped byte such as \'3f uses up one
        // fallback character, like a plain one.
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return;
        }
        const State &state = Top();
        if (state.dest != Dest::Text)
            return;
        const char byte = static_cast<char>(b);
        // The same byte depends on the font: 0xCF is U+041F in code page 1251 and U+00CF in 1252.
        text_ += MultiByteToWideChar(PageOfFont(state.font), std::string_view(&byte, 1));
    }

    void Character(std::u16string_view characters) {
        if (Top().dest == Dest::Text)
            text_ += characters;
    }
    void Character(char16_t ch) { Character(std::u16string_view(&ch, 1)); }

    std::string_view in_;
    std::size_t pos_ = 0;
    UINT documentPage_;
    long defaultFont_ = 0;
    std::map<long, UINT> fontPages_;
    std::vector<State> stack_;
    std::size_t overflow_ = 0;
    long pendingFallback_ = 0;
    bool groupStart_ = false;
    bool finished_ = false;
    std::u16string text_;
};

} // namespace

// Gives nullopt only when the opening is not RTF. A document that is cut short still gives the
// text read up to that point.
std::optional<std::u16string> ReadRtf(std::string_view bytes, UINT ansiCodePage) {
    std::size_t start = 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\r' ||
                                    bytes[start] == '\n' || bytes[start] == '\t'))
        ++start;
    constexpr std::string_view kMagic = "{\\rtf";
    if (bytes.substr(start, kMagic.size()) != kMagic)
        return std::nullopt;
    // The outer group is opened by the reader itself.
    Reader reader(bytes.substr(start + 1), ansiCodePage);
    // Run supplies the outer group's state itself. With the first brace left in, the last closing
    // brace would not empty the stack, and bytes after the document would be read as text.
    return reader.Run();
}

} // namespace platform::ui
