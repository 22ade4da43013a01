// The pointer array as VOCAB32 and the Russian pair have it: the shared behaviour for both,
// then the Russian pair's 1-based items.
#include "flavours.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tvcommon::testing {
namespace {

// An element that records its release, so that ownership faults show.
class Tracked : public CBaseObject {
public:
    // The log is borrowed, not owned. The destructor writes to it, so the vector has to outlive
    // the elements and any array that still holds them.
    Tracked(char elementName, std::vector<char> *releaseLog)
        : name(elementName), released(releaseLog) {}
    ~Tracked() override { released->push_back(name); }
    char name;
    std::vector<char> *released;
};

// Typed tests reach these members through this->, because their base class depends on the type
// parameter and plain names would not be looked up in it.
template <class Flavour> class PointerArrayTest : public ::testing::Test {
protected:
    using Array = typename Flavour::Array;

    Tracked *Make(char name) { return new Tracked(name, &released); }
    // An ASSERT failure here returns from Fill only; the calling test goes on with fewer elements
    // than it asked for.
    void Fill(Array &array, const std::string &names) {
        for (char name : names) {
            ASSERT_GE(array.Append(Make(name)), 0);
        }
    }
    // The element pointer is dereferenced unchecked, so this is only for arrays that hold no null
    // elements.
    static std::string Names(const Array &array) {
        std::string names;
        for (std::int16_t i = 0; i < array.Count(); ++i) {
            names += array.template AtAs<Tracked>(i)->name;
        }
        return names;
    }
    int Deletions() const { return static_cast<int>(released.size()); }

    // Test bodies declare their arrays as locals, which are destroyed before the fixture, so
    // releases at the end of a test still find this log alive.
    std::vector<char> released;
};

TYPED_TEST_SUITE(PointerArrayTest, ArrayFlavours, FlavourNames);

TYPED_TEST(PointerArrayTest, ConstructionRoundsCapacityToGrowth) {
    struct Case {
        std::int16_t capacity, growth, expectedCapacity, expectedGrowth;
    };
    // A capacity is rounded up to a multiple of the growth: 10 with growth 4 becomes 12, while 250
    // with 250 stays. A growth of 0 or -2 is taken as 1, which leaves capacities 7 and 3
    // unchanged.
    constexpr Case kCases[] = {
        {250, 250, 250, 250}, {10, 4, 12, 4}, {0, 5, 0, 5}, {7, 0, 7, 1}, {3, -2, 3, 1},
    };
    for (const Case &c : kCases) {
        typename TypeParam::Array array(c.capacity, c.growth);
        EXPECT_EQ(array.Capacity(), c.expectedCapacity) << c.capacity << "/" << c.growth;
        EXPECT_EQ(array.Growth(), c.expectedGrowth) << c.capacity << "/" << c.growth;
        EXPECT_EQ(array.Count(), 0);
    }
}

TYPED_TEST(PointerArrayTest, GrowsWhenAnInsertionWouldTakeTheLastFreeSlot) {
    typename TypeParam::Array array(250, 250);
    EXPECT_EQ(array.Capacity(), 250);
    // 249 elements in 250 slots leave one slot free, so no growth is due yet. The next append
    // would fill that slot, and the capacity goes up by one growth step to 500 first.
    for (int i = 0; i < 249; ++i) {
        ASSERT_EQ(array.Append(this->Make('x')), i);
    }
    EXPECT_EQ(array.Capacity(), 250);
    ASSERT_EQ(array.Append(this->Make('y')), 249);
    EXPECT_EQ(array.Capacity(), 500);
    EXPECT_EQ(array.Count(), 250);
}

TYPED_TEST(PointerArrayTest, ReserveKeepsElementsAndNeverShrinksBelowTheCount) {
    typename TypeParam::Array array(0, 4);
    // The result is 1 for success and 0 for refusal, not the new capacity; 10 is rounded up to 12
    // by the growth of 4.
    EXPECT_EQ(array.Reserve(10), 1);
    EXPECT_EQ(array.Capacity(), 12);
    this->Fill(array, "ABCDEFG");
    EXPECT_EQ(array.Reserve(5), 1); // rounds up to 8, above the count
    EXPECT_EQ(array.Capacity(), 8);
    EXPECT_EQ(array.Reserve(3), 0); // 4 would be below the count
    EXPECT_EQ(array.Reserve(8), 1);
    EXPECT_EQ(array.Capacity(), 8);
    EXPECT_EQ(this->Names(array), "ABCDEFG");
    // Too large, negative and zero requests are all refused, and a refusal leaves the elements in
    // place.
    EXPECT_EQ(array.Reserve(16384), 0);
    EXPECT_EQ(array.Reserve(-4), 0);
    EXPECT_EQ(array.Reserve(0), 0);
    EXPECT_EQ(this->Names(array), "ABCDEFG");
}

TYPED_TEST(PointerArrayTest, ReserveBelowTheCountFails) {
    // With a growth of 1 nothing is rounded, so the request itself is compared with the count: 5
    // is below the seven elements and fails, 7 equals them and passes.
    typename TypeParam::Array array(0, 1);
    this->Fill(array, "ABCDEFG");
    EXPECT_EQ(array.Reserve(5), 0);
    EXPECT_EQ(array.Reserve(7), 1); // shrinks, but not below the count
    EXPECT_EQ(array.Capacity(), 7);
    EXPECT_EQ(this->Names(array), "ABCDEFG");
}

TYPED_TEST(PointerArrayTest, StorageNeverReachesTheSlotLimit) {
    typename TypeParam::Array array(0, 4096);
    int appended = 0;
    // The capacity climbs 4096, 8192, 12288, each step taken when an append would fill the last
    // slot. With 12287 elements the next step would be 16384, which is refused, so that append
    // returns a negative index.
    for (;;) {
        Tracked *element = this->Make('x');
        if (array.Append(element) < 0) {
            delete element;
            break;
        }
        ++appended;
        // Ends the loop with a failure if the array never refuses an append.
        ASSERT_LT(appended, CPointerArray::kMaxSlots);
    }
    EXPECT_EQ(appended, 12287);
    EXPECT_EQ(array.Capacity(), 12288);
    // The one recorded release is the test's own delete of the refused element in the loop.
    EXPECT_EQ(array.Count(), appended);
    // The element whose insertion failed was not taken over (nor deleted by the array).
    EXPECT_EQ(this->Deletions(), 1);
    const int countBefore = array.Count();
    Tracked *refused = this->Make('z');
    EXPECT_EQ(array.InsertAt(0, refused), 0);
    EXPECT_EQ(array.Count(), countBefore);
    delete refused;
}

TYPED_TEST(PointerArrayTest, ReserveStaysBelowTheSlotLimit) {
    typename TypeParam::Array array(0, 1);
    EXPECT_EQ(array.Reserve(CPointerArray::kMaxSlots), 0);
    EXPECT_EQ(array.Reserve(CPointerArray::kMaxSlots - 1), 1);
    EXPECT_EQ(array.Capacity(), CPointerArray::kMaxSlots - 1);
    // An insertion that would need the limit fails and leaves the array as it was.
    typename TypeParam::Array big(CPointerArray::kMaxSlots - 1, 1);
    // Filling to kMaxSlots - 2 leaves exactly one free slot. One more insertion would take it, so
    // the array would have to grow to kMaxSlots, and InsertAt answers 0 instead. Null elements
    // keep the long loop free of allocations.
    for (int i = 0; i < CPointerArray::kMaxSlots - 2; ++i) {
        ASSERT_EQ(big.InsertAt(big.Count(), nullptr), 1);
    }
    Tracked *last = this->Make('z');
    EXPECT_EQ(big.InsertAt(big.Count(), last), 0);
    EXPECT_EQ(big.Count(), CPointerArray::kMaxSlots - 2);
    delete last;
    big.FreeStorage(); // the null elements own nothing
}

TYPED_TEST(PointerArrayTest, IndexChecksOfTheEditingOperations) {
    typename TypeParam::Array array(4, 4);
    this->Fill(array, "ABC");
    // The test owns this element through all the refused calls below; it passes to the array only
    // when ReplaceAt finally appends it. The zero release count at the end shows that no refusal
    // deleted it.
    Tracked *extra = this->Make('X');
    EXPECT_EQ(array.InsertAt(4, extra), 0);
    EXPECT_EQ(array.InsertAt(-1, extra), 0);
    EXPECT_EQ(array.SetAt(5, extra), 0);
    EXPECT_EQ(array.ReplaceAt(4, extra), 0);
    // With three elements, index 3 is one past the end: InsertAt and ReplaceAt accept the count as
    // a position, but DetachAt and At need an existing element.
    EXPECT_EQ(array.DetachAt(3), 0);
    EXPECT_EQ(array.DeleteAt(-1), 0);
    EXPECT_EQ(array.At(3), nullptr);
    EXPECT_EQ(array.At(-1), nullptr);
    EXPECT_EQ(this->Names(array), "ABC");
    EXPECT_EQ(array.ReplaceAt(3, extra), 1); // the count appends
    EXPECT_EQ(this->Names(array), "ABCX");
    EXPECT_EQ(this->Deletions(), 0);
}

TYPED_TEST(PointerArrayTest, ReplaceAndDeleteReleaseTheOldElementButSetDoesNot) {
    typename TypeParam::Array array(4, 4);
    this->Fill(array, "ABC");
    // Fetched before SetAt, because afterwards the array no longer holds this pointer. Where SetAt
    // releases the old element, the pointer dangles and must not be used again.
    Tracked *b = array.template AtAs<Tracked>(1);
    EXPECT_EQ(array.SetAt(1, this->Make('S')), 1);
    if (TypeParam::kSetAtReleases) {
        // The French pair's SetAt is the shared ReplaceAt.
        EXPECT_EQ(this->released, std::vector<char>{'B'});
    } else {
        EXPECT_EQ(this->Deletions(), 0);
        // The array has let go of the element, so the test deletes it. That also logs 'B', and
        // both branches reach the checks below with the same log.
        delete b;
    }
    EXPECT_EQ(array.ReplaceAt(1, this->Make('R')), 1);
    EXPECT_EQ(this->released, (std::vector<char>{'B', 'S'}));
    EXPECT_EQ(this->Names(array), "ARC");
    EXPECT_EQ(array.DeleteAt(0), 1);
    EXPECT_EQ(this->released, (std::vector<char>{'B', 'S', 'A'}));
    EXPECT_EQ(this->Names(array), "RC");
}

TYPED_TEST(PointerArrayTest, DetachingTheLastElementFreesTheStorage) {
    // The capacity starts at 9, 8 rounded up to a multiple of 3. Removing the only element drops
    // it to 0, and the next append grows it from nothing by one step to 3.
    typename TypeParam::Array array(8, 3);
    this->Fill(array, "A");
    Tracked *a = array.template AtAs<Tracked>(0);
    EXPECT_EQ(array.DetachAt(0), 1);
    EXPECT_EQ(array.Capacity(), 0);
    EXPECT_FALSE(array.HasStorage());
    EXPECT_EQ(this->Deletions(), 0);
    delete a;
    this->Fill(array, "B");
    EXPECT_EQ(array.Capacity(), 3);
    EXPECT_EQ(this->Names(array), "B");
}

TYPED_TEST(PointerArrayTest, MoveItem) {
    struct Case {
        std::int16_t from, to;
        int result;
        const char *names;
    };
    // The target is a gap in the order before the move: 0 to 3 puts A in front of D and gives
    // BCAD, and 0 to 4 puts it at the end. Moving 0 to 0 or 0 to 1 would change nothing and
    // answers 0, as do positions out of range.
    constexpr Case kCases[] = {
        {0, 1, 0, "ABCD"},  {0, 0, 0, "ABCD"}, {0, 3, 1, "BCAD"},
        {3, 0, 1, "DABC"},  {0, 4, 1, "BCDA"}, {1, 5, 0, "ABCD"},
        {-1, 2, 0, "ABCD"}, {4, 0, 0, "ABCD"}, {2, 1, 1, "ACBD"},
    };
    for (const Case &c : kCases) {
        // The array of the previous round was destroyed at the end of the loop body and logged its
        // four elements.
        this->released.clear();
        typename TypeParam::Array array(4, 4);
        this->Fill(array, "ABCD");
        EXPECT_EQ(array.MoveItem(c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(this->Names(array), c.names) << c.from << "->" << c.to;
        EXPECT_EQ(this->Deletions(), 0);
    }
}

TYPED_TEST(PointerArrayTest, DestructorAndDeleteAllReleaseEveryElement) {
    {
        typename TypeParam::Array array(2, 2);
        this->Fill(array, "abcde");
        // A null element counts as an element but adds nothing to the log when the array is
        // destroyed.
        array.Append(nullptr);
    }
    EXPECT_EQ(this->released, (std::vector<char>{'a', 'b', 'c', 'd', 'e'}));
    this->released.clear();
    typename TypeParam::Array array(4, 4);
    this->Fill(array, "ABC");
    array.DeleteAll();
    EXPECT_EQ(this->released, (std::vector<char>{'A', 'B', 'C'}));
    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(array.Capacity(), 0);
}

// A few elements are held inside the array and more on the heap; the elements keep their
// order and owner whichever way an insertion or a capacity change moves them between the two.
TYPED_TEST(PointerArrayTest, ElementsSurviveMovesBetweenInlineAndHeapSlots) {
    typename TypeParam::Array array(1, 1);
    const std::string names = "ABCDEFGHI";
    for (std::size_t n = 0; n < names.size(); ++n) {
        ASSERT_EQ(array.Append(this->Make(names[n])), static_cast<std::int16_t>(n));
        EXPECT_EQ(this->Names(array), names.substr(0, n + 1));
        // Starting from one slot with a growth of 1, each append leaves one slot free: after the
        // first element the capacity is 2, after the ninth 10.
        EXPECT_EQ(array.Capacity(), static_cast<std::int16_t>(n + 2));
    }
    struct Step {
        int deleteFirst; // elements deleted from the front before reserving
        int reserve;
        int result;
        std::int16_t capacity;
        const char *names;
    };
    // The steps run on the same array, so each starts from the state the last one left. After five
    // deletions FGHI fits exactly into 4 slots; 3 is then refused and the capacity stays 4. Two
    // more deletions leave HI, which goes up to 9 slots and back to 2.
    constexpr Step kSteps[] = {
        {0, 12, 1, 12, "ABCDEFGHI"}, {5, 4, 1, 4, "FGHI"}, {0, 3, 0, 4, "FGHI"},
        {2, 2, 1, 2, "HI"},          {0, 9, 1, 9, "HI"},   {0, 2, 1, 2, "HI"},
    };
    for (const Step &step : kSteps) {
        for (int d = 0; d < step.deleteFirst; ++d) {
            ASSERT_EQ(array.DeleteAt(0), 1);
        }
        EXPECT_EQ(array.Reserve(step.reserve), step.result) << step.reserve;
        EXPECT_EQ(array.Capacity(), step.capacity) << step.reserve;
        EXPECT_EQ(this->Names(array), step.names) << step.reserve;
    }
    // A large capacity with few elements: the fifth one leaves the inline slots.
    ASSERT_EQ(array.Reserve(16), 1);
    this->Fill(array, "JKL");
    EXPECT_EQ(this->Names(array), "HIJKL");
    EXPECT_EQ(array.Capacity(), 16);
    // Five and two elements were deleted from the front in the steps; the moves between slots
    // released none.
    EXPECT_EQ(this->Deletions(), 7);
    array.DeleteAll();
    EXPECT_EQ(this->released,
              (std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}));
    EXPECT_FALSE(array.HasStorage());
    // An empty array with a zero capacity still has storage, as before.
    typename TypeParam::Array empty(0, 3);
    EXPECT_TRUE(empty.HasStorage());
    EXPECT_EQ(empty.Capacity(), 0);
}

// A search callback: nonzero means a match. The second argument is the caller's pointer handed
// through the search, here to the wanted character; the third is not used.
int HasName(void *element, void *name, void *) {
    return static_cast<Tracked *>(element)->name == *static_cast<char *>(name);
}

void AppendName(void *element, void *names, void *) {
    *static_cast<std::string *>(names) += static_cast<Tracked *>(element)->name;
}

TYPED_TEST(PointerArrayTest, SearchesAndWalks) {
    typename TypeParam::Array array(4, 4);
    this->Fill(array, "ABAC");
    // The second 'A' sits at index 2, so finding it rather than index 0 shows that FindLast
    // prefers the later match.
    Tracked *second = array.template AtAs<Tracked>(2);
    char a = 'A';
    char z = 'Z';
    EXPECT_EQ(array.FindFirst(HasName, &a, nullptr), array.At(0));
    EXPECT_EQ(array.FindLast(HasName, &a, nullptr), second);
    EXPECT_EQ(array.FindFirst(HasName, &z, nullptr), nullptr);
    EXPECT_EQ(array.FindFirst(nullptr, &a, nullptr), nullptr);
    EXPECT_EQ(array.FindLast(nullptr, &a, nullptr), nullptr);
    EXPECT_EQ(array.IndexOf(second), 2);
    // IndexOf compares pointers, not names: the address of the local character is not an element,
    // although an element has that name.
    EXPECT_EQ(array.IndexOf(&a), -1);
    EXPECT_EQ(array.IndexOf(nullptr), -1);
    std::string seen;
    array.ForEach(AppendName, &seen, nullptr);
    array.ForEach(nullptr, &seen, nullptr);
    EXPECT_EQ(seen, "ABAC");
}

// Elements read as one byte each, so that Load can be checked on a stream; a missing byte
// reads as a null element.
template <class Array> class ByteArray : public Array {
public:
    ByteArray() : Array(1, 1) {}
    // Has to happen here: once the base destructor runs, a virtual call no longer reaches this
    // class's DeleteElement, and the bytes would not be deleted as the type they were allocated
    // with.
    ~ByteArray() override { this->DeleteAll(); }
    void *ReadElement(CDataFile &stream) override {
        unsigned char b = 0;
        return stream.Read(&b, 1) == 1 ? new unsigned char(b) : nullptr;
    }
    void DeleteElement(void *element) override { delete static_cast<unsigned char *>(element); }
};

TYPED_TEST(PointerArrayTest, LoadReadsCountCapacityGrowthAndElements) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int result;
        std::int16_t count, capacity, growth;
    };
    // The bytes are three little-endian 16-bit values, count, capacity and growth, then the
    // elements. A filled array sizes itself from the count, not the stored capacity: 3 with growth
    // 2 gives 4, although 9 is stored. The result is the count, 1 for an empty array, or the
    // length of the header read that fell short, so 1 alone does not tell an empty array from a
    // short read.
    const Case kCases[] = {
        {{3, 0, 9, 0, 2, 0, 'x', 'y', 'z'}, 3, 3, 4, 2},
        {{6, 0, 8, 0, 2, 0, 'a', 'b', 'c', 'd', 'e', 'f'}, 6, 6, 6, 2}, // past the inline slots
        {{3, 0, 10, 0, 0, 0, 'x', 'y', 'z'}, 3, 3, 3, 1}, // a growth below 1 is taken as 1
        {{0, 0, 10, 0, 4, 0}, 1, 0, 12, 4},               // empty: the stored capacity
        {{0, 0, 5, 0, 0, 0}, 1, 0, 5, 1},
        {{0, 0}, 0, 0, 0, 1},                        // ends after two bytes: the read's length
        {{3, 0}, 0, 0, 0, 1},                        // the capacity is missing
        {{7}, 1, 0, 0, 1},                           // a short first read
        {{3, 0, 1}, 1, 0, 0, 1},                     // one byte of the capacity
        {{2, 0, 4, 0, 1, 0, 'x'}, 2, 2, 2, 1},       // the second element is missing
        {{0xFF, 0xFF, 4, 0, 1, 0, 'x'}, 0, 0, 0, 1}, // a negative count
        {{0, 0x40, 4, 0, 1, 0}, 0, 0, 0, 1},         // 16384 elements cannot be reserved
        {{0, 0x50, 4, 0, 1, 0}, 0, 0, 0, 1},         // a count past the slot limit
    };
    TempDir dir;
    const std::string name = dir.File("array");
    for (const Case &c : kCases) {
        WriteBytes(name, c.bytes);
        typename TypeParam::File stream;
        ASSERT_EQ(stream.OpenExisting(name.c_str(), kAccessRead), 1);
        // Starts with one slot, so the capacity of 0 expected after a failed load shows that this
        // slot is given up too.
        ByteArray<typename TypeParam::Array> array;
        EXPECT_EQ(array.Load(stream), c.result) << c.bytes.size();
        EXPECT_EQ(array.Count(), c.count) << c.bytes.size();
        EXPECT_EQ(array.Capacity(), c.capacity) << c.bytes.size();
        EXPECT_EQ(array.Growth(), c.growth) << c.bytes.size();
    }
    // The table checks only counts and sizes; this checks the contents. A missing second byte
    // leaves a null element inside the count instead of ending the load.
    WriteBytes(name, {2, 0, 4, 0, 1, 0, 'x'});
    typename TypeParam::File stream;
    ASSERT_EQ(stream.OpenExisting(name.c_str(), kAccessRead), 1);
    ByteArray<typename TypeParam::Array> array;
    array.Load(stream);
    ASSERT_NE(array.At(0), nullptr);
    EXPECT_EQ(*array.template AtAs<unsigned char>(0), 'x');
    EXPECT_EQ(array.At(1), nullptr);
    WriteBytes(name, {6, 0, 8, 0, 2, 0, 'a', 'b', 'c', 'd', 'e', 'f'});
    typename TypeParam::File six;
    ASSERT_EQ(six.OpenExisting(name.c_str(), kAccessRead), 1);
    ByteArray<typename TypeParam::Array> sixElements;
    ASSERT_EQ(sixElements.Load(six), 6);
    for (std::int16_t i = 0; i < 6; ++i) {
        ASSERT_NE(sixElements.At(i), nullptr) << i;
        EXPECT_EQ(*sixElements.template AtAs<unsigned char>(i), 'a' + i) << i;
    }
}

