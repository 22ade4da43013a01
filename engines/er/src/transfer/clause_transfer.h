// The clause transfer driver: at every clause end it cuts the clause's
// groups into segments, one per finite verb, settles how each segment is
// opened and which group is its subject, decides verb by verb whether the
// next verb joins the current segment, becomes an infinitive or opens a
// segment of its own, and hands the finished segments and the group ranges
// without a verb of their own to the verb-form and clause-tail transfers.
// At its end the clause counters are empty.
#pragma once

namespace erxlat {

struct TranslationContext;

// endItem is the clause's last item, clauseStartItem the item that closed
// the previous clause (0 for the first).
void TransferClause(TranslationContext &context, int endItem, int clauseStartItem);

// "There was a cat in the garden": a statement that opens with past "быть" (paradigm 729), then
// a noun group and a group of prepositions and noun groups up to its full stop or «!», puts
// the place first, as Russian does («В саду была кошка»). The items' contents change places;
// their positions and the sentence start's capital stay where they were.
void PutPlaceBeforeExistentialBe(TranslationContext &context);
// "My sister has a dog.", "The old king had three sons.", "I would have a car.": a noun or
// pronoun owner and "have" as «иметь» (or "would have")
// before the thing owned, up to the sentence end, is the possession of «у»: the owner in the
// genitive behind «у», "have" the «есть» of the present (none before a thing counted or
// described: «У неё длинные волосы») or the past of «быть» that agrees with
// the thing owned, which is its nominative subject («У моей сестры есть собака», «У старого
// короля было три сына»); a yes/no question with "do" has the same possession («У вашего
// брата есть машина?»).
void PutNounOwnerOfHaveAfterU(TranslationContext &context);
// "It was an interesting book.": the fixed «это был» of "it was" before a noun group in the
// nominative takes the noun's gender and number, as Russian past «быть» agrees with what «это»
// names («Это была интересная книга», «Это были мои дети»); before adverbs and at most one
// adjective that end the sentence it is «это было», with the adjective's short neuter form
// («Это было очень хорошо», «Это было здесь»).
void AgreeEtoBylWithTheNoun(TranslationContext &context);
// "My son is seven years old.": a noun or pronoun subject of "be", a numeral, "years" and "old"
// is an age, which Russian gives the one it belongs to in the dative: «Моему сыну семь лет»,
// «Мне было десять лет», «Ей два года»; "old" has no word, present "be" none, past "be" is
// «было», and «год» takes the case the numeral governs.
void PutAgeOwnerInDative(TranslationContext &context);
// "I liked the film.": a subject, past "like" and a thing after an article or a determiner is
// a liking of that one thing, which Russian says with the liker in the dative and the thing as
// the subject of «понравиться» («Мне понравился фильм», «Моей сестре понравилась новая
// книга», «Вам понравился фильм?»); a thing without a determiner is a habit and keeps
// «любить» («Он любил яблоки»), and so does a thing whose possessive is «свой».
void PutLikerOfLikedInDative(TranslationContext &context);
// "Is the window open?": a question of present "be" (no Russian word), a nominative subject and
// an adjective in its full nominative takes the short form, as the statement does («Окно
// открыто?»).
void UseShortFormInBeQuestion(TranslationContext &context);
// "old but good", "older than me": Russian writes a comma before «но» and before the «чем» of a
// comparison («стар, но хорош», «старше, чем я»).
void PutCommaBeforeButOrThan(TranslationContext &context);
// "Please answer the letter.", "Please stand up.": «пожалуйста» that opens a request before its
// verb takes a comma, as Russian writes it («Пожалуйста, ответьте на письмо»); a comma the user
// gave, or a verb of a phrase that carries it, is left as it is.
void PutCommaAfterPlease(TranslationContext &context);
// "I like this song very much.": «очень много» after the object of the sentence's one verb is
// «очень» before the verb («Я очень люблю эту песню»).
void PutVeryMuchBeforeTheVerb(TranslationContext &context);
// "The house was never sold.": a negated "be" of a passive with an adverb between it and the
// short participle puts the adverb with the negation before "be", as Russian says it: «Дом
// никогда не был продан», «Письма никогда не были написаны», «Дверь не всегда была закрыта».
// A degree adverb ("too", "so") keeps its place before the short form and takes the negation
// from "be": «Комнаты были не слишком маленькие».
void PutAdverbBeforeNegatedPassiveBe(TranslationContext &context);
// "The book is an old one.": "one" after an article and an adjective behind "be" stands for
// the subject's noun, which Russian leaves out; the adjective takes the form "one" took from
// the subject («Книга старая», «Дом большой»), and "one" is dropped.
void PutAdjectiveInPlaceOfOne(TranslationContext &context);

} // namespace erxlat
