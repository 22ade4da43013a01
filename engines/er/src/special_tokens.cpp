// Tokens the lexical loop hands to small recognisers before it treats them
// as words or numbers: enumeration labels and bullets at a chunk's start,
// Roman numerals, plural endings in brackets (book(s)), ordinals (21st),
// numbers with a possessive, words whose part before a point is known, and
// decades (1990s).
#include "code_positions.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "suffix_analysis.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/char_class.h"
#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <cstring>
#include <string_view>

namespace erxlat {

namespace {

// The Cyrillic capital that looks like a Latin X. RomanNumeralToken accepts it beside the Latin
// letters, so a numeral typed with the wrong keyboard layout still counts.
constexpr unsigned char kRomanExtra = platform::oem866("Х")[0];
// In CP866 this byte is the black square. It is kept as unsigned char because a plain char may be
// signed and would then compare as a negative number.
constexpr unsigned char kSquareBullet = 0xFE;
constexpr char kOrdinalCode[] = "a00000q0a";
constexpr auto kDecadeCode = platform::oem866("n00mcбt0o");
constexpr auto kDecadeEnding = platform::oem866("-ы#");
constexpr std::int16_t kDecadeParadigm = 188;
constexpr std::int16_t kDecadeForm = 7;
constexpr char kOrdinalChars[] = "0123456789.,/";
constexpr char kNumberChars[] = "0123456789.,";

// Words made of Roman digits that are English words unless quoted or bracketed.
constexpr std::string_view kRomanLookalikes[] = {"i", "I",   "l",   "L",   "v",  "V",  "x",
                                                 "X", "ill", "Ill", "ILL", "IL", "il", "Il"};

// The ordinal endings in the order they are tried: the ending, the shortest
// token it applies to (longer than), how many characters go, and the
// paradigm (counted from the noun base); 0 chooses by the last digit left.
struct OrdinalRow {
    const char *ending;
    int longerThan;
    int removed;
    std::int16_t paradigm;
};
// Zero can stand for "choose by the digit" because the fixed paradigms in the rows are nonzero
// offsets.
constexpr std::int16_t kOrdinalByDigit = 0;
// The first row that fits decides. In the 2d and 3d rows the digit is part of the ending but just
// the letter is removed: 22d loses one character and 22nd loses two, and both leave 22.
constexpr OrdinalRow kOrdinalRows[] = {
    {"th", 2, 2, kOrdinalByDigit},
    {"st", 2, 2, kOrdinalByDigit},
    {"nd", 2, 2, 378},
    {"2d", 1, 1, 378},
    {"rd", 2, 2, 379},
    {"3d", 1, 1, 379},
};

// A position outside the chunk reads as a space, so a look-ahead past the end matches no closer,
// point or bracket and the callers need no bounds test of their own.
char At(const TranslationContext &context, int position) {
    if (position < 0 || position >= context.chunk.chunkLength)
        return ' ';
    return static_cast<char>(context.SentenceText()[position]);
}

// Gives the shared token buffer itself, not a copy: what a recogniser writes through it is the
// token that later steps see.
char *Token(TranslationContext &context) {
    return context.lexical.tokenText.data();
}

rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.wordList ? context.wordList->Node(number) : nullptr;
}

// The zero test comes first because strchr also finds the terminator of the set. An empty range
// gives true, so a caller that needs at least one character must check the length itself.
bool AllOf(const char *text, int from, int to, const char *set) {
    for (int k = from; k < to; ++k)
        if (text[k] == 0 || std::strchr(set, text[k]) == nullptr)
            return false;
    return true;
}

bool IsDigitOrDollar(char c) {
    return rupair::HasCharClass(c, rupair::kDigitOrDollar);
}

bool AllDigitsOrDollar(const char *text, int from, int to) {
    for (int k = from; k < to; ++k)
        if (!IsDigitOrDollar(text[k]))
            return false;
    return true;
}

// Source and target are the same buffer. The limit of kTokenTextSize - 1 keeps a long token from
// growing past its end.
void Append(char *token, const char *tail) {
    rupair::ConcatStrings(token, tail, token, kTokenTextSize - 1);
}

void AppendChar(char *token, char c) {
    const char tail[2] = {c, 0};
    Append(token, tail);
}

// Fills the width with blanks and lays the pattern over them without its terminator, so positions
// beyond the pattern are blank rather than left from an earlier entry. The pattern must not be
// longer than the code buffer.
void SetCode(char *code, const char *pattern, int width) {
    for (int k = 0; k < width; ++k)
        code[k] = ' ';
    std::memcpy(code, pattern, std::strlen(pattern));
}

// A mixed token with a point whose characters before the first point are all
// Cyrillic letters (or that begins with the point) is no label.
bool CyrillicBeforePoint(const char *token, char tokenClass) {
    const char *point = std::strchr(token, '.');
    if (tokenClass != 'N' || point == nullptr)
        return false;
    for (const char *c = token; c < point; ++c)
        if (!rupair::HasCharClass(*c, rupair::kCyrillicSmall | rupair::kCyrillicCapital))
            return false;
    return true;
}

bool IsCloser(char c) {
    return c == '>' || c == ')' || c == '.' || c == ':' || c == '\t';
}

// The matching closer of a bracket node's text, 0 when the text is none.
char MatchingCloser(const char *text) {
    constexpr struct {
        const char *open;
        char close;
    } kPairs[] = {{"(#", ')'}, {"[#", ']'}, {"{#", '}'}, {"<#", '>'}, {"/#", '/'}};
    // The node text is compared whole, with the # that follows the bracket: "(#" gives ")" while a
    // bare "(" gives 0. A slash closes itself.
    for (const auto &pair : kPairs)
        if (std::strcmp(text, pair.open) == 0)
            return pair.close;
    return 0;
}

// The label's node: the token as its own text, marked outside the sentence.
std::int16_t ClaimLabel(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    // A point after the label is joined to it before the entry is made, because the entry is built
    // from the token text.
    if (At(context, lex.scanPosition + 1) == '.') {
        Append(Token(context), ".");
        lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + 2);
    }
    MakeDefaultEntry(context, Token(context));
    // The default entry brings its own code, so both class marks are written after it is made and
    // before AddWordNode takes the entry.
    lex.currentEntry.code[kCodeClass] = static_cast<char>(kOutsideMark);
    lex.currentEntry.code[kCodeSecondClass] = static_cast<char>(kOutsideMark);
    AddWordNode(context, lex.currentEntry, context.itemCount);
    lex.quoteToggle = 0;
    return 1;
}

