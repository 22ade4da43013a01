/*
 * Chooses the Russian preposition, and in many cases its case, for one preposition group of a
 * clause. TranslatePreposition checks the item's bounds, then builds a PrepositionRules object,
 * whose Run looks up a government mark and branches on the preposition's identity code. Many
 * branches try the object noun first, then the government code in one of the tables, then weaker
 * noun rules. The mark is shared state: a rule may replace it with the verb's own code, and later
 * tests in the same call see the new value. A branch ends in Stop, which leaves the item as it is,
 * or in Close, which lets Closing settle whether the word is a preposition or an adverb.
 */
#include "transfer/preposition.h"

#include "transfer/agreement_lookup.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "transfer/transfer_operations.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <cstring>
#include <span>

namespace erxlat {

namespace {

// A rendering chosen by the government code: the codes of the row, the case
// digit and the text.
struct GovernedRendering {
    // A set of one-byte codes, not a string to match whole: InSet tests the government code
    // against it, so the row "8*" answers to '8' and to '*'.
    OemText codes;
    // The case digit runs 1 genitive, 2 dative, 3 accusative, 4 instrumental, 5 prepositional, as
    // the prepositions beside it require («от» 1, «к» 2, «с» 4, «при» 5).
    char digit;
    // The text closes with '#'. A lone "#" means that no preposition is written and the case
    // ending alone carries the relation.
    OemText text;
};

// Each table belongs to one preposition, because the same code can ask for different things: 'h'
// gives a bare accusative here but a bare instrumental in kEqualsRules. RenderByGovernment takes
// the first row that matches, so a code repeated further down a table would have no effect.
constexpr GovernedRendering kFromRules[] = {
    {Ru("8*"), '3', Ru("в#")}, {Ru(")"), '3', Ru("на#")}, {Ru("\x02"), '2', Ru("по#")},
    {Ru("\""), '4', Ru("#")},  {Ru("h"), '3', Ru("#")},   {Ru("ц"), '2', Ru("#")},
    {Ru("я"), '1', Ru("#")},
};
constexpr GovernedRendering kWithRules[] = {
    {Ru("o"), '2', Ru("к#")}, {Ru("3"), '2', Ru("#")},  {Ru("+"), '1', Ru("от#")},
    {Ru("-"), '1', Ru("с#")}, {Ru("j"), '5', Ru("в#")}, {Ru("v"), '3', Ru("на#")},
    {Ru("qы"), '4', Ru("#")}, {Ru("u"), '1', Ru("#")},
};
constexpr GovernedRendering kAroundRules[] = {
    {Ru("р"), '3', Ru("на#")}, {Ru("%"), '4', Ru("#")}, {Bytes("\xB5"), '1', Ru("вокруг#")}};
constexpr GovernedRendering kSixRules[] = {
    {Ru("."), '1', Ru("от#")}, {Ru("?"), '4', Ru("с#")}, {Ru("^"), '2', Ru("к#")}};
// Equals handles ']', 'f' and some objects of 'ы' before it comes here. The 'ы' row therefore
// serves the remaining objects, such as persons and receiving institutions, with the bare dative.
constexpr GovernedRendering kEqualsRules[] = {
    {Ru("ъ"), '1', Ru("до#")},       {Ru("y"), '3', Ru("на#")}, {Ru("ы"), '2', Ru("#")},
    {Ru("d"), '5', Ru("на#")},       {Ru("ь"), '3', Ru("#")},   {Ru("6*"), '3', Ru("в#")},
    {Ru("э"), '1', Ru("#")},         {Ru("!"), '2', Ru("к#")},  {Ru("ю"), '1', Ru("для#")},
    {Ru(",?"), '4', Ru("с#")},       {Ru("ч"), '4', Ru("за#")}, {Ru("e"), '2', Ru("#")},
    {Bytes("\xB3"), '3', Ru("за#")}, {Ru("h"), '4', Ru("#")},   {Ru("г"), '4', Ru("с#")},
    {Ru("r"), '2', Ru("#")},         {Ru("л"), '3', Ru("на#")}, {Ru("t"), '1', Ru("против#")},
    {Bytes("\xB4"), '4', Ru("о#")},  {Ru("ф"), '2', Ru("#")},
};
constexpr GovernedRendering kOfRules[] = {
    {Ru("l"), '2', Ru("к#")},   {Ru("b"), '5', Ru("в#")},  {Ru(",f"), '1', Ru("относительно#")},
    {Ru("4"), '1', Ru("от#")},  {Ru("[ф"), '5', Ru("о#")}, {Ru("i"), '4', Ru("#")},
    {Ru("k"), '2', Ru("по#")},  {Ru("к"), '1', Ru("#")},   {Ru("w"), '1', Ru("из#")},
    {Ru("д"), '1', Ru("для#")}, {Ru("и"), '3', Ru("на#")}, {Ru("ш"), '3', Ru("#")},
};
constexpr GovernedRendering kAboutRules[] = {
    {Ru("s"), '5', Ru("на#")},  {Ru("fx#,"), '1', Ru("относительно#")},
    {Ru("m"), '1', Ru("от#")},  {Ru("n"), '2', Ru("по#")},
    {Ru("z7"), '3', Ru("на#")}, {Bytes("\xCB"), '4', Ru("за#")},
    {Ru("@"), '3', Ru("#")},    {Ru("$"), '2', Ru("#")},
    {Ru("*"), '3', Ru("в#")},   {Ru("5"), '1', Ru("#")},
    {Ru(":"), '4', Ru("#")},    {Ru("="), '2', Ru("к#")},
};
constexpr GovernedRendering kForRules[] = {
    {Ru("x"), '1', Ru("относительно#")},
    {Ru("2"), '3', Ru("на#")},
    {Ru(",\x1Drz"), '3', Ru("за#")},
    {Ru("\x1F"), '4', Ru("за#")},
    {Ru("1"), '1', Ru("от#")},
    {Ru("a"), '3', Ru("в#")},
    {Ru(";"), '4', Ru("#")},
    {Ru("["), '5', Ru("о#")},
    {Ru("п"), '1', Ru("#")},
    {Ru("зэ"), '2', Ru("к#")},
    {Ru("\x7Fу"), '5', Ru("в#")},
    {Ru("л"), '3', Ru("#")},
    {Ru("щ"), '2', Ru("#")},
};
// In also tests '(' and ')' but does not use this table, so a change to the '(' row has to be
// weighed against the test in In.
constexpr GovernedRendering kOnRules[] = {
    {Ru("/"), '4', Ru("над#")}, {Ru("("), '3', Ru("на#")}, {Ru("*"), '3', Ru("в#")},
    {Ru("м"), '4', Ru("#")},    {Ru("т"), '5', Ru("в#")},
};

// Stop ends the work with the item as the rule left it. Close says only that Closing may still
// run; it does not mean that a rendering was found, since rules return it with and without one.
enum class Outcome { Stop, Close };

// The items and codes one call looks at.
class PrepositionRules {
public:
    // The neighbours are looked up once, before any rule runs: N, N2 and N3 from the three groups
    // after the preposition, B and A from the two groups before it.
    PrepositionRules(TranslationContext &context, int group, char *verbCode, int verbGroupNo)
        : c(context), g(group), v(verbCode), verbGroup(verbGroupNo), P(GroupItem(context, group)),
          N(GroupItem(context, group + 1)), N2(GroupItem(context, group + 2)),
          N3(GroupItem(context, group + 3)), B(GroupItem(context, group - 1)),
          A(GroupItem(context, group - 2)) {}

