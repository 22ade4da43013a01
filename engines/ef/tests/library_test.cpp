// A host that loads the built EFXLAT32 through the test kit, as a host outside the build
// loads it by its file name, and starts it on the built sample data of the direction
// (data/en-fr) or on a copy lacking a file.
#include "tvtesting/engine_session.h"
#include "tvtesting/lifecycle_table.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tvtesting::RecordingHost;

constexpr char kPrefix[] = "EF";

std::string BuiltDirectory() {
    return std::string(EN_FR_BUILT_DIR) + "/";
}

class BuiltData : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(session.Error(), ""); }
    void TearDown() override {
        if (!copy.empty())
            fs::remove_all(copy);
    }
    // A copy of the built files in a folder of the test's own.
    std::string Copy() {
        copy = fs::temp_directory_path() / ("efxlat32-built-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::copy(EN_FR_BUILT_DIR, copy);
        return copy.string() + "/";
    }
    void Start() { ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix)); }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    fs::path copy;
};

TEST_F(BuiltData, MainInitLoadsTheBuiltFiles) {
    const std::intptr_t handle = session.Open(BuiltDirectory(), kPrefix);
    ASSERT_NE(handle, -1);
    EXPECT_EQ(session.Init(handle, BuiltDirectory(), kPrefix), kStatusLoaded);
}

TEST_F(BuiltData, WithoutTheGrammarFileMainInitCannotOpen) {
    const std::string directory = Copy();
    fs::remove(copy / "GRAMMAR.EF");
    const std::intptr_t handle = session.Open(directory, kPrefix);
    ASSERT_NE(handle, -1);
    EXPECT_EQ(session.Init(handle, directory, kPrefix), kStatusCannotOpen);
    // Nothing is served after the failure.
    RecordingHost host("The cat.");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(BuiltData, ALongTextComesBackInChunksCutAtSentenceEnds) {
    Start();
    // Words the sample does not know come back as typed, so that each word's output range
    // can be compared with its source.
    std::string text = "Somebody remembered everything.Anyone smiled. ";
    while (text.size() < 2500)
        text += "Everybody remembered chemistry. ";
    RecordingHost host(text);
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Codes(),
              (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT, CB_ALIGNMENT,
                                CB_OUTPUT_TEXT, CB_ALIGNMENT, CB_OUTPUT_TEXT}));
    const std::string output = host.Output();
    EXPECT_EQ(output.substr(0, 47), "Somebody remembered everything. Anyone smiled. ");
    // Every chunk but the last ends a sentence; a later chunk begins behind a blank; the last
    // ends with the text's trailing blank.
    std::size_t at = 0;
    std::size_t chunks = 0;
    for (const tvtesting::HostEvent &event : host.events) {
        if (event.code != CB_OUTPUT_TEXT)
            continue;
        ++chunks;
        if (at > 0) {
            EXPECT_EQ(event.text.substr(0, 11), " Everybody ");
        }
        EXPECT_EQ(event.text.substr(event.text.size() - 2), chunks == 3 ? ". " : "y.");
        EXPECT_LE(event.text.size(), 997u);
        at += event.text.size();
    }
    // Each word's output range, counted over the whole output of the call, holds the word's
    // source text.
    const std::vector<AlignmentRecord> alignment = host.Alignment();
    ASSERT_FALSE(alignment.empty());
    for (const AlignmentRecord &a : alignment) {
        ASSERT_GE(a.targetFirst, 0);
        ASSERT_LT(static_cast<std::size_t>(a.targetLast), output.size());
        EXPECT_EQ(output.substr(static_cast<std::size_t>(a.targetFirst),
                                static_cast<std::size_t>(a.targetLast - a.targetFirst + 1)),
                  text.substr(static_cast<std::size_t>(a.sourceFirst),
                              static_cast<std::size_t>(a.sourceLast - a.sourceFirst + 1)));
    }
}

TEST_F(BuiltData, TheSecondChunksTargetsFollowTheFirstChunksText) {
    Start();
    // The first chunk is cut after a sentence of 996 normalised characters.
    std::string text;
    while (text.size() < 990)
        text += "word ";
    text += "b. The cat.";
    RecordingHost host(text);
    session.translate(&host.request, &RecordingHost::Callback);
    ASSERT_EQ(host.Count(CB_OUTPUT_TEXT), 2);
    const std::size_t firstLength = host.events[2].text.size();
    const std::string &second = host.events[4].text;
    EXPECT_EQ(second, " Le chat.");
    const std::vector<AlignmentRecord> &entries = host.events[3].alignment;
    // The article is part of its noun's text: "The cat" is one target, «Le chat».
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].targetFirst, static_cast<std::int32_t>(firstLength + 1));
    EXPECT_EQ(entries[0].targetLast, static_cast<std::int32_t>(firstLength + 7));
    EXPECT_EQ(entries[1].targetFirst, static_cast<std::int32_t>(firstLength + 8));
}