// Decides by the token alone; the caller still has to see a closer or a dash behind it. Class H
// passes at any length, classes W and N just as one character, and F must be followed by 1 to 9 or
// a dollar sign.
bool IsLabelToken(const char *token, char tokenClass, int length) {
    return tokenClass == 'H' || ((tokenClass == 'W' || tokenClass == 'N') && length == 1) ||
           std::strcmp(token, "*") == 0 ||
           (token[0] == 'F' && ((token[1] >= '1' && token[1] <= '9') || token[1] == '$'));
}

} // namespace

// Returns 1 when the token has become a node and 0 when the loop must go on with it as an ordinary
// token. Look-ahead reads one place past scanPosition, and taking that character moves
// scanPosition by two, so the next look-ahead again starts one place past it.
std::int16_t RecognizeListMarker(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char *token = Token(context);
    const char tokenClass = lex.tokenClassLetter;
    const int length = static_cast<int>(std::strlen(token));
    const int n = context.itemCount;
    // As second item a token can still be a label when quoteToggle is 1, that is for the middle of
    // something like (a), whose opening bracket is already item 1.
    const bool second =
        n == 2 && lex.quoteToggle == 1 &&
        (tokenClass == 'H' || ((tokenClass == 'W' || tokenClass == 'N') && length == 1));
    if ((n != 1 && !second) || (tokenClass == 'W' && length > 3))
        return 0;
    const int e = lex.scanPosition;
    const char next = At(context, e + 1);
    // A single letter with its point may be a dictionary abbreviation. That is tried before the
    // label rules, which would otherwise claim any such letter because a point is a closer.
    if (n == 1 && tokenClass == 'W' && length == 1 && next == '.') {
        char text[kTokenTextSize + 1];
        rupair::ConcatStrings(token, ".", text, kTokenTextSize);
        std::int16_t found = 0;
        LookupWord(context, text, lex.currentEntry, lex.currentPhrase, lex.phraseLength, found,
                   lex.dictIndex, lex.lastDictIndex);
        if (found != 0) {
            // The node is made for the letter and its point alone, so a phrase length left by the
            // lookup must not carry over.
            lex.phraseLength = 0;
            lex.scanPosition = static_cast<std::int16_t>(e + 2);
            AddWordNode(context, lex.currentEntry, context.itemCount);
            return 1;
        }
    }
    if (n == 1 && IsLabelToken(token, tokenClass, length) &&
        !CyrillicBeforePoint(token, tokenClass)) {
        // Up to two closing characters are joined here: for the token 1 followed by ) and then a
        // point, the text grows to "1)" and then to "1).".
        if (IsCloser(next)) {
            AppendChar(token, next);
            lex.scanPosition = static_cast<std::int16_t>(e + 2);
            const char after = At(context, lex.scanPosition + 1);
            if (after == '.' || after == ')') {
                AppendChar(token, after);
                lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + 2);
            }
            return ClaimLabel(context);
        }
        // A dash or equals sign is set off by a space in the label's text, so 1 followed by a dash
        // becomes "1 -".
        if (next == '-' || next == '=') {
            Append(token, " ");
            AppendChar(token, next);
            lex.scanPosition = static_cast<std::int16_t>(e + 2);
            return ClaimLabel(context);
        }
    }
    // A class H token with a point inside, such as 1.2, is a label even when nothing closes it.
    if (n == 1 && tokenClass == 'H' && std::strchr(token, '.') != nullptr)
        return ClaimLabel(context);
    if (n == 2) {
        // The bracket is already a node of its own, so its text is read back from item 1 and the
        // next character must be the closer that belongs to it. "(a]" therefore stays three
        // separate tokens.
        const rupair::WordNode *bracket = NodeAt(context, 1);
        if (bracket != nullptr) {
            char text[kItemTextLength + 1];
            JoinReadingTexts(*bracket, text);
            const char closer = MatchingCloser(text);
            if (closer != 0 && next == closer) {
                char enclosed[kTokenTextSize + 2];
                const char open[2] = {text[0], 0};
                rupair::ConcatStrings(open, token, enclosed, kTokenTextSize - 1);
                const char close[2] = {closer, 0};
                rupair::ConcatStrings(enclosed, close, enclosed, kTokenTextSize - 1);
                rupair::CopyString(enclosed, token, kTokenTextSize - 1);
                // Bracket, token and closer are now one text, so the label is entered as item 1 in
                // place of the bracket.
                context.itemCount = 1;
                lex.scanPosition = static_cast<std::int16_t>(e + 2);
                return ClaimLabel(context);
            }
        }
        // The bullet rules below are for a chunk's first item, so a second item that is not
        // enclosed stops here.
        return 0;
    }
    const auto first = static_cast<unsigned char>(token[0]);
    // A class Z token that opens with a quotation mark must stay available as a quote, so it is
    // kept out of the bullet rule.
    const bool quoteStart =
        first == '\'' || first == '"' || first == '`' || IsCp866QuoteChar(first) != 0;
    // A lone letter o at the start is taken for a typed bullet and its text becomes an asterisk.
    // The case of "o" with a closer was already claimed above.
    if ((tokenClass == 'Z' || std::strcmp(token, "o") == 0) && !quoteStart) {
        if (std::strcmp(token, "o") == 0)
            std::strcpy(token, "*");
        return ClaimLabel(context);
    }
    // The second character is tested for zero first because strchr would accept the terminator,
    // and a lone slash would then pass as a label.
    if (token[0] == '/' &&
        ((token[1] != 0 && std::strchr("0123456789*", token[1]) != nullptr) ||
         rupair::HasCharClass(token[1], rupair::kLatinSmall | rupair::kLatinCapital)))
        return ClaimLabel(context);
    if (length == 1 && first == kSquareBullet)
        return ClaimLabel(context);
    return 0;
}

