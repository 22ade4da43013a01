/*
 * Checks how an owning array of object pointers sizes its storage, edits, searches and loads from
 * a stream, and how a sorted variant looks up keys. Ownership is made visible by elements that add
 * one to an outside counter when destroyed, so a test can tell a released element from one merely
 * dropped. Because that counter is reached through a pointer, it has to outlive the array holding
 * the elements, and declaration order in the tests and fixtures follows from this. Letters name
 * the elements, so an expected order reads as a string such as "BCAD".
 */
#include "vocab32/data_file.h"
#include "vocab32/pointer_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vocab32 {
namespace {

// An element that counts its deletions, so that ownership can be checked.
struct Tracked : CBaseObject {
    // The counter is borrowed, not owned. It must still exist when the element is destroyed,
    // whether a test or an array does the deleting.
    Tracked(char name, int *deletions) : name(name), deletions(deletions) {}
    ~Tracked() override { ++*deletions; }
    char name;
    int *deletions;
};

// Bundles an array with the counter its elements report to. A failed edit leaves the new element
// with the caller, so a test that expects failure has to keep the pointer that Make returns.
class TrackedArray {
public:
    explicit TrackedArray(std::int16_t capacity = 4, std::int16_t growth = 4)
        : array(capacity, growth) {}
    Tracked *Make(char name) { return new Tracked(name, &deletions); }
    void AppendNames(const std::string &names) {
        for (char c : names) {
            // A fatal assertion leaves only this helper, not the calling test, so a failed append
            // shows up afterwards as a shorter name list too.
            ASSERT_GE(array.Append(Make(c)), 0);
        }
    }
    std::string Names() const {
        std::string names;
        for (std::int16_t i = 0; i < array.Count(); ++i) {
            // Reads through the pointer without a null check, so use it only on arrays without
            // null elements.
            names += array.AtAs<Tracked>(i)->name;
        }
        return names;
    }
    // Declared before the array on purpose: members are destroyed in reverse order, so the array
    // deletes its elements while this counter still exists.
    int deletions = 0;
    CPointerArray array;
};

TEST(PointerArrayTest, ConstructionRoundsCapacityToGrowth) {
    struct Case {
        std::int16_t capacity, growth, expectedCapacity, expectedGrowth;
    };
    // A capacity is rounded up to a multiple of the growth, so 10 with growth 4 becomes 12, while
    // 0 stays 0. A growth below 1 is taken as 1, which leaves capacities 7 and 3 as they are.
    constexpr Case kCases[] = {
        {250, 250, 250, 250}, {10, 4, 12, 4}, {0, 5, 0, 5}, {7, 0, 7, 1}, {3, -2, 3, 1},
    };
    for (const Case &c : kCases) {
        CPointerArray array(c.capacity, c.growth);
        EXPECT_EQ(array.Capacity(), c.expectedCapacity) << c.capacity << "/" << c.growth;
        EXPECT_EQ(array.Growth(), c.expectedGrowth) << c.capacity << "/" << c.growth;
        EXPECT_EQ(array.Count(), 0);
    }
}

// Storage grows while one slot is still free. With 250 slots, 249 appends fit; the 250th would
// fill the last slot, so the capacity first rises by one growth step to 500.
TEST(PointerArrayTest, GrowsWhenAnInsertionWouldTakeTheLastFreeSlot) {
    int deletions = 0;
    CPointerArray array(250, 250);
    for (int i = 0; i < 249; ++i) {
        ASSERT_EQ(array.Append(new Tracked('x', &deletions)), i);
    }
    EXPECT_EQ(array.Capacity(), 250);
    ASSERT_EQ(array.Append(new Tracked('y', &deletions)), 249);
    EXPECT_EQ(array.Capacity(), 500);
    EXPECT_EQ(array.Count(), 250);
}

TEST(PointerArrayTest, ReserveKeepsElementsAndNeverShrinksBelowTheCount) {
    TrackedArray t(0, 4);
    EXPECT_EQ(t.array.Reserve(10), 1);
    EXPECT_EQ(t.array.Capacity(), 12);
    t.AppendNames("ABCDEFG");
    EXPECT_EQ(t.array.Reserve(5), 1); // rounds up to 8, above the count
    EXPECT_EQ(t.array.Capacity(), 8);
    // The request is judged after rounding: 3 becomes 4, too few for seven elements, whereas 5
    // became 8 and was accepted. A refusal changes neither the capacity nor the elements.
    EXPECT_EQ(t.array.Reserve(3), 0); // 4 would be below the count
    EXPECT_EQ(t.array.Reserve(8), 1);
    EXPECT_EQ(t.array.Capacity(), 8);
    EXPECT_EQ(t.Names(), "ABCDEFG");
    EXPECT_EQ(t.array.Reserve(16384), 0);
    EXPECT_EQ(t.array.Reserve(-4), 0);
    EXPECT_EQ(t.Names(), "ABCDEFG");
}

TEST(PointerArrayTest, ReserveBelowTheCountFails) {
    TrackedArray t(0, 1);
    t.AppendNames("ABCDEFG");
    EXPECT_EQ(t.array.Reserve(5), 0);
    // With growth 1 nothing is rounded up, so 5 stays below the count and fails. Exactly the count
    // is accepted, although appending would keep one slot free.
    EXPECT_EQ(t.array.Reserve(7), 1);
    EXPECT_EQ(t.array.Capacity(), 7);
    EXPECT_EQ(t.Names(), "ABCDEFG");
}

// With steps of 4096 the capacity goes 4096, 8192, 12288, and the next step to 16384 is refused.
// One slot stays free, so 12287 elements fit and the following append fails.
TEST(PointerArrayTest, StorageNeverReachesTheSlotLimit) {
    int deletions = 0;
    CPointerArray array(0, 4096);
    int appended = 0;
    for (;;) {
        auto *element = new Tracked('x', &deletions);
        if (array.Append(element) < 0) {
            // A negative result means that the array did not take the element, so the test must
            // delete it. This is the single deletion counted below.
            delete element;
            break;
        }
        ++appended;
        ASSERT_LT(appended, CPointerArray::kMaxSlots);
    }
    EXPECT_EQ(appended, 12287);
    EXPECT_EQ(array.Capacity(), 12288);
    EXPECT_EQ(array.Count(), appended);
    // The element whose insertion failed was not taken over (nor deleted).
    EXPECT_EQ(deletions, 1);
    const int countBefore = array.Count();
    Tracked *refused = new Tracked('z', &deletions);
    // Inserting in the middle needs the same free slot as appending, so a full array refuses it
    // with 0 and leaves the element to the caller.
    EXPECT_EQ(array.InsertAt(0, refused), 0);
    EXPECT_EQ(array.Count(), countBefore);
    delete refused;
}

TEST(PointerArrayTest, IndexChecksOfTheEditingOperations) {
    TrackedArray t;
    t.AppendNames("ABC");
    // Offered to several calls that must refuse it, so it stays the test's own until ReplaceAt(3)
    // succeeds and the array takes it over. Had a refusal deleted it, the final count of 0
    // deletions would not hold.
    Tracked *extra = t.Make('X');
    EXPECT_EQ(t.array.InsertAt(4, extra), 0);
    EXPECT_EQ(t.array.InsertAt(-1, extra), 0);
    EXPECT_EQ(t.array.SetAt(5, extra), 0);
    EXPECT_EQ(t.array.ReplaceAt(4, extra), 0);
    EXPECT_EQ(t.array.DetachAt(3), 0);
    EXPECT_EQ(t.array.DeleteAt(-1), 0);
    EXPECT_EQ(t.Names(), "ABC");
    EXPECT_EQ(t.array.ReplaceAt(3, extra), 1); // the count appends
    EXPECT_EQ(t.Names(), "ABCX");
    EXPECT_EQ(t.deletions, 0);
}

TEST(PointerArrayTest, ReplaceReleasesTheOldElementButSetDoesNot) {
    TrackedArray t;
    t.AppendNames("ABC");
    // Fetched before SetAt overwrites the slot. SetAt drops the old pointer without deleting it,
    // so this copy is the last way to reach B and free it.
    Tracked *b = t.array.AtAs<Tracked>(1);
    EXPECT_EQ(t.array.SetAt(1, t.Make('S')), 1);
    EXPECT_EQ(t.deletions, 0);
    delete b;
    EXPECT_EQ(t.array.ReplaceAt(1, t.Make('R')), 1);
    // One deletion is the test's own delete of B, the other is ReplaceAt releasing S. DeleteAt
    // then releases A for the third.
    EXPECT_EQ(t.deletions, 2);
    EXPECT_EQ(t.Names(), "ARC");
    EXPECT_EQ(t.array.DeleteAt(0), 1);
    EXPECT_EQ(t.deletions, 3);
    EXPECT_EQ(t.Names(), "RC");
}

TEST(PointerArrayTest, DetachingTheLastElementFreesTheStorage) {
    TrackedArray t(8, 3);
    t.AppendNames("A");
    Tracked *a = t.array.AtAs<Tracked>(0);
    // Detaching hands the element back undeleted. As it was the last one, the initial 9 slots go
    // as well, and the next append starts again with one growth step of 3.
    EXPECT_EQ(t.array.DetachAt(0), 1);
    EXPECT_EQ(t.array.Capacity(), 0);
    EXPECT_FALSE(t.array.HasStorage());
    delete a;
    t.AppendNames("B");
    EXPECT_EQ(t.array.Capacity(), 3);
    EXPECT_EQ(t.Names(), "B");
}

TEST(PointerArrayTest, MoveItem) {
    struct Case {
        std::int16_t from, to;
        int result;
        const char *names;
    };
    // The target is a gap counted before the element is taken out, so 0 to 3 puts A in front of D
    // and gives "BCAD", and 4 means the end. Moving an element to its own place or the gap right
    // after it changes nothing and returns 0, as do indices out of range.
    constexpr Case kCases[] = {
        {0, 1, 0, "ABCD"},  {0, 0, 0, "ABCD"}, {0, 3, 1, "BCAD"},
        {3, 0, 1, "DABC"},  {0, 4, 1, "BCDA"}, {1, 5, 0, "ABCD"},
        {-1, 2, 0, "ABCD"}, {4, 0, 0, "ABCD"}, {2, 1, 1, "ACBD"},
    };
    for (const Case &c : kCases) {
        TrackedArray t;
        t.AppendNames("ABCD");
        EXPECT_EQ(t.array.MoveItem(c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(t.Names(), c.names) << c.from << "->" << c.to;
        EXPECT_EQ(t.deletions, 0);
    }
}

TEST(PointerArrayTest, DestructorAndDeleteAllReleaseEveryElement) {
    int deletions = 0;
    {
        CPointerArray array(2, 2);
        for (int i = 0; i < 5; ++i) {
            array.Append(new Tracked('x', &deletions));
        }
        // A null element is allowed and is skipped on release, so the six slots give five
        // deletions.
        array.Append(nullptr);
    }
    EXPECT_EQ(deletions, 5);
    TrackedArray t;
    t.AppendNames("ABC");
    t.array.DeleteAll();
    EXPECT_EQ(t.deletions, 3);
    EXPECT_EQ(t.array.Count(), 0);
    EXPECT_EQ(t.array.Capacity(), 0);
}

// Search callback: a nonzero result means a match. The second argument is passed through from the
// caller of the search, here the address of the wanted letter.
int HasName(void *element, void *name, void *) {
    return static_cast<Tracked *>(element)->name == *static_cast<char *>(name);
}

void CountCalls(void *, void *counter, void *) {
    ++*static_cast<int *>(counter);
}

TEST(PointerArrayTest, SearchesAndWalks) {
    TrackedArray t;
    t.AppendNames("ABAC");
    Tracked *second = t.array.AtAs<Tracked>(2);
    char a = 'A';
    char z = 'Z';
    EXPECT_EQ(t.array.FindFirst(HasName, &a, nullptr), t.array.At(0));
    EXPECT_EQ(t.array.FindLast(HasName, &a, nullptr), second);
    EXPECT_EQ(t.array.FindFirst(HasName, &z, nullptr), nullptr);
    // A missing callback is accepted: the search finds nothing, and the walk further down makes no
    // calls, so the total stays at the 4 of the first walk.
    EXPECT_EQ(t.array.FindFirst(nullptr, &a, nullptr), nullptr);
    // IndexOf compares pointers, not contents: two elements are named A, yet this one is found at
    // 2.
    EXPECT_EQ(t.array.IndexOf(second), 2);
    EXPECT_EQ(t.array.IndexOf(&a), -1);
    int calls = 0;
    t.array.ForEach(CountCalls, &calls, nullptr);
    t.array.ForEach(nullptr, &calls, nullptr);
    EXPECT_EQ(calls, 4);
}

TEST(SortedArrayTest, FindGivesTheIndexOrTheInsertionPlace) {
    static char a[] = "a", c[] = "c", e[] = "e";
    // The keys are static character arrays, which must not be deleted. Detaching them in this
    // destructor leaves the base destructor, which runs later, with nothing to release.
    struct NonOwning : CSortedArray {
        NonOwning() : CSortedArray(4, 4) {}
        ~NonOwning() override {
            while (Count() > 0) {
                DetachAt(0);
            }
        }
    };
    NonOwning empty;
    // Starts at a value no lookup here can give, so the check proves that Find writes the index on
    // a miss too.
    std::int16_t index = 99;
    EXPECT_EQ(empty.Find("d", index), 0);
    EXPECT_EQ(index, 0);
    NonOwning sorted;
    // Appended in ascending order, because Append puts a key at the end and Find relies on the
    // order.
    for (char *key : {a, c, e}) {
        sorted.Append(key);
    }
    struct Case {
        const char *key;
        int found;
        std::int16_t index;
    };
    // On a miss the index is where the key would have to go: "d" falls between c at 1 and e at 2,
    // giving 2, and "f" gives the count, 3.
    constexpr Case kCases[] = {{"d", 0, 2}, {"a", 1, 0}, {"e", 1, 2}, {"0", 0, 0}, {"f", 0, 3}};
    for (const Case &k : kCases) {
        EXPECT_EQ(sorted.Find(k.key, index), k.found) << k.key;
        EXPECT_EQ(index, k.index) << k.key;
    }
    // Bytes compare unsigned: 0xE0 sorts after 'z'.
    EXPECT_GT(sorted.CompareKeys("\xE0", "z"), 0);
}

// Elements read as one byte each, so that Load can be checked on a stream.
class ByteArray : public CPointerArray {
public:
    ByteArray() : CPointerArray(1, 1) {}
    // The elements must go here, while the counter in this class still exists; the base destructor
    // runs only after the members of this class are gone.
    ~ByteArray() override { DeleteAll(); }
    void *ReadElement(CDataFile &stream) override {
        std::uint8_t b = 0;
        // At the end of the stream the element is null. Load stores that null and counts it.
        return stream.Read(&b, 1) == 1 ? new Tracked(static_cast<char>(b), &deletions) : nullptr;
    }
    int deletions = 0;
};

TEST(PointerArrayTest, LoadReadsCountCapacityGrowthAndElements) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int result;
        std::int16_t count, capacity, growth;
    };
    // The stream holds count, capacity and growth as 16-bit values, low byte first, then the
    // elements. A positive count decides the storage: 3 with growth 2 gives 4 slots, not the
    // stored 9; with count 0 the stored capacity is used, so 10 with growth 4 gives 12. The result
    // is the count for filled arrays and 1 for a complete empty one. The array starts with one
    // slot, so capacity 0 in the failing rows shows that the old storage was dropped.
    const Case kCases[] = {
        {{3, 0, 9, 0, 2, 0, 'x', 'y', 'z'}, 3, 3, 4, 2},
        {{0, 0, 10, 0, 4, 0}, 1, 0, 12, 4},
        {{0, 0, 5, 0, 0, 0}, 1, 0, 5, 1},            // a growth of 0 reads as 1
        {{0, 0}, 0, 0, 0, 1},                        // ends after two bytes: the read's length
        {{7}, 1, 0, 0, 1},                           // a short first read
        {{2, 0, 4, 0, 1, 0, 'x'}, 2, 2, 2, 1},       // the second element is missing
        {{0xFF, 0xFF, 4, 0, 1, 0, 'x'}, 0, 0, 0, 1}, // a negative count
        {{0, 0x50, 4, 0, 1, 0}, 0, 0, 0, 1},         // a count past the slot limit
    };
    for (const Case &c : kCases) {
        ByteArray array;
        CMemoryFile stream(c.bytes);
        EXPECT_EQ(array.Load(stream), c.result);
        EXPECT_EQ(array.Count(), c.count);
        EXPECT_EQ(array.Capacity(), c.capacity);
        EXPECT_EQ(array.Growth(), c.growth);
    }
    ByteArray array;
    CMemoryFile stream({2, 0, 4, 0, 1, 0, 'x'});
    array.Load(stream);
    ASSERT_NE(array.AtAs<Tracked>(0), nullptr);
    EXPECT_EQ(array.AtAs<Tracked>(0)->name, 'x');
    EXPECT_EQ(array.At(1), nullptr);
}

} // namespace
} // namespace vocab32
