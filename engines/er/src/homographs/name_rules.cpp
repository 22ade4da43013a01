// Proper names, quoted words and labels kept out of translation: names next
// to a company-like noun, names after a verb that takes one, label numbers
// after a figure-like noun, and the pairing of quote and bracket tokens.
#include "homograph_rules.h"
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "compound_nodes.h"
#include "dict_lookup.h"
#include "tokens.h"
#include "word_nodes.h"

#include "code_positions.h"
#include "rupair/char_class.h"
#include "rupair/strings.h"

#include <cstring>
#include <string>

namespace erxlat {

using namespace homographs;
using rupair::kErMarkerSet;

namespace {

constexpr std::int16_t kMonthParadigmMark = 257;
constexpr int kNameLimit = 40;

// A name word has at most 40 characters; the joining stops there.
void AppendCut(std::string &text, const char *more) {
    text += more;
    if (text.size() > kNameLimit)
        text.resize(kNameLimit);
}

// A missing word reads as empty text. The pointer leads into the word node itself, so it must not
// be used after that word is deleted or replaced.
const char *TokenOf(TranslationContext &context, int j) {
    const rupair::WordNode *word = Word(context, j);
    return word != nullptr ? word->tokenText.data() : "";
}

// Covers the double quote, the apostrophe and the quote characters of code page 866. Opening and
// closing marks are not told apart; callers work that out from position or from quoteToggle.
bool IsQuoteClass(char c) {
    return c == '"' || c == '\'' || IsCp866QuoteChar(static_cast<unsigned char>(c)) != 0;
}
bool IsQuote(TranslationContext &context, int j) {
    return Word(context, j) != nullptr && IsQuoteClass(ClassOf(context, j));
}

// Word j becomes the fixed name text (class 'n'), ending at endPosition.
void MakeFixedName(TranslationContext &context, int j, const std::string &text,
                   std::int16_t endPosition) {
    const rupair::WordNode *old = Word(context, j);
    if (old == nullptr)
        return;
    // The handle is saved before the new node takes slot j, since old must not be read after that.
    // It is then given to the new node, along with the whole name as token text, so that rules
    // reading tokens later see the full name.
    const std::int32_t handle = old->positionHandle;
    MakeDefaultEntry(context, text.c_str());
    context.lexical.currentEntry.code[kCodeClass] = 'n';
    AddWordNodeAt(context, context.lexical.currentEntry, static_cast<std::int16_t>(j), endPosition);
    SetCodeChar(context, j, kCodeClass, 'n');
    if (rupair::WordNode *made = Word(context, j)) {
        made->positionHandle = handle;
        rupair::CopyString(text.c_str(), made->tokenText.data(), kWordTextLength);
    }
}

// A name joined from words with blanks around its quotes loses them: the
// blank after the opening and before the closing mark.
void DropQuoteBlanks(std::string &name) {
    // JoinTokens puts a blank between all tokens, so a quoted word arrives as [" Alpha "] and
    // leaves as ["Alpha"]. Both blanks must be present, or the name stays unchanged.
    if (name.size() > 4 && name[1] == ' ' && name[name.size() - 2] == ' ') {
        name.erase(name.size() - 2, 1);
        name.erase(1, 1);
    }
}

std::string JoinTokens(TranslationContext &context, int from, int to) {
    std::string name;
    for (int k = from; k <= to; ++k) {
        if (k > from)
            AppendCut(name, " ");
        AppendCut(name, TokenOf(context, k));
    }
    return name;
}

// Overwrites just as many leading positions as code has characters. "n00000000" replaces positions
// 0 to 8 and keeps the rest, including the case mark and the quote mark at the end of the codes.
void SetLeadingCode(rupair::WordNode &word, const char *code) {
    for (std::size_t k = 0; code[k] != 0 && k < kCodeLength; ++k)
        word.codeString[k] = code[k];
}

// The case mark is applied to a copy, so the word's own token text keeps its spelling.
std::string CasedToken(TranslationContext &context, int j) {
    char text[kWordTextLength + 1];
    rupair::CopyString(TokenOf(context, j), text, kWordTextLength);
    ApplyCaseMark(context, CaseMark(context, j), text);
    return text;
}

// Just these two marks count as a capital. Some rules test for a mark other than ' ' instead,
// which also lets in marks that this function refuses.
bool Capitalised(char mark) {
    return mark == 'C' || mark == 'L';
}

// The modal "may", the homograph of the month: inside a sentence only the month is written
// with a capital, and Russian writes the month small («десятого мая»).
bool IsMayHomograph(TranslationContext &context, int i) {
    return ClassOf(context, i) == 'v' && CodeAt(context, i, kCodeFeature) == '3' &&
           CodeAt(context, i, 8) == 'm';
}

// The pronoun "I", alone or as the first word of a phrase ("i have a").
bool IsPronounI(const char *english) {
    return english[0] == 'i' && (english[1] == 0 || english[1] == ' ');
}

} // namespace

// Blanks the case mark of words whose English capital says nothing about the Russian word: months,
// "may" as a modal and "I". A word without any variant gets its own text as a fixed reading, so
// there is something to output.
void ApplyCapitalizedWordRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr)
        return;
    const auto at = static_cast<std::int16_t>(i);
    const char f5 = GetNounCodeChar(context, at, 5);
    if (((f5 == kMonthMark || f5 == 'a') && GetNounCodeChar(context, at, 6) == 't') ||
        IsMayHomograph(context, i))
        word->codeString[kCodeLength - 1] = ' ';
    // English writes "I" with a capital wherever it stands, so the capital marks neither a
    // name nor the start of a sentence: a phrase that begins with it keeps its small letter
    // inside a sentence as «я» does («Она устала, и у меня есть кошка»).
    if (IsPronounI(word->englishForm.data()))
        word->codeString[kCodeLength - 1] = ' ';
    if (const rupair::ReadingVariant *v = FirstVariant(context, i)) {
        if (v->paradigm == kMonthParadigmMark && v->form == 1)
            word->codeString[kCodeLength - 1] = ' ';
    } else {
        // A word left without readings shows as written.
        char text[kWordTextLength + 1];
        // The token text comes first because it is the word as written; the English form stands in
        // when the token is empty. The text is copied out before the word's readings are replaced.
        rupair::CopyString(word->tokenText[0] != 0 ? word->tokenText.data()
                                                   : word->englishForm.data(),
                           text, kWordTextLength);
        rupair::SetSingleVariant(*word, kFixedTextParadigm, 0, text);
    }
}

