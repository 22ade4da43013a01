/*
 * Keeps one process-wide rule set read from a names file and rewrites the words of a text with the
 * pattern rules in it. Loading reads the whole file, passes the bytes through ScrambleNames and
 * the parser, fills a fresh set, and puts it in the shared slot only when every step has
 * succeeded. A transliteration picks a rule list by name, splits the text and sends each word
 * through the list's rules in order. The rules share one MatchState per word, whose mask stops
 * text already produced from being rewritten. Without a loaded set the transliteration returns 0
 * and an empty output.
 */
#include "lexical/names_rules.h"

#include "frame/ef_library.h"

#include "feframework/allocation.h"
#include "feframework/utility_classes.h"
#include "formats/names_file.h"

#include "tralvex/engine_api.h"

#include <memory>
#include <vector>

namespace efxlat {

namespace {

using feframework::CStrng;

// The code page of the casing: this engine's text is code page 850.
constexpr int kCaseMode = 0;
// A names file is read whole; a larger one is refused as damaged rather than read into
// memory the engine does not have to spare.
constexpr std::int32_t kNamesFileLimit = 4 * 1024 * 1024;

// The slot is null until a load succeeds, and it owns the set, so resetting it ends the life of
// every pointer NamesRules has handed out.
std::unique_ptr<NamesRuleSet> &RuleSetSlot() {
    static std::unique_ptr<NamesRuleSet> set;
    return set;
}

// '*' never gets here because FindMatch handles it first. The text character comes from the
// upper-cased match string, so a letter literal must be upper case to match.
bool PatternCharMatches(unsigned char p, unsigned char t) {
    switch (p) {
    case '?':
        return true;
    case '&':
        return feframework::IsConsonant(t, kCaseMode) != 0;
    case '#':
        return feframework::IsVowel(t, kCaseMode) != 0;
    default:
        return p == t;
    }
}

bool IsLiteral(unsigned char p) {
    return p != '*' && p != '?' && p != '&' && p != '#';
}

// Counts from 0, unlike CharAt, Insert and Delete, which count from 1 here; hence the "at + 1" in
// Replace. The caller keeps the index inside the string. The cast keeps characters above 127 from
// turning negative.
unsigned char At(const CStrng &s, int zeroBased) {
    return static_cast<unsigned char>(s.Text()[zeroBased]);
}

CStrng Repeated(char c, int n) {
    CStrng s;
    for (int k = 0; k < n; ++k)
        s.AppendChar(c);
    return s;
}

// Lower case with the first character upper-cased.
void MakeCapitalised(CStrng &s) {
    s.MakeLower(kCaseMode);
    if (s.Length() > 0)
        s.CharAt(1) = static_cast<char>(
            feframework::CharToUpper(static_cast<unsigned char>(s.CharValue(1)), kCaseMode));
}

bool IsUpper(unsigned char c) {
    return feframework::IsUpperChar(c, kCaseMode) != 0;
}

std::int32_t Damaged() {
    RuleSetSlot().reset();
    SetErrorText("names.xx read error (may be old version)");
    return kStatusShortFile;
}

// The content read from the file into a new rule set; false when an array cannot be sized.
bool BuildRuleSet(const tvformats::NamesContent &content, NamesRuleSet &set) {
    const auto nameCount = static_cast<int>(content.names.size());
    const auto indexCount = static_cast<int>(content.index.size());
    // A count other than the one asked for means the array could not be sized; stopping here keeps
    // the loops below from writing past its end.
    if (set.names.Resize(nameCount) != nameCount || set.index.Resize(indexCount) != indexCount)
        return false;
    for (int k = 0; k < nameCount; ++k) {
        const tvformats::NameRecord &record = content.names[static_cast<std::size_t>(k)];
        NameEntry &entry = set.names.At(k + 1);
        entry.text = CStrng::FromText(record.text.c_str());
        for (int v = 0; v < kNameEntryValues; ++v)
            entry.values[static_cast<std::size_t>(v)] = record.values[static_cast<std::size_t>(v)];
    }
    for (int k = 0; k < indexCount; ++k)
        set.index.At(k + 1) = content.index[static_cast<std::size_t>(k)];
    set.ruleLists.resize(content.ruleLists.size());
    for (std::size_t l = 0; l < content.ruleLists.size(); ++l) {
        const tvformats::NameRuleList &source = content.ruleLists[l];
        TranslitRuleList &list = set.ruleLists[l];
        list.name = CStrng::FromText(source.name.c_str());
        list.rules.resize(source.rules.size());
        for (std::size_t r = 0; r < source.rules.size(); ++r) {
            list.rules[r].pattern = CStrng::FromText(source.rules[r].pattern.c_str());
            for (const std::string &replacement : source.rules[r].replacements)
                list.rules[r].replacements.push_back(CStrng::FromText(replacement.c_str()));
        }
    }
    return true;
}

} // namespace

// "Anna" gives match "ANNA", output "Anna" and mask "wwww".
MatchState MatchState::ForWord(const CStrng &word) {
    MatchState state;
    state.match = word;
    state.match.MakeUpper(kCaseMode);
    state.output = word;
    state.mask = Repeated('w', word.Length());
    return state;
}

// Leaves the matched literals' text and pattern positions in the members, where Replace picks them
// up, so the two must run in that order on the same state.
bool TranslitRule::FindMatch(const MatchState &state) {
    const int m = pattern.Length();
    const int n = state.match.Length();
    positions.clear();
    patternIndices.clear();
    starPositions.clear();
    // The pattern against the whole text; on a mismatch the last '*' takes one more
    // character and the rest of the pattern is tried again behind it.
    int i = 0;
    int j = 0;
    int starJ = -1;
    int starI = 0;
    std::size_t saved = 0;
    while (i < n) {
        const unsigned char p = j < m ? At(pattern, j) : 0;
        // Starts with the '*' taking nothing. The number of literals found so far is saved, so
        // that a retry drops only those matched after this '*'.
        if (j < m && p == '*') {
            starJ = j;
            starI = i;
            saved = positions.size();
            starPositions.push_back(i);
            ++j;
            continue;
        }
        // A position masked 'c' fails even for '?', so only a '*' can pass over produced text.
        if (j < m && At(state.mask, i) == 'w' && PatternCharMatches(p, At(state.match, i))) {
            if (IsLiteral(p)) {
                positions.push_back(i);
                patternIndices.push_back(j);
            }
            ++i;
            ++j;
            continue;
        }
        if (starJ < 0)
            return false;
        // With "*A" on "ANNA" the first A matches at 0, but the pattern then ends too early. That
        // position is dropped, the '*' grows, and the match ends with the A at 3.
        positions.resize(saved);
        patternIndices.resize(saved);
        j = starJ + 1;
        i = ++starI;
    }
    // The text is used up, so remaining '*' characters match nothing; any other pattern character
    // left over makes the match fail.
    while (j < m && At(pattern, j) == '*')
        ++j;
    return j == m;
}

int TranslitRule::Replace(MatchState &state) {
    // Literals next to each other in the text and in the pattern form one run; a '*' or a
    // wildcard between them in the pattern starts a new one.
    std::vector<std::int32_t> starts;
    runLengths.clear();
    for (std::size_t k = 0; k < positions.size(); ++k) {
        // Both neighbours must be adjacent: "S*CH" on "SCH" matches text positions 0, 1, 2 but
        // pattern positions 0, 2, 3, which gives two runs, "S" and "CH".
        if (k == 0 || positions[k] != positions[k - 1] + 1 ||
            patternIndices[k] != patternIndices[k - 1] + 1) {
            starts.push_back(positions[k]);
            runLengths.push_back(1);
        } else {
            ++runLengths.back();
        }
    }
    // Checked before anything is edited, so a return of 0 leaves the word unchanged.
    if (starts.empty() || starts.size() != replacements.size())
        return 0;
    positions = starts;
    int shift = 0;
    for (std::size_t r = 0; r < starts.size(); ++r) {
        // The starts refer to the word before any edit, and shift is the number of characters lost
        // so far. After a run of 3 is replaced by 1 character, a run that started at 5 is found at
        // 3. A longer replacement makes shift negative.
        const int at = starts[r] - shift;
        const int length = runLengths[r];
        // The casing must be read before the deletion below removes these characters.
        const bool firstUpper = IsUpper(At(state.output, at));
        const bool lastUpper = IsUpper(At(state.output, at + length - 1));
        state.match.Delete(at + 1, length);
        state.output.Delete(at + 1, length);
        state.mask.Delete(at + 1, length);
        const CStrng &replacement = replacements[r];
        shift += length;
        if (replacement == ".")
            continue;
        CStrng cased = replacement;
        // A run ending in a capital, a single capital included, takes the replacement exactly as
        // the rule writes it.
        if (firstUpper && !lastUpper)
            MakeCapitalised(cased);
        else if (!firstUpper && !lastUpper)
            cased.MakeLower(kCaseMode);
        state.match.Insert(at + 1, replacement);
        state.output.Insert(at + 1, cased);
        // The mask grows by the same length as the other two strings, which keeps all three
        // aligned for the next run and rule.
        state.mask.Insert(at + 1, Repeated('c', replacement.Length()));
        shift -= replacement.Length();
    }
    return 1;
}

int TranslitRule::Match(MatchState &state) {
    if (state.match.Length() == 0 || pattern.Length() == 0)
        return 0;
    // Every replacement turns at least one untouched position into a produced one, so the
    // rule applies at most once per character of the word.
    int changed = 0;
    for (int rounds = state.match.Length(); rounds > 0; --rounds) {
        // A Replace that returns 0 must end the loop too, since the unchanged word would give the
        // same match again.
        if (!FindMatch(state) || Replace(state) == 0)
            break;
        changed = 1;
    }
    return changed;
}

// One state passes through all rules, so what an earlier rule produced is closed to later ones and
// the order of the rules matters. The rules hold their match scratch themselves, so one list must
// not be applied by two threads at once.
CStrng TranslitRuleList::Apply(const CStrng &word) {
    MatchState state = MatchState::ForWord(word);
    for (TranslitRule &rule : rules)
        rule.Match(state);
    return state.output;
}

NamesRuleSet *NamesRules() {
    return RuleSetSlot().get();
}

void ReleaseNamesRules() {
    RuleSetSlot().reset();
}

std::int32_t LoadNamesFile(const char *path) {
    // The old set goes first, so any failed load, even a file that does not open, leaves no rules.
    RuleSetSlot().reset();
    std::unique_ptr<NamesRuleSet> set = feframework::MakeOwned<NamesRuleSet>();
    if (set == nullptr)
        return Damaged();
    feframework::EnglishFrenchDataFile file;
    if (path == nullptr || path[0] == 0 || file.OpenExisting(path, tvcommon::kAccessRead) == 0) {
        SetErrorText("names.xx not found");
        return kStatusCannotOpen;
    }
    // The end position serves as the size; the file must then be set back to the start before the
    // read.
    const std::int32_t size = file.Seek(0, tvcommon::kSeekEnd);
    if (size < 0 || size > kNamesFileLimit || file.Seek(0, tvcommon::kSeekBegin) != 0)
        return Damaged();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const std::int32_t read = file.Read(bytes.data(), size);
    file.Close();
    if (read != size)
        return Damaged();
    tvformats::ScrambleNames(bytes);
    tvformats::NamesContent content;
    if (tvformats::ReadNamesFile(bytes, content) == tvformats::NamesRead::kDamaged ||
        !BuildRuleSet(content, *set))
        return Damaged();
    // Published last, so callers never see a half-filled set.
    RuleSetSlot() = std::move(set);
    return kStatusLoaded;
}

int TransliterateWithRuleList(const char *listName, const char *text, CStrng &out) {
    // Emptied before the text is read, so the text must not point into out.
    out = CStrng();
    NamesRuleSet *set = NamesRules();
    if (set == nullptr || listName == nullptr || text == nullptr)
        return 0;
    // Only the asked name is upper-cased; a list is found only if its stored name is already in
    // upper case. The first of two equal names wins.
    CStrng asked = CStrng::FromText(listName);
    asked.MakeUpper(kCaseMode);
    TranslitRuleList *list = nullptr;
    for (TranslitRuleList &candidate : set->ruleLists)
        if (candidate.name == asked) {
            list = &candidate;
            break;
        }
    if (list == nullptr)
        return 0;
    feframework::CDynamicArray<CStrng> words;
    feframework::SplitWords(text, words, ' ');
    for (int w = 1; w <= words.Count(); ++w) {
        const CStrng &word = words.At(w);
        // The split gives an empty word before a hyphen that follows a blank.
        if (word.Length() == 0)
            continue;
        // Taken from the word as written, because the rules may change its first letters. A word
        // without a leading capital keeps the casing Replace gave it.
        const bool firstUpper = word.Length() >= 1 && IsUpper(At(word, 0));
        const bool secondUpper = word.Length() >= 2 && IsUpper(At(word, 1));
        CStrng result = list->Apply(word);
        if (firstUpper && secondUpper)
            result.MakeUpper(kCaseMode);
        else if (firstUpper)
            MakeCapitalised(result);
        // No blank is put next to a hyphen, so "Jean" followed by "-Paul" becomes "Jean-Paul".
        const bool joins = (result.Length() > 0 && At(result, 0) == '-') ||
                           (out.Length() > 0 && At(out, out.Length() - 1) == '-');
        if (out.Length() > 0 && !joins)
            out.AppendChar(' ');
        out.Append(result);
    }
    // A last word whose letters were all deleted leaves behind the blank added before it.
    while (out.Length() > 0 && At(out, out.Length() - 1) == ' ')
        out.CutAt(out.Length());
    return 1;
}

} // namespace efxlat
