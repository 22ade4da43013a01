/*
 * Manages the translation variants of a word and converts words to and from lookup records. A Term
 * owns variants, each a row of parts with text, paradigm and form code; leading marker characters
 * in the first part qualify the whole variant, so the methods that add parts move those marks to
 * the new front. The filters choose variants by marker and strip marks that are no longer needed.
 * TermFromLookup and InsertTermAt bring a record into the word list, and TermToLookupRecord joins
 * the variants back into one text with its code pairs.
 */
#include "terms.h"

#include "feframework/term_records.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace efxlat {

namespace {

using feframework::TranslationVariant;
using feframework::VariantPart;

constexpr char kPlaceholder[] = "@";

// The end of a text never counts as a member, so scans over leading characters stop at the NUL.
bool InSet(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool IsLiteral(const VariantPart &part) {
    return part.paradigm == feframework::kLiteralParadigm;
}

// A literal of one character may be nothing but the mark itself; the callers spare it, because
// stripping would leave the part empty.
bool IsOneCharacterLiteral(const VariantPart &part) {
    return IsLiteral(part) && part.text[0] != 0 && part.text[1] == 0;
}

bool BeginsWithQuoteOrBracket(const char *text) {
    return InSet(kQuotes, text[0]) || InSet(kBrackets, text[0]);
}

// Both ends a quote, or both ends a bracket.
bool IsEnclosed(const char *text) {
    const std::size_t n = std::strlen(text);
    // A lone quote would otherwise match itself as both opening and closing end. The two ends need
    // only belong to the same set, not be the same character.
    if (n < 2)
        return false;
    return (InSet(kQuotes, text[0]) && InSet(kQuotes, text[n - 1])) ||
           (InSet(kBrackets, text[0]) && InSet(kBrackets, text[n - 1]));
}

bool HoldsAnyOf(const VariantPart &part, std::string_view set) {
    for (const char *c = part.text; *c != 0; ++c)
        if (InSet(set, *c))
            return true;
    return false;
}

// Compacts in place: out never runs ahead of in, so no character is overwritten before it is read.
void RemoveChars(char *text, std::string_view set) {
    std::size_t out = 0;
    for (std::size_t in = 0; text[in] != 0; ++in)
        if (!InSet(set, text[in]))
            text[out++] = text[in];
    text[out] = 0;
}

// Takes up to ten leading characters of the set off the text.
std::string TakeLeading(char *text, std::string_view set) {
    std::size_t n = 0;
    while (n < kMostLeadingMarks && InSet(set, text[n]))
        ++n;
    std::string taken(text, n);
    std::memmove(text, text + n, std::strlen(text + n) + 1);
    return taken;
}

void PutInFront(char *text, const std::string &front) {
    if (front.empty())
        return;
    std::string joined = front + text;
    // When the joined text is too long, the end of the part is cut and the marks in front survive.
    joined.resize(std::min<std::size_t>(joined.size(), feframework::kText86));
    std::memcpy(text, joined.c_str(), joined.size() + 1);
}

std::string MarksWithQuotes(std::string_view markers) {
    return std::string(markers) + std::string(kQuotes) + std::string(kBrackets);
}

} // namespace

Term::Term(const Term &source) : feframework::Term(source) {
    spanId = source.spanId;
    cutKind = source.cutKind;
    spanStart = source.spanStart;
}

void Term::Assign(const Term &source) {
    feframework::Term::Assign(source);
    cutKind = source.cutKind;
    spanStart = source.spanStart;
}

void Term::JoinVariantTexts(char (&out)[feframework::kTranslationLength + 1]) const {
    out[0] = 0;
    std::size_t length = 0;
    int parts = 0;
    for (std::int16_t i = 0; i < Count(); ++i) {
        const TranslationVariant &variant = *Variant(i);
        char joined[feframework::kTranslationLength + 1];
        feframework::VariantToText(variant, joined);
        const std::size_t n = std::strlen(joined);
        // Parts are counted before the text is accepted, so a variant goes in whole or not at all.
        // With variants of 4, 5 and 3 parts the count runs 4, 9, 12; the third exceeds the ten
        // pairs of a record and is left out. The loop stops there, so a later, shorter variant
        // cannot slip in out of order.
        parts += variant.Count();
        if (parts > feframework::kRecordPairs || length + n > feframework::kTranslationLength)
            break;
        std::memcpy(out + length, joined, n + 1);
        length += n;
    }
}

// Applies only when a single variant is left, since a marker then has nothing to tell apart. A
// part opening with a quote or bracket keeps it, even if that character is also a marker.
void Term::StripLeadingMarker() {
    if (Count() != 1)
        return;
    VariantPart *part = GetVariantPart(0, 0);
    if (part == nullptr || IsOneCharacterLiteral(*part) || BeginsWithQuoteOrBracket(part->text) ||
        !InSet(kMarkers, part->text[0]))
        return;
    feframework::DeleteChars(part->text, 0, 1);
}

// Keeps the variants in which some part holds one of the markers. Returns 1 when there was a
// match, even if every variant stayed, and 0 when none matched; in that case no variant is
// removed, though a sole one may lose its leading marker.
int Term::KeepVariantsWithMarker(std::string_view markers) {
    if (Count() == 0)
        return 0;
    const VariantPart *first = GetVariantPart(0, 0);
    // A sole variant that repeats the headword is left as it is, because its characters belong to
    // the word itself.
    if (Count() == 1 && first != nullptr && std::strcmp(first->text, text.data()) == 0)
        return 0;
    const auto matches = [&](const TranslationVariant &variant) {
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            const VariantPart &part = *variant.Part(j);
            if (part.text[0] != 0 && HoldsAnyOf(part, markers))
                return true;
        }
        return false;
    };
    bool any = false;
    for (std::int16_t i = 0; i < Count() && !any; ++i)
        any = matches(*Variant(i));
    if (!any) {
        StripLeadingMarker();
        return 0;
    }
    // Runs from the last variant to the first, so a removal does not shift the ones still to be
    // checked.
    for (std::int16_t i = Count(); i-- > 0;)
        if (!matches(*Variant(i)))
            RemoveVariant(Variant(i));
    // Marks are taken out once they say nothing more: one variant is left, or all were chosen by
    // the same single marker. With several variants and several markers they stay, to show which
    // marker each variant carries.
    if (Count() == 1 || markers.size() == 1) {
        std::string removed;
        for (const char c : markers)
            if (InSet(kMarkers, c))
                removed += c;
        for (std::int16_t i = 0; i < Count(); ++i)
            if (VariantPart *part = GetVariantPart(i, 0); part != nullptr)
                RemoveChars(part->text, removed);
    }
    return 1;
}

