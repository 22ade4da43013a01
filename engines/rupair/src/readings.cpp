/*
 * Filters, edits and merges the readings of word nodes; a node holds readings, and a reading holds
 * variants of text, paradigm and form. The Keep functions replace the readings by copies of the
 * qualifying ones, the Delete functions remove them in place, and neither kind empties a node that
 * had readings. Many of them end with the lone reading rule, which takes the marker letter off a
 * single reading. A marker is the first character of a variant's text, so code that puts something
 * in front must move it to the new head.
 */
#include "rupair/readings.h"

#include "rupair/strings.h"

#include <cstring>
#include <memory>
#include <new>

namespace rupair {

namespace {

constexpr std::int16_t kForm36 = 36;

bool IsIn(char c, const char *set) {
    // The test for '\0' keeps an empty text from counting as a member of the set; CharPos gives 0
    // for a character that is absent.
    return c != '\0' && set != nullptr && CharPos(static_cast<unsigned char>(c), set) != 0;
}

bool HasOneLetter(const char *set) {
    return set != nullptr && std::strlen(set) == 1;
}

char *TextOf(ReadingVariant &variant) {
    return variant.text.data();
}

void RemoveFirstChar(ReadingVariant &variant) {
    DeleteChars(TextOf(variant), 0, 1);
}

// Null stands for a missing reading as well as a missing variant, so callers need one check.
ReadingVariant *FirstVariant(const WordNodeBase &node, int r) {
    const WordReading *reading = node.Reading(r);
    return reading != nullptr ? reading->Variant(0) : nullptr;
}

template <class Test> bool AnyVariant(const WordReading &reading, Test test) {
    for (int v = 0; v < reading.GetCount(); ++v) {
        const ReadingVariant *variant = reading.Variant(v);
        if (variant != nullptr && test(*variant)) {
            return true;
        }
    }
    return false;
}

template <class Test> bool AnyReadingVariant(const WordNodeBase &node, Test test) {
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        if (reading != nullptr && AnyVariant(*reading, test)) {
            return true;
        }
    }
    return false;
}

// The allocation does not throw; callers get null when memory runs out and must check for it.
WordReading *NewReading() {
    return new (std::nothrow) WordReading(1, 1);
}

WordReading *CopyOf(const WordReading &reading) {
    WordReading *copy = NewReading();
    if (copy != nullptr) {
        copy->CopyFrom(reading);
    }
    return copy;
}

// Replaces the node's readings by copies of those that hold a variant meeting
// the test, in order; nothing changes when none does. Gives the number kept.
template <class Test> int KeepQualifying(WordNodeBase &node, Test test) {
    // The copies are gathered apart from the node, so its readings stay intact until it is known
    // that at least one qualifies.
    WordNodeBase kept;
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        if (reading != nullptr && AnyVariant(*reading, test)) {
            kept.AppendReading(CopyOf(*reading));
        }
    }
    const int keptCount = kept.GetCount();
    if (keptCount == 0) {
        return 0;
    }
    node.DeleteAll();
    for (int r = 0; r < keptCount; ++r) {
        // The local node still holds its own readings, so the target receives fresh copies and not
        // the same pointers.
        node.AppendReading(CopyOf(*kept.Reading(r)));
    }
    return keptCount;
}

template <class Test>
std::int16_t KeepByVariant(WordNodeBase &node, const MarkerSet &markers, Test test) {
    const std::int16_t result = KeepQualifying(node, test) > 0 ? 1 : 0;
    // The rule runs even when nothing qualified, so a node that had a single reading from the
    // start can lose its marker although the result is 0.
    ApplyLoneReadingRule(node, markers);
    return result;
}

