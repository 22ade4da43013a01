// Slash tokens and phrase continuation.
#include "slash_tokens.h"

#include "combine_variants.h"
#include "data_files.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "phrase_retry.h"
#include "presyntax/quoted_names.h"
#include "quote_items.h"
#include "readings.h"
#include "stages.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace fexlat {

namespace {

using feframework::LexColl;
using feframework::Term;

// Turns a token with slashes into items and joins its last parts into one where their readings
// allow, and decides whether a dictionary phrase may end at the point reached in the sentence.
// SplitSlashToken puts left part, slash and right part at successive positions, narrows their
// readings and hands them to the fold functions, which leave itemCount on the result.
// CheckPhraseContinuation studies the characters behind a phrase and moves sentencePos past what
// belongs to it. Both work through context.lexical and the lookup records, which the next lookup
// overwrites, so a found record has to be used before another word is looked up.
constexpr int kTokenLimit = feframework::kWordTextLength;
constexpr int kContinuationLength = 10;
constexpr int kPhraseWindow = 53;
// AddSlashItem copies kCodeLength bytes from this string, so a string of another length must not
// compile.
static_assert(sizeof kSlashItemCodes - 1 == kCodeLength);

// The list itself is used without a test: context.lexColl must be set before either public
// function is called.
Term *TermOf(TranslationContext &context, std::int16_t p) {
    return context.lexColl->TermAt(p);
}
char ClassOf(TranslationContext &context, std::int16_t p) {
    const Term *term = TermOf(context, p);
    return term == nullptr ? 0 : term->codes[0];
}
// Class letters '0', '0': a word no dictionary reads.
bool IsUnread(TranslationContext &context, std::int16_t p) {
    const Term *term = TermOf(context, p);
    return term != nullptr && term->codes[0] == '0' && term->codes[1] == '0';
}
bool Has(TranslationContext &context, std::int16_t p, Reading reading) {
    return HasReading(context, p, reading) != 0;
}

// One part of a slashed token: looked up, then analysed as an inflected form; true when an
// item was added at itemCount.
bool TakePart(TranslationContext &context, const char *part) {
    // The item goes to itemCount, but itemCount is not advanced; the caller does that before it
    // adds the slash.
    feframework::LexicalWork &work = context.lexical;
    work.dictIndex = 0;
    work.wordLength = static_cast<std::int16_t>(std::strlen(part));
    LookupWord(context, part, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &work.phraseLength, &work.lookupAnswer, &work.dictIndex, &work.phraseDictIndex, 0);
    // A dictionary answer alone does not settle the part: RetryPhraseLookup must confirm it too,
    // and otherwise the inflected forms are tried.
    if (work.lookupAnswer != 0 && RetryPhraseLookup(context, part) != 0) {
        work.phraseLength = 0;
        AddLookedUpTerm(context, context.lookup.lookupRecord, &context.itemCount);
        return true;
    }
    // The analysis gets a buffer of its own, because part is the caller's constant text.
    char copy[kTokenLimit + 1] = {};
    vocab32::CopyStringMax(part, copy, kTokenLimit);
    if (AnalyzeInflectedForm(context, copy, 0) == 1) {
        AddFoundItem(context);
        return true;
    }
    return false;
}

void AddSlashItem(TranslationContext &context) {
    AddLiteralTerm(context, "/");
    // FoldNounAdjectivePairs recognises a slash by class '/' at position 0, so the codes matter
    // here as well as the text.
    if (Term *slash = TermOf(context, context.itemCount))
        std::memcpy(slash->codes.data(), kSlashItemCodes, kCodeLength);
}

// The items from S + 1 to itemCount give way to one literal item of the whole token.
int WholeTokenLiteral(TranslationContext &context, std::int16_t start) {
    // Items are removed from the end, so the positions still to be removed do not shift. For a
    // token split into items 4, 5 and 6 with start 4, items 6 and 5 go and the literal is added at
    // 4.
    while (context.itemCount > start) {
        context.lexColl->RemoveTerm(context.itemCount);
        --context.itemCount;
    }
    context.itemCount = start;
    // Uses baseForm, since SplitSlashToken may already have put just the right part into wordText.
    AddLiteralTerm(context, context.lexical.baseForm.data());
    return 1;
}

// A copy of the Term at p put behind position q; the new Term's position, 0 when it could not
// be made.
std::int16_t CopyBehind(TranslationContext &context, std::int16_t p, std::int16_t q) {
    const Term *source = TermOf(context, p);
    if (source == nullptr)
        return 0;
    // The unique_ptr frees the copy if the insertion fails; once InsertAt succeeds the list owns
    // it, and release gives it up.
    auto copy = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (copy == nullptr)
        return 0;
    copy->Assign(*source);
    if (context.lexColl->InsertAt(q, copy.get()) == 0)
        return 0;
    copy.release();
    return static_cast<std::int16_t>(q + 1);
}

// The two copies behind R of L and R keeping a reading, joined into one Term with "/ "
// between them; its position, 0 when the copies could not be made.
std::int16_t JoinCopies(TranslationContext &context, std::int16_t l, std::int16_t r,
                        std::int16_t behind, char reading, bool nounRange) {
    // Both sources stand at or before behind, so inserting after it does not move them. With
    // behind = 5 the copies land at 6 and 7.
    const std::int16_t cl = CopyBehind(context, l, behind);
    const std::int16_t cr = cl == 0 ? 0 : CopyBehind(context, r, cl);
    if (cr == 0) {
        // Takes the first copy out again, so a failure leaves the list as it was on entry.
        if (cl != 0)
            context.lexColl->RemoveTerm(cl);
        return 0;
    }
    // Only the copies are narrowed to one reading. L and R keep all of theirs, so the same pair
    // can be joined once as adjectives and once as nouns.
    KeepReading(context, cl, reading);
    KeepReading(context, cr, reading);
    if (nounRange) {
        const FlexBounds &bounds = Tables().bounds;
        for (const std::int16_t p : {cl, cr})
            TermOf(context, p)
                ->SelectVariantsByParadigm(static_cast<std::int16_t>(bounds.nounBase - 1),
                                           bounds.adjBase);
    }
    // The callers have already removed the slash item, so the slash has to come back as text in
    // front of the right part.
    TermOf(context, cr)->PrependToAllVariants("/ ");
    // The join is made in cr. Removing cl then moves it down one place, which is why cl is the
    // position returned.
    CombineTermVariants(context, cl, cr, cr);
    context.lexColl->RemoveTerm(cl);
    return cl;
}

bool IsNounAdjectivePair(TranslationContext &context, std::int16_t l, std::int16_t r) {
    return Has(context, l, Reading::N) && Has(context, l, Reading::A) &&
           Has(context, r, Reading::N) && Has(context, r, Reading::A);
}
// Both Terms must exist: they are read without a test.
bool BothMarkedP(TranslationContext &context, std::int16_t l, std::int16_t r) {
    return TermOf(context, l)->codes[1] == 'p' && TermOf(context, r)->codes[1] == 'p';
}

// Rules 5 to 7 of the fold: the two parts (L at itemCount - 2, R at itemCount) end as one
// item, unless both read as noun and adjective.
int FoldParts(TranslationContext &context) {
    const auto r = context.itemCount;
    const auto l = static_cast<std::int16_t>(r - 2);
    if (IsUnread(context, l) && Has(context, r, Reading::N))
        AdjustFormsBeforeNoun(context, l, r);
    // When both parts can be noun or adjective, the choice is left open and left part, slash and
    // right part stay as three items.
    if (IsNounAdjectivePair(context, l, r))
        return 1;
    // Removing the slash moves the right part down by one. With parts at 4 and 6 and the slash at
    // 5, the right part is now at 5, the join is made at 4, and itemCount ends at 4.
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(r - 1));
    const auto right = static_cast<std::int16_t>(r - 1);
    Term *termR = TermOf(context, right);
    Term *termL = TermOf(context, l);
    if (termR == nullptr || termL == nullptr)
        return 1;
    for (std::int16_t i = 0; i < termR->Count(); ++i)
        termR->PrependToVariant(i, "/ ");
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*context.lexColl, l, parts);
    feframework::KeepFirstVariant(*context.lexColl, right, parts);
    CombineTermVariants(context, l, right, l);
    // Both pointers are fetched again by position, because the Terms have just been combined.
    termL = TermOf(context, l);
    termR = TermOf(context, right);
    // The test against 0 is needed because strchr also finds the terminator, so a feature of 0
    // would otherwise count as one of the letters.
    const bool keepOwnCodes = ReadingFeatureN3(context, right) == 'q' &&
                              std::strchr("aegn", ReadingFeatureN2(context, right)) != nullptr &&
                              ReadingFeatureN2(context, right) != 0;
    // An unread left part takes over the first 28 codes of the right part, so that the joined item
    // has a class the rules can use. Positions from 28 on, with the mark at 29, stay its own.
    if (IsUnread(context, l) && !keepOwnCodes)
        std::memcpy(termL->codes.data(), termR->codes.data(), 28);
    context.lexColl->RemoveTerm(right);
    context.itemCount = l;
    return 1;
}

