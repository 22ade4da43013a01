// Keeping, dropping and finding a Term's translation variants by their parts. A keep or
// drop never leaves a Term that had variants without any.
#include "feframework/word_items.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace feframework {

namespace {

bool IsQuoteOrBracket(char c) {
    return c != '\0' && (CharPos(static_cast<unsigned char>(c), kQuoteSet) != 0 ||
                         CharPos(static_cast<unsigned char>(c), kBracketSet) != 0);
}

// Whether the text holds any character of the set: one pass over the text, not a search of
// the whole text for each marker in turn. Most questions name one marker, and a search for
// one character costs less than one for a set.
bool ContainsMarker(const char *text, const char *markers) {
    if (markers[0] != '\0' && markers[1] == '\0')
        return std::strchr(text, markers[0]) != nullptr;
    return std::strpbrk(text, markers) != nullptr;
}

// The characters of kMarkerSet as a table, for the test of a part's first character that
// every keep and drop ends with.
constexpr std::array<bool, 256> BuildMarkerTable() {
    std::array<bool, 256> table{};
    for (const char *m = kMarkerSet; *m != '\0'; ++m)
        table[static_cast<unsigned char>(*m)] = true;
    return table;
}
constexpr std::array<bool, 256> kIsMarker = BuildMarkerTable();

// True when some part of the variant satisfies the predicate.
template <class Matches> bool AnyPart(const TranslationVariant &variant, Matches matches) {
    for (std::int16_t j = 0; j < variant.Count(); ++j)
        if (matches(*variant.Part(j)))
            return true;
    return false;
}

auto ParadigmIn(std::int16_t lo, std::int16_t hi) {
    return [=](const VariantPart &p) { return InOpenRange(p.paradigm, lo, hi) != 0; };
}

auto FormCodeIn(std::int16_t lo, std::int16_t hi) {
    return [=](const VariantPart &p) { return InOpenRange(p.formCode, lo, hi) != 0; };
}

auto FormCodeAnyOffset(std::int16_t c) {
    return [=](const VariantPart &p) {
        return p.formCode == c || p.formCode == c + 1000 || p.formCode == c + 2000;
    };
}

auto MarkedText(const char *markers) {
    return
        [=](const VariantPart &p) { return p.text[0] != '\0' && ContainsMarker(p.text, markers); };
}

// Removes every character of the text that is in both sets.
void RemoveCharsOfBoth(char *text, const char *markers, const char *set) {
    char *out = text;
    for (const char *in = text; *in != '\0'; ++in) {
        const auto c = static_cast<unsigned char>(*in);
        if (CharPos(c, markers) == 0 || CharPos(c, set) == 0)
            *out++ = *in;
    }
    *out = '\0';
}

void RemoveFirstChar(char *text) {
    std::memmove(text, text + 1, std::strlen(text));
}

} // namespace

template <class Matches> int Term::Keep(Matches matches) {
    // Most keeps find no variant or every variant matching: neither needs a copy. A Term whose
    // variants all match keeps them as they are; copies would hold the same parts in the same
    // order (a variant with a missing part is copied, which leaves the part out).
    std::int16_t matching = 0;
    bool whole = true;
    for (std::int16_t i = 0; i < Count(); ++i) {
        const TranslationVariant &variant = *Variant(i);
        if (!AnyPart(variant, matches))
            continue;
        ++matching;
        for (std::int16_t j = 0; j < variant.Count() && whole; ++j)
            whole = variant.Part(j) != nullptr;
    }
    if (matching == 0)
        return 0;
    if (matching == Count() && whole)
        return 1;
    std::vector<std::unique_ptr<TranslationVariant>> kept;
    for (std::int16_t i = 0; i < Count(); ++i) {
        if (AnyPart(*Variant(i), matches)) {
            std::unique_ptr<TranslationVariant> copy(new (std::nothrow)
                                                         TranslationVariant(*Variant(i)));
            if (copy == nullptr)
                return 0; // nothing changed
            kept.push_back(std::move(copy));
        }
    }
    if (kept.empty())
        return 0;
    DeleteAll();
    for (auto &variant : kept)
        if (Add(variant.get()) >= 0)
            variant.release();
    return 1;
}

// Deletes the variants for which deleted(variant) holds; when none would be left the Term
// keeps all of them. -1 when nothing was deleted, 0 when all were restored, 1 otherwise.
template <class Deleted> int Term::Drop(Deleted deleted) {
    std::vector<std::int16_t> doomed;
    for (std::int16_t i = 0; i < Count(); ++i)
        if (deleted(*Variant(i)))
            doomed.push_back(i);
    if (doomed.empty())
        return -1;
    if (static_cast<std::int16_t>(doomed.size()) == Count())
        return 0;
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        RemoveAt(*it);
    return 1;
}

