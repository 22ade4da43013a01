// The single-item name rules (see the header).
#include "lexical/name_runs.h"

#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/name_sequences.h"
#include "lexical/name_words.h"

#include "feframework/cstrng.h"
#include "feframework/position_map.h"
#include "feframework/utility_classes.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

namespace {

using item_access::At;
using item_access::CodeAt;
using item_access::Count;

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
// Code position where rules below put 'r' once they have written an item's rendering themselves.
// It lies past the 19 or 30 positions that the loop in WriteNameCode fills.
constexpr int kCodeRenderedByNames = 160;
constexpr int kMostNameParts = 5;
// Nine characters for positions 0 to 8. Position 0 is 'n', so an item given this code no longer
// counts as Unknown, and position 2 is '0', so it no longer counts as a Candidate. Position 5 is
// '0' until a rule puts the proper-name mark there.
constexpr char kRecognisedNameCode[] = "n00ec0p0g";
constexpr std::size_t kShortNameCode = 19;
constexpr std::size_t kLongNameCode = 30;
constexpr std::size_t kDefaultCodeZeros = 26;
constexpr char kRightsSign[] = "\xB8";
// Front of a four-character part that carries a capital mark inside a rendering: a title marked
// 'L' gives the bytes 01 01 01 followed by 'L'.
constexpr char kCaseMarkCarrier[] = "\x01\x01\x01";
constexpr std::size_t kTransliterationBuffer = 4096;

std::string BaseOf(const Term &term) {
    // The length is bounded by the array, so a base form that fills it without a closing zero is
    // not read past its end.
    return {term.baseForm.data(), strnlen(term.baseForm.data(), term.baseForm.size())};
}

std::string Upper(std::string text) {
    for (char &c : text)
        c = static_cast<char>(feframework::CharToUpper(static_cast<unsigned char>(c), 0));
    return text;
}

char Mark(const Term *term) {
    // A missing neighbour gives 0, which is neither 'L', 'C' nor ' ', so the result of At can be
    // tested for a mark without a null check of its own.
    return term == nullptr ? 0 : term->codes[kCodeCapitalMark];
}

bool Capitalised(const Term *term) {
    return Mark(term) == 'L' || Mark(term) == 'C';
}

bool Unknown(const Term *term) {
    return term != nullptr && term->codes[0] == '0' && term->codes[1] == '0';
}

bool Candidate(const Term *term) {
    return term != nullptr && term->codes[2] == '&';
}

bool MarkedName(const Term *term) {
    return term != nullptr && static_cast<unsigned char>(term->codes[5]) == kProperNameMark;
}

bool IsComma(const Term *term) {
    return CodeAt(term, 0) == ',';
}

bool BeginsWithDigit(const Term *term) {
    return term != nullptr && term->baseForm[0] >= '0' && term->baseForm[0] <= '9';
}

char NounFeature(TranslationContext &context, Term *term, int k) {
    return term == nullptr ? 0 : FeatureBlockOf(context, term->codes.data(), 'n')[k];
}

int PartCount(const Term *term) {
    // The first rendering stands for the whole item: the limit of five parts is measured on it,
    // although parts are added to all renderings. No item, or an item without a rendering, counts
    // as 0.
    const feframework::TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(0);
    return variant == nullptr ? 0 : variant->GetCount();
}

// The recognised-name code over n positions; the long one (30 positions) is written over the
// default code (26 '0', then blanks), so no mark of the word's own entry stays behind it.
void WriteNameCode(Term &term, std::size_t n) {
    // With n = 19 the name code fills positions 0 to 8 and blanks fill 9 to 18, while the entry's
    // own code stays from 19 on. With n = 30 the whole array is reset first, so the result is the
    // name code, blanks and the closing zero.
    if (n >= kLongNameCode) {
        std::fill(term.codes.begin(), term.codes.end(), ' ');
        std::fill_n(term.codes.begin(), kDefaultCodeZeros, '0');
        term.codes.back() = 0;
    }
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < sizeof kRecognisedNameCode - 1 ? kRecognisedNameCode[k] : ' ';
}

// Item k (after first) merged into first: its span and first name value taken in.
void MergeOneInto(TranslationContext &context, std::int16_t first, std::int16_t k) {
    // The renderings are not touched here. A caller has to take over the other item's words before
    // it merges, because afterwards that item is gone from the list and a pointer to it must not
    // be used.
    Term *head = At(context, first);
    const Term *other = At(context, k);
    if (head == nullptr || other == nullptr)
        return;
    // The position map joins the two source spans just when both items have one; a negative span
    // number means there is nothing to join.
    if (context.positionMap != nullptr && head->spanId >= 0 && other->spanId >= 0)
        context.positionMap->AbsorbSpanAfter(head->spanId, other->spanId);
    head->nameInfo[0] |= other->nameInfo[0];
    head->sourcePos = std::max(head->sourcePos, other->sourcePos);
    // The items behind k move down by one. That is why callers merge a run by repeating the call
    // with first + 1 instead of counting upwards.
    context.lexColl->RemoveTerm(k);
}

// Every part of the first rendering of the source added at the end of the target's.
void AddAllParts(Term &target, const Term &source) {
    const feframework::TranslationVariant *variant = source.Variant(0);
    std::vector<feframework::VariantPart> parts;
    for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
        parts.push_back(*variant->Part(j));
    // The last argument chooses the end: 1 appends, while 0, as in PrependAllParts, inserts in
    // front. The parts were copied out beforehand, so changing the target cannot disturb the
    // reading of the source.
    for (const feframework::VariantPart &part : parts)
        target.AddPartToAllVariants(part.paradigm, part.formCode, part.text, 1);
}

// The word at k rendered as a name and added to the name item at r.
void AddRenderedName(TranslationContext &context, std::int16_t r, std::int16_t k,
                     std::int16_t formCode) {
    char text[feframework::kText86 + 1] = {};
    RenderNameWord(context, k, text, kLiteral, formCode);
    At(context, r)->AddPartToAllVariants(kLiteral, formCode, text, 1);
}

// A possessive on the word after a title: the title takes 's' at position 4, the word loses
// "'s" or "s'", and the title's first part is made the name's form.
void TakePossessive(TranslationContext &context, Term &title, Term &word) {
    std::string base = BaseOf(word);
    const std::size_t n = base.size();
    // Three characters are the least, so that something is left when two are cut: "Smith's" has n
    // = 7, its last two characters are "'s", and "Smith" remains. A possessive that is not written
    // in the base form can still show as 's' in noun feature 4; then the base form stays as it is.
    const bool written = n > 2 && ((base[n - 2] == '\'' && base[n - 1] == 's') ||
                                   (base[n - 2] == 's' && base[n - 1] == '\''));
    if (!written && NounFeature(context, &word, 4) != 's')
        return;
    title.codes[4] = 's';
    if (written) {
        base.erase(n - 2);
        // Zeroing the whole array first leaves nothing of the longer form behind the shortened
        // one.
        word.baseForm.fill(0);
        std::memcpy(word.baseForm.data(), base.data(), base.size());
    }
    if (feframework::VariantPart *part = title.GetVariantPart(0, 0)) {
        part->formCode = MapFormCode(part->paradigm, part->formCode, 1);
        SetLiteralCodes(part->paradigm, part->formCode);
    }
}

// The number of items (3 for "(", "C", ")", 1 for the letter C right after the rights word)
// that write the rights sign at k, 0 when none does.
int SignWrittenAt(TranslationContext &context, int k, int word) {
    // A position past the end of the list reads as an empty text, which equals none of the strings
    // below, so a sign cut off by the end of the chunk simply does not match.
    const auto text = [&](int at) {
        const Term *term = At(context, at);
        return term == nullptr ? std::string() : Upper(BaseOf(*term));
    };
    if (text(k) == "(" && text(k + 1) == "C" && text(k + 2) == ")")
        return 3;
    // A lone C counts as the sign just in the place directly behind the rights word. Anywhere else
    // in the notice it stays ordinary text, for example an initial.
    if (k == word + 1 && text(k) == "C" && IsRightsWord(context, static_cast<std::int16_t>(word)))
        return 1;
    return 0;
}

// Where the rights-notice scan starts for the word or sign at i; 0 when no notice begins.
int RightsScanStart(TranslationContext &context, std::int16_t i) {
    const auto text = [&](int k) {
        const Term *term = At(context, k);
        return term == nullptr ? std::string() : Upper(BaseOf(*term));
    };
    const auto afterComma = [&](int k) { return IsComma(At(context, k)) ? k + 1 : k; };
    if (IsRightsWord(context, i) != 0) {
        const Term *next = At(context, i + 1);
        if (next == nullptr)
            return 0;
        if (!IsComma(next)) {
            if (BeginsWithDigit(next))
                return i + 1;
            if (IsRightsSign(context, static_cast<std::int16_t>(i + 1)) != 0 || text(i + 1) == "C")
                return afterComma(i + 2);
            if (text(i + 1) == "(" && text(i + 2) == "C" && text(i + 3) == ")")
                return afterComma(i + 4);
            return 0;
        }
        return BeginsWithDigit(At(context, i + 2)) ? i + 2 : 0;
    }
    if (IsRightsSign(context, i) != 0) {
        // The sign may also come first: with the sign at 1 and the word at 2 the scan starts at 3,
        // and without the word it starts at 2. A comma found there moves the start one further.
        if (IsRightsWord(context, static_cast<std::int16_t>(i + 1)) != 0)
            return afterComma(i + 2);
        return afterComma(i + 1);
    }
    return 0;
}

bool IsPreposition(const Term *term) {
    return CodeAt(term, 0) == 'p' || CodeAt(term, 4) == 'h';
}

bool IsQuote(const Term *term) {
    return CodeAt(term, 0) == '\'' || CodeAt(term, 0) == '"';
}

bool HasNounReading(const Term *term) {
    return term != nullptr && CodeHasReadingN(term->codes.data()) != 0;
}

bool OneOf(char c, const char *set) {
    // The test for 0 is needed because strchr also finds the closing zero of the set, which would
    // make a missing item a member of any set.
    return c != 0 && std::strchr(set, c) != nullptr;
}

// A title noun: noun features 3 and 5 'p'.
bool IsTitle(TranslationContext &context, Term *term) {
    return NounFeature(context, term, 3) == 'p' && NounFeature(context, term, 5) == 'p';
}

// Item k merged into the item after it, which keeps its place in the list (so it moves down
// by one): its span and first name value taken in.
void MergeIntoNext(TranslationContext &context, std::int16_t k) {
    Term *other = At(context, k);
    // Here the later item survives with its own code and base form. After the removal it has the
    // number k, so a caller that keeps its place in context.itemCount has to lower that number
    // itself.
    Term *head = At(context, k + 1);
    if (head == nullptr || other == nullptr)
        return;
    if (context.positionMap != nullptr && head->spanId >= 0 && other->spanId >= 0)
        context.positionMap->AbsorbSpanBefore(other->spanId, head->spanId);
    head->nameInfo[0] |= other->nameInfo[0];
    head->sourcePos = std::max(head->sourcePos, other->sourcePos);
    context.lexColl->RemoveTerm(k);
}

// The parts of every rendering of the source put in front of every rendering of the target,
// in their order.
void PrependAllParts(Term &target, const Term &source) {
    // The parts come from the source's first rendering alone; they are then put before each
    // rendering of the target.
    const feframework::TranslationVariant *variant = source.Variant(0);
    std::vector<feframework::VariantPart> parts;
    for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
        parts.push_back(*variant->Part(j));
    // Walking backwards keeps the order, since each insertion goes to the very front: for parts A
    // and B, B is put in first and A before it, which gives A, B and then the target's own parts.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        target.AddPartToAllVariants(part->paradigm, part->formCode, part->text, 0);
}

// Every rendering of item a followed by every rendering of item b, a's renderings varying
// first (ten renderings of at most ten parts; a longer pair is left out); a's base form takes
// in b's after a blank (40 characters at most).
void CombineRenderings(Term &a, const Term &b) {
    constexpr std::size_t kMostParts = 10;
    constexpr std::int16_t kMostRenderings = 10;
    using Parts = std::vector<feframework::VariantPart>;
    const auto partsOf = [](const Term &term) {
        std::vector<Parts> all;
        for (std::int16_t i = 0; i < term.Count(); ++i) {
            Parts parts;
            const feframework::TranslationVariant *variant = term.Variant(i);
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
                parts.push_back(*variant->Part(j));
            all.push_back(parts);
        }
        return all;
    };
    // Both sides are copied in full before the first change, because a is rewritten in place while
    // its old renderings are still needed for the later combinations.
    const std::vector<Parts> first = partsOf(a);
    const std::vector<Parts> second = partsOf(b);
    if (first.empty() || second.empty())
        return;
    std::int16_t v = 0;
    // With renderings a1, a2 and b1, b2 the result is a1 b1, a2 b1, a1 b2, a2 b2. Four by three
    // would give twelve, of which the first ten are kept.
    for (const Parts &tail : second)
        for (const Parts &head : first) {
            Parts joined = head;
            joined.insert(joined.end(), tail.begin(), tail.end());
            // A combination that is left out does not advance v, so the numbers of the renderings
            // that are written have no gaps.
            if (joined.empty() || joined.size() > kMostParts || v >= kMostRenderings)
                continue;
            // The first combination wipes the old renderings of a; each later one opens rendering
            // v with its first part and then appends the rest. When no combination fits, the old
            // renderings stay, but the base form is still joined below.
            if (v == 0)
                a.SetSingleVariant(joined[0].paradigm, joined[0].formCode, joined[0].text);
            else
                a.AddPartAt(v, joined[0].paradigm, joined[0].formCode, joined[0].text, 1);
            for (std::size_t j = 1; j < joined.size(); ++j)
                a.AddPartAt(v, joined[j].paradigm, joined[j].formCode, joined[j].text, 1);
            ++v;
        }
    std::string base = BaseOf(a) + " " + BaseOf(b);
    base.resize(std::min<std::size_t>(base.size(), feframework::kWordTextLength));
    a.baseForm.fill(0);
    std::memcpy(a.baseForm.data(), base.data(), base.size());
}

// A noun of address before a title ("Mr President"): the address takes «le» and the title,
// whose capital stays when it was written with one. True when joined.
bool JoinAddressAndTitle(TranslationContext &context, std::int16_t r) {
    Term *item = At(context, r);
    Term *title = At(context, r + 1);
    if (item == nullptr || title == nullptr || item->codes[5] != 'm' || title->codes[5] != 't' ||
        !HasNounReading(item) || !HasNounReading(title))
        return false;
    // This part is added before the renderings are combined, so "le" stands between the address
    // and the title in each combination.
    item->AddPartToAllVariants(kLiteral, 1, "le", 1);
    item->codes[10] = 'x';
    if (Mark(title) == 'L')
        for (std::int16_t i = 0; i < title->Count(); ++i) {
            // Each part of each rendering gets its capital, and leading hyphens are stepped over
            // to reach the letter: "-ab" becomes "-Ab". A part made of hyphens alone stops at its
            // closing zero.
            feframework::TranslationVariant &variant = *title->Variant(i);
            for (std::int16_t j = 0; j < variant.Count(); ++j) {
                char *c = variant.Part(j)->text;
                while (*c == '-')
                    ++c;
                *c = static_cast<char>(feframework::CharToUpper(static_cast<unsigned char>(*c), 0));
            }
        }
    // The title must still be in the list while its renderings are read, so the merge that removes
    // it comes second.
    CombineRenderings(*item, *title);
    MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
    return true;
}

// A title, a comma and a name in apposition ("the President, Zorblat Quimby, said"): the name's
// words become one name item after the comma, and the driver goes on there. True when joined.
bool JoinApposition(TranslationContext &context, std::int16_t r) {
    Term *item = At(context, r);
    if (item == nullptr || !IsComma(At(context, r + 1)) || !IsTitle(context, item))
        return false;
    // In "the President, Zorblat Quimby, said" the title is item 2 and its comma item 3, so first
    // is 4. The loop takes items 4 and 5 and stops with end at 6, the closing comma; after one
    // merge the name is item 4.
    const int first = r + 2;
    int end = first;
    for (; end - first < kMostNameParts; ++end) {
        Term *word = At(context, end);
        // The first word may also be one whose dictionary value is usable as a name, told by bit 2
        // of nameInfo[1], as long as it has no name flags yet. The later words have to be unknown
        // or candidates.
        const bool listedValue =
            end == first && word != nullptr && (word->nameInfo[1] & 2) != 0 && word->nameFlags == 0;
        if (word == nullptr || !Capitalised(word) ||
            !(Unknown(word) || Candidate(word) || listedValue))
            break;
    }
    const Term *closing = At(context, end);
    // The apposition counts just when punctuation closes it. Nothing has been changed up to here,
    // so an open run, or one still going after five words, leaves the items as they were.
    if (end == first || closing == nullptr ||
        !OneOf(static_cast<char>(CodeAt(closing, 0)), ",.?!:;"))
        return false;
    Term *name = At(context, first);
    char text[feframework::kText86 + 1] = {};
    // The word is rendered before its code is overwritten below, so RenderNameWord still sees the
    // item as the dictionary left it.
    RenderNameWord(context, static_cast<std::int16_t>(first), text, kLiteral, 1);
    const std::int16_t sourceEnd = name->sourcePos;
    // The first word becomes a literal item of its rendering.
    name->SetSingleVariant(kLiteral, 1, text);
    name->nameFlags = 0;
    WriteNameCode(*name, kLongNameCode);
    name->codes[5] = static_cast<char>(kProperNameMark);
    name->sourcePos = sourceEnd;
    for (int k = first + 1; k < end; ++k) {
        Term *word = At(context, k);
        const feframework::VariantPart *own = word->GetVariantPart(0, 0);
        // A listed name brings its own translation, with the paradigm made literal when bit 2 of
        // nameInfo[2] is set; any other word is rendered as a name. The items are merged in a
        // second loop, so the numbers in this one stay valid.
        if (MarkedName(word) && own != nullptr) {
            const std::int16_t paradigm = (word->nameInfo[2] & 2) != 0 ? kLiteral : own->paradigm;
            name->AddPartToAllVariants(paradigm, own->formCode, std::string(own->text).c_str(), 1);
        } else {
            AddRenderedName(context, static_cast<std::int16_t>(first), static_cast<std::int16_t>(k),
                            1);
        }
    }
    KeepReadingN(context, static_cast<std::int16_t>(first));
    name->codes[kCodeCapitalMark] = ' ';
    // The counter just fixes the number of merges, end - first - 1; the item taken in is the one
    // at first + 1 each time, as the list closes up.
    for (int k = first + 1; k < end; ++k)
        MergeOneInto(context, static_cast<std::int16_t>(first),
                     static_cast<std::int16_t>(first + 1));
    context.itemCount = static_cast<std::int16_t>(first);
    return true;
}

// The rules on an item that neither a name run nor a title took, when the words around it tell
// it is (part of) a name. 1 when the rule ends with 1; *claimed says whether r was taken.
int RecognizeNameContext(TranslationContext &context, bool *claimed) {
    // context.itemCount is the number of the current item, not the length of the list, which Count
    // gives. Rules below may lower it when an earlier item is merged in, so later rules read it
    // and the neighbours again. The answer and *claimed are separate: a rule can end with 1
    // without having taken item r.
    const std::int16_t r = context.itemCount;
    Term *item = At(context, r);
    Term *next = At(context, r + 1);
    Term *before = At(context, r - 1);
    if (item == nullptr)
        return 0;
    // The item's noun features, read once (none without a noun reading).
    char features[6] = {};
    if (HasNounReading(item))
        std::copy_n(FeatureBlockOf(context, item->codes.data(), 'n'), 6, features);
    const char second = features[2];
    // A place noun after a name: the name goes in front of it.
    if (features[3] == 'p' && features[5] == 'g' && Capitalised(before) && Candidate(before) &&
        NounFeature(context, before, 4) != 's') {
        // The place noun stays the head and keeps its code, since the name is merged into it from
        // the left. For that reason the name's rendering is inserted in front and the current item
        // number drops by one.
        char text[feframework::kText86 + 1] = {};
        std::int16_t paradigm = kLiteral;
        std::int16_t formCode = 1;
        RenderNameWord(context, static_cast<std::int16_t>(r - 1), text, paradigm, formCode);
        // A possessive place noun hands its form on to the name, so the name's codes are adjusted
        // before the part is added.
        if (features[4] == 's')
            SetLiteralCodes(paradigm, formCode);
        item->AddPartToAllVariants(paradigm, formCode, text, 0);
        item->codes[kCodeCapitalMark] = ' ';
        item->codes[kCodeRenderedByNames] = 'r';
        MergeIntoNext(context, static_cast<std::int16_t>(r - 1));
        context.itemCount = static_cast<std::int16_t>(r - 1);
        *claimed = true;
        return 1;
    }
    // A first name after a preposition that opens the chunk takes it in.
    if (r == 2 && static_cast<unsigned char>(second) == kProperNameMark &&
        CodeAt(before, 0) == 'p' && CodeAt(before, 4) == 'd') {
        // With r = 2 the preposition is item 1. Its translation goes in front, the first name
        // becomes item 1, and the rules below go on with it, so there is no return here.
        PrependAllParts(*item, *before);
        MergeIntoNext(context, 1);
        context.itemCount = 1;
    }
    {
        // Initials: "John F. Kennedy".
        const std::int16_t i = context.itemCount;
        Term *name = At(context, i);
        Term *letter = At(context, i + 1);
        Term *last = At(context, i + 3);
        if (static_cast<unsigned char>(second) == kProperNameMark && Capitalised(letter) &&
            BaseOf(*letter).size() == 1 && CodeAt(At(context, i + 2), 0) == '.' &&
            Capitalised(last) && Unknown(last)) {
            // The text is put together before the merges, because the letter and the last name
            // disappear with them. With "John" at 1, the items 2 to 4 are "F", "." and "Kennedy";
            // three merges take them in, and "F. Kennedy" is rendered as one part.
            const std::string joined = BaseOf(*letter) + ". " + BaseOf(*last);
            for (int k = 0; k < 3; ++k)
                MergeOneInto(context, i, static_cast<std::int16_t>(i + 1));
            char text[feframework::kText86 + 1] = {};
            RenderNameText(context, joined.c_str(), text, kLiteral, 1);
            name->AddPartToAllVariants(kLiteral, 1, text, 1);
            name->codes[kCodeRenderedByNames] = 'r';
            name->codes[kCodeCapitalMark] = ' ';
            *claimed = true;
            return 1;
        }
    }
    // The preposition rule may have moved the item from 2 to 1, so the number and the three
    // pointers are taken afresh.
    const std::int16_t c = context.itemCount;
    item = At(context, c);
    next = At(context, c + 1);
    before = At(context, c - 1);
    // A name after a conjunction of sub-class 'z' and a verb.
    if (before != nullptr && next != nullptr && CodeAt(before, 0) == 'j' &&
        CodeAt(before, 1) == 'z' && OneOf(static_cast<char>(CodeAt(item, 0)), "vxz") &&
        Mark(item) == ' ' && Mark(next) == 'L' && (Candidate(next) || Unknown(next))) {
        // The name is the item after the verb, and it is rewritten where it stands. Nothing is
        // merged and *claimed stays false, because the current item, the verb, is not part of the
        // name.
        char text[feframework::kText86 + 1] = {};
        RenderNameWord(context, static_cast<std::int16_t>(c + 1), text, kLiteral, 1);
        WriteNameCode(*next, kLongNameCode);
        next->codes[5] = static_cast<char>(kProperNameMark);
        next->SetSingleVariant(kLiteral, 1, text);
        next->codes[kCodeRenderedByNames] = 'r';
        return 1;
    }
    // A noun of the name kinds ("Mr", a first name) before a name: the name goes into it.
    const bool address = second == 'm';
    // A possessive item takes no name, as its noun is still to come. A function word is refused
    // even with a capital, except after a noun of address when it is written in capitals: there a
    // mark of 'C' lets it pass as a name.
    if ((address || static_cast<unsigned char>(second) == kProperNameMark) && features[4] != 's' &&
        next != nullptr &&
        (Capitalised(next) && (IsFunctionWordItem(context, static_cast<std::int16_t>(c + 1)) == 0 ||
                               (address && Mark(next) == 'C'))) &&
        next->codes[6] != 'i' && !(next->codes[0] == 'v' && next->codes[1] == '5')) {
        TakePossessive(context, *item, *next);
        const unsigned char nextSecond = static_cast<unsigned char>(NounFeature(context, next, 2));
        // A listed name or a place noun has a translation worth keeping, so its parts are taken
        // over. Any other word is written with its base form, cut of a possessive mark, and is not
        // transliterated here.
        if (nextSecond == kProperNameMark ||
            (NounFeature(context, next, 3) == 'p' && NounFeature(context, next, 5) == 'g')) {
            AddAllParts(*item, *next);
        } else {
            KeepReadingN(context, c);
            char cut[feframework::kWordTextLength + 1] = {};
            CutPossessiveMark(context, static_cast<std::int16_t>(c + 1), BaseOf(*next).c_str(),
                              cut);
            item->AddPartToAllVariants(kLiteral, 0, cut, 1);
        }
        item->codes[kCodeCapitalMark] = ' ';
        MergeOneInto(context, c, static_cast<std::int16_t>(c + 1));
        Term *more = At(context, c + 1);
        // One further word is taken, provided it is unknown and the item has fewer than five
        // parts. It is read after the merge, when it has moved up to c + 1.
        if (more != nullptr && Capitalised(more) && Unknown(more) &&
            PartCount(item) < kMostNameParts) {
            AddRenderedName(context, c, static_cast<std::int16_t>(c + 1), 1);
            MergeOneInto(context, c, static_cast<std::int16_t>(c + 1));
        }
        Term *title = At(context, c - 1);
        // A title before the name is taken in as well, but not when the item before that title has
        // a noun reading, for then the title may belong to that noun. With c = 2 the title is the
        // first item and nothing can stand before it.
        if (title != nullptr && HasNounReading(title) && IsTitle(context, title) &&
            (c == 2 || !HasNounReading(At(context, c - 2)))) {
            KeepReadingN(context, static_cast<std::int16_t>(c - 1));
            const char carrier[] = {kCaseMarkCarrier[0], kCaseMarkCarrier[1], kCaseMarkCarrier[2],
                                    title->codes[kCodeCapitalMark], 0};
            // The carrier goes in front first and the title's parts in front of it, which gives
            // title, carrier, name. The title's capital mark has to be read before the item's
            // codes are replaced below.
            item->AddPartToAllVariants(kLiteral, 0, carrier, 0);
            // The joined item behaves as the title does in grammar: it takes the first 29 code
            // positions of the title, after the title has been reduced to its noun reading.
            std::copy_n(title->codes.begin(), 29, item->codes.begin());
            PrependAllParts(*item, *title);
            item->codes[kCodeCapitalMark] = ' ';
            MergeIntoNext(context, static_cast<std::int16_t>(c - 1));
            context.itemCount = static_cast<std::int16_t>(c - 1);
        }
        // A title and a name of two parts are looked at again as one item.
        if (address && PartCount(At(context, context.itemCount)) <= 2 && context.itemCount > 0)
            --context.itemCount;
        *claimed = true;
        return 1;
    }
    // A possessive name the dictionary did not translate ("Zorblat's").
    if (item->codes[kCodeWordMark] == 'N' && Mark(item) == 'L' && features[4] == 's') {
        std::string joined;
        if (const feframework::TranslationVariant *variant = item->Variant(0))
            for (std::int16_t j = 0; j < variant->GetCount(); ++j)
                joined += (j == 0 ? "" : " ") + std::string(variant->Part(j)->text);
        std::string base = BaseOf(*item);
        // A rendering that still equals the source word shows that nothing was translated. For
        // "Zorblat's" both are the same, the last two characters are cut, and "Zorblat" is
        // rendered; a form ending in a bare apostrophe loses just that character.
        if (!joined.empty() && joined == base) {
            if (base.size() > 2 && base.compare(base.size() - 2, 2, "'s") == 0)
                base.erase(base.size() - 2);
            else if (!base.empty() && base.back() == '\'')
                base.pop_back();
            char text[feframework::kText86 + 1] = {};
            RenderNameText(context, base.c_str(), text, kLiteral, 0);
            item->SetSingleVariant(kLiteral, 0, text);
            item->codes[kCodeRenderedByNames] = 'r';
            // An unknown capitalised word or a noun with 'g' in feature 5 before the possessive is
            // taken as the front of the same name: its rendering is inserted first and the current
            // item moves to its place.
            if (before != nullptr && (NounFeature(context, before, 5) == 'g' ||
                                      (Unknown(before) && Mark(before) == 'L'))) {
                char name[feframework::kText86 + 1] = {};
                RenderNameWord(context, static_cast<std::int16_t>(c - 1), name, kLiteral, 0);
                item->AddPartToAllVariants(kLiteral, 0, name, 0);
                MergeIntoNext(context, static_cast<std::int16_t>(c - 1));
                context.itemCount = static_cast<std::int16_t>(c - 1);
            }
            WriteNameCode(*item, kLongNameCode);
            // This has to follow WriteNameCode, which puts 'c' at position 4 and would wipe the
            // possessive. The rule then falls through to 0, so the later rules still see the item.
            item->codes[4] = 's';
        }
    }
    return 0;
}

// A listed name followed by a Roman numeral ("Henry VIII" when "Henry" is listed).
bool JoinListedNameAndNumeral(TranslationContext &context, std::int16_t r) {
    const Term *item = At(context, r);
    if (!MarkedName(item) || IsRomanNumeralAt(context, static_cast<std::int16_t>(r + 1)) == 0)
        return false;
    // A listed name that is also a candidate, with no run under way, first goes through the
    // name-run merge by itself, before the numeral is added.
    if (context.presyntax.nameRunFlag == 0 && Candidate(item))
        MergeNameRun(context, r, 1);
    // The flag is raised before the call because JoinNameRun, finding it 0, would replace the
    // listed translation of a known name by its base form. With "Henry VIII" the translation of
    // "Henry" stays and "VIII" is appended.
    context.presyntax.nameRunFlag = 1;
    JoinNameRun(context, r, 2);
    return true;
}

// The rules tried last on the current item r: "Jr" after a name candidate, names after a
// verb, a name before a job title, a name word followed by listed names, nicknames in quotes,
// and a listed name before its Roman numeral.
int RecognizeLastNameRules(TranslationContext &context, bool *claimed) {
    if (JoinApposition(context, context.itemCount)) {
        *claimed = true;
        return 1;
    }
    // Both values are tested, since the context rules can end without claiming the item. After an
    // answer of 0 the item number is read again below, because a preposition may have been merged
    // in.
    if (const int ended = RecognizeNameContext(context, claimed); ended != 0 || *claimed)
        return ended;
    const std::int16_t r = context.itemCount;
    Term *item = At(context, r);
    Term *next = At(context, r + 1);
    if (item == nullptr || next == nullptr)
        return 0;
    // The comparison is made in capitals, so "Jr" and "JR" both match. The candidate is rendered
    // as a name, while the suffix contributes the first part of its own translation, copied before
    // its item is removed.
    if (Candidate(item) && Upper(BaseOf(*next)) == "JR") {
        char text[feframework::kText86 + 1] = {};
        RenderNameWord(context, r, text, kLiteral, 1);
        item->SetSingleVariant(kLiteral, 1, text);
        if (const feframework::VariantPart *part = next->GetVariantPart(0, 0))
            item->AddPartToAllVariants(part->paradigm, part->formCode,
                                       std::string(part->text).c_str(), 1);
        item->codes[kCodeCapitalMark] = ' ';
        item->codes[kCodeRenderedByNames] = 'r';
        MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
        *claimed = true;
        return 1;
    }
    bool toNumeral = false;
    if (OneOf(static_cast<char>(CodeAt(item, 0)), "vxz") && OneOf(item->codes[6], "s-")) {
        // A verb before a name: the name word after it, or the word itself, is a name.
        if (MarkedName(next)) {
            // The names begin after the verb, so the verb stays an item of its own and the answer
            // is 0 with nothing claimed.
            MergeNameWordsIfNames(context, static_cast<std::int16_t>(r + 1), 1);
            return 0;
        }
        // When no listed name follows, the word itself is tried as a name in spite of its verb
        // code. The comma and listed-name rules are then passed over, and just the numeral rule is
        // still tried.
        MergeNameWordsIfNames(context, r, 1);
        toNumeral = true;
    }
    const auto nameOrNoun = [&](int k) {
        Term *word = At(context, k);
        if (MarkedName(word) || IsNameWordAt(context, static_cast<std::int16_t>(k)) != 0)
            return true;
        // A capitalised noun also passes for a name here, but a single letter does not, nor does a
        // word whose neighbour on the left has a code beginning with 'a'.
        return word != nullptr && Mark(word) == 'L' && HasNounReading(word) &&
               BaseOf(*word).size() >= 2 && CodeAt(At(context, k - 1), 0) != 'a';
    };
    const auto commaOrDash = [&](int k) {
        const Term *word = At(context, k);
        return IsComma(word) || (word != nullptr && BaseOf(*word) == "-");
    };
    const auto jobTitle = [&](int k) {
        Term *word = At(context, k);
        return word != nullptr && NounFeature(context, word, 3) == 'p';
    };
    // Two shapes are tested. In "Smith, president of" the name is r, the comma r + 1, the title r
    // + 2 and the preposition r + 3; with two name words all of these lie one further on, and both
    // words have to be name words.
    if (!toNumeral) {
        // A name before a job title and its preposition ("Smith, president of ...").
        if (commaOrDash(r + 1) && IsPreposition(At(context, r + 3)) && jobTitle(r + 2) &&
            nameOrNoun(r)) {
            MergeNameRun(context, r, 1);
            toNumeral = true;
        } else if (commaOrDash(r + 2) && IsPreposition(At(context, r + 4)) && jobTitle(r + 3) &&
                   IsNameWordAt(context, r) != 0 && IsNameWordAt(context, r + 1) != 0) {
            MergeNameRun(context, r, 2);
            *claimed = true;
            toNumeral = true;
        }
    }
    // The merges above may have removed the item that next pointed to, so it is fetched again.
    next = At(context, r + 1);
    if (!toNumeral && IsNameWordAt(context, r) != 0 && MarkedName(next)) {
        // The run is the current word plus the listed names counted from r + 1: two listed names
        // make a run of three. Whether MergeNameRun took them is read from the list, which has
        // become shorter if it did.
        const std::int16_t listed = CountListedNames(context, static_cast<std::int16_t>(r + 1));
        const int before = Count(context);
        MergeNameRun(context, r, static_cast<std::int16_t>(1 + listed));
        *claimed = Count(context) < before;
        toNumeral = true;
    }
    if (!toNumeral && next != nullptr) {
        // A nickname in quotes after a preposition: «"Bull"».
        Term *word = At(context, r + 2);
        if (IsPreposition(item) && IsQuote(next) && Capitalised(word) &&
            OneOf(static_cast<char>(CodeAt(word, 0)), "vxz") && IsQuote(At(context, r + 3))) {
            const std::int16_t q = static_cast<std::int16_t>(r + 1);
            // Both texts are copied before the merges remove their items. The opening quote
            // becomes the head of the new item and takes over the code of the word, so the result
            // is one item with three parts: quote, nickname, quote.
            const std::string closing = BaseOf(*At(context, r + 3));
            const std::string nick = BaseOf(*word);
            std::copy(word->codes.begin(), word->codes.end(), next->codes.begin());
            // The quotes are parts of their own, not marks kept in front of the nickname.
            next->SetSingleVariant(kLiteral, 0, "\"");
            if (feframework::TranslationVariant *variant = next->Variant(0)) {
                variant->AppendPart(nick.c_str(), kLiteral, 0);
                variant->AppendPart(closing.c_str(), kLiteral, 0);
            }
            next->codes[kCodeCapitalMark] = ' ';
            MergeOneInto(context, q, static_cast<std::int16_t>(q + 1));
            MergeOneInto(context, q, static_cast<std::int16_t>(q + 1));
            KeepReadingN(context, q);
            // A nickname that is just a verb in the dictionary has no noun reading to keep, so it
            // is given a noun code by hand. Position 5 becomes 'X' in either case.
            if (!HasNounReading(next)) {
                std::fill_n(next->codes.begin(), 25, ' ');
                std::memcpy(next->codes.data(), "n00ec000o", 9);
            }
            next->codes[5] = 'X';
            // The preposition at r is unchanged, and so *claimed stays false although the answer
            // is 1.
            return 1;
        }
        if (IsQuote(next) && IsQuote(At(context, r + 3)) && Capitalised(word) &&
            NounFeature(context, item, 3) == '5') {
            JoinNameRun(context, static_cast<std::int16_t>(r + 1), 3);
            return 1;
        }
    }
    if (JoinListedNameAndNumeral(context, context.itemCount)) {
        *claimed = true;
        return 1;
    }
    return *claimed ? 1 : 0;
}

} // namespace

