/*
 * Checks CPointerArray, an array that owns the objects it points to, from storage growth to
 * loading from a file. Tracked elements add their name to a list in the fixture when they are
 * destroyed, so a test can tell a release from a mere removal and see the order. The 0-based calls
 * (At) and the 1-based ones (Item) are tested on the same array. The loading tests write raw bytes
 * to a temporary file, open it through CDataFile and let an array with its own element type read
 * it.
 */
#include "ersupport/data_file.h"
#include "ersupport/pointer_array.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace ersupport {
namespace {

// An element that records its release, so ownership faults show.
class Tracked : public CBaseObject {
public:
    Tracked(char name, std::vector<char> *released) : name(name), released(released) {}
    ~Tracked() override { released->push_back(name); }
    char name;
    // Not owned; it must outlive the element, whose destructor writes to it. The fixture's list
    // does, as the arrays are locals of the test bodies.
    std::vector<char> *released;
};

class PointerArrayTest : public ::testing::Test {
protected:
    Tracked *Make(char name) { return new Tracked(name, &released); }

    // The element names in order, read through the 1-based item access.
    static std::string Names(const CPointerArray &array) {
        // Works only for arrays that hold Tracked elements and no null, since each item is cast
        // and dereferenced.
        std::string names;
        for (int i = 1; i <= array.GetCount(); ++i) {
            names += static_cast<Tracked *>(array.GetItem(static_cast<std::int16_t>(i)))->name;
        }
        return names;
    }

    // Append answers with the 0-based index of the new element. A fatal failure here leaves Fill
    // only, not the calling test.
    void Fill(CPointerArray &array, const std::string &names) {
        for (char name : names) {
            ASSERT_GE(array.Append(Make(name)), 0);
        }
    }

