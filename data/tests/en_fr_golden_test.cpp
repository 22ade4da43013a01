// English sentences through the translator core, the real English-French engine and the
// sample data, compared line by line with the French text checked in beside them. Setting
// TRALVEX_GOLDEN_OUT to a file name writes the translation there.
#include "direction_device.h"

#include <gtest/gtest.h>

#include <string>

namespace enru {
namespace {

class EnFrTranslation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }

    DirectionDevice device{EnFrSetup()};
};

TEST_F(EnFrTranslation, SentencesGiveTheCheckedFrenchText) {
    ExpectGoldenText(*device.Direction(), std::string(EN_FR_GOLDEN_DIR) + "/sentences-en.txt",
                     std::string(EN_FR_GOLDEN_DIR) + "/expected-fr.txt");
}

// The sentence the direction is known by, a word of two translations, the second in
// brackets, and time adverbials: the preposition before a season or a weekday takes the
// French form the noun asks for, or none.
TEST_F(EnFrTranslation, TheCatIsBlack) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"The cat is black.", "Le chat est noir."},
        {"The dog is small.", "Le chien est petit."},
        {"the coat", "Le manteau(pardessus)"},
        {"in spring", "Au printemps"},
        {"in summer", "En été"},
        {"on Monday", "Lundi"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The article of a noun group through the loaded engine: chosen for the noun's gender and
// number, joined with «de» and «à» before it («du», «des», «au», «de l'»), and an adjective
// behind the noun or before it by its kind, in the form the word after it asks for.
TEST_F(EnFrTranslation, NounGroupArticles) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"The door of the house is open.", "La porte de la maison est ouverte."},
        {"The white cat sleeps.", "Le chat blanc dort."},
        {"The cats sleep.", "Les chats dorment."},
        {"The dog's house.", "La maison du chien."},
        {"of the tree", "De l'arbre"},
        {"of the cats", "Des chats"},
        {"to the station", "À la gare"},
        {"to the cinema", "Au cinéma"},
        {"The white houses.", "Les maisons blanches."},
        {"He has a beautiful tree.", "Il a un bel arbre."},
        {"The beautiful cats.", "Les beaux chats."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// An adjective after «être», in any tense, agrees with the subject; after «de» before its
// noun it agrees with that noun.
TEST_F(EnFrTranslation, AnAdjectiveAfterTheCopulaAgreesWithTheSubject) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"She is tired.", "Elle est fatiguée."},
        {"She will be tired.", "Elle sera fatiguée."},
        {"She would be tired.", "Elle serait fatiguée."},
        {"The houses are white.", "Les maisons sont blanches."},
        {"The door will be open.", "La porte sera ouverte."},
        {"The door of the white house is open.", "La porte de la maison blanche est ouverte."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Numbers in words through the loaded engine: a run of numeral words and multipliers is one
// French number.
TEST_F(EnFrTranslation, NumbersInWords) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"twenty five", "Vingt-cinq"},
        {"two hundred eighty", "Deux cent quatre-vingts"},
        {"seventy one", "Soixante et onze"},
        {"two hundred", "Deux cents"},
        {"a thousand", "Mille"},
        {"twenty one thousand", "Vingt et un mille"},
        {"5 hundred", "5 cents"},
        {"five or so", "Environ cinq"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Clock times and years through the loaded engine (the full stop of "p.m." also ends the
// sentence).
TEST_F(EnFrTranslation, ClockTimesAndYears) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"9:30 p.m.", "21h30."},
        {"12:15 a.m.", "0h15."},
        {"12 pm", "12h00"},
        {"3 am", "3h00"},
        {"in 1999", "En 1999"},
        {"on Monday, May 5, 1999", "Lundi, le 5 mai 1999"},
        {"He sleeps on Monday, May 5, 1999.", "Il dort lundi, le 5 mai 1999."},
        {"in May 1999", "En mai 1999"},
        {"May 5, 1999", "Le 5 mai 1999"},
        {"the 12th of May", "Le 12 mai"},
        // Not a year: the preposition stays as it is.
        {"in 1650", "Dans 1650"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Contracted forms and negated verbs through the loaded engine: the pronoun and the
// auxiliary, the verb and "not".
TEST_F(EnFrTranslation, ContractedFormsAndNegatedVerbs) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"He doesn't sleep.", "Il ne dort pas."},
        {"They don't sleep.", "Ils ne dorment pas."},
        {"It's here.", "C'est ici."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
    // "he'll" reads as "he will".
    EXPECT_EQ(Translate(*device.Direction(), "He'll sleep."),
              Translate(*device.Direction(), "He will sleep."));
    // A chunk full of contracted forms splits past the capacity of the sentence items: the
    // words past it are left out of the analysis, and nothing is written past an array.
    std::string many;
    for (int k = 0; k < 200; ++k)
        many += "he'll ";
    EXPECT_FALSE(Translate(*device.Direction(), many).empty());
}

// The template of the installation names the sample user dictionary: its word is known only
// while the template is selected.
TEST_F(EnFrTranslation, TheGeneralTemplateAddsTheUserDictionary) {
    translator::TranslationDirection &direction = *device.Direction();
    ASSERT_EQ(direction.TemplateCount(), 1);
    EXPECT_EQ(Translate(direction, "The translator."), "Le translator.");
    ASSERT_TRUE(translator::SelectTemplate(direction, 0));
    EXPECT_EQ(Translate(direction, "The translator."), "Le traducteur.");
}

// A phrase of the general dictionary yields to a phrase that the user dictionary has for the
// words inside it.
TEST_F(EnFrTranslation, AUserDictionarysPhraseOutranksTheGeneralOne) {
    translator::TranslationDirection &direction = *device.Direction();
    EXPECT_EQ(Translate(direction, "Good morning glory."), "Bonjour glory.");
    ASSERT_TRUE(translator::SelectTemplate(direction, 0));
    EXPECT_EQ(Translate(direction, "Good morning glory."), "Bon belle-de-jour.");
}

// A homonym takes the reading its neighbours give it: a past form after a subject is a verb
// group with its auxiliary, after "is" an adjective that agrees; "work" after a subject a
// verb, after an article a noun; an -ing form after "is" the verb. Without a sentence mark
// the reading is the same.
TEST_F(EnFrTranslation, HomonymsTakeTheReadingTheirNeighboursGive) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"He closed the book.", "Il a fermé le livre."},
        {"They closed the shop.", "Ils ont fermé le magasin."},
        {"The book is closed.", "Le livre est fermé."},
        {"No, the shop is closed.", "Non, le magasin est fermé."},
        {"The glass is broken.", "Le verre est cassé."},
        {"They work.", "Ils travaillent."},
        {"The work is good.", "Le travail est bon."},
        {"He is reading a book.", "Il lit un livre."},
        {"he closed the book", "Il a fermé le livre"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// An English plain form is the infinitive and also the present of every person but the third
// singular: after its subject it is the French present agreeing with that subject, while after
// a modal, after "to" and at the head of an imperative it stays what it was.
TEST_F(EnFrTranslation, APlainFormAfterItsSubjectIsThePresent) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"They sleep.", "Ils dorment."},
        {"You sleep.", "Vous dormez."},
        {"We sleep.", "Nous dormons."},
        {"I sleep.", "Je dors."},
        {"I eat the cake.", "Je mange le gâteau."},
        {"I see the dog.", "Je vois le chien."},
        {"They come.", "Ils viennent."},
        {"We read the book.", "Nous lisons le livre."},
        {"The dog and the cat sleep.", "Le chien et le chat dorment."},
        {"They often sleep.", "Ils dorment souvent."},
        {"I am here and they sleep.", "Je suis ici et ils dorment."},
        {"The book which they read is old.", "Le livre qu'ils lisent est vieux."},
        {"We who sleep are tired.", "Nous qui dormons sommes fatigués."},
        {"They do not sleep.", "Ils ne dorment pas."},
        {"Do they sleep?", "Dorment-ils ?"},
        {"He must sleep.", "Il doit dormir."},
        {"They must sleep.", "Ils doivent dormir."},
        {"They will sleep.", "Ils dormiront."},
        {"Sleep!", "Dormez!"},
        {"In summer, sleep!", "En été, dormez!"},
        {"We give the book to John.", "Nous donnons le livre à John."},
        {"They give the book.", "Ils donnent le livre."},
        {"Give them to me!", "Donnez-les-moi!"},
        {"He must give the book.", "Il doit donner le livre."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Comparisons, correlatives and manner words through the loaded engine: the two members of
// "as ... as" take «aussi» and «que» (elided before a vowel), "so" before an adjective «si»,
// "either" and "neither" at a clause end «non plus», "like" before a noun group «comme» and
// after its subject the verb.
TEST_F(EnFrTranslation, ComparisonsCorrelativesAndManner) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"He is as big as his brother.", "Il est aussi grand que son frère."},
        {"The dog is as big as a horse.", "Le chien est aussi grand qu'un cheval."},
        {"She is as happy as her brother.", "Elle est aussi heureuse que son frère."},
        {"He is as big as the dog.", "Il est aussi grand que le chien."},
        {"He is so tired.", "Il est si fatigué."},
        {"The dog is far bigger.", "Le chien est beaucoup plus grand."},
        {"He is not so tired.", "Il n'est pas si fatigué."},
        {"He works as much as you.", "Il travaille autant que vous."},
        {"He is back.", "Il est de retour."},
        {"He is back today.", "Il est de retour aujourd'hui."},
        {"Me neither.", "Moi non plus."},
        {"Me either.", "Moi non plus."},
        {"He does not sleep either.", "Il ne dort pas non plus."},
        {"He sleeps like a cat.", "Il dort comme un chat."},
        {"We like the house.", "Nous aimons la maison."},
        {"Five or so cats.", "Environ cinq chats."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The possessive determiners agree with the noun they stand before («mon» also before a
// feminine noun that opens with a vowel, «mon école»); «nouveau» takes «nouvel» before a vowel;
// "children" is the plural of "child"; a lone mass noun takes «du»; and the verbs whose stem
// changes («acheter»: achète, achetons) or that are irregular («aller» with «être», «boire»)
// give the right form in each person and tense, as «écrire» (écrit, écrirons) and the
// adjectives whose feminine doubles or adds a letter («longue», «gentille», «chère»).
TEST_F(EnFrTranslation, EverydayWordsOfHomeAndShopping) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"my house", "Ma maison"},
        {"my school", "Mon école"},
        {"our books", "Nos livres"},
        {"your cars", "Vos voitures"},
        {"their house", "Leur maison"},
        {"their houses", "Leurs maisons"},
        {"its door", "Sa porte"},
        {"My house is old.", "Ma maison est vieille."},
        {"the children", "Les enfants"},
        {"The child eats an apple.", "L'enfant mange une pomme."},
        {"a new friend", "Un nouvel ami"},
        {"He buys a new book.", "Il achète un nouveau livre."},
        {"We buy bread.", "Nous achetons du pain."},
        {"They buy bread.", "Ils achètent du pain."},
        {"He will buy bread.", "Il achètera du pain."},
        {"My father bought a newspaper.", "Mon père a acheté un journal."},
        {"We go.", "Nous allons."},
        {"They go.", "Ils vont."},
        {"You will go.", "Vous irez."},
        {"She went to school.", "Elle est allée à l'école."},
        {"He has gone.", "Il est allé."},
        {"They drink milk.", "Ils boivent du lait."},
        {"We drink.", "Nous buvons."},
        {"He drank the milk.", "Il a bu le lait."},
        {"We will play.", "Nous jouerons."},
        {"He visited the town.", "Il a visité la ville."},
        {"We drink wine.", "Nous buvons du vin."},
        {"My sons are tall.", "Mes fils sont grands."},
        {"She has a long table.", "Elle a une longue table."},
        {"The girls are nice.", "Les filles sont gentilles."},
        {"The cars are expensive.", "Les voitures sont chères."},
        {"He writes a letter.", "Il écrit une lettre."},
        {"They have written the letters.", "Ils ont écrit les lettres."},
        {"We will write.", "Nous écrirons."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A phrase found far into one sentence does not keep the next, shorter sentence from finding
// its own phrases (the place of the first phrase's second word once lay past its end).
TEST_F(EnFrTranslation, APhraseOfOneSentenceLeavesTheNextItsPhrases) {
    EXPECT_EQ(Translate(*device.Direction(), "It is late."), "Il est tard.");
    EXPECT_EQ(Translate(*device.Direction(), "I like it very much."), "Je l'aime beaucoup.");
    EXPECT_EQ(Translate(*device.Direction(), "It is late."), "Il est tard.");
    EXPECT_EQ(Translate(*device.Direction(), "We travel by train today."),
              "Nous voyageons en train aujourd'hui.");
    EXPECT_EQ(Translate(*device.Direction(), "It is cold."), "Il fait froid.");
}

// Everyday words whose French the words around them choose: "you" as an object, the age with
// «avoir», a profession after «être» without its article, «en» before a means of transport,
// «à» before a town, the adverb of an adjective-or-adverb word, «an» and «année», "some"
// before its noun, the stressed pronouns of a coordinated subject, the future perfect, the
// pain of a part of the body with «avoir mal à» and the definite article after a verb of
// liking.
TEST_F(EnFrTranslation, EverydayWordsTheirNeighboursChoose) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"I see you.", "Je vous vois."},
        {"They help you.", "Ils vous aident."},
        {"You see me.", "Vous me voyez."},
        {"Do you see him?", "Le voyez-vous ?"},
        {"He and I sleep.", "Lui et moi dormons."},
        {"They and we sleep.", "Eux et nous dormons."},
        {"He is ten years old.", "Il a dix ans."},
        {"The house is ten years old.", "La maison a dix ans."},
        {"They were five years old.", "Ils avaient cinq ans."},
        {"My brother is a doctor.", "Mon frère est médecin."},
        {"He is not a doctor.", "Il n'est pas médecin."},
        {"They are doctors.", "Ils sont médecins."},
        {"I see a doctor.", "Je vois un médecin."},
        {"She travels by car.", "Elle voyage en voiture."},
        {"My brother lives in Paris.", "Mon frère habite à Paris."},
        {"She works in London.", "Elle travaille à Londres."},
        {"The station is far.", "La gare est loin."},
        {"The school is not far.", "L'école n'est pas loin."},
        {"He came late.", "Il est venu tard."},
        {"The train is early.", "Le train est en avance."},
        {"This year is good.", "Cette année est bonne."},
        {"two years ago", "Il y a deux ans"},
        {"He has a one-year car.", "Il a une voiture d'un an."},
        {"It rains.", "Il pleut."},
        {"It rained.", "Il a plu."},
        {"It will rain.", "Il pleuvra."},
        {"The rain is cold.", "La pluie est froide."},
        {"Some cats sleep.", "Certains chats dorment."},
        {"Some houses are big.", "Certaines maisons sont grandes."},
        {"He will have eaten.", "Il aura mangé."},
        {"She will have gone.", "Elle sera allée."},
        {"Will he have eaten?", "Aura-t-il mangé ?"},
        {"He will have a car.", "Il aura une voiture."},
        {"My head hurts.", "J'ai mal à la tête."},
        {"His legs hurt.", "Il a mal aux jambes."},
        {"Our feet hurt.", "Nous avons mal aux pieds."},
        {"My arm hurt yesterday.", "J'avais mal au bras hier."},
        {"I like cats.", "J'aime les chats."},
        {"He likes milk.", "Il aime le lait."},
        {"She hates dogs.", "Elle déteste les chiens."},
        {"I see cats.", "Je vois des chats."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

} // namespace
} // namespace enru
