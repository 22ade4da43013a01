/*
 * Prepares the items of a sentence for the syntax by running a fixed series of passes over
 * context.lexColl. RunPreSyntaxPasses drives them, mostly with context.itemCount as the cursor
 * that the rules read and may move. Items count from 1, and passes merge or remove them, so the
 * loops ask for the count again at each step. Numbers, dots and capital marks are settled first,
 * because later tests read the classes and marks they leave; the host is asked about unknown words
 * last.
 */
#include "lexical/presyntax.h"

#include "lexical/phrase_dictionary.h"

#include "lexical/claim_tests.h"
#include "lexical/dates.h"
#include "lexical/hyphen_pairs.h"
#include "lexical/letter_items.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/numbers.h"
#include "lexical/quantifiers.h"
#include "lexical/quote_items.h"
#include "lexical/token_quotes.h"
#include "lexical/tokens.h"
#include "lexical/word_rules.h"

#include "frame/driver.h"
#include "frame/grammar_codes.h"

#include "tvframe/host_link.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr unsigned char kEllipsisByte = 0xC1;
constexpr std::string_view kSentenceEnds = ".!?;:";

// Positions outside 1 to the count give null, and ClassOf and CaseMarkOf turn null into 0. Rules
// can thus look at neighbours beyond either end, but must remember that 0 also differs from the
// blank mark.
Term *At(const TranslationContext &context, int i) {
    if (context.lexColl == nullptr || i < 1 || i > context.lexColl->GetCount())
        return nullptr;
    return TermAt(context, static_cast<std::int16_t>(i));
}

int Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
}

char ClassOf(const Term *term) {
    return term == nullptr ? 0 : term->codes[0];
}

char CaseMarkOf(const Term *term) {
    return term == nullptr ? 0 : term->codes[kCodeCapitalMark];
}

bool IsClass00(const Term *term) {
    return term != nullptr && term->codes[0] == '0' && term->codes[1] == '0';
}

bool BeginsWithCapital(const Term *term) {
    return term != nullptr && term->baseForm[0] >= 'A' && term->baseForm[0] <= 'Z';
}

feframework::VariantPart *FirstPart(const Term *term) {
    return term == nullptr ? nullptr : term->GetVariantPart(0, 0);
}

// The room left is kText86 less what the part already holds, so a long text is cut and does not
// overrun. An item without a part stays unchanged.
void AppendToFirstPart(Term *term, const char *text) {
    feframework::VariantPart *part = FirstPart(term);
    if (part == nullptr)
        return;
    const std::size_t n = std::strlen(part->text);
    vocab32::CopyStringMax(text, part->text + n,
                           static_cast<std::int16_t>(feframework::kText86 - n));
}

void Remove(TranslationContext &context, int i) {
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
}

// The single byte decides by itself, whatever follows it, while dots must match a whole text of
// two to five; a run of six is no ellipsis here.
bool IsEllipsisText(const char *text) {
    constexpr std::string_view kDots[] = {"...", "..", "....", "....."};
    if (static_cast<unsigned char>(text[0]) == kEllipsisByte)
        return true;
    for (std::string_view dots : kDots)
        if (dots == text)
            return true;
    return false;
}

// The part an ellipsis is read from: the second when an unknown word's first part is a quote
// or bracket, else the first.
const char *EllipsisCandidate(const TranslationContext &context, const Term *term) {
    const feframework::TranslationVariant *variant = term->Variant(0);
    if (variant == nullptr)
        return "";
    if (IsClass00(term) && variant->GetCount() >= 2) {
        const auto first = static_cast<unsigned char>(variant->Part(0)->text[0]);
        if (IsQuoteChar(context, first) != 0 || IsBracketChar(context, first) != 0)
            return variant->Part(1)->text;
    }
    return variant->GetCount() >= 1 ? variant->Part(0)->text : "";
}

// Gives a sentence without an end mark a closing item, looked up as "@". If it cannot be added,
// the sentence stays as it is.
void AddClosingWord(TranslationContext &context) {
    ResetLookupRecord(context, "@");
    context.dictionary.phraseFlag = 0;
    const int count = Count(context);
    if (AddTermFromLookup(context, context.dictionary.wordRecord,
                          static_cast<std::int16_t>(count + 1)) == 0)
        return;
    Term *closing = At(context, count + 1);
    if (closing == nullptr)
        return;
    // The codes the lookup gave are wiped with blanks, so that class '.' is the only code the
    // closing item carries.
    std::memset(closing->codes.data(), ' ', 30);
    closing->codes[0] = '.';
    closing->codes[30] = 0;
    closing->tokenKind = kKindPunctuation;
}

} // namespace