void JoinNameRun(TranslationContext &context, std::int16_t first, std::int16_t n) {
    Term *head = At(context, first);
    // The whole run has to lie in the list: with first = 4 and n = 3 the last item is 6, so Count
    // must be at least 6. Otherwise nothing is changed.
    if (head == nullptr || n < 1 || first + n - 1 > Count(context))
        return;
    // A flag of 0 means that this call begins the run. A head known to the dictionary then gives
    // up its translation for its own spelling; a head already handled by an earlier step, told by
    // the flag, keeps its rendering.
    if (context.presyntax.nameRunFlag == 0 && !Unknown(head)) {
        head->SetSingleVariant(kLiteral, 0, BaseOf(*head).c_str());
        head->codes[kCodeRenderedByNames] = 'r';
    }
    // A run of one has nothing to append. It just clears the flag, so that the next call begins a
    // new run.
    if (n == 1) {
        context.presyntax.nameRunFlag = 0;
        return;
    }
    // The parts go at the end as written: a quote is a part of its own here, not a mark kept
    // in front of the rendering.
    for (std::int16_t k = 1; k < n; ++k) {
        const std::string text = BaseOf(*At(context, static_cast<std::int16_t>(first + k)));
        for (std::int16_t v = 0; v < head->Count(); ++v)
            head->Variant(v)->AppendPart(text.c_str(), kLiteral, 0);
    }
    context.presyntax.nameRunFlag = 1;
    head->codes[kCodeCapitalMark] = ' ';
    // Merging waits until the texts of all items have been read, since the first removal would
    // shift the numbers first + k used above.
    for (std::int16_t k = 1; k < n; ++k)
        MergeOneInto(context, first, static_cast<std::int16_t>(first + 1));
}

