#include "clause/final_pass.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "frame/clause_state.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/variant_table.h"
#include "lexical/lexical_services.h"
#include "lexical/tokens.h"
#include "platform/oem_literal.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <cstdio>  //DBG
#include <cstdlib> //DBG
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

using namespace clause_access;

namespace {

using feframework::VariantTable;
using feframework::VariantTablePart;

constexpr int kParts = feframework::kVariantTableParts;
constexpr int kTextLimit = feframework::kText86;
constexpr char kInsertionMark = '\x17';
// Items of punctuation, which take no word in front of them.
constexpr char kMarks[] = ".,;:!?";
// The mark at position 4 of an adverb of politeness ("please"), which opens its request.
constexpr char kPolitenessMark = 'k';
constexpr auto kWayOf = platform::oem850("la façon de");
// The alternatives that only the clause transfer needed: construction marks left on a verb
// or adjective group.
constexpr char kConstructionMarks[] = {'\x05', '\x06', '\xFB', '\x7F'};

bool IsClass(const TranslationContext &context, int i, const char *set) {
    return Valid(context, i) && In(Cls(context, i), set);
}

// Position 194 of a verb group's head: the head is the verb itself.
bool HeadIsVerb(const TranslationContext &context, int h) {
    const char c = At(context, h, 194);
    return c == '0' || c == ' ';
}

// The verb paradigms of the inflection table, both bounds excluded.
bool InVerbRange(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.verbBase < p && p < b.verbEnd;
}

// The nearest item before h, not before v0, of class 'v', 'i' or 'e'; 0 when none.
int VerbBeforeHead(const TranslationContext &context, int v0, int h) {
    for (int i = h - 1; i >= v0 && i >= 1; --i)
        if (IsClass(context, i, "vie"))
            return i;
    return 0;
}

// The item gives a word: its text is neither "@#" nor the literal "#".
bool GivesWord(const TranslationContext &context, int i) {
    if (!Valid(context, i))
        return false;
    const SentenceItem *item = &(*context.sentenceItems)[static_cast<std::size_t>(i)];
    if (std::strcmp(item->text, "@#") == 0)
        return false;
    return !(std::strcmp(item->text, "#") == 0 && item->paradigms[0] == kLiteral);
}

VariantTable Load(TranslationContext &context, int i) {
    VariantTable table = NewVariantTable();
    LoadItemVariantTable(context, table, i);
    return table;
}

void Store(TranslationContext &context, int i, const VariantTable &table) {
    if (SentenceItem *item = Item(context, i))
        table.Store(item->text, item->paradigms, item->formCodes);
}

std::vector<int> GroupStarts(const VariantTable &table) {
    std::vector<int> starts;
    for (int k = 0; k >= 0 && k < table.PartCount(); k = table.NextGroup(k))
        starts.push_back(k);
    return starts;
}

// A literal part that does not end its group is joined to the part after it: an "@" after
// it is dropped, else the literal and a blank go in front of the next part's text. False
// when part z is not such a literal.
bool JoinLiteralForward(VariantTable &table, int z) {
    const VariantTablePart &part = table.parts[z];
    if (part.paradigm != kLiteral || part.groupEnd != 0 || z + 1 >= kParts ||
        table.parts[z + 1].paradigm == 0)
        return false;
    if (table.parts[z + 1].text[0] == '@') {
        table.RemovePart(z + 1);
        table.parts[z].formCode = 0;
        return true;
    }
    const std::string joined = std::string(part.text) + " " + table.parts[z + 1].text;
    table.SetPartText(z + 1, joined.c_str(), -1);
    table.RemovePart(z);
    return true;
}

// Step 1: the clause's first word loses its capital mark unless it keeps it by its code.
void ClearCapitalMarks(TranslationContext &context, int start) {
    const auto clear = [&](int i) {
        if (At(context, i, 29) == 'L' && At(context, i, 8) != 'g' && Cls(context, i) != '0')
            Put(context, i, 29, ' ');
    };
    if (!Valid(context, start + 1))
        return;
    if (!IsClass(context, start, ":"))
        clear(start + 1);
    if (In(Cls(context, start + 1), "\xE9\"") && Valid(context, start + 2))
        clear(start + 2);
}

// Group k of the clause gets the per-group treatment: value and head inside the chunk but
// not on its last item.
bool Treated(const TranslationContext &context, int k) {
    const int v = ValueOf(context, k);
    const int h = HeadOf(context, k);
    return k < kClauseGroupCapacity + 1 && v >= 1 && v <= context.itemCount - 1 && h >= 1 &&
           h <= context.itemCount - 1;
}

// Runs the action on the clause's groups, from entry 1 up to the group whose head reaches
// the clause end (or the table's end).
template <typename Action> void ForClauseGroups(TranslationContext &context, int end, Action act) {
    for (int k = 1; k <= kClauseGroupCapacity; ++k) {
        const int h = HeadOf(context, k);
        if (h == 0)
            break;
        if (Treated(context, k))
            act(k);
        if (h >= end)
            break;
    }
}

// "la façon de" for an interrogative adverb between a preposition and an infinitive.
void WayOfBeforeInfinitive(TranslationContext &context, int k, int end) {
    const int h = HeadOf(context, k);
    const int hn = HeadOf(context, k + 1);
    if (hn > end || !IsClass(context, h, "p"))
        return;
    const bool adverb = IsClass(context, h + 1, "j") && At(context, h + 1, 4) == 'h';
    if (!adverb)
        return;
    const bool direct = ValueOf(context, k + 1) == h + 1 && IsClass(context, hn, "i");
    const int after = HeadOf(context, k + 2);
    const bool next = hn == h + 1 && after <= end && IsClass(context, after, "i");
    if (direct || next)
        SetItemTranslation(context, h + 1, kLiteral, 0, kWayOf.data());
}

// An interrogative "quel" takes the number and gender of its noun; the article of the noun
// (and of a noun joined to it) is marked for deletion.
void AgreeQuel(TranslationContext &context, int k, int end) {
    const int h = HeadOf(context, k);
    const int hn = HeadOf(context, k + 1);
    if (hn > end || !IsClass(context, h, "j") || Sub(context, h) != 'h' ||
        !IsClass(context, hn, "n") || At(context, h + 1, 9) == 'Y')
        return;
    const std::string text = TextOf(context, h);
    const auto endsWith = [&](const char *tail) {
        const std::size_t n = std::strlen(tail);
        return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
    };
    if (!endsWith("quel#") || endsWith("#quel#"))
        return;
    char number = 'e';
    char gender = 'm';
    GetAgreementFeatures(context, hn, &number, &gender, nullptr, nullptr, nullptr, 0);
    SentenceItem *item = Item(context, h);
    item->formCodes[0] = AgreeFormSlot(0, item->formCodes[0], number, gender, 0);
    Put(context, h + 1, 9, 'Y');
    if (IsClass(context, h + 2, "c") && IsClass(context, h + 3, "n"))
        Put(context, h + 3, 9, 'Y');
}

// An article group whose noun went elsewhere puts its article before the word after it. An
// article item that still gives its own word keeps it, so that the article is not doubled.
void ArticleBeforeNonNoun(TranslationContext &context, int k, int end) {
    const int h = HeadOf(context, k);
    const int hn = HeadOf(context, k + 1);
    if (!IsClass(context, h, "t") || hn > end || IsClass(context, hn, "n") || GivesWord(context, h))
        return;
    const bool indefinite = IsItemClassTE(context, h) != 0;
    const char *article = indefinite ? "un " : "le ";
    if (const SentenceItem *next = Item(context, hn);
        next != nullptr && Cls(context, hn) == 'a' &&
        IsAdjectiveParadigm(next->paradigms[0]) != 0 && next->formCodes[0] == 5)
        article = indefinite ? "des " : "les ";
    int target = hn == 0 ? h + 1 : hn;
    for (int i = h + 1; i < hn; ++i) {
        if (ItemTranslationIs(context, i, "@#") == 0) {
            target = i;
            break;
        }
    }
    PrefixItemText(context, target, article);
}

bool MovableAdverb(const TranslationContext &context, int v, int h) {
    return IsClass(context, v, "d") && (At(context, v, 4) != 'c' || HeadIsVerb(context, h)) &&
           (At(context, v, 1) == '0' || At(context, v, 192) == 'a') && At(context, v, 19) != 't';
}

// Where the adverbs before the verb group begin to be collected.
int AdverbRangeStart(TranslationContext &context, int k, int start, int v0, int s) {
    const int h = HeadOf(context, k);
    int l = k - 1;
    bool widen = true;
    while (l >= 1) {
        const int v = HeadOf(context, l);
        if (!IsClass(context, v, "d"))
            break;
        if (At(context, v, 4) != 'c' || HeadIsVerb(context, h)) {
            if ((k > 2 && IsClass(context, HeadOf(context, k - 2), "vi")) ||
                In(At(context, v, 4), "v3"))
                break;
        }
        bool limit = false;
        for (int i = ValueOf(context, l); i <= v && !limit; ++i)
            limit = At(context, i, 4) == 'S';
        if (limit) {
            widen = false;
            break;
        }
        --l;
    }
    int from = 0;
    if (l >= 1) {
        from = ValueOf(context, l + 1);
        const int stop = HeadOf(context, l);
        if (IsClass(context, stop, "p") && At(context, stop, 4) == '8')
            widen = false;
    } else {
        from = start + 1;
        bool finite = false;
        for (int i = v0; i <= s && !finite; ++i) {
            const SentenceItem *item = Item(context, i);
            for (int j = 0; item != nullptr && j < feframework::kRecordPairs && !finite; ++j) {
                const std::int16_t f = item->formCodes[j];
                finite = item->paradigms[j] != 0 && IsVerbParadigm(item->paradigms[j]) != 0 &&
                         (f == 5 || f == 1005);
            }
        }
        widen = widen && finite;
    }
    return widen ? from : v0;
}

// Puts the collected adverbs in every group of item v behind its verb part (or in front of a
// comma that follows it).
void PlaceInsideItem(VariantTable &table, const std::string &collected) {
    const std::vector<int> starts = GroupStarts(table);
    for (auto g = starts.rbegin(); g != starts.rend(); ++g) {
        const int last = table.GroupLastPart(*g);
        int q = last;
        for (int z = *g; z <= last; ++z) {
            if (IsVerbParadigm(table.parts[z].paradigm) != 0) {
                q = z;
                break;
            }
        }
        if (table.parts[q].groupEnd != 0 || q + 1 >= kParts || table.parts[q + 1].text[0] != ',')
            table.InsertPart(q, collected.c_str(), kLiteral, 0, true);
        else
            table.InsertPartText(q + 1, collected.c_str(), 0);
    }
}

// Puts the collected adverbs in front of item n (after an inverted verb, or a verb that ends
// its item).
void PlaceBeforeItem(TranslationContext &context, int n, const std::string &collected) {
    if (ItemTranslationIs(context, n, "@#") != 0) {
        SetItemTranslation(context, n, kLiteral, 0, collected.c_str());
        return;
    }
    const VariantTable probe = NewVariantTable();
    const char *text = TextOf(context, n);
    while (*text != '\0' && probe.IsMarkerChar(static_cast<unsigned char>(*text)))
        ++text;
    if (*text == ',')
        verbgroup::PrefixGroupTexts(context, n, collected.c_str(), 0);
    else
        PrependWordToGroups(context, n, collected.c_str(), kLiteral, 0);
}

void ApplyCasing(const TranslationContext &context, char mark, std::string &text) {
    if (text.empty())
        return;
    const auto upper = [&](char c) {
        return static_cast<char>(ToUpperOem(context, static_cast<unsigned char>(c)));
    };
    if (mark == 'L')
        text[0] = upper(text[0]);
    else if (mark == 'C')
        for (char &c : text)
            c = upper(c);
}

// The adverbs that stand before the verb in English go behind the French verb.
void MoveAdverbsBehindVerb(TranslationContext &context, int k, int start, int v0, int s) {
    const int h = HeadOf(context, k);
    const int from = AdverbRangeStart(context, k, start, v0, s);
    const int subject = HeadOf(context, Current(context).subjectGroup);
    std::string collected;
    bool verbPlace = true;
    bool verbFound = false;
    int lastMoved = 0;
    const char negation = At(context, h, 26);
    for (int v = from; v <= s && !verbFound; ++v) {
        if (subject < v && Valid(context, subject) && At(context, subject, 2) == 'I' &&
            At(context, v0, 14) == 'x')
            break;
        if (IsClass(context, v, "d"))
            DropMarkedGroups(context, v);
        // "Please wait here.": the adverb of politeness that opens the request stays in front
        // of the verb, set off by a comma («S'il vous plaît, attendez ici.»).
        if (v == start + 1 && IsClass(context, v, "d") && At(context, v, 4) == kPolitenessMark &&
            v < context.itemCount && !IsClass(context, v + 1, kMarks)) {
            VariantTable polite = Load(context, v);
            for (int g = 0; g >= 0 && g < polite.PartCount(); g = polite.NextGroup(g)) {
                const int last = polite.GroupLastPart(g);
                polite.InsertPartText(last, ",",
                                      static_cast<int>(std::strlen(polite.parts[last].text)));
            }
            Store(context, v, polite);
            continue;
        }
        VariantTable table = Load(context, v);
        int beforeItem = 0;
        for (int z = 0; z < kParts && table.parts[z].paradigm != 0;) {
            VariantTablePart &part = table.parts[z];
            if (JoinLiteralForward(table, z))
                continue;
            if (MovableAdverb(context, v, h) && table.CountGroups() == 1) {
                verbPlace = IsCode5NotJ(context, v) != 0;
                if (!In(negation, "01234") && v == v0 + (negation - 'a')) {
                    ++z;
                    continue;
                }
                char form[kTextLimit + 1] = {};
                BuildEnglishWordForm(context, part.text, part.paradigm, part.formCode, form, 0);
                if (!collected.empty() && !In(form[0], ",.:;"))
                    collected += ' ';
                collected += form;
                if (collected.size() > static_cast<std::size_t>(kTextLimit))
                    collected.resize(kTextLimit);
                ApplyCasing(context, At(context, v, 29), collected);
                table.RemovePart(z);
                lastMoved = v;
                continue;
            }
            if (IsClass(context, v, "m") || IsVerbParadigm(part.paradigm) == 0) {
                ++z;
                continue;
            }
            if (!collected.empty() && verbPlace) {
                // Behind a verb that ends its item the adverbs open the next item, unless
                // that is a punctuation mark: "dort souvent." and not "dort souvent .".
                const bool next = v < context.itemCount && !IsClass(context, v + 1, kMarks) &&
                                  (At(context, v, 2) == 'I' || part.groupEnd != 0 ||
                                   (z + 1 < kParts && table.parts[z + 1].text[0] == '-'));
                if (next)
                    beforeItem = v + 1;
                else
                    PlaceInsideItem(table, collected);
            }
            verbFound = true;
            break;
        }
        Store(context, v, table);
        if (beforeItem != 0)
            PlaceBeforeItem(context, beforeItem, collected);
    }
    if (lastMoved != 0 && !verbPlace)
        verbgroup::AppendPartToGroupsIf(context, s, collected.c_str(), kLiteral, 0, 0);
    else if (!verbFound && lastMoved != 0)
        SetItemTranslation(context, lastMoved, kLiteral, 0, collected.c_str());
}

// An auxiliary before a participle whose verb takes "être" switches to it.
void SwitchAuxiliary(TranslationContext &context, int v0, int s) {
    const std::int16_t base = Tables().bounds.verbBase;
    std::int16_t remembered = 0;
    for (int i = s; i >= v0 && i >= 1; --i) {
        SentenceItem *item = Item(context, i);
        if (item == nullptr)
            continue;
        int n = 0;
        while (n < feframework::kRecordPairs && item->paradigms[n] != 0)
            ++n;
        for (int j = n - 1; j >= 0; --j) {
            std::int16_t &p = item->paradigms[j];
            if (!InVerbRange(p))
                continue;
            if (remembered >= base + 150 && remembered <= base + 159 && p == base + 101)
                p = static_cast<std::int16_t>(base + 100);
            if (item->formCodes[j] >= 36 && item->formCodes[j] <= 39)
                remembered = p;
        }
    }
}

// The item of the verb group that carries "ne".
int NegatedItem(TranslationContext &context, int v0, int h) {
    int v = HeadIsVerb(context, h) ? h : VerbBeforeHead(context, v0, h);
    if (v == 0)
        v = v0 - 1;
    if (v != v0) {
        bool secondVerb = false;
        if (At(context, v0, 26) == '4') {
            Put(context, v0, 26, '`');
            Put(context, h, 26, '4');
        }
        if (At(context, h, 26) == '6') {
            Put(context, v0, 26, '`');
            secondVerb = In(At(context, h, 4), "mh");
        }
        v = v0 + (At(context, v0, 26) - 'a');
        if (v < v0 || v > h) {
            const FlexBounds &b = Tables().bounds;
            int found = 0;
            int wanted = secondVerb ? 2 : 1;
            for (int i = v0; i <= h && found == 0; ++i) {
                const SentenceItem *item = Item(context, i);
                bool verb = false;
                for (int j = 0; item != nullptr && j < feframework::kRecordPairs && !verb; ++j)
                    verb = item->paradigms[j] >= b.verbBase && item->paradigms[j] < b.verbEnd;
                if (verb && --wanted == 0)
                    found = i;
            }
            // A verb group without a dictionary verb (a literal translation): the group's
            // first verb item, else its first item.
            for (int i = v0; i <= h && found == 0; ++i)
                if (IsClass(context, i, "vige"))
                    found = i;
            v = found != 0 ? found : v0;
        }
    }
    for (int i = v; i <= h; ++i)
        if (GivesWord(context, i))
            return i;
    for (int i = v; i >= v0; --i)
        if (GivesWord(context, i))
            return i;
    return v0;
}

// The negative word that a letter code designates: its parts joined, its item emptied.
std::string TakeNegativeWord(TranslationContext &context, int w) {
    VariantTable table = Load(context, w);
    for (int z = 0; z < kParts && table.parts[z].paradigm != 0;)
        if (!JoinLiteralForward(table, z))
            ++z;
    if (table.parts[0].paradigm == 0)
        return "pas";
    char form[kTextLimit + 1] = {};
    BuildEnglishWordForm(context, table.parts[0].text, table.parts[0].paradigm,
                         table.parts[0].formCode, form, 0);
    SetItemTranslation(context, w, kLiteral, 0, "");
    return form;
}

// "ne" ... "pas" (or "plus", "non plus", a negative word) around the verb of group k.
void PlaceNegation(TranslationContext &context, int k) {
    const int h = HeadOf(context, k);
    const int v0 = ValueOf(context, k);
    const bool groupFour = IsClass(context, v0, "gvi") && At(context, v0, 26) == '4';
    if (!groupFour && !(IsClass(context, h, "gvi") && !In(At(context, h, 26), "0 ")))
        return;
    const int n = NegatedItem(context, v0, h);
    const char c = At(context, h, 26);
    std::string word = c == '3' ? "plus" : "pas";
    if (static_cast<unsigned char>(c) > 'A') {
        const int w = v0 + (c - 'a');
        if (Valid(context, w) && w != n)
            word = TakeNegativeWord(context, w);
    }
    VariantTable table = Load(context, n);
    for (int l = 0; l >= 0 && l < table.PartCount(); l = table.NextGroup(l)) {
        VariantTablePart &part = table.parts[l];
        if (part.text[0] == '@') {
            table.SetPartText(l, "ne", -1);
            part.paradigm = kLiteral;
            part.formCode = 0;
        } else {
            table.InsertPartText(l, "ne ", 0);
        }
        if (c != '1' && c != '4')
            table.InsertPart(l, word.c_str(), kLiteral, 0, true);
    }
    Store(context, n, table);
    if (c == '4')
        verbgroup::AppendPartToGroupsIf(context, h, "non plus", kLiteral, 0, 0);
    Put(context, v0, 26, ' ');
    Put(context, h, 26, ' ');
}

void FinishVerbGroup(TranslationContext &context, int k, int start) {
    const int h = HeadOf(context, k);
    const int v0 = ValueOf(context, k);
    const bool verbGroup = IsClass(context, v0, "vig");
    const int s = verbGroup && !HeadIsVerb(context, h) ? VerbBeforeHead(context, v0, h) : h;
    if (s != 0 && verbGroup) {
        MoveAdverbsBehindVerb(context, k, start, v0, s);
        SwitchAuxiliary(context, v0, s);
    }
    PlaceNegation(context, k);
}

// A pronoun with the insertion mark takes the preposition before it inside its text; two
// marks put the word between them first.
void JoinPronounAtMark(TranslationContext &context, int k) {
    const int h = HeadOf(context, k);
    const int p = k > 1 ? HeadOf(context, k - 1) : 0;
    if (IsClass(context, p, "p")) {
        VariantTable pronoun = Load(context, h);
        int marked = -1;
        int markedParts = 0;
        for (int z = 0; z < pronoun.PartCount(); ++z) {
            if (std::strchr(pronoun.parts[z].text, kInsertionMark) != nullptr) {
                marked = z;
                ++markedParts;
            }
        }
        VariantTable preposition = Load(context, p);
        if (markedParts == 1 && preposition.PartCount() == 1 &&
            preposition.parts[0].paradigm == kLiteral) {
            std::string text = pronoun.parts[marked].text;
            std::size_t cut = text.find(kInsertionMark);
            if (const std::size_t second = text.find(kInsertionMark, cut + 1);
                second != std::string::npos) {
                text[cut] = ' ';
                cut = second;
            }
            const std::string word = preposition.parts[0].text;
            if (word.size() + text.size() + 2 < static_cast<std::size_t>(kTextLimit)) {
                const std::string joined =
                    text.substr(0, cut) + " " + word + " " + text.substr(cut + 1);
                pronoun.SetPartText(marked, joined.c_str(), -1);
                preposition.SetPartText(0, "", -1);
                Store(context, h, pronoun);
                Store(context, p, preposition);
            }
        }
    }
    SentenceItem *item = Item(context, h);
    if (item == nullptr)
        return;
    std::string text = item->text;
    const std::size_t first = text.find(kInsertionMark);
    if (first == std::string::npos)
        return;
    const std::size_t second = text.find(kInsertionMark, first + 1);
    if (second == std::string::npos) {
        text[first] = ' ';
    } else {
        const std::string a = text.substr(0, first);
        const std::string b = text.substr(first + 1, second - first - 1);
        text = b + " " + a + text.substr(second + 1);
    }
    std::strncpy(item->text, text.c_str(), sizeof item->text - 1);
}

} // namespace

