#include "clause/noun_group_articles.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/variant_table.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <array>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kA1 = '\xA1';
constexpr char kC5 = '\xC5';
constexpr char kED = '\xED';
// The head's code positions kept at the head's place while an adjective run moves behind it.
constexpr int kSavedHeadCode = 30;
constexpr int kRestoredHeadCode = 27;
constexpr char kJoinBlank = '\x01';
// A literal part that begins with three joining blanks splits a translation whose parts after
// it belong behind the head noun.
constexpr char kSplitMark[] = "\x01\x01\x01";

bool TextIs(const TranslationContext &context, int i, const char *text) {
    return Valid(context, i) && std::strcmp(TextOf(context, i), text) == 0;
}

// The French verbs of liking, by their stems: what they take is meant in general, with the
// definite article («J'aime les chats.», «Je n'aime pas le café.»).
constexpr auto kAimer = platform::oem850("aim#");
constexpr auto kAdorer = platform::oem850("ador#");
constexpr auto kDetester = platform::oem850("détest#");
constexpr auto kPreferer = platform::oem850("préfér#");
constexpr const char *kVerbsOfLiking[] = {kAimer.data(), kAdorer.data(), kDetester.data(),
                                          kPreferer.data()};
// The conditional («aimerais»: "would like") asks for some, not for the thing in general.
constexpr std::int16_t kFirstConditionalForm = 24;
constexpr std::int16_t kLastConditionalForm = 28;

// The group a..b is the complement of a verb of liking right before it ("not" between them
// passed over), in a tense other than the conditional.
bool AfterAVerbOfLiking(TranslationContext &context, int a) {
    const int v = Cls(context, a - 1) == 'f' ? a - 2 : a - 1;
    if (v < 1 || !In(Cls(context, v), "vi"))
        return false;
    const SentenceItem *item = Item(context, v);
    if (item == nullptr || IsVerbParadigm(item->paradigms[0]) == 0 ||
        (item->formCodes[0] >= kFirstConditionalForm && item->formCodes[0] <= kLastConditionalForm))
        return false;
    for (const char *stem : kVerbsOfLiking)
        if (std::strcmp(item->text, stem) == 0)
            return true;
    return false;
}

// A noun of a profession (code positions 6 'p' and 8 'j'), alone or right behind its article
// a, after "be", or "be" and "not": French says the profession without an article («Mon frère
// est médecin.», «Il n'est pas médecin.», «Ils sont médecins.»).
bool IsProfessionAfterBe(const TranslationContext &context, int a, int b) {
    if ((b != a && b != a + 1) || At(context, b, 6) != 'p' || At(context, b, 8) != 'j')
        return false;
    const int v = Cls(context, a - 1) == 'f' ? a - 2 : a - 1;
    return v >= 1 && In(Cls(context, v), "vi") && At(context, v, 13) == 'r';
}

bool IsPlusOrMoins(const TranslationContext &context, int i) {
    return TextIs(context, i, "plus#") || TextIs(context, i, "moins#");
}

bool StartsWith(const TranslationContext &context, int i, const char *prefix) {
    return std::strncmp(TextOf(context, i), prefix, std::strlen(prefix)) == 0;
}

const char *DefiniteFor(char number, char gender) {
    if (number == 'm')
        return "les ";
    return gender == 'f' ? "la " : "le ";
}

bool IsLevelSubjectHead(const TranslationContext &context, int b) {
    const int g = Level(context, CurrentLevel(context)).subjectGroup;
    return g > 0 && HeadOf(context, g) == b;
}

// The article text with its closing blank made a joining blank, as a prefixed word ends.
std::string JoinedArticle(const std::string &article) {
    std::string text = article;
    if (!text.empty() && text.back() == ' ')
        text.back() = kJoinBlank;
    return text;
}

enum class Path { Definite, Choice, Indefinite, Done };

