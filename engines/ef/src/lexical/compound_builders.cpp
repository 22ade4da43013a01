/*
 * Builds one record for a compound out of the records of its words. The builders work on copies,
 * cut them to the wanted reading and often to fewer translation groups, and then join them with
 * CombinePartRecords; numbers and participles are instead taken apart with Unpack, rearranged and
 * written back with Pack. A translation is a row of groups ended by '#', their parts split by '&',
 * and each part owns the paradigm and form code at the same place in two parallel arrays, so text
 * and arrays have to change together. The code letters set on the result tell later steps which
 * readings it has.
 */
#include "lexical/compound_builders.h"

#include "clause/preposition_choice.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/lexical_items.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

namespace {

constexpr std::size_t kTranslation = feframework::kTranslationLength;
constexpr int kPairs = feframework::kRecordPairs;
constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;

// One part of a rendering: its text and its paradigm and form code.
struct Part {
    std::string text;
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
};
using Rendering = std::vector<Part>;

// The renderings of a record, each with the pairs of its parts in order.
std::vector<Rendering> Unpack(const CompoundRecord &record) {
    // Text and pairs run in step: "vingt&cinq#dix#" gives two renderings, with pairs 0 and 1 for
    // the first and pair 2 for the second. Parts beyond the last pair keep zeros, and a rendering
    // that is not closed by '#' is dropped.
    std::vector<Rendering> out;
    Rendering current;
    Part part;
    int pair = 0;
    const std::size_t n = strnlen(record.Translation, kTranslation);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = record.Translation[i];
        if (c != '&' && c != '#') {
            part.text += c;
            continue;
        }
        if (pair < kPairs) {
            part.paradigm = record.Paradigms[pair];
            part.formCode = record.FormCodes[pair];
        }
        ++pair;
        current.push_back(part);
        part = Part{};
        if (c == '#') {
            out.push_back(current);
            current.clear();
        }
    }
    return out;
}

// The renderings written back: whole renderings only, at most 86 characters and ten pairs;
// the span handle in the tenth pair stays while the ninth is free.
void Pack(CompoundRecord &record, const std::vector<Rendering> &renderings) {
    // The handle is read before the arrays are overwritten. It is taken for one only when the
    // ninth pair is zero, since otherwise the tenth pair belongs to an ordinary part.
    const std::int16_t span = record.Paradigms[kPairs - 1];
    const std::int16_t spanForm = record.FormCodes[kPairs - 1];
    const bool spanKept = record.Paradigms[kPairs - 2] == 0 && span != 0;
    std::string text;
    std::vector<Part> parts;
    for (const Rendering &rendering : renderings) {
        std::string piece;
        for (std::size_t k = 0; k < rendering.size(); ++k)
            piece += rendering[k].text + (k + 1 < rendering.size() ? "&" : "#");
        // The first rendering that is empty or does not fit ends the loop, so what is kept is an
        // unbroken run from the start; a shorter rendering further on is not tried.
        if (rendering.empty() || text.size() + piece.size() > kTranslation ||
            parts.size() + rendering.size() > static_cast<std::size_t>(kPairs))
            break;
        text += piece;
        parts.insert(parts.end(), rendering.begin(), rendering.end());
    }
    std::memset(record.Translation, 0, sizeof record.Translation);
    std::memcpy(record.Translation, text.data(), text.size());
    for (int k = 0; k < kPairs; ++k) {
        const bool used = k < static_cast<int>(parts.size());
        record.Paradigms[k] = used ? parts[k].paradigm : 0;
        record.FormCodes[k] = used ? parts[k].formCode : 0;
    }
    // With nine parts the ninth pair would be in use and the handle could no longer be told from a
    // part's pair, so it goes back only below nine.
    if (spanKept && parts.size() < 9) {
        record.Paradigms[kPairs - 1] = span;
        record.FormCodes[kPairs - 1] = spanForm;
    }
    record.DictIndex = kBuiltRecordIndex;
}

