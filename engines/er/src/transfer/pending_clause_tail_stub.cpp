// Stand-ins for the first-half operations the clause tail calls, built to
// their documented behaviour so that the tail's rules work on real items;
// the first half's own files replace this one.
#include "transfer/pending_clause_tail.h"

#include "data_files.h"
#include "transfer/first_half.h"
#include "transfer/tail_text.h"
#include "wordclass/text_operations.h"

namespace erxlat {

namespace {

using tail::Cls;

constexpr OemText kNePrefix = Ru("не ");

// "не " + the item's text, and the pending negation taken.
void NegateGovernor(TranslationContext &c, int item) {
    // Clearing the pending negation together with the text change keeps the same "не" from being
    // taken a second time.
    tail::SetJoined(c, item, kNePrefix.data(), TextOf(c, item));
    c.transfer.negationPending = 0;
}

// PrependClauseWord joins these three words to the following text with a space and other words
// with "&". The match is exact, so "котор" is not among them.
bool IsSubordinatingWord(const char *word) {
    return std::strcmp(word, Ru("чтобы").data()) == 0 || std::strcmp(word, Ru("что").data()) == 0 ||
           std::strcmp(word, Ru("когда").data()) == 0;
}

} // namespace

// Position 18 of the code picks the rule set, so code must hold at least 19 characters. With '0'
// or 'i' there, position 5 equal to '0' means no case and no preposition, and 'f', 't' and 's' in
// position 15 have fixed cases. With another value only 'f' is fixed, and 's' or 't' goes to
// PrepositionForCode.
void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g) {
    text[0] = 0;
    caseNo = 0;
    const unsigned char c15 = static_cast<unsigned char>(code[15]);
    const int item = GroupItem(context, g);
    if (code[18] == '0' || code[18] == 'i') {
        if (code[5] == '0')
            caseNo = 0;
        else if (c15 == 'f' || c15 == 't')
            caseNo = 3;
        else if (c15 == 's')
            caseNo = 4;
        else
            PrepositionForCode(context, c15, item, caseNo, text);
    } else if (c15 == 'f') {
        caseNo = 3;
    } else {
        PrepositionForCode(context, c15, item, caseNo, text);
    }
}

// Besides looking up the case, this may change the governor's code and text. flag is written only
// where position 4 is 'z', 'v' or 'm', so the caller's value survives otherwise.
void GetGovernmentAtPos8(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag) {
    text[0] = 0;
    caseNo = 0;
    const int x = GroupItem(context, g - 1);
    const unsigned char x4 = CodeAt(context, x, 4);
    // This must come before position 8 is read below: the new 'd' is then what selects the case
    // and preposition.
    if ((x4 == 'z' || x4 == 'v') && Cls(context, GroupItem(context, g + 2)) == 'i')
        SetCodeAt(context, x, 8, 'd');
    const unsigned char x8 = CodeAt(context, x, 8);
    // Codes 't' and 'b' give case 3, except that a governor with 'g' in position 1 whose text
    // starts with "при " gives case 1. The fourth compared character is the space, so a longer
    // word that merely begins with "при" does not match.
    if (x8 == 't' || x8 == 'b')
        caseNo = CodeAt(context, x, 1) == 'g' &&
                         std::strncmp(TextOf(context, x), Ru("при ").data(), 4) == 0
                     ? 1
                     : 3;
    else
        PrepositionForCode(context, x8, GroupItem(context, g), caseNo, text);
    if (tail::GAt(context, g, 2) == 'f')
        NegateGovernor(context, x);
    if (InSet(x4, "zvm"))
        flag = 2;
}

// The preposition is looked up only for governors with 'g' in position 1 or 'r' in position 2;
// others keep case 0 and an empty text.
void GetGovernmentAtPos7(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag) {
    text[0] = 0;
    caseNo = 0;
    const int x = GroupItem(context, g - 1);
    if (CodeAt(context, x, 1) == 'g' || CodeAt(context, x, 2) == 'r')
        PrepositionForCode(context, CodeAt(context, x, 7), GroupItem(context, g), caseNo, text);
    if (InSet(CodeAt(context, x, 14), "mvz"))
        flag = 2;
    // Case 1 is the fallback for a 'g' governor when the lookup yields no case; 'ф' in position 5
    // keeps it at 0.
    if (caseNo == 0 && CodeAt(context, x, 1) == 'g' && CodeAt(context, x, 5) != RuChar("ф"))
        caseNo = 1;
}