void AddCaseMarkPart(TranslationContext &context) {
    Term *term = At(context, context.itemCount);
    if (term == nullptr)
        return;
    // The title's capital mark is stored inside the rendering, because the item is about to take
    // in a name with a mark of its own. The item then shows the mark of the following word, or a
    // blank at the end of the list.
    const char carrier[] = {kCaseMarkCarrier[0], kCaseMarkCarrier[1], kCaseMarkCarrier[2],
                            term->codes[kCodeCapitalMark], 0};
    term->AddPartToAllVariants(kLiteral, 0, carrier, 1);
    const Term *next = At(context, context.itemCount + 1);
    term->codes[kCodeCapitalMark] = next == nullptr ? ' ' : next->codes[kCodeCapitalMark];
}

int MergeNameWordsIfNouns(TranslationContext &context, std::int16_t first, std::int16_t n) {
    for (std::int16_t k = 0; k < n; ++k) {
        const auto at = static_cast<std::int16_t>(first + k);
        // The words are checked before any merge, so one unsuitable word leaves the entire run as
        // it was. A name word passes at once; another word needs the mark 'L', a noun reading, two
        // letters and no item with code 'a' before it.
        if (IsNameWordAt(context, at) != 0)
            continue;
        Term *term = At(context, at);
        const bool noun = term != nullptr && Mark(term) == 'L' &&
                          (term->codes[0] == 'n' || CodeHasReadingN(term->codes.data()) != 0);
        if (!noun || BaseOf(*term).size() < 2 || CodeAt(At(context, at - 1), 0) == 'a')
            return 0;
    }
    MergeNameRun(context, first, n);
    return 1;
}

