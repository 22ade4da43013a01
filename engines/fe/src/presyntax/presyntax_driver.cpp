// The pre-syntactic pass driver.
#include "presyntax_driver.h"

#include "abbreviation_dots.h"
#include "adjective_groups.h"
#include "char_class_table.h"
#include "dates.h"
#include "dimensions.h"
#include "early_item_tests.h"
#include "fe_context.h"
#include "group_table.h"
#include "homonyms/fixed_expressions.h"
#include "homonyms/homonym_passes.h"
#include "homonyms/single_item_groups.h"
#include "items.h"
#include "keep_readings.h"
#include "late_group_rules.h"
#include "late_readings.h"
#include "lookup.h"
#include "number_group_rules.h"
#include "number_words.h"
#include "pass_standins.h"
#include "quote_items.h"
#include "quoted_names.h"
#include "readings.h"
#include "set_phrases.h"
#include "split_units.h"
#include "terms.h"
#include "time_expressions.h"
#include "unknown_names.h"
#include "verb_groups.h"

#include "feframework/driver.h"
#include "tvframe/host_link.h"
#include "vocab32/vocab32.h"

#include <array>
#include <cstring>

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::SourceText;
using presyntax::Term;

namespace {

using P = std::int16_t;

// Words that start with one of these are never offered to the host.
constexpr char kNotOffered[] = "-*/\\'";
// The option bit that asks for unknown words to be transliterated.
constexpr std::int32_t kTransliterateOption = 8;

// Despite its name, itemCount holds the position of the item being worked on; Count gives the
// number of items. The result is a reference, so assigning to it moves the cursor for every pass
// that reads the context.
P &Current(TranslationContext &context) {
    return context.itemCount;
}

// The first recogniser that succeeds ends the chain, and true keeps the number and date rules off
// the item.
bool ClaimChain(TranslationContext &context) {
    AlwaysZeroHook();
    if (RunEarlyItemTests(context) != 0)
        return true;
    if (RecognizeUnknownWords(context) != 0)
        return true;
    // Position 0 counts as claimed: the caller's increment then takes the cursor to item 1, and
    // the chunk is walked again from its start.
    if (Current(context) == 0)
        return true;
    if (RecognizeDimensions(context) != 0)
        return true;
    return Current(context) != 0 && MergeLocutionRun(context) != 0;
}

// Count is read again on each turn because the recognisers remove and join items and may move the
// cursor.
void RecogniseItems(TranslationContext &context) {
    while (Current(context) <= Count(context)) {
        const Term *term = ItemAt(context, Current(context));
        // Has to come before the claim chain, because TestQuotedName accepts only items whose code
        // 30 is blank, and this call can blank it.
        if (term != nullptr && term->codes[29] == 'L')
            ClearCapitalMarkOfNoun(context);
        term = ItemAt(context, Current(context));
        if (term != nullptr && term->tokenKind == 'Z')
            NormalizeQuoteItem(context);
        if (!ClaimChain(context)) {
            // The results are ignored, so all three run in turn, each on whatever item the cursor
            // names by then.
            RecognizeMultiplicatives(context);
            RecognizeDates(context);
            RunNumberRules(context);
        }
        ++Current(context);
    }
}

// Works on the rendering, the first part of the first variant, and leaves the term's source text
// alone.
void TransliterateFirstPart(Term &term) {
    feframework::VariantPart *part = term.GetVariantPart(0, 0);
    if (part == nullptr)
        return;
    std::array<unsigned char, 258> source{};
    std::array<unsigned char, 258> target{};
    const std::size_t n = std::strlen(part->text);
    // The worker takes and returns strings led by a length byte: "abc" goes in as 3, 'a', 'b',
    // 'c'.
    source[0] = static_cast<unsigned char>(n);
    std::memcpy(source.data() + 1, part->text, n);
    feframework::TransliterationWorker(source.data(), target.data());
    const std::size_t m = target[0];
    vocab32::CopyStringMax(reinterpret_cast<const char *>(target.data() + 1), part->text,
                           feframework::kText86);
    // Ends the text at the length the worker reported, or at the field's limit if that is shorter.
    part->text[std::min<std::size_t>(m, feframework::kText86)] = 0;
}

} // namespace

// The order matters: items are recognised and joined first, homonym passes alternate with the
// group networks, and the noun groups formed after them are what the late group rules work on.
// Each pass sees the items as the one before left them.
void RunPreSyntaxPasses(TranslationContext &context) {
    // Quote, bracket and name state is cleared so that nothing from an earlier chunk reaches the
    // first item.
    context.token.openQuote = 0;
    context.token.openSingleQuote = 0;
    context.token.openBracket = 0;
    context.presyntax.nameMergeFlag = 0;
    Current(context) = 1;
    RecogniseItems(context);
    JoinAbbreviationDots(context);
    WalkVerbGroupNetworkA(context);
    for (Current(context) = 1; Current(context) <= Count(context); ++Current(context))
        RunExtendedLookup(context);
    JoinSplitUnits(context);
    ResolveHomonymsPassA(context);
    WalkAdjectiveNetwork(context);
    ResolveHomonymsPassB(context);
    WalkVerbGroupNetworkB(context);
    ResolveHomonymsToFixpoint(context);
    RecognizeTimeExpressions(context);
    ResolveHomonymsPriorityFinal(context);
    FormNounGroups(context);
    AdjustLateReadings(context);
    SetEFormClass(context);
    RunLateGroupRules(context);
    ResolveSingleItemGroups(context);
    RecognizeSetPhrases(context);
    // Runs after all the passes, so an entry supplied by the host is not seen by any of them. The
    // cursor is set along with i for code that reads the position from the context.
    for (P i = 1; i <= Count(context); ++i) {
        Current(context) = i;
        LookupUnknownWordViaHost(context, i);
    }
    Current(context) = Count(context);
    context.token.preSyntaxDone = 1;
}

