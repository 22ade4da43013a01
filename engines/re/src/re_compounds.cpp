// Tokens with a hyphen or a slash that the dictionary does not know whole: a
// form listed with its separator, a phrase written with blanks around the
// separator, the parts written together, a Russian prefix before a known
// word, and two words looked up one by one and joined into one node. A
// hyphenated token that ends in a particle is first tried without it.
#include "re_recognizers.h"

#include "re_step_words.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace rexlat {

namespace {

using rupair::kFixedTextParadigm;
using rupair::kVariantTextLength;
using rupair::UnpackedEntry;
using rupair::UnpackedPhraseEntry;
using rupair::WordNode;

// Longest part text kept. The char buffers made from it are one byte longer for the closing zero,
// and Cut uses the same bound for strings.
constexpr std::size_t kPartLength = 40;
constexpr std::size_t kLookupLength = 255;
// Chunk characters appended to a part for its lookup, so that a phrase which goes on past the
// token can be found too.
constexpr int kFollowingChars = 54;
constexpr int kClassPos = rupair::kCodeClassCharacter;
// Dictionaries and phrase retries one part lookup may go through.
constexpr int kMaxLookupRounds = 64;
// Characters that can stand before a variant's text as a mark; DropLeadingMarker removes one of
// them before texts are joined.
constexpr const char kMarkerLetters[] = "$!?";

constexpr auto kParticleTo = platform::oem866("-то");
constexpr auto kParticleTako = platform::oem866("-тако");
constexpr auto kParticleKa = platform::oem866("-ка");

// What one part's lookup left in the context.
struct PartSnapshot {
    // The context has one set of lookup fields, so the second part's lookup overwrites the first
    // part's result. A copy is kept for each part. A default snapshot is all zeros.
    UnpackedEntry word{};
    UnpackedPhraseEntry phrase{};
    // Zero when the result is a single word; above zero the phrase entry is the one that counts.
    std::int16_t phraseLength = 0;
    std::array<char, kMorphTextSize> morphEnding{};
    std::array<char, kMorphTextSize> phraseSuffix{};
    std::int16_t morphForm = 0;
};

// Must run before the next lookup, which writes to the same context fields.
PartSnapshot TakeSnapshot(const TranslationContext &context) {
    PartSnapshot s;
    s.word = context.lexical.wordEntry;
    s.phrase = context.lexical.phraseEntry;
    s.phraseLength = context.lexical.phraseLength;
    s.morphEnding = context.morphology.morphEnding;
    s.phraseSuffix = context.morphology.phraseSuffix;
    s.morphForm = context.morphology.morphForm;
    return s;
}

std::string Cut(std::string text, std::size_t size) {
    if (text.size() > size)
        text.resize(size);
    return text;
}

// The chunk text that follows the token, at most count characters.
std::string FollowingText(TranslationContext &context, int from, int count) {
    // A negative start is moved to 0. Reading stops at the closing zero, one byte before the end
    // of the sentence buffer, or after count characters, so a count of 0 gives an empty string.
    std::string out;
    const unsigned char *text = context.SentenceText();
    if (text == nullptr)
        return out;
    for (int p = std::max(from, 0); p < rupair::kSentenceBufferSize - 1 &&
                                    static_cast<int>(out.size()) < count && text[p] != 0;
         ++p)
        out.push_back(static_cast<char>(text[p]));
    return out;
}

// Entries, phrase length and both dictionary indices go straight into context.lexical. The value
// of dictIndex at the call matters: SearchEntries raises it to move on to another dictionary.
void Lookup(TranslationContext &context, const std::string &key, std::int16_t *found) {
    LookupWordAndPhrase(context, Cut(key, kLookupLength).c_str(), context.lexical.wordEntry,
                        context.lexical.phraseEntry, &context.lexical.phraseLength, found,
                        &context.lexical.dictIndex, &context.lexical.phraseDictIndex);
}

// Runs before every accept, so that the ending or suffix left by a rejected entry is not taken for
// part of the next one.
void ClearMorphTexts(TranslationContext &context) {
    context.morphology.morphEnding.fill(0);
    context.morphology.phraseSuffix.fill(0);
    context.morphology.morphParadigm = 0;
}

// Looks key up and goes through the entries found until accept takes one:
// after a rejected word the next dictionary is asked with the same key, after
// a rejected phrase the headword with the phrase's following text. The
// number of rounds is bounded.
template <typename Accept>
bool SearchEntries(TranslationContext &context, std::string key, Accept accept) {
    // Leaves the accepted entry in context.lexical, where the caller reads it. A result of false
    // means that nothing was found, that the dictionaries ran out, or that the round limit was
    // reached.
    std::int16_t found = 0;
    Lookup(context, key, &found);
    for (int round = 0; found != 0 && round < kMaxLookupRounds; ++round) {
        ClearMorphTexts(context);
        if (accept())
            return true;
        // A phrase length of 0 means that a single word was rejected. A negative dictIndex then
        // ends the search, and it is set back to 0 so that a later search does not start with the
        // negative value.
        if (context.lexical.phraseLength == 0) {
            if (context.lexical.dictIndex < 0) {
                context.lexical.dictIndex = 0;
                return false;
            }
            ++context.lexical.dictIndex;
        } else {
            // The new key starts again at dictionary 0. It is the headword without blanks plus at
            // most phraseLength - 1 characters of chunk text: after a rejected phrase of length 6,
            // up to 5 characters follow the headword, so the tail is shorter than the phrase just
            // refused.
            context.lexical.dictIndex = 0;
            std::string head;
            for (const char *p = context.lexical.wordEntry.word; *p != 0; ++p)
                if (*p != ' ')
                    head.push_back(*p);
            key = head +
                  FollowingText(context, context.lexical.textPos, context.lexical.phraseLength - 1);
        }
        Lookup(context, key, &found);
    }
    return false;
}

// One part (or a composed key) looked up as a word: an abbreviation, an
// accepted dictionary entry or an inflected form. split 1: the text is a
// word written with blanks.
std::int16_t LookupCompoundPart(TranslationContext &context, const std::string &part,
                                std::int16_t *found, std::int16_t split) {
    // Tries the cheapest match first and stops at the first hit: abbreviation, then dictionary
    // entries, then inflection. The return value equals *found, and the details stay in
    // context.lexical and context.morphology for NodeFromLastLookup or TakeSnapshot.
    char text[kPartLength + 1] = {};
    rupair::CopyString(part.c_str(), text, kPartLength);
    *found = 0;
    if (split == 0) {
        // The abbreviation lookup gets its own copy, so text is still unchanged for the searches
        // below.
        char word[kPartLength + 1] = {};
        rupair::CopyString(text, word, kPartLength);
        if (LookupAbbreviation(context, word, context.lexical.wordEntry) == 1) {
            *found = 1;
            return 1;
        }
    }
    context.morphology.phraseSuffix.fill(0);
    const bool accepted = SearchEntries(
        context,
        std::string(text) + FollowingText(context, context.lexical.textPos, kFollowingChars), [&] {
            std::string rest;
            // For a phrase written with blanks, the check also gets the text behind the first
            // blank: "ab - cd" gives "- cd". Without a blank the whole text is passed, and for a
            // single word or split 0 an empty string.
            if (split == 1 && context.lexical.phraseLength != 0) {
                const char *blank = std::strchr(text, ' ');
                rest = Cut(blank != nullptr ? blank + 1 : text, kPartLength);
            }
            return AcceptLookupEntry(context, rest.c_str(), split) == 1;
        });
    if (accepted) {
        *found = 1;
        return 1;
    }
    // No entry was accepted, so the part is analysed as an inflected form. A nonzero morphForm is
    // what counts as found here, not the return value of the call.
    AnalyzeInflectedWord(context, text, 0, split);
    *found = context.morphology.morphForm != 0 ? 1 : 0;
    return *found;
}

void AddEntryNode(TranslationContext &context, const UnpackedEntry &entry) {
    AddWordNode(context, entry);
}

void AddPhraseEntryNode(TranslationContext &context, const UnpackedEntry &entry,
                        const UnpackedPhraseEntry &phrase) {
    // The merge gets a pointer to a local copy of the index, so what it writes there does not
    // reach context.wordIndex.
    std::int16_t index = context.wordIndex;
    AddMergedWordNode(context, entry, phrase, &index);
}

// The node of the last lookup; a phrase's words are consumed.
void NodeFromLastLookup(TranslationContext &context) {
    // A single word leaves textPos alone, because the token has already been read past.
    if (context.lexical.phraseLength == 0) {
        AddEntryNode(context, context.lexical.wordEntry);
        return;
    }
    AddPhraseEntryNode(context, context.lexical.wordEntry, context.lexical.phraseEntry);
    // Moves the reading position behind the phrase and its inflected suffix: a phrase that starts
    // at 10 with length 7 and a suffix of 2 characters gives 19.
    context.lexical.textPos =
        static_cast<std::int16_t>(context.lexical.phraseStart + context.lexical.phraseLength +
                                  std::strlen(context.morphology.phraseSuffix.data()));
}

// The paradigm range kept for a class letter and the code position from
// which the two-word shape blanks the code.
struct ClassRange {
    char letter;
    int low;  // FLEX bound, or a fixed paradigm when fixed is set
    int high; // FLEX bound; for verbs bound 17 + bound 5 + 1
    bool fixed;
    int blankFrom;
};

// The numbers of the rows that are not fixed are indices into the FLEX header, not paradigms.
// Nouns and adjectives share bound 16, where one range ends and the other begins. Rows marked
// fixed do not use their bounds.
constexpr ClassRange kClassRanges[] = {
    {'a', 16, 17, false, 11}, {'n', 15, 16, false, 11}, {'v', 17, 17, false, 15},
    {'c', 0, 0, true, 8},     {'d', 0, 0, true, 8},     {'p', 0, 0, true, 8},
};

// Returns null for a letter without a row, such as 's'. Callers then skip the filter or the
// blanking.
const ClassRange *FindClassRange(char letter) {
    for (const ClassRange &range : kClassRanges)
        if (range.letter == letter)
            return &range;
    return nullptr;
}

// A missing node or a letter without a row leaves all readings in place. The fixed classes use the
// values directly below and above kFixedTextParadigm as their range.
void FilterByClass(WordNode *node, char letter) {
    const ClassRange *range = FindClassRange(letter);
    if (node == nullptr || range == nullptr)
        return;
    const auto &bounds = Tables().flex.header;
    std::int16_t low = kFixedTextParadigm - 1;
    std::int16_t high = kFixedTextParadigm + 1;
    if (!range->fixed) {
        low = bounds[range->low];
        // The verb row's own high value is not used. With bounds[17] = 100 and bounds[5] = 40 the
        // upper value would be 141.
        high = static_cast<std::int16_t>(range->letter == 'v' ? bounds[17] + bounds[5] + 1
                                                              : bounds[range->high]);
    }
    KeepReadingsByParadigm(*node, low, high);
}

// Only one character of the first variant is removed: "$abc" becomes "abc", while "$$abc" keeps
// one mark.
void DropLeadingMarker(TranslationContext &context, int number) {
    rupair::ReadingVariant *part = FirstVariantOf(context, number);
    if (part != nullptr && InSet(static_cast<unsigned char>(part->text[0]), kMarkerLetters))
        rupair::DeleteChars(part->text.data(), 0, 1);
}

// N2 joins N1's first reading behind the separator and a blank.
void MergeSecondIntoFirst(TranslationContext &context, char separator) {
    // Works on the nodes at wordIndex and wordIndex + 1. The second node is not deleted here;
    // callers do that afterwards, once they have taken what they still need from it.
    const int first = context.wordIndex;
    WordNode *n1 = WordAt(context, first);
    WordNode *n2 = WordAt(context, first + 1);
    if (n1 == nullptr || n2 == nullptr)
        return;
    // Only the first variant gets the separator, so a text "abc" joined with '-' becomes "- abc"
    // and later variants follow unmarked. This has to come before the loop below, which copies the
    // texts into N1.
    if (rupair::ReadingVariant *part = FirstVariantOf(context, first + 1)) {
        const std::string text = std::string(1, separator) + " " + part->text.data();
        rupair::CopyString(text.c_str(), part->text.data(), kVariantTextLength);
    }
    if (rupair::WordReading *reading = n2->Reading(0))
        for (int v = 0; v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *part = reading->Variant(v);
            rupair::AddVariantToFirstReading(*n1, part->paradigm, part->form, part->text.data(), 1,
                                             Markers());
        }
}

// Makes the temporary second node at wordIndex + 1 (a new node is put in
// there, so no word of the list is replaced) with make().
template <typename Make> bool MakeSecondNode(TranslationContext &context, Make make) {
    // The new node goes in behind an existing one, so without a node at wordIndex nothing is
    // inserted and the caller gives up.
    if (!context.words || WordAt(context, context.wordIndex) == nullptr)
        return false;
    std::unique_ptr<WordNode> empty(new (std::nothrow) WordNode);
    if (!empty || context.words->InsertItem(static_cast<std::int16_t>(context.wordIndex + 1),
                                            empty.get()) == 0)
        return false;
    // The list holds the node from here on. Until the insertion has succeeded the unique_ptr owns
    // it, so a failed insertion frees it.
    empty.release();
    // The functions that fill a node work at context.wordIndex, so the index is moved to the new
    // node for the call and then put back.
    ++context.wordIndex;
    make();
    --context.wordIndex;
    return true;
}

void KeepFirst(TranslationContext &context, int number) {
    if (WordAt(context, number) != nullptr)
        rupair::KeepFirstReading(*context.words, static_cast<std::int16_t>(number), nullptr);
}

std::int16_t WordAndPhrase(TranslationContext &context, const PartSnapshot &s1,
                           const PartSnapshot &s2, char separator) {
    // Result is one node: the first word's text followed by the phrase's variants, with the
    // phrase's code and form. The first word is narrowed to the phrase's class before its first
    // reading is picked, so that the reading kept fits the phrase.
    AddEntryNode(context, s1.word);
    FilterByClass(WordAt(context, context.wordIndex), s2.phrase.code[rupair::kCodeClass]);
    KeepFirst(context, context.wordIndex);
    if (!MakeSecondNode(context, [&] { AddPhraseEntryNode(context, s2.word, s2.phrase); }))
        return 0;
    KeepFirst(context, context.wordIndex + 1);
    DropLeadingMarker(context, context.wordIndex);
    MergeSecondIntoFirst(context, separator);
    WordNode *n1 = WordAt(context, context.wordIndex);
    // The code must be copied while the second node still exists; the deletion below removes it.
    std::memcpy(n1->codeString.data(), WordAt(context, context.wordIndex + 1)->codeString.data(),
                rupair::kCodeLength);
    DeleteWord(context, context.wordIndex + 1);
    context.morphology.morphEnding = s2.phraseSuffix;
    // phraseStart is read from the context and the lengths from the snapshot. They belong together
    // because the second part's lookup was the last one made.
    context.lexical.textPos = static_cast<std::int16_t>(
        context.lexical.phraseStart + s2.phraseLength + std::strlen(s2.phraseSuffix.data()));
    context.morphology.morphForm = s2.morphForm;
    return 1;
}

std::int16_t TwoWords(TranslationContext &context, const PartSnapshot &s1, const PartSnapshot &s2,
                      char separator) {
    // Result is one node with both translations, whose code and form come from the governing word.
    // Each word first gets a node of its own, so that readings can be filtered and forms
    // transferred separately before the texts are merged.
    AddEntryNode(context, s1.word);
    if (!MakeSecondNode(context, [&] { AddEntryNode(context, s2.word); }))
        return 0;
    const int first = context.wordIndex;
    // The second word governs if its class is one of "navdcp", otherwise the first if its class
    // is. With a noun first and an adjective second, the adjective governs.
    const PartSnapshot *governing = nullptr;
    if (InSet(static_cast<unsigned char>(s2.word.code[rupair::kCodeClass]), "navdcp"))
        governing = &s2;
    else if (InSet(static_cast<unsigned char>(s1.word.code[rupair::kCodeClass]), "navdcp"))
        governing = &s1;
    char code[rupair::kCodeLength + 1] = {};
    // If neither word governs, the first word's code is used unchanged, and the form and ending in
    // the context stay as the last lookup left them.
    std::memcpy(code, (governing != nullptr ? governing : &s1)->word.code, rupair::kCodeLength);
    if (governing != nullptr) {
        const char g = governing->word.code[rupair::kCodeClass];
        // Both nodes are narrowed to the governing class, not only the governing one, so that the
        // two texts agree in kind.
        for (int k = first; k <= first + 1; ++k) {
            FilterByClass(WordAt(context, k), g);
            DeleteReadingsOfClass(*WordAt(context, k), "$?!");
            DropLeadingMarker(context, k);
        }
        // Blanks the tail of the code up to position 25: from 11 for nouns and adjectives, from 15
        // for verbs, from 8 for the fixed classes.
        if (const ClassRange *range = FindClassRange(g))
            for (int p = range->blankFrom; p <= 25; ++p)
                code[p] = ' ';
        // Set after the blanking, so that the blanking cannot wipe it.
        code[kClassPos] = code[rupair::kCodeClass];
        context.morphology.morphForm = governing->morphForm;
        context.morphology.morphEnding = governing->morphEnding;
    }
    KeepFirst(context, first);
    KeepFirst(context, first + 1);
    std::memcpy(WordAt(context, first)->codeString.data(), code, rupair::kCodeLength);
    // Runs once for each node, with wordIndex moved to the second one in between. It has to happen
    // before the merge, while each word still has its own node and paradigm.
    TransferFormByParadigm(context);
    ++context.wordIndex;
    TransferFormByParadigm(context);
    --context.wordIndex;
    MergeSecondIntoFirst(context, separator);
    DeleteWord(context, first + 1);
    return 1;
}

std::int16_t WordAndUntranslated(TranslationContext &context, const PartSnapshot &s1,
                                 char separator, const std::string &second) {
    // The second part was not found and stays as source text. The first word is read as a noun,
    // and the second follows it as a further variant with the fixed text paradigm.
    AddEntryNode(context, s1.word);
    WordNode *node = WordAt(context, context.wordIndex);
    if (node == nullptr)
        return 0;
    FilterByClass(node, 'n');
    KeepFirst(context, context.wordIndex);
    // The cut counts the separator and the blank, so at most 38 characters of the second part
    // remain.
    const std::string text = Cut(std::string(1, separator) + " " + second, kPartLength);
    rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, text.c_str(), 1, Markers());
    context.morphology.morphEnding = s1.morphEnding;
    context.morphology.morphForm = s1.morphForm;
    return 1;
}

