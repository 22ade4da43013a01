/*
 * Turns one noun group of the sentence into French word order and agreement, then agrees the words
 * behind it. ApplyDEntreRules gathers the group's bounds and letters in a GroupRun and passes it
 * through the static steps in a fixed order: articles, premodifier readings, head constructions,
 * numerals, noun order, premodifier order, following words. The items are changed in place, while
 * the head's codes are kept in a copy that goes back near the end, since the reordering can put
 * another word at the head's position. Item moves go through the shared save slots of the transfer
 * state. The caller's group number comes back moved past the groups already dealt with.
 */
#include "clause/noun_group_rules.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/noun_group_articles.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/reading_selection.h"
#include "frame/variant_table.h"
#include "wordclass/verb_group_items.h"

#include <array>
#include <cstring>
#include <string>

namespace efxlat {

using namespace clause_access;

namespace {

// Bounds both the slot numbers that SaveItemToSlot accepts and the distance a noun modifier may
// have from the group's start, so it must not exceed the length of itemSaveSlots.
constexpr int kSaveSlots = 5;
// These markers are char literals because they are compared with char codes: where char is signed
// they are negative, and an int such as 0xFB would not compare equal.
constexpr char kFB = '\xFB';
constexpr char kFE = '\xFE';
constexpr char kED = '\xED';
constexpr char kB1 = '\xB1';
constexpr char kA8 = '\xA8';

// The match is exact and includes the closing «#». An index that Valid refuses gives false, so
// callers may ask about neighbours such as H - 1 without a check of their own.
bool TextIs(const TranslationContext &context, int i, const char *text) {
    return Valid(context, i) && std::strcmp(TextOf(context, i), text) == 0;
}

// The number and gender a group's words agree with: a literal head's own letters (singular
// and masculine unless it says otherwise), else the letters of its noun or pronoun.
void GroupLetters(TranslationContext &context, int H, char &number, char &gender) {
    const SentenceItem *item = Item(context, H);
    // Only the first alternative's paradigm decides whether the head counts as literal.
    if (item != nullptr && item->paradigms[0] == kLiteral) {
        number = At(context, H, 3) == 'm' ? 'm' : 'e';
        gender = At(context, H, 10) == 'f' ? 'f' : 'm';
        return;
    }
    GetAgreementFeatures(context, H, &number, &gender, nullptr, nullptr, nullptr, 0);
}

bool AgreesByOwnTable(const TranslationContext &context, int i) {
    return In(At(context, i, 172), "567C");
}

// A code[1] '8' (a modifier that reads as an adjective) becomes the adjective class "a0",
// its features moved from position 9 on to position 3 on.
void MakeAdjectiveClass(TranslationContext &context, int i, bool keep19) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr || item->code[1] != '8')
        return;
    const char kept = item->code[19];
    // Positions 9 to 26 land on 3 to 20, and the ranges overlap, hence memmove. Old position 25
    // would thus end up in 19, which is why a caller that still needs the old 19 asks for it to be
    // put back.
    std::memmove(item->code + 3, item->code + 9, 18);
    item->code[0] = 'a';
    item->code[1] = '0';
    if (keep19)
        item->code[19] = kept;
}

// The parts of item i whose text begins a pronominal verb (slot 1040, or any slot above 1000
// with all set) take «se» in front; with strip the flag 1000 goes.
void PutSeBeforePronominalParts(TranslationContext &context, int i, bool any, bool strip) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr)
        return;
    feframework::VariantTable table = NewVariantTable();
    LoadVariantTable(table, *item);
    bool changed = false;
    for (int k = 0; k < table.PartCount(); ++k) {
        feframework::VariantTablePart &part = table.parts[k];
        if (part.paradigm == kLiteral)
            continue;
        // With `any` set, every non-literal slot above the flag qualifies, not just 1040.
        // Stripping turns 1040 into 40, a slot that AgreeItemSlots leaves alone, so it has to
        // happen before agreement.
        if (any ? part.formCode > verbgroup::kSlotFlag : part.formCode == 1040) {
            table.InsertPartText(k, "se ", 0);
            if (strip)
                part.formCode = static_cast<std::int16_t>(part.formCode - verbgroup::kSlotFlag);
            changed = true;
        }
    }
    // The table is a working copy; the item keeps its old text and slots unless at least one part
    // was changed.
    if (changed)
        table.Store(item->text, item->paradigms, item->formCodes);
}

