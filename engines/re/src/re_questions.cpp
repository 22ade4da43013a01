// The steps of a question that opens with a question word («Где живёт твой брат?» "Where does
// your brother live?") and of a sentence whose predicate is a long-form adjective («Дом
// большой.» "The house is big."), and of a clause without a subject whose predicate is a state
// after «было» or «будет» («Вчера было холодно.» "Yesterday it was cold.").
#include "english_output.h"
#include "re_clause_words.h"
#include "re_form_transfer.h"
#include "re_syntax_steps.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rexlat {

namespace {

using rupair::kFixedTextParadigm;
using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

constexpr int kClassPos = rupair::kCodeClassCharacter;

// The first English verb paradigm (bound 17 of the inflection table).
std::int16_t VerbBase() {
    return Tables().flex.header[17];
}

// The English question words that open a question whose subject English puts behind an
// auxiliary ("Where does he live?").
bool IsQuestionWord(const WordNode &node) {
    static constexpr std::string_view kWords[] = {"where", "when", "why",      "how",
                                                  "what",  "that", "what time"};
    const ReadingVariant *first = rupair::GetReadingVariant(node, 0, 0);
    if (node.GetCount() != 1 || node.Reading(0)->GetCount() != 1 || first == nullptr ||
        first->paradigm != kFixedTextParadigm)
        return false;
    const std::string_view text(first->text.data());
    // «что» is "that" until the synthesis makes it "what" in a question.
    if (text == "that" && WordClassOf(node) != static_cast<char>(platform::oem866("ч")[0]))
        return false;
    return std::find(std::begin(kWords), std::end(kWords), text) != std::end(kWords);
}

bool IsNominativeLetter(char c) {
    return c == '1' || c == 'v';
}

// A noun group in the nominative from `first`: attributes, then its noun. The index of the
// noun, or 0.
// With orGenitive a form that reads as the genitive singular too («книги»: case letter 'i',
// or number letter 'q') counts.
int NominativeNounGroup(const TranslationContext &context, int first, int count,
                        bool orGenitive = false) {
    int w = first;
    while (w <= count && WordClassOf(*context.words->Node(w)) == 'a')
        ++w;
    if (w > count)
        return 0;
    const WordNode &noun = *context.words->Node(w);
    const char letter = noun.codeString[rupair::ru::kCase];
    const bool either = letter == 'i' || noun.codeString[rupair::ru::kGender] == 'q';
    return WordClassOf(noun) == 'n' && (IsNominativeLetter(letter) || (orGenitive && either)) ? w
                                                                                              : 0;
}

// A subject noun group from first to noun takes "the" unless the noun has an article mark (a
// name) or is a mass noun, or an attribute before it has an English word of its own ("my",
// "this").
bool DefiniteSubject(const TranslationContext &context, int first, int noun, bool massToo = false) {
    for (int w = first; w < noun; ++w) {
        const WordNode &word = *context.words->Node(w);
        const ReadingVariant *english = rupair::GetReadingVariant(word, 0, 0);
        if (word.codeString[4] == 't' ||
            (word.codeString[4] != 'z' &&
             (english == nullptr || english->paradigm == kFixedTextParadigm)))
            return false;
    }
    const WordNode &head = *context.words->Node(noun);
    const char article = head.codeString[rupair::ru::noun::kArticle];
    return (massToo || head.codeString[rupair::ru::noun::kMass] != 'q') &&
           (article == ' ' || article == '0');
}

// The subject noun that a predicate describes is a known thing and takes "the", a mass noun
// too ("The water is cold."), unless it has an article mark (a name) or an attribute before it
// has an English word of its own ("my", "this").
void MakeSubjectDefinite(TranslationContext &context, int first, int noun) {
    if (DefiniteSubject(context, first, noun, true))
        context.words->Node(noun)->codeString[rupair::ru::noun::kArticle] = 'z';
}

// The auxiliary a question puts before its subject, for the verb's reading, or nullptr when the
// reading has none this step knows; lexical is set when the verb itself becomes its base form
// behind "do".
const char *FrontedAuxiliary(const WordReading &verb, bool plural, char person, bool &lexical,
                             bool &emptyVerb) {
    const std::int16_t be = BeParadigm();
    const std::int16_t have = static_cast<std::int16_t>(VerbBase() + kHaveOffset);
    const bool third = person == '3' || person == '0';
    lexical = false;
    emptyVerb = false;
    const ReadingVariant *first = verb.GetCount() > 0 ? verb.Variant(0) : nullptr;
    if (first == nullptr)
        return nullptr;
    if (verb.GetCount() == 1) {
        if (first->paradigm == be && (first->form == 4 || first->form == 5)) {
            emptyVerb = true;
            return plural || person == '2' ? "were" : "was";
        }
        if (first->paradigm == kFixedTextParadigm &&
            (std::strcmp(first->text.data(), "will") == 0 ||
             std::strcmp(first->text.data(), "shall") == 0)) {
            emptyVerb = true;
            return first->text.data();
        }
        // A verb of an irregular paradigm ("go") has an empty stem.
        if (!IsEnglishVerbParadigm(first->paradigm) || first->paradigm == be ||
            first->paradigm == have || first->form < 1 || first->form > 3)
            return nullptr;
        lexical = true;
        return first->form == 3 ? "did" : !plural && third ? "does" : "do";
    }
    // The present "be" that a short form carries before its fixed English ("Why is the shop
    // closed?", "Why are you ill?").
    if (verb.GetCount() == 2 && first->paradigm == be && first->form >= 1 && first->form <= 5 &&
        verb.Variant(1)->paradigm == kFixedTextParadigm && verb.Variant(1)->text[0] != 0) {
        // ... and its past ("Where were you born?")
        if (first->form >= 4)
            return plural || person == '2' ? "were" : "was";
        return !plural && person == '1' ? "am" : !plural && third ? "is" : "are";
    }
    if (verb.GetCount() != 2 || !IsEnglishVerbParadigm(verb.Variant(1)->paradigm) ||
        verb.Variant(1)->paradigm == be)
        return nullptr;
    if (first->paradigm == have && std::strcmp(first->text.data(), kHaveStem) == 0 &&
        verb.Variant(1)->form == 4)
        return !plural && third ? "has" : "have";
    // The present progressive: "Where are you going?"
    if (first->paradigm == be && first->form >= 1 && first->form <= 3 && verb.Variant(1)->form == 5)
        return !plural && person == '1' ? "am" : !plural && third ? "is" : "are";
    if (first->paradigm == kFixedTextParadigm && (std::strcmp(first->text.data(), "will") == 0 ||
                                                  std::strcmp(first->text.data(), "shall") == 0))
        return first->text.data();
    return nullptr;
}

// «Скажите мне, где живёт учитель.»: a question word after a comma opens an indirect
// question, which keeps the order of a statement: a verb before its noun subject at the end of
// the sentence goes behind it ("Tell me where the teacher lives."), with no auxiliary, and the
// comma before it goes in the output assembly.
void PutIndirectQuestionInOrder(TranslationContext &context, int q, int count) {
    WordNode &question = *context.words->Node(q);
    // «что» after a comma is the conjunction "that", which asks nothing.
    if (WordClassOf(*context.words->Node(q - 1)) != ',' || !IsQuestionWord(question) ||
        WordClassOf(question) == static_cast<char>(platform::oem866("ч")[0]) ||
        WordClassOf(*context.words->Node(q + 1)) != 'v' ||
        context.words->Node(q + 1)->codeString[rupair::ru::verb::kPerson] != '3')
        return;
    const int noun = NominativeNounGroup(context, q + 2, count);
    if (noun == 0 || noun + 1 > count ||
        !IsSentenceEndClass(WordClassOf(*context.words->Node(noun + 1))))
        return;
    // Behind the question word the synthesis gives the noun no article of its own: "the" goes
    // behind the question word, and the noun takes no other.
    if (DefiniteSubject(context, q + 2, noun)) {
        rupair::AddVariantToReading(question, 0, kFixedTextParadigm, 0, "the", 1, Markers());
        context.words->Node(noun)->codeString[rupair::ru::noun::kArticle] = 't';
    }
    for (int w = q + 1; w < noun; ++w)
        context.words->SwapItems(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w + 1));
}

} // namespace

namespace {

// From `first` up to the question mark: a preposition and its noun group («в школе»), or one
// phrase of place of the dictionary («на работе», «дома»).
bool PlacePhraseUpToQuestionMark(TranslationContext &context, int first, int count) {
    const char placeClass = static_cast<char>(platform::oem866("г")[0]);
    const char c = WordClassOf(*context.words->Node(first));
    int end = first + 1;
    if (c == 'p')
        while (end <= count && (WordClassOf(*context.words->Node(end)) == 'n' ||
                                WordClassOf(*context.words->Node(end)) == 'a'))
            ++end;
    else if (c != placeClass)
        return false;
    return (c != 'p' || end > first + 1) && end <= count &&
           context.words->Node(end)->codeString[kClassPos] == '?';
}

} // namespace

