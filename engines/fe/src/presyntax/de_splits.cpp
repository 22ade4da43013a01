/*
 * Takes a French noun phrase apart at its "de" and rebuilds it as separate items in the context's
 * term list. The split functions only cut the source text into buffers; the rebuild functions look
 * each piece up, insert the new items behind the phrase and remove them again if a piece fails.
 * Each lookup overwrites the same records in the context, so an item has to be made from them
 * before the next text is looked up. Item numbers are 1-based and shift with each insertion and
 * removal, which is why the order of the list edits matters throughout.
 */
#include "de_splits.h"

#include "agreement.h"
#include "data_files.h"
#include "fe_context.h"
#include "inflection.h"
#include "items.h"
#include "keep_readings.h"
#include "lookup.h"
#include "pass_standins.h"
#include "phrase_retry.h"
#include "plural_s.h"
#include "reading_edits.h"
#include "readings.h"
#include "terms.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace fexlat::presyntax {

namespace {

using feframework::kText86;
using feframework::TranslationVariant;
using feframework::VariantPart;

// The characters from `from` to `to` (the end of the text for -1), cut to the buffer.
void CopyRange(const char *text, int from, int to, char *out) {
    const int n = static_cast<int>(std::strlen(text));
    // A negative or too large end means the end of the text, and a start at or past the end gives
    // an empty string. The output therefore needs kSplitTextLength + 1 characters and is
    // terminated in every case.
    if (to < 0 || to > n)
        to = n;
    int length = from < to ? to - from : 0;
    if (length > kSplitTextLength)
        length = kSplitTextLength;
    if (length > 0)
        std::memcpy(out, text + from, static_cast<std::size_t>(length));
    out[length] = 0;
}

// A missing item reads as an empty text, so the split functions find nothing in it and return 0
// without a check of their own.
const char *SourceOf(TranslationContext &context, std::int16_t a) {
    const Term *term = ItemAt(context, a);
    return term == nullptr ? "" : SourceText(*term);
}

} // namespace

std::int16_t SplitAtDe(TranslationContext &context, std::int16_t a, char *head, char *article,
                       char *rest) {
    head[0] = 0;
    article[0] = 0;
    rest[0] = 0;
    const char *s = SourceOf(context, a);
    const int n = static_cast<int>(std::strlen(s));
    // Reads past the end give a zero character, so the longer patterns below can be compared
    // character by character and simply fail on a short text.
    const auto at = [&](int k) { return k >= 0 && k < n ? s[k] : '\0'; };
    // The search starts at 1 so that the head has at least one character, and a blank counts only
    // with at least five characters after it. In "chemin de fer" the blank is at 6 and the length
    // is 13, so 6 + 5 < 13 holds; the rest then starts at 6 + 4 = 10, giving "fer".
    for (int i = 1; i + 5 < n; ++i) {
        if (s[i] != ' ' || s[i + 1] != 'd')
            continue;
        const char *chosen = "";
        int from = 0;
        if (at(i + 2) == 'e' && at(i + 3) == ' ') {
            // The forms with an article are tested before the plain "de ", because that test would
            // also accept them and leave "la" or "l'" at the front of the rest. A "la" with no
            // blank after it is not taken as an article and stays in the rest.
            if (at(i + 4) == 'l' && at(i + 5) == 'a' && at(i + 6) == ' ' && i + 6 < n) {
                chosen = "la";
                from = i + 7;
                if (at(from) == 'l' && at(from + 1) == '\'') {
                    chosen = "l'";
                    from += 2;
                }
            } else if (at(i + 4) == 'l' && at(i + 5) == '\'') {
                chosen = "l'";
                from = i + 6;
            } else {
                from = i + 4;
            }
        } else if (at(i + 2) == 'u' && at(i + 3) == ' ') {
            chosen = "le";
            from = i + 4;
        } else if (at(i + 2) == 'e' && at(i + 3) == 's' && at(i + 4) == ' ') {
            chosen = "les";
            from = i + 5;
        } else if (at(i + 2) == '\'') {
            from = i + 3;
        } else {
            return 0;
        }
        CopyRange(s, 0, i, head);
        vocab32::CopyStringMax(chosen, article, kSplitTextLength);
        CopyRange(s, from, -1, rest);
        return 1;
    }
    return 0;
}