// Both parts read as noun and adjective with 'p' at position 1: one item whose variants join
// both parts, first as adjectives, then as nouns; pairs before it fold on the same way.
int FoldNounAdjectivePairs(TranslationContext &context, std::int16_t start) {
    // Each pass makes one item out of the last two parts. For three parts at 2, 4 and 6, the first
    // pass joins 4 and 6 at position 4, and the second joins 2 and 4 at position 2.
    for (;;) {
        const auto r = context.itemCount;
        const auto l = static_cast<std::int16_t>(r - 2);
        if (!BothMarkedP(context, l, r))
            return FoldParts(context);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(r - 1));
        const auto right = static_cast<std::int16_t>(r - 1);
        // The capital is set before the joins: the copies take the changed text with them, and
        // once "/ " stands in front the first character would be the slash.
        if (TermOf(context, right)->codes[29] == 'L') {
            Term *termR = TermOf(context, right);
            for (std::int16_t i = 0; i < termR->Count(); ++i)
                if (feframework::VariantPart *part = termR->GetVariantPart(i, 0))
                    part->text[0] = static_cast<char>(
                        ToUpperOem(context, static_cast<unsigned char>(part->text[0])));
        }
        const std::int16_t adjectives = JoinCopies(context, l, right, right, 'a', false);
        // The noun join goes behind the adjective join. With l = 4 and right = 5, the adjectives
        // end at 6 and the nouns at 7.
        const std::int16_t nouns =
            adjectives == 0 ? 0 : JoinCopies(context, l, right, adjectives, 'n', true);
        if (nouns == 0) {
            context.itemCount = right;
            return 1;
        }
        // Removing the left part moves everything behind it down by one, so the right part and
        // both joins are addressed one position lower from here on.
        context.lexColl->RemoveTerm(l);
        const auto p = static_cast<std::int16_t>(right - 1);
        const auto adjectiveJoin = static_cast<std::int16_t>(adjectives - 1);
        const auto nounJoin = static_cast<std::int16_t>(nouns - 1);
        Term *termR = TermOf(context, p);
        // The right part's Term becomes the result. It keeps its own codes, and its variants are
        // replaced by the adjective joins followed by the noun joins.
        while (termR->Count() > 0)
            termR->RemoveVariant(termR->Variant(0));
        termR->AppendCopiesOf(*TermOf(context, adjectiveJoin));
        termR->AppendCopiesOf(*TermOf(context, nounJoin));
        // The later join goes first, so that the position of the earlier one still holds.
        context.lexColl->RemoveTerm(nounJoin);
        context.lexColl->RemoveTerm(adjectiveJoin);
        context.itemCount = p;
        const auto before = static_cast<std::int16_t>(p - 2);
        // Goes on only inside the same token: the part before must not lie before start, a slash
        // must stand between, and both must again read as noun and adjective.
        if (p >= 3 && before >= start &&
            ClassOf(context, static_cast<std::int16_t>(p - 1)) == '/' &&
            IsNounAdjectivePair(context, before, p))
            continue;
        return 1;
    }
}

