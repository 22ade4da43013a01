// The English forms of a French verb group: the form codes of the verb's English variants by
// tense and person, the modal of the future and the conditional, the auxiliary ("have" or
// "be") of a compound tense and the passive, and the variants of a pronominal verb.
#include "verb_tense_rules.h"

#include "verb_group_rules.h"

#include "combine_variants.h"
#include "data_files.h"
#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"
#include "verb_groups.h"

#include <cstring>
#include <memory>
#include <new>

namespace fexlat {
namespace {

using P = std::int16_t;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::ItemAt;
using presyntax::SetCodeAt;

// Person sets of a verb's feature 0 (the tense sets are in the header).
constexpr char kThirdSingular[] = "hnfktjn\xA1";
constexpr char kFirstSingular[] = "\xEF\xAD\xEE\xAC\xA9\xAF\xE9\xA6\xE4\xE7\xED\xE5\xEA";
constexpr char kFirstPlural[] = "qx\xA4u\xE8oi\xA4";
constexpr char kShallPersons[] = "\xEF\xAF\xAC\xA9\xA6qxu\xE8oi\xA4";
// The markers of the variants a pronominal verb keeps.
constexpr char kPronominalKeepSet[] = "%^]~[(}=+$-|_";

// Offsets of the named English verb paradigms from the first verb paradigm.
constexpr P kHaveOffset = 30;
constexpr P kModalOffset = 17;

bool In(const char *set, unsigned char c) {
    return presyntax::InSet(set, c);
}

P Be() {
    return static_cast<P>(Tables().bounds.verbBase + kBeParadigmOffset);
}
P Have() {
    return static_cast<P>(Tables().bounds.verbBase + kHaveOffset);
}
P Modal() {
    return static_cast<P>(Tables().bounds.verbBase + kModalOffset);
}

unsigned char TenseOf(TranslationContext &context, P a) {
    return ReadingFeature(context, a, Reading::V, 0);
}

const VariantPart *FirstPart(const Term &term, P i) {
    return term.GetVariantPart(i, 0);
}

bool FirstPartIs(const Term &term, P i, P paradigm) {
    const VariantPart *part = FirstPart(term, i);
    return part != nullptr && part->paradigm == paradigm;
}

// Every verb part of every variant gets the form.
void SetVerbForms(TranslationContext &context, P a, P form) {
    SetVerbFormInAllVariants(context, a, form);
}

// Writes the code as the verb's tense and person (its feature 0).
void SetTenseCode(TranslationContext &context, P a, unsigned char code) {
    const P offset = ReadingOffset(context, a, Reading::V, 0);
    if (offset >= 1 && offset <= 29)
        SetCodeAt(context, a, offset + 1, code);
}

// The part after its leading marker characters gets the text; the markers stay.
void ReplaceBehindMarkers(VariantPart &part, const char *text) {
    std::size_t markers = 0;
    while (part.text[markers] != 0 && std::strchr(feframework::kMarkerSetBang, part.text[markers]))
        ++markers;
    const std::size_t room = feframework::kText86 - markers;
    std::strncpy(part.text + markers, text, room);
    part.text[feframework::kText86] = 0;
}

// A copy of variant i appended to the Term, its first part's text with the byte in front.
void AppendCopyWithFront(Term &term, P i, const char *front, const char *text) {
    const TranslationVariant *source = term.Variant(i);
    if (source == nullptr)
        return;
    auto copy = std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant(*source));
    if (copy == nullptr || copy->Count() == 0)
        return;
    VariantPart &first = *copy->Part(0);
    char joined[feframework::kText86 + 1] = {};
    std::strncpy(joined, front, feframework::kText86);
    std::strncat(joined, text, feframework::kText86 - std::strlen(joined));
    std::memcpy(first.text, joined, sizeof joined);
    if (term.Add(copy.get()) >= 0)
        copy.release();
}

// The special case of the future and the conditional: a verb marked '*' before an infinitive
// that takes "should", which marks the infinitive.
bool ShouldBeforeInfinitive(TranslationContext &context, P a) {
    const P next = static_cast<P>(a + 1);
    return CodeAt(context, a, 2) == '*' && next < Count(context) &&
           ReadingFeature(context, next, Reading::V, 3) == '6' &&
           ReadingFeature(context, next, Reading::V, 0) == '0';
}

// The person and number letters (m feature 0) of the first and of the second person singular
// pronouns, by gender: masculine, feminine, either.
constexpr char kFirstSingularPronouns[] = "amp";
constexpr char kSecondSingularPronouns[] = "bnr";
// The codes of a form that is the first or the third person singular alike ("mange", "parle").
constexpr char kFirstOrThirdSingular[] = "\xAD\xE7";

// The subject pronoun of the verb: the first of the pronouns that stand right before it
// (object pronouns come after it); a negation particle or an adverb between them is passed
// over. 0 when there is none.
P SubjectPronounBefore(TranslationContext &context, P a) {
    P subject = 0;
    for (P p = static_cast<P>(a - 1); p >= 1; --p) {
        if (HasReading(context, p, Reading::M) != 0)
            subject = p;
        else if (ReadingFeature(context, p, Reading::K, 1) != 'x' &&
                 HasReading(context, p, Reading::D) == 0)
            break;
    }
    return subject;
}

// The verb is third person singular: by its code, or, for a form of the first and the third
// person alike, by its subject pronoun. Without one the verb is of the third person (a noun
// subject), unless it has no subject at all (place 3 'i'): an imperative.
bool IsThirdSingular(TranslationContext &context, P a, unsigned char f) {
    if (In(kThirdSingular, f))
        return true;
    if (!In(kFirstOrThirdSingular, f))
        return false;
    const P subject = SubjectPronounBefore(context, a);
    if (subject == 0)
        return CodeAt(context, a, 3) != 'i';
    return !In(kFirstSingularPronouns, ReadingFeature(context, subject, Reading::M, 0));
}

// The past of "be" in the singular ("was"): the first and the third person. A code that the
// first and the second person share («étais») is the second person after «tu», "were".
bool TakesSingularWas(TranslationContext &context, P a, unsigned char f) {
    if (IsThirdSingular(context, a, f))
        return true;
    if (!In(kFirstSingular, f))
        return false;
    const P subject = SubjectPronounBefore(context, a);
    return subject == 0 ||
           !In(kSecondSingularPronouns, ReadingFeature(context, subject, Reading::M, 0));
}

// The form code of the first part of the Term's first variant, 1 when it has none.
P FirstFormCode(const Term &term) {
    const VariantPart *part = term.GetVariantPart(0, 0);
    return part == nullptr || part->formCode == 0 ? P{1} : part->formCode;
}

// The Term at p gets one single variant: a part of the paradigm with the form and text.
void SetOnly(TranslationContext &context, P p, P paradigm, P form, const char *text) {
    Term *term = ItemAt(context, p);
    if (term != nullptr)
        term->SetSingleVariant(paradigm, form, text);
}

bool InB9(TranslationContext &context, P e) {
    return In("b9", CodeAt(context, e, 12));
}

// Inserts a copy of the Term at `at` in front of it and keeps the group's members right; the
// copy stands at `at`. False when the list is full or memory runs out.
bool InsertCopyBefore(TranslationContext &context, P at, const Term &source) {
    if (Count(context) >= feframework::kLexCollCapacity)
        return false;
    auto copy = std::unique_ptr<Term>(new (std::nothrow) Term(source));
    if (copy == nullptr || context.lexColl->InsertAt(static_cast<P>(at - 1), copy.get()) == 0)
        return false;
    copy.release();
    ShiftVerbGroupState(context, at, '+');
    return true;
}

} // namespace

