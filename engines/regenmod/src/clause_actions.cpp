/*
 * Executes the numbered actions of a walk over a clause's items, which gathers words into noun
 * groups and emits them in English order. RunClauseAction takes the current item p and an action
 * number, and the handlers move p forward, or back when a reading is given up. Words wait in the
 * group, participle and inverted buffers while the head code collects case, gender, number and
 * article; flushing or emitting then writes them out at the write position. This state lives in
 * context.clause, and the current governor sits beside it in the context. Many actions depend on
 * flags left by earlier ones, such as afterNumeral, numeralSeen, participleItem and the bookmark,
 * so their order matters.
 */
#include "clause_actions.h"

#include "agreement_tables.h"
#include "case_resolution.h"
#include "clause_buffers.h"
#include "clause_items.h"
#include "group_attachment.h"
#include "item_services.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <cstring>
#include <string>

namespace regenmod {

namespace {

using Result = ClauseActionResult;

constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

// Letters of a preceding government code after which a numeral's noun in
// the accusative stands in the dative, and those after which it stands in
// the instrumental.
constexpr auto kDativeAfterNumeral = platform::oem866("?щюwi");
// These two lists hold the letters that GovernedCaseOf maps to '3' and '5'; a change in one place
// needs the same change in the other.
constexpr auto kInstrumentalAfterNumeral = platform::oem866("bлмпцqv8r");
// Case letters of the word after a numeral that leave its own case open.
constexpr auto kOpenNumeralCases = platform::oem866("2люигпkбяrs");

char At(const SynthesisContext &context, int item, int pos) {
    return SlotCodeAt(context, item, pos);
}

void Advance(std::int16_t &p, int by = 1) {
    p = static_cast<std::int16_t>(p + by);
}

bool TakesE8Inversion(const SynthesisContext &context, int item) {
    // The decision rests on the item before this one. For an item without a predecessor the lookup
    // yields a blank and the answer is false.
    return At(context, item - 1, 7) == L(platform::oem866("ш")[0]) &&
           At(context, item - 1, rupair::ru::kGender) != 'p';
}

// Puts the pending prefix in front of the item's text.
void TakePrefix(SynthesisContext &context, int item) {
    ClauseWalkState &s = context.clause;
    if (s.pendingPrefix[0] == 0)
        return;
    SetSlotTextCut(context, item, std::string(s.pendingPrefix.data()) + SlotText(context, item));
    // Emptying the prefix makes sure it is attached to one item only.
    s.pendingPrefix[0] = 0;
}

void TakeHeadCase(SynthesisContext &context, int item) {
    context.clause.headCode[rupair::ru::noun::kCase] = At(context, item, rupair::ru::kCase);
    context.clause.headCode[rupair::ru::noun::kGender] = At(context, item, rupair::ru::kGender);
}

void SetGovernorFromItem(SynthesisContext &context, int item) {
    // A governor set earlier, for instance by a preposition, stands for the first word of the
    // group. Once words are buffered, the latest word's case takes over as the requirement for the
    // next one. The gender always follows the item.
    if (context.caseGovernor == '0' || context.clause.groupBuffer.count > 0)
        context.caseGovernor = At(context, item, rupair::ru::kCase);
    context.clause.requiredGender = At(context, item, rupair::ru::kGender);
}

void ApplyClauseArticle(ClauseWalkState &s) {
    // The mark '*' means that no article was found and must not reach the code. A 't' already in
    // the code is never weakened.
    if (s.clauseArticle != '*' && s.clauseCode[rupair::ru::noun::kArticle] != 't')
        s.clauseCode[rupair::ru::noun::kArticle] = s.clauseArticle;
}

void TakeHeadArticle(SynthesisContext &context, int item) {
    ClauseWalkState &s = context.clause;
    // Once the head is marked 't', later words cannot change its article. The pending article is
    // only raised to 't' here, never lowered.
    if (s.headCode[rupair::ru::noun::kArticle] == 't')
        return;
    if (At(context, item, 4) == 't')
        s.pendingArticle = 't';
    s.headCode[rupair::ru::noun::kArticle] = At(context, item, 4);
}

// The participle-count items from p on go into the group buffer.
void MovePhraseIntoGroup(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    // The buffer supplies just the count, and the items are taken from their slots again. So p
    // must stand on the phrase's first item at the start, and it ends behind the last one.
    for (int k = 0; k < s.participleBuffer.count; ++k) {
        BufferClauseItem(context, p, s.groupBuffer);
        Advance(p);
    }
}

void EmitGroup(SynthesisContext &context) {
    ClauseWalkState &s = context.clause;
    // Action 11 resumes the walk from this position.
    s.emittedGroupEnd = s.lastItem;
    // The copy is made before the case is resolved. It supplies the unresolved letters just below,
    // and later StartGroup and TestParticiple read it as the code of the preceding group.
    s.scratchCode = s.clauseCode;
    // The agreement letters come from TestParticiple, and '0' in both means no participle
    // constrained the group. They act as the current case while the group's own letter serves as
    // governor and as item letter, so a group whose case is a digit keeps that digit.
    if (s.agreementCase != '0' || s.agreementGender != '0') {
        std::int16_t failure = 0;
        ResolveCaseAndGender(context, s.scratchCode[rupair::ru::kCase],
                             s.scratchCode[rupair::ru::kCase], s.scratchCode[rupair::ru::kGender],
                             s.agreementCase, s.agreementGender, failure);
        if (failure == 0) {
            s.clauseCode[rupair::ru::kCase] = s.agreementCase;
            s.clauseCode[rupair::ru::kGender] = s.agreementGender;
            const int head = s.governedHeadItem;
            // A plural found through the participle has to reach the head noun too, whose form may
            // have been singular until now. MakeItemPlural may leave the English number alone,
            // hence the number is read back before it is copied into both codes.
            if (s.agreementGender == 'p' && At(context, head, rupair::kCodeClass) == 'n') {
                MakeItemPlural(context, static_cast<std::int16_t>(head));
                s.scratchCode[rupair::ru::kGender] = 'p';
                if (At(context, head, rupair::ru::noun::kEnglishNumber) == 'p')
                    s.clauseCode[rupair::ru::noun::kEnglishNumber] =
                        s.scratchCode[rupair::ru::noun::kEnglishNumber] = 'p';
            }
        }
    }
    ApplyClauseArticle(s);
    if (s.participleItem != 0)
        s.clauseCode[13] = s.participleEndClass;
    if (s.firstItemMark == 'u')
        s.clauseCode[5] = 'u';
    s.clauseCode[26] = s.carriedMark26;
    s.clauseCode[25] = s.carriedMark25;
    PushOrderedItem(context, s.writePosition, Code31(s.clauseCode).data());
    // This comes after the push, so it affects the words that follow: action 3 passes
    // clauseArticle on as the pending article.
    if (s.clauseCode[5] == 'h')
        s.clauseArticle = 't';
}

// Resets what belongs to a single group, so that the agreement letters, participle or marks of the
// last group cannot leak into this one. scratchCode is deliberately left alone, because its mark
// is needed below.
void StartGroup(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    s.groupStartItem = p;
    ResetClauseGroup(context);
    s.clauseCode = ZeroCode();
    s.participleItem = 0;
    s.participleEndClass = ' ';
    s.phraseArticle = '*';
    s.participleGovernedCase = '0';
    s.phraseArticleCount = 0;
    s.phraseCase = '0';
    s.phraseContinues = 0;
    s.agreementCase = s.agreementGender = '0';
    s.governedHeadItem = 0;
    s.numeralSeen = 0;
    s.carriedMark26 = s.carriedMark25 = '0';
    // scratchCode still describes the previous group. If its mark is one of these three, the new
    // group counts as definite whatever its own first word says.
    const char mark = s.scratchCode[5];
    s.clauseArticle = mark == 'h' || mark == '~' || mark == '&' ? 't' : TakeArticleMark(context, p);
    s.pendingArticle = s.clauseArticle;
    // Writers step the position forward before they store, so p - 1 makes the first word land in
    // slot p.
    s.writePosition = static_cast<std::int16_t>(p - 1);
}

// Writes item p straight into the slot after the write position.
void WriteItemThrough(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    if (s.writePosition >= kLastWorkSlot || s.writePosition < 0)
        return;
    // The position moves on even if the checks below then refuse the copy.
    ++s.writePosition;
    const int slot = s.writePosition;
    if (!IsEditableItem(context, slot) || p < 0 || p > kLastWorkSlot)
        return;
    SynthesisWorkArea &area = *context.workArea;
    area.positions[slot] = area.positions[p];
    area.texts[slot] = area.texts[p];
    area.pairs[slot] = area.pairs[p];
    // Taken by value because slot and p may be the same slot, and the writes below must not change
    // what is still to be read.
    const auto code = area.codes[p];
    area.codes[slot][rupair::SlotByte(rupair::kCodeClassCharacter)] =
        code[rupair::SlotByte(rupair::kCodeClass)];
    area.codes[slot][rupair::SlotByte(rupair::kCodeQuote)] =
        code[rupair::SlotByte(rupair::kCodeFeature)];
    // Index 3 is a raw byte, which SlotCodeAt would address as position 2. Apart from these three
    // bytes the target slot keeps its old code.
    area.codes[slot][rupair::SlotByte(rupair::kCodeCaseMark)] = code[3];
}

void CloseWithItem(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    // Unless something before it was definite, the closing item leaves the pending article at 'z'.
    if (s.pendingArticle != 't')
        s.pendingArticle = 'z';
    // With an inversion or an open participle phrase the item joins the buffers and goes out with
    // them. Otherwise the waiting words are flushed first, because WriteItemThrough appends at the
    // write position and the item has to follow them.
    if (TakesE8Inversion(context, p) || s.participleBuffer.count > 0) {
        BufferClauseItem(context, p, s.invertedBuffer);
        FlushClauseBuffers(context);
        s.invertedBuffer.count = 0;
    } else {
        FlushClauseBuffers(context);
        WriteItemThrough(context, p);
    }
    s.lastItem = p;
    Advance(p);
}

// Settles case, gender and number of a group's noun and stores them in the head code. A preceding
// numeral is dealt with first, because it can rewrite the noun's slot, from which the later steps
// read. The walk position p is not moved.
void TakeHeadNoun(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    s.lastHeadItem = p;
    // An article mark collected from the words before the noun is moved onto the noun itself.
    if (s.headCode[rupair::ru::noun::kArticle] == 'u' ||
        s.headCode[rupair::ru::noun::kArticle] == 't')
        SetSlotCodeAt(context, p, rupair::ru::noun::kArticle,
                      s.headCode[rupair::ru::noun::kArticle]);
    if (s.numeralSeen == 1) {
        // A noun in cases '3' to '6', or in the genitive plural, shows the case of the whole
        // group, unless the head is already 'v', which rules out the genitive.
        const char c = At(context, p, rupair::ru::kCase);
        if ((c >= '3' && c <= '6') || (c == '2' && At(context, p, rupair::ru::kGender) == 'p' &&
                                       s.headCode[rupair::ru::noun::kCase] != 'v')) {
            s.headCode[rupair::ru::noun::kCase] = c;
        } else {
            // Otherwise the noun's form comes from the numeral and says nothing about the group's
            // case. The group gets 'v', or '2' if its surroundings are genitive, and the noun
            // turns plural: a genitive singular after "two" with no genitive around it becomes
            // 'v', plural.
            const int start = s.subnetworkStart;
            char letter = 'v';
            const bool genitiveBefore =
                start >= 2 && InSet(At(context, start - 1, rupair::ru::kGovernment), "2r");
            if (genitiveBefore || InSet(At(context, start, rupair::ru::kCase), "2g"))
                letter = '2';
            else if (At(context, start, rupair::ru::kCase) == L(platform::oem866("п")[0]) &&
                     At(context, start, rupair::ru::kGender) == 'p')
                letter = c == L(platform::oem866("г")[0]) ? c : '2';
            SetSlotCodeAt(context, p, rupair::ru::kCase, letter);
            s.headCode[rupair::ru::noun::kCase] = At(context, p, rupair::ru::kCase);
            MakeItemPlural(context, p);
        }
    }
    // Copied after the numeral step, so that it includes the case and plural marks just written to
    // the slot.
    const ClauseCode30 own = SlotCode30(context, p);
    if (s.afterNumeral == '0') {
        // Local copies are passed because ResolveCaseAndGender can alter the gender before it
        // reports a failure.
        char caseLetter = s.headCode[rupair::ru::noun::kCase];
        char gender = s.headCode[rupair::ru::noun::kGender];
        std::int16_t failure = 0;
        ResolveCaseAndGender(context, context.caseGovernor, own[1], own[3], caseLetter, gender,
                             failure);
        if (failure != 0) {
            // The combined case is used only if no participle is open or the group already holds
            // words. In the other two situations the noun keeps its own code.
            s.headCode = own;
        } else if (s.participleItem == 0 || s.groupBuffer.count > 0) {
            s.headCode = own;
            s.headCode[rupair::ru::noun::kCase] = caseLetter;
            s.headCode[rupair::ru::noun::kGender] = gender;
        } else {
            s.headCode = own;
        }
        if (s.headCode[rupair::ru::noun::kGender] == 'p')
            MakeItemPlural(context, p);
    } else {
        s.afterNumeral = '0';
        // After a numeral the head's case was fixed earlier; the noun may replace it with its own
        // letter only where the two are compatible.
        if (CaseLettersCompatible(s.headCode[rupair::ru::noun::kCase], own[1], 1) != 0)
            s.headCode[rupair::ru::noun::kCase] = own[1];
        // These values are saved because the whole head code is replaced by the noun's next. Case,
        // gender and a definite article come from the numeral's side, the rest from the noun.
        const char c1 = s.headCode[rupair::ru::noun::kCase];
        const char c3 = s.headCode[rupair::ru::noun::kGender];
        const bool definite = s.headCode[rupair::ru::noun::kArticle] == 't';
        s.headCode = SlotCode30(context, p);
        s.headCode[rupair::ru::noun::kCase] = c1;
        s.headCode[rupair::ru::noun::kGender] = c3;
        if (definite)
            s.headCode[rupair::ru::noun::kArticle] = 't';
    }
    // A noun of this kind keeps form 1 after a numeral. This must follow the calls of
    // MakeItemPlural, which would set form 2 again.
    if (s.numeralSeen == 1 && At(context, p, rupair::ru::kKind) == 'h' &&
        IsEditableItem(context, p))
        context.workArea->pairs[p][1].form = 1;
    s.numeralSeen = 0;
    // English number and gender are derived from the text and triples, so this waits until the
    // forms are final. The result overrides the number letter that MakeItemPlural wrote.
    if (IsEditableItem(context, p)) {
        char number = '0', gender = '0';
        NumberLetterOfText(SlotText(context, p), context.workArea->pairs[p], &number, &gender);
        SetSlotCodeAt(context, p, rupair::ru::noun::kEnglishNumber, number);
        SetSlotCodeAt(context, p, rupair::ru::noun::kEnglishGender, gender);
        s.headCode[rupair::ru::noun::kEnglishNumber] = number;
        s.headCode[rupair::ru::noun::kEnglishGender] = gender;
    }
}

// Decides whether the word at p is a participle describing the noun before the bookmark. If so,
// the walk goes on into the participle's own objects; if not, p returns to the bookmark or a new
// group starts at p.
void TestParticiple(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    const char c1 = At(context, p, rupair::ru::kCase);
    const char c3 = At(context, p, rupair::ru::kGender);
    bool agrees;
    // A first participle may agree with the current group or with the preceding one kept in
    // scratchCode, and it is accepted outright while scratchCode is still empty. Further
    // participles are compared with the first one instead of the noun.
    if (s.participleItem == 0) {
        agrees = CodeLettersAgree(s.clauseCode[rupair::ru::kCase],
                                  s.clauseCode[rupair::ru::kGender], c1, c3, 1) != 0 ||
                 s.scratchCode == ZeroCode() ||
                 (s.scratchCode[rupair::ru::kCase] != '0' &&
                  CodeLettersAgree(s.scratchCode[rupair::ru::kCase],
                                   s.scratchCode[rupair::ru::kGender], c1, c3, 1) != 0);
    } else {
        agrees =
            CodeLettersAgree(At(context, s.participleItem, rupair::ru::kCase),
                             At(context, s.participleItem, rupair::ru::kGender), c1, c3, 1) != 0;
    }
    // A word after the participle that agrees with it is the noun the participle stands before
    // as an attribute, unless it is a noun in the very case the participle governs: then it is
    // the participle's object, whose case and gender are by chance the participle's own
    // («женщину, несущую сумку»).
    const char governed =
        GovernedCaseOf(At(context, p, rupair::ru::kGovernment), At(context, p, rupair::kCodeClass));
    const char nextCase = At(context, p + 1, rupair::ru::kCase);
    const char nextGender = At(context, p + 1, rupair::ru::kGender);
    // A governed case of '0' means the participle takes no object in a known case, so the next
    // noun cannot be excused as its object.
    const bool nextObject = governed != '0' && At(context, p + 1, rupair::kCodeClass) == 'n' &&
                            CodeLettersAgree(governed, '0', nextCase, nextGender, 1) != 0;
    if (agrees && (nextObject || CodeLettersAgree(c1, c3, nextCase, nextGender, 1) == 0)) {
        // The words that follow are now judged by the participle's case. governorLetter receives
        // the resolved digit, not the government letter, so PrepositionForCase finds letter and
        // digit equal for an object in that case and gives no preposition.
        context.caseGovernor = context.governorLetter = s.participleGovernedCase = governed;
        s.requiredGender = '0';
        s.governedHeadItem = s.lastHeadItem;
        // The '0' tests let the first participle set the agreement letters, and later ones in the
        // same group do not overwrite them.
        if (s.agreementCase == '0')
            s.agreementCase = c1;
        if (s.agreementGender == '0')
            s.agreementGender = c3;
        std::int16_t failure = 0;
        ResolveCaseAndGender(context, s.clauseCode[rupair::ru::kCase],
                             s.clauseCode[rupair::ru::kCase], s.clauseCode[rupair::ru::kGender],
                             s.agreementCase, s.agreementGender, failure);
        if (failure == 0) {
            s.clauseCode[rupair::ru::kCase] = s.agreementCase;
            s.clauseCode[rupair::ru::kGender] = s.agreementGender;
            // Action 39 puts the bookmark on the item after the noun, so the described noun is the
            // one before it. It turns plural when the participle shows a plural that its own
            // ambiguous form did not.
            const int head = s.bookmarkItem - 1;
            if (s.agreementGender == 'p' && At(context, head, rupair::kCodeClass) == 'n') {
                MakeItemPlural(context, static_cast<std::int16_t>(head));
                SetSlotCodeAt(context, head, rupair::ru::kGender, 'p');
            }
        }
        s.writePosition = s.participleItem = p;
        Advance(p);
        return;
    }
    // After a word of class 'c' the rejected word begins a group of its own through action 44.
    // Otherwise the walk returns to the bookmark.
    if (At(context, p - 1, rupair::kCodeClass) == 'c')
        RunClauseAction(context, p, 44);
    else
        p = s.bookmarkItem;
}

void TakeNumeral(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    s.pendingArticle = 't';
    // In a run of numerals the first one decides case and governor; the following ones are only
    // buffered, since afterNumeral is already '1'.
    if (s.afterNumeral == '0') {
        const bool hasNext = p + 1 <= context.itemCount;
        const bool nextNounLike = hasNext &&
                                  InSet(At(context, p + 1, rupair::kCodeClass), "nase") &&
                                  At(context, p + 1, rupair::kCodeClass) != 0;
        if (nextNounLike) {
            const char next1 = At(context, p + 1, rupair::ru::kCase);
            // A numeral without a case takes one from the next word. If that word's letter is
            // ambiguous, the governor decides: '2' under a genitive governor, else 'v'. So next
            // letter 'r' with no governor gives 'v', while next letter '5' gives '5'.
            if (At(context, p, rupair::ru::kCase) == '0') {
                if (InSet(next1, kOpenNumeralCases.data())) {
                    const char letter = InSet(context.caseGovernor, "r2") ? '2' : 'v';
                    SetSlotCodeAt(context, p, rupair::ru::kCase, letter);
                    s.headCode[rupair::ru::noun::kCase] = letter;
                } else {
                    SetSlotCodeAt(context, p, rupair::ru::kCase, next1);
                    s.headCode[rupair::ru::noun::kCase] = next1;
                }
            } else if (At(context, p, rupair::ru::kCase) == 'v') {
                s.headCode[rupair::ru::noun::kCase] = 'v';
            } else {
                s.headCode[rupair::ru::noun::kCase] = next1;
            }
        }
        const std::string text = SlotText(context, p);
        // "One" behaves like an adjective: it agrees with its noun, which stays singular. A noun
        // of kind '?' after the numeral is treated in the same way.
        const bool one = text.rfind("one", 0) == 0 || text.rfind("1#", 0) == 0 ||
                         text.rfind("1 (one#", 0) == 0 ||
                         (At(context, p + 1, rupair::kCodeClass) == 'n' &&
                          At(context, p + 1, rupair::ru::kKind) == '?');
        if (one) {
            if (nextNounLike) {
                s.headCode[rupair::ru::noun::kGender] = At(context, p + 1, rupair::ru::kGender);
                context.caseGovernor = At(context, p + 1, rupair::ru::kCase);
                s.requiredGender = s.headCode[rupair::ru::noun::kGender];
            }
        } else {
            // Other numerals make the group plural. In the cases listed the counted noun stands in
            // the genitive, so the governor becomes '2' and the gender is left open; in the
            // remaining cases noun and numeral agree, so head case '5' requires '5'.
            s.headCode[rupair::ru::noun::kGender] = 'p';
            s.requiredGender = 'p';
            if (InSet(s.headCode[rupair::ru::noun::kCase], "0v142")) {
                context.caseGovernor = '2';
                s.requiredGender = '0';
            } else {
                context.caseGovernor = s.headCode[rupair::ru::noun::kCase];
            }
            // This flag makes TakeHeadNoun reinterpret the noun's form and stops actions 30 and 38
            // from resetting the numeral's state.
            s.numeralSeen = 1;
            context.governorLetter = At(context, p, rupair::ru::kGovernment);
        }
    }
    s.lastItem = p;
    // Set last, after the test at the top. While it is '1', actions 6 and 40 leave the head's case
    // to the numeral.
    s.afterNumeral = '1';
    TakePrefix(context, p);
    BufferClauseItem(context, p, s.groupBuffer);
    Advance(p);
}

void CaseAfterNumeral(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    // Only an attributive word or a noun can start the second object this is meant for; for others
    // the governor stays.
    if (At(context, p, rupair::ru::kAttributive) != L(platform::oem866("б")[0]) &&
        At(context, p, rupair::kCodeClass) != 'n')
        return;
    const char before = At(context, p - 1, rupair::ru::kGovernment);
    char next;
    // The first object's case rules itself out for the second. After '4' the letter of the
    // preceding word chooses, so 'q' gives '5', and an unlisted letter gives '3'. After '5' comes
    // '3', and after any other governor '5', unless the preceding code is '6'.
    if (context.caseGovernor == '4') {
        if (InSet(before, kDativeAfterNumeral.data()))
            next = '3';
        else if (InSet(before, kInstrumentalAfterNumeral.data()))
            next = '5';
        else
            next = '3';
    } else if (context.caseGovernor == '5') {
        next = '3';
    } else if (before != '6') {
        next = '5';
    } else {
        return;
    }
    context.caseGovernor = context.governorLetter = s.phraseCase = next;
    s.requiredGender = '0';
}

// Turns the word before p into a definite noun and item p into "of", so that what follows becomes
// its complement. The walk then steps back and meets the word again as a noun.
void Nominalise(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    const int before = p - 1;
    s.numeralSeen = 0;
    FilterGroupsByMarker(context, 1, '!', before);
    FilterGroupsByMarker(context, 0, L(platform::oem866("м")[0]), before);
    SetSlotCodeAt(context, before, rupair::kCodeClass, 'n');
    SetSlotCodeAt(context, before, rupair::ru::noun::kArticle, 't');
    SetSlotCodeAt(context, before, 24, 's');
    // Case letters that only suit the word's former class are replaced by 'v'. The second
    // replacement is skipped after an item of class 'p', and p < 3 means there is no item before
    // the word to ask.
    if (At(context, before, rupair::ru::kCase) == 'x') {
        SetSlotCodeAt(context, before, rupair::ru::kCase, 'v');
    } else if (At(context, before, rupair::ru::kCase) == L(platform::oem866("и")[0]) &&
               (p < 3 || At(context, p - 2, rupair::kCodeClass) != 'p')) {
        SetSlotCodeAt(context, before, rupair::ru::kCase, 'v');
        SetSlotCodeAt(context, before, rupair::ru::kGender, 'm');
    }
    SetSlotCodeAt(context, p, 4, '2');
    SetSlotTextCut(context, p, "of#");
    // Read after the edits above, so the clause code describes the word as a noun.
    s.clauseCode = SlotCode30(context, before);
    Advance(p, -1);
    // The word was already buffered under its old class; taking it out of the count prevents it
    // from appearing twice when it is met again.
    if (s.groupBuffer.count > 0)
        --s.groupBuffer.count;
}

void RelativePronounHead(SynthesisContext &context, std::int16_t &p) {
    ClauseWalkState &s = context.clause;
    if (At(context, p, rupair::ru::kCase) == L(platform::oem866("ж")[0])) {
        // This letter leaves two cases open, and the governor decides: '5' after an
        // instrumental-type governor, otherwise '3'. The paradigm groups are filtered to match, so
        // the English word follows the chosen case.
        if (InSet(context.caseGovernor, "5rya")) {
            DropSpecialParadigmGroups(context, p);
            SetSlotCodeAt(context, p, rupair::ru::kGender, 'k');
            SetSlotCodeAt(context, p, rupair::ru::kCase, '5');
        } else {
            PreferSpecialParadigmGroups(context, p);
            SetSlotCodeAt(context, p, rupair::ru::kCase, '3');
            SetSlotCodeAt(context, p, rupair::ru::kGender, 'm');
        }
    }
    s.lastItem = p;
    // Both codes are copied after the case was settled, so the ambiguous letter does not spread to
    // the clause.
    s.headCode = s.clauseCode = SlotCode30(context, p);
    Advance(p);
    context.governorLetter = '0';
    // The pronoun stays in its place, and the words after it are written behind it.
    if (s.writePosition < kLastWorkSlot)
        ++s.writePosition;
    // A prefix meant for earlier words must not end up on the object attached next; the group is
    // reset only once that object is in place.
    s.pendingPrefix[0] = 0;
    AttachRelativeObject(context, p);
    s.pendingArticle = '*';
    ResetClauseGroup(context);
}

} // namespace

// Dispatches a single action. Most return kContinue with p on the item to examine next; the others
// tell the caller to end the walk or run a further node. An unknown number changes nothing. Some
// handlers call this function again to fall back on another action.
ClauseActionResult RunClauseAction(SynthesisContext &context, std::int16_t &p, int action) {
    if (context.workArea == nullptr)
        return Result::kContinue;
    ClauseWalkState &s = context.clause;
    switch (action) {
    case 1:
        EmitGroup(context);
        break;
    case 2:
        StartGroup(context, p);
        break;
    case 3:
        AttachGenitiveGroup(context, p);
        s.pendingArticle = s.clauseArticle;
        // Keeps the code in step with the attached genitive, because StartGroup and TestParticiple
        // read scratchCode as the group before them.
        s.scratchCode = s.clauseCode;
        break;
    case 6:
        // After a numeral the head's case is already fixed and a further word must not replace it.
        // Otherwise the word also narrows the governor for the words behind it.
        if (s.afterNumeral == '0') {
            TakeHeadCase(context, p);
            if (s.headCode[rupair::ru::noun::kArticle] != 't')
                s.headCode[rupair::ru::noun::kArticle] = At(context, p, rupair::ru::noun::kArticle);
            context.caseGovernor = ResolveGovernedCase(context, At(context, p, rupair::ru::kCase));
        }
        s.lastItem = p;
        if (At(context, p, rupair::kCodeClass) == 'h')
            SetSlotCodeAt(context, p, rupair::ru::noun::kArticle, 't');
        Advance(p);
        break;
    case 7:
        TakeHeadNoun(context, p);
        break;
    case 8:
        StartParticiplePhrase(context, p);
        s.lastItem = p;
        Advance(p);
        break;
    case 9:
        Advance(p);
        break;
    case 11: {
        // The item just after the emitted group is ordered with its own code and the walk ends
        // behind it: a group ending at 4 pushes item 5 and leaves p at 6.
        const int item = s.emittedGroupEnd + 1;
        if (item >= 0 && item <= kLastWorkSlot)
            PushOrderedItem(context, static_cast<std::int16_t>(item),
                            context.workArea->codes[item].data());
        p = static_cast<std::int16_t>(s.emittedGroupEnd + 2);
        return Result::kEndWalk;
    }
    case 12:
        BufferClauseItem(context, p, s.participleBuffer);
        Advance(p);
        break;
    case 14:
        // The clause code is filled only while it is still empty, but the return stack always gets
        // the current head.
        if (s.clauseCode == ZeroCode())
            s.clauseCode = s.headCode;
        if (s.stackDepth >= 0 && s.stackDepth <= kClauseStackLevels)
            s.returnStack[s.stackDepth].savedClauseCode = s.headCode;
        s.lastItem = p;
        break;
    case 24:
        CloseWithItem(context, p);
        break;
    case 25:
        BufferClauseItem(context, p, s.invertedBuffer);
        s.lastItem = p;
        Advance(p);
        // Words after an inverted item are expected in the genitive, with no particular gender.
        context.caseGovernor = '2';
        s.requiredGender = '0';
        context.governorLetter = '0';
        break;
    case 26:
        // A quoted noun, or a quoted item of class '0', is drawn into the inversion before the
        // flush. Any other item stays at p for the next action.
        if (TakesE8Inversion(context, p) && At(context, p, rupair::kCodeQuote) == '"' &&
            (At(context, p, rupair::kCodeClass) == 'n' ||
             At(context, p, rupair::kCodeClass) == '0')) {
            BufferClauseItem(context, p, s.invertedBuffer);
            s.lastItem = p;
            Advance(p);
            if (s.pendingArticle != 't')
                s.pendingArticle = 'z';
        }
        FlushClauseBuffers(context);
        break;
    case 30:
        // The prefix belongs to the current item, so it must be attached before p moves back.
        TakePrefix(context, p);
        if (s.phraseContinues == 0) {
            // Steps back to the first word of the phrase, reads its case, then moves the phrase
            // into the group. With p at 7 and two buffered words p goes to 5 and returns to 7, so
            // the current item itself is not consumed.
            Advance(p, -s.participleBuffer.count);
            if (s.numeralSeen == 0) {
                TakeHeadCase(context, p);
                if (s.headCode[rupair::ru::noun::kArticle] != 't')
                    s.headCode[rupair::ru::noun::kArticle] =
                        At(context, p, rupair::ru::noun::kArticle);
                SetGovernorFromItem(context, p);
                if (At(context, p, 26) == 't')
                    s.carriedMark26 = 't';
                s.afterNumeral = '0';
            }
            MovePhraseIntoGroup(context, p);
            s.participleBuffer.count = 0;
        } else {
            s.phraseContinues = 0;
        }
        break;
    case 32:
        BuildRelativeClause(context, p);
        break;
    case 33:
        TestParticiple(context, p);
        break;
    case 34:
        // Abandons the participle reading: position, write position and head code return to the
        // state kept with the bookmark.
        p = s.bookmarkItem;
        s.writePosition = s.savedWritePosition;
        s.headCode = s.clauseCode;
        s.participleItem = 0;
        s.participleEndClass = ' ';
        break;
    case 35:
        // The governing word's letter is kept unresolved, and ResolveGovernedCase narrows it when
        // the next words show their case. The word keeps its slot, and the new clause starts
        // behind it with empty buffers.
        context.caseGovernor = context.governorLetter = At(context, p, rupair::ru::kGovernment);
        s.requiredGender = '0';
        s.groupBuffer.count = s.invertedBuffer.count = 0;
        s.writePosition = p;
        Advance(p);
        s.clauseStart = p;
        s.pendingArticle = TakeArticleMark(context, p);
        break;
    case 36:
        // Starts a clause at p itself without touching the governor, so the first word may be
        // written back into slot p.
        s.writePosition = static_cast<std::int16_t>(p - 1);
        s.clauseStart = p;
        s.pendingArticle = TakeArticleMark(context, p);
        break;
    case 38:
        // Works like action 30, except that the current item is buffered too and p ends behind it.
        // The governor comes from the head, and only if none is set.
        Advance(p, -s.participleBuffer.count);
        if (s.numeralSeen == 0) {
            if (context.caseGovernor == '0') {
                context.caseGovernor = s.headCode[rupair::ru::noun::kCase];
                s.requiredGender = s.headCode[rupair::ru::noun::kGender];
            }
            s.afterNumeral = '0';
        }
        MovePhraseIntoGroup(context, p);
        // A phrase marked as continuing keeps its buffered count for one more action; the flag is
        // used up here.
        if (s.phraseContinues == 1)
            s.phraseContinues = 0;
        else
            s.participleBuffer.count = 0;
        BufferClauseItem(context, p, s.groupBuffer);
        Advance(p);
        break;
    case 39:
        if (At(context, p, rupair::kCodeClass) == '7' && s.pendingArticle != 't')
            s.pendingArticle = 'z';
        // The count of 1 applies to this flush alone and is cleared again below.
        s.invertedBuffer.count = 1;
        FlushClauseBuffers(context);
        ResetClauseGroup(context);
        s.invertedBuffer.count = 0;
        s.lastItem = static_cast<std::int16_t>(p - 1);
        // Only the first bookmark counts, because actions 33, 34 and 60 return to it. If one is
        // already set, p does not move and the caller has to choose another way forward.
        if (s.bookmarkSet != 1) {
            s.bookmarkSet = 1;
            s.bookmarkItem = p;
            s.savedWritePosition = s.writePosition;
            Advance(p);
        }
        break;
    case 40:
        // The governor is narrowed by this word before SetGovernorFromItem sees it. For the first
        // word of a group the narrowed case therefore stays; for later words the word's own letter
        // replaces it.
        context.caseGovernor = ResolveGovernedCase(context, At(context, p, rupair::ru::kCase));
        if (At(context, p, rupair::kCodeClass) == 'd')
            FilterGroupsByMarker(context, 1, '?', p);
        TakePrefix(context, p);
        // After a numeral the case, article and governor it chose remain in force, and the word is
        // only buffered.
        if (s.afterNumeral == '0') {
            TakeHeadCase(context, p);
            TakeHeadArticle(context, p);
            SetGovernorFromItem(context, p);
            if (At(context, p, 26) == 't')
                s.carriedMark26 = 't';
            if (At(context, p, rupair::ru::noun::kEnglishNumber) == 'q')
                s.carriedMark25 = 'q';
        }
        s.lastItem = p;
        BufferClauseItem(context, p, s.groupBuffer);
        Advance(p);
        break;
    case 41:
        Advance(p, -1);
        break;
    case 42:
        s.lastHeadItem = p;
        s.phraseCase = At(context, p, rupair::ru::kGovernment);
        // A head item other than 0 makes PrepositionForPhrase clear the preposition for the nouns
        // that follow.
        s.phraseHeadItem = p;
        BufferClauseItem(context, p, s.participleBuffer);
        s.phraseCount = s.participleBuffer.count;
        Advance(p);
        break;
    case 43:
        // The object is attached while governorLetter still holds the old letter; then '2' is set
        // for a further noun, which PrepositionForCase renders without a preposition in the
        // genitive.
        AddPhraseObject(context, p);
        s.lastHeadItem = p;
        context.governorLetter = '2';
        Advance(p);
        break;
    case 44:
        // Starts a fresh group at p and lets that word's own case and gender be the requirement. p
        // stays, so the word is still to be taken by a later action.
        s.lastHeadItem = s.clauseStart = p;
        s.writePosition = static_cast<std::int16_t>(p - 1);
        ResetClauseGroup(context);
        context.caseGovernor = At(context, p, rupair::ru::kCase);
        s.requiredGender = At(context, p, rupair::ru::kGender);
        // An article already decided is kept; only '*' lets the word's own mark in.
        if (s.pendingArticle == '*')
            s.pendingArticle = TakeArticleMark(context, p);
        break;
    case 45:
        FlushClauseBuffers(context);
        break;
    case 49:
        // Without an open participle there is nothing to attach. The prefix is cleared before and
        // after, so it neither reaches the object nor survives it.
        if (s.participleItem != 0) {
            s.pendingPrefix[0] = 0;
            AttachParticipleObject(context, p);
            s.pendingArticle = '*';
            s.pendingPrefix[0] = 0;
            ResetClauseGroup(context);
            // With no items left the caller must run node 39 instead of reading on.
            if (s.itemsExhausted == 1)
                return Result::kRunNode39;
        }
        break;
    case 50:
        TakeNumeral(context, p);
        break;
    case 51:
        CaseAfterNumeral(context, p);
        break;
    case 55: {
        const char next = At(context, p + 1, rupair::kCodeClass);
        const bool quantifier = next == 'a' && At(context, p + 1, rupair::ru::kKind) == 'q';
        if (s.bookmarkSet > 0 && s.participleItem != 0 && next != 'j' && !quantifier) {
            // Steps over the item closing a participle phrase and points the last order entry at
            // it, so it still appears in the output order. Before class 'j' or a quantifier
            // nothing is skipped.
            const std::int16_t old = p;
            Advance(p);
            if (HasLastEntry(context))
                context.orderItems[context.orderLength] = old;
        }
        break;
    }
    case 59:
        BufferClauseItem(context, p, s.groupBuffer);
        context.caseGovernor = context.governorLetter = '2';
        s.requiredGender = '0';
        s.lastItem = p;
        Advance(p);
        break;
    case 60:
        // A comma after an open participle confirms the reading; anything else rolls back to the
        // bookmark through action 34.
        if (!(s.participleItem != 0 && At(context, p, rupair::kCodeClass) == ','))
            return RunClauseAction(context, p, 34);
        break;
    case 61:
        Nominalise(context, p);
        break;
    case 62:
        // Gives back the last word: p returns to it and the group forgets it, with a guard so that
        // the count cannot fall below zero.
        p = s.lastItem;
        if (s.groupBuffer.count > 0)
            --s.groupBuffer.count;
        break;
    case 63:
        // Bookmarks do not nest: a second one would overwrite the place to return to, so the walk
        // ends.
        if (s.bookmarkSet != 0)
            return Result::kEndWalk;
        s.clauseCode = SlotCode30(context, s.writePosition - 1);
        s.bookmarkSet = 1;
        s.bookmarkItem = p;
        s.savedWritePosition = s.writePosition;
        Advance(p);
        break;
    case 70:
        RelativePronounHead(context, p);
        break;
    case 71:
        // The preposition must be chosen first, because governorLetter becomes '2' a few lines
        // down and the participle's letter would be lost.
        PrepositionForPhrase(context, p, s.phraseHeadItem, s.pendingPreposition);
        BufferClauseItem(context, p, s.participleBuffer);
        // Only the first noun of the phrase supplies the article. The count is at the same time
        // the sign that this has been done, until StartGroup clears it.
        if (s.phraseArticleCount == 0) {
            s.phraseArticle = TakeArticleMark(context, p);
            s.phraseArticleCount = s.participleBuffer.count;
        }
        s.lastHeadItem = p;
        context.governorLetter = '2';
        Advance(p);
        break;
    case 72:
        // The item at p remains in its own slot, and the clause starts with the next one.
        s.writePosition = p;
        Advance(p);
        s.clauseStart = p;
        break;
    default:
        break;
    }
    return Result::kContinue;
}

char TakeArticleMark(const SynthesisContext &context, int item) {
    const char cls = SlotCodeAt(context, item, rupair::kCodeClass);
    const char mark = SlotCodeAt(context, item, 4);
    const bool adjectiveLike = cls == 'a' || cls == 'e' || cls == 's' ||
                               (cls == 'm' && SlotCodeAt(context, item, rupair::ru::kAttributive) ==
                                                  static_cast<char>(platform::oem866("б")[0]));
    // strchr also finds the terminating zero, so an empty mark has to be excluded first. An
    // explicit mark on an adjective-like word comes before the general signs of definiteness
    // below, and '*' reports that neither was found.
    if (adjectiveLike && mark != 0 && std::strchr("tzabq", mark) != nullptr)
        return mark;
    if (SlotCodeAt(context, item, rupair::ru::kKind) == 'h' || cls == 'h' ||
        SlotCodeAt(context, item, rupair::ru::noun::kArticle) == 't')
        return 't';
    return '*';
}

char TakeFirstItemMark(const SynthesisContext &context, int item) {
    // EmitGroup passes a 'u' in firstItemMark on to position 5 of the group's code; a blank has no
    // effect there.
    return SlotCodeAt(context, item, rupair::kCodeClass) == 'a' &&
                   SlotCodeAt(context, item, 5) == 'u'
               ? 'u'
               : ' ';
}

} // namespace regenmod