// The clauses of every chunk go through the sentence walk and their groups: a preposition
// before a season or a weekday takes the French form the noun asks for, in a later chunk too.
TEST_F(BuiltData, TimeAdverbialsTakeTheirFrenchPreposition) {
    Start();
    RecordingHost host("On Monday the cat is here. In spring the dog is black.");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "Lundi le chat est ici. Au printemps le chien est noir.");

    std::string text;
    while (text.size() < 990)
        text += "word ";
    text += "b. In summer the cat is black.";
    RecordingHost later(text);
    session.translate(&later.request, &RecordingHost::Callback);
    ASSERT_EQ(later.Count(CB_OUTPUT_TEXT), 2);
    EXPECT_EQ(later.events[4].text, " En \x82t\x82 le chat est noir.");
}

// Numbers with their neighbours and names through the loaded library: a dollar sign goes
// behind its number, a range and a number in brackets become one item, a title takes in the
// name after it, a company name and a rights notice stay as written.
TEST_F(BuiltData, NumbersInContextAndNames) {
    Start();
    struct Case {
        const char *text;
        const char *want; // code page 850
    };
    const Case cases[] = {
        {"It costs $10.", "Il co\x96te 10 $."},
        {"From 5 to 10 cats.", "De 5 \x85 10 chats."},
        {"Five (5) cats.", "Cinq (5) chats."},
        {"President Smith sleeps.", "Le pr\x82sident Smith dort."},
        {"He works for Smith Ltd.", "Il travaille pour Smith Ltd."},
        {"COPYRIGHT (C) 1999 Acme Soft", "COPYRIGHT \xB8 1999 Acme Soft"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.text);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.text;
        EXPECT_EQ(host.Output(), c.want) << c.text;
    }
}