unsigned char PastCodeOf(const char *set, unsigned char code) {
    static constexpr unsigned char kMap[] = {0xAC,         0xA8, 'k',  'u', 'w',  'l', 0xA9,
                                             kNoTenseCode, 0xAF, 0xE6, 't', 0xE8, 'y'};
    const char *at = code == 0 ? nullptr : std::strchr(set, code);
    if (at == nullptr)
        return code;
    const auto k = static_cast<std::size_t>(at - set);
    if (k == 0 && set == kProgressivePastSet)
        return 0xA9;
    return k < sizeof kMap ? kMap[k] : code;
}

void RenderVerbTenseForms(TranslationContext &context, P &a) {
    Term *term = ItemAt(context, a);
    if (term == nullptr)
        return;
    const unsigned char f = TenseOf(context, a);
    const unsigned char c4 = CodeAt(context, a, 4);
    const P be = Be();
    if (In(kPresentSet, f) || In(kSubjunctiveSet, c4)) {
        const bool third = IsThirdSingular(context, a, f);
        for (P i = 0; i < term->Count(); ++i) {
            if (FirstPartIs(*term, i, be)) {
                VariantPart *part = term->GetVariantPart(i, 0);
                if (f == 0xEF) {
                    ReplaceBehindMarkers(*part, "am");
                    part->paradigm = kLiteralParadigm;
                    part->formCode = 0;
                } else {
                    SetPartVerbForm(context, a, i, 0, third ? 2 : 3);
                }
            } else {
                SetVariantVerbForm(context, a, i, third ? 2 : 1);
            }
        }
        return;
    }
    if (In(kPastSet, f) || In(kPastSet, c4)) {
        const bool single = TakesSingularWas(context, a, f);
        for (P i = 0; i < term->Count(); ++i)
            SetVariantVerbForm(context, a, i, FirstPartIs(*term, i, be) ? (single ? 4 : 5) : 3);
        return;
    }
    if (In(kProgressivePastSet, f)) {
        SetVerbForms(context, a, 5);
        const bool single = TakesSingularWas(context, a, f);
        term->AddPartToAllVariants(be, single ? 4 : 5, "", 0);
        return;
    }
    if (In(kFutureSet, f)) {
        if (ShouldBeforeInfinitive(context, a)) {
            AddFutureAuxiliary(context, a, "should", "should");
            SetCodeAt(context, static_cast<P>(a + 1), 2, '-');
        } else {
            AddFutureAuxiliary(context, a, "shall", "will");
        }
        return;
    }
    if (In(kConditionalSet, f)) {
        VerbGroupState &s = context.presyntax.verbGroup;
        const P e = s.participleItem;
        const P afterE = static_cast<P>(e + 1);
        if (ShouldBeforeInfinitive(context, a)) {
            AddFutureAuxiliary(context, a, "should", "should");
            SetCodeAt(context, static_cast<P>(a + 1), 2, '-');
        } else if (e != 0 && ReadingFeature(context, e, Reading::E, 3) == '6' &&
                   e < Count(context) && ReadingFeature(context, afterE, Reading::V, 0) == '0') {
            AddFutureAuxiliary(context, a, "should", "should");
            SetCodeAt(context, e, 2, '-');
            SetCodeAt(context, afterE, 4, CodeAt(context, e, 4));
            SetCodeAt(context, afterE, 5, CodeAt(context, e, 5));
            s.participleItem = afterE;
            SetCodeAt(context, afterE, 1, 'e');
        } else {
            AddFutureAuxiliary(context, a, "would", "would");
        }
        return;
    }
    if (f == '1' || c4 == '1')
        SetVerbForms(context, a, 5);
    else if (HasReading(context, a, Reading::E) != 0)
        SetVerbForms(context, a, 4);
}