// Deletes the readings that meet the test unless that would leave none.
template <class ReadingTest> std::int16_t DeleteQualifying(WordNodeBase &node, ReadingTest test) {
    // Matches are counted before anything is deleted, so a test that all readings meet, as 3 of 3,
    // changes nothing. An empty node also ends here, with 0 equal to 0.
    int matching = 0;
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        if (reading != nullptr && test(*reading)) {
            ++matching;
        }
    }
    if (matching == node.GetCount()) {
        return 0;
    }
    // Going backwards keeps the indexes of the readings still to be tested valid after a deletion.
    for (int r = node.GetCount() - 1; r >= 0; --r) {
        const WordReading *reading = node.Reading(r);
        if (reading != nullptr && test(*reading)) {
            node.DeleteAt(static_cast<std::int16_t>(r));
        }
    }
    // This says that the filter was applied, not that something went: with no match the loop
    // deletes nothing and the result is still 1.
    return 1;
}

template <class Test>
std::int16_t DeleteByVariant(WordNodeBase &node, const MarkerSet &markers, Test test) {
    // One matching variant is enough to delete its whole reading.
    const std::int16_t result = DeleteQualifying(
        node, [&](const WordReading &reading) { return AnyVariant(reading, test); });
    ApplyLoneReadingRule(node, markers);
    return result;
}

auto ParadigmIn(std::int16_t low, std::int16_t high) {
    // The bounds are captured by value because the returned test outlives the parameters.
    return [=](const ReadingVariant &v) { return IsInOpenRange(v.paradigm, low, high) != 0; };
}

auto FormIn(std::int16_t low, std::int16_t high) {
    return [=](const ReadingVariant &v) { return IsInOpenRange(v.form, low, high) != 0; };
}

auto FormOrFlagged(std::int16_t form) {
    return [=](const ReadingVariant &v) {
        // Matches the form with or without kFormFlag added. The sum is compared as int, so it
        // cannot wrap in 16 bits and hit another form.
        return v.form == form || static_cast<int>(v.form) == form + kFormFlag;
    };
}

// The reading count, when r names an existing reading or the one to append.
WordReading *ReadingOrNew(WordNodeBase &node, std::int16_t r) {
    // An index equal to the count appends an empty reading, which the lookup below then finds. A
    // larger index appends nothing, so callers check the result for null.
    if (r == node.GetCount()) {
        node.AppendReading(NewReading());
    }
    return node.Reading(r);
}

// Addresses variant v of reading 0; the setters built on it leave the other readings alone.
ReadingVariant *FirstReadingVariant(WordNodeBase &node, std::int16_t v) {
    const WordReading *reading = node.Reading(0);
    return reading != nullptr ? reading->Variant(v) : nullptr;
}

// The marker letter that opens a variant's text, or 0.
char MarkerOf(const ReadingVariant &variant, const MarkerSet &markers) {
    return IsIn(variant.text[0], markers.markers) ? variant.text[0] : '\0';
}

// Puts a new variant first and hands it the marker of the old first one, since markers are looked
// for at the head of the reading. With N as a marker, adding "de" before "Nabc" leaves "Nde"
// followed by "abc".
void InsertVariantAtHead(WordReading &reading, std::int16_t paradigm, std::int16_t form,
                         const char *text, const MarkerSet &markers) {
    ReadingVariant *old = reading.Variant(0);
    ReadingVariant *added = MakeReadingVariant(text, paradigm, form);
    // Checked before the old variant loses its marker, so a failed allocation leaves the reading
    // unchanged.
    if (added == nullptr) {
        return;
    }
    if (old != nullptr) {
        if (const char marker = MarkerOf(*old, markers)) {
            RemoveFirstChar(*old);
            const char head[2] = {marker, '\0'};
            // The second source is also the destination, so ConcatStrings has to cope with this
            // overlap.
            ConcatStrings(head, added->text.data(), added->text.data(), kVariantTextLength);
        }
    }
    reading.InsertVariant(0, added);
}

} // namespace

void ApplyLoneReadingRule(WordNodeBase &node, const MarkerSet &markers) {
    if (node.GetCount() != 1) {
        return;
    }
    ReadingVariant *first = FirstVariant(node, 0);
    // With spareEnglishForm set, a text equal to the English form stays whole, as its first letter
    // would otherwise be taken for a marker and cut from the word.
    if (first == nullptr || (markers.spareEnglishForm &&
                             std::strcmp(first->text.data(), node.englishForm.data()) == 0)) {
        return;
    }
    // Uses loneReadingMarkers, a set separate from the one MarkerOf consults.
    if (IsIn(first->text[0], markers.loneReadingMarkers)) {
        RemoveFirstChar(*first);
    }
}