// Each clause is divided into its sub-clauses: "for" after a comma, between two clauses with
// a subject and a verb each, becomes the conjunction "car"; with one clause it stays "pour",
// and a clause without a verb keeps its words.
TEST_F(BuiltData, ForBetweenTwoClausesBecomesCar) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"He is tired, for he is old.", "Il est fatigu\x82, car il est vieux."},
        {"The cat is here, for the dog is black.", "Le chat est ici, car le chien est noir."},
        {"The book is for the boy.", "Le livre est pour le gar\x87on."},
        {"The dog, the cat and the horse.", "Le chien, le chat et le cheval."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// Verb groups that begin with an auxiliary or a modal, walked by the sample's verb-group
// network: the perfect with avoir, do-support, the future, a modal with its infinitive, the
// continuous and the passive, and the questions: a subject pronoun behind the verb, «est-ce
// que» before an adjective.
// The subject pronoun «je» is carried in front of the verb after it and elided before a vowel;
// coordinated, it takes its stressed form, without the English capital.
TEST_F(BuiltData, TheSubjectPronounJeElidesBeforeAVowel) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"I have a car.", "J'ai une voiture."},
        {"I like the cat.", "J'aime le chat."},
        {"I open the door.", "J'ouvre la porte."},
        {"I have eaten.", "J'ai mang\x82."},
        {"I am tired.", "Je suis fatigu\x82."},
        {"I have not eaten.", "Je n'ai pas mang\x82."},
        {"I often sleep.", "Je dors souvent."},
        {"I see them.", "Je les vois."},
        {"You and I are tired.", "Vous et moi sommes fatigu\x82s."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

TEST_F(BuiltData, VerbGroupsWithAuxiliariesAndModals) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"He has eaten.", "Il a mang\x82."},
        {"They have eaten.", "Ils ont mang\x82."},
        {"He does sleep.", "Il dort."},
        {"They will come.", "Ils viendront."},
        {"He can come.", "Il peut venir."},
        {"He is eating.", "Il mange."},
        {"The cake is eaten.", "Le g\x83teau est mang\x82."},
        {"Has he eaten?", "A-t-il mang\x82 ?"},
        {"Does he sleep?", "Dort-il ?"},
        {"Is the dog big?", "Est-ce que le chien est grand ?"},
        // A past form that is also an adjective is the participle of the perfect after
        // "have", with one auxiliary; after an article it stays the adjective.
        {"She has closed the doors.", "Elle a ferm\x82 les portes."},
        {"They have opened the shop.", "Ils ont ouvert le magasin."},
        {"He has not closed the door.", "Il n'a pas ferm\x82 la porte."},
        {"Has he closed the door?", "A-t-il ferm\x82 la porte ?"},
        {"She has the closed book.", "Elle a le livre ferm\x82."},
        // A simple past that is also the participle takes one auxiliary after "have", the
        // one its verb asks for, in statements and questions.
        {"She has visited her cousin.", "Elle a visit\x82 son cousin."},
        {"She has left.", "Elle est partie."},
        {"They have bought bread.", "Ils ont achet\x82 du pain."},
        {"Has she left?", "Est-elle partie ?"},
        {"Has the dog left?", "Le chien est-il parti ?"},
        {"He has said that she has left.", "Il a dit qu'elle est partie."},
        // A verb-or-noun word after "will" or a modal is the verb, in statements and in
        // questions.
        {"They will work.", "Ils travailleront."},
        {"They can work.", "Ils peuvent travailler."},
        {"She could work.", "Elle pourrait travailler."},
        {"They will not work.", "Ils ne travailleront pas."},
        {"Can he work?", "Peut-il travailler ?"},
        {"Will they work?", "Travailleront-ils ?"},
        {"The work is good.", "Le travail est bon."},
        // A modal with "have": the perfect infinitive, or the conditional modal's perfect.
        {"He must have eaten.", "Il doit avoir mang\x82."},
        {"He must have left.", "Il doit \x88tre parti."},
        {"He could have eaten.", "Il aurait pu manger."},
        {"She should have come.", "Elle aurait d\x96 venir."},
        {"He must not have eaten.", "Il ne doit pas avoir mang\x82."},
        {"They can have a cake.", "Ils peuvent avoir un g\x83teau."},
        // «rien» before the participle of a perfect, «personne» behind it.
        {"He has eaten nothing.", "Il n'a rien mang\x82."},
        {"They have said nothing.", "Ils n'ont rien dit."},
        {"He has seen nobody.", "Il n'a vu personne."},
        {"He eats nothing.", "Il ne mange rien."},
        // "did" with a verb is the perfect, with the verb's own auxiliary.
        {"Did you eat the cake?", "Avez-vous mang\x82 le g\x83teau ?"},
        {"He did not sleep.", "Il n'a pas dormi."},
        {"They did not come.", "Ils ne sont pas venus."},
        {"Did she come?", "Est-elle venue ?"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// A verb-or-adjective word ("open") is the verb behind an auxiliary that takes the plain verb,
// also with the inverted subject or "not" between, and the adjective after "be"; the simple
// past of a regular verb is the perfect.
TEST_F(BuiltData, AVerbOrAdjectiveBehindAnAuxiliaryIsTheVerb) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"Don't open the window.", "N'ouvrez pas la fen\x88tre."},
        {"Do not open the door.", "N'ouvrez pas la porte."},
        {"Can you open the door?", "Pouvez-vous ouvrir la porte ?"},
        {"He must open the door.", "Il doit ouvrir la porte."},
        {"Open the window.", "Ouvrez la fen\x88tre."},
        {"The door is open.", "La porte est ouverte."},
        {"I must work.", "Je dois travailler."},
        {"He waited.", "Il a attendu."},
        {"She worked here.", "Elle a travaill\x82 ici."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// "please" that opens a request stays in front, set off by a comma; at the end of the request
// it follows a comma of its own.
TEST_F(BuiltData, PleaseOpensItsRequestBeforeAComma) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"Please wait here.", "S'il vous pla\x8Ct, attendez ici."},
        {"Please help me.", "S'il vous pla\x8Ct, aidez-moi."},
        {"Please, wait here.", "S'il vous pla\x8Ct, attendez ici."},
        {"Please don't open the window.", "S'il vous pla\x8Ct, n'ouvrez pas la fen\x88tre."},
        {"Wait here, please.", "Attendez ici, s'il vous pla\x8Ct."},
        {"Can you help me, please?", "Pouvez-vous m'aider, s'il vous pla\x8Ct ?"},
        {"Please.", "S'il vous pla\x8Ct."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// Object pronouns before the verb: a direct object («les», «me», «nous»), two objects in
// French order, a reflexive verb with «se» and «être» in the compound tenses, and the past
// participle agreeing with a direct object or a reflexive one before it.
TEST_F(BuiltData, ObjectPronounsStandBeforeTheVerb) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"He sees them.", "Il les voit."},
        {"He sees me.", "Il me voit."},
        {"She sees him.", "Elle le voit."},
        {"He gives them to me.", "Il me les donne."},
        {"He washes himself.", "Il se lave."},
        {"He washes.", "Il se lave."},
        {"They wash themselves.", "Ils se lavent."},
        {"She has washed herself.", "Elle s'est lav\x82"
                                    "e."},
        {"He has seen me.", "Il m'a vu."},
        {"We have seen them.", "Nous les avons vus."},
        {"He has not seen them.", "Il ne les a pas vus."},
        {"He washes the cat.", "Il lave le chat."},
        // "it" is the subject «il» and the object «le», in the French order of two clitics.
        {"He sees it.", "Il le voit."},
        {"I like it.", "Je l'aime."},
        {"She has seen it.", "Elle l'a vu."},
        {"It sees them.", "Il les voit."},
        {"He gives it to them.", "Il le leur donne."},
        {"He gives it to me.", "Il me le donne."},
        {"He gives them to him.", "Il les lui donne."},
        {"Give it to me!", "Donnez-le-moi!"},
        // Do-support: the objects of the verb after "do" go before it.
        {"He does not see them.", "Il ne les voit pas."},
        {"I do not like it.", "Je ne l'aime pas."},
        {"Do you see them?", "Les voyez-vous ?"},
        {"Does she see me?", "Me voit-elle ?"},
        {"They do not wash themselves.", "Ils ne se lavent pas."},
        {"He does not see the cat.", "Il ne voit pas le chat."},
        // "wash" is a base form: the imperative at the head, the present after a subject.
        {"Wash yourself!", "Lavez-vous!"},
        {"Wash yourselves!", "Lavez-vous!"},
        {"Wash the cat!", "Lavez le chat!"},
        {"I wash myself.", "Je me lave."},
        {"We wash.", "Nous nous lavons."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// The verb agrees with its subject: a personal pronoun's person and number, and the plural
// of subjects joined by "and" (in the first person when one of them is "I"). A base form
// after its subject is the present; after a modal it stays the infinitive, and at the head
// of the sentence it is the imperative.
TEST_F(BuiltData, TheVerbAgreesWithItsSubject) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"She will come.", "Elle viendra."},
        {"I will come.", "Je viendrai."},
        {"You will come.", "Vous viendrez."},
        {"He would come.", "Il viendrait."},
        {"We could come.", "Nous pourrions venir."},
        {"We speak.", "Nous parlons."},
        {"I am tired.", "Je suis fatigu\x82."},
        {"The dog and the cat are here.", "Le chien et le chat sont ici."},
        {"The dog and the cat will come.", "Le chien et le chat viendront."},
        {"They sleep.", "Ils dorment."},
        {"You sleep.", "Vous dormez."},
        {"I see the dog.", "Je vois le chien."},
        {"The dog and the cat sleep.", "Le chien et le chat dorment."},
        {"They must sleep.", "Ils doivent dormir."},
        {"He says we sleep.", "Il dit que nous dormons."},
        {"He says they sleep.", "Il dit qu'ils dorment."},
        {"He says I sleep.", "Il dit que je dors."},
        {"She must be tired.", "Elle doit \x88"
                               "tre fatigu\x82"
                               "e."},
        {"They must be small.", "Ils doivent \x88"
                                "tre petits."},
        {"She could be tired.", "Elle pourrait \x88"
                                "tre fatigu\x82"
                                "e."},
        {"She must not be tired.", "Elle ne doit pas \x88"
                                   "tre fatigu\x82"
                                   "e."},
        {"Give them to me!", "Donnez-les-moi!"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// The clause's final pass: "not" becomes "pas" behind the verb with "ne" before it (elided
// before a vowel), and an adverb before the verb goes behind it.
TEST_F(BuiltData, NegationAndAdverbsAroundTheVerb) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"He does not sleep.", "Il ne dort pas."},
        {"They do not sleep.", "Ils ne dorment pas."},
        {"He has not eaten.", "Il n'a pas mang\x82."},
        {"He often sleeps.", "Il dort souvent."},
        {"He has often eaten.", "Il a souvent mang\x82."},
        // A negative adverb before a verb alone brings «ne» and goes behind the verb; inside
        // a verb group it takes the place of «pas»; a negative pronoun as the subject or the
        // object brings «ne» before the verb and keeps its place.
        {"One never knows.", "On ne sait jamais."},
        {"He never sleeps.", "Il ne dort jamais."},
        {"They never sleep.", "Ils ne dorment jamais."},
        {"He is never tired.", "Il n'est jamais fatigu\x82."},
        {"He has never eaten.", "Il n'a jamais mang\x82."},
        {"He will never come.", "Il ne viendra jamais."},
        {"He can never come.", "Il ne peut jamais venir."},
        {"I have nothing to do.", "Je n'ai rien \x85 faire."},
        {"He eats nothing.", "Il ne mange rien."},
        {"Nobody sleeps.", "Personne ne dort."},
        {"He sees nobody.", "Il ne voit personne."},
        {"He has no books.", "Il n'a pas de livre."},
        // A verb alone before a full stop is an instruction in the infinitive; negated by
        // "don't" or "do not" it is the imperative, with �ne� ... �pas� around it (the
        // negated infinitive would be �ne pas dormir�). "no longer" is �ne� ... �plus�.
        {"Sleep.", "Dormir."},
        {"Don't sleep.", "Ne dormez pas."},
        {"Do not sleep.", "Ne dormez pas."},
        {"Don't eat the bread.", "Ne mangez pas le pain."},
        {"She no longer works here.", "Elle ne travaille plus ici."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// A question puts its subject pronoun behind the verb, a noun subject before it with the
// pronoun behind the verb; before an adjective it takes «est-ce que» and the statement's
// order.
TEST_F(BuiltData, QuestionsInvertTheSubject) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"Is the dog here?", "Le chien est-il ici ?"},
        {"Is he here?", "Est-il ici ?"},
        {"Are the dogs here?", "Les chiens sont-ils ici ?"},
        {"Is the cat black?", "Est-ce que le chat est noir ?"},
        {"Does the dog sleep?", "Le chien dort-il ?"},
        {"The dog is here.", "Le chien est ici."},
        // "like" is also the manner word «comme»: after "do" and its subject pronoun it is the
        // verb the question asks about.
        {"Do you like the cat?", "Aimez-vous le chat ?"},
        {"Does he like the dog?", "Aime-t-il le chien ?"},
        {"He sleeps like a cat.", "Il dort comme un chat."},
        // "who" as the subject of the question stands before the verb with no pronoun of
        // inversion, whatever the noun after the verb.
        {"Who is the teacher?", "Qui est le professeur ?"},
        {"Who is your friend?", "Qui est votre ami ?"},
        {"Who sleeps here?", "Qui dort ici ?"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// The clause rule driver gives a relative clause its link word: «qui» for the relative word
// that is its subject, «que» (elided before «il») for the one that is its object.
TEST_F(BuiltData, RelativeClausesTakeQuiAndQue) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"The book which he reads is old.", "Le livre qu'il lit est vieux."},
        {"The book which is here is old.", "Le livre qui est ici est vieux."},
        // A relative clause closes before the verb after the comma; the enclosing clause has
        // no subject, and its verb is the imperative.
        {"For the man who sleeps, give the book!", "Pour l'homme qui dort, donnez le livre!"},
        {"For the boy who sees them, give them to me!",
         "Pour le gar\x87on qui les voit, donnez-les-moi!"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
    // The article is elided before "homme"; the relative word is right.
    RecordingHost host("The man who sleeps is old.");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "L'homme qui dort est vieux.");
}

