// Pattern phrases and abbreviations with a dot.
#include "pattern_phrases.h"

#include "agreement.h"
#include "char_class_table.h"
#include "data_files.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "phrase_retry.h"
#include "readings.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "vocab32/text_routines.h"
#include "vocab32/vocab32.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace fexlat {

namespace {

using feframework::Term;

constexpr int kTokenLimit = feframework::kWordTextLength;
// Counted from the word's last character, so with the dot at p + 1 at most 53 characters behind it
// enter the lookup key.
constexpr int kAbbreviationWindow = 54;
// Written into code 26 of the item in front of the first phrase word that ApplyPatternPhrase
// removes, when inserted words stand before it.
constexpr unsigned char kBeforeInsertedMark = 0xCC;
// Variants of an inserted adverb that such marks carry are dropped.
constexpr char kAdverbMarkers[] = "{\xA2\xA3\xA4";

// Positions count from 1 up to GetCount(). The pointer belongs to the collection, so fetch it
// again once the item may have been removed or replaced.
Term *TermOf(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}
bool Has(TranslationContext &context, std::int16_t p, Reading reading) {
    return HasReading(context, p, reading) != 0;
}
// A missing item gives the value 0, which differs from the code character '0', so comparisons with
// '0' fail for it. k is not checked and must be a valid code index.
unsigned char CodeAt(TranslationContext &context, std::int16_t p, int k) {
    const Term *term = TermOf(context, p);
    return term == nullptr ? 0
                           : static_cast<unsigned char>(term->codes[static_cast<std::size_t>(k)]);
}
bool IsUpperLetter(unsigned char c) {
    return (kCharClassTable[c] & kClassUpperAccented) != 0;
}

// The context tests of the homonym passes are not built yet: until they are, none of them
// asks to keep or to drop a reading, and no noun group is found.
int TestKeepReadingA(TranslationContext &, std::int16_t, int) {
    return 0;
}
int TestKeepReadingV(TranslationContext &, std::int16_t, int) {
    return 0;
}
int TestKeepReadingE(TranslationContext &, std::int16_t, int) {
    return 0;
}
int TestDropReadingV(TranslationContext &, std::int16_t) {
    return 0;
}
int TestDropReadingE(TranslationContext &, std::int16_t) {
    return 0;
}
int FindNounGroupExtent(TranslationContext &, std::int16_t, std::int16_t, std::int16_t *) {
    return 0;
}

// An a reading that is an adjective only.
bool IsPureA(TranslationContext &context, std::int16_t p) {
    // Looks at codes 0 and 1 alone, so the caller tests for the A reading itself. A missing item
    // yields 0 for both and is not pure.
    const unsigned char c0 = CodeAt(context, p, 0);
    const unsigned char c1 = CodeAt(context, p, 1);
    return c1 == '0' || c1 == '*' || c1 == '-' ||
           ((c1 == 'g' || c1 == 'y') && (c0 == 0xEF || c0 == 0xEE));
}

// A view of the caller's slots, without ownership. Slot k normally stands for the item k places
// behind the phrase's first one, until items are removed or moved. A slot with segment 0 is a word
// inserted between the words of the phrase.
struct Slots {
    const WordSlot *slot;
    int count;
    const char *Word(int k) const { return slot[k].word; }
    const char *Pattern(int k) const { return slot[k].ending; }
    bool IsPhraseWord(int k) const { return slot[k].segment != 0; }
};

// Whether the inserted item at p passes the kind of insertion the phrase allows.
bool InsertedItemPasses(TranslationContext &context, std::int16_t p, char kind, char head,
                        char mode, std::int16_t &runStart, std::int16_t runEnd,
                        std::int16_t &firstAmbiguous) {
    // The readings are collected once for all kinds. A preposition counts only in rebuild mode
    // '2', so in the other modes an inserted item needs some other reading to pass.
    const bool d = Has(context, p, Reading::D);
    const bool t = Has(context, p, Reading::T);
    const bool s = Has(context, p, Reading::S);
    const bool a = Has(context, p, Reading::A);
    const bool preposition = mode == '2' && Has(context, p, Reading::P);
    const bool adjective = a && (IsPureA(context, p) || TestKeepReadingA(context, p, 0) != 0);
    switch (kind) {
    case '1': {
        bool adverb = false;
        if (d && head == 'v') {
            // An adverb that may also be something else is accepted once per phrase:
            // firstAmbiguous remembers its position, and a second one does not pass as an adverb.
            if (IsAmbiguous(context, p) == 0) {
                adverb = true;
            } else if (firstAmbiguous == 0) {
                firstAmbiguous = p;
                adverb = true;
            }
        }
        return adverb ||
               (Has(context, p, Reading::J) && ReadingFeatureJ(context, p, 1) == 'a' &&
                head == 'v') ||
               (a && head == 'n') || (d && head == 'p');
    }
    case '2':
        return d || t || s || preposition;
    case '3':
        return d || t || s || adjective || preposition;
    case '4': {
        // The noun group must end before runEnd, the position of the next phrase word, or it would
        // swallow a word of the phrase itself.
        std::int16_t end = p;
        if (Has(context, p, Reading::N) && FindNounGroupExtent(context, runStart, p, &end) != 0 &&
            end < runEnd)
            return true;
        // An adverb at the head of the run moves the run's start past it, so that a noun group
        // sought for a later item begins behind the adverb. With runStart 6 and an adverb at 6,
        // the next search starts at 7.
        if (d && p == runStart) {
            ++runStart;
            return true;
        }
        return t || d || s || adjective || Has(context, p, Reading::H) || preposition;
    }
    // A kind other than '1' to '4' puts no condition on inserted items.
    default:
        return true;
    }
}

// The head word of the phrase at the first item.
bool HeadPasses(TranslationContext &context, std::int16_t first, std::int16_t last, char head,
                char mode) {
    switch (head) {
    case 'd':
        return true;
    case 'p':
        return Has(context, first, Reading::P);
    case 'n':
        return Has(context, first, Reading::N);
    case 'v':
        break;
    default:
        return false;
    }
    const bool v = Has(context, first, Reading::V);
    const bool e = Has(context, first, Reading::E);
    // A verb phrase needs a head with a V or an E reading, whatever other readings it has.
    if (!v && !e)
        return false;
    // A head that can also be a noun needs more evidence. With just one of V and E, the drop test
    // for that reading can refuse the phrase. With both, at least one keep test must speak for the
    // verb, otherwise the phrase is refused.
    if (Has(context, first, Reading::N)) {
        if (v != e) {
            if ((v && TestDropReadingV(context, first) != 0) ||
                (e && TestDropReadingE(context, first) != 0))
                return false;
        } else if (TestKeepReadingV(context, first, 0) == 0 &&
                   TestKeepReadingE(context, first, 0) == 0) {
            return false;
        }
    }
    // In mode '1' a last word that can be a noun may really belong to what follows. Certain
    // adverbs behind it are skipped, and the phrase is refused if the next item agrees with that
    // noun as 'a' or 'e', or is a V reading whose first feature is '1'.
    if (mode == '1' && Has(context, last, Reading::N)) {
        auto after = static_cast<std::int16_t>(last + 1);
        const std::int16_t count = context.lexColl->GetCount();
        // strchr also finds the terminating zero, so a feature of 0 would count as one of the
        // letters without the separate test against 0.
        while (after <= count && Has(context, after, Reading::D) &&
               std::strchr("xyzj", ReadingFeatureD2(context, after)) != nullptr &&
               ReadingFeatureD2(context, after) != 0)
            ++after;
        if (after <= count &&
            (CheckAgreement(context, after, 'a', last, 'n', 0) != 0 ||
             CheckAgreement(context, after, 'e', last, 'n', 0) != 0 ||
             (Has(context, after, Reading::V) && ReadingFeatureV0(context, after) == '1')))
            return false;
    }
    return true;
}

// The entry the last slot's pattern text names after its blank is made behind the phrase.
bool AddContinuation(TranslationContext &context, const char *text, std::int16_t last) {
    // The lookup below writes into the same records that hold the phrase's own entry. They are
    // saved here and put back on success and failure alike, because the caller builds the phrase
    // from them afterwards.
    feframework::LexicalWork &work = context.lexical;
    const LookupRecord savedRecord = context.lookup.lookupRecord;
    const ExtendedLookupRecord savedExtended = context.lookup.extendedRecord;
    const std::int16_t savedLength = work.phraseLength;
    std::int16_t answer = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    std::int16_t phraseLength = 0;
    LookupWord(context, text, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &phraseLength, &answer, &dictIndex, &phraseDictIndex, 0);
    // An empty term makes room behind the phrase before the entry is filled in. InsertAt counts
    // from 0, so index last is position last + 1. Once it succeeds the collection owns the term
    // and the pointer is released; otherwise it is freed here.
    auto empty = std::unique_ptr<Term>(new (std::nothrow) Term);
    const auto at = static_cast<std::int16_t>(last + 1);
    const bool inserted = empty != nullptr && context.lexColl->InsertAt(last, empty.get()) != 0;
    if (inserted)
        empty.release();
    const char *blank = std::strchr(text, ' ');
    const std::size_t firstBlank =
        blank == nullptr ? std::strlen(text) : static_cast<std::size_t>(blank - text);
    // The match must cover the whole text: for "de la" the first blank is at 2, so phraseLength
    // has to be 3. A text without a blank fits only with phraseLength 0.
    const bool fits = inserted && answer != 0 && RetryPhraseLookup(context, text) != 0 &&
                      std::strlen(text) == static_cast<std::size_t>(phraseLength) + firstBlank;
    if (fits) {
        std::int16_t index = at;
        // AddPhraseTerm takes the extended record for an entry of several words; a single word
        // comes from the plain record.
        work.phraseLength = phraseLength;
        if (phraseLength == 0)
            AddLookedUpTerm(context, context.lookup.lookupRecord, &index);
        else
            AddPhraseTerm(context, context.lookup.extendedRecord, &index);
    } else if (inserted) {
        // Takes the empty term out again, so a refused continuation leaves the item positions as
        // they were.
        context.lexColl->RemoveTerm(at);
    }
    context.lookup.lookupRecord = savedRecord;
    context.lookup.extendedRecord = savedExtended;
    work.phraseLength = savedLength;
    return fits;
}

// The codes the phrase takes from its head item.
void TakeHeadCodes(TranslationContext &context, std::int16_t first, std::int16_t last, char head,
                   std::int16_t &verbForm) {
    // These codes are changed in the lookup record, not in an item. The function must therefore
    // run after AddContinuation has restored that record and before AddTermFromLookupPair turns it
    // into the phrase.
    char *codes = context.lookup.extendedRecord.Codes;
    if (head == 'n') {
        KeepReadingN(context, first);
        codes[3] = static_cast<char>(CodeAt(context, first, 3));
        return;
    }
    if (head != 'v')
        return;
    // The head is now settled as a verb, so its other readings go before its codes are read.
    DropReadingP(context, first);
    DropReadingN(context, first);
    DropReadingA(context, first);
    // A '0' in the head leaves the phrase entry's own code 2 in force.
    if (CodeAt(context, first, 2) != '0')
        codes[2] = static_cast<char>(CodeAt(context, first, 2));
    for (const int k : {3, 4, 25, 27})
        codes[k] = static_cast<char>(CodeAt(context, first, k));
    const bool efOrPv = HasClassEFOrPV(context, first) != 0;
    if (efOrPv || HasClassEE(context, first) != 0) {
        const unsigned char v0 = ReadingFeatureV0(context, first);
        // The head's first V feature picks the class: '0' gives 'b' and '1' gives 'y'. Any other
        // value gives 'e' if the head has an E reading and 'v' if not.
        codes[0] = v0 == '0' ? 'b' : v0 == '1' ? 'y' : Has(context, first, Reading::E) ? 'e' : 'v';
        // This has to follow the copy of code 3 above, which it overrides when the last word has
        // an E reading. A feature of 'h', for example, puts 'k' into code 3; a value outside the
        // table keeps the copied code.
        if (efOrPv && Has(context, last, Reading::E)) {
            static constexpr unsigned char kFrom[] = {0xEF, 0xE2, 'h', 'q', 's', 'v'};
            static constexpr unsigned char kTo[] = {0xAC, 0xA8, 'k', 'u', 'w', 'l'};
            for (std::size_t i = 0; i < sizeof kFrom; ++i)
                if (v0 == kFrom[i])
                    codes[3] = static_cast<char>(kTo[i]);
        }
    } else {
        codes[0] = static_cast<char>(CodeAt(context, first, 0));
    }
    codes[1] = static_cast<char>(CodeAt(context, first, 1));
    FirstVerbFormCode(context, first, &verbForm);
}

// Gives the first verb part of each variant the head's form and leaves later verb parts alone. The
// thousands of the old code survive: with verbForm 3, 2005 becomes 2003, 1005 becomes 1003 and 5
// becomes 3.
void SetVerbForms(Term &term, std::int16_t verbForm) {
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (IsVerbParadigm(part->paradigm) == 0)
                continue;
            const std::int16_t mark = part->formCode > 2000   ? 2000
                                      : part->formCode > 1000 ? 1000
                                                              : 0;
            part->formCode = static_cast<std::int16_t>(verbForm + mark);
            break;
        }
    }
}