std::int16_t KeepReadingsByParadigm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                    const MarkerSet &markers) {
    return KeepByVariant(node, markers, ParadigmIn(low, high));
}

// Only the exact paradigm qualifies; its neighbours do not, whatever the name suggests.
std::int16_t KeepReadingsByParadigmAround(WordNodeBase &node, std::int16_t paradigm,
                                          const MarkerSet &markers) {
    return KeepByVariant(node, markers,
                         [=](const ReadingVariant &v) { return v.paradigm == paradigm; });
}

std::int16_t KeepReadingsByForm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                const MarkerSet &markers) {
    return KeepByVariant(node, markers, FormIn(low, high));
}

// Takes the exact form only; a form with kFormFlag added does not match here, while it does in
// KeepReadingsWithForm.
std::int16_t KeepReadingsByFormAround(WordNodeBase &node, std::int16_t form,
                                      const MarkerSet &markers) {
    return KeepByVariant(node, markers, [=](const ReadingVariant &v) { return v.form == form; });
}

std::int16_t KeepReadingsWithForm36(WordNodeBase &node, const MarkerSet &markers) {
    return KeepByVariant(node, markers, FormOrFlagged(kForm36));
}

std::int16_t KeepReadingsWithForm(WordNodeBase &node, std::int16_t form, const MarkerSet &markers) {
    return KeepByVariant(node, markers, FormOrFlagged(form));
}

std::int16_t KeepReadingsOfClass(WordNodeBase &node, const char *set, const MarkerSet &markers) {
    // Comes before the filter, so that the first letter of a lone English form is not taken for a
    // class marker and removed.
    if (markers.spareEnglishForm && node.GetCount() == 1) {
        const ReadingVariant *first = FirstVariant(node, 0);
        if (first != nullptr && std::strcmp(first->text.data(), node.englishForm.data()) == 0) {
            return 0;
        }
    }
    const int kept =
        KeepQualifying(node, [=](const ReadingVariant &v) { return IsIn(v.text[0], set); });
    if (kept == 0) {
        ApplyLoneReadingRule(node, markers);
        return 0;
    }
    // The letter is dropped once it no longer tells the kept readings apart: one reading is left,
    // or the set allows a single letter. With the set "AB" and two readings kept, the letters stay
    // for a later choice.
    if (kept == 1 || HasOneLetter(set)) {
        for (int r = 0; r < node.GetCount(); ++r) {
            if (ReadingVariant *first = FirstVariant(node, r)) {
                RemoveFirstChar(*first);
            }
        }
    }
    return 1;
}

std::int16_t KeepReadingsOfClassInRange(WordNodeBase &node, const char *set, std::int16_t low,
                                        std::int16_t high, const MarkerSet &markers) {
    // A variant with text qualifies when its paradigm lies outside low to high, or when it lies
    // inside and the text starts with a letter of the set. With the set "N" and 10 to 20, paradigm
    // 25 passes with any text, but 15 needs one such as "Nabc".
    const int kept = KeepQualifying(node, [=](const ReadingVariant &v) {
        return v.text[0] != '\0' &&
               ((IsIn(v.text[0], set) && IsInOpenRange(v.paradigm, low, high)) ||
                v.paradigm < low || v.paradigm > high);
    });
    if (kept == 0) {
        ApplyLoneReadingRule(node, markers);
        return 0;
    }
    if (HasOneLetter(set)) {
        for (int r = 0; r < node.GetCount(); ++r) {
            ReadingVariant *first = FirstVariant(node, r);
            // Readings kept for a paradigm outside the range may lack the letter, so it is
            // compared before it is removed.
            if (first != nullptr && first->text[0] == set[0]) {
                RemoveFirstChar(*first);
            }
        }
    }
    return 1;
}