void GetGovernmentAtPos17(TranslationContext &context, int g, std::int16_t &caseNo, char *text) {
    text[0] = 0;
    caseNo = 0;
    const int x = GroupItem(context, g - 1);
    // This branch replaces the governor's whole text, so the call is more than a query. It returns
    // case 4 without a preposition and never reads position 17.
    if (CodeAt(context, x, 6) == 'x') {
        tail::SetText(context, x, Ru("наз#"));
        caseNo = 4;
    } else {
        PrepositionForCode(context, CodeAt(context, x, 17), GroupItem(context, g), caseNo, text);
    }
}

void GetCaseDigitAndNegation(TranslationContext &context, int g, int bound, std::int16_t &value) {
    const int x = GroupItem(context, g - 1);
    const unsigned char d = CodeAt(context, x, 3);
    // The character '4' yields 4; anything but a digit yields 0.
    value = d >= '0' && d <= '9' ? static_cast<std::int16_t>(d - '0') : std::int16_t{0};
    // The governor takes the negation only when bound lies before group g - 2: with g = 5, bound 2
    // passes and bound 3 does not.
    if (bound < g - 2 && (Cls(context, x) == 'e' || Cls(context, x) == 'g') &&
        tail::GAt(context, g, 2) == 'f')
        NegateGovernor(context, x);
}

// The word goes either onto the 'f' word that ends group g - 1, when group g is of kind 'i', or
// onto the first item of group g. flag is cleared only in the first case.
void PrependClauseWord(TranslationContext &context, int g, const char *word, std::int16_t &flag) {
    const int x = GroupItem(context, g - 1);
    if (tail::GAt(context, g, 0) == 'i' && Cls(context, x) == 'f') {
        tail::SetJoined(context, x, word, " ", TextOf(context, x));
        flag = 0;
        // Stepping g back makes the comma call below aim at the start of the 'f' word's group
        // instead of the infinitive's.
        --g;
    } else {
        const int f = x + 1;
        // A text starting with '@' is replaced as a whole, so "чтобы" leaves "чтобы#".
        if (TextOf(context, f)[0] == '@')
            tail::SetJoined(context, f, word, "#");
        else
            tail::SetJoined(context, f, word, IsSubordinatingWord(word) ? " " : "&",
                            TextOf(context, f));
    }
    AddCommaBeforeItem(context, GroupItem(context, g - 1) + 1, ClauseStartItem(context));
}

// Any marker other than 'б' and 'п' builds the conjunction from the item before group h: "то#"
// loses its last character and becomes "то, что". That item is then blanked so its word does not
// appear twice.
void InsertSubordinatingWord(TranslationContext &context, unsigned char marker, int g, int h) {
    char word[kItemTextLength + 1] = {};
    if (marker == RuChar("б")) {
        ersupport::CopyString(Ru("чтобы").data(), word, kItemTextLength);
    } else if (marker == RuChar("п")) {
        ersupport::CopyString(Ru("что").data(), word, kItemTextLength);
    } else {
        const int before = GroupItem(context, h - 1);
        const char *text = TextOf(context, before);
        const int n = static_cast<int>(std::strlen(text));
        // The copy has to be made before the item is blanked below, and an empty text gives length
        // 0 instead of -1.
        ersupport::CopySubstring(text, 0, static_cast<std::int16_t>(n > 0 ? n - 1 : 0), word, 30);
        ersupport::ConcatStrings(word, Ru(", что").data(), word, kItemTextLength);
        SetItemTranslation(context, before, kFixedTextParadigm, 0, "");
    }
    const int f = GroupItem(context, g - 1) + 1;
    const char *text = TextOf(context, f);
    // Placeholder texts are replaced, not kept behind the word: "@#" becomes "что#", and ",#"
    // becomes ", что #".
    if (std::strcmp(text, "@#") == 0)
        tail::SetJoined(context, f, word, "#");
    else if (std::strcmp(text, ",#") == 0 || std::strcmp(text, ", #") == 0)
        tail::SetJoined(context, f, ", ", word, " #");
    else
        tail::SetJoined(context, f, word, " ", text);
    AddCommaBeforeItem(context, f, ClauseStartItem(context));
}