// The state the steps hand to each other. The words S..V are the premodifiers and V + 1..H is the
// run of nouns that ends in the English head; V equal to S - 1 means there are no premodifiers.
// ApplyDEntreRules fills the struct by position, so a change in the field order needs the same
// change there.
struct GroupRun {
    TranslationContext &context;
    std::int16_t g;
    int H;
    int V;
    int S;
    int end;
    char number = 'e';
    char gender = 'm';
    // The letters of the first noun modifier (step 2), for the premodifiers moved with it.
    char modifierNumber = '0';
    char modifierGender = '0';
    // The article of the noun modifier's own part (step 2), placed when it moves behind.
    std::string modifierArticle;
    std::string article;
    // Working copy of the head's codes. Steps write number to T[3] and gender to T[10] here
    // instead of into the item, so later steps see the new letters even after another word has
    // taken position H.
    std::array<char, feframework::kCodeAreaSize> T{};

    int Head(int k) const { return HeadOf(context, k); }
    int Groups() const { return GroupCount(context); }
};

// The first noun before the head with 's' in position 4 splits the group, and each part gets its
// own article. With S = 4, H = 6 and such a noun at 4, the modifier's article comes from 4..4 and
// the head's from 5..6. Without one, the whole group yields a single article.
void ChooseArticles(GroupRun &r) {
    TranslationContext &context = r.context;
    for (int i = r.S; i < r.H; ++i) {
        if (Cls(context, i) != 'n' || At(context, i, 4) != 's')
            continue;
        GetAgreementFeatures(context, i, &r.modifierNumber, &r.modifierGender, nullptr, nullptr,
                             nullptr, 0);
        ChooseArticle(context, r.S, i, r.modifierNumber, r.modifierGender, r.modifierArticle);
        // Set before the head's own ChooseArticle call, which may write position 9 itself; an 'X'
        // or 'i' already there is kept.
        if (!In(At(context, r.H, 9), "Xi"))
            Put(context, r.H, 9, 'N');
        ChooseArticle(context, i + 1, r.H, r.number, r.gender, r.article);
        return;
    }
    ChooseArticle(context, r.S, r.H, r.number, r.gender, r.article);
}

// The premodifiers' alternatives, «de» before those that ask for it, and a feature of an
// adjective that a coordination in front cancels.
void MarkPremodifiers(GroupRun &r) {
    TranslationContext &context = r.context;
    // N is the nearest noun to the right of j: the head at first, then each noun the backward walk
    // meets. A modifier in front of a noun modifier is therefore judged by that noun and not by
    // the head.
    int N = r.H;
    for (int j = r.V; j >= r.S; --j) {
        if (CodeStringAt(context, static_cast<std::int16_t>(j))[0] == 'n')
            N = j;
        else
            MarkModifierGroups(context, r.S, j, N);
    }
    for (int j = r.V; j >= r.S; --j) {
        if (In(At(context, j, 19), "u\xED"))
            PrefixItemText(context, j, "de ");
    }
    // The coordination may stand directly before the group or one word further back with a class
    // 'p' word between. It counts only if the last premodifier has 'e' in position 196.
    const bool coordinated = At(context, r.S - 1, 196) == 'c' ||
                             (At(context, r.S - 2, 196) == 'c' && Cls(context, r.S - 1) == 'p');
    if (At(context, r.V, 196) != 'e' || !coordinated)
        return;
    for (int j = r.V; j >= r.S; --j) {
        char *block = FeatureBlockAt(context, static_cast<std::int16_t>(j), 'a');
        if (block != nullptr && block[0] != '\0' && block[1] == 'b')
            block[1] = '0';
    }
}

// «de» after a premodifier that asks for it when no conjunction follows.
void AppendDeToPremodifiers(GroupRun &r) {
    TranslationContext &context = r.context;
    for (int j = r.S; j <= r.V; ++j) {
        // The last j is V, so the word looked at may be the first noun of the head run. The mark
        // becomes '0' once «de» is added, so it is used once.
        if (At(context, j, 19) == '&' && Cls(context, j + 1) != 'c') {
            verbgroup::AppendPartToGroupsIf(context, j, "de", kLiteral, 0, 0);
            Put(context, j, 19, '0');
        }
    }
}