namespace {

// «какой» …: an attribute of the fixed text "which" before its noun, at a sentence start.
bool WhichBeforeNoun(TranslationContext &context, int q) {
    const WordNode &which = *context.words->Node(q);
    const ReadingVariant *english = rupair::GetReadingVariant(which, 0, 0);
    return WordClassOf(which) == 'a' && which.GetCount() == 1 && english != nullptr &&
           english->paradigm == kFixedTextParadigm &&
           std::strcmp(english->text.data(), "which") == 0 &&
           WordClassOf(*context.words->Node(q + 1)) == 'n';
}

} // namespace

void InvertQuestionAfterQuestionWord(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int q = 1; q + 3 <= count; ++q) {
        if (q > 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(q - 1)))) {
            PutIndirectQuestionInOrder(context, q, count);
            continue;
        }
        // «Какую книгу ты купил?»: "which" and its noun ask as one question word, and the
        // auxiliary goes behind the noun ("Which book did you buy?").
        const int ask = WhichBeforeNoun(context, q) ? q + 1 : q;
        WordNode &question = *context.words->Node(ask);
        if (ask == q && !IsQuestionWord(question))
            continue;
        // The subject: a pronoun in the nominative or a nominative noun group, then the verb;
        // or, as in «Где живёт твой брат?», the verb and then a noun subject that ends the
        // question, which goes in front of the verb (the order of «Где твой брат живёт?»).
        int subjectEnd = 0;
        int v = 0;
        bool pronoun = false;
        const WordNode &firstWord = *context.words->Node(ask + 1);
        if (firstWord.codeString[0] == 'm' && firstWord.codeString[rupair::ru::kCase] == '1' &&
            firstWord.GetCount() == 1) {
            subjectEnd = ask + 1;
            v = ask + 2;
            pronoun = true;
        } else if (WordClassOf(firstWord) == 'v') {
            subjectEnd = NominativeNounGroup(context, ask + 2, count);
            v = ask + 1;
            // A phrase of a preposition or a place may follow the subject («Когда начинаются
            // уроки в школе?» "When do the lessons begin at school?").
            if (subjectEnd == 0 || subjectEnd + 1 > count ||
                (context.words->Node(subjectEnd + 1)->codeString[kClassPos] != '?' &&
                 !PlacePhraseUpToQuestionMark(context, subjectEnd + 1, count)) ||
                firstWord.codeString[rupair::ru::verb::kPerson] != '3')
                continue;
        } else {
            subjectEnd = NominativeNounGroup(context, ask + 1, count);
            v = subjectEnd + 1;
        }
        if (subjectEnd == 0 || v > count)
            continue;
        // «Почему ты никогда не звонишь?»: a negative word before «не» ('o' at code position 6),
        // whose «не» gives no "not", stays before the verb with it ("Why do you never call?").
        if (pronoun && v + 1 < count && WordClassOf(*context.words->Node(v)) == 'd' &&
            context.words->Node(v)->codeString[rupair::ru::kGroupParticle] == 'o' &&
            WordClassOf(*context.words->Node(v + 1)) == 'd' &&
            context.words->Node(v + 1)->codeString[rupair::ru::kVerbGroupKind] == 'n')
            v += 2;
        // «Почему ты не спишь?»: the negation particle stays between the pronoun and its verb.
        const bool negated = pronoun && v < count && WordClassOf(*context.words->Node(v)) == 'd' &&
                             context.words->Node(v)->codeString[rupair::ru::kVerbGroupKind] == 'n';
        if (negated)
            ++v;
        WordNode &verb = *context.words->Node(v);
        // «Что вы будете делать в субботу?»: the "will" of the future auxiliary («буду» …) before
        // its infinitive goes in front of the pronoun ("What will you do on Saturday?").
        ReadingVariant *will = rupair::GetReadingVariant(verb, 0, 0);
        if (pronoun && !negated && v + 1 < count && WordClassOf(verb) == 'v' &&
            verb.codeString[2] == 'f' && verb.codeString[5] == 'b' && will != nullptr &&
            verb.GetCount() == 1 && verb.Reading(0)->GetCount() == 1 &&
            will->paradigm == kFixedTextParadigm && std::strcmp(will->text.data(), "will") == 0 &&
            WordClassOf(*context.words->Node(v + 1)) == 'i' && PlainQuestionRest(context, v - 1)) {
            if (WordClassOf(question) == static_cast<char>(platform::oem866("ч")[0]))
                rupair::AddVariantToReading(*context.words->Node(subjectEnd), 0, kFixedTextParadigm,
                                            0, "will", 0, Markers());
            else
                rupair::AddVariantToReading(question, 0, kFixedTextParadigm, 0, "will", 1,
                                            Markers());
            will->text[0] = 0;
            continue;
        }
        // A short form («закрыт», «болен») has 'v' there.
        const char kind = verb.codeString[rupair::ru::verb::kVerbGroupKind];
        if (WordClassOf(verb) != 'v' || verb.GetCount() != 1 || (kind != '0' && kind != 'v'))
            continue;
        // The rest up to the question mark: the verb's complements and adverbs that ask nothing
        // («домой», «здесь»), no particle, question word or further verb.
        const int last = std::max(v, subjectEnd);
        if (last + 1 > count || (context.words->Node(last + 1)->codeString[kClassPos] != '?' &&
                                 !PlainQuestionRest(context, last - 1)))
            continue;
        const WordNode &subject = *context.words->Node(subjectEnd);
        const bool plural = subject.codeString[rupair::ru::kGender] == 'p';
        const char person = pronoun ? subject.codeString[rupair::ru::noun::kPerson] : '3';
        bool lexical = false;
        bool emptyVerb = false;
        const char *auxiliary =
            FrontedAuxiliary(*verb.Reading(0), plural, person, lexical, emptyVerb);
        if (auxiliary == nullptr || (negated && emptyVerb))
            continue;
        std::string front(auxiliary);
        const int subjectStart = pronoun ? subjectEnd : v == ask + 1 ? ask + 2 : ask + 1;
        // Behind "where" the synthesis gives the subject noun no article of its own; in front
        // of the noun group it would put its article before the auxiliary: the article goes
        // into the auxiliary's text, and the noun takes no other.
        if (!pronoun && DefiniteSubject(context, subjectStart, subjectEnd)) {
            front += " the";
            context.words->Node(subjectEnd)->codeString[rupair::ru::noun::kArticle] = 't';
        }
        // «что» becomes "what" in the synthesis, which drops what else its reading holds: the
        // auxiliary goes in front of the subject's first word there.
        if (WordClassOf(question) == static_cast<char>(platform::oem866("ч")[0]))
            rupair::AddVariantToReading(*context.words->Node(subjectStart), 0, kFixedTextParadigm,
                                        0, front.c_str(), 0, Markers());
        else
            rupair::AddVariantToReading(question, 0, kFixedTextParadigm, 0, front.c_str(), 1,
                                        Markers());
        WordReading &reading = *verb.Reading(0);
        ReadingVariant &lexicalVerb = *reading.Variant(0);
        if (lexical) {
            // Behind "do" the verb is its base form, which the synthesis must not give "-s".
            char base[rupair::kVariantTextLength + 1];
            GenerateWordForm(context, lexicalVerb.text.data(), lexicalVerb.paradigm, 1, base);
            rupair::CopyString(base, lexicalVerb.text.data(), rupair::kVariantTextLength);
            lexicalVerb.paradigm = kFixedTextParadigm;
            lexicalVerb.form = 0;
        } else if (emptyVerb) {
            lexicalVerb.paradigm = kFixedTextParadigm;
            lexicalVerb.form = 0;
            lexicalVerb.text[0] = 0;
        } else {
            reading.DeleteAt(0);
            // Behind a negation the verb network gives a verb of a paradigm its own "do"; the
            // participle or infinitive that stays after "have" or "will" is fixed text.
            ReadingVariant &rest = *reading.Variant(0);
            if (negated) {
                char form[rupair::kVariantTextLength + 1];
                GenerateWordForm(context, rest.text.data(), rest.paradigm, rest.form, form);
                rupair::CopyString(form, rest.text.data(), rupair::kVariantTextLength);
                rest.paradigm = kFixedTextParadigm;
                rest.form = 0;
            }
        }
        if (v == ask + 1)
            for (int w = v; w < subjectEnd; ++w)
                context.words->SwapItems(static_cast<std::int16_t>(w),
                                         static_cast<std::int16_t>(w + 1));
    }
}