// "that" after a noun is the relative «qui» or «que», after a verb that reports a clause the
// conjunction «que» (the clause keeps the indicative), before a noun the determiner that
// agrees with it and before a verb the pronoun «cela»; "where" and "how" head a question,
// "Well," heads a sentence as «eh bien», and "time" after a number is «fois».
TEST_F(BuiltData, ThatWhereHowAndTimesTakeTheirFrench) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"The man that came yesterday washes himself.", "L'homme qui est venu hier se lave."},
        {"He said that she was tired.", "Il a dit qu'elle \x82tait fatigu\x82\x65."},
        {"I see the book that you want.", "Je vois le livre que vous voulez."},
        {"I know that he is here.", "Je sais qu'il est ici."},
        {"That woman sleeps.", "Cette femme dort."},
        {"Who is that man?", "Qui est cet homme ?"},
        {"I like that car.", "J'aime cette voiture."},
        {"That is good.", "C'est bon."},
        {"Where is the station?", "O\x97 est la gare ?"},
        {"I know how he sleeps.", "Je sais comment il dort."},
        {"Well, he sleeps.", "Eh bien, il dort."},
        {"He sleeps well.", "Il dort bien."},
        {"He came three times.", "Il est venu trois fois."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

TEST_F(BuiltData, AnEmptyTextMakesOnePass) {
    Start();
    RecordingHost host("");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Codes(), (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT}));
    EXPECT_EQ(host.Output(), "");
    EXPECT_TRUE(host.Alignment().empty());
}

