// A dictionary phrase that begins with "pas " right after a negated verb («ne ... pas du
// tout») is split, so that «pas» stands alone as the negation's second particle: the words
// after it are looked up again as a phrase with the words that follow, and what the phrase does
// not cover becomes items of their own.
#include "verb_group_rules.h"

#include "fe_context.h"
#include "inflection.h"
#include "items.h"
#include "lookup.h"
#include "readings.h"
#include "terms.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace fexlat {
namespace {

using P = std::int16_t;
using feframework::Term;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;

// The texts the split handles: the words after "pas " and the phrase probe.
constexpr std::size_t kSplitTextLength = 40;
// A word handed to the inflection analysis, with room for its terminator.
constexpr std::size_t kWordBuffer = kInflectedWordLength + 2;

struct Lookup {
    LookupRecord record{};
    ExtendedLookupRecord extended{};
    P phraseLength = 0;
    P found = 0;
};

Lookup Find(TranslationContext &context, const std::string &key) {
    Lookup result;
    P dictIndex = 0;
    P phraseDictIndex = 0;
    LookupWord(context, key.c_str(), result.record, result.extended, &result.phraseLength,
               &result.found, &dictIndex, &phraseDictIndex, 0);
    return result;
}

// 1-based place of the first blank of the text, 0 when it has none.
std::size_t FirstBlank(const std::string &text) {
    const std::size_t at = text.find(' ');
    return at == std::string::npos ? 0 : at + 1;
}

void DropFirstWord(std::string &text) {
    const std::size_t blank = text.find(' ');
    text.erase(0, blank == std::string::npos ? text.size() : blank + 1);
}

// The place of the phrase's Term in the sentence goes to the Terms made from it.
struct Origin {
    std::int16_t sourcePos = 0;
    std::int32_t spanId = feframework::kNoSpanId;
};

// The new Term at p: the phrase's place in the sentence and the words it was written as.
void Stamp(TranslationContext &context, P p, const Origin &origin, const std::string &written) {
    if (Term *term = ItemAt(context, p)) {
        term->sourcePos = origin.sourcePos;
        term->spanId = origin.spanId;
        term->tokenKind = 'W';
        term->cutKind = 'W';
        vocab32::CopyStringMax(written.c_str(), term->baseForm.data(),
                               feframework::kWordTextLength);
    }
}

// An empty slot at p that the lexical layer fills (it stores a new Term at the item index in
// place of what the slot holds); false when the list is full.
bool OpenSlot(TranslationContext &context, P p) {
    return Count(context) < feframework::kLexCollCapacity &&
           context.lexColl->InsertAt(static_cast<P>(p - 1), nullptr) != 0;
}

// True when the slot at p holds a Term; an empty one is closed again.
bool SlotFilled(TranslationContext &context, P p) {
    if (context.lexColl->GetItem(p) != nullptr)
        return true;
    context.lexColl->DetachAt(static_cast<P>(p - 1));
    return false;
}

// Puts the phrase of the probe at n: found as a phrase, or as the inflected form that begins
// a phrase. The phrase length the lookup reported, -1 when nothing was put.
int PutPhrase(TranslationContext &context, P n, const std::string &probe, const Origin &origin) {
    Lookup found = Find(context, probe);
    if (!OpenSlot(context, n))
        return -1;
    context.itemCount = n;
    int length = -1;
    if (found.found != 0 && found.phraseLength != 0) {
        AddTermFromLookupPair(context, found.record, found.extended, n);
        length = found.phraseLength;
    } else {
        char word[kWordBuffer] = {};
        std::memcpy(word, probe.c_str(), std::min(probe.size(), sizeof word - 1));
        context.lexical.phraseLength = 0;
        if (AnalyzeInflectedForm(context, word, kModePhrase) != 0 &&
            context.lexical.phraseLength != 0 && context.lexColl->GetItem(n) == nullptr) {
            AddTermFromLookupPair(context, context.lookup.lookupRecord,
                                  context.lookup.extendedRecord, n);
            length = context.lexical.phraseLength;
        }
    }
    if (!SlotFilled(context, n))
        return -1;
    Stamp(context, n, origin, probe);
    return length < 0 ? 0 : length;
}

// One word as an item of its own at n: as the dictionary holds it, as an inflected form, or as
// the literal word.
bool PutWord(TranslationContext &context, P n, const std::string &word, const Origin &origin) {
    if (!OpenSlot(context, n))
        return false;
    context.itemCount = n;
    Lookup found = Find(context, word);
    if (found.found != 0) {
        AddTermFromLookup(context, found.record, n);
    } else {
        char text[kWordBuffer] = {};
        std::memcpy(text, word.c_str(), std::min(word.size(), sizeof text - 1));
        context.lexical.phraseLength = 0;
        if (AnalyzeInflectedForm(context, text, kModeToken) == 0 ||
            context.lexColl->GetItem(n) == nullptr) {
            ResetLookupRecord(context, word.c_str());
            AddTermFromLookup(context, context.lookup.lookupRecord, n);
        }
    }
    if (!SlotFilled(context, n))
        return false;
    Stamp(context, n, origin, word);
    return true;
}

// Deletes the leading words of the text that lie within its first `covered` characters; the
// number of words deleted.
int DropCoveredWords(std::string &text, long covered) {
    int dropped = 0;
    long end = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const long word = static_cast<long>(blank == std::string::npos ? text.size() : blank);
        if (end + word > covered)
            break;
        end += word + 1;
        DropFirstWord(text);
        ++dropped;
    }
    return dropped;
}