void AddBeToPredicativeAdjective(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int opening = 1; opening + 2 <= count; ++opening) {
        if (opening > 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(opening - 1))))
            continue;
        // Time words may open the sentence («Сегодня погода хорошая.» "Today the weather is
        // good.").
        int start = opening;
        while (start + 2 <= count && IsClauseEndTimeWord(*context.words->Node(start)))
            ++start;
        // The subject: a pronoun in the nominative, or a nominative noun group with a genitive
        // group after it («Машина моего отца …»).
        WordNode &head = *context.words->Node(start);
        int noun = 0;
        int last = 0;
        if (head.codeString[0] == 'm' && head.codeString[rupair::ru::kCase] == '1' &&
            WordClassOf(head) == 'm') {
            last = start;
        } else {
            noun = NominativeNounGroup(context, start, count, true);
            if (noun == 0)
                continue;
            last = noun;
            for (int w = noun + 1; w + 1 <= count; ++w) {
                const WordNode &word = *context.words->Node(w);
                const char c = WordClassOf(word);
                const char genitive[5] = {'n', '2', '0', word.codeString[rupair::ru::kGender], 0};
                if ((c != 'a' && c != 'n') ||
                    CaseCodesAgree(context, genitive, word.codeString.data()) == 0 ||
                    IsNominativeLetter(word.codeString[rupair::ru::kCase]))
                    break;
                // The genitive group ends with its noun; an adjective after the subject is the
                // predicate («Дом большой.»).
                if (c == 'n')
                    last = w;
            }
        }
        const WordNode &subject = *context.words->Node(noun != 0 ? noun : start);
        // The predicate: a degree adverb («очень») at most, then one adjective in the
        // subject's case, gender and number, and the sentence end.
        int a = last + 1;
        if (a <= count && WordClassOf(*context.words->Node(a)) == 'd' &&
            context.words->Node(a)->codeString[3] == '0')
            ++a;
        if (a + 1 > count)
            continue;
        // After a pronoun the predicate may be a noun in the nominative, with its adjectives
        // before it («Он хороший игрок.» "He is a good player.").
        if (noun == 0) {
            int p = a;
            while (p < count && WordClassOf(*context.words->Node(p)) == 'a')
                ++p;
            const WordNode &predicate = *context.words->Node(p);
            int behind = p + 1;
            while (behind < count && IsClauseEndTimeWord(*context.words->Node(behind)))
                ++behind;
            const char close = behind <= count ? WordClassOf(*context.words->Node(behind)) : 0;
            if (WordClassOf(predicate) == 'n' &&
                IsNominativeLetter(predicate.codeString[rupair::ru::kCase]) &&
                (close == '.' || close == '!')) {
                rupair::AddVariantToReading(head, 0, kFixedTextParadigm, 0, BeFormFor(subject), 1,
                                            Markers());
                continue;
            }
        }
        const WordNode &adjective = *context.words->Node(a);
        // Time words the clause end took may follow it («Погода сегодня хорошая.» "The weather
        // is good today.").
        int after = a + 1;
        while (after < count && IsClauseEndTimeWord(*context.words->Node(after)))
            ++after;
        // The predicate ends its sentence, or its clause where a comma and a verb follow
        // («Книга интересная, прочитай её.»).
        const char end = WordClassOf(*context.words->Node(after));
        const bool clauseEnd =
            end == ',' && after + 1 <= count && WordClassOf(*context.words->Node(after + 1)) == 'v';
        if (WordClassOf(adjective) != 'a' || (end != '.' && end != '!' && !clauseEnd) ||
            adjective.codeString[rupair::ru::adjective::kKind] != '0' ||
            adjective.codeString[4] == 't')
            continue;
        // «Книги интересные.»: a form that may be the genitive singular is the nominative
        // plural before a plural adjective.
        const bool either = subject.codeString[0] == 'n' &&
                            (!IsNominativeLetter(subject.codeString[rupair::ru::kCase]) ||
                             subject.codeString[rupair::ru::kGender] == 'q');
        const char gender = adjective.codeString[rupair::ru::kGender];
        if (either && gender != 'p')
            continue;
        const char wanted = either ? 'p' : subject.codeString[rupair::ru::kGender];
        const char nominative[5] = {'n', '1', '0', wanted, 0};
        if (CaseCodesAgree(context, nominative, adjective.codeString.data()) == 0 ||
            (noun != 0 && gender != wanted && gender != 't') ||
            (noun != 0 && gender == 't' && wanted != 'm' && wanted != 'n'))
            continue;
        WordNode &beforePredicate = *context.words->Node(last);
        rupair::AddVariantToReading(beforePredicate, 0, kFixedTextParadigm, 0, BeFormFor(subject),
                                    1, Markers());
        if (noun != 0)
            MakeSubjectDefinite(context, start, noun);
    }
}

namespace {
void MakeFixedWord(WordNode &word, const char *text);
} // namespace

void AddBeToDate(TranslationContext &context) {
    if (!context.words)
        return;
    const char kDateWord = static_cast<char>(platform::oem866("б")[0]);
    const int count = context.words->GetCount();
    for (int w = 1; w + 2 <= count; ++w) {
        WordNode &ordinal = *context.words->Node(w);
        // An ordinal ('z' at code position 4), then the genitive of a month (a date word: 'б' at
        // position 5). The ordinal's class first: this is asked of every word.
        if (WordClassOf(ordinal) != 'a' || ordinal.codeString[4] != 'z')
            continue;
        const WordNode &month = *context.words->Node(w + 1);
        const ReadingVariant *english = rupair::GetReadingVariant(ordinal, 0, 0);
        const char end = WordClassOf(*context.words->Node(w + 2));
        if (english == nullptr || english->paradigm != kFixedTextParadigm ||
            ordinal.GetCount() != 1 || WordClassOf(month) != 'n' ||
            month.codeString[5] != kDateWord)
            continue;
        // «Он придёт пятого мая.»: the genitive ordinal is the day on which something happens,
        // "on the fifth of May", wherever it stands; behind a preposition («до пятого мая») the
        // preposition says how the date is meant ("till the fifth of May"). The genitive has '2'
        // at the case position, or 'g' where it reads as the accusative too.
        const char ordinalCase = ordinal.codeString[rupair::ru::kCase];
        if (ordinalCase == '2' || ordinalCase == 'g') {
            const bool preposition = w > 1 && WordClassOf(*context.words->Node(w - 1)) == 'p';
            std::string on = preposition ? "the " : "on the ";
            on += english->text.data();
            on += " of";
            MakeFixedWord(ordinal, on.c_str());
            ++w;
            continue;
        }
        // In the nominative at the sentence end it is the date itself.
        if (!IsNominativeLetter(ordinal.codeString[rupair::ru::kCase]) ||
            (end != '.' && end != '!'))
            continue;
        // Time words alone before it are the subject of "is" («Сегодня пятое мая.»); with no
        // word before it the date stands alone.
        int before = w - 1;
        while (before >= 1 && IsClauseEndTimeWord(*context.words->Node(before)))
            --before;
        if (before >= 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(before))))
            continue;
        std::string text = before == w - 1 ? "the " : "is the ";
        text += english->text.data();
        text += " of";
        MakeFixedWord(ordinal, text.c_str());
        ++w;
    }
    // «Сегодня мой день рождения.»: time words alone before a singular nominative noun group
    // that opens with a possessive or demonstrative ('t' at code position 4; «его», «её», «их»
    // of class 'б') and the sentence end are the subject of "is" ("Today is my birthday.").
    const char kPronounOrPossessive = static_cast<char>(platform::oem866("б")[0]);
    for (int start = 1; start + 2 <= count; ++start) {
        if (start > 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(start - 1))))
            continue;
        int first = start;
        while (first <= count && IsClauseEndTimeWord(*context.words->Node(first)))
            ++first;
        if (first == start || first > count)
            continue;
        const WordNode &determiner = *context.words->Node(first);
        const bool possessive = WordClassOf(determiner) == kPronounOrPossessive;
        const int noun = NominativeNounGroup(context, possessive ? first + 1 : first, count);
        if (noun <= first || noun + 1 > count ||
            (!possessive && (WordClassOf(determiner) != 'a' || determiner.codeString[4] != 't')) ||
            std::strcmp(BeFormFor(*context.words->Node(noun)), "is") != 0)
            continue;
        const char end = WordClassOf(*context.words->Node(noun + 1));
        if (end != '.' && end != '!')
            continue;
        rupair::AddVariantToReading(*context.words->Node(first - 1), 0, kFixedTextParadigm, 0, "is",
                                    1, Markers());
    }
}

void AddBeBeforeTimePhrase(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr std::string_view kTimes[] = {"in ", "at ", "on "};
    const int count = context.words->GetCount();
    for (int start = 1; start + 2 <= count; ++start) {
        if (start > 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(start - 1))))
            continue;
        const int noun = NominativeNounGroup(context, start, count);
        if (noun == 0 || noun + 2 > count)
            continue;
        const WordNode &time = *context.words->Node(noun + 1);
        const ReadingVariant *english = rupair::GetReadingVariant(time, 0, 0);
        const char end = WordClassOf(*context.words->Node(noun + 2));
        if (WordClassOf(time) != 'j' || english == nullptr ||
            english->paradigm != kFixedTextParadigm || (end != '.' && end != '!'))
            continue;
        const std::string_view text(english->text.data());
        if (std::none_of(std::begin(kTimes), std::end(kTimes),
                         [&](std::string_view at) { return text.starts_with(at); }))
            continue;
        rupair::AddVariantToReading(*context.words->Node(noun), 0, kFixedTextParadigm, 0,
                                    BeFormFor(*context.words->Node(noun)), 1, Markers());
        MakeSubjectDefinite(context, start, noun);
    }
}

} // namespace rexlat

