/*
 * Rewrites a noun in place where the group stack has a locative preposition directly before it.
 * FixCaseAfterPreposition picks the pairs of neighbouring groups, and RebuildMarkedParts edits the
 * noun's text together with its paradigm and form arrays, which stay in step: part j of the text
 * belongs to pair j. The noun must already carry its case form when this runs, since the change
 * depends on finding form code 6 there.
 */
#include "transfer/preposition_case.h"

#include "transfer/oem_text.h"
#include "translation_context.h"
#include "word_forms.h"
#include "wordclass/clause_workspace.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace erxlat {

namespace {

constexpr OemText kLocativePrepositions[] = {Ru("в#"), Ru("во#"), Ru("на#")};
constexpr unsigned char kLetterU = RuChar("у");
constexpr unsigned char kLetterYu = RuChar("ю");
constexpr int kYuParadigm = 34;
constexpr int kLocativeSourceForm = 6;

// The comparison includes the closing '#', so a preposition that still has two variants, such as
// "в#на#", does not match.
bool IsLocativePreposition(const char *text) {
    return std::any_of(std::begin(kLocativePrepositions), std::end(kLocativePrepositions),
                       [&](const OemText &p) { return std::strcmp(text, p.data()) == 0; });
}

// Rebuilds the marked alternatives of the noun's text part by part.
void RebuildMarkedParts(TranslationContext &context, SentenceItem &noun) {
    const std::string text(noun.text, ::strnlen(noun.text, kItemTextLength));
    std::string out;
    std::size_t at = 0;
    enum class Mode { kUnset, kPlain, kMarked } mode = Mode::kUnset;
    int j = 0;
    for (; j < kItemPairs && noun.paradigms[j] != 0 && at < text.size(); ++j) {
        // The mark is read once per variant: '&' joins parts that share it, '#' ends it. In
        // "xaaa&bbb#ccc#" the parts aaa and bbb are marked and ccc is plain; the 'x' is dropped
        // whatever the form.
        if (mode == Mode::kUnset) {
            mode = text[at] == 'x' ? Mode::kMarked : Mode::kPlain;
            if (mode == Mode::kMarked)
                ++at;
        }
        std::size_t end = text.find_first_of("#&", at);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(at, end - at);
        if (mode == Mode::kMarked && noun.forms[j] == kLocativeSourceForm) {
            char form[kWordFormLength + 1];
            GenerateWordForm(context, part.c_str(), noun.paradigms[j], kLocativeSourceForm, form);
            part = form;
            if (!part.empty())
                part.back() =
                    static_cast<char>(noun.paradigms[j] == kYuParadigm ? kLetterYu : kLetterU);
            // The part now holds a finished word, so its pair must become fixed text or the ending
            // would be added a second time.
            noun.paradigms[j] = kFixedTextParadigm;
            noun.forms[j] = 0;
        }
        out += part;
        if (end == text.size()) {
            at = end;
            break;
        }
        out += text[end];
        if (text[end] == '#')
            mode = Mode::kUnset;
        at = end + 1;
    }
    // Text beyond the last used pair is kept unchanged.
    out += text.substr(std::min(at, text.size()));
    rupair::CopyString(out.c_str(), noun.text, kItemTextLength);
}

} // namespace

void FixCaseAfterPreposition(TranslationContext &context, int clauseStartItem, int endItem) {
    const GroupStack &stack = context.clause.groupStack;
    const int count = ChunkItemCount(context);
    // The clause's item count bounds the group numbers tried; the loop starts at 2 because it also
    // reads entry i - 1.
    const int upper = std::min(kGroupStackCapacity, endItem - clauseStartItem);
    for (int i = 2; i <= upper; ++i) {
        const int n = stack.last[static_cast<std::size_t>(i)];
        const int p = stack.last[static_cast<std::size_t>(i - 1)];
        if (n < 1 || n > count - 1 || p < 1 || p > count - 1)
            continue;
        if (CodeAt(context, n, kCodeClass) != 'n' || CodeAt(context, p, kCodeClass) != 'p' ||
            !IsLocativePreposition(TextOf(context, p)))
            continue;
        if (SentenceItem *noun = WritableItem(context, n))
            RebuildMarkedParts(context, *noun);
    }
}

} // namespace erxlat