namespace {

struct BracketPair {
    char open;
    char close;
};
constexpr BracketPair kBracketPairs[] = {{'(', ')'}, {'[', ']'}, {'<', '>'}, {'{', '}'}};

// Any two code page 866 quote characters match each other, while a double quote does not match an
// apostrophe.
bool IsQuotePair(char c, char d) {
    const auto cp866 = [](char x) { return IsCp866QuoteChar(static_cast<unsigned char>(x)) != 0; };
    return (c == '"' && d == '"') || (c == '\'' && d == '\'') || (cp866(c) && cp866(d));
}

bool IsBracketPair(char c, char d) {
    for (const BracketPair &pair : kBracketPairs)
        if (pair.open == c && pair.close == d)
            return true;
    return false;
}

// The word between two marks takes them into its texts; the marks go.
void EncloseWord(TranslationContext &context, int i, char quoteMark) {
    const char open[2] = {FirstText(context, i)[0], 0};
    // A '*' word before a verb cannot stay between the marks as a separate word. Its first variant
    // is added to each reading of the verb and the word is deleted, which moves the verb to i + 1
    // and the closing mark to i + 2, where the steps below expect them.
    if (ClassOf(context, i + 1) == '*' && ClassOf(context, i + 2) == 'v') {
        if (const rupair::ReadingVariant *v = FirstVariant(context, i + 1)) {
            const rupair::ReadingVariant copy = *v;
            rupair::WordNode *verb = Word(context, i + 2);
            for (int r = 0; r < verb->GetCount(); ++r)
                rupair::AddVariantToReading(*verb, static_cast<std::int16_t>(r), copy.paradigm,
                                            copy.form, copy.text.data(), 0, kErMarkerSet);
        }
        DeleteWord(context, i + 1);
    }
    rupair::WordNode *inner = Word(context, i + 1);
    // The readings receive just the opening mark. The token text gets both marks, and the kind of
    // enclosure is recorded at kCodeLength - 2.
    for (int r = 0; r < inner->GetCount(); ++r)
        rupair::PrependTextToReading(*inner, static_cast<std::int16_t>(r), open, kErMarkerSet);
    std::string token = open;
    token += inner->tokenText.data();
    token += FirstText(context, i + 2)[0];
    rupair::CopyString(token.c_str(), inner->tokenText.data(), kWordTextLength);
    inner->codeString[kCodeLength - 2] = quoteMark;
    // The closing mark is deleted before the opening one because removing word i shifts everything
    // after it. The enclosed word ends up at i.
    DeleteWord(context, i + 2);
    DeleteWord(context, i);
}

} // namespace