namespace rexlat {

namespace {

// A plain adverb: class 'd' with no predicate letter at code position 3 («очень», «часто»).
bool IsPlainAdverb(const WordNode &node) {
    return WordClassOf(node) == 'd' && node.codeString[3] == '0';
}

// Whether only time words and plain adverbs stand before word w in its sentence («Вчера»,
// «Летом»).
bool OnlyTimeWordsBefore(TranslationContext &context, int w) {
    int before = w - 1;
    while (before >= 1 && (WordClassOf(*context.words->Node(before)) == 'j' ||
                           IsPlainAdverb(*context.words->Node(before))))
        --before;
    return before < 1 || IsSentenceEndClass(WordClassOf(*context.words->Node(before)));
}

// The English of a tense of «быть» that stands alone before a predicative of state: "it was"
// for «было», "it will be" for «будет»; nullptr for any other word.
const char *ImpersonalBeFor(const WordNode &node) {
    if (WordClassOf(node) != 'v' || node.GetCount() != 1 || node.Reading(0)->GetCount() != 1)
        return nullptr;
    const ReadingVariant &first = *node.Reading(0)->Variant(0);
    const char *code = node.codeString.data();
    if (first.paradigm == BeParadigm() && first.form == 4 && code[1] == '3' && code[2] == 'p' &&
        code[3] == 'n')
        return "it was";
    if (first.paradigm == kFixedTextParadigm && std::strcmp(first.text.data(), "will") == 0 &&
        code[1] == '3' && code[2] == 'f' && code[3] == 'e' && code[5] == 'b')
        return "it will be";
    return nullptr;
}

// The English word of a plain adverb that English puts behind "be": a degree («очень» "very")
// or a time adverb of the middle place («уже» "already", «всегда» "always"); or nullptr.
const char *AdverbBehindBe(const WordNode &node) {
    static constexpr std::string_view kDegrees[] = {
        "very", "so", "too", "quite", "rather", "already", "always", "often", "usually", "still"};
    const ReadingVariant *degree = rupair::GetReadingVariant(node, 0, 0);
    if (!IsPlainAdverb(node) || node.GetCount() != 1 || node.Reading(0)->GetCount() != 1 ||
        degree == nullptr || degree->paradigm != kFixedTextParadigm ||
        std::find(std::begin(kDegrees), std::end(kDegrees),
                  std::string_view(degree->text.data())) == std::end(kDegrees))
        return nullptr;
    return degree->text.data();
}

// Whether the first English reading of node is the fixed text text.
bool IsFixedText(const WordNode &node, const char *text) {
    const ReadingVariant *english = rupair::GetReadingVariant(node, 0, 0);
    return english != nullptr && english->paradigm == kFixedTextParadigm &&
           std::strcmp(english->text.data(), text) == 0;
}

// Whether an English word takes "an": it begins with a vowel sound (a vowel letter, but not the
// "you" sound of "uni…", "use…", "eu…").
bool StartsWithVowelSound(std::string_view word) {
    if (word.empty())
        return false;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (word.starts_with("uni") || word.starts_with("use") || word.starts_with("usu") ||
        word.starts_with("eu"))
        return false;
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || word.starts_with("hour");
}

// 'p' for a past of «быть» ("was", "were"), 'f' for its future ("will"), else 0.
char TenseOfBe(const WordNode &node) {
    if (WordClassOf(node) != 'v' || node.GetCount() != 1 || node.Reading(0)->GetCount() != 1)
        return 0;
    const ReadingVariant &first = *node.Reading(0)->Variant(0);
    if (first.paradigm == BeParadigm() && (first.form == 4 || first.form == 5) &&
        first.text[0] == 0 && node.codeString[2] == 'p')
        return 'p';
    if (first.paradigm == kFixedTextParadigm && std::strcmp(first.text.data(), "will") == 0 &&
        node.codeString[2] == 'f' && node.codeString[5] == 'b')
        return 'f';
    return 0;
}

} // namespace

void MovePlaceBehindState(TranslationContext &context) {
    if (!context.words)
        return;
    const char placeClass = static_cast<char>(platform::oem866("г")[0]);
    const int count = context.words->GetCount();
    for (int w = 1; w + 2 <= count; ++w) {
        const WordNode &place = *context.words->Node(w);
        const ReadingVariant *english = rupair::GetReadingVariant(place, 0, 0);
        if (WordClassOf(place) != placeClass || place.GetCount() != 1 || english == nullptr ||
            english->paradigm != kFixedTextParadigm)
            continue;
        if (!OnlyTimeWordsBefore(context, w))
            continue;
        // After it: «было» or «будет» at most, a plain adverb at most, the state and the end.
        int p = w + 1;
        if (ImpersonalBeFor(*context.words->Node(p)) != nullptr)
            ++p;
        if (p <= count && IsPlainAdverb(*context.words->Node(p)))
            ++p;
        if (p + 1 > count)
            continue;
        const WordNode &state = *context.words->Node(p);
        if (WordClassOf(state) != 'd' || state.codeString[3] != 'p')
            continue;
        // A second state joined by "and" («тепло и солнечно»): the place goes behind both.
        if (p + 3 <= count && IsFixedText(*context.words->Node(p + 1), "and") &&
            WordClassOf(*context.words->Node(p + 1)) == 'c' &&
            WordClassOf(*context.words->Node(p + 2)) == 'd' &&
            context.words->Node(p + 2)->codeString[3] == 'p')
            p += 2;
        const char end = WordClassOf(*context.words->Node(p + 1));
        if (end != '.' && end != '!')
            continue;
        for (int k = w; k < p; ++k)
            context.words->SwapItems(static_cast<std::int16_t>(k),
                                     static_cast<std::int16_t>(k + 1));
        w = p;
    }
}

void MovePlaceBehindObject(TranslationContext &context) {
    if (!context.words)
        return;
    const char placeClass = static_cast<char>(platform::oem866("г")[0]);
    const int count = context.words->GetCount();
    for (int w = 2; w + 2 <= count; ++w) {
        const WordNode &place = *context.words->Node(w);
        const ReadingVariant *english = rupair::GetReadingVariant(place, 0, 0);
        if (WordClassOf(place) != placeClass || place.GetCount() != 1 || english == nullptr ||
            english->paradigm != kFixedTextParadigm)
            continue;
        // The verb before it governs the accusative ('4'); a duration after a verb that governs
        // none keeps its place («Они живут здесь десять лет.»).
        const WordNode &verb = *context.words->Node(w - 1);
        if (WordClassOf(verb) != 'v' || verb.codeString[rupair::ru::verb::kGovernedCase] != '4')
            continue;
        // After it up to the sentence end: one noun group of adjectives and a noun that is no
        // nominative.
        int e = w + 1;
        while (e < count && WordClassOf(*context.words->Node(e)) == 'a')
            ++e;
        if (e + 1 > count)
            continue;
        const WordNode &noun = *context.words->Node(e);
        const char end = WordClassOf(*context.words->Node(e + 1));
        if (WordClassOf(noun) != 'n' || noun.codeString[rupair::ru::kCase] == '1' ||
            (end != '.' && end != '!'))
            continue;
        for (int k = w; k < e; ++k)
            context.words->SwapItems(static_cast<std::int16_t>(k),
                                     static_cast<std::int16_t>(k + 1));
        w = e;
    }
}

void AddItToStateAfterBe(TranslationContext &context) {
    if (!context.words)
        return;
    const char placeClass = static_cast<char>(platform::oem866("г")[0]);
    const int count = context.words->GetCount();
    for (int w = 1; w + 2 <= count; ++w) {
        WordNode &be = *context.words->Node(w);
        const char *it = ImpersonalBeFor(be);
        if (it == nullptr)
            continue;
        if (!OnlyTimeWordsBefore(context, w))
            continue;
        // After it: a degree adverb at most («очень»), the predicative of state, and the end of
        // the sentence or a comma.
        int p = w + 1;
        if (IsPlainAdverb(*context.words->Node(p)))
            ++p;
        if (p + 1 > count)
            continue;
        WordNode &state = *context.words->Node(p);
        // «Завтра будет холодно и ветрено.»: a second state joined by "and" ("Tomorrow it will be
        // cold and windy.").
        const auto isState = [](const WordNode &node) {
            return WordClassOf(node) == 'd' && node.codeString[3] == 'p';
        };
        WordNode *second = nullptr;
        int e = p + 1;
        if (e + 1 < count && WordClassOf(*context.words->Node(e)) == 'c' &&
            IsFixedText(*context.words->Node(e), "and") && isState(*context.words->Node(e + 1))) {
            second = context.words->Node(e + 1);
            e += 2;
        }
        // A word of place that `MovePlaceBehindState` put behind the state may follow it.
        const int place = e;
        if (e < count && WordClassOf(*context.words->Node(e)) == placeClass)
            ++e;
        const char end = WordClassOf(*context.words->Node(e));
        // «Завтра будет холодно и пойдёт снег.»: "and" may join a clause of its own verb ("…
        // cold and it will snow.").
        const bool joinedClause = end == 'c' && e + 1 <= count &&
                                  IsFixedText(*context.words->Node(e), "and") &&
                                  WordClassOf(*context.words->Node(e + 1)) == 'v';
        if (!isState(state) || (end != '.' && end != '!' && end != ',' && !joinedClause))
            continue;
        ReadingVariant &english = *be.Reading(0)->Variant(0);
        english.paradigm = kFixedTextParadigm;
        english.form = 0;
        rupair::CopyString(it, english.text.data(), rupair::kVariantTextLength);
        be.codeString.fill('0');
        be.codeString[0] = 'd';
        be.codeString[kClassPos] = 'd';
        // The state is a plain word behind "it was": it takes no "be" of its own, nor does a
        // word of place behind it.
        state.codeString[3] = '0';
        if (second != nullptr)
            second->codeString[3] = '0';
        // Before a verb without a verb group in its clause the synthesis reads «и» as "also";
        // here it joins two clauses, a plain "and" (no 'g' of the paired «и … и»).
        if (joinedClause)
            context.words->Node(e)->codeString[3] = '0';
        if (e == place + 1) {
            WordNode &word = *context.words->Node(place);
            word.codeString.fill('0');
            word.codeString[0] = 'd';
            word.codeString[kClassPos] = 'd';
        }
        w = p;
    }
    // «Сегодня очень тепло и светит солнце.»: a present state without «было», «будет», with
    // time words and a degree adverb at most before it, before «и» and a verb has a verb in its
    // clause, so the synthesis gives it no "it is" of a lone state: "it is" goes in front of it
    // ("Today it is very warm and the sun is shining.").
    for (int w = 1; w + 2 <= count; ++w) {
        WordNode &state = *context.words->Node(w);
        if (WordClassOf(state) != 'd' || state.codeString[3] != 'p')
            continue;
        const int first = w > 1 && IsPlainAdverb(*context.words->Node(w - 1)) ? w - 1 : w;
        WordNode &conjunction = *context.words->Node(w + 1);
        if (!OnlyTimeWordsBefore(context, first) || WordClassOf(conjunction) != 'c' ||
            !IsFixedText(conjunction, "and") || WordClassOf(*context.words->Node(w + 2)) != 'v')
            continue;
        rupair::AddVariantToReading(*context.words->Node(first), 0, kFixedTextParadigm, 0, "it is",
                                    0, Markers());
        state.codeString[3] = '0';
        conjunction.codeString[3] = '0';
    }
}

namespace {

// The person of a dative pronoun as the subject: «мне» "I", «ему» "he", «им» "they".
const char *SubjectOfDative(const WordNode &dative) {
    const char person = dative.codeString[rupair::ru::noun::kPerson];
    const char number = dative.codeString[rupair::ru::kGender];
    const bool plural = number == 'p';
    return person == '1'   ? (plural ? "we" : "I")
           : person == '2' ? "you"
           : plural        ? "they"
           : number == 'f' ? "she"
                           : "he";
}

// A dative pronoun alone in its reading, with no word but time words before it.
bool IsLoneDativePronoun(TranslationContext &context, int w) {
    const WordNode &dative = *context.words->Node(w);
    return dative.codeString[0] == 'm' && dative.codeString[rupair::ru::kCase] == '3' &&
           dative.GetCount() == 1 && dative.Reading(0)->GetCount() == 1 &&
           rupair::GetReadingVariant(dative, 0, 0) != nullptr && OnlyTimeWordsBefore(context, w);
}

// Makes the word fixed text of class 'd', which takes no article and no form of its own.
void MakeFixedWord(WordNode &word, const char *text) {
    ReadingVariant &english = *word.Reading(0)->Variant(0);
    english.paradigm = kFixedTextParadigm;
    english.form = 0;
    rupair::CopyString(text, english.text.data(), rupair::kVariantTextLength);
    word.codeString.fill('0');
    word.codeString[0] = 'd';
    word.codeString[kClassPos] = 'd';
}

} // namespace

void AskHowManyOwnerHas(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kHowMany = platform::oem866("сколько");
    static constexpr auto kCapitalHowMany = platform::oem866("Сколько");
    static constexpr auto kU = platform::oem866("у");
    const int count = context.words->GetCount();
    for (int w = 1; w + 4 <= count; ++w) {
        const auto tokenIs = [&](int at, std::string_view token) {
            return std::string_view(context.words->Node(at)->tokenText.data()) == token;
        };
        if ((w > 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(w - 1)))) ||
            !TokenIs(*context.words->Node(w), kHowMany.view(), kCapitalHowMany.view()) ||
            !tokenIs(w + 1, kU.view()))
            continue;
        // The owner is a personal pronoun, the thing counted a noun alone, then the question
        // mark.
        WordNode &owner = *context.words->Node(w + 2);
        WordNode &noun = *context.words->Node(w + 3);
        if (owner.codeString[0] != 'm' || owner.GetCount() != 1 || WordClassOf(noun) != 'n' ||
            noun.GetCount() != 1 || context.words->Node(w + 4)->codeString[kClassPos] != '?')
            continue;
        const char person = owner.codeString[rupair::ru::noun::kPerson];
        const bool plural = owner.codeString[rupair::ru::kGender] == 'p';
        std::string have = person == '1' || person == '2' || plural ? "do " : "does ";
        have += person == '1'                                  ? (plural ? "we" : "I")
                : person == '2'                                ? "you"
                : plural                                       ? "they"
                : owner.codeString[rupair::ru::kGender] == 'f' ? "she"
                                                               : "he";
        have += " have";
        // A mass noun is asked for by "how much" and stays singular; any other by "how many" in
        // the plural. The noun takes the nominative, which gives no "of".
        const bool mass = noun.codeString[rupair::ru::noun::kMass] == 'q';
        MakeFixedWord(*context.words->Node(w), mass ? "how much" : "how many");
        MakeFixedWord(*context.words->Node(w + 1), have.c_str());
        MakeFixedWord(owner, "");
        noun.codeString[rupair::ru::kCase] = '1';
        if (!mass)
            noun.codeString[rupair::ru::kGender] = 'p';
        noun.codeString[rupair::ru::noun::kArticle] = 't';
        // The noun goes behind "how many": "How many brothers do you have?"
        context.words->SwapItems(static_cast<std::int16_t>(w + 3),
                                 static_cast<std::int16_t>(w + 2));
        context.words->SwapItems(static_cast<std::int16_t>(w + 2),
                                 static_cast<std::int16_t>(w + 1));
        w += 4;
    }
}