// The lowered text behind the phrase: at most 10 characters from f up to a blank.
void ContinuationText(TranslationContext &context, int f, char (&out)[kContinuationLength + 1]) {
    int n = 0;
    const int length = context.chunk.sentenceLength;
    // Ten characters are enough for the comparisons in JudgeContinuation, whose longest words,
    // "esquelles" and "uxquelles", have nine. A longer word is cut and matches none of them.
    while (f + n < length && n < kContinuationLength &&
           context.sentenceText[static_cast<std::size_t>(f + n)] != ' ') {
        out[n] = static_cast<char>(context.sentenceText[static_cast<std::size_t>(f + n)]);
        ++n;
    }
    out[n] = 0;
    std::int16_t len = static_cast<std::int16_t>(n);
    // The answer, length and mark go to local variables, so the values of the current token in
    // context.lexical are not touched.
    std::int16_t answer = 0;
    char mark = ' ';
    NormalizeTokenCase(context, out, &len, &answer, &mark);
}

unsigned char CharAt(TranslationContext &context, int p) {
    // Positions outside the sentence read as a blank, so its edges act like word boundaries and
    // callers may look a few characters ahead without a test.
    if (p < 0 || p >= context.chunk.sentenceLength)
        return ' ';
    return context.sentenceText[static_cast<std::size_t>(p)];
}
void BlankAt(TranslationContext &context, int p) {
    if (p >= 0 && p < context.chunk.sentenceLength)
        context.sentenceText[static_cast<std::size_t>(p)] = ' ';
}

