/*
 * Puts negation and question forms into the English variants of a verb group, adding a form of do
 * where English needs one. PlaceNegation picks the item and hands its variants one by one to
 * NegateVariant, which lets ChooseNegatedPart find the word that takes "not" and then stores the
 * result as literal text. An un-negated copy of each changed variant is kept behind, and a marker
 * tells the two apart when the group is negated again. RenderQuestionVerbGroup moves the
 * inflection to a do-part at the front instead, while NegativeToAny and SomeToAny adapt the words
 * around the verb.
 */
#include "synthesis/negation.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "lookup.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"
#include "unknown_words.h"

#include "feframework/word_items.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::StartOfGroup;
using feframework::kLiteralParadigm;
using feframework::kText86;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

std::int16_t VerbBase() {
    return Tables().bounds.verbBase;
}

// Paradigm numbers are relative to a base from the loaded tables, so they are worked out on use
// and cannot be constants.
std::int16_t DoParadigm() {
    return static_cast<std::int16_t>(VerbBase() + kAuxiliaryParadigmOffset);
}

// A literal part is ruled out first: its number says nothing about the verb, even if its text is
// "is".
bool IsBe(const VariantPart &part) {
    return part.paradigm != kLiteralParadigm && part.paradigm == VerbBase() + kBeParadigmOffset;
}

// The text, cut so that it fits a part.
void SetText(VariantPart &part, std::string_view text) {
    // At most kText86 characters are copied, and the terminator goes behind them. The text must
    // not point into the part itself, as memcpy does not allow overlapping ranges; the callers
    // pass separate strings.
    const std::size_t n = text.size() < static_cast<std::size_t>(kText86) ? text.size() : kText86;
    std::memcpy(part.text, text.data(), n);
    part.text[n] = 0;
}

std::string Ending(TranslationContext &context, std::int16_t paradigm, std::int16_t form) {
    // Zeroed, so that the result is an empty string if no ending is written.
    char buffer[kText86 + 1] = {};
    GetFlexText(context, buffer, sizeof buffer, paradigm, form);
    return buffer;
}

