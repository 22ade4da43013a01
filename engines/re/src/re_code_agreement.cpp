// Agreement of two Russian words from one code letter of each and the
// letter that says how it is read: four constant letter tables and a few
// fixed rules.
#include "platform/oem_literal.h"
#include "re_morphology.h"
#include "rupair/oem_text.h"

#include <algorithm>
#include <cstring>

namespace rexlat {

namespace {

constexpr int kClasses = 6;
constexpr int kListRowSize = 15;
constexpr int kMemberRowSize = 12;
constexpr int kMapRowSize = 9;
constexpr int kGroupRowSize = 10;

// Row i: the digit i and the letters that agree with class i.
constexpr rupair::OemText kAgreementList[kClasses] = {
    rupair::Ru("1люvиibфяspn"), rupair::Ru("2люgпиwбгkrdяsn"), rupair::Ru("3юиwжбщsц"),
    rupair::Ru("4vлгюипgdbф"),  rupair::Ru("5иwжr"),           rupair::Ru("6ющиwбпksbpф"),
};

// Row i: the letters that stand for class i on the other side.
constexpr rupair::OemText kAgreementMembers[kClasses] = {
    rupair::Ru(""),
    rupair::Ru("r"),
    rupair::Ru("itfщюwг"),
    rupair::Ru("tfyazнчяш"),
    rupair::Ru("ryaiлмпdцqvг"),
    rupair::Ru("z"),
};

constexpr const char kGoverning[] = "mfnp";

// The governing letters that belong to each of m, f, n and p.
constexpr const char *kGoverningLetterMap[4] = {
    "mtkrzb3",
    "ftqb1",
    "nkrdb2",
    "prqdzb123",
};

// Per governing letter m, f, n, p: row i holds the digit i and the letters
// of group i.
constexpr rupair::OemText kAgreementGroups[4][kClasses] = {
    {rupair::Ru("1vяj"), rupair::Ru("2гdgnлюj"), rupair::Ru("3щюj"), rupair::Ru("4vяиgгj"),
     rupair::Ru("5жj"), rupair::Ru("6pbщюj")},
    {rupair::Ru("1vj"), rupair::Ru("2лiwюбsиj"), rupair::Ru("3wщюбsиj"), rupair::Ru("4vj"),
     rupair::Ru("5wrиj"), rupair::Ru("6iwщюбsиj")},
    {rupair::Ru("1vфj"), rupair::Ru("2лgбj"), rupair::Ru("3бj"), rupair::Ru("4vфj"),
     rupair::Ru("5жj"), rupair::Ru("6фбj")},
    {rupair::Ru("1vлibdюspj"), rupair::Ru("2kяrпгj"), rupair::Ru("3жj"), rupair::Ru("4vлгbпюj"),
     rupair::Ru("5j"), rupair::Ru("6kпj")},
};

constexpr char kLetterG = static_cast<char>(platform::oem866("г")[0]); // г
constexpr char kLetterP = static_cast<char>(platform::oem866("п")[0]); // п

// The character at index i of a row stored without its fill: blank beyond
// the stored letters.
char RowAt(const char *row, int i) {
    const int stored = static_cast<int>(std::strlen(row));
    return i < stored ? row[i] : ' ';
}

// Whether c stands in the row before its first blank, reading at most limit
// characters of a row of size characters.
bool RowHolds(const char *row, int size, std::int16_t limit, char c) {
    const int end = std::clamp<int>(limit, 0, size);
    for (int i = 0; i < end; ++i) {
        const char at = RowAt(row, i);
        if (at == ' ')
            return false;
        if (at == c)
            return true;
    }
    return false;
}

// Whether c is any of the row's size characters, the fill blanks included.
bool RowHoldsWithFill(const char *row, int size, std::int16_t limit, char c) {
    const int end = std::clamp<int>(limit, 0, size);
    for (int i = 0; i < end; ++i)
        if (RowAt(row, i) == c)
            return true;
    return false;
}

int GoverningIndex(char g) {
    const char *at = std::strchr(kGoverning, g);
    return g != 0 && at != nullptr ? static_cast<int>(at - kGoverning) : -1;
}

bool IsClassDigit(char c) {
    return c >= '1' && c <= '6';
}

// The one-letter texts of the substitutions below.
constexpr auto kTextL = platform::oem866("л");
constexpr auto kTextYu = platform::oem866("ю");
constexpr auto kTextZh = platform::oem866("ж");
constexpr auto kTextG = platform::oem866("г");
constexpr auto kTextYa = platform::oem866("я");

struct Substitution {
    const char *from;
    const char *to;
};

char Substitute(char x, const Substitution *rules, int count) {
    for (int i = 0; i < count; ++i)
        if (x != 0 && x == rules[i].from[0])
            return rules[i].to[0];
    return x;
}

} // namespace

std::int16_t AgreeInGroupTable(TranslationContext &context, char g, char x, char y, char h) {
    const int block = GoverningIndex(g);
    if (block < 0)
        return 0;
    const std::int16_t limit = context.agreement.agreeGroupLength;
    if (g == 'p' && h == 'm' && RowHolds(kAgreementGroups[0][1].data(), kGroupRowSize, limit, y) &&
        RowHolds(kAgreementGroups[3][1].data(), kGroupRowSize, limit, x))
        return 1;
    if ((y == 'v' && x == kLetterP) || (y == kLetterP && x == 'v') || (y == kLetterG && x == 'v'))
        return 0;
    if (!RowHolds(kGoverningLetterMap[block], kMapRowSize, kMapRowSize, h))
        return 0;
    if (x == y)
        return 1;
    for (int row = 0; row < kClasses; ++row) {
        const char *letters = kAgreementGroups[block][row].data();
        if (RowHolds(letters, kGroupRowSize, limit, y) &&
            RowHoldsWithFill(letters, kGroupRowSize, limit, x))
            return 1;
    }
    return 0;
}

std::int16_t AgreeThroughLetterMap(TranslationContext &context, char g, char x, char y, char h) {
    if (GoverningIndex(g) >= 0)
        return AgreeInGroupTable(context, g, x, y, h);
    struct Attempt {
        char governing;
        char mapped;
        const Substitution *rules;
        int count;
    };
    static constexpr Substitution kR[] = {{kTextL.data(), "v"}, {"i", "1"}, {kTextYu.data(), "v"},
                                          {"r", "2"},           {"s", "1"}, {"z", "4"}};
    static constexpr Substitution kDn[] = {{kTextL.data(), "2"}, {"2", "2"}, {"g", "2"}};
    static constexpr Substitution kDp[] = {{"z", "4"}, {kTextL.data(), "v"}};
    static constexpr Substitution kZm[] = {{"b", "6"}, {"z", "6"},           {kTextZh.data(), "5"},
                                           {"5", "5"}, {"d", kTextG.data()}, {kTextYa.data(), "v"},
                                           {"p", "6"}, {"6", "6"},           {"2", "2"}};
    static constexpr Substitution kZp[] = {{"b", "v"}, {kTextZh.data(), "3"}, {"3", "3"},
                                           {"d", "1"}, {kTextYa.data(), "2"}, {"p", "1"},
                                           {"z", "6"}};
    static constexpr Attempt kAttempts[] = {
        {'r', 'p', kR, 6},  {'d', 'n', kDn, 3}, {'d', 'p', kDp, 2},
        {'z', 'm', kZm, 9}, {'z', 'p', kZp, 7},
    };
    for (const Attempt &attempt : kAttempts) {
        if (attempt.governing != g)
            continue;
        const char mapped = Substitute(x, attempt.rules, attempt.count);
        if (AgreeInGroupTable(context, attempt.mapped, mapped, y, h) == 1)
            return 1;
    }
    return 0;
}

std::int16_t CodeLettersAgree(TranslationContext &context, char x, char g, char y, char h,
                              std::int16_t s) {
    if (x == 'a' || y == 'a')
        return 1;
    if (g == '0') {
        if (x == y)
            return 1;
        if (IsClassDigit(x))
            return RowHolds(kAgreementList[x - '1'].data(), kListRowSize,
                            context.agreement.agreeListLength, y)
                       ? 1
                       : 0;
        if (IsClassDigit(y))
            return RowHolds(kAgreementMembers[y - '1'].data(), kMemberRowSize,
                            context.agreement.agreeMemberLength, x)
                       ? 1
                       : 0;
        for (int i = std::max<int>(s, 1); i <= kClasses; ++i)
            if (RowHolds(kAgreementMembers[i - 1].data(), kMemberRowSize,
                         context.agreement.agreeMemberLength, x) &&
                RowHolds(kAgreementList[i - 1].data(), kListRowSize,
                         context.agreement.agreeListLength, y))
                return 1;
        return 0;
    }
    if (g == 'p' && x == 'z')
        x = y == '6' ? '6' : '4';
    if (g == h && x == y)
        return 1;
    return AgreeThroughLetterMap(context, g, x, y, h);
}

std::int16_t LettersShareRow(TranslationContext &context, char p, char q) {
    if ((p == 'v' && (q == kLetterG || q == 'g')) || (q == 'v' && (p == kLetterG || p == 'g')))
        return 0;
    for (const rupair::OemText &row : kAgreementList)
        if (RowHolds(row.data(), kListRowSize, context.agreement.agreeListLength, p) &&
            RowHolds(row.data(), kListRowSize, context.agreement.agreeListLength, q))
            return 1;
    return 0;
}

} // namespace rexlat