std::int16_t SplitAtDeSimple(TranslationContext &context, std::int16_t a, char *head, char *rest) {
    head[0] = 0;
    rest[0] = 0;
    const char *s = SourceOf(context, a);
    const int n = static_cast<int>(std::strlen(s));
    for (int i = 1; i + 5 < n; ++i) {
        // Unlike SplitAtDe, a blank followed by some other word in d does not end the search, and
        // an article after "de" stays at the front of the rest.
        if (std::strncmp(s + i, " de ", 4) != 0)
            continue;
        CopyRange(s, 0, i, head);
        CopyRange(s, i + 4, -1, rest);
        return 1;
    }
    return 0;
}

namespace {

// The text looked up into the context's lookup records: 1 when found, 0 when not, and the
// number of words a phrase answer spans (0 for a word).
std::int16_t LookUpIntoRecords(TranslationContext &context, const char *text,
                               std::int16_t &phraseLength) {
    LookupState &lookup = context.lookup;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    phraseLength = 0;
    LookupWord(context, text, lookup.lookupRecord, lookup.extendedRecord, &phraseLength, &found,
               &dictIndex, &phraseDictIndex, 0);
    return found;
}

// The text looked up into the context's records, with the plural analysis as a second try
// for a word ending in s; the current item and token length set for it first.
bool LookUpWordAt(TranslationContext &context, const char *text, std::int16_t item,
                  bool tryPlural) {
    context.itemCount = item;
    context.lexical.wordLength = static_cast<std::int16_t>(std::strlen(text));
    std::int16_t phraseLength = 0;
    std::int16_t found = LookUpIntoRecords(context, text, phraseLength);
    const std::size_t n = std::strlen(text);
    // The plural analysis runs only after the plain lookup has failed, so a word that is itself in
    // the dictionary with a final s keeps its own entry.
    if (found == 0 && tryPlural && n > 0 && (text[n - 1] == 's' || text[n - 1] == 'S'))
        found = AnalyzePluralS(context, text, 2) != 0 ? 1 : 0;
    return found != 0;
}

// Every part of the first variant after the first one removed.
void CutToFirstPart(TranslationVariant &variant) {
    // Parts go from the end, so the part at 0 is never touched; a variant with one part or none is
    // left alone.
    while (variant.GetCount() > 1)
        variant.RemovePart(variant.Part(static_cast<std::int16_t>(variant.GetCount() - 1)));
}

} // namespace

namespace {

// A copy of item a inserted at position at (1-based); false when it could not be made.
bool InsertCopyOf(TranslationContext &context, std::int16_t a, std::int16_t at) {
    const Term *term = ItemAt(context, a);
    if (term == nullptr)
        return false;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*term));
    // The collection counts from 0, hence at - 1. The copy is released only after the insertion
    // has succeeded: from then on the list owns it, and until then the unique_ptr frees it on
    // failure.
    if (copy == nullptr ||
        context.lexColl->InsertAt(static_cast<std::int16_t>(at - 1), copy.get()) == 0)
        return false;
    copy.release();
    return true;
}

// One text of a split looked up into the context's records: the dictionary, the phrase
// retry, then the inflection analysis, each with a stand-in item at a + 1 that takes
// whatever they add and goes again. phrase: the answer spans several words.
bool LookUpSplitText(TranslationContext &context, std::int16_t a, const char *text, bool &phrase) {
    const auto slot = static_cast<std::int16_t>(a + 1);
    std::int16_t phraseLength = 0;
    std::int16_t found = LookUpIntoRecords(context, text, phraseLength);
    phrase = phraseLength > 0;
    // A hit has to be confirmed by the phrase retry, whose result replaces the first one. If the
    // retry gives 0, the text still goes on to the inflection analysis below, just as if the first
    // lookup had missed.
    if (found != 0) {
        context.itemCount = slot;
        if (!InsertCopyOf(context, a, slot))
            return false;
        found = RetryPhraseLookup(context, text);
        context.lexColl->RemoveTerm(slot);
    }
    if (found == 0) {
        context.itemCount = slot;
        if (!InsertCopyOf(context, a, slot))
            return false;
        context.lexical.wordLength = static_cast<std::int16_t>(std::strlen(text));
        char word[kLookupKeyLength + 1] = {};
        vocab32::CopyStringMax(text, word, kLookupKeyLength);
        found = AnalyzeInflectedForm(context, word, 2) != 0 ? 1 : 0;
        context.lexColl->RemoveTerm(slot);
        // Once the inflection analysis has been tried the text counts as a single word, even if
        // the first lookup had answered with a phrase, so PutSplitItem then uses the single
        // record.
        phrase = false;
    }
    return found != 0;
}