// Looks at the first part only and stops when one variant is left. If three variants are all
// marked, the third and second go, and the first stays and may then lose its leading marker.
// Returns 1 only for a removed variant, not for a stripped mark.
int Term::DropVariantsWithMarker(std::string_view markers) {
    int deleted = 0;
    for (std::int16_t i = Count(); i-- > 0 && Count() > 1;) {
        const VariantPart *first = GetVariantPart(i, 0);
        if (first != nullptr && HoldsAnyOf(*first, markers)) {
            RemoveVariant(Variant(i));
            deleted = 1;
        }
    }
    if (Count() == 1) {
        VariantPart *part = GetVariantPart(0, 0);
        if (part != nullptr && !IsOneCharacterLiteral(*part) &&
            !BeginsWithQuoteOrBracket(part->text) && std::strcmp(part->text, text.data()) != 0 &&
            InSet(kMarkers, part->text[0]))
            feframework::DeleteChars(part->text, 0, 1);
    }
    return deleted;
}

int Term::SetSingleVariant(std::int16_t paradigm, std::int16_t formCode,
                           std::string_view partText) {
    dictIndex = kReplacedTag;
    // The copy supplies the terminating NUL that a string_view need not have, and it stays valid
    // even if partText points into a part being replaced.
    const std::string copy(partText);
    return feframework::Term::SetSingleVariant(paradigm, formCode, copy.c_str());
}

// A sole literal "@" stands for the whole translation, so the new part replaces it instead of
// joining it. One character before the "@" is kept: "(@" takes the new text and gets "(" back in
// front. Returns false, with nothing changed, in other cases.
bool Term::ReplacePlaceholder(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                              std::string_view partText) {
    if (Count() != 1 || i != 0 || Variant(0)->Count() != 1)
        return false;
    const VariantPart &part = *GetVariantPart(0, 0);
    if (!IsLiteral(part))
        return false;
    if (std::strcmp(part.text, kPlaceholder) == 0) {
        SetSingleVariant(paradigm, formCode, partText);
        return true;
    }
    if (part.text[0] != 0 && std::strcmp(part.text + 1, kPlaceholder) == 0) {
        // The mark is saved before SetSingleVariant replaces the variant that part refers to.
        const char mark[2] = {part.text[0], 0};
        SetSingleVariant(paradigm, formCode, partText);
        PrependToVariant(0, mark);
        return true;
    }
    return false;
}

// Adds one part while keeping the marks at the very front of the variant. With '(' in marks,
// putting "la " before "(maison" gives the parts "(la " and "maison"; when adding at the end, the
// marks come off the new part and move to the variant's first part.
void Term::AddPartKeepingMarks(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                               std::string_view partText, int atEnd, std::string_view marks,
                               bool stopAtEnclosed) {
    TranslationVariant *variant = Variant(i);
    if (variant == nullptr)
        return;
    char added[feframework::kText86 + 1] = {};
    std::copy_n(partText.begin(), std::min<std::size_t>(partText.size(), feframework::kText86),
                added);
    std::string taken;
    VariantPart *first = variant->Part(0);
    if (atEnd == 0) {
        if (first != nullptr && !IsOneCharacterLiteral(*first) &&
            !(stopAtEnclosed && IsEnclosed(first->text)))
            taken = TakeLeading(first->text, marks);
    } else {
        taken = TakeLeading(added, marks);
    }
    if (atEnd == 0) {
        std::unique_ptr<VariantPart> part(feframework::NewVariantPart(added, paradigm, formCode));
        // A nonzero answer means the variant now owns the part; otherwise the unique_ptr frees it.
        if (part != nullptr && variant->InsertAt(0, part.get()) != 0)
            part.release();
    } else {
        variant->AppendPart(added, paradigm, formCode);
    }
    // The front part is fetched again because an insertion changes it. If the insertion failed,
    // this is the old first part, which gets its own marks back.
    if (VariantPart *front = variant->Part(0); front != nullptr)
        PutInFront(front->text, taken);
}

