// Lookups through VOCAB32.so as a host makes them: a word or phrase looked up
// again touches no file and allocates nothing; a user dictionary opened and
// closed over and over holds on to nothing; a dictionary cut or rewritten
// while open never crashes the process nor answers with another entry.
#include "file_call_counter.h"
#include "lib_fixture.h"

#include "tvdata/layout.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <unistd.h>

namespace {

// Live heap blocks and allocations of the whole process.
std::atomic<long> g_allocations{0};
std::atomic<long> g_live{0};

} // namespace

void *operator new(std::size_t size) {
    if (void *p = std::malloc(size == 0 ? 1 : size)) {
        ++g_allocations;
        ++g_live;
        return p;
    }
    throw std::bad_alloc();
}
void *operator new[](std::size_t size) {
    return operator new(size);
}
// The libraries allocate with the nothrow forms too; they must pair with the frees below.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    void *p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr) {
        ++g_allocations;
        ++g_live;
    }
    return p;
}
void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void *p) noexcept {
    if (p != nullptr) {
        --g_live;
        std::free(p);
    }
}
void operator delete[](void *p) noexcept {
    operator delete(p);
}
void operator delete(void *p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void *p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept {
    operator delete(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept {
    operator delete(p);
}

namespace vocab32::testing {
namespace {

// Read system calls of this process so far (the sample itself costs one).
long ReadSyscalls() {
    const int fd = ::open("/proc/self/io", O_RDONLY);
    char buffer[512] = {};
    const ssize_t n = fd < 0 ? -1 : ::read(fd, buffer, sizeof buffer - 1);
    if (fd >= 0) {
        ::close(fd);
    }
    const char *p = n > 0 ? std::strstr(buffer, "syscr:") : nullptr;
    return p == nullptr ? -1 : std::strtol(p + 6, nullptr, 10);
}

std::vector<std::uint8_t> Prefixed(const std::string &text) {
    std::vector<std::uint8_t> out(text.size() + 1);
    out[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), out.begin() + 1);
    return out;
}

// What one call of an export wrote, as bytes.
struct Answer {
    std::vector<std::uint8_t> word, phrase;
    std::uint8_t found = 0;
    bool operator==(const Answer &) const = default;
};

// One export call with its text prepared beforehand, so that calling it
// allocates nothing of its own.
struct Call {
    enum Kind { kFN, kExt, kHeads };
    Call(Kind k, std::string t, std::int16_t i) : kind(k), text(std::move(t)), index(i) {
        prefixed = Prefixed(text);
    }

    Kind kind;
    std::string text;
    std::int16_t index = -1;
    std::uint8_t mode = kExtModeVerbWords;

    std::vector<std::uint8_t> prefixed;
    DictEntry word{};
    DictPhraseEntry phrase{};
    WordSlot slots[8]{};

    void Run(DictHandle set, Answer &out) {
        std::int16_t length = 10000, dict = index, phraseDict = 0, count = 8;
        std::uint8_t result = mode;
        if (kind == kFN) {
            DHReadFN(set, prefixed.data(), 0, &word, &phrase, &length, &result, &dict, &phraseDict);
        } else if (kind == kHeads) {
            result = static_cast<std::uint8_t>(DHHeadsPhrase(set, text.c_str()));
        } else {
            DHReadExt(set, text.c_str(), 0, &word, &phrase, &length, &result, &dict, slots, &count,
                      0);
        }
        out.found = result;
        std::memcpy(out.word.data(), &word, sizeof word);
        std::memcpy(out.phrase.data(), &phrase, sizeof phrase);
    }
};

Answer EmptyAnswer() {
    Answer a;
    a.word.resize(sizeof(DictEntry));
    a.phrase.resize(sizeof(DictPhraseEntry));
    return a;
}

std::vector<Call> HostCalls() {
    std::vector<Call> calls = {
        {Call::kFN, "cat", -1},           {Call::kFN, "red tape worm", -1},
        {Call::kFN, "dog bark", 0},       {Call::kFN, "absent", 0},
        {Call::kExt, "give up hope", -1}, {Call::kExt, "look at the sky", 0},
        {Call::kExt, "run away", -1},     {Call::kHeads, "red tape", -1},
        {Call::kHeads, "absent", -1},
    };
    return calls;
}

class WarmLookupTest : public LibFixture {};

TEST_F(WarmLookupTest, ALookupMadeBeforeReadsNoFileAndAllocatesNothing) {
    Open();
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    std::vector<Call> calls = HostCalls();
    std::vector<Answer> first(calls.size(), EmptyAnswer());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i].Run(set_, first[i]);
    }
    ASSERT_EQ(first[0].found, 1);
    Answer again = EmptyAnswer();
    const long quiet = ReadSyscalls();
    const long sampling = ReadSyscalls() - quiet;
    const long readsBefore = ReadSyscalls();
    const long allocationsBefore = g_allocations.load();
    bool same = true;
    for (int round = 0; round < 50; ++round) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            calls[i].Run(set_, again);
            same = same && again == first[i];
        }
    }
    const long allocations = g_allocations.load() - allocationsBefore;
    const long reads = ReadSyscalls() - readsBefore - sampling;
    EXPECT_TRUE(same);
    EXPECT_EQ(allocations, 0);
    if (readsBefore >= 0) {
        EXPECT_EQ(reads, 0);
    }
}