// Tracks open quotes and brackets with two toggles and, at an opening mark, looks for the closing
// one just past a single word, or past a '*' word and a verb. When the pair fits, EncloseWord
// folds both marks into the word. A longer quotation stays as it is, with its toggle set until the
// closing mark flips it back.
void ApplyZTokenRule(TranslationContext &context) {
    const int i = context.itemCount;
    if (Word(context, i) == nullptr)
        return;
    char c = ClassOf(context, i);
    if (c == kMarkE9)
        c = FirstText(context, i)[0];
    LexicalState &lex = context.lexical;
    // Each quote flips the toggle, so 1 means that this mark opens. At a closing mark it falls
    // back to 0, which keeps that mark from being paired with a later one.
    if (IsQuoteClass(c))
        lex.quoteToggle = static_cast<std::int16_t>(lex.quoteToggle ^ 1);
    if (OneOf(c, "([<{") || IsOpenCloseBracket(static_cast<unsigned char>(c)) != 0)
        lex.bracketToggle = static_cast<std::int16_t>(lex.bracketToggle ^ 1);
    if (lex.quoteToggle == 0 && lex.bracketToggle == 0)
        return;
    const int count = WordCount(context);
    // This is the distance to the expected closing mark. The two count checks make sure that a
    // word exists at i + 3 or i + 2 respectively.
    int a = 0;
    if (i + 2 < count && ClassOf(context, i + 1) == '*' && ClassOf(context, i + 2) == 'v')
        a = 3;
    else if (i + 1 < count)
        a = 2;
    else
        return;
    const char d = ClassOf(context, i + a);
    if (IsQuotePair(c, d) && lex.quoteToggle == 1) {
        EncloseWord(context, i, '"');
        rupair::WordNode *inner = Word(context, i);
        // A token of length 3 is one character between two marks. As the first word and without
        // codes it gets the class kMarkE9, which ApplyNameBeforeNounRule skips when it looks for
        // the start of the sentence.
        if (inner != nullptr && IsUncoded(context, i) && i == 1 &&
            std::strlen(inner->tokenText.data()) == 3)
            inner->codeString[kCodeClass] = kMarkE9;
        // The closing mark has been deleted, so it will not come up to flip the toggle; it has to
        // be reset here.
        lex.quoteToggle = 0;
    } else if (IsBracketPair(c, d) && lex.bracketToggle == 1) {
        EncloseWord(context, i, '(');
        lex.bracketToggle = 0;
    }
}