// The record's Term in place of a copy of a inserted at `at`, with the source text given.
bool PutSplitItem(TranslationContext &context, std::int16_t a, std::int16_t at, const char *source,
                  bool phrase) {
    if (!InsertCopyOf(context, a, at))
        return false;
    LookupState &lookup = context.lookup;
    // A phrase answer is built from both lookup records, a word from the first one only. The flag
    // must therefore come from the lookup that filled the records just before this call.
    const int added =
        phrase ? AddTermFromLookupPair(context, lookup.lookupRecord, lookup.extendedRecord, at)
               : AddTermFromLookup(context, lookup.lookupRecord, at);
    if (added == 0) {
        context.lexColl->RemoveTerm(at);
        return false;
    }
    // With a null source the base form stays as it is after the item was made from the records;
    // RebuildSplitPhrase reads it to find how many words a phrase covers.
    if (source != nullptr)
        vocab32::CopyStringMax(source, ItemAt(context, at)->baseForm.data(), kSplitTextLength);
    return true;
}

// The position stays the same for each removal, since the following items move down into it.
void RemoveItems(TranslationContext &context, std::int16_t from, int n) {
    for (int k = 0; k < n; ++k)
        context.lexColl->RemoveTerm(from);
}

// The source span of the phrase at a shared out over the items it became (a+1 on, each with
// its own words as its source text, in the phrase's order): the head keeps the span's first
// part and each later item takes the part from its first word on, so that the alignment still
// covers every word of the phrase. An item whose words are not found in the phrase, or whose
// part cannot be cut, has no span of its own.
void ShareOutSpan(TranslationContext &context, std::int16_t a) {
    constexpr int kMostItems = 16;
    const Term *phrase = ItemAt(context, a);
    if (phrase == nullptr)
        return;
    const std::int32_t span = phrase->spanId;
    const char *source = SourceText(*phrase);
    const int n = static_cast<int>(std::strlen(source));
    std::array<std::int16_t, kMostItems> items{};
    std::array<int, kMostItems> offsets{};
    int count = 0;
    int from = 0;
    // The search for each item starts behind the words of the one before, so a repeated word is
    // not matched twice. The walk ends at the first item not found or when the phrase's text is
    // used up, which keeps it from running on into the rest of the sentence.
    for (auto i = static_cast<std::int16_t>(a + 1);
         i <= context.lexColl->GetCount() && count < kMostItems && from < n; ++i) {
        const char *word = SourceText(*ItemAt(context, i));
        const char *at = word[0] != 0 ? std::strstr(source + from, word) : nullptr;
        if (at == nullptr)
            break;
        items[static_cast<std::size_t>(count)] = i;
        offsets[static_cast<std::size_t>(count)] = static_cast<int>(at - source);
        from = static_cast<int>(at - source) + static_cast<int>(std::strlen(word));
        ++count;
    }
    if (count == 0)
        return;
    // Cleared before the parts are given out, so that an item that gets none in the loop below is
    // left without a span.
    for (int k = 0; k < count; ++k)
        ItemAt(context, items[static_cast<std::size_t>(k)])->spanId = feframework::kNoSpanId;
    ItemAt(context, items[0])->spanId = span;
    if (context.positionMap == nullptr || span == feframework::kNoSpanId)
        return;
    int end = n;
    // Parts are cut from the end backwards, each reaching from the item's first word to the start
    // of the part cut before it. For "chemin de la gare" with items at 0, 7 and 13 and a length of
    // 17, "gare" takes 17 - 13 = 4 characters and "de" takes 13 - 7 = 6, which covers the "la"
    // that has no item. What remains belongs to the head.
    for (int k = count - 1; k >= 1; --k) {
        const int offset = offsets[static_cast<std::size_t>(k)];
        const std::int32_t part = context.positionMap->SplitSpan(span, 0, end - offset);
        if (part == tvframe::kNoSpan)
            break;
        ItemAt(context, items[static_cast<std::size_t>(k)])->spanId = part;
        end = offset;
    }
}

} // namespace