std::int16_t DeleteReadingsByForm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                  const MarkerSet &markers) {
    return DeleteByVariant(node, markers, FormIn(low, high));
}

std::int16_t DeleteReadingsByParadigm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                      const MarkerSet &markers) {
    return DeleteByVariant(node, markers, ParadigmIn(low, high));
}

std::int16_t DeleteReadingsByParadigmAndForm(WordNodeBase &node, std::int16_t low,
                                             std::int16_t high, std::int16_t form,
                                             const MarkerSet &markers) {
    // Both conditions must hold in the same variant; a paradigm match in one and a form match in
    // another do not delete the reading.
    return DeleteByVariant(node, markers, [=](const ReadingVariant &v) {
        return IsInOpenRange(v.paradigm, low, high) != 0 && v.form == form;
    });
}

std::int16_t DeleteReadingsByLastParadigm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                          const MarkerSet &markers) {
    const std::int16_t result = DeleteQualifying(node, [=](const WordReading &reading) {
        // The last variant alone decides. For a reading without variants the index is -1, which
        // Variant has to answer with null.
        const ReadingVariant *last = reading.Variant(reading.GetCount() - 1);
        return last != nullptr && IsInOpenRange(last->paradigm, low, high) != 0;
    });
    ApplyLoneReadingRule(node, markers);
    return result;
}

// Searches the whole text of the variants, not just the head, and does not apply the lone reading
// rule, so a marker on the reading that remains stays in place.
std::int16_t DeleteReadingsWithChars(WordNodeBase &node, const char *set) {
    return DeleteQualifying(node, [=](const WordReading &reading) {
        return AnyVariant(reading, [=](const ReadingVariant &v) {
            return set != nullptr && FindAnyChar(v.text.data(), set) != 0;
        });
    });
}

// Judges a reading by its first variant and stops when one is left, so of three matching readings
// the third survives. Here the result is 1 only if a reading was really deleted.
std::int16_t DeleteReadingsOfClass(WordNodeBase &node, const char *set, const MarkerSet &markers) {
    std::int16_t deleted = 0;
    int r = 0;
    while (r < node.GetCount() && node.GetCount() > 1) {
        const ReadingVariant *first = FirstVariant(node, r);
        if (first != nullptr && IsIn(first->text[0], set)) {
            node.DeleteAt(static_cast<std::int16_t>(r));
            deleted = 1;
        } else {
            // The index moves on only when nothing was deleted, because after a deletion the next
            // reading takes the place r.
            ++r;
        }
    }
    ApplyLoneReadingRule(node, markers);
    return deleted;
}

std::int16_t HasParadigmInRange(const WordNodeBase &node, std::int16_t low, std::int16_t high) {
    return AnyReadingVariant(node, ParadigmIn(low, high)) ? 1 : 0;
}

std::int16_t HasVariantWithForm(const WordNodeBase &node, std::int16_t form) {
    return AnyReadingVariant(node, [=](const ReadingVariant &v) { return v.form == form; }) ? 1 : 0;
}

std::int16_t HasVariantWithParadigmAndForm(const WordNodeBase &node, std::int16_t low,
                                           std::int16_t high, std::int16_t form) {
    return AnyReadingVariant(node,
                             [=](const ReadingVariant &v) {
                                 return IsInOpenRange(v.paradigm, low, high) != 0 && v.form == form;
                             })
               ? 1
               : 0;
}

// Later variants count as well, so a 1 does not promise that DeleteReadingsOfClass, which looks at
// first variants, will find a match.
std::int16_t HasReadingOfClass(const WordNodeBase &node, const char *set) {
    return AnyReadingVariant(node, [=](const ReadingVariant &v) { return IsIn(v.text[0], set); })
               ? 1
               : 0;
}

void StripMarkerLetters(WordNodeBase &node, const MarkerSet &markers) {
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
            ReadingVariant *variant = reading->Variant(v);
            if (variant != nullptr && MarkerOf(*variant, markers) != '\0') {
                // One letter goes per call: with N as a marker "NNab" becomes "Nab", so a repeated
                // call can cut further.
                RemoveFirstChar(*variant);
            }
        }
    }
}