// The number of tag characters in front of the first real one. Code that rewrites a text uses it
// to keep or move these tags.
std::size_t LeadLength(TranslationContext &context, const char *text) {
    return static_cast<std::size_t>(SkipTagChars(context, text) - text);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool Marked(TranslationContext &context, std::int16_t item) {
    // Looks through all variants of the item, not just the preferred one.
    const Term *term = clauses::ItemAt(context, item);
    return term != nullptr && term->FindVariantWithMarker(kNegationMarker) != 0;
}

// Whether a variant already says "not": a literal "not", a text with " not " in it, a text
// ending in " not" ("does not"), or one beginning with "not ".
bool HoldsNegation(TranslationContext &context, const TranslationVariant &variant) {
    for (std::int16_t k = 0; k < variant.Count(); ++k) {
        const VariantPart *part = variant.Part(k);
        if (part == nullptr)
            continue;
        const char *text = SkipTagChars(context, part->text);
        if (std::strncmp(text, "not ", 4) == 0 || std::strstr(text, " not ") != nullptr)
            return true;
        // The tests below need the complete text. A part with a paradigm still gets an ending, so
        // its stem cannot be judged this way.
        if (part->paradigm != kLiteralParadigm)
            continue;
        const char *blank = std::strrchr(text, ' ');
        // In "does not" the last blank and the start of " not" are both at position 4, so the text
        // ends in the negation word.
        if (std::strcmp(text, "not") == 0 ||
            (blank != nullptr && blank == std::strstr(text, " not")))
            return true;
    }
    return false;
}

// The position of the part in the variant, -1 when it holds none such.
std::int16_t IndexOfPart(const TranslationVariant &variant, const VariantPart *part) {
    // The null test matters to the callers, which pass on the result of a search.
    return part == nullptr ? std::int16_t{-1} : variant.IndexOf(part);
}

// What stays the same for all variants of one PlaceNegation call. The item "verb" owns the
// variants being changed and "last" is the last item of the group; the two may be the same item.
struct NegationScene {
    TranslationContext &context;
    std::int16_t group;
    std::int16_t verb;
    std::int16_t last;
    bool imperative;
    bool finite;
};

// The part that takes the negation and whether it needs a do-form; null when the variant has
// none.
VariantPart *ChooseNegatedPart(const NegationScene &scene, TranslationVariant &variant,
                               int &doForm) {
    TranslationContext &context = scene.context;
    VariantPart *auxiliary = FindAuxiliaryPart(context, &variant);
    VariantPart *doOrModal = FindDoOrModalPart(context, &variant);
    VariantPart *chosen = auxiliary;
    // Whichever comes first in the variant wins, because "not" follows the first auxiliary: "will
    // have gone" gives "will not have gone".
    if (doOrModal != nullptr &&
        (auxiliary == nullptr || IndexOfPart(variant, doOrModal) < IndexOfPart(variant, auxiliary)))
        chosen = doOrModal;
    const VariantPart *lastMain =
        FindMainVerbPart(context, clauses::GetPreferredVariant(context, scene.last));
    // The early return leaves doForm as the caller set it, which is how "have to" gets its do. In
    // an imperative a part that is the main verb itself is not accepted as an auxiliary.
    if (chosen != nullptr && !(scene.imperative && chosen == lastMain))
        return chosen;
    chosen = FindMainVerbPart(context, &variant);
    if (chosen == nullptr)
        return nullptr;
    const char *after = SkipTagChars(context, chosen->text);
    // The first word without its tags. If more text surrounds it and it is an auxiliary word, as
    // in "is able", the negation goes inside the text and no do is needed.
    const std::string word(after, std::strcspn(after, " "));
    if (word != chosen->text && !GetAuxiliaryWord(context, word.c_str()).empty())
        doForm = 0;
    else if (scene.finite && (chosen->formCode < 4 || IsBe(*chosen)))
        doForm = 1;
    else
        doForm = scene.imperative ? 1 : 0;
    return chosen;
}

// Negates one variant of the verb and appends its un-negated copy to the verb; false when
// the variant has no part to negate, and the variants after it are left as they are.
bool NegateVariant(const NegationScene &scene, Term &verbTerm, TranslationVariant &variant) {
    TranslationContext &context = scene.context;
    // Neighbouring literals are joined first, so that a phrase such as "let us go" can be
    // recognised in one part. The copy below is taken after this and before any change.
    MergeLiteralParts(context, &variant);
    std::unique_ptr<TranslationVariant> copy(new (std::nothrow) TranslationVariant(variant));
    int doForm = 0;
    // The "have to" case is decided ahead of the part choice. When the auxiliary sits in a
    // separate last item and the tense is 3, it is removed there, because the do-form replaces it.
    if (CodeIn(context, scene.last, 18, "bB") && IsHaveTo(context, scene.group, &variant) != 0) {
        TranslationVariant *lastVariant = clauses::GetPreferredVariant(context, scene.last);
        VariantPart *lastAuxiliary =
            lastVariant == nullptr ? nullptr : FindAuxiliaryPart(context, lastVariant);
        if (GetVerbTense(context, scene.verb, Code(context, scene.verb, 3)) == 3 &&
            scene.verb != scene.last && lastAuxiliary != nullptr) {
            lastVariant->RemovePart(lastAuxiliary);
            doForm = 1;
        } else if (scene.verb == scene.last &&
                   FindDoOrModalPart(context, clauses::GetPreferredVariant(context, scene.verb)) ==
                       nullptr) {
            doForm = 1;
        }
    }
    VariantPart *part = ChooseNegatedPart(scene, variant, doForm);
    if (part == nullptr)
        return false;
    // Both values are saved because the part is turned into a literal further down, while the
    // do-form still needs the original form code.
    const bool coded = part->paradigm != kLiteralParadigm;
    const std::int16_t form = part->formCode;
    // With a do-form the main verb takes form 1 and do takes the original form, so the inflection
    // is not shown twice.
    const std::string ending =
        coded ? Ending(context, part->paradigm, doForm == 1 ? std::int16_t{1} : form) : "";
    // An ending of "&" means that there is no such form to write out, so the variant cannot be
    // negated.
    if (std::strcmp(part->text, kNegationMarker) == 0 || ending == "&")
        return false;

    const std::string full = part->text + ending;
    // The tags are cut off so that they do not end up in the middle of the phrase. They return at
    // the very front, behind the negation marker.
    const std::size_t lead = LeadLength(context, full.c_str());
    const std::string mark = kNegationMarker + full.substr(0, lead);
    std::string body = full.substr(lead);
    // Decides between "not" after a finite word and "not" in front of an infinitive or participle.
    const bool finiteForm =
        (doForm == 1 && scene.imperative) || (scene.finite && (form < 4 || IsBe(*part)));
    std::string doText;
    if (finiteForm) {
        const std::string auxiliary = GetAuxiliaryWord(context, body.c_str());
        // The auxiliary opens the text: for "is able" the first two characters stay, " not"
        // follows, and then the rest " able", giving "is not able".
        if ((doForm == 0 || !coded) && !auxiliary.empty()) {
            body = auxiliary + " not" + body.substr(auxiliary.size());
        } else if (doForm == 1 && StartsWith(body, "let us")) {
            // Also for a literal "let us go": "not" after it would read "let us go not".
            body = "let us not" + body.substr(6);
        } else if (doForm == 1 && coded) {
            // The do-form is built from "d" and the ending for the original form: "oes" gives
            // "does not". An ending of "&" is left out.
            const std::string doEnding = Ending(context, DoParadigm(), form);
            doText = "d" + (doEnding == "&" ? std::string() : doEnding) + " not";
        } else {
            body = body == "@" ? "not" : body + " not";
        }
    } else if (Code(context, scene.last, 3) != '1') {
        body = "not " + body;
    }
    SetText(*part, body);
    // The ending is already part of the text, so the part becomes literal; otherwise it would be
    // inflected a second time.
    part->paradigm = kLiteralParadigm;
    part->formCode = 0;
    if (!doText.empty()) {
        std::unique_ptr<VariantPart> doPart(
            feframework::NewVariantPart(doText.c_str(), kLiteralParadigm, 0));
        // Inserted at the index of the main part, which moves behind it: "does not", then "go".
        // The variant owns the part only if InsertAt reports success.
        if (doPart != nullptr && variant.InsertAt(IndexOfPart(variant, part), doPart.get()) != 0)
            doPart.release();
    }
    if (!finiteForm && Code(context, scene.last, 3) == '1') {
        // "not" goes behind the variant's leading preposition.
        const char *behind = SkipLeadingPreposition(context, scene.verb, &variant);
        VariantPart *first = variant.Part(0);
        // The position must lie inside the first part before it is used as an offset. With at = 3,
        // "of going" becomes "of not going".
        if (first != nullptr && behind != nullptr && behind >= first->text &&
            behind <= first->text + std::strlen(first->text)) {
            const std::string text = first->text;
            const std::size_t at = static_cast<std::size_t>(behind - first->text);
            SetText(*first, text.substr(0, at) + "not " + text.substr(at));
        }
    }
    // Done last, as the do-part may have become the first part by now. The marker has to open the
    // whole variant for a later call to find it.
    if (VariantPart *first = variant.Part(0); first != nullptr)
        SetText(*first, mark + first->text);
    // The copy is what a repeated PlaceNegation starts from after it has removed the negated
    // variants.
    if (copy != nullptr && verbTerm.Add(copy.get()) >= 0)
        copy.release();
    return true;
}

// Whether the word that begins at i is preceded by a blank or the text's leading tags.
bool AtWordStart(std::string_view text, std::size_t i, std::size_t lead) {
    // The position right behind the tags counts as a word start, although no blank precedes it.
    // This keeps "handsome" from matching at its "some".
    return i == lead || (i > lead && text[i - 1] == ' ');
}

bool IsLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The "some"-words that have an "any"-word.
constexpr std::string_view kSomeWords[] = {"some",     "something", "someone",
                                           "somebody", "somewhere", "somehow"};

// The text with its first "some"-word turned into "any"; the text itself when it has none.
std::string ReplaceSome(TranslationContext &context, const std::string &text) {
    const std::size_t lead = LeadLength(context, text.c_str());
    // The limit leaves room for the four letters compared below.
    for (std::size_t i = lead; i + 4 <= text.size(); ++i) {
        if (!AtWordStart(text, i, lead) || text.compare(i, 4, "some") != 0)
            continue;
        std::size_t end = i;
        // Measures the whole word, so that only the listed ones match: "something" becomes
        // "anything", while "sometimes" is not in the list and stays.
        while (end < text.size() && IsLowerLetter(text[end]))
            ++end;
        const std::string_view word(text.data() + i, end - i);
        for (std::string_view some : kSomeWords)
            if (word == some)
                return text.substr(0, i) + "any" + text.substr(i + 4);
    }
    return text;
}

} // namespace