// The last item of group h is reworked first, then "котор" is put in front of the group and given
// a form agreeing with the noun. If that last item can't be written, nothing is changed.
void InsertRelativePronoun(TranslationContext &context, int g, int h, int bound) {
    const int v = GroupItem(context, g);
    const int w = GroupItem(context, h);
    SentenceItem *wi = WritableItem(context, w);
    if (wi == nullptr)
        return;
    ResolveGroupMarkers(context, w, ' ');
    // The value is held in a local because the steps below depend on it and position 5 itself is
    // reset at the end.
    const unsigned char w5 = CodeAt(context, w, 5);
    if (w5 != '0' && w5 != 'x')
        tail::SetJoined(context, w, Ru("нужно ").data(), wi->text);
    const char digit = static_cast<char>(CodeAt(context, v, 10));
    const char letter = static_cast<char>(CodeAt(context, v, 9));
    // The slot is 7 when the noun's position 9 is '0', whatever the verb code says; otherwise it
    // is 1 for verb codes '0' and 'x', and 4 for the rest.
    const int slot = letter == '0' ? 7 : (w5 == '0' || w5 == 'x' ? 1 : 4);
    context.transfer.agreementGender = digit;
    context.transfer.subjectGender = letter;
    context.transfer.agreementNumber = static_cast<std::int16_t>(slot);
    const int letterOffset = letter == '0' ? 3 : letter == 'g' ? 1 : letter == 's' ? 2 : 0;
    int offset = 0;
    // The walk ends at the first empty pair, and does not start when the first paradigm is fixed
    // text.
    for (int k = 0; k < kItemPairs && wi->paradigms[0] < kFixedTextParadigm; ++k) {
        const int p = wi->paradigms[k];
        if (p == 0)
            break;
        std::int16_t &form = wi->forms[k];
        // Paradigms below 401 keep their form plus the letter offset, and those up to 300 stay as
        // they are. Verb code 'x' applies the offset to every pair reached.
        if (w5 == 'x' || p < 401) {
            if (p > 300 || w5 == 'x')
                form = static_cast<std::int16_t>(form + letterOffset);
            continue;
        }
        // The new form is a sum. For a first pair with form 1100, 'x' in the noun's position 2 and
        // letter 'g', it is 1000 + 102 + 3 = 1105. With a verb code other than '0' the form is
        // plainly 100, behind the "нужно" added above.
        if (w5 == '0') {
            if (form > 1000) {
                offset = 1000;
            } else if (h < bound && CodeAt(context, w, 18) != 'i' &&
                       InSet(Cls(context, GroupItem(context, h + 1)), Ru("mnjп"))) {
                ResolveGroupMarkers(context, w, ' ');
                offset = 0;
            }
            if (CodeAt(context, v, 2) == 'x')
                offset += 102;
        } else {
            form = 100;
        }
        ResolveGroupMarkers(context, w, '1');
        if (w5 == '0') {
            offset += letter == '0' ? 6 : 3;
            form = static_cast<std::int16_t>(offset);
        }
    }
    // PrependClauseWord needs a flag to write to; its result is not passed on from here.
    std::int16_t flag = 0;
    PrependClauseWord(context, h, Ru("котор").data(), flag);
    const int first = GroupItem(context, h - 1) + 1;
    // Paradigm 369 with the mapped form makes "котор" agree with the noun, while the second pair
    // is marked as fixed text.
    tail::SetPair(context, first, 1, 369, MapFormCodeByAgreement(context, 1, digit, slot, 0));
    tail::SetParadigm(context, first, 2, kFixedTextParadigm);
    if (w5 == 'x')
        tail::SetForm(context, w - 1, 1, letter == '0' ? 6 : 3);
    SetCodeAt(context, w, 5, '0');
}