// The words that the phrase covers (its first `covered` characters of the probe: the words after
// "pas", then the following items' texts) are taken away: from the front of R, or the following
// items it covers whole and the covered words of the one it ends in. That item then goes too,
// and its other words come back as items of their own.
void TakeCoveredWords(TranslationContext &context, P n, std::string &r, std::size_t covered) {
    if (covered < r.size()) {
        DropCoveredWords(r, static_cast<long>(covered));
        return;
    }
    long d = static_cast<long>(covered) - static_cast<long>(r.size()) - 1;
    r.clear();
    while (ItemAt(context, n) != nullptr &&
           d >= static_cast<long>(std::strlen(presyntax::SourceText(*ItemAt(context, n))))) {
        const Term &term = *ItemAt(context, n);
        if (term.text[0] != 0)
            d -= static_cast<long>(std::strlen(presyntax::SourceText(term))) + 1;
        context.lexColl->RemoveTerm(n);
    }
    const Term *last = ItemAt(context, n);
    if (d < 0 || last == nullptr)
        return;
    std::string words(last->text.data());
    if (FirstBlank(words) == 0 || DropCoveredWords(words, d) == 0)
        return;
    context.lexColl->RemoveTerm(n);
    r = words;
}

} // namespace

void SplitPasPhrase(TranslationContext &context) {
    P &n = context.itemCount;
    for (n = 1; n < Count(context); ++n) {
        Term *phrase = ItemAt(context, n);
        if (phrase == nullptr || std::strncmp(phrase->text.data(), "pas ", 4) != 0 || n <= 2 ||
            HasReading(context, static_cast<P>(n - 1), Reading::V) == 0 ||
            ReadingFeature(context, static_cast<P>(n - 2), Reading::K, 1) != 'x' ||
            InSet("-W", CodeAt(context, n, 25)))
            continue;
        std::string r(phrase->text.data() + 4);
        r.resize(std::min(r.size(), kSplitTextLength));
        const Origin origin{phrase->sourcePos, phrase->spanId};
        Lookup pas = Find(context, "pas");
        if (pas.found == 0)
            continue;
        // «pas» takes the phrase's place (the list releases the phrase's Term).
        if (AddTermFromLookup(context, pas.record, n) == 0)
            continue;
        Stamp(context, n, origin, "pas");
        n = static_cast<P>(n + 1);
        std::string probe = r;
        for (P k = 0; n + k < Count(context) && k < 5 && probe.size() < kSplitTextLength; ++k) {
            const Term &next = *ItemAt(context, static_cast<P>(n + k));
            if (next.text[0] != 0)
                probe += std::string(" ") + presyntax::SourceText(next);
        }
        probe.resize(std::min(probe.size(), kSplitTextLength));
        const int length = PutPhrase(context, n, probe, origin);
        if (length >= 0) {
            n = static_cast<P>(n + 1);
            const std::size_t covered = static_cast<std::size_t>(length) + FirstBlank(probe);
            TakeCoveredWords(context, n, r, covered);
        }
        while (!r.empty()) {
            const std::size_t blank = r.find(' ');
            const std::string word = r.substr(0, blank);
            r.erase(0, blank == std::string::npos ? r.size() : blank + 1);
            if (word.empty())
                continue;
            if (!PutWord(context, n, word, origin))
                break;
            n = static_cast<P>(n + 1);
        }
    }
}

} // namespace fexlat