// Rebuild mode '1': the inserted words of a verb phrase take their place in its translation.
void RebuildVerbPhrase(TranslationContext &context, std::int16_t phrase, int slotsLeft, char kind,
                       char head) {
    Term *term = TermOf(context, phrase);
    if (term == nullptr)
        return;
    // The place of the marker is taken from the first variant, because the adverb's text is later
    // put into that variant. It stays -1 when there is no marker.
    int markerPlace = -1;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        for (std::int16_t j = 0; j < term->Variant(i)->Count(); ++j) {
            feframework::VariantPart *part = term->Variant(i)->Part(j);
            if (part->text[0] == kInsertedWordMarker && part->text[1] == 0) {
                if (i == 0 && markerPlace < 0)
                    markerPlace = j;
                continue;
            }
            // A part of several words is split so that its first word stands alone as a literal
            // part: "take off" becomes "take" and "off", the latter keeping the part's paradigm
            // and form. A part with no blank, or with one at its very start, is left whole.
            char *blank = std::strchr(part->text, ' ');
            if (blank == nullptr || blank == part->text)
                continue;
            char firstWord[feframework::kText86 + 1] = {};
            std::memcpy(firstWord, part->text, static_cast<std::size_t>(blank - part->text));
            std::memmove(part->text, blank + 1, std::strlen(blank + 1) + 1);
            term->InsertPartAt(i, j, feframework::kLiteralParadigm, 0, firstWord);
            // Steps over the remainder, which now stands one place further on; otherwise it would
            // be split again at its next blank.
            ++j;
        }
    }
    // current is the last item already dealt with and the next one is always current + 1. When an
    // item is removed current stays, since the following item moves into its place.
    std::int16_t current = phrase;
    for (int k = 1; k < slotsLeft; ++k) {
        const auto item = static_cast<std::int16_t>(current + 1);
        Term *inserted = TermOf(context, item);
        if (inserted == nullptr)
            break;
        if (Has(context, item, Reading::D)) {
            if (kind != '4')
                DropReadingN(context, item);
            const std::int16_t d0 = ReadingOffsetD(context, item, 0);
            // The offset is checked because it is used as an index into the codes, and code 0 must
            // not be overwritten.
            if (ReadingFeatureD0(context, item) == 'e' && d0 > 0 && d0 < kCodeLength) {
                inserted->codes[static_cast<std::size_t>(d0)] = '0';
                inserted->DropVariantsWithMarker(kAdverbMarkers);
            }
            DropReadingM(context, item);
            if (Has(context, item, Reading::J) && ReadingFeatureJ(context, item, 1) == 'a')
                KeepReadingD(context, item);
            const std::int16_t d1 = ReadingOffsetD(context, item, 1);
            const std::int16_t d2 = ReadingOffsetD(context, item, 2);
            // The item in front, at first the phrase itself, decides whether this adverb keeps its
            // D1 code: behind 'd' or 'h' it is reset to '0'.
            const unsigned char beforeD1 = ReadingFeatureD1(context, current);
            if ((beforeD1 == 'd' || beforeD1 == 'h') && d1 > 0 && d1 < kCodeLength)
                inserted->codes[static_cast<std::size_t>(d1)] = '0';
            if (std::strchr("xyzj", ReadingFeatureD2(context, item)) != nullptr &&
                ReadingFeatureD2(context, item) != 0 && d2 > 0 && d2 < kCodeLength)
                inserted->codes[static_cast<std::size_t>(d2)] = '0';
            if (head == 'v')
                inserted->codes[23] = '+';
            inserted->SelectVariantsWithParadigm(feframework::kLiteralParadigm);
            term = TermOf(context, phrase);
            // Without a free marker the adverb stays an item of its own behind the phrase.
            if (markerPlace < 0) {
                current = item;
                continue;
            }
            const auto next = static_cast<std::int16_t>(item + 1);
            const unsigned char d1Now = ReadingFeatureD1(context, item);
            feframework::TranslationVariant *variant = term->Variant(0);
            // The adverb leads on to a following J item, so it remains an item and the translation
            // is divided around it. Parts "a", marker, "b" leave "a" in the phrase, and "b" goes
            // behind the adverb's own text.
            if (TermOf(context, next) != nullptr && Has(context, next, Reading::J) &&
                ReadingFeatureJ(context, next, 1) == 'e' &&
                (d1Now == 'd' || d1Now == 'h' || d1Now == 'm')) {
                variant->RemovePart(variant->Part(static_cast<std::int16_t>(markerPlace)));
                inserted->codes[4] = '0';
                // Each part is handed over before it is removed, because moved points into the
                // variant. Removal brings the next part to markerPlace, so the index does not
                // advance.
                while (variant->Count() > markerPlace) {
                    const feframework::VariantPart *moved =
                        variant->Part(static_cast<std::int16_t>(markerPlace));
                    inserted->AddPartToAllVariants(moved->paradigm, moved->formCode, moved->text,
                                                   1);
                    variant->RemovePart(variant->Part(static_cast<std::int16_t>(markerPlace)));
                }
                current = item;
            } else if (d1Now == 0xA3 || d1Now == 0xEF || d1Now == 'd' || d1Now == 'h' ||
                       d1Now == 'm') {
                // The adverb's first text takes the marker's place in the phrase and its item is
                // dropped. The text is copied first, since it belongs to the item about to be
                // removed.
                const feframework::VariantPart *own = inserted->GetVariantPart(0, 0);
                char text[feframework::kText86 + 1] = {};
                if (own != nullptr)
                    std::memcpy(text, own->text, sizeof text);
                term->SetVariantPart(0, static_cast<std::int16_t>(markerPlace),
                                     feframework::kLiteralParadigm, 0, text);
                context.lexColl->RemoveTerm(item);
            } else {
                current = item;
            }
            // A marker serves one adverb. Later ones find no place and stay items behind the
            // phrase.
            markerPlace = -1;
            continue;
        }
        if (Has(context, item, Reading::A) && head == 'n') {
            KeepReadingA(context, item);
            continue;
        }
        // This inserted word is about to be removed, so what its code 24 says about the phrase is
        // first recorded in the phrase's code 27.
        if (head == 'v' && term->codes[27] == 'N' &&
            (inserted->codes[24] == '-' || inserted->codes[24] == 'W'))
            term->codes[27] = 'n';
        context.lexColl->RemoveTerm(item);
    }
    term = TermOf(context, phrase);
    if (markerPlace >= 0 && term != nullptr)
        for (std::int16_t i = 0; i < term->Count(); ++i) {
            feframework::TranslationVariant *variant = term->Variant(i);
            // Walking backwards keeps the indexes still to be visited valid while parts are
            // removed.
            for (std::int16_t j = variant->Count() - 1; j >= 0; --j)
                if (variant->Part(j)->text[0] == kInsertedWordMarker &&
                    variant->Part(j)->text[1] == 0)
                    variant->RemovePart(variant->Part(j));
        }
}