template <class Matches> int Term::Find(Matches matches) const {
    for (std::int16_t i = 0; i < Count(); ++i)
        if (AnyPart(*Variant(i), matches))
            return i + 1;
    return 0;
}

void Term::StripFirst() {
    StripLeadingMarker(GetVariantPart(0, 0));
}

void Term::StripLeadingMarker(VariantPart *part) {
    if (part == nullptr || Count() != 1)
        return;
    // Only a leading marker is ever removed: a part that begins with none stays as it is,
    // whatever the tests below would find.
    if (!kIsMarker[static_cast<unsigned char>(part->text[0])])
        return;
    const std::size_t length = std::strlen(part->text);
    if (length == 1 && part->paradigm == kLiteralParadigm)
        return;
    const char first = part->text[0];
    if (first == '\0' || IsQuoteOrBracket(first) || std::strcmp(part->text, text.data()) == 0)
        return;
    if (CharPos(static_cast<unsigned char>(first), kMarkerSet) != 0)
        RemoveFirstChar(part->text);
}

void Term::StripMarkers(const char *characters) {
    for (std::int16_t i = 0; i < Count(); ++i) {
        const TranslationVariant &variant = *Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            VariantPart &part = *variant.Part(j);
            const char first = part.text[0];
            if (first == '\0' || CharPos(static_cast<unsigned char>(first), characters) == 0)
                continue;
            if (std::strlen(part.text) == 1 && part.paradigm == kLiteralParadigm &&
                IsQuoteOrBracket(first))
                continue;
            RemoveFirstChar(part.text);
        }
    }
}

// The shape of every keep selector but the two by markers.
template <class Matches> int Term::KeepAndStrip(Matches matches) {
    if (Count() == 0)
        return 0;
    const int result = Keep(matches);
    StripFirst();
    return result;
}

int Term::SelectVariantsByParadigm(std::int16_t lo, std::int16_t hi) {
    return KeepAndStrip(ParadigmIn(lo, hi));
}

int Term::SelectVariantsWithParadigm(std::int16_t c) {
    return SelectVariantsByParadigm(static_cast<std::int16_t>(c - 1),
                                    static_cast<std::int16_t>(c + 1));
}

int Term::SelectVariantsByFormCode(std::int16_t lo, std::int16_t hi) {
    return KeepAndStrip(FormCodeIn(lo, hi));
}

int Term::SelectVariantsWithExactFormCode(std::int16_t c) {
    return SelectVariantsByFormCode(static_cast<std::int16_t>(c - 1),
                                    static_cast<std::int16_t>(c + 1));
}

int Term::SelectVariantsByFormCodeOrShifted(std::int16_t lo, std::int16_t hi) {
    return KeepAndStrip([=](const VariantPart &p) {
        return InOpenRange(p.formCode, lo, hi) != 0 ||
               InOpenRange(p.formCode, static_cast<std::int16_t>(lo + 1000),
                           static_cast<std::int16_t>(hi + 1000)) != 0;
    });
}

int Term::SelectVariantsWithFormCode(std::int16_t c) {
    return KeepAndStrip(FormCodeAnyOffset(c));
}

int Term::SelectVariantsWithFormCode36() {
    return SelectVariantsWithFormCodeOr1000(36);
}

int Term::SelectVariantsWithFormCodeOr1000(std::int16_t c) {
    return KeepAndStrip(
        [=](const VariantPart &p) { return p.formCode == c || p.formCode == c + 1000; });
}

int Term::KeepVariantsWithMarker(const char *markers) {
    if (Count() == 0)
        return 0;
    const VariantPart *first = GetVariantPart(0, 0);
    if (Count() == 1 && first != nullptr && std::strcmp(first->text, text.data()) == 0)
        return 0;
    if (Keep(MarkedText(markers)) == 0) {
        StripFirst();
        return 0;
    }
    if (Count() == 1 || std::strlen(markers) == 1) {
        for (std::int16_t i = 0; i < Count(); ++i)
            if (VariantPart *part = GetVariantPart(i, 0))
                RemoveCharsOfBoth(part->text, markers, kMarkerSet);
    }
    return 1;
}

int Term::KeepVariantsWithMarkerW(const char16_t *markers) {
    return KeepVariantsWithMarker(WideToFrench(markers).c_str());
}

int Term::KeepMarkedVariantsInRange(const char *markers, std::int16_t lo, std::int16_t hi) {
    if (Count() == 0)
        return 0;
    const auto matches = [=](const VariantPart &p) {
        if (p.text[0] == '\0')
            return false;
        return (ContainsMarker(p.text, markers) && InOpenRange(p.paradigm, lo, hi) != 0) ||
               p.paradigm < lo || p.paradigm > hi;
    };
    if (Keep(matches) == 0) {
        StripFirst();
        return 0;
    }
    if (std::strlen(markers) == 1) {
        for (std::int16_t i = 0; i < Count(); ++i) {
            VariantPart *part = GetVariantPart(i, 0);
            if (part != nullptr && part->text[0] == markers[0])
                RemoveFirstChar(part->text);
        }
    }
    return 1;
}