    // The order matters: the noun before is adjusted, the mark is fetched into G, and only then do
    // the rules read G.
    void Run() {
        if (Is(B, 'n') && At(B, kCodeFeature) == 'n')
            SetCodeAt(c, B, en::noun::kGovernment, At(B, 8));
        const unsigned char code = At(P, en::preposition::kIdentity);
        // 'a' has rules but does not need the mark, as AtRules tests only noun and verb codes; 'b'
        // looks only at the group before. Both leave G at '0'.
        if (code != 'a' && code != 'b' && HasRules(code)) {
            char mark = '0';
            GetGovernmentMark(c, g, v, mark);
            // The cast to unsigned keeps codes above 0x7F, such as the Cyrillic ones, equal to the
            // unsigned values that the rules and tables compare with.
            G = static_cast<unsigned char>(mark);
        }
        if (RulesOf(code) == Outcome::Close)
            Closing();
    }

private:
    TranslationContext &c;
    int g;
    char *v;
    // Zero stands for no verb. The distance tests and RewriteParticleVerb check for that before
    // they use the number.
    int verbGroup;
    // These are item indexes, not group numbers. P + 1 is the word right after the preposition and
    // differs from N when an article, numeral or adjective stands between: with P = 5 and N = 7,
    // item 6 is such a word.
    int P, N, N2, N3, B, A;
    // '0' means no government. GovernedByVerb and FromM treat '~' in the same way.
    unsigned char G = '0';

    unsigned char At(int item, int p) const { return CodeAt(c, item, p); }
    bool Is(int item, unsigned char cls) const { return At(item, kCodeClass) == cls; }
    unsigned char V(int p) const { return static_cast<unsigned char>(v[p]); }
    // N is a noun, or a group whose position 1 marks a noun-like word.
    bool NounLike() const { return Is(N, 'n') || At(N, kCodeFeature) == RuChar("б"); }
    // Distance is counted in groups, and a verb with a subject case reaches less far. With the
    // verb in group 2 and the preposition in group 4 the distance is 2: too far when the subject
    // case is set, near when it is '0'. A preposition that stands before the verb gives a negative
    // distance and counts as near.
    bool Near2() const {
        if (verbGroup == 0)
            return false;
        const int d = g - verbGroup;
        return V(en::verb::kSubjectCase) != '0' ? d < 2 : d < 4;
    }
    // The wider reach, whatever the subject case: verb group 2 and preposition group 5 are still
    // near here, at distance 3.
    bool Near4() const { return verbGroup != 0 && g - verbGroup < 4; }
    // A mark found by the lookup wins over the verb's own code. Without one, a near verb's code is
    // written into G, so this test also changes state for the code after it. True does not promise
    // a usable code: the verb's may be '0', and then a table simply finds no row. False leaves G
    // untouched.
    bool GovernedByVerb(bool near) {
        if (G != '0' && G != '~')
            return true;
        if (!near)
            return false;
        G = V(en::verb::kGovernment);
        return true;
    }