// Handles a verb with 'w' at code position 2 that is followed by a capitalised word, bare or
// between double quotes. The verb is cut down to its verb paradigms and the name becomes a default
// entry made from its own token, so it is not translated. itemCount moves on to the name.
std::int16_t ApplyVerbWRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *verb = Word(context, i);
    if (verb == nullptr || !ClassIn(context, i, "vyug") || verb->codeString[2] != 'w')
        return 0;
    if (Word(context, i + 1) != nullptr && Capitalised(CaseMark(context, i + 1))) {
        rupair::KeepReadingsByParadigm(*verb, AdjectiveHigh(), VerbHigh(), kErMarkerSet);
        const rupair::WordNode *name = Word(context, i + 1);
        MakeDefaultEntry(context, name->tokenText.data());
        AddWordNodeAt(context, context.lexical.currentEntry, static_cast<std::int16_t>(i + 1),
                      name->endPosition);
    } else if (i + 3 <= WordCount(context) && ClassOf(context, i + 1) == '"' &&
               ClassOf(context, i + 3) == '"' && Capitalised(CaseMark(context, i + 2))) {
        rupair::KeepReadingsByParadigm(*verb, AdjectiveHigh(), VerbHigh(), kErMarkerSet);
        const rupair::WordNode *name = Word(context, i + 2);
        // The name takes the slot of the opening mark, with that mark in its text. For marks at 4
        // and 6 and the name at 5, the new word stands at 4, then 6 and 5 are deleted. The closing
        // mark survives just as the code at kCodeLength - 2.
        std::string text = "\"";
        AppendCut(text, name->tokenText.data());
        MakeDefaultEntry(context, text.c_str());
        AddWordNodeAt(context, context.lexical.currentEntry, static_cast<std::int16_t>(i + 1),
                      Word(context, i + 2)->endPosition);
        SetCodeChar(context, i + 1, kCodeLength - 2, '"');
        DeleteWord(context, i + 3);
        DeleteWord(context, i + 2);
    } else {
        return 0;
    }
    ++context.itemCount;
    return 1;
}

// Applies to a noun with 'c' at code position 5 that is not itself marked as capitalised. A name
// in front of the noun is tried first; the words after it are looked at when that gives nothing.
std::int16_t ApplyProperNameRules(TranslationContext &context) {
    const int i = context.itemCount;
    if (Word(context, i) == nullptr || CaseMark(context, i) != ' ' ||
        GetNounCodeChar(context, static_cast<std::int16_t>(i), 5) != 'c')
        return 0;
    if (i >= 3)
        if (const std::int16_t r = ApplyNameBeforeNounRule(context); r != 0)
            return r;
    if (i < WordCount(context))
        return ApplyNameAfterNounRule(context);
    return 0;
}

