/*
 * Reads and edits the words of the sentence for the homograph rules without stepping outside the
 * list. Positions are 1-based, and nearly every access goes through Word, which gives null for a
 * missing list or an outside position; readers turn that into 0, false or an empty text, and
 * editors do nothing. A rule can therefore ask about neighbours before checking that they exist.
 * InsertWord keeps the list within kMaxRuleWords and hands the node to it. No state is held here:
 * everything lives in the context passed in.
 */
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "word_nodes.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>
#include <new>

namespace erxlat::homographs {

using rupair::kErMarkerSet;
using rupair::WordNode;

WordNode *Word(TranslationContext &context, int i) {
    if (!context.wordList || i < 1 || i > context.wordList->GetCount())
        return nullptr;
    return context.wordList->Node(i);
}

int WordCount(const TranslationContext &context) {
    return context.wordList ? context.wordList->GetCount() : 0;
}

// A position outside the code gives 0 just like a missing word, so the two cases cannot be told
// apart.
char CodeAt(TranslationContext &context, int i, int k) {
    const WordNode *node = Word(context, i);
    if (node == nullptr || k < 0 || k >= kCodeLength)
        return 0;
    return node->codeString[static_cast<std::size_t>(k)];
}

// The test for 0 makes a missing neighbour match no set, even if the set itself held a 0
// character.
bool OneOf(char c, std::string_view set) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool ClassIn(TranslationContext &context, int i, std::string_view set) {
    return OneOf(ClassOf(context, i), set);
}

char CaseMark(TranslationContext &context, int i) {
    return CodeAt(context, i, kCodeLength - 1);
}

bool IsUncoded(TranslationContext &context, int i) {
    return CodeBegins(context, i, "00");
}

// An empty start matches every existing word; start must not be longer than the code, since the
// loop is bounded by start alone.
bool CodeBegins(TranslationContext &context, int i, std::string_view start) {
    const WordNode *node = Word(context, i);
    if (node == nullptr)
        return false;
    for (std::size_t k = 0; k < start.size(); ++k)
        if (node->codeString[k] != start[k])
            return false;
    return true;
}

// Text beyond `last` is cut off. "n00000000" with the default fills positions 0 to 8 and blanks 9
// to 27.
void SetCode(rupair::WordNodeBase &node, std::string_view text, int last) {
    for (int k = 0; k <= last && k < kCodeLength; ++k)
        node.codeString[static_cast<std::size_t>(k)] =
            static_cast<std::size_t>(k) < text.size() ? text[static_cast<std::size_t>(k)] : ' ';
}

void SetCodeChar(TranslationContext &context, int i, int k, char c) {
    if (WordNode *node = Word(context, i); node != nullptr && k >= 0 && k < kCodeLength)
        node->codeString[static_cast<std::size_t>(k)] = c;
}

// Counts the net growth, so a caller that also deletes a word may ask for one less. With one place
// left, n = 1 fits and n = 2 does not. Without a list the answer is false.
bool CanAddWords(const TranslationContext &context, int n) {
    return context.wordList && WordCount(context) + n <= kMaxRuleWords;
}

// Position count + 1 appends. A null node is refused too, so the result of NodeOfEntry, NodeOfText
// or CopyOfWord can be passed straight in.
bool InsertWord(TranslationContext &context, int at, std::unique_ptr<WordNode> node) {
    if (!node || !CanAddWords(context, 1) || at < 1 || at > WordCount(context) + 1)
        return false;
    if (context.wordList->InsertItem(static_cast<std::int16_t>(at), node.get()) == 0)
        return false;
    // The list owns the node only after a successful insertion; until then the unique_ptr frees it
    // on every return.
    node.release();
    return true;
}

void DeleteWord(TranslationContext &context, int i) {
    if (Word(context, i) != nullptr)
        context.wordList->DeleteItem(static_cast<std::int16_t>(i));
}

// Returns null when memory runs out instead of throwing.
std::unique_ptr<WordNode> NodeOfEntry(UnpackedEntry &entry, std::int16_t endPosition,
                                      char tokenClass) {
    std::unique_ptr<WordNode> node(new (std::nothrow) WordNode);
    if (node)
        FromDictEntry(*node, entry, endPosition, tokenClass);
    return node;
}

// Builds the entry in a local variable, so the context's current entry is not overwritten.
std::unique_ptr<WordNode> NodeOfText(const char *text, std::int16_t endPosition, char tokenClass) {
    UnpackedEntry entry{};
    MakeDefaultEntry(entry, text);
    return NodeOfEntry(entry, endPosition, tokenClass);
}

std::unique_ptr<WordNode> CopyOfWord(TranslationContext &context, int i) {
    const WordNode *source = Word(context, i);
    if (source == nullptr)
        return nullptr;
    std::unique_ptr<WordNode> node(new (std::nothrow) WordNode);
    if (node) {
        node->CopyFrom(*source);
        // Token text and raw class are assigned explicitly besides CopyFrom, so the copy is sure
        // to agree with its source in both.
        node->tokenText = source->tokenText;
        node->tokenClassRaw = source->tokenClassRaw;
    }
    return node;
}

rupair::ReadingVariant *FirstVariant(TranslationContext &context, int i) {
    const WordNode *node = Word(context, i);
    return node != nullptr ? rupair::GetReadingVariant(*node, 0, 0) : nullptr;
}

const char *FirstText(TranslationContext &context, int i) {
    const rupair::ReadingVariant *variant = FirstVariant(context, i);
    return variant != nullptr ? variant->text.data() : "";
}

// 0 stands for a missing word as well as for a word without readings.
std::int16_t FirstReadingSize(TranslationContext &context, int i) {
    const WordNode *node = Word(context, i);
    const rupair::WordReading *reading = node != nullptr ? node->Reading(0) : nullptr;
    return reading != nullptr ? reading->GetCount() : 0;
}

// Differs from PrependVariant only in the flag before the marker set: 1 adds at the end, 0 in
// front.
void AppendVariant(TranslationContext &context, int i, std::int16_t paradigm, std::int16_t form,
                   const char *text) {
    if (WordNode *node = Word(context, i))
        rupair::AddVariantToFirstReading(*node, paradigm, form, text, 1, kErMarkerSet);
}

void PrependVariant(TranslationContext &context, int i, std::int16_t paradigm, std::int16_t form,
                    const char *text) {
    if (WordNode *node = Word(context, i))
        rupair::AddVariantToFirstReading(*node, paradigm, form, text, 0, kErMarkerSet);
}

// Source and target must differ: the loop asks for the reading's count on each round, and a word
// appended to itself would grow as fast as it is read.
void AppendFirstReading(TranslationContext &context, int to, int from) {
    const WordNode *source = Word(context, from);
    WordNode *target = Word(context, to);
    if (source == nullptr || target == nullptr || source == target)
        return;
    const rupair::WordReading *reading = source->Reading(0);
    for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v)
        if (const rupair::ReadingVariant *variant = reading->Variant(v))
            rupair::AddVariantToFirstReading(*target, variant->paradigm, variant->form,
                                             variant->text.data(), 1, kErMarkerSet);
}

