// Mixed tokens joined by a hyphen: a name with a type number (MiG-29), a
// number joined to a word (5-room, 3-dimensional) and a number, a unit and a
// measure word (5-foot-wide), which gets the Russian measure phrase.
#include "code_positions.h"
#include "hyphen_compounds.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <cstring>
#include <string_view>

namespace erxlat {

namespace {

constexpr int kWorkLength = kTokenTextSize - 1;
constexpr std::int16_t kInstrumentalSingular = 5;
constexpr std::int16_t kInstrumentalPlural = 11;
constexpr std::int16_t kAdjectiveInstrumentalPlural = 25;
constexpr char kMeasureCode[] = "a0p00aq0a                   ";
// Ties the literal to the exact number of bytes that NumberWithPart copies over a node's code; if
// the code positions move, the build stops here.
static_assert(sizeof(kMeasureCode) - 1 == kCodeSecondClass + 1);

constexpr auto kWith = platform::oem866("с ");

bool IsDigitOrDollar(char c) {
    return (c >= '0' && c <= '9') || c == '$';
}

// Unlike a direct use of the loop's state, success goes into a local flag and wordFound stays as
// it was. The dictionary index is reset for each part, and currentPhrase and phraseLength are
// overwritten.
bool Lookup(TranslationContext &context, const char *text, UnpackedEntry &entry) {
    LexicalState &lex = context.lexical;
    std::int16_t found = 0;
    lex.dictIndex = 0;
    LookupWord(context, text, entry, lex.currentPhrase, lex.phraseLength, found, lex.dictIndex,
               lex.lastDictIndex);
    return found != 0;
}

void Fold(TranslationContext &context, char *text) {
    FoldTokenCase(text, static_cast<std::int16_t>(std::strlen(text)), context.lexical.wordFound,
                  context.lexical.caseMark);
}

// The node of a part entry at number, marked as a part of a hyphenated token.
rupair::WordNode *AddPartNode(TranslationContext &context, const UnpackedEntry &entry,
                              std::int16_t number) {
    AddWordNode(context, entry, number);
    rupair::WordNode *node = NodeAt(context, number);
    if (node != nullptr) {
        node->codeString[kCodeSecondClass] = '-';
        node->codeString[kCodeCaseMark] = context.lexical.caseMark;
    }
    return node;
}

// The first variant's text becomes prefix followed by it, cut to 86.
void PrefixFirstVariant(rupair::WordNode &node, const char *prefix) {
    if (rupair::ReadingVariant *v = rupair::GetReadingVariant(node, 0, 0)) {
        // The joined text is built in a local buffer because the variant's own text is both a
        // source and the destination. A node without a first variant is left alone.
        char text[kItemTextLength + 1];
        rupair::ConcatStrings(prefix, v->text.data(), text, kItemTextLength);
        rupair::CopyString(text, v->text.data(), kItemTextLength);
    }
}

// The part entry's node with the number in front of its translation: P
// gains a hyphen unless the translation already starts with one.
std::int16_t AddNumberedPart(TranslationContext &context, const UnpackedEntry &entry,
                             bool keepLeadingHyphen) {
    char *p = context.lexical.auxiliaryText.data();
    rupair::WordNode *node = AddPartNode(context, entry, context.itemCount);
    if (node == nullptr)
        return 0;
    const rupair::ReadingVariant *v = rupair::GetReadingVariant(*node, 0, 0);
    // The hyphen is added to auxiliaryText in place. Number "5" and translation T give "5-T"; with
    // keepLeadingHyphen set, a translation already written "-T" gives the same result without a
    // second hyphen.
    if (!keepLeadingHyphen || v == nullptr || v->text[0] != '-')
        rupair::ConcatStrings(p, "-", p, kWorkLength);
    PrefixFirstVariant(*node, p);
    return 1;
}

// Walks readings by index and passes each variant by reference. The callers only edit variants
// inside it and delete readings afterwards, so that the indexes stay valid during the walk.
template <typename F> void ForEachVariant(rupair::WordNode &node, F f) {
    for (int r = 0; r < node.GetCount(); ++r) {
        rupair::WordReading *reading = node.Reading(r);
        for (int k = 0; reading != nullptr && k < reading->GetCount(); ++k)
            if (rupair::ReadingVariant *v = reading->Variant(k))
                f(*v);
    }
}

void DeleteRanges(rupair::WordNode &node, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto &[low, high] : ranges)
        rupair::DeleteReadingsByParadigm(node, static_cast<std::int16_t>(low),
                                         static_cast<std::int16_t>(high), rupair::kErMarkerSet);
}

// A number joined to a noun: "с 5 комнатами", the noun in the instrumental.
void NumberWithNoun(TranslationContext &context, rupair::WordNode &node, const char *p) {
    const ParadigmRanges r = Paradigms();
    // A single paradigm is named by the values on either side of it, as with the fixed-text one
    // here.
    DeleteRanges(node, {{r.adjectiveBase, r.verbBase},
                        {r.verbBase, r.verbEnd},
                        {kFixedTextParadigm - 1, kFixedTextParadigm + 1}});
    rupair::StripMarkerLetters(node, rupair::kErMarkerSet);
    char prefix[kItemTextLength + 1];
    // For "5" the prefix grows from "с 5" to "с 5 ", so the noun follows as a separate word and
    // not after a hyphen.
    rupair::ConcatStrings(kWith.data(), p, prefix, kItemTextLength);
    rupair::ConcatStrings(prefix, " ", prefix, kItemTextLength);
    PrefixFirstVariant(node, prefix);
    // Only the exact text "1" selects the singular form 5; "5" selects the plural form 11.
    const bool one = std::strcmp(p, "1") == 0;
    ForEachVariant(node, [&](rupair::ReadingVariant &v) {
        if (v.paradigm >= r.nounBase && v.paradigm <= r.adjectiveBase)
            v.form = one ? kInstrumentalSingular : kInstrumentalPlural;
        else if (v.paradigm > r.adjectiveBase && v.paradigm <= r.verbBase)
            v.form = kAdjectiveInstrumentalPlural;
    });
    // The forms must be set before this point: InflectAllVariants works on the node afterwards,
    // when only the first reading is left.
    rupair::KeepFirstReading(*context.wordList, context.itemCount, nullptr);
    InflectAllVariants(context, context.itemCount);
}

// A number joined to an adjective, participle or other word: "3-мерный".
void NumberWithWord(rupair::WordNode &node, char *p) {
    const ParadigmRanges r = Paradigms();
    DeleteRanges(node, {{r.nounBase, r.adjectiveBase},
                        {r.verbBase, r.verbEnd},
                        {kFixedTextParadigm - 1, kFixedTextParadigm + 1}});
    node.codeString[kCodePhraseRule] = '0';
    bool participle = false;
    ForEachVariant(node, [&](const rupair::ReadingVariant &v) {
        // Form 163 counts whatever the paradigm, while form 73 counts only in a verb paradigm. One
        // such variant is enough to make all the others go.
        if ((IsVerbParadigm(v.paradigm) && v.form == kParticipleForm) || v.form == kGerundForm)
            participle = true;
    });
    if (participle) {
        ForEachVariant(node, [&](rupair::ReadingVariant &v) {
            if (!(IsVerbParadigm(v.paradigm) && v.form == kParticipleForm) && v.form != kGerundForm)
                v.paradigm = kDeletedParadigm;
        });
        rupair::DeleteReadingsByParadigm(node, kDeletedParadigm - 1, kDeletedParadigm + 1,
                                         rupair::kErMarkerSet);
    } else {
        ForEachVariant(node, [&](rupair::ReadingVariant &v) {
            if (IsVerbParadigm(v.paradigm))
                v.form = kGerundForm;
        });
    }
    rupair::StripMarkerLetters(node, rupair::kErMarkerSet);
    // "3" becomes "3-" in the caller's buffer and is then set before the translation, which gives
    // the pattern "3-мерный".
    rupair::ConcatStrings(p, "-", p, kWorkLength);
    PrefixFirstVariant(node, p);
}

void AppendMeasurePhrase(TranslationContext &context, const char *m) {
    rupair::WordNode *node = NodeAt(context, context.itemCount);
    if (node == nullptr)
        return;
    for (const MeasurePhrase &row : kMeasurePhrases)
        if (std::strcmp(row.english, m) == 0)
            rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, row.russian.data(), 1,
                                             rupair::kErMarkerSet);
}