int RecognizeRightsNotice(TranslationContext &context, std::int16_t i) {
    // Only the rights word or a sign begins a notice: a quick look at the first letters.
    const Term *at = At(context, i);
    const feframework::VariantPart *own = at == nullptr ? nullptr : at->GetVariantPart(0, 0);
    const char c0 = at == nullptr ? 0 : at->baseForm[0];
    if (own == nullptr ||
        (c0 != 'c' && c0 != 'C' && own->text[0] != '(' && own->text[0] != kRightsSign[0]))
        return 0;
    const int start = RightsScanStart(context, i);
    if (start == 0)
        return 0;
    // This is settled before the head is rewritten below, since it decides whether the head is
    // written as the sign or in its own spelling.
    const bool sign = IsRightsSign(context, i) != 0;
    // Starting one below start means that a notice with no usable item has an empty range. The
    // test against i further down then turns it away before anything is changed.
    int end = start - 1;
    for (int k = start; k <= Count(context); ++k) {
        const Term *term = At(context, k);
        const bool takes = Capitalised(term) || IsComma(term) || BeginsWithDigit(term) ||
                           (CodeAt(term, 0) == 'c' && CodeAt(term, 4) == 'd');
        if (!takes)
            break;
        end = k;
    }
    // A last capitalised word before a word in lower case begins the sentence's own words.
    const Term *after = At(context, end + 1);
    if (end >= start && Capitalised(At(context, end)) && after != nullptr &&
        after->baseForm[0] >= 'a' && after->baseForm[0] <= 'z') {
        --end;
        if (end >= start && IsComma(At(context, end)))
            --end;
    }
    while (end >= start && IsComma(At(context, end)))
        --end;
    if (end <= i)
        return 0;
    Term *head = At(context, i);
    head->SetSingleVariant(kLiteral, 0, sign ? kRightsSign : BaseOf(*head).c_str());
    for (int k = i + 1; k <= end; ++k) {
        const Term *term = At(context, k);
        // A comma between the rights word or sign and the notice is not written.
        if (k < start && IsComma(term))
            continue;
        // The sign written "(C)" comes as three items, or as the letter C alone after the
        // rights word.
        const int letters = SignWrittenAt(context, k, i);
        // A sign written as three items moves k on by two, and the loop adds the third step, so
        // the brackets and the letter are not written again. One item or a lone C needs no extra
        // step.
        if (IsRightsSign(context, static_cast<std::int16_t>(k)) != 0 || letters > 0) {
            head->AddPartToAllVariants(kLiteral, 0, kRightsSign, 1);
            k += letters > 0 ? letters - 1 : 0;
            continue;
        }
        std::string base = BaseOf(*term);
        // A base form may be in small letters, so a word marked 'L' gets its capitals back, one at
        // the start and one after each blank: "new york" becomes "New York".
        if (Mark(term) == 'L')
            for (std::size_t c = 0; c < base.size(); ++c)
                if (c == 0 || base[c - 1] == ' ')
                    base[c] = static_cast<char>(
                        feframework::CharToUpper(static_cast<unsigned char>(base[c]), 0));
        head->AddPartToAllVariants(kLiteral, 0, base.c_str(), 1);
    }
    head->codes[kCodeCapitalMark] = ' ';
    // The base forms of the notice have been written into the head by now, so its items can go;
    // end - i merges bring the list together.
    for (int k = i + 1; k <= end; ++k)
        MergeOneInto(context, i, static_cast<std::int16_t>(i + 1));
    return 1;
}

