#include "clause/clitics.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/surface/french_surface.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/variant_table.h"
#include "lexical/dictionary_access.h"
#include "platform/oem_literal.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <array>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr int kFlagSecond = 1;
constexpr int kFlagNoAgreement = 2;
// A verb form's slot with the flag of its pronominal reading.
constexpr int kPronominalLow = 1001;
constexpr int kPronominalHigh = 15000;
constexpr std::size_t kTextLimit = feframework::kText86;

int VerbBaseParadigm() {
    return verbgroup::VerbBase();
}
int Etre() {
    return VerbBaseParadigm() + 100;
}
int Avoir() {
    return VerbBaseParadigm() + 101;
}

bool IsPronoun(const TranslationContext &context, int i) {
    return Valid(context, i) && Cls(context, i) == 'm';
}

bool HasPronominalSlot(const TranslationContext &context, int i) {
    return FindSlotInRange(context, i, kPronominalLow, kPronominalHigh, nullptr) != 0;
}

// An affirmative imperative: the level opens with its verb and the head is a finite verb.
bool IsImperative(const TranslationContext &context, int H) {
    return Level(context, CurrentLevel(context)).linkKind == 'v' && Cls(context, H) == 'v';
}

// A negated imperative: its head carries the negation mark '2' at 26, or its verb group holds
// the negation word before the head ("Do not eat it!", «Ne le mangez pas!»), which the
// do-support leaves without that mark.
bool NegatedImperative(const TranslationContext &context, int g) {
    const int H = HeadOf(context, g);
    if (At(context, H, 26) == '2')
        return true;
    for (int k = ValueOf(context, g); k >= 1 && k < H; ++k)
        if (Valid(context, k) && Cls(context, k) == 'f')
            return true;
    return false;
}

int LastClauseGroup(const TranslationContext &context) {
    return GroupCount(context);
}

// The item goes silent: a literal empty word.
void Silence(TranslationContext &context, int i) {
    SetItemTranslation(context, i, kLiteral, 0, "@");
}

void ClearPending(TransferState &t) {
    t.objectGroup = 0;
    t.secondObjectGroup = 0;
    t.objectCaseLetter = '0';
}

// The item's text and pairs as a variant table; false for an item outside the chunk.
bool Load(TranslationContext &context, int i, feframework::VariantTable &table) {
    const SentenceItem *item = Item(context, i);
    if (item == nullptr)
        return false;
    table = NewVariantTable();
    LoadVariantTable(table, *item);
    return true;
}

void StoreBack(TranslationContext &context, int i, const feframework::VariantTable &table) {
    if (SentenceItem *item = Item(context, i))
        table.Store(item->text, item->paradigms, item->formCodes);
}

// The first paradigm of each group of item i that is avoir becomes être.
void GroupsTakeEtre(TranslationContext &context, int i) {
    feframework::VariantTable table;
    if (!Load(context, i, table))
        return;
    bool changed = false;
    for (int k = 0; k >= 0 && k < table.PartCount(); k = table.NextGroup(k)) {
        if (table.parts[k].paradigm == Avoir()) {
            table.parts[k].paradigm = static_cast<std::int16_t>(Etre());
            changed = true;
        }
    }
    if (changed)
        StoreBack(context, i, table);
}

// A pronominal verb form: the first auxiliary of the verb group that is avoir alone becomes
// être; failing that, the first group beginning with avoir that holds a pronominal slot.
void AuxiliaryTakesEtre(TranslationContext &context, int g) {
    const int from = ValueOf(context, g);
    const int H = HeadOf(context, g);
    for (int k = from; k <= H; ++k) {
        SentenceItem *item = Item(context, k);
        if (item != nullptr && item->paradigms[0] == Avoir() && item->paradigms[1] == 0) {
            item->paradigms[0] = static_cast<std::int16_t>(Etre());
            return;
        }
    }
    for (int k = from; k <= H; ++k) {
        feframework::VariantTable table;
        if (!Load(context, k, table))
            continue;
        for (int s = 0; s >= 0 && s < table.PartCount(); s = table.NextGroup(s)) {
            if (table.parts[s].paradigm != Avoir())
                continue;
            const int end = table.GroupLastPart(s);
            bool flagged = false;
            for (int p = s; p <= end && p < table.PartCount(); ++p)
                flagged = flagged || table.parts[p].formCode > verbgroup::kSlotFlag;
            if (!flagged)
                continue;
            table.parts[s].paradigm = static_cast<std::int16_t>(Etre());
            StoreBack(context, k, table);
            return;
        }
    }
}

