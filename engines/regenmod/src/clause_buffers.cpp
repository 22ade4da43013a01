/*
 * Copies items out of the work area into one-based clause buffers and later writes them back in
 * sentence order. A flush writes the group buffer front to back, the inverted buffer back to
 * front, then the participle phrase between commas. The write position in the clause state ties
 * these steps together: each written entry moves it on by one slot, and writing stops at the last
 * work slot. The head code, pending prefix and clause article, also shared there, steer the forms
 * and extra words chosen on the way.
 */
#include "clause_buffers.h"

#include "item_services.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "work_area.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace regenmod {

// Entry 0 is never filled: the count is raised before it is used as an index, so a full buffer's
// last entry is kClauseBufferEntries itself. A full buffer, a missing work area or an item outside
// the slots leaves everything unchanged.
void BufferClauseItem(SynthesisContext &context, std::int16_t &item, ClauseBuffer &buffer) {
    if (buffer.count >= kClauseBufferEntries || buffer.count < 0 || context.workArea == nullptr ||
        item < 0 || item > kLastWorkSlot)
        return;
    const SynthesisWorkArea &area = *context.workArea;
    ClauseBufferEntry &entry = buffer.entries[++buffer.count];
    buffer.Touch(buffer.count);
    entry.itemNumber = item;
    entry.endPosition = area.positions[item];
    std::copy(area.texts[item].begin(), area.texts[item].end(), entry.text.begin());
    // Ends the text even if the source filled the whole array, because the writers read it as a C
    // string.
    entry.text.back() = 0;
    const auto &code = area.codes[item];
    entry.codeTail = {code[rupair::SlotByte(rupair::kCodeClassCharacter)],
                      code[rupair::SlotByte(rupair::kCodeQuote)],
                      code[rupair::SlotByte(rupair::kCodeCaseMark)]};
    entry.classLetter = code[rupair::SlotByte(rupair::kCodeClass)];
    // The feature letter sits at another code position for class 'd' than for the other classes,
    // so the class must be read first.
    entry.featureLetter = entry.classLetter == 'd'
                              ? code[rupair::SlotByte(rupair::ru::adverb::kPredicate)]
                              : code[rupair::SlotByte(rupair::ru::kKind)];
    entry.position4Letter = code[5];
    // The order matters to the writers: index 1 is the paradigm and index 2 the form.
    for (int v = 0; v < kSlotTriples; ++v)
        entry.variants[v] = {area.pairs[item][v].spare, area.pairs[item][v].paradigm,
                             area.pairs[item][v].form};
}

// Empties the group by its counts and first characters alone, so old entries stay in the arrays.
// The participle buffer is not touched and can outlive the group.
void ResetClauseGroup(SynthesisContext &context) {
    ClauseWalkState &s = context.clause;
    s.pendingPrefix[0] = 0;
    s.pendingPreposition[0] = 0;
    s.groupBuffer.count = 0;
    s.invertedBuffer.count = 0;
    s.headCode = ZeroCode();
}

