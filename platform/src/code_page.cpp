/*
 * Converts text between UTF-16 and two single-byte code pages, and keeps the number of the
 * device's default page in the registry. Both directions share 256-entry tables built at compile
 * time: decoding indexes a table by the byte, encoding searches its upper half for the character.
 * The default page is one DWORD value that a setter stores and a getter reads back, with a
 * built-in constant standing in when no usable value is there.
 */
#include "platform/code_page.h"

#include "platform/registry.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char16_t kNlsKey[] = u"nls";
constexpr char16_t kAnsiValue[] = u"DefaultACP";

// The characters of bytes 0x80..0xBF of Windows-1251; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char16_t, 64> kCyrillicHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The characters of bytes 0x80..0x9F of Windows-1252; 0xA0..0xFF are themselves.
constexpr std::array<char16_t, 32> kWesternHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

using Page = std::array<char16_t, 256>;

// Bytes below 0x80 map to themselves in both pages. Above that, Cyrillic 0xC0 gives 0x0410 and
// 0xFF gives 0x044F, while Western 0xE9 stays U+00E9.
constexpr Page MakePage(bool cyrillic) {
    Page page{};
    for (unsigned b = 0; b < 0x80; ++b)
        page[b] = static_cast<char16_t>(b);
    for (unsigned b = 0x80; b < 0x100; ++b) {
        if (cyrillic)
            page[b] = b < 0xC0 ? kCyrillicHigh[b - 0x80] : static_cast<char16_t>(0x0410 + b - 0xC0);
        else
            page[b] = b < 0xA0 ? kWesternHigh[b - 0x80] : static_cast<char16_t>(b);
    }
    return page;
}

constexpr Page kCyrillic = MakePage(true);
constexpr Page kWestern = MakePage(false);

// A page number other than kCodePageCyrillic gets the Western table, so an unknown page is not an
// error.
const Page &PageOf(UINT codePage) {
    return codePage == kCodePageCyrillic ? kCyrillic : kWestern;
}

} // namespace

UINT GetACP() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kNlsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return kDefaultAnsiCodePage;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG status =
        RegQueryValueEx(key, kAnsiValue, nullptr, &type, reinterpret_cast<BYTE *>(&value), &size);
    RegCloseKey(key);
    // A value of another type or size counts as unset, and so does zero.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value || value == 0)
        return kDefaultAnsiCodePage;
    return value;
}

// Creates the key when it is missing. The number is stored unchecked; storing 0 makes GetACP fall
// back to its default.
bool SetDeviceAnsiCodePage(UINT codePage) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kNlsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD value = codePage;
    const LONG status = RegSetValueEx(key, kAnsiValue, 0, REG_DWORD,
                                      reinterpret_cast<const BYTE *>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// Each byte gives exactly one UTF-16 unit, so the result is as long as the input.
std::u16string MultiByteToWideChar(UINT codePage, std::string_view bytes) {
    const Page &page = PageOf(codePage);
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text.push_back(page[static_cast<unsigned char>(c)]);
    return text;
}

std::string WideCharToMultiByte(UINT codePage, std::u16string_view text) {
    const Page &page = PageOf(codePage);
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t ch : text) {
        // Stays '?' when the page lacks the character. Units are looked up one by one, so a
        // surrogate pair becomes two question marks.
        char out = '?';
        if (ch < 0x80) {
            out = static_cast<char>(ch);
        } else {
            // The table has no reverse index, so the upper half is searched: in the Cyrillic page
            // U+0416 is found at byte 0xC6.
            for (unsigned b = 0x80; b < 0x100; ++b) {
                if (page[b] == ch) {
                    out = static_cast<char>(b);
                    break;
                }
            }
        }
        bytes.push_back(out);
    }
    return bytes;
}

} // namespace platform