// "something" and its kin: the head takes the letters of what follows it and, for a
// singular, reads «quelque chose».
void SomethingHead(GroupRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = context.transfer;
    const int H = r.H;
    KeepGroupsWithAnyMarker(context, H, "}_", 0);
    t.constructionMark = 1;
    const int X = r.Head(r.g + 2);
    char n = 'e';
    char G = 'm';
    if (Cls(context, X) == 'j') {
        // A class 'j' word two groups on lends no letters; they come from the word before the
        // head, or from the one before a comma. With H = 5 and a comma at 4, word 3 is the source.
        // At the very start, where H is below 2, X itself has to serve.
        const int source = H > 2 && Cls(context, H - 1) == ',' ? H - 2 : (H >= 2 ? H - 1 : X);
        GetAgreementFeatures(context, source, &n, &G, nullptr, nullptr, nullptr, 0);
        if (SentenceItem *item = Item(context, H))
            item->formCodes[0] = AgreeFormSlot(0, item->formCodes[0], n, G, 1);
    } else {
        GetAgreementFeatures(context, X, &n, &G, nullptr, nullptr, nullptr, 0);
    }
    if (At(context, H, 13) == 's' && n == 'e')
        SetItemTranslation(context, H, kLiteral, 0, "quelque chose");
    // A head that is singular by its own code overrides the borrowed number, but only after the
    // text was chosen by the borrowed one.
    if (At(context, H, 3) == 'e')
        n = 'e';
    if (AgreesByOwnTable(context, H))
        ApplyAgreementToItem(context, H, n, G, 1, 0, 0);
    else
        AgreeAllParts(context, H, n, G);
    // Passed on through T so that FollowingWords agrees with the borrowed letters and not with the
    // head's original ones.
    r.T[3] = n;
    r.T[10] = G;
}

// At most one of the three constructions applies, tested in this order. The 'X' put in position 9
// of a later noun is the mark NumeralHead also uses for a noun that takes no article, and it is
// read when that noun's own group is handled.
void HeadConstructions(GroupRun &r) {
    TranslationContext &context = r.context;
    const int H = r.H;
    const int next = r.Head(r.g + 1);
    const int after = r.Head(r.g + 2);
    const bool prepH = Cls(context, next) == 'p' && At(context, next, 4) == 'h';
    if (At(context, H, 6) == 'x' && prepH && Cls(context, after) == 'n' &&
        In(At(context, after, 9), " 0")) {
        Put(context, after, 9, 'X');
    } else if (At(context, H, 7) == '&' && Cls(context, next) == 'n' &&
               At(context, next, 5) != '&') {
        // Changed in the copy only: until the final write-back, steps that read the item still see
        // the head's old letter in position 1.
        r.T[1] = '0';
        verbgroup::AppendPartToGroupsIf(context, H, "de", kLiteral, 0, 0);
        Put(context, next, 9, 'X');
    } else if (At(context, H, 24) == 's' && r.g + 1 < r.Groups()) {
        // SomethingHead reads the head of group g + 2, so that group must exist.
        SomethingHead(r);
    }
}

// A numeral head makes the noun after it take no article and itself plural; «un» before
// «mille» and «cent» says nothing.
void NumeralHead(GroupRun &r) {
    TranslationContext &context = r.context;
    const int H = r.H;
    if (At(context, H, 5) == '&' || At(context, H, 6) == kED || At(context, H, 12) == '&') {
        r.T[1] = '0';
        const int next = r.Head(r.g + 1);
        if (Cls(context, next) == 'n')
            Put(context, next, 9, 'X');
        // Plural if the head is not marked singular itself, or if it has 'q' in position 2 and the
        // word before it is neither singular nor marked '1' in position 4.
        const bool pluralReading =
            At(context, H, 3) != 'e' || (At(context, H, 2) == 'q' && At(context, H - 1, 3) != 'e' &&
                                         At(context, H - 1, 4) != '1');
        const bool countable = !In(At(context, H, 19), " 01") ||
                               (At(context, H, 5) == '&' && At(context, H, 1) == 'g');
        // «mille» is invariable in French and so keeps its form; a following word with '&' in
        // position 5 also holds the plural back.
        if (At(context, H + 1, 5) != '&' && pluralReading && countable &&
            !TextIs(context, H, "mille#")) {
            // Number goes to the copy, the form slot straight to the item, since the slot is not
            // part of the codes that are written back.
            r.T[3] = 'm';
            if (SentenceItem *item = Item(context, H))
                item->formCodes[0] = 2;
        }
    }
    if ((TextIs(context, H, "mille#") || TextIs(context, H, "cent#")) &&
        TextIs(context, H - 1, "un#")) {
        // French says «mille» and «cent» without «un», so the word in front is emptied and a
        // chosen article of the same text is dropped with it.
        SetItemTranslation(context, H - 1, kLiteral, 0, "");
        if (r.article == "un#")
            r.article.clear();
    }
}