vocab32::CWideString PlaceNegation(TranslationContext &context, std::int16_t group) {
    const vocab32::CWideString ok(u"OK");
    const std::int16_t last = EndOfGroup(context, group);
    if (clauses::ItemAt(context, last) == nullptr)
        return {};
    std::int16_t verb = FindGroupVerb(context, group);
    // Without a usable verb item the last item of the group is negated in its place.
    if (verb < 1 || clauses::ItemAt(context, verb) == nullptr)
        verb = last;
    const bool markedN = Code(context, last, 24) == 'N';
    if (Marked(context, verb) || Marked(context, last) || markedN) {
        // Negated before: the variants that hold the earlier negation go, so that their
        // un-negated copies are negated afresh.
        for (;;) {
            // Each pass removes one variant, so the loop ends. When none is left and the group was
            // coded 'N', its negation is said elsewhere and the verb stays as it is.
            if (!Marked(context, verb) && !Marked(context, last)) {
                if (markedN)
                    return ok;
                break;
            }
            std::int16_t owner = verb;
            TranslationVariant *variant =
                clauses::FindVariantByLeadChar(context, verb, kNegationMarker, 0);
            // The verb is searched before the last item, and the owner is remembered because the
            // variant must be removed from the item that holds it.
            if (variant == nullptr) {
                owner = last;
                variant = clauses::FindVariantByLeadChar(context, last, kNegationMarker, 0);
            }
            // A marked variant without a "not" in it was not made by an earlier negation of this
            // verb, so it is left in place and nothing is added.
            if (variant == nullptr || !HoldsNegation(context, *variant))
                return ok;
            clauses::ItemAt(context, owner)->RemoveVariant(variant);
        }
    }
    if (clauses::HasEmptyTranslation(context, last) != 0)
        return {};
    // An empty verb item has no word to negate. The last item has just been found not empty and
    // takes over.
    if (clauses::HasEmptyTranslation(context, verb) != 0)
        verb = last;
    Term *verbTerm = clauses::ItemAt(context, verb);
    const NegationScene scene{context,
                              group,
                              verb,
                              last,
                              Code(context, last, 2) == 'I',
                              GetVerbFormKind(context, last, Code(context, last, 3)) == 3};
    // The copies appended behind are not negated: only the variants there now.
    const std::int16_t count = verbTerm->GetCount();
    for (std::int16_t i = 0; i < count; ++i) {
        TranslationVariant *variant = verbTerm->Variant(i);
        // The first variant that cannot be negated ends the work; the ones before it stay changed.
        if (variant == nullptr || !NegateVariant(scene, *verbTerm, *variant))
            break;
    }
    return ok;
}