// The words a verb's own translation may begin with, after which the clitic goes.
constexpr auto kA = platform::oem850("à");
constexpr const char *kLeadingWords[] = {"en", "de", "pour", kA.data()};

// Puts the clitic text into one group whose first part is part k of the table: right after a
// leading "en", "de", "pour" or «à» of a verb group that is its head alone, else in front.
void PutIntoGroup(feframework::VariantTable &table, int k, const std::string &text, bool alone) {
    if (text.empty())
        return;
    char *part = table.parts[k].text;
    if (alone) {
        for (const char *word : kLeadingWords) {
            const std::size_t n = std::strlen(word);
            if (std::strncmp(part, word, n) != 0)
                continue;
            const char next = part[n];
            if (next == ' ' || next == '\x01' || next == '\x02') {
                table.InsertPartText(k, text.c_str(), static_cast<int>(n + 1));
                return;
            }
            if (next == '\0') {
                const std::string tail = " " + text.substr(0, text.size() - 1);
                table.InsertPartText(k, tail.c_str(), static_cast<int>(n));
                return;
            }
        }
    }
    table.InsertPartText(k, text.c_str(), 0);
}

bool IsAuxiliaryParadigm(std::int16_t paradigm) {
    return paradigm == Etre() || paradigm == Avoir();
}

// The clitics go into the verb head H itself. A pronominal form whose group is not the
// pronominal reading (no flagged slot, or a simple form without an auxiliary) takes only the
// second clitic. Returns the item whose auxiliary is être (0 none).
int PlaceIntoHead(TranslationContext &context, int g, const std::string &whole,
                  const std::string &secondOnly, bool reflexive) {
    const int H = HeadOf(context, g);
    const int from = ValueOf(context, g);
    feframework::VariantTable table;
    if (!Load(context, H, table))
        return 0;
    bool auxiliaryBefore = false;
    for (int k = from; k < H; ++k)
        if (const SentenceItem *item = Item(context, k))
            for (int p = 0; p < feframework::kRecordPairs && item->paradigms[p] != 0; ++p)
                auxiliaryBefore = auxiliaryBefore || IsAuxiliaryParadigm(item->paradigms[p]);
    const bool pronominal = HasPronominalSlot(context, H) && !reflexive;
    int starts[feframework::kVariantTableParts];
    int n = 0;
    for (int k = 0; k >= 0 && k < table.PartCount() && n < feframework::kVariantTableParts;
         k = table.NextGroup(k))
        starts[n++] = k;
    for (int s = n - 1; s >= 0; --s) {
        const int k = starts[s];
        const int end = table.GroupLastPart(k);
        bool flagged = false;
        bool auxiliary = auxiliaryBefore;
        for (int p = k; p <= end && p < table.PartCount(); ++p) {
            flagged = flagged || table.parts[p].formCode > verbgroup::kSlotFlag;
            auxiliary = auxiliary || IsAuxiliaryParadigm(table.parts[p].paradigm);
        }
        const std::int16_t lastSlot =
            end >= 0 && end < table.PartCount() ? table.parts[end].formCode : 0;
        bool takesWhole = true;
        if (pronominal)
            takesWhole = flagged && (auxiliary || (lastSlot != 36 && lastSlot != 1036));
        PutIntoGroup(table, k, takesWhole ? whole : secondOnly, from == H);
    }
    StoreBack(context, H, table);
    if (reflexive && At(context, H, 6) != 'h')
        GroupsTakeEtre(context, H);
    const SentenceItem *head = Item(context, H);
    return head != nullptr && head->paradigms[0] == Etre() ? H : 0;
}