void SetSingleFixed(TranslationContext &context, int i, const char *text) {
    if (WordNode *node = Word(context, i))
        rupair::SetSingleVariant(*node, kFixedTextParadigm, 0, text);
}

// An existing word also proves that the list exists, so it can be dereferenced here.
void KeepFirst(TranslationContext &context, int i) {
    if (Word(context, i) != nullptr)
        rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(i), nullptr);
}

// The buffer is the caller's and must have room for the joined texts; it holds an empty text when
// the word does not exist.
void JoinedTexts(TranslationContext &context, int i, char *out) {
    out[0] = 0;
    if (const WordNode *node = Word(context, i))
        JoinReadingTexts(*node, out);
}

namespace {

// The classes after which a word group ends, and the sub-letters of a '0'
// word that end one; the phrase boundary of the dictionary phrases differs
// only in these two sets.
constexpr auto kBoundaryClasses = platform::oem866("v.p)пjdm:;?!,=");
// Compared with the feature position of a class '0' word, not with its class.
constexpr auto kBoundaryFixedLetters = platform::oem866("иltsrpc");

} // namespace

// Judges by the word after a, and for a conjunction-like 'c' word also by the one after that. The
// last word of the list, or a position beyond it, always ends a group.
std::int16_t IsGroupBoundaryAfter(TranslationContext &context, std::int16_t a) {
    const int count = WordCount(context);
    if (a >= count)
        return 1;
    const int x = a + 1;
    const char c = ClassOf(context, x);
    if (OneOf(c, kBoundaryClasses))
        return 1;
    if (c == 'z' && (CodeAt(context, x, 3) == 'r' || CodeAt(context, x, kCodeFeature) == '6'))
        return 1;
    if (c == '0' && OneOf(CodeAt(context, x, kCodeFeature), kBoundaryFixedLetters))
        return 1;
    // After a 'c' word the group goes on only if an 'a' word follows whose feature is not one of
    // "8vbe". A 'c' word at the very end of the list is no boundary by this test.
    if (x < count && c == 'c' &&
        (OneOf(CodeAt(context, x + 1, kCodeFeature), "8vbe") || ClassOf(context, x + 1) != 'a'))
        return 1;
    return 0;
}

// Also stops before a 't' or 's' word, which opens a new group of its own.
std::int16_t IsGroupBoundaryOrArticleAfter(TranslationContext &context, std::int16_t a) {
    if (IsGroupBoundaryAfter(context, a) == 1)
        return 1;
    return a < WordCount(context) && ClassIn(context, a + 1, "ts") ? 1 : 0;
}

// The four limits are consecutive bounds from one header: nouns start at nounBase, and each
// further base ends one range and starts the next. They are read at each call, so they follow the
// header that is loaded.
std::int16_t NounLow() {
    return Paradigms().nounBase;
}
std::int16_t NounHigh() {
    return Paradigms().adjectiveBase;
}
std::int16_t AdjectiveHigh() {
    return Paradigms().verbBase;
}
std::int16_t VerbHigh() {
    return Paradigms().verbEnd;
}

} // namespace erxlat::homographs