std::int16_t RebuildSplitPhrase(TranslationContext &context, std::int16_t a, const char *head,
                                const char *article, const char *rest) {
    if (ItemAt(context, a) == nullptr || head[0] == 0 || rest[0] == 0)
        return 0;
    const auto first = static_cast<std::int16_t>(a + 1);
    bool phrase = false;
    if (!LookUpSplitText(context, a, head, phrase) || !PutSplitItem(context, a, first, head, false))
        return 0;
    // The head must have a noun reading, otherwise the split is given up and the head item is
    // taken out again.
    if (HasReadingN(context, first) == 0) {
        context.lexColl->RemoveTerm(first);
        return 0;
    }
    KeepReadingN(context, first);
    if (!LookUpSplitText(context, a, "de", phrase) ||
        !PutSplitItem(context, a, static_cast<std::int16_t>(a + 2), "de", false)) {
        context.lexColl->RemoveTerm(first);
        return 0;
    }
    char remaining[kSplitTextLength + 1] = {};
    vocab32::CopyStringMax(rest, remaining, kSplitTextLength);
    int k = 0;
    // Each turn looks up all that remains, makes one item from the answer and cuts the words it
    // stands for off the front. At least one character goes each time, so the loop ends.
    while (remaining[0] != 0) {
        const auto at = static_cast<std::int16_t>(a + 3 + k);
        if (!LookUpSplitText(context, a, remaining, phrase) ||
            !PutSplitItem(context, a, at, nullptr, phrase)) {
            // Takes back the head, "de" and the k items of the rest made so far, which all stand
            // in one run from a + 1.
            RemoveItems(context, first, k + 2);
            return 0;
        }
        // The words the item stands for: one, or the phrase's words.
        int from = 0;
        // The last blank in the dictionary text tells where the phrase's last word starts, and the
        // end of that word is then sought in the remaining text, so a different ending is still
        // covered. With "pomme de terre" against "pomme de terres cuites", the last word starts at
        // 9, the end is 15, and "cuites" remains.
        if (phrase) {
            const char *text = ItemAt(context, at)->baseForm.data();
            const char *last = std::strrchr(text, ' ');
            from = last == nullptr ? 0 : static_cast<int>(last - text) + 1;
        }
        const int n = static_cast<int>(std::strlen(remaining));
        int end = from < n ? from : n;
        while (end < n && remaining[end] != ' ')
            ++end;
        char source[kSplitTextLength + 1] = {};
        CopyRange(remaining, 0, end, source);
        vocab32::CopyStringMax(source, ItemAt(context, at)->baseForm.data(), kSplitTextLength);
        const int skip = end < n ? end + 1 : n;
        // The ranges overlap, hence memmove; the extra character is the terminating zero.
        std::memmove(remaining, remaining + skip, static_cast<std::size_t>(n - skip) + 1);
        ++k;
    }
    // The article is inserted last, in front of the rest, since the loop above counts its
    // positions from a + 3. If it is not found the split still succeeds, only without an article
    // item.
    if (article[0] != 0 && LookUpSplitText(context, a, article, phrase) &&
        PutSplitItem(context, a, static_cast<std::int16_t>(a + 3), article, false))
        KeepReadingT(context, static_cast<std::int16_t>(a + 3));
    return 1;
}

