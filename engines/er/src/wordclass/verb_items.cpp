// The handler of verb items (classes 'i' and 'v'): a chain of fixed rules
// for verbs that are nouns, question inversion, tag questions and a few set
// constructions, then the walk of the verb-group network and the commit of
// the group code on the head item.
#include "wordclass/handlers.h"

#include "data_files.h"
#include "wordclass/item_tests.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_rule_items.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

using verbrules::Items;

constexpr unsigned char kHaveMark = platform::oem866("и")[0];
constexpr unsigned char kOutside = platform::oem866("щ")[0];
// Temporary feature that GroupWalk puts in place of 'q' on the item after the verb, so that the
// network does not meet a 'q' there. It is turned back after the walk.
constexpr unsigned char kHeldQ = platform::oem866("э")[0];

constexpr auto kWish = platform::oem866("желани");
constexpr auto kEnergy = platform::oem866("энерги");
constexpr auto kMama = platform::oem866("ма");
constexpr auto kIsntIt = platform::oem866("не так ли");
constexpr auto kOnOwn = platform::oem866("самостоятельно");
constexpr auto kWouldLike = platform::oem866("хо&бы");
constexpr auto kNotWouldLike = platform::oem866("не хо&бы");
constexpr auto kUsedTo = platform::oem866("привык");
constexpr auto kIf = platform::oem866("если");
constexpr auto kSoMuch = platform::oem866("настолько");
constexpr auto kALittle = platform::oem866("немного");
constexpr auto kRestrain = platform::oem866("сдерж");
constexpr auto kNot = platform::oem866("не");
constexpr auto kPlease = platform::oem866("пожалуйста");
constexpr auto kAndYet = platform::oem866("и при этом#");
constexpr auto kNotHash = platform::oem866("не#");
constexpr auto kNotBlank = platform::oem866("не ");
constexpr auto kReally = platform::oem866("разве ");
constexpr auto kIndeed = platform::oem866("действительно ли ");
constexpr auto kNotOnly = platform::oem866("мало того, что");
constexpr auto kIfOnly = platform::oem866("если бы ");

constexpr char kNounWish[] = "n00ce010o";
constexpr auto kNounMama = platform::oem866("n00ceбt0o");
// Position 3 of these verb codes decides how NonFinite treats the item later: '9' here and in
// kUsedToCode, kOutside in kVerbAfterVerb.
constexpr auto kWouldLikeCode = platform::oem866("v009maц0t00t000");
constexpr auto kVerbAfterVerb = platform::oem866("v00щmaц0t00t000");
constexpr char kUsedToCode[] = "v009g000300t000";

// Holds the verb while MoveVerbBehindSubject shifts the subject over its place. These are the same
// four fields that the shift copies.
struct SavedVerb {
    char code[kCodeLength + 1];
    char text[kItemTextLength + 1];
    std::int16_t paradigms[kItemPairs];
    std::int16_t forms[kItemPairs];
};

// Applies the verb rules to the item at walkCursor. Results go back through the shared state and
// the items themselves: the rules rewrite codes and texts in place, and an absorbed word becomes
// an empty adverb, so item numbers hold.
class VerbItemRules : Items {
public:
    // Reads the item number from walkCursor, so HandleVerbItem has to set that before it
    // constructs the object.
    VerbItemRules(TranslationContext &c, int clauseStart)
        : Items(c), state(c.verbGroup), a(clauseStart), item(state.walkCursor) {}

    // The first rule that applies ends the handling. Noun readings come first, so that a noun is
    // not moved as an inverted verb. Inversion comes before the network walk, which then finds the
    // verb next to its partner. Features other than 0 to 6 leave the item alone.
    void Run() {
        const int c = item;
        if (NounRules(c) || Inversion(c) || SetOffByCommas(c))
            return;
        if (!AtIn(c, kCodeFeature, "123456")) {
            if (At(c, 1) == '0')
                NonFinite(c);
            return;
        }
        if (TagQuestion(c))
            return;
        SetConstructions(c);
    }

private:
    char *G() { return state.groupCode.data(); }
    // The item's own code serves as the group code, for a group of one item.
    void CommitOwn(int k) { CommitItem(context, ReadItem(context, k).code, k, k); }
    void ClearGroupCode() {
        std::memset(G(), '0', kCodeLength);
        G()[kCodeLength] = 0;
        G()[0] = 'v';
    }

