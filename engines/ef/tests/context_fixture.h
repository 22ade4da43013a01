// A translation context of the engine on the sample data, for tests that run its steps one by
// one: loaded and opened in SetUp, deleted in TearDown; the word-list forms start with an
// empty word list, and the item forms with one item in it.
#pragma once

#include "engine_fixture.h"

#include "feframework/word_items.h"

namespace efxlat::testing {

class EfContextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(), kStatusLoaded);
        context = NewTranslationContext(handle);
        ASSERT_NE(context, nullptr);
    }
    void TearDown() override {
        DeleteTranslationContext(context);
        EngineTest::TearDown();
    }
    TranslationContext *context = nullptr;
};

class EfWordListTest : public EfContextTest {
protected:
    void SetUp() override {
        EfContextTest::SetUp();
        if (HasFatalFailure())
            return;
        context->lexColl.reset(new feframework::LexColl);
    }
};

class EfItemOneTest : public EfWordListTest {
protected:
    void SetUp() override {
        EfWordListTest::SetUp();
        if (HasFatalFailure())
            return;
        context->itemCount = 1;
    }
};

} // namespace efxlat::testing