// Works on copies of the English texts and codes, decides how the English spreads, and only then
// changes the list through RebuildSplitPhrase. The article parameter is ignored: the rebuild is
// called with an empty one, so the complement is at a + 3 in all cases.
std::int16_t NounRulePattern(TranslationContext &context, std::int16_t a, const char *head,
                             const char *, const char *rest) {
    const Term *term = ItemAt(context, a);
    if (term == nullptr || term->GetCount() != 1 || term->Variant(0)->GetCount() == 0)
        return 0;
    const TranslationVariant &variant = *term->Variant(0);
    const int parts = variant.GetCount();
    const VariantPart first = *variant.Part(0);
    const bool noun = IsNounParadigm(first.paradigm) != 0;
    const edits::Bounds b = edits::ParadigmBounds();

    // The English words spread: a head text with its paradigm and form code, and either a
    // modifier for the complement's alternative or the complement's own text.
    char headText[kText86 + 1] = {};
    char modifier[kText86 + 1] = {};
    char complement[kSplitTextLength + 1] = {};
    std::int16_t headParadigm = first.paradigm;
    std::int16_t headForm = first.formCode;
    bool spread = false;
    bool ofForm = false;
    if (parts == 1 && noun) {
        const char *blank = std::strchr(first.text, ' ');
        // Exactly one blank is required. A noun text with none or with several is not spread, but
        // the phrase is still rebuilt and its items keep the English found for them in the
        // dictionary.
        if (blank != nullptr && std::strchr(blank + 1, ' ') == nullptr) {
            CopyRange(first.text, 0, static_cast<int>(blank - first.text), modifier);
            vocab32::CopyStringMax(blank + 1, headText, kText86);
            spread = true;
        }
    } else if (parts == 2 && first.paradigm == feframework::kLiteralParadigm &&
               IsNounParadigm(variant.PartParadigm(1)) != 0) {
        vocab32::CopyStringMax(first.text, modifier, kSplitTextLength);
        vocab32::CopyStringMax(variant.Part(1)->text, headText, kText86);
        headParadigm = variant.PartParadigm(1);
        headForm = variant.PartFormCode(1);
        spread = true;
    } else if (parts >= 2 && noun) {
        ofForm = true;
        const char *second = variant.Part(1)->text;
        if (parts == 2) {
            // The "of" phrase may be one part, "of cake", or spread over several, "of" and then
            // the words, which are joined again with blanks. In the one-part form only a single
            // word after "of " is taken; in other cases the complement stays empty and keeps its
            // own dictionary English.
            if (std::strncmp(second, "of ", 3) == 0 && second[3] != 0 &&
                std::strchr(second + 3, ' ') == nullptr)
                vocab32::CopyStringMax(second + 3, complement, kSplitTextLength);
        } else if (std::strcmp(second, "of") == 0) {
            for (std::int16_t j = 2; j < parts; ++j) {
                if (j > 2)
                    std::strncat(complement, " ", kSplitTextLength - std::strlen(complement));
                std::strncat(complement, variant.Part(j)->text,
                             kSplitTextLength - std::strlen(complement));
            }
        }
        vocab32::CopyStringMax(first.text, headText, kText86);
    } else {
        return 0;
    }
    const char sourceNumber = term->codes[14];
    const std::array<char, feframework::kCodeAreaSize> codes = term->codes;

    if (RebuildSplitPhrase(context, a, head, "", rest) == 0)
        return 0;
    const auto headItem = static_cast<std::int16_t>(a + 1);
    const auto complementItem = static_cast<std::int16_t>(a + 3);
    if (spread) {
        ItemAt(context, headItem)->SetSingleVariant(headParadigm, headForm, headText);
        Term &other = *ItemAt(context, complementItem);
        // Alternatives with this marker byte are dropped before the modifier is added with the
        // same byte in front. For "apple tree" the head becomes "tree" and the complement gains
        // the marked text "apple" beside its remaining alternatives.
        other.DropVariantsWithMarker("\xA1");
        char marked[kSplitTextLength + 2] = "\xA1";
        vocab32::CopyStringMax(modifier, marked + 1, kSplitTextLength);
        other.AddVariant(static_cast<std::int16_t>(b.adj + 1), 1, marked, 1);
    } else if (ofForm && complement[0] != 0) {
        ItemAt(context, headItem)->SetSingleVariant(headParadigm, headForm, headText);
        ItemAt(context, complementItem)
            ->SetSingleVariant(static_cast<std::int16_t>(b.noun + 1), 1, complement);
    }
    if (ofForm && sourceNumber == 's') {
        ItemAt(context, headItem)->codes[14] = ' ';
        NeutralizeGender(context, complementItem, 'n');
        SelectVariantsByGenderNumber(context, complementItem, 3, 2);
    }
    Term &taking = *ItemAt(context, headItem);
    std::memcpy(taking.codes.data(), codes.data(), 30);
    // Has to run while a is still in the list, because it reads the phrase's text and span from
    // it. Removing a afterwards moves the head from a + 1 into a's place.
    ShareOutSpan(context, a);
    context.lexColl->RemoveTerm(a);
    return 1;
}