std::string Headword(const CompoundRecord &record) {
    std::string s(record.Text, strnlen(record.Text, sizeof record.Text));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool NounParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return p > b.nounBase && p < b.adjectiveBase;
}
bool AdjectiveParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return p > b.adjectiveBase && p < b.verbBase;
}
bool VerbParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return p > b.verbBase && p <= b.verbEnd;
}

template <typename Test> bool HoldsPart(const Rendering &rendering, Test test) {
    return std::any_of(rendering.begin(), rendering.end(),
                       [&](const Part &part) { return test(part.paradigm); });
}

// The renderings that hold a part of the kind dropped, unless that would drop them all.
template <typename Test> void DropRenderings(std::vector<Rendering> &renderings, Test test) {
    // A list that holds a rendering is not emptied here or in SelectRenderings, which is why the
    // builders can read element 0 afterwards without another check.
    std::vector<Rendering> kept;
    for (const Rendering &rendering : renderings)
        if (!HoldsPart(rendering, test))
            kept.push_back(rendering);
    if (!kept.empty())
        renderings = kept;
}

// Only the renderings that hold a part of the kind, when one does.
template <typename Test> void SelectRenderings(std::vector<Rendering> &renderings, Test test) {
    std::vector<Rendering> kept;
    for (const Rendering &rendering : renderings)
        if (HoldsPart(rendering, test))
            kept.push_back(rendering);
    if (!kept.empty())
        renderings = kept;
}

// Marked groups dropped, or the first group alone when every group is marked.
void ReduceGroups(CompoundRecord &record) {
    if (DropMarkedRecordGroups(record) == 0)
        KeepFirstGroup(record);
}
void ReduceGroupsUnless(CompoundRecord &record, char marker) {
    if (KeepGroupsWithMarker(record, marker) == 0)
        ReduceGroups(record);
}

// The text of a literal link joined in front of every rendering of the record.
void JoinLinkBefore(TranslationContext &context, const char *link, const char *text,
                    CompoundRecord &record) {
    // The record is both an input and the output of this join, so CombinePartRecords has to allow
    // for that.
    CompoundRecord literal{};
    MakeLiteralRecord(context, link, literal);
    CombinePartRecords(context, literal, record, text, record, kJoinSeparate);
    DropEmptyLinkParts(context, record);
}

// The first group of a record's translation without its '#'.
std::string FirstGroupText(const CompoundRecord &record) {
    const std::string text(record.Translation, strnlen(record.Translation, kTranslation));
    return text.substr(0, text.find('#'));
}

// The French preposition of the preposition record p between a governing word (null none)
// and the governed word: the one the preposition tables choose, else p's own first rendering.
std::string GovernedPrepositionText(TranslationContext &context, const CompoundRecord &p,
                                    const char *governor, const char *governed) {
    const std::string own = FirstGroupText(p);
    char chosen[feframework::kText86 + 1] = {};
    std::int16_t value = 0;
    // The tables get the preposition with the '#' that FirstGroupText cut off, and their answer is
    // cut at its first '#' again. A result of 0 means that nothing was chosen, and the record's
    // own text stands.
    if (ChooseGovernedPreposition(context, chosen, value, (own + "#").c_str(), p.Codes, governor,
                                  governed, nullptr, 0) == 0)
        return own;
    const std::string text = chosen;
    return text.substr(0, text.find('#'));
}

void SplitHomonym(TranslationContext &context, CompoundRecord &record) {
    char pair[3] = {record.Codes[0], record.Codes[1], 0};
    SplitVerbHomonym(context, pair, record);
}

} // namespace

