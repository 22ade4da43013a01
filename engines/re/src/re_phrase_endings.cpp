// Phrase entries whose last word stands in the text with an ending: the
// ending after the phrase text is checked against the phrase's paradigm, the
// first word's grammatical letters are merged into the phrase record by the
// phrase's class, and the text goes on after the phrase.
#include "re_morphology.h"

#include "re_form_transfer.h"
#include "re_recognizers.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace rexlat {

namespace {

// Decides whether a phrase found in the text may carry the ending that follows it, and rewrites
// the phrase's code to suit. AnalyzePhraseEnding builds a PhraseEnding, which saves the first
// word's code and form before matching overwrites them. Run reads the ending, matches it if the
// phrase code starts with a three-digit paradigm, lets ByClass combine the letters of word and
// phrase, and finishes in Accept or Reject. The outcome stays in context.morphology and textPos,
// where AddInflectedPhraseNode picks it up, so that function belongs after an accepted analysis.
constexpr int kCode = 30;
constexpr int kClassPos = rupair::kCodeClassCharacter;
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;
// Leaves room for the terminator in a buffer of kMorphTextSize.
constexpr int kSuffixLimit = kMorphTextSize - 1;
// Compared with morphForm, not with morphParadigm.
constexpr std::int16_t kNoParadigm = 1000;

constexpr auto kFixedPhraseFirst = platform::oem866("bpcdltjmэг");
constexpr auto kFixedPhraseClass = platform::oem866("+з");
constexpr auto kAdjectiveWord = platform::oem866("aesvг");
constexpr auto kReflexiveSya = platform::oem866("ся");
constexpr auto kReflexiveSj = platform::oem866("сь");
constexpr char kLetterZe = static_cast<char>(platform::oem866("з")[0]); // з
constexpr char kLetterY = static_cast<char>(platform::oem866("ы")[0]);  // ы
constexpr char kLetterL = static_cast<char>(platform::oem866("л")[0]);  // л
constexpr char kLetterYu = static_cast<char>(platform::oem866("ю")[0]); // ю

bool In(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

// The tests run left to right and stop at the first failure, so a terminator inside the three
// characters ends the reading there.
bool Digits(const char *p) {
    return p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9';
}

std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

// Two case codes agree when both are of a noun, adjective or pronoun-like
// class and their first four letters are the same.
bool SameCaseCode(const char *a, const char *b) {
    return In("naes", a[0]) && In("naes", b[0]) && std::memcmp(a, b, 4) == 0;
}

bool EndsWith(const char *text, std::string_view suffix) {
    const std::size_t n = std::strlen(text);
    return n >= suffix.size() &&
           std::memcmp(text + n - suffix.size(), suffix.data(), suffix.size()) == 0;
}

// Three codes are in play: w is the first word's code, pc points into the caller's phrase record
// and is changed in place, and work is the copy of the phrase code handed to MatchParadigmEnding.
// The saved values allow Reject and several class rules to bring back the word's own form.
class PhraseEnding {
public:
    PhraseEnding(TranslationContext &ctx, std::int16_t phraseLength,
                 rupair::UnpackedPhraseEntry &entry, const char *rest, std::int16_t splitAt)
        : context(ctx), length(phraseLength), phrase(entry), pc(entry.code), continuation(rest),
          split(splitAt) {
        std::memcpy(w, ctx.lexical.wordEntry.code, kCode);
        savedForm = ctx.morphology.morphForm;
        savedKind = ctx.morphology.morphKind;
        savedParadigm = ctx.morphology.morphParadigm;
    }

    std::int16_t Run();

private:
    bool ReadSuffix();
    bool ByClass();
    bool RuleBlank();
    bool RuleMerge();
    std::int16_t Accept();
    std::int16_t Reject();
    // Compares positions 1 and 3 of the word's code with those of the matched phrase code, so work
    // must be filled first.
    bool Agree() { return CodeLettersAgree(context, w[1], w[3], work[1], work[3], 1) != 0; }
    void CopyFromW(int count) { std::memcpy(pc, w, static_cast<std::size_t>(count)); }
    void CopyFromWork(int count) { std::memcpy(pc, work, static_cast<std::size_t>(count)); }

    TranslationContext &context;
    std::int16_t length;
    rupair::UnpackedPhraseEntry &phrase;
    char *pc;
    const char *continuation;
    std::int16_t split;
    char w[kCode + 1] = {};
    char work[kCode + 1] = {};
    char suffix[kMorphTextSize] = {};
    std::int16_t savedForm = 0;
    std::int16_t savedKind = 0;
    std::int16_t savedParadigm = 0;
};

// The characters after the phrase text up to a blank, '-', '/' or the end.
bool PhraseEnding::ReadSuffix() {
    int count = 0;
    // With split equal to 1 the ending comes from the continuation string, length characters in;
    // otherwise it comes from the sentence buffer behind phraseStart. A null continuation counts
    // as empty and gives an empty ending.
    if (split == 1) {
        const std::size_t n = continuation != nullptr ? std::strlen(continuation) : 0;
        for (int i = 0; i < kSuffixLimit; ++i) {
            const std::size_t at = static_cast<std::size_t>(length + i);
            if (length + i < 0 || at >= n)
                break;
            const char c = continuation[at];
            if (c == ' ' || c == '-' || c == '/')
                break;
            suffix[count++] = c;
        }
    } else {
        const unsigned char *text = context.SentenceText();
        // The chunk length is clamped to the buffer size so that the reads below stay inside the
        // sentence buffer.
        const int n = std::clamp<int>(context.chunk.chunkLength, 0, rupair::kSentenceBufferSize);
        const int from = context.lexical.phraseStart + length;
        for (int i = 0; text != nullptr && i < kSuffixLimit; ++i) {
            if (from + i < 0 || from + i >= n)
                break;
            const char c = static_cast<char>(text[from + i]);
            if (c == ' ' || c == '-' || c == '/')
                break;
            suffix[count++] = c;
        }
        // The buffer is full and the word still goes on, so the ending is rejected instead of
        // being matched in a cut form.
        if (count == kSuffixLimit && from + count < n && text[from + count] != ' ')
            return false;
    }
    suffix[count] = 0;
    // Length, flag and case mark go to locals and are dropped; only the folded suffix is used
    // further.
    if (count > 0) {
        std::int16_t n = static_cast<std::int16_t>(count);
        std::int16_t found = 0;
        char mark = ' ';
        FoldTokenCase(context, suffix, &n, &found, &mark);
    }
    return true;
}

std::int16_t PhraseEnding::Run() {
    context.morphology.phraseReflexiveKind = 0;
    if (!ReadSuffix())
        return Reject();
    // These phrases do not inflect, so any character directly after them rejects the match.
    if (In(kFixedPhraseFirst.view(), pc[0]) || In(kFixedPhraseClass.view(), pc[kClassPos])) {
        if (suffix[0] != 0)
            return Reject();
        // The class position normally takes over the phrase's own class letter, but з is kept
        // there.
        if (pc[kClassPos] != kLetterZe)
            pc[kClassPos] = pc[0];
        return Accept();
    }
    // Accepted without a look at the suffix, which Accept still skips in the text.
    if (pc[0] == 'v' && pc[kClassPos] == 'v')
        return Accept();
    std::memcpy(work, pc, kCode);
    // The first three characters spell the paradigm number: "180" gives 1 * 100 + 8 * 10 + 0 =
    // 180. It must lie between 1 and the sum of the two table bounds, exclusive, before it is used
    // for matching.
    if (Digits(pc)) {
        context.morphology.morphParadigm =
            static_cast<std::int16_t>((pc[0] - '0') * 100 + (pc[1] - '0') * 10 + pc[2] - '0');
        if (context.morphology.morphParadigm < 1 ||
            context.morphology.morphParadigm >= Bound(17) + Bound(5))
            return Reject();
        // Each round either finds a form, rejects, or cuts a reflexive ся or сь and tries again.
        // The loop ends because every cut shortens the suffix by two characters. A suffix "тся"
        // that fails as a whole is tried again as "т" with kind 1.
        for (;;) {
            MatchParadigmEnding(context, suffix, context.morphology.morphParadigm,
                                context.morphology.morphKind, context.morphology.morphForm, work,
                                0);
            if (context.morphology.morphForm != 0)
                break;
            unsigned char kind = 0;
            if (EndsWith(suffix, kReflexiveSya.view()))
                kind = 1;
            else if (EndsWith(suffix, kReflexiveSj.view()))
                kind = 2;
            if (kind == 0)
                return Reject();
            suffix[std::strlen(suffix) - 2] = 0;
            context.morphology.reflexiveKind = kind;
            context.morphology.phraseReflexiveKind = kind;
        }
    }
    // Must come before the class position is overwritten below, since the letter there selects the
    // rule.
    if (!ByClass())
        return Reject();
    // A noun phrase whose first word is coded 'x' and whose own case letter is
    // л or ю is read as plural, form 7.
    if (pc[0] == 'n' && context.morphology.morphKind == 3 && w[1] == 'x' &&
        (work[1] == kLetterL || work[1] == kLetterYu)) {
        pc[1] = 'v';
        pc[3] = 'p';
        context.morphology.morphForm = 7;
    }
    pc[kClassPos] = pc[0];
    return Accept();
}

// The first word's letters merged by the phrase's class letter; false rejects.
bool PhraseEnding::ByClass() {
    switch (pc[kClassPos]) {
    case ' ':
        return RuleBlank();
    case '1':
        context.morphology.morphKind = savedKind;
        context.morphology.morphForm = savedForm;
        if (w[0] != 'n')
            return false;
        CopyFromW(4);
        return true;
    case '2':
        if (!SameCaseCode(w, work))
            return false;
        CopyFromWork(4);
        return true;
    case 'a':
        if (!Agree())
            return false;
        context.morphology.morphKind = savedKind;
        context.morphology.morphForm = savedForm;
        if (!In("aes", w[0]))
            return false;
        CopyFromW(4);
        return true;
    case 'e':
        CopyFromWork(5);
        return true;
    case 'n':
        if ((savedKind == 4 && savedForm >= 27) || !Agree())
            return false;
        // A 'p' in the word outranks the phrase's r, q, d or z, and has to be set before work is
        // copied to pc.
        if (w[3] == 'p' && In("rqdz", work[3]))
            work[3] = 'p';
        CopyFromWork(4);
        // Of the two codes at position 1 the smaller wins if the word's is a digit from 1 to 6:
        // word '2' against phrase '4' gives '2'. Letters sort after digits, so a digit also wins
        // over a letter.
        if (w[1] > '0' && w[1] < '7' && w[1] < work[1])
            pc[1] = w[1];
        return true;
    case 'v':
        CopyFromWork(4);
        return true;
    case 'z':
        if (suffix[0] != 0)
            return false;
        return RuleMerge();
    case '[':
    case 'y':
        return RuleMerge();
    default:
        return false;
    }
}

// For phrases without an ending of their own. If the first word was inflected, the phrase must fit
// its class and may take over its letters; otherwise the code stays as it is.
bool PhraseEnding::RuleBlank() {
    if (suffix[0] != 0)
        return false;
    if (savedForm > 0) {
        const char p0 = pc[0];
        // A phrase code starting with a, n or v has no paradigm number, so no matching has run and
        // morphForm is still the form of the first word.
        const bool goesOn = (p0 == 'a' && (In(kAdjectiveWord.view(), w[0]) ||
                                           context.morphology.morphForm == kNoParadigm)) ||
                            (p0 == 'n' && (w[0] == 'n' || w[kClassPos] == kLetterY)) ||
                            (p0 == 'v' && In("vig", w[0]));
        if (!goesOn)
            return false;
        // Anything but '0' at position 1 means the phrase brings its own letters, and the word's
        // are not copied.
        if (pc[1] != '0') {
            pc[kClassPos] = pc[0];
            return true;
        }
        // For forms 27 to 31 the letters are not copied from the word but derived anew, by
        // matching the word's own ending and paradigm against the phrase code.
        if (p0 == 'a' && context.morphology.morphForm >= 27 && context.morphology.morphForm <= 31) {
            std::memcpy(work, pc, kCode);
            MatchParadigmEnding(context, context.morphology.morphEnding.data(), savedParadigm,
                                savedKind, context.morphology.morphForm, work, 0);
            std::memcpy(pc, work, kCode);
            pc[kClassPos] = pc[0];
        } else {
            if (w[kClassPos] == kLetterY && p0 == 'n') {
                pc[1] = w[1];
                pc[3] = w[3];
            } else if (p0 == w[0] || w[0] == 'i' || w[0] == 'g' ||
                       (p0 == 'a' && (w[0] == 'e' || w[0] == 's'))) {
                CopyFromW(4);
            }
            // Tested after the copy, which may have changed the class letter: an 'a' phrase behind
            // an 'e' word now starts with 'e' and skips this step.
            if (pc[0] == 'a')
                pc[7] = w[7];
        }
        context.morphology.morphForm = savedForm;
        context.morphology.morphKind = savedKind;
        context.morphology.morphParadigm = savedParadigm;
        return true;
    }
    // Here savedForm is zero or negative. Form 0 together with a real paradigm means the word's
    // ending was not resolved, and the phrase is rejected.
    return savedForm < 0 || savedParadigm < 1;
}

// Uses a node at wordIndex as a workbench: word and phrase are merged into it, unsuitable readings
// are filtered out, the result is copied back into the phrase record, and the node is deleted.
bool PhraseEnding::RuleMerge() {
    AddMergedWordNode(context, context.lexical.wordEntry, phrase, &context.wordIndex);
    rupair::WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return false;
    char *code = node->codeString.data();
    const char first = w[0];
    const char rule = pc[kClassPos];
    const std::int16_t verbs = static_cast<std::int16_t>(Bound(17) + Bound(5) + 1);
    // The code string holds a second block from position 11 on. This branch keeps the first block
    // and blanks the second; the two branches after it move the second block to the front.
    if ((first == 'n' && rule == 'z') || ((first == 'a' || first == 'e') && rule != 'z')) {
        DeleteReadingsByParadigm(*node, Bound(17), verbs);
        std::fill(code + 11, code + 27, ' ');
    } else if (first == 'v' && rule == 'z') {
        KeepReadingsByParadigm(*node, Bound(17), verbs);
        // Source and target overlap, 11 to 25 against 0 to 14, so memmove is required. The blanks
        // that follow wipe what is left of the old block.
        std::memmove(code, code + 11, 15);
        std::fill(code + 15, code + 27, ' ');
    } else if (first == 'v' && code[15] == ' ') {
        DeleteReadingsByParadigm(*node, Bound(16), Bound(17));
        std::memmove(code, code + 11, 15);
        std::fill(code + 15, code + 27, ' ');
    } else if (!(first == 'v' && code[15] == 'v')) {
        // The node stays at wordIndex.
        return false;
    }
    // The word's first four letters are set last, since the moves above would overwrite them.
    std::memcpy(code, w, 4);
    // Must precede the deletion, because the node is the only holder of the merged result. It also
    // renews the code behind pc, which Run reads next.
    rupair::WordNodeToPhraseEntry(*node, phrase);
    if (context.words)
        context.words->DeleteItem(context.wordIndex);
    return true;
}

// Moves textPos past phrase and suffix only when the ending was read from the sentence. A
// reflexive ending cut off in Run is no longer in suffix, so its two characters are not counted
// here.
std::int16_t PhraseEnding::Accept() {
    if (split != 1)
        context.lexical.textPos = static_cast<std::int16_t>(context.lexical.phraseStart + length +
                                                            static_cast<int>(std::strlen(suffix)));
    std::memcpy(context.morphology.phraseSuffix.data(), suffix, sizeof suffix);
    return 1;
}

std::int16_t PhraseEnding::Reject() {
    context.morphology.morphForm = savedForm;
    context.morphology.morphKind = savedKind;
    // Clears the reflexive mark only if this analysis set it; a different value stays.
    if (context.morphology.reflexiveKind == context.morphology.phraseReflexiveKind)
        context.morphology.reflexiveKind = 0;
    return 0;
}

} // namespace

// Returns 1 if the phrase with its ending is accepted, and then the phrase record may have been
// rewritten in place. A null length gives 0.
std::int16_t AnalyzePhraseEnding(TranslationContext &context, std::int16_t *phraseLength,
                                 rupair::UnpackedPhraseEntry &phrase, const char *continuation,
                                 std::int16_t split) {
    if (phraseLength == nullptr)
        return 0;
    return PhraseEnding(context, *phraseLength, phrase, continuation, split).Run();
}

// Adds the merged node, gives it the form found by the analysis, and copies the finished node back
// so that the phrase record matches it.
std::int16_t AddInflectedPhraseNode(TranslationContext &context, std::int16_t,
                                    rupair::UnpackedPhraseEntry &phrase) {
    AddMergedWordNode(context, context.lexical.wordEntry, phrase, &context.wordIndex);
    TransferFormByParadigm(context);
    if (rupair::WordNode *node = CurrentNode(context)) {
        rupair::WordNodeToPhraseEntry(*node, phrase);
        if (node->codeString[kCaseMarkPos] == 'B')
            context.lexical.caseMark = 'B';
    }
    // Skips the ся or сь that Run cut from the suffix and Accept therefore left out of textPos.
    if (context.morphology.phraseReflexiveKind != 0)
        context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos + 2);
    return 1;
}

} // namespace rexlat