    // Passes the case digit on together with the text. The Text helpers replace the words only, so
    // a rule that uses them and needs another case has to set kCase itself.
    void Render(char digit, const OemText &text) {
        SetPrepositionText(c, g, v, digit, text.data());
    }
    void Text(int item, const OemText &text) {
        if (SentenceItem *it = WritableItem(c, item))
            rupair::CopyString(text.data(), it->text, kItemTextLength);
    }
    void Text(const OemText &text) { Text(P, text); }
    // When no row matches, nothing is written and false is returned, which lets the caller go on
    // to its noun rules or keep the present text.
    bool RenderByGovernment(std::span<const GovernedRendering> rows) {
        for (const GovernedRendering &row : rows)
            if (InSet(G, row.codes)) {
                Render(row.digit, row.text);
                return true;
            }
        return false;
    }
    // The verb that a particle preposition turns into "включ" or "выключ".
    void RewriteParticleVerb(const OemText &stem) {
        // Without a verb group only the preposition is changed: it still loses its text and
        // becomes an adverb below.
        if (verbGroup >= 1)
            if (SentenceItem *verb = WritableItem(c, GroupItem(c, verbGroup))) {
                rupair::CopyString(stem.data(), verb->text, kItemTextLength);
                // The new text is a bare stem, so the paradigm has to change with it; the old
                // verb's endings would not fit.
                verb->paradigms[0] = 407;
                // With no subject case, a form above 1000 drops by 1000, so 1007 becomes 7. Forms
                // up to 1000, and verbs with a subject case, keep their number.
                if (verb->forms[0] > 1000 && V(en::verb::kSubjectCase) == '0')
                    verb->forms[0] = static_cast<std::int16_t>(verb->forms[0] - 1000);
            }
        // The particle's sense now lies in the verb, so its own word is emptied. It is classed as
        // an adverb because it no longer governs an object.
        Text(Ru("#"));
        SetCodeAt(c, P, kCodeClass, 'd');
    }
    // Holds for a verb marked 'ч' at position 19 when the preposition is in the very next group
    // (verb 2, preposition 3), whatever follows, or when the class of the next group is in the
    // caller's list, at any distance.
    bool ParticleVerbRule(const char *ends) const {
        return V(19) == RuChar("ч") &&
               ((verbGroup >= 1 && g == verbGroup + 1) || InSet(At(N, kCodeClass), ends));
    }

    static bool HasRules(unsigned char code) { return InSet(code, Ru("fcdea567=9чhilmotuwz")); }

    Outcome RulesOf(unsigned char code) {
        switch (code) {
        case 'f':
            return From();
        case 'b':
            // This result goes into the shared transfer state and not into the item, so it
            // outlasts this object.
            if (At(B, 4) == 'b')
                c.transfer.pendingCase = 4;
            return Outcome::Close;
        case 'c':
            if (ParticleVerbRule(".,cj()p;"))
                RewriteParticleVerb(Ru("выключ#"));
            return Outcome::Close;
        case 'd':
            return By();
        case 'e':
            return Into();
        case 'a':
            return AtRules();
        case '5':
            if (Is(N, 'n') && InSet(At(N, en::noun::kLexicalSubclass), Ru("xpгi"))) {
                Text(Ru("для#"));
                SetCodeAt(c, P, en::preposition::kCase, '1');
            }
            return Outcome::Close;
        case '6':
            // With neither a mark nor a near verb the present rendering stays and Closing is
            // skipped. Into and Around do the same.
            if (!GovernedByVerb(Near2()))
                return Outcome::Stop;
            RenderByGovernment(kSixRules);
            return Outcome::Close;
        case '7':
            return With();
        case '9':
            return Around();
        case '=':
            return Equals();
        // A case label must be a compile-time constant and the item codes are single OEM 866
        // bytes, so the letter is converted here and not written as a plain character literal.
        case platform::oem866("ч")[0]: // ч
            if (Is(N, 'n') && InSet(At(N, en::noun::kLexicalSubclass), Ru("tрar")))
                Render('1', Ru("в течение#"));
            return Outcome::Close;
        case 'h':
            return Of();
        case 'i':
            return In();
        case 'l':
            return About();
        case 'm':
            return FromM();
        case 'o':
            return Over();
        case 't':
            return For();
        case 'u':
            return According();
        case 'w':
            return Till();
        case 'z':
            return On();
        // A code without rules still reaches Closing, so the choice between preposition and adverb
        // is made for it too.
        default:
            return Outcome::Close;
        }
    }