// Paradigms 301 to 400, and any pair with form 111, have d added to their form; those up to 300
// otherwise stay. Paradigms from 401 get a form built from v: v = 3 gives 4, or 1004 when position
// 5 is 'a', 'p' or 'r' or the old form is above 1000. With v of 1000 or more those forms are left
// alone.
void SetGroupWordForms(TranslationContext &context, int g, int v, char letter) {
    const int d = letter == '0' ? 3 : LetterFormOffset(letter, 0);
    const int last = GroupItem(context, g);
    // Read before the loop because position 5 is reset to '0' once the forms are set.
    const bool reflexiveKind = InSet(CodeAt(context, last, 5), "apr");
    for (int k = GroupFirstItem(context, g); k <= last; ++k) {
        SentenceItem *it = WritableItem(context, k);
        if (it == nullptr)
            continue;
        for (int s = 0; s < kItemPairs; ++s) {
            const int p = it->paradigms[s];
            std::int16_t &form = it->forms[s];
            if (p < 1 || p > 31999)
                continue;
            if (p < 401 || form == 111) {
                if (p > 300 || form == 111)
                    form = static_cast<std::int16_t>(form + d);
            } else if (v < 1000) {
                form = static_cast<std::int16_t>(reflexiveKind || form > 1000 ? v + 1001 : v + 1);
            }
        }
    }
    SetCodeAt(context, last, 5, '0');
}

// The class of the next group's last item decides: 'p' makes the word a preposition, 'd' an
// adverb. flag is cleared only for an 'l' word that carries 'f' in position 2, and that mark is
// removed with it.
void SetParticleClass(TranslationContext &context, int g, std::int16_t &flag) {
    const int q = GroupItem(context, g);
    const int r = GroupItem(context, g + 1);
    SelectVariantsByParadigm(context, q, 31009, 32001, ' ');
    const unsigned char rc = Cls(context, r);
    if (CodeAt(context, q, 1) == 'l') {
        if (InSet(rc, "mnt")) {
            SelectVariantsByParadigm(context, q, 219, 221, ' ');
            SetCodeAt(context, q, 0, 'p');
        } else {
            SelectVariantsByParadigm(context, q, 219, 221, '1');
            SetCodeAt(context, q, 0, 'd');
        }
        if (CodeAt(context, q, 2) == 'f') {
            SetCodeAt(context, q, 2, '0');
            // Before an adverb, a 'p' word with 'b' in position 6, or punctuation, the word has
            // nothing to govern and becomes 'd'.
            flag = 0;
        }
    } else if (rc == 'd' || (rc == 'p' && CodeAt(context, r, 6) == 'b') || InSet(rc, ",.:;!?")) {
        SetCodeAt(context, q, 0, 'd');
    } else {
        SetCodeAt(context, q, 0, 'p');
        // With '0' here GetCaseDigitAndNegation reads case 0 from this word.
        SetCodeAt(context, q, 3, '0');
    }
}

// j is the verb item, or 0 when there is none. Position 3 of item i is tested first, and the
// position 4 rule is reached only if none of its three values matched.
void ApplyAdverbParticleRules(TranslationContext &context, int i, int j) {
    const unsigned char i3 = CodeAt(context, i, 3);
    const bool verbAsks =
        j != 0 && (CodeAt(context, j, 13) == 'd' || CodeAt(context, j, 19) == RuChar("п"));
    if (i3 == 'l') {
        SelectVariantsByParadigm(context, i, 219, 221, verbAsks ? '1' : ' ');
    } else if (i3 == 'w') {
        // Here only 'd' in the verb's position 13 counts, not 'п' in position 19 as for 'l'.
        // Without it the word's text is reduced to "@".
        if (j == 0 || CodeAt(context, j, 13) != 'd')
            SetItemTranslation(context, i, kFixedTextParadigm, 0, "@");
        else
            SelectVariantsByParadigm(context, i, 219, 221, '1');
    } else if (i3 == RuChar("ю")) {
        // This rule rewrites the verb, not the particle: item j gets both a new text and a
        // matching paradigm.
        tail::SetText(context, j, Ru("переключ#"));
        tail::SetParadigm(context, j, 1, 407);
    } else if (CodeAt(context, i, 4) == 'c' && Cls(context, i + 1) == 'd') {
        SetItemTranslation(context, i, kFixedTextParadigm, 0, Ru("слишком").data());
    }
}