void BuildNumberCompound(TranslationContext &context, const CompoundRecord &first,
                         const CompoundRecord &second, CompoundRecord &out) {
    CompoundRecord a = first;
    CompoundRecord b = second;
    // The noun's own hyphens go: the numeral joins it.
    char *end =
        std::remove(b.Translation, b.Translation + strnlen(b.Translation, kTranslation), '-');
    // std::remove leaves old characters behind the new end, so the rest of the field is zeroed:
    // "a-b" would otherwise read "abb".
    std::fill(end, b.Translation + sizeof b.Translation, 0);
    const std::string firstWord = Headword(first);
    const std::string secondWord = Headword(second);
    SplitHomonym(context, a);
    SplitHomonym(context, b);

    std::vector<Rendering> numeral = Unpack(a);
    std::vector<Rendering> word = Unpack(b);
    if (numeral.empty() || word.empty()) {
        CombinePartRecords(context, a, b, first.Text, out, kJoinHyphen | kFirstIsBase);
        return;
    }
    const bool twoNumerals =
        a.Codes[0] == 'h' && (b.Codes[0] == 'h' || (b.Codes[0] == 's' && b.Codes[1] == '3'));
    // From "vingt#" and "cinq#" this makes "vingt&cinq#". Just the first rendering of the second
    // numeral is used, and the code letters stay those of the first.
    if (twoNumerals) {
        // "twenty-five": the second numeral after every rendering of the first.
        for (Rendering &rendering : numeral)
            rendering.insert(rendering.end(), word[0].begin(), word[0].end());
        out = a;
        Pack(out, numeral);
        FreezeTranslationParts(context, out.Translation, out.Paradigms, out.FormCodes, kPairs);
        return;
    }
    // A call that would empty the list leaves it alone, so the order ranks the kinds: literals go
    // first, then adjectives, then verbs. Of an adjective and a verb rendering the verb one
    // survives, and a rendering of noun parts alone outlasts both.
    DropRenderings(word, [](std::int16_t p) { return p == kLiteral; });
    DropRenderings(word, AdjectiveParadigm);
    DropRenderings(word, VerbParadigm);
    Rendering second0 = word[0];
    if (secondWord == "first") {
        // The ordinal of a compound numeral: "vingt-et-unième", invariable in gender.
        second0[0].text = "et-uni\x8A"
                          "me";
        // This paradigm lies outside the noun test below, so the part keeps form 1 and, unless
        // another part is a noun, is joined with a hyphen.
        second0[0].paradigm = static_cast<std::int16_t>(Tables().bounds.adjectiveBase + 2);
        second0[0].formCode = 1;
    }
    // Noun parts take form 2 for any number but one. For "five-door" with the noun "porte" and
    // Codes[3] equal to 'a', the result is "de cinq&porte#" with the noun in form 2. Without a
    // noun part the second word gets a hyphen in front instead.
    bool noun = false;
    for (Part &part : second0)
        if (NounParadigm(part.paradigm) || part.paradigm == Tables().bounds.adjectiveBase) {
            noun = true;
            if (firstWord != "one" && firstWord != "1")
                part.formCode = 2;
        }
    Rendering numeral0 = numeral[0];
    if (noun)
        numeral0[0].text = (b.Codes[3] == 'a' ? "de " : "\x85 ") + numeral0[0].text;
    else
        second0[0].text = "-" + second0[0].text;
    numeral0.insert(numeral0.end(), second0.begin(), second0.end());
    out = a;
    std::string code = "a0000a00a" + std::string(19, ' ');
    code[27] = '-';
    SetCodeStart(out, code);
    Pack(out, {numeral0});
    FreezeTranslationParts(context, out.Translation, out.Paradigms, out.FormCodes,
                           static_cast<int>(numeral0.size()));
}

