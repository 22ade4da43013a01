// The built FEXLAT32 loaded as a host outside the build loads it, on the built sample data of
// the direction: every form of the conjugation table's verbs is a word it knows, and so are
// the plurals of its nouns, while a stem followed by an ending its row lacks is not.
#include "fr_en_conjugations.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kPrefix[] = "FE";

// The accented letters of the sample's French words and their code page 850 bytes.
struct Letter {
    const char *utf8;
    unsigned char oem;
};
constexpr Letter kLetters[] = {
    {"à", 0x85}, {"â", 0x83}, {"ç", 0x87}, {"é", 0x82}, {"è", 0x8A}, {"ê", 0x88},
    {"ë", 0x89}, {"î", 0x8C}, {"ï", 0x8B}, {"ô", 0x93}, {"û", 0x96}, {"ù", 0x97},
};

// UTF-8 text in code page 850, as the engine reads words.
std::string ToOem(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out.push_back(utf8[i++]);
            continue;
        }
        bool found = false;
        for (const Letter &letter : kLetters) {
            const std::string text = letter.utf8;
            if (utf8.compare(i, text.size(), text) == 0) {
                out.push_back(static_cast<char>(letter.oem));
                i += text.size();
                found = true;
                break;
            }
        }
        if (!found) {
            ADD_FAILURE() << "a letter the test does not know in " << utf8;
            return out;
        }
    }
    return out;
}

class FrEnHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        ASSERT_NO_FATAL_FAILURE(session.Load(std::string(FR_EN_BUILT_DIR) + "/", kPrefix));
    }
    int Known(const std::string &word) { return session.isInDict(ToOem(word).c_str()); }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
};

TEST_F(FrEnHost, EveryFormOfTheConjugationTableIsKnown) {
    for (const frenverbs::Verb &verb : frenverbs::kVerbs) {
        // A stem of one letter (boire, pouvoir, vouloir) is not in the sample: the engine's
        // tests take every single letter for a word the dictionary does not hold.
        if (std::string(verb.stem).size() == 1)
            continue;
        std::istringstream forms(verb.forms);
        for (std::string form; forms >> form;) {
            if (form != "-") {
                EXPECT_EQ(Known(form), 1) << form << " (" << verb.infinitive << ")";
            }
        }
    }
}

TEST_F(FrEnHost, PluralsAndFormsOfTheSampleAreKnownAndOthersAreNot) {
    struct Case {
        const char *word;
        int known;
    };
    const Case kCases[] = {
        {"mangeons", 1}, {"chats", 1},     {"maisons", 1},   {"petites", 1},
        {"Mangeons", 1}, {"MANGENT", 1},   {"journaux", 1},  {"sommes", 1},
        {"allons", 1},   {"faisaient", 1}, {"mangeos", 0},   {"parlissons", 0},
        {"choisons", 0}, {"vendez", 1},    {"vendissez", 0}, {"zorblats", 0},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(Known(c.word), c.known) << c.word;
}

// The English of each item the engine aligned with the source, in order.
std::vector<std::string> AlignedItems(const tvtesting::RecordingHost &host) {
    const std::string output = host.Output();
    std::vector<std::string> items;
    for (const AlignmentRecord &a : host.Alignment())
        if (a.targetFirst >= 0 && a.targetFirst <= a.targetLast &&
            a.targetLast < static_cast<std::int32_t>(output.size()))
            items.push_back(
                output.substr(static_cast<std::size_t>(a.targetFirst),
                              static_cast<std::size_t>(a.targetLast - a.targetFirst + 1)));
    return items;
}

struct ItemCase {
    const char *french;
    const char *english;
    const char *item; // English that must be exactly one item of the alignment, or none
    int times;        // how often it is one
};

void ExpectItems(tvtesting::EngineSession &session, const ItemCase &c) {
    const std::string french = ToOem(c.french);
    tvtesting::RecordingHost host(french);
    EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), c.english) << c.french;
    if (c.item == nullptr)
        return;
    const std::vector<std::string> items = AlignedItems(host);
    EXPECT_EQ(std::count(items.begin(), items.end(), c.item), c.times)
        << c.french << ": \"" << c.item << "\" as an item of its own";
}