void ResolveDotsAndSentenceEnd(TranslationContext &context) {
    for (int b = 1; b <= Count(context); ++b) {
        Term *word = At(context, b);
        // An abbreviation: an unknown word, a dot and a lower-case word.
        if (b + 2 <= Count(context)) {
            const Term *dot = At(context, b + 1);
            const Term *after = At(context, b + 2);
            // "approx", "." and "and" become "approx." and "and". A capital on the third word
            // prevents this, since the dot may then end the sentence.
            if (IsClass00(word) && word->tokenKind == kKindWord && ClassOf(dot) == '.' &&
                after->tokenKind == kKindWord && CaseMarkOf(after) == ' ' &&
                !BeginsWithCapital(after)) {
                AppendToFirstPart(word, ".");
                Remove(context, b + 1);
            }
        }
        // A run of dots is one word inside the sentence.
        bool joined = false;
        // Three dot items become one: the second and third are removed while the first part grows
        // from "." to "...". The class '0' set afterwards lets the ellipsis test below look at it.
        while (b < Count(context) && ClassOf(word) == '.' && ClassOf(At(context, b + 1)) == '.') {
            AppendToFirstPart(word, ".");
            Remove(context, b + 1);
            joined = true;
        }
        if (joined)
            word->codes[0] = '0';
        if (word->codes[0] != '0' || !IsEllipsisText(EllipsisCandidate(context, word)))
            continue;
        const int count = Count(context);
        const Term *next = At(context, b + 1);
        const Term *afterNext = At(context, b + 2);
        // An ellipsis ends the sentence when it is the last item, when a word with a capital mark
        // follows, when it stands alone in parentheses, or when the quote or bracket behind it is
        // last or is followed by a capital.
        const bool endsSentence =
            b == count || CaseMarkOf(next) != ' ' ||
            (b > 1 && ClassOf(At(context, b - 1)) == '(' && ClassOf(next) == ')') ||
            ((ClassOf(next) == '"' || ClassOf(next) == '(') &&
             (b + 1 == count || BeginsWithCapital(afterNext) || CaseMarkOf(afterNext) == 'L'));
        // An ellipsis inside the sentence with a '.' item behind it gives way to that item. Remove
        // gets the old b, and the lowered b makes the loop visit the same position again, where
        // the '.' now stands.
        if (endsSentence)
            word->codes[0] = '.';
        else if (ClassOf(next) == '.')
            Remove(context, b--);
    }
    // Done after the loop, because a final ellipsis has only now received its class '.' and must
    // not get a second end mark.
    const int count = Count(context);
    if (count > 0 && kSentenceEnds.find(ClassOf(At(context, count))) == std::string_view::npos)
        AddClosingWord(context);
    if (context.sentenceItems != nullptr)
        (*context.sentenceItems)[0].code[0] = '.';
}

void ExtendCapitalsMark(TranslationContext &context) {
    const int count = Count(context);
    for (int i = 1; i <= count; ++i) {
        Term *word = At(context, i);
        // One capital letter cannot show whether its word is merely capitalised or written in
        // capitals, so the neighbours decide.
        if (CaseMarkOf(word) != 'L' || std::strlen(word->baseForm.data()) != 1)
            continue;
        const bool before = i > 1 && CaseMarkOf(At(context, i - 1)) == 'C';
        const Term *after = i < count ? At(context, i + 1) : nullptr;
        // In "THIS IS A TEST" the "A" changes from 'L' to 'C'. The last case needs an item behind
        // the letter, which is why ResolveDotsAndSentenceEnd has to run first and supply the
        // sentence end.
        if ((before && CaseMarkOf(after) == 'C') ||
            (i == 1 && count >= 2 && CaseMarkOf(after) == 'C') ||
            (before && after != nullptr && ClassOf(after) != 0 &&
             kSentenceEnds.find(ClassOf(after)) != std::string_view::npos))
            word->codes[kCodeCapitalMark] = 'C';
    }
}

void ReviewCapitalisedWord(TranslationContext &context) {
    Term *word = At(context, context.itemCount);
    if (word == nullptr)
        return;
    // The noun reading's features are read by the reading selection, which is not built yet.
    if (FirstPart(word) != nullptr) {
        if (std::string_view("1268").find(ClassOf(word)) != std::string_view::npos &&
            std::strncmp(word->text.data(), "i'", 2) == 0)
            word->codes[kCodeCapitalMark] = ' ';
        return;
    }
    // A word without any part gets an empty literal rendering, so that later passes have a first
    // part to work on.
    word->SetSingleVariant(feframework::kLiteralParadigm, 0, "");
}

// Tells whether anything was merged. itemCount can end one lower than the merged position, so a
// calling loop must advance from itemCount and not from a saved copy.
int RunQuantifierStep(TranslationContext &context) {
    // A chain of degree words before one word merges from right to left: the rule runs again
    // on the merged item while the word before it is an adverb.
    int position = context.itemCount;
    int applied = 0;
    while (QuantifierRule(context, position) != 0) {
        applied = 1;
        context.itemCount = static_cast<std::int16_t>(position);
        // The chain ends at the first item or at a word whose codes have no such reading;
        // otherwise the rule is tried again with the merged item.
        const Term *before = At(context, position - 1);
        if (position <= 1 || before == nullptr || CodeHasReadingD(before->codes.data()) == 0)
            break;
    }
    // A letter joined to the noun before it: the next step visits the same position again.
    if (AttachLetterAfterNoun(context, context.itemCount) != 0) {
        --context.itemCount;
        return 1;
    }
    return applied;
}