// Tries the tests in a fixed order; once one has claimed the item, the later ones do not run on
// it.
int RunEarlyItemTests(TranslationContext &context) {
    if (KeepNameAfterNamingVerb(context) != 0)
        return 1;
    if (TestQuotedName(context) != 0)
        return 1;
    if (AttachNumberToNoun(context) != 0)
        return 1;
    return ReturnZeroTest();
}

// The item qualifies only if code 30 and noun feature 2 are both blank. The join with what stands
// before is tried first and needs at least two items there; the join with what follows needs at
// least one.
int TestQuotedName(TranslationContext &context) {
    const P c = Current(context);
    if (ItemAt(context, c) == nullptr || CodeAt(context, c, 30) != ' ' ||
        ReadingFeatureN2(context, c) != ' ')
        return 0;
    if (c > 2 && JoinQuotedNameBefore(context) != 0)
        return 1;
    return c < Count(context) && JoinQuotedNameAfter(context) != 0 ? 1 : 0;
}

// The caller selects items by code 29, but the mark cleared here is code 30. Either condition is
// enough: noun feature 2 is 'c', or the item has a noun reading and its first letter is in the
// accented capital class.
void ClearCapitalMarkOfNoun(TranslationContext &context) {
    const P c = Current(context);
    Term *term = ItemAt(context, c);
    if (term == nullptr)
        return;
    if (ReadingFeatureN2(context, c) == 'c')
        SetCodeAt(context, c, 30, ' ');
    const auto first = static_cast<unsigned char>(term->text[0]);
    if (HasReadingN(context, c) != 0 && (kCharClassTable[first] & kClassUpperAccented) != 0)
        SetCodeAt(context, c, 30, ' ');
}

// Folds the words marked 'L' that directly follow a head noun with feature 3 0xAF into that noun.
// The first item that is not such a word ends the run, and an empty run changes nothing.
int MergeLocutionRun(TranslationContext &context) {
    const P c = Current(context);
    const P n = Count(context);
    if (c < 1 || c >= n || ReadingFeatureN3(context, c) != 0xAF)
        return 0;
    const unsigned char enclosure = CodeAt(context, c, 29);
    if (enclosure == '(' || enclosure == '"')
        return 0;
    P run = 0;
    for (P i = static_cast<P>(c + 1); i <= n; ++i) {
        Term *term = ItemAt(context, i);
        if (term->tokenKind != 'W' || term->codes[29] != 'L')
            break;
        ++run;
        // A run word is rendered by its own source text unless feature 3 is 'e' or feature 5 is
        // 'g'; those keep their translation.
        if (ReadingFeatureN3(context, i) != 'e' && ReadingFeatureN5(context, i) != 'g')
            term->SetSingleVariant(feframework::kLiteralParadigm, 0, SourceText(*term));
    }
    if (run == 0)
        return 0;
    KeepReadingN(context, c);
    Term *head = ItemAt(context, c);
    for (P k = 0; k < run; ++k) {
        // The next word is always at c + 1, because each removal closes the gap. With c = 3 and a
        // run of 2, item 4 is read and removed twice.
        const Term *next = ItemAt(context, static_cast<P>(c + 1));
        if (next == nullptr)
            break;
        // A run item without a variant contributes nothing.
        if (const feframework::VariantPart *part = next->GetVariantPart(0, 0))
            head->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
        context.lexColl->RemoveTerm(static_cast<P>(c + 1));
    }
    return 1;
}

// Asks the host about a word without a usable dictionary entry. Words of one character, and those
// that start with a character in kNotOffered, are left out.
void LookupUnknownWordViaHost(TranslationContext &context, std::int16_t i) {
    Term *term = ItemAt(context, i);
    if (term == nullptr || term->tokenKind != 'W')
        return;
    const bool unknown = (term->codes[0] == '0' && term->codes[1] == '0') || term->codes[2] == 'U';
    if (!unknown || std::strlen(term->text.data()) < 2 ||
        std::strchr(kNotOffered, term->text[0]) != nullptr)
        return;
    // Changes the rendering only, so the host below is still asked about the original source word.
    if ((context.host.optionWord & kTransliterateOption) != 0)
        TransliterateFirstPart(*term);
    tvframe::UnpackedEntry entry{};
    if (tvframe::HostLookupUnknown(context.host, term->text.data(), entry) != 0) {
        LookupRecord record{};
        LookupRecordFromHostEntry(entry, record);
        // The new Term stands where the old one stood: its capital mark, kind, span and
        // source position.
        const char savedMark = context.lexical.capitalMark;
        // Saved because the two lexical fields are lent to the call that builds the new Term; they
        // are put back whether or not it succeeds.
        const char savedKind = context.lexical.tokenKind;
        context.lexical.capitalMark = term->codes[29];
        context.lexical.tokenKind = term->tokenKind;
        // Copied out beforehand, since the old Term must not be read once the new one has taken
        // its place.
        const std::int32_t spanId = term->spanId;
        const char cutKind = term->cutKind;
        const P sourcePos = term->sourcePos;
        const auto baseForm = term->baseForm;
        const auto baseForm2 = term->baseForm2;
        if (AddTermFromLookupAt(context, record, i, sourcePos) != 0) {
            Term *made = ItemAt(context, i);
            made->spanId = spanId;
            made->cutKind = cutKind;
            made->baseForm = baseForm;
            made->baseForm2 = baseForm2;
        }
        context.lexical.capitalMark = savedMark;
        context.lexical.tokenKind = savedKind;
    }
    // Sent after every query, also when the host had no entry.
    tvframe::SendUnknownDone(context.host);
}

} // namespace fexlat