std::int16_t UntranslatedAndWord(TranslationContext &context, const PartSnapshot &s2,
                                 char separator, const std::string &first) {
    // The mirror case: the first part stays as source text in front of the found second one. A
    // phrase also moves textPos behind its last character; a word leaves it where it is.
    if (s2.phraseLength >= 1) {
        AddPhraseEntryNode(context, s2.word, s2.phrase);
        context.morphology.morphEnding = s2.phraseSuffix;
        context.lexical.textPos = static_cast<std::int16_t>(
            context.lexical.phraseStart + s2.phraseLength + std::strlen(s2.phraseSuffix.data()));
    } else {
        AddEntryNode(context, s2.word);
        context.morphology.morphEnding = s2.morphEnding;
    }
    context.morphology.morphForm = s2.morphForm;
    WordNode *node = WordAt(context, context.wordIndex);
    if (node == nullptr)
        return 0;
    // There is no blank here, so "ab" and '-' give "ab-" directly before the translation. Every
    // reading gets it, because any of them may be chosen later.
    const std::string text = Cut(first + separator, kPartLength);
    const int readings = std::max<int>(node->GetCount(), 1);
    for (int r = 0; r < readings; ++r)
        rupair::PrependTextToReading(*node, static_cast<std::int16_t>(r), text.c_str(), Markers());
    return 1;
}