// Refused means the phrase does not end here. Accepted means it ends together with the characters
// behind it, which are skipped. Taken means the phrase stands but those characters are left for
// the next token.
enum class Continuation { Refused, Accepted, Taken };

Continuation JudgeContinuation(TranslationContext &context, int f, const char *text,
                               ExtendedLookupRecord &record) {
    const std::string_view t(text);
    const unsigned char before = CharAt(context, f - 1);
    // The last letter matched is the d or a of an article or preposition whose ending may vary.
    // The test against 0 keeps the terminator of the set from matching.
    const bool afterArticle = std::strchr("daDA", before) != nullptr && before != 0;
    const unsigned char at = CharAt(context, f);
    if (t == "''")
        return Continuation::Accepted;
    if (afterArticle) {
        if (t == "e")
            return Continuation::Accepted;
        // "du" and "au" set '1' at position 1 of the record's codes, "des" and "aux" set '2'.
        if (t == "u") {
            record.Codes[1] = '1';
            return Continuation::Accepted;
        }
        if (t == "es" || t == "ux") {
            record.Codes[1] = '2';
            return Continuation::Accepted;
        }
        if (t == "uquel") {
            // In "duquel" the u is blanked, so "quel" is left in the sentence and is read as the
            // next token.
            record.Codes[1] = '1';
            BlankAt(context, f);
            return Continuation::Taken;
        }
        if (t == "esquels" || t == "uxquels" || t == "esquelles" || t == "uxquelles") {
            record.Codes[1] = '2';
            // Here the second letter is blanked: "desquels" becomes "de quels" and "auxquels"
            // becomes "au quels". Reading resumes at that blank, so "quels" is the next word.
            BlankAt(context, f + 1);
            return Continuation::Taken;
        }
    }
    // In "d'eau" the phrase ends before the apostrophe, and reading goes on with "eau".
    if (IsApostrophe(context, at) != 0 && CharAt(context, f + 1) != ' ')
        return Continuation::Taken;
    // The test above has failed, so a blank follows the apostrophe here, and a quotation mark must
    // come after it.
    if (IsApostrophe(context, at) != 0 && IsQuoteChar(context, CharAt(context, f + 2)) != 0)
        return Continuation::Accepted;
    // Covers "qu" in the phrase completed to "que" in the sentence.
    if (t == "e" && (before == 'u' || before == 'U'))
        return Continuation::Accepted;
    // A final s is taken as part of the phrase, unless the record's class is one of these four
    // letters.
    if (t == "s")
        return std::strchr("djcp", record.Codes[0]) != nullptr && record.Codes[0] != 0
                   ? Continuation::Refused
                   : Continuation::Accepted;
    // The accented form is built in code page 850, because the sentence text it is compared with
    // holds engine bytes.
    static constexpr auto kLa = platform::oem850("-là");
    if (t == "-ci" || t == kLa.view() || t == "-CI" || t == "-LA")
        return Continuation::Accepted;
    // Other characters directly behind the phrase mean that it matched just the beginning of a
    // longer word.
    return Continuation::Refused;
}