// The definite choice: the article of a head that takes the definite article, «de» before it
// for a partitive, none in a title or a clause without a verb.
void DefiniteChoice(TranslationContext &context, int a, int b, char gender, char number,
                    bool partitive, bool noArticle, std::string &T) {
    const char h9 = At(context, b, 9);
    const char h6 = At(context, b, 6);
    if (number == 'e') {
        if (h6 == '&' && h9 != 'd' && At(context, b, 5) != kC5) {
            T.clear();
            return;
        }
        if (h9 == 'r' && b == a && !AfterAVerbOfLiking(context, a)) {
            T = "de ";
            return;
        }
        if (!In(h9, "dN") && !partitive) {
            if (noArticle) {
                T.clear();
                return;
            }
            if (Cls(context, a - 1) == 'p' && At(context, a - 1, 4) == 'h' && h6 != 'g') {
                T.clear();
                return;
            }
        }
        const bool some = ((h9 == 'p' && b == a) || partitive) && !AfterAVerbOfLiking(context, a);
        T = some ? "de " : "";
        T += gender == 'f' ? "la " : "le ";
        return;
    }
    if (!In(h9, "UX") && At(context, b, 8) == 'g' && h6 == 'g') {
        T = "les ";
        return;
    }
    if (In(h9, "dN") || (Cls(context, a) == 'a' && At(context, a, 8) == 's') ||
        At(context, a, 9) == 't' || (Cls(context, a - 1) == 'j' && Sub(context, a - 1) == 'w') ||
        (Cls(context, b + 1) == 'p' && At(context, b + 1, 4) == 'h' && h6 != '&' && h9 != 'U')) {
        T = "les ";
        return;
    }
    if (noArticle) {
        T.clear();
        return;
    }
    if (h9 == 'r' && !AfterAVerbOfLiking(context, a)) {
        T = "de ";
        return;
    }
    const bool subject = IsLevelSubjectHead(context, b);
    if ((At(context, b, 5) == 'T' && subject) ||
        (Cls(context, b + 1) == 'j' && In(Sub(context, b + 1), "\xA1r")) ||
        At(context, b, 4) == 's') {
        T = "les ";
        return;
    }
    if (subject && h6 != '&') {
        T = "les ";
        for (int k = a; k < b; ++k)
            if (Cls(context, k) == 'a')
                T = "des ";
        return;
    }
    T = AfterAVerbOfLiking(context, a) ? "les " : "des ";
}

// Which way the definite path goes for first word a and head b; sets the partitive flag and
// the head's 'S' where it ends without an article.
Path DefinitePath(TranslationContext &context, int a, int b, bool &partitive) {
    const char f = Cls(context, a);
    if (f == 's' && At(context, a, 6) == 'u')
        return Path::Indefinite;
    if (f == 's' && At(context, a + 1, 173) == 'h' &&
        (a + 2 >= b || !In(Cls(context, a + 2), "sh") || At(context, a + 2, 9) == 't'))
        return Path::Choice;
    if (f == 't')
        return Path::Choice;
    bool stepE = false;
    if (At(context, a, 9) == 't' || !In(f, "sh"))
        stepE = true;
    else if (At(context, b, 9) == 'N' && At(context, a, 4) == 't')
        stepE = true;
    if (stepE) {
        const bool sNext = a < b - 1 && Cls(context, a + 1) == 's';
        const bool sAfter = a < b - 2 && Cls(context, a + 2) == 's';
        if (!sNext && !sAfter)
            return Path::Choice;
    }
    if (At(context, a, 4) == 'o' && At(context, b, 5) == 'D') {
        SetItemTranslation(context, a, kLiteral, 0, "@");
        partitive = true;
        return Path::Choice;
    }
    if (!In(At(context, b, 9), "dN"))
        Put(context, b, 9, 'S');
    return Path::Done;
}

} // namespace