const MeasurePhrase *FindMeasureWord(const char *word) {
    // The whole rest of the token must equal a table word: "wide" matches, "wide-open" does not.
    for (const MeasurePhrase &row : kMeasurePhrases)
        if (std::strcmp(row.english, word) == 0)
            return &row;
    return nullptr;
}

// A name and its type number: the name's node, then the number's.
std::int16_t NameWithTypeNumber(TranslationContext &context, char *p, char *s) {
    LexicalState &lex = context.lexical;
    // A single letter is not taken as a name; the rule declines before it has changed the node.
    if (std::strlen(p) == 1)
        return 0;
    Fold(context, p);
    if (!Lookup(context, p, lex.firstPartEntry)) {
        // A name may be listed only as the first part of a compound, so after "mig" the spelling
        // "mig-" is tried as well.
        char hyphened[kTokenTextSize];
        rupair::ConcatStrings(p, "-", hyphened, kWorkLength);
        if (!Lookup(context, hyphened, lex.firstPartEntry))
            return 0;
    }
    AddPartNode(context, lex.firstPartEntry, context.itemCount);
    const int n = static_cast<int>(std::strlen(s));
    if (s[n - 1] == 's' || s[n - 1] == 'S') {
        // The remainder still carries its hyphen, so "-80s" becomes "80s" before the decade test.
        // Reading the last character above needs no check for an empty text, because IsTypeNumber
        // accepts only two characters or more.
        rupair::DeleteChars(s, 0, 1);
        if (DecadeToken(context, s) != 0) {
            ++context.itemCount;
            AddWordNode(context, lex.currentEntry, context.itemCount);
            return 1;
        }
    }
    MakeDefaultEntry(context, s);
    // The two number steps below take only the context, so the number has to stand in tokenText in
    // place of the whole token.
    rupair::CopyString(s, lex.tokenText.data(), kWorkLength);
    PrepareNumberEntry(context);
    SetNumberAgreementDigit(context);
    // The name keeps the current number and the type number takes the next. Raising itemCount
    // afterwards leaves it on the last node made, as the lexical loop expects.
    AddWordNode(context, lex.currentEntry, static_cast<std::int16_t>(context.itemCount + 1));
    ++context.itemCount;
    return 1;
}