std::int16_t RebuildSplitPhraseWithVerb(TranslationContext &context, std::int16_t a,
                                        const char *head, const char *rest) {
    const Term *term = ItemAt(context, a);
    if (term == nullptr || term->GetCount() > 1 ||
        RebuildSplitPhrase(context, a, head, "", rest) == 0)
        return 0;
    // Before the removal the first word of the rest is at a + 3, afterwards at a + 2, which is the
    // position the verb reading is kept for.
    context.lexColl->RemoveTerm(a);
    KeepReadingV(context, static_cast<std::int16_t>(a + 2));
    return 1;
}

// Tries the cases from the surest evidence down: the English alone divides one text or two parts,
// and only when it does not are the French words looked up. In the lookup cases p + 1 is changed
// before p, so a failure leaves p untouched and only the copy, which the caller removes, is
// altered.
std::int16_t NounRuleMultiword(TranslationContext &context, std::int16_t p) {
    Term *noun = ItemAt(context, p);
    Term *copy = ItemAt(context, static_cast<std::int16_t>(p + 1));
    if (noun == nullptr || copy == nullptr || noun->Variant(0) == nullptr ||
        copy->Variant(0) == nullptr)
        return 0;
    TranslationVariant &variant = *noun->Variant(0);
    const VariantPart *first = variant.Part(0);
    VariantPart *copyFirst = copy->Variant(0)->Part(0);
    if (first == nullptr || copyFirst == nullptr)
        return 0;
    const char *blank = std::strchr(first->text, ' ');
    const int parts = variant.GetCount();
    const auto adjective = static_cast<std::int16_t>(edits::ParadigmBounds().adj + 20);
    std::int16_t left = 0;
    if (blank != nullptr && parts == 1) {
        // English "A B": the noun reads B, the copy A as an adjective.
        const auto k = static_cast<std::size_t>(blank - first->text) + 1;
        // The text is fetched again after the variants are cut rather than through the earlier
        // pointer. For "cotton shirt" the blank is at 6, so the noun's text moves up by 7 and
        // reads "shirt", while the copy is cut at its blank and reads "cotton".
        feframework::KeepFirstVariant(*context.lexColl, p, left);
        char *text = noun->Variant(0)->Part(0)->text;
        std::memmove(text, text + k, std::strlen(text + k) + 1);
        copyFirst->paradigm = adjective;
        copyFirst->formCode = 1;
        if (char *cut = std::strchr(copyFirst->text, ' '); cut != nullptr)
            *cut = 0;
        return 1;
    }
    if (blank == nullptr && parts == 2 && copy->Variant(0)->GetCount() == 2 &&
        IsNounParadigm(variant.PartParadigm(1)) != 0) {
        const std::int16_t head = variant.PartParadigm(0);
        const bool literal = head == feframework::kLiteralParadigm;
        // Noun and copy hold the same two parts, so each drops the one the other keeps. A literal
        // first part has no adjective paradigm of its own and is given one; a part that is already
        // an adjective keeps its paradigm and form.
        if (literal || IsAdjectiveParadigm(head) != 0) {
            feframework::KeepFirstVariant(*context.lexColl, p, left);
            TranslationVariant &kept = *noun->Variant(0);
            kept.RemovePart(kept.Part(0));
            TranslationVariant &modifier = *copy->Variant(0);
            modifier.RemovePart(modifier.Part(1));
            if (literal) {
                modifier.Part(0)->paradigm = adjective;
                modifier.Part(0)->formCode = 1;
            }
            return 1;
        }
    }
    const auto next = static_cast<std::int16_t>(p + 1);
    const char *source = SourceText(*noun);
    const char *space = std::strchr(source, ' ');
    char after[kSplitTextLength + 1] = {};
    // Both French words are copied into local buffers before an item is replaced, because the
    // source pointer leads into the noun itself.
    vocab32::CopyStringMax(space == nullptr ? source : space + 1, after, kSplitTextLength);
    if (parts == 1) {
        // Two French words with one English word: each word looked up on its own.
        char before[kSplitTextLength + 1] = {};
        if (space != nullptr)
            CopyRange(source, 0, static_cast<int>(space - source), before);
        if (!LookUpWordAt(context, after, next, true))
            return 0;
        AddTermFromLookup(context, context.lookup.lookupRecord, next);
        KeepReadingA(context, next);
        // A text of one word has nothing before its blank to look up.
        if (before[0] == 0 || !LookUpWordAt(context, before, p, false))
            return 0;
        AddTermFromLookup(context, context.lookup.lookupRecord, p);
        KeepReadingN(context, p);
        return 1;
    }
    if (parts >= 2 && IsNounParadigm(first->paradigm) != 0) {
        // Here the English noun is already the first part, so only the adjective comes from the
        // dictionary; p keeps its first alternative, cut down to that part.
        if (!LookUpWordAt(context, after, next, false))
            return 0;
        AddTermFromLookup(context, context.lookup.lookupRecord, next);
        KeepReadingA(context, next);
        feframework::KeepFirstVariant(*context.lexColl, p, left);
        CutToFirstPart(*ItemAt(context, p)->Variant(0));
        return 1;
    }
    return 0;
}

