// Two hosts of the one engine library in a process, each with a dictionary
// set of its own: the first host keeps its dictionary until its own
// MainDone, whatever the second one does.
#include "loaded_engine.h"

#include "platform/oem_literal.h"

#include <string>

namespace erxlat::testing {
namespace {

using TwoHosts = LoadedEngine;

const std::string kDog(platform::oem866("Собака"));

TEST_F(TwoHosts, SecondHandleIsRefusedAndTheFirstHostKeepsItsDictionary) {
    ASSERT_EQ(Init(handle), 0);
    const DictHandle second = ::InitDictionary(folder.Directory().c_str(), kDirectionPrefix);
    ASSERT_NE(second, kDictHandleFailed);
    ASSERT_NE(second, handle);

    // The second host is told, in the low 16 bits that hosts test.
    const std::int32_t status = mainInit(second, folder.Directory().c_str(), kDirectionPrefix);
    EXPECT_EQ(status, kStatusDictionaryInUse);
    EXPECT_NE(status & 0xFFFF, 0);
    // It translates on its own dictionary through a context of its own.
    void *own = newContext(second);
    ASSERT_NE(own, nullptr);
    ClaimingHost secondHost("dog");
    EXPECT_EQ(xTranslate(own, &secondHost.request, &ClaimingHost::Callback), 0);
    EXPECT_EQ(secondHost.output, kDog);
    deleteContext(own);
    // Hosts call MainDone after a failed start too; the refused call was not
    // counted, so this ends nothing for the first host. Then it closes its set.
    mainDone();
    ::DoneDictionary(second);

    EXPECT_EQ(Translate("dog"), kDog) << "the first host still translates with its dictionary";
}

TEST_F(TwoHosts, SameHandleIsSharedUntilTheLastMainDone) {
    ASSERT_EQ(Init(handle), 0);
    ASSERT_EQ(Init(handle), 0);
    mainDone();
    --initialised;
    EXPECT_EQ(Translate("dog"), kDog);
    mainDone();
    --initialised;
    ClaimingHost late("dog");
    EXPECT_EQ(translate(&late.request, &ClaimingHost::Callback), kResultRefused);
}

TEST_F(TwoHosts, AnotherHandleIsServedOnceTheFirstHostIsDone) {
    ASSERT_EQ(Init(handle), 0);
    const DictHandle second = ::InitDictionary(folder.Directory().c_str(), kDirectionPrefix);
    ASSERT_NE(second, kDictHandleFailed);
    mainDone();
    --initialised;
    ::DoneDictionary(handle);
    handle = kDictHandleFailed;
    ASSERT_EQ(Init(second), 0);
    EXPECT_EQ(Translate("dog"), kDog);
    mainDone();
    --initialised;
    ::DoneDictionary(second);
}

} // namespace
} // namespace erxlat::testing