// The clitics go before the first verb word of the group before its head (an auxiliary).
int PlaceBeforeAuxiliary(TranslationContext &context, int g, const std::string &whole,
                         const std::string &secondOnly, bool reflexive) {
    const int H = HeadOf(context, g);
    bool passOne = In(At(context, H, 4), "mh");
    for (int k = ValueOf(context, g); k <= H; ++k) {
        SentenceItem *item = Item(context, k);
        if (item == nullptr || IsVerbParadigm(item->paradigms[0]) == 0 || At(context, k, 11) == 'i')
            continue;
        if (passOne && k < H) {
            passOne = false;
            continue;
        }
        if (HasPronominalSlot(context, H) && !reflexive && k == H) {
            verbgroup::PrefixGroupTexts(context, k, whole.c_str(), 1);
            verbgroup::PrefixGroupTexts(context, k, secondOnly.c_str(), 2);
        } else {
            verbgroup::PrefixGroupTexts(context, k, whole.c_str(), 0);
        }
        if (reflexive)
            for (int p = 0; p < feframework::kRecordPairs && item->paradigms[p] != 0; ++p)
                if (item->paradigms[p] == Avoir())
                    item->paradigms[p] = static_cast<std::int16_t>(Etre());
        return item->paradigms[0] == Etre() ? k : 0;
    }
    return 0;
}

// Joins the imperative's clitics with hyphens and puts them after the verb's last verb part.
void AppendImperativeClitics(TranslationContext &context, int H, const std::string &text) {
    feframework::VariantTable table;
    if (!Load(context, H, table))
        return;
    int after = -1;
    for (int k = 0; k < table.PartCount(); ++k)
        if (IsVerbParadigm(table.parts[k].paradigm) != 0)
            after = k;
    if (after < 0)
        after = table.PartCount() - 1;
    if (after < 0)
        table.InsertAfterGroup(0, text.c_str(), kLiteral, 0);
    else
        table.InsertPart(after, text.c_str(), kLiteral, 0, true);
    StoreBack(context, H, table);
}

// The participles of the verb head agree with the object that now stands before the verb, or
// with the subject of a verb whose auxiliary became être.
void AgreeParticiple(TranslationContext &context, int g, int E, int F) {
    TransferState &t = context.transfer;
    const SubClauseLevel &level = Current(context);
    const int H = HeadOf(context, g);
    const int o = t.objectGroup;
    const bool object = o != 0 && o != level.subjectGroup &&
                        std::strcmp(TextOf(context, HeadOf(context, o)), "@#") == 0;
    const int N = object ? o : level.subjectGroup;
    if (N == 0 || !(object || E != 0) || !In(t.objectCaseLetter, "0a") ||
        (F & kFlagNoAgreement) != 0)
        return;
    char gender = At(context, H, 162);
    char number = At(context, H, 164);
    if (object) {
        // The object's own word is gone with its clitic; its gender letter still tells a
        // feminine pronoun.
        const int X = HeadOf(context, o);
        char person = '3';
        GetAgreementFeatures(context, X, &number, &gender, &person, nullptr, nullptr, 0);
        if (At(context, X, 10) == 'f')
            gender = 'f';
    }
    SentenceItem *item = Item(context, H);
    if (item == nullptr)
        return;
    const std::int16_t slot =
        static_cast<std::int16_t>(36 + (gender == 'f' ? 2 : 0) + (number == 'm' ? 1 : 0));
    for (int p = 0; p < feframework::kRecordPairs && item->paradigms[p] != 0; ++p)
        if (item->formCodes[p] == 36 || item->formCodes[p] == 1036)
            item->formCodes[p] = slot;
}