vocab32::CWideString NegativeToAny(TranslationContext &context, std::int16_t item) {
    Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return {};
    // Merging comes before the part is fetched, since it can change which parts the variant holds.
    for (std::int16_t i = 0; i < term->GetCount(); ++i)
        MergeLiteralParts(context, term->Variant(i));
    VariantPart *part = clauses::GetPreferredPart(context, item);
    if (part == nullptr)
        return {};
    const std::string text = part->text;
    const std::size_t lead = LeadLength(context, part->text);
    for (std::size_t i = lead; i < text.size(); ++i) {
        // The search is limited to word starts, so an "n" inside a word is passed over.
        if (text[i] != 'n' || !AtWordStart(text, i, lead))
            continue;
        const std::string_view rest = std::string_view(text).substr(i + 1);
        // The endings are listed to keep words such as "not" and "north" out. A bare "no" must be
        // followed by a blank or the end of the text.
        if (StartsWith(rest, "othing") || StartsWith(rest, "obody") || StartsWith(rest, "oone") ||
            StartsWith(rest, "o ") || rest == "o") {
            // Two characters, "no", give way to "any": "nothing" becomes "anything", and "no one"
            // becomes "any one". The first match ends the search.
            SetText(*part, text.substr(0, i) + "any" + text.substr(i + 2));
            return WideFromEngineText(part->text);
        }
    }
    return {};
}

