/*
 * Matches runs of words against the shapes of an English noun group and answers with yes or no, a
 * head position or an end position. MatchNounGroup clips the range, builds the allowed-reading
 * pattern and hands both to one matcher. The matcher goes through ForwardMatch or StepAt to
 * MatchClassStep, which calls itself for the words that may follow, and then judges the position
 * reached by the readings found there. Nothing is kept between calls: range, pattern and position
 * travel as arguments, and codes and readings come from the context.
 */
#include "wordclass/noun_group.h"

#include "frame/grammar_codes.h"

#include <array>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

// The classes a step may meet and the sub-classes that some of them are limited to: a class
// letter after a blank allows only the sub-classes up to the next blank.
constexpr char kAllowedReadings[] = "#naeshtc,\xAF"
                                    "0 89\xA1"
                                    "&2tqsr@p g03rgcf x6 y6vabn z05nqecim";
// The literal is split after \xAF because the '0' that follows would otherwise be read as another
// digit of the hex escape.
static_assert(sizeof kAllowedReadings - 1 == 51);

// Order is priority, since the first letter that matches ends the trial. The head order differs
// only in trying 'c' as a last resort.
constexpr std::string_view kOrderEnd = "thsdan";
constexpr std::string_view kOrderHead = "thsdanc";

// The allowed-reading pattern of a mode.
struct Pattern {
    explicit Pattern(int mode) {
        std::memcpy(text.data(), kAllowedReadings, sizeof kAllowedReadings);
        // The cut is a zero written into the copy, so the shared constant stays whole. Mode 0
        // leaves "8" with the sub-classes 9 and 0xA1 and loses the classes p, g, x, y and z; mode
        // 1 loses those classes too but keeps the stretch from '&' to 'r'.
        const char cut = mode == 0 ? '&' : mode == 1 ? '@' : 0;
        if (cut != 0)
            if (char *at = std::strchr(text.data(), cut); at != nullptr)
                *at = 0;
    }
    std::array<char, sizeof kAllowedReadings> text{};
};

int WordCount(const TranslationContext &context) {
    return context.lexColl != nullptr ? context.lexColl->GetCount() : context.itemCount;
}

bool InList(const TranslationContext &context, int i) {
    return i >= 1 && i <= WordCount(context);
}

char *Code(TranslationContext &context, int i) {
    return CodeStringAt(context, static_cast<std::int16_t>(i));
}

bool HasNounReading(TranslationContext &context, int i) {
    return InList(context, i) && CodeHasReadingN(Code(context, i)) != 0;
}

bool HasMReading(TranslationContext &context, int i) {
    return InList(context, i) && CodeHasReadingM(Code(context, i)) != 0;
}

// The reading letters of word i; false for a word without readings.
bool ReadingsOf(TranslationContext &context, int i, std::string_view &readings,
                char (&letters)[kReadingListSize]) {
    if (!InList(context, i) || LookupHomonymyClass(Code(context, i), letters) == 0 ||
        letters[0] == 0)
        return false;
    // The view points into the caller's buffer, so that buffer must outlive it. The bounded length
    // copes with a list that fills the buffer without a terminator.
    readings = std::string_view(letters, strnlen(letters, kReadingListSize));
    return true;
}

bool Contains(std::string_view readings, std::string_view any) {
    return readings.find_first_of(any) != std::string_view::npos;
}

// The noun feature block's character at the offset (0 the first feature).
char NounFeature(TranslationContext &context, int i, int offset) {
    return FeatureBlockOf(context, Code(context, i), 'n')[offset];
}

// A word that breaks a noun group before a head noun whose first feature is 'm'.
bool IsGroupBreakWord(const char *code) {
    const auto five = static_cast<unsigned char>(code[5]);
    return code[1] == 'g' || code[2] == 'r' || code[6] == 'g' || code[8] == 'g' || code[5] == 'm' ||
           five == 0xE4 || code[28] == '(' || code[27] == '.';
}

// The forward match: the letters of the order are tried at first until one step succeeds.
// The final position comes back.
int ForwardMatch(TranslationContext &context, int first, int limit, std::string_view order,
                 const char *pattern) {
    // The result is the position after the last word taken, or first itself when no step matched
    // or the limit lies before first. Words 3 and 4 taken give 5.
    int position = first;
    for (const char step : order) {
        if (position > limit)
            break;
        if (MatchClassStep(context, &position, limit, step, pattern) != 0)
            break;
    }
    return position;
}

bool StepAt(TranslationContext &context, int at, int limit, char step, const char *pattern) {
    int position = at;
    return MatchClassStep(context, &position, limit, step, pattern) != 0;
}