    std::vector<char> released;
};

// With capacity 250 the first 249 elements fit. The 250th would occupy the last slot, so the array
// first grows by 250 to 500.
TEST_F(PointerArrayTest, GrowsWhenAnInsertionWouldTakeTheLastSlot) {
    CPointerArray array(250, 250);
    EXPECT_EQ(array.GetCapacity(), 250);
    for (int i = 0; i < 249; ++i) {
        ASSERT_EQ(array.Append(Make('e')), i);
    }
    EXPECT_EQ(array.GetCapacity(), 250);
    ASSERT_EQ(array.Append(Make('e')), 249);
    EXPECT_EQ(array.GetCapacity(), 500);
    EXPECT_EQ(array.GetCount(), 250);
}

TEST_F(PointerArrayTest, ReserveRoundsToTheGrowthAndNeverDropsElements) {
    // A growth of 0 is taken as 1, so a capacity can still be rounded to a multiple of it.
    CPointerArray zeroGrowth(3, 0);
    EXPECT_EQ(zeroGrowth.GetGrowth(), 1);
    EXPECT_EQ(zeroGrowth.GetCapacity(), 3);

    // 10 rounded up to a multiple of 4 is 12.
    CPointerArray byFour(0, 4);
    EXPECT_EQ(byFour.Reserve(10), 1);
    EXPECT_EQ(byFour.GetCapacity(), 12);

    // Seven elements in eight slots: a request for 5 or 0 would lose elements and is refused,
    // while 7 just holds them.
    CPointerArray seven(8, 1);
    Fill(seven, "abcdefg");
    EXPECT_EQ(seven.Reserve(5), 0);
    EXPECT_EQ(seven.Reserve(7), 1); // shrinks, but not below the count
    EXPECT_EQ(seven.GetCapacity(), 7);
    EXPECT_EQ(Names(seven), "abcdefg");
    EXPECT_EQ(seven.Reserve(0), 0);
}

TEST_F(PointerArrayTest, StorageStaysBelowTheSlotLimit) {
    CPointerArray array(0, 1);
    EXPECT_EQ(array.Reserve(kPointerArraySlotLimit), 0);
    EXPECT_EQ(array.Reserve(kPointerArraySlotLimit - 1), 1);
    EXPECT_EQ(array.GetCapacity(), kPointerArraySlotLimit - 1);
    // An insertion that would need the limit fails and leaves the array as it was.
    CPointerArray big(kPointerArraySlotLimit - 1, 1);
    // Leaves one slot free. The next insertion would take it, so it needs a capacity of
    // kPointerArraySlotLimit, which cannot be had.
    for (int i = 0; i < kPointerArraySlotLimit - 2; ++i) {
        ASSERT_EQ(big.InsertAt(big.GetCount(), nullptr), 1);
    }
    Tracked *last = Make('z');
    EXPECT_EQ(big.InsertAt(big.GetCount(), last), 0);
    EXPECT_EQ(big.GetCount(), kPointerArraySlotLimit - 2);
    // A refused insertion does not take ownership, so the test still has to delete the element.
    delete last;
    big.FreeStorage(); // the null elements own nothing
}

TEST_F(PointerArrayTest, DetachingTheLastElementFreesTheStorage) {
    CPointerArray array(6, 3);
    Tracked *only = Make('a');
    array.Append(only);
    // Detaching hands the element back without destroying it, which is why the same pointer can be
    // appended again. That append starts from capacity 0 and gets one growth step, 3.
    EXPECT_EQ(array.DetachAt(0), 1);
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_TRUE(released.empty());
    array.Append(only);
    EXPECT_EQ(array.GetCapacity(), 3);
}

TEST_F(PointerArrayTest, IndexChecks) {
    CPointerArray array(4, 4);
    Fill(array, "ab");
    // Each refused call leaves this element with the test, so one object serves them all until
    // ReplaceAt at index 2 finally hands it to the array.
    Tracked *extra = Make('x');
    EXPECT_EQ(array.InsertAt(3, extra), 0);
    EXPECT_EQ(array.InsertAt(-1, extra), 0);
    EXPECT_EQ(array.ReplaceAt(3, extra), 0);
    EXPECT_EQ(array.DetachAt(2), 0);
    EXPECT_EQ(array.DeleteAt(-1), 0);
    EXPECT_EQ(array.GetAt(2), nullptr);
    EXPECT_EQ(array.GetAt(-1), nullptr);
    EXPECT_EQ(Names(array), "ab");
    EXPECT_EQ(array.ReplaceAt(2, extra), 1); // count appends
    EXPECT_EQ(Names(array), "abx");
    EXPECT_TRUE(released.empty());
}

TEST_F(PointerArrayTest, ReplaceAndDeleteReleaseTheOldElement) {
    CPointerArray array(4, 4);
    Fill(array, "abc");
    EXPECT_EQ(array.ReplaceAt(1, Make('x')), 1);
    EXPECT_EQ(released, std::vector<char>{'b'});
    EXPECT_EQ(array.DeleteAt(0), 1);
    EXPECT_EQ(released, (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(Names(array), "xc");
    // Fetched before SetAt overwrites the slot; afterwards nothing else would point to the old
    // element and it could not be deleted.
    Tracked *kept = static_cast<Tracked *>(array.GetAt(0));
    EXPECT_EQ(array.SetAt(0, Make('y')), 1); // SetAt does not release
    EXPECT_EQ(released.size(), 2u);
    delete kept;
}

// The target counts positions before the move, and the element goes in front of the one standing
// there. From 0 to 3, A lands before D, giving BCAD; 4, the count, means the end. From 0 to 1
// would put A before B, where it already is, so the result is 0.
TEST_F(PointerArrayTest, MoveItem) {
    struct Case {
        std::int16_t from, to;
        int result;
        const char *after;
    };
    const Case cases[] = {
        {0, 1, 0, "ABCD"}, {0, 0, 0, "ABCD"}, {0, 3, 1, "BCAD"}, {3, 0, 1, "DABC"},
        {0, 4, 1, "BCDA"}, {1, 5, 0, "ABCD"}, {4, 0, 0, "ABCD"}, {2, 1, 1, "ACBD"},
    };
    for (const Case &c : cases) {
        // A new array for each case, as a successful move changes the order.
        CPointerArray array(8, 8);
        Fill(array, "ABCD");
        EXPECT_EQ(array.MoveItem(c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(Names(array), c.after) << c.from << "->" << c.to;
    }
}

TEST_F(PointerArrayTest, OneBasedItems) {
    CPointerArray array(250, 250);
    Fill(array, "abc");
    EXPECT_EQ(array.GetItem(0), nullptr);
    EXPECT_EQ(array.GetItem(4), nullptr);
    // Turned into a 0-based index in 16 bits, -32768 would wrap to 32767, so the range has to be
    // checked first.
    EXPECT_EQ(array.GetItem(-32768), nullptr);
    Tracked *d = Make('d');
    EXPECT_EQ(array.InsertItem(0, d), 0);
    EXPECT_EQ(array.InsertItem(5, d), 0);
    EXPECT_EQ(array.ReplaceItem(5, d), 0);
    EXPECT_EQ(Names(array), "abc");
    EXPECT_EQ(array.InsertItem(4, d), 1); // count + 1 appends
    EXPECT_EQ(array.ReplaceItem(5, Make('e')), 1);
    EXPECT_EQ(Names(array), "abcde");
    EXPECT_EQ(array.InsertItem(1, Make('f')), 1);
    EXPECT_EQ(Names(array), "fabcde");
    array.SwapItems(1, 6);
    EXPECT_EQ(Names(array), "eabcdf");
    // Item 7 is past the count of 6 and item 0 does not exist, so these swaps leave the order
    // alone, as does swapping an item with itself.
    array.SwapItems(1, 7);
    array.SwapItems(0, 2);
    array.SwapItems(2, 2);
    EXPECT_EQ(Names(array), "eabcdf");
    EXPECT_EQ(array.DeleteItem(7), 0);
    EXPECT_EQ(array.DeleteItem(1), 1);
    EXPECT_EQ(released, std::vector<char>{'e'});
    // Kept because DetachItem returns only a status, and the detached element has to be deleted by
    // the test.
    Tracked *a = static_cast<Tracked *>(array.GetItem(1));
    EXPECT_EQ(array.DetachItem(1), 1);
    EXPECT_EQ(released.size(), 1u);
    delete a;
    EXPECT_EQ(Names(array), "bcdf");
    // IndexOf answers 0-based although GetItem counts from 1, so item 3 is found at 2.
    EXPECT_EQ(array.IndexOf(array.GetItem(3)), 2);
    EXPECT_EQ(array.IndexOf(nullptr), -1);
}

TEST_F(PointerArrayTest, WalksAndSearches) {
    CPointerArray array(8, 8);
    Fill(array, "abca");
    // The two pointers given to the search are passed on to the callback with each element; here
    // the first one carries the wanted name.
    auto isName = [](void *element, void *a, void *) {
        return static_cast<Tracked *>(element)->name == *static_cast<char *>(a) ? 1 : 0;
    };
    // The letter a stands at indexes 0 and 3, so the two search directions give different
    // elements.
    char wanted = 'a';
    EXPECT_EQ(array.FindFirst(isName, &wanted, nullptr), array.GetAt(0));
    EXPECT_EQ(array.FindLast(isName, &wanted, nullptr), array.GetAt(3));
    wanted = 'z';
    EXPECT_EQ(array.FindFirst(isName, &wanted, nullptr), nullptr);
    // A null callback is accepted and finds nothing; ForEach below accepts one too.
    EXPECT_EQ(array.FindLast(nullptr, &wanted, nullptr), nullptr);
    std::string seen;
    array.ForEach(
        [](void *element, void *a, void *) {
            *static_cast<std::string *>(a) += static_cast<Tracked *>(element)->name;
        },
        &seen, nullptr);
    EXPECT_EQ(seen, "abca");
    array.ForEach(nullptr, nullptr, nullptr);
}

TEST_F(PointerArrayTest, DestructorReleasesEveryElement) {
    {
        // The inner scope destroys the array before the list is looked at.
        CPointerArray array(2, 2);
        Fill(array, "abc");
    }
    EXPECT_EQ(released, (std::vector<char>{'a', 'b', 'c'}));
}

// An array whose elements are single bytes of the stream.
class ByteArray : public CPointerArray {
public:
    ByteArray() : CPointerArray(1, 1) {}
    // Has to empty the array here: once the base destructor runs, the DeleteElement override is no
    // longer reached, and the bytes are not CBaseObject instances.
    ~ByteArray() override { DeleteAll(); }
    // The new byte belongs to the array. It stays 0 when the stream has nothing left to read.
    void *ReadElement(CDataFile &stream) override {
        auto *byte = new unsigned char(0);
        stream.Read(byte, 1);
        return byte;
    }
    void DeleteElement(void *element) override { delete static_cast<unsigned char *>(element); }
};

class LoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() /
               ("er_support_load_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { std::filesystem::remove(path); }

    // Closing the stdio stream puts all bytes in the file before CDataFile opens it. Mode wb
    // empties the file, so one test can call this repeatedly.
    void Write(const std::vector<unsigned char> &bytes) {
        std::FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        ASSERT_EQ(file.OpenExisting(path.c_str(), kAccessRead), 1);
    }

    std::filesystem::path path;
    CDataFile file;
};

TEST_F(LoadTest, ReadsCountCapacityGrowthAndElements) {
    // The header is three little-endian 16-bit numbers: count 3, capacity 10, growth 0. One byte
    // for each element follows.
    Write({3, 0, 10, 0, 0, 0, 'x', 'y', 'z'});
    ByteArray array;
    EXPECT_EQ(array.Load(file), 3);
    ASSERT_EQ(array.GetCount(), 3);
    EXPECT_EQ(*static_cast<unsigned char *>(array.GetItem(3)), 'z');
    EXPECT_EQ(array.GetGrowth(), 1); // a growth below 1 is taken as 1
}

TEST_F(LoadTest, EmptyArrayReservesTheStoredCapacity) {
    Write({0, 0, 10, 0, 4, 0});
    ByteArray array;
    // An empty array that loads well gives 1, as 0 stands for failure.
    EXPECT_EQ(array.Load(file), 1);
    EXPECT_EQ(array.GetCount(), 0);
    // The stored growth of 4 already applies when the stored capacity is reserved, so 10 becomes
    // 12.
    EXPECT_EQ(array.GetCapacity(), 12);
}

TEST_F(LoadTest, ShortAndBadHeaders) {
    struct Case {
        std::vector<unsigned char> bytes;
        int result;
    };
    // The count is signed: FF FF is -1, while 00 40 is 0x4000, or 16384. In the second case the
    // header promises three elements, yet the array stays empty.
    const Case cases[] = {
        {{3, 0}, 0},                   // ends after two bytes
        {{3, 0, 1}, 1},                // one byte of the capacity
        {{0xFF, 0xFF, 4, 0, 1, 0}, 0}, // negative count
        {{0x00, 0x40, 4, 0, 1, 0}, 0}, // 16384 elements cannot be reserved
    };
    for (const Case &c : cases) {
        Write(c.bytes);
        ByteArray array;
        EXPECT_EQ(array.Load(file), c.result);
        EXPECT_EQ(array.GetCount(), 0);
        file.Close();
    }
}

} // namespace
} // namespace ersupport