    bool NounRules(int c) {
        if (((At(c, 1) == '2' && At(c, 3) == '6') || At(c, 8) == 'g') &&
            (IsDeterminerOrPossessive(context, c - 1) != 0 || At(c - 1, kCodeClass) == 't')) {
            // Has to be read before the template overwrites position 3. It decides between the two
            // nouns, so an item with both '6' at position 3 and 'g' at position 8 becomes
            // "желани".
            const bool wish = At(c, 3) == '6';
            Template(c, kNounWish);
            if (wish)
                Word(c, kWish.data(), 2, 1);
            else
                Word(c, kEnergy.data(), 9, 1);
            CommitOwn(c);
            return true;
        }
        const bool afterDeterminer =
            c >= 2 &&
            (AtIn(c - 1, kCodeClass, "tp") || At(c - 1, kCodeFeature) == 'l' ||
             (At(c - 1, kCodeClass) == 's' && At(c - 1, 3) != 'm') || At(c - 1, 6) == 't');
        // This noun reading also holds for the first item of the chunk, where nothing precedes it,
        // but not when a verb form or a pronoun follows.
        if (At(c, 1) == '3' && At(c, 8) == 'm' && !AtIn(c + 1, kCodeClass, "ivyzm") &&
            (c == 1 || afterDeterminer)) {
            Template(c, kNounMama.data());
            Word(c, kMama.data(), 34, 1);
            CommitOwn(c);
            return true;
        }
        return false;
    }

    // Four openings allow inversion: a conjunction marked 'n'; a class 'f' item plus an adverb
    // marked 'o' at the start of a clause; a kind '6' verb right at the start; or a question ahead
    // with the verb in first place or a subject after it.
    bool InversionApplies(int c) {
        // The 'x' is set by MoveVerbBehindSubject. Without this test a moved verb could be moved
        // again when it is handled at its new place.
        if (At(c, 14) == 'x' || !AtIn(c, kCodeFeature, "234516"))
            return false;
        static constexpr auto kSubjectStart = platform::oem866("mtsnпa");
        return (At(c - 1, kCodeClass) == 'c' && At(c - 1, 4) == 'n') ||
               (c > 2 && At(c - 1, kCodeClass) == 'd' && At(c - 1, 10) == 'o' &&
                At(c - 2, kCodeClass) == 'f' &&
                (AtIn(c - 3, kCodeClass, ",c") || At(c - 3, kCodeFeature) == 'j' || c - 3 == a)) ||
               (At(c, 1) == '6' && At(c, 6) == 'p' && c == a + 1) ||
               (IsQuestionAhead(context, c) != 0 &&
                (c == a + 1 || AtIn(c + 1, kCodeClass, kSubjectStart.data()) ||
                 AtIn(c + 1, kCodeFeature, "t8")));
    }

    // Tells whether item j can be the partner of the verb at c. Kinds 2 to 5 take 'v', 'i', 'y' or
    // certain 'z' items, while kinds 1 and 6 take 'e', 'z' or 'g'. Kind 1 also accepts a predicate
    // without a verb, such as an adjective that ends its group.
    bool VerbFits(int c, int j) {
        const unsigned char kind = At(c, 1);
        if ((AtIn(j, kCodeClass, "viy") ||
             (At(j, kCodeClass) == 'z' && AtIn(j, kCodeFeature, "iqm5"))) &&
            rupair::CharPos(kind, "2345") != 0)
            return true;
        if (AtIn(j, kCodeClass, "ezg") && (kind == '1' || kind == '6'))
            return true;
        // After "have" a verb form spelt as the base form ("come", "read") is its participle.
        if (kind == '6' && At(j, kCodeClass) == 'v')
            return true;
        return kind == '1' &&
               (At(j, kCodeClass) == '=' || IsClassTE(context, j) != 0 ||
                (At(j, kCodeClass) == 'a' && NextBreaksGroupOrDeterminer(context, j) != 0) ||
                (At(j, kCodeFeature) == '8' && NextBreaksGroupOrDeterminer(context, j) != 0 &&
                 AtIn(j - 1, kCodeClass, "md")));
    }