// Whether the placement may go on: the verb is not a special construction and its object
// does not belong to a clause that follows. The copula's mark 'r' at 13 keeps its complements
// after it («c'est lui»), and a verb group marked 'i' at 18 takes a bare object as a clitic
// only in its pronominal reading or after an empty preposition. A group of do-support (24
// 'd') carries both letters from the network's end of do-support and the verb it made finite
// after "do"; it is a finite verb, whose objects are clitics like any other's («il ne les
// voit pas», «les voyez-vous ?»).
bool PlacementAllowed(TranslationContext &context, int H) {
    const TransferState &t = context.transfer;
    const int o = t.objectGroup;
    if (o != 0) {
        const int j = FindNeighbourByFeature(context, HeadOf(context, o), 1, 20, 0, 1, "j");
        if (j != 0 && j > H)
            return false;
    }
    const bool doSupport = At(context, H, 24) == 'd';
    // The infinitive after its particle carries the same letter; its object pronouns go
    // before it («Il est venu me voir.»).
    const bool particleInfinitive = Cls(context, H) == 'i' && At(context, H, 18) == 't';
    if ((At(context, H, 13) == 'r' && !doSupport && !particleInfinitive) ||
        !In(At(context, H, 194), "0 "))
        return false;
    if (std::strcmp(TextOf(context, H), "@#") == 0)
        return false;
    if (o != 0 && !doSupport && At(context, H, 18) == 'i' && t.objectCaseLetter == '0' &&
        In(At(context, H, 5), "a0")) {
        const int before = HeadOf(context, o) - 1;
        const bool emptyPreposition =
            Cls(context, before) == 'p' && std::strcmp(TextOf(context, before), "@#") == 0;
        if (!emptyPreposition && !HasPronominalSlot(context, H))
            return false;
    }
    return true;
}

// The place of a clitic in the French order: before the verb the first and second persons and
// the reflexive come first, then «le», «la», «les», then «lui», «leur», then «y», then «en»
// («il me le donne», «il le leur donne»); after an affirmative imperative the direct object
// comes first («donnez-le-moi»). 0 for a text of no rank.
struct CliticRank {
    const char *text;
    int beforeVerb;
    int afterImperative;
};
constexpr CliticRank kCliticRanks[] = {
    {"me", 1, 0},  {"te", 1, 0},  {"se", 1, 0},  {"nous", 1, 2}, {"vous", 1, 2},
    {"le", 2, 1},  {"la", 2, 1},  {"les", 2, 1}, {"lui", 3, 2},  {"leur", 3, 2},
    {"moi", 0, 2}, {"toi", 0, 2}, {"y", 4, 3},   {"en", 5, 4},
};

int RankOf(const std::string &text, bool imperative) {
    for (const CliticRank &r : kCliticRanks)
        if (text == r.text)
            return imperative ? r.afterImperative : r.beforeVerb;
    return 0;
}

// Whether the second clitic goes first. The rule flags ask for it by the objects' numbers
// alone, which misorders pairs such as «le» and «leur» or «les» and «nous»; two clitics of
// known rank take the French order, the flag decides the rest.
bool SecondCliticFirst(const std::string &c1, const std::string &c2, int flags, bool imperative) {
    const int r1 = RankOf(c1, imperative);
    const int r2 = RankOf(c2, imperative);
    if (r1 != 0 && r2 != 0 && r1 != r2)
        return r2 < r1;
    return (flags & kFlagSecond) != 0;
}

struct Clitics {
    std::string c1;
    std::string c2;
    int flags = 0;
    bool reflexive = false;
    // The objects' own clitics, to tell which stayed without one.
    bool first = false;
    bool second = false;
};

void Ask(TranslationContext &context, int g, Clitics &c) {
    const TransferState &t = context.transfer;
    c.flags |= ObjectCliticText(context, g, '2', t.objectGroup, c.c1);
    if (t.secondObjectGroup != 0)
        c.flags |= ObjectCliticText(context, g, '2', t.secondObjectGroup, c.c2);
    c.first = !c.c1.empty();
    c.second = !c.c2.empty();
}