// A full match must stop exactly one past last: for words 2..4 the end must be 5. With flag 0 a
// noun reading on the last word is enough; with the flag set IsValidGroupHead decides. One-word
// and two-word runs that fail this get the special cases below.
int MatchExact(TranslationContext &context, int first, int last, int flag, const char *pattern) {
    const int end = ForwardMatch(context, first, last, kOrderEnd, pattern);
    if (end > first && end == last + 1) {
        if (HasNounReading(context, last) && flag == 0)
            return 1;
        if (IsValidGroupHead(context, first, last) != 0)
            return 1;
    }
    if (first == last)
        return StepAt(context, first, last, 'm', pattern) ||
                       StepAt(context, first, last, 'h', pattern)
                   ? 1
                   : 0;
    if (first + 1 == last) {
        const char *code = Code(context, last);
        if (code[0] == 's' && code[1] == '3' && StepAt(context, first, last, 's', pattern))
            return 1;
        if (StepAt(context, last, last, 'h', pattern) && Code(context, first)[0] == 't')
            return 1;
    }
    return 0;
}

// Splits at the first joining word only; any later one is found by the recursion on the right
// part. For 1..5 with the joint at 3, words 1..2 must match exactly and 4..5 as a chain. If the
// split fails, the answer for the undivided run stands. A joint in last place leaves an empty
// right part, which gives 0.
int MatchChain(TranslationContext &context, int first, int last, const char *pattern) {
    const int whole = MatchExact(context, first, last, 0, pattern);
    for (int x = first + 1; x <= last; ++x) {
        const char *code = Code(context, x);
        if (code[0] != 'p' || code[4] != 'h')
            continue;
        if (MatchExact(context, first, x - 1, 0, pattern) != 0 &&
            MatchChain(context, x + 1, last, pattern) != 0)
            return 1;
        return whole;
    }
    return whole;
}

// The steps may not start on last, because the limit is last - 1. After two or more words the last
// one taken is tried first, then the words before it; after a single word the one behind it is
// tried. Word first is never the answer.
int MatchHeadNoun(TranslationContext &context, int first, int last, const char *pattern) {
    int position = ForwardMatch(context, first, last - 1, kOrderHead, pattern);
    if (position > first + 1) {
        --position;
        if (HasNounReading(context, position))
            return position;
    } else if (position == first) {
        return 0;
    }
    for (int k = position; k > first; --k)
        if (HasNounReading(context, k))
            return k;
    return 0;
}

int MatchGroupEnd(TranslationContext &context, int first, int last, int flag, const char *pattern) {
    const int position = ForwardMatch(context, first, last - 1, kOrderEnd, pattern);
    if (position > first) {
        const int e = position - 1;
        if ((HasNounReading(context, e) && flag == 0) || IsValidGroupHead(context, first, e) != 0)
            return e;
    } else if (HasMReading(context, first)) {
        // Nothing matched at a word with an 'm' reading, so the end is the word before it, which
        // is 0 when first is 1.
        return first - 1;
    }
    // The fallback starts at the word after those taken, not at the last of them, and walks back
    // to first until a word can close the group.
    for (int k = std::min(position, WordCount(context)); k >= first; --k)
        if ((HasNounReading(context, k) && flag == 0) || IsValidGroupHead(context, first, k) != 0)
            return k;
    return HasMReading(context, first) ? first : 0;
}

} // namespace

char FirstCommonChar(const char *text, const char *set) {
    if (text == nullptr || set == nullptr)
        return 0;
    // The order of the text decides, not that of the set: text "ba" with set "ab" gives 'b'.
    for (const char *c = text; *c != 0; ++c)
        if (std::strchr(set, *c) != nullptr)
            return *c;
    return 0;
}

int IsReadingAllowed(char classLetter, char subClass, const char *pattern) {
    // A zero letter has to be refused here, because strchr would find the terminator and report a
    // match.
    if (classLetter == 0 || pattern == nullptr)
        return 0;
    const char *at = std::strchr(pattern, classLetter);
    if (at == nullptr)
        return 0;
    // A class letter after a blank allows only the sub-classes up to the next blank.
    if (at == pattern || at[-1] != ' ')
        return 1;
    // The scan begins at the class letter itself, so a sub-class equal to the class passes too.
    // With "y6vabn" class 'y' is allowed with sub-class 'v' but not with 'l'.
    for (const char *c = at; *c != 0 && *c != ' '; ++c)
        if (*c == subClass)
            return 1;
    return 0;
}