    Outcome From() {
        // The whole phrase becomes one fixed word: the noun carries «всего» and the preposition is
        // left with empty text.
        if (Is(N, 'n') && At(N, en::noun::kLexicalSubclass) == '!') {
            SetItemTranslation(c, N, kFixedTextParadigm, 0, Ru("всего").data());
            SetItemTranslation(c, P, kFixedTextParadigm, 0, "");
            return Outcome::Stop;
        }
        if (At(N, en::noun::kLexicalClass) == RuChar("ф")) {
            // The exception needs exactly one word between preposition and noun. With P = 5 and N
            // = 7 an article at item 6 qualifies; with N = 8 it does not, and the phrase turns
            // into the instrumental of «способ».
            const bool exception =
                N == P + 2 && (Is(P + 1, 't') || (Is(P + 1, 's') && At(P + 1, 4) == 'p'));
            if (!exception) {
                Render('4', Ru("#"));
                // An object of class 'j' takes the bare instrumental but keeps its own word, and
                // the rules further down may still replace that rendering.
                if (!Is(N, 'j')) {
                    Text(N, Ru("способ#"));
                    if (SentenceItem *it = WritableItem(c, N))
                        it->paradigms[0] = 1;
                    return Outcome::Stop;
                }
            }
        } else if (Is(N, 'n')) {
            const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
            if (n6 == RuChar("ю")) {
                Render('5', Ru("на#"));
                return Outcome::Stop;
            }
            if ((InSet(At(N, en::noun::kLexicalClass), Ru("шby")) ||
                 InSet(At(N, en::noun::kSecondLexicalClass), Ru("шby"))) &&
                InSet(n6, Ru("tр")) &&
                ((Is(P + 1, 't') && At(P + 1, 3) == 'e') || Is(P + 1, 'h'))) {
                Render('3', Ru("через#"));
                return Outcome::Stop;
            }
            if (At(N, en::noun::kLexicalClass) == '!') {
                Render('3', Ru("на#"));
                return Outcome::Stop;
            }
        }
        if (At(N, en::noun::kLexicalClass) == 'z') {
            Render('5', Ru("на#"));
            return Outcome::Stop;
        }
        if (At(N, en::noun::kLexicalClass) == 0xBB) {
            Render('4', Ru("#"));
            return Outcome::Stop;
        }
        // The objects tested above have a fixed preposition whatever the verb is, so they must
        // come before the verb's government. The rules below are the fallback when no row fits.
        if (GovernedByVerb(Near2()) && RenderByGovernment(kFromRules))
            return Outcome::Close;
        if (Is(N, 'm') && At(N, kCodeFeature) == 'j')
            Render('5', Ru("при#"));
        else if ((Is(N, 'n') || Is(N, 'a')) &&
                 At(N, en::noun::kLexicalSubclass) == platform::oem866("ж")[0])
            Render('5', Ru("на#"));
        else if (Is(N, 'n') && At(N, en::noun::kLexicalSubclass) == RuChar("ь"))
            Render('2', Ru("по#"));
        return Outcome::Close;
    }

    Outcome By() {
        if (NounLike()) {
            const unsigned char n5 = At(N, en::noun::kLexicalClass);
            const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
            if (InSet(n5, "z%")) {
                Render('2', Ru("по#"));
                return Outcome::Stop;
            }
            if (n5 == RuChar("у")) {
                Render('1', Ru("у#"));
                return Outcome::Stop;
            }
            if (InSet(n6, Ru("tр"))) {
                Render('2', Ru("к#"));
                return Outcome::Stop;
            }
            if (n6 == '1') {
                Render('4', Ru("в соответствии с#"));
                return Outcome::Stop;
            }
            if (Is(B, 'g') && At(B, 6) == 'u') {
                Render('3', Ru("на#"));
                return Outcome::Stop;
            }
        }
        // The code of a near verb is read straight from the verb and G stays '0'. This branch
        // returns even when neither test fits, so the rule below it is not tried.
        if (G == '0' && Near2()) {
            if (V(en::verb::kKind) == 'u')
                Render('3', Ru("на#"));
            else if (V(en::verb::kGovernment) == '>')
                Render('3', Ru("у#"));
            return Outcome::Close;
        }
        // Right after a verb with a subject case the distance is 1 and Near2 holds, so this point
        // is reached only when the lookup gave a mark other than '0'.
        if (Is(N, '0') && At(N, kCodeFeature) == '0' && V(en::verb::kSubjectCase) != '0' &&
            verbGroup >= 1 && g == verbGroup + 1)
            Render('1', Ru("посредством#"));
        return Outcome::Close;
    }

    Outcome Into() {
        if (Is(N, 'n')) {
            if (At(N, en::noun::kLexicalSubclass) == '1') {
                Render('4', Ru("в соответствии с#"));
                return Outcome::Stop;
            }
            if (At(N, en::noun::kLexicalSubclass) == 't') {
                Render('3', Ru("в#"));
                return Outcome::Stop;
            }
        }
        if (!GovernedByVerb(Near2()))
            return Outcome::Stop;
        // A single code matters here, so no table is used; with another code the present rendering
        // stays.
        if (G == RuChar("б"))
            Render('3', Ru("в#"));
        return Outcome::Close;
    }