// The prefix shape: a PREFIX entry before a known noun, adjective or
// pronoun. 1 made, 0 give up and go on, -1 the whole analysis ends with 0.
int PrefixShape(TranslationContext &context, const std::string &first, const std::string &second) {
    char prefix[kPartLength + 1] = {};
    rupair::CopyString(first.c_str(), prefix, kPartLength);
    std::int16_t entry = 0;
    // A first part of one character is never treated as a prefix.
    if (first.size() < 2 || FindPrefix(context, prefix, &entry) == 0)
        return 0;
    bool accepted = SearchEntries(
        context, second + FollowingText(context, context.lexical.textPos, kFollowingChars), [&] {
            if (AcceptLookupEntry(context, "", 0) != 1)
                return false;
            // The class is read from the entry that was matched, the phrase if there is one and
            // the word otherwise. Entries of other classes are refused, and the search goes on.
            const char letter = context.lexical.phraseLength > 0
                                    ? context.lexical.phraseEntry.code[rupair::kCodeClass]
                                    : context.lexical.wordEntry.code[rupair::kCodeClass];
            return InSet(static_cast<unsigned char>(letter), "naes");
        });
    if (!accepted) {
        char word[kPartLength + 1] = {};
        rupair::CopyString(second.c_str(), word, kPartLength);
        AnalyzeInflectedWord(context, word, 0, 0);
        // No form at all returns 0, so the caller goes on to TwoParts. A form of an unsuitable
        // class returns -1, and TwoParts is not tried.
        if (context.morphology.morphForm == 0)
            return 0;
        if (!InSet(static_cast<unsigned char>(context.lexical.wordEntry.code[kClassPos]), "nzukae"))
            return -1;
    }
    NodeFromLastLookup(context);
    // The prefix buffer goes in with the source prefix and is read back as its translation, so the
    // node must be made from the lookup before this call or after it, but the rendering below only
    // after it.
    ReplaceByPrefixRendering(context, prefix);
    std::string rendering = prefix;
    // Exactly one hyphen is wanted between prefix and word: "anti" becomes "anti-", while a
    // rendering that already ends in a hyphen stays as it is.
    if (rendering.empty() || rendering.back() != '-')
        rendering += '-';
    rendering = Cut(rendering, kPartLength);
    WordNode *node = WordAt(context, context.wordIndex);
    // Every variant of every reading gets the rendering, so the prefix is there whichever one is
    // used.
    for (int r = 0; node != nullptr && r < node->GetCount(); ++r) {
        rupair::WordReading *reading = node->Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            rupair::ReadingVariant *part = reading->Variant(v);
            const std::string text = rendering + part->text.data();
            rupair::CopyString(text.c_str(), part->text.data(), kVariantTextLength);
        }
    }
    return 1;
}