void AskCanAfterQuestionWord(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kPossible = platform::oem866("можно");
    static constexpr auto kCapitalPossible = platform::oem866("Можно");
    const int count = context.words->GetCount();
    for (int q = 1; q + 2 <= count; ++q) {
        if (q > 1 && !IsSentenceEndClass(WordClassOf(*context.words->Node(q - 1))))
            continue;
        // «можно» behind a question word («Где можно …?»), or opening the question itself
        // («Можно открыть окно?»).
        const bool first =
            TokenIs(*context.words->Node(q), kPossible.view(), kCapitalPossible.view());
        const int at = first ? q : q + 1;
        if (at + 1 > count || (!first && !IsQuestionWord(*context.words->Node(q))))
            continue;
        WordNode &possible = *context.words->Node(at);
        if ((!first && std::string_view(possible.tokenText.data()) != kPossible.view()) ||
            possible.GetCount() != 1 || WordClassOf(*context.words->Node(at + 1)) != 'i')
            continue;
        // Up to the question mark the infinitive's complements: no further verb or question.
        int end = at + 2;
        while (end <= count && !IsSentenceEndClass(WordClassOf(*context.words->Node(end))) &&
               WordClassOf(*context.words->Node(end)) != 'v' &&
               WordClassOf(*context.words->Node(end)) != 'i')
            ++end;
        if (end > count || WordClassOf(*context.words->Node(end)) != '?')
            continue;
        // «можно» becomes a governing verb of fixed text, as «может» is, whose infinitive takes no
        // "to": "Where can I buy tickets?"
        MakeFixedWord(possible, "can I");
        possible.codeString.fill(' ');
        std::memcpy(possible.codeString.data(), "v3re0m", 6);
        possible.codeString[kClassPos] = 'v';
        // Asked for first, the deed's object is a known thing, as after a request of «можешь»:
        // "Can I open the window?"
        if (first) {
            int k = at + 2;
            while (k < end && WordClassOf(*context.words->Node(k)) == 'a' &&
                   context.words->Node(k)->codeString[4] != 't')
                ++k;
            WordNode &object = *context.words->Node(k);
            char &article = object.codeString[rupair::ru::noun::kArticle];
            if (k < end && WordClassOf(object) == 'n' &&
                object.codeString[rupair::ru::noun::kMass] != 'q' &&
                (article == ' ' || article == '0'))
                article = 'z';
        }
        q = end;
    }
}

