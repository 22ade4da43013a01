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
constexpr int kCodeRenderedByNames = 160;
constexpr int kMostNameParts = 5;
constexpr char kRecognisedNameCode[] = "n00ec0p0g";
constexpr std::size_t kShortNameCode = 19;
constexpr std::size_t kLongNameCode = 30;
constexpr char kRightsSign[] = "\xB8";
constexpr char kCaseMarkCarrier[] = "\x01\x01\x01";
constexpr std::size_t kTransliterationBuffer = 4096;

std::string BaseOf(const Term &term) {
    return {term.baseForm.data(), strnlen(term.baseForm.data(), term.baseForm.size())};
}

std::string Upper(std::string text) {
    for (char &c : text)
        c = static_cast<char>(feframework::CharToUpper(static_cast<unsigned char>(c), 0));
    return text;
}

char Mark(const Term *term) {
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
    const feframework::TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(0);
    return variant == nullptr ? 0 : variant->GetCount();
}

void WriteNameCode(Term &term, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < sizeof kRecognisedNameCode - 1 ? kRecognisedNameCode[k] : ' ';
}

// Item k (after first) merged into first: its span and first name value taken in.
void MergeOneInto(TranslationContext &context, std::int16_t first, std::int16_t k) {
    Term *head = At(context, first);
    const Term *other = At(context, k);
    if (head == nullptr || other == nullptr)
        return;
    if (context.positionMap != nullptr && head->spanId >= 0 && other->spanId >= 0)
        context.positionMap->AbsorbSpanAfter(head->spanId, other->spanId);
    head->nameInfo[0] |= other->nameInfo[0];
    head->sourcePos = std::max(head->sourcePos, other->sourcePos);
    context.lexColl->RemoveTerm(k);
}

// Every part of the first rendering of the source added at the end of the target's.
void AddAllParts(Term &target, const Term &source) {
    const feframework::TranslationVariant *variant = source.Variant(0);
    std::vector<feframework::VariantPart> parts;
    for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
        parts.push_back(*variant->Part(j));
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
    const bool written = n > 2 && ((base[n - 2] == '\'' && base[n - 1] == 's') ||
                                   (base[n - 2] == 's' && base[n - 1] == '\''));
    if (!written && NounFeature(context, &word, 4) != 's')
        return;
    title.codes[4] = 's';
    if (written) {
        base.erase(n - 2);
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
    const auto text = [&](int at) {
        const Term *term = At(context, at);
        return term == nullptr ? std::string() : Upper(BaseOf(*term));
    };
    if (text(k) == "(" && text(k + 1) == "C" && text(k + 2) == ")")
        return 3;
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
        if (IsRightsWord(context, static_cast<std::int16_t>(i + 1)) != 0)
            return afterComma(i + 2);
        return afterComma(i + 1);
    }
    return 0;
}

// The rules tried last on the current item r: "Jr" after a name candidate, and a name word
// followed by listed names.
int RecognizeLastNameRules(TranslationContext &context, bool *claimed) {
    const std::int16_t r = context.itemCount;
    Term *item = At(context, r);
    Term *next = At(context, r + 1);
    if (item == nullptr || next == nullptr)
        return 0;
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
    if (IsNameWordAt(context, r) != 0 && MarkedName(next)) {
        const std::int16_t listed = CountListedNames(context, static_cast<std::int16_t>(r + 1));
        const int before = Count(context);
        MergeNameRun(context, r, static_cast<std::int16_t>(1 + listed));
        *claimed = Count(context) < before;
        return *claimed ? 1 : 0;
    }
    return 0;
}

} // namespace

void JoinNameRun(TranslationContext &context, std::int16_t first, std::int16_t n) {
    Term *head = At(context, first);
    if (head == nullptr || n < 1 || first + n - 1 > Count(context))
        return;
    if (context.presyntax.nameRunFlag == 0 && !Unknown(head)) {
        head->SetSingleVariant(kLiteral, 0, BaseOf(*head).c_str());
        head->codes[kCodeRenderedByNames] = 'r';
    }
    if (n == 1) {
        context.presyntax.nameRunFlag = 0;
        return;
    }
    for (std::int16_t k = 1; k < n; ++k)
        head->AddPartToAllVariants(
            kLiteral, 0, BaseOf(*At(context, static_cast<std::int16_t>(first + k))).c_str(), 1);
    context.presyntax.nameRunFlag = 1;
    head->codes[kCodeCapitalMark] = ' ';
    for (std::int16_t k = 1; k < n; ++k)
        MergeOneInto(context, first, static_cast<std::int16_t>(first + 1));
}

void AddCaseMarkPart(TranslationContext &context) {
    Term *term = At(context, context.itemCount);
    if (term == nullptr)
        return;
    const char carrier[] = {kCaseMarkCarrier[0], kCaseMarkCarrier[1], kCaseMarkCarrier[2],
                            term->codes[kCodeCapitalMark], 0};
    term->AddPartToAllVariants(kLiteral, 0, carrier, 1);
    const Term *next = At(context, context.itemCount + 1);
    term->codes[kCodeCapitalMark] = next == nullptr ? ' ' : next->codes[kCodeCapitalMark];
}