void AddFutureAuxiliary(TranslationContext &context, P a, const char *firstPerson,
                        const char *otherPerson) {
    Term *term = ItemAt(context, a);
    if (term == nullptr)
        return;
    SetVerbForms(context, a, 1);
    const unsigned char f = TenseOf(context, a);
    const bool shallPerson = In(kShallPersons, f);
    const char *modal = shallPerson ? firstPerson : otherPerson;
    const P modalParadigm = Modal();
    if (CodeAt(context, a, 2) == '*') {
        term->SetSingleVariant(kLiteralParadigm, 0, modal);
    } else if ((shallPerson && std::strcmp(modal, "shall") == 0) ||
               (!shallPerson && std::strcmp(modal, "will") == 0)) {
        AddPartToVerbVariants(context, a, kLiteralParadigm, 0, modal, 0);
    } else {
        for (P i = 0; i < term->Count(); ++i) {
            VariantPart *part = term->GetVariantPart(i, 0);
            if (part == nullptr)
                continue;
            if (part->paradigm == modalParadigm)
                SetPartVerbForm(context, a, i, 0, 3);
            else if (IsVerbParadigm(part->paradigm) != 0)
                term->AddPartAt(i, kLiteralParadigm, 0, modal, 0);
        }
    }
    if (std::strcmp(firstPerson, otherPerson) == 0 || shallPerson ||
        !(In(kFirstSingular, f) || In(kFirstPlural, f)))
        return;
    const P before = term->Count();
    const char alternative[] = "\x97";
    for (P i = 0; i < before; ++i) {
        const VariantPart *part = FirstPart(*term, i);
        if (part == nullptr)
            continue;
        if (std::strcmp(part->text, otherPerson) == 0)
            AppendCopyWithFront(*term, i, alternative, firstPerson);
        else if (part->paradigm == modalParadigm) {
            char text[feframework::kText86 + 1] = {};
            std::memcpy(text, part->text, sizeof text);
            AppendCopyWithFront(*term, i, alternative, text);
        }
    }
}

