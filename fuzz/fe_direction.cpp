// The French-English direction of the engine host: the built data of data/fr-en
// (FR_EN_BUILT_DIR, the files FR_EN_FILES names) copied into the folder.
#include "engine_host.h"

#include "fuzz_support.h"

namespace fuzzsupport {

namespace {
constexpr char kPrefix[] = "FE";
constexpr const char *kFiles[] = {FR_EN_FILES};
} // namespace

const char *DirectionPrefix() {
    return kPrefix;
}

const char *SampleSentences() {
    return "Oui , merci beaucoup . Le petit chat et le grand chien sont dans la maison ; les "
           "enfants jouent au jardin avec leurs amis . Bonne nuit ! Au revoir . Mes plus grands "
           "chats sont trop vieux .";
}

void LayOutDirection() {
    CopyBuiltFiles(FR_EN_BUILT_DIR, kFiles, "French-English");
}

} // namespace fuzzsupport