void BuildParticipleCompound(TranslationContext &context, const CompoundRecord &first,
                             const CompoundRecord &second, CompoundRecord &out) {
    CompoundRecord a = first;
    CompoundRecord b = second;
    SplitHomonym(context, a);
    SplitHomonym(context, b);
    // Codes 4 to 17 of the second word, read after its split, keep their positions here; index 27
    // falls in the trailing blanks.
    std::string code = "e00r" + std::string(b.Codes + 4, 14) + std::string(12, ' ');
    code[27] = '-';

    std::vector<Rendering> word = Unpack(a);
    std::vector<Rendering> participle = Unpack(b);
    if (word.empty() || participle.empty()) {
        CombinePartRecords(context, a, b, first.Text, out, kJoinHyphen);
        return;
    }
    // Noun renderings are preferred, but if one of those left holds a literal part, the first word
    // goes unchanged in front of the participle. Otherwise a noun goes behind it with a "de", and
    // any other word goes in front with a hyphen.
    SelectRenderings(word, NounParadigm);
    const bool noun = HoldsPart(word[0], NounParadigm);
    bool fixed = false;
    for (const Rendering &rendering : word)
        fixed = fixed || HoldsPart(rendering, [](std::int16_t p) { return p == kLiteral; });
    if (fixed)
        SelectRenderings(word, [](std::int16_t p) { return p == kLiteral; });
    Rendering lead = word[0];
    Rendering result = participle[0];
    if (!fixed && noun) {
        // Participle, "de", noun: "hand-made" «fait de main».
        result.push_back(Part{"de", kLiteral, 0});
        result.insert(result.end(), lead.begin(), lead.end());
    } else {
        if (!fixed)
            result[0].text = "-" + result[0].text;
        result.insert(result.begin(), lead.begin(), lead.end());
    }
    out = b;
    SetCodeStart(out, code);
    Pack(out, {result});
}

void BuildIngCompound(TranslationContext &context, const CompoundRecord &first,
                      const CompoundRecord &second, const char * /*text*/, CompoundRecord &out) {
    CompoundRecord b = second;
    RestrictRecordToParticiple(context, b);
    BuildParticipleCompound(context, first, b, out);
    // SetCodeStart writes over index 7, so the letter is saved first and then put back at 7 and
    // also at 13.
    const char seventh = out.Codes[7];
    SetCodeStart(out, "080ec000o00000a");
    out.Codes[7] = seventh;
    out.Codes[13] = seventh;
}

void BuildAdverbIngCompound(TranslationContext &context, const CompoundRecord &first,
                            const CompoundRecord &second, const char *text, CompoundRecord &out) {
    CompoundRecord a = first;
    CompoundRecord b = second;
    // The adverb loses its marked groups, while the verb keeps its groups marked '%' if there are
    // some. Codes[7] below comes from second itself, not from the cut copy b.
    RestrictRecordToAdverb(context, a);
    ReduceGroups(a);
    RestrictRecordToVerb(context, b);
    ReduceGroupsUnless(b, '%');
    CombinePartRecords(context, a, b, text, out, kJoinHyphen);
    SetCodeStart(out, "a0000000a" + std::string(18, ' '));
    out.Codes[7] = second.Codes[7];
    out.Codes[2] = 'G';
}

namespace {

// The -ing word as a verb after the first word (V), merged with the noun reading (N) when
// one was made; the code of an -ing adjective.
void FinishIngCompound(TranslationContext &context, CompoundRecord &v, const CompoundRecord *n,
                       const CompoundRecord &second, CompoundRecord &out) {
    // This code is set before the merge and also feeds the case without a noun record: letters 3
    // to 8, now "00000a", are copied to 9 to 14. With "08G" over the start, out begins
    // "08Gec000o00000a", which differs from the code in BuildIngCompound just in its third letter,
    // before 7 and 13 are filled.
    SetCodeStart(v, "a0000000a ");
    bool merged = false;
    if (n != nullptr)
        merged = MergeAdjectiveNounHomonym(context, v, *n, out) != 0;
    if (!merged && n == nullptr) {
        out = v;
        std::string code = "n00ec000o" + std::string(18, ' ');
        std::memcpy(code.data() + 9, v.Codes + 3, 6);
        SetCodeStart(out, code);
    }
    // When a noun record was made but not merged, out stays as MergeAdjectiveNounHomonym left it,
    // without the codes set below.
    if (!merged && n != nullptr)
        return;
    SetCodeStart(out, "08G");
    out.Codes[7] = second.Codes[7];
    out.Codes[13] = second.Codes[7];
}

} // namespace