TEST_F(BuiltData, IsInDictAndTransliterationAsAHostCallsThem) {
    Start();
    EXPECT_EQ(session.isInDict("cat"), 1);
    EXPECT_EQ(session.isInDict("zebra"), 0);
    char out[300] = {};
    EXPECT_EQ(session.transliteration("Smith", out), 0);
    EXPECT_STREQ(out, "Smith");
    EXPECT_EQ(session.updateCallback(12345), 12345);
}

TEST_F(BuiltData, IsInDictKnowsTheSampleWordsWithoutAskingTheHost) {
    Start();
    // A translation first, so that the library holds the host's callback.
    RecordingHost host("The cat.");
    session.translate(&host.request, &RecordingHost::Callback);
    const std::size_t before = host.events.size();
    struct Case {
        const char *word;
        std::int32_t known;
    };
    // "run" and "light" are stored packed.
    const Case cases[] = {{"cat", 1},
                          {"Paris", 1},
                          {"run", 1},
                          {"light", 1},
                          {"zorblat", 0},
                          {"", 0},
                          {"CAT", 1},
                          {"cats and dogs", 0},
                          // Endings: a plural, "ies", a spelling variant; a word the
                          // derivations would make is known too.
                          {"cats", 1},
                          {"Cities", 1},
                          {"realise", 1},
                          {"happiness", 1},
                          {"zorblats", 0},
                          {"is", 1},
                          {"ss", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(session.isInDict(c.word), c.known) << c.word;
    EXPECT_EQ(host.events.size(), before);
}

// The lookups behind a word the dictionary does not hold as typed, as a host outside the
// repository reaches them: endings, prefixes, abbreviations with their full stop, ordinals
// and decades.
TEST_F(BuiltData, WordsFoundThroughTheirEndingsPrefixesAndFullStops) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"cats", "Chats"},
        {"Cats are here.", "Les chats sont ici."},
        {"No.", "Non."},
        {"\"no\"", "\"Non\""},
        {"It runs out.", "Il s'\x82puiser."},
        {"cities", "Villes"},
        {"redo", "Refaire"},
        {"Mr. John Smith", "M. John Smith"},
        {"Mr. Smith is here.", "M. Smith est ici."},
        {"1st", "1er"},
        {"21st", "21e"},
        {"1990s", "Les ann\x82"
                  "es 1990"},
        {"It is 10kb", "Il est 10 Ko"},
        // A prefix that leaves nothing, a word of two letters, an unknown stem: as typed.
        {"re", "Re"},
        {"zorblats", "Zorblats"},
        {"rezorblat", "Rezorblat"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

TEST_F(BuiltData, HyphenatedWordsBecomeOneItemALiteralOrTheirWords) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        // A table prefix joins the French of the word with a hyphen.
        {"ex-president", "Ex-pr\x82sident"},
        {"ex-teacher", "Ex-professeur"},
        // Two words no dictionary knows stay the one literal token.
        {"Foo-Bar is here.", "Foo-Bar est ici."},
        // An adverb before a noun: the two French words joined by a hyphen.
        {"well-house", "Bien-maison"},
        // An adjective before a noun: the noun first.
        {"black-cat", "Chat noir"},
        // A numeral and the ordinal "first".
        {"twenty-first", "Vingt et uni\x8Ame"},
        // A numeral before a noun: «de» and the noun in the plural, but after "one".
        {"He has a ten-year car.", "Il a une voiture de dix ans."},
        {"He has a one-year car.", "Il a une voiture d'un an."},
        {"The twenty-one cats are here.", "Les vingt et un chats sont ici."},
        // The same with the number in digits.
        {"He has a 10-year car.", "Il a une voiture de 10 ans."},
        // "Without" compounds, a word the dictionary holds without its hyphen, alternatives
        // written with a slash.
        {"sugar-free", "Sans sucre"},
        {"without-sugar", "Sans sucre"},
        {"e-mail", "Courriel"},
        {"he/she", "Il/elle"},
        // An entry of the dictionary with its hyphen is found before any analysis.
        {"well-known", "Bien connu"},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// Quotes and brackets around one word go with the word; "one in ten" at a group end reads
// "every tenth".
TEST_F(BuiltData, QuotedAndBracketedWordsAndOneInTen) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"The \"cat\" is black.", "Le \"chat\" est noir."},
        {"The 'cat' is here.", "Le 'chat' est ici."},
        {"He said \"zorblat\" to me.", "Il m'a dit \"zorblat\"."},
        {"The cat (black) is here.", "Le chat (noir) est ici."},
        {"The cat is here (?).", "Le chat est ici (?)."},
        {"One in ten is black.", "Chaque dixi\x8Ame est noir."},
        {"One in 10 is black.", "Chaque 10e est noir."},
        // A letter after a noun that takes one as its label.
        {"He sees chapter I.", "Il voit le chapitre I."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// Derived words and ages as a host reaches them: adverbs in -ly, comparatives and nouns in
// -ness made from the adjective the dictionary holds, and "at age" with a number.
TEST_F(BuiltData, DerivedWordsAndAgesTakeTheirFrench) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"happily", "Heureusement"},
        {"constantly", "Constamment"},
        {"bigger", "Plus grand"},
        {"The cat sleeps happily.", "Le chat dort heureusement."},
        {"The dog is bigger.", "Le chien est plus grand."},
        {"happiness", "Fait d'\x88"
                      "tre heureux"},
        {"He is happy at age 5.", "Il est heureux \x85 5 ans."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// The base-form query as a host calls the export: the buffer is followed by guard bytes that
// no answer may touch.
struct BasesCall {
    std::int32_t answer = 0;
    std::string buffer;
};

constexpr char kGuard = static_cast<char>(0xA5);
constexpr std::size_t kGuardBytes = 16;

BasesCall AskBases(tvtesting::EngineSession &session, const std::string &query,
                   std::int32_t length) {
    BasesCall call;
    call.buffer.assign(static_cast<std::size_t>(length) + kGuardBytes, kGuard);
    call.answer = session.getBases(-1, query.c_str(), call.buffer.data(), length);
    for (std::size_t k = static_cast<std::size_t>(length); k < call.buffer.size(); ++k)
        EXPECT_EQ(call.buffer[k], kGuard) << query << ": guard byte " << k << " changed";
    call.buffer.resize(static_cast<std::size_t>(length));
    return call;
}

// The analyses of an answer: base form and class number text, and the code of each.
std::vector<std::pair<std::string, std::string>> Analyses(const std::string &buffer,
                                                          std::int32_t answer) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t at = 0;
    while (at < static_cast<std::size_t>(answer)) {
        const std::size_t end = buffer.find('\0', at);
        if (end == std::string::npos)
            break;
        const std::string record = buffer.substr(at, end - at);
        const std::size_t cut = record.size() >= 257 ? record.size() - 257 : 0;
        EXPECT_EQ(record[cut], '\n') << record;
        out.emplace_back(record.substr(0, cut), record.substr(cut + 1));
        at = end + 1;
    }
    EXPECT_EQ(at, static_cast<std::size_t>(answer));
    return out;
}

TEST_F(BuiltData, GetBasesAnswersTheBaseFormWithItsCode) {
    Start();
    const std::int32_t size = session.getBases(-1, "flies", nullptr, 0);
    ASSERT_GT(size, 0);
    const BasesCall call = AskBases(session, "flies", size + 1);
    ASSERT_EQ(call.answer, size);
    EXPECT_EQ(call.buffer[static_cast<std::size_t>(size)], '\0');
    const auto analyses = Analyses(call.buffer, call.answer);
    ASSERT_EQ(analyses.size(), 1u);
    EXPECT_EQ(analyses[0].first, "fly\n0");
    ASSERT_EQ(analyses[0].second.size(), 256u);
    EXPECT_EQ(analyses[0].second.substr(0, 3), "n00");
    EXPECT_EQ(analyses[0].second.find('\0'), std::string::npos);
}

TEST_F(BuiltData, GetBasesWritesOnlyAWholeAnswer) {
    Start();
    const std::int32_t size = session.getBases(-1, "cats", nullptr, 0);
    ASSERT_GT(size, 0);
    // The size query writes nothing, and a zero length with a buffer neither.
    EXPECT_EQ(AskBases(session, "cats", 0).answer, size);
    // One byte short of the size and the final zero byte: no answer, nothing written.
    const BasesCall shorter = AskBases(session, "cats", size);
    EXPECT_EQ(shorter.answer, 0);
    EXPECT_EQ(shorter.buffer, std::string(static_cast<std::size_t>(size), kGuard));
    const BasesCall whole = AskBases(session, "cats", size + 1);
    EXPECT_EQ(whole.answer, size);
    const auto analyses = Analyses(whole.buffer, whole.answer);
    ASSERT_EQ(analyses.size(), 1u);
    EXPECT_EQ(analyses[0].first, "cat\n0");
}

TEST_F(BuiltData, GetBasesOfWordsWithoutBaseFormsAndOverLongQueries) {
    Start();
    struct Case {
        std::string query;
        bool analysed; // the final zero byte written
    };
    const Case cases[] = {
        {"zorblat", true},
        {"", true},
        {std::string(127, 'x'), true},
        {std::string(128, 'x'), false},
        {"flies" + std::string(123, 'y'), false},
        {std::string(300, 's'), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(session.getBases(-1, c.query.c_str(), nullptr, 0), 0) << c.query;
        const BasesCall call = AskBases(session, c.query, 64);
        EXPECT_EQ(call.answer, 0) << c.query;
        EXPECT_EQ(call.buffer[0], c.analysed ? '\0' : kGuard) << c.query;
        EXPECT_EQ(call.buffer.substr(1), std::string(63, kGuard)) << c.query;
    }
    // A null query answers the size of no answer and writes nothing.
    char buffer[8] = {kGuard, kGuard, kGuard, kGuard, kGuard, kGuard, kGuard, kGuard};
    EXPECT_EQ(session.getBases(-1, nullptr, buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, kGuard));
}

TEST_F(BuiltData, GetBasesTakesAPhraseOnlyWhenItReachesTheLastWord) {
    Start();
    struct Case {
        const char *query;
        const char *base; // null: no analysis
    };
    const Case cases[] = {
        {"cat", "cat\n0"},
        {"good morning", "good morning\n0"},
        {"after all", "after all\n0"},
        {"good evening", "good evening\n0"},
        {"good morning sir", nullptr},
        // Two words of the sample that are no phrase of it.
        {"good day", nullptr},
    };
    for (const Case &c : cases) {
        const BasesCall call = AskBases(session, c.query, 2048);
        const auto analyses = Analyses(call.buffer, call.answer);
        if (c.base == nullptr) {
            EXPECT_EQ(call.answer, 0) << c.query;
            EXPECT_EQ(call.buffer[0], '\0') << c.query;
            continue;
        }
        ASSERT_EQ(analyses.size(), 1u) << c.query;
        EXPECT_EQ(analyses[0].first, c.base) << c.query;
    }
}

TEST_F(BuiltData, NameRunsReachTheOutputAsOneItemEach) {
    Start();
    struct Case {
        const char *text;
        const char *french;
    };
    const Case cases[] = {
        {"The cat loves Zorblat Quimby and Hollis Brandt.",
         "Le chat aime Zorblat Quimby et Hollis Brandt."},
        {"Louis XIV sleeps.", "Louis XIV dort."},
        {"Zorblat Quimby Hollis Brandt sleeps.", "Zorblat Quimby Hollis Brandt dort."},
        {"Zorblat VIII sleeps.", "Zorblat VIII dort."},
        {"Zorblat von Quimby sleeps.", "Zorblat von Quimby dort."},
        // A run headed by "Lord" before a listed name keeps every word of the run.
        {"Lord Zorblat Quimby Brandt Hugo sleeps.", "Lord Zorblat Quimby Brandt Hugo dort."},
        // Colour words the names list holds are names after a first name or an unknown
        // capitalised word, and colours elsewhere.
        {"Peter Brown and Mary White", "Peter Brown et Mary White"},
        {"Peter Brown and Mary White are here.", "Peter Brown et Mary White sont ici."},
        {"Hollis Brown and Zorblat White sleep.", "Hollis Brown et Zorblat White dorment."},
        {"Peter Brown sleeps.", "Peter Brown dort."},
        {"White cats sleep.", "Des chats blancs dorment."},
        {"The brown cat sleeps.", "Le chat brun dort."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.text);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.french) << c.text;
    }
}

// The word-class rules of adverbs, prepositions, conjunctions, reflexive pronouns and "one",
// and the gerund that opens a clause before a comma, as a host sees them; several sentences
// in one call keep each clause's rules to its own words.
TEST_F(BuiltData, AdverbsPrepositionsPronounsAndOneTakeTheirFrench) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"The task is all but impossible.", "La t\x83"
                                            "che est presque impossible."},
        {"Everyone in the house but the dog sleeps.",
         "Tout le monde dans la maison sauf le chien dort."},
        {"The man himself sleeps.", "L'homme lui-m\x88me dort."},
        {"He washes himself.", "Il se lave."},
        {"The boys themselves are here.", "Les gar\x87ons eux-m\x88mes sont ici."},
        {"One does not know.", "On ne sait pas."},
        {"The one who sleeps is old.", "Celui qui dort est vieux."},
        {"The big one sleeps.", "Le grand dort."},
        {"Seventy one dogs.", "Soixante et onze chiens."},
        {"Leaving the house, he saw John.", "En quittant la maison, il a vu John."},
        {"He has over five cats.", "Il a plus de cinq chats."},
        {"The work is over.", "Le travail est fini."},
        {"Still, he sleeps.", "Tout de m\x88me, il dort."},
        {"He is tired, for he is old.", "Il est fatigu\x82, car il est vieux."},
        {"One sleeps here. The man himself sleeps. Leaving the shop, she saw the dog.",
         "On dort ici. L'homme lui-m\x88me dort. En quittant le magasin, elle a vu le chien."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

// A phrase is found whatever the texts translated before it: a phrase that ended far into a
// longer text (�beaucoup� at the end of the first) must not keep the phrases of a shorter
// text after it from being taken (�Bonjour.�, �Merci.�), in the same session.
TEST_F(BuiltData, APhraseDoesNotDependOnTheTextBefore) {
    Start();
    struct Case {
        const char *english;
        const char *french;
    };
    const Case cases[] = {
        {"Good morning.", "Bonjour."}, {"He sleeps very much.", "Il dort beaucoup."},
        {"Good morning.", "Bonjour."}, {"I love him very much.", "Je l'aime beaucoup."},
        {"thank you.", "Merci."},      {"It is hot.", "Il fait chaud."},
    };
    for (const Case &c : cases) {
        RecordingHost host(c.english);
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0) << c.english;
        EXPECT_EQ(host.Output(), c.french) << c.english;
    }
}