    // The rendering's last word becomes "по" in its last two letters (a
    // shorter word becomes "по"), and the case the dative.
    Outcome AtRules() {
        const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
        const bool tBefore = Is(N - 1, 't') && At(N - 1, 3) == 'e';
        // With a verb of kind 'd' the change applies to nouns outside the listed subclasses, and
        // to those inside only when no article stands before the noun and neither a numeral nor an
        // 's' word follows the preposition.
        if (V(en::verb::kKind) == 'd' &&
            (!InSet(n6, Ru("эuя")) || (!tBefore && !Is(P + 1, 'h') && !Is(P + 1, 's')))) {
            SetCodeAt(c, P, en::preposition::kCase, '2');
            if (SentenceItem *it = WritableItem(c, P)) {
                char *hash = std::strrchr(it->text, '#');
                const int end = hash != nullptr ? static_cast<int>(hash - it->text)
                                                : static_cast<int>(std::strlen(it->text));
                int start = end;
                while (start > 0 && it->text[start - 1] != ' ' && it->text[start - 1] != ',')
                    --start;
                // For "в,на#" the end is 4 and the last word starts at 2, so the cut is at 2 and
                // the result is "в,по#". For "в#" the word has one letter, the cut falls at its
                // start, and the result is "по#".
                const int from = end - start >= 2 ? end - 2 : start;
                char rest[kItemTextLength + 1];
                // The tail from '#' on must be saved before the text is cut, because the joins
                // below write over the same buffer. A text without '#' gets one at the end.
                rupair::CopyString(it->text + end, rest, kItemTextLength);
                it->text[from] = 0;
                rupair::ConcatStrings(it->text, Ru("по").data(), it->text, kItemTextLength);
                rupair::ConcatStrings(it->text, hash != nullptr ? rest : "#", it->text,
                                      kItemTextLength);
            }
        }
        return Outcome::Close;
    }

    Outcome With() {
        if (Is(B, 'e') && Is(N, '0') && At(N, kCodeFeature) == '0') {
            Render('1', Ru("при помощи#"));
            return Outcome::Stop;
        }
        if (GovernedByVerb(Near2()) && RenderByGovernment(kWithRules))
            return Outcome::Close;
        if (At(N, en::noun::kLexicalClass) == 'w')
            Render('4', Ru("#"));
        return Outcome::Close;
    }

    Outcome Around() {
        // Before a quantity the word is an approximation and governs nothing, hence the case '0'.
        // This comes ahead of the verb test so that a near verb cannot turn it into a preposition.
        if (Is(P + 1, 'h') || (Is(P + 1, 's') && At(P + 1, kCodeFeature) == '3') ||
            At(N, en::noun::kLexicalSubclass) == '&') {
            SetCodeAt(c, P, en::preposition::kCase, '0');
            Text(Ru("приблизительно#"));
            return Outcome::Stop;
        }
        if (!GovernedByVerb(Near2()))
            return Outcome::Stop;
        RenderByGovernment(kAroundRules);
        return Outcome::Close;
    }

    Outcome Equals() {
        // Uses the wider distance, so an object between verb and preposition does not break the
        // link even when the verb has a subject case.
        if (GovernedByVerb(Near4())) {
            if (G == ']' || G == 'f') {
                if ((Is(N, 'n') && InSet(At(N, en::noun::kLexicalSubclass), Ru("xpгi"))) ||
                    Is(N, 'm'))
                    Render('2', Ru("#"));
                else
                    Render('3', Ru("на#"));
                return Outcome::Close;
            }
            // A verb that gives or sends to a person ("send", "write", "bring") takes a
            // town or a country (a place of one number only) after "to" with «в», and a
            // place of «на» with «на», both in the accusative: «послать посылку в Лондон»,
            // «принести письмо на почту». A person, and an institution that receives
            // («дала книги библиотеке»), keep the dative.
            if (G == RuChar("ы") && Is(N, 'n')) {
                const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
                if (n6 == 'g' && At(N, en::noun::kNumber) == 's') {
                    Render('3', Ru("в#"));
                    return Outcome::Close;
                }
                if (InSet(n6, Ru("dю"))) {
                    Render('3', Ru("на#"));
                    return Outcome::Close;
                }
            }
            if (RenderByGovernment(kEqualsRules))
                return Outcome::Close;
        }
        // Reached when no verb governs or when its code has no row; the kind of noun then decides.
        if (NounLike()) {
            const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
            if (InSet(n6, Ru("dю")))
                Render('3', Ru("на#"));
            else if (n6 == 'p')
                Text(Ru("#"));
            else if ((V(en::verb::kKind) == 'd' || (Is(B, 'g') && At(B, 6) == 'd')) &&
                     InSet(n6, Ru("gщi")))
                Render('3', Ru("в#"));
            else if (Is(N, 'n') && At(N, en::noun::kLexicalClass) == '/')
                Render('1', Ru("до#"));
        }
        return Outcome::Close;
    }