// Up to two records come from the same words: n, adjective with noun, when the -ing word can be a
// noun, and v, adjective or adverb with verb. FinishIngCompound brings them together. Each starts
// from fresh copies, because the restrictions cut a copy down to one reading.
void BuildAdjectiveIngCompound(TranslationContext &context, const CompoundRecord &first,
                               const CompoundRecord &second, const char *text,
                               CompoundRecord &out) {
    CompoundRecord n{};
    const bool nounMade = CodeHasReadingN(second.Codes) != 0;
    if (nounMade) {
        CompoundRecord a = first;
        CompoundRecord b = second;
        RestrictRecordToAdjective(context, a);
        ReduceGroups(a);
        RestrictRecordToNoun(context, b);
        ReduceGroups(b);
        JoinAdjectiveNoun(context, a, b, text, n);
    }
    CompoundRecord a = first;
    CompoundRecord b = second;
    // With this code the second word is not cut to its verb reading. Its groups with the marker
    // byte 5 are tried first, then those marked '%', and last the general reduction.
    if (second.Codes[6] == 'b') {
        RestrictRecordToAdjective(context, a);
        ReduceGroups(a);
        SetFormCodes(context, a, 1);
        if (KeepGroupsWithMarker(b, '\x05') == 0 && KeepGroupsWithMarker(b, '%') == 0)
            ReduceGroups(b);
    } else {
        // The adjective reading is asked for before the record is cut. A word with both readings
        // is treated as an adverb, yet its form codes are still set to 1.
        const bool adjective = CodeHasReadingA(a.Codes) != 0;
        if (CodeHasReadingD(a.Codes) != 0)
            RestrictRecordToAdverb(context, a);
        else
            RestrictRecordToAdjective(context, a);
        ReduceGroups(a);
        if (adjective)
            SetFormCodes(context, a, 1);
        RestrictRecordToVerb(context, b);
        ReduceGroupsUnless(b, '%');
    }
    CompoundRecord v{};
    CombinePartRecords(context, a, b, text, v, kJoinSeparate);
    FinishIngCompound(context, v, nounMade ? &n : nullptr, second, out);
}

void BuildNounIngCompound(TranslationContext &context, const CompoundRecord &first,
                          const CompoundRecord &second, const char *text, CompoundRecord &out) {
    CompoundRecord n{};
    const bool nounMade = CodeHasReadingN(second.Codes) != 0;
    if (nounMade) {
        CompoundRecord a = first;
        CompoundRecord b = second;
        RestrictRecordToNoun(context, b);
        ReduceGroups(b);
        // Feature 4 equal to 'a' picks the adjective join for a first word that can also be an
        // adjective. Otherwise two nouns are joined, and the class 1 passed there is below 256,
        // which allows a hyphen.
        if (CodeHasReadingA(first.Codes) != 0 && RecordFeatureA(context, first, 4) == 'a') {
            RestrictRecordToAdjective(context, a);
            ReduceGroups(a);
            JoinAdjectiveNoun(context, a, b, text, n);
        } else {
            RestrictRecordToNoun(context, a);
            ReduceGroups(a);
            JoinNounNoun(context, a, b, 1, text, n);
        }
    }
    CompoundRecord a = first;
    CompoundRecord b = second;
    RestrictRecordToNoun(context, a);
    ReduceGroups(a);
    RestrictRecordToVerb(context, b);
    ReduceGroupsUnless(b, '!');
    std::int16_t value = 0;
    char link[kPrepositionText + 1] = {};
    // When no preposition is found for Codes[8], the noun gets the article "le" in front. When the
    // call succeeds but leaves link empty, no prefix is added.
    if (PrepositionForCode(second.Codes[8], value, link) == 0)
        std::strcpy(link, "le");
    AgreeCompoundTranslation(context, a);
    if (link[0] != 0) {
        std::string prefix = std::string(link).substr(0, 8) + " ";
        PrefixAlternatives(prefix.c_str(), a);
    }
    CompoundRecord v{};
    CombinePartRecords(context, b, a, text, v, kFirstIsBase);
    FinishIngCompound(context, v, nounMade ? &n : nullptr, second, out);
}