// The class of the word before the infinitive selects the rule. stop is read as well as written: 2
// on entry holds back the link for 'g' words and for nouns that reach the final rule, and 1 on
// return marks a governor that takes the infinitive directly.
void LinkInfinitiveToGovernor(TranslationContext &context, int g, int bound, std::int16_t &stop,
                              char mode, std::int16_t &flag) {
    const int x = GroupItem(context, g - 1);
    const int v = GroupItem(context, g);
    const int w = GroupItem(context, g - 2);
    const unsigned char v5 = CodeAt(context, v, 5);
    // Form 100 and "чтобы" belong together, so both are set in one step.
    const auto attach = [&] {
        SetPlaceholderFormCodes(context, v, 100);
        PrependClauseWord(context, g, Ru("чтобы").data(), flag);
    };
    switch (Cls(context, x)) {
    case 'a':
        if (InSet(CodeAt(context, x, 5), "hdig"))
            stop = 1;
        return;
    case 'g':
        if (InSet(CodeAt(context, x, 4), "dyml")) {
            stop = 1;
            return;
        }
        if (stop == 2 || mode != 'l')
            return;
        attach();
        if (InSet(v5, "arp"))
            AdjustGroupFormCodes(context, v, 1000);
        return;
    case 'n': {
        // These noun codes take a bare infinitive only while its position 5 is '0'; otherwise the
        // later noun rules decide. For 'ф' the noun itself is also replaced by "способ".
        const unsigned char x5 = CodeAt(context, x, 5);
        if ((x5 == RuChar("д") || x5 == RuChar("ф") || x5 == 'x' || x5 == '+') && v5 == '0') {
            stop = 1;
            if (x5 == RuChar("ф")) {
                tail::SetText(context, x, Ru("способ#"));
                tail::SetParadigm(context, x, 1, 1);
            }
            return;
        }
        // A noun with 'x' in position 2 gets the "котор" clause whatever stop and mode say, which
        // is why this test stands before theirs.
        if (CodeAt(context, x, 2) == 'x') {
            InsertRelativePronoun(context, g - 1, g, bound);
            return;
        }
        // The test on g comes first so that the class of group g - 2 counts only when such a group
        // exists.
        if (g > 2 && Cls(context, w) == 'j' &&
            (CodeAt(context, w, 1) == 'h' || CodeAt(context, w, 1) == RuChar("б"))) {
            stop = 1;
            return;
        }
        if (stop == 2 || mode != 'l')
            return;
        // An infinitive whose position 5 is not '0' becomes a "котор" clause with "нужно", or
        // without it for 'x'; a plain one gets "чтобы".
        if (v5 != '0')
            InsertRelativePronoun(context, g - 1, g, bound);
        else
            attach();
        return;
    }
    case 'p':
        stop = 1;
        return;
    default:
        // Other classes look at mode alone, so a stop of 2 does not hold the link back here.
        if (mode == 'l') {
            attach();
            if (InSet(v5, "arp"))
                AdjustGroupFormCodes(context, v, 1000);
        }
        return;
    }
}

int IsMarkedNounOrPronoun(TranslationContext &context, int item) {
    const unsigned char c = Cls(context, item);
    const unsigned char p6 = CodeAt(context, item, 6);
    if (c == 'n')
        return p6 == 'p' || p6 == 'i' ? 1 : 0;
    // For pronouns 'i' in position 6 does not count, and a '3' in position 1 rules the word out
    // even with 'p'.
    if (c == 'm')
        return p6 == 'p' && CodeAt(context, item, 1) != '3' ? 1 : 0;
    return 0;
}

} // namespace erxlat