std::int16_t ApplyNameBeforeNounRule(TranslationContext &context) {
    const int i = context.itemCount;
    // A verb with kMarkA2 at position 12 is the kind that ApplyQuotedAfterVerbRule gives a
    // following name to, so the word between it and this noun is not claimed for the noun.
    if (i >= 3 && ClassOf(context, i - 2) == 'v' && CodeAt(context, i - 2, 12) == kMarkA2)
        return 0;
    // Two marked names linked by a class 'c' word become one. In "Alpha and Beta company", with i
    // = 4, word 1 collects all three texts, words 3 and 2 are deleted, and the noun moves to 2,
    // which is the new itemCount.
    if (i > 3 && ClassOf(context, i - 2) == 'c' && CaseMark(context, i - 1) != ' ' &&
        CaseMark(context, i - 3) != ' ') {
        const std::string first = CasedToken(context, i - 3);
        SetSingleFixed(context, i - 3, first.c_str());
        SetLeadingCode(*Word(context, i - 3), "n00000000");
        ForceNounReading(context, static_cast<std::int16_t>(i));
        if (const rupair::ReadingVariant *v = FirstVariant(context, i - 2)) {
            const rupair::ReadingVariant copy = *v;
            AppendVariant(context, i - 3, copy.paradigm, copy.form, copy.text.data());
        }
        AppendFixed(context, i - 3, CasedToken(context, i - 1).c_str());
        SetCodeChar(context, i - 3, kCodeLength - 2, ' ');
        DeleteWord(context, i - 1);
        DeleteWord(context, i - 2);
        context.itemCount = static_cast<std::int16_t>(i - 2);
        return 1;
    }
    // s is the first word of the current sentence. It starts after a leading kMarkE9 word, or
    // after the nearest end mark before the noun: with a full stop at 4, s is 5.
    int s = ClassOf(context, 1) == kMarkE9 ? 2 : 1;
    for (int k = i; k >= s; --k)
        if (ClassIn(context, k, ".?!")) {
            s = k + 1;
            break;
        }
    if (i > 2 && IsQuote(context, i - 1)) {
        for (int j = i - 2; j >= s; --j) {
            // The opening mark must be followed by a capitalised word and lie at most five places
            // before the noun, which leaves room for three words between the marks.
            if (!IsQuote(context, j) || !Capitalised(CaseMark(context, j + 1)) || i - j >= 6)
                continue;
            ForceNounReading(context, static_cast<std::int16_t>(i));
            std::string name = TokenOf(context, j);
            AppendCut(name, JoinTokens(context, j + 1, i - 2).c_str());
            DropQuoteBlanks(name);
            // The joined text holds the opening mark and the words but not the closing mark at i -
            // 1, so a copy of the opening mark is added to the end.
            if (!name.empty() && name.front() != name.back())
                name += name.front();
            // AppendCut trims at 40 characters, so a name of that length may have lost text. It is
            // refused, and the search goes on to an earlier opening mark.
            if (name.size() >= kNameLimit)
                continue;
            MakeFixedName(context, j, name, Word(context, j)->endPosition);
            // The swap brings the noun next to the name, and the leftovers are then deleted from
            // the back so that positions stay valid. With j = 2 and i = 6, the noun moves to 3,
            // words 6, 5 and 4 go, and itemCount becomes 3.
            context.wordList->SwapItems(static_cast<std::int16_t>(j + 1),
                                        static_cast<std::int16_t>(i));
            for (int k = i; k >= j + 2; --k)
                DeleteWord(context, k);
            context.itemCount = static_cast<std::int16_t>(j + 1);
            return 1;
        }
    }
    const char m = CaseMark(context, i - 1);
    if (Capitalised(m) && ClassOf(context, i - 1) != 't') {
        int f = i - 1;
        // The first word of a sentence has a capital anyway, so it is no evidence of a name.
        if (f <= s)
            return 0;
        // The run takes in words with the same case mark but stops short of word s. In "Yesterday
        // Alpha Tools company", with s = 1 and i = 4, f goes from 3 to 2 and the name is "Alpha
        // Tools".
        while (f - 1 > s && CaseMark(context, f - 1) == m && ClassOf(context, f - 1) != 't')
            --f;
        ForceNounReading(context, static_cast<std::int16_t>(i));
        std::string name = JoinTokens(context, f, i - 1);
        if (name.size() > 1 && name[1] == ' ')
            name.erase(1, 1);
        if (name.size() > 1 && name[name.size() - 2] == ' ')
            name.erase(name.size() - 2, 1);
        MakeFixedName(context, f, name, Word(context, f)->endPosition);
        // A name of one word already stands directly before the noun, so nothing has to move and
        // itemCount is still right.
        if (f == i - 1)
            return 1;
        context.wordList->SwapItems(static_cast<std::int16_t>(f + 1), static_cast<std::int16_t>(i));
        for (int k = i; k >= f + 2; --k)
            DeleteWord(context, k);
        context.itemCount = static_cast<std::int16_t>(f + 1);
        return 1;
    }
    return 0;
}