int RecognizeLordAndAddress(TranslationContext &context, std::int16_t r, bool merged) {
    Term *item = At(context, r);
    if (item == nullptr)
        return 0;
    // "Lord" before a listed name is written as it stands.
    if (MarkedName(At(context, r + 1)) && Upper(BaseOf(*item)) == "LORD") {
        const feframework::VariantPart *part = item->GetVariantPart(0, 0);
        // The word keeps its own paradigm, so that just its text and form change; without a
        // rendering it is treated as a literal.
        const std::int16_t own = part == nullptr ? kLiteral : part->paradigm;
        char text[kTransliterationBuffer] = {};
        const std::string base = BaseOf(*item);
        vocab32::CopyStringMax(base.c_str(), text, feframework::kText86);
        TransliterateProperName(context, base.c_str(), text);
        if (merged && part != nullptr) {
            // A name run that begins with "Lord": only the word's own part is rewritten, the
            // name's other words stay (the item's base form is still that of its first word).
            for (std::int16_t v = 0; v < item->Count(); ++v) {
                feframework::TranslationVariant *variant = item->Variant(v);
                feframework::VariantPart *first = variant == nullptr ? nullptr : variant->Part(0);
                if (first == nullptr)
                    continue;
                std::memset(first->text, 0, sizeof first->text);
                vocab32::CopyStringMax(text, first->text, feframework::kText86);
                first->paradigm = own;
                first->formCode = 1;
            }
        } else {
            item->SetSingleVariant(own, 1, text);
        }
        item->codes[kCodeRenderedByNames] = 'r';
    }
    // The answer tells of the address and title join alone. Rewriting "Lord" does not end the
    // caller's rules, so the name that follows can still be joined to it.
    return JoinAddressAndTitle(context, r) ? 1 : 0;
}