// An English compound N1 N2 N3 reads N3 «de» N2 «de» N1: the head noun run is reversed.
void ReverseCompound(GroupRun &r) {
    TranslationContext &context = r.context;
    // Swaps from both ends inward through slot 1. For nouns at 3, 4 and 5, words 3 and 5 change
    // places, 4 stays, and then 4 and 5 get «de». A single noun passes through untouched.
    // Afterwards the head stands at V + 1, no longer at H.
    for (int a = r.V + 1, b = r.H; a < b; ++a, --b) {
        SaveItemToSlot(context, 1, a);
        CopyItem(context, a, b);
        RestoreItemFromSlot(context, 1, b);
    }
    for (int k = r.V + 2; k <= r.H; ++k)
        PrefixItemText(context, k, "de ");
}

// A noun modifier among the premodifiers moves behind the group with the words before it:
// the English "S .. j H" reads "H «de» S .. j".
void MoveNounModifier(GroupRun &r, int j) {
    TranslationContext &context = r.context;
    // The caller guarantees j - S < 5, so the length never exceeds the five slots. With S = 3, j =
    // 4 and H = 6 the length is 2: words 5 and 6 shift down to 3 and 4, and the saved pair goes to
    // 5 and 6.
    const int length = j - r.S + 1;
    for (int k = 0; k < length; ++k)
        SaveItemToSlot(context, k + 1, r.S + k);
    // Runs upward because each target lies below its source; the words overwritten first are
    // already in the slots.
    for (int k = j + 1; k <= r.H; ++k)
        CopyItem(context, k - length, k);
    const int moved = r.H - length + 1;
    const std::int16_t adjectiveBase = Tables().bounds.adjectiveBase;
    // '0' means ChooseArticles found no noun modifier with letters of its own, so the group's
    // letters stand in.
    const char n = r.modifierNumber != '0' ? r.modifierNumber : r.number;
    const char G = r.modifierGender != '0' ? r.modifierGender : r.gender;
    TransferState &t = context.transfer;
    // Covers the words in front of the noun modifier, which PremodifierWalk has not reached yet
    // because it walks backward and returns after this move. They are reduced to adjective
    // readings here and agree with the noun they precede. The noun itself, in the last slot, is
    // restored unchanged after the loop.
    for (int k = 0; k + 1 < length; ++k) {
        SentenceItem *item = Item(context, moved + k);
        if (item == nullptr)
            continue;
        const SentenceItem &saved = t.itemSaveSlots[static_cast<std::size_t>(k)];
        std::memcpy(item->code, saved.code, 30);
        std::memcpy(item->text, saved.text, sizeof item->text);
        // Only adjective paradigms are agreed; literal parts and those at or below the adjective
        // base keep their saved slots.
        for (int p = 0; p < feframework::kRecordPairs; ++p) {
            item->paradigms[p] = saved.paradigms[p];
            item->formCodes[p] =
                saved.paradigms[p] > adjectiveBase && saved.paradigms[p] != kLiteral
                    ? AgreeFormSlot(0, saved.formCodes[p], n, G, 1)
                    : saved.formCodes[p];
        }
        DropNounVariants(context, static_cast<std::int16_t>(moved + k));
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(moved + k));
        MakeAdjectiveClass(context, moved + k, false);
    }
    RestoreItemFromSlot(context, length, r.H);
    // The capital of the sentence's first word stays on the word that now begins it.
    if (r.S == context.clause.clauseStartItem + 1 && In(At(context, moved, 29), "SL1") &&
        !In(At(context, r.S, 29), "SL1")) {
        Put(context, r.S, 29, At(context, moved, 29));
        Put(context, moved, 29, ' ');
    }
    // The article goes in before «de » is prefixed, so that «de » comes in front of an article
    // placed on that word. PlaceNounGroupArticle takes gender before number, the reverse of
    // ChooseArticle; both are chars, so the compiler will not notice a swap.
    PlaceNounGroupArticle(context, moved, r.H, r.modifierGender, r.modifierNumber,
                          r.modifierArticle);
    PrefixItemText(context, moved, "de ");
    PlaceNounGroupArticle(context, r.S, moved - 1, r.gender, r.number, r.article);
}

