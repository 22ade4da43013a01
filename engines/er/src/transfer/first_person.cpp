// First-person singular verb forms for a clause whose subject is "я": each
// present-tense part is generated as the present active participle and cut
// back to the first person, a perfective future part is cut back from its
// third person ("увидит" "увижу"), any other future part becomes "буду" +
// infinitive, and the past, short-form and other four-form series take
// their first form.
#include "code_positions.h"
#include "transfer/clause_tail.h"
#include "transfer/tail_text.h"
#include "word_forms.h"

namespace erxlat {

namespace {

constexpr int kSeparatorAt = kFirstPersonBufferSize - 1;
// The word, "сь", the separator and the string end stay before the
// separator's own byte.
constexpr int kLastCut = kSeparatorAt - 4;
constexpr int kMaxWord = kLastCut;

constexpr std::int16_t kParticipleForm = 21;
constexpr std::int16_t kShortFormParadigm = 313;

// Form code series (four codes each) that are set to their first code.
constexpr std::int16_t kSeriesStarts[] = {7, 28, 101, 111, 1007, 1101, 1111};

enum class Step { Regenerate, Next, Stop };

// The first person singular of a perfective future, from the end of its third person
// singular: the first row whose ending closes the word, and whose letter before the ending
// (when the row names a set) is one of the set, replaces the ending. The consonant changes
// are those of the first person ("увидит" "увижу", "купит" "куплю", "заплатит" "заплачу");
// after a vowel, a soft sign or "л" the first conjugation ends in "ю" ("сделает" "сделаю",
// "выпьет" "выпью", "пошлёт" "пошлю"), after another consonant in "у" ("придёт" "приду").
struct FutureEnding {
    OemText ending;
    OemText replacement;
    OemText before;
};
constexpr FutureEnding kFutureEndings[] = {
    {Ru("бежит"), Ru("бегу"), {}},
    {Ru("сетит"), Ru("сещу"), {}},
    {Ru("стит"), Ru("щу"), {}},
    {Ru("дит"), Ru("жу"), {}},
    {Ru("зит"), Ru("жу"), {}},
    {Ru("сит"), Ru("шу"), {}},
    {Ru("тит"), Ru("чу"), {}},
    {Ru("бит"), Ru("блю"), {}},
    {Ru("пит"), Ru("плю"), {}},
    {Ru("вит"), Ru("влю"), {}},
    {Ru("мит"), Ru("млю"), {}},
    {Ru("фит"), Ru("флю"), {}},
    {Ru("ит"), Ru("у"), Ru("жчшщ")},
    {Ru("ит"), Ru("ю"), {}},
    {Ru("даст"), Ru("дам"), {}},
    {Ru("ест"), Ru("ем"), {}},
    {Ru("ет"), Ru("ю"), Ru("аеёиоуыэюяьл")},
    {Ru("ёт"), Ru("ю"), Ru("аеёиоуыэюяьл")},
    {Ru("ет"), Ru("у"), {}},
    {Ru("ёт"), Ru("у"), {}},
};
// "поможет" is "помогу": a future in "жет" of an infinitive in "чь" goes back to "г".
constexpr OemText kZhet = Ru("жет");
constexpr OemText kGu = Ru("гу");
constexpr OemText kChInfinitive = Ru("чь");
constexpr std::int16_t kPerfectiveThirdPerson = 105;
constexpr std::int16_t kPerfectiveInfinitive = 100;

bool EndsWith(const char *text, int length, const char *end) {
    const int n = static_cast<int>(std::strlen(end));
    return n <= length && std::strncmp(text + length - n, end, static_cast<std::size_t>(n)) == 0;
}

// Form `code` of the part (word and its separator) without the separator.
void PartForm(TranslationContext &c, const char *word, char sep, std::int16_t paradigm,
              std::int16_t code, char *form) {
    char stem[kItemTextLength + 2];
    const char sepText[2] = {sep, 0};
    rupair::ConcatStrings(word, sepText, stem, kItemTextLength);
    GenerateWordForm(c, stem, paradigm, code, form);
    if (char *s = std::strchr(form, sep))
        std::memmove(s, s + 1, std::strlen(s));
}

// The part as the perfective future of the first person singular (with "сь" for a
// reflexive form) and its separator; false when the paradigm gives no perfective future
// whose ending the table knows, and the caller keeps "буду" and the infinitive.
bool PerfectiveFirstPerson(TranslationContext &c, const char *word, char sep, std::int16_t paradigm,
                           bool reflexive, char *part) {
    char form[kWordFormLength + 1];
    PartForm(c, word, sep, paradigm, kPerfectiveThirdPerson, form);
    // A paradigm without a perfective gives "будет" and the infinitive, which ends in none
    // of the table's endings but is refused before the table is asked.
    if (form[0] == 0 || std::strchr(form, '&') != nullptr ||
        std::strncmp(form, Ru("будет ").data(), 6) == 0)
        return false;
    const int n = static_cast<int>(std::strlen(form));
    const char *replacement = nullptr;
    int cut = 0;
    if (EndsWith(form, n, kZhet.data())) {
        char infinitive[kWordFormLength + 1];
        PartForm(c, word, sep, paradigm, kPerfectiveInfinitive, infinitive);
        if (EndsWith(infinitive, static_cast<int>(std::strlen(infinitive)), kChInfinitive.data())) {
            replacement = kGu.data();
            cut = static_cast<int>(std::strlen(kZhet.data()));
        }
    }
    for (const FutureEnding &row : kFutureEndings) {
        if (replacement != nullptr)
            break;
        const int length = static_cast<int>(std::strlen(row.ending.data()));
        if (!EndsWith(form, n, row.ending.data()))
            continue;
        if (row.before[0] != 0 &&
            (n <= length || !InSet(static_cast<unsigned char>(form[n - length - 1]), row.before)))
            continue;
        replacement = row.replacement.data();
        cut = length;
    }
    if (replacement == nullptr)
        return false;
    form[n - cut] = 0;
    rupair::ConcatStrings(form, replacement, part, kItemTextLength);
    if (reflexive)
        rupair::ConcatStrings(part, Ru("сь").data(), part, kItemTextLength);
    const char sepText[2] = {sep, 0};
    rupair::ConcatStrings(part, sepText, part, kItemTextLength);
    return true;
}

// Part k (1-based) of text: [start, end) and the separator at end.
bool FindPart(const char *text, int k, int &start, int &end) {
    int part = 1;
    start = 0;
    for (int i = 0; text[i] != 0; ++i) {
        if (text[i] != '#' && text[i] != '&')
            continue;
        if (part == k) {
            end = i;
            return true;
        }
        ++part;
        start = i + 1;
    }
    return false;
}

// The first-person stem of the participle in the buffer; false when the
// participle has no ending the rewrite knows.
bool FirstPersonStem(TranslationContext &c, int item) {
    ClauseTransferState &t = c.transfer;
    char *buf = t.firstPersonBuffer.data();
    const char *last = rupair::FindLastChar(buf, static_cast<char>(RuChar("щ")));
    if (last == nullptr)
        return false;
    const int q = static_cast<int>(last - buf);
    t.firstPersonCursor = static_cast<std::int16_t>(q + 2);
    const unsigned char c1 = q >= 1 ? static_cast<unsigned char>(buf[q - 1]) : 0;
    const unsigned char c2 = q >= 2 ? static_cast<unsigned char>(buf[q - 2]) : 0;
    const auto put = [&](int at, const char *s) {
        for (int i = 0; s[i] != 0; ++i)
            buf[at + i] = s[i];
    };
    int back = 1;
    if (c1 == RuChar("ю") || c1 == RuChar("у")) {
    } else if (c1 == RuChar("а")) {
        buf[q - 1] = static_cast<char>(RuChar("у"));
    } else if (c1 == RuChar("я") && q >= 2 && InSet(c2, Ru("дстрвбнзлмпоа"))) {
        if (c2 == RuChar("с")) {
            put(q - 2, Ru("шу").data());
        } else if (c2 == RuChar("т")) {
            put(q - 2, Ru("чу").data());
        } else if (InSet(c2, Ru("пбвм"))) {
            put(q - 1, Ru("лю").data());
            back = 0;
        } else if (InSet(c2, Ru("рноал"))) {
            put(q - 1, Ru("ю").data());
        } else if (c2 == RuChar("д")) {
            const unsigned char ye = RuChar("е");
            if (q == 3 && static_cast<unsigned char>(buf[0]) == ye) {
                buf[1] = static_cast<char>(RuChar("м"));
                --t.firstPersonCursor;
            } else if (q >= 4 && static_cast<unsigned char>(buf[q - 3]) == ye &&
                       buf[q - 4] == ' ') {
                buf[q - 2] = static_cast<char>(RuChar("м"));
                --t.firstPersonCursor;
            } else {
                put(q - 2, Ru("жу").data());
            }
        }
        // After 'з' the stem keeps its "зя".
    } else {
        return false;
    }
    CutFirstPersonStem(c, back, item);
    return true;
}

Step Classify(std::int16_t &form, std::int16_t paradigm, std::int16_t nextParadigm, int k,
              bool &future) {
    const int f = form;
    if ((f >= 3 && f <= 6) || (f >= 1003 && f <= 1006))
        return Step::Regenerate;
    for (const std::int16_t s : kSeriesStarts) {
        if (f >= s && f <= s + 3) {
            form = s;
            return k < kItemPairs && nextParadigm == kShortFormParadigm ? Step::Regenerate
                                                                        : Step::Next;
        }
    }
    if ((f >= 105 && f <= 108) || (f >= 1105 && f <= 1108)) {
        if (paradigm != 729 && paradigm != 506) {
            form = f > 1000 ? 1002 : 2;
            future = true;
        }
        return Step::Regenerate;
    }
    return Step::Stop;
}

// True when a pair after pair k (1-based) is a word of a paradigm, not fixed text.
bool VerbPairFollows(const SentenceItem &item, int k) {
    for (int j = k; j < kItemPairs && item.paradigms[j] >= 1; ++j)
        if (item.paradigms[j] != kFixedTextParadigm)
            return true;
    return false;
}

} // namespace

void CutFirstPersonStem(TranslationContext &context, int back, int item) {
    ClauseTransferState &t = context.transfer;
    char *buf = t.firstPersonBuffer.data();
    int at = t.firstPersonCursor - back - 1;
    at = at < 0 ? 0 : (at > kLastCut ? kLastCut : at);
    const int k = t.firstPersonPart;
    if (tail::Form(context, item, k) > 1000) {
        const OemText sy = Ru("сь");
        buf[at++] = sy[0];
        buf[at++] = sy[1];
    }
    buf[at++] = buf[kSeparatorAt];
    buf[at] = 0;
}

void RewriteFirstPersonForms(TranslationContext &context, int subjectItem, int item,
                             char verbPosition3) {
    TranslationContext &c = context;
    ClauseTransferState &t = c.transfer;
    SentenceItem *it = WritableItem(c, item);
    if (it == nullptr)
        return;
    for (int k = 1; k <= kItemPairs && it->paradigms[k - 1] >= 1; ++k) {
        t.firstPersonPart = static_cast<std::int16_t>(k);
        const std::int16_t paradigm = it->paradigms[k - 1];
        // The fixed words of a phrase after its verb ("домой" of "пойду домой") take no
        // person, whatever form code the group left on them; when the verb of another
        // alternative follows ("поеду домой"), the walk goes on to it.
        if (k > 1 && paradigm == kFixedTextParadigm && VerbPairFollows(*it, k))
            continue;
        const bool reflexive = it->forms[k - 1] > 1000;
        bool future = false;
        const Step step = Classify(it->forms[k - 1], paradigm,
                                   k < kItemPairs ? it->paradigms[k] : std::int16_t{0}, k, future);
        if (step == Step::Stop)
            return;
        if (step == Step::Next)
            continue;
        int start = 0;
        int end = 0;
        if (!FindPart(it->text, k, start, end))
            continue;
        const char sep = it->text[end];
        char word[kItemTextLength + 1];
        rupair::CopySubstring(it->text, static_cast<std::int16_t>(start),
                              static_cast<std::int16_t>(end - start), word, kItemTextLength);
        char part[kItemTextLength + 1] = {};
        const char sepText[2] = {sep, 0};
        if (future && PerfectiveFirstPerson(c, word, sep, paradigm, reflexive, part)) {
        } else if (future) {
            char form[kWordFormLength + 1];
            GenerateWordForm(c, word, paradigm, it->forms[k - 1], form);
            rupair::ConcatStrings(Ru("буду ").data(), form, part, kItemTextLength);
            rupair::ConcatStrings(part, sepText, part, kItemTextLength);
        } else if (paradigm == 729 && verbPosition3 != 'p') {
            const int n = static_cast<int>(std::strlen(it->text));
            const bool afterNe = n >= 5 && std::strncmp(it->text + n - 5, Ru("не ").data(), 3) == 0;
            if (afterNe) {
                const int keep = end + 1 - start - 2;
                rupair::CopySubstring(it->text, static_cast<std::int16_t>(start),
                                      static_cast<std::int16_t>(keep > 0 ? keep : 0), part,
                                      kItemTextLength);
            }
            rupair::ConcatStrings(part, Ru("буду").data(), part, kItemTextLength);
            rupair::ConcatStrings(part, sepText, part, kItemTextLength);
        } else {
            // The separator stays between stem and ending; it is taken out
            // and kept in the buffer's last byte.
            rupair::ConcatStrings(word, sepText, word, kItemTextLength);
            char form[kWordFormLength + 1];
            GenerateWordForm(c, word, paradigm, kParticipleForm, form);
            if (char *s = std::strchr(form, sep))
                std::memmove(s, s + 1, std::strlen(s));
            if (form[0] == 0 || std::strchr(form, static_cast<char>(RuChar("щ"))) == nullptr)
                continue;
            char *buf = t.firstPersonBuffer.data();
            t.firstPersonBuffer.fill(0);
            rupair::CopyString(form, buf, kMaxWord);
            buf[kSeparatorAt] = sep;
            if (!FirstPersonStem(c, item))
                return;
            rupair::CopyString(buf, part, kItemTextLength);
        }
        it->paradigms[k - 1] = kFixedTextParadigm;
        it->forms[k - 1] = 0;
        char rebuilt[kItemTextLength + 1];
        rupair::CopySubstring(it->text, 0, static_cast<std::int16_t>(start), rebuilt,
                              kItemTextLength);
        rupair::ConcatStrings(rebuilt, part, rebuilt, kItemTextLength);
        rupair::ConcatStrings(rebuilt, it->text + end + 1, rebuilt, kItemTextLength);
        rupair::CopyString(rebuilt, it->text, kItemTextLength);
    }
    SetCodeAt(c, item, kCodeClass, RuChar("г"));
    SetCodeAt(c, subjectItem, 2, RuChar("я"));
}

} // namespace erxlat