void AddHaveToPossessionWithBe(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kU = platform::oem866("у");
    static constexpr auto kCapitalU = platform::oem866("У");
    static constexpr auto kWasMasculine = platform::oem866("был");
    static constexpr auto kWasFeminine = platform::oem866("была");
    static constexpr auto kWasNeuter = platform::oem866("было");
    static constexpr auto kWerePlural = platform::oem866("были");
    static constexpr auto kWillBe = platform::oem866("будет");
    static constexpr auto kWillBePlural = platform::oem866("будут");
    static constexpr auto kIs = platform::oem866("есть");
    // The forms of «быть», the English of the possession in their tense and the auxiliary that
    // asks for it ("Did you have a dog?"). The present of «есть» is the synthesis's own but in a
    // question.
    struct Tense {
        std::string_view form;
        const char *have;
        const char *ask;
    };
    static constexpr Tense kTenses[] = {
        {kWasMasculine.view(), "had", "did"},  {kWasFeminine.view(), "had", "did"},
        {kWasNeuter.view(), "had", "did"},     {kWerePlural.view(), "had", "did"},
        {kWillBe.view(), "will have", "will"}, {kWillBePlural.view(), "will have", "will"},
        {kIs.view(), nullptr, "do"},
    };
    const char kPersonKind = static_cast<char>(platform::oem866("ч")[0]);
    const int count = context.words->GetCount();
    for (int start = 1; start + 3 <= count; ++start) {
        if (!TokenIs(*context.words->Node(start), kU.view(), kCapitalU.view()) ||
            !OnlyTimeWordsBefore(context, start))
            continue;
        // The owner: a personal pronoun, or a noun behind the attributes of its group.
        int owner = start + 1;
        while (owner < count && WordClassOf(*context.words->Node(owner)) == 'a')
            ++owner;
        WordNode &ownerNode = *context.words->Node(owner);
        const char ownerClass = WordClassOf(ownerNode);
        if ((ownerClass != 'n' && ownerClass != 'm') || (ownerClass == 'm' && owner != start + 1) ||
            ownerNode.codeString[rupair::ru::kCase] == '1' || owner + 2 > count)
            continue;
        // A noun owner is a person («у брата», «у моего друга»); by a thing «у» is the place:
        // «У окна была собака.» "The dog was by the window."
        if (ownerClass == 'n' && ownerNode.codeString[rupair::ru::noun::kKind] != kPersonKind &&
            ownerNode.codeString[4] != 'p')
            continue;
        WordNode &be = *context.words->Node(owner + 1);
        const std::string_view form(be.tokenText.data());
        const Tense *tense = nullptr;
        for (const Tense &t : kTenses)
            if (form == t.form)
                tense = &t;
        if (tense == nullptr || WordClassOf(be) != 'v' || be.GetCount() != 1 ||
            be.Reading(0)->GetCount() != 1)
            continue;
        // Up to the full stop a noun group alone, which starts and ends with a word of its own.
        int end = owner + 2;
        for (; end <= count; ++end) {
            const char c = WordClassOf(*context.words->Node(end));
            if (c != 'n' && c != 'a' && c != 'h' && c != 'c')
                break;
        }
        if (end == owner + 2 || end > count ||
            WordClassOf(*context.words->Node(owner + 2)) == 'c' ||
            WordClassOf(*context.words->Node(end - 1)) == 'c')
            continue;
        const char last = WordClassOf(*context.words->Node(end));
        const bool question = last == '?';
        if ((!question && last != '.' && last != '!') || (!question && tense->have == nullptr))
            continue;
        // A numeral's noun keeps the genitive the numeral governs, which the clause reads as
        // no object of "had": such a group is left as it is («У него было две сестры.»).
        bool counted = false;
        for (int k = owner + 2; k < end; ++k)
            counted = counted || (WordClassOf(*context.words->Node(k)) == 'a' &&
                                  context.words->Node(k)->codeString[rupair::ru::kKind] == 'h');
        if (counted)
            continue;
        // "have" is a verb of fixed text in the owner's person and number, as the dictionary's
        // phrases «у меня будет» are: the synthesis gives the first person its pronoun, the
        // others name theirs, and a noun owner becomes the nominative subject before it.
        const char person =
            ownerClass == 'm' ? ownerNode.codeString[rupair::ru::noun::kPerson] : '3';
        const bool plural = ownerNode.codeString[rupair::ru::kGender] == 'p';
        std::string have = question ? "have" : tense->have;
        if (ownerClass == 'm' && person != '1' && !question)
            have = std::string(SubjectOfDative(ownerNode)) + " " + have;
        // The owner's group is the nominative subject, a known person: "the" takes the place of
        // «у» unless the noun takes no article (a name, «мама») or a possessive or demonstrative
        // opens the group ('t' at code position 4: "My friend will have a birthday.").
        bool definite =
            ownerClass == 'n' && ownerNode.codeString[rupair::ru::noun::kArticle] != 't';
        for (int k = start + 1; k < owner; ++k)
            definite = definite && context.words->Node(k)->codeString[4] != 't';
        // A question asks by the auxiliary in front, the subject pronoun behind it: "Did you
        // have a dog?", "Does the brother have a car?"
        std::string opening = definite ? "the" : "";
        if (question) {
            const bool third = ownerClass == 'n' ? !plural : person == '3' && !plural;
            std::string ask = tense->have == nullptr && third ? "does" : tense->ask;
            if (ownerClass == 'm')
                ask += std::string(" ") + SubjectOfDative(ownerNode);
            opening = definite ? ask + " the" : ask;
        }
        MakeFixedWord(*context.words->Node(start), opening.c_str());
        if (ownerClass == 'm') {
            MakeFixedWord(ownerNode, "");
        } else {
            for (int k = start + 1; k <= owner; ++k)
                context.words->Node(k)->codeString[rupair::ru::kCase] = '1';
            ownerNode.codeString[rupair::ru::noun::kArticle] = 't';
        }
        // The thing had is the object, no second subject ("She had a beautiful cat."): a
        // nominative, or a form that reads as the nominative and the accusative ('v'), is the
        // accusative.
        for (int k = owner + 2; k < end; ++k)
            if (WordNode &thing = *context.words->Node(k);
                (WordClassOf(thing) == 'n' || WordClassOf(thing) == 'a') &&
                (thing.codeString[rupair::ru::kCase] == '1' ||
                 thing.codeString[rupair::ru::kCase] == 'v'))
                thing.codeString[rupair::ru::kCase] = '4';
        MakeFixedWord(be, have.c_str());
        be.codeString.fill(' ');
        be.codeString[0] = 'v';
        be.codeString[1] = question ? '3' : person == '1' ? '1' : person == '2' ? '2' : '3';
        be.codeString[2] = 'r';
        be.codeString[3] = plural ? 'p' : 'e';
        be.codeString[4] = be.codeString[5] = be.codeString[6] = '0';
        be.codeString[kClassPos] = 'v';
        start = end;
    }
}

void MakeDativeOfAgeTheSubject(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kYears = platform::oem866("лет");
    static constexpr auto kYear = platform::oem866("год");
    static constexpr auto kYearGenitive = platform::oem866("года");
    const int count = context.words->GetCount();
    for (int w = 1; w + 3 <= count; ++w) {
        if (!IsLoneDativePronoun(context, w))
            continue;
        // «было» or «будет» at most («Мне было двадцать лет.»), the numerals of the age, then
        // «лет», «год» or «года» and the sentence end.
        int k = w + 1;
        const char *tense = ImpersonalBeFor(*context.words->Node(k));
        if (tense != nullptr)
            ++k;
        const int numerals = k;
        while (k < count && WordClassOf(*context.words->Node(k)) == 'a' &&
               context.words->Node(k)->GetCount() == 1)
            ++k;
        if (k == numerals || k + 1 > count)
            continue;
        WordNode &noun = *context.words->Node(k);
        const std::string_view token(noun.tokenText.data());
        const char end = WordClassOf(*context.words->Node(k + 1));
        if (WordClassOf(noun) != 'n' || noun.GetCount() != 1 || noun.Reading(0)->GetCount() != 1 ||
            (token != kYears.view() && token != kYear.view() && token != kYearGenitive.view()) ||
            (end != '.' && end != '!'))
            continue;
        WordNode &dative = *context.words->Node(w);
        const char person = dative.codeString[rupair::ru::noun::kPerson];
        const bool plural = dative.codeString[rupair::ru::kGender] == 'p';
        const bool single = !plural && person != '2';
        std::string subject = SubjectOfDative(dative);
        if (tense == nullptr)
            subject += person == '1' && !plural ? " am" : single ? " is" : " are";
        else if (std::strcmp(tense, "it was") == 0)
            subject += single ? " was" : " were";
        else
            subject += " will be";
        MakeFixedWord(dative, subject.c_str());
        if (tense != nullptr) {
            MakeFixedWord(*context.words->Node(w + 1), "");
            // Behind «было», «будет» the numerals read as a duration, which took "for" in front.
            WordReading &first = *context.words->Node(numerals)->Reading(0);
            if (first.GetCount() > 1 && std::strcmp(first.Variant(0)->text.data(), "for") == 0)
                first.DeleteAt(0);
        }
        MakeFixedWord(noun, token == kYear.view() ? "year old" : "years old");
        w = k;
    }
}