// The second part is also looked up with its hyphen in front. An entry found that way may carry
// the hyphen in its text, and the joining step adds its own separator.
void DropLeadingHyphen(char *text) {
    if (text[0] == '-')
        rupair::DeleteChars(text, 0, 1);
}

// The two parts looked up one by one and combined.
std::int16_t TwoParts(TranslationContext &context, char separator, std::size_t at,
                      const std::string &first, const std::string &second) {
    // textPos stands behind the token here. With textPos 20, the token "ab-cd" and at = 3, the
    // separator is at 20 - 5 + 3 - 1 = 17.
    unsigned char *text = context.SentenceText();
    const int sepPos =
        context.lexical.textPos - context.lexical.tokenLength + static_cast<int>(at) - 1;
    // The separator becomes a blank for the first part's lookup only when it
    // stands where the token says; otherwise the text is left alone.
    const bool blanked = text != nullptr && sepPos >= 0 && sepPos < rupair::kSentenceBufferSize &&
                         text[sepPos] == static_cast<unsigned char>(separator);
    const std::int16_t saved = context.lexical.textPos;
    // With the separator blanked and textPos moved back onto it (20 - 2 - 1 = 17 in the example),
    // the first part is looked up with " cd" and the text after it, so a phrase may run across the
    // separator.
    if (blanked) {
        text[sepPos] = ' ';
        context.lexical.textPos =
            static_cast<std::int16_t>(context.lexical.textPos - second.size() - 1);
    }
    std::int16_t found1 = 0;
    // A phrase that starts with the first part already covers the compound, so the second part is
    // not looked up. For a single word, or when the text was not blanked, both parts are handled
    // below.
    if (LookupCompoundPart(context, first, &found1, 0) == 1 && context.lexical.phraseLength > 0 &&
        blanked) {
        AddPhraseEntryNode(context, context.lexical.wordEntry, context.lexical.phraseEntry);
        context.lexical.textPos = saved;
        return 1;
    }
    // Position and separator are put back before the second lookup, whose following text has to
    // start behind the token.
    context.lexical.textPos = saved;
    if (blanked)
        text[sepPos] = static_cast<unsigned char>(separator);
    // Has to be taken now, because the lookups below overwrite the context.
    PartSnapshot s1;
    if (found1 != 0)
        s1 = TakeSnapshot(context);
    std::int16_t found2 = 0;
    // An entry listed with its leading hyphen wins over the plain word, so it is tried first. A
    // slash has no such form.
    if (separator == '-' && LookupCompoundPart(context, "-" + second, &found2, 0) == 1) {
        if (context.lexical.phraseLength == 0)
            DropLeadingHyphen(context.lexical.wordEntry.text);
        else
            DropLeadingHyphen(context.lexical.phraseEntry.text);
    }
    if (separator == '/' || found2 == 0)
        LookupCompoundPart(context, second, &found2, 0);
    PartSnapshot s2;
    if (found2 != 0)
        s2 = TakeSnapshot(context);
    // The number of parts found decides the shape: both give one joined node, one keeps the other
    // part as source text, none returns 0.
    if (found1 != 0 && found2 != 0)
        return s2.phraseLength >= 1 ? WordAndPhrase(context, s1, s2, separator)
                                    : TwoWords(context, s1, s2, separator);
    if (found1 != 0)
        return WordAndUntranslated(context, s1, separator, second);
    if (found2 != 0)
        return UntranslatedAndWord(context, s2, separator, first);
    return 0;
}

