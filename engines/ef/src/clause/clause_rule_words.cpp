/*
 * Puts French linking words into the clause and settles the words around them: prepositions after
 * a gerund, noun or participle, «pour», «de» or «à» before an infinitive, «que», «ainsi» and
 * «probablement». Words for a whole group mostly go through PrefixGroupWord, which edits the
 * group's first item or a negation before it. Results travel back through the caller's value,
 * text, mode and join arguments. RecordObjectPronoun and NoteObjectGroup instead keep their
 * findings in context.transfer, where each call depends on what earlier calls for the same level
 * left.
 */
#include "clause/clause_rule_words.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/verb_part_support.h"
#include "frame/data_files.h"
#include "frame/item_groups.h"
#include "frame/reading_selection.h"
#include "platform/oem_literal.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr std::size_t kTextLimit = feframework::kText86;
// Item texts are in code page 850, where «à» is the byte 0x85; the "\x85" literals below are the
// same word.
constexpr auto kA = platform::oem850("à");

struct CaseRow {
    std::string_view text;
    char letter;
};
// The order counts, because ObjectCaseLetter also accepts the beginning of a row: an empty text
// matches the first one and gives 'a'.
constexpr std::array<CaseRow, 5> kCaseRows{{
    {kA.view(), 'a'},
    {"de", 'd'},
    {"dans", 'e'},
    {"sur", 'e'},
    {"en", 'e'},
}};

bool IsClass(const TranslationContext &context, int i, const char *set) {
    return Valid(context, i) && In(Cls(context, i), set);
}

void WriteText(TranslationContext &context, int i, const std::string &text) {
    if (SentenceItem *item = Item(context, i)) {
        // The cut comes before the copy, so a word put in front can cost the end of a long text
        // but never makes it longer than the limit. The extra byte copied is the closing zero.
        const std::string cut = text.substr(0, kTextLimit);
        std::memcpy(item->text, cut.c_str(), cut.size() + 1);
    }
}

// The first item of group g: the item after the head of the group before, or after the
// clause start.
int GroupFirstItem(const TranslationContext &context, int g) {
    // Groups are known by their heads, so a group starts right after the head before it: with that
    // head at item 4, it starts at item 5.
    return g > 1 ? HeadOf(context, g - 1) + 1 : context.clause.clauseStartItem + 1;
}

bool HeadIsVerb(const TranslationContext &context, int h) {
    const char c = At(context, h, 194);
    return c == '0' || c == ' ';
}

} // namespace

void PrefixGroupWord(TranslationContext &context, int g, const char *word, std::int16_t *flag) {
    const int before = HeadOf(context, g - 1);
    const std::string w = word;
    // French puts the linking word before the whole negation, as in «de ne pas venir», so the word
    // goes to the negation's item and not to the infinitive.
    if (IsClass(context, HeadOf(context, g), "i") && IsClass(context, before, "f")) {
        WriteText(context, before, w + " " + TextOf(context, before));
        if (flag != nullptr)
            *flag = 0;
        return;
    }
    const int first = GroupFirstItem(context, g);
    if (!Valid(context, first))
        return;
    // An item that says nothing becomes the word alone with its end mark, "pour#"; otherwise the
    // word and a blank go before the old text, whose own '#' still ends it.
    if (HasEmptyTranslation(context, first) != 0)
        WriteText(context, first, w + "#");
    else
        WriteText(context, first, w + " " + TextOf(context, first));
}

void PrepositionAfterGerund(TranslationContext &context, int g, std::int16_t &value,
                            PrepositionText &text, int &mode) {
    const int n = HeadOf(context, g - 1);
    ItemPrepositionForCode(context, At(context, n, 8), HeadOf(context, g), value, text);
    // The negation is now recorded on the gerund at position 26, so it must stop counting as one
    // before the verb.
    if (At(context, HeadOf(context, g), 2) == 'f') {
        Put(context, n, 26, '1');
        context.transfer.negationBeforeVerb = 0;
    }
    // mode is written just in this case; otherwise the caller's value stands.
    if (In(At(context, n, 4), "mvz"))
        mode = 2;
}