void SetSingleVariant(WordNodeBase &node, std::int16_t paradigm, std::int16_t form,
                      const char *text) {
    // The old readings go before the text is read, so text must not point into this node.
    node.DeleteAll();
    AddReadingWithVariant(node, paradigm, form, text, 1);
}

void AddVariantToFirstReading(WordNodeBase &node, std::int16_t paradigm, std::int16_t form,
                              const char *text, std::int16_t atEnd, const MarkerSet &markers) {
    AddVariantToReading(node, 0, paradigm, form, text, atEnd, markers);
}

// Accepts an existing reading or the index just past the last, which creates one. A variant added
// at the end keeps its text as given, while one added at the head takes over the marker of the
// variant it displaces.
void AddVariantToReading(WordNodeBase &node, std::int16_t r, std::int16_t paradigm,
                         std::int16_t form, const char *text, std::int16_t atEnd,
                         const MarkerSet &markers) {
    WordReading *reading = ReadingOrNew(node, r);
    if (reading == nullptr) {
        return;
    }
    if (atEnd != 0) {
        reading->AppendVariant(MakeReadingVariant(text, paradigm, form));
    } else {
        InsertVariantAtHead(*reading, paradigm, form, text, markers);
    }
}

// Puts text before the first variant but behind its marker, and keeps its paradigm and form: with
// N as a marker, "to " and "Nabc" give "Nto abc".
void PrependTextToReading(WordNodeBase &node, std::int16_t r, const char *text,
                          const MarkerSet &markers) {
    WordReading *reading = ReadingOrNew(node, r);
    if (reading == nullptr) {
        return;
    }
    ReadingVariant *first = reading->Variant(0);
    if (first == nullptr) {
        // With no variant to extend, the text becomes a fixed text variant of its own with form 0.
        reading->AppendVariant(MakeReadingVariant(text, kFixedTextParadigm, 0));
        return;
    }
    const char marker = MarkerOf(*first, markers);
    const char *rest = first->text.data() + (marker != '\0' ? 1 : 0);
    // The result is built apart because rest points into the text that is overwritten at the end.
    char joined[kVariantTextLength + 1];
    ConcatStrings(text != nullptr ? text : "", rest, joined, kVariantTextLength);
    if (marker != '\0') {
        const char head[2] = {marker, '\0'};
        ConcatStrings(head, joined, joined, kVariantTextLength);
    }
    CopyString(joined, first->text.data(), kVariantTextLength);
}

void AddReadingWithVariant(WordNodeBase &node, std::int16_t paradigm, std::int16_t form,
                           const char *text, std::int16_t atEnd) {
    WordReading *reading = NewReading();
    if (reading == nullptr) {
        return;
    }
    reading->AppendVariant(MakeReadingVariant(text, paradigm, form));
    // With atEnd 0 the new reading becomes number 0, the one the variant setters below work on.
    node.InsertReading(atEnd != 0 ? node.GetCount() : 0, reading);
}

void AddToVariantForm(WordNodeBase &node, std::int16_t v, std::int16_t delta) {
    if (ReadingVariant *variant = FirstReadingVariant(node, v)) {
        variant->form = static_cast<std::int16_t>(variant->form + delta);
    }
}

void SetVariantForm(WordNodeBase &node, std::int16_t v, std::int16_t form) {
    if (ReadingVariant *variant = FirstReadingVariant(node, v)) {
        variant->form = form;
    }
}

void SetVariantPair(WordNodeBase &node, std::int16_t v, std::int16_t paradigm, std::int16_t form) {
    if (ReadingVariant *variant = FirstReadingVariant(node, v)) {
        variant->paradigm = paradigm;
        variant->form = form;
    }
}