void SomeToAny(TranslationContext &context, std::int16_t group) {
    const std::int16_t end = EndOfGroup(context, group);
    // A start below 1 means that the group has no items, and the loop does not run.
    for (std::int16_t item = StartOfGroup(context, group); item >= 1 && item <= end; ++item) {
        Term *term = clauses::ItemAt(context, item);
        if (term == nullptr)
            continue;
        const std::int16_t wordClass = clauses::GetItemWordClass(context, item);
        for (std::int16_t i = 0; i < term->GetCount(); ++i) {
            // In each variant only the last part of the item's own word class is looked at, so a
            // "some" in another part stays.
            VariantPart *part = clauses::FindLastPartOfClass(context, wordClass, term->Variant(i));
            if (part == nullptr)
                continue;
            const std::string text = part->text;
            const std::string changed = ReplaceSome(context, text);
            if (changed != text)
                SetText(*part, changed);
        }
    }
}

// The byte in front of "only" is the one that negated_determiners.cpp uses for its "no"
// renderings, and 'W' is read there along with '-', so the later steps treat both kinds alike. An
// existing item gets the 'W' even if the variant could not be added, and the answer is 1 in any
// case.
std::int16_t AddOnlyVariant(TranslationContext &context, std::int16_t item) {
    Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return 1;
    std::unique_ptr<TranslationVariant> only(new (std::nothrow) TranslationVariant());
    if (only != nullptr && only->AppendPart("\xAA"
                                            "only",
                                            kLiteralParadigm, 0)) {
        if (term->Add(only.get()) >= 0)
            only.release();
    }
    clauses::SetCode(context, item, 24, 'W');
    return 1;
}

// Looks at the preferred variant only. Behind a leading preposition the text must be exactly the
// marker and "ne", with nothing after it.
std::int16_t HasMarkedNeText(TranslationContext &context, std::int16_t item) {
    TranslationVariant *variant = clauses::GetPreferredVariant(context, item);
    if (variant == nullptr)
        return 0;
    const char *text = SkipLeadingPreposition(context, item, variant);
    return text != nullptr && std::strcmp(text, "\xEE"
                                                "ne") == 0
               ? 1
               : 0;
}