TEST_F(FrEnHost, AlternativesThatShareTheirLastWordWriteItOnceAfterThem) {
    // «se lever» is entered as "get up" and "stand up": "up" becomes an item of its own, written
    // once after the alternatives.
    const ItemCase kCases[] = {
        {"Il se lève.", "He gets(stands) up.", "up", 1},
        {"Ils se lèvent.", "They get(stand) up.", "up", 1},
        {"Il aime cette belle langue.", "He likes this beautiful language.", nullptr, 0},
    };
    for (const ItemCase &c : kCases)
        ExpectItems(session, c);
}

TEST_F(FrEnHost, ANounPhraseWithDeIsTakenApartForAnAdjectiveOfItsComplement) {
    // «tasse de thé» is one entry, "cup of tea"; «froid» agrees with «thé» and not with the
    // feminine phrase, so the phrase becomes «tasse», «de» and «thé», each looked up again.
    const ItemCase kCases[] = {
        {"Il boit une tasse de thé froid.", "He drinks a cup of cold tea.", "tea", 1},
        {"Il boit une tasse de thé.", "He drinks a cup of tea.", "tea", 0},
    };
    for (const ItemCase &c : kCases)
        ExpectItems(session, c);
}

TEST_F(FrEnHost, AnAdjectiveTakesTheRenderingOfItsPlaceAndNoUnknownWordIsLost) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Mon ancien professeur arrive.", "My former teacher arrives."},
        {"Une maison ancienne.", "An old house."},
        {"J'ai ma propre voiture.", "I have my own car."},
        {"Le vin est cher.", "The wine is expensive."},
        {"Il a deux livres.", "He has two books."},
        // A run of unknown words longer than one name holds: every word comes back.
        {"Il voit A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 A10.",
         "He sees A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 A10."},
    };
    for (const Case &c : kCases) {
        const std::string french = ToOem(c.french);
        tvtesting::RecordingHost host(french);
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
        // The alignment covers the source up to its last word.
        std::int32_t last = -1;
        for (const AlignmentRecord &record : host.Alignment())
            last = std::max(last, record.sourceLast);
        EXPECT_GE(last, static_cast<std::int32_t>(french.size()) - 2) << c.french;
    }
}

// The paired coordinators and the polite plural imperative, as a host loading the built
// engine gets them: «ni ... ni» without a verb is "neither" ... "nor", and the plural
// imperative takes "please".
TEST_F(FrEnHost, PairedCoordinatorsAndThePluralImperative) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Ni le chat ni le chien.", "Neither the cat nor the dog."},
        {"Ni pain ni vin.", "Neither bread nor wine."},
        {"Mangez !", "Please eat!"},
        {"Mange !", "Eat!"},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}

// A noun after a statement's leading imperative is its object, and «il» is "it" before an
// impersonal verb and "he" before every other, as a host loading the built engine gets them.
TEST_F(FrEnHost, TheImperativesObjectAndTheImpersonalIl) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Regarde la mer !", "Watch the sea!"},
        {"Mange une pomme.", "Eat an apple."},
        {"Le chat regarde la mer.", "The cat watches the sea."},
        {"Il pleut.", "It rains."},
        {"Il faut partir.", "It is necessary to leave."},
        {"Il marche.", "He walks."},
        {"Il est, en fait, content.", "He is, in fact, glad."},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}