    Outcome Of() {
        // A preposition in group 1 starts with «из», but a government row below may still replace
        // it. After a group of class 'j' the choice is final.
        if (g == 1) {
            Text(Ru("из#"));
        } else if (Is(B, 'j')) {
            Text(Ru("из#"));
            return Outcome::Stop;
        } else if (Is(P + 1, 's') && Is(P + 2, 'h') && At(N, en::noun::kLexicalSubclass) != 't') {
            Text(Ru("из#"));
        }
        if (GovernedByVerb(Near2()) && RenderByGovernment(kOfRules))
            return Outcome::Close;
        // The noun before is tested by its Russian text, terminator included, so it must already
        // have been rendered as "номер#". With a plural after it, the phrase means a quantity and
        // needs another noun.
        if (std::strcmp(TextOf(c, B), Ru("номер#").data()) == 0 && At(N, 3) == 'm') {
            const int before = B - 1;
            if (Is(before, 't') && At(before, 3) == 'e') {
                Text(B, Ru("ряд#"));
                if (SentenceItem *it = WritableItem(c, B))
                    it->paradigms[0] = 1;
            } else {
                Text(B, Ru("чис#"));
                if (SentenceItem *it = WritableItem(c, B))
                    it->paradigms[0] = 47;
                // The modifier must agree with the new noun, so its form moves up by 13: form 1
                // becomes 14. Fixed text does not inflect and is left alone.
                if (InSet(At(before, kCodeClass), "ase"))
                    if (SentenceItem *it = WritableItem(c, before))
                        if (it->paradigms[0] != kFixedTextParadigm)
                            it->forms[0] = static_cast<std::int16_t>(it->forms[0] + 13);
            }
        } else if (Is(B, 'a') && At(N, en::noun::kLexicalClass) != RuChar("б")) {
            Text(Ru("из#"));
        } else if (((Is(N, 'm') && At(N, kCodeFeature) != 'j') || Is(P + 1, 'h')) && Is(B, 'n') &&
                   At(B, en::noun::kLexicalSubclass) == '&') {
            Text(Ru("из#"));
        } else if (Is(B, 'm') && At(B, 2) == 'f') {
            Text(Ru("из#"));
        }
        return Outcome::Close;
    }

    Outcome In() {
        if (NounLike() && At(N, en::noun::kLexicalClass) == '!') {
            Render('3', Ru("на#"));
            return Outcome::Stop;
        }
        // A place that Russian names with «на» (a factory, a street, a kitchen: 'ю' at the
        // subclass) takes it after "in" too, whatever stands between: «на большом заводе»,
        // «на нашей кухне». Water and vehicles ('в' at the second class: the sea, a lake, a
        // tram) are «на» only for "on" and "at" and keep «в» here.
        const bool placeOfNa = NounLike() && At(N, en::noun::kLexicalSubclass) == RuChar("ю") &&
                               At(N, en::noun::kSecondLexicalClass) != RuChar("в");
        // Unlike Into, a missing verb does not end the rule here, because a place of «на» needs
        // its preposition with or without a verb.
        if (!GovernedByVerb(Near2()))
            return PlaceOfNa(placeOfNa);
        // Tested before the kind of place is used, so this code gives «на» with the accusative
        // even for nouns that would keep «в».
        if (G == ')') {
            Render('3', Ru("на#"));
            return Outcome::Stop;
        }
        // A verb of placing, whose "on" is «на» with the accusative, puts "in" the direction
        // too: «положить в холодильник», not «в холодильнике»; «на кухню» for a place of «на».
        if (G == '(') {
            Render('3', placeOfNa ? Ru("на#") : Ru("в#"));
            return Outcome::Stop;
        }
        return PlaceOfNa(placeOfNa);
    }

    // False keeps the rendering the item already has and lets Closing run.
    Outcome PlaceOfNa(bool placeOfNa) {
        if (!placeOfNa)
            return Outcome::Close;
        Render('5', Ru("на#"));
        return Outcome::Stop;
    }

    Outcome About() {
        if (NounLike() && At(N, en::noun::kLexicalClass) == RuChar("щ")) {
            Render('5', Ru("в#"));
            return Outcome::Stop;
        }
        if (NounLike() && InSet(At(N, en::noun::kLexicalClass), Ru("ч%"))) {
            Render('2', Ru("по#"));
            return Outcome::Stop;
        }
        if (InSet(At(N, en::noun::kLexicalClass), Ru("шby")) ||
            InSet(At(N, en::noun::kSecondLexicalClass), Ru("шby"))) {
            Render('3', Ru("в#"));
            return Outcome::Stop;
        }
        bool governed = true;
        // After the rewrite the verb's own code is not loaded into G, so only a mark from the
        // lookup can still match a row of the table.
        if (ParticleVerbRule(".,cj()p"))
            RewriteParticleVerb(Ru("включ#"));
        else
            governed = GovernedByVerb(Near2());
        if (governed && RenderByGovernment(kAboutRules))
            return Outcome::Close;
        if (Is(N, 'm') && At(N, kCodeFeature) == 'j') {
            Render('5', Ru("о#"));
        } else if (Is(N, 'n') &&
                   (At(N, en::noun::kLexicalSubclass) == RuChar("ы") ||
                    (InSet(At(N, en::noun::kLexicalSubclass), Ru("a1rtр")) &&
                     At(P, en::preposition::kFeature5) == 'u')) &&
                   (verbGroup == 0 || V(en::verb::kKind) != 'i' || g - verbGroup >= 2)) {
            Render('1', Ru("после#"));
        }
        return Outcome::Close;
    }