// The premodifiers before the noun: a noun modifier moves behind it, the others keep their
// adjective readings and agree with the head.
void PremodifierWalk(GroupRun &r) {
    TranslationContext &context = r.context;
    const std::int16_t adjectiveBase = Tables().bounds.adjectiveBase;
    for (int j = r.V; j >= r.S; --j) {
        // A noun further than four words from S does not fit the slots and is treated below like
        // any other premodifier. After a move the walk ends, since the move has dealt with the
        // remaining words and placed both articles.
        if (Cls(context, j) == 'n' && j - r.S < kSaveSlots) {
            MoveNounModifier(r, j);
            return;
        }
        DropNounVariants(context, static_cast<std::int16_t>(j));
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(j));
        if (r.number == 'm' && Cls(context, j) == 's') {
            FilterGroupsByMarker(context, 1, kB1, j);
            // Replaces the article chosen earlier, which works because nothing is placed until the
            // walk is over.
            if (At(context, j, 4) == 'e')
                r.article = "les ";
        }
        MakeAdjectiveClass(context, j, true);
        if (Cls(context, j) == 'h' && AgreesByOwnTable(context, j)) {
            ApplyAgreementToItem(context, j, r.number, r.gender, 1, 0, 0);
            continue;
        }
        // Looks for slot 1040 in the parts up to the first zero paradigm, which ends the list.
        const bool pronominal = [&] {
            const SentenceItem *item = Item(context, j);
            if (item == nullptr)
                return false;
            for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
                if (item->paradigms[k] != kLiteral && item->formCodes[k] == 1040)
                    return true;
            return false;
        }();
        // The flag is left on here, and the agreement loop below skips 1040, so the verb form
        // survives next to its «se».
        if (pronominal)
            PutSeBeforePronominalParts(context, j, false, false);
        SentenceItem *item = Item(context, j);
        if (item == nullptr)
            continue;
        // A class 'h' word that is singular by its own code stays singular even in a plural group.
        const char n = Cls(context, j) == 'h' && At(context, j, 3) == 'e' ? 'e' : r.number;
        for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
            if (item->paradigms[k] != kLiteral && item->paradigms[k] > adjectiveBase &&
                item->formCodes[k] != 40 && item->formCodes[k] != 1040)
                item->formCodes[k] = AgreeFormSlot(0, item->formCodes[k], n, r.gender, 1);
    }
    // Reached only when no noun modifier was moved; the article then covers the whole group in one
    // piece.
    PlaceNounGroupArticle(context, r.S, r.H, r.gender, r.number, r.article);
}

// «la plupart des» before a plural, «de» otherwise.
void QuantifierStart(GroupRun &r) {
    TranslationContext &context = r.context;
    if (Cls(context, r.S) != 'h' || Sub(context, r.S) != 'q')
        return;
    // The number is read from T, which includes a plural set by NumeralHead or a number borrowed
    // by SomethingHead; the group's original number would miss both.
    const bool most = TextIs(context, r.S, "la plupart#") && r.T[3] == 'm';
    PrependWordToGroups(context, r.S + 1, most ? "des" : "de", kLiteral, 0);
}

bool NonVerbMark(const TranslationContext &context, int k) {
    return In(Sub(context, k), "16") && !In(Cls(context, k), "iv");
}
bool PassableAdverb(const TranslationContext &context, int k) {
    return Cls(context, k) == 'd' && At(context, k, 3) != 'l' && At(context, k, 2) != ',';
}