// A noun phrase whose rest reads as an adjective or participle and whose English is one noun
// part of two words is marked '!' at position 2 of the record's codes. The Terms are made in a
// word list of their own, so the chunk's items stay as they are.
void MarkTwoWordNounPhrase(TranslationContext &context, ExtendedLookupRecord &record) {
    auto scratch = std::unique_ptr<LexColl>(new (std::nothrow) LexColl);
    if (scratch == nullptr)
        return;
    feframework::LexicalWork &work = context.lexical;
    // The lookups and Terms below use the shared working state, so all of it is saved here and put
    // back at the end.
    const feframework::LexicalWork savedWork = work;
    const std::int16_t savedCount = context.itemCount;
    const LookupRecord savedRecord = context.lookup.lookupRecord;
    const ExtendedLookupRecord savedExtended = context.lookup.extendedRecord;
    // From here to the second swap the function must not return: the chunk's own list is held by
    // scratch and would be destroyed with it.
    std::swap(context.lexColl, scratch);

    LookupRecord first = context.lookup.lookupRecord;
    AddTermFromLookup(context, first, 1);
    char firstText[kLookupTextLength + 2] = {};
    vocab32::CopyStringMax(first.Text, firstText, kLookupTextLength);
    feframework::TrimTrailingBlanks(firstText);
    std::strcat(firstText, " ");
    // The buffer has room for the text, the added blank and the terminator. This line cuts it back
    // to kLookupTextLength, so a text of full length loses the blank.
    firstText[kLookupTextLength] = 0;
    char rest[kPhraseWindow + 1] = {};
    vocab32::CopyStringMax(record.PhraseText, rest, kPhraseWindow);
    feframework::TrimTrailingBlanks(rest);
    const std::size_t head = std::strlen(firstText);
    // Takes the first word off the phrase: with "chaise " in firstText, "chaise longue" leaves
    // "longue". The blank keeps a mere beginning of a longer word from matching. The move overlaps
    // itself, hence memmove.
    if (std::strncmp(rest, firstText, head) == 0)
        std::memmove(rest, rest + head, std::strlen(rest + head) + 1);

    LookupRecord own = first;
    ExtendedLookupRecord ownExtended{};
    std::int16_t phraseLength = 0;
    std::int16_t answer = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    if (rest[0] != 0)
        LookupWord(context, rest, own, ownExtended, &phraseLength, &answer, &dictIndex,
                   &phraseDictIndex, 0);
    // The rest is not in the dictionary as it stands, so it is tried as an inflected form, with a
    // Term at position 2 in place for the analysis.
    if (answer == 0 && rest[0] != 0) {
        context.itemCount = 2;
        work.wordLength = static_cast<std::int16_t>(std::strlen(rest));
        AddTermFromLookup(context, first, 2);
        char word[kPhraseWindow + 1] = {};
        std::memcpy(word, rest, sizeof word);
        if (AnalyzeInflectedForm(context, word, 2) != 0) {
            // The analysis reports through the shared record, so its result is copied before that
            // record is set back to the first word.
            own = context.lookup.lookupRecord;
            answer = 1;
        }
        context.lookup.lookupRecord = first;
        context.lexColl->RemoveTerm(2);
    }
    if (answer != 0) {
        AddTermFromLookup(context, own, 2);
        // Position 1 must read as a noun and position 2 as A, E, or V with feature '1'; other
        // combinations leave the record unmarked.
        if (Has(context, 1, Reading::N) &&
            (Has(context, 2, Reading::A) || Has(context, 2, Reading::E) ||
             (Has(context, 2, Reading::V) && ReadingFeatureV0(context, 2) == '1'))) {
            // The rest of the phrase has served its purpose at position 2, which is now used for
            // the Term of the whole phrase, whose English is tested next.
            AddTermFromLookupPair(context, first, record, 2);
            const Term *pair = TermOf(context, 2);
            if (pair != nullptr && Has(context, 2, Reading::N) &&
                std::strchr(rest, ' ') == nullptr && pair->Count() == 1 &&
                pair->Variant(0)->Count() == 1) {
                const feframework::VariantPart *part = pair->Variant(0)->Part(0);
                // Exactly one blank means two words: "deck chair" passes, while "chair" and
                // "folding deck chair" do not.
                if (IsNounParadigm(part->paradigm) != 0 &&
                    std::count(part->text, part->text + std::strlen(part->text), ' ') == 1)
                    record.Codes[2] = '!';
            }
        }
    }

    std::swap(context.lexColl, scratch);
    context.itemCount = savedCount;
    context.lookup.lookupRecord = savedRecord;
    context.lookup.extendedRecord = savedExtended;
    // sentencePos is the one field of the working state that keeps its present value; the caller
    // sets it from token.phraseEnd afterwards.
    const std::int16_t keptPos = work.sentencePos;
    work = savedWork;
    work.sentencePos = keptPos;
}

} // namespace