    Outcome FromM() {
        if (NounLike() && (InSet(At(N, en::noun::kLexicalClass), Ru("ют!")) ||
                           InSet(At(N, en::noun::kLexicalSubclass), Ru("tр")))) {
            Text(Ru("с#"));
            SetCodeAt(c, P, en::preposition::kCase, '1');
            return Outcome::Stop;
        }
        if (Is(N, 'n') && (At(N, 8) == 'p' || At(N, en::noun::kLexicalSubclass) == '[')) {
            Text(Ru("от#"));
            SetCodeAt(c, P, en::preposition::kCase, '1');
            return Outcome::Stop;
        }
        // A range is settled from its first preposition: the object after the second one, N3,
        // decides between the pairs «с … на» and «от … до». The second preposition gets its text
        // and case here too, so that both halves match.
        if (Is(N2, 'p') && InSet(At(N2, en::preposition::kIdentity), "=w")) {
            if (Is(N3, 'n') && At(N3, en::noun::kLexicalSubclass) == 'd') {
                Text(Ru("с#"));
                Text(N2, Ru("на#"));
                SetCodeAt(c, N2, 3, '3');
            } else {
                Text(Ru("от#"));
                Text(N2, Ru("до#"));
                SetCodeAt(c, N2, 3, '1');
            }
            SetCodeAt(c, N2, 4, '0');
            return Outcome::Stop;
        }
        if (Is(N, 'h') || (Is(N, 'n') && At(N, 2) == 'h')) {
            Text(Ru("от#"));
            return Outcome::Stop;
        }
        if (Is(N, 'n') && (At(N, en::noun::kLexicalSubclass) == 'g' ||
                           At(N, en::noun::kLexicalClass) == RuChar("л"))) {
            Text(Ru("из#"));
            SetCodeAt(c, P, en::preposition::kCase, '1');
            return Outcome::Stop;
        }
        if (G == '0' || G == '~') {
            // No verb within reach: a few noun subclasses choose the preposition, and Closing
            // runs. With a near verb its code is taken, and the rule ends in Stop whether or not a
            // set below matches.
            if (!Near4()) {
                if (Is(N, 'n') && InSet(At(N, en::noun::kLexicalSubclass), "g1"))
                    Render('1', Ru("из#"));
                else if (Is(N, 'n') && (InSet(At(N, en::noun::kLexicalSubclass), "pr") ||
                                        At(N, en::noun::kLexicalClass) == '2'))
                    Render('1', Ru("от#"));
                return Outcome::Close;
            }
            G = V(en::verb::kGovernment);
        }
        if (InSet(G, Ru("i4xrж")))
            Text(Ru("от#"));
        else if (InSet(G, "9w"))
            Text(Ru("из#"));
        else if (InSet(G, "&-"))
            Text(Ru("с#"));
        return Outcome::Stop;
    }

    Outcome Over() {
        if (Is(N, 'n')) {
            if (InSet(At(N, en::noun::kLexicalSubclass), Ru("tр"))) {
                Render('1', Ru("в течение#"));
                return Outcome::Stop;
            }
            if (Is(P + 1, 'h')) {
                Render('1', Ru("свыше#"));
                return Outcome::Stop;
            }
        }
        // Reads the near verb's code directly, so a mark found by the lookup has no say here.
        if (Near2()) {
            if (V(en::verb::kGovernment) == '*')
                Render('1', Ru("поверх#"));
            else if (V(en::verb::kGovernment) == 0x1C)
                Render('4', Ru("над#"));
        }
        return Outcome::Close;
    }

    Outcome For() {
        // Periods of time and a few other objects fix the preposition before the verb is asked;
        // the two tests after the table apply only when it gave nothing.
        if (NounLike()) {
            if (InSet(At(N, en::noun::kLexicalSubclass), Ru("tр"))) {
                Render('1', Ru("в течение#"));
                return Outcome::Stop;
            }
            if (InSet(At(N, en::noun::kLexicalClass), Ru("эы"))) {
                Render('3', Ru("за#"));
                return Outcome::Stop;
            }
            if (At(N, en::noun::kLexicalClass) == 'x') {
                Render('2', Ru("по#"));
                return Outcome::Stop;
            }
        }
        if (GovernedByVerb(Near4()) && RenderByGovernment(kForRules))
            return Outcome::Close;
        if (Is(N, 'n') && InSet(At(N, en::noun::kLexicalSubclass), Ru("fэ")))
            Render('3', Ru("за#"));
        else if (NounLike() && At(N, en::noun::kLexicalClass) == ',')
            Render('3', Ru("на#"));
        return Outcome::Close;
    }