void JoinAdjectiveNoun(TranslationContext &context, const CompoundRecord &first,
                       const CompoundRecord &second, const char *text, CompoundRecord &out) {
    CompoundRecord a = first;
    CompoundRecord b = second;
    RestrictRecordToAdjective(context, a);
    RestrictRecordToNoun(context, b);
    // The noun is handed over first and as the base, which turns the English order round: the
    // adjective follows its noun.
    CombinePartRecords(context, b, a, text, out, kFirstIsBase);
}

void JoinNounAdjective(TranslationContext &context, const CompoundRecord &first,
                       const CompoundRecord &second, const char *text, CompoundRecord &out) {
    CompoundRecord n = first;
    CompoundRecord j = second;
    RestrictRecordToNoun(context, n);
    RestrictRecordToAdjective(context, j);
    // Both tables are read with the same index, so they must keep equal length and order: '1' in
    // Codes[3] is at index 3 and gives "en", '2' gives "par". A letter not listed joins the words
    // without a link.
    static constexpr std::string_view kLetters = "cia1230";
    static constexpr const char *kLinks[] = {"\x85", "\x85", "de", "en", "par", "sur", "de"};
    const std::size_t at = kLetters.find(j.Codes[3]);
    AgreeCompoundTranslation(context, n);
    if (j.Codes[3] != 0 && at != std::string_view::npos)
        JoinLinkBefore(context, kLinks[at], text, n);
    CombinePartRecords(context, j, n, text, out, kFirstIsBase);
}

void JoinNounNoun(TranslationContext &context, const CompoundRecord &first,
                  const CompoundRecord &second, std::uint16_t lookupClass, const char *text,
                  CompoundRecord &out) {
    CompoundRecord a = first;
    CompoundRecord b = second;
    RestrictRecordToNoun(context, a);
    RestrictRecordToNoun(context, b);
    const auto five = [](const CompoundRecord &r) {
        return r.Codes[5] == 'a' || static_cast<unsigned char>(r.Codes[5]) == 0xA1;
    };
    const auto six = [](const CompoundRecord &r) {
        return r.Codes[6] == 'p' || static_cast<unsigned char>(r.Codes[6]) == 0xED;
    };
    // Nouns that both pass the test on Codes[5], or both the one on Codes[6], are joined without a
    // link, the second word first, and with a hyphen when lookupClass is below 256. The letters
    // need not be equal: 'a' and 0xA1 match.
    if ((five(a) && five(b)) || (six(a) && six(b))) {
        CombinePartRecords(context, b, a, text, out, lookupClass < 256 ? kJoinHyphen : 0);
        return;
    }
    // strchr also finds the closing zero of its string, so a zero code has to be ruled out
    // separately.
    const bool blank =
        std::strchr("dwy", a.Codes[6]) != nullptr && a.Codes[6] != 0 && b.Codes[6] == '$';
    AgreeCompoundTranslation(context, a);
    // The link goes in front of the first word, and both go behind the second: "stone wall" from
    // "pierre" and "mur" gives "mur de pierre".
    JoinLinkBefore(context, blank ? "\xA0" : "de", text, a);
    CombinePartRecords(context, b, a, text, out, kFirstIsBase);
}