bool IsTypeNumber(const char *s) {
    const int n = static_cast<int>(std::strlen(s));
    if (n < 2)
        return false;
    // Position 0 is the hyphen and is skipped. "-29" and "-80s" pass, while "-room" fails at its
    // first letter.
    for (int k = 1; k < n - 1; ++k)
        if (!IsDigitOrDollar(s[k]))
            return false;
    const char last = s[n - 1];
    return IsDigitOrDollar(last) || last == 's' || last == 'S';
}

bool IsApostrophe(char c) {
    return c == '\'';
}

// The rest of a number joined to a word: plurals, possessives, and a unit
// followed by a measure word.
std::int16_t NumberWithPart(TranslationContext &context, char *p, char *s) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &second = lex.secondPartEntry;
    Fold(context, s);
    // The part is first looked up with its leading hyphen, as "-room", so an entry written as the
    // second half of a compound is preferred to the plain word.
    if (Lookup(context, s, second))
        return AddNumberedPart(context, second, true);
    int n = static_cast<int>(std::strlen(s));
    char shorter[kTokenTextSize];
    // "-rooms" is tried again as "-room". A miss ends the rule, so a part ending in s does not go
    // on to the unit and measure word step.
    if (n > 0 && s[n - 1] == 's') {
        rupair::CopyString(s, shorter, kWorkLength);
        shorter[n - 1] = 0;
        if (!Lookup(context, shorter, second))
            return 0;
        return AddNumberedPart(context, second, false);
    }
    if (n > 0 && IsApostrophe(s[n - 1])) {
        rupair::CopyString(s, shorter, kWorkLength);
        // Removing the apostrophe also lowers n, which keeps it equal to the length of the
        // shortened text for the next test. "-rooms'" is tried as "-rooms" and then as "-room".
        shorter[--n] = 0;
        bool found = Lookup(context, shorter, second);
        if (!found && n > 0 && shorter[n - 1] == 's') {
            shorter[n - 1] = 0;
            found = Lookup(context, shorter, second);
        }
        return found ? AddNumberedPart(context, second, false) : 0;
    }
    // A blank stands for no measure word and is tested at the end of the method.
    const char *m = " ";
    rupair::DeleteChars(s, 0, 1);
    if (const char *hyphen = std::strchr(s, '-')) {
        if (const MeasurePhrase *row = FindMeasureWord(hyphen + 1)) {
            m = row->english;
            // In "5-foot-wide" the remainder is now "foot-wide". The measure word is "wide", the
            // unit becomes "-foot" and is looked up so; if that fails, its hyphen is removed and
            // plain "foot" goes to the lookup below, with the measure word still remembered in m.
            char unit[kTokenTextSize] = "-";
            rupair::AppendSubstring(s, 0, static_cast<std::int16_t>(hyphen - s), unit, kWorkLength);
            rupair::CopyString(unit, s, kWorkLength);
            if (Lookup(context, s, second)) {
                AddNumberedPart(context, second, false);
                AppendMeasurePhrase(context, m);
                return 1;
            }
            rupair::DeleteChars(s, 0, 1);
        }
    }
    if (!Lookup(context, s, second))
        return 0;
    // Done before the node is built and the class is tested, since both use the entry as this call
    // leaves it.
    DropVerbReading(context, second.code, second);
    rupair::WordNode *node = AddPartNode(context, second, context.itemCount);
    if (node == nullptr)
        return 0;
    std::memcpy(node->codeString.data(), kMeasureCode, kCodeSecondClass + 1);
    // The class is read from the entry, because the node's own code has just been overwritten with
    // the measure code.
    if (second.code[kCodeClass] == 'n')
        NumberWithNoun(context, *node, p);
    else
        NumberWithWord(*node, p);
    // The node is fetched again by number, since the noun rule may have reduced and inflected it.
    // The measure code ends in a blank that replaced the hyphen mark, so the mark is set once
    // more.
    if (rupair::WordNode *made = NodeAt(context, context.itemCount)) {
        made->codeString[kCodeSecondClass] = '-';
        made->codeString[kCodeCaseMark] = lex.caseMark;
    }
    if (std::strcmp(m, " ") != 0)
        AppendMeasurePhrase(context, m);
    return 1;
}

} // namespace

std::int16_t ApplyMeasurePhraseRule(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const char *token = lex.tokenText.data();
    const char *hyphen = std::strchr(token, '-');
    if (hyphen == nullptr)
        return 0;
    char *p = lex.auxiliaryText.data();
    char *s = lex.remainderText.data();
    // The number is appended to this buffer, so it has to be emptied of the previous token's text
    // first. Splitting at the first hyphen turns "5-foot-wide" into "5" and "-foot-wide".
    p[0] = 0;
    rupair::AppendSubstring(token, 0, static_cast<std::int16_t>(hyphen - token), p, kWorkLength);
    rupair::CopyString(hyphen, s, kWorkLength);
    // Tested before the front part is examined, so a token such as "10-20" is also handled as a
    // name with a type number.
    if (IsTypeNumber(s))
        return NameWithTypeNumber(context, p, s);
    // Accepts fronts such as "2.5", "1/2" and "$5". Any other character makes the rule answer 0,
    // and Mixed goes on to its next trial.
    for (const char *c = p; *c != 0; ++c)
        if (!IsDigitOrDollar(*c) && std::strchr(".,/", *c) == nullptr)
            return 0;
    return NumberWithPart(context, p, s);
}

} // namespace erxlat
