// One verb of each French conjugation row of the sample data, written out by hand form by
// form; the conjugation test and the host test read it.
#pragma once

#include <cstddef>
#include <iterator>

namespace frenverbs {

// The forms of a verb in the order of a French conjugation table; each verb's text lists them
// in this order, "-" for a form that the verb's row does not give (another stem's row does, or
// an earlier form of the same spelling already carries the reading).
inline constexpr const char *kLabels[] = {
    "inf",                                          // infinitive
    "pr1s", "pr2s", "pr3s", "pr1p", "pr2p", "pr3p", // present
    "im1s", "im2s", "im3s", "im1p", "im2p", "im3p", // imperfect
    "fu1s", "fu2s", "fu3s", "fu1p", "fu2p", "fu3p", // future
    "co1s", "co2s", "co3s", "co1p", "co2p", "co3p", // conditional
    "ps3s",                                         // past historic
    "ppms", "ppfs", "ppmp", "ppfp",                 // past participle
    "ppr",                                          // present participle
};
// Comes to 31 and sizes each verb's text: the conjugation test reads the n-th word of the text as
// the form for kLabels[n], so word 0 is the infinitive, word 25 the past historic and word 30 the
// present participle. A label added, removed or moved here needs the same change at the same
// position in each entry of kVerbs, or later forms are checked against the wrong tense. The
// spelling matters too: the test compares these strings with the labels in its own tables of code
// letters and with its literal "inf" and "ppr".
inline constexpr std::size_t kLabelCount = std::size(kLabels);

// Pairs one stem with one conjugation row, so an irregular verb can take several entries. «venir»
// has three: "vien" with row 18 gives viens, vient and viennent, "ven" with row 19 the infinitive,
// venons, venez, the imperfect and the participles, and "viendr" with row 36 the future and
// conditional. «devoir» and «savoir» are split in two in the same way. The order of entries does
// not matter to the conjugation test, which collects their rows in a set and then asks that no row
// filled in the built table is without an entry.
struct Verb {
    // Names the entry in the conjugation test's failure messages, together with the row, which
    // tells apart entries that share an infinitive. It takes no part in the lookup: the infinitive
    // that gets checked is the first word of forms. That word is "-" where the stem and row do not
    // make the infinitive, as for "viendr" with row 36, while this field still says «venir».
    const char *infinitive;
    // What stands before the row's endings: the conjugation test joins it to the ending of a slot
    // and compares the result with the form, byte for byte, after turning both from UTF-8 into
    // code page 850. It must break exactly where the row's endings begin, which need not be where
    // grammar breaks the word. "commen" with row 42 needs the endings "cer" and "çons" for
    // commencer and commençons, and «vendre» has "ve", not "vend", so its row supplies "ndre". A
    // stem one letter longer or shorter would match none of its forms.
    const char *stem;
    // Counts from 1, and the conjugation test accepts 1 to 50. It finds the code letter of a slot
    // at (row - 1) * 28 + slot - 1 in FLET.FE, so row 41 of «jouer» covers bytes 1120 to 1147 of
    // the file's 1400. Row 0 or 51 would index outside that data, as the test does not check the
    // range first. Numbers with no entry here, such as 15 or 29, pass as long as the built table
    // marks that row as missing.
    int row;
    // Holds 31 words split at white space, so a form cannot contain a space and a skipped one
    // still needs its "-" to keep later words in place: "endormi - - - endormant" puts endormant
    // at word 30. Equal forms are written out again, as in "jouais jouais", because each position
    // is looked up under its own label. «choisir» has "-" for the past historic, since choisit
    // already stands as the present. A dash just skips the check and does not assert that the row
    // lacks the form. The conjugation test reports a text with too many or too few words.
    const char *forms;
};

// clang-format off
inline constexpr Verb kVerbs[] = {
    {"jouer", "jou", 41, "jouer joue joues joue jouons jouez jouent jouais jouais jouait jouions jouiez jouaient jouerai joueras jouera jouerons jouerez joueront jouerais jouerais jouerait jouerions joueriez joueraient joua joué jouée joués jouées jouant"},
    {"manger", "mang", 45, "manger mange manges mange mangeons mangez mangent mangeais mangeais mangeait mangions mangiez mangeaient mangerai mangeras mangera mangerons mangerez mangeront mangerais mangerais mangerait mangerions mangeriez mangeraient mangea mangé mangée mangés mangées mangeant"},
    {"commencer", "commen", 42, "commencer commence commences commence commençons commencez commencent commençais commençais commençait commencions commenciez commençaient commencerai commenceras commencera commencerons commencerez commenceront commencerais commencerais commencerait commencerions commenceriez commenceraient commença commencé commencée commencés commencées commençant"},
    {"nettoyer", "netto", 43, "nettoyer nettoie nettoies nettoie nettoyons nettoyez nettoient nettoyais nettoyais nettoyait nettoyions nettoyiez nettoyaient nettoierai nettoieras nettoiera nettoierons nettoierez nettoieront nettoierais nettoierais nettoierait nettoierions nettoieriez nettoieraient nettoya nettoyé nettoyée nettoyés nettoyées nettoyant"},
    {"appeler", "appe", 44, "appeler appelle appelles appelle appelons appelez appellent appelais appelais appelait appelions appeliez appelaient appellerai appelleras appellera appellerons appellerez appelleront appellerais appellerais appellerait appellerions appelleriez appelleraient appela appelé appelée appelés appelées appelant"},
    {"projeter", "proje", 6, "projeter projette projettes projette projetons projetez projettent projetais projetais projetait projetions projetiez projetaient projetterai projetteras projettera projetterons projetterez projetteront projetterais projetterais projetterait projetterions projetteriez projetteraient projeta projeté projetée projetés projetées projetant"},
    {"enlever", "enl", 7, "enlever enlève enlèves enlève enlevons enlevez enlèvent enlevais enlevais enlevait enlevions enleviez enlevaient enlèverai enlèveras enlèvera enlèverons enlèverez enlèveront enlèverais enlèverais enlèverait enlèverions enlèveriez enlèveraient enleva enlevé enlevée enlevés enlevées enlevant"},
    {"amener", "am", 8, "amener amène amènes amène amenons amenez amènent amenais amenais amenait amenions ameniez amenaient amènerai amèneras amènera amènerons amènerez amèneront amènerais amènerais amènerait amènerions amèneriez amèneraient amena amené amenée amenés amenées amenant"},
    {"acheter", "ach", 9, "acheter achète achètes achète achetons achetez achètent achetais achetais achetait achetions achetiez achetaient achèterai achèteras achètera achèterons achèterez achèteront achèterais achèterais achèterait achèterions achèteriez achèteraient acheta acheté achetée achetés achetées achetant"},
    {"préférer", "préf", 10, "préférer préfère préfères préfère préférons préférez préfèrent préférais préférais préférait préférions préfériez préféraient préférerai préféreras préférera préférerons préférerez préféreront préférerais préférerais préférerait préférerions préféreriez préféreraient préféra préféré préférée préférés préférées préférant"},
    {"recevoir", "re", 11, "recevoir reçois reçois reçoit recevons recevez reçoivent recevais recevais recevait recevions receviez recevaient recevrai recevras recevra recevrons recevrez recevront recevrais recevrais recevrait recevrions recevriez recevraient reçut reçu reçue reçus reçues recevant"},
    {"choisir", "chois", 12, "choisir choisis choisis choisit choisissons choisissez choisissent choisissais choisissais choisissait choisissions choisissiez choisissaient choisirai choisiras choisira choisirons choisirez choisiront choisirais choisirais choisirait choisirions choisiriez choisiraient - choisi choisie choisis choisies choisissant"},
    {"vendre", "ve", 13, "vendre vends vends vend vendons vendez vendent vendais vendais vendait vendions vendiez vendaient vendrai vendras vendra vendrons vendrez vendront vendrais vendrais vendrait vendrions vendriez vendraient vendit vendu vendue vendus vendues vendant"},
    {"repartir", "repa", 14, "repartir repars repars repart repartons repartez repartent repartais repartais repartait repartions repartiez repartaient repartirai repartiras repartira repartirons repartirez repartiront repartirais repartirais repartirait repartirions repartiriez repartiraient repartit reparti repartie repartis reparties repartant"},
    {"endormir", "endor", 16, "endormir endors endors endort endormons endormez endorment endormais endormais endormait endormions endormiez endormaient endormirai endormiras endormira endormirons endormirez endormiront endormirais endormirais endormirait endormirions endormiriez endormiraient endormit endormi - - - endormant"},
    {"servir", "ser", 17, "servir sers sers sert servons servez servent servais servais servait servions serviez servaient servirai serviras servira servirons servirez serviront servirais servirais servirait servirions serviriez serviraient servit servi servie servis servies servant"},
    {"venir", "vien", 18, "- viens viens vient - - viennent - - - - - - - - - - - - - - - - - - - - - - - -"},
    {"venir", "ven", 19, "venir - - - venons venez - venais venais venait venions veniez venaient - - - - - - - - - - - - - venu venue venus venues venant"},
    {"connaître", "conn", 20, "connaître connais connais connaît connaissons connaissez connaissent connaissais connaissais connaissait connaissions connaissiez connaissaient connaîtrai connaîtras connaîtra connaîtrons connaîtrez connaîtront connaîtrais connaîtrais connaîtrait connaîtrions connaîtriez connaîtraient connut connu connue connus connues connaissant"},
    {"prendre", "pr", 21, "prendre prends prends prend prenons prenez prennent prenais prenais prenait prenions preniez prenaient prendrai prendras prendra prendrons prendrez prendront prendrais prendrais prendrait prendrions prendriez prendraient prit pris prise pris prises prenant"},
    {"permettre", "perm", 22, "permettre permets permets permet permettons permettez permettent permettais permettais permettait permettions permettiez permettaient permettrai permettras permettra permettrons permettrez permettront permettrais permettrais permettrait permettrions permettriez permettraient permit permis permise permis permises permettant"},
    {"dire", "di", 23, "dire dis dis dit disons dites disent disais disais disait disions disiez disaient dirai diras dira dirons direz diront dirais dirais dirait dirions diriez diraient - dit dite dits dites disant"},
    {"écrire", "écr", 24, "écrire écris écris écrit écrivons écrivez écrivent écrivais écrivais écrivait écrivions écriviez écrivaient écrirai écriras écrira écrirons écrirez écriront écrirais écrirais écrirait écririons écririez écriraient écrivit écrit écrite écrits écrites écrivant"},
    {"lire", "li", 25, "lire lis lis lit lisons lisez lisent lisais lisais lisait lisions lisiez lisaient lirai liras lira lirons lirez liront lirais lirais lirait lirions liriez liraient - - - - - lisant"},
    {"conduire", "cond", 26, "conduire conduis conduis conduit conduisons conduisez conduisent conduisais conduisais conduisait conduisions conduisiez conduisaient conduirai conduiras conduira conduirons conduirez conduiront conduirais conduirais conduirait conduirions conduiriez conduiraient conduisit conduit conduite conduits conduites conduisant"},
    {"ouvrir", "ouv", 27, "ouvrir ouvre ouvres ouvre ouvrons ouvrez ouvrent ouvrais ouvrais ouvrait ouvrions ouvriez ouvraient ouvrirai ouvriras ouvrira ouvrirons ouvrirez ouvriront ouvrirais ouvrirais ouvrirait ouvririons ouvririez ouvriraient ouvrit ouvert ouverte ouverts ouvertes ouvrant"},
    {"voir", "vo", 28, "voir vois vois voit voyons voyez voient voyais voyais voyait voyions voyiez voyaient - - - - - - - - - - - - - - - - - voyant"},
    {"croire", "cr", 30, "croire crois crois croit croyons croyez croient croyais croyais croyait croyions croyiez croyaient croirai croiras croira croirons croirez croiront croirais croirais croirait croirions croiriez croiraient crut cru crue crus crues croyant"},
    {"boire", "b", 32, "boire bois bois boit buvons buvez boivent buvais buvais buvait buvions buviez buvaient boirai boiras boira boirons boirez boiront boirais boirais boirait boirions boiriez boiraient but bu bue bus bues buvant"},
    {"pouvoir", "p", 33, "pouvoir peux peux peut pouvons pouvez peuvent pouvais pouvais pouvait pouvions pouviez pouvaient pourrai pourras pourra pourrons pourrez pourront pourrais pourrais pourrait pourrions pourriez pourraient put pu - - - pouvant"},
    {"vouloir", "v", 34, "vouloir veux veux veut voulons voulez veulent voulais voulais voulait voulions vouliez voulaient voudrai voudras voudra voudrons voudrez voudront voudrais voudrais voudrait voudrions voudriez voudraient voulut voulu voulue voulus voulues voulant"},
    {"devoir", "do", 35, "- dois dois doit - - doivent - - - - - - - - - - - - - - - - - - - - - - - -"},
    {"venir", "viendr", 36, "- - - - - - - - - - - - - viendrai viendras viendra viendrons viendrez viendront viendrais viendrais viendrait viendrions viendriez viendraient - - - - - -"},
    {"devoir", "dev", 38, "devoir - - - devons devez - devais devais devait devions deviez devaient devrai devras devra devrons devrez devront devrais devrais devrait devrions devriez devraient - - - - - devant"},
    {"savoir", "sav", 39, "savoir - - - savons savez savent savais savais savait savions saviez savaient - - - - - - - - - - - - - - - - - -"},
    {"savoir", "sai", 40, "- sais sais sait - - - - - - - - - - - - - - - - - - - - - - - - - - -"},
};
// clang-format on

} // namespace frenverbs