    // Depends on the object alone, not on the verb or the mark. An object outside these subclasses
    // keeps the present rendering.
    Outcome According() {
        if (NounLike()) {
            const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
            if (n6 == '1')
                Render('2', Ru("согласно#"));
            else if (n6 == '~')
                Render('2', Ru("по#"));
            else if (n6 == 'i')
                Render('1', Ru("при содействии#"));
            else if (InSet(n6, Ru("йa")))
                Render('5', Ru("при#"));
        }
        return Outcome::Close;
    }

    Outcome Till() {
        if (Is(N, 'h') || Is(N, '0') || (Is(N, 'n') && At(N, 2) == 'h')) {
            Text(Ru("до#"));
            SetCodeAt(c, P, en::preposition::kCase, '1');
            // The other way into a range, from its second preposition: the one two groups back
            // becomes «от», so with this preposition in group 5 the change is made in group 3.
            if (Is(A, 'p') && InSet(At(A, en::preposition::kIdentity), "mh"))
                Text(A, Ru("от#"));
            return Outcome::Stop;
        }
        return Outcome::Close;
    }

    Outcome On() {
        if (NounLike()) {
            struct ObjectRendering {
                OemText n5;
                char digit;
                OemText text;
            };
            // Keyed by the noun's lexical class, not by a government code. A match stops the rule,
            // so the verb cannot override it.
            static constexpr ObjectRendering kByObject[] = {
                {Ru("r"), '5', Ru("в#")},         {Ru("qы"), '2', Ru("по#")},
                {Ru("2"), '5', Ru("на#")},        {Ru("f"), '3', Ru("на#")},
                {Ru("s"), '4', Ru("с#")},         {Ru("\x7F"), '4', Ru("за#")},
                {Bytes("\xB4"), '4', Ru("под#")},
            };
            if (InSet(At(N, en::noun::kLexicalSubclass), Ru("tр"))) {
                Render('3', Ru("в#"));
                return Outcome::Stop;
            }
            for (const ObjectRendering &row : kByObject)
                if (InSet(At(N, en::noun::kLexicalClass), row.n5)) {
                    Render(row.digit, row.text);
                    return Outcome::Stop;
                }
        }
        // This differs from GovernedByVerb: a '~' mark counts as government and is not replaced by
        // the verb's code. As kOnRules has no '~' row, such a phrase goes on to the noun rules
        // below.
        const bool governed = G != '0' || Near4();
        if (G == '0' && governed)
            G = V(en::verb::kGovernment);
        if (governed && RenderByGovernment(kOnRules))
            return Outcome::Close;
        if (NounLike()) {
            const unsigned char n6 = At(N, en::noun::kLexicalSubclass);
            // "at" (the reading of the accusative) after "be" (the group code "v3e", present and
            // past) before a person is where that person works or lives: «у» with the genitive
            // («Собака у ветеринара»).
            if (At(P, en::preposition::kCase) == '3' && V(1) == '3' && V(2) == 'e' && Is(N, 'n') &&
                At(N, 8) == 'p') {
                Render('1', Ru("у#"));
                return Outcome::Close;
            }
            if (n6 == 'f')
                Render('3', Ru("за#"));
            else if (InSet(n6, Ru("1aй")))
                Render('5', Ru("при#"));
            else if (InSet(n6, Ru("igщг")))
                Render('5', Ru("в#"));
            else if (n6 == RuChar("ю"))
                Render('5', Ru("на#"));
        }
        return Outcome::Close;
    }

    // A preposition that may also be an adverb keeps the preposition
    // readings before a noun-like object and becomes an adverb otherwise.
    void Closing() {
        // Words without this mark are prepositions only and keep the class and variants they have.
        if (At(P, en::preposition::kFeature6) != 'b')
            return;
        // Objects that keep the preposition reading: a noun, a word of class 'm' unless its
        // lexical class is 'r', and an adverb with 't' at position 3.
        if (Is(N, 'n') || (Is(N, 'm') && At(N, en::noun::kLexicalClass) != 'r') ||
            (Is(N, 'd') && At(N, 3) == 't')) {
            SelectVariantsByParadigm(c, P, 219, 221, ' ');
            SetCodeAt(c, P, kCodeClass, 'p');
            return;
        }
        if (Is(N, 'p') && At(N, en::preposition::kIdentity) == 'l') {
            Text(N, Ru("относительно#"));
            SetCodeAt(c, N, en::preposition::kCase, '1');
            // With identity '0' the next preposition matches no rule when its own turn comes, so
            // «относительно» and the genitive set here are not replaced.
            SetCodeAt(c, N, en::preposition::kIdentity, '0');
        }
        SelectVariantsByParadigm(c, P, 219, 221, '1');
        SetCodeAt(c, P, kCodeClass, 'd');
    }
};

} // namespace

void TranslatePreposition(TranslationContext &context, int prepGroup, char *verbCode, int verbGroup,
                          int endItem) {
    // An item at or past the end, or outside the current chunk, is left untouched. The rules
    // object is built anew for each call, so G does not carry over from one preposition to the
    // next.
    const int p = GroupItem(context, prepGroup);
    if (p >= endItem || !InChunk(context, p))
        return;
    PrepositionRules(context, prepGroup, verbCode, verbGroup).Run();
}

} // namespace erxlat