int MatchClassStep(TranslationContext &context, int *position, int limit, char step,
                   const char *pattern) {
    const int p = *position;
    limit = std::min(limit, WordCount(context));
    if (p < 1 || p > limit)
        return 0;
    const char *code = Code(context, p);
    // The pattern is checked before the readings, so a word of a class it leaves out ends the
    // match whatever its readings are.
    if (IsReadingAllowed(code[0], code[1], pattern) == 0)
        return 0;
    std::string_view readings;
    char letters[kReadingListSize] = {};
    // Step 't' is judged by the class letter alone; every other step needs a reading list, and
    // that includes step 'c' on a comma.
    const bool hasReadings = step != 't' && ReadingsOf(context, p, readings, letters);
    if (step != 't' && !hasReadings)
        return 0;
    std::string_view follow;
    char followSpace[8] = {};
    int next = p;
    switch (step) {
    case 't':
        // An article needs a word after it within the limit, so it cannot form a group alone.
        if (code[0] == 't' && p < limit) {
            next = p + 1;
            follow = "asnh";
        }
        break;
    case 'h':
        if (Contains(readings, "h")) {
            next = p + 1;
            follow = "ascn";
        }
        break;
    case 'd':
        if (Contains(readings, "dr") && code[0] != ',') {
            next = p + 1;
            follow = "a";
        }
        break;
    case 'c':
        if (Contains(readings, "c") || code[0] == ',') {
            next = p + 1;
            follow = "ad";
        }
        break;
    case 's':
        if (Contains(readings, "so3q")) {
            next = p + 1;
            // Only five characters are copied, without a terminator; the zero-filled array ends
            // the string, also when 't' is added as the last choice. The array is declared outside
            // the switch because follow still points to it in the loop below.
            std::memcpy(followSpace, "sahcn", 5);
            if (code[4] == 's' || code[4] == 't')
                followSpace[5] = 't';
            follow = followSpace;
        }
        break;
    case 'n':
        if (Contains(readings, "n")) {
            next = p + 1;
            // A noun with 'g' at position 1 or 'r' at position 2 closes the run: no further noun
            // is tried after it.
            follow = code[1] == 'g' || code[2] == 'r' ? "" : "n";
        }
        break;
    case 'm':
        if (Contains(readings, "m"))
            next = p + 1;
        break;
    case 'a':
        if (Contains(readings, "r")) {
            next = p + 1;
            follow = "a";
        }
        if (Contains(readings, "ap")) {
            next += 1;
            follow = "acn";
        } else if (Contains(readings, "n") && NounFeature(context, p, 1) == 's') {
            // A noun whose second feature is 's' serves as a modifier here, but only when the word
            // has no 'a' or 'p' reading.
            next += 1;
            follow = "anh";
        }
        break;
    default:
        break;
    }
    if (next == p)
        return 0;
    // One successful follow-up is enough, as the recursion has already tried its own. For article,
    // adjective, noun at 1..3, 't' takes 1, 'a' takes 2 and 'n' takes 3, so the position ends at
    // 4. There is no backtracking to a shorter match.
    for (const char letter : follow) {
        if (next > limit)
            break;
        if (MatchClassStep(context, &next, limit, letter, pattern) != 0)
            break;
    }
    // A trailing conjunction is not part of the group.
    if (next - 1 >= 1 && InList(context, next - 1) && Code(context, next - 1)[0] == 'c')
        --next;
    *position = next;
    return 1;
}

int IsValidGroupHead(TranslationContext &context, int first, int k) {
    if (k < first || !HasNounReading(context, k))
        return 0;
    if (first == k)
        return 1;
    // Only an article with 'e' at position 3 before a head whose first feature is 'm' needs more
    // proof: an earlier noun with feature 's', 't' or '&' in its place, or a group-break word. Any
    // other opening accepts the head at once.
    const char *head = Code(context, first);
    if (head[0] != 't' || head[3] != 'e' || NounFeature(context, k, 0) != 'm')
        return 1;
    for (int a = first; a < k; ++a) {
        if (!HasNounReading(context, a))
            continue;
        const char second = NounFeature(context, a, 1);
        const char fourth = NounFeature(context, a, 3);
        if (second == 's' || fourth == 't' || fourth == '&' || IsGroupBreakWord(Code(context, a)))
            return 1;
    }
    return 0;
}

std::int16_t MatchNounGroup(TranslationContext &context, int type, int mode, int first, int last,
                            int flag) {
    const int count = WordCount(context);
    // The matchers read the codes of first and last without checking them again, so the range has
    // to be inside the word list before the dispatch.
    if (last <= 0 || last > count)
        last = count;
    if (first < 1 || first > count || last < first)
        return 0;
    const Pattern pattern(mode);
    const char *text = pattern.text.data();
    switch (type) {
    case kGroupExact:
        return static_cast<std::int16_t>(MatchExact(context, first, last, flag, text));
    case kGroupChain:
        return static_cast<std::int16_t>(MatchChain(context, first, last, text));
    case kGroupHeadNoun:
        return static_cast<std::int16_t>(MatchHeadNoun(context, first, last, text));
    case kGroupEnd:
        return static_cast<std::int16_t>(MatchGroupEnd(context, first, last, flag, text));
    default:
        return 0;
    }
}

int IsNonFiniteVerb(TranslationContext &context, int i) {
    if (!InList(context, i))
        return 0;
    char *code = Code(context, i);
    if (code[0] == 'i' || (code[0] == 'v' && code[1] == '5'))
        return 1;
    if (CodeHasReadingV(code) == 0)
        return 0;
    // The unsigned cast is needed for the comparison with 0xE9, which a signed char could never
    // equal.
    const auto feature = static_cast<unsigned char>(FeatureBlockOf(context, code, 'v')[0]);
    return feature == 0xE9 || feature == 'p' || feature == 'r' ? 1 : 0;
}

} // namespace efxlat