void ChooseArticle(TranslationContext &context, int a, int b, char number, char gender,
                   std::string &T) {
    T.clear();
    if (!Valid(context, a) || !Valid(context, b) || a > b)
        return;
    const bool noArticle =
        (VerbCount(context) == 0 || context.titleFlag != 0) && At(context, b, 6) != 'g';
    const char f = Cls(context, a);
    // A degree word «so» before an adjective gives «si» in front of the adjective.
    if (f == 's' && At(context, a, 4) == 's' && At(context, a, 5) == 'b') {
        const int adjective = Cls(context, a + 1) == 'a'   ? a + 1
                              : Cls(context, a + 2) == 'a' ? a + 2
                                                           : 0;
        if (adjective != 0) {
            Put(context, a, 0, 'd');
            SetItemTranslation(context, a, kLiteral, 0, "");
            if (number == 'e')
                Put(context, b, 9, 'i');
            PrependWordToGroups(context, adjective, "si", kLiteral, 0);
        } else if (number == 'e') {
            Put(context, b, 9, 'i');
        } else {
            T = "de ";
        }
    }
    const char h9 = At(context, b, 9);
    if (h9 == 'X')
        return;
    if ((In(At(context, b, 5), "ma\xA1") || In(At(context, b, 12), "ma\xA1")) &&
        Cls(context, a) != 't')
        return;
    if (At(context, b, 6) == 'p' && At(context, b, 8) == 'g')
        return;
    if (a == b && IsProfessionAfterBe(context, a, b))
        return;
    const bool definite = (IsItemClassTE(context, a) == 0 && !In(At(context, b, 9), "Ui")) ||
                          At(context, b, 3) == 'm';
    Path path = Path::Indefinite;
    bool partitive = false;
    if (definite)
        path = DefinitePath(context, a, b, partitive);
    if (path == Path::Done)
        return;
    if (path == Path::Choice) {
        DefiniteChoice(context, a, b, gender, number, partitive, noArticle, T);
        return;
    }
    if (At(context, b, 5) == '&' && (TextIs(context, b, "mille#") || TextIs(context, b, "cent#"))) {
        T.clear();
        return;
    }
    if (IsProfessionAfterBe(context, a, b))
        return;
    if (At(context, b, 9) != 'r' && number != 'm')
        T = gender == 'f' ? "une " : "un ";
    else
        T = "de ";
}

namespace {

// The nouns of a compound after its first take their own article: a noun modifier, a noun of
// article kind 'N' or a proper noun ('P') that follows another noun gets the article its own
// letters ask for, behind the «de» that joins it to the noun before it. The group's letters
// become those of the last noun so looked at (the walk goes down the run), for the steps that
// follow.
void CompoundNounArticles(TranslationContext &context, int c, int W, int runStart, int lastNoun,
                          char &gender, char &number) {
    for (int n = lastNoun; n > runStart; --n) {
        if (n == W || n <= c || Cls(context, n - 1) != 'n')
            continue;
        if (At(context, n, 4) != 's' && At(context, n, 9) != 'N' && At(context, n, 5) != 'P')
            continue;
        SentenceItem *item = Item(context, n);
        if (item == nullptr)
            continue;
        feframework::VariantTable table = NewVariantTable();
        LoadVariantTable(table, *item);
        GetAgreementFeatures(context, n, &number, &gender, nullptr, nullptr, nullptr, 0);
        if (At(context, n, 5) == 'P')
            Put(context, n, 9, 'N');
        std::string text;
        ChooseArticle(context, At(context, n, 9) == 'N' ? n : c, n, number, gender, text);
        if (text.empty() || table.PartCount() == 0)
            continue;
        const char *first = table.parts[0].text;
        const int at = std::strncmp(first, "de\x01", 3) == 0 ? 3 : 0;
        if (table.InsertPartText(0, JoinedArticle(text).c_str(), at) != 0)
            table.Store(item->text, item->paradigms, item->formCodes);
    }
}

// The first member of a correlative pair before the group («à la fois» of "both ... and")
// goes with the adjective run that moves behind the head, when the second member lies in
// the group.
void MoveCorrelativeFirstMember(TranslationContext &context, int c, int e, int n) {
    int member = 0;
    if (At(context, c - 1, 196) == 'c')
        member = c - 1;
    else if (At(context, c - 2, 196) == 'c' && Cls(context, c - 1) == 'p')
        member = c - 2;
    if (!Valid(context, member) || e <= c ||
        FindNeighbourByFeature(context, c, 1, e - c, 0, 197, "e") == 0)
        return;
    std::string text = TextOf(context, member);
    text = text.substr(0, text.find_first_of("#&"));
    if (text.empty() || text == "@")
        return;
    text += kJoinBlank;
    verbgroup::PrefixGroupTexts(context, n, text.c_str(), 0);
    SetItemTranslation(context, member, kLiteral, 0, "");
}

} // namespace