int IsCode5NotJ(TranslationContext &context, int i) {
    return At(context, i, 5) != 'j' ? 1 : 0;
}

void FinishClauseGroup(TranslationContext &context, int k) {
    const int h = HeadOf(context, k);
    if (!Valid(context, h))
        return;
    if (IsClass(context, h, "avzige"))
        for (int i = ClauseGroupStart(context, k); i <= h; ++i)
            for (const char mark : kConstructionMarks)
                FilterGroupsByMarker(context, 0, mark, i);
    if (IsClass(context, h, "s") && At(context, h, 4) == 'a' && HeadOf(context, k + 1) == h + 1 &&
        IsClass(context, h + 1, "a") && At(context, h + 1, 8) == 'c')
        SetItemTranslation(context, h, kLiteral, 0, "un peu");
    const int before = k > 1 ? HeadOf(context, k - 1) : 0;
    if (IsClass(context, h, "a") && !In(At(context, h, 8), "cs") && IsClass(context, before, "d") &&
        At(context, before, 5) == 'd')
        SelectMarkedGroup(context, before, '=', 1, nullptr);
    if (IsClass(context, h, "m"))
        JoinPronounAtMark(context, k);
}

void FinishClauseTransfer(TranslationContext &context, int start, int end) {
    if (context.sentenceItems == nullptr)
        return;
    ClearCapitalMarks(context, start);
    ForClauseGroups(context, end, [&](int k) { FinishClauseGroup(context, k); });
    for (int l = 1; l <= kClauseGroupCapacity; ++l) {
        const int h = HeadOf(context, l);
        if (h == 0 || h > end)
            break;
        if (IsClass(context, h, "d"))
            FilterGroupsByMarker(context, 0, '\x0F', h);
    }
    ForClauseGroups(context, end, [&](int k) {
        WayOfBeforeInfinitive(context, k, end);
        AgreeQuel(context, k, end);
        ArticleBeforeNonNoun(context, k, end);
        FinishVerbGroup(context, k, start);
    });
}

} // namespace efxlat