void Term::AddPartToAllVariants(std::int16_t paradigm, std::int16_t formCode,
                                std::string_view partText, int atEnd) {
    if (ReplacePlaceholder(0, paradigm, formCode, partText))
        return;
    // A literal "@" carries no text of its own, so adding it to existing variants does nothing.
    if (paradigm == feframework::kLiteralParadigm && partText == kPlaceholder)
        return;
    const bool quoted = codes[kCodeQuoted] != '0';
    const std::string marks = MarksWithQuotes(kShortMarkers);
    // Marks move only for a word whose code has the quoted position set; otherwise the set is
    // empty and each part is added where it falls.
    for (std::int16_t i = 0; i < Count(); ++i)
        AddPartKeepingMarks(i, paradigm, formCode, partText, atEnd, quoted ? marks : "", true);
}

void Term::AddPartAt(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                     std::string_view partText, int atEnd) {
    if (i < 0 || i > Count())
        return;
    // An index equal to the count opens a new variant at the end; a larger or negative one was
    // refused above. If the list does not take the variant, it is still owned here and is deleted.
    if (i == Count()) {
        auto *variant = new (std::nothrow) TranslationVariant;
        if (variant == nullptr || Add(variant) < 0) {
            delete variant;
            return;
        }
    }
    if (ReplacePlaceholder(i, paradigm, formCode, partText))
        return;
    if (paradigm == feframework::kLiteralParadigm && partText == kPlaceholder)
        return;
    AddPartKeepingMarks(i, paradigm, formCode, partText, atEnd, MarksWithQuotes(kMarkers), false);
}

void TermToLookupRecord(const Term &term, feframework::LookupRecord &record) {
    std::memset(record.Text, 0, sizeof record.Text);
    std::memcpy(record.Text, term.text.data(),
                strnlen(term.text.data(), feframework::kLookupTextLength));
    record.HostValue = 0;
    std::memcpy(record.Codes, term.codes.data(), feframework::kCodeAreaSize);
    term.JoinVariantTexts(record.Translation);
    feframework::CollectPartCodes(term, record.Paradigms, record.FormCodes);
    // The span id travels in the tenth pair, and only while the ninth is free; otherwise the tenth
    // may hold a part's own paradigm.
    if (term.spanId > 0 && record.Paradigms[8] == 0)
        record.Paradigms[9] = static_cast<std::int16_t>(term.spanId);
    record.DictIndex = term.dictIndex;
}

std::unique_ptr<Term> TermFromLookup(const feframework::LookupRecord &record,
                                     std::int16_t sourcePosition, char tokenKind) {
    auto term = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (term == nullptr)
        return nullptr;
    feframework::WordFormFromLookup(*term, record);
    term->dictIndex = feframework::kDictIndexNone;
    // Kinds 'P', 'R' and 'S' are stored as 'W'; other kinds pass unchanged.
    term->tokenKind = tokenKind == 'P' || tokenKind == 'R' || tokenKind == 'S' ? 'W' : tokenKind;
    term->sourcePos = sourcePosition;
    // With -1 the word has no start of its own, and RegisterTermSpans begins its span where the
    // words before it end.
    term->spanStart = -1;
    term->phraseFlag = 0;
    term->cutKind = ' ';
    term->baseForm[0] = 0;
    term->baseForm2[0] = 0;
    term->nameFlags = 0;
    term->nameInfo = {0, 0, 0, 32000, 1};
    term->flags = {1, 1, 1};
    return term;
}

int InsertTermAt(feframework::LexColl &list, std::int16_t position, std::unique_ptr<Term> &term) {
    if (term == nullptr || position < 1 || position > list.GetCount() + 1)
        return 0;
    // Positions are 1-based here and 0-based in the list; count + 1 appends. The caller's pointer
    // is released only on success, so after a 0 the caller still owns the Term.
    if (list.InsertAt(static_cast<std::int16_t>(position - 1), term.get()) == 0)
        return 0;
    term.release();
    return 1;
}

void SetHeadword(feframework::LookupRecord &record, std::string_view text) {
    std::memset(record.Text, 0, sizeof record.Text);
    // At most one character less than the field is copied, so the cleared last byte ends the text.
    std::memcpy(record.Text, text.data(), std::min(text.size(), sizeof record.Text - 1));
}

void SetCodeStart(feframework::LookupRecord &record, std::string_view code) {
    const std::size_t n = std::min(code.size(), sizeof record.Codes - 1);
    // Overwrites only the leading characters: "n0" changes positions 0 and 1, and the rest of the
    // code stays.
    std::memcpy(record.Codes, code.data(), n);
}

} // namespace efxlat