// The participles, gerunds and adjectives after the group agree with its head; the cursor
// follows the groups they belong to.
void FollowingWords(GroupRun &r, std::int16_t &cursor) {
    TranslationContext &context = r.context;
    const int H = r.H;
    const int groups = r.Groups();
    const int nextHead = r.Head(r.g + 1);
    // The words behind the head are examined only if no new noun group follows directly: either
    // this is the last group, or the next head is no noun (except one of sub-class 't'), the head
    // is not of sub-class 'g', and a next head of class 'd' stands right behind it.
    const bool open =
        r.g >= groups ||
        ((Cls(context, nextHead) != 'n' || Sub(context, nextHead) == 't') &&
         Sub(context, H) != 'g' && (Cls(context, nextHead) != 'd' || Cls(context, H + 1) == 'd'));
    if (Cls(context, H) == 'd' || H + 1 > r.end || !open)
        return;
    int L = H + 1;
    // L counts words and cursor counts groups. The cursor moves only when L is the head of the
    // next group, which keeps the two in step over groups of several words.
    const auto follow = [&] {
        if (L == HeadOf(context, cursor + 1))
            ++cursor;
        ++L;
    };
    const auto adverb = [&] {
        if (!PassableAdverb(context, L))
            return;
        if (At(context, L, 4) == 'c' && Cls(context, L + 1) == 'a')
            SetItemTranslation(context, L, kLiteral, 0, "trop");
        follow();
    };
    // The steps below pass the optional words in a fixed order: mark, negation, adverb, mark,
    // comma, adverb, comma. Each moves on only if its word is there. Marks advance L alone and
    // leave the group cursor where it is.
    if (NonVerbMark(context, L))
        ++L;
    if (Cls(context, L) == 'f')
        follow();
    adverb();
    if (NonVerbMark(context, L))
        ++L;
    if (Cls(context, L) == ',')
        follow();
    adverb();
    if (Cls(context, L) == ',')
        follow();
    if (Cls(context, L) == '0' && Sub(context, L) == kA8 && At(context, L, 4) == 's' &&
        L == HeadOf(context, cursor + 1)) {
        SelectMarkedGroup(context, L, kFE, 1, nullptr);
        // From here on the word counts as an adverb, after its marked alternative has been
        // selected.
        Put(context, L, 0, 'd');
        follow();
    }
    const char n = r.T[3];
    const char G = r.T[10];
    const char c = Cls(context, L);
    if (c == 'e' && Sub(context, L) != 'o' && cursor < groups && GCls(context, cursor + 1) != 'n') {
        if (IsMarkerHSubject(context, H) != 0)
            SelectMarkedGroup(context, L, kFB, 1, nullptr);
        else
            verbgroup::ResolveGroupMarkers(context, L, ' ', true);
        // AgreeItemSlots also advances the cursor. In a coordination the extra step below is for
        // the conjunction: from cursor 2, the first participle gives 3, the conjunction 4 and the
        // second participle 5.
        AgreeItemSlots(context, cursor, L, n, G, 1);
        if (Cls(context, L + 1) == 'a' && (At(context, L, 17) != '0' || At(context, L, 2) == 'r')) {
            ++cursor;
            AgreeAllParts(context, L + 1, n, G);
        }
        if (cursor + 1 < groups && Cls(context, L + 1) == 'c' && Cls(context, L + 2) == 'e' &&
            GCls(context, cursor + 2) != 'n') {
            verbgroup::ResolveGroupMarkers(context, L + 2, '1', true);
            ++cursor;
            AgreeItemSlots(context, cursor, L + 2, n, G, 1);
        }
    } else if (c == 'g' && Sub(context, L) != 'g' && cursor + 1 < groups) {
        // Gerunds joined by conjunctions stand two words apart, so each further one takes the
        // cursor over two groups. A gerund not preceded by a class 'c' word ends the run.
        for (int k = L; Cls(context, k) == 'g'; k += 2) {
            if (k != L) {
                if (Cls(context, k - 1) != 'c')
                    break;
                verbgroup::ResolveGroupMarkers(context, k, '1', true);
                cursor = static_cast<std::int16_t>(cursor + 2);
            }
            PutSeBeforePronominalParts(context, k, true, true);
        }
        if (ValueOf(context, r.g + 1) == HeadOf(context, r.g + 1)) {
            AgreeItemSlots(context, cursor, L, n, G, 1);
            // Takes back the step made by AgreeItemSlots, so agreeing the gerund does not count
            // its group as handled.
            --cursor;
        }
    } else if (c == 'a' && GCls(context, cursor + 1) != 'n') {
        const char nextClass = Cls(context, L + 1);
        if (At(context, L, 7) != '0' || In(nextClass, "pi.?!c,d=:") ||
            In(At(context, L, 8), "cs") || At(context, L, 2) == 'r') {
            if (At(context, L, 8) == 'c' && nextClass == 'p' && At(context, L + 1, 4) == '8') {
                // Before this kind of preposition the adjective gets the fixed slot 30, with no
                // agreement and no move of the cursor.
                if (SentenceItem *item = Item(context, L))
                    item->formCodes[0] = 30;
            } else if (In(nextClass, "p=i.?!,cd:") || Sub(context, L + 1) == kA8 ||
                       At(context, L, 2) == 'r') {
                SelectGroupForType(context, L, 4);
                AgreeItemSlots(context, cursor, L, n, G, 1);
                if (Cls(context, L + 1) == 'c' && Cls(context, L + 2) == 'a') {
                    SelectGroupForType(context, L + 2, 4);
                    ++cursor;
                    AgreeItemSlots(context, cursor, L + 2, n, G, 1);
                }
            }
        }
    } else if (c == 'n' && Sub(context, L) == 't' && Cls(context, L + 1) == 'p') {
        AgreeItemSlots(context, cursor, L, n, G, 1);
    }
}