    // Undoes question order so that the network sees the verb next to its partner. For "Has she
    // come?" with c = 1 the search starts at item 3, "come" fits, j is 3, and the verb moves to
    // item 2 behind "she".
    bool Inversion(int c) {
        if (!InversionApplies(c))
            return false;
        int j = 0;
        // Starts two items on, because at least one subject item has to stand between the two
        // verbs, and gives up at the question mark.
        for (int k = c + 2; k <= c + 5; ++k) {
            if (At(k, kCodeClass) == '?')
                break;
            // The item before the partner must not be of a class such as 't', 's' or 'a', and a
            // following 'v' rules the candidate out unless the candidate is '='.
            if (VerbFits(c, k) && !AtIn(k - 1, kCodeClass, "tspa=jv") &&
                (At(k + 1, kCodeClass) != 'v' || At(k, kCodeClass) == '=')) {
                j = k;
                break;
            }
        }
        if (j == 0 || !Valid(j - 1) || !Valid(c))
            return false;
        MoveVerbBehindSubject(c, j);
        return true;
    }

    // Shifts items c + 1 to j - 1 one place left and puts the verb at j - 1. Inversion guarantees
    // that j is at least c + 2 and that both ends are valid. The opening that allowed the
    // inversion then chooses the text to add.
    void MoveVerbBehindSubject(int c, int j) {
        SavedVerb saved{};
        const SentenceItem &verb = ReadItem(context, c);
        std::memcpy(saved.code, verb.code, sizeof saved.code);
        std::memcpy(saved.text, verb.text, sizeof saved.text);
        std::memcpy(saved.paradigms, verb.paradigms, sizeof saved.paradigms);
        std::memcpy(saved.forms, verb.forms, sizeof saved.forms);
        // The conjunction takes "и при этом" and the negation passes to the verb: an empty verb
        // becomes "не#", any other gets "не " in front. The change is made on the saved copy, so
        // it travels with the verb.
        if (At(c - 1, kCodeClass) == 'c' && At(c - 1, 4) == 'n') {
            SetText(c - 1, kAndYet.data());
            if (std::strcmp(saved.text, "#") == 0 || std::strcmp(saved.text, "@#") == 0)
                rupair::CopyString(kNotHash.data(), saved.text, kItemTextLength);
            else
                rupair::ConcatStrings(kNotBlank.data(), saved.text, saved.text, kItemTextLength);
            if (saved.code[7] == 'd' || saved.code[3] == '3')
                saved.code[3] = '4';
        }
        // Goes upwards so that each item is read before the next step overwrites it. Only code,
        // text, paradigms and forms are copied; anything else an item holds stays with its
        // position.
        for (int k = c + 1; k <= j - 1; ++k) {
            SentenceItem *to = WritableItem(context, k - 1);
            const SentenceItem &from = ReadItem(context, k);
            std::memcpy(to->code, from.code, kCodeLength + 1);
            std::memcpy(to->text, from.text, sizeof to->text);
            std::memcpy(to->paradigms, from.paradigms, sizeof to->paradigms);
            std::memcpy(to->forms, from.forms, sizeof to->forms);
        }
        SentenceItem *moved = WritableItem(context, j - 1);
        std::memcpy(moved->code, saved.code, kCodeLength + 1);
        std::memcpy(moved->text, saved.text, sizeof moved->text);
        std::memcpy(moved->paradigms, saved.paradigms, sizeof moved->paradigms);
        std::memcpy(moved->forms, saved.forms, sizeof moved->forms);

        // Asked after the shift, when item c already holds the start of the subject.
        const bool question = IsQuestionAhead(context, c) != 0;
        // «разве» asks a negated yes-no question; after a question word ("why", "where",
        // "when", "how") the question asks for that word («Почему вы не кормили кошку?»).
        if (std::strncmp(Text(j - 1), kNot.data(), 2) == 0 && question &&
            !AtIn(c - 1, kCodeClass, "jd")) {
            PrefixEachGroup(context, c, kReally.data());
        } else if ((At(j, kCodeClass) == 'a' || IsClassTE(context, j) != 0 ||
                    At(j, kCodeFeature) == '8') &&
                   question && At(j + 1, kCodeClass) != 'c' && At(j + 1, 4) != 'e' &&
                   !AtIn(c - 1, kCodeClass, "jnd") && At(j - 2, kCodeClass) != 'd') {
            // «действительно ли» asks a yes-no question; after a question word ("why",
            // "when", "how") before the verb the question asks for that word and keeps none.
            PrefixEachGroup(context, c, kIndeed.data());
        } else if (At(c - 1, 10) == 'o') {
            // The opening pair becomes one phrase: the first item is emptied as an adverb and the
            // second carries all the words.
            Fixed(c - 2, "");
            Put(c - 2, kCodeClass, 'd');
            Fixed(c - 1, kNotOnly.data());
        } else if (At(j - 1, kCodeFeature) == '6' && c == a + 1 && !question) {
            // A kind '6' verb at the clause start with no question is a condition, as in "Had she
            // come, ...".
            PrefixEachGroup(context, c, kIfOnly.data());
        }
        if (At(j - 1, kCodeCaseMark) == 'L')
            Put(j - 1, kCodeCaseMark, ' ');
        // Marks the verb as moved, which InversionApplies checks.
        Put(j - 1, 14, 'x');
        // Set before the subject, so that a caller stepping on from here meets the subject first
        // and then the verb at j - 1.
        state.walkCursor = static_cast<std::int16_t>(c - 1);
    }