void MakeDativeNounOfAgeTheSubject(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr auto kYears = platform::oem866("лет");
    static constexpr auto kYear = platform::oem866("год");
    static constexpr auto kYearGenitive = platform::oem866("года");
    static constexpr auto kHowMuch = platform::oem866("сколько");
    static constexpr auto kCapitalHowMuch = platform::oem866("Сколько");
    // The end of the dative group that starts at w (attributes that are no numerals, then the
    // noun), 0 where there is none.
    const auto dativeGroup = [&](int w) {
        int noun = w;
        while (noun < context.words->GetCount() && WordClassOf(*context.words->Node(noun)) == 'a' &&
               context.words->Node(noun)->codeString[rupair::ru::kKind] != 'h')
            ++noun;
        // A case letter that reads as the dative («брату» '3', «маме», «дочери» one of more
        // cases).
        static constexpr auto kDativeLetters = platform::oem866("3jиwбюжщцs");
        const WordNode &head = *context.words->Node(noun);
        if (WordClassOf(head) != 'n' ||
            kDativeLetters.view().find(head.codeString[rupair::ru::kCase]) ==
                std::string_view::npos ||
            head.GetCount() != 1)
            return 0;
        return noun;
    };
    // The group becomes the nominative subject, a known person unless a possessive or a
    // demonstrative opens it or the noun takes no article («маме»); true if it takes "the".
    const auto makeSubject = [&](int w, int noun) {
        const bool definite = DefiniteSubject(context, w, noun, true);
        for (int g = w; g <= noun; ++g)
            context.words->Node(g)->codeString[rupair::ru::kCase] = '1';
        context.words->Node(noun)->codeString[rupair::ru::noun::kArticle] = definite ? 'z' : 't';
        return definite;
    };
    const int count = context.words->GetCount();
    for (int w = 1; w + 3 <= count; ++w) {
        // «Сколько лет твоему сыну?» "How old is your son?"
        if (TokenIs(*context.words->Node(w), kHowMuch.view(), kCapitalHowMuch.view()) &&
            std::string_view(context.words->Node(w + 1)->tokenText.data()) == kYears.view() &&
            (w == 1 || IsSentenceEndClass(WordClassOf(*context.words->Node(w - 1))))) {
            const int noun = dativeGroup(w + 2);
            if (noun == 0 || noun + 1 > count || WordClassOf(*context.words->Node(noun + 1)) != '?')
                continue;
            const bool plural = context.words->Node(noun)->codeString[rupair::ru::kGender] == 'p';
            const bool definite = makeSubject(w + 2, noun);
            context.words->Node(noun)->codeString[rupair::ru::noun::kArticle] = 't';
            MakeFixedWord(*context.words->Node(w), "how old");
            MakeFixedWord(*context.words->Node(w + 1), plural     ? (definite ? "are the" : "are")
                                                       : definite ? "is the"
                                                                  : "is");
            w = noun + 1;
            continue;
        }
        if (!OnlyTimeWordsBefore(context, w))
            continue;
        const int noun = dativeGroup(w);
        if (noun == 0)
            continue;
        WordNode &head = *context.words->Node(noun);
        // The numerals of the age, then «лет», «год» or «года» and the full stop.
        int k = noun + 1;
        const int numerals = k;
        while (k < count && WordClassOf(*context.words->Node(k)) == 'a' &&
               context.words->Node(k)->codeString[rupair::ru::kKind] == 'h' &&
               context.words->Node(k)->GetCount() == 1)
            ++k;
        if (k == numerals || k + 1 > count)
            continue;
        WordNode &years = *context.words->Node(k);
        const std::string_view token(years.tokenText.data());
        const char end = WordClassOf(*context.words->Node(k + 1));
        if (WordClassOf(years) != 'n' || years.GetCount() != 1 ||
            (token != kYears.view() && token != kYear.view() && token != kYearGenitive.view()) ||
            (end != '.' && end != '!'))
            continue;
        // The group is the subject of "be": "My daughter is five years old.", "The brother is
        // ten years old."
        makeSubject(w, noun);
        const bool plural = head.codeString[rupair::ru::kGender] == 'p';
        rupair::AddVariantToReading(head, 0, kFixedTextParadigm, 0, plural ? "are" : "is", 1,
                                    Markers());
        MakeFixedWord(years, token == kYear.view() ? "year old" : "years old");
        w = k;
    }
}

void MakeDativeOfStateTheSubject(TranslationContext &context) {
    if (!context.words)
        return;
    // The states a person feels, and their English for the person.
    struct Felt {
        std::string_view state, person;
    };
    static constexpr Felt kFelt[] = {
        {"cold", "cold"}, {"hot", "hot"}, {"warm", "warm"}, {"cool", "cool"}, {"boring", "bored"}};
    const int count = context.words->GetCount();
    for (int w = 1; w + 2 <= count; ++w) {
        WordNode &dative = *context.words->Node(w);
        const ReadingVariant *pronoun = rupair::GetReadingVariant(dative, 0, 0);
        if (dative.codeString[0] != 'm' || dative.codeString[rupair::ru::kCase] != '3' ||
            dative.GetCount() != 1 || dative.Reading(0)->GetCount() != 1 || pronoun == nullptr ||
            !OnlyTimeWordsBefore(context, w))
            continue;
        // «было» or «будет» at most, a degree adverb at most, the state and the sentence end.
        int k = w + 1;
        WordNode *be = nullptr;
        const char *tense = ImpersonalBeFor(*context.words->Node(k));
        if (tense != nullptr)
            be = context.words->Node(k++);
        if (k < count && IsPlainAdverb(*context.words->Node(k)))
            ++k;
        if (k + 1 > count)
            continue;
        WordNode &state = *context.words->Node(k);
        const ReadingVariant *english = rupair::GetReadingVariant(state, 0, 0);
        const char end = WordClassOf(*context.words->Node(k + 1));
        if (WordClassOf(state) != 'd' || state.codeString[3] != 'p' || english == nullptr ||
            english->paradigm != kFixedTextParadigm || (end != '.' && end != '!'))
            continue;
        const Felt *felt = nullptr;
        for (const Felt &row : kFelt)
            if (row.state == english->text.data())
                felt = &row;
        if (felt == nullptr)
            continue;
        const char person = dative.codeString[rupair::ru::noun::kPerson];
        const bool plural = dative.codeString[rupair::ru::kGender] == 'p';
        const bool single = !plural && person != '2';
        std::string text = SubjectOfDative(dative);
        if (tense == nullptr)
            text += person == '1' && !plural ? " am" : single ? " is" : " are";
        else if (std::strcmp(tense, "it was") == 0)
            text += single ? " was" : " were";
        else
            text += " will be";
        ReadingVariant &word = *dative.Reading(0)->Variant(0);
        word.paradigm = kFixedTextParadigm;
        word.form = 0;
        rupair::CopyString(text.c_str(), word.text.data(), rupair::kVariantTextLength);
        dative.codeString.fill('0');
        dative.codeString[0] = 'd';
        dative.codeString[kClassPos] = 'd';
        if (be != nullptr) {
            ReadingVariant &empty = *be->Reading(0)->Variant(0);
            empty.paradigm = kFixedTextParadigm;
            empty.form = 0;
            empty.text[0] = 0;
            be->codeString.fill('0');
            be->codeString[0] = 'd';
            be->codeString[kClassPos] = 'd';
        }
        ReadingVariant &feeling = *state.Reading(0)->Variant(0);
        rupair::CopyString(std::string(felt->person).c_str(), feeling.text.data(),
                           rupair::kVariantTextLength);
        state.codeString[3] = '0';
        w = k;
    }
}

