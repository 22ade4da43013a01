// The lexical stage of the built REXLAT32 on inflected Russian: every form of every inflecting
// word of the sample data (its stem from gendict.txt, its endings from flex.txt) is asked of
// the engine's IsInDict, which walks the ending tree and looks the stems up, and the same
// forms, in sentences, go through Translate. Prints words per CPU-second of both and the peak
// resident size. Arguments, all optional:
//     rexlat32_lexical_throughput [BUILT_DATA_FOLDER [DICTIONARY_SOURCE [FLEX_SOURCE]]]
#include "loaded_direction.h"

#include "tvtesting/throughput_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 120000;
constexpr std::size_t kPieceBytes = 30000;

// Paradigm number to its endings ("&" the empty one, "#1" a form the paradigm lacks).
std::map<int, std::vector<std::string>> ParadigmsOf(const char *path) {
    std::map<int, std::vector<std::string>> out;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("paradigm ", 0) != 0 || line.find(':') == std::string::npos)
            continue;
        const int number = std::atoi(line.c_str() + 9);
        std::istringstream endings(line.substr(line.find(':') + 1));
        std::string ending;
        while (endings >> ending)
            out[number].push_back(ending);
    }
    return out;
}

// The reflexive suffix a form takes: "сь" after a vowel, "ся" after a consonant.
std::string Reflexive(const std::string &utf8Form) {
    static const std::string kVowels[] = {"а", "е", "и", "о", "у", "ы", "э", "ю", "я", "ё"};
    for (const std::string &v : kVowels)
        if (utf8Form.size() >= v.size() &&
            utf8Form.compare(utf8Form.size() - v.size(), v.size(), v) == 0)
            return utf8Form + "сь";
    return utf8Form + "ся";
}

// Every form of the entries whose code begins with a paradigm number; a verb whose
// translations are all the reflexive verb's (form code above 1000) only in its reflexive forms.
std::vector<std::string> FormsOf(const char *dictionary, const char *flex) {
    const auto paradigms = ParadigmsOf(flex);
    std::vector<std::string> forms;
    std::ifstream in(dictionary, std::ios::binary);
    std::string line;
    std::string stem;
    const std::vector<std::string> *endings = nullptr;
    bool reflexiveOnly = true;
    const auto emit = [&] {
        if (endings != nullptr)
            for (const std::string &ending : *endings) {
                if (ending == "#1")
                    continue;
                std::string utf8 = stem + (ending == "&" ? "" : ending);
                const std::string form = rebench::ToCp866(reflexiveOnly ? Reflexive(utf8) : utf8);
                if (!form.empty())
                    forms.push_back(form);
            }
        endings = nullptr;
        stem.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("entry ", 0) == 0) {
            stem = line.substr(6);
            endings = nullptr;
            reflexiveOnly = true;
            continue;
        }
        if (line == "end") {
            emit();
            continue;
        }
        if (const std::size_t tr = line.find("tr "); tr != std::string::npos && endings) {
            std::istringstream fields(line.substr(tr + 3));
            int paradigm = 0;
            int form = 0;
            fields >> paradigm >> form;
            reflexiveOnly = reflexiveOnly && form > 1000;
            continue;
        }
        const std::size_t at = line.find("code ");
        if (stem.empty() || endings != nullptr || at == std::string::npos || line.size() < at + 8)
            continue;
        const std::string digits = line.substr(at + 5, 3);
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto found = paradigms.find(std::atoi(digits.c_str()));
        if (found != paradigms.end())
            endings = &found->second;
    }
    return forms;
}

} // namespace

using tralvex_bench::Callback;
using tralvex_bench::CpuSeconds;
using tralvex_bench::PeakResidentMb;
using tralvex_bench::Sink;

int main(int argc, char **argv) {
    if (argc > 4) {
        std::fprintf(stderr, "usage: %s [BUILT_DATA_FOLDER [DICTIONARY_SOURCE [FLEX_SOURCE]]]\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path built = argc > 1 ? argv[1] : RU_EN_BUILT_DIR;
    const char *dictionary = argc > 2 ? argv[2] : RU_EN_DICTIONARY_SOURCE;
    const char *flex = argc > 3 ? argv[3] : RU_EN_FLEX_SOURCE;
    const std::vector<std::string> forms = FormsOf(dictionary, flex);
    if (forms.empty()) {
        std::fprintf(stderr, "no inflecting words in %s\n", dictionary);
        return 1;
    }

    const rebench::LoadedDirection direction(built);
    if (!direction.Problem().empty()) {
        std::fprintf(stderr, "%s\n", direction.Problem().c_str());
        return 1;
    }
    auto translate = direction.Entry<TranslateProc>("Translate");
    auto isInDict = direction.Entry<IsInDictProc>("IsInDict");
    if (translate == nullptr || isInDict == nullptr) {
        std::fprintf(stderr, "the engine lacks an entry point\n");
        return 1;
    }

    // The word analysis alone, the forms in a fixed pseudo-random order.
    unsigned state = 12345;
    std::vector<const std::string *> order;
    order.reserve(kWords);
    for (int w = 0; w < kWords; ++w) {
        state = state * 1103515245u + 12345u;
        order.push_back(&forms[(state >> 16) % forms.size()]);
    }
    long known = 0;
    const double lexicalStart = CpuSeconds();
    for (const std::string *form : order)
        known += isInDict(form->c_str());
    const double lexicalSeconds = CpuSeconds() - lexicalStart;

    // The same forms in sentences of eight words through the whole engine.
    std::vector<std::string> pieces(1);
    for (int w = 0; w < kWords; ++w) {
        const bool last = w % 8 == 7;
        pieces.back() += *order[static_cast<std::size_t>(w)] + (last ? ". " : " ");
        if (last && pieces.back().size() > kPieceBytes)
            pieces.emplace_back();
    }
    Sink sink;
    int failed = 0;
    const double translateStart = CpuSeconds();
    for (std::string &piece : pieces) {
        TranslateRequest request{piece.data(), static_cast<std::uint16_t>(piece.size()), &sink};
        if (translate(&request, &Callback) != 0)
            ++failed;
    }
    const double translateSeconds = CpuSeconds() - translateStart;

    std::printf("inflected forms: %zu of the sample's inflecting words\n", forms.size());
    std::printf("word analysis: %d words, %ld known, %.3f cpu seconds, %.0f words per "
                "cpu-second\n",
                kWords, known, lexicalSeconds, lexicalSeconds > 0 ? kWords / lexicalSeconds : 0.0);
    std::printf("translation: %d words in %zu requests (%d failed), %.3f cpu seconds, %.0f "
                "words per cpu-second\n",
                kWords, pieces.size(), failed, translateSeconds,
                translateSeconds > 0 ? kWords / translateSeconds : 0.0);
    std::printf("peak resident: %.1f MB\n", PeakResidentMb());
    return failed == 0 && known == kWords ? 0 : 1;
}