// "two years ago": «il y a» before the time group, «il n'y a» after a negation.
void ThereIsAgo(GroupRun &r) {
    TranslationContext &context = r.context;
    const int H = r.H;
    if (At(context, H, 6) != 't' || Cls(context, H + 1) != 'd' || At(context, H + 1, 4) != '+')
        return;
    // The last word before the time group; a preposition in between is skipped too when the group
    // before it has '&' in position 6.
    int before = r.g - 1;
    const int prev = r.Head(r.g - 1);
    if (Cls(context, prev) == 'p' && At(context, prev, 4) == 'h' &&
        At(context, r.Head(r.g - 2), 6) == '&')
        before = r.g - 2;
    int k = HeadOf(context, before);
    // Goes back over adverbs with 'w' in position 5 so the phrase stands before them. A negation
    // found there gets the text itself; otherwise it goes on the word after k, so with k = 3 «il y
    // a» precedes word 4.
    while (k > context.clause.clauseStartItem && Cls(context, k) == 'd' && At(context, k, 5) == 'w')
        --k;
    if (Cls(context, k) == 'f' && k > context.clause.clauseStartItem)
        PrependWordToGroups(context, k, "il n'y a", kLiteral, 0);
    else
        PrependWordToGroups(context, k + 1, "il y a", kLiteral, 0);
}

} // namespace

// Handles group g and sets g to the last group covered, so a caller that continues with g + 1 does
// not treat the agreed words again. A group number out of range or an invalid head leaves
// everything unchanged, g included.
void ApplyDEntreRules(TranslationContext &context, std::int16_t &g, int, int end, const char *) {
    if (g < 1 || g > GroupCount(context))
        return;
    TransferState &t = context.transfer;
    GroupRun r{context,
               g,
               HeadOf(context, g),
               ValueOf(context, g),
               g == 1 ? context.clause.clauseStartItem + 1 : HeadOf(context, g - 1) + 1,
               end,
               'e',
               'm',
               '0',
               '0',
               {},
               {},
               {}};
    if (!Valid(context, r.H))
        return;
    // The head noun run begins after V; a group recorded with its head as its value has the
    // head alone in it.
    if (r.V >= r.H)
        r.V = r.H - 1;
    // Keeps the noun run from starting before the group; at S - 1 the premodifier loops have
    // nothing to do.
    if (r.V < r.S - 1)
        r.V = r.S - 1;
    GroupLetters(context, r.H, r.number, r.gender);

    // A head that opens a coordinated group after one whose article was settled takes the
    // mark of a carried article.
    if (t.dEntreGroup == g - 2 && In(GCls(context, g - 1), "c,") && r.S == r.H &&
        GAt(context, t.dEntreGroup, 9) == 'S')
        Put(context, r.H, 9, 'X');
    ChooseArticles(r);

    // Set only after the test above, which needs the group of the previous run.
    t.dEntreGroup = g;
    // Taken after ChooseArticles, which may write the head's position 9: an earlier copy would
    // bring the old value back at the end.
    std::memcpy(r.T.data(), Code(context, r.H), kCodeCopy);
    r.T[27] = r.T[28] = r.T[29] = ' ';

    // "some of them": the preposition between a quantifier and a plural pronoun.
    const int prep = r.Head(g + 1);
    const int pronoun = r.Head(g + 2);
    if (IsPrepositionCodeH(Code(context, prep)) != 0 && Cls(context, prep) == 'p' &&
        Cls(context, pronoun) == 'm' && At(context, pronoun, 3) == 'm')
        SetItemTranslation(context, prep, kLiteral, 0, "d'entre");

    // The head was checked with Valid above, so the item is there. A literal head leaves its
    // gender and a mark in the transfer state, and the mark depends on position 9 as the article
    // choice left it.
    if (const SentenceItem *item = Item(context, r.H); item->paradigms[0] == kLiteral) {
        t.constructionGender = At(context, r.H, 10);
        t.constructionMark = At(context, r.H, 9) != '0' ? 1 : 7;
    }

    MarkPremodifiers(r);
    AppendDeToPremodifiers(r);
    if (r.S == r.H && AgreesByOwnTable(context, r.H))
        ApplyAgreementToItem(context, r.H, r.number, r.gender, 1, 0, 0);
    HeadConstructions(r);
    NumeralHead(r);

    // Has to precede ReverseCompound, which would carry the capital mark of the first noun to the
    // end of the group.
    const int afterStart = r.V + 1;
    if (afterStart == context.clause.clauseStartItem + 1 &&
        In(At(context, afterStart, 29), "SL1") && !In(At(context, r.H, 29), "SL1"))
        Put(context, afterStart, 29, ' ');

    // The noun run is reversed first, so that the walk moves noun modifiers behind a run already
    // in French order and places the article on its new first word.
    ReverseCompound(r);
    PremodifierWalk(r);
    QuantifierStart(r);

    // A separate cursor, because the steps still find the group's neighbours from r.g.
    std::int16_t cursor = g;
    FollowingWords(r, cursor);

    // Position H may by now hold a moved word; it receives the head's codes with the changes made
    // in T. Only positions 0 to 26 are written, so the capital mark in 29 stays with its word.
    // ThereIsAgo reads position 6 of this item and therefore comes after.
    if (SentenceItem *item = Item(context, r.H))
        std::memcpy(item->code, r.T.data(), 27);
    ThereIsAgo(r);
    g = cursor;
}