// Looks for a name behind the noun. A quoted name becomes a separate fixed word and itemCount
// advances to it; a single capitalised word is added to the noun's own readings and deleted, so
// itemCount stays. A 'c' word or comma directly after the noun rules out both.
std::int16_t ApplyNameAfterNounRule(TranslationContext &context) {
    const int i = context.itemCount;
    const int count = WordCount(context);
    if (ClassIn(context, i + 1, "c,"))
        return 0;
    int e = count;
    for (int k = i; k <= count; ++k)
        if (ClassIn(context, k, ".?!")) {
            e = k - 1;
            break;
        }
    if (i < count - 2 && IsQuote(context, i + 1)) {
        // Each word up to the closing mark must be capitalised, and the mark must come before the
        // end of the sentence. The first word that is not capitalised ends the search with no
        // change.
        for (int j = i + 2; j <= e; ++j) {
            if (IsQuote(context, j)) {
                ForceNounReading(context, static_cast<std::int16_t>(i));
                std::string name = JoinTokens(context, i + 1, j);
                DropQuoteBlanks(name);
                if (name.size() >= kNameLimit)
                    return 0;
                MakeFixedName(context, i + 1, name, Word(context, j)->endPosition);
                for (int k = j; k >= i + 2; --k)
                    DeleteWord(context, k);
                ++context.itemCount;
                return 1;
            }
            if (!Capitalised(CaseMark(context, j)))
                break;
        }
        return 0;
    }
    if (Capitalised(CaseMark(context, i + 1))) {
        ForceNounReading(context, static_cast<std::int16_t>(i));
        AppendFixed(context, i, TokenOf(context, i + 1));
        DeleteWord(context, i + 1);
        return 1;
    }
    return 0;
}

// Keeps a name after a verb with kMarkA2 at position 12 as fixed text. The verb must have no case
// mark unless it begins a sentence, where a capital tells nothing. itemCount stays on the verb,
// and the name ends up right after it.
std::int16_t ApplyQuotedAfterVerbRule(TranslationContext &context) {
    const int i = context.itemCount;
    const int count = WordCount(context);
    if (Word(context, i) == nullptr || !ClassIn(context, i, "vyg") ||
        CodeAt(context, i, 12) != kMarkA2 || i >= count ||
        !(CaseMark(context, i) == ' ' || i == 1 || ClassIn(context, i - 1, ".!?")))
        return 0;
    const bool isG = ClassOf(context, i) == 'g';
    const char open = ClassOf(context, i + 1);
    if (i + 2 < count && ((open == '"' && ClassOf(context, i + 3) == '"') ||
                          (open == '<' && ClassOf(context, i + 3) == '>'))) {
        // Just the opening mark enters the text; the code at kCodeLength - 2 records the
        // enclosure, with '(' standing for angle brackets. Deleting i + 3 before i + 1 keeps both
        // positions correct and leaves the name at i + 1.
        std::string text(1, open);
        AppendCut(text, TokenOf(context, i + 2));
        SetSingleFixed(context, i + 2, text.c_str());
        rupair::WordNode *inner = Word(context, i + 2);
        SetLeadingCode(*inner, "n00000000");
        inner->codeString[kCodeLength - 2] = open == '<' ? '(' : '"';
        if (!isG)
            ForceVerbReading(context, static_cast<std::int16_t>(i));
        DeleteWord(context, i + 3);
        DeleteWord(context, i + 1);
        return 1;
    }
    const char m = CaseMark(context, i + 1);
    if (!Capitalised(m))
        return 0;
    SetSingleFixed(context, i + 1, TokenOf(context, i + 1));
    SetLeadingCode(*Word(context, i + 1), "n00000000");
    if (!isG)
        ForceVerbReading(context, static_cast<std::int16_t>(i));
    // A linked second name must carry the same case mark as the first. The link word's first
    // variant and the second name are then added to the first name's readings, and both words are
    // deleted.
    if (i + 2 < WordCount(context) && ClassOf(context, i + 2) == 'c' &&
        CaseMark(context, i + 3) == m) {
        if (const rupair::ReadingVariant *v = FirstVariant(context, i + 2)) {
            const rupair::ReadingVariant copy = *v;
            AppendVariant(context, i + 1, copy.paradigm, copy.form, copy.text.data());
        }
        AppendFixed(context, i + 1, TokenOf(context, i + 3));
        DeleteWord(context, i + 3);
        DeleteWord(context, i + 2);
    } else {
        // At most two more words with the same mark join the name, three in all. Each deletion
        // moves the next candidate to i + 2, so the position does not change between rounds.
        for (int n = 0; n < 2; ++n) {
            if (Word(context, i + 2) == nullptr || CaseMark(context, i + 2) != m)
                break;
            const std::string more = TokenOf(context, i + 2);
            AppendFixed(context, i + 1, more.c_str());
            rupair::WordNode *name = Word(context, i + 1);
            std::string token = name->tokenText.data();
            token += ' ';
            token += more;
            rupair::CopyString(token.c_str(), name->tokenText.data(), kWordTextLength);
            DeleteWord(context, i + 2);
        }
    }
    return 1;
}

