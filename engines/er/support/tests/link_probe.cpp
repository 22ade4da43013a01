// A shared object built the way the engines are, with the support library
// linked in, so that the tests see it link and run inside a deliverable.
#include "ersupport/data_file.h"
#include "ersupport/readings.h"
#include "ersupport/strings.h"
#include "ersupport/word_list.h"

#include "platform/export.h"

#include <cstring>

using namespace ersupport;

// Builds a list of two nodes, narrows the second to its 'm' reading and
// writes that reading's text to out (at most size characters).
TV_API int ErSupportProbeNarrow(char *out, int size) {
    WordList list;
    for (const char *text : {"vA", "mB"}) {
        auto *node = new WordNode;
        auto *reading = new WordReading(1, 1);
        reading->AppendVariant(MakeReadingVariant(text, 0, 0));
        node->AppendReading(reading);
        list.InsertItem(static_cast<std::int16_t>(list.GetCount() + 1), node);
    }
    AddReadingWithVariant(*list.Node(2), 0, 0, "vC", 1);
    const int result = KeepReadingsOfClass(*list.Node(2), "m", kErMarkerSet);
    CopyString(list.Node(2)->Reading(0)->Variant(0)->text.data(), out,
               static_cast<std::int16_t>(size));
    return result;
}

// Reads the first bytes of a file, -1 when it does not open.
TV_API int ErSupportProbeRead(const char *name, char *buffer, int n) {
    CDataFile file;
    if (!file.OpenExisting(name, kAccessRead)) {
        return -1;
    }
    return file.Read(buffer, n);
}