TEST(Lifecycle, HostsFollowTheTable) {
    tvtesting::LoadedEngine engine(TVTESTING_BUILT_LIBRARIES);
    tvtesting::ExpectLifecycleTable(engine, {BuiltDirectory(), kPrefix, "The cat.", false});
}

// Both French engines in one process, each on its own data, keep their own tables.
TEST(BothFrenchEngines, TranslateSideBySide) {
    tvtesting::EngineSession english{TVTESTING_BUILT_LIBRARIES};
    tvtesting::BuiltLibraries frenchLibraries = TVTESTING_BUILT_LIBRARIES;
    frenchLibraries.engine = FEXLAT32_LIBRARY_PATH;
    tvtesting::EngineSession french{frenchLibraries};
    ASSERT_NO_FATAL_FAILURE(english.Load(BuiltDirectory(), kPrefix));
    ASSERT_NO_FATAL_FAILURE(french.Load(std::string(FR_EN_BUILT_DIR) + "/", "FE"));
    RecordingHost fromEnglish("The cat.");
    RecordingHost fromFrench("Le chat.");
    english.translate(&fromEnglish.request, &RecordingHost::Callback);
    french.translate(&fromFrench.request, &RecordingHost::Callback);
    EXPECT_EQ(fromEnglish.Output(), "Le chat.");
    EXPECT_NE(fromFrench.Output().find("cat"), std::string::npos) << fromFrench.Output();
    english.Done();
    // The French engine goes on serving after the other's last MainDone.
    RecordingHost again("Le chat.");
    french.translate(&again.request, &RecordingHost::Callback);
    EXPECT_EQ(again.Output(), fromFrench.Output());
}

} // namespace