namespace {

constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

bool IsTimeNounLetter(char c) {
    // The zero test is needed because strchr also finds the string's terminator, so an empty
    // letter would count as a match.
    return c != 0 && std::strchr(platform::oem866("aбъ1югd2ry").data(), c) != nullptr;
}

// Sets a slot's text, cut at 86 characters.
void SetSlotText(SynthesisWorkArea &area, int slot, const std::string &text) {
    auto &target = area.texts[slot];
    const std::size_t n = std::min(text.size(), target.size() - 1);
    std::memcpy(target.data(), text.data(), n);
    target[n] = 0;
}

// Advances the write position to the next slot; false at the work area's end.
bool Advance(ClauseWalkState &s) {
    // The position is raised before writing, so it names the last slot written, and the first slot
    // that can be filled from position 0 is 1.
    if (s.writePosition >= kLastWorkSlot || s.writePosition < 0)
        return false;
    ++s.writePosition;
    return true;
}

// The parts every writer writes: end position, text (after the pending
// prefix when prefixed), the code tail and, when allPairs, all triples.
void WriteEntry(SynthesisContext &context, const ClauseBufferEntry &entry, bool prefixed,
                bool allPairs) {
    ClauseWalkState &s = context.clause;
    SynthesisWorkArea &area = *context.workArea;
    const int slot = s.writePosition;
    area.positions[slot] = entry.endPosition;
    std::string text = entry.text.data();
    // The prefix is used up by the first prefixed entry. With an empty group buffer that is the
    // last entry of the inverted one; the participle phrase leaves the prefix pending.
    if (prefixed && s.pendingPrefix[0] != 0) {
        text = std::string(s.pendingPrefix.data()) + text;
        s.pendingPrefix[0] = 0;
    }
    SetSlotText(area, slot, text);
    area.codes[slot][rupair::SlotByte(rupair::kCodeClassCharacter)] = entry.codeTail[0];
    area.codes[slot][rupair::SlotByte(rupair::kCodeQuote)] = entry.codeTail[1];
    area.codes[slot][rupair::SlotByte(rupair::kCodeCaseMark)] = entry.codeTail[2];
    if (allPairs)
        for (int v = 0; v < kSlotTriples; ++v)
            area.pairs[slot][v] = {entry.variants[v][0], entry.variants[v][1],
                                   entry.variants[v][2]};
}

void AppendComma(SynthesisContext &context, int slot) {
    char comma[] = ",";
    AppendWordToGroups(context, slot, comma, kFixedParadigm, 0);
}

// Takes entry 1 each time until the buffer is empty. At the write limit the entries not yet
// written stay in the buffer with their count.
void WriteGroupBuffer(SynthesisContext &context) {
    ClauseWalkState &s = context.clause;
    SynthesisWorkArea &area = *context.workArea;
    const SynthesisFlexTables &flex = Tables().flex;
    const bool timeNoun = IsTimeNounLetter(s.headCode[rupair::ru::noun::kKind]);
    ClauseBuffer &group = s.groupBuffer;
    while (group.count > 0) {
        if (!Advance(s))
            return;
        const ClauseBufferEntry &entry = group.entries[1];
        const int slot = s.writePosition;
        WriteEntry(context, entry, true, false);
        const bool article = std::strcmp(entry.text.data(), "th#") == 0;
        // Chooses the form of "th#": 2 for a plural head or for paradigm Bound(15) + 24, otherwise
        // 1. A 'p' head does not count as plural when the inverted buffer's entry 1 has paradigm
        // Bound(15) + 19 in its triple 1.
        const bool pluralHead = s.headCode[rupair::ru::noun::kGender] == 'p' &&
                                s.invertedBuffer.entries[1].variants[1][1] != flex.Bound(15) + 19;
        for (int v = 1; v < kSlotTriples; ++v) {
            area.pairs[slot][v].paradigm = entry.variants[v][1];
            if (!article)
                area.pairs[slot][v].form = entry.variants[v][2];
            else
                area.pairs[slot][v].form =
                    pluralHead || entry.variants[v][1] == flex.Bound(15) + 24 ? 2 : 1;
        }
        FilterGroupsByMarker(context, timeNoun ? 1 : 0, L(platform::oem866("т")[0]), slot);
        FilterGroupsByMarker(context, 1, '!', slot);
        FilterGroupsByMarker(context, 0, L(platform::oem866("м")[0]), slot);
        SelectVariantsByParadigm(context, slot, flex.Bound(16),
                                 static_cast<std::int16_t>(flex.Bound(16) + 28), '1');
        if ((entry.classLetter == 'h' || entry.featureLetter == 'h') && slot > 0 &&
            area.codes[slot - 1][rupair::SlotByte(rupair::ru::kAttributive)] ==
                L(platform::oem866("б")[0]) &&
            area.codes[slot - 1][rupair::SlotByte(rupair::kCodeClass)] == 'd' &&
            area.codes[slot - 1][2] == 'x')
            SetSlotText(area, slot, std::string("than ") + area.texts[slot].data());
        // Closes the gap at the front: with three entries, 2 moves to 1 and 3 to 2, and the count
        // becomes 2. Since entry refers to entries[1], this must come after its last use.
        for (int k = 1; k < group.count; ++k)
            group.entries[k] = group.entries[k + 1];
        group.Touch(group.count - 1);
        --group.count;
    }
}

// Writes the inverted buffer backwards; false when the write limit stopped it.
bool WriteInvertedBuffer(SynthesisContext &context) {
    ClauseWalkState &s = context.clause;
    SynthesisWorkArea &area = *context.workArea;
    // Entries buffered as A, B, C come out as C, B, A. The count is left for the caller to clear,
    // and an empty buffer returns true even at the write limit.
    for (int i = s.invertedBuffer.count; i >= 1; --i) {
        if (!Advance(s))
            return false;
        WriteEntry(context, s.invertedBuffer.entries[i], true, true);
        // Only the slot loses its '1' mark; the buffered entry keeps it.
        if (area.codes[s.writePosition][rupair::SlotByte(rupair::kCodeCaseMark)] == '1' &&
            s.writePosition > 0)
            area.codes[s.writePosition][rupair::SlotByte(rupair::kCodeCaseMark)] = ' ';
    }
    return true;
}

void WriteParticiplePhrase(SynthesisContext &context) {
    ClauseWalkState &s = context.clause;
    SynthesisWorkArea &area = *context.workArea;
    const SynthesisFlexTables &flex = Tables().flex;
    ClauseBuffer &phrase = s.participleBuffer;
    // Goes on the slot before the phrase, so it must run before the first Advance.
    AppendComma(context, s.writePosition);
    const char *relativeWord = "";
    int relativeSlot = 0;
    bool firstParticiple = true;
    for (int i = 1; i <= phrase.count; ++i) {
        // Stopping here skips the relative word, the closing comma and the clearing of the phrase.
        if (!Advance(s))
            return;
        ClauseBufferEntry &entry = phrase.entries[i];
        const int slot = s.writePosition;
        if (entry.codeTail[2] == '1') {
            entry.codeTail[2] = ' ';
            phrase.Touch(i);
        }
        WriteEntry(context, entry, false, true);
        SelectVariantsByParadigm(context, slot, flex.Bound(16),
                                 static_cast<std::int16_t>(flex.Bound(16) + 28), ' ');
        // A participle behind its noun has its relative clause already ("who ha&read#", built
        // when the phrase was opened): a second one would stand in front of it.
        const std::string_view written(entry.text.data());
        const bool relativeBuilt = written.starts_with("who ") || written.starts_with("which ");
        if (entry.featureLetter == 'w' && entry.classLetter == 's' && firstParticiple &&
            !relativeBuilt) {
            relativeWord = s.clauseCode[4] == 'p' ? "who " : "which ";
            const bool afterAdverb = i >= 2 && phrase.entries[i - 1].classLetter == 'd';
            const bool afterAdverbAndConjunction = i >= 4 &&
                                                   phrase.entries[i - 3].classLetter == 'd' &&
                                                   phrase.entries[i - 2].classLetter == 'c';
            // Entries fill consecutive slots, so slot - 1 holds entry i - 1. With an adverb in
            // slot 7 and the participle in slot 8, the relative word goes to slot 7. The lower
            // limits on i keep the look back at entry 1 or later.
            relativeSlot = afterAdverb || afterAdverbAndConjunction ? slot - 1 : slot;
            // This form goes to the participle's own slot, even when "ha" is put on the slot
            // before it.
            area.pairs[slot][1].form = 4;
            PrependWord(context, relativeSlot, "ha", static_cast<std::int16_t>(flex.Bound(17) + 30),
                        s.clauseCode[rupair::ru::noun::kEnglishNumber] == 'p' ? 1 : 2);
            // An article mark of 't' is kept; any other becomes 'z'.
            if (s.clauseArticle != 't')
                s.clauseArticle = 'z';
        }
        // Tested after the entry has been handled, so the first participle still qualifies.
        // Classes such as 'd' and 'c' leave the flag set, which lets an adverb stand before it.
        if (entry.classLetter == 's' || entry.classLetter == 'e' || entry.classLetter == 'a')
            firstParticiple = false;
    }
    // Added after "ha" so that "who " or "which " stands in front of it. Slot 0 means that no
    // relative word was chosen.
    if (relativeSlot >= 1 && relativeSlot <= kLastWorkSlot && relativeWord[0] != 0)
        SetSlotText(area, relativeSlot,
                    std::string(relativeWord) + area.texts[relativeSlot].data());
    const int wp = s.writePosition;
    // The blank stands in when there is no next slot to read; as it is no punctuation mark, the
    // closing comma is then added.
    const char nextClass =
        wp + 1 <= kLastWorkSlot ? area.codes[wp + 1][rupair::SlotByte(rupair::kCodeClass)] : ' ';
    // A next item of class '.' already closes the phrase, so no comma is added, unless the write
    // position has reached the item count. The zero test keeps strchr from matching the
    // terminator.
    if (wp >= context.itemCount || nextClass == 0 || std::strchr(".,:;!?", nextClass) == nullptr)
        AppendComma(context, wp);
    s.phraseContinues = 0;
    phrase.count = 0;
}

} // namespace

void FlushClauseBuffers(SynthesisContext &context) {
    if (context.workArea == nullptr)
        return;
    ClauseWalkState &s = context.clause;
    WriteGroupBuffer(context);
    // Both counts are cleared only when the inverted buffer was written to its end; at the write
    // limit they stay as they are. The participle phrase is tried in either case.
    if (WriteInvertedBuffer(context)) {
        s.invertedBuffer.count = 0;
        s.groupBuffer.count = 0;
    }
    if (s.participleBuffer.count > 0)
        WriteParticiplePhrase(context);
}

} // namespace regenmod