// The clause transfer as a host loading the built engine gets it: negation with do-support,
// the passive with its agent, an object pronoun behind its verb, an inverted question with
// "do", a possessive chosen by its possessor and the preposition a verb governs.
TEST_F(FrEnHost, TheClauseTransferOrdersAndCompletesTheEnglish) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Il ne mange pas la pomme.", "He does not eat the apple."},
        {"La pomme est mangée par le chat.", "The apple is eaten by the cat."},
        {"Je te vois.", "I see you."},
        {"Mange-t-il ?", "Does he eat?"},
        // «aimer» is "love" for a person and "like" for a thing or an infinitive.
        {"Il aime sa femme.", "He loves his wife."},
        {"Elle aime son mari.", "She loves her husband."},
        {"Elle aime le café.", "She likes the coffee."},
        {"Il aime manger.", "He likes to eat."},
        {"Il aime quelqu'un.", "He loves someone."},
        // A pronoun after a transitive verb is its direct object; under the negation "some"
        // becomes "any", and no "to" comes before it.
        {"Il ne mange pas quelque chose.", "He does not eat anything."},
        {"Il voit quelqu'un.", "He sees someone."},
        // A verb that governs «à» or «de» takes the rendering marked for it, with the English
        // preposition that rendering carries (also after «au», «aux» and «du»); without such a
        // complement the marked rendering goes.
        {"Elle pense à lui.", "She thinks of him."},
        {"Je pense à toi.", "I think of you."},
        {"Nous pensons aux enfants.", "We think of the children."},
        {"Cela dépend de toi.", "That depends on you."},
        {"Il dépend du temps.", "He depends on the time."},
        {"Il pense.", "He thinks."},
        {"Cela dépend.", "That depends."},
        {"Je pense que tu dors.", "I think that you sleep."},
        // «nous» and «vous» are subjects and objects; an indirect object takes "to".
        {"Nous vous voyons.", "We see you."},
        {"Vous nous voyez.", "You see us."},
        {"Elle lui parle.", "She talks to him."},
        {"Elle me parle.", "She talks to me."},
        {"Il nous parle.", "He talks to us."},
        // Object pronouns between «ne» and the verb: the verb is negated all the same.
        {"Je ne la vois pas.", "I do not see her."},
        {"Elle ne lui parle pas.", "She does not talk to him."},
        // A verb whose English form is its stem alone is negated too.
        {"Je ne parle pas.", "I do not talk."},
        {"Ils ne travaillent pas.", "They do not work."},
        // «est-ce que» asks with "do" as an inverted subject does.
        {"Est-ce qu'il mange ?", "Does he eat?"},
        {"Est-ce que vous voyez la mer ?", "Do you see the sea?"},
        {"Est-ce grand ?", "Is it big?"},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}

// A time noun of no role becomes a time adverbial with its English preposition or
// quantifier; a time noun next to an adverb of time or after a demonstrative takes none.
TEST_F(FrEnHost, TimeNounsBecomeTimeAdverbials) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Il dort la nuit.", "He sleeps at night."},
        {"Il travaille le matin.", "He works in the morning."},
        {"Je travaille le lundi.", "I work on Mondays."},
        {"Il travaille les lundis.", "He works every Monday."},
        {"Il a dormi toute la nuit.", "He slept all night long."},
        {"Il travaille tous les jours.", "He works every day."},
        {"Il est venu hier soir.", "He came yesterday evening."},
        {"Nous partons demain matin.", "We leave tomorrow morning."},
        {"Il vient ce soir.", "He comes this evening."},
        {"Il vient le 3 mai.", "He comes on May 3."},
        {"Il travaille le 3 mai 1998.", "He works on May 3, 1998."},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}

// Adverbs in the verb group and the finishing of each group's renderings: the adverb after
// the participle, a preposition's marked rendering kept, a modal-like "just" before its verb,
// and no reflexive pronoun where the dictionary asks for none.
TEST_F(FrEnHost, AdverbsAndAttachmentsFinishTheVerbGroup) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Il a bien mangé.", "He ate well."},
        {"Il avait déjà mangé.", "He had eaten already."},
        {"Il mange comme le chat.", "He eats like the cat."},
        {"Il vient de manger.", "He has just eaten."},
        {"Il se lave.", "He washes."},
        {"Il est, en fait, content.", "He is, in fact, glad."},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}