std::int16_t AnalyzeParticleWord(TranslationContext &context) {
    const std::string token = context.lexical.tokenText.data();
    for (const std::string_view particle :
         {kParticleTo.view(), kParticleTako.view(), kParticleKa.view()}) {
        // The particle must be at the end: in "кто-то" it is found at 3, and 3 + 3 equals the
        // token size 6. In "что-то-ка" the first particle ends at 6 of 9 and is passed over, and
        // the last one matches.
        const std::size_t at = token.find(particle);
        // A token of the particle alone is left whole.
        if (at == std::string::npos || at == 0 || at + particle.size() != token.size())
            continue;
        // Text, length and source form of the token are shortened together, so that they keep
        // describing the same word.
        context.lexical.tokenText[at] = 0;
        context.lexical.tokenLength = static_cast<std::int16_t>(at);
        if (at < context.lexical.tokenSource.size())
            context.lexical.tokenSource[at] = 0;
        std::int16_t found = 0;
        if (LookupCompoundPart(context, context.lexical.tokenText.data(), &found, 0) == 0)
            return 0;
        NodeFromLastLookup(context);
        return 1;
    }
    return 0;
}

} // namespace

std::int16_t AnalyzeHyphenWord(TranslationContext &context) {
    if (AnalyzeParticleWord(context) == 1)
        return 1;
    return AnalyzeCompoundWord(context, '-');
}