// On entry the cursor is the group before the one that holds item i; on return it is one higher,
// even if the item is invalid or nothing was agreed.
void AgreeItemSlots(TranslationContext &context, std::int16_t &cursor, int i, char number,
                    char gender, int consonant) {
    if (Cls(context, i) == 'a' && At(context, i, 5) == '5')
        TranslateCausalPreposition(context, cursor + 1);
    if (SentenceItem *item = Item(context, i)) {
        const int auxiliary = verbgroup::VerbBase() + 101;
        for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k) {
            // Slot 40 is never agreed. If it belongs to the auxiliary paradigm, the loop stops and
            // the parts after it keep their forms too; otherwise only that part is skipped.
            if (item->formCodes[k] == 40) {
                if (item->paradigms[k] == auxiliary)
                    break;
                continue;
            }
            if (item->paradigms[k] != kLiteral && IsNounParadigm(item->paradigms[k]) == 0)
                item->formCodes[k] =
                    AgreeFormSlot(0, item->formCodes[k], number, gender, consonant);
        }
    }
    ++cursor;
}

// Slots are numbered from 1 to 5, while the array starts at 0. A bad slot or item is ignored
// without notice, so callers must keep to the range themselves.
void SaveItemToSlot(TranslationContext &context, int slot, int i) {
    const SentenceItem *item = Item(context, i);
    if (item == nullptr || slot < 1 || slot > kSaveSlots)
        return;
    SentenceItem &saved = context.transfer.itemSaveSlots[static_cast<std::size_t>(slot - 1)];
    std::memcpy(saved.code, item->code, sizeof saved.code);
    std::memcpy(saved.text, item->text, sizeof saved.text);
    std::memcpy(saved.paradigms, item->paradigms, sizeof saved.paradigms);
    std::memcpy(saved.formCodes, item->formCodes, sizeof saved.formCodes);
}

// The slot keeps its content, so it can be read again until the next save into it.
void RestoreItemFromSlot(TranslationContext &context, int slot, int i) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr || slot < 1 || slot > kSaveSlots)
        return;
    const SentenceItem &saved = context.transfer.itemSaveSlots[static_cast<std::size_t>(slot - 1)];
    std::memcpy(item->code, saved.code, sizeof item->code);
    std::memcpy(item->text, saved.text, sizeof item->text);
    std::memcpy(item->paradigms, saved.paradigms, sizeof item->paradigms);
    std::memcpy(item->formCodes, saved.formCodes, sizeof item->formCodes);
}

void CopyItem(TranslationContext &context, int target, int source) {
    SentenceItem *to = Item(context, target);
    const SentenceItem *from = Item(context, source);
    // Copying an item onto itself is skipped, as memcpy does not allow overlapping ranges.
    if (to == nullptr || from == nullptr || to == from)
        return;
    std::memcpy(to->code, from->code, sizeof to->code);
    std::memcpy(to->text, from->text, sizeof to->text);
    std::memcpy(to->paradigms, from->paradigms, sizeof to->paradigms);
    std::memcpy(to->formCodes, from->formCodes, sizeof to->formCodes);
}

// Narrows the alternatives of modifier j standing before noun n: type 4 is dropped first, then the
// marked alternative is chosen if n qualifies, then type 5 is selected from what is left. An
// adverb directly before j is narrowed as well, but only inside the group, hence the test against
// first.
void MarkModifierGroups(TranslationContext &context, int first, int j, int n) {
    DropGroupsForType(context, j, 4);
    if (IsMarkerHSubject(context, n) != 0)
        SelectMarkedGroup(context, j, kFB, 1, nullptr);
    SelectGroupForType(context, j, 5);
    if (first < j && !In(At(context, j, 8), "cs") && Cls(context, j - 1) == 'd' &&
        At(context, j - 1, 5) == 'd')
        KeepGroupsWithAnyMarker(context, j - 1, "=", 0);
}

} // namespace efxlat
