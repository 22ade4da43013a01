// Two hosts of the one engine library in a process, each with a dictionary
// set of its own: the first host keeps its dictionary until its own
// MainDone, whatever the second one does.
#include "lexicon_host.h"

#include "platform/oem_literal.h"

#include <string>

namespace erxlat::testing {
namespace {

using TwoHosts = LexiconHost;

const std::string kDog(platform::oem866("Собака"));

TEST_F(TwoHosts, SecondHandleIsRefusedAndTheFirstHostKeepsItsDictionary) {
    ASSERT_EQ(Init(handle), 0);
    const std::intptr_t second = Open();
    ASSERT_NE(second, -1);
    ASSERT_NE(second, handle);

    // The second host is told, in the low 16 bits that hosts test.
    const std::int32_t status = Init(second);
    EXPECT_EQ(status, kStatusDictionaryInUse);
    EXPECT_NE(status & 0xFFFF, 0);
    // It translates on its own dictionary through a context of its own.
    void *own = session.newContext(second);
    ASSERT_NE(own, nullptr);
    ClaimingHost secondHost("dog");
    EXPECT_EQ(session.xTranslate(own, &secondHost.request, &ClaimingHost::Callback), 0);
    EXPECT_EQ(secondHost.output, kDog);
    session.deleteContext(own);
    // Hosts call MainDone after a failed start too; the refused call was not
    // counted, so this ends nothing for the first host. Then it closes its set.
    session.Done();
    session.Close(second);

    EXPECT_EQ(Translate("dog"), kDog) << "the first host still translates with its dictionary";
}

TEST_F(TwoHosts, SameHandleIsSharedUntilTheLastMainDone) {
    ASSERT_EQ(Init(handle), 0);
    ASSERT_EQ(Init(handle), 0);
    session.Done();
    EXPECT_EQ(Translate("dog"), kDog);
    session.Done();
    ClaimingHost late("dog");
    EXPECT_EQ(session.translate(&late.request, &ClaimingHost::Callback), kResultRefused);
}

TEST_F(TwoHosts, AnotherHandleIsServedOnceTheFirstHostIsDone) {
    ASSERT_EQ(Init(handle), 0);
    const std::intptr_t second = Open();
    ASSERT_NE(second, -1);
    session.Done();
    session.Close(handle);
    handle = -1;
    ASSERT_EQ(Init(second), 0);
    EXPECT_EQ(Translate("dog"), kDog);
    session.Done();
    session.Close(second);
}

} // namespace
} // namespace erxlat::testing