    // Joins a verb to its partner across a phrase between commas. With the verb at 4 and commas at
    // 5 and 9, the verb overwrites item 9, item 4 becomes empty, and item 8 gets a comma appended,
    // so the closing comma still appears in the text.
    bool SetOffByCommas(int c) {
        if (!Valid(c + 1) || At(c + 1, kCodeClass) != ',' ||
            (Valid(c + 2) && At(c + 2, kCodeClass) == 'd'))
            return false;
        const int k = FindNeighbourByFeature(context, c + 1, 3, 10, kSearchRightwards, 1, ",");
        if (k == 0)
            return false;
        const bool verbAfter =
            (AtIn(k + 1, kCodeClass, "viy") ||
             (At(k + 1, kCodeClass) == 'z' && AtIn(k + 1, kCodeFeature, "iqm5"))) &&
            AtIn(c, kCodeFeature, "2345");
        // Only kind '6' takes a participle here, while the verb forms above need kinds 2 to 5.
        // Kind '1' is not joined across commas.
        const bool participleAfter = AtIn(k + 1, kCodeClass, "ez") && At(c, 1) == '6';
        SentenceItem *target = WritableItem(context, k);
        if ((!verbAfter && !participleAfter) || target == nullptr || !Valid(c))
            return false;
        *target = ReadItem(context, c);
        Template(c, "d000000");
        Fixed(c, "");
        AppendWord(k - 1, ",");
        return true;
    }

    // Matches a comma, the verb, a personal pronoun and the question mark. Verb and pronoun
    // together become "не так ли", whether the tag is negated or not.
    bool TagQuestion(int c) {
        if (At(c - 1, kCodeClass) != ',' || At(c + 1, kCodeClass) != 'm' || At(c + 1, 6) != 'p' ||
            At(c + 2, kCodeClass) != '?')
            return false;
        Template(c, "d000000");
        Template(c + 1, "d000000");
        Fixed(c, kIsntIt.data());
        Fixed(c + 1, "");
        CommitOwn(c);
        return true;
    }

    // Finds where the verb's partner may begin by skipping one adverb, 'f' item or quote, or an
    // adverb between commas. For a verb at 3 the result is 4, 5 after one skipped item, or 7 after
    // the comma group.
    int ItemAfterVerb(int c) {
        if (AtIn(c + 1, kCodeClass, "df\"'"))
            return c + 2;
        if (At(c + 1, kCodeClass) == ',' && At(c + 2, kCodeClass) == 'd' &&
            At(c + 3, kCodeClass) == ',')
            return c + 4;
        return c + 1;
    }

    // Commits a "хо&бы" group on item k with the subjunctive group code.
    void CommitWouldLike(int k) {
        // Slot 1 belongs to "бы", the part after the &, which does not inflect. The caller has
        // already set slot 0 for "хо".
        SetParadigm(k, 1, kFixedTextParadigm);
        SetForm(k, 1, 0);
        ClearGroupCode();
        G()[3] = 'p';
        CopyVerbFeatures(context, G(), k);
        state.walkCursor = static_cast<std::int16_t>(k);
        CommitItem(context, G(), k, k);
        // Must precede RecordVerbGroup, which copies headItem into the cursor and the last verb.
        state.headItem = static_cast<std::int16_t>(k);
        RecordVerbGroup(context);
    }