void PlaceNounGroupArticle(TranslationContext &context, int c, int e, char gender, char number,
                           const std::string &article) {
    if (!Valid(context, c) || !Valid(context, e) || c > e)
        return;
    std::string A = article;
    // The capital mark of the clause's first word stays with the head when the adjective that
    // carries it moves.
    const int clauseFirst = context.clause.clauseStartItem + 1;
    const bool first =
        c == clauseFirst || (Cls(context, clauseFirst) == '"' && c == clauseFirst + 1);
    if (first && Cls(context, c) == 'a' && In(At(context, c, 29), "SL1") &&
        !In(At(context, e, 29), "SL1"))
        Put(context, c, 29, ' ');
    if (Cls(context, c) == 'd' && Sub(context, c) != '0' && c < e)
        ++c;
    // The word the article goes before: past determiners, quotes and the words that take no
    // article of their own.
    int W = c;
    while (W < e && (Cls(context, W) == 't' || Cls(context, W) == '"' ||
                     (Cls(context, W) == 's' && At(context, W, 4) == 't') ||
                     (number == 'm' && Cls(context, W) == 's' && At(context, W, 4) == 'e')))
        ++W;
    while (W < e && (TextIs(context, W, "@#") || Cls(context, W) == 'p'))
        ++W;

    // The last noun of the group and the run of nouns it ends; the walk starts before it.
    int lastNoun = 0;
    for (int k = e; k >= c; --k)
        if (Cls(context, k) == 'n') {
            lastNoun = k;
            break;
        }
    bool keep = false;
    bool placed = false;
    if (lastNoun != 0) {
        int runStart = lastNoun;
        while (runStart - 1 >= c && Cls(context, runStart - 1) == 'n')
            --runStart;
        CompoundNounArticles(context, c, W, runStart, lastNoun, gender, number);
        int E1 = e;
        int E2 = e;
        int R = 0;
        bool move = false;
        for (int n = runStart - 1; n >= W && n >= 1; --n) {
            // "the other two": the numeral goes before "other" and takes the article there.
            if (Cls(context, n) == 's' && At(context, n, 6) == 'o' && At(context, e, 9) == 'N' &&
                (n <= c || Cls(context, n - 1) != 'h')) {
                if (n + 1 <= e && Cls(context, n + 1) == 'h')
                    SwapItems(context, n, n + 1);
                PrefixItemText(context, n, DefiniteFor(number, gender));
                placed = true;
            }
            if (Cls(context, n) == 'a' && TextIs(context, n, "premi#") &&
                Cls(context, n + 1) == 'h' && n + 1 <= e)
                SwapItems(context, n, n + 1);
            if (In(At(context, n, 19), "u\xED"))
                PrependWordToGroups(context, n, "de", kLiteral, 0);
            if (R == 0 && In(Cls(context, n), "ae")) {
                R = n;
                move = false;
            }
            if (R == 0)
                continue;
            if (IsOtherAdjectiveOrParticiple(context, n) != 0 && !IsPlusOrMoins(context, n))
                move = true;
            const bool ends = n == W || n == 1 || !In(Cls(context, n - 1), "eacd,") ||
                              (In(Cls(context, n), "ae") && In(Cls(context, n - 1), "ae") &&
                               !IsPlusOrMoins(context, n - 1));
            if (!ends)
                continue;
            if (move || A.empty()) {
                for (int k = n; k <= R; ++k) {
                    if (Cls(context, k) != 'a' || At(context, k, 8) != 's')
                        continue;
                    PrefixItemText(context, k, DefiniteFor(number, gender));
                    if (IsAdjectiveKindBPQ(context, k) != 0 && k > c && A.empty())
                        move = true;
                }
            }
            if (!move) {
                keep = true;
                R = 0;
                continue;
            }
            if (Cls(context, R + 1) == 'c' && R + 1 < e) {
                if (TextOf(context, R + 1)[0] == ',' && Cls(context, R + 2) == 'c') {
                    SetItemTranslation(context, R + 1, kLiteral, 0, "");
                    SwapItems(context, R + 1, R + 2);
                }
                RotateItems(context, n, R, R + 1);
                ++R;
            }
            std::array<char, kSavedHeadCode> saved{};
            std::memcpy(saved.data(), Code(context, e), saved.size());
            MoveCorrelativeFirstMember(context, c, e, n);
            const int length = R - n + 1;
            if (Cls(context, R) == 'a' && At(context, R, 8) == 's') {
                RotateItems(context, n, R, E2);
                E1 -= length;
            } else if (!StartsWith(context, R, "de ") && !StartsWith(context, R, "du ") &&
                       !StartsWith(context, R, "d'")) {
                RotateItems(context, n, R, E1);
            } else {
                if (e == R + 2 && In(Cls(context, e - 1), ",c")) {
                    RotateItems(context, n, R, e - 1);
                    ++R;
                }
                RotateItems(context, n, R, e);
                E1 -= R - n + 1;
                E2 -= R - n + 1;
            }
            if (SentenceItem *head = Item(context, e))
                std::memcpy(head->code, saved.data(), kRestoredHeadCode);
            R = 0;
        }
    }
    if (keep && At(context, e, 3) == 'm' && Cls(context, e - 1) == 'a' && A == "des ")
        A = "de ";
    if (Cls(context, c) == 's' && At(context, c, 5) == 'a' && At(context, c, 6) == 'u') {
        for (int k = c + 1; k < e; ++k)
            if (Cls(context, k) == 'h' || (Cls(context, k) == 's' && At(context, k, 27) == 'h'))
                SwapItems(context, k - 1, k);
        A.clear();
    }
    if (!A.empty() && !placed)
        PrefixItemText(context, W, A.c_str());
    if (At(context, e, 11) == '+')
        PrefixItemText(context, W, "dont ");
    MoveTrailingPartsToHead(context, c, e);
}

