// Abbreviation dots, ellipses and the final sentence-end item.
#include "abbreviation_dots.h"

#include "char_class_table.h"
#include "expression_support.h"
#include "lookup.h"
#include "terms.h"

#include <cstddef>
#include <cstring>

namespace fexlat {

namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;

constexpr unsigned char kEllipsisChar = 0xC1;
// Holds closing marks and plain quotes as well as opening ones, so an unknown item that starts
// with any of them has its second part examined.
constexpr char kOpeningMarks[] = "\"'()<>[]{}";
// Compared with whole texts, so only runs of two to five dots match here.
constexpr const char *kDotRuns[] = {"...", "..", "....", "....."};
// Where the sentence-item area keeps an item's codes.
constexpr std::size_t kItemCodeOffset = offsetof(SentenceItem, code);

bool Upper(unsigned char c) {
    return (kCharClassTable[c] & kClassUpperAccented) != 0;
}
bool UpperInitialSource(const TranslationContext &c, P p) {
    const Term *term = ItemAt(c, p);
    return term != nullptr && Upper(static_cast<unsigned char>(presyntax::SourceText(*term)[0]));
}
bool Unknown(const TranslationContext &c, P p) {
    return CodeAt(c, p, 1) == '0' && CodeAt(c, p, 2) == '0';
}

// The part whose text tells an ellipsis: the second one of an unknown item whose first part
// is a quote or bracket.
const feframework::VariantPart *EllipsisPart(const TranslationContext &c, P i) {
    const Term *term = ItemAt(c, i);
    const feframework::VariantPart *first = term->GetVariantPart(0, 0);
    if (first != nullptr && Unknown(c, i) && expr::FirstVariantParts(c, i) >= 2 &&
        InSet(kOpeningMarks, static_cast<unsigned char>(first->text[0])))
        return term->GetVariantPart(0, 1);
    return first;
}

bool IsEllipsis(const TranslationContext &c, P i) {
    // JoinAbbreviationDots recodes a run of dots to '0' just before it asks, so a lone full stop,
    // still coded '.', is turned away here.
    if (CodeAt(c, i, 1) != '0')
        return false;
    const feframework::VariantPart *part = EllipsisPart(c, i);
    if (part == nullptr)
        return false;
    if (static_cast<unsigned char>(part->text[0]) == kEllipsisChar)
        return true;
    for (const char *run : kDotRuns)
        if (std::strcmp(part->text, run) == 0)
            return true;
    return false;
}

bool IsDotRun(const char *text) {
    // The length test keeps a single "." a full stop; the span test then needs nothing but dots,
    // so ".." passes and ".a" does not.
    return std::strlen(text) >= 2 && std::strspn(text, ".") == std::strlen(text);
}

void AppendDot(TranslationContext &c, P i) {
    expr::ConcatOntoLastPart(c, i, ".");
}

// An ellipsis before a capital (or at the end) ends a sentence; elsewhere it goes, and with
// it a comma before a closing bracket.
void DecideEllipsis(TranslationContext &c, P &i) {
    const P n = Count(c);
    const unsigned char nextMark = CodeAt(c, static_cast<P>(i + 1), 30);
    // Code '.' turns the ellipsis into a sentence end, and AddSentenceEnd then adds nothing after
    // it when it is the last item.
    if (i == n || (nextMark != ' ' && nextMark != 0)) {
        SetCodeAt(c, i, 1, '.');
        return;
    }
    const unsigned char next = CodeAt(c, static_cast<P>(i + 1), 1);
    // Behind an ellipsis, a quote or an opening bracket hides the word that matters, so the
    // decision is made on the item after it, or at once when the mark is the last item.
    if ((next == '"' || next == '(') &&
        (i + 1 == n || UpperInitialSource(c, static_cast<P>(i + 2)) ||
         CodeAt(c, static_cast<P>(i + 2), 30) == 'L')) {
        SetCodeAt(c, i, 1, '.');
        return;
    }
    // The item before is named as the target, or the one after when the ellipsis comes first. From
    // here on i names the item that followed the ellipsis.
    expr::RemoveInto(c, i, i > 1 ? static_cast<P>(i - 1) : static_cast<P>(i + 1));
    // For the items "," "..." ")" with the ellipsis at 3, i = 3 is now the bracket and the comma
    // is at 2. Removing the comma moves the bracket to 2, and i follows it.
    if (i > 1 && CodeAt(c, static_cast<P>(i - 1), 1) == ',' && CodeAt(c, i, 1) == ')') {
        expr::Remove(c, static_cast<P>(i - 1));
        --i;
    }
}

void AddSentenceEnd(TranslationContext &c) {
    const P n = Count(c);
    if (n == 0 || InSet(".!?;:", CodeAt(c, n, 1)))
        return;
    // The context holds a single lookup record, which the "@" entry overwrites, so it is put back
    // whether or not the item was added.
    const LookupRecord saved = c.lookup.lookupRecord;
    ResetLookupRecord(c, "@");
    if (AddTermFromLookup(c, c.lookup.lookupRecord, static_cast<P>(n + 1)) != 0) {
        Term *end = ItemAt(c, static_cast<P>(n + 1));
        end->phraseFlag = 0;
        // Code '.' with blanks behind it lets later tests on the first code see an ordinary full
        // stop, whatever codes the "@" entry brought along.
        end->codes[0] = '.';
        for (int k = 1; k < 30; ++k)
            end->codes[static_cast<std::size_t>(k)] = ' ';
        end->tokenKind = 'Z';
    }
    c.lookup.lookupRecord = saved;
}

} // namespace

void JoinAbbreviationDots(TranslationContext &context) {
    if (context.lexColl == nullptr)
        return;
    TranslationContext &c = context;
    // Count is read again on every pass because joining and removing dots shortens the list during
    // the loop.
    for (P i = 1; i <= Count(c); ++i) {
        const P dot = static_cast<P>(i + 1);
        const P after = static_cast<P>(i + 2);
        if (after <= Count(c) && Unknown(c, i) && expr::Kind(c, i) == 'W' &&
            CodeAt(c, dot, 1) == '.' && expr::Kind(c, after) == 'W' &&
            CodeAt(c, after, 30) == ' ' && !UpperInitialSource(c, after)) {
            AppendDot(c, i);
            expr::RemoveInto(c, dot, i);
        }
        bool joined = false;
        // The item at i swallows one following dot item per pass, so three items "." "." "."
        // become ".." and then "...", and i does not move.
        while (i + 1 <= Count(c) && CodeAt(c, i, 1) == '.' &&
               CodeAt(c, static_cast<P>(i + 1), 1) == '.') {
            AppendDot(c, i);
            expr::RemoveInto(c, static_cast<P>(i + 1), i);
            joined = true;
        }
        // A run of dots that the tokeniser cut as one item is an ellipsis too.
        if (joined || (CodeAt(c, i, 1) == '.' && IsDotRun(presyntax::FirstPartText(c, i))))
            SetCodeAt(c, i, 1, '0');
        if (IsEllipsis(c, i))
            DecideEllipsis(c, i);
    }
    AddSentenceEnd(c);
    // Done whether or not an end item was added above.
    if (context.itemArea != nullptr)
        context.itemArea[0].bytes[kItemCodeOffset] = '.';
}

} // namespace fexlat