void RenderFiniteVerb(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    P v = s.verbItem;
    Term *term = ItemAt(context, v);
    if (term == nullptr)
        return;
    bool modal = false;
    for (P i = 0; i < term->Count() && !modal; ++i)
        modal = FirstPartIs(*term, i, Modal());
    const unsigned char f = TenseOf(context, v);
    if (In(kProgressivePastSet, f) && !In(kSubjunctiveSet, f))
        SetTenseCode(context, v, PastCodeOf(kProgressivePastSet, f));
    const bool split = In(kFutureSet, f) || (In(kConditionalSet, f) && !modal);
    // The auxiliary goes into a Term of its own; a full list keeps the modal on the verb.
    std::unique_ptr<Term> copy;
    if (split && Count(context) < feframework::kLexCollCapacity) {
        SetVerbForms(context, v, 1);
        copy.reset(new (std::nothrow) Term(*term));
    }
    if (copy != nullptr && context.lexColl->InsertAt(static_cast<P>(v - 1), copy.get()) != 0) {
        copy.release();
        ShiftVerbGroupState(context, v, '+');
        cursor = static_cast<P>(cursor + 1);
        const P verb = static_cast<P>(v + 1);
        Term &aux = *ItemAt(context, v);
        Term &main = *ItemAt(context, verb);
        aux.SetSingleVariant(kLiteralParadigm, 0, "");
        static constexpr char kAuxCodes[] = "\xEE*000a000000000           ";
        static_assert(sizeof kAuxCodes - 1 == 26);
        std::memcpy(aux.codes.data(), kAuxCodes, 26);
        aux.codes[3] = main.codes[3];
        main.codes[3] = '0';
        const auto first = static_cast<unsigned char>(main.codes[0]);
        if (first != 0xEF && first != 0xEE)
            main.codes[0] = 'b';
        main.codes[27] = ' ';
        if (main.codes[25] == 's')
            aux.codes[25] = 's';
        SelectPronominalVariants(context, verb);
    } else {
        SelectPronominalVariants(context, v);
    }
    RenderVerbTenseForms(context, s.verbItem);
}