    // Tries the constructions in order. Some commit their own items and return; the others only
    // rewrite the words after the verb and then fall through to GroupWalk, so that the network
    // sees the new codes.
    void SetConstructions(int c) {
        int l = ItemAfterVerb(c);
        const unsigned char kind = At(c, 1);
        // A reflexive pronoun after the verb becomes the adverb "самостоятельно", and the partner
        // is then expected one item further on.
        if (At(l, kCodeClass) == 'm' && At(l, 6) == 'r') {
            Fixed(l, kOnOwn.data());
            Template(l, "d0000000");
            ++l;
        }
        if ((kind == '4' || (kind == '3' && At(c, 8) == 's')) && At(l, kCodeClass) == '0' &&
            At(l, kCodeFeature) == 'p') {
            // Negated is asked before the next line replaces the verb's text, so the "не" moves to
            // the new head. Everything from the verb up to that head is then committed as an
            // adverb group.
            Word(l, Negated(c) ? kNotWouldLike.data() : kWouldLike.data(), 681, 7);
            Fixed(c, "@");
            CommitItem(context, "d0000000000", c, l - 1);
            Template(l, kWouldLikeCode.data());
            CommitWouldLike(l);
            return;
        }
        // A noun that can follow kinds 2 to 4 is read as a verb here. The rules below go on with
        // the changed item.
        if (rupair::CharPos(kind, "234") != 0 && At(l, kCodeClass) == 'n' &&
            At(l, kCodeFeature) == '7' && At(l, 3) != 'm')
            MakeVerbItem(context, l);
        // The set phrase is accepted only when no verb form follows the '='. The head gets a code
        // with '9' at position 3, so when its turn comes it is handled by NonFinite. Nothing is
        // committed here.
        if (kind == '1' && At(l, 12) == 'd' && At(l + 1, kCodeClass) == '=' &&
            !AtIn(l + 2, kCodeClass, "vyz")) {
            Template(c, "d0000000");
            Template(l + 1, "d0000000");
            Template(l, kUsedToCode);
            Word(l, kUsedTo.data(), 740, 101);
            return;
        }
        // The verb opens a condition, as in "Should you need help", and becomes the conjunction
        // "если". A following verb form, negation, adverb or comma rules this out, and so does a
        // question.
        if (kind != '4' && kind == '3' && At(c, 8) == 's' &&
            (c == a + 1 || (c == a && At(c - 1, kCodeClass) == 'd') ||
             (AtIn(c - 1, kCodeClass, "jc") && At(c - 1, kCodeFeature) == '0')) &&
            !AtIn(c + 1, kCodeClass, "vyifd,") && IsQuestionAhead(context, c) == 0) {
            Put(c, kCodeClass, 'j');
            Put(c, kCodeFeature, '0');
            Fixed(c, kIf.data());
            CommitOwn(c);
            return;
        }
        // The word that gives "хо&бы" above is a plain verb after these kinds: it gets a verb
        // code, its verb paradigms are selected, and it goes on to the network.
        if (kind != '4' && At(l, kCodeClass) == '0' && At(l, kCodeFeature) == 'p' &&
            rupair::CharPos(kind, "235") != 0) {
            Template(l, kVerbAfterVerb.data());
            Select(l, 400, 800, '1');
        } else if (kind != '4' && At(c + 1, kCodeFeature) == kHaveMark && At(c + 1, 4) == 's' &&
                   At(c + 2, kCodeFeature) == 'q' && At(c + 2, 4) == kHaveMark &&
                   AtIn(c + 3, kCodeClass, "zea")) {
            DegreeWord(c, kSoMuch.data());
        } else if (kind != '4' && IsClassTE(context, c + 1) != 0 &&
                   At(c + 2, kCodeFeature) == 'q' && At(c + 2, 4) == 'l' &&
                   AtIn(c + 3, kCodeClass, "zeag") &&
                   NextBreaksGroupOrDeterminer(context, c + 3) != 0) {
            DegreeWord(c, kALittle.data());
        } else if (kind == '3' && (At(c + 1, kCodeClass) == 'f' || At(c, 3) == '3')) {
            Restraint(c);
        } else if (kind == '4' && c == a + 1 && At(c + 1, kCodeClass) == 'm' &&
                   At(c + 2, kCodeFeature) == 'p' && At(c + 2, kCodeClass) == '0') {
            // The same wish with the pronoun between verb and head. Each of the three items gets
            // its own commit, so the pronoun stays a group of its own.
            Template(c + 2, kWouldLikeCode.data());
            Put(c, kCodeClass, 'd');
            Put(c, kCodeFeature, '0');
            Fixed(c, "@");
            CommitOwn(c);
            CommitOwn(c + 1);
            Word(c + 2, kWouldLike.data(), 681, 7);
            CommitWouldLike(c + 2);
            return;
        } else if (kind == '4' && c == a + 1 && At(c + 1, kCodeClass) == 'm' &&
                   At(c + 1, 4) == '2') {
            // A polite request: verb and pronoun are committed together as "пожалуйста" with an
            // empty pronoun. The cursor moves onto the pronoun so that it is not handled again,
            // and a following infinitive becomes a 'v' item.
            Put(c, kCodeClass, 'd');
            Put(c, 4, 'p');
            Fixed(c, kPlease.data());
            CommitItem(context, ReadItem(context, c).code, c, c + 1);
            SetText(c + 1, "@#");
            SetParadigm(c + 1, 0, kFixedTextParadigm);
            state.walkCursor = static_cast<std::int16_t>(c + 1);
            if (At(c + 2, kCodeClass) == 'i') {
                Put(c + 2, kCodeClass, 'v');
                Put(c + 2, 3, kOutside);
            }
            return;
        }
        GroupWalk(c);
    }