void LookupUnknownWordViaHost(TranslationContext &context, std::int16_t position) {
    Term *word = At(context, position);
    if (word == nullptr || word->tokenKind != kKindWord)
        return;
    const char *text = word->text.data();
    // Single characters and texts that begin with a joiner, slash, star or apostrophe are not
    // worth a question to the host.
    if (std::strlen(text) < 2 || std::string_view("-*/\\'").find(text[0]) != std::string_view::npos)
        return;
    // Two kinds of word go on: those of class "00", and those with the word mark 'N' whose capital
    // mark is not 'L'.
    if (!IsClass00(word) && !(word->codes[kCodeWordMark] == 'N' && CaseMarkOf(word) != 'L'))
        return;
    if ((context.host.optionWord & kOptionTransliterateUnknown) != 0) {
        // The transliteration of this engine is a copy of at most 255 characters.
        if (feframework::VariantPart *part = FirstPart(word); part != nullptr) {
            // The worker writes into a buffer of its own, and the result goes back into the part
            // cut to the part's length.
            char copy[256];
            TransliterationWorker(context, part->text, copy);
            vocab32::CopyStringMax(copy, part->text, feframework::kText86);
        }
    }
    tvframe::UnpackedEntry entry{};
    // An answer from the host replaces the item's contents at the same position, with the source
    // position kept. Without an answer the word stays as it was.
    if (tvframe::HostLookupUnknown(context.host, text, entry) != 0) {
        feframework::LookupRecord record;
        LookupRecordFromHost(context, entry, record);
        AddTermFromLookupAt(context, record, position, word->sourcePos);
    }
    // Sent whether or not the host knew the word, but not for words turned away above.
    tvframe::SendUnknownDone(context.host);
}

void RunPreSyntaxPasses(TranslationContext &context) {
    // The marks of open quotes and brackets belong to one sentence and must not reach into the
    // next.
    context.scan.quoteOpen = 0;
    context.presyntax.singleQuoteOpen = 0;
    context.presyntax.bracketOpen = 0;
    // Numbers first: a run of numeral words becomes one item before any rule reads it.
    for (context.itemCount = 1; context.itemCount <= Count(context); ++context.itemCount) {
        const int i = context.itemCount;
        // A numeral that formed no group still gets its number context when its class is 'h'.
        if (RecognizeNumeralGroup(context, i) == 0 && ClassOf(At(context, i)) == 'h')
            ApplyNumberContext(context, i, -1, '0');
    }
    ResolveDotsAndSentenceEnd(context);
    ExtendCapitalsMark(context);
    context.presyntax.nameRunFlag = 0;
    // Runs after ExtendCapitalsMark, so single letters that were changed to 'C' are not reviewed
    // here.
    for (context.itemCount = 1; context.itemCount <= Count(context); ++context.itemCount)
        if (CaseMarkOf(At(context, context.itemCount)) == 'L')
            ReviewCapitalisedWord(context);
    // The claim tests that keep names and labels as written; the word rules take every word
    // that no test claimed.
    for (context.itemCount = 1; context.itemCount <= Count(context); ++context.itemCount) {
        // Quotes and brackets come first, and since handling them can change the items or the
        // cursor, the current item is fetched again before the tests.
        if (const Term *word = At(context, context.itemCount);
            word != nullptr && word->tokenKind == 'Z')
            HandleQuoteOrBracket(context);
        if (At(context, context.itemCount) == nullptr)
            continue;
        // The early tests may set the cursor to 0, and the hyphen test is then left out. An item
        // that either of them claims skips the date, number and word rules.
        if (RunEarlyItemTests(context) == 0 &&
            (context.itemCount == 0 || JoinHyphenatedPair(context) == 0)) {
            RecognizeDates(context);
            RecognizeYearsAndNumberTokens(context);
            RunWordRules(context);
        }
    }
    // A phrase that matches joins the following words into the current item.
    for (context.itemCount = 1; context.itemCount <= Count(context); ++context.itemCount)
        LookupPhrases(context);
    // Degree words are merged after the phrases, so a phrase counts as one item for the rule.
    for (context.itemCount = 1; context.itemCount <= Count(context); ++context.itemCount)
        RunQuantifierStep(context);
    // The loop keeps a position of its own and sets the cursor from it each time, so changes to
    // itemCount during a lookup cannot make it skip or repeat a word.
    for (int position = 1; position <= Count(context); ++position) {
        context.itemCount = static_cast<std::int16_t>(position);
        LookupUnknownWordViaHost(context, static_cast<std::int16_t>(position));
    }
    const auto count = static_cast<std::int16_t>(Count(context));
    context.itemCount = count;
    // The whole sentence starts as one clause, from 1 to one past the last item, with 0 closing
    // the list: 7 items give 1, 8, 0.
    context.presyntax.clauseEnds[1] = 1;
    context.presyntax.clauseEnds[2] = static_cast<std::int16_t>(count + 1);
    context.presyntax.clauseEnds[3] = 0;
}

} // namespace efxlat