void RenderCompoundTenseForms(TranslationContext &context, P &a, P &e) {
    Term *aux = ItemAt(context, a);
    if (aux == nullptr)
        return;
    VerbGroupState &s = context.presyntax.verbGroup;
    const unsigned char f = TenseOf(context, a);
    // The auxiliary's English is chosen only once the clause analysis runs.
    if (context.token.preSyntaxDone == 1) {
        const P form = FirstFormCode(*aux);
        if (HasClassEE(context, a) != 0 && !InB9(context, e) && CodeAt(context, a, 26) != 's') {
            // Être with a participle that takes it: the passive, "be" and the participle.
            aux->SetSingleVariant(Be(), form, "");
            SetCodeAt(context, e, 26, 'p');
            if (In(kProgressivePastSet, f))
                SetTenseCode(context, a, PastCodeOf(kProgressivePastSet, f));
            RenderVerbTenseForms(context, a);
            SetVerbForms(context, e, 4);
            if (HasReading(context, e, Reading::E) != 0 && presyntax::IsUnambiguous(context, e)) {
                SetCodeAt(context, e, 5, CodeAt(context, e, 4));
                SetCodeAt(context, e, 4, CodeAt(context, a, 4));
                const unsigned char a4 = CodeAt(context, a, 4);
                SetCodeAt(context, e, 1,
                          HasClassEEOrEF(context, e) != 0 ? CodeAt(context, e, 2)
                          : a4 == '0'                     ? 'b'
                          : a4 == '1'                     ? 'y'
                                                          : 'v');
            }
            return;
        }
        aux->SetSingleVariant(Have(), form, "ha");
        Term *participle = ItemAt(context, e);
        if (participle != nullptr && InB9(context, e)) {
            if (HasClassEE(context, a) != 0)
                participle->KeepVariantsWithMarker("|");
            else if (HasClassEFOrPV(context, a) != 0)
                participle->DropVariantsWithMarker("|");
        }
    }
    if (In(kPastSet, f)) {
        if (CodeAt(context, a, 2) == '-') {
            SetCodeAt(context, e, 1, 'v');
            RenderVerbTenseForms(context, e);
            return;
        }
        SetVerbForms(context, a, 3);
    } else if (In(kSubjunctiveSet, f)) {
        if (e == 0)
            return;
        if (e != s.pendingParticiple) {
            SetCodeAt(context, a, 2, '-');
            SetCodeAt(context, e, 1, 'v');
        }
        const unsigned char past = PastCodeOf(kSubjunctiveSet, f);
        SetCodeAt(context, a, 4, past);
        SetCodeAt(context, e, 4, past);
        RenderVerbTenseForms(context, e);
        return;
    } else if (In(kProgressivePastSet, f)) {
        if (e != 0)
            SetVerbForms(context, a, 3);
        else
            RenderVerbTenseForms(context, a);
    } else if (In(kPresentSet, f)) {
        if (e != 0 && (ReadingFeature(context, a, Reading::V, 1) != 'p' ||
                       FirstVerbParadigm(context, e) == Be())) {
            const unsigned char past = PastCodeOf(kPresentSet, f);
            SetCodeAt(context, a, 4, past);
            SetCodeAt(context, e, 4, past);
            SetCodeAt(context, e, 1, 'v');
            RenderVerbTenseForms(context, e);
            SetCodeAt(context, e, 1, 'e');
            if (e != s.pendingParticiple) {
                SetCodeAt(context, a, 2, '-');
                SetCodeAt(context, e, 1, 'v');
            }
            return;
        }
        RenderVerbTenseForms(context, a);
    } else if (In(kFutureSet, f) || In(kConditionalSet, f)) {
        SetVerbForms(context, a, 1);
        RenderVerbTenseForms(context, a);
    }
    if (e != 0)
        SetVerbForms(context, e, 4);
}

void RenderAuxiliaryAndParticiple(TranslationContext &context, P &pending, P a, P e, P form,
                                  P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    if (ItemAt(context, a) == nullptr || ItemAt(context, e) == nullptr ||
        (pending != 0 && ItemAt(context, pending) == nullptr))
        return;
    // A pronominal verb's participle that takes the pronominal "be": a "be" Term in front.
    if (CodeAt(context, e, 12) == '0' && CodeAt(context, e, 13) == '0' &&
        CodeAt(context, e, 8) == '0' && pending == 0 && CodeAt(context, a, 26) == 's') {
        if (InsertCopyBefore(context, e, *ItemAt(context, e))) {
            pending = e;
            e = static_cast<P>(e + 1);
            SetOnly(context, pending, Be(), 1, "");
            cursor = static_cast<P>(cursor + 1);
            SetCodeAt(context, a, 26, ' ');
        }
    } else if (CodeAt(context, a, 26) == 's') {
        SetCodeAt(context, e, 26, 's');
    }
    SelectPronominalVariants(context, e);
    if (pending != 0)
        KeepReadingE(context, pending);
    const unsigned char f = TenseOf(context, a);
    if (pending == 0 && s.participleTaken == 0) {
        if (s.beAuxItem != 0 && !InB9(context, e) && CodeAt(context, a, 26) != 's') {
            SetOnly(context, a, Be(), form, "");
            SetCodeAt(context, e, 26, 'p');
            // "be" joins the word after it into one part.
            Term &participle = *ItemAt(context, e);
            for (P i = 0; i < participle.Count(); ++i) {
                TranslationVariant &variant = *participle.Variant(i);
                if (variant.Count() < 2 || variant.Part(0)->paradigm != Be())
                    continue;
                VariantPart &first = *variant.Part(0);
                VariantPart &second = *variant.Part(1);
                char joined[feframework::kText86 + 1] = {};
                const std::size_t n = strnlen(first.text, feframework::kText86);
                std::memcpy(joined, first.text, n);
                std::strncat(joined, second.text, feframework::kText86 - n);
                std::memcpy(second.text, joined, sizeof joined);
                variant.RemovePart(&first);
            }
        } else {
            if (s.previousParticiple != 0 && CodeAt(context, s.previousParticiple, 26) == 'p' &&
                a < s.previousParticiple) {
                s.previousParticiple = 0;
                const Term source(*ItemAt(context, a));
                if (InsertCopyBefore(context, e, source)) {
                    a = e;
                    e = static_cast<P>(e + 1);
                    cursor = static_cast<P>(cursor + 1);
                }
            }
            SetOnly(context, a, Have(), form, "ha");
            Term &participle = *ItemAt(context, e);
            if (s.beAuxItem != 0 && InB9(context, e))
                participle.KeepVariantsWithMarker("|");
            else if (s.haveAuxItem != 0 && InB9(context, e))
                participle.DropVariantsWithMarker("|");
        }
    } else if (s.participleTaken == 0) {
        if (In(kPresentSet, f) || In(kSubjunctiveSet, f))
            SetOnly(context, a, kLiteralParadigm, 0, "@");
        else
            SetOnly(context, a, Have(), form, "ha");
        SetCodeAt(context, e, 26, 'p');
    }
    if (CodeAt(context, e, 26) == 'p') {
        if (s.participleTaken == 0) {
            if (pending != 0) {
                RenderCompoundTenseForms(context, a, pending);
                Term &aux = *ItemAt(context, a);
                const VariantPart *x = ItemAt(context, pending)->GetVariantPart(0, 0);
                const VariantPart *first = aux.GetVariantPart(0, 0);
                if (x != nullptr && first != nullptr && first->text[0] == '@') {
                    const VariantPart copy = *x;
                    aux.SetSingleVariant(copy.paradigm, copy.formCode, copy.text);
                } else if (x != nullptr) {
                    const VariantPart copy = *x;
                    AddPartToVerbVariants(context, a, copy.paradigm, copy.formCode, copy.text, 1);
                }
            } else {
                if (In(kProgressivePastSet, f))
                    SetTenseCode(context, a, PastCodeOf(kProgressivePastSet, f));
                RenderVerbTenseForms(context, a);
            }
        }
        SetVerbForms(context, e, 4);
    } else {
        RenderCompoundTenseForms(context, a, e);
    }
    if (CodeAt(context, e, 6) == 'l')
        ItemAt(context, e)->DropVariantsWithMarker("%");
}