void PrepositionAfterNoun(TranslationContext &context, int g, std::int16_t &value,
                          PrepositionText &text, int &mode) {
    // Reset here because the lookup below runs for some nouns only, and the last test needs to
    // know that it found nothing.
    value = 0;
    text[0] = '\0';
    const int n = HeadOf(context, g - 1);
    if (Sub(context, n) == 'g' || At(context, n, 2) == 'r') {
        ItemPrepositionForCode(context, At(context, n, 7), HeadOf(context, g), value, text);
        // Clearing position 1 marks the noun as served: it no longer reads as 'g' below, so it
        // does not get «de» on top of the preposition found here.
        if (text[0] != '\0')
            Put(context, n, 1, '0');
    }
    if (In(At(context, n, 14), "mvz"))
        mode = 2;
    // With no preposition found, a 'g' noun brings its own «de», added to the noun's item and not
    // to the next group.
    if (value == 0 && Sub(context, n) == 'g' && At(context, n, 5) != '\xE4')
        verbgroup::AppendPartToGroupsIf(context, n, "de", kLiteral, 0, 0);
}

void PrepositionAfterParticiple(TranslationContext &context, int g, std::int16_t &value,
                                PrepositionText &text) {
    // The letter that selects the preposition sits in a different place for each kind of word:
    // position 17 for a participle, 8 for a gerund, 7 for a noun.
    ItemPrepositionForCode(context, At(context, HeadOf(context, g - 1), 17), HeadOf(context, g),
                           value, text);
}

char ObjectCaseLetter(const char *text) {
    std::string_view t = text == nullptr ? "" : text;
    if (!t.empty() && t.back() == '#')
        t.remove_suffix(1);
    // The row is cut to the length of the text, not the other way round. "d" therefore matches
    // "de" and gives 'd', "da" gives 'e' by "dans", and a text longer than its row, such as "dans
    // la", matches nothing and gives '0'.
    for (const CaseRow &row : kCaseRows)
        if (row.text.substr(0, t.size()) == t)
            return row.letter;
    return t == "@" ? '1' : '0';
}

void RecordObjectPronoun(TranslationContext &context, int p, int q, int v) {
    TransferState &t = context.transfer;
    const int hp = HeadOf(context, p);
    const int hq = HeadOf(context, q);
    // Runs before the text of hq is read for the case letter below.
    KeepLiteralVariantsFE(context, static_cast<std::int16_t>(hq));
    if (At(context, hq, 3) == '+' && !IsClass(context, HeadOf(context, q + 1), "d"))
        verbgroup::AppendPartToGroupsIf(context, hq, "de", kLiteral, 0, 0);
    if (IsClass(context, hp, "m") && At(context, hp, 6) == 'p')
        if (SentenceItem *item = Item(context, hp))
            item->formCodes[0] = 4;
    // Recording needs a verb before the pronoun, a free second place, and a group that is not
    // already the object.
    if (v < p && IsClass(context, HeadOf(context, v), "vi") && t.secondObjectGroup == 0 &&
        p != t.objectGroup && IsClass(context, hp, "m")) {
        bool record = true;
        bool second = false;
        int value = p;
        // With an object already noted, a second one is possible only while its letter is '0'. Say
        // the object is group 4: a q of 5 that is a comma or conjunction clears the object again,
        // as the two are coordinated; otherwise a p of 6 becomes the second object, and a p of 7
        // is too far away.
        if (t.objectGroup != 0) {
            if (t.objectCaseLetter != '0')
                record = false;
            else if (q == t.objectGroup + 1 && In(GCls(context, q), "c,"))
                value = 0;
            else if (t.objectGroup + 2 < p)
                record = false;
            else
                second = true;
        }
        // A pronoun after a preposition that no clitic stands for ("with us") keeps its own
        // word behind the preposition («avec nous»), not a clitic before the verb.
        const char letter = ObjectCaseLetter(TextOf(context, hq));
        if (letter == '0' && IsClass(context, hq, "p"))
            record = false;
        if (record) {
            (second ? t.secondObjectGroup : t.objectGroup) = static_cast<std::int16_t>(value);
            t.objectCaseLetter = letter;
        }
    }
    // Needs at least one group between the verb and q. The negation is noted on q's head at
    // position 26, so it is taken off the verb.
    if (v < q - 1 && IsClass(context, hq, "eg") && At(context, hp, 2) == 'f') {
        Put(context, hq, 26, '2');
        t.negationBeforeVerb = 0;
    }
}