// Quantity words before a noun: «beaucoup de», «la plupart des», «la majorité des», the verb
// taking the plural of the noun after them; and the age question.
TEST_F(FrEnHost, QuantityWordsAndTheAgeQuestion) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Beaucoup de chats dorment.", "A lot of cats sleep."},
        {"Il mange beaucoup de pommes.", "He eats a lot of apples."},
        {"La plupart des enfants mangent une pomme.", "Most children eat an apple."},
        {"La majorité des gens aiment le café.", "The majority of people like the coffee."},
        // «quel âge» with have is the age question of be: "how old".
        {"Quel âge as-tu ?", "How old are you?"},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}

// An object pronoun behind an imperative's hyphen and the prepositions the noun group after
// them chooses, as a host loading the built engine gets them.
TEST_F(FrEnHost, ImperativeObjectsAndPrepositionsByTheirGroup) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Donne-moi le sel, s'il te plaît.", "Give me the salt, please."},
        {"Parlez-vous anglais ?", "Do you speak English?"},
        {"Donnez-nous le sel.", "Please give us the salt."},
        {"Regardez-nous !", "Please watch us!"},
        {"Mangez-vous une pomme ?", "Do you eat an apple?"},
        {"Il part de Paris à Lyon.", "He leaves from Paris to Lyon."},
        {"Je vais à Paris.", "I go to Paris."},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}
// The object a verb's renderings are chosen by, «en» as an object behind its verb and the
// object form of "who" after a preposition, as a host loading the built engine gets them: a
// town is a thing to «aimer», a person is loved; «en» is "some" (or "any" under a negation).
TEST_F(FrEnHost, ObjectsThatChooseTheVerbAndTheRelative) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"J'aime Paris.", "I like Paris."},
        {"J'aime Marie.", "I love Marie."},
        {"Elle aime le café.", "She likes the coffee."},
        {"Il en mange.", "He eats some."},
        {"Il n'en mange pas.", "He does not eat any."},
        {"Il en boit.", "He drinks some."},
        {"C'est l'ami auquel il pense.", "It is the friend of whom he thinks."},
        {"Il est tard.", "It is late."},
        {"Il arrive tard.", "He arrives late."},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
}
// The object of a negated have takes the negation, as a host loading the built engine gets
// it: «de» after «ne ... pas» goes and the object is "no ..."; «avoir» as the auxiliary of a
// negated past keeps "did not".
TEST_F(FrEnHost, TheObjectOfANegatedHaveTakesTheNegation) {
    struct Case {
        const char *french;
        const char *english;
    };
    const Case kCases[] = {
        {"Je n'ai pas de voiture.", "I have no car."},
        {"Elle n'a pas d'enfants.", "She has no children."},
        {"Nous n'avons pas de pain.", "We have no bread."},
        {"Je n'avais pas de voiture.", "I had no car."},
        {"J'ai une voiture.", "I have a car."},
        {"Il ne mange pas de pommes.", "He does not eat apples."},
        {"Il a mangé.", "He ate."},
        {"Il n'a pas mangé.", "He did not eat."},
    };
    for (const Case &c : kCases) {
        tvtesting::RecordingHost host(ToOem(c.french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
    // A definite object is no "no ...": the article stays and the verb keeps the negation.
    for (const char *french : {"Il n'a pas le livre.", "Elle n'a pas la voiture."}) {
        tvtesting::RecordingHost host(ToOem(french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        const std::string english = host.Output();
        EXPECT_NE(english.find(" not the "), std::string::npos) << french << ": " << english;
        EXPECT_EQ(english.find(" no "), std::string::npos) << french << ": " << english;
    }
    // A pronoun object has no determiner to take the negation: the verb keeps it.
    for (const char *french : {"Je n'en ai pas.", "Il n'en a pas."}) {
        tvtesting::RecordingHost host(ToOem(french));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        const std::string english = host.Output();
        EXPECT_NE(english.find(" not "), std::string::npos) << french << ": " << english;
    }
}
} // namespace