// Rebuild mode '4': the noun of the phrase takes the part of the translation meant for it.
void RebuildNounPart(TranslationContext &context, std::int16_t phrase, const Slots &slots) {
    // Finds the first phrase word behind the inserted ones: with slots phrase, inserted, phrase, k
    // ends at 2. If there is no such word, nothing is changed.
    int k = 1;
    while (k < slots.count && !slots.IsPhraseWord(k))
        ++k;
    const auto noun = static_cast<std::int16_t>(phrase + k);
    Term *term = TermOf(context, phrase);
    Term *item = TermOf(context, noun);
    if (k >= slots.count || term == nullptr || item == nullptr || term->Count() == 0)
        return;
    KeepReadingN(context, noun);
    feframework::TranslationVariant *variant = term->Variant(0);
    for (std::int16_t j = 0; j < variant->Count(); ++j) {
        const feframework::VariantPart *part = variant->Part(j);
        if (part->text[0] != kNounPartMarker)
            continue;
        // The marked part, without its marker, replaces all translations of the noun, and the
        // parts behind it follow it there. The phrase keeps what stood in front of the marker.
        // Texts are handed over before RemovePart, as they live in the part being removed.
        item->SetSingleVariant(part->paradigm, part->formCode, part->text + 1);
        variant->RemovePart(variant->Part(j));
        while (variant->Count() > j) {
            const feframework::VariantPart *moved = variant->Part(j);
            item->AddPartToAllVariants(moved->paradigm, moved->formCode, moved->text, 1);
            variant->RemovePart(variant->Part(j));
        }
        return;
    }
}

} // namespace