std::int16_t RenderQuestionVerbGroup(TranslationContext &context, std::int16_t verbGroup,
                                     std::int16_t subjectGroup) {
    const clauses::ClauseWorkspace &w = context.clauses;
    const std::int16_t c = w.currentClause;
    // The change from "some" to "any" covers the groups between the two boundaries of the current
    // clause, and happens even if the verb then needs no do.
    if (c >= 1 && c < w.boundaryCount) {
        const std::int16_t from = GroupOfItem(context, clauses::BoundaryAt(context, c - 1));
        const std::int16_t to = GroupOfItem(context, clauses::BoundaryAt(context, c));
        for (std::int16_t g = from; g >= 1 && g <= to; ++g)
            if (syntax::Has(context, EndOfGroup(context, g), Reading::M))
                SomeToAny(context, g);
    }
    // A relative subject, or one without '-' at code 9, leaves the verb as it is.
    if (IsRelativeGroup(context, subjectGroup) != 0 ||
        Code(context, EndOfGroup(context, subjectGroup), 9) != '-')
        return 0;
    const std::int16_t end = EndOfGroup(context, verbGroup);
    std::int16_t verb = FindGroupVerb(context, verbGroup);
    if (verb < 1 || clauses::HasEmptyTranslation(context, verb) != 0)
        verb = end;
    Term *verbTerm = clauses::ItemAt(context, verb);
    if (verbTerm == nullptr)
        return 0;
    std::int16_t result = 0;
    const VariantPart *endMain =
        FindMainVerbPart(context, clauses::GetPreferredVariant(context, end));
    for (std::int16_t i = 0; i < verbTerm->GetCount(); ++i) {
        TranslationVariant *variant = verbTerm->Variant(i);
        const VariantPart *verbPart =
            clauses::FindLastPartOfClass(context, clauses::VerbClass(), variant);
        // Stops at the first variant without a verb part; the result still tells whether an
        // earlier variant got its do.
        if (verbPart == nullptr)
            return result;
        const bool haveTo = IsHaveTo(context, verbGroup, variant) != 0;
        bool takesDo = haveTo;
        // A variant that already has an auxiliary, as a part or as the opening word of its text,
        // can form the question with that.
        if (!takesDo && FindAuxiliaryPart(context, variant) == nullptr &&
            FindAuxiliaryWord(SkipTagChars(context, verbPart->text)) == nullptr) {
            const VariantPart *doOrModal = FindDoOrModalPart(context, variant);
            const std::int16_t objectGroup =
                Code(context, end, 17) == '!' ? FindDirectObjectGroup(context, end) : 0;
            const bool verbObject =
                objectGroup > 0 &&
                syntax::Has(context, EndOfGroup(context, objectGroup), Reading::V);
            // An English modal of its own paradigm ("can", "must") goes in front of the
            // subject itself, with or without its infinitive: "Can you leave?", "Can you?".
            const bool modal =
                doOrModal != nullptr && doOrModal->paradigm != feframework::kLiteralParadigm;
            // A do that is merely the main verb of the last item is no auxiliary, so it needs
            // another do in front, unless its object is a verb.
            takesDo = doOrModal == nullptr || (doOrModal == endMain && !verbObject && !modal);
        }
        if (!takesDo)
            continue;
        VariantPart *changed =
            haveTo ? FindAuxiliaryPart(context, variant) : FindMainVerbPart(context, variant);
        if (changed == nullptr)
            return result;
        // The inflection moves from the verb to do: "goes" becomes "does" and "go". The old form
        // must be read before it is set to 1.
        const std::int16_t form = changed->formCode;
        changed->formCode = 1;
        // Freezing comes after the new form is set and before do is inserted, so that the verb
        // keeps form 1 and the do-part can still be inflected.
        clauses::FreezeVariantForms(context, variant);
        VariantPart *first = variant->Part(0);
        std::string lead;
        if (first != nullptr) {
            // The tags that open the variant move to the do-part, which becomes the new beginning.
            const std::size_t n = LeadLength(context, first->text);
            lead.assign(first->text, n);
            const std::string rest = first->text + n;
            SetText(*first, rest);
        }
        std::unique_ptr<VariantPart> doPart(
            feframework::NewVariantPart((lead + "d").c_str(), DoParadigm(), form));
        if (doPart != nullptr && variant->InsertAt(0, doPart.get()) != 0)
            doPart.release();
        result = 1;
    }
    // What follows concerns a "have to" split over two items, with the auxiliary in front and the
    // rest in the last item.
    if (verb == end || GetVerbTense(context, end, Code(context, end, 3)) != 3)
        return result;
    Term *endTerm = clauses::ItemAt(context, end);
    for (std::int16_t i = 0; endTerm != nullptr && i < endTerm->GetCount(); ++i) {
        TranslationVariant *variant = endTerm->Variant(i);
        if (IsHaveTo(context, verbGroup, variant) == 0)
            continue;
        VariantPart *auxiliary = FindAuxiliaryPart(context, variant);
        if (auxiliary == nullptr)
            return result;
        auxiliary->formCode = 1;
        TranslationVariant *preferred = clauses::GetPreferredVariant(context, verb);
        VariantPart *have = nullptr;
        if (preferred != nullptr && FindDoOrModalPart(context, preferred) == nullptr)
            have = FindHavePart(context, preferred);
        if (have != nullptr) {
            // The auxiliary have is turned into do by exchanging its paradigm. Its form code
            // stays, so do shows the inflection that have had, and "d" replaces the old stem
            // behind the tags.
            have->paradigm = DoParadigm();
            if (VariantPart *first = preferred->Part(0); first != nullptr)
                SetText(*first, std::string(first->text, LeadLength(context, first->text)) + "d");
        }
        result = 1;
    }
    return result;
}

} // namespace fexlat