// Words that no dictionary of the set holds, looked up again and again, read
// no file: the cache keeps the blocks of their buckets and the fact that a
// bucket is empty, also for buckets that share a slot of the bucket-offset
// cache and stand far apart in the bucket table.
TEST_F(WarmLookupTest, AbsentWordsLookedUpAgainReadNoFile) {
    Open();
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
    // The word of length letters that stands for the number n.
    const auto lettersOf = [](long n, std::size_t length) {
        std::string w(length, 'a');
        for (char &c : w) {
            c = static_cast<char>('a' + n % 26);
            n /= 26;
        }
        return w;
    };
    std::vector<std::string> words;
    // Words in the buckets of headwords, as long as the headword or one
    // letter longer: their blocks are read and scanned.
    for (const std::string headword : {"cat", "dog", "red", "give", "visit"}) {
        const std::uint16_t bucket = tvdata::BucketOf(headword);
        bool found = false;
        for (std::size_t length = headword.size(); !found && length <= headword.size() + 1;
             ++length) {
            long count = 1;
            for (std::size_t k = 0; k < length; ++k) {
                count *= 26;
            }
            for (long n = 0; !found && n < count; ++n) {
                const std::string w = lettersOf(n, length);
                if (w != headword && tvdata::BucketOf(w) == bucket) {
                    words.push_back(w);
                    found = true;
                }
            }
        }
    }
    ASSERT_EQ(words.size(), 5u);
    // Words in empty buckets, 800 of them (in some 400 buckets, two or more
    // to many slots of the offset cache).
    for (long i = 0; i < 800; ++i) {
        words.push_back("z" + lettersOf(i * 2654435761 % (26L * 26 * 26 * 26 * 26), 5));
    }
    std::vector<Call> calls;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Some texts go on with words that begin phrases of the dictionaries.
        const std::string text = words[i] + (i % 7 == 0 ? " in the hat" : "");
        calls.emplace_back(Call::kFN, text, i % 2 == 0 ? 0 : -1);
        calls.emplace_back(Call::kExt, text, i % 2 == 0 ? -1 : 0);
    }
    std::vector<Answer> first(calls.size(), EmptyAnswer());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i].Run(set_, first[i]);
        ASSERT_EQ(first[i].found, 0) << calls[i].text;
    }
    Answer again = EmptyAnswer();
    const long quiet = ReadSyscalls();
    const long sampling = ReadSyscalls() - quiet;
    const long readsBefore = ReadSyscalls();
    const long fileCallsBefore = FileCalls();
    bool same = true;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            calls[i].Run(set_, again);
            same = same && again == first[i];
        }
    }
    const long fileCalls = FileCalls() - fileCallsBefore;
    const long reads = ReadSyscalls() - readsBefore - sampling;
    EXPECT_TRUE(same);
    EXPECT_EQ(fileCalls, 0);
    ASSERT_GE(readsBefore, 0) << "no read count in /proc/self/io";
    EXPECT_EQ(reads, 0);
}

TEST_F(WarmLookupTest, AUserDictionaryOpenedAndClosedOverAndOverHoldsNothing) {
    Open();
    const std::string user = User(0);
    auto cycle = [&] {
        ASSERT_EQ(SetUserDictionaryOpen(set_, user.c_str(), nullptr), 0);
        Answer a = EmptyAnswer();
        Call call{Call::kFN, "cat", 0};
        call.Run(set_, a);
        ASSERT_EQ(a.found, 1);
        EXPECT_EQ(TextOf(call.word), "u1cat#");
        ASSERT_EQ(DoneUserDictionary(set_, user.c_str()), 1);
    };
    cycle();
    const long live = g_live.load();
    for (int i = 0; i < 1000; ++i) {
        cycle();
    }
    EXPECT_EQ(g_live.load(), live);
}