// The imperative of a verb that is not pronominal: the clitics after the verb, or, for a
// reflexive third-person object, the object's own text. A reflexive object of the first or
// second person ("Wash yourself!") is a clitic after the verb as well («Lavez-vous!»): its
// stressed word would stand apart from the verb («Lavez vous!»). True when the placement
// ends here.
bool ImperativeObjects(TranslationContext &context, int g, Clitics &c) {
    TransferState &t = context.transfer;
    const int H = HeadOf(context, g);
    const int x = HeadOf(context, t.objectGroup);
    if (At(context, x, 6) == 'r' && In(t.objectCaseLetter, "a0")) {
        const bool third = At(context, x, 4) == '3';
        const std::string text = "-" + ReflexivePronounText(context, x, g);
        if (third) {
            SetItemTranslation(context, x, kLiteral, 0, text.c_str());
            return false;
        }
        Silence(context, x);
        AppendImperativeClitics(context, H, text);
        return true;
    }
    Ask(context, g, c);
    if (c.c1.empty()) {
        c.c1 = c.c2;
        c.c2.clear();
    }
    if (c.c1.empty()) {
        Ask(context, g, c);
        return false;
    }
    std::string joined = c.c2.empty()                                   ? c.c1
                         : SecondCliticFirst(c.c1, c.c2, c.flags, true) ? c.c2 + "-" + c.c1
                                                                        : c.c1 + "-" + c.c2;
    AppendImperativeClitics(context, H, "-" + joined);
    return true;
}

// The pronominal reading of a verb form: the reflexive pronoun of its subject (or the
// hyphenated «vous» of an imperative) and the object's clitic.
void PronominalVerb(TranslationContext &context, int g, Clitics &c) {
    TransferState &t = context.transfer;
    const SubClauseLevel &level = Current(context);
    const int H = HeadOf(context, g);
    const int o = t.objectGroup;
    if (IsImperative(context, H)) {
        if (NegatedImperative(context, g)) {
            c.c1 = "vous";
            if (o != 0)
                c.flags |= ObjectCliticText(context, g, '2', o, c.c2);
            c.first = !c.c2.empty();
            return;
        }
        std::string object;
        if (o != 0)
            c.flags |= ObjectCliticText(context, g, '2', o, object);
        c.first = !object.empty();
        const std::string own = object.empty() ? "-vous" : "-vous-" + object;
        verbgroup::AppendPartToGroupsIf(context, H, own.c_str(), kLiteral, 0, 1);
        if (!object.empty())
            verbgroup::AppendPartToGroupsIf(context, H, ("-" + object).c_str(), kLiteral, 0, 2);
        c.c1.clear();
        c.c2.clear();
        return;
    }
    const int subject = HeadOf(context, level.subjectGroup);
    if (level.subjectGroup != 0 && IsPronoun(context, subject))
        c.c1 = ReflexivePronounText(context, subject, g);
    else
        c.c1 = level.linkKind == 'v' ? "vous" : "se";
    if (o != 0) {
        c.flags |= ObjectOrReflexiveClitic(context, Code(context, H), o, c.c2, g);
        c.first = !c.c2.empty();
    }
    if (!(In(At(context, H, 4), "hm") && !In(At(context, ValueOf(context, g), 8), "ic")))
        AuxiliaryTakesEtre(context, g);
}

// The items the clitic texts are taken from, kept so that a verb text that has no room for
// them loses nothing.
class ObjectItems {
public:
    ObjectItems(TranslationContext &context, const TransferState &t) : context_(context) {
        for (const int o : {t.objectGroup, t.secondObjectGroup})
            for (const int k : {HeadOf(context, o), HeadOf(context, o - 1)})
                if (o != 0 && Valid(context, k) && count_ < kKept)
                    kept_[count_++] = {k, *Item(context, k)};
    }
    void Restore() {
        for (int n = 0; n < count_; ++n)
            if (SentenceItem *item = Item(context_, kept_[n].index))
                *item = kept_[n].item;
    }

private:
    static constexpr int kKept = 4;
    struct Kept {
        int index = 0;
        SentenceItem item{};
    };
    TranslationContext &context_;
    std::array<Kept, kKept> kept_{};
    int count_ = 0;
};