// Claims a numeral just in two settings: between round brackets, or with a point after it. Thus
// "ii" becomes "(ii)" or "ii.", and in other surroundings the token is left to the word rules with
// its text unchanged.
std::int16_t RomanNumeralToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char *token = Token(context);
    if (token[0] == 0)
        return 0;
    for (const char *c = token; *c != 0; ++c)
        if (std::strchr("iIvVxXlL", *c) == nullptr && static_cast<unsigned char>(*c) != kRomanExtra)
            return 0;
    // With a quote mark in force the lookalikes are allowed through. Without one, "V" or "ill" is
    // refused before its surroundings are examined, while "ii" goes on.
    if (lex.quoteMark == 0)
        for (std::string_view word : kRomanLookalikes)
            if (word == token)
                return 0;
    const int e = lex.scanPosition;
    const char next = At(context, e + 1);
    const rupair::WordNode *previous =
        context.itemCount >= 2 ? NodeAt(context, context.itemCount - 1) : nullptr;
    // The numeral takes over the number of the bracket node before it. A node already made for the
    // current item is removed first, because the item count drops by one and would leave it
    // behind.
    if (previous != nullptr && previous->codeString[kCodeClass] == '(' && next == ')') {
        if (NodeAt(context, context.itemCount) != nullptr)
            context.wordList->DeleteItem(context.itemCount);
        --context.itemCount;
        char enclosed[kTokenTextSize + 2];
        rupair::ConcatStrings("(", token, enclosed, kTokenTextSize - 1);
        rupair::ConcatStrings(enclosed, ")", enclosed, kTokenTextSize - 1);
        rupair::CopyString(enclosed, token, kTokenTextSize - 1);
    } else if (next == '.') {
        Append(token, ".");
    } else {
        return 0;
    }
    lex.scanPosition = static_cast<std::int16_t>(e + 2);
    MakeDefaultEntry(context, token);
    char *code = lex.currentEntry.code;
    // The first nine code positions are reset to zeros before the class marks go in, so this order
    // must stay.
    std::memcpy(code, "000000000", 9);
    // As first item the numeral is a label outside the sentence; later in the chunk it gets class
    // h and remains part of it.
    code[kCodeClass] = context.itemCount == 1 ? static_cast<char>(kOutsideMark) : 'h';
    code[kCodeSecondClass] = code[kCodeClass];
    AddWordNode(context, lex.currentEntry, context.itemCount);
    return 1;
}