// Returns 0 when the phrase is refused and 1 once it is made. All tests, including the
// continuation lookup, come before TakeHeadCodes, because from there on readings are dropped and
// items replaced with no way back.
int ApplyPatternPhrase(TranslationContext &context, const unsigned char *slotBytes,
                       std::int16_t count, std::int16_t) {
    if (slotBytes == nullptr || context.lexColl == nullptr || count < 1 || count > kResultSlots)
        return 0;
    Slots slots{reinterpret_cast<const WordSlot *>(slotBytes), count};
    // A last slot without a word does not count. This can bring the count to 0, which the next
    // test catches.
    if (slots.Word(count - 1)[0] == 0)
        --slots.count;
    const std::int16_t first = context.itemCount;
    if (slots.count < 1 || first < 1 || first + slots.count - 1 > context.lexColl->GetCount())
        return 0;
    const auto lastSlot = slots.count - 1;
    const auto last = static_cast<std::int16_t>(first + lastSlot);
    const char *codes = context.lookup.extendedRecord.Codes;
    const char head = codes[kPatternHeadClass];
    const char kind = codes[kPatternInsertKind];
    const char mode = codes[kPatternRebuildMode];

    // The last slot's pattern text may be empty, begin with a blank (a continuation) or be "e" on
    // the word "de". Otherwise the last item needs an E reading and the text must be "e", "s" or
    // "es".
    const std::string_view ending(slots.Pattern(lastSlot));
    if (!ending.empty() && ending[0] != ' ' &&
        !(ending == "e" && std::strcmp(slots.Word(lastSlot), "de") == 0) &&
        (!Has(context, last, Reading::E) || (ending != "e" && ending != "s" && ending != "es")))
        return 0;

    std::int16_t runStart = 0;
    std::int16_t runEnd = 0;
    std::int16_t firstAmbiguous = 0;
    for (int k = 0; k < slots.count; ++k) {
        // Only the last word of the phrase may carry a pattern text.
        if (slots.IsPhraseWord(k) && k < lastSlot && slots.Pattern(k)[0] != 0)
            return 0;
        // A run of inserted words begins here. With first 5 and slots phrase, inserted, inserted,
        // phrase, runStart is 6 and runEnd 8, the position of the phrase word that closes the run.
        if (!slots.IsPhraseWord(k) && k > 0 && slots.IsPhraseWord(k - 1)) {
            runStart = static_cast<std::int16_t>(first + k);
            int e = k;
            while (e < slots.count && !slots.IsPhraseWord(e))
                ++e;
            runEnd = static_cast<std::int16_t>(first + e);
        }
        if (slots.IsPhraseWord(k) || slots.Word(k)[0] == 0)
            continue;
        const auto p = static_cast<std::int16_t>(first + k);
        const unsigned char d1 = Has(context, p, Reading::D) ? ReadingFeatureD1(context, p) : 0;
        // An adverb with one of these D1 features blocks the phrase whatever kind of insertion it
        // allows.
        if (d1 == 0xE8 || d1 == 'y')
            return 0;
        if (!InsertedItemPasses(context, p, kind, head, mode, runStart, runEnd, firstAmbiguous))
            return 0;
    }
    if (!HeadPasses(context, first, last, head, mode))
        return 0;
    // A lone blank asks for no continuation. The new item goes in behind last, so the positions
    // from first to last stay valid.
    if (ending.size() > 1 && ending[0] == ' ') {
        char text[kLookupKeyLength + 1] = {};
        vocab32::CopyStringMax(slots.Pattern(lastSlot) + 1, text, kLookupKeyLength);
        if (!AddContinuation(context, text, last))
            return 0;
    }

    std::int16_t verbForm = 0;
    TakeHeadCodes(context, first, last, head, verbForm);
    // Read from the head item now, because that position holds the phrase after the next call.
    context.lexical.capitalMark = static_cast<char>(CodeAt(context, first, 29));
    AddTermFromLookupPair(context, context.lookup.lookupRecord, context.lookup.extendedRecord,
                          first);
    vocab32::CopyStringMax(context.lookup.lookupRecord.Text, context.lexical.wordText.data(),
                           kTokenLimit);
    Term *phrase = TermOf(context, first);
    if (phrase == nullptr)
        return 1;
    // A form code of 0 or below leaves the entry's own forms untouched.
    if (head == 'v' && verbForm > 0)
        SetVerbForms(*phrase, verbForm);

    int slotsLeft = slots.count;
    // The phrase item now stands for all of its words, so the others are removed and the inserted
    // ones close up behind it. Slot 0 is the phrase and is skipped.
    if (mode == '1' || mode == '3') {
        int removed = 0;
        for (int k = 1; k < slots.count; ++k) {
            if (!slots.IsPhraseWord(k))
                continue;
            // Each removal moves the later items down by one. With first 5 and phrase words in
            // slots 1 and 3, the first is at 6 and the second at 7, no longer at 8.
            const auto p = static_cast<std::int16_t>(first + k - removed);
            // Applies to the first word removed, and only if an inserted item without a D reading
            // stands directly before it. With k equal to 1 the item before would be the phrase
            // itself.
            if (removed == 0 && k != 1 &&
                !Has(context, static_cast<std::int16_t>(p - 1), Reading::D))
                if (Term *before = TermOf(context, static_cast<std::int16_t>(p - 1)))
                    before->codes[26] = static_cast<char>(kBeforeInsertedMark);
            context.lexColl->RemoveTerm(p);
            ++removed;
        }
        slotsLeft -= removed;
    }
    std::int16_t phrasePos = first;
    // For these heads the adverbs inserted into the phrase move in front of it, except those whose
    // D2 feature is 'j'.
    if (head == 'd' || head == 'p') {
        const int following = slotsLeft - 1;
        auto p = static_cast<std::int16_t>(phrasePos + 1);
        for (int k = 0; k < following && TermOf(context, p) != nullptr; ++k) {
            if (!Has(context, p, Reading::D)) {
                ++p;
                continue;
            }
            KeepReadingD(context, p);
            if (ReadingFeatureD2(context, p) == 'j') {
                ++p;
                continue;
            }
            // MoveItem counts from 0. With the phrase at 5 and an adverb at 6, the adverb goes to
            // 5 and the phrase to 6. phrasePos and itemCount follow the phrase, and p goes on to
            // 7, the next item not yet seen.
            context.lexColl->MoveItem(static_cast<std::int16_t>(p - 1),
                                      static_cast<std::int16_t>(phrasePos - 1));
            ++phrasePos;
            ++context.itemCount;
            ++p;
        }
    }
    if (mode == '1')
        RebuildVerbPhrase(context, phrasePos, slotsLeft, kind, head);
    else if (mode == '4')
        RebuildNounPart(context, phrasePos, slots);
    return 1;
}