void PlaceRecorded(TranslationContext &context, int g) {
    TransferState &t = context.transfer;
    const int H = HeadOf(context, g);
    const int x1 = HeadOf(context, t.objectGroup);
    ObjectItems objects(context, t);
    Clitics c;
    bool straightToObjects = false;
    if (t.objectGroup != 0 && t.secondObjectGroup == 0 && IsPronoun(context, x1) &&
        At(context, x1, 6) == 'k' && t.objectCaseLetter != '0') {
        straightToObjects = true;
    } else if (t.objectGroup != 0 && t.secondObjectGroup != 0 && t.objectCaseLetter != '0' &&
               IsPronoun(context, HeadOf(context, t.secondObjectGroup)) &&
               At(context, HeadOf(context, t.secondObjectGroup), 6) == 'k') {
        t.secondObjectGroup = 0;
        t.objectCaseLetter = '0';
    }
    const bool reflexiveObject = t.objectGroup != 0 && In(At(context, x1, 6), "rk");
    const bool pronominal = !straightToObjects && At(context, H, 5) != 'a' &&
                            HasPronominalSlot(context, H) && !reflexiveObject;
    if (pronominal) {
        PronominalVerb(context, g, c);
    } else if (t.objectGroup != 0) {
        if (IsImperative(context, H) && !NegatedImperative(context, g)) {
            if (ImperativeObjects(context, g, c)) {
                ClearPending(t);
                return;
            }
        } else {
            c.reflexive = reflexiveObject;
            c.flags |= ObjectOrReflexiveClitic(context, Code(context, H), t.objectGroup, c.c1, g);
            if (t.secondObjectGroup != 0)
                c.flags |= ObjectOrReflexiveClitic(context, Code(context, H), t.secondObjectGroup,
                                                   c.c2, g);
            c.first = !c.c1.empty();
            c.second = !c.c2.empty();
        }
    }
    // An object that kept its own word takes its stressed form.
    const auto stressed = [&](int o, bool placed) {
        const int x = HeadOf(context, o);
        if (o != 0 && !placed && At(context, x, 6) == 'p')
            if (SentenceItem *item = Item(context, x))
                item->formCodes[0] = kStressedSlot;
    };
    stressed(t.objectGroup, c.first);
    stressed(t.secondObjectGroup, c.second);
    if (c.c1.empty()) {
        c.c1 = c.c2;
        c.c2.clear();
    }
    int E = 0;
    if (!c.c1.empty()) {
        if (!c.c2.empty() && SecondCliticFirst(c.c1, c.c2, c.flags, false))
            std::swap(c.c1, c.c2);
        const std::string whole = c.c1 + " " + (c.c2.empty() ? "" : c.c2 + " ");
        const std::string secondOnly = c.c2.empty() ? "" : c.c2 + " ";
        int verb = 0;
        for (int k = ValueOf(context, g); k <= H && verb == 0; ++k) {
            const SentenceItem *item = Item(context, k);
            if (item != nullptr && HasEmptyTranslation(context, k) == 0 &&
                (item->paradigms[0] >= VerbBaseParadigm() || item->paradigms[1] != 0))
                verb = k;
        }
        const auto texts = [&] {
            std::string all;
            for (int k = ValueOf(context, g); k <= H; ++k)
                all += std::string(TextOf(context, k)) + '|';
            return all;
        };
        const std::string before = texts();
        if (verb == H)
            E = PlaceIntoHead(context, g, whole, secondOnly, c.reflexive);
        else
            E = PlaceBeforeAuxiliary(context, g, whole, secondOnly, c.reflexive);
        if (texts() == before) {
            // No verb text had room for the clitics: the pronouns keep their own words.
            objects.Restore();
            ClearPending(t);
            return;
        }
    }
    AgreeParticiple(context, g, E, c.flags);
    ClearPending(t);
}

} // namespace

void GroupLinkAt(TranslationContext &context, int g, std::int16_t *group, int position, int write) {
    const int H = HeadOf(context, g);
    if (group == nullptr)
        return;
    if (write != 0) {
        const int offset = *group - g;
        const int link = '1' + offset;
        Put(context, H, position,
            *group > g && offset > 0 && link <= kHighestLinkCharacter ? static_cast<char>(link)
                                                                      : '0');
        return;
    }
    const int c = static_cast<unsigned char>(At(context, H, position));
    const int target = g + (c - '1');
    *group = static_cast<std::int16_t>(
        c > '1' && target >= 1 && target <= LastClauseGroup(context) ? target : 0);
}