void NoteObjectGroup(TranslationContext &context, int a) {
    TransferState &t = context.transfer;
    if (t.objectGroup == 0)
        t.objectGroup = static_cast<std::int16_t>(a);
    else if (a == t.objectGroup + 2 && In(GCls(context, a - 1), "c,"))
        t.objectGroup = 0;
    else if (t.objectCaseLetter == '0')
        t.secondObjectGroup = static_cast<std::int16_t>(a);
}

void PrefixAWithAgreement(TranslationContext &context, int before, int g) {
    const int h = HeadOf(context, g);
    const int b = HeadOf(context, before);
    // The markers are resolved before the agreement and, when a following group asks for it, once
    // more after it. «à» comes last, so that it lands in front of the finished text.
    verbgroup::ResolveGroupMarkers(context, h, ' ', true);
    if (!In(At(context, h, 5), "x0"))
        ApplyAgreementToItem(context, h, At(context, b, 3), At(context, b, 10), 1, 0, 0);
    if (At(context, h, 18) != 'i' && In(GCls(context, g + 1), "mnj\xAF"))
        verbgroup::ResolveGroupMarkers(context, h, ' ', true);
    PrefixGroupWord(context, g, kA.data(), &context.transfer.negationBeforeVerb);
}

void ApplyAdverbRule(TranslationContext &context, int i) {
    // Comes first because «trop» replaces the whole text of item i, and a mark in it would be lost
    // before the adverb was merged.
    MergeAdverbAtMark(context, i);
    if (At(context, i, 4) == 'c' && IsClass(context, i + 1, "d"))
        SetItemTranslation(context, i, kLiteral, 0, "trop");
}

// For a noun 'p' or 'i' at position 6 counts; for a pronoun only 'p' does, and not when its second
// code letter is '3'.
int IsPersonNounOrPronoun(const TranslationContext &context, int i) {
    if (IsClass(context, i, "n") && In(At(context, i, 6), "pi"))
        return 1;
    return IsClass(context, i, "m") && At(context, i, 6) == 'p' && Sub(context, i) != '3' ? 1 : 0;
}

void ApplyAinsiRule(TranslationContext &context, int g, std::int16_t *flag) {
    const int r = HeadOf(context, g);
    const int n = HeadOf(context, g + 1);
    if (!Valid(context, r))
        return;
    if (Sub(context, r) == '\xA8' && At(context, r, 4) == 's')
        SetItemTranslation(context, r, kLiteral, 0, "ainsi");
    else
        SelectMarkedGroup(context, r, '\xFE', 1, nullptr);
    // The word after r decides its class. Before a pronoun, noun or 't' word an 'l' word is a
    // preposition and loses its noun variants; before anything else it is an adverb and keeps
    // them.
    if (Sub(context, r) == 'l') {
        if (IsClass(context, n, "mnt")) {
            Put(context, r, 0, 'p');
            DropNounVariants(context, static_cast<std::int16_t>(r));
        } else {
            Put(context, r, 0, 'd');
            KeepNounVariants(context, static_cast<std::int16_t>(r));
        }
        // The negation is cleared on the word and in the caller's flag together, so that neither
        // still announces it.
        if (At(context, r, 2) == 'f') {
            Put(context, r, 2, '0');
            if (flag != nullptr)
                *flag = 0;
        }
    } else if (IsClass(context, n, "d,.:;!?") ||
               (IsClass(context, n, "p") && At(context, n, 6) == 'b')) {
        // With a closing mark, an adverb or a 'b' preposition next, there is nothing for r to
        // govern, so it is an adverb.
        Put(context, r, 0, 'd');
    } else {
        Put(context, r, 0, 'p');
        Put(context, r, 3, '0');
    }
}