    // "so" or "a little" before a participle: the two words become one adverb.
    void DegreeWord(int c, const char *word) {
        Template(c + 1, "d000000");
        Template(c + 2, "d000000");
        Fixed(c + 1, "");
        Fixed(c + 2, word);
    }

    // Handles "cannot help" followed by a gerund or "but". In most cases the word after the
    // negation becomes a second "не", giving the sense of "не может не ..."; with certain gerund
    // features it becomes the verb "сдерж" instead.
    void Restraint(int c) {
        const int d = At(c + 1, kCodeClass) == 'f' ? c + 1 : c;
        state.walkCursor = static_cast<std::int16_t>(d);
        if (At(d + 1, kCodeClass) == 'y' && At(d + 1, 6) == 'h' && AtIn(d + 2, kCodeClass, "gc")) {
            if (AtIn(d + 2, kCodeFeature, "0r3") && At(d + 2, kCodeClass) == 'g') {
                Word(d + 1, kRestrain.data(), 435, 100);
                Put(d + 1, 8, 't');
            } else {
                Fixed(d + 1, kNot.data());
                if (At(d + 2, kCodeClass) == 'g') {
                    Put(d + 1, 4, 'g');
                } else {
                    // The conjunction has no counterpart once the second "не" is in place, so it
                    // is emptied.
                    Template(d + 2, "d000000");
                    Fixed(d + 2, "");
                }
            }
        }
        // The cursor was put on the negation only when that follows the verb, so one step back
        // returns it to the verb, where GroupWalk starts.
        if (At(state.walkCursor, kCodeClass) == 'f')
            --state.walkCursor;
    }

    // True after a conjunction or comma, or after a conjunction and one adverb. The bound on k
    // keeps both of those items inside the clause.
    bool AfterCoordination(int k) {
        return AtIn(k - 1, kCodeClass, "c,") ||
               (k > a + 2 && At(k - 1, kCodeClass) == 'd' && At(k - 2, kCodeClass) == 'c');
    }