void PlaceClitics(TranslationContext &context, int g, int mode) {
    TransferState &t = context.transfer;
    const int H = HeadOf(context, g);
    if (mode == 0) {
        if (Valid(context, H)) {
            Put(context, H, kCliticCasePosition, t.objectCaseLetter);
            GroupLinkAt(context, g, &t.objectGroup, kObjectLinkPosition, 1);
            GroupLinkAt(context, g, &t.secondObjectGroup, kSecondObjectLinkPosition, 1);
            Put(context, H, kCliticPendingPosition, '+');
        }
        ClearPending(t);
        return;
    }
    if (!Valid(context, H) || At(context, H, kCliticPendingPosition) != '+')
        return;
    t.objectCaseLetter = At(context, H, kCliticCasePosition);
    GroupLinkAt(context, g, &t.objectGroup, kObjectLinkPosition, 0);
    GroupLinkAt(context, g, &t.secondObjectGroup, kSecondObjectLinkPosition, 0);
    Put(context, H, kCliticPendingPosition, '0');
    if (!PlacementAllowed(context, H)) {
        ClearPending(t);
        return;
    }
    PlaceRecorded(context, g);
}

std::string ReflexivePronounText(TranslationContext &context, int item, int g) {
    const char *code = Code(context, item);
    const char *text = "se";
    if (code[6] == 'r') {
        const char person = code[4];
        if (code[3] == 'm')
            text = person == '1' ? "nous" : person == '2' ? "vous" : "se";
        else
            text = person == '1' ? "me" : person == '2' ? "vous" : "se";
    } else {
        const SubClauseLevel &level = Current(context);
        const int before = HeadOf(context, g - 1);
        int X = 0;
        if (g > 1 && Sub(context, before) == 'e' && IsPronoun(context, before))
            X = before;
        else if (level.subjectGroup != 0)
            X = HeadOf(context, level.subjectGroup);
        if (X != 0 && IsPronoun(context, X)) {
            const char person = At(context, X, 4);
            if (At(context, X, 159) == 't')
                text = "te";
            else if (At(context, X, 3) == 'm')
                text = person == '1' ? "nous" : person == '2' ? "vous" : "se";
            else
                text = person == '1' ? "me" : "se";
        }
    }
    Put(context, item, 6, 'p');
    return text;
}

std::string TakeObjectPronounText(TranslationContext &context, int i, int slot) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr)
        return {};
    int index = 0;
    std::string text = item->text;
    if (item->paradigms[0] == kLiteral && item->paradigms[1] != 0) {
        index = 1;
        const std::size_t amp = text.find('&');
        text = amp == std::string::npos ? std::string("#") : text.substr(amp + 1);
    }
    if (index + 1 < feframework::kRecordPairs && item->paradigms[index + 1] != 0)
        return {};
    const std::int16_t s = slot == -1 ? item->formCodes[index] : static_cast<std::int16_t>(slot);
    std::string out;
    if (text == "en#") {
        out = "en";
    } else {
        std::int16_t paradigm = item->paradigms[index];
        if (text == "cela#") {
            text = "#";
            paradigm = static_cast<std::int16_t>(VerbBaseParadigm() + 192);
        }
        if (const std::size_t hash = text.find('#'); hash != std::string::npos)
            text.resize(hash);
        if (!text.empty() && text[0] == '@')
            text.clear();
        char form[kTextLimit + 1] = {};
        if (paradigm != kLiteral)
            GetFlexText(context, form, sizeof form, paradigm, s);
        out = text + form;
    }
    Silence(context, i);
    if (out.size() > kTextLimit)
        out.resize(kTextLimit);
    return out;
}