// Looks up the word with its dot and the text behind it. On success sentencePos tells whether the
// dot was consumed: p + 2 when it belongs to the abbreviation, p when it stays in the sentence. On
// failure the position is left at p.
int AnalyzeAbbreviationDot(TranslationContext &context, const char *word, LookupRecord &record) {
    feframework::LexicalWork &work = context.lexical;
    const int p = work.sentencePos;
    const int length = context.chunk.sentenceLength;
    const unsigned char *text = context.sentenceText.get();
    // sentencePos must stand on the word's last character, with the dot directly behind it.
    if (p < 0 || p + 1 >= length || text[p + 1] != '.')
        return 0;
    char key[kLookupKeyLength + 1] = {};
    vocab32::CopyStringMax(word, key, kTokenLimit - 1);
    std::strcat(key, ".");
    std::size_t k = std::strlen(key);
    for (int q = p + 2; q <= std::min(p + kAbbreviationWindow, length - 1) && k < kLookupKeyLength;
         ++q)
        key[k++] = static_cast<char>(text[q]);
    key[k] = 0;
    bool found = false;
    // The first attempt uses the text as written, the second the same key after
    // NormalizeTokenCase.
    for (int attempt = 0; attempt < 2 && !found; ++attempt) {
        if (attempt == 1) {
            auto keyLength = static_cast<std::int16_t>(std::strlen(key));
            std::int16_t answer = 0;
            char mark = ' ';
            NormalizeTokenCase(context, key, &keyLength, &answer, &mark);
        }
        std::int16_t answer = 0;
        work.dictIndex = 0;
        LookupWord(context, key, record, context.lookup.extendedRecord, &work.phraseLength, &answer,
                   &work.dictIndex, &work.phraseDictIndex, 0);
        // The position is moved behind the dot before the phrase lookup is retried and put back if
        // that attempt fails, so the second attempt starts from the same state.
        work.sentencePos = static_cast<std::int16_t>(p + 2);
        found = answer != 0 && RetryPhraseLookup(context, key) != 0;
        if (!found)
            work.sentencePos = static_cast<std::int16_t>(p);
    }
    if (!found)
        return 0;
    // A phrase of several words is complete here: the position stays behind the dot, and the
    // sentence-end tests do not apply.
    if (work.phraseLength != 0)
        return 1;
    work.sentencePos = static_cast<std::int16_t>(p);
    bool dotWithWord = false;
    // Two capitalised words in a row after the dot speak against a sentence end. With p at 0, the
    // first is tested at position 3 and the second after the next run of blanks.
    if (p + 5 < length && IsUpperLetter(text[p + 3])) {
        int next = p + 3;
        while (next < length && text[next] != ' ')
            ++next;
        next = SkipBlanks(context, static_cast<std::int16_t>(next));
        dotWithWord = next < length && IsUpperLetter(text[next]);
    }
    // The dot closes the sentence if it is the chunk's last character, or if a capital follows and
    // the entry begins with "St.". A pair of capitalised words, tested first below, overrides
    // this.
    const bool endsSentence = length == p + 2 || (p + 3 < length && IsUpperLetter(text[p + 3]) &&
                                                  std::strncmp(record.Text, "St.", 3) == 0);
    if (dotWithWord) {
        work.sentencePos = static_cast<std::int16_t>(p + 2);
    } else if (endsSentence) {
        // The dot stays in the sentence as its end; the translation does without its own.
        const std::size_t n = std::strlen(record.Translation);
        // The dot is sought in the last place but one, so the character behind it is kept: "etc.X"
        // becomes "etcX". The two bytes moved are that character and the terminating zero.
        if (n >= 2 && record.Translation[n - 2] == '.')
            std::memmove(record.Translation + n - 2, record.Translation + n - 1, 2);
    } else {
        work.sentencePos = static_cast<std::int16_t>(p + 2);
    }
    work.tokenKind = 'T';
    return 1;
}

// The first verb part decides, going through the variants and their parts in order. The result is
// set to 0 beforehand, so a missing item or one without a verb part gives 0.
void FirstVerbFormCode(TranslationContext &context, std::int16_t position, std::int16_t *out) {
    *out = 0;
    const Term *term = TermOf(context, position);
    if (term == nullptr)
        return;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        const feframework::TranslationVariant *variant = term->Variant(i);
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            if (IsVerbParadigm(part->paradigm) == 0)
                continue;
            // Codes up to 1000 are returned unchanged. Higher ones come back negative, 1005 as -5,
            // and ApplyPatternPhrase does not pass such a value to SetVerbForms.
            const std::int16_t c = part->formCode;
            *out = static_cast<std::int16_t>(c > 2000 ? 2000 - c : c > 1000 ? 1000 - c : c);
            return;
        }
    }
}

} // namespace fexlat
