// The French conjugation of the built data: one verb of each conjugation row written out by
// hand, form by form, and each form looked for as the inflection analysis looks for it (the
// verb's stem followed by the ending of the first slot of its row that gives the form, read
// through the dictionary library), with the tense and person that FLET.FE gives that slot.
#include "built_flex_table.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSlots = 28;
constexpr int kRows = 50;

// The forms of a verb in the order of a French conjugation table; each verb's text lists them
// in this order, "-" for a form that the verb's row does not give (another stem's row does, or
// an earlier form of the same spelling already carries the reading).
constexpr const char *kLabels[] = {
    "inf",                                          // infinitive
    "pr1s", "pr2s", "pr3s", "pr1p", "pr2p", "pr3p", // present
    "im1s", "im2s", "im3s", "im1p", "im2p", "im3p", // imperfect
    "fu1s", "fu2s", "fu3s", "fu1p", "fu2p", "fu3p", // future
    "co1s", "co2s", "co3s", "co1p", "co2p", "co3p", // conditional
    "ps3s",                                         // past historic
    "ppms", "ppfs", "ppmp", "ppfp",                 // past participle
    "ppr",                                          // present participle
};
constexpr std::size_t kLabelCount = std::size(kLabels);

struct Verb {
    const char *infinitive;
    const char *stem;
    int row;
    const char *forms;
};

