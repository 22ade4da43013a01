// The steps of the syntax and transfer stage that its driver runs in a fixed
// order: the per-word rules before the grammar networks, the networks and the
// sentence walk, dates and digit groups, and the driver's own steps for the
// sentence end, enclosed words and unknown words. Each works on the word at
// wordIndex unless it says otherwise.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// Each answers 1 when it took the word (rewrote or merged it).
std::int16_t MergeCompoundPreposition(TranslationContext &context);
std::int16_t RecognizeInitialsAndSurname(TranslationContext &context);
void JoinAbbreviationTokens(TranslationContext &context);
void ApplyWordRules(TranslationContext &context);
// Replaces every reading of word index by its transliterated name.
void TransliterateName(TranslationContext &context, const char *text, std::int16_t index);
// 1 when two codes of a noun, adjective or pronoun class agree in case: their
// first four characters are equal or their case letters share a case.
std::int16_t CaseCodesAgree(TranslationContext &context, const char *first, const char *second);
// Whole sentence.
void LookupNounPairPhrase(TranslationContext &context);
void ResolveClassesBeforeAdjectiveNetwork(TranslationContext &context);
void WalkAdjectiveNetwork(TranslationContext &context);
void ResolveClassesBetweenNetworks(TranslationContext &context);
// «три дня назад»: «назад» ("back") right after a noun of a length of time is "ago" ("three
// days ago"), a past time for the step below.
void UseAgoAfterTimeLength(TranslationContext &context);
// A perfective past that became the English perfect ("has bought") takes the simple past
// ("bought"), the everyday English of a finished act («Мы купили новую машину.» "We bought a
// new car."); beside a word that ties the act to the present («уже» "already", «никогда»
// "never") the perfect stays ("He has already come."), unless the chunk names a past time
// («вчера», «в прошлом году»), beside which English puts no perfect.
void UseSimplePastOfPerfective(TranslationContext &context);
// «Он помогает своей матери.»: «свой», whose English is "one's", takes the possessive of the
// nearest nominative pronoun or noun before it in the sentence ("He helps his mother.").
void ChooseReflexivePossessive(TranslationContext &context);
// «Мы ждали двадцать минут.»: a numeral and a noun of a length of time after the clause's verb,
// without a preposition before them or «назад» after them, take "for" ("We waited for twenty
// minutes."); a present before them becomes the perfect ("They have lived here for ten
// years.").
void AddForToDuration(TranslationContext &context);
// «Мы поедем на море.», «Мы отдыхаем на море.»: a phrase of place whose direction has the same
// spelling carries both translations, the place first and the direction ("to …") second; after a
// verb of motion in its clause it is the direction ("We shall go to the sea."), else the place
// ("We rest at the sea.").
void ChoosePlaceOrDirection(TranslationContext &context);
// «Книга стоит двести рублей.»: a verb whose entry gives "cost" as its second translation (the
// present of «стоять» is that of «стоить») takes it before a price, numerals and a unit of money
// ("The book costs two hundred roubles."), and the first elsewhere ("The table stands by the
// window.").
void ChooseCostBeforePrice(TranslationContext &context);
// «Я люблю чай.», «Я люблю маму.»: a verb whose entry gives two translations of the active verb
// takes the first for a thing as its object and the second for a person: a personal pronoun
// (not a possessive before its noun) or a noun whose lexical kind is 'ч', the person ("I like
// tea.", "I love mom.", "He loves her."); without an object it takes the first ("I like to
// read.").
void ChooseVerbByPersonObject(TranslationContext &context);
// «Он дал мне книгу.»: a dative pronoun right behind its verb and before the direct object (a
// noun in the accusative, after its attributes) is the English indirect object, which takes no
// "to" there ("He gave me a book."); it takes the case letter of the object pronoun.
void DativePronounBeforeObject(TranslationContext &context);
// «Я сейчас работаю.»: in a chunk with «сейчас» ("now") a present of an act, not of a state,
// after a subject is the English present progressive ("I am working now."); an imperative
// («Смотри сейчас!») has none before it.
void UseProgressiveWithNow(TranslationContext &context);
// «Где моя книга?»: a question of «где» and a noun group or pronoun alone, without a verb,
// takes "be" behind "where" in the subject's person and number ("Where is my book?"); so does
// the "how much" of «сколько стоит» ("How much is this bread?").
void AddBeToWhereQuestion(TranslationContext &context);
// «У неё две дочери и сын.»: a sentence that starts with «у» and its owner, followed by a
// noun group alone, with no verb up to the sentence end, is the possession of «у X есть Y»
// with «есть» left out: the dictionary's «есть» goes in behind the owner, so that the owner
// becomes the subject of "have" ("She has two daughters and a son."). The dictionary's phrase of
// «болит» and a part of the body there is such a noun group, the pain the owner has («У брата
// болит живот.» "The brother has a stomach ache.").
void AddHaveToVerblessPossession(TranslationContext &context);
// «Он сказал, что придёт.»: a clause of «что» after a comma whose verb comes right behind «что»
// and agrees with the subject of the clause before (a pronoun of the third person or a noun of a
// person, its one nominative) takes that subject's pronoun, which Russian leaves out and English
// needs: «он», «она» or «они» goes in behind «что» ("He said that he will come.").
void AddSubjectAfterThat(TranslationContext &context);
// «Брат вчера был дома.»: a time word between the subject and the rest of a clause goes to
// the clause end, where English puts it ("The brother was at home yesterday.", "He worked all
// day."); so do "for a long time" («долго») and «много» before the verb, as "a lot" ("He reads
// a lot."), and "well" and "badly" right before the verb ("He speaks English well."). A clause
// is a sentence, or a part of one that a comma and a conjunction open before a subject of its
// own ("She sings well, and he dances badly.").
void MoveTimeWordBehindClause(TranslationContext &context);
// «Он говорит по-английски.»: the language after "speak" is its object, without the "in" that
// «по-английски» takes after other verbs ("He speaks English.", "He writes in English.").
void SpeakLanguageWithoutIn(TranslationContext &context);
// «Закройте дверь!»: the object of an imperative is a known thing, "the" ("Close the door!"):
// the first noun after the imperative and its attributes takes the definite mark, unless it
// has an article mark already (a name), is a mass noun or a possessive stands before it. So
// does the object of the infinitive after «можешь», «можете» in a question, a request ("Can you
// close the window?").
void MakeImperativeObjectDefinite(TranslationContext &context);
// «Ничего не ешь!»: «ничего» before «не» and an imperative goes behind the imperative, where
// English puts its "anything" ("Do not eat anything!").
void MoveNothingBehindImperative(TranslationContext &context);
// «Ты видел новый фильм?»: a question of a subject pronoun, a lexical verb and its
// complements takes do-support in the verb's tense ("Did you see a new film?"); a future puts
// its "will" first ("Will you be at home on Saturday?").
void AddDoToYesNoQuestion(TranslationContext &context);
// «Ты можешь помочь мне?»: in such a question a modal («можешь», «может» …) goes in front of
// the subject pronoun ("Can you help me?"), and so does the "will" of a future auxiliary before
// its infinitive («Ты будешь работать завтра?» "Will you work tomorrow?").
void PutModalBeforeSubjectInQuestion(TranslationContext &context);
// «Где живёт твой брат?», «Когда ты придёшь?»: a question word, a subject (a pronoun, or a noun
// group, which comes before the verb) and a verb with its complements put the auxiliary behind
// the question word: do-support in the verb's tense for a lexical verb ("Where does your
// brother live?", "Why do you not sleep?"), or the verb's own "was", "will" or "have" ("When
// will you come?").
void InvertQuestionAfterQuestionWord(TranslationContext &context);
// «Где можно купить билеты?»: a question word, «можно» and an infinitive with its complements
// up to the question mark ask what the speaker can do: «можно» is "can I", a governing verb
// ("Where can I buy tickets?"); so is «можно» that opens such a question, and the object is a
// known thing then ("Can I open the window?").
void AskCanAfterQuestionWord(TranslationContext &context);
// «Эта книга очень интересная.»: a sentence of a nominative subject and a long-form adjective
// that agrees with it is a predicate of "be" ("This book is very interesting."); the subject
// noun is a known thing ("The house is big.").
void AddBeToPredicativeAdjective(TranslationContext &context);
// «Урок в десять часов.», «Мой день рождения в мае.»: a sentence of a nominative subject and a
// phrase of time alone ("at ten o'clock", "in May", "on Saturday") is a predicate of "be" ("The
// lesson is at ten o'clock.", "My birthday is in May.").
void AddBeBeforeTimePhrase(TranslationContext &context);
// «Сегодня пятое мая.»: an ordinal in the nominative and the genitive of a month at the sentence
// end are the date "the fifth of May", and time words before them its subject ("Today is the
// fifth of May.").
void AddBeToDate(TranslationContext &context);
// «Вчера было холодно.», «Завтра будет тепло.»: «было» or «будет» alone before a predicative of
// state («холодно», «тепло»), with nothing but time words and adverbs before it in its
// sentence, is the "it was" or "it will be" of a clause without a subject ("Yesterday it was
// cold.", "Tomorrow it will be warm."); the state becomes a plain word behind it.
// «Мне холодно.», «Ему было жарко.»: a dative pronoun before a state a person feels («холодно»,
// «жарко», «тепло», «прохладно», «скучно»), with «было» or «будет» and a degree adverb at most
// between and the sentence end after it, is the subject of "be" and the state its adjective
// ("I am cold.", "He was hot.", "We will be bored.").
void MakeDativeOfStateTheSubject(TranslationContext &context);
// «Сколько у тебя братьев?»: «сколько», «у», a personal pronoun and a noun alone before the
// question mark ask how many of the noun the owner has ("How many brothers do you have?", "How
// much time does he have?").
void AskHowManyOwnerHas(TranslationContext &context);
// «У брата будет экзамен.», «У меня была собака.»: a sentence that opens with «у» and its owner
// (behind time words at most), then a past or future form of «быть» and a noun group alone up to
// the full stop, is a possession in that tense: the owner becomes the subject of "had" or "will
// have" ("The brother will have an exam.", "I had a dog."). Before a question mark the auxiliary
// asks, and «есть» too: "Do you have a car?", "Did you have a dog?", "Will the brother have an
// exam?".
void AddHaveToPossessionWithBe(TranslationContext &context);
// «Мне двадцать пять лет.»: a dative pronoun before the numerals of an age and «лет», «год» or
// «года» at the sentence end is the subject of "be" ("I am twenty five years old."), of its past
// or future after «было», «будет» ("I was twenty years old.", "He will be ten years old.").
void MakeDativeOfAgeTheSubject(TranslationContext &context);
// «Моей дочери пять лет.»: a dative noun group at the sentence start (behind time words at
// most) before the numerals of an age and «лет», «год» or «года» at the full stop is the subject
// of "be" ("My daughter is five years old.", "The house is a hundred years old."); «Сколько лет
// твоему сыну?» asks for it ("How old is your son?").
void MakeDativeNounOfAgeTheSubject(TranslationContext &context);
void AddItToStateAfterBe(TranslationContext &context);
// «Летом здесь очень жарко.»: a word of place («здесь», «там») before a predicative of state in a
// clause without a subject goes behind the state, where English puts it ("In summer it is very
// hot here."); the place word would otherwise take the "be" as a predicate of its own.
void MovePlaceBehindState(TranslationContext &context);
// «Брат забыл дома свой зонт.»: a word of place («дома», «здесь») between a verb that governs the
// accusative and its object noun group at the sentence end goes behind the object ("The brother
// forgot his umbrella at home.").
void MovePlaceBehindObject(TranslationContext &context);
// «Вчера был сильный ветер.», «Завтра будет экзамен.»: a past or future of «быть» after time words
// only, before a noun group in the nominative that ends the sentence, is the existential "there
// was", "there were" or "there will be" of that noun ("Yesterday there was a strong wind.").
void AddThereToBeBeforeNoun(TranslationContext &context);
// «В нашем городе много парков.», «Здесь мало места.»: «много» or «мало» after a place and
// before a noun group that ends a sentence without a verb is the existential "there are many",
// "there are few", "there is a lot of" or "there is little" of that group, which takes no "of"
// ("In our city there are many parks."); so is a numeral there, with the counted group it opens
// ("In our flat there are three rooms.").
void AddThereToBeBeforeQuantity(TranslationContext &context);
// The "be" that a short adjective carries: after a past or future of «быть» it goes («Книга была
// интересна.» "The book was interesting.", «… будет …» "will be interesting"), and a degree
// word or a time adverb of the middle place («очень» "very", «уже» "already") right before the
// short form goes behind it («Книга очень интересна.» "The book is very interesting.").
void SettleBeOfShortForm(TranslationContext &context);
void WalkVerbNetwork(TranslationContext &context);
// «Дети больше не играют во дворе.»: the "any more" of «больше не», which the verb group leaves
// before a verb that governs a case, goes to the end of its clause, behind the verb and its
// complements ("The children do not play in the yard any more.", "I do not work as a doctor
// any more."); so does the "yet" of «ещё не» ("She has not come yet.").
void MoveAnyMoreBehindClause(TranslationContext &context);
void AnalyzeSentenceWords(TranslationContext &context);
void GroupDigits(TranslationContext &context);
// Per word.
void AdjustCapitalMark(TranslationContext &context);
void RecognizeDateTime(TranslationContext &context);

// The driver's own steps.
void FixCodesAfterWalk(TranslationContext &context);
void MergeEnclosedWord(TranslationContext &context);
void CompleteSentenceEnd(TranslationContext &context);
// Offers every unknown word of the chunk to the host, then clears their marks.
void HostOverrideUnknown(TranslationContext &context);

} // namespace rexlat