void JoinAdjectiveAdjective(TranslationContext &context, const CompoundRecord &first,
                            const CompoundRecord &second, std::uint16_t lookupClass,
                            const char *text, CompoundRecord &out) {
    CompoundRecord a = first;
    CompoundRecord b = second;
    RestrictRecordToAdjective(context, a);
    RestrictRecordToAdjective(context, b);
    // Codes[3] of the second adjective picks the form of the first: 'v' is at index 2 and gives
    // form 5. The second adjective then leads and is the base.
    static constexpr std::string_view kLetters = "rsvw";
    static constexpr int kForms[] = {1, 2, 5, 6};
    const std::size_t at = kLetters.find(b.Codes[3]);
    if (b.Codes[3] != 0 && at != std::string_view::npos) {
        SetFormCodes(context, a, kForms[at]);
        CombinePartRecords(context, b, a, text, out, kFirstIsBase);
        return;
    }
    // Without such a code the English order stays and the first adjective is fixed to form 1;
    // pairs with paradigm 0 are left as they are.
    for (int k = 0; k < kPairs; ++k)
        if (a.Paradigms[k] != 0)
            a.FormCodes[k] = 1;
    CombinePartRecords(context, a, b, text, out, lookupClass < 256 ? kJoinHyphen : 0);
}

// Answers 0 and leaves out untouched when last has no noun reading or middle no preposition
// reading. first serves just as the governing word in the choice of the preposition; its
// translation does not enter the result.
int BuildPrepositionCompound(TranslationContext &context, const CompoundRecord &middle,
                             const CompoundRecord &first, const CompoundRecord &last,
                             CompoundRecord &out) {
    if (CodeHasReadingN(last.Codes) == 0)
        return 0;
    CompoundRecord m = middle;
    RestrictRecordToPreposition(context, m);
    if (m.Codes[0] != 'p' && m.Codes[0] != '=')
        return 0;
    const std::string text = GovernedPrepositionText(context, m, first.Codes, last.Codes);
    CompoundRecord preposition{};
    MakeLiteralRecord(context, text.c_str(), preposition);
    CompoundRecord noun = last;
    RestrictRecordToNoun(context, noun);
    AgreeCompoundTranslation(context, noun);
    // r starts as the noun alone and stays so when the chosen text is empty or begins with '@'.
    CompoundRecord r = noun;
    if (!text.empty() && text[0] != '@')
        CombinePartRecords(context, preposition, noun, last.Text, r, kJoinHyphen);
    DropEmptyLinkParts(context, r);
    out = r;
    return 1;
}

// Differs from BuildPrepositionCompound in having no governing word, so null is passed for it, and
// in cutting the preposition to its first group before the choice. The result also gets a code of
// its own, while 0 again leaves out untouched.
int BuildPrepositionAdjective(TranslationContext &context, const CompoundRecord &first,
                              const CompoundRecord &second, CompoundRecord &out) {
    if (CodeHasReadingN(second.Codes) == 0)
        return 0;
    CompoundRecord p = first;
    RestrictRecordToPreposition(context, p);
    if (p.Codes[0] != 'p' && p.Codes[0] != '=')
        return 0;
    KeepFirstGroup(p);
    const std::string text = GovernedPrepositionText(context, p, nullptr, second.Codes);
    CompoundRecord preposition{};
    MakeLiteralRecord(context, text.c_str(), preposition);
    CompoundRecord noun = second;
    RestrictRecordToNoun(context, noun);
    AgreeCompoundTranslation(context, noun);
    CompoundRecord r = noun;
    // A literal whose translation begins at once with '#' has no text to add, so the noun stands
    // alone.
    if (preposition.Translation[0] != '#' && !text.empty())
        CombinePartRecords(context, preposition, noun, second.Text, r, kJoinHyphen);
    SetCodeStart(r, "a0p00000a");
    DropEmptyLinkParts(context, r);
    out = r;
    return 1;
}

} // namespace efxlat