// Returns 0 only when the token has no slash; otherwise 1, with the items in place. The position
// in itemCount on entry is where the first part goes.
int SplitSlashToken(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    const std::int16_t start = context.itemCount;
    char token[kTokenLimit + 1] = {};
    char written[kTokenLimit + 1] = {};
    // Both spellings are copied out first, because wordText is overwritten when a right part is
    // recognised. The length test below makes sure that one offset cuts both at the same slash.
    vocab32::CopyStringMax(work.wordText.data(), token, kTokenLimit);
    vocab32::CopyStringMax(work.baseForm.data(), written, kTokenLimit);
    const std::size_t length = std::strlen(token);
    const char *slash = std::strchr(token, '/');
    if (slash == nullptr)
        return 0;
    const auto p = static_cast<std::size_t>(slash - token + 1);
    // One character on each side of the slash, as in "a/b", is kept as written and not looked up.
    if (p == 2 && length == 3) {
        AddLiteralTerm(context, written);
        return 1;
    }
    // A part left empty by the slashes is no word: the token stays as written.
    if (token[0] == '/' || token[length - 1] == '/' || std::strstr(token, "//") != nullptr ||
        std::strlen(written) != length)
        return WholeTokenLiteral(context, start);

    std::size_t from = 0;
    for (;;) {
        // A slash is found on each pass: the first is known from above, and the loop repeats only
        // when the right part holds another.
        const char *cut = std::strchr(token + from, '/');
        const std::size_t at = static_cast<std::size_t>(cut - token);
        char left[kTokenLimit + 1] = {};
        char leftWritten[kTokenLimit + 1] = {};
        std::memcpy(left, token + from, at - from);
        std::memcpy(leftWritten, written + from, at - from);
        if (!TakePart(context, left)) {
            // The written spelling is tried only if its first letter differs, since otherwise the
            // lookup would mostly repeat itself. If both fail, the part becomes a literal item.
            if (leftWritten[0] == left[0] || !TakePart(context, leftWritten))
                AddLiteralTerm(context, leftWritten);
        }
        // itemCount moves on before the slash and again after it, so with the left part at 4 the
        // slash is at 5 and the right part at 6.
        ++context.itemCount;
        AddSlashItem(context);
        ++context.itemCount;
        const char *right = token + at + 1;
        const char *rightWritten = written + at + 1;
        bool taken = false;
        // The whole remainder is tried first, even with a slash in it, so a dictionary entry such
        // as "b/c" wins over a further split.
        for (const char *part : {right, rightWritten}) {
            char copy[kTokenLimit + 1] = {};
            vocab32::CopyStringMax(part, copy, kTokenLimit);
            work.dictIndex = 0;
            LookupWord(context, copy, context.lookup.lookupRecord, context.lookup.extendedRecord,
                       &work.phraseLength, &work.lookupAnswer, &work.dictIndex,
                       &work.phraseDictIndex, 0);
            if (work.lookupAnswer != 0 && RetryPhraseLookup(context, copy) != 0) {
                vocab32::CopyStringMax(copy, work.wordText.data(), kTokenLimit);
                work.phraseLength = 0;
                AddLookedUpTerm(context, context.lookup.lookupRecord, &context.itemCount);
                taken = true;
                break;
            }
            work.wordLength = static_cast<std::int16_t>(std::strlen(copy));
            if (AnalyzeInflectedForm(context, copy, 0) == 1) {
                vocab32::CopyStringMax(copy, work.wordText.data(), kTokenLimit);
                AddFoundItem(context);
                taken = true;
                break;
            }
        }
        // For "un/deux/trois" the first pass tries "deux/trois"; if that is unknown, from becomes
        // 3 and the second pass splits "deux" from "trois".
        if (taken || std::strchr(right, '/') == nullptr) {
            if (!taken)
                AddLiteralTerm(context, rightWritten);
            break;
        }
        // The right part holds the next slash: it is split the same way, its left part
        // taking the place at itemCount.
        from = at + 1;
    }

    const auto r = context.itemCount;
    // Only the last two parts are compared below; the slash stands between them at r - 1.
    const auto l = static_cast<std::int16_t>(r - 2);
    if (l <= start - 1 || TermOf(context, l) == nullptr || TermOf(context, r) == nullptr)
        return 1;
    if (Has(context, r, Reading::N) &&
        (ReadingFeatureN3(context, r) == 'q' || ReadingFeatureN3(context, r) == 'y')) {
        // This noun feature decides for the noun reading on the right whatever the left part is.
        // The left part follows only if it can be a noun too.
        KeepReadingN(context, r);
        std::int16_t parts = 0;
        feframework::KeepFirstVariant(*context.lexColl, r, parts);
        AdjustFormsBeforeNoun(context, r, r);
        RenderVariantForms(context, r);
        if (Has(context, l, Reading::N))
            KeepReadingN(context, l);
    } else if (Has(context, l, Reading::N) && Has(context, r, Reading::N)) {
        // With two shared readings neither is dropped here; the fold builds variants for both.
        if (Has(context, l, Reading::A) && Has(context, r, Reading::A))
            return FoldNounAdjectivePairs(context, start);
        KeepReadingN(context, l);
        KeepReadingN(context, r);
        AdjustFormsBeforeNoun(context, l, l);
        AdjustFormsBeforeNoun(context, r, r);
    } else if (Has(context, l, Reading::A) && Has(context, r, Reading::A)) {
        KeepReadingA(context, l);
        KeepReadingA(context, r);
    } else if (Has(context, l, Reading::E) && Has(context, r, Reading::A)) {
        KeepReadingE(context, l);
        KeepReadingA(context, r);
    } else if (Has(context, l, Reading::A) && Has(context, r, Reading::E)) {
        KeepReadingA(context, l);
        KeepReadingE(context, r);
    } else if (Has(context, l, Reading::V) && Has(context, r, Reading::V)) {
        KeepReadingV(context, l);
        KeepReadingV(context, r);
    } else if (Has(context, l, Reading::E) && Has(context, r, Reading::E)) {
        KeepReadingE(context, l);
        KeepReadingE(context, r);
    } else if (ClassOf(context, l) != ClassOf(context, r) &&
               IsUnread(context, l) == IsUnread(context, r)) {
        // Reached when no reading is shared, the classes differ, and the parts are both read or
        // both unread. If just one is unread, the parts go on to FoldParts, where an unread left
        // part can take over the codes of the right.
        return WholeTokenLiteral(context, start);
    }
    return FoldParts(context);
}