    // Runs the network from walkCursor, commits the items from auxiliary to head with the code it
    // built, and records the group unless it turned out to be an infinitive.
    void GroupWalk(int c) {
        if ((At(c, 1) == '1' || At(c, 1) == '6') && At(c + 1, kCodeClass) == '0' &&
            At(c + 1, kCodeFeature) == 'q' && At(c + 1, 4) != kHaveMark && At(c + 1, 4) != 'e')
            Put(c + 1, kCodeFeature, kHeldQ);
        // Only the cursor is read on entry. The walk starts auxiliary and head from it and writes
        // all three back.
        WalkVerbGroupNetwork(context, state.walkCursor, state.auxiliaryItem, state.headItem, G());
        context.clause.gResolvedClass = '0';
        const int h = state.headItem;
        // Done before the commit, because the match may change G()[0] to 'i' or G()[4] to 'f'. The
        // cast is needed because the mark is a byte above 0x7F.
        if (static_cast<unsigned char>(G()[10]) == kOutside && AfterCoordination(h))
            MatchPreviousGroupForm(context, h, G()[0], G()[4]);
        CommitItem(context, G(), state.auxiliaryItem, h);
        // An infinitive does not go into the verb entries, so the cursor and last verb that
        // RecordVerbGroup would set are set here. The shift by -4 is the opposite of the +4 in
        // NonFinite.
        if (G()[0] == 'i') {
            state.walkCursor = static_cast<std::int16_t>(h);
            state.lastVerbCopy = static_cast<std::int16_t>(h);
            if (G()[1] != 'e')
                Adjust(h, -4);
        } else {
            RecordVerbGroup(context);
        }
        // By now the cursor stands on the head in both branches, so the item to turn back is the
        // one right after it.
        if (At(state.walkCursor + 1, kCodeFeature) == kHeldQ)
            Put(state.walkCursor + 1, kCodeFeature, 'q');
    }

    // Handles a verb form without a finite verb before it. After a 't' item it becomes an
    // adjective, after an 's' item an infinitive, and otherwise a group of its own, shaped by code
    // position 3.
    void NonFinite(int c) {
        if (At(c - 1, kCodeClass) == 't' && At(c, 3) == kOutside) {
            Template(c, "a00000000");
            ResolveGroupMarkers(context, c, ' ');
            // Touches only paradigms 401 to 799, and only form 2.
            ChangeForms(
                c, [](int p) { return p > 400 && p < 800; },
                [](int f) { return f == 2 ? 1021 : f; });
            CommitOwn(c);
            return;
        }
        if (At(c - 1, kCodeClass) == 's' && At(c, 3) == kOutside) {
            CopyVerbFeatures(context, G(), c);
            G()[0] = 'i';
            CommitItem(context, G(), c, c);
            return;
        }
        ClearGroupCode();
        state.headItem = static_cast<std::int16_t>(c);
        // Saved first, since GerundComplement may overwrite the code of item c.
        const unsigned char t = At(c, 3);
        G()[10] = static_cast<char>(t);
        if (At(c, 12) == 'g')
            GerundComplement(c, t);
        // Read only now, because GerundComplement moves the cursor when another item becomes the
        // head. From here on cursor, not c, is the item to change.
        const int cursor = state.walkCursor;
        if (t == '8') {
            G()[2] = 'e';
            G()[3] = 'r';
        } else if (t == '9') {
            G()[3] = 'p';
            // After an adverb with 'n' at position 5 the form is set to 7, or to 1007 where it was
            // above 1000: 101 gives 7 and 1101 gives 1007.
            if (At(cursor - 1, kCodeClass) == 'd' && At(cursor - 1, 5) == 'n')
                ChangeForms(
                    cursor, [](int p) { return p > 400 && p < kFixedTextParadigm; },
                    [](int f) { return f > 1000 ? 1007 : 7; });
        } else if (t == kOutside) {
            // Features are copied before the match, which then writes its class or kind into the
            // same code. If the previous group lends its form, the item is committed at once and
            // the changes below are skipped.
            CopyVerbFeatures(context, G(), cursor);
            if (AfterCoordination(cursor) &&
                MatchPreviousGroupForm(context, cursor, G()[0], G()[4]) == 1) {
                CommitItem(context, G(), cursor, cursor);
                if (G()[0] == 'i') {
                    state.walkCursor = state.headItem;
                    state.lastVerbCopy = state.headItem;
                } else {
                    RecordVerbGroup(context);
                }
                return;
            }
            Adjust(cursor, 4);
            G()[2] = 'm';
            G()[3] = 'r';
            // The same treatment that the walk gives this adverb before a verb: only its word
            // readings stay.
            if (cursor > a + 1 && At(cursor - 1, kCodeFeature) == kHaveMark &&
                At(cursor - 1, 4) == 's') {
                Select(cursor - 1, 31000, 32001, ' ');
                Put(cursor - 1, kCodeClass, 'd');
                Put(cursor - 1, kCodeFeature, '0');
            }
        }
        CopyVerbFeatures(context, G(), cursor);
        CommitItem(context, G(), cursor, cursor);
        RecordVerbGroup(context);
    }