void ApplyLikelihoodRule(TranslationContext &context, int g, const std::int16_t *p) {
    if (p == nullptr)
        return;
    const int predicate = *p;
    const int h = HeadOf(context, predicate);
    if (!Valid(context, h))
        return;
    int e = HeadIsVerb(context, h) ? h : 0;
    // The same search as GroupVerb in clause_rule_ops.cpp: the nearest verb item before the head,
    // passing over "ne#".
    for (int i = h - 1; e == 0 && i >= ValueOf(context, predicate) && i >= 1; --i)
        if (IsClass(context, i, "vie") && ItemTranslationIs(context, i, "ne#") == 0)
            e = i;
    if (e != 0) {
        SetItemTranslation(context, e, static_cast<std::int16_t>(Tables().bounds.verbBase + 36), 3,
                           "");
        if (At(context, h, 3) == 'p')
            AdjustGroupFormCodes(context, e, 8);
    }
    // These positions are reset for both outcomes below, whether the head is the verb or the
    // adjective.
    Put(context, h, 11, 'd');
    Put(context, h, 12, '0');
    Put(context, h, 13, '0');
    if (HeadIsVerb(context, h)) {
        Put(context, h + 1, 0, 'd');
        const char *next = TextOf(context, h + 1);
        // The third letter tells "peu probable" from "probable": 'u' against 'o'. The length test
        // makes sure there is a third letter. The '2' keeps the negative sense once the adjective
        // is emptied.
        if (std::strlen(next) >= 3 && next[2] == 'u')
            Put(context, h, 26, '2');
        SetItemTranslation(context, h + 1, kLiteral, 0, "");
        const int subject = Current(context).subjectGroup;
        PrependWordToGroups(context, GroupFirstItem(context, subject), "probablement", kLiteral, 0);
        return;
    }
    std::string adverb = "probablement";
    if (ItemTranslationIs(context, h, "peu probable#") != 0) {
        Put(context, h, 26, '2');
    } else {
        const std::string text = TextOf(context, h);
        // Drops the nine characters of "probable#" and keeps what stood before: "très probable#"
        // has 14, leaves "très " and gives "très probablement". A text of nine or fewer leaves
        // nothing in front. It has to be read before the item is emptied below.
        adverb = text.substr(0, text.size() > 9 ? text.size() - 9 : 0) + adverb;
    }
    SetItemTranslation(context, h, kLiteral, 0, "");
    PrependWordToGroups(context, GroupFirstItem(context, g), adverb.c_str(), kLiteral, 0);
}

void ShiftAdjectiveSlots(TranslationContext &context, int *count, int g, int b) {
    SentenceItem *item = Item(context, HeadOf(context, g));
    int n = 0;
    for (; item != nullptr && n < feframework::kRecordPairs && item->paradigms[n] != 0; ++n)
        if (item->paradigms[n] != kLiteral)
            item->formCodes[n] =
                static_cast<std::int16_t>(item->formCodes[n] + (b < 4 ? b : b + 1));
    if (count != nullptr)
        *count = n;
}