int CheckPhraseContinuation(TranslationContext &context, std::int16_t *phraseLength,
                            ExtendedLookupRecord &record, int checkOnly) {
    feframework::LexicalWork &work = context.lexical;
    TokenState &token = context.token;
    // Despite its name, phraseEnd first holds the start of the text to be matched, behind any
    // blanks; phraseLength is counted from there.
    token.phraseEnd = SkipBlanks(context, work.sentencePos);
    if (context.lookup.repeatLookupFlag != 0) {
        const char *blank = std::strchr(record.PhraseText, ' ');
        // i counts the characters up to and including the first blank. If '{' stands two places
        // before that blank, this opening is not in the sentence text and comes off the length:
        // with the blank at index 4, i is 5 and a length of 12 becomes 7. The test i > 2 keeps the
        // index from going below 0.
        const auto i = blank == nullptr ? 0 : static_cast<int>(blank - record.PhraseText + 1);
        if (i > 2 && record.PhraseText[i - 3] == '{')
            *phraseLength = static_cast<std::int16_t>(std::max(*phraseLength - i, 0));
    }
    // f is the first character behind the phrase: a blank there, or the end of the sentence, gives
    // an empty continuation.
    const int f = token.phraseEnd + *phraseLength;
    char continuation[kContinuationLength + 1] = {};
    ContinuationText(context, f, continuation);

    bool accepted = false;
    bool taken = false;
    // "à venir", "à suivre" after anything but a noun.
    const auto phraseWords = [&] {
        // Both bounds are clamped, so the view stays inside the sentence and within kPhraseWindow
        // characters whatever the phrase length is.
        const int from = std::clamp<int>(token.phraseEnd, 0, context.chunk.sentenceLength);
        const int n = std::clamp<int>(*phraseLength, 0,
                                      std::min(kPhraseWindow, context.chunk.sentenceLength - from));
        std::string_view text(reinterpret_cast<const char *>(context.sentenceText.get()) + from,
                              static_cast<std::size_t>(n));
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        return text;
    };
    static constexpr auto kA = platform::oem850("à");
    // 'a' at position 2 accepts the phrase whatever follows it. The other case needs itemCount of
    // at least 2, so that there is an item before this one to test.
    if (record.Codes[2] == 'a' ||
        (std::string_view(context.lookup.lookupRecord.Text) == kA.view() &&
         context.itemCount >= 2 && (phraseWords() == "venir" || phraseWords() == "suivre") &&
         ClassOf(context, static_cast<std::int16_t>(context.itemCount - 1)) != 'n')) {
        accepted = true;
    } else if (IsApostrophe(context, CharAt(context, f + 1)) != 0 &&
               CharAt(context, f + 2) == ' ' && IsQuoteChar(context, CharAt(context, f + 3)) != 0) {
        // The text behind the phrase is an apostrophe, a blank and a quotation mark. Moving
        // phraseEnd by 2 makes reading resume on the quotation mark, at f + 3.
        token.phraseEnd = static_cast<std::int16_t>(token.phraseEnd + 2);
        accepted = continuation[0] == 0;
    } else if (continuation[0] == 0) {
        accepted = true;
    } else {
        const Continuation judged = JudgeContinuation(context, f, continuation, record);
        accepted = judged != Continuation::Refused;
        taken = judged == Continuation::Taken;
    }
    if (!accepted)
        return 0;
    // A mere check stops before sentencePos moves, but phraseEnd and phraseLength have been set by
    // then.
    if (checkOnly != 0)
        return 1;
    MarkTwoWordNounPhrase(context, record);
    const int behind = taken ? 0 : static_cast<int>(std::strlen(continuation));
    // The added 1 steps over the blank behind the phrase. A phrase at 10 of length 6 followed by
    // "s" gives 10 + 1 + 6 + 1 = 18, just past the blank at 17. For a taken continuation behind is
    // 0, so reading resumes at f + 1, and the clamp holds the result inside the sentence length.
    const int next = token.phraseEnd + behind + *phraseLength + 1;
    work.sentencePos =
        static_cast<std::int16_t>(std::clamp(next, 0, int{context.chunk.sentenceLength}));
    return 1;
}

} // namespace fexlat