void AddThereToBeBeforeNoun(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int w = 1; w + 2 <= count; ++w) {
        WordNode &be = *context.words->Node(w);
        if (WordClassOf(be) != 'v' || be.GetCount() != 1 || be.Reading(0)->GetCount() != 1)
            continue;
        const char tense = TenseOfBe(be);
        if (tense == 0 || !OnlyTimeWordsBefore(context, w) ||
            (w > 1 && WordClassOf(*context.words->Node(w - 1)) != 'j'))
            continue;
        // After it: attributes that agree with their noun, the noun in the nominative, and the
        // end of the sentence.
        int n = w + 1;
        const auto nominative = [&](int k) {
            const char c = context.words->Node(k)->codeString[rupair::ru::kCase];
            return c == '1' || c == 'v';
        };
        while (n < count && WordClassOf(*context.words->Node(n)) == 'a' && nominative(n))
            ++n;
        if (n + 1 > count)
            continue;
        WordNode &noun = *context.words->Node(n);
        const char end = WordClassOf(*context.words->Node(n + 1));
        if (WordClassOf(noun) != 'n' || !nominative(n) || (end != '.' && end != '!'))
            continue;
        const char number = noun.codeString[rupair::ru::kGender];
        const bool plural = number == 'p';
        // The be agrees with the noun; «был сильный ветер» "there was a strong wind".
        if (tense == 'p' && plural != (be.codeString[rupair::ru::kGender] == 'p'))
            continue;
        // A new thing: a singular that is no mass noun and has no article mark of its own
        // takes "a" or "an" before the first word of its group ("there was a holiday", "there
        // will be an exam"; "there was snow"). The group takes no article of its own there.
        const char article = noun.codeString[rupair::ru::noun::kArticle];
        const ReadingVariant *first = rupair::GetReadingVariant(*context.words->Node(w + 1), 0, 0);
        const bool indefinite = !plural && noun.codeString[rupair::ru::noun::kMass] != 'q' &&
                                article != 't' && article != 'z' && first != nullptr;
        std::string there = tense == 'f' ? "there will be" : plural ? "there were" : "there was";
        if (indefinite)
            there += StartsWithVowelSound(first->text.data()) ? " an" : " a";
        ReadingVariant &english = *be.Reading(0)->Variant(0);
        english.paradigm = kFixedTextParadigm;
        english.form = 0;
        rupair::CopyString(there.c_str(), english.text.data(), rupair::kVariantTextLength);
        be.codeString.fill('0');
        be.codeString[0] = 'd';
        be.codeString[kClassPos] = 'd';
        w = n;
    }
}

void AddThereToBeBeforeQuantity(TranslationContext &context) {
    if (!context.words)
        return;
    static constexpr char kPlaceAdverb = static_cast<char>(platform::oem866("г")[0]);
    const int count = context.words->GetCount();
    const auto cls = [&](int k) { return WordClassOf(*context.words->Node(k)); };
    for (int q = 2; q + 2 <= count; ++q) {
        WordNode &quantity = *context.words->Node(q);
        const ReadingVariant *word = rupair::GetReadingVariant(quantity, 0, 0);
        if ((cls(q) != 'd' && cls(q) != 'a') || quantity.GetCount() != 1 ||
            quantity.Reading(0)->GetCount() != 1 || word == nullptr ||
            word->paradigm != kFixedTextParadigm)
            continue;
        const std::string_view text(word->text.data());
        const bool much = cls(q) == 'd' && text == "much";
        // «В нашей квартире три комнаты.»: a numeral ('t' at code position 4, 'h' at 5) opens
        // the counted group of what there is ("there are three rooms"); the group keeps the
        // number and case its numeral gave it.
        // «один» is left alone: its noun's number is that of the phrase it agrees with.
        const bool numeral = cls(q) == 'a' && quantity.codeString[4] == 't' &&
                             quantity.codeString[5] == 'h' && text != "one";
        if (!much && (cls(q) != 'd' || text != "little") && !numeral)
            continue;
        // Before it, from the sentence start: a place, either a preposition with its noun group
        // («в нашем городе») or an adverb of place («здесь», «там»); or the «есть» that a
        // possession without a verb took («У меня много книг.» "I have many books.").
        static constexpr auto kHave = platform::oem866("есть");
        const bool owned =
            cls(q - 1) == 'v' &&
            std::strcmp(context.words->Node(q - 1)->tokenText.data(), kHave.data()) == 0;
        int start = q - 1;
        while (start > 1 && !IsSentenceEndClass(cls(start - 1)))
            --start;
        bool place = start == q - 1 && (cls(start) == kPlaceAdverb || cls(start) == 'd');
        if (!place && cls(start) == 'p' && cls(q - 1) == 'n') {
            place = true;
            for (int k = start + 1; k < q - 1; ++k)
                place = place && cls(k) == 'a';
        }
        if (!place && (!owned || numeral))
            continue;
        // Behind it: the noun group of what there is, up to the sentence end.
        int n = q + 1;
        while (n < count && cls(n) == 'a')
            ++n;
        if (n + 1 > count || cls(n) != 'n' || (cls(n + 1) != '.' && cls(n + 1) != '!'))
            continue;
        WordNode &noun = *context.words->Node(n);
        if (numeral) {
            const std::string there = "there are " + std::string(text);
            rupair::CopyString(there.c_str(), quantity.Reading(0)->Variant(0)->text.data(),
                               rupair::kVariantTextLength);
            q = n;
            continue;
        }
        // A mass noun is counted as a singular also where Russian has only a plural («мало
        // денег» "little money").
        const bool plural = noun.codeString[rupair::ru::kGender] == 'p' &&
                            noun.codeString[rupair::ru::noun::kMass] != 'q';
        const char *there = plural ? (much ? "there are many" : "there are few")
                                   : (much ? "there is a lot of" : "there is little");
        if (owned)
            there = plural ? (much ? "many" : "few") : (much ? "a lot of" : "little");
        ReadingVariant &english = *quantity.Reading(0)->Variant(0);
        rupair::CopyString(there, english.text.data(), rupair::kVariantTextLength);
        // The noun group is the subject of "there are": the nominative, without "of" and
        // without an article.
        for (int k = q + 1; k <= n; ++k)
            context.words->Node(k)->codeString[rupair::ru::kCase] = '1';
        noun.codeString[rupair::ru::noun::kArticle] = 't';
        q = n;
    }
}

void SettleBeOfShortForm(TranslationContext &context) {
    if (!context.words)
        return;
    const int count = context.words->GetCount();
    for (int j = 2; j <= count; ++j) {
        // The short form (read as an adjective, or as the verb of its clause) carries its "be"
        // as the first part of its readings.
        WordNode &adjective = *context.words->Node(j);
        if (WordClassOf(adjective) != 'a' && WordClassOf(adjective) != 'v')
            continue;
        std::vector<rupair::WordReading *> withBe;
        for (int r = 0; r < adjective.GetCount(); ++r) {
            rupair::WordReading &reading = *adjective.Reading(r);
            const ReadingVariant *be = reading.Variant(0);
            if (reading.GetCount() >= 2 && be != nullptr && be->paradigm == BeParadigm() &&
                be->text[0] == 0)
                withBe.push_back(&reading);
        }
        if (withBe.empty())
            continue;
        WordNode &before = *context.words->Node(j - 1);
        const char *degree = AdverbBehindBe(before);
        // «Он никогда не опаздывает.»: "never" with the «не» it takes goes behind the "be" of
        // a verb of fixed text as a degree word does ("He is never late."); the «не» stays for
        // the verb group, which gives the verb no "not" after a negative word.
        WordNode *never = nullptr;
        if (degree == nullptr && j >= 3 && WordClassOf(before) == 'd' &&
            before.codeString[rupair::ru::kKind] == 'n' && WordClassOf(adjective) == 'v' &&
            IsFixedText(*context.words->Node(j - 2), "never")) {
            never = context.words->Node(j - 2);
            for (rupair::WordReading *reading : withBe)
                reading->InsertVariant(1,
                                       rupair::MakeReadingVariant("never", kFixedTextParadigm, 0));
            never->Reading(0)->Variant(0)->text[0] = 0;
            continue;
        }
        const int t = degree != nullptr ? j - 2 : j - 1;
        const char tense = t >= 1 ? TenseOfBe(*context.words->Node(t)) : 0;
        if (tense != 0) {
            // «Книга была интересна.», «Книга будет интересна.»: the tense of «быть» is the
            // verb, and the short form's own "be" goes ("The book was interesting.", "The book
            // will be interesting.", whose "be" the synthesis gives "will").
            for (rupair::WordReading *reading : withBe)
                reading->DeleteItem(1);
        } else if (degree != nullptr) {
            // «Книга очень интересна.»: the adverb goes with the "be" of each reading, and its
            // own place is left empty ("The book is very interesting.", "The lunch is already
            // ready.").
            bool moved = false;
            for (rupair::WordReading *reading : withBe)
                // InsertVariant takes the new variant, and frees it when the reading is full.
                if (reading->InsertVariant(
                        1, rupair::MakeReadingVariant(degree, kFixedTextParadigm, 0)) != 0)
                    moved = true;
            if (moved)
                before.Reading(0)->Variant(0)->text[0] = 0;
        }
    }
}

} // namespace rexlat