// clang-format off
constexpr Verb kVerbs[] = {
    {"parler", "parl", 1, "parler parle parles parle parlons parlez parlent parlais parlais parlait parlions parliez parlaient parlerai parleras parlera parlerons parlerez parleront parlerais parlerais parlerait parlerions parleriez parleraient parla parlé parlée parlés parlées parlant"},
    {"manger", "mang", 2, "manger mange manges mange mangeons mangez mangent mangeais mangeais mangeait mangions mangiez mangeaient mangerai mangeras mangera mangerons mangerez mangeront mangerais mangerais mangerait mangerions mangeriez mangeraient mangea mangé mangée mangés mangées mangeant"},
    {"commencer", "commen", 3, "commencer commence commences commence commençons commencez commencent commençais commençais commençait commencions commenciez commençaient commencerai commenceras commencera commencerons commencerez commenceront commencerais commencerais commencerait commencerions commenceriez commenceraient commença commencé commencée commencés commencées commençant"},
    {"nettoyer", "netto", 4, "nettoyer nettoie nettoies nettoie nettoyons nettoyez nettoient nettoyais nettoyais nettoyait nettoyions nettoyiez nettoyaient nettoierai nettoieras nettoiera nettoierons nettoierez nettoieront nettoierais nettoierais nettoierait nettoierions nettoieriez nettoieraient nettoya nettoyé nettoyée nettoyés nettoyées nettoyant"},
    {"appeler", "appe", 5, "appeler appelle appelles appelle appelons appelez appellent appelais appelais appelait appelions appeliez appelaient appellerai appelleras appellera appellerons appellerez appelleront appellerais appellerais appellerait appellerions appelleriez appelleraient appela appelé appelée appelés appelées appelant"},
    {"projeter", "proje", 6, "projeter projette projettes projette projetons projetez projettent projetais projetais projetait projetions projetiez projetaient projetterai projetteras projettera projetterons projetterez projetteront projetterais projetterais projetterait projetterions projetteriez projetteraient projeta projeté projetée projetés projetées projetant"},
    {"enlever", "enl", 7, "enlever enlève enlèves enlève enlevons enlevez enlèvent enlevais enlevais enlevait enlevions enleviez enlevaient enlèverai enlèveras enlèvera enlèverons enlèverez enlèveront enlèverais enlèverais enlèverait enlèverions enlèveriez enlèveraient enleva enlevé enlevée enlevés enlevées enlevant"},
    {"amener", "am", 8, "amener amène amènes amène amenons amenez amènent amenais amenais amenait amenions ameniez amenaient amènerai amèneras amènera amènerons amènerez amèneront amènerais amènerais amènerait amènerions amèneriez amèneraient amena amené amenée amenés amenées amenant"},
    {"acheter", "ach", 9, "acheter achète achètes achète achetons achetez achètent achetais achetais achetait achetions achetiez achetaient achèterai achèteras achètera achèterons achèterez achèteront achèterais achèterais achèterait achèterions achèteriez achèteraient acheta acheté achetée achetés achetées achetant"},
    {"préférer", "préf", 10, "préférer préfère préfères préfère préférons préférez préfèrent préférais préférais préférait préférions préfériez préféraient préférerai préféreras préférera préférerons préférerez préféreront préférerais préférerais préférerait préférerions préféreriez préféreraient préféra préféré préférée préférés préférées préférant"},
    {"recevoir", "re", 11, "recevoir reçois reçois reçoit recevons recevez reçoivent recevais recevais recevait recevions receviez recevaient recevrai recevras recevra recevrons recevrez recevront recevrais recevrais recevrait recevrions recevriez recevraient reçut reçu reçue reçus reçues recevant"},
    {"choisir", "chois", 12, "choisir choisis choisis choisit choisissons choisissez choisissent choisissais choisissais choisissait choisissions choisissiez choisissaient choisirai choisiras choisira choisirons choisirez choisiront choisirais choisirais choisirait choisirions choisiriez choisiraient - choisi choisie choisis choisies choisissant"},
    {"vendre", "ve", 13, "vendre vends vends vend vendons vendez vendent vendais vendais vendait vendions vendiez vendaient vendrai vendras vendra vendrons vendrez vendront vendrais vendrais vendrait vendrions vendriez vendraient vendit vendu vendue vendus vendues vendant"},
    {"partir", "pa", 14, "partir pars pars part partons partez partent partais partais partait partions partiez partaient partirai partiras partira partirons partirez partiront partirais partirais partirait partirions partiriez partiraient partit parti partie partis parties partant"},
    {"dormir", "dor", 16, "dormir dors dors dort dormons dormez dorment dormais dormais dormait dormions dormiez dormaient dormirai dormiras dormira dormirons dormirez dormiront dormirais dormirais dormirait dormirions dormiriez dormiraient dormit dormi - - - dormant"},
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

// What a code letter of FLET.FE says of a finite form: the tenses and persons it stands for.
struct Meaning {
    const char *letter; // UTF-8, one character of code page 850
    const char *labels;
};

constexpr Meaning kMeanings[] = {
    {"´", "pr1s"},      {"Ô", "pr2s"},      {"h", "pr3s"},
    {"q", "pr1p"},      {"s", "pr2p"},      {"v", "pr3p"},
    {"¯", "im1s im2s"}, {"f", "im3s"},      {"x", "im1p"},
    {"z", "im2p"},      {"g", "im3p"},      {"»", "fu1s"},
    {"µ", "fu2s"},      {"t", "fu3s"},      {"Þ", "fu1p"},
    {"y", "fu2p"},      {"e", "fu3p"},      {"Ú", "co1s co2s"},
    {"j", "co3s"},      {"o", "co1p"},      {"p", "co2p"},
    {"m", "co3p"},      {"k", "ps3s"},      {"ý", "pr3s ps3s"},
    {"Ý", "pr1s pr2s"}, {"ó", "pr2s sb2s"}, {"¡", "pr1s pr3s sb1s sb3s"},
    {"ñ", "im1p sb1p"}, {"ú", "im2p sb2p"}, {"½", "pr3p sb3p"},
};

// The gender and number letters of a past participle.
constexpr Meaning kParticiples[] = {
    {"a", "ppms"}, {"b", "ppfs"}, {"c", "ppmp"}, {"d", "ppfp"}, {"7", "ppms ppmp"},
};

// One UTF-8 character as its code page 850 byte; 0 when it is not one character of it.
unsigned char Oem(const std::string &utf8) {
    for (unsigned b = 0x20; b < 0x100; ++b) {
        std::string text;
        if (b < 0x80) {
            text.push_back(static_cast<char>(b));
        } else {
            const char16_t c = platform::kCp850High[b - 0x80];
            if (c < 0x800) {
                text.push_back(static_cast<char>(0xC0 | (c >> 6)));
                text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                text.push_back(static_cast<char>(0xE0 | (c >> 12)));
                text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        if (text == utf8)
            return static_cast<unsigned char>(b);
    }
    return 0;
}

// UTF-8 text in code page 850.
std::string ToOem(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        const unsigned char b = Oem(utf8.substr(i, n));
        EXPECT_NE(b, 0) << "not a character of code page 850 in " << utf8;
        out.push_back(static_cast<char>(b));
        i += n;
    }
    return out;
}

std::set<std::string> LabelsOf(const Meaning *table, std::size_t count, unsigned char code) {
    for (std::size_t i = 0; i < count; ++i) {
        if (Oem(table[i].letter) == code) {
            std::istringstream words(table[i].labels);
            return {std::istream_iterator<std::string>(words), {}};
        }
    }
    return {};
}

class FrEnConjugation : public BuiltFlexTable {
protected:
    void SetUp() override {
        Open(FR_EN_BUILT_DIR "/", "FE");
        std::ifstream in(FR_EN_BUILT_DIR "/FLET.FE", std::ios::binary);
        flet.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(flet.size(), static_cast<std::size_t>(kRows * kSlots));
    }

    unsigned char Code(int row, int slot) const {
        return static_cast<unsigned char>(
            flet[static_cast<std::size_t>((row - 1) * kSlots + slot - 1)]);
    }

    // The first slot of the row whose ending follows the stem to make the form, or 0; among
    // slots first..last only.
    int FirstSlot(const Verb &verb, const std::string &form, int first = 1,
                  int last = kSlots) const {
        const std::string stem = ToOem(verb.stem);
        for (int slot = first; slot <= last; ++slot) {
            if (stem + Ending(verb.row, slot) == form)
                return slot;
        }
        return 0;
    }

    // What the analysis makes of the form: the finite reading's labels (a form whose first
    // slot is a participle's takes the finite code of slot 28 or 2 when that slot has the same
    // ending), the participle's, the infinitive or the present participle.
    std::set<std::string> Analyse(const Verb &verb, const std::string &form) const {
        std::set<std::string> labels;
        const int slot = FirstSlot(verb, form);
        if (slot == 0)
            return labels;
        if (slot == 1 && Code(verb.row, 1) == '0')
            labels.insert("inf");
        if (slot == 27 && Code(verb.row, 27) == '1')
            labels.insert("ppr");
        int finite = slot;
        if (slot >= 23 && slot <= 26)
            finite = FirstSlot(verb, form, 28, 28) != 0 ? 28
                     : FirstSlot(verb, form, 2, 2) != 0 ? 2
                                                        : 0;
        if (finite != 0 && finite != 1 && finite != 27) {
            const auto more = LabelsOf(kMeanings, std::size(kMeanings), Code(verb.row, finite));
            labels.insert(more.begin(), more.end());
        }
        const int participle = FirstSlot(verb, form, 23, 26);
        if (participle != 0) {
            const auto more =
                LabelsOf(kParticiples, std::size(kParticiples), Code(verb.row, participle));
            labels.insert(more.begin(), more.end());
        }
        return labels;
    }

    std::vector<char> flet;
};

TEST_F(FrEnConjugation, EveryFormOfOneVerbOfEachRowIsFoundWithItsTenseAndPerson) {
    std::set<int> rows;
    for (const Verb &verb : kVerbs) {
        SCOPED_TRACE(std::string(verb.infinitive) + " (row " + std::to_string(verb.row) + ")");
        rows.insert(verb.row);
        std::istringstream forms(verb.forms);
        std::size_t index = 0;
        for (std::string form; forms >> form; ++index) {
            ASSERT_LT(index, kLabelCount) << "more forms than the table has";
            if (form == "-")
                continue;
            const std::set<std::string> found = Analyse(verb, ToOem(form));
            EXPECT_TRUE(found.count(kLabels[index]))
                << form << " is not found as " << kLabels[index];
        }
        EXPECT_EQ(index, kLabelCount) << "the verb lists fewer forms than the table has";
    }
    // Every row that FLEX.FE fills has its verb here.
    for (int row = 1; row <= kRows; ++row) {
        if (!table.paradigms[static_cast<std::size_t>(row - 1)].missing) {
            EXPECT_TRUE(rows.count(row)) << "row " << row << " has no verb in the test";
        }
    }
}

TEST_F(FrEnConjugation, ASlotThatARowDoesNotGiveHasNoEndingAndNoCode) {
    // A stem's own text would otherwise be taken for a form, so a slot that a row leaves
    // empty must give neither an ending nor a tense.
    for (const Verb &verb : kVerbs) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (Ending(verb.row, slot).empty()) {
                EXPECT_EQ(Code(verb.row, slot), '0') << "row " << verb.row << " slot " << slot;
            }
        }
    }
}

} // namespace