int RecognizeNamedItem(TranslationContext &context, bool *claimed) {
    *claimed = false;
    const std::int16_t r = context.itemCount;
    Term *item = At(context, r);
    if (item == nullptr)
        return 0;
    // The neighbour is looked up on each use, because each merge below removes the item at r + 1
    // and another one takes its place.
    const auto next = [&]() { return At(context, r + 1); };
    if (RecognizeLordAndAddress(context, r, false) != 0) {
        *claimed = true;
        return 1;
    }
    // A name met before in the chunk, then a name candidate before another name word.
    for (int round = 0; round < 2 && Mark(item) == 'L'; ++round) {
        bool again = false;
        char rendering[feframework::kText86 + 1] = {};
        std::int16_t paradigm = 0;
        std::int16_t formCode = 0;
        // A remembered name is written as it was rendered before, so that the chunk names the same
        // person in one way. If the next word is not remembered the rule ends with 1; if it is,
        // the item also gets the proper-name mark and the loop may go round once more.
        if (context.presyntax.rememberedNames.count > 0 &&
            FindRememberedName(context, item->baseForm.data(), rendering, &paradigm, &formCode) !=
                0) {
            WriteNameCode(*item, kShortNameCode);
            item->SetSingleVariant(paradigm, formCode, rendering);
            item->codes[kCodeRenderedByNames] = 'r';
            *claimed = true;
            char other[feframework::kText86 + 1] = {};
            std::int16_t p2 = 0;
            std::int16_t f2 = 0;
            const Term *following = next();
            if (following == nullptr ||
                FindRememberedName(context, BaseOf(*following).c_str(), other, &p2, &f2) == 0)
                return 1;
            item->codes[5] = static_cast<char>(kProperNameMark);
            again = true;
        }
        const Term *following = next();
        // An item just restored from memory fails this test, as its new code has '0' and not '&'
        // at position 2. The rule is for a candidate that is not possessive and stands before
        // another word that looks like a name.
        if (Mark(item) == 'L' && Candidate(item) && NounFeature(context, item, 4) != 's' &&
            Mark(following) == 'L' &&
            (Unknown(following) || Candidate(following) ||
             static_cast<unsigned char>(NounFeature(context, const_cast<Term *>(following), 2)) ==
                 kProperNameMark)) {
            char text[feframework::kText86 + 1] = {};
            std::int16_t partParadigm = kLiteral;
            std::int16_t partForm = 1;
            // A listed name with the code 'y' is reduced to its noun reading and keeps its
            // translation, paradigm and form. These are copied out, since SetSingleVariant below
            // replaces the part they come from.
            if (CodeAt(item, 0) == 'y' && MarkedName(item)) {
                KeepReadingN(context, r);
                if (const feframework::VariantPart *part = item->GetVariantPart(0, 0)) {
                    vocab32::CopyStringMax(part->text, text, feframework::kText86);
                    partParadigm = part->paradigm;
                    partForm = part->formCode;
                }
            } else {
                WriteNameCode(*item, kLongNameCode);
                item->codes[5] = static_cast<char>(kProperNameMark);
                RenderNameWord(context, r, text, kLiteral, 1);
            }
            // The title loop below sets this flag when it has added a rendered name; such an item
            // keeps the rendering it has.
            if ((item->nameFlags & kNameRendered) != 0)
                return 0;
            item->SetSingleVariant(partParadigm, partForm, text);
            item->codes[kCodeRenderedByNames] = 'r';
            *claimed = true;
        }
        if (!again)
            break;
    }
    // The item is now a name, but its neighbours have not been merged, so the answer is 0 together
    // with *claimed set.
    if (*claimed)
        return 0;
    // A title before a name: "Mr Smith", "President Smith".
    if (item->codes[0] != 'n' && CodeHasReadingN(item->codes.data()) == 0)
        return RecognizeLastNameRules(context, claimed);
    const char second = NounFeature(context, item, 2);
    const bool title = second == 't' || (NounFeature(context, item, 3) == 'p' &&
                                         NounFeature(context, item, 5) == 'p');
    // Nouns of address such as "Mr" are left to RecognizeNameContext, which has its own way of
    // joining them; what is not a title goes to the last rules too.
    if (second == 'm' || item->codes[28] == '(' || !title)
        return RecognizeLastNameRules(context, claimed);
    const auto takesName = [&](Term *word) {
        if (word == nullptr || !Capitalised(word) || CodeAt(item, 0) == 'z' ||
            IsFunctionWordItem(context, static_cast<std::int16_t>(r + 1)) != 0)
            return false;
        // A word qualifies as unknown, as a candidate or listed name, as part of a longer name, or
        // as a possessive noun. The last is refused when the title has '8' at code position 1.
        return Unknown(word) || Candidate(word) || MarkedName(word) ||
               (word->nameFlags & kNameInMultiWordName) != 0 ||
               (NounFeature(context, word, 4) == 's' && CodeAt(item, 1) != '8');
    };
    bool capitalised = false;
    bool carried = false;
    bool taken = false;
    // The loop goes round again just after a listed name, which brings its translation with it.
    // The first word that has to be rendered finishes the job inside the loop and returns.
    while (takesName(next())) {
        Term *word = next();
        KeepReadingN(context, r);
        // The possessive moves to the title before the word is read, so the name is rendered
        // without its ending.
        TakePossessive(context, *item, *word);
        if (MarkedName(word)) {
            const Term *before = At(context, r - 1);
            // The title's translation is capitalised once, at the first listed name, and not at
            // all when the item before it has a noun reading.
            if (!capitalised && !(before != nullptr && (before->codes[0] == 'n' ||
                                                        CodeHasReadingN(before->codes.data()))))
                CapitaliseTranslations(context, r);
            capitalised = true;
            // The title has one capital mark to carry, so the carrier part is added once for the
            // run, in front of the first name.
            if (!carried)
                AddCaseMarkPart(context);
            carried = true;
            AddAllParts(*item, *word);
            item->codes[kCodeRenderedByNames] = 'r';
            item->codes[kCodeCapitalMark] = ' ';
            MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
            taken = true;
            // The title's own parts count towards the limit of five, so a long title leaves room
            // for fewer names.
            if (PartCount(item) >= kMostNameParts)
                break;
            continue;
        }
        char text[feframework::kText86 + 1] = {};
        RenderNameWord(context, static_cast<std::int16_t>(r + 1), text, kLiteral, 1);
        if (!carried)
            AddCaseMarkPart(context);
        if (Upper(BaseOf(*item)) == "LORD") {
            const feframework::VariantPart *part = item->GetVariantPart(0, 0);
            const std::int16_t own = part == nullptr ? kLiteral : part->paradigm;
            item->SetSingleVariant(own, 1, BaseOf(*item).c_str());
        }
        item->AddPartToAllVariants(kLiteral, 1, text, 1);
        item->nameFlags |= kNameRendered;
        const feframework::VariantPart *first = item->GetVariantPart(0, 0);
        if (first != nullptr &&
            feframework::IsUpperChar(static_cast<unsigned char>(first->text[0]), 0) != 0)
            item->codes[kCodeCapitalMark] = ' ';
        MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
        // Further name words are taken while the item has at most four parts, so there is still
        // room for one more when a pass begins.
        while (PartCount(item) <= 4) {
            Term *more = next();
            if (more == nullptr)
                break;
            // An item that an earlier rule gave the plain name code matches here. Once position 5
            // holds the proper-name mark the nine characters may differ, which is why MarkedName
            // is asked as well.
            const bool nameCode = std::strncmp(more->codes.data(), kRecognisedNameCode, 9) == 0;
            if (!nameCode && !MarkedName(more) &&
                IsNameWordAt(context, static_cast<std::int16_t>(r + 1)) == 0)
                break;
            // A candidate has no settled rendering yet and is rendered now; the others bring the
            // parts they already have. In both cases this comes before the merge that removes the
            // item.
            if (Candidate(more))
                AddRenderedName(context, r, static_cast<std::int16_t>(r + 1), 1);
            else
                AddAllParts(*item, *more);
            MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
        }
        *claimed = true;
        return 1;
    }
    // Reached when listed names were joined and no word had to be rendered. Without any join the
    // item is still open, and the last rules get their turn.
    if (taken) {
        *claimed = true;
        return 1;
    }
    return RecognizeLastNameRules(context, claimed);
}

} // namespace efxlat