    // Joins a gerund to its complement in one of two ways. If an object stands between them, the
    // complement is merged into c, which stays the head. If the complement follows directly or
    // after one adverb or negation, c is emptied and the complement becomes the head.
    void GerundComplement(int c, unsigned char t) {
        VerbGroups(c, '1', 0);
        if (TestComplementZE(context, c) != 0) {
            // NonFinite has not yet set position 3 of the group code, so the '9' test inside the
            // merge rests on the head's own code.
            MergeComplementZE(context, c, G(), state.formClass);
            return;
        }
        const int k = AtIn(c + 1, kCodeClass, "df") ? c + 2 : c + 1;
        if (!AtIn(k, kCodeClass, "ze"))
            return;
        VerbGroups(k, '1', 1);
        const int verbBase = Tables().flex.AdjectiveLast();
        // The complement takes over the form that the emptied item would have had: '9' gives 1007,
        // '8' gives 1003, anything else 1002.
        const int form = t == '9' ? 1007 : t == '8' ? 1003 : 1002;
        ChangeForms(
            k, [verbBase](int p) { return p > verbBase && p < kFixedTextParadigm; },
            [form](int) { return form; });
        Fixed(c, "");
        Template(c, "d000000");
        G()[15] = '0';
        G()[18] = 'i';
        // Both have to move, since NonFinite commits the cursor item and RecordVerbGroup returns
        // to the head.
        state.headItem = static_cast<std::int16_t>(k);
        state.walkCursor = static_cast<std::int16_t>(k);
    }

    // Must stay declared before item: members are initialised in declaration order, and item is
    // read through this reference.
    VerbGroupState &state;
    int a;
    int item;
};

} // namespace

// Call it after CommitItem and with headItem set. It appends the group to the clause's verb
// entries, which MatchPreviousGroupForm consults, and drops any other cursor position in favour of
// the head.
void RecordVerbGroup(TranslationContext &context) {
    ClauseWorkspace &ws = context.clause;
    AppendEntry(ws.verbEntries, ws.sequenceLength);
    VerbGroupState &state = context.verbGroup;
    state.walkCursor = state.headItem;
    state.lastVerbCopy = state.headItem;
}

// Lets a verb after a conjunction or comma share the form of the latest recorded group. It returns
// 1 after changing a slot, and 0 with nothing changed when no group is recorded or that group's
// verb lacks 'f' at position 4.
int MatchPreviousGroupForm(TranslationContext &context, int item, char &classSlot, char &kindSlot) {
    if (context.clause.verbEntries.count == 0)
        return 0;
    Items items(context);
    const int e = LatestVerbItem(context);
    if (items.At(e, 4) != 'f')
        return 0;
    const int form = items.Form(e, 0);
    if (form == 105 || form == 1105) {
        // Forms above 1000 keep their thousand: 1002 becomes 1105 and 2 becomes 105. Any other
        // form of the earlier verb leaves the item alone and makes the new group an infinitive.
        if (SentenceItem *it = WritableItem(context, item))
            for (int s = 0; s < kHandlePair; ++s)
                it->forms[s] = static_cast<std::int16_t>(it->forms[s] > 1000 ? 1105 : 105);
        kindSlot = 'f';
    } else {
        classSlot = 'i';
    }
    return 1;
}

// Both references are copied into the shared state and back. A rule that leaves the last verb
// alone therefore returns the caller's own value, while i comes back as the item on which the
// handling ended.
void HandleVerbItem(TranslationContext &context, std::int16_t &i, std::int16_t &lastVerbItem,
                    int clauseStart) {
    VerbGroupState &state = context.verbGroup;
    state.walkCursor = i;
    state.lastVerbCopy = lastVerbItem;
    VerbItemRules(context, clauseStart).Run();
    i = state.walkCursor;
    lastVerbItem = state.lastVerbCopy;
}

} // namespace erxlat
