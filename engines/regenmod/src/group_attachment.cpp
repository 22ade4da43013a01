/*
 * Joins noun groups to the word, participle or preposition before them and gives them their
 * English preposition and article. The steps share the walk state in context.clause: item
 * positions, the group's code in clauseCode, and the case a participle still governs. A case digit
 * is tested against the group's case and gender letters, and the digit that agrees picks the word
 * put before the group's text. StartParticiplePhrase resets the phrase fields and buffers the
 * first items, so it has to run before AddPhraseObject adds objects to the same buffer. The other
 * steps edit slot texts in place, and AttachGenitiveGroup also updates or adds order entries.
 */
#include "group_attachment.h"

#include "agreement_tables.h"
#include "case_resolution.h"
#include "clause_buffers.h"
#include "clause_items.h"
#include "item_services.h"
#include "module_tables.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"

#include <cstring>
#include <string>

namespace regenmod {

namespace {

// The cast through unsigned and back keeps the byte, so a code page 866 letter above 127 compares
// equal to the char stored in a slot code.
constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

// Case letters that stand for a plural-forming case set.
constexpr auto kPluralCaseLetters = platform::oem866("люsid");
// A noun with one of these case letters is made plural when it is the object of a governed case
// '4'.
constexpr auto kMassCaseLetters = platform::oem866("лbю");
// Letters at position 5 of a time or place noun that takes "in".
constexpr auto kTimePlaceLetters = platform::oem866("гd2w");
// Values at code position 7 that give a noun in case '5' a plain "in" or "of" instead of the word
// its governor asks for.
constexpr auto kPlaceMarks = platform::oem866("пu");

// Paradigm numbers are compared with offsets from these bounds, so the comparisons follow the
// module's flex table instead of fixed numbers.
std::int16_t Bound(int n) {
    return Tables().flex.Bound(n);
}

// Callers pass a case digit as x, '0' as p, and an item's case and gender letters as y and z. A
// nonzero result counts as agreement.
int Agree(char x, char p, char y, char z, int mode) {
    return CodeLettersAgree(x, p, y, z, mode);
}

// Puts word in front of an editable slot's text (or a buffer entry's text).
void PrefixWord(const std::string &word, std::span<char> text, char *mark) {
    if (text.empty())
        return;
    // The zeroed copy takes at most one byte less than its size, so a longer word is cut and still
    // ends in a zero.
    ClauseText copy{};
    word.copy(copy.data(), copy.size() - 1);
    PrefixWordToItem(copy.data(), text, mark);
}

void PrefixWordToSlot(SynthesisContext &context, int slot, const std::string &word) {
    char scratch = ' ';
    PrefixWord(word, EditableText(context, slot), CapitalMarkPtr(context, slot, scratch));
}

// The article is chosen from the code passed in, not from the slot's own code. A change to the
// article letter in that code therefore has to be made before this call.
void ArticleForSlot(SynthesisContext &context, const ClauseCode30 &code, int slot) {
    std::span<char> text = EditableText(context, slot);
    if (text.empty())
        return;
    char scratch = ' ';
    const auto code31 = Code31(code);
    ChooseArticle(code31.data(), slot, text, CapitalMarkPtr(context, slot, scratch));
}

// The buffer starts zeroed, so the result is an empty string when no preposition is written into
// it.
std::string CaseWord(char caseDigit, char letter) {
    ClauseText text{};
    PrepositionForCase(caseDigit, letter, text);
    return text.data();
}

void SetLastEntryItem(SynthesisContext &context) {
    if (HasLastEntry(context))
        context.orderItems[context.orderLength] = context.clause.writePosition;
}

// Order codes sit one place further on than clause codes: position 6 of a clause code is index 7
// of the order code.
void SetLastEntryPos(SynthesisContext &context, int pos, char value) {
    if (HasLastEntry(context))
        context.orderCodes[context.orderLength][pos + 1] = value;
}

// The article '*' means that nothing was decided and leaves the code alone. For a code that
// already holds 't', article 'z' replaces it when keepDefinite is false and is ignored when it is
// true.
void SetArticleUnlessOpen(ClauseCode30 &code, char article, bool keepDefinite) {
    if (article != '*' && !(keepDefinite && code[rupair::ru::noun::kArticle] == 't'))
        code[rupair::ru::noun::kArticle] = article;
}

bool IsHMarked(const SynthesisContext &context, int slot) {
    return SlotCodeAt(context, slot, rupair::ru::kKind) == 'h' ||
           SlotCodeAt(context, slot, rupair::kCodeClass) == 'h';
}

bool IsClass(const SynthesisContext &context, int slot, const char *classes) {
    const char c = SlotCodeAt(context, slot, rupair::kCodeClass);
    // strchr also finds the closing zero of the set, so without the test against 0 a slot with no
    // class would belong to every set.
    return c != 0 && std::strchr(classes, c) != nullptr;
}

// Used on the letter of a governed preposition, where both values mean that the word names none.
bool IsBlankOrZero(char c) {
    return c == '0' || c == ' ';
}

// Rebuilds the preposition text of slot target from the text of slot source
// less its last character, with the English preposition of letter when it
// has one.
void RebuildPreposition(SynthesisContext &context, int source, int target, char letter) {
    ClauseText &scratch = context.clause.prepositionScratch;
    std::string text = SlotText(context, source);
    // Item texts end in '#'. It is taken off so that the lookup works on the bare word, and put
    // back when the slot is written.
    if (!text.empty())
        text.pop_back();
    // The scratch text is shared through the walk state, so it is cleared first; otherwise the
    // tail of a longer earlier word would remain behind a shorter one.
    scratch.fill(0);
    text.copy(scratch.data(), scratch.size() - 1);
    PrepositionTextForLetter(letter, scratch);
    SetSlotTextCut(context, target, std::string(scratch.data()) + "#");
}

// The time and place preposition for the noun whose positions are given,
// into text; 1 when a specific one was chosen, 0 leaves text as it was.
struct PrepositionQuery {
    char nounPos5;
    char nounClass;
    // The pointer members lead to the caller's own letters, so the choice of a preposition can
    // also change the noun's case or article, not just the text.
    char *nounCase;
    char nounGender;
    char *prepositionLetter;
    char *prepositionCase;
    char *nounArticle;
    char beforePreposition8;
    int firstItemSlot;
    char nounPos2;
    char nounPos26;
    int nextSlot;
    std::span<char> secondText;
    int lastItem;
    std::span<char> text;
};

int AskTimePlacePreposition(SynthesisContext &context, const PrepositionQuery &q) {
    // With no room for a text the answer is 0, the same as when no specific preposition is found,
    // so callers go on to their own rules.
    if (q.text.empty())
        return 0;
    auto firstCode = SlotCode31(context, q.firstItemSlot);
    auto nextCode = SlotCode31(context, q.nextSlot);
    // A writable second text is passed in either case: the caller's, or this zeroed one, whose
    // content is dropped on return.
    ClauseText secondScratch{};
    std::span<char> second = q.secondText.empty() ? std::span<char>(secondScratch) : q.secondText;
    return ChoosePreposition(context, q.nounPos5, q.nounClass, q.nounCase, q.nounGender,
                             q.prepositionLetter, q.prepositionCase, q.nounArticle,
                             q.beforePreposition8, firstCode.data(), q.nounPos2, q.nounPos26,
                             nextCode.data(), second, q.lastItem, q.text);
}

} // namespace

// Attaches the group that starts at groupStartItem. The tests run in a fixed order, and each
// earlier case returns: a place in case '5', a governor still open in scratchCode, a group that
// does not agree with case '2', and last the genitive group. A group that fits nothing before it
// is pushed as an order entry of its own; the others stay with the last entry.
void AttachGenitiveGroup(SynthesisContext &context, std::int16_t) {
    ClauseWalkState &s = context.clause;
    ClauseCode30 &cl = s.clauseCode;
    ClauseCode30 &sc = s.scratchCode;
    const int g = s.groupStartItem;
    // The article goes in first and the word in front of it, which gives "of the house"; the other
    // order would give "the of house".
    auto attach = [&](const std::string &word) {
        ArticleForSlot(context, cl, g);
        PrefixWordToSlot(context, g, word);
        SetLastEntryItem(context);
    };
    // Copying the group's code to scratchCode makes this group the one whose governor, at position
    // 6, later steps read.
    auto standAlone = [&]() {
        if (s.participleItem != 0)
            cl[13] = s.participleEndClass;
        sc = cl;
    };
    // Instrumental of a place: "in" after a place, else "of".
    if (cl[1] == '5' && InSet(cl[7], kPlaceMarks.data())) {
        SetArticleUnlessOpen(cl, s.clauseArticle, false);
        attach(SlotCodeAt(context, g - 1, 7) == 'u' ? "in" : "of");
        s.emittedGroupEnd = s.lastItem;
        return;
    }
    // A value other than '0' means that the word before still governs a case which this group may
    // fill.
    if (sc[6] != '0') {
        s.emittedGroupEnd = s.lastItem;
        context.caseGovernor = GovernedCaseOf(sc[6], 'n');
        const char governor = context.caseGovernor;
        // The group fits neither the governed case nor case '2', so it is not the object of that
        // word and gets its own order entry.
        if (Agree(governor, '0', cl[1], cl[3], 2) == 0 && Agree('2', '0', cl[1], cl[3], 2) == 0) {
            SetArticleUnlessOpen(cl, s.clauseArticle, true);
            standAlone();
            // Set after scratchCode took its copy, so the carried mark goes into clauseCode and
            // the pushed entry but not into scratchCode.
            cl[26] = s.carriedMark26;
            PushOrderedItem(context, s.writePosition, Code31(cl).data());
            return;
        }
        SetArticleUnlessOpen(cl, s.clauseArticle, false);
        if (s.participleItem != 0)
            SetLastEntryPos(context, 13, s.participleEndClass);
        ArticleForSlot(context, cl, g);
        // Cases '5' and '3' take the word that belongs to the governor letter. After them, 'h' at
        // position 5 gives "of" for "pair" and nothing for other words. What is left gets "of",
        // except that governor letter '2' leaves the object bare.
        std::string word;
        if (governor == '5' && Agree('5', '0', cl[1], cl[3], 2) != 0)
            word = CaseWord('5', sc[6]);
        else if (governor == '3' && Agree('3', '0', cl[1], cl[3], 2) != 0)
            word = CaseWord('3', sc[6]);
        else if (sc[5] == 'h')
            word = std::strcmp(SlotText(context, s.subnetworkStart), "pair#") == 0 ? "of" : "";
        else
            word = sc[6] == '2' ? "" : "of";
        PrefixWordToSlot(context, g, word);
        SetLastEntryItem(context);
        // The governor is used up in both places, the order entry and scratchCode, so that a
        // second group is not taken as its object too.
        SetLastEntryPos(context, 6, '0');
        sc[6] = '0';
        return;
    }
    if (Agree('2', '0', cl[1], cl[3], 1) == 0) {
        s.emittedGroupEnd = s.lastItem;
        // This group stays with the last entry although it does not agree with case '2'. It stands
        // bare when the item before it has 'u' at position 7 and '5' as its feature letter, and
        // takes "of" after any other item.
        if (cl[7] == 'u' && IsHMarked(context, g) && CaseLettersCompatible('4', cl[1], 4) != 0) {
            if (s.participleItem != 0)
                SetLastEntryPos(context, 13, s.participleEndClass);
            SetArticleUnlessOpen(cl, s.clauseArticle, true);
            const bool bare = SlotCodeAt(context, g - 1, 7) == 'u' &&
                              SlotCodeAt(context, g - 1, rupair::kCodeFeature) == '5';
            attach(bare ? "" : "of");
            return;
        }
        SetArticleUnlessOpen(cl, s.clauseArticle, false);
        // Has to come before the push, because it writes the participle's class to position 13 of
        // the code that is pushed.
        standAlone();
        PushOrderedItem(context, s.writePosition, Code31(cl).data());
        return;
    }
    // A genitive group: "of" and its article, unless a gerund before it
    // makes it definite.
    SetArticleUnlessOpen(cl, s.clauseArticle, true);
    if (s.participleItem != 0)
        SetLastEntryPos(context, 13, s.participleEndClass);
    ArticleForSlot(context, cl, g);
    // The end of the group emitted before this one. It is read here because emittedGroupEnd is
    // moved on to the present group below.
    const int e = s.emittedGroupEnd;
    const std::string gerund = SlotText(context, e);
    const bool oneWord = gerund.find_first_of(" &") == std::string::npos;
    // "reading#" passes. The length is tested first because size() - 4 would wrap round for a
    // shorter text and compare would throw.
    const bool endsIng = gerund.size() >= 4 && gerund.compare(gerund.size() - 4, 4, "ing#") == 0;
    bool definite = false;
    if (oneWord && endsIng && SlotCodeAt(context, e, 7) == 'a') {
        // A preposition before the gerund counts when it has 'g' at position 4, is "during", or
        // has '2' at position 6.
        const bool afterPreposition = SlotCodeAt(context, e - 1, rupair::kCodeClass) == 'p' &&
                                      (SlotCodeAt(context, e - 1, 4) == 'g' ||
                                       std::strcmp(SlotText(context, e - 1), "during#") == 0 ||
                                       SlotCodeAt(context, e - 1, 6) == '2');
        bool afterVerbGroup = false;
        // The gerund follows a verb group when the entry of the last mark points at the slot just
        // before it. The count must lie between 1 and kVerbGroupMarks - 1 and the entry inside
        // orderItems, or the arrays would be read out of range.
        const int marks = context.verbGroupMarkCount;
        if (e > 0 && marks > 0 && marks < kVerbGroupMarks &&
            Agree('4', '0', SlotCodeAt(context, e, rupair::ru::kCase),
                  SlotCodeAt(context, e, rupair::ru::kGender), 4) != 0) {
            const int entry = context.verbGroupMarks[marks];
            afterVerbGroup =
                entry >= 0 && entry < kOrderEntries && context.orderItems[entry] == e - 1;
        }
        definite = e == 0 || afterPreposition ||
                   SlotCodeAt(context, e - 1, rupair::kCodeClass) == L(platform::oem866("щ")[0]) ||
                   afterVerbGroup;
    }
    if (definite) {
        if (SlotCodeAt(context, e - 1, 3) == L(platform::oem866("д")[0]))
            SetSlotTextCut(context, e, "before#");
        // The definite article is recorded in scratchCode and in the last order entry, and this
        // group gets no "of".
        sc[10] = 't';
        SetLastEntryPos(context, 10, 't');
    } else {
        PrefixWordToSlot(context, g, "of");
    }
    s.emittedGroupEnd = s.lastItem;
    SetLastEntryItem(context);
}

// Opens a participle phrase at p. When a phrase is already being collected, p goes to groupBuffer
// and the phrase is marked as continuing, with its state untouched. Otherwise the state is reset
// and participleBuffer is filled in sentence order, with p as the last item.
void StartParticiplePhrase(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    if (SlotCodeAt(context, p, 5) == 'w' && s.clauseArticle != 't')
        s.clauseArticle = 'z';
    if (s.participleBuffer.count > 0) {
        BufferClauseItem(context, p, s.groupBuffer);
        s.phraseContinues = 1;
        return;
    }
    // Start values that AddPhraseObject relies on: head 0 means that no preposition opens the
    // phrase, '*' that no article is imposed, and count 0 that no noun has come yet.
    s.phraseHeadItem = 0;
    s.phraseArticle = '*';
    s.phraseArticleCount = 0;
    s.phraseCase = GovernedCaseOf(SlotCodeAt(context, p, rupair::ru::kGovernment),
                                  SlotCodeAt(context, p, rupair::kCodeClass));
    // After a numeral the case, gender and governor already set stay in force; only without one
    // does the participle supply its own.
    if (s.afterNumeral == '0') {
        s.headCode[rupair::ru::noun::kCase] = SlotCodeAt(context, p, rupair::kCodeFeature);
        s.headCode[rupair::ru::noun::kGender] = SlotCodeAt(context, p, rupair::ru::kGender);
        const char governs = SlotCodeAt(context, p, rupair::ru::kGovernment);
        // Governor letter '6' is stored as '0', which reads as no governed case.
        context.governorLetter = governs == '6' ? '0' : governs;
    }
    context.caseGovernor =
        ResolveGovernedCase(context, SlotCodeAt(context, p, rupair::kCodeFeature));
    if (s.afterNumeral == '0') {
        // With no governed case, or with words already waiting in groupBuffer, the participle's
        // own case letter is used instead.
        if (context.caseGovernor == '0' || s.groupBuffer.count > 0)
            context.caseGovernor = SlotCodeAt(context, p, rupair::kCodeFeature);
        s.requiredGender = SlotCodeAt(context, p, rupair::ru::kGender);
    }
    std::int16_t before = static_cast<std::int16_t>(p - 1);
    if (SlotCodeAt(context, before, rupair::kCodeClass) == 'd' &&
        SlotCodeAt(context, before, rupair::ru::kAttributive) == L(platform::oem866("б")[0])) {
        // The last entry of groupBuffer is given up because the word moves to participleBuffer;
        // otherwise it would stand in both.
        if (s.groupBuffer.count > 0)
            --s.groupBuffer.count;
        BufferClauseItem(context, before, s.participleBuffer);
    }
    if (SlotCodeAt(context, before, rupair::kCodeClass) == 'c' && s.groupBuffer.count > 0) {
        // Moves the waiting words in order: with p = 7 and a count of 2, slots 5 and 6. This
        // relies on the entries of groupBuffer being the slots directly before p.
        for (int k = p - s.groupBuffer.count; k < p; ++k) {
            std::int16_t slot = static_cast<std::int16_t>(k);
            BufferClauseItem(context, slot, s.participleBuffer);
        }
        s.groupBuffer.count = 0;
    }
    BufferClauseItem(context, p, s.participleBuffer);
}

// Turns a participle into a relative clause inside its own slot, taking number and person from the
// head noun just before bookmarkItem. Each step puts its word in front, so the text is built from
// right to left: "invited" becomes "are invited" and then "who are invited" for a plural head with
// 'p' at position 4.
void BuildRelativeClause(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    const int participle = s.participleItem;
    const int head = s.bookmarkItem - 1;
    s.lastItem = static_cast<std::int16_t>(p - 1);
    s.participleEndClass = SlotCodeAt(context, p, rupair::kCodeClass);
    int words = 0;
    if (participle >= 1) {
        words = CharPos('&', SlotText(context, participle));
        SelectVariantsByParadigm(context, participle, Bound(16),
                                 static_cast<std::int16_t>(Bound(16) + 28), ' ');
    }
    if (participle >= 1 && IsEditableItem(context, participle)) {
        const char pos5 = SlotCodeAt(context, participle, 5);
        const char cls = SlotCodeAt(context, participle, rupair::kCodeClass);
        const std::int16_t paradigm = FirstParadigm(context, participle);
        // Three kinds are rewritten: class 's' with 'w' at position 5, a text with '&' in it, and
        // a word of the fixed paradigm. Any other participle keeps its text.
        if ((pos5 == 'w' && cls == 's') || words > 0 ||
            (words == 0 && paradigm == kFixedParadigm)) {
            const bool plural = SlotCodeAt(context, head, rupair::ru::noun::kEnglishNumber) == 'p';
            const std::string relative = SlotCodeAt(context, head, 4) == 'p' ? "who " : "which ";
            if (pos5 == 'w') {
                // The bounds themselves are excluded: if Bound(16) were 100, paradigms 101 to 127
                // would take "been". Outside that range, and for a class other than 'e', the first
                // variant is set to form 4 instead.
                if ((paradigm > Bound(16) && paradigm < Bound(16) + 28) || cls == 'e')
                    SetSlotTextCut(context, participle,
                                   std::string("been ") + SlotText(context, participle));
                else
                    context.workArea->pairs[participle][1].form = 4;
                // Comes after "been" so that it ends up in front of it. Only the stem is given;
                // form 1 for a plural head or 2 for any other, with the paradigm number, settles
                // the ending.
                PrependWord(context, participle, "ha", static_cast<std::int16_t>(Bound(17) + 30),
                            plural ? 1 : 2);
                if (s.clauseArticle != 't')
                    s.clauseArticle = 'z';
            } else {
                // One of "ds0" at position 5 gives the present tense, any other letter the past.
                const char *be =
                    InSet(pos5, "ds0") ? (plural ? "are " : "is ") : (plural ? "were " : "was ");
                SetSlotTextCut(context, participle,
                               std::string(be) + SlotText(context, participle));
            }
            SetSlotTextCut(context, participle, relative + SlotText(context, participle));
        }
    }
    // The bookmark slot is cut down to its end mark whether or not the participle was rewritten.
    SetSlotTextCut(context, s.bookmarkItem, "#");
}

// Adds item p to the phrase in participleBuffer and sees to its preposition. When no preposition
// opens the phrase, a word is chosen from the case the participle governs; when one does, its
// buffered text is reworked instead. What is left of the word goes back to pendingPreposition for
// the next call.
void AddPhraseObject(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    const int head = s.phraseHeadItem;
    const char governs = context.governorLetter;
    const char c1 = SlotCodeAt(context, p, rupair::kCodeFeature);
    const char c3 = SlotCodeAt(context, p, rupair::ru::kGender);
    std::string preposition = s.pendingPreposition.data();
    // The count stays 0 until a noun comes, so the word is chosen anew for each item up to and
    // including the first noun.
    if (s.phraseArticleCount == 0) {
        if (head == 0) {
            const char phraseCase = s.phraseCase;
            if (phraseCase == '3' && Agree('3', '0', c1, c3, 2) != 0) {
                preposition = CaseWord('3', governs);
            } else if (phraseCase == '5' && Agree('5', '0', c1, c3, 2) != 0) {
                // A time or place noun takes "in" whatever the governor asks for, and the article
                // 'z' unless it is already 't'.
                if (InSet(SlotCodeAt(context, p, rupair::ru::noun::kKind),
                          kTimePlaceLetters.data()) ||
                    InSet(SlotCodeAt(context, p, 7), kPlaceMarks.data())) {
                    preposition = "in";
                    if (SlotCodeAt(context, p, rupair::ru::noun::kArticle) != 't')
                        SetSlotCodeAt(context, p, rupair::ru::noun::kArticle, 'z');
                } else {
                    preposition = CaseWord('5', governs);
                }
            } else if (phraseCase == '4' && Agree('4', '0', c1, c3, 2) != 0) {
                preposition = CaseWord('4', governs);
                if (InSet(c1, kMassCaseLetters.data()))
                    MakeItemPlural(context, p);
            } else if (phraseCase == '2' && Agree('2', '0', c1, c3, 2) != 0) {
                preposition = CaseWord('2', governs);
            } else {
                // No governed case fits, so the item's own case decides. '5' is tried before '3',
                // so an item that agrees with both gets "by"; one that agrees with neither stays
                // bare.
                preposition = Agree('5', '0', c1, c3, 2) != 0   ? "by"
                              : Agree('3', '0', c1, c3, 2) != 0 ? "to"
                                                                : "";
            }
        } else {
            preposition.clear();
        }
    }
    ClauseBuffer &phrase = s.participleBuffer;
    // The rewrite of the phrase's preposition by the time and place rules.
    auto rewrite = [&]() {
        // phraseCount is used as the index of the entry that holds the preposition's text. Entries
        // count from 1, so 0 names none.
        if (s.phraseCount < 1 || s.phraseCount > kClauseBufferEntries)
            return;
        std::span<char> text(phrase.entries[s.phraseCount].text);
        phrase.Touch(s.phraseCount);
        char s1 = ' ', s2 = ' ', s3 = ' ', s4 = ' ';
        PrepositionQuery q{SlotCodeAt(context, p, rupair::ru::noun::kKind),
                           SlotCodeAt(context, p, rupair::kCodeClass),
                           SlotCodePtr(context, p, rupair::ru::noun::kCase, s1),
                           SlotCodeAt(context, p, rupair::ru::kGender),
                           SlotCodePtr(context, head, rupair::ru::preposition::kIdentity, s2),
                           SlotCodePtr(context, head, rupair::ru::preposition::kCase, s3),
                           SlotCodePtr(context, p, rupair::ru::noun::kArticle, s4),
                           SlotCodeAt(context, head - 1, rupair::ru::kPreposition),
                           head + 1,
                           ' ',
                           ' ',
                           p + 1,
                           {},
                           p,
                           text};
        if (AskTimePlacePreposition(context, q) != 0)
            return;
        const char before8 = SlotCodeAt(context, head - 1, rupair::ru::kPreposition);
        // The word before the preposition names the one it governs. Only when that is the very
        // preposition standing here is the text replaced by the English one which that word asks
        // for.
        if (head > 1 && IsClass(context, head - 1, "sae") && !IsBlankOrZero(before8) &&
            before8 == SlotCodeAt(context, head, rupair::ru::preposition::kIdentity)) {
            ClauseText &scratch = s.prepositionScratch;
            std::string own = SlotText(context, head);
            if (!own.empty())
                own.pop_back();
            scratch.fill(0);
            own.copy(scratch.data(), scratch.size() - 1);
            PrepositionTextForLetter(
                SlotCodeAt(context, head - 1, rupair::ru::adjective::kPrepositionEnglish), scratch);
            const std::string rebuilt = std::string(scratch.data()) + "#";
            // The copy is cut one short of the entry's size, so the closing zero still falls
            // inside it.
            const std::size_t n = std::min(rebuilt.size(), text.size() - 1);
            std::memcpy(text.data(), rebuilt.data(), n);
            text[n] = 0;
        }
    };
    auto prefixEntry = [&](int entry) {
        if (entry < 1 || entry > phrase.count)
            return;
        // codeTail[2] is passed where a slot would pass its capital mark, so the word is prefixed
        // by the same routine for both.
        PrefixWord(preposition, phrase.entries[entry].text, &phrase.entries[entry].codeTail[2]);
        phrase.Touch(entry);
    };
    if (SlotCodeAt(context, p, rupair::kCodeClass) == 'n') {
        if (s.phraseArticleCount == 0) {
            s.phraseGender = '0';
            // The noun is not buffered yet, so its index is one past the present count: with 2
            // entries held it will be entry 3.
            s.phraseArticleCount = static_cast<std::int16_t>(phrase.count + 1);
        }
        char caseLetter = c1;
        std::int16_t failure = 0;
        ResolveCaseAndGender(context, s.phraseCase, c1, c3, caseLetter, s.phraseGender, failure);
        SetSlotCodeAt(context, p, rupair::kCodeFeature, caseLetter);
        // The letter is read again because the resolved one has just been stored; the letter from
        // before the call could give the wrong number.
        if (InSet(SlotCodeAt(context, p, rupair::kCodeFeature), kPluralCaseLetters.data()) &&
            s.phraseGender == 'p')
            MakeItemPlural(context, p);
        if (head != 0) {
            rewrite();
            if (SlotCodeAt(context, head, rupair::ru::kGovernment) == '4' &&
                InSet(SlotCodeAt(context, p, rupair::kCodeFeature), kPluralCaseLetters.data()))
                MakeItemPlural(context, p);
        }
        // Buffered after the changes to number and case, because the entry has a text of its own
        // which later edits of the slot do not reach.
        BufferClauseItem(context, p, phrase);
        if (IsEditableItem(context, p)) {
            char number = '0', gender = '0';
            // Number and gender are read from the final text, after any plural was formed, so that
            // the article below is chosen for the form that will be printed.
            NumberLetterOfText(SlotText(context, p), context.workArea->pairs[p], &number, &gender);
            SetSlotCodeAt(context, p, rupair::ru::noun::kEnglishNumber, number);
            SetSlotCodeAt(context, p, rupair::ru::noun::kEnglishGender, gender);
        }
        if (s.phraseArticle != '*')
            SetSlotCodeAt(context, p, rupair::ru::noun::kArticle, s.phraseArticle);
        const int entry = s.phraseArticleCount;
        if (entry >= 1 && entry <= phrase.count) {
            const auto code = SlotCode31(context, p);
            ChooseArticle(code.data(), p, phrase.entries[entry].text,
                          &phrase.entries[entry].codeTail[2]);
            phrase.Touch(entry);
        }
        prefixEntry(entry);
        // The noun has taken the word. Clearing it leaves pendingPreposition empty, so the items
        // after the noun do not repeat it.
        preposition.clear();
    } else {
        // For this case letter the phrase's case settles the paradigm groups: one of "yar5" drops
        // the special ones, one of "tf3" prefers them, and any other case leaves the item alone.
        // It is done before the item is buffered.
        if (c1 == L(platform::oem866("ж")[0])) {
            if (InSet(s.phraseCase, "yar5")) {
                DropSpecialParadigmGroups(context, p);
                SetSlotCodeAt(context, p, rupair::ru::kGender, 'k');
            } else if (InSet(s.phraseCase, "tf3")) {
                PreferSpecialParadigmGroups(context, p);
                SetSlotCodeAt(context, p, rupair::ru::kGender, 'm');
            }
        }
        BufferClauseItem(context, p, phrase);
        if (head != 0)
            rewrite();
        // The count now names the entry just added, so the word goes before this item.
        prefixEntry(phrase.count);
    }
    // Cleared in full first, so that a shorter word is not followed by the end of the last one and
    // a zero remains at the end.
    s.pendingPreposition.fill(0);
    preposition.copy(s.pendingPreposition.data(), s.pendingPreposition.size() - 1);
}

// Attaches the object group at clauseStart to its participle. Without a preposition before the
// group, the first case that fits supplies a word to put in front. With one, the group gets no
// word of its own and the text of that preposition, in slot n - 1, is reworked. The article
// follows from clauseCode, so every change to that code comes earlier.
void AttachParticipleObject(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    ClauseCode30 &cl = s.clauseCode;
    const int n = s.clauseStart;
    const int participle = s.participleItem;
    const char governs = SlotCodeAt(context, participle, rupair::ru::kGovernment);
    // A reference, so writing '0' uses up the governed case in the walk state and a second object
    // of the same participle is not governed again.
    char &governed = s.participleGovernedCase;
    std::string word;
    const bool afterPreposition = SlotCodeAt(context, n - 1, rupair::kCodeClass) == 'p';
    auto agree = [&](char caseDigit) { return Agree(caseDigit, '0', cl[1], cl[3], 2) != 0; };
    if (!afterPreposition) {
        if (agree('5')) {
            if (InSet(cl[7], kPlaceMarks.data())) {
                word = "in";
            } else if (InSet(cl[5], kTimePlaceLetters.data())) {
                if (cl[10] != 't')
                    cl[10] = 'z';
                // Letter 'd' is translated as "afternoon" and goes with "in"; letter '2' takes
                // "at". A 't' at position 26 leaves the noun without a word.
                if (cl[5] == 'd')
                    SetItemTranslation(context, n, kFixedParadigm, 0, "afternoon");
                if (cl[26] != 't')
                    word = cl[5] == '2' ? "at" : "in";
            } else {
                word = CaseWord('5', governs);
                if (governed == '5')
                    governed = '0';
            }
        } else {
            // An adverb at p blocks the governed cases '3' and '2', but not '4'.
            const bool adverb = SlotCodeAt(context, p, rupair::kCodeClass) == 'd';
            if (governed == '3' && agree('3') && !adverb) {
                word = CaseWord('3', governs);
                governed = '0';
            } else if (governed == '4' && agree('4')) {
                word = CaseWord('4', governs);
                governed = '0';
                if (InSet(cl[1], kMassCaseLetters.data())) {
                    cl[3] = 'p';
                    // The group's English number follows its noun's, so that the article
                    // chosen below is that of a plural ("reading books", not "a books").
                    if (FirstParadigm(context, n) != Bound(15) + 19)
                        cl[rupair::ru::noun::kEnglishNumber] = 'p';
                    MakeItemPlural(context, static_cast<std::int16_t>(n));
                }
            } else if (governed == '2' && agree('2') && !adverb) {
                word = CaseWord('2', governs);
                governed = '0';
            } else {
                // Nothing governed fits, so the group's own case decides, with '2' before '3': a
                // group that agrees with both gets "of".
                word = agree('2') ? "of" : agree('3') ? "to" : agree('5') ? "by" : "";
            }
        }
    }
    // A pending article replaces the group's own unless that is already 't'. It is set before the
    // query below, which is given the address of this letter.
    if (s.pendingArticle != '*' && cl[10] != 't')
        cl[10] = s.pendingArticle;
    if (afterPreposition) {
        char s1 = ' ', s2 = ' ';
        PrepositionQuery q{cl[5],
                           cl[0],
                           &cl[1],
                           cl[3],
                           SlotCodePtr(context, n - 1, 3, s1),
                           SlotCodePtr(context, n - 1, 6, s2),
                           &cl[10],
                           SlotCodeAt(context, n - 2, rupair::ru::kPreposition),
                           n,
                           cl[2],
                           cl[26],
                           p + 1,
                           EditableText(context, p + 1),
                           p,
                           EditableText(context, n - 1)};
        if (AskTimePlacePreposition(context, q) == 0) {
            const char before8 = SlotCodeAt(context, n - 2, rupair::ru::kPreposition);
            const char prep3 = SlotCodeAt(context, n - 1, rupair::ru::preposition::kIdentity);
            // The word in slot n - 2 is asked first whether it governs this preposition. The
            // participle is asked only when that slot is out of reach, has another class, or names
            // no preposition.
            if (n < 3 || !IsClass(context, n - 2, "nsae") || IsBlankOrZero(before8)) {
                const char own8 = SlotCodeAt(context, participle, rupair::ru::kPreposition);
                // When the participle itself is in slot n - 2 it has just been asked, so it is not
                // tried again.
                if (participle != n - 2 && !IsBlankOrZero(own8) && prep3 == own8)
                    RebuildPreposition(context, n - 1, n - 1, SlotCodeAt(context, participle, 9));
            } else if (before8 == prep3) {
                RebuildPreposition(context, n - 1, n - 1, SlotCodeAt(context, n - 2, 9));
            }
        }
        // A preposition with '4' as its government and a plural-forming case letter make the group
        // plural. The English number letter is left as it was for paradigm Bound(15) + 19.
        if (SlotCodeAt(context, n - 1, rupair::ru::kGovernment) == '4' &&
            InSet(SlotCodeAt(context, n, rupair::kCodeFeature), kPluralCaseLetters.data())) {
            cl[3] = 'p';
            if (FirstParadigm(context, n) != Bound(15) + 19)
                cl[11] = 'p';
            MakeItemPlural(context, static_cast<std::int16_t>(n));
        }
    }
    // Applies only when p comes right after the group's start, as with n = 4 and p = 5. The word
    // is cleared because "at home" already holds its preposition.
    if (p == n + 1 && word == "of" && !IsClass(context, n - 1, "ps") &&
        SlotCodeAt(context, n, 5) == L(platform::oem866("л")[0])) {
        SetItemTranslation(context, n, kFixedParadigm, 0, "at home");
        cl[10] = 't';
        word.clear();
    }
    ArticleForSlot(context, cl, n);
    // After a preposition or an item of class 'c' the group takes no word in front.
    if (!IsClass(context, n - 1, "pc"))
        PrefixWordToSlot(context, n, word);
}

// Does for a relative clause what AttachParticipleObject does for a phrase, but works on the slot
// at writePosition and chooses no article. Without a preposition before that slot a word is
// prefixed; with one, the preposition's text is reworked.
void AttachRelativeObject(SynthesisContext &context, std::int16_t p) {
    ClauseWalkState &s = context.clause;
    ClauseCode30 &cl = s.clauseCode;
    const int w = s.writePosition;
    const int start = s.clauseStart;
    const int participle = s.participleItem;
    const char governs = SlotCodeAt(context, participle, rupair::ru::kGovernment);
    if (SlotCodeAt(context, w - 1, rupair::kCodeClass) != 'p') {
        std::string word;
        auto agree = [&](char caseDigit, int mode) {
            return Agree(caseDigit, '0', cl[1], cl[3], mode) != 0;
        };
        // The first case that fits wins. A governed '4' and a plain '2' share the word for case
        // '4' and use up the governed case. Case '3' is tried twice: in mode 3 it takes the
        // governor's word, and in mode 2, as the last resort, "to".
        if (agree('5', 5)) {
            word = CaseWord('5', governs);
        } else if (agree('3', 3)) {
            word = CaseWord('3', governs);
        } else if ((s.participleGovernedCase == '4' && agree('4', 2)) || agree('2', 2)) {
            word = CaseWord('4', governs);
            s.participleGovernedCase = '0';
        } else if (agree('3', 2)) {
            word = "to";
        }
        if (SlotCodeAt(context, w - 1, rupair::kCodeClass) != 'c')
            PrefixWordToSlot(context, w, word);
        return;
    }
    char s1 = ' ', s2 = ' ';
    PrepositionQuery q{cl[5],
                       cl[0],
                       &cl[1],
                       cl[3],
                       SlotCodePtr(context, w - 1, 3, s1),
                       SlotCodePtr(context, start - 1, 6, s2),
                       &cl[10],
                       SlotCodeAt(context, start - 2, rupair::ru::kPreposition),
                       start,
                       cl[2],
                       cl[26],
                       p + 1,
                       EditableText(context, p + 1),
                       p,
                       EditableText(context, w - 1)};
    // A specific time or place preposition is already in the text, so the rules of the governing
    // word are not applied on top of it.
    if (AskTimePlacePreposition(context, q) != 0)
        return;
    const char prep3 = SlotCodeAt(context, w - 1, rupair::ru::preposition::kIdentity);
    // The nearer word has the first say, and the participle is asked only if that word names no
    // preposition. In both cases the text changes only when the preposition named is the one
    // standing here; position 9 of the same word gives its English letter.
    if (w < 3 || !IsClass(context, w - 2, "nsae") ||
        IsBlankOrZero(SlotCodeAt(context, start - 2, rupair::ru::kPreposition))) {
        const char own8 = SlotCodeAt(context, participle, rupair::ru::kPreposition);
        if (participle != start - 2 && !IsBlankOrZero(own8) && own8 == prep3)
            RebuildPreposition(context, start - 1, start - 1, SlotCodeAt(context, participle, 9));
    } else if (SlotCodeAt(context, w - 2, rupair::ru::kPreposition) == prep3) {
        RebuildPreposition(context, start - 1, start - 1, SlotCodeAt(context, w - 2, 9));
    }
}

} // namespace regenmod