// Attaches a number or letter to the noun before it, when that noun has 'd' at code position 5.
// For "figure #5" the token "#5" loses its sign, "5" is added to the noun's readings, the word is
// deleted and itemCount steps back to the noun.
std::int16_t ApplyLabelNumberRule(TranslationContext &context) {
    const int i = context.itemCount;
    const rupair::WordNode *word = Word(context, i);
    if (i < 2 || word == nullptr)
        return 0;
    std::string t = word->tokenText.data();
    const std::size_t length = t.size();
    // A word of class 'W' needs to be one character long, or two if the dictionary gave it no
    // codes. The last test takes a sign and one further character, which may not be '0'.
    const bool qualifies =
        word->tokenClass == 'H' ||
        (word->tokenClass == 'W' && (length == 1 || (length == 2 && IsUncoded(context, i)))) ||
        (length == 2 && OneOf(t[0], "&#") && t[1] != '0' &&
         rupair::HasCharClass(t[1], rupair::kDigitOrDollar));
    if (!qualifies || GetNounCodeChar(context, static_cast<std::int16_t>(i - 1), 5) != 'd')
        return 0;
    // A following colon becomes part of the label, so that it stays directly behind the number
    // once both are in the noun's text.
    if (Word(context, i + 1) != nullptr && ClassOf(context, i + 1) == ':') {
        t += ':';
        DeleteWord(context, i + 1);
    }
    // A lone "a" is also the English article and is left as a word. With a colon joined to it the
    // text is "a:", which passes as a label.
    if (t == "a")
        return 0;
    if (!t.empty() && OneOf(t[0], "&#"))
        t.erase(0, 1);
    context.lexical.tokenMarkCode = 4;
    ForceNounReading(context, static_cast<std::int16_t>(i - 1));
    AppendFixed(context, i - 1, t.c_str());
    DeleteWord(context, i);
    --context.itemCount;
    return 1;
}

std::int16_t ApplyHomographRulesA(TranslationContext &context) {
    using Rule = std::int16_t (*)(TranslationContext &);
    constexpr Rule kRules[] = {&ApplyVerbWRule, &ApplyProperNameRules, &ApplyLabelNumberRule,
                               &ApplyQuotedAfterVerbRule};
    // The first rule that succeeds ends the chain, because it may have deleted words or moved
    // itemCount, and the next rule would act on a changed position. The order also settles
    // overlaps: a verb that suits both verb rules goes to ApplyVerbWRule first.
    for (Rule rule : kRules)
        if (const std::int16_t r = rule(context); r != 0)
            return r;
    return 0;
}

} // namespace erxlat