void SetFirstVariantForms(WordNodeBase &node, std::int16_t form, std::int16_t insertForm) {
    for (int r = 0; r < node.GetCount(); ++r) {
        WordReading *reading = node.Reading(r);
        if (reading == nullptr) {
            continue;
        }
        if (ReadingVariant *first = reading->Variant(0)) {
            // A flag on the old form is carried over: 36 + kFormFlag changed to 5 becomes 5 +
            // kFormFlag. The form passed in must come without the flag, or it would be added
            // twice.
            first->form =
                first->form >= kFormFlag ? static_cast<std::int16_t>(form + kFormFlag) : form;
        }
        if (insertForm != 0) {
            // The empty variant goes in after the form was set and pushes the changed one to index
            // 1, so a second call would alter the inserted variant instead.
            reading->InsertVariant(0, MakeReadingVariant("", GetDefaultParadigm(), insertForm));
        }
    }
}

std::int16_t KeepFirstReading(WordList &list, std::int16_t number, std::int16_t *count) {
    WordNode *node = list.Node(number);
    std::int16_t variants = 0;
    if (node != nullptr) {
        while (node->GetCount() > 1) {
            // Later readings move down after each deletion, so index 1 is deleted until reading 0
            // stands alone.
            node->DeleteAt(1);
        }
        if (const WordReading *reading = node->Reading(0)) {
            variants = reading->GetCount();
        }
    }
    // The count is stored even for a missing node, which gives 0.
    if (count != nullptr) {
        *count = variants;
    }
    return variants;
}

// Joins the readings of node b to node a and leaves b unchanged. The first variant of b is
// appended to the last variant of a's last reading, the other variants of b's first reading go to
// the end of a's first reading, and b's further readings are copied behind. With a as (x), (y) and
// b as (p, q), (r), a becomes (x, q), (yp), (r).
void MergeNextNodeReadings(WordList &list, std::int16_t a, std::int16_t b) {
    WordNode *target = list.Node(a);
    const WordNode *source = list.Node(b);
    // A node is not merged with itself, since the loops would read the same readings they extend.
    if (target == nullptr || source == nullptr || target == source) {
        return;
    }
    const WordReading *sourceFirst = source->Reading(0);
    if (sourceFirst == nullptr) {
        return;
    }
    if (const ReadingVariant *joining = sourceFirst->Variant(0)) {
        // For a target without readings the index 0 equals the count, so an empty reading is
        // created to receive the text.
        WordReading *last = ReadingOrNew(
            *target,
            static_cast<std::int16_t>(target->GetCount() > 0 ? target->GetCount() - 1 : 0));
        if (last == nullptr) {
            return;
        }
        if (ReadingVariant *end = last->Variant(last->GetCount() - 1)) {
            ConcatStrings(end->text.data(), joining->text.data(), end->text.data(),
                          kVariantTextLength);
            // The joined text now ends with b's part, so it takes that part's paradigm and form.
            end->paradigm = joining->paradigm;
            end->form = joining->form;
        } else {
            last->AppendVariant(
                MakeReadingVariant(joining->text.data(), joining->paradigm, joining->form));
        }
    }
    // Fetched only now because the join above may have created the first reading of an empty
    // target.
    WordReading *targetFirst = target->Reading(0);
    for (int v = 1; targetFirst != nullptr && v < sourceFirst->GetCount(); ++v) {
        if (const ReadingVariant *variant = sourceFirst->Variant(v)) {
            targetFirst->AppendVariant(
                MakeReadingVariant(variant->text.data(), variant->paradigm, variant->form));
        }
    }
    for (int r = 1; r < source->GetCount(); ++r) {
        if (const WordReading *reading = source->Reading(r)) {
            target->AppendReading(CopyOf(*reading));
        }
    }
}

// Finds the last nonblank place of the code string, scanning from the end: "AB C" followed by
// blanks gives 3. The result 0 covers both a code with only its first place filled and a blank
// one, so callers that need the difference must look at place 0 themselves.
std::int16_t GetLastCodeCharIndex(const WordNodeBase &node) {
    for (int i = kCodeLength - 1; i >= 1; --i) {
        if (node.codeString[i] != ' ') {
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

} // namespace rupair