// The Russian pair addresses words and items from 1.
class OneBasedItemsTest : public PointerArrayTest<RussianFlavour> {
protected:
    // The element names in order, read through the 1-based item access.
    static std::string ItemNames(const rupair::CPointerArray &array) {
        std::string names;
        // Counts in int and narrows for the call, since GetItem takes a 16-bit position.
        for (int i = 1; i <= array.GetCount(); ++i) {
            names += static_cast<Tracked *>(array.GetItem(static_cast<std::int16_t>(i)))->name;
        }
        return names;
    }
};

TEST_F(OneBasedItemsTest, ItemOperations) {
    rupair::CPointerArray array(250, 250);
    Fill(array, "abc");
    EXPECT_EQ(array.GetItem(0), nullptr);
    EXPECT_EQ(array.GetItem(4), nullptr);
    // The lowest 16-bit value, where turning a 1-based position into an index by subtracting 1 no
    // longer fits 16 bits.
    EXPECT_EQ(array.GetItem(-32768), nullptr);
    Tracked *d = Make('d');
    // With three elements the valid insert positions are 1 to 4. The refusals leave d with the
    // test until position 4 takes it.
    EXPECT_EQ(array.InsertItem(0, d), 0);
    EXPECT_EQ(array.InsertItem(5, d), 0);
    EXPECT_EQ(array.ReplaceItem(5, d), 0);
    EXPECT_EQ(ItemNames(array), "abc");
    EXPECT_EQ(array.InsertItem(4, d), 1); // count + 1 appends
    EXPECT_EQ(array.ReplaceItem(5, Make('e')), 1);
    EXPECT_EQ(ItemNames(array), "abcde");
    EXPECT_EQ(array.InsertItem(1, Make('f')), 1);
    EXPECT_EQ(ItemNames(array), "fabcde");
    array.SwapItems(1, 6);
    EXPECT_EQ(ItemNames(array), "eabcdf");
    // Position 7 is past the six elements and 0 lies before the first; such swaps do nothing, and
    // neither does swapping an item with itself.
    array.SwapItems(1, 7);
    array.SwapItems(0, 2);
    array.SwapItems(2, 2);
    EXPECT_EQ(ItemNames(array), "eabcdf");
    EXPECT_EQ(array.DeleteItem(7), 0);
    EXPECT_EQ(array.DeleteItem(1), 1);
    EXPECT_EQ(released, std::vector<char>{'e'});
    Tracked *a = static_cast<Tracked *>(array.GetItem(1));
    EXPECT_EQ(array.DetachItem(1), 1);
    EXPECT_EQ(released.size(), 1u);
    delete a;
    EXPECT_EQ(ItemNames(array), "bcdf");
    // IndexOf stays 0-based even here: the third item, d, has index 2.
    EXPECT_EQ(array.IndexOf(array.GetItem(3)), 2);
    EXPECT_EQ(array.IndexOf(nullptr), -1);
}

TEST_F(OneBasedItemsTest, AccessorsOfTheEngines) {
    rupair::CPointerArray array(3, 0);
    EXPECT_EQ(array.GetGrowth(), 1);
    EXPECT_EQ(array.GetCapacity(), 3);
    Fill(array, "ab");
    EXPECT_EQ(array.GetCount(), 2);
    // GetAt counts from 0 and GetItem from 1, so both calls name the second element.
    EXPECT_EQ(array.GetAt(1), array.GetItem(2));
    EXPECT_EQ(array.GetAt(2), nullptr);
    EXPECT_EQ(array.GetAt(-1), nullptr);
}

} // namespace
} // namespace tvcommon::testing