// Needs three items: the noun at n - 2, the bracket at n - 1 and the ending at n. All tests are
// made before anything is deleted, so a return of 0 leaves the list as it was.
std::int16_t BracketedPluralToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const char *token = Token(context);
    const int n = context.itemCount;
    if (n <= 2 || (std::strcmp(token, "s") != 0 && std::strcmp(token, "es") != 0 &&
                   std::strcmp(token, "ies") != 0))
        return 0;
    const rupair::WordNode *bracket = NodeAt(context, n - 1);
    if (bracket == nullptr || bracket->codeString[kCodeClass] != '(' ||
        At(context, lex.scanPosition + 1) != ')' ||
        HasNounCode(context, static_cast<std::int16_t>(n - 2)) == 0)
        return 0;
    lex.scanPosition = static_cast<std::int16_t>(lex.scanPosition + 2);
    // The higher number is deleted first, so n - 1 still names the bracket when its turn comes.
    if (NodeAt(context, n) != nullptr)
        context.wordList->DeleteItem(static_cast<std::int16_t>(n));
    context.wordList->DeleteItem(static_cast<std::int16_t>(n - 1));
    context.itemCount = static_cast<std::int16_t>(n - 2);
    rupair::WordNode *noun = NodeAt(context, context.itemCount);
    const ParadigmRanges r = Paradigms();
    // The bracketed ending shows that the word is a noun, so its other readings go, and then the
    // first remaining one is kept as the target for the insertions below.
    rupair::KeepReadingsByParadigm(*noun, r.nounBase, r.adjectiveBase, rupair::kErMarkerSet);
    rupair::KeepFirstReading(*context.wordList, context.itemCount, nullptr);
    noun = NodeAt(context, context.itemCount);
    // The noun now also covers the bracketed ending, so its end moves past the closing bracket.
    noun->endPosition = lex.scanPosition;
    rupair::WordReading *reading = noun->Reading(0);
    if (reading == nullptr)
        return 1;
    for (int k = 0; k < reading->GetCount(); ++k) {
        const rupair::ReadingVariant *v = reading->Variant(k);
        if (!IsNounParadigm(v->paradigm))
            continue;
        // The opening bracket is inserted with the noun's own paradigm and form 7, the form the
        // plural ending gives elsewhere, and the closing one is plain text. The loop must stop
        // here, because the inserted bracket has a noun paradigm and would match again on the next
        // turn.
        reading->InsertVariant(k + 1, rupair::MakeReadingVariant("(", v->paradigm, 7));
        reading->InsertVariant(k + 2, rupair::MakeReadingVariant(")", kFixedTextParadigm, 0));
        break;
    }
    return 1;
}