// There is no particle step for a slash, and AnalyzeCompoundWord skips the joined and prefix
// shapes for it.
std::int16_t AnalyzeSlashWord(TranslationContext &context) {
    return AnalyzeCompoundWord(context, '/');
}

std::int16_t AnalyzeCompoundWord(TranslationContext &context, char separator) {
    // The trials below overwrite wordEntry. The caller's entry is kept here, and fail() puts it
    // back when no shape fits; the other lookup fields are not restored.
    const UnpackedEntry entrySnapshot = context.lexical.wordEntry;
    context.lexical.tokenText.back() = 0;
    const std::string token = context.lexical.tokenText.data();
    context.lexical.tokenLength = static_cast<std::int16_t>(token.size());
    const std::size_t found = token.find(separator);
    // Refuses a token without the separator, and one of three characters with the separator in the
    // middle, such as "a-b".
    if (found == std::string::npos || (token.size() == 3 && found == 1))
        return 0;
    // One past the separator. "ab-cd" gives found 2, at 3 and the parts "ab" and "cd". Only the
    // first separator splits, so "ab-cd-ef" gives "ab" and "cd-ef".
    const std::size_t at = found + 1;
    const std::string first = token.substr(0, found);
    const std::string second = Cut(token.substr(at), kPartLength);
    auto fail = [&] {
        context.lexical.wordEntry = entrySnapshot;
        return static_cast<std::int16_t>(0);
    };

    char whole[kPartLength + 1] = {};
    rupair::CopyString(token.c_str(), whole, kPartLength);
    if (AnalyzeInflectedWord(context, whole, 0, 0) == 1) {
        NodeFromLastLookup(context);
        return 1;
    }
    std::int16_t hit = 0;
    // "ab-cd" is tried as "ab - cd". Only a phrase counts here, since a single-word hit would
    // cover just a piece of the token.
    const std::string spaced = first + " " + separator + " " + second;
    if (LookupCompoundPart(context, Cut(spaced, kPartLength), &hit, 1) == 1 &&
        context.lexical.phraseLength != 0) {
        AddPhraseEntryNode(context, context.lexical.wordEntry, context.lexical.phraseEntry);
        return 1;
    }
    if (separator == '-') {
        if (token.size() == 2 && token[0] == '-')
            return 0;
        // The parts written together, "abcd" for "ab-cd". This comes before the prefix and
        // two-part shapes, so a listed word wins over a composed one.
        if (LookupCompoundPart(context, first + second, &hit, 0) == 1) {
            NodeFromLastLookup(context);
            return 1;
        }
        const int prefix = PrefixShape(context, first, second);
        if (prefix == 1)
            return 1;
        if (prefix == -1)
            return 0;
    }
    if (TwoParts(context, separator, at, first, second) == 1)
        return 1;
    return fail();
}

} // namespace rexlat