int ObjectCliticText(TranslationContext &context, int g, char mode, int o, std::string &out) {
    TransferState &t = context.transfer;
    const int X = HeadOf(context, o);
    const int V = HeadOf(context, g);
    const int P = HeadOf(context, o - 1);
    if (mode == ' ') {
        if (SentenceItem *item = Item(context, X))
            item->formCodes[0] = kStressedSlot;
        return 0;
    }
    if (o < 1 || !IsPronoun(context, X) ||
        !(At(context, X, 6) == 'p' || At(context, X, 192) == 'c'))
        return 0;
    const int second = t.secondObjectGroup;
    const bool subject = IsMarkerHSubject(context, X) != 0;
    const bool alone = second == 0 || o == second;
    enum class Road { A, B, C, D, None };
    Road road = Road::None;
    switch (t.objectCaseLetter) {
    case 'a':
        if (second == 0)
            road = subject ? Road::A : Road::B;
        else
            road = subject && alone ? Road::A : !subject && alone ? Road::B : Road::D;
        break;
    case '0':
        road = (second != 0 || At(context, V, 15) == 'f') && subject ? Road::A : Road::D;
        break;
    default:
        if (subject)
            road = o == t.objectGroup && !alone ? Road::D : Road::None;
        else if (!alone)
            road = Road::D;
        else if (t.objectCaseLetter == 'd') {
            out = "en";
            Silence(context, X);
            road = Road::C;
        } else if (t.objectCaseLetter == 'e') {
            road = Road::B;
        }
        break;
    }
    int result = 0;
    const bool imperative = IsImperative(context, V) && !NegatedImperative(context, g);
    switch (road) {
    case Road::None:
        return 0;
    case Road::D:
        out = TakeObjectPronounText(
            context, X, At(context, X, 4) == '1' && imperative ? kStressedSlot : kDirectObjectSlot);
        return 0;
    case Road::A: {
        const SentenceItem *verb = Item(context, V);
        if (verb == nullptr || verb->formCodes[0] > 1000 || verb->formCodes[1] > 1000)
            return 0;
        const int x1 = HeadOf(context, t.objectGroup);
        const int x2 = HeadOf(context, second);
        if (second == 0)
            result = kFlagNoAgreement;
        else if ((o == t.objectGroup && At(context, x1, 3) == At(context, x2, 3)) ||
                 (o == second && At(context, x1, 3) != At(context, x2, 3) &&
                  (Current(context).linkKind != 'v' || !In(At(context, V, 26), "0 "))))
            result = kFlagSecond;
        const int next = t.objectGroup + 1;
        const int last =
            Current(context).lastGroup != 0 ? Current(context).lastGroup : LastClauseGroup(context);
        const bool followed = next <= last && In(GCls(context, next), "nj");
        std::int16_t slot = kIndirectObjectSlot;
        if (!((second != 0 || followed) && At(context, X, 4) != '1') && imperative)
            slot = kStressedSlot;
        out = TakeObjectPronounText(context, X, slot);
        if (out.size() >= 2 && out[0] == static_cast<char>(kA[0]) && out[1] == ' ')
            out.erase(0, 2);
        break;
    }
    case Road::B:
        if (At(context, HeadOf(context, Current(context).subjectGroup), 13) == '-') {
            SetItemTranslation(context, X, kLiteral, 0, "ici");
        } else {
            out = "y";
            Silence(context, X);
        }
        break;
    case Road::C:
        break;
    }
    if (Cls(context, P) == 'p')
        Silence(context, P);
    return result;
}

int ObjectOrReflexiveClitic(TranslationContext &context, const char *verbCode, int o,
                            std::string &out, int g) {
    const TransferState &t = context.transfer;
    const int X = HeadOf(context, o);
    if (t.objectCaseLetter == 'a' && verbCode[19] == '6') {
        if (At(context, X, 6) == 'r')
            return 0;
        return ObjectCliticText(context, g, ' ', o, out);
    }
    if (!In(At(context, X, 6), "rk"))
        return ObjectCliticText(context, g, '2', o, out);
    if (t.objectCaseLetter != '0' && t.objectCaseLetter != 'a' &&
        (t.secondObjectGroup == 0 || o == t.secondObjectGroup))
        return 0;
    const std::string before = out;
    out = ReflexivePronounText(context, X, g);
    const int P = HeadOf(context, o - 1);
    if (Cls(context, P) == 'p')
        Silence(context, P);
    if (out != before)
        Silence(context, X);
    return 0;
}

} // namespace efxlat