void MoveTrailingPartsToHead(TranslationContext &context, int c, int e) {
    if (!Valid(context, c) || !Valid(context, e) || c > e)
        return;
    SentenceItem *head = Item(context, e);
    for (int x = c; x <= e; ++x) {
        if (At(context, x, 6) != 'p' || At(context, x, 8) != 'p')
            continue;
        SentenceItem *item = Item(context, x);
        if (item == nullptr || head == nullptr)
            continue;
        const bool own = x == e;
        feframework::VariantTable parts = NewVariantTable();
        feframework::VariantTable target = NewVariantTable();
        LoadVariantTable(parts, *item);
        if (!own)
            LoadVariantTable(target, *head);
        feframework::VariantTable &into = own ? parts : target;
        bool split = false;
        bool passMark = false;
        char headMark = ' ';
        char ownMark = ' ';
        for (int k = 0; k < parts.PartCount() && k < feframework::kVariantTableParts;) {
            const feframework::VariantTablePart &part = parts.parts[k];
            if (split) {
                const std::string text = part.text;
                const std::int16_t paradigm = part.paradigm;
                const std::int16_t slot = part.formCode;
                if (into.InsertAfterGroup(0, text.c_str(), paradigm, slot) == 0)
                    break;
                parts.RemovePart(k);
                continue;
            }
            if (part.paradigm != kLiteral || part.formCode != 0 ||
                std::strncmp(part.text, kSplitMark, 3) != 0) {
                ++k;
                continue;
            }
            // The capital mark goes with the words that now begin the head's text.
            const char passed = part.text[3];
            const char mark = own ? passed : At(context, e, 29);
            if (At(context, x, 29) != ' ' && mark == ' ' && k + 1 < parts.PartCount()) {
                parts.InsertPartText(k + 1, "\x01", 0);
                if (!own) {
                    passMark = true;
                    headMark = At(context, x, 29);
                    ownMark = passed == '\0' ? ' ' : passed;
                }
            }
            parts.RemovePart(k);
            split = true;
            if (own)
                break;
        }
        if (!split)
            continue;
        // Both texts are written, or neither: a head too long for the moved parts keeps the
        // split translation as it was.
        SentenceItem movedFrom = *item;
        SentenceItem movedTo = *head;
        if (parts.Store(movedFrom.text, movedFrom.paradigms, movedFrom.formCodes) == 0 ||
            (!own && target.Store(movedTo.text, movedTo.paradigms, movedTo.formCodes) == 0))
            continue;
        *item = movedFrom;
        if (!own)
            *head = movedTo;
        if (passMark) {
            Put(context, e, 29, headMark);
            Put(context, x, 29, ownMark);
        }
    }
}

} // namespace efxlat