// The general or a user dictionary changed under an open set. Each answer
// afterwards is nothing, the answer of the unchanged file, or (for a file
// rewritten with another dictionary) that dictionary's answer; never another
// entry's bytes.
TEST_F(WarmLookupTest, ADictionaryChangedWhileOpenAnswersNothingOrItsOwnEntry) {
    enum Change { kCutHalf, kCutHeader, kOther, kNoise };
    struct Case {
        const char *name;
        bool user;
        Change change;
    };
    const Case kCases[] = {
        {"general cut in half", false, kCutHalf},
        {"general cut to its header", false, kCutHeader},
        {"general rewritten with another dictionary", false, kOther},
        {"general rewritten with noise", false, kNoise},
        {"user cut in half", true, kCutHalf},
        {"user rewritten with another dictionary", true, kOther},
        {"user rewritten with noise", true, kNoise},
    };
    // The other dictionary: the same words with other translations, more
    // entries before them, so that every block moves.
    std::string moved = std::string("magic KFGD\nstamp 0x00001234\nid 77\nname General\n") + kCodes;
    for (int i = 0; i < 300; ++i) {
        moved += "entry filler" + std::to_string(i) + "\n  code N\n  group\n    tr 1 1 f\n";
    }
    const std::string general = GeneralSource();
    moved += general.substr(general.find("entry cat"));
    for (const char *from : {"koshka", "sobaka", "krasnyj", "volokita"}) {
        for (std::size_t at = moved.find(from); at != std::string::npos; at = moved.find(from)) {
            moved.replace(at, std::strlen(from), "drugoe");
        }
    }
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
        // A pristine copy of the folder answers as the files did.
        const std::string pristine = temp_.File("pristine");
        const std::string rewritten = temp_.File("rewritten");
        std::filesystem::remove_all(pristine);
        std::filesystem::remove_all(rewritten);
        std::filesystem::create_directories(pristine);
        std::filesystem::create_directories(rewritten);
        for (const char *name : {"GENDICT.ER", "FLEX.ER", "user0.dic"}) {
            std::filesystem::copy_file(dir_ + name, pristine + "/" + name);
            std::filesystem::copy_file(dir_ + name, rewritten + "/" + name);
        }
        const std::string target = c.user ? User(0) : dir_ + "GENDICT.ER";
        const std::string targetName = c.user ? "user0.dic" : "GENDICT.ER";
        std::string otherSource = moved;
        if (c.user) {
            otherSource.replace(0, std::strlen("magic KFGD"), "magic KFSD");
        }
        BuildDictionary(rewritten + "/" + targetName, otherSource);

        std::vector<Call> calls = HostCalls();
        // Half of the words are looked up before the change.
        Answer unused = EmptyAnswer();
        for (std::size_t i = 0; i < calls.size(); i += 2) {
            calls[i].Run(set_, unused);
        }

        std::vector<std::uint8_t> old, now;
        ASSERT_TRUE(tvdata::ReadFileBytes(target, old).ok);
        switch (c.change) {
        case kCutHalf:
            now.assign(old.begin(), old.begin() + old.size() / 2);
            break;
        case kCutHeader:
            now.assign(old.begin(), old.begin() + 128);
            break;
        case kOther:
            ASSERT_TRUE(tvdata::ReadFileBytes(rewritten + "/" + targetName, now).ok);
            break;
        case kNoise: {
            now.resize(old.size());
            std::uint32_t x = 99;
            for (auto &b : now) {
                x = x * 1103515245u + 12345u;
                b = static_cast<std::uint8_t>(x >> 16);
            }
            break;
        }
        }
        {
            std::FILE *out = std::fopen(target.c_str(), "r+b");
            ASSERT_NE(out, nullptr);
            std::fwrite(now.data(), 1, now.size(), out);
            std::fclose(out);
            std::filesystem::resize_file(target, now.size());
        }

        auto answersOf = [&](const std::string &dir) {
            std::vector<Answer> answers(calls.size(), EmptyAnswer());
            const DictHandle set = InitDictionary((dir + "/").c_str(), "ER");
            EXPECT_NE(set, kDictHandleFailed);
            EXPECT_EQ(SetUserDictionaryOpen(set, (dir + "/user0.dic").c_str(), nullptr), 0);
            for (std::size_t i = 0; i < calls.size(); ++i) {
                Call copy = calls[i];
                copy.Run(set, answers[i]);
            }
            DoneDictionary(set);
            return answers;
        };
        const std::vector<Answer> before = answersOf(pristine);
        const std::vector<Answer> after = answersOf(rewritten);
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < calls.size(); ++i) {
                SCOPED_TRACE(calls[i].text);
                Answer got = EmptyAnswer();
                calls[i].Run(set_, got);
                const bool nothing = (got.found & kExtResultFound) == 0;
                const bool asBefore = got.found == before[i].found && got.word == before[i].word &&
                                      got.phrase == before[i].phrase;
                const bool asAfter = c.change == kOther && got.found == after[i].found &&
                                     got.word == after[i].word && got.phrase == after[i].phrase;
                EXPECT_TRUE(nothing || asBefore || asAfter);
            }
        }
        DoneDictionary(set_);
        set_ = 0;
        BuildDictionary(target, c.user ? UserSameIds() : GeneralSource());
    }
}

} // namespace
} // namespace vocab32::testing