namespace {

// A drop result: -1 (nothing deleted) counts as 1 unless only deletions count.
int DropResult(int dropped, bool onlyDeletions) {
    if (dropped < 0)
        return onlyDeletions ? 0 : 1;
    return dropped;
}

} // namespace

// The shape of every drop selector but the one by markers.
template <class Deleted> int Term::DropAndTidy(Deleted deleted, bool onlyDeletions, bool strip) {
    if (Count() == 0)
        return 0;
    const int result = DropResult(Drop(deleted), onlyDeletions);
    if (strip)
        StripFirst();
    return result;
}

namespace {

template <class Matches> auto WithPart(Matches matches) {
    return [=](const TranslationVariant &v) { return AnyPart(v, matches); };
}

} // namespace

int Term::DropVariantsByParadigm(std::int16_t lo, std::int16_t hi) {
    return DropAndTidy(WithPart(ParadigmIn(lo, hi)), false, true);
}

int Term::DropVariantsByParadigmNoStrip(std::int16_t lo, std::int16_t hi) {
    return DropAndTidy(WithPart(ParadigmIn(lo, hi)), false, false);
}

int Term::DropVariantsWithParadigm(std::int16_t c) {
    return DropAndTidy(WithPart([=](const VariantPart &p) { return p.paradigm == c; }), false,
                       true);
}

int Term::DropVariantsWithFormCode(std::int16_t c) {
    return DropAndTidy(WithPart([=](const VariantPart &p) { return p.formCode == c; }), false,
                       true);
}

int Term::DropVariantsWithFormCodeAnyOffset(std::int16_t c) {
    return DropAndTidy(WithPart(FormCodeAnyOffset(c)), false, true);
}

int Term::DropVariantsByFormCode(std::int16_t lo, std::int16_t hi) {
    return DropAndTidy(WithPart(FormCodeIn(lo, hi)), true, true);
}

int Term::DropVariantsByParadigmAndFormCode(std::int16_t lo, std::int16_t hi, std::int16_t f) {
    return DropAndTidy(WithPart([=](const VariantPart &p) {
                           return InOpenRange(p.paradigm, lo, hi) != 0 && p.formCode == f;
                       }),
                       false, true);
}

int Term::DropVariantsByLastParadigm(std::int16_t lo, std::int16_t hi) {
    return DropAndTidy(
        [=](const TranslationVariant &v) {
            return v.Count() > 0 &&
                   InOpenRange(v.PartParadigm(static_cast<std::int16_t>(v.Count() - 1)), lo, hi) !=
                       0;
        },
        false, true);
}

int Term::DropVariantsContaining(const char *characters) {
    return DropAndTidy(
        WithPart([=](const VariantPart &p) { return ContainsMarker(p.text, characters); }), false,
        false);
}

int Term::DropVariantsWithMarker(const char *markers) {
    if (Count() == 0)
        return 0;
    int deleted = 0;
    std::int16_t i = 0;
    while (i < Count() && Count() > 1) {
        const VariantPart *first = GetVariantPart(i, 0);
        if (first != nullptr && ContainsMarker(first->text, markers)) {
            RemoveAt(i);
            deleted = 1;
        } else {
            ++i;
        }
    }
    StripFirst();
    return deleted;
}

int Term::FindVariantByParadigm(std::int16_t lo, std::int16_t hi) const {
    return Find(ParadigmIn(lo, hi));
}

int Term::FindVariantWithParadigm(std::int16_t c) const {
    return Find([=](const VariantPart &p) { return p.paradigm == c; });
}

int Term::FindVariantByFormCode(std::int16_t lo, std::int16_t hi) const {
    return Find(FormCodeIn(lo, hi));
}

int Term::FindVariantWithMarker(const char *markers) const {
    return Find(MarkedText(markers));
}

int Term::HasFormCode(std::int16_t c) const {
    return Find([=](const VariantPart &p) { return p.formCode == c; }) != 0 ? 1 : 0;
}

int Term::HasFormCodeAnyOffset(std::int16_t c) const {
    return Find(FormCodeAnyOffset(c)) != 0 ? 1 : 0;
}

int Term::HasParadigmAndFormCode(std::int16_t lo, std::int16_t hi, std::int16_t f) const {
    return Find([=](const VariantPart &p) {
               return InOpenRange(p.paradigm, lo, hi) != 0 && p.formCode == f;
           }) != 0
               ? 1
               : 0;
}

} // namespace feframework