// Fills the current entry and adds no node. The entry is not touched until all tests have passed,
// so a return of 0 leaves it intact. For 21st the ending goes, 21 remains, its last digit 1 gives
// 377, and the text becomes "21-#".
std::int16_t OrdinalNumberToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char s[kItemTextLength + 1];
    rupair::CopyString(Token(context), s, kItemTextLength);
    // The first dash is dropped, so 21-st is handled exactly as 21st.
    if (char *dash = std::strchr(s, '-'))
        rupair::DeleteChars(s, static_cast<std::int16_t>(dash - s), 1);
    const int m = static_cast<int>(std::strlen(s));
    int removed = 0;
    std::int16_t paradigm = -1;
    for (const OrdinalRow &row : kOrdinalRows) {
        const int e = static_cast<int>(std::strlen(row.ending));
        if (m <= row.longerThan || std::strcmp(s + m - e, row.ending) != 0)
            continue;
        // The digits before the ending: a word that merely ends so is none.
        if (!AllOf(s, 0, m - e, kOrdinalChars))
            return 0;
        removed = row.removed;
        paradigm = row.paradigm;
        break;
    }
    if (paradigm < 0) {
        // Catches a shortened ending: 25h leaves 25. A 1 before the h is refused, so 21h is no
        // ordinal, and "1t" is accepted as a whole.
        const bool finalH = m > 2 && s[m - 1] == 'h' && s[m - 2] != '1';
        if (!finalH && std::strcmp(s, "1t") != 0)
            return 0;
        if (!AllOf(s, 0, m - 1, kOrdinalChars))
            return 0;
        removed = 1;
        paradigm = kOrdinalByDigit;
    }
    s[m - removed] = 0;
    if (paradigm == kOrdinalByDigit) {
        // The length is checked before indexing, and zero is excluded because strchr would find it
        // in the set. A last digit of 6, 7 or 8 gives 378 and the others 377, so 17 gets 378 and
        // 20 gets 377.
        const char last = m - removed > 0 ? s[m - removed - 1] : 0;
        paradigm = last != 0 && std::strchr("678", last) != nullptr ? 378 : 377;
    }
    UnpackedEntry &entry = lex.currentEntry;
    entry.forms[0] = 1;
    // The table holds offsets, so the noun base is added once the row or the digit has decided.
    entry.paradigms[0] = static_cast<std::int16_t>(paradigm + Paradigms().nounBase);
    SetCode(entry.code, kOrdinalCode, 28);
    rupair::ConcatStrings(s, "-#", entry.text, kItemTextLength);
    return 1;
}

// Returns nothing: success shows in the changed class letter, suffix mark and auxiliary text. For
// 1990's the auxiliary text is 1990, and tokens that do not fit leave the state alone.
void NumberPossessiveToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char text[kTokenTextSize];
    rupair::CopyString(Token(context), text, kTokenTextSize - 1);
    int m = static_cast<int>(std::strlen(text));
    if (context.itemCount <= 1 || m < 3 || text[m - 1] != 's' || !IsEnglishApostrophe(text[m - 2]))
        return;
    // A leading number sign is dropped just when digits follow it, so #5's is treated as 5's.
    // Otherwise the sign stays and fails the test below.
    if (text[0] == '#' && m > 3 && AllOf(text, 1, m - 2, kNumberChars)) {
        rupair::DeleteChars(text, 0, 1);
        --m;
    }
    if (!AllOf(text, 0, m - 2, kNumberChars))
        return;
    lex.suffixMark = 'R';
    rupair::CopySubstring(text, 0, static_cast<std::int16_t>(m - 2), lex.auxiliaryText.data(),
                          kTokenTextSize - 1);
    lex.tokenClassLetter = 'H';
    lex.currentEntry.code[kCodeNumber] = 'e';
    lex.currentEntry.code[kCodePossessive] = 's';
}