void InsertPourBeforeInfinitive(TranslationContext &context, int g, int /*last*/,
                                std::int16_t &join, char c, std::int16_t *flag) {
    const int S = HeadOf(context, g - 1);
    const int I = HeadOf(context, g);
    char s = At(context, S, 5);
    const bool free = c == 'l';
    const auto put = [&](const char *word) { PrefixGroupWord(context, g, word, flag); };
    switch (Cls(context, S)) {
    // An adjective with another letter gets no word and leaves join as it was; «pour» is not
    // tried, even when c is 'l'.
    case 'a':
        if (In(s, "hdigj\xA6")) {
            join = 1;
            put("de");
        } else if (In(s, "+p")) {
            join = 1;
            put("pour");
        } else if (s == 'e') {
            join = 1;
            put("\x85");
        }
        return;
    case 'g':
        // These four letters mean that the gerund governs the infinitive: join becomes 1 even
        // where neither «à» nor «de» is put. Without them just a free «pour» is possible, and a
        // join of 2 blocks it.
        if (!In(At(context, S, 4), "dyml")) {
            if (join != 2 && free)
                put("pour");
            return;
        }
        if (s == 'x')
            put("\x85");
        else if (s == 'y')
            put("de");
        join = 1;
        return;
    // The preposition already there introduces the infinitive, so it counts as governed and no
    // word is added.
    case 'p':
        join = 1;
        return;
    case 'n': {
        // Folds several letters into one case, in the local copy only. A '5' becomes 0xA4, which
        // is in the set below, so «de» is put if the infinitive has '0' at position 5.
        if (In(s, "YVJ"))
            s = '0';
        else if (In(s, "K54"))
            s = '\xA4';
        if (In(s, "Q$\xA4\xE4x+h") && At(context, I, 5) == '0') {
            put(s == '$' ? "\x85" : s == 'Q' ? "pour" : "de");
            join = 1;
            return;
        }
        const int G = HeadOf(context, g - 2);
        // A gerund before the noun may bring the preposition. This does not end the case: the
        // tests below still run.
        if (g > 2 && Cls(context, G) == 'g' && Sub(context, G) == 'g' &&
            In(At(context, G, 4), "vzmwh"))
            PrefixInfinitivePreposition(context, At(context, G, 5), g, g - 1);
        if (At(context, S, 2) != 'x') {
            // After a question or relative word, the noun and its infinitive already belong
            // together, so join is set and no word goes in.
            if (g > 2 && Cls(context, G) == 'j' && In(Sub(context, G), "h\xA1")) {
                join = 1;
                return;
            }
            if (join == 2 || !free)
                return;
            if (At(context, I, 5) == '0') {
                put("pour");
                return;
            }
        }
        // Reached by a noun with 'x' at position 2, or by a free infinitive whose position 5 is
        // not '0'. «à» goes in and the infinitive's head agrees with the noun.
        PrefixAWithAgreement(context, g - 1, g);
        return;
    }
    case 'i':
    case 'v':
        // Here the head is not itself the verb, so it may govern the infinitive as an adjective
        // would. A head that is the verb falls through to the plain «pour».
        if (!In(At(context, S, 194), "0 ")) {
            if (At(context, S, 11) == 'd' && At(context, S, 8) != '2') {
                if (At(context, S, 12) == 'y')
                    put("de");
                join = 1;
            }
            return;
        }
        [[fallthrough]];
    default:
        if (free)
            put("pour");
        return;
    }
}

void ApplyToutRule(TranslationContext &context, int g) {
    const int A = HeadOf(context, g - 1);
    const int B = A + 1;
    if (!Valid(context, B))
        return;
    const std::string text = TextOf(context, B);
    // "@#" is a word without text, so «que» replaces it whole instead of standing in front of it.
    if (text == "@#") {
        SetItemTranslation(context, B, kLiteral, 0, "que");
        return;
    }
    if (text == ",#" || text == ", #") {
        verbgroup::PrefixGroupTexts(context, B, ", que", 0);
        return;
    }
    const SentenceItem *a = Item(context, A);
    // «tout» comes either as a literal in form 1 or as the stem "tou" with its paradigm, and both
    // must be recognised. French then needs «ce» as well: «tout ce que».
    const bool tout =
        a != nullptr && ((std::strcmp(a->text, "tout#") == 0 && a->formCodes[0] == 1) ||
                         (std::strcmp(a->text, "tou#") == 0 &&
                          a->paradigms[0] == Tables().bounds.adjectiveBase + 26));
    verbgroup::PrefixGroupTexts(context, B, tout ? "ce\x01que\x01" : "que\x01", 0);
}

} // namespace efxlat
