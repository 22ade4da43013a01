/*
 * Turns a word token that holds a slash into one or two items of the word list. AnalyzeSlashWord
 * first settles the special cases: a neighbouring noun that takes a label, and a slash at either
 * end of the token. It then hands the rest to TwoParts or ManyParts, which look up each part, cut
 * the records down to readings the parts share and join them into one record. A part that cannot
 * be found makes the whole token a literal item instead. All paths add their items at
 * context.itemCount, and the scan position in context.lexical is put back when a joined word falls
 * back to a literal.
 */
#include "lexical/slash_words.h"

#include "frame/grammar_codes.h"
#include "frame/terms.h"
#include "lexical/derived_words.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/presyntax.h"

#include "frame/driver.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

namespace {

// The mode for joining two part records. ManyParts drops kFirstIsBase from it in one place, where
// the shared record has other readings.
constexpr int kSlashMode = kJoinSlash | kFirstIsBase;

// TwoParts refuses these letters before any lookup, in either case, so "A/b" goes the way of an
// unknown word. ManyParts has its own test, which refuses only the small letters.
bool IsLoneLetter(const std::string &part) {
    return EqualIgnoreCase(part.c_str(), "i") != 0 || EqualIgnoreCase(part.c_str(), "a") != 0;
}

// The token kept as written: one literal item.
void AddWrittenItem(TranslationContext &context, const char *token, const std::string &code) {
    // An empty code leaves the code that MakeLiteralRecord gave. The word mark is written after
    // the code, so it holds whatever the code brings, and it goes together with the "0" put in
    // front of the text.
    CompoundRecord record{};
    MakeLiteralRecord(context, token, record);
    if (!code.empty())
        SetCodeStart(record, code);
    record.Codes[kCodeWordMark] = '\\';
    PrefixAlternatives("0", record);
    AddTermFromLookup(context, record, context.itemCount);
}

// Sets the three token texts of the lexical stage, answering their old values.
struct TokenTexts {
    std::array<char, feframework::kWordTextLength + 1> wordText;
    std::array<char, feframework::kWordTextLength + 1> baseForm;
    std::array<char, feframework::kWordTextLength + 1> baseForm2;
};
// All three fields get the same text, cut to leave a final zero. The old values must be copied out
// before the loop clears the fields. Each call needs a RestoreTokenTexts after it, or the later
// steps would see the piece instead of the whole token. wordLength is not changed by either.
TokenTexts SwapTokenTexts(TranslationContext &context, const std::string &text) {
    feframework::LexicalWork &work = context.lexical;
    TokenTexts old{};
    std::copy_n(work.wordText.begin(), old.wordText.size(), old.wordText.begin());
    std::copy_n(work.baseForm.begin(), old.baseForm.size(), old.baseForm.begin());
    std::copy_n(work.baseForm2.begin(), old.baseForm2.size(), old.baseForm2.begin());
    for (auto *field : {&work.wordText, &work.baseForm, &work.baseForm2}) {
        std::fill(field->begin(), field->end(), 0);
        std::memcpy(field->data(), text.data(), std::min(text.size(), field->size() - 1));
    }
    return old;
}
void RestoreTokenTexts(TranslationContext &context, const TokenTexts &old) {
    feframework::LexicalWork &work = context.lexical;
    std::copy_n(old.wordText.begin(), old.wordText.size(), work.wordText.begin());
    std::copy_n(old.baseForm.begin(), old.baseForm.size(), work.baseForm.begin());
    std::copy_n(old.baseForm2.begin(), old.baseForm2.size(), work.baseForm2.begin());
}

// 1 when the word after the token (one blank after it, a blank after the word) is a noun
// that takes a code or a label ('c' at code position 5).
bool NextWordTakesALabel(TranslationContext &context) {
    const auto *sentence = reinterpret_cast<const char *>(context.sentenceText.get());
    const std::int32_t length = context.chunk.sentenceLength;
    // The scan position stands on the blank after the token, so the next word begins one character
    // further on.
    const std::int32_t from = context.lexical.sentencePos + 1;
    if (sentence == nullptr || from <= 0 || from >= length)
        return false;
    std::int32_t end = from;
    // The length limit also rejects overlong words: the loop then stops on a character that is not
    // a blank, and the test below answers false.
    while (end < length && sentence[end] != ' ' && sentence[end] != 0 &&
           end - from < feframework::kWordTextLength)
        ++end;
    // Two blanks in a row give an empty word, and a word that runs up to the end of the chunk has
    // no blank after it; neither counts as a label noun.
    if (end == from || end >= length || sentence[end] != ' ')
        return false;
    const std::string word(sentence + from, static_cast<std::size_t>(end - from));
    CompoundRecord record{};
    return AnalyzeWordPartOrDerived(context, word.c_str(), record, 0) != 0 &&
           record.Codes[0] == 'n' && RecordFeatureN(context, record, 5) == 'c';
}

// The word beside a lone slash and the slash as items: the word first when it comes first.
void AddWordAndSlash(TranslationContext &context, CompoundRecord &record, const std::string &word,
                     bool wordFirst) {
    SetHeadword(record, word);
    CompoundRecord slash{};
    MakeLiteralRecord(context, "/", slash);
    // With wordFirst set, round 0 adds the word and round 1 the slash; without it the rounds
    // change places. The token texts hold the item's own piece while it is added, not the whole
    // token such as "and/".
    for (int k = 0; k < 2; ++k) {
        const bool isWord = (k == 0) == wordFirst;
        const TokenTexts old = SwapTokenTexts(context, isWord ? word : "/");
        AddTermFromLookup(context, isWord ? record : slash, context.itemCount);
        RestoreTokenTexts(context, old);
        // Raised only between the two items: itemCount is left on the second one, as it is left on
        // the single item of the other paths.
        if (k == 0)
            ++context.itemCount;
    }
}

// Adds one item in either case: answers 1 for a joined record, 0 for a token kept as written or
// transliterated. The caller puts the scan position back on 0.
int TwoParts(TranslationContext &context, const std::string &token, const std::string &p1,
             const std::string &p2) {
    CompoundRecord r1{};
    CompoundRecord r2{};
    // The first part is followed by the slash, so it is looked up by itself; only the second part
    // can go on into the words after the token, and is tried with look-ahead first.
    bool found = !IsLoneLetter(p1) && !IsLoneLetter(p2) &&
                 AnalyzeWordPartOrDerived(context, p1.c_str(), r1, 0) != 0;
    if (found)
        found = LookupPartWithLookAhead(context, p2.c_str(), r2, 0) != 0 ||
                AnalyzeWordPartOrDerived(context, p2.c_str(), r2, 0) != 0;
    if (!found) {
        if ((context.host.optionWord & kOptionTransliterateUnknown) == 0) {
            AddWrittenItem(context, token.c_str(), "");
            return 0;
        }
        // The token through the transliteration step; its rendering keeps its final '#', so
        // that the kept-as-written mark goes in front of it like in front of any other.
        char copy[256] = {};
        TransliterationWorker(context, token.c_str(), copy);
        // Cut one short of kTranslationLength, so that the '#' set below still fits. The field is
        // cleared first, which leaves zeros behind the '#'.
        std::string text(copy, strnlen(copy, feframework::kTranslationLength - 1));
        CompoundRecord record{};
        MakeLiteralRecord(context, token.c_str(), record);
        std::memset(record.Translation, 0, sizeof record.Translation);
        std::memcpy(record.Translation, text.data(), text.size());
        record.Translation[text.size()] = '#';
        // 8 characters and 19 blanks make the 27 of a full code start; the 'd' gives the item an
        // adverb reading.
        SetCodeStart(record, "d0000000" + std::string(19, ' '));
        record.Codes[kCodeWordMark] = '\\';
        PrefixAlternatives("0", record);
        AddTermFromLookup(context, record, context.itemCount);
        return 0;
    }
    // Must come before the readings are compared: "no" becomes an adverb here and can then share
    // 'd' with the other part.
    MakeNoAdverb(context, r1);
    MakeNoAdverb(context, r2);
    const auto both = [&](char letter) {
        return CodeHasReading(r1.Codes, letter) != 0 && CodeHasReading(r2.Codes, letter) != 0;
    };
    const char *w = token.c_str();
    CompoundRecord result{};
    // The first shared letter in this chain decides and the others are lost: two parts that are
    // both verb and noun are joined as verbs only.
    if (both('v')) {
        // Compared and saved before the records are cut down and combined, then written back over
        // the second class character of the result.
        const bool sameKind = r1.Codes[1] == r2.Codes[1];
        const char kind = r1.Codes[1];
        RestrictRecordToVerb(context, r1);
        RestrictRecordToVerb(context, r2);
        FreezeVerbParts(context, r1, 0);
        FreezeVerbParts(context, r2, 0);
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
        if (sameKind)
            result.Codes[1] = kind;
    } else if (both('d')) {
        RestrictRecordToAdverb(context, r1);
        RestrictRecordToAdverb(context, r2);
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    } else if (both('a')) {
        RestrictRecordToAdjective(context, r1);
        RestrictRecordToAdjective(context, r2);
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    } else if (both('p')) {
        RestrictRecordToParticiple(context, r1);
        RestrictRecordToParticiple(context, r2);
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    } else if (both('n')) {
        RestrictRecordToNoun(context, r1);
        RestrictRecordToNoun(context, r2);
        CombineSharedReadings(context, r1, r2, w, result, kSlashMode);
    } else if (both('m')) {
        // Records sharing 'm' are joined whole, without cutting them down; ManyParts treats this
        // letter the same way.
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    } else if (CodeHasReading(r1.Codes, 'a') != 0 && CodeHasReading(r2.Codes, 'n') != 0) {
        RestrictRecordToAdjective(context, r1);
        RestrictRecordToNoun(context, r2);
        // The French noun takes "de " so that it can qualify a word as the adjective beside it
        // does. The next branch does the same with the parts the other way round, keeping their
        // written order.
        PrefixAlternatives("de ", r2);
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    } else if (CodeHasReading(r1.Codes, 'n') != 0 && CodeHasReading(r2.Codes, 'a') != 0) {
        RestrictRecordToAdjective(context, r2);
        RestrictRecordToNoun(context, r1);
        PrefixAlternatives("de ", r1);
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    } else if (std::strncmp(r1.Codes, r2.Codes, sizeof r1.Codes) == 0) {
        // Equal codes that come this far hold none of the letters v, d, a, p, n and m, since a
        // letter in one would be in both. This is the way for pairs of other classes.
        CombineSharedReadings(context, r1, r2, w, result, kSlashMode);
    } else {
        // A noun followed by a verb: the second part stays a verb only when it has no noun,
        // adjective or adverb reading. A verb followed by a noun is not cut down and goes straight
        // to the join.
        if (CodeHasReading(r1.Codes, 'n') != 0 && CodeHasReading(r2.Codes, 'v') != 0) {
            if (CodeHasReading(r2.Codes, 'n') != 0) {
                RestrictRecordToNoun(context, r2);
            } else if (CodeHasReading(r2.Codes, 'a') != 0) {
                RestrictRecordToAdjective(context, r2);
            } else if (CodeHasReading(r2.Codes, 'd') != 0) {
                RestrictRecordToAdverb(context, r2);
            } else {
                RestrictRecordToVerb(context, r2);
                FreezeVerbParts(context, r2, 1);
                SetFormCodes(context, r2, 1);
            }
        }
        CombinePartRecords(context, r1, r2, w, result, kSlashMode);
    }
    result.DictIndex = kBuiltRecordIndex;
    // The mark '$' is turned into '\\', and both take the "0" in front as a token kept as written
    // does. With any other mark the joined translation stays as it is.
    const char mark = result.Codes[kCodeWordMark];
    if (mark == '$')
        result.Codes[kCodeWordMark] = '\\';
    if (mark == '$' || mark == '\\')
        PrefixAlternatives("0", result);
    AddTermFromLookup(context, result, context.itemCount);
    return 1;
}

// The code of a verb that only other readings kept: "v00", the character 233 and the
// infinitive's letter at position 10 (27 characters with blanks).
void WriteOtherVerbCode(CompoundRecord &record) {
    // The string is split after \xE9 because a hex escape takes in every hex digit that follows
    // it, so the zeros would become part of the number. The lengths are 3 + 1 + 11 + 12 = 27.
    SetCodeStart(record, std::string("v00\xE9") + "0000000i000" + std::string(12, ' '));
}

// Three parts and more: the readings every part has, each reading's translations joined by
// slashes, merged into one record by the readings that survive.
int ManyParts(TranslationContext &context, const std::string &token) {
    // Like TwoParts, adds one item in either case and answers 0 when that item is the literal
    // token.
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Empty parts are kept: "and/or/" gives "and", "or" and "", and the empty one later makes the
    // whole token a literal.
    for (std::size_t at = token.find('/'); at != std::string::npos; at = token.find('/', from)) {
        parts.push_back(token.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(token.substr(from));
    // The order must match the enum D, A, N, V, P, M below, as flags and readings are filled by
    // this index and read by those names.
    static constexpr char kLetters[] = {'d', 'a', 'n', 'v', 'p', 'm'};
    bool flags[6] = {true, true, true, true, true, true};
    CompoundRecord readings[6] = {};
    CompoundRecord shared{};
    // The readings outside noun, adjective, adverb, participle and verb that every part has
    // under the first part's class pair, joined as the other readings are.
    bool othersKept = true;
    CompoundRecord others{};
    const char *w = token.c_str();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        CompoundRecord record{};
        const std::string &part = parts[k];
        bool found = !part.empty() && part != "i" && part != "a";
        if (found && k + 1 == parts.size())
            found = LookupPartWithLookAhead(context, part.c_str(), record, 0) != 0 ||
                    AnalyzeWordPartOrDerived(context, part.c_str(), record, 0) != 0;
        else if (found)
            found = AnalyzeWordPartOrDerived(context, part.c_str(), record, 0) != 0;
        // A translation that begins with '@' counts as not found.
        if (found && record.Translation[0] == '@')
            found = false;
        // A part with readings of other kinds keeps them aside and goes on with its main
        // ones; a part of other readings only (a pronoun, a conjunction) goes on whole.
        CompoundRecord other{};
        const bool hasOther = found && HasOtherReading(record) != 0;
        if (hasOther) {
            // The whole record is saved before SplitSlashHomonym cuts it down to its main
            // readings.
            other = record;
            SplitSlashHomonym(context, record);
        }
        // One unknown part discards everything joined so far. This literal carries the mark 'N'
        // and gets no "0" in front.
        if (!found) {
            CompoundRecord first{};
            MakeLiteralRecord(context, parts[0].c_str(), first);
            QueryHostForRecord(context, first);
            CompoundRecord literal{};
            MakeLiteralRecord(context, w, literal);
            literal.Codes[kCodeWordMark] = 'N';
            AddTermFromLookup(context, literal, context.itemCount);
            return 0;
        }
        MakeNoAdverb(context, record);
        for (int f = 0; f < 6; ++f) {
            if (!flags[f])
                continue;
            // A reading lost by one part never comes back: with parts of noun and verb, noun, and
            // noun and verb, only the noun survives.
            if (CodeHasReading(record.Codes, kLetters[f]) == 0) {
                flags[f] = false;
                continue;
            }
            // Cut down on a copy, since the next letters still need the full record.
            CompoundRecord restricted = record;
            if (kLetters[f] != 'm')
                RestrictRecordToReading(context, restricted, kLetters[f]);
            if (k == 0)
                readings[f] = restricted;
            else
                CombinePartRecords(context, readings[f], restricted, w, readings[f], kSlashMode);
        }
        if (k == 0) {
            shared = record;
            othersKept = hasOther;
            others = other;
        } else {
            // Chosen anew for each part, from the record joined so far.
            const int sharedMode = HasOtherReading(shared) != 0 ? kJoinSlash : kSlashMode;
            CompoundRecord joined{};
            CombineSharedReadings(context, shared, record, w, joined, sharedMode);
            shared = joined;
            // One part without other readings, or with a different class pair, ends this for the
            // whole token.
            othersKept = othersKept && hasOther && other.Codes[0] == others.Codes[0] &&
                         other.Codes[1] == others.Codes[1];
            if (othersKept) {
                CompoundRecord joinedOthers{};
                CombinePartRecords(context, others, other, w, joinedOthers, kSlashMode);
                others = joinedOthers;
            }
        }
    }
    enum { D, A, N, V, P, M };
    CompoundRecord result{};
    const auto merged = [&](const CompoundRecord &x, const CompoundRecord &y, const char *pair) {
        CompoundRecord out = x;
        MergeRecords(context, x, y, out, pair);
        return out;
    };
    // The first test that holds decides, and surviving readings it does not name are dropped: with
    // P, N and A the result is "zn", without the adjective. D is merged only with A, once P, V and
    // N are gone. Three readings take two steps: noun and adjective under "08", then the verb with
    // that under "yb".
    if (flags[P] && flags[N])
        result = merged(readings[P], readings[N], "zn");
    else if (flags[P] && flags[A])
        result = merged(readings[P], readings[A], "ze");
    else if (flags[P])
        result = readings[P];
    else if (flags[V] && flags[N] && flags[A])
        result = merged(readings[V], merged(readings[N], readings[A], "08"), "yb");
    else if (flags[V] && flags[N])
        result = merged(readings[V], readings[N], "y6");
    else if (flags[V] && flags[A])
        result = merged(readings[V], readings[A], "yv");
    else if (flags[V])
        result = readings[V];
    else if (flags[N] && flags[A])
        result = merged(readings[N], readings[A], "08");
    else if (flags[N])
        result = readings[N];
    else if (flags[A] && flags[D])
        result = merged(readings[A], readings[D], "09");
    else if (flags[A])
        result = readings[A];
    else if (flags[D])
        result = readings[D];
    else if (flags[M])
        result = readings[M];
    else if (othersKept) {
        // Reached only when none of the six main readings survived in all parts.
        result = others;
        if (result.Codes[0] == 'v')
            WriteOtherVerbCode(result);
    } else {
        // The parts have nothing in common, so the record built up by CombineSharedReadings is
        // used.
        result = shared;
        FreezeVerbParts(context, result, 1);
    }
    result.DictIndex = kBuiltRecordIndex;
    AddTermFromLookup(context, result, context.itemCount);
    return 1;
}

} // namespace

void MakeNoAdverb(TranslationContext & /*context*/, CompoundRecord &record) {
    // Trailing blanks are taken off the headword of every record, not just of "no". The comparison
    // is exact, so "No" with a capital keeps its own record.
    std::string headword(record.Text, strnlen(record.Text, sizeof record.Text));
    while (!headword.empty() && headword.back() == ' ')
        headword.pop_back();
    SetHeadword(record, headword);
    if (headword != "no")
        return;
    std::memset(record.Translation, 0, sizeof record.Translation);
    std::strcpy(record.Translation, "non#");
    SetCodeStart(record, "d0000000" + std::string(19, ' '));
    // The old paradigms and form codes belonged to the translation just replaced, so the first
    // pair becomes literal and the following ones are cleared.
    record.Paradigms[0] = feframework::kLiteralParadigm;
    record.FormCodes[0] = 0;
    for (int k = 1; k < feframework::kRecordPairs - 1; ++k) {
        record.Paradigms[k] = 0;
        record.FormCodes[k] = 0;
    }
}

void SplitSlashHomonym(TranslationContext &context, CompoundRecord &record) {
    // A record with only main or only other readings has nothing to separate.
    if (HasOtherReading(record) == 0 || HasMainReading(record) == 0)
        return;
    const char c0 = record.Codes[0];
    const char c1 = record.Codes[1];
    // Two readings of one headword joined again under a class pair of both.
    const auto mergeCopies = [&](char firstLetter, char secondLetter, const char *pair) {
        // Each reading is cut from its own copy of the full record. The record is replaced only if
        // the merge succeeds, and otherwise stays whole.
        CompoundRecord first = record;
        CompoundRecord second = record;
        RestrictRecordToReading(context, first, firstLetter);
        RestrictRecordToReading(context, second, secondLetter);
        CompoundRecord merged = record;
        if (MergeRecords(context, first, second, merged, pair) != 0)
            record = merged;
    };
    // The tests use the class pair saved above, as the calls change the record. The cast for 0xEF
    // is needed where char is signed: the character would compare as -17, not 239.
    if (c0 == 'z' && (c1 == 'w' || c1 == 'c'))
        RestrictRecordToParticiple(context, record);
    else if (c0 == 'g' && c1 == 's')
        RestrictRecordToVerb(context, record);
    else if (c0 == 'g' && (c1 == 'g' || c1 == 'c'))
        mergeCopies('v', 'n', "gr");
    else if (c0 == '0' && (c1 == '2' || static_cast<unsigned char>(c1) == 0xEF))
        mergeCopies('n', 'a', "08");
}

// Answers 1 once an item is added, even a literal one. On 0 nothing has been added and the token
// is left to the caller. The label tests come first, so a code such as "a/b" beside its noun is
// never looked up as words.
int AnalyzeSlashWord(TranslationContext &context) {
    const std::string token(context.scan.tokenCopy.data(),
                            strnlen(context.scan.tokenCopy.data(), feframework::kWordTextLength));
    const std::size_t s = token.find('/');
    // Too short to hold a slash with a letter on both sides, such as "/" or "a/".
    if (s == std::string::npos || token.size() < 3)
        return 0;
    // After a noun that takes a code or a label ("page a/b"), the token is kept as written.
    if (const Term *previous = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
        previous != nullptr && previous->codes[0] == 'n' && previous->codes[5] == 'c') {
        AddWrittenItem(context, token.c_str(), "a0p00000a" + std::string(18, ' '));
        return 1;
    }
    // Before a noun that takes a code or a label ("an and/or gate"), the same.
    if (NextWordTakesALabel(context)) {
        AddWrittenItem(context, token.c_str(), "a0p00000a" + std::string(18, ' '));
        return 1;
    }
    CompoundRecord record{};
    // A word and its slash are two items: the last place of the word list keeps the token
    // as one.
    const bool roomForTwo = context.itemCount + 1 <= kMostLexicalItems;
    // Two items would take places itemCount and itemCount + 1. With itemCount already equal to
    // kMostLexicalItems the second has no place, so the token becomes one literal.
    if ((s == 0 || s + 1 == token.size()) && !roomForTwo) {
        AddWrittenItem(context, token.c_str(), "");
        return 1;
    }
    // "and/" has its slash at 3 and a size of 4, so the word is "and".
    if (s + 1 == token.size()) {
        const std::string word = token.substr(0, s);
        if (word.find('/') != std::string::npos ||
            AnalyzeWordPartOrDerived(context, word.c_str(), record, 0) == 0)
            return 0;
        AddWordAndSlash(context, record, word, true);
        return 1;
    }
    if (s == 0) {
        const std::string word = token.substr(1);
        // A second slash, as in "/and/or", is refused here and does not reach ManyParts.
        if (word.find('/') != std::string::npos ||
            (LookupPartWithLookAhead(context, word.c_str(), record, 0) == 0 &&
             AnalyzeWordPartOrDerived(context, word.c_str(), record, 0) == 0))
            return 0;
        AddWordAndSlash(context, record, word, false);
        return 1;
    }
    // Saved because looking up the last part with look-ahead can move the scan position over
    // following words. When the token ends as a literal those words are not part of it and must
    // still be read.
    const auto scan = context.lexical.sentencePos;
    const std::string rest = token.substr(s + 1);
    if (rest.find('/') != std::string::npos) {
        if (ManyParts(context, token) == 0)
            context.lexical.sentencePos = scan;
        return 1;
    }
    if (TwoParts(context, token, token.substr(0, s), rest) == 0)
        context.lexical.sentencePos = scan;
    return 1;
}

} // namespace efxlat