std::int16_t DottedWordToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const char *token = Token(context);
    const char *point = std::strchr(token, '.');
    if (point == nullptr)
        return 0;
    // The lookups write into the current entry, so it is saved here and put back when neither
    // spelling is found.
    const UnpackedEntry saved = lex.currentEntry;
    const auto upTo = static_cast<std::int16_t>(point - token + 1);
    rupair::CopySubstring(token, 0, upTo, lex.auxiliaryText.data(), kTokenTextSize - 1);
    rupair::CopyString(point + 1, lex.remainderText.data(), kTokenTextSize - 1);
    // Reads the auxiliary text anew at each call, so cutting the point between two calls is enough
    // to try the other spelling.
    const auto lookup = [&] {
        LookupWord(context, lex.auxiliaryText.data(), lex.currentEntry, lex.currentPhrase,
                   lex.phraseLength, lex.wordFound, lex.dictIndex, lex.lastDictIndex);
        return lex.wordFound != 0;
    };
    // The part is tried with its point first, as an abbreviation is stored, and then without. For
    // file.txt that means "file." and then "file", with "txt" as the remainder.
    if (!lookup()) {
        lex.auxiliaryText[upTo - 1] = 0;
        if (!lookup()) {
            lex.currentEntry = saved;
            return 0;
        }
    }
    CheckPhraseMatch(context, lex.auxiliaryText.data());
    AddWordNode(context, lex.currentEntry, context.itemCount);
    // The remainder is attached to the word's first reading as fixed text, so it is carried along
    // without being inflected.
    if (rupair::WordNode *node = NodeAt(context, context.itemCount))
        rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, lex.remainderText.data(), 1,
                                         rupair::kErMarkerSet);
    return 1;
}

// Accepts 1990's, 90's and 1990s by length, and 90s just after an apostrophe. Digit tests also let
// a dollar sign pass. A decade fills the current entry; no node is added here.
std::int16_t DecadeToken(TranslationContext &context, const char *textIn) {
    LexicalState &lex = context.lexical;
    char text[kTokenTextSize];
    rupair::CopyString(textIn, text, kTokenTextSize - 1);
    const int m = static_cast<int>(std::strlen(text));
    const char last = m > 0 ? text[m - 1] : 0;
    const bool endsS = last == 's' || last == 'S';
    bool decade = false;
    if ((m == 6 || m == 4) && endsS && IsEnglishApostrophe(text[m - 2]) &&
        AllDigitsOrDollar(text, 0, m - 2)) {
        text[m - 2] = 0;
        decade = true;
    } else if (endsS && (m == 5 || m == 3)) {
        bool shortForm = false;
        if (m == 3) {
            // The short form counts as a decade when the item before it is an apostrophe, as in
            // '90s. A bare 90s is refused.
            const rupair::WordNode *previous =
                context.itemCount > 1 ? NodeAt(context, context.itemCount - 1) : nullptr;
            const rupair::ReadingVariant *v =
                previous != nullptr ? rupair::GetReadingVariant(*previous, 0, 0) : nullptr;
            if (v == nullptr || !IsEnglishApostrophe(v->text[0]))
                return 0;
            shortForm = true;
        }
        if (!AllDigitsOrDollar(text, 0, m - 1))
            return 0;
        // The apostrophe is removed after the digit test, so a refused token leaves the list and
        // the item count unchanged.
        if (shortForm) {
            context.wordList->DeleteItem(static_cast<std::int16_t>(context.itemCount - 1));
            --context.itemCount;
        }
        text[m - 1] = 0;
        decade = true;
    }
    UnpackedEntry &entry = lex.currentEntry;
    if (decade) {
        SetCode(entry.code, kDecadeCode.data(), kCodeLength);
        // The capital S is remembered in caseMark because the ending itself is cut off and
        // replaced.
        if (last == 'S')
            lex.caseMark = 'C';
        entry.paradigms[0] = kDecadeParadigm;
        entry.forms[0] = kDecadeForm;
        rupair::ConcatStrings(text, kDecadeEnding.data(), entry.text, kItemTextLength);
        return 1;
    }
    const char *slash = std::strchr(text, '/');
    // Four digits and a slash, as in 1990/91, change just the class letter; the rest of the entry
    // stays as the caller set it.
    if (m >= 6 && slash == text + 4 && AllDigitsOrDollar(text, 0, 4)) {
        entry.code[kCodeClass] = 'a';
        return 1;
    }
    return 0;
}

} // namespace erxlat