// Item a must stand before b: the list grows at b, and a is read again by its number after that.
// With "chemise blanche" at a and "noire" at b, the key looked up is "chemise noire".
std::int16_t RelookupJoined(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const Term *first = ItemAt(context, a);
    const Term *second = ItemAt(context, b);
    if (first == nullptr || second == nullptr || a == b)
        return 0;
    const char *base = first->text.data();
    const char *blank = std::strchr(base, ' ');
    if (blank == nullptr)
        return 0;
    char key[kLookupKeyLength + 1] = {};
    // The blank itself is copied too, so for "chemise blanche" 8 characters are taken. The key
    // starts out all zero, which gives strncat its terminator, and the count passed there leaves
    // room for the final zero.
    const auto head = std::min<std::size_t>(static_cast<std::size_t>(blank - base) + 1,
                                            static_cast<std::size_t>(kLookupKeyLength));
    std::memcpy(key, base, head);
    std::strncat(key, second->text.data(), kLookupKeyLength - std::strlen(key));

    LookupState &lookup = context.lookup;
    std::int16_t phraseLength = 0;
    std::int16_t found = LookUpIntoRecords(context, key, phraseLength);
    // A plain word is refused as well: the joined text has to be answered by a phrase entry.
    if (found == 0 || phraseLength == 0)
        return 0;

    std::unique_ptr<Term> copy(new (std::nothrow) Term(*second));
    // The copy goes in at b and pushes the original to b + 1, where the phrase is built. Item b
    // thus remains as the old word until the phrase is accepted, and removing b + 1 is enough to
    // undo everything.
    if (copy == nullptr || context.lexColl->InsertAt(b, copy.get()) == 0)
        return 0;
    copy.release();
    const auto joined = static_cast<std::int16_t>(b + 1);
    if (AddTermFromLookupPair(context, lookup.lookupRecord, lookup.extendedRecord, joined) == 0) {
        context.lexColl->RemoveTerm(joined);
        return 0;
    }
    Term *phrase = ItemAt(context, joined);
    vocab32::CopyStringMax(key, phrase->baseForm.data(), kSplitTextLength);
    phrase->sourcePos = ItemAt(context, b)->sourcePos;
    // The phrase stands in for b only if its first ten codes equal those of a, so that both sides
    // of the conjunction are of the same kind.
    if (std::memcmp(phrase->codes.data(), ItemAt(context, a)->codes.data(), 10) != 0) {
        context.lexColl->RemoveTerm(joined);
        return 0;
    }
    context.lexColl->RemoveTerm(b);
    return 1;
}

// RelookupJoined takes its own insertions out again when it fails, so the context is handed back
// just as it came.
TranslationContext &ReturnContext(TranslationContext &context) {
    return context;
}

} // namespace fexlat::presyntax