void AdjustAdverbBeforeVerb(TranslationContext &context, P a) {
    if (ItemAt(context, a) == nullptr)
        return;
    const unsigned char d = ReadingFeature(context, a, Reading::D, 1);
    if (In("a12", d)) {
        // The auxiliary before the adverb (past its pronouns) is marked when a participle
        // follows the adverbs.
        P n = static_cast<P>(a - 1);
        while (n >= 1 && HasReading(context, n, Reading::M) != 0)
            n = static_cast<P>(n - 1);
        const unsigned char first = CodeAt(context, n, 1);
        if (n >= 1 && (first == 0xEF || first == 0x9E)) {
            P r = static_cast<P>(a + 1);
            while (r <= Count(context) && HasReading(context, r, Reading::D) != 0)
                r = static_cast<P>(r + 1);
            if (HasReading(context, r, Reading::E) != 0)
                SetCodeAt(context, n, 5, 'p');
        }
    }
    const P before = static_cast<P>(a - 1);
    if (In("ast4", d) && a > 1 && HasReading(context, before, Reading::V) != 0) {
        const unsigned char f = TenseOf(context, before);
        if (In(kProgressivePastSet, f))
            SetTenseCode(context, before, PastCodeOf(kProgressivePastSet, f));
    }
}

void SelectHeadVerbVariants(TranslationContext &context, P &) {
    SelectPronominalVariants(context, context.presyntax.verbGroup.headVerb);
}

void SelectPronominalVariants(TranslationContext &context, P a) {
    Term *term = ItemAt(context, a);
    if (term == nullptr)
        return;
    const unsigned char mark = CodeAt(context, a, 26);
    if (mark == 's') {
        if (term->FindVariantWithMarker("+") != 0) {
            term->KeepVariantsWithMarker(kPronominalKeepSet);
            if (term->FindVariantWithMarker("+") == 0)
                SetCodeAt(context, a, 26, 'S');
        }
    } else if (mark == '?') {
        SetCodeAt(context, a, 26, ' ');
    } else if (CodeAt(context, a, 3) != 'i' && CodeAt(context, a, 3) != 'I') {
        term->DropVariantsWithMarker("+");
    }
}

} // namespace fexlat