int MergeNameWordsIfNouns(TranslationContext &context, std::int16_t first, std::int16_t n) {
    for (std::int16_t k = 0; k < n; ++k) {
        const auto at = static_cast<std::int16_t>(first + k);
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
    const bool sign = IsRightsSign(context, i) != 0;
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
        if (IsRightsSign(context, static_cast<std::int16_t>(k)) != 0 || letters > 0) {
            head->AddPartToAllVariants(kLiteral, 0, kRightsSign, 1);
            k += letters > 0 ? letters - 1 : 0;
            continue;
        }
        std::string base = BaseOf(*term);
        if (Mark(term) == 'L')
            for (std::size_t c = 0; c < base.size(); ++c)
                if (c == 0 || base[c - 1] == ' ')
                    base[c] = static_cast<char>(
                        feframework::CharToUpper(static_cast<unsigned char>(base[c]), 0));
        head->AddPartToAllVariants(kLiteral, 0, base.c_str(), 1);
    }
    head->codes[kCodeCapitalMark] = ' ';
    for (int k = i + 1; k <= end; ++k)
        MergeOneInto(context, i, static_cast<std::int16_t>(i + 1));
    return 1;
}

int RecognizeNamedItem(TranslationContext &context, bool *claimed) {
    *claimed = false;
    const std::int16_t r = context.itemCount;
    Term *item = At(context, r);
    if (item == nullptr)
        return 0;
    const auto next = [&]() { return At(context, r + 1); };
    // "Lord" before a listed name is written as it stands.
    if (MarkedName(next()) && Upper(BaseOf(*item)) == "LORD") {
        const feframework::VariantPart *part = item->GetVariantPart(0, 0);
        const std::int16_t own = part == nullptr ? kLiteral : part->paradigm;
        char text[kTransliterationBuffer] = {};
        const std::string base = BaseOf(*item);
        vocab32::CopyStringMax(base.c_str(), text, feframework::kText86);
        TransliterateProperName(context, base.c_str(), text);
        item->SetSingleVariant(own, 1, text);
        item->codes[kCodeRenderedByNames] = 'r';
    }
    // A name met before in the chunk, then a name candidate before another name word.
    for (int round = 0; round < 2 && Mark(item) == 'L'; ++round) {
        bool again = false;
        char rendering[feframework::kText86 + 1] = {};
        std::int16_t paradigm = 0;
        std::int16_t formCode = 0;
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
        if (Mark(item) == 'L' && Candidate(item) && NounFeature(context, item, 4) != 's' &&
            Mark(following) == 'L' &&
            (Unknown(following) || Candidate(following) ||
             static_cast<unsigned char>(NounFeature(context, const_cast<Term *>(following), 2)) ==
                 kProperNameMark)) {
            char text[feframework::kText86 + 1] = {};
            std::int16_t partParadigm = kLiteral;
            std::int16_t partForm = 1;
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
            if ((item->nameFlags & kNameRendered) != 0)
                return 0;
            item->SetSingleVariant(partParadigm, partForm, text);
            item->codes[kCodeRenderedByNames] = 'r';
            *claimed = true;
        }
        if (!again)
            break;
    }
    if (*claimed)
        return 0;
    // A title before a name: "Mr Smith", "President Smith".
    if (item->codes[0] != 'n' && CodeHasReadingN(item->codes.data()) == 0)
        return RecognizeLastNameRules(context, claimed);
    const char second = NounFeature(context, item, 2);
    const bool title = second == 't' || (NounFeature(context, item, 3) == 'p' &&
                                         NounFeature(context, item, 5) == 'p');
    if (second == 'm' || item->codes[28] == '(' || !title)
        return RecognizeLastNameRules(context, claimed);
    const auto takesName = [&](Term *word) {
        if (word == nullptr || !Capitalised(word) || CodeAt(item, 0) == 'z' ||
            IsFunctionWordItem(context, static_cast<std::int16_t>(r + 1)) != 0)
            return false;
        return Unknown(word) || Candidate(word) || MarkedName(word) ||
               (word->nameFlags & kNameInMultiWordName) != 0 ||
               (NounFeature(context, word, 4) == 's' && CodeAt(item, 1) != '8');
    };
    bool capitalised = false;
    bool carried = false;
    bool taken = false;
    while (takesName(next())) {
        Term *word = next();
        KeepReadingN(context, r);
        TakePossessive(context, *item, *word);
        if (MarkedName(word)) {
            const Term *before = At(context, r - 1);
            if (!capitalised && !(before != nullptr && (before->codes[0] == 'n' ||
                                                        CodeHasReadingN(before->codes.data()))))
                CapitaliseTranslations(context, r);
            capitalised = true;
            if (!carried)
                AddCaseMarkPart(context);
            carried = true;
            AddAllParts(*item, *word);
            item->codes[kCodeRenderedByNames] = 'r';
            item->codes[kCodeCapitalMark] = ' ';
            MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
            taken = true;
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
        while (PartCount(item) <= 4) {
            Term *more = next();
            if (more == nullptr)
                break;
            const bool nameCode = std::strncmp(more->codes.data(), kRecognisedNameCode, 9) == 0;
            if (!nameCode && !MarkedName(more) &&
                IsNameWordAt(context, static_cast<std::int16_t>(r + 1)) == 0)
                break;
            if (Candidate(more))
                AddRenderedName(context, r, static_cast<std::int16_t>(r + 1), 1);
            else
                AddAllParts(*item, *more);
            MergeOneInto(context, r, static_cast<std::int16_t>(r + 1));
        }
        *claimed = true;
        return 1;
    }
    if (taken) {
        *claimed = true;
        return 1;
    }
    return RecognizeLastNameRules(context, claimed);
}

} // namespace efxlat
